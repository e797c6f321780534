#ifndef HYGRION_InitialCondH
#define HYGRION_InitialCondH

#include <string>

#include <KOR_Parameter.h>

#include "HYGRION_SolutionDefinition.h"

class TiXmlElement;

namespace HYGRION {

/*! The starting value of one state quantity for the elements the condition is assigned to.

	For the solution types the salt model builds the solution definition from the reference
	text when the model is set up; the solution is not part of the file element.

	XML form: an element "InitialCondition" with the attributes "name" and "type" and the
	children "Reference" (optional) and "KOR:Parameter" named "Value".
*/
class InitialCond {
public:
	/*! State quantities. */
	enum condition_t {
		IC_TEMPERATURE,				///< Keyword: Temperature			[C]
		IC_MOISTURE_CONTENT,		///< Keyword: MoistureContent		[m3/m3]
		IC_MOISTURE_MASS,			///< Keyword: MoistureMass			[kg/m3]
		IC_MOISTURE_MASS_BY_MASS,	///< Keyword: MoistureMassByMass	[kg/kg]
		IC_RELATIVE_HUMIDITY,		///< Keyword: RelativeHumidity		[%]
		IC_CAPILLARY_PRESSURE,		///< Keyword: CapillaryPressure		[Pa]
		IC_VOC_MASS,				///< Keyword: VOCMass				[mg/m3]
		IC_SOLUTION_MASS,			///< Keyword: SolutionMass			[kg/m3]
		IC_SOLUTION_CONTENT,		///< Keyword: SolutionContent		[m3/m3]
		IC_SALT_MASS,				///< Keyword: SaltMass				[kg/m3]
		NUM_IC
	};

	/*! No type, no name, no value, no reference, empty solution. */
	InitialCond();

	/*! Appends an empty comment and an "InitialCondition" element to 'parent'. Throws the
		keyword list's error when the type has no keyword.
	*/
	void writeXML(TiXmlElement * parent) const;
	/*! Fills the condition from an "InitialCondition" element (the element name is not
		examined). Throws KOR::Exception ("[InitialCond::readXML]"); errors of the parameter
		element reader pass as standard exceptions.
	*/
	void readXML(const TiXmlElement * element);
	/*! Throws KOR::Exception ("[InitialCond::checkParameters]") for a missing value, one that
		is not a number or in a unit of another quantity (checked first), and one outside the
		bounds of its quantity; warns about implausible temperatures.
	*/
	void checkParameters() const;

	/*! The quantity that the value gives. */
	condition_t				m_type;
	/*! Name by which assignments refer to the condition. */
	std::string				m_name;
	/*! The initial value, named "Value" once set. */
	KOR::Parameter			m_value;
	/*! Reference qualifying the value (the solution of the solution types). */
	std::string				m_reference;
	/*! Salt solution of a solution initial condition; filled by the salt model. */
	SolutionDefinition		m_solution;
};

} // namespace HYGRION

#endif // HYGRION_InitialCondH
