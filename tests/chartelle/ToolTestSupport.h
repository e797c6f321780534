#ifndef ToolTestSupportH
#define ToolTestSupportH

#include <QLocale>

#include <qwt_plot.h>

#include <Chl_AbstractChartModel.h>
#include <Chl_ChartSeries.h>

#include "ChartTestSupport.h"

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

/*! Sets the default locale for the life time of the object. */
class DefaultLocale {
public:
	explicit DefaultLocale(const QLocale & locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
	~DefaultLocale() { QLocale::setDefault(m_saved); }
private:
	QLocale	m_saved;
};

} // namespace test

#endif // ToolTestSupportH
