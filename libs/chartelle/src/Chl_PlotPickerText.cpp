/*
 * Turns a canvas pixel into axis values through the plot's canvas maps, formats them with their
 * units and lets the rubber band choose the parts. Over a colour grid a second step then replaces
 * that choice.
 */
#include "Chl_PlotPickerText.h"

#include <cmath>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include "Chl_Chart.h"
#include "Chl_ChartAxis.h"
#include "Chl_ColorGridSeries.h"
#include "Chl_PlotSpectrogram.h"

namespace CHL {

namespace {

/*! True for a unit text that names a unit. */
bool hasUnit(const QString & unit) {
	return !unit.isEmpty() && unit != QLatin1String("undefined");
}

// Six significant digits with the locale's separators: 12.3456789 with "h" gives "12.3457 h" in an
// English locale.
QString part(double value, const QString & unit) {
	return QString("%L1 %2").arg(value, 0, 'g', -1).arg(unit);
}

} // namespace


PlotPickerText::PlotPickerText(const ChartAxis * xAxis) :
	m_xAxis(xAxis)
{
}


QwtText PlotPickerText::composeTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand,
										   const QPoint & pos) const
{
	if (!m_enabled || plot == nullptr)
		return QwtText();

	const double x = plot->canvasMap(QwtAxis::XBottom).invTransform(pos.x());
	const double y1 = plot->canvasMap(QwtAxis::YLeft).invTransform(pos.y());
	const double y2 = plot->canvasMap(QwtAxis::YRight).invTransform(pos.y());

	// the unit as the client shows it
	auto shown = [this](AbstractChartModel::AxisPosition axis, const QString & unit) {
		return m_unitText && hasUnit(unit) ? m_unitText(axis, unit) : unit;
	};
	QString xText = part(x, shown(AbstractChartModel::AxisX, m_xUnit));
	if (m_xText)
		xText = m_xText(x);
	else if (m_xAxis != nullptr && m_xAxis->isDateTime())
		xText = m_xAxis->label(x, 1).text();
	const QString y1Text = part(y1, shown(AbstractChartModel::AxisYLeft, m_yLeftUnit));
	const QString y2Text = part(y2, shown(AbstractChartModel::AxisYRight, m_yRightUnit));

	QString text;
	switch (rubberBand) {
		case QwtPicker::HLineRubberBand:
			text = xText;
			break;
		case QwtPicker::VLineRubberBand:
			// Both texts go into one arg() call, so a percent sign followed by a digit inside a
			// unit is not taken for a place marker.
			text = hasUnit(m_yRightUnit) ? QString("%1, %2").arg(y1Text, y2Text) : y1Text;
			break;
		default:
			if (hasUnit(m_yRightUnit))
				text = QString("%1, %2, %3").arg(xText, y1Text, y2Text);
			else
				text = QString("%1, %2").arg(xText, y1Text);
	}

	// the value of a colour grid under the mouse replaces the right y value
	const Chart * chart = dynamic_cast<const Chart *>(plot);
	// Overrides the switch above for any rubber band: over a grid, x and the left y value are
	// listed even if the band alone would show fewer parts.
	if (hasUnit(m_valueUnit) && chart != nullptr) {
		const ColorGridSeries * grid = dynamic_cast<const ColorGridSeries *>(chart->seriesAt(0));
		if (grid != nullptr && grid->spectrogram() != nullptr && m_gridText) {
			const QString own = m_gridText(x, y1);
			text = own.isEmpty() ? QString("%1, %2").arg(xText, y1Text) : own;
		}
		else if (grid != nullptr && grid->spectrogram() != nullptr) {
			const PlotSpectrogram * spectrogram = grid->spectrogram();
			// outside the grid value() gives the border cell's value: no value is shown there
			const QRectF bounds = spectrogram->boundingRect();
			// NaN means "no value" both outside the bounds and where value() itself gives NaN, so
			// one test below covers both. With x bounds 0 to 10, x = 12 leaves only the
			// coordinates.
			double v = std::nan("");
			if (bounds.isValid() && x >= bounds.left() && x <= bounds.right()
				&& y1 >= bounds.top() && y1 <= bounds.bottom())
			{
				v = spectrogram->value(x, y1);
			}
			if (std::isnan(v))
				text = QString("%1, %2").arg(xText, y1Text);
			else
				text = QString("%1, %2, %3").arg(xText, y1Text, part(v, shown(AbstractChartModel::AxisYRight, m_valueUnit)));
		}
	}

	// Plain text keeps tags in a unit or client text from being read as rich text.
	return QwtText(text, QwtText::PlainText);
}

} // namespace CHL
