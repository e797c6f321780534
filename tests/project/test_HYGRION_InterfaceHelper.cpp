/*
 * Checks the helper functions that turn an interface type and its climate selection into standard
 * values, load class levels, climate names and boundary conditions. Small local functions build a
 * type with one selection filled in and reduce a result to a vector or a text that can be
 * compared. Several tests then run a table of cases through one function, so a new selection means
 * a new row. The tests on names belong together: interfaceClimateNames() has to agree with
 * climateName(), whose texts are fixed in a table of their own. The tests share constants but no
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <KOR_Unit.h>

#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceInfo.h>

#include "ConditionsTestUtils.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::Interface;
using HYGRION::InterfaceInfo;
using HYGRION::InterfaceType;
using projecttest::lastMessageOf;

namespace {

// Short names for the three types whose selection decides about the climate. IT_DETAILED and
// IT_EXTERNAL occur in the tables below as types whose selections do not count.
const Interface::type_t IN = Interface::IT_ENGINEERING_INDOOR;
const Interface::type_t OUT = Interface::IT_ENGINEERING_OUTDOOR;
const Interface::type_t GROUND = Interface::IT_GROUND_CONTACT;

// The selections of the two other types get their NUM_ value, which stands for none.
// StandardDescriptions relies on this, because a description leaves foreign selections unset as
// well.
InterfaceType indoor(Interface::climateTypeIndoor_t t) {
	return InterfaceType(IN, t, Interface::NUM_CTO, Interface::NUM_CTG);
}
// Indoor and ground stay unset, so a function that reads the selection of the wrong type finds
// none and the row fails.
InterfaceType outdoor(Interface::climateTypeOutdoor_t t) {
	return InterfaceType(OUT, Interface::NUM_CTI, t, Interface::NUM_CTG);
}
InterfaceType ground(Interface::climateTypeGround_t t) {
	return InterfaceType(GROUND, Interface::NUM_CTI, Interface::NUM_CTO, t);
}

/*! The five values of a standard description as one vector. */
std::vector<double> values(const InterfaceInfo & info) {
	// This order is also the order of the expected lists: K, fraction, W/m2K, W/m2K and s/m. A DIN
	// 4108 indoor climate therefore reads 293.15, 0.5, 3, 5, 5e-6.
	return { info.temperature, info.relativeHumidity, info.convectiveHeatTransferCoefficient,
			 info.radiantHeatTransferCoefficient, info.vaporTransferCoefficient };
}

/*! Value of a parameter in its input/output unit, with that unit: "20 C". */
std::string shown(const KOR::Parameter & p) {
	// With true the text leaves out the parameter name, so value and unit are checked and the name
	// needs a test of its own.
	return p.toString(true);
}

// Prefix of a reference to the climate of the location, in contrast to names derived from the
// interface such as "Wall:IndoorTemperatureWTA".
const std::string LOC = "[current location]::";

} // namespace


// A description comes back together with the type and selection it was asked for. Selections
// without fixed values give zeros in the five fields but still keep their type.
TEST(InterfaceHelper, StandardDescriptions) {
	struct Case {
		InterfaceInfo		info;
		InterfaceType		type;
		// Not the same as having values: critical ground is false here and still lists 282.15 K
		// and 109 W/m2K.
		bool				constant;
		std::vector<double>	values;
	};
	const Case cases[] = {
		{ HYGRION::indoorConditions(Interface::CTI_DIN4108_2001_DOWNWARDS), indoor(Interface::CTI_DIN4108_2001_DOWNWARDS),
		  true, { 293.15, 0.5, 3, 5, 5e-6 } },
		{ HYGRION::indoorConditions(Interface::CTI_USER_DATA), indoor(Interface::CTI_USER_DATA), true,
		  { 293.15, 0.5, 3, 5, 5e-6 } },
		{ HYGRION::indoorConditions(Interface::CTI_WTA), indoor(Interface::CTI_WTA), false, { 0, 0, 0, 0, 0 } },
		{ HYGRION::indoorConditions(Interface::NUM_CTI), indoor(Interface::NUM_CTI), false, { 0, 0, 0, 0, 0 } },
		{ HYGRION::outdoorConditions(Interface::CTO_DIN4108), outdoor(Interface::CTO_DIN4108), true,
		  { 263.15, 0.8, 20, 5, 5e-6 } },
		{ HYGRION::outdoorConditions(Interface::CTO_ASHRAE160), outdoor(Interface::CTO_ASHRAE160), false,
		  { 0, 0, 0, 0, 0 } },
		{ HYGRION::groundConditions(Interface::CTG_DIN4108_B2_G1M), ground(Interface::CTG_DIN4108_B2_G1M), true,
		  { 283.15, 0.9997, 1000, 0, 0.01 } },
		{ HYGRION::groundConditions(Interface::CTG_DIN4108_3_L1M), ground(Interface::CTG_DIN4108_3_L1M), true,
		  { 283.15, 0.9997, 109, 0, 0.01 } },
		{ HYGRION::groundConditions(Interface::CTG_DIN4108_3_CRITICAL), ground(Interface::CTG_DIN4108_3_CRITICAL), false,
		  { 282.15, 0.9997, 109, 0, 0.01 } },
		{ HYGRION::groundConditions(Interface::CTG_WTA_6_2_2025), ground(Interface::CTG_WTA_6_2_2025), false,
		  { 0, 0, 0, 0, 0 } },
	};
	for (const Case & c : cases) {
		// Rebuilding the type from the four fields lets one comparison cover them all, including
		// that the selections of the other two types are unset.
		const InterfaceType t(c.info.type, c.info.climateTypeIndoor, c.info.climateTypeOutdoor, c.info.climateTypeGround);
		EXPECT_EQ(t, c.type);
		EXPECT_EQ(c.info.constantClimate, c.constant);
		// Compared without tolerance, so the descriptions have to yield the same doubles as the
		// literals, with no rounding left over from a unit conversion.
		EXPECT_EQ(values(c.info), c.values);
	}

	// init() describes the record's own type; setTypes() copies the types of an interface
	Interface iface;
	iface.m_type = GROUND;
	iface.m_climateTypeIndoor = Interface::CTI_WTA;	// does not belong to the type, copied all the same
	iface.m_climateTypeGround = Interface::CTG_DIN4108_3_CRITICAL;
	InterfaceInfo info;
	// An arbitrary value that setTypes() has to leave alone and init() has to replace, here by
	// 282.15 K.
	info.temperature = 7;
	info.setTypes(iface);
	EXPECT_EQ(info.temperature, 7);
	EXPECT_EQ(info.climateTypeIndoor, Interface::CTI_WTA);
	// Finds the entry by type and ground selection and then writes values and selections back,
	// which is why the foreign CTI_WTA copied above disappears.
	info.init();
	EXPECT_EQ(values(info), (std::vector<double>{ 282.15, 0.9997, 109, 0, 0.01 }));
	EXPECT_EQ(info.climateTypeIndoor, Interface::NUM_CTI);	// the table's types

	InterfaceInfo detailed;
	// A type without a standard description. The fields are filled first to make the reset
	// visible: 300 K becomes 0, and type and selection fall back to their NUM_ values.
	detailed.type = Interface::IT_DETAILED;
	detailed.climateTypeIndoor = Interface::CTI_WTA;
	detailed.temperature = 300;
	detailed.init();
	EXPECT_EQ(detailed.type, Interface::NUM_IT);
	EXPECT_EQ(detailed.climateTypeIndoor, Interface::NUM_CTI);
	// The flag is true here although the values are zero, unlike the rows with zeros in the table
	// above. Zeros alone do not tell the two situations apart.
	EXPECT_TRUE(detailed.constantClimate);
	EXPECT_EQ(values(detailed), (std::vector<double>{ 0, 0, 0, 0, 0 }));
}


// From low to high load the 2014 humidities rise by 5 points per class, 55 to 70 and 25 to 40,
// while the temperatures stay. The 2025 values rise by 1 and 0.25 per class. The 2014 levels are
// in C and percent, not in base units.
TEST(InterfaceHelper, LoadClassTables) {
	struct Case {
		Interface::indoorWTAType_t	type;
		std::vector<double>			wta2014;	// high T, low T, high RH, low RH
		std::vector<double>			wta2025;	// excess cold, warm
	};
	const Case cases[] = {
		{ Interface::WTA_LOW_LOAD,		{ 25, 20, 55, 25 }, { 3.25, 0 } },
		{ Interface::WTA_NORMAL_LOAD,	{ 25, 20, 60, 30 }, { 4.25, 0.25 } },
		{ Interface::WTA_NORMALP5_LOAD,	{ 25, 20, 65, 35 }, { 5.25, 0.5 } },
		{ Interface::WTA_HIGH_LOAD,		{ 25, 20, 70, 40 }, { 6.25, 0.75 } },
		// user data: 2014 as the +5 % class, 2025 as the normal class
		{ Interface::WTA_USER_DATA,		{ 25, 20, 65, 35 }, { 4.25, 0.25 } },
		{ Interface::NUM_WTA,			{ 25, 20, 65, 35 }, { 4.25, 0.25 } },
	};
	for (const Case & c : cases) {
		// The results come back through reference parameters. Starting from -1, which no row
		// expects, reveals a parameter that was not written.
		std::vector<double> v2014(4, -1), v2025(2, -1);
		HYGRION::indoorWTAModel2014Parameter(c.type, v2014[0], v2014[1], v2014[2], v2014[3]);
		HYGRION::indoorWTAModel2025Parameter(c.type, v2025[0], v2025[1]);
		EXPECT_EQ(v2014, c.wta2014) << c.type;
		EXPECT_EQ(v2025, c.wta2025) << c.type;
	}

	std::vector<double> v(4, -1);
	// CTI_WTA has no standard description, yet this function delivers constants for it in base
	// units. The 8 W/m2K equal the 3 + 5 W/m2K of the DIN 4108 indoor description.
	HYGRION::indoorConditionsConstant(Interface::CTI_WTA, v[0], v[1], v[2], v[3]);
	EXPECT_EQ(v, (std::vector<double>{ 293.15, 0.5, 8, 5e-6 }));
	// The results of the call before differ from the expected ones in all four places, so an
	// unwritten parameter would show.
	HYGRION::groundWTAModel2025Parameter(v[0], v[1], v[2], v[3]);
	EXPECT_EQ(v, (std::vector<double>{ 1, 0.0048, 4704, 99.97 }));
}


// The two functions are inverse to each other between the limits. Capillary pressure is negative
// below saturation: ln(0.5) = -0.693147 gives about -94.8 MPa. The limits keep the logarithm away
// from zero and negative input and keep the result below zero.
TEST(InterfaceHelper, GroundHumidityAndCapillaryPressure) {
	// Kelvin relation at 296.15 K: pc = ln(phi) * 1000 * 461.89 * 296.15 = ln(phi) * 136788723.5 Pa
	EXPECT_NEAR(HYGRION::groundCapillaryPressureFromRelativeHumidity(0.5), -94814718.0264, 1e-3);
	// ln(0.9997) = -0.000300045 gives about -41 kPa, the pressure that GroundPressureHeadClimate
	// converts to a head of -4.185 m.
	EXPECT_NEAR(HYGRION::groundCapillaryPressureFromRelativeHumidity(0.9997), -41042.773774, 1e-5);
	// below 1e-10 the smallest capillary pressure: -10635410.2860577 Pa/K * 296.15 K
	EXPECT_NEAR(HYGRION::groundCapillaryPressureFromRelativeHumidity(0), -3149676756.216, 1e-2);
	// A negative humidity has no logarithm, so it ends at the same smallest pressure as 0.
	EXPECT_NEAR(HYGRION::groundCapillaryPressureFromRelativeHumidity(-0.2), -3149676756.216, 1e-2);
	// from exp(-1 / 136788723.5) = 0.99999999269 on: -1 Pa
	EXPECT_EQ(HYGRION::groundCapillaryPressureFromRelativeHumidity(1.0), -1);
	// Without the limit the logarithm would be positive here and the sign of the pressure would
	// flip.
	EXPECT_EQ(HYGRION::groundCapillaryPressureFromRelativeHumidity(1.2), -1);
	// Just inside the limit: the formula alone would give -7.3e-9 * 136788723.5 = -0.9986 Pa.
	EXPECT_EQ(HYGRION::groundCapillaryPressureFromRelativeHumidity(0.9999999927), -1);
	// One step of 1e-10 lower the formula applies again: -7.4e-9 * 136788723.5 = -1.012 Pa.
	EXPECT_LT(HYGRION::groundCapillaryPressureFromRelativeHumidity(0.9999999926), -1.0);

	// The round trip holds for humidities between the limits; a limited one could not be
	// recovered. The way back has no upper limit: 1e6 Pa gives exp(0.00731) = 1.0073.
	for (double phi : { 0.5, 0.9997, 0.01 })
		EXPECT_NEAR(HYGRION::groundRelativeHumidityFromCapillaryPressure(
						HYGRION::groundCapillaryPressureFromRelativeHumidity(phi)), phi, 1e-14) << phi;
	// not limited above 1
	EXPECT_GT(HYGRION::groundRelativeHumidityFromCapillaryPressure(1e6), 1.0);
}


TEST(InterfaceHelper, ConstantAndLocationClimates) {
	struct Case {
		InterfaceType	type;
		bool			constant;
		// Not the opposite of constant: CTG_DIN4108_3_L1M combines the location temperature with a
		// constant humidity and is true in both, while critical ground is false in both.
		bool			location;
		bool			names;		// interfaceClimateNames returns two entries
	};
	// For CTO_USER_DATA the map of names is empty although climateName() can name single
	// quantities, as the wind velocity row of ClimateNames shows. An empty map is thus no proof
	// that a quantity has no name.
	const Case cases[] = {
		{ indoor(Interface::CTI_DIN4108_2001_DOWNWARDS),	true, false, true },
		{ indoor(Interface::CTI_DIN4108_2001_HORIZONTAL),	true, false, true },
		{ indoor(Interface::CTI_DIN4108_2014),				true, false, true },
		{ indoor(Interface::CTI_WTA),						false, true, true },
		{ indoor(Interface::CTI_WTA2025),					false, true, true },
		{ indoor(Interface::CTI_ASHRAE160_SIMPLIFIED),		false, true, true },
		{ indoor(Interface::CTI_ASHRAE160_INTERMEDIATE),	false, true, true },
		{ indoor(Interface::CTI_USER_DATA),					true, false, true },
		{ indoor(Interface::NUM_CTI),						false, false, false },
		{ outdoor(Interface::CTO_DIN4108),					true, false, true },
		{ outdoor(Interface::CTO_USER_DATA),				false, true, false },
		{ outdoor(Interface::CTO_ASHRAE160),				false, true, false },
		{ outdoor(Interface::NUM_CTO),						false, false, false },
		{ ground(Interface::CTG_DIN4108_B2_G1M),			true, false, true },
		{ ground(Interface::CTG_DIN4108_3_L1M),				true, true, true },
		{ ground(Interface::CTG_DIN4108_3_CRITICAL),		false, false, true },
		{ ground(Interface::CTG_WTA_6_2_2025),				false, true, true },
		{ ground(Interface::NUM_CTG),						false, false, false },
		// the selections of other types do not count
		{ InterfaceType(Interface::IT_DETAILED, Interface::CTI_WTA, Interface::CTO_USER_DATA, Interface::CTG_WTA_6_2_2025),
		  false, false, false },
		{ InterfaceType(Interface::IT_EXTERNAL, Interface::CTI_DIN4108_2014, Interface::CTO_DIN4108,
						Interface::CTG_DIN4108_B2_G1M), false, false, false },
		{ InterfaceType(IN, Interface::NUM_CTI, Interface::CTO_USER_DATA, Interface::NUM_CTG), false, false, false },
		{ InterfaceType(), false, false, false },
	};
	for (const Case & c : cases) {
		// The checks share their source lines across all rows, so the trace adds the four type
		// numbers that identify the failing row.
		SCOPED_TRACE(testing::Message() << c.type.type << "/" << c.type.climateTypeIndoor << "/"
					 << c.type.climateTypeOutdoor << "/" << c.type.climateTypeGround);
		EXPECT_EQ(HYGRION::hasConstantClimate(c.type), c.constant);
		EXPECT_EQ(HYGRION::useLocationClimate(c.type), c.location);
		const std::map<ClimateCond::condition_t, std::string> names = HYGRION::interfaceClimateNames(c.type, "W");
		EXPECT_EQ(names.size(), c.names ? 2u : 0u);
		// Both ways to a name have to agree, because boundary conditions refer to climate
		// conditions by the text of their names.
		for (const auto & n : names)
			EXPECT_EQ(n.second, HYGRION::climateName(n.first, c.type, "W"));
	}
}


// Indoor and outdoor names join the interface name with a colon, ground names with an underscore.
// An empty text means that the selection gives no name for the quantity. The 31 in the expected
// message is the index of NUM_CC, so it changes when a quantity is added to the enumeration.
TEST(InterfaceHelper, ClimateNames) {
	struct Case {
		ClimateCond::condition_t	quantity;
		InterfaceType				type;
		std::string					name;
	};
	// Both DIN 4108 variants of 2001 share one suffix, since they differ in heat flow direction
	// and not in climate. The name for user data has no value attached here, whereas the
	// conditions prepared by the climate model are called for example "User_50.0".
	const Case cases[] = {
		{ ClimateCond::CC_TEMPERATURE, indoor(Interface::CTI_DIN4108_2001_DOWNWARDS), "Wall:IndoorTemperatureDIN4108_2001" },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, indoor(Interface::CTI_DIN4108_2001_HORIZONTAL),
		  "Wall:IndoorRelativeHumidityDIN4108_2001" },
		{ ClimateCond::CC_TEMPERATURE, indoor(Interface::CTI_DIN4108_2014), "Wall:IndoorTemperatureDIN4108_2014" },
		{ ClimateCond::CC_TEMPERATURE, indoor(Interface::CTI_WTA), "Wall:IndoorTemperatureWTA" },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, indoor(Interface::CTI_WTA2025), "Wall:IndoorRelativeHumidityWTA2025" },
		{ ClimateCond::CC_TEMPERATURE, indoor(Interface::CTI_ASHRAE160_SIMPLIFIED), "Wall:IndoorTemperatureASHRAE160Simplified" },
		{ ClimateCond::CC_TEMPERATURE, indoor(Interface::CTI_ASHRAE160_INTERMEDIATE),
		  "Wall:IndoorTemperatureASHRAE160Intermediate" },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, indoor(Interface::CTI_USER_DATA), "Wall:IndoorRelativeHumidityUser" },
		{ ClimateCond::CC_TEMPERATURE, indoor(Interface::NUM_CTI), "" },
		{ ClimateCond::CC_TEMPERATURE, outdoor(Interface::CTO_DIN4108), "Wall:OutdoorTemperatureDIN4108" },
		{ ClimateCond::CC_WIND_VELOCITY, outdoor(Interface::CTO_USER_DATA), LOC + "WindVelocity" },
		{ ClimateCond::CC_PRESSURE_HEAD, outdoor(Interface::CTO_USER_DATA), "" },	// not a location quantity
		{ ClimateCond::CC_TEMPERATURE, outdoor(Interface::CTO_ASHRAE160), "" },
		{ ClimateCond::CC_TEMPERATURE, ground(Interface::CTG_DIN4108_B2_G1M), "Wall_GroundTemperatureDIN4108" },
		{ ClimateCond::CC_TEMPERATURE, ground(Interface::CTG_DIN4108_3_L1M), LOC + "Temperature" },
		{ ClimateCond::CC_RELATIVE_HUMIDITY, ground(Interface::CTG_DIN4108_3_L1M), "Wall_GroundRelativeHumidityDIN4108_3_L1M" },
		{ ClimateCond::CC_PRESSURE_HEAD, ground(Interface::CTG_DIN4108_3_CRITICAL), "Wall_GroundPressureHeadDIN4108_3_Critical" },
		{ ClimateCond::CC_PRESSURE_HEAD, ground(Interface::CTG_WTA_6_2_2025), "Wall_GroundPressureHeadWTA2025" },
		{ ClimateCond::CC_TEMPERATURE, ground(Interface::NUM_CTG), "" },
		{ ClimateCond::CC_TEMPERATURE, InterfaceType(Interface::IT_DETAILED, Interface::CTI_WTA, Interface::NUM_CTO,
													  Interface::NUM_CTG), "" },
	};
	for (const Case & c : cases)
		EXPECT_EQ(HYGRION::climateName(c.quantity, c.type, "Wall"), c.name) << c.name;

	// the keyword is asked first: a quantity outside the enumeration fails for every type
	for (const InterfaceType & t : { indoor(Interface::CTI_WTA), InterfaceType() })
		EXPECT_EQ(lastMessageOf([&] { HYGRION::climateName(ClimateCond::NUM_CC, t, "Wall"); }),
				  "Cannot determine keyword for enumeration type 'ClimateCond::condition_t' and index '31'.");
}


// The factories take several texts and numbers in a row, which the compiler cannot tell apart.
// Distinct values for the arguments make a swapped pair visible.
TEST(InterfaceHelper, BoundaryConditionFactories) {
	// names by interface type; any other type keeps the interface name
	const std::pair<Interface::type_t, std::string> names[] = {
		{ IN, "Wall:IndoorHeatConduction" }, { OUT, "Wall:OutdoorHeatConduction" },
		{ GROUND, "Wall:GroundHeatConduction" }, { Interface::IT_DETAILED, "Wall" }, { Interface::NUM_IT, "Wall" } };
	for (const auto & n : names)
		EXPECT_EQ(HYGRION::createBoundaryHeatFluxExchange(8, "T", "Wall", n.first).m_name, n.second);

	const BoundaryCond hc = HYGRION::createBoundaryHeatFluxExchange(25, "T", "Wall", OUT);
	EXPECT_EQ(hc.m_type, BoundaryCond::BC_HEAT_CONDUCTION);
	EXPECT_EQ(hc.m_kind, BoundaryCond::BK_EXCHANGE);
	EXPECT_EQ(hc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT].name, "ExchangeCoefficient");
	// The coefficient is passed as a bare number and receives its unit in the factory.
	EXPECT_EQ(shown(hc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT]), "25 W/m2K");
	EXPECT_EQ(hc.m_ccReferences[ClimateCond::CC_TEMPERATURE], "T");

	// Vapour diffusion needs both references, because the vapour pressure follows from temperature
	// and relative humidity together.
	const BoundaryCond vd = HYGRION::createBoundaryVaporDiffusionExchange(5e-6, 0.02, "T", "RH", "Room", IN);
	EXPECT_EQ(vd.m_name, "Room:IndoorVaporDiffusion");
	EXPECT_EQ(vd.m_kind, BoundaryCond::BK_EXCHANGE);
	EXPECT_EQ(shown(vd.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT]), "5e-06 s/m");
	EXPECT_EQ(shown(vd.m_para[BoundaryCond::P_SD_VALUE]), "0.02 m");
	EXPECT_EQ(vd.m_ccReferences[ClimateCond::CC_TEMPERATURE], "T");
	EXPECT_EQ(vd.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY], "RH");

	const BoundaryCond wc = HYGRION::createBoundaryWaterContactSurfaceValue("T", "h", "Slab", GROUND);
	EXPECT_EQ(wc.m_name, "Slab:GroundWaterContact");
	EXPECT_EQ(wc.m_type, BoundaryCond::BC_WATER_CONTACT);
	EXPECT_EQ(wc.m_kind, BoundaryCond::BK_SURFACEVALUE);
	EXPECT_EQ(wc.m_ccReferences[ClimateCond::CC_PRESSURE_HEAD], "h");
	// A surface value has no transfer coefficient. A parameter with an empty name counts as not
	// given, so the whole array has to be unnamed.
	for (const KOR::Parameter & p : wc.m_para)
		EXPECT_TRUE(p.name.empty());

	const BoundaryCond sw = HYGRION::createShortwaveRadStandardModel(0.7, "dir", "diff", "Wall", OUT);
	EXPECT_EQ(sw.m_name, "Wall:OutdoorShortWaveRadiation");
	EXPECT_EQ(sw.m_kind, BoundaryCond::BK_STANDARDRADIATIONMODEL);
	EXPECT_EQ(shown(sw.m_para[BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT]), "0.7 -");
	EXPECT_EQ(sw.m_ccReferences[ClimateCond::CC_SW_RADIATION_DIRECT], "dir");
	EXPECT_EQ(sw.m_ccReferences[ClimateCond::CC_SW_RADIATION_DIFFUSE], "diff");

	const BoundaryCond lw = HYGRION::createLongwaveRadExchange(0.9, "sky", "Wall", OUT);
	EXPECT_EQ(lw.m_name, "Wall:OutdoorLongWaveRadiation");
	EXPECT_EQ(lw.m_kind, BoundaryCond::BK_LONGWAVECOMPONENTS);
	EXPECT_EQ(shown(lw.m_para[BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT]), "0.9 -");
	EXPECT_EQ(lw.m_ccReferences[ClimateCond::CC_LW_RADIATION_SKY_EMISSION], "sky");

	// a minimum rain temperature of -2 C is stored as 271.15 K and shown in C
	const BoundaryCond rain = HYGRION::createDrivingRain(0.7, -2, "r", "wd", "wv", "rh", "t", "Wall", OUT);
	EXPECT_EQ(rain.m_name, "Wall:OutdoorWindDrivenRain");
	EXPECT_EQ(rain.m_kind, BoundaryCond::BK_STANDARDRAINMODEL);
	EXPECT_EQ(shown(rain.m_para[BoundaryCond::P_EXPOSURE_COEFFICIENT]), "0.7 -");
	// The factory takes C and stores K: -2 + 273.15 = 271.15. The next check makes sure that C
	// stays the unit for output.
	EXPECT_DOUBLE_EQ(rain.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE].value, 271.15);
	EXPECT_EQ(rain.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE].IO_unit.name(), "C");
	// Collected in the order of the factory arguments, so that one comparison covers all five.
	const std::vector<std::string> refs = { rain.m_ccReferences[ClimateCond::CC_RAIN_FLUX_HORIZONTAL],
											rain.m_ccReferences[ClimateCond::CC_WIND_DIRECTION],
											rain.m_ccReferences[ClimateCond::CC_WIND_VELOCITY],
											rain.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY],
											rain.m_ccReferences[ClimateCond::CC_TEMPERATURE] };
	EXPECT_EQ(refs, (std::vector<std::string>{ "r", "wd", "wv", "rh", "t" }));

	// Shares its name with the standard rain model; kind and parameters tell them apart. The
	// arguments are exposure factor, deposition factor and minimum temperature, here 2 C or 275.15
	// K.
	const BoundaryCond ashrae = HYGRION::createDrivingRainASHRAE160(1.0, 0.5, 2, "r", "wd", "wv", "rh", "t", "Wall", OUT);
	EXPECT_EQ(ashrae.m_name, "Wall:OutdoorWindDrivenRain");
	EXPECT_EQ(ashrae.m_kind, BoundaryCond::BK_ASHRAE160RAINMODEL);
	EXPECT_EQ(shown(ashrae.m_para[BoundaryCond::P_RAIN_EXPOSURE_FACTOR]), "1 -");
	EXPECT_EQ(shown(ashrae.m_para[BoundaryCond::P_RAIN_DEPOSITION_FACTOR]), "0.5 -");
	EXPECT_DOUBLE_EQ(ashrae.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE].value, 275.15);
	// The exposure coefficient belongs to the standard rain model and has to stay unset here.
	EXPECT_TRUE(ashrae.m_para[BoundaryCond::P_EXPOSURE_COEFFICIENT].name.empty());
	EXPECT_EQ(ashrae.m_ccReferences[ClimateCond::CC_WIND_DIRECTION], "wd");
}


// The factory receives a capillary pressure in Pa and stores a head in m. The sign is kept, so
// ground below saturation has a negative head.
TEST(InterfaceHelper, GroundPressureHeadClimate) {
	// h = pc / (rho_w g) = -41042.77 Pa / (1000 kg/m3 * 9.807 m/s2) = -4.18505 m
	const ClimateCond cc = HYGRION::createGroundPressureHeadClimate(-41042.7737739, ground(Interface::CTG_WTA_6_2_2025),
																	"Slab");
	EXPECT_EQ(cc.m_type, ClimateCond::CC_PRESSURE_HEAD);
	EXPECT_EQ(cc.m_name, "Slab_GroundPressureHeadWTA2025");
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_CONSTANT);
	EXPECT_EQ(cc.m_para[ClimateCond::P_CONSTANT_VALUE].name, "ConstantValue");
	EXPECT_EQ(cc.m_para[ClimateCond::P_CONSTANT_VALUE].IO_unit.name(), "m");
	// The value is read directly and without conversion, as m is also the base unit of the head.
	EXPECT_NEAR(cc.m_para[ClimateCond::P_CONSTANT_VALUE].value, -4.1850488196, 1e-9);
}
