// The bounds of possible climate values and the two ways of taking values at them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <KOR_Unit.h>
#include <MTEO_ClimateValueCheck.h>

namespace {

using MTEO::ClimateValueCheck;

/*! A caller that takes no missing marker and no rounding, relative humidity up to 100 %. */
const MTEO::ClimateValuePolicy STRICT = { false, 100, false, false };

} // namespace


TEST(ClimateValueCheck, KindsByQuantityName) {
	const struct {
		const char *			name;
		MTEO::ClimateBoundKind	kind;
	} cases[] = {
		{ "Temperature", MTEO::CBK_AIR_TEMPERATURE }, { "TEMPER", MTEO::CBK_AIR_TEMPERATURE },
		{ "SkyTemperature", MTEO::CBK_AIR_TEMPERATURE }, { "RelHum", MTEO::CBK_RELATIVE_HUMIDITY },
		{ "SWRadiationImposed", MTEO::CBK_RADIATION }, { "DIRRAD", MTEO::CBK_RADIATION },
		{ "LWRadiationGroundEmission", MTEO::CBK_RADIATION }, { "SkyRad", MTEO::CBK_RADIATION },
		{ "VertRain", MTEO::CBK_RAIN }, { "RainFluxNormal", MTEO::CBK_RAIN }, { "WINDVEL", MTEO::CBK_WIND_VELOCITY },
		{ "GASPRESS", MTEO::CBK_GAS_PRESSURE },
		// no bounds, and names compared exactly
		{ "WindDirection", MTEO::CBK_NONE }, { "VaporPressure", MTEO::CBK_NONE }, { "HeatFlux", MTEO::CBK_NONE },
		{ "temperature", MTEO::CBK_NONE }, { "", MTEO::CBK_NONE },
	};
	for (const auto & c : cases)
		EXPECT_EQ(MTEO::climateBoundKind(c.name), c.kind) << c.name;
}


// Each value under both policies: what is taken (the value after the check) or refused.
TEST(ClimateValueCheck, PoliciesAtTheBounds) {
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const double REFUSED = -1e300;	// marks a refusal in the table
	const struct {
		MTEO::ClimateBoundKind	kind;
		const char *			unit;
		double					value;
		double					files;		// taken by the file readers
		double					strict;		// taken under STRICT
	} cases[] = {
		{ MTEO::CBK_AIR_TEMPERATURE, "C", -100, -100, -100 },
		{ MTEO::CBK_AIR_TEMPERATURE, "C", 100.0001, REFUSED, REFUSED },
		{ MTEO::CBK_AIR_TEMPERATURE, "C", -9999, -9999, REFUSED },
		{ MTEO::CBK_AIR_TEMPERATURE, "C", NaN, REFUSED, REFUSED },
		{ MTEO::CBK_AIR_TEMPERATURE, "K", 373.15, 373.15, 373.15 },
		{ MTEO::CBK_AIR_TEMPERATURE, "K", 373.16, REFUSED, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", 100, 100, 100 },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", 100.3, 100, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", 110, 100, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", 110.001, REFUSED, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", -0.5, 0, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", -0.51, REFUSED, REFUSED },
		// as a fraction: the same bounds
		{ MTEO::CBK_RELATIVE_HUMIDITY, "---", 1.05, 1, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "---", 1.2, REFUSED, REFUSED },
		{ MTEO::CBK_RADIATION, "W/m2", 1e4, 1e4, 1e4 },
		{ MTEO::CBK_RADIATION, "W/m2", -1e-9, REFUSED, REFUSED },
		{ MTEO::CBK_RAIN, "kg/m2s", 0, 0, 0 },
		{ MTEO::CBK_RAIN, "l/m2s", -1e-12, REFUSED, REFUSED },
		{ MTEO::CBK_GAS_PRESSURE, "Pa", 0, 0, REFUSED },
		{ MTEO::CBK_GAS_PRESSURE, "hPa", -1, REFUSED, REFUSED },
		{ MTEO::CBK_WIND_VELOCITY, "m/s", 150, 150, 150 },
		{ MTEO::CBK_NONE, "Deg", -720, -720, -720 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.value) + " " + c.unit);
		const double expected[2] = { c.files, c.strict };
		const MTEO::ClimateValuePolicy * policies[2] = { &MTEO::CLIMATE_FILE_POLICY, &STRICT };
		for (int p = 0; p < 2; ++p) {
			ClimateValueCheck check(c.kind, KOR::Unit(c.unit), *policies[p]);
			double v = c.value;
			const ClimateValueCheck::Result result = check.check(v);
			if (expected[p] == REFUSED) {
				EXPECT_EQ(result, ClimateValueCheck::Refused) << p;
			}
			else {
				EXPECT_NE(result, ClimateValueCheck::Refused) << p;
				EXPECT_DOUBLE_EQ(v, expected[p]) << p;
			}
		}
	}
}


TEST(ClimateValueCheck, RangesAndRefusalsInTheValuesUnit) {
	ClimateValueCheck kelvin(MTEO::CBK_AIR_TEMPERATURE, KOR::Unit("K"), MTEO::CLIMATE_FILE_POLICY);
	EXPECT_EQ(kelvin.range(), "173.15 K to 373.15 K");
	EXPECT_EQ(kelvin.refusal(0), "the temperature 0 K lies outside the physically possible range, 173.15 K to "
								 "373.15 K (at or below absolute zero)");
	EXPECT_EQ(kelvin.refusal(400), "the temperature 400 K lies outside the physically possible range, 173.15 K to "
								   "373.15 K");
	EXPECT_EQ(ClimateValueCheck(MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("%"), STRICT).range(), "0 % to 100 %");
	EXPECT_EQ(ClimateValueCheck(MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("%"), MTEO::CLIMATE_FILE_POLICY).range(),
			  "0 % to 110 %");
	EXPECT_EQ(ClimateValueCheck(MTEO::CBK_GAS_PRESSURE, KOR::Unit("hPa"), STRICT).range(), "more than 0 hPa");
	// the unit by its name in the unit table, or as it was written
	EXPECT_EQ(ClimateValueCheck(MTEO::CBK_RAIN, KOR::Unit("l/m2h"), STRICT).range(), "0 L/m2h or more");
	EXPECT_EQ(ClimateValueCheck(MTEO::CBK_RAIN, std::string("l/m2h"), STRICT).range(), "0 l/m2h or more");
	EXPECT_FALSE(ClimateValueCheck(MTEO::CBK_RAIN, std::string("furlongs"), STRICT).active());
	// units the bounds cannot be given in take every value
	EXPECT_FALSE(ClimateValueCheck(MTEO::CBK_AIR_TEMPERATURE, KOR::Unit("m/s"), STRICT).active());
	EXPECT_FALSE(ClimateValueCheck(MTEO::CBK_AIR_TEMPERATURE, KOR::Unit(), STRICT).active());
	EXPECT_FALSE(ClimateValueCheck().active());

	// the warning counts the values rounded down to saturation only
	ClimateValueCheck rh(MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("%"), MTEO::CLIMATE_FILE_POLICY);
	EXPECT_EQ(rh.roundingWarning("Climate data file 'x.ccd'"), "");
	for (double v : { 100.3, -0.2, 105.0, 50.0 })
		rh.check(v);
	EXPECT_EQ(rh.roundedDown(), 2u);
	EXPECT_EQ(rh.roundingWarning("Climate data file 'x.ccd'"), "Climate data file 'x.ccd' holds 2 relative humidity "
			  "values between 100 % and 110 %; they are taken as 100 %.");
}
