#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <QtVela_Directories.h>

#include "QtVelaTestSupport.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

/*! The private temporary directory's path as the user's own, whether or not it exists. */
QString privateTmpPath() {
	return QDir::tempPath() + "/kor-" + QString::number(::getuid());
}

/*! Removes the private temporary directory, whatever is at its place. */
void removePrivateTmp() {
	const QString path = privateTmpPath();
	QFileInfo info(path);
	if (info.isSymLink() || info.isFile())
		QFile::remove(path);
	else if (info.isDir()) {
		::chmod(QFile::encodeName(path).constData(), 0700);
		QDir(path).removeRecursively();
	}
}

/*! The entries of a directory, sorted. */
QStringList entries(const QString & dir) {
	return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

class QtVelaDirectories : public ::testing::Test {
protected:
	void SetUp() override {
		QtVela::Directories::appname = "Hygrion6";
		removePrivateTmp();
	}
	void TearDown() override {
		removePrivateTmp();
		QDir(QDir::homePath() + "/.local/share/Hygrion6").removeRecursively();
	}
	/*! Creates the user data directory (the program does this at start-up). */
	void createUserDataDir() {
		ASSERT_TRUE(QDir().mkpath(QtVela::Directories::userDataDir()));
	}
};

} // namespace


TEST_F(QtVelaDirectories, Paths) {
	const QString home = QDir::homePath();
	EXPECT_EQ(home, qEnvironmentVariable("HOME"));
	EXPECT_EQ(QtVela::Directories::userDataDir(), home + "/.local/share/Hygrion6");
	EXPECT_EQ(QtVela::Directories::globalLogFile(), home + "/.local/share/Hygrion6/Hygrion6.log");
	EXPECT_EQ(QtVela::Directories::userExampleFileDir(), home + "/Hygrion6/examples");
	const QString resources = QCoreApplication::applicationDirPath() + "/../resources";
	EXPECT_EQ(QtVela::Directories::resourcesRootDir(), resources);
	EXPECT_EQ(QtVela::Directories::databasesDir(), resources);
	EXPECT_EQ(QtVela::Directories::translationsFilePath("de"), resources + "/translations/Hygrion6_de.qm");
	EXPECT_TRUE(QtVela::Directories::translationsFilePath("de").endsWith("/../resources/translations/Hygrion6_de.qm"));
	EXPECT_EQ(QtVela::Directories::qtTranslationsFilePath("fr"),
			  QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_fr.qm");
	EXPECT_EQ(QtVela::Directories::updateFilePath(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));

	// an unset name leaves the name parts empty
	QtVela::Directories::appname.clear();
	EXPECT_EQ(QtVela::Directories::globalLogFile(), home + "/.local/share//.log");
}


// The program's folder is that of the program file unless a folder is set for it (as test programs
// do): the resources, databases and translations are then found beside that folder.
TEST_F(QtVelaDirectories, ProgramFolderSetInItsPlace) {
	ASSERT_TRUE(QtVela::Directories::programdir.isEmpty());
	EXPECT_EQ(QtVela::Directories::programDir(), QCoreApplication::applicationDirPath());
	QtVela::Directories::programdir = "/opt/hygrion/bin";
	EXPECT_EQ(QtVela::Directories::programDir(), "/opt/hygrion/bin");
	EXPECT_EQ(QtVela::Directories::resourcesRootDir(), "/opt/hygrion/bin/../resources");
	EXPECT_EQ(QtVela::Directories::databasesDir(), "/opt/hygrion/bin/../resources");
	EXPECT_EQ(QtVela::Directories::translationsFilePath("de"), "/opt/hygrion/bin/../resources/translations/Hygrion6_de.qm");
	QtVela::Directories::programdir.clear();
	EXPECT_EQ(QtVela::Directories::programDir(), QCoreApplication::applicationDirPath());
}


TEST_F(QtVelaDirectories, FreshPrivateTmpDir) {
	ASSERT_FALSE(QFileInfo::exists(privateTmpPath()));
	test::MessageCapture capture;
	EXPECT_EQ(QtVela::Directories::tmpDir(), privateTmpPath());
	EXPECT_EQ(test::permissions(privateTmpPath()), 0700);
	// the second call finds it as it is
	EXPECT_EQ(QtVela::Directories::tmpDir(), privateTmpPath());
	EXPECT_TRUE(capture.m_entries.empty());
}


// A TMPDIR that is missing or a file gives way to the next system folder that takes the
// directory; nothing is made at the place TMPDIR names. The system's folder is shared with the
// user's other programs and users: a directory of that name that is there already stays as it
// is (when it is not a private one of this user, such as another user's, it is refused with a
// warning), and one that the check makes goes again when it is empty.
TEST_F(QtVelaDirectories, ABadTmpdirGivesWayToTheSystemsTemporaryFolders) {
	const QByteArray kept = qgetenv("TMPDIR");
	const QString base = QDir::tempPath();
	ASSERT_TRUE(test::writeText(base + "/a file", "not a folder"));
	const QString systemDir = "/tmp/kor-" + QString::number(::getuid());
	struct stat st;
	const test::FolderLeftAsFound systemFolder(systemDir.toStdString());
	const bool usable = !systemFolder.wasThere()
		|| (::lstat(QFile::encodeName(systemDir).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
			&& (st.st_mode & 077) == 0);
	for (const QString & tmpdir : { base + "/missing", base + "/a file" }) {
		SCOPED_TRACE(tmpdir.toStdString());
		qputenv("TMPDIR", QFile::encodeName(tmpdir));
		test::MessageCapture capture;
		const QString dir = QtVela::Directories::tmpDir();
		qputenv("TMPDIR", kept);
		if (usable) {
			EXPECT_EQ(dir.toStdString(), systemDir.toStdString());
			EXPECT_TRUE(capture.m_entries.empty());
		}
		else {
			EXPECT_EQ(dir, QString());
			ASSERT_EQ(capture.m_entries.size(), 1u);
			EXPECT_EQ(capture.m_entries[0].text, "Temporary directory '" + systemDir.toStdString() + "' is not private.");
		}
		EXPECT_FALSE(QFileInfo::exists(tmpdir + "/kor-" + QString::number(::getuid())));
	}
	EXPECT_FALSE(QFileInfo::exists(base + "/missing"));
}


TEST_F(QtVelaDirectories, TempFileNameSkipsExistingNamesAndLeavesNothingBehind) {
	const QString dir = QtVela::Directories::tmpDir();
	ASSERT_FALSE(dir.isEmpty());
	ASSERT_TRUE(test::writeText(dir + "/kor_tmp1", "one"));
	ASSERT_TRUE(QDir().mkdir(dir + "/kor_tmp2"));
	// a dangling link is a name in use too
	ASSERT_EQ(::symlink("nowhere", QFile::encodeName(dir + "/kor_tmp3").constData()), 0);
	test::MessageCapture capture;
	EXPECT_EQ(QtVela::Directories::generateTempFileName(), dir + "/kor_tmp4");
	EXPECT_EQ(entries(dir), QStringList() << "kor_tmp1" << "kor_tmp2" << "kor_tmp3");
	EXPECT_FALSE(QFileInfo::exists(dir + "/nowhere"));
	EXPECT_EQ(test::readText(dir + "/kor_tmp1"), "one");
	EXPECT_TRUE(capture.m_entries.empty());

	QFile::remove(dir + "/kor_tmp3");
	EXPECT_EQ(QtVela::Directories::generateTempFileName(), dir + "/kor_tmp3");
}


TEST_F(QtVelaDirectories, TmpDirThatIsNotPrivateIsNotUsed) {
	struct Case {
		const char *					what;
		std::function<bool(QString)>	make;
	};
	const QString elsewhere = QDir::tempPath() + "/elsewhere";
	const Case cases[] = {
		{"link to a directory", [&](const QString & p) {
			return QDir().mkpath(elsewhere) && ::symlink(QFile::encodeName(elsewhere).constData(),
														  QFile::encodeName(p).constData()) == 0; }},
		{"open to everybody", [](const QString & p) {
			return QDir().mkdir(p) && ::chmod(QFile::encodeName(p).constData(), 0777) == 0; }},
		{"open to the group", [](const QString & p) {
			return QDir().mkdir(p) && ::chmod(QFile::encodeName(p).constData(), 0750) == 0; }},
		{"a file", [](const QString & p) { return test::writeText(p, "not a directory"); }},
		{"another user's", [](const QString & p) {
			// only root can give a directory away
			return ::geteuid() == 0 && QDir().mkdir(p) && ::chmod(QFile::encodeName(p).constData(), 0700) == 0
				&& ::chown(QFile::encodeName(p).constData(), 65534, 65534) == 0; }},
	};
	createUserDataDir();
	const QString userTmp = QtVela::Directories::userDataDir() + "/tmp";
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		removePrivateTmp();
		QDir(userTmp).removeRecursively();
		if (!c.make(privateTmpPath())) {
			EXPECT_STREQ(c.what, "another user's") << "cannot prepare the case";
			continue;
		}
		test::MessageCapture capture;
		EXPECT_EQ(QtVela::Directories::tmpDir(), QString());
		EXPECT_EQ(QtVela::Directories::generateTempFileName(), userTmp + "/kor_tmp1");
		ASSERT_EQ(capture.m_entries.size(), 2u);
		for (const test::MessageCapture::Entry & e : capture.m_entries) {
			EXPECT_EQ(e.text, "Temporary directory '" + privateTmpPath().toStdString() + "' is not private.");
			EXPECT_EQ(e.type, KOR::MSG_WARNING);
			EXPECT_EQ(e.functionId, "[Directories::tmpDir]");
			EXPECT_EQ(e.level, -1);
		}
		// nothing was created through the link, the user tmp folder was
		EXPECT_TRUE(entries(elsewhere).isEmpty());
		EXPECT_TRUE(QFileInfo(userTmp).isDir());
		EXPECT_TRUE(entries(userTmp).isEmpty());
	}
	QDir(elsewhere).removeRecursively();
}


TEST_F(QtVelaDirectories, NoUsableDirectoryGivesAnEmptyName) {
	// the private directory is a file, and the user data directory does not exist
	ASSERT_TRUE(test::writeText(privateTmpPath(), "x"));
	test::MessageCapture capture;
	EXPECT_EQ(QtVela::Directories::generateTempFileName(), QString());
	ASSERT_EQ(capture.m_entries.size(), 2u);
	EXPECT_EQ(capture.m_entries[1].text,
			  "Cannot create user-tmp directory '" + QtVela::Directories::userDataDir().toStdString() + "/tmp'");
	EXPECT_EQ(capture.m_entries[1].type, KOR::MSG_ERROR);
	EXPECT_EQ(capture.m_entries[1].functionId, "[Directories::generateTempFileName]");
	EXPECT_FALSE(QFileInfo::exists(QtVela::Directories::userDataDir()));
}


TEST_F(QtVelaDirectories, CounterGoesOnInTheUserDirectoryWhenTmpIsNotWritable) {
	// permissions do not hold for root: the check runs as an ordinary user (see runUnprivileged),
	// who needs a way through the test program's own folders (TMPDIR and its parent, both 0700)
	// to a folder of its own
	const QString base = QDir::tempPath() + "/unprivileged";
	ASSERT_TRUE(QDir().mkpath(base));
	const QByteArray tmp = QFile::encodeName(QDir::tempPath());
	const QByteArray testRoot = QFile::encodeName(QFileInfo(QDir::tempPath()).path());
	if (::geteuid() == 0) {
		ASSERT_EQ(::chmod(testRoot.constData(), 0711), 0);
		ASSERT_EQ(::chmod(tmp.constData(), 0711), 0);
		ASSERT_EQ(::chown(QFile::encodeName(base).constData(), 65534, 65534), 0);
	}
	const std::string result = test::runUnprivileged([&]() -> std::string {
		qputenv("TMPDIR", QFile::encodeName(base));
		qputenv("HOME", QFile::encodeName(base + "/home"));
		QtVela::Directories::appname = "Hygrion6";
		if (!QDir().mkpath(QtVela::Directories::userDataDir()))
			return "no user data dir";
		const QString dir = QtVela::Directories::tmpDir();
		if (dir.isEmpty())
			return "no private tmp dir";
		for (int i = 1; i <= 4; ++i)
			if (!test::writeText(dir + QString("/kor_tmp%1").arg(i), "x"))
				return "cannot prepare";
		::chmod(QFile::encodeName(dir).constData(), 0500);
		test::MessageCapture capture;
		const QString name = QtVela::Directories::generateTempFileName();
		::chmod(QFile::encodeName(dir).constData(), 0700);
		std::string report = name.mid(base.size()).toStdString();
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			report += "|" + std::to_string(e.type) + " " + e.functionId + " " + e.text;
		return report;
	});
	if (::geteuid() == 0) {
		::chmod(testRoot.constData(), 0700);
		::chmod(tmp.constData(), 0700);
	}
	const std::string privateTmp = "/kor-" + std::to_string(::geteuid() == 0 ? 65534 : ::getuid());
	EXPECT_EQ(result, "/home/.local/share/Hygrion6/tmp/kor_tmp6"
					  "|2 [Directories::generateTempFileName] Cannot write to temporary file '"
					  + base.toStdString() + privateTmp + "/kor_tmp5'");
	QDir(base).removeRecursively();
}


TEST_F(QtVelaDirectories, CheckForWriteAccess) {
	const QString dir = QDir::tempPath();
	// an existing file is not overwritten and counts as not writable
	const QString existing = dir + "/existing.txt";
	ASSERT_TRUE(test::writeText(existing, "keep me"));
	EXPECT_FALSE(QtVela::Directories::checkForWriteAccess(existing));
	EXPECT_EQ(test::readText(existing), "keep me");
	// so does a directory and a link to nowhere (its target is not created)
	EXPECT_FALSE(QtVela::Directories::checkForWriteAccess(dir));
	const QString link = dir + "/dangling";
	ASSERT_EQ(::symlink(QFile::encodeName(dir + "/target").constData(), QFile::encodeName(link).constData()), 0);
	EXPECT_FALSE(QtVela::Directories::checkForWriteAccess(link));
	EXPECT_FALSE(QFileInfo::exists(dir + "/target"));
	// a new name is writable and nothing stays behind
	EXPECT_TRUE(QtVela::Directories::checkForWriteAccess(dir + "/new file.txt"));
	EXPECT_FALSE(QFileInfo::exists(dir + "/new file.txt"));
	// in a folder that does not exist nothing can be written
	EXPECT_FALSE(QtVela::Directories::checkForWriteAccess(dir + "/missing/new.txt"));
	QFile::remove(existing);
	QFile::remove(link);
}
