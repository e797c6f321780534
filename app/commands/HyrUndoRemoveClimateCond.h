#ifndef HyrUndoRemoveClimateCondH
#define HyrUndoRemoveClimateCondH

#include <vector>

#include <QCoreApplication>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>

#include "HyrUndoCommandBase.h"

/*! Removes every climate condition of one name and empties the references to it.

	undo() and redo() exchange the climate-, boundary- and field-condition lists whole with the
	project's and announce HYR_MODIFICATION_LIST_ITEM_REMOVED with HYR_LIST_CLIMATE_CONDITION.
*/
class HyrUndoRemoveClimateCond : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoRemoveClimateCond)
public:
	/*! Removes the climate condition at 'idx' with every other of its name. Every climate
		reference of a boundary or field condition naming it (the quantity slots and the
		additional climate slots of field conditions) is emptied, the slot kept. When a condition
		uses it, the user is asked first (hyrAskRemoval()); No pushes nothing. Throws
		KOR::Exception "Condition index %1 out of range." when 'idx' is not below the number of
		climate conditions: nothing is asked or changed then.
	*/
	static void createUndoAction(unsigned int idx);

	/*! Keeps copies of the new lists; 'text' becomes the command text. */
	HyrUndoRemoveClimateCond(const QString & text, const std::vector<HYGRION::ClimateCond> & climateConds,
							 const std::vector<HYGRION::BoundaryCond> & boundaryConds,
							 const std::vector<HYGRION::FieldCond> & fieldConds);
	~HyrUndoRemoveClimateCond() override;

	void undo() override;
	void redo() override;

private:
	/*! The climate-condition list that the project does not hold. */
	std::vector<HYGRION::ClimateCond>	m_climateConds;
	/*! The boundary-condition list that the project does not hold. */
	std::vector<HYGRION::BoundaryCond>	m_boundaryConds;
	/*! The field-condition list that the project does not hold. */
	std::vector<HYGRION::FieldCond>		m_fieldConds;
};

#endif // HyrUndoRemoveClimateCondH
