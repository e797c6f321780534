/*
 * Exchanges the complete assignment list with the stored one; the two directions are one
 * operation.
 */
#include "HyrUndoAssignments.h"

#include <utility>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

HyrUndoAssignments::HyrUndoAssignments(const QString & text, const HYGRION::Assignments & assignments) :
	m_assignments(assignments)
{
	setText(text);
}


HyrUndoAssignments::~HyrUndoAssignments() {
}


void HyrUndoAssignments::undo() {
	HYGRION::Project & project = theProject();
	std::swap(project.m_assignments, m_assignments);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_ASSIGNMENTS, hyrModificationData(0));
}


void HyrUndoAssignments::redo() {
	// Undo and redo must strictly alternate, since a second call in the same direction would swap
	// the old list back.
	undo();
}
