/*
 * Pairs two mirror-image helper calls on the initial condition list: what redo() puts at the end,
 * undo() takes off.
 */
#include "HyrUndoAddInitialCond.h"

#include <HYGRION_Project.h>

#include "HyrUndoAppendHelpers.h"

HyrUndoAddInitialCond::HyrUndoAddInitialCond(const QString & text, const HYGRION::InitialCond & cond) :
	m_initialCond(cond)
{
	setText(text);
}


HyrUndoAddInitialCond::~HyrUndoAddInitialCond() {
}


void HyrUndoAddInitialCond::undo() {
	// No name or index is compared: the last element must be the one redo() appended, which holds
	// while commands are undone in reverse order.
	hyrRemoveLast(theProject().m_conditions.m_icList, HYR_MODIFICATION_DEFINITION_REMOVED,
				  HYGRION::Assignment::ST_INITIALCOND);
}


void HyrUndoAddInitialCond::redo() {
	hyrAppendCopy(theProject().m_conditions.m_icList, m_initialCond, HYR_MODIFICATION_DEFINITION_ADDED,
				  HYGRION::Assignment::ST_INITIALCOND);
}
