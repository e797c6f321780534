/*
 * Swaps a whole project with the stored one, so a second run of the same exchange brings back the
 * state before the first.
 */
#include "HyrUndoProject.h"

#include <utility>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

HyrUndoProject::HyrUndoProject(const QString & text, const HYGRION::Project & project) :
	m_project(project)
{
	setText(text);
}


HyrUndoProject::~HyrUndoProject() {
}


void HyrUndoProject::undo() {
	HYGRION::Project & project = theProject();
	std::swap(project, m_project);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
}


void HyrUndoProject::redo() {
	undo();
}
