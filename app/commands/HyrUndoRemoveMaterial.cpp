/*
 * Removes a material by display name, together with its assignments, by preparing two reduced
 * lists and swapping them with the project's. After push() the command holds the former lists,
 * which the next swap returns.
 */
#include "HyrUndoRemoveMaterial.h"

#include <string>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

void HyrUndoRemoveMaterial::createUndoAction(unsigned int idx) {
	const char * const FUNC_ID = "[HyrUndoRemoveMaterial::createUndoAction]";
	const HYGRION::Project & project = theProject();
	const std::vector<HYGRION::MaterialReference> & materialRefs = project.m_materials.m_materialReferences;
	if (idx >= materialRefs.size())
		throw KOR::Exception(KOR::FormatString("Material index %1 out of range.").arg(idx, 0), FUNC_ID);
	// The index only selects the name; from here on the name decides, so references sharing it go
	// too.
	const std::string name = materialRefs[idx].m_displayName;

	// An assignment of another type stays even if its reference name equals the material's.
	std::vector<HYGRION::Assignment> assignments;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
		if (a.m_type != HYGRION::Assignment::ST_MATERIAL || a.m_referenceName != name)
			assignments.push_back(a);
	std::vector<HYGRION::MaterialReference> remaining;
	for (const HYGRION::MaterialReference & m : materialRefs)
		if (m.m_displayName != name)
			remaining.push_back(m);

	const QString text = tr("Removed material '%1'").arg(QString::fromStdString(name));
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoRemoveMaterial * command = new HyrUndoRemoveMaterial(text, remaining, assignments);
	command->push();
}


HyrUndoRemoveMaterial::HyrUndoRemoveMaterial(const QString & text,
											 const std::vector<HYGRION::MaterialReference> & materialRefs,
											 const std::vector<HYGRION::Assignment> & assignments) :
	m_materialRefs(materialRefs),
	m_assignments(assignments)
{
	setText(text);
}


HyrUndoRemoveMaterial::~HyrUndoRemoveMaterial() {
}


// Serves both directions, as swapping twice restores the start. Both lists must change together,
// or assignments would name a material the project no longer has. The announcement is the same for
// removal and return.
void HyrUndoRemoveMaterial::undo() {
	HYGRION::Project & project = theProject();
	std::swap(project.m_materials.m_materialReferences, m_materialRefs);
	std::swap(project.m_assignments.m_assignmentList, m_assignments);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_MATERIAL_REMOVED, hyrModificationData(0));
}


void HyrUndoRemoveMaterial::redo() {
	undo();
}
