/*
 * Checks the records that `Interface::modelData()` builds from an engineering interface: which
 * record class results, what a fresh record holds, and how parameters, flags and selections change
 * it. The tests fill an `Interface` through small helpers, have `recordOf` fetch the record as the
 * expected class, and compare its members with numbers worked out by hand. A value that is not
 * given leaves the preset standing, so many checks pair a changed member with an untouched one.
 * Several tests change the same interface step by step, so earlier settings still hold further
 * down and the order of the blocks matters. A value with an unsuitable unit is treated in three
 * ways: the outdoor records take it as stored, the indoor ones throw, and the ground keeps presets
 * and warns.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceDataGround.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Simplified.h>
#include <HYGRION_InterfaceDataIndoorUser.h>
#include <HYGRION_InterfaceDataIndoorWTA2014.h>
#include <HYGRION_InterfaceDataIndoorWTA2025.h>
#include <HYGRION_InterfaceDataOutdoorASHRAE160.h>
#include <HYGRION_InterfaceDataOutdoorUser.h>
#include <HYGRION_InterfaceHelper.h>

#include "ConditionsTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::BoundaryCond;
using HYGRION::Interface;
using projecttest::messagesOf;

namespace {

/*! Capillary pressure of 99.97 % relative humidity: ln(0.9997) * 1000 * 461.89 * 296.15 Pa. */
const double PC_9997 = -41042.7737739;

/*! An interface of that type with its selections left unset. */
Interface interfaceOf(Interface::type_t type) {
	Interface iface;
	iface.m_name = "I";
	iface.m_type = type;
	return iface;
}

// The slot `p` and the text `name` are set independently, so callers have to keep them matching:
// the slot decides which member is filled, while the name is what the expected error messages
// quote. The unit is passed on as it is, which lets a test store one that does not fit.
void setPara(Interface & iface, Interface::para_t p, const char * name, double value, const char * unit) {
	iface.m_para[p] = KOR::Parameter(name, value, unit);
}

// Writes the state as text, as a project file would. A flag set to "false" here is not the same as
// a default constructed one: the first counts as given, the second leaves the preset of the record
// in force.
void setFlag(Interface & iface, Interface::flag_t f, const char * name, bool state) {
	iface.m_flag[f].set(name, state ? "true" : "false");
}

/*! The record of the interface as class R; null when there is none or of another class. */
template <typename R>
std::unique_ptr<R> recordOf(const Interface & iface) {
	// The record arrives in an owning pointer to the base class and has to change owner to be
	// returned as class R.
	std::unique_ptr<HYGRION::InterfaceDataBase> data = iface.modelData();
	// `dynamic_cast` gives null both for an empty pointer and for another class, so both cases end
	// in the same null result. It also succeeds for a class derived from R, so a test that must
	// exclude a derived class needs a check of its own.
	R * r = dynamic_cast<R *>(data.get());
	// Ownership is given up only after the cast has succeeded. Without the release two smart
	// pointers would delete the same record; releasing on a failed cast would leak it, whereas now
	// `data` destroys it on return.
	if (r != nullptr)
		data.release();
	return std::unique_ptr<R>(r);
}

} // namespace


TEST(InterfaceData, Presets) {
	const HYGRION::InterfaceDataIndoorUser user(Interface::CTI_USER_DATA);
	// The user record holds kelvin and fractions: 293.15 is 20 C and 0.5 is 50 %. Comparing whole
	// vectors is exact, which works because presets are plain constants, and a failure prints the
	// values side by side.
	EXPECT_EQ((std::vector<double>{ user.m_temperature, user.m_relativeHumidity, user.m_heatTransferCoefficient,
									user.m_vaporTransferCoefficient }), (std::vector<double>{ 293.15, 0.5, 8, 5e-6 }));

	HYGRION::InterfaceDataOutdoorUser outdoor;
	EXPECT_EQ((std::vector<double>{ outdoor.m_heatTransferCoefficient, outdoor.m_vaporTransferCoefficient,
									outdoor.m_sdValue, outdoor.m_absorptionCoefficient, outdoor.m_emissionCoefficient,
									outdoor.m_rainExposureCoefficient, outdoor.m_minRainTemperature }),
			  (std::vector<double>{ 12, 7.32e-8, 0, 0.7, 0.9, 0.7, -2 }));
	// A fresh outdoor record has no boundary switched on; they come solely from what is put into
	// `m_boundaries`.
	for (int k = 0; k < BoundaryCond::NUM_BC; ++k)
		EXPECT_FALSE(outdoor.hasBoundary(static_cast<BoundaryCond::condition_t>(k)));
	outdoor.m_boundaries = { BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BC_WIND_DRIVEN_RAIN };
	// Going through every kind also proves that the kinds not in the set are reported as absent.
	for (int k = 0; k < BoundaryCond::NUM_BC; ++k)
		EXPECT_EQ(outdoor.hasBoundary(static_cast<BoundaryCond::condition_t>(k)),
				  k == BoundaryCond::BC_HEAT_CONDUCTION || k == BoundaryCond::BC_WIND_DRIVEN_RAIN) << k;

	const HYGRION::InterfaceDataOutdoorASHRAE160 ashraeOut;
	EXPECT_EQ(ashraeOut.m_heatTransferCoefficient, 12);
	EXPECT_EQ(ashraeOut.m_rainExposureFactor, 1.0);
	EXPECT_EQ(ashraeOut.m_rainDepositionFactor, 0.5);

	// a user-data WTA 2014 record starts with the 65/35 % band
	const HYGRION::InterfaceDataIndoorWTA2014 wta(Interface::WTA_USER_DATA);
	// Unlike the user record, the WTA 2014 record counts in degrees Celsius and percent: 25 and 20
	// C, 65 and 35 %. Mixing up the two conventions would give values wrong by 273.15 or by a
	// factor of 100.
	EXPECT_EQ((std::vector<double>{ wta.m_temperatureHigh, wta.m_temperatureLow, wta.m_relativeHumidityHigh,
									wta.m_relativeHumidityLow, wta.m_heatTransferCoefficient, wta.m_vaporTransferCoefficient }),
			  (std::vector<double>{ 25, 20, 65, 35, 8, 2.5e-8 }));
	// The load class given to the constructor selects the band: the lower humidity is 25 % for low
	// load against 35 % for user data.
	EXPECT_EQ(HYGRION::InterfaceDataIndoorWTA2014(Interface::WTA_LOW_LOAD).m_relativeHumidityLow, 25);

	const HYGRION::InterfaceDataIndoorWTA2025 wta25(Interface::WTA_HIGH_LOAD);
	EXPECT_TRUE(wta25.m_useCooling);
	// The moisture excess named low (6.25) is the larger number and the one named high (0.75) the
	// smaller, so the pair must not be read as lower and upper limit or sorted.
	EXPECT_EQ((std::vector<double>{ wta25.m_temperatureHigh, wta25.m_temperatureLow, wta25.m_outdoorTemperatureHigh,
									wta25.m_outdoorTemperatureLow, wta25.m_moistureOutdoorTemperatureHigh,
									wta25.m_moistureOutdoorTemperatureLow, wta25.m_moistureExcessLow,
									wta25.m_moistureExcessHigh }),
			  (std::vector<double>{ 25, 21, 20, 10, 20, -5, 6.25, 0.75 }));

	const HYGRION::InterfaceDataIndoorASHRAE160Simplified simplified;
	EXPECT_TRUE(simplified.m_useCooling);
	EXPECT_EQ(simplified.m_vaporTransferCoefficient, 2.5e-8);

	const HYGRION::InterfaceDataIndoorASHRAE160Intermediate intermediate;
	EXPECT_EQ(intermediate.m_occupancyType, Interface::ASO_RESIDENTIAL);
	EXPECT_EQ(intermediate.m_ventilationType, Interface::ASV_DEFAULT_STANDARD);
	// One check covers three flags: the expression is false only when none of them is set.
	EXPECT_FALSE(intermediate.m_useCooling || intermediate.m_dehumidify || intermediate.m_jettedTub);
	EXPECT_EQ(intermediate.m_bedrooms, 1);
	// In base units: 8e-5 kg/s equals 288 g/h, the volume is in m3, the air change rate is per
	// hour and the setpoint is a fraction.
	EXPECT_EQ((std::vector<double>{ intermediate.m_moistureGenerationRate, intermediate.m_buildingVolume,
									intermediate.m_airChangeRate, intermediate.m_humiditySetpoint }),
			  (std::vector<double>{ 8e-5, 250, 0.2, 0.5 }));
}


TEST(InterfaceData, GroundPresets) {
	struct Case {
		Interface::climateTypeGround_t	type;
		double							temperature, relativeHumidity, h, beta;
	};
	// Only the temperature and the heat transfer coefficient differ between the ground types. The
	// critical ground starts at 282.15 K, which is 9 C, the others at 283.15 K, which is 10 C.
	const Case cases[] = {
		{ Interface::CTG_DIN4108_B2_G1M,		283.15, 0.9997, 1000, 0.01 },
		{ Interface::CTG_DIN4108_3_L1M,			283.15, 0.9997, 109, 0.01 },
		{ Interface::CTG_DIN4108_3_CRITICAL,	282.15, 0.9997, 109, 0.01 },
		{ Interface::CTG_WTA_6_2_2025,			283.15, 0.9997, 1000, 0.01 },
	};
	for (const Case & c : cases) {
		const HYGRION::InterfaceDataGround g(c.type);
		EXPECT_EQ(g.m_groundType, c.type);
		EXPECT_FALSE(g.m_liquidTransport);
		EXPECT_EQ((std::vector<double>{ g.m_temperature, g.m_relativeHumidity, g.m_heatTransferCoefficient,
										g.m_vaporTransferCoefficient }),
				  (std::vector<double>{ c.temperature, c.relativeHumidity, c.h, c.beta })) << c.type;
		// The pressure is the result of a logarithm, so it is compared with a tolerance while the
		// constants around it are compared exactly.
		EXPECT_NEAR(g.m_capillaryPressure, PC_9997, 1e-6) << c.type;
		// These presets are the same whatever the ground type, even though depth, diffusivity and
		// phase shift are filled from parameters for the WTA ground alone. The times count in
		// hours: a diffusivity of 0.0048 m2/h and a phase shift of 4704 h, which is 196 days.
		EXPECT_EQ((std::vector<double>{ g.m_depth, g.m_materialDiffusivity, g.m_phaseShift, g.m_relativeHumidityWTA }),
				  (std::vector<double>{ 1, 0.0048, 4704, 0.9997 }));
	}
}


TEST(InterfaceData, OutdoorRecordsFromInterface) {
	Interface out = interfaceOf(Interface::IT_ENGINEERING_OUTDOOR);
	out.m_climateTypeOutdoor = Interface::CTO_USER_DATA;
	setPara(out, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, "OutdoorHeatTransferCoefficient", 17, "W/m2K");
	setPara(out, Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, "OutdoorVaporTransferCoefficient", 1e-7, "s/m");
	// 20 cm is expected as 0.2 in the record, which means the stored value is already in metres.
	setPara(out, Interface::P_OUTDOOR_SD_VALUE, "OutdoorSdValue", 20, "cm");
	setPara(out, Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, "OutdoorAdsorptionCoefficient", 0.4, "---");
	setPara(out, Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT, "OutdoorRainShelteringCoefficient", 0.5, "---");
	// a unit that does not fit is taken as stored: the outdoor records do not convert
	setPara(out, Interface::P_OUTDOOR_EMISSION_COEFFICIENT, "OutdoorEmissionCoefficient", 3, "m");
	setFlag(out, Interface::F_USE_HEAT_COND, "UseHeatCond", true);
	// A flag given as false must keep its boundary out of the set, just like a flag that was never
	// given.
	setFlag(out, Interface::F_USE_VAP_DIFF, "UseVapDiff", false);
	setFlag(out, Interface::F_USE_STANDARD_RAIN, "UseStandardRain", true);
	setFlag(out, Interface::F_USE_LONG_WAVE_RADIATION, "UseLongWaveRadiation", true);
	// ASHRAE factors are not part of the user record
	setPara(out, Interface::P_ASHRAE160_RAIN_EXPOSURE_FACTOR, "ASHRAE160RainExposureFactor", 0.8, "---");

	std::unique_ptr<HYGRION::InterfaceDataOutdoorUser> user = recordOf<HYGRION::InterfaceDataOutdoorUser>(out);
	ASSERT_NE(user, nullptr);
	// `recordOf` would also accept a class derived from the user record, so this makes sure that
	// plain user data does not yield the ASHRAE one.
	EXPECT_EQ(dynamic_cast<HYGRION::InterfaceDataOutdoorASHRAE160 *>(user.get()), nullptr);
	// Six values come from the parameters above. The minimum rain temperature was not given and
	// stays at its preset of -2.
	EXPECT_EQ((std::vector<double>{ user->m_heatTransferCoefficient, user->m_vaporTransferCoefficient, user->m_sdValue,
									user->m_absorptionCoefficient, user->m_emissionCoefficient,
									user->m_rainExposureCoefficient, user->m_minRainTemperature }),
			  (std::vector<double>{ 17, 1e-7, 0.2, 0.4, 3, 0.5, -2 }));
	EXPECT_EQ(user->m_boundaries, (std::set<BoundaryCond::condition_t>{
		BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::BC_LONG_WAVE_RADIATION }));

	// Nothing but the climate type changes. The exposure factor of 0.8, ignored before, now
	// counts, the deposition factor keeps its preset, and the coefficients and boundaries are
	// taken over as for user data.
	out.m_climateTypeOutdoor = Interface::CTO_ASHRAE160;
	std::unique_ptr<HYGRION::InterfaceDataOutdoorASHRAE160> ashrae = recordOf<HYGRION::InterfaceDataOutdoorASHRAE160>(out);
	ASSERT_NE(ashrae, nullptr);
	EXPECT_DOUBLE_EQ(ashrae->m_rainExposureFactor, 0.8);
	EXPECT_EQ(ashrae->m_rainDepositionFactor, 0.5);
	EXPECT_EQ(ashrae->m_heatTransferCoefficient, 17);
	EXPECT_EQ(ashrae->m_boundaries.size(), 3u);

	// no record for the DIN 4108 outdoor climate, an unset selection, Detailed and External
	out.m_climateTypeOutdoor = Interface::CTO_DIN4108;
	EXPECT_EQ(out.modelData(), nullptr);
	// The number of climate types serves as the value for "nothing selected".
	out.m_climateTypeOutdoor = Interface::NUM_CTO;
	EXPECT_EQ(out.modelData(), nullptr);
	out.m_type = Interface::IT_DETAILED;
	// The climate type goes back to one that gave a record above, so the null results that follow
	// are due to the interface type alone.
	out.m_climateTypeOutdoor = Interface::CTO_USER_DATA;
	EXPECT_EQ(out.modelData(), nullptr);
	out.m_type = Interface::IT_EXTERNAL;
	EXPECT_EQ(out.modelData(), nullptr);
}


TEST(InterfaceData, IndoorRecordsFromInterface) {
	Interface room = interfaceOf(Interface::IT_ENGINEERING_INDOOR);
	setPara(room, Interface::P_CUSTOM_INDOOR_TEMPERATURE, "CustomIndoorTemperature", 294.65, "K");	// 21.5 C
	setPara(room, Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY, "CustomIndoorRelativeHumidity", 55, "%");
	setPara(room, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "CustomIndoorHeatTransferCoefficient", 7, "W/m2K");
	setPara(room, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "CustomIndoorVaporTransferCoefficient", 3e-8, "s/m");
	setPara(room, Interface::P_WTA_HIGH_TEMPERATURE, "WTAHighTemperature", 24, "C");
	setPara(room, Interface::P_WTA_LOW_RELATIVE_HUMIDITY, "WTALowRelativeHumidity", 0.3, "---");	// 30 %

	// These selections give no record even though custom parameters are present; the parameters
	// alone do not create one.
	for (Interface::climateTypeIndoor_t t : { Interface::CTI_DIN4108_2001_DOWNWARDS, Interface::CTI_DIN4108_2001_HORIZONTAL,
											  Interface::CTI_DIN4108_2014, Interface::NUM_CTI }) {
		room.m_climateTypeIndoor = t;
		EXPECT_EQ(room.modelData(), nullptr) << t;
	}

	room.m_climateTypeIndoor = Interface::CTI_USER_DATA;
	std::unique_ptr<HYGRION::InterfaceDataIndoorUser> user = recordOf<HYGRION::InterfaceDataIndoorUser>(room);
	ASSERT_NE(user, nullptr);
	EXPECT_NEAR(user->m_temperature, 294.65, 1e-9);
	EXPECT_DOUBLE_EQ(user->m_relativeHumidity, 0.55);
	EXPECT_EQ(user->m_heatTransferCoefficient, 7);
	EXPECT_EQ(user->m_vaporTransferCoefficient, 3e-8);

	// WTA 2014: the user values only for the user load class
	room.m_climateTypeIndoor = Interface::CTI_WTA;
	// A fixed load class has to win over everything the room carries: 25 C instead of the given
	// 24, 40 % instead of 30, and the preset coefficients 8 and 2.5e-8 instead of 7 and 3e-8.
	room.m_indoorWTAType = Interface::WTA_HIGH_LOAD;
	std::unique_ptr<HYGRION::InterfaceDataIndoorWTA2014> wta = recordOf<HYGRION::InterfaceDataIndoorWTA2014>(room);
	ASSERT_NE(wta, nullptr);
	EXPECT_EQ(wta->m_wtaType, Interface::WTA_HIGH_LOAD);
	EXPECT_EQ((std::vector<double>{ wta->m_temperatureHigh, wta->m_relativeHumidityLow, wta->m_heatTransferCoefficient,
									wta->m_vaporTransferCoefficient }), (std::vector<double>{ 25, 40, 8, 2.5e-8 }));
	// With the same parameters still in place, the user load class now takes them, value by value:
	// each one that is missing falls back to its own preset.
	room.m_indoorWTAType = Interface::WTA_USER_DATA;
	wta = recordOf<HYGRION::InterfaceDataIndoorWTA2014>(room);
	ASSERT_NE(wta, nullptr);
	EXPECT_DOUBLE_EQ(wta->m_temperatureHigh, 24);
	EXPECT_EQ(wta->m_temperatureLow, 20);				// not given: preset
	EXPECT_DOUBLE_EQ(wta->m_relativeHumidityLow, 30);
	EXPECT_EQ(wta->m_relativeHumidityHigh, 65);
	EXPECT_EQ(wta->m_heatTransferCoefficient, 7);
	EXPECT_EQ(wta->m_vaporTransferCoefficient, 3e-8);

	// WTA 2025: only the cooling flag, true unless given
	room.m_climateTypeIndoor = Interface::CTI_WTA2025;
	room.m_indoorWTAType = Interface::WTA_LOW_LOAD;
	std::unique_ptr<HYGRION::InterfaceDataIndoorWTA2025> wta25 = recordOf<HYGRION::InterfaceDataIndoorWTA2025>(room);
	ASSERT_NE(wta25, nullptr);
	EXPECT_TRUE(wta25->m_useCooling);
	// The excess depends on the load class: 3.25 for low load, 6.25 for high load in the presets
	// test.
	EXPECT_EQ(wta25->m_moistureExcessLow, 3.25);
	EXPECT_EQ(wta25->m_heatTransferCoefficient, 8);	// custom coefficients are not used
	setFlag(room, Interface::F_USE_INDOOR_COOLING, "UseIndoorCooling", false);
	EXPECT_FALSE(recordOf<HYGRION::InterfaceDataIndoorWTA2025>(room)->m_useCooling);

	room.m_climateTypeIndoor = Interface::CTI_ASHRAE160_SIMPLIFIED;
	std::unique_ptr<HYGRION::InterfaceDataIndoorASHRAE160Simplified> simplified =
			recordOf<HYGRION::InterfaceDataIndoorASHRAE160Simplified>(room);
	ASSERT_NE(simplified, nullptr);
	// The cooling flag is still false from the WTA 2025 block; the preset would be true.
	EXPECT_FALSE(simplified->m_useCooling);
	// Here the custom coefficient does count, in contrast to WTA 2025, which stays at 8 for the
	// same room.
	EXPECT_EQ(simplified->m_heatTransferCoefficient, 7);
	// Assigning a default constructed flag takes it back to "not given", so the record returns to
	// its preset of true. Setting the flag to false would not do that.
	room.m_flag[Interface::F_USE_INDOOR_COOLING] = KOR::Flag();
	EXPECT_TRUE(recordOf<HYGRION::InterfaceDataIndoorASHRAE160Simplified>(room)->m_useCooling);
}


TEST(InterfaceData, ASHRAE160IntermediateFromInterface) {
	Interface room = interfaceOf(Interface::IT_ENGINEERING_INDOOR);
	room.m_climateTypeIndoor = Interface::CTI_ASHRAE160_INTERMEDIATE;
	// No occupancy, ventilation, flag or parameter has been chosen yet, so the first record has to
	// be made of presets alone.
	std::unique_ptr<HYGRION::InterfaceDataIndoorASHRAE160Intermediate> rec =
			recordOf<HYGRION::InterfaceDataIndoorASHRAE160Intermediate>(room);
	ASSERT_NE(rec, nullptr);
	EXPECT_EQ(rec->m_occupancyType, Interface::ASO_RESIDENTIAL);
	EXPECT_EQ(rec->m_ventilationType, Interface::ASV_DEFAULT_STANDARD);
	EXPECT_FALSE(rec->m_useCooling);

	room.m_indoorASHRAE160Occupancy = Interface::ASO_USER_DEFINED_MOISTURE;
	room.m_indoorASHRAE160Ventilation = Interface::ASV_USER_DEFINED;
	setFlag(room, Interface::F_USE_INDOOR_COOLING, "UseIndoorCooling", true);
	setFlag(room, Interface::F_ASHRAE160_DEHUMIDIFY, "ASHRAE160Dehumidify", true);
	setFlag(room, Interface::F_ASHRAE160_JETTED_TUB, "ASHRAE160JettedTub", true);
	setPara(room, Interface::P_ASHRAE160_BEDROOMS, "ASHRAE160Bedrooms", 3.9, "---");			// cut to 3
	// Given in the unit of a project file and expected in kg/s. The amount equals the preset, so
	// this line checks the conversion of the unit rather than the choice of value.
	setPara(room, Interface::P_ASHRAE160_MOISTURE_GENERATION_RATE, "ASHRAE160MoistureGenerationRate", 288, "g/h");
	setPara(room, Interface::P_ASHRAE160_BUILDING_VOLUME, "ASHRAE160BuildingVolume", 400, "m3");
	setPara(room, Interface::P_ASHRAE160_AIR_CHANGE_RATE, "ASHRAE160AirChangeRate", 0.5, "1/h");
	setPara(room, Interface::P_ASHRAE160_HUMIDITY_SETPOINT, "ASHRAE160HumiditySetpoint", 60, "%");
	setPara(room, Interface::P_ASHRAE160_VENTILATION_RATE, "ASHRAE160VentilationRate", 9, "m3/s");	// not used
	rec = recordOf<HYGRION::InterfaceDataIndoorASHRAE160Intermediate>(room);
	ASSERT_NE(rec, nullptr);
	EXPECT_EQ(rec->m_occupancyType, Interface::ASO_USER_DEFINED_MOISTURE);
	EXPECT_EQ(rec->m_ventilationType, Interface::ASV_USER_DEFINED);
	// True only when all three flags have reached the record, the counterpart of the check on the
	// presets.
	EXPECT_TRUE(rec->m_useCooling && rec->m_dehumidify && rec->m_jettedTub);
	EXPECT_EQ(rec->m_bedrooms, 3);
	EXPECT_NEAR(rec->m_moistureGenerationRate, 8e-5, 1e-15);	// 288 g/h = 0.288 kg / 3600 s
	EXPECT_DOUBLE_EQ(rec->m_buildingVolume, 400);
	EXPECT_DOUBLE_EQ(rec->m_airChangeRate, 0.5);
	EXPECT_DOUBLE_EQ(rec->m_humiditySetpoint, 0.6);

	// bedroom counts beyond the range of an integer are limited to it, no number keeps the preset
	const std::pair<double, int> bedrooms[] = {
		{ -2.7, -2 }, { 1e12, std::numeric_limits<int>::max() }, { -1e12, std::numeric_limits<int>::min() },
		{ std::numeric_limits<double>::quiet_NaN(), 1 } };
	// Each pass overwrites the bedroom parameter of the same room. Converting a double outside the
	// range of `int` is undefined in C++, so the limits have to apply before the cast. Within the
	// range the fraction is cut towards zero: -2.7 gives -2, not -3.
	for (const auto & b : bedrooms) {
		setPara(room, Interface::P_ASHRAE160_BEDROOMS, "ASHRAE160Bedrooms", b.first, "---");
		EXPECT_EQ(recordOf<HYGRION::InterfaceDataIndoorASHRAE160Intermediate>(room)->m_bedrooms, b.second) << b.first;
	}

	// a unit that does not fit fails in the indoor cases
	setPara(room, Interface::P_ASHRAE160_BUILDING_VOLUME, "ASHRAE160BuildingVolume", 400, "m");
	// Only the last message is compared, the one that names the parameter. The other settings of
	// the room are valid and do not get in the way.
	EXPECT_EQ(messagesOf([&] { room.modelData(); }).back(),
			  "Error converting unit in parameter 'ASHRAE160BuildingVolume'.");
	// A second interface shows the same failure for the user climate, without the unsuitable
	// volume left in `room`.
	Interface user = interfaceOf(Interface::IT_ENGINEERING_INDOOR);
	user.m_climateTypeIndoor = Interface::CTI_USER_DATA;
	setPara(user, Interface::P_CUSTOM_INDOOR_TEMPERATURE, "CustomIndoorTemperature", 20, "W/m2K");
	EXPECT_EQ(messagesOf([&] { user.modelData(); }).back(),
			  "Error converting unit in parameter 'CustomIndoorTemperature'.");
}


TEST(InterfaceData, GroundRecordsFromInterface) {
	Interface soil = interfaceOf(Interface::IT_GROUND_CONTACT);
	EXPECT_EQ(soil.modelData(), nullptr);	// no ground type

	// critical ground: the outdoor coefficients, converted; the humidity from the capillary pressure
	soil.m_climateTypeGround = Interface::CTG_DIN4108_3_CRITICAL;
	setPara(soil, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, "OutdoorHeatTransferCoefficient", 50, "W/m2K");
	setPara(soil, Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, "OutdoorVaporTransferCoefficient", 0.02, "s/m");
	setPara(soil, Interface::P_GROUND_DEPTH, "GroundDepth", 3, "m");	// only for the WTA ground
	// -94814.718 kPa is -94814718 Pa, chosen so that the humidity derived from it is one half: the
	// quotient in the exponent is -0.693147, which is -ln 2.
	setPara(soil, Interface::P_GROUND_CAPILLARY_PRESSURE, "GroundCapillaryPressure", -94814.718, "kPa");
	setFlag(soil, Interface::F_USE_GROUND_LIQUID_TRANSPORT, "UseGroundLiquidTransport", true);
	std::unique_ptr<HYGRION::InterfaceDataGround> g = recordOf<HYGRION::InterfaceDataGround>(soil);
	ASSERT_NE(g, nullptr);
	EXPECT_TRUE(g->m_liquidTransport);
	EXPECT_EQ(g->m_heatTransferCoefficient, 50);
	EXPECT_EQ(g->m_vaporTransferCoefficient, 0.02);
	// The given depth of 3 m is ignored for this ground type, so the preset of 1 stays.
	EXPECT_EQ(g->m_depth, 1);
	EXPECT_DOUBLE_EQ(g->m_capillaryPressure, -94814718);
	EXPECT_NEAR(g->m_relativeHumidity, 0.5, 1e-9);	// exp(-94814718 / 136788723.5)

	// other ground types ignore the outdoor coefficients
	soil.m_climateTypeGround = Interface::CTG_DIN4108_B2_G1M;
	g = recordOf<HYGRION::InterfaceDataGround>(soil);
	// The 50 W/m2K are still stored in `soil` but count for the critical ground only; the humidity
	// below still follows the capillary pressure.
	EXPECT_EQ(g->m_heatTransferCoefficient, 1000);
	EXPECT_NEAR(g->m_relativeHumidity, 0.5, 1e-9);

	// WTA ground: the WTA parameters and its own humidity
	soil.m_climateTypeGround = Interface::CTG_WTA_6_2_2025;
	// Without this the soil would still carry the pressure for 50 % humidity, while the checks
	// below expect the preset pressure and 0.9997.
	soil.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].clear();
	setPara(soil, Interface::P_GROUND_MATERIAL_DIFFUSIVITY, "GroundMaterialDiffusivity", 1e-6, "m2/s");
	setPara(soil, Interface::P_GROUND_PHASE_SHIFT_SURFACE, "GroundPhaseShiftSurface", 2, "d");
	g = recordOf<HYGRION::InterfaceDataGround>(soil);
	// The depth set at the start of the test is used from here on, as the type is now the WTA
	// ground.
	EXPECT_EQ(g->m_depth, 3);
	EXPECT_NEAR(g->m_materialDiffusivity, 0.0036, 1e-15);	// 1e-6 m2/s * 3600 s/h
	// 2 d become 48 h, the unit in which the record keeps the phase shift.
	EXPECT_NEAR(g->m_phaseShift, 48, 1e-12);
	EXPECT_NEAR(g->m_capillaryPressure, PC_9997, 1e-6);
	EXPECT_NEAR(g->m_relativeHumidityWTA, 0.9997, 1e-12);
	EXPECT_EQ(g->m_relativeHumidity, 0.9997);	// untouched
}


// Ground values are read in a fixed order, and reading stops at the first one that cannot be
// converted. What was read before it stays, what follows keeps the presets, and the caller gets a
// usable record and a warning instead of an exception.
TEST(InterfaceData, UnusableGroundValueKeepsPresetsWithWarning) {
	struct Case {
		Interface::climateTypeGround_t	type;
		Interface::para_t				para;
		const char *					name;
		const char *					unit;	// does not fit
		const char *					expectedUnit;
	};
	// Each row fails at a different place: in the outdoor coefficients of the critical ground, in
	// the middle of the WTA parameters, and in the capillary pressure.
	const Case cases[] = {
		{ Interface::CTG_DIN4108_3_CRITICAL, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT,
		  "OutdoorHeatTransferCoefficient", "m", "W/m2K" },
		{ Interface::CTG_WTA_6_2_2025, Interface::P_GROUND_MATERIAL_DIFFUSIVITY, "GroundMaterialDiffusivity", "kg", "m2/h" },
		{ Interface::CTG_DIN4108_B2_G1M, Interface::P_GROUND_CAPILLARY_PRESSURE, "GroundCapillaryPressure", "K", "Pa" },
	};
	for (const Case & c : cases) {
		Interface soil = interfaceOf(Interface::IT_GROUND_CONTACT);
		soil.m_name = "Soil";
		soil.m_climateTypeGround = c.type;
		setPara(soil, Interface::P_GROUND_DEPTH, "GroundDepth", 2, "m");
		// The value 5 and the unsuitable unit come back in the warning, for example as '5 m' for
		// the heat transfer coefficient.
		setPara(soil, c.para, c.name, 5, c.unit);
		// a later valid value is not taken any more
		setPara(soil, Interface::P_GROUND_PHASE_SHIFT_SURFACE, "GroundPhaseShiftSurface", 100, "h");
		std::unique_ptr<HYGRION::InterfaceDataGround> g;
		// Created before the record is read and anew in each pass, so the expected count of one
		// belongs to this case alone.
		test::MessageCapture capture;
		// The pointer is declared outside the macro because the checks below still need it.
		ASSERT_NO_THROW(g = recordOf<HYGRION::InterfaceDataGround>(soil));
		ASSERT_NE(g, nullptr);
		ASSERT_EQ(capture.m_entries.size(), 1u);
		EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
		EXPECT_EQ(capture.m_entries[0].functionId, "[Interface::modelData]");
		EXPECT_EQ(capture.m_entries[0].text,
				  std::string("Parameter '") + c.name + "' of interface 'Soil' cannot be used: '5 " + c.unit
				  + "' cannot be converted into '" + c.expectedUnit + "'. Standard values are used for it and the "
				  "ground parameters that follow.");
		// A fresh record of the same type gives the expected values, so the test holds for each
		// row without a table of numbers.
		const HYGRION::InterfaceDataGround presets(c.type);
		EXPECT_EQ(g->m_heatTransferCoefficient, presets.m_heatTransferCoefficient);
		EXPECT_EQ(g->m_materialDiffusivity, presets.m_materialDiffusivity);
		// This matters most for the WTA row: the 100 h given are valid but come after the failing
		// diffusivity, so the preset of 4704 h has to remain.
		EXPECT_EQ(g->m_phaseShift, presets.m_phaseShift);
		EXPECT_NEAR(g->m_capillaryPressure, PC_9997, 1e-6);
		EXPECT_NEAR(g->m_relativeHumidity, 0.9997, 1e-12);
		// Only the WTA ground reads the depth, so the 2 m can show up in that row alone.
		if (c.type == Interface::CTG_WTA_6_2_2025) {
			EXPECT_EQ(g->m_depth, 2);	// taken before the failing value
		}
	}
}
