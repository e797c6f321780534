#ifndef HyrUndoProjectH
#define HyrUndoProjectH

#include <HYGRION_Project.h>

#include "HyrUndoCommandBase.h"

/*! Replaces the complete project held by the project handler in one step: edits that touch
	many parts of the project at once (removing unused definitions, replacing deprecated
	materials) are made on a copy and applied through this command.

	undo() and redo() exchange the complete values of the stored project and the handler's
	project, every member included, and announce HYR_MODIFICATION_PROJECT_REPLACED with a null
	data pointer. The handler's project stays the same object, so references to it stay valid;
	the handler's file name and file time are not touched.
*/
class HyrUndoProject : public HyrUndoCommandBase {
public:
	/*! Keeps a copy of the new project; 'text' becomes the command text unchanged. */
	HyrUndoProject(const QString & text, const HYGRION::Project & project);
	~HyrUndoProject() override;

	void undo() override;
	void redo() override;

private:
	/*! The project that is not held by the handler. */
	HYGRION::Project	m_project;
};

#endif // HyrUndoProjectH
