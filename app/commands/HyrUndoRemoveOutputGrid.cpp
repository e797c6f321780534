#include "HyrUndoRemoveOutputGrid.h"

#include <set>
#include <string>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrUndoRemoveQuestion.h"

void HyrUndoRemoveOutputGrid::createUndoAction(unsigned int idx) {
	const char * const FUNC_ID = "[HyrUndoRemoveOutputGrid::createUndoAction]";
	const HYGRION::Outputs & outputs = theProject().m_outputs;
	if (idx >= outputs.m_grids.size())
		throw KOR::Exception(KOR::FormatString("Definition index %1 out of range.").arg(idx, 0), FUNC_ID);
	const std::string name = outputs.m_grids[idx].m_name;

	std::vector<HYGRION::OutputGrid> grids;
	for (const HYGRION::OutputGrid & g : outputs.m_grids)
		if (g.m_name != name)
			grids.push_back(g);

	std::set<QString> users;
	std::vector<HYGRION::OutputFile> files = outputs.m_outputDefinitions;
	for (HYGRION::OutputFile & f : files)
		if (f.m_gridName == name) {
			users.insert(QString::fromStdString(f.m_name));
			f.m_gridName.clear();
		}

	if (!users.empty()
		&& !hyrAskRemoval(tr("Removing used definition"),
						  tr("The output grid is still being used by the following output files: %1. Should it be deleted anyway?")
							  .arg(hyrJoinUserNames(users))))
	{
		return;
	}

	const QString text = tr("Removed output grid '%1'").arg(QString::fromStdString(name));
	(new HyrUndoRemoveOutputGrid(text, grids, files))->push();
}


HyrUndoRemoveOutputGrid::HyrUndoRemoveOutputGrid(const QString & text,
												 const std::vector<HYGRION::OutputGrid> & outputGrids,
												 const std::vector<HYGRION::OutputFile> & outputFiles) :
	m_outputGrids(outputGrids),
	m_outputFiles(outputFiles)
{
	setText(text);
}


HyrUndoRemoveOutputGrid::~HyrUndoRemoveOutputGrid() {
}


void HyrUndoRemoveOutputGrid::undo() {
	HYGRION::Outputs & outputs = theProject().m_outputs;
	std::swap(outputs.m_grids, m_outputGrids);
	std::swap(outputs.m_outputDefinitions, m_outputFiles);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_LIST_ITEM_REMOVED, hyrModificationData(HYR_LIST_OUTPUT_GRID));
}


void HyrUndoRemoveOutputGrid::redo() {
	undo();
}
