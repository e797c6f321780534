#include "HyrUndoModifyClimateCond.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyClimateCond::createUndoAction(unsigned int idx, const HYGRION::ClimateCond & climateCond) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyClimateCond * command = new HyrUndoModifyClimateCond(tr("Modify climate condition"), idx, climateCond);
	command->push();
}


HyrUndoModifyClimateCond::HyrUndoModifyClimateCond(const QString & text, unsigned int idx,
		const HYGRION::ClimateCond & climateCond) :
	m_idx(idx),
	m_climateCond(climateCond)
{
	setText(text);
}


HyrUndoModifyClimateCond::~HyrUndoModifyClimateCond() {
}


void HyrUndoModifyClimateCond::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::ClimateCond & outgoing, const HYGRION::ClimateCond & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addClimateReferences(project, outgoing.m_name, incoming.m_name);
		}
	};
	hyrModifyExchange(project, project.m_conditions.m_ccList, m_idx, m_climateCond, m_renames,
					  "[HyrUndoModifyClimateCond::undo]", HYR_MODIFICATION_LIST_ITEM_MODIFIED, HYR_LIST_CLIMATE_CONDITION, record);
}


void HyrUndoModifyClimateCond::redo() {
	undo();
}
