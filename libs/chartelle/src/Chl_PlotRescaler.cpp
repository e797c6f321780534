/*
 * Fits the chart's range to the canvas: rescale() asks the chart for the range, fitted() widens it
 * to the canvas proportions, and updateScales() applies the intervals. setAdjustingLeftAxis()
 * chooses the reference axis and the ratio fitted() works with; before that call the ratio is 0
 * and counts as 1.
 */
#include "Chl_PlotRescaler.h"

#include <algorithm>

#include <qwt_interval.h>

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include "Chl_AbstractCartesianChartModel.h"
#include "Chl_Chart.h"

namespace CHL {

PlotRescaler::PlotRescaler(Chart * chart) :
	QwtPlotRescaler(chart != nullptr ? chart->canvas() : nullptr, QwtAxis::XBottom, QwtPlotRescaler::Expanding),
	m_chart(chart)
{
	setRescalePolicy(QwtPlotRescaler::Fitting);
	setExpandingDirection(QwtPlotRescaler::ExpandUp);
	setAspectRatio(0.0);
}


void PlotRescaler::setAdjustingLeftAxis(bool adjustLeft) {
	// Clears the ratio of the axis adjusted before, which may now be the reference axis.
	setAspectRatio(0.0);
	const QwtAxisId adjusted = adjustLeft ? QwtAxis::YLeft : QwtAxis::XBottom;
	setReferenceAxis(adjustLeft ? QwtAxis::XBottom : QwtAxis::YLeft);
	// Set before the units are read, so that every way out below without a factor leaves 1.
	setAspectRatio(adjusted, 1.0);

	const AbstractCartesianChartModel * model = m_chart == nullptr ? nullptr
		: dynamic_cast<const AbstractCartesianChartModel *>(m_chart->model());
	if (model == nullptr)
		return;
	try {
		const KOR::Unit xUnit(model->axisData(AbstractChartModel::AxisX,
											  AbstractCartesianChartModel::AxisUnitId).toUInt());
		const KOR::Unit yUnit(model->axisData(AbstractChartModel::AxisYLeft,
											  AbstractCartesianChartModel::AxisUnitId).toUInt());
		double factor = 1;
		unsigned int operation = 0;
		if (adjustLeft)
			yUnit.relate_to(xUnit, factor, operation);
		else
			xUnit.relate_to(yUnit, factor, operation);
		const unsigned int multiply = 3;
		if (operation == multiply)
			setAspectRatio(adjusted, factor);
	}
	catch (KOR::Exception &) {
		// units without a factor between them: the axes keep the ratio 1
	}
}


QRectF PlotRescaler::fitted(const QRectF & range, const QSizeF & pixels) const {
	// The negated comparisons also turn away NaN sizes.
	if (!range.isValid() || !(pixels.width() > 0) || !(pixels.height() > 0))
		return range;
	// lengths of the adjusted axis count 'ratio' times as much as those of the reference axis
	const bool xIsReference = referenceAxis() == QwtAxis::XBottom;
	double ratio = aspectRatio(xIsReference ? QwtAxis::YLeft : QwtAxis::XBottom);
	if (!(ratio > 0))
		ratio = 1;
	const double xScale = xIsReference ? 1 : ratio;
	const double yScale = xIsReference ? ratio : 1;
	// reference lengths per pixel: the larger of the two that the range needs
	const double perPixel = std::max(range.width() * xScale / pixels.width(), range.height() * yScale / pixels.height());
	return QRectF(range.left(), range.top(), perPixel * pixels.width() / xScale, perPixel * pixels.height() / yScale);
}


void PlotRescaler::rescale(const QSize &, const QSize & newSize) const {
	if (m_chart == nullptr || newSize.isEmpty())
		return;
	const QRectF range = m_chart->rangeToShow();
	if (!range.isValid())
		return;
	const QRectF f = fitted(range, QSizeF(newSize));
	// updateScales() takes one interval per axis position, so the axes not fitted here are handed
	// their current one.
	QwtInterval intervals[QwtAxis::AxisPositions];
	for (int axisPos = 0; axisPos < QwtAxis::AxisPositions; ++axisPos)
		intervals[axisPos] = interval(QwtAxisId(axisPos));
	intervals[QwtAxis::XBottom] = QwtInterval(f.left(), f.right());
	intervals[QwtAxis::YLeft] = QwtInterval(f.top(), f.bottom());
	updateScales(intervals);
}

} // namespace CHL
