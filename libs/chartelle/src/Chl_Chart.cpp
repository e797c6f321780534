#include "Chl_Chart.h"

#include <limits>

#include "Chl_ChartSeries.h"

namespace CHL {

Chart::Chart(QWidget * parent) :
	QwtPlot(parent),
	m_axisYLeft(this, QwtPlot::yLeft),
	m_axisYRight(this, QwtPlot::yRight),
	m_axisXTop(this, QwtPlot::xTop),
	m_axisXBottom(this, QwtPlot::xBottom),
	m_startTime(2000, 0),
	m_currentTimeIdx(std::numeric_limits<unsigned int>::max())
{
	// the chart draws when it is told to, once per burst of changes
	setAutoReplot(false);
	setFrameStyle(QFrame::NoFrame);
	setContentsMargins(0, 0, 0, 0);
	setAutoFillBackground(true);
}


Chart::~Chart() {
	qDeleteAll(m_series);
	m_series.clear();
}


const ChartSeries * Chart::seriesAt(unsigned int index) const {
	if (index >= static_cast<unsigned int>(m_series.size()))
		return nullptr;
	return m_series[static_cast<int>(index)];
}


ChartAxis * Chart::axis(ChartAxis::AxisType type) {
	switch (type) {
		case ChartAxis::AxisYLeft: return &m_axisYLeft;
		case ChartAxis::AxisYRight: return &m_axisYRight;
		case ChartAxis::AxisXBottom: return &m_axisXBottom;
		case ChartAxis::AxisXTop: return &m_axisXTop;
	}
	return nullptr;
}


const ChartAxis * Chart::axis(ChartAxis::AxisType type) const {
	return const_cast<Chart *>(this)->axis(type);
}


void Chart::setTimeFrame(const std::vector<double> & timePoints, const KOR::Time & startTime) {
	m_timePoints = timePoints;
	if (!m_timePoints.empty())
		m_currentTimeIdx = static_cast<unsigned int>(m_timePoints.size() - 1);
	m_startTime = startTime;
}


KOR::Time Chart::endDate() const {
	Q_ASSERT(!m_timePoints.empty());
	KOR::Time t = m_startTime;
	if (!m_timePoints.empty())
		t += m_timePoints.back();
	return t;
}


KOR::Time Chart::currentDate() const {
	Q_ASSERT(m_currentTimeIdx < m_timePoints.size());
	KOR::Time t = m_startTime;
	if (m_currentTimeIdx < m_timePoints.size())
		t += m_timePoints[m_currentTimeIdx];
	return t;
}


void Chart::replot() {
	if (m_noUpdateCounter > 0)
		return;
	QwtPlot::replot();
}


void Chart::prohibitUpdate() {
	++m_noUpdateCounter;
}


void Chart::allowUpdate() {
	Q_ASSERT(m_noUpdateCounter > 0);
	if (m_noUpdateCounter > 0)
		--m_noUpdateCounter;
}


void Chart::allowUpdateAndReplot() {
	allowUpdate();
	replot();
}

} // namespace CHL
