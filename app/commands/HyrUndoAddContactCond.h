#ifndef HyrUndoAddContactCondH
#define HyrUndoAddContactCondH

#include <HYGRION_ContactCond.h>

#include "HyrUndoCommandBase.h"

/*! Adds a contact condition at the end of the project's list m_conditions.m_kcList.

	The constructor keeps a copy of the item; every redo() appends a fresh copy of it to the
	list and announces HYR_MODIFICATION_DEFINITION_ADDED, undo() removes the last element of
	the list again and announces HYR_MODIFICATION_DEFINITION_REMOVED, both with the definition
	type 4 (contact condition). Nothing else in the project changes: the editor has chosen a unique name.
*/
class HyrUndoAddContactCond : public HyrUndoCommandBase {
public:
	/*! Keeps a copy of 'cond'; 'text' becomes the command text unchanged. */
	HyrUndoAddContactCond(const QString & text, const HYGRION::ContactCond & cond);
	~HyrUndoAddContactCond() override;

	void undo() override;
	void redo() override;

private:
	/*! The item to append. */
	HYGRION::ContactCond	m_contactCond;
};

#endif // HyrUndoAddContactCondH
