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
		// the rounding of a unit conversion, and nothing more: a fraction of 1.1 converted by a
		// reader, 1.1 * 100 = 110.00000000000001, is 110 %; 110 % as a fraction is 1.1
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", 1.1 * 100, 100, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "---", 1.1, 1, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", 110.00000001, REFUSED, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "---", 1.1000000001, REFUSED, REFUSED },
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", 0.29 * 100 - 29, 0, REFUSED },	// -3.6e-15
		{ MTEO::CBK_RELATIVE_HUMIDITY, "%", 100.0001, 100, REFUSED },
		{ MTEO::CBK_AIR_TEMPERATURE, "K", 373.1500001, REFUSED, REFUSED },
		{ MTEO::CBK_AIR_TEMPERATURE, "K", 173.15, 173.15, 173.15 },
		{ MTEO::CBK_AIR_TEMPERATURE, "K", 173.1499999, REFUSED, REFUSED },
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
	EXPECT_FALSE(ClimateValueCheck().active());
	EXPECT_TRUE(ClimateValueCheck().unitFits());

	// a value shows the digits that tell it from the bound
	ClimateValueCheck percent(MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("%"), MTEO::CLIMATE_FILE_POLICY);
	for (const double refused : { 110.0000001, 110.00000000001 }) {
		double v = refused;
		EXPECT_EQ(percent.check(v), ClimateValueCheck::Refused);
	}
	EXPECT_EQ(percent.refusal(110.0000001), "the relative humidity 110.0000001 % lies outside the physically possible "
											"range, 0 % to 110 %");
	// (with 12 digits: "110")
	EXPECT_EQ(percent.refusal(110.00000000001), "the relative humidity 110.00000000001 % lies outside the physically "
												"possible range, 0 % to 110 %");
	EXPECT_EQ(percent.refusal(1e6), "the relative humidity 1000000 % lies outside the physically possible range, "
									"0 % to 110 %");
	EXPECT_EQ(percent.refusal(-1.5e-20), "the relative humidity -1.5e-20 % lies outside the physically possible range, "
										 "0 % to 110 %");
}


// Values in a unit that does not convert to the unit of the bounds cannot be compared with them:
// every value is refused, and the readers, which ask unitFits() first, name the unit.
TEST(ClimateValueCheck, UnitsOfAnotherKindRefuseEveryValue) {
	const struct {
		MTEO::ClimateBoundKind	kind;
		KOR::Unit				unit;
	} cases[] = {
		{ MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("kg") }, { MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("-") },
		{ MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("K") }, { MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("W/m2") },
		{ MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit() }, { MTEO::CBK_AIR_TEMPERATURE, KOR::Unit("kg") },
		{ MTEO::CBK_AIR_TEMPERATURE, KOR::Unit("%") }, { MTEO::CBK_AIR_TEMPERATURE, KOR::Unit("m/s") },
		{ MTEO::CBK_RADIATION, KOR::Unit("W") }, { MTEO::CBK_RAIN, KOR::Unit("m/s") },
		{ MTEO::CBK_WIND_VELOCITY, KOR::Unit("Pa") }, { MTEO::CBK_GAS_PRESSURE, KOR::Unit("m") },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::to_string(c.kind) + " " + c.unit.name());
		for (const MTEO::ClimateValuePolicy * policy : { &MTEO::CLIMATE_FILE_POLICY, &STRICT }) {
			ClimateValueCheck check(c.kind, c.unit, *policy);
			EXPECT_TRUE(check.active());
			EXPECT_FALSE(check.unitFits());
			for (double value : { 0.0, 50.0, -9999.0, 1e6 }) {
				double v = value;
				EXPECT_EQ(check.check(v), ClimateValueCheck::Refused) << value;
			}
		}
	}
	// a name the unit table does not know fits no bounds
	EXPECT_FALSE(ClimateValueCheck(MTEO::CBK_RAIN, std::string("furlongs"), STRICT).unitFits());
	EXPECT_EQ(ClimateValueCheck(MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("kg"), STRICT).refusal(1e6),
			  "the relative humidity 1000000 kg cannot be taken: the unit 'kg' cannot be converted to '%'");

	// units of the bounds' kind fit, and so does a rain flux by mass: a kilogram of water is a litre
	for (const char * unit : { "C", "K", "%", "---", "l/m2h", "mm/d", "kg/m2s", "g/m2h" }) {
		const MTEO::ClimateBoundKind kind = std::string(unit) == "C" || std::string(unit) == "K"
			? MTEO::CBK_AIR_TEMPERATURE : (std::string(unit) == "%" || std::string(unit) == "---"
			? MTEO::CBK_RELATIVE_HUMIDITY : MTEO::CBK_RAIN);
		EXPECT_TRUE(ClimateValueCheck(kind, KOR::Unit(unit), STRICT).unitFits()) << unit;
	}
	ClimateValueCheck massRain(MTEO::CBK_RAIN, KOR::Unit("kg/m2s"), STRICT);
	EXPECT_EQ(massRain.range(), "0 kg/m2s or more");
}


// The unit of the values against the unit of the quantity a caller reads them as.
TEST(ClimateValueCheck, UnitMismatchNamesUnitAndQuantity) {
	const struct {
		const char *	quantity;
		const char *	unit;
		const char *	quantityUnit;	// null: the unit of the bounds
		const char *	mismatch;
	} cases[] = {
		{ "RelativeHumidity", "kg", nullptr, "the unit 'kg' cannot be converted to '%', the unit of RelativeHumidity" },
		{ "RelativeHumidity", "---", nullptr, "" },
		{ "Temperature", "K", "C", "" },
		{ "Temperature", "%", "C", "the unit '%' cannot be converted to 'C', the unit of Temperature" },
		{ "HeatFlux", "kg", "W/m2", "the unit 'kg' cannot be converted to 'W/m2', the unit of HeatFlux" },
		{ "HeatFlux", "J/m2s", "W/m2", "" },
		{ "WaterFlux", "l/m2h", "kg/m2s", "" },
		{ "RainFluxNormal", "kg/m2s", "l/m2s", "" },
		{ "RainFluxNormal", "furlongs", "l/m2s", "the unit 'furlongs' cannot be converted to 'L/m2s', the unit of "
		  "RainFluxNormal" },
		// nothing known of the quantity's unit
		{ "HeatFlux", "kg", nullptr, "" },
		{ "Unknown", "kg", "", "" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.quantity) + " " + c.unit);
		EXPECT_EQ(MTEO::unitMismatch(c.quantity, c.unit, MTEO::quantityUnit(c.quantity, c.quantityUnit)), c.mismatch);
	}

	// the warning counts the values rounded down to saturation only
	ClimateValueCheck rh(MTEO::CBK_RELATIVE_HUMIDITY, KOR::Unit("%"), MTEO::CLIMATE_FILE_POLICY);
	EXPECT_EQ(rh.roundingWarning("Climate data file 'x.ccd'"), "");
	for (double v : { 100.3, -0.2, 105.0, 50.0 })
		rh.check(v);
	EXPECT_EQ(rh.roundedDown(), 2u);
	EXPECT_EQ(rh.roundingWarning("Climate data file 'x.ccd'"), "Climate data file 'x.ccd' holds 2 relative humidity "
			  "values between 100 % and 110 %; they are taken as 100 %.");
}
