#ifndef Chl_PlotRescalerH
#define Chl_PlotRescalerH

#include <QRectF>
#include <QSizeF>

#include <qwt_plot_rescaler.h>

namespace CHL {

class Chart;

/*! Keeps the x axis and the left y axis of a chart in proportion, allowing for the ratio of
	their units (1 m on x as long as 1000 mm on y). The chart enables it for proportional axes
	and calls setAdjustingLeftAxis().

	The axes show the chart's range to show (Chart::rangeToShow(): the whole data, or the
	range the model's axes are set to) whole: one length per pixel on both axes, the larger of
	the two that the range needs, and the axis with room to spare grows upwards from the
	range's minimum. So a change of the canvas size or of the range never cuts the range.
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

	/*! The x and left y ranges that show 'range' (x: left to right, y: top to bottom, both
		increasing) whole on a canvas of 'pixels' with one length per pixel on both axes, as
		the rescaler's ratio says; 'range' itself for an empty canvas or an invalid range.
	*/
	QRectF fitted(const QRectF & range, const QSizeF & pixels) const;

	/*! Fits the range to show into the canvas as it is now. */
	using QwtPlotRescaler::rescale;

protected:
	/*! Fits the chart's range to show into the canvas of 'newSize' (the old size does not matter). */
	void rescale(const QSize & oldSize, const QSize & newSize) const override;

private:
	Chart *	m_chart;
};

} // namespace CHL

#endif // Chl_PlotRescalerH
