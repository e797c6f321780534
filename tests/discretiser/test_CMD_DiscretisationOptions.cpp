#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <CMD_ArgParser.h>
#include <CMD_DiscretisationOptions.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

const double NO_LIMIT = std::numeric_limits<double>::max();

/*! What the evaluation of one command line gives. */
struct Outcome {
	/*! The exit code; -1 when an exception escaped. */
	int							code = -1;
	/*! The message stack of the escaped exception, oldest first. */
	std::vector<std::string>	thrown;
	std::string					thrownWhere;
	/*! Error, warning and progress messages, in order. */
	std::vector<std::string>	errors;
	std::vector<std::string>	warnings;
	std::vector<std::string>	infos;
	CMD::DiscretisationOptions	options;
};

/*! Evaluates the options of the command line (program path and project file are added)
	for a grid of nx x ny x nz elements.
*/
Outcome evaluate(const std::vector<const char *> & options, unsigned int nx = 10, unsigned int ny = 1,
				 unsigned int nz = 1)
{
	std::vector<const char *> argv = { "HygrionDiscretiser" };
	argv.insert(argv.end(), options.begin(), options.end());
	argv.push_back("wall.h6p");
	CMD::ArgParser args;
	args.parse(static_cast<int>(argv.size()), argv.data());

	Outcome o;
	test::MessageCapture capture;
	try {
		o.code = o.options.evaluate(args, nx, ny, nz);
	}
	catch (KOR::Exception & ex) {
		o.thrown = test::stackTexts(ex);
		o.thrownWhere = ex.location();
	}
	for (const test::MessageCapture::Entry & e : capture.m_entries) {
		if (e.type == KOR::MSG_ERROR) {
			EXPECT_EQ(e.functionId, "[main]");
			EXPECT_EQ(e.level, -1);
			o.errors.push_back(e.text);
		}
		else if (e.type == KOR::MSG_WARNING) {
			EXPECT_EQ(e.functionId, "[main]");
			EXPECT_EQ(e.level, 1);
			o.warnings.push_back(e.text);
		}
		else {
			EXPECT_EQ(e.type, KOR::MSG_PROGRESS);
			EXPECT_EQ(e.functionId, "[main]");
			EXPECT_EQ(e.level, 1);
			o.infos.push_back(e.text);
		}
	}
	return o;
}

} // namespace


TEST(CMD_DiscretisationOptions, DefaultsSelectTheWholeGridInAutoModeWithoutMaximum) {
	Outcome o = evaluate({}, 10, 2, 3);
	EXPECT_EQ(o.code, 0);
	EXPECT_TRUE(o.errors.empty());
	const std::vector<std::string> infos = {
		"Using automatic discretization.\n",
		"Discretizing range: [0, 0, 0] - [9, 1, 2]\n",
		"Using stretch factors: 1.25/1.25/1.25\n",
		"Discretising in all directions\n",
		"Using minimum element widths: 0.001/0.001/0.001\n",
		"Using maximum element widths: 1.79769e+308/1.79769e+308/1.79769e+308\n",
	};
	EXPECT_EQ(o.infos, infos);
	const CMD::DiscretisationOptions & opt = o.options;
	EXPECT_EQ(opt.m_mode, CMD::DiscretisationOptions::MODE_AUTO);
	EXPECT_EQ(opt.m_equiKind, CMD::DiscretisationOptions::EQUI_NONE);
	EXPECT_EQ(opt.m_directions, 7);
	EXPECT_EQ(opt.m_range.formattedString(), "[0, 0, 0] - [9, 1, 2]");
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(opt.m_stretch[i], 1.25);
		EXPECT_EQ(opt.m_minWidth[i], 0.001);
		EXPECT_EQ(opt.m_maxWidth[i], NO_LIMIT);
	}
}


// Every failure: its exit code and error message, or the exception that ends the program
// with exit code 1.
TEST(CMD_DiscretisationOptions, FailuresGiveTheirExitCodeAndMessage) {
	struct Case {
		std::vector<const char *>	options;
		int							code;		// -1: an exception escapes
		const char *				message;	// the error message or the newest exception message
		unsigned int				ny = 1;
	};
	const Case cases[] = {
		{ {"--mode=Auto"}, 1, "Invalid discretisation mode set." },
		{ {"-m=AUTO", "--selection=(1,1)"}, 1, "Invalid discretisation mode set." },
		{ {"--mode="}, 0, "" },	// an empty value counts as not given
		{ {"--selection=(1,1,1)"}, 1,
		  "Invalid selection given on commandline! Please add two coordinates separated by semi-colon." },
		{ {"--selection=(1,1,1);(1,1,1);(2,2,2)"}, 1,
		  "Invalid selection given on commandline! Please add two coordinates separated by semi-colon." },
		{ {"--selection=(1,1);(2,2,2)"}, 2,
		  "Invalid selection given on commandline! Please add a valid first coordinate using pattern: (x,y,z)." },
		{ {"--selection=(1,1,1);(2,2)"}, 3,
		  "Invalid selection given on commandline! Please add a valid second coordinate using pattern: (x,y,z)." },
		{ {"--selection=(1,1,1);(2,2,2,2)"}, 3,
		  "Invalid selection given on commandline! Please add a valid second coordinate using pattern: (x,y,z)." },
		{ {"--selection=(1,a,1);(2,2,2)"}, 4, "Invalid selection given on commandline! Please check selection string." },
		{ {"-c=[(1,1,1);(2,2,z)]"}, 4, "Invalid selection given on commandline! Please check selection string." },
		{ {"--selection=(-1,0,0);(2,0,0)"}, 4, "Invalid selection given on commandline! Please check selection string." },
		{ {"--selection=(0,0,0);(2,0,-3)"}, 4, "Invalid selection given on commandline! Please check selection string." },
		// blanks are allowed inside the parentheses only
		{ {"--selection=[(1, 2, 3); (4, 5, 6)]"}, 4,
		  "Invalid selection given on commandline! Please check selection string." },
		{ {"--selection=(0,0,0);(99999999999,0,0)"}, 4,
		  "Invalid selection given on commandline! Please check selection string." },
		{ {"--stretchX=abc"}, 5, "Invalid value for stretch x factor submitted to parser." },
		{ {"--stretchY=abc"}, 6, "Invalid value for stretch y factor submitted to parser." },
		{ {"-H=."}, 7, "Invalid value for stretch z factor submitted to parser." },
		{ {"--stretchY=abc", "--stretchZ=abc"}, 6, "Invalid value for stretch y factor submitted to parser." },
		{ {"--level-of-detail=abc"}, 10, "Invalid value for all stretch factos submitted to parser." },
		{ {}, 8, "Invalid discretisation for x, y, z in project file found. Please check project file.", 0 },
		// the stretch factors are checked before the grid
		{ {"--stretchZ=abc"}, 7, "Invalid value for stretch z factor submitted to parser.", 0 },
		{ {"--minimumX=abc"}, 1, "Invalid  argument for minimum x option. Please check command line syntax." },
		{ {"-z=abc"}, 1, "Invalid  argument for minimum z option. Please check command line syntax." },
		{ {"--maximumY=abc"}, 1, "Invalid  argument for maximum y option. Please check command line syntax." },
		{ {"--direction=xy"}, -1, "Invalid format/value for argument 'direction'" },
		{ {"--direction=X,Y"}, -1, "Invalid format/value for argument 'direction'" },
		{ {"--mode=equi"}, -1, "Equi-distant mode requires one of the options nXYZ, nXYZEach or dXYZ." },
		{ {"--mode=equi", "--nXYZ=(10,10,10)", "--dXYZ=(0.1,0.1,0.1)"}, -1,
		  "Cannot have options nXYZ, nXYZEach and dXYZ at the same time, please use only one!" },
		{ {"--mode=equi", "--nXYZ=(10,10)"}, -1,
		  "Element counts not specified correctly in option 'nXYZ' ('(10,10)': 2 parts, not 3). Please use pattern "
		  "(<nxValue>,<nyValue>,<nzValue>)." },
		{ {"--mode=equi", "--nXYZEach=10"}, -1,
		  "Element counts not specified correctly in option 'nXYZEach' ('10': 1 part, not 3). Please use pattern "
		  "(<nxValue>,<nyValue>,<nzValue>)." },
		{ {"--mode=equi", "--nXYZ=(a,10,10)"}, -1, "Invalid  argument for nx. Please check command line syntax." },
		{ {"--mode=equi", "--nXYZEach=(10,10,z)"}, -1, "Invalid  argument for nz. Please check command line syntax." },
		// a negative count is refused instead of becoming a huge unsigned one
		{ {"--mode=equi", "--nXYZ=(-1,10,10)"}, -1, "Invalid  argument for nx. Please check command line syntax." },
		{ {"--mode=equi", "--nXYZEach=(1, -2,10)"}, -1, "Invalid  argument for ny. Please check command line syntax." },
		{ {"--mode=equi", "--dXYZ=(0.1;0.1;0.1)"}, -1,
		  "Element widths not specified correctly in option 'dXYZ' ('(0.1;0.1;0.1)': 1 part, not 3). Please use pattern "
		  "(<dxValue>,<dyValue>,<dzValue>) with '.' as decimal point." },
		// a decimal comma makes a fourth part
		{ {"--mode=equi", "--dXYZ=(3,65e2,1,1)"}, -1,
		  "Element widths not specified correctly in option 'dXYZ' ('(3,65e2,1,1)': 4 parts, not 3). Please use pattern "
		  "(<dxValue>,<dyValue>,<dzValue>) with '.' as decimal point." },
		{ {"--mode=equi", "--dXYZ=(0.1,x,0.1)"}, -1, "Invalid argument for dy. Please check command line syntax." },
		// equidistant errors come before the selection's
		{ {"--mode=equi", "--selection=1", "--dXYZ=(0.1,0.1)"}, -1,
		  "Element widths not specified correctly in option 'dXYZ' ('(0.1,0.1)': 2 parts, not 3). Please use pattern "
		  "(<dxValue>,<dyValue>,<dzValue>) with '.' as decimal point." },
	};
	for (const Case & c : cases) {
		std::string line;
		for (const char * a : c.options)
			line += std::string(a) + " ";
		SCOPED_TRACE(line);
		Outcome o = evaluate(c.options, 10, c.ny, 1);
		EXPECT_EQ(o.code, c.code);
		if (c.code == -1) {
			ASSERT_FALSE(o.thrown.empty());
			EXPECT_EQ(o.thrown.back(), c.message);
			EXPECT_EQ(o.thrownWhere, "[main]");
			EXPECT_TRUE(o.errors.empty());
		}
		else if (c.code == 0) {
			EXPECT_TRUE(o.errors.empty());
		}
		else {
			// a value that is no number is named first (see NumbersOfTheOptionsAreReadWhole)
			ASSERT_FALSE(o.errors.empty());
			ASSERT_LE(o.errors.size(), 2u);
			EXPECT_EQ(o.errors.back(), c.message);
		}
	}
}


TEST(CMD_DiscretisationOptions, FailedNumberConversionsKeepTheCauseInTheMessageStack) {
	Outcome o = evaluate({"--mode=equi", "--nXYZ=(a,10,10)"});
	const std::vector<std::string> stack = {
		"Cannot read 'a' as a whole number in nx of option 'nXYZ'.",
		"Invalid  argument for nx. Please check command line syntax."
	};
	EXPECT_EQ(o.thrown, stack);
}


// Every number of an option is read whole, or the option is refused with its text and the
// option named: no 36 is cut out of "36abc" or "36 5", no 3 out of a decimal comma, no 0 out
// of hexadecimal, no infinity out of 1e400, and a count takes no fraction. Blanks around a
// number are no part of it.
TEST(CMD_DiscretisationOptions, NumbersOfTheOptionsAreReadWhole) {
	struct Case {
		const char *	text;
		const char *	widthError;		// of --maximumX; nullptr: taken
		const char *	countError;		// of the x count of --nXYZ; nullptr: taken
	};
	const Case cases[] = {
		{ "36 5",		"Cannot read '36 5' as a number in option 'maximumX'.",
						"Cannot read '36 5' as a whole number in nx of option 'nXYZ'." },
		{ "36abc",		"Cannot read '36abc' as a number in option 'maximumX'.",
						"Cannot read '36abc' as a whole number in nx of option 'nXYZ'." },
		{ "3,65e2",		"Cannot read '3,65e2' as a number in option 'maximumX'.",
						nullptr },		// the comma separates the counts: three counts 3, 65e2, 1 (see below)
		{ "7,5e-08",	"Cannot read '7,5e-08' as a number in option 'maximumX'.", nullptr },
		{ "0x10",		"Cannot read '0x10' as a number in option 'maximumX'.",
						"Cannot read '0x10' as a whole number in nx of option 'nXYZ'." },
		{ "1e400",		"Cannot read '1e400' as a number in option 'maximumX': it lies beyond the range of double values.",
						"Cannot read '1e400' as a whole number in nx of option 'nXYZ': it lies outside the range 0 to "
						"4294967295." },
		{ "2.7",		nullptr,
						"Cannot read '2.7' as a whole number in nx of option 'nXYZ': whole numbers are written in digits "
						"only." },
		{ "7e1",		nullptr,
						"Cannot read '7e1' as a whole number in nx of option 'nXYZ': whole numbers are written in digits "
						"only." },
		{ "4294967296",	nullptr,
						"Cannot read '4294967296' as a whole number in nx of option 'nXYZ': it lies outside the range 0 to "
						"4294967295." },
		{ " 36 ",		nullptr, nullptr },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("'") + c.text + "'");
		const std::string width = std::string("--maximumX=") + c.text;
		Outcome o = evaluate({width.c_str()});
		if (c.widthError == nullptr) {
			EXPECT_EQ(o.code, 0);
			EXPECT_EQ(o.options.m_maxWidth[0], std::stod(c.text));
		}
		else {
			EXPECT_EQ(o.code, 1);
			EXPECT_EQ(o.errors, (std::vector<std::string>{ c.widthError,
				"Invalid  argument for maximum x option. Please check command line syntax." }));
			EXPECT_EQ(o.options.m_maxWidth[0], NO_LIMIT);
		}

		const std::string count = std::string("--nXYZ=(") + c.text + ",1,1)";
		o = evaluate({"--mode=equi", count.c_str()});
		if (c.countError == nullptr) {
			if (std::string(c.text).find(',') == std::string::npos) {
				EXPECT_EQ(o.code, 0);
				EXPECT_EQ(o.options.m_xCount, 36u);
			}
			else {
				// four parts instead of three
				ASSERT_FALSE(o.thrown.empty());
				EXPECT_EQ(o.thrown.back(), "Element counts not specified correctly in option 'nXYZ' ('" + count.substr(7)
										   + "': 4 parts, not 3). Please use pattern (<nxValue>,<nyValue>,<nzValue>).");
			}
		}
		else {
			EXPECT_EQ(o.thrown, (std::vector<std::string>{ c.countError,
				"Invalid  argument for nx. Please check command line syntax." }));
		}
	}

	// the other options name themselves the same way
	struct OptionCase { std::vector<const char *> options; std::vector<std::string> errors; };
	const OptionCase options[] = {
		{ {"--stretchX=1.5x"}, { "Cannot read '1.5x' as a number in option 'stretchX'.",
								 "Invalid value for stretch x factor submitted to parser." } },
		{ {"--level-of-detail=2,5"}, { "Cannot read '2,5' as a number in option 'level-of-detail'.",
									   "Invalid value for all stretch factos submitted to parser." } },
		{ {"--minimumY=0.001m"}, { "Cannot read '0.001m' as a number in option 'minimumY'.",
								   "Invalid  argument for minimum y option. Please check command line syntax." } },
		{ {"--selection=(0,0,0);(2.5,0,0)"}, { "Cannot read '2.5' as a whole number in x2 of option 'selection': whole "
											   "numbers are written in digits only.",
											   "Invalid selection given on commandline! Please check selection string." } },
	};
	for (const OptionCase & c : options) {
		SCOPED_TRACE(c.options.front());
		const Outcome o = evaluate(c.options);
		EXPECT_NE(o.code, 0);
		EXPECT_EQ(o.errors, c.errors);
	}
	const Outcome d = evaluate({"--mode=equi", "--dXYZ=(0.01,0.1abc,1)"});
	EXPECT_EQ(d.thrown, (std::vector<std::string>{ "Cannot read '0.1abc' as a number in dy of option 'dXYZ'.",
		"Invalid argument for dy. Please check command line syntax." }));
}


// A maximum width below the minimum of its direction cannot be met: it is refused with both
// widths and both options named, instead of being dropped for "no limit". A maximum equal to
// the minimum is taken (it asks for a uniform grid).
TEST(CMD_DiscretisationOptions, MaximumBelowTheMinimumIsRefusedWithBothWidths) {
	struct Case {
		std::vector<const char *>	options;
		const char *				error;
	};
	const Case cases[] = {
		{ {"--maximumX=0.0005"}, "The maximum element width 0.0005 m of option 'maximumX' is below the minimum element "
		  "width 0.001 m of option 'minimumX' (its default); the maximum must be at least the minimum." },
		{ {"--maximumX=1e-308"}, "The maximum element width 1e-308 m of option 'maximumX' is below the minimum element "
		  "width 0.001 m of option 'minimumX' (its default); the maximum must be at least the minimum." },
		{ {"--minimumY=0.01", "--maximumY=0.005"}, "The maximum element width 0.005 m of option 'maximumY' is below the "
		  "minimum element width 0.01 m of option 'minimumY'; the maximum must be at least the minimum." },
		{ {"-z=0.02", "-Z=0"}, "The maximum element width 0 m of option 'maximumZ' is below the minimum element width "
		  "0.02 m of option 'minimumZ'; the maximum must be at least the minimum." },
		// the widths are given with the digits that tell them apart
		{ {"--minimumX=0.001", "--maximumX=0.00099999"}, "The maximum element width 0.00099999 m of option 'maximumX' is "
		  "below the minimum element width 0.001 m of option 'minimumX'; the maximum must be at least the minimum." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.options.back());
		const Outcome o = evaluate(c.options);
		EXPECT_EQ(o.code, 1);
		EXPECT_EQ(o.errors, std::vector<std::string>{ c.error });
		EXPECT_TRUE(o.thrown.empty());
		// the report of the widths used is not reached
		for (const std::string & info : o.infos)
			EXPECT_EQ(info.find("element widths"), std::string::npos) << info;
	}
	// a direction that is not discretised does not read its widths
	const Outcome other = evaluate({"--direction=X", "--maximumY=0.0005"});
	EXPECT_EQ(other.code, 0);
	EXPECT_EQ(other.options.m_maxWidth[1], NO_LIMIT);
	// equal widths are taken, and the report says so
	const Outcome equal = evaluate({"--minimumX=0.01", "--maximumX=0.01"});
	EXPECT_EQ(equal.code, 0);
	EXPECT_EQ(equal.options.m_maxWidth[0], 0.01);
	ASSERT_EQ(equal.infos.size(), 6u);
	EXPECT_EQ(equal.infos[5], "Using maximum element widths: 0.01/1.79769e+308/1.79769e+308\n");
}


TEST(CMD_DiscretisationOptions, SelectionGivesElementIndices) {
	struct Case {
		const char *	selection;
		const char *	range;
	};
	const Case cases[] = {
		{ "[(2,0,0);(5,0,0)]", "[2, 0, 0] - [5, 0, 0]" },
		{ "(2,0,0);(5,0,0)", "[2, 0, 0] - [5, 0, 0]" },
		{ "2,0,0;5,0,0", "[2, 0, 0] - [5, 0, 0]" },
		{ "[(1, 2, 3);(4, 5, 6)]", "[1, 2, 3] - [4, 5, 6]" },
		// ends before its start: checked by the run, not here
		{ "(5,0,0);(2,0,0)", "[5, 0, 0] - [2, 0, 0]" },
		// beyond the grid: rejected by the run
		{ "(0,0,0);(20,30,40)", "[0, 0, 0] - [20, 30, 40]" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.selection);
		const std::string option = std::string("--selection=") + c.selection;
		Outcome o = evaluate({option.c_str()});
		ASSERT_EQ(o.code, 0);
		EXPECT_EQ(o.options.m_range.formattedString(), c.range);
		ASSERT_GE(o.infos.size(), 2u);
		EXPECT_EQ(o.infos[1], std::string("Discretizing range: ") + c.range + "\n");
	}
}


TEST(CMD_DiscretisationOptions, StretchFactorsFromLevelOfDetailAndPerDirection) {
	struct Case {
		std::vector<const char *>	options;
		double						x, y, z;
		const char *				message;	// nullptr: no stretch factor message
	};
	const Case cases[] = {
		{ {"--level-of-detail=2"}, 2, 2, 2, "Using stretch factors: 2/2/2\n" },
		{ {"-l=1.5", "--stretchY=3"}, 1.5, 3, 1.5, "Using stretch factors: 1.5/3/1.5\n" },
		{ {"--level-of-detail=-1"}, 1.25, 1.25, 1.25, "Using stretch factors: 1.25/1.25/1.25\n" },
		{ {"--level-of-detail=0"}, 1.25, 1.25, 1.25, "Using stretch factors: 1.25/1.25/1.25\n" },
		// given factors are taken as they are
		{ {"--stretchX=4", "-G=1", "-H=1e3"}, 4, 1, 1000, "Using stretch factors: 4/1/1000\n" },
		{ {"--mode=vari", "--stretchX=0.5"}, 0.5, 1.25, 1.25, "Using stretch factors: 0.5/1.25/1.25\n" },
		// a factor of a direction not discretised is not used
		{ {"--direction=X", "--stretchY=0.5"}, 1.25, 0.5, 1.25, "Using stretch factors: 1.25/0.5/1.25\n" },
		// the level of detail is read in auto mode only
		{ {"--mode=vari", "--level-of-detail=abc"}, 1.25, 1.25, 1.25, "Using stretch factors: 1.25/1.25/1.25\n" },
		{ {"--mode=vari", "--stretchZ=2"}, 1.25, 1.25, 2, "Using stretch factors: 1.25/1.25/2\n" },
		{ {"--mode=equi", "--nXYZ=(2,1,1)", "--level-of-detail=abc"}, 1.25, 1.25, 1.25, nullptr },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.options[0]);
		Outcome o = evaluate(c.options);
		ASSERT_EQ(o.code, 0);
		EXPECT_EQ(o.options.m_stretch[0], c.x);
		EXPECT_EQ(o.options.m_stretch[1], c.y);
		EXPECT_EQ(o.options.m_stretch[2], c.z);
		bool found = false;
		for (const std::string & s : o.infos)
			if (s.compare(0, 22, "Using stretch factors:") == 0) {
				found = true;
				EXPECT_EQ(s, c.message != nullptr ? c.message : "");
			}
		EXPECT_EQ(found, c.message != nullptr);
	}
}


// An option or flag that the mode chosen does not read is warned about, naming it, the mode and
// the modes that read it; its value is not looked at (a width of 0 or NaN in dXYZ outside the
// equidistant mode is not refused). Options the mode reads, and a flag given as false, pass
// without a word.
TEST(CMD_DiscretisationOptions, OptionsTheModeDoesNotReadAreWarnedAbout) {
	const struct {
		std::vector<const char *>	options;
		std::vector<std::string>	warnings;
	} cases[] = {
		{ {"--dXYZ=(0,1,1)"}, { "The option 'dXYZ' has no effect in the mode 'auto': only the mode 'equi' reads it." } },
		{ {"-t=(-0.01,1,1)", "--mode=vari"},
		  { "The option 'dXYZ' has no effect in the mode 'vari': only the mode 'equi' reads it." } },
		{ {"--dXYZ=(nan,1,1)"},
		  { "The option 'dXYZ' has no effect in the mode 'auto': only the mode 'equi' reads it." } },
		{ {"--nXYZ=(3,1,1)", "--nXYZEach=(2,1,1)"},
		  { "The option 'nXYZ' has no effect in the mode 'auto': only the mode 'equi' reads it.",
			"The option 'nXYZEach' has no effect in the mode 'auto': only the mode 'equi' reads it." } },
		{ {"--mode=vari", "--level-of-detail=2"},
		  { "The option 'level-of-detail' has no effect in the mode 'vari': only the mode 'auto' reads it." } },
		{ {"--mode=equi", "--nXYZ=(2,1,1)", "--stretchX=2", "-y=0.01", "--maximumZ=0.5", "-l=2"},
		  { "The option 'level-of-detail' has no effect in the mode 'equi': only the mode 'auto' reads it.",
			"The option 'stretchX' has no effect in the mode 'equi': only the modes 'auto' and 'vari' read it.",
			"The option 'minimumY' has no effect in the mode 'equi': only the modes 'auto' and 'vari' read it.",
			"The option 'maximumZ' has no effect in the mode 'equi': only the modes 'auto' and 'vari' read it." } },
		{ {"--left", "-6"}, { "The flag 'left' has no effect in the mode 'auto': only the mode 'vari' reads it.",
							  "The flag 'back' has no effect in the mode 'auto': only the mode 'vari' reads it." } },
		{ {"--mode=equi", "--dXYZ=(0.1,1,1)", "--top=true"},
		  { "The flag 'top' has no effect in the mode 'equi': only the mode 'vari' reads it." } },
		// read by the mode
		{ {"--mode=equi", "--dXYZ=(0.1,1,1)"}, {} },
		{ {"--mode=vari", "--left", "--front", "--stretchY=2", "--minimumX=0.002", "--maximumX=0.1"}, {} },
		{ {"--level-of-detail=2", "--stretchZ=1.5", "--right=false"}, {} },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.options.front());
		const Outcome o = evaluate(c.options);
		EXPECT_EQ(o.code, 0) << (o.thrown.empty() ? std::string() : o.thrown.back());
		EXPECT_TRUE(o.errors.empty());
		EXPECT_EQ(o.warnings, c.warnings);
	}
	// nothing of the option is taken
	const Outcome o = evaluate({"--dXYZ=(0.05,1,1)"});
	EXPECT_EQ(o.options.m_equiKind, CMD::DiscretisationOptions::EQUI_NONE);
	EXPECT_EQ(o.options.m_xWidth, 0.001);
}


// The automatic mode grows its steps by the factor (at least 1), the variable mode's stretching
// function takes any factor greater than 0; the boundaries pass, the values beyond are refused
// with the option named, as are factors and widths that are no finite numbers.
TEST(CMD_DiscretisationOptions, UnusableStretchFactorsAndNonFiniteValuesAreRefused) {
	const struct {
		std::vector<const char *> options;
		const char * thrown;	// nullptr: taken
	} cases[] = {
		{ {"--stretchX=1"}, nullptr },
		{ {"--stretchX=0.999"}, "The stretch factor 0.999 in x of option 'stretchX' cannot be used by the automatic "
		  "discretisation: it must be at least 1." },
		{ {"--level-of-detail=0.999"}, "The stretch factor 0.999 in x of option 'level-of-detail' cannot be used by the "
		  "automatic discretisation: it must be at least 1." },
		{ {"--mode=vari", "--stretchY=1e-9"}, nullptr },
		{ {"--mode=vari", "--stretchY=0"}, "The stretch factor 0 in y of option 'stretchY' cannot be used by the variable "
		  "discretisation: it must be greater than 0." },
		{ {"--mode=equi", "--nXYZ=(2,1,1)", "--stretchX=-4"}, nullptr },
		{ {"--mode=equi", "--nXYZ=(2,1,1)", "--stretchX=inf"},
		  "The value 'inf' of option 'stretchX' is no finite number." },
		{ {"--maximumY=-inf"}, "The value '-inf' of option 'maximumY' is no finite number." },
		{ {"--mode=equi", "--dXYZ=(0.01,inf,1)"}, "The value 'inf' of dy in option 'dXYZ' is no finite number." },
		// named as typed, whatever the spelling of the number reader's words
		{ {"--mode=equi", "--dXYZ=(NaN,1,1)"}, "The value 'NaN' of dx in option 'dXYZ' is no finite number." },
		{ {"--mode=equi", "--dXYZ=(0.01,1,-Infinity)"}, "The value '-Infinity' of dz in option 'dXYZ' is no finite "
		  "number." },
		{ {"--mode=vari", "--minimumZ=nan"}, "The value 'nan' of option 'minimumZ' is no finite number." },
		{ {"--level-of-detail=-inf"}, "The value '-inf' of option 'level-of-detail' is no finite number." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.options.back());
		const Outcome o = evaluate(c.options);
		const std::string expected = c.thrown != nullptr ? c.thrown : "";
		if (expected.empty()) {
			EXPECT_EQ(o.code, 0);
			continue;
		}
		EXPECT_EQ(o.code, -1);
		EXPECT_EQ(o.thrown, std::vector<std::string>{expected});
		EXPECT_EQ(o.thrownWhere, "[main]");
	}
}


TEST(CMD_DiscretisationOptions, DirectionsAndElementWidths) {
	struct Case {
		std::vector<const char *>	options;
		int							directions;
		const char *				directionMessage;
		double						minX, minY, minZ, maxX, maxY, maxZ;
	};
	const Case cases[] = {
		{ {"--direction=YX"}, 3, "Discretising in direction: YX\n", 0.001, 0.001, 0.001, NO_LIMIT, NO_LIMIT, NO_LIMIT },
		{ {"-d=XXZ"}, 5, "Discretising in direction: XXZ\n", 0.001, 0.001, 0.001, NO_LIMIT, NO_LIMIT, NO_LIMIT },
		{ {"--direction=ZX"}, 5, "Discretising in direction: ZX\n", 0.001, 0.001, 0.001, NO_LIMIT, NO_LIMIT, NO_LIMIT },
		// a maximum equal to the minimum is taken (a maximum below it is refused)
		{ {"--minimumX=0.01", "--maximumX=0.01", "-Y=0.2", "-z=0.002", "-Z=0.05"}, 7, "Discretising in all directions\n",
		  0.01, 0.001, 0.002, 0.01, 0.2, 0.05 },
		// the widths of directions not chosen are not read
		{ {"--direction=Y", "--minimumX=abc", "--maximumZ=abc", "-y=0.005", "-Y=0.1"}, 2,
		  "Discretising in direction: Y\n", 0.001, 0.005, 0.001, NO_LIMIT, 0.1, NO_LIMIT },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.options[0]);
		Outcome o = evaluate(c.options);
		ASSERT_EQ(o.code, 0);
		EXPECT_EQ(o.options.m_directions, c.directions);
		ASSERT_EQ(o.infos.size(), 6u);
		EXPECT_EQ(o.infos[3], c.directionMessage);
		EXPECT_EQ(o.options.m_minWidth[0], c.minX);
		EXPECT_EQ(o.options.m_minWidth[1], c.minY);
		EXPECT_EQ(o.options.m_minWidth[2], c.minZ);
		EXPECT_EQ(o.options.m_maxWidth[0], c.maxX);
		EXPECT_EQ(o.options.m_maxWidth[1], c.maxY);
		EXPECT_EQ(o.options.m_maxWidth[2], c.maxZ);
	}
	Outcome o = evaluate({"--minimumX=0.01", "--maximumX=0.02", "--maximumZ=0.3"});
	ASSERT_EQ(o.infos.size(), 6u);
	EXPECT_EQ(o.infos[4], "Using minimum element widths: 0.01/0.001/0.001\n");
	EXPECT_EQ(o.infos[5], "Using maximum element widths: 0.02/1.79769e+308/0.3\n");
}


TEST(CMD_DiscretisationOptions, EquidistantCountsAndWidths) {
	using Opt = CMD::DiscretisationOptions;
	struct Case {
		std::vector<const char *>	options;
		Opt::equiKind_t				kind;
		unsigned int				xCount;
		double						xWidth;
	};
	const Case cases[] = {
		{ {"--nXYZ=(4,10,10)"}, Opt::EQUI_TOTAL_COUNT, 4, 0.001 },
		{ {"--nXYZ=(0,10,10)"}, Opt::EQUI_TOTAL_COUNT, 1, 0.001 },
		{ {"-n=7,1,1"}, Opt::EQUI_TOTAL_COUNT, 7, 0.001 },
		{ {"--nXYZEach=(3,0,0)"}, Opt::EQUI_COUNT_EACH, 3, 0.001 },
		{ {"--dXYZ=(0.03,0.1,0.1)"}, Opt::EQUI_WIDTH, 1, 0.03 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.options[0]);
		std::vector<const char *> options = c.options;
		options.push_back("--mode=equi");
		Outcome o = evaluate(options);
		ASSERT_EQ(o.code, 0);
		EXPECT_EQ(o.options.m_mode, Opt::MODE_EQUI);
		EXPECT_EQ(o.options.m_equiKind, c.kind);
		if (c.kind == Opt::EQUI_WIDTH)
			EXPECT_EQ(o.options.m_xWidth, c.xWidth);
		else
			EXPECT_EQ(o.options.m_xCount, c.xCount);
		// equidistant mode announces neither itself nor stretch factors
		const std::vector<std::string> infos = {
			"Discretizing range: [0, 0, 0] - [9, 0, 0]\n",
			"Discretising in all directions\n",
			"Using minimum element widths: 0.001/0.001/0.001\n",
			"Using maximum element widths: 1.79769e+308/1.79769e+308/1.79769e+308\n",
		};
		EXPECT_EQ(o.infos, infos);
	}

	// a width of 0 or below is no element width (it would silently become 1 mm)
	const struct {
		const char *	m_option;
		const char *	m_message;
	} REFUSED[] = {
		{ "-t=(0,0,0)", "The width 0 of dx in option 'dXYZ' cannot be used: an element width must be greater than 0." },
		{ "--dXYZ=(-0.2,1,1)", "The width -0.2 of dx in option 'dXYZ' cannot be used: an element width must be greater "
		  "than 0." },
		{ "--dXYZ=(0.03,0.1,-1)", "The width -1 of dz in option 'dXYZ' cannot be used: an element width must be greater "
		  "than 0." },
	};
	for (const auto & r : REFUSED) {
		SCOPED_TRACE(r.m_option);
		const Outcome o = evaluate({ r.m_option, "--mode=equi" });
		EXPECT_EQ(o.code, -1);
		EXPECT_EQ(o.thrown, std::vector<std::string>({ r.m_message }));
	}
}
