/*
 * Drives the table view through wheel events, key presses and the clipboard, and checks fonts,
 * selection, copied text and pasted data. A paste runs from the clipboard through the view and the
 * model into the climate data loader, so the tests look at the loader's vectors afterwards. Table
 * column 0 is the time and column c from 1 on shows m_data[c - 1]. Paste errors are collected as
 * texts and compared literally. The clipboard is shared by the whole process, so each test sets
 * the content it relies on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <MTEO_ClimateDataLoader.h>
#include <MTEO_Constants.h>

#include <MTEOGUI_ClimateDataTableModel.h>
#include <MTEOGUI_ZoomingTableView.h>

#include "MteoguiTestUtils.h"
#include "QtTestPrinters.h"

namespace {

using MTEO::ClimateDataLoader;
using MTEOGUI::ClimateDataTableModel;
using MTEOGUI::ZoomingTableView;

/*! Records the paste errors instead of showing message boxes. */
class RecordingView : public ZoomingTableView {
public:
	// Messages pile up in call order and are not cleared between pastes, so a second paste in a
	// test must count the earlier ones.
	QStringList m_messages;
protected:
	void showPasteError(const QString & message) override { m_messages << message; }
};

// The check bits are updated before a test takes its copy for comparison, because sameData()
// compares them too.
ClimateDataLoader record(unsigned int n) {
	ClimateDataLoader r = test::potsdamRecord(n);
	r.updateCheckBits();
	return r;
}

/*! A view on a model of the loader. */
struct Table {
	// The model gets the address of r, and the tests find the pasted values in r itself. So r must
	// outlive the Table and is declared before it in each test.
	explicit Table(ClimateDataLoader & r) {
		m_model.setClimateDataLoader(&r);
		m_view.setModel(&m_model);
		m_view.resize(800, 400);
	}
	/*! Selects the cell and pastes the text. */
	void paste(int row, int col, const QString & text) {
		// The paste starts at the current cell, so the index is set first. Despite its name,
		// copyFromClipBoard() writes into the table.
		m_view.setCurrentIndex(m_model.index(row, col));
		QApplication::clipboard()->setText(text);
		m_view.copyFromClipBoard();
	}
	// Declared before the view, so that it is destroyed after it and the view does not outlive its
	// model.
	ClimateDataTableModel	m_model;
	RecordingView			m_view;
};

// Builds one wheel event at (50, 50) in the widget, with deltaY as the vertical angle; 120 is one
// notch of a usual mouse wheel. sendEvent() returns after the event is handled, so the effect can
// be checked at once and the event may live on the stack.
void sendWheel(QWidget * w, int deltaY, Qt::KeyboardModifiers modifiers) {
	QWheelEvent e(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, deltaY),
				  Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
	QApplication::sendEvent(w, &e);
}

/*! The loader's data as they matter for an unchanged paste. */
bool sameData(const ClimateDataLoader & a, const ClimateDataLoader & b) {
	// Header texts such as the city are not compared. Doubles are compared exactly, which suits
	// data that must not have been touched.
	return a.m_data == b.m_data && a.m_timePoints == b.m_timePoints && a.m_checkBits == b.m_checkBits
			&& a.m_startYear == b.m_startYear;
}

} // namespace


TEST(MteoguiZoomingTableView, CtrlWheelZoomsWithinLimits) {
	ClimateDataLoader r = record(8760);
	Table t(r);
	t.m_view.show();
	// The window must be shown and laid out before scroll bar values mean anything.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.m_view));
	EXPECT_EQ(t.m_view.font().pointSize(), 9);
	// Row 100 leaves room to scroll both ways, so an unwanted scroll in either direction would be
	// noticed below.
	t.m_view.verticalScrollBar()->setValue(100);

	// plain wheel scrolls
	sendWheel(t.m_view.viewport(), -120, Qt::NoModifier);
	const int scrolled = t.m_view.verticalScrollBar()->value();
	EXPECT_GT(scrolled, 100);

	struct Case { int start; int delta; int expected; };
	// Each event changes the size by one point, and the size stays within 4 and 100. A delta of 0
	// counts as zooming in: 9 becomes 10.
	const Case cases[] = { { 4, -120, 4 }, { 5, -120, 4 }, { 100, 120, 100 }, { 99, 120, 100 }, { 9, 120, 10 }, { 9, 0, 10 } };
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.start << " pt, delta " << c.delta);
		QFont f = t.m_view.font();
		f.setPointSize(c.start);
		t.m_view.setFont(f);
		sendWheel(t.m_view.viewport(), c.delta, Qt::ControlModifier);
		EXPECT_EQ(t.m_view.font().pointSize(), c.expected);
		EXPECT_EQ(t.m_view.verticalScrollBar()->value(), scrolled);	// Ctrl never scrolls
	}

	// column widths from the bold font: the date/time sample and the titles
	QFont bold = t.m_view.font();
	// The last case left the font at 10 pt, so widths kept from an earlier size would fail here.
	bold.setWeight(QFont::Bold);
	const QFontMetrics fm(bold);
	EXPECT_EQ(t.m_view.columnWidth(0), fm.boundingRect(QStringLiteral("15.01.2007 15:00:00xx")).width() + 4);
	EXPECT_EQ(t.m_view.columnWidth(3), fm.boundingRect(QStringLiteral("DirectRadiationNormal [W/m2]")).width() + 4);
	EXPECT_EQ(t.m_view.verticalHeader()->defaultSectionSize(), t.m_view.verticalHeader()->minimumSectionSize());
}


TEST(MteoguiZoomingTableView, CtrlArrowsJumpToEdges) {
	ClimateDataLoader r = record(10);
	Table t(r);
	ZoomingTableView & v = t.m_view;
	v.setSelectionMode(QAbstractItemView::ContiguousSelection);
	v.setCurrentIndex(t.m_model.index(3, 2));
	struct Step { Qt::Key key; int row; int col; };
	// Each step starts where the previous one ended. Ten records and nine quantities plus the time
	// column make 9 the last row and the last column.
	const Step steps[] = { { Qt::Key_Right, 3, 9 }, { Qt::Key_Up, 0, 9 }, { Qt::Key_Left, 0, 0 }, { Qt::Key_Down, 9, 0 } };
	for (const Step & s : steps) {
		QTest::keyClick(&v, s.key, Qt::ControlModifier);
		EXPECT_EQ(v.currentIndex(), t.m_model.index(s.row, s.col));
	}
	// a plain arrow moves one cell
	QTest::keyClick(&v, Qt::Key_Up);
	EXPECT_EQ(v.currentIndex(), t.m_model.index(8, 0));

	// with Shift the selection grows to the rectangle over the old selection and the target
	v.selectionModel()->setCurrentIndex(t.m_model.index(2, 1), QItemSelectionModel::ClearAndSelect);
	// Select adds the cell instead of replacing the selection, and the current cell moves to (2,
	// 2), from where the jump starts.
	v.selectionModel()->setCurrentIndex(t.m_model.index(2, 2), QItemSelectionModel::Select);
	ASSERT_EQ(v.selectionModel()->selectedIndexes().size(), 2);
	// The old selection is row 2, columns 1 to 2, and the target is (9, 2), so the rectangle
	// covers rows 2 to 9 and keeps column 1.
	QTest::keyClick(&v, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
	EXPECT_EQ(v.currentIndex(), t.m_model.index(9, 2));
	const QItemSelection sel = v.selectionModel()->selection();
	// Must be a single range, as the checks below look at the first one only.
	ASSERT_EQ(sel.size(), 1);
	EXPECT_EQ(sel[0].top(), 2);
	EXPECT_EQ(sel[0].bottom(), 9);
	EXPECT_EQ(sel[0].left(), 1);
	EXPECT_EQ(sel[0].right(), 2);
	// From (9, 2) the target is (9, 0): the rectangle widens to columns 0 to 2 and keeps its rows.
	QTest::keyClick(&v, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
	EXPECT_EQ(v.selectionModel()->selection()[0], QItemSelectionRange(t.m_model.index(2, 0), t.m_model.index(9, 2)));
}


TEST(MteoguiZoomingTableView, CopyBlocks) {
	ClimateDataLoader r = record(5);
	// Shown in row 2, column 2 and copied as "---", the text for a missing value. The -2.5 below
	// lands in row 1, column 1 and is copied with two decimals.
	r.m_data[1][2] = MTEO::DATA_NOT_VALID;
	r.m_data[0][1] = -2.5;
	Table t(r);
	t.m_view.selectionModel()->select(QItemSelection(t.m_model.index(1, 1), t.m_model.index(3, 2)),
									  QItemSelectionModel::ClearAndSelect);
	t.m_view.copyToClipBoard(ZoomingTableView::CM_WithHeader);
	EXPECT_EQ(QApplication::clipboard()->text(),
			  "Temperature [C]\tRelativeHumidity [%]\n"
			  "-2.50\t70.00\n"
			  "10.00\t---\n"
			  "10.00\t70.00\n");
	// the date/time column is added only to models without a time column
	t.m_view.copyToClipBoard(ZoomingTableView::CM_WithHeaderAndDateTime);
	EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Temperature [C]\t"));
	// the copy key copies the values only
	QTest::keySequence(&t.m_view, QKeySequence::Copy);
	EXPECT_EQ(QApplication::clipboard()->text(), "-2.50\t70.00\n10.00\t---\n10.00\t70.00\n");

	// A model of another class, which the view must also handle. Its time stamps are made from the
	// row number: row 1 becomes 02:00 and row 2 becomes 03:00 on the first day of year 7000. Cells
	// without an item are copied as empty texts.
	QStandardItemModel plain(3, 9);
	plain.setHorizontalHeaderLabels({ "A", "B" });
	plain.setItem(2, 1, new QStandardItem("x"));
	ZoomingTableView v;
	v.setModel(&plain);
	EXPECT_FALSE(v.hasNonCyclicData());
	v.selectionModel()->select(QItemSelection(plain.index(1, 0), plain.index(2, 1)), QItemSelectionModel::ClearAndSelect);
	v.copyToClipBoard(ZoomingTableView::CM_WithHeaderAndDateTime);
	EXPECT_EQ(QApplication::clipboard()->text(),
			  "Date/Time\tA\tB\n"
			  "01.01.7000 02:00\t\t\n"
			  "01.01.7000 03:00\t\tx\n");
	// nothing selected: the clipboard stays
	v.clearSelection();
	QApplication::clipboard()->setText("kept");
	v.copyToClipBoard(ZoomingTableView::CM_WithHeader);
	EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}


TEST(MteoguiZoomingTableView, PasteTimeColumn) {
	// numbers in the time unit, with or without a trailing line feed (or CR LF)
	for (const char * text : { "1\n2\n3\n", "1\n2\n3", "1\r\n2\r\n3\r\n" }) {
		SCOPED_TRACE(text);
		ClimateDataLoader r = record(10);
		Table t(r);
		t.paste(0, 0, QString::fromLatin1(text));
		EXPECT_TRUE(t.m_view.m_messages.isEmpty()) << t.m_view.m_messages.join("|").toStdString();
		// The unit is hours, so 1, 2 and 3 become 3600, 7200 and 10800 s. Row 3 keeps its own
		// 10800 s: the paste neither sorts the time points nor refuses a duplicate.
		EXPECT_EQ(r.m_timePoints, (std::vector<double>{ 3600, 7200, 10800, 10800, 14400, 18000, 21600, 25200, 28800, 32400 }));
	}
	// another time unit
	{
		ClimateDataLoader r = record(4);
		Table t(r);
		// The pasted number is now read in minutes: 30 becomes 1800 s. The second cell goes to
		// column 1, which is m_data[0].
		t.m_model.setTimeColumnType(false, QStringLiteral("min"));
		t.paste(1, 0, QStringLiteral("30\t1.5\n"));
		EXPECT_EQ(r.m_timePoints[1], 1800.0);
		EXPECT_EQ(r.m_data[0][1], 1.5);
	}
	// date/time stamps: from the start year, 2007 without one; year 7 is 2007
	struct StampCase { int startYear; const char * stamp; double seconds; };
	// Seconds count from 1 January, 00:00 of the start year, so 2 January gives 86400. A stamp
	// before that is accepted and gives a negative time: one hour before 2010 is -3600.
	const StampCase stamps[] = {
		{ 0, "02.01.2007 00:00:00", 86400 },
		{ 0, "02.01.7 00:00:00", 86400 },
		{ 2010, "01.01.2010 01:00:00", 3600 },
		{ 2010, "31.12.2009 23:00:00", -3600 },
	};
	for (const StampCase & c : stamps) {
		SCOPED_TRACE(c.stamp);
		ClimateDataLoader r = record(4);
		r.m_startYear = c.startYear;
		Table t(r);
		t.paste(2, 0, QString::fromLatin1(c.stamp) + "\t-5\n");
		EXPECT_TRUE(t.m_view.m_messages.isEmpty());
		EXPECT_EQ(r.m_timePoints[2], c.seconds);
		EXPECT_EQ(r.m_data[0][2], -5.0);
	}
}


TEST(MteoguiZoomingTableView, RefusedPastesChangeNothing) {
	struct Case { int row; int col; const char * text; const char * message; };
	// Rows and columns in the messages count from 1 within the pasted text, not the table: the
	// paste at (3, 2) reports column 2 of row #1. Only one trailing line feed is dropped, so the
	// second one in the first case leaves an empty fourth row with one cell. Likewise a trailing
	// tab makes an empty third cell, which is no number.
	const Case cases[] = {
		{ 0, 1, "1\t2\n3\t4\n5\t6\n\n", "Row #4 contains 1 colums, but previous row(s) contained 2." },
		{ 0, 0, "01.01.2007 01:00:00\t5\n5\t6\n", "Time value 5 in row #2 is a value, but previous rows had a date/time stamp." },
		{ 0, 0, "1\t5\n01.01.2007 01:00:00\t6\n", "Time value 01.01.2007 01:00:00 in row #2 is a date/time stamp, but previous rows had a number value." },
		{ 0, 0, "1\t5\n31.12.2007\t6\n", "Time value 31.12.2007 in row #2 is neither a number nor a value date/time stamp (expected format is 'dd.MM.yyyy hh:mm:ss')." },
		{ 0, 1, "1\tx\n", "Value x in column 2 of row #1 is not a valid number." },
		{ 0, 1, "1\t2\nx\t2\n", "Value x in column 1 of row #2 is not a valid number." },
		{ 0, 0, "1\t2\t\n", "Value  in column 3 of row #1 is not a valid number." },
		{ 3, 2, "1\tnan\n", "Value nan in column 2 of row #1 is not a valid number." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		ClimateDataLoader r = record(10);
		// Copied before the paste, for comparison. Several cases have a valid first row and fail
		// in the second, so writing row by row while reading would be caught.
		const ClimateDataLoader before = r;
		Table t(r);
		t.paste(c.row, c.col, QString::fromLatin1(c.text));
		// Exactly one message is expected: reading stops at the first error.
		EXPECT_EQ(t.m_view.m_messages, QStringList{ QString::fromLatin1(c.message) });
		EXPECT_TRUE(sameData(r, before));
	}

	// the time column of annual data takes no paste
	ClimateDataLoader r = record(8760);
	const ClimateDataLoader before = r;
	Table t(r);
	// The second cell would fit the editable column 1, but the whole paste is refused because it
	// starts in the time column.
	t.paste(0, 0, QStringLiteral("1\t2\n"));
	EXPECT_EQ(t.m_view.m_messages, QStringList{ "Cannot paste into disabled column. Please select editable column, first!" });
	EXPECT_TRUE(sameData(r, before));
	// nothing selected: nothing happens, nothing is reported
	t.m_view.clearSelection();
	QApplication::clipboard()->setText(QStringLiteral("x"));
	t.m_view.copyFromClipBoard();
	// Still the one message from the refused paste above.
	EXPECT_EQ(t.m_view.m_messages.size(), 1);
}


TEST(MteoguiZoomingTableView, PasteValuesAndUnitMenu) {
	ClimateDataLoader r = record(10);
	Table t(r);
	// four cells at column 8: columns 8 and 9 take the first two
	t.paste(4, 8, QStringLiteral("1\t2\t3\t4\n5\t6\t7\t8\n"));
	// Cells beyond the last column are dropped without a message: 3 and 4 would need columns 10
	// and 11.
	EXPECT_TRUE(t.m_view.m_messages.isEmpty());
	EXPECT_EQ(r.m_data[7][4], 1.0);
	EXPECT_EQ(r.m_data[8][4], 2.0);
	EXPECT_EQ(r.m_data[7][5], 5.0);
	EXPECT_EQ(r.m_data[8][5], 6.0);
	// Column 7, just left of the pasted block, must keep its values.
	EXPECT_EQ(r.m_data[6], record(10).m_data[6]);
	EXPECT_EQ(r.m_data[7].size(), 10u);
	// the paste key does the same
	t.m_view.setCurrentIndex(t.m_model.index(9, 1));
	// Two values for the last row: -7 goes to row 9, and -8 has no row left and is dropped.
	QApplication::clipboard()->setText(QStringLiteral("-7\n-8\n"));
	QTest::keySequence(&t.m_view, QKeySequence::Paste);
	EXPECT_EQ(r.m_data[0][9], -7.0);
	EXPECT_EQ(r.m_data[0].size(), 10u);	// values alone never add rows
	// an empty clipboard changes nothing
	const ClimateDataLoader before = r;
	t.paste(0, 1, QString());
	EXPECT_TRUE(t.m_view.m_messages.isEmpty());
	EXPECT_TRUE(sameData(r, before));

	// the time unit menu: time units other than seconds; a choice shows the time in that unit
	t.m_model.setTimeColumnType(false, QStringLiteral("h"));
	QMenu * menu = t.m_view.createTimeUnitMenu();
	QStringList names;
	QAction * minutes = nullptr;
	for (QAction * a : menu->actions()) {
		names << a->text();
		if (a->text() == "min")
			minutes = a;
	}
	EXPECT_TRUE(names.contains("h"));
	EXPECT_TRUE(names.contains("d"));
	EXPECT_FALSE(names.contains("s"));
	ASSERT_NE(minutes, nullptr);
	minutes->trigger();
	EXPECT_EQ(t.m_model.headerData(0, Qt::Horizontal).toString(), "Time [min]");
	// Row 1 lies at 3600 s, which is 60 min.
	EXPECT_EQ(t.m_model.data(t.m_model.index(1, 0)).toString(), "60");
	// Deleted only after the trigger, since minutes points to one of the menu's actions.
	delete menu;
}
