/*
 * Covers the project's Init section: default settings, comparison, parameter checks, length of the
 * simulation, and reading and writing as XML. Settings are mostly written to text, read into a
 * fresh object and compared again, partly against stored fixture files. Errors are compared as one
 * text with an entry per line, innermost first, and "<no exception>" stands for success. Many
 * tests start from the default object, whose period already has a Duration of 5 d, so setting an
 * End without clearing that Duration gives a period that is refused. A parameter, number or flag
 * counts as unset when its name is empty, whatever its value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <KOR_Unit.h>

#include <HYGRION_Init.h>

#include "ProjectTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::Init;
using HYGRION::SolverSettings;

namespace {

// The returned text includes the root element, so settings that write nothing still give
// "<HygrionProject />". The second argument asks for a complete section, in which flags that are
// not set are named too.
std::string written(const Init & init, bool complete) {
	projtest::WriteDoc doc;
	init.writeXML(doc.m_root, complete);
	return doc.text();
}

// Reads into the caller's object and returns the error texts instead of throwing. After a failure
// the object can therefore still be examined for what was read up to that point.
std::string read(const std::string & text, Init & init) {
	projtest::ReadDoc doc(text);
	EXPECT_TRUE(doc.ok()) << text;
	return projtest::stackOf([&]() { init.readXML(doc.find("Init")); });
}

/*! Settings that differ from the defaults in every part of the section. */
Init customInit() {
	Init init;
	init.m_balanceEquationModule = "BEHeatMoisture";
	init.m_fluxModuleOverrides["FluxVaporDiffusionAniso"] = "FluxVaporDiffusion";
	init.m_fluxModuleOverrides["FluxHeatConductionAniso"] = "FluxHeatConduction";
	init.m_sourceModuleOverrides["SourceVaporUser"] = "";
	// The default period holds a Duration of 5 d, and setStartEnd does not remove it. Without this
	// reset, End and Duration would both be set and checkParameters would refuse the settings.
	init.m_interval = HYGRION::Interval();
	init.m_interval.setStartEnd(1, 731, KOR::Unit("d"));
	init.m_climateDataFilePath = KOR::Path("${Climate Database}/DE_Potsdam.c6b");
	init.m_para[Init::SP_LONGITUDE].set("Longitude", 13.06, KOR::Unit("Deg"));
	init.m_para[Init::SP_LATITUDE].set("Latitude", 52.38, KOR::Unit("Deg"));
	init.m_para[Init::SP_HEIGHT].set("Height", 81, KOR::Unit("m"));
	init.m_para[Init::SP_ALBEDO].set("Albedo", 0.25, KOR::Unit("---"));
	init.m_intPara[Init::SIP_START_YEAR].set("StartYear", 2019);
	init.m_intPara[Init::SIP_TIME_ZONE].set("TimeZone", 1);
	// "true" here and "yes" for the next flag are two accepted spellings of the same state.
	init.m_flag[Init::SF_USE_BOUYANCY_LIQUID].set("UseBouyancyLiquid", "true");
	init.m_flag[Init::SF_USE_ICE].set("UseIce", "yes");
	init.m_defaultInitialCondition[Init::DIC_TEMPERATURE].set("DefaultTemperature", 15, KOR::Unit("C"));
	init.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].set("DefaultRelativeHumidity", 50, KOR::Unit("%"));
	init.m_lambdaSelection = Init::LS_LAMBDA_DESIGN;
	init.m_solverSettings.m_integrator = SolverSettings::I_CVODE;
	init.m_solverSettings.m_lesSolver = SolverSettings::LES_KLU;
	init.m_solverSettings.m_para[SolverSettings::P_REL_TOL].set("RelTol", 1e-4, KOR::Unit("---"));
	// Changes the state alone; the flag keeps the name it has in the default solver settings.
	init.m_solverSettings.m_flag[SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC].m_state = false;
	init.m_modelSettingsSalt.m_saltDatabase = KOR::Path("${Project Directory}/salts.sdb");
	init.m_modelSettingsSalt.m_saltSpeciesIDs = "Na+ Cl-";
	init.m_modelSettingsVOC.m_vocDatabase = KOR::Path("${Project Directory}/pollutants.vdb");
	init.m_modelSettingsVOC.m_vocID = "Formaldehyde";
	init.m_modelSettingsVOC.m_materialMapping["Spruce"] = "Wood, spruce";
	return init;
}

const std::string SECTION_WRAP = "Invalid format of xml element 'SimulationParameter' in section 'Init' | [Init::readXML]\n";

/*! The stack that a bad child 'element' of "SimulationParameter" gives, below the two
	wrapping entries.
*/
std::string simParaStack(const std::string & inner, const std::string & element) {
	// Entries run from the inside out: the cause, then the child element that failed, then
	// SimulationParameter as the part of Init that holds it.
	return inner + "Invalid format of xml element '" + element + "' in section 'Init' | [Init::readGeneralParametersXML]\n"
		   + SECTION_WRAP;
}

/*! The "Init" section with one "SimulationParameter" holding 'children'. */
std::string simPara(const std::string & children) {
	return "<Init><SimulationParameter>" + children + "</SimulationParameter></Init>";
}

/*! A simulation period in days: Start, and End and Duration where they are not below 0. */
HYGRION::Interval periodInDays(double start, double end, double duration) {
	// Starts from a blank interval rather than the default one, so a limit that is not passed in
	// is really unset.
	const KOR::Unit day("d");
	HYGRION::Interval period;
	period.m_para[HYGRION::Interval::P_START].set("Start", start, day);
	// Zero counts as given, which the cases with End 0 d and Duration 0 need; a negative number
	// leaves the parameter unset.
	if (end >= 0)
		period.m_para[HYGRION::Interval::P_END].set("End", end, day);
	if (duration >= 0)
		period.m_para[HYGRION::Interval::P_DURATION].set("Duration", duration, day);
	return period;
}

} // namespace


TEST(InitTest, Defaults) {
	const Init init;
	EXPECT_EQ(init.m_balanceEquationModule, "BEHeat");
	EXPECT_TRUE(init.m_fluxModuleOverrides.empty());
	EXPECT_TRUE(init.m_sourceModuleOverrides.empty());
	EXPECT_EQ(init.m_interval.m_para[HYGRION::Interval::P_START].IO_unit.name(), "d");
	// Times are held in seconds, so the default of 5 d ends at 432000.
	EXPECT_DOUBLE_EQ(init.m_interval.endTime(), 5 * 86400.0);
	EXPECT_NO_THROW(init.m_interval.checkParameters());

	EXPECT_EQ(init.m_para[Init::SP_ISOTHERMAL_TREF].name, "IsothermalTRef");
	EXPECT_DOUBLE_EQ(init.m_para[Init::SP_ISOTHERMAL_TREF].value, 293.15);
	EXPECT_EQ(init.m_para[Init::SP_ISOTHERMAL_TREF].IO_unit.name(), "C");
	EXPECT_EQ(init.m_para[Init::SP_ALBEDO].name, "Albedo");
	EXPECT_DOUBLE_EQ(init.m_para[Init::SP_ALBEDO].value, 0.2);
	// Location parameters have no default. The empty name marks them as unset, and their value
	// says nothing.
	EXPECT_TRUE(init.m_para[Init::SP_LONGITUDE].name.empty());
	EXPECT_TRUE(init.m_para[Init::SP_LATITUDE].name.empty());
	EXPECT_TRUE(init.m_para[Init::SP_HEIGHT].name.empty());

	EXPECT_EQ(init.m_intPara[Init::SIP_START_YEAR].name, "StartYear");
	EXPECT_EQ(init.m_intPara[Init::SIP_START_YEAR].value, 2007);
	EXPECT_TRUE(init.m_intPara[Init::SIP_TIME_ZONE].name.empty());

	// on, off (named), unset
	const struct { Init::flag_t f; const char * name; bool state; } FLAGS[] = {
		{ Init::SF_USE_KIRCHHOFF_POTENTIAL, "UseKirchhoffPotential", true },
		{ Init::SF_USE_BOUYANCY_LIQUID, "UseBouyancyLiquid", false },
		{ Init::SF_USE_BOUYANCY_GAS, "UseBouyancyGas", false },
		{ Init::SF_PREVENT_OVERFILLING, "PreventOverfilling", true },
		{ Init::SF_USE_ICE, "", false },
		{ Init::SF_USE_CUSTOM_LOCATION, "", false },
		{ Init::SF_USE_STRICT_MATERIAL_CHECKS, "UseStrictMaterialChecks", true },
		{ Init::SF_USE_UPPER_TEMPERATURE_LIMIT, "UseUpperTemperatureLimit", true },
	};
	for (const auto & f : FLAGS) {
		// A flag can be off in two ways: named and off, like UseBouyancyGas, or unset with an
		// empty name, like the one for ice. Comparison and writing tell these apart, so name and
		// state are both checked.
		EXPECT_EQ(init.m_flag[f.f].m_name, f.name);
		EXPECT_EQ(init.m_flag[f.f].m_state, f.state);
	}

	EXPECT_DOUBLE_EQ(init.m_defaultInitialCondition[Init::DIC_TEMPERATURE].value, 293.15);
	EXPECT_EQ(init.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].name, "DefaultRelativeHumidity");
	// Held as a fraction, although the unit for input and output is %: 80 % is 0.8.
	EXPECT_DOUBLE_EQ(init.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].value, 0.8);
	EXPECT_EQ(init.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].IO_unit.name(), "%");
	EXPECT_EQ(init.m_lambdaSelection, Init::LS_LAMBDA_MOISTURE_DEPENDENT);
	EXPECT_FALSE(init.m_climateDataFilePath.isValid());
	EXPECT_FALSE(init.m_solverSettings != SolverSettings());
	EXPECT_NO_THROW(init.checkParameters());
}


TEST(InitTest, Compare) {
	const Init ref;
	// These comparisons go through operator!=, so equality is expressed as its negation.
	EXPECT_FALSE(ref != Init());
	EXPECT_FALSE(customInit() != customInit());
	EXPECT_TRUE(customInit() != ref);

	// each part on its own makes a difference
	std::vector<Init> changed(16, ref);
	// Each of the 16 copies is changed in one place, with indexes 0 to 15. A copy left unchanged
	// would fail in the loop below, so a new entry needs a larger vector and an index of its own.
	// This first one differs in letter case alone.
	changed[0].m_balanceEquationModule = "BEheat";
	changed[1].m_fluxModuleOverrides["A"] = "";
	changed[2].m_sourceModuleOverrides["A"] = "B";
	changed[3].m_interval.m_para[HYGRION::Interval::P_STEPSIZE].set("StepSize", 1, KOR::Unit("h"));
	// The name alone makes the difference here: the flag is still off, but it is now set.
	changed[4].m_flag[Init::SF_USE_ICE].m_name = "UseIce";
	// Changes 0.2 by 4e-9, which counts as different. The case after the loop changes it by 1e-9
	// and still counts as equal, so the tolerance lies between the two.
	changed[5].m_para[Init::SP_ALBEDO].value = 0.2 * (1 + 2e-8);
	changed[6].m_intPara[Init::SIP_TIME_ZONE].set("TimeZone", 0);
	// The held value is 293.15 as in the default, but its unit is K instead of C. The unit takes
	// part in the comparison because it decides how the value is written.
	changed[7].m_defaultInitialCondition[Init::DIC_TEMPERATURE].set("DefaultTemperature", 293.15, KOR::Unit("K"));
	changed[8].m_climateDataFilePath = KOR::Path("x.c6b");
	changed[9].m_lambdaSelection = Init::LS_LAMBDA_DRY;
	changed[10].m_modelSettingsSalt.m_saltSpeciesIDs = "Na+";
	changed[11].m_modelSettingsVOC.m_vocID = "X";
	changed[12].m_solverSettings.m_preconditioner = SolverSettings::PC_ILU;
	changed[13].m_flag[Init::SF_USE_BOUYANCY_GAS].m_state = true;
	changed[14].m_modelSettingsVOC.m_materialMapping["Brick"] = "Brick";
	// A height of 0 m that is set differs from a height that is not set.
	changed[15].m_para[Init::SP_HEIGHT].set("Height", 0, KOR::Unit("m"));
	for (std::size_t i = 0; i < changed.size(); ++i)
		EXPECT_TRUE(changed[i] != ref) << "change " << i;

	// within the tolerance
	Init near = ref;
	near.m_para[Init::SP_ALBEDO].value = 0.2 * (1 + 5e-9);
	EXPECT_FALSE(near != ref);
}


TEST(InitTest, CheckParameters) {
	Init init;
	init.m_interval.setStartEnd(0, 1, KOR::Unit("d")); // End and Duration both set
	// The cause found by the interval comes first and the message of Init wraps it, the same order
	// as in the reading errors.
	EXPECT_EQ(projtest::stackOf([&]() { init.checkParameters(); }),
			  "Interval defines both END and DURATION parameter, only one is allowed. | [Interval::checkParameters]\n"
			  "Init has invalid parameters. | [Init::checkParameters]\n");

	// values of parameters, flags and module names are not examined here
	Init odd;
	// None of these odd values stops checkParameters. A caller that needs a sensible albedo,
	// humidity or tolerance cannot rely on this call for it.
	odd.m_balanceEquationModule.clear();
	odd.m_para[Init::SP_ALBEDO].value = -5;
	odd.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].value = std::numeric_limits<double>::quiet_NaN();
	odd.m_solverSettings.m_para[SolverSettings::P_REL_TOL].value = -1;
	EXPECT_NO_THROW(odd.checkParameters());
}


// A simulation period must hold time: End at the Start, End 0 d and a Duration of 0 are refused,
// a period of one second is not; the same empty interval is one an output grid may have.
TEST(InitTest, AnEmptySimulationPeriodIsRefused) {
	// The first entry comes from refusals, the second is the wrapper added by checkParameters.
	const char * const EMPTY = "The simulation period is empty: it ends where it starts. | [Init::refusals]\n"
							   "Init has invalid parameters. | [Init::checkParameters]\n";
	const struct {
		const char *	m_what;
		double			m_start;
		double			m_end;			///< < 0: not set
		double			m_duration;		///< < 0: not set
		bool			m_refused;
	} cases[] = {
		{ "End 0 d", 0, 0, -1, true },
		{ "End at the Start", 10, 10, -1, true },
		{ "Duration 0", 10, -1, 0, true },
		{ "one second", 0, 1.0 / 86400, -1, false },
		{ "Duration of one second", 10, -1, 1.0 / 86400, false },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_what);
		Init init;
		HYGRION::Interval & period = init.m_interval;
		// Replaces the default period as a whole. Setting only the End in it would leave the
		// Duration of 5 d in place, and the refusal would then be about both being defined instead
		// of an empty period.
		period = periodInDays(c.m_start, c.m_end, c.m_duration);
		// the interval's own rule takes an empty one
		EXPECT_NO_THROW(period.checkParameters());
		if (!c.m_refused) {
			// refusals reports the same rule as a list and without throwing; an empty list means
			// that the period is accepted.
			EXPECT_TRUE(init.refusals().empty());
			continue;
		}
		EXPECT_EQ(projtest::stackOf([&]() { init.checkParameters(); }), EMPTY);
		// The assertion on the size protects the access to the first entry on the next line.
		ASSERT_EQ(init.refusals().size(), 1u);
		EXPECT_EQ(init.refusals()[0].m_kind, HYGRION::ParameterRefusal::RK_SIMULATION_PERIOD);
	}
}


// The length of the simulation, the end of the run: End minus Start when End is set, else the
// Duration, whatever the Start; an End that is set wins over a Duration (which the check refuses
// together, and the interval's own end does not: there the Duration wins).
TEST(InitTest, SimulationDurationTakesEndBeforeDuration) {
	const struct {
		double	m_start;
		double	m_end;			///< < 0: not set
		double	m_duration;		///< < 0: not set
		double	m_length;		///< d
	} cases[] = {
		{ 0, 365, -1, 365 },
		{ 0, -1, 365, 365 },
		{ 10, 375, -1, 365 },
		{ 10, -1, 365, 365 },
		{ 2.5, 3, -1, 0.5 },
		{ 1, 10, 3, 9 },
	};
	for (const auto & c : cases) {
		Init init;
		HYGRION::Interval & period = init.m_interval;
		period = periodInDays(c.m_start, c.m_end, c.m_duration);
		// The last row separates the two rules: from 1 to 10 with a Duration of 3, the result is 9
		// d because End is used. The row from 2.5 to 3 gives 0.5 d, which is 43200 s.
		EXPECT_DOUBLE_EQ(init.simulationDuration(), c.m_length * 86400) << c.m_start << " " << c.m_end << " " << c.m_duration;
	}
	// the Duration exactly as given, not (Start + Duration) - Start
	Init init;
	init.m_interval.setStartDuration(0.1, 0.7, KOR::Unit("s"));
	// Compared exactly, unlike the table above. The period is given in seconds, so no conversion
	// factor can round the value.
	EXPECT_EQ(init.simulationDuration(), 0.7);
}


TEST(InitTest, DefaultsWriteNothing) {
	// Settings equal to the defaults leave out the whole Init section, and asking for a complete
	// one does not change that. A test of the complete form has to change at least one setting
	// first.
	EXPECT_EQ(written(Init(), false), "<HygrionProject />\n");
	EXPECT_EQ(written(Init(), true), "<HygrionProject />\n");

	// a file without "Init" or with an empty section leaves the defaults
	Init init;
	EXPECT_EQ(read("<Init/>", init), "<no exception>");
	EXPECT_FALSE(init != Init());
}


TEST(InitTest, OnlyDefaultRelativeHumidity) {
	Init init;
	// A single setting that differs from the default is enough to have the section written: 50 %
	// instead of 80 %.
	init.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].set("DefaultRelativeHumidity", 50, KOR::Unit("%"));
	const std::string text = written(init, false);
	EXPECT_EQ(text, projtest::fixture("init_default_rh.xml"));

	Init back;
	EXPECT_EQ(read(text, back), "<no exception>");
	EXPECT_FALSE(back != init);
}


TEST(InitTest, CustomSettingsRoundTrip) {
	const Init custom = customInit();
	// The same settings are compared with two fixtures, one for the short and one for the complete
	// form. Any change in element order, indentation or number format shows up here and needs the
	// fixtures to be updated.
	EXPECT_EQ(written(custom, false), projtest::fixture("init_custom.xml"));
	EXPECT_EQ(written(custom, true), projtest::fixture("init_complete.xml"));

	// the file reads back to the same settings and writes the same bytes again
	Init back;
	EXPECT_EQ(read(projtest::fixture("init_custom.xml"), back), "<no exception>");
	EXPECT_FALSE(back != custom);
	EXPECT_EQ(back.m_modelSettingsVOC.m_materialMapping, custom.m_modelSettingsVOC.m_materialMapping);
	// Written from the object that was read, not from the custom settings, so a value changed
	// slightly by the round trip would show up in the text.
	EXPECT_EQ(written(back, false), projtest::fixture("init_custom.xml"));

	// a complete file names every flag, so the unset UseCustomLocation comes back switched off
	Init backComplete;
	EXPECT_EQ(read(projtest::fixture("init_complete.xml"), backComplete), "<no exception>");
	// The complete form does not give back identical settings. The flag was unset before and now
	// has a name, and a name alone already counts as a difference, so there is no comparison with
	// the custom settings here.
	EXPECT_EQ(backComplete.m_flag[Init::SF_USE_CUSTOM_LOCATION].m_name, "UseCustomLocation");
	EXPECT_FALSE(backComplete.m_flag[Init::SF_USE_CUSTOM_LOCATION].m_state);
	EXPECT_EQ(written(backComplete, true), projtest::fixture("init_complete.xml"));
}


TEST(InitTest, CompleteWritesUnsetFlagsButNotUnsetParameters) {
	Init init;
	// Needed to have any output at all, since default settings write nothing even in the complete
	// form.
	init.m_balanceEquationModule = "BEHeatMoisture";
	const std::string text = written(init, true);
	EXPECT_NE(text.find("<KOR:Flag name=\"UseIce\">false</KOR:Flag>"), std::string::npos);
	EXPECT_NE(text.find("<KOR:Flag name=\"UseCustomLocation\">false</KOR:Flag>"), std::string::npos);
	EXPECT_NE(text.find("<StartYear>2007</StartYear>"), std::string::npos);
	EXPECT_NE(text.find("<LambdaSelection>LambdaMoistureDependent</LambdaSelection>"), std::string::npos);
	// The Duration is the only parameter in the written period; the default Start is left out even
	// in the complete form.
	EXPECT_NE(text.find("<Interval>\n\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">5</KOR:Parameter>\n\t\t\t</Interval>"),
			  std::string::npos);
	// Searches the whole text for each name, so an element added later that merely contains one of
	// these words, such as "Height", would also be found.
	for (const char * unset : { "Longitude", "Latitude", "Height", "TimeZone", "ClimateDataFilePath", "FluxModules" })
		EXPECT_EQ(text.find(unset), std::string::npos) << unset;
	// default solver settings write no "SolverParameter", even in a complete file
	EXPECT_EQ(text.find("SolverParameter"), std::string::npos);
}


TEST(InitTest, NotANumberDefaultInitialCondition) {
	Init init;
	// Only the value is replaced. Name and unit stay as in the default, so the entry is still
	// written as DefaultTemperature in C.
	init.m_defaultInitialCondition[Init::DIC_TEMPERATURE].value = std::numeric_limits<double>::quiet_NaN();
	const std::string text = written(init, false);
	EXPECT_NE(text.find("<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">1.#QNAN</DefaultInitialCondition>"),
			  std::string::npos);
	Init back;
	EXPECT_EQ(read(text, back), "<no exception>");
	// Needs isnan, because a value that is not a number compares unequal to itself and the usual
	// comparison of the two objects could not succeed.
	EXPECT_TRUE(std::isnan(back.m_defaultInitialCondition[Init::DIC_TEMPERATURE].value));

	// six significant digits, or as many as it takes to read back the held value (in the base
	// unit: 65.4321987 % is held as 0.654321987)
	Init digits;
	// Six digits would give 65.4322 and read back as a different value, so all nine digits have to
	// be written. 65.5 below needs no more than three and is not padded.
	digits.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].set("DefaultRelativeHumidity", 65.4321987, KOR::Unit("%"));
	EXPECT_NE(written(digits, false).find("unit=\"%\">65.4321987</DefaultInitialCondition>"), std::string::npos);
	digits.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].set("DefaultRelativeHumidity", 65.5, KOR::Unit("%"));
	EXPECT_NE(written(digits, false).find("unit=\"%\">65.5</DefaultInitialCondition>"), std::string::npos);
	Init again;
	EXPECT_EQ(read(written(digits, false), again), "<no exception>");
	// Compares the held fractions exactly, without a tolerance: the digits written must be enough
	// to restore the same value.
	EXPECT_EQ(again.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].value,
			  digits.m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY].value);
}


TEST(InitTest, ReadValues) {
	Init init;
	// An entry that exists before reading and is not mentioned in the text; it shows whether
	// reading clears the map or adds to it.
	init.m_fluxModuleOverrides["Kept"] = "Old";
	EXPECT_EQ(read(simPara("<FluxModules><Module overrides=\"A\">M</Module><Module overrides=\"B\">M</Module>"
						   "</FluxModules><SourceModules><Module overrides=\"\">S</Module></SourceModules>"
						   "<KOR:Flag name=\"UseIce\">Yes</KOR:Flag>"
						   "<StartYear>2010 </StartYear><TimeZone> -3</TimeZone>"
						   "<LambdaSelection>LambdaDry</LambdaSelection>"
						   "<KOR:Parameter name=\"Height\" unit=\"cm\">50</KOR:Parameter>"), init),
			  "<no exception>");
	// maps are extended, the later "overrides" wins
	EXPECT_EQ(init.m_fluxModuleOverrides.size(), 2u);
	EXPECT_EQ(init.m_fluxModuleOverrides["Kept"], "Old");
	// The text of the Module element is the key and its "overrides" attribute the value. M appears
	// twice, first with A and then with B, so one entry remains, and together with "Kept" the map
	// has two.
	EXPECT_EQ(init.m_fluxModuleOverrides["M"], "B");
	EXPECT_EQ(init.m_sourceModuleOverrides["S"], "");
	EXPECT_TRUE(init.m_flag[Init::SF_USE_ICE].isEnabled());
	// Blanks around a whole number are accepted, here after 2010 and before -3 in the time zone.
	EXPECT_EQ(init.m_intPara[Init::SIP_START_YEAR].value, 2010);
	EXPECT_EQ(init.m_intPara[Init::SIP_TIME_ZONE].name, "TimeZone");
	EXPECT_EQ(init.m_intPara[Init::SIP_TIME_ZONE].value, -3);
	EXPECT_EQ(init.m_lambdaSelection, Init::LS_LAMBDA_DRY);
	// Stored in metres, 50 cm as 0.5, while the unit from the file is kept for writing it back.
	EXPECT_DOUBLE_EQ(init.m_para[Init::SP_HEIGHT].value, 0.5);
	EXPECT_EQ(init.m_para[Init::SP_HEIGHT].IO_unit.name(), "cm");
	// untouched members keep their values
	EXPECT_EQ(init.m_balanceEquationModule, "BEHeat");
	EXPECT_FALSE(init.m_interval != Init().m_interval);
}


TEST(InitTest, UnknownElements) {
	// directly inside "Init" only a warning
	test::MessageCapture capture;
	Init init;
	// The unknown element comes before SimulationParameter, so the module name read afterwards
	// shows that reading goes on past it.
	EXPECT_EQ(read("<Init><Outputs/><SimulationParameter><BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
				   "</SimulationParameter></Init>", init), "<no exception>");
	EXPECT_EQ(init.m_balanceEquationModule, "BEHeatMoisture");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Unknown element 'Outputs' in 'Init' section.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "");
	EXPECT_EQ(capture.m_entries[0].level, -1);

	// inside "SimulationParameter" an error
	Init init2;
	// The same element one level deeper ends the reading with an exception, so a misspelled
	// setting in SimulationParameter is not passed over with a warning.
	EXPECT_EQ(read(simPara("<Outputs/>"), init2),
			  simParaStack("Unknown element 'Outputs' in 'Init' section. | [Init::readGeneralParametersXML]\n", "Outputs"));
}


TEST(InitTest, ReadErrors) {
	struct Case {
		std::string		m_xml;
		std::string		m_stack;
	};
	// Rows made with simPara end in the SimulationParameter wrapper. SolverParameter and
	// ModelSettingsVOC stand directly in Init, so their stacks go from their own reader straight
	// to the entry of Init::readXML.
	const Case CASES[] = {
		{ simPara("<FluxModules><Modul overrides=\"A\">M</Modul></FluxModules>"),
		  simParaStack("Expected child element 'Module'in element 'FluxModules'. | [Init::readGeneralParametersXML]\n",
					   "FluxModules") },
		{ simPara("<SourceModules><Module overrides=\"A\">M</Module><X/></SourceModules>"),
		  simParaStack("Expected child element 'Module'in element 'SourceModules'. | [Init::readGeneralParametersXML]\n",
					   "SourceModules") },
		{ simPara("<FluxModules><Module>M</Module></FluxModules>"),
		  "Error in XML file, line 1: Missing 'overrides' attribute in element.\n"
		  "Invalid format of xml element 'FluxModules' in section 'Init' | [Init::readGeneralParametersXML]\n"
		  + SECTION_WRAP },
		{ simPara("<KOR:Parameter name=\"Altitude\" unit=\"m\">1</KOR:Parameter>"),
		  simParaStack("Cannot determine enumeration value for enumeration type 'Init::para_t' and keyword 'Altitude'. | [KeywordList::Enumeration]\n",
					   "KOR:Parameter") },
		{ simPara("<KOR:Parameter name=\"Height\" unit=\"meter\">1</KOR:Parameter>"),
		  simParaStack("Unit 'meter' not found. | [Unit::Unit]\n", "KOR:Parameter") },
		{ simPara("<KOR:Flag name=\"UseIce\">maybe</KOR:Flag>"),
		  simParaStack("Invalid value 'maybe' for flag 'UseIce'! | [Flag::set]\n", "KOR:Flag") },
		{ simPara("<KOR:Flag name=\"UseSnow\">true</KOR:Flag>"),
		  simParaStack("Cannot determine enumeration value for enumeration type 'Init::flag_t' and keyword 'UseSnow'. | [KeywordList::Enumeration]\n",
					   "KOR:Flag") },
		{ simPara("<DefaultInitialCondition name=\"DefaultMoisture\" unit=\"%\">1</DefaultInitialCondition>"),
		  simParaStack("Cannot determine enumeration value for enumeration type 'Init::defaultInitialCondition_t' and keyword 'DefaultMoisture'. | [KeywordList::Enumeration]\n",
					   "DefaultInitialCondition") },
		{ simPara("<DefaultInitialCondition name=\"DefaultTemperature\">1</DefaultInitialCondition>"),
		  "Error in XML file, line 1: Missing 'unit' attribute in KOR:Parameter element.\n"
		  "Invalid format of xml element 'DefaultInitialCondition' in section 'Init' | [Init::readGeneralParametersXML]\n"
		  + SECTION_WRAP },
		{ simPara("<LambdaSelection>LambdaWet</LambdaSelection>"),
		  simParaStack("Cannot determine enumeration value for enumeration type 'Init::lambdaSelection_t' and keyword 'LambdaWet'. | [KeywordList::Enumeration]\n"
					   "Invalid parameter value for LambdaSelection property. | [Init::readGeneralParametersXML]\n",
					   "LambdaSelection") },
		{ simPara("<StartYear>abc</StartYear>"),
		  simParaStack("Cannot read 'abc' as a whole number in parameter 'StartYear' (line 1). | [KOR::readXMLNumber]\n"
					   "Invalid parameter value for 'StartYear' property. | [Init::readGeneralParametersXML]\n", "StartYear") },
		{ simPara("<StartYear>2010abc</StartYear>"),
		  simParaStack("Cannot read '2010abc' as a whole number in parameter 'StartYear' (line 1). | [KOR::readXMLNumber]\n"
					   "Invalid parameter value for 'StartYear' property. | [Init::readGeneralParametersXML]\n", "StartYear") },
		{ simPara("<TimeZone/>"),
		  simParaStack("Cannot read '' as a whole number in parameter 'TimeZone' (line 1). | [KOR::readXMLNumber]\n"
					   "Invalid parameter value for 'TimeZone' property. | [Init::readGeneralParametersXML]\n", "TimeZone") },
		{ simPara("<Interval><Start/></Interval>"),
		  simParaStack("Expected element 'KOR:Parameter' in 'Interval' element. | [Interval::readXML]\n", "Interval") },
		{ "<Init><SolverParameter><Integrator>Euler</Integrator></SolverParameter></Init>",
		  "Cannot determine enumeration value for enumeration type 'SolverSettings::integrator_t' and keyword 'Euler'. | [KeywordList::Enumeration]\n"
		  "Invalid keyword for Integrator attribute | [SolverSettings::readXML]\n"
		  "Invalid format of xml element 'Integrator' in section 'SolverParameter' | [SolverSettings::readXML]\n"
		  "Invalid format of xml element 'SolverParameter' in section 'Init' | [Init::readXML]\n" },
		{ "<Init><ModelSettingsVOC><MaterialMapping>a</MaterialMapping></ModelSettingsVOC></Init>",
		  "Invalid format of value'a' for 'MaterialMapping' parameter, expected == separator. | [ModelSettingsVOC::readXML]\n"
		  "Invalid format of xml element 'MaterialMapping' in section 'ModelSettingsVOC' | [ModelSettingsVOC::readXML]\n"
		  "Invalid format of xml element 'ModelSettingsVOC' in section 'Init' | [Init::readXML]\n" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_xml);
		// A new object for each row, since a failed read can leave values behind.
		Init init;
		EXPECT_EQ(read(c.m_xml, init), c.m_stack);
	}

	// what was read before the failing element stays
	Init init;
	// Elements are taken in the order of the text. The module name before the faulty StartYear
	// stays in the object, while the valid TimeZone after it is never reached. A caller must not
	// treat the object as unchanged after a failure.
	EXPECT_NE(read(simPara("<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule><StartYear>x</StartYear>"
						   "<TimeZone>2</TimeZone>"), init), "<no exception>");
	EXPECT_EQ(init.m_balanceEquationModule, "BEHeatMoisture");
	EXPECT_TRUE(init.m_intPara[Init::SIP_TIME_ZONE].name.empty());
}


TEST(InitTest, IntervalReplacesDefaultPeriod) {
	// an end point from the file must not be combined with the default duration of 5 d
	Init init;
	EXPECT_EQ(read(simPara("<Interval><KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter></Interval>"), init),
			  "<no exception>");
	EXPECT_TRUE(init.m_interval.m_para[HYGRION::Interval::P_DURATION].name.empty());
	EXPECT_DOUBLE_EQ(init.m_interval.endTime(), 365 * 86400.0);
	// The text gives no Start, yet its unit is still d, as in the default period.
	EXPECT_EQ(init.m_interval.m_para[HYGRION::Interval::P_START].IO_unit.name(), "d");
	EXPECT_NO_THROW(init.checkParameters());

	// a period without end or duration is written as an empty element and read back as such
	Init open;
	// A blank interval differs from the default of 5 d, so it has to be written. If the empty
	// element were left out, reading would bring back the 5 d.
	open.m_interval = HYGRION::Interval();
	const std::string text = written(open, false);
	EXPECT_NE(text.find("\t\t\t<Interval />\n"), std::string::npos);
	Init back;
	EXPECT_EQ(read(text, back), "<no exception>");
	EXPECT_FALSE(back != open);

	// a failing interval leaves the period as it was
	Init kept;
	// The first End is valid and the second element is not. The period still equals the default
	// afterwards, so an interval takes effect as a whole or not at all, unlike the other settings
	// of the section, which stay as far as they were read.
	EXPECT_NE(read(simPara("<Interval><KOR:Parameter name=\"End\" unit=\"d\">1</KOR:Parameter><End/></Interval>"), kept),
			  "<no exception>");
	EXPECT_FALSE(kept.m_interval != Init().m_interval);
}
