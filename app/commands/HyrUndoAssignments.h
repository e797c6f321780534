#ifndef HyrUndoAssignmentsH
#define HyrUndoAssignmentsH

#include <HYGRION_Assignments.h>

#include "HyrUndoCommandBase.h"

/*! Replaces the project's whole assignment list.

	The editor computes the new list on a copy of the project's; undo() and redo() exchange the
	stored list with the project's (no element is copied) and announce
	HYR_MODIFICATION_ASSIGNMENTS with data 0. After a redo() the command holds the previous
	list, after an undo() the new one.
*/
class HyrUndoAssignments : public HyrUndoCommandBase {
public:
	/*! Keeps a copy of the new list; 'text' becomes the command text unchanged. */
	HyrUndoAssignments(const QString & text, const HYGRION::Assignments & assignments);
	~HyrUndoAssignments() override;

	void undo() override;
	void redo() override;

private:
	/*! The list that is not in the project. */
	HYGRION::Assignments	m_assignments;
};

#endif // HyrUndoAssignmentsH
