#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_LinearSpline.h>
#include <KOR_UnitVector.h>

#include "HyrMouldIsopleths.h"

namespace {

const unsigned int POLLUTED = HyrMouldIsopleths::POLLUTED_SUBSTRATE;

/*! A series of n equal values with a unit. */
KOR::UnitVector constant(unsigned int n, double value, const char * unit) {
	KOR::UnitVector v;
	v.set(n, value, unit);
	return v;
}

/*! The hours 0, 1, ..., n - 1. */
KOR::UnitVector hours(unsigned int n) {
	KOR::UnitVector v;
	v.set(n, 0, "h");
	for (unsigned int i = 0; i < n; ++i)
		v.m_data[i] = i;
	return v;
}


TEST(HyrMouldIsoplethsTest, LinesOfTheHeavilyPollutedSurface) {
	const HyrMouldIsopleths isopleths;
	// first temperature, points (quarter degrees up to 30 C), first value, name
	const struct {
		double		first;
		unsigned	points;
		double		firstValue;
		const char *name;
	} lines[] = {
		// 89.649 + 24.117 e^(-0.141 * 6) = 99.998
		{ 6.0, 97, 99.998, "Germination within 1 day with heavily polluted surface" },
		// 84.669 + 24.239 e^(-0.143 * 3.25) = 99.898
		{ 3.25, 108, 99.898, "Germination within 2 days with heavily polluted surface" },
		// the curve lies above 100 % here: given values
		{ 1.75, 114, 99.979, "Germination within 4 days with heavily polluted surface" },
		{ 0.5, 119, 99.911, "Germination within 8 days with heavily polluted surface" },
		// a + b at 0 C
		{ 0.0, 121, 99.2, "Germination within 16 days with heavily polluted surface" },
		{ 0.0, 121, 96.85, "Limit for germination with heavily polluted surface" },
	};
	unsigned int total = 0;
	for (unsigned int j = 0; j < HyrMouldIsopleths::LINE_COUNT; ++j) {
		const KOR::LinearSpline line = isopleths.line(POLLUTED, j);
		ASSERT_EQ(line.size(), lines[j].points) << j;
		total += line.size();
		EXPECT_DOUBLE_EQ(line.m_x.front(), lines[j].first) << j;
		EXPECT_DOUBLE_EQ(line.m_x.back(), 30.0) << j;
		EXPECT_NEAR(line.m_y.front(), lines[j].firstValue, 1e-9) << j;
		EXPECT_EQ(isopleths.lineName(POLLUTED, j), lines[j].name) << j;
		for (unsigned int k = 1; k < line.size(); ++k) {
			EXPECT_DOUBLE_EQ(line.m_x[k] - line.m_x[k - 1], 0.25) << j;
			EXPECT_LT(line.m_y[k], line.m_y[k - 1]) << "line " << j << " falls with temperature at " << line.m_x[k];
		}
		// constant continuation outside the points
		EXPECT_DOUBLE_EQ(line.value(-10), line.m_y.front()) << j;
		EXPECT_DOUBLE_EQ(line.value(45), line.m_y.back()) << j;
	}
	EXPECT_EQ(total, 680u);

	// where two lines have begun, the shorter germination time lies higher
	for (double T = 0; T <= 30; T += 0.25) {
		for (unsigned int j = 1; j < HyrMouldIsopleths::LINE_COUNT; ++j) {
			if (T < lines[j - 1].first)
				continue;
			EXPECT_GT(isopleths.line(POLLUTED, j - 1).value(T), isopleths.line(POLLUTED, j).value(T))
				<< "lines " << j - 1 << " and " << j << " at " << T;
		}
	}

	// the other substrates hold nothing, and neither do unknown lines
	for (unsigned int substrate : { 0u, 2u, 3u, 4u }) {
		for (unsigned int j = 0; j < HyrMouldIsopleths::LINE_COUNT; ++j) {
			EXPECT_EQ(isopleths.line(substrate, j).size(), 0u) << substrate;
			EXPECT_EQ(isopleths.lineName(substrate, j), "") << substrate;
			EXPECT_FALSE(isopleths.isAbove(substrate, j, 20, 100)) << substrate;
			EXPECT_EQ(isopleths.exceedanceTime(substrate, j, 20, 20, 100, 100, 1, 0), 0) << substrate;
		}
	}
	EXPECT_EQ(isopleths.line(POLLUTED, 6).size(), 0u);
	EXPECT_EQ(isopleths.lineName(POLLUTED, 6), "");
	EXPECT_FALSE(isopleths.isAbove(POLLUTED, 6, 20, 100));
}


TEST(HyrMouldIsoplethsTest, ValuesAtWholeDegrees) {
	const HyrMouldIsopleths isopleths;
	// RH = a + b e^(c T) rounded to three decimals; -1 where the line has not begun. Checked by
	// hand: LIM at 20 C 74.165 + 22.685 e^(-2.72) = 75.659, one day at 10 C
	// 89.649 + 24.117 e^(-1.41) = 95.537, sixteen days at 2 C 76.613 + 22.587 e^(-0.272) = 93.821
	const struct {
		double					T;
		std::array<double, 6>	RH;
	} rows[] = {
		{ 0, { -1, -1, -1, -1, 99.2, 96.85 } },
		{ 2, { -1, -1, 99.501, 96.304, 93.821, 91.448 } },
		{ 4, { -1, 98.349, 95.165, 92.329, 89.723, 87.332 } },
		{ 6, { 99.998, 94.947, 91.882, 89.271, 86.601, 84.196 } },
		{ 10, { 95.537, 90.47, 87.512, 85.106, 82.41, 79.987 } },
		{ 15, { 92.558, 87.507, 84.569, 82.201, 79.55, 77.115 } },
		{ 20, { 91.087, 86.057, 83.1, 80.691, 78.101, 75.659 } },
		{ 25, { 90.359, 85.348, 82.367, 79.907, 77.367, 74.922 } },
		{ 30, { 90.0, 85.001, 82.002, 79.5, 76.995, 74.549 } },
	};
	for (const auto & row : rows) {
		for (unsigned int j = 0; j < HyrMouldIsopleths::LINE_COUNT; ++j) {
			if (row.RH[j] < 0)
				continue;
			EXPECT_NEAR(isopleths.line(POLLUTED, j).value(row.T), row.RH[j], 1e-9) << "line " << j << " at " << row.T;
		}
	}
}


TEST(HyrMouldIsoplethsTest, PointsAboveALine) {
	const HyrMouldIsopleths isopleths;
	// the one-day line begins at 6 C and is continued with 99.998 below it
	EXPECT_FALSE(isopleths.isAbove(POLLUTED, 0, 2, 99.9));
	EXPECT_TRUE(isopleths.isAbove(POLLUTED, 4, 2, 99.9));	// 93.821
	EXPECT_TRUE(isopleths.isAbove(POLLUTED, 0, 2, 99.999));
	// on the line is not above it
	EXPECT_FALSE(isopleths.isAbove(POLLUTED, 5, 20, isopleths.line(POLLUTED, 5).value(20)));
	EXPECT_TRUE(isopleths.isAbove(POLLUTED, 5, 20, isopleths.line(POLLUTED, 5).value(20) + 1e-9));
}


TEST(HyrMouldIsoplethsTest, ExceedanceTimeOfOneStep) {
	const HyrMouldIsopleths isopleths;
	const double line = 91.087;	// one day at 20 C
	const struct {
		const char *	name;
		double			RH0;
		double			RH1;
		double			t0;
		double			t1;
		double			expected;
	} cases[] = {
		// the distance to the line runs from -1.087 to 1.913: above from the crossing on
		{ "rising across the line", 90, 93, 0, 1, (93 - line) / 3 },
		{ "falling across the line", 93, 90, 0, 1, (93 - line) / 3 },
		{ "rising over two hours", 90, 93, 10, 12, 2 * (93 - line) / 3 },
		{ "falling over two hours", 93, 90, 10, 12, 2 * (93 - line) / 3 },
		{ "both ends above", 92, 95, 3, 4, 1 },
		{ "both ends below", 80, 91, 3, 4, 0 },
		// a point on the line counts as above it
		{ "both ends on the line", line, line, 0, 1, 1 },
		{ "from the line upwards", line, 95, 0, 1, 1 },
		{ "from the line downwards", line, 85, 0, 1, 0 },
	};
	for (const auto & c : cases)
		EXPECT_NEAR(isopleths.exceedanceTime(POLLUTED, 0, 20, 20, c.RH1, c.RH0, c.t1, c.t0), c.expected, 1e-12) << c.name;

	// the line value at each end belongs to that end's temperature: at 6 C the one-day line
	// is 99.998, at 20 C 91.087; 95 % stays 4.998 below at the start and ends 3.913 above
	const double d0 = 95 - 99.998;
	const double d1 = 95 - line;
	EXPECT_NEAR(isopleths.exceedanceTime(POLLUTED, 0, 20, 6, 95, 95, 1, 0), 1 - (-d0) / (d1 - d0), 1e-12);
}


TEST(HyrMouldIsoplethsTest, GerminationFractions) {
	const HyrMouldIsopleths isopleths;
	// a whole hour above each line: 1 / (24 * days); on LIM any exceedance counts 1
	const double days[] = { 1, 2, 4, 8, 16 };
	for (unsigned int j = 0; j < 5; ++j)
		EXPECT_DOUBLE_EQ(isopleths.germinationFraction(j, 20, 20, 99, 99, 1, 0), 1 / (24 * days[j])) << j;
	const double lim = isopleths.line(POLLUTED, 5).value(20);	// 75.659
	EXPECT_EQ(isopleths.germinationFraction(5, 20, 20, 99, 99, 1, 0), 1);
	EXPECT_EQ(isopleths.germinationFraction(5, 20, 20, lim + 0.001, 70, 1, 0), 1);
	EXPECT_EQ(isopleths.germinationFraction(5, 20, 20, lim, lim, 1, 0), 1);
	EXPECT_EQ(isopleths.germinationFraction(5, 20, 20, lim - 0.001, 70, 1, 0), 0);
	EXPECT_EQ(isopleths.germinationFraction(0, 20, 20, 80, 80, 1, 0), 0);
	EXPECT_EQ(isopleths.germinationFraction(6, 20, 20, 100, 100, 1, 0), 0);
}


TEST(HyrMouldIsoplethsTest, GerminationSumsOfASeries) {
	const HyrMouldIsopleths isopleths;
	// 20 C and 95 %: above every line (91.087 ... 75.659); n points are n - 1 hourly steps
	const struct {
		unsigned int	points;
		double			oneDay;
	} cases[] = { { 26, 25.0 / 24 }, { 25, 24.0 / 24 }, { 24, 23.0 / 24 }, { 2, 1.0 / 24 }, { 1, 0 }, { 0, 0 } };
	for (const auto & c : cases) {
		const std::array<double, 6> sums =
			isopleths.germinationSums(hours(c.points), constant(c.points, 20, "C"), constant(c.points, 95, "%"));
		const double steps = c.points > 0 ? c.points - 1 : 0;
		EXPECT_NEAR(sums[0], c.oneDay, 1e-12) << c.points;
		EXPECT_NEAR(sums[1], steps / 48, 1e-12) << c.points;
		EXPECT_NEAR(sums[2], steps / 96, 1e-12) << c.points;
		EXPECT_NEAR(sums[3], steps / 192, 1e-12) << c.points;
		EXPECT_NEAR(sums[4], steps / 384, 1e-12) << c.points;
		EXPECT_EQ(sums[5], steps) << c.points;
	}
	// sums are plain additions: 24 hours of 1/24 each add up to a little less than 1
	EXPECT_LT(isopleths.germinationSums(hours(25), constant(25, 20, "C"), constant(25, 95, "%"))[0], 1.0);
	EXPECT_GE(isopleths.germinationSums(hours(26), constant(26, 20, "C"), constant(26, 95, "%"))[0], 1.0);

	// the periods above a line need not be continuous, and the vectors' units are not looked
	// at: the time is taken as hours
	KOR::UnitVector time = hours(5);
	time.m_unit = KOR::Unit("s");
	KOR::UnitVector RH = constant(5, 95, "%");
	RH.m_data[2] = 50;
	const std::array<double, 6> sums = isopleths.germinationSums(time, constant(5, 20, "C"), RH);
	// steps 0-1 and 3-4 lie above the one-day line; 1-2 and 2-3 cross it
	const double crossing = (95 - 91.087) / 45;
	EXPECT_NEAR(sums[0], (2 + 2 * crossing) / 24, 1e-12);
	EXPECT_EQ(sums[5], 4);
}

} // namespace
