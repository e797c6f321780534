/*
 * Builds the lists a project would have after losing one definition and swaps them in through an
 * undo command. The static entry point works only on copies: it picks the list by type, drops the
 * element, empties the references other conditions hold to it, and filters the assignments. The
 * result goes to the constructor and push() then applies it. undo() and redo() share one exchange,
 * so the members hold the old lists after a removal and the reduced ones after an undo. The type
 * decides both which lists are filled and which are swapped, so the two switches have to agree.
 */
#include "HyrUndoRemoveDefinition.h"

#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

namespace {

/*! Copies of all elements of 'list' but the one at 'idx'. */
template <typename T>
std::vector<T> without(const std::vector<T> & list, unsigned int idx) {
	// Relies on checkIndex() having run: with an empty list size() - 1 would wrap to a huge
	// unsigned number and reserve() would throw. For idx 1 of [A, B, C] the result is [A, C], the
	// order kept.
	std::vector<T> reduced;
	reduced.reserve(list.size() - 1);
	for (std::size_t i = 0; i < list.size(); ++i)
		if (i != idx)
			reduced.push_back(list[i]);
	return reduced;
}

/*! Throws the index error 'message' unless 'idx' addresses an element of 'list'. */
template <typename T>
void checkIndex(const std::vector<T> & list, unsigned int idx, const char * message) {
	// An empty list fails for every idx, since 0 >= 0 holds.
	if (idx >= list.size())
		throw KOR::Exception(KOR::FormatString(message).arg(idx, 0),
							 "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]");
}

} // namespace


// The project is only read here, through const references, so an exception leaves it as it was.
// Each case checks the index before it touches the element, reads the name, and then builds the
// reduced list.
void HyrUndoRemoveDefinition::createRemoveDefinitionAction(int type, unsigned int idx) {
	const HYGRION::Project & project = theProject();
	const HYGRION::Conditions & conditions = project.m_conditions;
	// A list the chosen type does not concern stays empty. That is harmless only because
	// exchange() leaves the same list alone for that type.
	std::vector<HYGRION::Interface> interfaces;
	std::vector<HYGRION::InitialCond> initialConds;
	std::vector<HYGRION::ContactCond> contactConds;
	std::vector<HYGRION::FieldCond> fieldConds;
	std::vector<HYGRION::OutputFile> outputFiles;
	std::vector<HYGRION::BoundaryCond> boundaryConds;
	std::string name;
	QString typeText;
	// references that other definitions hold go with the definition; the general removal asks
	// nobody, so the users found are not needed
	std::set<QString> users;
	switch (type) {
		case HYGRION::Assignment::ST_INTERFACE :
			checkIndex(conditions.m_interfaceList, idx, "Interface index %1 out of range.");
			name = conditions.m_interfaceList[idx].m_name;
			interfaces = without(conditions.m_interfaceList, idx);
			// Copied whole, even if no condition refers to the interface, because exchange() swaps
			// complete lists and an unfilled one would wipe the project's conditions.
			boundaryConds = conditions.m_bcList;
			fieldConds = conditions.m_fcList;
			detachInterface(name, boundaryConds, fieldConds, users);
			typeText = tr("Surface/Boundary");
			break;
		case HYGRION::Assignment::ST_INITIALCOND :
			checkIndex(conditions.m_icList, idx, "Initial condition index %1 out of range.");
			name = conditions.m_icList[idx].m_name;
			initialConds = without(conditions.m_icList, idx);
			typeText = tr("Initial Condition");
			break;
		case HYGRION::Assignment::ST_FIELDCOND :
			checkIndex(conditions.m_fcList, idx, "Field condition index %1 out of range.");
			name = conditions.m_fcList[idx].m_name;
			// No other list needs changing here, so only the field conditions and the assignments
			// are exchanged.
			fieldConds = without(conditions.m_fcList, idx);
			typeText = tr("Field Condition");
			break;
		case HYGRION::Assignment::ST_CONTACTCOND :
			checkIndex(conditions.m_kcList, idx, "Contact condition index %1 out of range.");
			name = conditions.m_kcList[idx].m_name;
			contactConds = without(conditions.m_kcList, idx);
			// The boundary conditions themselves stay; only the link by name to the contact
			// condition is emptied, in the copy.
			boundaryConds = conditions.m_bcList;
			for (HYGRION::BoundaryCond & bc : boundaryConds)
				if (bc.m_contactConditionName == name)
					bc.m_contactConditionName.clear();
			typeText = tr("Contact Condition");
			break;
		case HYGRION::Assignment::ST_OUTPUT :
			checkIndex(project.m_outputs.m_outputDefinitions, idx, "Output file index %1 out of range.");
			name = project.m_outputs.m_outputDefinitions[idx].m_name;
			outputFiles = without(project.m_outputs.m_outputDefinitions, idx);
			// The field conditions are needed whole here as well, since their sensor references
			// may name the removed file.
			fieldConds = conditions.m_fcList;
			for (HYGRION::FieldCond & fc : fieldConds)
				if (fc.m_sensorOutputReference == name)
					fc.m_sensorOutputReference.clear();
			typeText = tr("Output File");
			break;
		default :
			// another type would remove the assignments of that type with an empty name
			throw KOR::Exception(KOR::FormatString("Definition type %1 not supported.").arg(type),
								 "[HyrUndoRemoveDefinition::createRemoveDefinitionAction]");
	}

	// Both type and name must match for an assignment to go. Removing the initial condition "A"
	// keeps a field condition assignment that also refers to "A".
	std::vector<HYGRION::Assignment> assignments;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
		if (static_cast<int>(a.m_type) != type || a.m_referenceName != name)
			assignments.push_back(a);

	const QString text = tr("Removed definition '%1' of type '%2'").arg(QString::fromStdString(name), typeText);
	(new HyrUndoRemoveDefinition(text, type, interfaces, initialConds, contactConds, fieldConds, outputFiles, assignments,
								 boundaryConds))->push();
}


void HyrUndoRemoveDefinition::detachInterface(const std::string & name, std::vector<HYGRION::BoundaryCond> & boundaryConds,
											  std::vector<HYGRION::FieldCond> & fieldConds, std::set<QString> & users)
{
	// Works on the caller's copies, so nothing in the project changes yet. HyrUndoRemoveInterface
	// uses this function too and reads 'users' to decide whether to ask. As a set it lists a name
	// once, even if a boundary and a field condition share it.
	for (HYGRION::BoundaryCond & bc : boundaryConds)
		if (bc.m_otherInterfaceReference == name) {
			bc.m_otherInterfaceReference.clear();
			users.insert(QString::fromStdString(bc.m_name));
		}
	for (HYGRION::FieldCond & fc : fieldConds)
		if (fc.m_otherInterfaceReference == name) {
			fc.m_otherInterfaceReference.clear();
			users.insert(QString::fromStdString(fc.m_name));
		}
}


HyrUndoRemoveDefinition::HyrUndoRemoveDefinition(const QString & text, int type,
												 const std::vector<HYGRION::Interface> & interfaces,
												 const std::vector<HYGRION::InitialCond> & initialConds,
												 const std::vector<HYGRION::ContactCond> & contactConds,
												 const std::vector<HYGRION::FieldCond> & fieldConds,
												 const std::vector<HYGRION::OutputFile> & outputFiles,
												 const std::vector<HYGRION::Assignment> & assignments,
												 const std::vector<HYGRION::BoundaryCond> & boundaryConds) :
	m_type(type),
	m_interfaces(interfaces),
	m_initialConds(initialConds),
	m_contactConds(contactConds),
	m_fieldConds(fieldConds),
	m_outputFiles(outputFiles),
	m_assignments(assignments),
	m_boundaryConds(boundaryConds)
{
	setText(text);
}


HyrUndoRemoveDefinition::~HyrUndoRemoveDefinition() {
}


void HyrUndoRemoveDefinition::undo() {
	exchange(HYR_MODIFICATION_DEFINITION_ADDED);
}


void HyrUndoRemoveDefinition::redo() {
	exchange(HYR_MODIFICATION_DEFINITION_REMOVED);
}


// Swapping is its own inverse: a second call puts every list back with its former order and
// contents, so undo() and redo() differ only in the modification they announce. This holds as long
// as the project's lists are in the state the previous call left, which the order of the undo
// stack provides.
void HyrUndoRemoveDefinition::exchange(int modificationType) {
	HYGRION::Project & project = theProject();
	HYGRION::Conditions & conditions = project.m_conditions;
	// Has to name exactly the lists createRemoveDefinitionAction() fills for the type. Swapping an
	// additional one would put an empty list into the project; leaving one out would keep
	// references to the removed definition.
	switch (m_type) {
		case HYGRION::Assignment::ST_INTERFACE :
			std::swap(conditions.m_interfaceList, m_interfaces);
			std::swap(conditions.m_bcList, m_boundaryConds);
			std::swap(conditions.m_fcList, m_fieldConds);
			break;
		case HYGRION::Assignment::ST_INITIALCOND :
			std::swap(conditions.m_icList, m_initialConds);
			break;
		case HYGRION::Assignment::ST_FIELDCOND :
			std::swap(conditions.m_fcList, m_fieldConds);
			break;
		case HYGRION::Assignment::ST_CONTACTCOND :
			std::swap(conditions.m_kcList, m_contactConds);
			std::swap(conditions.m_bcList, m_boundaryConds);
			break;
		case HYGRION::Assignment::ST_OUTPUT :
			std::swap(project.m_outputs.m_outputDefinitions, m_outputFiles);
			std::swap(conditions.m_fcList, m_fieldConds);
			break;
		default :
			break;
	}
	// Swapped for each type, so the constructor always needs the complete list of remaining
	// assignments, even when none was dropped.
	std::swap(project.m_assignments.m_assignmentList, m_assignments);
	// Comes after the swaps, so that whoever reacts to the announcement finds the new lists in the
	// project.
	HyrProjectHandler::instance().setModified(modificationType, hyrModificationData(m_type));
}
