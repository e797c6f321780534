#ifndef V2D_AreaAssignmentGraphicsItemH
#define V2D_AreaAssignmentGraphicsItemH

#include <QColor>
#include <QGraphicsRectItem>

#include "V2D_AreaAssignment.h"
#include "V2D_AreaStyle.h"
#include "V2D_MarkedArea.h"

namespace V2D {

/*! The styled rectangle of a field condition, initial condition, output or marked area in the
	sketch: filled with the style colour at the style alpha and hatched with the style brush, or
	only outlined for Qt::NoBrush. Areas so small that they would vanish (narrower or lower than
	4 device pixels) get a 7 x 7 pixel marker square, unless the view is zoomed in 10 times or more.
	Selection by mouse belongs to the scene: a press is only accepted here.
*/
class AreaAssignmentGraphicsItem : public QGraphicsRectItem {
public:
	enum { Type = QGraphicsItem::UserType + 4 };

	/*! The name of 'area' and the kind (the assignment type, 6 for a marked area); yellow,
		alpha 120, Qt::BDiagPattern, visible; selectable, hover events on, z value 1.5.
	*/
	AreaAssignmentGraphicsItem(const AreaAssignment & area, int kind, QGraphicsItem * parent = nullptr);
	/*! The name of a marked area, otherwise as above. */
	AreaAssignmentGraphicsItem(const MarkedArea & area, int kind, QGraphicsItem * parent = nullptr);

	int type() const override { return Type; }

	/*! Name of the assigned definition or marked area. */
	const QString & name() const { return m_name; }
	/*! The kind the scene created the item with. */
	int kind() const { return m_kind; }

	/*! Takes colour, alpha and brush of 'style' and shows or hides the item by its visible flag. */
	void setStyle(const AreaStyle & style);
	/*! The current colour, alpha, brush and visible flag. */
	AreaStyle style() const;

	void setGreyed(bool greyed);
	bool isGreyed() const { return m_greyed; }

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

	/*! Fills 'rect' with 'color' and hatches it with 'brushStyle' in the colour darkened by 185,
		outlined in that hatch colour darkened by 160; for Qt::NoBrush only the outline, in the
		colour darkened by 180. Outlines are cosmetic lines of width 1.
	*/
	static void drawArea(QPainter * painter, const QRectF & rect, const QColor & color, Qt::BrushStyle brushStyle);

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;

private:
	void init();

	QString	m_name;
	int		m_kind;
	QColor	m_color = QColor(Qt::yellow);
	int		m_alpha = 120;
	int		m_brushStyle = Qt::BDiagPattern;
	bool	m_visible = true;
	bool	m_greyed = false;
};

} // namespace V2D

#endif // V2D_AreaAssignmentGraphicsItemH
