#ifndef CMD_ArgParserH
#define CMD_ArgParserH

#include <string>
#include <vector>

#include <KOR_ArgParser.h>

#include "CMD_KeywordList.h"

namespace CMD {

/*! The command-line parser of HygrionDiscretiser.

	Registers, after the parser's own flags, every option of CMD::KeywordList (category
	"Keywords::options_t", in index order) and then every flag ("Keywords::flags_t"), each
	with its keyword as long form, the first character of its "unit" column as short form
	and its description. The help page shows the value descriptions and default texts of
	the options; the values the program uses for absent options are its own.

	\code
	CMD::ArgParser args;
	args.parse(argc, argv);
	if (args.handleDefaultFlags(std::cout))
		return 0;
	if (args.hasOption(CMD::Keywords::O_MODE))
		mode = args.value(CMD::Keywords::O_MODE);
	\endcode
*/
class ArgParser : public KOR::ArgParser {
public:
	/*! Registers all options and flags. */
	ArgParser();

	/*! Parses as the base parser does, but an option that takes a value and is given
		without "=" takes the rest of a short switch ("-oother.h6p") or else the next
		argument ("-o other.h6p", "--mode equi") as its value. When no argument follows,
		the switch keeps no value and is recorded in m_optionsWithoutValue, as is an option
		given an empty value ("-o=", "-o \"\"") unless a later argument gives it one.
	*/
	void parse(int argc, const char * const * argv) override;

	/*! The parser's help page, followed by the section "Exit codes:" with every exit code
		of the program and its meaning.
	*/
	void printHelp(std::ostream & out) const override;

	/*! The keyword (long form) of an option. */
	static std::string keyword(Keywords::options_t o);
	/*! The keyword (long form) of a flag. */
	static std::string keyword(Keywords::flags_t f);

	using KOR::ArgParser::hasOption;
	/*! True when the option was given with a non-empty value. */
	bool hasOption(Keywords::options_t o) const { return hasOption(keyword(o)); }
	/*! The value given for the option, else its default text. */
	const std::string & value(Keywords::options_t o) const { return option(keyword(o)); }
	/*! True when the flag's value is "true". */
	bool isSet(Keywords::flags_t f) const { return option(keyword(f)) == "true"; }

};

} // namespace CMD

#endif // CMD_ArgParserH
