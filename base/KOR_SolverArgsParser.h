#ifndef KOR_SolverArgsParserH
#define KOR_SolverArgsParserH

#include <iosfwd>
#include <string>
#include <vector>

#include "KOR_ArgParser.h"
#include "KOR_Path.h"

namespace KOR {

/*! The command-line parser of the solver programs.

	The general parser preloaded with the sixteen standard solver flags and options, kept in
	an indexed table (option_t) whose texts come from the virtual table functions keyword(),
	description() and so on, so that a derived parser can replace single texts (it removes an
	entry and registers it again). parse() evaluates the project file argument, the restart
	time, the thread count, the spacing of the restart check points and the linear-solver and
	preconditioner choices; handleErrors() then validates the combination and reports errors on the console.

	\code
	KOR::SolverArgsParser args;
	args.parse(argc, argv);
	if (args.handleDefaultFlags(std::cout))
		return EXIT_SUCCESS;
	if (args.handleErrors(std::cerr))
		return EXIT_FAILURE;
	\endcode
*/
class SolverArgsParser : public ArgParser {
public:
	/*! Option indices. */
	enum option_t {
		OPT_VERSION,
		OPT_DISABLE_HEADERS,
		OPT_STEP_STATS,
		OPT_CLOSE_ON_EXIT,
		OPT_VERBOSITY_LEVEL,
		OPT_RESTART_INFO,
		OPT_RESTART,
		OPT_RESTART_FROM,
		OPT_DISABLE_PERIODIC_RESTART_FILE_WRITING,
		OPT_TEST_INIT,
		OPT_OUTPUT_DIR,
		OPT_NUM_THREADS,
		OPT_INTEGRATOR,
		OPT_LES_SOLVER,
		OPT_PRECOND,
		OPT_RESTART_REALTIME_DT,
		NUM_OPTIONS
	};

	/*! Largest thread count accepted by "num-threads". */
	static constexpr int MAX_NUM_THREADS = 1024;

	/*! Registers the default flags and the sixteen solver entries in index order. */
	SolverArgsParser();
	~SolverArgsParser() override;

	/*! Parses the command line (base parse), then evaluates the project file, "restart",
		"restart-from", "num-threads", "restart-realtime-dt", "les-solver" and "precond". Throws
		KOR::Exception for invalid values of the last five; members set before the failing step
		keep their new values.
	*/
	void parse(int argc, const char * const * argv) override;
	/*! The solver help page: syntax line, flags and options (tab stop 26) and examples. */
	void printHelp(std::ostream & out) const override;
	/*! The base man page. */
	void printManPage(std::ostream & out) const override;

	/*! Short character of the entry; 0 for none and for every index outside 0..11. */
	virtual char keywordChar(int i) const;
	/*! Keyword (long form) of the entry; empty for an index outside 0..15. */
	virtual std::string keyword(int i) const;
	/*! Description of the entry; throws "Missing implementation." outside 0..15. */
	virtual std::string description(int i) const;
	/*! Value description of the entry; throws "Missing implementation." outside 0..15. */
	virtual std::string descriptionValue(int i) const;
	/*! Default value of the entry; throws "Missing implementation." outside 0..15. */
	virtual std::string defaultValue(int i) const;
	/*! Allowed values of the entry; empty for free values and outside 0..15. */
	virtual std::vector<std::string> options(int i) const;

	using ArgParser::hasOption;
	using ArgParser::option;

	/*! True when the value of the entry (given, else default) is "true". An index without
		keyword gives false.
	*/
	bool flagEnabled(int i) const;
	/*! True when a value was given for the entry. Throws when the entry is not registered. */
	bool hasOption(int i) const;
	/*! The given value, else the default. Throws when the entry is not registered. */
	const std::string & option(int i) const;

	/*! Checks the parsed command line. Returns false when it is usable; otherwise reports the
		error (message stack and the hint "Use '<app> --help' for help.") and returns true.
		Errors that are no KOR::Exception are written to 'out'. Never throws.
	*/
	bool handleErrors(std::ostream & out) const;

	/*! First positional argument: the program as invoked. */
	KOR::Path			m_executablePath;
	/*! Second positional argument: the project file, a leading "file://" removed. */
	KOR::Path			m_projectFile;
	/*! Restart from the last check-point ("restart" or "restart-from" given). */
	bool				m_restart;
	/*! Restart from the time given with "restart-from". */
	bool				m_restartFrom;
	/*! Restart time in seconds; -1 means none. */
	double				m_restartTime;
	/*! Number of threads the solver runs with. */
	int					m_numParallelThreads;
	/*! Real time in seconds between two check points of the restart file
		("restart-realtime-dt", a number > 0); 0 when not given: a check point with every flush
		of the output files.
	*/
	double				m_restartRealTimeInterval;
	/*! "les-solver" value without its parenthesised part; empty when not given. */
	std::string			m_lesSolverName;
	/*! Number in parentheses of "les-solver"; -1 when none. */
	int					m_lesSolverOption;
	/*! "precond" value without its parenthesised part; empty when not given. */
	std::string			m_preconditionerName;
	/*! Number in parentheses of "precond"; -1 when none. */
	int					m_preconditionerOption;

private:
	/*! Evaluates "restart-from" into m_restartTime. */
	void parseRestartTime();
	/*! Evaluates "restart-realtime-dt" into m_restartRealTimeInterval. */
	void parseRestartRealTimeInterval();
	/*! Evaluates "num-threads" and sets up the OpenMP runtime. Without a count on the command
		line, the runtime's count (OMP_NUM_THREADS) is capped at MAX_NUM_THREADS, with a warning,
		before the first team is started.
	*/
	void parseNumThreads();
};

} // namespace KOR

#endif // KOR_SolverArgsParserH
