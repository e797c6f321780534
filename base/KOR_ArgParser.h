#ifndef KOR_ArgParserH
#define KOR_ArgParserH

#include <iosfwd>
#include <string>
#include <vector>

namespace KOR {

/*! The switch text of a flag: "-a, --alpha", "-a" or "--alpha" (the empty text when the flag
	has neither form). In the man-page form every switch is set in bold with troff minus signs
	("\fB\-a\fR, \fB\-\-alpha\fR").
*/
std::string composeFlagString(char shortForm, const std::string & longForm, bool manPage);

/*! The switch text of an option: "-n=<...>, --number=<count>". An empty value description
	shows as "...", the short switch always shows "=<...>". The man-page form sets each whole
	switch in bold and turns only the introducing dashes into troff minus signs.
*/
std::string composeOptionString(char shortForm, const std::string & longForm, std::string descValue, bool manPage);


/*! The command-line parser of the suite's programs.

	A program registers flags (on/off switches) and options (switches with a value), each with
	a one-character short form ("-n"), a long form ("--num-threads") or both. parse() stores the
	values given as "-n=4" or "--num-threads=4", collects the positional arguments in m_args and
	keeps every dash argument that matches no entry in m_optionsLeft. Queries return the given
	value or the default.

	Every parser carries the default flags "help", "man-page", "cmd-line" and "options-left";
	handleDefaultFlags() acts on them after parsing.

	\code
	KOR::ArgParser args;
	args.setAppName("Tool");
	args.addOption('n', "count", "Number of items.", "number", "1");
	args.parse(argc, argv);
	if (args.handleDefaultFlags(std::cout))
		return EXIT_SUCCESS;
	int n = KOR::string2val<int>(args.option("count"));
	\endcode
*/
class ArgParser {
public:
	/*! One entry of the option table. */
	struct OptionType {
		OptionType() = default;
		OptionType(char shortVersion, const std::string & longVersion, const std::string & description,
				   const std::string & defaultValue, const std::string & descValue);

		/*! Short form, written after one dash; 0 when there is none. */
		char		m_shortVersion = 0;
		/*! Long form without dashes; empty when there is none. */
		std::string	m_longVersion;
		/*! Help text; a line break starts a new paragraph in the help page. */
		std::string	m_description;
		/*! Value returned while none was given. */
		std::string	m_defaultValue;
		/*! Value given on the command line or by setOption(); empty means not given. */
		std::string	m_value;
		/*! Value description shown behind the switch in help and man page. */
		std::string	m_descValue;
		/*! True when the default value at registration was "true" or "false". */
		bool		m_isFlag = false;
	};

	/*! Registers the four default flags and names the application "<application>". */
	ArgParser();
	virtual ~ArgParser();

	/*! Appends an entry to the option table. An entry is a flag exactly when its default value
		is "true" or "false". Registering an entry whose short form (or, for entries without
		short form, whose long form) is already taken is a programming error and throws
		KOR::Exception.
	*/
	void addOption(char shortVersion, const std::string & longVersion, const std::string & description,
				   const std::string & descValue, const std::string & defaultValue);
	/*! addOption() with the value description "true|false". */
	void addFlag(char shortVersion, const std::string & longVersion, const std::string & description,
				 const std::string & defaultValue);
	/*! Removes the entry with this long form; later entries move up one place.
		Throws when no entry has this long form.
	*/
	void removeOption(const std::string & longVersion);
	/*! Sets the application name shown in help and man page. */
	void setAppName(const std::string & appName) { m_appName = appName; }

	/*! Index of the first entry with short form c (when c is not 0, the name is ignored),
		else of the first entry with exactly this long form. The number of entries when none
		matches.
	*/
	unsigned int findOption(char c, const std::string & longVersion) const;

	/*! True when the entry holds a value given on the command line or by setOption().
		Throws when no entry matches.
	*/
	bool hasOption(char shortVersion) const;
	bool hasOption(const std::string & longVersion) const;

	/*! The given value, else the default value. A flag is on when this is "true".
		Throws when no entry matches.
	*/
	const std::string & option(char shortVersion) const;
	const std::string & option(const std::string & longVersion) const;

	/*! Stores the value as it is (also for flags). Throws when no entry matches. */
	void setOption(char shortVersion, const std::string & value);
	void setOption(const std::string & longVersion, const std::string & value);

	/*! Parses the argument vector: argument 0 and every argument not starting with a dash go
		to m_args; switches store their values; unknown switches go to m_optionsLeft.
		A value follows the switch after "=" ("--count=5"); a flag given without value becomes
		"true". An option given without "=" or with nothing but blanks after it keeps no value
		and is recorded in m_optionsWithoutValue (unless a later argument gives it one). Only appends and overwrites: a second call
		appends argument 0 again. Two dashes alone do not end the options: they are an unknown
		switch too. Never throws: the program refuses what was recorded
		(refuseUnknownOptions(), refuseOptionsWithoutValue()).
	*/
	virtual void parse(int argc, const char * const * argv);

	/*! Throws KOR::Exception "Missing value for option '%1'." with the given function id, %1 the
		first argument of m_optionsWithoutValue as given ("--num-threads=", "-n"), when there is
		one: such an option would otherwise silently keep its default.
	*/
	void refuseOptionsWithoutValue(const char * functionId) const;
	/*! The argument of m_optionsWithoutValue that named the entry of this long form, as given;
		empty when there is none.
	*/
	std::string optionWithoutValue(const std::string & longVersion) const;

	/*! The known switch nearest to an argument of m_optionsLeft, as it is written ("--num-threads"
		for "--num-thread=4", "-v" for "-V"); empty when none is near. The name of the argument
		(without its dashes and its value) is compared, ignoring case, with every long form and
		short form by edit distance: near are those at most a third of the name's characters
		away, and the long forms that begin with the name or with which the name begins (both
		of three characters or more). Of these, the one of the smallest distance; on equal
		distance the earlier entry, long form first.
	*/
	std::string nearestOption(const std::string & argument) const;
	/*! The message that refuses one argument of m_optionsLeft: "Unknown option '%1'." with, when
		there is one, the nearest known option ("Unknown option '%1'; the nearest known option
		is '%2'."). Two dashes alone do not end the options, and the message for them says so.
	*/
	std::string unknownOptionMessage(const std::string & argument) const;
	/*! Throws KOR::Exception with the given function id and one message (unknownOptionMessage())
		for each argument of m_optionsLeft, in command-line order, when there is one: a program
		calls it right after parse(), before it reads or writes anything, so that a misspelt
		option is not ignored.
	*/
	void refuseUnknownOptions(const char * functionId) const;
	/*! Throws KOR::Exception with the given function id when more than 'count' positional
		arguments follow the program path: "Unexpected argument '%1': %2" naming the first one
		beyond them ("Unexpected arguments '%1', '%2': %3" naming all when there are several),
		'taken' saying what the program takes instead ("the program takes one project file.").
		A program calls it where it takes its files, before it reads or writes anything, so
		that a file given too many is not ignored.
	*/
	void refuseFurtherArguments(std::size_t count, const std::string & taken, const char * functionId) const;

	/*! Writes the help page: syntax line, flags and options (width 79, tab stop 20). */
	virtual void printHelp(std::ostream & out) const;
	/*! Writes the man page in troff source form (section 1). */
	virtual void printManPage(std::ostream & out) const;
	/*! Acts on the default flags "cmd-line", "options-left", "help" and "man-page" in this order.
		Returns true when the help page or the man page was printed (the program has nothing
		more to do). A standard exception (for example a removed default flag) is reported on
		standard error and gives false.
	*/
	virtual bool handleDefaultFlags(std::ostream & out) const;

	/*! Wraps a description behind a keyword into lines of at most 'width' characters.
		The description starts at column 'tabStop' (counted from 0): a keyword shorter than
		tabStop - 1 is padded to that length, a longer one stands on a line of its own.
		Line breaks in the text start new paragraphs (empty ones vanish); continuation lines
		are indented by tabStop blanks; words are never broken. A tab stop of 0 acts as 1.
	*/
	void formatLines(const std::string & keyword, const std::string & text, std::vector<std::string> & lines,
					 unsigned int tabStop, unsigned int width) const;
	/*! Writes the "Flags:" section; nothing when there is no flag. */
	void printFlags(std::ostream & out, unsigned int width, unsigned int tabStop) const;
	/*! Writes the "Options:" section; nothing when there is no option. */
	void printOptions(std::ostream & out, unsigned int width, unsigned int tabStop) const;

	/*! The command line as understood: program path and positional arguments on the first
		line, then one line per given flag, then one line per given option ("--x=1").
		Needs a previous parse().
	*/
	std::string commandLine() const;
	/*! The application name followed by every given flag and option, on one line. */
	std::string commandLineForOptions() const;

	/*! Application name; "<application>" after construction. */
	std::string					m_appName;
	/*! What follows the application name in the help syntax line and the man-page synopsis;
		empty selects " [flags] [options] arg1 arg2 ...".
	*/
	std::string					m_syntaxArguments;
	/*! Fourth argument of the man page's title line. */
	std::string					m_manVersionString;
	/*! Fifth argument of the man page's title line. */
	std::string					m_manManualName;
	/*! One-line description in the man page's NAME section. */
	std::string					m_manShortDescription;
	/*! Third argument of the man page's title line. */
	std::string					m_manReleaseDate;
	/*! Text of the man page's DESCRIPTION section. */
	std::string					m_manLongDescription;
	/*! Every argument that began with a dash, matched no entry and is no negative number,
		exactly as given, in command-line order.
	*/
	std::vector<std::string>	m_optionsLeft;
	/*! The program path (argument 0) followed by the positional arguments. */
	std::vector<std::string>	m_args;
	/*! Every argument that named an option (not a flag) without giving it a value: without "="
		or with nothing but blanks after it, exactly as given, in command-line order; one that a
		later argument gives a value is no longer among them.
	*/
	std::vector<std::string>	m_optionsWithoutValue;
	/*! The option table, in registration order. */
	std::vector<OptionType>		m_knownOptions;

private:
	/*! The entries named by m_optionsWithoutValue, in the same order. */
	std::vector<unsigned int>	m_withoutValueEntries;

	/*! Index of the entry or throws "Option '%1' has not been defined with addOption()."
		with the given function id.
	*/
	unsigned int checkedIndex(char c, const std::string & longVersion, const char * functionId) const;
	/*! The switch used in the command-line echoes: "-c" when the entry has a short form,
		else "--long".
	*/
	static std::string echoSwitch(const OptionType & o);
};

} // namespace KOR

#endif // KOR_ArgParserH
