#include "HyrUndoInit.h"

#include <utility>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

void HyrUndoInit::createUndoAction(const QString & text, const HYGRION::Init & init) {
	// a failing copy frees the half-built command (new-expression), a failing redo is freed by push()
	HyrUndoInit * command = new HyrUndoInit(text, init);
	command->push();
}


HyrUndoInit::HyrUndoInit(const QString & text, const HYGRION::Init & init) :
	m_init(init)
{
	setText(text);
}


HyrUndoInit::~HyrUndoInit() {
}


void HyrUndoInit::undo() {
	HYGRION::Project & project = theProject();
	std::swap(project.m_init, m_init);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_PROJECT_SETTINGS, hyrModificationData(0));
}


void HyrUndoInit::redo() {
	undo();
}
