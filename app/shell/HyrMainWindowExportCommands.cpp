// The export commands of the main window: project export into a directory, project packages and
// templates, the opening of packages and the FMU export. The work is done by the export library;
// these members hand it the project, the project file and the settings.

#include "HyrMainWindow.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "HyrConstructionGraphicsView.h"
#include "HyrConstants.h"
#include "HyrConstructionWidget.h"
#include "HyrFMIExportDialog.h"
#include "HyrFMUExport.h"
#include "HyrProjectCheck.h"
#include "HyrProjectExport.h"
#include "HyrProjectPackageOpener.h"
#include "HyrSettings.h"


HyrProjectExportContext HyrMainWindow::exportContext() {
	HyrProjectExportContext context;
	context.m_projectFile = m_projectHandler.projectFile();
	context.m_resolvePlaceholders = [this](const KOR::Path & path) { return m_projectHandler.replacePathPlaceholders(path); };
	context.m_writeCompleteProject = HyrSettings::instance().m_writeCompleteProject;
	context.m_dontUseNativeDialogs = HyrSettings::instance().m_dontUseNativeDialogs;
	context.m_warnNotWritten = &HyrProjectHandler::warnNotWritten;
	return context;
}


bool HyrMainWindow::exportProjectToDirectory(const QString & exportDirectory, const HYGRION::Project & project) {
	return HyrProjectExport::exportToDirectory(this, exportDirectory, project, exportContext());
}


bool HyrMainWindow::exportProjectPackage(const QString & packageFile, bool withTopFolder) {
	return HyrProjectExport::exportPackage(this, packageFile, withTopFolder, m_projectHandler.project(), exportContext());
}


bool HyrMainWindow::extractProjectPackage(QWidget * parent, const QString & packageFile, const QString & targetDirectory,
										  QString & projectFile, bool currentGeneration)
{
	return HyrProjectPackageOpener::extract(parent, packageFile, targetDirectory, projectFile, currentGeneration,
											 HyrSettings::instance().m_unpackSizeLimit);
}


bool HyrMainWindow::openProjectPackage(QWidget * parent, QString & fileName, bool askForProjectFile) {
	const HyrSettings & settings = HyrSettings::instance();
	const QString startDirectory = settings.m_recentProjects.isEmpty() ? QString()
																	   : QFileInfo(settings.m_recentProjects.first()).absolutePath();
	return HyrProjectPackageOpener::open(parent, fileName, askForProjectFile, startDirectory,
										 settings.m_dontUseNativeDialogs, settings.m_unpackSizeLimit);
}


void HyrMainWindow::on_actionFileExport_triggered() {
	if (!ensureProjectSaved())
		return;
	HyrProjectExport::exportPackageCommand(this, m_projectHandler.project(), exportContext());
}


void HyrMainWindow::on_actionFileSaveAsTemplate_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.isValid())
		return;
	HyrSettings & settings = HyrSettings::instance();
	HyrProjectExport::saveAsTemplateCommand(this, settings.m_directories[HyrSettings::DT_TEMPLATES],
											m_projectHandler.project(), exportContext(), [this](const QString & image) {
												m_constructionWidget->graphicsView()->saveThumbNail(image);
											});
}


void HyrMainWindow::on_actionFileExportFMU_triggered() {
	if (!ensureProjectSaved())
		return;
	if (m_fmiExportDialog == nullptr)
		m_fmiExportDialog = new HyrFMIExportDialog(this);
	// what the project does not use is neither listed nor exported
	HYGRION::Project project = m_projectHandler.project();
	// an FMU that could never start is not written: every error of "Check project", told before
	// anything is asked, and again on "Generate FMU", since the files may have changed while the
	// dialog was open
	const auto refused = [this, &project]() {
		QStringList problems;
		// whether "Check project" gives advice for each: it reports a failed cleaning with advice
		bool advised = true;
		try {
			project = m_projectHandler.project();
			project.clean();
		}
		catch (KOR::Exception & ex) {
			// the solver's set-up cleans the project first and stops there as well; its lines on
			// one line, as the check words them
			problems << HyrProjectCheck::solverMessageLine(QString::fromStdString(ex.what()));
		}
		catch (std::exception & ex) {
			problems << QString::fromUtf8(ex.what()).trimmed();
		}
		if (problems.isEmpty()) {
			// the check afresh, on the files as they are now: its result is also the one that
			// "Check project" and the check button show
			QString failure;
			if (runProjectCheck(&failure)) {
				problems = HyrProjectCheck::errorTexts(m_projectCheckMessages);
				advised = HyrProjectCheck::errorsHaveAdvice(m_projectCheckMessages);
			}
			else {
				problems << failure;
				advised = false;
			}
		}
		if (problems.isEmpty())
			return false;
		QMessageBox::critical(this, tr("FMU Export Error"), advised
			? tr("The project cannot be exported as an FMU:\n\n%1\n\n\"Check project\" reports this with advice.")
				  .arg(problems.join("\n"))
			: tr("The project cannot be exported as an FMU:\n\n%1").arg(problems.join("\n")));
		return true;
	};
	if (refused())
		return;
	if (m_fmiExportDialog->edit(KOR::Path(m_projectHandler.projectFile().toStdString()), project) != QDialog::Accepted)
		return;
	if (refused())
		return;

	HyrFMUExport::Archive archive;
	archive.m_fmuFile = m_fmiExportDialog->m_fmuFilePath;
	archive.m_description.m_modelName = m_fmiExportDialog->m_modelName;
	archive.m_description.m_version = HYR_LONG_VERSION;
	archive.m_description.m_dateTime = HyrFMUModelDescription::dateTimeText(QDateTime::currentDateTime());
	// FMU time 0 is the start of the period
	archive.m_description.m_stopTime = project.m_init.simulationDuration();
	archive.m_description.m_variables = m_fmiExportDialog->m_variables;
	archive.m_templateFile = ":/fmu/modelDescription.xml.template";
	archive.m_thumbnailFile = saveThumbNail();
	archive.m_installDirectory = HyrSettings::instance().m_installDir;
	archive.m_temporaryDirectory = QtVela::Directories::tmpDir();
	HyrFMUExport::writeArchive(this, archive, project, exportContext());
}
