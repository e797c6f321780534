// The result download dialog on archives made by the test with the real 7-Zip program (and, for
// hostile ones, zip files written by python's zipfile, which 7-Zip reads as well): results that
// replace the project's, archives refused with the old results untouched, a move into place that
// fails, and the custom directory.

#include <unistd.h>

#include <QCheckBox>
#include <QRadioButton>

#include <KOR_Exception.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "HyrUnpackSpace.h"

#include "ExportTestSupport.h"
#include "RemoteSolvingFixture.h"

namespace {

using Files = std::vector<std::pair<QString, QByteArray>>;

const qint64 MIB = 1 << 20;

class HyrRemoteSolverResultDownloadDialogTest : public test::RemoteSolvingTest {
protected:
	void SetUp() override {
		RemoteSolvingTest::SetUp();
		m_project = loadExample();
		m_projectDir = QFileInfo(m_project).absolutePath();
		test::writeTree(m_projectDir, { { "wall/log/screenlog.txt", "old log" }, { "wall/results/old.h6o", "old results" } });
		m_resultDir = resultDir();
		m_oldResults = test::snapshot(m_resultDir);
		ASSERT_EQ(m_oldResults.size(), 4u);
		ASSERT_TRUE(QDir().mkpath(m_dir + "/downloads"));
		m_modals.downloadChoice = test::extractIntoProject;
	}

	/*! A 7-Zip archive "<downloads>/<name>" of the files, packed from their top-level entries. */
	QString archive(const Files & files, const QString & name = "job17.7z", const QStringList & options = QStringList()) {
		const QString src = m_dir + QString("/src%1").arg(++m_sources);
		test::writeTree(src, files);
		QStringList tops;
		for (const QString & e : QDir(src).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
			tops.append(e);
		const QString path = m_dir + "/downloads/" + name;
		QFile::remove(path);
		test::make7z(path, src, tops, options);
		return path;
	}
	/*! A zip archive written as given (names, links), under a 7-Zip name. */
	QString hostile(const QJsonArray & entries, const QString & name = "job17.7z") {
		const QString path = m_dir + "/downloads/" + name;
		const QString json = QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact));
		EXPECT_EQ(test::runIn(m_dir, HYGRION_PYTHON, { HYGRION_ZIP_SCRIPT, "write", path, json }), 0);
		return path;
	}
	/*! The good job folder: the project, its results with a log, a second project without a log
		in its results, a material and a file beside the folder.
	*/
	Files goodJob() const {
		return { { "job17/wall.h6p", "remote project" }, { "job17/wall/log/screenlog.txt", "new log" },
				 { "job17/wall/results/Temperature.h6o", "new results" }, { "job17/wall/var/restart.bin", "r" },
				 { "job17/a.h6p", "other" }, { "job17/a/results/x.h6o", "x" },
				 { "job17/materials/Masonry_101.m6", "m" }, { "readme.txt", "beside the job folder" } };
	}
	/*! A 7-Zip archive of a job whose log holds 200 MiB of zeros (a sparse file, packed to about
		45 kB), with 5 entries: the folders job17, job17/wall and job17/wall/log, the 200 MiB and
		the project file of 2 bytes.
	*/
	QString bomb() {
		const QString src = m_dir + QString("/src%1").arg(++m_sources);
		test::writeTree(src, { { "job17/wall.h6p", "x\n" } });
		EXPECT_TRUE(QDir().mkpath(src + "/job17/wall/log"));
		QFile big(src + "/job17/wall/log/big.bin");
		EXPECT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(200 * MIB));
		big.close();
		const QString path = m_dir + "/downloads/job17.7z";
		QFile::remove(path);
		test::make7z(path, src, { "job17" }, { "-mx1" });
		QDir(src).removeRecursively();
		return path;
	}
	/*! A gzip file of 'bytes' zeros under a 7-Zip name, whose trailer states 5 bytes: what 7-Zip
		lists (Size = 5) passes every check made before unpacking, but it writes all the zeros.
	*/
	QString understatingGzip(qint64 bytes) {
		const QString src = m_dir + QString("/src%1").arg(++m_sources);
		EXPECT_TRUE(QDir().mkpath(src));
		QFile zeros(src + "/big");
		EXPECT_TRUE(zeros.open(QIODevice::WriteOnly));
		zeros.write(QByteArray(static_cast<int>(bytes), '\0'));
		zeros.close();
		EXPECT_EQ(test::runIn(src, "gzip", { "-n", "big" }), 0);
		QByteArray packed = test::fileBytes(src + "/big.gz");
		EXPECT_GT(packed.size(), 4);
		const char five[4] = { 5, 0, 0, 0 };
		packed.replace(packed.size() - 4, 4, QByteArray(five, 4));
		const QString path = m_dir + "/downloads/job17.7z";
		QFile out(path);
		EXPECT_TRUE(out.open(QIODevice::WriteOnly));
		out.write(packed);
		out.close();
		QDir(src).removeRecursively();
		return path;
	}
	void process(const QString & archivePath) {
		HyrRemoteSolverResultDownloadDialog dialog(m_window.get());
		dialog.processDownloadedFile(archivePath);
	}
	/*! The unpacking folders left in the private temporary directory. */
	QStringList unpackFolders() const {
		return QDir(QDir::tempPath() + "/kor-" + QString::number(::getuid())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
	}
	/*! The entries beside the project file that hold old results (backups). */
	QStringList backups() const {
		return QDir(m_projectDir).entryList({ "*backup*" }, QDir::AllEntries | QDir::Hidden | QDir::System);
	}

	QString								m_project;
	QString								m_projectDir;
	/*! The result directory of the example wall. */
	QString								m_resultDir;
	std::map<QString, QString>		m_oldResults;
	int									m_sources = 0;
};

} // namespace


TEST_F(HyrRemoteSolverResultDownloadDialogTest, ResultsReplaceThoseOfTheProject) {
	test::ApplicationLog log;
	const QString p = archive(goodJob());
	process(p);
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download successful|Extracted results of project 'wall.h6p' into project "
										   "result directory '" + m_projectDir + "/wall'." });
	EXPECT_EQ(test::names(test::snapshot(m_resultDir)), (QStringList{ "log", "log/screenlog.txt", "results",
			  "results/Temperature.h6o", "var", "var/restart.bin" }));
	EXPECT_EQ(test::fileBytes(m_resultDir + "/log/screenlog.txt"), "new log");
	EXPECT_EQ(test::fileBytes(m_resultDir + "/results/Temperature.h6o"), "new results");
	// only the results reach the project; the archive stays, the unpacking folder and the old
	// results are gone
	EXPECT_EQ(test::fileBytes(m_project).left(5), "<?xml");
	EXPECT_FALSE(QFileInfo::exists(m_projectDir + "/a"));
	EXPECT_TRUE(QFileInfo::exists(p));
	EXPECT_TRUE(backups().isEmpty()) << backups().join(", ").toStdString();
	EXPECT_TRUE(unpackFolders().isEmpty()) << unpackFolders().join(", ").toStdString();
	// the project whose results hold no log is passed over with a note when it is looked at: the
	// folder is read in the order of the file system (on tmpfs "wall" comes first and is taken)
	const std::string text = log.text();
	EXPECT_NE(text.find("Extracting downloaded archive '" + p.toStdString() + "' into directory '"), std::string::npos);
	EXPECT_NE(text.find("/job17/wall.h6p' and matching results subdirectory."), std::string::npos) << text;
	if (text.find("/job17/a.h6p' and matching results subdirectory.") != std::string::npos) {
		EXPECT_NE(text.find("job17/a' does not contain a log subdir."), std::string::npos) << text;
	}
	else {
		EXPECT_EQ(text.find("does not contain a log subdir."), std::string::npos) << text;
	}
}


// Old results behind a link: the link is replaced by the new results, the folder it points to
// keeps what it holds.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, LinkedResultDirectoryKeepsItsTarget) {
	const QString elsewhere = m_dir + "/elsewhere";
	ASSERT_TRUE(QDir().rename(resultDir(), elsewhere));
	ASSERT_TRUE(QFile::link(elsewhere, resultDir()));
	process(archive(goodJob()));
	ASSERT_EQ(m_modals.boxes.size(), 1);
	EXPECT_TRUE(m_modals.boxes.first().startsWith("Download successful|"));
	EXPECT_FALSE(QFileInfo(resultDir()).isSymLink());
	EXPECT_EQ(test::fileBytes(resultDir() + "/log/screenlog.txt"), "new log");
	EXPECT_EQ(test::snapshot(elsewhere), m_oldResults);
	EXPECT_TRUE(backups().isEmpty());
}


// Every refused archive leaves the old results as they were and the archive where it is.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, RefusedArchivesLeaveTheResultsUntouched) {
	const QString unsafe = "Download error|Archive contains unsafe entries (absolute paths, '..' or links); nothing was "
						   "extracted into the project.";
	const QString extractionFailed = "Download error|Error extracting archive. Store the archive in a different location "
									 "and attempt extraction manually!";
	// an absolute name in the test's own folder, where a faulty extraction would write
	const QString absolute = m_dir + "/hygrion-abs.txt";
	const QString privateTmp = QDir::tempPath() + "/kor-" + QString::number(::getuid());
	struct Case {
		const char * what;
		std::function<QString()> make;
		QString box;		// empty: no box
		std::string logged;	// empty: nothing particular
	};
	const std::vector<Case> cases = {
		{ "two job folders", [&]() { return archive({ { "job17/wall.h6p", "p" }, { "job17/wall/log/l", "l" }, { "job18/x", "x" } }); },
		  QString(), "Expected single top-level directory within archive, got #2" },
		{ "no folder at all", [&]() { return archive({ { "wall.h6p", "p" } }); },
		  QString(), "Expected single top-level directory within archive, got #0" },
		{ "results of another project", [&]() { return archive({ { "job17/other.h6p", "p" }, { "job17/other/log/l", "l" } }); },
		  "Download error|Downloaded results are not for the current project (project file mismatch).", "" },
		{ "a project file in other letter case", [&]() { return archive({ { "job17/Wall.h6p", "p" }, { "job17/Wall/log/l", "l" } }); },
		  "Download error|Downloaded results are not for the current project (project file mismatch).", "" },
		{ "no project file", [&]() { return archive({ { "job17/wall/log/l", "l" } }); },
		  "Download error|Downloaded archive does not contain a valid project file.", "" },
		{ "results without a log", [&]() { return archive({ { "job17/wall.h6p", "p" }, { "job17/wall/results/r", "r" } }); },
		  "Download error|Archive does not contain project file with correct results directory.", "" },
		{ "a '..' entry", [&]() {
			return hostile({ test::zipFolder("job17/"), test::zipFile("job17/wall.h6p", "p"), test::zipFile("job17/wall/log/l", "l"),
							 test::zipFile("../escape.txt", "e") }); }, unsafe, "" },
		{ "an absolute entry", [&]() {
			return hostile({ test::zipFile("job17/wall.h6p", "p"), test::zipFile("job17/wall/log/l", "l"),
							 test::zipFile(absolute, "a") }); }, unsafe, "" },
		{ "a link entry", [&]() {
			return hostile({ test::zipFile("job17/wall.h6p", "p"), test::zipLink("job17/wall", m_projectDir + "/wall"),
							 test::zipFile("job17/wall/log/l", "l") }); }, unsafe, "" },
		{ "an archive that asks for a password",
		  [&]() { return archive({ { "job17/wall.h6p", "p" }, { "job17/wall/log/l", "l" } }, "job17.7z", { "-psecret" }); },
		  extractionFailed, "" },
		{ "no archive", [&]() {
			const QString path = m_dir + "/downloads/job17.7z";
			EXPECT_TRUE(test::writeText(path, "7z but no archive"));
			return path; }, extractionFailed, "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QFile::remove(m_dir + "/downloads/job17.7z");
		test::ApplicationLog log;
		m_modals.boxes.clear();
		const QString p = c.make();
		const QByteArray bytes = test::fileBytes(p);
		ASSERT_FALSE(bytes.isEmpty());
		process(p);
		EXPECT_EQ(m_modals.boxes, c.box.isEmpty() ? QStringList() : QStringList{ c.box });
		if (!c.logged.empty()) {
			EXPECT_NE(log.text().find(c.logged), std::string::npos) << log.text();
		}
		EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
		EXPECT_EQ(test::fileBytes(p), bytes);
		EXPECT_TRUE(backups().isEmpty());
		// the unpacking folder is gone on every way out
		EXPECT_TRUE(unpackFolders().isEmpty()) << unpackFolders().join(", ").toStdString();
		// nothing outside the unpacking folder
		EXPECT_FALSE(QFileInfo::exists(privateTmp + "/escape.txt"));
		EXPECT_FALSE(QFileInfo::exists(absolute));
		EXPECT_FALSE(QFileInfo::exists(m_dir + "/downloads/escape.txt"));
	}
}


TEST_F(HyrRemoteSolverResultDownloadDialogTest, SevenZipThatCannotBeStarted) {
	HyrSettings::instance().m_sevenZipExecutable = m_dir + "/no-such-7z";
	const QString p = archive(goodJob());
	process(p);
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download error|Error running the 7z executable '" + m_dir + "/no-such-7z'. "
		"Check if 7z is correctly installed! You can configure the path to the 7z executable in the preferences dialog." });
	EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
}


// The new results cannot be put in place: the old ones are back under their name.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, FailedMoveIntoPlaceRestoresTheOldResults) {
	struct Restore {
		~Restore() { HyrRemoteSolverResultDownloadDialog::s_moveResultDirectory = &HyrRemoteSolverResultDownloadDialog::moveDirectory; }
	} restore;
	HyrRemoteSolverResultDownloadDialog::s_moveResultDirectory = [](const QString &, const QString & target) {
		// the results are half copied when the move gives up
		test::writeTree(target, { { "log/partial", "p" } });
		return false;
	};
	process(archive(goodJob()));
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download error|Cannot rename temporary results directory into current directory." });
	EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
	EXPECT_TRUE(backups().isEmpty());
	EXPECT_TRUE(unpackFolders().isEmpty()) << unpackFolders().join(", ").toStdString();
}


// An exception while the results are put in place: it goes on to the caller, the old results are
// back and the unpacking folder is gone.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, ExceptionDuringTheMoveLeavesNothingBehind) {
	struct Restore {
		~Restore() { HyrRemoteSolverResultDownloadDialog::s_moveResultDirectory = &HyrRemoteSolverResultDownloadDialog::moveDirectory; }
	} restore;
	HyrRemoteSolverResultDownloadDialog::s_moveResultDirectory = [](const QString &, const QString & target) -> bool {
		test::writeTree(target, { { "log/partial", "p" } });
		throw KOR::Exception("Copy interrupted.", "[test]");
	};
	const QString p = archive(goodJob());
	EXPECT_THROW(process(p), KOR::Exception);
	EXPECT_TRUE(m_modals.boxes.isEmpty());
	EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
	EXPECT_TRUE(backups().isEmpty());
	EXPECT_TRUE(unpackFolders().isEmpty()) << unpackFolders().join(", ").toStdString();
	EXPECT_TRUE(QFileInfo::exists(p));
}


// A result archive that states more than the ceiling, or more than the free space with its
// reserve, is refused after the listing, before 7-Zip unpacks anything; into the project and into
// a custom directory alike.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, ArchivesThatDoNotFitAreRefused) {
	struct RestoreSeam {
		~RestoreSeam() { HyrUnpackSpace::m_freeSpaceForTests = -1; }
	} restore;
	const QString privateTmp = QDir::tempPath() + "/kor-" + QString::number(::getuid());
	// stated: 200 MiB + 2 bytes in 5 entries; needed: 209715202 + 1 MiB + 209715202/64 (3276800)
	// + 5 * 4096 = 214061058 bytes (204.14 MiB)
	const QString stated = "The archive unpacks to 209715202 bytes (200.0 MiB)";
	const QString overCeiling = "Download error|" + stated + ", more than the limit of 67108864 bytes (64.0 MiB) for "
								"unpacking (preferences, External tools).\nNothing was extracted.";
	const QString target = m_dir + "/target";
	struct Case {
		const char *	m_label;
		bool			m_intoProject;
		quint64			m_limit;
		qint64			m_free;
		QString			m_head;
		QString			m_tail;
	};
	const std::vector<Case> cases{
		{ "into the project, over the ceiling", true, 64 * MIB, -1, overCeiling, QString() },
		{ "into the project, over the free space", true, HyrUnpackSpace::DEFAULT_LIMIT, 64 * MIB,
		  "Download error|" + stated + " and needs 214061058 bytes (204.1 MiB) of free space with the reserve of the "
		  "file system, but only 67108864 bytes (64.0 MiB) are free in '" + privateTmp + "/", "'.\nNothing was extracted." },
		{ "into a custom directory, over the ceiling", false, 64 * MIB, -1, overCeiling, QString() },
		{ "into a custom directory, over the free space", false, HyrUnpackSpace::DEFAULT_LIMIT, 64 * MIB,
		  "Download error|" + stated + " and needs 214061058 bytes (204.1 MiB) of free space with the reserve of the "
		  "file system, but only 67108864 bytes (64.0 MiB) are free in '" + target + "'.\nNothing was extracted.", QString() },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_label);
		QDir(target).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(target));
		m_modals.boxes.clear();
		HyrSettings::instance().m_unpackSizeLimit = c.m_limit;
		HyrUnpackSpace::m_freeSpaceForTests = c.m_free;
		const QString p = bomb();
		const QByteArray bytes = test::fileBytes(p);
		if (!c.m_intoProject)
			m_modals.downloadChoice = test::storeIn(target, false);
		else
			m_modals.downloadChoice = test::extractIntoProject;
		process(p);
		ASSERT_EQ(m_modals.boxes.size(), 1);
		const QString box = m_modals.boxes.first();
		EXPECT_TRUE(box.startsWith(c.m_head)) << box.toStdString();
		EXPECT_TRUE(box.endsWith(c.m_tail)) << box.toStdString();
		EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
		EXPECT_TRUE(unpackFolders().isEmpty()) << unpackFolders().join(", ").toStdString();
		if (c.m_intoProject) {
			EXPECT_EQ(test::fileBytes(p), bytes);
		}
		else {
			// moved, not unpacked
			EXPECT_EQ(test::names(test::snapshot(target)), QStringList{ "job17.7z" });
			QFile::remove(target + "/job17.7z");
		}
	}
}


// On a file system of 64 MiB (a tmpfs of the test's own where that can be mounted), where the
// private temporary folder lies: the archive is refused naming the free space there.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, ArchiveOnASmallFileSystem) {
	if (test::smallFileSystem().isEmpty()) {
		HYGRION_RUN_ON_SMALL_FILE_SYSTEM(64);
		return;
	}
	const QString privateTmp = QDir::tempPath() + "/kor-" + QString::number(::getuid());
	const QString p = bomb();
	process(p);
	ASSERT_EQ(m_modals.boxes.size(), 1);
	const QString head = "Download error|The archive unpacks to 209715202 bytes (200.0 MiB) and needs 214061058 bytes "
						 "(204.1 MiB) of free space with the reserve of the file system, but only ";
	const QString box = m_modals.boxes.first();
	ASSERT_TRUE(box.startsWith(head)) << box.toStdString();
	EXPECT_TRUE(box.contains(" are free in '" + privateTmp + "/")) << box.toStdString();
	const qint64 free = box.mid(head.size()).section(' ', 0, 0).toLongLong();
	EXPECT_GT(free, 32 * MIB);
	EXPECT_LE(free, 64 * MIB);
	EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
	EXPECT_TRUE(unpackFolders().isEmpty()) << unpackFolders().join(", ").toStdString();
}


// The move itself: a rename where it can, a directory moved with its whole content.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, MoveDirectory) {
	test::writeTree(m_dir + "/from", { { "log/l", "l" }, { "results/.hidden", "h" } });
	const std::map<QString, QString> tree = test::snapshot(m_dir + "/from");
	ASSERT_TRUE(HyrRemoteSolverResultDownloadDialog::moveDirectory(m_dir + "/from", m_dir + "/to"));
	EXPECT_EQ(test::snapshot(m_dir + "/to"), tree);
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/from"));
	EXPECT_FALSE(HyrRemoteSolverResultDownloadDialog::moveDirectory(m_dir + "/missing", m_dir + "/to2"));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/to2"));
}


// Cancel touches nothing; a project that was never saved matches no archive.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, CancelAndUnsavedProject) {
	const QString p = archive(goodJob());
	QString field;
	m_modals.downloadChoice = nullptr;
	process(p);
	EXPECT_EQ(m_modals.downloadDialogs, 1);
	EXPECT_TRUE(m_modals.boxes.isEmpty());
	EXPECT_TRUE(QFileInfo::exists(p));
	EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);

	if (handler().isValid())
		handler().destroyProject();
	handler().createProject();
	m_modals.downloadChoice = [&](HyrRemoteSolverResultDownloadDialog * d) {
		field = d->findChild<QtVela::BrowseFilenameWidget *>("lineEditExtractDir")->filename();
		test::extractIntoProject(d);
	};
	process(p);
	EXPECT_EQ(field, QDir::current().absoluteFilePath("job17.7z"));
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download error|Downloaded results are not for the current project (project file mismatch)." });
	EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
}


// The form: the path field starts with the archive's name in the project directory; the path
// field and the keep switch are enabled with the custom directory only.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, FormFollowsTheChoice) {
	HyrRemoteSolverResultDownloadDialog dialog(m_window.get());
	EXPECT_EQ(dialog.windowTitle(), "Extracting downloaded results");
	auto * path = dialog.findChild<QtVela::BrowseFilenameWidget *>("lineEditExtractDir");
	auto * keep = dialog.findChild<QCheckBox *>("checkBoxKeepArchive");
	EXPECT_TRUE(dialog.findChild<QRadioButton *>("radioButtonCurrentDirectory")->isChecked());
	EXPECT_FALSE(path->isEnabled());
	EXPECT_FALSE(keep->isEnabled());
	EXPECT_FALSE(keep->isChecked());
	dialog.findChild<QRadioButton *>("radioButtonSelectDir")->setChecked(true);
	EXPECT_TRUE(path->isEnabled());
	EXPECT_TRUE(keep->isEnabled());
	m_modals.downloadChoice = nullptr;
	QString field;
	QObject::connect(&dialog, &QDialog::rejected, [&]() { field = path->filename(); });
	dialog.processDownloadedFile(m_dir + "/downloads/job17.7z");
	EXPECT_EQ(field, m_projectDir + "/job17.7z");
}


// A gzip file named ".7z" whose trailer states 5 bytes writes 8 MiB: the bytes 7-Zip writes are
// counted while it runs, it is stopped at the ceiling of 1 MiB and nothing is left, neither in the
// private temporary folder nor in the custom target.
TEST_F(HyrRemoteSolverResultDownloadDialogTest, UnderstatedArchiveIsStoppedAtTheCeiling) {
	const QString target = m_dir + "/target";
	HyrSettings::instance().m_unpackSizeLimit = MIB;
	for (bool intoProject : { true, false }) {
		SCOPED_TRACE(intoProject);
		QDir(target).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(target));
		m_modals.boxes.clear();
		const QString p = understatingGzip(8 * MIB);
		m_modals.downloadChoice = intoProject ? test::extractIntoProject : test::storeIn(target, false);
		process(p);
		ASSERT_EQ(m_modals.boxes.size(), 1);
		EXPECT_EQ(m_modals.boxes.first().toStdString(),
				  "Download error|7-Zip wrote more than the archive states and was stopped at 1048576 bytes (1.0 MiB) "
				  "(the limit for unpacking, or the free space); nothing was extracted.");
		EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
		EXPECT_TRUE(unpackFolders().isEmpty()) << unpackFolders().join(", ").toStdString();
		if (!intoProject) {
			EXPECT_EQ(test::names(test::snapshot(target)), QStringList{ "job17.7z" });
		}
	}
	HyrSettings::instance().m_unpackSizeLimit = HyrUnpackSpace::DEFAULT_LIMIT;
}


TEST_F(HyrRemoteSolverResultDownloadDialogTest, CustomDirectory) {
	const QString target = m_dir + "/target";
	const QString moved = target + "/job17.7z";
	struct Case {
		const char * what;
		QString field;
		bool keep;
		std::function<void()> prepare;
		QString box;		// empty: no box
		bool unpacked;
	};
	const std::vector<Case> cases = {
		{ "kept packed, the folder made", target + "/name.7z", true, nullptr, QString(), false },
		{ "unpacked into a folder named after the archive", target + "/name.7z", false, nullptr, QString(), true },
		{ "an existing directory is the target itself", target, false, [&]() { QDir().mkpath(target); }, QString(), true },
		{ "that folder exists already", target, false, [&]() { test::writeTree(target, { { "job17/mine.txt", "mine" } }); },
		  "Download error|Target directory '" + target + "/job17' exists already.", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QDir(target).removeRecursively();
		m_modals.boxes.clear();
		const QString p = archive(goodJob());
		if (c.prepare)
			c.prepare();
		const std::map<QString, QString> before = test::snapshot(target);
		m_modals.downloadChoice = test::storeIn(c.field, c.keep);
		process(p);
		EXPECT_EQ(m_modals.boxes, c.box.isEmpty() ? QStringList() : QStringList{ c.box });
		EXPECT_FALSE(QFileInfo::exists(p));
		EXPECT_TRUE(QFileInfo(moved).isFile());
		if (c.unpacked) {
			EXPECT_EQ(test::fileBytes(target + "/job17/job17/wall.h6p"), "remote project");
			EXPECT_EQ(test::fileBytes(target + "/job17/readme.txt"), "beside the job folder");
		}
		else {
			std::map<QString, QString> after = test::snapshot(target);
			after.erase("job17.7z");
			EXPECT_EQ(after, before);
		}
		EXPECT_EQ(test::snapshot(m_resultDir), m_oldResults);
	}
}


TEST_F(HyrRemoteSolverResultDownloadDialogTest, CustomDirectoryRefusals) {
	const QString target = m_dir + "/target";
	ASSERT_TRUE(QDir().mkpath(target));

	// a file of the archive's name in the target: not overwritten, the archive stays
	ASSERT_TRUE(test::writeText(target + "/job17.7z", "mine"));
	QString p = archive(goodJob());
	m_modals.downloadChoice = test::storeIn(target, false);
	process(p);
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download error|Couldn't move downloaded archive '" + p + "' into target directory." });
	EXPECT_EQ(test::fileBytes(target + "/job17.7z"), "mine");
	EXPECT_TRUE(QFileInfo::exists(p));
	ASSERT_TRUE(QFile::remove(target + "/job17.7z"));

	// unsafe entries: moved, nothing unpacked
	m_modals.boxes.clear();
	ASSERT_TRUE(QFile::remove(p));
	p = hostile({ test::zipFile("job17/wall.h6p", "p"), test::zipFile("../escape.txt", "e") });
	process(p);
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download error|Archive contains unsafe entries (absolute paths, '..' or links); "
										   "nothing was extracted into the project." });
	EXPECT_TRUE(QFileInfo::exists(target + "/job17.7z"));
	EXPECT_FALSE(QFileInfo::exists(target + "/job17"));
	EXPECT_FALSE(QFileInfo::exists(target + "/escape.txt"));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/escape.txt"));
	ASSERT_TRUE(QFile::remove(target + "/job17.7z"));

	// a password: the run fails instead of waiting for an answer
	m_modals.boxes.clear();
	p = archive(goodJob(), "job17.7z", { "-psecret" });
	process(p);
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download error|Error extracting archive. Attempt extraction of archive '"
										   + target + "/job17.7z' manually!" });

	// a folder that cannot be made: a file stands where it should be
	m_modals.boxes.clear();
	ASSERT_TRUE(test::writeText(m_dir + "/blocked", "a file"));
	p = archive(goodJob(), "job19.7z");
	m_modals.downloadChoice = test::storeIn(m_dir + "/blocked/sub/name.7z", false);
	process(p);
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download error|Cannot create target directory '" + m_dir + "/blocked/sub'." });
	EXPECT_TRUE(QFileInfo::exists(p));
}
