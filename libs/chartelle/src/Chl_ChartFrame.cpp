/*
 * Draws an off-screen chart through ChartRenderer into a rectangle whose height follows from the
 * requested width and the chart widget's current size.
 */
#include "Chl_ChartFrame.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

#include <qwt_plot_renderer.h>

#include "Chl_Chart.h"
#include "Chl_ChartRenderer.h"

namespace CHL {

ChartFrame::ChartFrame(QObject * parent) :
	QObject(parent),
	m_chart(new Chart(nullptr))
{
}


ChartFrame::~ChartFrame() {
	// The chart was created without a parent, so Qt's object tree does not delete it.
	delete m_chart;
}


void ChartFrame::setChartModel(AbstractChartModel * model) {
	m_chart->setModel(model);
}


double ChartFrame::frameHeight(QPaintDevice * device, double width) const {
	if (device == nullptr)
		return 0;
	if (width <= 0)
		width = device->width();
	// a chart without width has no proportions to keep
	if (m_chart->width() <= 0)
		return 0;
	// A chart widget of 400 x 300 drawn 200 wide needs 200 * 300 / 400 = 150.
	return width * m_chart->height() / m_chart->width();
}


void ChartFrame::drawFrame(QPainter * painter, const QPointF & topLeft, double width) {
	if (painter == nullptr || painter->device() == nullptr)
		return;
	QPaintDevice * device = painter->device();
	if (width <= 0)
		width = device->width();
	const double height = frameHeight(device, width);
	ChartRenderer renderer;
	// The plot's background is left out, so what the painter already holds there stays visible.
	renderer.setDiscardFlags(QwtPlotRenderer::DiscardBackground);
	renderer.render(m_chart, painter, QRectF(topLeft, QSizeF(width, height)));
}

} // namespace CHL
