/*
 * Prepares the lists as they will be after the removal, asks the user if interfaces are affected,
 * and pushes a command that swaps the lists in. All edits up to the push are made on copies, so
 * leaving early needs no clean-up. The former lists stay in the command for undo().
 */
#include "HyrUndoRemoveBoundaryCond.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrUndoRemoveQuestion.h"

void HyrUndoRemoveBoundaryCond::createUndoAction(unsigned int idx) {
	const char * const FUNC_ID = "[HyrUndoRemoveBoundaryCond::createUndoAction]";
	const HYGRION::Conditions & conditions = theProject().m_conditions;
	if (idx >= conditions.m_bcList.size())
		throw KOR::Exception(KOR::FormatString("Condition index %1 out of range.").arg(idx, 0), FUNC_ID);
	const std::string name = conditions.m_bcList[idx].m_name;

	std::vector<HYGRION::BoundaryCond> boundaryConds;
	for (const HYGRION::BoundaryCond & bc : conditions.m_bcList)
		if (bc.m_name != name)
			boundaryConds.push_back(bc);

	// every entry naming it goes: a single erase would leave a reference to nothing
	std::vector<HYGRION::Interface> interfaces = conditions.m_interfaceList;
	// A set lists an interface name once, however many interfaces bear it.
	std::set<QString> users;
	for (HYGRION::Interface & iface : interfaces) {
		std::vector<std::string> & refs = iface.m_bcReferences;
		// std::remove() only moves the kept names forward and returns their new end; erase() then
		// cuts the rest. A, B, A without A becomes B, with one name left and two cut off.
		const std::vector<std::string>::iterator kept = std::remove(refs.begin(), refs.end(), name);
		if (kept != refs.end()) {
			users.insert(QString::fromStdString(iface.m_name));
			refs.erase(kept, refs.end());
		}
	}

	// An unused condition is removed without a question, since the left operand is already false.
	if (!users.empty()
		&& !hyrAskRemoval(tr("Removing used definition"),
						  tr("The definition is still being used by the following conditions: %1. Should it be deleted anyway?")
							  .arg(hyrJoinUserNames(users))))
	{
		return;
	}

	const QString text = tr("Removed boundary condition '%1'").arg(QString::fromStdString(name));
	(new HyrUndoRemoveBoundaryCond(text, boundaryConds, interfaces))->push();
}


HyrUndoRemoveBoundaryCond::HyrUndoRemoveBoundaryCond(const QString & text,
													 const std::vector<HYGRION::BoundaryCond> & boundaryConds,
													 const std::vector<HYGRION::Interface> & interfaces) :
	m_boundaryConds(boundaryConds),
	m_interfaces(interfaces)
{
	setText(text);
}


HyrUndoRemoveBoundaryCond::~HyrUndoRemoveBoundaryCond() {
}


void HyrUndoRemoveBoundaryCond::undo() {
	HYGRION::Conditions & conditions = theProject().m_conditions;
	// Both lists change before the announcement, so no receiver sees an interface that still names
	// a removed condition.
	std::swap(conditions.m_bcList, m_boundaryConds);
	std::swap(conditions.m_interfaceList, m_interfaces);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_LIST_ITEM_REMOVED,
											  hyrModificationData(HYR_LIST_BOUNDARY_CONDITION));
}


void HyrUndoRemoveBoundaryCond::redo() {
	undo();
}
