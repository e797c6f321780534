#ifndef Chl_LineSeriesH
#define Chl_LineSeriesH

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QSize>
#include <QString>

#include <qwt_plot_curve.h>

#include "Chl_ChartSeries.h"

namespace CHL {

class PlotCurve;

/*! The series of line data: one PlotCurve on the chart that shows the x and y arrays of one
	series of a line-series model in place.

	The arrays belong to the caller (the model) and must stay alive until new ones are handed
	over. While the model replaces them the chart locks the series (lockSeries()); after the
	change it unlocks it, hands over the new arrays with setData() and replots.

	The look setters replot the chart (held back while the chart suppresses updates); those of
	the marker do nothing when the value does not change.
*/
class LineSeries : public ChartSeries {
	Q_OBJECT
public:
	/*! A curve with 'title', pen black, no brush, the gap flag 'gaps' and a data-reduction
		fitter of tolerance 1.0 (acting only while the curve's Fitted attribute is on),
		attached to 'chart'.
	*/
	LineSeries(Chart * chart, const QString & title, bool gaps);
	/*! As above with pen colour 'color', showing the 'count' values of 'x' and 'y'. */
	LineSeries(Chart * chart, int count, const double * x, const double * y, const QString & title,
			   bool gaps, const QColor & color);

	/*! 1. */
	int type() const override;

	/*! Hands the arrays to the curve (not copied); a count of 0 shows one point at (0, 0).
		Returns false while the curve is locked: the curve keeps its arrays then.
	*/
	bool setData(int count, const double * x, const double * y);
	/*! Whether the last setData() was accepted. */
	bool dataAccepted() const { return m_accepted; }
	/*! Hands the stored arrays over again: after values changed in place, the series data
		then has a fresh bounding rectangle.
	*/
	virtual void updateBoundaryRect();

	QPen pen() const;
	int width() const;
	QColor color() const;
	void setPen(const QPen & pen);
	/*! Changes the width of the pen only. */
	void setLineWidth(int width);
	/*! Changes the colour of the pen only. */
	void setColor(const QColor & color);

	/*! A different style resets the brush to none; the present style changes nothing. */
	void setType(QwtPlotCurve::CurveStyle style);
	/*! Switches the curve attribute QwtPlotCurve::Inverted. */
	void setInverted(bool inverted);
	/*! Without effect: the chart switches the curve's Fitted attribute around vector exports. */
	void setFitted(bool fitted);
	/*! Switches the curve attribute QwtPlotCurve::Fitted: the curve is drawn through its
		data-reduction fitter (vector exports); no replot.
	*/
	void setDataReduction(bool on);

	/*! Takes the width and the height of 'size' over where they are above 0. */
	void setLegendIconSize(const QSize & size);
	/*! 0: a filled box (no line, no symbol); else line and symbol. */
	void setLegendIconStyle(int style);
	/*! Whether the series has a legend entry. */
	void setLegendIconVisible(bool visible);

	/*! The curve brush; no replot. */
	void setBrush(const QBrush & brush);
	QBrush brush() const;

	/*! QwtSymbol::Style number of the marker; -1 for none. */
	void setMarkerStyle(int style);
	void setMarkerColor(const QColor & color);
	void setMarkerFilled(bool filled);
	/*! Width and height of the marker in pixels. */
	void setMarkerSize(unsigned int size);
	int markerStyle() const { return m_markerStyle; }

	/*! The curve. */
	const PlotCurve * curve() const;

public Q_SLOTS:
	/*! Locks the curve's data. */
	void lockSeries() override;
	/*! Releases one lock of the curve's data. */
	void unlockSeries() override;

private:
	/*! The curve, for changes. */
	PlotCurve * editCurve();
	/*! Replaces the curve's symbol by one built from the marker settings, or removes it. */
	void updateMarker();
	/*! The chart's replot, when attached. */
	void replot();

	/*! Whether the last setData() was accepted by the curve. */
	bool			m_accepted = true;
	int				m_count = 0;
	const double *	m_x = nullptr;
	const double *	m_y = nullptr;
	int				m_markerStyle = -1;
	QColor			m_markerColor;
	unsigned int	m_markerSize = 7;
	bool			m_markerFilled = true;
};

} // namespace CHL

#endif // Chl_LineSeriesH
