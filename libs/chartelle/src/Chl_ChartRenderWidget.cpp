#include "Chl_ChartRenderWidget.h"

#include <cmath>

#include <QPainter>

#include "Chl_Chart.h"
#include "Chl_ChartRenderer.h"

namespace CHL {

ChartRenderWidget::ChartRenderWidget(QWidget * parent) :
	QWidget(parent)
{
}


void ChartRenderWidget::paintEvent(QPaintEvent * event) {
	QWidget::paintEvent(event);
	if (m_chart == nullptr)
		return;
	// a ratio that is no positive number has no picture rectangle
	if (!(m_aspectRatio > 0) || !std::isfinite(m_aspectRatio))
		return;

	// the picture rectangle keeps the aspect ratio and fits the widget, top left anchored
	int w = width();
	int h = static_cast<int>(w / m_aspectRatio);
	if (h > height()) {
		h = height();
		w = static_cast<int>(h * m_aspectRatio);
	}

	ChartRenderer renderer;
	renderer.setDiscardFlags(m_discardFlags);
	renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales);

	QPainter painter(this);
	painter.drawRect(0, 0, w, h);
	const QRect inner(1, 1, w - 2, h - 2);
	painter.fillRect(inner, Qt::white);

	// the export size in screen pixels
	const int dpi = logicalDpiX();
	const int exportWidth = static_cast<int>(m_widthMM / 25.4 * dpi);
	const int exportHeight = static_cast<int>(m_heightMM / 25.4 * dpi);
	if (exportWidth < 1 || exportHeight < 1 || inner.width() < 1 || inner.height() < 1)
		return;

	m_chart->prepareForVectorExport(!m_discardFlags.testFlag(QwtPlotRenderer::DiscardLegend), m_dataReduction);
	painter.setWindow(0, 0, exportWidth, exportHeight);
	painter.setViewport(inner);
	painter.setRenderHint(QPainter::Antialiasing, true);
	renderer.render(m_chart, &painter, QRectF(0, 0, exportWidth, exportHeight));
	painter.end();
	m_chart->resetAfterVectorExport();
}

} // namespace CHL
