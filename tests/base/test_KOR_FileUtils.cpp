#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_Path.h>

using KOR::Path;

namespace {

/*! A fresh temporary directory for each test; removed with its files afterwards. */
class FileUtilsTest : public ::testing::Test {
protected:
	void SetUp() override {
		char tmpl[] = "/tmp/hygrion_fileutils_XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		m_dir = tmpl;
	}
	void TearDown() override {
		for (const std::string & f : m_files)
			std::remove(f.c_str());
		rmdir(m_dir.c_str());
	}

	/*! Writes a file with the given bytes into the temporary directory; returns its path. */
	Path writeFile(const std::string & name, const std::string & content) {
		const std::string fname = m_dir + "/" + name;
		std::ofstream out(fname, std::ios_base::binary | std::ios_base::trunc);
		out << content;
		m_files.push_back(fname);
		return Path(fname);
	}

	/*! Registers a file created by a test for removal. */
	Path fileName(const std::string & name) {
		m_files.push_back(m_dir + "/" + name);
		return Path(m_dir) / name;
	}

	std::string					m_dir;
	std::vector<std::string>	m_files;
};

} // namespace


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
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("dir_5/Brick.m6")), 5u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick_ 42.m6")), 42u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("/db/Brick_7")), 7u);
	EXPECT_EQ(KOR::extract_ID_from_filename(Path("Brick_1.old.m6")), 1u); // reading stops at the point
	EXPECT_THROW(KOR::extract_ID_from_filename(Path()), KOR::Exception);
}

TEST(FileUtils, ReplaceIDInFilename) {
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("mat/Brick_101.m6"), 205).str(), "mat/Brick_205.m6");
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("mat/Brick.m6"), 7).str(), "mat/Brick_7.m6");
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("Brick_1.old.m6"), 9).str(), "Brick_9.m6");
	EXPECT_EQ(KOR::replace_ID_in_filename(Path("/db/Brick_old_3.m6"), 4000000000u).str(), "/db/Brick_old_4000000000.m6");
	EXPECT_FALSE(KOR::replace_ID_in_filename(Path("mat/Brick_101"), 5).isValid());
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

	EXPECT_TRUE(KOR::extract_number_suffix(Path("/c/a.b.tsv?12x"), base, number));
	EXPECT_EQ(base.str(), "/c/a.b.tsv");
	EXPECT_EQ(number, 12);

	EXPECT_THROW(KOR::extract_number_suffix(Path(), base, number), KOR::Exception);
}
