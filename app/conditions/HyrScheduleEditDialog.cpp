/*
 * Lets the user edit time intervals as texts in a table, one column per interval, for two kinds of
 * items told apart by m_scheduleMode. The two edit methods set the mode and pass the intervals to
 * run(), which keeps them in m_openedIntervals and fills the table. Each change of a cell or of
 * the interval count has intervalsFromTable() read the columns again to rebuild the computed
 * table. The same reader serves the check in accept() and the final write into the item, so all
 * three follow the same rules. Signals of the table are blocked while code fills it, as its change
 * slot would take the filling for typing.
 */
#include "HyrScheduleEditDialog.h"
#include "ui_HyrScheduleEditDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_ParameterEdit.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include "HyrEditHelpers.h"
#include "HyrProjectHandler.h"
#include "HyrTableViewRowHeight.h"

namespace {

/*! Item data of an interval cell filled from an interval of the opened item and not changed
	since: that interval's position (int) and the text the cell was filled with.
*/
const int SOURCE_ROLE = Qt::UserRole;
const int FILLED_TEXT_ROLE = Qt::UserRole + 1;

const char * const PARA_CATEGORY = "Interval::para_t";

/*! The interval parameter shown in a table row. */
const HYGRION::Interval::para_t ROW_PARAMETER[] = {
	HYGRION::Interval::P_START, HYGRION::Interval::P_DURATION, HYGRION::Interval::P_END, HYGRION::Interval::P_STEPSIZE
};

/*! The interval of a column added beyond the opened item's intervals. */
HYGRION::Interval addedInterval() {
	// Only the duration and the step size are set: 1 d with steps of 1 h. The end time stays out
	// because a column may give either a duration or an end time. In schedule mode there is no
	// step row, so the step size is not shown or read.
	HYGRION::Interval interval;
	interval.m_para[HYGRION::Interval::P_DURATION].set(HYGRION::KeywordList::Keyword(PARA_CATEGORY, HYGRION::Interval::P_DURATION),
													   1, KOR::Unit("d"));
	interval.m_para[HYGRION::Interval::P_STEPSIZE].set(HYGRION::KeywordList::Keyword(PARA_CATEGORY, HYGRION::Interval::P_STEPSIZE),
													   1, KOR::Unit("h"));
	return interval;
}

/*! A parameter's cell text: value (in the program's number locale, "1,5 d" in German) and
	unit, or nothing when it is not set.
*/
QString cellText(const KOR::Parameter & para) {
	// An empty name marks a parameter that is not set; intervalsFromTable() tells a given duration
	// or end time by the same sign.
	if (para.name.empty())
		return QString();
	return QtVela::parameter2String(para);
}

/*! The text of a time 't' (s) shown in 'unit', as cellText(). */
QString timeText(double t, const KOR::Unit & unit) {
	KOR::Parameter para;
	para.value = t;
	para.IO_unit = unit;
	// This parameter has no name, so cellText() would give an empty text for it.
	return QtVela::parameter2String(para);
}

} // namespace


HyrScheduleEditDialog::HyrScheduleEditDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrScheduleEditDialog)
{
	m_ui->setupUi(this);
	setTableViewRowHeight(m_ui->tableWidget, true);
	setTableViewRowHeight(m_ui->tableWidgetCalculated, true);
}


HyrScheduleEditDialog::~HyrScheduleEditDialog() {
	delete m_ui;
}


bool HyrScheduleEditDialog::editSchedule(HYGRION::Schedule & schedule, int index) {
	m_schedule = &schedule;
	m_outputGrid = nullptr;
	m_scheduleMode = true;
	m_index = index;
	setWindowTitle(tr("Edit schedule"));
	m_ui->groupBox->setTitle(tr("Time intervals in which definition becomes active"));
	// Works on a copy, so that the default interval added below does not reach the schedule when
	// the user cancels.
	std::vector<HYGRION::Interval> intervals = schedule.m_intervals;
	if (intervals.empty()) {
		HYGRION::Interval interval;
		interval.m_para[HYGRION::Interval::P_DURATION].set(HYGRION::KeywordList::Keyword(PARA_CATEGORY, HYGRION::Interval::P_DURATION),
														   1, KOR::Unit("d"));
		intervals.push_back(interval);
	}
	if (!run(schedule.m_name, intervals))
		return false;
	// the enabled flag is not shown here: an edit must not switch a disabled schedule on
	const bool enabled = schedule.m_enabled;
	// The assignment resets the enabled flag too, which is why it is saved before and put back
	// after.
	schedule = HYGRION::Schedule();
	schedule.m_enabled = enabled;
	schedule.m_name = m_ui->lineEditName->text().toUtf8().toStdString();
	storeIntervals(schedule.m_intervals);
	return true;
}


bool HyrScheduleEditDialog::editOutputGrid(HYGRION::OutputGrid & grid, int index) {
	m_schedule = nullptr;
	m_outputGrid = &grid;
	m_scheduleMode = false;
	m_index = index;
	setWindowTitle(tr("Edit output grid"));
	m_ui->groupBox->setTitle(tr("Output time intervals and their associated output step sizes"));
	std::vector<HYGRION::Interval> intervals = grid.m_intervals;
	if (intervals.empty()) {
		HYGRION::Interval interval;
		// A duration of 0 stands for an interval without end. It passes the check because this
		// interval is the last one, and the computed table shows it as "infinite".
		interval.m_para[HYGRION::Interval::P_DURATION].set(HYGRION::KeywordList::Keyword(PARA_CATEGORY, HYGRION::Interval::P_DURATION),
														   0, KOR::Unit("d"));
		interval.m_para[HYGRION::Interval::P_STEPSIZE].set(HYGRION::KeywordList::Keyword(PARA_CATEGORY, HYGRION::Interval::P_STEPSIZE),
														   1, KOR::Unit("h"));
		intervals.push_back(interval);
	}
	if (!run(grid.m_name, intervals))
		return false;
	grid = HYGRION::OutputGrid();
	grid.m_name = m_ui->lineEditName->text().toUtf8().toStdString();
	storeIntervals(grid.m_intervals);
	return true;
}


bool HyrScheduleEditDialog::run(const std::string & name, const std::vector<HYGRION::Interval> & intervals) {
	// Must be set before the table is filled: the cells store positions in this list, and
	// readCell() looks the exact parameters up there.
	m_openedIntervals = intervals;
	m_ui->lineEditName->setText(QString::fromUtf8(name.c_str()));
	{
		// Without the blocker the count slot would add or remove columns next to those left from
		// the former edit; updateIntervalTable() builds the whole table instead.
		const QSignalBlocker blocker(m_ui->spinBoxIntervalCount);
		m_ui->spinBoxIntervalCount->setValue(static_cast<int>(m_openedIntervals.size()));
	}
	updateIntervalTable();
	m_ui->lineEditName->setFocus(Qt::OtherFocusReason);
	return exec() == QDialog::Accepted;
}


void HyrScheduleEditDialog::accept() {
	const QString name = m_ui->lineEditName->text();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return;
	}
	const std::string idName = name.toUtf8().toStdString();
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	bool used = false;
	if (m_scheduleMode) {
		const std::vector<HYGRION::Schedule> & list = project.m_conditions.m_scheduleList;
		// The edited item may keep its name. With an index of -1 no entry is skipped, so a new
		// item is compared with the whole list.
		for (std::size_t i = 0; i < list.size() && !used; ++i)
			used = static_cast<int>(i) != m_index && list[i].m_name == idName;
	}
	else {
		const std::vector<HYGRION::OutputGrid> & list = project.m_outputs.m_grids;
		for (std::size_t i = 0; i < list.size() && !used; ++i)
			used = static_cast<int>(i) != m_index && list[i].m_name == idName;
	}
	if (used) {
		QMessageBox::critical(this, tr("Input error"),
							  tr("The ID name '%1' exists already. Please select a different ID name!").arg(name.trimmed()));
		return;
	}
	// checkIntervals() has already shown the message for the cell at fault.
	if (!checkIntervals())
		return;
	QDialog::accept();
}


void HyrScheduleEditDialog::on_spinBoxIntervalCount_valueChanged(int count) {
	QTableWidget * table = m_ui->tableWidget;
	const int oldCount = table->columnCount();
	{
		const QSignalBlocker blocker(table);
		table->setColumnCount(count);
		// Only columns that are new to the table are filled; the others keep what the user typed.
		// With two opened intervals, going from 2 to 1 and back to 2 brings the second column back
		// as opened, without its edits, while going on to 3 adds a default column.
		for (int k = oldCount; k < count; ++k) {
			if (k < static_cast<int>(m_openedIntervals.size()))
				setIntervalColumn(k, m_openedIntervals[static_cast<std::size_t>(k)], k);
			else
				setIntervalColumn(k, addedInterval(), -1);
		}
	}
	// Called explicitly, since the blocked table signals did not trigger it.
	updateComputedTable();
}


void HyrScheduleEditDialog::on_tableWidget_cellChanged(int row, int column) {
	// a changed cell is read as typed from now on, also when it gets its first text back
	if (QTableWidgetItem * item = m_ui->tableWidget->item(row, column)) {
		const QSignalBlocker blocker(m_ui->tableWidget);
		// Without a source, readCell() takes the number from the text. This has to come before the
		// call of readCell() below, which could otherwise return the opened parameter instead of
		// what was typed.
		item->setData(SOURCE_ROLE, QVariant());
		// shown at once as the cells show times ("3.5 h" in German as "3,5 h"), unless the
		// cell's digits would drop some of those typed; a text with blanks around it stays, as
		// accepting refuses it
		KOR::Parameter typed;
		if (readCell(row, column, false, typed) == CS_VALID) {
			const QString shown = cellText(typed);
			KOR::Parameter reread;
			// The shown text replaces the typed one only if it reads back to the same value and
			// unit. "3.50 h" can become "3.5 h", but "1.2345678 d" stays, since its six-digit form
			// "1.23457 d" is a different time.
			if (shown != item->text() && QString2Parameter(shown, typed.name, reread) && reread.value == typed.value
				&& reread.IO_unit.id() == typed.IO_unit.id())
			{
				item->setText(shown);
			}
		}
	}
	// a duration replaces the end time and an end time the duration
	if (row == 1 || row == 2) {
		KOR::Parameter para;
		// Only a valid time empties the other cell; clearing a cell or typing something unreadable
		// leaves the other as it is.
		if (readCell(row, column, true, para) == CS_VALID) {
			QTableWidgetItem * other = m_ui->tableWidget->item(row == 1 ? 2 : 1, column);
			if (other != nullptr) {
				// Emptying the other cell would otherwise call this slot again for that cell.
				const QSignalBlocker blocker(m_ui->tableWidget);
				other->setText(QString());
			}
		}
	}
	updateComputedTable();
}


void HyrScheduleEditDialog::reportInvalidCell(int row, int column, const QString & message) {
	QTableWidget * table = m_ui->tableWidget;
	table->setCurrentCell(row, column);
	if (QTableWidgetItem * item = table->item(row, column))
		item->setSelected(true);
	table->setFocus(Qt::OtherFocusReason);
	QMessageBox::critical(this, tr("Invalid input"), message);
}


void HyrScheduleEditDialog::setupRows(QTableWidget * table) const {
	QStringList labels;
	labels << tr("Start time") << tr("Duration") << tr("End time");
	// The step size row exists only for output grids, so the tables have three rows in schedule
	// mode and four in grid mode.
	if (!m_scheduleMode)
		labels << tr("Step size");
	table->setRowCount(labels.size());
	table->setVerticalHeaderLabels(labels);
}


void HyrScheduleEditDialog::setIntervalColumn(int column, const HYGRION::Interval & interval, int source) {
	QTableWidget * table = m_ui->tableWidget;
	// The table takes ownership of header items and cell items and deletes those they replace.
	table->setHorizontalHeaderItem(column, new QTableWidgetItem(tr("Interval #%1").arg(column + 1)));
	const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
	// Relies on setupRows() having set the row count for the current mode; each row number is also
	// the index into ROW_PARAMETER.
	for (int row = 0; row < table->rowCount(); ++row) {
		QTableWidgetItem * item = new QTableWidgetItem;
		if (row == 0 && !startEditable(column)) {
			// a later output interval starts where the one before it ends
			item->setFlags(Qt::NoItemFlags);
			item->setBackground(QBrush(QApplication::palette().color(QPalette::Shadow)));
		}
		else {
			const QString text = cellText(interval.m_para[ROW_PARAMETER[row]]);
			item->setText(text);
			item->setFlags(editable);
			// Without a source, as for an added column, the cell is always read from its text.
			if (source >= 0) {
				item->setData(SOURCE_ROLE, source);
				item->setData(FILLED_TEXT_ROLE, text);
			}
		}
		table->setItem(row, column, item);
	}
}


HyrScheduleEditDialog::CellState HyrScheduleEditDialog::readCell(int row, int column, bool trimmed,
																   KOR::Parameter & para) const
{
	const QTableWidgetItem * item = m_ui->tableWidget->item(row, column);
	const QString text = item == nullptr ? QString() : item->text();
	const QString input = trimmed ? text.trimmed() : text;
	// Cleared first, so that an empty cell leaves a parameter without a name, which the caller
	// takes as not given. This also removes the default that a new interval may hold.
	para.clear();
	// Callers that pass 'trimmed' as false need a value, as for the start time, so an empty cell
	// is invalid for them.
	if (input.isEmpty())
		return trimmed ? CS_EMPTY : CS_INVALID;
	const HYGRION::Interval::para_t index = ROW_PARAMETER[row];
	KOR::Parameter parsed;
	if (!QString2Parameter(input, HYGRION::KeywordList::Keyword(PARA_CATEGORY, index), parsed))
		return CS_INVALID;
	// times only: a length or a temperature is no time
	static const unsigned int SECONDS = KOR::Unit("s").base_id();
	// Comparing base units accepts every unit of time, such as "h" or "d", whose base unit is the
	// second.
	if (parsed.IO_unit.base_id() != SECONDS)
		return CS_INVALID;
	// a cell shows six digits: unchanged, it stands for the parameter it was filled with
	const QVariant source = item->data(SOURCE_ROLE);
	// The text is compared as well, so a source counts only while the cell still shows what it was
	// filled with. A held 1.23456789 d shown as "1.23457 d" comes back with all its digits. The
	// item cannot be null here, since a missing one gave an empty text above.
	if (source.isValid() && text == item->data(FILLED_TEXT_ROLE).toString())
		para = m_openedIntervals[static_cast<std::size_t>(source.toInt())].m_para[index];
	else
		para = parsed;
	return CS_VALID;
}


KOR::Parameter HyrScheduleEditDialog::heldStart(int column) const {
	const KOR::Parameter defaultStart = HYGRION::Interval().m_para[HYGRION::Interval::P_START];
	if (column < static_cast<int>(m_openedIntervals.size())) {
		const KOR::Parameter & held = m_openedIntervals[static_cast<std::size_t>(column)].m_para[HYGRION::Interval::P_START];
		// An interval that held no start, and a column beyond the opened ones, fall through to the
		// default.
		if (!held.name.empty())
			return held;
	}
	return defaultStart;
}


bool HyrScheduleEditDialog::intervalsFromTable(std::vector<HYGRION::Interval> & intervals, bool showErrors) {
	intervals.clear();
	const int count = m_ui->spinBoxIntervalCount->value();
	for (int i = 0; i < count; ++i) {
		// Each failed check leaves through this helper, which names the cell in the current column
		// and ends the reading. The message appears only on request, as the computed table is
		// refreshed while the input may still be incomplete.
		auto fail = [&](int row, const QString & message) {
			if (showErrors)
				reportInvalidCell(row, i, message);
			return false;
		};
		HYGRION::Interval interval;
		KOR::Parameter & start = interval.m_para[HYGRION::Interval::P_START];
		KOR::Parameter & duration = interval.m_para[HYGRION::Interval::P_DURATION];
		KOR::Parameter & end = interval.m_para[HYGRION::Interval::P_END];
		KOR::Parameter & step = interval.m_para[HYGRION::Interval::P_STEPSIZE];
		if (startEditable(i)) {
			if (readCell(0, i, false, start) != CS_VALID)
				return fail(0, tr("Invalid start time."));
		}
		else {
			start = heldStart(i);
		}
		if (readCell(1, i, true, duration) == CS_INVALID)
			return fail(1, tr("Invalid duration."));
		if (readCell(2, i, true, end) == CS_INVALID)
			return fail(2, tr("Invalid end time."));
		if (!m_scheduleMode) {
			const CellState state = readCell(3, i, true, step);
			if (state == CS_EMPTY)
				return fail(3, tr("Missing step size."));
			// Written as a negation so that a step that is not a number is refused along with 0
			// and negative ones.
			if (state == CS_INVALID || !(step.value > 0))
				return fail(3, tr("Invalid step size."));
		}
		const bool hasDuration = !duration.name.empty();
		const bool hasEnd = !end.name.empty();
		// Exactly one of duration and end time must be given; both or neither is an error.
		if (hasEnd) {
			if (hasDuration)
				return fail(1, tr("Redundant definition of end time and duration is not allowed."));
		}
		else if (hasDuration) {
			if (duration.value < 0)
				return fail(1, tr("Negative duration is not allowed."));
			// A duration of 0 has no end, so nothing could follow it. With three intervals, i = 1
			// gives 2 < 3 and is refused, while i = 2 gives 3 < 3 and passes.
			if (duration.value == 0 && i + 1 < count)
				return fail(1, tr("A duration of zero is only allowed in the last interval."));
		}
		else {
			return fail(1, tr("Either duration or end time is required."));
		}
		// Reached only when the whole column passed, so the list holds complete intervals from the
		// first column on without gaps.
		intervals.push_back(interval);
	}
	return true;
}


bool HyrScheduleEditDialog::checkIntervals() {
	std::vector<HYGRION::Interval> scratch;
	return intervalsFromTable(scratch, true);
}


void HyrScheduleEditDialog::storeIntervals(std::vector<HYGRION::Interval> & intervals) {
	// The result can be ignored because accept() has run the same checks on the same cells before
	// the dialog closed.
	intervalsFromTable(intervals, false);
}


void HyrScheduleEditDialog::updateIntervalTable() {
	QTableWidget * table = m_ui->tableWidget;
	const QSignalBlocker blocker(table);
	// clear() also removes the header labels, so setupRows() has to run again; it fits the row
	// count to the mode at the same time.
	table->clear();
	setupRows(table);
	table->setColumnCount(m_ui->spinBoxIntervalCount->value());
	for (std::size_t i = 0; i < m_openedIntervals.size(); ++i)
		setIntervalColumn(static_cast<int>(i), m_openedIntervals[i], static_cast<int>(i));
	updateComputedTable();
}


void HyrScheduleEditDialog::updateComputedTable() {
	QTableWidget * table = m_ui->tableWidgetCalculated;
	table->clear();
	setupRows(table);
	const int count = m_ui->spinBoxIntervalCount->value();
	table->setColumnCount(count);
	for (int i = 0; i < count; ++i)
		table->setHorizontalHeaderItem(i, new QTableWidgetItem(tr("Interval #%1").arg(i + 1)));

	std::vector<HYGRION::Interval> intervals;
	// After a bad column the list is shorter than the count: the columns before it are shown
	// resolved, while it and those after it keep only their headers.
	intervalsFromTable(intervals, false);

	QFont derivedFont = table->font();
	derivedFont.setItalic(true);
	auto put = [table, &derivedFont](int row, int column, const QString & text, bool derived) {
		QTableWidgetItem * item = new QTableWidgetItem(text);
		// Enabled only, so the cells look normal but can be neither selected nor edited.
		item->setFlags(Qt::ItemIsEnabled);
		if (derived) {
			item->setFont(derivedFont);
			item->setForeground(QColor(Qt::gray));
		}
		table->setItem(row, column, item);
	};

	// the end of the interval before, in seconds and the unit it is shown in
	double previousEnd = 0;
	KOR::Unit previousUnit("d");
	for (std::size_t n = 0; n < intervals.size(); ++n) {
		const int i = static_cast<int>(n);
		const HYGRION::Interval & interval = intervals[n];
		const KOR::Parameter & duration = interval.m_para[HYGRION::Interval::P_DURATION];
		const KOR::Parameter & end = interval.m_para[HYGRION::Interval::P_END];
		double start = 0;
		KOR::Unit startUnit;
		if (startEditable(i)) {
			const KOR::Parameter & given = interval.m_para[HYGRION::Interval::P_START];
			put(0, i, cellText(given), false);
			start = given.value;
			startUnit = given.IO_unit;
		}
		else {
			// A later output interval takes over the end of the one before, along with the unit in
			// which that end is shown.
			put(0, i, timeText(previousEnd, previousUnit), true);
			start = previousEnd;
			startUnit = previousUnit;
		}
		previousEnd = start;
		previousUnit = startUnit;

		if (!duration.name.empty()) {
			put(1, i, duration.value == 0 ? tr("infinite") : cellText(duration), false);
			// Values are in seconds whatever their unit: a start of 2 d and a duration of 12 h
			// give 172800 + 43200 = 216000 s, which is shown in the start's unit as 2.5 d.
			previousEnd = start + duration.value;
			previousUnit = startUnit;
		}
		else {
			// Without a duration the end time is set, as the reader accepts no column lacking
			// both. A start of 2 d and an end of 5 d give 259200 s, shown as 3 d in the unit of
			// the end.
			put(1, i, timeText(end.value - start, end.IO_unit), true);
		}

		if (!end.name.empty()) {
			put(2, i, cellText(end), false);
			// The given end is carried on as the next interval's start.
			previousEnd = end.value;
			previousUnit = end.IO_unit;
		}
		else if (duration.value != 0 || i + 1 < count) {
			put(2, i, timeText(start + duration.value, startUnit), true);
		}
		else {
			// Reached for a duration of 0 in the last column, which has no end to show.
			put(2, i, "---", true);
		}

		if (!m_scheduleMode)
			put(3, i, cellText(interval.m_para[HYGRION::Interval::P_STEPSIZE]), false);
	}
}
