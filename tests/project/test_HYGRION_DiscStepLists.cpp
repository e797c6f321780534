#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <HYGRION_Disc.h>

#include "ProjectTestUtils.h"

using HYGRION::Disc;
using Steps = std::vector<double>;

namespace {

/*! Sum in index order, the way the grid adds up its widths. */
double sumInOrder(const Steps & s) {
	double sum = 0;
	for (double w : s)
		sum += w;
	return sum;
}

/*! Expects 'actual' to hold the 'expected' widths within a few units in the last place. */
void expectSteps(const Steps & actual, const Steps & expected) {
	ASSERT_EQ(actual.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(actual[i], expected[i], 1e-15*std::max(1.0, std::fabs(expected[i]))) << "step " << i;
}

const std::string TOO_LARGE = "Minimum step size is too large, must be smaller than minimum element width / 3. | [Disc::doubleSidedDisc]\n";

} // namespace


TEST(DiscStepLists, EquidistantRoundsTheCountHalvesUp) {
	Steps s;
	// 0.2/0.03 = 6.67 -> 7 steps of 0.0285714
	Disc::calcEquidistantSteps(0.2, 0.03, s);
	ASSERT_EQ(s.size(), 7u);
	EXPECT_NEAR(s[0], 0.0285714285714, 1e-13);
	EXPECT_EQ(s[0], 0.2/7);
	EXPECT_EQ(sumInOrder(s), 0.2);

	// 0.625/0.25 = 2.5 exactly -> 3 steps; 0.375/0.25 = 1.5 -> 2 steps
	Disc::calcEquidistantSteps(0.625, 0.25, s);
	expectSteps(s, { 0.625/3, 0.625/3, 0.625/3 });
	EXPECT_EQ(sumInOrder(s), 0.625);
	Disc::calcEquidistantSteps(0.375, 0.25, s);
	EXPECT_EQ(s, Steps({ 0.1875, 0.1875 }));

	// not wider than the step width: one step, the old content replaced
	Disc::calcEquidistantSteps(0.03, 0.03, s);
	EXPECT_EQ(s, Steps({ 0.03 }));
}


TEST(DiscStepLists, SingleSidedIncrementalMergesTheRemainder) {
	Steps s;
	// 0.01, 0.015, 0.0225, 0.03375 (sum 0.08125), rest 0.01875; merging the last two:
	// (0.01875 + 0.03375 + 0.0225)/4 = 0.01875 for four steps
	Disc::singleSidedDisc(0.1, 0.01, 1.5, s);
	expectSteps(s, { 0.01, 0.015, 0.01875, 0.01875, 0.01875, 0.01875 });
	EXPECT_EQ(sumInOrder(s), 0.1);

	// W = 3d: d and 1.5d appended, rest 0.5d; both merged: four steps of 0.75d, narrower than d
	Disc::singleSidedDisc(0.75, 0.25, 1.5, s);
	EXPECT_EQ(s, Steps({ 0.1875, 0.1875, 0.1875, 0.1875 }));

	// a growth factor of exactly 1 ends: W = 1, d = 0.25 appends three steps (rest 0.25 is not
	// wider than 0.25), then merges all three with the rest: (0.25 + 3*0.25)/5 = 0.2 each
	Disc::singleSidedDisc(1, 0.25, 1.0, s);
	expectSteps(s, { 0.2, 0.2, 0.2, 0.2, 0.2 });
	EXPECT_EQ(sumInOrder(s), 1.0);
}


TEST(DiscStepLists, DoubleSidedIncrementalMiddleOfThirdsHalvesOrOne) {
	Steps s;
	// 0.01, 0.015 on each side, the middle 0.05 in three thirds
	Disc::doubleSidedDisc(0.1, 0.01, 1.5, s);
	expectSteps(s, { 0.01, 0.015, 0.05/3, 0.05/3, 0.05/3, 0.015, 0.01 });
	EXPECT_EQ(sumInOrder(s), 0.1);

	// W = 3d: three steps of d (the middle is a single step of d)
	Disc::doubleSidedDisc(0.75, 0.25, 1.5, s);
	EXPECT_EQ(s, Steps({ 0.25, 0.25, 0.25 }));

	// d = 1, r = 1.2, W = 4.7: left 1, rest 2.7 < 3*1.2; thirds of 0.9 are narrower than 1 -> halves
	Disc::doubleSidedDisc(4.7, 1, 1.2, s);
	expectSteps(s, { 1, 1.35, 1.35, 1 });
	EXPECT_EQ(sumInOrder(s), 4.7);

	// thirds narrower than the last left step by less than the relative tolerance 1e-5 stay thirds
	const double rest = 3/1.000005;
	Disc::doubleSidedDisc(2 + rest, 1, 1.2, s);
	expectSteps(s, { 1, rest/3, rest/3, rest/3, 1 });
	const double rest2 = 3/1.00002;
	Disc::doubleSidedDisc(2 + rest2, 1, 1.2, s);
	expectSteps(s, { 1, rest2/2, rest2/2, 1 });

	// d = 1, r = 2, W = 3.5: left 1, rest 1.5 <= 2*2, halves 0.75 < 1 -> one middle step
	Disc::doubleSidedDisc(3.5, 1, 2, s);
	EXPECT_EQ(s, Steps({ 1, 1.5, 1 }));
}


TEST(DiscStepLists, IncrementalListsRejectTooWideFirstStepBeforeTouchingTheList) {
	Steps s = { 42 };
	EXPECT_EQ(projtest::stackOf([&]() { Disc::singleSidedDisc(0.29, 0.1, 1.5, s); }), TOO_LARGE);
	EXPECT_EQ(projtest::stackOf([&]() { Disc::doubleSidedDisc(0.29, 0.1, 1.5, s); }), TOO_LARGE);
	EXPECT_EQ(s, Steps({ 42 }));
}


TEST(DiscStepLists, StretchingFunctions) {
	// atanh(0.5) = ln(3)/2
	EXPECT_NEAR(HYGRION::atanh(0.5), 0.5493061443340549, 1e-15);
	EXPECT_EQ(HYGRION::atanh(0.0), 0.0);

	// ends of the functions
	EXPECT_NEAR(HYGRION::s_singleSided(0, 2), 0, 1e-15);
	EXPECT_EQ(HYGRION::s_singleSided(1, 2), 1);
	EXPECT_NEAR(HYGRION::s_doubleSided(0, 2, 1), 0, 1e-15);
	EXPECT_EQ(HYGRION::s_doubleSided(1, 2, 1), 1);
	EXPECT_NEAR(HYGRION::s_doubleSided(0.5, 2, 1), 0.5, 1e-15);

	// delta = 2: 1 + tanh(-1.5)/tanh(2) = 0.0610763920533476; u(0.25) = (1 + tanh(-1)/tanh(2))/2
	// = 0.104993585403507, with A = 0.5: u/(0.75*u + 0.25) = 0.319376796679746
	EXPECT_NEAR(HYGRION::s_singleSided(0.25, 2), 0.0610763920533476, 1e-14);
	EXPECT_NEAR(HYGRION::s_doubleSided(0.25, 2, 1), 0.104993585403507, 1e-14);
	EXPECT_NEAR(HYGRION::s_doubleSided(0.25, 2, 0.5), 0.319376796679746, 1e-14);

	// the counts invert the functions: rho = s(1/8) gives 8
	EXPECT_EQ(HYGRION::n_singleSided(2, HYGRION::s_singleSided(1.0/8, 2)), 8u);
	EXPECT_EQ(HYGRION::n_doubleSided(2, HYGRION::s_doubleSided(1.0/8, 2, 1)), 8u);
	// W = 0.3, d = 0.001, delta = 2.225: 1/xi = 33.31 and 35.35
	EXPECT_EQ(HYGRION::n_singleSided(2.225, 0.001/0.3), 33u);
	EXPECT_EQ(HYGRION::n_doubleSided(2.225, 0.001/0.3), 35u);
	// a count that is not a number gives 0
	EXPECT_EQ(HYGRION::n_singleSided(2, std::nan("")), 0u);
}


TEST(DiscStepLists, AnalyticalLists) {
	Steps s;
	// W = 0.3, d = 0.001, delta = 2.225 (stretch factor 1.25): 33 steps, the first
	// 0.3*(1 + tanh(2.225*(1/33 - 1))/tanh(2.225)) = 0.00101002923816721 m
	Disc::singleSidedDiscAnalytical(0.3, 0.001, 2.225, s);
	ASSERT_EQ(s.size(), 33u);
	EXPECT_NEAR(s[0], 0.00101002923816721, 1e-15);
	EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
	EXPECT_EQ(sumInOrder(s), 0.3);

	// double-sided: 35 steps, the first 0.3*u(1/35) = 0.00101118297285978 m, symmetric
	Disc::doubleSidedDiscAnalytical(0.3, 0.001, 2.225, s);
	ASSERT_EQ(s.size(), 35u);
	EXPECT_NEAR(s[0], 0.00101118297285978, 1e-15);
	for (std::size_t i = 0; i < s.size(); ++i)
		EXPECT_NEAR(s[i], s[s.size() - 1 - i], 1e-15);
	EXPECT_EQ(sumInOrder(s), 0.3);

	// rho = 0.3, delta = 2: the count is 2, raised to 3
	ASSERT_EQ(HYGRION::n_singleSided(2, 0.3), 2u);
	Disc::singleSidedDiscAnalytical(1, 0.3, 2, s);
	ASSERT_EQ(s.size(), 3u);
	EXPECT_NEAR(s[0], HYGRION::s_singleSided(1.0/3, 2), 1e-15);
	EXPECT_EQ(sumInOrder(s), 1.0);
}


TEST(DiscStepLists, MaxGridFixSplitsOneWidenedRun) {
	struct Case {
		const char *	name;
		Steps			in;
		double			dmax;
		Steps			out;
	};
	const double u7 = 0.29/7;
	const Case cases[] = {
		// run 0.08, 0.16: S = 0.24, n = 5, u = 0.048; the left neighbour 0.04 is narrower
		{ "run at the end", { 0.01, 0.02, 0.04, 0.08, 0.16 }, 0.05, { 0.01, 0.02, 0.04, 0.048, 0.048, 0.048, 0.048, 0.048 } },
		// run 0.2: u = 0.05; the neighbour 0.055 is wider: S = 0.255, n = 5, u = 0.051
		{ "left neighbour taken in", { 0.01, 0.055, 0.2 }, 0.06, { 0.01, 0.051, 0.051, 0.051, 0.051, 0.051 } },
		{ "run at index 0", { 0.2, 0.01, 0.01 }, 0.06, { 0.05, 0.05, 0.05, 0.05, 0.01, 0.01 } },
		{ "right neighbour taken in", { 0.2, 0.055, 0.01 }, 0.06, { 0.051, 0.051, 0.051, 0.051, 0.051, 0.01 } },
		// the narrow 0.02 between two too-wide steps belongs to the run: S = 0.22, n = 5
		{ "narrow step inside the run", { 0.01, 0.1, 0.02, 0.1, 0.01 }, 0.05, { 0.01, 0.044, 0.044, 0.044, 0.044, 0.044, 0.01 } },
		// run 0.2: u = 0.04; both neighbours 0.045 are wider: S = 0.29, n = 7; checked only once
		{ "both neighbours taken in", { 0.01, 0.045, 0.2, 0.045, 0.01 }, 0.045, { 0.01, u7, u7, u7, u7, u7, u7, u7, 0.01 } },
		{ "nothing too wide", { 0.01, 0.05, 0.02 }, 0.05, { 0.01, 0.05, 0.02 } },
		{ "empty list", {}, 0.05, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Steps s = c.in;
		HYGRION::maxGridFix(s, c.dmax);
		expectSteps(s, c.out);
		EXPECT_NEAR(sumInOrder(s), sumInOrder(c.in), 1e-15);
	}
}


TEST(DiscStepLists, VariableStepsByMode) {
	Steps s;
	// not wider than the minimum width, or mode none: one step, even when wider than dmax
	Disc::calcVariableSteps(0.01, Disc::MODE_BOTH_SIDES, 0.01, 0.001, 1.5, true, s);
	EXPECT_EQ(s, Steps({ 0.01 }));
	Disc::calcVariableSteps(0.5, Disc::MODE_NONE, 0.01, 0.05, 1.5, true, s);
	EXPECT_EQ(s, Steps({ 0.5 }));
	// mode none with the maximum width 0 and stretch 0 of the equidistant callers is valid
	Disc::calcVariableSteps(0.5, Disc::MODE_NONE, 0.01, 0, 0, false, s);
	EXPECT_EQ(s, Steps({ 0.5 }));

	// minimum width just above W/3: thirds, the maximum width not applied
	Disc::calcVariableSteps(0.1, Disc::MODE_LOWER_SIDE, 0.1/3 + 1e-9, 0.001, 1.5, true, s);
	ASSERT_EQ(s.size(), 3u);
	EXPECT_EQ(s[0], 0.1/3);
	EXPECT_EQ(s[1], 0.1/3);
	EXPECT_EQ(sumInOrder(s), 0.1);

	// lower side: the single-sided list; upper side: its exact reverse; both: double-sided
	Steps single, dbl;
	Disc::singleSidedDisc(0.1, 0.01, 1.5, single);
	Disc::doubleSidedDisc(0.1, 0.01, 1.5, dbl);
	Disc::calcVariableSteps(0.1, Disc::MODE_LOWER_SIDE, 0.01, 1, 1.5, true, s);
	EXPECT_EQ(s, single);
	Disc::calcVariableSteps(0.1, Disc::MODE_UPPER_SIDE, 0.01, 1, 1.5, true, s);
	EXPECT_EQ(s, Steps(single.rbegin(), single.rend()));
	EXPECT_EQ(sumInOrder(s), 0.1);
	Disc::calcVariableSteps(0.1, Disc::MODE_BOTH_SIDES, 0.01, 1, 1.5, true, s);
	EXPECT_EQ(s, dbl);

	// analytical: the stretch value is delta itself
	Steps analytical;
	Disc::singleSidedDiscAnalytical(0.3, 0.001, 2.225, analytical);
	Disc::calcVariableSteps(0.3, Disc::MODE_LOWER_SIDE, 0.001, 1, 2.225, false, s);
	EXPECT_EQ(s, analytical);

	// the maximum width splits the wide end: the four steps of 0.01875 (sum 0.075) become
	// ceil(0.075/0.016) = 5 steps of 0.015; the neighbour 0.015 is not wider and stays
	Disc::calcVariableSteps(0.1, Disc::MODE_LOWER_SIDE, 0.01, 0.016, 1.5, true, s);
	expectSteps(s, { 0.01, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015 });
	EXPECT_EQ(sumInOrder(s), 0.1);

	// a maximum equal to the minimum (or below it) leaves no room to grow: equal steps in every
	// mode, the fewest that keep within the maximum. 0.2/0.01 is 20 in the last bits of
	// rounding: 20 steps, not 21; 0.053/0.01 = 5.3 gives 6 steps of 0.053/6.
	struct Uniform { double width; Disc::mode_t mode; double dmin, dmax; bool incremental; std::size_t count; };
	const Uniform uniform[] = {
		{ 0.2, Disc::MODE_BOTH_SIDES, 0.01, 0.01, true, 20 },
		{ 0.05, Disc::MODE_LOWER_SIDE, 0.01, 0.01, true, 5 },
		{ 0.053, Disc::MODE_UPPER_SIDE, 0.01, 0.01, true, 6 },
		{ 0.3, Disc::MODE_BOTH_SIDES, 0.001, 0.001, false, 300 },
		{ 0.1, Disc::MODE_LOWER_SIDE, 0.01, 0.005, true, 20 },
	};
	for (const Uniform & u : uniform) {
		SCOPED_TRACE(u.width);
		Disc::calcVariableSteps(u.width, u.mode, u.dmin, u.dmax, u.incremental ? 1.25 : 2.225, u.incremental, s);
		ASSERT_EQ(s.size(), u.count);
		for (double w : s) {
			EXPECT_NEAR(w, u.width / static_cast<double>(u.count), 1e-15);
			EXPECT_LE(w, u.dmax * (1 + 1e-12));
		}
		EXPECT_EQ(sumInOrder(s), u.width);
	}
}


TEST(DiscStepLists, VariableStepsRejectStretchParametersThatCannotEnd) {
	struct Case {
		double		dmin;
		double		dmax;
		double		stretch;
		bool		incremental;
		std::string	message;
	};
	const Case cases[] = {
		{ 0.01, 0.05, 0.9, true, "Invalid growth factor 0.9, must be at least 1." },
		// a NaN is written the way the base library writes it
		{ 0.01, 0.05, std::nan(""), true, "Invalid growth factor nan, must be at least 1." },
		{ 0.01, 0.05, 0, false, "Invalid stretching parameter 0, must be greater than 0." },
		{ 0.01, 0.05, -1, false, "Invalid stretching parameter -1, must be greater than 0." },
		{ 0, 0.05, 1.5, true, "Invalid step width 0, must be greater than 0." },
		{ -0.01, 0.05, 1.5, true, "Invalid step width -0.01, must be greater than 0." },
		{ 0.01, 0, 1.5, true, "Invalid maximum step width 0, must be greater than 0." },
	};
	for (const Case & c : cases) {
		Steps s = { 42 };
		EXPECT_EQ(projtest::stackOf([&]() { Disc::calcVariableSteps(0.1, Disc::MODE_BOTH_SIDES, c.dmin, c.dmax, c.stretch, c.incremental, s); }),
				  c.message + " | [Disc::calcVariableSteps]\n");
		EXPECT_EQ(s, Steps({ 42 }));
	}
	// the list operations and the repair check their own arguments
	Steps s = { 42 };
	EXPECT_EQ(projtest::stackOf([&]() { Disc::calcVariableSteps(0.1, Disc::MODE_BOTH_SIDES, 1e-12, 0.05, 1, true, s); }),
			  "Too many steps for an element of width 0.1 (more than 1000000000). | [Disc::doubleSidedDisc]\n");
	EXPECT_EQ(projtest::stackOf([&]() { Disc::singleSidedDisc(0.1, 0.01, 0.5, s); }),
			  "Invalid growth factor 0.5, must be at least 1. | [Disc::singleSidedDisc]\n");
	EXPECT_EQ(projtest::stackOf([&]() { Disc::doubleSidedDisc(HUGE_VAL, 0.01, 1.5, s); }),
			  "Invalid element width inf. | [Disc::doubleSidedDisc]\n");
	EXPECT_EQ(projtest::stackOf([&]() { Disc::calcEquidistantSteps(0.1, 0, s); }),
			  "Invalid step width 0, must be greater than 0. | [Disc::calcEquidistantSteps]\n");
	EXPECT_EQ(projtest::stackOf([&]() { Disc::doubleSidedDiscAnalytical(0.1, 0.01, 0, s); }),
			  "Invalid stretching parameter 0, must be greater than 0. | [Disc::doubleSidedDiscAnalytical]\n");
	EXPECT_EQ(projtest::stackOf([&]() { HYGRION::maxGridFix(s, -1); }),
			  "Invalid maximum step width -1, must be greater than 0. | [maxGridFix]\n");
	EXPECT_EQ(s, Steps({ 42 }));
}


TEST(DiscStepLists, EveryListAddsUpToTheWidthExactly) {
	// random widths and parameters: plain "W minus the sum of the others" misses W by one
	// unit in the last place for a few per cent of such lists; the lists must not
	std::mt19937 gen(4711);
	std::uniform_real_distribution<double> unit(0, 1);
	const Disc::mode_t modes[] = { Disc::MODE_LOWER_SIDE, Disc::MODE_UPPER_SIDE, Disc::MODE_BOTH_SIDES };
	for (int i = 0; i < 3000; ++i) {
		const double W = 0.01 + unit(gen);
		const double dmin = W*(0.001 + 0.3*unit(gen));
		const double dmax = dmin*(1 + 20*unit(gen));
		const bool incremental = (i % 2) == 0;
		const double f = 1 + unit(gen);
		const double stretch = incremental ? f : 0.5*f + 1.6;
		Steps s;
		Disc::calcVariableSteps(W, modes[i % 3], dmin, dmax, stretch, incremental, s);
		ASSERT_EQ(sumInOrder(s), W) << "W=" << W << " dmin=" << dmin << " dmax=" << dmax << " stretch=" << stretch;
		for (double w : s)
			ASSERT_GT(w, 0);
		Disc::calcEquidistantSteps(W, dmin, s);
		ASSERT_EQ(sumInOrder(s), W);
	}
}
