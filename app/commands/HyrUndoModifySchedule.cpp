#include "HyrUndoModifySchedule.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifySchedule::createUndoAction(unsigned int idx, const HYGRION::Schedule & schedule) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifySchedule * command = new HyrUndoModifySchedule(tr("Modified schedule"), idx, schedule);
	command->push();
}


HyrUndoModifySchedule::HyrUndoModifySchedule(const QString & text, unsigned int idx,
		const HYGRION::Schedule & schedule) :
	m_idx(idx),
	m_schedule(schedule)
{
	setText(text);
}


HyrUndoModifySchedule::~HyrUndoModifySchedule() {
}


void HyrUndoModifySchedule::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::Schedule & outgoing, const HYGRION::Schedule & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addSchedules(project, outgoing.m_name, incoming.m_name);
		}
	};
	hyrModifyExchange(project, project.m_conditions.m_scheduleList, m_idx, m_schedule, m_renames,
					  "[HyrUndoModifySchedule::undo]", HYR_MODIFICATION_LIST_ITEM_MODIFIED, HYR_LIST_SCHEDULE, record);
}


void HyrUndoModifySchedule::redo() {
	undo();
}
