/*
 * Draws a row's available climate quantities as a strip of coloured bars. paint() takes the bits
 * from the model's decoration role, has createTypePixmap() render them and falls back to the
 * standard drawing when there is no decoration or no room.
 */
#include "MTEOGUI_ClimateItemDelegate.h"

#include <algorithm>
#include <utility>

#include <QPainter>

namespace MTEOGUI {

namespace {
/*! Width of one quantity bar and of the whole chart in pixels. */
const int BAR_WIDTH = 6;
// Room for six bars of BAR_WIDTH; a seventh would fall outside the pixmap.
const int PIXMAP_WIDTH = 36;
}


ClimateItemDelegate::ClimateItemDelegate(Settings settings, QObject * parent) :
	QItemDelegate(parent),
	m_settings(std::move(settings))
{
}


QPixmap ClimateItemDelegate::createTypePixmap(const QBitArray & bits, const QRect & rect) const {
	const int height = rect.height() - 2;
	if (height <= 0)
		return QPixmap();
	QPixmap pixmap(PIXMAP_WIDTH, height);
	pixmap.fill(QColor(255, 255, 255, 0));
	QPainter painter(&pixmap);
	painter.setPen(Qt::NoPen);
	for (int i = 0; i < NUM_CQ; ++i) {
		if (i >= bits.size() || !bits.testBit(i))
			continue;
		painter.setBrush(m_settings.m_chartColors[static_cast<std::size_t>(i)]);
		// Each quantity keeps its place: bit 2 starts at x = 12 even when bits 0 and 1 are unset.
		painter.drawRect(BAR_WIDTH * i, 0, BAR_WIDTH, height);
	}
	painter.end();
	return pixmap;
}


void ClimateItemDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	const QVariant decoration = index.model() != nullptr ? index.model()->data(index, Qt::DecorationRole) : QVariant();
	if (!decoration.isValid()) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	const QPixmap pixmap = createTypePixmap(decoration.toBitArray(), option.rect);
	if (pixmap.isNull()) {
		QItemDelegate::paint(painter, option, index);
		return;
	}
	// The pixmap is scaled to this rectangle, so a narrow column squeezes the bars instead of
	// cutting them off.
	const QRect target(option.rect.topLeft(), QSize(std::min(option.rect.width(), PIXMAP_WIDTH), option.rect.height()));
	painter->drawPixmap(target, pixmap);
}

} // namespace MTEOGUI
