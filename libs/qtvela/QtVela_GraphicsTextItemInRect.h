#ifndef QtVela_GraphicsTextItemInRectH
#define QtVela_GraphicsTextItemInRectH

#include <QColor>
#include <QGraphicsTextItem>
#include <QPen>

#include "QtVela_Export.h"

namespace QtVela {

/*! A text item drawn on a filled, framed box that reaches 'margin' beyond the text's bounding
	rectangle on every side: the labels of marker lines. GUI thread only.
*/
class QTVELA_EXPORT GraphicsTextItemInRect : public QGraphicsTextItem {
public:
	/*! White box, frame of width 2 (black, solid, square cap, bevel join), margin 2. */
	explicit GraphicsTextItemInRect(const QString & text, QGraphicsItem * parent = nullptr);

	QColor boxColor() const { return m_boxColor; }
	void setBoxColor(const QColor & color) { m_boxColor = color; }
	QPen boxPen() const { return m_boxPen; }
	void setBoxPen(const QPen & pen) { m_boxPen = pen; }
	double margin() const { return m_margin; }
	void setMargin(double margin) { m_margin = margin; }

	/*! The box, then the text. */
	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

private:
	QColor	m_boxColor;
	QPen	m_boxPen;
	double	m_margin;
};

} // namespace QtVela

#endif // QtVela_GraphicsTextItemInRectH
