#ifndef ConverterArgParserH
#define ConverterArgParserH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_ArgParser.h>

/*! The command line of VornOutputConverter: a command, flags and options, then the data file.

	\code
	ConverterArgParser parser;
	parser.parse(argc, argv);				// throws on a missing or unknown command or file
	if (parser.handleDefaultFlags(std::cout))
		return 0;							// help or man page printed
	if (parser.m_commandIndex == ConverterArgParser::CMD_BIN) ...
	\endcode
*/
class ConverterArgParser : public KOR::ArgParser {
public:
	/*! Index of a command in the command table; CMD_NONE while no command was matched. */
	enum Command {
		CMD_LIST = 0,
		CMD_ASCII = 1,
		CMD_BIN = 2,
		CMD_TECPLOT = 3,
		CMD_ISOPLETH = 4,
		CMD_GENERIC = 5,
		CMD_DIFF = 6,
		CMD_NONE = 7
	};

	/*! One entry of the command table: keyword and help text. */
	struct Commands {
		std::string	m_command;
		std::string	m_description;
	};

	/*! Fills the command table, registers every flag and option and names the application
		"VornOutputConverter".
	*/
	ConverterArgParser();

	/*! Parses as the base parser does and refuses an unknown option or one without its value
		first, whatever else is given. Unless "help", "man-page" or "version" is given, the
		first positional argument must be a command (compared exactly) and the second the data
		file. Throws KOR::Exception ("[ArgParser::parse]"): "No command available. Use --help
		for correct command syntax.", "Unknown command '%1'. Use --help for correct command
		syntax.", "No input file available. Use --help for correct command syntax.".
	*/
	void parse(int argc, const char * const * argv) override;

	/*! Syntax line, commands, flags and options, wrapped at 75 characters. */
	void printHelp(std::ostream & out) const override;

	/*! Writes the "Commands:" section: every command with its wrapped help text, an empty line
		after the last; nothing for an empty table.
	*/
	void printCommands(std::ostream & out, unsigned int width, unsigned int tabStop) const;

	/*! True when the flag (given by its long name) is set to "true". */
	bool flagSet(const std::string & name) const { return option(name) == "true"; }

	/*! The command table in registration order. */
	std::vector<Commands>	m_commands;
	/*! The command given (a Command value); CMD_NONE before a successful parse(). */
	int						m_commandIndex;
};

#endif // ConverterArgParserH
