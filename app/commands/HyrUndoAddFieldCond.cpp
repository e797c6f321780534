/*
 * Lets the shared helpers grow and shrink the field condition list by one element at its end; the
 * constructor leaves the project untouched until redo() runs.
 */
#include "HyrUndoAddFieldCond.h"

#include <HYGRION_Project.h>

#include "HyrUndoAppendHelpers.h"

HyrUndoAddFieldCond::HyrUndoAddFieldCond(const QString & text, const HYGRION::FieldCond & cond) :
	m_fieldCond(cond)
{
	setText(text);
}


HyrUndoAddFieldCond::~HyrUndoAddFieldCond() {
}


void HyrUndoAddFieldCond::undo() {
	hyrRemoveLast(theProject().m_conditions.m_fcList, HYR_MODIFICATION_DEFINITION_REMOVED,
				  HYGRION::Assignment::ST_FIELDCOND);
}


void HyrUndoAddFieldCond::redo() {
	// The stored item is copied, not moved, so redo() can run again after an undo().
	hyrAppendCopy(theProject().m_conditions.m_fcList, m_fieldCond, HYR_MODIFICATION_DEFINITION_ADDED,
				  HYGRION::Assignment::ST_FIELDCOND);
}
