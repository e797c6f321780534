/*
 * Shows one edge as a line whose look is worked out at paint time from the edge type, the
 * selection and the greyed state. Hovering reports to the scene, and a press is accepted so that
 * the scene's selection stands.
 */
#include "V2D_EdgeGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "V2D_GraphicsScene2D.h"

namespace V2D {

EdgeGraphicsItem::EdgeGraphicsItem(const Edge & edge, QGraphicsItem * parent) :
	QGraphicsLineItem(parent),
	m_edge(edge)
{
	const bool fromProject = edge.type() == Edge::ET_Boundary || edge.type() == Edge::ET_Contact;
	setZValue(fromProject ? 3 : 2);
	setFlag(QGraphicsItem::ItemIsSelectable);
	setAcceptHoverEvents(true);
}


void EdgeGraphicsItem::setGreyed(bool greyed) {
	m_greyed = greyed;
	update();
}


QRectF EdgeGraphicsItem::boundingRect() const {
	return QGraphicsLineItem::boundingRect().adjusted(0.25, 0.25, -0.25, -0.25);
}


QPen EdgeGraphicsItem::drawingPen() const {
	int width = 1;
	Qt::PenStyle style = Qt::SolidLine;
	switch (m_edge.type()) {
		case Edge::ET_Boundary:
			width = 6;
			break;
		case Edge::ET_Contact:
			width = 6;
			style = Qt::DashLine;
			break;
		case Edge::ET_OpenInterface:
			style = Qt::DashDotLine;
			break;
		default:
			break;
	}
	// Width 6 becomes 8 and width 1 becomes 2.
	if (isSelected())
		width = width == 6 ? 8 : 2;
	const QColor color = (isSelected() || m_greyed) ? QColor(Qt::black) : m_edge.color();
	QPen pen(color, width, style);
	// A cosmetic pen keeps its width in pixels at any zoom.
	pen.setCosmetic(true);
	return pen;
}


void EdgeGraphicsItem::paint(QPainter * painter, const QStyleOptionGraphicsItem * /*option*/, QWidget * /*widget*/) {
	painter->save();
	// The pen goes to the painter, not to the item, so selecting the line does not change its
	// shape or bounding rectangle.
	painter->setPen(drawingPen());
	painter->drawLine(line());
	painter->restore();
}


void EdgeGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent * event) {
	GraphicsScene2D::sendStatusMessage(scene(), QStringLiteral("Edge"));
	QGraphicsLineItem::hoverEnterEvent(event);
}


void EdgeGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent * event) {
	GraphicsScene2D::sendStatusMessage(scene(), QString());
	QGraphicsLineItem::hoverLeaveEvent(event);
}


void EdgeGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	// Without the base class call, the item's own selection handling does not run.
	event->accept();
}

} // namespace V2D
