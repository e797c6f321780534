// Contact conditions of the version-5 import: types and kinds, parameters, the sd-direction
// switch and the sd functions.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_KeywordList.h>

#include "ImportTestSupport.h"

namespace {

using test::block;
using test::errorLine;
using test::operator+;
using KC = HYGRION::ContactCond;

// Checks how CONTACT_COND blocks become contact conditions of the project. The tests pass blocks
// directly to importContactConditions(), then compare the stored list and the collected log.
// Blocks with an unusable type, or without a kind that their type needs, are left out with a log
// entry, while a faulty function table costs just that table. An unknown unit throws instead.
// Since imports add to the same project, it is replaced before a second result is examined.
class HyrProjectImportDialogContactConditionsTest : public test::ImportTest {
protected:
	const std::vector<KC> & contactConditions() { return m_dlg.project().m_conditions.m_kcList; }
};


// Both AIR_MAT types end as AirMaterialBoundary, so the difference between them lies in the kind.
// That type and FoilAdaptive cannot do without a valid kind; Foil and AdditionalResistance are
// stored without one.
TEST_F(HyrProjectImportDialogContactConditionsTest, TypesAndKinds) {
	m_dlg.importContactConditions(
		block("CONTACT_COND", { "NAME = Air heat", "TYPE = AIR_MAT_HEATCOND", "KIND = EXCHANGE" })
		+ block("CONTACT_COND", { "NAME = Air vapour", "TYPE = AIR_MAT_VAPDIFF", "KIND = EXCHANGE_VEL" })
		+ block("CONTACT_COND", { "NAME = Foil", "TYPE = FOIL", "KIND = LINEAR" })
		+ block("CONTACT_COND", { "NAME = Adaptive", "TYPE = FOIL_ADAPTIVE", "KIND = DIRECTION_DEPENDENT" })
		+ block("CONTACT_COND", { "NAME = Adaptive 2", "TYPE = FOIL_ADAPTIVE", "KIND = DIRECTION_INDEPENDENT" })
		+ block("CONTACT_COND", { "NAME = Joint", "TYPE = ADDITIONAL_RESISTANCE" })
		+ block("CONTACT_COND", { "NAME = Foil kind", "TYPE = FOIL", "KIND = EXCHANGE" })
		// the reader needs the kind of these two types
		+ block("CONTACT_COND", { "NAME = Air", "TYPE = AIR_MAT_HEATCOND" })
		+ block("CONTACT_COND", { "NAME = Flat", "TYPE = FOIL_ADAPTIVE", "KIND = LINEAR" })
		+ block("CONTACT_COND", { "NAME = VOC", "TYPE = VOC_TRANSFER", "KIND = EXCHANGE" }));

	// A null kind means that none is stored. 'Foil' reaches this with the unknown word LINEAR,
	// which is passed over without a message, while 'Foil kind' shows that a known kind is kept.
	const struct { const char * name; const char * type; const char * kind; } expected[] = {
		{ "Air heat",	"AirMaterialBoundary",	"Exchange" },
		{ "Air vapour",	"AirMaterialBoundary",	"ExchangeVelocityDependent" },
		{ "Foil",		"Foil",					nullptr },
		{ "Adaptive",	"FoilAdaptive",			"DirectionDependent" },
		{ "Adaptive 2",	"FoilAdaptive",			"DirectionIndependent" },
		{ "Joint",		"AdditionalResistance",	nullptr },
		{ "Foil kind",	"Foil",					"Exchange" },
	};
	// Ten blocks go in and the last three are skipped, so seven remain in the order of the text.
	ASSERT_EQ(contactConditions().size(), std::size(expected));
	for (std::size_t i = 0; i < std::size(expected); ++i) {
		const KC & kc = contactConditions()[i];
		SCOPED_TRACE(kc.m_name);
		EXPECT_EQ(kc.m_name, expected[i].name);
		EXPECT_EQ(HYGRION::KeywordList::Keyword("ContactCond::condition_t", kc.m_type), std::string(expected[i].type));
		// NUM_KK stands for 'no kind' and is compared directly, as there is no keyword to look up
		// for it.
		if (expected[i].kind == nullptr) {
			EXPECT_EQ(kc.m_kind, KC::NUM_KK);
		}
		else {
			EXPECT_EQ(HYGRION::KeywordList::Keyword("ContactCond::kind_t", kc.m_kind), std::string(expected[i].kind));
		}
	}
	// 'Flat' fails on the same LINEAR that 'Foil' may carry, and 'VOC' fails on its type although
	// its kind is known.
	EXPECT_EQ(log(),
			  errorLine("Invalid or unrecognized kind '' in contact condition definition 'Air', skipped")
			  + errorLine("Invalid or unrecognized kind 'LINEAR' in contact condition definition 'Flat', skipped")
			  + errorLine("Invalid or unrecognized type 'VOC_TRANSFER' in contact condition definition 'VOC', skipped"));
}


// Gives one block nearly the full set of parameters and a second one almost nothing, to tell
// values that were read from values left unset.
TEST_F(HyrProjectImportDialogContactConditionsTest, ParametersFoilAndDirection) {
	m_dlg.importContactConditions(
		block("CONTACT_COND", {
			"NAME = Layer", "TYPE = ADDITIONAL_RESISTANCE", "HEATCONDRES = 0.1 m2K/W", "VAPDIFFRES = 2 m",
			"WATCONDRES = 1e10 m/s", "AIRCONVRES = 1e5 m/s", "SALDIFFRES = 3 m2s/kg", "EXCOEFF = 5 W/m2K",
			"EXCH_SLOPE = 1 J/m3K", "EXCH_EXP = 0.5 ---", "WEIGHT_FACTOR_POS = 0.1 ---", "WEIGHT_FACTOR_NEG = 0.2 ---",
			"SCALING_A_POS = 1 ---", "SCALING_B_POS = 2 ---", "SCALING_C_POS = 3 ---", "SCALING_A_NEG = 4 ---",
			"SCALING_B_NEG = 5 ---", "SCALING_C_NEG = 6", "FOIL_NAME = PE foil", "SD_POSITIVE_DIRECTION = YES" })
		+ block("CONTACT_COND", { "NAME = Foil", "TYPE = FOIL", "SD_POSITIVE_DIRECTION = no" }));

	ASSERT_EQ(contactConditions().size(), 2u);
	const KC & kc = contactConditions()[0];
	// The physical quantities get names of the project, whereas the weight and scaling factors
	// keep their keyword as the name.
	const struct { KC::para_t index; const char * name; double value; } expected[] = {
		{ KC::P_HEAT_CONDUCTION_RESISTANCE,		"HeatConductionResistance",		0.1 },
		// VAPDIFFRES is the sd value
		{ KC::P_VAPOR_DIFFUSION_SD,				"VaporDiffusionSD",				2 },
		{ KC::P_WATER_CONDUCTION_RESISTANCE,	"WaterConductionResistance",	1e10 },
		{ KC::P_AIR_CONVECTION_RESISTANCE,		"AirConvectionResistance",		1e5 },
		{ KC::P_SALT_DIFFUSION_RESISTANCE,		"SaltDiffusionResistance",		3 },
		{ KC::P_HEAT_EXCHANGE_COEFFICIENT,		"HeatExchangeCoefficient",		5 },
		{ KC::P_HEAT_EXCHANGE_SLOPE,			"HeatExchangeSlope",			1 },
		{ KC::P_HEAT_EXCHANGE_EXPONENT,			"HeatExchangeExponent",			0.5 },
		{ KC::P_WEIGHT_FACTOR_POS,				"WEIGHT_FACTOR_POS",			0.1 },
		{ KC::P_WEIGHT_FACTOR_NEG,				"WEIGHT_FACTOR_NEG",			0.2 },
		{ KC::P_SCALING_A_POS,					"SCALING_A_POS",				1 },
		{ KC::P_SCALING_B_POS,					"SCALING_B_POS",				2 },
		{ KC::P_SCALING_C_POS,					"SCALING_C_POS",				3 },
		{ KC::P_SCALING_A_NEG,					"SCALING_A_NEG",				4 },
		{ KC::P_SCALING_B_NEG,					"SCALING_B_NEG",				5 },
	};
	for (const auto & e : expected) {
		SCOPED_TRACE(e.name);
		EXPECT_EQ(kc.m_para[e.index].name, e.name);
		// The tolerance scales with the value, 0.01 for 1e10. This works without fabs() because
		// the expected values are positive.
		EXPECT_NEAR(kc.m_para[e.index].value, e.value, 1e-12 * e.value);
	}
	// SCALING_C_NEG was given as '6' without a unit and is therefore unset. The diffusion
	// resistance stays empty because VAPDIFFRES went to the sd value.
	for (KC::para_t unset : { KC::P_VAPOR_DIFFUSION_RESISTANCE, KC::P_VOC_MASS_TRANSFER_COEFFICIENT,
							  KC::P_VAPOR_EXCHANGE_COEFFICIENT, KC::P_SCALING_C_NEG })
		EXPECT_TRUE(kc.m_para[unset].name.empty()) << unset;
	EXPECT_EQ(kc.m_foilName, "PE foil");
	// 'YES' in capitals is accepted here and sets both name and state.
	EXPECT_EQ(kc.m_flag[KC::F_SD_POSITIVE_DIRECTION].m_name, "SDPositiveDirection");
	EXPECT_TRUE(kc.m_flag[KC::F_SD_POSITIVE_DIRECTION].m_state);
	EXPECT_TRUE(kc.m_flag[KC::F_AIR_BOUNDARY_LIQUID].m_name.empty());
	// The word 'no' does not store a flag that is off; it leaves the flag without a name, as if
	// the line were absent.
	EXPECT_TRUE(contactConditions()[1].m_flag[KC::F_SD_POSITIVE_DIRECTION].m_name.empty());
	EXPECT_EQ(contactConditions()[1].m_foilName, "");
	EXPECT_EQ(log(), "");

	EXPECT_THROW(m_dlg.importContactConditions(block("CONTACT_COND", {
		"NAME = Layer", "TYPE = FOIL", "VAPDIFFRES = 2 feet" })), KOR::Exception);
}


// Reads tables of three lines: the FUNCTION line, the x values and the y values. A rejected table
// is logged and skipped, and the condition itself is still stored.
TEST_F(HyrProjectImportDialogContactConditionsTest, FunctionTables) {
	m_dlg.importContactConditions(block("CONTACT_COND", {
		"NAME = Adaptive", "TYPE = FOIL_ADAPTIVE",
		"FUNCTION = sd+(rh)", "0 0.5 1", "20 10 0.5",
		// x and y of different length: not stored
		"FUNCTION = sd-(rh)", "0 0.5 1", "20 1",
		// an unknown function passes over its two lines, even one that begins with FUNCTION
		"FUNCTION = sd(rh)", "FUNCTION = sd-(rh)", "0 1",
		// a later table of the same name replaces the first one
		"FUNCTION = sd+(rh)", "0 1", "30 2",
		// keyword lines after the tables count as well
		"KIND = DIRECTION_DEPENDENT",
		// a table cut short ends the tables
		"FUNCTION = sd-(rh)", "0 1" }));

	ASSERT_EQ(contactConditions().size(), 1u);
	const KC & kc = contactConditions()[0];
	// The kind stands behind four tables, so reading it shows that the tables took up exactly
	// their own lines.
	EXPECT_EQ(kc.m_kind, KC::KK_DIRECTION_DEPENDENT);
	const KOR::LinearSpline & plus = kc.m_functions[KC::FT_SD_POS];
	// The later table replaces the earlier one as a whole: two points remain, not the three of the
	// first or five joined together.
	EXPECT_EQ(plus.m_x, (std::vector<double>{ 0, 1 }));
	EXPECT_EQ(plus.m_y, (std::vector<double>{ 30, 2 }));
	// Neither attempt at sd-(rh) succeeds: the first has three x values against two y values, the
	// last lacks its y line. The one behind sd(rh) is consumed as data and leaves no message of
	// its own.
	EXPECT_TRUE(kc.m_functions[KC::FT_SD_NEG].m_x.empty());
	EXPECT_EQ(log(),
			  errorLine("Error parsing function 'sd-(rh)' in contact condition definition 'Adaptive', skipped")
			  + errorLine("Invalid or unrecognized function 'sd(rh)' in contact condition definition 'Adaptive', skipped")
			  + errorLine("Error parsing function 'sd-(rh)' in contact condition definition 'Adaptive', skipped"));

	// the first table alone, as read
	m_dlg.project() = HYGRION::Project();
	m_dlg.importContactConditions(block("CONTACT_COND", {
		"NAME = Adaptive", "TYPE = FOIL_ADAPTIVE", "KIND = DIRECTION_INDEPENDENT",
		"FUNCTION = sd+(rh)", "0 0.5 1", "20 10 0.5" }));
	ASSERT_EQ(contactConditions().size(), 1u);
	// With no later table to replace it, the first one arrives complete, three x values with their
	// three y values.
	EXPECT_EQ(contactConditions()[0].m_functions[KC::FT_SD_POS].m_x, (std::vector<double>{ 0, 0.5, 1 }));
	EXPECT_EQ(contactConditions()[0].m_functions[KC::FT_SD_POS].m_y, (std::vector<double>{ 20, 10, 0.5 }));
}

} // namespace
