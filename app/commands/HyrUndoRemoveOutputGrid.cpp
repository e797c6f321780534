/*
 * Removes output grids by name and carries the removal on to the files written on them and to
 * those files' assignments. The reduced lists are built first, then the user is asked if files are
 * affected, and only then is the command pushed. undo() and redo() are the same swap of three
 * lists.
 */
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

	// the files that use the grid go with it: a file without its grid cannot be read
	std::set<QString> users;
	std::vector<HYGRION::OutputFile> files;
	// Names whose assignments may have to go. If file "F" uses the removed grid and another "F"
	// uses a different one, the name is inserted here and erased again below, so the assignments
	// to "F" stay.
	std::set<std::string> removedFiles;
	for (const HYGRION::OutputFile & f : outputs.m_outputDefinitions) {
		if (f.m_gridName == name) {
			users.insert(QString::fromStdString(f.m_name));
			removedFiles.insert(f.m_name);
		}
		else {
			files.push_back(f);
		}
	}
	// the assignments of a removed file, unless a file that stays bears its name
	for (const HYGRION::OutputFile & f : files)
		removedFiles.erase(f.m_name);
	// Only output assignments are tested against the names; one of another type stays even if its
	// reference name matches.
	std::vector<HYGRION::Assignment> assignments;
	for (const HYGRION::Assignment & a : theProject().m_assignments.m_assignmentList)
		if (a.m_type != HYGRION::Assignment::ST_OUTPUT || removedFiles.count(a.m_referenceName) == 0)
			assignments.push_back(a);

	// An unused grid goes without a question. After No the prepared copies are simply dropped.
	if (!users.empty()
		&& !hyrAskRemoval(tr("Removing used definition"),
						  tr("The output grid is still being used by the following output files: %1. Should it be deleted anyway?")
							  .arg(hyrJoinUserNames(users))))
	{
		return;
	}

	const QString text = tr("Removed output grid '%1'").arg(QString::fromStdString(name));
	(new HyrUndoRemoveOutputGrid(text, grids, files, assignments))->push();
}


HyrUndoRemoveOutputGrid::HyrUndoRemoveOutputGrid(const QString & text,
												 const std::vector<HYGRION::OutputGrid> & outputGrids,
												 const std::vector<HYGRION::OutputFile> & outputFiles,
												 const std::vector<HYGRION::Assignment> & assignments) :
	m_outputGrids(outputGrids),
	m_outputFiles(outputFiles),
	m_assignments(assignments)
{
	setText(text);
}


HyrUndoRemoveOutputGrid::~HyrUndoRemoveOutputGrid() {
}


// All three lists change before the announcement, so no file is seen without its grid.
void HyrUndoRemoveOutputGrid::undo() {
	HYGRION::Project & project = theProject();
	HYGRION::Outputs & outputs = project.m_outputs;
	std::swap(outputs.m_grids, m_outputGrids);
	std::swap(outputs.m_outputDefinitions, m_outputFiles);
	std::swap(project.m_assignments.m_assignmentList, m_assignments);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_LIST_ITEM_REMOVED, hyrModificationData(HYR_LIST_OUTPUT_GRID));
}


void HyrUndoRemoveOutputGrid::redo() {
	undo();
}
