/*
 * Draws a filled, framed box around the text's bounding rectangle and then lets QGraphicsTextItem
 * paint the text over it.
 */
#include "QtVela_GraphicsTextItemInRect.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace QtVela {

GraphicsTextItemInRect::GraphicsTextItemInRect(const QString & text, QGraphicsItem * parent) :
	QGraphicsTextItem(text, parent),
	m_boxColor(Qt::white),
	m_boxPen(QBrush(Qt::black, Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
	m_margin(2)
{
}


void GraphicsTextItemInRect::paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) {
	const QRectF text = boundingRect();
	painter->save();
	painter->setPen(m_boxPen);
	painter->setBrush(m_boxColor);
	// For a text of 50 x 20 at (0, 0) and margin 2, the box starts at (-2, -2) and measures 54 x
	// 24.
	painter->drawRect(QRectF(text.x() - m_margin, text.y() - m_margin, text.width() + 2 * m_margin,
							 text.height() + 2 * m_margin));
	painter->restore();
	QStyleOptionGraphicsItem copy(*option);
	QGraphicsTextItem::paint(painter, &copy, widget);
}

} // namespace QtVela
