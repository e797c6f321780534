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
	try {
		return HYGRION::KeywordList::Description(category, value);
	}
	catch (KOR::Exception &) {
		return KOR::FormatString("%1").arg(value).str();
	}
}

template <typename T>
std::string nameOf(const T * definition) {
	return definition == nullptr ? std::string() : definition->m_name;
}

} // namespace


void Exceptions::missingCC(const std::string & functionId, HYGRION::ClimateCond::condition_t ccType,
						   const HYGRION::BoundaryCond * bc)
{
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
	throw KOR::Exception(KOR::FormatString("Missing reference in boundary condition '%1' with type '%2'.\n"
										   "Interface %3 needs to be specified completly.")
						 .arg(nameOf(bc))
						 .arg(bc == nullptr ? std::string() : description("BoundaryCond::condition_t", bc->m_type))
						 .arg(nameOf(iface)), functionId);
}


void Exceptions::missingInterfaceParameter(const std::string & functionId, const HYGRION::Interface * iface,
										   HYGRION::Interface::para_t para)
{
	const std::string paraDescription = description("Interface::para_t", para);
	throw KOR::Exception(KOR::FormatString("Missing parameter '%1' [%2] in interface definition '%3'.")
						 .arg(paraDescription).arg(paraDescription).arg(nameOf(iface)), functionId);
}

} // namespace HYGRION_MODEL
