// End-to-end runs of the built program on the heat-only wall of tests/data/solver (6 elements,
// brick and insulation, constant climate of -5 C outside and 20 C inside, two days from 20 C,
// hourly outputs): completed runs, their logs, restart data and output files, continued runs
// and runs ended by SIGINT or SIGTERM.
//
// The tests name the thread count (OMP_NUM_THREADS or "--num-threads"): on a busy machine a
// team of as many threads as cores makes a model of 6 elements crawl.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <KOR_FormatString.h>
#include <KOR_Path.h>

#include <RESFILE_ResFile.h>

#include <STEPRA_RestartChecksums.h>

#include "ResultRows.h"
#include "TestHelpers.h"
#include "TestProcess.h"
#include "TestSanitizer.h"
#include "TestSmallDisk.h"

namespace {

const std::string CRITICAL = "Critical error, simulation aborted.\n";
const std::string ABORTED = "Simulation aborted on user request.\n";
const std::string MARKER = "\n----------- continued -------------\n\n";

const std::vector<std::string> OUTPUTS = {"Energy", "HeatGainInside", "HeatGainOutside", "Temperatures"};

/*! End of the simulation: 2 d in s. */
const double T_END = 2 * 86400.0;
/*! The climate temperatures (C). */
const double T_OUTSIDE = -5;
const double T_INSIDE = 20;


/*! The blocks of a restart file: time and values; 'whole' is cleared when the file ends in a
	block cut short or a count does not fit.
*/
struct RestartBlock {
	double				t = 0;
	std::vector<double>	values;
};

std::vector<RestartBlock> readRestartFile(const std::string & path, bool & whole) {
	const std::string bytes = test::readFile(path);
	std::vector<RestartBlock> blocks;
	whole = true;
	std::size_t pos = 0;
	while (pos < bytes.size()) {
		if (bytes.size() - pos < 12) {
			whole = false;
			break;
		}
		RestartBlock b;
		std::uint32_t count = 0;
		std::memcpy(&b.t, bytes.data() + pos, 8);
		std::memcpy(&count, bytes.data() + pos + 8, 4);
		if ((bytes.size() - pos - 12) / 8 < count) {
			whole = false;
			break;
		}
		b.values.resize(count);
		std::memcpy(b.values.data(), bytes.data() + pos + 12, 8 * std::size_t(count));
		pos += 12 + 8 * std::size_t(count);
		blocks.push_back(b);
	}
	return blocks;
}

std::vector<std::string> lines(const std::string & text) {
	std::vector<std::string> result;
	std::istringstream in(text);
	std::string line;
	while (std::getline(in, line))
		result.push_back(line);
	return result;
}

/*! The records of a screen log without their time stamps ("YYYY-MM-DD HH:MM:SS\t"). */
std::vector<std::string> records(const std::string & log) {
	std::vector<std::string> result;
	for (const std::string & l : lines(log)) {
		const bool stamped = l.size() >= 20 && l[4] == '-' && l[7] == '-' && l[10] == ' ' && l[13] == ':'
							 && l[16] == ':' && l[19] == '\t';
		result.push_back(stamped ? l.substr(20) : l);
	}
	return result;
}

/*! A progress record of the program itself: prefix, function id "[main]" in a column of 48. */
std::string mainRecord(const std::string & text) {
	return "[Progress]\t[main]" + std::string(42, ' ') + "\t" + text;
}

bool contains(const std::vector<std::string> & list, const std::string & item) {
	return std::find(list.begin(), list.end(), item) != list.end();
}

/*! a and b agree to 'rel' relative to the larger of |b| and 'scale'. */
bool agree(double a, double b, double rel, double scale = 1) {
	return std::fabs(a - b) <= rel * std::max(std::fabs(b), scale);
}


class HygrionSolverRun : public ::testing::Test {
protected:
	void SetUp() override {
		std::filesystem::copy(HYGRION_TEST_DATA_DIR "/solver", m_tmp.path(), std::filesystem::copy_options::recursive);
	}

	test::ProcessResult run(const std::vector<std::string> & args) {
		return test::runProcess(HYGRION_SOLVER, args, m_tmp.path());
	}

	/*! A run with OMP_NUM_THREADS=1 (the thread count when "--num-threads" is not given). */
	test::ProcessResult runOneThread(const std::vector<std::string> & args) {
		::setenv("OMP_NUM_THREADS", "1", 1);
		test::ProcessResult r = run(args);
		::unsetenv("OMP_NUM_THREADS");
		return r;
	}

	/*! Writes a copy of the wall project with steps of at most 10 s: a run of a second or so,
		long enough to be interrupted while it runs. The integrator's other settings are its
		defaults: a run continued from a restart block follows the uninterrupted one closely.
	*/
	void writeFineStepProject(const std::string & name, const std::string & maxStep = "10") {
		std::string text = test::readFile(m_tmp.file("heat_wall.h6p"));
		const std::string end = "\t</Init>\n";
		const std::size_t pos = text.find(end);
		ASSERT_NE(pos, std::string::npos);
		text.insert(pos, "\t\t<SolverParameter>\n"
						 "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"s\">" + maxStep + "</KOR:Parameter>\n"
						 "\t\t</SolverParameter>\n");
		m_tmp.writeFile(name, text);
	}

	/*! Writes a copy of the project 'from' with each 'from' text of 'edits' replaced by its 'to'. */
	void writeVariant(const std::string & name, const std::string & from,
					  const std::vector<std::pair<std::string, std::string> > & edits)
	{
		std::string text = test::readFile(m_tmp.file(from));
		for (const auto & e : edits) {
			const std::size_t pos = text.find(e.first);
			ASSERT_NE(pos, std::string::npos) << e.first;
			text.replace(pos, e.first.size(), e.second);
		}
		m_tmp.writeFile(name, text);
	}

	/*! Starts the solver on one thread with the steps on the console (verbosity level 4). */
	std::unique_ptr<test::BackgroundProcess> start(std::vector<std::string> args) {
		args.insert(args.begin(), {"--num-threads=1", "--verbosity-level=4"});
		return std::unique_ptr<test::BackgroundProcess>(new test::BackgroundProcess(HYGRION_SOLVER, args, m_tmp.path()));
	}

	/*! Waits until the run has taken a step that ends at 'seconds' or later. */
	static bool reached(const test::BackgroundProcess & process, double seconds) {
		const std::string STEP = "evaluated at t=";
		return test::waitUntil([&]() {
			const std::string out = process.out();
			const std::size_t at = out.rfind(STEP);
			return at != std::string::npos && std::atof(out.c_str() + at + STEP.size()) >= seconds;
		}, 120);
	}

	/*! The time of the last block of the restart file of 'outputRoot'. */
	double checkPoint(const std::string & outputRoot) const {
		bool whole = false;
		const std::vector<RestartBlock> blocks = readRestartFile(m_tmp.file(outputRoot + "/var/restart.bin"), whole);
		return whole && !blocks.empty() ? blocks.back().t : -1;
	}

	/*! Runs the project on one thread, interrupted by SIGINT at a step at or after 'seconds'
		(which writes a restart block). False when the run ended otherwise.
	*/
	bool interruptedRun(const std::vector<std::string> & args, double seconds) {
		std::unique_ptr<test::BackgroundProcess> process = start(args);
		if (!reached(*process, seconds) || !process->signal(SIGINT))
			return false;
		const test::ProcessResult r = process->wait(60);
		return r.termSignal == SIGINT;
	}

	/*! Each output file of 'outputRoot' holds the rows 0, 1 h, ... 48 h, each once, with one
		value per element or side.
	*/
	void expectAllHourlyRows(const std::string & outputRoot) {
		for (const std::string & name : OUTPUTS) {
			SCOPED_TRACE(name);
			const test::Rows rows = test::readRows(m_tmp.file(outputRoot + "/results/" + name + ".h6o"));
			ASSERT_EQ(rows.times.size(), 49u);
			for (unsigned int i = 0; i < rows.times.size(); ++i) {
				EXPECT_DOUBLE_EQ(rows.times[i], 3600.0 * i);
				EXPECT_EQ(rows.values[i].size(), name == "Temperatures" ? 6u : 1u);
			}
		}
	}

	/*! The bytes of every file of the results and var directories of 'outputRoot', by name. */
	std::map<std::string, std::string> resultFiles(const std::string & outputRoot) const {
		std::map<std::string, std::string> files;
		for (const std::string & dir : {outputRoot + "/results", outputRoot + "/var"})
			for (const std::string & name : test::entries(m_tmp.file(dir)))
				files[dir + "/" + name] = test::readFile(m_tmp.file(dir + "/" + name));
		return files;
	}

	test::TempDir m_tmp{"hygrion_solver_run"};
};

} // namespace


// A completed run: exit 0, screen log with the program's records and both thread lines,
// summary.txt, one restart block at the end time, every hourly row; temperatures within the
// climate's and falling towards the outside, heat leaving outside and entering inside.
TEST_F(HygrionSolverRun, CompletedRun) {
	test::ProcessResult r = runOneThread({"heat_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");

	const std::vector<std::string> log = records(test::readFile(m_tmp.file("heat_wall/log/screenlog.txt")));
	ASSERT_GT(log.size(), 3u);
	EXPECT_EQ(log[0], mainRecord("HYGRION 6 Solver - Parallel Version"));
	EXPECT_EQ(log[1], mainRecord("All rights reserved by the Hygrion developers."));
	EXPECT_TRUE(contains(log, mainRecord("OpenMP parallelization enabled: using 1 thread(s)")));
	EXPECT_TRUE(contains(log, mainRecord("Number of threads selected from variable OMP_NUM_THREADS = 1")));
	EXPECT_TRUE(contains(log, mainRecord("Model initialization complete.")));
	EXPECT_TRUE(contains(log, mainRecord("Creating solver framework")));

	const std::vector<std::string> summary = lines(test::readFile(m_tmp.file("heat_wall/log/summary.txt")));
	ASSERT_GE(summary.size(), 3u);
	EXPECT_EQ(summary[0].compare(0, 14, "WallClockTime="), 0) << summary[0];
	EXPECT_EQ(summary[1].compare(0, 26, "FrameworkTimeWriteOutputs="), 0) << summary[1];
	EXPECT_EQ(summary[2].compare(0, 27, "FrameworkTimeStepCompleted="), 0) << summary[2];

	// one block: time, count, the 6 energy densities and the model's data
	const std::string restart = test::readFile(m_tmp.file("heat_wall/var/restart.bin"));
	ASSERT_GE(restart.size(), 12u);
	double t = 0;
	std::uint32_t count = 0;
	std::memcpy(&t, restart.data(), 8);
	std::memcpy(&count, restart.data() + 8, 4);
	EXPECT_EQ(restart.size(), 12 + 8 * std::size_t(count));
	EXPECT_GE(count, 6u);
	EXPECT_EQ(t, T_END);
	// the block's check sum beside it, and no rows kept aside
	EXPECT_EQ(test::entries(m_tmp.file("heat_wall/var")), (std::vector<std::string>{"restart.bin", "restart.bin.sum"}));
	// the check sum, then the fingerprint of the project the block belongs to, and the check
	// sum of all of it
	const std::string sums = test::readFile(m_tmp.file("heat_wall/var/restart.bin.sum"));
	EXPECT_EQ(sums.substr(0, 32), "H6RCSUM2" + test::u64(restart.size()) + test::u64(1)
			  + test::u64(STEPRA::restartBlockChecksum(restart.data(), restart.size())));
	EXPECT_EQ(sums.size() % 8, 0u);
	ASSERT_GT(sums.size(), 48u);
	EXPECT_EQ(sums.substr(sums.size() - 8), test::u64(STEPRA::restartBlockChecksum(sums.data(), sums.size() - 8)));

	expectAllHourlyRows("heat_wall");
	const test::Rows temperatures = test::readRows(m_tmp.file("heat_wall/results/Temperatures.h6o"));
	const test::Rows gainOutside = test::readRows(m_tmp.file("heat_wall/results/HeatGainOutside.h6o"));
	const test::Rows gainInside = test::readRows(m_tmp.file("heat_wall/results/HeatGainInside.h6o"));
	// the wall cools: heat leaves outside, the room gives heat inside
	EXPECT_LT(gainOutside.values[48][0], 0);
	EXPECT_GT(gainInside.values[48][0], 0);
	// with the solver's default steps (some hundred seconds to hours long) the energy balance
	// closes: the change of the wall's energy (J, 1 m2 of wall) is what entered across both
	// surfaces (J/m2), at every 8 h and at the end (the time integrals are trapezoid sums over
	// the steps: 5e-4 to 6.4e-4 apart, most of it gathered in the first hours after the sudden
	// cold start; rectangle sums with the step-end values missed by 3 %)
	const test::Rows energy = test::readRows(m_tmp.file("heat_wall/results/Energy.h6o"));
	ASSERT_EQ(energy.times.size(), 49u);
	for (unsigned int i = 8; i < 49; i += 8) {
		SCOPED_TRACE(i);
		const double change = energy.values[i][0] - energy.values[0][0];
		const double gains = gainOutside.values[i][0] + gainInside.values[i][0];
		EXPECT_LT(change, -1e6);
		EXPECT_NEAR(change, gains, 1e-3 * std::fabs(gains));
		::testing::Test::RecordProperty("relativeImbalance" + std::to_string(i), std::to_string((change - gains) / gains));
	}
	// all temperatures between the climate temperatures, falling towards the outside
	for (const std::vector<double> & row : temperatures.values) {
		for (unsigned int e = 0; e < row.size(); ++e) {
			EXPECT_GE(row[e], T_OUTSIDE);
			EXPECT_LE(row[e], T_INSIDE);
			if (e > 0) {
				EXPECT_LE(row[e - 1], row[e]);
			}
		}
	}
}


// "--test-init" sets up model and integrator and stops: exit 0, screen log, no summary and no
// result file. After a completed run it leaves every result file and the restart file as they
// were, also with "--restart". "--restart-info" on a completed run lists its one block and
// leaves the screen log alone; "--restart" of a completed run appends to the screen log after
// the continuation marker and leaves every output file as it was.
TEST_F(HygrionSolverRun, TestInitRestartInfoAndRestart) {
	test::ProcessResult r = run({"--test-init", "--num-threads=1", "heat_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(test::entries(m_tmp.file("heat_wall/log")), (std::vector<std::string>{"progress.tsv", "screenlog.txt"}));
	EXPECT_TRUE(contains(records(test::readFile(m_tmp.file("heat_wall/log/screenlog.txt"))),
						 mainRecord("Model initialization complete.")));
	EXPECT_TRUE(test::entries(m_tmp.file("heat_wall/results")).empty());
	EXPECT_TRUE(test::entries(m_tmp.file("heat_wall/var")).empty());

	r = run({"--num-threads=1", "heat_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	std::vector<test::Rows> outputs;
	for (const std::string & name : OUTPUTS)
		outputs.push_back(test::readRows(m_tmp.file("heat_wall/results/" + name + ".h6o")));
	const std::map<std::string, std::string> completed = resultFiles("heat_wall");
	for (const std::vector<std::string> & args : {std::vector<std::string>{"--test-init", "--num-threads=1", "heat_wall.h6p"},
												  std::vector<std::string>{"--test-init", "--restart", "--num-threads=1",
																		   "heat_wall.h6p"}}) {
		r = run(args);
		ASSERT_EQ(r.exitCode, 0) << r.err;
		EXPECT_EQ(resultFiles("heat_wall"), completed) << args[1];
	}
	const std::string log = test::readFile(m_tmp.file("heat_wall/log/screenlog.txt"));

	r = run({"--restart-info", "heat_wall.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out, "Time points stored in restart file:\n   2.000 d\n");
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(test::readFile(m_tmp.file("heat_wall/log/screenlog.txt")), log);

	r = run({"--restart", "--num-threads=1", "heat_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
	const std::string continued = test::readFile(m_tmp.file("heat_wall/log/screenlog.txt"));
	ASSERT_GT(continued.size(), log.size() + MARKER.size());
	EXPECT_EQ(continued.substr(0, log.size() + MARKER.size()), log + MARKER);
	const std::vector<std::string> second = records(continued.substr(log.size() + MARKER.size()));
	ASSERT_FALSE(second.empty());
	EXPECT_EQ(second[0], mainRecord("HYGRION 6 Solver - Parallel Version"));
	EXPECT_TRUE(contains(second, mainRecord("Continuing computation from last recorded check point")));
	expectAllHourlyRows("heat_wall");
	for (unsigned int i = 0; i < OUTPUTS.size(); ++i)
		EXPECT_EQ(test::readRows(m_tmp.file("heat_wall/results/" + OUTPUTS[i] + ".h6o")).values, outputs[i].values);
	const std::string restart = test::readFile(m_tmp.file("heat_wall/var/restart.bin"));
	double t = 0;
	ASSERT_GE(restart.size(), 8u);
	std::memcpy(&t, restart.data(), 8);
	EXPECT_EQ(t, T_END);
}


// A continued run on a disk that fills up (the result folder on a tmpfs of the test's own, the
// rest of it filled but for a few KiB): wherever the disk is full, in writing the geometry, in
// keeping the rows after the restart time aside or in writing the rows of the run, before its
// first flush, the run ends with the reason, says that the files were left as they were, and
// every output file is byte for byte as it was before, the one whose row could not be written
// included; nothing of the run is left in var. The state before: the wall over 20 days, continued
// from its check point at 10 days (the run over 10 days, then continued to 20, then its restart
// data of 10 days put back).
TEST_F(HygrionSolverRun, ContinuedRunThatFillsTheDiskLeavesTheFilesAsTheyWere) {
	test::SmallDisk disk(m_tmp.file("disk"), 1024);
	if (!disk.mounted())
		GTEST_SKIP() << "the run needs a small disk of its own, a tmpfs mounted by the test: " << disk.reason();
	const std::string end = "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>";
	writeVariant("ten.h6p", "heat_wall.h6p", {{end, "<KOR:Parameter name=\"End\" unit=\"d\">10</KOR:Parameter>"}});
	writeVariant("twenty.h6p", "heat_wall.h6p", {{end, "<KOR:Parameter name=\"End\" unit=\"d\">20</KOR:Parameter>"}});
	const std::string out = "--output-dir=disk/out";
	test::ProcessResult r = run({"--num-threads=1", out, "ten.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	const std::map<std::string, std::string> tenDays = resultFiles("disk/out");
	r = run({"--num-threads=1", out, "--restart", "twenty.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	std::map<std::string, std::string> before = resultFiles("disk/out");
	for (const auto & file : tenDays)
		if (file.first.find("/var/") != std::string::npos)
			before[file.first] = file.second;
	ASSERT_EQ(test::readRows(m_tmp.file("disk/out/results/Temperatures.h6o")).times.size(), 481u);

	// the free space left, KiB: the kept rows take up to 27 KiB, the rows of the run 50 KiB
	for (unsigned int kibibytes : {8u, 24u, 48u, 64u, 80u}) {
		SCOPED_TRACE(kibibytes);
		for (const auto & file : before)
			m_tmp.writeFile(file.first, file.second);
		ASSERT_TRUE(disk.fill("filler", kibibytes * 1024ull));
		r = run({"--num-threads=1", out, "--restart", "twenty.h6p"});
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_NE(r.err.find(": No space left on device"), std::string::npos) << r.err;
		EXPECT_NE(r.err.find("\nThe result files were left as they were.\n"), std::string::npos) << r.err;
		EXPECT_EQ(r.err.find("Cannot put output file"), std::string::npos) << r.err;
		EXPECT_EQ(resultFiles("disk/out"), before);
		std::remove(m_tmp.file("disk/filler").c_str());
	}
}


// Rows that a continued run could not put back stay where the message says they are, and every
// later start into the folder says so, until the user removes them. The state before is that of
// the disk-full test (the wall over 20 days, its check point at 10 days); here the continued run
// may write no file beyond a size (RLIMIT_FSIZE) between the size of the temperatures cut at
// 10 days and their size before: the run fails when a row of the temperatures crosses it, and
// that file cannot grow back (a full disk alone never fails a put-back: the blocks it moves free
// the space they take). Its rows after 10 days go beside it, "results/Temperatures.h6o.kept",
// and the file ends at 10 days; the other files are put back. Then a test of the set-up, a new
// run and a continued run into the folder each warn of that file, which stays as it was.
TEST_F(HygrionSolverRun, RowsThatCouldNotBePutBackStayAndEveryStartSaysSo) {
	const std::string end = "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>";
	writeVariant("ten.h6p", "heat_wall.h6p", {{end, "<KOR:Parameter name=\"End\" unit=\"d\">10</KOR:Parameter>"}});
	writeVariant("twenty.h6p", "heat_wall.h6p", {{end, "<KOR:Parameter name=\"End\" unit=\"d\">20</KOR:Parameter>"}});
	const std::string out = "--output-dir=out";
	test::ProcessResult r = run({"--num-threads=1", out, "ten.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	const std::map<std::string, std::string> tenDays = resultFiles("out");
	r = run({"--num-threads=1", out, "--restart", "twenty.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	for (const auto & file : tenDays)
		if (file.first.find("/var/") != std::string::npos)
			m_tmp.writeFile(file.first, file.second);
	const std::map<std::string, std::string> before = resultFiles("out");
	const std::string temperatures = "out/results/Temperatures.h6o";
	const std::string cut = tenDays.at(temperatures);
	const std::string whole = before.at(temperatures);
	ASSERT_EQ(whole.compare(0, cut.size(), cut), 0);
	const rlim_t limit = (cut.size() + whole.size()) / 2;
	for (const auto & file : before) {
		if (file.first != temperatures) {
			ASSERT_LT(file.second.size(), limit) << file.first;
		}
	}

	struct rlimit saved;
	ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
	struct rlimit small = saved;
	small.rlim_cur = limit;
	// a write beyond the limit fails (EFBIG) instead of ending the program
	const sighandler_t handler = ::signal(SIGXFSZ, SIG_IGN);
	ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
	r = run({"--num-threads=1", out, "--restart", "twenty.h6p"});
	::setrlimit(RLIMIT_FSIZE, &saved);
	::signal(SIGXFSZ, handler);
	EXPECT_EQ(r.exitCode, 1);
	const std::string held = m_tmp.file(temperatures + ".kept");
	EXPECT_NE(r.err.find("Error writing file '" + temperatures + "': File too large.\n"), std::string::npos) << r.err;
	EXPECT_NE(r.out.find("Cannot put output file '" + temperatures + "' back as it was before the continued run; its "
						 "rows after the restart time, as they were before that run, are kept in '" + temperatures
						 + ".kept', which no run removes. A --restart from the check point computes these rows again; "
						 "to put them back instead, append that file to the output file, which ends at the restart time "
						 "(cat '" + temperatures + ".kept' >> '" + temperatures + "')."),
			  std::string::npos) << r.out;
	ASSERT_TRUE(std::filesystem::exists(held)) << r.err;
	const std::string rows = whole.substr(cut.size());
	EXPECT_EQ(test::readFile(held), rows);
	std::map<std::string, std::string> after = resultFiles("out");
	EXPECT_EQ(after[temperatures], cut);
	after.erase(temperatures);
	after.erase(temperatures + ".kept");
	std::map<std::string, std::string> others = before;
	others.erase(temperatures);
	EXPECT_EQ(after, others);

	const std::string warning = "File '" + temperatures + ".kept' holds rows of output file '" + temperatures + "' that "
								"a continued run could not put back: its rows after the restart time of that run, as "
								"they were before it. No run removes it. A --restart from that run's check point "
								"computes these rows again; to put them back instead, append the file to the output "
								"file while that ends at the restart time (cat '" + temperatures + ".kept' >> '"
								+ temperatures + "'), then remove it. Rows of the same output file that a later run "
								"could not put back go to '" + temperatures + ".kept-2', '" + temperatures + ".kept-3' "
								"and so on.";
	for (const std::vector<std::string> & args : {std::vector<std::string>{"--test-init", "--num-threads=1", out, "twenty.h6p"},
												  std::vector<std::string>{"--num-threads=1", out, "twenty.h6p"},
												  std::vector<std::string>{"--restart", "--num-threads=1", out, "twenty.h6p"}}) {
		SCOPED_TRACE(args[0]);
		r = run(args);
		EXPECT_EQ(r.exitCode, 0) << r.err;
		EXPECT_NE(r.out.find(warning), std::string::npos) << r.out;
		EXPECT_NE(test::readFile(m_tmp.file("out/log/screenlog.txt")).find(warning), std::string::npos);
		EXPECT_EQ(test::readFile(held), rows);
	}
	// the new run wrote the file anew, and its rows were continued
	EXPECT_EQ(test::readRows(m_tmp.file(temperatures)).times.size(), 481u);
}

// Rows that no other folder took stay in "var" under a name of the rule that no run touches
// ("Temperatures.h6o.kept-2"; the continued run that could not put them back leaves them so, see
// OutputRunTest.RowsThatNoOtherFolderTakesStayInTheVarDirectory): a test of the set-up and a new
// run leave them byte for byte, and each start names them and says what to do, as for rows beside
// their output file. The leftovers of a killed run beside them go as before.
TEST_F(HygrionSolverRun, RowsHeldInTheVarFolderStayAndEveryStartSaysSo) {
	const std::string out = "--output-dir=out";
	ASSERT_EQ(run({"--num-threads=1", out, "heat_wall.h6p"}).exitCode, 0);
	const std::string temperatures = "out/results/Temperatures.h6o";
	const std::string held = "out/var/Temperatures.h6o.kept-2";
	const std::string rows = "240          \t20             \t\n241          \t20.5           \t\n";
	m_tmp.writeFile(held, rows);
	const std::string warning = "File '" + held + "' holds rows of output file '" + temperatures + "' that a continued "
								"run could not put back: its rows after the restart time of that run, as they were "
								"before it. No run removes it. A --restart from that run's check point computes these "
								"rows again; to put them back instead, append the file to the output file while that "
								"ends at the restart time (cat '" + held + "' >> '" + temperatures + "'), then remove it.";
	for (const std::vector<std::string> & args : {std::vector<std::string>{"--test-init", "--num-threads=1", out, "heat_wall.h6p"},
												  std::vector<std::string>{"--num-threads=1", out, "heat_wall.h6p"}}) {
		SCOPED_TRACE(args[0]);
		m_tmp.writeFile("out/var/Temperatures.h6o.kept", "left behind by a killed run");
		const test::ProcessResult r = run(args);
		EXPECT_EQ(r.exitCode, 0) << r.err;
		EXPECT_NE(r.out.find(warning), std::string::npos) << r.out;
		EXPECT_NE(test::readFile(m_tmp.file("out/log/screenlog.txt")).find(warning), std::string::npos);
		EXPECT_EQ(test::readFile(m_tmp.file(held)), rows);
		EXPECT_FALSE(std::filesystem::exists(m_tmp.file("out/var/Temperatures.h6o.kept")));
	}
}


// In a German environment the solver still writes the libraries' lines in English, on screen and
// in its screen log (the editor shows some of them in its own language; scripts read these).
TEST_F(HygrionSolverRun, LibraryLinesStayEnglishInAGermanEnvironment) {
	const char * const names[] = { "LANG", "LANGUAGE", "LC_ALL" };
	for (const char * name : names)
		::setenv(name, name == std::string("LANGUAGE") ? "de" : "de_DE.UTF-8", 1);
	const test::ProcessResult r = run({"--test-init", "--num-threads=1", "heat_wall.h6p"});
	for (const char * name : names)
		::unsetenv(name);
	ASSERT_EQ(r.exitCode, 0) << r.err;
	const std::vector<std::string> log = records(test::readFile(m_tmp.file("heat_wall/log/screenlog.txt")));
	for (const std::string file : { "Brick.m6", "Insulation.m6" }) {
		const std::string line = "Reading material file '" + file + "'.";
		EXPECT_TRUE(contains(log, "[Progress]\t[Material::read]" + std::string(32, ' ') + "\t    " + line)) << line;
		EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line;
	}
	EXPECT_TRUE(contains(log, "[Progress]\t[Project::clean]" + std::string(32, ' ') + "\t    2 materials (of 2) used:"));
	EXPECT_EQ(r.out.find("Materialdatei"), std::string::npos);
}

// The Block-Tridiagonal solver chosen on the command line for the wall in two rows (6 x 2
// elements): the set-up goes on and its log carries the warning with the grid, as a warning
// record of the solver creation; in one row there is no warning.
TEST_F(HygrionSolverRun, BlockTridiagonalSolverOnTwoRowsWarnsInTheScreenLog) {
	std::string text = test::readFile(m_tmp.file("heat_wall.h6p"));
	const std::string xSteps = "<XSteps unit=\"m\">0.05 0.05 0.05 0.05 0.025 0.025</XSteps>";
	const std::size_t at = text.find(xSteps);
	ASSERT_NE(at, std::string::npos);
	text.insert(at + xSteps.size(), "\n\t\t<YSteps unit=\"m\">0.5 0.5</YSteps>");
	// every range of the one row "x1 0 x2 0" covers both rows
	for (const char * range : {"0 0 3 0", "4 0 5 0", "0 0 0 0", "5 0 5 0", "0 0 5 0"}) {
		const std::string from = std::string("<Range>") + range + "</Range>";
		std::string to = from;
		to[to.size() - 9] = '1';
		for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos))
			text.replace(pos, from.size(), to);
	}
	m_tmp.writeFile("heat_wall_2d.h6p", text);

	const std::vector<std::string> warning = {
		"The Block-Tridiagonal solver fits one-dimensional grids only, and this grid is two-dimensional "
		"(6 x 2 elements):",
		"it leaves out the coupling of elements that are not numbered one after the other, so the integration "
		"may take many times longer.",
		"Solvers that fit two- and three-dimensional grids: KLU, GMRES, BiCGStab (\"Auto\" chooses among them) "
		"or Band."};
	test::ProcessResult r = run({"--test-init", "--num-threads=1", "--les-solver=BTridiag", "heat_wall_2d.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	const std::vector<std::string> log = records(test::readFile(m_tmp.file("heat_wall_2d/log/screenlog.txt")));
	EXPECT_TRUE(contains(log, mainRecord("Model initialization complete.")));
	for (const std::string & line : warning) {
		const auto found = std::find_if(log.begin(), log.end(), [&line](const std::string & record) {
			return record.size() >= line.size() && record.compare(record.size() - line.size(), line.size(), line) == 0;
		});
		ASSERT_NE(found, log.end()) << line;
		EXPECT_EQ(found->compare(0, 11, "[Warning ]\t"), 0) << *found;
		EXPECT_NE(found->find("[ModelInterfaceODE::lesInterface]"), std::string::npos) << *found;
	}
	EXPECT_NE(r.out.find(warning[0]), std::string::npos) << r.out;

	r = run({"--test-init", "--num-threads=1", "--les-solver=BTridiag", "heat_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(test::readFile(m_tmp.file("heat_wall/log/screenlog.txt")).find("Block-Tridiagonal solver fits"),
			  std::string::npos);
}


// With "--num-threads=2" only the first thread line, with that count; the results are those
// of one thread (the output files differ only in their creation time).
TEST_F(HygrionSolverRun, TwoThreadsGiveTheResultsOfOne) {
	test::ProcessResult r = runOneThread({"heat_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	std::vector<std::string> single;
	for (const std::string & name : OUTPUTS)
		single.push_back(test::readFile(m_tmp.file("heat_wall/results/" + name + ".h6o")));

	::setenv("OMP_NUM_THREADS", "1", 1);
	r = run({"--num-threads=2", "heat_wall.h6p"});
	::unsetenv("OMP_NUM_THREADS");
	ASSERT_EQ(r.exitCode, 0) << r.err;
	const std::string log = test::readFile(m_tmp.file("heat_wall/log/screenlog.txt"));
	EXPECT_TRUE(contains(records(log), mainRecord("OpenMP parallelization enabled: using 2 thread(s)")));
	EXPECT_EQ(log.find("Number of threads selected"), std::string::npos);
	EXPECT_EQ(log.find("continued"), std::string::npos);

	auto withoutCreationTime = [](const std::string & text) {
		std::string result;
		for (const std::string & l : lines(text))
			if (l.compare(0, 7, "CREATED") != 0)
				result += l + "\n";
		return result;
	};
	for (unsigned int i = 0; i < OUTPUTS.size(); ++i) {
		SCOPED_TRACE(OUTPUTS[i]);
		const std::string two = test::readFile(m_tmp.file("heat_wall/results/" + OUTPUTS[i] + ".h6o"));
		EXPECT_NE(two.find("CREATED"), std::string::npos);
		EXPECT_EQ(withoutCreationTime(two), withoutCreationTime(single[i]));
	}
}


// SIGINT, and in a second run SIGTERM, sent once the run has passed 2 h (the steps are listed on
// the console at verbosity level 4; the run is too short for a periodic restart block, which
// comes with a flush of the outputs every few seconds): the program ends by that signal within
// seconds with both messages; restart.bin holds one whole block, written at the interruption
// after the outputs were flushed: not before the last row of any output file and before the
// next output time; the outputs read back. "--restart" then completes the run: every output time once, in order, up to the end,
// and every row agrees with an uninterrupted run (whose energy balance closes).
TEST_F(HygrionSolverRun, InterruptedRunContinuesToTheResultOfAnUninterruptedOne) {
	writeFineStepProject("reference.h6p");
	test::ProcessResult r = run({"--num-threads=1", "reference.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	std::vector<test::Rows> reference;
	for (const std::string & name : OUTPUTS)
		reference.push_back(test::readRows(m_tmp.file("reference/results/" + name + ".h6o")));
	// the reference closes the energy balance: the change of the wall's energy (J, 1 m2 of
	// wall) is what entered across both surfaces (J/m2; trapezoid sums over steps of at most
	// 10 s; about 5e-4 apart, most of it gathered in the first hours after the sudden cold start)
	{
		const test::Rows & energy = reference[0];
		ASSERT_EQ(energy.times.size(), 49u);
		for (unsigned int i = 8; i < 49; i += 8) {
			SCOPED_TRACE(i);
			const double change = energy.values[i][0] - energy.values[0][0];
			const double gains = reference[1].values[i][0] + reference[2].values[i][0];
			EXPECT_LT(change, -1e6);
			EXPECT_NEAR(change, gains, 1e-3 * std::fabs(gains));
		}
	}

	for (int sig : {SIGINT, SIGTERM}) {
		SCOPED_TRACE(sig);
		const std::string project = sig == SIGINT ? "sigint" : "sigterm";
		writeFineStepProject(project + ".h6p");
		const std::string restartFile = m_tmp.file(project + "/var/restart.bin");

		test::BackgroundProcess process(HYGRION_SOLVER, {"--num-threads=1", "--verbosity-level=4", project + ".h6p"},
										m_tmp.path());
		// a step at 2 h or later, so that some rows are written
		const std::string STEP = "evaluated at t=";
		ASSERT_TRUE(test::waitUntil([&]() {
			const std::string out = process.out();
			const std::size_t at = out.rfind(STEP);
			return at != std::string::npos && std::atof(out.c_str() + at + STEP.size()) >= 7200;
		}, 60));
		ASSERT_TRUE(process.signal(sig));
		const auto signalled = std::chrono::steady_clock::now();
		r = process.wait(30);
		ASSERT_FALSE(process.m_timedOut);
		EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count(), 5);
		ASSERT_EQ(r.termSignal, sig) << "exit code " << r.exitCode << ": the run ended before the signal came";
		EXPECT_EQ(r.exitCode, -1);
		ASSERT_GE(r.err.size(), ABORTED.size() + CRITICAL.size());
		EXPECT_NE(r.err.find(ABORTED), std::string::npos) << r.err;
		EXPECT_EQ(r.err.substr(r.err.size() - CRITICAL.size()), CRITICAL);

		bool whole = false;
		const std::vector<RestartBlock> blocks = readRestartFile(restartFile, whole);
		EXPECT_TRUE(whole);
		ASSERT_EQ(blocks.size(), 1u);
		const double tBlock = blocks[0].t;
		EXPECT_GT(tBlock, 0);
		EXPECT_LT(tBlock, T_END);
		for (unsigned int o = 0; o < OUTPUTS.size(); ++o) {
			SCOPED_TRACE(OUTPUTS[o]);
			const test::Rows rows = test::readRows(m_tmp.file(project + "/results/" + OUTPUTS[o] + ".h6o"));
			ASSERT_GE(rows.times.size(), 3u);
			ASSERT_LE(rows.values.size(), reference[o].values.size());
			for (unsigned int i = 0; i < rows.times.size(); ++i) {
				EXPECT_DOUBLE_EQ(rows.times[i], 3600.0 * i);
				// the rows so far are those of the uninterrupted run
				EXPECT_EQ(rows.values[i], reference[o].values[i]) << "row " << i;
			}
			EXPECT_GE(tBlock, rows.times.back());
			EXPECT_LT(tBlock, rows.times.back() + 3600);
		}

		r = run({"--restart", "--num-threads=1", project + ".h6p"});
		ASSERT_EQ(r.exitCode, 0) << r.err;
		EXPECT_EQ(r.err, "");
		EXPECT_NE(test::readFile(m_tmp.file(project + "/log/screenlog.txt")).find(MARKER), std::string::npos);
		expectAllHourlyRows(project);
		for (unsigned int i = 0; i < OUTPUTS.size(); ++i) {
			SCOPED_TRACE(OUTPUTS[i]);
			const test::Rows rows = test::readRows(m_tmp.file(project + "/results/" + OUTPUTS[i] + ".h6o"));
			ASSERT_EQ(rows.values.size(), reference[i].values.size());
			for (unsigned int j = 0; j < rows.values.size(); ++j) {
				ASSERT_EQ(rows.values[j].size(), reference[i].values[j].size());
				for (unsigned int k = 0; k < rows.values[j].size(); ++k)
					EXPECT_TRUE(agree(rows.values[j][k], reference[i].values[j][k], 1e-4))
						<< "row " << j << " value " << k << ": " << rows.values[j][k] << " <> "
						<< reference[i].values[j][k];
			}
		}
		bool wholeAfter = false;
		const std::vector<RestartBlock> after = readRestartFile(restartFile, wholeAfter);
		EXPECT_TRUE(wholeAfter);
		ASSERT_EQ(after.size(), 1u);
		EXPECT_EQ(after[0].t, T_END);
	}
}


// *** One run per result folder ***

// Two runs started into one result folder 0.3 s apart, as a user who clicks twice (fresh runs)
// or continues a stopped run from two windows (--restart): the first holds the folder's lock,
// the second is refused before it has touched a file, naming the folder and the first one's
// process; the first ends with every row once. (Without the lock both fresh runs ended with exit
// 0 and the files held the second one's rows; of two continued runs one lost rows.) The steps of
// at most 2 s make a run of some seconds.
TEST_F(HygrionSolverRun, SecondRunIntoAHeldFolderIsRefused) {
	writeFineStepProject("race.h6p", "2");
	for (bool restart : {false, true}) {
		SCOPED_TRACE(restart ? "--restart" : "fresh");
		std::vector<std::string> args = {"race.h6p"};
		if (restart) {
			ASSERT_TRUE(interruptedRun({"race.h6p"}, 7200));
			ASSERT_GT(checkPoint("race"), 0);
			args.insert(args.begin(), "--restart");
		}
		const std::string logBefore = test::readFile(m_tmp.file("race/log/screenlog.txt"));
		std::unique_ptr<test::BackgroundProcess> first = start(args);
		std::this_thread::sleep_for(std::chrono::milliseconds(300));
		std::unique_ptr<test::BackgroundProcess> second = start(args);
		const pid_t firstPid = first->pid();
		const pid_t secondPid = second->pid();
		const test::ProcessResult r2 = second->wait(60);
		const bool firstStillRuns = ::kill(firstPid, 0) == 0;
		const test::ProcessResult r1 = first->wait(120);
		// the one that took the lock first runs to the end (on a machine too busy to start the
		// first within 0.3 s the second may win: then the first is refused)
		const bool firstWon = r1.exitCode == 0;
		const test::ProcessResult & winner = firstWon ? r1 : r2;
		const test::ProcessResult & refused = firstWon ? r2 : r1;
		ASSERT_EQ(winner.exitCode, 0) << winner.err;
		EXPECT_TRUE(firstStillRuns || !firstWon) << "the first run ended before the second was refused";
		EXPECT_EQ(refused.exitCode, 1);
		const std::string inUse = "' is in use by another run (process " + std::to_string(firstWon ? firstPid : secondPid)
								  + "): wait until it has ended, or choose another result folder.\n";
		EXPECT_EQ(refused.err.rfind("The result folder '", 0), 0u) << refused.err;
		EXPECT_NE(refused.err.find("race" + inUse), std::string::npos) << refused.err;
		EXPECT_TRUE(refused.err.size() >= CRITICAL.size()
					&& refused.err.compare(refused.err.size() - CRITICAL.size(), CRITICAL.size(), CRITICAL) == 0)
			<< refused.err;
		// the refused one wrote nothing: one banner more in the screen log, every row once
		const std::string log = test::readFile(m_tmp.file("race/log/screenlog.txt"));
		const std::string BANNER = "HYGRION 6 Solver - Parallel Version";
		std::size_t banners = 0;
		for (std::size_t at = log.find(BANNER); at != std::string::npos; at = log.find(BANNER, at + 1))
			++banners;
		EXPECT_EQ(banners, restart ? 2u : 1u);
		EXPECT_EQ(log.compare(0, restart ? logBefore.size() : 0, logBefore, 0, restart ? logBefore.size() : 0), 0);
		expectAllHourlyRows("race");
		EXPECT_EQ(checkPoint("race"), T_END);
		// the lock went with the run
		EXPECT_FALSE(std::filesystem::exists(m_tmp.file("race/var/run.lock")));
	}
}


// A run killed with SIGKILL leaves its lock file behind, with its pid; the kernel has given the
// lock free, so that the next run, fresh or continued, takes the folder.
TEST_F(HygrionSolverRun, KilledRunsLockDoesNotBlock) {
	writeFineStepProject("killed.h6p", "2");
	ASSERT_TRUE(interruptedRun({"killed.h6p"}, 3600));
	const double tBlock = checkPoint("killed");
	ASSERT_GT(tBlock, 0);
	std::unique_ptr<test::BackgroundProcess> process = start({"--restart", "killed.h6p"});
	ASSERT_TRUE(reached(*process, tBlock + 3600));
	const pid_t pid = process->pid();
	ASSERT_TRUE(process->signal(SIGKILL));
	EXPECT_EQ(process->wait(30).termSignal, SIGKILL);
	EXPECT_EQ(test::readFile(m_tmp.file("killed/var/run.lock")), std::to_string(pid) + "\n");

	const test::ProcessResult r = run({"--restart", "--num-threads=1", "killed.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
	expectAllHourlyRows("killed");
	EXPECT_FALSE(std::filesystem::exists(m_tmp.file("killed/var/run.lock")));
}


// The restart file gone (or damaged) after a run that went on past its backup: "--restart"
// continues from the backup, says so, and the output files end with every row once, agreeing
// with an uninterrupted run. The backup is made here as the running solver makes it every ten
// minutes: a copy of the restart file and its check sums, taken at the first interruption.
TEST_F(HygrionSolverRun, ContinuesFromTheBackupWhenTheRestartFileIsGone) {
	writeFineStepProject("reference.h6p");
	ASSERT_EQ(run({"--num-threads=1", "reference.h6p"}).exitCode, 0);
	for (const char * state : {"missing", "damaged"}) {
		SCOPED_TRACE(state);
		const std::string project = std::string("backup_") + state;
		writeFineStepProject(project + ".h6p");
		const std::string var = m_tmp.file(project + "/var/");
		ASSERT_TRUE(interruptedRun({project + ".h6p"}, 4 * 3600.0));
		const double tBackup = checkPoint(project);
		ASSERT_GT(tBackup, 0);
		std::filesystem::copy_file(var + "restart.bin", var + "restart.bin.bak");
		std::filesystem::copy_file(var + "restart.bin.sum", var + "restart.bin.bak.sum");
		ASSERT_TRUE(interruptedRun({"--restart", project + ".h6p"}, tBackup + 8 * 3600));
		ASSERT_GT(checkPoint(project), tBackup + 7 * 3600);
		if (std::string(state) == "missing") {
			std::filesystem::remove(var + "restart.bin");
		}
		else {
			std::string bytes = test::readFile(var + "restart.bin");
			bytes[bytes.size() - 3] = static_cast<char>(bytes[bytes.size() - 3] ^ 0x40);
			test::writeFile(var + "restart.bin", bytes);
		}
		const std::string backup = test::readFile(var + "restart.bin.bak");

		const test::ProcessResult r = run({"--restart", "--num-threads=1", project + ".h6p"});
		ASSERT_EQ(r.exitCode, 0) << r.err;
		const std::string continuing = "Restart file '" + project + "/var/restart.bin' is damaged or missing; continuing "
			"from the backup '" + project + "/var/restart.bin.bak' at t = " + KOR::FormatString("%1").arg(tBackup).str()
			+ " s.\n";
		// warnings go to standard output, with the reason the restart file was refused first
		const std::string reason = std::string(state) == "missing"
			? "Cannot open restart file '" + project + "/var/restart.bin' for reading.\n"
			: "Restart data damaged in block 1: its check sum is not among those stored in '" + project
			  + "/var/restart.bin.sum'.\n";
		EXPECT_NE(r.out.find(reason + continuing), std::string::npos) << r.out;
		EXPECT_EQ(r.err, "");
		expectAllHourlyRows(project);
		for (unsigned int i = 0; i < OUTPUTS.size(); ++i) {
			SCOPED_TRACE(OUTPUTS[i]);
			const test::Rows rows = test::readRows(m_tmp.file(project + "/results/" + OUTPUTS[i] + ".h6o"));
			const test::Rows reference = test::readRows(m_tmp.file("reference/results/" + OUTPUTS[i] + ".h6o"));
			ASSERT_EQ(rows.values.size(), reference.values.size());
			for (unsigned int j = 0; j < rows.values.size(); ++j)
				for (unsigned int k = 0; k < rows.values[j].size(); ++k)
					EXPECT_TRUE(agree(rows.values[j][k], reference.values[j][k], 1e-4)) << "row " << j << " value " << k;
		}
		EXPECT_EQ(checkPoint(project), T_END);
		EXPECT_EQ(test::readFile(var + "restart.bin.bak"), backup);
	}
}


// A restart file knows its project. The wall run for one day leaves its restart data and results;
// copied into the folder of another project, "--restart" refuses it before anything changes when
// the layout differs (another material, the two materials swapped between the layers, other grid
// widths: the same number of values, which nothing else would have told apart), continues with a
// warning that names the conditions that changed (the exchange coefficients 12 and 2 W/m2K and
// the initial temperature of 5 C), and continues silently for the same wall computed for two
// days, also with its list of materials in another order. Without its check sum file the restart
// file is continued from with a warning that it could not be checked.
TEST_F(HygrionSolverRun, RestartFileOfAnotherProjectIsRefusedOrNamesWhatChanged) {
	const std::pair<std::string, std::string> oneDay = {"<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>",
														"<KOR:Parameter name=\"End\" unit=\"d\">1</KOR:Parameter>"};
	writeVariant("base.h6p", "heat_wall.h6p", {oneDay});
	ASSERT_EQ(run({"--num-threads=1", "base.h6p"}).exitCode, 0);
	auto copyBase = [&](const std::string & project) {
		for (const char * dir : {"/results", "/var"}) {
			std::filesystem::create_directories(m_tmp.file(project + dir));
			std::filesystem::copy(m_tmp.file(std::string("base") + dir), m_tmp.file(project + dir),
								  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
		}
	};
	const std::string kept = "\nError reading restart data.\nThe result files were left as they were.\n" + CRITICAL;
	const struct {
		const char * name;
		std::vector<std::pair<std::string, std::string> > edits;
		std::string err;
	} refused[] = {
		{"other_material", {{"materials/Insulation.m6", "materials/Plaster.m6"}},
		 "The restart file belongs to a project whose materials differ." + kept},
		{"other_grid", {{"0.05 0.05 0.05 0.05 0.025 0.025", "0.04 0.04 0.06 0.06 0.025 0.025"}},
		 "The restart file belongs to a project whose grid widths differ." + kept},
		{"swapped_materials", {{"<Reference>Brick</Reference>", "<Reference>@</Reference>"},
							   {"<Reference>Insulation</Reference>", "<Reference>Brick</Reference>"},
							   {"<Reference>@</Reference>", "<Reference>Insulation</Reference>"}},
		 "The restart file belongs to a project whose materials differ." + kept},
	};
	for (const auto & c : refused) {
		SCOPED_TRACE(c.name);
		writeVariant(std::string(c.name) + ".h6p", "heat_wall.h6p", c.edits);
		copyBase(c.name);
		const std::map<std::string, std::string> before = resultFiles(c.name);
		for (const std::vector<std::string> & args : {std::vector<std::string>{"--restart"},
													  std::vector<std::string>{"--restart", "--test-init"}}) {
			std::vector<std::string> all = args;
			all.push_back("--num-threads=1");
			all.push_back(std::string(c.name) + ".h6p");
			const test::ProcessResult r = run(all);
			EXPECT_EQ(r.exitCode, 1);
			EXPECT_EQ(r.err, c.err);
			EXPECT_EQ(resultFiles(c.name), before);
		}
	}

	// other conditions: continued, and told which changed
	writeVariant("other_conditions.h6p", "heat_wall.h6p", {{">25<", ">12<"}, {">8<", ">2<"},
		{"unit=\"C\">20</DefaultInitialCondition>", "unit=\"C\">5</DefaultInitialCondition>"}});
	copyBase("other_conditions");
	test::ProcessResult r = run({"--restart", "--num-threads=1", "other_conditions.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
	const std::string changed = "Since the check point of restart file 'other_conditions/var/restart.bin' these "
		"conditions have changed: boundary condition 'Outside heat', boundary condition 'Inside heat' and default initial "
		"conditions. The run continues with them as they are now.\n";
	const std::size_t at = r.out.find(changed);
	EXPECT_NE(at, std::string::npos) << r.out;
	EXPECT_EQ(r.out.find(changed, at + 1), std::string::npos) << "once";
	EXPECT_NE(test::readFile(m_tmp.file("other_conditions/log/screenlog.txt")).find(changed.substr(0, changed.size() - 1)),
			  std::string::npos);
	expectAllHourlyRows("other_conditions");
	// the continued run stores its own conditions: continued again, it says nothing
	r = run({"--restart", "--num-threads=1", "other_conditions.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.out.find("these conditions have changed"), std::string::npos);

	// the same wall with the list of its materials in the other order, and without the check sums
	const std::string brick = "\t\t<MaterialReference name=\"Brick\">${Project Directory}/materials/Brick.m6"
							  "</MaterialReference>\n";
	const std::string insulationEnd = "/materials/Insulation.m6</MaterialReference>\n";
	writeVariant("reordered.h6p", "heat_wall.h6p", {{brick, ""}, {insulationEnd, insulationEnd + brick}});
	ASSERT_NE(test::readFile(m_tmp.file("reordered.h6p")), test::readFile(m_tmp.file("heat_wall.h6p")));
	copyBase("reordered");
	r = run({"--restart", "--num-threads=1", "reordered.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(test::readFile(m_tmp.file("reordered/log/screenlog.txt")).find("[Warning ]\t[SolverControlFramework"),
			  std::string::npos);
	expectAllHourlyRows("reordered");

	writeVariant("no_sums.h6p", "heat_wall.h6p", {});
	copyBase("no_sums");
	std::filesystem::remove(m_tmp.file("no_sums/var/restart.bin.sum"));
	r = run({"--restart", "--num-threads=1", "no_sums.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
	EXPECT_NE(r.out.find("Restart file 'no_sums/var/restart.bin' has no check sum file beside it "
						 "('no_sums/var/restart.bin.sum'): it cannot be checked that the file belongs to this project, nor "
						 "that its blocks are undamaged; it is continued from without these checks.\n"), std::string::npos)
		<< r.out;
	EXPECT_EQ(r.out.find("earlier version"), std::string::npos);
	expectAllHourlyRows("no_sums");

	// the same wall for a longer period
	copyBase("heat_wall");
	r = run({"--restart", "--num-threads=1", "heat_wall.h6p"});
	ASSERT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.out.find("conditions have changed"), std::string::npos);
	EXPECT_EQ(r.out.find("does not name the project"), std::string::npos);
	EXPECT_EQ(test::readFile(m_tmp.file("heat_wall/log/screenlog.txt")).find("[Warning ]\t[SolverControlFramework"),
			  std::string::npos);
	expectAllHourlyRows("heat_wall");
}


// Once a run holds its folder, what a killed run left behind goes: the temporary files of its
// all-or-nothing writes in "var", "log" and "results", the temporary block and the rows kept
// aside in "var". Also a refused "--restart" leaves none of them; every other file stays.
TEST_F(HygrionSolverRun, LeftoversOfAKilledRunGoOnceTheFolderIsHeld) {
	ASSERT_EQ(run({"--num-threads=1", "heat_wall.h6p"}).exitCode, 0);
	const std::vector<std::string> leftovers = {"var/.~hyg4242-0.tmp", "log/.~hyg4242-1.tmp", "results/.~hyg4242-2.tmp",
												"var/restart.bin.tmp", "var/Energy.h6o.kept"};
	auto plant = [&]() {
		for (const std::string & f : leftovers)
			test::writeFile(m_tmp.file("heat_wall/" + f), "left behind");
		test::writeFile(m_tmp.file("heat_wall/var/notes.txt"), "mine");
	};
	plant();
	std::string damaged = test::readFile(m_tmp.file("heat_wall/var/restart.bin"));
	damaged[20] = static_cast<char>(damaged[20] ^ 0x01);
	test::writeFile(m_tmp.file("heat_wall/var/restart.bin"), damaged);
	std::map<std::string, std::string> before = resultFiles("heat_wall");
	for (const std::string & f : leftovers)
		before.erase("heat_wall/" + f);
	test::ProcessResult r = run({"--restart", "--num-threads=1", "heat_wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	for (const std::string & f : leftovers)
		EXPECT_FALSE(std::filesystem::exists(m_tmp.file("heat_wall/" + f))) << f;
	EXPECT_EQ(resultFiles("heat_wall"), before);

	plant();
	r = run({"--test-init", "--num-threads=1", "heat_wall.h6p"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	for (const std::string & f : leftovers)
		EXPECT_FALSE(std::filesystem::exists(m_tmp.file("heat_wall/" + f))) << f;
	EXPECT_EQ(test::readFile(m_tmp.file("heat_wall/var/notes.txt")), "mine");
}


// Check points every 2 s of real time from block to block: a run of the example wall over ten
// years with "--restart-realtime-dt=2" (and steps of at most 30 s, so that it runs long
// enough on a fast machine; it is killed once it has shown enough) stores a block every 2 s
// and a little more: the first output after the flush due 2 s after the last block. The times are
// those of the blocks' writes as the file system keeps them (the modification time of
// var/restart.bin, whose block is written beside it and renamed over it), not those of this
// test's polling, which a busy machine may delay; and only blocks that the check sums stored with
// the later one show to be consecutive (they list the block before and the new one) are compared,
// so that a block the polling missed makes no interval look long. A spacing counted from the end
// of each writing let every other flush pass: 4 s between blocks.
TEST_F(HygrionSolverRun, CheckPointsComeEveryTwoSecondsOfRealTime) {
	const std::filesystem::path example = std::filesystem::path(HYGRION_BUILD_EXAMPLES_DIR) / "TwoLayerWall";
	std::filesystem::create_directory(m_tmp.file("example"));
	ASSERT_TRUE(test::copyExampleDatabases(example.string(), m_tmp.file("example")));
	m_tmp.writeFile("example/two_layer_wall.h6p", test::readFile((example / "two_layer_wall.h6p").string()));
	writeVariant("example/ten_years.h6p", "example/two_layer_wall.h6p", {
		{"<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>", "<KOR:Parameter name=\"End\" unit=\"a\">10</KOR:Parameter>"},
		{"<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">10</KOR:Parameter>",
		 "<KOR:Parameter name=\"MaxTimeStep\" unit=\"s\">30</KOR:Parameter>"}});
	test::BackgroundProcess process(HYGRION_SOLVER, {"--num-threads=1", "--restart-realtime-dt=2", "ten_years.h6p"},
									m_tmp.file("example"));
	const std::string file = m_tmp.file("example/ten_years/var/restart.bin");
	struct Seen {
		std::filesystem::file_time_type	written;
		std::uint64_t					checksum;
		double							t;
	};
	std::vector<Seen> blocks;
	// the seconds between consecutive blocks, with the simulation times of the later one
	std::vector<std::pair<double, double> > intervals;
	const auto ended = [&]() {
		const std::string out = process.out();
		return out.find("Solver statistics") != std::string::npos || out.find("Critical error") != std::string::npos;
	};
	test::waitUntil([&]() {
		std::error_code ec;
		const std::filesystem::file_time_type before = std::filesystem::last_write_time(file, ec);
		if (!ec && (blocks.empty() || before != blocks.back().written)) {
			const std::string bytes = test::readFile(file);
			const std::filesystem::file_time_type after = std::filesystem::last_write_time(file, ec);
			if (!ec && after == before && bytes.size() >= 12) {
				Seen seen{before, STEPRA::restartBlockChecksum(bytes.data(), bytes.size()), 0};
				std::memcpy(&seen.t, bytes.data(), 8);
				STEPRA::RestartChecksums sums;
				std::string reason;
				if (!blocks.empty() && sums.read(KOR::Path(file + ".sum"), reason) == STEPRA::RestartChecksums::RCR_Read
					&& sums.contains(blocks.back().checksum) && sums.contains(seen.checksum))
				{
					intervals.emplace_back(std::chrono::duration<double>(before - blocks.back().written).count(), seen.t);
				}
				blocks.push_back(seen);
			}
		}
		return intervals.size() >= 3 || ended();
	}, 300);
	const bool endedBefore = ended();
	ASSERT_TRUE(process.signal(SIGKILL));
	process.wait(30);
	EXPECT_FALSE(endedBefore) << "the run ended after " << blocks.size() << " blocks: " << process.out() << process.err();
	EXPECT_GE(blocks.size(), 3u);
	ASSERT_GE(intervals.size(), 2u) << blocks.size() << " blocks";
	for (const auto & interval : intervals) {
		EXPECT_GE(interval.first, 1.5) << "the block at t = " << interval.second << " s";
		EXPECT_LE(interval.first, 3.0) << "the block at t = " << interval.second << " s";
	}
}


// Check points at a spacing in real time: with "--restart-realtime-dt=2" a run killed (SIGKILL)
// about 3 s after its integration started, before its first flush without the option (5 s),
// leaves a check point at most 2 s old, and "--restart" continues from it to every row once
// (with the solver's default steps: the solver settings may change between the runs). Without
// the option the run killed at the same moment has stored no check point yet. The wall with
// steps of at most 0.02 s: about 18 s of computing uninterrupted, an output time every 0.4 s. A
// block comes only with a flush at an output time: on a machine so slow (or so busy, or under
// the address sanitizer) that the first output time after 2 s comes after the kill is due, the
// kill waits for that block.
TEST_F(HygrionSolverRun, CheckPointsComeAtTheRealTimeSpacingAsked) {
	for (const bool spaced : {true, false}) {
		SCOPED_TRACE(spaced);
		const std::string project = spaced ? "spaced" : "unspaced";
		writeFineStepProject(project + ".h6p", "0.02");
		std::vector<std::string> args = {"--num-threads=1"};
		if (spaced)
			args.push_back("--restart-realtime-dt=2");
		args.push_back(project + ".h6p");
		test::BackgroundProcess process(HYGRION_SOLVER, args, m_tmp.path());
		ASSERT_TRUE(test::waitUntil([&]() { return process.out().find("Running solver from time t=0") != std::string::npos; },
									120)) << process.out() << process.err();
		const auto started = std::chrono::steady_clock::now();
		const std::string restartFile = m_tmp.file(project + "/var/restart.bin");
		std::this_thread::sleep_for(std::chrono::seconds(3));
		if (spaced) {
			test::waitUntil([&]() {
				std::error_code ec;
				return std::filesystem::file_size(restartFile, ec) > 0 && !ec;
			}, 60);
		}
		ASSERT_TRUE(process.signal(SIGKILL));
		const auto killed = std::filesystem::file_time_type::clock::now();
		const double secondsRun = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
		const test::ProcessResult r = process.wait(30);
		ASSERT_EQ(r.termSignal, SIGKILL) << "the run had ended before the kill: " << r.out;
		if (!spaced) {
			if (secondsRun < 5) {
				EXPECT_EQ(std::filesystem::file_size(restartFile), 0u) << "killed after " << secondsRun << " s";
			}
			continue;
		}
		const double tBlock = checkPoint(project);
		ASSERT_GT(tBlock, 0);
		// without the option the first block comes with the first flush, after 5 s (under the
		// address sanitizer the output times may lie too far apart in real time to tell)
		if (!HYGRION_TEST_ASAN) {
			EXPECT_LT(secondsRun, 5.0) << "the first check point came only with the flush of the outputs";
		}
		const double age = std::chrono::duration<double>(killed - std::filesystem::last_write_time(restartFile)).count();
		EXPECT_LE(age, 2.0) << "killed after " << secondsRun << " s";

		m_tmp.writeFile(project + ".h6p", test::readFile(m_tmp.file("heat_wall.h6p")));
		const test::ProcessResult continued = run({"--restart", "--num-threads=1", project + ".h6p"});
		ASSERT_EQ(continued.exitCode, 0) << continued.err;
		EXPECT_NE(continued.out.find("Running solver from time t=" + KOR::FormatString("%1").arg(tBlock).str()),
				  std::string::npos) << continued.out;
		expectAllHourlyRows(project);
		EXPECT_EQ(checkPoint(project), T_END);
	}
}
