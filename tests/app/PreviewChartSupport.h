#ifndef PreviewChartSupportH
#define PreviewChartSupportH

#include <utility>
#include <vector>

#include <QWidget>

#include <gtest/gtest.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

namespace test {

/*! The line model of a chart of the page (found by object name). */
inline CHL::LineSeriesContentModel * chartModel(QWidget * page, const char * chartName) {
	CHL::Chart * chart = page->findChild<CHL::Chart *>(chartName);
	EXPECT_NE(chart, nullptr) << chartName;
	return chart == nullptr ? nullptr : dynamic_cast<CHL::LineSeriesContentModel *>(chart->model());
}

/*! The drawn values of one series. */
inline std::vector<double> seriesX(const CHL::LineSeriesContentModel * model, int index) {
	const int n = model->seriesData(index, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
	return std::vector<double>(model->xValues(index), model->xValues(index) + n);
}
inline std::vector<double> seriesY(const CHL::LineSeriesContentModel * model, int index) {
	const int n = model->seriesData(index, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
	return std::vector<double>(model->yValues(index), model->yValues(index) + n);
}

/*! The points of one series as (x, y) pairs. */
inline std::vector<std::pair<double, double> > seriesPoints(const CHL::LineSeriesContentModel * model, int index) {
	const std::vector<double> x = seriesX(model, index);
	const std::vector<double> y = seriesY(model, index);
	std::vector<std::pair<double, double> > points;
	for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
		points.emplace_back(x[i], y[i]);
	return points;
}

/*! The left axis of the model: automatic scaling, or fixed with its minimum and maximum. */
struct LeftAxis {
	bool	m_automatic;
	double	m_minimum;
	double	m_maximum;
};
inline LeftAxis leftAxis(const CHL::LineSeriesContentModel * model) {
	return LeftAxis{
		model->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisAutoScale).toBool(),
		model->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMinimum).toDouble(),
		model->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMaximum).toDouble() };
}
/*! The left axis is fixed from 'minimum' to 'maximum'. */
inline ::testing::AssertionResult fixedLeftAxis(const CHL::LineSeriesContentModel * model, double minimum, double maximum) {
	const LeftAxis a = leftAxis(model);
	if (!a.m_automatic && a.m_minimum == minimum && a.m_maximum == maximum)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "left axis " << (a.m_automatic ? "automatic" : "fixed") << " "
										 << a.m_minimum << " .. " << a.m_maximum;
}

} // namespace test

#endif // PreviewChartSupportH
