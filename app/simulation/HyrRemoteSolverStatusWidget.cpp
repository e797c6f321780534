/*
 * Chooses where a downloaded result archive is written: a free name in a folder private to the
 * user, or a file picked in a save dialog. downloadFileName() asks downloadDirectory() for the
 * folder on each call; nothing is remembered between calls, so the folder is checked again for
 * each download. An empty string is the failure signal throughout: from downloadDirectory() it
 * leads to the logged warning and the dialog, from the dialog it goes on to the caller.
 */
#include "HyrRemoteSolverStatusWidget.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <QtVela_Directories.h>

#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

/*! The name of the user running the program; the numeric user id when it has none. */
QString userName() {
	// getpwuid_r() stores the strings that pw points to in this buffer, so the name must be copied
	// into the QString before the buffer goes. A user without an entry gives return code 0 with a
	// null result, hence both tests.
	std::vector<char> buffer(16384);
	struct passwd pw;
	struct passwd * result = nullptr;
	if (::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &result) == 0 && result != nullptr
		&& result->pw_name != nullptr && result->pw_name[0] != '\0')
	{
		return QString::fromLocal8Bit(result->pw_name);
	}
	return QString::number(::getuid());
}

/*! True when something, also a dangling link, exists at the path. */
bool entryExists(const QString & path) {
	// exists() follows links and is false for a dangling one; isSymLink() covers that case.
	const QFileInfo info(path);
	return info.exists() || info.isSymLink();
}

} // namespace


HyrRemoteSolverStatusWidget::HyrRemoteSolverStatusWidget(QWidget * parent) :
	RSC::StatusWidget(parent)
{
}


QString HyrRemoteSolverStatusWidget::downloadDirectory() {
	const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::TempLocation);
	if (locations.isEmpty() || locations.first().isEmpty())
		return QString();
	const QString dir = locations.first() + "/hygrion6-downloads-" + userName();
	const QByteArray path = QFile::encodeName(dir);
	// EEXIST is the normal case from the second download on. It says nothing about what exists
	// there, which the lstat() check below finds out.
	if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
		return QString();
	// lstat() examines a link itself, so a link to a directory fails S_ISDIR. The permissions must
	// match exactly: 0750 is refused, and so is 0500.
	struct stat st;
	if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
		|| (st.st_mode & 0777) != 0700)
	{
		return QString();
	}
	return dir;
}


QString HyrRemoteSolverStatusWidget::downloadFileName(int /*row*/, const QString & archiveName,
													  const QString & /*jobPath*/)
{
	const char * const FUNC_ID = "[HyrRemoteSolverStatusWidget::downloadFileName]";
	const QString dir = downloadDirectory();
	// the job list proposes a plain file name; a name with folders stays inside the folder
	const QString name = QFileInfo(archiveName).fileName();
	QString candidate;
	if (!dir.isEmpty() && !name.isEmpty()) {
		candidate = dir + "/" + name;
		// Just the last suffix is cut: "run.a.7z" gives "run.a", so the next names tried are
		// "run.a.1.7z" and "run.a.2.7z".
		const QString baseName = QFileInfo(name).completeBaseName();
		for (unsigned int n = 1; entryExists(candidate); ++n)
			candidate = dir + "/" + baseName + "." + QString::number(n) + ".7z";
		if (QtVela::Directories::checkForWriteAccess(candidate))
			return candidate;
	}
	else
		candidate = (dir.isEmpty() ? QDir::tempPath() + "/hygrion6-downloads-" + userName() : dir) + "/" + name;

	KOR::KOR_Message(tr("Cannot write to temporary file '%1'").arg(candidate.trimmed()).toStdString(),
					 KOR::MSG_WARNING, FUNC_ID, -1);
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	// The proposal lies beside the project file, not in the temporary directory.
	const QString proposed = QFileInfo(projectFile).absoluteDir().absoluteFilePath(archiveName);
	QFileDialog::Options options;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	return QFileDialog::getSaveFileName(this, tr("Save results file"), proposed, tr("All files (*.*)"), nullptr, options);
}
