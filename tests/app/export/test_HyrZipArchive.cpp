// The zip helper: packing checked by unzip and python's zipfile, unpacking of archives that
// python's zipfile wrote, hostile ones included.

#include <sys/resource.h>

#include <cmath>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include "HyrUnpackSpace.h"
#include "HyrZipArchive.h"

namespace {

using test::zipFile;
using test::zipFolder;
using test::zipLink;
using test::zipZeros;

const qint64 MIB = 1 << 20;

const QString UMLAUT_MATERIAL = QString::fromUtf8("Lehmputz_\xc3\xa4_100000.m6");

class HyrZipArchiveTest : public ::testing::Test {
protected:
	void SetUp() override { m_dir = QString::fromStdString(m_tmp.path()); }
	void TearDown() override { HyrZipArchive::m_failAfterEntriesForTests = -1; }

	/*! A small project folder: a project file, a material with an umlaut, an empty folder and a
		nested file.
	*/
	QString makeTree(const QString & name) {
		const QString root = m_dir + "/" + name;
		EXPECT_TRUE(test::writeFileWithFolders(root + "/wall.h6p", "<HygrionProject/>\n"));
		EXPECT_TRUE(test::writeFileWithFolders(root + "/materials/" + UMLAUT_MATERIAL, QByteArray(70000, 'm')));
		EXPECT_TRUE(test::writeFileWithFolders(root + "/a/b/c.txt", "c"));
		EXPECT_TRUE(test::writeFileWithFolders(root + "/a/.hidden", ""));
		EXPECT_TRUE(QDir().mkpath(root + "/climate"));
		return root;
	}

	test::TempDir	m_tmp;
	QString			m_dir;
};

} // namespace


TEST_F(HyrZipArchiveTest, PacksFoldersAsEntriesAndUnpacksByteIdentical) {
	const QString source = makeTree("source");
	const QString archive = m_dir + "/tree.zip";
	QString error;
	ASSERT_TRUE(HyrZipArchive::packDirectory(source, archive, error)) << error.toStdString();

	// name order, each folder before its content, hidden files too
	const QStringList expected{ "a/", "a/.hidden", "a/b/", "a/b/c.txt", "climate/", "materials/",
								"materials/" + UMLAUT_MATERIAL, "wall.h6p" };
	EXPECT_EQ(test::unzipNames(archive), expected);
	const std::vector<test::ZipListing> listing = test::pythonZipListing(archive);
	ASSERT_EQ(listing.size(), 8u);
	// python decodes the name as UTF-8 only with the archive's flag set
	EXPECT_EQ(listing[6].m_name, "materials/" + UMLAUT_MATERIAL);
	EXPECT_TRUE(listing[6].m_utf8Flag);
	// folders carry the directory type, files the regular one
	EXPECT_EQ(listing[4].m_unixMode & 0170000, 0040000);
	EXPECT_EQ(listing[7].m_unixMode & 0170000, 0100000);

	QStringList files;
	ASSERT_TRUE(HyrZipArchive::extract(archive, m_dir + "/copy", QString(), files, error)) << error.toStdString();
	EXPECT_EQ(test::snapshot(m_dir + "/copy"), test::snapshot(source));
	EXPECT_EQ(files, QStringList({ m_dir + "/copy/a/.hidden", m_dir + "/copy/a/b/c.txt",
								   m_dir + "/copy/materials/" + UMLAUT_MATERIAL, m_dir + "/copy/wall.h6p" }));
}


// The writer fails after its first entry: the archive that was there keeps its bytes, and no
// temporary file stays beside it.
TEST_F(HyrZipArchiveTest, FailedPackingLeavesTheOldArchive) {
	const QString source = makeTree("source");
	QDir().mkpath(m_dir + "/out");
	const QString archive = m_dir + "/out/tree.zip";
	ASSERT_TRUE(test::writeText(archive, "the old package"));
	const auto before = test::snapshot(m_dir + "/out");

	HyrZipArchive::m_failAfterEntriesForTests = 1;
	QString error;
	EXPECT_FALSE(HyrZipArchive::packDirectory(source, archive, error));
	EXPECT_EQ(error, "Cannot add 'a/.hidden' to the archive.");
	EXPECT_EQ(test::snapshot(m_dir + "/out"), before);

	// a link below the folder is not packed: the archive is not written at all
	HyrZipArchive::m_failAfterEntriesForTests = -1;
	ASSERT_TRUE(QFile::link("/etc", source + "/materials/etc"));
	EXPECT_FALSE(HyrZipArchive::packDirectory(source, archive, error));
	EXPECT_EQ(error, "Symbolic links cannot be packed: '" + source + "/materials/etc'.");
	EXPECT_EQ(test::snapshot(m_dir + "/out"), before);
	// nor is a folder that does not exist
	EXPECT_FALSE(HyrZipArchive::packDirectory(m_dir + "/none", archive, error));
	EXPECT_EQ(test::snapshot(m_dir + "/out"), before);
}


// Each archive is refused as a whole, naming its bad entry: nothing appears in the target, beside
// it, or anywhere a name points to.
TEST_F(HyrZipArchiveTest, RefusesHostileArchives) {
	struct Case {
		const char *	m_label;
		QJsonArray		m_entries;
		int				m_badCrc;
		QString			m_error;
	};
	const QJsonObject good = zipFile("wall.h6p", "<HygrionProject/>");
	// where an absolute entry or one through a link would land: a folder of the test's own
	const QString outside = m_dir + "/outside";
	ASSERT_TRUE(QDir().mkpath(outside));
	const std::vector<Case> cases{
		{ "parent folder", { good, zipFile("../evil.txt", "evil") }, -1,
		  "Entry '../evil.txt' is refused: the path leads out of the package with '..'." },
		{ "absolute", { good, zipFile(outside + "/abs.txt", "abs") }, -1,
		  "Entry '" + outside + "/abs.txt' is refused: the path is absolute." },
		{ "climbing out of a folder", { good, zipFile("materials/../../x", "x") }, -1,
		  "Entry 'materials/../../x' is refused: the path leads out of the package with '..'." },
		{ "drive", { good, zipFile("C:/x", "x") }, -1, "Entry 'C:/x' is refused: the path is absolute." },
		{ "backslashes", { good, zipFile("a\\..\\..\\x", "x") }, -1,
		  "Entry 'a\\..\\..\\x' is refused: the path leads out of the package with '..'." },
		{ "link followed by an entry through it", { good, zipLink("link", outside), zipFile("link/pwn", "pwn") }, -1,
		  "Entry 'link' is refused: it is a symbolic link." },
		{ "wrong checksum of the third entry", { good, zipFolder("climate/"), zipFile("climate/c.ccd", "data") }, 2,
		  "Entry 'climate/c.ccd' is damaged." },
		{ "twice", { good, zipFile("materials/m.m6", "1"), zipFile("materials/./m.m6", "2") }, -1,
		  "Entry 'materials/./m.m6' is refused: it appears twice." },
		{ "file, then folder", { zipFile("materials", "m"), zipFile("materials/m.m6", "1") }, -1,
		  "Entry 'materials/m.m6' is refused: it is used both as file and as folder." },
		{ "folder, then file", { zipFile("materials/m.m6", "1"), zipFile("materials", "m") }, -1,
		  "Entry 'materials' is refused: it is used both as file and as folder." },
		{ "directory entry, then file", { zipFolder("climate/"), zipFile("climate", "c") }, -1,
		  "Entry 'climate' is refused: it is used both as file and as folder." },
		{ "empty name", { good, zipFile("./", "") }, -1, "Entry './' is refused: the name is empty or invalid." },
		{ "folders only", { zipFolder("materials/"), zipFolder("climate/") }, -1, "The package contains no files." },
	};
	const QString parent = m_dir + "/parent";
	const QString target = parent + "/target";
	ASSERT_TRUE(test::writeFileWithFolders(target + "/keep.txt", "kept"));
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_label);
		const QString archive = m_dir + "/hostile.zip";
		QFile::remove(archive);
		ASSERT_TRUE(test::makeZip(archive, c.m_entries, c.m_badCrc));
		const auto before = test::snapshot(parent);
		QStringList files{ "untouched" };
		QString error;
		EXPECT_FALSE(HyrZipArchive::extract(archive, target, QString(), files, error));
		EXPECT_EQ(error, c.m_error);
		EXPECT_EQ(files, QStringList{ "untouched" });
		EXPECT_EQ(test::snapshot(parent), before);
		EXPECT_EQ(test::entries(outside.toStdString()), std::vector<std::string>());
	}

	// a file that is no archive
	QString error;
	QStringList files;
	ASSERT_TRUE(test::writeText(m_dir + "/text.zip", "no zip"));
	EXPECT_FALSE(HyrZipArchive::extract(m_dir + "/text.zip", target, QString(), files, error));
	EXPECT_EQ(error, "The file is no zip archive or cannot be read.");
	EXPECT_FALSE(HyrZipArchive::extract(m_dir + "/missing.zip", target, QString(), files, error));
	EXPECT_EQ(test::names(test::snapshot(parent)), QStringList({ "target", "target/keep.txt" }));
}


// What the target holds: files are replaced (a link by a file, its target untouched), folders
// kept; a folder where a file goes, or a file or link where a folder goes, refuses the archive
// before anything moves.
TEST_F(HyrZipArchiveTest, ReplacesFilesButNeverWritesThroughTheTarget) {
	const QString archive = m_dir + "/p.zip";
	ASSERT_TRUE(test::makeZip(archive, { zipFile("wall.h6p", "new project"), zipFolder("climate/"),
										 zipFile("materials/m.m6", "new material") }));
	const QString outside = m_dir + "/outside";
	ASSERT_TRUE(test::writeFileWithFolders(outside + "/secret.m6", "secret"));
	const QString target = m_dir + "/target";

	struct Case {
		const char *			m_label;
		std::function<void()>	m_prepare;
		QString					m_error;
	};
	const std::vector<Case> conflicts{
		{ "folder where a file goes", [&]() { QDir().mkpath(target + "/wall.h6p"); },
		  "Entry 'wall.h6p' is refused: a folder of that name exists in the target folder." },
		{ "file where a folder goes", [&]() { test::writeText(target + "/materials", "file"); },
		  "Entry 'materials/m.m6' is refused: a file or link of that name exists in the target folder." },
		{ "link where a folder goes", [&]() { QFile::link(outside, target + "/materials"); },
		  "Entry 'materials/m.m6' is refused: a file or link of that name exists in the target folder." },
		{ "file where an empty folder goes", [&]() { test::writeText(target + "/climate", "file"); },
		  "Entry 'climate/' is refused: a file or link of that name exists in the target folder." },
	};
	for (const Case & c : conflicts) {
		SCOPED_TRACE(c.m_label);
		QDir(target).removeRecursively();
		ASSERT_TRUE(test::writeFileWithFolders(target + "/old.txt", "old"));
		c.m_prepare();
		const auto before = test::snapshot(m_dir);
		QStringList files;
		QString error;
		EXPECT_FALSE(HyrZipArchive::extract(archive, target, QString(), files, error));
		EXPECT_EQ(error, c.m_error);
		EXPECT_EQ(test::snapshot(m_dir), before);
	}

	QDir(target).removeRecursively();
	ASSERT_TRUE(test::writeFileWithFolders(target + "/wall.h6p", "old project"));
	ASSERT_TRUE(QDir().mkpath(target + "/materials"));
	ASSERT_TRUE(QFile::link(outside + "/secret.m6", target + "/materials/m.m6"));
	QStringList files;
	QString error;
	// only the files the caller allows are replaced: one not allowed refuses the whole archive
	HyrZipArchive::UnpackOptions options;
	options.m_replaceable = QStringList{ "wall.h6p" };
	const auto before = test::snapshotWithTimes(m_dir);
	EXPECT_FALSE(HyrZipArchive::extract(archive, target, QString(), files, error, options));
	EXPECT_EQ(error, "Entry 'materials/m.m6' is refused: a file of that name exists in the target folder.");
	EXPECT_EQ(test::snapshotWithTimes(m_dir), before);
	options.m_replaceable = QStringList{ "wall.h6p", "materials/m.m6" };
	ASSERT_TRUE(HyrZipArchive::extract(archive, target, QString(), files, error, options)) << error.toStdString();
	EXPECT_EQ(files, QStringList({ target + "/wall.h6p", target + "/materials/m.m6" }));
	EXPECT_EQ(test::fileBytes(target + "/wall.h6p"), "new project");
	EXPECT_FALSE(QFileInfo(target + "/materials/m.m6").isSymLink());
	EXPECT_EQ(test::fileBytes(target + "/materials/m.m6"), "new material");
	EXPECT_EQ(test::fileBytes(outside + "/secret.m6"), "secret");
	// the empty folder is created, the work folder is gone
	EXPECT_EQ(test::names(test::snapshot(target)), QStringList({ "climate", "materials", "materials/m.m6", "wall.h6p" }));
}


// A missing target is created, and removed again (with the folders created for it) when the
// archive turns out damaged.
TEST_F(HyrZipArchiveTest, CreatesAMissingTargetOnlyForGood) {
	const QString damaged = m_dir + "/damaged.zip";
	ASSERT_TRUE(test::makeZip(damaged, { zipFile("a.txt", "a"), zipFile("b.txt", "b") }, 1));
	QStringList files;
	QString error;
	EXPECT_FALSE(HyrZipArchive::extract(damaged, m_dir + "/new/deeper/target", QString(), files, error));
	EXPECT_EQ(error, "Entry 'b.txt' is damaged.");
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/new"));

	const QString good = m_dir + "/good.zip";
	ASSERT_TRUE(test::makeZip(good, { zipFile("a.txt", "a") }));
	ASSERT_TRUE(HyrZipArchive::extract(good, m_dir + "/new/deeper/target", QString(), files, error));
	EXPECT_EQ(test::fileBytes(m_dir + "/new/deeper/target/a.txt"), "a");
}


// The folder named like a version-5 package: entries that all lie in it unpack as they are,
// others are put into it; none lands beside it.
TEST_F(HyrZipArchiveTest, KeepsEntriesInTheNamedFolder) {
	struct Case {
		const char *	m_label;
		QJsonArray		m_entries;
		QStringList		m_files;
	};
	const std::vector<Case> cases{
		{ "all inside", { zipFolder("old/"), zipFile("old/old.hpj", "p"), zipFile("old/m/x.mat", "m") },
		  { "old/old.hpj", "old/m/x.mat" } },
		{ "top level", { zipFile("old.hpj", "p"), zipFile("m/x.mat", "m") }, { "old/old.hpj", "old/m/x.mat" } },
		{ "partly inside", { zipFile("old/old.hpj", "p"), zipFile("other.txt", "o") },
		  { "old/old/old.hpj", "old/other.txt" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_label);
		const QString target = m_dir + "/" + c.m_label;
		QDir().mkpath(target);
		const QString archive = target + "/old.hpk";
		ASSERT_TRUE(test::makeZip(archive, c.m_entries));
		QStringList files;
		QString error;
		ASSERT_TRUE(HyrZipArchive::extract(archive, target, "old", files, error)) << error.toStdString();
		QStringList expected;
		for (const QString & f : c.m_files)
			expected.append(target + "/" + f);
		EXPECT_EQ(files, expected);
		EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
				  QStringList({ "old", "old.hpk" }));
	}
}


// The plan tells which files of the target an archive would replace, before anything is written;
// the project file can be given another name, which takes the place of a package entry of that
// name and leaves a target file of its own name alone.
TEST_F(HyrZipArchiveTest, PlanTellsWhatWouldBeReplaced) {
	const QString archive = m_dir + "/p.zip";
	ASSERT_TRUE(test::makeZip(archive, { zipFile("wall.h6p", "project"), zipFolder("climate/"),
										 zipFile("materials/m.m6", "m"), zipFile("materials/n.m6", "nn"),
										 zipFile("house.h6p", "other project") }));
	const QString target = m_dir + "/target";
	ASSERT_TRUE(test::writeFileWithFolders(target + "/wall.h6p", "my project"));
	ASSERT_TRUE(test::writeFileWithFolders(target + "/materials/m.m6", "my material"));
	ASSERT_TRUE(test::writeFileWithFolders(target + "/other.txt", "mine"));
	ASSERT_TRUE(QDir().mkpath(target + "/folder.h6p"));

	HyrZipArchive::Plan plan;
	QString error;
	ASSERT_TRUE(HyrZipArchive::plan(archive, target, QString(), plan, error)) << error.toStdString();
	EXPECT_EQ(plan.m_target, target);
	// 7 + 1 + 2 + 13 bytes stated
	EXPECT_EQ(plan.m_statedSize, 23u);
	EXPECT_EQ(plan.existingFiles(), QStringList({ "wall.h6p", "materials/m.m6" }));
	EXPECT_EQ(plan.findFile(".h6p"), 0);
	EXPECT_EQ(plan.findFile(".m6"), 2);
	EXPECT_EQ(plan.findFile(".ccd"), -1);

	// names that are no plain file name, a folder of the package, a folder of the target
	for (const QString & bad : { QString("sub/x.h6p"), QString(".."), QString(""), QString("climate"),
								 QString("materials"), QString("folder.h6p") }) {
		HyrZipArchive::Plan copy = plan;
		EXPECT_FALSE(copy.placeFileAt(0, bad, error)) << bad.toStdString();
	}
	EXPECT_FALSE(plan.placeFileAt(1, "x.h6p", error)) << "a folder entry";
	EXPECT_FALSE(plan.placeFileAt(9, "x.h6p", error)) << "no such entry";

	// the project file becomes house.h6p: the package's own house.h6p is not unpacked
	ASSERT_TRUE(plan.placeFileAt(0, "house.h6p", error)) << error.toStdString();
	EXPECT_EQ(plan.existingFiles(), QStringList{ "materials/m.m6" });
	ASSERT_TRUE(test::writeText(target + "/house.h6p", "my house"));
	EXPECT_EQ(plan.existingFiles(), QStringList({ "house.h6p", "materials/m.m6" }));

	// what the plan was made for changed: a file not allowed is in the way
	HyrZipArchive::UnpackOptions options;
	options.m_replaceable = QStringList{ "materials/m.m6" };
	QStringList files;
	const auto before = test::snapshotWithTimes(m_dir);
	EXPECT_FALSE(HyrZipArchive::extract(plan, options, files, error));
	EXPECT_EQ(error, "Entry 'wall.h6p' is refused: a file of that name exists in the target folder.");
	EXPECT_EQ(test::snapshotWithTimes(m_dir), before);

	options.m_replaceable = plan.existingFiles();
	ASSERT_TRUE(HyrZipArchive::extract(plan, options, files, error)) << error.toStdString();
	EXPECT_EQ(files, QStringList({ target + "/house.h6p", target + "/materials/m.m6", target + "/materials/n.m6" }));
	EXPECT_EQ(test::fileBytes(target + "/house.h6p"), "project");
	EXPECT_EQ(test::fileBytes(target + "/wall.h6p"), "my project");
	EXPECT_EQ(test::fileBytes(target + "/materials/m.m6"), "m");
	EXPECT_EQ(test::names(test::snapshot(target)), QStringList({ "climate", "folder.h6p", "house.h6p", "materials",
		"materials/m.m6", "materials/n.m6", "other.txt", "wall.h6p" }));
}


// Archives that do not fit are refused before a byte is written: over the ceiling, over the free
// space with its reserve, and one whose entry gives more data than it states (stopped there).
TEST_F(HyrZipArchiveTest, RefusesWhatDoesNotFit) {
	struct RestoreSeam {
		~RestoreSeam() { HyrUnpackSpace::m_freeSpaceForTests = -1; }
	} restore;
	const QString bomb = m_dir + "/bomb.zip";
	// 200 MiB of zeros deflate to about 200 kB
	ASSERT_TRUE(test::makeZip(bomb, { zipZeros("wall.h6p", 200 * MIB) }));
	EXPECT_LT(QFileInfo(bomb).size(), 300 * 1024);
	const QString liar = m_dir + "/liar.zip";
	// 1 MB of zeros stated as 100 bytes in both headers
	ASSERT_TRUE(test::makeZip(liar, { zipFile("a.txt", "a"), zipZeros("zeros.bin", 1000000) }, -1,
							  { "--state-size", "1", "100" }));
	const QString small = m_dir + "/small.zip";
	ASSERT_TRUE(test::makeZip(small, { zipFile("a.txt", QString(1000, 'a')) }));
	// required for 1000 bytes in one entry: 1000 + 1 MiB + 1000/64 (15) + 4096 = 1053687
	const qint64 smallRequired = 1053687;

	struct Case {
		const char *	m_label;
		QString			m_archive;
		quint64			m_limit;
		qint64			m_free;		// -1: the real free space
		QString			m_error;	// empty: unpacked
	};
	const QString target = m_dir + "/parent/target";
	const std::vector<Case> cases{
		{ "over the ceiling", bomb, 64 * MIB, -1,
		  "The archive unpacks to 209715200 bytes (200.0 MiB), more than the limit of 67108864 bytes (64.0 MiB) for "
		  "unpacking (preferences, External tools)." },
		// required: 209715200 + 1048576 + 209715200/64 (3276800) + 4096 = 214044672 bytes, 204.13 MiB
		{ "over the free space", bomb, HyrUnpackSpace::DEFAULT_LIMIT, 64 * MIB,
		  "The archive unpacks to 209715200 bytes (200.0 MiB) and needs 214044672 bytes (204.1 MiB) of free space with "
		  "the reserve of the file system, but only 67108864 bytes (64.0 MiB) are free in '" + target + "'." },
		{ "one byte short of the reserve", small, HyrUnpackSpace::DEFAULT_LIMIT, smallRequired - 1,
		  "The archive unpacks to 1000 bytes (0.0 MiB) and needs 1053687 bytes (1.0 MiB) of free space with the reserve "
		  "of the file system, but only 1053686 bytes (1.0 MiB) are free in '" + target + "'." },
		{ "just enough", small, HyrUnpackSpace::DEFAULT_LIMIT, smallRequired, QString() },
		{ "the ceiling itself", small, 1000, -1, QString() },
		{ "one byte over the ceiling", small, 999, -1,
		  "The archive unpacks to 1000 bytes (0.0 MiB), more than the limit of 999 bytes (0.0 MiB) for unpacking "
		  "(preferences, External tools)." },
		{ "more data than stated", liar, HyrUnpackSpace::DEFAULT_LIMIT, -1, "Entry 'zeros.bin' is damaged." },
	};
	ASSERT_TRUE(test::writeFileWithFolders(target + "/keep.txt", "kept"));
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_label);
		QFile::remove(target + "/a.txt");
		HyrUnpackSpace::m_freeSpaceForTests = c.m_free;
		const auto before = test::snapshotWithTimes(m_dir + "/parent");
		const auto beforeContent = test::snapshot(m_dir + "/parent");
		HyrZipArchive::UnpackOptions options;
		options.m_sizeLimit = c.m_limit;
		QStringList files;
		QString error;
		const bool unpacked = HyrZipArchive::extract(c.m_archive, target, QString(), files, error, options);
		EXPECT_EQ(unpacked, c.m_error.isEmpty());
		EXPECT_EQ(error, c.m_error);
		if (c.m_error.isEmpty())
			EXPECT_EQ(files, QStringList{ target + "/a.txt" });
		else if (c.m_archive == liar)
			// found while unpacking into the work folder in the target: the target's time changed
			EXPECT_EQ(test::snapshot(m_dir + "/parent"), beforeContent);
		else
			EXPECT_EQ(test::snapshotWithTimes(m_dir + "/parent"), before);
	}
}


// A write that the system refuses tells the system's reason; here the file size limit of the
// process (what a full disk does is shown on a small file system in the package tests).
TEST_F(HyrZipArchiveTest, WriteFailureNamesTheReason) {
	const QString archive = m_dir + "/big.zip";
	ASSERT_TRUE(test::makeZip(archive, { zipFile("small.txt", "s"), zipZeros("big.bin", 2 * MIB) }));
	const QString target = m_dir + "/target";
	ASSERT_TRUE(test::writeFileWithFolders(target + "/keep.txt", "kept"));
	const auto before = test::snapshotWithTimes(target);
	QStringList files;
	QString error;
	bool unpacked = false;
	{
		// writes beyond 1 MiB fail with EFBIG instead of ending the process
		struct FileSizeLimit {
			FileSizeLimit() {
				m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
				::getrlimit(RLIMIT_FSIZE, &m_old);
				struct rlimit limit = m_old;
				limit.rlim_cur = 1 << 20;
				::setrlimit(RLIMIT_FSIZE, &limit);
			}
			~FileSizeLimit() {
				::setrlimit(RLIMIT_FSIZE, &m_old);
				std::signal(SIGXFSZ, m_oldHandler);
			}
			struct rlimit m_old;
			void (*m_oldHandler)(int);
		} limit;
		unpacked = HyrZipArchive::extract(archive, target, QString(), files, error);
	}
	EXPECT_FALSE(unpacked);
	EXPECT_EQ(error, "Entry 'big.bin' cannot be written: File too large.");
	EXPECT_EQ(test::snapshotWithTimes(target), before);
}


TEST(HyrUnpackSpace, RequiredSpaceAndSizes) {
	// data + 1 MiB + data/64 + 4 KiB per entry, by hand
	struct Case { quint64 m_size; quint64 m_entries; quint64 m_required; };
	const Case cases[] = {
		{ 0, 0, 1048576 },
		{ 0, 3, 1048576 + 3 * 4096 },
		{ 6400, 1, 6400 + 1048576 + 100 + 4096 },
		{ quint64(4) << 30, 10, (quint64(4) << 30) + 1048576 + (quint64(1) << 26) + 40960 },
		// sizes stated by an archive may be anything: no wrap-around
		{ ~quint64(0), 1, ~quint64(0) },
		{ 0, ~quint64(0), ~quint64(0) },
	};
	for (const Case & c : cases)
		EXPECT_EQ(HyrUnpackSpace::requiredSpace(c.m_size, c.m_entries), c.m_required) << c.m_size << " " << c.m_entries;
	EXPECT_EQ(HyrUnpackSpace::sizeText(0), "0 bytes (0.0 MiB)");
	EXPECT_EQ(HyrUnpackSpace::sizeText(1572864), "1572864 bytes (1.5 MiB)");
	EXPECT_EQ(HyrUnpackSpace::sizeText(quint64(4) << 30), "4294967296 bytes (4096.0 MiB)");
}


// The free space is the system's, for a folder that exists and for one still to be made (the
// folder above it that exists); the figure is compared with what Qt's storage information reads.
TEST(HyrUnpackSpace, FreeSpaceOfTheFileSystem) {
	test::TempDir tmp;
	const QString dir = QString::fromStdString(tmp.path());
	for (const QString & path : { dir, dir + "/not/yet/there" }) {
		quint64 free = 0;
		QString error;
		ASSERT_TRUE(HyrUnpackSpace::freeSpace(path, free, error)) << error.toStdString();
		const qint64 expected = QStorageInfo(dir).bytesAvailable();
		EXPECT_GT(free, 0u);
		// other programs write meanwhile: within 64 MiB
		EXPECT_LT(std::abs(static_cast<double>(free) - static_cast<double>(expected)), 64.0 * MIB) << path.toStdString();
	}
	HyrUnpackSpace::m_freeSpaceForTests = 12345;
	quint64 free = 0;
	QString error;
	EXPECT_TRUE(HyrUnpackSpace::freeSpace(dir, free, error));
	HyrUnpackSpace::m_freeSpaceForTests = -1;
	EXPECT_EQ(free, 12345u);
}
