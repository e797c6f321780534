#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "QtTestPrinters.h"

#include <qpltdefaultchartseries.h>

#include "QtMessageCapture.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

void expectExtent(const QPLTAbstractChartSeries & s, double xMin, double xMax, double yMin, double yMax) {
	EXPECT_EQ(s.xMin(), xMin);
	EXPECT_EQ(s.xMax(), xMax);
	EXPECT_EQ(s.yMin(), yMin);
	EXPECT_EQ(s.yMax(), yMax);
}

} // namespace


TEST(QPLTAbstractChartSeriesTest, NewSeriesHasNoDataAndUnitExtent) {
	QPLTDefaultChartSeries s(nullptr);
	EXPECT_EQ(s.pointCount(), 0);
	EXPECT_EQ(s.xAxis(), 0);
	EXPECT_EQ(s.yAxis(), 0);
	expectExtent(s, 0, 1, 0, 1);
}


TEST(QPLTAbstractChartSeriesTest, ExtentOfOwnedListsAndExternalArrays) {
	QPLTDefaultChartSeries s(nullptr);
	s.setData(QList<double>{3, -1, 2}, QList<double>{0.5, 4, -2});
	EXPECT_EQ(s.pointCount(), 3);
	expectExtent(s, -1, 3, -2, 4);

	// one external point: a range of zero width, widened later by the axis
	double x[] = {5};
	double y[] = {7};
	s.setData(1, x, y);
	EXPECT_EQ(s.rawCount(), 1);
	EXPECT_TRUE(s.xData().isEmpty());
	expectExtent(s, 5, 5, 7, 7);

	// the arrays are not copied: new contents count after the next setData
	double xs[] = {0, 10, 20, 30};
	double ys[] = {1, -1, 8, 2};
	s.setData(4, xs, ys);
	expectExtent(s, 0, 30, -1, 8);
	xs[3] = 100;
	s.setData(4, xs, ys);
	expectExtent(s, 0, 100, -1, 8);

	// owned lists again: the external arrays are forgotten
	s.setData(QList<double>{1, 2}, QList<double>{3, 4});
	EXPECT_EQ(s.rawCount(), 0);
	EXPECT_EQ(s.rawX(), nullptr);
	expectExtent(s, 1, 2, 3, 4);

	// clear() forgets the data but keeps the extent
	s.clear();
	EXPECT_EQ(s.pointCount(), 0);
	expectExtent(s, 1, 2, 3, 4);

	// infinite values are data like any other
	const double inf = std::numeric_limits<double>::infinity();
	s.setData(QList<double>{0, 1}, QList<double>{-inf, 2});
	EXPECT_EQ(s.pointCount(), 2);
	EXPECT_EQ(s.yMin(), -inf);
}


TEST(QPLTAbstractChartSeriesTest, InvalidListsAreDroppedWithOneDebugLine) {
	struct Case {
		const char *	what;
		QList<double>	x, y;
		QString			line;
	};
	QList<double> tenX, tenY;
	for (int i = 0; i < 10; ++i) {
		tenX << i;
		tenY << i * i;
	}
	QList<double> yNaN3 = tenY;
	yNaN3[3] = NaN;
	const std::vector<Case> cases = {
		{"y NaN at index 3 of 10", tenX, yNaN3, "Invalid y data at index 3"},
		// at each index x is tested before y, and the first bad index counts
		{"x NaN at 2, y NaN at 1", {0, 1, NaN, 3}, {0, NaN, 2, 3}, "Invalid y data at index 1"},
		{"x and y NaN at 0", {NaN, 1}, {NaN, 1}, "Invalid x data at index 0"},
		{"lists of different lengths", {0, 1, 2}, {0, 1}, "Invalid data: x and y lists differ in length"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		QPLTDefaultChartSeries s(nullptr);
		s.setData(QList<double>{7, 8}, QList<double>{7, 8});
		test::QtMessageCapture capture;
		s.setData(c.x, c.y);
		EXPECT_EQ(capture.debugLines(), QStringList{c.line});
		EXPECT_TRUE(s.xData().isEmpty());
		EXPECT_TRUE(s.yData().isEmpty());
		expectExtent(s, 0, 1, 0, 1);
	}
}


TEST(QPLTAbstractChartSeriesTest, ExternalArraysWithNaNAreForgotten) {
	QPLTDefaultChartSeries s(nullptr);
	double x[] = {0, 1, 2};
	double y[] = {0, 1, NaN};
	test::QtMessageCapture capture;
	s.setData(3, x, y);
	EXPECT_EQ(capture.debugLines(), QStringList{"Invalid y data at index 2"});
	EXPECT_EQ(s.rawCount(), 0);
	EXPECT_EQ(s.rawX(), nullptr);
	EXPECT_EQ(s.rawY(), nullptr);
	expectExtent(s, 0, 1, 0, 1);
}


TEST(QPLTAbstractChartSeriesTest, SettersSignalOnlyChanges) {
	QPLTDefaultChartSeries s(nullptr);
	int changed = 0;
	int axisChanged = 0;
	// the base class signal (the default series has its own signal of the same name)
	QObject::connect(&s, &QPLTAbstractChartSeries::changed, [&] { ++changed; });
	QObject::connect(&s, &QPLTAbstractChartSeries::axisChanged, [&] { ++axisChanged; });

	s.setName(s.name());
	s.setId(s.id());
	EXPECT_EQ(changed, 0);
	s.setName("other");
	s.setId(s.id() + 1);
	EXPECT_EQ(changed, 2);

	s.setXAxis(1);
	EXPECT_EQ(axisChanged, 1);
	s.setXAxis(1);
	EXPECT_EQ(axisChanged, 1);
	s.setXAxis(0);
	s.setYAxis(2);
	s.setYAxis(2);
	EXPECT_EQ(axisChanged, 3);
	EXPECT_EQ(s.yAxis(), 2);

	// data changes are silent
	s.setData(QList<double>{1, 2}, QList<double>{1, 2});
	s.clear();
	EXPECT_EQ(changed, 2);
	EXPECT_EQ(axisChanged, 3);
}


TEST(QPLTAbstractChartSeriesTest, RandomValuesFormADemonstrationCurve) {
	QPLTDefaultChartSeries s(nullptr);
	s.setRandomValues();
	ASSERT_EQ(s.xData().size(), 26);
	ASSERT_EQ(s.yData().size(), 26);
	double yMin = s.yData()[0], yMax = s.yData()[0];
	for (int k = 0; k < 26; ++k) {
		EXPECT_DOUBLE_EQ(s.xData()[k], k * 0.04);
		if (k > 0) {
			// one step: slope in [-2, 2] plus noise in [-0.5, 0.5]
			EXPECT_LE(std::fabs(s.yData()[k] - s.yData()[k-1]), 2.5);
			yMin = std::min(yMin, s.yData()[k]);
			yMax = std::max(yMax, s.yData()[k]);
		}
	}
	// the first value starts from 15 - 10 r, r in [0, 1], one step away
	EXPECT_GE(s.yData()[0], 5 - 2.5);
	EXPECT_LE(s.yData()[0], 15 + 2.5);
	expectExtent(s, 0, s.xData()[25], yMin, yMax);
	EXPECT_NEAR(s.xMax(), 1, 1e-15);
}
