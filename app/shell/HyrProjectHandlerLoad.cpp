#include "HyrProjectHandler.h"

#include <exception>
#include <map>
#include <set>
#include <string>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSplashScreen>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Project.h>
#include <MM_Material.h>

#include <QtVela_Assert.h>
#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrLogFileDialog.h"
#include "HyrLogWidget.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"

namespace {

/*! A material reference without stored colour carries 1 in all four components. */
bool hasNoStoredColor(const KOR::Color & c) {
	return c.m_red == 1 && c.m_green == 1 && c.m_blue == 1 && c.m_alpha == 1;
}

/*! Help entry of the project-check page for an error, empty when there is none. */
QString helpAnchorOf(const KOR::Exception & ex, bool fromSanityCheck) {
	if (fromSanityCheck && ex.msgStack().find("Invalid discretization found") != std::string::npos)
		return "Discretization.Invalid";
	return QString();
}

/*! The window a load error shows over: the window of 'parent', shown first when it is not
	shown yet (a project named on the command line is loaded before the main window shows), so
	that the box does not stand alone somewhere on the screen. A splash screen, which stays on
	top of every window, would hide the box: it goes. Null without parent.
*/
QWidget * windowForLoadError(QWidget * parent) {
	for (QWidget * w : QApplication::topLevelWidgets())
		if (QSplashScreen * splash = qobject_cast<QSplashScreen *>(w); splash != nullptr && splash->isVisible())
			splash->close();
	QWidget * window = parent != nullptr ? parent->window() : nullptr;
	if (window != nullptr && !window->isVisible())
		window->show();
	return window;
}

} // namespace


QString HyrProjectHandler::sketchSettingsFileName(const QString & projectFileName) {
	if (projectFileName.endsWith(".h6p", Qt::CaseSensitive))
		return projectFileName.left(projectFileName.size() - 4) + ".rps";
	return projectFileName + ".rps";
}


bool HyrProjectHandler::read(const QString & fileName) {
	const char * const FUNC_ID = "[HyrProjectHandler::read]";
	QTVELA_ASSERT(isValid());
	const QFileInfo info(fileName);
	if (!info.isFile() || !info.isReadable()) {
		KOR::KOR_Message(tr("File '%1' does not exist or permissions are missing for accessing the file.")
							 .arg(fileName).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	// a project never takes over the sketch settings of the previous one
	HyrReportSettings & reportSettings = *HyrSettings::instance().m_reportSettings;
	reportSettings.clearSketchSettings();
	try {
		m_project->readXML(fileName.toStdString(), false);
		m_projectFile = fileName;
		m_lastReadTime = QFileInfo(fileName).fileTime(QFileDevice::FileModificationTime);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		return false;
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(tr("std::exception caught: %1").arg(QString::fromUtf8(ex.what())).toStdString(), KOR::MSG_ERROR,
						 FUNC_ID, -1);
		return false;
	}
	readSketchSettings(sketchSettingsFileName(fileName));
	return true;
}


void HyrProjectHandler::readSketchSettings(const QString & sketchFile) {
	const char * const FUNC_ID = "[HyrProjectHandler::readSketchSettings]";
	if (!QFileInfo::exists(sketchFile))
		return;
	HyrReportSettings & reportSettings = *HyrSettings::instance().m_reportSettings;
	// the sketch settings only dress the project's sketches: a file that cannot be read must
	// not keep the user from the project, which then opens with the default sketches (the
	// file stays until a save has sketch settings to write, and its backup keeps it then)
	try {
		reportSettings.readSketch2D(sketchFile);
	}
	catch (KOR::Exception & ex) {
		for (const KOR::Exception::MsgInfo & m : ex.messages())
			KOR::KOR_Message(m.m_what, KOR::MSG_WARNING, m.m_where.c_str(), -1);
		KOR::KOR_Message(tr("Report sketch settings file '%1' could not be read; default sketch settings are used.")
							 .arg(sketchFile).toStdString(), KOR::MSG_WARNING, FUNC_ID, -1);
		reportSettings.clearSketchSettings();
	}
}


void HyrProjectHandler::loadProject(QWidget * parent, const QString & fileName) {
	// after a failed read the user may ask from the log file dialog to try again, as often as
	// wanted (the file may have been repaired meanwhile)
	while (!loadProjectAttempt(parent, fileName)) {
	}
}


bool HyrProjectHandler::loadProjectAttempt(QWidget * parent, const QString & fileName) {
	const char * const FUNC_ID = "[HyrProjectHandler::loadProject]";
	const QString logFile = QtVela::Directories::globalLogFile();
	// the log file dialog of a failure opens at the first error this attempt wrote
	const int logLinesBefore = HyrLogWidget::lineCount(logFile);
	m_reloadProject = false;
	createProject();

	bool fromSanityCheck = false;
	try {
		if (!read(fileName))
			throw KOR::Exception(tr("Error reading project '%1'").arg(fileName).toStdString(), FUNC_ID);
		fromSanityCheck = true;
		m_project->GUISanityChecks();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QWidget * window = windowForLoadError(parent);
		QMessageBox::critical(window, tr("Error loading project"),
							  tr("Error loading project file '%1', see error log file '%2' for details.")
							  .arg(fileName, logFile), QMessageBox::Ok);
		showLoadErrorLog(window, fileName, helpAnchorOf(ex, fromSanityCheck), logLinesBefore);
		clearSketchSettings();
		destroyProject();
		return !m_reloadProject;
	}

	try {
		bool colorsCompleted = false;
		const bool heatOnly = m_project->m_init.m_balanceEquationModule == "BEHeat";
		for (HYGRION::MaterialReference & ref : m_project->m_materials.m_materialReferences) {
			if (!hasNoStoredColor(ref.m_color))
				continue;
			MM::Material material;
			const KOR::Path materialFile = replacePathPlaceholders(ref.m_filename);
			try {
				material.read(materialFile);
				material.prepareCalculation(!heatOnly);
				ref.m_color = material.m_identification.m_color;
				colorsCompleted = true;
			}
			catch (KOR::Exception & ex) {
				// the reference keeps no colour; the project still loads
				ex.writeMsgStackToError();
			}
		}
		logMissingClimateFiles();
		setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		// modified only when a colour was taken from a material file (a change no undo step holds)
		m_modified = colorsCompleted;
		m_changesOutsideUndoStack = colorsCompleted;
		emit updateActions();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QWidget * window = windowForLoadError(parent);
		QMessageBox::critical(window, tr("Error loading project"),
							  tr("Data in project was missing/invalid, see error log '%1' for details.").arg(logFile),
							  QMessageBox::Ok);
		showLoadErrorLog(window, fileName, QString(), logLinesBefore);
		clearSketchSettings();
		destroyProject();
		return true;
	}

	addToRecentProjects(fileName);
	emit projectFileNameChanged(fileName);
	emit projectLoaded();
	return true;
}


void HyrProjectHandler::logMissingClimateFiles() {
	const char * const FUNC_ID = "[HyrProjectHandler::loadProject]";
	std::set<std::string> named;
	// the path as resolved, as stored when its placeholder cannot be resolved; empty when found
	const auto missing = [this](const KOR::Path & stored) {
		try {
			const KOR::Path resolved = replacePathPlaceholders(stored);
			return resolved.isFile() ? std::string() : resolved.str();
		}
		catch (KOR::Exception &) {
			return stored.str();
		}
	};
	for (const HYGRION::ClimateCond & cc : m_project->m_conditions.m_ccList) {
		if (cc.m_kind != HYGRION::ClimateCond::CK_TABULATED_DATA || !cc.m_filename.isValid())
			continue;
		const std::string path = missing(cc.m_filename);
		if (path.empty() || !named.insert(path).second)
			continue;
		KOR::KOR_Message(tr("Climate data file '%1' of climate condition '%2' does not exist.")
						 .arg(QString::fromStdString(path), QString::fromStdString(cc.m_name)).toStdString(),
						 KOR::MSG_ERROR, FUNC_ID, -1);
	}
	const KOR::Path & container = m_project->m_init.m_climateDataFilePath;
	if (container.isValid()) {
		const std::string path = missing(container);
		if (!path.empty() && named.insert(path).second)
			KOR::KOR_Message(tr("Climate data container '%1' does not exist.").arg(QString::fromStdString(path))
							 .toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	}
}


void HyrProjectHandler::showLoadErrorLog(QWidget * window, const QString & fileName, const QString & helpAnchor,
										 int firstLine)
{
	HyrLogFileDialog dialog(window);
	dialog.setLogFile(QtVela::Directories::globalLogFile(), fileName, true);
	if (!helpAnchor.isEmpty())
		dialog.setHelpAnchor(helpAnchor);
	dialog.showFirstError(firstLine);
	dialog.exec();
}


void HyrProjectHandler::addToRecentProjects(const QString & fileName) {
	HyrSettings & settings = HyrSettings::instance();
	const QString path = QFileInfo(fileName).absoluteFilePath();
	const int index = settings.m_recentProjects.indexOf(path);
	if (index >= 0) {
		settings.m_recentProjects.move(index, 0);
	}
	else {
		settings.m_recentProjects.prepend(path);
		while (settings.m_recentProjects.size() > static_cast<qsizetype>(settings.m_maxRecentProjects))
			settings.m_recentProjects.removeLast();
	}
	emit updateRecentProjects();
}


void HyrProjectHandler::updateLastReadTime() {
	if (!isValid())
		throw KOR::Exception("Must not call updateLastReadTime() on invalid project.",
							 "[HyrProjectHandler::updateLastReadTime]");
	// writes of another program within 5 s of a detected change do not ask again
	m_lastReadTime = QFileInfo(m_projectFile).fileTime(QFileDevice::FileModificationTime).addSecs(5);
}


std::map<std::string, KOR::Path> HyrProjectHandler::pathPlaceholders(const HYGRION::Project * project,
																	  const QString & projectFile)
{
	std::map<std::string, KOR::Path> placeholders;
	if (project != nullptr)
		placeholders = project->m_placeholders;
	// the directories of the settings take precedence over the project's own
	for (const auto & entry : HyrSettings::instance().m_directories) {
		if (entry.first < 0 || entry.first >= HyrSettings::NUM_DT || entry.second.isEmpty())
			continue;
		placeholders[HyrDirectoryPlaceholderNames[entry.first]] = KOR::Path(entry.second.toStdString());
	}
	if (!projectFile.isEmpty())
		placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(QFileInfo(projectFile).absolutePath().toStdString());
	return placeholders;
}


QString HyrProjectHandler::shownPath(const KOR::Path & path) const {
	const QString stored = QString::fromStdString(path.str());
	if (!path.hasPlaceholder())
		return stored;
	try {
		KOR::Path resolved = path.withReplacedPlaceholders(pathPlaceholders(m_project.get()));
		resolved.removeRelativeParts();
		return QString::fromStdString(resolved.str());
	}
	catch (KOR::Exception &) {
		// a placeholder nobody provides: the user reads it as it is stored
		return stored;
	}
}


QString HyrProjectHandler::pathToolTip(const KOR::Path & path) const {
	const QString shown = shownPath(path);
	const QString stored = QString::fromStdString(path.str());
	return shown == stored ? shown : shown + "\n" + stored;
}


KOR::Path HyrProjectHandler::replacePathPlaceholders(const KOR::Path & path) {
	const HYGRION::Project & p = project();
	if (path.hasPlaceholder())
		return path.withReplacedPlaceholders(pathPlaceholders(&p));
	return path;
}
