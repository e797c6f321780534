/*
 * Builds, resamples and stores colour maps as lists of stops. The stops come from two end colours
 * through HSV, from a longer source list through RGB, or from XML. Resampling leaves the source
 * list alone, so the count can be changed repeatedly without losing colours; setLinearMap() and
 * setAlphaMap() drop that list, after which interpolateColorMap() throws. The helpers at the top
 * throw on a bad stop, and readXML() wraps what they throw.
 */
#include "Chl_ColorMap.h"

#include <algorithm>
#include <cmath>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>

#include "Chl_ModelHelpers.h"

namespace CHL {

namespace {

const char * const READ_FUNC_ID = "[\"ColorMap::readXML\"]";

/*! The value of a required attribute of a "ColorStop" element. */
std::string stopAttribute(const TiXmlElement * stop, const char * name) {
	const TiXmlAttribute * a = KOR::attributeByName(stop, name);
	if (a == nullptr)
		throw KOR::Exception(KOR::FormatString("Missing '%1' attribute in 'ColorStop' element.").arg(name), READ_FUNC_ID);
	return a->ValueStr();
}

/*! Empties 'stops' and appends one stop per "ColorStop" child of 'list' (null: none). */
void readStops(const TiXmlElement * list, QList<ColorMap::ColorStop> & stops) {
	stops.clear();
	if (list == nullptr)
		return;
	for (const TiXmlElement * e = list->FirstChildElement("ColorStop"); e != nullptr;
		 e = e->NextSiblingElement("ColorStop"))
	{
		stopAttribute(e, "index");	// required, but the order is that of the elements
		const std::string positionText = stopAttribute(e, "position");
		const std::string colorName = stopAttribute(e, "color");
		// The test below is written in the negative so that NaN is refused too. Equal neighbours
		// pass: 0, 0.5, 0.5, 1 is a valid list with a sharp change of colour at 0.5.
		const double position = KOR::string2val<double>(positionText);
		// positions must lie on the unit interval in ascending order, or nothing draws them right
		if (!(position >= 0 && position <= 1) || (!stops.isEmpty() && position < stops.last().position))
			throw KOR::Exception(KOR::FormatString("Invalid color stop position %1.").arg(positionText), READ_FUNC_ID);
		stops.append(ColorMap::ColorStop(position, colorFromText(colorName)));
	}
}

void writeStops(TiXmlElement * list, const QList<ColorMap::ColorStop> & stops) {
	for (int i = 0; i < stops.size(); ++i) {
		TiXmlElement * e = new TiXmlElement("ColorStop");
		list->LinkEndChild(e);
		e->SetAttribute("index", i);
		e->SetAttribute("position", KOR::val2string(stops[i].position));
		e->SetAttribute("color", colorText(stops[i].color));
	}
}

} // namespace


ColorMap::ColorMap() {
	setLinearMap(Qt::red, Qt::blue, 10);
}


void ColorMap::setLinearMap(const QColor & first, const QColor & last, unsigned int count) {
	m_type = LinearMap;
	if (count == 0)
		throw KOR::Exception("Invalid number of steps, must be > 1.", "[\"ColorMap::setLinearMap\"]");

	// fractions as QColor gives them; an achromatic colour has hue -1 and takes the other's
	float startHue = first.hsvHueF();
	float endHue = last.hsvHueF();
	// Two achromatic ends leave both hues at -1, which QColor takes as having no hue.
	if (endHue < 0)
		endHue = startHue;
	if (startHue < 0)
		startHue = endHue;
	const float startSaturation = first.hsvSaturationF();
	const float endSaturation = last.hsvSaturationF();
	const float startValue = first.valueF();
	const float endValue = last.valueF();

	// The arguments are references and are read again after this line, so they must not refer to
	// stops of this map's own list.
	m_linearColorStops.clear();
	m_linearColorStops.append(ColorStop(0, first));
	for (unsigned int i = 1; i < count; ++i) {
		const double t = static_cast<double>(i) / count;
		// From red (hue 0) to blue (hue 2/3) with count 10, step 5 has t = 0.5 and hue 1/3, which
		// is green.
		const double h = startHue * (1 - t) + endHue * t;
		const double s = startSaturation * (1 - t) + endSaturation * t;
		const double v = startValue * (1 - t) + endValue * t;
		m_linearColorStops.append(ColorStop(t, QColor::fromHsvF(static_cast<float>(h), static_cast<float>(s),
																 static_cast<float>(v), 1.0f)));
	}
	m_linearColorStops.append(ColorStop(1, last));
	m_originalColorStops.clear();
}


void ColorMap::setAlphaMap(const QColor & color) {
	m_type = AlphaMap;
	m_alphaColor = color;
	m_linearColorStops.clear();
	m_originalColorStops.clear();
}


// Walks the count - 1 inner positions and blends the two source stops around each; with the two
// ends this makes count + 1 stops. The source list must be in ascending order for the binary
// search. The map type is left as it is.
void ColorMap::interpolateColorMap(unsigned int count) {
	if (m_originalColorStops.size() < 2)
		throw KOR::Exception("Invalid complete color map!", "[ColorMap::interpolateColorMap]");
	count = std::max(count, 1u);
	const QList<ColorStop> & orig = m_originalColorStops;
	const int lastIndex = orig.size() - 1;

	m_linearColorStops.clear();
	m_linearColorStops.append(ColorStop(0, orig.first().color));
	for (unsigned int i = 1; i < count; ++i) {
		const double x = static_cast<double>(i) / count;
		// lo: the last original stop not right of x (the first when there is none)
		const auto it = std::upper_bound(orig.begin(), orig.end(), x,
										 [](double value, const ColorStop & s) { return value < s.position; });
		// With source stops at 0, 0.2 and 1 and x = 0.5, upper_bound() finds index 2, so lo is 1
		// and hi is 2.
		const int lo = it == orig.begin() ? 0 : static_cast<int>(it - orig.begin()) - 1;
		const int hi = std::min(lo + 1, lastIndex);
		QColor color;
		// Reached when x is at or beyond the last source stop: there is no right neighbour to
		// blend with.
		if (lo == hi)
			color = orig[lo].color;
		else {
			// In the example above f is 0.3 / 0.8 = 0.375. Once a stop at or left of x was found,
			// the right neighbour lies strictly beyond x, so two stops at one position do not make
			// the divisor 0.
			const double f = (x - orig[lo].position) / (orig[hi].position - orig[lo].position);
			const QColor & a = orig[lo].color;
			const QColor & b = orig[hi].color;
			// The alpha of the source stops is not blended; inner stops come out opaque.
			color = QColor::fromRgbF(static_cast<float>((1 - f) * a.redF() + f * b.redF()),
									 static_cast<float>((1 - f) * a.greenF() + f * b.greenF()),
									 static_cast<float>((1 - f) * a.blueF() + f * b.blueF()), 1.0f);
		}
		m_linearColorStops.append(ColorStop(x, color));
	}
	m_linearColorStops.append(ColorStop(1, orig.last().color));
}


void ColorMap::writeXML(TiXmlElement * element) const {
	appendTextElement(element, "Type", m_type == AlphaMap ? "AlphaMap" : "LinearMap");
	TiXmlElement * stops = new TiXmlElement("ColorStops");
	// Linking hands the new element to its parent, which deletes it with the tree.
	element->LinkEndChild(stops);
	writeStops(stops, m_linearColorStops);
	// Without this element readXML() finds no source list and empties m_originalColorStops, so the
	// absence survives a round trip.
	if (!m_originalColorStops.isEmpty()) {
		TiXmlElement * original = new TiXmlElement("OriginalColorStops");
		element->LinkEndChild(original);
		writeStops(original, m_originalColorStops);
	}
	appendTextElement(element, "AlphaColor", colorText(m_alphaColor));
}


void ColorMap::readXML(const TiXmlElement * element) {
	try {
		if (const TiXmlElement * e = element->FirstChildElement("Type")) {
			const std::string type = elementText(e);
			// An unknown type text leaves m_type as it was.
			if (type == "LinearMap")
				m_type = LinearMap;
			else if (type == "AlphaMap")
				m_type = AlphaMap;
		}
		readStops(element->FirstChildElement("ColorStops"), m_linearColorStops);
		const TiXmlElement * original = element->FirstChildElement("OriginalColorStops");
		readStops(original, m_originalColorStops);
		// A file that holds just the source list still yields stops in use: the source stops
		// themselves, not resampled.
		if (original != nullptr && m_linearColorStops.isEmpty())
			m_linearColorStops = m_originalColorStops;
		if (const TiXmlElement * e = element->FirstChildElement("AlphaColor"))
			m_alphaColor = colorFromText(elementText(e));
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading ColorMap.", READ_FUNC_ID);
	}
}

} // namespace CHL
