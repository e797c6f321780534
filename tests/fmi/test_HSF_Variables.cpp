// The variables of an exported project as the library lists them, in the order of the model
// description that the main program writes: the example wall as exported, and the rules for
// outputs that give one value and for pipe-collector outputs.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <HSF_Variables.h>

#include "FmuTestSupport.h"

namespace {

using HYGRION::Assignment;
using HYGRION::BoundaryCond;
using HYGRION::OutputFile;

/*! "<name> [<unit>] in|out" of every variable. */
std::vector<std::string> described(const std::vector<HSF::Variable> & variables) {
	std::vector<std::string> texts;
	for (const HSF::Variable & v : variables)
		texts.push_back(v.m_name + " [" + v.m_unit + "] " + (v.isInput() ? "in" : "out"));
	return texts;
}

HYGRION::Project exampleWall() {
	HYGRION::Project p;
	p.readXML(std::string(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p", false);
	return p;
}

Assignment outputAssignment(const std::string & name, Assignment::location_t location, unsigned int x1,
							unsigned int x2, unsigned int z2 = 0)
{
	Assignment a;
	a.m_type = Assignment::ST_OUTPUT;
	a.m_referenceName = name;
	a.m_location = location;
	a.m_range.set(x1, 0, 0, x2, 0, z2);
	return a;
}

OutputFile output(const std::string & name, const std::string & quantity, OutputFile::space_type_t space) {
	OutputFile o;
	o.m_name = name;
	o.m_quantity = quantity;
	o.m_valueUnit = "C";
	o.m_spaceType = space;
	o.m_timeType = OutputFile::TIME_NONE;
	return o;
}

} // namespace


TEST(HSF_Variables, CompactNames) {
	const std::vector<std::pair<std::string, std::string> > cases = {
		{ "ClimateCond.Outdoor temperature", "ClimateCond.Outdoor_temperature" },
		{ "Outdoor  temp", "Outdoor_temp" },
		{ "a __ b", "a_b" },
		{ "Wall - PipeCollectorT0", "Wall-PipeCollectorT0" },
		{ "Wall -PipeCollectorT0", "Wall-PipeCollectorT0" },
		{ "Wall- x", "Wall-x" },
		{ " lead", "_lead" },
		{ "plain", "plain" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(HSF::compactName(c.first), c.second) << c.first;
}


// The example wall with its climate conditions made External: four inputs, then the ten outputs
// that give one value (the relative humidity and vapour pressure of both elements give two).
TEST(HSF_Variables, ExampleWall) {
	HYGRION::Project p = exampleWall();
	test::makeExternal(p, 30);
	const std::vector<HSF::Variable> v = HSF::projectVariables(p, HSF::exportQuantities());
	EXPECT_EQ(described(v), std::vector<std::string>({
		"ClimateCond.Outdoor_temperature [C] in", "ClimateCond.Outdoor_RH [%] in", "ClimateCond.Indoor_temperature [C] in",
		"ClimateCond.Indoor_RH [%] in", "Energy [J] out", "Moisture [kg] out", "HeatGainOutside [J/m2] out",
		"HeatGainInside [J/m2] out", "MoistureGainOutside [kg/m2] out", "MoistureGainInside [kg/m2] out",
		"HeatFluxOutside [W/m2] out", "HeatFluxInside [W/m2] out", "MoistureFluxOutside [kg/m2s] out",
		"MoistureFluxInside [kg/m2s] out" }));
	ASSERT_EQ(v.size(), 14u);
	EXPECT_EQ(v[0].m_definition, "Outdoor temperature");
	EXPECT_EQ(v[0].m_kind, HSF::Variable::ClimateConditionInput);
	// the inputs start at the conditions' constant values, 5 C and 50 %
	for (std::size_t i = 0; i < 4; ++i)
		EXPECT_EQ(v[i].m_startValue, i % 2 == 0 ? 5 : 50) << i;
	EXPECT_EQ(v[10].m_definition, "HeatFluxOutside");
	EXPECT_EQ(v[10].m_kind, HSF::Variable::OutputDefinitionOutput);

	// as it stands (tabulated climate) the wall has no inputs
	EXPECT_EQ(HSF::projectVariables(exampleWall(), HSF::exportQuantities()).size(), 10u);
}


// Which outputs give one value, and the pipe-collector outputs after them.
TEST(HSF_Variables, OutputsThatGiveOneValueAndPipeCollectorOutputs) {
	HYGRION::Project p = exampleWall();
	p.m_outputs.m_outputDefinitions.clear();
	p.m_assignments.m_assignmentList.clear();
	p.m_conditions.m_interfaceList.clear();
	struct Case {
		OutputFile				m_output;
		std::vector<Assignment>	m_assignments;
		bool					m_listed;
	};
	const std::vector<Case> cases = {
		{ output("single element", "Temperature", OutputFile::SPACE_SINGLE),
		  { outputAssignment("single element", Assignment::SL_ELEMENT, 1, 1) }, true },
		{ output("coordinate", "Temperature", OutputFile::SPACE_SINGLE),
		  { outputAssignment("coordinate", Assignment::SL_COORDINATE, 0, 1) }, true },
		{ output("layers", "Temperature", OutputFile::SPACE_SINGLE),
		  { outputAssignment("layers", Assignment::SL_ELEMENT, 1, 1, 3) }, true },
		{ output("two columns", "Temperature", OutputFile::SPACE_SINGLE),
		  { outputAssignment("two columns", Assignment::SL_ELEMENT, 0, 1) }, false },
		{ output("two elements", "Temperature", OutputFile::SPACE_SINGLE),
		  { outputAssignment("two elements", Assignment::SL_ELEMENT, 0, 0),
			outputAssignment("two elements", Assignment::SL_ELEMENT, 1, 1) }, false },
		{ output("mean", "Temperature", OutputFile::SPACE_MEAN),
		  { outputAssignment("mean", Assignment::SL_ELEMENT, 0, 1) }, true },
		{ output("max of two", "Temperature", OutputFile::SPACE_MAX),
		  { outputAssignment("max of two", Assignment::SL_ELEMENT, 0, 0),
			outputAssignment("max of two", Assignment::SL_ELEMENT, 1, 1) }, true },
		{ output("unknown quantity", "Temprature", OutputFile::SPACE_MEAN),
		  { outputAssignment("unknown quantity", Assignment::SL_ELEMENT, 0, 1) }, false },
		{ output("not assigned", "Temperature", OutputFile::SPACE_MEAN), {}, false },
	};
	std::vector<std::string> expected;
	for (const Case & c : cases) {
		p.m_outputs.m_outputDefinitions.push_back(c.m_output);
		for (const Assignment & a : c.m_assignments)
			p.m_assignments.m_assignmentList.push_back(a);
		if (c.m_listed)
			expected.push_back(HSF::compactName(c.m_output.m_name) + " [C] out");
	}
	// a material of an output's name is no output assignment
	Assignment material = outputAssignment("not assigned", Assignment::SL_ELEMENT, 0, 0);
	material.m_type = Assignment::ST_MATERIAL;
	p.m_assignments.m_assignmentList.push_back(material);

	// a pipe collector with T0 and Qdot on, Tr named but off; referenced by two interfaces;
	// the same outputs of an exchange condition count for nothing
	BoundaryCond pipe;
	pipe.m_name = "Pipe";
	pipe.m_type = BoundaryCond::BC_HEAT_CONDUCTION;
	pipe.m_kind = BoundaryCond::BK_PIPECOLLECTOR;
	for (BoundaryCond::output_t o : { BoundaryCond::O_PIPE_COLLECTOR_T0, BoundaryCond::O_PIPE_COLLECTOR_QDOT })
		pipe.m_outputs[o].setOrClear(HYGRION::KeywordList::Keyword("BoundaryCond::output_t", o), true);
	pipe.m_outputs[BoundaryCond::O_PIPE_COLLECTOR_TR].m_name = "PipeCollectorTr";
	BoundaryCond exchange = pipe;
	exchange.m_name = "Exchange";
	exchange.m_kind = BoundaryCond::BK_EXCHANGE;
	p.m_conditions.m_bcList = { pipe, exchange };
	HYGRION::Interface a, b;
	a.m_name = "Floor heating";
	a.m_bcReferences = { "Exchange", "Pipe", "missing" };
	b.m_name = "Wall";
	b.m_bcReferences = { "Pipe" };
	p.m_conditions.m_interfaceList = { a, b };
	const char * const t0 = HYGRION::KeywordList::Unit("BoundaryCond::output_t", BoundaryCond::O_PIPE_COLLECTOR_T0);
	const char * const qdot = HYGRION::KeywordList::Unit("BoundaryCond::output_t", BoundaryCond::O_PIPE_COLLECTOR_QDOT);
	for (const char * iface : { "Floor_heating", "Wall" }) {
		expected.push_back(std::string(iface) + "-PipeCollectorT0 [" + t0 + "] out");
		expected.push_back(std::string(iface) + "-PipeCollectorQdot [" + qdot + "] out");
	}

	const std::vector<HSF::Variable> v = HSF::projectVariables(p, HSF::exportQuantities());
	EXPECT_EQ(described(v), expected);
	ASSERT_EQ(v.size(), expected.size());
	EXPECT_EQ(v.back().m_kind, HSF::Variable::InterfaceModelOutput);
	EXPECT_EQ(v.back().m_definition, "Wall");
	EXPECT_EQ(v.back().m_output, BoundaryCond::O_PIPE_COLLECTOR_QDOT);
}


// The range of an input by its quantity, at and beyond its bounds, in the input's unit (an input in
// K is compared as in C); quantities without a range take any value.
TEST(HSF_Variables, InputRanges) {
	typedef HYGRION::ClimateCond CC;
	const struct {
		CC::condition_t	m_quantity;
		const char *	m_unit;
		double			m_value;
		const char *	m_range;
	} cases[] = {
		{ CC::CC_TEMPERATURE, "C", -100, "" },
		{ CC::CC_TEMPERATURE, "C", 100, "" },
		{ CC::CC_TEMPERATURE, "C", -100.001, "-100 C to 100 C" },
		{ CC::CC_TEMPERATURE, "C", 10000, "-100 C to 100 C" },
		// a temperature in kelvin fed to an input in C
		{ CC::CC_TEMPERATURE, "C", 278.15, "-100 C to 100 C" },
		{ CC::CC_SKY_TEMPERATURE, "C", -120, "-100 C to 100 C" },
		{ CC::CC_TEMPERATURE, "K", 173.15, "" },
		{ CC::CC_TEMPERATURE, "K", 373.15, "" },
		{ CC::CC_TEMPERATURE, "K", 373.2, "173.15 K to 373.15 K" },
		{ CC::CC_TEMPERATURE, "K", 20, "173.15 K to 373.15 K" },
		{ CC::CC_RELATIVE_HUMIDITY, "%", 0, "" },
		{ CC::CC_RELATIVE_HUMIDITY, "%", 100, "" },
		{ CC::CC_RELATIVE_HUMIDITY, "%", 150, "0 % to 100 %" },
		// beyond saturation by more than the rounding of a conversion: refused as ever
		{ CC::CC_RELATIVE_HUMIDITY, "%", 100.0001, "0 % to 100 %" },
		{ CC::CC_RELATIVE_HUMIDITY, "%", 100.00000001, "0 % to 100 %" },
		{ CC::CC_RELATIVE_HUMIDITY, "%", -10, "0 % to 100 %" },
		{ CC::CC_SW_RADIATION_IMPOSED, "W/m2", 0, "" },
		{ CC::CC_SW_RADIATION_IMPOSED, "W/m2", 1e4, "" },
		{ CC::CC_SW_RADIATION_DIRECT, "W/m2", -0.1, "0 W/m2 or more" },
		{ CC::CC_SW_RADIATION_DIFFUSE, "W/m2", -1, "0 W/m2 or more" },
		{ CC::CC_LW_RADIATION_FLUX, "W/m2", -1, "0 W/m2 or more" },
		{ CC::CC_LW_RADIATION_SKY_EMISSION, "W/m2", -1, "0 W/m2 or more" },
		{ CC::CC_LW_RADIATION_GROUND_EMISSION, "W/m2", -1, "0 W/m2 or more" },
		{ CC::CC_RAIN_FLUX_NORMAL, "l/m2s", -1e-9, "0 l/m2s or more" },
		{ CC::CC_RAIN_FLUX_HORIZONTAL, "l/m2s", 0, "" },
		{ CC::CC_WIND_VELOCITY, "m/s", -1, "0 m/s or more" },
		{ CC::CC_WIND_VELOCITY, "m/s", 0, "" },
		{ CC::CC_GAS_PRESSURE, "Pa", 0, "more than 0 Pa" },
		{ CC::CC_GAS_PRESSURE, "Pa", -5, "more than 0 Pa" },
		{ CC::CC_GAS_PRESSURE, "Pa", 101325, "" },
		{ CC::CC_VAPOR_PRESSURE, "Pa", -5, "" },
		{ CC::CC_WIND_DIRECTION, "Deg", 720, "" },
		{ CC::CC_HEAT_FLUX, "W/m2", -500, "" },
	};
	for (const auto & c : cases) {
		HSF::Variable v;
		v.m_name = "input";
		v.m_unit = c.m_unit;
		v.m_quantity = c.m_quantity;
		std::string range;
		EXPECT_EQ(HSF::inputInRange(v, c.m_value, range), std::string(c.m_range).empty())
			<< c.m_quantity << " " << c.m_value << " " << c.m_unit;
		EXPECT_EQ(range, c.m_range) << c.m_quantity << " " << c.m_value << " " << c.m_unit;
	}
}
