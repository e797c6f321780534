#include "QtVela_ReportFrameItemBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QBuffer>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include "QtVela_Assert.h"

namespace QtVela {

ReportFrameItemBase::ReportFrameItemBase(QPaintDevice * device, double width, double spaceAfter,
										 double spaceBefore, bool pageBreakAfter) :
	m_paintDevice(device),
	m_currentRect(0, 0, 0, 0),
	m_width(width),
	m_visible(true),
	m_spaceBefore(spaceBefore),
	m_spaceAfter(spaceAfter),
	m_xPos(0),
	m_pageBreakAfter(pageBreakAfter),
	m_noYStep(false),
	m_startX(0),
	m_drawItemRect(false)
{
}


ReportFrameItemBase::~ReportFrameItemBase() = default;


static std::string fixedNumber(double value) {
	char buffer[64];
	std::snprintf(buffer, sizeof(buffer), "%f", value);
	return buffer;
}


std::string ReportFrameItemBase::posText() const {
	std::string text = typeName(*this) + "\n";
	text += "b: " + fixedNumber(m_spaceBefore) + "\n";
	text += "h: " + fixedNumber(m_currentRect.height()) + "\n";
	text += "a: " + fixedNumber(m_spaceAfter) + "\n\n";
	return text;
}


void ReportFrameItemBase::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Other;
	block.sourceType = QString::fromStdString(typeName(*this));
	blocks.push_back(block);
}


QRectF ReportFrameItemBase::rect() {
	setCurrentRect();
	return QRectF(m_currentRect.x(), m_currentRect.y(), m_currentRect.width(),
				  m_spaceBefore + m_currentRect.height() + m_spaceAfter);
}


void ReportFrameItemBase::setNoYStep(bool on) {
	m_noYStep = on;
	if (on)
		m_pageBreakAfter = false;
}


void ReportFrameItemBase::draw(QPainter * painter, QPointF & position) {
	if (m_drawItemRect) {
		painter->save();
		painter->setPen(QPen(Qt::red, 10));
		painter->drawRect(QRectF(m_xPos, position.y(), m_currentRect.width(),
								 m_spaceBefore + m_currentRect.height() + m_spaceAfter));
		painter->restore();
	}
	setStartPos(position);
	drawItem(painter, position);
	setEndPos(position);
}


void ReportFrameItemBase::setStartPos(QPointF & position) {
	position.setY(position.y() + m_spaceBefore);
	m_startX = position.x();
	position.setX(m_xPos);
}


void ReportFrameItemBase::setEndPos(QPointF & position) {
	if (!m_noYStep)
		position.setY(position.y() + m_currentRect.height() + m_spaceAfter);
	position.setX(m_startX);
}


void ReportFrameItemBase::setInternals(ReportFrameItemBase * other) const {
	QTVELA_ASSERT(other != nullptr);
	other->m_paintDevice = m_paintDevice;
	other->m_currentRect = m_currentRect;
	other->m_width = m_width;
	other->m_visible = m_visible;
	other->m_spaceBefore = m_spaceBefore;
	other->m_spaceAfter = m_spaceAfter;
	other->m_pageBreakAfter = m_pageBreakAfter;
	other->m_xPos = m_xPos;
}


bool ReportFrameItemBase::renderItemToPng(QByteArray & png) const {
	// measuring and drawing change only the cached rectangle and the drawing state
	ReportFrameItemBase * self = const_cast<ReportFrameItemBase *>(this);
	self->setCurrentRect();
	// a device of printer resolution would give pictures of thousands of pixels a side (a chart
	// across an A4 page at 1200 dpi: 8000 x 4000 pixels, 128 MB in memory): the picture is drawn
	// scaled down to the export resolution
	double dpiX = 0;
	double dpiY = 0;
	if (m_paintDevice != nullptr) {
		dpiX = m_paintDevice->logicalDpiX();
		dpiY = m_paintDevice->logicalDpiY();
	}
	const double scaleX = dpiX > MAX_EXPORT_DPI ? MAX_EXPORT_DPI / dpiX : 1.0;
	const double scaleY = dpiY > MAX_EXPORT_DPI ? MAX_EXPORT_DPI / dpiY : 1.0;
	int w = std::max(1, static_cast<int>(m_currentRect.width() * scaleX));
	int h = std::max(1, static_cast<int>(m_currentRect.height() * scaleY));
	QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::white);
	// Drawn with the device's resolution, as on the page: what is sized in points (the fonts of
	// charts and sketches, which the chart renderer scales by the resolution of the device it
	// paints on) keeps its printed size when the painter then scales the drawing down. The
	// picture says the export resolution afterwards.
	const auto setResolution = [&image](double x, double y) {
		const int dpmX = static_cast<int>(std::lround(x / 0.0254));
		const int dpmY = static_cast<int>(std::lround(y / 0.0254));
		if (dpmX > 0)
			image.setDotsPerMeterX(dpmX);
		if (dpmY > 0)
			image.setDotsPerMeterY(dpmY);
	};
	setResolution(dpiX, dpiY);
	{
		QPainter painter(&image);
		painter.scale(scaleX, scaleY);
		QPointF position(0, 0);
		self->drawItem(&painter, position);
		painter.end();
	}
	setResolution(dpiX * scaleX, dpiY * scaleY);
	png.clear();
	QBuffer buffer(&png);
	if (!buffer.open(QIODevice::WriteOnly))
		return false;
	return image.save(&buffer, "PNG");
}

} // namespace QtVela
