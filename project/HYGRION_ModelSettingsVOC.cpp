/*
 * Compares the VOC settings and moves them to and from XML. writeXML() asks operator!=() whether
 * anything differs from a default object, and turns each mapping entry into one "key == value"
 * text, which readXML() splits again at the separator.
 */
#include "HYGRION_ModelSettingsVOC.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_KeywordElements.h"

namespace HYGRION {

bool ModelSettingsVOC::operator!=(const ModelSettingsVOC & other) const {
	return m_vocDatabase.str() != other.m_vocDatabase.str() ||
		   m_vocID != other.m_vocID ||
		   m_materialMapping != other.m_materialMapping;
}


void ModelSettingsVOC::writeXML(TiXmlElement * parent) const {
	if (!(*this != ModelSettingsVOC()))
		return;
	TiXmlElement * e = new TiXmlElement("ModelSettingsVOC");
	parent->LinkEndChild(e);
	if (!m_vocDatabase.str().empty())
		KOR::appendSingleAttributeElement(e, "VOCDatabase", nullptr, std::string(), m_vocDatabase.str());
	if (!m_vocID.empty())
		KOR::appendSingleAttributeElement(e, "VOCID", nullptr, std::string(), m_vocID);
	// The map is sorted by key, so the elements appear in key order, whatever the order in which
	// they were entered or read.
	for (const auto & entry : m_materialMapping)
		KOR::appendSingleAttributeElement(e, "MaterialMapping", nullptr, std::string(),
										  KOR::FormatString("%1 == %2").arg(entry.first).arg(entry.second).str());
}


void ModelSettingsVOC::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ModelSettingsVOC::readXML]";
	readSectionElements(element, "ModelSettingsVOC", FUNC_ID, [this, FUNC_ID](const TiXmlElement * c, const std::string & cName) {
		if (cName == "VOCDatabase") {
			m_vocDatabase = KOR::Path(KOR::GetValueText(c));
		}
		else if (cName == "VOCID") {
			m_vocID = KOR::GetValueText(c);
		}
		else if (cName == "MaterialMapping") {
			const std::string text = KOR::GetValueText(c);
			// The first "==" separates: "Brick == A == B" gives the key "Brick" and the value "A
			// == B".
			const std::size_t pos = text.find("==");
			if (pos == std::string::npos)
				throw KOR::Exception(KOR::FormatString("Invalid format of value'%1' for 'MaterialMapping' parameter, "
													   "expected == separator.").arg(text), FUNC_ID);
			const std::string key = KOR::trim_copy(text.substr(0, pos), " \t\r");
			// With a repeated key the later element wins. A text that ends with the separator,
			// such as "Brick ==", is accepted and stores an empty value, as substr() allows a
			// start at the end of the text.
			m_materialMapping[key] = KOR::trim_copy(text.substr(pos + 2), " \t\r");
		}
		else {
			KOR::KOR_Message(KOR::FormatString("Unknown element '%1' in 'ModelSettingsVOC' section.").arg(cName),
							 KOR::MSG_WARNING, nullptr, -1);
		}
	});
}

} // namespace HYGRION
