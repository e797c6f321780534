/*
 * Creates, names and pushes the command that appends one material reference; the list changes only
 * in undo() and redo(), through the shared helpers.
 */
#include "HyrUndoAddMaterial.h"

#include <HYGRION_Project.h>

#include "HyrUndoAppendHelpers.h"

void HyrUndoAddMaterial::createUndoAction(const HYGRION::MaterialReference & materialRef) {
	// The text is complete before the command is allocated, so a failure here leaves nothing to
	// free. The display name is converted as UTF-8.
	const QString text = tr("Adding material '%1'").arg(QString::fromStdString(materialRef.m_displayName));
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoAddMaterial * command = new HyrUndoAddMaterial(text, materialRef);
	// Ownership passes on with this call; the pointer must not be used afterwards.
	command->push();
}


HyrUndoAddMaterial::HyrUndoAddMaterial(const QString & text, const HYGRION::MaterialReference & materialRef) :
	m_materialRef(materialRef)
{
	setText(text);
}


HyrUndoAddMaterial::~HyrUndoAddMaterial() {
}


void HyrUndoAddMaterial::undo() {
	hyrRemoveLast(theProject().m_materials.m_materialReferences, HYR_MODIFICATION_MATERIAL_ADDED, 0);
}


void HyrUndoAddMaterial::redo() {
	hyrAppendCopy(theProject().m_materials.m_materialReferences, m_materialRef, HYR_MODIFICATION_MATERIAL_ADDED, 0);
}
