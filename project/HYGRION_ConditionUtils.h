#ifndef HYGRION_ConditionUtilsH
#define HYGRION_ConditionUtilsH

#include <string>
#include <vector>

#include <KOR_Parameter.h>

#include "HYGRION_ClimateCond.h"

class TiXmlElement;

namespace HYGRION {

/*! \file HYGRION_ConditionUtils.h
	What the boundary, field, contact and climate conditions share: their attributes,
	the bounds of their parameters and the references to climate conditions.
*/

/*! The value of the attribute 'attribute' of a condition element; throws
	"Expected '<attribute>' attribute in <elementName>." with 'functionId' when it is missing.
*/
std::string requiredAttribute(const TiXmlElement * element, const char * attribute, const char * elementName,
							  const char * functionId);

/*! Checks that a parameter is given in a unit of the group of 'unit' and lies above 'bound'
	(or at it, when 'inclusive'); the bound is named by keyword 'p' of 'category'.
*/
void checkParameterAbove(const KOR::Parameter & para, const char * category, int p, double bound,
						 const char * unit, bool inclusive);

/*! As checkParameterAbove(), for a parameter that must lie below 'bound' (or at it). */
void checkParameterBelow(const KOR::Parameter & para, const char * category, int p, double bound,
						 const char * unit, bool inclusive);

/*! Checks the value of a set parameter of the condition 'conditionName': it must be a finite
	number, and its unit must convert into 'unit', the unit of its keyword (not checked when
	'unit' is no unit name of the unit table; "-" and "---" both count as numbers without
	dimension). Throws KOR::Exception with 'functionId':
	"Parameter '%1' of condition '%2' has the invalid value '%3'." or "Parameter '%1' of
	condition '%2' has the value '%3' in a unit that cannot be converted to '%4'." (%1 the
	keyword, %3 the value with its unit).
*/
void checkParameterValue(const KOR::Parameter & para, const char * unit, const std::string & conditionName,
						 const char * functionId);

/*! checkParameterValue() for each of the 'count' parameters that is set, with the unit of its
	keyword in 'category'.
*/
void checkParameterValues(const KOR::Parameter * para, unsigned int count, const char * category,
						  const std::string & conditionName, const char * functionId);

/*! Appends a "CCReference" element for each of the 'count' references that is not empty, its
	"type" the primary keyword of its index in 'category'.
*/
void writeClimateCondReferences(TiXmlElement * parent, const char * category, const std::string * references,
								unsigned int count);

/*! The climate condition that the reference 'ref' names, which must be of type 'required':
	the condition of the list with that name, else a constant value with unit such as
	"20 C", for which 'generated' is made a constant condition.
	A condition of another type throws 'invalidAssignment' (%1 the name, %2 the keyword of
	the type), a reference that is neither throws "Could not find climate condition ...".
	'owner' names the kind of the referring condition in the progress message ("BC", "FC"),
	'ownerName' its name.
*/
const ClimateCond * resolveClimateCondReference(const std::vector<ClimateCond> & ccList, const std::string & ref,
												ClimateCond::condition_t required, const char * invalidAssignment,
												ClimateCond & generated, const char * owner,
												const std::string & ownerName, const char * functionId);

} // namespace HYGRION

#endif // HYGRION_ConditionUtilsH
