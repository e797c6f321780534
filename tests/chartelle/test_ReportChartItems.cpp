/*
 * Runs four report chart items (a caller's chart, line data, time line and bars) against an image
 * standing in for the printer. Data enters through an item's add and set methods and is then
 * checked at up to three places: the item's model, the Qwt chart fed by that model, and the pixels
 * of the drawn page or exported picture. Checking both model and chart shows that a setting was
 * stored and also passed on. Items take the device by pointer, so tests declare the device first
 * and let it outlive them. Images are written to disk if an environment variable names a
 * directory.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>

#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_scale_div.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <Chl_BarSeriesContentModel.h>
#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_ReportFrameItemBarDataChart.h>
#include <Chl_ReportFrameItemChart.h>
#include <Chl_ReportFrameItemLineDataChart.h>
#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "ChartModelSupport.h"
#include "PaintRecorder.h"
#include "ReportItemTestSupport.h"

/*	The report chart items that print one chart: a chart of the caller, the line-data, the
	time-line and the bar item. Sizes, model settings, series, axes, drawing and the picture
	block of the document exports.
*/

namespace {

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::AbstractLineSeriesModel;
using test::unitVector;

using M = AbstractChartModel;
using A = AbstractCartesianChartModel;
using L = AbstractLineSeriesModel;
// These are positions in the model's own axis numbering. Calls on the Qwt chart take the QwtAxis
// ids instead, so the two sets must not be mixed.
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
const AbstractChartModel::AxisPosition Y = AbstractChartModel::AxisYLeft;
const AbstractChartModel::AxisPosition Y2 = AbstractChartModel::AxisYRight;

// The model stores a unit as a numeric id; going through KOR::Unit lets tests compare readable
// names. Where an axis is expected to have no unit, the tests compare the raw id with 0 instead.
std::string unitName(const AbstractChartModel & model, AbstractChartModel::AxisPosition axis) {
	return KOR::Unit(model.axisData(axis, A::AxisUnitId).toUInt()).name();
}

double axisValue(const AbstractChartModel & model, AbstractChartModel::AxisPosition axis, int role) {
	return model.axisData(axis, role).toDouble();
}

// A role without a pen yields a default QPen, which is solid and black, so comparing with a dotted
// grey pen also shows that the pen was set.
QPen modelPen(const AbstractChartModel & model, AbstractChartModel::AxisPosition axis, int role) {
	return model.axisData(axis, role).value<QPen>();
}

// The page colour shows what an item leaves unpainted: a canvas filled with white would cover it.
const QColor yellow(255, 255, 0);

// The mask drops the alpha byte, so 0xffffff00 in an ARGB32 image matches. The comparison is
// exact: a pixel blended with a grid line or text no longer counts as yellow.
bool isYellow(QRgb c) {
	return (c & 0xffffff) == 0xffff00;
}

/*! The share of the canvas left yellow when the item is drawn at (0, 0) onto a yellow page. */
double yellowCanvasShare(QtVela::ReportFrameItemBase & item, const CHL::Chart & chart) {
	item.rect();
	// The casts cut off fractions, but the items report whole sizes here: PrintSetUp expects 400
	// for a requested width of 400.7.
	QImage page(static_cast<int>(item.currentRect().width()), static_cast<int>(item.currentRect().height()),
				QImage::Format_ARGB32);
	// A new QImage has undefined contents, so without the fill the yellow count would mean
	// nothing.
	page.fill(yellow);
	{
		// The inner block ends the painter before the pixels are read.
		QPainter painter(&page);
		QPointF position(0, 0);
		item.drawItem(&painter, position);
	}
	// the canvas as the renderer lays it out (no margins without background)
	QwtPlotLayout layout;
	// The canvas position is worked out on a separate layout object, so the chart's own layout is
	// not touched. This flag has to agree with the one used for drawing; otherwise the rectangle
	// would include strips beside the real canvas and the share would be off.
	layout.setAlignCanvasToScales(true);
	layout.activate(&chart, QRectF(QPointF(0, 0), item.currentRect().size()));
	const QRect canvas = layout.canvasRect().toRect();
	// Guards against a meaningless share: an empty or tiny canvas could pass or fail by chance.
	// For a page of 400 x 200 the canvas must be wider than 200 and higher than 66 pixels.
	EXPECT_GT(canvas.width(), page.width() / 2);
	EXPECT_GT(canvas.height(), page.height() / 3);
	return test::shareOf(page, canvas, isYellow);
}

} // namespace


// *** Chart of the caller ***

TEST(ReportFrameItemChart, CallersChartIsMeasuredDrawnAndExported) {
	QImage device = test::printDevice();
	// Declared before the chart, so it is destroyed after the chart that points to it.
	CHL::LineSeriesContentModel model;
	model.addDataSet(unitVector({0, 1, 2}, "m"), unitVector({20, 15, 10}, "C"), "profile");
	model.setSeriesData(QPen(QColor(Qt::red), 3), 0, L::SeriesPen);
	// Held by a unique_ptr so that the test can delete the chart while an item still refers to it.
	auto chart = std::make_unique<CHL::Chart>();
	chart->setModel(&model);
	chart->setGeometry(0, 0, 300, 200);

	{
		CHL::ReportFrameItemChart item(chart.get(), &device, 300, 7, 3, true);
		// the first spacing is the space below, the second the space above
		EXPECT_EQ(item.spaceAfter(), 7);
		EXPECT_EQ(item.spaceBefore(), 3);
		EXPECT_TRUE(item.pageBreakAfter());
		// rect() includes both spacings, 200 + 7 + 3 = 210, while currentRect() is the chart
		// alone.
		EXPECT_EQ(item.rect(), QRectF(0, 0, 300, 210));
		EXPECT_EQ(item.currentRect(), QRectF(0, 0, 300, 200));

		const std::vector<QtVela::SemanticBlock> blocks = test::blocksOf(item);
		ASSERT_EQ(blocks.size(), 1u);
		EXPECT_EQ(blocks[0].kind, QtVela::SemanticBlock::Chart);
		EXPECT_EQ(blocks[0].sourceType, "ReportFrameItemChart");
		EXPECT_EQ(blocks[0].caption, "Chart.");
		const QImage png = test::pictureOf(blocks[0]);
		ASSERT_FALSE(png.isNull());
		// The picture has the size of the chart without the spacings, one pixel per chart unit.
		// The print resolution is carried as dots per metre, from which a reader of the image can
		// derive its physical size.
		EXPECT_EQ(png.size(), QSize(300, 200));
		EXPECT_EQ(png.dotsPerMeterX(), test::PRINT_DPM);
		EXPECT_EQ(png.dotsPerMeterY(), test::PRINT_DPM);
		// the curve is in the picture
		EXPECT_GT(test::countOf(png, png.rect(), test::reddish), 50);

		// the item changes nothing on the caller's chart
		EXPECT_EQ(chart->geometry(), QRect(0, 0, 300, 200));
		EXPECT_EQ(chart->model(), &model);
	}
	// deleting the item leaves the chart
	ASSERT_EQ(chart->seriesCount(), 1);
	EXPECT_EQ(chart->geometry(), QRect(0, 0, 300, 200));

	// a chart deleted before the item: nothing to measure or draw
	CHL::ReportFrameItemChart orphan(chart.get(), &device, 300, 0, 0, false);
	// From here on the item outlives its chart. It has to notice the deletion by itself, since
	// nobody tells it: chart() must turn null instead of returning the old address.
	chart.reset();
	EXPECT_EQ(orphan.chart(), nullptr);
	// The requested width of 300 no longer counts once the chart is gone; the item takes no space
	// on the page.
	EXPECT_EQ(orphan.rect(), QRectF(0, 0, 0, 0));
	QImage page(50, 50, QImage::Format_ARGB32);
	page.fill(yellow);
	{
		QPainter painter(&page);
		QPointF position(5, 5);
		orphan.drawItem(&painter, position);
		// Nothing was drawn, so the position handed in must come back as it was.
		EXPECT_EQ(position, QPointF(5, 5));
	}
	EXPECT_EQ(test::shareOf(page, page.rect(), isYellow), 1.0);
	const std::vector<QtVela::SemanticBlock> blocks = test::blocksOf(orphan);
	ASSERT_EQ(blocks.size(), 1u);
	EXPECT_EQ(blocks[0].kind, QtVela::SemanticBlock::Chart);
	const QImage png = test::pictureOf(blocks[0]);
	ASSERT_FALSE(png.isNull());
	// The export still gets one chart block, with a single white pixel as its picture, so code
	// that reads the block finds a valid image and not a null one.
	EXPECT_EQ(png.size(), QSize(1, 1));
	EXPECT_EQ(png.pixel(0, 0) & 0xffffff, 0xffffffu);
}


// The charts have a white canvas background on screen (PrintSetUp checks it), yet in print the
// page colour must remain visible. The limit of 0.9 leaves a tenth of the canvas for grid lines; a
// painted background would bring the share down to about 0.
TEST(ReportChartItems, EmptyChartsLetThePageShowThrough) {
	QImage device = test::printDevice();
	CHL::ReportFrameItemLineDataChart line(&device, 400, 0, 0, "x", "y", false);
	EXPECT_GE(yellowCanvasShare(line, *line.chart()), 0.9);
	// The 10 is the font size in points and the last 0 the height. A height below 10 means half
	// the width, so this item measures 400 x 200 like the other two.
	CHL::ReportFrameItemTimeLineDataChart time(&device, 400, true, 0, 0, "Time", "Value", false, 10, 0);
	EXPECT_GE(yellowCanvasShare(time, *time.chart()), 0.9);
	CHL::ReportFrameItemBarDataChart bar(&device, 400, 0, 0, "Month", "Energy", false);
	EXPECT_GE(yellowCanvasShare(bar, *bar.chart()), 0.9);

	// with no data the frame is still printed: axes, ticks and titles leave their marks
	const std::vector<QtVela::SemanticBlock> blocks = test::blocksOf(line);
	ASSERT_EQ(blocks.size(), 1u);
	const QImage png = test::pictureOf(blocks[0]);
	ASSERT_EQ(png.size(), QSize(400, 200));
	// The grid does not help to reach the count: Qt::gray has a grey value of 160 and
	// Qt::lightGray 192, both above 128. The dark pixels have to come from axes, ticks and texts.
	EXPECT_GT(test::countOf(png, png.rect(), [](QRgb c) { return qGray(c) < 128; }), 200);
}


// *** Line-data item ***

TEST(ReportFrameItemLineDataChart, PrintSetUp) {
	QImage device = test::printDevice();
	// 400.7 shows that the size is cut and not rounded: the chart is 400 wide, and its height is
	// 400 / 2 = 200. With the spacings 10 and 2 rect() is 212 high. width() still returns the
	// value as it was passed.
	for (double width : {400.0, 400.7}) {
		CHL::ReportFrameItemLineDataChart item(&device, width, 10, 2, "Temperature", "Humidity", false);
		EXPECT_EQ(item.currentRect(), QRectF(0, 0, 400, 200)) << width;
		EXPECT_EQ(item.rect(), QRectF(0, 0, 400, 212)) << width;
		EXPECT_EQ(item.width(), width);
	}
	CHL::ReportFrameItemLineDataChart item(&device, 400, 0, 0, "Temperature", "Humidity", false);
	const AbstractChartModel & model = *item.model();
	const CHL::Chart & chart = *item.chart();
	EXPECT_EQ(chart.model(), &model);
	EXPECT_EQ(model.data(M::TitleText).toString(), "");
	EXPECT_EQ(model.axisData(X, A::AxisTitleText).toString(), "Temperature");
	EXPECT_EQ(model.axisData(Y, A::AxisTitleText).toString(), "Humidity");
	EXPECT_FALSE(model.data(M::LegendVisible).toBool());
	EXPECT_TRUE(model.axisData(X, A::AxisAutoScale).toBool());
	EXPECT_TRUE(model.axisData(Y, A::AxisAutoScale).toBool());
	for (AbstractChartModel::AxisPosition axis : {X, Y})
		for (int role : {A::AxisTitleFont, A::AxisLabelFont}) {
			// The family is that of the chart's own font; the time-line item differs here and uses
			// "Roboto".
			const QFont font = model.axisData(axis, role).value<QFont>();
			EXPECT_EQ(font.pointSize(), 10) << axis << " " << role;
			EXPECT_EQ(font.family(), chart.font().family());
		}
	const QPen major = modelPen(model, X, A::AxisGridPen);
	const QPen minor = modelPen(model, X, A::AxisMinorGridPen);
	// Pen width 0 is cosmetic in Qt: one pixel wide whatever the painter's scale. QPen comparison
	// also covers cap and join style, so both are spelled out here.
	EXPECT_EQ(major, QPen(QBrush(Qt::gray), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	EXPECT_EQ(minor, QPen(QBrush(Qt::lightGray), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	// The pens above are the model's; these two lines check that the chart's grid has received
	// them.
	EXPECT_EQ(chart.grid()->majorPen().color(), QColor(Qt::gray));
	EXPECT_EQ(chart.grid()->minorPen().style(), Qt::DotLine);

	// Without auto replot Qwt does not redraw on its own after each change.
	EXPECT_FALSE(chart.autoReplot());
	EXPECT_EQ(chart.contentsMargins(), QMargins(5, 5, 5, 5));
	EXPECT_EQ(chart.canvasBackground(), QBrush(Qt::white));
	// The widget is not shown, so no window or layout gives it a size; the item has to set the
	// geometry itself.
	EXPECT_EQ(chart.geometry(), QRect(0, 0, 400, 200));
	EXPECT_FALSE(chart.isVisible());

	// the chart title alone, then with its font
	CHL::ReportFrameItemLineDataChart titled(&device, 400, 0, 0, "x", "y", false);
	const QFont before = titled.model()->data(M::TitleFont).value<QFont>();
	// A null font means that the title font stays as it is; only the text changes.
	titled.setChartTitle("T", nullptr);
	EXPECT_EQ(titled.model()->data(M::TitleText).toString(), "T");
	EXPECT_EQ(titled.model()->data(M::TitleFont).value<QFont>(), before);
	QFont big("DejaVu Sans", 17);
	titled.setChartTitle("Isopleths", &big);
	EXPECT_EQ(titled.model()->data(M::TitleText).toString(), "Isopleths");
	EXPECT_EQ(titled.model()->data(M::TitleFont).value<QFont>(), big);
	EXPECT_EQ(titled.chart()->title().text(), "Isopleths");
}


TEST(ReportChartItems, LineSeriesUnitsPensAndLegend) {
	QImage device = test::printDevice();
	// the three items that add line series the same way
	CHL::ReportFrameItemLineDataChart line(&device, 400, 0, 0, "x", "y", false);
	CHL::ReportFrameItemTimeLineDataChart time(&device, 400, false, 0, 0, "x", "y", false, 10, 0);
	// The two item classes are reached through std::function, so one set of checks serves both.
	// The lambdas capture the items by reference and the pointers belong to the items, so the
	// items must outlive the table.
	struct Case {
		const char * name;
		std::function<void(const KOR::UnitVector &, const KOR::UnitVector &, const QString &, const QColor &, int)> add;
		std::function<void()> clear;
		const CHL::LineSeriesContentModel * model;
		const CHL::Chart * chart;
	};
	const Case cases[] = {
		{ "line data",
		  [&](const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & t, const QColor & c, int w) { line.addLineData(x, y, t, c, w); },
		  [&]() { line.clearLineData(); }, line.model(), line.chart() },
		{ "time line",
		  [&](const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & t, const QColor & c, int w) { time.addLineData(x, y, t, c, w); },
		  [&]() { time.clearLineData(); }, time.model(), time.chart() },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const CHL::LineSeriesContentModel & model = *c.model;
		c.add(unitVector({0, 1, 2}, "h"), unitVector({20, 21, 22}, "C"), "inside", QColor(Qt::red), 3);
		ASSERT_EQ(model.seriesCount(), 1);
		EXPECT_EQ(unitName(model, Y), "C");
		EXPECT_EQ(model.seriesData(0, L::SeriesPen).value<QPen>(),
				  QPen(QBrush(Qt::red), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
		// One series needs no legend; it appears with the second one.
		EXPECT_FALSE(model.data(M::LegendVisible).toBool());
		EXPECT_EQ(c.chart->seriesCount(), 1);

		// K converts to the left axis unit, % fits only the empty right axis
		c.add(unitVector({0, 1, 2}, "h"), unitVector({290, 291, 292}, "K"), "outside", QColor(Qt::blue), 1);
		EXPECT_TRUE(model.data(M::LegendVisible).toBool());
		EXPECT_TRUE(model.seriesData(1, L::SeriesLeftAxis).toBool());
		EXPECT_EQ(model.seriesData(1, L::SeriesPen).value<QPen>(),
				  QPen(QBrush(Qt::blue), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
		// By now the left axis holds C and the right one becomes %. Both units are taken, which is
		// what makes the following series in Pa impossible to place.
		c.add(unitVector({0, 1, 2}, "h"), unitVector({50, 60, 70}, "%"), "humidity", QColor(Qt::green), 2);
		EXPECT_FALSE(model.seriesData(2, L::SeriesLeftAxis).toBool());
		EXPECT_EQ(unitName(model, Y2), "%");
		EXPECT_EQ(unitName(model, Y), "C");

		// fitting neither axis: the model's message, nothing added
		try {
			c.add(unitVector({0, 1, 2}, "h"), unitVector({1, 2, 3}, "Pa"), "pressure", QColor(Qt::black), 1);
			// Reached only if no exception was thrown.
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & e) {
			// rfind with start position 0 can match only at the very beginning, so this tests the
			// start of the message and leaves its remaining text open.
			EXPECT_EQ(std::string(e.what()).rfind("Incompatible y unit: y-value unit = Pa", 0), 0u) << e.what();
		}
		EXPECT_EQ(model.seriesCount(), 3);
		EXPECT_EQ(c.chart->seriesCount(), 3);

		// cleared: as a fresh item, titles and fonts kept, the next series sets the unit again
		c.clear();
		EXPECT_EQ(model.seriesCount(), 0);
		EXPECT_EQ(c.chart->seriesCount(), 0);
		EXPECT_EQ(model.axisData(X, A::AxisTitleText).toString(), "x");
		EXPECT_EQ(model.axisData(Y, A::AxisTitleText).toString(), "y");
		EXPECT_EQ(model.data(M::TitleText).toString(), "");
		EXPECT_FALSE(model.data(M::LegendVisible).toBool());
		EXPECT_EQ(model.axisData(Y, A::AxisLabelFont).value<QFont>().pointSize(), 10);
		EXPECT_EQ(modelPen(model, X, A::AxisGridPen).style(), Qt::DotLine);
		// Pa was refused a moment ago. That the left axis accepts it now shows that clearing also
		// released the unit C, and the legend counts from one series again.
		c.add(unitVector({0, 1}, "h"), unitVector({1000, 1200}, "Pa"), "pressure", QColor(Qt::black), 1);
		EXPECT_EQ(unitName(model, Y), "Pa");
		EXPECT_TRUE(model.seriesData(0, L::SeriesLeftAxis).toBool());
		EXPECT_FALSE(model.data(M::LegendVisible).toBool());
	}

	// a first series the model refuses leaves the axis without unit
	CHL::ReportFrameItemLineDataChart fresh(&device, 400, 0, 0, "x", "y", false);
	// Three x values against two y values. The unit C must not stay behind on the axis after the
	// refusal, or it would restrict the next series; unit id 0 means that none is set.
	EXPECT_THROW(fresh.addLineData(unitVector({0, 1, 2}, "h"), unitVector({1, 2}, "C"), "short", Qt::red, 1),
				 KOR::Exception);
	EXPECT_EQ(fresh.model()->seriesCount(), 0);
	EXPECT_EQ(fresh.model()->axisData(Y, A::AxisUnitId).toUInt(), 0u);
}


TEST(ReportFrameItemLineDataChart, MarkerSeries) {
	QImage device = test::printDevice();
	CHL::ReportFrameItemLineDataChart item(&device, 400, 0, 0, "Temperature", "Humidity", false);
	item.addMarkerData(unitVector({10, 15, 20}, "C"), unitVector({70, 80, 90}, "%"), "Surface", QColor(Qt::darkGreen), 2,
					   CHL::ReportFrameItemLineDataChart::XCross);
	const CHL::LineSeriesContentModel & model = *item.model();
	ASSERT_EQ(model.seriesCount(), 1);
	EXPECT_EQ(unitName(model, Y), "%");
	// A line style of -1 stands for no line; further down the chart's curve accordingly has the
	// style NoCurve.
	EXPECT_EQ(model.seriesData(0, L::SeriesLineStyle).toInt(), -1);
	EXPECT_EQ(model.seriesData(0, L::SeriesMarkerColor).value<QColor>(), QColor(Qt::darkGreen));
	EXPECT_EQ(model.seriesData(0, L::SeriesColor).value<QColor>(), QColor(Qt::darkGreen));
	EXPECT_EQ(model.seriesData(0, L::SeriesMarkerSize).toUInt(), 2u);
	// The marker style is stored as a plain number equal to Qwt's symbol value, here 9 for XCross.
	// The next line ties the item's own enumeration to that numbering; if the two drifted apart,
	// another symbol would be drawn.
	EXPECT_EQ(model.seriesData(0, L::SeriesMarkerStyle).toInt(), 9);
	EXPECT_EQ(CHL::ReportFrameItemLineDataChart::XCross, static_cast<int>(QwtSymbol::XCross));
	EXPECT_FALSE(model.data(M::LegendVisible).toBool());
	// the chart draws crosses without a line
	const CHL::PlotCurve * curve = test::curveOf(*item.chart(), 0);
	ASSERT_NE(curve, nullptr);
	EXPECT_EQ(curve->style(), QwtPlotCurve::NoCurve);
	ASSERT_NE(curve->symbol(), nullptr);
	EXPECT_EQ(curve->symbol()->style(), QwtSymbol::XCross);

	// The legend counts line and marker series together: one marker series plus this line makes
	// two.
	item.addLineData(unitVector({10, 20}, "C"), unitVector({75, 95}, "%"), "LIM B I", Qt::red, 1);
	EXPECT_TRUE(model.data(M::LegendVisible).toBool());
	// a second marker series also shows the legend
	CHL::ReportFrameItemLineDataChart markers(&device, 400, 0, 0, "x", "y", false);
	markers.addMarkerData(unitVector({1}, "C"), unitVector({2}, "%"), "a", Qt::red, 3, CHL::ReportFrameItemLineDataChart::Ellipse);
	markers.addMarkerData(unitVector({1}, "C"), unitVector({2}, "%"), "b", Qt::blue, 3, CHL::ReportFrameItemLineDataChart::Rect);
	EXPECT_TRUE(markers.model()->data(M::LegendVisible).toBool());
	// 1 is the value of QwtSymbol::Rect.
	EXPECT_EQ(markers.model()->seriesData(1, L::SeriesMarkerStyle).toInt(), 1);
}


TEST(ReportFrameItemLineDataChart, SetAxis) {
	QImage device = test::printDevice();
	// The limits stand in the order of the setAxis parameters, maximum before minimum. Swapping
	// them in a row would still compile.
	struct Case {
		bool xAxis;
		bool autoscale;
		const char * unit;
		double maximum;
		double minimum;
		// expected
		bool autoscaleAfter;
		double maximumAfter;
		double minimumAfter;
	};
	// the range before the call is 0..50 (autoscale off)
	const Case cases[] = {
		{ true, false, "m", 100, 30, false, 100, 30 },
		{ false, false, "C", 100, 30, false, 100, 30 },
		{ true, false, "m", 5, 5 + 1e-11, false, 50, 0 },	// equal within the tolerance: range kept
		{ true, false, "m", 5 + 1e-9, 5, false, 5 + 1e-9, 5 },	// beyond it: a (tiny) range
		{ false, true, "C", 100, 30, true, 50, 0 },			// autoscale leaves the stored range
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.xAxis) + " " + c.unit + " " + std::to_string(c.minimum));
		CHL::ReportFrameItemLineDataChart item(&device, 400, 0, 0, "x", "y", false);
		const AbstractChartModel::AxisPosition axis = c.xAxis ? X : Y;
		// Sets a known range first, so that a kept range (50 and 0) can be told from a newly
		// stored one.
		item.setAxis(c.xAxis, false, KOR::Unit("---"), 50, 0);
		ASSERT_EQ(axisValue(*item.model(), axis, A::AxisMaximum), 50);
		// The unit is changed in each row, even if the limits are not taken: limits 5 and 5 +
		// 1e-11 count as equal, so the axis gets "m" but keeps 0 to 50. A difference of 1e-9 is
		// already a range, so the tolerance lies between the two.
		item.setAxis(c.xAxis, c.autoscale, KOR::Unit(c.unit), c.maximum, c.minimum);
		EXPECT_EQ(unitName(*item.model(), axis), c.unit);
		EXPECT_EQ(item.model()->axisData(axis, A::AxisAutoScale).toBool(), c.autoscaleAfter);
		EXPECT_EQ(axisValue(*item.model(), axis, A::AxisMaximum), c.maximumAfter);
		EXPECT_EQ(axisValue(*item.model(), axis, A::AxisMinimum), c.minimumAfter);
		// the other axis is untouched
		EXPECT_TRUE(item.model()->axisData(c.xAxis ? Y : X, A::AxisAutoScale).toBool());
	}
}


// *** Time-line item ***

TEST(ReportFrameItemTimeLineDataChart, DateTimeYearAndSizes) {
	QImage device = test::printDevice();
	CHL::ReportFrameItemTimeLineDataChart item(&device, 500, true, 0, 0, "Time", "Temperature", false, 10, 0);
	const AbstractChartModel & model = *item.model();
	EXPECT_TRUE(model.axisData(X, A::AxisDateTimeEnabled).toBool());
	const QDateTime zero = model.axisData(X, A::AxisDateTimeZero).toDateTime();
	EXPECT_EQ(zero, QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
	// QDateTime comparison looks at the instant, so a local time could equal the expected value;
	// the time spec is therefore checked separately.
	EXPECT_EQ(zero.timeSpec(), Qt::UTC);
	QStringList formats = A::AxisInformation::defaultDateTimeFormats();
	// Two of the eight default formats are replaced by MMM, Qt's abbreviated month name without
	// day or year.
	formats[6] = "MMM";
	formats[7] = "MMM";
	EXPECT_EQ(model.axisData(X, A::AxisDateTimeFormats).toStringList(), formats);
	EXPECT_FALSE(model.axisData(X, A::AxisAutoScale).toBool());
	// 31 December 1999 and 1 January 2001, 00:00 UTC: (10957 - 1) and 11323 days after 1970
	EXPECT_EQ(axisValue(model, X, A::AxisMinimum), 946598400000.0);
	EXPECT_EQ(axisValue(model, X, A::AxisMaximum), 978307200000.0);
	// The same limits again as day counts. The range is 11323 - 10956 = 367 days: the leap year
	// 2000 with its 366 days and one day before the zero. Whole numbers of this size are exact in
	// a double, so EXPECT_EQ is suitable.
	EXPECT_EQ(axisValue(model, X, A::AxisMinimum), 10956.0 * 86400000);
	EXPECT_EQ(axisValue(model, X, A::AxisMaximum), 11323.0 * 86400000);
	EXPECT_EQ(unitName(model, X), "ms");
	EXPECT_TRUE(model.axisData(Y, A::AxisAutoScale).toBool());
	// the chart shows the year
	EXPECT_EQ(item.chart()->axisScaleDiv(QwtAxis::XBottom).lowerBound(), 946598400000.0);
	EXPECT_EQ(item.chart()->axisScaleDiv(QwtAxis::XBottom).upperBound(), 978307200000.0);

	// fonts in "Roboto" at the given size; legend spacing half of it
	for (int points : {10, 8}) {
		// Spacing follows the font size by integer division: 10 points give 5, 8 points give 4.
		CHL::ReportFrameItemTimeLineDataChart sized(&device, 500, true, 0, 0, "Time", "T", false, points, 0);
		const QFont legend = sized.model()->data(M::LegendFont).value<QFont>();
		EXPECT_EQ(legend.pointSize(), points);
		// QFont::family() returns the requested name, so this holds even where the font is not
		// installed.
		EXPECT_EQ(legend.family(), "Roboto");
		EXPECT_EQ(sized.model()->data(M::LegendSpacing).toInt(), points / 2);
		for (AbstractChartModel::AxisPosition axis : {X, Y}) {
			EXPECT_EQ(sized.model()->axisData(axis, A::AxisTitleFont).value<QFont>(), legend);
			EXPECT_EQ(sized.model()->axisData(axis, A::AxisLabelFont).value<QFont>(), legend);
		}
	}

	// without the switch: a plain autoscaled x axis
	CHL::ReportFrameItemTimeLineDataChart plain(&device, 500, false, 0, 0, "Time", "T", false, 10, 0);
	EXPECT_FALSE(plain.model()->axisData(X, A::AxisDateTimeEnabled).toBool());
	EXPECT_TRUE(plain.model()->axisData(X, A::AxisAutoScale).toBool());
	EXPECT_EQ(plain.model()->axisData(X, A::AxisUnitId).toUInt(), 0u);
	EXPECT_EQ(modelPen(*plain.model(), X, A::AxisGridPen), QPen(QBrush(Qt::gray), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	EXPECT_EQ(plain.chart()->contentsMargins(), QMargins(5, 5, 5, 5));
	EXPECT_FALSE(plain.chart()->autoReplot());

	// heights below 10 give half the width
	const struct { double width; double height; QRectF rect; } sizes[] = {
		{ 500, 0, QRectF(0, 0, 500, 250) },
		{ 500, 9.9, QRectF(0, 0, 500, 250) },
		{ 500, 300, QRectF(0, 0, 500, 300) },
		{ 500.9, 10.5, QRectF(0, 0, 500, 10) },
	};
	// 9.9 is below the limit and gives 500 / 2 = 250. 10.5 is accepted and cut to 10, just as the
	// width 500.9 is cut to 500.
	for (const auto & s : sizes) {
		CHL::ReportFrameItemTimeLineDataChart sized(&device, s.width, false, 4, 0, "t", "v", false, 10, s.height);
		EXPECT_EQ(sized.currentRect(), s.rect) << s.width << " " << s.height;
		// The space of 4 is added to the cut height, not to the height passed in.
		EXPECT_EQ(sized.rect().height(), s.rect.height() + 4);
	}

	// The minor limit comes first, then the major one.
	item.setAxisScaleLimits(4, 6);
	EXPECT_EQ(model.axisData(X, A::AxisMaxMinorScale).toInt(), 4);
	EXPECT_EQ(model.axisData(X, A::AxisMaxMajorScale).toInt(), 6);
	EXPECT_EQ(item.chart()->axisMaxMinor(QwtAxis::XBottom), 4);
	EXPECT_EQ(item.chart()->axisMaxMajor(QwtAxis::XBottom), 6);
}


TEST(ReportFrameItemTimeLineDataChart, SetTimeAxis) {
	QImage device = test::printDevice();
	// 40 years of 365 days plus 10 leap days (1972 to 2008) are 14610 days.
	const double ms2010 = 14610.0 * 86400000;		// 2010-01-01 00:00 UTC
	const double day = 86400000.0;
	const double yearEnd = 978307200000.0;			// the maximum of a new date-time item
	const QStringList defaults = [] {
		QStringList f = A::AxisInformation::defaultDateTimeFormats();
		f[6] = f[7] = "MMM";
		return f;
	}();
	// One row per combination of the two switches, the limits, the unit and the format. Limits on
	// a date-time axis are milliseconds since 1970, even in the rows where the axis unit is "d";
	// on a plain axis they are ordinary numbers.
	struct Case {
		const char * name;
		bool autoscale;
		bool dateTime;
		double maximum;
		double minimum;
		const char * unit;
		const char * format;
		// expected
		double minimumAfter;
		double maximumAfter;
		const char * unitAfter;
		QStringList formatsAfter;
	};
	const Case cases[] = {
		{ "date-time, limits 0", false, true, 0, 0, "d", "", ms2010 - day, yearEnd, "d", defaults },
		{ "date-time, limits", false, true, ms2010 + 10 * day, ms2010, "d", "", ms2010, ms2010 + 10 * day, "d", defaults },
		{ "one format", false, true, 0, 0, "d", "dd.MM.", ms2010 - day, yearEnd, "d", QStringList(8, "dd.MM.") },
		{ "autoscale", true, true, 5, 1, "d", "", 946598400000.0, yearEnd, "d", defaults },
		{ "plain", false, false, 10, 0, "h", "", 0, 10, "h", defaults },
		{ "plain, equal limits", false, false, 7, 7, "h", "", 946598400000.0, yearEnd, "h", defaults },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Each row starts with a new date-time item whose range covers the year 2000. Where the
		// expected minimum is 946598400000, the call has left that range alone: with autoscaling,
		// and on a plain axis with equal limits.
		CHL::ReportFrameItemTimeLineDataChart item(&device, 500, true, 0, 0, "Time", "T", false, 10, 0);
		item.setTimeAxis(c.autoscale, c.dateTime, 2010, 1, 1, c.maximum, c.minimum, KOR::Unit(c.unit), c.format);
		const AbstractChartModel & model = *item.model();
		EXPECT_EQ(model.axisData(X, A::AxisAutoScale).toBool(), c.autoscale);
		EXPECT_EQ(model.axisData(X, A::AxisDateTimeEnabled).toBool(), c.dateTime);
		// the zero is not touched on a plain axis
		const QDate zero = c.dateTime ? QDate(2010, 1, 1) : QDate(2000, 1, 1);
		// Autoscaling does not prevent the zero from moving: the row "autoscale" expects 2010 as
		// well.
		EXPECT_EQ(model.axisData(X, A::AxisDateTimeZero).toDateTime(), QDateTime(zero, QTime(0, 0), Qt::UTC));
		EXPECT_EQ(axisValue(model, X, A::AxisMinimum), c.minimumAfter);
		EXPECT_EQ(axisValue(model, X, A::AxisMaximum), c.maximumAfter);
		EXPECT_EQ(unitName(model, X), c.unitAfter);
		// A single format is written to all eight entries, as "dd.MM." shows; an empty string
		// leaves the list as it was.
		EXPECT_EQ(model.axisData(X, A::AxisDateTimeFormats).toStringList(), c.formatsAfter);
	}
}


TEST(ReportFrameItemTimeLineDataChart, SetValueAxis) {
	QImage device = test::printDevice();
	// before the first series nothing happens at all
	{
		CHL::ReportFrameItemTimeLineDataChart item(&device, 500, false, 0, 0, "t", "v", false, 10, 0);
		// The spies are connected before the call, so they would catch even a change that is
		// undone again. Without a series the left axis has no unit to which the limits could
		// refer.
		QSignalSpy axisSpy(item.model(), &AbstractChartModel::axisChanged);
		QSignalSpy chartSpy(item.model(), &AbstractChartModel::chartChanged);
		item.setValueAxis(false, 100, 30, KOR::Unit("%"));
		EXPECT_EQ(axisSpy.count(), 0);
		EXPECT_EQ(chartSpy.count(), 0);
		EXPECT_TRUE(item.model()->axisData(Y, A::AxisAutoScale).toBool());
	}
	struct Case {
		const char * name;
		const char * seriesUnit;	// the left axis takes it
		bool autoscale;
		double maximum;
		double minimum;
		const char * unit;
		// expected
		const char * unitAfter;
		bool autoscaleAfter;
		double minimumAfter;
		double maximumAfter;
	};
	const Case cases[] = {
		{ "% axis, %", "%", false, 100, 30, "%", "%", false, 30, 100 },
		// limits in the axis unit "---", converted into % with the switch
		{ "--- axis, %", "---", false, 1.0, 0.3, "%", "%", false, 30, 100 },
		// 280 K = 6.85 C, 300 K = 26.85 C
		{ "K axis, C", "K", false, 300, 280, "C", "C", false, 6.85, 26.85 },
		// K is no derived unit of C: the axis stays in C with the limits as given
		{ "C axis, K", "C", false, 30, 10, "K", "C", false, 10, 30 },
		{ "undefined unit", "K", false, 300, 280, "undefined", "K", false, 280, 300 },
		{ "autoscale", "%", true, 100, 30, "%", "%", true, 0, 0 },
		{ "equal limits", "%", false, 50, 50 + 1e-11, "%", "%", true, 0, 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		CHL::ReportFrameItemTimeLineDataChart item(&device, 500, false, 0, 0, "t", "v", false, 10, 0);
		// A series has to come first: it gives the left axis its unit, and without it setValueAxis
		// would return without effect, as the block above shows.
		item.addLineData(unitVector({0, 1}, "h"), unitVector({0.5, 0.6}, c.seriesUnit), "s", Qt::red, 1);
		// a fixed range first (the undefined unit changes no unit), so that switching autoscaling on shows
		item.setValueAxis(false, 2, 1, KOR::Unit());
		ASSERT_FALSE(item.model()->axisData(Y, A::AxisAutoScale).toBool());
		// The word "undefined" only marks the row in the table; what is passed is a
		// default-constructed unit.
		const KOR::Unit unit = std::string(c.unit) == "undefined" ? KOR::Unit() : KOR::Unit(c.unit);
		item.setValueAxis(c.autoscale, c.maximum, c.minimum, unit);
		const AbstractChartModel & model = *item.model();
		EXPECT_EQ(unitName(model, Y), c.unitAfter);
		// Equal limits are treated differently from setAxis: here they switch autoscaling on,
		// while setAxis keeps the previous fixed range.
		EXPECT_EQ(model.axisData(Y, A::AxisAutoScale).toBool(), c.autoscaleAfter);
		// In the autoscaled rows the expected limits 0 and 0 are fillers and are not compared.
		if (!c.autoscaleAfter) {
			// Converted limits carry rounding errors, for example 280 - 273.15 = 6.85, hence the
			// tolerance.
			EXPECT_NEAR(axisValue(model, Y, A::AxisMinimum), c.minimumAfter, 1e-9);
			EXPECT_NEAR(axisValue(model, Y, A::AxisMaximum), c.maximumAfter, 1e-9);
			EXPECT_NEAR(item.chart()->axisScaleDiv(QwtAxis::YLeft).lowerBound(), c.minimumAfter, 1e-9);
			EXPECT_NEAR(item.chart()->axisScaleDiv(QwtAxis::YLeft).upperBound(), c.maximumAfter, 1e-9);
		}
	}
	// the values follow the unit: 0.5 --- are drawn as 50 %
	CHL::ReportFrameItemTimeLineDataChart item(&device, 500, false, 0, 0, "t", "v", false, 10, 0);
	item.addLineData(unitVector({0, 1}, "h"), unitVector({0.5, 0.6}, "---"), "s", Qt::red, 1);
	item.setValueAxis(false, 1, 0, KOR::Unit("%"));
	// The switch to % converts the series values as well as the limits; otherwise the curve would
	// lie at 0.5 on an axis up to 100.
	EXPECT_NEAR(item.model()->yValues(0)[0], 50, 1e-9);
}


TEST(ReportFrameItemTimeLineDataChart, DrawnWithBlackTexts) {
	QImage device = test::printDevice();
	CHL::ReportFrameItemTimeLineDataChart item(&device, 500, true, 0, 0, "Time", "Temperature", false, 10, 0);
	// a year of daily values
	std::vector<double> days;
	std::vector<double> values;
	// 365 / 58.1 is about 2 pi, so the values make one full sine wave over the year, between 0 and
	// 20.
	for (int d = 0; d <= 365; ++d) {
		days.push_back(d);
		values.push_back(10 + 10 * std::sin(d / 58.1));
	}
	item.addLineData(unitVector(days, "d"), unitVector(values, "C"), "outside", Qt::blue, 2);
	QImage page(500, 250, QImage::Format_ARGB32);
	page.fill(Qt::white);
	{
		QPainter painter(&page);
		QPointF position(0, 0);
		item.drawItem(&painter, position);
		EXPECT_EQ(position, QPointF(0, 0));
	}
	const QPalette palette = item.chart()->palette();
	// Which colour group a widget uses depends on its state, and this chart is not shown on
	// screen; the text colour must therefore be black in all three groups.
	for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
		EXPECT_EQ(palette.color(group, QPalette::Text), QColor(Qt::black)) << group;
	EXPECT_GT(test::countOf(page, page.rect(), test::bluish), 300);

	const std::vector<QtVela::SemanticBlock> blocks = test::blocksOf(item);
	ASSERT_EQ(blocks.size(), 1u);
	EXPECT_EQ(blocks[0].sourceType, "ReportFrameItemTimeLineDataChart");
	const QImage png = test::pictureOf(blocks[0]);
	EXPECT_EQ(png.size(), QSize(500, 250));
	EXPECT_GT(test::countOf(png, png.rect(), test::bluish), 300);
	// If the variable is unset the string is empty and no file is written; the checks above do not
	// depend on it.
	const QString lookAt = qEnvironmentVariable("HYGRION_REPORT_CHART_DIR");
	if (!lookAt.isEmpty()) {
		EXPECT_TRUE(png.save(lookAt + "/timeline_item.png"));
		EXPECT_TRUE(page.save(lookAt + "/timeline_page.png"));
	}
}


// Month names of some languages ("Jan.", "Juli") are longer than the English ones: however
// narrow the chart, no two labels of the time axis overlap, and some stay.
TEST(ReportFrameItemTimeLineDataChart, TimeAxisLabelsNeverRunTogether) {
	// A default-constructed QLocale is a copy of the current default. That default applies to the
	// whole process, so it is put back at the end, or later tests would run in another language.
	// The checks in the loops are EXPECTs, which do not leave the function, so a failed one still
	// reaches the last line.
	const QLocale previous;
	std::vector<double> days;
	std::vector<double> values;
	for (int d = 0; d <= 3 * 365; ++d) {
		days.push_back(d);
		values.push_back(2 + std::sin(d / 58.1));
	}
	// Picks the time axis labels out of all painted texts by their year, 2000 to 2099 as a
	// separate word. Axis titles and the numbers of the value axis do not match.
	const QRegularExpression year("\\b20\\d\\d\\b");
	for (const char * language : {"de_DE", "en_US"}) {
		// Set before the item is created, so that building and drawing the chart both run under
		// this language.
		QLocale::setDefault(QLocale(language));
		for (double width : {400.0, 600.0, 900.0, 1200.0}) {
			QImage device = test::printDevice();
			CHL::ReportFrameItemTimeLineDataChart item(&device, width, false, 0, 0, QString(), "Moisture mass in kg",
													   true, 10, 0);
			item.addLineData(unitVector(days, "d"), unitVector(values, "kg"), "Moisture content", Qt::blue, 2);
			// Autoscaling is on, so the two zeros are not used as limits. The empty string keeps
			// the default formats.
			item.setTimeAxis(true, true, 2020, 1, 1, 0, 0, KOR::Unit("d"), QString());
			test::PaintRecorder recorder(static_cast<int>(width), static_cast<int>(width / 2), 150);
			{
				QPainter painter(&recorder);
				QPointF position(0, 0);
				item.drawItem(&painter, position);
			}
			// the labels of the time axis, left to right, as [begin, end) on the device
			std::vector<std::pair<double, double>> labels;
			for (const test::PaintRecord & r : recorder.records(test::PaintRecord::Text)) {
				if (!year.match(r.text).hasMatch())
					continue;
				const double begin = r.devicePos().x();
				// The text is measured with the recorder as the device, so that its resolution
				// enters the width. The advance is still in painter units; m11, the horizontal
				// scale, turns it into device units: an advance of 40 at a scale of 1.5 covers 60.
				const double advance = QFontMetricsF(r.font, &recorder).horizontalAdvance(r.text);
				labels.emplace_back(begin, begin + advance * r.transform.m11());
			}
			// Texts are recorded in the order they were painted. Sorted by their start, it is
			// enough to compare each label with its left neighbour.
			std::sort(labels.begin(), labels.end());
			const QString lookAt = qEnvironmentVariable("HYGRION_REPORT_CHART_DIR");
			if (!lookAt.isEmpty()) {
				// For viewing, the item is drawn a second time, onto a real image; the labels have
				// already been collected from the recorder.
				QImage page(static_cast<int>(width), static_cast<int>(width / 2), QImage::Format_ARGB32);
				page.fill(Qt::white);
				{
					QPainter painter(&page);
					QPointF position(0, 0);
					item.drawItem(&painter, position);
				}
				EXPECT_TRUE(page.save(QString("%1/time_axis_%2_%3.png").arg(lookAt, language).arg(width)));
			}
			// With fewer than two labels the loop below would compare nothing and pass, so a chart
			// that simply dropped its labels must fail here.
			EXPECT_GE(labels.size(), 2u) << language << " " << width;
			for (std::size_t i = 1; i < labels.size(); ++i)
				EXPECT_LE(labels[i - 1].second, labels[i].first) << language << " " << width << " label " << i;
		}
	}
	QLocale::setDefault(previous);
}


// *** Bar item ***

TEST(ReportFrameItemBarDataChart, BarsReplacedAndCleared) {
	QImage device = test::printDevice();
	CHL::ReportFrameItemBarDataChart item(&device, 400, 0, 0, "Month", "Energy", false);
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 400, 200));
	const CHL::BarSeriesContentModel & model = *item.model();
	EXPECT_TRUE(model.axisData(Y, A::AxisAutoScale).toBool());
	EXPECT_EQ(model.axisData(Y, A::AxisTitleFont).value<QFont>().pointSize(), 10);
	EXPECT_EQ(modelPen(model, Y, A::AxisMinorGridPen), QPen(QBrush(Qt::lightGray), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));

	item.addBarData({"A", "B", "C"}, unitVector({1, 2, 3}, "kWh"), "Heating", Qt::red);
	ASSERT_EQ(model.seriesCount(), 1);
	EXPECT_EQ(model.xLabels(), (QStringList{"A", "B", "C"}));
	EXPECT_EQ(model.seriesData(0, CHL::AbstractBarSeriesModel::BarSampleCount).toUInt(), 3u);
	EXPECT_EQ(model.yValuesCount(), 1);
	// Here the index of yValues is the bar, and each bar holds one value. In the line model the
	// index is the series.
	for (unsigned int i = 0; i < 3; ++i)
		EXPECT_EQ(model.yValues(i)[0], i + 1.0);
	EXPECT_EQ(model.valueColor(0), QColor(Qt::red));
	EXPECT_EQ(unitName(model, Y), "kWh");
	EXPECT_FALSE(model.axisData(X, A::AxisAutoScale).toBool());
	// Bars stand at 0, 1, 2 and so on. The axis extends half a step beyond the outer ones, so n
	// bars give -0.5 to n - 0.5: 2.5 for three bars, 1.5 for two.
	EXPECT_EQ(axisValue(model, X, A::AxisMinimum), -0.5);
	EXPECT_EQ(axisValue(model, X, A::AxisMaximum), 2.5);
	EXPECT_EQ(item.chart()->seriesCount(), 1);
	// labels stand at the bars only: every major tick at a whole position
	const QList<double> ticks = item.chart()->axisScaleDiv(QwtAxis::XBottom).ticks(QwtScaleDiv::MajorTick);
	EXPECT_EQ(ticks, (QList<double>{0, 1, 2}));
	// three red bars in the picture
	const QImage png = test::pictureOf(test::blocksOf(item).at(0));
	ASSERT_EQ(png.size(), QSize(400, 200));
	EXPECT_GT(test::countOf(png, png.rect(), test::reddish), 1000);
	const QString lookAt = qEnvironmentVariable("HYGRION_REPORT_CHART_DIR");
	if (!lookAt.isEmpty()) {
		EXPECT_TRUE(png.save(lookAt + "/bar_item.png"));
	}

	// replaced, not added to
	item.addBarData({"Jan", "Feb"}, unitVector({4, 5}, "kWh"), "Heating", Qt::red);
	EXPECT_EQ(model.xLabels(), (QStringList{"Jan", "Feb"}));
	EXPECT_EQ(model.seriesData(0, CHL::AbstractBarSeriesModel::BarSampleCount).toUInt(), 2u);
	EXPECT_EQ(axisValue(model, X, A::AxisMinimum), -0.5);
	EXPECT_EQ(axisValue(model, X, A::AxisMaximum), 1.5);
	EXPECT_EQ(item.chart()->axisScaleDiv(QwtAxis::XBottom).ticks(QwtScaleDiv::MajorTick), (QList<double>{0, 1}));

	// labels and values of different number: nothing changes
	try {
		// The call also differs in unit and colour from what is stored. If any part of it were
		// applied before the numbers are compared, one of the checks after the catch would show
		// it: labels, kWh, red or the maximum 1.5.
		item.addBarData({"A", "B", "C"}, unitVector({1, 2}, "MJ"), "Heating", Qt::blue);
		ADD_FAILURE() << "no exception";
	}
	catch (KOR::Exception & e) {
		EXPECT_STREQ(e.what(), "Bar labels and values differ in number (3 and 2).");
		EXPECT_STREQ(e.location(), "[ReportFrameItemBarDataChart::addBarData]");
	}
	EXPECT_EQ(model.xLabels(), (QStringList{"Jan", "Feb"}));
	EXPECT_EQ(unitName(model, Y), "kWh");
	EXPECT_EQ(model.valueColor(0), QColor(Qt::red));
	EXPECT_EQ(axisValue(model, X, A::AxisMaximum), 1.5);

	// cleared: no bars, the titles stay
	item.clearLineData();
	EXPECT_EQ(model.seriesCount(), 0);
	EXPECT_EQ(item.chart()->seriesCount(), 0);
	EXPECT_EQ(model.axisData(X, A::AxisTitleText).toString(), "Month");
	EXPECT_EQ(model.axisData(Y, A::AxisTitleText).toString(), "Energy");
	EXPECT_EQ(model.data(M::TitleText).toString(), "");
	EXPECT_EQ(model.axisData(Y, A::AxisLabelFont).value<QFont>().pointSize(), 10);
	EXPECT_EQ(modelPen(model, Y, A::AxisGridPen).style(), Qt::DotLine);
	// and filled again; no labels and no values clear it as well
	item.addBarData({"A"}, unitVector({1}, "MJ"), "Heating", Qt::red);
	// The unit comes from the new series: clearing has released kWh.
	EXPECT_EQ(unitName(model, Y), "MJ");
	EXPECT_EQ(model.seriesCount(), 1);
	// Zero labels and zero values agree in number, so this is no error; the item ends up empty
	// with its titles kept, as after clearLineData.
	item.addBarData({}, KOR::UnitVector(), "Heating", Qt::red);
	EXPECT_EQ(model.seriesCount(), 0);
	EXPECT_EQ(model.axisData(X, A::AxisTitleText).toString(), "Month");
}
