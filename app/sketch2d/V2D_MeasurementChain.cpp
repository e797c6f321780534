/*
 * Converts a measurement chain between the live object, the stored info record and XML. Each
 * conversion walks the elements in order and leaves their content to MeasurementChainElement,
 * adding only the orientation. The two ways in differ: fromInfo() keeps a place for an entry it
 * cannot match, while readXML() stops with an error text. The free functions at the end supply the
 * orientation keyword and the number lists that ranges are read from.
 */
#include "V2D_MeasurementChain.h"

#include <tinyxml.h>

#include <QStringList>

#include <KOR_FormatString.h>
#include <KOR_NumberText.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

namespace V2D {

bool MeasurementChain::operator==(const MeasurementChain & other) const {
	return m_orientation == other.m_orientation && m_elements == other.m_elements;
}


QString MeasurementChain::orientationKeyword() const {
	return orientation_keyword(m_orientation);
}


MeasurementChainInfo MeasurementChain::toInfo() const {
	MeasurementChainInfo info;
	info.m_orientation = m_orientation;
	for (const MeasurementChainElement & element : m_elements)
		info.m_elements.push_back(element.toInfo());
	return info;
}


MeasurementChain MeasurementChain::fromInfo(const MeasurementChainInfo & info, const DataCollection2D & data) {
	MeasurementChain chain(info.m_orientation);
	for (const MeasurementChainElementInfo & element : info.m_elements)
		chain.addElement(MeasurementChainElement::fromInfo(element, data));
	return chain;
}


void MeasurementChain::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, "");
	TiXmlElement * e = KOR::appendSingleAttributeElement(parent, "MeasurementChain", "orientation",
														 orientationKeyword().toStdString(), "");
	for (const MeasurementChainElement & element : m_elements)
		element.writeXML(e);
}


bool MeasurementChain::readXML(const TiXmlElement * element, const DataCollection2D & data, std::string & errorText) {
	const char * const FUNC_ID = "[MeasurementChain::readXML]";
	const TiXmlAttribute * orientation = KOR::attributeByName(element, "orientation");
	if (orientation == nullptr) {
		errorText = KOR::FormatString("Cannot read orientation attribut of a measurement chain [%1]").arg(FUNC_ID).str();
		return false;
	}
	// The comparison is case-sensitive: "horizontal" reads as vertical.
	m_orientation = orientation->ValueStr() == "Horizontal" ? MC_Horizontal : MC_Vertical;
	// This walk passes over comments, so the empty ones written before the elements never reach
	// the tag check.
	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		if (c->ValueStr() != "MeasurementChainElement") {
			errorText = KOR::FormatString("Wrong tag in measurement chain [%1]").arg(c->ValueStr()).str();
			return false;
		}
		// A new element each time, so nothing of the one before remains where the XML leaves
		// something out.
		MeasurementChainElement chainElement;
		if (!chainElement.readXML(c, data, errorText))
			return false;
		m_elements.push_back(chainElement);
	}
	return true;
}


QString orientation_keyword(int orientation) {
	return orientation == MeasurementChain::MC_Horizontal ? QStringLiteral("Horizontal") : QStringLiteral("Vertical");
}


std::vector<int> split_to_int_vector(const QString & text, const QString & separator) {
	std::vector<int> values;
	for (const QString & part : text.split(separator)) {
		// Two separators in a row give an empty part: "0 2  5 2" split at a blank yields 0, 2, 5,
		// 2, while "0 x 5 2" yields no numbers.
		if (part.isEmpty())
			continue;
		int value = 0;
		// a part that is no whole number makes the whole text none: no number of it is taken
		if (KOR::readWholeNumber<int>(part.toStdString(), value) != KOR::NT_Ok)
			return std::vector<int>();
		values.push_back(value);
	}
	return values;
}

} // namespace V2D
