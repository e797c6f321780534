#ifndef HyrUndoModifyInterfaceH
#define HyrUndoModifyInterfaceH

#include <QCoreApplication>

#include <HYGRION_Interface.h>

#include "HyrUndoCommandBase.h"
#include "HyrUndoReferenceRenames.h"

/*! Replaces an interface of m_conditions.m_interfaceList with an edited version.

	undo() and redo() run one and the same exchange (hyrModifyExchange()): the stored interface
	and the list's interface at the index swap their values. What the first run records then
	follows the edit on every redo() and goes back on every undo(), exactly at the places found:
	- a new name: the interface assignments and the other-interface references of the boundary
	  and field conditions;
	- a changed generated climate name (new name, type or climate variant): the climate
	  references of the boundary and field conditions that name the previous version's generated
	  climate of a quantity get the edited version's name for the same quantity. A quantity that
	  the edited version no longer generates leaves its references alone, and so does the
	  location climate, which the previous version used but does not own.
	Each run announces HYR_MODIFICATION_DEFINITION_MODIFIED with the definition type 1
	(interface).
*/
class HyrUndoModifyInterface : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoModifyInterface)
public:
	/*! Builds the command with the text "Modify interface", the index and a copy of the edited
		interface, and pushes it: the project holds the edited version when the function
		returns. The caller passes the index of the interface it copied and a name that no other
		interface bears; an edit equal to the project's interface is still one step. Throws
		KOR::Exception "Definition index %1 out of range." (nothing pushed, nothing changed)
		when 'idx' lies outside the list.
	*/
	static void createUndoAction(unsigned int idx, const HYGRION::Interface & iface);

	/*! Keeps the index and a copy of the edited interface with a model of its own (as
		HyrUndoAddInterface); 'text' becomes the command text.
	*/
	HyrUndoModifyInterface(const QString & text, unsigned int idx, const HYGRION::Interface & iface);
	~HyrUndoModifyInterface() override;

	void undo() override;
	void redo() override;

private:
	/*! Index of the interface in m_conditions.m_interfaceList. */
	unsigned int			m_idx;
	/*! The version that the project does not hold. */
	HYGRION::Interface		m_interface;
	/*! The references that follow, recorded by the first run. */
	HyrUndoReferenceRenames	m_renames;
};

#endif // HyrUndoModifyInterfaceH
