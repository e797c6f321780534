/*
 * Serves four project lists with one command: the constructor overload fixes a list type, and
 * undo() and redo() switch on it to pick the list. The same number then travels as the data of the
 * announcement, so that receivers know which list changed. For an output grid the type is 3:
 * redo() announces code 7 with data 3, undo() code 9 with data 3.
 */
#include "HyrUndoAddListItem.h"

#include <HYGRION_Project.h>

#include "HyrUndoAppendHelpers.h"

HyrUndoAddListItem::HyrUndoAddListItem(const QString & text, const HYGRION::ClimateCond & cond) :
	m_listType(HYR_LIST_CLIMATE_CONDITION),
	m_climateCond(cond)
{
	setText(text);
}


HyrUndoAddListItem::HyrUndoAddListItem(const QString & text, const HYGRION::BoundaryCond & cond) :
	m_listType(HYR_LIST_BOUNDARY_CONDITION),
	m_boundaryCond(cond)
{
	setText(text);
}


HyrUndoAddListItem::HyrUndoAddListItem(const QString & text, const HYGRION::Schedule & schedule) :
	m_listType(HYR_LIST_SCHEDULE),
	m_schedule(schedule)
{
	setText(text);
}


HyrUndoAddListItem::HyrUndoAddListItem(const QString & text, const HYGRION::OutputGrid & grid) :
	m_listType(HYR_LIST_OUTPUT_GRID),
	m_outputGrid(grid)
{
	setText(text);
}


HyrUndoAddListItem::~HyrUndoAddListItem() {
}


void HyrUndoAddListItem::undo() {
	HYGRION::Project & project = theProject();
	const int code = HYR_MODIFICATION_LIST_ITEM_REMOVED;
	// There is no default branch: a type without a case would change nothing and announce nothing,
	// so a new list type needs a case here and in redo().
	switch (m_listType) {
		case HYR_LIST_CLIMATE_CONDITION :	hyrRemoveLast(project.m_conditions.m_ccList, code, m_listType); break;
		case HYR_LIST_BOUNDARY_CONDITION :	hyrRemoveLast(project.m_conditions.m_bcList, code, m_listType); break;
		case HYR_LIST_SCHEDULE :			hyrRemoveLast(project.m_conditions.m_scheduleList, code, m_listType); break;
		case HYR_LIST_OUTPUT_GRID :			hyrRemoveLast(project.m_outputs.m_grids, code, m_listType); break;
	}
}


void HyrUndoAddListItem::redo() {
	HYGRION::Project & project = theProject();
	const int code = HYR_MODIFICATION_LIST_ITEM_ADDED;
	switch (m_listType) {
		// Each case must pair a list with the stored item of its element type; the helper's
		// template rejects a mismatch at compile time, whereas undo() has no such check.
		case HYR_LIST_CLIMATE_CONDITION :	hyrAppendCopy(project.m_conditions.m_ccList, m_climateCond, code, m_listType); break;
		case HYR_LIST_BOUNDARY_CONDITION :	hyrAppendCopy(project.m_conditions.m_bcList, m_boundaryCond, code, m_listType); break;
		case HYR_LIST_SCHEDULE :			hyrAppendCopy(project.m_conditions.m_scheduleList, m_schedule, code, m_listType); break;
		case HYR_LIST_OUTPUT_GRID :			hyrAppendCopy(project.m_outputs.m_grids, m_outputGrid, code, m_listType); break;
	}
}
