/*
 * Takes a schedule out of the project as one undoable step and detaches the conditions that follow
 * it. createUndoAction() prepares changed copies of three project lists, asks when a condition
 * would lose its schedule, and pushes a command holding the copies. The project changes only in
 * redo() and undo(), which swap the lists, so the command then holds the state to bring back.
 */
#include "HyrUndoRemoveSchedule.h"

#include <set>
#include <string>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrUndoRemoveQuestion.h"

void HyrUndoRemoveSchedule::createUndoAction(unsigned int idx) {
	const char * const FUNC_ID = "[HyrUndoRemoveSchedule::createUndoAction]";
	const HYGRION::Conditions & conditions = theProject().m_conditions;
	if (idx >= conditions.m_scheduleList.size())
		throw KOR::Exception(KOR::FormatString("Definition index %1 out of range.").arg(idx, 0), FUNC_ID);
	const std::string name = conditions.m_scheduleList[idx].m_name;

	// Filtered by name, not by index, since conditions refer to a schedule by its name: with A, B,
	// A and idx 0 just B remains.
	std::vector<HYGRION::Schedule> schedules;
	for (const HYGRION::Schedule & s : conditions.m_scheduleList)
		if (s.m_name != name)
			schedules.push_back(s);

	std::set<QString> users;
	// The names are cleared in copies, so a No further down leaves the project as it was.
	std::vector<HYGRION::BoundaryCond> boundaryConds = conditions.m_bcList;
	for (HYGRION::BoundaryCond & bc : boundaryConds)
		if (bc.m_scheduleName == name) {
			users.insert(QString::fromStdString(bc.m_name));
			bc.m_scheduleName.clear();
		}
	std::vector<HYGRION::FieldCond> fieldConds = conditions.m_fcList;
	for (HYGRION::FieldCond & fc : fieldConds)
		if (fc.m_scheduleName == name) {
			users.insert(QString::fromStdString(fc.m_name));
			fc.m_scheduleName.clear();
		}

	if (!users.empty()
		&& !hyrAskRemoval(tr("Removing used definition"),
						  tr("The schedule is still being used by the following conditions: %1. Should it be deleted anyway?")
							  .arg(hyrJoinUserNames(users))))
	{
		return;
	}

	const QString text = tr("Removed schedule '%1'").arg(QString::fromStdString(name));
	(new HyrUndoRemoveSchedule(text, schedules, boundaryConds, fieldConds))->push();
}


HyrUndoRemoveSchedule::HyrUndoRemoveSchedule(const QString & text, const std::vector<HYGRION::Schedule> & schedules,
											 const std::vector<HYGRION::BoundaryCond> & boundaryConds,
											 const std::vector<HYGRION::FieldCond> & fieldConds) :
	m_schedules(schedules),
	m_boundaryConds(boundaryConds),
	m_fieldConds(fieldConds)
{
	setText(text);
}


HyrUndoRemoveSchedule::~HyrUndoRemoveSchedule() {
}


void HyrUndoRemoveSchedule::undo() {
	HYGRION::Conditions & conditions = theProject().m_conditions;
	// The three lists go together: bringing back the schedules alone would leave the conditions
	// without their schedule names.
	std::swap(conditions.m_scheduleList, m_schedules);
	std::swap(conditions.m_bcList, m_boundaryConds);
	std::swap(conditions.m_fcList, m_fieldConds);
	// Announced after the last swap, so that listeners find schedules and conditions that match.
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_LIST_ITEM_REMOVED, hyrModificationData(HYR_LIST_SCHEDULE));
}


void HyrUndoRemoveSchedule::redo() {
	undo();
}
