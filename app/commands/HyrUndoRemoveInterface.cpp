/*
 * Removes interfaces by name and clears what boundary and field conditions refer to, asking the
 * user first if a condition is affected. All new lists are prepared as copies, and the same pass
 * that empties references collects the names for the question. Only after consent, or when there
 * is no user, is a command pushed that swaps the four lists into the project. The swap is
 * symmetric, so undo() and redo() run the same code with a different announcement.
 */
#include "HyrUndoRemoveInterface.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrUndoRemoveDefinition.h"
#include "HyrUndoRemoveQuestion.h"

namespace {

/*! Empties every entry of 'refs' naming one of 'names'; true if there was one. */
template <std::size_t N>
bool emptyReferences(std::string (&refs)[N], const std::set<std::string> & names) {
	// Does not stop at the first hit, because several slots may name a removed climate condition.
	// 'names' must not contain an empty string, or each unused slot would count as a use.
	bool used = false;
	for (std::string & ref : refs)
		if (names.count(ref) != 0) {
			ref.clear();
			used = true;
		}
	return used;
}

} // namespace


void HyrUndoRemoveInterface::createRemoveDefinitionAction(unsigned int idx) {
	const HYGRION::Project & project = theProject();
	const HYGRION::Conditions & conditions = project.m_conditions;
	if (idx >= conditions.m_interfaceList.size())
		throw KOR::Exception(KOR::FormatString("Interface index %1 out of range.").arg(idx, 0),
							 "[HyrUndoRemoveInterface::createRemoveDefinitionAction]");
	const std::string name = conditions.m_interfaceList[idx].m_name;

	// Filtered by name, not by index: for [A, B, A] and idx 0 only [B] remains.
	std::vector<HYGRION::Interface> interfaces;
	for (const HYGRION::Interface & iface : conditions.m_interfaceList)
		if (iface.m_name != name)
			interfaces.push_back(iface);
	std::vector<HYGRION::Assignment> assignments;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
		if (a.m_type != HYGRION::Assignment::ST_INTERFACE || a.m_referenceName != name)
			assignments.push_back(a);

	// the climate conditions the interface generates; none for detailed interfaces, and an
	// empty name is never generated
	std::set<std::string> generated;
	for (const auto & quantityName : HYGRION::interfaceClimateNames(conditions.m_interfaceList[idx].interfaceType(), name))
		if (!quantityName.second.empty())
			generated.insert(quantityName.second);

	// Gathers users from both kinds of reference, generated climate conditions and other-interface
	// links. A condition that uses the interface in both ways is still listed once.
	std::set<QString> users;
	std::vector<HYGRION::BoundaryCond> boundaryConds = conditions.m_bcList;
	for (HYGRION::BoundaryCond & bc : boundaryConds)
		if (emptyReferences(bc.m_ccReferences, generated))
			users.insert(QString::fromStdString(bc.m_name));
	std::vector<HYGRION::FieldCond> fieldConds = conditions.m_fcList;
	for (HYGRION::FieldCond & fc : fieldConds)
		if (emptyReferences(fc.m_ccReferences, generated))
			users.insert(QString::fromStdString(fc.m_name));
	// Has to run before the question, which depends on the complete set of users.
	HyrUndoRemoveDefinition::detachInterface(name, boundaryConds, fieldConds, users);

	if (!users.empty()
		&& !hyrAskRemoval(tr("Removing used definition"),
						  tr("The definition is still being used by the following conditions: %1. Should it be deleted anyway?")
							  .arg(hyrJoinUserNames(users))))
	{
		// Only local copies were altered up to here, so answering No needs no rollback.
		return;
	}

	const QString text = tr("Removed definition '%1' of type '%2'").arg(QString::fromStdString(name), tr("Surface/Boundary"));
	(new HyrUndoRemoveInterface(text, interfaces, assignments, boundaryConds, fieldConds))->push();
}


HyrUndoRemoveInterface::HyrUndoRemoveInterface(const QString & text, const std::vector<HYGRION::Interface> & interfaces,
											   const std::vector<HYGRION::Assignment> & assignments,
											   const std::vector<HYGRION::BoundaryCond> & boundaryConds,
											   const std::vector<HYGRION::FieldCond> & fieldConds) :
	m_interfaces(interfaces),
	m_assignments(assignments),
	m_boundaryConds(boundaryConds),
	m_fieldConds(fieldConds)
{
	setText(text);
}


HyrUndoRemoveInterface::~HyrUndoRemoveInterface() {
}


void HyrUndoRemoveInterface::undo() {
	exchange(HYR_MODIFICATION_DEFINITION_ADDED);
}


void HyrUndoRemoveInterface::redo() {
	exchange(HYR_MODIFICATION_DEFINITION_REMOVED);
}


// The four lists belong together: swapping just some would leave assignments or references naming
// an interface that is gone, or lose them after an undo.
void HyrUndoRemoveInterface::exchange(int modificationType) {
	HYGRION::Project & project = theProject();
	std::swap(project.m_conditions.m_interfaceList, m_interfaces);
	std::swap(project.m_conditions.m_bcList, m_boundaryConds);
	std::swap(project.m_conditions.m_fcList, m_fieldConds);
	std::swap(project.m_assignments.m_assignmentList, m_assignments);
	HyrProjectHandler::instance().setModified(modificationType, hyrModificationData(HYGRION::Assignment::ST_INTERFACE));
}
