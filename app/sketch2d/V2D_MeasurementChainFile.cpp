/*
 * Converts measurement chains between their stored records and the XML text of the exchange file.
 * Writing is one nested pass over chains and elements. Reading is a pull-parser loop that gathers
 * texts at start tags and turns them into records at end tags: elementInfo() builds an element
 * when its "Assignment" closes, and the chain is stored when "MeasurementChain" closes. Errors
 * leave as exceptions, so a caller gets either the whole file or nothing.
 */
#include "V2D_MeasurementChainFile.h"

#include <stdexcept>

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <KOR_FormatString.h>

#include <HYGRION_Constants.h>

#include "V2D_Edge.h"
#include "V2D_MeasurementChain.h"

namespace V2D {

namespace {

/*! "xStart yStart xEnd yEnd". */
QString rangeText(const MeasurementChainElementInfo & e) {
	return QStringLiteral("%1 %2 %3 %4").arg(e.m_xStart).arg(e.m_yStart).arg(e.m_xEnd).arg(e.m_yEnd);
}

/*! The edge type of an exchange-file keyword; throws for a text that is none. */
int edgeTypeFromKeyword(const QString & keyword) {
	// "Unknow" has to be handled before the lookup, because a result of ET_None is treated below
	// as an unreadable keyword and throws.
	if (keyword == QLatin1String("Unknow"))
		return Edge::ET_None;
	Edge edge;
	edge.typeFromString(keyword);
	if (edge.type() == Edge::ET_None)
		throw std::runtime_error("Interface without direction!");
	return edge.type();
}

/*! The stored element of an "Assignment" end tag; see read_measurement_chains_file(). */
MeasurementChainElementInfo elementInfo(bool isMaterial, const QString & directionText, const QString & edgeTypeText,
										const QString & rangeText)
{
	// For a material the two edge texts are ignored and direction and type keep the record's
	// defaults. The caller relies on this, as it may still pass the texts of an earlier edge.
	MeasurementChainElementInfo info;
	info.m_isMaterial = isMaterial;
	if (!isMaterial) {
		if (!edge_direction_from_keyword(directionText, info.m_edgeDirection))
			throw std::runtime_error("Interface without direction!");
		info.m_edgeType = edgeTypeFromKeyword(edgeTypeText);
	}
	// The order is x y x y: "0 2 5 3" gives xStart 0, yStart 2, xEnd 5, yEnd 3, matching what
	// rangeText() writes. The size check must come before the indexing; an empty text fails it.
	const std::vector<int> range = split_to_int_vector(rangeText, QStringLiteral(" "));
	if (range.size() < 4)
		throw std::out_of_range("A measurement chain element needs a range of four numbers.");
	info.m_xStart = range[0];
	info.m_yStart = range[1];
	info.m_xEnd = range[2];
	info.m_yEnd = range[3];
	return info;
}

} // namespace


QString measurement_chains_to_xml(const std::vector<MeasurementChainInfo> & chains) {
	QString text;
	QXmlStreamWriter writer(&text);
	writer.setAutoFormatting(true);
	writer.setAutoFormattingIndent(4);
	writer.writeStartDocument(QStringLiteral("1.0"));
	writer.writeStartElement(QStringLiteral("HygrionProject"));
	// Attributes must be written before the first child, since the writer closes the start tag as
	// soon as content follows.
	writer.writeAttribute(QStringLiteral("xmlns"), QString::fromUtf8(HYGRION::PROJECT_NAMESPACE));
	for (const MeasurementChainInfo & chain : chains) {
		writer.writeStartElement(QStringLiteral("MeasurementChain"));
		writer.writeAttribute(QStringLiteral("orientation"), orientation_keyword(chain.m_orientation));
		for (const MeasurementChainElementInfo & element : chain.m_elements) {
			writer.writeStartElement(QStringLiteral("Assignment"));
			if (element.m_isMaterial) {
				writer.writeAttribute(QStringLiteral("type"), QStringLiteral("Material"));
			}
			else {
				writer.writeAttribute(QStringLiteral("type"), QStringLiteral("Edge"));
				writer.writeAttribute(QStringLiteral("edgeType"), edge_type_keyword(element.m_edgeType));
				writer.writeAttribute(QStringLiteral("edgeDirection"), edge_direction_keyword(element.m_edgeDirection));
			}
			writer.writeTextElement(QStringLiteral("Range"), rangeText(element));
			writer.writeEndElement();
		}
		writer.writeEndElement();
	}
	// Closes the root element as well, which has no writeEndElement() of its own.
	writer.writeEndDocument();
	return text;
}


std::vector<MeasurementChainInfo> read_measurement_chains_file(const QString & fileName) {
	if (!QFileInfo::exists(fileName))
		throw std::runtime_error("file not found: " + fileName.toStdString());
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
		throw std::runtime_error("cannot open file:  " + fileName.toStdString());

	std::vector<MeasurementChainInfo> chains;
	// An empty file has to be caught here; the XML reader would report a premature end of the
	// document for it.
	if (file.size() == 0)
		return chains;

	QXmlStreamReader reader(&file);
	bool inChain = false;
	QString orientationText;
	QString rangeText;
	QString typeText;
	QString directionText;
	QString edgeTypeText;
	std::vector<MeasurementChainElementInfo> elements;
	// atEnd() also becomes true after a parse error, so the loop stops there and the error is
	// examined only behind it.
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			if (reader.name() == QLatin1String("MeasurementChain")) {
				inChain = true;
				elements.clear();
				orientationText = reader.attributes().value(QLatin1String("orientation")).toString();
			}
			else if (reader.name() == QLatin1String("Range")) {
				// readElementText() moves on to the end tag of "Range", so that tag never reaches
				// the end-element branch. A child element inside "Range" makes the reader fail
				// with an error.
				rangeText = reader.readElementText();
			}
			else if (reader.name() == QLatin1String("Assignment")) {
				// an Assignment without Range of its own must not take the previous one
				rangeText.clear();
				typeText = reader.attributes().value(QLatin1String("type")).toString();
				if (typeText == QLatin1String("Edge")) {
					directionText = reader.attributes().value(QLatin1String("edgeDirection")).toString();
					edgeTypeText = reader.attributes().value(QLatin1String("edgeType")).toString();
				}
			}
		}
		else if (reader.isEndElement() && inChain) {
			if (reader.name() == QLatin1String("Assignment")) {
				// An Assignment of another or missing type is skipped without an error, and its
				// range is not examined.
				if (typeText == QLatin1String("Material") || typeText == QLatin1String("Edge"))
					elements.push_back(elementInfo(typeText == QLatin1String("Material"), directionText, edgeTypeText,
												   rangeText));
			}
			else if (reader.name() == QLatin1String("MeasurementChain")) {
				// The orientation is judged only at the end tag, so in a chain with both a bad
				// element and a bad orientation the element's error is the one thrown.
				inChain = false;
				MeasurementChainInfo chain;
				if (orientationText == QLatin1String("Horizontal"))
					chain.m_orientation = MeasurementChain::MC_Horizontal;
				else if (orientationText == QLatin1String("Vertical"))
					chain.m_orientation = MeasurementChain::MC_Vertical;
				else
					throw std::runtime_error("Measurement Chain without orientation!");
				chain.m_elements = elements;
				chains.push_back(chain);
			}
		}
	}
	// Chains completed before the error are dropped with the local vector.
	if (reader.hasError())
		throw std::runtime_error(KOR::FormatString("XML error in line %1, column %2: %3")
									 .arg(static_cast<unsigned long long>(reader.lineNumber()))
									 .arg(static_cast<unsigned long long>(reader.columnNumber()))
									 .arg(reader.errorString().toStdString()).str());
	return chains;
}

} // namespace V2D
