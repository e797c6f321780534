#ifndef HyrUndoModifyGridH
#define HyrUndoModifyGridH

#include <HYGRION_Assignments.h>
#include <HYGRION_Disc.h>

#include "HyrUndoCommandBase.h"

/*! Replaces the whole grid and the whole assignment list at once: every edit of the
	construction editor that changes the shape of the grid (generated and removed
	discretisations, mirroring, inserting, removing and merging rows and columns, the switch to
	and from rotation symmetry).

	undo() and redo() exchange the stored grid (step lists with their units and the rotation
	angle) and assignment list with the project's by moves and announce HYR_MODIFICATION_GRID
	with data 0.
*/
class HyrUndoModifyGrid : public HyrUndoCommandBase {
public:
	/*! Keeps copies of the new grid and assignments; 'text' becomes the command text unchanged
		(the editor may replace it with setText() before the push).
	*/
	HyrUndoModifyGrid(const QString & text, const HYGRION::Disc & disc, const HYGRION::Assignments & assignments);
	~HyrUndoModifyGrid() override;

	void undo() override;
	void redo() override;

private:
	/*! The grid that is not in the project. */
	HYGRION::Disc			m_disc;
	/*! The assignment list that is not in the project. */
	HYGRION::Assignments	m_assignments;
};

#endif // HyrUndoModifyGridH
