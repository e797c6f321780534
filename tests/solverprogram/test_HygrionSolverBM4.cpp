// HAMSTAD benchmark 4 under its driving rain (tests/data/solverprogram/HAMSTAD_BM4: the wall,
// hourly climate, rain and interior vapour pressure of the benchmark's definition) computed by
// the built programs on the grid the discretiser makes by default and on four refined grids, with
// the default solver settings, each to the end of its 120 h. On the thin elements of the refined
// grids the masonry beside the rain-wetted surface sits at saturation, where its storage table
// holds 0.013 kg/m3 between a suction of 1000 Pa and 0: runs on them once crawled there (steps of
// milliseconds for hours of rain) or gave up.
//
// Independent of the solver: the water the wall holds at the end equals what entered through its
// two surfaces (the time integrals of the reported surface fluxes) within 1e-3 of what entered
// outside, and no element holds more than its material's saturation (157 kg/m3 in the masonry,
// 209 kg/m3 in the finishing).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ResultRows.h"
#include "TestHelpers.h"
#include "TestProcess.h"

// clang tells of the address sanitizer only through __has_feature
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HYGRION_CLANG_ASAN 1
#endif
#endif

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


class HamstadBM4Rain : public ::testing::TestWithParam<Grid> {};

} // namespace


TEST_P(HamstadBM4Rain, RunsToItsEndAndClosesItsBalance) {
	const Grid & grid = GetParam();
	test::TempDir dir;
	namespace fs = std::filesystem;
	fs::copy(HYGRION_TEST_DATA_DIR "/solverprogram/HAMSTAD_BM4", dir.path(), fs::copy_options::recursive);
	fs::create_directories(dir.path() + "/materials");
	for (const char * m : {"HAMSTAD_BM4_LOAD.m6", "HAMSTAD_BM4_FINISHING.m6"})
		fs::copy_file(std::string(HYGRION_TEST_DATA_DIR) + "/model/" + m, dir.path() + "/materials/" + m);

	std::vector<std::string> args = grid.options;
	args.push_back("HAMSTAD_BM4.h6p");
	const test::ProcessResult discretised = test::runProcess(HYGRION_DISCRETISER, args, dir.path());
	ASSERT_EQ(discretised.exitCode, 0) << discretised.out << discretised.err;
	// the finest grid takes 80 to 90 s in a Release build (its Newton iterations fail often in the
	// knee of the masonry's retention table, see docs/grid.md): under the sanitizers, several
	// times that; the Release suite runs it
	const bool finest = grid.elements > 1000;
#if defined(__SANITIZE_ADDRESS__) || defined(HYGRION_CLANG_ASAN)
	if (finest)
		GTEST_SKIP() << "the " << grid.elements << "-element grid takes minutes under the sanitizers";
#endif
	test::BackgroundProcess solver(HYGRION_SOLVER, {"--num-threads=1", "HAMSTAD_BM4.h6p"}, dir.path());
	const test::ProcessResult solved = solver.wait(finest ? 280 : 120);
	ASSERT_EQ(solved.exitCode, 0) << solved.out.substr(solved.out.size() > 4000 ? solved.out.size() - 4000 : 0)
								  << solved.err;

	const std::string results = dir.path() + "/HAMSTAD_BM4/results/";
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
	ASSERT_EQ(profile.values.front().size(), grid.elements);

	// the masonry fills the first 100 mm, its elements numbered from the outside
	unsigned int masonry = 0;
	{
		const std::string steps = test::readFile(dir.path() + "/HAMSTAD_BM4.h6p");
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
		for (unsigned int e = 0; e < grid.elements; ++e) {
			const double saturated = e < masonry ? 157 : 209;
			ASSERT_TRUE(std::isfinite(profile.values[h][e])) << h << " h, element " << e;
			ASSERT_LE(profile.values[h][e], saturated * (1 + 1e-6)) << h << " h, element " << e;
		}

	// the balance: kg per m2 of wall (elements 1 m high and deep), gains positive into the wall
	const double held = total.values.back()[0] - total.values.front()[0];
	const double enteredOutside = outside.values.back()[0] - outside.values.front()[0];
	const double enteredInside = inside.values.back()[0] - inside.values.front()[0];
	EXPECT_GT(enteredOutside, 15) << "the showers wet the wall";
	EXPECT_NEAR(held, enteredOutside + enteredInside, 1e-3 * enteredOutside)
		<< "held " << held << " kg/m2, entered " << enteredOutside << " outside and " << enteredInside << " inside";
}


INSTANTIATE_TEST_SUITE_P(Grids, HamstadBM4Rain, ::testing::ValuesIn(GRIDS), gridName);
