/*
 * Lets the user pick a salt database and the species from it, and writes both back to the settings
 * on acceptance. The species ID line is the value that counts: the update action reads it to set
 * the check marks, and a changed check mark rewrites it from both tables. Signals of the tables
 * are blocked while they are filled, since otherwise these two directions would feed each other.
 * The loaded library is shared state: the update action replaces it, and the check mark handler
 * looks up species types in it. File reference, import and text editor are left to m_fileSection.
 */
#include "HyrSaltModelOptionsDialog.h"
#include "ui_HyrSaltModelOptionsDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidgetItem>

#include <KOR_Path.h>

#include <HYGRION_ModelSettingsSalt.h>

#include <salt_lib.h>
#include <salt_species.h>

namespace {

/*! A "Name" cell: a check box with the species name, neither selectable nor editable. */
QTableWidgetItem * nameItem(const QString & name, const QStringList & checkedNames) {
	// The item has no owner until setItem() hands it to a table. setFlags() replaces the default
	// flags, which is what removes selecting and editing. Names match whole and case-sensitively:
	// the id "NaCl" does not check a species "NaCl2".
	QTableWidgetItem * item = new QTableWidgetItem(name);
	item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
	item->setCheckState(checkedNames.contains(name) ? Qt::Checked : Qt::Unchecked);
	return item;
}

} // namespace


HyrSaltModelOptionsDialog::HyrSaltModelOptionsDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrSaltModelOptionsDialog),
	m_saltLibrary(new SALT_LIB::SaltLibrary),
	m_fileSection(this, tr("Salt data bases (*.sdb);;All files (*.*)"), "DB_salt")
{
	m_ui->setupUi(this);
	// Needs the widgets that setupUi() has just created, so it cannot move into the initializer
	// list.
	m_fileSection.setupFromForm(m_ui);

	// Row height follows the application font: one text line plus 3 pixels.
	const int rowHeight = QFontMetrics(QApplication::font()).lineSpacing() + 3;
	QTableWidget * dissolved = m_ui->tableWidgetDissolvedSpecies;
	dissolved->verticalHeader()->setVisible(false);
	dissolved->verticalHeader()->setDefaultSectionSize(rowHeight);
	dissolved->horizontalHeader()->setMinimumSectionSize(50);
	dissolved->horizontalHeader()->setStretchLastSection(false);
	dissolved->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	dissolved->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	QTableWidget * crystalline = m_ui->tableWidgetCrystallineSpecies;
	crystalline->verticalHeader()->setVisible(false);
	crystalline->verticalHeader()->setDefaultSectionSize(rowHeight);
	crystalline->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

	// the project-directory button reaches the slot by its name
	connect(m_ui->radioButtonRelativeFilePathInstallDir, &QRadioButton::toggled,
			this, &HyrSaltModelOptionsDialog::on_radioButtonRelativeFilePathProjectDir_toggled);
	connect(m_ui->radioButtonAbsoluteFilePath, &QRadioButton::toggled,
			this, &HyrSaltModelOptionsDialog::on_radioButtonRelativeFilePathProjectDir_toggled);
	// The dissolved table reaches this slot by its name. Both tables share it because the ID line
	// is rebuilt from the two together.
	connect(crystalline, &QTableWidget::itemChanged, this, &HyrSaltModelOptionsDialog::on_tableWidgetDissolvedSpecies_itemChanged);
}


HyrSaltModelOptionsDialog::~HyrSaltModelOptionsDialog() {
	// The destructor has to stay in this source file: m_saltLibrary is a unique_ptr to a class
	// that the header merely declares, and deleting it needs the full type.
	delete m_ui;
}


int HyrSaltModelOptionsDialog::edit(HYGRION::ModelSettingsSalt & settings) {
	// The order matters: the update below reads the database path from the file field and the
	// names to check from the ID line, so both are filled first.
	m_fileSection.fill(settings.m_saltDatabase);
	const QString speciesIDs = QString::fromStdString(settings.m_saltSpeciesIDs);
	m_ui->lineEditSpeciesIDs->setText(speciesIDs);
	on_pushButtonUpdateSpeciesTables_clicked();
	// Sets the stored text again after the update, so the dialog opens with exactly that text,
	// including names that have no row in the tables.
	m_ui->lineEditSpeciesIDs->setText(speciesIDs);

	const int result = exec();
	if (result != QDialog::Accepted)
		return result;
	settings.m_saltDatabase = m_fileSection.reference();
	// The line is stored as it stands, so names typed by hand are kept even when no check mark
	// corresponds to them. The advice about ions and solutions does not prevent accepting.
	settings.m_saltSpeciesIDs = m_ui->lineEditSpeciesIDs->text().trimmed().toStdString();
	return QDialog::Accepted;
}


void HyrSaltModelOptionsDialog::on_pushButtonUpdateSpeciesTables_clicked() {
	QTableWidget * dissolved = m_ui->tableWidgetDissolvedSpecies;
	QTableWidget * crystalline = m_ui->tableWidgetCrystallineSpecies;
	{
		// The tables are emptied before the file is looked at; after a wrong path or a failed read
		// they stay empty instead of showing species of the previous database.
		const QSignalBlocker b1(dissolved);
		const QSignalBlocker b2(crystalline);
		dissolved->setRowCount(0);
		crystalline->setRowCount(0);
	}

	const KOR::Path path(m_ui->databaseFilePath->filename().toStdString());
	if (!path.exists() || path.isDirectory()) {
		HyrDatabaseFileSection::showError(m_ui->labelInfo, tr("Invalid file path or data base file not accessible."));
		return;
	}
	// the library keeps the tables that a file does not hold: a second database must not mix
	// with the first
	m_saltLibrary->clear();
	std::string errText;
	if (!m_saltLibrary->readDatabase(path.str(), errText)) {
		// Drops whatever was read before the error, so that no half-read database remains.
		m_saltLibrary->clear();
		HyrDatabaseFileSection::showError(m_ui->labelInfo,
			tr("Error reading data base. Original error message:\n%1").arg(QString::fromStdString(errText)));
		return;
	}

	// A reference into the library, valid as long as the library is not cleared or read again; the
	// function does neither from here on.
	const std::vector<SALT_LIB::Species> & species = m_saltLibrary->m_species;
	int ions = 0;
	int solutions = 0;
	int salts = 0;
	for (const SALT_LIB::Species & s : species) {
		if (s.m_type == SALT_LIB::ST_ION)
			++ions;
		else if (s.m_type == SALT_LIB::ST_SOLUTION)
			++solutions;
		else if (s.m_type == SALT_LIB::ST_SALT)
			++salts;
	}
	// Repeated blanks produce no empty names: "NaCl  KCl" gives two ids.
	const QStringList ids = m_ui->lineEditSpeciesIDs->text().split(' ', Qt::SkipEmptyParts);

	{
		// Without the blocker, setItem() would emit itemChanged and the slot would rebuild the ID
		// line from the rows present so far, losing the names not yet inserted and those the
		// database lacks.
		const QSignalBlocker blocker(dissolved);
		for (const SALT_LIB::Species & s : species) {
			if (s.m_type != SALT_LIB::ST_ION && s.m_type != SALT_LIB::ST_SOLUTION)
				continue;
			const int row = dissolved->rowCount();
			// The row has to exist first, because setItem() does not add rows.
			dissolved->setRowCount(row + 1);
			dissolved->setItem(row, 0, nameItem(QString::fromStdString(s.m_name), ids));
			QTableWidgetItem * type = new QTableWidgetItem(s.m_type == SALT_LIB::ST_ION ? tr("Ion") : tr("Solution"));
			// Enabled is the sole flag, so the type cell can be neither edited nor selected.
			type->setFlags(Qt::ItemIsEnabled);
			dissolved->setItem(row, 1, type);
		}
	}
	HyrDatabaseFileSection::showInfo(m_ui->labelInfo,
		tr("Salt database contains %1 ions, %2 solutions, and %3 salts.").arg(ions).arg(solutions).arg(salts));

	// Same reason as for the dissolved table; this blocker holds until the function returns.
	const QSignalBlocker blocker(crystalline);
	for (const SALT_LIB::Species & s : species) {
		if (s.m_type != SALT_LIB::ST_SALT)
			continue;
		const int row = crystalline->rowCount();
		crystalline->setRowCount(row + 1);
		crystalline->setItem(row, 0, nameItem(QString::fromStdString(s.m_name), ids));
	}
}


void HyrSaltModelOptionsDialog::on_radioButtonRelativeFilePathProjectDir_toggled(bool /*checked*/) {
	m_fileSection.updateReference();
}


void HyrSaltModelOptionsDialog::on_databaseFilePath_editingFinished() {
	m_fileSection.fileEdited();
}


void HyrSaltModelOptionsDialog::on_tableWidgetDissolvedSpecies_itemChanged(QTableWidgetItem * /*item*/) {
	QString ids;
	int ions = 0;
	int solutions = 0;
	const QTableWidget * dissolved = m_ui->tableWidgetDissolvedSpecies;
	const std::vector<SALT_LIB::Species> & species = m_saltLibrary->m_species;
	// Dissolved species come first, then the crystalline ones, each group in table order: checked
	// "Na+", "Cl-" and "NaCl" give "Na+ Cl- NaCl". Names typed by hand that have no checked row
	// disappear from the line here.
	for (int row = 0; row < dissolved->rowCount(); ++row) {
		const QTableWidgetItem * item = dissolved->item(row, 0);
		if (item == nullptr || item->checkState() != Qt::Checked)
			continue;
		ids += item->text() + " ";
		// every row stems from the loaded database
		const std::size_t index = SALT_LIB::findSpecies(species, item->text().trimmed().toStdString());
		// The bound is tested before the access, since an index at or beyond the size means that
		// the name was not found. What is not an ion counts as a solution, because the dissolved
		// table receives just these two types.
		if (index < species.size() && species[index].m_type == SALT_LIB::ST_ION)
			++ions;
		else
			++solutions;
	}
	const QTableWidget * crystalline = m_ui->tableWidgetCrystallineSpecies;
	// Salts go into the ID line but are not counted, so they have no influence on the advice
	// below.
	for (int row = 0; row < crystalline->rowCount(); ++row) {
		const QTableWidgetItem * item = crystalline->item(row, 0);
		if (item != nullptr && item->checkState() == Qt::Checked)
			ids += item->text() + " ";
	}
	m_ui->lineEditSpeciesIDs->setText(ids.trimmed());

	// The mixed case is tested first: one ion with two solutions gets this message, not the one
	// about several solutions. Two ions alone are fine, as is one solution alone.
	if (ions > 0 && solutions > 0) {
		HyrDatabaseFileSection::showError(m_ui->labelInfo,
			tr("You can either select ions or a single solution for the single-salt model, but not both."));
	}
	else if (solutions > 1) {
		HyrDatabaseFileSection::showError(m_ui->labelInfo,
			tr("You can only select a single salt solution when using the single-salt model."));
	}
	else {
		// Also removes the species counts that the update action has shown in the same label.
		HyrDatabaseFileSection::clearInfo(m_ui->labelInfo);
	}
}


void HyrSaltModelOptionsDialog::on_pushButtonImportDataFile_clicked() {
	m_fileSection.importFile();
}


void HyrSaltModelOptionsDialog::on_pushButtonEditTexteditor_clicked() {
	m_fileSection.editFile();
}
