#ifndef V2D_MaterialAssignmentGraphicsItemH
#define V2D_MaterialAssignmentGraphicsItemH

#include <QGraphicsRectItem>

#include "V2D_MaterialAssignment.h"

namespace V2D {

/*! The rectangle of one material assignment in the sketch, filled with the material colour.
	Drawn half transparent and raised above the other materials while selected; greyed, it is
	drawn in the grey of equal brightness (light blue while selected).
	Selection by mouse belongs to the scene: a press is only accepted here.
*/
class MaterialAssignmentGraphicsItem : public QGraphicsRectItem {
public:
	enum { Type = QGraphicsItem::UserType + 1 };

	/*! Keeps a copy of 'materialAssignment'; selectable, hover events on, z value 0. */
	explicit MaterialAssignmentGraphicsItem(const MaterialAssignment & materialAssignment,
											QGraphicsItem * parent = nullptr);

	int type() const override { return Type; }

	/*! The record the item shows. */
	const MaterialAssignment & materialAssignment() const { return m_materialAssignment; }

	void setGreyed(bool greyed);
	bool isGreyed() const { return m_greyed; }

	/*! Exactly the rectangle: no margin for a pen, so that neighbours only touch. */
	QRectF boundingRect() const override;
	/*! The rectangle as a path. */
	QPainterPath shape() const override;
	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

	/*! The colour the item is filled with: see the class description. */
	QColor fillColor() const;

protected:
	QVariant itemChange(GraphicsItemChange change, const QVariant & value) override;
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;

private:
	MaterialAssignment	m_materialAssignment;
	bool				m_greyed = false;
};

/*! The grey of equal brightness (11 red + 16 green + 5 blue) / 32, integer division of the 8-bit
	channels; the alpha of 'color' is kept.
*/
QColor greyOf(const QColor & color);

} // namespace V2D

#endif // V2D_MaterialAssignmentGraphicsItemH
