#ifndef HyrAssignmentsTableWidgetH
#define HyrAssignmentsTableWidgetH

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include <HYGRION_Assignment.h>

namespace Ui {
	class HyrAssignmentsTableWidget;
}

/*! The table of the project's assignments of one type (materials, interfaces, initial, field or
	contact conditions, outputs) in a definition dock: the rows follow the order in which the
	assignments are applied; the user moves, removes and retypes the range (or the coordinates) of
	one. Every change is pushed as one HyrUndoAssignments command with a complete new list; the
	table itself keeps no assignments and reads the project on every operation. Selecting a row
	highlights its assignment in the construction view.

	The embedding dock calls setAssignmentType() once and updateTable() on every modification
	notice of the project handler (first thing, whatever the code).
*/
class HyrAssignmentsTableWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrAssignmentsTableWidget(QWidget * parent = nullptr);
	~HyrAssignmentsTableWidget() override;

	/*! The HYGRION::Assignment::type_t shown, and the columns: "Range" and "Name", with
		"Location" between them for interfaces, contact conditions and outputs. Call updateTable()
		afterwards.
	*/
	void setAssignmentType(int type);

	/*! How a "Name" cell shows the reference name of its assignment: fills its text and tool
		tip (both empty on the call). Unset, the cell shows the name itself without tool tip.
	*/
	using NameCell = std::function<void(const std::string & referenceName, QString & text, QString & toolTip)>;
	/*! Sets how the "Name" cells show their names (the materials dock shows them as its list
		does); takes effect at the next updateTable().
	*/
	void setNameCell(NameCell nameCell) { m_nameCell = std::move(nameCell); }

	/*! Rebuilds all rows from the project (which must be loaded), reselects the previous current
		row (clamped to the last row) and renews the actions and the highlight.
	*/
	void updateTable();

	/*! The text of a "Range" cell: "(x;y)" or "(x;y;z)" with three decimals in the default
		locale for a coordinate assignment, else "x1 y1 x2 y2" or "x1 y1 z1 x2 y2 z2".
	*/
	static QString rangeToString(const HYGRION::Assignment & assignment, bool threeDimensional);

	/*! Reads a "Range" cell text for an assignment with that location into a default assignment:
		two or three coordinates (separated by parentheses, semicolons, blanks or tabs) for a
		coordinate assignment, otherwise four (x1 y1 x2 y2; z kept at the default) or six indices
		separated by white space, not put in order. Throws KOR::Exception "Invalid format." for
		anything else, also for a coordinate that is no finite number.
	*/
	static HYGRION::Assignment stringToRange(const QString & text, int location);

private slots:
	void on_actionMoveUp_triggered();
	void on_actionMoveDown_triggered();
	void on_actionRemove_triggered();
	/*! Applies a retyped "Range" cell, or marks it (background and tool tip) when the text is
		malformed or lies outside the grid; then nothing is pushed.
	*/
	void on_tableWidgetAssignments_cellChanged(int row, int column);
	/*! Enables the actions for the current row and highlights its assignment. */
	void onAssignmentTableCurrentCellChanged(int, int, int, int);

private:
	/*! Swaps the assignments of the two rows in a copy of the project's list and pushes it. */
	void moveAssignment(int fromRow, int toRow);
	/*! Marks a refused "Range" cell with the given tool tip (table signals blocked). */
	void markInvalidCell(int row, int column, const QString & toolTip);

	/*! The Designer form. Owned. */
	Ui::HyrAssignmentsTableWidget *	m_ui;
	/*! The HYGRION::Assignment::type_t shown. */
	int								m_assignmentType;
	/*! For each row the index of its assignment in the project's list. */
	std::vector<unsigned int>		m_assignmentIndices;
	/*! How the "Name" cells show their names; unset for the name itself. */
	NameCell						m_nameCell;
};

#endif // HyrAssignmentsTableWidgetH
