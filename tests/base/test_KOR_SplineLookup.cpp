// KOR::SplineLookup: the constant-time look-up of a linear spline gives the values of
// KOR::LinearSpline::value (hand-calculated values, then tables of many shapes against the
// spline to rounding), exactly where no rounding differs, and refuses what is no spline.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_SplineLookup.h>

namespace {

const double INF = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

KOR::LinearSpline spline(const std::vector<double> & x, const std::vector<double> & y,
						 KOR::LinearSpline::extrapolation_t e = KOR::LinearSpline::EM_CONSTANT)
{
	KOR::LinearSpline s;
	s.m_x = x;
	s.m_y = y;
	std::string err;
	EXPECT_TRUE(s.makeSpline(err)) << err;
	s.m_extrapolationMethod = e;
	return s;
}

/*! The rounding scale of linear interpolation at x: the larger magnitude of the ordinates of the
	interval that holds x (of the end point outside the table).
*/
double roundingScale(const KOR::LinearSpline & s, double x) {
	const std::vector<double> & X = s.m_x;
	const std::vector<double> & Y = s.m_y;
	if (!(x > X.front()))
		return std::fabs(Y.front());
	if (x > X.back())
		return std::fabs(Y.back());
	std::size_t k = 1;
	while (X[k] < x)
		++k;
	return std::max(std::fabs(Y[k-1]), std::fabs(Y[k]));
}

/*! Compares look-up and spline at x: the same within 1e-12 of the larger of the result and the
	ordinates it is interpolated from; NaN where the spline gives NaN.
*/
void expectSame(const KOR::SplineLookup & l, const KOR::LinearSpline & s, double x, const std::string & what) {
	const double vOld = s.value(x), vNew = l.value(x);
	if (std::isnan(vOld)) {
		EXPECT_TRUE(std::isnan(vNew)) << what << " at x = " << x;
		return;
	}
	if (std::isinf(vOld)) {
		EXPECT_EQ(vNew, vOld) << what << " at x = " << x;
		return;
	}
	const double tol = 1e-12 * std::max(std::fabs(vOld), roundingScale(s, x));
	EXPECT_NEAR(vNew, vOld, tol) << what << " at x = " << x;
}

} // namespace


// Hand-calculated: the table (0, 0), (1, 2), (3, 3) gives 1 at 0.5, 2.5 at 2; continued
// linearly -2 at -1 (slope 2) and 3.5 at 4 (slope 0.5), constantly 0 and 3.
TEST(SplineLookup, HandCalculatedValues) {
	for (auto e : {KOR::LinearSpline::EM_CONSTANT, KOR::LinearSpline::EM_LINEAR}) {
		KOR::SplineLookup l;
		ASSERT_TRUE(l.build(spline({0, 1, 3}, {0, 2, 3}, e)));
		const bool lin = e == KOR::LinearSpline::EM_LINEAR;
		EXPECT_DOUBLE_EQ(l.value(0.5), 1);
		EXPECT_DOUBLE_EQ(l.value(2), 2.5);
		EXPECT_DOUBLE_EQ(l.value(1.5), 2.25);
		EXPECT_EQ(l.value(0), 0);
		EXPECT_EQ(l.value(1), 2);
		EXPECT_EQ(l.value(3), 3);
		EXPECT_EQ(l.value(-1), lin ? -2 : 0);
		EXPECT_EQ(l.value(4), lin ? 3.5 : 3);
		EXPECT_EQ(l.value(-INF), lin ? -INF : 0);
		EXPECT_EQ(l.value(INF), lin ? INF : 3);
		EXPECT_EQ(l.size(), 3u);
	}
}


// Outside the table, at its first point and for NaN the look-up computes what the spline
// computes, bit for bit; NaN gives the first point with constant continuation, as the spline's
// search puts NaN before the table.
TEST(SplineLookup, EndsAndNaNExactlyAsTheSpline) {
	const std::vector<double> x = {-3.7, -1.1, 0.2, 5.9, 6.0, 17.25};
	const std::vector<double> y = {0.3, 0.27, 0.17, 0.04, 0.015, 0};
	for (auto e : {KOR::LinearSpline::EM_CONSTANT, KOR::LinearSpline::EM_LINEAR}) {
		const KOR::LinearSpline s = spline(x, y, e);
		KOR::SplineLookup l;
		ASSERT_TRUE(l.build(s));
		for (double v : {-INF, -1e300, -4.0, -3.7000000000000006, -3.7, 17.250000000000004, 18.0, 1e300, INF})
			EXPECT_EQ(l.value(v), s.value(v)) << "x = " << v;
		if (e == KOR::LinearSpline::EM_CONSTANT)
			EXPECT_EQ(l.value(NaN), y[0]);
		else
			EXPECT_TRUE(std::isnan(l.value(NaN)));
		EXPECT_TRUE(std::isnan(s.value(NaN)) == std::isnan(l.value(NaN)));
		// the end of smaller magnitude of an interval is its base: exact there
		EXPECT_EQ(l.value(17.25), 0);
		EXPECT_EQ(l.value(6.0), 0.015);
	}
}


// One point: its value everywhere, whatever the continuation (the spline does the same).
TEST(SplineLookup, SinglePoint) {
	for (auto e : {KOR::LinearSpline::EM_CONSTANT, KOR::LinearSpline::EM_LINEAR}) {
		const KOR::LinearSpline s = spline({2}, {7}, e);
		KOR::SplineLookup l;
		ASSERT_TRUE(l.build(s));
		for (double v : {-INF, 1.0, 2.0, 3.0, INF, NaN})
			EXPECT_EQ(l.value(v), 7) << v;
		EXPECT_EQ(l.bucketCount(), 0u);
	}
}


// Tables of many shapes against the spline, at every point, between points, near them and
// beyond the ends: uniform, uneven, a dense cluster beside a wide gap (a bucket then spans many
// intervals), logarithmic steps, a far end point, tiny and huge abscissae, ordinates of mixed
// sign and zero ends.
TEST(SplineLookup, TablesOfManyShapesGiveTheSplinesValues) {
	std::mt19937 rng(177);
	std::uniform_real_distribution<double> unit(0, 1);
	struct Case { std::string name; std::vector<double> x, y; };
	std::vector<Case> cases;
	auto addCase = [&cases](const std::string & name, std::vector<double> x, auto f) {
		std::vector<double> y;
		for (double v : x)
			y.push_back(f(v));
		cases.push_back({name, x, y});
	};
	{
		std::vector<double> x;
		for (int i = 0; i <= 20; ++i)
			x.push_back(i * 0.5);
		addCase("uniform", x, [](double v) { return std::sin(v); });
	}
	{
		std::vector<double> x;
		double v = 0;
		for (int i = 0; i < 50; ++i) {
			x.push_back(v);
			v += 0.01 + 3 * unit(rng);
		}
		addCase("uneven", x, [](double v) { return 2 + std::cos(v); });
	}
	{
		std::vector<double> x;
		for (int i = 0; i < 400; ++i)
			x.push_back(i * 1e-6);
		x.push_back(0.3);
		x.push_back(0.35);
		addCase("cluster", x, [](double v) { return -8 - 10 * v * v; });
	}
	{
		std::vector<double> x = {0};
		for (int i = 0; i < 60; ++i)
			x.push_back(std::pow(10.0, -6 + 0.1 * i));
		addCase("logarithmic", x, [](double v) { return v / (1 + v); });
	}
	addCase("far end point", {0, 2, 4, 6, 7, 8, 10, 1e6}, [](double v) { return v < 1e5 ? 0.3 - 0.025 * v : 0; });
	addCase("tiny abscissae", {1e-310, 2e-310, 5e-310, 9e-310}, [](double v) { return v * 1e300; });
	addCase("huge abscissae", {-1e308, -1e307, 0, 1e307, 1e308}, [](double v) { return v * 1e-308; });
	addCase("mixed sign", {0, 1, 2, 3, 4, 5}, [](double v) { return v - 2.5; });
	addCase("zero ends", {0, 0.1, 0.2, 0.9, 1}, [](double v) { return v * (1 - v); });
	addCase("two points", {-1, 1}, [](double v) { return 3 * v; });

	for (const Case & c : cases) {
		for (auto e : {KOR::LinearSpline::EM_CONSTANT, KOR::LinearSpline::EM_LINEAR}) {
			const KOR::LinearSpline s = spline(c.x, c.y, e);
			KOR::SplineLookup l;
			ASSERT_TRUE(l.build(s)) << c.name;
			EXPECT_GE(l.bucketCount(), 1u) << c.name;
			EXPECT_LE(l.bucketCount(), 4 * (c.x.size() - 1)) << c.name;
			const std::string what = c.name + (e == KOR::LinearSpline::EM_LINEAR ? " (linear)" : " (constant)");
			const std::size_t n = c.x.size();
			for (std::size_t i = 0; i < n; ++i) {
				const double xi = c.x[i];
				for (double v : {xi, std::nextafter(xi, -INF), std::nextafter(xi, INF)})
					expectSame(l, s, v, what);
				if (i + 1 < n) {
					const double w = c.x[i+1] - xi;
					for (double f : {0.5, 1e-9, 1 - 1e-9, unit(rng), unit(rng)})
						expectSame(l, s, xi + f * w, what);
				}
			}
			const double span = c.x.back() - c.x.front();
			for (double v : {c.x.front() - 0.5 * span, c.x.back() + 0.5 * span})
				expectSame(l, s, v, what);
			for (int k = 0; k < 2000; ++k)
				expectSame(l, s, c.x.front() + (1.2 * unit(rng) - 0.1) * span, what);
		}
	}
}


// Not a spline: no look-up; an empty one throws the spline's error.
TEST(SplineLookup, RefusesWhatIsNoSpline) {
	KOR::SplineLookup l;
	KOR::LinearSpline s;
	EXPECT_FALSE(l.build(s));
	s.m_x = {0, 1, 1};
	s.m_y = {1, 2, 3};
	EXPECT_FALSE(l.build(s));
	s.m_x = {0, NaN, 2};
	EXPECT_FALSE(l.build(s));
	s.m_x = {0, 1};
	EXPECT_FALSE(l.build(s));
	EXPECT_TRUE(l.empty());
	// slopes that overflow (0.1 over 1e-310) or ordinates that are not finite: left to the spline
	s.m_x = {1e-310, 2e-310};
	s.m_y = {0, 0.1};
	EXPECT_FALSE(l.build(s));
	s.m_x = {0, 1};
	s.m_y = {0, HUGE_VAL};
	EXPECT_FALSE(l.build(s));
	s.m_y = {1, 2, 3};
	s.m_x = {0, 1};
	try {
		l.value(0.5);
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Linear spline not properly initialized!");
	}
	// a spline that was never made is taken as it is
	s.m_x = {0, 1, 2};
	EXPECT_TRUE(l.build(s));
	EXPECT_DOUBLE_EQ(l.value(1.5), 2.5);
	l.clear();
	EXPECT_TRUE(l.empty());
	EXPECT_THROW(l.value(1), KOR::Exception);
}


// lookupValue takes the look-up when it has one, else the spline: an empty look-up beside a
// spline without points throws the spline's error.
TEST(SplineLookup, LookupValueFallsBackToTheSpline) {
	const KOR::LinearSpline s = spline({0, 1}, {0, 10});
	KOR::SplineLookup l;
	EXPECT_DOUBLE_EQ(KOR::lookupValue(l, s, 0.25), 2.5);
	ASSERT_TRUE(l.build(spline({0, 1}, {0, 20})));
	EXPECT_DOUBLE_EQ(KOR::lookupValue(l, s, 0.25), 5);
	EXPECT_THROW(KOR::lookupValue(KOR::SplineLookup(), KOR::LinearSpline(), 1), KOR::Exception);
}
