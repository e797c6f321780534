#include "HyrUndoModifyInitialCond.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyInitialCond::createUndoAction(unsigned int idx, const HYGRION::InitialCond & initialCond) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyInitialCond * command = new HyrUndoModifyInitialCond(tr("Modify initial condition"), idx, initialCond);
	command->push();
}


HyrUndoModifyInitialCond::HyrUndoModifyInitialCond(const QString & text, unsigned int idx,
		const HYGRION::InitialCond & initialCond) :
	m_idx(idx),
	m_initialCond(initialCond)
{
	setText(text);
}


HyrUndoModifyInitialCond::~HyrUndoModifyInitialCond() {
}


void HyrUndoModifyInitialCond::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::InitialCond & outgoing, const HYGRION::InitialCond & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addAssignments(project, HYGRION::Assignment::ST_INITIALCOND, outgoing.m_name, incoming.m_name);
		}
	};
	hyrModifyExchange(project, project.m_conditions.m_icList, m_idx, m_initialCond, m_renames,
					  "[HyrUndoModifyInitialCond::undo]", HYR_MODIFICATION_DEFINITION_MODIFIED, HYGRION::Assignment::ST_INITIALCOND, record);
}


void HyrUndoModifyInitialCond::redo() {
	undo();
}
