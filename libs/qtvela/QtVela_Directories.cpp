#include "QtVela_Directories.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QStandardPaths>

#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

namespace QtVela {

QString Directories::appname;
QString Directories::devdir;
QString Directories::packagename;
QString Directories::programdir;

namespace {

/*! True when the path is a directory itself (no link), owned by this user and closed to group
	and others.
*/
bool isPrivateDirectory(const QByteArray & path) {
	struct stat st;
	if (::lstat(path.constData(), &st) != 0)
		return false;
	return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

/*! The next name dir + "/kor_tmpN" that does not exist (not even as a link to nothing),
	counting on from 'counter' (KOR::first_free_numbered_name()); empty, with 'reason', when
	there is none.
*/
QString nextFreeName(const QString & dir, unsigned int & counter, std::string & reason) {
	const QByteArray stem = QFile::encodeName(dir + "/kor_tmp");
	const std::string name = KOR::first_free_numbered_name([&stem, &counter](unsigned int n) {
		counter = n;
		return stem.toStdString() + std::to_string(n);
	}, counter + 1, KOR::look_up_path, reason);
	return QFile::decodeName(QByteArray::fromStdString(name));
}

} // namespace


QString Directories::tmpDir() {
	const char * const FUNC_ID = "[Directories::tmpDir]";
	// a name of our own in the shared folder, closed to others: nobody can place a link or a
	// file under a name that we are about to use. A TMPDIR that is missing, no folder or not
	// writable gives way to the system's other temporary folders.
	QStringList bases(QDir::tempPath());
	for (const std::string & folder : KOR::temporary_folder_candidates())
		bases << QFile::decodeName(QByteArray::fromStdString(folder));
	QString first;
	for (const QString & base : bases) {
		if (base.isEmpty() || !QFileInfo(base).isDir())
			continue;
		const QString dir = base + "/kor-" + QString::number(::getuid());
		if (first.isEmpty())
			first = dir;
		const QByteArray path = QFile::encodeName(dir);
		if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
			continue;
		if (!isPrivateDirectory(path)) {
			KOR::KOR_Message(QCoreApplication::translate("QtVela::Directories", "Temporary directory '%1' is not private.")
								 .arg(dir).toStdString(), KOR::MSG_WARNING, FUNC_ID, -1);
			return QString();
		}
		return dir;
	}
	KOR::KOR_Message(QCoreApplication::translate("QtVela::Directories", "Cannot create temporary directory '%1'.")
						 .arg(first.isEmpty() ? QDir::tempPath() + "/kor-" + QString::number(::getuid()) : first)
						 .toStdString(), KOR::MSG_WARNING, FUNC_ID, -1);
	return QString();
}


QString Directories::updateFilePath() {
	return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}


QString Directories::programDir() {
	return programdir.isEmpty() ? QCoreApplication::applicationDirPath() : programdir;
}


QString Directories::resourcesRootDir() {
	return programDir() + "/../resources";
}


QString Directories::databasesDir() {
	return resourcesRootDir();
}


QString Directories::translationsFilePath(const QString & langId) {
	return resourcesRootDir() + "/translations/" + appname + QString("_%1.qm").arg(langId);
}


QString Directories::qtTranslationsFilePath(const QString & langId) {
	return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QString("/qt_%1.qm").arg(langId);
}


QString Directories::userDataDir() {
	const QString dir = QDir::home().absolutePath() + "/.local/share/" + appname;
	return QFileInfo(QDir::toNativeSeparators(dir)).absoluteFilePath();
}


QString Directories::userExampleFileDir() {
	return QDir::homePath() + "/" + appname + "/examples";
}


QString Directories::globalLogFile() {
	return userDataDir() + "/" + appname + ".log";
}


bool Directories::checkForWriteAccess(const QString & filepath) {
	// a dangling link counts as existing: opening it would create its target elsewhere
	if (QFileInfo::exists(filepath) || QFileInfo(filepath).isSymLink())
		return false;
	QFile file(filepath);
	// NewOnly: the file is created here and now, never one that appeared since the test above
	if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
		return false;
	file.close();
	file.remove();
	return true;
}


QString Directories::generateTempFileName() {
	const char * const FUNC_ID = "[Directories::generateTempFileName]";
	unsigned int counter = 0;
	const QString firstDir = tmpDir();
	if (!firstDir.isEmpty()) {
		std::string reason;
		const QString name = nextFreeName(firstDir, counter, reason);
		if (!name.isEmpty() && checkForWriteAccess(name))
			return name;
		if (name.isEmpty())
			KOR::KOR_Message(reason, KOR::MSG_WARNING, FUNC_ID, -1);
		else
			KOR::KOR_Message(QCoreApplication::translate("QtVela::Directories", "Cannot write to temporary file '%1'")
								 .arg(name.trimmed()).toStdString(), KOR::MSG_WARNING, FUNC_ID, -1);
	}

	const QString secondDir = userDataDir() + "/tmp";
	if (!QFileInfo(secondDir).isDir() && !QDir().mkdir(secondDir)) {
		KOR::KOR_Message(QCoreApplication::translate("QtVela::Directories", "Cannot create user-tmp directory '%1'")
							 .arg(secondDir.trimmed()).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
		return QString();
	}
	std::string reason;
	const QString name = nextFreeName(secondDir, counter, reason);
	if (!name.isEmpty() && checkForWriteAccess(name))
		return name;
	if (name.isEmpty())
		KOR::KOR_Message(reason, KOR::MSG_ERROR, FUNC_ID, -1);
	else
		KOR::KOR_Message(QCoreApplication::translate("QtVela::Directories", "Cannot write to temporary file '%1'")
							 .arg(name.trimmed()).toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
	return QString();
}

} // namespace QtVela
