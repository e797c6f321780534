/*
 * Builds copies of three lists in which a climate condition's name no longer occurs, asks the user
 * if boundary or field conditions used it, and pushes a command that swaps the copies in.
 * Conditions that used it stay in their lists with an empty reference. The project is only read
 * until the push, so a refusal just drops the copies.
 */
#include "HyrUndoRemoveClimateCond.h"

#include <set>
#include <string>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrUndoRemoveQuestion.h"

namespace {

/*! Empties every entry of 'refs' equal to 'name'; true if there was one. */
template <std::size_t N>
bool emptyReferences(std::string (&refs)[N], const std::string & name) {
	bool used = false;
	// The walk goes on after a match, since several slots may hold the name: A, B, A with the name
	// A becomes empty, B, empty.
	for (std::string & ref : refs)
		if (ref == name) {
			// Emptied rather than erased: the array has a fixed size and a reference's position
			// tells which slot it serves, so the others must not move up.
			ref.clear();
			used = true;
		}
	return used;
}

} // namespace


void HyrUndoRemoveClimateCond::createUndoAction(unsigned int idx) {
	const char * const FUNC_ID = "[HyrUndoRemoveClimateCond::createUndoAction]";
	const HYGRION::Conditions & conditions = theProject().m_conditions;
	if (idx >= conditions.m_ccList.size())
		throw KOR::Exception(KOR::FormatString("Condition index %1 out of range.").arg(idx, 0), FUNC_ID);
	const std::string name = conditions.m_ccList[idx].m_name;

	std::vector<HYGRION::ClimateCond> climateConds;
	// Compares names, not indices: references know a condition by name only, so all entries
	// sharing the name at idx go together.
	for (const HYGRION::ClimateCond & cc : conditions.m_ccList)
		if (cc.m_name != name)
			climateConds.push_back(cc);

	// Boundary and field conditions share this set, so a name borne by one of each appears once in
	// the question.
	std::set<QString> users;
	std::vector<HYGRION::BoundaryCond> boundaryConds = conditions.m_bcList;
	for (HYGRION::BoundaryCond & bc : boundaryConds)
		if (emptyReferences(bc.m_ccReferences, name))
			users.insert(QString::fromStdString(bc.m_name));
	std::vector<HYGRION::FieldCond> fieldConds = conditions.m_fcList;
	for (HYGRION::FieldCond & fc : fieldConds) {
		// both walks run: the additional climate slots must not keep the name either
		const bool quantity = emptyReferences(fc.m_ccReferences, name);
		const bool additional = emptyReferences(fc.m_accReferences, name);
		if (quantity || additional)
			users.insert(QString::fromStdString(fc.m_name));
	}

	if (!users.empty()
		&& !hyrAskRemoval(tr("Removing used definition"),
						  tr("The definition is still being used by the following conditions: %1. Should it be deleted anyway?")
							  .arg(hyrJoinUserNames(users))))
	{
		return;
	}

	const QString text = tr("Removed climate condition '%1'").arg(QString::fromStdString(name));
	(new HyrUndoRemoveClimateCond(text, climateConds, boundaryConds, fieldConds))->push();
}


HyrUndoRemoveClimateCond::HyrUndoRemoveClimateCond(const QString & text,
												   const std::vector<HYGRION::ClimateCond> & climateConds,
												   const std::vector<HYGRION::BoundaryCond> & boundaryConds,
												   const std::vector<HYGRION::FieldCond> & fieldConds) :
	m_climateConds(climateConds),
	m_boundaryConds(boundaryConds),
	m_fieldConds(fieldConds)
{
	setText(text);
}


HyrUndoRemoveClimateCond::~HyrUndoRemoveClimateCond() {
}


void HyrUndoRemoveClimateCond::undo() {
	HYGRION::Conditions & conditions = theProject().m_conditions;
	// The three lists belong together: swapping only this one would leave conditions that name a
	// climate condition no longer in the project, or after undo() a restored one that nobody
	// refers to.
	std::swap(conditions.m_ccList, m_climateConds);
	std::swap(conditions.m_bcList, m_boundaryConds);
	std::swap(conditions.m_fcList, m_fieldConds);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_LIST_ITEM_REMOVED,
											  hyrModificationData(HYR_LIST_CLIMATE_CONDITION));
}


void HyrUndoRemoveClimateCond::redo() {
	undo();
}
