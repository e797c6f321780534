#include "HyrUndoModifyOutput.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyOutput::createUndoAction(unsigned int idx, const HYGRION::OutputFile & output) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyOutput * command = new HyrUndoModifyOutput(tr("Modify output"), idx, output);
	command->push();
}


HyrUndoModifyOutput::HyrUndoModifyOutput(const QString & text, unsigned int idx,
		const HYGRION::OutputFile & output) :
	m_idx(idx),
	m_output(output)
{
	setText(text);
}


HyrUndoModifyOutput::~HyrUndoModifyOutput() {
}


void HyrUndoModifyOutput::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::OutputFile & outgoing, const HYGRION::OutputFile & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addAssignments(project, HYGRION::Assignment::ST_OUTPUT, outgoing.m_name, incoming.m_name);
			m_renames.addSensorOutputs(project, outgoing.m_name, incoming.m_name);
		}
	};
	hyrModifyExchange(project, project.m_outputs.m_outputDefinitions, m_idx, m_output, m_renames,
					  "[HyrUndoModifyOutput::undo]", HYR_MODIFICATION_DEFINITION_MODIFIED, HYGRION::Assignment::ST_OUTPUT, record);
}


void HyrUndoModifyOutput::redo() {
	undo();
}
