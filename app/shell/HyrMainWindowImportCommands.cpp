// The import commands of the main window: version-5 projects (converted into a new project file
// that is then opened) and VESK and Varnak projects (turned into a preset of the new-project
// assistant).

#include "HyrMainWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "HyrMaterialDatabaseIndex.h"
#include "HyrProjectImportDialog.h"
#include "HyrProjectImportRegistry.h"
#include "HyrSettings.h"
#include "HyrVarnakConstructionSelectionDialog.h"
#include "HyrVarnakProjectData.h"
#include "HyrVarnakProjectImport.h"
#include "HyrWizardSeed.h"

namespace {

/*! A modal box with an OK button whose text is shown as it is: it quotes file names and the
	importers' messages, which must not be taken for markup.
*/
void showPlainBox(QWidget * parent, QMessageBox::Icon icon, const QString & title, const QString & text) {
	QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
	// The default, Qt::AutoText, would switch to rich text as soon as the text looked like it, so
	// the format is set before the box is shown.
	box.setTextFormat(Qt::PlainText);
	box.exec();
}

} // namespace


// Gives one line for each message, in the order of the list: a warning "a" followed by an info "b"
// becomes "Warning: a", then "Info: b". An empty list gives an empty string, which
// showForeignImportError() uses to leave the report out.
QString HyrMainWindow::formatImportMessages(const HyrImportMessages & messages) {
	QString report;
	for (const HyrImportMessage & m : messages) {
		QString label;
		switch (m.type) {
			case HyrImportMessage::IM_INFO : label = tr("Info"); break;
			case HyrImportMessage::IM_WARNING : label = tr("Warning"); break;
			case HyrImportMessage::IM_ERROR : label = tr("Error"); break;
			// For a type without a label the text is still reported, after a bare ": ".
			default : ;
		}
		report += label + ": " + m.text + "\n";
	}
	return report.trimmed();
}


// Created on first use and then kept for later imports; the main window is its parent and deletes
// it.
HyrProjectImportDialog * HyrMainWindow::projectImportDialog() {
	if (m_projectImportDialog == nullptr)
		m_projectImportDialog = new HyrProjectImportDialog(this);
	return m_projectImportDialog;
}


// Returns an empty string when the user cancels, which callers must take as a silent end. The
// start directory is shared by all import commands, so a VESK import opens where the last
// version-5 import left off.
QString HyrMainWindow::importFileName(const QString & title, const QString & filter) {
	HyrSettings & settings = HyrSettings::instance();
	const QVariant lastDirectory = settings.m_propertyMap.value(HyrSettings::PT_LAST_IMPORT_DIRECTORY);
	QFileDialog::Options options;
	if (settings.m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	const QString fileName = QFileDialog::getOpenFileName(this, title, lastDirectory.isValid() ? lastDirectory.toString() : QString(),
														  filter, nullptr, options);
	// remembered before the import's outcome is known
	if (!fileName.isEmpty())
		settings.m_propertyMap[HyrSettings::PT_LAST_IMPORT_DIRECTORY] = QFileInfo(fileName).absolutePath();
	return fileName;
}


void HyrMainWindow::on_actionFileImportH5Project_triggered() {
	const QString title = tr("Import HYGRION 5 project");
	QString fileName = importFileName(title, tr("HYGRION 5 project files and packages (*.hpj *.hpk)"));
	if (fileName.isEmpty())
		return;
	// Describes the file the user chose. Extraction may put another name into fileName, and the
	// message about a missing project file still has to name the package.
	const QFileInfo file(fileName);
	// only the exact suffix marks a package
	if (file.suffix() == "hpk") {
		// Only the last suffix is dropped: "/data/house.v1.hpk" is checked against
		// "/data/house.v1". The check comes before extraction, so nothing has been unpacked when
		// the command stops here.
		const QDir target(file.absolutePath() + "/" + file.completeBaseName());
		if (target.exists()) {
			showPlainBox(this, QMessageBox::Critical, title, tr("Target directory '%1' exists already. Please remove "
				"this directory first before attempting conversion.").arg(target.absolutePath()));
			return;
		}
		if (!extractProjectPackage(this, fileName, file.absolutePath(), fileName, false))
			return;
		// a package without project file has written nothing
		if (!fileName.endsWith(".hpj")) {
			showPlainBox(this, QMessageBox::Critical, title, tr("Project package '%1' does not contain a HYGRION 5 "
				"project file (hpj file).").arg(file.absoluteFilePath()));
			return;
		}
	}
	// Any result but 1 ends the command while the open project is still untouched; it is closed
	// only after a successful conversion.
	if (projectImportDialog()->importProject(fileName) != 1)
		return;
	// the converted file stays on disk when the open project is kept
	if (m_projectHandler.isValid() && !m_projectHandler.closeProject(this))
		return;
	m_projectHandler.loadProject(this, fileName);
	if (m_projectHandler.isValid())
		saveThumbNail();
}


// An empty result means that the user cancelled or that the error has already been shown, so
// callers just return. On success 'detection' selects the importer or reader, and 'messages' is
// passed on to the later steps, which add to it.
QString HyrMainWindow::chooseForeignProject(const QString & title, const QString & filter, HyrImportDetection & detection,
											HyrImportMessages & messages)
{
	const QString fileName = importFileName(title, filter);
	if (fileName.isEmpty())
		return QString();
	QString errorText;
	if (!HyrProjectImportRegistry::instance().detectFormat(fileName, detection, messages, errorText)) {
		showPlainBox(this, QMessageBox::Critical, title, errorText);
		return QString();
	}
	return fileName;
}


// Puts the messages collected up to the failure below the error text, so that the user also sees
// what led to it.
void HyrMainWindow::showForeignImportError(const QString & title, const QString & errorText, const HyrImportMessages & messages) {
	QString text = errorText;
	const QString report = formatImportMessages(messages);
	if (!report.isEmpty())
		text += "\n\n" + report;
	showPlainBox(this, QMessageBox::Critical, title, text);
}


void HyrMainWindow::finishForeignImport(const QString & title, const HyrImportMessages & messages, const HyrWizardSeed & seed) {
	// One warning is enough to show the whole report, infos included, and the break keeps it to a
	// single box: two warnings and an info give one box with three lines. With infos alone no box
	// appears.
	for (const HyrImportMessage & m : messages) {
		if (m.type == HyrImportMessage::IM_WARNING) {
			showPlainBox(this, QMessageBox::Information, title, formatImportMessages(messages));
			break;
		}
	}
	// The open project is closed only here, after everything that can fail in reading the foreign
	// file; refusing to close it drops the seed.
	if (m_projectHandler.isValid() && !m_projectHandler.closeProject(this))
		return;
	// the thumbnail follows the new project once it has a file
	if (m_projectHandler.newProjectFromImport(this, seed))
		saveThumbNail();
}


void HyrMainWindow::on_actionFileImportVeskProject_triggered() {
	const QString title = tr("Import VESK project");
	HyrImportDetection detection;
	HyrImportMessages messages;
	const QString fileName = chooseForeignProject(title, tr("VESK project files (*.v2p);;All files (*.*)"), detection, messages);
	if (fileName.isEmpty())
		return;
	// Without a matching importer, the text left by the detection serves as the error.
	IHyrVersionedVeskProjectImporter * importer = HyrProjectImportRegistry::instance().veskImporterFor(detection);
	if (importer == nullptr) {
		showForeignImportError(title, detection.message, messages);
		return;
	}
	HyrWizardSeed seed;
	QString errorText;
	if (!importer->importProject(fileName, seed, messages, errorText)) {
		showForeignImportError(title, errorText, messages);
		return;
	}
	finishForeignImport(title, messages, seed);
}


// Unlike the VESK import this takes two stages: the reader fills 'data', the user picks one
// construction from it, and only then is the seed prepared for that construction.
void HyrMainWindow::on_actionFileImportVarnakProject_triggered() {
	const QString title = tr("Import Varnak project");
	HyrImportDetection detection;
	HyrImportMessages messages;
	const QString fileName = chooseForeignProject(title, tr("Varnak project files (*.rmxml *.xml);;All files (*.*)"),
												  detection, messages);
	if (fileName.isEmpty())
		return;
	IHyrVersionedVarnakProjectReader * reader = HyrProjectImportRegistry::instance().varnakReaderFor(detection);
	if (reader == nullptr) {
		showForeignImportError(title, detection.message, messages);
		return;
	}
	HyrVarnakProjectData data;
	QString errorText;
	if (!reader->readProject(fileName, data, messages, errorText)) {
		showForeignImportError(title, errorText, messages);
		return;
	}
	int constructionIndex = -1;
	{
		// The inner block destroys the dialog before the seed is prepared and further windows
		// open. Cancelling it ends the import without a message and keeps the open project.
		HyrVarnakConstructionSelectionDialog dialog(this);
		dialog.setConstructions(data);
		if (dialog.exec() != QDialog::Accepted)
			return;
		constructionIndex = dialog.selectedConstructionIndex();
	}
	// a fresh index: material files added since the last import are seen
	HyrMaterialDatabaseIndex index;
	HyrWizardSeed seed;
	if (!HyrVarnakProjectImport::prepareWizardSeed(index, data, constructionIndex, seed, messages, errorText)) {
		showForeignImportError(title, errorText, messages);
		return;
	}
	finishForeignImport(title, messages, seed);
}
