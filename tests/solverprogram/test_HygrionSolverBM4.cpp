// HAMSTAD benchmark 4 under its driving rain (tests/data/solverprogram/HAMSTAD_BM4: the wall,
// hourly climate, rain and interior vapour pressure of the benchmark's definition) computed by
// the built programs on the grid the discretiser makes by default and on four refined grids, with
// the default solver settings, each to the end of its 120 h. On the thin elements of the refined
// grids the masonry beside the rain-wetted surface sits at saturation, where its storage table
// holds 0.013 kg/m3 between a suction of 1000 Pa and 0: runs on them once crawled there (steps of
// milliseconds for hours of rain) or gave up.
//
// Independent of the solver: the water the wall holds at the end equals what entered through its
// two surfaces (the time integrals of the reported surface fluxes) within 5e-4 of what entered
// outside, and no element holds more than its material's saturation (157 kg/m3 in the masonry,
// 209 kg/m3 in the finishing).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ResultRows.h"
#include "TestHelpers.h"
#include "TestProcess.h"
#include "TestSanitizer.h"

namespace {

struct Grid {
	const char *				name;
	std::vector<std::string>	options;	///< of HygrionDiscretiser
	unsigned int				elements;
};

const Grid GRIDS[] = {
	{"Default", {}, 34},
	{"Recommended_0_2mm_1mm", {"--minimumX=0.0002", "--maximumX=0.001"}, 137},
	{"Minimum_0_2mm", {"--minimumX=0.0002"}, 60},
	{"Minimum_0_2mm_Maximum_2mm", {"--minimumX=0.0002", "--maximumX=0.002"}, 88},
	{"Minimum_0_02mm_Stretch_1_05_Maximum_0_1mm", {"--minimumX=0.00002", "--stretchX=1.05", "--maximumX=0.0001"}, 1268},
};

std::string gridName(const ::testing::TestParamInfo<Grid> & info) {
	return info.param.name;
}


/*! The fixture and its materials into 'folder'. */
void copyFixture(const std::string & folder) {
	namespace fs = std::filesystem;
	fs::copy(HYGRION_TEST_DATA_DIR "/solverprogram/HAMSTAD_BM4", folder, fs::copy_options::recursive);
	fs::create_directories(folder + "/materials");
	for (const char * m : {"HAMSTAD_BM4_LOAD.m6", "HAMSTAD_BM4_FINISHING.m6"})
		fs::copy_file(std::string(HYGRION_TEST_DATA_DIR) + "/model/" + m, folder + "/materials/" + m);
}

/*! The outputs of a run of the fixture in 'folder' on a grid of 'elements': a row every hour to
	the end of its 120 h, every element at or below its material's saturation times (1 +
	'margin'), and the water held at the end what entered through the two surfaces within 5e-4
	of what entered outside.
*/
void expectWholeRunWithinSaturation(const std::string & folder, unsigned int elements, double margin) {
	const std::string results = folder + "/HAMSTAD_BM4/results/";
	const test::Rows profile = test::readRows(results + "MoistureProfile.h6o");
	const test::Rows total = test::readRows(results + "MoistureTotal.h6o");
	const test::Rows outside = test::readRows(results + "MoistureGainExterior.h6o");
	const test::Rows inside = test::readRows(results + "MoistureGainInterior.h6o");
	// every hour to the end
	ASSERT_EQ(profile.times.size(), 121u);
	EXPECT_EQ(profile.times.back(), 120 * 3600.0);
	ASSERT_EQ(total.times, profile.times);
	ASSERT_EQ(outside.times, profile.times);
	ASSERT_EQ(inside.times, profile.times);
	ASSERT_EQ(profile.values.front().size(), elements);

	// the masonry fills the first 100 mm, its elements numbered from the outside
	unsigned int masonry = 0;
	{
		const std::string steps = test::readFile(folder + "/HAMSTAD_BM4.h6p");
		const std::size_t at = steps.find("<XSteps unit=\"m\">");
		ASSERT_NE(at, std::string::npos);
		std::istringstream in(steps.substr(at + 17));
		double x = 0, w = 0;
		while (in >> w && x + w / 2 < 0.1) {
			x += w;
			++masonry;
		}
	}
	ASSERT_GT(masonry, 0u);
	for (std::size_t h = 0; h < profile.times.size(); ++h)
		for (unsigned int e = 0; e < elements; ++e) {
			const double saturated = e < masonry ? 157 : 209;
			ASSERT_TRUE(std::isfinite(profile.values[h][e])) << h << " h, element " << e;
			ASSERT_LE(profile.values[h][e], saturated * (1 + margin)) << h << " h, element " << e;
		}

	// the balance: kg per m2 of wall (elements 1 m high and deep), gains positive into the wall
	const double held = total.values.back()[0] - total.values.front()[0];
	const double enteredOutside = outside.values.back()[0] - outside.values.front()[0];
	const double enteredInside = inside.values.back()[0] - inside.values.front()[0];
	EXPECT_GT(enteredOutside, 15) << "the showers wet the wall";
	// (in the test report: the balance's error in percent of what entered outside)
	std::ostringstream balance;
	balance.precision(4);
	balance << 100 * (held - enteredOutside - enteredInside) / enteredOutside;
	::testing::Test::RecordProperty("BalancePercent", balance.str());
	EXPECT_NEAR(held, enteredOutside + enteredInside, 5e-4 * enteredOutside)
		<< "held " << held << " kg/m2, entered " << enteredOutside << " outside and " << enteredInside << " inside";
}

class HamstadBM4Rain : public ::testing::TestWithParam<Grid> {};

} // namespace


TEST_P(HamstadBM4Rain, RunsToItsEndAndClosesItsBalance) {
	const Grid & grid = GetParam();
	test::TempDir dir;
	copyFixture(dir.path());

	std::vector<std::string> args = grid.options;
	args.push_back("HAMSTAD_BM4.h6p");
	const test::ProcessResult discretised = test::runProcess(HYGRION_DISCRETISER, args, dir.path());
	ASSERT_EQ(discretised.exitCode, 0) << discretised.out << discretised.err;
	// the finest grid takes 70 to 95 s in a Release build (its Newton iterations fail often in the
	// knee of the masonry's retention table, see docs/grid.md): under the sanitizers, several
	// times that; the Release suite runs it
	const bool finest = grid.elements > 1000;
#if HYGRION_TEST_ASAN
	if (finest)
		GTEST_SKIP() << "the " << grid.elements << "-element grid takes minutes under the sanitizers";
#endif
	test::BackgroundProcess solver(HYGRION_SOLVER, {"--num-threads=1", "HAMSTAD_BM4.h6p"}, dir.path());
	const test::ProcessResult solved = solver.wait(finest ? 280 : 120);
	ASSERT_EQ(solved.exitCode, 0) << solved.out.substr(solved.out.size() > 4000 ? solved.out.size() - 4000 : 0)
								  << solved.err;

	expectWholeRunWithinSaturation(dir.path(), grid.elements, 1e-6);
}


INSTANTIATE_TEST_SUITE_P(Grids, HamstadBM4Rain, ::testing::ValuesIn(GRIDS), gridName);


// Without the overfilling limit (PreventOverfilling off), in a harder set-up of the same wall: the
// finishing conducts liquid water as its law gives with the last coefficient of ln Kl ten times
// the benchmark's (2.5969e-8; at most lg Kl -7), the exterior vapour exchange and the rain are at
// a constant 10 C, and the interior vapour pressure ramps an hour earlier. On the grid of at most
// 0.2 mm at borders and surfaces and 1 mm anywhere the finishing beside the wet masonry sits at
// saturation, where the storage functions are flat: the run once gave up there after 66.8 h.
// It runs to its end, no element above saturation (within 1e-9) and its balance within 0.05 %.
namespace {

/*! The finishing's lgKl(Theta_l) rewritten from ln Kl = sum a_i (w - 120)^i (w in kg/m3), at most -7. */
std::string conductiveFinishing(const std::string & material) {
	const double A[] = {-33, 0.0704, -0.0001742, -2.7953e-06, -1.1566e-07, 2.5969e-08};
	std::istringstream in(material);
	std::string out, line;
	bool next = false, values = false;
	std::vector<double> theta;
	while (std::getline(in, line)) {
		if (values) {
			std::string row = "     ";
			for (double t : theta) {
				const double w = 1000 * t - 120;
				double ln = 0;
				for (int i = 5; i >= 0; --i)
					ln = ln * w + A[i];
				row += " " + std::to_string(std::min(ln / std::log(10.0), -7.0));
			}
			line = row;
			values = false;
		}
		else if (next) {
			std::istringstream x(line);
			for (double t; x >> t; )
				theta.push_back(t);
			next = false;
			values = true;
		}
		else if (line.find("FUNCTION") != std::string::npos && line.find("lgKl(Theta_l)") != std::string::npos)
			next = true;
		out += line + "\n";
	}
	return out;
}

/*! The hourly series of a climate file one hour earlier: every value moves to the hour before
	it, the last one stays.
*/
std::string anHourEarlier(const std::string & series) {
	std::istringstream in(series);
	std::string line, out;
	std::vector<std::string> times, values;
	while (std::getline(in, line)) {
		const std::size_t at = line.rfind(' ');
		if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) && at != std::string::npos) {
			times.push_back(line.substr(0, at));
			values.push_back(line.substr(at + 1));
		}
		else
			out += line + "\n";
	}
	for (std::size_t i = 0; i < times.size(); ++i)
		out += times[i] + " " + values[std::min(i + 1, values.size() - 1)] + "\n";
	return out;
}

/*! Replaces the only 'from' in 'text' by 'to' (a failure when it is not there once). */
void replaceOnce(std::string & text, const std::string & from, const std::string & to) {
	const std::size_t at = text.find(from);
	ASSERT_NE(at, std::string::npos) << from;
	ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from;
	text.replace(at, from.size(), to);
}

} // namespace


TEST(HamstadBM4RainWithoutTheLimit, RunsToItsEndOnTheRecommendedGrid) {
	test::TempDir dir;
	copyFixture(dir.path());
	const std::string folder = dir.path();
	std::string project = test::readFile(folder + "/HAMSTAD_BM4.h6p");
	const std::string strict = "<KOR:Flag name=\"UseStrictMaterialChecks\">false</KOR:Flag>\n";
	ASSERT_NO_FATAL_FAILURE(replaceOnce(project, strict,
										strict + "\t\t\t<KOR:Flag name=\"PreventOverfilling\">false</KOR:Flag>\n"));
	const std::string vapour = "\t\t\t<ClimateCondition name=\"Exterior vapour pressure\"";
	ASSERT_NO_FATAL_FAILURE(replaceOnce(project, vapour,
										"\t\t\t<ClimateCondition name=\"Ten degrees\" type=\"Temperature\" kind=\"Constant\">\n"
										"\t\t\t\t<KOR:Parameter name=\"ConstantValue\" unit=\"C\">10</KOR:Parameter>\n"
										"\t\t\t</ClimateCondition>\n\n" + vapour));
	const std::string exterior = "<CCReference type=\"Temperature\">Exterior temperature</CCReference>\n";
	for (const char * next : {"\t\t\t\t<CCReference type=\"VaporPressure\">",
							  "\t\t\t\t<CCReference type=\"RelativeHumidity\">"})
		ASSERT_NO_FATAL_FAILURE(replaceOnce(project, exterior + next,
											"<CCReference type=\"Temperature\">Ten degrees</CCReference>\n" + std::string(next)));
	test::writeFile(folder + "/HAMSTAD_BM4.h6p", project);
	const std::string finishing = folder + "/materials/HAMSTAD_BM4_FINISHING.m6";
	test::writeFile(finishing, conductiveFinishing(test::readFile(finishing)));
	const std::string interior = folder + "/climate/InteriorVaporPressure.ccd";
	test::writeFile(interior, anHourEarlier(test::readFile(interior)));

	const test::ProcessResult discretised = test::runProcess(HYGRION_DISCRETISER,
															 {"--minimumX=0.0002", "--maximumX=0.001", "HAMSTAD_BM4.h6p"}, folder);
	ASSERT_EQ(discretised.exitCode, 0) << discretised.out << discretised.err;
	test::BackgroundProcess solver(HYGRION_SOLVER, {"--num-threads=1", "HAMSTAD_BM4.h6p"}, folder);
	const test::ProcessResult solved = solver.wait(120);
	ASSERT_EQ(solved.exitCode, 0) << solved.out.substr(solved.out.size() > 4000 ? solved.out.size() - 4000 : 0)
								  << solved.err;
	expectWholeRunWithinSaturation(folder, 137, 1e-9);
}


// Without the overfilling limit on every grid named in the grid study, in the benchmark's own
// set-up but for the finishing, which conducts liquid water ten times as well as the benchmark's
// (its lg Kl one higher throughout), and the interior vapour pressure, which ramps an hour
// earlier: the exterior vapour exchange and the rain at the equivalent exterior temperature.
// With the wall's materials of the fixture and of the database (whose masonry storage is smooth
// to the last pascal below saturation, where the fixture's table has its knee at 1 kPa): the
// showers saturate the masonry and, with the database's, the whole wall. The runs once gave up
// at 65 h, or lost up to 1.6 % of the balance there, or crawled: the saturated surface took up
// the rain or let it run off within a tenth of a pascal, and Newton matrices of the one regime
// made the other's iteration stop, after one correction below the tolerances, far from the
// solution; on the finest grid an element of the fixture's masonry, 26 mm into the wall, sat
// where a saturation line 1e-5 wide left the storage function with a fifth of the function's
// slope, swung across that kink at every Newton iteration and held the steps at 1 ms from
// 66.95 h on for minutes (the line now starts where the function is less steep). Each runs to the end of its 120 h, its balance within 0.05 %, no element above
// saturation by more than 1e-6, at the hourly profiles nor between them (the largest water
// content of each layer over all steps).
namespace {

/*! The finishing's lgKl(Theta_l) one higher throughout: ten times its conductivity. */
std::string tenTimesAsConductive(const std::string & material) {
	std::istringstream in(material);
	std::string out, line;
	int row = 0;	// 1: the function's head was read, 2: its water contents
	while (std::getline(in, line)) {
		if (row == 2) {
			std::istringstream values(line);
			std::ostringstream raised;
			raised.precision(17);
			raised << "     ";
			for (double v; values >> v; )
				raised << " " << v + 1;
			line = raised.str();
			row = 0;
		}
		else if (row == 1)
			row = 2;
		else if (line.find("FUNCTION") != std::string::npos && line.find("lgKl(Theta_l)") != std::string::npos)
			row = 1;
		out += line + "\n";
	}
	return out;
}

struct Materials {
	const char *	name;
	const char *	masonry;	///< file, from the source tree
	const char *	finishing;
};

const Materials FIXTURE_MATERIALS = {"Fixture", "tests/data/model/HAMSTAD_BM4_LOAD.m6",
									 "tests/data/model/HAMSTAD_BM4_FINISHING.m6"};
const Materials DATABASE_MATERIALS = {"Database", "resources/DB_materials/HAMSTAD_BM4_LoadBearingMasonry_1004.m6",
									  "resources/DB_materials/HAMSTAD_BM4_FinishingPlaster_1005.m6"};

const Grid LIMITLESS_GRIDS[] = {
	{"Recommended_0_2mm_1mm", {"--minimumX=0.0002", "--maximumX=0.001"}, 137},
	{"Minimum_0_2mm", {"--minimumX=0.0002"}, 60},
	{"Minimum_0_2mm_Maximum_2mm", {"--minimumX=0.0002", "--maximumX=0.002"}, 88},
	{"Minimum_0_05mm_Stretch_1_1_Maximum_0_25mm", {"--minimumX=0.00005", "--stretchX=1.1", "--maximumX=0.00025"}, 516},
	{"Minimum_0_02mm_Stretch_1_05_Maximum_0_1mm", {"--minimumX=0.00002", "--stretchX=1.05", "--maximumX=0.0001"}, 1268},
	{"Minimum_0_01mm_Stretch_1_05_Maximum_0_05mm", {"--minimumX=0.00001", "--stretchX=1.05", "--maximumX=0.00005"}, 2468},
};

/*! The output file 'name' of the largest moisture mass density of some elements over all steps. */
std::string wettestOutput(const std::string & name) {
	return "\t\t\t<OutputFile name=\"" + name + "\">\n"
		   "\t\t\t\t<Quantity unit=\"kg/m3\">MoistureMassDensity</Quantity>\n"
		   "\t\t\t\t<TimeType>Max</TimeType>\n"
		   "\t\t\t\t<SpaceType>Max</SpaceType>\n"
		   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
		   "\t\t\t</OutputFile>\n";
}

/*! The assignment of the output 'output' to the elements 'first' to 'last'. */
std::string elementAssignment(const std::string & output, unsigned int first, unsigned int last) {
	return "\t\t<Assignment type=\"Output\" location=\"Element\">\n"
		   "\t\t\t<Reference>" + output + "</Reference>\n"
		   "\t\t\t<Range>" + std::to_string(first) + " 0 " + std::to_string(last) + " 0</Range>\n"
		   "\t\t</Assignment>\n";
}

/*! The number of masonry elements (the first 100 mm) of the discretised project 'text'. */
unsigned int masonryElements(const std::string & text) {
	const std::size_t at = text.find("<XSteps unit=\"m\">");
	if (at == std::string::npos)
		return 0;
	std::istringstream in(text.substr(at + 17));
	double x = 0, w = 0;
	unsigned int n = 0;
	while (in >> w && x + w / 2 < 0.1) {
		x += w;
		++n;
	}
	return n;
}

class HamstadBM4RainWithoutTheLimitOnEveryGrid
	: public ::testing::TestWithParam<std::tuple<const Materials *, Grid> > {};

std::string limitlessName(const ::testing::TestParamInfo<std::tuple<const Materials *, Grid> > & info) {
	return std::string(std::get<0>(info.param)->name) + "_" + std::get<1>(info.param).name;
}

} // namespace


TEST_P(HamstadBM4RainWithoutTheLimitOnEveryGrid, RunsToItsEndWithinSaturationAndItsBalance) {
	const Materials & materials = *std::get<0>(GetParam());
	const Grid & grid = std::get<1>(GetParam());
	const bool finest = grid.elements > 2000;
	// the 0.02 mm grid takes 70 s in a Release build, the finest 120 to 220 s, several times that under
	// the sanitizers
#if HYGRION_TEST_ASAN
	if (grid.elements > 1000)
		GTEST_SKIP() << "the " << grid.elements << "-element grid takes minutes under the sanitizers";
#endif
	test::TempDir dir;
	copyFixture(dir.path());
	const std::string folder = dir.path();
	const std::string source = HYGRION_TEST_DATA_DIR "/../../";
	test::writeFile(folder + "/materials/HAMSTAD_BM4_LOAD.m6", test::readFile(source + materials.masonry));
	test::writeFile(folder + "/materials/HAMSTAD_BM4_FINISHING.m6",
					tenTimesAsConductive(test::readFile(source + materials.finishing)));
	const std::string interior = folder + "/climate/InteriorVaporPressure.ccd";
	test::writeFile(interior, anHourEarlier(test::readFile(interior)));
	std::string project = test::readFile(folder + "/HAMSTAD_BM4.h6p");
	const std::string strict = "<KOR:Flag name=\"UseStrictMaterialChecks\">false</KOR:Flag>\n";
	ASSERT_NO_FATAL_FAILURE(replaceOnce(project, strict,
										strict + "\t\t\t<KOR:Flag name=\"PreventOverfilling\">false</KOR:Flag>\n"));
	// twelve digits in the outputs: the profiles tell 1e-6 of saturation
	ASSERT_NO_FATAL_FAILURE(replaceOnce(project, "\t<Outputs>\n", "\t<Outputs>\n\t\t<AsciiPrecision>12</AsciiPrecision>\n"));
	test::writeFile(folder + "/HAMSTAD_BM4.h6p", project);

	std::vector<std::string> args = grid.options;
	args.push_back("HAMSTAD_BM4.h6p");
	const test::ProcessResult discretised = test::runProcess(HYGRION_DISCRETISER, args, folder);
	ASSERT_EQ(discretised.exitCode, 0) << discretised.out << discretised.err;
	// the largest water content of each layer over the steps
	project = test::readFile(folder + "/HAMSTAD_BM4.h6p");
	const unsigned int masonry = masonryElements(project);
	ASSERT_GT(masonry, 0u);
	ASSERT_LT(masonry, grid.elements);
	ASSERT_NO_FATAL_FAILURE(replaceOnce(project, "\t\t</OutputFiles>\n",
										wettestOutput("WettestMasonry") + wettestOutput("WettestFinishing")
										+ "\t\t</OutputFiles>\n"));
	ASSERT_NO_FATAL_FAILURE(replaceOnce(project, "\t</Assignments>\n",
										elementAssignment("WettestMasonry", 0, masonry - 1)
										+ elementAssignment("WettestFinishing", masonry, grid.elements - 1)
										+ "\t</Assignments>\n"));
	test::writeFile(folder + "/HAMSTAD_BM4.h6p", project);

	// under the sanitizers the 516-element grid takes from 100 s on a quiet machine to more than
	// 200 s on a busy one: it has the time of the finest grid (and its 15 minutes in CTest)
	const bool slow = finest || (HYGRION_TEST_ASAN && grid.elements > 500);
	test::BackgroundProcess solver(HYGRION_SOLVER, {"--num-threads=1", "HAMSTAD_BM4.h6p"}, folder);
	const test::ProcessResult solved = solver.wait(slow ? 840 : 200);
	ASSERT_EQ(solved.exitCode, 0) << solved.out.substr(solved.out.size() > 4000 ? solved.out.size() - 4000 : 0)
								  << solved.err;
	expectWholeRunWithinSaturation(folder, grid.elements, 1e-6);
	const std::string results = folder + "/HAMSTAD_BM4/results/";
	for (const std::pair<const char *, double> & layer : {std::make_pair("WettestMasonry", 157.0),
														  std::make_pair("WettestFinishing", 209.0)}) {
		const test::Rows wettest = test::readRows(results + layer.first + ".h6o");
		ASSERT_EQ(wettest.times.size(), 121u) << layer.first;
		double wettestOfAll = 0;
		for (std::size_t h = 0; h < wettest.times.size(); ++h) {
			ASSERT_LE(wettest.values[h][0], layer.second * (1 + 1e-6)) << layer.first << ", " << h << " h";
			wettestOfAll = std::max(wettestOfAll, wettest.values[h][0]);
		}
		EXPECT_GT(wettestOfAll, layer.second * (1 - 1e-3)) << layer.first << ": the showers saturate it";
	}
}


INSTANTIATE_TEST_SUITE_P(Grids, HamstadBM4RainWithoutTheLimitOnEveryGrid,
						 ::testing::Combine(::testing::Values(&FIXTURE_MATERIALS, &DATABASE_MATERIALS),
											::testing::ValuesIn(LIMITLESS_GRIDS)), limitlessName);
