// The export commands of the main window: project export into a directory, project packages and
// templates, and the opening of packages. The work is done by the export library; these members
// hand it the project, the project file and the settings.

#include "HyrMainWindow.h"

#include <QFileInfo>

#include <HYGRION_Project.h>

#include "HyrConstructionGraphicsView.h"
#include "HyrConstructionWidget.h"
#include "HyrProjectExport.h"
#include "HyrProjectPackageOpener.h"
#include "HyrSettings.h"


HyrProjectExportContext HyrMainWindow::exportContext() {
	HyrProjectExportContext context;
	context.m_projectFile = m_projectHandler.projectFile();
	context.m_resolvePlaceholders = [this](const KOR::Path & path) { return m_projectHandler.replacePathPlaceholders(path); };
	context.m_writeCompleteProject = HyrSettings::instance().m_writeCompleteProject;
	context.m_dontUseNativeDialogs = HyrSettings::instance().m_dontUseNativeDialogs;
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
	return HyrProjectPackageOpener::extract(parent, packageFile, targetDirectory, projectFile, currentGeneration);
}


bool HyrMainWindow::openProjectPackage(QWidget * parent, QString & fileName, bool askForProjectFile) {
	const HyrSettings & settings = HyrSettings::instance();
	const QString startDirectory = settings.m_recentProjects.isEmpty() ? QString()
																	   : QFileInfo(settings.m_recentProjects.first()).absolutePath();
	return HyrProjectPackageOpener::open(parent, fileName, askForProjectFile, startDirectory,
										 settings.m_dontUseNativeDialogs);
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
