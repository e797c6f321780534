#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QPainter>

#include <gtest/gtest.h>

#include "QtTestPrinters.h"

#include <qpltdefaultchartseries.h>

#include "RecordingPaintDevice.h"

using test::PaintOp;
using test::RecordingPaintDevice;

namespace {

/*! Checks the first three series of the process; exits with 0 when all is as expected. */
void checkFirstThreeSeries() {
	const char * const colors[] = {"lightslategray", "blue", "forestgreen"};
	int failures = 0;
	for (int i = 0; i < 3; ++i) {
		QPLTDefaultChartSeries s(nullptr);
		const QString name = QStringLiteral("Data series %1").arg(i + 1);
		if (s.id() != i || s.name() != name || s.color() != QColor::fromString(colors[i])) {
			std::fprintf(stderr, "series %d: id %d, name '%s', colour %s\n", i, s.id(),
						 qPrintable(s.name()), qPrintable(s.color().name()));
			++failures;
		}
	}
	std::exit(failures == 0 ? 0 : 1);
}

/*! A plot of 100 x 100 pixels showing the data range 0..10 on both axes: a data point (x, y)
	lies at the pixel (10 x, 100 - 10 y).
*/
const QSizeF PLOT(100, 100);
const QRectF RANGE(0, 0, 10, 10);

QList<PaintOp> paint(QPLTDefaultChartSeries & s, QSizeF plot = PLOT, QRectF range = RANGE) {
	RecordingPaintDevice device(100, 100);
	QPainter painter(&device);
	s.paintSeries(&painter, plot, range);
	painter.end();
	return device.allOps();
}

} // namespace


// The counter is process-wide: the check runs in a new process started for it alone.
TEST(QPLTDefaultChartSeriesDeathTest, FirstSeriesOfAProcessAreNumberedFromZero) {
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(checkFirstThreeSeries(), ::testing::ExitedWithCode(0), "");
}


TEST(QPLTDefaultChartSeriesTest, PaletteAndNamesFollowTheCounter) {
	const char * const palette[] = {
		"lightslategray", "blue", "forestgreen", "palevioletred", "olive", "cyan", "magenta",
		"goldenrod", "chocolate", "blueviolet", "teal", "darkred", "darksalmon", "gold", "grey",
		"khaki", "tomato", "purple", "mediumslateblue", "palegreen"
	};
	std::vector<std::unique_ptr<QPLTDefaultChartSeries>> series;
	for (int i = 0; i < 21; ++i)
		series.push_back(std::make_unique<QPLTDefaultChartSeries>(nullptr));
	const int first = series[0]->id();
	for (int i = 0; i < 21; ++i) {
		SCOPED_TRACE(i);
		const int number = first + i;
		EXPECT_EQ(series[i]->id(), number);
		EXPECT_EQ(series[i]->name(), QStringLiteral("Data series %1").arg(number + 1));
		EXPECT_EQ(series[i]->color(), QColor::fromString(palette[number % 20]));
		EXPECT_EQ(series[i]->seriesType(), QPLTDefaultChartSeries::LineSeries);
		EXPECT_EQ(series[i]->lineStyle(), QPLTDefaultChartSeries::Solid);
		EXPECT_EQ(series[i]->markerStyle(), QPLTDefaultChartSeries::Circle);
		EXPECT_EQ(series[i]->markerSize(), 5);
	}
	// the 21st series starts the palette again
	EXPECT_EQ(series[20]->color(), series[0]->color());
}


TEST(QPLTDefaultChartSeriesTest, EnumerationTexts) {
	using S = QPLTDefaultChartSeries;
	EXPECT_EQ(S::stringForSeriesType(S::LineSeries), "Line series");
	EXPECT_EQ(S::stringForSeriesType(S::Markers), "Markers");
	EXPECT_EQ(S::stringForSeriesType(S::LineAndMarkers), "Line and markers");
	EXPECT_EQ(S::stringForLineStyle(S::Solid), "Solid");
	EXPECT_EQ(S::stringForLineStyle(S::Dash), "Dash");
	EXPECT_EQ(S::stringForLineStyle(S::Dot), "Dot");
	EXPECT_EQ(S::stringForLineStyle(S::DashDot), "DashDot");
	EXPECT_EQ(S::stringForMarkerStyle(S::Circle), "Circle");
	EXPECT_EQ(S::stringForMarkerStyle(S::Box), "Box");
	EXPECT_EQ(S::stringForMarkerStyle(S::Diamond), "Diamond");
	EXPECT_EQ(S::stringForMarkerStyle(S::Triangle), "Triangle");
	for (int v : {-1, 3, 4, 7}) {
		SCOPED_TRACE(v);
		EXPECT_EQ(S::stringForSeriesType(static_cast<S::SeriesType>(v)), "<please select type>");
		if (v != 3) {
			EXPECT_EQ(S::stringForLineStyle(static_cast<S::LineStyle>(v)), "<please select type>");
			EXPECT_EQ(S::stringForMarkerStyle(static_cast<S::MarkerStyle>(v)), "<please select type>");
		}
	}
}


TEST(QPLTDefaultChartSeriesTest, SettersSignalEveryTime) {
	QPLTDefaultChartSeries s(nullptr);
	int changed = 0;
	QObject::connect(&s, &QPLTDefaultChartSeries::changed, [&] { ++changed; });
	s.setColor(s.color());
	s.setMarkerSize(s.markerSize());
	s.setSeriesType(s.seriesType());
	s.setLineStyle(s.lineStyle());
	s.setMarkerStyle(s.markerStyle());
	EXPECT_EQ(changed, 5);
}


TEST(QPLTDefaultChartSeriesTest, LinesJoinConsecutivePointsInDataOrientation) {
	QPLTDefaultChartSeries s(nullptr);
	s.setColor(Qt::red);
	s.setData(QList<double>{0, 5, 10}, QList<double>{0, 10, 2});
	const QList<PaintOp> ops = paint(s);
	ASSERT_EQ(ops.size(), 2);
	// (0,0) -> (0,100), (5,10) -> (50,0), (10,2) -> (100,80)
	EXPECT_EQ(ops[0].kind, PaintOp::Line);
	EXPECT_EQ(ops[0].line, QLineF(0, 100, 50, 0));
	EXPECT_EQ(ops[1].line, QLineF(50, 0, 100, 80));
	EXPECT_EQ(ops[0].color, QColor(Qt::red));
	EXPECT_EQ(ops[0].style, Qt::SolidLine);

	// a shifted range and a wider plot: x scale 200/4 = 50 per unit, y scale 100/20 = 5
	const QList<PaintOp> shifted = paint(s, QSizeF(200, 100), QRectF(2, -5, 4, 20));
	ASSERT_EQ(shifted.size(), 2);
	// (0,0) -> ((0-2)*50, (15-0)*5) = (-100, 75); (5,10) -> (150, 25)
	EXPECT_EQ(shifted[0].line, QLineF(-100, 75, 150, 25));
}


TEST(QPLTDefaultChartSeriesTest, LineStylesAndTheOrderOfLinesAndMarkers) {
	using S = QPLTDefaultChartSeries;
	struct Case { S::LineStyle style; Qt::PenStyle pen; };
	const std::vector<Case> cases = {
		{S::Solid, Qt::SolidLine}, {S::Dash, Qt::DashLine}, {S::Dot, Qt::DotLine},
		{S::DashDot, Qt::DashDotLine}, {static_cast<S::LineStyle>(9), Qt::SolidLine},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(static_cast<int>(c.style));
		S s(nullptr);
		s.setData(QList<double>{1, 2, 3}, QList<double>{1, 2, 3});
		s.setSeriesType(S::LineAndMarkers);
		s.setLineStyle(c.style);
		const QList<PaintOp> ops = paint(s);
		// first the two segments in the line style, then three markers with a solid pen
		ASSERT_EQ(ops.size(), 5);
		EXPECT_EQ(ops[0].kind, PaintOp::Line);
		EXPECT_EQ(ops[0].style, c.pen);
		EXPECT_EQ(ops[1].style, c.pen);
		for (int i = 2; i < 5; ++i) {
			EXPECT_EQ(ops[i].kind, PaintOp::Ellipse);
			EXPECT_EQ(ops[i].style, Qt::SolidLine);
		}
	}

	// markers only; an unknown type draws nothing
	S s(nullptr);
	s.setData(QList<double>{1, 2, 3}, QList<double>{1, 2, 3});
	s.setSeriesType(S::Markers);
	EXPECT_EQ(paint(s).size(), 3);
	s.setSeriesType(static_cast<S::SeriesType>(5));
	EXPECT_TRUE(paint(s).isEmpty());
}


TEST(QPLTDefaultChartSeriesTest, MarkerShapes) {
	using S = QPLTDefaultChartSeries;
	QPLTDefaultChartSeries s(nullptr);
	RecordingPaintDevice device(100, 100);
	auto marker = [&](S::MarkerStyle style, int size) {
		device.clear();
		s.setMarkerStyle(style);
		s.setMarkerSize(size);
		QPainter painter(&device);
		s.paintMarker(&painter, 50, 40);
		painter.end();
		return device.allOps();
	};

	// circle and box: the square of edge 6 centred on (50, 40)
	QList<PaintOp> ops = marker(S::Circle, 6);
	ASSERT_EQ(ops.size(), 1);
	EXPECT_EQ(ops[0].kind, PaintOp::Ellipse);
	EXPECT_EQ(ops[0].rect, QRectF(47, 37, 6, 6));
	ops = marker(S::Box, 6);
	ASSERT_EQ(ops.size(), 1);
	EXPECT_EQ(ops[0].kind, PaintOp::Rect);
	EXPECT_EQ(ops[0].rect, QRectF(47, 37, 6, 6));
	// a size of 0 or less draws one pixel
	ops = marker(S::Box, -3);
	ASSERT_EQ(ops.size(), 1);
	EXPECT_EQ(ops[0].rect, QRectF(49.5, 39.5, 1, 1));

	// diamond: left, top, right, bottom corners at half the size
	ops = marker(S::Diamond, 6);
	ASSERT_EQ(ops.size(), 4);
	EXPECT_EQ(ops[0].line, QLineF(47, 40, 50, 37));
	EXPECT_EQ(ops[1].line, QLineF(50, 37, 53, 40));
	EXPECT_EQ(ops[2].line, QLineF(53, 40, 50, 43));
	EXPECT_EQ(ops[3].line, QLineF(50, 43, 47, 40));

	// triangle, apex up: an equilateral base of 2 * 6/sqrt(3) = 6.93 pixels
	ops = marker(S::Triangle, 6);
	ASSERT_EQ(ops.size(), 3);
	const double w = 6 / std::sqrt(3.0);
	EXPECT_EQ(ops[0].line.p1(), QPointF(50, 37));
	EXPECT_NEAR(ops[0].line.p2().x(), 50 + w, 1e-6);
	EXPECT_EQ(ops[0].line.p2().y(), 43);
	EXPECT_NEAR(ops[1].line.p2().x(), 50 - w, 1e-6);
	EXPECT_EQ(ops[2].line.p2(), QPointF(50, 37));

	EXPECT_TRUE(marker(static_cast<S::MarkerStyle>(4), 6).isEmpty());
}


TEST(QPLTDefaultChartSeriesTest, NothingDrawnForFewerThanTwoPoints) {
	QPLTDefaultChartSeries s(nullptr);
	s.setSeriesType(QPLTDefaultChartSeries::LineAndMarkers);
	EXPECT_TRUE(paint(s).isEmpty());
	s.setData(QList<double>{5}, QList<double>{5});
	EXPECT_TRUE(paint(s).isEmpty());
	double x[] = {5};
	double y[] = {5};
	s.setData(1, x, y);
	EXPECT_TRUE(paint(s).isEmpty());
}


TEST(QPLTDefaultChartSeriesTest, SegmentsOfOwnedListsBeyondTheCoordinateBandAreSkipped) {
	QPLTDefaultChartSeries s(nullptr);
	// the point 2 lies beyond 1e200 after the shift: both segments touching it are left out
	const QList<double> x{0, 1, 2e200, 3, 4};
	const QList<double> y{0, 1, 2, 3, 4};
	s.setData(x, y);
	QList<PaintOp> ops = paint(s);
	ASSERT_EQ(ops.size(), 2);
	EXPECT_EQ(ops[0].line, QLineF(0, 100, 10, 90));
	EXPECT_EQ(ops[1].line, QLineF(30, 70, 40, 60));

	// the band applies after the shift by the axis minimum
	s.setData(QList<double>{-0.5e200, 0.4e200}, QList<double>{0, 1});
	EXPECT_EQ(paint(s, PLOT, QRectF(-0.5e200, 0, 1e200, 10)).size(), 1);	// shifted 0 .. 0.9e200
	EXPECT_EQ(paint(s, PLOT, QRectF(-0.3e200, 0, 1e200, 10)).size(), 1);	// -0.2e200 .. 0.7e200
	EXPECT_EQ(paint(s, PLOT, QRectF(-1.0e200, 0, 1e200, 10)).size(), 0);	// 0.5e200 .. 1.4e200

	// external arrays are drawn as they are
	double xs[] = {0, 1, 2e200, 3, 4};
	double ys[] = {0, 1, 2, 3, 4};
	s.setData(5, xs, ys);
	EXPECT_EQ(paint(s).size(), 4);
}
