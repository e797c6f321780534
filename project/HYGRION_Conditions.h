#ifndef HYGRION_ConditionsH
#define HYGRION_ConditionsH

#include <vector>

#include "HYGRION_BoundaryCond.h"
#include "HYGRION_ClimateCond.h"
#include "HYGRION_ContactCond.h"
#include "HYGRION_FieldCond.h"
#include "HYGRION_InitialCond.h"
#include "HYGRION_Interface.h"
#include "HYGRION_ParameterRefusal.h"
#include "HYGRION_Schedule.h"
#include "HYGRION_SolutionDefinition.h"

class TiXmlElement;

namespace HYGRION {

/*! Every definition of a project that describes how the construction meets its surroundings:
	interfaces, schedules, climate, boundary, initial, field and contact conditions and
	solution definitions, each list in the order of the file or of insertion.

	The container enforces nothing across lists: names need not be unique, and references
	between definitions are resolved by name when the model is set up.

	XML form: the section "Conditions" (preceded by a comment and followed by a separator
	comment) with one list element per non-empty list, named by the keywords of
	conditionList_t. Solution definitions are not carried by the section.
*/
class Conditions {
public:
	/*! List elements of the section. */
	enum conditionList_t {
		CL_SCHEDULES,				///< Keyword: Schedules
		CL_INTERFACES,				///< Keyword: Interfaces
		CL_CLIMATE_CONDITIONS,		///< Keyword: ClimateConditions
		CL_BOUNDARY_CONDITIONS,		///< Keyword: BoundaryConditions
		CL_INITIAL_CONDITIONS,		///< Keyword: InitialConditions
		CL_FIELD_CONDITIONS,		///< Keyword: FieldConditions
		CL_CONTACT_CONDITIONS,		///< Keyword: ContactConditions
		CL_SOLUTION_DEFINITIONS,	///< Keyword: SolutionDefinitions
		NUM_CL
	};

	/*! Kinds of single definitions. */
	enum conditionType_t {
		CT_CLIMATE_CONDITION,		///< Keyword: ClimateCondition
		CT_BOUNDARY_CONDITION,		///< Keyword: BoundaryCondition
		CT_INITIAL_CONDITION,		///< Keyword: InitialCondition
		CT_FIELD_CONDITION,			///< Keyword: FieldCondition
		CT_CONTACT_CONDITION,		///< Keyword: ContactCondition
		CT_INTERFACE,				///< Keyword: Interface
		CT_SOLUTION_DEFINITION,		///< Keyword: SolutionDefinition
		NUM_CT
	};

	/*! Appends the lists of the "Conditions" element to the lists held (nothing is emptied
		first). Throws KOR::Exception ("[Conditions::readXML]"); entries read before an error
		stay.
	*/
	void readXML(const TiXmlElement * element);
	/*! Appends the comment, the section "Conditions" and the separator comment to 'parent';
		nothing when all lists are empty. 'complete' is handed on to the boundary conditions.
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;
	/*! Appends an empty comment and the list element of 'list' with its entries to the
		"Conditions" element.
	*/
	void writeListXML(TiXmlElement * conditions, conditionList_t list, bool complete) const;

	/*! Checks climate, contact, field, initial and boundary conditions, interfaces and solution
		definitions, in this order. Throws KOR::Exception ("[Conditions::checkParameters]")
		carrying the first of refusals().
	*/
	void checkParameters() const;
	/*! Every definition that checkParameters() refuses, with the reason of the first check it
		fails, in the order of checkParameters(); empty when all pass.
	*/
	std::vector<ParameterRefusal> refusals() const;
	/*! The check of one boundary condition: each parameter a number in a unit of its kind,
		then the condition's own check. Throws KOR::Exception.
	*/
	static void checkBoundaryCondition(const BoundaryCond & bc);

	std::vector<Interface>			m_interfaceList;
	std::vector<Schedule>			m_scheduleList;
	std::vector<ClimateCond>		m_ccList;
	std::vector<BoundaryCond>		m_bcList;
	std::vector<InitialCond>		m_icList;
	std::vector<FieldCond>			m_fcList;
	std::vector<ContactCond>		m_kcList;
	std::vector<SolutionDefinition>	m_solutionDefinitionList;
};

} // namespace HYGRION

#endif // HYGRION_ConditionsH
