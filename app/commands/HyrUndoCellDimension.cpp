/*
 * Changes one column width, one row height and the assignments as a single step, by exchanging
 * three stored values with the project's. Calling the exchange again reverts it.
 */
#include "HyrUndoCellDimension.h"

#include <utility>
#include <vector>

#include <HYGRION_Project.h>

#include <QtVela_Assert.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

HyrUndoCellDimension::HyrUndoCellDimension(const QString & text, const CellIndex & cell,
										   const HYGRION::Assignments & assignments, double columnWidth,
										   double rowHeight) :
	m_columnWidth(columnWidth),
	m_rowHeight(rowHeight),
	m_cell(cell),
	m_assignments(assignments)
{
	setText(text);
}


HyrUndoCellDimension::~HyrUndoCellDimension() {
}


void HyrUndoCellDimension::undo() {
	HYGRION::Project & project = theProject();
	std::vector<double> & columnWidths = project.m_discretization.m_xSteps.m_data;
	std::vector<double> & rowHeights = project.m_discretization.m_ySteps.m_data;
	// the grid is the one the command was built for (see the class description)
	QTVELA_ASSERT(m_cell.first < columnWidths.size() && m_cell.second < rowHeights.size());
	// With 0.1 in the project and 0.2 stored, redo() leaves 0.2 in the grid and keeps 0.1 for the
	// next undo().
	std::swap(columnWidths[m_cell.first], m_columnWidth);
	std::swap(rowHeights[m_cell.second], m_rowHeight);
	std::swap(project.m_assignments, m_assignments);
	// Announced after all three swaps, so receivers never see new sizes with old assignments. The
	// address points into this command and is valid only while it exists.
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_CELL_DIMENSION, &m_cell);
}


void HyrUndoCellDimension::redo() {
	undo();
}
