#ifndef Chl_PlotRescalerH
#define Chl_PlotRescalerH

#include <qwt_plot_rescaler.h>

namespace CHL {

class Chart;

/*! Keeps the x axis and the left y axis of a chart in proportion, allowing for the ratio of
	their units (1 m on x as long as 1000 mm on y). The chart enables it for proportional axes,
	sets m_offset to the adjusted axis' minimum and calls setAdjustingLeftAxis().
*/
class PlotRescaler : public QwtPlotRescaler {
	Q_OBJECT
public:
	/*! The rescaler on the canvas of 'chart' (a null chart gives a rescaler without canvas): policy Fitting, expanding up, aspect
		ratio 0 for all axes.
	*/
	explicit PlotRescaler(Chart * chart);

	/*! 'adjustLeft': the left axis follows the x axis, else the x axis follows the left axis.
		The adjusted axis gets the factor between the two axis units as aspect ratio (1 for
		units that do not relate by a factor, and without a chart model).
	*/
	void setAdjustingLeftAxis(bool adjustLeft);

	/*! Added to both ends of every interval the rescaler computes. */
	double	m_offset = 0;

protected:
	QwtInterval syncScale(QwtAxisId axis, const QwtInterval & reference, const QSize & size) const override;

private:
	Chart *	m_chart;
};

} // namespace CHL

#endif // Chl_PlotRescalerH
