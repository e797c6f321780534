#ifndef HyrUndoAddFieldCondH
#define HyrUndoAddFieldCondH

#include <HYGRION_FieldCond.h>

#include "HyrUndoCommandBase.h"

/*! Adds a field condition at the end of the project's list m_conditions.m_fcList.

	The constructor keeps a copy of the item; every redo() appends a fresh copy of it to the
	list and announces HYR_MODIFICATION_DEFINITION_ADDED, undo() removes the last element of
	the list again and announces HYR_MODIFICATION_DEFINITION_REMOVED, both with the definition
	type 3 (field condition). Nothing else in the project changes: the editor has chosen a unique name.
*/
class HyrUndoAddFieldCond : public HyrUndoCommandBase {
public:
	/*! Keeps a copy of 'cond'; 'text' becomes the command text unchanged. */
	HyrUndoAddFieldCond(const QString & text, const HYGRION::FieldCond & cond);
	~HyrUndoAddFieldCond() override;

	void undo() override;
	void redo() override;

private:
	/*! The item to append. */
	HYGRION::FieldCond	m_fieldCond;
};

#endif // HyrUndoAddFieldCondH
