/*
 * Builds a frame from the derived class's chart items followed by a caption, in an order that
 * update() fixes.
 */
#include "Chl_ReportFrameTimeLineDataMultiChartVertical.h"

#include <QtVela_ReportFrameItemTextFrame.h>

namespace CHL {

ReportFrameTimeLineDataMultiChartVertical::ReportFrameTimeLineDataMultiChartVertical(QtVela::Report * report,
		QTextDocument * textDocument) :
	QtVela::ReportFrameBase(report, textDocument),
	m_caption(textDocument, nullptr),
	m_captionSpacing(0),
	m_reserved(0),
	m_captionHeight(0)
{
}


ReportFrameTimeLineDataMultiChartVertical::~ReportFrameTimeLineDataMultiChartVertical() = default;


void ReportFrameTimeLineDataMultiChartVertical::update(QPaintDevice * device, double width) {
	addChartItems(device, width);
	m_captionHeight = m_caption.frameRect(device, width).height();
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, m_captionSpacing, 0, false));
	// Comes last because the base measures the items, and the caption has to be among them.
	QtVela::ReportFrameBase::update(device, width);
}

} // namespace CHL
