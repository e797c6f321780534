#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_Path.h>

#include "TestHelpers.h"

using KOR::Path;

namespace {

class FileUtilsTest : public test::TempDirTest {};

} // namespace


// *** Files a reader may open ***

// A reader opens only a regular file within its size limit: a folder, a device or a pipe (which
// would block the reader) and a file over the limit are refused with the path and the kind of
// file named; a link to a regular file is followed.
TEST_F(FileUtilsTest, InputFileMustBeARegularFileWithinItsLimit) {
	test::writeFile(m_tmp.file("wall.h6p"), "0123456789");
	ASSERT_EQ(::mkfifo(m_tmp.file("pipe.h6p").c_str(), 0600), 0);
	ASSERT_EQ(::symlink("/dev/zero", m_tmp.file("zero.h6p").c_str()), 0);
	ASSERT_EQ(::symlink(m_tmp.file("wall.h6p").c_str(), m_tmp.file("link.h6p").c_str()), 0);
	const auto check = [&](const std::string & name, std::uint64_t limit) {
		return test::exceptionText([&] {
			KOR::check_input_file(fileName(name), limit, "Project file", "[test]"); });
	};
	KOR::check_input_file(fileName("wall.h6p"), 10, "Project file", "[test]");
	KOR::check_input_file(fileName("link.h6p"), 10, "Project file", "[test]");
	EXPECT_EQ(check("wall.h6p", 9), "Project file '" + m_dir + "/wall.h6p' holds 10 bytes, more than the 9 bytes such a "
			  "file may have.");
	for (const char * name : {"pipe.h6p", "zero.h6p"})
		EXPECT_EQ(check(name, 100), "Project file '" + fileName(name).str() + "' is not a regular file (a folder, a device "
				  "or a pipe).") << name;
	EXPECT_EQ(check(".", 100), "Project file '" + fileName(".").str() + "' is a folder, not a file.");
	EXPECT_EQ(check("none.h6p", 100), "Project file '" + m_dir + "/none.h6p' does not exist.");
	// the limits of the readers: 1 GiB for project and material files, 2 GiB for climate data
	EXPECT_EQ(KOR::MAX_PROJECT_FILE_BYTES, 1073741824u);
	EXPECT_EQ(KOR::MAX_CLIMATE_FILE_BYTES, 2147483648u);
	// a sparse file one byte over the limit takes no space
	ASSERT_EQ(::truncate(m_tmp.file("wall.h6p").c_str(), static_cast<off_t>(KOR::MAX_PROJECT_FILE_BYTES + 1)), 0);
	EXPECT_NE(check("wall.h6p", KOR::MAX_PROJECT_FILE_BYTES).find("holds 1073741825 bytes, more than the 1073741824"),
			  std::string::npos);
	KOR::check_input_file(fileName("wall.h6p"), KOR::MAX_CLIMATE_FILE_BYTES, "Climate data file", "[test]");
}


// *** Streams ***

TEST_F(FileUtilsTest, OpenOfstreamAndIfstream) {
	const Path p = fileName("out.txt");
	std::ofstream out;
	out.setstate(std::ios_base::eofbit); // cleared on success
	ASSERT_TRUE(KOR::open_ofstream(out, p, std::ios_base::trunc));
	EXPECT_TRUE(out.good());
	out << "line 1\nline 2\n";
	out.close();

	std::ifstream in;
	ASSERT_TRUE(KOR::open_ifstream(in, p, std::ios_base::in));
	std::string line;
	std::getline(in, line);
	EXPECT_EQ(line, "line 1");

	// the output flag is added: mode "app" alone appends
	std::ofstream app;
	ASSERT_TRUE(KOR::open_ofstream(app, p, std::ios_base::app));
	app << "line 3\n";
	app.close();
	EXPECT_EQ(KOR::file2String(p), "line 1\nline 2\nline 3\n");
}

TEST_F(FileUtilsTest, OpenFailuresSetFailBit) {
	std::ifstream in;
	EXPECT_FALSE(KOR::open_ifstream(in, Path(m_dir) / "missing.txt", std::ios_base::in));
	EXPECT_TRUE(in.fail());
	std::ofstream out;
	EXPECT_FALSE(KOR::open_ofstream(out, Path(m_dir) / "no/such/dir/x.txt", std::ios_base::trunc));
	EXPECT_TRUE(out.fail());
	// a placeholder is not resolved here
	std::ifstream ph;
	EXPECT_FALSE(KOR::open_ifstream(ph, Path("${Project Directory}/x.txt"), std::ios_base::in));
}

TEST_F(FileUtilsTest, CreateStreams) {
	const Path p = fileName("created.txt");
	std::unique_ptr<std::ofstream> out(KOR::create_ofstream(p, std::ios_base::trunc));
	ASSERT_NE(out, nullptr);
	EXPECT_TRUE(out->good());
	*out << "abc";
	out->close();

	std::unique_ptr<std::ifstream> in(KOR::create_ifstream(p, std::ios_base::binary));
	ASSERT_NE(in, nullptr);
	EXPECT_TRUE(in->good());
	std::string s;
	*in >> s;
	EXPECT_EQ(s, "abc");

	std::unique_ptr<std::ifstream> missing(KOR::create_ifstream(Path(m_dir) / "missing"));
	ASSERT_NE(missing, nullptr);
	EXPECT_TRUE(missing->fail());
	std::unique_ptr<std::ofstream> bad(KOR::create_ofstream(Path(m_dir) / "no/dir/x"));
	ASSERT_NE(bad, nullptr);
	EXPECT_TRUE(bad->fail());
}


// *** All-or-nothing writes ***

namespace {

/*! Sets the umask for the lifetime of the scope. */
struct Umask {
	explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
	~Umask() { ::umask(m_old); }
	mode_t m_old;
};

mode_t permissions(const std::string & fileName) {
	struct stat info;
	EXPECT_EQ(::stat(fileName.c_str(), &info), 0) << fileName;
	return info.st_mode & 07777;
}

} // namespace

TEST_F(FileUtilsTest, WriteFileAtomicallyCreatesAndReplaces) {
	Umask mask(022);
	const Path p = fileName("out.dat");
	const std::string content("a\r\nb\0c\n", 7);
	std::string err = "stale";
	ASSERT_TRUE(KOR::write_file_atomically(p, content, &err));
	EXPECT_EQ(err, "");
	EXPECT_EQ(test::readFile(p.str()), content);
	EXPECT_EQ(permissions(p.str()), 0644u);	// 0666 less the umask

	// a longer old file is replaced completely, its permissions stay
	test::writeFile(p.str(), std::string(1000, 'x'));
	ASSERT_EQ(::chmod(p.str().c_str(), 0640), 0);
	ASSERT_TRUE(KOR::write_file_atomically(p, [](std::ostream & out) {
		out << "value " << 42 << '\n';
		return true;
	}));
	EXPECT_EQ(test::readFile(p.str()), "value 42\n");
	EXPECT_EQ(permissions(p.str()), 0640u);

	// empty content gives an empty file
	ASSERT_TRUE(KOR::write_file_atomically(p, std::string()));
	EXPECT_EQ(test::readFile(p.str()), "");
	EXPECT_EQ(entries(), std::vector<std::string>{"out.dat"});	// no temporary file
}

TEST_F(FileUtilsTest, WriteFileAtomicallyTemporaryFile) {
	Umask mask(022);
	// the temporary file lies beside the target under a short name, so a target name that just
	// fits the file system (255 bytes) can be written
	const std::string longName(250, 'n');
	const Path target = fileName(longName + ".txt");
	test::writeFile(target.str(), "old");
	ASSERT_EQ(::chmod(target.str().c_str(), 0600), 0);

	// the temporary file has the target's permissions before any data arrives
	std::vector<std::string> seen;
	mode_t modeBeforeData = 0;
	std::string err;
	ASSERT_TRUE(KOR::write_file_atomically(target, [&](std::ostream & out) {
		seen = entries();
		for (const std::string & e : seen)
			if (e != longName + ".txt")
				modeBeforeData = permissions(m_dir + "/" + e);
		out << "new";
		return true;
	}, &err)) << err;
	ASSERT_EQ(seen.size(), 2u);
	EXPECT_EQ(seen[0].compare(0, 5, ".~hyg"), 0) << seen[0];
	EXPECT_LT(seen[0].size(), 40u);
	EXPECT_EQ(modeBeforeData, 0600u);
	EXPECT_EQ(test::readFile(target.str()), "new");
	EXPECT_EQ(permissions(target.str()), 0600u);
	EXPECT_EQ(entries(), std::vector<std::string>{longName + ".txt"});

	// a file name in the working directory (no folder part)
	test::WorkingDirectory wd(m_dir);
	ASSERT_TRUE(KOR::write_file_atomically(Path("plain.txt"), "plain", &err)) << err;
	EXPECT_EQ(test::readFile(m_dir + "/plain.txt"), "plain");
}

TEST_F(FileUtilsTest, WriteFileAtomicallyPassesLargeAndPiecewiseContent) {
	// pieces below, at and above the stream's buffer size, so that both the buffered and the
	// direct way to the file are taken and every byte must arrive in order
	std::string expected;
	const std::size_t sizes[] = {1, 100, 65535, 65536, 3, 200000, 7};
	ASSERT_TRUE(KOR::write_file_atomically(fileName("big.dat"), [&expected, &sizes](std::ostream & out) {
		char next = 0;
		for (std::size_t n : sizes) {
			std::string piece(n, ' ');
			for (char & c : piece)
				c = next++;
			expected += piece;
			out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
			out.put('|');
			expected += '|';
		}
		return true;
	}));
	EXPECT_EQ(test::readFile(m_dir + "/big.dat"), expected);
}

TEST_F(FileUtilsTest, WriteFileAtomicallyWritesThroughLinks) {
	const std::string target = m_tmp.writeFile("target.txt", "old");
	ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
	const std::string link = m_dir + "/link.txt";
	ASSERT_EQ(::symlink("target.txt", link.c_str()), 0);	// relative to the link's directory

	ASSERT_TRUE(KOR::write_file_atomically(Path(link), "new"));
	struct stat info;
	ASSERT_EQ(::lstat(link.c_str(), &info), 0);
	EXPECT_TRUE(S_ISLNK(info.st_mode));
	EXPECT_EQ(test::readFile(target), "new");
	EXPECT_EQ(permissions(target), 0600u);
	EXPECT_EQ(entries(), (std::vector<std::string>{"link.txt", "target.txt"}));

	// a link pointing nowhere is replaced by the file
	const std::string dangling = m_dir + "/dangling.txt";
	ASSERT_EQ(::symlink("nowhere.txt", dangling.c_str()), 0);
	ASSERT_TRUE(KOR::write_file_atomically(Path(dangling), "file"));
	ASSERT_EQ(::lstat(dangling.c_str(), &info), 0);
	EXPECT_TRUE(S_ISREG(info.st_mode));
	EXPECT_EQ(test::readFile(dangling), "file");
}

TEST_F(FileUtilsTest, WriteNamedFileAtomicallyTakesTheNameAsGiven) {
	// a KOR::Path drops the blanks around a name, the plain name keeps them
	ASSERT_TRUE(KOR::write_named_file_atomically(m_dir + "/ blank.txt ", "plain"));
	ASSERT_TRUE(KOR::write_file_atomically(Path(m_dir + "/ blank.txt "), "path"));
	EXPECT_EQ(test::readFile(m_dir + "/ blank.txt "), "plain");
	EXPECT_EQ(test::readFile(m_dir + "/ blank.txt"), "path");
	EXPECT_EQ(entries(), (std::vector<std::string>{" blank.txt", " blank.txt "}));
}

TEST_F(FileUtilsTest, WriteFileAtomicallyFailureLeavesTargetUntouched) {
	const std::string old("old content\0with a zero byte", 28);
	const std::string target = m_tmp.writeFile("target.txt", old);
	ASSERT_TRUE(::mkdir((m_dir + "/sub").c_str(), 0755) == 0);
	const std::vector<std::string> before = entries();

	const std::function<bool(std::ostream &)> writeAndFail = [](std::ostream & out) {
		out << std::string(100000, 'n');	// more than fits into the stream's buffer
		return false;
	};
	const std::function<bool(std::ostream &)> failStream = [](std::ostream & out) {
		out << "new";
		out.setstate(std::ios_base::badbit);
		return true;
	};
	const std::function<bool(std::ostream &)> writeNew = [](std::ostream & out) {
		out << "new";
		return true;
	};
	struct Case {
		const char *								what;
		std::string									fileName;
		std::function<bool(std::ostream &)>			writer;
	};
	const Case cases[] = {
		{"writer returns false",		target,							writeAndFail},
		{"stream left failed",			target,							failStream},
		{"missing directory",			m_dir + "/missing/target.txt",	writeNew},
		{"directory as target",			m_dir + "/sub",					writeNew},
		{"empty name",					std::string(),					writeNew},
	};
	for (const Case & c : cases) {
		std::string err;
		EXPECT_FALSE(KOR::write_named_file_atomically(c.fileName, c.writer, &err)) << c.what;
		EXPECT_FALSE(err.empty()) << c.what;
		EXPECT_FALSE(KOR::write_file_atomically(Path(c.fileName), c.writer)) << c.what;
		EXPECT_EQ(test::readFile(target), old) << c.what;
		EXPECT_EQ(entries(), before) << c.what;	// no temporary file left
	}

	// an exception of the writer passes on; the temporary file is removed
	EXPECT_EQ(test::messageOf([&]{
		KOR::write_file_atomically(Path(target), [](std::ostream & out) -> bool {
			out << "new";
			throw KOR::Exception("Broken value.", "[Writer]");
		});
	}), "Broken value.");
	EXPECT_EQ(test::readFile(target), old);
	EXPECT_EQ(entries(), before);
}


// A file written and synced: created with its bytes (a zero byte among them) or emptied and
// written anew; one that cannot be opened tells so with the system's error; the folder of a file
// syncs, also the working directory's for a name without folder.
TEST_F(FileUtilsTest, WriteFileSyncedAndSyncFolder) {
	const std::string bytes("block\0of a check point", 23);
	const std::string file = m_dir + "/restart.bin.tmp";
	bool opened = false;
	EXPECT_EQ(KOR::write_file_synced(Path(file), bytes.data(), bytes.size(), &opened), 0);
	EXPECT_TRUE(opened);
	EXPECT_EQ(test::readFile(file), bytes);
	EXPECT_EQ(KOR::write_file_synced(Path(file), "x", 1), 0);
	EXPECT_EQ(test::readFile(file), "x");

	const struct {
		const char * what;
		std::string file;
		int err;
	} failures[] = {
		{"missing folder", m_dir + "/missing/restart.bin.tmp", ENOENT},
		{"a folder in its place", m_dir, EISDIR},
	};
	for (const auto & f : failures) {
		SCOPED_TRACE(f.what);
		opened = true;
		EXPECT_EQ(KOR::write_file_synced(Path(f.file), bytes.data(), bytes.size(), &opened), f.err);
		EXPECT_FALSE(opened);
	}

	EXPECT_EQ(KOR::sync_folder_of(Path(file)), 0);
	EXPECT_EQ(KOR::sync_folder_of(Path("restart.bin")), 0);
}


// *** Reading ***

TEST_F(FileUtilsTest, ReadOneLine) {
	EXPECT_EQ(KOR::read_one_line(writeFile("a.txt", "first\nsecond\n")), "first");
	EXPECT_EQ(KOR::read_one_line(writeFile("b.txt", "first\r\nsecond\r\n")), "first\r");
	EXPECT_EQ(KOR::read_one_line(writeFile("c.txt", "no line feed")), "no line feed");
	EXPECT_EQ(KOR::read_one_line(writeFile("d.txt", "\nsecond")), "");

	const Path empty = writeFile("empty.txt", "");
	try {
		KOR::read_one_line(empty);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Error reading file '" + empty.str() + "'");
		EXPECT_EQ(std::string(ex.location()), "[KOR::readFirstLine]");
	}
	EXPECT_THROW(KOR::read_one_line(Path(m_dir) / "missing.txt"), KOR::Exception);
}

TEST_F(FileUtilsTest, File2String) {
	const std::string content("a\r\nb\0c\n", 7);
	EXPECT_EQ(KOR::file2String(writeFile("bin.dat", content)), content);
	EXPECT_EQ(KOR::file2String(writeFile("empty.dat", "")), "");
	EXPECT_EQ(KOR::file2String(Path(m_dir) / "missing.dat"), "");
}

TEST_F(FileUtilsTest, ReadSomeBytes) {
	const Path p = writeFile("bytes.dat", std::string("\x01\x02\xFF\x00\x05", 5));
	std::string err = "stale";
	std::vector<unsigned char> b = KOR::read_some_bytes(p, 3, err);
	EXPECT_EQ(b, (std::vector<unsigned char>{0x01, 0x02, 0xFF}));
	EXPECT_EQ(err, "");

	err = "stale";
	b = KOR::read_some_bytes(p, 100, err);
	EXPECT_EQ(b, (std::vector<unsigned char>{0x01, 0x02, 0xFF, 0x00, 0x05}));
	EXPECT_EQ(err, "");

	err = "stale";
	b = KOR::read_some_bytes(p, 0, err);
	EXPECT_TRUE(b.empty());
	EXPECT_EQ(err, "");

	b = KOR::read_some_bytes(Path(m_dir) / "missing.dat", 10, err);
	EXPECT_TRUE(b.empty());
	EXPECT_EQ(err, "Cannot open file");
}


// *** Home directory ***

TEST(FileUtils, UserDirectoryIgnoresHOME) {
	struct passwd * pw = getpwuid(getuid());
	const std::string expected = (pw != nullptr && pw->pw_dir != nullptr) ? Path(pw->pw_dir).str() : std::string();
	const char * oldHome = std::getenv("HOME");
	const std::string saved = oldHome != nullptr ? oldHome : "";
	setenv("HOME", "/somewhere/else", 1);
	EXPECT_EQ(KOR::userDirectory().str(), expected);
	if (oldHome != nullptr)
		setenv("HOME", saved.c_str(), 1);
	else
		unsetenv("HOME");
}


// *** Numbers in file names ***

TEST(FileUtils, ExtractIDFromFilename) {
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("materials/Brick_101.m6")), 101u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick_101b.m6")), 101u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick.m6")), 0u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick_x.m6")), 0u);
	// only the file name counts, not the folders above it
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("dir_5/Brick.m6")), 0u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("my_materials/Brick_12.m6")), 12u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("db_3.d/Brick")), 0u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick_ 42.m6")), 42u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("/db/Brick_7")), 7u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick_1.old.m6")), 1u); // reading stops at the point
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick_-5.m6")), 0u);	// no ID, not 4294967291
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick_4294967296.m6")), 0u);
	EXPECT_THROW(KOR::extract_ID_from_filename(Path()), KOR::Exception);
}

TEST(FileUtils, ReplaceIDInFilename) {
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("mat/Brick_101.m6"), 205).str(), "mat/Brick_205.m6");
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("mat/Brick.m6"), 7).str(), "mat/Brick_7.m6");
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("Brick_1.old.m6"), 9).str(), "Brick_9.m6");
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("/db/Brick_old_3.m6"), 4000000000u).str(), "/db/Brick_old_4000000000.m6");
	EXPECT_FALSE(KOR::replace_ID_in_filename(Path("mat/Brick_101"), 5).isValid());
	// the folder never changes, whatever underscores or points it holds
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("my_materials/Brick.m6"), 7).str(), "my_materials/Brick_7.m6");
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("/u/my_db/Brick_3.m6"), 9).str(), "/u/my_db/Brick_9.m6");
	EXPECT_FALSE(KOR::replace_ID_in_filename(Path("my.db/Brick_3"), 5).isValid());
	EXPECT_FALSE(KOR::replace_ID_in_filename(Path(), 5).isValid());
}

TEST(FileUtils, ExtractNumberSuffix) {
	Path base("stale");
	int number = 1;
	EXPECT_TRUE(KOR::extract_number_suffix(Path("data/Berlin.csv?3"), base, number));
	EXPECT_EQ(base.str(), "data/Berlin.csv");
	EXPECT_EQ(number, 3);

	number = 1;
	EXPECT_FALSE(KOR::extract_number_suffix(Path("data/Berlin.csv"), base, number));
	EXPECT_EQ(base.str(), "data/Berlin.csv");
	EXPECT_EQ(number, 1);

	EXPECT_FALSE(KOR::extract_number_suffix(Path("data/Berlin.csv?x"), base, number));
	EXPECT_EQ(base.str(), "data/Berlin.csv?x");
	EXPECT_EQ(number, 1);

	EXPECT_TRUE(KOR::extract_number_suffix(Path("/c/a.b.tsv?12"), base, number));
	EXPECT_EQ(base.str(), "/c/a.b.tsv");
	EXPECT_EQ(number, 12);

	// the column number is read whole: "12x" is none, and no column 12 is cut out of it
	number = 1;
	EXPECT_FALSE(KOR::extract_number_suffix(Path("/c/a.b.tsv?12x"), base, number));
	EXPECT_EQ(base.str(), "/c/a.b.tsv?12x");
	EXPECT_EQ(number, 1);

	// column numbers that are negative or do not fit an int are no column numbers
	for (const char * ref : {"data/Berlin.csv?-3", "data/Berlin.csv?4294967295", "data/Berlin.csv?2147483648"}) {
		number = 1;
		EXPECT_FALSE(KOR::extract_number_suffix(Path(ref), base, number)) << ref;
		EXPECT_EQ(base.str(), ref);
		EXPECT_EQ(number, 1) << ref;
	}
	EXPECT_TRUE(KOR::extract_number_suffix(Path("data/Berlin.csv?2147483647"), base, number));
	EXPECT_EQ(number, 2147483647);

	EXPECT_THROW(KOR::extract_number_suffix(Path(), base, number), KOR::Exception);
}


// What write_file_atomically() leaves behind when its process is killed before the rename is
// known by its name alone: only regular files ".~hyg<digits>-<digits>.tmp" of the folder itself go.
TEST_F(FileUtilsTest, StaleTemporaryFilesAreKnownByTheirName) {
	const struct {
		const char * name;
		bool removed;
	} cases[] = {
		{".~hyg123-4.tmp", true},
		{".~hyg1-0.tmp", true},
		{".~hyg-4.tmp", false},
		{".~hyg12-.tmp", false},
		{".~hygx-4.tmp", false},
		{".~hyg1-2-3.tmp", false},
		{".~hyg1-2.tmpx", false},
		{"a.~hyg1-2.tmp", false},
		{"restart.bin", false},
	};
	for (const auto & c : cases)
		test::writeFile(m_tmp.file(c.name), "x");
	std::filesystem::create_directory(m_dir + "/.~hyg5-6.tmp");
	std::filesystem::create_directory(m_dir + "/sub");
	test::writeFile(m_tmp.file("sub/.~hyg7-8.tmp"), "x");
	EXPECT_EQ(KOR::remove_stale_temporary_files(Path(m_dir)), 2u);
	for (const auto & c : cases)
		EXPECT_EQ(std::filesystem::exists(m_tmp.file(c.name)), !c.removed) << c.name;
	EXPECT_TRUE(std::filesystem::is_directory(m_dir + "/.~hyg5-6.tmp"));
	EXPECT_TRUE(std::filesystem::exists(m_tmp.file("sub/.~hyg7-8.tmp")));
	EXPECT_EQ(KOR::remove_stale_temporary_files(fileName("missing")), 0u);
}


// A copy replaces its target whole: the bytes of the source (none for an empty one), or, when the
// source cannot be read, the target as it was.
TEST_F(FileUtilsTest, CopyFileAtomically) {
	std::string big(200000, '\0');
	for (std::size_t i = 0; i < big.size(); ++i)
		big[i] = static_cast<char>(i * 7);
	for (const std::string & content : {std::string(), std::string("a"), big}) {
		test::writeFile(m_tmp.file("source"), content);
		test::writeFile(m_tmp.file("target"), "old");
		std::string reason = "x";
		EXPECT_TRUE(KOR::copy_file_atomically(fileName("source"), fileName("target"), &reason)) << reason;
		EXPECT_EQ(reason, "");
		EXPECT_EQ(test::readFile(m_tmp.file("target")), content);
	}
	test::writeFile(m_tmp.file("target"), "old");
	std::string reason;
	EXPECT_FALSE(KOR::copy_file_atomically(fileName("none"), fileName("target"), &reason));
	EXPECT_EQ(reason, "Cannot open '" + m_dir + "/none' for reading: No such file or directory");
	EXPECT_EQ(test::readFile(m_tmp.file("target")), "old");
	EXPECT_EQ(test::entries(m_dir), (std::vector<std::string>{"source", "target"}));
}


// *** Next free numbered names ***

// The rule of every "next free numbered name" stops: at the first free name, at a look-up that
// cannot tell (no later number does better: the folder or the name stays as it is), and after a
// bounded number of tries of a look-up that never finds one free. The reason names the names.
TEST(FileUtils, FirstFreeNumberedNameStopsAndSaysWhy) {
	const auto nameOf = [](unsigned int n) { return "T.kept-" + std::to_string(n); };
	struct Case {
		const char *			what;
		unsigned int			first;
		unsigned int			freeFrom;		///< the first number found free (0: none)
		unsigned int			unknownFrom;	///< the first number the look-up cannot tell (0: none)
		unsigned int			maxTries;
		std::string				name;
		std::string				reason;
		unsigned int			looks;
	};
	const Case cases[] = {
		{ "free at once", 1, 1, 0, 1000, "T.kept-1", "", 1 },
		{ "free at the third", 1, 3, 0, 1000, "T.kept-3", "", 3 },
		{ "never free", 1, 0, 0, 1000, "", "No free name from 'T.kept-1' to 'T.kept-1000' (1000 names tried).", 1000 },
		{ "never free, from 7, 5 tries", 7, 0, 0, 5, "", "No free name from 'T.kept-7' to 'T.kept-11' (5 names tried).",
		  5 },
		{ "free beyond the tries", 1, 6, 0, 5, "", "No free name from 'T.kept-1' to 'T.kept-5' (5 names tried).", 5 },
		{ "cannot tell at the second", 1, 5, 2, 1000, "", "cannot tell 'T.kept-2'", 2 },
		// the numbers end before the tries
		{ "to the last number", 4294967294u, 0, 0, 1000, "", "No free name from 'T.kept-4294967294' to "
		  "'T.kept-4294967295' (2 names tried).", 2 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		unsigned int looks = 0;
		std::string reason;
		const std::string name = KOR::first_free_numbered_name(nameOf, c.first,
			[&](const std::string & candidate, std::string & why) {
				++looks;
				const unsigned int n = static_cast<unsigned int>(std::stoul(candidate.substr(7)));
				if (c.unknownFrom != 0 && n >= c.unknownFrom) {
					why = "cannot tell '" + candidate + "'";
					return KOR::NL_UNKNOWN;
				}
				return c.freeFrom != 0 && n >= c.freeFrom ? KOR::NL_FREE : KOR::NL_TAKEN;
			}, reason, c.maxTries);
		EXPECT_EQ(name, c.name);
		EXPECT_EQ(reason, c.reason);
		EXPECT_EQ(looks, c.looks);
	}
}


// The look-up in the file system tells a free name, a taken one (a link to nothing too) and
// one it cannot tell: a name too long to be formed, a "folder" that is a file.
TEST_F(FileUtilsTest, LookUpPathTellsFreeTakenAndWhyNot) {
	test::writeFile(m_dir + "/file", "x");
	ASSERT_EQ(::symlink((m_dir + "/nothing").c_str(), (m_dir + "/dangling").c_str()), 0);
	std::string reason;
	EXPECT_EQ(KOR::look_up_path(m_dir + "/free", reason), KOR::NL_FREE);
	EXPECT_EQ(KOR::look_up_path(m_dir + "/file", reason), KOR::NL_TAKEN);
	EXPECT_EQ(KOR::look_up_path(m_dir + "/dangling", reason), KOR::NL_TAKEN);
	EXPECT_EQ(reason, "");
	const std::string longName = m_dir + "/" + std::string(256, 'a');
	EXPECT_EQ(KOR::look_up_path(longName, reason), KOR::NL_UNKNOWN);
	EXPECT_EQ(reason, "Cannot find out whether '" + longName + "' exists: File name too long");
	EXPECT_EQ(KOR::look_up_path(m_dir + "/file/x", reason), KOR::NL_UNKNOWN);
	EXPECT_EQ(reason, "Cannot find out whether '" + m_dir + "/file/x' exists: Not a directory");
}
