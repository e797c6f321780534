#include "HyrUndoModifyContactCond.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyContactCond::createUndoAction(unsigned int idx, const HYGRION::ContactCond & contactCond) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyContactCond * command = new HyrUndoModifyContactCond(tr("Modify contact condition"), idx, contactCond);
	command->push();
}


HyrUndoModifyContactCond::HyrUndoModifyContactCond(const QString & text, unsigned int idx,
		const HYGRION::ContactCond & contactCond) :
	m_idx(idx),
	m_contactCond(contactCond)
{
	setText(text);
}


HyrUndoModifyContactCond::~HyrUndoModifyContactCond() {
}


void HyrUndoModifyContactCond::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::ContactCond & outgoing, const HYGRION::ContactCond & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addAssignments(project, HYGRION::Assignment::ST_CONTACTCOND, outgoing.m_name, incoming.m_name);
			m_renames.addLinkedContactConds(project, outgoing.m_name, incoming.m_name);
		}
	};
	hyrModifyExchange(project, project.m_conditions.m_kcList, m_idx, m_contactCond, m_renames,
					  "[HyrUndoModifyContactCond::undo]", HYR_MODIFICATION_DEFINITION_MODIFIED, HYGRION::Assignment::ST_CONTACTCOND, record);
}


void HyrUndoModifyContactCond::redo() {
	undo();
}
