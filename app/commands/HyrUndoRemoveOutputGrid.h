#ifndef HyrUndoRemoveOutputGridH
#define HyrUndoRemoveOutputGridH

#include <vector>

#include <QCoreApplication>

#include <HYGRION_Assignment.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>

#include "HyrUndoCommandBase.h"

/*! Removes every output grid of one name together with the output files that use it.

	An output file cannot be without its grid (the project reader refuses one), so the files that
	name the removed grid go with it, and with them their output assignments; the user has been
	asked before. undo() and redo() exchange the grid, output file and assignment lists whole
	with the project's and announce HYR_MODIFICATION_LIST_ITEM_REMOVED with HYR_LIST_OUTPUT_GRID.
*/
class HyrUndoRemoveOutputGrid : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoRemoveOutputGrid)
public:
	/*! Removes the output grid at 'idx' with every other of its name, the output files that use
		it and the output assignments that name those files (unless another output file keeps
		the name). When output files use it, the user is asked first (hyrAskRemoval()); No pushes
		nothing. Throws KOR::Exception "Definition index %1 out of range." when 'idx' is not
		below the number of grids: nothing is asked or changed then.
	*/
	static void createUndoAction(unsigned int idx);

	/*! Keeps copies of the new lists; 'text' becomes the command text. */
	HyrUndoRemoveOutputGrid(const QString & text, const std::vector<HYGRION::OutputGrid> & outputGrids,
							const std::vector<HYGRION::OutputFile> & outputFiles,
							const std::vector<HYGRION::Assignment> & assignments);
	~HyrUndoRemoveOutputGrid() override;

	void undo() override;
	void redo() override;

private:
	/*! The output grid list that the project does not hold. */
	std::vector<HYGRION::OutputGrid>	m_outputGrids;
	/*! The output file list that the project does not hold. */
	std::vector<HYGRION::OutputFile>	m_outputFiles;
	/*! The assignment list that the project does not hold. */
	std::vector<HYGRION::Assignment>	m_assignments;
};

#endif // HyrUndoRemoveOutputGridH
