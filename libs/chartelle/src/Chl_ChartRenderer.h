#ifndef Chl_ChartRendererH
#define Chl_ChartRendererH

#include <qwt_plot_renderer.h>

namespace CHL {

/*! The renderer of the chart library's pictures (exports, their previews, printed charts).

	A chart with proportional axes (a construction in its true proportions) is drawn with its
	range to show (Chart::rangeToShow(): the whole data, or the range zoomed to) fitted into the
	canvas of the picture as the chart fits it into its own canvas, so that a picture of
	another shape shows the same cells, undistorted. The chart's own scales are as before once
	the picture is drawn. Any other plot is drawn as the base draws it.
*/
class ChartRenderer : public QwtPlotRenderer {
public:
	using QwtPlotRenderer::QwtPlotRenderer;

	void render(QwtPlot * plot, QPainter * painter, const QRectF & plotRect) const override;
	/*! The canvas of a chart with proportional axes with the fitted scales (the scales drawn
		after it show them too).
	*/
	void renderCanvas(const QwtPlot * plot, QPainter * painter, const QRectF & canvasRect,
					  const QwtScaleMap * maps) const override;
};

} // namespace CHL

#endif // Chl_ChartRendererH
