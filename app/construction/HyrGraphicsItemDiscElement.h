#ifndef HyrGraphicsItemDiscElementH
#define HyrGraphicsItemDiscElementH

#include <QGraphicsRectItem>
#include <QObject>

/*! One grid cell of the construction view: a selectable rectangle in the material's colour
	(transparent for void cells), filled once more with the selected-cells colour while selected.

	A left click selects the cell (with Shift: extends the view's selection to it) once the press
	has been handled; the press itself stays unaccepted so that the view starts its rubber band.
*/
class HyrGraphicsItemDiscElement : public QObject, public QGraphicsRectItem {
	Q_OBJECT
public:
	enum { Type = UserType + 1 };

	/*! Cell (i, j) with the rectangle (x, y, width, height) in scene units; z value 2. */
	HyrGraphicsItemDiscElement(unsigned int i, unsigned int j, QGraphicsItem * parent,
							   double x, double y, double width, double height);

	int type() const override { return Type; }

	/*! Solid brush of the colour. */
	void setColor(const QColor & color);

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

	/*! Column. */
	unsigned int	m_i;
	/*! Row, counted from the bottom. */
	unsigned int	m_j;

protected:
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;

private slots:
	/*! Selects the cell after a click. */
	void selectRightAfterEvent();
	/*! Extends the view's selection to the cell after a shift-click. */
	void shiftSelectRightAfterEvent();
};

#endif // HyrGraphicsItemDiscElementH
