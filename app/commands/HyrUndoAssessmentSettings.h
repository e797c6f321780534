#ifndef HyrUndoAssessmentSettingsH
#define HyrUndoAssessmentSettingsH

#include <set>

#include <QCoreApplication>

#include <HYGRION_Assessment.h>

#include "HyrUndoCommandBase.h"

namespace HYGRION {
	class Project;
}

/*! Sets the selection of assessments (m_assessment.m_assessmentTypes of the project).

	undo() and redo() exchange the stored selection with the project's and announce
	HYR_MODIFICATION_PROJECT_SETTINGS with data 0. The output files generated for the
	assessments, held beside the selection, are not touched.
*/
class HyrUndoAssessmentSettings : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoAssessmentSettings)
public:
	/*! Keeps a copy of the selection of 'project' (the assessment settings dialog passes a
		default-constructed project that carries the new selection, which may be empty). Text
		"Project information modified".
	*/
	explicit HyrUndoAssessmentSettings(const HYGRION::Project & project);
	~HyrUndoAssessmentSettings() override;

	void undo() override;
	void redo() override;

private:
	/*! The selection that is not in the project. */
	std::set<HYGRION::Assessment::AssessmentType>	m_assessmentTypes;
};

#endif // HyrUndoAssessmentSettingsH
