/*
 * Compares a chain element, which stands for a material rectangle or an edge, and converts it to
 * and from its stored record and XML. Both forms hold the range, and for an edge the direction, as
 * a key; on the way back the object is looked up in the data collection, which must therefore be
 * filled first. XML reading runs from readXML(), which catches exceptions, to readElement(), which
 * checks the attributes, and readRange(), which checks the four numbers.
 */
#include "V2D_MeasurementChainElement.h"

#include <exception>
#include <vector>

#include <tinyxml.h>

#include <KOR_FormatString.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "V2D_DataCollection2D.h"
#include "V2D_MeasurementChain.h"

namespace V2D {

namespace {

// Fills %1 in the messages about attributes and exceptions; those about a range or a failed lookup
// name the child tag instead.
const char * const FUNC_ID = "[MeasurementChainElement::readXML]";

/*! "xStart yStart xEnd yEnd". */
std::string rangeText(int xStart, int yStart, int xEnd, int yEnd) {
	// The blank is the separator readRange() splits at, so the two have to change together.
	return std::to_string(xStart) + " " + std::to_string(yStart) + " " + std::to_string(xEnd) + " "
			+ std::to_string(yEnd);
}

/*! Reads the first child element, which must be "Range" with four integers, into 'range'.
	False with the error text otherwise.
*/
bool readRange(const TiXmlElement * child, std::vector<int> & range, std::string & errorText) {
	// The child must not be null; both callers test that before.
	const std::string & name = child->ValueStr();
	if (name != "Range") {
		errorText = KOR::FormatString("Wrong tag in measurement chain element [%1]").arg(name).str();
		return false;
	}
	range = split_to_int_vector(QString::fromStdString(KOR::GetText(child)), QStringLiteral(" "));
	// Catches a wrong count and a bad number alike: "2 1 4" gives three values, and "2 1 x 3"
	// gives none because split_to_int_vector() then returns an empty list.
	if (range.size() != 4) {
		errorText = KOR::FormatString("One range element of measurement chain element [%1] is not a number")
						.arg(name).str();
		return false;
	}
	return true;
}

} // namespace


MeasurementChainElement::MeasurementChainElement(const MaterialAssignment & materialAssignment) :
	m_materialAssignment(materialAssignment)
{
}


MeasurementChainElement::MeasurementChainElement(const Edge & edge) :
	m_edge(edge)
{
}


bool MeasurementChainElement::operator==(const MeasurementChainElement & other) const {
	// Both halves count, also the one not in use, which is why readElement() resets that half.
	return m_edge == other.m_edge && m_materialAssignment == other.m_materialAssignment;
}


MeasurementChainElementInfo MeasurementChainElement::toInfo() const {
	MeasurementChainElementInfo info;
	info.m_isMaterial = isMaterial();
	if (info.m_isMaterial) {
		info.m_xStart = m_materialAssignment.m_xStart;
		info.m_yStart = m_materialAssignment.m_yStart;
		info.m_xEnd = m_materialAssignment.m_xEnd;
		info.m_yEnd = m_materialAssignment.m_yEnd;
	}
	else {
		info.m_xStart = m_edge.xStart();
		info.m_yStart = m_edge.yStart();
		info.m_xEnd = m_edge.xEnd();
		info.m_yEnd = m_edge.yEnd();
		// The direction is part of the search key for findEdge(); the edge type is not stored and
		// comes from the edge found.
		info.m_edgeDirection = m_edge.direction();
	}
	return info;
}


MeasurementChainElement MeasurementChainElement::fromInfo(const MeasurementChainElementInfo & info,
														  const DataCollection2D & data)
{
	// The half not looked up stays as constructed. The result is taken over without a test, unlike
	// in readElement(), so a range without a match gives an element and no error.
	MeasurementChainElement element;
	if (info.m_isMaterial)
		element.m_materialAssignment = data.findMaterialAssignment(info.m_xStart, info.m_yStart, info.m_xEnd, info.m_yEnd);
	else
		element.m_edge = data.findEdge(info.m_xStart, info.m_yStart, info.m_xEnd, info.m_yEnd, info.m_edgeDirection);
	return element;
}


void MeasurementChainElement::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, "");
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "MeasurementChainElement", nullptr, "", "");
	if (isMaterial()) {
		e->SetAttribute("type", "Material");
		KOR::appendSingleAttributeElement(e, "Range", nullptr, "",
										  rangeText(m_materialAssignment.m_xStart, m_materialAssignment.m_yStart,
													m_materialAssignment.m_xEnd, m_materialAssignment.m_yEnd));
	}
	else if (m_edge.isValid()) {
		e->SetAttribute("type", "Edge");
		e->SetAttribute("edgeType", m_edge.typeString().toStdString());
		e->SetAttribute("edgeDirection", m_edge.directionString().toStdString());
		KOR::appendSingleAttributeElement(e, "Range", nullptr, "",
										  rangeText(m_edge.xStart(), m_edge.yStart(), m_edge.xEnd(), m_edge.yEnd()));
	}
}


bool MeasurementChainElement::readXML(const TiXmlElement * element, const DataCollection2D & data,
									  std::string & errorText)
{
	try {
		return readElement(element, data, errorText);
	}
	catch (std::exception &) {
		// Replaces the text by a general one; what the exception said is not passed on.
		errorText = KOR::FormatString("Error reading measurement chain element [%1]").arg(FUNC_ID).str();
		return false;
	}
}


// Checks the attributes first, then the range, then the result of the lookup. Each return of false
// comes before the members are assigned, so a refused element keeps its former content.
bool MeasurementChainElement::readElement(const TiXmlElement * element, const DataCollection2D & data,
										  std::string & errorText)
{
	const TiXmlAttribute * type = KOR::attributeByName(element, "type");
	if (type == nullptr) {
		errorText = KOR::FormatString("Cannot read type attribut of a measurement chain element [%1]").arg(FUNC_ID).str();
		return false;
	}
	const TiXmlElement * child = element->FirstChildElement();
	std::vector<int> range;
	if (type->ValueStr() == "Material") {
		// Without a child there is nothing to look up: the element is accepted and keeps its
		// present content, which is empty when newly built as in MeasurementChain::readXML().
		if (child == nullptr)
			return true;
		if (!readRange(child, range, errorText))
			return false;
		const MaterialAssignment found = data.findMaterialAssignment(range[0], range[1], range[2], range[3]);
		// An invalid record is how a failed search shows.
		if (!found.isValid()) {
			errorText = KOR::FormatString("Current material of measurement chain element [%1] is not part of the construction")
							.arg(child->ValueStr()).str();
			return false;
		}
		m_materialAssignment = found;
		// Drops the type and range of an edge held before; only its direction and colour stay.
		m_edge = Edge(m_edge.direction(), Edge::ET_None, m_edge.color(), 0, 0, 0, 0);
		return true;
	}
	if (type->ValueStr() == "Edge") {
		const TiXmlAttribute * edgeType = KOR::attributeByName(element, "edgeType");
		if (edgeType == nullptr) {
			errorText = KOR::FormatString("Cannot read edge type attribut of a measurement chain element [%1]")
							.arg(FUNC_ID).str();
			return false;
		}
		const TiXmlAttribute * edgeDirection = KOR::attributeByName(element, "edgeDirection");
		if (edgeDirection == nullptr) {
			errorText = KOR::FormatString("Cannot read edge direction attribut of a measurement chain element [%1]")
							.arg(FUNC_ID).str();
			return false;
		}
		int direction = 0;
		// An unknown direction is refused because the lookup below needs it; the edge type plays
		// no part in that search.
		if (!edge_direction_from_keyword(QString::fromStdString(edgeDirection->ValueStr()), direction)) {
			errorText = KOR::FormatString("Wrong edge direction attribut of a measurement chain element [%1]")
							.arg(FUNC_ID).str();
			return false;
		}
		// Tested after the attributes, so an edge without a range still needs its type and a known
		// direction.
		if (child == nullptr)
			return true;
		if (!readRange(child, range, errorText))
			return false;
		const Edge found = data.findEdge(range[0], range[1], range[2], range[3], direction);
		if (!found.isValid()) {
			errorText = KOR::FormatString("Current material of measurement chain element [%1] is not part of the construction")
							.arg(child->ValueStr()).str();
			return false;
		}
		// no material: the record an edge element is built with (MaterialAssignment::clear() would
		// give it the colour white, and the element read back would differ from the one written)
		m_materialAssignment = MaterialAssignment();
		m_edge = found;
		// The type from the XML overrides the one of the edge found, so it has to be set after the
		// assignment above.
		m_edge.typeFromString(QString::fromStdString(edgeType->ValueStr()));
		return true;
	}
	errorText = KOR::FormatString("Wrong type (%2) attribut of a measurement chain element [%1]")
					.arg(FUNC_ID).arg(type->ValueStr()).str();
	return false;
}

} // namespace V2D
