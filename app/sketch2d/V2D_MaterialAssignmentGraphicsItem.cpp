/*
 * Draws one material rectangle and reports hovering over it as a status message. The fill is
 * worked out at each paint from the stored colour, the greyed flag and the selection state, so a
 * change of the flag needs only a repaint. Selection also drives the stacking, through
 * itemChange().
 */
#include "V2D_MaterialAssignmentGraphicsItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include "V2D_GraphicsScene2D.h"

namespace V2D {

QColor greyOf(const QColor & color) {
	// The weights add up to 32, so white stays 255; red 200, green 100, blue 50 gives 4050 / 32 =
	// 126.
	const int g = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
	return QColor(g, g, g, color.alpha());
}


MaterialAssignmentGraphicsItem::MaterialAssignmentGraphicsItem(const MaterialAssignment & materialAssignment,
															   QGraphicsItem * parent) :
	QGraphicsRectItem(parent),
	m_materialAssignment(materialAssignment)
{
	setBrush(QBrush(m_materialAssignment.m_color, Qt::SolidPattern));
	setPen(Qt::NoPen);
	setFlag(QGraphicsItem::ItemIsSelectable);
	setAcceptHoverEvents(true);
	setZValue(0);
}


void MaterialAssignmentGraphicsItem::setGreyed(bool greyed) {
	m_greyed = greyed;
	update();
}


QRectF MaterialAssignmentGraphicsItem::boundingRect() const {
	return rect();
}


QPainterPath MaterialAssignmentGraphicsItem::shape() const {
	QPainterPath path;
	path.addRect(rect());
	return path;
}


QColor MaterialAssignmentGraphicsItem::fillColor() const {
	QColor color = m_materialAssignment.m_color;
	color.setAlphaF(isSelected() ? 0.5f : 1.0f);
	// While greyed, a selected item takes the same light blue whatever its material; the material
	// colour counts only when it is not selected.
	if (m_greyed) {
		if (isSelected())
			color = QColor(173, 216, 230, 200);
		else
			color = QColor(greyOf(color).rgb());	// opaque
	}
	return color;
}


void MaterialAssignmentGraphicsItem::paint(QPainter * painter, const QStyleOptionGraphicsItem * /*option*/,
										   QWidget * /*widget*/)
{
	// the stacking follows the selection in itemChange(), not here: painting changes nothing
	painter->save();
	painter->setPen(Qt::NoPen);
	painter->setBrush(QBrush(fillColor(), Qt::SolidPattern));
	painter->drawRect(rect());
	painter->restore();
}


QVariant MaterialAssignmentGraphicsItem::itemChange(GraphicsItemChange change, const QVariant & value) {
	// Reported after the selection took effect. setZValue() calls itemChange() again, but with a z
	// value change, which this test lets pass.
	if (change == QGraphicsItem::ItemSelectedHasChanged)
		setZValue(value.toBool() ? 1 : 0);
	return QGraphicsRectItem::itemChange(change, value);
}


void MaterialAssignmentGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent * event) {
	GraphicsScene2D::sendStatusMessage(scene(), QStringLiteral("MaterialAssignment"));
	QGraphicsRectItem::hoverEnterEvent(event);
}


void MaterialAssignmentGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent * event) {
	GraphicsScene2D::sendStatusMessage(scene(), QString());
	QGraphicsRectItem::hoverLeaveEvent(event);
}


void MaterialAssignmentGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	// The base handler is left out because it would change the selection itself; accepting keeps
	// the press from going on to items beneath.
	event->accept();
}

} // namespace V2D
