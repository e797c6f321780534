/*
 * Builds the message text for project definitions that lack a needed reference and for failed
 * integrations, and throws it as KOR::Exception under the caller's function id. Two local helpers
 * feed the throwing methods: one turns enum values into keyword text, the other reads a
 * definition's name through a pointer that may be null. Placeholders are filled in the order of
 * the arg() calls, so text and calls must change together.
 */
#include "HM_Exceptions.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_KeywordList.h>

namespace HYGRION_MODEL {

namespace {

/*! The keyword description of a value; the value as a number when the keyword list has none
	(a value outside its category), so that building the message never fails.
*/
std::string description(const char * category, int value) {
	// Only KOR::Exception is caught here. Without the fallback, a value unknown to the keyword
	// list would replace the error being reported with one about the lookup.
	try {
		return HYGRION::KeywordList::Description(category, value);
	}
	catch (KOR::Exception &) {
		return KOR::FormatString("%1").arg(value).str();
	}
}

// A template because the definitions passed in are of different classes; it needs no more of them
// than an m_name.
template <typename T>
std::string nameOf(const T * definition) {
	return definition == nullptr ? std::string() : definition->m_name;
}

} // namespace


// The type of the last argument picks between this overload and the next, so a bare nullptr there
// would be ambiguous; a null pointer has to be passed with its type.
void Exceptions::missingCC(const std::string & functionId, HYGRION::ClimateCond::condition_t ccType,
						   const HYGRION::BoundaryCond * bc)
{
	// nameOf() copes with a null bc by itself, but m_type is read directly and needs its own test.
	throw KOR::Exception(KOR::FormatString("Invalid reference in boundary condition '%1' with type '%2'.\n"
										   "A climate condition of type '%3' needs to be specified.")
						 .arg(nameOf(bc))
						 .arg(bc == nullptr ? std::string() : description("BoundaryCond::condition_t", bc->m_type))
						 .arg(description("ClimateCond::condition_t", ccType)), functionId);
}


void Exceptions::missingCC(const std::string & functionId, HYGRION::ClimateCond::condition_t ccType,
						   const HYGRION::FieldCond * fc)
{
	throw KOR::Exception(KOR::FormatString("Missing reference in field condition '%1' with type '%2'.\n"
										   "A climate condition of type '%3' needs to be specified.")
						 .arg(nameOf(fc))
						 .arg(fc == nullptr ? std::string() : description("FieldCond::condition_t", fc->m_type))
						 .arg(description("ClimateCond::condition_t", ccType)), functionId);
}


// Chosen over the overload above by the enum type of the second argument alone; that type also
// decides which keyword category describes the value.
void Exceptions::missingCC(const std::string & functionId, HYGRION::FieldCond::additionalClimate_t additionalType,
						   const HYGRION::FieldCond * fc)
{
	throw KOR::Exception(KOR::FormatString("Missing reference in field condition '%1' with type '%2'.\n"
										   "An additional climate condition of type '%3' needs to be specified.")
						 .arg(nameOf(fc))
						 .arg(fc == nullptr ? std::string() : description("FieldCond::condition_t", fc->m_type))
						 .arg(description("FieldCond::additionalClimate_t", additionalType)), functionId);
}


void Exceptions::missingInterface(const std::string & functionId, const HYGRION::BoundaryCond * bc,
								  const HYGRION::Interface * iface)
{
	// Both definitions may be null independently of each other; a null iface leaves the place of
	// its name empty.
	throw KOR::Exception(KOR::FormatString("Missing reference in boundary condition '%1' with type '%2'.\n"
										   "Interface %3 needs to be specified completly.")
						 .arg(nameOf(bc))
						 .arg(bc == nullptr ? std::string() : description("BoundaryCond::condition_t", bc->m_type))
						 .arg(nameOf(iface)), functionId);
}


void Exceptions::missingInterfaceParameter(const std::string & functionId, const HYGRION::Interface * iface,
										   HYGRION::Interface::para_t para)
{
	// The text fills both %1 and %2, so it is looked up once.
	const std::string paraDescription = description("Interface::para_t", para);
	throw KOR::Exception(KOR::FormatString("Missing parameter '%1' [%2] in interface definition '%3'.")
						 .arg(paraDescription).arg(paraDescription).arg(nameOf(iface)), functionId);
}

void Exceptions::integrationFailure(const std::string & functionId, double t, const std::string & dateTime,
									const std::string & what, const std::string & where)
{
	// Without a place the cause follows a colon, since "In , ..." would not read as a sentence.
	// Both paths end in a throw, as [[noreturn]] in the declaration demands.
	if (where.empty())
		throw KOR::Exception(KOR::FormatString("The integration failed after t = %1 s (%2), the last time the solver "
											   "reached: %3.").arg(t).arg(dateTime).arg(what), functionId);
	throw KOR::Exception(KOR::FormatString("The integration failed after t = %1 s (%2), the last time the solver "
										   "reached. In %3, %4.").arg(t).arg(dateTime).arg(where).arg(what), functionId);
}


std::string Exceptions::elementDescription(const HYGRION::Element & element, const std::string & materialName) {
	// %5 receives the whole phrase after "of", so the quotes appear only around a real name.
	// materialName is ignored when the element has no material.
	return KOR::FormatString("element #%1 at x = %2 m, y = %3 m, z = %4 m, of %5").arg(element.m_n)
		.arg(element.m_xc).arg(element.m_yc).arg(element.m_zc)
		.arg(element.m_material == nullptr ? std::string("no material") : "material '" + materialName + "'").str();
}

} // namespace HYGRION_MODEL
