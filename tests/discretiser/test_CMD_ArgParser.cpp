#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <CMD_ArgParser.h>

#include "TestArgv.h"
#include "TestHelpers.h"

TEST(CMD_ArgParser, HelpPageListsDefaultFlagsFlagsAndOptionsInOrder) {
	CMD::ArgParser args;
	test::parse(args, {"HygrionDiscretiser", "--help"});
	std::ostringstream out;
	EXPECT_TRUE(args.handleDefaultFlags(out));
	EXPECT_EQ(out.str(), test::readFile(HYGRION_TEST_DATA_DIR "/discretiser/help.txt"));
}


TEST(CMD_ArgParser, RegistersOptionsFirstThenFlags) {
	CMD::ArgParser args;
	ASSERT_EQ(args.m_knownOptions.size(), 4u + 18u + 8u);
	// the parser's own flags come first
	EXPECT_EQ(args.m_knownOptions[0].m_longVersion, "help");
	EXPECT_EQ(args.m_knownOptions[4].m_longVersion, "verbosity-level");
	EXPECT_EQ(args.m_knownOptions[4].m_shortVersion, ' ');
	EXPECT_EQ(args.m_knownOptions[4].m_descValue, "");
	EXPECT_EQ(args.m_knownOptions[4].m_defaultValue, "");
	EXPECT_EQ(args.m_knownOptions[21].m_longVersion, "output-file");
	EXPECT_EQ(args.m_knownOptions[21].m_shortVersion, 'o');
	EXPECT_EQ(args.m_knownOptions[22].m_longVersion, "allBoundaries");
	EXPECT_TRUE(args.m_knownOptions[22].m_isFlag);
	EXPECT_EQ(args.m_knownOptions[29].m_longVersion, "close-on-exit");
	for (std::size_t i = 4; i < 22; ++i)
		EXPECT_FALSE(args.m_knownOptions[i].m_isFlag) << args.m_knownOptions[i].m_longVersion;
}


TEST(CMD_ArgParser, ParsesLongAndShortFormsAndFlags) {
	CMD::ArgParser args;
	test::parse(args, {"HygrionDiscretiser", "-m=equi", "--dXYZ=(0.03,0.1,0.1)", "-1", "--top", "-6=false",
					   "-c=[(2,0,0);(5,0,0)]", "--unknown", "wall.h6p"});
	EXPECT_EQ(args.value(CMD::Keywords::O_MODE), "equi");
	EXPECT_EQ(args.value(CMD::Keywords::O_D_XYZ), "(0.03,0.1,0.1)");
	EXPECT_EQ(args.value(CMD::Keywords::O_SELECTION), "[(2,0,0);(5,0,0)]");
	EXPECT_TRUE(args.hasOption(CMD::Keywords::O_SELECTION));
	EXPECT_TRUE(args.isSet(CMD::Keywords::F_LEFT));
	EXPECT_TRUE(args.isSet(CMD::Keywords::F_TOP));
	EXPECT_FALSE(args.isSet(CMD::Keywords::F_BACK));
	EXPECT_FALSE(args.isSet(CMD::Keywords::F_RIGHT));
	// absent options give the default texts of the help page
	EXPECT_FALSE(args.hasOption(CMD::Keywords::O_DIRECTION));
	EXPECT_EQ(args.value(CMD::Keywords::O_DIRECTION), "XYZ");
	EXPECT_EQ(args.value(CMD::Keywords::O_MAXIMUM_Y), "0.5");
	EXPECT_EQ(args.value(CMD::Keywords::O_OUTPUT_FILE), "");
	ASSERT_EQ(args.m_args.size(), 2u);
	EXPECT_EQ(args.m_args[1], "wall.h6p");
	ASSERT_EQ(args.m_optionsLeft.size(), 1u);
	EXPECT_EQ(args.m_optionsLeft[0], "--unknown");
}


TEST(CMD_ArgParser, KeywordsOfOptionsAndFlags) {
	EXPECT_EQ(CMD::ArgParser::keyword(CMD::Keywords::O_VERBOSITY_LEVEL), "verbosity-level");
	EXPECT_EQ(CMD::ArgParser::keyword(CMD::Keywords::O_N_XYZ_EACH), "nXYZEach");
	EXPECT_EQ(CMD::ArgParser::keyword(CMD::Keywords::F_CLOSE_ON_EXIT), "close-on-exit");
	EXPECT_EQ(CMD::ArgParser::keyword(CMD::Keywords::F_ALL_BOUNDARIES), "allBoundaries");
}


// An option given without "=" takes the rest of a short switch or the next argument as its
// value, so that the value is not taken for the project file; flags never take one.
TEST(CMD_ArgParser, OptionsWithoutEqualSignTakeTheNextArgument) {
	struct Case {
		std::vector<const char *>	argv;
		const char *				output;			// value of output-file
		const char *				mode;			// value of mode
		std::vector<std::string>	positional;		// after the program path
		std::vector<std::string>	withoutValue;
		bool						left;
	};
	const Case cases[] = {
		{ {"p", "-o", "other.h6p", "wall.h6p"}, "other.h6p", "auto", {"wall.h6p"}, {}, false },
		{ {"p", "wall.h6p", "-o", "other.h6p"}, "other.h6p", "auto", {"wall.h6p"}, {}, false },
		{ {"p", "-oother.h6p", "wall.h6p"}, "other.h6p", "auto", {"wall.h6p"}, {}, false },
		{ {"p", "--output-file", "other.h6p", "--mode", "equi", "wall.h6p"}, "other.h6p", "equi", {"wall.h6p"}, {}, false },
		{ {"p", "-m", "vari", "--left", "wall.h6p"}, "", "vari", {"wall.h6p"}, {}, true },
		// a flag does not take the next argument
		{ {"p", "-1", "wall.h6p"}, "", "auto", {"wall.h6p"}, {}, true },
		{ {"p", "--left", "wall.h6p", "-o=x.h6p"}, "x.h6p", "auto", {"wall.h6p"}, {}, true },
		// the value is taken as it is, also when it looks like a switch
		{ {"p", "-o", "--left", "wall.h6p"}, "--left", "auto", {"wall.h6p"}, {}, false },
		// nothing follows: recorded, the option stays without value
		{ {"p", "wall.h6p", "-o"}, "", "auto", {"wall.h6p"}, {"-o"}, false },
		{ {"p", "wall.h6p", "--mode"}, "", "auto", {"wall.h6p"}, {"--mode"}, false },
		// an empty value given with "=" keeps no value and is recorded, as in the base parser
		{ {"p", "--output-file=", "wall.h6p"}, "", "auto", {"wall.h6p"}, {"--output-file="}, false },
		{ {"p", "-o", "", "wall.h6p"}, "", "auto", {"wall.h6p"}, {"-o="}, false },
		// unknown switches are left alone
		{ {"p", "--output", "x.h6p", "wall.h6p"}, "", "auto", {"x.h6p", "wall.h6p"}, {}, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.argv[1]);
		CMD::ArgParser args;
		args.parse(static_cast<int>(c.argv.size()), c.argv.data());
		EXPECT_EQ(args.value(CMD::Keywords::O_OUTPUT_FILE), c.output);
		EXPECT_EQ(args.value(CMD::Keywords::O_MODE), c.mode);
		std::vector<std::string> positional(args.m_args.begin() + 1, args.m_args.end());
		EXPECT_EQ(positional, c.positional);
		EXPECT_EQ(args.m_optionsWithoutValue, c.withoutValue);
		EXPECT_EQ(args.isSet(CMD::Keywords::F_LEFT), c.left);
	}
}
