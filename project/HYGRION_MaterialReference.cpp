#include "HYGRION_MaterialReference.h"

#include <string>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_Constants.h"

namespace HYGRION {

namespace {

/*! True when the components are equal (the names do not count). */
bool sameComponents(const KOR::Color & a, const KOR::Color & b) {
	return a.m_red == b.m_red && a.m_green == b.m_green && a.m_blue == b.m_blue && a.m_alpha == b.m_alpha;
}

} // namespace


MaterialReference::MaterialReference() :
	m_color(KOR::Color::fromQRgb(UNDEFINED_COLOR)),
	m_hatchCode(0)
{
}


void MaterialReference::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[MaterialReference::readXML]";

	const TiXmlAttribute * attrib = KOR::attributeByName(element, "name");
	m_displayName = attrib != nullptr ? attrib->ValueStr() : std::string();

	attrib = KOR::attributeByName(element, "color");
	if (attrib != nullptr) {
		try {
			m_color = KOR::Color::fromHtml(attrib->ValueStr());
			// a fully transparent colour is written with six digits ("#rrggbb"), which read as
			// opaque: take it as opaque now, so that the next save does not change it
			if (m_color.m_alpha == 0)
				m_color.m_alpha = 255;
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error decoding color from string '%1'.")
								 .arg(attrib->ValueStr()), FUNC_ID);
		}
	}

	attrib = KOR::attributeByName(element, "hatchCode");
	if (attrib != nullptr) {
		const std::string & text = attrib->ValueStr();
		try {
			// the stream would turn "-1" into the largest unsigned value
			if (KOR::trim_copy(text, " \t\r\n").compare(0, 1, "-") == 0)
				throw KOR::Exception("negative hatch code", FUNC_ID);
			m_hatchCode = KOR::string2val<unsigned int>(text);
		}
		catch (KOR::Exception &) {
			throw KOR::Exception(KOR::FormatString("Error decoding hatch code from string '%1'.").arg(text), FUNC_ID);
		}
	}

	m_filename = KOR::GetValueText(element);
}


void MaterialReference::writeXML(TiXmlElement * parent, bool complete) const {
	const std::string path = m_filename.str();
	if (path.empty())
		return;
	TiXmlElement * e = new TiXmlElement("MaterialReference");
	parent->LinkEndChild(e);
	e->SetAttribute("name", m_displayName);
	if (complete || !sameComponents(m_color, KOR::Color::fromQRgb(UNDEFINED_COLOR)))
		e->SetAttribute("color", m_color.toHtmlString());
	if (complete || m_hatchCode != 0)
		e->SetAttribute("hatchCode", KOR::val2string(m_hatchCode));
	e->LinkEndChild(new TiXmlText(path));
}


bool MaterialReference::operator==(const MaterialReference & other) const {
	return m_displayName == other.m_displayName && m_filename == other.m_filename
		&& sameComponents(m_color, other.m_color) && m_hatchCode == other.m_hatchCode;
}

} // namespace HYGRION
