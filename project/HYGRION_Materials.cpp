#include "HYGRION_Materials.h"

#include <tinyxml.h>

#include <KOR_XMLComments.h>
#include <KOR_XMLReadRange.h>

#include "HYGRION_FileComments.h"

namespace HYGRION {

void Materials::readXML(const TiXmlElement * element) {
	m_materialReferences.clear();
	KOR::read_range_XML(element->FirstChildElement(), m_materialReferences);
}


void Materials::writeXML(TiXmlElement * parent, bool complete) const {
	if (m_materialReferences.empty())
		return;
	KOR::addComment(parent, FileComments::MATERIALS);
	TiXmlElement * e = new TiXmlElement("Materials");
	parent->LinkEndChild(e);
	for (const MaterialReference & m : m_materialReferences)
		m.writeXML(e, complete);
	KOR::addSeparatorComment(parent);
}


void Materials::checkParameters() const {
	for (const MaterialReference & m : m_materialReferences)
		m.checkParameters();
}


bool Materials::operator==(const Materials & other) const {
	return m_materialReferences == other.m_materialReferences;
}

} // namespace HYGRION
