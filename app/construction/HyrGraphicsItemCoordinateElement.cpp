/*
 * Draws a ball with an off-centre highlight around m_center. setSize() adapts the item's
 * rectangle, which the base class uses for bounds and hit tests, and paint() takes its radius from
 * the same m_size, so a resize has to go through setSize() instead of writing the field.
 */
#include "HyrGraphicsItemCoordinateElement.h"

#include <QPainter>
#include <QRadialGradient>

HyrGraphicsItemCoordinateElement::HyrGraphicsItemCoordinateElement(bool highlighted, QGraphicsItem * parent,
																   double x, double y) :
	QGraphicsRectItem(x - 3, y - 3, 6, 6, parent),
	m_highlighted(highlighted),
	m_center(x, y),
	m_size(5)
{
	setZValue(highlighted ? 160 : 50);
}


void HyrGraphicsItemCoordinateElement::setSize(double s) {
	m_size = s;
	// Half the side is 0.7 * s: s = 10 gives a square of 14 around the centre.
	setRect(m_center.x() - 0.7 * s, m_center.y() - 0.7 * s, 1.4 * s, 1.4 * s);
}


void HyrGraphicsItemCoordinateElement::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *) {
	const double r = 0.7 * m_size;
	painter->save();
	painter->translate(m_center);
	QRadialGradient gradient(QPointF(0, 0), r, QPointF(0.2 * r, 0.2 * r));
	if (m_highlighted) {
		gradient.setColorAt(0, Qt::white);
		gradient.setColorAt(0.8, QColor(0, 0, 150));
		gradient.setColorAt(1, QColor(0, 0, 128));
	}
	else {
		gradient.setColorAt(0, QColor(255, 0, 0));
		gradient.setColorAt(0.8, QColor(128, 0, 0));
		gradient.setColorAt(1, QColor(64, 0, 0));
	}
	painter->setPen(Qt::NoPen);
	painter->setBrush(gradient);
	painter->drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));
	painter->restore();
}
