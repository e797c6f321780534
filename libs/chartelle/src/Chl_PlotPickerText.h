#ifndef Chl_PlotPickerTextH
#define Chl_PlotPickerTextH

#include <functional>

#include <QPoint>
#include <QString>

#include <qwt_picker.h>
#include <qwt_text.h>

#include "Chl_AbstractChartModel.h"


class QwtPlot;

namespace CHL {

class ChartAxis;

/*! Composes the coordinates text that the canvas tools show under the mouse.

	The text lists x and the left y value with their unit texts ("12.5 h, 20 C"), adds the right
	y value when a right unit is set, and over a colour grid (first series of a chart, value unit
	set) the grid value instead of the right y value. On a date-time x axis the x part is the
	axis' label one interval type finer than its tick labels. Numbers use the default locale.
	A unit text that is empty or "undefined" counts as no unit.

	A client that labels the x axis with a scale draw of its own (a calendar of its own, for
	example) gives the text of an x value in m_xText; a client that knows more about the cells of
	a colour grid than their values (what lies there, the value as its source holds it) gives
	the whole text over the grid in m_gridText. A client that shows units otherwise than by the
	names of the unit table (a degree sign, superscripts, a unit the chart does not know) gives
	the text of a unit in m_unitText.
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
	/*! When set, the text of an x value (instead of the number with its unit, or the date of
		a date-time axis).
	*/
	std::function<QString(double x)>			m_xText;
	/*! When set, the text over a colour grid for the position (x, left y): it replaces the
		coordinates and the grid value; an empty text leaves the coordinates alone.
	*/
	std::function<QString(double x, double y)>	m_gridText;
	/*! When set, the text of the unit named 'unitName' of an axis (the unit of colour-grid values
		counts as that of the right axis), instead of the name; called only for a unit text that
		names a unit. Which values the text shows still follows the names.
	*/
	std::function<QString(AbstractChartModel::AxisPosition axis, const QString & unitName)>	m_unitText;
	/*! The chart's bottom x axis; not owned. */
	const ChartAxis *	m_xAxis;
};

} // namespace CHL

#endif // Chl_PlotPickerTextH
