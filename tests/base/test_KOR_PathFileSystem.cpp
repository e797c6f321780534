#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <KOR_FileUtils.h>
#include <KOR_Path.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using KOR::Path;
namespace fs = std::filesystem;

namespace {

using test::entries;
using test::readFile;
using test::writeFile;

/*! Sorted copy of a list of names. */
std::vector<std::string> sorted(std::vector<std::string> v) {
	std::sort(v.begin(), v.end());
	return v;
}

/*! A fresh temporary directory for each test; the working directory, HOME, TZ and the umask are
	restored and the directory is removed afterwards.
*/
class PathFileSystemTest : public ::testing::Test {
protected:
	void SetUp() override {
		char cwd[4096];
		ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
		m_cwd = cwd;
		const char * home = std::getenv("HOME");
		m_hadHome = home != nullptr;
		if (m_hadHome)
			m_home = home;
		m_umask = umask(022);
		const char * tz = std::getenv("TZ");
		m_hadTZ = tz != nullptr;
		if (m_hadTZ)
			m_tz = tz;
	}

	void TearDown() override {
		ASSERT_EQ(chdir(m_cwd.c_str()), 0);
		if (m_hadHome)
			setenv("HOME", m_home.c_str(), 1);
		else
			unsetenv("HOME");
		if (m_hadTZ)
			setenv("TZ", m_tz.c_str(), 1);
		else
			unsetenv("TZ");
		tzset();
		umask(m_umask);
	}

	/*! Absolute file name inside the temporary directory. */
	std::string at(const std::string & name) const { return m_tmp.file(name); }

	test::TempDir		m_tmp{"hygrion_pathfs"};
	const std::string	m_dir = m_tmp.path();
	std::string			m_cwd;
	std::string			m_home;
	bool				m_hadHome = false;
	std::string			m_tz;
	bool				m_hadTZ = false;
	mode_t				m_umask = 022;
};

} // namespace


// *** Queries ***

TEST_F(PathFileSystemTest, KindQueriesFollowLinks) {
	fs::create_directory(at("dir"));
	writeFile(at("file.txt"), "abc");
	fs::create_directory_symlink(at("dir"), at("dirlink"));
	fs::create_symlink(at("missing"), at("broken"));
	ASSERT_EQ(mkfifo(at("pipe").c_str(), 0644), 0);

	struct Case { std::string path; int kind; };
	const Case cases[] = {
		{at("dir"), 0}, {at("dir/"), 0}, {at("dirlink"), 0}, {"/", 0}, {"/tmp/", 0},
		{at("file.txt"), 1}, {at("pipe"), 1},
		{at("broken"), 2}, {at("missing"), 2}, {at("file.txt/x"), 2}, {"", 2}
	};
	for (const Case & c : cases) {
		const Path p(c.path);
		EXPECT_EQ(p.directoryExists(c.path), c.kind) << c.path;
		EXPECT_EQ(p.exists(), c.kind != 2) << c.path;
		EXPECT_EQ(p.isDirectory(), c.kind == 0) << c.path;
		EXPECT_EQ(p.isFile(), c.kind == 1) << c.path;
	}
}


TEST_F(PathFileSystemTest, FileSizeAndTime) {
	writeFile(at("empty"), "");
	writeFile(at("five"), "12345");
	ASSERT_EQ(mkfifo(at("pipe").c_str(), 0644), 0);
	EXPECT_EQ(Path(at("five")).fileSize(), 5);
	EXPECT_EQ(Path(at("empty")).fileSize(), 0);
	EXPECT_EQ(Path(m_dir).fileSize(), -1);
	EXPECT_EQ(Path(at("missing")).fileSize(), -1);
	// a pipe is never opened (that would block until a writer appears)
	EXPECT_EQ(Path(at("pipe")).fileSize(), 0);

	struct stat st;
	ASSERT_EQ(stat(at("five").c_str(), &st), 0);
	EXPECT_EQ(Path(at("five")).lastWriteTime(), static_cast<std::int64_t>(st.st_mtime));
	EXPECT_EQ(Path(at("five")).fileTime(), static_cast<std::int64_t>(st.st_mtime));
	EXPECT_EQ(Path(at("missing")).lastWriteTime(), -1);
}


TEST_F(PathFileSystemTest, SetCurrent) {
	EXPECT_TRUE(Path::setCurrent(Path(m_dir)));
	EXPECT_EQ(Path::current().str(), m_dir);
	EXPECT_FALSE(Path::setCurrent(Path(at("missing"))));
	EXPECT_EQ(Path::current().str(), m_dir);
}


// *** makePath ***

TEST_F(PathFileSystemTest, MakePathCreatesChain) {
	test::MessageCapture capture;
	EXPECT_TRUE(Path::makePath(Path(at("a/b/c"))));
	EXPECT_TRUE(fs::is_directory(at("a")));
	EXPECT_TRUE(fs::is_directory(at("a/b")));
	EXPECT_TRUE(fs::is_directory(at("a/b/c")));
	struct stat st;
	ASSERT_EQ(stat(at("a/b/c").c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 0777, 0755u);

	// existing directory: nothing to do
	EXPECT_TRUE(Path::makePath(Path(at("a/b"))));
	// relative path below the working directory
	ASSERT_TRUE(Path::setCurrent(Path(m_dir)));
	EXPECT_TRUE(Path::makePath(Path("rel/x")));
	EXPECT_TRUE(fs::is_directory(at("rel/x")));
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_FALSE(Path::makePath(Path()));
}


TEST_F(PathFileSystemTest, MakePathFailures) {
	writeFile(at("file"), "x");
	test::MessageCapture capture;
	// an existing file, and a path below it: false without a message
	EXPECT_FALSE(Path::makePath(Path(at("file"))));
	EXPECT_FALSE(Path::makePath(Path(at("file/sub/dir"))));
	EXPECT_TRUE(capture.m_entries.empty());

	// a dangling link is no directory and cannot become one
	fs::create_symlink(at("missing/target"), at("dangling"));
	EXPECT_FALSE(Path::makePath(Path(at("dangling"))));
	EXPECT_TRUE(capture.m_entries.empty());

	// a component that the file system rejects: reported with the whole requested path
	const std::string longName(300, 'n');
	EXPECT_FALSE(Path::makePath(Path(at(longName + "/sub"))));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "ENAMETOOLONG");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(capture.m_entries[0].functionId, "[KOR_Path::makePath]");
	EXPECT_EQ(capture.m_entries[0].level, -1);

	// /proc accepts no new directories
	capture.m_entries.clear();
	EXPECT_FALSE(Path::makePath(Path("/proc/hygrion_test_dir")));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text,
			  "Cannot create directory /proc/hygrion_test_dir, some component of the path doesn't exist!");
}


// *** remove ***

TEST_F(PathFileSystemTest, RemoveTreeWithoutFollowingLinks) {
	// a tree with files, a nested directory and links out of it
	fs::create_directories(at("tree/sub/deeper"));
	writeFile(at("tree/a.txt"), "a");
	writeFile(at("tree/sub/deeper/b.txt"), "b");
	fs::create_directory(at("outside"));
	writeFile(at("outside/keep.txt"), "keep");
	fs::create_directory_symlink(at("outside"), at("tree/sub/to_outside"));
	fs::create_symlink(at("outside/keep.txt"), at("tree/file_link"));
	fs::create_symlink(at("nowhere"), at("tree/broken"));

	EXPECT_TRUE(Path::remove(Path(at("tree")), false));
	EXPECT_FALSE(fs::exists(fs::symlink_status(at("tree"))));
	// what the links pointed to is untouched
	EXPECT_EQ(readFile(at("outside/keep.txt")), "keep");

	// a link given directly is removed itself
	fs::create_directory_symlink(at("outside"), at("link"));
	EXPECT_TRUE(Path::remove(Path(at("link"))));
	EXPECT_FALSE(fs::exists(fs::symlink_status(at("link"))));
	EXPECT_EQ(readFile(at("outside/keep.txt")), "keep");

	// a single file, and a missing path (counts as removed)
	EXPECT_TRUE(Path::remove(Path(at("outside/keep.txt"))));
	EXPECT_FALSE(fs::exists(at("outside/keep.txt")));
	EXPECT_TRUE(Path::remove(Path(at("missing"))));
	EXPECT_TRUE(Path::remove(Path(at("outside/keep.txt/below"))));
}


TEST_F(PathFileSystemTest, RemoveRefusesDangerousPaths) {
	fs::create_directories(at("home/user/data"));
	writeFile(at("home/user/data/thesis.txt"), "precious");
	setenv("HOME", at("home/user").c_str(), 1);
	// a directory whose name only looks like a placeholder
	fs::create_directory(at("${Project Directory}"));
	fs::create_directory_symlink(at("home/user"), at("homelink"));

	test::MessageCapture capture;
	const std::string refused[] = {
		"", "/", "//", "/tmp/..", at("home/user"), at("home/user/"), at("home/user/."), at("home/user/../user"),
		at("home"), m_dir, at("${Project Directory}"), "${Project Directory}/data", "$(Install Directory)"
	};
	for (const std::string & p : refused) {
		capture.m_entries.clear();
		EXPECT_FALSE(Path::remove(Path(p))) << p;
		ASSERT_EQ(capture.m_entries.size(), 1u) << p;
		EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_ERROR);
		EXPECT_EQ(capture.m_entries[0].functionId, "[Path::remove]");
	}
	EXPECT_EQ(readFile(at("home/user/data/thesis.txt")), "precious");
	EXPECT_TRUE(fs::is_directory(at("${Project Directory}")));

	capture.m_entries.clear();
	EXPECT_FALSE(Path::remove(Path("")));
	EXPECT_EQ(capture.m_entries[0].text, "Refusing to remove an empty path.");
	capture.m_entries.clear();
	EXPECT_FALSE(Path::remove(Path(at("home"))));
	EXPECT_EQ(capture.m_entries[0].text, "Refusing to remove " + at("home") + ", it is or contains the home directory.");
	capture.m_entries.clear();
	EXPECT_FALSE(Path::remove(Path("${Project Directory}/data")));
	EXPECT_EQ(capture.m_entries[0].text,
			  "Refusing to remove ${Project Directory}/data, the path still holds a placeholder.");
	capture.m_entries.clear();
	EXPECT_FALSE(Path::remove(Path("/")));
	EXPECT_EQ(capture.m_entries[0].text, "Refusing to remove /, the root directory.");

	// a link to the home directory may go: only the link is removed
	EXPECT_TRUE(Path::remove(Path(at("homelink"))));
	EXPECT_EQ(readFile(at("home/user/data/thesis.txt")), "precious");
	// and a directory inside the home directory may go as well
	EXPECT_TRUE(Path::remove(Path(at("home/user/data"))));
	EXPECT_TRUE(fs::is_directory(at("home/user")));
}


TEST_F(PathFileSystemTest, RemoveMovesWorkingDirectoryOutOfRemovedTree) {
	fs::create_directories(at("a/b/c"));
	fs::create_directories(at("x/y"));

	// the working directory lies inside: it moves to the parent of the removed path
	ASSERT_TRUE(Path::setCurrent(Path(at("a/b/c"))));
	EXPECT_TRUE(Path::remove(Path(at("a/b"))));
	EXPECT_FALSE(fs::exists(at("a/b")));
	EXPECT_EQ(Path::current().str(), at("a"));

	// the removed path lies below the working directory: the working directory stays
	ASSERT_TRUE(Path::setCurrent(Path(m_dir)));
	EXPECT_TRUE(Path::remove(Path(at("x/y"))));
	EXPECT_EQ(Path::current().str(), m_dir);

	// relative paths, "." included, are resolved before the working directory changes
	fs::create_directories(at("r/s"));
	ASSERT_TRUE(Path::setCurrent(Path(at("r/s"))));
	EXPECT_TRUE(Path::remove(Path(".")));
	EXPECT_FALSE(fs::exists(at("r/s")));
	EXPECT_TRUE(fs::is_directory(at("r")));
	EXPECT_EQ(Path::current().str(), at("r"));
}


// *** move ***

TEST_F(PathFileSystemTest, MoveFileReplacesTarget) {
	writeFile(at("a.txt"), "new");
	writeFile(at("b.txt"), "old");
	test::MessageCapture capture;
	EXPECT_TRUE(Path::move(Path(at("a.txt")), Path(at("b.txt"))));
	EXPECT_FALSE(fs::exists(at("a.txt")));
	EXPECT_EQ(readFile(at("b.txt")), "new");
	// to a new name, and a directory to a new name
	EXPECT_TRUE(Path::move(Path(at("b.txt")), Path(at("c.txt"))));
	EXPECT_EQ(readFile(at("c.txt")), "new");
	fs::create_directory(at("d"));
	writeFile(at("d/f"), "f");
	EXPECT_TRUE(Path::move(Path(at("d")), Path(at("e"))));
	EXPECT_EQ(readFile(at("e/f")), "f");
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_EQ(entries(m_dir), (std::vector<std::string>{"c.txt", "e"}));
}


TEST_F(PathFileSystemTest, MoveDirectoryOntoExistingDirectory) {
	fs::create_directories(at("src/sub"));
	writeFile(at("src/sub/new.txt"), "new");
	fs::create_directories(at("dst/old"));
	writeFile(at("dst/old/old.txt"), "old");
	EXPECT_TRUE(Path::move(Path(at("src")), Path(at("dst"))));
	EXPECT_FALSE(fs::exists(at("src")));
	EXPECT_EQ(readFile(at("dst/sub/new.txt")), "new");
	EXPECT_FALSE(fs::exists(at("dst/old")));
	// no left-overs of the replaced directory
	EXPECT_EQ(entries(m_dir), (std::vector<std::string>{"dst"}));

	// a file replaces a directory, a directory replaces a file
	writeFile(at("file"), "content");
	EXPECT_TRUE(Path::move(Path(at("file")), Path(at("dst"))));
	EXPECT_EQ(readFile(at("dst")), "content");
	fs::create_directory(at("dir"));
	EXPECT_TRUE(Path::move(Path(at("dir")), Path(at("dst"))));
	EXPECT_TRUE(fs::is_directory(at("dst")));
	EXPECT_EQ(entries(m_dir), (std::vector<std::string>{"dst"}));
}


TEST_F(PathFileSystemTest, MoveFailuresKeepTarget) {
	fs::create_directories(at("d/sub"));
	writeFile(at("d/sub/x"), "x");
	writeFile(at("target.txt"), "keep me");
	test::MessageCapture capture;

	// into itself or onto an ancestor: false without message
	EXPECT_FALSE(Path::move(Path(at("d")), Path(at("d/sub"))));
	EXPECT_FALSE(Path::move(Path(at("d/sub")), Path(at("d"))));
	EXPECT_FALSE(Path::move(Path(at("d")), Path(at("d"))));
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_EQ(readFile(at("d/sub/x")), "x");

	// a missing source never costs the target
	EXPECT_FALSE(Path::move(Path(at("missing.txt")), Path(at("target.txt"))));
	EXPECT_EQ(readFile(at("target.txt")), "keep me");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text,
			  "Cannot move to " + at("target.txt") + ", some component of the path doesn't exist!");
	EXPECT_EQ(capture.m_entries[0].functionId, "[Path::move]");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_ERROR);

	// a rename that fails after the target directory was moved aside puts the target back:
	// the target lies inside the source behind a link, so the rename itself is rejected
	fs::create_directories(at("d/inner"));
	writeFile(at("d/inner/y"), "y");
	fs::create_directory_symlink(at("d"), at("alias"));
	capture.m_entries.clear();
	EXPECT_FALSE(Path::move(Path(at("d")), Path(at("alias/inner"))));
	EXPECT_EQ(readFile(at("d/inner/y")), "y");
	EXPECT_EQ(entries(at("d")), (std::vector<std::string>{"inner", "sub"}));
}


TEST_F(PathFileSystemTest, MoveAcrossFileSystems) {
	char tmpl[] = "/dev/shm/hygrion_pathfs_XXXXXX";
	if (mkdtemp(tmpl) == nullptr)
		GTEST_SKIP() << "no second file system at /dev/shm";
	const std::string other = tmpl;
	struct stat a, b;
	ASSERT_EQ(stat(m_dir.c_str(), &a), 0);
	ASSERT_EQ(stat(other.c_str(), &b), 0);
	if (a.st_dev == b.st_dev) {
		fs::remove_all(other);
		GTEST_SKIP() << "/dev/shm is on the same file system";
	}

	writeFile(at("f.txt"), "moved across");
	writeFile(other + "/f.txt", "old");
	fs::create_directories(at("tree/sub"));
	writeFile(at("tree/sub/g"), "g");
	test::MessageCapture capture;
	EXPECT_TRUE(Path::move(Path(at("f.txt")), Path(other + "/f.txt")));
	EXPECT_TRUE(Path::move(Path(at("tree")), Path(other + "/tree")));
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_EQ(readFile(other + "/f.txt"), "moved across");
	EXPECT_EQ(readFile(other + "/tree/sub/g"), "g");
	EXPECT_FALSE(fs::exists(at("f.txt")));
	EXPECT_FALSE(fs::exists(at("tree")));
	EXPECT_EQ(entries(other), (std::vector<std::string>{"f.txt", "tree"}));
	fs::remove_all(other);
}


TEST_F(PathFileSystemTest, MoveNeverReplacesAGuardedTarget) {
	fs::create_directories(at("home/user/data"));
	writeFile(at("home/user/data/thesis.txt"), "precious");
	setenv("HOME", at("home/user").c_str(), 1);
	fs::create_directories(at("src/sub"));
	writeFile(at("src/sub/f"), "f");

	test::MessageCapture capture;
	struct Case { std::string target; std::string message; };
	const Case cases[] = {
		{at("home/user"),	"Refusing to remove " + at("home/user") + ", it is or contains the home directory."},
		{at("home"),		"Refusing to remove " + at("home") + ", it is or contains the home directory."},
		{"/",				"Refusing to remove /, the root directory."},
		{"",				"Refusing to remove an empty path."},
		{"${Project Directory}/x",
							"Refusing to remove ${Project Directory}/x, the path still holds a placeholder."},
	};
	for (const Case & c : cases) {
		capture.m_entries.clear();
		EXPECT_FALSE(Path::move(Path(at("src")), Path(c.target))) << c.target;
		ASSERT_EQ(capture.m_entries.size(), 1u) << c.target;
		EXPECT_EQ(capture.m_entries[0].text, c.message);
		EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_ERROR);
		EXPECT_EQ(capture.m_entries[0].functionId, "[Path::move]");
		// source and target untouched, nothing left beside them
		EXPECT_EQ(readFile(at("src/sub/f")), "f") << c.target;
		EXPECT_EQ(readFile(at("home/user/data/thesis.txt")), "precious") << c.target;
		EXPECT_EQ(entries(m_dir), (std::vector<std::string>{"home", "src"})) << c.target;
		EXPECT_EQ(entries(at("home")), (std::vector<std::string>{"user"})) << c.target;
	}

	// a link to the home directory is replaced as a link: the home directory stays
	fs::create_directory_symlink(at("home/user"), at("homelink"));
	capture.m_entries.clear();
	EXPECT_TRUE(Path::move(Path(at("src")), Path(at("homelink"))));
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_FALSE(fs::is_symlink(at("homelink")));
	EXPECT_EQ(readFile(at("homelink/sub/f")), "f");
	EXPECT_EQ(readFile(at("home/user/data/thesis.txt")), "precious");

	// braces are no placeholder: a results folder "run{1}" may be replaced and removed
	fs::create_directories(at("run{1}/old"));
	fs::create_directories(at("new"));
	EXPECT_TRUE(Path::move(Path(at("new")), Path(at("run{1}"))));
	EXPECT_FALSE(fs::exists(at("run{1}/old")));
	EXPECT_TRUE(Path::remove(Path(at("run{1}"))));
	EXPECT_FALSE(fs::exists(at("run{1}")));
	EXPECT_TRUE(capture.m_entries.empty());
}


TEST_F(PathFileSystemTest, MoveOntoLongNames) {
	// a name that fits the file system, but not with a long suffix for the aside copy
	const std::string name(245, 'n');
	fs::create_directories(at("src"));
	writeFile(at("src/f"), "new");
	fs::create_directories(at(name + "/old"));
	test::MessageCapture capture;
	EXPECT_TRUE(Path::move(Path(at("src")), Path(at(name))));
	EXPECT_EQ(readFile(at(name + "/f")), "new");
	EXPECT_FALSE(fs::exists(at(name + "/old")));
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_EQ(entries(m_dir), (std::vector<std::string>{name}));
}


/*! A temporary directory on another file system than the test's own ("/dev/shm"); empty when
	there is none.
*/
std::string otherFileSystemDir(const std::string & own) {
	char tmpl[] = "/dev/shm/hygrion_pathfs_XXXXXX";
	if (mkdtemp(tmpl) == nullptr)
		return std::string();
	struct stat a, b;
	if (stat(own.c_str(), &a) != 0 || stat(tmpl, &b) != 0 || a.st_dev == b.st_dev) {
		fs::remove_all(tmpl);
		return std::string();
	}
	return tmpl;
}


TEST_F(PathFileSystemTest, MoveAcrossFileSystemsKeepsLinksAndRefusesSpecialFiles) {
	const std::string other = otherFileSystemDir(m_dir);
	if (other.empty())
		GTEST_SKIP() << "no second file system at /dev/shm";
	struct RemoveAtEnd {
		~RemoveAtEnd() { std::error_code ec; fs::remove_all(dir, ec); }
		std::string dir;
	} removeAtEnd{other};

	fs::create_directories(at("tree/sub"));
	writeFile(at("tree/sub/g"), "g");
	ASSERT_EQ(::chmod(at("tree/sub/g").c_str(), 0600), 0);
	ASSERT_EQ(::symlink("sub/g", at("tree/link").c_str()), 0);
	ASSERT_EQ(::symlink("nowhere", at("tree/broken").c_str()), 0);
	ASSERT_EQ(::symlink(at("tree/sub").c_str(), at("tree/dirlink").c_str()), 0);
	fs::create_directories(other + "/tree/old");
	const std::string longName(245, 'l');
	writeFile(at("f"), "f");

	test::MessageCapture capture;
	EXPECT_TRUE(Path::move(Path(at("tree")), Path(other + "/tree")));
	EXPECT_TRUE(Path::move(Path(at("f")), Path(other + "/" + longName)));
	EXPECT_TRUE(capture.m_entries.empty());
	EXPECT_FALSE(fs::exists(at("tree")));
	EXPECT_EQ(readFile(other + "/" + longName), "f");
	EXPECT_EQ(entries(other + "/tree"), (std::vector<std::string>{"broken", "dirlink", "link", "sub"}));
	EXPECT_EQ(fs::read_symlink(other + "/tree/link").string(), "sub/g");
	EXPECT_EQ(fs::read_symlink(other + "/tree/broken").string(), "nowhere");
	EXPECT_EQ(fs::read_symlink(other + "/tree/dirlink").string(), at("tree/sub"));
	EXPECT_EQ(readFile(other + "/tree/sub/g"), "g");
	struct stat st;
	ASSERT_EQ(::stat((other + "/tree/sub/g").c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 07777, 0600u);

	// a pipe below the source: refused before anything is copied or removed
	fs::create_directories(at("piped/sub"));
	writeFile(at("piped/sub/data"), "data");
	ASSERT_EQ(::mkfifo(at("piped/sub/pipe").c_str(), 0600), 0);
	writeFile(other + "/piped", "old target");
	capture.m_entries.clear();
	EXPECT_FALSE(Path::move(Path(at("piped")), Path(other + "/piped")));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Cannot move " + at("piped") + " to " + other + "/piped, '"
			  + at("piped/sub/pipe") + "' is no file, directory or link!");
	EXPECT_EQ(capture.m_entries[0].functionId, "[Path::move]");
	EXPECT_EQ(readFile(at("piped/sub/data")), "data");
	EXPECT_EQ(entries(at("piped/sub")), (std::vector<std::string>{"data", "pipe"}));
	EXPECT_EQ(readFile(other + "/piped"), "old target");
	EXPECT_EQ(entries(other), (std::vector<std::string>{longName, "piped", "tree"}));
}


// *** copy ***

TEST_F(PathFileSystemTest, CopyFiles) {
	fs::create_directory(at("d"));
	writeFile(at("x.txt"), "content");
	writeFile(at("empty"), "");

	// into an existing directory: same name inside it
	EXPECT_TRUE(Path::copy(Path(at("x.txt")), Path(at("d"))));
	EXPECT_EQ(readFile(at("d/x.txt")), "content");
	// to a new name, and an empty file
	EXPECT_TRUE(Path::copy(Path(at("x.txt")), Path(at("y.txt"))));
	EXPECT_EQ(readFile(at("y.txt")), "content");
	EXPECT_TRUE(Path::copy(Path(at("empty")), Path(at("empty2"))));
	EXPECT_TRUE(fs::is_regular_file(at("empty2")));
	EXPECT_EQ(fs::file_size(at("empty2")), 0u);

	// an existing file is replaced and keeps its access mode
	writeFile(at("z.txt"), "a much longer old content");
	ASSERT_EQ(chmod(at("z.txt").c_str(), 0600), 0);
	EXPECT_TRUE(Path::copy(Path(at("x.txt")), Path(at("z.txt"))));
	EXPECT_EQ(readFile(at("z.txt")), "content");
	struct stat st;
	ASSERT_EQ(stat(at("z.txt").c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 0777, 0600u);

	// through a link to a file, the file is written
	fs::create_symlink(at("z.txt"), at("zlink"));
	writeFile(at("w.txt"), "via link");
	EXPECT_TRUE(Path::copy(Path(at("w.txt")), Path(at("zlink"))));
	EXPECT_TRUE(fs::is_symlink(at("zlink")));
	EXPECT_EQ(readFile(at("z.txt")), "via link");

	// same branch, missing source, pipe: false
	EXPECT_FALSE(Path::copy(Path(at("d/x.txt")), Path(at("d"))));
	EXPECT_FALSE(Path::copy(Path(at("missing")), Path(at("m2"))));
	ASSERT_EQ(mkfifo(at("pipe").c_str(), 0644), 0);
	EXPECT_FALSE(Path::copy(Path(at("pipe")), Path(at("pipe2"))));
	EXPECT_FALSE(fs::exists(at("pipe2")));

	// no temporary files left behind
	EXPECT_EQ(entries(m_dir), (std::vector<std::string>{"d", "empty", "empty2", "pipe", "w.txt", "x.txt", "y.txt",
														"z.txt", "zlink"}));
}


TEST_F(PathFileSystemTest, CopyDirectoryTree) {
	fs::create_directories(at("src/sub/deeper"));
	writeFile(at("src/a.txt"), "a");
	writeFile(at("src/sub/deeper/b.txt"), "b");
	writeFile(at("outside.txt"), "linked");
	fs::create_symlink(at("outside.txt"), at("src/link.txt"));

	// to a missing target: created with mode 0755, the tree copied, links followed
	EXPECT_TRUE(Path::copy(Path(at("src")), Path(at("dst"))));
	EXPECT_EQ(readFile(at("dst/a.txt")), "a");
	EXPECT_EQ(readFile(at("dst/sub/deeper/b.txt")), "b");
	EXPECT_EQ(readFile(at("dst/link.txt")), "linked");
	EXPECT_FALSE(fs::is_symlink(at("dst/link.txt")));
	struct stat st;
	ASSERT_EQ(stat(at("dst").c_str(), &st), 0);
	EXPECT_EQ(st.st_mode & 0777, 0755u);

	// onto an existing directory: merged, no subdirectory named after the source
	fs::create_directory(at("merge"));
	writeFile(at("merge/own.txt"), "own");
	EXPECT_TRUE(Path::copy(Path(at("src")), Path(at("merge"))));
	EXPECT_EQ(entries(at("merge")), (std::vector<std::string>{"a.txt", "link.txt", "own.txt", "sub"}));

	// onto a file, into itself: false
	EXPECT_FALSE(Path::copy(Path(at("src")), Path(at("outside.txt"))));
	EXPECT_FALSE(Path::copy(Path(at("src")), Path(at("src/sub/inner"))));
	EXPECT_FALSE(fs::exists(at("src/sub/inner")));
}


TEST_F(PathFileSystemTest, CopyDirectoryReportsFailedEntries) {
	fs::create_directories(at("src"));
	writeFile(at("src/a.txt"), "a");
	writeFile(at("src/z.txt"), "z");
	ASSERT_EQ(mkfifo(at("src/pipe").c_str(), 0644), 0);
	fs::create_symlink(at("nowhere"), at("src/broken"));
	EXPECT_FALSE(Path::copy(Path(at("src")), Path(at("dst"))));
	// the other entries are copied all the same
	EXPECT_EQ(readFile(at("dst/a.txt")), "a");
	EXPECT_EQ(readFile(at("dst/z.txt")), "z");
	EXPECT_EQ(entries(at("dst")), (std::vector<std::string>{"a.txt", "z.txt"}));
}


TEST_F(PathFileSystemTest, CopyStopsAtLinkCycles) {
	fs::create_directories(at("src/sub"));
	writeFile(at("src/sub/f.txt"), "f");
	fs::create_directory_symlink(at("src"), at("src/sub/up"));	// leads back to the top
	fs::create_directory_symlink("..", at("src/sub/parent"));		// relative form
	fs::create_directory_symlink(at("src/sub"), at("src/sibling")); // no cycle: copied

	test::MessageCapture capture;
	EXPECT_TRUE(Path::copy(Path(at("src")), Path(at("dst"))));
	EXPECT_EQ(readFile(at("dst/sub/f.txt")), "f");
	EXPECT_EQ(readFile(at("dst/sibling/f.txt")), "f");
	EXPECT_FALSE(fs::exists(at("dst/sub/up")));
	EXPECT_FALSE(fs::exists(at("dst/sub/parent")));
	// the cycle below the sibling link is skipped as well
	EXPECT_FALSE(fs::exists(at("dst/sibling/up")));
	ASSERT_GE(capture.count(KOR::MSG_WARNING), 2u);
	bool found = false;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.text == "Skipping '" + at("src/sub/up") + "': it leads back into a directory that is being copied.")
			found = true;
	EXPECT_TRUE(found);
}


// *** setFileTime ***

TEST_F(PathFileSystemTest, SetFileTimeUsesLocalTimeAndKeepsAccessTime) {
	writeFile(at("f"), "x");
	// a known access time: 2001-09-09 01:46:40 UTC
	struct timespec times[2];
	times[0].tv_sec = 1000000000;
	times[0].tv_nsec = 0;
	times[1].tv_sec = 0;
	times[1].tv_nsec = UTIME_OMIT;
	ASSERT_EQ(utimensat(AT_FDCWD, at("f").c_str(), times, 0), 0);

	setenv("TZ", "UTC", 1);
	tzset();
	EXPECT_TRUE(Path::setFileTime(Path(at("f")), 14, 30, 0, 1, 7, 2020));
	// 2020-07-01 00:00 UTC is 18444 days after 1970-01-01: 18444 * 86400 = 1593561600; plus 14.5 h
	EXPECT_EQ(Path(at("f")).lastWriteTime(), 1593561600 + 52200);
	struct stat st;
	ASSERT_EQ(stat(at("f").c_str(), &st), 0);
	EXPECT_EQ(st.st_atime, 1000000000);

	// central European summer time (UTC+2) on 1 July, winter time (UTC+1) on 1 January
	setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
	tzset();
	EXPECT_TRUE(Path::setFileTime(Path(at("f")), 14, 30, 0, 1, 7, 2020));
	EXPECT_EQ(Path(at("f")).lastWriteTime(), 1593561600 + 52200 - 7200);
	EXPECT_TRUE(Path::setFileTime(Path(at("f")), 0, 0, 0, 1, 1, 2020));
	// 2020-01-01 00:00 UTC = 18262 days = 1577836800
	EXPECT_EQ(Path(at("f")).lastWriteTime(), 1577836800 - 3600);

	test::MessageCapture capture;
	EXPECT_FALSE(Path::setFileTime(Path(at("missing")), 0, 0, 0, 1, 1, 2020));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text,
			  "Cannot set file time to " + at("missing") + ", some component of the path doesn't exist!");
	EXPECT_EQ(capture.m_entries[0].functionId, "[Path::setFileTime]");
}


// *** Listings ***

TEST_F(PathFileSystemTest, FilesAndSubdirectories) {
	fs::create_directories(at("d/sub1"));
	fs::create_directories(at("d/sub2/nested"));
	writeFile(at("d/a.txt"), "a");
	writeFile(at("d/b.m6"), "b");
	writeFile(at("d/sub1/hidden_below.txt"), "x");
	fs::create_symlink(at("d/a.txt"), at("d/alink"));
	fs::create_symlink(at("nowhere"), at("d/broken"));
	fs::create_directory_symlink(at("d/sub1"), at("d/sublink"));

	std::vector<std::string> names{"stale"};
	Path::files(Path(at("d")), names);
	EXPECT_EQ(sorted(names), (std::vector<std::string>{"a.txt", "alink", "b.m6", "broken"}));
	Path::subdirectories(Path(at("d")), names);
	EXPECT_EQ(sorted(names), (std::vector<std::string>{"sub1", "sub2", "sublink"}));

	// a missing directory and a file give empty lists without error
	names.assign(1, "stale");
	EXPECT_NO_THROW(Path::files(Path(at("missing")), names));
	EXPECT_TRUE(names.empty());
	names.assign(1, "stale");
	Path::subdirectories(Path(at("d/a.txt")), names);
	EXPECT_TRUE(names.empty());
}
