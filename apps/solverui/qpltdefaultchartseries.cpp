/*
 * Draws a series of data points as lines, markers or both, and stores its look in XML. The
 * constructor takes id, colour and name from one process-wide counter. The setters then change
 * single style fields and emit changed(), while read() fills the same fields without a signal.
 * paintSeries() turns data values into plot pixels using the axis range it is given and calls
 * paintMarker() for the marker shapes. write() produces the element layout that read() expects, so
 * the two must change together.
 */
#include "qpltdefaultchartseries.h"

#include "qpltsettingsnumbers.h"

#include <array>
#include <atomic>
#include <cmath>

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

namespace {

/*! Number of default series constructed so far in the process; never decreases. */
std::atomic<int> seriesCounter{0};

/*! The palette of new series, built once from the SVG colour keywords. */
const std::array<QColor, QPLTDefaultChartSeries::DEFAULT_COLOR_COUNT> & seriesDefaultColors() {
	// Built by the first call and shared by all later ones. The order of the names decides which
	// colour a series number gets.
	static const std::array<QColor, QPLTDefaultChartSeries::DEFAULT_COLOR_COUNT> colors = [] {
		const char * const names[QPLTDefaultChartSeries::DEFAULT_COLOR_COUNT] = {
			"lightslategray", "blue", "forestgreen", "palevioletred", "olive",
			"cyan", "magenta", "goldenrod", "chocolate", "blueviolet",
			"teal", "darkred", "darksalmon", "gold", "grey",
			"khaki", "tomato", "purple", "mediumslateblue", "palegreen"
		};
		std::array<QColor, QPLTDefaultChartSeries::DEFAULT_COLOR_COUNT> c;
		for (int i = 0; i < QPLTDefaultChartSeries::DEFAULT_COLOR_COUNT; ++i)
			c[static_cast<std::size_t>(i)] = QColor::fromString(names[i]);
		return c;
	}();
	return colors;
}

/*! Shifted coordinates beyond this band are not drawn from the owned lists. */
const double COORDINATE_LIMIT = 1e200;

// Comparisons with NaN are false, so NaN counts as outside the band, as do both infinities.
bool inBand(double v) {
	return v > -COORDINATE_LIMIT && v < COORDINATE_LIMIT;
}

} // namespace


QPLTDefaultChartSeries::QPLTDefaultChartSeries(QObject * parent) :
	QPLTAbstractChartSeries(parent)
{
	// fetch_add() returns the count before the increment, so two series never share a number, even
	// when constructed in different threads. The first series gets id 0, palette colour 0 and
	// "Data series 1"; number 20 gets colour 0 again and "Data series 21".
	const int number = seriesCounter.fetch_add(1);
	m_id = number;
	m_color = defaultColor(number % DEFAULT_COLOR_COUNT);
	m_name = QStringLiteral("Data series %1").arg(number + 1);
}


QColor QPLTDefaultChartSeries::defaultColor(int i) {
	Q_ASSERT(i >= 0 && i < DEFAULT_COLOR_COUNT);
	return seriesDefaultColors()[static_cast<std::size_t>(i)];
}


void QPLTDefaultChartSeries::setSeriesType(SeriesType type) {
	m_seriesType = type;
	emit changed();
}


void QPLTDefaultChartSeries::setLineStyle(LineStyle style) {
	m_lineStyle = style;
	emit changed();
}


void QPLTDefaultChartSeries::setMarkerStyle(MarkerStyle style) {
	m_markerStyle = style;
	emit changed();
}


void QPLTDefaultChartSeries::setMarkerSize(int size) {
	// Stored as given; paintMarker() raises values below 1 to 1 when drawing.
	m_markerSize = size;
	emit changed();
}


void QPLTDefaultChartSeries::setColor(const QColor & color) {
	m_color = color;
	emit changed();
}


QString QPLTDefaultChartSeries::stringForSeriesType(SeriesType type) {
	switch (type) {
		case LineSeries:		return tr("Line series");
		case Markers:			return tr("Markers");
		case LineAndMarkers:	return tr("Line and markers");
	}
	// Reached for numbers without an enumerator, which read() can store because it casts the
	// number it has read.
	return tr("<please select type>");
}


QString QPLTDefaultChartSeries::stringForLineStyle(LineStyle style) {
	switch (style) {
		case Solid:		return tr("Solid");
		case Dash:		return tr("Dash");
		case Dot:		return tr("Dot");
		case DashDot:	return tr("DashDot");
	}
	return tr("<please select type>");
}


QString QPLTDefaultChartSeries::stringForMarkerStyle(MarkerStyle style) {
	switch (style) {
		case Circle:	return tr("Circle");
		case Box:		return tr("Box");
		case Diamond:	return tr("Diamond");
		case Triangle:	return tr("Triangle");
	}
	return tr("<please select type>");
}


void QPLTDefaultChartSeries::paintMarker(QPainter * painter, double x, double y) {
	const int size = m_markerSize < 1 ? 1 : m_markerSize;
	const double h = size / 2.0;
	switch (m_markerStyle) {
		case Circle:
			painter->drawEllipse(QRectF(x - h, y - h, size, size));
			break;
		case Box:
			painter->drawRect(QRectF(x - h, y - h, size, size));
			break;
		// Drawn as four single lines, so unlike the circle and the box it is not filled by the
		// painter's brush.
		case Diamond: {
			const QPointF left(x - h, y), top(x, y - h), right(x + h, y), bottom(x, y + h);
			painter->drawLine(left, top);
			painter->drawLine(top, right);
			painter->drawLine(right, bottom);
			painter->drawLine(bottom, left);
		} break;
		case Triangle: {
			// apex up; half the base is size / sqrt(3)
			const double w = size * 0.5773502717125849;
			// With size 5, h is 2.5 and w about 2.89: the triangle is 5 pixels high with a base of
			// about 5.77, and y lies halfway between apex and base.
			const QPointF apex(x, y - h), right(x + w, y + h), left(x - w, y + h);
			painter->drawLine(apex, right);
			painter->drawLine(right, left);
			painter->drawLine(left, apex);
		} break;
	}
}


void QPLTDefaultChartSeries::paintSeries(QPainter * painter, QSizeF plotSize, QRectF axisRange) {
	// A line needs two points, and the same limit holds for markers: a single point draws nothing.
	if (m_rawCount <= 1 && m_xData.size() <= 1)
		return;
	// Raw arrays take precedence over the owned lists as soon as their count is not 0.
	const bool raw = (m_rawCount != 0);
	const int n = pointCount();
	const double * xs = raw ? m_rawX : m_xData.constData();
	const double * ys = raw ? m_rawY : m_yData.constData();
	Q_ASSERT(raw || m_xData.size() == m_yData.size());

	// Pixels per data unit. A plot 200 pixels wide over an x range of 0 to 10 gives sx = 20, so x
	// = 2.5 lands on pixel 50.
	const double sx = plotSize.width() / axisRange.width();
	const double sy = plotSize.height() / axisRange.height();
	const double left = axisRange.left();
	// The rectangle's top() is the smallest y value, so this sum is the largest. For a y range of
	// 0 to 10 on 100 pixels, y = 3 becomes (10 - 3) * 10 = 70 pixels from the upper edge.
	const double top = axisRange.top() + axisRange.height(); // data y grows upwards, pixel y downwards

	QPen pen(m_color);
	const bool lines = (m_seriesType == LineSeries || m_seriesType == LineAndMarkers);
	const bool markers = (m_seriesType == Markers || m_seriesType == LineAndMarkers);
	if (lines) {
		switch (m_lineStyle) {
			case Solid:		pen.setStyle(Qt::SolidLine); break;
			case Dash:		pen.setStyle(Qt::DashLine); break;
			case Dot:		pen.setStyle(Qt::DotLine); break;
			case DashDot:	pen.setStyle(Qt::DashDotLine); break;
		}
		painter->setPen(pen);
		double x0 = xs[0] - left;
		double y0 = top - ys[0];
		for (int i = 1; i < n; ++i) {
			const double x1 = xs[i] - left;
			const double y1 = top - ys[i];
			if (raw || (inBand(x0) && inBand(y0) && inBand(x1) && inBand(y1)))
				painter->drawLine(QPointF(x0 * sx, y0 * sy), QPointF(x1 * sx, y1 * sy));
			// The end point moves on even when its segment was skipped. A point outside the band
			// thus drops both segments touching it and leaves a gap, instead of joining its
			// neighbours.
			x0 = x1;
			y0 = y1;
		}
	}
	if (markers) {
		// The pen may still carry the dash pattern of the lines, which would break up the marker
		// outlines.
		pen.setStyle(Qt::SolidLine);
		painter->setPen(pen);
		for (int i = 0; i < n; ++i)
			paintMarker(painter, (xs[i] - left) * sx, (top - ys[i]) * sy);
	}
}


bool QPLTDefaultChartSeries::read(const QDomElement & element) {
	// a number that cannot be read is named and leaves its field as it was
	int number = 0;
	if (QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("SeriesType"), number))
		m_seriesType = static_cast<SeriesType>(number);
	if (QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("LineStyle"), number))
		m_lineStyle = static_cast<LineStyle>(number);
	if (QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("MarkerStyle"), number))
		m_markerStyle = static_cast<MarkerStyle>(number);
	QPLTSettingsNumbers::wholeNumber(element, QStringLiteral("MarkerSize"), m_markerSize);
	const QDomElement base = element.firstChildElement(QStringLiteral("QPLTAbstractChartSeries"));
	if (!base.isNull())
		QPLTAbstractChartSeries::read(base);
	const QDomElement color = element.firstChildElement(QStringLiteral("Color"));
	if (!color.isNull()) {
		static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
		// Skipping empty parts lets the text have blanks or line breaks around the numbers.
		const QStringList parts = color.text().split(whiteSpace, Qt::SkipEmptyParts);
		// missing parts are 0; a part that cannot be read leaves the colour as it was
		static const char * const PARTS[] = { "red", "green", "blue" };
		int rgb[3] = {0, 0, 0};
		bool read = true;
		for (int i = 0; i < 3 && i < parts.size() && read; ++i)
			read = QPLTSettingsNumbers::wholeNumber(parts[i], QStringLiteral("the %1 part of element 'Color'")
													.arg(QLatin1String(PARTS[i])), rgb[i]);
		// The colour changes only as a whole. "255 128" gives red 255, green 128, blue 0; parts
		// after the third are ignored, and the colour becomes opaque.
		if (read)
			m_color.setRgb(rgb[0], rgb[1], rgb[2], 255);
	}
	return true;
}


void QPLTDefaultChartSeries::write(QDomDocument & doc, QDomElement & parent) const {
	QDomElement e = doc.createElement(QStringLiteral("QPLTDefaultChartSeries"));
	parent.appendChild(e);
	// The base class writes into this series' own element, where read() looks for it as a child.
	QPLTAbstractChartSeries::write(doc, e);
	// The enumerators are stored as numbers, so renumbering them would change the meaning of
	// settings already saved.
	e.setAttribute(QStringLiteral("SeriesType"), QString::number(static_cast<int>(m_seriesType)));
	e.setAttribute(QStringLiteral("LineStyle"), QString::number(static_cast<int>(m_lineStyle)));
	e.setAttribute(QStringLiteral("MarkerStyle"), QString::number(static_cast<int>(m_markerStyle)));
	e.setAttribute(QStringLiteral("MarkerSize"), QString::number(m_markerSize));
	QDomElement color = doc.createElement(QStringLiteral("Color"));
	color.appendChild(doc.createTextNode(QStringLiteral("%1 %2 %3").arg(m_color.red()).arg(m_color.green()).arg(m_color.blue())));
	e.appendChild(color);
}
