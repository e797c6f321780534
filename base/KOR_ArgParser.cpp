/*
 * Keeps a table of switches, fills it from an argument vector and answers queries with the given
 * value or the default. Programs register their switches first, as parse() sorts each argument by
 * what the table holds at that moment: positional, unknown, or a switch with or without its value.
 * Parsing itself refuses nothing; the refuse methods turn the recorded lists into exceptions
 * afterwards. Throughout, an empty stored value means that none was given. Help page, man page and
 * command-line echoes are written from the same table.
 */
#include "KOR_ArgParser.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <ostream>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! The character as a one-character text; the empty text for 0. */
std::string charText(char c) {
	// Without the test for 0 the text would hold one NUL character, which would end up in the
	// exception messages.
	return c == 0 ? std::string() : std::string(1, c);
}

} // namespace


std::string composeFlagString(char shortForm, const std::string & longForm, bool manPage) {
	std::string s;
	if (shortForm != 0) {
		if (manPage)
			s = "\\fB\\-" + std::string(1, shortForm) + "\\fR";
		else
			s = "-" + std::string(1, shortForm);
	}
	if (!longForm.empty()) {
		// The comma is written only behind a short form, so a flag with a long form alone starts
		// with its dashes.
		if (!s.empty())
			s += ", ";
		if (manPage)
			s += "\\fB\\-\\-" + longForm + "\\fR";
		else
			s += "--" + longForm;
	}
	return s;
}


std::string composeOptionString(char shortForm, const std::string & longForm, std::string descValue, bool manPage) {
	if (descValue.empty())
		descValue = "...";
	std::string s;
	if (shortForm != 0) {
		if (manPage)
			s = "\\fB\\-" + std::string(1, shortForm) + "=<...>\\fR";
		else
			s = "-" + std::string(1, shortForm) + "=<...>";
	}
	if (!longForm.empty()) {
		if (!s.empty())
			s += ", ";
		if (manPage)
			s += "\\fB\\-\\-" + longForm + "=<" + descValue + ">\\fR";
		else
			s += "--" + longForm + "=<" + descValue + ">";
	}
	return s;
}


// Whether the entry is a flag is settled here, once, from the default value; changing
// m_defaultValue later does not change m_isFlag. The value stays empty, which marks the entry as
// not given.
ArgParser::OptionType::OptionType(char shortVersion, const std::string & longVersion, const std::string & description,
								  const std::string & defaultValue, const std::string & descValue) :
	m_shortVersion(shortVersion),
	m_longVersion(longVersion),
	m_description(description),
	m_defaultValue(defaultValue),
	m_descValue(descValue),
	m_isFlag(defaultValue == "true" || defaultValue == "false")
{
}


ArgParser::ArgParser() {
	// The default flags have no short form, which leaves every character free for the program.
	// Being registered first, they also lead the flags in the help page.
	addFlag(0, "help", "Prints the help page.", "false");
	addFlag(0, "man-page", "Prints the man page (source version) to std output.", "false");
	addFlag(0, "cmd-line", "Prints the command line as it was understood by the command line parser.", "false");
	addFlag(0, "options-left", "Prints all options that are unknown to the command line parser.", "false");
	m_appName = "<application>";
}


ArgParser::~ArgParser() {
}


void ArgParser::addOption(char shortVersion, const std::string & longVersion, const std::string & description,
						  const std::string & descValue, const std::string & defaultValue)
{
	const char * const FUNC_ID = "[ArgParser::addOption]";
	// entries with a short form are only checked by short form, so two entries with
	// different short forms may share a long form (lookups by long form find the first)
	if (findOption(shortVersion, longVersion) != m_knownOptions.size())
		throw Exception(FormatString("Overwriting existing option '%1' / '%2' not allowed.")
						.arg(charText(shortVersion)).arg(longVersion), FUNC_ID);
	// The last two texts change places: addOption() takes the value description before the
	// default, OptionType the default first. Both are strings, so the compiler would not notice a
	// mix-up.
	m_knownOptions.push_back(OptionType(shortVersion, longVersion, description, defaultValue, descValue));
}


void ArgParser::addFlag(char shortVersion, const std::string & longVersion, const std::string & description,
						const std::string & defaultValue)
{
	// Only the default value makes the entry a flag. With a default other than "true" or "false"
	// it is registered as an option.
	addOption(shortVersion, longVersion, description, "true|false", defaultValue);
}


void ArgParser::removeOption(const std::string & longVersion) {
	unsigned int idx = checkedIndex(0, longVersion, "[ArgParser::removeOption]");
	// Erasing ends the validity of references that option() returned for this entry and those
	// behind it.
	m_knownOptions.erase(m_knownOptions.begin() + idx);
}


// A character other than 0 decides alone, with no second try by long form. The table size stands
// for "not found", so callers must compare before they use the index: with just the four default
// flags, "help" gives 0 and an unknown name 4.
unsigned int ArgParser::findOption(char c, const std::string & longVersion) const {
	const unsigned int n = static_cast<unsigned int>(m_knownOptions.size());
	for (unsigned int i = 0; i < n; ++i) {
		const OptionType & o = m_knownOptions[i];
		if (c != 0) {
			if (o.m_shortVersion == c)
				return i;
		}
		else if (o.m_longVersion == longVersion)
			return i;
	}
	return n;
}


unsigned int ArgParser::checkedIndex(char c, const std::string & longVersion, const char * functionId) const {
	unsigned int idx = findOption(c, longVersion);
	if (idx == m_knownOptions.size())
		throw Exception(FormatString("Option '%1' has not been defined with addOption().")
						.arg(c != 0 ? charText(c) : longVersion), functionId);
	return idx;
}


bool ArgParser::hasOption(char shortVersion) const {
	// The empty text only fills the parameter, as the search ignores the name when a short form is
	// given.
	return !m_knownOptions[checkedIndex(shortVersion, std::string(), "[ArgParser::hasOption]")].m_value.empty();
}


bool ArgParser::hasOption(const std::string & longVersion) const {
	return !m_knownOptions[checkedIndex(0, longVersion, "[ArgParser::hasOption]")].m_value.empty();
}


// The result refers into the option table. Copy it if it is to outlive a later addOption(), which
// may move the table, or a setOption(), which changes the text behind it.
const std::string & ArgParser::option(char shortVersion) const {
	const OptionType & o = m_knownOptions[checkedIndex(shortVersion, std::string(), "[ArgParser::option]")];
	return o.m_value.empty() ? o.m_defaultValue : o.m_value;
}


const std::string & ArgParser::option(const std::string & longVersion) const {
	const OptionType & o = m_knownOptions[checkedIndex(0, longVersion, "[ArgParser::option]")];
	return o.m_value.empty() ? o.m_defaultValue : o.m_value;
}


// Uses findOption() and not checkedIndex(), as its message differs. Setting the empty text takes
// the value back: hasOption() is then false and option() gives the default again.
void ArgParser::setOption(char shortVersion, const std::string & value) {
	unsigned int idx = findOption(shortVersion, std::string());
	if (idx == m_knownOptions.size())
		throw Exception(FormatString("Unknown option '-%1'.").arg(charText(shortVersion)), "[ArgParser::setOption]");
	m_knownOptions[idx].m_value = value;
}


void ArgParser::setOption(const std::string & longVersion, const std::string & value) {
	unsigned int idx = findOption(0, longVersion);
	if (idx == m_knownOptions.size())
		throw Exception(FormatString("Unknown option '--%1'.").arg(longVersion), "[ArgParser::setOption]");
	m_knownOptions[idx].m_value = value;
}


// Each argument takes one way through the loop: positional ones are stored at once, the others are
// split at the "=", looked up, and either recorded as unknown or stored in their entry. The value
// comes only from behind the "="; the next argument is never taken as a value.
void ArgParser::parse(int argc, const char * const * argv) {
	// a process may be started with an empty argument vector: argument 0 then reads as
	// empty text, as does any null entry
	m_args.push_back(argc >= 1 && argv != nullptr && argv[0] != nullptr ? argv[0] : "");
	for (int i = 1; i < argc; ++i) {
		const std::string a(argv[i] != nullptr ? argv[i] : "");
		// An empty argument counts as positional and keeps its place in m_args.
		if (a.empty() || a[0] != '-') {
			m_args.push_back(a);
			continue;
		}

		// split into name part s and value v
		std::string s;
		std::string v;
		// The first "=" splits, so a value may hold more of them: "--x=a=b" gives the value "a=b".
		std::size_t eqPos = a.find('=');
		if (eqPos == std::string::npos) {
			s = a.substr(1);
		}
		else {
			v = a.substr(eqPos + 1);
			trim(v, " \t");
			// The argument begins with a dash, so eqPos is at least 1 and the length cannot wrap.
			// For "--count=5" eqPos is 7 and s becomes "-count"; the dash left over marks the long
			// form below.
			s = a.substr(1, eqPos - 1);
		}

		// Reached by "-" and "-=5", which name nothing; s[0] below needs at least one character.
		if (s.empty()) {
			m_optionsLeft.push_back(a);
			continue;
		}

		unsigned int idx;
		if (s[0] == '-') {
			s.erase(0, 1);
			// Reached by "--" and "--=5". Searching with an empty name would find the first entry
			// that has no long form.
			if (s.empty()) {
				m_optionsLeft.push_back(a);
				continue;
			}
			idx = findOption(0, s);
			if (idx == m_knownOptions.size()) {
				m_optionsLeft.push_back(a);
				continue;
			}
		}
		else {
			// short form: only the first character counts
			idx = findOption(s[0], std::string());
			// The table is asked before the test for a number, so a registered short form such as
			// '5' wins over reading "-5" as a negative number. Without one, "-5" and "-.5" become
			// positional arguments.
			if (idx == m_knownOptions.size()) {
				if (std::string("0123456789.").find(s[0]) != std::string::npos)
					m_args.push_back(a); // a negative number
				else
					m_optionsLeft.push_back(a);
				continue;
			}
		}

		OptionType & o = m_knownOptions[idx];
		// "--help" and "--help=" both store "true", while "--help=false" keeps its text. From here
		// on only an option can have an empty value, so flags never enter the list of missing
		// values.
		if (v.empty() && o.m_isFlag)
			v = "true";
		// an option without its value would silently fall back to its default; a value given
		// later counts, as it replaces the earlier one
		for (std::size_t w = m_withoutValueEntries.size(); w-- > 0;) {
			// The loop runs backwards, so erasing does not shift places still to be visited. Both
			// lists lose the same place, as they are read in parallel. Thus "-n -n=4" leaves no
			// record, and "-n -n" a single one.
			if (m_withoutValueEntries[w] == idx) {
				m_withoutValueEntries.erase(m_withoutValueEntries.begin() + static_cast<std::ptrdiff_t>(w));
				m_optionsWithoutValue.erase(m_optionsWithoutValue.begin() + static_cast<std::ptrdiff_t>(w));
			}
		}
		if (v.empty()) {
			m_optionsWithoutValue.push_back(a);
			m_withoutValueEntries.push_back(idx);
		}
		// An empty value is stored too: after "-n=4 -n" the 4 is gone and the option is recorded
		// as lacking its value.
		o.m_value = v;
	}
}


void ArgParser::refuseOptionsWithoutValue(const char * functionId) const {
	if (!m_optionsWithoutValue.empty())
		throw Exception(FormatString("Missing value for option '%1'.").arg(m_optionsWithoutValue.front()), functionId);
}


std::string ArgParser::optionWithoutValue(const std::string & longVersion) const {
	// Uses findOption(), so unlike option() this does not throw for an unknown name.
	const unsigned int idx = findOption(0, longVersion);
	for (std::size_t w = 0; w < m_withoutValueEntries.size(); ++w) {
		if (m_withoutValueEntries[w] == idx)
			return m_optionsWithoutValue[w];
	}
	return std::string();
}


std::string ArgParser::nearestOption(const std::string & argument) const {
	// the name: without the dashes and without the value
	std::size_t first = 0;
	// Takes off two dashes at most; a third one belongs to the name.
	while (first < 2 && first < argument.size() && argument[first] == '-')
		++first;
	const std::size_t eqPos = argument.find('=', first);
	// Without "=" the length is npos, which makes substr() take the rest of the text.
	const std::string name = tolower_string(argument.substr(first, eqPos == std::string::npos ? eqPos : eqPos - first));
	if (name.empty())
		return std::string();
	// The division rounds down: "num-thread" has 10 characters and allows a distance of 3, while a
	// name of one or two characters allows 0 and must match except for case, as "-V" does "-v".
	const unsigned int limit = static_cast<unsigned int>(name.size() / 3);
	std::string nearest;
	unsigned int nearestDistance = 0;
	// Compares the bare form but keeps the written one, with its dashes, for the message.
	auto consider = [&](const std::string & form, const std::string & written) {
		const std::string lower = tolower_string(form);
		const unsigned int d = levenshtein_distance(name, lower);
		// one written in part, or with something added
		const std::size_t common = std::min(name.size(), lower.size());
		// Catches names cut short: "num" is 8 edits from "num-threads", far over its limit of 1,
		// but the first three characters agree.
		const bool sameBeginning = common >= 3 && lower.compare(0, common, name, 0, common) == 0;
		// The strict comparison lets the earlier candidate win a tie. An empty nearest can mean
		// "none yet", because every written form has at least a dash.
		if ((d <= limit || sameBeginning) && (nearest.empty() || d < nearestDistance)) {
			nearest = written;
			nearestDistance = d;
		}
	};
	for (const OptionType & o : m_knownOptions) {
		if (!o.m_longVersion.empty())
			consider(o.m_longVersion, "--" + o.m_longVersion);
		if (o.m_shortVersion != 0)
			consider(std::string(1, o.m_shortVersion), "-" + std::string(1, o.m_shortVersion));
	}
	return nearest;
}


std::string ArgParser::unknownOptionMessage(const std::string & argument) const {
	// Handled before the search, which has no name to compare here and would lead to the plain
	// message.
	if (argument == "--")
		return "Unknown option '--': the options do not end there, every argument that begins with a dash is read as "
			   "an option (a file name that begins with a dash can be given as './-name').";
	const std::string nearest = nearestOption(argument);
	if (nearest.empty())
		return FormatString("Unknown option '%1'.").arg(argument).str();
	return FormatString("Unknown option '%1'; the nearest known option is '%2'.").arg(argument).arg(nearest).str();
}


void ArgParser::refuseUnknownOptions(const char * functionId) const {
	if (m_optionsLeft.empty())
		return;
	Exception ex(unknownOptionMessage(m_optionsLeft.front()), functionId);
	// Each round wraps the exception built so far in a new one, so that a single throw carries the
	// messages of all unknown arguments.
	for (std::size_t i = 1; i < m_optionsLeft.size(); ++i)
		ex = Exception(ex, unknownOptionMessage(m_optionsLeft[i]), functionId);
	throw ex;
}


void ArgParser::refuseFurtherArguments(std::size_t count, const std::string & taken, const char * functionId) const {
	// The 1 stands for the program path in m_args[0]. With count 1 and the arguments "a" and "b"
	// the size is 3, so "b" at index 2 is the first one too many; size count + 2 is therefore the
	// singular case below.
	if (m_args.size() <= count + 1)
		return;
	std::string names;
	for (std::size_t i = count + 1; i < m_args.size(); ++i) {
		if (!names.empty())
			names += ", ";
		names += "'" + m_args[i] + "'";
	}
	throw Exception(FormatString(m_args.size() == count + 2 ? "Unexpected argument %1: %2" : "Unexpected arguments %1: %2")
					.arg(names).arg(taken), functionId);
}


void ArgParser::formatLines(const std::string & keyword, const std::string & text, std::vector<std::string> & lines,
							unsigned int tabStop, unsigned int width) const
{
	// With 0 the unsigned tabStop - 1 would wrap to the largest value, and the keyword would be
	// padded to that length.
	if (tabStop == 0)
		tabStop = 1;
	lines.clear();

	std::list<std::string> paragraphs;
	explode(text, paragraphs, '\n', false);

	std::string line = keyword;
	// Pads to one less than the tab stop because the blank before the first word fills the last
	// column. At tab stop 20, "  --help  " grows from 10 to 19 characters and the text starts at
	// column 20; a keyword of 19 or more gets its own line.
	if (line.size() < tabStop - 1)
		line.resize(tabStop - 1, ' ');
	else {
		lines.push_back(line);
		line.clear();
	}

	const std::string indent(tabStop, ' ');
	for (const std::string & paragraph : paragraphs) {
		std::vector<std::string> words;
		explode(paragraph, words, " \t", 0);
		for (const std::string & word : words) {
			std::string candidate = line.empty() ? indent + word : line + " " + word;
			// A word too wide for any line is kept whole on a line of its own; the test for an
			// empty line avoids writing an empty one before it.
			if (candidate.size() > width && !line.empty()) {
				lines.push_back(line);
				line = indent + word;
			}
			else {
				line.swap(candidate);
			}
		}
		lines.push_back(line);
		// The empty line makes the next paragraph start with the indent instead of behind the last
		// word.
		line.clear();
	}
}


void ArgParser::printFlags(std::ostream & out, unsigned int width, unsigned int tabStop) const {
	// The lines are collected first, so that the heading is written only when there is something
	// below it.
	std::vector<std::string> allLines;
	for (const OptionType & o : m_knownOptions) {
		if (!o.m_isFlag)
			continue;
		std::vector<std::string> lines;
		formatLines("  " + composeFlagString(o.m_shortVersion, o.m_longVersion, false) + "  ",
					o.m_description, lines, tabStop, width);
		allLines.insert(allLines.end(), lines.begin(), lines.end());
	}
	if (allLines.empty())
		return;
	out << "Flags:\n";
	for (const std::string & l : allLines)
		out << l << '\n';
	out << '\n';
}


void ArgParser::printOptions(std::ostream & out, unsigned int width, unsigned int tabStop) const {
	std::vector<std::string> allLines;
	for (const OptionType & o : m_knownOptions) {
		// The reverse of the test in printFlags(), so each entry shows up in exactly one of the
		// two sections.
		if (o.m_isFlag)
			continue;
		std::vector<std::string> lines;
		formatLines("  " + composeOptionString(o.m_shortVersion, o.m_longVersion, o.m_descValue, false) + "  ",
					o.m_description, lines, tabStop, width);
		allLines.insert(allLines.end(), lines.begin(), lines.end());
	}
	if (allLines.empty())
		return;
	out << "Options:\n";
	for (const std::string & l : allLines)
		out << l << '\n';
	out << '\n';
}


void ArgParser::printHelp(std::ostream & out) const {
	out << "Syntax: " << m_appName;
	if (m_syntaxArguments.empty())
		out << " [flags] [options] arg1 arg2 ...";
	else
		out << " " << m_syntaxArguments;
	out << "\n\n";
	printFlags(out, 79, 20);
	printOptions(out, 79, 20);
}


void ArgParser::printManPage(std::ostream & out) const {
	out << ".TH \"" << toupper_string(m_appName) << "\" 1 \"" << m_manReleaseDate << "\" \""
		<< m_manVersionString << "\" \"" << m_manManualName << "\"\n";
	out << ".SH NAME\n";
	// The .B request sets the whole line in bold; \fR switches back to roman behind the name.
	out << ".B " << m_appName << "\\fR \\- " << m_manShortDescription << "\n";
	out << ".SH SYNOPSIS\n";
	if (m_syntaxArguments.empty())
		out << ".B " << m_appName << " [flags] [options] arg1 arg2 ...\n";
	else
		out << ".B " << m_appName << "\\fR " << m_syntaxArguments << "\n";
	out << ".SH DESCRIPTION\n";
	out << m_manLongDescription << "\n";

	bool haveFlags = false;
	bool haveOptions = false;
	// The man page is written straight to the stream, so a first pass finds out which section
	// headings are needed.
	for (const OptionType & o : m_knownOptions) {
		if (o.m_isFlag)
			haveFlags = true;
		else
			haveOptions = true;
	}
	if (haveFlags) {
		out << ".SH FLAGS\n";
		for (const OptionType & o : m_knownOptions) {
			if (!o.m_isFlag)
				continue;
			// The quotes keep the switch text together as one argument of .IP, since it may hold
			// blanks ("-a, --alpha"). The description follows as it is, so troff escapes in it
			// take effect.
			out << ".IP \"" << composeFlagString(o.m_shortVersion, o.m_longVersion, true) << "\" 4\n";
			out << o.m_description << "\n";
		}
		out << "\n";
	}
	if (haveOptions) {
		out << ".SH OPTIONS\n";
		for (const OptionType & o : m_knownOptions) {
			if (o.m_isFlag)
				continue;
			out << ".IP \"" << composeOptionString(o.m_shortVersion, o.m_longVersion, o.m_descValue, true) << "\" 4\n";
			out << o.m_description << "\n";
		}
		out << "\n";
	}
}


std::string ArgParser::echoSwitch(const OptionType & o) {
	if (o.m_shortVersion != 0)
		return "-" + std::string(1, o.m_shortVersion);
	return "--" + o.m_longVersion;
}


std::string ArgParser::commandLine() const {
	std::string s;
	if (!m_args.empty())
		s = m_args[0];
	for (std::size_t i = 1; i < m_args.size(); ++i)
		s += " " + m_args[i];
	// Two passes over the table put the flags before the options, whatever the order of
	// registration.
	for (const OptionType & o : m_knownOptions)
		if (o.m_isFlag && !o.m_value.empty())
			s += "\n " + echoSwitch(o);
	for (const OptionType & o : m_knownOptions)
		if (!o.m_isFlag && !o.m_value.empty())
			s += "\n " + echoSwitch(o) + "=" + o.m_value;
	return s;
}


// One pass in table order, so flags and options are mixed here. The program path and positional
// arguments are left out, and the application name takes their place.
std::string ArgParser::commandLineForOptions() const {
	std::string s = m_appName;
	for (const OptionType & o : m_knownOptions) {
		if (o.m_value.empty())
			continue;
		s += " " + echoSwitch(o);
		if (!o.m_isFlag)
			s += "=" + o.m_value;
	}
	return s;
}


bool ArgParser::handleDefaultFlags(std::ostream & out) const {
	try {
		// Only the exact text "true" switches a flag on; "--help=1" prints no help. This echo and
		// the next one do not return, so a help page can still follow them.
		if (option("cmd-line") == "true") {
			out << "Command line: " << commandLine() << '\n';
			out.flush();
		}
		if (option("options-left") == "true" && !m_optionsLeft.empty()) {
			out << "Options left:\n";
			for (const std::string & o : m_optionsLeft)
				out << o << ' ';
			out << '\n';
			out.flush();
		}
		if (option("help") == "true") {
			printHelp(out);
			return true;
		}
		if (option("man-page") == "true") {
			printManPage(out);
			return true;
		}
	}
	catch (std::exception & ex) {
		// Caught here so that a removed default flag does not end the program. The flags behind
		// the failing one are then not acted on, and what was already written stays.
		std::cerr << ex.what() << '\n'
				  << "Exception while processing default command-line arguments.\n";
		std::cerr.flush();
	}
	return false;
}

} // namespace KOR
