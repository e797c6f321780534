#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_MultiSpline.h>

#include "TestMessageCapture.h"

namespace {

typedef std::vector<double> Vec;
typedef std::pair<Vec, Vec> Curve;
typedef std::pair<unsigned int, unsigned int> Area;

/*! Parameter values (0, 0.1, 0.2) with the curves y = 1, 2 and 4, constant in x. */
KOR::MultiSpline constantFamily() {
	KOR::MultiSpline m;
	m.set({0, 0.1, 0.2}, {Curve({0, 10}, {1, 1}), Curve({0, 10}, {2, 2}), Curve({0, 10}, {4, 4})});
	return m;
}

} // namespace

TEST(MultiSpline, InterpolatesInTheParameter) {
	KOR::MultiSpline m = constantFamily();
	struct Case { double p, expected; };
	const Case cases[] = {
		{ 0.15, 3 }, { 0.05, 1.5 }, { 0.1, 2 }, { 0.1 + 5e-11, 2 }, { -0.5, 1 }, { 0.3, 4 }, { 1e-11, 1 },
		{ 0.2 - 5e-11, 4 }, { 0.125, 2.5 },
	};
	for (const Case & c : cases)
		for (double x : {-1.0, 3.0, 20.0})
			EXPECT_NEAR(m.value(c.p, x), c.expected, 1e-12) << "p = " << c.p;
}

TEST(MultiSpline, IndexArea) {
	KOR::MultiSpline m = constantFamily();
	struct Case { double p; Area expected; };
	const Case cases[] = {
		{ 0.15, Area(1, 2) }, { 0.05, Area(0, 1) }, { 0.2, Area(2, 2) }, { 0.2 - 5e-11, Area(2, 2) },
		{ 7, Area(2, 2) }, { -3, Area(0, 0) }, { 0.1 - 5e-11, Area(1, 1) }, { std::nan(""), Area(0, 0) },
	};
	for (const Case & c : cases)
		EXPECT_EQ(m.indexArea(c.p), c.expected) << "p = " << c.p;

	// a parameter near zero selects the first curve, even when all values are negative
	KOR::MultiSpline neg;
	neg.m_values = {-2, -1};
	EXPECT_EQ(neg.indexArea(0), Area(0, 0));
	EXPECT_EQ(neg.indexArea(0.5), Area(1, 1));
	EXPECT_EQ(neg.indexArea(-1.5), Area(0, 1));

	EXPECT_EQ(KOR::MultiSpline().indexArea(5), Area(0, 0));
}

TEST(MultiSpline, InterpolatesInBothVariables) {
	// f(p, x) = p * x sampled on p = 1, 3 and x = 0, 10: bilinear, so reproduced exactly inside
	KOR::MultiSpline m;
	m.set({1, 3}, {Curve({0, 10}, {0, 10}), Curve({0, 10}, {0, 30})});
	EXPECT_NEAR(m.value(2, 5), 10, 1e-12);
	EXPECT_NEAR(m.value(2.5, 4), 10, 1e-12);
	// outside one curve's x range each curve continues with its end value
	EXPECT_NEAR(m.value(2, 20), 20, 1e-12);
}

TEST(MultiSpline, SetPassesOnSplineErrors) {
	test::MessageCapture capture;
	KOR::MultiSpline m;
	m.set({0, 1}, {Curve({0, 1, 1, 2}, {0, 1, 1, 2}), Curve({0, 1}, {1, 1})});
	EXPECT_EQ(capture.count(KOR::MSG_WARNING), 2u);	// repeated x accepted with warnings
	EXPECT_EQ(m.m_splines[0].m_x, (Vec{0, 1, 2}));

	KOR::MultiSpline bad;
	try {
		bad.set({0, 1, 2}, {Curve({0, 1}, {0, 1}), Curve({1, 0}, {0, 1}), Curve({0, 1}, {0, 1})});
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Error generating spline for linear interpolation: "
				  "X values are not strictly monotonic increasing (at position/index 0).");
	}
	ASSERT_EQ(bad.m_splines.size(), 2u);
	EXPECT_TRUE(bad.m_splines[0].m_valid);
	EXPECT_FALSE(bad.m_splines[1].m_valid);
	// an incomplete family is refused instead of read out of bounds
	try {
		bad.value(1.5, 0);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Multi spline not properly initialized!");
	}
	EXPECT_THROW(KOR::MultiSpline().value(0, 0), KOR::Exception);
}
