// The folder of the set-up's trial: made in the first base that takes it with its sub-folders,
// passing over bases that are missing, no folder or not writable, and leaving nothing behind.

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <HM_TrialFolder.h>

#include "TestHelpers.h"

using HYGRION_MODEL::TrialFolder;

namespace {

/*! The trial folders directly in 'base'. */
std::vector<std::string> trialFoldersIn(const std::string & base) {
	std::vector<std::string> found;
	for (const std::string & name : test::entries(base))
		if (name.rfind("hygrion-setup-trial-", 0) == 0)
			found.push_back(name);
	return found;
}

const std::vector<std::string> RUN_FOLDERS = { "log", "var", "results" };

} // namespace


TEST(TrialFolder, FirstBaseThatTakesItWinsAndNothingStaysBehind) {
	test::TempDir dir;
	const std::string missing = dir.file("missing");
	const std::string file = dir.writeFile("a-file", "x");
	std::filesystem::create_directory(dir.file("good"));
	std::filesystem::create_directory(dir.file("second"));
	// /proc takes no folder, not even from root
	const struct {
		const char *				m_what;
		std::vector<std::string>	m_bases;
		/*! The base that holds the folder; empty: none. */
		std::string					m_taken;
	} cases[] = {
		{ "a base that is there", { dir.file("good") }, dir.file("good") },
		{ "a missing base first", { missing, dir.file("good") }, dir.file("good") },
		{ "a file first", { file, dir.file("good") }, dir.file("good") },
		{ "an unwritable base first", { "/proc", dir.file("good") }, dir.file("good") },
		{ "the first of two good ones", { dir.file("second"), dir.file("good") }, dir.file("second") },
		{ "no base at all", {}, "" },
		{ "none that takes it", { missing, file, "/proc" }, "" },
	};
	// a umask that lets everyone in: the folder is private all the same
	struct OpenUmask {
		OpenUmask() : m_old(::umask(0)) {}
		~OpenUmask() { ::umask(m_old); }
		mode_t m_old;
	} openUmask;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		std::vector<std::filesystem::path> bases(c.m_bases.begin(), c.m_bases.end());
		std::filesystem::path made;
		{
			const TrialFolder folder(bases, RUN_FOLDERS);
			EXPECT_EQ(folder.valid(), !c.m_taken.empty());
			made = folder.path();
			if (folder.valid()) {
				EXPECT_EQ(made.parent_path().string(), c.m_taken);
				EXPECT_EQ(test::entries(made.string()), (std::vector<std::string>{ "log", "results", "var" }));
				// private to its user
				struct stat st;
				ASSERT_EQ(::stat(made.c_str(), &st), 0);
				EXPECT_EQ(st.st_mode & 07777, 0700u);
				test::writeFile((made / "log" / "screenlog.txt").string(), "written by the trial");
			}
			else {
				EXPECT_TRUE(made.empty());
			}
		}
		// gone with all it held
		if (!made.empty()) {
			EXPECT_FALSE(std::filesystem::exists(made));
		}
		EXPECT_TRUE(trialFoldersIn(dir.file("good")).empty());
		EXPECT_TRUE(trialFoldersIn(dir.file("second")).empty());
	}
	const TrialFolder none({ std::filesystem::path(missing), std::filesystem::path(file) }, RUN_FOLDERS);
	EXPECT_EQ(none.triedBases(), "'" + missing + "', '" + file + "'");
}


// A sub-folder that cannot be made (a full disk) leaves no trial folder behind, in any base tried.
TEST(TrialFolder, AFailingSubFolderLeavesNothing) {
	test::TempDir dir;
	std::filesystem::create_directory(dir.file("first"));
	std::filesystem::create_directory(dir.file("second"));
	// a sub-folder below one that is not made fails like a full disk
	const TrialFolder folder({ std::filesystem::path(dir.file("first")), std::filesystem::path(dir.file("second")) },
							 { "log", "var/deeper" });
	EXPECT_FALSE(folder.valid());
	EXPECT_TRUE(trialFoldersIn(dir.file("first")).empty());
	EXPECT_TRUE(trialFoldersIn(dir.file("second")).empty());
}


// A folder that another user owns is passed over (the tests run as root: the try runs as nobody).
TEST(TrialFolder, AFolderWithoutWriteAccessIsPassedOver) {
	test::TempDir dir;
	const std::string locked = dir.file("locked");
	// the next base, open to everyone as the system's temporary folder is, but the test's own
	const std::string open = dir.file("open");
	std::filesystem::create_directory(locked);
	std::filesystem::create_directory(open);
	::chmod(locked.c_str(), 0555);
	::chmod(open.c_str(), 01777);
	::chmod(dir.path().c_str(), 0755);
	const std::string result = test::runUnprivileged([&locked, &open] {
		const TrialFolder folder({ std::filesystem::path(locked), std::filesystem::path(open) }, RUN_FOLDERS);
		return folder.valid() ? folder.path().parent_path().string() : std::string("none");
	});
	::chmod(locked.c_str(), 0755);
	EXPECT_EQ(result, open);
	EXPECT_TRUE(trialFoldersIn(locked).empty());
	EXPECT_TRUE(trialFoldersIn(open).empty());
}


// TMPDIR first, then the system's folders; one that does not exist stays in the list, to be
// passed over and named when none takes the folder.
TEST(TrialFolder, TemporaryBasesStartWithTmpdir) {
	test::TempDir dir;
	const test::ScopedEnvironment tmpdirVariable("TMPDIR", nullptr);
	const auto bases = [&tmpdirVariable](const std::string & tmpdir) {
		tmpdirVariable.set(tmpdir.c_str());
		std::vector<std::string> names;
		for (const std::filesystem::path & p : TrialFolder::temporaryBases())
			names.push_back(p.string());
		return names;
	};
	EXPECT_EQ(bases(dir.path()), (std::vector<std::string>{ dir.path(), "/tmp", "/var/tmp", "/dev/shm" }));
	EXPECT_EQ(bases(dir.file("missing")), (std::vector<std::string>{ dir.file("missing"), "/tmp", "/var/tmp", "/dev/shm" }));
	EXPECT_EQ(bases("/tmp"), (std::vector<std::string>{ "/tmp", "/var/tmp", "/dev/shm" }));
}
