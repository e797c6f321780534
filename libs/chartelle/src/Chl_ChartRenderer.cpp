#include "Chl_ChartRenderer.h"

#include <cmath>

#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include "Chl_Chart.h"
#include "Chl_PlotRescaler.h"

namespace CHL {

namespace {

/*! The chart whose axes are kept in proportion, null for any other plot. */
const Chart * proportionalChart(const QwtPlot * plot) {
	const Chart * chart = dynamic_cast<const Chart *>(plot);
	if (chart == nullptr || chart->rescaler() == nullptr || !chart->rescaler()->isEnabled())
		return nullptr;
	return chart->rangeToShow().isValid() ? chart : nullptr;
}

/*! The axes whose scales are fitted. */
const QwtAxisId FITTED_AXES[2] = { QwtAxis::XBottom, QwtAxis::YLeft };

} // namespace


void ChartRenderer::render(QwtPlot * plot, QPainter * painter, const QRectF & plotRect) const {
	if (proportionalChart(plot) == nullptr) {
		QwtPlotRenderer::render(plot, painter, plotRect);
		return;
	}
	// the scales as the chart shows them, given back after the picture
	QwtScaleDiv divs[2];
	bool autoScale[2];
	for (int a = 0; a < 2; ++a) {
		divs[a] = plot->axisScaleDiv(FITTED_AXES[a]);
		autoScale[a] = plot->axisAutoScale(FITTED_AXES[a]);
	}
	const bool autoReplot = plot->autoReplot();
	plot->setAutoReplot(false);
	QwtPlotRenderer::render(plot, painter, plotRect);
	for (int a = 0; a < 2; ++a) {
		if (autoScale[a])
			plot->setAxisAutoScale(FITTED_AXES[a], true);
		else
			plot->setAxisScaleDiv(FITTED_AXES[a], divs[a]);
	}
	plot->updateAxes();
	plot->setAutoReplot(autoReplot);
}


void ChartRenderer::renderCanvas(const QwtPlot * plot, QPainter * painter, const QRectF & canvasRect,
								 const QwtScaleMap * maps) const
{
	const Chart * chart = proportionalChart(plot);
	if (chart == nullptr) {
		QwtPlotRenderer::renderCanvas(plot, painter, canvasRect, maps);
		return;
	}
	const QSizeF pixels(std::fabs(maps[QwtAxis::XBottom].pDist()), std::fabs(maps[QwtAxis::YLeft].pDist()));
	const QRectF fitted = chart->rescaler()->fitted(chart->rangeToShow(), pixels);
	// render() gives the chart its scales back; the scales are drawn after the canvas
	QwtPlot * p = const_cast<QwtPlot *>(plot);
	p->setAxisScale(QwtAxis::XBottom, fitted.left(), fitted.right());
	p->setAxisScale(QwtAxis::YLeft, fitted.top(), fitted.bottom());
	p->updateAxes();
	QwtScaleMap fittedMaps[QwtAxis::AxisPositions];
	for (int axisPos = 0; axisPos < QwtAxis::AxisPositions; ++axisPos)
		fittedMaps[axisPos] = maps[axisPos];
	fittedMaps[QwtAxis::XBottom].setScaleInterval(fitted.left(), fitted.right());
	fittedMaps[QwtAxis::YLeft].setScaleInterval(fitted.top(), fitted.bottom());
	QwtPlotRenderer::renderCanvas(plot, painter, canvasRect, fittedMaps);
}

} // namespace CHL
