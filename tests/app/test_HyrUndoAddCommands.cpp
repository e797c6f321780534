/*
 * Runs the commands that append one named item to a list of the project and checks the list, the
 * written project and the signals after push, undo and redo. A command is created with new and
 * pushes itself onto the fixture's undo stack; its effect is then read from project(), text() and
 * signalsSent(). The tests rely on signalsSent() giving just what was sent since it was last read,
 * so the place of a call decides which steps it covers. The first test empties the project for
 * each row, the others work on the filled lists of the fixture's project.
 */
#include <functional>
#include <string>
#include <vector>

#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoAddContactCond.h"
#include "HyrUndoAddFieldCond.h"
#include "HyrUndoAddInitialCond.h"
#include "HyrUndoAddInterface.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoAddOutput.h"

using HYGRION::Project;

namespace {

/*! The names of the items of a list, in order. */
template <typename T>
std::vector<std::string> names(const std::vector<T> & list) {
	std::vector<std::string> n;
	for (const T & item : list)
		n.push_back(item.m_name);
	return n;
}

// T stands only in the return type and cannot be deduced, so the caller names it, as in
// named<HYGRION::Schedule>("New"). Members other than the name keep what the default constructor
// gives them.
template <typename T>
T named(const std::string & name) {
	T item;
	item.m_name = name;
	return item;
}

/*! One add command: pushes an item named "New", the names of its list, the signals. */
struct AddCase {
	const char *												m_name;
	// Creates the command inside the call, so it comes into being when the case runs, not when the
	// table is filled.
	std::function<void()>										m_push;
	std::function<std::vector<std::string>(const Project &)>	m_names;
	// Signal expected after the push and again after a redo, written "type:data": "4:3" is type 4
	// with data 3.
	std::string													m_redo;
	std::string													m_undo;
};

class HyrUndoAddCommands : public test::CommandTest {};

} // namespace


TEST_F(HyrUndoAddCommands, AddingToAnEmptyListAndUndoing) {
	// The five commands with a class of their own announce 4 on adding and 6 on undoing,
	// HyrUndoAddListItem announces 7 and 9. There the type of the item selects the list, so its
	// four rows differ in the data, 0 to 3.
	const std::vector<AddCase> cases = {
		{ "contact condition", [] { (new HyrUndoAddContactCond("Add", named<HYGRION::ContactCond>("New")))->push(); },
		  [](const Project & p) { return names(p.m_conditions.m_kcList); }, "4:4", "6:4" },
		{ "field condition", [] { (new HyrUndoAddFieldCond("Add", named<HYGRION::FieldCond>("New")))->push(); },
		  [](const Project & p) { return names(p.m_conditions.m_fcList); }, "4:3", "6:3" },
		{ "initial condition", [] { (new HyrUndoAddInitialCond("Add", named<HYGRION::InitialCond>("New")))->push(); },
		  [](const Project & p) { return names(p.m_conditions.m_icList); }, "4:2", "6:2" },
		{ "interface", [] { (new HyrUndoAddInterface("Add", named<HYGRION::Interface>("New")))->push(); },
		  [](const Project & p) { return names(p.m_conditions.m_interfaceList); }, "4:1", "6:1" },
		{ "output", [] { (new HyrUndoAddOutput("Add", named<HYGRION::OutputFile>("New")))->push(); },
		  [](const Project & p) { return names(p.m_outputs.m_outputDefinitions); }, "4:5", "6:5" },
		{ "climate condition", [] { (new HyrUndoAddListItem("Add", named<HYGRION::ClimateCond>("New")))->push(); },
		  [](const Project & p) { return names(p.m_conditions.m_ccList); }, "7:0", "9:0" },
		{ "boundary condition", [] { (new HyrUndoAddListItem("Add", named<HYGRION::BoundaryCond>("New")))->push(); },
		  [](const Project & p) { return names(p.m_conditions.m_bcList); }, "7:1", "9:1" },
		{ "schedule", [] { (new HyrUndoAddListItem("Add", named<HYGRION::Schedule>("New")))->push(); },
		  [](const Project & p) { return names(p.m_conditions.m_scheduleList); }, "7:2", "9:2" },
		{ "output grid", [] { (new HyrUndoAddListItem("Add", named<HYGRION::OutputGrid>("New")))->push(); },
		  [](const Project & p) { return names(p.m_outputs.m_grids); }, "7:3", "9:3" },
	};
	const std::vector<std::string> none;
	const std::vector<std::string> one = { "New" };
	for (const AddCase & c : cases) {
		SCOPED_TRACE(c.m_name);
		// The expected lists hold one name or none, so each row must start from an empty project.
		// The stack is emptied with it, because the command left by the row before belongs to the
		// project just replaced.
		project() = Project();
		stack().clear();
		c.m_push();
		EXPECT_EQ(c.m_names(project()), one);
		EXPECT_EQ(signalsSent(), std::vector<std::string>{ c.m_redo });
		stack().undo();
		EXPECT_EQ(c.m_names(project()), none);
		// the removal announces the kind that the addition announced
		EXPECT_EQ(signalsSent(), std::vector<std::string>{ c.m_undo });
		stack().redo();
		EXPECT_EQ(c.m_names(project()), one);
		EXPECT_EQ(signalsSent(), std::vector<std::string>{ c.m_redo });
	}
}


TEST_F(HyrUndoAddCommands, TwoAddsUndoneRemoveTheSecondFirst) {
	const std::string before = text();
	// Both copies are taken before the first push: a comes from "Heating foil", b from "Leakage".
	HYGRION::FieldCond a = project().m_conditions.m_fcList[1];
	a.m_name = "Foil A";
	HYGRION::FieldCond b = project().m_conditions.m_fcList[0];
	b.m_name = "Leakage B";
	(new HyrUndoAddFieldCond("New field condition added", a))->push();
	(new HyrUndoAddFieldCond("New field condition added", b))->push();
	EXPECT_EQ(names(project().m_conditions.m_fcList),
			  std::vector<std::string>({ "Leakage", "Heating foil", "Foil A", "Leakage B" }));
	stack().undo();
	EXPECT_EQ(names(project().m_conditions.m_fcList), std::vector<std::string>({ "Leakage", "Heating foil", "Foil A" }));
	stack().undo();
	EXPECT_EQ(text(), before);
	// Read once for the whole test, so it holds both additions and both removals in the order they
	// happened.
	EXPECT_EQ(signalsSent(), std::vector<std::string>({ "4:3", "4:3", "6:3", "6:3" }));
}


TEST_F(HyrUndoAddCommands, RedoAppendsAnEqualCopyAtTheEnd) {
	HYGRION::Interface attic = project().m_conditions.m_interfaceList[0];
	attic.m_name = "Attic";
	(new HyrUndoAddInterface("New interface added", attic))->push();
	// The state with the interface but without the schedule, which the single redo below has to
	// reproduce.
	const std::string pushed = text();
	// a later add of another kind, undone first as the stack demands
	(new HyrUndoAddListItem("New schedule added", named<HYGRION::Schedule>("Summer")))->push();
	stack().undo();
	stack().undo();
	EXPECT_EQ(names(project().m_conditions.m_interfaceList), std::vector<std::string>({ "Cellar", "Soil", "Soil" }));
	// One redo after two undos brings back the interface only; the schedule stays undone, or the
	// text could not equal pushed.
	stack().redo();
	EXPECT_EQ(names(project().m_conditions.m_interfaceList), std::vector<std::string>({ "Cellar", "Soil", "Soil", "Attic" }));
	EXPECT_EQ(text(), pushed);
	// the project's element is a copy: changing it leaves the command's item as it was
	project().m_conditions.m_interfaceList.back().m_name = "Changed";
	// The undo has to remove the element although it is no longer called "Attic". If the rename
	// had reached the command's item, the redo would write "Changed" and the texts would differ.
	stack().undo();
	stack().redo();
	EXPECT_EQ(text(), pushed);
}


TEST_F(HyrUndoAddCommands, DuplicateGoesToTheEndOfTheList) {
	// the editors duplicate under a new name: the copy is appended, not placed beside its original
	HYGRION::FieldCond copy = project().m_conditions.m_fcList[0];
	copy.m_name = "Leakage (copy)";
	(new HyrUndoAddFieldCond("New field condition added", copy))->push();
	EXPECT_EQ(names(project().m_conditions.m_fcList),
			  std::vector<std::string>({ "Leakage", "Heating foil", "Leakage (copy)" }));
	// Index 2 is the appended copy; its references must have come along with it.
	EXPECT_EQ(project().m_conditions.m_fcList[2].m_accReferences[HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE],
			  "[current location]::Temperature");

	// The same with the general list command and a name that occurs twice: the copy of index 1
	// lands at index 4, behind the second "Soil RH" at index 2.
	HYGRION::ClimateCond rh = project().m_conditions.m_ccList[1];
	rh.m_name = "Soil RH (copy)";
	(new HyrUndoAddListItem("Created climate condition 'Soil RH (copy)'", rh))->push();
	EXPECT_EQ(names(project().m_conditions.m_ccList),
			  std::vector<std::string>({ "Soil temperature", "Soil RH", "Soil RH", "[current location]::Temperature",
										 "Soil RH (copy)" }));
}


TEST_F(HyrUndoAddCommands, ListItemChangesOnlyItsOwnList) {
	const std::string before = text();
	// A copy, because project() gives the live object that the push changes.
	const Project old = project();
	HYGRION::Schedule summer;
	summer.m_name = "Summer";
	(new HyrUndoAddListItem("Created schedule 'Summer'", summer))->push();
	EXPECT_EQ(names(project().m_conditions.m_scheduleList), std::vector<std::string>({ "Heating period", "Never", "Summer" }));
	// the default climate condition, boundary condition and output grid it holds stay out
	EXPECT_EQ(names(project().m_conditions.m_ccList), names(old.m_conditions.m_ccList));
	EXPECT_EQ(names(project().m_conditions.m_bcList), names(old.m_conditions.m_bcList));
	EXPECT_EQ(names(project().m_outputs.m_grids), names(old.m_outputs.m_grids));
	// without the new schedule the project is the one before
	Project withoutSchedule = project();
	// Taken off a copy, so the live project still matches the stack when the undo below runs.
	withoutSchedule.m_conditions.m_scheduleList.pop_back();
	EXPECT_EQ(text(withoutSchedule), before);

	stack().undo();
	stack().redo();
	withoutSchedule = project();
	withoutSchedule.m_conditions.m_scheduleList.pop_back();
	EXPECT_EQ(text(withoutSchedule), before);
}
