/*
 * Writes one chain element record into a TinyXML tree, reads it back and compares two records.
 * Writer and reader are tied together only by the child names, so a name changed in writeXML()
 * must change in readXML() too, or the field keeps its previous value after reading. Since
 * children are matched by name, their order does not matter on reading.
 */
#include "V2D_MeasurementChainElementInfo.h"

#include <tinyxml.h>

#include <KOR_StringUtils.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "V2D_XMLUtils.h"

namespace V2D {

const char * const MeasurementChainElementInfo::WRITER_COMMENT = "Parameter for an element in a measurement chain";


void MeasurementChainElementInfo::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, WRITER_COMMENT);
	TiXmlElement * e = new TiXmlElement("MeasurementChainElementInfo");
	// LinkEndChild() hands the node over to 'parent', which deletes it with the tree; hence no
	// delete here.
	parent->LinkEndChild(e);
	KOR::appendSingleAttributeElement(e, "IsMaterial", nullptr, "", boolText(m_isMaterial));
	KOR::appendKORParameterElement(e, "xStart", "", m_xStart, true);
	KOR::appendKORParameterElement(e, "xEnd", "", m_xEnd, true);
	KOR::appendKORParameterElement(e, "yStart", "", m_yStart, true);
	KOR::appendKORParameterElement(e, "yEnd", "", m_yEnd, true);
	KOR::appendKORParameterElement(e, "EdgeDirection", "", m_edgeDirection, true);
	KOR::appendKORParameterElement(e, "EdgeType", "", m_edgeType, true);
}


void MeasurementChainElementInfo::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[MeasurementChainElementInfo::readXML]";
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string & name = c->ValueStr();
		readSectionChild(name, "MeasurementChainInfo", FUNC_ID, [&]() {
			// Only the exact text "true" sets the material flag; any other text, such as "True" or
			// "1", reads as false and makes the record an edge.
			const std::string text = KOR::GetValueText(c);
			if (name == "IsMaterial")
				m_isMaterial = text == "true";
			else if (name == "xStart")
				m_xStart = KOR::string2val<int>(text);
			else if (name == "xEnd")
				m_xEnd = KOR::string2val<int>(text);
			else if (name == "yStart")
				m_yStart = KOR::string2val<int>(text);
			else if (name == "yEnd")
				m_yEnd = KOR::string2val<int>(text);
			else if (name == "EdgeDirection")
				m_edgeDirection = KOR::string2val<int>(text);
			else if (name == "EdgeType")
				m_edgeType = KOR::string2val<int>(text);
		});
	}
}


// Direction and type count for material records too: two materials of equal range are equal only
// while these fields agree, for instance when both keep the defaults 2 and 4.
bool MeasurementChainElementInfo::operator==(const MeasurementChainElementInfo & other) const {
	return m_isMaterial == other.m_isMaterial && m_xStart == other.m_xStart && m_yStart == other.m_yStart
			&& m_xEnd == other.m_xEnd && m_yEnd == other.m_yEnd && m_edgeDirection == other.m_edgeDirection
			&& m_edgeType == other.m_edgeType;
}

} // namespace V2D
