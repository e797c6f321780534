/*
 * Edits copies of the VOC settings and writes them back once the dialog is accepted. Reading the
 * database fills the VOC table; making a row current there hands the VOC to both delegates and
 * rebuilds the mapping table from m_materialMapping, and a choice in that table goes into the map
 * before the table is built anew. The tables are filled under signal blockers, while the
 * setCurrentItem that ends a successful read is left to signal, because that signal starts the
 * mapping step. m_mappingTableFilled tells edit() whether the table or the stored mapping counts.
 */
#include "HyrVOCModelOptionsDialog.h"
#include "ui_HyrVOCModelOptionsDialog.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <HYGRION_ModelSettingsVOC.h>
#include <HYGRION_Project.h>

#include <POM_PollutantModule.h>

#include "HyrBoldFaceItemDelegate.h"
#include "HyrProjectHandler.h"
#include "HyrTableViewRowHeight.h"
#include "HyrVOCMaterialMappingDelegate.h"

namespace {

/*! The value stored for a material treated as air, whatever the language. */
const char * const AIR = "Air";
/*! Shown where a coefficient does not apply. */
const char * const NOT_APPLICABLE = "---";
/*! Shown where the database has no value. */
const char * const NO_VALUE = "???";

/*! Sets text and flags of a cell, reusing its item: the mapping table is refilled while the
	item of a committed choice is still announcing its change.
*/
void setCell(QTableWidget * table, int row, int column, const QString & text, Qt::ItemFlags flags) {
	QTableWidgetItem * item = table->item(row, column);
	if (item == nullptr) {
		item = new QTableWidgetItem;
		table->setItem(row, column, item);
	}
	item->setText(text);
	item->setFlags(flags);
}

/*! A cell of the VOC table: selectable and enabled. */
QTableWidgetItem * vocItem(const QString & text) {
	QTableWidgetItem * item = new QTableWidgetItem(text);
	// Leaving out Qt::ItemIsEditable keeps a double click from opening an editor on database
	// values.
	item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	return item;
}

/*! A number cell of the VOC table, aligned right. */
QTableWidgetItem * vocNumberItem(const QString & text) {
	QTableWidgetItem * item = vocItem(text);
	item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
	return item;
}

} // namespace


// The pollutant module is declared before the mapping delegate in the class, so it exists when the
// delegate receives its address. That address must stay the same for the dialog's lifetime: a new
// read refills the module and never replaces it.
HyrVOCModelOptionsDialog::HyrVOCModelOptionsDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrVOCModelOptionsDialog),
	m_pollutantModule(new POM::PollutantModule),
	m_boldFaceDelegate(new HyrBoldFaceItemDelegate(this)),
	m_mappingDelegate(new HyrVOCMaterialMappingDelegate(this, m_pollutantModule.get())),
	m_fileSection(this, tr("VOC/Pollutant data bases (*.vdb);;All files (*.*)"), "DB_Pollutants")
{
	m_ui->setupUi(this);
	m_fileSection.setupFromForm(m_ui);

	QTableWidget * vocs = m_ui->tableWidgetVOCSpecies;
	vocs->verticalHeader()->setVisible(false);
	vocs->horizontalHeader()->setMinimumSectionSize(50);
	vocs->horizontalHeader()->setStretchLastSection(false);
	for (int column = 0; column < vocs->columnCount(); ++column) {
		vocs->horizontalHeader()->setSectionResizeMode(column, column < 2 ? QHeaderView::Interactive
																		  : QHeaderView::ResizeToContents);
	}
	vocs->setItemDelegate(m_boldFaceDelegate);
	// the rows keep the database order until a column header is clicked
	vocs->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
	vocs->setSortingEnabled(true);
	setTableViewRowHeight(vocs, false);

	QTableWidget * mapping = m_ui->tableWidgetMaterialMapping;
	mapping->setItemDelegate(m_mappingDelegate);
	setTableViewRowHeight(mapping, false);
	mapping->setMaximumHeight(4 * mapping->verticalHeader()->defaultSectionSize());

	// cellChanged is also emitted when code sets a cell's text, not just for a committed choice.
	// Code that fills this table therefore has to block its signals.
	connect(mapping, &QTableWidget::cellChanged, this, &HyrVOCModelOptionsDialog::onTableCellChanged);
	// the project-directory button reaches the slot by its name
	connect(m_ui->radioButtonRelativeFilePathInstallDir, &QRadioButton::toggled,
			this, &HyrVOCModelOptionsDialog::on_radioButtonRelativeFilePathProjectDir_toggled);
	connect(m_ui->radioButtonAbsoluteFilePath, &QRadioButton::toggled,
			this, &HyrVOCModelOptionsDialog::on_radioButtonRelativeFilePathProjectDir_toggled);
}


HyrVOCModelOptionsDialog::~HyrVOCModelOptionsDialog() {
	delete m_ui;
}


int HyrVOCModelOptionsDialog::edit(HYGRION::ModelSettingsVOC & settings) {
	// The working copies must be complete before the database is read at the end of this block:
	// the read looks for m_currentVocID among the VOCs and, if it finds it, fills the mapping
	// table from m_materialMapping and sets m_mappingTableFilled. Resetting that flag after the
	// read would discard this result.
	m_fileSection.fill(settings.m_vocDatabase);
	m_currentVocID = settings.m_vocID;
	m_boldFaceDelegate->m_boldFaceText = QString::fromStdString(settings.m_vocID);
	m_materialMapping = settings.m_materialMapping;
	m_mappingTableFilled = false;
	on_pushButtonUpdateSpeciesTables_clicked();

	const int result = exec();
	if (result != QDialog::Accepted)
		return result;
	settings.m_vocDatabase = m_fileSection.reference();
	settings.m_vocID = m_currentVocID;
	// a table filled for the project's materials decides; otherwise the mapping stays as it was
	// stored (with the edits made while the table was filled)
	if (m_mappingTableFilled)
		storeMaterialMapping();
	settings.m_materialMapping = m_materialMapping;
	return QDialog::Accepted;
}


void HyrVOCModelOptionsDialog::on_radioButtonRelativeFilePathProjectDir_toggled(bool /*checked*/) {
	m_fileSection.updateReference();
}


void HyrVOCModelOptionsDialog::on_databaseFilePath_editingFinished() {
	m_fileSection.fileEdited();
}


void HyrVOCModelOptionsDialog::on_pushButtonImportDataFile_clicked() {
	m_fileSection.importFile();
}


void HyrVOCModelOptionsDialog::on_pushButtonEditTexteditor_clicked() {
	m_fileSection.editFile();
}


void HyrVOCModelOptionsDialog::on_pushButtonUpdateSpeciesTables_clicked() {
	QTableWidget * vocs = m_ui->tableWidgetVOCSpecies;
	{
		// Emptying the table must not count as a change of the current VOC. m_currentVocID is
		// kept, so the row of the same VOC can be found again after the read.
		const QSignalBlocker blocker(vocs);
		vocs->setRowCount(0);
	}
	m_boldFaceDelegate->m_boldFaceText.clear();
	m_mappingDelegate->m_vocName.clear();
	HyrDatabaseFileSection::showError(m_ui->labelMatMappingInfo,
		tr("Please select a VOC in the species table to update the mapping table!"));

	const KOR::Path path(m_ui->databaseFilePath->filename().toStdString());
	// A directory also exists as a path, so it is ruled out separately before the read.
	if (!path.exists() || path.isDirectory()) {
		clearMaterialMappingTable();
		HyrDatabaseFileSection::showError(m_ui->labelInfo, tr("Invalid file path or data base file not accessible."));
		return;
	}
	try {
		m_pollutantModule->readDatabase(path);
	}
	catch (KOR::Exception & ex) {
		// nothing of a database read in part, or of the one before, is offered
		m_pollutantModule->clear();
		clearMaterialMappingTable();
		ex.writeMsgStackToError();
		HyrDatabaseFileSection::showError(m_ui->labelInfo,
			tr("Error reading data base. Original error message:\n%1").arg(QString::fromStdString(ex.what())));
		return;
	}

	// Remembers the item rather than its row number, because sorting below may move it to another
	// row.
	QTableWidgetItem * currentVoc = nullptr;
	{
		const QSignalBlocker blocker(vocs);
		// filled unsorted, so that every row holds the cells of one VOC; sorted afterwards
		const bool sorting = vocs->isSortingEnabled();
		vocs->setSortingEnabled(false);
		const std::vector<POM::VocData> & data = m_pollutantModule->m_vocData;
		vocs->setRowCount(static_cast<int>(data.size()));
		for (std::size_t i = 0; i < data.size(); ++i) {
			const POM::VocData & voc = data[i];
			const int row = static_cast<int>(i);
			QTableWidgetItem * name = vocItem(QString::fromStdString(voc.m_name));
			// The index into m_vocData travels with the name cell. Once the table is sorted the
			// row number no longer leads to the VOC; updateMaterialMappingTable reads this index
			// instead.
			name->setData(Qt::UserRole, static_cast<unsigned int>(i));
			if (voc.m_name == m_currentVocID)
				currentVoc = name;
			vocs->setItem(row, 0, name);
			vocs->setItem(row, 1, vocItem(QString::fromStdString(voc.m_description)));
			vocs->setItem(row, 2, vocItem(QString::fromStdString(voc.m_formula)));
			// the database holds the molar mass in kg/mol, the column shows g/mol
			vocs->setItem(row, 3, vocNumberItem(QString("%L1").arg(voc.m_molarMass * 1000, 0, 'f', 4)));
			vocs->setItem(row, 4, vocNumberItem(QString("%L1").arg(voc.m_liquidDensity, 0, 'g', 4)));
			vocs->setItem(row, 5, vocNumberItem(QString("%L1").arg(voc.Rv(), 0, 'f', 1)));
		}
		vocs->setSortingEnabled(sorting);
	}
	for (int column = 0; column < 2; ++column) {
		// The first two columns get a tenth more than their contents need, for example 220 pixels
		// for 200, and stay adjustable by the user. The others follow their contents by their
		// resize mode.
		vocs->resizeColumnToContents(column);
		vocs->setColumnWidth(column, static_cast<int>(vocs->columnWidth(column) * 1.1));
	}
	HyrDatabaseFileSection::showInfo(m_ui->labelInfo, tr("Database contains %1 VOCs and %2 materials.")
		.arg(m_pollutantModule->m_vocData.size()).arg(m_pollutantModule->m_dbMaterialNames.size()));

	// The blocker is gone by now, so making the row current runs
	// on_tableWidgetVOCSpecies_currentItemChanged, which sets the bold text and the delegate's VOC
	// and fills the mapping table. Without a match the stored VOC ID stays in m_currentVocID and
	// the mapping table is emptied.
	if (currentVoc != nullptr)
		vocs->setCurrentItem(currentVoc);
	else
		clearMaterialMappingTable();
}


void HyrVOCModelOptionsDialog::on_tableWidgetVOCSpecies_currentItemChanged(QTableWidgetItem * current,
																		   QTableWidgetItem * /*previous*/)
{
	// No current item means that no VOC was chosen; the VOC chosen before stays in force.
	if (current == nullptr)
		return;
	QTableWidget * vocs = m_ui->tableWidgetVOCSpecies;
	// The current cell may lie in any column, but the VOC's name and its database index are held
	// in column 0.
	const QTableWidgetItem * nameCell = vocs->item(current->row(), 0);
	const QString name = nameCell == nullptr ? QString() : nameCell->text();
	m_boldFaceDelegate->m_boldFaceText = name;
	m_currentVocID = name.toStdString();
	m_mappingDelegate->m_vocName = m_currentVocID;
	// The bold text belongs to the delegate and not to the table's data, so the view does not
	// notice the change and has to be told to repaint.
	vocs->viewport()->update();
	updateMaterialMappingTable();
}


void HyrVOCModelOptionsDialog::onTableCellChanged() {
	// The order matters: the table holds the new choice and the map still the old one. Rebuilding
	// first would overwrite the choice with the old mapping.
	storeMaterialMapping();
	updateMaterialMappingTable();
}


void HyrVOCModelOptionsDialog::updateMaterialMappingTable() {
	const QTableWidget * vocs = m_ui->tableWidgetVOCSpecies;
	const QTableWidgetItem * current = vocs->currentItem();
	if (current == nullptr)
		return;
	const QTableWidgetItem * nameCell = vocs->item(current->row(), 0);
	if (nameCell == nullptr)
		return;
	// A cell without a number, or with an index beyond the VOCs now loaded, leaves the mapping
	// table as it is.
	bool ok = false;
	const unsigned int index = nameCell->data(Qt::UserRole).toUInt(&ok);
	if (!ok || index >= m_pollutantModule->m_vocData.size())
		return;
	const POM::VocData & voc = m_pollutantModule->m_vocData[index];

	const std::vector<HYGRION::MaterialReference> & references =
		HyrProjectHandler::instance().project().m_materials.m_materialReferences;
	QTableWidget * mapping = m_ui->tableWidgetMaterialMapping;
	{
		// Without the blocker each setCell could emit cellChanged and lead through
		// onTableCellChanged back into this method, with the map rebuilt from a half-filled table.
		const QSignalBlocker blocker(mapping);
		mapping->setRowCount(static_cast<int>(references.size()));
		for (std::size_t i = 0; i < references.size(); ++i) {
			const int row = static_cast<int>(i);
			const std::string & materialName = references[i].m_displayName;
			setCell(mapping, row, 0, QString::fromStdString(materialName), Qt::ItemIsEnabled);

			// A material without an entry in the map is VOC-tight. The language-independent "Air"
			// is turned into the translated text here, and storeMaterialMapping turns it back.
			const auto entry = m_materialMapping.find(materialName);
			QString mapped = HyrVOCMaterialMappingDelegate::vocTightText();
			if (entry != m_materialMapping.end())
				mapped = entry->second == AIR ? HyrVOCMaterialMappingDelegate::airText() : QString::fromStdString(entry->second);
			// The mapping column is the one editable column, so the combo box of the delegate
			// opens here alone.
			setCell(mapping, row, 1, mapped, Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);

			QString partition;
			QString diffusion;
			coefficientTexts(*m_pollutantModule, voc, mapped, partition, diffusion);
			setCell(mapping, row, 2, partition, Qt::ItemIsEnabled);
			setCell(mapping, row, 3, diffusion, Qt::ItemIsEnabled);
		}
		mapping->resizeColumnsToContents();
	}
	m_mappingTableFilled = true;
	HyrDatabaseFileSection::showInfo(m_ui->labelMatMappingInfo,
		tr("Select a material parameter set in second column to match the material referenced in the project!"));
}


void HyrVOCModelOptionsDialog::coefficientTexts(const POM::PollutantModule & database, const POM::VocData & voc,
												const QString & mapped, QString & partition, QString & diffusion)
{
	partition = NO_VALUE;
	diffusion = NO_VALUE;
	if (mapped == HyrVOCMaterialMappingDelegate::airText()) {
		partition = NOT_APPLICABLE;
		try {
			diffusion = QString("%L1").arg(voc.Dair(KOR::T_REF_23));
		}
		catch (KOR::Exception &) {
			// a VOC without diffusion data in air
		}
		return;
	}
	if (mapped == HyrVOCMaterialMappingDelegate::vocTightText()) {
		partition = NOT_APPLICABLE;
		diffusion = NOT_APPLICABLE;
		return;
	}
	const std::string mappedName = mapped.toStdString();
	for (const POM::VocMaterialData & set : database.m_vocMaterialData) {
		if (set.m_vocName != voc.m_name || set.m_materialName != mappedName)
			continue;
		partition = QString("%L1").arg(set.m_partCoeff);
		if (set.m_Dm != POM::UNDEFINED_DBL)
			diffusion = QString("%L1").arg(set.m_Dm);
		return;
	}
}


// Rebuilds the whole map, so entries for materials that are not in the table are dropped. Rows
// "Brick" with "Gypsum", "Wool" with the air text and "Foil" with the VOC-tight text give Brick ->
// Gypsum and Wool -> Air; Foil gets no entry, which reads back as VOC-tight.
void HyrVOCModelOptionsDialog::storeMaterialMapping() {
	m_materialMapping.clear();
	const QTableWidget * mapping = m_ui->tableWidgetMaterialMapping;
	for (int row = 0; row < mapping->rowCount(); ++row) {
		const QTableWidgetItem * material = mapping->item(row, 0);
		const QTableWidgetItem * choice = mapping->item(row, 1);
		if (material == nullptr || choice == nullptr)
			continue;
		const QString text = choice->text();
		if (text == HyrVOCMaterialMappingDelegate::vocTightText())
			continue;
		m_materialMapping[material->text().toStdString()] =
			text == HyrVOCMaterialMappingDelegate::airText() ? std::string(AIR) : text.toStdString();
	}
}


void HyrVOCModelOptionsDialog::clearMaterialMappingTable() {
	const QSignalBlocker blocker(m_ui->tableWidgetMaterialMapping);
	m_ui->tableWidgetMaterialMapping->setRowCount(0);
	// With the flag down, edit() does not rebuild the map from the empty table, which would erase
	// the stored mapping.
	m_mappingTableFilled = false;
}
