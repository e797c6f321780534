#ifndef Chl_PlotLayoutH
#define Chl_PlotLayoutH

#include <qwt_plot_layout.h>

namespace CHL {

/*! The layout of a chart's plot: lays the plot out as if its frames had no width. */
class PlotLayout : public QwtPlotLayout {
public:
	PlotLayout();
	~PlotLayout() override;

	/*! The base's layout with QwtPlotLayout::IgnoreFrames added to 'options'. */
	void activate(const QwtPlot * plot, const QRectF & plotRect, Options options = Options()) override;
};

} // namespace CHL

#endif // Chl_PlotLayoutH
