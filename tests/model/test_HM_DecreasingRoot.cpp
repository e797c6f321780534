// The root search of the surface balances on functions whose roots are known: it finds them by
// Newton steps where those are sound, splits the bracket where a step is misled, and fails
// (leaving the root unset) where the function is not a number, the bracket cannot shrink or the
// bracket holds no root (the function does not change its sign across it).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <HM_DecreasingRoot.h>

using HYGRION_MODEL::RootSearchResult;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

double halve(double lo, double hi) {
	return 0.5 * (lo + hi);
}

/*! The split of the surface vapour balance: geometric for two negative pressures far apart. */
double geometric(double lo, double hi) {
	return hi < 0 && lo < 4 * hi ? -std::sqrt(lo * hi) : 0.5 * (lo + hi);
}

struct Case {
	const char *							name;
	/*! The function and its slope as the caller gives it. */
	std::function<double(double, double &)>	f;
	double									x0, lo, hi;
	double (*split)(double, double);
	RootSearchResult						expected;
	/*! The exact root (for found ones). */
	double									root;
	double									tolerance;
};

} // namespace


TEST(DecreasingRoot, RootsAndFailures) {
	const Case cases[] = {
		// g = -(x + 100): one Newton step from anywhere
		{"linear", [](double x, double & d) { d = -1; return -(x + 100); }, 0, -1000, 1000, halve,
		 HYGRION_MODEL::RS_NEWTON, -100, 1e-9},
		// the slope 1000 times too steep: Newton steps of a thousandth of the distance, which do
		// not halve; the splits find the root
		{"slope 1000 times too steep", [](double x, double & d) { d = -1000; return -(x + 100); }, 0, -1000, 1000,
		 halve, HYGRION_MODEL::RS_BISECTED, -100, 1e-5},
		// the same with the split of pressures over many decades
		{"slope too steep, geometric split", [](double x, double & d) { d = -1000; return -(x + 100); }, -1, -1e9, -1,
		 geometric, HYGRION_MODEL::RS_BISECTED, -100, 1e-5},
		// a slope of the wrong sign sends every Newton step out: splits alone
		{"slope of the wrong sign", [](double x, double & d) { d = 1; return -(x + 100); }, 0, -1000, 1000, halve,
		 HYGRION_MODEL::RS_BISECTED, -100, 1e-9},
		// a slope that is not a number
		{"slope not a number", [](double x, double & d) { d = NaN; return -(x + 100); }, 0, -1000, 1000, halve,
		 HYGRION_MODEL::RS_BISECTED, -100, 1e-9},
		// exp(-x/1000) - 0.5: convex, root 1000 ln 2, which Newton steps from the left end
		// approach from below
		{"convex", [](double x, double & d) { d = -std::exp(-x / 1000) / 1000; return std::exp(-x / 1000) - 0.5; }, 0,
		 0, 800, halve, HYGRION_MODEL::RS_NEWTON, 1000 * std::log(2.0), 1e-9},
		// the root at the bracket end, as a linear surface balance gives it
		{"root at the end", [](double x, double & d) { d = -2; return 2 * (3 - x); }, 1, 1, 3, halve,
		 HYGRION_MODEL::RS_NEWTON, 3, 1e-12},
		// not a number below -500, where the shallow slope sends the first step (to -800)
		{"not a number below -500", [](double x, double & d) { d = -0.125; return x < -500 ? NaN : -(x + 100); }, 0,
		 -1000, 1000, halve, HYGRION_MODEL::RS_FAILED, 0, 0},
		// not a number at the start
		{"not a number at the start", [](double, double & d) { d = -1; return NaN; }, 0, -1000, 1000, halve,
		 HYGRION_MODEL::RS_FAILED, 0, 0},
		// an infinite value below -10, where the shallow slope sends the first step (to -500)
		{"infinite below -10", [](double x, double & d) {
			d = -0.01;
			return x < -10 ? std::numeric_limits<double>::infinity() : -(x + 5);
		 }, 0, -1000, 1000, halve, HYGRION_MODEL::RS_FAILED, 0, 0},
		// a split that does not lie inside the bracket: it cannot shrink
		{"split on the bracket end", [](double x, double & d) { d = -1000; return -(x + 100); }, 0, -1000, 1000,
		 [](double, double hi) { return hi; }, HYGRION_MODEL::RS_FAILED, 0, 0},
		// a bracket end that is not a number
		{"bracket end not a number", [](double x, double & d) { d = -1; return -(x + 100); }, 0, NaN, 1000, halve,
		 HYGRION_MODEL::RS_FAILED, 0, 0},
		// brackets that hold no root: the splits narrow them towards the end where |f| is
		// smallest, whose sign no value has shown; f there has the sign of the other end
		{"root below the bracket", [](double x, double & d) { d = -1; return -(x + 100); }, 0, 0, 1000, halve,
		 HYGRION_MODEL::RS_FAILED, 0, 0},
		{"root above the bracket, slope too steep", [](double x, double & d) { d = -1000; return 2000 - x; }, 0, 0,
		 1000, halve, HYGRION_MODEL::RS_FAILED, 0, 0},
		{"positive throughout, slope misleading", [](double x, double & d) { d = 1; return 1 + std::exp(-x); }, 0, 0,
		 10, halve, HYGRION_MODEL::RS_FAILED, 0, 0},
		{"narrow bracket without root", [](double x, double & d) { d = -1; return -(x + 100); }, 5, 5, 5 + 1e-12,
		 halve, HYGRION_MODEL::RS_FAILED, 0, 0},
		{"not a number at the unsigned end", [](double x, double & d) { d = 1; return x == 1000 ? NaN : 2000 - x; }, 0,
		 0, 1000, halve, HYGRION_MODEL::RS_FAILED, 0, 0},
		// narrow brackets that do hold one: the sign of the end that no value has shown is
		// taken there
		{"narrow bracket with root", [](double x, double & d) { d = -1; return 1 - x; }, 1 - 1e-12, 1 - 1e-12,
		 1 + 1e-12, halve, HYGRION_MODEL::RS_NEWTON, 1, 1e-12},
		{"narrow bracket, root at its upper end", [](double x, double & d) { d = -1; return 1 - x; }, 0.5, 1 - 1e-12, 1,
		 halve, HYGRION_MODEL::RS_NEWTON, 1, 0},
		// the bracket [293, 293 + 1e-14] of the surface temperature that rounding makes [293, 293]:
		// no sign change, but the end lies within the tolerance of the root
		{"bracket narrower than the spacing of doubles", [](double x, double & d) { d = -1; return 1e-14 - (x - 293); },
		 293, 293, 293, halve, HYGRION_MODEL::RS_NEWTON, 293, 1e-12},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		double d;
		const double g = c.f(c.x0, d);
		double root = 12345;
		const RootSearchResult result = HYGRION_MODEL::decreasingRoot(c.f, c.x0, g, d, c.lo, c.hi, 1e-9, 1e-13,
																	  c.split, root);
		EXPECT_EQ(result, c.expected);
		if (c.expected == HYGRION_MODEL::RS_FAILED)
			EXPECT_EQ(root, 12345) << "a failed search sets no root";
		else
			EXPECT_NEAR(root, c.root, c.tolerance);
	}
}


TEST(DecreasingRoot, IterationLimit) {
	// a slope that sends every Newton step out of the bracket and a split that creeps along
	// it: the limit ends the search, after exactly that many values
	int calls = 0;
	auto f = [&calls](double x, double & d) { ++calls; d = -1e-300; return -(x - 0.75); };
	auto creep = [](double lo, double hi) { return lo + (hi - lo) * 1e-3; };
	double root = 12345;
	double d;
	const double g = f(0, d);
	EXPECT_EQ(HYGRION_MODEL::decreasingRoot(f, 0, g, d, 0, 1, 0, 0, creep, root), HYGRION_MODEL::RS_FAILED);
	EXPECT_EQ(root, 12345);
	EXPECT_EQ(calls, 1 + HYGRION_MODEL::DECREASING_ROOT_MAX_ITERATIONS);
}
