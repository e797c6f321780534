/*
 * Converts the record of one measurement chain to and from its TinyXML element, leaving each chain
 * element to MeasurementChainElementInfo. Elements are written in vector order and appended in
 * document order, so a round trip keeps the chain order.
 */
#include "V2D_MeasurementChainInfo.h"

#include <tinyxml.h>

#include <KOR_StringUtils.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "V2D_XMLUtils.h"

namespace V2D {

const char * const MeasurementChainInfo::WRITER_COMMENT = "Parameter for a complete measurement chain";


void MeasurementChainInfo::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, WRITER_COMMENT);
	TiXmlElement * e = new TiXmlElement("MeasurementChainInfo");
	// The parent takes ownership here, so 'e' must not be deleted; it can still be filled through
	// the pointer.
	parent->LinkEndChild(e);
	for (const MeasurementChainElementInfo & element : m_elements)
		element.writeXML(e);
	KOR::appendKORParameterElement(e, "Orientation", "", m_orientation, true);
}


void MeasurementChainInfo::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[MeasurementChainInfo::readXML]";
	// Without this, reading into a record already in use would append the stored elements to the
	// old ones.
	m_elements.clear();
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & name = c->ValueStr();
		readSectionChild(name, "MeasurementChainInfo", FUNC_ID, [&]() {
			if (name == "Orientation") {
				m_orientation = KOR::string2val<int>(KOR::GetValueText(c));
			}
			else if (name == "MeasurementChainElementInfo") {
				MeasurementChainElementInfo info;
				info.readXML(c);
				m_elements.push_back(info);
			}
		});
	}
}

} // namespace V2D
