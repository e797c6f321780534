// The grid tools of the construction editor page that come with the discretisation dialog:
// merge, discretise, automatic generation, removal of the calculation grid, mirroring, void
// regions and the switch to rotation symmetry, each with its undo.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QMessageBox>

#include <gtest/gtest.h>

#include "DiscDialogFixture.h"

using test::DiscDialogTest;

namespace {

/*! A small 2D construction, 0.5 m wide, 0.3 m high and 0.5 m deep:
	columns 0.1 0.1 0.05 0.05 0.1 0.1, rows 0.1 0.2;
	[0] Brick over columns 0-4, [1] Insulation in column 5 (both rows), [2] the interface "Out" on
	the left side of column 0, [3] the coordinate output "T" at (0.1, 0.05).
	Columns 0 to 4 are alike (the interface lies on the outer side of column 0, which a merge
	keeps); column 5 differs by its material.
*/
class GridToolsTest : public DiscDialogTest {
protected:
	void SetUp() override {
		DiscDialogTest::SetUp();
		resetProject();
	}

	/*! The construction below, with an empty undo stack and no selection. */
	void resetProject() {
		using A = HYGRION::Assignment;
		stack().clear();
		setGrid({ 0.1, 0.1, 0.05, 0.05, 0.1, 0.1 }, { 0.1, 0.2 }, { 0.5 },
				{ range(A::ST_MATERIAL, "Brick", 0, 0, 4, 1), range(A::ST_MATERIAL, "Insulation", 5, 0, 5, 1),
				  side("Out", A::SL_LEFT, 0, 0, 0, 1), coordinate(0.1, 0.05) });
	}

	/*! Steps (x, y, z) and assignments: ranges with the location of side assignments, points. */
	std::string grid() { return describe(true); }

	HyrDiscDialog * discDialog() { return m_widget->findChild<HyrDiscDialog *>(); }
};

const char * const INITIAL = "x=0.1,0.1,0.05,0.05,0.1,0.1 y=0.1,0.2 z=0.5 | Brick 0-4,0-1 | Insulation 5-5,0-1"
							 " | Out 0-0,0-1 Left | T(0.1;0.05)";

/*! Chooses equal elements of the given count and presses the button. */
test::ModalScript::Step equidistant(int count, QDialogButtonBox::StandardButton button) {
	return [count, button](QWidget * w) {
		w->findChild<QRadioButton *>("radioButtonEquidistant")->click();
		w->findChild<QSpinBox *>("spinBoxEquiElementCount")->setValue(count);
		w->findChild<QDialogButtonBox *>("buttonBox")->button(button)->click();
	};
}

} // namespace


TEST_F(GridToolsTest, EditsAndTheirUndo) {
	ASSERT_EQ(grid(), INITIAL);
	const char * const NO_SELECTION = "";
	struct Case {
		const char *	m_name;
		/*! Selection "firstColumn firstRow lastColumn lastRow", or none. */
		const char *	m_selection;
		/*! Prepares the project before the action (may be null). */
		std::function<void()>	m_prepare;
		const char *	m_action;
		/*! Answers of the dialogs that open. */
		std::vector<test::ModalScript::Step>	m_answers;
		/*! Text of the refusal box; empty when none shows. */
		const char *	m_refusal;
		/*! Undo text of the pushed command; empty when nothing is pushed. */
		const char *	m_undoText;
		std::string		m_after;
		/*! Selection afterwards, as the status field shows it. */
		const char *	m_selectionAfter;
	};
	auto rsym = [this]() {
		project().m_discretization.m_zSteps.m_data = { 0 };
		replaceProject();
	};
	const Case cases[] = {
		{ "merge three alike columns", "1 0 3 1", nullptr, "actionMergeColumns", {}, "", "Columns merged",
		  "x=0.1,0.2,0.1,0.1 y=0.1,0.2 z=0.5 | Brick 0-2,0-1 | Insulation 3-3,0-1 | Out 0-0,0-1 Left | T(0.1;0.05)",
		  "1,0  1,1" },
		{ "merge across a material boundary", "4 0 5 1", nullptr, "actionMergeColumns", { test::click(QMessageBox::Ok) },
		  "The selected columns cannot be merged into a single column.", "", INITIAL, "4,0  5,1" },
		{ "merge a single column", "2 0 2 0", nullptr, "actionMergeColumns", {}, "", "Columns merged", INITIAL,
		  "2,0  2,0" },
		{ "merge both rows", "0 0 0 1", nullptr, "actionMergeRows", {}, "", "Rows merged",
		  "x=0.1,0.1,0.05,0.05,0.1,0.1 y=0.3 z=0.5 | Brick 0-4,0-0 | Insulation 5-5,0-0 | Out 0-0,0-0 Left"
		  " | T(0.1;0.05)", "0,0  0,0" },
		{ "discretise column 4 in 4 equal elements", "4 0 4 1", nullptr, "actionDiscretizeColumns",
		  { equidistant(4, QDialogButtonBox::Ok) }, "", "Column grid generated",
		  "x=0.1,0.1,0.05,0.05,0.025,0.025,0.025,0.025,0.1 y=0.1,0.2 z=0.5 | Brick 0-7,0-1 | Insulation 8-8,0-1"
		  " | Out 0-0,0-1 Left | T(0.1;0.05)", "4,0  7,1" },
		{ "discretise row 1 in 2 equal elements", "0 1 5 1", nullptr, "actionDiscretizeRows",
		  { equidistant(2, QDialogButtonBox::Ok) }, "", "Row grid generated",
		  "x=0.1,0.1,0.05,0.05,0.1,0.1 y=0.1,0.1,0.1 z=0.5 | Brick 0-4,0-2 | Insulation 5-5,0-2 | Out 0-0,0-2 Left"
		  " | T(0.1;0.05)", "0,1  5,2" },
		{ "discretising columns that are not alike", "4 0 5 1", nullptr, "actionDiscretizeColumns",
		  { test::click(QMessageBox::Ok) }, "The selected columns cannot be merged into a single column.", "", INITIAL,
		  "4,0  5,1" },
		{ "a cancelled discretisation", "4 0 4 1", nullptr, "actionDiscretizeColumns", { test::cancel() }, "", "",
		  INITIAL, "4,0  4,1" },
		{ "remove the calculation grid", NO_SELECTION, nullptr, "actionRemoveDiscretization", {}, "",
		  "Calculation grid removed",
		  "x=0.4,0.1 y=0.3 z=0.5 | Brick 0-0,0-0 | Insulation 1-1,0-0 | Out 0-0,0-0 Left | T(0.1;0.05)", "---" },
		{ "remove the calculation grid of the selection", "3 0 4 0", nullptr, "actionRemoveDiscretization", {}, "",
		  "Calculation grid removed",
		  "x=0.1,0.1,0.05,0.15,0.1 y=0.1,0.2 z=0.5 | Brick 0-3,0-1 | Insulation 4-4,0-1 | Out 0-0,0-1 Left"
		  " | T(0.1;0.05)", "---" },
		// 0.5 - 0.1 = 0.4 for the point; the interface moves from the left to the right side
		{ "mirror left/right", NO_SELECTION, nullptr, "actionMirrorLeftRight", {}, "", "Mirrored construction left/right",
		  "x=0.1,0.1,0.05,0.05,0.1,0.1 y=0.1,0.2 z=0.5 | Brick 1-5,0-1 | Insulation 0-0,0-1 | Out 5-5,0-1 Right"
		  " | T(0.4;0.05)", "---" },
		{ "mirror top/bottom", NO_SELECTION, nullptr, "actionMirrorTopBottom", {}, "", "Mirrored construction top/bottom",
		  "x=0.1,0.1,0.05,0.05,0.1,0.1 y=0.2,0.1 z=0.5 | Brick 0-4,0-1 | Insulation 5-5,0-1 | Out 0-0,0-1 Left"
		  " | T(0.1;0.25)", "---" },
		{ "mirror top/bottom of a rotation-symmetric grid", NO_SELECTION, rsym, "actionMirrorTopBottom", {}, "",
		  "Mirrored construction top/bottom",
		  "x=0.1,0.1,0.05,0.05,0.1,0.1 y=0.2,0.1 z=0 | Brick 0-4,0-1 | Insulation 5-5,0-1 | Out 0-0,0-1 Left"
		  " | T(0.1;0.25)", "---" },
		{ "void region", "1 0 2 0", nullptr, "actionAssignVoidMaterial", {}, "", "Void region created",
		  std::string(INITIAL).append(" | VOID 1-2,0-0").c_str(), "---" },
		{ "rotation symmetric on", NO_SELECTION, nullptr, "actionRotationSymmetricGeometry", {}, "",
		  "Switch between rotation symmetric and regular geometry",
		  "x=0.1,0.1,0.05,0.05,0.1,0.1 y=0.1,0.2 z=0 | Brick 0-4,0-1 | Insulation 5-5,0-1 | Out 0-0,0-1 Left"
		  " | T(0.1;0.05)", "---" },
		{ "rotation symmetric off: 1 m deep, whatever the depth before", NO_SELECTION,
		  [this]() { action("actionRotationSymmetricGeometry")->toggle(); },
		  "actionRotationSymmetricGeometry", {}, "", "Switch between rotation symmetric and regular geometry",
		  "x=0.1,0.1,0.05,0.05,0.1,0.1 y=0.1,0.2 z=1 | Brick 0-4,0-1 | Insulation 5-5,0-1 | Out 0-0,0-1 Left"
		  " | T(0.1;0.05)", "---" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		resetProject();
		if (discDialog() != nullptr)
			forgetAnswered(discDialog());
		if (c.m_prepare)
			c.m_prepare();
		if (*c.m_selection != '\0') {
			unsigned int x1, y1, x2, y2;
			ASSERT_EQ(std::sscanf(c.m_selection, "%u %u %u %u", &x1, &y1, &x2, &y2), 4);
			select(x1, y1, x2, y2);
		}
		const HYGRION::Disc discBefore = project().m_discretization;
		const HYGRION::Assignments assignmentsBefore = project().m_assignments;
		const int index = stack().index();
		{
			test::ModalScript script(c.m_answers);
			QAction * a = action(c.m_action);
			if (a->isCheckable())
				a->toggle();
			else
				a->trigger();
			ASSERT_EQ(script.count(), static_cast<int>(c.m_answers.size())) << script.classes();
			if (*c.m_refusal != '\0') {
				EXPECT_EQ(script.m_seen.back().m_title.toStdString(), "Invalid selection");
				EXPECT_EQ(script.m_seen.back().m_text.toStdString(), c.m_refusal);
			}
		}
		EXPECT_EQ(grid(), c.m_after);
		EXPECT_EQ(text("lineEditSelection"), c.m_selectionAfter);
		expectUndoable(index, c.m_undoText, discBefore, assignmentsBefore, [this]() { return grid(); }, c.m_after);
	}
}


TEST_F(GridToolsTest, MirroringTwiceRestoresTheConstruction) {
	for (const char * name : { "actionMirrorLeftRight", "actionMirrorTopBottom" }) {
		SCOPED_TRACE(name);
		action(name)->trigger();
		EXPECT_NE(grid(), INITIAL);
		action(name)->trigger();
		EXPECT_EQ(grid(), INITIAL);
		EXPECT_EQ(stack().index(), 2);
		resetProject();
	}
}


TEST_F(GridToolsTest, RotationSymmetryForbidsMirroringLeftRight) {
	QAction * rotation = action("actionRotationSymmetricGeometry");
	QAction * mirror = action("actionMirrorLeftRight");
	ASSERT_TRUE(mirror->isEnabled());
	rotation->toggle();
	EXPECT_FALSE(mirror->isEnabled());
	// the slot refuses as well, whatever calls it
	QMetaObject::invokeMethod(m_widget, "on_actionMirrorLeftRight_triggered");
	EXPECT_EQ(stack().index(), 1);
	rotation->toggle();
	EXPECT_TRUE(mirror->isEnabled());
	EXPECT_EQ(numbers(project().m_discretization.m_zSteps.m_data), "1");
	stack().undo();
	EXPECT_TRUE(rotation->isChecked());
	EXPECT_FALSE(mirror->isEnabled());
	stack().undo();
	EXPECT_FALSE(rotation->isChecked());
	EXPECT_EQ(numbers(project().m_discretization.m_zSteps.m_data), "0.5");
}


TEST_F(GridToolsTest, ApplyPushesEachCandidateAndGoesOnFromTheAppliedGrid) {
	select(4, 0, 4, 1);
	std::vector<std::string> applied;
	test::ModalScript script({ [&](QWidget * w) {
		w->findChild<QRadioButton *>("radioButtonEquidistant")->click();
		QSpinBox * count = w->findChild<QSpinBox *>("spinBoxEquiElementCount");
		QPushButton * apply = w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Apply);
		count->setValue(2);
		apply->click();
		applied.push_back(grid());
		// the two new columns are merged back before they are split again
		count->setValue(4);
		apply->click();
		applied.push_back(grid());
		static_cast<QDialog *>(w)->reject();
	} });
	action("actionDiscretizeColumns")->trigger();
	ASSERT_EQ(script.count(), 1);
	const std::string two = "x=0.1,0.1,0.05,0.05,0.05,0.05,0.1 y=0.1,0.2 z=0.5 | Brick 0-5,0-1 | Insulation 6-6,0-1"
							" | Out 0-0,0-1 Left | T(0.1;0.05)";
	const std::string four = "x=0.1,0.1,0.05,0.05,0.025,0.025,0.025,0.025,0.1 y=0.1,0.2 z=0.5 | Brick 0-7,0-1"
							 " | Insulation 8-8,0-1 | Out 0-0,0-1 Left | T(0.1;0.05)";
	ASSERT_EQ(applied.size(), 2u);
	EXPECT_EQ(applied[0], two);
	EXPECT_EQ(applied[1], four);
	// Cancel after Apply keeps what was applied
	ASSERT_EQ(stack().index(), 2);
	EXPECT_EQ(stack().text(0).toStdString(), "Column grid generated");
	EXPECT_EQ(stack().text(1).toStdString(), "Column grid generated");
	EXPECT_EQ(grid(), four);
	stack().undo();
	EXPECT_EQ(grid(), two);
	stack().undo();
	EXPECT_EQ(grid(), INITIAL);
}


TEST_F(GridToolsTest, AutomaticGenerationAlsoOnThreeDimensionalGrids) {
	// two slices; the insulation only in the back one and an interface on top: every direction
	// has a boundary to refine towards
	std::vector<HYGRION::Assignment> list = project().m_assignments.m_assignmentList;
	for (HYGRION::Assignment & a : list)
		a.m_range.z2 = a.m_referenceName == "Insulation" ? 0 : 1;
	list.push_back(side("In", HYGRION::Assignment::SL_TOP, 0, 1, 5, 1));
	list.back().m_range.z2 = 1;
	setGrid(project().m_discretization.m_xSteps.m_data, project().m_discretization.m_ySteps.m_data, { 0.25, 0.25 },
			list);
	const HYGRION::Disc before = project().m_discretization;

	// the other grid edits leave a 3D grid alone
	select(1, 0, 3, 1);
	action("actionMergeColumns")->trigger();
	QMetaObject::invokeMethod(m_widget, "on_actionMirrorTopBottom_triggered");
	EXPECT_EQ(stack().index(), 0);

	std::string zBox;
	test::ModalScript script({ [&](QWidget * w) {
		const QCheckBox * z = w->findChild<QCheckBox *>("checkBoxZDir");
		zBox = std::string(z->isEnabled() ? "enabled" : "disabled") + (z->isChecked() ? " checked" : "");
		QDialogButtonBox * buttons = w->findChild<QDialogButtonBox *>("buttonBox");
		buttons->button(QDialogButtonBox::Apply)->click();
		buttons->button(QDialogButtonBox::Ok)->click();
	} });
	action("actionAutoDiscretization")->trigger();
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(zBox, "enabled checked");
	ASSERT_EQ(stack().index(), 2);
	EXPECT_EQ(stack().text(0).toStdString(), "Grid generated (automatic)");
	EXPECT_EQ(stack().text(1).toStdString(), "Automatic grid generation");
	// refined in all three directions; the refined grid keeps the construction's size
	const HYGRION::Disc & after = project().m_discretization;
	EXPECT_GT(after.m_xSteps.m_data.size(), before.m_xSteps.m_data.size());
	EXPECT_GT(after.m_ySteps.m_data.size(), before.m_ySteps.m_data.size());
	EXPECT_GT(after.m_zSteps.m_data.size(), before.m_zSteps.m_data.size());
	double depth = 0;
	for (double dz : after.m_zSteps.m_data)
		depth += dz;
	EXPECT_NEAR(depth, 0.5, 1e-12);
	stack().undo();
	stack().undo();
	EXPECT_TRUE(project().m_discretization == before);
}
