#ifndef HyrScheduleEditDialogH
#define HyrScheduleEditDialogH

#include <vector>

#include <QDialog>

class QTableWidget;

#include <HYGRION_Interval.h>

namespace Ui {
class HyrScheduleEditDialog;
}

namespace HYGRION {
class OutputGrid;
class Schedule;
}

namespace KOR {
class Parameter;
}

/*! The interval dialog: edits the name and the ordered time intervals of a schedule or of an
	output grid.

	The upper table holds one column per interval with the texts the user types ("<value>
	<unit>", a time unit): start, duration, end time and, for output grids, the step size.
	The lower table shows every interval resolved (start, duration, end), recomputed after each
	change; derived values are grey italics.

	- Schedule mode: every interval has its own start.
	- Output-grid mode: only the first interval has a start; every later one starts where the
	  one before ends. Its start cell is disabled; the start that the grid held there is kept
	  (the model ignores it), a new later interval gets the default start 0 d.

	The caller hands in a copy of its item and the item's position in its project list (-1 for
	a new item); the dialog writes name and intervals back only when the user accepts and never
	changes the project. Cells that the user did not change keep their parameter exactly, even
	where the cell shows fewer digits; OK without any change returns the item as handed in (an
	item without intervals gets the default interval the dialog showed). An edited schedule
	keeps its enabled flag.

	Owners create the dialog once and reuse it; each edit call resets all of its state.
*/
class HyrScheduleEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrScheduleEditDialog(QWidget * parent);
	~HyrScheduleEditDialog() override;

	/*! Edits 'schedule', whose position in the project's schedule list is 'index' (-1: not in
		the list). True when accepted; only then have name and intervals been written.
	*/
	bool editSchedule(HYGRION::Schedule & schedule, int index);
	/*! Edits 'grid', whose position in the project's output grid list is 'index' (-1: not in
		the list). True when accepted; only then have name and intervals been written.
	*/
	bool editOutputGrid(HYGRION::OutputGrid & grid, int index);

public slots:
	/*! Closes with acceptance only when name and intervals pass their checks; the first
		failure is shown in a message box and the dialog stays open.
	*/
	void accept() override;

private slots:
	/*! Adds or removes interval columns. Columns that the item had when the dialog opened come
		back with the item's intervals, further columns with the default interval.
	*/
	void on_spinBoxIntervalCount_valueChanged(int count);
	/*! A valid duration empties the end time of its column and vice versa; the computed table
		follows every change.
	*/
	void on_tableWidget_cellChanged(int row, int column);

private:
	/*! What a cell holds. */
	enum CellState {
		CS_EMPTY,
		CS_VALID,
		CS_INVALID
	};

	/*! Selects the cell, gives the table the focus and shows the message. */
	void reportInvalidCell(int row, int column, const QString & message);
	/*! Fills the interval table's column from 'interval'; 'source' is the interval's position
		in m_openedIntervals (-1 for a default interval), which lets unchanged cells give back
		the exact parameter.
	*/
	void setIntervalColumn(int column, const HYGRION::Interval & interval, int source);
	/*! Reads every column into 'intervals', checking it; stops at the first bad cell (the
		columns before it stay in the list) and returns false, after a message when 'showErrors'.
	*/
	bool intervalsFromTable(std::vector<HYGRION::Interval> & intervals, bool showErrors);
	/*! intervalsFromTable() into a scratch list, with messages. */
	bool checkIntervals();
	/*! intervalsFromTable() without messages into 'intervals' (after a passed check). */
	void storeIntervals(std::vector<HYGRION::Interval> & intervals);
	void updateIntervalTable();
	void updateComputedTable();

	/*! Reads the cell of 'row' (0 start, 1 duration, 2 end, 3 step size) into 'para': empty,
		a valid time, or invalid. An unchanged cell gives its original parameter. 'trimmed':
		blanks around the text are allowed.
	*/
	CellState readCell(int row, int column, bool trimmed, KOR::Parameter & para) const;
	/*! The start of a later output-grid interval: the one held there when the dialog opened,
		else the default start.
	*/
	KOR::Parameter heldStart(int column) const;
	/*! True when the start cell of the column takes input. */
	bool startEditable(int column) const { return m_scheduleMode || column == 0; }
	/*! Row count of both tables and their row labels. */
	void setupRows(QTableWidget * table) const;
	/*! Shared part of editSchedule() and editOutputGrid(): fills the dialog and runs it. */
	bool run(const std::string & name, const std::vector<HYGRION::Interval> & intervals);

	/*! The form. */
	Ui::HyrScheduleEditDialog *		m_ui;
	/*! True while a schedule is edited, false for an output grid. */
	bool							m_scheduleMode = true;
	/*! The schedule of editSchedule(); null after construction. */
	HYGRION::Schedule *				m_schedule = nullptr;
	/*! The grid of editOutputGrid(); null after construction. */
	HYGRION::OutputGrid *			m_outputGrid = nullptr;
	/*! Position of the edited item in its project list; -1 for a new item. */
	int								m_index = -1;
	/*! The item's intervals as opened (the default interval for an item without any). */
	std::vector<HYGRION::Interval>	m_openedIntervals;
};

#endif // HyrScheduleEditDialogH
