#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <KOR_Constants.h>
#include <KOR_StringUtils.h>

// The constants are checked through the physical relations that tie them together, so that
// a mistyped digit shows up as a broken relation. Reference values are published data.

TEST(Constants, LiteralValuesSharedByAllLibraries) {
	// The relations below tolerate small deviations; these are the exact values that the
	// material, model and climate code and the constants view rely on (one typo here would
	// give every library a different number).
	const struct { const char * name; double value; double expected; } cases[] = {
		{ "RHO_W",			KOR::RHO_W,			1000 },
		{ "RHO_ICE",		KOR::RHO_ICE,		916.7 },
		{ "RHO_AIR",		KOR::RHO_AIR,		1.205 },
		{ "C_WATER",		KOR::C_WATER,		4180 },
		{ "C_ICE",			KOR::C_ICE,			2108 },
		{ "C_VAPOR",		KOR::C_VAPOR,		2050 },
		{ "C_AIR",			KOR::C_AIR,			1006 },
		{ "H_EVAP",			KOR::H_EVAP,		3080000 },
		{ "H_FREEZE",		KOR::H_FREEZE,		-232417 },
		{ "H_FREEZE_0C",	KOR::H_FREEZE_0C,	333500 },
		{ "R_VAPOR",		KOR::R_VAPOR,		461.89 },
		{ "R_AIR",			KOR::R_AIR,			287.1 },
		{ "R_IDEAL_GAS",	KOR::R_IDEAL_GAS,	8.314472 },
		{ "FARADAY",		KOR::FARADAY,		96485.3415 },
		{ "GRAVITY",		KOR::GRAVITY,		9.807 },
		{ "GASPRESS_REF",	KOR::GASPRESS_REF,	101325 },
		{ "T_DEFAULT",		KOR::T_DEFAULT,		293.15 },
		{ "T_REF_23",		KOR::T_REF_23,		296.15 },
		{ "DV_AIR",			KOR::DV_AIR,		2.662e-5 },
		{ "BOLTZMANN",		KOR::BOLTZMANN,		5.67e-8 },
		{ "LAMBDA_ICE",		KOR::LAMBDA_ICE,	2.33 },
		{ "SIGMA_W",		KOR::SIGMA_W,		0.076 },
		{ "MIN_RH",			KOR::MIN_RH,		1e-10 },
		{ "MIN_PC_T",		KOR::MIN_PC_T,		-10635410.2860577 },
		{ "FUZZY_REL_TOLERANCE", KOR::FUZZY_REL_TOLERANCE, 1e-12 },
		{ "PI",				KOR::PI,			3.141592653589793 },
	};
	for (const auto & c : cases)
		EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST(Constants, AnglesAndPi) {
	EXPECT_EQ(KOR::PI, std::acos(-1.0));
	EXPECT_DOUBLE_EQ(KOR::DEG2RAD * 180, KOR::PI);
	EXPECT_DOUBLE_EQ(std::sin(30 * KOR::DEG2RAD), 0.5);
}

TEST(Constants, LowestCapillaryPressurePerKelvinFollowsFromMinimumHumidity) {
	// MIN_PC_T = ln(MIN_RH) * RHO_W * R_VAPOR = -23.025850929940457 * 461890
	//          = -10635410.286030198 (python3: math.log(1e-10)*1000*461.89)
	EXPECT_NEAR(KOR::MIN_PC_T, std::log(KOR::MIN_RH) * KOR::RHO_W * KOR::R_VAPOR, 1e-9 * 1.07e7);
	EXPECT_LT(KOR::MIN_PC_T, 0);
}

TEST(Constants, GasConstantsGiveMolarMasses) {
	// M = R_IDEAL_GAS / R_specific: water 18.015 g/mol, dry air 28.965 g/mol
	EXPECT_NEAR(KOR::R_IDEAL_GAS / KOR::R_VAPOR, 0.018015, 0.018015 * 2e-3);
	EXPECT_NEAR(KOR::R_IDEAL_GAS / KOR::R_AIR, 0.028965, 0.028965 * 1e-3);
}

TEST(Constants, AirDensityFromIdealGasLaw) {
	// rho = p / (R_AIR T) at 20 C: 101325 / (287.1 * 293.15) = 1.20391 kg/m3
	EXPECT_NEAR(KOR::RHO_AIR, KOR::GASPRESS_REF / (KOR::R_AIR * KOR::T_DEFAULT), 1.205 * 2e-3);
}

TEST(Constants, LatentHeatsAtZeroCelsiusFromEnthalpiesReferredToZeroKelvin) {
	const double T0 = 273.15;
	const double hWater = KOR::C_WATER * T0;
	// fusion: h_water - h_ice = (4180 - 2108) * 273.15 - 232417 = 333549.8 J/kg
	const double hIce = KOR::C_ICE * T0 - KOR::H_FREEZE;
	EXPECT_NEAR(hWater - hIce, KOR::H_FREEZE_0C, KOR::H_FREEZE_0C * 1e-3);
	// evaporation: h_vapour - h_water = (2050 - 4180) * 273.15 + 3080000 = 2498190.5 J/kg;
	// published value at 0 C: 2500.9 kJ/kg
	const double hVapor = KOR::C_VAPOR * T0 + KOR::H_EVAP;
	EXPECT_NEAR(hVapor - hWater, 2500.9e3, 2500.9e3 * 3e-3);
}

TEST(Constants, FundamentalConstantsMatchTheirDefinitions) {
	// Faraday F = N_A e = 6.02214076e23 * 1.602176634e-19 = 96485.33212 C/mol
	EXPECT_NEAR(KOR::FARADAY, 6.02214076e23 * 1.602176634e-19, 96485.0 * 1e-6);
	// Stefan-Boltzmann sigma = 2 pi^5 k^4 / (15 h^3 c^2) = 5.670374e-8 W/(m2 K4)
	const double k = 1.380649e-23, h = 6.62607015e-34, c = 299792458.0;
	const double sigma = 2 * std::pow(KOR::PI, 5) * std::pow(k, 4) / (15 * std::pow(h, 3) * c * c);
	EXPECT_NEAR(KOR::BOLTZMANN, sigma, 5.67e-8 * 1e-4);
}

TEST(Constants, ReferenceTemperaturesInCelsius) {
	EXPECT_NEAR(KOR::T_DEFAULT - 273.15, 20, 1e-12);
	EXPECT_NEAR(KOR::T_REF_23 - 273.15, 23, 1e-12);
}

TEST(Constants, InvalidElementHasAllBitsSet) {
	static_assert(sizeof(KOR::INVALID_ELEMENT) == 4, "32-bit element numbers");
	EXPECT_EQ(KOR::INVALID_ELEMENT, std::numeric_limits<std::uint32_t>::max());
}

TEST(Constants, VersionIsThreeNumbers) {
	unsigned int major = 0, minor = 0, patch = 0;
	KOR::decode_version_number(KOR::VERSION, major, minor, patch);
	EXPECT_EQ(std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch),
			  std::string(KOR::VERSION));
	EXPECT_GT(major, 0u);
}
