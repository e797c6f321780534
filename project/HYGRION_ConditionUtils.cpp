/*
 * Collects checks and conversions for conditions: reading mandatory XML attributes, validating
 * parameters, writing climate references and resolving them to climate conditions. Bad input is
 * reported by exceptions that carry the caller's function id, so a message points to the calling
 * code. Keyword lists tie the pieces together, because an index into a category supplies both the
 * name and the unit of a parameter.
 */
#include "HYGRION_ConditionUtils.h"

#include <cmath>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_KeywordList.h"

namespace HYGRION {

std::string requiredAttribute(const TiXmlElement * element, const char * attribute, const char * elementName,
							  const char * functionId)
{
	const TiXmlAttribute * attrib = KOR::attributeByName(element, attribute);
	if (attrib == nullptr)
		throw KOR::Exception(KOR::FormatString("Expected '%1' attribute in %2.").arg(attribute).arg(elementName),
							 functionId);
	return attrib->ValueStr();
}


void checkParameterAbove(const KOR::Parameter & para, const char * category, int p, double bound,
						 const char * unit, bool inclusive)
{
	// The limit is wrapped in a parameter with its own unit and the keyword as its name. Being
	// above the limit is expressed as para being its upper bound.
	para.checkIfValueIsUpperBound(KOR::Parameter(KeywordList::Keyword(category, p), bound, unit), inclusive);
}


void checkParameterBelow(const KOR::Parameter & para, const char * category, int p, double bound,
						 const char * unit, bool inclusive)
{
	para.checkIfValueIsLowerBound(KOR::Parameter(KeywordList::Keyword(category, p), bound, unit), inclusive);
}


void checkParameterValue(const KOR::Parameter & para, const char * unit, const std::string & conditionName,
						 const char * functionId)
{
	// An empty name marks a parameter that is not set, which is accepted without a check.
	if (para.name.empty())
		return;
	// Catches NaN and infinity before the unit is looked at.
	if (!std::isfinite(para.value))
		throw KOR::Exception(KOR::FormatString("Parameter '%1' of condition '%2' has the invalid value '%3'.")
							 .arg(para.name).arg(conditionName).arg(para.toString(true)), functionId);
	KOR::checkParameterUnit(para, unit, functionId, " of condition '" + conditionName + "'");
}


// The array index doubles as the keyword index, so the order of para must follow the category's
// keyword list, and count must not exceed either.
void checkParameterValues(const KOR::Parameter * para, unsigned int count, const char * category,
						  const std::string & conditionName, const char * functionId)
{
	for (unsigned int i = 0; i < count; ++i)
		checkParameterValue(para[i], KeywordList::Unit(category, static_cast<int>(i)), conditionName, functionId);
}


void writeClimateCondReferences(TiXmlElement * parent, const char * category, const std::string * references,
								unsigned int count)
{
	for (unsigned int i = 0; i < count; ++i) {
		// Unset references produce no element; the type keyword identifies the remaining ones, so
		// gaps lose no information.
		if (!references[i].empty())
			KOR::appendSingleAttributeElement(parent, "CCReference", "type",
											  KeywordList::Keyword(category, static_cast<int>(i)), references[i]);
	}
}


// Returns a pointer into ccList or to the caller's generated object, so it stays valid only as
// long as that object exists and the vector is not reallocated. The pointer is never null, because
// a reference that cannot be resolved throws.
const ClimateCond * resolveClimateCondReference(const std::vector<ClimateCond> & ccList, const std::string & ref,
												ClimateCond::condition_t required, const char * invalidAssignment,
												ClimateCond & generated, const char * owner,
												const std::string & ownerName, const char * functionId)
{
	const char * keyword = KeywordList::Keyword("ClimateCond::condition_t", required);
	for (const ClimateCond & cc : ccList) {
		// The first condition with the name decides: if its type differs from the required one,
		// this throws without looking at later entries or trying the name as a value.
		if (cc.m_name != ref)
			continue;
		if (cc.m_type != required)
			throw KOR::Exception(KOR::FormatString(invalidAssignment).arg(ref).arg(keyword), functionId);
		return &cc;
	}

	// no condition of that name: a constant value with unit such as "20 C"?
	KOR::Parameter constant;
	bool isValue = false;
	try {
		// Parsing can fail by returning false or by throwing; both end in the same message about a
		// missing condition.
		isValue = constant.set(KeywordList::Keyword("ClimateCond::para_t", ClimateCond::P_CONSTANT_VALUE), ref);
	}
	catch (KOR::Exception &) {
		// a number followed by an unknown unit name is no value either
		isValue = false;
	}
	if (!isValue)
		throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' and name '%2'!")
							 .arg(keyword).arg(ref), functionId);

	KOR::KOR_Message(KOR::FormatString("Auto-generating CC '%1' for constant value: %2, referenced from  %3 '%4'\n")
					 .arg(keyword).arg(constant.toString(true)).arg(owner).arg(ownerName),
					 KOR::MSG_PROGRESS, functionId, 1);
	// The generated object is changed only from here on, so a failed lookup leaves it as it was.
	// Type, kind and value are set first, so that prepareCalculation() works on the finished
	// condition.
	generated.m_type = required;
	generated.m_kind = ClimateCond::CK_CONSTANT;
	generated.m_para[ClimateCond::P_CONSTANT_VALUE] = constant;
	generated.prepareCalculation();
	return &generated;
}

} // namespace HYGRION
