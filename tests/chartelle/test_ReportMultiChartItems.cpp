/*
 * Builds chart items on an in-memory print device and compares their geometry, the values in their
 * chart models and what they paint with expected numbers. Painting goes to a recorder whose
 * entries carry their transform, so the helpers can work out device positions; curves are found by
 * counting coloured pixels in rendered pictures. One template runs the same sequence of calls on
 * both multi-chart items, and its steps build on each other, so their order matters. The frame
 * classes further down drop and remake their chart items for the device and width they are given.
 * The last test takes a report through PDF and HTML output and needs the pdftoppm tool.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <QtVela_HtmlReportWriter.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_ReportFrameItemBarDataChart.h>
#include <Chl_ReportFrameItemChart.h>
#include <Chl_ReportFrameItemLineDataChart.h>
#include <Chl_ReportFrameItemTimeLineDataChart.h>
#include <Chl_ReportFrameItemTimeLineDataMultiChart.h>
#include <Chl_ReportFrameItemTimeLineDataMultiChartVertical.h>
#include <Chl_ReportFrameTimeLineDataMultiChartVertical.h>

#include "../qtvela/QtVelaPdfTestSupport.h"
#include "../qtvela/QtVelaReportTestSupport.h"
#include "../qtvela/QtVelaXmlTestSupport.h"

#include "ChartModelSupport.h"
#include "PaintRecorder.h"
#include "ReportItemTestSupport.h"

/*	The report items of several time charts (stacked and side by side), the abstract frame with
	a caption, the captions of the picture blocks, and a printed and exported report with chart
	items.
*/

namespace {

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using test::unitVector;

using M = AbstractChartModel;
using A = AbstractCartesianChartModel;
// The checks address the time axis as X and the left value axis as Y.
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
const AbstractChartModel::AxisPosition Y = AbstractChartModel::AxisYLeft;

using Stacked = CHL::ReportFrameItemTimeLineDataMultiChart;
using Vertical = CHL::ReportFrameItemTimeLineDataMultiChartVertical;

// Milliseconds per day. A date-time axis keeps its limits in ms since 1970-01-01 UTC, so the fresh
// year 2000 axis runs from day 10956 (a day before the zero date) to day 10957 + 366 = 11323,
// which is 2001-01-01.
const double DAY = 86400000.0;
const double MS_2000 = 10957.0 * DAY;	// 2000-01-01 00:00 UTC
const double MS_2010 = 14610.0 * DAY;	// 2010-01-01 00:00 UTC

// The model stores the unit of an axis as a numeric id; a KOR::Unit is rebuilt from it so that
// failures show a readable name such as "ms".
std::string unitName(const AbstractChartModel & model, AbstractChartModel::AxisPosition axis) {
	return KOR::Unit(model.axisData(axis, A::AxisUnitId).toUInt()).name();
}

double axisValue(const AbstractChartModel & model, AbstractChartModel::AxisPosition axis, int role) {
	return model.axisData(axis, role).toDouble();
}

/*! The device positions of every text drawn as 'text'. */
std::vector<test::PaintRecord> textRecords(const test::PaintRecorder & device, const QString & text) {
	// Only the whole text matches, and the records stay in the order they were drawn. A text drawn
	// twice gives two entries, which is why callers assert a size of 1 before they use the first.
	std::vector<test::PaintRecord> found;
	for (const test::PaintRecord & r : device.records(test::PaintRecord::Text))
		if (r.text == text)
			found.push_back(r);
	return found;
}

/*! The device bounds of everything recorded. */
QRectF deviceBounds(const test::PaintRecorder & device) {
	// Unites the geometry of the records after mapping each with its own transform. Pen widths are
	// not part of it, and the callers allow a tolerance of 1 around the expected area.
	QRectF bounds;
	for (const test::PaintRecord & r : device.records()) {
		QRectF logical;
		switch (r.kind) {
			// The two end points can come in any direction; without normalized() a line drawn from
			// right to left would give a rectangle of negative width.
			case test::PaintRecord::Line: logical = QRectF(r.line.p1(), r.line.p2()).normalized(); break;
			case test::PaintRecord::Polyline:
			case test::PaintRecord::Polygon:
			case test::PaintRecord::Points: logical = r.points.boundingRect(); break;
			case test::PaintRecord::Rect:
			case test::PaintRecord::Ellipse:
			case test::PaintRecord::Image: logical = r.rect; break;
			case test::PaintRecord::Path: logical = r.path.boundingRect(); break;
			case test::PaintRecord::Text: logical = QRectF(r.pos, QSizeF(0, 0)); break;
		}
		// mapRect() returns the upright rectangle around the mapped shape, so a shape inside a
		// chart turned by a quarter turn enters with width and height swapped.
		const QRectF mapped = r.transform.mapRect(logical.normalized());
		bounds = bounds.isNull() ? mapped : bounds.united(mapped);
	}
	return bounds;
}

/*! A year of daily values in days from the zero date. */
void yearOfDays(KOR::UnitVector & days, KOR::UnitVector & values, const char * unit, double mean, double amplitude) {
	// Both vectors are output parameters and are replaced, so callers can reuse 'days' for several
	// series. The result has 366 points, day 0 to day 365, over one full sine period: it starts
	// and ends at the mean and stays within mean ± amplitude. A mean of 70 and an amplitude of 15
	// give values from 55 to 85.
	std::vector<double> d;
	std::vector<double> v;
	for (int i = 0; i <= 365; ++i) {
		d.push_back(i);
		v.push_back(mean + amplitude * std::sin(i * 2 * M_PI / 365));
	}
	days = unitVector(d, "d");
	values = unitVector(v, unit);
}

/*! The per-chart operations of both multi-chart items reach only the chart of their index. */
template <typename Item>
void checkPerChartOperations(Item & item, const char * className) {
	// The steps below continue from the state left by the ones before, so moving one changes what
	// the later ones must expect. The item has to come with exactly two date-time charts without
	// series. An ASSERT that fails leaves only this function, not the calling test.
	SCOPED_TRACE(className);
	ASSERT_EQ(item.chartCount(), 2u);
	// These references are used until the end, also after clearLineData(). They rely on the item
	// resetting its models in place; a clear that replaced the model objects would leave them
	// dangling.
	const CHL::LineSeriesContentModel & first = *item.charts()[0].m_model;
	const CHL::LineSeriesContentModel & second = *item.charts()[1].m_model;

	// a date-time axis without autoscaling: only the minimum moves, to a day before the zero
	item.setTimeAxis(0, false, true, 2010, 1, 1, 5, 1, KOR::Unit("h"));
	// With the date-time flag set, the limits 5 and 1 and the unit "h" have no effect: the minimum
	// becomes 2010-01-01 less one day, day 14609, while the maximum keeps its value from
	// construction and the unit stays "ms".
	EXPECT_EQ(first.axisData(X, A::AxisDateTimeZero).toDateTime(), QDateTime(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC));
	EXPECT_EQ(axisValue(first, X, A::AxisMinimum), MS_2010 - DAY);
	EXPECT_EQ(axisValue(first, X, A::AxisMaximum), MS_2000 + 366 * DAY);
	EXPECT_EQ(unitName(first, X), "ms");
	EXPECT_FALSE(first.axisData(X, A::AxisAutoScale).toBool());
	// Chart 1 keeps its zero date in 2000, which shows that the index was respected.
	EXPECT_EQ(second.axisData(X, A::AxisDateTimeZero).toDateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
	EXPECT_EQ(axisValue(second, X, A::AxisMinimum), MS_2000 - DAY);
	// autoscaling on leaves the range
	item.setTimeAxis(0, true, true, 2011, 1, 1, 5, 1, KOR::Unit("h"));
	EXPECT_TRUE(first.axisData(X, A::AxisAutoScale).toBool());
	EXPECT_EQ(axisValue(first, X, A::AxisMinimum), MS_2010 - DAY);

	// a plain axis: unit, minimum and maximum; equal limits keep the range
	item.setTimeAxis(1, false, false, 2010, 1, 1, 10, 0, KOR::Unit("h"));
	// The limits are passed as maximum, then minimum: 10, 0 gives an axis from 0 to 10.
	EXPECT_FALSE(second.axisData(X, A::AxisDateTimeEnabled).toBool());
	EXPECT_EQ(unitName(second, X), "h");
	EXPECT_EQ(axisValue(second, X, A::AxisMinimum), 0);
	EXPECT_EQ(axisValue(second, X, A::AxisMaximum), 10);
	// The date 2010-01-01 in the call is ignored when the date-time flag is off; the zero date set
	// at construction remains.
	EXPECT_EQ(second.axisData(X, A::AxisDateTimeZero).toDateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
	// Only the unit changes here. The old limits are kept as plain numbers and not converted: 0 to
	// 10 h becomes 0 to 10 d.
	item.setTimeAxis(1, false, false, 2010, 1, 1, 3, 3, KOR::Unit("d"));
	EXPECT_EQ(unitName(second, X), "d");
	EXPECT_EQ(axisValue(second, X, A::AxisMinimum), 0);
	EXPECT_EQ(axisValue(second, X, A::AxisMaximum), 10);
	EXPECT_TRUE(first.axisData(X, A::AxisDateTimeEnabled).toBool());

	// series and value axis of one chart
	item.addLineData(1, unitVector({0, 1}, "d"), unitVector({0.5, 0.7}, "---"), "humidity", Qt::blue, 2);
	EXPECT_EQ(first.seriesCount(), 0);
	ASSERT_EQ(second.seriesCount(), 1);
	// The first series brings its unit to the value axis. A single series leaves the legend
	// hidden; the second one, added further down, switches it on for this chart alone.
	EXPECT_EQ(unitName(second, Y), "---");
	EXPECT_FALSE(second.data(M::LegendVisible).toBool());
	item.setValueAxis(0, false, 100, 30, KOR::Unit("%"));		// no series: nothing
	EXPECT_TRUE(first.axisData(Y, A::AxisAutoScale).toBool());
	// The limits are converted together with the unit: 1.0 and 0.3 on the "---" axis come back as
	// 100 and 30 in "%". The tolerance allows for rounding in that conversion.
	item.setValueAxis(1, false, 1.0, 0.3, KOR::Unit("%"));
	EXPECT_EQ(unitName(second, Y), "%");
	EXPECT_NEAR(axisValue(second, Y, A::AxisMinimum), 30, 1e-9);
	EXPECT_NEAR(axisValue(second, Y, A::AxisMaximum), 100, 1e-9);
	item.addLineData(1, unitVector({0, 1}, "d"), unitVector({60, 70}, "%"), "more", Qt::red, 1);
	EXPECT_TRUE(second.data(M::LegendVisible).toBool());
	EXPECT_FALSE(first.data(M::LegendVisible).toBool());
	item.setChartTitle(1, "Humidity", nullptr);
	EXPECT_EQ(second.data(M::TitleText).toString(), "Humidity");
	EXPECT_EQ(first.data(M::TitleText).toString(), "");

	// an index beyond the charts: an error naming it, nothing changed
	const std::string prefix = std::string("[") + className + "::";
	// Index 2 is the first invalid one for two charts. The lambdas hold the item by reference and
	// are run one after another in the loop below, so each operation is tried even when an earlier
	// one fails its check.
	const std::vector<std::pair<std::string, std::function<void()>>> operations = {
		{ "setTimeAxis", [&]() { item.setTimeAxis(2, false, false, 2010, 1, 1, 10, 0, KOR::Unit("h")); } },
		{ "setValueAxis", [&]() { item.setValueAxis(2, false, 10, 0, KOR::Unit("%")); } },
		{ "setChartTitle", [&]() { item.setChartTitle(2, "x", nullptr); } },
		{ "addLineData", [&]() { item.addLineData(2, unitVector({0}, "d"), unitVector({1}, "%"), "x", Qt::red, 1); } },
	};
	for (const auto & op : operations) {
		try {
			op.second();
			// ADD_FAILURE only records the failure and does not throw, so the handler below sees
			// nothing but exceptions from the operation itself.
			ADD_FAILURE() << op.first << ": no exception";
		}
		catch (KOR::Exception & e) {
			EXPECT_STREQ(e.what(), "Chart index 2 out of range (2 charts).");
			// The location is put together from the class name and the name in the table, for
			// example "[ReportFrameItemTimeLineDataMultiChart::setTimeAxis]". A renamed method
			// therefore needs its table entry changed as well.
			EXPECT_EQ(e.location(), prefix + op.first + "]");
		}
	}
	// The two series added to chart 1 and its title have survived the four failed calls.
	EXPECT_EQ(second.seriesCount(), 2);
	EXPECT_EQ(second.data(M::TitleText).toString(), "Humidity");

	// cleared: every chart as fresh, with its date-time year again
	item.clearLineData();
	EXPECT_EQ(first.seriesCount(), 0);
	EXPECT_EQ(second.seriesCount(), 0);
	for (const CHL::LineSeriesContentModel * model : {&first, &second}) {
		EXPECT_EQ(model->axisData(X, A::AxisTitleText).toString(), "Time");
		EXPECT_EQ(model->axisData(Y, A::AxisTitleText).toString(), "Value");
		EXPECT_EQ(model->data(M::TitleText).toString(), "");
		EXPECT_TRUE(model->axisData(X, A::AxisDateTimeEnabled).toBool());
		// The zero date had been moved to 2010 on chart 0 and date-time switched off on chart 1;
		// both are back at the year 2000 range.
		EXPECT_EQ(axisValue(*model, X, A::AxisMinimum), MS_2000 - DAY);
		EXPECT_EQ(unitName(*model, X), "ms");
		EXPECT_EQ(model->data(M::LegendFont).value<QFont>().family(), "Roboto");
	}
}

} // namespace


// *** Stacked charts ***

TEST(ReportFrameItemTimeLineDataMultiChart, ChartsOneBelowTheOther) {
	QImage device = test::printDevice();
	Stacked item(&device, 400, 3, true, 4, 2, "Time", "Value", false, 10, 100);
	ASSERT_EQ(item.chartCount(), 3u);
	// Three charts of 100 with two gaps of 5 make 310. currentRect() leaves out the spacing around
	// the item, while rect() adds the 4 and 2 given to the constructor and gets 316.
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 400, 310));
	EXPECT_EQ(item.rect(), QRectF(0, 0, 400, 316));
	const int offsets[] = { 0, 105, 210 };
	for (unsigned int i = 0; i < 3; ++i) {
		const Stacked::ChartBundler & bundle = item.charts()[i];
		// Each offset is the index times chart height plus gap: 0, 105, 210. The chart widgets
		// themselves all sit at (0, 0), so the offset takes effect only when the item is drawn.
		EXPECT_EQ(bundle.m_offset, offsets[i]);
		EXPECT_EQ(bundle.m_chart->geometry(), QRect(0, 0, 400, 100));
		EXPECT_EQ(bundle.m_chart->model(), bundle.m_model.get());
		EXPECT_FALSE(bundle.m_chart->autoReplot());
		EXPECT_EQ(bundle.m_chart->contentsMargins(), QMargins(5, 5, 5, 5));
		// the time-line set-up, without a legend spacing of its own
		const CHL::LineSeriesContentModel & model = *bundle.m_model;
		EXPECT_TRUE(model.axisData(X, A::AxisDateTimeEnabled).toBool());
		EXPECT_EQ(axisValue(model, X, A::AxisMaximum), MS_2000 + 366 * DAY);
		EXPECT_EQ(model.data(M::LegendFont).value<QFont>().family(), "Roboto");
		EXPECT_EQ(model.data(M::LegendSpacing).toInt(), 8);
		EXPECT_EQ(model.axisData(Y, A::AxisLabelFont).value<QFont>().pointSize(), 10);
		EXPECT_FALSE(model.data(M::LegendVisible).toBool());
		item.setChartTitle(i, QString("Chart %1").arg(i), nullptr);
	}

	// drawn at the position, each chart its offset lower; the position stays
	test::PaintRecorder recorder(1000, 1000);
	{
		// The inner block ends the painter before the recorder is read.
		QPainter painter(&recorder);
		QPointF position(30, 40);
		item.drawItem(&painter, position);
		EXPECT_EQ(position, QPointF(30, 40));
	}
	std::vector<double> titleY;
	for (unsigned int i = 0; i < 3; ++i) {
		const std::vector<test::PaintRecord> titles = textRecords(recorder, QString("Chart %1").arg(i));
		// Asserted, not just expected, because the first entry is used right below.
		ASSERT_EQ(titles.size(), 1u) << i;
		titleY.push_back(titles[0].devicePos().y());
		EXPECT_EQ(titles[0].rotation(), 0);
	}
	EXPECT_GT(titleY[0], 40);
	EXPECT_LT(titleY[0], 40 + 100);
	// The distance between titles has to equal the difference of the offsets exactly, since the
	// charts are alike apart from the digit in the title.
	EXPECT_NEAR(titleY[1] - titleY[0], 105, 1e-9);
	EXPECT_NEAR(titleY[2] - titleY[0], 210, 1e-9);
	const QRectF bounds = deviceBounds(recorder);
	EXPECT_GE(bounds.top(), 40 - 1);
	EXPECT_LE(bounds.bottom(), 40 + 310 + 1);
	EXPECT_GE(bounds.left(), 30 - 1);
	EXPECT_LE(bounds.right(), 30 + 400 + 1);
	for (const Stacked::ChartBundler & bundle : item.charts()) {
		// Black text is required in all three colour groups, so the labels do not turn grey when a
		// chart counts as inactive or disabled.
		const QPalette palette = bundle.m_chart->palette();
		for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
			EXPECT_EQ(palette.color(group, QPalette::Text), QColor(Qt::black));
	}

	// heights below 10 give charts half as high as wide
	Stacked flat(&device, 400, 2, false, 0, 0, "t", "v", false, 10, 5);
	// The given height of 5 is replaced by 400 / 2 = 200, so the second chart starts at 205 and
	// the item is 2 * 200 + 5 = 405 high.
	EXPECT_EQ(flat.charts()[0].m_chart->geometry(), QRect(0, 0, 400, 200));
	EXPECT_EQ(flat.charts()[1].m_chart->geometry(), QRect(0, 0, 400, 200));
	EXPECT_EQ(flat.charts()[1].m_offset, 205);
	EXPECT_EQ(flat.currentRect(), QRectF(0, 0, 400, 405));
	EXPECT_TRUE(flat.charts()[0].m_model->axisData(X, A::AxisAutoScale).toBool());
	EXPECT_FALSE(flat.charts()[0].m_model->axisData(X, A::AxisDateTimeEnabled).toBool());
	// count 0 makes one chart
	Stacked single(&device, 400, 0, false, 0, 0, "t", "v", false, 10, 100);
	EXPECT_EQ(single.chartCount(), 1u);
	EXPECT_EQ(single.currentRect(), QRectF(0, 0, 400, 100));
}


TEST(ReportFrameItemTimeLineDataMultiChart, NextItemOfTheFrameStartsBelowIt) {
	QImage device = test::printDevice();
	QTextDocument document;
	QtVela::ReportFrameBase frame(nullptr, &document);
	frame.addItem(new Stacked(&device, 400, 3, false, 6, 0, "t", "v", false, 10, 100));
	// The plain pointer is kept to read the recorded positions later, so the item has to stay in
	// the frame until the last check.
	auto * next = new test::FixedItem(20, false, 400, 2);
	frame.addItem(next);
	frame.update(&device, 400);
	// Stacked charts 310, the 6 after them, then 2 and 20 for the fixed item: 338 in total.
	EXPECT_EQ(frame.height(), 310 + 6 + 2 + 20);
	test::PaintRecorder recorder(1000, 1000);
	{
		QPainter painter(&recorder);
		frame.print(&painter, QRectF(10, 50, 400, 400));
	}
	ASSERT_EQ(next->m_drawnAt.size(), 1u);
	// The vertical position is 50 + 310 + 6 + 2 = 368. The expected x is 0 although the print
	// rectangle starts at x = 10.
	EXPECT_EQ(next->m_drawnAt[0], QPointF(0, 50 + 310 + 6 + 2));
}


TEST(ReportFrameItemTimeLineDataMultiChart, PerChartOperations) {
	QImage device = test::printDevice();
	Stacked item(&device, 400, 2, true, 0, 0, "Time", "Value", false, 10, 100);
	// The name must be spelled as the item reports it in its exceptions, because the expected
	// locations are built from it.
	checkPerChartOperations(item, "ReportFrameItemTimeLineDataMultiChart");
}


// *** Charts side by side ***

TEST(ReportFrameItemTimeLineDataMultiChartVertical, ColumnsAndTurnedCharts) {
	QImage device = test::printDevice();
	Vertical item(&device, 500, 500, 2, true, 0, 0, "Time", "Value", false, 10);
	ASSERT_EQ(item.chartCount(), 2u);
	// The gap of 5 is taken off first: (500 - 5) / 2 = 247.5, cut to 247. The second column starts
	// at 247 + 5 = 252 and the item ends at 252 + 247 = 499, one less than the width asked for.
	EXPECT_EQ(item.charts()[0].m_chart->geometry(), QRect(0, 0, 247, 500));
	EXPECT_EQ(item.charts()[1].m_chart->geometry(), QRect(0, 0, 247, 500));
	EXPECT_EQ(item.charts()[0].m_offset, 0);
	EXPECT_EQ(item.charts()[1].m_offset, 252);
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 499, 500));

	KOR::UnitVector days;
	KOR::UnitVector temperature;
	KOR::UnitVector humidity;
	yearOfDays(days, temperature, "C", 10, 10);
	item.addLineData(0, days, temperature, "Temperature", Qt::red, 2);
	yearOfDays(days, humidity, "%", 70, 15);
	item.addLineData(1, days, humidity, "Humidity", Qt::blue, 2);
	// This has to follow addLineData(), as setValueAxis() does nothing on a chart without series.
	// The range 30 to 100 holds the whole curve, which runs from 55 to 85, so it is not cut off
	// before its pixels are counted.
	item.setValueAxis(1, false, 100, 30, KOR::Unit("%"));
	item.setChartTitle(0, "Left column", nullptr);
	item.setChartTitle(1, "Right column", nullptr);

	// each chart turned by a quarter turn counter-clockwise, inside its column
	test::PaintRecorder recorder(1000, 1000);
	{
		QPainter painter(&recorder);
		// The fractional x tests the rounding: the checks below count from 20, the whole part of
		// 20.7, while the caller's position has to stay as it was.
		QPointF position(20.7, 30);
		item.drawItem(&painter, position);
		EXPECT_EQ(position, QPointF(20.7, 30));
	}
	const QString titles[] = { "Left column", "Right column" };
	for (int i = 0; i < 2; ++i) {
		const std::vector<test::PaintRecord> found = textRecords(recorder, titles[i]);
		ASSERT_EQ(found.size(), 1u) << i;
		// Device y grows downwards, so an angle of -90 means counter-clockwise on the page and the
		// text reads from bottom to top.
		EXPECT_NEAR(found[0].rotation(), -90, 1e-9);
		// the title stands at the left edge of the column: the top of the chart before turning
		const QPointF p = found[0].devicePos();
		const double left = 20 + item.charts()[i].m_offset;
		EXPECT_GE(p.x(), left);
		// The title has to lie in the left third of its column, 247 / 3 or about 82 pixels. Turned
		// the other way, the top of the chart would end up at the right edge instead.
		EXPECT_LE(p.x(), left + 247 / 3.0);
		EXPECT_GE(p.y(), 30);
		EXPECT_LE(p.y(), 30 + 500);
	}
	const QRectF bounds = deviceBounds(recorder);
	EXPECT_GE(bounds.left(), 20 - 1);
	EXPECT_LE(bounds.right(), 20 + 499 + 1);
	EXPECT_GE(bounds.top(), 30 - 1);
	EXPECT_LE(bounds.bottom(), 30 + 500 + 1);

	// the picture: the item's size; the curves in their columns
	const std::vector<QtVela::SemanticBlock> blocks = test::blocksOf(item);
	ASSERT_EQ(blocks.size(), 1u);
	EXPECT_EQ(blocks[0].kind, QtVela::SemanticBlock::Chart);
	const QImage png = test::pictureOf(blocks[0]);
	ASSERT_EQ(png.size(), QSize(499, 500));
	// Temperature is red and belongs to the left column, humidity is blue and belongs to the right
	// one, which starts at 252. The two zero counts show that no curve reaches into the other
	// column.
	EXPECT_GT(test::countOf(png, QRect(0, 0, 247, 500), test::reddish), 300);
	EXPECT_EQ(test::countOf(png, QRect(252, 0, 247, 500), test::reddish), 0);
	EXPECT_GT(test::countOf(png, QRect(252, 0, 247, 500), test::bluish), 300);
	EXPECT_EQ(test::countOf(png, QRect(0, 0, 247, 500), test::bluish), 0);
	// When the variable is set, the picture is also written to that directory for looking at. The
	// directory must exist, since QImage::save() does not create it and the check would fail.
	const QString lookAt = qEnvironmentVariable("HYGRION_REPORT_CHART_DIR");
	if (!lookAt.isEmpty()) {
		EXPECT_TRUE(png.save(lookAt + "/vertical_item.png"));
	}

	// too narrow: columns of 1
	Vertical narrow(&device, 8, 100, 3, false, 0, 0, "t", "v", false, 10);
	for (unsigned int i = 0; i < 3; ++i) {
		// (8 - 2 * 5) / 3 is negative, so the width is raised to 1. The columns then start at 0, 6
		// and 12 and the item is 13 wide, more than the 8 it was given.
		EXPECT_EQ(narrow.charts()[i].m_chart->geometry(), QRect(0, 0, 1, 100));
		EXPECT_EQ(narrow.charts()[i].m_offset, 6 * static_cast<int>(i));
	}
	EXPECT_EQ(narrow.currentRect(), QRectF(0, 0, 13, 100));
	// count 0 makes one chart; no height still one pixel
	Vertical single(&device, 300, 0, 0, false, 0, 0, "t", "v", false, 10);
	EXPECT_EQ(single.chartCount(), 1u);
	EXPECT_EQ(single.currentRect(), QRectF(0, 0, 300, 1));
}


TEST(ReportFrameItemTimeLineDataMultiChartVertical, PerChartOperations) {
	QImage device = test::printDevice();
	Vertical item(&device, 500, 500, 2, true, 0, 0, "Time", "Value", false, 10);
	checkPerChartOperations(item, "ReportFrameItemTimeLineDataMultiChartVertical");
}


// *** Captions of the picture blocks ***

namespace {

/*! Translates "Chart." in the context of each chart item, "Diagramm. (ReportFrameItemChart)"
	and so on, so that a test sees the context too.
*/
class CaptionTranslator : public QTranslator {
public:
	// A QTranslator without loaded data counts as empty, and installTranslator() returns false for
	// an empty one. The override is needed for the assertion in the test below to hold.
	bool isEmpty() const override { return false; }
	QString translate(const char * context, const char * sourceText, const char *, int) const override {
		if (QByteArray(sourceText) != "Chart.")
			return QString();
		return QString("Diagramm. (%1)").arg(context);
	}
};

} // namespace


TEST(ReportChartItems, SourceTypesAndCaptions) {
	QImage device = test::printDevice();
	CaptionTranslator translator;
	ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
	// Declared before the items and thus destroyed after them, because the first item is given its
	// address.
	CHL::Chart chart;
	chart.setGeometry(0, 0, 30, 20);
	std::vector<std::unique_ptr<QtVela::ReportFrameItemBase>> items;
	// The order of the items must match the order of the class names in 'expected', as both are
	// read with the same index.
	items.emplace_back(new CHL::ReportFrameItemChart(&chart, &device, 30, 0, 0, false));
	items.emplace_back(new CHL::ReportFrameItemLineDataChart(&device, 40, 0, 0, "x", "y", false));
	items.emplace_back(new CHL::ReportFrameItemTimeLineDataChart(&device, 40, true, 0, 0, "x", "y", false, 10, 0));
	items.emplace_back(new Stacked(&device, 40, 2, true, 0, 0, "x", "y", false, 10, 20));
	items.emplace_back(new Vertical(&device, 40, 40, 2, true, 0, 0, "x", "y", false, 10));
	items.emplace_back(new CHL::ReportFrameItemBarDataChart(&device, 40, 0, 0, "x", "y", false));
	// each in the report's language, in the context of its class
	const char * expected[] = { "ReportFrameItemChart", "ReportFrameItemLineDataChart",
								"ReportFrameItemTimeLineDataChart", "ReportFrameItemTimeLineDataMultiChart",
								"ReportFrameItemTimeLineDataMultiChartVertical", "ReportFrameItemBarDataChart" };
	for (std::size_t i = 0; i < items.size(); ++i) {
		const std::vector<QtVela::SemanticBlock> blocks = test::blocksOf(*items[i]);
		ASSERT_EQ(blocks.size(), 1u) << i;
		EXPECT_EQ(blocks[0].kind, QtVela::SemanticBlock::Chart);
		EXPECT_EQ(blocks[0].sourceType, expected[i]);
		EXPECT_EQ(blocks[0].caption, QString("Diagramm. (%1)").arg(expected[i])) << expected[i];
		// The picture is as large as the item without its spacing; toSize() rounds the rectangle
		// to whole pixels.
		EXPECT_EQ(test::pictureOf(blocks[0]).size(), items[i]->currentRect().size().toSize()) << expected[i];
	}
	// The items were built while the translator was installed, yet have to return the English
	// caption once it is gone. The caption is therefore looked up each time the blocks are made
	// and not stored at construction.
	QCoreApplication::removeTranslator(&translator);
	for (const auto & item : items)
		EXPECT_EQ(test::blocksOf(*item)[0].caption, "Chart.");
}


// *** Frame with a caption ***

namespace {

/*! Makes one vertical chart item in addChartItems() and records the calls. */
class CaptionedChartsFrame : public CHL::ReportFrameTimeLineDataMultiChartVertical {
public:
	// The spacing belongs to the base class, so it is assigned in the body and not in the
	// initializer list.
	CaptionedChartsFrame(QTextDocument * document, double captionSpacing) :
		CHL::ReportFrameTimeLineDataMultiChartVertical(nullptr, document)
	{
		m_captionSpacing = captionSpacing;
	}
	// Only counts; the test expects that update() never gets here.
	void updateConfiguration() override { ++m_configurationCalls; }
	void addChartItems(QPaintDevice * device, double width) override {
		m_calls.emplace_back(device, width);
		// Without this, another update() would add a second chart item next to the one from
		// before.
		m_items.clear();
		// The height is half the width, so 400 gives charts 200 high; the 3 is the space below the
		// item.
		addItem(new Vertical(device, width, width / 2, 2, true, 3, 0, "t", "v", false, 10));
	}

	std::vector<std::pair<QPaintDevice *, double>>	m_calls;
	int												m_configurationCalls = 0;
};

} // namespace


TEST(ReportFrameTimeLineDataMultiChartVertical, CaptionBelowTheCharts) {
	QImage device = test::printDevice();
	QTextDocument document;
	CaptionedChartsFrame frame(&document, 7);
	// Read before the caption has a text and before the first update().
	EXPECT_EQ(frame.captionHeight(), 0);
	EXPECT_TRUE(frame.configuration().m_showLegend);
	EXPECT_TRUE(frame.configuration().m_dateTime);
	EXPECT_EQ(frame.configuration().m_fontPointSize, 10);
	frame.caption().setText("Climate of the location.");

	frame.update(&device, 400);
	ASSERT_EQ(frame.m_calls.size(), 1u);
	EXPECT_EQ(frame.m_calls[0].first, &device);
	EXPECT_EQ(frame.m_calls[0].second, 400);
	EXPECT_EQ(frame.m_configurationCalls, 0);
	const double captionHeight = frame.caption().frameRect(&device, 400).height();
	EXPECT_GT(captionHeight, 0);
	// After update() the frame's value equals the height the caption text takes at the same device
	// and width.
	EXPECT_EQ(frame.captionHeight(), captionHeight);

	// addChartItems() made only the first item; the second, the caption, was added by the base
	// class during update().
	ASSERT_EQ(frame.itemCount(), 2u);
	EXPECT_NE(dynamic_cast<Vertical *>(frame.item(0)), nullptr);
	auto * caption = dynamic_cast<QtVela::ReportFrameItemTextFrame *>(frame.item(1));
	ASSERT_NE(caption, nullptr);
	EXPECT_EQ(caption->spaceAfter(), 7);
	EXPECT_EQ(caption->spaceBefore(), 0);
	EXPECT_FALSE(caption->pageBreakAfter());
	EXPECT_EQ(caption->width(), 400);
	EXPECT_EQ(caption->paintDevice(), &device);
	// columns of (400 - 5) / 2 = 197, 200 high, 3 below; the caption and 7 below it
	EXPECT_EQ(frame.item(0)->currentRect(), QRectF(0, 0, 399, 200));
	EXPECT_DOUBLE_EQ(frame.height(), 200 + 3 + caption->currentRect().height() + 7);
	// The frame keeps the full width of 400 although the chart item covers only 2 * 197 + 5 = 399.
	EXPECT_DOUBLE_EQ(frame.frameRect().width(), 400);

	// the caption's text is exported after the chart
	const std::vector<QtVela::SemanticBlock> blocks = frame.semanticBlocks();
	ASSERT_EQ(blocks.size(), 2u);
	EXPECT_EQ(blocks[0].kind, QtVela::SemanticBlock::Chart);
	EXPECT_EQ(blocks[1].kind, QtVela::SemanticBlock::Text);
	EXPECT_TRUE(blocks[1].text.contains("Climate of the location.")) << blocks[1].text.toStdString();
}


// *** A printed and exported report ***

namespace {

/*! A report frame as the main program makes them: chart items made in update() for the
	device and width, filled, and handed to the frame.
*/
class ChartsFrame : public QtVela::ReportFrameBase {
public:
	using QtVela::ReportFrameBase::ReportFrameBase;

	void update(QPaintDevice * device, double width) override {
		// The same report is first printed and then exported with another device, so this can run
		// more than once. Clearing first keeps the charts from doubling; the export test counts
		// exactly three figures.
		m_items.clear();
		auto * isopleths = new CHL::ReportFrameItemLineDataChart(device, width, 20, 0, "Temperature [C]",
																 "Relative humidity [%]", true);
		isopleths->addMarkerData(unitVector({5, 10, 15, 20, 25}, "C"), unitVector({95, 90, 85, 80, 75}, "%"), "Surface",
								 Qt::blue, 6, CHL::ReportFrameItemLineDataChart::XCross);
		isopleths->addLineData(unitVector({0, 10, 20, 30}, "C"), unitVector({97, 86, 80, 79}, "%"), "LIM B I", Qt::red, 4);
		isopleths->setChartTitle("Mould isopleths", nullptr);
		addItem(isopleths);

		KOR::UnitVector days;
		KOR::UnitVector values;
		auto * humidity = new CHL::ReportFrameItemTimeLineDataChart(device, width, false, 20, 0, "Time",
																	"Relative humidity [%]", true, 10, 0);
		yearOfDays(days, values, "%", 70, 20);
		humidity->addLineData(days, values, "Surface", Qt::red, 4);
		// Day 0 is placed on 2024-01-01. That year has 366 days, so the last value, day 365, falls
		// on 2024-12-31; the test later looks for "2024" in the printed text.
		humidity->setTimeAxis(true, true, 2024, 1, 1, 0, 0, KOR::Unit("d"), QString());
		// Maximum before minimum, as in the multi-chart items. The curve runs from 50 to 90 and
		// fits into 30 to 100.
		humidity->setValueAxis(false, 100, 30, KOR::Unit("%"));
		humidity->setChartTitle("Surface humidity", nullptr);
		addItem(humidity);

		auto * climate = new CHL::ReportFrameItemTimeLineDataMultiChartVertical(device, width, width, 2, true, 0, 0,
																				"Time", "Value", false, 10);
		yearOfDays(days, values, "C", 10, 12);
		climate->addLineData(0, days, values, "Air temperature", Qt::red, 4);
		// Set after the series of chart 0, since the call has no effect without one. The curve
		// runs from -2 to 22 and fits into -20 to 40.
		climate->setValueAxis(0, false, 40, -20, KOR::Unit("C"));
		yearOfDays(days, values, "W/m2", 150, 140);
		climate->addLineData(1, days, values, "Short-wave radiation", Qt::blue, 4);
		addItem(climate);
		// Comes last, because the base class lays out the items that have been added by then.
		QtVela::ReportFrameBase::update(device, width);
	}
};

/*! The pages of a PDF as images of 'dpi'; empty when pdftoppm fails. */
std::vector<QImage> pdfPageImages(const QString & pdf, const QString & prefix, int dpi) {
	// pdftoppm writes one file per page, named after the prefix with a dash and the page number.
	const QString out = test::runTool("pdftoppm", { "-r", QString::number(dpi), "-png", pdf, prefix });
	std::vector<QImage> pages;
	if (out.startsWith("failed:"))
		return pages;
	const QFileInfo info(prefix);
	// Sorting by name gives the page order, as pdftoppm pads the numbers to equal length. The
	// prefix should be unused in its directory, or older pictures matching it would be taken for
	// pages.
	const QStringList files = QDir(info.absolutePath()).entryList({ info.fileName() + "-*.png" }, QDir::Files, QDir::Name);
	for (const QString & f : files)
		pages.emplace_back(info.absolutePath() + "/" + f);
	return pages;
}

} // namespace


TEST(ReportChartItems, PrintedAndExportedReport) {
	// The directory and all output in it are deleted at the end of the test, which is why the
	// files worth looking at are copied out before that.
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	test::SampleSettings settings;
	test::SampleReport report(&settings);
	report.m_builder = [](test::SampleReport & r) {
		r.registerFrame(new ChartsFrame(&r, r.document()), 2);
	};
	report.initFrames();
	report.setHeaderFooterData("Assessment", "Sample footer", "", QPixmap());

	const QString pdf = dir.filePath("charts.pdf");
	QPrinter printer(QPrinter::HighResolution);
	test::setUpPdfPrinter(printer, pdf);
	ASSERT_TRUE(report.print(&printer, QFont("DejaVu Sans", 10), nullptr));
	const int pages = test::pdfPages(pdf);
	// At least two pages are required, so the report must have been broken across pages.
	ASSERT_GE(pages, 2);
	QString text;
	for (int p = 1; p <= pages; ++p)
		text += test::pdfText(pdf, p);
	for (const char * expected : {"Mould isopleths", "Temperature [C]", "Surface humidity", "Relative humidity [%]",
								  "Assessment"})
		EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
	// the time axis of 2024 is labelled with months and years
	EXPECT_TRUE(text.contains("2024")) << text.toStdString();

	const std::vector<QImage> pageImages = pdfPageImages(pdf, dir.filePath("page"), 50);
	// This also catches a failed pdftoppm run, which gives an empty list.
	ASSERT_EQ(static_cast<int>(pageImages.size()), pages);
	long red = 0;
	long blue = 0;
	for (const QImage & page : pageImages) {
		// Summed over the whole report, so the check does not depend on which page a chart lands
		// on.
		red += test::countOf(page, page.rect(), test::reddish);
		blue += test::countOf(page, page.rect(), test::bluish);
	}
	EXPECT_GT(red, 500);
	EXPECT_GT(blue, 200);

	// the HTML export: three figures "Chart."
	QImage device = test::reportImage(1000, 1400);
	const QtVela::SemanticDocument document = report.semanticDocument(&device, QFont("DejaVu Sans", 10));
	QtVela::HtmlReportWriter writer;
	const QString html = dir.filePath("charts.html");
	QString error;
	ASSERT_TRUE(writer.write(document, html, &error)) << error.toStdString();
	QFile file(html);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	QString parseError;
	const test::XmlNode page = test::parseXml(file.readAll(), &parseError);
	ASSERT_TRUE(parseError.isEmpty()) << parseError.toStdString();
	const std::vector<const test::XmlNode *> figures = page.all("figure");
	ASSERT_EQ(figures.size(), 3u);
	for (const test::XmlNode * figure : figures) {
		ASSERT_NE(figure->child("figcaption"), nullptr);
		EXPECT_EQ(figure->child("figcaption")->allText(), "Chart.");
		ASSERT_NE(figure->child("img"), nullptr);
		EXPECT_EQ(figure->child("img")->attribute("alt"), "Chart.");
		// The source is relative to the HTML file, and the directory is named after it:
		// charts.html goes with charts_images. The two have to be moved together.
		EXPECT_TRUE(figure->child("img")->attribute("src").startsWith("charts_images/"));
	}
	const QStringList pictures = QDir(dir.filePath("charts_images")).entryList({ "*.png" }, QDir::Files, QDir::Name);
	// One picture file per figure, with none left over or shared.
	ASSERT_EQ(pictures.size(), 3);
	for (const QString & name : pictures) {
		const QImage picture(dir.filePath("charts_images/" + name));
		EXPECT_FALSE(picture.isNull()) << name.toStdString();
		EXPECT_GT(picture.width(), 500) << name.toStdString();
	}

	const QString lookAt = qEnvironmentVariable("HYGRION_REPORT_CHART_DIR");
	if (!lookAt.isEmpty()) {
		// QFile::copy() does not overwrite, so a copy from an earlier run has to go first. The
		// result is not checked, because on a first run there is nothing to remove.
		QFile::remove(lookAt + "/charts.pdf");
		EXPECT_TRUE(QFile::copy(pdf, lookAt + "/charts.pdf"));
		for (std::size_t p = 0; p < pageImages.size(); ++p)
			EXPECT_TRUE(pageImages[p].save(QString("%1/charts_page%2.png").arg(lookAt).arg(p + 1)));
		for (const QString & name : pictures) {
			QFile::remove(lookAt + "/" + name);
			EXPECT_TRUE(QFile::copy(dir.filePath("charts_images/" + name), lookAt + "/" + name));
		}
	}
}
