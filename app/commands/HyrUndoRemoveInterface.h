#ifndef HyrUndoRemoveInterfaceH
#define HyrUndoRemoveInterfaceH

#include <vector>

#include <QCoreApplication>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Interface.h>

#include "HyrUndoCommandBase.h"

/*! Removes every interface of one name with its assignments, after asking when conditions
	still use it.

	Boundary and field conditions use an interface through the climate conditions it generates
	(HYGRION::interfaceClimateNames()) and through their other-interface reference; these
	references are emptied in the same step. undo() and redo() exchange the interface, boundary-
	and field-condition lists and the assignment list whole with the project's; redo() announces
	HYR_MODIFICATION_DEFINITION_REMOVED, undo() HYR_MODIFICATION_DEFINITION_ADDED, both with 1.
*/
class HyrUndoRemoveInterface : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoRemoveInterface)
public:
	/*! Removes the interface at 'idx' with every other of its name and every interface
		assignment naming it. When conditions use it, the user is asked first
		(hyrAskRemoval()); No pushes nothing. Throws KOR::Exception "Interface index %1 out of
		range." when 'idx' is not below the number of interfaces: nothing is asked or changed.
	*/
	static void createRemoveDefinitionAction(unsigned int idx);

	/*! Keeps copies of the new lists; 'text' becomes the command text. */
	HyrUndoRemoveInterface(const QString & text, const std::vector<HYGRION::Interface> & interfaces,
						   const std::vector<HYGRION::Assignment> & assignments,
						   const std::vector<HYGRION::BoundaryCond> & boundaryConds,
						   const std::vector<HYGRION::FieldCond> & fieldConds);
	~HyrUndoRemoveInterface() override;

	void undo() override;
	void redo() override;

private:
	/*! Exchanges the lists and announces 'modificationType'. */
	void exchange(int modificationType);

	/*! The interface list that the project does not hold. */
	std::vector<HYGRION::Interface>		m_interfaces;
	/*! The assignment list that the project does not hold. */
	std::vector<HYGRION::Assignment>	m_assignments;
	/*! The boundary-condition list that the project does not hold. */
	std::vector<HYGRION::BoundaryCond>	m_boundaryConds;
	/*! The field-condition list that the project does not hold. */
	std::vector<HYGRION::FieldCond>		m_fieldConds;
};

#endif // HyrUndoRemoveInterfaceH
