// End-to-end tests: the built program runs on fixture projects copied into a temporary
// directory; exit code, output and the written project are compared.

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLHelpers.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestProcess.h"

namespace {

const std::string DATA_DIR = HYGRION_TEST_DATA_DIR "/discretiser/";

const std::string BANNER =
	"HYGRION 6 Project Discretiser/Grid Generator, Version 2.1\n"
	"Hygrion developers\n"
	"www.hygrion.org\n"
	"All rights reserved.\n";

const std::string CRITICAL = "Critical error, discretisation aborted.\n";

/*! Tolerance for widths that the tests compute in another way than the program. */
const double FILE_PRECISION = 1e-7;

class HygrionDiscretiser : public ::testing::Test {
protected:
	/*! Copies the fixture into the temporary directory; returns its bytes. */
	std::string copyFixture(const std::string & name) {
		const std::string content = test::readFile(DATA_DIR + name);
		EXPECT_FALSE(content.empty()) << name;
		m_tmp.writeFile(name, content);
		return content;
	}

	/*! Runs the program with the arguments in the temporary directory. */
	test::ProcessResult run(const std::vector<std::string> & args) {
		return test::runProcess(HYGRION_DISCRETISER, args, m_tmp.path());
	}

	/*! Reads a project from the temporary directory. */
	HYGRION::Project read(const std::string & name) {
		test::MessageCapture quiet;
		HYGRION::Project p;
		p.readXML(m_tmp.file(name), false);
		return p;
	}

	test::TempDir m_tmp{"hygrion_discretiser"};
};

const HYGRION::Assignment * findAssignment(const HYGRION::Project & p, const std::string & reference) {
	for (const HYGRION::Assignment & a : p.m_assignments.m_assignmentList)
		if (a.m_referenceName == reference)
			return &a;
	return nullptr;
}

/*! The x range "x1..x2" of the assignment with this reference; "missing" when there is none. */
std::string xRange(const HYGRION::Project & p, const std::string & reference) {
	const HYGRION::Assignment * a = findAssignment(p, reference);
	if (a == nullptr)
		return "missing";
	return std::to_string(a->m_range.x1) + ".." + std::to_string(a->m_range.x2);
}

double sum(const std::vector<double> & v, std::size_t first, std::size_t last) {
	return std::accumulate(v.begin() + first, v.begin() + last + 1, 0.0);
}

void expectSteps(const std::vector<double> & steps, const std::vector<double> & expected) {
	ASSERT_EQ(steps.size(), expected.size());
	for (std::size_t i = 0; i < steps.size(); ++i)
		EXPECT_NEAR(steps[i], expected[i], FILE_PRECISION) << "step " << i;
}

} // namespace


TEST_F(HygrionDiscretiser, HelpPrintsTheHelpPageOnly) {
	const std::string wall = copyFixture("wall.h6p");
	test::ProcessResult r = run({"--help", "wall.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out, test::readFile(DATA_DIR + "help.txt"));
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);

	r = run({"--man-page", "-o=other.h6p", "wall.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out.compare(0, 4, ".TH "), 0);
	EXPECT_EQ(r.out.find("HYGRION 6 Project"), std::string::npos);
	EXPECT_EQ(m_tmp.entries(), std::vector<std::string>{"wall.h6p"});
}


// The help page states the widths a run uses without the options: 1 mm minimum, no maximum
// (the run reports the largest double); its lines are wrapped, so they are read joined.
TEST_F(HygrionDiscretiser, HelpStatesTheWidthsTheRunUses) {
	copyFixture("wall.h6p");
	const test::ProcessResult help = run({"--help"});
	std::string page;
	std::istringstream lines(help.out);
	for (std::string line; std::getline(lines, line); ) {
		const std::size_t text = line.find_first_not_of(' ');
		page += (line.compare(0, 3, "  -") == 0 ? "\n" : " ") + (text == std::string::npos ? "" : line.substr(text));
	}
	for (const char * axis : {"x", "y", "z"}) {
		SCOPED_TRACE(axis);
		EXPECT_NE(page.find(std::string("Set the minimum ") + axis + " value for discretise in meters. Default value is "
							"0.001.\n"), std::string::npos);
		EXPECT_NE(page.find(std::string("Set the maximum ") + axis + " value for discretise in meters. No limit by "
							"default.\n"), std::string::npos);
	}
	const test::ProcessResult r = run({"--verbosity-level=1", "--mode=auto", "wall.h6p", "-o", "other.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_NE(r.out.find("Using minimum element widths: 0.001/0.001/0.001\n"
						 "Using maximum element widths: 1.79769e+308/1.79769e+308/1.79769e+308\n"), std::string::npos)
		<< r.out;
}


// Every failure ends with its exit code and message and leaves the project file (the target
// of the write without output file) byte-identical; no other file appears.
TEST_F(HygrionDiscretiser, FailuresEndWithTheirExitCodeAndLeaveTheProjectUntouched) {
	struct Case {
		std::vector<std::string>	args;
		int							code;
		/*! The whole standard error, or its end when 'tailOnly'. */
		std::string					err;
		bool						tailOnly = false;
		/*! Whether the banner is printed first. */
		bool						banner = true;
	};
	const std::string firstCoordinate =
		"Invalid selection given on commandline! Please add a valid first coordinate using pattern: (x,y,z).\n";
	const std::string secondCoordinate =
		"Invalid selection given on commandline! Please add a valid second coordinate using pattern: (x,y,z).\n";
	const std::string selectionString = "Invalid selection given on commandline! Please check selection string.\n";
	const Case cases[] = {
		{ {}, 1, "Missing project file specification.\n" },
		{ {"-o=other.h6p"}, 1, "Missing project file specification.\n" },
		// a further file is not ignored (the first one would be discretised in place)
		{ {"wall.h6p", "broken.h6p"}, 1, "Unexpected argument 'broken.h6p': the program takes one project file.\n"
		  + CRITICAL },
		{ {"wall.h6p", "-o=out.h6p", "b.h6p", "c.h6p"}, 1,
		  "Unexpected arguments 'b.h6p', 'c.h6p': the program takes one project file.\n" + CRITICAL },
		{ {"missing.h6p"}, 1, "Project file 'missing.h6p' does not exist or is not accessible.\n" },
		{ {"broken.h6p"}, 1, "Error in line 6 of project file:\nError reading end tag.\n"
							 "Failed to read project file 'broken.h6p' from given file path.\n" },
		{ {"--mode=Auto", "wall.h6p"}, 1, "Invalid discretisation mode set.\n" },
		{ {"--selection=(0,0,0)", "wall.h6p"}, 1,
		  "Invalid selection given on commandline! Please add two coordinates separated by semi-colon.\n" },
		{ {"--minimumX=abc", "wall.h6p"}, 1, "Cannot read 'abc' as a number in option 'minimumX'.\n"
		  "Invalid  argument for minimum x option. Please check command line syntax.\n" },
		{ {"--direction=y", "wall.h6p"}, 1, "Invalid format/value for argument 'direction'\n" + CRITICAL },
		{ {"--verbosity-level=abc", "wall.h6p"}, 1, "Cannot read 'abc' as a whole number in option 'verbosity-level'.\n"
		  + CRITICAL, false, false },
		{ {"--mode=equi", "wall.h6p"}, 1,
		  "Equi-distant mode requires one of the options nXYZ, nXYZEach or dXYZ.\n" + CRITICAL },
		{ {"--mode=equi", "--nXYZ=(10,1,1)", "--nXYZEach=(2,1,1)", "wall.h6p"}, 1,
		  "Cannot have options nXYZ, nXYZEach and dXYZ at the same time, please use only one!\n" + CRITICAL },
		{ {"--mode=equi", "--nXYZ=(-10,1,1)", "wall.h6p"}, 1, "Cannot read '-10' as a whole number in nx of option "
		  "'nXYZ': it lies outside the range 0 to 4294967295.\n"
		  "Invalid  argument for nx. Please check command line syntax.\n" + CRITICAL },
		// a range beyond the grid is refused before anything is changed
		{ {"--selection=(0,0,0);(5,0,0)", "wall.h6p"}, 1,
		  "An index in the discretisation range '[0, 0, 0] - [5, 0, 0]' is out of grid range.\n"
		  "Error while trying to update grid before actual discretisation takes place.\n" },
		{ {"--mode=equi", "--direction=Y", "--nXYZEach=(2,1,1)", "--selection=(1,0,0);(1,3,0)", "wall.h6p"}, 1,
		  "An index in the discretisation range '[1, 0, 0] - [1, 3, 0]' is out of grid range.\n"
		  "Error while trying to update grid before actual discretisation takes place.\n" },
		// stretch factors the mode cannot use, and values of widths, counts and factors that are
		// no finite numbers, named with their option before anything is written
		{ {"--stretchX=0.5", "wall.h6p"}, 1, "The stretch factor 0.5 in x of option 'stretchX' cannot be used by the "
		  "automatic discretisation: it must be at least 1.\n" + CRITICAL },
		{ {"--level-of-detail=0.5", "wall.h6p"}, 1, "The stretch factor 0.5 in x of option 'level-of-detail' cannot be used "
		  "by the automatic discretisation: it must be at least 1.\n" + CRITICAL },
		{ {"--mode=vari", "--left", "--stretchX=-10", "wall.h6p"}, 1, "The stretch factor -10 in x of option 'stretchX' "
		  "cannot be used by the variable discretisation: it must be greater than 0.\n" + CRITICAL },
		{ {"--mode=vari", "--stretchX=-1", "wall.h6p"}, 1, "The stretch factor -1 in x of option 'stretchX' cannot be used "
		  "by the variable discretisation: it must be greater than 0.\n" + CRITICAL },
		{ {"--mode=vari", "--direction=Z", "--stretchZ=0", "wall.h6p"}, 1, "The stretch factor 0 in z of option "
		  "'stretchZ' cannot be used by the variable discretisation: it must be greater than 0.\n" + CRITICAL },
		{ {"--mode=equi", "--dXYZ=nan,1,1", "wall.h6p"}, 1, "The value 'nan' of dx in option 'dXYZ' is no "
		  "finite number.\n" + CRITICAL },
		{ {"--mode=equi", "--dXYZ=(0.01,1,-inf)", "wall.h6p"}, 1, "The value '-inf' of dz in option 'dXYZ' is no finite "
		  "number.\n" + CRITICAL },
		{ {"--stretchY=nan", "wall.h6p"}, 1, "The value 'nan' of option 'stretchY' is no finite number.\n"
		  + CRITICAL },
		{ {"--level-of-detail=inf", "wall.h6p"}, 1, "The value 'inf' of option 'level-of-detail' is no finite number.\n"
		  + CRITICAL },
		{ {"--minimumX=nan", "wall.h6p"}, 1, "The value 'nan' of option 'minimumX' is no finite number.\n"
		  + CRITICAL },
		{ {"--direction=Z", "--maximumZ=inf", "wall.h6p"}, 1,
		  "The value 'inf' of option 'maximumZ' is no finite number.\n" + CRITICAL },
		// failures of the grid algorithms inside a mode
		{ {"--mode=equi", "--dXYZ=(1e-12,1,1)", "wall.h6p"}, 1,
		  "Error during equidistant discretization.\n" + CRITICAL, true },
		// the writer's failure with its reason, reported by the writer itself
		{ {"wall.h6p", "-o", "nodir/out.h6p"}, 1,
		  "Cannot create a temporary file beside 'nodir/out.h6p': No such file or directory\n"
		  "Error writing project file 'nodir/out.h6p'\n" },
		{ {"wall.h6p", "-o"}, 1, "Missing value for option '-o'.\n" },
		// an option given without its value would keep its default: refused by name
		{ {"--stretchX=", "wall.h6p"}, 1, "Missing value for option '--stretchX='.\n" },
		{ {"--minimumX=", "wall.h6p"}, 1, "Missing value for option '--minimumX='.\n" },
		{ {"-H=", "wall.h6p"}, 1, "Missing value for option '-H='.\n" },
		{ {"--mode=equi", "--dXYZ= ", "wall.h6p"}, 1, "Missing value for option '--dXYZ= '.\n" },
		{ {"--level-of-detail=", "--mode=", "wall.h6p"}, 1, "Missing value for option '--level-of-detail='.\n" },
		{ {"wall.h6p", "--maximumZ"}, 1, "Missing value for option '--maximumZ'.\n" },
		// equidistant widths of 0 and below would silently give a grid of 1 mm
		{ {"--mode=equi", "--dXYZ=(-1,1,1)", "wall.h6p"}, 1, "The width -1 of dx in option 'dXYZ' cannot be used: "
		  "an element width must be greater than 0.\n" + CRITICAL },
		{ {"--mode=equi", "--dXYZ=(0,1,1)", "wall.h6p"}, 1, "The width 0 of dx in option 'dXYZ' cannot be used: "
		  "an element width must be greater than 0.\n" + CRITICAL },
		{ {"--mode=equi", "--dXYZ=(0.01,-0,1)", "wall.h6p"}, 1, "The width -0 of dy in option 'dXYZ' cannot be used: "
		  "an element width must be greater than 0.\n" + CRITICAL },
		{ {"--mode=equi", "--dXYZ=(0.01,1,-1e-9)", "wall.h6p"}, 1, "The width -1e-09 of dz in option 'dXYZ' cannot be "
		  "used: an element width must be greater than 0.\n" + CRITICAL },
		{ {"--selection=(0,0);(1,0,0)", "wall.h6p"}, 2, firstCoordinate },
		{ {"--selection=(0,0,0,0);(1,0,0)", "wall.h6p"}, 2, firstCoordinate },
		{ {"--selection=[(0,0,0);(1,0)]", "wall.h6p"}, 3, secondCoordinate },
		{ {"--selection=[(0,0,0);(1,a,0)]", "wall.h6p"}, 4,
		  "Cannot read 'a' as a whole number in y2 of option 'selection'.\n" + selectionString },
		{ {"--selection=[(0,0,0);(-1,0,0)]", "wall.h6p"}, 4, "Cannot read '-1' as a whole number in x2 of option "
		  "'selection': it lies outside the range 0 to 4294967295.\n" + selectionString },
		{ {"--stretchX=abc", "wall.h6p"}, 5, "Cannot read 'abc' as a number in option 'stretchX'.\n"
		  "Invalid value for stretch x factor submitted to parser.\n" },
		{ {"--stretchY=abc", "wall.h6p"}, 6, "Cannot read 'abc' as a number in option 'stretchY'.\n"
		  "Invalid value for stretch y factor submitted to parser.\n" },
		{ {"-H=abc", "wall.h6p"}, 7, "Cannot read 'abc' as a number in option 'stretchZ'.\n"
		  "Invalid value for stretch z factor submitted to parser.\n" },
		{ {"--level-of-detail=abc", "wall.h6p"}, 10, "Cannot read 'abc' as a number in option 'level-of-detail'.\n"
		  "Invalid value for all stretch factos submitted to parser.\n" },
		// the numbers of the options are read whole, and a maximum below the minimum is refused with
		// both widths, all before anything is written
		{ {"--maximumX=0,02", "wall.h6p"}, 1, "Cannot read '0,02' as a number in option 'maximumX'.\n"
		  "Invalid  argument for maximum x option. Please check command line syntax.\n" },
		{ {"--mode=equi", "--nXYZ=(7e1,1,1)", "wall.h6p"}, 1, "Cannot read '7e1' as a whole number in nx of option "
		  "'nXYZ': whole numbers are written in digits only.\n"
		  "Invalid  argument for nx. Please check command line syntax.\n" + CRITICAL },
		{ {"--mode=equi", "--dXYZ=(0.01abc,1,1)", "wall.h6p"}, 1, "Cannot read '0.01abc' as a number in dx of option "
		  "'dXYZ'.\nInvalid argument for dx. Please check command line syntax.\n" + CRITICAL },
		{ {"--maximumX=0.0005", "wall.h6p"}, 1, "The maximum element width 0.0005 m of option 'maximumX' is below the "
		  "minimum element width 0.001 m of option 'minimumX' (its default); the maximum must be at least the "
		  "minimum.\n" },
		{ {"--minimumX=0.02", "--maximumX=0.01", "wall.h6p", "-o", "out.h6p"}, 1, "The maximum element width 0.01 m of "
		  "option 'maximumX' is below the minimum element width 0.02 m of option 'minimumX'; the maximum must be at "
		  "least the minimum.\n" },
	};
	const std::string wall = copyFixture("wall.h6p");
	const std::string broken = copyFixture("broken.h6p");
	const std::vector<std::string> files = {"broken.h6p", "wall.h6p"};
	for (const Case & c : cases) {
		std::string line;
		for (const std::string & a : c.args)
			line += a + " ";
		SCOPED_TRACE(line);
		test::ProcessResult r = run(c.args);
		EXPECT_EQ(r.exitCode, c.code);
		if (c.tailOnly) {
			ASSERT_GT(r.err.size(), c.err.size());
			EXPECT_EQ(r.err.substr(r.err.size() - c.err.size()), c.err);
		}
		else
			EXPECT_EQ(r.err, c.err);
		if (c.banner)
			EXPECT_EQ(r.out.compare(0, BANNER.size(), BANNER), 0) << r.out;
		else
			EXPECT_EQ(r.out, "");
		EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);
		EXPECT_EQ(test::readFile(m_tmp.file("broken.h6p")), broken);
		EXPECT_EQ(m_tmp.entries(), files);
	}
}


// A misspelt option is refused, not ignored: named with the known option nearest to it, exit
// code 1, before the banner and before the project is read; the project (which each of these
// would otherwise discretise in place) stays as it was. "-q" is the short form of
// "close-on-exit" here and "-x" that of "minimumX"; "-v" is unknown (there is no version flag).
TEST_F(HygrionDiscretiser, MisspeltOptionsAreRefusedBeforeAnythingIsTouched) {
	const std::string wall = copyFixture("wall.h6p");
	const std::vector<std::string> files = m_tmp.entries();
	const struct {
		std::vector<std::string>	args;
		std::string					err;
	} cases[] = {
		{ {"--num-thread=4"}, "Unknown option '--num-thread=4'.\n" },
		{ {"--restart-realtime-dtt=2"}, "Unknown option '--restart-realtime-dtt=2'.\n" },
		{ {"-v"}, "Unknown option '-v'.\n" },
		{ {"--version"}, "Unknown option '--version'.\n" },
		{ {"--"}, "Unknown option '--': the options do not end there, every argument that begins with a dash is read "
		  "as an option (a file name that begins with a dash can be given as './-name').\n" },
		{ {"--minimumx=0.01"}, "Unknown option '--minimumx=0.01'; the nearest known option is '--minimumX'.\n" },
		{ {"--stretch-x=1.1"}, "Unknown option '--stretch-x=1.1'; the nearest known option is '--stretchX'.\n" },
		{ {"--nxyz=(2,1,1)"}, "Unknown option '--nxyz=(2,1,1)'; the nearest known option is '--nXYZ'.\n" },
		{ {"--output=out.h6p"}, "Unknown option '--output=out.h6p'; the nearest known option is '--output-file'.\n" },
		{ {"--selection(0,0,0);(1,0,0)"},
		  "Unknown option '--selection(0,0,0);(1,0,0)'; the nearest known option is '--selection'.\n" },
		{ {"--help", "-v"}, "Unknown option '-v'.\n" },
		{ {"-v", "--minimumX="}, "Unknown option '-v'.\n" },
		{ {"--num-thread=4", "-q", "--Left"},
		  "Unknown option '--num-thread=4'.\nUnknown option '--Left'; the nearest known option is '--left'.\n" },
	};
	for (const auto & c : cases) {
		std::vector<std::string> args = c.args;
		args.push_back("wall.h6p");
		SCOPED_TRACE(args.front());
		const test::ProcessResult r = run(args);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.err + CRITICAL);
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);
		EXPECT_EQ(m_tmp.entries(), files);
	}
	// the short forms that are known are taken as they are: "-x" takes the next argument as its
	// value, so that the project is missing
	test::ProcessResult r = run({"-q", "-x", "0.01", "wall.h6p", "-o", "out.h6p"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_TRUE(test::readFile(m_tmp.file("out.h6p")).size() > 0);
	r = run({"-x", "wall.h6p"});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_EQ(r.err, "Missing project file specification.\n");
	EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);
}


// A project path that names a pipe or a device is refused before it is opened (a pipe would block
// the program, a device be read without end), with exit code 1 and nothing written.
TEST_F(HygrionDiscretiser, ProjectThatIsNoRegularFileIsRefused) {
	ASSERT_EQ(::mkfifo(m_tmp.file("pipe.h6p").c_str(), 0600), 0);
	ASSERT_EQ(::symlink("/dev/zero", m_tmp.file("zero.h6p").c_str()), 0);
	for (const char * name : {"pipe.h6p", "zero.h6p"}) {
		test::BackgroundProcess process(HYGRION_DISCRETISER, {name, "-o", "out.h6p"}, m_tmp.path());
		const test::ProcessResult r = process.wait(20);
		EXPECT_FALSE(process.m_timedOut) << name;
		EXPECT_EQ(r.exitCode, 1) << name;
		EXPECT_EQ(r.err, "Project file '" + std::string(name) + "' is not a regular file (a folder, a device or a pipe).\n"
				  "Failed to read project file '" + name + "' from given file path.\n");
	}
	EXPECT_EQ(m_tmp.entries(), (std::vector<std::string>{"pipe.h6p", "zero.h6p"}));
}


// A layer of 0.2 m in steps of about 0.03 m: round(0.2/0.03) = 7 steps of 0.2/7 = 0.0285714 m;
// the plaster of 0.05 m: round(0.05/0.03) = 2 steps of 0.025 m. The plaster's and the inner
// interface's indices move by 6.
TEST_F(HygrionDiscretiser, EquidistantWidthSplitsEveryElementOfTheRange) {
	const std::string wall = copyFixture("wall.h6p");
	test::ProcessResult r = run({"--mode=equi", "--dXYZ=(0.03,0.1,0.1)", "wall.h6p", "-o", "other.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.out, BANNER +
		"Discretizing range: [0, 0, 0] - [1, 0, 0]\n"
		"Discretising in all directions\n"
		"Using minimum element widths: 0.001/0.001/0.001\n"
		"Using maximum element widths: 1.79769e+308/1.79769e+308/1.79769e+308\n"
		"Updating assignment grid...\n"
		"Discretization range after removal of existing grid: [0, 0, 0] - [1, 0, 0]\n"
		"Discretising now...\n"
		"Discretising in X-direction\n"
		"Grid successfully discretised, updating assignment grid and counting elements...\n"
		"  Elements (all/used): 9/9\n"
		"Min/Max element dimensions in discretisation range:\n"
		"  min: 0.025/1/1\n"
		"  max: 0.0285714/1/1\n"
		"Min/Max element dimensions in entire grid:\n"
		"  min: 0.025/1/1\n"
		"  max: 0.0285714/1/1\n"
		"Writing project to 'other.h6p'\n");
	EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);

	HYGRION::Project p = read("other.h6p");
	const double seventh = 0.2 / 7;
	expectSteps(p.m_discretization.m_xSteps.m_data, {seventh, seventh, seventh, seventh, seventh, seventh, seventh,
													 0.025, 0.025});
	expectSteps(p.m_discretization.m_ySteps.m_data, {1});
	EXPECT_EQ(xRange(p, "Brick"), "0..6");
	EXPECT_EQ(xRange(p, "Plaster"), "7..8");
	EXPECT_EQ(xRange(p, "Outside"), "0..0");
	EXPECT_EQ(xRange(p, "Inside"), "8..8");
	// everything but grid and assignments is kept: the original project with the new grid
	// and assignments writes the same bytes
	HYGRION::Project original = read("wall.h6p");
	original.m_discretization = p.m_discretization;
	original.m_assignments = p.m_assignments;
	{
		test::MessageCapture quiet;
		ASSERT_TRUE(original.writeXML(m_tmp.file("expected.h6p"), false));
	}
	EXPECT_EQ(test::readFile(m_tmp.file("other.h6p")), test::readFile(m_tmp.file("expected.h6p")));
}


TEST_F(HygrionDiscretiser, EquidistantCounts) {
	struct Case {
		const char *			fixture;
		std::vector<std::string> args;
		std::vector<double>		xSteps;
		std::vector<double>		ySteps;
		const char *			brick;
		const char *			plaster;
		const char *			elements;
	};
	const Case cases[] = {
		// 10 elements over 0.25 m: target 0.025 m, so 8 in the brick and 2 in the plaster
		{ "wall.h6p", {"--mode=equi", "--nXYZ=(10,1,1)"},
		  {0.025, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025}, {1}, "0..7", "8..9", "10/10" },
		// 4 per element: 0.2/4 = 0.05 and 0.05/4 = 0.0125
		{ "wall.h6p", {"--mode=equi", "--nXYZEach=(4,1,1)"},
		  {0.05, 0.05, 0.05, 0.05, 0.0125, 0.0125, 0.0125, 0.0125}, {1}, "0..3", "4..7", "8/8" },
		// one per element: only the existing subdivision is removed (0.05 + 0.05 + 0.1 and 0.025 + 0.025)
		{ "wall_fine.h6p", {"--mode=equi", "--nXYZEach=(1,1,1)"}, {0.2, 0.05}, {1}, "0..0", "1..1", "2/2" },
		// an x count of 0 counts as 1
		{ "wall_fine.h6p", {"--mode=equi", "--nXYZEach=(0,5,5)"}, {0.2, 0.05}, {1}, "0..0", "1..1", "2/2" },
		// only part of the grid: the brick's columns stay, the plaster's are merged and split in 2
		{ "wall_fine.h6p", {"--mode=equi", "--nXYZEach=(2,1,1)", "--selection=(3,0,0);(4,0,0)"},
		  {0.05, 0.05, 0.1, 0.025, 0.025}, {1}, "0..2", "3..4", "5/5" },
		// the y direction only: its subdivision is removed (0.3 + 0.3 + 0.4), nothing is inserted
		{ "wall2d.h6p", {"--mode=equi", "--direction=Y", "--nXYZEach=(3,1,1)"}, {0.2, 0.05}, {1}, "0..0", "1..1", "2/2" },
		{ "wall2d.h6p", {"--mode=equi", "--direction=X", "--nXYZEach=(2,1,1)"},
		  {0.1, 0.1, 0.025, 0.025}, {0.3, 0.3, 0.4}, "0..1", "2..3", "12/12" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args[1]);
		const std::string original = copyFixture(c.fixture);
		std::vector<std::string> args = c.args;
		args.push_back(c.fixture);
		args.push_back("-o=out.h6p");
		test::ProcessResult r = run(args);
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_EQ(r.err, "");
		EXPECT_NE(r.out.find(std::string("  Elements (all/used): ") + c.elements + "\n"), std::string::npos) << r.out;
		EXPECT_EQ(test::readFile(m_tmp.file(c.fixture)), original);
		HYGRION::Project p = read("out.h6p");
		expectSteps(p.m_discretization.m_xSteps.m_data, c.xSteps);
		expectSteps(p.m_discretization.m_ySteps.m_data, c.ySteps);
		EXPECT_EQ(xRange(p, "Brick"), c.brick);
		EXPECT_EQ(xRange(p, "Plaster"), c.plaster);
	}
}


TEST_F(HygrionDiscretiser, UsedElementsExcludeElementsWithoutMaterial) {
	copyFixture("void.h6p");
	// 3 columns of 0.1 m in 2 each; the middle one has no material
	test::ProcessResult r = run({"--mode=equi", "--nXYZEach=(2,1,1)", "void.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_NE(r.out.find("  Elements (all/used): 6/4\n"), std::string::npos) << r.out;
	// without output file the project file is replaced
	HYGRION::Project p = read("void.h6p");
	expectSteps(p.m_discretization.m_xSteps.m_data, {0.05, 0.05, 0.05, 0.05, 0.05, 0.05});
}


// Automatic discretisation of the wall: each layer is refined towards both its ends (an
// interface outside, the material border, an interface inside), so its steps are
// symmetric, the finest ones at the ends are the minimum width, and they add up to the
// layer width.
TEST_F(HygrionDiscretiser, AutoRefinesEveryLayerTowardsItsBorders) {
	const std::string wall = copyFixture("wall.h6p");
	test::ProcessResult r = run({"wall.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.err, "");
	EXPECT_NE(test::readFile(m_tmp.file("wall.h6p")), wall);
	EXPECT_NE(r.out.find("Writing project to 'wall.h6p'\n"), std::string::npos);

	HYGRION::Project p = read("wall.h6p");
	const std::vector<double> & x = p.m_discretization.m_xSteps.m_data;
	const HYGRION::Assignment * brick = findAssignment(p, "Brick");
	const HYGRION::Assignment * plaster = findAssignment(p, "Plaster");
	ASSERT_TRUE(brick != nullptr && plaster != nullptr);
	ASSERT_EQ(brick->m_range.x1, 0u);
	ASSERT_EQ(plaster->m_range.x1, brick->m_range.x2 + 1);
	ASSERT_EQ(plaster->m_range.x2 + 1, x.size());
	const std::size_t layers[2][2] = { { 0, brick->m_range.x2 }, { plaster->m_range.x1, plaster->m_range.x2 } };
	const double widths[2] = { 0.2, 0.05 };
	for (int l = 0; l < 2; ++l) {
		const std::size_t first = layers[l][0];
		const std::size_t last = layers[l][1];
		ASSERT_GT(last, first + 4) << "layer " << l;
		EXPECT_NEAR(sum(x, first, last), widths[l], 1e-6) << "layer " << l;
		EXPECT_NEAR(x[first], 0.001, FILE_PRECISION);
		EXPECT_NEAR(x[last], 0.001, FILE_PRECISION);
		for (std::size_t i = first; i <= last; ++i) {
			EXPECT_GE(x[i], 0.001 - FILE_PRECISION);
			EXPECT_NEAR(x[i], x[first + last - i], FILE_PRECISION) << "step " << i;
		}
	}
	EXPECT_EQ(xRange(p, "Outside"), "0..0");
	EXPECT_EQ(xRange(p, "Inside"), std::to_string(x.size() - 1) + ".." + std::to_string(x.size() - 1));
	const std::string count = std::to_string(x.size());
	EXPECT_NE(r.out.find("  Elements (all/used): " + count + "/" + count + "\n"), std::string::npos) << r.out;
	EXPECT_NE(r.out.find("  min: 0.001/1/1\n"), std::string::npos);
}


// A maximum width equal to the minimum asks for a uniform grid: every layer gets equal elements,
// the fewest that are not wider than the maximum, in the automatic and in the variable mode;
// the run report states the widths used. A maximum below the minimum was refused above.
TEST_F(HygrionDiscretiser, EqualMinimumAndMaximumWidthsGiveAUniformGrid) {
	const std::string wall = copyFixture("wall.h6p");
	struct Case { std::vector<std::string> args; };
	const Case cases[] = {
		{ {"--minimumX=0.01", "--maximumX=0.01", "wall.h6p", "-o", "auto.h6p"} },
		{ {"--mode=vari", "--left", "--right", "-x=0.01", "-X=0.01", "wall.h6p", "-o", "vari.h6p"} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args[0]);
		const test::ProcessResult r = run(c.args);
		ASSERT_EQ(r.exitCode, 0) << r.err;
		EXPECT_EQ(r.err, "");
		EXPECT_NE(r.out.find("Using minimum element widths: 0.01/0.001/0.001\n"), std::string::npos) << r.out;
		EXPECT_NE(r.out.find("Using maximum element widths: 0.01/1.79769e+308/1.79769e+308\n"), std::string::npos);
		// the brick of 0.2 m and the plaster of 0.05 m in 20 and 5 elements of 0.01 m
		const HYGRION::Project p = read(c.args.back());
		const std::vector<double> & x = p.m_discretization.m_xSteps.m_data;
		ASSERT_EQ(x.size(), 25u);
		for (double w : x)
			EXPECT_NEAR(w, 0.01, FILE_PRECISION);
		EXPECT_EQ(xRange(p, "Brick"), "0..19");
		EXPECT_EQ(xRange(p, "Plaster"), "20..24");
	}
	EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);
}


// The whole report of an automatic run at verbosity 2: the mode's messages indented one level
// below the run's, in the order of preparation, mode, statistics and write.
TEST_F(HygrionDiscretiser, AutoReportsEveryStepAtVerbosityTwo) {
	copyFixture("wall.h6p");
	test::ProcessResult r = run({"--verbosity-level=2", "--direction=X", "wall.h6p", "-o", "out.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.err, "");
	const std::vector<double> & x = read("out.h6p").m_discretization.m_xSteps.m_data;
	ASSERT_GT(x.size(), 2u);
	// the file holds the widths with the six significant digits of the report
	const double largest = *std::max_element(x.begin(), x.end());
	const std::string last = std::to_string(x.size() - 1);
	const std::string count = std::to_string(x.size());
	std::ostringstream widest;
	widest << largest;
	EXPECT_EQ(r.out, BANNER +
		"Using automatic discretization.\n"
		"Discretizing range: [0, 0, 0] - [1, 0, 0]\n"
		"Using stretch factors: 1.25/1.25/1.25\n"
		"Discretising in direction: X\n"
		"Using minimum element widths: 0.001/0.001/0.001\n"
		"Using maximum element widths: 1.79769e+308/1.79769e+308/1.79769e+308\n"
		"Updating assignment grid...\n"
		"Discretization range after removal of existing grid: [0, 0, 0] - [1, 0, 0]\n"
		"Discretising now...\n"
		"Running in auto-discretization mode\n"
		"  Discretising in X-direction\n"
		"  Discretization range after discretization step: [0, 0, 0] - [" + last + ", 0, 0]\n"
		"  Updating assignment grid...\n"
		"Grid successfully discretised, updating assignment grid and counting elements...\n"
		"  Elements (all/used): " + count + "/" + count + "\n"
		"Min/Max element dimensions in discretisation range:\n"
		"  min: 0.001/1/1\n"
		"  max: " + widest.str() + "/1/1\n"
		"Min/Max element dimensions in entire grid:\n"
		"  min: 0.001/1/1\n"
		"  max: " + widest.str() + "/1/1\n"
		"Writing project to 'out.h6p'\n");
}


TEST_F(HygrionDiscretiser, AutoSkipsADirectionWhoseRangeEndsBeforeItStarts) {
	copyFixture("wall2d.h6p");
	test::ProcessResult r = run({"--selection=(0,2,0);(1,0,0)", "wall2d.h6p", "--output-file", "out.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.err, "");
	EXPECT_NE(r.out.find("Discretizing range: [0, 2, 0] - [1, 0, 0]\n"), std::string::npos);
	EXPECT_NE(r.out.find("  Discretising in X-direction\n"), std::string::npos);
	EXPECT_NE(r.out.find("  Skipping discretization in Y-direction: range is invalid\n"), std::string::npos);
	EXPECT_EQ(r.out.find("Discretising in Y-direction"), std::string::npos);
	EXPECT_NE(r.out.find("  Discretising in Z-direction\n"), std::string::npos);
	// an empty direction reports the start values of the search
	EXPECT_NE(r.out.find("  min: 0.001/1.79769e+308/1\n"), std::string::npos);

	HYGRION::Project p = read("out.h6p");
	const std::vector<double> & x = p.m_discretization.m_xSteps.m_data;
	EXPECT_GT(x.size(), 2u);
	EXPECT_NEAR(sum(x, 0, x.size() - 1), 0.25, 1e-6);
	expectSteps(p.m_discretization.m_ySteps.m_data, {0.3, 0.3, 0.4});
}


// Variable steps with minimum 0.02 m: the plaster (0.05 m, a third is 0.01667 m) becomes three
// equal steps, whatever the sides; the brick gets a list refined towards the chosen sides.
// The plaster is split after the brick's new steps, so each original element is visited once.
TEST_F(HygrionDiscretiser, VariableStepsFromTheChosenSides) {
	struct Case {
		std::vector<std::string>	sides;
		int							brickShape;	// 0 unchanged, 1 growing to the right, 2 to the left, 3 symmetric
	};
	const Case cases[] = {
		{ {}, 0 },
		{ {"--left"}, 1 },
		{ {"-2"}, 2 },
		{ {"--left", "--right"}, 3 },
		{ {"--right=true", "--left=false"}, 2 },
		// the y and z flags do not act on x
		{ {"--top", "--bottom", "--front", "--back"}, 0 },
	};
	const std::string wall = copyFixture("wall.h6p");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.sides.empty() ? std::string("no side") : c.sides[0]);
		std::vector<std::string> args = {"--mode=vari", "--minimumX=0.02", "wall.h6p", "-o", "out.h6p"};
		args.insert(args.end(), c.sides.begin(), c.sides.end());
		test::ProcessResult r = run(args);
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);
		HYGRION::Project p = read("out.h6p");
		const std::vector<double> & x = p.m_discretization.m_xSteps.m_data;
		if (c.brickShape == 0) {
			expectSteps(x, {0.2, 0.05});
			continue;
		}
		ASSERT_GE(x.size(), 5u);
		const std::size_t n = x.size() - 3;	// brick steps
		EXPECT_NEAR(sum(x, 0, n - 1), 0.2, 1e-6);
		for (std::size_t i = n; i < x.size(); ++i)
			EXPECT_NEAR(x[i], 0.05 / 3, FILE_PRECISION);
		EXPECT_EQ(xRange(p, "Brick"), "0.." + std::to_string(n - 1));
		EXPECT_EQ(xRange(p, "Plaster"), std::to_string(n) + ".." + std::to_string(n + 2));
		EXPECT_EQ(xRange(p, "Inside"), std::to_string(n + 2) + ".." + std::to_string(n + 2));
		for (std::size_t i = 0; i + 1 < n; ++i) {
			if (c.brickShape == 1) {
				EXPECT_LT(x[i], x[i + 1]);
			}
			else if (c.brickShape == 2) {
				EXPECT_GT(x[i], x[i + 1]);
			}
			else {
				EXPECT_NEAR(x[i], x[n - 1 - i], FILE_PRECISION);
			}
		}
		if (c.brickShape == 3) {
			EXPECT_LT(x[0], x[n / 2]);
		}
	}
}


TEST_F(HygrionDiscretiser, VariableStepsInYFromTheBottom) {
	copyFixture("wall2d.h6p");
	test::ProcessResult r = run({"--mode=vari", "--direction=Y", "--bottom", "--minimumY=0.05", "-o=out.h6p",
								 "wall2d.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.err, "");
	HYGRION::Project p = read("out.h6p");
	expectSteps(p.m_discretization.m_xSteps.m_data, {0.2, 0.05});
	// the rows (0.3 + 0.3 + 0.4 = 1 m, not told apart) are merged, then refined at the bottom
	const std::vector<double> & y = p.m_discretization.m_ySteps.m_data;
	ASSERT_GE(y.size(), 3u);
	EXPECT_NEAR(sum(y, 0, y.size() - 1), 1.0, 1e-6);
	for (std::size_t j = 0; j + 1 < y.size(); ++j)
		EXPECT_LT(y[j], y[j + 1]);
	const HYGRION::Assignment * brick = findAssignment(p, "Brick");
	ASSERT_TRUE(brick != nullptr);
	EXPECT_EQ(brick->m_range.y1, 0u);
	EXPECT_EQ(brick->m_range.y2, y.size() - 1);
}


TEST_F(HygrionDiscretiser, OutputFileFormsLeaveTheProjectFileUntouched) {
	const std::string wall = copyFixture("wall.h6p");
	const std::vector<std::vector<std::string> > forms = {
		{"-o", "other.h6p", "wall.h6p"},
		{"wall.h6p", "-o", "other.h6p"},
		{"-o=other.h6p", "wall.h6p"},
		{"-oother.h6p", "wall.h6p"},
		{"--output-file", "other.h6p", "wall.h6p"},
		{"--output-file=other.h6p", "wall.h6p"},
	};
	for (const std::vector<std::string> & args : forms) {
		SCOPED_TRACE(args[0]);
		test::ProcessResult r = run(args);
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_NE(r.out.find("Writing project to 'other.h6p'\n"), std::string::npos);
		EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);
		EXPECT_GT(read("other.h6p").m_discretization.m_xSteps.size(), 2u);
		std::remove(m_tmp.file("other.h6p").c_str());
	}
}


// Widths for the equidistant mode given without it are not read (an equidistant width of 0 or
// below is refused in that mode only): the run warns, right after the mode's message, and writes
// what it writes without them.
TEST_F(HygrionDiscretiser, OptionsTheModeDoesNotReadAreWarnedAboutAndHaveNoEffect) {
	copyFixture("wall.h6p");
	const test::ProcessResult plain = run({"wall.h6p", "-o", "plain.h6p"});
	ASSERT_EQ(plain.exitCode, 0) << plain.err;
	const struct {
		std::vector<std::string>	m_options;
		std::string					m_warning;
	} cases[] = {
		{ {"--dXYZ=(0,1,1)"}, "The option 'dXYZ' has no effect in the mode 'auto': only the mode 'equi' reads it.\n" },
		{ {"--dXYZ=(-0.01,1,1)", "--right"},
		  "The option 'dXYZ' has no effect in the mode 'auto': only the mode 'equi' reads it.\n"
		  "The flag 'right' has no effect in the mode 'auto': only the mode 'vari' reads it.\n" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_options.front());
		std::vector<std::string> args = c.m_options;
		args.insert(args.end(), {"wall.h6p", "-o", "other.h6p"});
		const test::ProcessResult r = run(args);
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_EQ(r.err, "");
		EXPECT_NE(r.out.find(BANNER + "Using automatic discretization.\n" + c.m_warning + "Discretizing range: "),
				  std::string::npos) << r.out;
		EXPECT_EQ(test::readFile(m_tmp.file("other.h6p")), test::readFile(m_tmp.file("plain.h6p")));
	}
}


TEST_F(HygrionDiscretiser, VerbosityLevelLimitsTheProgressMessages) {
	copyFixture("wall.h6p");
	test::ProcessResult r = run({"--verbosity-level=0", "wall.h6p", "-o", "other.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out, "");
	EXPECT_EQ(r.err, "");
	r = run({"--verbosity-level=1", "--mode=equi", "--nXYZEach=(1,1,1)", "wall.h6p", "-o", "other.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.out, BANNER +
		"Discretizing range: [0, 0, 0] - [1, 0, 0]\n"
		"Discretising in all directions\n"
		"Using minimum element widths: 0.001/0.001/0.001\n"
		"Using maximum element widths: 1.79769e+308/1.79769e+308/1.79769e+308\n"
		"Updating assignment grid...\n"
		"Discretising now...\n"
		"Grid successfully discretised, updating assignment grid and counting elements...\n"
		"  Elements (all/used): 2/2\n"
		"Min/Max element dimensions in discretisation range:\n"
		"  min: 0.05/1/1\n"
		"  max: 0.2/1/1\n"
		"Min/Max element dimensions in entire grid:\n"
		"  min: 0.05/1/1\n"
		"  max: 0.2/1/1\n"
		"Writing project to 'other.h6p'\n");
}


// Every text of the project information survives a run in place, whichever of them is set
// alone; so does a section the program does not know (here a misspelled "Assignments"): it
// is named in a warning and written back byte for byte.
TEST_F(HygrionDiscretiser, ProjectTextsAndUnknownSectionsSurviveARunInPlace) {
	const std::string wall = test::readFile(DATA_DIR + "wall.h6p");
	const std::string::size_type afterRoot = wall.find(">\n", wall.find("<HygrionProject")) + 2;
	const std::pair<const char *, std::string HYGRION::Project::*> members[] = {
		{ "<ProjectInfo><Comment>a comment</Comment></ProjectInfo>", &HYGRION::Project::m_comment },
		{ "<ProjectInfo created=\"a comment\" />", &HYGRION::Project::m_created },
		{ "<ProjectInfo lastEdited=\"a comment\" />", &HYGRION::Project::m_lastEdited },
		{ "<ProjectInfo><VariantBaseProject>a comment</VariantBaseProject></ProjectInfo>", &HYGRION::Project::m_variantBaseProject },
		{ "<ProjectInfo><VariantDescription>a comment</VariantDescription></ProjectInfo>", &HYGRION::Project::m_variantDescription },
		{ "<ProjectInfo><ProjectName>a comment</ProjectName></ProjectInfo>", &HYGRION::Project::m_projectName },
		{ "<ProjectInfo><ConstructionID>a comment</ConstructionID></ProjectInfo>", &HYGRION::Project::m_constructionID },
		{ "<ProjectInfo><UserName>a comment</UserName></ProjectInfo>", &HYGRION::Project::m_userName },
		{ "<ProjectInfo><Company>a comment</Company></ProjectInfo>", &HYGRION::Project::m_company },
		{ "<ProjectInfo><Description>a comment</Description></ProjectInfo>", &HYGRION::Project::m_description },
		{ "<ProjectInfo><Location>a comment</Location></ProjectInfo>", &HYGRION::Project::m_location },
	};
	for (const auto & m : members) {
		SCOPED_TRACE(m.first);
		m_tmp.writeFile("info.h6p", wall.substr(0, afterRoot) + "\t" + m.first + "\n" + wall.substr(afterRoot));
		test::ProcessResult r = run({"info.h6p"});
		EXPECT_EQ(r.exitCode, 0);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(read("info.h6p").*m.second, "a comment");
	}

	std::string misspelled = wall;
	const std::string::size_type begin = misspelled.find("<Assignments>");
	const std::string::size_type end = misspelled.find("</Assignments>");
	ASSERT_NE(begin, std::string::npos);
	ASSERT_NE(end, std::string::npos);
	misspelled.replace(end, 14, "</Assignmets>");
	misspelled.replace(begin, 13, "<Assignmets>");
	const std::string section = misspelled.substr(begin, end - 1 - begin + 13);
	ASSERT_EQ(section.compare(section.size() - 13, 13, "</Assignmets>"), 0);
	m_tmp.writeFile("misspelled.h6p", misspelled);
	test::ProcessResult r = run({"--mode=equi", "--nXYZ=(5,1,1)", "misspelled.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.out.substr(BANNER.size(), 46), "Unknown section 'Assignmets' in project file.\n") << r.out;
	const std::string written = test::readFile(m_tmp.file("misspelled.h6p"));
	EXPECT_NE(written, misspelled);		// the new grid
	EXPECT_NE(written.find("\t" + section + "\n</HygrionProject>\n"), std::string::npos) << written;
}


// A description of several lines, written into the file as it is (raw line feeds and runs of
// blanks), comes out of a run with an output file exactly as it went in; the input stays.
TEST_F(HygrionDiscretiser, DescriptionKeepsItsLinesThroughARun) {
	const std::string description =
		"Layers from outside to inside:\n  masonry    200 mm\n  plaster     50 mm";
	const std::string wall = test::readFile(DATA_DIR + "wall.h6p");
	const std::string::size_type afterRoot = wall.find(">\n", wall.find("<HygrionProject")) + 2;
	const std::string in = wall.substr(0, afterRoot) + "\t<ProjectInfo lastEdited=\"today\">\n\t\t<Description>" +
						   description + "</Description>\n\t</ProjectInfo>\n" + wall.substr(afterRoot);
	m_tmp.writeFile("in.h6p", in);
	test::ProcessResult r = run({"in.h6p", "-o", "out.h6p"});
	EXPECT_EQ(r.exitCode, 0);
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(test::readFile(m_tmp.file("in.h6p")), in);

	TiXmlDocument doc;
	KOR::loadXMLDocument(doc, m_tmp.file("out.h6p"), "%2", "[test]");
	const TiXmlElement * root = KOR::singleRootElement(doc, "HygrionProject");
	ASSERT_NE(root, nullptr);
	const TiXmlElement * info = root->FirstChildElement("ProjectInfo");
	ASSERT_NE(info, nullptr);
	EXPECT_EQ(std::string(KOR::GetText(info->FirstChildElement("Description"))), description);
	EXPECT_EQ(read("out.h6p").m_description, description);
	// the line feeds and the blanks a reader would merge stand as character references
	EXPECT_NE(test::readFile(m_tmp.file("out.h6p")).find(
		"<Description>Layers from outside to inside:&#x0A;&#x20;&#x20;masonry&#x20;&#x20;&#x20;&#x20;200 mm&#x0A;"
		"&#x20;&#x20;plaster&#x20;&#x20;&#x20;&#x20;&#x20;50 mm</Description>"), std::string::npos);
}


// A file that is not a sound project file fails with the reader's message; the program ends
// with exit code 1 and writes nothing, not even over the input.
TEST_F(HygrionDiscretiser, MalformedProjectFilesFailAndStayUntouched) {
	const std::string wall = test::readFile(DATA_DIR + "wall.h6p");
	const std::string::size_type root = wall.find("<HygrionProject");
	const std::string declaration = wall.substr(0, root);
	const std::string body = wall.substr(root);
	std::string deep = "<HygrionProject>\n";
	for (int i = 0; i < 50000; ++i)
		deep += "<a>";
	const std::string noRoot = "Expected HygrionProject as root node in XML file.\n";
	const std::string lastLine = std::to_string(std::count(wall.begin(), wall.end(), '\n') + 1);
	const std::pair<std::string, std::string> cases[] = {
		{ declaration + "stray text\n" + body, noRoot },
		{ declaration + "<!DOCTYPE HygrionProject [\n<!ENTITY e \"x\">\n]>\n" + body, noRoot },
		{ declaration + body + "<HygrionProject />\n", noRoot },
		{ "", noRoot },
		{ deep, "Error in line 2 of project file:\nNesting too deep.\n" },
		{ declaration + "<HygrionProject>\n<Nam\xC9", "Error in line 3 of project file:\nInvalid UTF-8 byte sequence in file 'bad.h6p'.\n" },
		{ declaration + body + "trailing", "Error in line " + lastLine + " of project file:\nText after the root element.\n" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.second);
		m_tmp.writeFile("bad.h6p", c.first);
		test::ProcessResult r = run({"bad.h6p"});
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.second + "Failed to read project file 'bad.h6p' from given file path.\n");
		EXPECT_EQ(test::readFile(m_tmp.file("bad.h6p")), c.first);
		EXPECT_EQ(m_tmp.entries(), std::vector<std::string>{"bad.h6p"});
	}
}


// A project without grid ends with exit code 8, which the help page documents.
TEST_F(HygrionDiscretiser, ExitCodeEightForAProjectWithoutGrid) {
	std::string wall = test::readFile(DATA_DIR + "wall.h6p");
	const std::string::size_type begin = wall.find("\t<Discretization>");
	const std::string::size_type end = wall.find("</Discretization>\n");
	ASSERT_NE(begin, std::string::npos);
	ASSERT_NE(end, std::string::npos);
	wall.erase(begin, end + 18 - begin);
	m_tmp.writeFile("nogrid.h6p", wall);
	test::ProcessResult r = run({"nogrid.h6p"});
	EXPECT_EQ(r.exitCode, 8);
	EXPECT_EQ(r.err, "Invalid discretisation for x, y, z in project file found. Please check project file.\n");
	EXPECT_EQ(test::readFile(m_tmp.file("nogrid.h6p")), wall);

	r = run({"--help"});
	EXPECT_NE(r.out.find("\nExit codes:\n"), std::string::npos);
	EXPECT_NE(r.out.find("\n  8                 The grid of the project has no columns, rows or slices"), std::string::npos);
}


// The computed widths are written so that they read back unchanged: the layers of the example
// wall, discretised automatically and saved, sum exactly (as doubles, in file order) to their
// thicknesses; the written file discretised once more keeps them too.
TEST_F(HygrionDiscretiser, TheExampleWallKeepsItsLayerThicknesses) {
	m_tmp.writeFile("example.h6p", test::readFile(HYGRION_TEST_DATA_DIR "/../../examples/two_layer_wall.h6p"));
	const HYGRION::Project original = read("example.h6p");
	const std::vector<double> thickness = original.m_discretization.m_xSteps.m_data;
	ASSERT_EQ(thickness.size(), 2u);
	for (int run_ = 0; run_ < 2; ++run_) {
		test::ProcessResult r = run({"example.h6p"});
		ASSERT_EQ(r.exitCode, 0) << r.err;
		const HYGRION::Project p = read("example.h6p");
		const std::vector<double> & x = p.m_discretization.m_xSteps.m_data;
		double total = 0;
		for (double w : x)
			total += w;
		EXPECT_GT(x.size(), 10u);
		unsigned int layers = 0;
		for (const HYGRION::Assignment & a : p.m_assignments.m_assignmentList) {
			if (a.m_type != HYGRION::Assignment::ST_MATERIAL)
				continue;
			const HYGRION::Assignment * before = nullptr;
			for (const HYGRION::Assignment & b : original.m_assignments.m_assignmentList)
				if (b.m_referenceName == a.m_referenceName)
					before = &b;
			ASSERT_NE(before, nullptr);
			EXPECT_EQ(sum(x, a.m_range.x1, a.m_range.x2), thickness[before->m_range.x1]) << a.m_referenceName;
			++layers;
		}
		EXPECT_EQ(layers, 2u);
		EXPECT_EQ(total, thickness[0] + thickness[1]);
	}
}


namespace {

/*! The wall fixture with ny rows and nz slices of 1 cm. */
std::string wallWithRowsAndSlices(const std::string & wall, unsigned int ny, unsigned int nz) {
	const std::string xSteps = "<XSteps unit=\"m\">0.2 0.05</XSteps>\n";
	std::string steps = xSteps + "\t\t<YSteps unit=\"m\">";
	for (unsigned int j = 0; j < ny; ++j)
		steps += "0.01 ";
	steps += "</YSteps>\n\t\t<ZSteps unit=\"m\">";
	for (unsigned int k = 0; k < nz; ++k)
		steps += "0.01 ";
	steps += "</ZSteps>\n";
	std::string project = wall;
	const std::size_t at = project.find(xSteps);
	EXPECT_NE(at, std::string::npos);
	return project.replace(at, xSteps.size(), steps);
}

} // namespace


// A request for more than 20,000,000 elements ends with exit code 1 before the grid is
// built, and the project file stays as it was. Equidistant splitting is counted before the
// first element is split: 2 x 10^8 columns on the two-layer example; 0.2 m and 0.05 m in steps
// of 10^-8 m give 2 x 10^7 + 5 x 10^6 columns, each layer within the limit, both not.
TEST_F(HygrionDiscretiser, TooManyElementsAreRefusedBeforeTheGridIsBuilt) {
	const std::string example = test::readFile(HYGRION_TEST_DATA_DIR "/../../examples/two_layer_wall.h6p");
	ASSERT_FALSE(example.empty());
	m_tmp.writeFile("example.h6p", example);
	const std::string wall = copyFixture("wall.h6p");
	// a project whose own grid is too large: 2 x 4000 x 2501 elements
	const std::string large = wallWithRowsAndSlices(wall, 4000, 2501);
	m_tmp.writeFile("large.h6p", large);
	// 500 rows and 100 slices: more than 400 columns are too many
	const std::string rows = wallWithRowsAndSlices(wall, 500, 100);
	m_tmp.writeFile("rows.h6p", rows);

	struct Case {
		std::vector<std::string>	args;
		std::string					errStart;	///< the first line of standard error
		std::string					errEnd;		///< the rest
	};
	const std::string limit = " elements; at most 20000000 elements are allowed.\n";
	const Case cases[] = {
		{ {"--mode=equi", "--nXYZEach=(100000000,1,1)", "example.h6p"},
		  "The grid would have 200000000 x 1 x 1" + limit, "Error during equidistant discretization.\n" + CRITICAL },
		{ {"--mode=equi", "--dXYZ=(1e-8,1,1)", "wall.h6p", "-o", "out.h6p"},
		  "The grid would have 25000000 x 1 x 1" + limit, "Error during equidistant discretization.\n" + CRITICAL },
		// absurd counts from tiny widths are given in powers of ten
		{ {"--mode=equi", "--dXYZ=(1e-300,1,1)", "wall.h6p"},
		  "The grid would have 2.5e+299 x 1 x 1" + limit, "Error during equidistant discretization.\n" + CRITICAL },
		{ {"large.h6p"}, "The grid would have 2 x 4000 x 2501" + limit,
		  "Error while trying to update grid before actual discretisation takes place.\n" },
		// the variable steps stop at the first element that makes the grid too large
		{ {"--mode=vari", "--direction=X", "--left", "--minimumX=0.0001", "--maximumX=0.0004", "rows.h6p"},
		  "The grid would have ", " x 500 x 100" + limit + "Error during variable discretization.\n" + CRITICAL },
	};
	const std::vector<std::string> files = {"example.h6p", "large.h6p", "rows.h6p", "wall.h6p"};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.args.front());
		test::ProcessResult r = run(c.args);
		EXPECT_EQ(r.exitCode, 1);
		ASSERT_GE(r.err.size(), c.errStart.size() + c.errEnd.size()) << r.err;
		EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << r.err;
		EXPECT_EQ(r.err.substr(r.err.size() - c.errEnd.size()), c.errEnd) << r.err;
		EXPECT_EQ(r.out.compare(0, BANNER.size(), BANNER), 0) << r.out;
		EXPECT_EQ(test::readFile(m_tmp.file("example.h6p")), example);
		EXPECT_EQ(test::readFile(m_tmp.file("wall.h6p")), wall);
		EXPECT_EQ(test::readFile(m_tmp.file("large.h6p")), large);
		EXPECT_EQ(test::readFile(m_tmp.file("rows.h6p")), rows);
		EXPECT_EQ(m_tmp.entries(), files);
	}
	// the variable steps stop after the brick: its steps (at least 0.2/0.0004 = 500) and the
	// plaster column, not yet split
	test::ProcessResult r = run({"--mode=vari", "--direction=X", "--left", "--minimumX=0.0001", "--maximumX=0.0004",
								 "rows.h6p"});
	const std::size_t x = r.err.find(" x 500 x 100");
	ASSERT_NE(x, std::string::npos);
	const unsigned long columns = std::stoul(r.err.substr(std::string("The grid would have ").size()));
	EXPECT_GE(columns, 501ul);
	EXPECT_LT(columns, 1000ul);
}


// What the program cannot do it refuses with exit code 1 and its message, before anything is
// written: an output option without a name (which would make the run overwrite the project
// file), and element widths that are not finite and greater than zero, in the range to be
// discretised or anywhere in the grid to be written. The project file, another input and an
// existing output file stay byte-identical, and no file appears.
TEST_F(HygrionDiscretiser, RefusesAnEmptyOutputNameAndInvalidWidths) {
	const std::string wall = copyFixture("wall.h6p");
	const auto withXSteps = [&](const std::string & name, const std::string & steps) {
		std::string project = wall;
		const std::string original = "<XSteps unit=\"m\">0.2 0.05</XSteps>";
		project.replace(project.find(original), original.size(), "<XSteps unit=\"m\">" + steps + "</XSteps>");
		m_tmp.writeFile(name, project);
	};
	withXSteps("zero.h6p", "0 0.05");
	withXSteps("negative.h6p", "-0.2 0.05");
	withXSteps("lastzero.h6p", "0.2 0");
	// a third column behind the material layers, outside the selected range
	withXSteps("outside.h6p", "0.2 0.05 -1e-3");
	{
		std::string project = wall;
		const std::string original = "<XSteps unit=\"m\">0.2 0.05</XSteps>";
		project.replace(project.find(original), original.size(),
						original + "\n\t\t<YSteps unit=\"m\">0.5 -0.5</YSteps>");
		m_tmp.writeFile("ysteps.h6p", project);
	}
	m_tmp.writeFile("out.h6p", "an existing output file");

	const auto width = [](const std::string & value, const char * direction, int index, const char * where) {
		return "Invalid element width '" + value + "' in " + direction + "-direction at index " + std::to_string(index)
			+ " of the " + where + "; element widths must be finite and greater than zero.\n";
	};
	struct Case {
		std::vector<std::string>	args;
		std::string					err;
	};
	const Case cases[] = {
		// an empty output name, in every form; also when a name given before is emptied
		{ {"-o=", "wall.h6p"}, "Missing value for option '-o='.\n" },
		{ {"wall.h6p", "--output-file="}, "Missing value for option '--output-file='.\n" },
		{ {"wall.h6p", "-o", ""}, "Missing value for option '-o='.\n" },
		{ {"wall.h6p", "--output-file", " "}, "Missing value for option '--output-file= '.\n" },
		{ {"-o=out.h6p", "wall.h6p", "-o="}, "Missing value for option '-o='.\n" },
		{ {"-o=", "--mode=", "wall.h6p"}, "Missing value for option '-o='.\n" },
		// widths of the range, in every mode
		{ {"zero.h6p", "-o=out.h6p"}, width("0", "X", 0, "discretisation range") },
		{ {"--mode=equi", "--nXYZEach=(2,1,1)", "zero.h6p"}, width("0", "X", 0, "discretisation range") },
		{ {"--mode=vari", "--left", "negative.h6p", "-o=out.h6p"}, width("-0.2", "X", 0, "discretisation range") },
		{ {"--mode=equi", "--dXYZ=(0.01,1,1)", "lastzero.h6p"}, width("0", "X", 1, "discretisation range") },
		{ {"--direction=X", "ysteps.h6p", "-o=out.h6p"}, width("-0.5", "Y", 1, "discretisation range") },
		// a width outside the range is found in the grid before it is written
		{ {"--selection=(0,0,0);(1,0,0)", "outside.h6p", "-o=out.h6p"}, width("-0.001", "X", 47, "discretised grid") },
		{ {"--mode=equi", "--nXYZEach=(2,1,1)", "--selection=(0,0,0);(1,0,0)", "outside.h6p"},
		  width("-0.001", "X", 4, "discretised grid") },
	};
	const std::vector<std::string> files = m_tmp.entries();
	std::vector<std::string> contents;
	for (const std::string & f : files)
		contents.push_back(test::readFile(m_tmp.file(f)));
	for (const Case & c : cases) {
		std::string line;
		for (const std::string & a : c.args)
			line += a + " ";
		SCOPED_TRACE(line);
		test::ProcessResult r = run(c.args);
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_EQ(r.err, c.err);
		EXPECT_EQ(r.out.compare(0, BANNER.size(), BANNER), 0) << r.out;
		EXPECT_EQ(r.out.find("Writing project"), std::string::npos) << r.out;
		ASSERT_EQ(m_tmp.entries(), files);
		for (std::size_t f = 0; f < files.size(); ++f)
			EXPECT_EQ(test::readFile(m_tmp.file(files[f])), contents[f]) << files[f];
	}

	// a name given after an empty one counts; the rotation-symmetric grid's single slice of
	// width 0 is valid
	std::string rsym = wall;
	const std::string original = "<XSteps unit=\"m\">0.2 0.05</XSteps>";
	rsym.replace(rsym.find(original), original.size(), original + "\n\t\t<ZSteps unit=\"m\">0</ZSteps>");
	m_tmp.writeFile("rsym.h6p", rsym);
	test::ProcessResult r = run({"--mode=equi", "--nXYZEach=(2,1,1)", "-o=", "rsym.h6p", "-o=new.h6p"});
	EXPECT_EQ(r.exitCode, 0) << r.err;
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(test::readFile(m_tmp.file("rsym.h6p")), rsym);
	HYGRION::Project p = read("new.h6p");
	expectSteps(p.m_discretization.m_xSteps.m_data, {0.1, 0.1, 0.025, 0.025});
	expectSteps(p.m_discretization.m_zSteps.m_data, {0});
}
