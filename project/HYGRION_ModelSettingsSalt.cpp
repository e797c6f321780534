/*
 * Compares the salt settings and moves them to and from XML. The comparison also decides about
 * writing, so a new stored setting has to be added to operator!=() too, or a change to it alone
 * would not be saved.
 */
#include "HYGRION_ModelSettingsSalt.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_KeywordElements.h"

namespace HYGRION {

bool ModelSettingsSalt::operator!=(const ModelSettingsSalt & other) const {
	// Paths are compared as text, so two spellings of the same file count as different.
	return m_saltDatabase.str() != other.m_saltDatabase.str() ||
		   m_saltSpeciesIDs != other.m_saltSpeciesIDs;
}


void ModelSettingsSalt::writeXML(TiXmlElement * parent) const {
	if (!(*this != ModelSettingsSalt()))
		return;
	TiXmlElement * e = new TiXmlElement("ModelSettingsSalt");
	parent->LinkEndChild(e);
	if (!m_saltDatabase.str().empty())
		KOR::appendSingleAttributeElement(e, "SaltDatabase", nullptr, std::string(), m_saltDatabase.str());
	if (!m_saltSpeciesIDs.empty())
		KOR::appendSingleAttributeElement(e, "SaltSpeciesIDs", nullptr, std::string(), m_saltSpeciesIDs);
}


void ModelSettingsSalt::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ModelSettingsSalt::readXML]";
	// Values go straight into the members; an unknown element gives a warning and changes no
	// setting.
	readSectionElements(element, "ModelSettingsSalt", FUNC_ID, [this](const TiXmlElement * c, const std::string & cName) {
		if (cName == "SaltDatabase")
			m_saltDatabase = KOR::Path(KOR::GetValueText(c));
		else if (cName == "SaltSpeciesIDs")
			m_saltSpeciesIDs = KOR::GetValueText(c);
		else
			KOR::KOR_Message(KOR::FormatString("Unknown element '%1' in 'ModelSettingsSalt' section.").arg(cName),
							 KOR::MSG_WARNING, nullptr, -1);
	});
}

} // namespace HYGRION
