#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_ArgParser.h>
#include <KOR_Exception.h>

#include "TestArgv.h"
#include "TestHelpers.h"

using Strings = std::vector<std::string>;

namespace {

using test::exceptionText;

/*! A parser with one flag with short form, an option with short form and value description,
	and two options without value description whose long forms (6 and 7 characters) lie on
	either side of the tab stop.
*/
class DemoParser : public KOR::ArgParser {
public:
	DemoParser() {
		setAppName("demo");
		addFlag('q', "quiet", "Suppress output.\n\nOnly   errors   are shown.", "false");
		addOption('n', "number", "Number of items.", "count", "1");
		addOption(0, "output", "Output file name.", "", "");
		addOption(0, "outputs", "Output file names.", "", "");
	}
};

const char * const DEFAULT_HELP_PAGE =
	"Syntax: <application> [flags] [options] arg1 arg2 ...\n"
	"\n"
	"Flags:\n"
	"  --help            Prints the help page.\n"
	"  --man-page        Prints the man page (source version) to std output.\n"
	"  --cmd-line        Prints the command line as it was understood by the command\n"
	"                    line parser.\n"
	"  --options-left    Prints all options that are unknown to the command line\n"
	"                    parser.\n"
	"\n";

} // namespace


// *** Option table, registration and lookups ***

TEST(ArgParser, DefaultParser) {
	KOR::ArgParser p;
	ASSERT_EQ(p.m_knownOptions.size(), 4u);
	const char * const names[] = {"help", "man-page", "cmd-line", "options-left"};
	for (unsigned int i = 0; i < 4; ++i) {
		const KOR::ArgParser::OptionType & o = p.m_knownOptions[i];
		EXPECT_EQ(o.m_longVersion, names[i]);
		EXPECT_EQ(o.m_shortVersion, 0);
		EXPECT_TRUE(o.m_isFlag);
		EXPECT_EQ(o.m_descValue, "true|false");
		EXPECT_EQ(o.m_defaultValue, "false");
		EXPECT_TRUE(o.m_value.empty());
		EXPECT_EQ(p.findOption(0, names[i]), i);
	}
	EXPECT_EQ(p.option("help"), "false");
	EXPECT_FALSE(p.hasOption("help"));
	EXPECT_EQ(p.m_appName, "<application>");
	EXPECT_TRUE(p.m_syntaxArguments.empty());
	EXPECT_TRUE(p.m_manLongDescription.empty());
	EXPECT_TRUE(p.m_args.empty());
	EXPECT_TRUE(p.m_optionsLeft.empty());
	EXPECT_EQ(p.findOption(0, "nothing"), 4u);
}

TEST(ArgParser, FlagOrOptionByDefaultValue) {
	KOR::ArgParser p;
	p.addOption('a', "alpha", "", "true|false", "1");	// value description plays no part
	p.addOption('b', "beta", "", "", "true");
	p.addOption('c', "gamma", "", "", "False");			// case-sensitive
	EXPECT_FALSE(p.m_knownOptions[4].m_isFlag);
	EXPECT_TRUE(p.m_knownOptions[5].m_isFlag);
	EXPECT_FALSE(p.m_knownOptions[6].m_isFlag);
	// a flag given without value becomes "true", an option without value counts as not given
	test::parse(p, {"prog", "-b", "-a", "-c"});
	EXPECT_EQ(p.option('b'), "true");
	EXPECT_FALSE(p.hasOption('a'));
	EXPECT_EQ(p.option('a'), "1");
	EXPECT_FALSE(p.hasOption('c'));
}

TEST(ArgParser, DuplicateRegistrationThrows) {
	KOR::ArgParser p;
	std::string where;
	EXPECT_EQ(exceptionText([&]() { p.addFlag(0, "help", "Another help.", "false"); }, &where),
			  "Overwriting existing option '' / 'help' not allowed.");
	EXPECT_EQ(where, "[ArgParser::addOption]");
	EXPECT_EQ(p.m_knownOptions.size(), 4u);

	p.addOption('n', "number", "", "", "1");
	EXPECT_EQ(exceptionText([&]() { p.addOption('n', "other", "", "", "2"); }),
			  "Overwriting existing option 'n' / 'other' not allowed.");
	EXPECT_EQ(p.m_knownOptions.size(), 5u);

	// with a short form only the short form is checked: the long form may repeat, and
	// lookups by that long form keep finding the earlier entry
	p.addFlag('h', "help", "Short help.", "false");
	ASSERT_EQ(p.m_knownOptions.size(), 6u);
	EXPECT_EQ(p.findOption(0, "help"), 0u);
	EXPECT_EQ(p.findOption('h', "anything"), 5u);
	test::parse(p, {"prog", "-h"});
	EXPECT_EQ(p.option('h'), "true");
	EXPECT_EQ(p.option("help"), "false");
}

TEST(ArgParser, FindOption) {
	DemoParser p;
	EXPECT_EQ(p.findOption('q', "number"), 4u);		// the name is ignored for a non-zero character
	EXPECT_EQ(p.findOption('z', "number"), 8u);
	EXPECT_EQ(p.findOption(0, "number"), 5u);
	EXPECT_EQ(p.findOption(0, "Number"), 8u);		// case-sensitive
	EXPECT_EQ(p.findOption(0, ""), 8u);				// every entry has a long form
	p.addOption('z', "", "", "", "");
	EXPECT_EQ(p.findOption(0, ""), 8u);				// an empty name finds the first entry without long form
}

TEST(ArgParser, RemoveOption) {
	KOR::ArgParser p;
	p.removeOption("cmd-line");
	ASSERT_EQ(p.m_knownOptions.size(), 3u);
	EXPECT_EQ(p.m_knownOptions[1].m_longVersion, "man-page");
	EXPECT_EQ(p.m_knownOptions[2].m_longVersion, "options-left");
	EXPECT_EQ(p.findOption(0, "options-left"), 2u);
	std::string where;
	EXPECT_EQ(exceptionText([&]() { p.removeOption("cmd-line"); }, &where),
			  "Option 'cmd-line' has not been defined with addOption().");
	EXPECT_EQ(where, "[ArgParser::removeOption]");
	EXPECT_EQ(p.m_knownOptions.size(), 3u);
}

TEST(ArgParser, UnknownEntriesThrow) {
	DemoParser p;
	struct Case {
		std::function<void()>	call;
		const char *			message;
		const char *			functionId;
	};
	const Case cases[] = {
		{[&]() { p.hasOption('z'); },				"Option 'z' has not been defined with addOption().", "[ArgParser::hasOption]"},
		{[&]() { p.hasOption("zeta"); },			"Option 'zeta' has not been defined with addOption().", "[ArgParser::hasOption]"},
		{[&]() { p.option('z'); },					"Option 'z' has not been defined with addOption().", "[ArgParser::option]"},
		{[&]() { p.option("zeta"); },				"Option 'zeta' has not been defined with addOption().", "[ArgParser::option]"},
		{[&]() { p.setOption('z', "1"); },			"Unknown option '-z'.", "[ArgParser::setOption]"},
		{[&]() { p.setOption("zeta", "1"); },		"Unknown option '--zeta'.", "[ArgParser::setOption]"},
	};
	for (const Case & c : cases) {
		std::string where;
		EXPECT_EQ(exceptionText(c.call, &where), c.message);
		EXPECT_EQ(where, c.functionId) << c.message;
	}
}

TEST(ArgParser, SetOptionStoresValueAsItIs) {
	DemoParser p;
	p.setOption('q', "yes");
	EXPECT_EQ(p.option("quiet"), "yes");
	p.setOption("number", " 7 ");
	EXPECT_EQ(p.option('n'), " 7 ");
	EXPECT_TRUE(p.hasOption("number"));
	p.setOption("number", "");
	EXPECT_FALSE(p.hasOption("number"));
	EXPECT_EQ(p.option('n'), "1");
}


// *** Parsing ***

TEST(ArgParser, ParseFlagValues) {
	struct Case {
		const char *	arg;
		const char *	value;		// m_value afterwards
	};
	const Case cases[] = {
		{"--help",			"true"},
		{"--help=false",	"false"},
		{"--help=",			"true"},
		{"--help= \t",		"true"},
		{"--help=maybe",	"maybe"},
	};
	for (const Case & c : cases) {
		KOR::ArgParser p;
		test::parse(p, {"prog", c.arg});
		EXPECT_EQ(p.m_knownOptions[0].m_value, c.value) << c.arg;
		EXPECT_TRUE(p.hasOption("help")) << c.arg;
		EXPECT_EQ(p.option("help"), c.value) << c.arg;
		EXPECT_TRUE(p.m_optionsLeft.empty()) << c.arg;
		EXPECT_EQ(p.m_args, Strings{"prog"}) << c.arg;
	}
}

TEST(ArgParser, ParseOptionValues) {
	{
		DemoParser p;
		test::parse(p, {"prog", "--number= 5 \t"});
		EXPECT_EQ(p.option("number"), "5");
	}
	{
		DemoParser p;
		test::parse(p, {"prog", "--number"});
		EXPECT_FALSE(p.hasOption("number"));
		EXPECT_EQ(p.option("number"), "1");
		EXPECT_TRUE(p.m_optionsLeft.empty());
	}
	{
		// a later value replaces an earlier one; a value keeps further "=" and inner blanks
		DemoParser p;
		test::parse(p, {"prog", "--number=3", "-n=7", "--output=a = b c"});
		EXPECT_EQ(p.option("number"), "7");
		EXPECT_EQ(p.option("output"), "a = b c");
	}
	{
		// a given value that is later given without value is no longer given
		DemoParser p;
		test::parse(p, {"prog", "--number=3", "--number"});
		EXPECT_FALSE(p.hasOption("number"));
	}
	{
		// no form takes the value from the next argument
		DemoParser p;
		test::parse(p, {"prog", "--number", "5"});
		EXPECT_FALSE(p.hasOption("number"));
		EXPECT_EQ(p.m_args, (Strings{"prog", "5"}));
	}
}

// An option given without its value is recorded as given, and the program refuses it by name:
// it would otherwise silently keep its default. Flags and unknown switches are not recorded.
TEST(ArgParser, OptionsWithoutValueAreRecordedAndRefused) {
	const struct {
		std::vector<const char *>	m_args;
		Strings						m_withoutValue;
	} CASES[] = {
		{ {"prog", "--number=5", "-n=2", "--help", "--help=", "--cmd-line=false", "--other=", "-x"}, {} },
		{ {"prog", "--number"}, {"--number"} },
		{ {"prog", "--number="}, {"--number="} },
		{ {"prog", "--number= \t"}, {"--number= \t"} },
		{ {"prog", "-n"}, {"-n"} },
		{ {"prog", "-nq="}, {"-nq="} },
		// a value given before does not count, one given later does (it replaces the empty one)
		{ {"prog", "--number=3", "--number", "--output=", "--outputs"}, {"--number", "--output=", "--outputs"} },
		{ {"prog", "--number=3", "--number", "--output=", "-n=4"}, {"--output="} },
		{ {"prog", "-n", "--output=", "--number=", "--output=x"}, {"--number="} },
	};
	for (const auto & c : CASES) {
		DemoParser p;
		p.parse(static_cast<int>(c.m_args.size()), c.m_args.data());
		EXPECT_EQ(p.m_optionsWithoutValue, c.m_withoutValue) << c.m_args.back();
		if (c.m_withoutValue.empty()) {
			EXPECT_NO_THROW(p.refuseOptionsWithoutValue("[test]"));
			continue;
		}
		try {
			p.refuseOptionsWithoutValue("[test]");
			ADD_FAILURE() << "not refused: " << c.m_args.back();
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(ex.msgStack(), "Missing value for option '" + c.m_withoutValue.front() + "'.");
		}
	}
}

// Every switch the parser left over is refused, in command-line order, with the known switch
// nearest to it where there is one: within a third of the name's characters (ignoring case) or
// a long form that begins with the name or with which it begins. DemoParser knows -q/--quiet, -n/--number, --output,
// --outputs and the four default flags.
TEST(ArgParser, UnknownOptionsAreRefusedWithTheNearestKnownOne) {
	const struct {
		const char *	m_arg;
		const char *	m_nearest;
	} CASES[] = {
		{ "--numbr=4", "--number" },			// one letter left out
		{ "--numbers=4", "--number" },			// one added
		{ "--nubmer", "--number" },				// two swapped
		{ "--Number=4", "--number" },			// case
		{ "--NUMBER", "--number" },
		{ "--outpt", "--output" },
		{ "--outputz", "--output" },			// "output" before "outputs" on equal distance...
		{ "--outputss", "--outputs" },			// ...the nearer one otherwise
		{ "--num", "--number" },				// the beginning of a long form
		{ "--hel", "--help" },
		{ "--man", "--man-page" },
		{ "-help", "--help" },					// a long form with one dash
		{ "-Q", "-q" },							// a short form in the other case
		{ "-Nq=3", "" },						// one of two characters away is not near
		{ "--quiet-mode", "--quiet" },			// 5 of 10 characters away: it begins with it
		{ "-x", "" },							// no short form near a single other character
		{ "--xyz", "" },
		{ "--nu", "" },							// too short to be a beginning
		{ "--optionsleft", "--options-left" },
		{ "--outputfiles", "--output" },
		{ "--files", "" },
		{ "-", "" },
		{ "--=x", "" },
		{ "-=x", "" },
	};
	for (const auto & c : CASES) {
		SCOPED_TRACE(c.m_arg);
		DemoParser p;
		test::parse(p, {"prog", c.m_arg, "file"});
		ASSERT_EQ(p.m_optionsLeft, Strings{c.m_arg});
		EXPECT_EQ(p.nearestOption(c.m_arg), c.m_nearest);
		const std::string expected = *c.m_nearest == '\0'
			? "Unknown option '" + std::string(c.m_arg) + "'."
			: "Unknown option '" + std::string(c.m_arg) + "'; the nearest known option is '" + c.m_nearest + "'.";
		EXPECT_EQ(p.unknownOptionMessage(c.m_arg), expected);
		std::string where;
		EXPECT_EQ(exceptionText([&]() { p.refuseUnknownOptions("[prog]"); }, &where), expected);
		EXPECT_EQ(where, "[prog]");
	}

	// two dashes alone do not end the options: the parser reads on, and the message says so
	DemoParser ends;
	test::parse(ends, {"prog", "--", "-n=2", "file"});
	EXPECT_EQ(ends.option("number"), "2");
	EXPECT_EQ(ends.unknownOptionMessage("--"), "Unknown option '--': the options do not end there, every argument "
			  "that begins with a dash is read as an option (a file name that begins with a dash can be given as "
			  "'./-name').");

	// every one of them, in order, each an entry of the refusal
	DemoParser several;
	test::parse(several, {"prog", "--numbr=1", "file", "-x", "--quiet", "--"});
	try {
		several.refuseUnknownOptions("[prog]");
		ADD_FAILURE() << "not refused";
	}
	catch (KOR::Exception & ex) {
		ASSERT_EQ(ex.messages().size(), 3u);
		EXPECT_EQ(ex.messages().front().m_what, "Unknown option '--numbr=1'; the nearest known option is '--number'.");
		EXPECT_EQ(std::next(ex.messages().begin())->m_what, "Unknown option '-x'.");
		EXPECT_EQ(ex.messages().back().m_what.compare(0, 22, "Unknown option '--': t"), 0);
		for (const KOR::Exception::MsgInfo & m : ex.messages())
			EXPECT_EQ(m.m_where, "[prog]");
	}

	// nothing left over: nothing refused
	DemoParser known;
	test::parse(known, {"prog", "--number=1", "-q", "--help", "-5", "file"});
	EXPECT_NO_THROW(known.refuseUnknownOptions("[prog]"));
}

// Positional arguments beyond those a program takes are refused, naming each of them; what is
// an option is none of them (a negative number is).
TEST(ArgParser, FurtherArgumentsAreRefusedNamingThem) {
	struct Case {
		Strings		args;
		std::size_t	count;
		const char *	refusal;	// "" when nothing is refused
	};
	const Case CASES[] = {
		{ {"prog", "a.h6p"}, 1, "" },
		{ {"prog"}, 1, "" },
		{ {"prog", "a.h6p", "-n=1", "--quiet"}, 1, "" },
		{ {"prog", "a.h6p", "b.h6p"}, 1, "Unexpected argument 'b.h6p': the program takes one file." },
		{ {"prog", "-q", "a.h6p", "-n=1", "b.h6p", "c"}, 1, "Unexpected arguments 'b.h6p', 'c': the program takes one file." },
		{ {"prog", "a.h6p", "-5"}, 1, "Unexpected argument '-5': the program takes one file." },
		{ {"prog", "list", "a.h6o"}, 2, "" },
		{ {"prog", "list", "a.h6o", "b.h6o"}, 2, "Unexpected argument 'b.h6o': the program takes one file." },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.args.back());
		DemoParser p;
		std::vector<const char *> argv;
		for (const std::string & a : c.args)
			argv.push_back(a.c_str());
		p.parse(static_cast<int>(argv.size()), argv.data());
		const std::optional<KOR::Exception> ex = test::exceptionOf([&]() {
			p.refuseFurtherArguments(c.count, "the program takes one file.", "[prog]");
		});
		ASSERT_EQ(ex.has_value(), *c.refusal != '\0');
		if (!ex)
			continue;
		EXPECT_EQ(std::string(ex->what()), c.refusal);
		EXPECT_EQ(std::string(ex->location()), "[prog]");
		EXPECT_EQ(ex->messages().size(), 1u);
	}
}


TEST(ArgParser, ParseShortForms) {
	DemoParser p;
	test::parse(p, {"prog", "-n=5", "-q", "-5", "-.5", "-x", "-nq=9", "-9=1"});
	EXPECT_EQ(p.option('n'), "9");			// -nq=9 sets n: characters after the first are ignored
	EXPECT_EQ(p.option('q'), "true");
	EXPECT_EQ(p.m_args, (Strings{"prog", "-5", "-.5", "-9=1"}));
	EXPECT_EQ(p.m_optionsLeft, Strings{"-x"});

	// an entry with a digit as short form takes that switch instead
	KOR::ArgParser q;
	q.addOption('5', "five", "", "", "");
	test::parse(q, {"prog", "-5=x", "-.5"});
	EXPECT_EQ(q.option('5'), "x");
	EXPECT_EQ(q.m_args, (Strings{"prog", "-.5"}));
}

TEST(ArgParser, ParseLeftOptionsAndPositionals) {
	DemoParser p;
	test::parse(p, {"prog", "a", "-", "--", "--=x", "-=x", "--foo=bar", "", "b", "--quiet", "--Quiet", "c"});
	EXPECT_EQ(p.m_optionsLeft, (Strings{"-", "--", "--=x", "-=x", "--foo=bar", "--Quiet"}));
	EXPECT_EQ(p.m_args, (Strings{"prog", "a", "", "b", "c"}));
	EXPECT_EQ(p.option("quiet"), "true");
}

TEST(ArgParser, ParseTwiceAppends) {
	DemoParser p;
	test::parse(p, {"prog", "a", "--x"});
	test::parse(p, {"prog", "--number=2"});
	EXPECT_EQ(p.m_args, (Strings{"prog", "a", "prog"}));
	EXPECT_EQ(p.m_optionsLeft, Strings{"--x"});
	EXPECT_EQ(p.option("number"), "2");
}

TEST(ArgParser, ParseEmptyArgumentVector) {
	// a process may be started without any argument
	KOR::ArgParser p;
	p.parse(0, nullptr);
	EXPECT_EQ(p.m_args, Strings{""});
	const char * argv[] = {nullptr};
	p.parse(1, argv);
	EXPECT_EQ(p.m_args, (Strings{"", ""}));
}


// *** Switch texts, line wrapping, help and man pages ***

TEST(ArgParser, SwitchTexts) {
	struct Case {
		char			c;
		const char *	longForm;
		const char *	descValue;
		const char *	flagPlain;
		const char *	flagMan;
		const char *	optionPlain;
		const char *	optionMan;
	};
	const Case cases[] = {
		{'a', "alpha", "count", "-a, --alpha", "\\fB\\-a\\fR, \\fB\\-\\-alpha\\fR",
			"-a=<...>, --alpha=<count>", "\\fB\\-a=<...>\\fR, \\fB\\-\\-alpha=<count>\\fR"},
		{'a', "", "count", "-a", "\\fB\\-a\\fR", "-a=<...>", "\\fB\\-a=<...>\\fR"},
		{0, "alpha", "", "--alpha", "\\fB\\-\\-alpha\\fR", "--alpha=<...>", "\\fB\\-\\-alpha=<...>\\fR"},
		{0, "man-page", "a-b", "--man-page", "\\fB\\-\\-man-page\\fR",
			"--man-page=<a-b>", "\\fB\\-\\-man-page=<a-b>\\fR"},
		{0, "", "", "", "", "", ""},
	};
	for (const Case & c : cases) {
		EXPECT_EQ(KOR::composeFlagString(c.c, c.longForm, false), c.flagPlain);
		EXPECT_EQ(KOR::composeFlagString(c.c, c.longForm, true), c.flagMan);
		EXPECT_EQ(KOR::composeOptionString(c.c, c.longForm, c.descValue, false), c.optionPlain);
		EXPECT_EQ(KOR::composeOptionString(c.c, c.longForm, c.descValue, true), c.optionMan);
	}
}

TEST(ArgParser, FormatLines) {
	KOR::ArgParser p;
	Strings lines;

	// an empty description gives the keyword padded to tab stop - 1
	p.formatLines("  --x  ", "", lines, 20, 79);
	EXPECT_EQ(lines, Strings{"  --x              "});

	// a keyword of tab stop - 1 characters or more stands alone, trailing blanks included
	p.formatLines("  --outputs=<...>  ", "Some text.", lines, 20, 79);
	EXPECT_EQ(lines, (Strings{"  --outputs=<...>  ", "                    Some text."}));
	p.formatLines("  --output=<...>  ", "Some text.", lines, 20, 79);
	EXPECT_EQ(lines, Strings{"  --output=<...>    Some text."});

	// paragraphs follow each other without blank line; runs of blanks and tabs collapse
	p.formatLines("  -a  ", "One  \t two.\n\n\nThree", lines, 8, 79);
	EXPECT_EQ(lines, (Strings{"  -a    One two.", "        Three"}));

	// wrapping at the width, words never broken
	const std::string longWord(90, 'w');
	p.formatLines("  -a  ", "aa bb cc " + longWord + " dd", lines, 8, 16);
	EXPECT_EQ(lines, (Strings{"  -a    aa bb cc", "        " + longWord, "        dd"}));

	// a tab stop of 0 acts as 1: the keyword, even an empty one, stands alone
	p.formatLines("", "a b", lines, 0, 79);
	EXPECT_EQ(lines, (Strings{"", " a b"}));
	p.formatLines("k", "a", lines, 0, 79);
	EXPECT_EQ(lines, (Strings{"k", " a"}));
}

TEST(ArgParser, HelpPageOfDefaultParser) {
	KOR::ArgParser p;
	std::stringstream out;
	p.printHelp(out);
	EXPECT_EQ(out.str(), DEFAULT_HELP_PAGE);
}

TEST(ArgParser, HelpPageWithOptions) {
	DemoParser p;
	std::stringstream out;
	p.printHelp(out);
	const std::string expected =
		"Syntax: demo [flags] [options] arg1 arg2 ...\n"
		"\n"
		"Flags:\n"
		"  --help            Prints the help page.\n"
		"  --man-page        Prints the man page (source version) to std output.\n"
		"  --cmd-line        Prints the command line as it was understood by the command\n"
		"                    line parser.\n"
		"  --options-left    Prints all options that are unknown to the command line\n"
		"                    parser.\n"
		"  -q, --quiet       Suppress output.\n"
		"                    Only errors are shown.\n"
		"\n"
		"Options:\n"
		"  -n=<...>, --number=<count>  \n"
		"                    Number of items.\n"
		"  --output=<...>    Output file name.\n"
		"  --outputs=<...>  \n"
		"                    Output file names.\n"
		"\n";
	EXPECT_EQ(out.str(), expected);

	p.m_syntaxArguments = "<file>";
	out.str("");
	p.printHelp(out);
	EXPECT_EQ(out.str().substr(0, 22), "Syntax: demo <file>\n\nF");

	// without any flag nothing of the flag section is written
	for (const char * name : {"help", "man-page", "cmd-line", "options-left", "quiet"})
		p.removeOption(name);
	out.str("");
	p.printFlags(out, 79, 20);
	EXPECT_EQ(out.str(), "");
}

TEST(ArgParser, ManPage) {
	DemoParser p;
	p.m_manReleaseDate = "2026-01-01";
	p.m_manVersionString = "6.1.0";
	p.m_manManualName = "Hygrion Manual";
	p.m_manShortDescription = "demonstrates the parser";
	p.m_manLongDescription = "A longer text.";
	std::stringstream out;
	p.printManPage(out);
	const std::string expected = R"EOF(.TH "DEMO" 1 "2026-01-01" "6.1.0" "Hygrion Manual"
.SH NAME
.B demo\fR \- demonstrates the parser
.SH SYNOPSIS
.B demo [flags] [options] arg1 arg2 ...
.SH DESCRIPTION
A longer text.
.SH FLAGS
.IP "\fB\-\-help\fR" 4
Prints the help page.
.IP "\fB\-\-man-page\fR" 4
Prints the man page (source version) to std output.
.IP "\fB\-\-cmd-line\fR" 4
Prints the command line as it was understood by the command line parser.
.IP "\fB\-\-options-left\fR" 4
Prints all options that are unknown to the command line parser.
.IP "\fB\-q\fR, \fB\-\-quiet\fR" 4
Suppress output.

Only   errors   are shown.

.SH OPTIONS
.IP "\fB\-n=<...>\fR, \fB\-\-number=<count>\fR" 4
Number of items.
.IP "\fB\-\-output=<...>\fR" 4
Output file name.
.IP "\fB\-\-outputs=<...>\fR" 4
Output file names.

)EOF";
	EXPECT_EQ(out.str(), expected);
}

TEST(ArgParser, ManPageOfDefaultParser) {
	// no option: the options section is left out; synopsis with syntax arguments
	KOR::ArgParser p;
	p.setAppName("Tool6");
	p.m_syntaxArguments = "[options] <file>";
	std::stringstream out;
	p.printManPage(out);
	const std::string expected = R"EOF(.TH "TOOL6" 1 "" "" ""
.SH NAME
.B Tool6\fR \- 
.SH SYNOPSIS
.B Tool6\fR [options] <file>
.SH DESCRIPTION

.SH FLAGS
.IP "\fB\-\-help\fR" 4
Prints the help page.
.IP "\fB\-\-man-page\fR" 4
Prints the man page (source version) to std output.
.IP "\fB\-\-cmd-line\fR" 4
Prints the command line as it was understood by the command line parser.
.IP "\fB\-\-options-left\fR" 4
Prints all options that are unknown to the command line parser.

)EOF";
	EXPECT_EQ(out.str(), expected);
}


// *** Command-line echo and default flags ***

TEST(ArgParser, CommandLineEcho) {
	KOR::ArgParser p;
	p.addOption(0, "x", "", "", "");
	test::parse(p, {"prog", "a", "--x=1", "--cmd-line", "b"});
	EXPECT_EQ(p.commandLine(), "prog a b\n --cmd-line\n --x=1");

	DemoParser d;
	test::parse(d, {"/usr/bin/demo", "my file", "--output=a b", "-q=false", "--help", "-n=3"});
	// flags first (in table order, whatever their value), short switch when there is one
	EXPECT_EQ(d.commandLine(), "/usr/bin/demo my file\n --help\n -q\n -n=3\n --output=a b");
	EXPECT_EQ(d.commandLineForOptions(), "demo --help -q -n=3 --output=a b");

	DemoParser none;
	test::parse(none, {"prog"});
	EXPECT_EQ(none.commandLine(), "prog");
	EXPECT_EQ(none.commandLineForOptions(), "demo");
}

TEST(ArgParser, HandleDefaultFlags) {
	struct Case {
		std::vector<const char *>	args;
		bool						result;
		std::string					output;
	};
	const std::string cmdLine = "Command line: prog\n --help\n --cmd-line\n";
	const Case cases[] = {
		{{"prog"},									false, ""},
		{{"prog", "--help"},						true, DEFAULT_HELP_PAGE},
		{{"prog", "--help=false"},					false, ""},
		{{"prog", "--man-page", "--help"},			true, DEFAULT_HELP_PAGE},
		{{"prog", "--cmd-line", "--help"},			true, cmdLine + DEFAULT_HELP_PAGE},
		{{"prog", "--options-left"},				false, ""},
		{{"prog", "--options-left", "-y", "--z=1"},	false, "Options left:\n-y --z=1 \n"},
	};
	for (const Case & c : cases) {
		KOR::ArgParser p;
		p.parse(static_cast<int>(c.args.size()), c.args.data());
		std::stringstream out;
		EXPECT_EQ(p.handleDefaultFlags(out), c.result) << c.args.back();
		EXPECT_EQ(out.str(), c.output) << c.args.back();
	}

	// the man page goes through the virtual table
	KOR::ArgParser p;
	test::parse(p, {"prog", "--man-page"});
	std::stringstream out, man;
	EXPECT_TRUE(p.handleDefaultFlags(out));
	p.printManPage(man);
	EXPECT_EQ(out.str(), man.str());
}

TEST(ArgParser, HandleDefaultFlagsWithRemovedFlag) {
	KOR::ArgParser p;
	p.removeOption("cmd-line");
	test::parse(p, {"prog", "--help"});
	std::stringstream out;
	testing::internal::CaptureStderr();
	bool res = p.handleDefaultFlags(out);
	std::string err = testing::internal::GetCapturedStderr();
	EXPECT_FALSE(res);
	EXPECT_EQ(out.str(), "");
	EXPECT_EQ(err, "Option 'cmd-line' has not been defined with addOption().\n"
				   "Exception while processing default command-line arguments.\n");
}

TEST(ArgParser, HandleDefaultFlagsCallsOverrides) {
	class OwnHelp : public KOR::ArgParser {
	public:
		void printHelp(std::ostream & out) const override { out << "own help\n"; }
	};
	OwnHelp p;
	test::parse(p, {"prog", "--help"});
	std::stringstream out;
	EXPECT_TRUE(p.handleDefaultFlags(out));
	EXPECT_EQ(out.str(), "own help\n");
}
