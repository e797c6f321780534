/*
 * Defines what the converter accepts on its command line and reduces the arguments to a command
 * index for the program to branch on. The constructor fills the command table and registers flags
 * and options, which parse() and the help output then read. parse() has the base class split the
 * arguments, checks the result in stages and throws at the first failure. After a normal return
 * either one of the help, man-page and version flags is set, or m_commandIndex is valid and
 * m_args[2] holds the data file.
 */
#include "ConverterArgParser.h"

#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

ConverterArgParser::ConverterArgParser() :
	m_commandIndex(CMD_NONE)
{
	// The order must match enum Command, because parse() stores the position in this table: "bin"
	// is the third entry, so it yields 2, CMD_BIN. The seven entries end at 6; an eighth would get
	// 7, the value of CMD_NONE, and be rejected as unknown.
	m_commands = {
		{ "list", "List properties of output file (number of time points, header data, output data type etc.)" },
		{ "ascii", "Convert to ResFile ASCII format, also used for transformation operations." },
		{ "bin", "Convert to ResFile binary format, also used for transformation operations." },
		{ "tecplot", "Convert to Tecplot format, if no options are given, the conversion is done automatically in "
					 "a suitable format." },
		{ "isopleth", "Create a new H6 output file through combining temperature and RH output files (RH output "
					  "file is given through -other option)." },
		{ "generic", "Convert to external data format, additional flags define which format." },
		{ "diff", "Compute difference between first and second data file." }
	};

	// Flag values are texts: flagSet() compares with "true", so a flag left at "false" reads as
	// not set.
	addFlag('v', "version", "Shows version information", "false");
	addOption(0, "verbosity-level", "Controls the amount of diagnostic information (1 is default, 0 is quiet, "
			  "2 - more details). ", "verbosity", "1");
	addOption('o', "output", "Output file path, if target file is not given, the output is written to stdio.",
			  "target file", "");
	addOption('g', "geofile", "Geometry file name (overrides geometry file referenced from within H6 ResFile "
			  "containers)", "geo file", "");
	addFlag(0, "overwrite-geofile", "Overwrites geometry file in conversion operations if a geometry file already "
			"exists.", "false");
	// The data file still names a geometry file and carries a geometry hash when this flag is set.
	addFlag(0, "skip-geofile", "Do not write geometry file in conversion operations (useful for many subsequent "
			"ResFile conversions with same geometry file).", "false");
	addOption(0, "timeslice", "Include only time slices with time points xx to yy", "xx,yy", "");
	addOption(0, "timeindex", "Include only time slices with indices xx to yy", "xx,yy", "");
	addOption(0, "time", "Include only a time point. Use interploation if time point is between data time points.",
			  "xx", "");
	addOption('u', "timeunit", "Time unit for output file. Avaliable units are: s, min, h, d, a.", "unit", "h");
	addFlag('l', "last", "Include only the last time slice (convenience function for timeindex.", "false");
	addOption(0, "scale", "Multiplies all values with a given factor.", "xx", "");
	// ConverterAsciiBinary::parseOptions() matches these four texts exactly and refuses the option
	// together with either of the two geometry file flags.
	addOption(0, "mirror", "Duplicates and mirrors 2D geometry profile outputs for all time slices and creates new "
			  "resfile and geometry files.", "xr|xl|yt|yb", "");
	addOption('d', "direction", "Converts only a line or area for the given direction index (e.g.: 'x1' gives for "
			  "3D the y line and for 4D the yz plane at x with index 1) (only for generic format).", "x1", "");
	addOption('p', "plane", "Defines the plane to place the slice (x, y or z)", "x", "");
	addOption(0, "slice", "Defines the slice value (e.g. 0.4)", "x.x", "");
	// For "diff" this option carries the second data file.
	addOption('a', "additional-input", "Additional input data file name (the file name of the RH time series).",
			  "file name", "");
	addFlag('x', "close-on-exit", "On Windows, closes command window after program execution.", "false");
	addFlag(0, "csv", "Convert to comma separated value format (only for reference type files).", "false");
	addFlag(0, "tsv", "Convert to tab separated value format (only for reference type files).", "false");
	addFlag(0, "block", "Convert to block mode.", "false");
	addFlag(0, "sg", "Use stanford graphics header for output file.", "false");
	addFlag('c', "construction-lines", "Extract construction lines file (requires 4D output), output data itself "
			"is not converted.", "false");
	addFlag('s', "surface", "Convert to surface.", "false");
	addFlag(0, "2DFE", "Convert to 2D Finite-Element format (requires 4D output).", "false");
	addFlag(0, "3DFE", "Convert to 3D Finite-Element format (requires 5D output).", "false");
	addFlag('t', "tecplotVersion", "Set to fileformat version for tecplot dat files. Default version is tecplot 10. "
			"Available options are [10|2013]. Only supported in tecplot ascii format by now", "false");
	addFlag(0, "2Dvector", "Convert to 2D vector format (requires 4D vector output).", "false");

	setAppName("VornOutputConverter");
}


void ConverterArgParser::parse(int argc, const char * const * argv) {
	const char * const FUNC_ID = "[ArgParser::parse]";
	// Has to run first: the checks below read the options and m_args that it fills.
	KOR::ArgParser::parse(argc, argv);
	// a misspelt option would otherwise be ignored, also with the help
	refuseUnknownOptions(FUNC_ID);
	refuseOptionsWithoutValue(FUNC_ID);
	// m_commandIndex is left untouched here, so callers must handle these three flags before they
	// use the command or the file.
	if (flagSet("help") || flagSet("man-page") || flagSet("version"))
		return;
	// Entry 0 is not the command: "ascii in.h6o" gives three entries, with the keyword at 1 and
	// the file at 2.
	if (m_args.size() <= 1)
		throw KOR::Exception("No command available. Use --help for correct command syntax.", FUNC_ID);

	// Clears the match of an earlier call, so that an unknown keyword cannot keep an old command.
	m_commandIndex = CMD_NONE;
	const std::string & keyword = m_args[1];
	for (std::size_t c = 0; c < m_commands.size(); ++c) {
		if (m_commands[c].m_command == keyword) {
			m_commandIndex = static_cast<int>(c);
			break;
		}
	}
	if (m_commandIndex == CMD_NONE)
		throw KOR::Exception(KOR::FormatString("Unknown command '%1'. Use --help for correct command syntax.")
							 .arg(keyword), FUNC_ID);
	// Guarantees the m_args[2] that ConverterBase::parseOptions() reads without a check of its
	// own.
	if (m_args.size() <= 2)
		throw KOR::Exception("No input file available. Use --help for correct command syntax.", FUNC_ID);
	refuseFurtherArguments(2, m_commandIndex == CMD_DIFF
							  ? "the program takes one data file; the second file of 'diff' is given with -a=<file>."
							  : "the program takes one data file.", FUNC_ID);
}


void ConverterArgParser::printHelp(std::ostream & out) const {
	out << "Syntax: " << m_appName << " <command> [flags|options] <data file name> \n\n";
	// The three sections share width and tab stop, so that their description columns line up.
	printCommands(out, 75, 20);
	printFlags(out, 75, 20);
	printOptions(out, 75, 20);
}


void ConverterArgParser::printCommands(std::ostream & out, unsigned int width, unsigned int tabStop) const {
	std::vector<std::string> allLines;
	for (const Commands & c : m_commands) {
		// A new vector for each command keeps the lines of one command from being added twice.
		std::vector<std::string> lines;
		// With its blanks the longest keyword, "isopleth", takes 12 characters and stays below the
		// tab stop of 20 used by printHelp().
		formatLines("  " + c.m_command + "  ", c.m_description, lines, tabStop, width);
		allLines.insert(allLines.end(), lines.begin(), lines.end());
	}
	if (allLines.empty())
		return;
	out << "Commands:\n";
	for (const std::string & l : allLines)
		out << l << '\n';
	out << '\n';
}
