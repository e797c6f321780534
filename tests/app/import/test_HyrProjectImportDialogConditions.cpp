// The CONDITIONS section of the version-5 import: the order of its sub-sections, the default
// initial conditions, and the climate and initial conditions.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include <HYGRION_InitialCond.h>
#include <HYGRION_KeywordList.h>

#include "ImportTestSupport.h"

namespace {

using test::block;
using test::errorLine;
using test::operator+;
using CC = HYGRION::ClimateCond;
using IC = HYGRION::InitialCond;

// Feeds hand-written lines of the version-5 format to the condition converters of the import
// dialog and compares the resulting project and log with expected values. A test either fills the
// dialog's CONDITIONS section and calls importConditions(), which splits it into sub-sections, or
// hands blocks straight to one converter such as importClimateConditions(). Where the returned
// result and the target file matter, convertLines() runs the whole conversion. Results land in
// m_dlg.project(), which later imports within the same test add to, so a test that checks the
// outcome of a further import assigns a new project first.
class HyrProjectImportDialogConditionsTest : public test::ImportTest {
protected:
	/*! Runs the condition converters on the given CONDITIONS lines, without selections. */
	void importConditions(const std::vector<std::string> & lines) {
		// The assignment replaces earlier lines of the section, but the project keeps what a
		// former import wrote. A caller that imports repeatedly has to reset the project itself.
		m_dlg.sections()[HyrProjectImportDialog::S_CONDITIONS] = lines;
		m_dlg.importConditions(HyrProjectImportDialog::BoundaryConditionSelections());
	}
	// Refers into the dialog's project instead of copying, so it shows the state after the latest
	// import. References to list elements must not be kept across a project reset or a further
	// import.
	const HYGRION::Conditions & conditions() { return m_dlg.project().m_conditions; }
	// The enumerator is the array index. The returned parameter carries a name, the value in the
	// base unit and, in IO_unit, the unit the text was written in.
	const KOR::Parameter & defaultCondition(HYGRION::Init::defaultInitialCondition_t i) {
		return m_dlg.project().m_init.m_defaultInitialCondition[i];
	}
};

// Turns a stored enumerator into its project keyword, so that the expected tables can hold
// readable words. The category must belong to the enumeration of the index, because the same
// number means another word in another list.
std::string keyword(const char * category, int index) {
	return HYGRION::KeywordList::Keyword(category, index);
}


// --- the section and its defaults ---

TEST_F(HyrProjectImportDialogConditionsTest, SubsectionsInTheirOrderAndDefaultsFromAnywhere) {
	// One selection is enough to reach the generation of interfaces. Its name matches no
	// BOUND_COND block below, which provokes the reference error expected in the log.
	HyrProjectImportDialog::BoundaryConditionSelections selections;
	HYGRION::Range r;
	selections[std::make_pair(HYGRION::Assignment::SL_LEFT, r)] = { "Missing" };
	// The text order is boundary, initial, contact, climate, default, on purpose unlike the order
	// of the import. The headers also vary in form: in brackets, bare, and with a trailing '='.
	// The two leading lines begin with ';' and '#' and so do not count as text before the first
	// header.
	m_dlg.sections()[HyrProjectImportDialog::S_CONDITIONS] = std::vector<std::string>{
		"; the defaults may stand anywhere, even inside a block", "# of another sub-section",
		"[BOUNDARY_CONDITIONS]" }
		+ block("BOUND_COND", { "NAME = Outside", "TYPE = HEATCOND", "KIND = EXCHANGE", "DEFAULT_TEMPERATURE = 12 C" })
		+ std::vector<std::string>{ "[INITIAL_CONDITIONS]" }
		+ block("INIT_COND", { "NAME = Cold", "TYPE = TEMPER", "VALUE = 5 C" })
		+ std::vector<std::string>{ "CONTACT_CONDITIONS" }
		+ block("CONTACT_COND", { "NAME = Gap", "TYPE = FOIL" })
		+ std::vector<std::string>{ "CLIMATE_CONDITIONS=" }
		+ block("CLIMATE_COND", { "NAME = Air", "TYPE = TEMPER", "KIND = CONSTANT", "CONSTVALUE = 20 C" })
		+ std::vector<std::string>{ "[DEFAULT_CONDITIONS]", "DEFAULT_RELHUM = 65 %" };
	m_dlg.importConditions(selections);

	// the DEFAULT_TEMPERATURE of the block counts; no field conditions, but their line
	EXPECT_NEAR(defaultCondition(HYGRION::Init::DIC_TEMPERATURE).get_value(KOR::Unit("C")), 12, 1e-12);
	EXPECT_EQ(defaultCondition(HYGRION::Init::DIC_TEMPERATURE).name, "DefaultTemperature");
	// The unit of the input is kept for display, apart from the value, which get_value() converts
	// on request.
	EXPECT_EQ(defaultCondition(HYGRION::Init::DIC_TEMPERATURE).IO_unit.name(), "C");
	EXPECT_NEAR(defaultCondition(HYGRION::Init::DIC_RELATIVE_HUMIDITY).get_value(KOR::Unit("%")), 65, 1e-12);
	// The sizes show that sub-sections were told apart whatever their place in the text: one block
	// was given for climate, boundary, initial and contact conditions, and one entry must arrive
	// in the list of each.
	ASSERT_EQ(conditions().m_ccList.size(), 1u);
	ASSERT_EQ(conditions().m_bcList.size(), 1u);
	ASSERT_EQ(conditions().m_icList.size(), 1u);
	ASSERT_EQ(conditions().m_kcList.size(), 1u);
	EXPECT_TRUE(conditions().m_fcList.empty());
	// The interface is created although its boundary condition 'Missing' cannot be resolved; the
	// error is logged and the import goes on to the remaining sub-sections.
	ASSERT_EQ(conditions().m_interfaceList.size(), 1u);
	// Comparing the whole log fixes the order of the steps. Interfaces follow directly on the
	// boundary conditions they refer to, and the line for FIELD_CONDITIONS appears even though the
	// text has no such sub-section.
	EXPECT_EQ(log(),
			  "Importing CLIMATE_CONDITIONS section...<br>"
			  "Importing BOUNDARY_CONDITIONS section...<br>"
			  "Generating INTERFACES...<br>"
			  + errorLine("Reference error (bc references from interace not in bc list)")
			  + "Importing FIELD_CONDITIONS section...<br>"
			  "Importing CONTACT_CONDITIONS section...<br>"
			  "Importing INITIAL_CONDITIONS section...<br>"
			  "Importing DEFAULT_CONDITIONS section...<br>");
}


// A default stands once in the section: a second one, wherever it stands, ends the conversion
// naming both lines.
TEST_F(HyrProjectImportDialogConditionsTest, ADefaultGivenTwiceIsRefused) {
	// The first DEFAULT_TEMPERATURE is hidden in a BOUND_COND block, the second stands in its
	// proper sub-section. Neither wins over the other, although a single one is accepted in both
	// places.
	m_dlg.sections()[HyrProjectImportDialog::S_CONDITIONS] = std::vector<std::string>{ "[BOUNDARY_CONDITIONS]" }
		+ block("BOUND_COND", { "NAME = Outside", "TYPE = HEATCOND", "KIND = EXCHANGE", "DEFAULT_TEMPERATURE = 12 C" })
		+ std::vector<std::string>{ "[DEFAULT_CONDITIONS]", "DEFAULT_TEMPERATURE = 30 C", "DEFAULT_RELHUM = 65 %" };
	// Declared outside the try block so that the checks can run after it. If nothing is thrown the
	// string stays empty, both searches fail, and the test fails with them.
	std::string stack;
	try {
		m_dlg.importConditions(HyrProjectImportDialog::BoundaryConditionSelections());
	}
	catch (KOR::Exception & ex) {
		stack = ex.msgStack();
	}
	// The message quotes both lines in the order of the text, 12 C before 30 C.
	EXPECT_NE(stack.find("Keyword 'DEFAULT_TEMPERATURE' stands twice, in line 'DEFAULT_TEMPERATURE = 12 C' and in line "
						 "'DEFAULT_TEMPERATURE = 30 C'."), std::string::npos) << stack;
	// The outer message, added while the exception passes up, must be in the stack together with
	// the inner one.
	EXPECT_NE(stack.find("Error converting default initial conditions."), std::string::npos) << stack;
}


// Checks value, display unit and name of the default for good and unusable texts. An unusable text
// is passed over without an exception and leaves 80 % in place.
TEST_F(HyrProjectImportDialogConditionsTest, DefaultRelativeHumidity) {
	// a new project starts from 80 %; the value is held as a fraction
	const struct { const char * text; double percent; const char * unit; } cases[] = {
		{ "80 %",		80,		"%" },
		{ "65 %",		65,		"%" },
		{ "0.5 ---",	50,		"---" },
		// without unit the default stays (and is not taken as 80 in the base unit)
		{ "65",			80,		"%" },
		{ "moist %",	80,		"%" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.text);
		// Without the reset a case would inherit the result of the one before. The text '65' has
		// no unit and changes nothing, so after '0.5 ---' it would show 50 % instead of the 80 %
		// of a new project.
		m_dlg.project() = HYGRION::Project();
		importConditions({ "[DEFAULT_CONDITIONS]", std::string("DEFAULT_RELHUM = ") + c.text });
		const KOR::Parameter & rh = defaultCondition(HYGRION::Init::DIC_RELATIVE_HUMIDITY);
		// Asking for the value in % makes the cases comparable: '0.5 ---' is held as 0.5 and read
		// back as 50.
		EXPECT_NEAR(rh.get_value(KOR::Unit("%")), c.percent, 1e-12);
		// The display unit follows the text, '---' in the third case, and stays '%' where the text
		// was not accepted.
		EXPECT_EQ(rh.IO_unit.name(), c.unit);
		EXPECT_EQ(rh.name, "DefaultRelativeHumidity");
	}
}


// A unit that is present but unknown is treated more strictly than a missing one: '65' keeps the
// default, '80 percent' throws. The whole conversion is run here to see that the exception is
// turned into a log entry, a result of 0 and no target file.
TEST_F(HyrProjectImportDialogConditionsTest, UnknownUnitOfDefaultEndsConversion) {
	EXPECT_EQ(convertLines(test::convertible({ "[CONDITIONS]", "[DEFAULT_CONDITIONS]", "DEFAULT_RELHUM = 80 percent" })), 0);
	EXPECT_FALSE(targetExists());
	// the unit's message with the converter's own on top
	EXPECT_NE(log().find("Importing DEFAULT_CONDITIONS section...<br>"
						 + errorLine("Error during project conversion. Detailed error message:")
						 + errorLine("Unit 'percent' not found. <br>Error converting default initial conditions.")),
			  std::string::npos) << log();
}


// The refused line would be a valid default further down; its place before the first header is
// what counts. Lines starting with ';' or '#' may stand there, as the first test shows.
TEST_F(HyrProjectImportDialogConditionsTest, TextBeforeFirstSubsectionEndsConversion) {
	EXPECT_EQ(convertLines(test::convertible({ "[CONDITIONS]", "DEFAULT_TEMPERATURE = 5 C", "[DEFAULT_CONDITIONS]" })), 0);
	EXPECT_FALSE(targetExists());
	EXPECT_NE(log().find("Expected section header in first non-empty line:<br>'DEFAULT_TEMPERATURE = 5 C'"),
			  std::string::npos) << log();
}


// --- climate conditions ---

TEST_F(HyrProjectImportDialogConditionsTest, ClimateQuantitiesAndKinds) {
	// Pairs the type keyword of the old format with the quantity of the project. The mapping
	// cannot be reversed: WATFLUXDENS and MASSFLUXDENS both give WaterFlux, AIRFLOWRATE and
	// VOLFLUIDFLUX both give FluidFlowRate.
	const struct { const char * type; const char * quantity; } types[] = {
		{ "TEMPER", "Temperature" },					{ "RELHUM", "RelativeHumidity" },
		{ "VAPPRESS", "VaporPressure" },				{ "GASPRESS", "GasPressure" },
		{ "NORRAIN", "RainFluxNormal" },				{ "HORRAIN", "RainFluxHorizontal" },
		{ "WINDDIR", "WindDirection" },					{ "WINDVEL", "WindVelocity" },
		{ "SHWRAD", "SWRadiationImposed" },				{ "DIRRAD", "SWRadiationDirect" },
		{ "DIFRAD", "SWRadiationDiffuse" },				{ "LOWRAD", "LWRadiationFlux" },
		{ "CLOUDCOV", "CloudCoverage" },				{ "SKYTEMP", "SkyTemperature" },
		{ "SKYEMISS", "LWRadiationSkyEmission" },		{ "GRNDEMISS", "LWRadiationGroundEmission" },
		{ "PREHEAD", "PressureHead" },					{ "WATFLUXDENS", "WaterFlux" },
		{ "MASSFLUXDENS", "WaterFlux" },				{ "HEATFLUXDENS", "HeatFlux" },
		{ "VOCDENSG", "VOCDensity" },					{ "WATSOURCE", "WaterSource" },
		{ "ENESOURCE", "EnergySource" },				{ "VOCSOURCE", "VOCSource" },
		{ "AIRFLOWRATE", "FluidFlowRate" },				{ "VOLFLUIDFLUX", "FluidFlowRate" },
		{ "AIRCHANGERATE", "FluidChangeRate" },			{ "PERCENTAGE", "Percentage" },
	};
	// The first column is the keyword in the imported text, the second the word expected in the
	// project.
	const char * kinds[][2] = {
		{ "CONSTANT", "Constant" }, { "SINUS", "Sinus" }, { "2SINUS", "DoubleSinus" }, { "DATLINEAR", "TabulatedData" }
	};
	std::vector<std::string> lines;
	// Deals the four kinds out in turn over the types, so that block 5, counted from 0, gets kind
	// 5 % 4 = 1, SINUS. The check below computes i % 4 again, which fits only while there is one
	// block for a type and none is skipped.
	unsigned int k = 0;
	for (const auto & t : types)
		lines = lines + block("CLIMATE_COND", { std::string("NAME = ") + t.type, std::string("TYPE = ") + t.type,
												std::string("KIND = ") + kinds[k++ % 4][0] });
	m_dlg.importClimateConditions(lines);

	const std::vector<CC> & cc = conditions().m_ccList;
	// Has to be an assertion that stops the test, since the loop indexes the table of types with
	// positions of the list.
	ASSERT_EQ(cc.size(), std::size(types));
	for (std::size_t i = 0; i < cc.size(); ++i) {
		SCOPED_TRACE(types[i].type);
		EXPECT_EQ(cc[i].m_name, types[i].type);
		EXPECT_EQ(keyword("ClimateCond::condition_t", cc[i].m_type), types[i].quantity);
		EXPECT_EQ(keyword("ClimateCond::kind_t", cc[i].m_kind), kinds[i % 4][1]);
	}
	// Called directly, the converter logs nothing for good blocks; the 'Importing' lines do not
	// come from it.
	EXPECT_EQ(log(), "");
}


// Four blocks are skipped for different reasons: a type in lower case, an unknown kind, no type,
// and no kind. The message quotes the offending word, or '' where it is absent, and the angle
// brackets of a name arrive in the log as entities. A skipped block does not stop the ones after
// it.
TEST_F(HyrProjectImportDialogConditionsTest, ClimateConditionsWithoutTypeOrKindAreSkipped) {
	m_dlg.importClimateConditions(std::vector<std::string>{ "", "   " }
		+ block("CLIMATE_COND", { "NAME = lower", "TYPE = temper", "KIND = CONSTANT" })
		+ block("CLIMATE_COND", { "NAME = linear", "TYPE = TEMPER", "KIND = LINEAR" })
		+ block("CLIMATE_COND", { "NAME = <none>", "KIND = CONSTANT" })
		+ block("CLIMATE_COND", { "NAME = kindless", "TYPE = RELHUM" })
		+ block("CLIMATE_COND", { "NAME = Twice", "TYPE = TEMPER", "KIND = CONSTANT", "CONSTVALUE = 1 C" })
		+ block("CLIMATE_COND", { "NAME = Twice", "TYPE = TEMPER", "KIND = CONSTANT", "CONSTVALUE = 2 C" }));
	// the same name twice stays twice
	const std::vector<CC> & cc = conditions().m_ccList;
	ASSERT_EQ(cc.size(), 2u);
	EXPECT_EQ(cc[0].m_name, "Twice");
	EXPECT_EQ(cc[1].m_name, "Twice");
	// The second entry holds its own 2 C, so the later block is neither dropped nor merged into
	// the first.
	EXPECT_NEAR(cc[1].m_para[CC::P_CONSTANT_VALUE].get_value(KOR::Unit("C")), 2, 1e-12);
	// an unknown kind is reported with the type message
	EXPECT_EQ(log(),
			  errorLine("Invalid or unrecognized type 'temper' in climate condition definition 'lower', skipped")
			  + errorLine("Invalid or unrecognized type 'LINEAR' in climate condition definition 'linear', skipped")
			  + errorLine("Invalid or unrecognized type '' in climate condition definition '&lt;none&gt;', skipped")
			  + errorLine("Invalid or unrecognized type '' in climate condition definition 'kindless', skipped"));

	// blank lines alone give nothing
	m_dlg.project() = HYGRION::Project();
	// Tab and carriage return count as blank too, so such a line does not start a block.
	m_dlg.importClimateConditions({ "", " \t\r" });
	EXPECT_TRUE(conditions().m_ccList.empty());
}


// Covers the numeric parameters of a climate condition. A missing unit leaves one parameter unset
// without a log entry, whereas an unknown unit throws.
TEST_F(HyrProjectImportDialogConditionsTest, ClimateParameters) {
	m_dlg.importClimateConditions(block("CLIMATE_COND", {
		"NAME = Wave", "TYPE = TEMPER", "KIND = 2SINUS",
		"CONSTVALUE = 5", "MEANVALUE = 10 C", "AMPLITUDE1 = 8 K", "OSCPERIOD1 = 365 d", "PHASESHIFT1 = 20 d",
		"AMPLITUDE2 = 4 K", "OSCPERIOD2 = 24 h", "PHASESHIFT2 = 14 h", "SHIFTVALUE = -1 K" }));
	ASSERT_EQ(conditions().m_ccList.size(), 1u);
	const CC & cc = conditions().m_ccList[0];
	// a number without unit leaves the parameter unset
	EXPECT_TRUE(cc.m_para[CC::P_CONSTANT_VALUE].name.empty());
	// The values are in base units: 10 C becomes 10 + 273.15 = 283.15 K, 24 h becomes 86400 s.
	// Amplitudes and the shift are given in K as differences and get no offset.
	const struct { CC::para_t index; const char * name; double value; const char * unit; } expected[] = {
		{ CC::P_MEAN_VALUE,		"MeanValue",	283.15,			"C" },
		{ CC::P_AMPLITUDE1,		"Amplitude1",	8,				"K" },
		{ CC::P_OSC_PERIOD1,	"OscPeriod1",	365 * 86400.0,	"d" },
		{ CC::P_PHASE_SHIFT1,	"PhaseShift1",	20 * 86400.0,	"d" },
		{ CC::P_AMPLITUDE2,		"Amplitude2",	4,				"K" },
		{ CC::P_OSC_PERIOD2,	"OscPeriod2",	86400,			"h" },
		{ CC::P_PHASE_SHIFT2,	"PhaseShift2",	14 * 3600.0,	"h" },
		{ CC::P_SHIFT_VALUE,	"ShiftValue",	-1,				"K" },
	};
	for (const auto & e : expected) {
		SCOPED_TRACE(e.name);
		EXPECT_EQ(cc.m_para[e.index].name, e.name);
		// The tolerance is relative because the values span from 1 to about 3e7; for 365 d it is
		// about 0.03 s. The shift of -1 needs fabs(), as a negative tolerance could not be met.
		EXPECT_NEAR(cc.m_para[e.index].value, e.value, 1e-9 * std::fabs(e.value));
		EXPECT_EQ(cc.m_para[e.index].IO_unit.name(), e.unit);
	}
	// An empty name is the mark of an unset parameter, here for the two clipping values that the
	// block does not mention.
	EXPECT_TRUE(cc.m_para[CC::P_MAX_CLIPPING_VALUE].name.empty());
	EXPECT_TRUE(cc.m_para[CC::P_MIN_CLIPPING_VALUE].name.empty());
	EXPECT_EQ(log(), "");

	// an unknown unit ends the conversion
	EXPECT_THROW(m_dlg.importClimateConditions(block("CLIMATE_COND", {
		"NAME = Wave", "TYPE = TEMPER", "KIND = CONSTANT", "CONSTVALUE = 5 Fahrenheit" })), KOR::Exception);
}


// Three directory placeholders of the old format are renamed to those of the project. A
// placeholder outside these three and an absolute path pass through unchanged.
TEST_F(HyrProjectImportDialogConditionsTest, ClimateDataFilePlaceholders) {
	const struct { const char * file; const char * expected; } cases[] = {
		{ "$(CLIMATE_DIR)/Station.ccd",			"${Climate Database}/Station.ccd" },
		{ "$(USER_CLIMATE_DIR)/Station.ccd",	"${User Climate Database}/Station.ccd" },
		{ "$(PROJECT_DIR)/Station.ccd",			"${Project Directory}/Station.ccd" },
		{ "$(OTHER_DIR)/Station.ccd",			"$(OTHER_DIR)/Station.ccd" },
		{ "/data/climate/Station.ccd",			"/data/climate/Station.ccd" },
	};
	std::vector<std::string> lines;
	for (const auto & c : cases)
		lines = lines + block("CLIMATE_COND", { "NAME = T", "TYPE = TEMPER", "KIND = DATLINEAR",
												std::string("FILENAME = ") + c.file });
	// A block without FILENAME goes last, so that back() finds it after the cases.
	lines = lines + block("CLIMATE_COND", { "NAME = T", "TYPE = TEMPER", "KIND = CONSTANT" });
	m_dlg.importClimateConditions(lines);
	ASSERT_EQ(conditions().m_ccList.size(), std::size(cases) + 1);
	for (std::size_t i = 0; i < std::size(cases); ++i)
		EXPECT_EQ(conditions().m_ccList[i].m_filename.str(), cases[i].expected);
	// Without a file name the path stays invalid.
	EXPECT_FALSE(conditions().m_ccList.back().m_filename.isValid());
}


// The switches compare case-sensitively, and a word counts just in the direction that departs from
// the initial state: 'no' for the first two, 'yes' for EXTEND_DATA. Other spellings leave the flag
// as it was.
TEST_F(HyrProjectImportDialogConditionsTest, ClimateFlagsChangeOnlyForTheExactWords) {
	// a new condition has Cyclic and UseInterpolation on, ExtendData unset
	const struct { const char * line; bool cyclic; bool interpolation; bool extendSet; } cases[] = {
		{ "NOTHING = 1",				true,	true,	false },
		{ "CYCLIC_DATA = yes",			true,	true,	false },
		{ "CYCLIC_DATA = No",			true,	true,	false },
		{ "CYCLIC_DATA = no",			false,	true,	false },
		{ "USE_INTERPOLATION = no",		true,	false,	false },
		{ "USE_INTERPOLATION = NO",		true,	true,	false },
		{ "EXTEND_DATA = yes",			true,	true,	true },
		{ "EXTEND_DATA = Yes",			true,	true,	false },
	};
	std::vector<std::string> lines;
	for (const auto & c : cases)
		lines = lines + block("CLIMATE_COND", { c.line, "NAME = T", "TYPE = TEMPER", "KIND = DATLINEAR" });
	m_dlg.importClimateConditions(lines);
	ASSERT_EQ(conditions().m_ccList.size(), std::size(cases));
	for (std::size_t i = 0; i < std::size(cases); ++i) {
		SCOPED_TRACE(cases[i].line);
		const CC & cc = conditions().m_ccList[i];
		// The name is present even when the flag is off, so an explicit 'no' gives a named flag
		// with state false.
		EXPECT_EQ(cc.m_flag[CC::F_CYCLIC].m_name, "Cyclic");
		EXPECT_EQ(cc.m_flag[CC::F_CYCLIC].m_state, cases[i].cyclic);
		EXPECT_EQ(cc.m_flag[CC::F_USE_INTERPOLATION].m_name, "UseInterpolation");
		EXPECT_EQ(cc.m_flag[CC::F_USE_INTERPOLATION].m_state, cases[i].interpolation);
		// ExtendData begins without a name, and an empty name means unset. Name and state must
		// therefore change together.
		EXPECT_EQ(cc.m_flag[CC::F_EXTEND_DATA].m_name, cases[i].extendSet ? "ExtendData" : "");
		EXPECT_EQ(cc.m_flag[CC::F_EXTEND_DATA].m_state, cases[i].extendSet);
	}
}


// --- initial conditions ---

TEST_F(HyrProjectImportDialogConditionsTest, InitialConditions) {
	// The rows become the first ten blocks, so position i in the list matches row i.
	const struct { const char * type; const char * quantity; } types[] = {
		{ "TEMPER", "Temperature" },			{ "MSTCONT", "MoistureContent" },
		{ "MSTMASS", "MoistureMass" },			{ "MSTMASSBYMASS", "MoistureMassByMass" },
		{ "RELHUM", "RelativeHumidity" },		{ "CAPPRESS", "CapillaryPressure" },
		{ "VOCMASS", "VOCMass" },				{ "SOLMASS", "SolutionMass" },
		{ "SOLCONT", "SolutionContent" },		{ "SALTMASS", "SaltMass" },
	};
	std::vector<std::string> lines;
	for (const auto & t : types)
		lines = lines + block("INIT_COND", { std::string("NAME = ") + t.type, std::string("TYPE = ") + t.type });
	// Of these three blocks 'Salty' is skipped for its unknown type, which leaves 10 + 2 = 12
	// entries.
	lines = lines
		+ block("INIT_COND", { "NAME = Salty", "TYPE = SALTCONT", "VALUE = 1 kg/m3" })
		+ block("INIT_COND", { "NAME = Warm", "TYPE = TEMPER", "VALUE = 20 C", "REFERENCED_NAME = NaCl solution" })
		+ block("INIT_COND", { "NAME = Bare", "TYPE = TEMPER", "VALUE = 20" });
	m_dlg.importInitialConditions(lines);

	const std::vector<IC> & ic = conditions().m_icList;
	ASSERT_EQ(ic.size(), std::size(types) + 2);
	for (std::size_t i = 0; i < std::size(types); ++i) {
		SCOPED_TRACE(types[i].type);
		EXPECT_EQ(ic[i].m_name, types[i].type);
		EXPECT_EQ(keyword("InitialCond::condition_t", ic[i].m_type), types[i].quantity);
		// without VALUE and REFERENCED_NAME
		EXPECT_TRUE(ic[i].m_value.name.empty());
		EXPECT_EQ(ic[i].m_reference, "");
	}
	// MSTMASS is also the beginning of MSTMASSBYMASS, so these two would be the first to be
	// confused by a match on prefixes. The indices are the rows of the table above.
	EXPECT_EQ(ic[3].m_type, IC::IC_MOISTURE_MASS_BY_MASS);
	EXPECT_EQ(ic[2].m_type, IC::IC_MOISTURE_MASS);
	// 'Warm' directly follows the ten types at index 10, because the skipped block leaves no gap.
	const IC & warm = ic[std::size(types)];
	EXPECT_EQ(warm.m_name, "Warm");
	EXPECT_EQ(warm.m_value.name, "Value");
	EXPECT_NEAR(warm.m_value.value, 293.15, 1e-12);
	EXPECT_EQ(warm.m_value.IO_unit.name(), "C");
	EXPECT_EQ(warm.m_reference, "NaCl solution");
	// a value without unit stays unset
	EXPECT_EQ(ic.back().m_name, "Bare");
	EXPECT_TRUE(ic.back().m_value.name.empty());
	// The 20 is not kept as a bare number: value and name both stay as in a new condition.
	EXPECT_EQ(ic.back().m_value.value, 0);
	EXPECT_EQ(log(), errorLine("Invalid or unrecognized type 'SALTCONT' in initial condition definition 'Salty', skipped"));
}

} // namespace
