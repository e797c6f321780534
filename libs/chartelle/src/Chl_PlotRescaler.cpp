#include "Chl_PlotRescaler.h"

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
	setAspectRatio(0.0);
	const QwtAxisId adjusted = adjustLeft ? QwtAxis::YLeft : QwtAxis::XBottom;
	setReferenceAxis(adjustLeft ? QwtAxis::XBottom : QwtAxis::YLeft);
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


QwtInterval PlotRescaler::syncScale(QwtAxisId axis, const QwtInterval & reference, const QSize & size) const {
	const QwtInterval interval = QwtPlotRescaler::syncScale(axis, reference, size);
	return QwtInterval(interval.minValue() + m_offset, interval.maxValue() + m_offset);
}

} // namespace CHL
