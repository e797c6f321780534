/*
 * Finds or writes the session file beside a project and starts the external post-processing
 * program detached. findSessionFile() picks the path, and writeSessionFile() asks it again, so
 * both agree on the target. No state is kept here: the caller holds the process id, which
 * startProcess() sets and processFinished() resets to 0. The caller asks processFinished() before
 * a start, since a successful start overwrites the id.
 */
#include "HyrPostProcessing.h"

#include <signal.h>
#include <sys/types.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <KOR_FileUtils.h>
#include <KOR_MessageHandler.h>

#include "HyrSettings.h"

namespace {

/*! Namespace URI of the post-processing session files. */
const char * const SESSION_NAMESPACE = "http://www.hygrion.org/ns/plotwise";

/*! Session text with the result folder of the project (without charts). */
std::string sessionText(const std::string & resultBaseDir) {
	const std::string ns = SESSION_NAMESPACE;
	const std::string separator = "<!--" + std::string(100, '~') + "-->";
	std::string text =
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<Plotwise xmlns=\"" + ns + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:KOR=\"" + ns
		+ "/KOR\" xsi:schemaLocation=\"" + ns + " Plotwise.xsd\" fileVersion=\"1.0\">\n"
		"\t<Directories>\n"
		"\t\t<Directory>\n"
		"\t\t\t<Path>.</Path>\n"
		"\t\t\t<SubDir Color=\"#d02000\" Checked=\"1\">" + resultBaseDir + "</SubDir>\n"
		"\t\t\t<ExpandedSubDir>.</ExpandedSubDir>\n"
		"\t\t</Directory>\n"
		"\t</Directories>\n"
		"\t" + separator + "\n"
		"\n"
		"\t<!--All mappers.-->\n"
		"\t<Mappers>\n"
		"\t\t\n"
		"\t</Mappers>\n"
		"\n"
		"\t\t" + separator + "\n"
		"\t\t\n"
		"</Plotwise>\n";
	return text;
}

} // namespace


namespace HyrPostProcessing {

// The folder decides, not the project's name: a single *.t4 file is taken whatever it is called,
// and with none the path is named after the folder, so a project in /data/wall yields
// /data/wall/wall.t4. Several files give a default path, which leaves the choice to the caller.
KOR::Path findSessionFile(const QString & projectFile) {
	const QDir dir = QFileInfo(projectFile).absoluteDir();
	const QStringList sessions = dir.entryList(QStringList("*.t4"), QDir::Files, QDir::NoSort);
	if (sessions.size() == 1)
		return KOR::Path(dir.absoluteFilePath(sessions.front()).trimmed().toStdString());
	if (sessions.isEmpty()) {
		const QString folder = dir.absolutePath().trimmed();
		return KOR::Path((folder + "/" + QFileInfo(folder).fileName() + ".t4").toStdString());
	}
	return KOR::Path();
}


void writeSessionFile(const QString & projectFile) {
	const char * const FUNC_ID = "[HyrPostProcessing::writeSessionFile]";
	const KOR::Path target = findSessionFile(projectFile);
	if (!target.isValid())
		return;
	// the solver writes the results into a folder named after the project file
	const std::string resultBaseDir = QFileInfo(projectFile.trimmed()).completeBaseName().toStdString();
	std::string errmsg;
	if (!KOR::write_named_file_atomically(target.str(), sessionText(resultBaseDir) + "\n", &errmsg))
		KOR::KOR_Message("Cannot write session file '" + target.str() + "': " + errmsg, KOR::MSG_ERROR, FUNC_ID, -1);
}


bool startProcess(qint64 & pid, const QString & sessionFile) {
	QStringList arguments;
	if (!sessionFile.isEmpty())
		arguments << sessionFile;
	qint64 started = 0;
	if (!QProcess::startDetached(HyrSettings::instance().m_plotwiseExecutable, arguments, QString(), &started))
		return false;
	// Set only after a successful start, so a failed one leaves the tracked id as it was.
	pid = started;
	return true;
}


bool processFinished(qint64 & pid) {
	// 0 means that no process is tracked; kill() would take it as the caller's own process group
	// and report a running process.
	if (pid == 0)
		return true;
	// signal 0 only asks whether the process exists
	if (::kill(static_cast<pid_t>(pid), 0) == 0)
		return false;
	pid = 0;
	return true;
}

} // namespace HyrPostProcessing
