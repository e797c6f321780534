/*
 * Exchanges the project's solver settings with the command's copy: with A in the project and B
 * here, redo() leaves B in the project and A here, and undo() reverses that, so one swap serves
 * both.
 */
#include "HyrUndoSolverSettings.h"

#include <utility>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

HyrUndoSolverSettings::HyrUndoSolverSettings(const QString & text, const HYGRION::SolverSettings & settings) :
	m_solverSettings(settings)
{
	setText(text);
}


HyrUndoSolverSettings::~HyrUndoSolverSettings() {
}


void HyrUndoSolverSettings::undo() {
	HYGRION::Project & project = theProject();
	std::swap(project.m_init.m_solverSettings, m_solverSettings);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_SOLVER_SETTINGS, hyrModificationData(0));
}


void HyrUndoSolverSettings::redo() {
	undo();
}
