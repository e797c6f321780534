#ifndef HM_ExceptionsH
#define HM_ExceptionsH

#include <string>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Interface.h>

namespace HYGRION_MODEL {

/*! The errors that many modules raise when a definition of the project lacks a reference they
	need: a climate condition of a boundary or field condition, the interface of a boundary
	condition, or a parameter of an interface; and the model's account of an integration that
	failed.

	Every operation builds its message from the names and keyword descriptions of the
	definitions involved and throws it as KOR::Exception with exactly one message, whose
	function id is the caller's own (the first argument), so the error names the module that
	needed the reference. None of them returns. A null definition pointer reads as a definition
	with empty name.
*/
class Exceptions {
public:
	/*! "Invalid reference in boundary condition '<name>' with type '<type>'.\nA climate
		condition of type '<climate type>' needs to be specified."
	*/
	[[noreturn]] static void missingCC(const std::string & functionId, HYGRION::ClimateCond::condition_t ccType,
									   const HYGRION::BoundaryCond * bc);
	/*! "Missing reference in field condition '<name>' with type '<type>'.\nA climate condition
		of type '<climate type>' needs to be specified."
	*/
	[[noreturn]] static void missingCC(const std::string & functionId, HYGRION::ClimateCond::condition_t ccType,
									   const HYGRION::FieldCond * fc);
	/*! "Missing reference in field condition '<name>' with type '<type>'.\nAn additional climate
		condition of type '<additional climate type>' needs to be specified."
	*/
	[[noreturn]] static void missingCC(const std::string & functionId,
									   HYGRION::FieldCond::additionalClimate_t additionalType,
									   const HYGRION::FieldCond * fc);
	/*! "Missing reference in boundary condition '<name>' with type '<type>'.\nInterface
		<interface name> needs to be specified completly."
	*/
	[[noreturn]] static void missingInterface(const std::string & functionId, const HYGRION::BoundaryCond * bc,
											  const HYGRION::Interface * iface);
	/*! "Missing parameter '<description>' [<description>] in interface definition '<name>'." */
	[[noreturn]] static void missingInterfaceParameter(const std::string & functionId,
													   const HYGRION::Interface * iface,
													   HYGRION::Interface::para_t para);

	/*! The model's account of a failed integration: "The integration failed after t = <t> s
		(<date and time>), the last time the solver reached. In <where>, <what>.", or "...
		reached: <what>." when 'where' is empty. 'where' names the element (elementDescription()).
	*/
	[[noreturn]] static void integrationFailure(const std::string & functionId, double t,
												const std::string & dateTime, const std::string & what,
												const std::string & where);
	/*! "element #<n> at x = <x> m, y = <y> m, z = <z> m, of material '<material>'" (the
		element's centre); "of no material" without one. Builds the text only.
	*/
	static std::string elementDescription(const HYGRION::Element & element, const std::string & materialName);
};

} // namespace HYGRION_MODEL

#endif // HM_ExceptionsH
