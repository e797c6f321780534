/*
 * Paints a rectangle item in layers: the base class draws fill and frame, then come the hatch
 * lines, the two side edges once more, and last the outline of a selected item. The order matters,
 * as each layer covers the ones before it.
 */
#include "QtVela_GraphicsRectItemWithHatch.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "QtVela_RectHatchingFunctions.h"

namespace QtVela {

GraphicsRectItemWithHatch::GraphicsRectItemWithHatch(HatchingType type, double distance) :
	QGraphicsRectItem(nullptr),
	m_type(type),
	m_distance(distance),
	m_hatchPen(QBrush(Qt::black), 1, Qt::SolidLine),
	m_rotated(false)
{
}


void GraphicsRectItemWithHatch::setHatchPen(const QPen & pen) {
	m_hatchPen = pen;
	update(boundingRect());
}


void GraphicsRectItemWithHatch::paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) {
	// the selection is shown below, not as Qt's dashed frame
	QStyleOptionGraphicsItem plain(*option);
	// Remembered before the flag is cleared in the copy; the base class would otherwise draw its
	// dashed frame.
	const bool selected = plain.state & QStyle::State_Selected;
	plain.state &= ~QStyle::State_Selected;
	// leaves the item's brush on the painter, which the selection outline uses
	QGraphicsRectItem::paint(painter, &plain, widget);

	const QRectF r = rect();
	if (m_type != HT_None) {
		painter->save();
		painter->setPen(m_hatchPen);
		painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
		switch (m_type) {
			case HT_Horizontal:
				drawHorizontalLines(painter, r, m_distance);
				break;
			case HT_Vertical:
				drawVerticalLines(painter, r, m_distance);
				break;
			case HT_ObliqueLeftToRight:
				drawLinesObliqueLeftToRight(painter, r, m_distance);
				break;
			case HT_ObliqueRightToLeft:
				drawLinesObliqueRightToLeft(painter, r, m_distance);
				break;
			case HT_Cross:
				drawLinesObliqueLeftToRight(painter, r, m_distance);
				drawLinesObliqueRightToLeft(painter, r, m_distance);
				break;
			case HT_Grid:
				drawHorizontalLines(painter, r, m_distance);
				drawVerticalLines(painter, r, m_distance);
				break;
			case HT_Insulation:
				drawInsulationHatch(painter, r, m_distance, m_rotated);
				break;
			// An unknown value draws no lines, but the side edges below are still repeated.
			default:
				break;
		}
		// Brings back the pen and brush the base class left, so the hatch settings do not reach
		// the selection outline.
		painter->restore();
		// the side edges again, over the hatch
		painter->save();
		painter->setPen(pen());
		painter->setBrush(Qt::NoBrush);
		painter->drawLine(QLineF(r.x(), r.y(), r.x(), r.y() + r.height()));
		painter->drawLine(QLineF(r.x() + r.width(), r.y(), r.x() + r.width(), r.y() + r.height()));
		painter->restore();
	}

	if (selected) {
		painter->save();
		QPen outline = pen();
		// An item pen of width 2 gives an outline of 6; a cosmetic pen of width 0 stays at 0,
		// which Qt draws one pixel wide.
		outline.setWidthF(3 * outline.widthF());
		outline.setColor(Qt::black);
		painter->setPen(outline);
		painter->drawRect(r);
		painter->restore();
	}
}

} // namespace QtVela
