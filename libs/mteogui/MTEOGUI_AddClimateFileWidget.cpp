/*
 * Turns a climate file picked by the user into a named, categorised entry for the user climate
 * database. setupUI() has to run first, since it stores the settings whose database folder roots
 * both the tree and the target path. climateFileChanged() then test-reads the file, fills name,
 * city and country and emits fileSelected(), while later edits of name or categories go to
 * updateUI(), which replaces the pending tree entry. Target path and station record are not
 * cached: they are composed anew from the form's texts on each call.
 */
#include "MTEOGUI_AddClimateFileWidget.h"
#include "ui_MTEOGUI_AddClimateFileWidget.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <MTEO_ClimateDataLoader.h>

#include "MTEOGUI_UserDatabasePath.h"

namespace MTEOGUI {

AddClimateFileWidget::AddClimateFileWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_AddClimateFileWidget)
{
	m_ui->setupUi(this);
}


// Defaulted here rather than in the header, because unique_ptr needs the complete
// Ui_AddClimateFileWidget to delete it and the header only declares that class.
AddClimateFileWidget::~AddClimateFileWidget() = default;


void AddClimateFileWidget::setupUI(Settings settings) {
	m_settings = std::move(settings);
	m_ui->editClimatePath->setup(QString(), true, true, tr("Climate files (*.c6b *.wac *.epw);; All files (*.*)"),
								 m_settings.m_dontUseNativeDialogs);

	QtVela::FileTreeSelector * tree = m_ui->widgetFileSelector;
	tree->setOption(QtVela::FileTreeSelector::ShowExtensions, false);
	tree->setOption(QtVela::FileTreeSelector::SelectableCategories, false);
	tree->setOption(QtVela::FileTreeSelector::MultipleSelection, false);
	tree->setRootPath(m_settings.m_userClimateDBDir, true);

	// suggestions: the folder names in use at each of the four levels
	QComboBox * const boxes[4] = {
		m_ui->comboBoxCategory1, m_ui->comboBoxCategory2, m_ui->comboBoxCategory3, m_ui->comboBoxCategory4
	};
	// A file filed under Europe/Germany adds "Europe" to names[0] and "Germany" to names[1]; a
	// name already in its list is skipped.
	QStringList names[4];
	for (const QtVela::FileWrapper & file : tree->files())
		for (int level = 0; level < 4 && level < file.m_categories.size(); ++level)
			if (!names[level].contains(file.m_categories[level]))
				names[level] << file.m_categories[level];
	for (int level = 0; level < 4; ++level) {
		boxes[level]->addItems(names[level]);
		// No entry is preselected, so categories() starts out empty. This happens before the
		// connections below, so filling the boxes does not trigger updateUI().
		boxes[level]->setCurrentIndex(-1);
	}
	m_ui->groupBoxNameCategory->setEnabled(false);

	connect(m_ui->editClimatePath, &QtVela::BrowseFilenameWidget::editingFinished,
			this, &AddClimateFileWidget::climateFileChanged);
	connect(m_ui->lineEditFileName, &QLineEdit::editingFinished, this, &AddClimateFileWidget::updateUI);
	for (QComboBox * box : boxes) {
		// lineEdit() is null for a combo box that is not editable, so the four boxes must stay
		// editable in the form.
		connect(box->lineEdit(), &QLineEdit::editingFinished, this, &AddClimateFileWidget::updateUI);
		connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &AddClimateFileWidget::currentIndexChanged);
	}
}


QStringList AddClimateFileWidget::categories() const {
	QStringList list;
	for (const QComboBox * box : {m_ui->comboBoxCategory1, m_ui->comboBoxCategory2, m_ui->comboBoxCategory3,
								  m_ui->comboBoxCategory4})
	{
		// An empty box leaves no gap: "Europe", "", "Saxony", "" gives Europe/Saxony, with Saxony
		// as the second folder level.
		if (!box->currentText().isEmpty())
			list << box->currentText();
	}
	return list;
}


KOR::Path AddClimateFileWidget::originalFile() const {
	return KOR::Path(m_ui->editClimatePath->filename().toStdString());
}


KOR::Path AddClimateFileWidget::userClimateFile() const {
	const QString name = m_ui->lineEditFileName->text();
	if (name.isEmpty() || !isPlainPathComponent(name))
		return KOR::Path();
	KOR::Path path(m_settings.m_userClimateDBDir.toStdString());
	for (const QString & category : categories()) {
		if (!isPlainPathComponent(category))
			return KOR::Path();
		path /= category.toStdString();
	}
	path /= name.toStdString();
	// A foreign extension is kept as part of the name: "Dresden.epw" becomes "Dresden.epw.c6b".
	if (path.extension() != "c6b")
		path.addExtension("c6b");
	// the name may have lost blanks or become "."/".." on the way: check the result once more
	if (!liesBelow(m_settings.m_userClimateDBDir, QString::fromStdString(path.str())))
		return KOR::Path();
	return path;
}


StationInformation AddClimateFileWidget::readStation() const {
	// The record carries the target path, but its data is read from the chosen file, as nothing
	// has been written to the target by this form.
	StationInformation station(m_ui->lineEditFileName->text(), QString::fromStdString(userClimateFile().str()),
							   CS_UserDatabase, m_settings.m_langId);
	station.readInfo(QFileInfo(QString::fromStdString(originalFile().str())), CS_UserDatabase, true, false);
	return station;
}


bool AddClimateFileWidget::hasValidStation() const {
	// Checked first, because readStation() needs a usable name and this avoids reading the file
	// for a target that is refused anyway.
	if (!userClimateFile().isValid())
		return false;
	return readStation().hasData();
}


StationInformation AddClimateFileWidget::currentStation() const {
	if (m_ui->lineEditFileName->text().isEmpty())
		return StationInformation(m_settings.m_langId);
	StationInformation station = readStation();
	station.m_categories = categories();
	station.m_city = m_ui->lineEditCity->text();
	station.m_countryLong = m_ui->lineEditCountry->text();
	return station;
}


void AddClimateFileWidget::updateUI() {
	QtVela::FileTreeSelector * tree = m_ui->widgetFileSelector;
	// The old entry goes first, so a changed name or category moves the pending entry instead of
	// adding a second one.
	tree->clearFilesToAdd();
	const QString name = m_ui->lineEditFileName->text();
	if (name.isEmpty())
		return;
	tree->addFileToAdd(name, categories());
}


void AddClimateFileWidget::climateFileChanged() {
	const QString fileName = m_ui->editClimatePath->filename();
	// Everything taken from the previous file is reset before reading, so a failed read cannot
	// leave its name, city or country behind.
	m_ui->groupBoxNameCategory->setEnabled(false);
	m_ui->lineEditCity->clear();
	m_ui->lineEditCountry->clear();
	{
		const QSignalBlocker blocker(m_ui->lineEditFileName);
		m_ui->lineEditFileName->clear();
	}
	if (fileName.isEmpty()) {
		emit fileSelected(QString());
		return;
	}
	try {
		MTEO::ClimateDataLoader loader;
		loader.readClimateData(KOR::Path(fileName.toStdString()), false);
		m_ui->groupBoxNameCategory->setEnabled(true);
		const QString shortName = QFileInfo(fileName).fileName();
		{
			const QSignalBlocker blocker(m_ui->lineEditFileName);
			m_ui->lineEditFileName->setText(shortName);
		}
		m_ui->lineEditCity->setText(QString::fromStdString(loader.m_city));
		m_ui->lineEditCountry->setText(QString::fromStdString(loader.m_country));
		emit fileSelected(shortName);
		updateUI();
	}
	catch (KOR::Exception & ex) {
		QMessageBox::critical(this, tr("Error while loading climate file"), QString::fromStdString(ex.what()));
		{
			// Blocked so that resetting the path cannot call this slot again through
			// editingFinished.
			const QSignalBlocker blocker(m_ui->editClimatePath);
			m_ui->editClimatePath->setFilename(QString());
		}
		emit fileSelected(QString());
		// The name is empty by now, so this only removes the pending entry from the tree.
		updateUI();
	}
}


void AddClimateFileWidget::currentIndexChanged(int) {
	updateUI();
}


void AddClimateFileWidget::on_pushButtonUpdate_clicked() {
	updateUI();
}

} // namespace MTEOGUI
