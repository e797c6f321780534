/*
 * Adds IgnoreFrames to the caller's options, so Qwt lays out the plot without frames.
 */
#include "Chl_PlotLayout.h"

namespace CHL {

PlotLayout::PlotLayout() = default;


PlotLayout::~PlotLayout() = default;


void PlotLayout::activate(const QwtPlot * plot, const QRectF & plotRect, Options options) {
	QwtPlotLayout::activate(plot, plotRect, options | QwtPlotLayout::IgnoreFrames);
}

} // namespace CHL
