/*
 * Drives one schedule edit dialog through its two modes, schedules and output grids, and checks
 * what it shows, refuses and stores. A test hands an item and its list position to editSchedule or
 * editGrid, which open the shared dialog, apply an edit callback and finish with OK or Cancel. The
 * returned DialogRun carries the table texts, the message boxes and whether OK was accepted, while
 * the item itself is changed through its reference. The project behind the handler supplies the
 * names that a new name is compared with. Expected tables are plain strings, with " | " between
 * cells, " || " between intervals and "~" before a derived value.
 */
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include "AppTestSupport.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrScheduleEditDialog.h"
#include "HyrUndoModifyOutputGrid.h"
#include "ScheduleDialogDriver.h"
#include "TestLocale.h"

using HYGRION::Interval;
using HYGRION::OutputGrid;
using HYGRION::Schedule;
using test::interval;

namespace {

/*! A main window (project handler, undo stack) whose project holds the schedules "Heating",
	"Night" and " Spaced " and the output grids "hourly" and "daily", and one dialog that every
	test reuses as the owners do.
*/
class ScheduleDialog : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	// The main window has to stand before the project is created and filled, and the dialog comes
	// last. Because the fixture is set up anew for each test, changes a test makes to the project
	// do not reach the next one.
	void SetUp() override {
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler::instance().createProject();
		HYGRION::Project & p = project();
		for (const char * name : { "Heating", "Night", " Spaced " }) {
			Schedule s;
			s.m_name = name;
			// The arguments are start, duration, end and, for grids, step size; nullptr leaves
			// that value undefined. An interval takes either a duration or an end, so one of the
			// two is nullptr here.
			s.m_intervals.push_back(interval("0 d", "1 d", nullptr));
			p.m_conditions.m_scheduleList.push_back(s);
		}
		for (const char * name : { "hourly", "daily" }) {
			OutputGrid g;
			g.m_name = name;
			// A duration of 0 d in the last interval means that it has no end: the computed table
			// shows it as "infinite" with the end "---".
			g.m_intervals.push_back(interval("0 d", "0 d", nullptr, "1 h"));
			p.m_outputs.m_grids.push_back(g);
		}
		m_dialog.reset(new HyrScheduleEditDialog(nullptr));
	}
	void TearDown() override {
		// Reverse order of SetUp: the dialog is gone before the main window is destroyed.
		m_dialog.reset();
		m_window.reset();
	}

	// Returns a reference, so assigning to project() or to its lists changes the project that the
	// handler holds.
	HYGRION::Project & project() { return HyrProjectHandler::instance().project(); }

	/*! Edits 'schedule' (position 'index') with 'edit' and OK (or Cancel). */
	test::DialogRun editSchedule(Schedule & schedule, int index,
								 const std::function<void(HyrScheduleEditDialog &)> & edit, bool ok = true)
	{
		// The call that opens the dialog is passed as a lambda, so that the driver can start it
		// and work on the open dialog. The item is captured by reference: after an accepted run
		// the caller reads the result from the same object. An index of -1 stands for a new item
		// that has no place in the list yet.
		return test::runScheduleDialog(*m_dialog, [&]() { return m_dialog->editSchedule(schedule, index); }, edit, ok);
	}
	test::DialogRun editGrid(OutputGrid & grid, int index,
							 const std::function<void(HyrScheduleEditDialog &)> & edit, bool ok = true)
	{
		// Same path as editSchedule but through the dialog's grid mode, on the same dialog object,
		// so anything left over from an earlier run would show up here.
		return test::runScheduleDialog(*m_dialog, [&]() { return m_dialog->editOutputGrid(grid, index); }, edit, ok);
	}

	// Declared before the window and the dialog, hence destroyed after them, as members go in
	// reverse order of declaration.
	test::SettingsScope						m_settings;
	std::unique_ptr<HyrMainWindow>			m_window;
	std::unique_ptr<HyrScheduleEditDialog>	m_dialog;
};


/*! Text typed into a cell of the interval table. */
struct Typed {
	// Rows are 0 start, 1 duration, 2 end and, in grids, 3 step size. Columns are intervals
	// counted from 0, so { 0, 1, "" } empties the start of the second interval.
	int			m_row;
	int			m_column;
	const char *	m_text;
};

// One row of the table test. The texts in m_typed go in one after the other, so a later one meets
// the effects of those before it. An empty m_message turns the case into an accepted one, and
// m_cell then plays no part.
struct CellCase {
	const char *			m_what;
	bool					m_grid;
	std::vector<Interval>	m_intervals;	///< of the item handed in
	std::vector<Typed>		m_typed;
	QString					m_message;		///< of the refused OK; empty: accepted
	// Written as "row,column": "3,0" is the step size of the first interval.
	QString					m_cell;			///< current cell after the refusal
	QString					m_opened;		///< interval table when opened; empty: not checked
	// Compared in every case, unlike m_opened: an empty text here demands an empty computed table,
	// as when the first interval is invalid.
	QString					m_computed;		///< computed table after typing
};

} // namespace


// Checks derivation and refusal with one table. A derived end takes the unit of the start: 12 h +
// 1 d gives 36 h. A derived duration takes the unit of the end: 48 h - 1 d gives 24 h. In grids
// the ends chain: 1 h + 2 d gives 49 h, which starts the next interval, and 1 d more gives 73 h.
TEST_F(ScheduleDialog, TypedCellsGiveComputedTableOrMessage) {
	// An end before the start passes with a derived duration of -1 d, whereas a typed "-1 d" is
	// refused. Blanks around a duration, end or step size are tolerated, but not a blank before a
	// start. If a later interval is the invalid one, the computed table still shows those before
	// it, as in the case with the empty start.
	const std::vector<CellCase> cases = {
		{ "schedule without intervals", false, {}, {}, "", "", "0 d | 1 d | ", "0 d | 1 d | ~1 d" },
		{ "grid without intervals", true, {}, {}, "", "", "0 d | 0 d |  | 1 h", "0 d | infinite | ~--- | 1 h" },
		{ "derived end in the start's unit", false, { interval("12 h", "1 d", nullptr) }, {}, "", "",
		  "12 h | 1 d | ", "12 h | 1 d | ~36 h" },
		{ "derived duration in the end's unit", false, { interval("1 d", nullptr, "48 h") }, {}, "", "",
		  "1 d |  | 48 h", "1 d | ~24 h | 48 h" },
		{ "end before start is accepted", false, {}, { { 0, 0, "2 d" }, { 2, 0, "1 d" } }, "", "", "",
		  "2 d | ~-1 d | 1 d" },
		// later grid intervals start where the one before ends, whether that end is typed or derived
		{ "grid of two intervals", true, { interval("0 d", nullptr, "10 d", "1 h"), interval(nullptr, "0 d", nullptr, "1 d") },
		  {}, "", "", "0 d |  | 10 d | 1 h ||  | 0 d |  | 1 d",
		  "0 d | ~10 d | 10 d | 1 h || ~10 d | infinite | ~--- | 1 d" },
		{ "grid start follows a derived end", true, { interval("1 h", "2 d", nullptr, "1 h"), interval(nullptr, "1 d", nullptr, "1 d") },
		  {}, "", "", "", "1 h | 2 d | ~49 h | 1 h || ~49 h | 1 d | ~73 h | 1 d" },
		{ "blanks around duration, end and step size", true, {}, { { 1, 0, " 2 d " }, { 3, 0, "\t30 min " } }, "", "", "",
		  "0 d | 2 d | ~2 d | 30 min" },
		{ "zero duration before the last interval", false, { interval("0 d", "0 d", nullptr), interval("2 d", "1 d", nullptr) },
		  {}, "A duration of zero is only allowed in the last interval.", "1,0", "", "" },
		{ "zero step size", true, {}, { { 3, 0, "0 h" } }, "Invalid step size.", "3,0", "", "" },
		{ "length as step size", true, {}, { { 3, 0, "1 m" } }, "Invalid step size.", "3,0", "", "" },
		{ "missing step size", true, {}, { { 3, 0, " " } }, "Missing step size.", "3,0", "", "" },
		{ "length as duration", false, {}, { { 1, 0, "5 m" } }, "Invalid duration.", "1,0", "", "" },
		{ "not a number", false, {}, { { 1, 0, "nan d" } }, "Invalid duration.", "1,0", "", "" },
		{ "two blanks", false, {}, { { 1, 0, "1  d" } }, "Invalid duration.", "1,0", "", "" },
		{ "unknown unit", false, {}, { { 1, 0, "1 xyz" } }, "Invalid duration.", "1,0", "", "" },
		{ "number and unit without blank", false, {}, { { 2, 0, "3d" } }, "Invalid end time.", "2,0", "", "" },
		{ "start with a leading blank", false, {}, { { 0, 0, " 1 d" } }, "Invalid start time.", "0,0", "", "" },
		{ "temperature as start", false, {}, { { 0, 0, "1 C" } }, "Invalid start time.", "0,0", "", "" },
		{ "empty start of a later schedule interval", false, { interval("0 d", "1 d", nullptr), interval("2 d", "1 d", nullptr) },
		  { { 0, 1, "" } }, "Invalid start time.", "0,1", "", "0 d | 1 d | ~1 d" },
		{ "stored duration and end", false, { interval("0 d", "2 d", "3 d") }, {},
		  "Redundant definition of end time and duration is not allowed.", "1,0", "0 d | 2 d | 3 d", "" },
		{ "negative duration", false, {}, { { 1, 0, "-1 d" } }, "Negative duration is not allowed.", "1,0", "", "" },
		{ "neither duration nor end", false, {}, { { 1, 0, "" } }, "Either duration or end time is required.", "1,0", "", "" },
	};
	for (const CellCase & c : cases) {
		SCOPED_TRACE(c.m_what);
		Schedule schedule;
		// A name that no list holds, so that the name check cannot refuse the item before its
		// intervals are judged.
		schedule.m_name = "Edited";
		schedule.m_intervals = c.m_intervals;
		OutputGrid grid;
		grid.m_name = "Edited";
		grid.m_intervals = c.m_intervals;
		auto edit = [&c](HyrScheduleEditDialog & d) {
			for (const Typed & t : c.m_typed)
				test::typeCell(d, t.m_row, t.m_column, QString::fromUtf8(t.m_text));
		};
		// Both items hold the same intervals, but just the one chosen by m_grid goes through the
		// dialog.
		const test::DialogRun run = c.m_grid ? editGrid(grid, -1, edit) : editSchedule(schedule, -1, edit);
		if (!c.m_opened.isEmpty()) {
			EXPECT_EQ(run.m_opened, c.m_opened);
		}
		EXPECT_EQ(run.m_computed, c.m_computed);
		EXPECT_EQ(run.m_accepted, c.m_message.isEmpty());
		if (c.m_message.isEmpty()) {
			EXPECT_TRUE(run.m_boxes.empty());
			continue;
		}
		// ASSERT rather than EXPECT, because the next lines read m_boxes[0], which does not exist
		// if no message came.
		ASSERT_EQ(run.m_boxes.size(), 1u);
		EXPECT_EQ(run.m_boxes[0].m_title, "Invalid input");
		EXPECT_EQ(run.m_boxes[0].m_text, c.m_message);
		EXPECT_EQ(run.m_currentCell, c.m_cell);
		// a refused item is left as it was handed in
		EXPECT_EQ(c.m_grid ? grid.m_intervals.size() : schedule.m_intervals.size(), c.m_intervals.size());
	}
}


// Opens the same dialog as schedule and then as grid, so titles, headers and the number of rows
// must change over, from three to four. Both runs end with Cancel, as just the form matters.
TEST_F(ScheduleDialog, FormFollowsTheMode) {
	Schedule schedule = project().m_conditions.m_scheduleList[0];
	editSchedule(schedule, 0, [](HyrScheduleEditDialog & d) {
		EXPECT_EQ(d.windowTitle(), "Edit schedule");
		EXPECT_EQ(d.findChild<QGroupBox *>("groupBox")->title(), "Time intervals in which definition becomes active");
		EXPECT_EQ(d.findChild<QLineEdit *>("lineEditName")->text(), "Heating");
		const QTableWidget * t = test::intervalTable(&d);
		// Stops the callback if rows are missing, since header and cell pointers of a missing row
		// would be null. It leaves the lambda, not the whole test.
		ASSERT_EQ(t->rowCount(), 3);
		EXPECT_EQ(t->verticalHeaderItem(2)->text(), "End time");
		EXPECT_EQ(t->item(0, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
		// Enabled alone: computed cells can be neither selected nor edited.
		EXPECT_EQ(test::computedTable(&d)->item(0, 0)->flags(), Qt::ItemIsEnabled);
	}, false);

	OutputGrid grid;
	grid.m_intervals = { interval("0 d", "1 d", nullptr, "1 h"), interval("5 d", "0 d", nullptr, "1 d") };
	editGrid(grid, -1, [](HyrScheduleEditDialog & d) {
		EXPECT_EQ(d.windowTitle(), "Edit output grid");
		EXPECT_EQ(d.findChild<QGroupBox *>("groupBox")->title(), "Output time intervals and their associated output step sizes");
		// The grid has no name, so the "Heating" of the run before must have been cleared from the
		// field.
		EXPECT_EQ(d.findChild<QLineEdit *>("lineEditName")->text(), "");
		const QTableWidget * t = test::intervalTable(&d);
		ASSERT_EQ(t->rowCount(), 4);
		EXPECT_EQ(t->verticalHeaderItem(3)->text(), "Step size");
		EXPECT_EQ(t->horizontalHeaderItem(1)->text(), "Interval #2");
		EXPECT_EQ(test::computedTable(&d)->horizontalHeaderItem(1)->text(), "Interval #2");
		// a later start is no input: no text (although the grid holds one), no flags, shadow background
		EXPECT_EQ(t->item(0, 1)->text(), "");
		EXPECT_EQ(t->item(0, 1)->flags(), Qt::NoItemFlags);
		EXPECT_EQ(t->item(0, 1)->background().color(), QApplication::palette().color(QPalette::Shadow));
		EXPECT_EQ(t->item(0, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
	}, false);
}


// A readable duration empties the end of its interval and the other way round, which keeps the two
// from being defined together. The test follows one column through such changes, starting with the
// end 3 d.
TEST_F(ScheduleDialog, DurationAndEndExcludeEachOther) {
	Schedule schedule;
	schedule.m_name = "x";
	schedule.m_intervals = { interval("0 d", nullptr, "3 d") };
	editSchedule(schedule, -1, [](HyrScheduleEditDialog & d) {
		const QTableWidget * t = test::intervalTable(&d);
		test::typeCell(d, 1, 0, "2 d");
		EXPECT_EQ(t->item(2, 0)->text(), "");
		// The cell keeps the blanks as typed, while the computed table shows the trimmed "5 d".
		test::typeCell(d, 2, 0, " 5 d ");
		EXPECT_EQ(t->item(1, 0)->text(), "");
		// text that does not read empties nothing
		test::typeCell(d, 1, 0, "two days");
		EXPECT_EQ(t->item(2, 0)->text(), " 5 d ");
		// Emptying the duration leaves the end alone, so the duration is derived again: 5 d - 0 d
		// gives 5 d.
		test::typeCell(d, 1, 0, "");
		EXPECT_EQ(t->item(2, 0)->text(), " 5 d ");
		EXPECT_EQ(test::tableText(test::computedTable(&d)), "0 d | ~5 d | 5 d");
	}, false);
}


// Going from 2 to 3, 1 and 3 intervals must rebuild the columns from the opened item and the
// defaults, not from texts typed in between.
TEST_F(ScheduleDialog, CountChangesBringBackTheOpenedIntervals) {
	Schedule schedule;
	schedule.m_name = "x";
	schedule.m_intervals = { interval("0 d", "2 d", nullptr), interval("5 d", nullptr, "7 d") };
	const test::DialogRun run = editSchedule(schedule, -1, [](HyrScheduleEditDialog & d) {
		QSpinBox * count = d.findChild<QSpinBox *>("spinBoxIntervalCount");
		EXPECT_EQ(count->value(), 2);
		count->setValue(3);
		// Column 1 is an interval the schedule was opened with, column 2 one that was just added;
		// both lose their typed start when the count drops to 1.
		test::typeCell(d, 0, 1, "6 d");
		test::typeCell(d, 0, 2, "9 d");
		count->setValue(1);
		EXPECT_EQ(test::intervalTable(&d)->columnCount(), 1);
		count->setValue(3);
	});
	EXPECT_EQ(run.m_opened, "0 d | 2 d |  || 5 d |  | 7 d");
	// the typed texts are gone: column 2 as opened, column 3 the default of added columns
	EXPECT_EQ(run.m_computed, "0 d | 2 d | ~2 d || 5 d | ~2 d | 7 d || 0 d | 1 d | ~1 d");
	ASSERT_TRUE(run.m_accepted);
	ASSERT_EQ(schedule.m_intervals.size(), 3u);
	// Stored with its end and without a duration: the derived "~2 d" is for display and does not
	// enter the item.
	EXPECT_EQ(schedule.m_intervals[1], interval("5 d", nullptr, "7 d"));
	EXPECT_EQ(schedule.m_intervals[2], interval("0 d", "1 d", nullptr));

	// in a grid an added column has the default step size and a start that is no input
	OutputGrid grid;
	grid.m_name = "g";
	grid.m_intervals = { interval("0 d", nullptr, "10 d", "1 h") };
	const test::DialogRun gridRun = editGrid(grid, -1, [](HyrScheduleEditDialog & d) {
		d.findChild<QSpinBox *>("spinBoxIntervalCount")->setValue(2);
		EXPECT_EQ(test::intervalTable(&d)->item(0, 1)->flags(), Qt::NoItemFlags);
	});
	EXPECT_EQ(gridRun.m_computed, "0 d | ~10 d | 10 d | 1 h || ~10 d | 1 d | ~11 d | 1 h");
	ASSERT_TRUE(gridRun.m_accepted);
	// the new later interval is never left without start: the grid passes the model's check
	ASSERT_EQ(grid.m_intervals.size(), 2u);
	// The stored start is the default 0 d, although the computed table lets this interval begin at
	// 10 d, where the first one ends.
	EXPECT_EQ(grid.m_intervals[1], interval("0 d", "1 d", nullptr, "1 h"));
	EXPECT_NO_THROW(grid.checkParameters());
}


// Tries names against the fixture's lists, with the index deciding which entry is left out of the
// comparison. For example, "Heating" passes at index 0, its own place, but not at -1.
TEST_F(ScheduleDialog, NamesMustBeGivenAndUniqueInTheirList) {
	struct NameCase {
		bool			m_grid;
		int				m_index;
		const char *	m_name;
		QString			m_message;	///< empty: accepted
	};
	// arg() returns a new string, so this template can be filled again for further names.
	const QString exists = "The ID name '%1' exists already. Please select a different ID name!";
	const std::vector<NameCase> cases = {
		{ false, 0, "Night", exists.arg("Night") },
		{ false, 0, "Heating", "" },					// its own entry is skipped
		{ false, -1, "Heating", exists.arg("Heating") },	// a new item meets every entry
		{ false, -1, "Heating ", "" },				// compared exactly
		{ false, -1, "heating", "" },
		{ false, -1, " Spaced ", exists.arg("Spaced") },	// the message shows the name trimmed
		{ false, 1, "", "Please enter an ID name!" },
		{ true, 1, "hourly", exists.arg("hourly") },
		{ true, 0, "hourly", "" },
		{ true, -1, "Night", "" },					// the schedules are another list
	};
	for (const NameCase & c : cases) {
		SCOPED_TRACE(std::string(c.m_grid ? "grid " : "schedule ") + std::to_string(c.m_index) + " '" + c.m_name + "'");
		auto rename = [&c](HyrScheduleEditDialog & d) { d.findChild<QLineEdit *>("lineEditName")->setText(QString::fromUtf8(c.m_name)); };
		test::DialogRun run;
		std::string stored;
		if (c.m_grid) {
			// Works on a copy, so the project's names stay the same for the cases that follow. For
			// a new item the intervals are empty, and the dialog's default interval lets OK pass.
			OutputGrid grid = c.m_index < 0 ? OutputGrid() : project().m_outputs.m_grids[static_cast<std::size_t>(c.m_index)];
			run = editGrid(grid, c.m_index, rename);
			stored = grid.m_name;
		}
		else {
			Schedule schedule = c.m_index < 0 ? Schedule() : project().m_conditions.m_scheduleList[static_cast<std::size_t>(c.m_index)];
			run = editSchedule(schedule, c.m_index, rename);
			stored = schedule.m_name;
		}
		EXPECT_EQ(run.m_accepted, c.m_message.isEmpty());
		if (c.m_message.isEmpty()) {
			// Stored exactly as typed: "Heating " keeps its trailing blank, although a message
			// would show the name trimmed.
			EXPECT_EQ(stored, c.m_name);
			continue;
		}
		ASSERT_EQ(run.m_boxes.size(), 1u);
		EXPECT_EQ(run.m_boxes[0].m_title, "Input error");
		EXPECT_EQ(run.m_boxes[0].m_text, c.m_message);
	}
}


// *** Round trips ***

TEST_F(ScheduleDialog, UnchangedCellsKeepTheirExactValues) {
	// The cells show six significant digits, so 1.23456789 d appears as 1.23457 d. Reading
	// untouched cells back on OK would cut the stored values; these intervals have more digits
	// than a cell shows, so such a loss becomes visible.
	Schedule original;
	original.m_name = "Ventilation";
	original.m_enabled = false;
	original.m_intervals = { interval("0.5 d", "1.23456789 d", nullptr), interval("2.000000001 h", nullptr, "3.14159265358979 d") };

	// OK without change: the schedule as handed in, disabled as it was
	Schedule schedule = original;
	test::DialogRun run = editSchedule(schedule, -1, nullptr);
	EXPECT_EQ(run.m_opened, "0.5 d | 1.23457 d |  || 2 h |  | 3.14159 d");
	ASSERT_TRUE(run.m_accepted);
	EXPECT_FALSE(schedule.m_enabled);
	ASSERT_EQ(schedule.m_intervals.size(), 2u);
	// Compares name, value and unit one by one, with EXPECT_EQ demanding the exact double, so a
	// failure names the interval and the parameter.
	for (std::size_t i = 0; i < 2; ++i)
		for (int p = 0; p < Interval::NUM_P; ++p) {
			EXPECT_EQ(schedule.m_intervals[i].m_para[p].name, original.m_intervals[i].m_para[p].name);
			EXPECT_EQ(schedule.m_intervals[i].m_para[p].value, original.m_intervals[i].m_para[p].value) << i << " " << p;
			EXPECT_EQ(schedule.m_intervals[i].m_para[p].IO_unit.name(), original.m_intervals[i].m_para[p].IO_unit.name());
		}
	EXPECT_TRUE(schedule == original);

	// one cell changed: exactly that value changes (1.5 d = 129600 s)
	schedule = original;
	run = editSchedule(schedule, -1, [](HyrScheduleEditDialog & d) { test::typeCell(d, 0, 1, "1.5 d"); });
	ASSERT_TRUE(run.m_accepted);
	EXPECT_EQ(schedule.m_intervals[1].m_para[Interval::P_START].value, 129600.0);
	EXPECT_EQ(schedule.m_intervals[1].m_para[Interval::P_START].IO_unit.name(), "d");
	// Puts the one changed value back, after which full equality proves that nothing else was
	// altered.
	schedule.m_intervals[1].m_para[Interval::P_START] = original.m_intervals[1].m_para[Interval::P_START];
	EXPECT_EQ(schedule.m_intervals[0].m_para[Interval::P_DURATION].value,
			  original.m_intervals[0].m_para[Interval::P_DURATION].value);
	EXPECT_TRUE(schedule == original);

	// a cell typed over with its own shown text is read as typed
	schedule = original;
	run = editSchedule(schedule, -1, [](HyrScheduleEditDialog & d) {
		// Another value goes in first, so that the second text is a real change of the cell. It
		// equals the text shown at opening, yet must give 1.23457 * 86400 = 106666.848 s and not
		// the stored 1.23456789 d.
		test::typeCell(d, 1, 0, "1.2 d");
		test::typeCell(d, 1, 0, "1.23457 d");
	});
	EXPECT_EQ(schedule.m_intervals[0].m_para[Interval::P_DURATION].value, 1.23457 * 86400);
}


// A German program shows the times with the decimal comma, in the interval cells and in the
// computed intervals; a time typed with it is shown with it again, and the value is exact.
TEST_F(ScheduleDialog, GermanTimesWithTheDecimalComma) {
	// the number locale the German program runs with
	QLocale german(QLocale::German);
	// In German the point is the group separator. Leaving it out on output and rejecting it on
	// input keeps "3.5" from being taken for a grouped number.
	german.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
	QLocale::setDefault(german);
	OutputGrid grid;
	grid.m_name = "Felder";
	grid.m_intervals = { interval("0 d", "1.5 d", nullptr, "0.5 h"), interval(nullptr, "0 d", nullptr, "1 d") };
	// Row 3 is the step size: 2,5 h must arrive as 2.5 * 3600 = 9000 s, checked below.
	test::DialogRun run = editGrid(grid, -1, [](HyrScheduleEditDialog & d) { test::typeCell(d, 3, 0, "2,5 h"); });
	EXPECT_EQ(run.m_opened, "0 d | 1,5 d |  | 0,5 h ||  | 0 d |  | 1 d");
	EXPECT_TRUE(run.m_computedOpened.contains("1,5 d")) << run.m_computedOpened.toStdString();
	EXPECT_FALSE(run.m_computedOpened.contains('.')) << run.m_computedOpened.toStdString();
	ASSERT_TRUE(run.m_accepted);
	ASSERT_EQ(grid.m_intervals.size(), 2u);
	EXPECT_EQ(grid.m_intervals[0].m_para[Interval::P_STEPSIZE].value, 9000.0);
	EXPECT_EQ(grid.m_intervals[0].m_para[Interval::P_DURATION].value, 129600.0);

	// opened again: as typed
	run = editGrid(grid, -1, nullptr, false);
	EXPECT_EQ(run.m_opened, "0 d | 1,5 d |  | 2,5 h ||  | 0 d |  | 1 d");

	// a time typed with the point shows the comma at once; one with more digits than the cells
	// show stays as typed, so that its value stays exact
	QString withPoint, longer, noTime;
	// The texts are taken while the dialog is open and checked after the run, so the strings live
	// outside the callback. Cancel keeps the grid out of it.
	run = editGrid(grid, -1, [&withPoint, &longer, &noTime](HyrScheduleEditDialog & d) {
		test::typeCell(d, 3, 0, "3.5 h");
		withPoint = test::intervalTable(&d)->item(3, 0)->text();
		// Rewritten with six digits this would become 1,23457 h and lose the rest.
		test::typeCell(d, 3, 0, "1.23456789 h");
		longer = test::intervalTable(&d)->item(3, 0)->text();
		// The unit m is a length and no valid step size, so the text is left untouched, point
		// included.
		test::typeCell(d, 3, 0, "3.5 m");
		noTime = test::intervalTable(&d)->item(3, 0)->text();
	}, false);
	EXPECT_EQ(withPoint, "3,5 h");
	EXPECT_EQ(longer, "1.23456789 h");
	EXPECT_EQ(noTime, "3.5 m");
}


TEST_F(ScheduleDialog, CancelLeavesTheItemAsHandedIn) {
	// Without intervals the dialog shows a default one. Cancel must not leave that one in the
	// schedule, whereas OK stores it, as the second run shows.
	Schedule empty;
	empty.m_name = "Empty";
	Schedule schedule = empty;
	test::DialogRun run = editSchedule(schedule, -1, [](HyrScheduleEditDialog & d) {
		test::typeCell(d, 1, 0, "3 d");
		d.findChild<QLineEdit *>("lineEditName")->setText("Changed");
	}, false);
	EXPECT_FALSE(run.m_accepted);
	EXPECT_TRUE(schedule == empty);
	EXPECT_TRUE(schedule.m_intervals.empty());

	// accepted, the interval the dialog showed is stored
	run = editSchedule(schedule, -1, nullptr);
	ASSERT_TRUE(run.m_accepted);
	ASSERT_EQ(schedule.m_intervals.size(), 1u);
	EXPECT_EQ(schedule.m_intervals[0], interval("0 d", "1 d", nullptr));

	// A copy of "daily", passed with its own position 1, so that its name does not collide with
	// itself.
	OutputGrid grid = project().m_outputs.m_grids[1];
	const OutputGrid before = grid;
	run = editGrid(grid, 1, [](HyrScheduleEditDialog & d) { test::typeCell(d, 3, 0, "2 h"); }, false);
	EXPECT_FALSE(run.m_accepted);
	EXPECT_TRUE(grid == before);
}


// OK without an edit must return the grid unchanged, including starts that the table does not
// show: the 5 d of the second case survives though its cell is empty. Units are kept too, so 60
// min does not turn into 1 h.
TEST_F(ScheduleDialog, GridStartsOfLaterIntervalsAreKeptAndSaveReloadsTheSame) {
	test::TempDir tmp;
	struct GridCase {
		const char *			m_what;
		std::vector<Interval>	m_intervals;
	};
	const std::vector<GridCase> cases = {
		{ "two intervals", { interval("0 d", nullptr, "10 d", "1 h"), interval("0 d", "0 d", nullptr, "1 d") } },
		// a start that the file held is kept; the model ignores it with a warning
		{ "start held by a later interval", { interval("0 d", "10 d", nullptr, "1 h"), interval("5 d", "0 d", nullptr, "1 d") } },
		{ "hourly steps in minutes", { interval("2 h", nullptr, "30 d", "60 min") } },
	};
	for (const GridCase & c : cases) {
		SCOPED_TRACE(c.m_what);
		OutputGrid grid;
		grid.m_name = "grid";
		grid.m_intervals = c.m_intervals;
		const OutputGrid original = grid;
		ASSERT_TRUE(editGrid(grid, -1, nullptr).m_accepted);
		EXPECT_TRUE(grid == original);
		EXPECT_NO_THROW(grid.checkParameters());

		// save, read, save: the same text
		HYGRION::Project p = project();
		p.m_outputs.m_grids = { grid };
		const std::string first = tmp.file("first.h6p");
		const std::string second = tmp.file("second.h6p");
		ASSERT_TRUE(p.writeXML(first, true));
		HYGRION::Project reread;
		reread.readXML(first, false);
		ASSERT_EQ(reread.m_outputs.m_grids.size(), 1u);
		EXPECT_TRUE(reread.m_outputs.m_grids[0] == grid);
		ASSERT_TRUE(reread.writeXML(second, true));
		// The second text comes from the project that was read back, so a value that reading or
		// writing alters would make the two differ.
		EXPECT_EQ(test::readFile(second), test::readFile(first));
	}
}


TEST_F(ScheduleDialog, ExampleOutputGridIsUnchangedByOk) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	// Clears the schedules and grids from SetUp first, so that the single grid expected below is
	// the one from the example.
	project() = HYGRION::Project();
	ASSERT_TRUE(handler.read(QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p"));
	test::TempDir tmp;
	const std::string before = tmp.file("before.h6p");
	const std::string after = tmp.file("after.h6p");
	// The reference is written by writeXML too, not taken from the example file, so differences in
	// layout between that file and the writer do not count.
	ASSERT_TRUE(project().writeXML(before, true));
	ASSERT_EQ(project().m_outputs.m_grids.size(), 1u);
	ASSERT_EQ(project().m_outputs.m_grids[0].m_name, "hourly");

	// The dialog edits a copy; the project gets the result through the undo action below.
	OutputGrid grid = project().m_outputs.m_grids[0];
	const test::DialogRun run = editGrid(grid, 0, nullptr);
	EXPECT_EQ(run.m_opened, "0 d | 0 d |  | 1 h");
	// The message of the first box, if there is one, is added to the failure text, which shows why
	// OK was refused.
	ASSERT_TRUE(run.m_accepted) << (run.m_boxes.empty() ? std::string() : run.m_boxes[0].m_text.toStdString());
	// Hands the accepted grid over for position 0. The undo text then proves that the action
	// reached the window's stack, and the second file that the project still writes the same.
	HyrUndoModifyOutputGrid::createUndoAction(0, grid);
	EXPECT_EQ(m_window->undoStack()->undoText(), "Modified output grid");
	ASSERT_TRUE(project().writeXML(after, true));
	EXPECT_EQ(test::readFile(after), test::readFile(before));
}
