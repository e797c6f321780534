/*
 * Loads, stores, checks and edits the ordered list of assignments, leaving the work on a single
 * entry to Assignment. The check that throws is built on the one that collects, so both apply the
 * same test in the same order.
 */
#include "HYGRION_Assignments.h"

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLReadRange.h>

#include "HYGRION_FileComments.h"

namespace HYGRION {

void Assignments::readXML(const TiXmlElement * element) {
	KOR::read_range_XML(element->FirstChildElement(), m_assignmentList);
}


void Assignments::writeXML(TiXmlElement * parent, bool complete) const {
	if (m_assignmentList.empty())
		return;
	KOR::addComment(parent, FileComments::ASSIGNMENTS);
	TiXmlElement * e = new TiXmlElement("Assignments");
	// The parent owns the element from here on, so a throw while an assignment is written leaks
	// nothing but leaves a partly filled section in the tree.
	parent->LinkEndChild(e);
	for (const Assignment & a : m_assignmentList)
		a.writeXML(e, complete);
	KOR::addSeparatorComment(parent);
}


std::vector<ParameterRefusal> Assignments::refusals(const Disc & disc) const {
	std::vector<ParameterRefusal> refusals;
	for (const Assignment & a : m_assignmentList)
		appendRefusal(refusals, ParameterRefusal::RK_ASSIGNMENT, a.m_assignmentName.empty() ? a.m_referenceName
																							: a.m_assignmentName,
					  [&a, &disc] { a.checkParameters(disc); });
	return refusals;
}


void Assignments::checkParameters(const Disc & disc) const {
	// Goes through the whole list, although only the first refusal is reported.
	const std::vector<ParameterRefusal> refused = refusals(disc);
	if (!refused.empty())
		throw KOR::Exception(refused.front().m_reason, "Assignments have invalid parameters.",
							 "[Assignments::checkParameters]");
}


// Labels stay as they are, even one equal to the old name.
void Assignments::rename(Assignment::type_t type, const std::string & oldName, const std::string & newName) {
	for (Assignment & a : m_assignmentList)
		if (a.m_type == type && a.m_referenceName == oldName)
			a.m_referenceName = newName;
}


void Assignments::reduceAssignmentRanges() {
	for (Assignment & a : m_assignmentList) {
		Range & r = a.m_range;
		// For x1 = 0 and x2 = 9, Left gives columns 0 to 0 and Right 9 to 9; Element and
		// Coordinate keep their range.
		switch (a.m_location) {
			case Assignment::SL_LEFT	: r.x2 = r.x1; break;
			case Assignment::SL_RIGHT	: r.x1 = r.x2; break;
			case Assignment::SL_BOTTOM	: r.y2 = r.y1; break;
			case Assignment::SL_TOP		: r.y1 = r.y2; break;
			case Assignment::SL_BACK	: r.z2 = r.z1; break;
			case Assignment::SL_FRONT	: r.z1 = r.z2; break;
			default : break;
		}
	}
}

} // namespace HYGRION
