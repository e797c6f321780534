// Where the main program's job list writes a downloaded result archive: a private folder in the
// temporary directory, free numbered names, nothing written through a link; a folder that is not
// private makes it ask.

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest/QTest>

#include "RemoteSolvingFixture.h"

using namespace RSC::RemoteSolverClientCommands;

namespace {

const QString JOB17 = "/jobs/anna/job17/wall.h6p";

class HyrRemoteSolverStatusWidgetTest : public test::RemoteSolvingTest {
protected:
	void SetUp() override {
		RemoteSolvingTest::SetUp();
		m_archive = QByteArray("7z\xbc\xaf\x27\x1c", 6) + QByteArray(100000, 'r');
		m_server.results[JOB17.toUtf8()] = m_archive;
		// the archive only arrives here: the result dialog is cancelled
		m_modals.downloadChoice = nullptr;
	}
	/*! The private folder as the system's temporary directory gives it. */
	QString privateFolder() const {
		return QDir::tempPath() + "/hygrion6-downloads-" + QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
	}
	static unsigned int mode(const QString & path) {
		struct stat st;
		return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
	}

	QByteArray m_archive;
};

} // namespace


TEST_F(HyrRemoteSolverStatusWidgetTest, DownloadsGoToFreeNamesInThePrivateFolder) {
	ASSERT_TRUE(login());
	const QString folder = privateFolder();
	ASSERT_FALSE(QFileInfo::exists(folder));
	ASSERT_TRUE(getResults(JOB17));
	ASSERT_TRUE(getResults(JOB17));
	EXPECT_EQ(mode(folder), 0700u);
	EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{ "job17.1.7z", "job17.7z" }));
	EXPECT_EQ(test::fileBytes(folder + "/job17.7z"), m_archive);
	EXPECT_EQ(test::fileBytes(folder + "/job17.1.7z"), m_archive);
	EXPECT_EQ(m_modals.downloadDialogs, 2);

	// links at the next names, a dangling one and one to a file of the user's: passed over, and
	// a link in place of the part file of the name taken is not written through
	const QString mine = m_dir + "/mine.txt";
	ASSERT_TRUE(test::writeText(mine, "the user's own file"));
	ASSERT_TRUE(QFile::link(mine, folder + "/job17.2.7z"));
	ASSERT_TRUE(QFile::link(m_dir + "/nowhere", folder + "/job17.3.7z"));
	ASSERT_TRUE(QFile::link(mine, folder + "/job17.4.7z.part"));
	ASSERT_TRUE(getResults(JOB17));
	EXPECT_EQ(test::fileBytes(mine), "the user's own file");
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/nowhere"));
	EXPECT_FALSE(QFileInfo(folder + "/job17.4.7z").isSymLink());
	EXPECT_EQ(test::fileBytes(folder + "/job17.4.7z"), m_archive);
	EXPECT_FALSE(QFileInfo(folder + "/job17.4.7z.part").exists());
	EXPECT_TRUE(QFileInfo(folder + "/job17.2.7z").isSymLink());
	EXPECT_TRUE(m_modals.boxes.isEmpty()) << m_modals.boxes.join('\n').toStdString();
	EXPECT_TRUE(m_modals.fileDialogs.isEmpty());
}


// A folder of that name that is not private (a link to a folder, open to others, a file) is not
// used: the user is asked for the file, Cancel cancels the download.
TEST_F(HyrRemoteSolverStatusWidgetTest, FolderThatIsNotPrivateMakesItAsk) {
	test::ApplicationLog log;
	const QString folder = privateFolder();
	const QString elsewhere = m_dir + "/elsewhere";
	ASSERT_TRUE(QDir().mkpath(elsewhere));
	::chmod(QFile::encodeName(elsewhere).constData(), 0700);
	struct Case { const char * what; std::function<void()> make; };
	const Case cases[] = {
		{ "a link to a private folder", [&]() { ASSERT_TRUE(QFile::link(elsewhere, folder)); } },
		{ "a folder open to others", [&]() {
			ASSERT_TRUE(QDir().mkdir(folder));
			ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
		} },
		{ "a file", [&]() { ASSERT_TRUE(test::writeText(folder, "x")); } },
	};
	ASSERT_TRUE(login());
	int asked = 0;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QFile::remove(folder);
		QDir(folder).removeRecursively();
		c.make();
		// cancelled: nothing is requested
		const int requests = m_server.requestedPaths.size();
		m_modals.fileChoice.clear();
		jobTable()->selectRow(rowOf(JOB17));
		child<QPushButton>("pushButtonDownload")->click();
		EXPECT_EQ(m_modals.fileDialogs.size(), ++asked);
		EXPECT_EQ(m_modals.fileDialogs.last(), "Save results file");
		QTest::qWait(100);
		EXPECT_EQ(m_server.requestedPaths.size(), requests);
		// a file chosen: the archive goes there
		const QString chosen = m_dir + QString("/chosen%1.7z").arg(asked);
		m_modals.fileChoice = chosen;
		ASSERT_TRUE(getResults(JOB17));
		EXPECT_EQ(m_modals.fileDialogs.size(), ++asked);
		EXPECT_EQ(test::fileBytes(chosen), m_archive);
		EXPECT_TRUE(QDir(elsewhere).isEmpty());
	}
	EXPECT_NE(log.text().find("[HyrRemoteSolverStatusWidget::downloadFileName]"), std::string::npos);
	EXPECT_NE(log.text().find("Cannot write to temporary file '"), std::string::npos);
}
