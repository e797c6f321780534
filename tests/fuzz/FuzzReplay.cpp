// Every fuzz target runs its seed files and the inputs that once made it fail (files below
// tests/fuzz/regressions/<target>/), so that the ordinary test build replays them: a crash or
// a broken invariant ends the test program, an uncaught exception fails the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzReplay.h"
#include "TestHelpers.h"
#include "TestUserFolders.h"

namespace {

/*! The files below the folder (recursively), sorted; none when it does not exist. */
std::vector<std::string> filesBelow(const std::string & folder) {
	std::vector<std::string> files;
	std::error_code ec;
	if (!std::filesystem::is_directory(folder, ec))
		return files;
	for (const auto & e : std::filesystem::recursive_directory_iterator(folder))
		if (e.is_regular_file())
			files.push_back(e.path().string());
	std::sort(files.begin(), files.end());
	return files;
}

class FuzzRegressions : public ::testing::TestWithParam<fuzz::Target> {};

/*! The user's folders of the run (test::UserFolders), made before the first input: the targets of
	the graphical readers make their Qt application object on it.
*/
class UserFoldersOfTheRun : public ::testing::Environment {
public:
	void SetUp() override {
		m_folders = std::make_unique<test::UserFolders>("fuzz");
		ASSERT_TRUE(m_folders->valid());
	}
	void TearDown() override { m_folders.reset(); }

private:
	std::unique_ptr<test::UserFolders>	m_folders;
};

[[maybe_unused]] ::testing::Environment * const USER_FOLDERS = ::testing::AddGlobalTestEnvironment(new UserFoldersOfTheRun);

} // namespace


TEST_P(FuzzRegressions, Replay) {
	const fuzz::Target & t = GetParam();
	const std::string source = HYGRION_SOURCE_DIR;
	std::vector<std::string> inputs = filesBelow(source + "/tests/fuzz/regressions/" + t.m_name);
	for (const std::string & seed : t.m_seeds) {
		const std::vector<std::string> files = filesBelow(source + "/" + seed);
		EXPECT_FALSE(files.empty()) << "no seeds in " << seed;
		inputs.insert(inputs.end(), files.begin(), files.end());
	}
	for (const std::string & file : inputs) {
		SCOPED_TRACE(file);
		const std::string content = test::readFile(file);
		EXPECT_EQ(t.m_run(reinterpret_cast<const uint8_t *>(content.data()), content.size()), 0);
	}
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions, ::testing::ValuesIn(fuzz::targets()),
						 [](const ::testing::TestParamInfo<fuzz::Target> & info) { return info.param.m_name; });
