#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

// Hand values were computed once with python3 from the polynomials and the Kelvin relation:
//   psat(T) = 100 * (a0 + t*(a1 + t*(a2 + t*(a3 + t*(a4 + t*(a5 + t*a6)))))), t = T - 273.15
//   ice:   a = 6.109177956, 0.503469897, 0.01886013408, 0.0004176223716, 5.82472028e-06,
//              4.838803174e-08, 1.838826904e-10
//   water: a = 6.107799961, 0.4436518521, 0.01428945805, 0.0002650648471, 3.031240396e-06,
//              2.034080948e-08, 6.136820929e-11
//   pc(phi, T) = ln(phi) * 1000 * 461.89 * T

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

struct PsatCase {
	double T;			// K
	double expected;	// Pa
	const char * what;
};

} // namespace


TEST(PhysicsFunctions, SaturationVaporPressureHandValues) {
	const PsatCase cases[] = {
		{ 0,			1.35e-15,				"floor at 0 K" },
		{ 100,			1.35e-15,				"floor below 130 K" },
		{ 129.999,		1.35e-15,				"floor just below 130 K" },
		{ 130,			21499.53576507028,		"ice polynomial at 130 K (t = -143.15)" },
		{ 233.15,		12.829778810240189,		"ice at -40 C" },
		{ 253.15,		103.17367106176025,		"ice at -20 C" },
		{ 263.15,		259.64623047163997,		"ice at -10 C" },
		{ 273.12,		609.4090821939599,		"ice just below the switch" },
		{ 273.1269,		609.7559224947771,		"water polynomial at the switch temperature" },
		{ 273.15,		610.7799961,			"water at 0 C: 100 * a0" },
		{ 293.15,		2337.115561889056,		"water at 20 C" },
		{ 323.15,		12340.777728615625,		"water at 50 C" },
		{ 373,			102076.09490489743,		"water polynomial at 373 K (included)" },
		{ 373.0001,		109347,					"cap just above 373 K" },
		{ 500,			109347,					"cap above 373 K" },
	};
	for (const PsatCase & c : cases) {
		SCOPED_TRACE(c.what);
		EXPECT_NEAR(KOR::saturation_vapor_pressure(c.T), c.expected, std::fabs(c.expected) * 1e-13);
		EXPECT_EQ(KOR::f_psat(c.T), KOR::saturation_vapor_pressure(c.T));
	}
}

TEST(PhysicsFunctions, SaturationVaporPressureAgreesWithPublishedValues) {
	// Published saturation pressures (Wagner & Pruss / Murphy & Koop):
	// over water 611.2 Pa at 0 C, 2339.2 Pa at 20 C, 12352 Pa at 50 C;
	// over ice 259.9 Pa at -10 C, 103.2 Pa at -20 C, 12.84 Pa at -40 C
	EXPECT_NEAR(KOR::saturation_vapor_pressure(273.1269), 611.2, 611.2 * 3e-3);
	EXPECT_NEAR(KOR::saturation_vapor_pressure(293.15), 2339.2, 2339.2 * 2e-3);
	EXPECT_NEAR(KOR::saturation_vapor_pressure(323.15), 12352, 12352 * 2e-3);
	EXPECT_NEAR(KOR::saturation_vapor_pressure(263.15), 259.9, 259.9 * 3e-3);
	EXPECT_NEAR(KOR::saturation_vapor_pressure(253.15), 103.2, 103.2 * 3e-3);
	EXPECT_NEAR(KOR::saturation_vapor_pressure(233.15), 12.84, 12.84 * 5e-3);
}

TEST(PhysicsFunctions, SaturationVaporPressureIsContinuousAtIceWaterSwitch) {
	// ice(273.1269) = 609.7557860189, water(273.1269) = 609.7559224948: 1.4e-4 Pa apart
	const double below = KOR::saturation_vapor_pressure(std::nextafter(273.1269, 0.0));
	const double at = KOR::saturation_vapor_pressure(273.1269);
	EXPECT_NEAR(below, 609.7557860189328, 1e-9);
	EXPECT_NEAR(at - below, 0, 1e-3);
}

TEST(PhysicsFunctions, SaturationVaporPressureIncreasesOverTheBuildingRange) {
	// -50 C to 100 C, in steps of 0.25 K
	double previous = KOR::saturation_vapor_pressure(223.15);
	for (double T = 223.4; T <= 373.0; T += 0.25) {
		const double p = KOR::saturation_vapor_pressure(T);
		ASSERT_GT(p, previous) << "T = " << T;
		previous = p;
	}
	EXPECT_GT(KOR::saturation_vapor_pressure(373.5), KOR::saturation_vapor_pressure(373));
}

TEST(PhysicsFunctions, SaturationVaporPressureOfNaNIsNaN) {
	EXPECT_TRUE(std::isnan(KOR::saturation_vapor_pressure(NaN)));
	EXPECT_TRUE(std::isnan(KOR::f_psat(NaN)));
}


TEST(PhysicsFunctions, CapillaryPressureKelvinRelation) {
	struct Case {
		double phi;
		double T;
		double expected;	// Pa
	};
	const Case cases[] = {
		{ 1e-10,	293.15,	-3117770525.349752 },	// exactly MIN_RH: Kelvin relation, not the floor
		{ 0.01,		253.15,	-538470822.7817088 },
		{ 0.5,		293.15,	-93854244.77273242 },
		{ 0.8,		296.15,	-30523521.54152749 },
		{ 0.95,		273.15,	-6471431.489255445 },
		{ 0.999,	293.15,	-135470.80019497915 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.phi);
		const double pc = KOR::capillary_pressure_from_rh(c.phi, c.T);
		EXPECT_NEAR(pc, c.expected, std::fabs(c.expected) * 1e-13);
		// the inverse phi = exp(pc / (RHO_W R_VAPOR T)) gives the humidity back
		EXPECT_NEAR(std::exp(pc / (KOR::RHO_W * KOR::R_VAPOR * c.T)), c.phi, c.phi * 1e-12);
	}
}

TEST(PhysicsFunctions, CapillaryPressureLowerLimit) {
	// phi < MIN_RH: MIN_PC_T * T = -10635410.2860577 * 293.15 = -3117770525.3578143 Pa
	for (double phi : { 0.99e-10, 1e-20, 0.0, -0.0, -0.5 }) {
		SCOPED_TRACE(phi);
		EXPECT_NEAR(KOR::capillary_pressure_from_rh(phi, 293.15), -3117770525.3578143, 1e-3);
	}
	// the floor joins the Kelvin relation at MIN_RH (relative gap 2.6e-12)
	EXPECT_NEAR(KOR::capillary_pressure_from_rh(1e-10, 293.15),
				KOR::capillary_pressure_from_rh(0.99e-10, 293.15), 3117770525.0 * 1e-11);
}

TEST(PhysicsFunctions, CapillaryPressureUpperLimit) {
	// threshold phi* = exp(-1 / (1000 * 461.89 * 293.15)) = 0.9999999926146422,
	// where the Kelvin relation gives -1 Pa
	const double threshold = 0.9999999926146422;
	EXPECT_EQ(KOR::capillary_pressure_from_rh(threshold, 293.15), -1);
	EXPECT_EQ(KOR::capillary_pressure_from_rh(1.0, 293.15), -1);
	EXPECT_EQ(KOR::capillary_pressure_from_rh(1.3, 293.15), -1);
	// just below: ln(phi* - 1e-9) * 1000 * 461.89 * 293.15 = -1.1354030476497134 Pa
	EXPECT_NEAR(KOR::capillary_pressure_from_rh(threshold - 1e-9, 293.15), -1.1354030476497134, 1e-6);
	// the limit depends on temperature: at 200 K phi* = exp(-1 / (1000 * 461.89 * 200))
	// = 0.9999999891749118, so the humidity above is already capped at 200 K
	EXPECT_EQ(KOR::capillary_pressure_from_rh(threshold - 1e-9, 200), -1);
}

TEST(PhysicsFunctions, CapillaryPressureOfNaNHumidityIsNaN) {
	EXPECT_TRUE(std::isnan(KOR::capillary_pressure_from_rh(NaN, 293.15)));
}
