/*
 * Runs the undoable commands that add, modify and remove material references against the fixture's
 * project. Each test changes the project through a static createUndoAction(), then drives undo and
 * redo on the shared stack and compares the project with snapshots taken earlier. Names are
 * flattened to strings for readable comparisons, text() serves as the check on the project as a
 * whole, and signalsSent() shows what was announced along the way.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include "CommandTestSupport.h"
#include "HyrUndoAddMaterial.h"
#include "HyrUndoModifyMaterial.h"
#include "HyrUndoRemoveMaterial.h"

using HYGRION::Assignment;
using HYGRION::MaterialReference;
using HYGRION::Project;

namespace {

// Display names in list order with duplicates kept, so the fixture's two "Solid brick" references
// show up as two entries.
std::vector<std::string> materialNames(const Project & p) {
	std::vector<std::string> n;
	for (const MaterialReference & m : p.m_materials.m_materialReferences)
		n.push_back(m.m_displayName);
	return n;
}

/*! Type and name of every assignment, as "type:name". */
std::vector<std::string> assignmentNames(const Project & p) {
	// The numeric type keeps equal names apart: "0:Calcium silicate" is a material assignment,
	// "1:Calcium silicate" an interface one.
	std::vector<std::string> n;
	for (const Assignment & a : p.m_assignments.m_assignmentList)
		n.push_back(std::to_string(a.m_type) + ":" + a.m_referenceName);
	return n;
}

class HyrUndoMaterialCommands : public test::CommandTest {};

} // namespace


TEST_F(HyrUndoMaterialCommands, AddingAndUndoingRestoresTheListExactly) {
	// A copy, so renaming it leaves entry 1 of the project untouched.
	MaterialReference wool = project().m_materials.m_materialReferences[1];
	wool.m_displayName = "Mineral wool";
	const std::vector<MaterialReference> previous = project().m_materials.m_materialReferences;
	HyrUndoAddMaterial::createUndoAction(wool);
	EXPECT_EQ(materialNames(project()),
			  (std::vector<std::string>{ "Lime plaster", "Calcium silicate", "Solid brick", "Solid brick", "Mineral wool" }));
	stack().undo();
	// Compares whole references, where materialNames() would notice a changed name only.
	EXPECT_TRUE(project().m_materials.m_materialReferences == previous);

	// an empty list gets one reference and is empty again after undo
	stack().clear();
	// Emptied directly, not by a command, so the undo below has to lead back to this empty list.
	project().m_materials.m_materialReferences.clear();
	HyrUndoAddMaterial::createUndoAction(wool);
	EXPECT_EQ(materialNames(project()), std::vector<std::string>{ "Mineral wool" });
	stack().undo();
	EXPECT_TRUE(project().m_materials.m_materialReferences.empty());
	stack().redo();
	EXPECT_EQ(materialNames(project()), std::vector<std::string>{ "Mineral wool" });
	// One entry each for push, undo, push, undo and redo; clearing the stack and the list adds
	// none.
	EXPECT_EQ(signalsSent(), (std::vector<std::string>{ "1:0", "1:0", "1:0", "1:0", "1:0" }));
}


TEST_F(HyrUndoMaterialCommands, ModificationWithoutNewNameLeavesTheAssignments) {
	const std::vector<std::string> assignments = assignmentNames(project());
	MaterialReference m = project().m_materials.m_materialReferences[1];
	m.m_hatchCode = 7;
	HyrUndoModifyMaterial::createUndoAction(1, m);
	EXPECT_EQ(project().m_materials.m_materialReferences[1].m_hatchCode, 7u);
	EXPECT_EQ(assignmentNames(project()), assignments);
	EXPECT_EQ(signalsSent(), std::vector<std::string>{ "2:0" });
	EXPECT_EQ(stack().command(0)->text(), "Modify material reference 'Calcium silicate'");
}


TEST_F(HyrUndoMaterialCommands, RenameMovesTheMaterialAssignmentsOnly) {
	std::vector<Assignment> & list = project().m_assignments.m_assignmentList;
	// Entry 1 already carries this name in the fixture, so entries 0 to 2 should follow the rename
	// while 3 and 4 stay.
	list[0].m_referenceName = "Calcium silicate";
	list[2].m_referenceName = "Calcium silicate";
	// an interface assignment with the same text and a material assignment differing in case
	list[4].m_referenceName = "Calcium silicate";
	list[3].m_referenceName = "calcium silicate";
	// Taken after the edits above, because undo must return to this prepared state and not to the
	// fixture's.
	const std::string before = text();
	const std::vector<std::string> expectedBefore{ "0:Calcium silicate", "0:Calcium silicate", "0:Calcium silicate",
												   "0:calcium silicate", "1:Calcium silicate" };
	auto watched = [this] {
		std::vector<std::string> n = assignmentNames(project());
		// Both iterators must come from one vector, hence the local n; the list needs at least
		// five entries.
		return std::vector<std::string>(n.begin(), n.begin() + 5);
	};
	ASSERT_EQ(watched(), expectedBefore);

	MaterialReference m = project().m_materials.m_materialReferences[1];
	m.m_displayName = "CaSi board";
	HyrUndoModifyMaterial::createUndoAction(1, m);
	EXPECT_EQ(watched(), (std::vector<std::string>{ "0:CaSi board", "0:CaSi board", "0:CaSi board", "0:calcium silicate",
													"1:Calcium silicate" }));
	stack().undo();
	EXPECT_EQ(watched(), expectedBefore);
	EXPECT_EQ(text(), before);
}


TEST_F(HyrUndoMaterialCommands, RemovalIndexOutOfRangeThrowsAndPushesNothing) {
	const std::string before = text();
	try {
		// The fixture has four references, so 4 is the first index past the end.
		HyrUndoRemoveMaterial::createUndoAction(4);
		// Records the failure without leaving the test, so the checks after the catch block still
		// run.
		ADD_FAILURE() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Material index 4 out of range.");
		EXPECT_STREQ(ex.location(), "[HyrUndoRemoveMaterial::createUndoAction]");
	}
	EXPECT_EQ(stack().count(), 0);
	EXPECT_TRUE(signalsSent().empty());
	EXPECT_EQ(text(), before);
}


TEST_F(HyrUndoMaterialCommands, RemovalTakesTheAssignmentsAndUndoPutsThemBack) {
	// One removal: the index passed in, then the expected command text, the names left in order
	// and the number of assignments left.
	struct Case {
		unsigned int				m_index;
		std::string					m_text;
		std::vector<std::string>	m_materials;
		std::size_t					m_assignments;
	};
	const std::vector<Case> cases = {
		// a used material: its one assignment goes, nobody is asked
		{ 1, "Removed material 'Calcium silicate'", { "Lime plaster", "Solid brick", "Solid brick" }, 15 },
		// two references of one name go together, named once
		{ 3, "Removed material 'Solid brick'", { "Lime plaster", "Calcium silicate" }, 15 },
	};
	const Project fixture = project();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_text);
		stack().clear();
		// The previous pass ends after a redo, with its material gone, so each case needs the
		// fixture's state put back.
		project() = fixture;
		const std::string before = text();
		const std::vector<std::string> assignmentsBefore = assignmentNames(project());

		HyrUndoRemoveMaterial::createUndoAction(c.m_index);
		EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
		EXPECT_EQ(stack().count(), 1);
		EXPECT_EQ(stack().command(0)->text(), QString::fromStdString(c.m_text));
		EXPECT_EQ(materialNames(project()), c.m_materials);
		EXPECT_EQ(project().m_assignments.m_assignmentList.size(), c.m_assignments);
		// the material assignments left name a remaining reference (or the fixture's missing one)
		for (const Assignment & a : project().m_assignments.m_assignmentList) {
			// Interface assignments carry names such as "Cellar" that are not in the material
			// list.
			if (a.m_type != Assignment::ST_MATERIAL)
				continue;
			const bool known = std::find(c.m_materials.begin(), c.m_materials.end(), a.m_referenceName) != c.m_materials.end();
			EXPECT_TRUE(known || a.m_referenceName == "Missing material") << a.m_referenceName;
		}
		// Snapshot of the state after removal, which redo has to reproduce exactly.
		const std::string after = text();

		stack().undo();
		EXPECT_EQ(assignmentNames(project()), assignmentsBefore);
		EXPECT_EQ(text(), before);
		stack().redo();
		EXPECT_EQ(text(), after);
		// Push, undo and redo give one entry each; the second pass expects three as well, so
		// entries must not carry over from the first.
		EXPECT_EQ(signalsSent(), (std::vector<std::string>{ "3:0", "3:0", "3:0" }));
	}
}
