#ifndef Chl_PlotPannerH
#define Chl_PlotPannerH

#include <qwt_plot_panner.h>

namespace CHL {

/*! Drags the canvas of a chart and writes the new axis ranges into the chart model, with
	automatic scaling off (only the plot's scales change on a plot without a chart model).
*/
class PlotPanner : public QwtPlotPanner {
	Q_OBJECT
public:
	explicit PlotPanner(QWidget * canvas);

protected:
	void moveCanvas(int dx, int dy) override;
};

} // namespace CHL

#endif // Chl_PlotPannerH
