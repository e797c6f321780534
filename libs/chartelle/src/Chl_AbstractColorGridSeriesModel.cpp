/*
 * Holds the display settings of a colour-grid chart, one set shared by all its series, and derives
 * the z range and the contour interval from them. The grid values themselves come from the derived
 * model: dataLimit() asks for them through the virtual seriesData(), zValueRange() builds on
 * dataLimit(), and contourInterval() on zValueRange(). Nothing derived is cached, so results
 * follow the data and the settings at once. setSeriesData() stores a setting and signals it,
 * whereas readXML() stores without single signals inside an XMLReadBracket.
 */
#include "Chl_AbstractColorGridSeriesModel.h"

#include <cmath>
#include <limits>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "Chl_ModelHelpers.h"

namespace CHL {

namespace {

const char * const SET_FUNC_ID = "[AbstractColorGridSeriesModel::setSeriesData]";

/*! A bound or interval: NaN as "NaN", else the number. */
std::string optionalNumberText(double value) {
	return std::isnan(value) ? std::string("NaN") : exactNumberText(value);
}

} // namespace


// NaN means "not set" for both bounds and the contour interval: zValueRange() and
// contourInterval() then work out a value, and writeXML() normally leaves the element out. Test
// for it with std::isnan(), because NaN compares unequal even to itself.
AbstractColorGridSeriesModel::AbstractColorGridSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent),
	m_minimumZ(std::numeric_limits<double>::quiet_NaN()),
	m_maximumZ(std::numeric_limits<double>::quiet_NaN()),
	m_contourInterval(std::numeric_limits<double>::quiet_NaN())
{
}


AbstractColorGridSeriesModel::~AbstractColorGridSeriesModel() = default;


int AbstractColorGridSeriesModel::chartType() const {
	return ColorGridChart;
}


void AbstractColorGridSeriesModel::clearCachedData() {
	AbstractCartesianChartModel::clearCachedData();
}


void AbstractColorGridSeriesModel::writeSeriesBinary(std::ostream &) const {
}


void AbstractColorGridSeriesModel::readSeriesBinary(std::istream &) {
}


// *** Properties ***

QVariant AbstractColorGridSeriesModel::seriesData(int seriesIndex, int role) const {
	// A derived model answers the count and value roles itself and passes the others on to this
	// method. If those data roles arrived here, dataLimit() would get invalid variants, see no
	// data and return 0.
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case ColorGridColorMap :				return QVariant::fromValue(m_colorMap);
		case ColorGridAutoScale :				return m_autoScale;
		case ColorGridMinimumZ :				return m_minimumZ;
		case ColorGridMaximumZ :				return m_maximumZ;
		// Each request for a limit walks through the whole grid, and the automatic z range does so
		// twice. Callers that need a result repeatedly should keep it.
		case ColorGridDataMinimumZ :			return dataLimit(seriesIndex, false);
		case ColorGridDataMaximumZ :			return dataLimit(seriesIndex, true);
		case ColorGridZValueRange :				return QVariant::fromValue(zValueRange(seriesIndex));
		case ColorGridInterpolation :			return m_interpolationMode;
		case ColorGridDisplayMode :				return m_displayMode;
		case ColorGridColorBarVisible :			return m_colorBarVisible;
		case ColorGridContourIntervalColor :	return m_contourIntervalColor;
		case ColorGridContourInterval :			return contourInterval(seriesIndex);
		case ColorGridContourPen :				return m_contourPen;
		case ColorGridContourLabelPlacement :	return m_contourLabelPlacement;
		default :								return QVariant();	// the data roles are the derived model's
	}
}


// Smallest or largest value of the grid, rounded outwards to a whole number: values from -0.4 to
// 2.3 give -1 and 3. NaN cells count as gaps and are passed over; a grid that is empty or has
// nothing but gaps gives 0.
QVariant AbstractColorGridSeriesModel::dataLimit(int seriesIndex, bool maximum) const {
	const unsigned int nx = seriesData(seriesIndex, ColorGridValueCountX).toUInt();
	const unsigned int ny = seriesData(seriesIndex, ColorGridValueCountY).toUInt();
	// The derived model has to put the pointer into the QVariant as void *, and it must lead to nx
	// * ny consecutive doubles.
	const double * values = static_cast<const double *>(seriesData(seriesIndex, ColorGridValues).value<void *>());
	if (nx == 0 || ny == 0 || values == nullptr)
		return 0;
	double limit = std::numeric_limits<double>::quiet_NaN();
	// Widened before the multiplication: a grid of 70000 x 70000 has 4,900,000,000 values, too
	// many for a 32-bit unsigned int.
	const std::size_t count = static_cast<std::size_t>(nx) * ny;
	for (std::size_t i = 0; i < count; ++i) {
		const double v = values[i];
		if (std::isnan(v))
			continue;
		// The first number found has to be taken without a comparison, since every comparison with
		// the initial NaN is false.
		if (std::isnan(limit) || (maximum ? v > limit : v < limit))
			limit = v;
	}
	if (std::isnan(limit))
		return 0;
	return maximum ? std::ceil(limit) : std::floor(limit);
}


ValueRange AbstractColorGridSeriesModel::zValueRange(int seriesIndex) const {
	double minimum;
	double maximum;
	// Automatic scaling ignores the fixed bounds but does not delete them, so they apply again
	// when it is switched off. Without it, each bound that is not set still comes from the data.
	if (m_autoScale) {
		minimum = dataLimit(seriesIndex, false).toDouble();
		maximum = dataLimit(seriesIndex, true).toDouble();
	}
	else {
		minimum = std::isnan(m_minimumZ) ? dataLimit(seriesIndex, false).toDouble() : m_minimumZ;
		maximum = std::isnan(m_maximumZ) ? dataLimit(seriesIndex, true).toDouble() : m_maximumZ;
	}
	// Keeps the range from being empty or reversed. A constant grid of 5 gives 5..6, a grid
	// without data 0..1, and a fixed minimum of 10 above a data maximum of 8 gives 10..11.
	if (minimum >= maximum)
		maximum = minimum + 1;
	return ValueRange(minimum, maximum);
}


// A fixed interval is returned as it is. Otherwise the z range is divided: into ten parts for a
// map that is not linear, so 0..50 gives 5, and into the gaps between the colour stops for a
// linear one, so 0..20 with five stops also gives 5.
QVariant AbstractColorGridSeriesModel::contourInterval(int seriesIndex) const {
	if (!std::isnan(m_contourInterval))
		return m_contourInterval;
	const ValueRange range = zValueRange(seriesIndex);
	if (std::isnan(range.first) || std::isnan(range.second))
		return 1;
	if (m_colorMap.m_type != ColorMap::LinearMap)
		return (range.second - range.first) * 0.1;
	// the automatic levels fall on the colour stops
	const int n = static_cast<int>(m_colorMap.m_linearColorStops.size());
	// One stop would lead to a division by zero below and no stop to a negative interval.
	if (n < 2)
		return 1;
	return (range.second - range.first) / (n - 1);
}


bool AbstractColorGridSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	if (seriesIndex != 0 && seriesIndex != 1) {
		KOR::KOR_Message(KOR::FormatString("Invalid series index #%1.").arg(seriesIndex), KOR::MSG_ERROR, SET_FUNC_ID, -1);
		return false;
	}
	// The z range depends on automatic scaling and both bounds, so a change of any of the three is
	// announced as ColorGridZValueRange. An observer then has one role to react to and fetches the
	// resulting range.
	int notifiedRole = role;
	switch (role) {
		case ColorGridColorMap :
			if (!convertVariant(value, m_colorMap))
				return false;
			break;
		case ColorGridContourPen :
			if (!convertVariant(value, m_contourPen))
				return false;
			break;
		case ColorGridAutoScale :				m_autoScale = value.toBool(); notifiedRole = ColorGridZValueRange; break;
		case ColorGridMinimumZ :				m_minimumZ = value.toDouble(); notifiedRole = ColorGridZValueRange; break;
		case ColorGridMaximumZ :				m_maximumZ = value.toDouble(); notifiedRole = ColorGridZValueRange; break;
		case ColorGridInterpolation :			m_interpolationMode = value.toInt(); break;
		case ColorGridDisplayMode :				m_displayMode = value.toInt(); break;
		case ColorGridContourIntervalColor :	m_contourIntervalColor = value.toBool(); break;
		case ColorGridContourInterval :			m_contourInterval = value.toDouble(); break;
		case ColorGridContourLabelPlacement :	m_contourLabelPlacement = value.toUInt(); break;
		case ColorGridColorBarVisible :
			m_colorBarVisible = value.toBool();
			Q_EMIT axisChanged(AxisYRight, AxisEnabled);	// the colour bar is the right y axis
			break;
		default :
			KOR::KOR_Message(KOR::FormatString("Invalid data role #%1 for setSeriesData().").arg(role), KOR::MSG_ERROR,
							 SET_FUNC_ID, -1);
			return false;
	}
	// Settings may be stored before there is a series; the signal is left out then, because its
	// range 0..0 would name a series that does not exist.
	if (seriesCount() > 0)
		Q_EMIT seriesViewChanged(0, 0, notifiedRole);
	return true;
}


// *** XML ***

void AbstractColorGridSeriesModel::writeXML(TiXmlElement * element) const {
	TiXmlElement * e = new TiXmlElement("ColorGridProperties");
	element->LinkEndChild(e);

	// The defaults appear as literals in the conditions below and have to agree with the initial
	// values of the members. Otherwise a value left out here would come back as a different one in
	// a new model.
	const bool all = m_writeDefaultValues;
	const QPen defaultPen;
	if (all || !m_colorBarVisible)
		appendTextElement(e, "ColorBarVisible", switchText(m_colorBarVisible));
	if (all || !m_autoScale)
		appendTextElement(e, "AutoScale", switchText(m_autoScale));
	if (all || !std::isnan(m_minimumZ))
		appendTextElement(e, "MinimumZ", optionalNumberText(m_minimumZ));
	if (all || !std::isnan(m_maximumZ))
		appendTextElement(e, "MaximumZ", optionalNumberText(m_maximumZ));
	if (all || m_interpolationMode != 1)
		appendTextElement(e, "InterpolationMode", KOR::val2string(m_interpolationMode));
	if (all || m_displayMode != 1)
		appendTextElement(e, "DisplayMode", KOR::val2string(m_displayMode));
	if (all || !std::isnan(m_contourInterval))
		appendTextElement(e, "ContourInterval", optionalNumberText(m_contourInterval));
	if (all || m_contourPen.width() != defaultPen.width())
		appendTextElement(e, "ContourPenWidth", KOR::val2string(m_contourPen.width()));
	if (all || m_contourPen.style() != defaultPen.style())
		appendTextElement(e, "ContourPenStyle", KOR::val2string(static_cast<int>(m_contourPen.style())));
	if (all || m_contourPen.color() != defaultPen.color())
		appendTextElement(e, "ContourPenColor", colorText(m_contourPen.color()));
	if (all || m_contourIntervalColor)
		appendTextElement(e, "ContourIntervalColor", switchText(m_contourIntervalColor));
	if (all || m_contourLabelPlacement != 16)
		appendTextElement(e, "ContourLabelPlacement", KOR::val2string(m_contourLabelPlacement));
	// Written in every case, into the same element that readXML() hands to the colour map.
	m_colorMap.writeXML(e);

	AbstractCartesianChartModel::writeXML(element);
}


// The bracket also spans the base class call at the end, so the grid settings and the chart
// properties are announced by one signal pair. If a grid setting cannot be read, those before it
// stay applied and the base class's sections are not read.
void AbstractColorGridSeriesModel::readXML(const TiXmlElement * element) {
	XMLReadBracket bracket(this);
	if (const TiXmlElement * e = element->FirstChildElement("ColorGridProperties")) {
		try {
			// the writer's name, or the older one
			const TiXmlElement * colorBar = e->FirstChildElement("ColorBarVisible");
			// The older name counts only when the newer one is absent; in a file with both,
			// "ColorBarVisible" decides.
			if (colorBar == nullptr)
				colorBar = e->FirstChildElement("ColorBar");
			if (colorBar != nullptr)
				m_colorBarVisible = readSwitch(colorBar);
			if (const TiXmlElement * c = e->FirstChildElement("AutoScale"))
				m_autoScale = readSwitch(c);
			if (const TiXmlElement * c = e->FirstChildElement("MinimumZ"))
				m_minimumZ = readDouble(c);
			if (const TiXmlElement * c = e->FirstChildElement("MaximumZ"))
				m_maximumZ = readDouble(c);
			if (const TiXmlElement * c = e->FirstChildElement("InterpolationMode"))
				m_interpolationMode = readInt(c);
			if (const TiXmlElement * c = e->FirstChildElement("DisplayMode"))
				m_displayMode = readInt(c);
			if (const TiXmlElement * c = e->FirstChildElement("ContourInterval"))
				m_contourInterval = readDouble(c);
			if (const TiXmlElement * c = e->FirstChildElement("ContourPenWidth"))
				m_contourPen.setWidth(readInt(c));
			if (const TiXmlElement * c = e->FirstChildElement("ContourPenStyle"))
				m_contourPen.setStyle(static_cast<Qt::PenStyle>(readInt(c)));
			if (const TiXmlElement * c = e->FirstChildElement("ContourPenColor"))
				m_contourPen.setColor(colorFromText(elementText(c)));
			if (const TiXmlElement * c = e->FirstChildElement("ContourIntervalColor"))
				m_contourIntervalColor = readSwitch(c);
			if (const TiXmlElement * c = e->FirstChildElement("ContourLabelPlacement"))
				m_contourLabelPlacement = KOR::string2val<unsigned int>(elementText(c));
			m_colorMap.readXML(e);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading chart settings.", "[AbstractColorGridSeriesModel::readXML]");
		}
	}
	// Stands outside the try block, so an error of the base class does not get this class's
	// message on top. It is also reached when "ColorGridProperties" is missing.
	AbstractCartesianChartModel::readXML(element);
}

} // namespace CHL
