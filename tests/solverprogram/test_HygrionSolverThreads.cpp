// The built program on the shipped 2D example Corner2D_DeBilt (1 040 elements, De Bilt climate
// with rain and radiation on the outer faces, WTA indoor climate, hourly and daily outputs) and on a
// 2D wall of 10 000 elements on several thread counts, also while another process keeps one of the
// processors busy: the model is evaluated by as many threads as asked for, and the results do not
// depend on their number nor on the team sizes that the evaluation takes during the run.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestBusyProcessors.h"
#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

namespace fs = std::filesystem;

/*! The bytes of every file of the results folder below 'outputRoot' and of the restart data,
	by name; the time of creation in the head of an output file ("CREATED       = ...") is left
	out. (The check sums beside the restart data list the blocks written during the run, at
	times that follow the wall clock.)
*/
std::map<std::string, std::string> resultFiles(const std::string & outputRoot) {
	std::map<std::string, std::string> files;
	for (const fs::directory_entry & e : fs::directory_iterator(outputRoot + "/results")) {
		std::string text = test::readFile(e.path().string());
		const std::size_t created = text.find("\nCREATED       = ");
		if (created != std::string::npos)
			text.erase(created, text.find('\n', created + 1) - created);
		files["results/" + e.path().filename().string()] = text;
	}
	files["var/restart.bin"] = test::readFile(outputRoot + "/var/restart.bin");
	return files;
}

/*! The shipped corner over two days as "corner.h6p" in 'dir', beside copies of the example's
	materials and climate; false when they cannot be copied or the example no longer ends after
	one year.
*/
bool writeCorner(test::TempDir & dir) {
	const fs::path example = fs::path(HYGRION_BUILD_EXAMPLES_DIR) / "Corner2D_DeBilt";
	if (!test::copyExampleDatabases(example.string(), dir.path()))
		return false;
	std::string project = test::readFile((example / "masonry_corner_2D.h6p").string());
	const std::string oneYear = "<KOR:Parameter name=\"End\" unit=\"a\">1</KOR:Parameter>";
	const std::size_t end = project.find(oneYear);
	if (end == std::string::npos)
		return false;
	project.replace(end, oneYear.size(), "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>");
	dir.writeFile("corner.h6p", project);
	return true;
}

/*! What the log names at the end of a run after "Evaluations per team size = " ("4 thread(s)
	6, 3 thread(s) 3825, ..."); empty without that line.
*/
std::string teamSizesOf(const std::string & log) {
	const std::size_t line = log.find("Evaluations per team size");
	if (line == std::string::npos)
		return std::string();
	const std::size_t from = log.find("= ", line);
	const std::size_t end = log.find('\n', line);
	return from < end ? log.substr(from + 2, end - from - 2) : std::string();
}

/*! The evaluations per team size of such a text, by team size. */
std::map<unsigned int, unsigned long long> evaluationsPerTeam(const std::string & teamSizes) {
	std::map<unsigned int, unsigned long long> teams;
	std::istringstream list(teamSizes);
	std::string entry;
	while (std::getline(list, entry, ',')) {
		std::istringstream item(entry);
		unsigned int team = 0;
		std::string threads;
		unsigned long long count = 0;
		if (item >> team >> threads >> count && threads == "thread(s)")
			teams[team] = count;
	}
	return teams;
}

} // namespace


// Two days of the example on 1, 2, 3 and 4 threads: the log names a team of as many threads as
// asked for (the machine permitting), and every output file, the geometry file and the restart
// data hold the same bytes on every thread count (but for the time of creation in the heads of
// the output files). The 1 040 elements are split into 1 040, 520, 347 + 347 + 346 and 260 per
// thread, so that uneven shares are among them.
TEST(HygrionSolverThreads, ShippedCornerGivesTheSameFilesOnEveryThreadCount) {
	test::TempDir dir("hygrion_threads");
	ASSERT_TRUE(writeCorner(dir));

	const unsigned int processors = static_cast<unsigned int>(std::max<std::size_t>(1, test::allowedProcessorList().size()));
	std::map<std::string, std::string> reference;
	for (unsigned int threads : {1u, 2u, 3u, 4u}) {
		SCOPED_TRACE(std::to_string(threads) + " threads");
		const std::string out = "run_" + std::to_string(threads);
		const test::ProcessResult r = test::runProcess(HYGRION_SOLVER, {"--num-threads=" + std::to_string(threads),
																		"--output-dir=" + out, "corner.h6p"}, dir.path());
		ASSERT_EQ(r.exitCode, 0) << r.err;
		if (threads > 1) {
			const std::string log = test::readFile(dir.file(out + "/log/screenlog.txt"));
			const unsigned int team = std::min(threads, processors);
			EXPECT_NE(log.find("Model evaluation on " + std::to_string(team) + " of " + std::to_string(threads)
							   + " thread(s): 1040 elements, at least 100 per thread"), std::string::npos) << log;
		}
		const std::map<std::string, std::string> files = resultFiles(dir.file(out));
		// the eight outputs, the geometry file, its description and the restart data
		ASSERT_EQ(files.size(), 11u);
		EXPECT_GT(files.at("var/restart.bin").size(), 1040u * 2 * sizeof(double));
		if (threads == 1) {
			reference = files;
			continue;
		}
		ASSERT_EQ(files.size(), reference.size());
		for (const auto & f : reference) {
			const auto other = files.find(f.first);
			ASSERT_NE(other, files.end()) << f.first;
			EXPECT_TRUE(other->second == f.second) << f.first << " differs from the one of one thread";
		}
	}
}


// The shipped corner (two days) and a wall of 100 x 100 elements (460 mm masonry with an interior
// insulation interrupted by a masonry bridge, 12 hours of De Bilt from January) on 1, 2 and 4
// threads and on 4 threads while a spinning process keeps one of the processors busy: the same
// bytes in every output file and in the restart data, whatever teams the evaluation took. Every
// run is held to four processors of the test's own mask (the solver sees 4 processors), the
// spinning process to the last of them, so that a team of four must share a processor with it;
// the log names teams of four threads at most. Which teams the run under load takes follows the
// times that the system's scheduler gives it: that the team gives way to a smaller one while its
// evaluations are slow is tested on a clock of the test's own (the model's evaluation test
// TeamShrinksWhileItsEvaluationsAreSlow and the team governor's tests). On fewer than 4
// processors the runs without load are compared and the test is then skipped.
TEST(HygrionSolverThreads, TwoDimensionalRunsGiveTheSameFilesOnEveryThreadCountAndUnderLoad) {
	test::TempDir dir("hygrion_threads_load");
	ASSERT_TRUE(writeCorner(dir));
	dir.writeFile("wall.h6p", test::readFile(HYGRION_TEST_DATA_DIR "/solverprogram/wall_100x100.h6p"));

	// the last four processors of the mask, all of them when there are fewer
	const std::vector<int> allowed = test::allowedProcessorList();
	ASSERT_FALSE(allowed.empty());
	const std::size_t processors = std::min<std::size_t>(4, allowed.size());
	const std::vector<int> mask(allowed.end() - static_cast<std::ptrdiff_t>(processors), allowed.end());
	const test::ProcessorMask narrowed(mask);
	ASSERT_TRUE(narrowed.set());

	const struct {
		const char *	project;
		std::size_t		files;			// outputs, geometry file, its description, restart data
		unsigned int	elements;
	} projects[] = {{"corner.h6p", 11, 1040}, {"wall.h6p", 6, 10000}};
	const struct {
		const char *	name;
		unsigned int	threads;
		bool			busy;
	} runs[] = {{"1", 1, false}, {"2", 2, false}, {"4", 4, false}, {"4_busy", 4, true}};
	for (const auto & p : projects) {
		SCOPED_TRACE(p.project);
		std::map<std::string, std::string> reference;
		for (const auto & run : runs) {
			if (run.busy && processors < 4)
				continue;
			SCOPED_TRACE(run.name);
			const std::string out = std::string(p.project) + "_" + run.name;
			test::ProcessResult r;
			{
				std::unique_ptr<test::BusyProcessors> busy(run.busy ? new test::BusyProcessors({mask.back()}) : nullptr);
				ASSERT_TRUE(busy == nullptr || busy->started(1));
				r = test::runProcess(HYGRION_SOLVER, {"--num-threads=" + std::to_string(run.threads),
													  "--output-dir=" + out, p.project}, dir.path());
			}
			ASSERT_EQ(r.exitCode, 0) << r.err;
			if (run.threads > 1) {
				const std::string log = test::readFile(dir.file(out + "/log/screenlog.txt"));
				const std::size_t team = std::min<std::size_t>(run.threads, processors);
				EXPECT_NE(log.find("Model evaluation on " + std::to_string(team) + " of " + std::to_string(run.threads)
								   + " thread(s): " + std::to_string(p.elements) + " elements, at least 100 per thread, "
								   + std::to_string(processors) + " processor(s)."), std::string::npos) << log;
				// the team sizes taken (a largest team of one takes no other)
				const std::string teamSizes = teamSizesOf(log);
				const std::map<unsigned int, unsigned long long> teams = evaluationsPerTeam(teamSizes);
				EXPECT_EQ(teams.empty(), team == 1) << log;
				if (!teams.empty()) {
					EXPECT_LE(teams.rbegin()->first, team) << teamSizes;
				}
			}
			const std::map<std::string, std::string> files = resultFiles(dir.file(out));
			ASSERT_EQ(files.size(), p.files);
			EXPECT_GT(files.at("var/restart.bin").size(), p.elements * 2 * sizeof(double));
			if (run.threads == 1) {
				reference = files;
				continue;
			}
			for (const auto & f : reference) {
				const auto other = files.find(f.first);
				ASSERT_NE(other, files.end()) << f.first;
				EXPECT_TRUE(other->second == f.second) << f.first << " differs from the one of one thread";
			}
		}
	}
	if (processors < 4)
		GTEST_SKIP() << "The run with a busy processor needs 4 processors; this process may run on " << allowed.size()
					 << ". The runs on 1, 2 and 4 threads wrote the same files.";
}
