#ifndef HyrUndoRemoveDefinitionH
#define HyrUndoRemoveDefinitionH

#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_OutputFile.h>

#include "HyrUndoCommandBase.h"

/*! Removes one interface, initial, field or contact condition or output file together with the
	assignments that name it, without asking.

	The definition type is the HYGRION::Assignment::type_t of its assignments (1 to 5). References
	held by other definitions go in the same step: removing an interface empties the
	other-interface references of boundary and field conditions, a contact condition the linked
	contact-condition names of boundary conditions, an output file the sensor output references
	of field conditions. undo() and redo() exchange the lists of the type (and the condition lists
	whose references were emptied) and the assignment list whole with the project's; redo()
	announces HYR_MODIFICATION_DEFINITION_REMOVED, undo() HYR_MODIFICATION_DEFINITION_ADDED, both
	with the type as data.
*/
class HyrUndoRemoveDefinition : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoRemoveDefinition)
public:
	/*! Removes element 'idx' of the list of 'type' (only that element, also when others bear its
		name) and every assignment of 'type' naming it. Throws KOR::Exception, with nothing
		pushed or changed, for a type outside 1 to 5 ("Definition type %1 not supported.") and
		for an index not below the size of the list (for instance "Output file index %1 out of
		range.").
	*/
	static void createRemoveDefinitionAction(int type, unsigned int idx);

	/*! Empties in 'boundaryConds' and 'fieldConds' every other-interface reference equal to
		'name' and adds the names of the conditions changed to 'users'.
	*/
	static void detachInterface(const std::string & name, std::vector<HYGRION::BoundaryCond> & boundaryConds,
								std::vector<HYGRION::FieldCond> & fieldConds, std::set<QString> & users);

	/*! Keeps the type and copies of the new lists; 'text' becomes the command text. Only the
		lists that the type changes are exchanged; the others may be empty.
	*/
	HyrUndoRemoveDefinition(const QString & text, int type, const std::vector<HYGRION::Interface> & interfaces,
							const std::vector<HYGRION::InitialCond> & initialConds,
							const std::vector<HYGRION::ContactCond> & contactConds,
							const std::vector<HYGRION::FieldCond> & fieldConds,
							const std::vector<HYGRION::OutputFile> & outputFiles,
							const std::vector<HYGRION::Assignment> & assignments,
							const std::vector<HYGRION::BoundaryCond> & boundaryConds);
	~HyrUndoRemoveDefinition() override;

	void undo() override;
	void redo() override;

private:
	/*! Exchanges the lists and announces 'modificationType'. */
	void exchange(int modificationType);

	/*! The definition type (1 to 5). */
	int									m_type;
	/*! The interface list that the project does not hold (type 1). */
	std::vector<HYGRION::Interface>		m_interfaces;
	/*! The initial condition list that the project does not hold (type 2). */
	std::vector<HYGRION::InitialCond>	m_initialConds;
	/*! The contact condition list that the project does not hold (type 4). */
	std::vector<HYGRION::ContactCond>	m_contactConds;
	/*! The field condition list that the project does not hold (types 1, 3 and 5). */
	std::vector<HYGRION::FieldCond>		m_fieldConds;
	/*! The output file list that the project does not hold (type 5). */
	std::vector<HYGRION::OutputFile>	m_outputFiles;
	/*! The assignment list that the project does not hold. */
	std::vector<HYGRION::Assignment>	m_assignments;
	/*! The boundary condition list that the project does not hold (types 1 and 4). */
	std::vector<HYGRION::BoundaryCond>	m_boundaryConds;
};

#endif // HyrUndoRemoveDefinitionH
