#include "HyrProjectHandler.h"

#include <exception>
#include <functional>
#include <map>
#include <string>

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Directories.h>

#include "HyrReportSettings.h"
#include "HyrSettings.h"

namespace {

/*! Rewrites the file paths of the project that begin with "${Project Directory}" so that they
	address the same files from the directory 'newDir' as they did from 'oldDir'. A path that
	cannot be rewritten stays as it is.
*/
void relocateProjectDirectoryPaths(HYGRION::Project & project, const KOR::Path & oldDir, const KOR::Path & newDir) {
	const std::string prefix = std::string("${") + KOR::PLACEHOLDER_PROJECT_DIR + "}";
	const std::map<std::string, KOR::Path> oldPlaceholders = { { KOR::PLACEHOLDER_PROJECT_DIR, oldDir } };
	auto relocate = [&](KOR::Path & path) {
		if (path.str().compare(0, prefix.size(), prefix) != 0)
			return;
		try {
			const KOR::Path resolved = path.withReplacedPlaceholders(oldPlaceholders);
			std::string reason;
			if (!resolved.canCreateRelativePath(newDir, reason))
				return;
			path = KOR::Path(prefix) / resolved.relativePath(newDir);
		}
		catch (KOR::Exception &) {
			// this path stays as it was; the others are rewritten
		}
	};
	for (HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences)
		relocate(ref.m_filename);
	for (HYGRION::ClimateCond & cc : project.m_conditions.m_ccList)
		relocate(cc.m_filename);
}

} // namespace


QString HyrProjectHandler::notWrittenText(const KOR::XMLKeptComments::Lost & lost) {
	const QString node = QString::fromStdString(lost.m_node);
	const QString element = QString::fromStdString(lost.m_element);
	switch (lost.m_kind) {
		case KOR::XMLKeptComments::Lost::LK_COMMENT_IN_TEXT:
			return tr("the comment '%1' in element '%2': an element that holds a text keeps no comment").arg(node, element);
		case KOR::XMLKeptComments::Lost::LK_INSTRUCTION_IN_TEXT:
			return tr("the processing instruction '%1' in element '%2': an element that holds a text keeps no processing "
					  "instruction").arg(node, element);
		case KOR::XMLKeptComments::Lost::LK_OTHER_IN_ELEMENT:
			return tr("'%1' in element '%2': only comments and processing instructions are kept there").arg(node, element);
		case KOR::XMLKeptComments::Lost::LK_OTHER_OUTSIDE_ROOT:
			break;
	}
	return tr("'%1' outside the root element: only comments and processing instructions are kept there").arg(node);
}


void HyrProjectHandler::warnNotWritten(const QString & fileName, const KOR::XMLKeptComments & kept) {
	for (const KOR::XMLKeptComments::Lost & lost : kept.lostNodes())
		KOR::KOR_Message(tr("Not written to project file '%1': %2.").arg(fileName, notWrittenText(lost)).toStdString(),
						 KOR::MSG_WARNING, "[HyrProjectHandler::warnNotWritten]", -1);
}


bool HyrProjectHandler::write(const QString & fileName) {
	const char * const FUNC_ID = "[HyrProjectHandler::write]";
	QTVELA_ASSERT(isValid());

	// the previous file is kept as ".bak" while the new one is written
	QString backup;
	if (QFileInfo::exists(fileName)) {
		const QString backupName = fileName + ".bak";
		const QFileInfo backupInfo(backupName);
		bool backupPossible = true;
		if (backupInfo.exists() || backupInfo.isSymLink())
			backupPossible = QFile::remove(backupName);
		if (backupPossible) {
			if (QFile::copy(fileName, backupName))
				backup = backupName;
			else
				KOR::KOR_Message(tr("Cannot create backup file '%1' (path does not exists or missing permissions).")
									 .arg(backupName).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		}
	}

	try {
		// the paths are rewritten on a copy: the held project takes them only once they are in
		// the file
		HYGRION::Project written(*m_project);
		if (!m_projectFile.isEmpty())
			relocateProjectDirectoryPaths(written,
										  KOR::Path(QFileInfo(m_projectFile).absolutePath().toStdString()),
										  KOR::Path(QFileInfo(fileName).absolutePath().toStdString()));
		// writeXML() replaces the file only by a completely written one and logs the reason
		// of a failure; the file is then as it was
		if (!written.writeXML(fileName.toStdString(), HyrSettings::instance().m_writeCompleteProject, false))
			return false;
		// what the user wrote and the file no longer holds, in the program's language
		warnNotWritten(fileName, written.m_keptComments);

		std::vector<HYGRION::MaterialReference> & refs = m_project->m_materials.m_materialReferences;
		for (std::size_t i = 0; i < refs.size(); ++i)
			refs[i].m_filename = written.m_materials.m_materialReferences[i].m_filename;
		std::vector<HYGRION::ClimateCond> & climateConds = m_project->m_conditions.m_ccList;
		for (std::size_t i = 0; i < climateConds.size(); ++i)
			climateConds[i].m_filename = written.m_conditions.m_ccList[i].m_filename;

		m_projectFile = fileName;
		m_lastReadTime = QFileInfo(fileName).fileTime(QFileDevice::FileModificationTime);
		if (!backup.isEmpty())
			QFile::remove(backup);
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
	return true;
}


int HyrProjectHandler::saveProject(QWidget * parent, const QString & fileName) {
	const char * const FUNC_ID = "[HyrProjectHandler::saveProject]";
	QTVELA_ASSERT(isValid());
	const QString target = fileName.endsWith(".h6p", Qt::CaseSensitive) ? fileName : fileName + ".h6p";

	const std::string now = QDateTime::currentDateTime().toString(Qt::TextDate).toStdString();
	if (m_project->m_created.empty())
		m_project->m_created = now;
	m_project->m_lastEdited = now;

	const HyrSettings & settings = HyrSettings::instance();
	for (int t = 0; t < HyrSettings::NUM_DT; ++t) {
		const auto it = settings.m_directories.find(t);
		if (it != settings.m_directories.end() && !it->second.isEmpty())
			m_project->m_placeholders[HyrDirectoryPlaceholderNames[t]] = KOR::Path(it->second.toStdString());
	}

	if (!write(target)) {
		QMessageBox::critical(parent, tr("Saving failed"),
							  tr("Error while saving project file, see error log file '%1' for details.")
							  .arg(QtVela::Directories::globalLogFile()), QMessageBox::Ok);
		return 1;
	}
	m_modified = false;
	m_changesOutsideUndoStack = false;
	emit updateActions();
	addToRecentProjects(target);

	// the project is saved even when its sketch settings cannot be
	const QString sketchFile = sketchSettingsFileName(target);
	if (!settings.m_reportSettings->writeSketch2D(sketchFile))
		KOR::KOR_Message(tr("Cannot write report sketch settings file '%1'.").arg(sketchFile).toStdString(),
						 KOR::MSG_WARNING, FUNC_ID, -1);

	emit projectFileNameChanged(target);
	return 0;
}


int HyrProjectHandler::saveProjectAs(QWidget * parent) {
	QFileDialog::Options options;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	const QString fileName = QFileDialog::getSaveFileName(parent, tr("Specify Hygrion project file"), m_projectFile,
														  tr("Hygrion project files (*.h6p);;All files (*.*)"),
														  nullptr, options);
	if (fileName.isEmpty())
		return 2;
	if (QFileInfo(fileName).baseName().isEmpty()) {
		QMessageBox::critical(parent, tr("Invalid file name"), tr("Please enter a valid file name!"), QMessageBox::Ok);
		return 2;
	}
	if (saveProject(parent, fileName) != 0)
		return 1;
	// the name actually written, with the extension that saveProject() appended
	emit projectFileNameChanged(m_projectFile);
	return 0;
}


bool HyrProjectHandler::closeProject(QWidget * parent) {
	if (!isValid())
		return true;
	if (m_modified) {
		const QMessageBox::StandardButton answer =
			QMessageBox::question(parent, tr("Save project before closing"),
								  tr("Would you like to save the project before closing it?"),
								  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
		if (answer == QMessageBox::Save) {
			const int result = m_projectFile.isEmpty() ? saveProjectAs(parent) : saveProject(parent, m_projectFile);
			if (result != 0)
				return false;
		}
		else if (answer != QMessageBox::Discard) {
			// Cancel, Escape or the window's close button: the project stays open
			return false;
		}
	}
	clearSketchSettings();
	destroyProject();
	emit updateActions();
	return true;
}


void HyrProjectHandler::reloadProject(QWidget * parent) {
	const QString fileName = m_projectFile;
	// the callers have asked already: unsaved changes are dropped
	m_modified = false;
	closeProject(parent);
	loadProject(parent, fileName);
}
