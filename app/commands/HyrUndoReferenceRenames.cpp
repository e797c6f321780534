/*
 * Finds the places where a project names one definition and later swaps names at those places. The
 * searches read the project as const and hand each match to add(), which stores it as kind, entry
 * and slot, with slot 0 where the entry has a single reference of that kind. Only exchange()
 * writes to the project; it turns each stored place back into the project's string through
 * reference().
 */
#include "HyrUndoReferenceRenames.h"

#include <utility>

#include <HYGRION_Project.h>

#include <QtVela_Assert.h>

// The type is compared as well as the name, because assignments of another type may bear the same
// reference name and must keep it.
void HyrUndoReferenceRenames::addAssignments(const HYGRION::Project & project, HYGRION::Assignment::type_t type,
											 const std::string & oldName, const std::string & newName)
{
	const std::vector<HYGRION::Assignment> & list = project.m_assignments.m_assignmentList;
	for (std::size_t i = 0; i < list.size(); ++i)
		if (list[i].m_type == type && list[i].m_referenceName == oldName)
			add(K_ASSIGNMENT, i, 0, newName);
}


// An interface may name the condition several times, and each position becomes a place of its own:
// with references A, B, A and the old name A, slots 0 and 2 are recorded.
void HyrUndoReferenceRenames::addInterfaceBoundaryConds(const HYGRION::Project & project, const std::string & oldName,
														const std::string & newName)
{
	const std::vector<HYGRION::Interface> & list = project.m_conditions.m_interfaceList;
	for (std::size_t i = 0; i < list.size(); ++i)
		for (std::size_t j = 0; j < list[i].m_bcReferences.size(); ++j)
			if (list[i].m_bcReferences[j] == oldName)
				add(K_INTERFACE_BC, i, j, newName);
}


void HyrUndoReferenceRenames::addClimateReferences(const HYGRION::Project & project, const std::string & oldName,
												   const std::string & newName)
{
	const std::vector<HYGRION::BoundaryCond> & bcList = project.m_conditions.m_bcList;
	for (std::size_t i = 0; i < bcList.size(); ++i)
		for (std::size_t j = 0; j < HYGRION::ClimateCond::NUM_CC; ++j)
			if (bcList[i].m_ccReferences[j] == oldName)
				add(K_BC_CLIMATE, i, j, newName);
	const std::vector<HYGRION::FieldCond> & fcList = project.m_conditions.m_fcList;
	for (std::size_t i = 0; i < fcList.size(); ++i) {
		for (std::size_t j = 0; j < HYGRION::ClimateCond::NUM_CC; ++j)
			if (fcList[i].m_ccReferences[j] == oldName)
				add(K_FC_CLIMATE, i, j, newName);
		// Slot numbers start at 0 again in this second array, so it needs its own kind; with
		// K_FC_CLIMATE, add() would take slot 0 here for the slot 0 recorded above and drop it.
		for (std::size_t j = 0; j < HYGRION::FieldCond::NUM_FAC; ++j)
			if (fcList[i].m_accReferences[j] == oldName)
				add(K_FC_ADDITIONAL_CLIMATE, i, j, newName);
	}
}


// Both lists count their entries from 0; the kind alone tells boundary condition 0 from field
// condition 0.
void HyrUndoReferenceRenames::addSchedules(const HYGRION::Project & project, const std::string & oldName,
										   const std::string & newName)
{
	const std::vector<HYGRION::BoundaryCond> & bcList = project.m_conditions.m_bcList;
	for (std::size_t i = 0; i < bcList.size(); ++i)
		if (bcList[i].m_scheduleName == oldName)
			add(K_BC_SCHEDULE, i, 0, newName);
	const std::vector<HYGRION::FieldCond> & fcList = project.m_conditions.m_fcList;
	for (std::size_t i = 0; i < fcList.size(); ++i)
		if (fcList[i].m_scheduleName == oldName)
			add(K_FC_SCHEDULE, i, 0, newName);
}


void HyrUndoReferenceRenames::addOutputGrids(const HYGRION::Project & project, const std::string & oldName,
											 const std::string & newName)
{
	const std::vector<HYGRION::OutputFile> & list = project.m_outputs.m_outputDefinitions;
	for (std::size_t i = 0; i < list.size(); ++i)
		if (list[i].m_gridName == oldName)
			add(K_OUTPUT_GRID, i, 0, newName);
}


void HyrUndoReferenceRenames::addOtherInterfaces(const HYGRION::Project & project, const std::string & oldName,
												 const std::string & newName)
{
	const std::vector<HYGRION::BoundaryCond> & bcList = project.m_conditions.m_bcList;
	for (std::size_t i = 0; i < bcList.size(); ++i)
		if (bcList[i].m_otherInterfaceReference == oldName)
			add(K_BC_OTHER_INTERFACE, i, 0, newName);
	const std::vector<HYGRION::FieldCond> & fcList = project.m_conditions.m_fcList;
	for (std::size_t i = 0; i < fcList.size(); ++i)
		if (fcList[i].m_otherInterfaceReference == oldName)
			add(K_FC_OTHER_INTERFACE, i, 0, newName);
}


void HyrUndoReferenceRenames::addLinkedContactConds(const HYGRION::Project & project, const std::string & oldName,
													const std::string & newName)
{
	const std::vector<HYGRION::BoundaryCond> & bcList = project.m_conditions.m_bcList;
	for (std::size_t i = 0; i < bcList.size(); ++i)
		if (bcList[i].m_contactConditionName == oldName)
			add(K_BC_CONTACT_COND, i, 0, newName);
}


// Appends to the same places as the other searches: the output command calls this after
// addAssignments(), and one exchange() then moves both sorts of reference.
void HyrUndoReferenceRenames::addSensorOutputs(const HYGRION::Project & project, const std::string & oldName,
											   const std::string & newName)
{
	const std::vector<HYGRION::FieldCond> & fcList = project.m_conditions.m_fcList;
	for (std::size_t i = 0; i < fcList.size(); ++i)
		if (fcList[i].m_sensorOutputReference == oldName)
			add(K_FC_SENSOR_OUTPUT, i, 0, newName);
}


// Running it twice restores both sides: a place that stores B for a reference A holds A after the
// first run and B again after the second. Without places it changes nothing.
void HyrUndoReferenceRenames::exchange(HYGRION::Project & project) {
	for (Place & place : m_places)
		std::swap(reference(project, place), place.m_name);
}


void HyrUndoReferenceRenames::add(Kind kind, std::size_t entry, std::size_t slot, const std::string & newName) {
	// A place stored twice would break undo. With A in the project and B in two equal places, redo
	// leaves B in the project and A, B in the places; undo then swaps in A and at once B again, so
	// the old name is lost. The first record wins, even if a later call brings another new name.
	for (const Place & place : m_places)
		if (place.m_kind == kind && place.m_entry == entry && place.m_slot == slot)
			return;
	m_places.push_back(Place{ kind, static_cast<unsigned int>(entry), static_cast<unsigned int>(slot), newName });
}


// Returns the string inside the project itself, not a copy, so that the swap in exchange() takes
// effect there. The result must not be kept across a change of the list's size.
std::string & HyrUndoReferenceRenames::reference(HYGRION::Project & project, const Place & place) {
	// the stack's order keeps every place inside its list (see the class comment)
	HYGRION::Conditions & c = project.m_conditions;
	// Each kind needs its case here, matching the list and member its search walked; a kind
	// without one ends at the assertion behind the switch.
	switch (place.m_kind) {
		case K_ASSIGNMENT :
			QTVELA_ASSERT(place.m_entry < project.m_assignments.m_assignmentList.size());
			return project.m_assignments.m_assignmentList[place.m_entry].m_referenceName;
		case K_INTERFACE_BC :
			QTVELA_ASSERT(place.m_entry < c.m_interfaceList.size());
			QTVELA_ASSERT(place.m_slot < c.m_interfaceList[place.m_entry].m_bcReferences.size());
			return c.m_interfaceList[place.m_entry].m_bcReferences[place.m_slot];
		case K_BC_CLIMATE :
			QTVELA_ASSERT(place.m_entry < c.m_bcList.size());
			// The slot needs no check against a size: the climate searches take it from loops
			// bounded by NUM_CC or NUM_FAC, unlike the interface references, whose number varies.
			return c.m_bcList[place.m_entry].m_ccReferences[place.m_slot];
		case K_FC_CLIMATE :
			QTVELA_ASSERT(place.m_entry < c.m_fcList.size());
			return c.m_fcList[place.m_entry].m_ccReferences[place.m_slot];
		case K_FC_ADDITIONAL_CLIMATE :
			QTVELA_ASSERT(place.m_entry < c.m_fcList.size());
			return c.m_fcList[place.m_entry].m_accReferences[place.m_slot];
		case K_BC_SCHEDULE :
			QTVELA_ASSERT(place.m_entry < c.m_bcList.size());
			return c.m_bcList[place.m_entry].m_scheduleName;
		case K_FC_SCHEDULE :
			QTVELA_ASSERT(place.m_entry < c.m_fcList.size());
			return c.m_fcList[place.m_entry].m_scheduleName;
		case K_OUTPUT_GRID :
			QTVELA_ASSERT(place.m_entry < project.m_outputs.m_outputDefinitions.size());
			return project.m_outputs.m_outputDefinitions[place.m_entry].m_gridName;
		case K_BC_OTHER_INTERFACE :
			QTVELA_ASSERT(place.m_entry < c.m_bcList.size());
			return c.m_bcList[place.m_entry].m_otherInterfaceReference;
		case K_FC_OTHER_INTERFACE :
			QTVELA_ASSERT(place.m_entry < c.m_fcList.size());
			return c.m_fcList[place.m_entry].m_otherInterfaceReference;
		case K_BC_CONTACT_COND :
			QTVELA_ASSERT(place.m_entry < c.m_bcList.size());
			return c.m_bcList[place.m_entry].m_contactConditionName;
		case K_FC_SENSOR_OUTPUT :
			QTVELA_ASSERT(place.m_entry < c.m_fcList.size());
			return c.m_fcList[place.m_entry].m_sensorOutputReference;
	}
	QTVELA_ASSERT(false);
	return c.m_bcList.front().m_name; // not reached
}
