// End-to-end tests: the built program runs in a temporary directory; exit code or ending
// signal, standard output and error and the files it leaves are compared.
//
// These runs end before the model computes anything (help, version, argument errors, directory
// set-up, restart-file information, the screen log up to a project that cannot be read,
// interruptions during the set-up); test_HygrionSolverRuns.cpp computes a project.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "TestProcess.h"

namespace {

const std::string CRITICAL = "Critical error, simulation aborted.\n";
const std::string NO_CHECK_POINT = "No check point has been stored yet; start the run without --restart.\n";
const std::string HELP_HINT = "Use 'HygrionSolver --help' for help.\n";
const std::string ABORTED = "Simulation aborted on user request.\n";
const std::string BANNER_FIRST_LINE = "HYGRION 6 Solver - Parallel Version\n";

/*! A project file that exists but cannot be read as a project. */
const std::string BROKEN_PROJECT = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject>\n";

class HygrionSolver : public ::testing::Test {
protected:
	test::ProcessResult run(const std::vector<std::string> & args) {
		return test::runProcess(HYGRION_SOLVER, args, m_tmp.path());
	}

	/*! The lines of a text. */
	static std::vector<std::string> lines(const std::string & text) {
		std::vector<std::string> result;
		std::istringstream in(text);
		std::string line;
		while (std::getline(in, line))
			result.push_back(line);
		return result;
	}

	/*! The records of a screen log without their time stamps ("YYYY-MM-DD HH:MM:SS\t"); lines
		without a time stamp unchanged.
	*/
	static std::vector<std::string> records(const std::string & log) {
		std::vector<std::string> result;
		for (const std::string & l : lines(log)) {
			const bool stamped = l.size() >= 20 && l[4] == '-' && l[7] == '-' && l[10] == ' ' && l[13] == ':'
								 && l[16] == ':' && l[19] == '\t';
			result.push_back(stamped ? l.substr(20) : l);
		}
		return result;
	}

	/*! A progress record of the program itself: prefix, function id "[main]" in a column of 48. */
	static std::string mainRecord(const std::string & text) {
		return "[Progress]\t[main]" + std::string(42, ' ') + "\t" + text;
	}

	/*! Creates the directory (with its parents) inside the temporary directory. */
	void makeDir(const std::string & name) {
		std::filesystem::create_directories(m_tmp.file(name));
	}

	test::TempDir m_tmp{"hygrion_solver"};
};


bool contains(const std::vector<std::string> & list, const std::string & item) {
	for (const std::string & s : list)
		if (s == item)
			return true;
	return false;
}

} // namespace


// Help and man page need no project file and create nothing.
TEST_F(HygrionSolver, HelpAndManPageWithoutProject) {
	test::ProcessResult r = run({"--help"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out, test::readFile(HYGRION_TEST_DATA_DIR "/project/solver_help.txt"));
	EXPECT_EQ(r.err, "");

	r = run({"--man-page"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out.compare(0, 4, ".TH "), 0) << r.out;
	// the model library's version in the title line
	EXPECT_NE(lines(r.out).at(0).find("\"6.1.8\""), std::string::npos) << r.out;
	EXPECT_EQ(r.err, "");
	EXPECT_TRUE(m_tmp.entries().empty());
}


// The banner goes to standard output, then the version lines; the framework's version stands
// in column 50. No directory is created, even with a project file.
TEST_F(HygrionSolver, VersionPrintsBannerAndVersionLines) {
	m_tmp.writeFile("wall.h6p", BROKEN_PROJECT);
	for (const std::vector<std::string> & args : {std::vector<std::string>{"--version"},
												  std::vector<std::string>{"--version", "wall.h6p"}}) {
		test::ProcessResult r = run(args);
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(r.out.compare(0, BANNER_FIRST_LINE.size(), BANNER_FIRST_LINE), 0) << r.out;
		bool framework = false;
		for (const std::string & l : lines(r.out)) {
			if (l.compare(0, 28, "Integrator Framework Version") == 0) {
				framework = true;
				EXPECT_EQ(l.substr(49), "1.1.0") << l;
			}
		}
		EXPECT_TRUE(framework) << r.out;
		EXPECT_NE(r.out.find("Hygrion model and file format library version    6.1.8\n"), std::string::npos);
		EXPECT_EQ(m_tmp.entries(), std::vector<std::string>{"wall.h6p"});
	}
}


// Every error before the model is initialised: its exit code, its text on standard error and
// no new file or directory.
TEST_F(HygrionSolver, ErrorsBeforeTheModelRuns) {
	m_tmp.writeFile("wall.h6p", BROKEN_PROJECT);
	m_tmp.writeFile("blocker", "a file where a directory should go");
	struct Case {
		std::vector<std::string>	args;
		std::string					err;
	};
	const Case cases[] = {
		{ {}, "Missing or invalid project file argument.\n" + HELP_HINT },
		{ {"--verbosity-level=3"}, "Missing or invalid project file argument.\n" + HELP_HINT },
		// a further file is not ignored (the first one alone would be computed)
		{ {"--test-init", "wall.h6p", "b.h6p"}, "Unexpected argument 'b.h6p': the program takes one project file.\n"
		  + HELP_HINT },
		{ {"wall.h6p", "--verbosity-level=3", "b.h6p", "c.h6p"},
		  "Unexpected arguments 'b.h6p', 'c.h6p': the program takes one project file.\n" + HELP_HINT },
		{ {"--verbosity-level=5", "wall.h6p"},
		  "Invalid argument for option '--verbosity-level', number must be in the range 0..4.\n" + HELP_HINT },
		{ {"--verbosity-level=high", "wall.h6p"},
		  "Cannot read 'high' as a whole number in option '--verbosity-level'.\n"
		  "Invalid argument for option '--verbosity-level'.\n" + HELP_HINT },
		{ {"--num-threads=-2", "wall.h6p"}, "Invalid value to '--num-threads' option.\n" + CRITICAL },
		// a number that is not written whole is named, not cut short
		{ {"--num-threads=4abc", "wall.h6p"}, "Cannot read '4abc' as a whole number in option '--num-threads'.\n"
		  "Invalid value to '--num-threads' option.\n" + CRITICAL },
		{ {"--les-solver=GMRES(3x)", "wall.h6p"}, "Invalid format of --les-solver option, argument was 'GMRES(3x)'.\n"
		  + CRITICAL },
		// the real time between two check points: a number of seconds greater than 0
		{ {"--restart-realtime-dt=0", "wall.h6p"}, "Invalid value to '--restart-realtime-dt' option: the real time "
		  "between two check points is given in seconds, a number greater than 0, not '0'.\n" + CRITICAL },
		{ {"--restart-realtime-dt=-5", "wall.h6p"}, "Invalid value to '--restart-realtime-dt' option: the real time "
		  "between two check points is given in seconds, a number greater than 0, not '-5'.\n" + CRITICAL },
		{ {"--restart-realtime-dt=10min", "wall.h6p"}, "Cannot read '10min' as a number in option "
		  "'--restart-realtime-dt'.\nInvalid value to '--restart-realtime-dt' option.\n" + CRITICAL },
		{ {"missing.h6p"}, "Project file 'missing.h6p' does not exist (or access denied).\n"
						   "Initialization of Hygrion Model for project 'missing.h6p' failed.\n" + CRITICAL },
		{ {"--restart-info", "missing.h6p"}, "Project file 'missing.h6p' does not exist (or access denied).\n"
						   "Initialization of Hygrion Model for project 'missing.h6p' failed.\n" + CRITICAL },
		{ {"--output-dir=blocker/out", "wall.h6p"},
		  "Cannot create directory 'blocker': Not a directory\n"
		  "Cannot create directory './blocker/out': Not a directory.\n"
		  "Initialization of Hygrion Model for project 'wall.h6p' failed.\n" + CRITICAL },
		// an option given without its value would silently keep its default: refused by its name
		// as written, before anything is read
		{ {"--num-threads=", "wall.h6p"}, "Missing value for option '--num-threads='.\n" + CRITICAL },
		{ {"--num-threads", "wall.h6p"}, "Missing value for option '--num-threads'.\n" + CRITICAL },
		{ {"-n=", "wall.h6p"}, "Missing value for option '-n='.\n" + CRITICAL },
		{ {"--num-threads= ", "wall.h6p"}, "Missing value for option '--num-threads= '.\n" + CRITICAL },
		{ {"--verbosity-level=", "wall.h6p"}, "Missing value for option '--verbosity-level='.\n" + CRITICAL },
		{ {"--output-dir=", "wall.h6p"}, "Missing value for option '--output-dir='.\n" + CRITICAL },
		{ {"-o", "wall.h6p"}, "Missing value for option '-o'.\n" + CRITICAL },
		{ {"--integrator=", "wall.h6p"}, "Missing value for option '--integrator='.\n" + CRITICAL },
		{ {"--les-solver", "wall.h6p"}, "Missing value for option '--les-solver'.\n" + CRITICAL },
		{ {"--precond=", "wall.h6p"}, "Missing value for option '--precond='.\n" + CRITICAL },
		{ {"--num-threads=2", "--precond=", "--les-solver=", "wall.h6p"},
		  "Missing value for option '--precond='.\n" + CRITICAL },
		// counts below what they can be
		{ {"--num-threads=-1", "wall.h6p"}, "Invalid value to '--num-threads' option.\n" + CRITICAL },
		{ {"--les-solver=GMRES(0)", "wall.h6p"}, "Invalid integer value used in --les-solver option (value in "
		  "parenthesis must be a positive integer), argument was 'GMRES(0)'.\n" + CRITICAL },
		{ {"--precond=ILU(-1)", "wall.h6p"}, "Invalid integer value used in --precond option (value in parenthesis "
		  "must not be negative), argument was 'ILU(-1)'.\n" + CRITICAL },
	};
	const std::vector<std::string> files = {"blocker", "wall.h6p"};
	for (const Case & c : cases) {
		std::string line;
		for (const std::string & a : c.args)
			line += a + " ";
		SCOPED_TRACE(line);
		test::ProcessResult r = run(c.args);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.err);
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(m_tmp.entries(), files);
	}
}


// Project files that no parser may see: invalid UTF-8 (a file ending inside an element name on
// a lone lead byte made the parser read past its buffer) and nesting deeper than 256 levels
// (50,000 levels overflowed the stack). The run ends with the line and the reason; the file
// stays as it was.
TEST_F(HygrionSolver, UnsafeProjectFilesEndTheRunWithTheirLine) {
	const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProject>\n<ProjectInfo>\n";
	std::string deep = "<HygrionProject>";
	for (int i = 0; i < 50000; ++i)
		deep += "\n<a>";
	// the encoding error names the file, as the solver opens it
	const std::string INVALID = "Invalid UTF-8 byte sequence in file './wall.h6p'.\n";
	const std::pair<std::string, std::string> cases[] = {
		{ head + "<Nam\xC9", "Error in line 4 of project file:\n" + INVALID },
		{ head + "<Comment>\xC0\xAF</Comment>", "Error in line 4 of project file:\n" + INVALID },
		{ head + "\n<Comment>\xED\xA0\x80</Comment>", "Error in line 5 of project file:\n" + INVALID },
		{ head + "<Comment>\xE2\x82", "Error in line 4 of project file:\n" + INVALID },
		{ deep, "Error in line 257 of project file:\nNesting too deep.\n" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.second);
		m_tmp.writeFile("wall.h6p", c.first);
		test::ProcessResult r = run({"wall.h6p"});
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.second + CRITICAL);
		EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), c.first);
	}
}


// "--restart-info" creates the directories, lists the blocks of the restart file and leaves
// the screen log alone; without a restart file, or with one that ends in a block cut short, it
// is an error. "--close-on-exit" changes nothing.
TEST_F(HygrionSolver, RestartInfoListsTheStoredTimePoints) {
	m_tmp.writeFile("wall.h6p", BROKEN_PROJECT);
	// blocks of two values at 1 h and 25 h (1.042 d)
	const std::string block1 = test::f64(3600) + test::u32(2) + test::f64(1) + test::f64(2);
	const std::string block2 = test::f64(90000) + test::u32(2) + test::f64(3) + test::f64(4);
	const std::string listing = "Time points stored in restart file:\n   1.000 h\n   1.042 d\n";

	test::ProcessResult r = run({"--restart-info", "wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "Cannot open restart file 'wall/var/restart.bin' for reading.\n" + NO_CHECK_POINT + CRITICAL);
	EXPECT_EQ(r.out, "");
	EXPECT_EQ(m_tmp.entries(), (std::vector<std::string>{"wall", "wall.h6p"}));
	EXPECT_EQ(test::entries(m_tmp.file("wall")), (std::vector<std::string>{"log", "results", "var"}));

	// an empty file (a new run empties it first) holds no check point either; one whose first
	// block is cut short holds data: damaged, and no advice to start anew
	m_tmp.writeFile("wall/var/restart.bin", "");
	r = run({"--restart-info", "wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "Failed to read first block in restart file.\n" + NO_CHECK_POINT + CRITICAL);
	const struct {
		std::string content;
		std::string damage;
	} cut[] = {
		{block1.substr(0, 7), "the file ends after 7 bytes, inside the head of the block"},
		{block1.substr(0, 27), "the file ends after 27 of the block's 28 bytes"},
	};
	for (const auto & c : cut) {
		m_tmp.writeFile("wall/var/restart.bin", c.content);
		r = run({"--restart-info", "wall.h6p"});
		EXPECT_EQ(r.exitCode, 1) << c.damage;
		EXPECT_EQ(r.err, "Failed to read first block in restart file.\nRestart data damaged in block 1: " + c.damage + ".\n"
				  + CRITICAL) << c.damage;
	}
	std::filesystem::remove(m_tmp.file("wall/var/restart.bin"));

	const std::string log = "an earlier run's screen log\n";
	m_tmp.writeFile("wall/log/screenlog.txt", log);
	m_tmp.writeFile("wall/var/restart.bin", block1 + block2 + block1.substr(0, 20));
	r = run({"--restart-info", "wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "Restart data damaged in block 3: the file ends after 20 of the block's 28 bytes.\n" + CRITICAL);
	EXPECT_EQ(r.out, "");

	m_tmp.writeFile("wall/var/restart.bin", block1 + block2);
	for (const std::vector<std::string> & args : {std::vector<std::string>{"--restart-info", "wall.h6p"},
												  std::vector<std::string>{"--restart-info", "--close-on-exit", "wall.h6p"}}) {
		r = run(args);
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_EQ(r.out, listing);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(test::readFile(m_tmp.file("wall/log/screenlog.txt")), log);
		EXPECT_EQ(test::entries(m_tmp.file("wall/log")), std::vector<std::string>{"screenlog.txt"});
	}

	// "--output-dir" below the project directory
	makeDir("other/var");
	m_tmp.writeFile("other/var/restart.bin", block2);
	r = run({"--restart-info", "--output-dir=other", "wall.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out, "Time points stored in restart file:\n   1.042 d\n");
}


// The screen log up to a model initialisation that fails: banner and thread report as records
// of "[main]", the error stack and the final line; "--restart" appends after the continuation
// marker, a run without it replaces the file. Without "--num-threads" both thread lines give
// the thread count of OMP_NUM_THREADS; with it only the first, with the count in use.
TEST_F(HygrionSolver, ScreenLogOfTheSetUp) {
	m_tmp.writeFile("wall.h6p", BROKEN_PROJECT);
	const std::string logFile = m_tmp.file("wall/log/screenlog.txt");
	::setenv("OMP_NUM_THREADS", "3", 1);
	test::ProcessResult r = run({"wall.h6p"});
	::unsetenv("OMP_NUM_THREADS");
	EXPECT_EQ(r.exitCode, 1);
	ASSERT_GT(r.err.size(), CRITICAL.size());
	EXPECT_EQ(r.err.substr(r.err.size() - CRITICAL.size()), CRITICAL);
	EXPECT_EQ(r.out.compare(0, BANNER_FIRST_LINE.size(), BANNER_FIRST_LINE), 0) << r.out;

	const std::string firstLog = test::readFile(logFile);
	const std::vector<std::string> first = records(firstLog);
	ASSERT_GT(first.size(), 6u);
	// the banner opens the log; every line of a record has its head
	EXPECT_EQ(first[0], mainRecord("HYGRION 6 Solver - Parallel Version"));
	EXPECT_EQ(first[1], mainRecord("All rights reserved by the Hygrion developers."));
	EXPECT_EQ(first[2], mainRecord(""));
	EXPECT_TRUE(contains(first, mainRecord("OpenMP parallelization enabled: using 3 thread(s)")));
	EXPECT_TRUE(contains(first, mainRecord("Number of threads selected from variable OMP_NUM_THREADS = 3")));
	EXPECT_TRUE(contains(first, "[Error   ]\t[main]" + std::string(42, ' ') + "\tCritical error, simulation aborted."));
	EXPECT_EQ(firstLog.find("Model initialization complete."), std::string::npos);

	// continued: the old log stays, the marker, then the new run
	r = run({"--restart", "--num-threads=2", "wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	const std::string secondLog = test::readFile(logFile);
	const std::string marker = "\n----------- continued -------------\n\n";
	ASSERT_GT(secondLog.size(), firstLog.size() + marker.size());
	EXPECT_EQ(secondLog.substr(0, firstLog.size() + marker.size()), firstLog + marker);
	const std::vector<std::string> second = records(secondLog.substr(firstLog.size() + marker.size()));
	ASSERT_FALSE(second.empty());
	EXPECT_EQ(second[0], mainRecord("HYGRION 6 Solver - Parallel Version"));
	EXPECT_TRUE(contains(second, mainRecord("OpenMP parallelization enabled: using 2 thread(s)")));
	EXPECT_EQ(secondLog.find("Number of threads selected", firstLog.size()), std::string::npos);

	// a new run replaces the log; "--num-threads=0" leaves the count to OMP_NUM_THREADS and the
	// report gives the count in use
	::setenv("OMP_NUM_THREADS", "3", 1);
	r = run({"--num-threads=0", "wall.h6p"});
	::unsetenv("OMP_NUM_THREADS");
	EXPECT_EQ(r.exitCode, 1);
	const std::string thirdLog = test::readFile(logFile);
	const std::vector<std::string> third = records(thirdLog);
	ASSERT_FALSE(third.empty());
	EXPECT_EQ(third[0], mainRecord("HYGRION 6 Solver - Parallel Version"));
	EXPECT_TRUE(contains(third, mainRecord("OpenMP parallelization enabled: using 3 thread(s)")));
	EXPECT_EQ(thirdLog.find("Number of threads selected"), std::string::npos);
	EXPECT_EQ(thirdLog.find("continued"), std::string::npos);
}


// A screen log that cannot be opened (a directory in its place) is no error: two warnings,
// then the run goes on with console output only.
TEST_F(HygrionSolver, ScreenLogThatCannotBeOpened) {
	m_tmp.writeFile("wall.h6p", BROKEN_PROJECT);
	makeDir("wall/log/screenlog.txt");
	test::ProcessResult r = run({"wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	const std::string warnings = "Cannot open/create logfile 'wall/log/screenlog.txt'.\n"
								 "Cannot create log file, outputs will only be printed on screen.\n";
	EXPECT_EQ(r.out.compare(0, warnings.size() + BANNER_FIRST_LINE.size(), warnings + BANNER_FIRST_LINE), 0) << r.out;
	EXPECT_TRUE(std::filesystem::is_directory(m_tmp.file("wall/log/screenlog.txt")));
	ASSERT_GT(r.err.size(), CRITICAL.size());
	EXPECT_EQ(r.err.substr(r.err.size() - CRITICAL.size()), CRITICAL);
}


// A signal that arrives during the set-up (here: pending when the program starts) ends the
// program by that signal after the directory set-up, before the screen log or the restart
// file of an earlier run are touched. A second signal ends it at once, without messages.
TEST_F(HygrionSolver, SignalDuringSetUpEndsTheProgramBeforeAnyFileIsTouched) {
	m_tmp.writeFile("wall.h6p", BROKEN_PROJECT);
	const std::string log = "an earlier run's screen log\n";
	const std::string restart = test::f64(3600) + test::u32(1) + test::f64(293.15);
	makeDir("wall/log");
	makeDir("wall/var");
	makeDir("wall/results");
	m_tmp.writeFile("wall/log/screenlog.txt", log);
	m_tmp.writeFile("wall/var/restart.bin", restart);

	struct Case {
		std::vector<int>			pending;
		std::vector<std::string>	args;
	};
	const Case cases[] = {
		{ {SIGINT}, {"wall.h6p"} },
		{ {SIGTERM}, {"wall.h6p"} },
		{ {SIGINT}, {"--restart", "wall.h6p"} },
		{ {SIGTERM}, {"--restart-info", "wall.h6p"} },
		{ {SIGINT, SIGTERM}, {"wall.h6p"} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.pending.size() == 1 ? c.pending[0] : 0);
		SCOPED_TRACE(c.args[0]);
		test::BackgroundProcess process(HYGRION_SOLVER, c.args, m_tmp.path(), c.pending);
		test::ProcessResult r = process.wait(30);
		EXPECT_EQ(r.exitCode, -1);
		if (c.pending.size() == 1) {
			EXPECT_EQ(r.termSignal, c.pending[0]);
			EXPECT_EQ(r.err, ABORTED + CRITICAL);
		}
		else {
			// the second signal's default action, at once
			EXPECT_TRUE(r.termSignal == SIGINT || r.termSignal == SIGTERM) << r.termSignal;
			EXPECT_EQ(r.err, "");
		}
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(test::readFile(m_tmp.file("wall/log/screenlog.txt")), log);
		EXPECT_EQ(test::readFile(m_tmp.file("wall/var/restart.bin")), restart);
		EXPECT_EQ(test::entries(m_tmp.file("wall/var")), std::vector<std::string>{"restart.bin"});
		EXPECT_TRUE(test::entries(m_tmp.file("wall/results")).empty());
	}
}
