/*
 * Swaps a single string with the project, so the same body serves both directions.
 */
#include "HyrUndoProjectDescription.h"

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

// Trimming happens only here; undo() therefore brings back the project's former text exactly,
// outer white space included.
HyrUndoProjectDescription::HyrUndoProjectDescription(const QString & comment) :
	m_comment(comment.trimmed().toStdString())
{
	setText(tr("Project description modified"));
}


HyrUndoProjectDescription::~HyrUndoProjectDescription() {
}


void HyrUndoProjectDescription::undo() {
	HYGRION::Project & project = theProject();
	project.m_comment.swap(m_comment);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_PROJECT_SETTINGS, nullptr);
}


void HyrUndoProjectDescription::redo() {
	undo();
}
