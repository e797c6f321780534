// The project file commands of the main window: new, open, recent projects, save, reload, close,
// project folder, text editor, cleaning, thumbnails, examples, templates and variants.

#include "HyrMainWindow.h"
#include "ui_HyrMainWindow.h"

#include <algorithm>
#include <set>

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "HyrConstructionGraphicsView.h"
#include "HyrConstructionWidget.h"
#include "HyrCreateVariantDialog.h"
#include "HyrSettings.h"
#include "HyrUndoProject.h"

namespace {

/*! More recent-project entries than this are not shown: a longer menu is of no use, and a
	damaged settings value must not create millions of actions.
*/
const unsigned int MAX_RECENT_PROJECT_ACTIONS = 100;

/*! Options of the file dialogs: Qt's own dialog when the settings ask for it. */
QFileDialog::Options fileDialogOptions() {
	QFileDialog::Options options;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	return options;
}

/*! Copies 'source' (file or folder with everything below it, hidden files included) to
	'target'. A missing target folder is created (its parent must exist); an existing file of
	the same name is replaced. Stops at the first failure and returns false; what was copied
	before stays. 'ancestors' holds the canonical paths of the folders being copied, so that a
	link back to one of them cannot make the copy endless.
*/
bool copyRecursively(const QString & source, const QString & target, std::set<QString> & ancestors) {
	const QFileInfo sourceInfo(source);
	if (sourceInfo.isDir()) {
		const QString canonical = sourceInfo.canonicalFilePath();
		if (!ancestors.insert(canonical).second)
			return false;
		const QFileInfo targetInfo(target);
		if (!targetInfo.exists() && !targetInfo.absoluteDir().mkdir(targetInfo.fileName()))
			return false;
		const QStringList entries = QDir(source).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System
														   | QDir::NoDotAndDotDot, QDir::Unsorted);
		for (const QString & name : entries) {
			if (!copyRecursively(source + "/" + name, target + "/" + name, ancestors))
				return false;
		}
		ancestors.erase(canonical);
		return true;
	}
	if (QFileInfo::exists(target) && !QFile::remove(target))
		return false;
	return QFile::copy(source, target);
}

/*! True when 'path' is the folder 'dir' or lies below it (both canonical paths). */
bool isSameOrBelow(const QString & path, const QString & dir) {
	return !path.isEmpty() && !dir.isEmpty() && (path == dir || path.startsWith(dir + "/"));
}

} // namespace


// *** New, open, recent projects ***

void HyrMainWindow::on_actionFileNew_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.closeProject(this))
		return;
	if (m_projectHandler.newProject(this))
		on_actionViewShowConstruction_triggered();
}


void HyrMainWindow::on_actionFileOpen_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.closeProject(this))
		return;
	HyrSettings & settings = HyrSettings::instance();
	QString fileName = QFileDialog::getOpenFileName(
		this, tr("Select HYGRION project file"),
		settings.m_propertyMap.value(HyrSettings::PT_LAST_FILE_OPEN_DIRECTORY).toString(),
		tr("HYGRION projects and project packages (*.h6p *.h6pp);;All files (*.*)"), nullptr, fileDialogOptions());
	if (fileName.isEmpty())
		return;
	if (!QFileInfo::exists(fileName)) {
		QMessageBox::critical(this, tr("File not found"),
							  tr("The file '%1' does not exist or cannot be accessed.").arg(fileName));
		return;
	}
	const QString loaded = loadProjectOrPackage(fileName, false);
	if (!loaded.isEmpty())
		settings.m_propertyMap[HyrSettings::PT_LAST_FILE_OPEN_DIRECTORY] = QFileInfo(loaded).absolutePath();
}


QString HyrMainWindow::loadProjectOrPackage(const QString & fileName, bool askForProjectFile) {
	QString projectFile = fileName;
	if (!openProjectPackage(this, projectFile, askForProjectFile))
		return QString();
	m_projectHandler.loadProject(this, projectFile);
	if (!m_projectHandler.isValid())
		return QString();
	saveThumbNail();
	return projectFile;
}


void HyrMainWindow::onOpenProjectByFilename(QString filename) {
	if (!QFile::exists(filename)) {
		QMessageBox::critical(this, tr("File not found"),
							  tr("The file '%1' cannot be found or does not exist.").arg(filename));
		return;
	}
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.closeProject(this))
		return;
	m_projectHandler.loadProject(this, filename);
	if (m_projectHandler.isValid())
		saveThumbNail();
}


void HyrMainWindow::onUpdateRecentProjects() {
	const HyrSettings & settings = HyrSettings::instance();
	const int count = static_cast<int>(std::min(settings.m_maxRecentProjects, MAX_RECENT_PROJECT_ACTIONS));
	if (m_recentProjectActions.size() != count) {
		qDeleteAll(m_recentProjectActions);
		m_recentProjectActions.clear();
		for (int i = 0; i < count; ++i) {
			QAction * a = new QAction(this);
			connect(a, &QAction::triggered, this, &HyrMainWindow::onActionOpenRecentFile);
			m_recentProjectActions.append(a);
			m_recentProjectsMenu->addAction(a);
		}
	}
	const QStringList & files = settings.m_recentProjects;
	if (files.isEmpty()) {
		m_ui->actionFileRecentProjects->setEnabled(false);
		return;
	}
	m_ui->actionFileRecentProjects->setEnabled(true);
	const int shown = std::min(static_cast<int>(files.size()), count);
	for (int i = 0; i < shown; ++i) {
		QAction * a = m_recentProjectActions[i];
		// a single "&" would mark a shortcut letter and vanish from the text
		a->setText(QString(files[i]).replace("&", "&&"));
		a->setData(files[i]);
		a->setVisible(true);
	}
	for (int i = shown; i < count; ++i)
		m_recentProjectActions[i]->setVisible(false);
}


void HyrMainWindow::onActionOpenRecentFile() {
	if (QAction * a = qobject_cast<QAction *>(sender()))
		onOpenProjectByFilename(a->data().toString());
}


// *** Save, reload, close ***

void HyrMainWindow::on_actionFileSave_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.isValid())
		return;
	if (!m_projectHandler.projectFile().isEmpty())
		m_projectHandler.saveProject(this, m_projectHandler.projectFile());
	else
		m_projectHandler.saveProjectAs(this);
	if (!m_projectHandler.projectFile().isEmpty())
		saveThumbNail();
}


void HyrMainWindow::on_actionFileSaveAs_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.isValid())
		return;
	m_projectHandler.saveProjectAs(this);
	if (!m_projectHandler.projectFile().isEmpty())
		saveThumbNail();
}


bool HyrMainWindow::ensureProjectSaved() {
	// an input field still being edited commits its value first, which may modify the project
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.isValid())
		return false;
	// the file on disk is what the callers need: an unchanged one is not written again
	if (m_projectHandler.isModified() || m_projectHandler.projectFile().isEmpty())
		on_actionFileSave_triggered();
	if (!m_projectHandler.isValid() || m_projectHandler.isModified())
		return false;
	return !m_projectHandler.projectFile().isEmpty();
}


void HyrMainWindow::on_actionFileReload_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.isValid())
		return;
	if (m_projectHandler.projectFile().isEmpty()) {
		QMessageBox::information(this, tr("Reload project"), tr("The project has not yet been saved."));
		return;
	}
	if (m_projectHandler.isModified()) {
		const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Reload project"),
			tr("The project has been modified. Discard those changes?"),
			QMessageBox::Discard | QMessageBox::Abort, QMessageBox::Abort);
		if (answer != QMessageBox::Discard)
			return;
	}
	m_projectHandler.reloadProject(this);
	if (m_projectHandler.isValid())
		saveThumbNail();
}


void HyrMainWindow::on_actionFileClose_triggered() {
	setFocus(Qt::OtherFocusReason);
	m_projectHandler.closeProject(this);
}


void HyrMainWindow::on_actionFileOpenProjectDir_triggered() {
	const QString projectFile = m_projectHandler.isValid() ? m_projectHandler.projectFile() : QString();
	if (projectFile.isEmpty()) {
		QMessageBox::critical(this, QString(), tr("Please save the project file first!"));
		return;
	}
	QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(projectFile).dir().path()));
}


void HyrMainWindow::on_actionEditTextEditProject_triggered() {
	if (!m_projectHandler.isValid())
		return;
	HyrSettings::instance().openFileInTextEditor(this, m_projectHandler.projectFile());
}


void HyrMainWindow::on_actionEditCleanProject_triggered() {
	if (!m_projectHandler.isValid())
		return;
	// cleaned on a copy: a failure (a name that matches no definition, or two definitions) leaves
	// the project as it was and is told to the user with what still refers to the name
	HYGRION::Project cleaned = m_projectHandler.project();
	try {
		cleaned.clean();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, tr("Remove unused definitions"),
							  tr("The unused definitions cannot be removed, the project is left as it is:\n%1")
							  .arg(QString::fromStdString(ex.what()).trimmed()));
		return;
	}
	(new HyrUndoProject(tr("Removed unused definitions"), cleaned))->push();
}


// *** Thumbnails ***

QString HyrMainWindow::saveThumbNail() {
	if (!m_projectHandler.isValid() || m_projectHandler.projectFile().isEmpty())
		return QString();
	const QFileInfo projectInfo(m_projectHandler.projectFile());
	const QString thumbsDir = QtVela::Directories::userDataDir() + "/thumbs";
	const QString path = thumbsDir + "/" + projectInfo.fileName() + ".png";
	const QFileInfo thumbInfo(path);
	if (thumbInfo.exists()) {
		const QDateTime thumbTime = thumbInfo.fileTime(QFileDevice::FileModificationTime);
		const QDateTime projectTime = projectInfo.fileTime(QFileDevice::FileModificationTime);
		if (thumbTime.isValid() && projectTime.isValid() && thumbTime >= projectTime)
			return path;
	}
	// the view creates only the last folder level
	QDir().mkpath(thumbsDir);
	m_constructionWidget->graphicsView()->saveThumbNail(path);
	return path;
}


// *** Examples, templates, variants ***

void HyrMainWindow::onOpenExampleByFilename(QString filename) {
	if (!QFile::exists(filename)) {
		QMessageBox::critical(this, tr("File not found"),
							  tr("The file '%1' cannot be found or does not exist.").arg(filename));
		return;
	}
	const QFileInfo exampleInfo(filename);
	const QDir exampleDir = exampleInfo.absoluteDir();

	const HyrSettings & settings = HyrSettings::instance();
	QSettings store(settings.m_organization, settings.m_appName);
	const QString startDir = store.value("LastExampleSaveDirectory", QDir::homePath()).toString();
	const QString chosenDir = QFileDialog::getExistingDirectory(this, tr("Select directory to copy example project into"),
																startDir, QFileDialog::ShowDirsOnly | fileDialogOptions());
	if (chosenDir.isEmpty())
		return;
	store.setValue("LastExampleSaveDirectory", chosenDir);

	// copying into the example's own folder would descend into its own output
	if (isSameOrBelow(QFileInfo(chosenDir).canonicalFilePath(), exampleDir.canonicalPath())) {
		QMessageBox::critical(this, tr("Write error"), tr("Cannot copy the example into its own folder."));
		return;
	}
	// an earlier copy, maybe edited since, is kept: the new copy gets the first free name
	const QDir target(chosenDir);
	QString targetPath = target.absoluteFilePath(exampleDir.dirName());
	for (int n = 2; QFileInfo::exists(targetPath) || QFileInfo(targetPath).isSymLink(); ++n)
		targetPath = target.absoluteFilePath(QString("%1 (%2)").arg(exampleDir.dirName()).arg(n));

	std::set<QString> ancestors;
	if (!copyRecursively(exampleDir.absolutePath(), targetPath, ancestors)) {
		QMessageBox::critical(this, tr("Write error"), tr("Cannot copy example, maybe missing permissions?"));
		return;
	}
	onOpenProjectByFilename(targetPath + "/" + exampleInfo.fileName());
}


void HyrMainWindow::onOpenTemplateByFilename(QString filename) {
	// the welcome page, which sends this, shows only without project: nothing to ask here
	if (!m_projectHandler.closeProject(this))
		return;
	// the template's own folder is remembered, not the new project's
	if (!loadProjectOrPackage(filename, true).isEmpty())
		HyrSettings::instance().m_propertyMap[HyrSettings::PT_LAST_FILE_OPEN_DIRECTORY] = QFileInfo(filename).absolutePath();
}


void HyrMainWindow::on_actionFileCreateVariant_triggered() {
	setFocus(Qt::OtherFocusReason);
	if (!m_projectHandler.isValid())
		return;
	if (!m_projectHandler.projectFile().isEmpty()) {
		m_projectHandler.saveProject(this, m_projectHandler.projectFile());
	}
	else {
		QMessageBox::information(this, tr("Project file must be saved"),
								 tr("Before creating a variant, you need to save this project."));
		m_projectHandler.saveProjectAs(this);
		if (m_projectHandler.projectFile().isEmpty())
			return;
	}
	saveThumbNail();

	const QString baseFile = m_projectHandler.projectFile();
	QString variantFile;
	std::string description;
	{
		HyrCreateVariantDialog dialog(this);
		if (!dialog.createVariant(baseFile, variantFile, description))
			return;
	}

	HYGRION::Project & project = m_projectHandler.project();
	const std::string previousBase = project.m_variantBaseProject;
	const std::string previousDescription = project.m_variantDescription;
	project.m_variantBaseProject = QFileInfo(variantFile).absoluteDir().relativeFilePath(QFileInfo(baseFile).absoluteFilePath()).toUtf8().toStdString();
	project.m_variantDescription = description;
	if (m_projectHandler.saveProject(this, variantFile) != 0) {
		// the base stays open: its next save must not name itself as its own base
		project.m_variantBaseProject = previousBase;
		project.m_variantDescription = previousDescription;
		return;
	}
	saveThumbNail();
}
