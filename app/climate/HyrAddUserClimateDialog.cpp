/*
 * Lets the user import a climate data file into the user climate database. Choosing a file runs
 * climateFileChanged(), which reads it into m_climateData, sets m_climateDataRead and proposes a
 * name; edits of the name or a category then run updateUI(), which redraws the proposed entry in
 * the tree. OK runs accepted(), which checks the input again, builds the target path and writes
 * the data already held in memory, so the source file is not read a second time. The flag
 * m_climateDataRead links the two halves: without a successful read, nothing is written.
 */
#include "HyrAddUserClimateDialog.h"
#include "ui_HyrAddUserClimateDialog.h"

#include <cmath>
#include <utility>

#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include "HyrClimateFileInfo.h"
#include "HyrScreenForWidget.h"
#include "HyrSettings.h"

namespace {

/*! True when the text (already trimmed) can be one component of a path below a directory:
	not "." or "..", no separator, no control character. The empty text passes (the caller
	decides whether it may be empty).
*/
bool isSinglePathComponent(const QString & text) {
	if (text == "." || text == "..")
		return false;
	for (const QChar c : text) {
		// Both separators are refused on every platform, so "a/b" and "a\b" fail alike. Dots
		// inside a longer name are fine: "a..b" passes, since only the whole texts "." and ".."
		// are refused above.
		if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
			return false;
	}
	return true;
}

} // namespace


HyrAddUserClimateDialog::HyrAddUserClimateDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrAddUserClimateDialog)
{
	m_ui->setupUi(this);
	// Half the available screen area, rounded to whole pixels: 1919 wide gives 959.5 and so 960.
	// Without a screen the size from the form stays.
	if (QScreen * screen = screen_for_widget(this)) {
		const QRect available = screen->availableGeometry();
		resize(static_cast<int>(std::lround(available.width() / 2.0)),
			   static_cast<int>(std::lround(available.height() / 2.0)));
	}

	HyrSettings & settings = HyrSettings::instance();
	m_ui->editClimatePath->setup(QString(), true, true, tr("Climate files (*.c6b *.wac *.epw);; All files (*.*)"),
								 settings.m_dontUseNativeDialogs);

	m_ui->widgetFileSelector->setOption(QtVela::FileTreeSelector::ShowExtensions, false);
	m_ui->widgetFileSelector->setOption(QtVela::FileTreeSelector::SelectableCategories, false);
	m_ui->widgetFileSelector->setOption(QtVela::FileTreeSelector::MultipleSelection, false);
	// Must come before the loop over files() below, which takes the category names from the tree
	// of this directory.
	m_ui->widgetFileSelector->setRootPath(settings.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE], true);

	// the category names of the existing user climate files, per level, each once, in the
	// order found
	QComboBox * const combos[] = { m_ui->comboBoxCategory1, m_ui->comboBoxCategory2, m_ui->comboBoxCategory3,
								   m_ui->comboBoxCategory4 };
	QStringList names[4];
	for (const QtVela::FileWrapper & file : m_ui->widgetFileSelector->files()) {
		// Levels are collected separately: files under A/B and A/C give A for the first box, B and
		// C for the second. Directories deeper than four levels are left out of the boxes.
		for (int level = 0; level < 4 && level < file.m_categories.size(); ++level) {
			if (!names[level].contains(file.m_categories[level]))
				names[level].append(file.m_categories[level]);
		}
	}
	for (int level = 0; level < 4; ++level) {
		combos[level]->addItems(names[level]);
		// Filling an empty combo box selects its first item. Resetting to -1 keeps an existing
		// category from becoming part of the new file's path without the user choosing it. The
		// signals are connected further down, so this filling does not trigger updateUI().
		combos[level]->setCurrentIndex(-1);
	}

	// Stays disabled until climateFileChanged() has read a file.
	m_ui->groupBoxNameCategory->setEnabled(false);

	connect(m_ui->editClimatePath, &QtVela::BrowseFilenameWidget::editingFinished,
			this, &HyrAddUserClimateDialog::climateFileChanged);
	connect(m_ui->lineEditFileName, &QLineEdit::editingFinished, this, &HyrAddUserClimateDialog::updateUI);
	for (QComboBox * combo : combos) {
		// lineEdit() is null for a combo box that is not editable, so the four category boxes must
		// stay editable in the form.
		connect(combo->lineEdit(), &QLineEdit::editingFinished, this, &HyrAddUserClimateDialog::updateUI);
		connect(combo, &QComboBox::currentIndexChanged, this, &HyrAddUserClimateDialog::currentIndexChanged);
	}
	// The slot accepted() hides the QDialog signal of the same name, so this connects to the
	// checking and writing slot. That slot calls accept() itself after a successful write.
	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &HyrAddUserClimateDialog::accepted);
}


// Frees the struct of widget pointers; the widgets themselves are children of the dialog and are
// deleted by QWidget.
HyrAddUserClimateDialog::~HyrAddUserClimateDialog() {
	delete m_ui;
}


void HyrAddUserClimateDialog::updateUI() {
	// Clearing first keeps the tree at one proposed entry at most, and with an empty name the old
	// proposal vanishes as well.
	m_ui->widgetFileSelector->clearFilesToAdd();
	const QString name = m_ui->lineEditFileName->text();
	if (name.isEmpty())
		return;
	QStringList categories;
	for (const QComboBox * combo : { m_ui->comboBoxCategory1, m_ui->comboBoxCategory2, m_ui->comboBoxCategory3,
									 m_ui->comboBoxCategory4 })
	{
		// trimmed as on storing, so that the preview shows the place the file will have
		const QString category = combo->currentText().trimmed();
		// An empty level is skipped and leaves no gap: "A", empty, "B" previews as A/B, just as
		// accepted() builds the path.
		if (!category.isEmpty())
			categories.append(category);
	}
	m_ui->widgetFileSelector->addFileToAdd(name, categories);
}


void HyrAddUserClimateDialog::climateFileChanged() {
	const QString fileName = m_ui->editClimatePath->filename();
	// Dropped before the read is tried, so that after a failure OK cannot write the data of the
	// file chosen before.
	m_climateDataRead = false;
	m_ui->groupBoxNameCategory->setEnabled(false);
	m_ui->lineEditCity->clear();
	m_ui->lineEditCountry->clear();
	{
		const QSignalBlocker blocker(m_ui->lineEditFileName);
		m_ui->lineEditFileName->clear();
	}
	if (!fileName.isEmpty()) {
		try {
			// Read into a local object and moved over on success, so an exception leaves
			// m_climateData untouched.
			MTEO::ClimateDataLoader data;
			// With false the data series are read as well as the header; the later write needs
			// both.
			data.readClimateData(KOR::Path(fileName.toStdString()), false);
			m_climateData = std::move(data);
			m_climateDataRead = true;
			m_ui->groupBoxNameCategory->setEnabled(true);
			{
				const QSignalBlocker blocker(m_ui->lineEditFileName);
				// The proposal keeps the extension of the source, so "site.epw" is stored as
				// "site.epw.c6b" unless the user shortens it.
				m_ui->lineEditFileName->setText(QFileInfo(fileName).fileName());
			}
			const std::string langId = HyrSettings::instance().m_langId.toStdString();
			m_ui->lineEditCity->setText(HyrClimateFileInfo::localizedText(m_climateData.m_city, langId));
			m_ui->lineEditCountry->setText(HyrClimateFileInfo::localizedText(m_climateData.m_country, langId));
		}
		catch (KOR::Exception & ex) {
			QMessageBox::critical(this, tr("Error while loading climate file"), QString::fromStdString(ex.what()));
			// Blocked so that emptying the path field cannot start this slot again.
			const QSignalBlocker blocker(m_ui->editClimatePath);
			m_ui->editClimatePath->m_lineEdit->clear();
		}
	}
	// Runs on each outcome: it shows the new proposal, or removes the old one when the name is now
	// empty.
	updateUI();
}


void HyrAddUserClimateDialog::accepted() {
	const QString title = tr("Error while create climate");
	if (!m_climateDataRead) {
		QMessageBox::critical(this, title, tr("Please choose a climate file first."));
		return;
	}

	// the name and each category are single path components, so the file lies below the database
	const QString name = m_ui->lineEditFileName->text().trimmed();
	QStringList categories;
	for (const QComboBox * combo : { m_ui->comboBoxCategory1, m_ui->comboBoxCategory2, m_ui->comboBoxCategory3,
									 m_ui->comboBoxCategory4 })
	{
		const QString category = combo->currentText().trimmed();
		// Checked before the test for empty text; an empty category passes here and is then
		// skipped.
		if (!isSinglePathComponent(category)) {
			QMessageBox::critical(this, title, tr("Invalid name or category '%1'.").arg(category));
			return;
		}
		if (!category.isEmpty())
			categories.append(category);
	}
	// Unlike a category, the name must not be empty, since it becomes the file itself.
	if (name.isEmpty() || !isSinglePathComponent(name)) {
		QMessageBox::critical(this, title, tr("Invalid name or category '%1'.").arg(name));
		return;
	}

	// Categories "Europe" and "Alps" with the name "Peak" give Europe/Alps/Peak.c6b; a name
	// already ending in ".c6b" is kept as it is.
	KOR::Path relativePath;
	for (const QString & category : categories)
		relativePath /= category.toStdString();
	relativePath /= name.toStdString();
	if (relativePath.extension() != "c6b")
		relativePath.addExtension("c6b");

	const KOR::Path userDatabase(HyrSettings::instance().m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE].toStdString());
	const KOR::Path target = userDatabase / relativePath;
	// Without categories this is the database directory itself.
	const KOR::Path targetDir = userDatabase / relativePath.parentPath();
	const QString targetText = QString::fromStdString(target.str());

	if (QFileInfo::exists(targetText)) {
		// Asked before any directory is created, so answering No leaves the disk unchanged.
		if (QMessageBox::question(this, tr("Replace climate file"), tr("File '%1' exists already, overwrite?").arg(targetText),
								  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
		{
			return;
		}
	}
	if (!targetDir.isDirectory() && !KOR::Path::makePath(targetDir)) {
		QMessageBox::critical(this, title, tr("Cannot create climate path '%1'").arg(QString::fromStdString(targetDir.str())));
		return;
	}
	try {
		m_climateData.writeClimateDataKOR(target);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, title, QString::fromStdString(ex.what()));
		return;
	}
	KOR::KOR_Message((tr("User climate data written '%1'.").arg(targetText) + "\n").toStdString(), KOR::MSG_PROGRESS,
					 "", -1);
	// Reached only after the write went through; the earlier returns keep the dialog open for a
	// correction.
	accept();
}


void HyrAddUserClimateDialog::currentIndexChanged(int) {
	updateUI();
}


// Connected by its name through setupUi(), so renaming the button or the slot breaks the link.
void HyrAddUserClimateDialog::on_pushButtonUpdate_clicked() {
	updateUI();
}
