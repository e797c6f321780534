// HygrionSolverUI and HygrionSolver compute the same: both built programs on a ten-day copy of
// the example wall, coarse and discretised by HygrionDiscretiser, on one thread, write the same
// output files (but the time of creation in their heads) and the same restart data.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SolverUITestSupport.h"
#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

/*! The file without its "CREATED" line. */
std::string withoutCreated(const std::string & path) {
	std::string text = test::readFile(path);
	const std::size_t at = text.find("CREATED");
	if (at != std::string::npos && (at == 0 || text[at - 1] == '\n'))
		text.erase(at, text.find('\n', at) + 1 - at);
	return text;
}

} // namespace


TEST(SolverUIResults, SameAsTheCommandLineSolver) {
	test::TempDir dir;
	const std::string coarse = test::exampleCopy(dir.path(), "wall", "10");
	const test::ProcessResult disc = test::runProcess(HYGRION_DISCRETISER,
		{"--verbosity-level=1", coarse, "-o", dir.file("fine.h6p")}, dir.path());
	ASSERT_EQ(disc.exitCode, 0) << disc.out << disc.err;

	for (const std::string name : {"wall", "fine"}) {
		SCOPED_TRACE(name);
		const std::string project = dir.file(name + ".h6p");
		const test::ProcessResult cli = test::runProcess(HYGRION_SOLVER,
			{"--num-threads=1", "--verbosity-level=0", "--output-dir=" + name + "_cli", project}, dir.path());
		ASSERT_EQ(cli.exitCode, 0) << cli.out << cli.err;
		const test::ProcessResult ui = test::runProcess(HYGRION_SOLVER_UI,
			{"--num-threads=1", "--close-on-exit", "--verbosity-level=0", "--output-dir=" + name + "_ui", project},
			dir.path());
		ASSERT_EQ(ui.exitCode, 0) << ui.out << ui.err;

		const std::string cliDir = dir.file(name + "_cli");
		const std::string uiDir = dir.file(name + "_ui");
		const std::vector<std::string> files = test::entries(cliDir + "/results");
		ASSERT_FALSE(files.empty());
		EXPECT_EQ(test::entries(uiDir + "/results"), files);
		for (const std::string & f : files) {
			SCOPED_TRACE(f);
			const std::string a = withoutCreated(cliDir + "/results/" + f);
			EXPECT_FALSE(a.empty());
			EXPECT_TRUE(a == withoutCreated(uiDir + "/results/" + f));
		}
		const std::string restart = test::readFile(cliDir + "/var/restart.bin");
		EXPECT_FALSE(restart.empty());
		EXPECT_TRUE(restart == test::readFile(uiDir + "/var/restart.bin"));
		EXPECT_NE(test::readFile(uiDir + "/log/screenlog.txt").find("Solver thread has finished."), std::string::npos);
	}
}
