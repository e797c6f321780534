#ifndef ExportTestSupportH
#define ExportTestSupportH

#include <sys/stat.h>

#include <map>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppTestSupport.h"

namespace test {

/*! What a finished program gave. */
struct RunResult {
	int			m_exitCode = -1;
	QByteArray	m_out;
	QByteArray	m_err;
};

/*! Runs the program in 'dir' (the current folder when empty) under a UTF-8 locale and waits for
	it (at most two minutes).
*/
inline RunResult runProgram(const QString & program, const QStringList & args, const QString & dir = QString()) {
	QProcess process;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("LC_ALL", "C.UTF-8");
	process.setProcessEnvironment(env);
	if (!dir.isEmpty())
		process.setWorkingDirectory(dir);
	process.start(program, args);
	RunResult result;
	if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
		return result;
	result.m_exitCode = process.exitCode();
	result.m_out = process.readAllStandardOutput();
	result.m_err = process.readAllStandardError();
	return result;
}

// *** Archives written and read by python's zipfile (make_zip.py) ***

inline QJsonObject zipFile(const QString & name, const QString & data) {
	return QJsonObject{ { "name", name }, { "data", data } };
}
inline QJsonObject zipFolder(const QString & name) {
	return QJsonObject{ { "name", name }, { "dir", true } };
}
inline QJsonObject zipLink(const QString & name, const QString & target) {
	return QJsonObject{ { "name", name }, { "link", target } };
}

/*! A file of 'count' zero bytes: deflated to about a thousandth of that. */
inline QJsonObject zipZeros(const QString & name, qint64 count) {
	return QJsonObject{ { "name", name }, { "zeros", count } };
}

/*! Writes the archive with python's zipfile; 'badCrc' >= 0 spoils that entry's checksum; 'options'
	are more options of make_zip.py ("--state-size" INDEX SIZE).
*/
inline bool makeZip(const QString & archive, const QJsonArray & entries, int badCrc = -1,
					const QStringList & options = QStringList())
{
	QStringList args{ HYGRION_ZIP_SCRIPT, "write", archive,
					  QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)) };
	if (badCrc >= 0)
		args << "--bad-crc" << QString::number(badCrc);
	args << options;
	const RunResult r = runProgram(HYGRION_PYTHON, args);
	EXPECT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
	return r.m_exitCode == 0;
}

/*! One entry as python's zipfile reads it. */
struct ZipListing {
	QString	m_name;
	bool	m_utf8Flag;
	int		m_unixMode;
};

inline std::vector<ZipListing> pythonZipListing(const QString & archive) {
	const RunResult r = runProgram(HYGRION_PYTHON, { HYGRION_ZIP_SCRIPT, "list", archive });
	EXPECT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
	std::vector<ZipListing> listing;
	for (const QJsonValue & v : QJsonDocument::fromJson(r.m_out).array()) {
		const QJsonArray a = v.toArray();
		listing.push_back(ZipListing{ a[0].toString(), a[1].toBool(), a[2].toInt() });
	}
	return listing;
}

/*! The entry names as "unzip -Z1" lists them. */
inline QStringList unzipNames(const QString & archive) {
	const RunResult r = runProgram(HYGRION_UNZIP, { "-Z1", archive });
	EXPECT_EQ(r.m_exitCode, 0) << r.m_err.toStdString();
	return QString::fromUtf8(r.m_out).split('\n', Qt::SkipEmptyParts);
}

// *** Folder contents ***

inline QByteArray sha256(const QString & path) {
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return QByteArray();
	QCryptographicHash hash(QCryptographicHash::Sha256);
	hash.addData(&f);
	return hash.result().toHex();
}

/*! Everything below 'dir' (hidden entries included, links not followed) by relative path: a file
	by its SHA-256, a folder as "<dir>", a link as "-> <target>". Empty for a missing folder.
*/
inline std::map<QString, QString> snapshot(const QString & dir) {
	std::map<QString, QString> entries;
	QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString path = it.next();
		const QFileInfo info(path);
		const QString name = QDir(dir).relativeFilePath(path);
		if (info.isSymLink())
			entries[name] = "-> " + info.symLinkTarget();
		else if (info.isDir())
			entries[name] = "<dir>";
		else
			entries[name] = QString::fromLatin1(sha256(path));
	}
	return entries;
}

/*! Like snapshot(), with the modification time of every entry (nanoseconds, links not
	followed) after the content: what a test compares to show that nothing was written at all.
*/
inline std::map<QString, QString> snapshotWithTimes(const QString & dir) {
	std::map<QString, QString> entries = snapshot(dir);
	for (auto & e : entries) {
		struct stat info;
		if (::lstat(QFile::encodeName(dir + "/" + e.first).constData(), &info) == 0)
			e.second += QString(" @%1.%2").arg(qint64(info.st_mtim.tv_sec)).arg(qint64(info.st_mtim.tv_nsec), 9, 10, QChar('0'));
	}
	return entries;
}

/*! The relative paths of a snapshot. */
inline QStringList names(const std::map<QString, QString> & snapshot) {
	QStringList list;
	for (const auto & e : snapshot)
		list.append(e.first);
	return list;
}

/*! Types the text into an input dialog and accepts it. */
inline ModalScript::Step enterText(const QString & text) {
	return [text](QWidget * w) {
		if (QInputDialog * d = qobject_cast<QInputDialog *>(w)) {
			d->setTextValue(text);
			d->accept();
		}
		else if (QDialog * d = qobject_cast<QDialog *>(w)) {
			d->reject();
		}
	};
}

/*! Copies the example wall (project file, materials and climate files) into 'dir'. */
inline void copyExampleWall(const QString & dir) {
	for (const QString & sub : { QString(), QString("/materials"), QString("/climate") }) {
		QDir().mkpath(dir + sub);
		const QDir from(QString(HYGRION_EXAMPLES_DIR) + sub);
		for (const QString & name : from.entryList(QDir::Files))
			EXPECT_TRUE(QFile::copy(from.filePath(name), dir + sub + "/" + name)) << name.toStdString();
	}
}

/*! Creates the folders and writes the file; true on success. */
inline bool writeFileWithFolders(const QString & path, const QByteArray & bytes) {
	return QDir().mkpath(QFileInfo(path).absolutePath()) && writeText(path, bytes);
}

/*! Closes the main window's project without saving it (a Discard answer when it asks), then the
	window.
*/
inline void closeWindowDiscarding(std::unique_ptr<HyrMainWindow> & window) {
	if (HyrProjectHandler::instance().isValid()) {
		ModalScript dialogs({ click(QMessageBox::Discard) });
		HyrProjectHandler::instance().closeProject(window.get());
	}
	window.reset();
}

// *** A small file system of a test's own ***

/*! The variable that tells a test program started by runOnSmallFileSystem() where the small file
	system is mounted.
*/
const char * const SMALL_FS_VARIABLE = "HYGRION_TEST_SMALL_FS";

/*! The folder on which the small file system is mounted when this test program runs inside
	runOnSmallFileSystem(); empty otherwise.
*/
inline QString smallFileSystem() {
	return qEnvironmentVariable(SMALL_FS_VARIABLE);
}

/*! What running a test on a small file system gave. */
struct SmallFileSystemRun {
	/*! Empty when the test ran; otherwise why no small file system could be had here. */
	QString		m_notPossible;
	RunResult	m_result;
};

/*! Runs the current test once more in a new process of this test program, in a user and mount
	namespace of its own (unshare -rm), where a tmpfs of 'mebibytes' MiB is mounted on a fresh
	folder: SMALL_FS_VARIABLE names the folder, and the temporary directory (where that program
	keeps its home and temporary folders) lies on it. Where no such mount is allowed (a container
	without user namespaces, a missing unshare), m_notPossible says why.
*/
inline SmallFileSystemRun runOnSmallFileSystem(int mebibytes) {
	SmallFileSystemRun run;
	const QString unshare = QStandardPaths::findExecutable("unshare");
	if (unshare.isEmpty()) {
		run.m_notPossible = "the program unshare is missing";
		return run;
	}
	QTemporaryDir mountPoint(QDir::tempPath() + "/hygrion-small-fs-XXXXXX");
	if (!mountPoint.isValid()) {
		run.m_notPossible = "no folder for the mount";
		return run;
	}
	const QString script = "mount -t tmpfs -o size=\"$2\"m hygrion-test \"$1\" || exit 77; shift 2; "
						   "[ $# -eq 0 ] || exec \"$@\"";
	const QStringList mount{ "-rm", "sh", "-c", script, "sh", mountPoint.path(), QString::number(mebibytes) };
	// first only the mount: a failure there means the machine does not allow it
	QProcess probe;
	probe.start(unshare, mount);
	if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
		run.m_notPossible = "a tmpfs cannot be mounted in a user namespace here (unshare -rm: "
							+ QString::fromLocal8Bit(probe.readAllStandardError()).trimmed() + ")";
		return run;
	}
	const ::testing::TestInfo * info = ::testing::UnitTest::GetInstance()->current_test_info();
	QProcess process;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert(SMALL_FS_VARIABLE, mountPoint.path());
	env.insert("TMPDIR", mountPoint.path());
	process.setProcessEnvironment(env);
	process.start(unshare, mount + QStringList{ QCoreApplication::applicationFilePath(),
		QString("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name()) });
	if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit)
		return run;
	run.m_result.m_exitCode = process.exitCode();
	run.m_result.m_out = process.readAllStandardOutput();
	run.m_result.m_err = process.readAllStandardError();
	return run;
}

/*! Runs the current test on a small file system (runOnSmallFileSystem()) and expects it to pass
	there; skips with the reason where no small file system can be mounted.
*/
#define HYGRION_RUN_ON_SMALL_FILE_SYSTEM(mebibytes) \
	do { \
		const test::SmallFileSystemRun run = test::runOnSmallFileSystem(mebibytes); \
		if (!run.m_notPossible.isEmpty()) \
			GTEST_SKIP() << "the variant on a small file system is skipped: " << run.m_notPossible.toStdString(); \
		EXPECT_EQ(run.m_result.m_exitCode, 0) << run.m_result.m_out.toStdString() << run.m_result.m_err.toStdString(); \
		EXPECT_NE(run.m_result.m_out.indexOf("[  PASSED  ] 1 test."), -1) \
			<< run.m_result.m_out.toStdString() << run.m_result.m_err.toStdString(); \
	} while (false)

} // namespace test

#endif // ExportTestSupportH
