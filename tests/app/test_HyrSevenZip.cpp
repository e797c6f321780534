// The checks of archives from outside: the technical listing of 7-Zip read for names that leave
// the target folder or are links, and the walk of an unpacked folder.

#include <sys/stat.h>
#include <sys/types.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrSevenZip.h"

namespace {

/*! A listing as "7z l -slt" writes it: the archive's own block, the line of dashes, then one
	block per entry (only the lines that matter here).
*/
QString listing(const QStringList & blocks) {
	QString text = "\n7-Zip [64] 16.02\n\nListing archive: job17.7z\n\n--\nPath = job17.7z\nType = 7z\n"
				   "Physical Size = 259\n\n----------\n";
	for (const QString & b : blocks)
		text += b + "\n\n";
	return text;
}

QString entry(const QString & path, const QString & attributes, const QString & extra = QString()) {
	return "Path = " + path + "\nFolder = -\nSize = 2\nPacked Size = \nModified = 2024-05-06 09:00:00\n"
		   "Attributes = " + attributes + "\nCRC = \n" + extra + "Method = LZMA2:12";
}

} // namespace


TEST(HyrSevenZip, ListingChecks) {
	struct Case { const char * what; QString listing; bool unsafe; };
	const Case cases[] = {
		{ "plain files and folders (7z, zip and Windows attributes)",
		  listing({ entry("job17", "D drwxr-xr-x"), entry("job17/wall.h6p", "A -rw-r--r--"),
					entry("job17/wall/log/screenlog.txt", " -rw-r--r--"), entry("job17/notes..txt", "A"),
					entry("job17/..hidden/x", "A -rw-r--r--") }), false },
		{ "no entries at all", listing({}), false },
		{ "a '..' component", listing({ entry("job17", "D drwxr-xr-x"), entry("job17/../../escape.txt", "A -rw-r--r--") }), true },
		{ "a leading '..'", listing({ entry("../escape.txt", " -rw-r--r--") }), true },
		{ "'..' alone", listing({ entry("..", "D drwxr-xr-x") }), true },
		{ "'..' between backslashes", listing({ entry("job17\\..\\..\\escape.txt", "A") }), true },
		{ "an absolute name", listing({ entry("/tmp/abs.txt", " -rw-r--r--") }), true },
		{ "a name beginning with a backslash", listing({ entry("\\tmp\\abs.txt", "A") }), true },
		{ "a link by its Unix type letter", listing({ entry("job17/lnk", "A lrwxrwxrwx") }), true },
		{ "a link of a zip archive", listing({ entry("job17/lnk", " lrwxrwxrwx") }), true },
		{ "a link target of a tar archive", listing({ entry("job17/lnk", "", "Symbolic Link = /etc\n") }), true },
		{ "a hard link of a tar archive", listing({ entry("job17/hard", "", "Hard Link = /etc/passwd\n") }), true },
		{ "an empty link field is no link", listing({ entry("job17/x", "A -rw-r--r--", "Symbolic Link = \n") }), false },
		{ "a name broken over two lines", listing({ "Path = job17/a\n/../../b.txt\nFolder = -\nAttributes = A -rw-r--r--" }), true },
		{ "no line of dashes: nothing can be checked", "\n7-Zip [64] 16.02\n\nPath = x.7z\nType = 7z\n", true },
		// fields read by name, every line one: nothing it cannot read is taken
		{ "a name holding a line break and 'Folder = +'",
		  listing({ "Path = job17/big\nFolder = +\nFolder = -\nSize = 209715200\nAttributes = A -rw-r--r--" }), true },
		{ "a field given twice", listing({ "Path = job17/a\nSize = 2\nSize = 3\nAttributes = A" }), true },
		{ "an entry that does not begin with its path", listing({ "Size = 2\nPath = job17/a\nAttributes = A" }), true },
		{ "a folder field of another value", listing({ "Path = job17/a\nFolder = yes\nSize = 2" }), true },
		{ "the archive's own absolute path is not an entry",
		  "--\nPath = /tmp/kor-0/job17.7z\nType = 7z\n\n----------\n" + entry("job17", "D drwxr-xr-x") + "\n", false },
	};
	for (const Case & c : cases)
		EXPECT_EQ(HyrSevenZip::hasUnsafeEntries(c.listing), c.unsafe) << c.what;
	// carriage returns of a listing written with Windows line ends change nothing
	QString crlf = listing({ entry("job17/../x", "A") });
	crlf.replace("\n", "\r\n");
	EXPECT_TRUE(HyrSevenZip::hasUnsafeEntries(crlf));
}


// The sizes a listing states: summed over the entries, folders counting nothing; an entry without
// a readable size makes the sum unknown.
TEST(HyrSevenZip, StatedSizes) {
	auto sized = [](const QString & path, const QString & attributes, const QString & size) {
		return "Path = " + path + "\nSize = " + size + "\nPacked Size = \nAttributes = " + attributes;
	};
	struct Case {
		const char *	what;
		QString			listing;
		bool			known;
		quint64			total;
		quint64			count;
		QString			entry;
	};
	const Case cases[] = {
		{ "folders and files of a 7z archive",
		  listing({ sized("job17", "D drwxr-xr-x", "0"), sized("job17/big.bin", "A -rw-r--r--", "209715200"),
					sized("job17/wall.h6p", "A -rw-r--r--", "2") }), true, 209715202, 3, QString() },
		{ "a zip archive marks its folders", listing({ "Path = job17\nFolder = +\nSize = \nAttributes = D",
													   entry("job17/a", "A -rw-r--r--") }), true, 2, 2, QString() },
		{ "no entries", listing({}), true, 0, 0, QString() },
		{ "a file without size", listing({ entry("job17/a", "A"), "Path = job17/b\nFolder = -\nAttributes = A" }),
		  false, 0, 0, "job17/b" },
		{ "a size that is no number", listing({ sized("job17/a", "A", "lots") }), false, 0, 0, "job17/a" },
		{ "a negative size", listing({ sized("job17/a", "A", "-1") }), false, 0, 0, "job17/a" },
		{ "sizes that would wrap around", listing({ sized("a", "A", "18446744073709551615"), sized("b", "A", "2") }),
		  true, ~quint64(0), 2, QString() },
		{ "no line of dashes", "\n7-Zip [64] 16.02\n\nPath = x.7z\nType = 7z\n", false, 0, 0, QString() },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		quint64 total = 7;
		quint64 count = 7;
		QString entryPath;
		EXPECT_EQ(HyrSevenZip::statedSize(c.listing, total, count, entryPath), c.known);
		EXPECT_EQ(entryPath, c.entry);
		if (c.known) {
			EXPECT_EQ(total, c.total);
			EXPECT_EQ(count, c.count);
		}
	}
}


// The real program's listing of archives it wrote itself, with and without a link.
TEST(HyrSevenZip, ListingOfRealArchives) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	ASSERT_TRUE(QDir().mkpath(dir.filePath("job17/wall/log")));
	ASSERT_TRUE(test::writeText(dir.filePath("job17/wall.h6p"), "p"));
	ASSERT_TRUE(test::writeText(dir.filePath("job17/wall/log/screenlog.txt"), "l"));
	QProcess p;
	p.setWorkingDirectory(dir.path());
	p.start("7z", { "a", "-bd", "good.7z", "job17" });
	ASSERT_TRUE(p.waitForFinished(60000));
	ASSERT_EQ(p.exitCode(), 0);
	QString text;
	ASSERT_EQ(HyrSevenZip::list("7z", dir.filePath("good.7z"), text), 0);
	EXPECT_TRUE(text.contains("Path = job17/wall/log/screenlog.txt"));
	EXPECT_FALSE(HyrSevenZip::hasUnsafeEntries(text));
	// three folders and two files of one byte each
	quint64 total = 0;
	quint64 count = 0;
	QString entry;
	EXPECT_TRUE(HyrSevenZip::statedSize(text, total, count, entry)) << entry.toStdString();
	EXPECT_EQ(total, 2u);
	EXPECT_EQ(count, 5u);

	ASSERT_TRUE(QFile::link("/etc", dir.filePath("job17/lnk")));
	p.start("7z", { "a", "-bd", "link.7z", "job17" });
	ASSERT_TRUE(p.waitForFinished(60000));
	ASSERT_EQ(p.exitCode(), 0);
	ASSERT_EQ(HyrSevenZip::list("7z", dir.filePath("link.7z"), text), 0);
	EXPECT_TRUE(HyrSevenZip::hasUnsafeEntries(text));

	// what is no archive fails; a program that does not exist cannot be started
	ASSERT_TRUE(test::writeText(dir.filePath("garbage.7z"), "no archive"));
	EXPECT_NE(HyrSevenZip::list("7z", dir.filePath("garbage.7z"), text), 0);
	EXPECT_EQ(HyrSevenZip::list(dir.filePath("no-such-7z"), dir.filePath("good.7z"), text), HyrSevenZip::NOT_STARTED);
	EXPECT_EQ(HyrSevenZip::run(dir.filePath("no-such-7z"), { "x" }), HyrSevenZip::NOT_STARTED);
}


// The entries as their fields state them.
TEST(HyrSevenZip, ListingReadByItsFields) {
	std::vector<HyrSevenZip::Entry> entries;
	QString error;
	ASSERT_TRUE(HyrSevenZip::parseListing(listing({ entry("job17", "D drwxr-xr-x"), entry("job17/a", "A -rw-r--r--"),
		"Path = job17/l\nSize = 4\nAttributes = A lrwxrwxrwx", "Path = job17/z\nFolder = +\nSize = " }), entries, error))
		<< error.toStdString();
	ASSERT_EQ(entries.size(), 4u);
	EXPECT_EQ(entries[0].m_path, "job17");
	EXPECT_TRUE(entries[0].m_folder);
	EXPECT_FALSE(entries[1].m_folder);
	EXPECT_TRUE(entries[1].m_sized);
	EXPECT_EQ(entries[1].m_size, 2u);
	EXPECT_FALSE(entries[1].m_link);
	EXPECT_TRUE(entries[2].m_link);
	EXPECT_TRUE(entries[3].m_folder);
	EXPECT_FALSE(entries[3].m_sized);

	EXPECT_FALSE(HyrSevenZip::parseListing(listing({ "Path = a\nFolder = +\nFolder = -" }), entries, error));
	EXPECT_EQ(error.toStdString(), "line 14: field 'Folder' given twice in entry 'a'");
	EXPECT_FALSE(HyrSevenZip::parseListing(listing({ "Path = a\n/../b\nSize = 1" }), entries, error));
	EXPECT_EQ(error.toStdString(), "line 13 is no field: '/../b'");
	// 7-Zip's closing count between the entries is no entry; inside one it is no field
	EXPECT_TRUE(HyrSevenZip::parseListing(listing({ entry("a", "A") }) + "\nWarnings: 1\n", entries, error));
	EXPECT_FALSE(HyrSevenZip::parseListing(listing({ "Path = a\nWarnings: 1" }), entries, error));
	// the size of a file cannot be made to vanish by a field given twice
	quint64 total = 0;
	quint64 count = 0;
	QString entryPath;
	EXPECT_FALSE(HyrSevenZip::statedSize(listing({ "Path = big\nFolder = -\nFolder = +\nSize = 209715200" }), total,
										  count, entryPath));
}


// Unpacking counts the bytes 7-Zip writes: one file beyond the limit is cut by the file-size
// limit of the process, many files beyond it in all by the watch of the folder; both runs end as
// stopped. Within the limit the run succeeds.
TEST(HyrSevenZip, UnpackingStopsAtItsLimit) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// one file of 4 MiB of zeros, as gzip under a 7-Zip name whose trailer states 5 bytes
	{
		QFile zeros(dir.filePath("big"));
		ASSERT_TRUE(zeros.open(QIODevice::WriteOnly));
		zeros.write(QByteArray(4 << 20, '\0'));
	}
	QProcess p;
	p.setWorkingDirectory(dir.path());
	p.start("gzip", { "-n", "big" });
	ASSERT_TRUE(p.waitForFinished(60000));
	ASSERT_EQ(p.exitCode(), 0);
	QByteArray packed = test::fileBytes(dir.filePath("big.gz"));
	const char five[4] = { 5, 0, 0, 0 };
	packed.replace(packed.size() - 4, 4, QByteArray(five, 4));
	ASSERT_TRUE(test::writeText(dir.filePath("one.7z"), packed));
	ASSERT_TRUE(QFile::copy(dir.filePath("big.gz"), dir.filePath("true.7z")));
	QString text;
	ASSERT_EQ(HyrSevenZip::list("7z", dir.filePath("one.7z"), text), 0);
	EXPECT_TRUE(text.contains("\nSize = 5\n")) << text.toStdString();

	ASSERT_TRUE(QDir().mkpath(dir.filePath("out1")));
	EXPECT_EQ(HyrSevenZip::extract("7z", dir.filePath("one.7z"), dir.filePath("out1"), 1 << 20), HyrSevenZip::STOPPED);
	// (a gzip file without its name unpacks to the archive's base name)
	const QStringList out1 = QDir(dir.filePath("out1")).entryList(QDir::Files);
	for (const QString & f : out1)
		EXPECT_LE(QFileInfo(dir.filePath("out1/" + f)).size(), 1 << 20);
	ASSERT_TRUE(QDir().mkpath(dir.filePath("out2")));
	// the same zeros with their true size in the trailer, within the limit
	EXPECT_EQ(HyrSevenZip::extract("7z", dir.filePath("true.7z"), dir.filePath("out2"), 8 << 20), 0);
	EXPECT_EQ(QDir(dir.filePath("out2")).entryList(QDir::Files), QStringList{ "true" });
	EXPECT_EQ(QFileInfo(dir.filePath("out2/true")).size(), 4 << 20);

	// eight files of 1 MiB each, 8 MiB in all, with a limit of 3 MiB
	ASSERT_TRUE(QDir().mkpath(dir.filePath("many")));
	for (int i = 0; i < 8; ++i) {
		QFile f(dir.filePath(QString("many/f%1").arg(i)));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(QByteArray(1 << 20, '\0'));
	}
	p.start("7z", { "a", "-bd", "many.7z", "many" });
	ASSERT_TRUE(p.waitForFinished(60000));
	ASSERT_EQ(p.exitCode(), 0);
	ASSERT_TRUE(QDir().mkpath(dir.filePath("out3")));
	EXPECT_EQ(HyrSevenZip::extract("7z", dir.filePath("many.7z"), dir.filePath("out3"), 3 << 20), HyrSevenZip::STOPPED);
	EXPECT_EQ(HyrSevenZip::extract(dir.filePath("no-such-7z"), dir.filePath("many.7z"), dir.filePath("out3"), 3 << 20),
			  HyrSevenZip::NOT_STARTED);
}


TEST(HyrSevenZip, UnpackedFolderWalk) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString top = dir.filePath("t");
	ASSERT_TRUE(QDir().mkpath(top + "/job17/wall/.hidden"));
	ASSERT_TRUE(test::writeText(top + "/job17/wall/.hidden/file", "x"));
	EXPECT_TRUE(HyrSevenZip::containsOnlyFilesAndDirectories(top));

	// a link deep down, also a dangling one or one behind a hidden folder, is found
	ASSERT_TRUE(QFile::link("/nowhere", top + "/job17/wall/.hidden/dangling"));
	EXPECT_FALSE(HyrSevenZip::containsOnlyFilesAndDirectories(top));
	ASSERT_TRUE(QFile::remove(top + "/job17/wall/.hidden/dangling"));
	ASSERT_TRUE(QFile::link(dir.path(), top + "/job17/up"));
	EXPECT_FALSE(HyrSevenZip::containsOnlyFilesAndDirectories(top));
	ASSERT_TRUE(QFile::remove(top + "/job17/up"));

	// a pipe is no plain file
	ASSERT_EQ(::mkfifo(QFile::encodeName(top + "/job17/pipe").constData(), 0600), 0);
	EXPECT_FALSE(HyrSevenZip::containsOnlyFilesAndDirectories(top));
	ASSERT_TRUE(QFile::remove(top + "/job17/pipe"));
	EXPECT_TRUE(HyrSevenZip::containsOnlyFilesAndDirectories(top));

	// the folder itself as a link is refused too
	ASSERT_TRUE(QFile::link(top, dir.filePath("linked")));
	EXPECT_FALSE(HyrSevenZip::containsOnlyFilesAndDirectories(dir.filePath("linked")));
}
