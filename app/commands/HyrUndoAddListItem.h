#ifndef HyrUndoAddListItemH
#define HyrUndoAddListItemH

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Schedule.h>

#include "HyrUndoCommandBase.h"

/*! Adds a climate condition, a boundary condition, a schedule or an output grid at the end of
	its project list (m_conditions.m_ccList, m_conditions.m_bcList, m_conditions.m_scheduleList,
	m_outputs.m_grids).

	The constructor taken decides the list type (HYR_LIST_CLIMATE_CONDITION,
	HYR_LIST_BOUNDARY_CONDITION, HYR_LIST_SCHEDULE, HYR_LIST_OUTPUT_GRID) and keeps a copy of the
	item; every redo() appends a fresh copy of it to that list and announces
	HYR_MODIFICATION_LIST_ITEM_ADDED, undo() removes the last element of the list again and
	announces HYR_MODIFICATION_LIST_ITEM_REMOVED, both with the list type. The command always
	holds one value of each kind: the three that do not match the list type stay
	default-constructed and never reach the project. Only that one list changes.
*/
class HyrUndoAddListItem : public HyrUndoCommandBase {
public:
	/*! A climate condition; 'text' becomes the command text unchanged. */
	HyrUndoAddListItem(const QString & text, const HYGRION::ClimateCond & cond);
	/*! A boundary condition. */
	HyrUndoAddListItem(const QString & text, const HYGRION::BoundaryCond & cond);
	/*! A schedule. */
	HyrUndoAddListItem(const QString & text, const HYGRION::Schedule & schedule);
	/*! An output grid. */
	HyrUndoAddListItem(const QString & text, const HYGRION::OutputGrid & grid);
	~HyrUndoAddListItem() override;

	void undo() override;
	void redo() override;

private:
	/*! The list type, set by the constructor. */
	int						m_listType;
	/*! The grid to append when m_listType is HYR_LIST_OUTPUT_GRID. */
	HYGRION::OutputGrid		m_outputGrid;
	/*! The climate condition to append when m_listType is HYR_LIST_CLIMATE_CONDITION. */
	HYGRION::ClimateCond	m_climateCond;
	/*! The boundary condition to append when m_listType is HYR_LIST_BOUNDARY_CONDITION. */
	HYGRION::BoundaryCond	m_boundaryCond;
	/*! The schedule to append when m_listType is HYR_LIST_SCHEDULE. */
	HYGRION::Schedule		m_schedule;
};

#endif // HyrUndoAddListItemH
