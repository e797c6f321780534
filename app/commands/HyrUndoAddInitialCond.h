#ifndef HyrUndoAddInitialCondH
#define HyrUndoAddInitialCondH

#include <HYGRION_InitialCond.h>

#include "HyrUndoCommandBase.h"

/*! Adds an initial condition at the end of the project's list m_conditions.m_icList.

	The constructor keeps a copy of the item; every redo() appends a fresh copy of it to the
	list and announces HYR_MODIFICATION_DEFINITION_ADDED, undo() removes the last element of
	the list again and announces HYR_MODIFICATION_DEFINITION_REMOVED, both with the definition
	type 2 (initial condition). Nothing else in the project changes: the editor has chosen a unique name.
*/
class HyrUndoAddInitialCond : public HyrUndoCommandBase {
public:
	/*! Keeps a copy of 'cond'; 'text' becomes the command text unchanged. */
	HyrUndoAddInitialCond(const QString & text, const HYGRION::InitialCond & cond);
	~HyrUndoAddInitialCond() override;

	void undo() override;
	void redo() override;

private:
	/*! The item to append. */
	HYGRION::InitialCond	m_initialCond;
};

#endif // HyrUndoAddInitialCondH
