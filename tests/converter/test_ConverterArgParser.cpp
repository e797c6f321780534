/*
 * Checks the command line parser from two sides: what it accepts or refuses, and what its help
 * page prints. Argument lists pass through a local helper that puts a program name in front, as a
 * real argv has it, and the results are read back from the parser's public members. The help test
 * parses nothing: it prints from a newly constructed parser into a string stream and compares
 * text. Messages and page layout are matched literally, so a changed wording, default or
 * registration order has to be changed here too.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ConverterArgParser.h"
#include "TestHelpers.h"

namespace {

/*! Parses the arguments behind the program name. */
void parse(ConverterArgParser & p, const std::vector<std::string> & args) {
	std::vector<const char *> argv = {"VornOutputConverter"};
	// The loop variable has to stay a reference: the stored pointers lead into the strings of
	// args, which outlive the parse call, while a copy would die after each pass.
	for (const std::string & a : args)
		argv.push_back(a.c_str());
	p.parse(static_cast<int>(argv.size()), argv.data());
}

} // namespace


// Runs a table of argument lists, each expecting either a command index or an exact error text,
// then looks at one mixed command line in detail.
TEST(ConverterArgParser, CommandsAndDataFile) {
	struct Case {
		std::vector<std::string>	args;
		std::string					error;			///< empty: parses
		// One past the last index, 6 for diff: expected when --help, --man-page or a version flag
		// is given, even beside a valid command such as list.
		int							command = 7;
	};
	const Case cases[] = {
		{ {}, "No command available. Use --help for correct command syntax." },
		{ {"--verbosity-level=2"}, "No command available. Use --help for correct command syntax." },
		{ {"binary", "a.h6o"}, "Unknown command 'binary'. Use --help for correct command syntax." },
		{ {"List", "a.h6o"}, "Unknown command 'List'. Use --help for correct command syntax." },
		{ {"list"}, "No input file available. Use --help for correct command syntax." },
		{ {"diff", "-a=b.h6o"}, "No input file available. Use --help for correct command syntax." },
		// help, man page and version need neither command nor file, and win over wrong ones
		{ {"--help"}, "" },
		{ {"--help", "binary"}, "" },
		{ {"--man-page", "list"}, "" },
		{ {"-v"}, "" },
		{ {"--version", "List"}, "" },
		{ {"list", "a.h6o"}, "", 0 },
		{ {"ascii", "a.h6o"}, "", 1 },
		{ {"bin", "a.h6o"}, "", 2 },
		// a further file is refused, not ignored; "diff" takes its second one with -a
		{ {"bin", "a.h6o", "more.h6o"}, "Unexpected argument 'more.h6o': the program takes one data file." },
		{ {"diff", "a.h6o", "b.h6o", "-o=d.h6o"}, "Unexpected argument 'b.h6o': the program takes one data file; the "
		  "second file of 'diff' is given with -a=<file>." },
		{ {"tecplot", "a.h6o"}, "", 3 },
		{ {"isopleth", "a.h6o"}, "", 4 },
		{ {"generic", "a.h6o"}, "", 5 },
		{ {"--close-on-exit", "diff", "--sg", "a.h6o", "-x"}, "", 6 },
	};
	for (const Case & c : cases) {
		std::string trace;
		for (const std::string & a : c.args)
			trace += a + " ";
		SCOPED_TRACE(trace);
		// A new parser for each case keeps the command index and options of one case out of the
		// next.
		ConverterArgParser p;
		if (c.error.empty()) {
			EXPECT_NO_THROW(parse(p, c.args));
			EXPECT_EQ(p.m_commandIndex, c.command);
		}
		else {
			std::string where;
			EXPECT_EQ(test::exceptionText([&] { parse(p, c.args); }, &where), c.error);
			EXPECT_EQ(where, "[ArgParser::parse]");
		}
	}

	ConverterArgParser p;
	// Options stand before and behind the data file on purpose: only the plain words may remain in
	// m_args, in their order, and the short -o and -l must answer to their long names.
	parse(p, {"bin", "--timeindex=2,3", "data.h6o", "-o=out.h6b", "-l"});
	EXPECT_EQ(p.m_args, (std::vector<std::string>{"VornOutputConverter", "bin", "data.h6o"}));
	EXPECT_EQ(p.option("timeindex"), "2,3");
	EXPECT_EQ(p.option("output"), "out.h6b");
	EXPECT_TRUE(p.flagSet("last"));
	EXPECT_FALSE(p.flagSet("skip-geofile"));
	// defaults of options not given
	EXPECT_EQ(p.option("verbosity-level"), "1");
	// A default is returned by option() but does not count as given, so hasOption() is what tells
	// the two apart.
	EXPECT_EQ(p.option("timeunit"), "h");
	EXPECT_FALSE(p.hasOption("timeunit"));
}


TEST(ConverterArgParser, HelpPage) {
	ConverterArgParser p;
	std::ostringstream out;
	p.printHelp(out);
	const std::string help = out.str();
	// the commands wrapped at 75 characters behind column 20: isopleth takes three lines, diff one
	const std::string head =
		"Syntax: VornOutputConverter <command> [flags|options] <data file name> \n"
		"\n"
		"Commands:\n"
		"  list              List properties of output file (number of time points,\n"
		"                    header data, output data type etc.)\n"
		"  ascii             Convert to ResFile ASCII format, also used for\n"
		"                    transformation operations.\n"
		"  bin               Convert to ResFile binary format, also used for\n"
		"                    transformation operations.\n"
		"  tecplot           Convert to Tecplot format, if no options are given, the\n"
		"                    conversion is done automatically in a suitable format.\n"
		"  isopleth          Create a new H6 output file through combining\n"
		"                    temperature and RH output files (RH output file is\n"
		"                    given through -other option).\n"
		"  generic           Convert to external data format, additional flags\n"
		"                    define which format.\n"
		"  diff              Compute difference between first and second data file.\n"
		"\n"
		"Flags:\n"
		"  --help            Prints the help page.\n";
	EXPECT_EQ(help.substr(0, head.size()), head);
	// then the flags and options of the table, in registration order, wrapped the same way
	const std::vector<std::string> inOrder = {
		"  -v, --version     Shows version information\n",
		"  --overwrite-geofile  \n                    Overwrites geometry file",
		"  -l, --last        Include only the last time slice (convenience function\n"
		"                    for timeindex.\n",
		"  -t, --tecplotVersion  \n",
		"  --2Dvector        Convert to 2D vector format (requires 4D vector\n"
		"                    output).\n\n",
		"Options:\n",
		"  --verbosity-level=<verbosity>  \n                    Controls the amount of diagnostic information (1 is\n",
		"  -o=<...>, --output=<target file>  \n",
		"  -u=<...>, --timeunit=<unit>  \n                    Time unit for output file. Avaliable units are: s, min,\n"
		"                    h, d, a.\n",
		"  -a=<...>, --additional-input=<file name>  \n",
	};
	// Each search starts behind the previous match, so a part printed too early is not found.
	// After a miss the position stays, and the later parts are still checked. A name that does not
	// fit before column 20, such as --overwrite-geofile (2 + 19 characters), has its text on the
	// next line.
	std::size_t pos = head.size();
	for (const std::string & part : inOrder) {
		const std::size_t found = help.find(part, pos);
		EXPECT_NE(found, std::string::npos) << part;
		if (found != std::string::npos)
			pos = found + part.size();
	}
	for (std::size_t begin = 0; begin < help.size();) {
		const std::size_t end = help.find('\n', begin);
		// The length excludes the line break but includes trailing blanks: the syntax line counts
		// 71.
		EXPECT_LE(end - begin, 75u) << help.substr(begin, end - begin);
		begin = end + 1;
	}
}
