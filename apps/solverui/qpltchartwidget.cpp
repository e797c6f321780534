/*
 * Paints a chart of data series against two x and two y axes, lets the user zoom and pan it with
 * the mouse, and stores its settings as XML. Axis signals, margin setters, resizing and showing
 * all lead to updateChart(), which settles the plot rectangle first and then renders axes, grid
 * and series into a cached pixmap. Painting and image export copy that pixmap through drawAll()
 * and add titles and zoom lines. The m_plot* and m_picture* fields carry the geometry between
 * these steps. While m_updateEnabled is false, updateChart() does nothing. Adding, taking or
 * clearing series does not redraw, so updateChart() has to follow.
 */
#include "qpltchartwidget.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QXmlStreamReader>

#include "qpltdefaultchartseries.h"
#include "qpltsettingsnumbers.h"

namespace {

/*! The integer attribute 'name' of 'e' when present and a whole number (one that is not is named). */
bool intAttribute(const QDomElement & e, const QString & name, int & value) {
	return QPLTSettingsNumbers::wholeNumber(e, name, value);
}

/*! Deepest nesting of elements taken from a chart settings text (a chart document itself
	nests six deep). The DOM parser takes time that grows with the square of the depth.
*/
const int MAX_XML_DEPTH = 100;

/*! True when 'text' is well-formed XML whose elements nest at most MAX_XML_DEPTH deep. */
bool wellFormedAndShallow(const QString & text) {
	// A truncated text or a mismatched tag puts the reader into its error state, which also makes
	// atEnd() true, so the loop ends and hasError() decides the result. The 101st open level ends
	// the check before the rest is read, and no tree is built here.
	QXmlStreamReader reader(text);
	int depth = 0;
	while (!reader.atEnd()) {
		const QXmlStreamReader::TokenType token = reader.readNext();
		if (token == QXmlStreamReader::StartElement) {
			if (++depth > MAX_XML_DEPTH)
				return false;
		}
		else if (token == QXmlStreamReader::EndElement)
			--depth;
	}
	return !reader.hasError();
}

} // namespace


QPLTChartWidget::QPLTChartWidget(QWidget * parent, Qt::WindowFlags flags) :
	QWidget(parent, flags)
{
	// Holds updateChart() back until the margins, fonts and mouse state it depends on are set; the
	// last statement of the constructor turns it on.
	m_updateEnabled = false;

	m_x1Axis = new QPLTChartAxis(this);
	m_x1Axis->setLabel(tr("Primary X-Axis"));
	m_x2Axis = new QPLTChartAxis(this);
	m_x2Axis->setLabel(tr("Secondary X-Axis"));
	m_y1Axis = new QPLTChartAxis(this);
	m_y1Axis->setLabel(tr("Primary Y-Axis"));
	m_y2Axis = new QPLTChartAxis(this);
	m_y2Axis->setLabel(tr("Secondary Y-Axis"));
	m_x2AxisVisible = false;
	m_y2AxisVisible = false;
	for (QPLTChartAxis * axis : {m_x1Axis, m_x2Axis, m_y1Axis, m_y2Axis})
		connect(axis, &QPLTChartAxis::axisChanged, this, &QPLTChartWidget::updateChart);

	m_marginTop = 30;
	m_marginBottom = 50;
	m_marginLeft = 50;
	m_marginRight = 50;

	setAutoFillBackground(true);
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	setFocusPolicy(Qt::StrongFocus);
	// The white window colour is also what the chart pixmap and the exported image are filled
	// with, so all three match.
	QPalette pal = palette();
	pal.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
	setPalette(pal);

	// axis titles in the widget font (at least 10 pt), tick labels at 80 % of it
	QFont f = font();
	m_tickLabelFont = f;
	// A font given in pixels reports a point size of -1 and so gets 10 pt as well. A 9 pt font
	// becomes 10 pt with 8 pt tick labels, while a 12 pt font stays and gives 9.6 pt.
	if (f.pointSizeF() <= 9)
		f.setPointSizeF(10);
	setFont(f);
	m_tickLabelFont.setPointSizeF(0.8 * f.pointSizeF());

	m_zooming = false;
	m_zoomOption = BidirectionalZoom;
	m_panning = false;
	setMinimumSize(250, 150);
	m_updateEnabled = true;
}


QSize QPLTChartWidget::sizeHint() const {
	return QSize(400, 300);
}


QSize QPLTChartWidget::minimumSizeHint() const {
	return QSize(300, 200);
}


// *** Settings ***

void QPLTChartWidget::setTickLabelFont(const QFont & font) {
	m_tickLabelFont = font;
	updateChart();
}


void QPLTChartWidget::setMarginTop(int margin) {
	m_marginTop = margin;
	updateChart();
}


void QPLTChartWidget::setMarginBottom(int margin) {
	m_marginBottom = margin;
	updateChart();
}


// The left margin is a minimum: recalculateGeometry() widens the plot's distance from the edge
// when the y labels and title need more, but leaves the stored value alone. The right margin is
// treated this way while the secondary y axis is shown; top and bottom are used as they are.
void QPLTChartWidget::setMarginLeft(int margin) {
	m_marginLeft = margin;
	updateChart();
}


void QPLTChartWidget::setMarginRight(int margin) {
	m_marginRight = margin;
	updateChart();
}


// Showing the axis needs room above the plot for labels and a title, so the top margin is raised
// to the bottom one: with the initial values it goes from 30 to 50. Hiding the axis does not lower
// it again.
void QPLTChartWidget::setX2AxisVisible(bool visible) {
	m_x2AxisVisible = visible;
	if (visible && m_marginTop < m_marginBottom)
		setMarginTop(m_marginBottom);
	updateChart();
}


void QPLTChartWidget::setY2AxisVisible(bool visible) {
	m_y2AxisVisible = visible;
	if (visible && m_marginRight < m_marginLeft)
		setMarginRight(m_marginLeft);
	updateChart();
}


// Needs no redraw, because the option matters while a zoom drag is started, drawn or finished.
void QPLTChartWidget::setZoomOption(ZoomOption option) {
	m_zoomOption = option;
}


// *** Geometry and painting ***

void QPLTChartWidget::updateChart() {
	if (!m_updateEnabled)
		return;
	// The order matters: the pixmap is sized and laid out from the rectangle fields computed here.
	recalculateGeometry();
	updateChartPixmap();
}


// Combines the extents of the listed series. Ids without a series in m_series are passed over, and
// if none is left the result is 0 .. 1, so that an empty chart still has a usable range.
void QPLTChartWidget::getDataMinMax(const QList<int> & ids, double & min, double & max, bool xValues) const {
	min = 0;
	max = 1;
	qsizetype i = 0;
	for (; i < ids.size(); ++i)
		if (m_series.contains(ids[i]))
			break;
	if (i == ids.size())
		return;
	// Starting from the first series found, not from 0 .. 1, keeps the default out of the result:
	// data from 5 to 8 gives 5 .. 8.
	const QPLTAbstractChartSeries * first = m_series.value(ids[i]);
	min = xValues ? first->xMin() : first->yMin();
	max = xValues ? first->xMax() : first->yMax();
	for (; i < ids.size(); ++i) {
		const QPLTAbstractChartSeries * s = m_series.value(ids[i], nullptr);
		if (s == nullptr)
			continue;
		const double sMin = xValues ? s->xMin() : s->yMin();
		const double sMax = xValues ? s->xMax() : s->yMax();
		if (sMin <= min)
			min = sMin;
		if (sMax > max)
			max = sMax;
	}
}


// Expects the plot rectangle fields to be set, as the axis length in pixels decides how many
// labels fit. The y axes are scaled during the layout already; the x axes have to wait until the
// layout has fixed the left and right edges.
void QPLTChartWidget::scaleAxes(bool xAxes, const QFontMetricsF & metrics) {
	QPLTChartAxis * primary = xAxes ? m_x1Axis : m_y1Axis;
	QPLTChartAxis * secondary = xAxes ? m_x2Axis : m_y2Axis;
	const QList<int> & primaryIds = xAxes ? m_x1SeriesIds : m_y1SeriesIds;
	const QList<int> & secondaryIds = xAxes ? m_x2SeriesIds : m_y2SeriesIds;
	const bool secondaryVisible = xAxes ? m_x2AxisVisible : m_y2AxisVisible;
	const double length = xAxes ? m_plotRight - m_plotLeft : m_plotBottom - m_plotTop;

	double min, max;
	getDataMinMax(primaryIds, min, max, xAxes);
	primary->updateAxisScaling(min, max, length, metrics, xAxes);
	if (secondaryVisible) {
		getDataMinMax(secondaryIds, min, max, xAxes);
		secondary->updateAxisScaling(min, max, length, metrics, xAxes);
	}
	else {
		// the hidden secondary axis repeats the ticks of the primary, scaled over both lists
		getDataMinMax(primaryIds + secondaryIds, min, max, xAxes);
		primary->updateAxisScaling(min, max, length, metrics, xAxes);
		secondary->copyFrom(*primary);
	}
}


void QPLTChartWidget::recalculateGeometry() {
	const QFontMetricsF fm(m_tickLabelFont);
	m_tickLabelHeight = fm.height();
	// This sample text sets a lower bound for the label width, so charts with short labels such as
	// 0 and 1 do not get a narrower label column.
	m_tickLabelWidth = fm.boundingRect(QStringLiteral("125.00")).width();
	m_tickLabelSpacing = 0.5 * m_tickLabelHeight;

	double left = m_marginLeft;
	double right = m_marginRight;
	const double W = width();
	const double H = height();

	// The left edge depends on the width of the y labels, which is known only after the y axes are
	// scaled. The loop therefore repeats with the measured width until it stops growing, ten
	// passes at most. With a line height of 14 and a label width of 36, 'needed' is 64; if the
	// labels turn out to take 60, the next pass moves the edge to 88.
	for (int pass = 0; pass < 10; ++pass) {
		const double h = fm.height();
		const double previousWidth = m_tickLabelWidth;
		// room for the tick labels and the axis title
		const double needed = 2*h + m_tickLabelWidth;
		if (needed > left)
			left = needed;
		if (m_y2AxisVisible && needed > right)
			right = needed;

		m_plotTop = m_marginTop;
		m_pictureTop = m_marginTop - m_tickLabelSpacing;
		if (m_x2AxisVisible)
			m_pictureTop -= m_tickLabelHeight;
		m_plotBottom = H - m_marginBottom;
		m_pictureBottom = m_plotBottom + m_tickLabelSpacing + m_tickLabelHeight;
		m_plotLeft = left;
		// The label column ends at the plot and the two line heights left of it remain for the
		// title: with left 64 and label width 36 the picture starts at 28.
		m_pictureLeft = left - m_tickLabelWidth;
		m_plotRight = W - right;
		m_pictureRight = m_plotRight;
		if (m_y2AxisVisible)
			m_pictureRight += m_tickLabelWidth;

		scaleAxes(false, fm);

		for (const QPLTChartAxis * axis : {m_y1Axis, m_y2Axis}) {
			for (int k = 0; k <= axis->tickCount(); ++k) {
				const double value = axis->firstTick() + k * axis->tickMarkDistance();
				const QString text = QPLTChartAxis::numberText(value, axis->numberFormat(), axis->precision());
				m_tickLabelWidth = std::max(m_tickLabelWidth, h + fm.boundingRect(text).width());
			}
		}
		// Exact comparison works here because std::max() hands back the same number when no label
		// was wider.
		if (m_tickLabelWidth == previousWidth)
			break;
	}
	if (m_pictureRight >= W)
		qDebug().noquote() << QStringLiteral("Right chart margin is too small!");
}


// Renders the cached picture, for a visible widget only; the geometry is still kept current while
// hidden, and showEvent() catches up on the rendering.
void QPLTChartWidget::updateChartPixmap() {
	if (!m_updateEnabled || !isVisible())
		return;
	const double plotWidth = m_plotRight - m_plotLeft;
	const double plotHeight = m_plotBottom - m_plotTop;
	// a widget smaller than its margins and tick labels leaves no plot area: nothing to draw
	if (static_cast<int>(plotWidth) <= 0 || static_cast<int>(plotHeight) <= 0) {
		// Dropping the old pixmap keeps drawAll() from showing a picture made for a larger widget.
		m_chartPixmap = QPixmap();
		update();
		return;
	}
	const QFontMetricsF fm(m_tickLabelFont);
	scaleAxes(false, fm);
	scaleAxes(true, fm);

	// The outer x tick labels stand half outside the plot area: the picture takes them in
	// (up to the widget's frame), so that no label is cut to another number.
	const int left = static_cast<int>(m_pictureLeft);
	int pictureWidth = static_cast<int>(m_pictureRight - m_pictureLeft) + 5;
	// Distance from the picture's left edge to the plot, which is the room the y labels already
	// give an overhanging x label.
	const double plotOffset = m_plotLeft - m_pictureLeft;
	double overhangLeft = 0, overhangRight = 0;
	xLabelOverhang(fm, plotWidth, overhangLeft, overhangRight);
	const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
	// pixels wanted beyond the picture, at most 'room'
	auto extra = [](double wanted, int room) {
		// Taking at least 0 as the upper bound keeps the bounds of std::clamp() in order, which it
		// requires, when the picture already reaches the widget's frame.
		return static_cast<int>(std::clamp(std::ceil(wanted), 0.0, static_cast<double>(std::max(0, room))));
	};
	// With the picture starting at 28, a plot offset of 36 and a frame of 1, an overhang of 50
	// asks for 14 more pixels out of a room of 27 and gets them. drawAll() shifts the pixmap left
	// by the same amount, so the plot stays where m_plotLeft says.
	m_pictureExtraLeft = extra(overhangLeft - plotOffset, left - frame);
	const int extraRight = extra(overhangRight - (pictureWidth - plotOffset - plotWidth), width() - frame - left - pictureWidth);
	pictureWidth += m_pictureExtraLeft + extraRight;
	const int pictureHeight = static_cast<int>(m_pictureBottom - m_pictureTop) + 5;
	m_chartPixmap = QPixmap(pictureWidth, pictureHeight);
	m_chartPixmap.fill(palette().color(QPalette::Window));

	QPainter painter(&m_chartPixmap);
	const QColor darkGrey = palette().color(QPalette::Dark).darker(200);
	painter.setPen(QPen(darkGrey, 0));
	painter.save();
	// From here on the origin is the top left corner of the plot area. Axes, grid and series all
	// draw in these coordinates, and tick labels fall at negative positions or beyond the plot
	// size.
	painter.translate(plotOffset + m_pictureExtraLeft, m_plotTop - m_pictureTop);
	const QSizeF plotSize(plotWidth, plotHeight);

	drawAxis(&painter, plotSize, m_x1Axis, BottomAxis);
	drawAxis(&painter, plotSize, m_x2Axis, TopAxis);
	drawAxis(&painter, plotSize, m_y1Axis, LeftAxis);
	drawAxis(&painter, plotSize, m_y2Axis, RightAxis);
	drawGrid(&painter, plotSize);

	// Set after the axes, whose labels lie outside the plot, and before the series, whose points
	// may lie beyond a zoomed or panned range.
	painter.setClipRect(QRect(0, 0, static_cast<int>(plotWidth), static_cast<int>(plotHeight)), Qt::ReplaceClip);
	for (QPLTAbstractChartSeries * s : std::as_const(m_series)) {
		const QPLTChartAxis * x = s->xAxis() != 0 ? m_x2Axis : m_x1Axis;
		const QPLTChartAxis * y = s->yAxis() != 0 ? m_y2Axis : m_y1Axis;
		const double xSpan = x->maxVal() - x->minVal();
		const double ySpan = y->maxVal() - y->minVal();
		// an axis without a positive span cannot place anything
		if (!(xSpan > 0) || !(ySpan > 0))
			continue;
		// The last argument is the visible range in data units, not pixels: its top is the lowest
		// y value shown, although pixel rows count downwards.
		s->paintSeries(&painter, plotSize, QRectF(x->minVal(), y->minVal(), xSpan, ySpan));
	}
	// The border runs along the edge of the clip rectangle, so clipping has to end before it is
	// drawn. The pen is set anew because drawGrid() leaves a dotted one behind.
	painter.setClipping(false);
	painter.setPen(QPen(darkGrey, 0, Qt::SolidLine));
	painter.drawRect(QRectF(0, 0, plotWidth, plotHeight));
	painter.restore();
	painter.end();
	update();
}


// Draws the ticks and tick labels of one axis in plot coordinates; the axis titles come later from
// drawAll(). It relies on the axis having been scaled for this plot size.
void QPLTChartWidget::drawAxis(QPainter * painter, QSizeF plotSize, QPLTChartAxis * axis, AxisLocation location) {
	painter->setFont(m_tickLabelFont);
	const QFontMetricsF fm(m_tickLabelFont);
	const double h = fm.height();
	QPen pen = painter->pen();
	pen.setWidth(0);
	painter->setPen(pen);

	const double min = axis->minVal();
	const double max = axis->maxVal();
	// The negated comparison below also catches a range that is not a number, which a test for
	// range <= 0 would let through to the divisions.
	const double range = max - min;
	// an axis whose maximum is not above its minimum gets no tick marks or labels
	if (!(range > 0))
		return;
	const double magnitude = std::max(std::fabs(max), std::fabs(min));
	const double W = plotSize.width();
	const double H = plotSize.height();

	for (int k = 0; k <= axis->tickCount(); ++k) {
		const double value = axis->firstTick() + k * axis->tickMarkDistance();
		const double d = value - min;
		const QString text = QPLTChartAxis::tickMarkLabel(value, magnitude, axis->numberFormat(), axis->precision());
		// The half line height gives the text some slack inside its rectangle. xLabelOverhang()
		// uses the same width, and the two have to stay equal or the picture is sized for other
		// labels than those drawn.
		const double w = fm.boundingRect(text).width() + 0.5*h;
		switch (location) {
			case BottomAxis: {
				// Linear from axis to pixels: on an axis 0 .. 10 with a plot 300 wide, the value
				// 2.5 lands at x = 75.
				const double x = d * W / range;
				painter->drawLine(QPointF(x, H - 5), QPointF(x, H));
				painter->drawText(QRectF(x - w/2, H + m_tickLabelSpacing, w, h), Qt::AlignHCenter | Qt::AlignTop, text);
			} break;
			case TopAxis: {
				const double x = d * W / range;
				painter->drawLine(QPointF(x, 0), QPointF(x, 5));
				// The tick marks are drawn even for a hidden top axis, which repeats the ticks of
				// the bottom one; the labels would have no room reserved and are left out. The
				// right axis works the same way.
				if (m_x2AxisVisible)
					painter->drawText(QRectF(x - w/2, -m_tickLabelSpacing - h, w, h), Qt::AlignHCenter | Qt::AlignBottom, text);
			} break;
			case LeftAxis: {
				// Pixel rows grow downwards, so the distance is taken from the bottom: on an axis
				// 0 .. 10 with height 200, the value 2.5 lands at y = 150.
				const double y = H - d * H / range;
				painter->drawLine(QPointF(0, y), QPointF(5, y));
				painter->drawText(QRectF(-m_tickLabelSpacing - w, y - h/2, w, h), Qt::AlignRight | Qt::AlignVCenter, text);
			} break;
			case RightAxis: {
				const double y = H - d * H / range;
				painter->drawLine(QPointF(W - 5, y), QPointF(W, y));
				if (m_y2AxisVisible)
					painter->drawText(QRectF(W + m_tickLabelSpacing, y - h/2, w, h), Qt::AlignLeft | Qt::AlignVCenter, text);
			} break;
		}
	}
}


// Finds how far the centred x labels reach past the left and right ends of the plot, in pixels and
// never below 0. A label 40 wide at the very left end, with line height 14, reaches out by (40 +
// 7) / 2 = 23.5.
void QPLTChartWidget::xLabelOverhang(const QFontMetricsF & metrics, double plotWidth, double & left,
									 double & right) const
{
	left = 0;
	right = 0;
	const double h = metrics.height();
	for (const QPLTChartAxis * axis : {m_x1Axis, m_x2Axis}) {
		const double min = axis->minVal();
		const double range = axis->maxVal() - min;
		// the labels of the top axis are drawn only while it is shown
		if (!(range > 0) || (axis == m_x2Axis && !m_x2AxisVisible))
			continue;
		const double magnitude = std::max(std::fabs(axis->maxVal()), std::fabs(min));
		for (int k = 0; k <= axis->tickCount(); ++k) {
			const double value = axis->firstTick() + k * axis->tickMarkDistance();
			const QString text = QPLTChartAxis::tickMarkLabel(value, magnitude, axis->numberFormat(), axis->precision());
			const double half = 0.5 * (metrics.boundingRect(text).width() + 0.5*h);
			const double x = (value - min) * plotWidth / range;
			left = std::max(left, half - x);
			right = std::max(right, x + half - plotWidth);
		}
	}
}


// Grid lines follow the primary axes alone, even when a secondary axis is shown with other tick
// positions.
void QPLTChartWidget::drawGrid(QPainter * painter, QSizeF plotSize) {
	const QColor darkGrey = palette().color(QPalette::Dark).darker(200);
	painter->setPen(QPen(darkGrey, 0, Qt::DotLine));
	const double W = plotSize.width();
	const double H = plotSize.height();

	const double xRange = m_x1Axis->maxVal() - m_x1Axis->minVal();
	if (xRange > 0) {
		for (int k = 0; k <= m_x1Axis->tickCount(); ++k) {
			const double d = m_x1Axis->firstTick() + k * m_x1Axis->tickMarkDistance() - m_x1Axis->minVal();
			const double x = d * W / xRange;
			// A line within a pixel of the border is skipped, since the plot's frame is drawn
			// there: with W = 300, ticks at 0 and 300 give no grid line.
			if (1 < x && x < W - 1)
				painter->drawLine(QPointF(x, 0), QPointF(x, H));
		}
	}
	const double yRange = m_y1Axis->maxVal() - m_y1Axis->minVal();
	if (yRange > 0) {
		for (int k = 0; k <= m_y1Axis->tickCount(); ++k) {
			const double d = m_y1Axis->firstTick() + k * m_y1Axis->tickMarkDistance() - m_y1Axis->minVal();
			const double y = d * H / yRange;
			if (1 < y && y < H - 1)
				painter->drawLine(QPointF(0, H - y), QPointF(W, H - y));
		}
	}
}


// Shared by the screen and the exported image, so it leaves out the widget's frame and focus mark,
// which paintEvent() draws itself. Titles are drawn fresh each time and are not part of the
// pixmap.
void QPLTChartWidget::drawAll(QPainter * painter, bool drawPicture) {
	if (drawPicture && !m_chartPixmap.isNull())
		painter->drawPixmap(static_cast<int>(m_pictureLeft) - m_pictureExtraLeft, static_cast<int>(m_pictureTop),
							m_chartPixmap);

	painter->setPen(palette().color(QPalette::Text));
	const double W = width();
	const double H = height();
	painter->drawText(QRectF(0, m_pictureBottom, W, H - m_pictureBottom), Qt::AlignHCenter | Qt::AlignTop, m_x1Axis->label());
	if (m_x2AxisVisible)
		painter->drawText(QRectF(0, 0, W, m_pictureTop), Qt::AlignHCenter | Qt::AlignBottom, m_x2Axis->label());

	// the y titles run upwards next to their tick labels
	painter->save();
	// After moving to the bottom left corner and turning by 270 degrees, x runs up the widget and
	// y runs to the right. The rectangle is therefore as wide as the picture is high, and aligning
	// to its bottom puts the title next to the tick labels.
	painter->translate(0, m_pictureBottom);
	painter->rotate(270);
	painter->drawText(QRectF(0, 0, m_pictureBottom - m_pictureTop, m_pictureLeft), Qt::AlignHCenter | Qt::AlignBottom, m_y1Axis->label());
	painter->restore();
	if (m_y2AxisVisible) {
		painter->save();
		// The origin is now the right edge of the picture, so aligning to the top brings the title
		// close to the labels.
		painter->translate(m_pictureRight, m_pictureBottom);
		painter->rotate(270);
		painter->drawText(QRectF(0, 0, m_pictureBottom - m_pictureTop, W - m_pictureRight), Qt::AlignHCenter | Qt::AlignTop, m_y2Axis->label());
		painter->restore();
	}

	if (m_zooming) {
		painter->setPen(QPen(palette().color(QPalette::Dark), 0, Qt::DashDotLine));
		const int top = static_cast<int>(m_plotTop);
		const int bottom = static_cast<int>(m_plotBottom);
		const int left = static_cast<int>(m_plotLeft);
		const int right = static_cast<int>(m_plotRight);
		switch (m_zoomOption) {
			case HorizontalZoom: {
				// m_zoomRect keeps the start of the drag as its left and top, so right and bottom
				// can be the smaller ones during a backward drag.
				const int xa = std::min(m_zoomRect.left(), m_zoomRect.right());
				const int xb = std::max(m_zoomRect.left(), m_zoomRect.right());
				painter->drawLine(xa, top, xa, bottom);
				painter->drawLine(xb, top, xb, bottom);
			} break;
			case VerticalZoom: {
				const int ya = std::min(m_zoomRect.top(), m_zoomRect.bottom());
				const int yb = std::max(m_zoomRect.top(), m_zoomRect.bottom());
				painter->drawLine(left, ya, right, ya);
				painter->drawLine(left, yb, right, yb);
			} break;
			case BidirectionalZoom: {
				const QRect r = m_zoomRect.normalized();
				// Drawing a rectangle's outline covers one column and row more than its size. For
				// edges at 10 and 30 the rectangle passed is 20 wide and its outline runs from 10
				// to 30, the very pixels updateZoomIndicator() marks for repainting.
				painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
			} break;
			case NoZoom:
				break;
		}
	}
}


// Does no scaling or layout, so the frequent repaints of a zoom drag stay cheap: the cached pixmap
// is copied and the lines go on top.
void QPLTChartWidget::paintEvent(QPaintEvent * /*event*/) {
	QPainter painter(this);
	painter.setRenderHint(QPainter::SmoothPixmapTransform);
	QStyleOptionComboBox frame;
	frame.initFrom(this);
	style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
	drawAll(&painter, true);
	if (hasFocus()) {
		QStyleOptionFocusRect focus;
		focus.initFrom(this);
		focus.backgroundColor = palette().color(QPalette::Window);
		style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
	}
}


void QPLTChartWidget::resizeEvent(QResizeEvent * /*event*/) {
	updateChart();
}


void QPLTChartWidget::showEvent(QShowEvent * /*event*/) {
	updateChart();
}


// *** Series ***

QPLTAbstractChartSeries * QPLTChartWidget::series(int id) const {
	return m_series.value(id, nullptr);
}


// A non-zero axis number means the secondary axis. An id must not be in the lists yet, as it is
// appended without a check; seriesAxisChanged() removes it first for that reason.
void QPLTChartWidget::sortIntoAxisLists(QPLTAbstractChartSeries * series) {
	const int id = series->id();
	if (series->xAxis() != 0)
		m_x2SeriesIds.append(id);
	else
		m_x1SeriesIds.append(id);
	if (series->yAxis() != 0)
		m_y2SeriesIds.append(id);
	else
		m_y1SeriesIds.append(id);
}


void QPLTChartWidget::removeFromAxisLists(int id) {
	m_x1SeriesIds.removeAll(id);
	m_x2SeriesIds.removeAll(id);
	m_y1SeriesIds.removeAll(id);
	m_y2SeriesIds.removeAll(id);
}


// Makes the widget the parent of the series and returns the id it is kept under, which may differ
// from the one it came with, or -1 for null. The map key has to equal the series' own id, because
// the axis lists and seriesAxisChanged() work with id().
int QPLTChartWidget::addSeries(QPLTAbstractChartSeries * series) {
	Q_ASSERT(series != nullptr);
	if (series == nullptr)
		return -1;
	int id = series->id();
	if (!m_series.isEmpty()) {
		int maxKey = 0;
		for (auto it = m_series.keyBegin(); it != m_series.keyEnd(); ++it)
			maxKey = std::max(maxKey, *it);
		if (m_series.contains(id)) {
			// A taken id is replaced by one above the largest key: with series 1 and 4 present, a
			// second series 4 becomes 5.
			id = maxKey + 1;
			series->setId(id);
		}
	}
	m_series.insert(id, series);
	series->setParent(this);
	sortIntoAxisLists(series);
	connect(series, &QPLTAbstractChartSeries::axisChanged, this, &QPLTChartWidget::seriesAxisChanged);
	return id;
}


// Hands the series back to the caller, who owns it from then on. Cutting its signals keeps a later
// axis change from putting the id back into the lists. An unknown id gives null.
QPLTAbstractChartSeries * QPLTChartWidget::takeSeries(int id) {
	auto it = m_series.find(id);
	if (it == m_series.end())
		return nullptr;
	QPLTAbstractChartSeries * s = it.value();
	m_series.erase(it);
	s->setParent(nullptr);
	removeFromAxisLists(s->id());
	disconnect(s, nullptr, this, nullptr);
	return s;
}


void QPLTChartWidget::removeSeries(int id) {
	// Deleting the null pointer returned for an unknown id does nothing.
	delete takeSeries(id);
}


// Deletes the series as well as the bookkeeping; the lists have to be emptied along with the map,
// or their old ids could match series added later.
void QPLTChartWidget::clear() {
	for (QPLTAbstractChartSeries * s : std::as_const(m_series))
		delete s;
	m_series.clear();
	m_x1SeriesIds.clear();
	m_x2SeriesIds.clear();
	m_y1SeriesIds.clear();
	m_y2SeriesIds.clear();
}


// Depends on sender(), so it has to run as a slot of a series' signal; a direct call finds no
// sender and leaves the lists alone.
void QPLTChartWidget::seriesAxisChanged() {
	QPLTAbstractChartSeries * s = qobject_cast<QPLTAbstractChartSeries *>(sender());
	if (s == nullptr) {
		qDebug().noquote() << QStringLiteral("Invalid sender in slot 'QPLTChartWidget::seriesAxisChanged'");
		return;
	}
	removeFromAxisLists(s->id());
	sortIntoAxisLists(s);
	updateChart();
}


// *** Interaction ***

QRectF QPLTChartWidget::plotRect() const {
	return QRectF(m_plotLeft, m_plotTop, m_plotRight - m_plotLeft, m_plotBottom - m_plotTop);
}


void QPLTChartWidget::mousePressEvent(QMouseEvent * event) {
	const QPoint pos = event->position().toPoint();
	if (event->button() == Qt::MiddleButton) {
		m_panning = true;
		m_lastPanPos = pos;
		setCursor(Qt::SizeAllCursor);
	}
	else if (m_zoomOption != NoZoom && !m_panning && event->button() == Qt::LeftButton
			 && plotRect().contains(QPointF(pos)))
	{
		m_zooming = true;
		m_zoomRect = QRect(pos, pos);
		setCursor(Qt::CrossCursor);
		updateZoomIndicator();
	}
}


void QPLTChartWidget::mouseMoveEvent(QMouseEvent * event) {
	const QPoint pos = event->position().toPoint();
	if (m_panning) {
		panChart(pos - m_lastPanPos);
		m_lastPanPos = pos;
	}
	else if (m_zooming) {
		// Called before and after the rectangle changes: first to have the old lines erased, then
		// to have the new ones painted.
		updateZoomIndicator();
		// The end point is held inside the plot even if the mouse leaves it. The inner maximum
		// keeps the clamp bounds in order when the widget is too small to have a plot area.
		const int x = std::clamp(pos.x(), static_cast<int>(m_plotLeft), std::max(static_cast<int>(m_plotLeft), static_cast<int>(m_plotRight)));
		const int y = std::clamp(pos.y(), static_cast<int>(m_plotTop), std::max(static_cast<int>(m_plotTop), static_cast<int>(m_plotBottom)));
		m_zoomRect.setRight(x);
		m_zoomRect.setBottom(y);
		updateZoomIndicator();
	}
}


void QPLTChartWidget::mouseReleaseEvent(QMouseEvent * event) {
	if (event->button() == Qt::MiddleButton && m_panning) {
		m_panning = false;
		unsetCursor();
		return;
	}
	if (event->button() != Qt::LeftButton || !m_zooming)
		return;

	// Cleared before the repaint is requested, so that drawAll() leaves the indicator lines out.
	m_zooming = false;
	updateZoomIndicator();
	unsetCursor();
	if (m_zoomOption == NoZoom)
		return;
	const bool horizontal = (m_zoomOption == HorizontalZoom || m_zoomOption == BidirectionalZoom);
	const bool vertical = (m_zoomOption == VerticalZoom || m_zoomOption == BidirectionalZoom);
	const int x1 = m_zoomRect.left();
	const int y1 = m_zoomRect.top();
	const int x2 = m_zoomRect.right();
	const int y2 = m_zoomRect.bottom();

	// a drag to the left or upwards returns to automatic scaling
	if (x2 < x1 || y2 < y1) {
		// The bounds 0 and -1 are in the wrong order on purpose: that is how zoom() is told to go
		// back to automatic scaling. Hidden secondary axes are included because panChart()
		// switches them to manual scaling too.
		if (horizontal) {
			m_x1Axis->zoom(0, -1);
			m_x2Axis->zoom(0, -1);
		}
		if (vertical) {
			m_y1Axis->zoom(0, -1);
			m_y2Axis->zoom(0, -1);
		}
		return;
	}

	if (horizontal) {
		// Turns the drag into fractions of the plot width. With the plot from 64 to 364, a drag
		// from 139 to 214 gives 0.25 and 0.5, so an axis 0 .. 10 is zoomed to 2.5 .. 5.
		const double f1 = (x1 - m_plotLeft) / (m_plotRight - m_plotLeft);
		const double f2 = (x2 - m_plotLeft) / (m_plotRight - m_plotLeft);
		// A drag of no more than a thousandth of the plot, such as a plain click, leaves the range
		// as it is.
		if (std::fabs(f1 - f2) > 0.001) {
			double min = m_x1Axis->minVal();
			double r = m_x1Axis->maxVal() - min;
			m_x1Axis->zoom(min + f1*r, min + f2*r);
			// A hidden axis is not zoomed, as copyFrom() passes on the primary's range only while
			// the secondary scales automatically.
			if (m_x2AxisVisible) {
				min = m_x2Axis->minVal();
				r = m_x2Axis->maxVal() - min;
				m_x2Axis->zoom(min + f1*r, min + f2*r);
			}
		}
	}
	if (vertical) {
		// Fractions are measured from the bottom, so the upper edge y1 gives the new maximum. With
		// the plot from 30 to 230, a drag from 80 to 130 gives 0.75 and 0.5, and an axis 0 .. 10
		// becomes 5 .. 7.5.
		const double g1 = (m_plotBottom - y1) / (m_plotBottom - m_plotTop);
		const double g2 = (m_plotBottom - y2) / (m_plotBottom - m_plotTop);
		if (std::fabs(g1 - g2) > 0.001) {
			double min = m_y1Axis->minVal();
			double r = m_y1Axis->maxVal() - min;
			m_y1Axis->zoom(min + g2*r, min + g1*r);
			if (m_y2AxisVisible) {
				min = m_y2Axis->minVal();
				r = m_y2Axis->maxVal() - min;
				m_y2Axis->zoom(min + g2*r, min + g1*r);
			}
		}
	}
}


// Requests repainting of just the one pixel wide lines the indicator consists of, not the whole
// widget. The positions must match those drawn in drawAll(), or parts of old lines would stay on
// screen.
void QPLTChartWidget::updateZoomIndicator() {
	switch (m_zoomOption) {
		case HorizontalZoom: {
			const int xa = std::min(m_zoomRect.left(), m_zoomRect.right());
			const int xb = std::max(m_zoomRect.left(), m_zoomRect.right());
			const int top = static_cast<int>(m_plotTop);
			const int n = static_cast<int>(m_plotBottom - m_plotTop);
			update(QRect(QPoint(xa, top), QPoint(xa, top + n - 1)));
			update(QRect(QPoint(xb, top), QPoint(xb, top + n - 1)));
		} break;
		case VerticalZoom: {
			const int ya = std::min(m_zoomRect.top(), m_zoomRect.bottom());
			const int yb = std::max(m_zoomRect.top(), m_zoomRect.bottom());
			const int left = static_cast<int>(m_plotLeft);
			const int n = static_cast<int>(m_plotRight - m_plotLeft);
			update(QRect(QPoint(left, ya), QPoint(left + n - 1, ya)));
			update(QRect(QPoint(left, yb), QPoint(left + n - 1, yb)));
		} break;
		case BidirectionalZoom: {
			const QRect r = m_zoomRect.normalized();
			update(QRect(r.topLeft(), r.topRight()));
			update(QRect(r.topLeft(), r.bottomLeft()));
			update(QRect(r.bottomLeft(), r.bottomRight()));
			update(QRect(r.topRight(), r.bottomRight()));
		} break;
		case NoZoom:
			break;
	}
}


// Shifts all four ranges so that the data follows the mouse. The axis setters below emit
// axisChanged(), which would run updateChart() for each axis with some ranges moved and others
// not, so updates are held back and done once at the end.
void QPLTChartWidget::panChart(QPoint delta) {
	m_updateEnabled = false;
	// Has to come first: under automatic scaling the next update would replace the shifted range
	// with the extent of the data.
	for (QPLTChartAxis * axis : {m_x1Axis, m_x2Axis, m_y1Axis, m_y2Axis})
		axis->setAutomaticScaling(false);
	const int w = static_cast<int>(m_plotRight) - static_cast<int>(m_plotLeft);
	if (w > 0) {
		for (QPLTChartAxis * axis : {m_x1Axis, m_x2Axis}) {
			// With a plot 300 wide and a range 0 .. 10, moving 30 pixels to the right gives s = 1
			// and the range -1 .. 9.
			const double s = (axis->maxVal() - axis->minVal()) / w * delta.x();
			axis->setMinMaxValues(axis->minVal() - s, axis->maxVal() - s);
		}
	}
	const int h = static_cast<int>(m_plotBottom) - static_cast<int>(m_plotTop);
	if (h > 0) {
		for (QPLTChartAxis * axis : {m_y1Axis, m_y2Axis}) {
			// The sign is reversed for y, as pixel rows grow downwards: 20 pixels down on a plot
			// 200 high turns 0 .. 10 into 1 .. 11.
			const double s = (axis->maxVal() - axis->minVal()) / h * delta.y();
			axis->setMinMaxValues(axis->minVal() + s, axis->maxVal() + s);
		}
	}
	m_updateEnabled = true;
	updateChart();
}


void QPLTChartWidget::contextMenuEvent(QContextMenuEvent * event) {
	// The actions are created at the first use and belong to the widget, so they outlast the menu,
	// which is built anew on the stack for each request.
	if (m_editChartAction == nullptr) {
		// there is no chart or series editor: both entries are shown disabled
		m_editChartAction = new QAction(tr("Edit &chart..."), this);
		m_editChartAction->setEnabled(false);
		m_editSeriesAction = new QAction(tr("Edit &series..."), this);
		m_editSeriesAction->setEnabled(false);
		m_exportAction = new QAction(tr("Export chart to image file..."), this);
		connect(m_exportAction, &QAction::triggered, this, &QPLTChartWidget::exportChartAsPicture);
	}
	QMenu menu(this);
	menu.addAction(m_editChartAction);
	menu.addAction(m_editSeriesAction);
	menu.addAction(m_exportAction);
	menu.exec(event->globalPos());
}


// *** Picture export ***

QImage QPLTChartWidget::chartImage() {
	if (width() <= 0 || height() <= 0)
		return QImage();
	QImage image(width(), height(), QImage::Format_RGB32);
	QPainter painter(&image);
	painter.fillRect(image.rect(), palette().color(QPalette::Window));
	drawAll(&painter, true);
	painter.end();
	return image;
}


// Returns false for an empty widget, a name without an extension, an image format that cannot be
// written, or a file error. The extension chooses the format regardless of case: "plot.PNG" is
// written as png.
bool QPLTChartWidget::saveChartImage(const QString & fileName) {
	const QImage image = chartImage();
	if (image.isNull())
		return false;
	const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
	if (format.isEmpty())
		return false;
	// written beside the target and renamed: an existing file stays whole on failure
	QSaveFile file(fileName);
	if (!file.open(QIODevice::WriteOnly))
		return false;
	if (!image.save(&file, format.constData())) {
		file.cancelWriting();
		return false;
	}
	// Only here does the new file take the target's place; a write error noticed earlier makes
	// this return false.
	return file.commit();
}


void QPLTChartWidget::exportChartAsPicture() {
	const QString fileName = QFileDialog::getSaveFileName(this, tr("Export chart as image"), QString(),
														  tr("Images (*.png *.xpm *.bmp *.jpg )"));
	// An empty name means the dialog was cancelled, which is not reported as a failure.
	if (fileName.isEmpty())
		return;
	if (!saveChartImage(fileName))
		QMessageBox::warning(this, tr("Export chart as image"),
							 tr("The chart could not be saved as image file '%1'.").arg(QDir::toNativeSeparators(fileName)));
}


// *** Chart document ***

void QPLTChartWidget::write(QDomDocument & doc, QDomElement & parent) const {
	QDomElement chart = doc.createElement(QStringLiteral("QPLTChart"));
	parent.appendChild(chart);
	chart.setAttribute(QStringLiteral("X2AxisVisible"), m_x2AxisVisible ? QStringLiteral("1") : QStringLiteral("0"));
	chart.setAttribute(QStringLiteral("Y2AxisVisible"), m_y2AxisVisible ? QStringLiteral("1") : QStringLiteral("0"));
	// read() finds the axes by these names, so the texts have to be the same in both methods; the
	// order of the elements does not matter to it.
	m_x1Axis->write(QStringLiteral("X1 Axis"), doc, chart);
	m_y1Axis->write(QStringLiteral("Y1 Axis"), doc, chart);
	m_x2Axis->write(QStringLiteral("X2 Axis"), doc, chart);
	m_y2Axis->write(QStringLiteral("Y2 Axis"), doc, chart);
	QDomElement list = doc.createElement(QStringLiteral("ChartSeriesList"));
	chart.appendChild(list);
	for (const QPLTAbstractChartSeries * s : m_series)
		s->write(doc, list);
	QDomElement axisFont = doc.createElement(QStringLiteral("AxisLabelFont"));
	axisFont.appendChild(doc.createTextNode(font().toString()));
	chart.appendChild(axisFont);
	QDomElement tickFont = doc.createElement(QStringLiteral("TickLabelFont"));
	tickFont.appendChild(doc.createTextNode(m_tickLabelFont.toString()));
	chart.appendChild(tickFont);
	QDomElement margins = doc.createElement(QStringLiteral("Margins"));
	margins.setAttribute(QStringLiteral("Left"), QString::number(m_marginLeft));
	margins.setAttribute(QStringLiteral("Right"), QString::number(m_marginRight));
	margins.setAttribute(QStringLiteral("Top"), QString::number(m_marginTop));
	margins.setAttribute(QStringLiteral("Bottom"), QString::number(m_marginBottom));
	chart.appendChild(margins);
}


// Applies what is present and leaves a setting alone when its attribute or element is missing.
// Series already in the chart stay, and the ones read are added to them, with new ids where they
// clash.
void QPLTChartWidget::read(const QDomElement & root) {
	if (root.isNull() || root.tagName() != QLatin1String("QPLTChartDocument"))
		return;
	const QDomElement chart = root.firstChildElement(QStringLiteral("QPLTChart"));
	if (chart.isNull())
		return;

	int value = 0;
	if (intAttribute(chart, QStringLiteral("X2AxisVisible"), value))
		setX2AxisVisible(value != 0);
	if (intAttribute(chart, QStringLiteral("Y2AxisVisible"), value))
		setY2AxisVisible(value != 0);

	for (QDomElement e = chart.firstChildElement(QStringLiteral("QPLTChartAxis")); !e.isNull();
		 e = e.nextSiblingElement(QStringLiteral("QPLTChartAxis")))
	{
		const QString name = e.attribute(QStringLiteral("Name"));
		QPLTChartAxis * axis = nullptr;
		if (name == QLatin1String("X1 Axis"))
			axis = m_x1Axis;
		else if (name == QLatin1String("Y1 Axis"))
			axis = m_y1Axis;
		else if (name == QLatin1String("X2 Axis"))
			axis = m_x2Axis;
		else if (name == QLatin1String("Y2 Axis"))
			axis = m_y2Axis;
		// An element with an unknown name is skipped and the remaining axes are still read.
		if (axis != nullptr)
			axis->read(e);
	}

	const QDomElement list = chart.firstChildElement(QStringLiteral("ChartSeriesList"));
	if (!list.isNull()) {
		for (QDomElement e = list.firstChildElement(QStringLiteral("QPLTDefaultChartSeries")); !e.isNull();
			 e = e.nextSiblingElement(QStringLiteral("QPLTDefaultChartSeries")))
		{
			QPLTDefaultChartSeries * s = new QPLTDefaultChartSeries(this);
			// Read before it is added, because addSeries() files the series under the id and axes
			// it has at that moment.
			s->read(e);
			addSeries(s);
		}
	}

	// The margins come after the axis visibility on purpose: setX2AxisVisible() and
	// setY2AxisVisible() may raise the top and right margin. A stored top margin of 30 would be
	// lifted to a bottom margin of 50 and is put back to 30 here.
	const QDomElement margins = chart.firstChildElement(QStringLiteral("Margins"));
	if (!margins.isNull()) {
		if (intAttribute(margins, QStringLiteral("Left"), value))
			setMarginLeft(value);
		if (intAttribute(margins, QStringLiteral("Right"), value))
			setMarginRight(value);
		if (intAttribute(margins, QStringLiteral("Top"), value))
			setMarginTop(value);
		if (intAttribute(margins, QStringLiteral("Bottom"), value))
			setMarginBottom(value);
	}
	// axes and series are read without signals: show them
	updateChart();
}


QString QPLTChartWidget::chartSettings() const {
	QDomDocument doc;
	// The element name has to be the one read() checks for, so that setChartSettings() accepts
	// this text again.
	QDomElement root = doc.createElement(QStringLiteral("QPLTChartDocument"));
	doc.appendChild(root);
	write(doc, root);
	return doc.toString(1);
}


// read() is reached after both checks have passed, so a refused text leaves the chart as it was.
void QPLTChartWidget::setChartSettings(const QString & text) {
	// the DOM parser keeps what it read before an error: a text that is not well-formed is
	// ignored; nor is a text parsed whose elements nest far deeper than a chart document does
	if (!wellFormedAndShallow(text))
		return;
	QDomDocument doc;
	if (!doc.setContent(text))
		return;
	read(doc.documentElement());
}
