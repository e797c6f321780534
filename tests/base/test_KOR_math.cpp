/*
 * Checks the numeric helpers in KOR_math.h: powers, logarithms and roots with argument checks,
 * smooth steps, an error function approximation, minimum and maximum, and angles. Tests mostly run
 * a table of inputs and expected results through one function and print the input when a row
 * fails. Refused arguments go through catchKOR, which runs a callable and hands back message,
 * location and depth for comparison. The tests share just two constants, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_math.h>

#include "TestHelpers.h"

namespace {

using test::Caught;
using test::catchKOR;

// NaN compares unequal to itself, so NaN results are tested with std::isnan; EXPECT_EQ would fail
// even on a correct one.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double PI = 3.141592653589793;

} // namespace


TEST(Math, CheckedFunctionsReturnLibraryResults) {
	// The exponent limit is inclusive: 50 passes for double and int exponents, while 50.5 and 51
	// are refused further down.
	EXPECT_EQ(KOR::f_pow(2.0, 50.0), 1125899906842624.0);		// 2^50
	EXPECT_EQ(KOR::f_pow(2.0, 50), 1125899906842624.0);
	EXPECT_EQ(KOR::f_pow(0.0, 3.0), 0);
	EXPECT_EQ(KOR::f_pow(-0.0, 2), 0);
	EXPECT_DOUBLE_EQ(KOR::f_pow(4.0, -0.5), 0.5);
	// A zero base with a negative exponent is not refused; it gives infinity as std::pow does.
	EXPECT_EQ(KOR::f_pow(0.0, -1.0), std::numeric_limits<double>::infinity());
	EXPECT_EQ(KOR::f_pow10(2), 100);
	EXPECT_EQ(KOR::f_pow10(-400), 0);
	EXPECT_EQ(KOR::f_pow10(50), 1e50);
	EXPECT_DOUBLE_EQ(KOR::f_exp(1), 2.718281828459045);
	EXPECT_DOUBLE_EQ(KOR::f_log(std::exp(2.5)), 2.5);
	EXPECT_DOUBLE_EQ(KOR::f_log10(1e-3), -3);
	EXPECT_EQ(KOR::f_sqrt(0), 0);
	EXPECT_EQ(KOR::f_sqrt(2.25), 1.5);

	// NaN passes every check
	EXPECT_TRUE(std::isnan(KOR::f_log(NaN)));
	EXPECT_TRUE(std::isnan(KOR::f_log10(NaN)));
	EXPECT_TRUE(std::isnan(KOR::f_sqrt(NaN)));
	EXPECT_TRUE(std::isnan(KOR::f_pow(NaN, 2.0)));
	EXPECT_TRUE(std::isnan(KOR::f_pow(2.0, NaN)));
	EXPECT_TRUE(std::isnan(KOR::f_pow10(NaN)));
}


// 10^x through exp with the corrected exponent stays within 2 ulp of the library's pow over the
// range of logarithmic material tables, is exact where pow is at the ends that matter, and keeps
// the check of f_pow10.
TEST(Math, Exp10AgreesWithPowToTwoUlp) {
	double worst = 0;
	for (int i = 0; i <= 200000; ++i) {
		// Covers -25 to 12 in steps of 0.000185; the i % 7 term shifts x by up to 6e-9 off the
		// regular grid.
		const double x = -25 + 37.0 * i / 200000 + 1e-9 * (i % 7);
		const double expected = std::pow(10.0, x);
		worst = std::max(worst, std::fabs(KOR::f_exp10(x) - expected) / expected);
	}
	EXPECT_LE(worst, 2 * std::numeric_limits<double>::epsilon());
	EXPECT_EQ(KOR::f_exp10(0), 1);
	EXPECT_EQ(KOR::f_exp10(-400), 0);
	EXPECT_EQ(KOR::f_exp10(-std::numeric_limits<double>::infinity()), 0);
	EXPECT_TRUE(std::isnan(KOR::f_exp10(NaN)));
	// Doubles near 1e50 lie about 2.1e34 apart, so this tolerance allows a result one step off,
	// but not two.
	EXPECT_NEAR(KOR::f_exp10(50), 1e50, 4e34);
	Caught c = catchKOR([] { KOR::f_exp10(50.25); });
	// The location names f_pow10 although f_exp10 was called.
	EXPECT_EQ(c.what, "Exponent too large in power function, exponent = 50.25");
	EXPECT_EQ(c.where, "[KOR::f_pow10]");
}


TEST(Math, CheckedFunctionsRefuseBadArguments) {
	struct Case { std::function<void()> f; const char * msg; const char * where; };
	// Texts are compared in full, including the final full stop that appears only with an integer
	// exponent.
	const Case cases[] = {
		{ []{ KOR::f_pow(2.0, 50.5); },	"Exponent too large in power function, exponent = 50.5", "[KOR::f_pow]" },
		{ []{ KOR::f_pow(-2.0, 2.0); },	"Negative base in power function, base = -2", "[KOR::f_pow]" },
		{ []{ KOR::f_pow(-1.0, 60.0); },	"Negative base in power function, base = -1", "[KOR::f_pow]" },	// base first
		{ []{ KOR::f_pow(2.0, 51); },		"Exponent too large in power function, exponent = 51.", "[KOR::f_pow]" },
		{ []{ KOR::f_pow(-0.5, 2); },		"Negative base in power function, base = -0.5.", "[KOR::f_pow]" },
		{ []{ KOR::f_pow10(50.25); },		"Exponent too large in power function, exponent = 50.25", "[KOR::f_pow10]" },
		{ []{ KOR::f_log(0); },			"Negative or zero value in log function, x = 0", "[KOR::f_log]" },
		{ []{ KOR::f_log10(-1); },			"Negative or zero value in log function, x = -1", "[KOR::f_log10]" },
		{ []{ KOR::f_sqrt(-1e-300); },		"Negative value in sqrt function, x = -1e-300", "[KOR::f_sqrt]" },
	};
	for (const Case & c : cases) {
		Caught e = catchKOR(c.f);
		EXPECT_EQ(e.what, c.msg);
		EXPECT_EQ(e.where, c.where);
		EXPECT_EQ(e.depth, 1u);
	}
}


TEST(Math, SmoothSteps) {
	// 3x^2 - 2x^3
	const double scaleCases[][2] = { {0, 0}, {0.5, 0.5}, {1, 1}, {0.25, 0.15625}, {-0.5, 1}, {1.5, 0} };
	for (const auto & c : scaleCases)
		EXPECT_NEAR(KOR::scale(c[0]), c[1], 1e-15) << c[0];
	// Arguments are position and width: 0.5 of 2 gives 0.25, hence 0.1875 - 0.03125 = 0.15625.
	// Unlike scale, which follows the cubic outside 0..1, scale2 stays at 0 or 1 there. Width 0
	// makes a jump, with position 0 still on the lower side.
	const double scale2Cases[][3] = { {1, 2, 0.5}, {-1, 2, 0}, {2, 2, 1}, {1, 0, 1}, {0, 0, 0}, {0.5, 2, 0.15625}, {3, 2, 1} };
	for (const auto & c : scale2Cases)
		EXPECT_NEAR(KOR::scale2(c[0], c[1]), c[2], 1e-15) << c[0] << " " << c[1];
}


TEST(Math, ErrorFunctionApproximation) {
	// Pins the approximation's own value; the exact erf(1) is about 0.842701 and would miss this
	// tolerance.
	EXPECT_NEAR(KOR::error_function(1), 0.842717, 1e-6);
	EXPECT_NEAR(KOR::error_function(-1), -0.842717, 1e-6);
	EXPECT_EQ(KOR::error_function(0), 0);
	// within the stated accuracy of the approximation against the library's erf
	for (double x = -4; x <= 4; x += 0.125)
		EXPECT_NEAR(KOR::error_function(x), std::erf(x), 2.5e-5) << x;
}


TEST(Math, MinMaxValues) {
	double mn = 0, mx = 0;
	KOR::min_max_values({}, mn, mx);
	// An empty list leaves the minimum above the maximum, overwriting what the caller had stored.
	EXPECT_EQ(mn, 1.7976931348623157e308);
	EXPECT_EQ(mx, -1.7976931348623157e308);
	KOR::min_max_values({3, NaN, -2}, mn, mx);
	EXPECT_EQ(mn, -2);
	EXPECT_EQ(mx, 3);
	// A leading NaN is the harder case: taken as the starting value it would stay, since
	// comparisons with it are false.
	KOR::min_max_values({NaN, 4}, mn, mx);
	EXPECT_EQ(mn, 4);
	EXPECT_EQ(mx, 4);
}


TEST(Math, DirectionsAndAngles) {
	struct Case { double x, y, angle; };
	const Case cases[] = {
		{ 0, 0, 0 }, { -1, 0, PI }, { 0, -1, -PI / 2 }, { 0, 2, PI / 2 }, { NaN, 1, 0 },
		{ 1, 1, PI / 4 }, { -1, 1, 3 * PI / 4 }, { -1, -1, -3 * PI / 4 }, { -1, -0.0, PI },
	};
	// x comes first here. A y of -0.0 with negative x gives +PI, where std::atan2 gives -PI, and a
	// NaN x gives 0.
	for (const Case & c : cases)
		EXPECT_DOUBLE_EQ(KOR::f_atan2(c.x, c.y), c.angle) << c.x << " " << c.y;
	// agrees with the library's atan2 (arguments the other way round)
	for (double a = -3; a <= 3; a += 0.37)
		EXPECT_NEAR(KOR::f_atan2(std::cos(a), std::sin(a)), std::atan2(std::sin(a), std::cos(a)), 1e-14) << a;

	// The mean lies on the shorter arc: 270 and 0 give (270 + 360)/2 = 315. The result can be 360
	// rather than 0, as for 350 and 10.
	const double meanCases[][3] = { {0, 90, 45}, {270, 0, 315}, {0, 180, 90}, {350, 10, 360}, {10, 50, 30}, {180, 180, 180} };
	for (const auto & c : meanCases)
		EXPECT_NEAR(KOR::meanDeg(c[0], c[1]), c[2], 1e-12) << c[0] << " " << c[1];
}
