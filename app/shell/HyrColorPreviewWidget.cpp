/*
 * Paints a small sample scene in which two translucent colours lie over gridded layers, with a
 * legend below. The setters store a colour and schedule a repaint; paintEvent() then computes the
 * whole geometry afresh from the current widget size. Painting order carries the effect: layers
 * first, then the samples blended over them, then the legend.
 */
#include "HyrColorPreviewWidget.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace {

/*! Fills the rectangle, draws grid lines of the spacing inside it (clipped to it) and outlines
	it; the outline pen stays set.
*/
void drawGridRect(QPainter & p, const QRectF & rect, const QColor & color, double spacing) {
	p.fillRect(rect, color);
	p.save();
	p.setClipRect(rect, Qt::ReplaceClip);
	p.setPen(QPen(QColor(40, 40, 40, 75), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	// Starts at 1 and stops short of the far edge, since the outline covers both borders. The loop
	// ends only for a positive spacing.
	for (int k = 1; rect.left() + k * spacing < rect.left() + rect.width(); ++k) {
		const double x = rect.left() + k * spacing;
		p.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
	}
	for (int k = 1; rect.top() + k * spacing < rect.top() + rect.height(); ++k) {
		const double y = rect.top() + k * spacing;
		p.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
	}
	// Drops the clip and the thin grid pen; with the clip still set, the outer half of the outline
	// would be cut off.
	p.restore();
	p.setPen(QPen(QColor(30, 30, 30), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	// Outlines only as long as the painter has no brush; with one set, this would fill over the
	// grid.
	p.drawRect(rect);
}

} // namespace


HyrColorPreviewWidget::HyrColorPreviewWidget(QWidget * parent) :
	QWidget(parent),
	m_highlightColor(64, 64, 64, 196),
	m_selectionColor(0, 0, 96, 128)
{
	setMinimumSize(420, 150);
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}


void HyrColorPreviewWidget::setHighlightColor(const QColor & color) {
	m_highlightColor = color;
	update();
}


void HyrColorPreviewWidget::setSelectionColor(const QColor & color) {
	m_selectionColor = color;
	update();
}


void HyrColorPreviewWidget::paintEvent(QPaintEvent * /*event*/) {
	QPainter p(this);
	p.setRenderHint(QPainter::Antialiasing, false);
	p.fillRect(rect(), palette().brush(QPalette::Base));

	// Leaves 8 pixels at the left, right and top and 30 below for the legend. At 420 x 150 this
	// gives w = 404, h = 112 and a spacing of 112 / 12 = 9.33; the floor of 5 applies once h is
	// below 60.
	const double w = width() - 16;
	const double h = height() - 38;
	const double spacing = std::max(h / 12, 5.0);

	struct Layer {
		double	m_x;
		double	m_width;
		QColor	m_color;
	};
	// 0.59 is the sum of the four shares before it (0.12 + 0.23 + 0.14 + 0.10), so the layers join
	// without a gap.
	const double x5 = 8 + 0.59 * w;
	// the last layer ends at w, 16 pixels before the right edge
	const Layer layers[] = {
		{ 8,			0.12 * w,	QColor(20, 200, 205) },
		{ 8 + 0.12 * w,	0.23 * w,	QColor(245, 160, 60) },
		{ 8 + 0.35 * w,	0.14 * w,	QColor(130, 125, 110) },
		{ 8 + 0.49 * w,	0.10 * w,	QColor(45, 195, 115) },
		{ x5,			w - x5,		QColor(245, 245, 245) },
	};
	for (const Layer & layer : layers)
		drawGridRect(p, QRectF(layer.m_x, 8, layer.m_width, h), layer.m_color, spacing);

	// Spans 0.2 to 0.6 of the width, so the colour is seen over several layers at once; the
	// selection sample lies on the light last layer.
	p.fillRect(QRectF(8 + 0.2 * w, 8 + 0.3 * h, 0.4 * w, 0.4 * h), m_highlightColor);
	p.fillRect(QRectF(8 + 0.68 * w, 8 + 0.3 * h, 0.2 * w, 0.4 * h), m_selectionColor);

	// legend
	const QColor textColor = palette().color(QPalette::Text);
	p.setPen(QPen(textColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	const QFontMetrics fm = p.fontMetrics();
	const int lh = fm.lineSpacing();
	const double t = height() - lh - 5;
	// Centres the 10 pixel colour box in the text line: a line of 16 pixels puts it 3 below t.
	const double b = t + (lh - 10) / 2.0;

	const QString highlightText = tr("Highlight");
	const int a1 = fm.horizontalAdvance(highlightText);
	p.drawText(QRectF(8, t, a1, lh), Qt::AlignLeft | Qt::AlignVCenter, highlightText);
	// Margin 8 plus gap 8 after the text. A text 50 wide puts the box at 66, and the next text at
	// 66 + 18 + 8 = 92.
	const double x1 = a1 + 16;
	p.setBrush(m_highlightColor);
	p.drawRect(QRectF(x1, b, 18, 10));

	QPen pen = p.pen();
	pen.setColor(textColor);
	p.setPen(pen);
	const QString selectionText = tr("Selection");
	const int a2 = fm.horizontalAdvance(selectionText);
	const double x2 = x1 + 26;
	p.drawText(QRectF(x2, t, a2, lh), Qt::AlignLeft | Qt::AlignVCenter, selectionText);
	p.setBrush(m_selectionColor);
	p.drawRect(QRectF(x2 + a2 + 8, b, 18, 10));
}
