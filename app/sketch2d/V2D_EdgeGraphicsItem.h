#ifndef V2D_EdgeGraphicsItemH
#define V2D_EdgeGraphicsItemH

#include <QGraphicsLineItem>
#include <QPen>

#include "V2D_Edge.h"

namespace V2D {

/*! The line of one edge of the sketch: an interface (6 pixels, solid), a contact condition
	(6 pixels, dashed), a boundary between two materials (1 pixel, solid) or an open material
	side (1 pixel, dash-dot); 2 pixels wider while selected. Drawn in the edge colour, black
	while selected or greyed. Interfaces and contact conditions lie above the generated edges.
	Selection by mouse belongs to the scene: a press is only accepted here.
*/
class EdgeGraphicsItem : public QGraphicsLineItem {
public:
	enum { Type = QGraphicsItem::UserType + 2 };

	/*! Keeps a copy of 'edge'; z value 3 for interfaces and contact conditions, else 2;
		selectable, hover events on.
	*/
	explicit EdgeGraphicsItem(const Edge & edge, QGraphicsItem * parent = nullptr);

	int type() const override { return Type; }

	/*! The record the item shows. */
	const Edge & edge() const { return m_edge; }

	void setGreyed(bool greyed);
	bool isGreyed() const { return m_greyed; }

	/*! The line item's bounding rectangle moved in by 0.25 on every side. */
	QRectF boundingRect() const override;
	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

	/*! The cosmetic pen the line is drawn with in the current state. */
	QPen drawingPen() const;

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;

private:
	Edge	m_edge;
	bool	m_greyed = false;
};

} // namespace V2D

#endif // V2D_EdgeGraphicsItemH
