/*
 * Lets the base class move the plot's scales, then reads the resulting ranges back from the plot
 * and stores them in the chart's model as fixed limits. A plot that is no Chart, or a chart
 * without a cartesian model, leaves after the scale change.
 */
#include "Chl_PlotPanner.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include "Chl_AbstractCartesianChartModel.h"
#include "Chl_Chart.h"

namespace CHL {

PlotPanner::PlotPanner(QWidget * canvas) :
	QwtPlotPanner(canvas)
{
}


void PlotPanner::moveCanvas(int dx, int dy) {
	// Has to run first: the scale divisions read below are the ones it sets.
	QwtPlotPanner::moveCanvas(dx, dy);
	Chart * chart = dynamic_cast<Chart *>(plot());
	if (chart == nullptr)
		return;
	AbstractCartesianChartModel * model = dynamic_cast<AbstractCartesianChartModel *>(chart->model());
	if (model == nullptr)
		return;

	struct Axis {
		AbstractChartModel::AxisPosition	position;
		QwtAxisId							plotAxis;
	};
	const Axis axes[] = {
		{AbstractChartModel::AxisX, QwtAxis::XBottom},
		{AbstractChartModel::AxisYLeft, QwtAxis::YLeft},
		{AbstractChartModel::AxisYRight, QwtAxis::YRight}
	};
	for (const Axis & a : axes) {
		// A disabled y axis keeps its model settings; the x axis is written without asking.
		if (a.position != AbstractChartModel::AxisX
			&& !model->axisData(a.position, AbstractCartesianChartModel::AxisEnabled).toBool())
		{
			continue;
		}
		const QwtScaleDiv & div = chart->axisScaleDiv(a.plotAxis);
		model->setAxisData(false, a.position, AbstractCartesianChartModel::AxisAutoScale);
		model->setAxisData(div.lowerBound(), a.position, AbstractCartesianChartModel::AxisMinimum);
		model->setAxisData(div.upperBound(), a.position, AbstractCartesianChartModel::AxisMaximum);
	}
	// a moved view is no longer the whole chart
	chart->notePan();
}

} // namespace CHL
