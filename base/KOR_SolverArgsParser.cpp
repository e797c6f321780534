/*
 * Turns a solver command line into typed settings. Parallel tables, indexed by option_t, supply
 * the texts that the constructor registers with the base parser; later lookups go by the same
 * short character or keyword. parse() lets the base class split the arguments and then converts
 * the values in steps that throw on bad input, and it also configures the OpenMP runtime.
 * handleErrors() has to run after parse(), because it judges the members and option values left
 * there and turns its own exceptions into console messages and a return value.
 */
#include "KOR_SolverArgsParser.h"

#include <ostream>
#include <sstream>

#include <omp.h>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"
#include "KOR_Unit.h"
#include "KOR_UnitList.h"

namespace KOR {

namespace {

// Entry i belongs to the option_t value i, as in the three text tables below, so a new option
// needs an entry at the same position in each of them. The array size catches surplus entries at
// compile time but not absent ones: those would be null pointers, from which no std::string may be
// built.
const char * const KEYWORDS[SolverArgsParser::NUM_OPTIONS] = {
	"version",
	"disable-headers",
	"step-stats",
	"close-on-exit",
	"verbosity-level",
	"restart-info",
	"restart",
	"restart-from",
	"disable-periodic-restart-file-writing",
	"test-init",
	"output-dir",
	"num-threads",
	"integrator",
	"les-solver",
	"precond",
	"restart-realtime-dt"
};

/*! Short characters of the indices 0..11; the later indices have none. */
const char KEYWORD_CHARS[12] = { 'v', 0, 0, 'x', 0, 0, 'r', 0, 0, 't', 'o', 'n' };

// The last entry is one text made of three adjacent literals. A comma forgotten between two
// entries would join them in the same way and shift all later descriptions by one index.
const char * const DESCRIPTIONS[SolverArgsParser::NUM_OPTIONS] = {
	"Show solver version info.",
	"Disable periodically printed headers in console output.",
	"Enable statistics outputs after each completed solver step.",
	"Close console window after finishing simulation.",
	"Level of output detail (0-3).",
	"Prints information about the restart file (if available).",
	"Continue stopped simulation from last restart check-point.",
	"Continue stopped simulation from the given restart time.",
	"Disable periodic restart file writing (do not write restart file during simulation, only at end of simulation).",
	"Run the solver initialization and stop.",
	"Writes solver output to different base directory.",
	"Number of threads to use by the solver, 0 means use of OMP_NUM_THREADS environment variable.",
	"Specify an alternative integrator engine.",
	"Specify an alternative linear equation system solver.",
	"Specify an alternative preconditioner for iterative solver.",
	"Real time in seconds between two check points of the restart file, a number greater than 0 (a period shorter "
	"than the flush interval of the output files makes the flushes that often). Without it a check point is stored "
	"with every flush of the output files."
};

const char * const DESCRIPTION_VALUES[SolverArgsParser::NUM_OPTIONS] = {
	"true|false",
	"true|false",
	"true|false",
	"true|false",
	"0-4",
	"true|false",
	"true|false",
	"value unit",
	"true|false",
	"true|false",
	"directory",
	"0...<MaxNumThreads>",
	"auto|CVode|ImplicitEuler",
	"auto|BTridiag|Band|GMRES|BiCGStab|TFQMR",
	"auto|Band|ILU",
	"seconds"
};

// Flags need a default other than "true" to be off, since flagEnabled() compares the effective
// value, given or default, with exactly that word.
const char * const DEFAULT_VALUES[SolverArgsParser::NUM_OPTIONS] = {
	"false",
	"false",
	"false",
	"false",
	"1",
	"false",
	"false",
	"",
	"false",
	"false",
	"",
	"0",
	"auto",
	"auto",
	"auto",
	""
};

// NUM_OPTIONS is the enumerator after the last option, so it is a count and not itself a valid
// index.
bool validIndex(int i) {
	return i >= 0 && i < SolverArgsParser::NUM_OPTIONS;
}

/*! The size of a default OpenMP thread team. The runtime's thread count is left unchanged. */
int KOR_get_num_threads() {
	// Outside a parallel region omp_get_num_threads() returns 1, so a team has to be started to
	// learn its size.
	int numThreads = 1;
#pragma omp parallel shared(numThreads)
	{
		// Only the master thread writes the shared variable, which avoids a data race. The barrier
		// at the end of the region makes the value complete before it is returned.
		if (omp_get_thread_num() == 0)
			numThreads = omp_get_num_threads();
	}
	return numThreads;
}

} // namespace


// The numeric start values lie outside what parse() stores from the command line: a solver number
// is at least 1, a preconditioner number at least 0 and a check point interval greater than 0. A
// reader can therefore tell "not given" from a given value.
SolverArgsParser::SolverArgsParser() :
	m_restart(false),
	m_restartFrom(false),
	m_restartTime(-1.0),
	m_numParallelThreads(1),
	m_restartRealTimeInterval(0),
	m_lesSolverOption(-1),
	m_preconditionerOption(-1)
{
	// calls within the constructor use this class's own table functions
	for (int i = 0; i < NUM_OPTIONS; ++i)
		addOption(keywordChar(i), keyword(i), description(i), descriptionValue(i), defaultValue(i));
}


SolverArgsParser::~SolverArgsParser() {
}


// The bound is the length of the short character table, not NUM_OPTIONS: indices 12 to 15 are
// valid options without a short character. The result 0 sends flagEnabled(), hasOption() and
// option() to the keyword instead.
char SolverArgsParser::keywordChar(int i) const {
	if (i < 0 || i >= 12)
		return 0;
	return KEYWORD_CHARS[i];
}


// Unlike the other text functions this one does not throw for an unknown index; flagEnabled()
// relies on the empty result to answer false.
std::string SolverArgsParser::keyword(int i) const {
	if (!validIndex(i))
		return std::string();
	return KEYWORDS[i];
}


// A derived parser that uses indices beyond the table has to override this function and handle
// them before calling it, otherwise the exception is thrown.
std::string SolverArgsParser::description(int i) const {
	if (!validIndex(i))
		throw Exception("Missing implementation.", "[SolverArgsParser::description]");
	return DESCRIPTIONS[i];
}


std::string SolverArgsParser::descriptionValue(int i) const {
	if (!validIndex(i))
		throw Exception("Missing implementation.", "[SolverArgsParser::descriptionValue]");
	return DESCRIPTION_VALUES[i];
}


std::string SolverArgsParser::defaultValue(int i) const {
	if (!validIndex(i))
		throw Exception("Missing implementation.", "[SolverArgsParser::defaultValue]");
	return DEFAULT_VALUES[i];
}


std::vector<std::string> SolverArgsParser::options(int i) const {
	switch (i) {
		case OPT_VERSION:
		case OPT_DISABLE_HEADERS:
		case OPT_STEP_STATS:
		case OPT_CLOSE_ON_EXIT:
		case OPT_RESTART_INFO:
		case OPT_RESTART:
		case OPT_DISABLE_PERIODIC_RESTART_FILE_WRITING:
		case OPT_TEST_INIT:
			return {"true", "false"};
		case OPT_VERBOSITY_LEVEL:
			return {"0", "1", "2", "3"};
		case OPT_INTEGRATOR:
			return {"auto", "CVode", "ImplicitEuler", "RK"};
		case OPT_LES_SOLVER:
			return {"auto", "BTridiag", "Band", "GMRES", "BiCGStab", "TFQMR"};
		case OPT_PRECOND:
			return {"auto", "Band", "ILU"};
		default:
			return {};
	}
}


// The comparison is exact, so values such as "1" or "TRUE" count as disabled.
bool SolverArgsParser::flagEnabled(int i) const {
	const char c = keywordChar(i);
	if (c != 0)
		return ArgParser::option(c) == "true";
	const std::string kw = keyword(i);
	if (kw.empty())
		return false;
	return ArgParser::option(kw) == "true";
}


// The lookup key matches the registration: OPT_NUM_THREADS is found by 'n', OPT_LES_SOLVER, which
// has no short character, by "les-solver".
bool SolverArgsParser::hasOption(int i) const {
	const char c = keywordChar(i);
	if (c != 0)
		return ArgParser::hasOption(c);
	return ArgParser::hasOption(keyword(i));
}


const std::string & SolverArgsParser::option(int i) const {
	const char c = keywordChar(i);
	if (c != 0)
		return ArgParser::option(c);
	return ArgParser::option(keyword(i));
}


void SolverArgsParser::parse(int argc, const char * const * argv) {
	const char * const FUNC_ID = "[SolverArgsParser::parse]";

	// This has to come first: it fills m_args and the option values that all following steps read.
	ArgParser::parse(argc, argv);
	refuseOptionsWithoutValue(FUNC_ID);

	// project file, with a leading file URL scheme removed
	if (!m_args.empty())
		m_executablePath = m_args[0];
	// m_args[0] is the program itself, so a project file exists only from two arguments on.
	// Without one m_projectFile is not touched here, and handleErrors() does the reporting.
	if (m_args.size() > 1) {
		m_projectFile = m_args[1];
		std::string fname = m_projectFile.str();
		if (string_nocase_find(fname, "file://") == 0) {
			// "file:///C:/..." holds a drive letter after the third slash
			if (string_nocase_find(fname, "file:///") == 0 && fname.size() > 10 && fname[9] == ':')
				fname = fname.substr(8);
			else
				fname = fname.substr(7);
			m_projectFile = fname;
		}
	}

	if (flagEnabled(OPT_RESTART))
		m_restart = true;

	parseRestartTime();
	// This changes the OpenMP runtime at once, so the thread count stays in force even if a later
	// step of parse() throws.
	parseNumThreads();
	parseRestartRealTimeInterval();

	// linear equation system solver and preconditioner, such as "GMRES(30)" and "Band(1)"
	m_lesSolverName.clear();
	m_preconditionerName.clear();
	// The -1 must be restored here because the blocks below assign a number only when one was
	// read; otherwise a second parse() would keep the number of the first.
	m_lesSolverOption = -1;
	m_preconditionerOption = -1;

	if (hasOption(OPT_LES_SOLVER)) {
		const std::string & value = option(OPT_LES_SOLVER);
		int number = -1;
		// "GMRES(30)" gives the name "GMRES" and the number 30. When no number is read and the
		// format is not bad, as with plain "GMRES", m_lesSolverOption stays at -1. The name itself
		// is not compared with the list of options() here.
		ExtractResultType res = extractFromParenthesis<int>(value, m_lesSolverName, number);
		if (res == ERT_BadParenthesis || res == ERT_BadValue)
			throw Exception(FormatString("Invalid format of --les-solver option, argument was '%1'.").arg(value), FUNC_ID);
		if (res == ERT_ValueRead) {
			if (number < 1)
				throw Exception(FormatString("Invalid integer value used in --les-solver option (value in parenthesis "
											 "must be a positive integer), argument was '%1'.").arg(value), FUNC_ID);
			m_lesSolverOption = number;
		}
	}

	if (hasOption(OPT_PRECOND)) {
		const std::string & value = option(OPT_PRECOND);
		int number = -1;
		ExtractResultType res = extractFromParenthesis<int>(value, m_preconditionerName, number);
		if (res == ERT_BadParenthesis || res == ERT_BadValue)
			throw Exception(FormatString("Invalid format of --precond option, argument was '%1'.").arg(value), FUNC_ID);
		if (res == ERT_ValueRead) {
			// Zero is accepted here, in contrast to the solver number above, so "Band(0)" passes
			// while "GMRES(0)" is refused.
			if (number < 0)
				throw Exception(FormatString("Invalid integer value used in --precond option (value in parenthesis "
											 "must not be negative), argument was '%1'.").arg(value), FUNC_ID);
			m_preconditionerOption = number;
		}
	}
}


// The registration test precedes hasOption() because hasOption() throws for an entry that is not
// registered.
void SolverArgsParser::parseRestartTime() {
	const char * const FUNC_ID = "[SolverArgsParser::parse]";
	// a derived parser may have removed the option
	if (findOption(0, keyword(OPT_RESTART_FROM)) == m_knownOptions.size() || !hasOption(OPT_RESTART_FROM))
		return;
	// Both flags are set before the value is read, so handleErrors() still knows that a restart
	// time was requested when its text turns out to be incomplete.
	m_restart = true;
	m_restartFrom = true;

	// a number and a unit name, such as "10 h" or "10h"; without a unit the restart time
	// stays undefined and handleErrors() reports it
	double value = 0;
	std::string_view numberText, unitText;
	const NumberTextStatus status = readNumberAndUnit(option(OPT_RESTART_FROM), value, numberText, unitText);
	// a number that cannot be read is named
	if (status != NT_Ok && !numberText.empty())
		throw Exception(Exception(numberTextMessage(status, numberText, "option '--" + keyword(OPT_RESTART_FROM) + "'"),
								  FUNC_ID),
						FormatString("Invalid value to '--%1' option.").arg(keyword(OPT_RESTART_FROM)), FUNC_ID);
	// Leaving here keeps m_restartTime unchanged, which is -1 after construction. That happens for
	// "10", which has no unit, and for a unit text containing a blank or tab.
	if (status != NT_Ok || unitText.empty() || unitText.find_first_of(" \t") != std::string_view::npos)
		return;
	try {
		const Unit unit{std::string(unitText)};
		const Unit seconds("s");
		// Equal base units mean the same physical quantity, so "10 h" goes on and becomes 36000 s,
		// while a length such as "10 m" is refused before any conversion.
		if (unit.base_id() != seconds.base_id())
			throw Exception("Expected time unit for restart time parameter.", FUNC_ID);
		UnitList::instance().convert(unit, seconds, value);
		m_restartTime = value;
	}
	catch (Exception & ex) {
		// The inner error stays in the message stack, and the name of the option is put on top of
		// it. An unknown unit name and a wrong quantity both arrive here.
		throw Exception(ex, FormatString("Invalid value to '--%1' option.").arg(keyword(OPT_RESTART_FROM)), FUNC_ID);
	}
}


void SolverArgsParser::parseRestartRealTimeInterval() {
	const char * const FUNC_ID = "[SolverArgsParser::parse]";
	// The reset makes a repeated parse() without the option return to "not given".
	m_restartRealTimeInterval = 0;
	if (!hasOption(OPT_RESTART_REALTIME_DT))
		return;
	const std::string name = "'--" + keyword(OPT_RESTART_REALTIME_DT) + "'";
	const std::string & text = option(OPT_RESTART_REALTIME_DT);
	double seconds = 0;
	const NumberTextStatus status = readNumber(text, seconds);
	if (status != NT_Ok)
		throw Exception(Exception(numberTextMessage(status, text, "option " + name), FUNC_ID),
						FormatString("Invalid value to %1 option.").arg(name), FUNC_ID);
	// The negated comparison refuses a NaN along with zero and negative numbers; "seconds <= 0"
	// would let a NaN through.
	if (!(seconds > 0))
		throw Exception(FormatString("Invalid value to %1 option: the real time between two check points is given in "
									 "seconds, a number greater than 0, not '%2'.").arg(name).arg(text), FUNC_ID);
	m_restartRealTimeInterval = seconds;
}


void SolverArgsParser::parseNumThreads() {
	const char * const FUNC_ID = "[SolverArgsParser::parse]";
	if (hasOption(OPT_NUM_THREADS)) {
		int numThreads = -1;
		const std::string & text = option(OPT_NUM_THREADS);
		const NumberTextStatus status = readWholeNumber<int>(text, numThreads);
		if (status != NT_Ok)
			throw Exception(Exception(numberTextMessage(status, text, "option '--" + keyword(OPT_NUM_THREADS) + "'",
														std::string(), true, wholeNumberRange<int>()), FUNC_ID),
							FormatString("Invalid value to '--%1' option.").arg(keyword(OPT_NUM_THREADS)), FUNC_ID);
		// Zero passes this test on purpose and then falls through to the runtime's own count
		// below, exactly as if the option had not been given.
		if (numThreads < 0 || numThreads > MAX_NUM_THREADS)
			throw Exception(FormatString("Invalid value to '--%1' option.").arg(keyword(OPT_NUM_THREADS)), FUNC_ID);
		// with 0 the runtime keeps its own count (OMP_NUM_THREADS, otherwise all cores);
		// OpenMP leaves omp_set_num_threads(0) to the implementation
		if (numThreads > 0) {
			omp_set_num_threads(numThreads);
			// The requested number is recorded without starting a team to measure it; only the
			// path without a positive count calls KOR_get_num_threads().
			m_numParallelThreads = numThreads;
			return;
		}
	}
	// the runtime's own count (OMP_NUM_THREADS, otherwise all cores) is capped like the
	// option's value before a team is started: a team of tens of thousands of threads brings
	// the runtime down
	const int environmentThreads = omp_get_max_threads();
	if (environmentThreads > MAX_NUM_THREADS) {
		KOR_Message(FormatString("The OpenMP environment asks for %1 threads, more than the limit of %2; using %2 "
								 "threads.").arg(environmentThreads).arg(MAX_NUM_THREADS), MSG_WARNING, FUNC_ID, -1);
		omp_set_num_threads(MAX_NUM_THREADS);
	}
	// The cap has to be set before this call, because it starts a team of the runtime's current
	// size. The stored value is the measured team size, which can be smaller than the count asked
	// for.
	m_numParallelThreads = KOR_get_num_threads();
}


// Every check throws inside the outer try block, so the first problem found is the only one
// reported. The result is true for an error, not for success.
bool SolverArgsParser::handleErrors(std::ostream & out) const {
	const char * const FUNC_ID = "[SolverArgsParser::handleErrors]";
	try {
		if (!m_projectFile.isValid())
			throw Exception("Missing or invalid project file argument.", FUNC_ID);
		refuseFurtherArguments(1, "the program takes one project file.", FUNC_ID);

		// The conflict test asks for the "restart" flag itself and not for m_restart:
		// parseRestartTime() sets m_restart as well, so testing the member would refuse every use
		// of "restart-from".
		if (m_restartFrom) {
			if (flagEnabled(OPT_RESTART))
				throw Exception(FormatString("Cannot have both '--%1' and '--%2' options.")
								.arg(keyword(OPT_RESTART)).arg(keyword(OPT_RESTART_FROM)), FUNC_ID);
			// The exact comparison of doubles works because the marker is the literal from the
			// constructor, stored and compared without any arithmetic.
			if (m_restartTime == -1.0)
				throw Exception(FormatString("Invalid or missing time-unit argument for option '--%1'.")
								.arg(keyword(OPT_RESTART_FROM)), FUNC_ID);
		}

		int verbosityLevel = 0;
		// The inner block only adds the option's name to a conversion error. Without the option on
		// the command line, the default "1" is converted and passes.
		try {
			verbosityLevel = wholeNumberFromText<int>(option(OPT_VERBOSITY_LEVEL),
													  "option '--" + keyword(OPT_VERBOSITY_LEVEL) + "'", std::string(),
													  FUNC_ID);
		}
		catch (Exception & ex) {
			throw Exception(ex, FormatString("Invalid argument for option '--%1'.")
							.arg(keyword(OPT_VERBOSITY_LEVEL)), FUNC_ID);
		}
		// The cast covers both ends of the range with one comparison: -1 becomes 4294967295 with
		// 32-bit integers and fails like any number above 4.
		if (static_cast<unsigned int>(verbosityLevel) <= 4)
			return false;
		throw Exception(FormatString("Invalid argument for option '--%1', number must be in the range 0..4.")
						.arg(keyword(OPT_VERBOSITY_LEVEL)), FUNC_ID);
	}
	catch (Exception & ex) {
		set_console_text_color(CF_BRIGHT_RED);
		ex.writeMsgStackToError();
		KOR_Message(FormatString("Use '%1 --help' for help.").arg(m_appName), MSG_ERROR, FUNC_ID, -1);
		// Each handler restores the colour itself before returning, since otherwise all later
		// console output would stay red.
		set_console_text_color(CF_GREY);
		return true;
	}
	catch (std::exception & ex) {
		set_console_text_color(CF_BRIGHT_RED);
		out << ex.what() << std::endl;
		out << "\nUse '" << m_appName << " --help' for help." << std::endl;
		set_console_text_color(CF_GREY);
		return true;
	}
}


// The syntax line and the examples are fixed texts around the program name. They spell out
// "--les-solver" and "--precond", so a derived parser that changes these keywords should override
// this function too.
void SolverArgsParser::printHelp(std::ostream & out) const {
	out << "Syntax: " << m_appName << " [options] <project file>\n\n";
	printFlags(out, 79, 26);
	printOptions(out, 79, 26);
	out << "\nExamples:\n\nStarting solver\n> ";
	out << m_appName << " <project file>\n\nStarting solver with different LES solver\n> ";
	out << m_appName << " --les-solver=GMRES <project file>\n\nStarting solver with GMRES(30) and band preconditioner\n> ";
	out << m_appName << " --les-solver=GMRES(30) --precond=Band <project file>\n\nStarting solver with GMRES(30) and "
		   "band preconditioner with user-defined half-bandwidth\n> ";
	out << m_appName << " --les-solver=GMRES(30) --precond=Band(1) <project file>\n";
}


void SolverArgsParser::printManPage(std::ostream & out) const {
	ArgParser::printManPage(out);
}

} // namespace KOR
