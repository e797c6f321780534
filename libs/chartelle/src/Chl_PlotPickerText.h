#ifndef Chl_PlotPickerTextH
#define Chl_PlotPickerTextH

#include <QPoint>
#include <QString>

#include <qwt_picker.h>
#include <qwt_text.h>


class QwtPlot;

namespace CHL {

class ChartAxis;

/*! Composes the coordinates text that the canvas tools show under the mouse.

	The text lists x and the left y value with their unit texts ("12.5 h, 20 C"), adds the right
	y value when a right unit is set, and over a colour grid (first series of a chart, value unit
	set) the grid value instead of the right y value. On a date-time x axis the x part is the
	axis' label one interval type finer than its tick labels. Numbers use the default locale.
	A unit text that is empty or "undefined" counts as no unit.
*/
class PlotPickerText {
public:
	/*! 'xAxis' is the chart's bottom x axis (may be null: no date-time labels); not owned. */
	explicit PlotPickerText(const ChartAxis * xAxis);

	/*! The text for the canvas position 'pos' of 'plot' with the tool's rubber band; empty when
		disabled.
	*/
	QwtText composeTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand,
							   const QPoint & pos) const;

	/*! Unit text of the bottom x axis. */
	QString				m_xUnit;
	/*! Unit text of the left y axis. */
	QString				m_yLeftUnit;
	/*! Unit text of the right y axis. */
	QString				m_yRightUnit;
	/*! Unit text of colour-grid values. */
	QString				m_valueUnit;
	/*! False gives an empty text. */
	bool				m_enabled = true;
	/*! The chart's bottom x axis; not owned. */
	const ChartAxis *	m_xAxis;
};

} // namespace CHL

#endif // Chl_PlotPickerTextH
