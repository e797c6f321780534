/*
 * Pushes edits of the fixture project through the undo commands and checks that undo and redo
 * restore the written project exactly and announce the expected signals. protocolCases() is the
 * shared table: a row holds a function that builds and pushes an edit, a check of its effect, the
 * command text and the signals of both directions. The parameterised test runs a row by itself and
 * also watches the window title, the modified flag and the stack. The last test chains one row per
 * command class into a single history. Another test pins the names, indices and counts of the
 * loaded project on which the rows depend.
 */
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoAddContactCond.h"
#include "HyrUndoAddFieldCond.h"
#include "HyrUndoAddInitialCond.h"
#include "HyrUndoAddInterface.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoAddMaterial.h"
#include "HyrUndoAddOutput.h"
#include "HyrUndoAssessmentSettings.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoCellDimension.h"
#include "HyrUndoInit.h"
#include "HyrUndoLocationParameter.h"
#include "HyrUndoModifyBoundaryCond.h"
#include "HyrUndoModifyClimateCond.h"
#include "HyrUndoModifyContactCond.h"
#include "HyrUndoModifyFieldCond.h"
#include "HyrUndoModifyInitialCond.h"
#include "HyrUndoModifyInterface.h"
#include "HyrUndoModifyMaterial.h"
#include "HyrUndoModifyOutput.h"
#include "HyrUndoModifyOutputGrid.h"
#include "HyrUndoModifySchedule.h"
#include "HyrUndoModifyGrid.h"
#include "HyrUndoOutputs.h"
#include "HyrUndoProject.h"
#include "HyrUndoProjectDescription.h"
#include "HyrUndoProjectInformation.h"
#include "HyrUndoRemoveBoundaryCond.h"
#include "HyrUndoRemoveClimateCond.h"
#include "HyrUndoRemoveDefinition.h"
#include "HyrUndoRemoveInterface.h"
#include "HyrUndoRemoveMaterial.h"
#include "HyrUndoRemoveOutputGrid.h"
#include "HyrUndoRemoveSchedule.h"
#include "HyrUndoSolverSettings.h"

using HYGRION::Project;

namespace {

/*! Data value that stands for "the address of the cell index (3, 1)" in the table. */
const int CELL = -1;

/*! One command class: how a test builds and pushes an edit of the fixture project, how the
	project shows it, the command text and the code and data of redo and undo.
*/
struct ProtocolCase {
	const char *								m_name;
	// Receives the live project, so indices and copies are taken from its state at the moment of
	// the push, also when other edits came before.
	std::function<void(const Project &)>		m_push;
	// True once the edit is in the project. The checks name exact sizes and indices of the fixture
	// project, so they hold for a row pushed on the freshly loaded project, not after other edits.
	std::function<bool(const Project &)>		m_changed;
	QString										m_text;
	int											m_redoType;
	// Either a number from 0 to 5 or CELL; since CELL is negative, it cannot be mistaken for one
	// of these numbers.
	int											m_redoData;
	int											m_undoType;
	int											m_undoData;
};

// Lets the test framework print a row by its name in messages. It has to stand in the namespace of
// ProtocolCase to be found by argument-dependent lookup.
std::ostream & operator<<(std::ostream & out, const ProtocolCase & c) {
	return out << c.m_name;
}

// Takes the item by value, so the project's own element keeps its name while the changed copy goes
// into the command.
template <typename T>
T renamed(T item, const std::string & name) {
	item.m_name = name;
	return item;
}

// The table is built when the tests are registered, before a project is loaded. Whatever depends
// on the project must therefore stay inside the lambdas, which run later.
std::vector<ProtocolCase> protocolCases() {
	using HYGRION::Assignment;
	std::vector<ProtocolCase> cases;

	// *** add: 4/6 with the definition type, 7/9 with the list type ***
	cases.push_back({ "AddContactCond",
		[](const Project & p) {
			(new HyrUndoAddContactCond("New contact condition added", renamed(p.m_conditions.m_kcList[1], "Foil 2")))->push();
		},
		[](const Project & p) { return p.m_conditions.m_kcList.size() == 4 && p.m_conditions.m_kcList.back().m_name == "Foil 2"; },
		"New contact condition added", 4, 4, 6, 4 });
	// The fixture has two field conditions, so the new one makes three and stands last. The other
	// add rows count in the same way from the sizes of their lists.
	cases.push_back({ "AddFieldCond",
		[](const Project & p) {
			(new HyrUndoAddFieldCond("New field condition added", renamed(p.m_conditions.m_fcList[0], "Leakage 2")))->push();
		},
		[](const Project & p) { return p.m_conditions.m_fcList.size() == 3 && p.m_conditions.m_fcList.back().m_name == "Leakage 2"; },
		"New field condition added", 4, 3, 6, 3 });
	cases.push_back({ "AddInitialCond",
		[](const Project & p) {
			(new HyrUndoAddInitialCond("New initial condition added", renamed(p.m_conditions.m_icList[0], "Dry")))->push();
		},
		[](const Project & p) { return p.m_conditions.m_icList.size() == 3 && p.m_conditions.m_icList.back().m_name == "Dry"; },
		"New initial condition added", 4, 2, 6, 2 });
	cases.push_back({ "AddInterface",
		[](const Project & p) {
			(new HyrUndoAddInterface("New interface added", renamed(p.m_conditions.m_interfaceList[0], "Attic")))->push();
		},
		[](const Project & p) {
			return p.m_conditions.m_interfaceList.size() == 4 && p.m_conditions.m_interfaceList.back().m_name == "Attic";
		},
		"New interface added", 4, 1, 6, 1 });
	cases.push_back({ "AddOutput",
		[](const Project & p) {
			(new HyrUndoAddOutput("New output added", renamed(p.m_outputs.m_outputDefinitions[0], "Surface RH")))->push();
		},
		[](const Project & p) {
			return p.m_outputs.m_outputDefinitions.size() == 4 && p.m_outputs.m_outputDefinitions.back().m_name == "Surface RH";
		},
		"New output added", 4, 5, 6, 5 });
	// Here the constructor argument decides the list: a climate condition gives data 0, the
	// boundary condition, schedule and output grid of the next rows give 1, 2 and 3.
	cases.push_back({ "AddListItemClimateCond",
		[](const Project & p) {
			(new HyrUndoAddListItem("Created climate condition 'Soil 2'", renamed(p.m_conditions.m_ccList[0], "Soil 2")))->push();
		},
		[](const Project & p) { return p.m_conditions.m_ccList.size() == 5 && p.m_conditions.m_ccList.back().m_name == "Soil 2"; },
		"Created climate condition 'Soil 2'", 7, 0, 9, 0 });
	cases.push_back({ "AddListItemBoundaryCond",
		[](const Project & p) {
			(new HyrUndoAddListItem("Created boundary condition 'Rain'", renamed(p.m_conditions.m_bcList[1], "Rain")))->push();
		},
		[](const Project & p) { return p.m_conditions.m_bcList.size() == 5 && p.m_conditions.m_bcList.back().m_name == "Rain"; },
		"Created boundary condition 'Rain'", 7, 1, 9, 1 });
	cases.push_back({ "AddListItemSchedule",
		[](const Project & p) {
			(new HyrUndoAddListItem("New schedule added", renamed(p.m_conditions.m_scheduleList[0], "Summer")))->push();
		},
		[](const Project & p) {
			return p.m_conditions.m_scheduleList.size() == 3 && p.m_conditions.m_scheduleList.back().m_name == "Summer";
		},
		"New schedule added", 7, 2, 9, 2 });
	cases.push_back({ "AddListItemOutputGrid",
		[](const Project & p) {
			(new HyrUndoAddListItem("New output grid added", renamed(p.m_outputs.m_grids[1], "weekly")))->push();
		},
		[](const Project & p) { return p.m_outputs.m_grids.size() == 3 && p.m_outputs.m_grids.back().m_name == "weekly"; },
		"New output grid added", 7, 3, 9, 3 });

	// *** grid and assignments ***
	cases.push_back({ "Assignments",
		[](const Project & p) {
			// The command gets the complete new list, not the index that was removed. Erasing
			// index 3, the reference to "Missing material", leaves 15 of 16 assignments and moves
			// "Cellar" from index 4 to 3.
			HYGRION::Assignments a = p.m_assignments;
			a.m_assignmentList.erase(a.m_assignmentList.begin() + 3);
			(new HyrUndoAssignments("Assignment removed", a))->push();
		},
		[](const Project & p) {
			return p.m_assignments.m_assignmentList.size() == 15
				&& p.m_assignments.m_assignmentList[3].m_referenceName == "Cellar";
		},
		"Assignment removed", 0, 0, 0, 0 });
	// Cell (3, 1) gets a width of 0.05 while its height is passed as it already is, so only column
	// 3 changes. The signal carries an address instead of a small number, hence CELL in both
	// directions.
	cases.push_back({ "CellDimension",
		[](const Project & p) {
			(new HyrUndoCellDimension("Element width changed", HyrUndoCellDimension::CellIndex(3, 1), p.m_assignments,
									  0.05, p.m_discretization.m_ySteps.m_data[1]))->push();
		},
		[](const Project & p) { return p.m_discretization.m_xSteps.m_data[3] == 0.05; },
		"Element width changed", 10, CELL, 10, CELL });
	cases.push_back({ "ModifyGrid",
		[](const Project & p) {
			// Grid and assignments are changed together on copies and handed over as a pair: with
			// ten columns becoming eleven, the old column 3 is column 4, and ranges left as they
			// were would cover other cells.
			HYGRION::Disc disc = p.m_discretization;
			HYGRION::Assignments a = p.m_assignments;
			// column 2 (0.02 m) becomes two columns of 0.01 m
			HYGRION::Disc::modifySteps(HYGRION::Disc::DIR_X, { 0.01, 0.01 }, 2, 2, 10, 3, 1, disc.m_xSteps.m_data,
									   a.m_assignmentList);
			(new HyrUndoModifyGrid("Column inserted at index 2", disc, a))->push();
		},
		[](const Project & p) {
			return p.m_discretization.m_xSteps.m_data.size() == 11 && p.m_assignments.m_assignmentList[1].m_range.x2 == 5;
		},
		"Column inserted at index 2", 11, 0, 11, 0 });

	// *** simulation settings ***
	cases.push_back({ "AssessmentSettings",
		[](const Project &) {
			// The default project only transports the assessment settings. The check demands a set
			// with exactly this one type, so the types are replaced, not added to.
			Project carrier;
			carrier.m_assessment.m_assessmentTypes.insert(HYGRION::Assessment::IceCriteriaDIN4108);
			(new HyrUndoAssessmentSettings(carrier))->push();
		},
		[](const Project & p) {
			return p.m_assessment.m_assessmentTypes
				== std::set<HYGRION::Assessment::AssessmentType>{ HYGRION::Assessment::IceCriteriaDIN4108 };
		},
		"Project information modified", 13, 0, 13, 0 });
	cases.push_back({ "Init",
		[](const Project & p) {
			// The command takes a complete Init, so the present one is copied and a single
			// parameter altered; a default Init would also reset the other settings. Value and
			// check both use degrees Celsius.
			HYGRION::Init init = p.m_init;
			init.m_para[HYGRION::Init::SP_ISOTHERMAL_TREF].set(22, KOR::Unit("C"));
			HyrUndoInit::createUndoAction("Reference temperature changed", init);
		},
		[](const Project & p) { return p.m_init.m_para[HYGRION::Init::SP_ISOTHERMAL_TREF].get_value(KOR::Unit("C")) == 22; },
		"Reference temperature changed", 13, 0, 13, 0 });
	cases.push_back({ "LocationParameter",
		[](const Project & p) {
			// Path, flag, latitude, longitude and time zone are passed back unchanged, so the
			// albedo is the one value that differs.
			const HYGRION::Init & i = p.m_init;
			(new HyrUndoLocationParameter(i.m_climateDataFilePath, i.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION],
										  i.m_para[HYGRION::Init::SP_LATITUDE], i.m_para[HYGRION::Init::SP_LONGITUDE],
										  i.m_intPara[HYGRION::Init::SIP_TIME_ZONE],
										  KOR::Parameter("Albedo", 0.35, "---")))->push();
		},
		[](const Project & p) { return p.m_init.m_para[HYGRION::Init::SP_ALBEDO].value == 0.35; },
		"Climate location changed", 15, 0, 15, 0 });
	cases.push_back({ "Outputs",
		[](const Project & p) {
			// Again the values not under test are the present ones; only the precision, the last
			// argument, is new.
			const HYGRION::Outputs & o = p.m_outputs;
			(new HyrUndoOutputs("Output precision changed", o.m_binaryFormat, o.m_timeUnit,
								o.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH], 5))->push();
		},
		[](const Project & p) { return p.m_outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value == 5; },
		"Output precision changed", 14, 0, 14, 0 });
	cases.push_back({ "SolverSettings",
		[](const Project & p) {
			// Copied from the project so that the other solver parameters survive, as the command
			// receives the settings as a whole.
			HYGRION::SolverSettings s = p.m_init.m_solverSettings;
			s.m_para[HYGRION::SolverSettings::P_REL_TOL].set(1e-5, KOR::Unit("---"));
			(new HyrUndoSolverSettings("Solver parameter changed", s))->push();
		},
		[](const Project & p) { return p.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_REL_TOL].value == 1e-5; },
		"Solver parameter changed", 12, 0, 12, 0 });

	// *** whole project and information ***
	cases.push_back({ "Project",
		[](const Project & p) {
			// Edited as a copy and pushed as a whole: the contact conditions go from 3 to 2 and
			// the materials from 4 to 3. The one signal type 0xFF0001 serves both directions.
			Project cleaned = p;
			cleaned.m_conditions.m_kcList.pop_back();
			cleaned.m_materials.m_materialReferences.erase(cleaned.m_materials.m_materialReferences.begin() + 1);
			(new HyrUndoProject("Removed unused definitions", cleaned))->push();
		},
		[](const Project & p) {
			return p.m_conditions.m_kcList.size() == 2 && p.m_materials.m_materialReferences.size() == 3;
		},
		"Removed unused definitions", 0xFF0001, 0, 0xFF0001, 0 });
	// The text is pushed with a line break at its end and expected without it, so a comparison
	// with the raw input would fail.
	cases.push_back({ "ProjectDescription",
		[](const Project &) { (new HyrUndoProjectDescription("<p>Cellar wall, east</p>\n"))->push(); },
		[](const Project & p) { return p.m_comment == "<p>Cellar wall, east</p>"; },
		"Project description modified", 13, 0, 13, 0 });
	cases.push_back({ "ProjectInformation",
		[](const Project & p) {
			// The command takes its values from the carrier, including those left blank:
			// m_userName is not set and is expected to be empty afterwards. The construction ID is
			// copied over for that reason, so that "BW-02" remains.
			Project carrier;
			carrier.m_projectName = "Cellar wall";
			carrier.m_constructionID = p.m_constructionID;
			carrier.m_location = "Halle";
			(new HyrUndoProjectInformation(carrier))->push();
		},
		[](const Project & p) {
			return p.m_projectName == "Cellar wall" && p.m_constructionID == "BW-02" && p.m_userName.empty()
				&& p.m_location == "Halle";
		},
		"Project information modified", 13, 0, 13, 0 });

	// *** modify: 8 with the list type, 5 with the definition type; a new name follows ***
	cases.push_back({ "ModifyBoundaryCond",
		[](const Project & p) { HyrUndoModifyBoundaryCond::createUndoAction(0, renamed(p.m_conditions.m_bcList[0], "Soil heat 1")); },
		[](const Project & p) {
			return p.m_conditions.m_bcList[0].m_name == "Soil heat 1" && p.m_conditions.m_interfaceList[2].m_bcReferences[0] == "Soil heat 1";
		},
		"Modify boundary condition", 8, 1, 8, 1 });
	// The user checked here is the temperature reference of boundary condition 1, which is looked
	// up by the kind of climate condition.
	cases.push_back({ "ModifyClimateCond",
		[](const Project & p) { HyrUndoModifyClimateCond::createUndoAction(0, renamed(p.m_conditions.m_ccList[0], "Ground temperature")); },
		[](const Project & p) {
			return p.m_conditions.m_ccList[0].m_name == "Ground temperature"
				&& p.m_conditions.m_bcList[1].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE] == "Ground temperature";
		},
		"Modify climate condition", 8, 0, 8, 0 });
	// Definitions are used by assignments, so the check follows the name into assignment 11; for
	// field condition, initial condition and output these are assignments 8, 6 and 15.
	cases.push_back({ "ModifyContactCond",
		[](const Project & p) { HyrUndoModifyContactCond::createUndoAction(1, renamed(p.m_conditions.m_kcList[1], "PE barrier")); },
		[](const Project & p) {
			return p.m_conditions.m_kcList[1].m_name == "PE barrier" && p.m_assignments.m_assignmentList[11].m_referenceName == "PE barrier";
		},
		"Modify contact condition", 5, 4, 5, 4 });
	cases.push_back({ "ModifyFieldCond",
		[](const Project & p) { HyrUndoModifyFieldCond::createUndoAction(0, renamed(p.m_conditions.m_fcList[0], "Air leakage")); },
		[](const Project & p) {
			return p.m_conditions.m_fcList[0].m_name == "Air leakage" && p.m_assignments.m_assignmentList[8].m_referenceName == "Air leakage";
		},
		"Modify field condition", 5, 3, 5, 3 });
	cases.push_back({ "ModifyInitialCond",
		[](const Project & p) { HyrUndoModifyInitialCond::createUndoAction(0, renamed(p.m_conditions.m_icList[0], "Damp masonry")); },
		[](const Project & p) {
			return p.m_conditions.m_icList[0].m_name == "Damp masonry" && p.m_assignments.m_assignmentList[6].m_referenceName == "Damp masonry";
		},
		"Modify initial condition", 5, 2, 5, 2 });
	// An interface name is also the prefix of generated climate names. Renaming "Cellar" must
	// therefore change the assignment and turn the reference of boundary condition 2 into one that
	// starts with "Basement:".
	cases.push_back({ "ModifyInterface",
		[](const Project & p) { HyrUndoModifyInterface::createUndoAction(0, renamed(p.m_conditions.m_interfaceList[0], "Basement")); },
		[](const Project & p) {
			return p.m_conditions.m_interfaceList[0].m_name == "Basement" && p.m_assignments.m_assignmentList[4].m_referenceName == "Basement"
				&& p.m_conditions.m_bcList[2].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE]
					== "Basement:IndoorTemperatureDIN4108_2014";
		},
		"Modify interface", 5, 1, 5, 1 });
	cases.push_back({ "ModifyOutput",
		[](const Project & p) {
			HyrUndoModifyOutput::createUndoAction(0, renamed(p.m_outputs.m_outputDefinitions[0], "Inner surface temperature"));
		},
		[](const Project & p) {
			return p.m_outputs.m_outputDefinitions[0].m_name == "Inner surface temperature"
				&& p.m_assignments.m_assignmentList[15].m_referenceName == "Inner surface temperature";
		},
		"Modify output", 5, 5, 5, 5 });
	// Outputs refer to their grid by name, so output 0 must show "hours" after the rename.
	cases.push_back({ "ModifyOutputGrid",
		[](const Project & p) { HyrUndoModifyOutputGrid::createUndoAction(0, renamed(p.m_outputs.m_grids[0], "hours")); },
		[](const Project & p) {
			return p.m_outputs.m_grids[0].m_name == "hours" && p.m_outputs.m_outputDefinitions[0].m_gridName == "hours";
		},
		"Modified output grid", 8, 3, 8, 3 });
	cases.push_back({ "ModifySchedule",
		[](const Project & p) {
			HyrUndoModifySchedule::createUndoAction(0, renamed(p.m_conditions.m_scheduleList[0], "Heating season"));
		},
		[](const Project & p) {
			return p.m_conditions.m_scheduleList[0].m_name == "Heating season"
				&& p.m_conditions.m_fcList[0].m_scheduleName == "Heating season";
		},
		"Modified schedule", 8, 2, 8, 2 });

	// *** material references: 1 added, 2 modified, 3 removed, the same code on undo ***
	cases.push_back({ "AddMaterial",
		[](const Project & p) {
			// A material is known by m_displayName and has no use for renamed(), which sets
			// m_name. The command text is put together from the display name, so the expected text
			// repeats it.
			HYGRION::MaterialReference m = p.m_materials.m_materialReferences[1];
			m.m_displayName = "Mineral wool";
			HyrUndoAddMaterial::createUndoAction(m);
		},
		[](const Project & p) {
			return p.m_materials.m_materialReferences.size() == 5 && p.m_materials.m_materialReferences.back().m_displayName == "Mineral wool";
		},
		"Adding material 'Mineral wool'", 1, 0, 1, 0 });
	cases.push_back({ "ModifyMaterial",
		[](const Project & p) {
			// The first argument of the call is the index to replace. Assignment 1 refers to this
			// material and must take over the new display name.
			HYGRION::MaterialReference m = p.m_materials.m_materialReferences[1];
			m.m_displayName = "Calcium silicate board";
			HyrUndoModifyMaterial::createUndoAction(1, m);
		},
		[](const Project & p) {
			return p.m_materials.m_materialReferences[1].m_displayName == "Calcium silicate board"
				&& p.m_assignments.m_assignmentList[1].m_referenceName == "Calcium silicate board";
		},
		"Modify material reference 'Calcium silicate board'", 2, 0, 2, 0 });
	// Removing index 0 also removes the assignment that used "Lime plaster", from 16 to 15, and
	// the former index 1 moves to the front.
	cases.push_back({ "RemoveMaterial",
		[](const Project &) { HyrUndoRemoveMaterial::createUndoAction(0); },
		[](const Project & p) {
			return p.m_materials.m_materialReferences.size() == 3 && p.m_materials.m_materialReferences[0].m_displayName == "Calcium silicate"
				&& p.m_assignments.m_assignmentList.size() == 15;
		},
		"Removed material 'Lime plaster'", 3, 0, 3, 0 });

	// *** removals: 9 with the list type on redo and undo; definitions 6 and 4 with their type ***
	cases.push_back({ "RemoveBoundaryCond",
		[](const Project &) { test::RemovalAnswers yes; HyrUndoRemoveBoundaryCond::createUndoAction(1); },
		[](const Project & p) {
			return p.m_conditions.m_bcList.size() == 3
				&& p.m_conditions.m_interfaceList[1].m_bcReferences == std::vector<std::string>{ "Soil heat", "Missing condition" };
		},
		"Removed boundary condition 'Soil moisture'", 9, 1, 9, 1 });
	// Two climate conditions are called "Soil RH", at indices 1 and 2, and both go: the list
	// shrinks from 4 to 2. The reference by kind is left as an empty string.
	cases.push_back({ "RemoveClimateCond",
		[](const Project &) { test::RemovalAnswers yes; HyrUndoRemoveClimateCond::createUndoAction(1); },
		[](const Project & p) {
			return p.m_conditions.m_ccList.size() == 2
				&& p.m_conditions.m_bcList[1].m_ccReferences[HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY].empty();
		},
		"Removed climate condition 'Soil RH'", 9, 0, 9, 0 });
	// Users of the schedule are kept and lose only its name, both the boundary condition and the
	// field condition.
	cases.push_back({ "RemoveSchedule",
		[](const Project &) { test::RemovalAnswers yes; HyrUndoRemoveSchedule::createUndoAction(0); },
		[](const Project & p) {
			return p.m_conditions.m_scheduleList.size() == 1 && p.m_conditions.m_bcList[1].m_scheduleName.empty()
				&& p.m_conditions.m_fcList[0].m_scheduleName.empty();
		},
		"Removed schedule 'Heating period'", 9, 2, 9, 2 });
	cases.push_back({ "RemoveOutputGrid",
		[](const Project &) { test::RemovalAnswers yes; HyrUndoRemoveOutputGrid::createUndoAction(0); },
		[](const Project & p) {
			// the output on the grid goes with it, and its two assignments
			return p.m_outputs.m_grids.size() == 1 && p.m_outputs.m_outputDefinitions.size() == 2
				&& p.m_outputs.m_outputDefinitions[0].m_name == "Moisture in brick"
				&& p.m_assignments.m_assignmentList.size() == 14;
		},
		"Removed output grid 'hourly'", 9, 3, 9, 3 });
	// Removal is the mirror of adding a definition: 6 is announced on redo and 4 on undo, with the
	// same type number. The assignment to "Wet masonry" goes along, leaving 15 of 16.
	cases.push_back({ "RemoveDefinitionInitialCond",
		[](const Project &) { HyrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::ST_INITIALCOND, 0); },
		[](const Project & p) {
			return p.m_conditions.m_icList.size() == 1 && p.m_assignments.m_assignmentList.size() == 15;
		},
		"Removed definition 'Wet masonry' of type 'Initial Condition'", 6, 2, 4, 2 });
	cases.push_back({ "RemoveDefinitionFieldCond",
		[](const Project &) { HyrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::ST_FIELDCOND, 0); },
		[](const Project & p) {
			return p.m_conditions.m_fcList.size() == 1 && p.m_assignments.m_assignmentList.size() == 15;
		},
		"Removed definition 'Leakage' of type 'Field Condition'", 6, 3, 4, 3 });
	cases.push_back({ "RemoveDefinitionContactCond",
		[](const Project &) { HyrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::ST_CONTACTCOND, 1); },
		[](const Project & p) {
			return p.m_conditions.m_kcList.size() == 2 && p.m_assignments.m_assignmentList.size() == 15;
		},
		"Removed definition 'Vapour barrier' of type 'Contact Condition'", 6, 4, 4, 4 });
	// "Surface temperature" is assigned twice, so 14 assignments remain here where the
	// neighbouring rows leave 15.
	cases.push_back({ "RemoveDefinitionOutput",
		[](const Project &) { HyrUndoRemoveDefinition::createRemoveDefinitionAction(Assignment::ST_OUTPUT, 0); },
		[](const Project & p) {
			return p.m_outputs.m_outputDefinitions.size() == 2 && p.m_assignments.m_assignmentList.size() == 14;
		},
		"Removed definition 'Surface temperature' of type 'Output File'", 6, 5, 4, 5 });
	// Besides its assignment the interface takes its generated climate names with it, so the
	// temperature reference of boundary condition 2 must be empty afterwards.
	cases.push_back({ "RemoveInterface",
		[](const Project &) { test::RemovalAnswers yes; HyrUndoRemoveInterface::createRemoveDefinitionAction(0); },
		[](const Project & p) {
			return p.m_conditions.m_interfaceList.size() == 2 && p.m_assignments.m_assignmentList.size() == 15
				&& p.m_conditions.m_bcList[2].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE].empty();
		},
		"Removed definition 'Cellar' of type 'Surface/Boundary'", 6, 1, 4, 1 });
	return cases;
}

// The parameter interface is added as a second base, which allows the ordinary command fixture to
// be used with TEST_P.
class HyrUndoCommandProtocol : public test::CommandTest, public ::testing::WithParamInterface<ProtocolCase> {
protected:
	/*! The signal expected for a type and a table data value, as "type:value"; the cell index
		stands as the value of the address the command passes.
	*/
	std::string expected(int type, int data) {
		// For CELL the result depends on m_cellAddress, so the test must store the address from
		// the first signal before it calls this.
		if (data != CELL)
			return std::to_string(type) + ":" + std::to_string(data);
		return std::to_string(type) + ":" + std::to_string(hyrModificationValue(m_cellAddress));
	}

	// Address seen in the signal of the push. Later undo and redo signals are compared with it, so
	// the command has to pass the same address each time.
	void * m_cellAddress = nullptr;
};

} // namespace


TEST_P(HyrUndoCommandProtocol, PushUndoRedoAnnounceAndRoundTrip) {
	const ProtocolCase & c = GetParam();
	// The later checks of flag, title and text mean something only if the project starts out
	// unmodified.
	ASSERT_FALSE(handler().isModified());
	ASSERT_EQ(m_window->windowTitle(), "Hygrion 6.1.8 - commands.h6p");
	const std::string before = text();
	// Also the index of the command about to be pushed, since the stack counts from 0.
	const int count = stack().count();

	c.m_push(project());
	// applied at once, one step, announced once, marked in the title and the Undo action
	EXPECT_TRUE(c.m_changed(project()));
	EXPECT_EQ(stack().count(), count + 1);
	// Looks at the recorder directly and before signalsSent(), which would use up the entry. It is
	// an ASSERT because element 0 is read next.
	ASSERT_EQ(m_recorder->m_signals.size(), 1u);
	if (c.m_redoData == CELL) {
		m_cellAddress = m_recorder->m_signals[0].m_data;
		// The pointer in the signal is untyped; for this row it must point to a CellIndex, and its
		// content is compared, not just its presence.
		const HyrUndoCellDimension::CellIndex * cell = static_cast<const HyrUndoCellDimension::CellIndex *>(m_cellAddress);
		ASSERT_NE(cell, nullptr);
		EXPECT_EQ(*cell, HyrUndoCellDimension::CellIndex(3, 1));
	}
	else {
		// 0 or a small type number
		EXPECT_GE(hyrModificationValue(m_recorder->m_signals[0].m_data), 0);
		// Together with the lower bound this catches a row that sends a real address where a
		// number is expected.
		EXPECT_LE(hyrModificationValue(m_recorder->m_signals[0].m_data), 5);
	}
	EXPECT_EQ(signalsSent(), std::vector<std::string>{ expected(c.m_redoType, c.m_redoData) });
	EXPECT_TRUE(handler().isModified());
	EXPECT_EQ(m_window->windowTitle(), "Hygrion 6.1.8 - commands.h6p*");
	ASSERT_NE(undoAction(), nullptr);
	EXPECT_EQ(undoAction()->text(), "Undo " + c.m_text);
	EXPECT_EQ(stack().command(count)->text(), c.m_text);
	// Taken after the push as the reference for each redo; it must differ from before, or the
	// round trip below would prove nothing.
	const std::string after = text();
	EXPECT_NE(after, before);

	// undo gives back the text before the push, redo the one after; twice, without drift
	for (int round = 0; round < 2; ++round) {
		// The second round repeats the first from the redone state, so a command that stores a
		// slightly altered project when undone or redone shows up there.
		stack().undo();
		EXPECT_EQ(signalsSent(), std::vector<std::string>{ expected(c.m_undoType, c.m_undoData) }) << "round " << round;
		EXPECT_EQ(text(), before) << "round " << round;
		// undo back to the state read from the file clears the flag, redo sets it again
		EXPECT_FALSE(handler().isModified()) << "round " << round;
		EXPECT_EQ(m_window->windowTitle(), "Hygrion 6.1.8 - commands.h6p") << "round " << round;
		stack().redo();
		EXPECT_EQ(signalsSent(), std::vector<std::string>{ expected(c.m_redoType, c.m_redoData) }) << "round " << round;
		EXPECT_EQ(text(), after) << "round " << round;
		EXPECT_TRUE(c.m_changed(project()));
		EXPECT_TRUE(handler().isModified()) << "round " << round;
	}
	// Undo and redo only move the position in the stack, so the number of commands must not have
	// changed.
	EXPECT_EQ(stack().count(), count + 1);

	// an identical second edit is a step of its own, never merged into the first
	c.m_push(project());
	// The same function now meets a project that was already edited: RemoveMaterial, for instance,
	// takes index 0 again, which is another material by then.
	EXPECT_EQ(stack().count(), count + 2);
	ASSERT_EQ(m_recorder->m_signals.size(), 1u);
	// Only the type is compared, because the stored cell address came from the first command.
	EXPECT_EQ(m_recorder->m_signals[0].m_type, c.m_redoType);
}

// ValuesIn copies the rows. The names become part of the test names, so they must be unique and
// consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(AllCommands, HyrUndoCommandProtocol, ::testing::ValuesIn(protocolCases()),
						 [](const ::testing::TestParamInfo<ProtocolCase> & info) { return std::string(info.param.m_name); });


namespace {

// An empty class of its own gives these tests a separate suite name.
class CommandFixtureProject : public test::CommandTest {};

} // namespace

TEST_F(CommandFixtureProject, HoldsWhatTheCommandTestsNeed) {
	// read and written back as the project writer writes it: nothing of the file is lost
	const std::string fileName = m_tmp.file("again.h6p");
	ASSERT_TRUE(project().writeXML(fileName, false));
	EXPECT_EQ(test::readFile(fileName), test::readFile(m_file.toStdString()));

	const Project & p = project();
	// a 2D grid of 10 columns and 3 rows
	EXPECT_EQ(p.m_discretization.geometry(), HYGRION::Disc::GEOMETRY_2D);
	// The rows for the grid count on this: splitting one column of ten has to give eleven.
	EXPECT_EQ(p.m_discretization.m_xSteps.size(), 10u);
	EXPECT_EQ(p.m_discretization.m_ySteps.size(), 3u);
	// every list filled, assignments of every type
	EXPECT_EQ(p.m_materials.m_materialReferences.size(), 4u);
	// The sizes from here on are the starting values of the table. A change to the fixture file
	// that alters one of them also alters the expected sizes in the rows, such as 4 interfaces
	// after an addition.
	EXPECT_EQ(p.m_conditions.m_interfaceList.size(), 3u);
	EXPECT_EQ(p.m_conditions.m_scheduleList.size(), 2u);
	EXPECT_EQ(p.m_conditions.m_ccList.size(), 4u);
	EXPECT_EQ(p.m_conditions.m_bcList.size(), 4u);
	EXPECT_EQ(p.m_conditions.m_icList.size(), 2u);
	EXPECT_EQ(p.m_conditions.m_fcList.size(), 2u);
	EXPECT_EQ(p.m_conditions.m_kcList.size(), 3u);
	EXPECT_EQ(p.m_outputs.m_grids.size(), 2u);
	EXPECT_EQ(p.m_outputs.m_outputDefinitions.size(), 3u);
	// A set drops repeats, so the comparison tells which types occur, not how often.
	std::set<int> types;
	for (const HYGRION::Assignment & a : p.m_assignments.m_assignmentList)
		types.insert(a.m_type);
	EXPECT_EQ(types, std::set<int>({ 0, 1, 2, 3, 4, 5 }));
	// the engineering interface's generated climate names, used by a boundary and a field condition
	const std::map<HYGRION::ClimateCond::condition_t, std::string> generated =
		HYGRION::interfaceClimateNames(p.m_conditions.m_interfaceList[0].interfaceType(), "Cellar");
	// Must hold before the lookups below, as at() throws for a key that is not there.
	ASSERT_EQ(generated.size(), 2u);
	const std::string temperature = generated.at(HYGRION::ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(p.m_conditions.m_bcList[2].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE], temperature);
	EXPECT_EQ(p.m_conditions.m_fcList[0].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE], temperature);
	EXPECT_EQ(p.m_conditions.m_fcList[0].m_ccReferences[HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY],
			  generated.at(HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY));
	EXPECT_EQ(p.m_conditions.m_fcList[0].m_accReferences[HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE],
			  "[current location]::Temperature");
	// duplicate names and references to missing names
	EXPECT_EQ(p.m_conditions.m_interfaceList[1].m_name, p.m_conditions.m_interfaceList[2].m_name);
	// Equal names at different indices show whether a command works by index or by name.
	EXPECT_EQ(p.m_conditions.m_bcList[0].m_name, p.m_conditions.m_bcList[3].m_name);
	// This pair is why removing climate condition 1 is expected to take two entries.
	EXPECT_EQ(p.m_conditions.m_ccList[1].m_name, p.m_conditions.m_ccList[2].m_name);
	EXPECT_EQ(p.m_conditions.m_kcList[0].m_name, p.m_conditions.m_kcList[2].m_name);
	EXPECT_EQ(p.m_materials.m_materialReferences[2].m_displayName, p.m_materials.m_materialReferences[3].m_displayName);
	EXPECT_EQ(p.m_conditions.m_interfaceList[1].m_bcReferences[2], "Missing condition");
	EXPECT_EQ(p.m_conditions.m_bcList[3].m_scheduleName, "Missing schedule");
	EXPECT_EQ(p.m_conditions.m_bcList[3].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE], "Missing climate");
	EXPECT_EQ(p.m_outputs.m_outputDefinitions[2].m_gridName, "missing grid");
	// The Assignments row erases this very entry and then expects "Cellar" in its place.
	EXPECT_EQ(p.m_assignments.m_assignmentList[3].m_referenceName, "Missing material");
}


TEST_F(CommandFixtureProject, OneCommandOfEveryClassUndoneAndRedoneByteForByte) {
	// the table's edits, one of each command class, in an order in which each index is valid
	// on the project that the edits before left
	std::map<std::string, std::function<void(const Project &)> > edits;
	// Makes the rows accessible by name, so the list below can put them in another order than the
	// table.
	for (const ProtocolCase & c : protocolCases())
		edits[c.m_name] = c.m_push;
	// a rename onto the name that a dangling reference of a boundary condition already holds:
	// undo must give "Never" back to the field condition only
	edits["ModifySchedule"] = [](const Project & p) {
		HyrUndoModifySchedule::createUndoAction(1, renamed(p.m_conditions.m_scheduleList[1], "Missing schedule"));
	};
	// Pairs of class name and row name; the first serves the count and the messages, the second
	// finds the edit. The order matters: Assignments erases index 3 before later removals shorten
	// that list, and the schedule at index 1 is renamed before index 0 is removed.
	const std::vector<std::pair<const char *, const char *> > steps = {
		{ "HyrUndoAddContactCond", "AddContactCond" },
		{ "HyrUndoAddFieldCond", "AddFieldCond" },
		{ "HyrUndoAddInitialCond", "AddInitialCond" },
		{ "HyrUndoAddInterface", "AddInterface" },
		{ "HyrUndoAddOutput", "AddOutput" },
		{ "HyrUndoAddListItem", "AddListItemClimateCond" },
		{ "HyrUndoAddMaterial", "AddMaterial" },
		{ "HyrUndoModifySchedule", "ModifySchedule" },
		{ "HyrUndoModifyClimateCond", "ModifyClimateCond" },
		{ "HyrUndoModifyBoundaryCond", "ModifyBoundaryCond" },
		{ "HyrUndoModifyContactCond", "ModifyContactCond" },
		{ "HyrUndoModifyFieldCond", "ModifyFieldCond" },
		{ "HyrUndoModifyInitialCond", "ModifyInitialCond" },
		{ "HyrUndoModifyInterface", "ModifyInterface" },
		{ "HyrUndoModifyOutput", "ModifyOutput" },
		{ "HyrUndoModifyOutputGrid", "ModifyOutputGrid" },
		{ "HyrUndoModifyMaterial", "ModifyMaterial" },
		{ "HyrUndoAssessmentSettings", "AssessmentSettings" },
		{ "HyrUndoInit", "Init" },
		{ "HyrUndoLocationParameter", "LocationParameter" },
		{ "HyrUndoOutputs", "Outputs" },
		{ "HyrUndoSolverSettings", "SolverSettings" },
		{ "HyrUndoCellDimension", "CellDimension" },
		{ "HyrUndoModifyGrid", "ModifyGrid" },
		{ "HyrUndoAssignments", "Assignments" },
		{ "HyrUndoProjectDescription", "ProjectDescription" },
		{ "HyrUndoProjectInformation", "ProjectInformation" },
		{ "HyrUndoRemoveMaterial", "RemoveMaterial" },
		{ "HyrUndoRemoveBoundaryCond", "RemoveBoundaryCond" },
		{ "HyrUndoRemoveClimateCond", "RemoveClimateCond" },
		{ "HyrUndoRemoveSchedule", "RemoveSchedule" },
		{ "HyrUndoRemoveOutputGrid", "RemoveOutputGrid" },
		{ "HyrUndoRemoveDefinition", "RemoveDefinitionContactCond" },
		{ "HyrUndoRemoveInterface", "RemoveInterface" },
		{ "HyrUndoProject", "Project" },
	};
	// Counts different classes, so a class listed twice in place of another is noticed. A new
	// command class needs a new step and a higher number here.
	std::set<std::string> classes;
	for (const auto & step : steps)
		classes.insert(step.first);
	ASSERT_EQ(classes.size(), 35u);

	// T0 ... T35, the project as written before and after each push
	std::vector<std::string> texts{ text() };
	for (std::size_t i = 0; i < steps.size(); ++i) {
		// Without this check a misspelt row name would make operator[] insert an empty function,
		// and calling it would throw.
		ASSERT_EQ(edits.count(steps[i].second), 1u) << steps[i].second;
		edits[steps[i].second](project());
		// An edit that pushed nothing, or more than one command, would shift the match between
		// steps and texts, so the test stops here.
		ASSERT_EQ(stack().count(), static_cast<int>(i + 1)) << steps[i].first;
		texts.push_back(text());
		// Compared with != inside EXPECT_TRUE so that a failure prints the step and not two whole
		// project files.
		EXPECT_TRUE(texts[i + 1] != texts[i]) << steps[i].first << " changed nothing written";
	}
	// Text 0 is the state before the first push, so text 8 follows the eighth step,
	// ModifySchedule; a step inserted ahead of it would change this index. The reference is taken
	// after the loop, since a growing vector could invalidate it.
	const std::string & schedules = texts[8];
	EXPECT_NE(schedules.find("<Schedule name=\"Missing schedule\" enabled=\"false\""), std::string::npos);

	// Counts down to 1, not 0, because the index is unsigned. Undoing step i must give text i - 1:
	// the first undo, with i = 35, leads from text 35 to text 34.
	for (std::size_t i = steps.size(); i > 0; --i) {
		stack().undo();
		// the class of the first step that differs, not the two texts
		ASSERT_TRUE(text() == texts[i - 1]) << "undo of step " << i << ", " << steps[i - 1].first << ", differs";
	}
	// Replays the whole history from the loaded state. Redoing step i has to give text i + 1, and
	// the first difference ends the test, as the steps after it would build on a wrong project.
	for (std::size_t i = 0; i < steps.size(); ++i) {
		stack().redo();
		ASSERT_TRUE(text() == texts[i + 1]) << "redo of step " << i + 1 << ", " << steps[i].first << ", differs";
	}
}
