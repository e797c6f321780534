/*
 * Holds the drawing properties of a vector field chart and works out its magnitude range from
 * vector components that a derived model supplies. The properties are answered here, the data
 * roles by the derived model, and dataLimit() calls back through seriesData() to reach the
 * components. magnitudeRange() joins these limits with the automatic scaling flag and the fixed
 * bounds. There is one set of properties for the model, whichever series index is used. Setting
 * one stores it first and signals afterwards, so observers that query the model find the new
 * value.
 */
#include "Chl_AbstractVectorFieldSeriesModel.h"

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

const char * const SET_FUNC_ID = "[AbstractVectorPlotSeriesModel::setSeriesData]";

/*! A bound: NaN as "NaN", else the number. */
std::string optionalNumberText(double value) {
	// NaN marks a bound that is not set. It gets here only when default values are written too,
	// since writeXML() otherwise skips such a bound.
	return std::isnan(value) ? std::string("NaN") : exactNumberText(value);
}

/*! A number truncated toward zero to an int; NaN gives 0, numbers beyond the int range its
	nearest end.
*/
int truncatedInt(double value) {
	// All three tests have to come before the cast, because converting NaN or a number outside the
	// int range is undefined in C++. 7.9 gives 7, -7.9 gives -7, and 1e300 the largest int.
	if (std::isnan(value))
		return 0;
	if (value >= static_cast<double>(std::numeric_limits<int>::max()))
		return std::numeric_limits<int>::max();
	if (value <= static_cast<double>(std::numeric_limits<int>::min()))
		return std::numeric_limits<int>::min();
	return static_cast<int>(value);
}

} // namespace


// NaN in a bound means "taken from the data". It has to be tested with std::isnan(), as NaN is
// unequal even to itself.
AbstractVectorFieldSeriesModel::AbstractVectorFieldSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent),
	m_minimumZ(std::numeric_limits<double>::quiet_NaN()),
	m_maximumZ(std::numeric_limits<double>::quiet_NaN())
{
	// a vector field chart starts without legend
	setData(false, LegendVisible);
}


AbstractVectorFieldSeriesModel::~AbstractVectorFieldSeriesModel() = default;


int AbstractVectorFieldSeriesModel::chartType() const {
	return VectorFieldChart;
}


void AbstractVectorFieldSeriesModel::clearCachedData() {
	// Only the cartesian part is reset; the colour map, bounds and arrow properties keep their
	// values.
	AbstractCartesianChartModel::clearCachedData();
}


// This method and readSeriesBinary() both leave the stream untouched, so they match: nothing is
// written and nothing is expected.
void AbstractVectorFieldSeriesModel::writeSeriesBinary(std::ostream &) const {
}


void AbstractVectorFieldSeriesModel::readSeriesBinary(std::istream &) {
}


// *** Properties ***

QVariant AbstractVectorFieldSeriesModel::seriesData(int seriesIndex, int role) const {
	// Without a series even the properties give an invalid value, although setSeriesData() accepts
	// them in that state.
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case VectorFieldColorMap :				return QVariant::fromValue(m_colorMap);
		case VectorFieldAutoScale :				return m_autoScale;
		case VectorFieldMinimumMagnitude :		return m_minimumZ;
		case VectorFieldMaximumMagnitude :		return m_maximumZ;
		// The limits and the range are not cached: each request runs over the samples again, so a
		// caller that needs them repeatedly does better to keep the result.
		case VectorFieldDataMinimumMagnitude :	return dataLimit(seriesIndex, false);
		case VectorFieldDataMaximumMagnitude :	return dataLimit(seriesIndex, true);
		case VectorFieldMagnitudeRange :		return QVariant::fromValue(magnitudeRange(seriesIndex));
		case VectorFieldColorBarVisible :		return m_colorBarVisible;
		case VectorFieldRasterEnabled :			return m_rasterEnabled;
		case VectorFieldRasterSize :			return m_rasterSize;
		case VectorFieldColoredArrows :			return m_coloredArrows;
		case VectorFieldUniformArrowColor :		return m_uniformArrowColor;
		case VectorFieldIndicatorOrigin :		return m_indicatorOrigin;
		case VectorFieldThinArrow :				return m_thinArrow;
		case VectorFieldMaximumArrowLength :	return m_maximumArrowLength;
		case VectorFieldMinimumArrowLength :	return m_minimumArrowLength;
		case VectorFieldArrowScaleFactor :		return m_arrowScaleFactor;
		default :								return QVariant();	// the data roles are the derived model's
	}
}


// Compares squared lengths, which have the same order as the lengths, and takes one root at the
// end. The result is rounded outwards so that the range encloses the data: the vectors (3, 4) and
// (1, 1) have the squares 25 and 2, which gives the maximum 5 and the minimum 1, from 1.41 rounded
// down.
QVariant AbstractVectorFieldSeriesModel::dataLimit(int seriesIndex, bool maximum) const {
	// These calls are virtual and reach the derived model. If it does not answer a data role, the
	// invalid variant turns into 0 or a null pointer, which the check below catches.
	const unsigned int count = seriesData(seriesIndex, VectorFieldCount).toUInt();
	const double * vx = static_cast<const double *>(seriesData(seriesIndex, VectorFieldVxValues).value<void *>());
	const double * vy = static_cast<const double *>(seriesData(seriesIndex, VectorFieldVyValues).value<void *>());
	if (count == 0 || vx == nullptr || vy == nullptr)
		return 0;
	// squared magnitudes; NaN samples are passed over once a number is found
	double limit = vx[0] * vx[0] + vy[0] * vy[0];
	for (unsigned int i = 1; i < count; ++i) {
		const double m2 = vx[i] * vx[i] + vy[i] * vy[i];
		// A NaN limit is replaced by the next sample, while a NaN sample fails either comparison
		// and is passed over. With nothing but NaN samples the result is NaN.
		if (std::isnan(limit) || (maximum ? m2 > limit : m2 < limit))
			limit = m2;
	}
	const double magnitude = std::sqrt(limit);
	return maximum ? std::ceil(magnitude) : std::floor(magnitude);
}


// Automatic scaling passes over the fixed bounds but keeps them, so they apply again once it is
// switched off. Each bound falls back to the data on its own: a minimum of 2 and a NaN maximum,
// with data up to 7.3, give 2 to 8.
ValueRange AbstractVectorFieldSeriesModel::magnitudeRange(int seriesIndex) const {
	double minimum;
	double maximum;
	if (m_autoScale) {
		minimum = dataLimit(seriesIndex, false).toDouble();
		maximum = dataLimit(seriesIndex, true).toDouble();
	}
	else {
		minimum = std::isnan(m_minimumZ) ? dataLimit(seriesIndex, false).toDouble() : m_minimumZ;
		maximum = std::isnan(m_maximumZ) ? dataLimit(seriesIndex, true).toDouble() : m_maximumZ;
	}
	// The range must have an extent. A field of constant length 3 gives 3 to 4, and fixed bounds
	// of 10 and 5 give 10 to 11: the minimum wins.
	if (minimum >= maximum)
		maximum = minimum + 1;
	return ValueRange(minimum, maximum);
}


bool AbstractVectorFieldSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	// Both indexes lead to the same properties, and the signal below names index 0 for either.
	if (seriesIndex != 0 && seriesIndex != 1) {
		KOR::KOR_Message(KOR::FormatString("Invalid series index #%1.").arg(seriesIndex), KOR::MSG_ERROR, SET_FUNC_ID, -1);
		return false;
	}
	// Automatic scaling and the two bounds all act on the range in effect and are announced as
	// VectorFieldMagnitudeRange; an observer that waits for the role that was set would miss them.
	int notifiedRole = role;
	switch (role) {
		case VectorFieldColorMap :
			// The colour map and the arrow colour can be refused, which leaves without a signal.
			// The other properties take what the QVariant conversion yields, 0 or false for a
			// value that does not convert.
			if (!convertVariant(value, m_colorMap))
				return false;
			break;
		case VectorFieldUniformArrowColor :
			if (!convertVariant(value, m_uniformArrowColor))
				return false;
			break;
		case VectorFieldAutoScale :				m_autoScale = value.toBool(); notifiedRole = VectorFieldMagnitudeRange; break;
		// Setting a NaN removes the bound again.
		case VectorFieldMinimumMagnitude :		m_minimumZ = value.toDouble(); notifiedRole = VectorFieldMagnitudeRange; break;
		case VectorFieldMaximumMagnitude :		m_maximumZ = value.toDouble(); notifiedRole = VectorFieldMagnitudeRange; break;
		case VectorFieldRasterEnabled :			m_rasterEnabled = value.toBool(); break;
		// Going through double cuts the fraction off: 7.9 is stored as 7, where QVariant::toInt()
		// would round it to 8.
		case VectorFieldRasterSize :			m_rasterSize = truncatedInt(value.toDouble()); break;
		case VectorFieldIndicatorOrigin :		m_indicatorOrigin = value.toInt(); break;
		case VectorFieldThinArrow :				m_thinArrow = value.toBool(); break;
		case VectorFieldMaximumArrowLength :	m_maximumArrowLength = value.toDouble(); break;
		case VectorFieldMinimumArrowLength :	m_minimumArrowLength = value.toDouble(); break;
		case VectorFieldArrowScaleFactor :		m_arrowScaleFactor = value.toDouble(); break;
		// both decide whether the colour bar, the right y axis, is shown
		case VectorFieldColorBarVisible :
			// The flag is stored before the signal, so an observer that asks for it gets the new
			// state. This signal goes out even without a series, unlike the one at the end.
			m_colorBarVisible = value.toBool();
			Q_EMIT axisChanged(AxisYRight, AxisEnabled);
			break;
		case VectorFieldColoredArrows :
			m_coloredArrows = value.toBool();
			Q_EMIT axisChanged(AxisYRight, AxisEnabled);
			break;
		default :
			KOR::KOR_Message(KOR::FormatString("Invalid data role #%1.").arg(role), KOR::MSG_ERROR, SET_FUNC_ID, -1);
			return false;
	}
	// Without a series there is no index 0 to announce; the value is stored all the same and the
	// call succeeds.
	if (seriesCount() > 0)
		Q_EMIT seriesViewChanged(0, 0, notifiedRole);
	return true;
}


bool AbstractVectorFieldSeriesModel::setAxisData(const QVariant & value, AxisPosition axis, int role) {
	// The base class decides first, so a refused change never announces a new raster.
	if (!AbstractCartesianChartModel::setAxisData(value, axis, role))
		return false;
	// the raster is laid out in axis units
	if (role == AxisUnitId && seriesCount() > 0)
		Q_EMIT seriesViewChanged(0, 0, VectorFieldRasterSize);
	return true;
}


// *** XML ***

void AbstractVectorFieldSeriesModel::writeXML(TiXmlElement * element) const {
	TiXmlElement * e = new TiXmlElement("VectorPlotProperties");
	element->LinkEndChild(e);

	// The values compared with below must agree with the initial values of the members, or an
	// omitted property would read back as something else.
	const bool all = m_writeDefaultValues;
	if (all || !m_colorBarVisible)
		appendTextElement(e, "ColorBarVisible", switchText(m_colorBarVisible));
	if (all || !m_autoScale)
		appendTextElement(e, "AutoScale", switchText(m_autoScale));
	if (all || !std::isnan(m_minimumZ))
		appendTextElement(e, "MinimumZ", optionalNumberText(m_minimumZ));
	if (all || !std::isnan(m_maximumZ))
		appendTextElement(e, "MaximumZ", optionalNumberText(m_maximumZ));
	if (all || !m_rasterEnabled)
		appendTextElement(e, "RasterEnabled", switchText(m_rasterEnabled));
	// Written in every case, so a file does not depend on the initial raster size.
	appendTextElement(e, "RasterSize", KOR::val2string(m_rasterSize));
	if (all || !m_coloredArrows)
		appendTextElement(e, "ColoredArrowsEnabled", switchText(m_coloredArrows));
	if (all || m_uniformArrowColor != QColor(Qt::black))
		appendTextElement(e, "UniformArrowColor", colorText(m_uniformArrowColor));
	if (all || m_indicatorOrigin != 2)
		appendTextElement(e, "IndicatorOrigin", KOR::val2string(m_indicatorOrigin));
	if (all || !m_thinArrow)
		appendTextElement(e, "ThinArrow", switchText(m_thinArrow));
	if (all || m_maximumArrowLength != 50.0)
		appendTextElement(e, "MaximumArrowLength", exactNumberText(m_maximumArrowLength));
	if (all || m_minimumArrowLength != 0.0)
		appendTextElement(e, "MinimumArrowLength", exactNumberText(m_minimumArrowLength));
	if (all || m_arrowScaleFactor != 1.0)
		appendTextElement(e, "ArrowScaleFactor", exactNumberText(m_arrowScaleFactor));
	// The map is given the section element itself, as in readXML(); both calls have to stay on the
	// same level.
	m_colorMap.writeXML(e);

	AbstractCartesianChartModel::writeXML(element);
}


void AbstractVectorFieldSeriesModel::readXML(const TiXmlElement * element) {
	XMLReadBracket bracket(this);
	// A missing element leaves its property as it is and does not reset it. A file without default
	// values therefore restores the saved state in a model that still has its initial ones.
	if (const TiXmlElement * e = element->FirstChildElement("VectorPlotProperties")) {
		try {
			// the writer's name, or the older one
			const TiXmlElement * colorBar = e->FirstChildElement("ColorBarVisible");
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
			if (const TiXmlElement * c = e->FirstChildElement("RasterEnabled"))
				m_rasterEnabled = readSwitch(c);
			if (const TiXmlElement * c = e->FirstChildElement("RasterSize"))
				m_rasterSize = readInt(c);
			if (const TiXmlElement * c = e->FirstChildElement("ColoredArrowsEnabled"))
				m_coloredArrows = readSwitch(c);
			if (const TiXmlElement * c = e->FirstChildElement("UniformArrowColor"))
				m_uniformArrowColor = colorFromText(elementText(c));
			if (const TiXmlElement * c = e->FirstChildElement("IndicatorOrigin"))
				m_indicatorOrigin = readInt(c);
			if (const TiXmlElement * c = e->FirstChildElement("ThinArrow"))
				m_thinArrow = readSwitch(c);
			if (const TiXmlElement * c = e->FirstChildElement("MaximumArrowLength"))
				m_maximumArrowLength = readDouble(c);
			if (const TiXmlElement * c = e->FirstChildElement("MinimumArrowLength"))
				m_minimumArrowLength = readDouble(c);
			if (const TiXmlElement * c = e->FirstChildElement("ArrowScaleFactor"))
				m_arrowScaleFactor = readDouble(c);
			m_colorMap.readXML(e);
		}
		catch (KOR::Exception & ex) {
			// The properties read before the failing one keep their new values, and the cartesian
			// sections are not reached.
			throw KOR::Exception(ex, "Error reading chart settings.", "[AbstractVectorPlotSeriesModel::readXML]");
		}
	}
	AbstractCartesianChartModel::readXML(element);
}

} // namespace CHL
