#include "CMD_ArgParser.h"

namespace CMD {

namespace {

const char * const FLAGS = "Keywords::flags_t";
const char * const OPTIONS = "Keywords::options_t";

/*! What the help page shows behind an option and as its default. */
struct OptionTexts {
	const char * m_descValue;
	const char * m_defaultValue;
};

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

} // namespace


ArgParser::ArgParser() {
	for (int i = 0; i < Keywords::NUM_O; ++i)
		addOption(KeywordList::Unit(OPTIONS, i)[0], KeywordList::Keyword(OPTIONS, i),
				  KeywordList::Description(OPTIONS, i), OPTION_TEXTS[i].m_descValue, OPTION_TEXTS[i].m_defaultValue);
	for (int i = 0; i < Keywords::NUM_F; ++i)
		addOption(KeywordList::Unit(FLAGS, i)[0], KeywordList::Keyword(FLAGS, i),
				  KeywordList::Description(FLAGS, i), "true|false", "false");
}


std::string ArgParser::keyword(Keywords::options_t o) {
	return KeywordList::Keyword(OPTIONS, o);
}


std::string ArgParser::keyword(Keywords::flags_t f) {
	return KeywordList::Keyword(FLAGS, f);
}

} // namespace CMD
