#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Unit.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_TrialFolder.h>

#include "GridTestHelpers.h"
#include "ModelTestHelpers.h"
#include "StandInModules.h"
#include "TestArgv.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::Assessment;
using HYGRION::Assignment;
using HYGRION::AssignmentMaterial1DSimple;
using HYGRION::Interface;
using HYGRION_MODEL::ModelImpl;

namespace {

const char * const DEFINITIONS_ID = "[ModelImpl::setupDefinitions]";

/*! A wall of n 0.1 m columns of "Brick" (heat and moisture balance). */
void brickWall(ModelImpl & model, unsigned int n) {
	model.m_project.m_init.m_balanceEquationModule = "BEHeatMoisture";
	test::setGrid(model, std::vector<double>(n, 0.1), {1}, {1});
	test::addMaterial(model, "Brick");
	test::assignMaterial(model, "Brick", 0, 0, 0, n - 1, 0, 0);
}

/*! Two engineering interfaces of the project data tests, an indoor room and an outdoor facade. */
void addEngineeringInterfaces(ModelImpl & model) {
	HYGRION::Project read;
	read.readXML(HYGRION_TEST_DATA_DIR "/project/engineering_interfaces.xml", false);
	for (const Interface & iface : read.m_conditions.m_interfaceList)
		if (iface.m_name == "Room" || iface.m_name == "Roof")
			model.m_project.m_conditions.m_interfaceList.push_back(iface);
}

} // namespace


TEST(Definitions, RangesAndDefaultInitialConditions) {
	ModelImpl model;
	brickWall(model, 3);
	test::addMaterial(model, "Lost");
	test::addInterface(model, "Probe");
	// a range index that was never read: the assignment goes, and with it the only use of "Lost"
	test::assignMaterial(model, "Lost", 0, 0, 0, HYGRION::UNUSED_ELEMENT_NR, 0, 0);
	// a coordinate assignment has no range and stays
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_COORDINATE, "Probe", 0, 0, 0, 0, 0, 0).m_range
		.set(HYGRION::UNUSED_ELEMENT_NR, HYGRION::UNUSED_ELEMENT_NR, HYGRION::UNUSED_ELEMENT_NR,
			 HYGRION::UNUSED_ELEMENT_NR, HYGRION::UNUSED_ELEMENT_NR, HYGRION::UNUSED_ELEMENT_NR);
	model.m_project.m_init.m_defaultInitialCondition[HYGRION::Init::DIC_TEMPERATURE].set("DefaultTemperature", 5,
																						  KOR::Unit("C"));
	test::IndentCapture capture;
	model.setupDefinitions();

	// the defaults first, relative humidity before temperature, over the whole grid
	const std::vector<Assignment> & assignments = model.m_project.m_assignments.m_assignmentList;
	ASSERT_EQ(assignments.size(), 4u);
	const char * defaults[] = {"Default initial relative humidity", "Default initial temperature"};
	for (int i = 0; i < 2; ++i) {
		EXPECT_EQ(assignments[i].m_referenceName, defaults[i]);
		EXPECT_EQ(assignments[i].m_type, Assignment::ST_INITIALCOND);
		EXPECT_EQ(assignments[i].m_location, Assignment::SL_ELEMENT);
		EXPECT_EQ(assignments[i].m_range.formattedString(), "[0, 0, 0] - [2, 0, 0]");
	}
	EXPECT_EQ(assignments[2].m_referenceName, "Brick");
	EXPECT_EQ(assignments[3].m_referenceName, "Probe");
	ASSERT_EQ(model.m_project.m_materials.m_materialReferences.size(), 1u);
	EXPECT_EQ(model.m_project.m_materials.m_materialReferences[0].m_displayName, "Brick");

	// the default conditions at the end of the list, with the settings' parameters
	const std::vector<HYGRION::InitialCond> & ics = model.m_project.m_conditions.m_icList;
	ASSERT_EQ(ics.size(), 2u);
	EXPECT_EQ(ics[0].m_name, "Default initial temperature");
	EXPECT_EQ(ics[0].m_type, HYGRION::InitialCond::IC_TEMPERATURE);
	EXPECT_EQ(ics[0].m_value.name, "DefaultTemperature");
	EXPECT_DOUBLE_EQ(ics[0].m_value.value, 278.15);
	EXPECT_EQ(ics[0].m_value.IO_unit.name(), "C");
	EXPECT_EQ(ics[1].m_name, "Default initial relative humidity");
	EXPECT_EQ(ics[1].m_type, HYGRION::InitialCond::IC_RELATIVE_HUMIDITY);
	EXPECT_DOUBLE_EQ(ics[1].m_value.value, 0.8);

	EXPECT_EQ(capture.texts(DEFINITIONS_ID), std::vector<std::string>({
		"\n", "Checking assignments for valid ranges\n",
		"Assignment 'Lost' has illegal range '[0, 0, 0] - [4294967295, 0, 0]' set or range was specified in illegal "
		"format. Assignment is skipped.",
		"Creating default initial conditions\n",
		"Default initial temperature = 5 degC\n", "Default initial relative humidity = 80 %\n",
		"Creating definitions for assessments/reports\n",
		"Creating interface definitions for engineering models\n"}));
	const test::IndentCapture::Entry warning = capture.find(
		"Assignment 'Lost' has illegal range '[0, 0, 0] - [4294967295, 0, 0]' set or range was specified in illegal "
		"format. Assignment is skipped.");
	EXPECT_EQ(warning.type, KOR::MSG_WARNING);
	EXPECT_EQ(warning.level, -1);
	EXPECT_EQ(warning.indentation, capture.find("Checking assignments for valid ranges\n").indentation + 1);
	EXPECT_EQ(capture.find("Default initial temperature = 5 degC\n").indentation,
			  capture.find("Creating default initial conditions\n").indentation + 1);
	EXPECT_EQ(capture.m_indentationLevel.load(), 0);
	EXPECT_EQ(model.m_contactCondFlags, 0u);
}


TEST(Definitions, ProjectWithoutOwnAssignments) {
	ModelImpl model;
	test::setGrid(model, {0.1, 0.1}, {0.5, 0.5, 0.5}, {1});
	test::IndentCapture capture;
	model.setupDefinitions();
	const std::vector<Assignment> & assignments = model.m_project.m_assignments.m_assignmentList;
	ASSERT_EQ(assignments.size(), 2u);
	EXPECT_EQ(assignments[0].m_referenceName, "Default initial relative humidity");
	EXPECT_EQ(assignments[1].m_referenceName, "Default initial temperature");
	EXPECT_EQ(assignments[1].m_range.formattedString(), "[0, 0, 0] - [1, 2, 0]");
	// the project's defaults: 20 C and 80 %
	const std::vector<std::string> texts = capture.texts(DEFINITIONS_ID);
	EXPECT_EQ(texts[3], "Default initial temperature = 20 degC\n");
	EXPECT_EQ(texts[4], "Default initial relative humidity = 80 %\n");
	// no assessments: nothing generated; not one-dimensional: no surfaces
	EXPECT_TRUE(model.m_layers1D.empty());
	EXPECT_TRUE(model.m_project.m_outputs.m_outputDefinitions.empty());
	EXPECT_EQ(model.m_innerOuterSurfaces, std::make_pair(-1, -1));
}


TEST(Definitions, EngineeringInterfacesBecomeDetailed) {
	ModelImpl model;
	brickWall(model, 10);
	addEngineeringInterfaces(model);
	test::addInterface(model, "Plain");
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Room", 0, 0, 0, 0, 0, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Roof", 9, 0, 0, 9, 0, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_TOP, "Plain", 0, 0, 0, 9, 0, 0);
	// a reference that nothing defines: the only one the clean-up warns of (the engineering
	// interfaces name conditions that they generate only in the conversion below)
	model.m_project.m_conditions.m_interfaceList.back().m_bcReferences = { "Nowhere" };
	test::IndentCapture capture;
	model.setupDefinitions();
	EXPECT_EQ(capture.texts("[Project::extractUsedBoundaryCondition]"), std::vector<std::string>({
		"Boundary condition with id name 'Nowhere' referenced from interface 'Plain' is not defined."}));

	// surfaces known before the conversion: the indoor room at column 0, the roof at column 9
	EXPECT_EQ(model.m_innerOuterSurfaces, std::make_pair(0, 9));
	const std::vector<Interface> & interfaces = model.m_project.m_conditions.m_interfaceList;
	ASSERT_EQ(interfaces.size(), 3u);
	const char * names[] = {"Room", "Roof", "Plain"};
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(interfaces[i].m_name, names[i]);
		EXPECT_EQ(interfaces[i].m_type, Interface::IT_DETAILED);
	}
	// the generated boundary conditions are referenced by the detailed interfaces
	EXPECT_FALSE(model.m_project.m_conditions.m_bcList.empty());
	for (const std::string & bc : interfaces[0].m_bcReferences) {
		bool found = false;
		for (const HYGRION::BoundaryCond & b : model.m_project.m_conditions.m_bcList)
			found = found || b.m_name == bc;
		EXPECT_TRUE(found) << bc;
	}
	const std::vector<std::string> texts = capture.texts(DEFINITIONS_ID);
	const std::vector<std::string> tail(texts.end() - 3, texts.end());
	EXPECT_EQ(tail, std::vector<std::string>({
		"Creating interface definitions for engineering models\n",
		"Interface 'Room' [EngineeringIndoor] transformed to detailed model\n",
		"Interface 'Roof' [EngineeringOutdoor] transformed to detailed model\n"}));
	EXPECT_EQ(capture.find("Interface 'Room' [EngineeringIndoor] transformed to detailed model\n").indentation,
			  capture.find("Creating interface definitions for engineering models\n").indentation + 1);
}


TEST(Definitions, DetailedInterfacesKeepTheirConditions) {
	ModelImpl model;
	brickWall(model, 4);
	test::addInterface(model, "Inside");
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Inside", 0, 0, 0, 0, 0, 0);
	test::MessageCapture capture;
	model.setupDefinitions();
	EXPECT_TRUE(model.m_project.m_conditions.m_bcList.empty());
	EXPECT_TRUE(model.m_project.m_conditions.m_ccList.empty());
	ASSERT_EQ(model.m_project.m_conditions.m_interfaceList.size(), 1u);
	EXPECT_EQ(model.m_project.m_conditions.m_interfaceList[0].m_name, "Inside");
}


TEST(Definitions, Assessments) {
	const std::set<Assessment::AssessmentType> requested = {
		Assessment::MoistureAccumulationSingle, Assessment::MoldGrowth, Assessment::IceCriteriaDIN4108};
	const struct {
		const char * name;
		bool twoDimensional;
		bool engineering;		// indoor room left, roof right; else detailed interfaces
		std::set<Assessment::AssessmentType> kept;
		std::size_t layers;
	} cases[] = {
		// mould growth needs both surfaces, the layer outputs a one-dimensional construction
		{"1D, both surfaces", false, true, requested, 3},
		{"1D, detailed interfaces", false, false,
		 {Assessment::MoistureAccumulationSingle, Assessment::IceCriteriaDIN4108}, 3},
		{"2D", true, true, {Assessment::IceCriteriaDIN4108}, 0},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		model.m_project.m_init.m_balanceEquationModule = "BEHeatMoisture";
		test::setGrid(model, std::vector<double>(10, 0.1), c.twoDimensional ? std::vector<double>{1, 1}
																			 : std::vector<double>{1}, {1});
		test::addMaterial(model, "A");
		test::addMaterial(model, "B");
		test::assignMaterial(model, "A", 0, 0, 0, 9, 0, 0);
		test::assignMaterial(model, "B", 3, 0, 0, 3, 0, 0);
		if (c.engineering) {
			addEngineeringInterfaces(model);
		}
		else {
			test::addInterface(model, "Room");
			test::addInterface(model, "Roof");
		}
		test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Room", 0, 0, 0, 0, 0, 0);
		test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_RIGHT, "Roof", 9, 0, 0, 9, 0, 0);
		model.m_project.m_assessment.m_assessmentTypes = requested;
		test::MessageCapture capture;
		model.setupDefinitions();

		EXPECT_EQ(model.m_project.m_assessment.m_assessmentTypes, c.kept) << c.name;
		EXPECT_EQ(model.m_layers1D.size(), c.layers) << c.name;
		// the generated outputs: per layer file for the 1D cases
		const std::map<Assessment::AssessmentType, std::vector<HYGRION::OutputFile> > & generated =
			model.m_project.m_assessment.m_assessmentOutputFiles;
		EXPECT_EQ(generated.count(Assessment::IceCriteriaDIN4108), 1u) << c.name;
		EXPECT_EQ(generated.count(Assessment::MoldGrowth), c.kept.count(Assessment::MoldGrowth)) << c.name;
		if (c.layers > 0) {
			ASSERT_EQ(generated.count(Assessment::MoistureAccumulationSingle), 1u) << c.name;
			EXPECT_EQ(generated.at(Assessment::MoistureAccumulationSingle).size(), c.layers) << c.name;
		}
		EXPECT_FALSE(model.m_project.m_outputs.m_outputDefinitions.empty()) << c.name;
	}

	// assessments need a hygrothermal model: the assessment's own error, unchanged
	ModelImpl model;
	brickWall(model, 3);
	model.m_project.m_init.m_balanceEquationModule = "BEHeat";
	model.m_project.m_assessment.m_assessmentTypes = {Assessment::MoistureAccumulation};
	test::MessageCapture capture;
	const test::Caught caught = test::catchKOR([&] { model.setupDefinitions(); });
	EXPECT_EQ(caught.where, "[Assessment::checkParameters]");
	EXPECT_EQ(caught.depth, 1u);
}


TEST(Definitions, Layers) {
	const struct {
		const char * name;
		unsigned int nx, ny, nz;
		std::vector<std::pair<std::string, std::pair<unsigned int, unsigned int> > > materials;	// x or y range
		std::vector<AssignmentMaterial1DSimple> layers;
	} cases[] = {
		{"three layers", 10, 1, 1, {{"A", {0, 2}}, {"B", {3, 3}}, {"A", {4, 9}}},
		 {{"A", 0, 2}, {"B", 3, 3}, {"A", 4, 9}}},
		{"later wins", 6, 1, 1, {{"A", {0, 5}}, {"B", {1, 2}}, {"A", {2, 2}}, {"VOID", {5, 5}}},
		 {{"A", 0, 0}, {"B", 1, 1}, {"A", 2, 4}, {"VOID", 5, 5}}},
		{"uncovered columns", 5, 1, 1, {{"A", {1, 2}}}, {{"", 0, 0}, {"A", 1, 2}, {"", 3, 4}}},
		{"rows", 1, 4, 1, {{"A", {0, 1}}, {"B", {2, 3}}}, {{"A", 0, 1}, {"B", 2, 3}}},
		{"beyond the grid", 4, 1, 1, {{"A", {0, 1}}, {"B", {2, 20}}}, {{"A", 0, 1}, {"B", 2, 3}}},
		{"no z steps", 3, 1, 0, {{"A", {0, 2}}}, {{"A", 0, 2}}},
		{"2D", 3, 2, 1, {{"A", {0, 2}}}, {}},
		{"3D", 3, 1, 2, {{"A", {0, 2}}}, {}},
		{"one cell", 1, 1, 1, {{"A", {0, 0}}}, {}},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		test::setGrid(model, std::vector<double>(c.nx, 0.1), std::vector<double>(c.ny, 0.1),
					  std::vector<double>(c.nz, 0.1));
		for (const auto & m : c.materials) {
			if (c.nx > 1)
				test::assignMaterial(model, m.first, m.second.first, 0, 0, m.second.second, 0, 0);
			else
				test::assignMaterial(model, m.first, 0, m.second.first, 0, 0, m.second.second, 0);
		}
		// other assignments do not count
		test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_ELEMENT, "X", 0, 0, 0, 0, 0, 0);
		EXPECT_EQ(model.layers1D(), c.layers) << c.name;
	}
}


TEST(Definitions, InnerAndOuterSurfaces) {
	const Interface::type_t IN = Interface::IT_ENGINEERING_INDOOR;
	const Interface::type_t OUT = Interface::IT_ENGINEERING_OUTDOOR;
	const Interface::type_t DET = Interface::IT_DETAILED;
	const struct {
		const char * name;
		unsigned int nx, ny;
		Interface::type_t first, last;		// types of the interfaces on the first and the last column (row)
		std::pair<int, int> surfaces;
	} cases[] = {
		{"indoor left, outdoor right", 10, 1, IN, OUT, {0, 9}},
		{"swapped", 10, 1, OUT, IN, {9, 0}},
		{"detailed left", 10, 1, DET, OUT, {-1, 9}},
		{"detailed right", 10, 1, IN, DET, {0, -1}},
		{"rows", 1, 5, IN, OUT, {0, 4}},
		{"2D", 10, 2, IN, OUT, {-1, -1}},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		test::setGrid(model, std::vector<double>(c.nx, 0.1), std::vector<double>(c.ny, 0.1), {1});
		test::addInterface(model, "First", c.first);
		test::addInterface(model, "Last", c.last);
		test::addInterface(model, "Whole", IN);
		const unsigned int last = (c.nx > 1 ? c.nx : c.ny) - 1;
		// the location is not looked at, only the range's first and last index in the layer direction
		if (c.nx > 1) {
			test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_TOP, "First", 0, 0, 0, 0, c.ny - 1, 0);
			test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_ELEMENT, "Last", last, 0, 0, last, 0, 0);
			test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Whole", 0, 0, 0, last, 0, 0);
		}
		else {
			test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_BOTTOM, "First", 0, 0, 0, 0, 0, 0);
			test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_TOP, "Last", 0, last, 0, 0, last, 0);
		}
		EXPECT_EQ(model.numbersOfInnenAndOuterSurfaces(), c.surfaces) << c.name;
	}

	// a later match replaces an earlier one; without interfaces nothing is known
	ModelImpl model;
	test::setGrid(model, std::vector<double>(3, 0.1), {1}, {1});
	test::addInterface(model, "Room", IN);
	test::addInterface(model, "Cellar", OUT);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Room", 0, 0, 0, 0, 0, 0);
	test::assign(model, Assignment::ST_INTERFACE, Assignment::SL_LEFT, "Cellar", 0, 0, 0, 0, 0, 0);
	EXPECT_EQ(model.numbersOfInnenAndOuterSurfaces(), std::make_pair(-1, 0));
	model.m_project.m_conditions.m_interfaceList.clear();
	EXPECT_EQ(model.numbersOfInnenAndOuterSurfaces(), std::make_pair(-1, -1));
}


TEST(Definitions, ContactConditionFlags) {
	for (HYGRION::ContactCond::kind_t kind : {HYGRION::ContactCond::KK_EXCHANGE,
											  HYGRION::ContactCond::KK_EXCHANGE_VELOCITY_DEPENDENT}) {
		ModelImpl model;
		brickWall(model, 3);
		test::addContactCondition(model, "Gap");
		test::addContactCondition(model, "Joint");
		for (HYGRION::ContactCond & kc : model.m_project.m_conditions.m_kcList) {
			kc.m_type = HYGRION::ContactCond::KC_AIR_MATERIAL_BOUNDARY;
			kc.m_kind = HYGRION::ContactCond::KK_EXCHANGE;
			kc.m_para[HYGRION::ContactCond::P_HEAT_EXCHANGE_COEFFICIENT].set("HeatExchangeCoefficient", 5,
																			  KOR::Unit("W/m2K"));
			kc.m_para[HYGRION::ContactCond::P_HEAT_EXCHANGE_SLOPE].set("HeatExchangeSlope", 1, KOR::Unit("J/m3K"));
			kc.m_para[HYGRION::ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT].set("VaporExchangeCoefficient", 1e-8,
																			   KOR::Unit("s/m"));
			kc.m_para[HYGRION::ContactCond::P_VAPOR_EXCHANGE_SLOPE].set("VaporExchangeSlope", 1e-9, KOR::Unit("s2/m2"));
		}
		model.m_project.m_conditions.m_kcList[1].m_kind = kind;
		test::assign(model, Assignment::ST_CONTACTCOND, Assignment::SL_RIGHT, "Gap", 0, 0, 0, 0, 0, 0);
		test::assign(model, Assignment::ST_CONTACTCOND, Assignment::SL_RIGHT, "Joint", 1, 0, 0, 1, 0, 0);
		model.m_contactCondFlags = 6;
		test::MessageCapture capture;
		model.setupDefinitions();
		EXPECT_EQ(model.m_contactCondFlags, kind == HYGRION::ContactCond::KK_EXCHANGE ? 0u : 1u);
	}
}


TEST(Definitions, FailedProjectCheck) {
	// a zero grid step is reported by the project check, within the model set-up, before any
	// element exists
	test::StandInFactory factory;
	ModelImpl model;
	brickWall(model, 3);
	model.m_project.m_discretization.m_xSteps.m_data[1] = 0;
	HYGRION::ArgParser args;
	test::parse(args, {"HygrionSolver", "wall.h6p"});
	test::MessageCapture capture;
	const std::vector<std::string> stack = test::stackTexts([&] { model.setupCalculation(args); });
	ASSERT_GE(stack.size(), 4u);
	EXPECT_EQ(stack.front(),
			  "Invalid discretization found in section 'Discretization', x-steps vector contains negative or zero width.");
	const std::vector<std::string> tail(stack.end() - 2, stack.end());
	EXPECT_EQ(tail, std::vector<std::string>({"Definition has invalid parameters or couldn't be initialised.",
											  "Error during model setup."}));
	EXPECT_TRUE(model.m_elements.empty());
}


namespace {

/*! An output grid "hourly" over the whole period and an output "T" of the temperature on it,
	not assigned.
*/
void addHourlyTemperatureOutput(HYGRION::Project & p) {
	HYGRION::OutputGrid grid;
	grid.m_name = "hourly";
	HYGRION::Interval interval;
	interval.m_para[HYGRION::Interval::P_DURATION].set("Duration", 0, KOR::Unit("d"));
	interval.m_para[HYGRION::Interval::P_STEPSIZE].set("StepSize", 1, KOR::Unit("h"));
	grid.m_intervals.push_back(interval);
	p.m_outputs.m_grids.push_back(grid);
	HYGRION::OutputFile output;
	output.m_name = "T";
	output.m_quantity = "Temperature";
	output.m_gridName = "hourly";
	p.m_outputs.m_outputDefinitions.push_back(output);
}

} // namespace


// What the set-up refuses for reasons in the project, tried on a copy of it: every refusal in the
// order in which the set-up meets them, the reason as the set-up throws it; a balance-equation
// module that cannot be created or a cleaning that fails end the list (the set-up builds on
// them). The trial logs nothing, leaves the caller's model the one the modules reach and the
// material library's strict-check switch as it was, and reads the material files only when it
// is told where they are.
TEST(Definitions, SetupRefusals) {
	using R = HYGRION::ParameterRefusal;
	test::TempDir dir;
	dir.writeFile("Brick_1.m6", test::materialText("Brick", test::MaterialData()));
	const auto inDir = [&dir](const KOR::Path & file) { return KOR::Path(dir.path() + "/" + file.filename().str()); };
	const auto describe = [](const std::vector<R> & refusals) {
		std::vector<std::string> lines;
		for (const R & r : refusals)
			lines.push_back(std::to_string(r.m_kind) + " " + r.m_name + ": " + r.text());
		return lines;
	};

	ModelImpl model;
	brickWall(model, 3);
	addHourlyTemperatureOutput(model.m_project);
	test::assign(model, Assignment::ST_OUTPUT, Assignment::SL_ELEMENT, "T", 0, 0, 0, 0, 0, 0);
	const HYGRION::Project valid = model.m_project;

	const bool strict = MM::Material::m_useStrictConsistencyChecking;
	MM::Material::m_useStrictConsistencyChecking = !strict;
	test::MessageCapture capture;
	EXPECT_EQ(describe(ModelImpl::setupRefusals(valid, inDir)), std::vector<std::string>());
	EXPECT_EQ(ModelImpl::m_self, &model);
	EXPECT_EQ(MM::Material::m_useStrictConsistencyChecking, !strict);
	MM::Material::m_useStrictConsistencyChecking = strict;

	// five faults of five steps, the material file that is not there among them
	HYGRION::Project faulty = valid;
	faulty.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_MIN_TIME_STEP].set("MinTimeStep", -1, KOR::Unit("s"));
	faulty.m_init.m_defaultInitialCondition[HYGRION::Init::DIC_RELATIVE_HUMIDITY].set("DefaultRelativeHumidity", 60,
																					  KOR::Unit("kg"));
	faulty.m_outputs.m_grids[0].m_intervals[0].m_para[HYGRION::Interval::P_STEPSIZE].set("StepSize", 0, KOR::Unit("h"));
	faulty.m_materials.m_materialReferences[0].m_filename = KOR::Path("/materials/Gone_1.m6");
	faulty.m_outputs.m_outputDefinitions[0].m_valueUnit = "kg";
	const std::vector<std::string> faults = {
		std::to_string(R::RK_SOLVER_SETTINGS) + " : Error initializing solver: SolverParameter 'MinTimeStep' is -1 s, but "
			"must not be negative.",
		std::to_string(R::RK_INITIAL_CONDITION) + " Default initial relative humidity: Parameter 'DefaultRelativeHumidity' of condition "
			"'Default initial relative humidity' has the value '60 kg' in a unit that cannot be converted to '%'.",
		std::to_string(R::RK_OUTPUT_GRID) + " hourly: STEPSIZE  parameter of interval #1 in Output Grid 'hourly' is <= 0 "
			"(which is invalid).",
		std::to_string(R::RK_MATERIAL_FILE) + " Brick: Cannot open file: '" + dir.path() + "/Gone_1.m6'",
		std::to_string(R::RK_OUTPUT) + " T: Unit kg requested for output file T cannot be converted to base unit C "
			"defined for output quantity Temperature." };
	EXPECT_EQ(describe(ModelImpl::setupRefusals(faulty, inDir)), faults);
	// without a place for the material files they are not read
	std::vector<std::string> withoutMaterials = faults;
	withoutMaterials.erase(withoutMaterials.begin() + 3);
	EXPECT_EQ(describe(ModelImpl::setupRefusals(faulty, std::function<KOR::Path(const KOR::Path &)>())), withoutMaterials);
	// the facade gives the same
	EXPECT_EQ(describe(HYGRION_MODEL::Model::setupRefusals(faulty, inDir)), faults);

	// a balance equation that does not exist ends the list after the solver settings
	HYGRION::Project noModule = faulty;
	noModule.m_init.m_balanceEquationModule = "BENone";
	EXPECT_EQ(describe(ModelImpl::setupRefusals(noModule, inDir)), std::vector<std::string>({ faults[0],
		std::to_string(R::RK_MODULES) + " BENone: There is no BE module known with identifier 'BENone'." }));

	// so does a cleaning that fails: an interface assignment without its interface
	HYGRION::Project dangling = valid;
	HYGRION::Assignment side(Assignment::ST_INTERFACE);
	side.m_location = Assignment::SL_LEFT;
	side.m_referenceName = "Nowhere";
	side.m_range.set(0, 0, 0, 0, 0, 0);
	dangling.m_assignments.m_assignmentList.push_back(side);
	const std::vector<R> cleaning = ModelImpl::setupRefusals(dangling, inDir);
	ASSERT_EQ(cleaning.size(), 1u);
	EXPECT_EQ(cleaning[0].m_kind, R::RK_DEFINITIONS);
	EXPECT_EQ(cleaning[0].message().compare(0, 48, "Error during cleaning Hygrion project structure."), 0) << cleaning[0].message();
	EXPECT_NE(cleaning[0].message().find("Nowhere"), std::string::npos) << cleaning[0].message();

	EXPECT_EQ(ModelImpl::m_self, &model);
	EXPECT_TRUE(capture.m_entries.empty()) << capture.m_entries.front().text;
}


// With the project's files, a project whose data pass goes through the whole set-up as
// "--test-init" runs it: a refusal of the grid, the outputs or the integrator's start is the
// last refusal, of the kind of its step, with the step's own stack; without a folder for the
// trial that is said instead; the trial writes nothing into the project's folder and leaves no
// folder of its own behind.
TEST(Definitions, WholeSetupRefusals) {
	using R = HYGRION::ParameterRefusal;
	test::TempDir dir;
	dir.writeFile("Brick_1.m6", test::materialText("Brick", test::MaterialData()));
	const auto inDir = [&dir](const KOR::Path & file) { return KOR::Path(dir.path() + "/" + file.filename().str()); };
	HYGRION_MODEL::SetupFiles files;
	files.m_placeholders[KOR::PLACEHOLDER_PROJECT_DIR] = KOR::Path(dir.path());
	files.m_projectFileName = "wall.h6p";
	// the trials take their folders in a base of this test's own: what it counts there is its own
	test::TempDir trialBase("hygrion_trials");
	const auto ownBase = [&trialBase] { return std::vector<std::filesystem::path>{ trialBase.path() }; };
	HYGRION_MODEL::TrialFolder::m_basesReplacement = ownBase;
	const test::OnExit restoreBases([] { HYGRION_MODEL::TrialFolder::m_basesReplacement = nullptr; });

	ModelImpl model;
	brickWall(model, 3);
	model.m_project.m_materials.m_materialReferences[0].m_filename = KOR::Path("${Project Directory}/Brick_1.m6");
	const HYGRION::Project valid = model.m_project;
	test::MessageCapture capture;
	std::vector<R> refusals = ModelImpl::setupRefusals(valid, inDir, &files);
	EXPECT_TRUE(refusals.empty()) << refusals.front().text() << "\n" << refusals.front().m_reason.msgStack();

	// a salt balance whose database lies in the project's folder: found through the files'
	// placeholders from the salt chemistry on, as a run of the project's file finds it
	dir.writeFile("salt.sdb", test::readFile(HYGRION_TEST_DATA_DIR "/chemistry/salt_nacl.sdb"));
	HYGRION::Project salt = valid;
	salt.m_init.m_balanceEquationModule = "BEHeatMoistureSalt";
	salt.m_init.m_modelSettingsSalt.m_saltDatabase = KOR::Path("${Project Directory}/salt.sdb");
	salt.m_init.m_modelSettingsSalt.m_saltSpeciesIDs = "NaCl NaCl(aq)";
	for (const R & r : ModelImpl::setupRefusals(salt, inDir, &files))
		EXPECT_NE(r.m_kind, R::RK_MODEL_SETTINGS) << r.text();
	refusals = ModelImpl::setupRefusals(salt, inDir);
	ASSERT_FALSE(refusals.empty());
	EXPECT_EQ(refusals[0].m_kind, R::RK_MODEL_SETTINGS);
	EXPECT_EQ(refusals[0].message().rfind("Unknown or undefined path placeholder '${Project Directory}'", 0), 0u)
		<< refusals[0].text();

	// a material file that the set-up cannot read
	HYGRION::Project gone = valid;
	gone.m_materials.m_materialReferences[0].m_filename = KOR::Path("${Project Directory}/Gone_1.m6");
	refusals = ModelImpl::setupRefusals(gone, [](const KOR::Path & file) { return file; }, &files);
	ASSERT_EQ(refusals.size(), 1u);
	EXPECT_EQ(refusals[0].m_kind, R::RK_MATERIAL_FILE) << refusals[0].text();

	// the ADI integrator on 3 elements: refused at the integrator's start
	HYGRION::Project adi = valid;
	adi.m_init.m_solverSettings.m_integrator = HYGRION::SolverSettings::I_ADI;
	refusals = ModelImpl::setupRefusals(adi, inDir, &files);
	ASSERT_EQ(refusals.size(), 1u);
	EXPECT_EQ(refusals[0].m_kind, R::RK_SOLVER_SETTINGS);
	EXPECT_EQ(refusals[0].message(), "Error initializing ADI linear solver: at least 4 grid elements are required.");
	EXPECT_EQ(refusals[0].context().find("Error during model setup."), std::string::npos) << refusals[0].context();
	// without the files only the project data are tried
	EXPECT_TRUE(ModelImpl::setupRefusals(adi, inDir).empty());
	// without a folder for it, the whole set-up is not tried: one entry of its own kind, which is
	// no refusal of the project; a fault of the data is still listed as before
	HYGRION_MODEL::TrialFolder::m_basesReplacement = [&dir] {
		return std::vector<std::filesystem::path>{ std::filesystem::path(dir.file("missing")), "/proc" };
	};
	refusals = ModelImpl::setupRefusals(adi, inDir, &files);
	HYGRION::Project adiAndData = adi;
	adiAndData.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_MIN_TIME_STEP].set("MinTimeStep", -1,
																						  KOR::Unit("s"));
	const std::vector<R> dataRefusals = ModelImpl::setupRefusals(adiAndData, inDir, &files);
	HYGRION_MODEL::TrialFolder::m_basesReplacement = ownBase;
	ASSERT_EQ(refusals.size(), 1u);
	EXPECT_EQ(refusals[0].m_kind, R::RK_TRIAL_UNAVAILABLE);
	EXPECT_EQ(refusals[0].message(), "No temporary folder could be made for the trial of the whole set-up (tried '"
			  + dir.file("missing") + "', '/proc').");
	ASSERT_EQ(dataRefusals.size(), 1u);
	EXPECT_EQ(dataRefusals[0].m_kind, R::RK_SOLVER_SETTINGS);

	// an output at a coordinate beyond the wall
	HYGRION::Project beyond = valid;
	addHourlyTemperatureOutput(beyond);
	HYGRION::Assignment at(Assignment::ST_OUTPUT);
	at.m_location = Assignment::SL_COORDINATE;
	at.m_referenceName = "T";
	at.m_x = 50;
	beyond.m_assignments.m_assignmentList.push_back(at);
	refusals = ModelImpl::setupRefusals(beyond, inDir, &files);
	ASSERT_EQ(refusals.size(), 1u);
	EXPECT_EQ(refusals[0].m_kind, R::RK_OUTPUTS);
	EXPECT_NE(refusals[0].message().find("is outside of the defined geometry."), std::string::npos) << refusals[0].text();

	// a fault of the project data is listed alone: the whole set-up would stop at it as well
	HYGRION::Project both = beyond;
	both.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_MIN_TIME_STEP].set("MinTimeStep", -1, KOR::Unit("s"));
	refusals = ModelImpl::setupRefusals(both, inDir, &files);
	ASSERT_EQ(refusals.size(), 1u);
	EXPECT_EQ(refusals[0].m_kind, R::RK_SOLVER_SETTINGS);

	EXPECT_EQ(ModelImpl::m_self, &model);
	EXPECT_EQ(trialBase.entries(), std::vector<std::string>());
	std::vector<std::string> written;
	for (const auto & entry : std::filesystem::directory_iterator(dir.path()))
		written.push_back(entry.path().filename().string());
	std::sort(written.begin(), written.end());
	EXPECT_EQ(written, std::vector<std::string>({ "Brick_1.m6", "salt.sdb" }));
}

