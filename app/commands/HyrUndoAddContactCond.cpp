/*
 * Ties the shared append and remove-last helpers to the contact condition list, so that changing
 * the list and announcing it stay one step.
 */
#include "HyrUndoAddContactCond.h"

#include <HYGRION_Project.h>

#include "HyrUndoAppendHelpers.h"

HyrUndoAddContactCond::HyrUndoAddContactCond(const QString & text, const HYGRION::ContactCond & cond) :
	m_contactCond(cond)
{
	setText(text);
}


HyrUndoAddContactCond::~HyrUndoAddContactCond() {
}


void HyrUndoAddContactCond::undo() {
	// The list is looked up in the project on each call; the command keeps no reference to it.
	hyrRemoveLast(theProject().m_conditions.m_kcList, HYR_MODIFICATION_DEFINITION_REMOVED,
				  HYGRION::Assignment::ST_CONTACTCOND);
}


void HyrUndoAddContactCond::redo() {
	hyrAppendCopy(theProject().m_conditions.m_kcList, m_contactCond, HYR_MODIFICATION_DEFINITION_ADDED,
				  HYGRION::Assignment::ST_CONTACTCOND);
}
