/*
 * Paints one assignment area of the sketch and reports the mouse passing over it. The scene
 * supplies the rectangle and the style; paint() derives the colour from style, selection and grey
 * state and passes it to drawArea(), which serves both the area and the marker that stands in for
 * a very small one. Setters only store state and request a repaint.
 */
#include "V2D_AreaAssignmentGraphicsItem.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "V2D_GraphicsScene2D.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"

namespace V2D {

AreaAssignmentGraphicsItem::AreaAssignmentGraphicsItem(const AreaAssignment & area, int kind, QGraphicsItem * parent) :
	QGraphicsRectItem(parent),
	m_name(area.m_name),
	m_kind(kind)
{
	init();
}


AreaAssignmentGraphicsItem::AreaAssignmentGraphicsItem(const MarkedArea & area, int kind, QGraphicsItem * parent) :
	QGraphicsRectItem(parent),
	m_name(area.m_name),
	m_kind(kind)
{
	init();
}


void AreaAssignmentGraphicsItem::init() {
	setZValue(1.5);
	setFlag(QGraphicsItem::ItemIsSelectable);
	setAcceptHoverEvents(true);
}


void AreaAssignmentGraphicsItem::setStyle(const AreaStyle & style) {
	m_color = style.m_color;
	m_alpha = style.m_alpha;
	m_brushStyle = style.m_brush;
	m_visible = style.m_visible;
	// The flag is kept in m_visible as well, because isVisible() is also false while a parent item
	// is hidden, and style() has to return the item's own setting.
	setVisible(m_visible);
	update();
}


AreaStyle AreaAssignmentGraphicsItem::style() const {
	return AreaStyle(m_color, m_alpha, m_brushStyle, m_visible);
}


void AreaAssignmentGraphicsItem::setGreyed(bool greyed) {
	m_greyed = greyed;
	update();
}


void AreaAssignmentGraphicsItem::drawArea(QPainter * painter, const QRectF & rect, const QColor & color,
										  Qt::BrushStyle brushStyle)
{
	QColor outline;
	if (brushStyle != Qt::NoBrush) {
		// A pattern brush leaves gaps between its lines, so the plain colour goes underneath
		// first.
		painter->fillRect(rect, color);
		QColor hatch = color.darker(185);
		hatch.setAlpha(color.alpha());
		painter->setBrush(QBrush(hatch, brushStyle));
		outline = hatch.darker(160);
	}
	else {
		painter->setBrush(Qt::NoBrush);
		outline = color.darker(180);
	}
	QPen pen(outline, 1);
	pen.setCosmetic(true);
	painter->setPen(pen);
	painter->drawRect(rect);
}


void AreaAssignmentGraphicsItem::paint(QPainter * painter, const QStyleOptionGraphicsItem * /*option*/,
									   QWidget * /*widget*/)
{
	const Qt::BrushStyle brushStyle = static_cast<Qt::BrushStyle>(m_brushStyle);
	QColor color = m_color;
	color.setAlpha(std::clamp(m_alpha, 0, 255));
	// Selection makes the area more opaque by 40, up to the limit: 120 becomes 160, 240 becomes
	// 255.
	if (isSelected())
		color.setAlpha(std::min(color.alpha() + 40, 255));
	if (m_greyed)
		color = greyOf(color);
	const QRectF r = rect();

	painter->save();
	drawArea(painter, r, color, brushStyle);

	// areas too small to be seen get a marker square of 7 x 7 device pixels
	const QTransform & t = painter->transform();
	const double sx = std::fabs(t.m11());
	const double sy = std::fabs(t.m22());
	// The test for positive scales protects the divisions below. At a scale of 0.5 an area 6 units
	// wide covers 3 pixels and gets the marker; hx is then 3.5 / 0.5 = 7, so the marker spans 14
	// units, which are 7 pixels again.
	if (sx > 0 && sy > 0 && std::max(sx, sy) < 10 && (r.width() * sx < 4 || r.height() * sy < 4)) {
		QColor markerColor = m_color;
		markerColor.setAlpha(std::max(200, color.alpha()));
		const double hx = 3.5 / sx;
		const double hy = 3.5 / sy;
		const QRectF marker(r.center().x() - hx, r.center().y() - hy, 2 * hx, 2 * hy);
		drawArea(painter, marker, markerColor, brushStyle);
		QPen pen(markerColor.darker(200), 2);
		pen.setCosmetic(true);
		painter->setPen(pen);
		painter->setBrush(Qt::NoBrush);
		painter->drawRect(marker);
	}
	painter->restore();
}


void AreaAssignmentGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent * event) {
	GraphicsScene2D::sendStatusMessage(scene(), QStringLiteral("AssignmentArea"));
	QGraphicsRectItem::hoverEnterEvent(event);
}


void AreaAssignmentGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent * event) {
	GraphicsScene2D::sendStatusMessage(scene(), QString());
	QGraphicsRectItem::hoverLeaveEvent(event);
}


void AreaAssignmentGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	// The base class is not called, since its handler would change the selection by itself.
	event->accept();
}

} // namespace V2D
