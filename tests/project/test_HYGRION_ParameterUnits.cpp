// A project parameter in a unit of another kind than its own was taken as if it were in the right
// unit: a simulation end of "3 kg" as 3 d, a maximum time step of "10 kg/m2s05" as 10 s, an
// interface's heat transfer coefficient of "8 kg/m2s05" as 8 W/m2K. The settings are refused
// when the project file is read, naming the file's line; the parameters of interfaces and
// boundary conditions, which the editor opens to be corrected, with the project's check before a
// computation. Units that convert keep working.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Conditions.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include "ConditionsTestUtils.h"
#include "ProjectTestUtils.h"
#include "SectionTestUtils.h"
#include "TestHelpers.h"

using HYGRION::BoundaryCond;
using HYGRION::Init;
using HYGRION::Interface;
using HYGRION::Interval;
using HYGRION::Project;

namespace {

/*! The fixture with every section, with the first (or, with 'last', the last) occurrence of
	'from' replaced by 'to'.
*/
std::string everySection(const std::string & from, const std::string & to, bool last = false) {
	std::string text = projtest::fixture("every_section_3.h6p");
	const std::size_t pos = last ? text.rfind(from) : text.find(from);
	EXPECT_NE(pos, std::string::npos) << from;
	if (pos != std::string::npos)
		text.replace(pos, from.size(), to);
	return text;
}

/*! The message of a stack entry "message @ function id", without what the interval's reader
	writes below it in the same entry.
*/
std::string cause(const std::string & entry) {
	const std::string message = entry.substr(0, entry.rfind(" @ "));
	return message.substr(0, message.find('\n'));
}

} // namespace


// Each setting of the project file with a unit of another kind; the line numbers are those of the
// fixture's elements (every_section_3.h6p, counted by hand).
TEST(ProjectParameterUnits, SettingInAUnitOfAnotherKindIsRefusedWithItsLine) {
	test::TempDir dir;
	const struct {
		std::string		from;
		std::string		to;
		bool			last;
		std::string		message;	// without the place
		int				line;
	} cases[] = {
		{ "\"End\" unit=\"d\">731", "\"End\" unit=\"kg\">3", false,
		  "Parameter 'End' has the value '3 kg' in a unit that cannot be converted to 'd'", 36 },
		{ "\"StepSize\" unit=\"h\">1", "\"StepSize\" unit=\"m\">1", true,
		  "Parameter 'StepSize' has the value '1 m' in a unit that cannot be converted to 'h'", 279 },
		{ "\"Start\" unit=\"d\">273", "\"Start\" unit=\"W\">273", false,
		  "Parameter 'Start' has the value '273 W' in a unit that cannot be converted to 'd'", 120 },
		{ "\"Longitude\" unit=\"Deg\">13.06", "\"Longitude\" unit=\"m\">13.06", false,
		  "Parameter 'Longitude' has the value '13.06 m' in a unit that cannot be converted to 'Deg'", 39 },
		{ "\"Height\" unit=\"m\">81", "\"IsothermalTRef\" unit=\"m\">18", false,
		  "Parameter 'IsothermalTRef' has the value '18 m' in a unit that cannot be converted to 'C'", 41 },
		{ "\"Albedo\" unit=\"---\">0.25", "\"Albedo\" unit=\"kg\">0.25", false,
		  "Parameter 'Albedo' has the value '0.25 kg' in a unit that cannot be converted to '---'", 42 },
		{ "\"DefaultTemperature\" unit=\"C\">15", "\"DefaultTemperature\" unit=\"%\">15", false,
		  "Parameter 'DefaultTemperature' has the value '15 %' in a unit that cannot be converted to 'C'", 47 },
		{ "\"RelTol\" unit=\"---\">0.0001", "\"MaxTimeStep\" unit=\"kg/m2s05\">10", false,
		  "Parameter 'MaxTimeStep' has the value '10 kg/m2s05' in a unit that cannot be converted to 'min'", 54 },
		{ "\"RelTol\" unit=\"---\">0.0001", "\"RelTol\" unit=\"s\">0.0001", false,
		  "Parameter 'RelTol' has the value '0.0001 s' in a unit that cannot be converted to '---'", 54 },
		{ "\"ThetaZ\" unit=\"Deg\">90", "\"ThetaZ\" unit=\"m\">90", false,
		  "Parameter 'ThetaZ' has the value '90 m' in a unit that cannot be converted to 'Deg'", 83 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.to);
		const std::string file = dir.writeFile("units_3.h6p", everySection(c.from, c.to, c.last));
		Project p;
		const std::vector<std::string> stack = ptest::stackOf([&] { p.readXML(file, false); });
		ASSERT_FALSE(stack.empty());
		EXPECT_EQ(cause(stack.front()), c.message + " (line " + std::to_string(c.line) + " of '" + file + "').");
	}
}


// Settings in units that convert are held in their base unit: 2 a = 2 * 365 * 86400 s =
// 63072000 s; 90 min = 5400 s; 0.5 h = 1800 s; 0.2 Rad (the base of Deg); 18 C as IsothermalTRef
// and 288.15 K as DefaultTemperature; 25 % and 0.25 "-" as an albedo of 0.25; 1.5 Rad for ThetaZ.
TEST(ProjectParameterUnits, SettingsInUnitsThatConvertAreReadInTheirBaseUnit) {
	test::TempDir dir;
	const struct {
		std::string		from;
		std::string		to;
		bool			last;
		double			held;
		double (*value)(const Project &);
	} cases[] = {
		{ "\"End\" unit=\"d\">731", "\"End\" unit=\"a\">2", false, 63072000,
		  [](const Project & p) { return p.m_init.m_interval.m_para[Interval::P_END].value; } },
		{ "\"StepSize\" unit=\"h\">1", "\"StepSize\" unit=\"min\">90", true, 5400,
		  [](const Project & p) { return p.m_outputs.m_grids[0].m_intervals[0].m_para[Interval::P_STEPSIZE].value; } },
		{ "\"RelTol\" unit=\"---\">0.0001", "\"MaxTimeStep\" unit=\"h\">0.5", false, 1800,
		  [](const Project & p) { return p.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_MAX_TIME_STEP].value; } },
		{ "\"Longitude\" unit=\"Deg\">13.06", "\"Longitude\" unit=\"Rad\">0.2", false, 0.2,
		  [](const Project & p) { return p.m_init.m_para[Init::SP_LONGITUDE].value; } },
		{ "\"Height\" unit=\"m\">81", "\"IsothermalTRef\" unit=\"C\">18", false, 291.15,
		  [](const Project & p) { return p.m_init.m_para[Init::SP_ISOTHERMAL_TREF].value; } },
		{ "\"DefaultTemperature\" unit=\"C\">15", "\"DefaultTemperature\" unit=\"K\">288.15", false, 288.15,
		  [](const Project & p) { return p.m_init.m_defaultInitialCondition[Init::DIC_TEMPERATURE].value; } },
		{ "\"Albedo\" unit=\"---\">0.25", "\"Albedo\" unit=\"%\">25", false, 0.25,
		  [](const Project & p) { return p.m_init.m_para[Init::SP_ALBEDO].value; } },
		{ "\"Albedo\" unit=\"---\">0.25", "\"Albedo\" unit=\"-\">0.25", false, 0.25,
		  [](const Project & p) { return p.m_init.m_para[Init::SP_ALBEDO].value; } },
		{ "\"ThetaZ\" unit=\"Deg\">90", "\"ThetaZ\" unit=\"Rad\">1.5", false, 1.5,
		  [](const Project & p) { return p.m_discretization.m_thetaZ.value; } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.to);
		const std::string file = dir.writeFile("units_3.h6p", everySection(c.from, c.to, c.last));
		Project p;
		ASSERT_EQ(ptest::stackOf([&] { p.readXML(file, false); }), std::vector<std::string>{ "<no exception>" });
		EXPECT_NEAR(c.value(p), c.held, 1e-12 * c.held);
	}
}


// The parameters of interfaces (in the units their models take them in) and of boundary
// conditions (the exchange coefficient in the unit of what is exchanged) are checked with the
// project, before anything is computed: a value in a unit of another kind is refused naming it,
// units that convert pass.
TEST(ProjectParameterUnits, ConditionParameterInAUnitOfAnotherKindIsRefusedWithTheProject) {
	const struct {
		Interface::para_t	p;
		double				value;
		const char *		unit;
		const char *		expected;	// empty: passes
	} interfaceCases[] = {
		{ Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 8, "kg/m2s05", "W/m2K" },
		{ Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, 2.5e-8, "W/m2K", "s/m" },
		{ Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, 17, "s/m", "W/m2K" },
		{ Interface::P_OUTDOOR_SD_VALUE, 0.02, "s", "m" },
		{ Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, 0.7, "m", "---" },
		{ Interface::P_CUSTOM_INDOOR_TEMPERATURE, 20, "%", "C" },
		{ Interface::P_WTA_HIGH_RELATIVE_HUMIDITY, 60, "C", "%" },
		{ Interface::P_ASHRAE160_AIR_CHANGE_RATE, 0.2, "m3", "1/h" },
		{ Interface::P_GROUND_MATERIAL_DIFFUSIVITY, 0.0048, "m2", "m2/h" },
		{ Interface::P_GROUND_PHASE_SHIFT_SURFACE, 4704, "K", "h" },
		{ Interface::P_ORIENTATION, 270, "kg/m2s05", "Deg" },
		{ Interface::P_OUTDOOR_SD_VALUE, 20, "mm", "" },
		{ Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, 0.7, "-", "" },
		{ Interface::P_GROUND_PHASE_SHIFT_SURFACE, 196, "d", "" },
		{ Interface::P_CUSTOM_INDOOR_TEMPERATURE, 293.15, "K", "" },
	};
	for (const auto & c : interfaceCases) {
		SCOPED_TRACE(c.unit);
		HYGRION::Conditions conditions;
		Interface iface;
		iface.m_name = "Facade";
		iface.m_para[c.p] = KOR::Parameter(HYGRION::KeywordList::Keyword("Interface::para_t", c.p), c.value, c.unit);
		conditions.m_interfaceList.push_back(iface);
		const std::vector<std::string> messages = projecttest::messagesOf([&] { conditions.checkParameters(); });
		if (*c.expected == '\0') {
			EXPECT_EQ(messages, std::vector<std::string>{ "<no exception>" });
			continue;
		}
		EXPECT_EQ(messages, (std::vector<std::string>{
			"Parameter '" + iface.m_para[c.p].name + "' has the value '" + iface.m_para[c.p].toString(true)
			+ "' in a unit that cannot be converted to '" + c.expected + "'.",
			"Error in Interface definition 'Facade'.", "Conditions have invalid parameters." }));
	}

	const struct {
		BoundaryCond::condition_t	type;
		BoundaryCond::para_t		p;
		double						value;
		const char *				unit;
		const char *				expected;	// empty: passes
	} boundaryCases[] = {
		{ BoundaryCond::BC_AIR_CONVECTION, BoundaryCond::P_EXCHANGE_COEFFICIENT, 0.01, "W/m2K", "s/m" },
		{ BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_SD_VALUE, 0.1, "s", "m" },
		{ BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::P_MIN_RAIN_TEMPERATURE, 2, "kg", "C" },
		{ BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::P_EXPOSURE_COEFFICIENT, 0.7, "m", "---" },
		{ BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT, 0.6, "W/m2", "---" },
		{ BoundaryCond::BC_AIR_CONVECTION, BoundaryCond::P_EXCHANGE_COEFFICIENT, 0.01, "kg/m2sPa", "" },
		{ BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_SD_VALUE, 100, "mm", "" },
		{ BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::P_MIN_RAIN_TEMPERATURE, 275.15, "K", "" },
		{ BoundaryCond::BC_WIND_DRIVEN_RAIN, BoundaryCond::P_EXPOSURE_COEFFICIENT, 70, "%", "" },
	};
	for (const auto & c : boundaryCases) {
		SCOPED_TRACE(c.unit);
		HYGRION::Conditions conditions;
		BoundaryCond bc;
		bc.m_name = "Outside";
		bc.m_type = c.type;
		bc.m_kind = BoundaryCond::BK_EXCHANGE;
		bc.m_para[c.p] = KOR::Parameter(HYGRION::KeywordList::Keyword("BoundaryCond::para_t", c.p), c.value, c.unit);
		conditions.m_bcList.push_back(bc);
		const std::vector<std::string> messages = projecttest::messagesOf([&] { conditions.checkParameters(); });
		if (*c.expected == '\0') {
			EXPECT_EQ(messages, std::vector<std::string>{ "<no exception>" });
			continue;
		}
		EXPECT_EQ(messages, (std::vector<std::string>{
			"Parameter '" + bc.m_para[c.p].name + "' of condition 'Outside' has the value '" + bc.m_para[c.p].toString(true)
			+ "' in a unit that cannot be converted to '" + c.expected + "'.", "Conditions have invalid parameters." }));
	}
}
