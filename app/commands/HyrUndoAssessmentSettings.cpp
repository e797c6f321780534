/*
 * Applies and reverts an assessment selection by one exchange between command and project, so both
 * directions share the same code.
 */
#include "HyrUndoAssessmentSettings.h"

#include <utility>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

HyrUndoAssessmentSettings::HyrUndoAssessmentSettings(const HYGRION::Project & project) :
	m_assessmentTypes(project.m_assessment.m_assessmentTypes)
{
	setText(tr("Project information modified"));
}


HyrUndoAssessmentSettings::~HyrUndoAssessmentSettings() {
}


void HyrUndoAssessmentSettings::undo() {
	HYGRION::Project & project = theProject();
	// The exchange is its own inverse: with {} stored and {a} in the project, one call clears the
	// selection and the next restores {a}.
	std::swap(project.m_assessment.m_assessmentTypes, m_assessmentTypes);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_PROJECT_SETTINGS, hyrModificationData(0));
}


void HyrUndoAssessmentSettings::redo() {
	undo();
}
