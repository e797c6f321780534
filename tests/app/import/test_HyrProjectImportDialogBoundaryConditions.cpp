// Boundary and field conditions of the version-5 import: types, parameters, the climate
// conditions they name, their switches and their on-off schedules.
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Schedule.h>

#include "ImportTestSupport.h"

namespace {

using test::block;
using test::errorLine;
using test::operator+;
using BC = HYGRION::BoundaryCond;
using CC = HYGRION::ClimateCond;
using FC = HYGRION::FieldCond;

// GoogleTest builds a new fixture object for each test, so m_walls starts empty every time.
// Imports within one test share it.
class HyrProjectImportDialogBoundaryConditionsTest : public test::ImportTest {
protected:
	// Boundary conditions go through this helper because their import also fills the wall map. The
	// field condition import takes only the lines, so those tests call the dialog directly.
	void importBoundaryConditions(const std::vector<std::string> & lines) {
		m_dlg.importBoundaryConditions(lines, m_walls);
	}
	// Refers to the live project rather than a copy. Tests bind references to list elements only
	// after the import has run, since a growing vector would invalidate them.
	const HYGRION::Conditions & conditions() { return m_dlg.project().m_conditions; }

	// Maps the NAME of an imported boundary condition to the text of its WALLDATA line. A
	// condition without that line gets no entry.
	std::map<std::string, std::string>	m_walls;
};

// Turns an enum value into its keyword text, so that tables can hold readable strings and loops
// can name a plain index. The category must be spelled as the keyword list knows it.
std::string keyword(const char * category, int index) {
	return HYGRION::KeywordList::Keyword(category, index);
}

/*! Every climate keyword of boundary and field conditions with the quantity it names, and a
	line of it naming the climate condition "cc_<keyword>".
*/
const std::vector<std::pair<std::string, std::string> > & climateKeywords() {
	// Both columns are compared as text. If a quantity is misspelled here, its entry is never
	// looked up, and the real quantity is then expected to have no reference. A new climate
	// keyword needs a row here to be written and checked.
	static const std::vector<std::pair<std::string, std::string> > keywords = {
		{ "TEMPER", "Temperature" },				{ "RELHUM", "RelativeHumidity" },
		{ "VAPPRESS", "VaporPressure" },			{ "GASPRESS", "GasPressure" },
		{ "NORRAIN", "RainFluxNormal" },			{ "HORRAIN", "RainFluxHorizontal" },
		{ "WINDDIR", "WindDirection" },				{ "WINDVEL", "WindVelocity" },
		{ "SHWRAD", "SWRadiationImposed" },			{ "LOWRAD", "LWRadiationFlux" },
		{ "SKYEMISS", "LWRadiationSkyEmission" },	{ "GRNDEMISS", "LWRadiationGroundEmission" },
		{ "PREHEAD", "PressureHead" },				{ "WATFLUXDENS", "WaterFlux" },
		{ "HEATFLUXDENS", "HeatFlux" },				{ "VOCDENSG", "VOCDensity" },
		{ "WATSOURCE", "WaterSource" },				{ "ENESOURCE", "EnergySource" },
		{ "VOCSOURCE", "VOCSource" },				{ "VOLFLUIDFLUX", "FluidFlowRate" },
		{ "PERCENTAGE", "Percentage" },
	};
	return keywords;
}

/*! Lines naming a climate condition for every climate keyword, and for those that boundary and
	field conditions do not know.
*/
std::vector<std::string> allClimateLines() {
	std::vector<std::string> lines;
	// For example, the pair TEMPER and Temperature gives the line "TEMPER = cc_TEMPER".
	for (const auto & k : climateKeywords())
		lines.push_back(k.first + " = cc_" + k.first);
	// The value "ignored" matches no expected reference, so expectAllClimateReferences fails if
	// one of these keywords is ever stored in a slot.
	for (const char * ignored : { "DIRRAD", "DIFRAD", "CLOUDCOV", "SKYTEMP", "MASSFLUXDENS", "AIRFLOWRATE", "AIRCHANGERATE" })
		lines.push_back(std::string(ignored) + " = ignored");
	return lines;
}

/*! Every reference is the one of its keyword; the quantities without keyword have none. */
void expectAllClimateReferences(const std::string (&references)[CC::NUM_CC]) {
	// Turns the table round, from quantity to reference: "Temperature" leads to "cc_TEMPER".
	std::map<std::string, std::string> expected;
	for (const auto & k : climateKeywords())
		expected[k.second] = "cc_" + k.first;
	// Runs over all quantities, not just those in the table, so a reference written into a wrong
	// slot is noticed as well.
	for (int i = 0; i < CC::NUM_CC; ++i) {
		const std::string quantity = keyword("ClimateCond::condition_t", i);
		// A failure is reported at the line in this helper, so the trace is needed to tell which
		// quantity was wrong.
		SCOPED_TRACE(quantity);
		const auto it = expected.find(quantity);
		EXPECT_EQ(references[i], it == expected.end() ? "" : it->second);
	}
}


// --- boundary conditions ---

TEST_F(HyrProjectImportDialogBoundaryConditionsTest, TypesAndKinds) {
	// First the word of the version-5 file, then the keyword expected for the stored enum value.
	const char * types[][2] = {
		{ "HEATCOND", "HeatConduction" },	{ "VAPDIFF", "VaporDiffusion" },	{ "RAIN", "WindDrivenRain" },
		{ "SHWRAD", "ShortWaveRadiation" },	{ "LOWRAD", "LongWaveRadiation" },	{ "WATCONTC", "WaterContact" },
		{ "AIRPRESS", "AirConvection" },	{ "SOLCONTC", "SolutionContact" },
	};
	const char * kinds[][2] = {
		{ "SURFVAL", "SurfaceValue" },		{ "IMPFLUX", "ImposedFlux" },	{ "EXCHANGE", "Exchange" },
		{ "EXCHANGE_VEL", "ExchangeVelocity" },	{ "STDRAIN", "StandardRainModel" },
		{ "SUNRADM", "StandardRadiationModel" },	{ "LRADCOMP", "LongWaveComponents" },
	};
	std::vector<std::string> lines;
	// There are eight types and seven kinds, so the index wraps: SOLCONTC, at index 7, gets kind 7
	// % 7 = 0, SURFVAL. The pairs need not make physical sense. LOWRAD meets STDRAIN, for
	// instance, and is still expected to import, as type and kind are read independently.
	for (std::size_t i = 0; i < std::size(types); ++i)
		lines = lines + block("BOUND_COND", { std::string("NAME = ") + types[i][0], std::string("TYPE = ") + types[i][0],
											  std::string("KIND = ") + kinds[i % std::size(kinds)][0] });
	// The loop pairs RAIN, at index 2, with EXCHANGE, so the matching pair of rain type and rain
	// model is added by hand.
	lines = lines + block("BOUND_COND", { "NAME = Rain", "TYPE = RAIN", "KIND = STDRAIN" });
	importBoundaryConditions(lines);

	const std::vector<BC> & bc = conditions().m_bcList;
	// Has to be an ASSERT, because the loop below indexes the list and would read past its end if
	// a block had been skipped.
	ASSERT_EQ(bc.size(), std::size(types) + 1);
	for (std::size_t i = 0; i < std::size(types); ++i) {
		SCOPED_TRACE(types[i][0]);
		EXPECT_EQ(bc[i].m_name, types[i][0]);
		EXPECT_EQ(keyword("BoundaryCond::condition_t", bc[i].m_type), types[i][1]);
		EXPECT_EQ(keyword("BoundaryCond::kind_t", bc[i].m_kind), kinds[i % std::size(kinds)][1]);
		EXPECT_EQ(bc[i].m_scheduleName, "");
	}
	// Compares with the enum constants themselves, while the loop above goes through the keyword
	// list.
	EXPECT_EQ(bc.back().m_type, BC::BC_WIND_DRIVEN_RAIN);
	EXPECT_EQ(bc.back().m_kind, BC::BK_STANDARDRAINMODEL);
	EXPECT_EQ(log(), "");
	// None of the blocks has a WALLDATA line.
	EXPECT_TRUE(m_walls.empty());
}


TEST_F(HyrProjectImportDialogBoundaryConditionsTest, ParametersClimateReferencesAndSwitch) {
	// The first list is spelled out as a vector because a bare braced list cannot be an operand of
	// +. The second block differs only in the capital letter of "Yes".
	importBoundaryConditions(block("BOUND_COND", std::vector<std::string>{
		"NAME = Surface", "TYPE = SHWRAD", "KIND = EXCHANGE",
		"EXCOEFF = 17 W/m2K", "EXCH_SLOPE = 2 J/m3K", "EXCH_EXP = 0.8 ---", "EXPCOEFF = 0.5 ---", "MINRTEMP = -2 C",
		"SURABSOR = 0.6 ---", "SUREMISS = 0.9", "BP_SD_VALUE = 0.1 m", "BF_USE_VAPOR_PRESSURE = yes" } + allClimateLines())
		+ block("BOUND_COND", { "NAME = Plain", "TYPE = HEATCOND", "KIND = EXCHANGE", "BF_USE_VAPOR_PRESSURE = Yes" }));

	ASSERT_EQ(conditions().m_bcList.size(), 2u);
	const BC & bc = conditions().m_bcList[0];
	// Values are expected in base units while the unit of the file is kept for display: "-2 C" is
	// stored as -2 + 273.15 = 271.15 with the unit still C.
	const struct { BC::para_t index; const char * name; double value; const char * unit; } expected[] = {
		{ BC::P_EXCHANGE_COEFFICIENT,			"ExchangeCoefficient",			17,		"W/m2K" },
		{ BC::P_EXCHANGE_SLOPE,					"ExchangeSlope",				2,		"J/m3K" },
		{ BC::P_EXCHANGE_EXPONENT,				"ExchangeExponent",				0.8,	"---" },
		{ BC::P_EXPOSURE_COEFFICIENT,			"ExposureCoefficient",			0.5,	"---" },
		{ BC::P_MIN_RAIN_TEMPERATURE,			"MinRainTemperature",			271.15,	"C" },
		{ BC::P_SURFACE_ABSORPTION_COEFFICIENT,	"SurfaceAbsorptionCoefficient",	0.6,	"---" },
		{ BC::P_SD_VALUE,						"SDValue",						0.1,	"m" },
	};
	for (const auto & e : expected) {
		SCOPED_TRACE(e.name);
		EXPECT_EQ(bc.m_para[e.index].name, e.name);
		// The tolerance is relative, 1.7e-11 for the value 17. It works only while the expected
		// values in the table are positive.
		EXPECT_NEAR(bc.m_para[e.index].value, e.value, 1e-12 * e.value);
		EXPECT_EQ(bc.m_para[e.index].IO_unit.name(), e.unit);
	}
	// without unit: unset
	EXPECT_TRUE(bc.m_para[BC::P_SURFACE_EMISSION_COEFFICIENT].name.empty());
	// An empty name marks a parameter as unset. The value is checked too, so that the 0.9 of the
	// file is not left behind in an unset parameter.
	EXPECT_EQ(bc.m_para[BC::P_SURFACE_EMISSION_COEFFICIENT].value, 0);
	// "SHWRAD = cc_SHWRAD" names the imposed short-wave radiation; DIRRAD and the others are ignored
	expectAllClimateReferences(bc.m_ccReferences);
	// The helper finds its slots through keyword texts; this check ties the reference to the enum
	// constant as well.
	EXPECT_EQ(bc.m_ccReferences[CC::CC_SW_RADIATION_IMPOSED], "cc_SHWRAD");
	EXPECT_EQ(bc.m_flag[BC::F_USE_VAPOR_PRESSURE].m_name, "UseVaporPressure");
	EXPECT_TRUE(bc.m_flag[BC::F_USE_VAPOR_PRESSURE].m_state);
	for (int f = BC::F_USE_VAPOR_PRESSURE + 1; f < BC::NUM_F; ++f)
		EXPECT_TRUE(bc.m_flag[f].m_name.empty());
	// only the exact word switches on
	EXPECT_TRUE(conditions().m_bcList[1].m_flag[BC::F_USE_VAPOR_PRESSURE].m_name.empty());
	// The ignored climate keywords, the parameter without unit and the switch word "Yes" are all
	// passed over without a message.
	EXPECT_EQ(log(), "");
}


// Four of the seven blocks are skipped, each with one message, and the others are still imported.
// Lower and Kindless carry a WALLDATA line to show that a skipped block leaves no wall.
TEST_F(HyrProjectImportDialogBoundaryConditionsTest, SkippedBlocksAndWalls) {
	importBoundaryConditions(
		block("BOUND_COND", { "NAME = Lower", "TYPE = heatcond", "KIND = EXCHANGE", "WALLDATA = North" })
		+ block("BOUND_COND", { "NAME = Kindless", "TYPE = HEATCOND", "WALLDATA = North" })
		+ block("BOUND_COND", { "NAME = Mould", "TYPE = VOCDIFF", "KIND = EXCHANGE" })
		+ block("BOUND_COND", { "NAME = A&B", "TYPE = HEATCOND", "KIND = PIPE" })
		+ block("BOUND_COND", { "NAME = Twice", "TYPE = HEATCOND", "KIND = EXCHANGE", "WALLDATA = North" })
		+ block("BOUND_COND", { "NAME = Twice", "TYPE = VAPDIFF", "KIND = EXCHANGE", "WALLDATA = South" })
		+ block("BOUND_COND", { "NAME = Nowhere", "TYPE = VAPDIFF", "KIND = EXCHANGE" }));

	// Conditions of the same name are not merged: both blocks named Twice stay in the list, in
	// file order.
	ASSERT_EQ(conditions().m_bcList.size(), 3u);
	EXPECT_EQ(conditions().m_bcList[0].m_name, "Twice");
	EXPECT_EQ(conditions().m_bcList[1].m_name, "Twice");
	EXPECT_EQ(conditions().m_bcList[2].m_name, "Nowhere");
	// the later wall of a name wins; skipped blocks leave none
	EXPECT_EQ(m_walls, (std::map<std::string, std::string>{ { "Twice", "South" } }));
	// The log is HTML, so the ampersand of "A&B" appears escaped. A missing KIND line is reported
	// as an empty kind.
	EXPECT_EQ(log(),
			  errorLine("Invalid or unrecognized type 'heatcond' in boundary condition definition 'Lower', skipped")
			  + errorLine("Invalid or unrecognized kind '' in boundary condition definition 'Kindless', skipped")
			  + errorLine("Invalid or unrecognized type 'VOCDIFF' in boundary condition definition 'Mould', skipped")
			  + errorLine("Invalid or unrecognized kind 'PIPE' in boundary condition definition 'A&amp;B', skipped"));

	// an unknown unit ends the conversion
	EXPECT_THROW(importBoundaryConditions(block("BOUND_COND", {
		"NAME = X", "TYPE = HEATCOND", "KIND = EXCHANGE", "EXCOEFF = 17 W/qmK" })), KOR::Exception);
	// "hours" is not a known unit, so this throws. A known unit that is no time, such as the
	// metres in OnOffSchedules, only costs the schedule. The throwing imports use the same dialog
	// and wall map, so they come after the checks on lists and log.
	EXPECT_THROW(importBoundaryConditions(block("BOUND_COND", {
		"NAME = X", "TYPE = HEATCOND", "KIND = EXCHANGE", "START_TIME = 8 hours", "END_TIME = 9 h" })), KOR::Exception);
	// and a line before the first block
	EXPECT_THROW(importBoundaryConditions({ "NAME = X", "BOUND_COND" }), KOR::Exception);
}


// Covers a schedule being created, one being reused, unreadable times, and a start or end on its
// own. All six conditions are kept whatever happens to their schedule.
TEST_F(HyrProjectImportDialogBoundaryConditionsTest, OnOffSchedules) {
	importBoundaryConditions(
		block("BOUND_COND", { "NAME = Day", "TYPE = HEATCOND", "KIND = EXCHANGE", "START_TIME = 8 h", "END_TIME = 17 h" })
		+ block("BOUND_COND", { "NAME = Also day", "TYPE = VAPDIFF", "KIND = EXCHANGE",
								"END_TIME = 1020 min", "START_TIME = 480 min" })
		+ block("BOUND_COND", { "NAME = Unitless", "TYPE = HEATCOND", "KIND = EXCHANGE", "START_TIME = 8", "END_TIME = 17 h" })
		+ block("BOUND_COND", { "NAME = Metres", "TYPE = HEATCOND", "KIND = EXCHANGE", "START_TIME = 8 h", "END_TIME = 17 m" })
		+ block("BOUND_COND", { "NAME = Start only", "TYPE = HEATCOND", "KIND = EXCHANGE", "START_TIME = 8 h" })
		+ block("BOUND_COND", { "NAME = End only", "TYPE = HEATCOND", "KIND = EXCHANGE", "END_TIME = 8 h" }));

	const std::vector<BC> & bc = conditions().m_bcList;
	ASSERT_EQ(bc.size(), 6u);
	// one schedule, created for the first, named by both
	ASSERT_EQ(conditions().m_scheduleList.size(), 1u);
	const HYGRION::Schedule & s = conditions().m_scheduleList[0];
	// The second block gives 480 min and 1020 min, which are 8 h and 17 h, with the end line
	// first. It must arrive at the same name, or a second schedule would appear.
	EXPECT_EQ(s.m_name, "On-off 8 h-17 h");
	ASSERT_EQ(s.m_intervals.size(), 1u);
	// Times are stored in seconds: 8 h is 28800 and 17 h is 61200.
	EXPECT_DOUBLE_EQ(s.m_intervals[0].m_para[HYGRION::Interval::P_START].value, 8 * 3600.0);
	EXPECT_DOUBLE_EQ(s.m_intervals[0].m_para[HYGRION::Interval::P_END].value, 17 * 3600.0);
	EXPECT_EQ(bc[0].m_scheduleName, "On-off 8 h-17 h");
	EXPECT_EQ(bc[1].m_scheduleName, "On-off 8 h-17 h");
	// unreadable times lose the schedule only
	for (std::size_t i = 2; i < bc.size(); ++i)
		EXPECT_EQ(bc[i].m_scheduleName, "") << bc[i].m_name;
	// The creation message appears once although two conditions use the schedule. A lone
	// START_TIME or END_TIME is dropped without a message, whereas a time without unit is an
	// error.
	EXPECT_EQ(log(),
			  "Creating SCHEDULE: On-off 8 h-17 h<br>"
			  + errorLine("Invalid START_TIME or END_TIME parameters in boundary condition definition 'Unitless', skipped")
			  + errorLine("Invalid START_TIME or END_TIME parameters in boundary condition definition 'Metres', skipped"));
}


// --- field conditions ---

TEST_F(HyrProjectImportDialogBoundaryConditionsTest, FieldConditions) {
	const char * types[][2] = {
		{ "ENESOURCE", "EnergySource" },	{ "WATSOURCE", "WaterSource" },			{ "LW_RADIATION", "LongWaveRadiation" },
		{ "AIRCHANGE", "AirChange" },		{ "CONVECTIVE_SOURCE", "ConvectiveSource" },	{ "MEDIAFLOW", "GroundWaterFlow" },
	};
	std::vector<std::string> lines;
	for (const auto & t : types)
		lines = lines + block("FIELD_COND", { std::string("NAME = ") + t[0], std::string("TYPE = ") + t[0] });
	// The order of these blocks matters, as the checks below address them by position after the
	// plain types. SEWER is skipped and takes no position: Radiation is +0, Climate +1, Timed +2,
	// Late +3 and Bad time +4.
	lines = lines
		+ block("FIELD_COND", { "NAME = Radiation", "TYPE = LW_RADIATION", "LEFT_EMISS_COEFF = 0.9 ---",
								"RIGHT_EMISS_COEFF = 0.8 ---", "TOP_EMISS_COEFF = 0.7 ---", "BOTTOM_EMISS_COEFF = 0.6 ---",
								"MAX_WATCONT = 0.3 m3/m3", "MIN_WATCONT = 0.01", "LW_RADIATION_X = 1", "LW_RADIATION_Y = false",
								"USE_FLOWRATE = TRUE", "USE_SOURCE = Yes" })
		+ block("FIELD_COND", std::vector<std::string>{ "NAME = Climate", "TYPE = ENESOURCE" } + allClimateLines())
		+ block("FIELD_COND", { "NAME = sewer", "TYPE = SEWER" })
		+ block("FIELD_COND", { "NAME = Timed", "TYPE = ENESOURCE", "START_TIME = 8 h", "END_TIME = 17 h" })
		+ block("FIELD_COND", { "NAME = Late", "TYPE = ENESOURCE", "END_TIME = 17 h" })
		+ block("FIELD_COND", { "NAME = Bad time", "TYPE = ENESOURCE", "START_TIME = eight h", "END_TIME = 17 h" });
	m_dlg.importFieldConditions(lines);

	const std::vector<FC> & fc = conditions().m_fcList;
	// Six plain types and five of the six further blocks make eleven.
	ASSERT_EQ(fc.size(), std::size(types) + 5);
	for (std::size_t i = 0; i < std::size(types); ++i) {
		SCOPED_TRACE(types[i][0]);
		EXPECT_EQ(fc[i].m_name, types[i][0]);
		EXPECT_EQ(keyword("FieldCond::condition_t", fc[i].m_type), types[i][1]);
		// Without a FLOW_DIRECTION line the direction stays unset, even for MEDIAFLOW.
		EXPECT_TRUE(fc[i].m_intPara[FC::IP_FLOW_DIRECTION].name.empty());
	}

	const FC & radiation = fc[std::size(types)];
	const struct { FC::para_t index; const char * name; double value; } parameters[] = {
		{ FC::P_LEFT_EMISSION_COEFFICIENT,		"LeftEmissionCoefficient",		0.9 },
		{ FC::P_RIGHT_EMISSION_COEFFICIENT,		"RightEmissionCoefficient",		0.8 },
		{ FC::P_TOP_EMISSION_COEFFICIENT,		"TopEmissionCoefficient",		0.7 },
		{ FC::P_BOTTOM_EMISSION_COEFFICIENT,	"BottomEmissionCoefficient",	0.6 },
		{ FC::P_MAX_WATER_CONTENT,				"MaxWaterContent",				0.3 },
	};
	for (const auto & p : parameters) {
		SCOPED_TRACE(p.name);
		EXPECT_EQ(radiation.m_para[p.index].name, p.name);
		// This tolerance is absolute, unlike the one for boundary conditions; with values below 1
		// it allows just a few rounding steps.
		EXPECT_NEAR(radiation.m_para[p.index].value, p.value, 1e-15);
	}
	// MIN_WATCONT has no unit in the file and is therefore left unset, as for boundary conditions.
	EXPECT_TRUE(radiation.m_para[FC::P_MIN_WATER_CONTENT].name.empty());
	// These switches take 1, TRUE and Yes as on, while BF_USE_VAPOR_PRESSURE accepts only "yes". A
	// switch set to false keeps its name, which tells it apart from the Z switch that no line
	// mentions.
	const struct { FC::flag_t index; const char * name; bool state; } flags[] = {
		{ FC::F_USE_FLOW_RATE,			"UseFlowRate",			true },
		{ FC::F_LONG_WAVE_RADIATION_X,	"LongWaveRadiationX",	true },
		{ FC::F_LONG_WAVE_RADIATION_Y,	"LongWaveRadiationY",	false },
		{ FC::F_LONG_WAVE_RADIATION_Z,	"",						false },
		{ FC::F_USE_SOURCE,				"UseSource",			true },
	};
	for (const auto & f : flags) {
		// Traces the index, since the expected name of the Z switch is empty.
		SCOPED_TRACE(f.index);
		EXPECT_EQ(radiation.m_flag[f.index].m_name, f.name);
		EXPECT_EQ(radiation.m_flag[f.index].m_state, f.state);
	}
	expectAllClimateReferences(fc[std::size(types) + 1].m_ccReferences);
	// the schedule of a field condition as of a boundary condition; only END_TIME gives none
	EXPECT_EQ(fc[std::size(types) + 2].m_scheduleName, "On-off 8 h-17 h");
	EXPECT_EQ(fc[std::size(types) + 3].m_scheduleName, "");
	EXPECT_EQ(fc[std::size(types) + 4].m_scheduleName, "");
	EXPECT_EQ(conditions().m_scheduleList.size(), 1u);
	// Messages follow the order of the blocks. The block Late, with END_TIME alone, adds none.
	EXPECT_EQ(log(),
			  errorLine("Invalid or unrecognized type 'SEWER' in field condition definition 'sewer', skipped")
			  + "Creating SCHEDULE: On-off 8 h-17 h<br>"
			  + errorLine("Invalid START_TIME or END_TIME parameters in field condition definition 'Bad time', skipped"));
}


// The swap covers 2 and 3 only. The values 0, 1 and 4 are stored as they stand and without a
// message, and blanks around the number do not matter.
TEST_F(HyrProjectImportDialogBoundaryConditionsTest, FlowDirectionSwapsTwoAndThree) {
	// version 5 numbered the two directions the other way round
	const struct { const char * text; int stored; } cases[] = {
		{ "2", 3 }, { "3", 2 }, { "0", 0 }, { "1", 1 }, { "4", 4 }, { " 2 ", 3 },
	};
	// The blocks share the name Flow, which is fine because equal names are kept as separate
	// entries in file order.
	std::vector<std::string> lines;
	for (const auto & c : cases)
		lines = lines + block("FIELD_COND", { "NAME = Flow", "TYPE = MEDIAFLOW", std::string("FLOW_DIRECTION = ") + c.text });
	lines = lines + block("FIELD_COND", { "NAME = Up", "TYPE = MEDIAFLOW", "FLOW_DIRECTION = up" });
	m_dlg.importFieldConditions(lines);

	const std::vector<FC> & fc = conditions().m_fcList;
	ASSERT_EQ(fc.size(), std::size(cases) + 1);
	for (std::size_t i = 0; i < std::size(cases); ++i) {
		SCOPED_TRACE(cases[i].text);
		EXPECT_EQ(fc[i].m_intPara[FC::IP_FLOW_DIRECTION].name, "FlowDirection");
		EXPECT_EQ(fc[i].m_intPara[FC::IP_FLOW_DIRECTION].value, cases[i].stored);
	}
	// an unreadable direction loses the direction only
	EXPECT_EQ(fc.back().m_name, "Up");
	// The condition itself survives with an empty direction, in contrast to an unknown type, which
	// drops the whole block.
	EXPECT_TRUE(fc.back().m_intPara[FC::IP_FLOW_DIRECTION].name.empty());
	EXPECT_EQ(log(), errorLine("Invalid FLOW_DIRECTION 'up' in field condition definition 'Up', skipped"));
}


// Runs the whole conversion instead of a single import function, to show where an exception from a
// field condition ends up: in the log, with no target written.
TEST_F(HyrProjectImportDialogBoundaryConditionsTest, UnknownSwitchWordEndsConversion) {
	EXPECT_EQ(convertLines(test::convertible({ "[CONDITIONS]", "[FIELD_CONDITIONS]", "FIELD_COND", "NAME = Heater",
											"TYPE = ENESOURCE", "USE_SOURCE = maybe" })), 0);
	EXPECT_FALSE(targetExists());
	// Searches for the two messages in sequence rather than comparing the whole log, so other
	// messages may surround them. The full log is printed on failure.
	EXPECT_NE(log().find(errorLine("Error during project conversion. Detailed error message:")
						 + errorLine("Invalid value 'maybe' for flag 'UseSource'!")), std::string::npos) << log();
}

} // namespace
