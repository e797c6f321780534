/*
 * Swaps grid and assignment list as a pair, so one self-inverse step serves both undo() and
 * redo().
 */
#include "HyrUndoModifyGrid.h"

#include <utility>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

HyrUndoModifyGrid::HyrUndoModifyGrid(const QString & text, const HYGRION::Disc & disc,
									 const HYGRION::Assignments & assignments) :
	m_disc(disc),
	m_assignments(assignments)
{
	setText(text);
}


HyrUndoModifyGrid::~HyrUndoModifyGrid() {
}


void HyrUndoModifyGrid::undo() {
	HYGRION::Project & project = theProject();
	HYGRION::Disc previous(std::move(project.m_discretization));
	// The order matters: m_disc must hand over its grid before the next line overwrites it with
	// the previous one.
	project.m_discretization = std::move(m_disc);
	m_disc = std::move(previous);
	std::swap(project.m_assignments, m_assignments);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_GRID, hyrModificationData(0));
}


void HyrUndoModifyGrid::redo() {
	undo();
}
