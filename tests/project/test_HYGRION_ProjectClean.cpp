/*
 * Checks how a project is stripped of definitions that nothing uses, by comparing the remaining
 * lists, the full message log and the exception text with exact expectations. Small builders make
 * named definitions, a test puts them into a Project together with assignments, and then either
 * clean() or one of the extractUsed methods runs on it. A message capture is created just before
 * the call under test, so its log starts with that call. The order of the steps inside clean()
 * matters throughout: later steps look at lists that earlier steps have already shortened, and
 * many expectations hold only for that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <HYGRION_Project.h>

#include "ConditionsTestUtils.h"
#include "ProjectTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION::Assignment;
using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::ContactCond;
using HYGRION::FieldCond;
using HYGRION::InitialCond;
using HYGRION::Interface;
using HYGRION::MaterialReference;
using HYGRION::OutputFile;
using HYGRION::OutputGrid;
using HYGRION::Project;
using projecttest::messagesOf;

namespace {

/*! One recorded message as "type | function id | text". */
std::string line(const test::MessageCapture::Entry & e) {
	// An unknown type becomes "?", so it shows up as a mismatch in the compared log instead of
	// passing for one of the three known types.
	const char * type = e.type == KOR::MSG_PROGRESS ? "P" : e.type == KOR::MSG_WARNING ? "W" : e.type == KOR::MSG_ERROR ? "E" : "?";
	return std::string(type) + " | " + e.functionId + " | " + e.text;
}

std::vector<std::string> lines(const test::MessageCapture & capture) {
	std::vector<std::string> l;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		l.push_back(line(e));
	return l;
}

// Range and location stay as constructed, which is why messages about such an assignment show '[0,
// 0, 0] - [0, 0, 0]' and no location after it.
Assignment assignment(Assignment::type_t type, const std::string & reference) {
	Assignment a(type);
	a.m_referenceName = reference;
	return a;
}

// The file path is derived from the name, "A" gives "/m/A.m6", so two materials built with one
// name are equal in both fields.
MaterialReference material(const std::string & name) {
	MaterialReference m;
	m.m_displayName = name;
	m.m_filename = "/m/" + name + ".m6";
	return m;
}

// T appears only in the return type and can't be deduced, so each call has to spell it out, as in
// named<FieldCond>("F").
template <typename T>
T named(const std::string & name) {
	T d;
	d.m_name = name;
	return d;
}

// Sets type and value so that the condition has what the check in clean() asks for. A bare
// named<InitialCond>() has no value and serves as the failing counterpart.
InitialCond initial(const std::string & name) {
	InitialCond ic = named<InitialCond>(name);
	ic.m_type = InitialCond::IC_TEMPERATURE;
	ic.m_value = KOR::Parameter("Value", 20, "C");
	return ic;
}

// The references are stored unchecked; tests use this to name boundary conditions that the project
// does not define.
Interface detailed(const std::string & name, const std::vector<std::string> & references) {
	Interface iface = named<Interface>(name);
	iface.m_type = Interface::IT_DETAILED;
	iface.m_bcReferences = references;
	return iface;
}

// The default type does not need the location climate by itself, so a test that wants the climate
// path kept has to pass another type or add a reference.
BoundaryCond boundary(const std::string & name, BoundaryCond::condition_t type = BoundaryCond::BC_HEAT_CONDUCTION) {
	BoundaryCond bc = named<BoundaryCond>(name);
	bc.m_type = type;
	bc.m_kind = BoundaryCond::BK_EXCHANGE;
	return bc;
}

// The grid name may be empty or unknown here; it is resolved only when the used output grids are
// extracted.
OutputFile output(const std::string & name, const std::string & grid) {
	OutputFile f = named<OutputFile>(name);
	f.m_gridName = grid;
	return f;
}

template <typename T>
std::vector<std::string> names(const std::vector<T> & list) {
	std::vector<std::string> n;
	for (const T & d : list)
		n.push_back(d.m_name);
	return n;
}

// Material references carry their name in m_displayName, so the template above does not fit them.
// Overload resolution prefers this plain function for such a list.
std::vector<std::string> names(const std::vector<MaterialReference> & list) {
	std::vector<std::string> n;
	for (const MaterialReference & m : list)
		n.push_back(m.m_displayName);
	return n;
}

/*! The text of the exception that clean() throws; "<no exception>" when it returns. */
std::string cleanError(Project & p) {
	// clean() really runs on p here, so callers can go on to check which lists were shortened and
	// which were left alone by a failed step.
	const std::vector<std::string> msgs = messagesOf([&] { p.clean(); });
	return msgs.back();
}

} // namespace


// A ground floor with an indoor, a ground and an outdoor engineering interface and some
// definitions that nothing uses: read, written with the generated names, cleaned.
TEST(ProjectClean, GroundFloorProject) {
	test::TempDir dir;
	const std::string file = dir.writeFile("ground_floor_3.h6p", projtest::fixture("ground_floor_3.h6p"));
	Project p;
	p.readXML(file, false);
	ASSERT_EQ(p.m_conditions.m_interfaceList.size(), 4u);
	// This refers to an element inside the list that clean() later shortens, so it must not be
	// used after that call.
	const Interface & soil = p.m_conditions.m_interfaceList[1];
	// Generated names consist of the interface name, a colon and the kind of condition, so they
	// depend on the interface being called 'Soil'.
	EXPECT_EQ(soil.m_bcReferences, (std::vector<std::string>{ "Soil:GroundHeatConduction", "Soil:GroundVaporDiffusion",
															  "Soil:GroundWaterContact" }));
	EXPECT_EQ(soil.m_otherSideType, Interface::OS_GROUND);
	EXPECT_NO_THROW(p.checkParameters());

	const std::string written = dir.file("written.h6p");
	ASSERT_TRUE(p.writeXML(written, false));
	EXPECT_EQ(test::readFile(written), projtest::fixture("ground_floor_3_written.h6p"));
	// Reading the written file and writing it once more must give the same text, which shows that
	// generated names are neither lost nor added a second time. This project stays uncleaned and
	// is used again at the end of the test.
	Project again;
	again.readXML(written, false);
	const std::string writtenAgain = dir.file("again.h6p");
	ASSERT_TRUE(again.writeXML(writtenAgain, false));
	EXPECT_EQ(test::readFile(writtenAgain), test::readFile(written));

	// a name that the room does not generate itself, added by hand
	p.m_conditions.m_interfaceList[0].m_bcReferences.push_back("Room:IndoorRain");
	test::MessageCapture capture;
	EXPECT_NO_THROW(p.clean());
	// A plain character pointer, so the text appended to it below has to be a std::string; two
	// pointers can't be added.
	const char * P = "P | [Project::printDefinitionList] |   * ";
	const std::string W = "W | [Project::extractUsedBoundaryCondition] | Boundary condition with id name ";
	// The complete log is compared, which fixes the order of the steps as well as their texts.
	// Each step reports the new count and the old one, then its remaining items. Material items
	// are logged by clean() itself, the others by printDefinitionList, hence the different
	// function ids.
	EXPECT_EQ(lines(capture), (std::vector<std::string>{
		"P | [Project::clean] | Removed unused definitions from project\n",
		"P | [Project::clean] | 2 materials (of 3) used:\n",
		"P | [Project::clean] |   * Screed\n",
		"P | [Project::clean] |   * Concrete\n",
		"P | [Project::clean] | 2 interface definitions (of 4) used:\n",
		P + std::string("Room\n"),
		P + std::string("Soil\n"),
		"P | [Project::clean] | 1 initial conditions (of 2) used:\n",
		P + std::string("Start\n"),
		"P | [Project::clean] | 0 field conditions (of 0) used:\n",
		// named by the boundary condition that goes in the next step
		"P | [Project::clean] | 1 contact conditions (of 2) used:\n",
		P + std::string("Joint\n"),
		// the generated conditions join the project only when the solver converts the
		// interfaces: they are not missing, the name added by hand is
		W + "'Room:IndoorRain' referenced from interface 'Room' is not defined.",
		"P | [Project::clean] | 0 boundary conditions (of 1) used:\n",
		"P | [Project::clean] | 0 climate conditions (of 2) used:\n",
		"P | [Project::clean] | 1 output file definition (of 2) used:\n",
		P + std::string("Temperature screed\n"),
		"P | [Project::clean] | 1 output grids (of 2) used:\n",
		P + std::string("hourly\n") }));
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		EXPECT_EQ(e.level, 1) << e.text;
	// the WTA indoor climate needs the location climate
	EXPECT_EQ(p.m_init.m_climateDataFilePath.str(), "/data/climate/DE_Potsdam.c6b");
	EXPECT_EQ(names(p.m_materials.m_materialReferences), (std::vector<std::string>{ "Screed", "Concrete" }));

	// the cleaned project is still a valid project
	EXPECT_NO_THROW(p.checkParameters());

	// with the room on a DIN 4108 climate nothing needs the location climate any more
	again.m_conditions.m_interfaceList[0].m_climateTypeIndoor = Interface::CTI_DIN4108_2014;
	// The entries of this capture are not compared; only the climate path counts in this second
	// run.
	test::MessageCapture quiet;
	again.clean();
	EXPECT_TRUE(again.m_init.m_climateDataFilePath.str().empty());
}


// Calls the extract methods directly, without clean(), on one project that grows as the test goes
// on. Additions stay in place: once the assignment to 'Z' is there, extractUsedMaterials(false)
// throws for the rest of the test.
TEST(ProjectClean, UsedDefinitionsInOrder) {
	Project p;
	p.m_materials.m_materialReferences = { material("A"), material("B"), material("C") };
	p.m_conditions.m_interfaceList = { detailed("I1", { "b", "A", "missing" }), detailed("I2", { "x" }),
									   detailed("I3", { "A" }) };
	p.m_conditions.m_bcList = { boundary("b"), boundary("A"), boundary("x") };
	// The material names arrive as C, A, C, VOID: the repeated C counts once and VOID is passed
	// over without an error, which leaves C, A. The interfaces arrive as I3, I1, I3 but come out
	// as I1, I3, because there the definition list sets the order.
	p.m_assignments.m_assignmentList = {
		assignment(Assignment::ST_MATERIAL, "C"), assignment(Assignment::ST_INTERFACE, "I3"),
		assignment(Assignment::ST_MATERIAL, "A"), assignment(Assignment::ST_MATERIAL, "C"),
		assignment(Assignment::ST_MATERIAL, "VOID"), assignment(Assignment::ST_INTERFACE, "I1"),
		assignment(Assignment::ST_INTERFACE, "I3") };

	// materials in the order of their first use, interfaces in the list's order
	EXPECT_EQ(names(p.extractUsedMaterials(false)), (std::vector<std::string>{ "C", "A" }));
	const std::vector<Interface> interfaces =
			p.extractUsedDefinition<Interface, Assignment::ST_INTERFACE>(p.m_conditions.m_interfaceList);
	EXPECT_EQ(names(interfaces), (std::vector<std::string>{ "I1", "I3" }));

	// boundary conditions by name, upper case first; a missing one is a warning
	test::MessageCapture capture;
	// This method goes through the whole interface list and does not ask whether an interface is
	// assigned: 'x' is found although only the unassigned I2 names it. clean() therefore has to
	// reduce the interfaces first. 'A' is named by I1 and I3 and still appears once.
	EXPECT_EQ(names(p.extractUsedBoundaryCondition()), (std::vector<std::string>{ "A", "b", "x" }));
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(line(capture.m_entries[0]), "W | [Project::extractUsedBoundaryCondition] | Boundary condition with id name "
										  "'missing' referenced from interface 'I1' is not defined.");

	// a material assignment naming no reference: skipped or an error
	p.m_assignments.m_assignmentList.push_back(assignment(Assignment::ST_MATERIAL, "Z"));
	// Distinct numbers make the expected text '[1, 2, 0] - [3, 4, 0]' show which argument ends up
	// in which place. The location set next adds ' : Left' to it.
	p.m_assignments.m_assignmentList.back().m_range.set(1, 2, 0, 3, 4, 0);
	p.m_assignments.m_assignmentList.back().m_location = Assignment::SL_LEFT;
	// With true the unknown 'Z' is passed over, with false the same list makes the call throw.
	EXPECT_EQ(names(p.extractUsedMaterials(true)), (std::vector<std::string>{ "C", "A" }));
	EXPECT_EQ(messagesOf([&] { p.extractUsedMaterials(false); }),
			  (std::vector<std::string>{ "Invalid material assignment '[1, 2, 0] - [3, 4, 0] : Left' with name 'Z'. "
										 "Check the ID names of your assignments!" }));
	EXPECT_EQ(projecttest::locationsOf([&] { p.extractUsedMaterials(false); }),
			  (std::vector<std::string>{ "[Project::extractUsedMaterials]" }));

	// "VOID" is an ordinary name for the other assignments
	p.m_assignments.m_assignmentList.push_back(assignment(Assignment::ST_INTERFACE, "VOID"));
	// The returned list is dropped on purpose; the lambda is run twice, once for the text of the
	// exception and once for its location.
	auto extractInterfaces = [&] {
		p.extractUsedDefinition<Interface, Assignment::ST_INTERFACE>(p.m_conditions.m_interfaceList);
	};
	EXPECT_EQ(messagesOf(extractInterfaces),
			  (std::vector<std::string>{ "Invalid assignment 'VOID' with type 'Construction Interface/Surface'. Check the "
										 "ID names of your assignments!" }));
	EXPECT_EQ(projecttest::locationsOf(extractInterfaces),
			  (std::vector<std::string>{ "[ModelImpl::extractUsedDefinition]" }));
	// As soon as an interface of that name exists, the assignment that just failed is resolved
	// like the others.
	p.m_conditions.m_interfaceList.push_back(detailed("VOID", {}));
	const std::vector<Interface> withVoid =
			p.extractUsedDefinition<Interface, Assignment::ST_INTERFACE>(p.m_conditions.m_interfaceList);
	EXPECT_EQ(names(withVoid), (std::vector<std::string>{ "I1", "I3", "VOID" }));

	// contact conditions: assigned ones in list order, then those boundary conditions name
	p.m_conditions.m_kcList = { named<ContactCond>("K1"), named<ContactCond>("K2"), named<ContactCond>("K3") };
	// The three boundary conditions are b, A and x, so K1 is named by b and K3 by x. The name
	// 'unknown' matches no contact condition and simply adds nothing.
	p.m_conditions.m_bcList[0].m_contactConditionName = "K1";
	p.m_conditions.m_bcList[1].m_contactConditionName = "unknown";
	p.m_conditions.m_bcList[2].m_contactConditionName = "K3";
	p.m_assignments.m_assignmentList.push_back(assignment(Assignment::ST_CONTACTCOND, "K2"));
	// K2 comes first because it is assigned, although K1 stands before it in the list; K1 and K3
	// follow through the boundary conditions.
	EXPECT_EQ(names(p.extractUsedDefinition(p.m_conditions.m_kcList)), (std::vector<std::string>{ "K2", "K1", "K3" }));

	// output grids by name; an output file naming no grid (an empty name too) is an error
	p.m_outputs.m_grids = { named<OutputGrid>("hourly"), named<OutputGrid>("daily"), named<OutputGrid>("unused") };
	// 'hourly' is named twice but returned once, and the result is sorted by name, so 'daily'
	// leads although the grid list starts with 'hourly'. No output file is assigned here: the
	// method looks at the whole list, which is why clean() reduces the output files before the
	// grids.
	p.m_outputs.m_outputDefinitions = { output("T", "hourly"), output("RH", "daily"), output("w", "hourly") };
	EXPECT_EQ(names(p.extractUsedOutputGrids()), (std::vector<std::string>{ "daily", "hourly" }));
	p.m_outputs.m_outputDefinitions.push_back(output("x", ""));
	EXPECT_EQ(messagesOf([&] { p.extractUsedOutputGrids(); }),
			  (std::vector<std::string>{ "Output grid with id name '' referenced from output file 'x' is not defined." }));
}


// Without assignments the used lists shrink to nothing and this is no error. The one survivor is
// contact condition 'K': boundary condition 'B' still exists when contact conditions are collected
// and is removed one step later. 'L' is named by nothing and goes.
TEST(ProjectClean, ProjectWithoutAssignmentsLosesEverything) {
	Project p;
	p.m_init.m_climateDataFilePath = "/climate/x.c6b";
	p.m_materials.m_materialReferences = { material("A") };
	p.m_conditions.m_interfaceList = { detailed("I", { "B" }) };
	// Short-wave radiation and the location climate name below would each keep the climate file
	// path if 'B' were in use. The path is cleared all the same, so it is judged by what remains
	// after cleaning.
	p.m_conditions.m_bcList = { boundary("B", BoundaryCond::BC_SHORT_WAVE_RADIATION) };
	p.m_conditions.m_bcList[0].m_contactConditionName = "K";
	p.m_conditions.m_bcList[0].m_ccReferences[ClimateCond::CC_TEMPERATURE] = "[current location]::Temperature";
	p.m_conditions.m_ccList = { named<ClimateCond>("[current location]::Temperature") };
	p.m_conditions.m_icList = { initial("Start") };
	p.m_conditions.m_fcList = { named<FieldCond>("F") };
	p.m_conditions.m_kcList = { named<ContactCond>("K"), named<ContactCond>("L") };
	p.m_outputs.m_grids = { named<OutputGrid>("hourly") };
	p.m_outputs.m_outputDefinitions = { output("T", "hourly") };

	test::MessageCapture capture;
	EXPECT_NO_THROW(p.clean());
	EXPECT_EQ(lines(capture), (std::vector<std::string>{
		"P | [Project::clean] | Removed unused definitions from project\n",
		"P | [Project::clean] | 0 materials (of 1) used:\n",
		"P | [Project::clean] | 0 interface definitions (of 1) used:\n",
		"P | [Project::clean] | 0 initial conditions (of 1) used:\n",
		"P | [Project::clean] | 0 field conditions (of 1) used:\n",
		"P | [Project::clean] | 1 contact conditions (of 2) used:\n",
		"P | [Project::printDefinitionList] |   * K\n",
		"P | [Project::clean] | 0 boundary conditions (of 1) used:\n",
		"P | [Project::clean] | 0 climate conditions (of 1) used:\n",
		"P | [Project::clean] | 0 output file definition (of 1) used:\n",
		"P | [Project::clean] | 0 output grids (of 1) used:\n" }));
	EXPECT_TRUE(p.m_init.m_climateDataFilePath.str().empty());
	EXPECT_EQ(names(p.m_conditions.m_kcList), (std::vector<std::string>{ "K" }));
	EXPECT_TRUE(p.m_conditions.m_bcList.empty());
}


// Each row after the first changes one thing compared with it, so the changed field alone explains
// the result. The first row is the baseline in which the path is cleared.
TEST(ProjectClean, WhatKeepsTheLocationClimate) {
	struct Case {
		const char *				what;
		BoundaryCond::condition_t	bcType;
		std::string					reference;		// temperature reference of the boundary condition
		Interface::type_t			ifaceType;
		bool						kept;
	};
	const std::string LOC = "[current location]::";
	// A location climate name counts only in the reference of its own quantity. All names are put
	// into the temperature reference, so 'Temperature' keeps the path while 'RelativeHumidity'
	// does not.
	const Case cases[] = {
		{ "detailed interface, constant climate", BoundaryCond::BC_HEAT_CONDUCTION, "T", Interface::IT_DETAILED, false },
		{ "short-wave radiation", BoundaryCond::BC_SHORT_WAVE_RADIATION, "T", Interface::IT_DETAILED, true },
		{ "a location climate name", BoundaryCond::BC_HEAT_CONDUCTION, LOC + "Temperature", Interface::IT_DETAILED, true },
		{ "location name of another quantity", BoundaryCond::BC_HEAT_CONDUCTION, LOC + "RelativeHumidity",
		  Interface::IT_DETAILED, false },
		{ "outdoor user climate", BoundaryCond::BC_HEAT_CONDUCTION, "T", Interface::IT_ENGINEERING_OUTDOOR, true },
	};
	for (const Case & c : cases) {
		// clean() changes the project, so each row starts from a new one.
		Project p;
		p.m_init.m_climateDataFilePath = "/climate/x.c6b";
		Interface iface = detailed("I", { "B" });
		iface.m_type = c.ifaceType;
		// Set in every row but effective only for the outdoor engineering type: the first row has
		// the same value on a detailed interface and still loses the path.
		iface.m_climateTypeOutdoor = Interface::CTO_USER_DATA;
		p.m_conditions.m_interfaceList = { iface };
		p.m_conditions.m_bcList = { boundary("B", c.bcType) };
		p.m_conditions.m_bcList[0].m_ccReferences[ClimateCond::CC_TEMPERATURE] = c.reference;
		// Without this assignment the interface and then its boundary condition would be removed,
		// and no row could keep the path.
		p.m_assignments.m_assignmentList = { assignment(Assignment::ST_INTERFACE, "I") };
		test::MessageCapture capture;
		EXPECT_NO_THROW(p.clean()) << c.what;
		EXPECT_EQ(p.m_init.m_climateDataFilePath.str().empty(), !c.kept) << c.what;
	}
}


// A climate condition is used if a remaining boundary or field condition names it. Here 'B' names
// T, 'F' names Leak and Ambient, and 'Unused' is dropped. Two entries called T both stay: a
// repeated name is no error in this step, unlike for assigned materials and interfaces.
TEST(ProjectClean, ClimateConditionsOfBoundaryAndFieldConditions) {
	Project p;
	p.m_conditions.m_interfaceList = { detailed("I", { "B" }) };
	p.m_conditions.m_bcList = { boundary("B") };
	p.m_conditions.m_bcList[0].m_ccReferences[ClimateCond::CC_TEMPERATURE] = "T";
	p.m_conditions.m_bcList[0].m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "50 %";	// a value, no condition
	p.m_conditions.m_fcList = { named<FieldCond>("F") };
	p.m_conditions.m_fcList[0].m_ccReferences[ClimateCond::CC_WATER_SOURCE] = "Leak";
	// Field conditions hold these references in a second map with its own keys, so a search
	// through m_ccReferences alone would lose 'Ambient'.
	p.m_conditions.m_fcList[0].m_accReferences[FieldCond::FAC_AMBIENT_TEMPERATURE] = "Ambient";
	p.m_conditions.m_ccList = { named<ClimateCond>("Unused"), named<ClimateCond>("Ambient"), named<ClimateCond>("Leak"),
								named<ClimateCond>("T"), named<ClimateCond>("T") };
	// Both assignments are needed, since 'B' survives only through 'I', and climate conditions are
	// collected from what is left after the earlier steps.
	p.m_assignments.m_assignmentList = { assignment(Assignment::ST_INTERFACE, "I"),
										 assignment(Assignment::ST_FIELDCOND, "F") };
	test::MessageCapture capture;
	p.clean();
	// in the project's order; the ambient temperature of the field condition is used as well
	EXPECT_EQ(names(p.m_conditions.m_ccList), (std::vector<std::string>{ "Ambient", "Leak", "T", "T" }));
}


// A failing step does not stop clean(): it logs the error, the remaining steps run, and the
// exception comes at the end with the text of the last failure. Each project below has its own
// block, so that its capture holds the log of a single run.
TEST(ProjectClean, FailuresAreLoggedAndTheLastOneThrown) {
	// two materials of one name: step 1 fails and keeps its list, the others run
	Project p;
	p.m_materials.m_materialReferences = { material("A"), material("B"), material("A") };
	p.m_conditions.m_interfaceList = { detailed("I", {}) };
	p.m_assignments.m_assignmentList = { assignment(Assignment::ST_MATERIAL, "A"),
										 assignment(Assignment::ST_INTERFACE, "I") };
	{
		test::MessageCapture capture;
		// The text is built from a fixed first line, the step's own message, a space, the message
		// of the cause and a line break.
		EXPECT_EQ(cleanError(p),
				  "Error during cleaning Hygrion project structure.\nError in material assignment! Ambiguous material "
				  "assignment '[0, 0, 0] - [0, 0, 0]'. Check whether there are multiple materials with the name 'A'!\n");
		EXPECT_EQ(names(p.m_materials.m_materialReferences), (std::vector<std::string>{ "A", "B", "A" }));
		EXPECT_EQ(names(p.m_conditions.m_interfaceList), (std::vector<std::string>{ "I" }));
		const std::vector<std::string> l = lines(capture);
		ASSERT_GE(l.size(), 4u);
		// Entry 0 is the heading. A failure then gives two errors, first the cause from the method
		// that found it and next the summary from clean(). The interface step follows directly,
		// which shows that the run went on.
		EXPECT_EQ(l[1], "E | [Project::extractUsedMaterials] | Ambiguous material assignment '[0, 0, 0] - [0, 0, 0]'. "
						"Check whether there are multiple materials with the name 'A'!");
		EXPECT_EQ(l[2], "E | [Project::clean] | Error in material assignment!");
		EXPECT_EQ(l[3], "P | [Project::clean] | 1 interface definitions (of 1) used:\n");
	}

	// failures in steps 2 and 4: both logged, the exception names the last one
	Project q;
	// The project defines nothing, so both names are unknown. The field condition is assigned
	// first, yet the interface error is logged first, because the order follows the steps and not
	// the assignments.
	q.m_assignments.m_assignmentList = { assignment(Assignment::ST_FIELDCOND, "F"),
										 assignment(Assignment::ST_INTERFACE, "I") };
	{
		test::MessageCapture capture;
		EXPECT_EQ(cleanError(q),
				  "Error during cleaning Hygrion project structure.\nWrong field condition assignment! Invalid assignment "
				  "'F' with type 'Field condition (Source/Sink)'. Check the ID names of your assignments!\n");
		// Two failed steps with two error entries each, cause and summary, make four. The filter
		// below keeps only the summaries.
		EXPECT_EQ(capture.count(KOR::MSG_ERROR), 4u);
		std::vector<std::string> errors;
		for (const test::MessageCapture::Entry & e : capture.m_entries)
			if (e.type == KOR::MSG_ERROR && e.functionId == "[Project::clean]")
				errors.push_back(e.text);
		EXPECT_EQ(errors, (std::vector<std::string>{ "Invalid interface assignment!", "Wrong field condition assignment!" }));
	}

	// an initial condition that fails its check after the list was replaced
	Project r;
	// Only 'Empty' is assigned. 'Spare' is already gone when the check fails, so unlike the
	// material case above the list is not left as it was.
	r.m_conditions.m_icList = { initial("Spare"), named<InitialCond>("Empty") };
	r.m_assignments.m_assignmentList = { assignment(Assignment::ST_INITIALCOND, "Empty") };
	{
		test::MessageCapture capture;
		EXPECT_EQ(cleanError(r), "Error during cleaning Hygrion project structure.\nWrong initial condition assignment! "
								 "Initial condition 'Empty' does not have a value.\n");
		EXPECT_EQ(names(r.m_conditions.m_icList), (std::vector<std::string>{ "Empty" }));
		// Index 4 follows from one heading, one count line each for materials and interfaces, the
		// count line for initial conditions and then its item. The item is thus logged before the
		// check rejects it.
		EXPECT_EQ(lines(capture)[4], "P | [Project::printDefinitionList] |   * Empty\n");
	}

	// an output file naming no grid: the text ends without a line break
	Project s;
	// The output step succeeds and keeps 'T'; the failure comes in the grid step after it.
	s.m_outputs.m_outputDefinitions = { output("T", "none") };
	s.m_assignments.m_assignmentList = { assignment(Assignment::ST_OUTPUT, "T") };
	{
		test::MessageCapture capture;
		EXPECT_EQ(cleanError(s), "Error during cleaning Hygrion project structure.\nInvalid output grid reference in "
								 "output file! Output grid with id name 'none' referenced from output file 'T' is not "
								 "defined.");
		EXPECT_EQ(names(s.m_outputs.m_outputDefinitions), (std::vector<std::string>{ "T" }));
	}

	// two interfaces of one name: an ambiguous assignment
	Project t;
	t.m_conditions.m_interfaceList = { detailed("I", {}), detailed("I", {}) };
	t.m_assignments.m_assignmentList = { assignment(Assignment::ST_INTERFACE, "I") };
	{
		test::MessageCapture capture;
		EXPECT_EQ(cleanError(t), "Error during cleaning Hygrion project structure.\nInvalid interface assignment! "
								 "Ambiguous assignment 'I' with type 'Construction Interface/Surface'. Check whether there "
								 "are multiple definitions (materials, conditions, etc.) of the same identification name!\n");
		// A failed interface step leaves its list untouched, so both entries are still there.
		EXPECT_EQ(t.m_conditions.m_interfaceList.size(), 2u);
	}
}


namespace {

/*! Records the indentation level of every message. */
class IndentationCapture : public test::MessageCapture {
public:
	// The base class stores the entry and this override adds the level in force at that moment.
	// One value per message keeps both lists equally long, so the same index belongs to the same
	// message.
	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override {
		test::MessageCapture::msg(text, type, functionId, level);
		m_indentation.push_back(m_indentationLevel);
	}
	// Runs parallel to m_entries; the loop in the test below relies on this to print the text that
	// belongs to a wrong level.
	std::vector<int> m_indentation;
};

} // namespace


// Runs once with a normal return and once with an exception, because the indentation has to be
// taken back on both ways out; otherwise messages logged afterwards would stay indented.
TEST(ProjectClean, MessagesAfterTheHeadingAreIndentedUntilCleanEnds) {
	for (bool fails : { false, true }) {
		Project p;
		p.m_materials.m_materialReferences = { material("A") };
		p.m_assignments.m_assignmentList = { assignment(Assignment::ST_MATERIAL, "A") };
		// The project defines no output file, so this assignment makes the output step fail while
		// the material step still logs its items.
		if (fails)
			p.m_assignments.m_assignmentList.push_back(assignment(Assignment::ST_OUTPUT, "missing"));
		IndentationCapture capture;
		if (fails)
			EXPECT_THROW(p.clean(), KOR::Exception);
		else
			EXPECT_NO_THROW(p.clean());
		// Guards the access to the first element and makes sure that the loop below has messages
		// to look at.
		ASSERT_GT(capture.m_indentation.size(), 2u);
		EXPECT_EQ(capture.m_entries[0].text, "Removed unused definitions from project\n");
		// The heading is logged before the level is raised, so it stands at 0 and what follows
		// stands at 1.
		EXPECT_EQ(capture.m_indentation[0], 0);
		// also the item lines and the errors of a failed step
		for (std::size_t i = 1; i < capture.m_indentation.size(); ++i)
			EXPECT_EQ(capture.m_indentation[i], 1) << capture.m_entries[i].text;
		EXPECT_EQ(capture.m_indentationLevel, 0) << fails;
	}
}
