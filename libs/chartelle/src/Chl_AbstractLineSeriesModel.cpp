/*
 * Keeps one formatting record per line series, reads and changes single properties by role, and
 * carries the records to and from XML. A value given to setSeriesData() is converted, compared and
 * stored, and a change ends in seriesViewChanged(); a move between the y axes passes through
 * applyAxisRule() first. beginInsertSeries() and beginRemoveSeries() keep the records in step with
 * the data sets of a derived model, so each change of the data sets has to go through them.
 * Reading XML appends, so replacing the records needs clearCachedData() before it.
 */
#include "Chl_AbstractLineSeriesModel.h"

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>

#include "Chl_ModelHelpers.h"

namespace CHL {

namespace {

/*! The default series colours, filled once when the library is loaded. */
const QList<QColor> DEFAULT_COLORS = [] {
	// The list is built during static initialisation. Static objects of other source files must
	// not ask for a colour in their constructors, because the order between source files is not
	// defined.
	const char * const names[] = { "#000000", "#e41a1c", "#377eb8", "#4daf4a", "#984ea3", "#ff7f00", "#e3e333",
								   "#a65628", "#f781bf", "#4b1f6f", "#ff950e", "#c5000b", "#0084d1", "#004586" };
	QList<QColor> colors;
	for (const char * name : names)
		colors.append(QColor::fromString(QLatin1String(name)));
	return colors;
}();

/*! The integer text of an element; throws the conversion error. */
unsigned int readUnsigned(const TiXmlElement * e) {
	return KOR::string2val<unsigned int>(elementText(e));
}

/*! Reads one "Series" element over a default record. */
AbstractLineSeriesModel::LineInformation readSeries(const TiXmlElement * e) {
	// What the element leaves out keeps its value from a default record. writeXML() omits values
	// equal to these defaults, so they belong to the file format: a changed default changes how
	// existing files are read.
	AbstractLineSeriesModel::LineInformation info;
	if (const TiXmlAttribute * a = KOR::attributeByName(e, "leftAxis"))
		info.m_leftAxis = KOR::string2val<bool>(a->ValueStr());
	if (const TiXmlAttribute * a = KOR::attributeByName(e, "inverted"))
		info.m_inverted = KOR::string2val<bool>(a->ValueStr());
	if (const TiXmlAttribute * a = KOR::attributeByName(e, "fitted"))
		info.m_fitted = KOR::string2val<bool>(a->ValueStr());
	if (const TiXmlElement * c = e->FirstChildElement("TitleText"))
		info.m_title = fromUtf8(elementText(c));
	if (const TiXmlElement * c = e->FirstChildElement("LineStyle"))
		info.m_lineStyle = readInt(c);
	if (const TiXmlElement * c = e->FirstChildElement("MarkerStyle"))
		info.m_markerStyle = readInt(c);
	// Width, style and colour are set one by one on the default pen, so its cap and join, which
	// have no element of their own, are kept.
	if (const TiXmlElement * c = e->FirstChildElement("PenWidth"))
		info.m_pen.setWidth(readInt(c));
	if (const TiXmlElement * c = e->FirstChildElement("PenStyle"))
		info.m_pen.setStyle(static_cast<Qt::PenStyle>(readInt(c)));
	if (const TiXmlElement * c = e->FirstChildElement("PenColor"))
		info.m_pen.setColor(colorFromText(elementText(c)));
	if (const TiXmlElement * c = e->FirstChildElement("MarkerColor"))
		info.m_markerColor = colorFromText(elementText(c));
	if (const TiXmlElement * c = e->FirstChildElement("MarkerFilled"))
		info.m_markerFilled = readSwitch(c);
	if (const TiXmlElement * c = e->FirstChildElement("MarkerSize"))
		info.m_markerSize = readUnsigned(c);
	if (const TiXmlAttribute * a = KOR::attributeByName(e, "inLegend"))
		info.m_inLegend = KOR::string2val<bool>(a->ValueStr());
	if (const TiXmlElement * c = e->FirstChildElement("BrushStyle"))
		info.m_brush.setStyle(static_cast<Qt::BrushStyle>(readInt(c)));
	if (const TiXmlElement * c = e->FirstChildElement("BrushColor"))
		info.m_brush.setColor(colorFromText(elementText(c)));
	return info;
}

} // namespace


QColor colorFromDefault(unsigned int index) {
	// The modulo is taken on unsigned numbers, so every index gives a valid position: 13 gives the
	// last of the fourteen colours, 14 the first again.
	return DEFAULT_COLORS[static_cast<int>(index % static_cast<unsigned int>(DEFAULT_COLORS.size()))];
}


AbstractLineSeriesModel::LineInformation::LineInformation() :
	m_pen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
	m_brush(Qt::blue, Qt::NoBrush)
{
}


AbstractLineSeriesModel::AbstractLineSeriesModel(QObject * parent) :
	AbstractCartesianChartModel(parent)
{
}


AbstractLineSeriesModel::~AbstractLineSeriesModel() = default;


int AbstractLineSeriesModel::chartType() const {
	return LineChart;
}


int AbstractLineSeriesModel::seriesCount() const {
	// A derived model may override this with the count of its data sets; the asserts below
	// therefore test an index against both numbers.
	return m_lineInformation.size();
}


QColor AbstractLineSeriesModel::colorFromIndex(unsigned int index) {
	return colorFromDefault(index);
}


unsigned int AbstractLineSeriesModel::constructionLinesCount() const {
	return 0;
}


// *** Series properties ***

QVariant AbstractLineSeriesModel::seriesData(int seriesIndex, int role) const {
	// The assert stops a debug build at a bad index. Where asserts are compiled out, the check
	// below takes over and tests the record list, since that is what gets accessed.
	Q_ASSERT(seriesIndex >= 0 && seriesIndex < seriesCount() && seriesIndex < m_lineInformation.size());
	if (seriesIndex < 0 || seriesIndex >= m_lineInformation.size())
		return QVariant();
	const LineInformation & s = m_lineInformation[seriesIndex];
	switch (role) {
		case SeriesTitle :
		case SeriesTitleText :		return s.m_title;
		case SeriesPen :			return s.m_pen;
		// QPen::width() has integer precision; a fractional width set through SeriesPen is given
		// in full only by that role.
		case SeriesLineWidth :		return s.m_pen.width();
		case SeriesColor :			return s.m_pen.color();
		case SeriesLeftAxis :		return s.m_leftAxis;
		case SeriesLineStyle :		return s.m_lineStyle;
		case SeriesMarkerStyle :	return s.m_markerStyle;
		case SeriesInverted :		return s.m_inverted;
		case SeriesFitted :			return s.m_fitted;
		case SeriesInLegend :		return s.m_inLegend;
		case SeriesMarkerSize :		return s.m_markerSize;
		case SeriesMarkerFilled :	return s.m_markerFilled;
		case SeriesMarkerColor :	return s.m_markerColor;
		case SeriesBrush :			return s.m_brush;
		default :					return QVariant();	// role 0 and unknown roles
	}
}


bool AbstractLineSeriesModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	Q_ASSERT(seriesIndex >= 0 && seriesIndex < seriesCount() && seriesIndex < m_lineInformation.size());
	if (seriesIndex < 0 || seriesIndex >= m_lineInformation.size())
		return false;
	LineInformation & s = m_lineInformation[seriesIndex];
	// 'ok' tells that the role can be set and the value fits, 'changed' that observers must hear
	// of it. A refused value gives false, an equal one true without a signal.
	bool ok = true;
	bool changed = false;
	switch (role) {
		case SeriesTitle :
			// announced also when unchanged
			s.m_title = value.toString();
			changed = true;
			break;

		case SeriesPen :			ok = storeConverted(value, s.m_pen, changed); break;
		case SeriesMarkerColor :	ok = storeConverted(value, s.m_markerColor, changed); break;
		case SeriesBrush :			ok = storeConverted(value, s.m_brush, changed); break;

		case SeriesLineWidth : {
			// The width is part of the pen, so it is changed on a copy and put back only when
			// accepted. With a width of 2, the value -3 fails the range test, 'ok' and then
			// 'changed' become false, and the pen keeps its 2.
			int width = s.m_pen.width();
			ok = storeInt(value, width, changed) && width >= 0;	// a pen has no negative width
			changed = changed && ok;
			if (changed)
				s.m_pen.setWidth(width);
		} break;

		case SeriesColor : {
			QColor color = s.m_pen.color();
			ok = storeConverted(value, color, changed);
			if (changed)
				s.m_pen.setColor(color);
		} break;

		// what does not convert counts as 0
		case SeriesLeftAxis :		changed = storeIfChanged(s.m_leftAxis, value.toBool()); break;
		case SeriesLineStyle :		changed = storeIfChanged(s.m_lineStyle, value.toInt()); break;
		case SeriesMarkerStyle :	changed = storeIfChanged(s.m_markerStyle, value.toInt()); break;
		case SeriesInverted :		changed = storeIfChanged(s.m_inverted, value.toBool()); break;
		case SeriesFitted :			changed = storeIfChanged(s.m_fitted, value.toBool()); break;
		case SeriesInLegend :		changed = storeIfChanged(s.m_inLegend, value.toBool()); break;
		case SeriesMarkerSize :		changed = storeIfChanged(s.m_markerSize, value.toUInt()); break;
		case SeriesMarkerFilled :	changed = storeIfChanged(s.m_markerFilled, value.toBool()); break;

		default :	// role 0, the read-only title and unknown roles
			ok = false;
			break;
	}
	if (!ok)
		return false;
	if (!changed)
		return true;
	// the axes follow before the series is announced
	if (role == SeriesLeftAxis)
		applyAxisRule(seriesIndex);
	Q_EMIT seriesViewChanged(seriesIndex, seriesIndex, role);
	return true;
}


// The record must already hold its new flag, because the loop counts the moved series too. If
// series 0 is on the left and series 1, the last one on the right, moves left, no record is left
// for the right axis and it is disabled; with a series 2 still on the right it stays enabled.
void AbstractLineSeriesModel::applyAxisRule(int seriesIndex) {
	if (m_lineInformation[seriesIndex].m_leftAxis) {
		bool rightUsed = false;
		for (const LineInformation & s : m_lineInformation)
			rightUsed = rightUsed || !s.m_leftAxis;
		if (!rightUsed)
			setAxisData(false, AxisYRight, AxisEnabled);
		// Unit id 0 counts as no unit. Only then does the axis take over the unit of the other
		// one, so a unit that is already set is kept.
		if (axisData(AxisYLeft, AxisUnitId).toUInt() == 0)
			setAxisData(axisData(AxisYRight, AxisUnitId), AxisYLeft, AxisUnitId);
	}
	else {
		// The moved series alone is reason enough to enable the axis, so the other records need
		// not be looked at.
		setAxisData(true, AxisYRight, AxisEnabled);
		if (axisData(AxisYRight, AxisUnitId).toUInt() == 0)
			setAxisData(axisData(AxisYLeft, AxisUnitId), AxisYRight, AxisUnitId);
	}
}


void AbstractLineSeriesModel::setSeriesData(int seriesIndex, const LineInformation & info) {
	Q_ASSERT(seriesIndex >= 0 && seriesIndex < seriesCount() && seriesIndex < m_lineInformation.size());
	if (seriesIndex < 0 || seriesIndex >= m_lineInformation.size())
		return;
	// The record is taken over whole, without a comparison and without applyAxisRule(). A caller
	// that changes m_leftAxis this way has to set the axes itself.
	m_lineInformation[seriesIndex] = info;
	Q_EMIT seriesChanged(seriesIndex, seriesIndex);
}


void AbstractLineSeriesModel::swapSeriesData(int first, int second) {
	Q_ASSERT(first >= 0 && first < m_lineInformation.size());
	Q_ASSERT(second >= 0 && second < m_lineInformation.size());
	if (first < 0 || first >= m_lineInformation.size() || second < 0 || second >= m_lineInformation.size())
		return;
	// Only the formatting changes places. The values belong to the derived model, which has to
	// exchange its data sets in the same step, or titles and pens end up on the wrong curves.
	m_lineInformation.swapItemsAt(first, second);
}


// *** Records of inserted and removed series ***

void AbstractLineSeriesModel::beginInsertSeries(int first, int last) {
	// 'first' may equal the number of records, which appends. The announcement goes out before the
	// list grows, so its observers still find the old indexes.
	Q_ASSERT(first >= 0 && first <= m_lineInformation.size());
	AbstractCartesianChartModel::beginInsertSeries(first, last);
	if (first < 0 || first > m_lineInformation.size())
		return;
	// Inserting at a rising index keeps the new records together: with three records, first 1 and
	// last 2, the new ones take 1 and 2 and the old record 1 moves to 3. A 'last' below 'first'
	// inserts nothing.
	for (int i = first; i <= last; ++i)
		m_lineInformation.insert(i, LineInformation());
}


void AbstractLineSeriesModel::beginRemoveSeries(int first, int last) {
	Q_ASSERT(first >= 0 && first <= last && last < m_lineInformation.size());
	// observers of the announcement still see the records
	AbstractCartesianChartModel::beginRemoveSeries(first, last);
	if (first < 0 || first > last || last >= m_lineInformation.size())
		return;
	// remove() takes a count, and 'last' is included: 1 to 3 are three records, hence the + 1.
	m_lineInformation.remove(first, last - first + 1);
}


void AbstractLineSeriesModel::clearCachedData() {
	// The records go first, so this class's seriesCount() already gives 0 while the cartesian
	// model is reset.
	m_lineInformation.clear();
	AbstractCartesianChartModel::clearCachedData();
}


// *** XML ***

void AbstractLineSeriesModel::writeXML(TiXmlElement * element) const {
	// The section is written even without records, and a series with nothing but defaults still
	// gets its empty "Series" element: the elements stand for the records by number and order.
	TiXmlElement * seriesProperties = new TiXmlElement("SeriesProperties");
	// LinkEndChild() makes the parent the owner of the new element, so nothing is deleted here.
	element->LinkEndChild(seriesProperties);

	// The yardstick for leaving values out. It must be the same kind of record that readSeries()
	// starts from, or omitted values would come back different.
	const LineInformation def;
	const bool all = m_writeDefaultValues;
	for (const LineInformation & s : m_lineInformation) {
		TiXmlElement * e = new TiXmlElement("Series");
		seriesProperties->LinkEndChild(e);
		if (all || s.m_leftAxis != def.m_leftAxis)
			e->SetAttribute("leftAxis", switchText(s.m_leftAxis));
		if (all || s.m_inverted != def.m_inverted)
			e->SetAttribute("inverted", switchText(s.m_inverted));
		if (all || s.m_fitted != def.m_fitted)
			e->SetAttribute("fitted", switchText(s.m_fitted));
		if (all || s.m_inLegend != def.m_inLegend)
			e->SetAttribute("inLegend", switchText(s.m_inLegend));

		if (all || !s.m_title.isEmpty())
			appendTextElement(e, "TitleText", toUtf8(s.m_title));
		if (all || s.m_lineStyle != def.m_lineStyle)
			appendTextElement(e, "LineStyle", KOR::val2string(s.m_lineStyle));
		if (all || s.m_markerStyle != def.m_markerStyle)
			appendTextElement(e, "MarkerStyle", KOR::val2string(s.m_markerStyle));
		if (all || s.m_pen.width() != def.m_pen.width())
			appendTextElement(e, "PenWidth", KOR::val2string(s.m_pen.width()));
		if (all || s.m_pen.style() != def.m_pen.style())
			appendTextElement(e, "PenStyle", KOR::val2string(static_cast<int>(s.m_pen.style())));
		if (all || s.m_pen.color() != def.m_pen.color())
			appendTextElement(e, "PenColor", colorText(s.m_pen.color()));
		if (all || s.m_markerColor != def.m_markerColor)
			appendTextElement(e, "MarkerColor", colorText(s.m_markerColor));
		if (all || s.m_markerSize != def.m_markerSize)
			appendTextElement(e, "MarkerSize", KOR::val2string(s.m_markerSize));
		if (all || s.m_markerFilled != def.m_markerFilled)
			appendTextElement(e, "MarkerFilled", switchText(s.m_markerFilled));
		if (all || s.m_brush.style() != def.m_brush.style())
			appendTextElement(e, "BrushStyle", KOR::val2string(static_cast<int>(s.m_brush.style())));
		if (all || s.m_brush.color() != def.m_brush.color())
			appendTextElement(e, "BrushColor", colorText(s.m_brush.color()));
	}

	AbstractCartesianChartModel::writeXML(element);
}


void AbstractLineSeriesModel::readXML(const TiXmlElement * element) {
	// The bracket lives until the method is left, also by an exception, and so encloses the series
	// and the cartesian sections alike.
	XMLReadBracket bracket(this);
	readSeriesProperties(element, m_lineInformation);
	AbstractCartesianChartModel::readXML(element);
}


// Works on the list it is given and not on the member, so a derived class can read into a list of
// its own and take it over only after success.
void AbstractLineSeriesModel::readSeriesProperties(const TiXmlElement * element, QList<LineInformation> & records) {
	const TiXmlElement * seriesProperties = element->FirstChildElement("SeriesProperties");
	if (seriesProperties == nullptr)
		return;
	try {
		for (const TiXmlElement * e = seriesProperties->FirstChildElement("Series"); e != nullptr;
			 e = e->NextSiblingElement("Series"))
		{
			// readSeries() completes a record before it is appended, so a failing element leaves
			// no half-filled one: if the third fails, the list has gained exactly the first two.
			records.append(readSeries(e));
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading chart series.", "[AbstractLineSeriesModel::readXML]");
	}
}

} // namespace CHL
