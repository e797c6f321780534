#ifndef HyrUndoRemoveScheduleH
#define HyrUndoRemoveScheduleH

#include <vector>

#include <QCoreApplication>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Schedule.h>

#include "HyrUndoCommandBase.h"

/*! Removes every schedule of one name and empties the conditions' schedule names naming it.

	undo() and redo() exchange the schedule, boundary- and field-condition lists whole with the
	project's and announce HYR_MODIFICATION_LIST_ITEM_REMOVED with HYR_LIST_SCHEDULE.
*/
class HyrUndoRemoveSchedule : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoRemoveSchedule)
public:
	/*! Removes the schedule at 'idx' with every other of its name. When a boundary or field
		condition follows it, the user is asked first (hyrAskRemoval()); No pushes nothing.
		Throws KOR::Exception "Definition index %1 out of range." when 'idx' is not below the
		number of schedules: nothing is asked or changed then.
	*/
	static void createUndoAction(unsigned int idx);

	/*! Keeps copies of the new lists; 'text' becomes the command text. */
	HyrUndoRemoveSchedule(const QString & text, const std::vector<HYGRION::Schedule> & schedules,
						  const std::vector<HYGRION::BoundaryCond> & boundaryConds,
						  const std::vector<HYGRION::FieldCond> & fieldConds);
	~HyrUndoRemoveSchedule() override;

	void undo() override;
	void redo() override;

private:
	/*! The schedule list that the project does not hold. */
	std::vector<HYGRION::Schedule>		m_schedules;
	/*! The boundary-condition list that the project does not hold. */
	std::vector<HYGRION::BoundaryCond>	m_boundaryConds;
	/*! The field-condition list that the project does not hold. */
	std::vector<HYGRION::FieldCond>		m_fieldConds;
};

#endif // HyrUndoRemoveScheduleH
