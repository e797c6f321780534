#ifndef ToolTestSupportH
#define ToolTestSupportH

#include <QLocale>

#include <qwt_plot.h>

#include <Chl_AbstractChartModel.h>
#include <Chl_ChartSeries.h>

#include "ChartTestSupport.h"
#include "TestLocale.h"

namespace test {

/*! A chart that the tests give a model and series, as the chart widget does. */
class ToolChart : public CountingChart {
public:
	/*! Not owned. */
	void setModel(CHL::AbstractChartModel * model) { m_model = model; }
	/*! Owned by the chart from now on. */
	void appendSeries(CHL::ChartSeries * series) { m_series.append(series); }

	/*! Fixed scales: x 0..100, left 0..10, right 0..1000. */
	void setTestScales() {
		setAxisScale(QwtAxis::XBottom, 0, 100);
		setAxisScale(QwtAxis::YLeft, 0, 10);
		setAxisScale(QwtAxis::YRight, 0, 1000);
		setAxisVisible(QwtAxis::YRight, true);
		QwtPlot::replot();
	}
};

} // namespace test

#endif // ToolTestSupportH
