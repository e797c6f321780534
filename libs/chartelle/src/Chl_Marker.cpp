/*
 * Saves a marker as an XML element and reads it back, field by field. Writing compares with a
 * default marker and leaves out what is equal; reading leaves a field alone when its element is
 * missing. The two fit together only when the marker read into starts out with default values.
 * Number, font and colour texts go through the shared model helpers.
 */
#include "Chl_Marker.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

#include "Chl_ModelHelpers.h"

namespace CHL {

TiXmlElement * Marker::writeXML(TiXmlElement * parent, bool writeDefaultValues) const {
	const Marker def;
	const bool all = writeDefaultValues;
	// The element belongs to 'parent' once linked; the returned pointer is for adding to it, not
	// for deleting.
	TiXmlElement * e = new TiXmlElement("Marker");
	parent->LinkEndChild(e);

	// With the default of 2, a type of 3 is written, while a type of 2 leaves no element unless
	// all values are asked for.
	if (all || m_markerType != def.m_markerType)
		appendTextElement(e, "MarkerType", KOR::val2string(m_markerType));
	// positions with the digits it takes to read them back: a marker on a date-time axis sits
	// at some 1e12 milliseconds, where six digits would move it by minutes
	if (all || !(m_xPos == def.m_xPos))
		appendTextElement(e, "XPos", exactNumberText(m_xPos));
	// A NaN position equals no default and is therefore written as well.
	if (all || !(m_yPos == def.m_yPos))
		appendTextElement(e, "YPos", exactNumberText(m_yPos));
	if (all || m_xAxisId != def.m_xAxisId)
		appendTextElement(e, "XAxisID", KOR::val2string(m_xAxisId));
	if (all || m_yAxisId != def.m_yAxisId)
		appendTextElement(e, "YAxisID", KOR::val2string(m_yAxisId));
	// When all values are written, an empty label still gets its element, and reading that element
	// back empties the label.
	if (all || !m_labelText.isEmpty())
		appendTextElement(e, "Label", toUtf8(m_labelText));
	// The comparison is with QFont(), which follows the application's default font, so what counts
	// as default here depends on the running application.
	if (all || m_labelFont != QFont())
		appendTextElement(e, "LabelFont", fontText(m_labelFont));
	if (all || m_labelAlignment != def.m_labelAlignment)
		appendTextElement(e, "LabelAlignment", KOR::val2string(m_labelAlignment));
	if (all || m_labelOrientation != def.m_labelOrientation)
		appendTextElement(e, "LabelOrientation", KOR::val2string(m_labelOrientation));
	if (all || m_spacing != def.m_spacing)
		appendTextElement(e, "Spacing", KOR::val2string(m_spacing));
	// Of the pen, width, style and colour are kept; 1, solid and black are what a default QPen
	// has.
	if (all || m_linePen.width() != 1)
		appendTextElement(e, "PenWidth", KOR::val2string(m_linePen.width()));
	if (all || m_linePen.style() != Qt::SolidLine)
		appendTextElement(e, "PenStyle", KOR::val2string(static_cast<int>(m_linePen.style())));
	if (all || m_linePen.color() != QColor(Qt::black))
		appendTextElement(e, "PenColor", colorText(m_linePen.color()));
	if (all || m_zOrder != def.m_zOrder)
		appendTextElement(e, "ZOrder", KOR::val2string(m_zOrder));
	return e;
}


// Fields are stored one after the other, so a conversion error leaves those before it already
// changed: a bad YPos throws after XPos has been taken over.
void Marker::readXML(const TiXmlElement * element) {
	if (const TiXmlElement * e = element->FirstChildElement("MarkerType"))
		m_markerType = readInt(e);
	if (const TiXmlElement * e = element->FirstChildElement("XPos"))
		m_xPos = readDouble(e);
	if (const TiXmlElement * e = element->FirstChildElement("YPos"))
		m_yPos = readDouble(e);
	if (const TiXmlElement * e = element->FirstChildElement("XAxisID"))
		m_xAxisId = readInt(e);
	if (const TiXmlElement * e = element->FirstChildElement("YAxisID"))
		m_yAxisId = readInt(e);
	if (const TiXmlElement * e = element->FirstChildElement("Label"))
		m_labelText = fromUtf8(elementText(e));
	if (const TiXmlElement * e = element->FirstChildElement("LabelFont"))
		fontFromText(elementText(e), m_labelFont);
	if (const TiXmlElement * e = element->FirstChildElement("LabelAlignment"))
		m_labelAlignment = readInt(e);
	if (const TiXmlElement * e = element->FirstChildElement("LabelOrientation")) {
		// read as a number and truncated toward zero; what no int can hold is no orientation
		const double orientation = readDouble(e);
		// Written as a negated "less than" so that NaN fails it too, as infinity does. The limit
		// itself is refused: 2147483647 throws, while 1.9 passes and becomes 1.
		if (!(std::fabs(orientation) < static_cast<double>(std::numeric_limits<int>::max())))
			throw KOR::Exception(KOR::FormatString("Could not convert '%1' into value.").arg(elementText(e)),
								 "[Marker::readXML]");
		m_labelOrientation = static_cast<int>(orientation);
	}
	if (const TiXmlElement * e = element->FirstChildElement("Spacing"))
		m_spacing = readInt(e);
	if (const TiXmlElement * e = element->FirstChildElement("PenWidth"))
		m_linePen.setWidth(readInt(e));
	if (const TiXmlElement * e = element->FirstChildElement("PenStyle"))
		m_linePen.setStyle(static_cast<Qt::PenStyle>(readInt(e)));
	if (const TiXmlElement * e = element->FirstChildElement("PenColor"))
		m_linePen.setColor(colorFromText(elementText(e)));
	if (const TiXmlElement * e = element->FirstChildElement("ZOrder"))
		m_zOrder = readInt(e);
}

} // namespace CHL
