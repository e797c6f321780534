#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_UnitVector.h>

#include "HyrMouldVTT.h"

namespace {

/*! Hourly climate: time, temperature and relative humidity of equal length. */
struct Climate {
	KOR::UnitVector	m_time;
	KOR::UnitVector	m_T;
	KOR::UnitVector	m_RH;

	/*! Appends n hours of the given climate. */
	Climate & add(unsigned int n, double T, double RH) {
		for (unsigned int i = 0; i < n; ++i) {
			m_time.m_data.push_back(static_cast<double>(m_time.m_data.size()));
			m_T.m_data.push_back(T);
			m_RH.m_data.push_back(RH);
		}
		return *this;
	}

	std::vector<double> index(int material, int surface, int decline) const {
		return vtt_mould_index(m_time, m_T, m_RH, material, surface, decline).m_data;
	}
};

// Growth per hour at 20 C and 97 % for M near 0, classes 1/1/1:
// f = (80 - 97) / (80 - 100) = 0.85, M_max = 1 + 7 * 0.85 - 2 * 0.85^2 = 5.505,
// k2 = 1 - e^(2.3 * (0 - 5.505)) = 1 - e^(-12.6615) = 0.99999683,
// e^(-0.68 ln 20 - 13.9 ln 97 + 66.02) = e^(-2.0370979 - 63.5884826 + 66.02) = e^(0.3944195)
// = 1.4835227, rate = k1 * k2 / (168 * 1.4835227) = 0.0040123162 per hour.
const double GROWTH_20C_97 = 0.99999683 / (168 * 1.4835227);


TEST(HyrMouldVTTTest, CriticalRelativeHumidity) {
	const struct {
		int		cls;
		double	T;
		double	expected;
	} cases[] = {
		{ 1, 0, 99.999 }, { 1, -5, 99.999 }, { 1, 50, 99.999 }, { 3, 60, 99.999 },
		{ 1, 20, 80 }, { 2, 20, 80 }, { 3, 20, 85 }, { 4, 20, 85 }, { 1, 35, 80 }, { 4, 49.9, 85 },
		// -0.00267 * 1000 + 0.16 * 100 - 3.13 * 10 + 100 = -2.67 + 16 - 31.3 + 100 = 82.03
		{ 1, 10, 82.03 }, { 2, 10, 82.03 }, { 3, 10, 85 }, { 4, 10, 85 },
		// -0.33375 + 4 - 15.65 + 100
		{ 1, 5, 88.01625 }, { 4, 5, 88.01625 },
		// 19.9 C: the polynomial, just above the class minimum of 80
		{ 1, 19.9, -0.00267 * 19.9 * 19.9 * 19.9 + 0.16 * 19.9 * 19.9 - 3.13 * 19.9 + 100 },
		// classes outside 2 to 4 are class 1
		{ 0, 20, 80 }, { 7, 20, 80 }, { -1, 10, 82.03 },
	};
	for (const auto & c : cases)
		EXPECT_NEAR(vtt_critical_relative_humidity(c.cls, c.T), c.expected, 1e-9) << "class " << c.cls << " at " << c.T;
}


TEST(HyrMouldVTTTest, GrowthAndDecline) {
	Climate climate;
	climate.add(25, 20, 97).add(30, 20, 50);
	const std::vector<double> M = climate.index(1, 1, 1);
	ASSERT_EQ(M.size(), 55u);
	EXPECT_EQ(M[0], 0);
	EXPECT_NEAR(M[1], 0.0040123, 1e-7);
	EXPECT_NEAR(M[1], GROWTH_20C_97, 1e-9);
	EXPECT_NEAR(M[24], 0.096296, 1e-6);
	for (unsigned int i = 1; i <= 24; ++i)
		EXPECT_GT(M[i], M[i - 1]) << i;

	// hours 1 to 5 without growth fall by 0.032 / 24, hours 6 to 23 keep the index, from 24 on
	// it falls by 0.016 / 24: after 30 hours 5 * 0.0013333 + 7 * 0.00066667 = 0.011333 lower
	for (unsigned int h = 1; h <= 5; ++h)
		EXPECT_NEAR(M[24 + h], M[24] - h * 0.032 / 24, 1e-12) << h;
	for (unsigned int h = 6; h <= 23; ++h)
		EXPECT_DOUBLE_EQ(M[24 + h], M[29]) << h;
	EXPECT_NEAR(M[54], M[24] - 0.011333333, 1e-8);
	EXPECT_NEAR(M[54], 0.084962, 1e-6);

	// decline class 4: every fall a tenth as steep
	const std::vector<double> slow = climate.index(1, 1, 4);
	EXPECT_DOUBLE_EQ(slow[24], M[24]);
	EXPECT_NEAR(slow[24] - slow[54], 0.0011333333, 1e-9);
	// and decline class 2 half as steep
	const std::vector<double> half = climate.index(1, 1, 2);
	EXPECT_NEAR(half[24] - half[54], 0.0056666667, 1e-9);

	// growth conditions that return reset the count of unfavourable hours
	Climate interrupted;
	interrupted.add(2, 20, 97).add(3, 20, 50).add(1, 20, 97).add(3, 20, 50);
	const std::vector<double> Mi = interrupted.index(1, 1, 1);
	EXPECT_NEAR(Mi[8] - Mi[5], 3 * -0.032 / 24, 1e-12);
}


TEST(HyrMouldVTTTest, ClimatesWithoutGrowth) {
	const struct {
		const char *	name;
		double			T;
		double			RH;
	} cases[] = {
		{ "dry room", 20, 70 },
		{ "humid but frozen", -5, 100 },
		{ "humid and hot", 55, 100 },
		// no logarithm is taken without growth conditions
		{ "no humidity at all", 20, 0 },
		{ "negative humidity", 20, -5 },
	};
	for (const auto & c : cases) {
		Climate climate;
		climate.add(100, c.T, c.RH);
		for (double m : climate.index(1, 1, 1))
			EXPECT_EQ(m, 0) << c.name;
	}

	// the index never falls below 0, and neither freezing nor heat adds to it
	Climate climate;
	climate.add(100, 20, 97).add(10, -3, 100).add(10, 60, 100);
	const std::vector<double> M = climate.index(1, 1, 1);
	EXPECT_LT(M[109], M[99]);
	EXPECT_NEAR(M[101], M[99] - 2 * 0.032 / 24, 1e-12);
	// at 50 C and above nothing changes, while the unfavourable hours go on counting
	for (unsigned int i = 110; i < 120; ++i)
		EXPECT_EQ(M[i], M[109]) << i;
}


TEST(HyrMouldVTTTest, SeriesLengths) {
	KOR::UnitVector empty;
	const KOR::UnitVector none = vtt_mould_index(empty, empty, empty, 1, 1, 4);
	EXPECT_TRUE(none.m_data.empty());
	EXPECT_EQ(none.m_unit.name(), "-");
	EXPECT_EQ(none.m_name, "");

	Climate one;
	one.add(1, 20, 100);
	const KOR::UnitVector single = vtt_mould_index(one.m_time, one.m_T, one.m_RH, 1, 1, 4);
	EXPECT_EQ(single.m_data, std::vector<double>{ 0 });
	EXPECT_EQ(single.m_unit.name(), "-");

	// only the number of time points counts: every step is an hour
	Climate climate;
	climate.add(10, 20, 97);
	KOR::UnitVector seconds = climate.m_time;
	for (double & t : seconds.m_data)
		t *= 86400;
	EXPECT_EQ(vtt_mould_index(seconds, climate.m_T, climate.m_RH, 1, 1, 1).m_data, climate.index(1, 1, 1));
}


TEST(HyrMouldVTTTest, SensitivityClasses) {
	Climate climate;
	climate.add(3000, 20, 97);
	const std::vector<double> M = climate.index(1, 2, 1);
	// surface class 2 grows with k1 = 0.578 below M = 1 and 0.386 from it on
	std::size_t cross = 0;
	while (cross < M.size() && M[cross] < 1)
		++cross;
	ASSERT_LT(cross + 1, M.size());
	const double before = M[cross] - M[cross - 1];
	const double after = M[cross + 1] - M[cross];
	// k2 = 1 - e^(2.3 (M - 5.505)) changes by a few parts in 1e5 across the step
	EXPECT_NEAR(after / before, 0.386 / 0.578, 1e-4);
	EXPECT_NEAR(M[1], 0.578 * GROWTH_20C_97, 1e-9);

	// the attainable index M_max = A + B f - C f^2 bounds the growth: with RH_crit = 80 %,
	// f = 0.85: 5.505 for class 1, 0.3 + 6 * 0.85 - 0.85^2 = 4.6775 for class 2; with
	// RH_crit = 85 %, f = (85 - 97) / (85 - 100) = 0.8: 5 * 0.8 - 1.5 * 0.64 = 3.04 for class 3
	// and 3 * 0.8 - 0.64 = 1.76 for class 4
	Climate year;
	year.add(30000, 20, 97);
	const struct {
		int		material;
		double	limit;
	} limits[] = { { 1, 5.505 }, { 2, 4.6775 }, { 3, 3.04 }, { 4, 1.76 } };
	for (const auto & l : limits) {
		const std::vector<double> Mc = year.index(l.material, 1, 1);
		EXPECT_LT(Mc.back(), l.limit) << l.material;
		EXPECT_GT(Mc.back(), l.limit - 0.05) << l.material;
	}

	// classes outside 1 to 4: material and surface count as class 1, decline as class 4
	Climate mixed;
	mixed.add(200, 20, 97).add(100, 20, 60);
	EXPECT_EQ(mixed.index(7, 7, 7), mixed.index(1, 1, 4));
	EXPECT_EQ(mixed.index(0, -2, 0), mixed.index(1, 1, 4));
}

} // namespace
