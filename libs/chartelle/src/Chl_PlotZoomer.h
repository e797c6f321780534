#ifndef Chl_PlotZoomerH
#define Chl_PlotZoomerH

#include <QRectF>
#include <QStack>

#include <qwt_plot_zoomer.h>

#include "Chl_PlotPickerText.h"

namespace CHL {

class ChartAxis;

/*! The rectangle zoomer of a chart's canvas, writing the zoomed ranges into the chart model.

	Left button drag: zoom rectangle (a drag of 9 pixels or less in both directions is ignored,
	smaller rectangles grow to 51 x 51 pixels about their centre); Ctrl + left button: back to
	the zoom base (automatic scaling on); right button: one step back. On a chart with a model
	every zoom step goes into the model's axis ranges and switches automatic scaling off; on any
	other plot the zoomer only changes the plot's scales.

	Wheel (after setWheelZoomEnabled(true)): one step of the zoom stack per notch, about the
	mouse position (a notch forward shows 80 % of the range), so that the right button steps
	back through wheel steps as through rectangles. A notch back that shows all the data, or
	nearly as much as the whole chart, shows the whole chart.

	The zoom base is the whole chart as it is drawn (followScales() after every drawing):
	the axes follow the data, and on proportional axes the data fits into the canvas whole.
	Going back to it, by the right button, the wheel or zoomToWhole(), switches the model's
	automatic scaling on again.

	The coordinates under the mouse are written in a framed box on a light background, which
	stays readable over a colour map; it is moved to stay inside the canvas.

	Pick mode: after enablePickMarkerPositionMode() the next click emits selected(QPointF) to the
	receivers connected beforehand, then disconnects them and returns to rectangle zooming.
*/
class PlotZoomer : public QwtPlotZoomer {
	Q_OBJECT
public:
	/*! The zoomer for 'xAxis' and 'yAxis' on 'canvas' (no immediate replot); 'axis' is the
		chart's bottom x axis for date-time labels (may be null).
	*/
	PlotZoomer(int xAxis, int yAxis, QWidget * canvas, const ChartAxis * axis);

	/*! The next click picks a point instead of drawing a zoom rectangle. */
	void enablePickMarkerPositionMode();
	bool isPickMarkerPositionMode() const { return m_pickMarkerPositionMode; }

	/*! Zooming with the mouse wheel; off at construction. */
	void setWheelZoomEnabled(bool enabled) { m_wheelZoom = enabled; }
	bool isWheelZoomEnabled() const { return m_wheelZoom; }

	/*! Back to the zoom base with the model's automatic scaling on, also when the zoom stack
		is at its base already; emits zoomed().
	*/
	void zoomToWhole();
	/*! Zooms to 'rect' as one step from the zoom base (the steps before are forgotten); the
		whole chart for the base itself.
	*/
	void zoomFromBase(const QRectF & rect);
	/*! At the zoom base: the base becomes the plot's scales as they are drawn now. Nothing
		while zoomed.
	*/
	void followScales();
	/*! The zoom steps are forgotten without rescaling: the plot's scales as they are become
		the zoom base.
	*/
	void leaveZoomSteps();
	/*! The view shows 'rect' now (the panner moved it): the current zoom step becomes that
		range, at the base a step of its own; without rescaling.
	*/
	void takeRange(const QRectF & rect);
	/*! True while zoomed to the range 'rect' (the current zoom step is that range). */
	bool showsZoomOf(const QRectF & rect) const;

	/*! Composes the tracker text; the chart fills its unit texts. */
	PlotPickerText	m_pickerText;

	/*! The range a notch forward shows of the current one. */
	static constexpr double WHEEL_FACTOR = 0.8;
	/*! A notch back to a range of at least this part of the whole chart (in width or in
		height) shows the whole chart: the canvas moves a little with the width of the axis
		labels, so that steps back do not end exactly where the steps forward began.
	*/
	static constexpr double WHOLE_CHART_PART = 0.97;

protected:
	QwtText trackerText(const QPoint & pos) const override;
	/*! The box of the tracker text: the text with a margin, inside the canvas. */
	QRect trackerRect(const QFont & font) const override;
	/*! Draws the box (background and frame) and the text in it. */
	void drawTracker(QPainter * painter) const override;
	/*! Zooms about the mouse position while wheel zooming is on; otherwise the base's handling. */
	void widgetWheelEvent(QWheelEvent * event) override;
	void begin() override;
	/*! Ends the selection; leaves the pick mode when it is on. */
	bool end(bool ok = true) override;
	/*! Accepts any pick; rejects fewer than two points and rectangles of at most 9 x 9
		pixels; grows others to at least 51 x 51 pixels about the centre.
	*/
	bool accept(QPolygon & points) const override;
	/*! Writes the current zoom rectangle into the chart model (see class comment). */
	void rescale() override;
	/*! The base's size; 1e-50 high on a chart whose model has a logarithmic left axis. */
	QSizeF minZoomSize() const override;

private:
	/*! The model's axes follow the data again (the zoom stack at its base). */
	void showWhole();
	/*! Replaces the zoom stack without rescaling and without signal. */
	void setStackQuietly(const QStack<QRectF> & stack, int index);

	bool	m_pickMarkerPositionMode = false;
	bool	m_wheelZoom = false;
	/*! True while the stack is replaced quietly: rescale() does nothing then. */
	bool	m_quiet = false;
};

} // namespace CHL

#endif // Chl_PlotZoomerH
