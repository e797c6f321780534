#include "HyrUndoModifyBoundaryCond.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyBoundaryCond::createUndoAction(unsigned int idx, const HYGRION::BoundaryCond & boundaryCond) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyBoundaryCond * command = new HyrUndoModifyBoundaryCond(tr("Modify boundary condition"), idx, boundaryCond);
	command->push();
}


HyrUndoModifyBoundaryCond::HyrUndoModifyBoundaryCond(const QString & text, unsigned int idx,
		const HYGRION::BoundaryCond & boundaryCond) :
	m_idx(idx),
	m_boundaryCond(boundaryCond)
{
	setText(text);
}


HyrUndoModifyBoundaryCond::~HyrUndoModifyBoundaryCond() {
}


void HyrUndoModifyBoundaryCond::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::BoundaryCond & outgoing, const HYGRION::BoundaryCond & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addInterfaceBoundaryConds(project, outgoing.m_name, incoming.m_name);
		}
	};
	hyrModifyExchange(project, project.m_conditions.m_bcList, m_idx, m_boundaryCond, m_renames,
					  "[HyrUndoModifyBoundaryCond::undo]", HYR_MODIFICATION_LIST_ITEM_MODIFIED, HYR_LIST_BOUNDARY_CONDITION, record);
}


void HyrUndoModifyBoundaryCond::redo() {
	undo();
}
