/*
 * Runs a material editor in a modal dialog, either for viewing or bound to one file that can be
 * saved and read again. Each run first sets the file name and the saved and built-in flags, then
 * loads the editor and enters the event loop. While it runs, the button handler saves, restores or
 * opens help, and these steps rely on that shared state. The saved flag finally decides what the
 * caller is told, whichever way the dialog was closed. Path checks against the two database
 * folders choose the title, the note and whether saving is possible.
 */
#include "HyrMaterialEditDialog.h"
#include "ui_HyrMaterialEditDialog.h"

#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include "HyrHelpKey.h"
#include "HyrMaterialEditWidget.h"
#include "HyrScreenForWidget.h"
#include "HyrSettings.h"

HyrMaterialEditDialog::HyrMaterialEditDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrMaterialEditDialog)
{
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_MATERIAL_EDIT);
	// 70 % of the screen's available area, halves rounded away from zero
	if (QScreen * screen = screen_for_widget(this)) {
		// The available geometry leaves out areas such as a task bar: 1920 x 1040 available pixels
		// give a dialog of 1344 x 728.
		const QRect available = screen->availableGeometry();
		resize(static_cast<int>(std::lround(0.7 * available.width())),
			   static_cast<int>(std::lround(0.7 * available.height())));
	}
}


HyrMaterialEditDialog::~HyrMaterialEditDialog() {
	// Frees only the form object; the widgets it points to are children of the dialog and go with
	// it.
	delete m_ui;
}


void HyrMaterialEditDialog::setLanguage(const std::string & langId) {
	m_ui->widgetMaterialEdit->setLanguage(langId, &HyrSettings::instance());
}


const MM::Material & HyrMaterialEditDialog::material() const {
	return m_ui->widgetMaterialEdit->material();
}


HyrMaterialEditWidget * HyrMaterialEditDialog::editWidget() const {
	return m_ui->widgetMaterialEdit;
}


// The empty file name makes saveMaterial() refuse, so viewing cannot write a file even apart from
// the disabled buttons. All three members are set again because an earlier edit() run may have
// left its values.
void HyrMaterialEditDialog::viewMaterial(const MM::Material & material) {
	m_filename.clear();
	m_materialSaved = false;
	m_builtIn = false;
	setReadOnly(true);
	m_ui->widgetMaterialEdit->setMaterial(material);
	runModal();
}


bool HyrMaterialEditDialog::edit(const QString & fileName, const MM::Material & material) {
	m_filename = fileName;
	m_materialSaved = false;
	// Has to come before the built-in check below: it enables Apply, Ok and Reset, which would
	// undo the disabling of Apply and Ok. It also lifts the read-only state left by
	// viewMaterial().
	setReadOnly(false);
	m_ui->widgetMaterialEdit->setMaterial(material);

	HyrSettings & settings = HyrSettings::instance();
	const QString name = QFileInfo(fileName).fileName();
	m_builtIn = isInFolder(fileName, settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE]);
	if (m_builtIn) {
		// the editor stays editable, so that the material may be inspected; Reset stays as well
		m_ui->buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);
		m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
		setWindowTitle(tr("Material editor - %1 [read-only/built-in material]").arg(name));
		showNoteWhenShown("readonly_material_file", tr("Read-only material"),
						  tr("The selected material file is write-protected, since it is part of the built-in material database. "
							 "While you can inspect and even change properties of the material in the dialog, you may not save "
							 "the changes. If you intend to create a modified version of the material, duplicate the material first!"));
	}
	else {
		if (isInFolder(fileName, settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE]))
			showNoteWhenShown("editing_user_material_file", tr("Editing material from user-database"),
							  tr("You are editing a material that is located in the user material database. "
								 "The changes will affect all projects that use/reference this material file."));
		setWindowTitle(tr("Material editor - %1 ").arg(name));
	}

	// Ok closes the dialog only after a successful save
	if (runModal() == QDialog::Accepted)
		return m_materialSaved;
	// Reached when the dialog was not accepted. Without a successful Apply nothing was written,
	// and the caller can keep its own material.
	if (!m_materialSaved)
		return false;
	// Apply wrote the file: the caller gets what the file holds, not the later changes
	restoreFromFile();
	return true;
}


// Blank texts are refused first, since every path starts with an empty text and would count as
// inside. The resolved comparison catches a file reached through a link, whose text does not begin
// with the folder's.
bool HyrMaterialEditDialog::isInFolder(const QString & fileName, const QString & folder) {
	if (folder.trimmed().isEmpty() || fileName.trimmed().isEmpty())
		return false;
	// the text of the path as given, and the paths with links and relative parts resolved
	if (fileName.startsWith(QFileInfo(folder).absoluteFilePath()))
		return true;
	return resolvedPath(fileName).startsWith(resolvedPath(folder));
}


// canonicalFilePath() is empty for a path that does not exist, hence the steps. If "/db/link"
// leads to "/data" and "new.m6" is not there yet, "/db/link/new.m6" becomes "/data/new.m6".
QString HyrMaterialEditDialog::resolvedPath(const QString & path) {
	const QFileInfo info(path);
	const QString canonical = info.canonicalFilePath();
	if (!canonical.isEmpty())
		return canonical;
	const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
	if (!folder.isEmpty())
		return folder + "/" + info.fileName();
	return QDir::cleanPath(info.absoluteFilePath());
}


int HyrMaterialEditDialog::runModal() {
	return exec();
}


bool HyrMaterialEditDialog::askQuestion(const QString & title, const QString & text) {
	return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
		   == QMessageBox::Yes;
}


void HyrMaterialEditDialog::showCritical(const QString & title, const QString & text) {
	QMessageBox::critical(this, title, text, QMessageBox::Ok);
}


void HyrMaterialEditDialog::showDoNotShowAgainMessage(const QString & dialogId, const QString & title,
													  const QString & text)
{
	HyrSettings::instance().showDoNotShowAgainMessage(this, dialogId, title, text);
}


// Called before runModal(), so the zero timer fires only once exec() processes events. The texts
// are captured by value, as the caller's temporaries are gone by then; with the dialog as context
// the call is dropped if the dialog is destroyed first.
void HyrMaterialEditDialog::showNoteWhenShown(const QString & dialogId, const QString & title, const QString & text) {
	// the run's event loop shows it, over the dialog
	QTimer::singleShot(0, this, [this, dialogId, title, text]() { showDoNotShowAgainMessage(dialogId, title, text); });
}


// Connected by its name through setupUi(), so the button box must keep the object name
// "buttonBox".
void HyrMaterialEditDialog::on_buttonBox_clicked(QAbstractButton * button) {
	switch (m_ui->buttonBox->standardButton(button)) {
		case QDialogButtonBox::Apply :
			saveMaterial();
			break;
		case QDialogButtonBox::Ok :
			// a failed save keeps the dialog open with the edits
			if (saveMaterial())
				accept();
			break;
		case QDialogButtonBox::Reset :
			if (askQuestion(QString(), tr("Read material file and restore dialog to original values (this will overwrite all changes made in the dialog)?")))
				restoreFromFile();
			break;
		case QDialogButtonBox::Help :
			HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_MATERIAL_EDIT);
			break;
		default :
			break;
	}
}


void HyrMaterialEditDialog::setReadOnly(bool readOnly) {
	m_ui->widgetMaterialEdit->setReadOnly(readOnly);
	for (QDialogButtonBox::StandardButton b : { QDialogButtonBox::Apply, QDialogButtonBox::Ok, QDialogButtonBox::Reset })
		m_ui->buttonBox->button(b)->setEnabled(!readOnly);
}


// Checks the right to write first, then the function tables, and only then takes over the inputs
// and writes. The saved flag is set after write() returned, and a later failure does not clear it:
// Apply that succeeds, Ok that fails and then Cancel still make edit() return true.
bool HyrMaterialEditDialog::saveMaterial() {
	// a built-in file is never written, whatever enabled the save
	if (m_filename.isEmpty() || m_builtIn)
		return false;
	HyrMaterialEditWidget * editor = m_ui->widgetMaterialEdit;
	const QString invalidTab = editor->invalidFunctionTab();
	if (!invalidTab.isEmpty()) {
		showCritical(tr("Error saving file"),
					 tr("The function table '%1' holds x values that do not increase strictly. Correct them before saving.")
					 .arg(invalidTab));
		return false;
	}
	try {
		editor->updateMaterial();
		// The target file name is set on a copy, so the material held by the editor keeps its own.
		MM::Material saved(editor->material());
		saved.m_filename = KOR::Path(m_filename.toUtf8().toStdString());
		saved.write(saved.m_filename, false, false);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		showCritical(tr("Error saving file"), tr("Could not save material file '%1'.").arg(m_filename));
		return false;
	}
	m_materialSaved = true;
	return true;
}


// Reads into a local material first: when reading throws, setMaterial() is not reached and the
// editor keeps its present contents.
bool HyrMaterialEditDialog::restoreFromFile() {
	try {
		MM::Material material;
		material.read(KOR::Path(m_filename.toUtf8().toStdString()));
		m_ui->widgetMaterialEdit->setMaterial(material);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		return false;
	}
	return true;
}
