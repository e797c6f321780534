/*
 * Feeds the keyword tables into the base parser and rewrites the command line before that parser
 * sees it. The constructor registers the options and then the flags, and parse() looks switches up
 * among them to decide whether a value has to be joined on. The help page takes its value hints
 * from a table here that runs parallel to the option keywords, and ends with a list of exit codes.
 */
#include "CMD_ArgParser.h"

#include <ostream>

#include "CMD_DiscretisationOptions.h"

namespace CMD {

namespace {

const char * const FLAGS = "Keywords::flags_t";
const char * const OPTIONS = "Keywords::options_t";

/*! What the help page shows behind an option and as its default. */
struct OptionTexts {
	const char * m_descValue;
	const char * m_defaultValue;
};

// The constructor reads this table and the keyword list with the same index, so the entries must
// stand in the order of Keywords::options_t. The assertion below checks only the number of
// entries; two swapped rows would still compile and show the wrong hints.
const OptionTexts OPTION_TEXTS[] = {
	{ "", "" },											// verbosity-level
	{ "auto|equi|vari", "auto" },						// mode
	{ "X|Y|Z|XY|YZ|XZ|XYZ", "XYZ" },					// direction
	{ "1.25", "1.25" },									// level-of-detail
	{ "[(0,0,0);(1,1,1)]", "" },						// selection
	{ "double", "1.25" },								// stretchX
	{ "double", "1.25" },								// stretchY
	{ "double", "1.25" },								// stretchZ
	{ "double", "0.001" },								// minimumX
	{ "double", "0.001" },								// minimumY
	{ "double", "0.001" },								// minimumZ
	{ "double", "0.5" },								// maximumX
	{ "double", "0.5" },								// maximumY
	{ "double", "0.5" },								// maximumZ
	{ "(uint,uint,uint)", "(10,10,10)" },				// nXYZ
	{ "(uint,uint,uint)", "(10,10,10)" },				// nXYZEach
	{ "(double,double,double)", "(0.1,0.1,0.1)" },		// dXYZ
	{ "", "" },											// output-file
};

static_assert(sizeof(OPTION_TEXTS) / sizeof(OptionTexts) == Keywords::NUM_O, "one entry per option");

/*! The exit codes as the help page lists them. */
const struct {
	int				m_code;
	const char *	m_meaning;
} EXIT_CODES[] = {
	{ EXIT_OK, "Success, also after the help or man page." },
	{ EXIT_FAILED, "Any failure without a code of its own (the messages tell which)." },
	{ EXIT_SELECTION_FIRST_COORDINATE, "The first coordinate of the selection does not have three parts." },
	{ EXIT_SELECTION_SECOND_COORDINATE, "The second coordinate of the selection does not have three parts." },
	{ EXIT_SELECTION_INDEX, "A part of the selection is no index." },
	{ EXIT_STRETCH_X, "The value of stretchX is no number." },
	{ EXIT_STRETCH_Y, "The value of stretchY is no number." },
	{ EXIT_STRETCH_Z, "The value of stretchZ is no number." },
	{ EXIT_EMPTY_GRID, "The grid of the project has no columns, rows or slices (no \"Discretization\" "
					   "section, or an empty step vector)." },
	{ EXIT_LEVEL_OF_DETAIL, "The value of level-of-detail is no number." },
};

} // namespace


ArgParser::ArgParser() {
	// The short form is the first character of the unit column. Flags need no table of their own,
	// since they all share the texts "true|false" and "false".
	for (int i = 0; i < Keywords::NUM_O; ++i)
		addOption(KeywordList::Unit(OPTIONS, i)[0], KeywordList::Keyword(OPTIONS, i),
				  KeywordList::Description(OPTIONS, i), OPTION_TEXTS[i].m_descValue, OPTION_TEXTS[i].m_defaultValue);
	for (int i = 0; i < Keywords::NUM_F; ++i)
		addOption(KeywordList::Unit(FLAGS, i)[0], KeywordList::Keyword(FLAGS, i),
				  KeywordList::Description(FLAGS, i), "true|false", "false");
}


void ArgParser::parse(int argc, const char * const * argv) {
	// The loop below reads argv, so a missing or empty argument list goes straight to the base
	// parser.
	if (argc < 1 || argv == nullptr) {
		KOR::ArgParser::parse(argc, argv);
		return;
	}
	// "-o file", "-ofile" and "--output-file file" become "-o=file" and "--output-file=file",
	// so that the value is neither dropped nor taken for the project file
	std::vector<std::string> joined;
	for (int i = 0; i < argc; ++i) {
		std::string a(argv[i] != nullptr ? argv[i] : "");
		// Left unchanged are the program name, a lone "-", anything without a leading dash and
		// switches that already carry "=".
		if (i > 0 && a.size() >= 2 && a[0] == '-' && a.find('=') == std::string::npos) {
			const bool longForm = (a[1] == '-');
			const unsigned int idx = longForm ? findOption(0, a.substr(2)) : findOption(a[1], std::string());
			// An index equal to the number of known options means "not found". Unknown switches
			// and flags pass through as typed, so a flag never swallows the project file behind
			// it.
			if (idx != m_knownOptions.size() && !m_knownOptions[idx].m_isFlag) {
				if (!longForm && a.size() > 2)
					a.insert(2, "=");
				else if (i + 1 < argc) {
					// The next argument is consumed whatever it starts with, which lets a negative
					// number be a value: "--stretchX -1" becomes "--stretchX=-1".
					++i;
					a += "=" + std::string(argv[i] != nullptr ? argv[i] : "");
				}
				// else the base parser records the switch without value
			}
		}
		joined.push_back(a);
	}
	// These pointers refer to the strings in joined, so they are collected only after that vector
	// has stopped growing, and it must stay unchanged until the base parser returns.
	std::vector<const char *> args;
	for (const std::string & a : joined)
		args.push_back(a.c_str());
	KOR::ArgParser::parse(static_cast<int>(args.size()), args.data());
}


void ArgParser::printHelp(std::ostream & out) const {
	KOR::ArgParser::printHelp(out);
	out << "Exit codes:\n";
	for (const auto & e : EXIT_CODES) {
		std::vector<std::string> lines;
		formatLines("  " + std::to_string(e.m_code), e.m_meaning, lines, 20, 79);
		for (const std::string & l : lines)
			out << l << '\n';
	}
	out << '\n';
}


std::string ArgParser::keyword(Keywords::options_t o) {
	return KeywordList::Keyword(OPTIONS, o);
}


std::string ArgParser::keyword(Keywords::flags_t f) {
	return KeywordList::Keyword(FLAGS, f);
}

} // namespace CMD
