#include "HyrUndoModifyMaterial.h"

#include <HYGRION_Project.h>

#include "HyrUndoModifyHelpers.h"

void HyrUndoModifyMaterial::createUndoAction(unsigned int idx, const HYGRION::MaterialReference & materialRef) {
	const QString text = tr("Modify material reference '%1'").arg(QString::fromStdString(materialRef.m_displayName));
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoModifyMaterial * command = new HyrUndoModifyMaterial(text, idx, materialRef);
	command->push();
}


HyrUndoModifyMaterial::HyrUndoModifyMaterial(const QString & text, unsigned int idx,
											 const HYGRION::MaterialReference & materialRef) :
	m_idx(idx),
	m_materialRef(materialRef)
{
	setText(text);
}


HyrUndoModifyMaterial::~HyrUndoModifyMaterial() {
}


void HyrUndoModifyMaterial::undo() {
	HYGRION::Project & project = theProject();
	// the material assignments that follow a new name, recorded on the first run
	auto record = [&](const HYGRION::MaterialReference & outgoing, const HYGRION::MaterialReference & incoming) {
		if (outgoing.m_displayName != incoming.m_displayName)
			m_renames.addAssignments(project, HYGRION::Assignment::ST_MATERIAL, outgoing.m_displayName,
									 incoming.m_displayName);
	};
	hyrModifyExchange(project, project.m_materials.m_materialReferences, m_idx, m_materialRef, m_renames,
					  "[HyrUndoModifyMaterial::undo]", HYR_MODIFICATION_MATERIAL_MODIFIED, 0, record);
}


void HyrUndoModifyMaterial::redo() {
	undo();
}
