/*
 * Wraps one plot item and forwards title, axis and legend changes to it, tolerating a null item.
 * The chart pointer is set only by addToChart(), and the axis methods use it to make the axis they
 * switch to visible.
 */
#include "Chl_ChartSeries.h"

#include <qwt_plot_item.h>
#include <qwt_text.h>

#include "Chl_Chart.h"

namespace CHL {

ChartSeries::ChartSeries(QwtPlotItem * item) :
	m_ser(item)
{
}


ChartSeries::ChartSeries(QwtPlotItem * item, Chart * chart) :
	m_ser(item)
{
	addToChart(chart);
}


ChartSeries::~ChartSeries() {
	if (m_chart != nullptr && m_ser != nullptr)
		m_ser->detach();
	delete m_ser;
}


void ChartSeries::addToChart(Chart * chart) {
	if (chart == nullptr || m_ser == nullptr)
		return;
	m_ser->attach(chart);
	m_chart = chart;
}


void ChartSeries::setTitle(const QString & title) {
	// The assertion acts in debug builds only; in release builds a null item is skipped and a
	// missing chart does not matter here.
	Q_ASSERT(m_ser != nullptr && m_chart != nullptr);
	if (m_ser != nullptr)
		m_ser->setTitle(title);
}


QString ChartSeries::title() const {
	if (m_ser == nullptr)
		return QString();
	return m_ser->title().text();
}


int ChartSeries::type() const {
	return 0;
}


bool ChartSeries::isLeftAxisAttached() const {
	return m_ser != nullptr && m_ser->yAxis() == QwtPlot::yLeft;
}


void ChartSeries::attachToLeftAxis() {
	if (m_ser == nullptr || m_ser->yAxis() == QwtPlot::yLeft)
		return;
	m_ser->setYAxis(QwtPlot::yLeft);
	// Before addToChart() only the item's axis changes; attaching later does not show that axis by
	// itself.
	if (m_chart != nullptr)
		m_chart->axis(ChartAxis::AxisYLeft)->setVisible(true);
}


void ChartSeries::attachToRightAxis() {
	if (m_ser == nullptr || m_ser->yAxis() != QwtPlot::yLeft)
		return;
	m_ser->setYAxis(QwtPlot::yRight);
	if (m_chart != nullptr)
		m_chart->axis(ChartAxis::AxisYRight)->setVisible(true);
}


void ChartSeries::setShowInLegend(bool show) {
	if (m_ser != nullptr)
		m_ser->setItemAttribute(QwtPlotItem::Legend, show);
}


void ChartSeries::lockSeries() {
}


void ChartSeries::unlockSeries() {
}

} // namespace CHL
