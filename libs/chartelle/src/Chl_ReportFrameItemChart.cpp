/*
 * Draws a chart owned by the caller into a report through the shared print helpers, testing a
 * guarded pointer before it measures or draws, as the chart may be deleted first.
 */
#include "Chl_ReportFrameItemChart.h"

#include <QCoreApplication>

#include "Chl_Chart.h"
#include "Chl_ReportChartSupport.h"

namespace CHL {

ReportFrameItemChart::ReportFrameItemChart(Chart * chart, QPaintDevice * device, double width,
										   unsigned int spaceAfter, unsigned int spaceBefore, bool pageBreakAfter) :
	QtVela::ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_chart(chart)
{
}


ReportFrameItemChart::~ReportFrameItemChart() = default;


// The rectangle is a copy, so a chart resized or deleted later shows in it only after this has run
// again.
void ReportFrameItemChart::setCurrentRect() {
	if (m_chart.isNull()) {
		m_currentRect = QRectF(0, 0, 0, 0);
		return;
	}
	const QRect geometry = m_chart->geometry();
	m_currentRect = QRectF(geometry.left(), geometry.top(), geometry.width(), geometry.height());
}


void ReportFrameItemChart::drawItem(QPainter * painter, QPointF & position) {
	// QPointer turns null by itself when the chart is destroyed, so the item may outlive it.
	if (m_chart.isNull())
		return;
	ReportChartSupport::renderPrintChart(*m_chart, painter, position, true);
}


void ReportFrameItemChart::appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const {
	ReportChartSupport::appendChartBlock(*this, QStringLiteral("ReportFrameItemChart"),
										 QCoreApplication::translate("ReportFrameItemChart", "Chart."), blocks);
}

} // namespace CHL
