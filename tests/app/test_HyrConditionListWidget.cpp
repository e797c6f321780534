#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_InitialCond.h>

#include <QtVela_ValidatingLineEdit.h>

#include "ConditionDocksFixture.h"
#include "HyrConditionListWidget.h"
#include "HyrContactConditionEditDialog.h"
#include "HyrFieldConditionEditDialog.h"
#include "HyrInitialConditionEditDialog.h"
#include "HyrUndoAddContactCond.h"
#include "HyrUndoAssignments.h"

using HYGRION::Assignment;

namespace {

const std::vector<unsigned int> BETWEEN_MATERIALS = { 4, 4, 4, 4 };

/*! Condition lists of their own over the stand-in view, besides the main window's docks. */
class ConditionList : public test::ConditionDocksTest {
protected:
	void SetUp() override {
		test::ConditionDocksTest::SetUp();
		m_view.reset(new test::RecordingConstructionView);
		m_highlights.reset(new test::HighlightRecorder(*m_window));
	}
	void TearDown() override {
		m_lists.clear();
		m_highlights.reset();
		m_view.reset();
		test::ConditionDocksTest::TearDown();
	}

	/*! A new list of the type over the stand-in view, filled as after opening a project. */
	HyrConditionListWidget * makeList(int type) {
		m_lists.emplace_back(new HyrConditionListWidget(nullptr, type, m_view.get()));
		m_lists.back()->onModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		return m_lists.back().get();
	}

	static QTableWidget * table(QWidget * l) { return test::listTable(l); }
	static QAction * action(QWidget * l, const char * name) { return test::listAction(l, name); }
	static std::vector<std::string> rows(QWidget * l) { return test::listRows(l); }
	static QTableWidget * assignmentsTable(QWidget * l) { return l->findChild<QTableWidget *>("tableWidgetAssignments"); }

	/*! "<swatch colour> <tool tip>" per row. */
	static std::vector<std::string> swatches(QWidget * l) {
		std::vector<std::string> texts;
		QTableWidget * t = table(l);
		for (int r = 0; r < t->rowCount(); ++r)
			texts.push_back(t->item(r, 0)->background().color().name().toStdString() + " " + t->item(r, 1)->toolTip().toStdString());
		return texts;
	}
	/*! The enabled ones among the five assign actions, by their text (a hidden action is never enabled). */
	static std::vector<std::string> assignActions(QWidget * l) {
		std::vector<std::string> enabled;
		for (const char * name : { "actionAssign", "actionAssignLeft", "actionAssignRight", "actionAssignBottom", "actionAssignTop" })
			if (action(l, name)->isEnabled())
				enabled.push_back(action(l, name)->text().toStdString());
		return enabled;
	}
	/*! "<type> <location> <range> <reference>" of an assignment. */
	static std::string describe(const Assignment & a) {
		std::ostringstream s;
		s << a.m_type << " " << a.m_location << " " << a.m_range.x1 << " " << a.m_range.y1 << " " << a.m_range.z1 << " "
		  << a.m_range.x2 << " " << a.m_range.y2 << " " << a.m_range.z2 << " " << a.m_referenceName;
		return s.str();
	}
	std::string lastAssignment() { return describe(project().m_assignments.m_assignmentList.back()); }

	std::unique_ptr<test::RecordingConstructionView>		m_view;
	std::unique_ptr<test::HighlightRecorder>				m_highlights;
	std::vector<std::unique_ptr<HyrConditionListWidget> >	m_lists;
};

} // namespace


TEST_F(ConditionList, ShowsSwatchesToolTipsAndWhatIsUsed) {
	HyrConditionListWidget * ic = makeList(Assignment::ST_INITIALCOND);
	HyrConditionListWidget * fc = makeList(Assignment::ST_FIELDCOND);
	HyrConditionListWidget * kc = makeList(Assignment::ST_CONTACTCOND);
	EXPECT_EQ(rows(ic), std::vector<std::string>({ "Start temperature", "~Humid" }));
	EXPECT_EQ(swatches(ic), std::vector<std::string>({ "#e00000 ", "#5e8deb " }));
	EXPECT_EQ(rows(fc), std::vector<std::string>({ "Rain leak", "~Heater" }));
	EXPECT_EQ(swatches(fc), std::vector<std::string>({ "#7fff00 Rain penetration source", "#e00000 Simple energy source" }));
	// "Paint layer" is named only by a boundary condition
	EXPECT_EQ(rows(kc), std::vector<std::string>({ "Paint layer", "Glue", "~Loose joint" }));
	EXPECT_EQ(swatches(kc), std::vector<std::string>({ "#ffffff ", "#ffffff ", "#ffffff " }));
	QTableWidget * t = table(kc);
	EXPECT_EQ(t->columnCount(), 2);
	EXPECT_EQ(t->columnWidth(0), 25);
	EXPECT_EQ(t->item(0, 0)->flags(), Qt::ItemIsEnabled);
	EXPECT_EQ(t->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

	// the assign actions of each kind; nothing is enabled without a current row
	for (HyrConditionListWidget * l : { ic, fc, kc }) {
		const bool contact = l == kc;
		EXPECT_EQ(action(l, "actionAssign")->isVisible(), !contact);
		for (const char * side : { "actionAssignLeft", "actionAssignRight", "actionAssignBottom", "actionAssignTop" })
			EXPECT_EQ(action(l, side)->isVisible(), contact) << side;
		EXPECT_FALSE(test::rowActionsEnabled(l));
		EXPECT_TRUE(action(l, "actionAdd")->isEnabled());
	}
	m_view->select(1, 4, 3, 5, BETWEEN_MATERIALS);
	EXPECT_TRUE(assignActions(kc).empty());

	// an assignment of its type makes a condition used; undone, it is unused again
	HYGRION::Assignments assignments = project().m_assignments;
	Assignment a;
	a.m_type = Assignment::ST_INITIALCOND;
	a.m_referenceName = "Humid";
	a.m_range.set(0, 0, 0, 0, 0, 0);
	assignments.m_assignmentList.push_back(a);
	(new HyrUndoAssignments("assign", assignments))->push();
	EXPECT_EQ(rows(ic), std::vector<std::string>({ "Start temperature", "Humid" }));
	// another type's assignment of that name does not count
	EXPECT_EQ(rows(kc), std::vector<std::string>({ "Paint layer", "Glue", "~Loose joint" }));
	stack().undo();
	EXPECT_EQ(rows(ic), std::vector<std::string>({ "Start temperature", "~Humid" }));

	// the swatches of every type, white without type; a field condition's tool tip names its type
	project().m_conditions.m_icList.clear();
	for (int type = 0; type <= HYGRION::InitialCond::NUM_IC; ++type) {
		HYGRION::InitialCond cond;
		cond.m_name = "IC " + std::to_string(type);
		cond.m_type = static_cast<HYGRION::InitialCond::condition_t>(type);
		project().m_conditions.m_icList.push_back(cond);
	}
	project().m_conditions.m_fcList.clear();
	for (int type = 0; type <= HYGRION::FieldCond::NUM_FC; ++type) {
		HYGRION::FieldCond cond;
		cond.m_name = "FC " + std::to_string(type);
		cond.m_type = static_cast<HYGRION::FieldCond::condition_t>(type);
		project().m_conditions.m_fcList.push_back(cond);
	}
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	EXPECT_EQ(swatches(ic), std::vector<std::string>({ "#e00000 ", "#0000d5 ", "#0000d5 ", "#0000d5 ", "#5e8deb ", "#0000d5 ",
													   "#442222 ", "#aaaaaa ", "#aaaaaa ", "#aaaaaa ", "#ffffff " }));
	EXPECT_EQ(swatches(fc), std::vector<std::string>({
		"#e00000 Simple energy source", "#0000d5 Moisture source", "#8c0098 Longwave radiation source", "#1ac2f3 Air change source",
		"#5e8deb Convective leakage source", "#df8e2d Water flow source", "#442222 Simple VOC source",
		"#7fff00 Rain penetration source", "#e00000 Heat exchanger source", "#0000d5 Water convection source",
		"#e00000 Volume radiation absorption", "#ffffff " }));
}


TEST_F(ConditionList, AssignAppendsTheSelectedCellsAndKeepsThemSelected) {
	HyrConditionListWidget * ic = makeList(Assignment::ST_INITIALCOND);
	m_view->select(1, 4, 3, 5, BETWEEN_MATERIALS);
	EXPECT_TRUE(assignActions(ic).empty());
	table(ic)->setCurrentCell(0, 1);
	EXPECT_EQ(assignActions(ic), std::vector<std::string>({ "Assign" }));
	const std::size_t before = project().m_assignments.m_assignmentList.size();
	const std::size_t selections = m_view->m_selections.size();

	action(ic, "actionAssign")->trigger();
	EXPECT_EQ(stack().undoText(), "Assigned initial condition 'Start temperature'");
	ASSERT_EQ(project().m_assignments.m_assignmentList.size(), before + 1);
	EXPECT_EQ(lastAssignment(), "2 0 1 4 0 3 5 0 Start temperature");
	// the same cells are selected again, so the action stays available
	ASSERT_EQ(m_view->m_selections.size(), selections + 1);
	EXPECT_EQ(m_view->m_selections.back(), KOR::rectangle<unsigned int>(1, 5, 3, 4));
	EXPECT_EQ(m_view->m_selectedRect, KOR::rectangle<unsigned int>(1, 5, 3, 4));
	EXPECT_EQ(assignActions(ic), std::vector<std::string>({ "Assign" }));

	// assigned twice: two equal assignments, both in the assignments table
	action(ic, "actionAssign")->trigger();
	const std::vector<Assignment> & list = project().m_assignments.m_assignmentList;
	ASSERT_EQ(list.size(), before + 2);
	EXPECT_TRUE(list[before] == list[before + 1]);
	QTableWidget * assigned = assignmentsTable(ic);
	ASSERT_EQ(assigned->rowCount(), 3);
	EXPECT_EQ(assigned->item(1, 0)->text(), "1 4 3 5");
	EXPECT_EQ(assigned->item(2, 0)->text(), "1 4 3 5");

	// without selection nothing can be assigned
	m_view->clear();
	EXPECT_TRUE(assignActions(ic).empty());
	const int steps = stack().count();
	QMetaObject::invokeMethod(ic, "onAssignTriggered", Qt::DirectConnection);
	EXPECT_EQ(stack().count(), steps);

	// the field condition list assigns with its own text
	HyrConditionListWidget * fc = makeList(Assignment::ST_FIELDCOND);
	table(fc)->setCurrentCell(1, 1);
	m_view->select(0, 0, 0, 0, { 2, 4, 2, 4 });
	action(fc, "actionAssign")->trigger();
	EXPECT_EQ(stack().undoText(), "Assigned source/sink (field condition) 'Heater'");
	EXPECT_EQ(lastAssignment(), "3 0 0 0 0 0 0 0 Heater");
	EXPECT_EQ(rows(fc), std::vector<std::string>({ "Rain leak", "Heater" }));
}


TEST_F(ConditionList, ContactListAssignsTheSidesThatLieBetweenMaterials) {
	HyrConditionListWidget * kc = makeList(Assignment::ST_CONTACTCOND);
	table(kc)->setCurrentCell(2, 1);
	// a side is offered only when its classification is exactly "material on both sides"
	struct Sides { std::vector<unsigned int> m_types; std::vector<std::string> m_enabled; };
	const Sides sides[] = {
		{ { 4, 4, 4, 4 }, { "Assign from left", "Assign from right", "Assign from bottom", "Assign from top" } },
		{ { 4, 2, 1, 4 }, { "Assign from left", "Assign from top" } },
		{ { 5, 12, 6, 8 }, {} },
		{ { 1, 4, 4, 2 }, { "Assign from right", "Assign from bottom" } },
	};
	for (const Sides & s : sides) {
		m_view->select(1, 4, 3, 5, s.m_types);
		EXPECT_EQ(assignActions(kc), s.m_enabled);
	}

	struct Side { const char * m_action; const char * m_assignment; };
	const Side assigned[] = {
		{ "actionAssignTop", "4 4 1 5 0 3 5 0 Loose joint" },
		{ "actionAssignLeft", "4 1 1 4 0 1 5 0 Loose joint" },
		{ "actionAssignRight", "4 2 3 4 0 3 5 0 Loose joint" },
		{ "actionAssignBottom", "4 3 1 4 0 3 4 0 Loose joint" },
	};
	m_view->select(1, 4, 3, 5, BETWEEN_MATERIALS);
	for (const Side & s : assigned) {
		action(kc, s.m_action)->trigger();
		EXPECT_EQ(lastAssignment(), s.m_assignment) << s.m_action;
		EXPECT_EQ(stack().undoText(), "Assigned resistance (contact condition) 'Loose joint'");
	}
	EXPECT_EQ(rows(kc), std::vector<std::string>({ "Paint layer", "Glue", "Loose joint" }));
	// the same side twice: two equal assignments
	const std::size_t count = project().m_assignments.m_assignmentList.size();
	action(kc, "actionAssignTop")->trigger();
	action(kc, "actionAssignTop")->trigger();
	const std::vector<Assignment> & list = project().m_assignments.m_assignmentList;
	ASSERT_EQ(list.size(), count + 2);
	EXPECT_TRUE(list[count] == list[count + 1]);
}


TEST_F(ConditionList, SideClassificationOfTheRealConstructionView) {
	// the main window's contact list over the window's construction view of the 6 x 7 wall, whose
	// top right cell (5, 6) holds no material
	QDockWidget * dock = m_window->findChild<QDockWidget *>("KCDockWidget");
	ASSERT_NE(dock, nullptr);
	EXPECT_EQ(dock->windowTitle(), "Resistances/Contact Conditions");
	HyrConditionListWidget * kc = qobject_cast<HyrConditionListWidget *>(dock->widget());
	ASSERT_NE(kc, nullptr);
	HyrConstructionGraphicsView * view = m_window->findChild<HyrConstructionGraphicsView *>();
	ASSERT_NE(view, nullptr);
	ASSERT_EQ(view->m_columnCount, 6u);
	table(kc)->setCurrentCell(1, 1);

	struct Selection { KOR::rectangle<unsigned int> m_cells; std::vector<std::string> m_enabled; };
	const Selection selections[] = {
		{ { 1, 5, 3, 4 }, { "Assign from left", "Assign from right", "Assign from bottom", "Assign from top" } },
		// at the left and bottom edges of the grid
		{ { 0, 0, 1, 0 }, { "Assign from right", "Assign from top" } },
		// beside the empty cell above and at the right edge
		{ { 5, 5, 5, 5 }, { "Assign from left", "Assign from bottom" } },
		// the empty cell itself
		{ { 5, 6, 5, 6 }, {} },
	};
	for (const Selection & s : selections) {
		view->selectCells(s.m_cells);
		std::ostringstream cells;
		s.m_cells.print(cells);
		EXPECT_EQ(assignActions(kc), s.m_enabled) << cells.str();
	}

	// assigned, the view is rebuilt and shows the same cells selected
	view->selectCells({ 1, 5, 3, 4 });
	action(kc, "actionAssignLeft")->trigger();
	EXPECT_EQ(lastAssignment(), "4 1 1 4 0 1 5 0 Glue");
	EXPECT_EQ(view->m_selectedRect, KOR::rectangle<unsigned int>(1, 5, 3, 4));
	EXPECT_EQ(assignActions(kc).size(), 4u);
}


TEST_F(ConditionList, HighlightFollowsTheCurrentRow) {
	HyrConditionListWidget * kc = makeList(Assignment::ST_CONTACTCOND);
	table(kc)->setCurrentCell(1, 1);
	EXPECT_EQ(m_highlights->last(), std::vector<std::string>({ "Glue 1 2 0 2 3", "Glue 2 4 0 4 3" }));
	table(kc)->setCurrentCell(0, 1);
	EXPECT_TRUE(m_highlights->m_highlights.back().empty());
	// a click on the current row renews the highlight
	const std::size_t shown = m_highlights->m_highlights.size();
	QMetaObject::invokeMethod(kc, "on_tableWidget_clicked", Qt::DirectConnection, Q_ARG(QModelIndex, QModelIndex()));
	EXPECT_EQ(m_highlights->m_highlights.size(), shown + 1);

	// removed: the row index stays and shows the next condition, whose assignments are highlighted
	table(kc)->setCurrentCell(0, 1);
	action(kc, "actionRemove")->trigger();
	EXPECT_EQ(stack().undoText(), "Removed definition 'Paint layer' of type 'Contact Condition'");
	EXPECT_EQ(rows(kc), std::vector<std::string>({ "Glue", "~Loose joint" }));
	EXPECT_EQ(table(kc)->currentRow(), 0);
	EXPECT_EQ(m_highlights->last(), std::vector<std::string>({ "Glue 1 2 0 2 3", "Glue 2 4 0 4 3" }));
	// the boundary condition that named it does no longer
	EXPECT_TRUE(project().m_conditions.m_bcList[1].m_contactConditionName.empty());

	// the last row removed: the new last row is current, with its assignments highlighted
	table(kc)->setCurrentCell(1, 1);
	action(kc, "actionRemove")->trigger();
	EXPECT_EQ(rows(kc), std::vector<std::string>({ "Glue" }));
	EXPECT_EQ(table(kc)->currentRow(), 0);
	EXPECT_EQ(m_highlights->last(), std::vector<std::string>({ "Glue 1 2 0 2 3", "Glue 2 4 0 4 3" }));
	m_view->select(1, 4, 3, 5, BETWEEN_MATERIALS);
	EXPECT_EQ(assignActions(kc).size(), 4u);

	// the only row removed, with its assignments: nothing to act on
	action(kc, "actionRemove")->trigger();
	EXPECT_EQ(table(kc)->rowCount(), 0);
	EXPECT_FALSE(test::rowActionsEnabled(kc));
	EXPECT_TRUE(assignActions(kc).empty());
	for (const Assignment & a : project().m_assignments.m_assignmentList)
		EXPECT_NE(a.m_referenceName, "Glue");
	stack().undo();
	EXPECT_EQ(rows(kc), std::vector<std::string>({ "Glue" }));
}


TEST_F(ConditionList, AddAndDuplicateProposeFreeNames) {
	// the proposal and the command text of each kind
	struct Kind { int m_type; const char * m_proposal; };
	for (const Kind & k : { Kind{ Assignment::ST_INITIALCOND, "New initial condition" }, Kind{ Assignment::ST_FIELDCOND, "New field condition" },
							Kind{ Assignment::ST_CONTACTCOND, "New contact condition" } })
		EXPECT_EQ(test::triggerWithDialog(makeList(k.m_type), "actionAdd", false), k.m_proposal);

	HyrConditionListWidget * ic = makeList(Assignment::ST_INITIALCOND);
	const auto value = [](QDialog * d) { d->findChild<QtVela::ValidatingLineEdit *>("lineEditValue")->setText("20"); };
	EXPECT_EQ(test::triggerWithDialog(ic, "actionAdd", true, value), "New initial condition");
	EXPECT_EQ(stack().undoText(), "New initial condition added");
	EXPECT_EQ(test::triggerWithDialog(ic, "actionAdd", true, value), "New initial condition [2]");
	EXPECT_EQ(test::triggerWithDialog(ic, "actionAdd", false), "New initial condition [3]");
	EXPECT_EQ(rows(ic), std::vector<std::string>({ "Start temperature", "~Humid", "~New initial condition", "~New initial condition [2]" }));
	// the new condition is current; it has no assignments to highlight
	EXPECT_EQ(table(ic)->currentRow(), 3);
	EXPECT_TRUE(m_highlights->m_highlights.back().empty());
	EXPECT_EQ(ic->findChildren<HyrInitialConditionEditDialog *>().size(), 1);
	EXPECT_EQ(ic->findChildren<HyrContactConditionEditDialog *>().size(), 0);

	// duplicates of "Wall [2]": "Wall [3]" next to "Wall", "Wall" when there is none
	HyrConditionListWidget * kc = makeList(Assignment::ST_CONTACTCOND);
	for (const char * name : { "Wall", "Wall [2]" }) {
		HYGRION::ContactCond wall = project().m_conditions.m_kcList[2];
		wall.m_name = name;
		(new HyrUndoAddContactCond("add", wall))->push();
	}
	table(kc)->setCurrentCell(4, 1);
	EXPECT_EQ(test::triggerWithDialog(kc, "actionDuplicate", true), "Wall [3]");
	EXPECT_EQ(stack().undoText(), "New contact condition added");
	EXPECT_EQ(table(kc)->currentRow(), 5);
	HYGRION::ContactCond copy = project().m_conditions.m_kcList.back();
	copy.m_name = "Wall [2]";
	EXPECT_EQ(test::xmlOf(copy), test::xmlOf(project().m_conditions.m_kcList[4]));
	project().m_conditions.m_kcList[3].m_name = "Tile";
	table(kc)->setCurrentCell(4, 1);
	EXPECT_EQ(test::triggerWithDialog(kc, "actionDuplicate", false), "Wall");
}


TEST_F(ConditionList, EditChangesOnlyThroughOkAndOpensByName) {
	HyrConditionListWidget * kc = makeList(Assignment::ST_CONTACTCOND);
	const std::string before = text();
	table(kc)->setCurrentCell(1, 1);
	const int steps = stack().count();
	EXPECT_EQ(test::triggerWithDialog(kc, "actionEdit", true), "Glue");
	EXPECT_EQ(stack().count(), steps + 1);
	EXPECT_EQ(stack().undoText(), "Modify contact condition");
	EXPECT_EQ(text(), before);
	EXPECT_EQ(table(kc)->currentRow(), 1);
	test::triggerWithDialog(kc, "actionEdit", false);
	EXPECT_EQ(stack().count(), steps + 1);

	// a rename reaches the assignments: still used
	test::triggerWithDialog(kc, "actionEdit", true, [](QDialog * d) { d->findChild<QLineEdit *>("lineEditName")->setText("Mortar"); });
	EXPECT_EQ(rows(kc), std::vector<std::string>({ "Paint layer", "Mortar", "~Loose joint" }));

	// by name: the upper of two equal names; an unknown name does nothing
	HYGRION::ContactCond twin = project().m_conditions.m_kcList[0];
	(new HyrUndoAddContactCond("add", twin))->push();
	{
		test::ModalScript none;
		kc->editDefinition("Moon");
		EXPECT_EQ(none.count(), 0);
	}
	{
		test::ModalScript script({ [](QWidget * w) {
			w->findChild<QLineEdit *>("lineEditName")->setText("Paint A");
			static_cast<QDialog *>(w)->accept();
		} });
		kc->editDefinition("Paint layer");
		EXPECT_EQ(script.count(), 1);
	}
	EXPECT_EQ(rows(kc), std::vector<std::string>({ "Paint A", "Mortar", "~Loose joint", "~Paint layer" }));

	// a double click edits the current row
	test::ModalScript doubleClick({ [](QWidget * w) { static_cast<QDialog *>(w)->reject(); } });
	emit table(kc)->cellDoubleClicked(2, 0);
	EXPECT_EQ(doubleClick.count(), 1);

	// the table out of step with the project
	project().m_conditions.m_kcList.pop_back();
	table(kc)->setCurrentCell(3, 1);
	for (const char * slot : { "on_actionEdit_triggered", "on_actionDuplicate_triggered" }) {
		try {
			QMetaObject::invokeMethod(kc, slot, Qt::DirectConnection);
			ADD_FAILURE() << slot << " did not throw";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), "Contact condition index 3 out of range.");
			EXPECT_EQ(std::string(ex.location()), std::string("[HyrConditionListWidget::") + slot + "]");
		}
	}
}


TEST_F(ConditionList, NoticesOfOtherDefinitionsRefreshOnlyTheAssignmentsTable) {
	HyrConditionListWidget * ic = makeList(Assignment::ST_INITIALCOND);
	// a rebuild replaces every cell: a mark put into a cell tells whether the table was rebuilt (signals
	// blocked: the assignments table would take a changed cell for a retyped range)
	const auto mark = [ic]() {
		for (QTableWidget * t : { table(ic), assignmentsTable(ic) }) {
			const QSignalBlocker blocker(t);
			t->item(0, t == table(ic) ? 1 : 0)->setData(Qt::UserRole + 7, true);
		}
	};
	const auto rebuilt = [](QTableWidget * t) { return !t->item(0, 0 + (t->objectName() == "tableWidget"))->data(Qt::UserRole + 7).toBool(); };
	struct Notice { int m_code; int m_data; bool m_conditions; };
	const Notice notices[] = {
		{ HYR_MODIFICATION_DEFINITION_MODIFIED, Assignment::ST_INTERFACE, false },
		{ HYR_MODIFICATION_DEFINITION_ADDED, Assignment::ST_CONTACTCOND, false },
		{ HYR_MODIFICATION_DEFINITION_REMOVED, Assignment::ST_INITIALCOND, true },
		{ HYR_MODIFICATION_DEFINITION_MODIFIED, Assignment::ST_INITIALCOND, true },
		{ HYR_MODIFICATION_LIST_ITEM_MODIFIED, HYR_LIST_BOUNDARY_CONDITION, false },
		{ HYR_MODIFICATION_ASSIGNMENTS, 0, true },
		{ HYR_MODIFICATION_PROJECT_REPLACED, 0, true },
		{ HYR_MODIFICATION_PROJECT_SETTINGS, 0, false },
	};
	for (const Notice & n : notices) {
		SCOPED_TRACE(std::to_string(n.m_code) + ":" + std::to_string(n.m_data));
		mark();
		handler().setModified(n.m_code, hyrModificationData(n.m_data));
		EXPECT_TRUE(rebuilt(assignmentsTable(ic)));
		EXPECT_EQ(rebuilt(table(ic)), n.m_conditions);
	}
}


TEST_F(ConditionList, AssignmentWindowVisibility) {
	HyrConditionListWidget * ic = makeList(Assignment::ST_INITIALCOND);
	ic->resize(405, 300);
	ic->show();
	QCoreApplication::processEvents();
	QAction * toggle = action(ic, "actionToggleAssignmentWindow");
	QSignalSpy toggled(toggle, &QAction::toggled);
	QSplitter * splitter = ic->findChild<QSplitter *>("splitter");
	// without a handle the splitter shows the sizes exactly as given (a handle's pixels come off both parts)
	splitter->setHandleWidth(0);
	QCoreApplication::processEvents();
	ic->setAssignmentWindowVisible(true);
	EXPECT_EQ(splitter->sizes(), QList<int>({ 180, 120 }));
	EXPECT_TRUE(toggle->isChecked());
	EXPECT_TRUE(ic->isAssignmentWindowVisible());
	ic->setAssignmentWindowVisible(false);
	EXPECT_EQ(splitter->sizes(), QList<int>({ 300, 0 }));
	EXPECT_FALSE(toggle->isChecked());
	EXPECT_EQ(toggled.count(), 0);

	// the user's toggle
	toggle->trigger();
	EXPECT_EQ(splitter->sizes(), QList<int>({ 180, 120 }));
	EXPECT_TRUE(toggle->isChecked());
	// the table part cannot be collapsed; the toggle sits at the right end of the tool bar
	EXPECT_FALSE(splitter->isCollapsible(0));
	QToolBar * bar = ic->findChild<QToolBar *>("toolBar");
	const QList<QAction *> actions = bar->actions();
	ASSERT_GE(actions.size(), 2);
	EXPECT_EQ(actions.back(), toggle);
	QWidget * spacer = bar->widgetForAction(actions[actions.size() - 2]);
	ASSERT_NE(spacer, nullptr);
	EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

	// the main window shows or hides the tables of all its condition lists at once
	m_window->setAssignmentWindowsVisible(true);
	for (const char * dock : { "ICDockWidget", "KCDockWidget", "FCDockWidget" })
		EXPECT_TRUE(qobject_cast<HyrConditionListWidget *>(m_window->findChild<QDockWidget *>(dock)->widget())->isAssignmentWindowVisible()) << dock;
}


TEST_F(ConditionList, AddInTheContactListWaitsForTheMaterialDatabase) {
	HyrConditionListWidget * kc = makeList(Assignment::ST_CONTACTCOND);
	std::vector<std::string> events;
	test::TestWorker * reader = new test::TestWorker("reader", events);
	reader->enqueueWorkerThread();
	ASSERT_TRUE(test::waitFor([&events]() { return !events.empty(); }));
	const int steps = stack().count();

	// aborted: nothing opens, nothing changes
	{
		test::ModalScript script({ [](QWidget * w) {
			QProgressDialog * wait = qobject_cast<QProgressDialog *>(w);
			EXPECT_NE(wait, nullptr) << test::describeModal(w);
			if (wait != nullptr) {
				EXPECT_EQ(wait->labelText(), "Please wait while material database is being read.");
			}
			static_cast<QDialog *>(w)->reject();
		} });
		action(kc, "actionAdd")->trigger();
		EXPECT_EQ(script.count(), 1) << script.classes();
	}
	EXPECT_EQ(stack().count(), steps);
	EXPECT_EQ(kc->findChildren<HyrContactConditionEditDialog *>().size(), 0);

	// the reading ends while the list waits: the dialog opens after it
	{
		test::ModalScript script({ [reader](QWidget *) { reader->m_release = true; },
								   [](QWidget * w) { static_cast<QDialog *>(w)->accept(); } });
		action(kc, "actionAdd")->trigger();
		ASSERT_EQ(script.count(), 2) << script.classes();
		EXPECT_EQ(script.m_seen[1].m_className, "HyrContactConditionEditDialog");
	}
	EXPECT_EQ(std::count(events.begin(), events.end(), "reader store"), 1);
	EXPECT_EQ(stack().undoText(), "New contact condition added");
	EXPECT_EQ(project().m_conditions.m_kcList.back().m_name, "New contact condition");

	// duplicating does not wait
	EXPECT_EQ(test::triggerWithDialog(kc, "actionDuplicate", false), "New contact condition [2]");
}


TEST_F(ConditionList, DeleteKeyRemovesWhileTheTableHasTheFocus) {
	HyrConditionListWidget * ic = qobject_cast<HyrConditionListWidget *>(m_window->findChild<QDockWidget *>("ICDockWidget")->widget());
	ASSERT_NE(ic, nullptr);
	ASSERT_TRUE(test::focusDockTable(*m_window, "ICDockWidget"));
	QTableWidget * t = table(ic);
	t->setCurrentCell(1, 1);
	QTest::keyClick(t, Qt::Key_Delete);
	EXPECT_EQ(stack().undoText(), "Removed definition 'Humid' of type 'Initial Condition'");
	EXPECT_EQ(rows(ic), std::vector<std::string>({ "Start temperature" }));
}
