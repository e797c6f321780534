/*
 * Writes, reads and checks one initial condition of a construction. Reading checks the form of the
 * element, while the physical bounds are left to checkParameters(), so a project with an
 * implausible value can still be loaded. The name of the value parameter links the three: it is
 * set on reading, an empty one keeps the value out of the file, and the check reports it as
 * missing.
 */
#include "HYGRION_InitialCond.h"

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_ConditionUtils.h"
#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

// NUM_IC stands for "no type yet". It has no case of its own in checkParameters() and ends there
// in the refusal for an invalid type.
InitialCond::InitialCond() :
	m_type(NUM_IC)
{
}


void InitialCond::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, "");
	TiXmlElement * e = new TiXmlElement("InitialCondition");
	parent->LinkEndChild(e);
	e->SetAttribute("name", m_name);
	e->SetAttribute("type", KeywordList::Keyword("InitialCond::condition_t", m_type));
	if (!m_reference.empty())
		KOR::appendSingleAttributeElement(e, "Reference", nullptr, std::string(), m_reference);
	// an unset value is not written: read back, a "Value" element would count as a value
	// and the missing value would no longer be reported
	if (!m_value.name.empty())
		appendParameterElement(e, "Value", m_value.IO_unit.name(), m_value);
}


// The reference and the value are not reset first, so an object that is used again keeps the ones
// the element does not give. Read into a fresh object.
void InitialCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[InitialCond::readXML]";

	const TiXmlAttribute * attrib = KOR::attributeByName(element, "name");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'name' attribute in InitialCondition.", FUNC_ID);
	m_name = attrib->ValueStr();

	attrib = KOR::attributeByName(element, "type");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'type' attribute in InitialCondition.", FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration("InitialCond::condition_t", attrib->ValueStr()));

	// The name has been read by now, so an error in any child can be reported together with the
	// condition it belongs to.
	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string cName = c->ValueStr();
			if (cName == "Reference") {
				m_reference = KOR::GetText(c);
			}
			else if (cName == "KOR:Parameter") {
				std::string name, unit;
				double value = 0;
				KOR::readKORParameterElement(c, name, unit, value);
				if (name != "Value")
					KOR::KOR_Message(KOR::FormatString("Expected KOR:Parameter xml-tag with name 'Value', but name was "
													   "'%1'.").arg(name), KOR::MSG_WARNING, FUNC_ID, -1);
				// The value is stored under the name "Value" even if the file used another name,
				// which only gives the warning above. Of several parameter elements the last one
				// wins.
				m_value.set("Value", value, KOR::Unit(unit));
			}
			else {
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in InitialCondition element.")
									 .arg(cName), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error reading InitialCondition element '%1'.").arg(m_name), FUNC_ID);
	}
}


void InitialCond::checkParameters() const {
	const char * const FUNC_ID = "[InitialCond::checkParameters]";
	// The name is tested instead of the number, because 0 is a legitimate value for several
	// quantities.
	if (m_value.name.empty())
		throw KOR::Exception(KOR::FormatString("Initial condition '%1' does not have a value.").arg(m_name), FUNC_ID);
	if (m_type > NUM_IC)
		return;
	// a number in a unit of the condition's quantity, before any bound of that quantity: "60 kg"
	// is no relative humidity above 100 %
	if (m_type < NUM_IC)
		checkParameterValue(m_value, KeywordList::Unit("InitialCond::condition_t", m_type), m_name, FUNC_ID);

	// The bounds below are in base units, whatever unit the file used: K for temperatures, a
	// fraction for relative humidity, Pa for pressure.
	const double v = m_value.value;
	switch (m_type) {
		case IC_TEMPERATURE :
			// Temperatures outside the usual range are only warned about, so the project stays
			// usable. A value of -60 C is 213.15 K, below the limit of 223.15 K, and gives the
			// warning.
			if (v <= 273.15 - 50)
				KOR::KOR_Message(KOR::FormatString("Initial condition '%1' has probably an invalid temperature (<= -50 C).")
								 .arg(m_name), KOR::MSG_WARNING, FUNC_ID, -1);
			if (v >= 373.15)
				KOR::KOR_Message(KOR::FormatString("Initial condition '%1' has probably an invalid temperature (>= 100 C).")
								 .arg(m_name), KOR::MSG_WARNING, FUNC_ID, -1);
			break;

		case IC_MOISTURE_CONTENT :
		case IC_SOLUTION_CONTENT :
			if (v < 0)
				throw KOR::Exception(KOR::FormatString("Initial condition '%1' has an invalid volumetric content "
													   "(< 0 m3/m3).").arg(m_name), FUNC_ID);
			break;

		case IC_MOISTURE_MASS :
		case IC_VOC_MASS :
		case IC_SOLUTION_MASS :
		case IC_SALT_MASS :
			if (v < 0)
				throw KOR::Exception(KOR::FormatString("Initial condition '%1' has an invalid mass density (< 0 kg/m3).")
									 .arg(m_name), FUNC_ID);
			break;

		case IC_MOISTURE_MASS_BY_MASS :
			if (v < 0)
				throw KOR::Exception(KOR::FormatString("Initial condition '%1' has an invalid mass content (< 0 kg/kg).")
									 .arg(m_name), FUNC_ID);
			break;

		case IC_RELATIVE_HUMIDITY :
			if (v < 0)
				throw KOR::Exception(KOR::FormatString("Initial condition '%1' has an invalid relative humidity (< 0 %%).")
									 .arg(m_name), FUNC_ID);
			// Humidity is a fraction here: 80 % is 0.8, exactly 100 % still passes, and 1.05 is
			// refused.
			if (v > 1)
				throw KOR::Exception(KOR::FormatString("Initial condition '%1' has an invalid relative humidity (> 100 %%).")
									 .arg(m_name), FUNC_ID);
			break;

		case IC_CAPILLARY_PRESSURE :
			// The pressure is counted as negative in a moist material, so 0 is refused as well;
			// -1000 Pa passes.
			if (v >= 0)
				throw KOR::Exception(KOR::FormatString("Initial condition '%1' has an invalid capillary pressure (>= 0 Pa).")
									 .arg(m_name), FUNC_ID);
			break;

		// NUM_IC arrives here, having skipped the unit check above because it has no unit to check
		// against.
		default :
			throw KOR::Exception(KOR::FormatString("Initial condition '%1' does not have a valid condition type.")
								 .arg(m_name), FUNC_ID);
	}
}

} // namespace HYGRION
