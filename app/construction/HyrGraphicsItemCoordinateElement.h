#ifndef HyrGraphicsItemCoordinateElementH
#define HyrGraphicsItemCoordinateElementH

#include <QGraphicsRectItem>
#include <QPointF>

/*! The round marker of a coordinate output in the construction view: a red ball, or a blue one
	when highlighted. Its size is set in scene units by the view after every zoom so that it
	keeps its size on screen.
*/
class HyrGraphicsItemCoordinateElement : public QGraphicsRectItem {
public:
	enum { Type = UserType + 2 };

	/*! Marker centred on (x, y), scene units; z value 160 when highlighted, else 50. */
	HyrGraphicsItemCoordinateElement(bool highlighted, QGraphicsItem * parent, double x, double y);

	int type() const override { return Type; }

	/*! The marker's diameter becomes 1.4 * s. */
	void setSize(double s);

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

	bool		m_highlighted;
	/*! Centre in scene units. */
	QPointF		m_center;
	double		m_size;
};

#endif // HyrGraphicsItemCoordinateElementH
