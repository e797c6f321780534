/*
 * Checks a chart that has no model: when suppressed updates let a replot through, what a new chart
 * reports, which axis and series lookups give null, and how the time frame moves the current
 * index. The first test counts draws on a shown chart that has to be settled before each count;
 * the others read plain state from a chart that is not shown. Each test builds its own chart, so
 * none depends on another.
 */
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Time.h>

#include <Chl_Chart.h>
#include <Chl_ChartAxis.h>

#include "ChartTestSupport.h"

using CHL::ChartAxis;

namespace {

TEST(Chart, NestedUpdateSuppressionDrawsOnceAtTheEnd) {
	test::CountingChart chart;
	ASSERT_TRUE(chart.showSettled());
	EXPECT_FALSE(chart.autoReplot());

	chart.replot();
	EXPECT_EQ(chart.draws(), 1);

	chart.settle();
	chart.prohibitUpdate();
	chart.prohibitUpdate();
	chart.replot();
	// Two prohibitions need two releases. After this first one a prohibition is still open, so
	// neither it nor the replot() that follows draws; the second release draws once for all of
	// them.
	chart.allowUpdateAndReplot();
	EXPECT_EQ(chart.draws(), 0);
	chart.replot();
	EXPECT_EQ(chart.draws(), 0);
	chart.allowUpdateAndReplot();
	EXPECT_EQ(chart.draws(), 1);

	// allowUpdate() alone lifts the suppression without drawing
	chart.settle();
	chart.prohibitUpdate();
	chart.allowUpdate();
	EXPECT_EQ(chart.draws(), 0);
	chart.replot();
	EXPECT_EQ(chart.draws(), 1);
}


TEST(Chart, Construction) {
	CHL::Chart chart;
	EXPECT_EQ(chart.model(), nullptr);
	EXPECT_FALSE(chart.autoReplot());
	EXPECT_EQ(chart.frameStyle(), 0);
	EXPECT_EQ(chart.contentsMargins(), QMargins(0, 0, 0, 0));
	EXPECT_TRUE(chart.autoFillBackground());
	EXPECT_EQ(chart.nTimePoints(), 0u);
	EXPECT_EQ(chart.startDate().secondsUntil(KOR::Time(2000, 0)), 0);
}


TEST(Chart, AxesAndSeriesByIndex) {
	const CHL::Chart chart;
	// 0 and 5 belong to none of the four axes in the table below; the cast accepts them, so axis()
	// itself has to answer with null.
	EXPECT_EQ(chart.axis(static_cast<ChartAxis::AxisType>(0)), nullptr);
	EXPECT_EQ(chart.axis(static_cast<ChartAxis::AxisType>(5)), nullptr);
	struct Case {
		ChartAxis::AxisType	type;
		int					plotAxis;
	};
	const Case cases[] = {
		{ChartAxis::AxisYLeft, QwtPlot::yLeft},
		{ChartAxis::AxisYRight, QwtPlot::yRight},
		{ChartAxis::AxisXBottom, QwtPlot::xBottom},
		{ChartAxis::AxisXTop, QwtPlot::xTop},
	};
	for (const Case & c : cases) {
		ASSERT_NE(chart.axis(c.type), nullptr);
		EXPECT_EQ(chart.axis(c.type)->axisId(), c.plotAxis);
	}
	// no series: index 0 is the number of series
	EXPECT_EQ(chart.seriesAt(0), nullptr);
	// 4000000000 is above the largest 32-bit int, 2147483647, so a lookup that narrowed the index
	// to int would see a negative number.
	EXPECT_EQ(chart.seriesAt(4000000000u), nullptr);
}


TEST(Chart, TimeFrame) {
	CHL::Chart chart;
	chart.setCurrentTimeIndex(7);
	const KOR::Time start(2010, 3600);
	chart.setTimeFrame(std::vector<double>(), start);
	// Without time points the index stays at 7, so currentTimeIndex() is not always below
	// nTimePoints().
	EXPECT_EQ(chart.currentTimeIndex(), 7u);
	EXPECT_EQ(chart.nTimePoints(), 0u);
	EXPECT_EQ(chart.startDate().secondsUntil(start), 0);

	chart.setTimeFrame({0, 86400, 2 * 86400 + 60}, start);
	EXPECT_EQ(chart.nTimePoints(), 3u);
	// Index 7 lies past the three new points and ends at the last one, 2.
	EXPECT_EQ(chart.currentTimeIndex(), 2u);
	// 2010, 1 h + 2 d 1 min
	EXPECT_EQ(chart.currentDate().secondsUntil(KOR::Time(2010, 3600 + 2 * 86400 + 60)), 0);
	EXPECT_EQ(chart.endDate().secondsUntil(KOR::Time(2010, 3600 + 2 * 86400 + 60)), 0);
	chart.setCurrentTimeIndex(1);
	EXPECT_EQ(chart.currentDate().secondsUntil(KOR::Time(2010, 3600 + 86400)), 0);
	// an empty list keeps the index and the old points are gone
	chart.setTimeFrame({}, start);
	EXPECT_EQ(chart.currentTimeIndex(), 1u);
	EXPECT_EQ(chart.nTimePoints(), 0u);
}

} // namespace
