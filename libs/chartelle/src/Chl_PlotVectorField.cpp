/*
 * Draws a vector field in two layers on one painter: the construction lines first, then the arrows
 * of the Qwt base class on top. A draw pass enters at drawSeries, which hands the construction
 * lines to drawBoundaryLines and the arrows to the base. drawBoundaryLines chooses the pen for
 * each group of lines, and drawLines maps, clips and paints them with whatever pen is then set.
 * The arrow limits stored by setArrowAttributes take effect through the arrowLength override.
 */
#include "Chl_PlotVectorField.h"

#include <algorithm>
#include <vector>

#include <QPainter>

#include <qwt_scale_map.h>
#include <qwt_vectorfield_symbol.h>

namespace CHL {

namespace {

/*! Draws the horizontal ('horizontal' set) or vertical lines with the painter's pen. */
void drawLines(QPainter * painter, const std::vector<RESFILE::ConstructionLine2D> & lines, bool horizontal,
			   const QRectF & rect, const QwtScaleMap & xMap, const QwtScaleMap & yMap)
{
	// Taken from the current pen, so the margin for vertical lines grows with the line width: 1
	// for a pen of width 1, 2 for its boundary lines.
	const double penWidth = painter->pen().widthF();
	const double left = rect.left();
	const double right = rect.left() + rect.width();
	const double top = rect.top();
	const double bottom = rect.top() + rect.height();
	for (const RESFILE::ConstructionLine2D & l : lines) {
		if (horizontal) {
			// The cast drops the fraction, so 120.7 becomes 120 and the line lies on a whole
			// pixel.
			const double y = static_cast<int>(yMap.transform(l.position));
			if (y < top + 1 || y > bottom + 1)
				continue;
			const double a = static_cast<int>(xMap.transform(l.start));
			const double b = static_cast<int>(xMap.transform(l.end));
			// Start and end may map in either order, for example on an inverted axis, so they are
			// sorted before clipping. With edges 10 and 110, ends 150 and 40 give 40 to 110; ends
			// 120 and 150 give 120 to 110, which the next test drops as wholly outside.
			const double x0 = std::max(std::min(a, b), left);
			const double x1 = std::min(std::max(a, b), right);
			if (x0 <= x1)
				painter->drawLine(QLineF(x0, y, x1, y));
		}
		else {
			const double x = static_cast<int>(xMap.transform(l.position));
			if (x < left - penWidth || x > right + penWidth)
				continue;
			const double a = static_cast<int>(yMap.transform(l.start));
			const double b = static_cast<int>(yMap.transform(l.end));
			const double y0 = std::max(std::min(a, b), top);
			const double y1 = std::min(std::max(a, b), bottom);
			if (y0 <= y1)
				painter->drawLine(QLineF(x, y0, x, y1));
		}
	}
}

} // namespace


PlotVectorField::PlotVectorField(const QString & title) :
	QwtPlotVectorField(title),
	m_constructionLines(KOR::Unit(1)),
	m_constructionLinePen(Qt::black)
{
	setRenderHint(QwtPlotItem::RenderAntialiased, true);
}


PlotVectorField::~PlotVectorField() = default;


void PlotVectorField::setArrowAttributes(bool thinArrow, double maxLength, double minLength,
										 double magnitudeScaleFactor)
{
	// The item takes ownership of the symbol and deletes the previous one.
	if (thinArrow)
		setSymbol(new QwtVectorFieldThinArrow(6.0));
	else
		setSymbol(new QwtVectorFieldArrow(6.0, 1.0));
	m_maxArrowLength = maxLength;
	m_minArrowLength = minLength;
	setMagnitudeScaleFactor(magnitudeScaleFactor);
}


void PlotVectorField::setArrowColor(const QColor & color) {
	// Changing a copy of the current pen keeps its width and style.
	QPen p = pen();
	p.setColor(color);
	setPen(p);
	setBrush(QBrush(color));
}


QColor PlotVectorField::arrowColor() const {
	return brush().color();
}


void PlotVectorField::setRasterEnabled(bool enabled) {
	setPaintAttribute(QwtPlotVectorField::FilterVectors, enabled);
}


bool PlotVectorField::rasterEnabled() const {
	return testPaintAttribute(QwtPlotVectorField::FilterVectors);
}


void PlotVectorField::setConstructionLines(const RESFILE::ConstructionLines2D & lines) {
	m_constructionLines = lines;
}


double PlotVectorField::arrowLength(double magnitude) const {
	const double length = QwtPlotVectorField::arrowLength(magnitude);
	// Tested before the minimum, which would otherwise give a zero vector a visible arrow. With
	// limits 5 and 50, a length of 2 becomes 5 and 70 becomes 50.
	if (length == 0)
		return 0;
	if (length < m_minArrowLength)
		return m_minArrowLength;
	return std::min(length, m_maxArrowLength);
}


void PlotVectorField::drawBoundaryLines(QPainter * painter, const QRectF & canvasRect, const QwtScaleMap & xMap,
										const QwtScaleMap & yMap) const
{
	if (m_constructionLinePen.style() == Qt::NoPen)
		return;
	painter->save();
	painter->setBrush(Qt::NoBrush);
	painter->setPen(m_constructionLinePen);
	drawLines(painter, m_constructionLines.m_horizontalLines, true, canvasRect, xMap, yMap);
	drawLines(painter, m_constructionLines.m_verticalLines, false, canvasRect, xMap, yMap);
	// boundary lines twice as wide (a cosmetic pen of width 0 draws one pixel)
	QPen boundaryPen(m_constructionLinePen);
	// Width 1.5 becomes 3; width 0 cannot be doubled and becomes 2.
	boundaryPen.setWidthF(m_constructionLinePen.widthF() > 0 ? 2 * m_constructionLinePen.widthF() : 2);
	painter->setPen(boundaryPen);
	drawLines(painter, m_constructionLines.m_horizontalBoundaryLines, true, canvasRect, xMap, yMap);
	drawLines(painter, m_constructionLines.m_verticalBoundaryLines, false, canvasRect, xMap, yMap);
	painter->restore();
}


void PlotVectorField::drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								 const QRectF & canvasRect, int from, int to) const
{
	painter->setRenderHint(QPainter::Antialiasing, false);
	drawBoundaryLines(painter, canvasRect, xMap, yMap);
	// The painter still has antialiasing off here, so the item's own setting must be put back
	// before the arrows are drawn.
	painter->setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
	QwtPlotVectorField::drawSeries(painter, xMap, yMap, canvasRect, from, to);
}

} // namespace CHL
