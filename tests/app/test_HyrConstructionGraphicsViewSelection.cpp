/*
 * Drives a construction view over small cell grids with mouse events, key presses, the "Select
 * all" action and direct calls, and checks that the stored rectangle, the selected items, the
 * border types and the emitted signals agree. Each test builds its own fixture, and the grid has
 * to be announced before there are cells to select or click. Rectangles are given as left, top,
 * right, bottom; row numbers grow upwards, so top is the larger row index. A recorder collects the
 * signals as texts, and it is created or emptied after the setup wherever an exact list of signals
 * is compared.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "ConstructionViewFixture.h"

namespace {

using Rect = KOR::rectangle<unsigned int>;
// An empty selection is recognised by this value in the left field; the other fields are not
// looked at.
const unsigned int None = static_cast<unsigned int>(-1);

/*! A grid of nx x ny cells of 0.1 m, all of one material. */
void solidGrid(test::ConstructionViewFixture & f, unsigned int nx, unsigned int ny) {
	// Both counts must be at least 1: the fill range includes its last indices, and nx - 1 would
	// wrap around for 0.
	f.grid(std::vector<double>(nx, 0.1), std::vector<double>(ny, 0.1));
	f.material("A", Qt::yellow);
	f.fill("A", 0, 0, nx - 1, ny - 1);
	f.announce();
}

/*! A left-button click (with modifiers) on the centre of cell (i, j), then the posted calls. */
void clickCell(test::ConstructionViewFixture & f, unsigned int i, unsigned int j, Qt::KeyboardModifiers modifiers) {
	HyrConstructionGraphicsView & view = *f.m_view;
	// The click goes to a viewport pixel, so the view must already be shown and zoomed such that
	// the cell's centre is visible.
	const QPoint p = view.mapFromScene(f.cell(i, j)->rect().center());
	const QPoint g = view.viewport()->mapToGlobal(p);
	QMouseEvent press(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, modifiers);
	QApplication::sendEvent(view.viewport(), &press);
	// The last button argument is the state after the event, hence NoButton on release although
	// the left button caused it.
	QMouseEvent release(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, modifiers);
	QApplication::sendEvent(view.viewport(), &release);
	test::processPosted();
}

// The event is delivered straight to the view, so the test does not depend on the window having
// keyboard focus.
void pressKey(HyrConstructionGraphicsView & view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
	QKeyEvent event(QEvent::KeyPress, key, modifiers);
	QApplication::sendEvent(&view, &event);
}

/*! The selected cells as "i,j" texts, column by column. */
std::vector<std::string> selectedCells(const HyrConstructionGraphicsView & view) {
	std::vector<std::string> cells;
	// The texts keep the order of m_discItems, and the expected lists rely on it.
	for (const HyrGraphicsItemDiscElement * item : view.m_discItems)
		if (item->isSelected())
			cells.push_back(std::to_string(item->m_i) + "," + std::to_string(item->m_j));
	return cells;
}

} // namespace


TEST(HyrConstructionGraphicsViewSelection, MouseClicks) {
	// 5 columns x 6 rows
	struct Case {
		const char *	name;
		Rect			before;			// selected first (left None: nothing)
		unsigned int	i, j;
		bool			shift;
		std::string		signal;
	};
	// In "shift-click extends", columns 3 to 4 and rows 2 to 5 are joined with cell (1, 1): left
	// drops to 1, bottom to 1, while top 5 and right 4 stay.
	const Case cases[] = {
		{ "click", Rect(None, None, None, None), 2, 3, false, "changed(2,3,2,3)" },
		{ "click replaces", Rect(3, 5, 4, 2), 0, 0, false, "changed(0,0,0,0)" },
		{ "shift-click without selection", Rect(None, None, None, None), 2, 3, true, "changed(2,3,2,3)" },
		{ "shift-click extends", Rect(3, 5, 4, 2), 1, 1, true, "changed(1,5,4,1)" },
		{ "shift-click inside", Rect(0, 5, 4, 0), 2, 2, true, "changed(0,5,4,0)" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::ConstructionViewFixture f;
		f.m_view->show();
		solidGrid(f, 5, 6);
		f.m_view->resetZoom();
		if (c.before.left != None)
			f.m_view->selectCells(c.before);
		// Created after the preparing selectCells(), whose own signal would otherwise break the
		// count of exactly one.
		test::SelectionSignals sent(*f.m_view);
		clickCell(f, c.i, c.j, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
		ASSERT_EQ(sent.m_events.size(), 1u);
		EXPECT_EQ(sent.last(), c.signal);
		const Rect & sel = f.m_view->m_selectedRect;
		EXPECT_EQ("changed(" + std::to_string(sel.left) + "," + std::to_string(sel.top) + "," + std::to_string(sel.right)
				  + "," + std::to_string(sel.bottom) + ")", c.signal);
		// Were the scene left blocked after a click, later selection changes made through it would
		// no longer reach the view.
		EXPECT_FALSE(f.m_view->m_scene->signalsBlocked());
	}
}


TEST(HyrConstructionGraphicsViewSelection, SelectionFromItemsAndCells) {
	test::ConstructionViewFixture f;
	solidGrid(f, 5, 6);
	HyrConstructionGraphicsView & view = *f.m_view;
	test::SelectionSignals sent(view);

	// the bounding range of cells (0, 0) and (2, 3), though the cells between are not selected
	view.m_scene->blockSignals(true);
	// With the scene blocked, the two calls cause no selection signal, so the handler runs once,
	// by hand, with both cells selected.
	f.cell(0, 0)->setSelected(true);
	f.cell(2, 3)->setSelected(true);
	view.m_scene->blockSignals(false);
	view.onSelectionChanged();
	EXPECT_EQ(sent.last(), "changed(0,3,2,0)");

	// left 4, right 2: columns 2 to 4 selected, the rectangle kept as given
	view.selectCells(Rect(4, 1, 2, 0));
	EXPECT_EQ(selectedCells(view), std::vector<std::string>({ "2,0", "2,1", "3,0", "3,1", "4,0", "4,1" }));
	EXPECT_EQ(view.m_selectedRect, Rect(4, 1, 2, 0));
	EXPECT_EQ(sent.last(), "changed(4,1,2,0)");

	// deselecting all items through the scene clears the selection
	view.m_scene->clearSelection();
	EXPECT_EQ(sent.last(), "cleared");
	EXPECT_EQ(view.m_selectedRect.left, None);
	EXPECT_TRUE(view.m_selectionBorderTypes.empty());

	// a rebuild clears the selection as well
	view.selectCells(Rect(1, 1, 1, 1));
	// Announcing the unchanged grid again is enough to trigger the rebuild.
	f.announce();
	EXPECT_EQ(sent.last(), "cleared");
	EXPECT_TRUE(selectedCells(view).empty());
}


TEST(HyrConstructionGraphicsViewSelection, BorderTypes) {
	// 4 x 4 grid: a 3 x 3 block of material in the lower left corner, void elsewhere
	test::ConstructionViewFixture f;
	f.grid(std::vector<double>(4, 0.1), std::vector<double>(4, 0.1));
	f.material("A", Qt::yellow);
	f.fill("A", 0, 0, 2, 2);
	f.announce();
	struct Case {
		const char *				name;
		Rect						cells;
		std::vector<unsigned int>	types;	// left, right, bottom, top
	};
	// As the cases show, 2 marks an edge on the outline of the material, 4 one with material on
	// both sides, 1 one with void inside and no material beyond, and 8 a void cell's edge against
	// material. Edges crossing several kinds combine the bits: in the last case the left edge
	// passes rows 0 to 2 inside the block (4) and row 3 in the void (1), and the bottom edge lies
	// under block column 2 (2) and void column 3 (1).
	const Case cases[] = {
		{ "corner cell", Rect(0, 0, 0, 0), { 2, 4, 2, 4 } },
		{ "middle cell", Rect(1, 1, 1, 1), { 4, 4, 4, 4 } },
		{ "the whole block", Rect(0, 2, 2, 0), { 2, 2, 2, 2 } },
		{ "void cell above the block", Rect(1, 3, 1, 3), { 1, 1, 8, 1 } },
		{ "column across block and void", Rect(2, 3, 3, 0), { 4 | 1, 1, 2 | 1, 1 } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		f.m_view->selectCells(c.cells);
		EXPECT_EQ(f.m_view->m_selectionBorderTypes, c.types);
	}
}


TEST(HyrConstructionGraphicsViewSelection, SelectAllAndKeyboard) {
	test::ConstructionViewFixture f;
	HyrConstructionGraphicsView & view = *f.m_view;
	test::SelectionSignals sent(view);
	QAction * selectAll = nullptr;
	for (QAction * action : view.actions())
		if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_A))
			selectAll = action;
	// Has to stop the test here, since the pointer is dereferenced from the next line on.
	ASSERT_NE(selectAll, nullptr);
	EXPECT_EQ(selectAll->text(), "Select all");

	// before the first build: nothing happens, nothing is signalled
	selectAll->trigger();
	pressKey(view, Qt::Key_Left);
	EXPECT_TRUE(sent.m_events.empty());
	EXPECT_EQ(view.m_selectedRect.left, None);

	solidGrid(f, 5, 3);
	// Drops whatever the build signalled, so that the list below holds the action's signal alone.
	sent.m_events.clear();
	selectAll->trigger();
	EXPECT_EQ(sent.m_events, std::vector<std::string>({ "changed(0,2,4,0)" }));
	EXPECT_EQ(selectedCells(view).size(), 15u);

	// Left without focused cell: cell (0, 0); navigation signals cleared, then changed
	sent.m_events.clear();
	pressKey(view, Qt::Key_Left);
	EXPECT_EQ(sent.m_events, std::vector<std::string>({ "cleared", "changed(0,0,0,0)" }));

	struct Step {
		int						key;
		Qt::KeyboardModifiers	modifiers;
		std::string				signal;
	};
	// The steps form one chain: each starts from the current cell and selection the previous one
	// left, so reordering or inserting a step changes the expected texts after it. For example,
	// Shift+Left at (4, 2) moves the current cell to column 3 and keeps 4 as right edge;
	// Shift+Down then lowers the bottom to row 1.
	const Step steps[] = {
		{ Qt::Key_Up, Qt::NoModifier, "changed(0,1,0,1)" },
		{ Qt::Key_PageUp, Qt::NoModifier, "changed(0,2,0,2)" },
		{ Qt::Key_Up, Qt::NoModifier, "changed(0,2,0,2)" },				// top row: stays
		{ Qt::Key_End, Qt::NoModifier, "changed(4,2,4,2)" },
		{ Qt::Key_Right, Qt::NoModifier, "changed(4,2,4,2)" },			// last column: stays
		{ Qt::Key_Left, Qt::ShiftModifier, "changed(3,2,4,2)" },		// left edge on the current column
		{ Qt::Key_Down, Qt::ShiftModifier, "changed(3,2,4,1)" },
		{ Qt::Key_PageDown, Qt::ShiftModifier, "changed(3,2,4,0)" },
		{ Qt::Key_Home, Qt::ShiftModifier, "changed(0,2,4,0)" },
		// current cell (0, 0): the right edge is not on its column, so the selection becomes
		// the bounding rectangle of the old one and the target
		{ Qt::Key_Right, Qt::ShiftModifier, "changed(0,2,4,0)" },
		{ Qt::Key_Home, Qt::NoModifier, "changed(0,0,0,0)" },
		{ Qt::Key_Escape, Qt::NoModifier, "" },
		{ Qt::Key_X, Qt::NoModifier, "" },
	};
	for (const Step & s : steps) {
		SCOPED_TRACE(QKeySequence(s.key | s.modifiers).toString().toStdString());
		sent.m_events.clear();
		pressKey(view, s.key, s.modifiers);
		// An empty text stands for a key that must not signal at all, not even "cleared".
		if (s.signal.empty()) {
			EXPECT_TRUE(sent.m_events.empty());
		}
		else {
			EXPECT_EQ(sent.m_events, std::vector<std::string>({ "cleared", s.signal }));
		}
	}
	// the selected items follow the rectangle
	EXPECT_EQ(selectedCells(view), std::vector<std::string>({ "0,0" }));
}


TEST(HyrConstructionGraphicsViewSelection, MiddleButtonPansWithoutSelecting) {
	test::ConstructionViewFixture f;
	HyrConstructionGraphicsView & view = *f.m_view;
	view.show();
	solidGrid(f, 5, 3);
	view.setZoomLevel(0);
	view.selectCells(Rect(1, 1, 1, 1));
	test::SelectionSignals sent(view);
	const int h = view.horizontalScrollBar()->value();
	const int v = view.verticalScrollBar()->value();
	// Without 40 pixels of room the scroll bar would stop at its maximum and the exact comparison
	// below could not hold.
	ASSERT_GT(view.horizontalScrollBar()->maximum(), h + 40);

	const QPoint start(300, 300);
	// The pointer moves 40 pixels left and 10 up; the content follows it, so the scroll values
	// grow by 40 and 10.
	const QPoint end(260, 290);
	QMouseEvent press(QEvent::MouseButtonPress, start, view.viewport()->mapToGlobal(start), Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
	QApplication::sendEvent(view.viewport(), &press);
	EXPECT_TRUE(view.m_panning);
	// A move event has no causing button; the held middle button appears in the button state
	// instead.
	QMouseEvent move(QEvent::MouseMove, end, view.viewport()->mapToGlobal(end), Qt::NoButton, Qt::MiddleButton, Qt::NoModifier);
	QApplication::sendEvent(view.viewport(), &move);
	QMouseEvent release(QEvent::MouseButtonRelease, end, view.viewport()->mapToGlobal(end), Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
	QApplication::sendEvent(view.viewport(), &release);
	test::processPosted();

	EXPECT_FALSE(view.m_panning);
	EXPECT_EQ(view.horizontalScrollBar()->value(), h + 40);
	// The vertical range may have less than 10 pixels left, so the expected value is clamped to
	// it.
	EXPECT_EQ(view.verticalScrollBar()->value(), std::max(view.verticalScrollBar()->minimum(), std::min(v + 10, view.verticalScrollBar()->maximum())));
	// Panning must leave the earlier selection of cell (1, 1) as it was, in the rectangle and in
	// the items.
	EXPECT_TRUE(sent.m_events.empty());
	EXPECT_EQ(view.m_selectedRect, Rect(1, 1, 1, 1));
	EXPECT_EQ(selectedCells(view), std::vector<std::string>({ "1,1" }));
}
