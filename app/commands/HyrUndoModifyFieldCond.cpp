#include "HyrUndoModifyFieldCond.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyFieldCond::createUndoAction(unsigned int idx, const HYGRION::FieldCond & fieldCond) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyFieldCond * command = new HyrUndoModifyFieldCond(tr("Modify field condition"), idx, fieldCond);
	command->push();
}


HyrUndoModifyFieldCond::HyrUndoModifyFieldCond(const QString & text, unsigned int idx,
		const HYGRION::FieldCond & fieldCond) :
	m_idx(idx),
	m_fieldCond(fieldCond)
{
	setText(text);
}


HyrUndoModifyFieldCond::~HyrUndoModifyFieldCond() {
}


void HyrUndoModifyFieldCond::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::FieldCond & outgoing, const HYGRION::FieldCond & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addAssignments(project, HYGRION::Assignment::ST_FIELDCOND, outgoing.m_name, incoming.m_name);
		}
	};
	hyrModifyExchange(project, project.m_conditions.m_fcList, m_idx, m_fieldCond, m_renames,
					  "[HyrUndoModifyFieldCond::undo]", HYR_MODIFICATION_DEFINITION_MODIFIED, HYGRION::Assignment::ST_FIELDCOND, record);
}


void HyrUndoModifyFieldCond::redo() {
	undo();
}
