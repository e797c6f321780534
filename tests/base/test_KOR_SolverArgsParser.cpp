/*
 * Checks the solver's command line parser from its option table through parsing to the error
 * report and the help page. Arguments go through parse(), which fills public members such as the
 * restart time and the solver name and throws for values it cannot read. handleErrors() runs after
 * it and reports what parse() let pass, such as a missing project file or a verbosity outside its
 * range. Two helpers turn these outcomes into comparable texts. The thread option changes the
 * OpenMP runtime of the whole process, so the parser tests share a fixture that restores the
 * count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_SolverArgsParser.h>
#include <KOR_StringUtils.h>

#include "TestArgv.h"
#include "TestMessageCapture.h"
#include "TestNumberTexts.h"

using Strings = std::vector<std::string>;
using KOR::SolverArgsParser;

namespace {

/*! Keeps the OpenMP thread count of the process as it was before the test. */
class SolverArgsParserTest : public testing::Test {
protected:
	// GoogleTest calls SetUp() before the test body and TearDown() after it, even when a failed
	// ASSERT ends the body early. Without the restoration a count such as 1024 would carry over to
	// later tests in the same process.
	void SetUp() override { m_maxThreads = omp_get_max_threads(); }
	void TearDown() override { omp_set_num_threads(m_maxThreads); }

	int m_maxThreads = 1;
};

/*! Parses the arguments and returns the message stack of the KOR::Exception thrown
	(the empty text when none is thrown).
*/
std::string parseError(SolverArgsParser & p, std::initializer_list<const char *> args,
					   std::string * location = nullptr)
{
	// Exceptions of other types are not caught here and make the test fail in GoogleTest itself.
	try {
		test::parse(p, args);
	}
	catch (KOR::Exception & ex) {
		// Written only when something was thrown, so the caller's string keeps its old content
		// otherwise. The location belongs to the outermost message, the one parse() adds.
		if (location != nullptr)
			*location = ex.location();
		// The stack is one text, innermost cause first, with " \n" between two messages; the
		// expected texts below are built that way.
		return ex.msgStack();
	}
	return std::string();
}

/*! Result of handleErrors() with the messages it wrote. */
struct ErrorReport {
	// True when an error was reported.
	bool		result = false;
	Strings		messages;		// texts of all messages
	std::string	out;			// what was written to the stream
};

ErrorReport handleErrors(const SolverArgsParser & p) {
	ErrorReport r;
	// The capture has to exist before the call and is read while it is still alive. KOR messages
	// arrive here, while the stream receives the text of a standard exception.
	test::MessageCapture capture;
	std::stringstream out;
	r.result = p.handleErrors(out);
	for (const test::MessageCapture::Entry & e : capture.m_entries) {
		// The closing hint about '--help' is expected as an error message as well, not as
		// information.
		EXPECT_EQ(e.type, KOR::MSG_ERROR);
		r.messages.push_back(e.text);
	}
	r.out = out.str();
	return r;
}

/*! A derived parser replacing the texts of the solver-selection options as the solver
	programs do: it removes "restart-from" and registers the last three entries again with
	its own texts.
*/
class ProjectParser : public SolverArgsParser {
public:
	// The base constructor has already registered the table, and virtual calls made during it
	// reach the base versions, not the overrides of this class. The changed texts get into the
	// list only because the entries are removed and added again here, where the calls resolve to
	// ProjectParser.
	ProjectParser() {
		setAppName("HygrionSolver");
		m_manShortDescription = "Command line solver for HYGRION 6";
		// findOption() returns the size of the list for an unknown name, so this condition means
		// "is registered" and guards the removal.
		if (findOption(0, keyword(OPT_RESTART_FROM)) != m_knownOptions.size())
			removeOption(keyword(OPT_RESTART_FROM));
		// All three are removed before the first is added, and new entries go to the end. The list
		// therefore ends with integrator, les-solver and precond in index order, behind
		// restart-realtime-dt, although that has the highest index.
		for (int i = OPT_INTEGRATOR; i <= OPT_PRECOND; ++i)
			removeOption(keyword(i));
		for (int i = OPT_INTEGRATOR; i <= OPT_PRECOND; ++i)
			addOption(keywordChar(i), keyword(i), description(i), descriptionValue(i), defaultValue(i));
	}

	// Indices without a text of their own go on to the base class, which also throws for those
	// outside the table.
	std::string description(int i) const override {
		if (i == OPT_LES_SOLVER)
			return "Specify an alternative linear equation system solver: ADI, BTridiag, Band, Dense, GMRES, BiCGStab";
		return SolverArgsParser::description(i);
	}
	std::string descriptionValue(int i) const override {
		if (i == OPT_INTEGRATOR)
			return "auto|CVODE|IMPLICITEULER|ADI|RK|EXPLICITEULER";
		return SolverArgsParser::descriptionValue(i);
	}
};

// Compared character by character, so the trailing blanks count. Descriptions begin at offset 26.
// A switch that does not fit before it with two blanks puts its description on the next line: "
// --verbosity-level=<0-4>" has 25 characters, 27 with the blanks, and so breaks, while "
// --disable-headers" with 19 does not.
const char * const SOLVER_HELP_PAGE =
	"Syntax: HygrionSolver [options] <project file>\n"
	"\n"
	"Flags:\n"
	"  --help                  Prints the help page.\n"
	"  --man-page              Prints the man page (source version) to std output.\n"
	"  --cmd-line              Prints the command line as it was understood by the\n"
	"                          command line parser.\n"
	"  --options-left          Prints all options that are unknown to the command\n"
	"                          line parser.\n"
	"  -v, --version           Show solver version info.\n"
	"  --disable-headers       Disable periodically printed headers in console\n"
	"                          output.\n"
	"  --step-stats            Enable statistics outputs after each completed solver\n"
	"                          step.\n"
	"  -x, --close-on-exit     Close console window after finishing simulation.\n"
	"  --restart-info          Prints information about the restart file (if\n"
	"                          available).\n"
	"  -r, --restart           Continue stopped simulation from last restart\n"
	"                          check-point.\n"
	"  --disable-periodic-restart-file-writing  \n"
	"                          Disable periodic restart file writing (do not write\n"
	"                          restart file during simulation, only at end of\n"
	"                          simulation).\n"
	"  -t, --test-init         Run the solver initialization and stop.\n"
	"\n"
	"Options:\n"
	"  --verbosity-level=<0-4>  \n"
	"                          Level of output detail (0-3).\n"
	"  --restart-from=<value unit>  \n"
	"                          Continue stopped simulation from the given restart\n"
	"                          time.\n"
	"  -o=<...>, --output-dir=<directory>  \n"
	"                          Writes solver output to different base directory.\n"
	"  -n=<...>, --num-threads=<0...<MaxNumThreads>>  \n"
	"                          Number of threads to use by the solver, 0 means use\n"
	"                          of OMP_NUM_THREADS environment variable.\n"
	"  --integrator=<auto|CVode|ImplicitEuler>  \n"
	"                          Specify an alternative integrator engine.\n"
	"  --les-solver=<auto|BTridiag|Band|GMRES|BiCGStab|TFQMR>  \n"
	"                          Specify an alternative linear equation system solver.\n"
	"  --precond=<auto|Band|ILU>  \n"
	"                          Specify an alternative preconditioner for iterative\n"
	"                          solver.\n"
	"  --restart-realtime-dt=<seconds>  \n"
	"                          Real time in seconds between two check points of the\n"
	"                          restart file, a number greater than 0 (a period\n"
	"                          shorter than the flush interval of the output files\n"
	"                          makes the flushes that often). Without it a check\n"
	"                          point is stored with every flush of the output files.\n"
	"\n"
	"\n"
	"Examples:\n"
	"\n"
	"Starting solver\n"
	"> HygrionSolver <project file>\n"
	"\n"
	"Starting solver with different LES solver\n"
	"> HygrionSolver --les-solver=GMRES <project file>\n"
	"\n"
	"Starting solver with GMRES(30) and band preconditioner\n"
	"> HygrionSolver --les-solver=GMRES(30) --precond=Band <project file>\n"
	"\n"
	"Starting solver with GMRES(30) and band preconditioner with user-defined half-bandwidth\n"
	"> HygrionSolver --les-solver=GMRES(30) --precond=Band(1) <project file>\n";

} // namespace


// *** Option table ***

TEST_F(SolverArgsParserTest, OptionTable) {
	// A shortChar of 0 means that the option has no short form.
	struct Row {
		const char *	keyword;
		char			shortChar;
		const char *	defaultValue;
		const char *	descValue;
		bool			isFlag;
	};
	// A row stands at the index of its enumerator. A new option needs its row at the same place,
	// since rows left out are filled with null pointers, which the text comparisons below cannot
	// take.
	const Row rows[SolverArgsParser::NUM_OPTIONS] = {
		{"version",									'v',	"false",	"true|false",	true},
		{"disable-headers",							0,		"false",	"true|false",	true},
		{"step-stats",								0,		"false",	"true|false",	true},
		{"close-on-exit",							'x',	"false",	"true|false",	true},
		{"verbosity-level",							0,		"1",		"0-4",			false},
		{"restart-info",							0,		"false",	"true|false",	true},
		{"restart",									'r',	"false",	"true|false",	true},
		{"restart-from",							0,		"",			"value unit",	false},
		{"disable-periodic-restart-file-writing",	0,		"false",	"true|false",	true},
		{"test-init",								't',	"false",	"true|false",	true},
		{"output-dir",								'o',	"",			"directory",	false},
		{"num-threads",								'n',	"0",		"0...<MaxNumThreads>", false},
		{"integrator",								0,		"auto",		"auto|CVode|ImplicitEuler", false},
		{"les-solver",								0,		"auto",		"auto|BTridiag|Band|GMRES|BiCGStab|TFQMR", false},
		{"precond",									0,		"auto",		"auto|Band|ILU", false},
		{"restart-realtime-dt",						0,		"",			"seconds",		false},
	};
	SolverArgsParser p;
	// The four default flags, help, man-page, cmd-line and options-left, come first, followed by
	// the 16 options of the solver. ASSERT is needed because the loop indexes up to 19.
	ASSERT_EQ(p.m_knownOptions.size(), 4u + SolverArgsParser::NUM_OPTIONS);
	for (int i = 0; i < SolverArgsParser::NUM_OPTIONS; ++i) {
		const Row & r = rows[i];
		EXPECT_EQ(p.keyword(i), r.keyword);
		EXPECT_EQ(p.keywordChar(i), r.shortChar) << r.keyword;
		EXPECT_EQ(p.defaultValue(i), r.defaultValue) << r.keyword;
		EXPECT_EQ(p.descriptionValue(i), r.descValue) << r.keyword;
		// registered in index order behind the default flags
		const KOR::ArgParser::OptionType & o = p.m_knownOptions[4 + i];
		EXPECT_EQ(o.m_longVersion, r.keyword);
		EXPECT_EQ(o.m_shortVersion, r.shortChar);
		EXPECT_EQ(o.m_defaultValue, r.defaultValue);
		EXPECT_EQ(o.m_descValue, r.descValue);
		EXPECT_EQ(o.m_description, p.description(i));
		EXPECT_EQ(o.m_isFlag, r.isFlag) << r.keyword;
		if (r.isFlag) {
			EXPECT_EQ(p.options(i), (Strings{"true", "false"})) << r.keyword;
		}
	}
	EXPECT_EQ(p.description(SolverArgsParser::OPT_NUM_THREADS),
			  "Number of threads to use by the solver, 0 means use of OMP_NUM_THREADS environment variable.");
	EXPECT_EQ(p.description(SolverArgsParser::OPT_VERBOSITY_LEVEL), "Level of output detail (0-3).");
	EXPECT_EQ(p.options(SolverArgsParser::OPT_VERBOSITY_LEVEL), (Strings{"0", "1", "2", "3"}));
	EXPECT_EQ(p.options(SolverArgsParser::OPT_INTEGRATOR), (Strings{"auto", "CVode", "ImplicitEuler", "RK"}));
	EXPECT_EQ(p.options(SolverArgsParser::OPT_LES_SOLVER),
			  (Strings{"auto", "BTridiag", "Band", "GMRES", "BiCGStab", "TFQMR"}));
	EXPECT_EQ(p.options(SolverArgsParser::OPT_PRECOND), (Strings{"auto", "Band", "ILU"}));
	// The first four are restart-from, output-dir, num-threads and restart-realtime-dt, which take
	// free values and so have no list to choose from. -1 also gives an empty list rather than an
	// exception.
	for (int i : {7, 10, 11, 15, -1})
		EXPECT_TRUE(p.options(i).empty()) << i;

	// indices outside the table
	EXPECT_EQ(p.keywordChar(12), 0);
	EXPECT_EQ(p.keywordChar(-1), 0);
	// The two keyword functions answer an index outside the table with an empty text or 0, while
	// the three functions called below throw.
	EXPECT_EQ(p.keyword(16), "");
	EXPECT_EQ(p.keyword(-1), "");
	struct ErrorCase {
		std::function<void()>	call;
		const char *			functionId;
	};
	const ErrorCase errors[] = {
		{[&]() { p.description(16); },		"[SolverArgsParser::description]"},
		{[&]() { p.descriptionValue(-1); },	"[SolverArgsParser::descriptionValue]"},
		{[&]() { p.defaultValue(16); },		"[SolverArgsParser::defaultValue]"},
	};
	for (const ErrorCase & e : errors) {
		try {
			e.call();
			// Reached only if the call did not throw. It records the failure and lets the
			// remaining cases run.
			ADD_FAILURE() << e.functionId;
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Missing implementation.");
			EXPECT_STREQ(ex.location(), e.functionId);
		}
	}
	// flagEnabled() treats an unknown index as "not set"; hasOption() and option() throw for the
	// same index, so they need a registered option.
	EXPECT_FALSE(p.flagEnabled(16));
	EXPECT_THROW(p.hasOption(16), KOR::Exception);
	EXPECT_THROW(p.option(16), KOR::Exception);
}

TEST_F(SolverArgsParserTest, MembersAfterConstruction) {
	SolverArgsParser p;
	EXPECT_FALSE(p.m_executablePath.isValid());
	EXPECT_FALSE(p.m_projectFile.isValid());
	EXPECT_FALSE(p.m_restart);
	EXPECT_FALSE(p.m_restartFrom);
	// -1 marks "not given" here and for the two bracket numbers, because 0 can be a real value, as
	// in Band(0).
	EXPECT_EQ(p.m_restartTime, -1.0);
	EXPECT_EQ(p.m_numParallelThreads, 1);
	EXPECT_EQ(p.m_restartRealTimeInterval, 0.0);
	EXPECT_TRUE(p.m_lesSolverName.empty());
	EXPECT_EQ(p.m_lesSolverOption, -1);
	EXPECT_TRUE(p.m_preconditionerName.empty());
	EXPECT_EQ(p.m_preconditionerOption, -1);
	// Stands in the help hint until setAppName() is called; the program path from the command line
	// does not replace it.
	EXPECT_EQ(p.m_appName, "<application>");
}

TEST_F(SolverArgsParserTest, QueriesByIndex) {
	SolverArgsParser p;
	test::parse(p, {"solver", "p.h6p", "-v", "--step-stats=false", "-o=/tmp/out", "--verbosity-level=3"});
	EXPECT_TRUE(p.flagEnabled(SolverArgsParser::OPT_VERSION));
	// The two queries differ for "=false": flagEnabled() looks at the value, while hasOption()
	// tells whether the switch was given.
	EXPECT_FALSE(p.flagEnabled(SolverArgsParser::OPT_STEP_STATS));
	EXPECT_TRUE(p.hasOption(SolverArgsParser::OPT_STEP_STATS));
	EXPECT_FALSE(p.flagEnabled(SolverArgsParser::OPT_TEST_INIT));
	EXPECT_FALSE(p.flagEnabled(SolverArgsParser::OPT_OUTPUT_DIR));	// no flag value
	EXPECT_EQ(p.option(SolverArgsParser::OPT_OUTPUT_DIR), "/tmp/out");
	EXPECT_EQ(p.option(SolverArgsParser::OPT_VERBOSITY_LEVEL), "3");
	EXPECT_FALSE(p.hasOption(SolverArgsParser::OPT_INTEGRATOR));
	// An option that was not given yields its default from the table, so option() alone cannot
	// tell the two apart.
	EXPECT_EQ(p.option(SolverArgsParser::OPT_INTEGRATOR), "auto");
	// the base forms stay reachable beside the index forms
	EXPECT_EQ(p.option('o'), "/tmp/out");
	EXPECT_TRUE(p.hasOption("version"));
	EXPECT_EQ(p.option(std::string("verbosity-level")), "3");
}


// *** Parsing ***

TEST_F(SolverArgsParserTest, ProjectFileArgument) {
	struct Case {
		const char *	arg;
		const char *	projectFile;
	};
	const Case cases[] = {
		{"/home/u/p.h6p",		"/home/u/p.h6p"},
		{"file:///home/u/p",	"/home/u/p"},
		{"FILE:///home/u/p",	"/home/u/p"},
		{"File:///home/u/p",	"/home/u/p"},
		{"file:///C:/p",		"C:/p"},
		{"file://C:/p",			"C:/p"},
		{"file:///C:",			"/C:"},		// exactly 10 characters: no drive form
		{"x/file://p",			"x/file://p"},
		{"file://rel/p.h6p",	"rel/p.h6p"},
		{" file:///a/b/ ",		"/a/b"},
	};
	for (const Case & c : cases) {
		SolverArgsParser p;
		// The first free argument behind the program is the project file; a further one changes
		// nothing. The program path is normalised, which drops the leading "./".
		test::parse(p, {"./bin/solver", c.arg, "ignored"});
		EXPECT_EQ(p.m_projectFile.str(), c.projectFile) << c.arg;
		EXPECT_EQ(p.m_executablePath.str(), "bin/solver");
	}

	SolverArgsParser p;
	test::parse(p, {"solver"});
	EXPECT_EQ(p.m_executablePath.str(), "solver");
	EXPECT_FALSE(p.m_projectFile.isValid());
	// parse() accepts a missing project file, so it can handle calls such as "--help" alone. Only
	// this later report treats it as an error.
	ErrorReport r = handleErrors(p);
	EXPECT_TRUE(r.result);
	EXPECT_EQ(r.messages, (Strings{"Missing or invalid project file argument.", "Use '<application> --help' for help."}));
	EXPECT_EQ(r.out, "");
}

TEST_F(SolverArgsParserTest, RestartFlag) {
	SolverArgsParser p;
	test::parse(p, {"solver", "p.h6p", "-r"});
	EXPECT_TRUE(p.m_restart);
	EXPECT_FALSE(p.m_restartFrom);
	EXPECT_EQ(p.m_restartTime, -1.0);
	// A missing restart time is an error only with --restart-from, not for the plain flag.
	EXPECT_FALSE(handleErrors(p).result);

	SolverArgsParser q;
	test::parse(q, {"solver", "p.h6p", "--restart=false"});
	EXPECT_FALSE(q.m_restart);
}

TEST_F(SolverArgsParserTest, RestartTime) {
	struct Case {
		const char *	value;
		double			seconds;	// -1: none
	};
	// The value is split where the number ends and then converted to seconds. In "1e5s" the "e5"
	// belongs to the number and "s" is the unit. "10" is a number without a unit, which parse()
	// lets pass with the time left at -1.
	const Case cases[] = {
		{"30 min",	1800},			// 30 * 60
		{"2 d",		172800},		// 2 * 86400
		{"10h",		36000},			// no blank needed
		{" 1.5 h ",	5400},
		{"1 a",		31536000},		// 365 d
		{"250 ms",	0.25},
		{"42 s",	42},
		{"10",		-1},			// no unit
		{"-1 s",	-1},			// reads as "no time"
		{"1e5s",	100000},		// the number before the unit is read whole
	};
	for (const Case & c : cases) {
		SolverArgsParser p;
		// A named string keeps the characters behind c_str() valid for the whole call of parse().
		std::string arg = std::string("--restart-from=") + c.value;
		test::parse(p, {"solver", "p.h6p", arg.c_str()});
		// --restart-from switches m_restart on as well, even if no time could be taken from its
		// value.
		EXPECT_TRUE(p.m_restart) << c.value;
		EXPECT_TRUE(p.m_restartFrom) << c.value;
		EXPECT_DOUBLE_EQ(p.m_restartTime, c.seconds) << c.value;
		ErrorReport r = handleErrors(p);
		// -1 is both a result and the mark for "no time". "-1 s" therefore gets the same report as
		// "10", although its unit is present.
		if (c.seconds == -1) {
			EXPECT_TRUE(r.result);
			EXPECT_EQ(r.messages, (Strings{"Invalid or missing time-unit argument for option '--restart-from'.",
										   "Use '<application> --help' for help."})) << c.value;
		}
		else {
			EXPECT_FALSE(r.result) << c.value;
			EXPECT_TRUE(r.messages.empty()) << c.value;
		}
	}

	// both ways of restarting at once
	SolverArgsParser p;
	test::parse(p, {"solver", "p.h6p", "--restart", "--restart-from=2 d"});
	EXPECT_TRUE(p.m_restart);
	EXPECT_TRUE(p.m_restartFrom);
	EXPECT_EQ(p.m_restartTime, 172800);
	// The three members checked above have the same values as for "--restart-from=2 d" alone, so
	// they do not show the conflict. The report depends on whether --restart itself was given.
	ErrorReport r = handleErrors(p);
	EXPECT_TRUE(r.result);
	EXPECT_EQ(r.messages, (Strings{"Cannot have both '--restart' and '--restart-from' options.",
								   "Use '<application> --help' for help."}));
}

TEST_F(SolverArgsParserTest, RestartTimeErrors) {
	struct Case {
		const char *	value;
		const char *	cause;
	};
	// The first two rows have a known unit of the wrong kind: "m" is the metre, minutes are "min".
	// Next comes a unit that does not exist, then numbers that cannot be read as a whole. "10abc"
	// splits into the readable number 10 and the unit "abc", so it fails on the unit, while "abc"
	// has no number and fails on that.
	const Case cases[] = {
		{"5 m",			"Expected time unit for restart time parameter."},
		{"5 C",			"Expected time unit for restart time parameter."},
		{"2 parsec",	"Unit 'parsec' not found."},
		{"1.5.2 s",		"Cannot read '1.5.2' as a number in option '--restart-from'."},
		{"3,5 h",		"Cannot read '3,5' as a number in option '--restart-from'."},
		{"abc",			"Cannot read 'abc' as a number in option '--restart-from'."},
		{"1e400 s",		"Cannot read '1e400' as a number in option '--restart-from': it lies beyond the range of "
						"double values."},
		{"10abc",		"Unit 'abc' not found."},
	};
	for (const Case & c : cases) {
		SolverArgsParser p;
		std::string arg = std::string("--restart-from=") + c.value;
		try {
			test::parse(p, {"solver", "p.h6p", arg.c_str()});
			ADD_FAILURE() << c.value;
		}
		catch (KOR::Exception & ex) {
			// The front holds the cause and the back the message that names the option. ASSERT
			// guards both accesses.
			ASSERT_EQ(ex.messages().size(), 2u) << c.value;
			EXPECT_EQ(ex.messages().front().m_what, c.cause);
			EXPECT_EQ(ex.messages().back().m_what, "Invalid value to '--restart-from' option.");
			EXPECT_EQ(ex.messages().back().m_where, "[SolverArgsParser::parse]");
		}
		// The parser can still be inspected after the exception: the switch is already recorded,
		// the time keeps its initial value.
		EXPECT_TRUE(p.m_restartFrom);
		EXPECT_EQ(p.m_restartTime, -1.0);
	}
}

TEST_F(SolverArgsParserTest, NumThreads) {
	// A fixed count makes the expected values independent of the machine and of OMP_NUM_THREADS.
	omp_set_num_threads(3);
	{
		// without the option: the size of a default team, runtime unchanged
		SolverArgsParser p;
		test::parse(p, {"solver", "p.h6p"});
		// The member starts as 1 and is set by parse() even without the option.
		EXPECT_EQ(p.m_numParallelThreads, 3);
		EXPECT_EQ(omp_get_max_threads(), 3);
	}
	{
		// 0: the runtime keeps its count, the member holds the team size in use
		SolverArgsParser p;
		test::parse(p, {"solver", "p.h6p", "--num-threads=0"});
		EXPECT_EQ(p.m_numParallelThreads, 3);
		EXPECT_EQ(omp_get_max_threads(), 3);
	}
	{
		SolverArgsParser p;
		test::parse(p, {"solver", "p.h6p", "-n=2"});
		EXPECT_EQ(p.m_numParallelThreads, 2);
		// A positive value goes to the runtime too, so parallel regions started later without a
		// count of their own use it. The blocks share this state: each leaves its count for the
		// next.
		EXPECT_EQ(omp_get_max_threads(), 2);
	}
	{
		SolverArgsParser p;
		test::parse(p, {"solver", "p.h6p", "-n=1024"});
		// 1024 is the highest value the option takes; 1025 is refused further below.
		EXPECT_EQ(p.m_numParallelThreads, 1024);
		EXPECT_EQ(omp_get_max_threads(), 1024);
	}
	{
		// the runtime's own count beyond the option's limit (OMP_NUM_THREADS=80000 crashed the
		// runtime when it started the team) is capped before a team starts, with a warning;
		// the option's value is taken as it is
		omp_set_num_threads(80000);
		test::MessageCapture capture;
		SolverArgsParser p;
		test::parse(p, {"solver", "p.h6p", "--num-threads=0"});
		EXPECT_EQ(p.m_numParallelThreads, 1024);
		EXPECT_EQ(omp_get_max_threads(), 1024);
		ASSERT_EQ(capture.m_entries.size(), 1u);
		EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
		EXPECT_EQ(capture.m_entries[0].text, "The OpenMP environment asks for 80000 threads, more than the limit of 1024; "
											 "using 1024 threads.");
		// The first parse() lowered the runtime's count to 1024, so the large value has to be set
		// again. With "-n=2" the option replaces it before the limit matters, and the number of
		// messages stays at 1.
		omp_set_num_threads(80000);
		SolverArgsParser q;
		test::parse(q, {"solver", "p.h6p", "-n=2"});
		EXPECT_EQ(q.m_numParallelThreads, 2);
		EXPECT_EQ(capture.m_entries.size(), 1u);
	}
	// Back to a known count, so that the loop can show that a refused value leaves the runtime
	// unchanged.
	omp_set_num_threads(3);
	// a value that is no whole number is named on top of the option's message
	const std::pair<const char *, std::string> errors[] = {
		{ "--num-threads=-2", "" },
		{ "-n=1025", "" },
		{ "--num-threads=x", "Cannot read 'x' as a whole number in option '--num-threads'. \n" },
		{ "-n=99999999999", "Cannot read '99999999999' as a whole number in option '--num-threads': it lies outside "
							"the range -2147483648 to 2147483647. \n" },
		{ "-n=.5", "Cannot read '.5' as a whole number in option '--num-threads': whole numbers are written in "
				   "digits only. \n" },
		{ "-n=4abc", "Cannot read '4abc' as a whole number in option '--num-threads'. \n" },
	};
	// -2 and 1025 are readable whole numbers outside 0 to 1024, so their cause is empty and the
	// option's message stands alone. The other texts fail earlier, on reading, and the reason
	// comes first.
	for (const auto & e : errors) {
		SolverArgsParser p;
		std::string where;
		EXPECT_EQ(parseError(p, {"solver", "p.h6p", e.first}, &where), e.second + "Invalid value to '--num-threads' option.")
			<< e.first;
		EXPECT_EQ(where, "[SolverArgsParser::parse]");
		EXPECT_EQ(omp_get_max_threads(), 3);
	}
}

// The real time between two check points: a number of seconds greater than 0; without the
// option 0 (a check point with every flush). Every other value is refused naming the option.
TEST_F(SolverArgsParserTest, RestartRealTimeInterval) {
	SolverArgsParser none;
	test::parse(none, {"solver", "p.h6p"});
	EXPECT_EQ(none.m_restartRealTimeInterval, 0.0);
	// These values are exact in binary, 0.25 included, so an exact comparison is enough.
	const std::pair<const char *, double> taken[] = {{"2", 2}, {"0.25", 0.25}, {"600", 600}, {"1e5", 1e5}};
	for (const auto & t : taken) {
		const std::string option = std::string("--restart-realtime-dt=") + t.first;
		SolverArgsParser p;
		test::parse(p, {"solver", "p.h6p", option.c_str()});
		EXPECT_EQ(p.m_restartRealTimeInterval, t.second) << option;
	}
	// Two kinds of refusal: a number that is not greater than 0 gives a single message quoting the
	// text as typed, so "-0" keeps its sign. Text that is no number gives the cause and then the
	// option's message. "inf" and "nan" belong to the second kind, and so does "2 s", because this
	// option takes no unit.
	const std::pair<const char *, std::string> refused[] = {
		{"0", "Invalid value to '--restart-realtime-dt' option: the real time between two check points is given in "
			  "seconds, a number greater than 0, not '0'."},
		{"-2", "Invalid value to '--restart-realtime-dt' option: the real time between two check points is given in "
			   "seconds, a number greater than 0, not '-2'."},
		{"-0", "Invalid value to '--restart-realtime-dt' option: the real time between two check points is given in "
			   "seconds, a number greater than 0, not '-0'."},
		{"abc", "Cannot read 'abc' as a number in option '--restart-realtime-dt'. \nInvalid value to "
				"'--restart-realtime-dt' option."},
		{"inf", "Cannot read 'inf' as a number in option '--restart-realtime-dt'. \nInvalid value to "
				"'--restart-realtime-dt' option."},
		{"nan", "Cannot read 'nan' as a number in option '--restart-realtime-dt'. \nInvalid value to "
				"'--restart-realtime-dt' option."},
		{"2 s", "Cannot read '2 s' as a number in option '--restart-realtime-dt'. \nInvalid value to "
				"'--restart-realtime-dt' option."},
	};
	for (const auto & r : refused) {
		const std::string option = std::string("--restart-realtime-dt=") + r.first;
		SolverArgsParser p;
		std::string where;
		EXPECT_EQ(parseError(p, {"solver", "p.h6p", option.c_str()}, &where), r.second) << option;
		EXPECT_EQ(where, "[SolverArgsParser::parse]");
		// The refused value does not reach the member, which keeps the meaning "with every flush".
		EXPECT_EQ(p.m_restartRealTimeInterval, 0.0);
	}
}


// The solver's numbers are read whole: the thread count as a whole number, the restart time as a
// number before its unit. Each text that is no such number is refused with the option named.
TEST_F(SolverArgsParserTest, NumbersOfTheOptionsAreReadWhole) {
	omp_set_num_threads(3);
	// One shared table serves the three options. m_count says that the text is a whole number,
	// m_number that it is a number, and m_value is what it reads as.
	for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
		const std::string text(c.m_text);
		SCOPED_TRACE("'" + text + "'");
		const std::string threads = "--num-threads=" + text;
		SolverArgsParser p;
		// A row marked as count has to lie in 1 to 1024 to pass here: 0 would leave the member at
		// the 3 of the runtime, and 1025 would be refused.
		if (c.m_count) {
			test::parse(p, {"solver", "p.h6p", threads.c_str()});
			EXPECT_EQ(p.m_numParallelThreads, static_cast<int>(c.m_value));
		}
		else {
			// The reason depends on why reading failed: 1e400 is too large, 2.7 is a number but
			// not written in digits only, and other texts get no addition. A new row of one of the
			// first two kinds has to be added to this choice.
			const std::string reason = text == "1e400" ? ": it lies outside the range -2147483648 to 2147483647"
									 : (text == "2.7" ? ": whole numbers are written in digits only" : "");
			EXPECT_EQ(parseError(p, {"solver", "p.h6p", threads.c_str()}),
					  "Cannot read '" + text + "' as a whole number in option '--num-threads'" + reason
					  + ". \nInvalid value to '--num-threads' option.");
		}
		// An accepted count has changed the runtime, so it is reset before the next text.
		omp_set_num_threads(3);

		// the spacing of the check points: a number of seconds
		const std::string spacing = "--restart-realtime-dt=" + text;
		SolverArgsParser d;
		// Rows marked as number have to be greater than 0, because this option refuses 0 and
		// negative values with another message.
		if (c.m_number) {
			test::parse(d, {"solver", "p.h6p", spacing.c_str()});
			EXPECT_DOUBLE_EQ(d.m_restartRealTimeInterval, c.m_value);
		}
		else {
			const std::string beyond = text == "1e400" ? ": it lies beyond the range of double values" : "";
			EXPECT_EQ(parseError(d, {"solver", "p.h6p", spacing.c_str()}),
					  "Cannot read '" + text + "' as a number in option '--restart-realtime-dt'" + beyond
					  + ". \nInvalid value to '--restart-realtime-dt' option.");
		}

		// The same text with the unit "h" behind it: a readable value is multiplied by 3600, so 2
		// would give 7200 seconds. The error message quotes the number without the unit.
		const std::string restart = "--restart-from=" + text + " h";
		SolverArgsParser q;
		if (c.m_number) {
			test::parse(q, {"solver", "p.h6p", restart.c_str()});
			EXPECT_DOUBLE_EQ(q.m_restartTime, c.m_value * 3600);
		}
		else if (text == "36 5") {
			// a number and two more words: no time with a unit
			test::parse(q, {"solver", "p.h6p", restart.c_str()});
			// "36 5 h" has three words, so it is not taken as number and unit. parse() does not
			// throw for it and leaves the time unset.
			EXPECT_EQ(q.m_restartTime, -1.0);
		}
		else {
			const std::string beyond = text == "1e400" ? ": it lies beyond the range of double values" : "";
			EXPECT_EQ(parseError(q, {"solver", "p.h6p", restart.c_str()}),
					  "Cannot read '" + text + "' as a number in option '--restart-from'" + beyond
					  + ". \nInvalid value to '--restart-from' option.");
		}
	}
}


TEST_F(SolverArgsParserTest, SolverAndPreconditionerChoice) {
	struct Case {
		const char *	lesSolver;		// nullptr: not given
		const char *	precond;
		const char *	lesName;
		int				lesNumber;
		const char *	precondName;
		int				precondNumber;
	};
	// A complete bracket pair splits the text into name and number, with blanks allowed inside and
	// behind it. Without the closing bracket "GMRES(30" is taken whole as the name and no error is
	// raised. Names are not checked against the listed values: "Dense" is not among the options of
	// this parser and is still accepted.
	const Case cases[] = {
		{nullptr,				nullptr,		"",			-1,	"",				-1},
		{"--les-solver=GMRES(30)", nullptr,		"GMRES",	30,	"",				-1},
		{"--les-solver=GMRES",	"--precond=ILU", "GMRES",	-1,	"ILU",			-1},
		{"--les-solver=GMRES(30", nullptr,		"GMRES(30",	-1,	"",				-1},
		{"--les-solver=GMRES( 3 )", nullptr,	"GMRES",	3,	"",				-1},
		{"--les-solver=Dense",	"--precond=Band(0)", "Dense", -1, "Band",		0},
		{nullptr,				"--precond=ILU(5) ", "",	-1,	"ILU",			5},
		{"--les-solver=auto",	"--precond=auto", "auto",	-1,	"auto",			-1},
	};
	for (const Case & c : cases) {
		SolverArgsParser p;
		// Built by hand because either argument may be absent. argc() and argv() are called after
		// the last push_back(), so they cover the finished list.
		test::Argv a({"solver", "p.h6p"});
		if (c.lesSolver != nullptr)
			a.m_args.push_back(c.lesSolver);
		if (c.precond != nullptr)
			a.m_args.push_back(c.precond);
		p.parse(a.argc(), a.argv());
		EXPECT_EQ(p.m_lesSolverName, c.lesName);
		EXPECT_EQ(p.m_lesSolverOption, c.lesNumber) << c.lesName;
		EXPECT_EQ(p.m_preconditionerName, c.precondName);
		EXPECT_EQ(p.m_preconditionerOption, c.precondNumber) << c.precondName;
	}
	// the default text is not copied into the members
	SolverArgsParser p;
	// The members stay empty, as in the first row above, while an explicit "auto" is stored as
	// "auto". A program can thus tell a choice from a default, which option() does not show.
	test::parse(p, {"solver", "p.h6p"});
	EXPECT_EQ(p.option(SolverArgsParser::OPT_LES_SOLVER), "auto");
	EXPECT_EQ(p.option(SolverArgsParser::OPT_PRECOND), "auto");
}

TEST_F(SolverArgsParserTest, SolverAndPreconditionerErrors) {
	struct Case {
		const char *	arg;
		const char *	message;
	};
	// The lower limits differ: the solver's number has to be at least 1, so GMRES(0) fails, while
	// the preconditioner's may be 0 and fails from -1 on. A whole number below its limit gives
	// "Invalid integer value"; a text that does not have the form name(number) gives "Invalid
	// format".
	const Case cases[] = {
		{"--les-solver=GMRES(0)", "Invalid integer value used in --les-solver option (value in parenthesis must be a "
								  "positive integer), argument was 'GMRES(0)'."},
		{"--les-solver=GMRES(-3)", "Invalid integer value used in --les-solver option (value in parenthesis must be a "
								   "positive integer), argument was 'GMRES(-3)'."},
		{"--les-solver=GMRES()", "Invalid format of --les-solver option, argument was 'GMRES()'."},
		{"--les-solver=GMRES)(", "Invalid format of --les-solver option, argument was 'GMRES)('."},
		{"--les-solver=GMRES(x)", "Invalid format of --les-solver option, argument was 'GMRES(x)'."},
		// the number between the brackets is read whole, and nothing may follow the brackets
		{"--les-solver=GMRES(3x)", "Invalid format of --les-solver option, argument was 'GMRES(3x)'."},
		{"--les-solver=GMRES(2.5)", "Invalid format of --les-solver option, argument was 'GMRES(2.5)'."},
		{"--les-solver=GMRES(0x10)", "Invalid format of --les-solver option, argument was 'GMRES(0x10)'."},
		{"--precond=ILU(5)tail", "Invalid format of --precond option, argument was 'ILU(5)tail'."},
		{"--precond=Band(-1)", "Invalid integer value used in --precond option (value in parenthesis must not be "
							   "negative), argument was 'Band(-1)'."},
		{"--precond=Band()", "Invalid format of --precond option, argument was 'Band()'."},
		{"--precond=ILU)5(", "Invalid format of --precond option, argument was 'ILU)5('."},
	};
	for (const Case & c : cases) {
		SolverArgsParser p;
		std::string where;
		// Both kinds of error leave a single message, with no cause before it.
		EXPECT_EQ(parseError(p, {"solver", "p.h6p", c.arg}, &where), c.message);
		EXPECT_EQ(where, "[SolverArgsParser::parse]");
	}
}

// Uses no fixture, since the function works on its arguments alone and does not touch the OpenMP
// runtime.
TEST(ExtractFromParenthesis, Results) {
	struct Case {
		const char *				src;
		KOR::ExtractResultType		result;
		const char *				name;
		int							value;
	};
	// The name is set in each case: to the text before the opening bracket, or to the whole text
	// when there is no pair. So "GMRES)(" gives "GMRES)" and "GMRES(30" stays complete. The number
	// is written only with ERT_ValueRead. An empty name, as in "(7)", is no error.
	const Case cases[] = {
		{"GMRES(30)",	KOR::ERT_ValueRead,			"GMRES",	30},
		{"(7)",			KOR::ERT_ValueRead,			"",			7},
		{"A( -4 ) ",	KOR::ERT_ValueRead,			"A",		-4},
		{"A( -4 )z",	KOR::ERT_BadParenthesis,	"A",		99},	// the whole text is the value
		{"GMRES(3x)",	KOR::ERT_BadValue,			"GMRES",	99},
		{"GMRES(2.5)",	KOR::ERT_BadValue,			"GMRES",	99},
		{"GMRES",		KOR::ERT_NoParenthesis,		"GMRES",	99},
		{"GMRES(30",	KOR::ERT_NoParenthesis,		"GMRES(30",	99},
		{"GMRES30)",	KOR::ERT_NoParenthesis,		"GMRES30)",	99},
		{"GMRES)(",		KOR::ERT_BadParenthesis,	"GMRES)",	99},
		{"GMRES()",		KOR::ERT_BadValue,			"GMRES",	99},
		{"GMRES(x)",	KOR::ERT_BadValue,			"GMRES",	99},
	};
	for (const Case & c : cases) {
		// Start values that no case expects as a name or as a number read, so "old" would reveal a
		// name left unset and 99 shows that the value was not touched.
		std::string name = "old";
		int value = 99;
		EXPECT_EQ(KOR::extractFromParenthesis<int>(c.src, name, value), c.result) << c.src;
		EXPECT_EQ(name, c.name) << c.src;
		EXPECT_EQ(value, c.value) << c.src;
	}
	std::string name;
	double d = 0;
	// The type of the variable decides what is readable: 2.5 is a bad value for int above and a
	// good one for double.
	EXPECT_EQ(KOR::extractFromParenthesis<double>("w(2.5)", name, d), KOR::ERT_ValueRead);
	EXPECT_EQ(d, 2.5);
}


// *** Error report ***

TEST_F(SolverArgsParserTest, VerbosityLevel) {
	struct Case {
		const char *	level;
		bool			result;
		Strings			messages;
	};
	const std::string range = "Invalid argument for option '--verbosity-level', number must be in the range 0..4.";
	const std::string hint = "Use 'solver6 --help' for help.";
	// A number outside 0 to 4 gives one message and the hint. Text that is no whole number gives
	// the reason, the option's message and the hint. Blanks around the number are accepted.
	const Case cases[] = {
		{"0",	false,	{}},
		{"4",	false,	{}},
		{"5",	true,	{range, hint}},
		{"-1",	true,	{range, hint}},
		{"x",	true,	{"Cannot read 'x' as a whole number in option '--verbosity-level'.",
						 "Invalid argument for option '--verbosity-level'.", hint}},
		{"2.7",	true,	{"Cannot read '2.7' as a whole number in option '--verbosity-level': whole numbers are written "
						 "in digits only.", "Invalid argument for option '--verbosity-level'.", hint}},
		{" 3 ",	false,	{}},
	};
	for (const Case & c : cases) {
		SolverArgsParser p;
		p.setAppName("solver6");
		std::string arg = std::string("--verbosity-level=") + c.level;
		// parse() takes the verbosity as plain text and does not throw even for "x"; the value is
		// checked in handleErrors().
		test::parse(p, {"solver", "p.h6p", arg.c_str()});
		ErrorReport r = handleErrors(p);
		EXPECT_EQ(r.result, c.result) << c.level;
		EXPECT_EQ(r.messages, c.messages) << c.level;
	}
}

TEST_F(SolverArgsParserTest, HandleErrorsReportsOtherExceptionsOnStream) {
	// a derived table function that fails with a standard exception while checking
	class Failing : public SolverArgsParser {
	public:
		// Construction still succeeds, because virtual calls in the base constructor do not reach
		// this override. The exception appears when handleErrors() asks for the switch of the
		// verbosity option.
		char keywordChar(int i) const override {
			if (i == OPT_VERBOSITY_LEVEL)
				throw std::runtime_error("no verbosity");
			return SolverArgsParser::keywordChar(i);
		}
	};
	Failing p;
	p.setAppName("solver6");
	test::parse(p, {"solver", "p.h6p"});
	ErrorReport r = handleErrors(p);
	EXPECT_TRUE(r.result);
	EXPECT_TRUE(r.messages.empty());
	// The exception does not leave handleErrors(). Its text goes to the stream, followed by an
	// empty line and the hint, and the result is true although no message was written.
	EXPECT_EQ(r.out, "no verbosity\n\nUse 'solver6 --help' for help.\n");
}


// *** Help page and derived parsers ***

TEST_F(SolverArgsParserTest, HelpPage) {
	SolverArgsParser p;
	p.setAppName("HygrionSolver");
	std::stringstream out;
	// Works on a parser that has not parsed anything: the page is built from the registered
	// options and the name.
	p.printHelp(out);
	EXPECT_EQ(out.str(), SOLVER_HELP_PAGE);

	// the default flags print the solver page and the base man page
	test::parse(p, {"solver", "--help"});
	std::stringstream help;
	// parse() only records the flag; the page is printed by this call, and true tells the caller
	// that a default flag was handled. No project file is needed for it.
	EXPECT_TRUE(p.handleDefaultFlags(help));
	EXPECT_EQ(help.str(), SOLVER_HELP_PAGE);

	SolverArgsParser m;
	test::parse(m, {"solver", "--man-page"});
	std::stringstream man, baseMan;
	EXPECT_TRUE(m.handleDefaultFlags(man));
	// The qualified name calls the base version directly, without virtual dispatch, on the same
	// object and so with the same options.
	m.KOR::ArgParser::printManPage(baseMan);
	EXPECT_EQ(man.str(), baseMan.str());
	// Man pages are troff source: \fB and \fR switch to bold and back to roman, and "\-" is a
	// literal minus sign.
	EXPECT_NE(man.str().find(".IP \"\\fB\\-v\\fR, \\fB\\-\\-version\\fR\" 4\nShow solver version info.\n"),
			  std::string::npos);
}

TEST_F(SolverArgsParserTest, DerivedParserReplacesTexts) {
	ProjectParser p;
	// 4 + 16 - 1 = 19: restart-from is gone for good, while the other three were removed and added
	// again.
	ASSERT_EQ(p.m_knownOptions.size(), 4u + SolverArgsParser::NUM_OPTIONS - 1);
	EXPECT_EQ(p.m_knownOptions.back().m_longVersion, "precond");
	// The three entries added again are the last ones, so size - 3 is integrator, size - 2
	// les-solver and the back precond.
	EXPECT_EQ(p.m_knownOptions[p.m_knownOptions.size() - 3].m_descValue,
			  "auto|CVODE|IMPLICITEULER|ADI|RK|EXPLICITEULER");
	EXPECT_EQ(p.m_knownOptions[p.m_knownOptions.size() - 2].m_description,
			  "Specify an alternative linear equation system solver: ADI, BTridiag, Band, Dense, GMRES, BiCGStab");

	std::stringstream out;
	p.printHelp(out);
	EXPECT_EQ(out.str().find("restart-from"), std::string::npos);
	// The longer value text does not fit before the description column, so the line ends after two
	// blanks.
	EXPECT_NE(out.str().find("  --integrator=<auto|CVODE|IMPLICITEULER|ADI|RK|EXPLICITEULER>  \n"), std::string::npos);

	std::stringstream man;
	p.printManPage(man);
	// Name and short text come from setAppName() and m_manShortDescription, both set in the
	// derived constructor.
	EXPECT_NE(man.str().find(".SH NAME\n.B HygrionSolver\\fR \\- Command line solver for HYGRION 6\n"), std::string::npos);

	// without "restart-from" the switch is unknown, and its restart handling is skipped
	test::parse(p, {"solver", "p.h6p", "--restart-from=2 d", "--les-solver=Dense(2)"});
	// An unknown switch is kept as typed, value included, and does not make parse() throw.
	EXPECT_EQ(p.m_optionsLeft, Strings{"--restart-from=2 d"});
	EXPECT_FALSE(p.m_restart);
	EXPECT_FALSE(p.m_restartFrom);
	// The solver options are still evaluated although they were registered again: their keywords,
	// found through the same indices, have not changed.
	EXPECT_EQ(p.m_lesSolverName, "Dense");
	EXPECT_EQ(p.m_lesSolverOption, 2);
	EXPECT_EQ(p.option(SolverArgsParser::OPT_INTEGRATOR), "auto");
	// The index lies inside the table, but its keyword is no longer registered, and that is enough
	// to make the query throw. Code that also serves derived parsers has to check for the option
	// first, as the ProjectParser constructor does with findOption().
	EXPECT_THROW(p.hasOption(SolverArgsParser::OPT_RESTART_FROM), KOR::Exception);
	// Unknown switches are not reported as errors here; they stay in m_optionsLeft for the caller
	// to look at.
	EXPECT_FALSE(handleErrors(p).result);
}
