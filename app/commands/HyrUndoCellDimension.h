#ifndef HyrUndoCellDimensionH
#define HyrUndoCellDimensionH

#include <utility>

#include <HYGRION_Assignments.h>

#include "HyrUndoCommandBase.h"

/*! Changes the width of one grid column and the height of one grid row, together with the
	assignment list (the construction editor's new width of the selected column or new height
	of the selected row).

	undo() and redo() exchange the stored width with the column's entry of
	m_discretization.m_xSteps.m_data, the stored height with the row's entry of
	m_discretization.m_ySteps.m_data and the stored assignment list with the project's, then
	announce HYR_MODIFICATION_CELL_DIMENSION with the address of the command's cell index as
	data. Both sizes are always exchanged: the editor passes the current size of the direction
	it did not change. The indices come from the grid the command was built for; the stack's
	order guarantees that grid at every undo() and redo().
*/
class HyrUndoCellDimension : public HyrUndoCommandBase {
public:
	/*! The cell: the column index (into the x steps) first, the row index (into the y steps)
		second.
	*/
	typedef std::pair<unsigned int, unsigned int> CellIndex;

	/*! Keeps the cell, a copy of the new assignments and the new sizes in m; 'text' becomes the
		command text unchanged.
	*/
	HyrUndoCellDimension(const QString & text, const CellIndex & cell, const HYGRION::Assignments & assignments,
						 double columnWidth, double rowHeight);
	~HyrUndoCellDimension() override;

	void undo() override;
	void redo() override;

private:
	/*! Column width in m that is not in the project. */
	double					m_columnWidth;
	/*! Row height in m that is not in the project. */
	double					m_rowHeight;
	/*! Column and row index; never changes. Its address is the data of the announcement. */
	CellIndex				m_cell;
	/*! The assignment list that is not in the project. */
	HYGRION::Assignments	m_assignments;
};

#endif // HyrUndoCellDimensionH
