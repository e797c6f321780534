#ifndef HyrUndoRemoveBoundaryCondH
#define HyrUndoRemoveBoundaryCondH

#include <vector>

#include <QCoreApplication>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>

#include "HyrUndoCommandBase.h"

/*! Removes every boundary condition of one name and the interfaces' references to it.

	undo() and redo() exchange the boundary-condition and interface lists whole with the
	project's and announce HYR_MODIFICATION_LIST_ITEM_REMOVED with HYR_LIST_BOUNDARY_CONDITION.
*/
class HyrUndoRemoveBoundaryCond : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoRemoveBoundaryCond)
public:
	/*! Removes the boundary condition at 'idx' with every other of its name; every entry of an
		interface's boundary-condition list naming it is erased. When interfaces name it, the
		user is asked first (hyrAskRemoval()); No pushes nothing. Throws KOR::Exception
		"Condition index %1 out of range." when 'idx' is not below the number of boundary
		conditions: nothing is asked or changed then.
	*/
	static void createUndoAction(unsigned int idx);

	/*! Keeps copies of the new lists; 'text' becomes the command text. */
	HyrUndoRemoveBoundaryCond(const QString & text, const std::vector<HYGRION::BoundaryCond> & boundaryConds,
							  const std::vector<HYGRION::Interface> & interfaces);
	~HyrUndoRemoveBoundaryCond() override;

	void undo() override;
	void redo() override;

private:
	/*! The boundary-condition list that the project does not hold. */
	std::vector<HYGRION::BoundaryCond>	m_boundaryConds;
	/*! The interface list that the project does not hold. */
	std::vector<HYGRION::Interface>		m_interfaces;
};

#endif // HyrUndoRemoveBoundaryCondH
