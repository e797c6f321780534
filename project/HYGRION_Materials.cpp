/*
 * Reads, writes, checks and searches the ordered list of material references. The list order
 * matters to callers, because indexOf() returns positions in it, so an index taken earlier may
 * point elsewhere after readXML() has replaced the list.
 */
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
	// a reference without path is not written: without any other the file holds no section,
	// as it will once read again
	bool written = false;
	for (const MaterialReference & m : m_materialReferences)
		written = written || !m.m_filename.str().empty();
	if (!written)
		return;
	KOR::addComment(parent, FileComments::MATERIALS);
	TiXmlElement * e = new TiXmlElement("Materials");
	// The parent owns the element from here on, so nothing has to be deleted here.
	parent->LinkEndChild(e);
	for (const MaterialReference & m : m_materialReferences)
		m.writeXML(e, complete);
	KOR::addSeparatorComment(parent);
}


void Materials::checkParameters() const {
	for (const MaterialReference & m : m_materialReferences)
		m.checkParameters();
}


int Materials::indexOf(const std::string & referenceName) const {
	// Tested before the search, so a reference that itself carries the name "VOID" is not found.
	if (referenceName == "VOID")
		return -1;
	// With the names "Brick", "Wood", "Brick", a search for "Brick" gives 0.
	for (std::size_t i = 0; i < m_materialReferences.size(); ++i)
		if (m_materialReferences[i].m_displayName == referenceName)
			return static_cast<int>(i);
	return -1;
}


bool Materials::operator==(const Materials & other) const {
	return m_materialReferences == other.m_materialReferences;
}

} // namespace HYGRION
