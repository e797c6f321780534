#ifndef HyrUndoAddInterfaceH
#define HyrUndoAddInterfaceH

#include <HYGRION_Interface.h>

#include "HyrUndoCommandBase.h"

/*! Adds an interface at the end of the project's list m_conditions.m_interfaceList.

	The constructor keeps a copy of the item; every redo() appends a fresh copy of it to the
	list and announces HYR_MODIFICATION_DEFINITION_ADDED, undo() removes the last element of
	the list again and announces HYR_MODIFICATION_DEFINITION_REMOVED, both with the definition
	type 1 (interface). Nothing else in the project changes: the editor has chosen a unique name.
*/
class HyrUndoAddInterface : public HyrUndoCommandBase {
public:
	/*! Keeps a copy of 'iface' with a model of its own (Interface::setInterfaceModel(): the
		references of an engineering interface become the names of the conditions it generates, as
		the project reader makes them); 'text' becomes the command text unchanged.
	*/
	HyrUndoAddInterface(const QString & text, const HYGRION::Interface & iface);
	~HyrUndoAddInterface() override;

	void undo() override;
	void redo() override;

private:
	/*! The item to append. */
	HYGRION::Interface	m_interface;
};

#endif // HyrUndoAddInterfaceH
