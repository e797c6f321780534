/*
 * Measures, paints and exports a borrowed pixmap. setCurrentRect() works out the scaled size,
 * which drawItem() then fills from the unscaled pixmap, while the export block carries the pixmap
 * at its own size as PNG.
 */
#include "QtVela_ReportFrameItemImage.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>

namespace QtVela {

ReportFrameItemImage::ReportFrameItemImage(const QPixmap * pixmap, QPaintDevice * device, double width,
										   double spaceAfter, double spaceBefore, bool pageBreakAfter,
										   double maxHeight) :
	ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_pixmap(pixmap),
	m_maxHeight(maxHeight)
{
}


void ReportFrameItemImage::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Image;
	block.sourceType = "ReportFrameItemImage";
	// Without a usable pixmap the block is still appended, with no picture data.
	if (m_pixmap != nullptr && !m_pixmap->isNull()) {
		QBuffer buffer(&block.pngData);
		if (buffer.open(QIODevice::WriteOnly))
			m_pixmap->save(&buffer, "PNG");
	}
	blocks.push_back(block);
}


void ReportFrameItemImage::drawItem(QPainter * painter, QPointF & position) {
	if (m_pixmap == nullptr)
		return;
	QRect target(static_cast<int>(position.x()), static_cast<int>(position.y()),
				 static_cast<int>(m_currentRect.width()), static_cast<int>(m_currentRect.height()));
	painter->drawPixmap(target, *m_pixmap);
}


void ReportFrameItemImage::setCurrentRect() {
	if (m_pixmap == nullptr || m_pixmap->isNull()) {
		m_currentRect = QRectF(0, 0, 0, 0);
		return;
	}
	QPixmap scaled = m_pixmap->scaledToWidth(static_cast<int>(m_width), Qt::FastTransformation);
	double limit = m_maxHeight > 0 ? m_maxHeight : m_width;
	// A 300 x 450 picture at width 600 becomes 600 x 900; with no maxHeight the limit is 600, so
	// it shrinks to 400 x 600.
	if (scaled.height() > limit)
		scaled = m_pixmap->scaledToHeight(static_cast<int>(limit), Qt::FastTransformation);
	m_currentRect = QRectF(0, 0, scaled.width(), scaled.height());
}

} // namespace QtVela
