#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <KOR_Constants.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Side.h>

#include <HM_RainLoadHelper.h>

#include "TestHelpers.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION_MODEL::rainLoadNormal;

namespace {

/*! A driving-rain condition of the kind linked to its own climate conditions, whose current
	values the tests set: normal and horizontal rain (kg/m2s), wind direction (rad) and velocity (m/s).
*/
class RainLoadTest : public ::testing::Test {
protected:
	void SetUp() override {
		const ClimateCond::condition_t quantities[] = { ClimateCond::CC_RAIN_FLUX_NORMAL, ClimateCond::CC_RAIN_FLUX_HORIZONTAL,
														ClimateCond::CC_WIND_DIRECTION, ClimateCond::CC_WIND_VELOCITY };
		for (unsigned int i = 0; i < 4; ++i) {
			m_climate[i].m_type = quantities[i];
			m_bc.m_climateConds[quantities[i]] = &m_climate[i];
		}
		m_bc.m_type = BoundaryCond::BC_WIND_DRIVEN_RAIN;
		m_bc.m_para[BoundaryCond::P_EXPOSURE_COEFFICIENT].set("ExposureCoefficient", 1);
		m_bc.m_para[BoundaryCond::P_RAIN_EXPOSURE_FACTOR].set("RainExposureFactor", 1);
		m_bc.m_para[BoundaryCond::P_RAIN_DEPOSITION_FACTOR].set("RainDepositionFactor", 0.5);
	}

	/*! Current values: rain normal and horizontal, wind direction and velocity. */
	void setClimate(double normal, double horizontal, double windDirection, double windVelocity) {
		m_climate[0].m_currentValue = normal;
		m_climate[1].m_currentValue = horizontal;
		m_climate[2].m_currentValue = windDirection;
		m_climate[3].m_currentValue = windVelocity;
	}

	/*! An interface of orientation and inclination in degrees. */
	static HYGRION::Interface surface(double orientationDeg, double inclinationDeg) {
		HYGRION::Interface iface;
		iface.m_para[HYGRION::Interface::P_ORIENTATION].set("Orientation", orientationDeg * KOR::DEG2RAD);
		iface.m_para[HYGRION::Interface::P_INCLINATION].set("Inclination", inclinationDeg * KOR::DEG2RAD);
		return iface;
	}

	ClimateCond		m_climate[4];
	BoundaryCond	m_bc;
};

/*! 1 mm/h of horizontal rain in kg/(m2 s). */
const double MM_PER_HOUR = 1.0 / 3600;

/*! A wall facing the wind at 4 m/s in 1 mm/h of rain, exposure coefficient 1: the driving rain
	2/9 v Rh^(8/9) (Rh in mm/h) is 8/9 kg/(m2 h); times 0.32224 and converted to seconds:
	0.2222222222222222 x 4 x 0.32224 / 3600 = 7.956543209876543e-05 kg/(m2 s).
*/
const double FACING_WALL = 7.956543209876543e-05;

} // namespace


TEST_F(RainLoadTest, StandardRainModel) {
	m_bc.m_kind = BoundaryCond::BK_STANDARDRAINMODEL;
	struct Case {
		const char *	what;
		double			orientation, inclination;	// Deg
		double			windDirection;				// Deg
		double			v, rh;
		double			expected;
	};
	const Case cases[] = {
		{ "wall facing the wind", 0, 90, 0, 4, MM_PER_HOUR, FACING_WALL },
		{ "facing wall, other orientation", 135, 90, 135, 4, MM_PER_HOUR, FACING_WALL },
		// cos 60 deg = 0.5 of the facing wall (to rounding of the cosine)
		{ "wind at 60 degrees to the normal", 90, 90, 150, 4, MM_PER_HOUR, FACING_WALL * std::cos(KOR::PI / 3) },
		// the driving rain grows with Rh^(8/9): 4 mm/h gives 4^(8/9) times as much
		{ "four times the rain", 0, 90, 0, 4, 4 * MM_PER_HOUR, FACING_WALL * std::pow(4.0, 8.0 / 9.0) },
		{ "twice the wind", 0, 90, 0, 8, MM_PER_HOUR, 2 * FACING_WALL },
		{ "wind from behind", 0, 90, 180, 4, MM_PER_HOUR, 0 },
		{ "wind along the wall", 0, 90, 270, 4, MM_PER_HOUR, 0 },
		{ "no rain", 0, 90, 0, 4, 0, 0 },
		// roofs up to 45 degrees: the horizontal rain, whatever the wind
		{ "flat roof, wind from behind", 0, 0, 180, 10, MM_PER_HOUR, MM_PER_HOUR },
		{ "flat roof, calm", 0, 0, 0, 0, 3 * MM_PER_HOUR, 3 * MM_PER_HOUR },
		{ "roof at 45 degrees", 0, 45, 180, 4, MM_PER_HOUR, MM_PER_HOUR },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		setClimate(0, c.rh, c.windDirection * KOR::DEG2RAD, c.v);
		const double load = rainLoadNormal(surface(c.orientation, c.inclination), m_bc);
		if (c.expected == 0 || c.inclination <= 45)
			EXPECT_EQ(load, c.expected);
		else
			EXPECT_NEAR(load, c.expected, 1e-15 * c.expected);
	}
	// the facing wall to the last digit
	setClimate(0, MM_PER_HOUR, 0, 4);
	EXPECT_EQ(rainLoadNormal(surface(0, 90), m_bc), FACING_WALL);

	// the exposure coefficient scales the load
	m_bc.m_para[BoundaryCond::P_EXPOSURE_COEFFICIENT].set("ExposureCoefficient", 0.5);
	EXPECT_DOUBLE_EQ(rainLoadNormal(surface(0, 90), m_bc), FACING_WALL / 2);
	// a NaN rain is not taken for no rain
	setClimate(0, std::nan(""), 0, 4);
	EXPECT_TRUE(std::isnan(rainLoadNormal(surface(0, 90), m_bc)));
}


TEST_F(RainLoadTest, ASHRAE160RainModel) {
	m_bc.m_kind = BoundaryCond::BK_ASHRAE160RAINMODEL;
	// facing wall: 1 x 0.5 x 0.2 x 4 m/s x 1 x 1 mm/h = 0.4 mm/h = 1.1111111111111112e-04 kg/(m2 s)
	setClimate(0, MM_PER_HOUR, 0, 4);
	EXPECT_EQ(rainLoadNormal(surface(0, 90), m_bc), 1.1111111111111112e-04);
	// no inclination test: a flat roof facing the wind gets the same
	EXPECT_EQ(rainLoadNormal(surface(0, 0), m_bc), 1.1111111111111112e-04);
	// wind from behind and no rain
	setClimate(0, MM_PER_HOUR, KOR::PI, 4);
	EXPECT_EQ(rainLoadNormal(surface(0, 90), m_bc), 0);
	EXPECT_EQ(rainLoadNormal(surface(0, 0), m_bc), 0);
	setClimate(0, 0, 0, 4);
	EXPECT_EQ(rainLoadNormal(surface(0, 90), m_bc), 0);
	// linear in the rain: 5 mm/h at 60 degrees gives 5 x 0.5 x 0.4 mm/h
	setClimate(0, 5 * MM_PER_HOUR, 60 * KOR::DEG2RAD, 4);
	EXPECT_NEAR(rainLoadNormal(surface(0, 90), m_bc), 1.0 / 3600, 1e-15);
}


TEST_F(RainLoadTest, ImposedFluxAndSides) {
	m_bc.m_kind = BoundaryCond::BK_IMPOSEDFLUX;
	setClimate(2.5e-4, 1, 0, 4);
	const HYGRION::Interface roof = surface(0, 0);
	EXPECT_EQ(rainLoadNormal(roof, m_bc), 2.5e-4);

	// a side takes orientation and inclination of its interface
	m_bc.m_kind = BoundaryCond::BK_STANDARDRAINMODEL;
	setClimate(0, MM_PER_HOUR, 0, 4);
	const HYGRION::Interface wall = surface(0, 90);
	HYGRION::Side side;
	side.m_interface = &wall;
	EXPECT_EQ(rainLoadNormal(side, m_bc), FACING_WALL);
	side.m_interface = &roof;
	EXPECT_EQ(rainLoadNormal(side, m_bc), MM_PER_HOUR);
}


TEST_F(RainLoadTest, Errors) {
	std::string where;
	m_bc.m_kind = BoundaryCond::BK_SURFACEVALUE;
	EXPECT_EQ(test::exceptionText([&]() { rainLoadNormal(surface(0, 90), m_bc); }, &where),
			  "Unsupported rain model kind '0'.");
	EXPECT_EQ(where, "[rainLoadNormal]");
	m_bc.m_kind = BoundaryCond::BK_EXCHANGE;
	EXPECT_EQ(test::messageOf([&]() { rainLoadNormal(surface(0, 90), m_bc); }), "Unsupported rain model kind '2'.");

	// a climate condition the model needs but that is not linked, a side without interface
	m_bc.m_name = "Rain";
	m_bc.m_kind = BoundaryCond::BK_STANDARDRAINMODEL;
	setClimate(0, MM_PER_HOUR, 0, 4);
	m_bc.m_climateConds[ClimateCond::CC_WIND_VELOCITY] = nullptr;
	EXPECT_EQ(test::exceptionText([&]() { rainLoadNormal(surface(0, 90), m_bc); }, &where),
			  "Invalid reference in boundary condition 'Rain' with type 'Wind-driven rain'.\n"
			  "A climate condition of type 'Wind velocity' needs to be specified.");
	EXPECT_EQ(where, "[rainLoadNormal]");
	// ... which a roof does not need
	EXPECT_EQ(rainLoadNormal(surface(0, 0), m_bc), MM_PER_HOUR);
	const HYGRION::Side side;
	EXPECT_EQ(test::messageOf([&]() { rainLoadNormal(side, m_bc); }),
			  "Missing reference in boundary condition 'Rain' with type 'Wind-driven rain'.\n"
			  "Interface  needs to be specified completly.");

	// a negative rain flux cannot be raised to 8/9
	m_bc.m_climateConds[ClimateCond::CC_WIND_VELOCITY] = &m_climate[3];
	setClimate(0, -MM_PER_HOUR, 0, 4);
	EXPECT_NE(test::messageOf([&]() { rainLoadNormal(surface(0, 90), m_bc); }), "<no exception>");
}
