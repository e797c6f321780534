/*
 * Drives the assignments table inside a real main window: tests type into cells or trigger
 * actions, then check the project's list, the undo stack, the cell marks and the highlights passed
 * on. An accepted edit becomes a command that changes the project, and the handler's notice
 * rebuilds the table. The table shows one assignment type, so its rows are not list indices:
 * material rows 0 and 1 are list entries 0 and 2. Two tests without the fixture cover the static
 * conversions between text and range.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QTableWidget>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrAssignmentsTableWidget.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

namespace {

// Expected z index when only four numbers were typed. As the largest unsigned value it lies beyond
// the layers of a 3D grid, while a 2D project keeps its own z instead.
const unsigned int UNUSED = std::numeric_limits<unsigned int>::max();

// Takes the first cell, then the last, both inclusive: 0, 0, 3, 2 covers 4 columns and 3 rows.
// Both z indices become 0. For a coordinate output the caller sets m_x and m_y afterwards.
HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, const char * reference,
							   unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2,
							   HYGRION::Assignment::location_t location = HYGRION::Assignment::SL_ELEMENT)
{
	HYGRION::Assignment a(type);
	a.m_referenceName = reference;
	a.m_location = location;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	return a;
}

/*! A main window whose project is a 2D grid of 4 columns of 0.25 m and 3 rows of 0.5 m with a
	material, an interface, a material assignment and a coordinate output at (0.5, 0.5), in this
	order; a table of one type that rebuilds on every notice as a dock does, and the highlights
	that the main window passed on.
*/
class AssignmentsTable : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler & h = HyrProjectHandler::instance();
		h.createProject();
		HYGRION::Project & p = h.project();
		p.m_discretization.m_xSteps.m_data = { 0.25, 0.25, 0.25, 0.25 };
		p.m_discretization.m_ySteps.m_data = { 0.5, 0.5, 0.5 };
		HYGRION::Assignment output = assignment(HYGRION::Assignment::ST_OUTPUT, "Point", 0, 0, 0, 0,
												HYGRION::Assignment::SL_COORDINATE);
		output.m_x = 0.5;
		output.m_y = 0.5;
		p.m_assignments.m_assignmentList = {
			assignment(HYGRION::Assignment::ST_MATERIAL, "Brick", 0, 0, 3, 2),
			assignment(HYGRION::Assignment::ST_INTERFACE, "Outside", 0, 0, 0, 2, HYGRION::Assignment::SL_LEFT),
			assignment(HYGRION::Assignment::ST_MATERIAL, "Plaster", 0, 0, 0, 2),
			output };
		// The members above were written directly, which emits no signal, so the window is updated
		// by hand.
		m_window->onUpdateActions();
		// Connected last, so that the setup leaves no entries. TearDown destroys the window before
		// the members go, so the lambda cannot write into a destroyed list.
		QObject::connect(m_window.get(), &HyrMainWindow::assignmentsHighlighted, &m_context,
			[this](const std::vector<HYGRION::Assignment> & list) { m_highlights.push_back(list); });
	}

	void TearDown() override {
		// The table goes before the window, whose undo stack and highlight signal its actions use.
		m_table.reset();
		m_window.reset();
	}

	/*! The table of 'type', rebuilt on every notice of the project handler. */
	void makeTable(int type) {
		// A second call replaces the table and starts without a current row; the project, the undo
		// stack and the recorded highlights carry over. The table is also the receiver of the
		// connection, so a replaced one takes its connection with it and a notice rebuilds only
		// the present table.
		m_table.reset(new HyrAssignmentsTableWidget);
		m_table->setAssignmentType(type);
		QObject::connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, m_table.get(),
						 [this]() { m_table->updateTable(); });
		m_table->updateTable();
	}

	QTableWidget * table() { return m_table->findChild<QTableWidget *>("tableWidgetAssignments"); }
	QAction * action(const char * name) { return m_table->findChild<QAction *>(name); }
	// The whole list with all types: 0 Brick, 1 Outside, 2 Plaster, 3 Point. Writing to it sends
	// no notice, so the table shows the change only after its next rebuild.
	std::vector<HYGRION::Assignment> & list() {
		return HyrProjectHandler::instance().project().m_assignments.m_assignmentList;
	}
	QUndoStack & stack() { return *m_window->undoStack(); }
	/*! Types the text into the "Range" cell of the row. */
	void type(int row, const QString & text) { table()->item(row, 0)->setText(text); }

	test::SettingsScope										m_settings;
	std::unique_ptr<HyrMainWindow>						m_window;
	std::unique_ptr<HyrAssignmentsTableWidget>			m_table;
	QObject												m_context;
	// One entry for each signal, oldest first. An empty inner list means that the highlight was
	// cleared.
	std::vector<std::vector<HYGRION::Assignment> >		m_highlights;
};

} // namespace


TEST(HyrAssignmentsTableWidgetText, RangeAndCoordinateTexts) {
	const test::DefaultLocale english{ QLocale(QLocale::English, QLocale::UnitedStates) };
	HYGRION::Assignment a = assignment(HYGRION::Assignment::ST_MATERIAL, "M", 1, 2, 3, 4);
	a.m_range.z1 = 5;
	a.m_range.z2 = 6;
	// The z index follows x and y of each corner, so the 3D text is "1 2 5 3 4 6" and not the 2D
	// text with z appended.
	EXPECT_EQ(HyrAssignmentsTableWidget::rangeToString(a, false), "1 2 3 4");
	EXPECT_EQ(HyrAssignmentsTableWidget::rangeToString(a, true), "1 2 5 3 4 6");
	a.m_location = HYGRION::Assignment::SL_COORDINATE;
	a.m_x = 0.25;
	a.m_y = 1.5;
	a.m_z = 2;
	EXPECT_EQ(HyrAssignmentsTableWidget::rangeToString(a, false), "(0.250;1.500)");
	EXPECT_EQ(HyrAssignmentsTableWidget::rangeToString(a, true), "(0.250;1.500;2.000)");
	// The default locale is read at each call, so the same assignment now shows 0.25 as "0,250".
	// The semicolon keeps the values apart from the decimal comma.
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(HyrAssignmentsTableWidget::rangeToString(a, false), "(0,250;1,500)");
}


TEST(HyrAssignmentsTableWidgetText, Parsing) {
	const test::DefaultLocale english{ QLocale(QLocale::English, QLocale::UnitedStates) };
	struct RangeCase { const char * m_text; bool m_ok; unsigned int m_r[6]; };
	// Four or six whole numbers are accepted, with any blanks between them. "3 0 1 2" passes
	// although x runs backwards, because the order is checked only when a cell is edited.
	// 4294967296 is one more than a 32-bit unsigned index can hold.
	const RangeCase ranges[] = {
		{ "0 2 5 7", true, { 0, 2, UNUSED, 5, 7, UNUSED } },
		{ "  0\t2  5 7 ", true, { 0, 2, UNUSED, 5, 7, UNUSED } },
		{ "0 2 1 5 7 1", true, { 0, 2, 1, 5, 7, 1 } },
		{ "3 0 1 2", true, { 3, 0, UNUSED, 1, 2, UNUSED } },
		{ "1", false, {} }, { "1 2", false, {} }, { "1 2 3", false, {} }, { "1 2 3 4 5", false, {} },
		{ "1 2 3 4 5 6 7", false, {} }, { "-1 0 3 2", false, {} }, { "1.5 0 3 2", false, {} },
		{ "1 0 3 a", false, {} }, { "", false, {} }, { "4294967296 0 1 1", false, {} } };
	for (const RangeCase & c : ranges) {
		if (!c.m_ok) {
			try {
				HyrAssignmentsTableWidget::stringToRange(c.m_text, HYGRION::Assignment::SL_ELEMENT);
				// Reached only if the call did not throw.
				ADD_FAILURE() << "accepted: " << c.m_text;
			}
			catch (KOR::Exception & e) {
				EXPECT_STREQ(e.what(), "Invalid format.");
				EXPECT_STREQ(e.location(), "[HyrAssignmentsTableWidget::stringToRange]");
			}
			continue;
		}
		const HYGRION::Range r = HyrAssignmentsTableWidget::stringToRange(c.m_text, HYGRION::Assignment::SL_LEFT).m_range;
		const unsigned int got[6] = { r.x1, r.y1, r.z1, r.x2, r.y2, r.z2 };
		for (int i = 0; i < 6; ++i)
			EXPECT_EQ(got[i], c.m_r[i]) << c.m_text << " index " << i;
	}
	struct PointCase { const char * m_text; bool m_ok; double m_x, m_y, m_z; };
	// Brackets are optional, semicolons or blanks separate, and a missing z becomes 0. "1,5;2"
	// fails because the comma is no decimal sign in the English locale. Words that parse as
	// numbers, nan and inf, are refused as well.
	const PointCase points[] = {
		{ "(1.5;2)", true, 1.5, 2, 0 }, { "1.5 2", true, 1.5, 2, 0 }, { "1.5;2", true, 1.5, 2, 0 },
		{ " ( 1.5 ;\t2 ) ", true, 1.5, 2, 0 }, { "(1;2;3)", true, 1, 2, 3 },
		{ "(1)", false, 0, 0, 0 }, { "(1;2;3;4)", false, 0, 0, 0 }, { "(nan;1)", false, 0, 0, 0 },
		{ "(1;inf)", false, 0, 0, 0 }, { "(1;a)", false, 0, 0, 0 }, { "1,5;2", false, 0, 0, 0 } };
	for (const PointCase & c : points) {
		try {
			const HYGRION::Assignment a = HyrAssignmentsTableWidget::stringToRange(c.m_text, HYGRION::Assignment::SL_COORDINATE);
			EXPECT_TRUE(c.m_ok) << "accepted: " << c.m_text;
			EXPECT_EQ(a.m_x, c.m_x) << c.m_text;
			EXPECT_EQ(a.m_y, c.m_y) << c.m_text;
			EXPECT_EQ(a.m_z, c.m_z) << c.m_text;
		}
		catch (KOR::Exception & e) {
			EXPECT_FALSE(c.m_ok) << "refused: " << c.m_text;
			EXPECT_STREQ(e.what(), "Invalid format.");
		}
	}
}


TEST_F(AssignmentsTable, ColumnsRowsAndActions) {
	makeTable(HYGRION::Assignment::ST_MATERIAL);
	QTableWidget * t = table();
	ASSERT_NE(t, nullptr);
	EXPECT_EQ(t->columnCount(), 2);
	ASSERT_EQ(t->rowCount(), 2);
	EXPECT_EQ(t->item(0, 0)->text(), "0 0 3 2");
	EXPECT_EQ(t->item(0, 0)->font().family(), "Monospace");
	EXPECT_TRUE(t->item(0, 0)->flags() & Qt::ItemIsEditable);
	EXPECT_FALSE(t->item(0, 1)->flags() & Qt::ItemIsEditable);
	EXPECT_EQ(t->item(1, 1)->text(), "Plaster");
	// no current row: nothing to act on, and the highlight is not touched
	EXPECT_EQ(t->currentRow(), -1);
	EXPECT_FALSE(action("actionRemove")->isEnabled());
	EXPECT_FALSE(action("actionMoveUp")->isEnabled());
	EXPECT_FALSE(action("actionMoveDown")->isEnabled());
	EXPECT_TRUE(m_highlights.empty());

	t->selectRow(0);
	EXPECT_TRUE(action("actionRemove")->isEnabled());
	EXPECT_TRUE(action("actionMoveDown")->isEnabled());
	EXPECT_FALSE(action("actionMoveUp")->isEnabled());
	ASSERT_EQ(m_highlights.size(), 1u);
	ASSERT_EQ(m_highlights.back().size(), 1u);
	EXPECT_EQ(m_highlights.back()[0].m_referenceName, "Brick");
	t->selectRow(1);
	EXPECT_FALSE(action("actionMoveDown")->isEnabled());
	EXPECT_TRUE(action("actionMoveUp")->isEnabled());

	// Interfaces have an additional column for the location between range and name.
	makeTable(HYGRION::Assignment::ST_INTERFACE);
	EXPECT_EQ(table()->columnCount(), 3);
	ASSERT_EQ(table()->rowCount(), 1);
	EXPECT_EQ(table()->item(0, 1)->text(), "Left");
	EXPECT_EQ(table()->item(0, 2)->text(), "Outside");

	makeTable(HYGRION::Assignment::ST_FIELDCOND);
	EXPECT_EQ(table()->rowCount(), 0);
	EXPECT_FALSE(action("actionRemove")->isEnabled());
}


TEST_F(AssignmentsTable, MoveUpSwapsOnlyTheTwoRowsAssignments) {
	makeTable(HYGRION::Assignment::ST_MATERIAL);
	table()->selectRow(1);
	m_highlights.clear();
	action("actionMoveUp")->trigger();
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Assignments moved");
	ASSERT_EQ(list().size(), 4u);
	// Rows 0 and 1 are list entries 0 and 2. They trade places and the interface between them
	// stays at index 1, so the order within other types is not disturbed.
	EXPECT_EQ(list()[0].m_referenceName, "Plaster");
	EXPECT_EQ(list()[1].m_referenceName, "Outside");
	EXPECT_EQ(list()[2].m_referenceName, "Brick");
	EXPECT_EQ(table()->currentRow(), 0);
	EXPECT_EQ(table()->item(0, 1)->text(), "Plaster");
	ASSERT_FALSE(m_highlights.empty());
	EXPECT_EQ(m_highlights.back().at(0).m_referenceName, "Plaster");
	EXPECT_TRUE(action("actionMoveDown")->isEnabled());
	EXPECT_FALSE(action("actionMoveUp")->isEnabled());
	// undo follows in the table
	stack().undo();
	EXPECT_EQ(list()[0].m_referenceName, "Brick");
	EXPECT_EQ(table()->item(0, 1)->text(), "Brick");
	// and down again
	table()->selectRow(0);
	action("actionMoveDown")->trigger();
	EXPECT_EQ(list()[2].m_referenceName, "Brick");
	EXPECT_EQ(table()->currentRow(), 1);
}


TEST_F(AssignmentsTable, RetypedRanges) {
	makeTable(HYGRION::Assignment::ST_MATERIAL);
	// Four typed numbers carry no z, so finding 0 after the edit shows that the parser's
	// placeholder was not stored.
	list()[0].m_range.z1 = 0;
	list()[0].m_range.z2 = 0;
	type(0, "1 0 3 2");
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Assignment range edited");
	const HYGRION::Range & r = list()[0].m_range;
	EXPECT_EQ(r.x1, 1u);
	EXPECT_EQ(r.y1, 0u);
	EXPECT_EQ(r.x2, 3u);
	EXPECT_EQ(r.y2, 2u);
	EXPECT_EQ(r.z1, 0u); // kept
	EXPECT_EQ(r.z2, 0u);
	// the same values written differently: a command all the same, the canonical text again
	type(0, "1 0 3 2 ");
	EXPECT_EQ(stack().count(), 2);
	EXPECT_EQ(table()->item(0, 0)->text(), "1 0 3 2");
	EXPECT_EQ(table()->item(0, 0)->toolTip(), "");
	// six numbers in a 2D project: z ignored
	type(0, "0 2 7 3 2 9");
	EXPECT_EQ(stack().count(), 3);
	// The six numbers read x1 0, y1 2, z1 7, x2 3, y2 2, z2 9; the 7 and the 9 are dropped.
	EXPECT_EQ(list()[0].m_range.z1, 0u);
	EXPECT_EQ(list()[0].m_range.x2, 3u);
	// reversed indices are refused: the grid's cell map (and with it the construction view)
	// cannot take them
	const std::vector<HYGRION::Assignment> before = list();
	// The first has x from 3 to 1, the second y from 2 to 0. All indices lie inside the 4 by 3
	// grid, so only the order can be refused.
	for (const char * reversed : { "3 0 1 2", "1 2 3 0" }) {
		type(1, reversed);
		EXPECT_EQ(stack().count(), 3) << reversed;
		EXPECT_TRUE(list() == before) << reversed;
		EXPECT_EQ(table()->item(1, 0)->text(), reversed);
		EXPECT_EQ(table()->item(1, 0)->toolTip(), "First index larger than last index.");
	}
}


TEST_F(AssignmentsTable, RefusedRangesAreMarkedAndChangeNothing) {
	struct Case { int m_row; const char * m_text; const char * m_toolTip; };
	// The last valid indices are 3 in x and 2 in y, so "0 0 4 2" and "0 0 3 3" each go one too
	// far.
	const Case cases[] = {
		{ 0, "0 2 5 7", "Range lies outside the grid." },	// 5 and 7 beyond 4 columns, 3 rows
		{ 1, "0 0 4 2", "Range lies outside the grid." },
		{ 0, "0 0 3 3", "Range lies outside the grid." },
		{ 0, "1 0 3", "Invalid range format." },
		{ 1, "1 0 3 a", "Invalid range format." },
		{ 0, "-1 0 3 2", "Invalid range format." },
		{ 1, "", "Invalid range format." } };
	for (const Case & c : cases) {
		// A new table for each case, so that no mark of the case before remains.
		makeTable(HYGRION::Assignment::ST_MATERIAL);
		const std::vector<HYGRION::Assignment> before = list();
		type(c.m_row, c.m_text);
		EXPECT_EQ(stack().count(), 0) << c.m_text;
		EXPECT_TRUE(list() == before) << c.m_text;
		QTableWidgetItem * item = table()->item(c.m_row, 0);
		EXPECT_EQ(item->text(), c.m_text);
		EXPECT_EQ(item->toolTip(), c.m_toolTip) << c.m_text;
		// The mark has one shade for even rows and another for odd ones.
		EXPECT_EQ(item->background().color().name(), c.m_row % 2 == 0 ? "#ff7777" : "#ff7087") << c.m_text;
	}
}


TEST_F(AssignmentsTable, FourIndicesInA3DProjectAreRefused) {
	HyrProjectHandler::instance().project().m_discretization.m_zSteps.m_data = { 0.1, 0.1 };
	makeTable(HYGRION::Assignment::ST_MATERIAL);
	EXPECT_EQ(table()->item(0, 0)->text(), "0 0 0 3 2 0");
	// Well formed, but without z: the placeholder index lies beyond the two layers, hence the grid
	// message and not the format one.
	type(0, "1 0 3 2");
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(table()->item(0, 0)->toolTip(), "Range lies outside the grid.");
	// Layer 1 is the last of the two, so this range just fits.
	type(0, "1 0 1 3 2 1");
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(list()[0].m_range.z2, 1u);
}


TEST_F(AssignmentsTable, CoordinateOutput) {
	makeTable(HYGRION::Assignment::ST_OUTPUT);
	ASSERT_EQ(table()->rowCount(), 1);
	EXPECT_EQ(table()->item(0, 0)->text(), "(0.500;0.500)");
	EXPECT_EQ(table()->item(0, 1)->text(), "Coordinate");
	int pushed = 0;
	// Four spellings of one point. Each pushes a command even though the value no longer changes
	// after the first, and the 9 is ignored in 2D.
	for (const char * text : { "(0.75;1.25)", "0.75 1.25", "0.75;1.25", "(0.75;1.25;9)" }) {
		type(0, text);
		ASSERT_EQ(stack().count(), ++pushed) << text;
		EXPECT_EQ(list()[3].m_x, 0.75) << text;
		EXPECT_EQ(list()[3].m_y, 1.25) << text;
		EXPECT_EQ(list()[3].m_z, 0) << text; // 2D: z kept
		EXPECT_EQ(table()->item(0, 0)->text(), "(0.750;1.250)") << text;
	}
	for (const char * text : { "(nan;1)", "(inf;1)", "(-0.1;1)", "(1)" }) {
		type(0, text);
		EXPECT_EQ(stack().count(), pushed) << text;
		EXPECT_EQ(list()[3].m_x, 0.75) << text;
		EXPECT_EQ(table()->item(0, 0)->toolTip(), "Invalid range format.") << text;
		EXPECT_EQ(table()->item(0, 0)->background().color().name(), "#ff7777") << text;
	}
	// beyond the 1 m width: stored as typed, left to the project's checks
	type(0, "(1.5;1)");
	// The grid is 4 times 0.25 m wide, so x = 1.5 lies outside, yet unlike an index range it is
	// accepted.
	ASSERT_EQ(stack().count(), pushed + 1);
	EXPECT_EQ(list()[3].m_x, 1.5);
	EXPECT_EQ(table()->item(0, 0)->text(), "(1.500;1.000)");
}


TEST_F(AssignmentsTable, RemovingOneOfTwoEqualAssignmentsRemovesTheFirst) {
	// rows 0 and 1 equal (the coordinates of the first differ: not compared)
	list()[2] = list()[0];
	// Serves as a marker: equality ignores it here, but it tells the two entries apart after the
	// removal.
	list()[2].m_x = 7;
	makeTable(HYGRION::Assignment::ST_MATERIAL);
	table()->selectRow(1);
	m_highlights.clear();
	// Row 1 is current, but the entry to remove is found by comparison, so list entry 0 goes and
	// the one with m_x = 7 moves up to index 1.
	action("actionRemove")->trigger();
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Assignment removed");
	ASSERT_EQ(list().size(), 3u);
	EXPECT_EQ(list()[0].m_referenceName, "Outside");
	EXPECT_EQ(list()[1].m_x, 7); // the second one stays
	// the rebuild highlighted the reselected row, then the highlight was cleared
	ASSERT_FALSE(m_highlights.empty());
	EXPECT_TRUE(m_highlights.back().empty());
	EXPECT_EQ(table()->rowCount(), 1);
	// Row 1 no longer exists, so the current row falls back to the last one left.
	EXPECT_EQ(table()->currentRow(), 0);
	// removing the only row leaves an empty table, nothing to act on
	action("actionRemove")->trigger();
	EXPECT_EQ(table()->rowCount(), 0);
	EXPECT_FALSE(action("actionRemove")->isEnabled());
	EXPECT_FALSE(action("actionMoveUp")->isEnabled());
}


TEST_F(AssignmentsTable, EveryRebuildHighlightsTheCurrentRow) {
	makeTable(HYGRION::Assignment::ST_MATERIAL);
	m_table->updateTable();
	EXPECT_TRUE(m_highlights.empty()); // no current row
	table()->selectRow(1);
	m_highlights.clear();
	for (int i = 0; i < 3; ++i)
		m_table->updateTable();
	ASSERT_EQ(m_highlights.size(), 3u);
	for (const auto & h : m_highlights) {
		ASSERT_EQ(h.size(), 1u);
		EXPECT_EQ(h[0].m_referenceName, "Plaster");
	}
	// a shorter table: the row is clamped to the last one
	list().erase(list().begin() + 2);
	// The erased entry was Plaster, the current row 1. The erase sent no notice, so the rebuild is
	// called by hand and moves the highlight to Brick.
	m_highlights.clear();
	m_table->updateTable();
	EXPECT_EQ(table()->currentRow(), 0);
	ASSERT_EQ(m_highlights.size(), 1u);
	EXPECT_EQ(m_highlights[0].at(0).m_referenceName, "Brick");
}
