#include "HyrUndoModifyOutputGrid.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyOutputGrid::createUndoAction(unsigned int idx, const HYGRION::OutputGrid & outputGrid) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyOutputGrid * command = new HyrUndoModifyOutputGrid(tr("Modified output grid"), idx, outputGrid);
	command->push();
}


HyrUndoModifyOutputGrid::HyrUndoModifyOutputGrid(const QString & text, unsigned int idx,
		const HYGRION::OutputGrid & outputGrid) :
	m_idx(idx),
	m_outputGrid(outputGrid)
{
	setText(text);
}


HyrUndoModifyOutputGrid::~HyrUndoModifyOutputGrid() {
}


void HyrUndoModifyOutputGrid::undo() {
	HYGRION::Project & project = theProject();
	// the references that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::OutputGrid & outgoing, const HYGRION::OutputGrid & incoming) {
		if (outgoing.m_name != incoming.m_name) {
			m_renames.addOutputGrids(project, outgoing.m_name, incoming.m_name);
		}
	};
	hyrModifyExchange(project, project.m_outputs.m_grids, m_idx, m_outputGrid, m_renames,
					  "[HyrUndoModifyOutputGrid::undo]", HYR_MODIFICATION_LIST_ITEM_MODIFIED, HYR_LIST_OUTPUT_GRID, record);
}


void HyrUndoModifyOutputGrid::redo() {
	undo();
}
