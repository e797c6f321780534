#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_ScalarFunction.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using test::messageOf;

using test::f64;
using test::u32;

typedef std::vector<double> Vec;

KOR::LinearSpline makeSpline(const Vec & x, const Vec & y) {
	KOR::LinearSpline s;
	s.setValues(x, y);
	return s;
}

/*! A function given by a lambda. */
class Func : public KOR::ScalarFunction {
public:
	explicit Func(std::function<double(double)> f) : m_f(std::move(f)) {}
	double operator()(double x) const override { ++m_calls; return m_f(x); }
	std::function<double(double)> m_f;
	mutable unsigned int m_calls = 0;
};

/*! Largest ratio |s(x) - f(x)| / (|f(x)|*relTol + absTol) on a fine grid over [a, b]. */
double worstToleranceRatio(const KOR::LinearSpline & s, const Func & f, double a, double b,
						   double absTol, double relTol)
{
	double worst = 0;
	const int n = 20000;
	for (int i = 0; i <= n; ++i) {
		double x = a + (b - a) * i / n;
		double fx = f.m_f(x);
		worst = std::max(worst, std::fabs(s.value(x) - fx) / (std::fabs(fx) * relTol + absTol));
	}
	return worst;
}


/*! The look-up without search index: a binary search over the whole table (the index of the
	first x not less than arg), then the interpolation of value(), nonInterpolatedValue() and
	slope(), written out independently of the class.
*/
std::size_t referenceLocate(const Vec & x, double arg) {
	std::size_t len = x.size();
	if (len == 0)
		return 0;
	std::size_t lo = 0;
	while (len > 1) {
		const std::size_t half = len / 2;
		lo = x[lo + half - 1] < arg ? lo + half : lo;
		len -= half;
	}
	return lo + (x[lo] < arg ? 1 : 0);
}

double referenceValue(const KOR::LinearSpline & s, double a) {
	const Vec & x = s.m_x;
	const Vec & y = s.m_y;
	const std::size_t n = x.size();
	const bool linear = s.m_extrapolationMethod == KOR::LinearSpline::EM_LINEAR;
	if (n == 1)
		return y[0];
	if (a > x[n-1])
		return linear ? y[n-1] + (a - x[n-1]) * ((y[n-1] - y[n-2]) / (x[n-1] - x[n-2])) : y[n-1];
	const std::size_t k = referenceLocate(x, a);
	if (k == 0)
		return linear ? y[0] + (a - x[0]) * ((y[1] - y[0]) / (x[1] - x[0])) : y[0];
	const double t = (a - x[k-1]) / (x[k] - x[k-1]);
	return t * y[k] + (1 - t) * y[k-1];
}

double referenceStep(const KOR::LinearSpline & s, double a) {
	const Vec & x = s.m_x;
	const std::size_t n = x.size();
	if (n == 1 || a > x[n-1])
		return s.m_y[n-1];
	const std::size_t k = referenceLocate(x, a);
	return k == 0 || x[k] == a ? s.m_y[k] : s.m_y[k-1];
}

double referenceSlope(const KOR::LinearSpline & s, double a) {
	const std::size_t n = s.m_x.size();
	if (n == 1)
		return 0;
	const std::size_t k = referenceLocate(s.m_x, a);
	return s.m_slope[k <= 1 ? 0 : std::min(k - 1, n - 2)];
}

/*! Equal values, or both NaN. */
bool same(double a, double b) {
	return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

/*! The arguments that probe a table: every point and its neighbouring doubles, points between
	(a quarter and three quarters into each interval), points outside, the infinities and NaN.
*/
Vec probeArguments(const Vec & x) {
	const double inf = std::numeric_limits<double>::infinity();
	Vec args = {-inf, inf, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::max(),
				std::numeric_limits<double>::max(), 0.0, -0.0};
	for (std::size_t i = 0; i < x.size(); ++i) {
		args.push_back(x[i]);
		args.push_back(std::nextafter(x[i], -inf));
		args.push_back(std::nextafter(x[i], inf));
		if (i + 1 < x.size()) {
			args.push_back(x[i] + 0.25 * (x[i+1] - x[i]));
			args.push_back(x[i] + 0.75 * (x[i+1] - x[i]));
		}
	}
	const double width = x.back() - x.front();
	args.push_back(x.front() - 0.5 * width);
	args.push_back(x.back() + 0.5 * width);
	return args;
}

/*! Checks value(), nonInterpolatedValue() and slope() of a made spline at every probe argument
	against the reference look-up, in both extrapolation modes; returns the number of mismatches.
*/
unsigned int compareWithReference(KOR::LinearSpline & s, const std::string & name) {
	unsigned int mismatches = 0;
	// slope() needs a made spline whose tables kept their size
	const bool slopes = s.m_valid && s.m_slope.size() + 1 == s.m_x.size();
	for (KOR::LinearSpline::extrapolation_t mode : {KOR::LinearSpline::EM_CONSTANT, KOR::LinearSpline::EM_LINEAR}) {
		s.m_extrapolationMethod = mode;
		for (double a : probeArguments(s.m_x)) {
			const bool ok = same(s.value(a), referenceValue(s, a)) && same(s.nonInterpolatedValue(a), referenceStep(s, a))
							&& (!slopes || same(s.slope(a), referenceSlope(s, a)));
			EXPECT_TRUE(ok) << name << ", mode " << mode << ", x = " << a << ": " << s.value(a) << " vs "
							<< referenceValue(s, a);
			mismatches += ok ? 0 : 1;
		}
	}
	return mismatches;
}

} // namespace


TEST(LinearSpline, InterpolationAndContinuation) {
	KOR::LinearSpline s = makeSpline({0, 1, 2}, {0, 10, 0});
	EXPECT_TRUE(s.m_valid);
	EXPECT_EQ(s.size(), 3u);
	struct Case { double x, constant, linear, step, slope; };
	// hand values for the tent 0 -> 10 -> 0 with slopes +10 and -10
	const Case cases[] = {
		{ -5.0,  0,   -50, 0,  10 },
		{ -1.0,  0,   -10, 0,  10 },
		{  0.0,  0,     0, 0,  10 },
		{  0.5,  5,     5, 0,  10 },
		{  1.0, 10,    10, 10, 10 },	// a table point belongs to the interval on its left
		{  1.5,  5,     5, 10, -10 },
		{  1.9,  1,     1, 10, -10 },
		{  2.0,  0,     0, 0,  -10 },
		{  3.0,  0,   -10, 0,  -10 },
		{  7.0,  0,   -50, 0,  -10 },
	};
	for (const Case & c : cases) {
		s.m_extrapolationMethod = KOR::LinearSpline::EM_CONSTANT;
		EXPECT_NEAR(s.value(c.x), c.constant, 1e-12) << c.x;
		EXPECT_DOUBLE_EQ(s.nonInterpolatedValue(c.x), c.step) << c.x;
		EXPECT_DOUBLE_EQ(s.slope(c.x), c.slope) << c.x;
		s.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
		EXPECT_NEAR(s.value(c.x), c.linear, 1e-12) << c.x;
		EXPECT_DOUBLE_EQ(s.slope(c.x), c.slope) << c.x;	// slopes ignore the extrapolation setting
	}
	// four intervals: the slope of an inner interval
	KOR::LinearSpline t = makeSpline({0, 1, 2, 4}, {0, 1, 3, 3});
	EXPECT_DOUBLE_EQ(t.slope(1.5), 2);
	EXPECT_DOUBLE_EQ(t.slope(2), 2);
	EXPECT_DOUBLE_EQ(t.slope(2.1), 0);
	EXPECT_DOUBLE_EQ(t.value(3), 3);
}

// A table of directions in degrees: between points along the shorter arc, outside the table
// as value() (hand values).
TEST(LinearSpline, DirectionValueTakesTheShorterArc) {
	KOR::LinearSpline s = makeSpline({0, 1, 2, 3}, {350, 10, 100, 280});
	struct Case { double x, constant, linear; };
	const Case cases[] = {
		{ -1.0,	350,	690 },		// before the table: 350 - (10 - 350)
		{ 0.0,	350,	350 },
		{ 0.25,	355,	355 },		// 350 to 10 through north
		{ 0.5,	0,		0 },
		{ 0.75,	5,		5 },
		{ 1.0,	10,		10 },
		{ 1.5,	55,		55 },		// less than half a turn: plain interpolation
		{ 2.5,	190,	190 },		// exactly opposite: plain interpolation
		{ 3.0,	280,	280 },
		{ 4.0,	280,	460 },		// after the table: 280 + (280 - 100)
	};
	for (const Case & c : cases) {
		s.m_extrapolationMethod = KOR::LinearSpline::EM_CONSTANT;
		EXPECT_NEAR(s.directionValue(c.x, 360), c.constant, 1e-12) << c.x;
		s.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
		EXPECT_NEAR(s.directionValue(c.x, 360), c.linear, 1e-12) << c.x;
	}
	EXPECT_EQ(makeSpline({2}, {350}).directionValue(5, 360), 350);
	EXPECT_EQ(messageOf([]{ KOR::LinearSpline().directionValue(1, 360); }), "Linear spline not properly initialized!");
}

// Tables of every size from 2 to 40 points with uneven spacing: at each table point, between
// neighbours, beyond both ends and for NaN the look-up takes the interval std::lower_bound names
// (the interpolation formula written out here), and the step function its left point.
TEST(LinearSpline, LookUpFindsTheIntervalOfEveryArgument) {
	for (std::size_t n = 2; n <= 40; ++n) {
		Vec x(n), y(n);
		for (std::size_t i = 0; i < n; ++i) {
			x[i] = 0.1 * static_cast<double>(i * i) + 0.37 * static_cast<double>(i) - 2;
			y[i] = std::sin(1.0 + static_cast<double>(i));
		}
		KOR::LinearSpline s = makeSpline(x, y);
		Vec args = {x.front() - 1, x.back() + 1};
		for (std::size_t i = 0; i < n; ++i) {
			args.push_back(x[i]);
			if (i + 1 < n)
				args.push_back(0.3 * x[i] + 0.7 * x[i + 1]);
		}
		for (double a : args) {
			const std::size_t k = static_cast<std::size_t>(std::lower_bound(x.begin(), x.end(), a) - x.begin());
			double expected;
			if (k == n)
				expected = y[n - 1];
			else if (k == 0)
				expected = y[0];
			else {
				const double t = (a - x[k - 1]) / (x[k] - x[k - 1]);
				expected = t * y[k] + (1 - t) * y[k - 1];
			}
			EXPECT_EQ(s.value(a), expected) << "n = " << n << ", x = " << a;
			const double step = k == n ? y[n - 1] : (k == 0 || a == x[k] ? y[k] : y[k - 1]);
			EXPECT_EQ(s.nonInterpolatedValue(a), step) << "n = " << n << ", x = " << a;
		}
		EXPECT_EQ(s.value(std::numeric_limits<double>::quiet_NaN()), y[0]) << n;
	}
}


TEST(LinearSpline, IndexedLookUpGivesTheValuesOfTheBinarySearch) {
	struct Table {
		const char *	name;
		Vec				x;
	};
	std::vector<Table> tables;
	tables.push_back({"two points", {-1, 3}});
	tables.push_back({"three points", {0, 1e-9, 1}});
	Vec even(1000), clustered(1000), psiLike, tiny(50), subnormal(20), wide = {-1e308, -1e300, -1, 0, 1, 1e300, 1e308};
	for (std::size_t i = 0; i < 1000; ++i) {
		even[i] = 0.001 * static_cast<double>(i);
		// most points crowded at the left end, as sampled retention tables are
		clustered[i] = std::pow(10.0, -8 + 8 * static_cast<double>(i) / 999);
	}
	tables.push_back({"1000 points, even", even});
	tables.push_back({"1000 points, clustered", clustered});
	// water contents of a retention curve sampled at logarithmic pressure steps: uneven spacing
	for (int k = 0; k <= 1000; ++k) {
		const double pC = 10 - 0.01 * k;
		psiLike.push_back(0.3 / (1 + std::pow(pC / 4, 6)));
	}
	std::sort(psiLike.begin(), psiLike.end());
	psiLike.erase(std::unique(psiLike.begin(), psiLike.end()), psiLike.end());
	tables.push_back({"retention-curve water contents", psiLike});
	// the same continued far above saturation, and with a far first point
	Vec farEnd = psiLike, farStart = psiLike;
	farEnd.push_back(20.3);
	tables.push_back({"far end point", farEnd});
	farStart.insert(farStart.begin(), -50.0);
	tables.push_back({"far first point", farStart});
	farStart.push_back(1e6);
	tables.push_back({"far first and end points", farStart});
	for (std::size_t i = 0; i < tiny.size(); ++i)
		tiny[i] = 1e-300 * static_cast<double>(i) * static_cast<double>(i);
	tables.push_back({"range of 2.4e-297", tiny});
	for (int i = 0; i < 10; ++i)
		wide.push_back(1e307 + 1e306 * i);
	std::sort(wide.begin(), wide.end());
	tables.push_back({"range beyond the largest double", wide});
	for (std::size_t i = 0; i < subnormal.size(); ++i)
		subnormal[i] = 5e-324 * static_cast<double>(i);
	tables.push_back({"subnormal spacing", subnormal});
	Vec sixteen;
	for (int i = 0; i < 16; ++i)
		sixteen.push_back(std::exp(0.5 * i));
	tables.push_back({"sixteen points", sixteen});
	tables.push_back({"a material table", {0, 0.001, 0.006, 0.015, 0.04, 0.17, 0.27, 0.3}});

	for (const Table & t : tables) {
		Vec y(t.x.size());
		for (std::size_t i = 0; i < y.size(); ++i)
			y[i] = std::cos(3.0 * static_cast<double>(i)) * (1 + static_cast<double>(i));
		KOR::LinearSpline s = makeSpline(t.x, y);
		ASSERT_EQ(s.size(), t.x.size()) << t.name;
		EXPECT_EQ(compareWithReference(s, t.name), 0u);
	}

	// repeated x values removed by setValues
	{
		test::MessageCapture capture;
		KOR::LinearSpline s = makeSpline({0, 0, 0.5, 1, 1, 1, 2, 4, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
		ASSERT_EQ(s.m_x, Vec({0, 0.5, 1, 2, 4}));
		EXPECT_EQ(compareWithReference(s, "repeated x removed"), 0u);
	}
}


TEST(LinearSpline, LookUpStaysRightWhenTablesChangeAfterMaking) {
	Vec x(200), y(200);
	for (std::size_t i = 0; i < x.size(); ++i) {
		x[i] = static_cast<double>(i * i);
		y[i] = std::sqrt(static_cast<double>(i));
	}
	KOR::LinearSpline s = makeSpline(x, y);

	// points moved in place, same count: the look-up must not trust the old index
	for (double & v : s.m_x)
		v = 3 * v - 1000;
	EXPECT_EQ(compareWithReference(s, "moved in place"), 0u);
	s.m_x[100] = s.m_x[99] + 1e-6;
	EXPECT_EQ(compareWithReference(s, "one point moved"), 0u);
	// grown, shrunk and replaced tables
	s.m_x.push_back(1e7);
	s.m_y.push_back(-1);
	EXPECT_EQ(compareWithReference(s, "grown"), 0u);
	s.m_x.resize(3);
	s.m_y.resize(3);
	EXPECT_EQ(compareWithReference(s, "shrunk"), 0u);

	// copies, swaps, binary reads and generated tables keep or drop the index consistently
	KOR::LinearSpline made = makeSpline(x, y);
	KOR::LinearSpline copy = made;
	EXPECT_EQ(compareWithReference(copy, "copy"), 0u);
	KOR::LinearSpline other = makeSpline({5, 6}, {1, 2});
	other.swap(copy);
	EXPECT_EQ(compareWithReference(other, "swapped in"), 0u);
	EXPECT_EQ(compareWithReference(copy, "swapped out"), 0u);
	std::stringstream bin;
	KOR::LinearSpline shifted = makeSpline({-3, -2, 7}, {1, 2, 3});
	shifted.writeBinary(bin);
	made.readBinary(bin);
	EXPECT_EQ(compareWithReference(made, "read binary over a made spline"), 0u);
	{
		test::MessageCapture capture;
		Func f([](double v) { return v * v * v; });
		KOR::LinearSpline generated = makeSpline(x, y);
		generated.generate(f, -1, 1, 1e-4, 1e-4, 1000, false);
		EXPECT_EQ(compareWithReference(generated, "generated over a made spline"), 0u);
		std::string err;
		ASSERT_TRUE(generated.makeSpline(err));
		EXPECT_EQ(compareWithReference(generated, "generated and made"), 0u);
	}
}


TEST(LinearSpline, OnePointAndUnmadeSplines) {
	KOR::LinearSpline one = makeSpline({2}, {7});
	EXPECT_TRUE(one.m_valid);
	EXPECT_TRUE(one.m_slope.empty());
	one.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	for (double x : {-100.0, 2.0, 100.0}) {
		EXPECT_EQ(one.value(x), 7);
		EXPECT_EQ(one.nonInterpolatedValue(x), 7);
		EXPECT_EQ(one.slope(x), 0);
	}

	KOR::LinearSpline empty;
	const char * msg = "Linear spline not properly initialized!";
	EXPECT_EQ(messageOf([&]{ empty.slope(1); }), msg);
	// an empty table would be read outside its bounds: refused
	EXPECT_EQ(messageOf([&]{ empty.value(1); }), msg);
	EXPECT_EQ(messageOf([&]{ empty.nonInterpolatedValue(1); }), msg);

	// tables assigned directly: value works without making, slope needs makeSpline
	KOR::LinearSpline direct;
	direct.m_x = {0, 2};
	direct.m_y = {0, 4};
	EXPECT_DOUBLE_EQ(direct.value(1), 2);
	direct.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	EXPECT_DOUBLE_EQ(direct.value(3), 6);
	EXPECT_EQ(messageOf([&]{ direct.slope(1); }), msg);
	std::string err;
	ASSERT_TRUE(direct.makeSpline(err));
	EXPECT_DOUBLE_EQ(direct.slope(1), 2);
	// a table extended after making counts as not made for slopes
	direct.m_x.push_back(3);
	direct.m_y.push_back(4);
	EXPECT_EQ(messageOf([&]{ direct.slope(1); }), msg);
}

TEST(LinearSpline, MakeSplineChecks) {
	struct Case { Vec x, y; const char * message; };
	const Case cases[] = {
		{ {0, 1, 1, 2}, {0, 1, 2, 3}, "X values are not strictly monotonic increasing (at position/index 1)." },
		{ {0, 2, 1},	{0, 1, 2},	"X values are not strictly monotonic increasing (at position/index 1)." },
		{ {0, std::nan(""), 1}, {0, 1, 2}, "X values are not strictly monotonic increasing (at position/index 0)." },
		{ {},			{},			"Invalid vector dimensions." },
		{ {0, 1, 2},	{0, 1},		"Invalid vector dimensions." },
	};
	for (const Case & c : cases) {
		KOR::LinearSpline s;
		s.m_x = c.x;
		s.m_y = c.y;
		s.m_slope = {1};
		s.m_valid = true;
		std::string err = "untouched";
		EXPECT_FALSE(s.makeSpline(err));
		EXPECT_EQ(err, c.message);
		EXPECT_FALSE(s.m_valid);
		EXPECT_TRUE(s.m_slope.empty());
		EXPECT_EQ(s.m_x.size(), c.x.size());	// tables stay
	}
	KOR::LinearSpline ok;
	ok.m_x = {0, 2, 3};
	ok.m_y = {1, 5, 2};
	std::string err = "untouched";
	EXPECT_TRUE(ok.makeSpline(err));
	EXPECT_EQ(err, "untouched");
	EXPECT_EQ(ok.m_slope, (Vec{2, -3}));
}

TEST(LinearSpline, SetValuesRemovesRepeatedXWithWarnings) {
	{
		test::MessageCapture capture;
		KOR::LinearSpline s = makeSpline({0, 1, 1, 1, 2}, {0, 1, 2, 3, 4});
		EXPECT_EQ(s.m_x, (Vec{0, 1, 2}));
		EXPECT_EQ(s.m_y, (Vec{0, 1, 4}));
		ASSERT_EQ(capture.m_entries.size(), 2u);
		EXPECT_EQ(capture.m_entries[0].text, "Duplicate x-value 1 found (and skipped).");
		EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
		EXPECT_EQ(capture.m_entries[0].level, 3);
		EXPECT_EQ(capture.m_entries[0].functionId, "[LinearSpline::eliminateConsecutive]");
		EXPECT_EQ(capture.m_entries[1].text, "Skipped a total of 2 values because of duplicate x-values.");
	}
	{
		test::MessageCapture capture;
		KOR::LinearSpline s = makeSpline({0, 1, 1}, {0, 1, 2});
		EXPECT_EQ(s.m_x, (Vec{0, 1}));
		EXPECT_EQ(s.m_y, (Vec{0, 2}));	// a run at the end keeps its last y
		ASSERT_EQ(capture.m_entries.size(), 3u);
		EXPECT_EQ(capture.m_entries[0].text, "Duplicate x-value 1 found (and skipped).");
		EXPECT_EQ(capture.m_entries[1].text,
				  "Duplicate x-value found at the end. End y value 2 copied to the new spline (old y value: 1.");
		EXPECT_EQ(capture.m_entries[2].text, "Skipped a total of 1 values because of duplicate x-values.");
	}
	{
		// two separate runs warn once each; a decreasing x is kept and rejected by the check
		test::MessageCapture capture;
		Vec xOut, yOut;
		KOR::LinearSpline::eliminateConsecutive({3, 3, 1, 1, 2}, {1, 2, 3, 4, 5}, xOut, yOut);
		EXPECT_EQ(xOut, (Vec{3, 1, 2}));
		EXPECT_EQ(yOut, (Vec{1, 3, 5}));
		EXPECT_EQ(capture.count(KOR::MSG_WARNING), 3u);
	}
	{
		test::MessageCapture capture;
		KOR::LinearSpline s = makeSpline({0, 1}, {0, 1});
		EXPECT_TRUE(capture.m_entries.empty());
	}
}

TEST(LinearSpline, SetValuesErrors) {
	test::MessageCapture capture;
	KOR::LinearSpline s;
	EXPECT_EQ(messageOf([&]{ s.setValues({0, 1}, {0}); }), "X and Y vector size mismatch.");
	EXPECT_EQ(messageOf([&]{ s.setValues({}, {}); }), "Input vectors are empty.");
	s.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	try {
		s.setValues({0, 2, 1, 1}, {0, 1, 2, 3});
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Error generating spline for linear interpolation: "
				  "X values are not strictly monotonic increasing (at position/index 1).");
		EXPECT_EQ(std::string(ex.location()), "[LinearSpline::setValues]");
	}
	EXPECT_EQ(s.m_x, (Vec{0, 2, 1}));	// set without duplicates, not made
	EXPECT_FALSE(s.m_valid);
	EXPECT_EQ(s.m_extrapolationMethod, KOR::LinearSpline::EM_CONSTANT);

	s.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	s.setValues({0, 1}, {0, 1});
	EXPECT_EQ(s.m_extrapolationMethod, KOR::LinearSpline::EM_CONSTANT);
	EXPECT_EQ(messageOf([&]{ Vec a, b; KOR::LinearSpline::eliminateConsecutive({}, {}, a, b); }),
			  "Input vectors are empty.");
}

TEST(LinearSpline, ReadText) {
	KOR::LinearSpline s;
	s.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	std::string err;
	ASSERT_TRUE(s.read("0\t1\r\n2 ", " 5  6\n7", &err));
	EXPECT_EQ(s.m_x, (Vec{0, 1, 2}));
	EXPECT_EQ(s.m_y, (Vec{5, 6, 7}));
	EXPECT_TRUE(s.m_valid);
	EXPECT_EQ(s.m_extrapolationMethod, KOR::LinearSpline::EM_LINEAR);	// setting kept

	struct Case { const char * x; const char * y; const char * message; };
	const Case cases[] = {
		{ "0 1 2", "5 6",	"Number of x [3] and y [2] values differs!" },
		{ "",      "1",		"Missing data to read!" },
		{ " \t ",  "",		"Missing data to read!" },
	};
	for (const Case & c : cases) {
		KOR::LinearSpline t = s;
		EXPECT_FALSE(t.read(c.x, c.y, &err));
		EXPECT_EQ(err, c.message);
		EXPECT_FALSE(t.read(c.x, c.y, nullptr));
		EXPECT_EQ(t.m_x, s.m_x);	// unchanged
		EXPECT_TRUE(t.m_valid);
		EXPECT_EQ(messageOf([&]{ t.read(c.x, c.y); }), c.message);
	}

	KOR::LinearSpline t = s;
	try {
		t.read("0 a", "1 2", &err);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.location()), "[KOR::string2valueVector]");
	}
	EXPECT_EQ(t.m_x, s.m_x);

	// tables that do not form a spline: set, not made
	EXPECT_FALSE(t.read("2 1", "1 2", &err));
	EXPECT_EQ(err, "X values are not strictly monotonic increasing (at position/index 0).");
	EXPECT_EQ(t.m_x, (Vec{2, 1}));
	EXPECT_FALSE(t.m_valid);
	EXPECT_EQ(messageOf([&]{ t.read("2 1", "1 2"); }), err);
}

TEST(LinearSpline, WriteTextAndReadBack) {
	KOR::LinearSpline s = makeSpline({0, 0.5}, {1e-7, -3});
	std::ostringstream out;
	s.write(out, 2);
	const std::string expected = "  0" + std::string(14, ' ') + "  0.5" + std::string(12, ' ') + "  \n"
							   + "  1e-07" + std::string(10, ' ') + "  -3" + std::string(13, ' ') + "  \n";
	EXPECT_EQ(out.str(), expected);
	EXPECT_TRUE(out.flags() & std::ios_base::left);

	std::istringstream in(out.str());
	KOR::LinearSpline r;
	std::string err;
	ASSERT_TRUE(r.read(in, &err));
	EXPECT_EQ(r.m_x, s.m_x);
	EXPECT_EQ(r.m_y, s.m_y);
	// at the end of the input there is nothing more to read
	EXPECT_FALSE(r.read(in, &err));
	EXPECT_EQ(err, "Missing data to read!");

	std::ostringstream emptyOut;
	KOR::LinearSpline().write(emptyOut, 3);
	EXPECT_EQ(emptyOut.str(), "   \n   \n");
}

TEST(LinearSpline, BinaryForm) {
	KOR::LinearSpline s = makeSpline({1, 2}, {3, 4});
	std::ostringstream out;
	s.writeBinary(out);
	EXPECT_EQ(out.str(), u32(2) + f64(1) + f64(2) + u32(2) + f64(3) + f64(4));
	EXPECT_EQ(out.str().size(), 40u);
	std::ostringstream emptyOut;
	KOR::LinearSpline().writeBinary(emptyOut);
	EXPECT_EQ(emptyOut.str(), std::string(8, '\0'));

	KOR::LinearSpline r;
	r.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	std::istringstream in(out.str());
	r.readBinary(in);
	EXPECT_EQ(r.m_x, s.m_x);
	EXPECT_EQ(r.m_y, s.m_y);
	EXPECT_FALSE(r.m_valid);	// not made by reading
	EXPECT_EQ(r.m_extrapolationMethod, KOR::LinearSpline::EM_LINEAR);

	// 10000 values are accepted
	std::string big = u32(10000);
	for (int i = 0; i < 10000; ++i)
		big += f64(i);
	big += u32(0);
	std::istringstream bigIn(big);
	r.readBinary(bigIn);
	EXPECT_EQ(r.m_x.size(), 10000u);
	EXPECT_TRUE(r.m_y.empty());
}

TEST(LinearSpline, CorruptBinaryFormIsRejected) {
	struct Case { std::string data; const char * message; };
	const Case cases[] = {
		{ "",									"Error reading from input stream!" },
		{ u32(10001) + std::string(80008, '\0'),	"Vector length exceeds given maximum!" },
		// counts beyond the data must not allocate or read past the end
		{ u32(5) + f64(1) + f64(2),				"Vector length exceeds data left in input stream!" },
		{ u32(10000),							"Vector length exceeds data left in input stream!" },
		{ u32(1) + f64(1) + u32(2) + f64(3),	"Vector length exceeds data left in input stream!" },
		{ u32(1) + f64(1),						"Error reading from input stream!" },
	};
	for (const Case & c : cases) {
		KOR::LinearSpline s;
		std::istringstream in(c.data);
		try {
			s.readBinary(in);
			ADD_FAILURE() << c.message;
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), c.message);
			EXPECT_EQ(std::string(ex.location()), "[read_vector_binary]");
		}
	}
}

TEST(LinearSpline, CopyClearAndSwap) {
	KOR::LinearSpline a = makeSpline({0, 1}, {0, 1});
	a.m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	KOR::LinearSpline b;
	b.swap(a);
	EXPECT_TRUE(b.m_valid);
	EXPECT_EQ(b.m_extrapolationMethod, KOR::LinearSpline::EM_LINEAR);
	EXPECT_FALSE(a.m_valid);
	EXPECT_TRUE(a.m_x.empty());
	KOR::LinearSpline c = b;
	EXPECT_DOUBLE_EQ(c.value(2), 2);
	c.clear();
	EXPECT_TRUE(c.m_x.empty() && c.m_y.empty() && c.m_slope.empty());
	EXPECT_EQ(c.m_x.capacity(), 0u);
	EXPECT_FALSE(c.m_valid);
	EXPECT_EQ(c.m_extrapolationMethod, KOR::LinearSpline::EM_CONSTANT);
}

TEST(LinearSpline, GenerateSamplesWithinTolerance) {
	test::MessageCapture capture;
	const double absTol = 1e-5, relTol = 1e-4;
	struct Case { const char * name; std::function<double(double)> f; double a, b; };
	// the negative ranges and negative values check that both tests work on magnitudes
	const Case cases[] = {
		{ "x^2 on [0,1]",		[](double x) { return x * x; },			0, 1 },
		{ "-x^2 on [0,1]",		[](double x) { return -x * x; },		0, 1 },
		{ "x^2 on [-2,-1]",		[](double x) { return x * x; },			-2, -1 },
		{ "x^3 on [-1,2]",		[](double x) { return x * x * x; },		-1, 2 },
		{ "exp on [-3,2]",		[](double x) { return std::exp(x); },	-3, 2 },
	};
	for (const Case & c : cases) {
		Func f(c.f);
		KOR::LinearSpline s;
		EXPECT_FALSE(s.generate(f, c.a, c.b, absTol, relTol, 10000, false)) << c.name;
		ASSERT_GT(s.m_x.size(), 10u) << c.name;
		EXPECT_LT(s.m_x.size(), 1000u) << c.name;
		EXPECT_EQ(s.m_x.front(), c.a) << c.name;
		EXPECT_EQ(s.m_x.back(), c.b) << c.name;
		EXPECT_EQ(s.m_x.size(), s.m_y.size());
		std::string err;
		ASSERT_TRUE(s.makeSpline(err)) << c.name;
		for (std::size_t i = 0; i < s.m_x.size(); ++i)
			EXPECT_EQ(s.m_y[i], c.f(s.m_x[i])) << c.name;	// every point is a sample
		// the interpolation reproduces f within the tolerance (a little slack for thinned points)
		EXPECT_LE(worstToleranceRatio(s, f, c.a, c.b, absTol, relTol), 1.5) << c.name;
	}

	// the tolerance depends on the magnitude of f only: -f is sampled at the same points
	Func sq2([](double x) { return x * x; }), negSq([](double x) { return -x * x; });
	KOR::LinearSpline pos, neg;
	pos.generate(sq2, 0, 1, absTol, relTol, 10000, false);
	neg.generate(negSq, 0, 1, absTol, relTol, 10000, false);
	EXPECT_EQ(pos.m_x, neg.m_x);
	for (double & y : neg.m_y)
		y = -y;
	EXPECT_EQ(pos.m_y, neg.m_y);

	// x^2 near 0 needs intervals of 1/256 (chord error h^2/4 <= 1e-5), near 1 of 1/64
	// (h^2/4 <= 1.1e-4): the result must be at least 65 points and fewer than 257
	Func sq([](double x) { return x * x; });
	KOR::LinearSpline s;
	s.generate(sq, 0, 1, absTol, relTol, 10000, false);
	EXPECT_GE(s.m_x.size(), 65u);
	EXPECT_LE(s.m_x.size(), 257u);
}

TEST(LinearSpline, GenerateMessagesAndLimits) {
	Func sq([](double x) { return x * x; });
	{
		test::MessageCapture capture;
		KOR::LinearSpline s;
		s.generate(sq, 0, 1, 1e-5, 1e-4, 10000, false);
		ASSERT_GE(capture.m_entries.size(), 4u);
		EXPECT_EQ(capture.m_entries[0].text, "Starting spline generation with 2 points, reltol = 0.0001, abstol = 1e-05.\n");
		EXPECT_EQ(capture.m_entries[0].functionId, "[LinearSplineGenerator::generate]");
		EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_PROGRESS);
		EXPECT_EQ(capture.m_entries[0].level, 3);
		// first pass: one interval tested, midpoint error 0.25 - 0.5, three evaluations
		EXPECT_EQ(capture.m_entries[1].text,
				  "  Intervals refined = 1, max abs. error = 0.25, fEvals = 3, current spline size of 3");
		EXPECT_EQ(capture.m_entries[2].text, " [3]\n");
		// the last pass tests nothing
		const std::string last = capture.m_entries[capture.m_entries.size() - 2].text;
		EXPECT_EQ(last.substr(0, 24), "  Intervals refined = 0,");
	}
	{
		// existing points widen the interval; without useExistingPoints only their range is used
		test::MessageCapture capture;
		KOR::LinearSpline s = makeSpline({-1, 2}, {5, 5});
		s.generate(sq, 0, 1, 1e-3, 1e-3, 10000, false);
		ASSERT_FALSE(capture.m_entries.empty());
		EXPECT_EQ(capture.m_entries[0].text, "Spline data already existing in generator, using min/max values: -1/2");
		EXPECT_EQ(s.m_x.front(), -1);
		EXPECT_EQ(s.m_y.front(), 1);
		EXPECT_EQ(s.m_x.back(), 2);
		EXPECT_EQ(s.m_y.back(), 4);
	}
	{
		// useExistingPoints keeps the points and evaluates only midpoints
		test::MessageCapture capture;
		KOR::LinearSpline s = makeSpline({0, 0.5, 1}, {0, 0.25, 1});
		s.generate(sq, 0, 1, 1e-5, 1e-4, 10000, true);
		EXPECT_EQ(s.m_x.front(), 0);
		EXPECT_EQ(s.m_x.back(), 1);
		EXPECT_GT(s.m_x.size(), 3u);
		ASSERT_GE(capture.m_entries.size(), 3u);
		EXPECT_EQ(capture.m_entries[1].text, "Starting spline generation with 3 points, reltol = 0.0001, abstol = 1e-05.\n");
		// both midpoints deviate by 0.0625 and are the only evaluations of the first pass
		EXPECT_EQ(capture.m_entries[2].text,
				  "  Intervals refined = 2, max abs. error = 0.0625, fEvals = 2, current spline size of 5");
	}
	{
		// the point limit is checked after a whole pass
		test::MessageCapture capture;
		KOR::LinearSpline s;
		EXPECT_TRUE(s.generate(sq, 0, 1, 1e-9, 0, 10, false));
		EXPECT_GT(s.m_x.size(), 10u);
		EXPECT_LT(s.m_x.size(), 20u);
	}
}

TEST(LinearSpline, GenerateErrorsLeaveSplineUnchanged) {
	test::MessageCapture capture;
	Func sq([](double x) { return x * x; });
	KOR::LinearSpline s;
	EXPECT_EQ(messageOf([&]{ s.generate(sq, 1, 1, 1e-5, 1e-4, 100, false); }),
			  "Invalid interval (xMin must be < than xMax)!");
	EXPECT_EQ(messageOf([&]{ s.generate(sq, std::nan(""), 1, 1e-5, 1e-4, 100, false); }),
			  "Invalid interval (xMin must be < than xMax)!");
	// an interval of one ulp cannot be halved
	Func step([](double x) { return x < 1.0 ? 0.0 : 1.0; });
	EXPECT_EQ(messageOf([&]{ s.generate(step, 1.0, std::nextafter(1.0, 2.0), 0, 0, 100, false); }),
			  "Division by zero while adding spline points!");
	EXPECT_TRUE(s.m_x.empty());
	EXPECT_TRUE(s.m_y.empty());
}

TEST(ScalarFunction, DefaultDerivativeIsBackwardDifference) {
	Func cube([](double x) { return x * x * x; });
	// f'(2) = 12; the backward quotient errs by about 3*x*h = 1.2e-7
	EXPECT_NEAR(cube.df(2), 12, 1e-6);
	EXPECT_NEAR(cube.df(-2), 12, 1e-6);
	// at 0 the step is 1e-8: (f(-1e-8) - f(0)) / (-1e-8) = -1e-8 for x^2
	Func sq([](double x) { return x * x; });
	EXPECT_NEAR(sq.df(0), -1e-8, 1e-20);
}
