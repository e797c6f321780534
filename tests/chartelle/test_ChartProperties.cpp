/*
 * Sets roles on a content model and checks what the bound chart makes of them on the Qwt plot:
 * legend, tracker, time line, axes, grid, series and inner scales. A setter on the model notifies
 * the chart, whose handler then changes the plot object in question, so the checks read the plot
 * and not the model. Where a case needs a state that setters would announce, the test writes the
 * role map directly and calls the handler by hand. The model has to outlive the chart bound to it,
 * which the declaration order in each test ensures.
 */
#include <cmath>
#include <string>
#include <vector>

#include <QDateTime>
#include <QFont>

#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_legenditem.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>

#include <Chl_ColorGridSeriesDummyModel.h>
#include <Chl_CurveTracker.h>
#include <Chl_Legend.h>
#include <Chl_PlotScaleItem.h>
#include <Chl_PlotZoomer.h>

#include <TestMessageCapture.h>

#include "ChartModelSupport.h"

/*	Chart, axis and series roles of a bound model carried onto the plot. */

namespace {

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::AbstractLineSeriesModel;
using test::unitVector;

using M = AbstractChartModel;
using A = AbstractCartesianChartModel;
// Positions as the model counts them. The chart's own axes are addressed by CHL::ChartAxis and the
// plot's by QwtAxis, so the three kinds must not be mixed.
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
const AbstractChartModel::AxisPosition YL = AbstractChartModel::AxisYLeft;

/*! A chart bound to a content model with two temperature series over hours. */
struct BoundChart {
	// Both data sets are in the model before it is bound, so the chart has to pick them up from
	// setModel() and not from a later change.
	BoundChart() {
		model.addDataSet(unitVector({0, 1, 2}, "h"), unitVector({20, 21, 22}, "C"), "inside");
		model.addDataSet(unitVector({0, 1, 2}, "h"), unitVector({5, 3, 1}, "C"), "outside");
		chart.setModel(&model);
	}
	// Declared before the chart, so it is destroyed after it: members go in reverse order, and the
	// chart holds a pointer to this model.
	test::ContentModel			model;
	test::ReplotCountingChart	chart;
};

// Counts the messages that match in text, type, function id and level together. The same text
// reported from another function is not counted, so a result of 0 speaks for Chart::onAxisChanged
// alone.
int countErrors(const test::MessageCapture & log, const std::string & text) {
	int n = 0;
	for (const auto & e : log.m_entries)
		if (e.text == text && e.type == KOR::MSG_ERROR && e.functionId == "[Chart::onAxisChanged]" && e.level == -1)
			++n;
	return n;
}

} // namespace


// The legend has two forms: an outer legend beside the canvas, or a plot item inside it. The test
// walks through both, checks that one form replaces the other, and that roles set under one form
// are found again under the other.
TEST(ChartProperties, LegendMovesBetweenOutsideAndInside) {
	BoundChart b;
	CHL::Chart & chart = b.chart;
	// the default: a legend below the canvas
	ASSERT_NE(chart.outerLegend(), nullptr);
	// legend() is QwtPlot's own accessor; it gives the same object as long as the legend is
	// outside.
	EXPECT_EQ(chart.legend(), chart.outerLegend());
	EXPECT_EQ(chart.legendItem(), nullptr);

	// the dependent roles are set before the move and must be taken over by the new item
	QFont font("Serif", 15);
	// 5 stands for the bottom right corner, the sixth entry of the table in
	// LegendItemRolesAndAlignments.
	ASSERT_TRUE(b.model.setData(5, M::LegendAlignment));
	ASSERT_TRUE(b.model.setData(QColor(Qt::yellow), M::LegendBackgroundColor));
	ASSERT_TRUE(b.model.setData(0.5, M::LegendBackgroundTransparency));
	ASSERT_TRUE(b.model.setData(QSize(12, 7), M::LegendOffset));
	ASSERT_TRUE(b.model.setData(2, M::LegendMaxColumns));
	ASSERT_TRUE(b.model.setData(11, M::LegendSpacing));
	ASSERT_TRUE(b.model.setData(font, M::LegendFont));

	// 4 puts the legend inside the canvas: the outer legend goes and the item is built from the
	// roles set above.
	ASSERT_TRUE(b.model.setData(4, M::LegendPosition));
	EXPECT_EQ(chart.outerLegend(), nullptr);
	EXPECT_EQ(chart.legend(), nullptr);
	// The pointer is good until the position changes again; after the move to the right the chart
	// no longer reports this item.
	const QwtPlotLegendItem * item = chart.legendItem();
	ASSERT_NE(item, nullptr);
	// The cast serves the comparison alone: itemList() holds non-const pointers. Being in the list
	// shows that the item is attached to this plot.
	EXPECT_TRUE(chart.itemList().contains(const_cast<QwtPlotLegendItem *>(item)));
	EXPECT_EQ(item->alignmentInCanvas(), Qt::AlignBottom | Qt::AlignRight);
	// LegendHasFrame has not been touched yet, so the black frame is the default.
	EXPECT_EQ(item->borderPen(), QPen(Qt::black));
	// 0.5 x 255 = 127.5, truncated
	EXPECT_EQ(item->backgroundBrush().color(), QColor(255, 255, 0, 127));
	// The width of the size is the horizontal offset, its height the vertical one.
	EXPECT_EQ(item->offsetInCanvas(Qt::Horizontal), 12);
	EXPECT_EQ(item->offsetInCanvas(Qt::Vertical), 7);
	EXPECT_EQ(item->maxColumns(), 2u);
	EXPECT_EQ(item->itemSpacing(), 11);
	EXPECT_EQ(item->font(), font);

	// no frame
	ASSERT_TRUE(b.model.setData(false, M::LegendHasFrame));
	// Read through the same pointer: the existing item is altered in place, not rebuilt.
	EXPECT_EQ(item->borderPen().style(), Qt::NoPen);

	// to the right: the item goes, an outer legend comes
	ASSERT_TRUE(b.model.setData(1, M::LegendPosition));
	EXPECT_EQ(chart.legendItem(), nullptr);
	ASSERT_NE(chart.outerLegend(), nullptr);
	EXPECT_EQ(chart.plotLayout()->legendPosition(), QwtPlot::RightLegend);
	// The spacing was set before the first move, so it has passed from the model to the item and
	// now to a new outer legend.
	EXPECT_EQ(chart.outerLegend()->spacing(), 11);

	// hidden: neither kind; shown again: the kind of the position
	ASSERT_TRUE(b.model.setData(false, M::LegendVisible));
	EXPECT_EQ(chart.outerLegend(), nullptr);
	EXPECT_EQ(chart.legend(), nullptr);
	EXPECT_EQ(chart.legendItem(), nullptr);
	// A position set while the legend is hidden is kept but builds nothing; the item appears when
	// the legend is shown.
	ASSERT_TRUE(b.model.setData(4, M::LegendPosition));
	EXPECT_EQ(chart.legendItem(), nullptr);
	ASSERT_TRUE(b.model.setData(true, M::LegendVisible));
	ASSERT_NE(chart.legendItem(), nullptr);
	EXPECT_EQ(chart.outerLegend(), nullptr);
	ASSERT_TRUE(b.model.setData(false, M::LegendVisible));
	// The opposite way round: the position goes from inside (4) to top (3) while hidden, and
	// showing must not bring back the item of the former position.
	ASSERT_TRUE(b.model.setData(3, M::LegendPosition));
	ASSERT_TRUE(b.model.setData(true, M::LegendVisible));
	EXPECT_EQ(chart.legendItem(), nullptr);
	ASSERT_NE(chart.outerLegend(), nullptr);
	EXPECT_EQ(chart.plotLayout()->legendPosition(), QwtPlot::TopLegend);
}


TEST(ChartProperties, LegendItemRolesAndAlignments) {
	BoundChart b;
	ASSERT_TRUE(b.model.setData(4, M::LegendPosition));
	const QwtPlotLegendItem * item = b.chart.legendItem();
	ASSERT_NE(item, nullptr);
	// Indexed by the role value, clockwise from the middle of the left edge (0) to the bottom left
	// corner (7).
	const Qt::Alignment expected[] = {
		Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignTop | Qt::AlignLeft, Qt::AlignTop | Qt::AlignHCenter,
		Qt::AlignTop | Qt::AlignRight, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignBottom | Qt::AlignRight,
		Qt::AlignBottom | Qt::AlignHCenter, Qt::AlignBottom | Qt::AlignLeft};
	for (int value = 7; value >= 0; --value) {
		b.model.setData(value, M::LegendAlignment);
		EXPECT_EQ(item->alignmentInCanvas(), expected[value]) << value;
	}
	// roles 10 to 14 one by one
	b.model.setData(0.2, M::LegendBackgroundTransparency);
	// 0.2 x 255 = 51. The role scales the alpha directly, so a larger value gives a more opaque
	// background.
	EXPECT_EQ(item->backgroundBrush().color().alpha(), 51);
	b.model.setData(QColor(Qt::cyan), M::LegendBackgroundColor);
	// The alpha of 51 from the step before survives the new colour: colour and transparency are
	// combined whichever of them changes.
	EXPECT_EQ(item->backgroundBrush().color(), QColor(0, 255, 255, 51));
	b.model.setData(QSize(3, 4), M::LegendOffset);
	EXPECT_EQ(item->offsetInCanvas(Qt::Horizontal), 3);
	EXPECT_EQ(item->offsetInCanvas(Qt::Vertical), 4);
	b.model.setData(3, M::LegendMaxColumns);
	EXPECT_EQ(item->maxColumns(), 3u);
	b.model.setData(2, M::LegendSpacing);
	EXPECT_EQ(item->itemSpacing(), 2);
	const QFont font("Sans", 7);
	b.model.setData(font, M::LegendFont);
	EXPECT_EQ(item->font(), font);

	// a model whose legend sits inside without an item yet changes nothing (no crash)
	BoundChart other;
	// Written past setData(), so no change is announced: the model says inside while the chart
	// still has its outer legend. The handler is then called for a role that needs the item.
	other.model.m_chartRoles[M::LegendPosition] = 4;
	other.chart.onChartChanged(M::LegendAlignment);
	EXPECT_EQ(other.chart.legendItem(), nullptr);
}


TEST(ChartProperties, CurveTrackerRoles) {
	BoundChart b;
	// The tracker and the zoomer's picker text take turns: showing one switches the other off, and
	// hiding the tracker brings the text back.
	const CHL::CurveTracker * tracker = b.chart.curveTracker();
	EXPECT_FALSE(tracker->isVisible());
	EXPECT_TRUE(b.chart.zoomer()->m_pickerText.m_enabled);
	b.model.setData(true, M::CurveTrackerVisible);
	EXPECT_TRUE(tracker->isVisible());
	EXPECT_FALSE(b.chart.zoomer()->m_pickerText.m_enabled);
	b.model.setData(false, M::CurveTrackerVisible);
	EXPECT_FALSE(tracker->isVisible());
	EXPECT_TRUE(b.chart.zoomer()->m_pickerText.m_enabled);

	// The model keeps the format as a QChar, the tracker as a plain char, hence the conversion
	// tested further down.
	b.model.setData(QChar('e'), M::CurveTrackerNumberFormat);
	EXPECT_EQ(tracker->numberFormat(), 'e');
	b.model.setData(5, M::CurveTrackerPrecision);
	EXPECT_EQ(tracker->numberPrecision(), 5);
	// a character beyond one byte gives no format
	b.model.m_chartRoles[M::CurveTrackerNumberFormat] = QChar(0x100);
	// The role was written directly into the map, so the handler has to be called by hand. 0x100
	// is the first code beyond Latin-1 and must end as 0, not as a cut-off low byte.
	b.chart.onChartChanged(M::CurveTrackerNumberFormat);
	EXPECT_EQ(tracker->numberFormat(), 0);
}


TEST(ChartProperties, CurrentTimeLine) {
	// Given in UTC, so the expected milliseconds do not depend on the time zone of the machine.
	const QDateTime zero(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
	struct Case {
		const char *	name;
		const char *	xUnit;
		bool			dateTime;
		bool			line;
		// Compared only where a line is expected; for metres it is a filler.
		double			x;
	};
	const Case cases[] = {
		// 3600 s = 1 h
		{"hours", "h", false, true, 1.0},
		// 3600 s = 3 600 000 ms after the zero of the date-time axis
		{"date and time", "ms", true, true, 3600000.0 + static_cast<double>(zero.toMSecsSinceEpoch())},
		{"metres", "m", false, false, 0},
	};
	// Each case gets its own model and chart, so no unit or date-time setting carries over.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::ContentModel model;
		test::ReplotCountingChart chart;
		chart.setModel(&model);
		ASSERT_TRUE(model.setAxisData(KOR::Unit(c.xUnit).id(), X, A::AxisUnitId));
		// The zero is set before the date-time mode is switched on, so the axis already has it
		// when it starts to show dates.
		if (c.dateTime) {
			ASSERT_TRUE(model.setAxisData(zero, X, A::AxisDateTimeZero));
			ASSERT_TRUE(model.setAxisData(true, X, A::AxisDateTimeEnabled));
		}
		ASSERT_TRUE(model.setData(true, M::ShowCurrentTimePosition));
		// The position is in seconds whatever the unit of the axis; the chart converts it for the
		// x value of the line.
		ASSERT_TRUE(model.setData(3600.0, M::CurrentTimePosition));
		// Seconds cannot be converted to a length, so there is no marker even though showing is
		// switched on.
		if (!c.line) {
			EXPECT_EQ(chart.currentTimeMarker(), nullptr);
			continue;
		}
		const QwtPlotMarker * line = chart.currentTimeMarker();
		ASSERT_NE(line, nullptr);
		EXPECT_EQ(line->lineStyle(), QwtPlotMarker::VLine);
		EXPECT_EQ(line->linePen().widthF(), 2.0);
		EXPECT_DOUBLE_EQ(line->xValue(), c.x);
		ASSERT_TRUE(model.setData(false, M::ShowCurrentTimePosition));
		// Switching off leaves no marker to ask for, not merely an invisible one; 'line' is not
		// used beyond this point.
		EXPECT_EQ(chart.currentTimeMarker(), nullptr);
	}
}


TEST(ChartProperties, LogarithmicAxes) {
	// Has to match the chart's message word for word. The count of 1 below proves that it does;
	// without it the count of 0 at the end would mean nothing.
	const std::string refusal = "Cannot set logarithmic axis for colormap plot.";
	{
		// Lives in its own block, so the refusal caught here cannot enter the count of the second
		// capture.
		test::MessageCapture log;
		CHL::Chart chart;
		CHL::ColorGridSeriesDummyModel grid;
		chart.setModel(&grid);
		grid.setAxisData(true, YL, A::AxisLogarithmic);
		EXPECT_EQ(countErrors(log, refusal), 1);
		EXPECT_FALSE(chart.axis(CHL::ChartAxis::AxisYLeft)->isLogarithmic());
	}
	test::MessageCapture log;
	BoundChart b;
	b.model.setAxisData(true, YL, A::AxisLogarithmic);
	EXPECT_TRUE(b.chart.axis(CHL::ChartAxis::AxisYLeft)->isLogarithmic());
	b.model.setAxisData(false, YL, A::AxisLogarithmic);
	EXPECT_FALSE(b.chart.axis(CHL::ChartAxis::AxisYLeft)->isLogarithmic());
	// a fixed range reaching below 0 keeps its top and starts three decades lower, divided anew
	b.model.setAxisData(false, YL, A::AxisAutoScale);
	// Automatic scaling is off by now, so the two limits form the fixed range. -10 has no
	// logarithm, which forces a new lower bound: 40 / 1000 = 0.04.
	b.model.setAxisData(-10.0, YL, A::AxisMinimum);
	b.model.setAxisData(40.0, YL, A::AxisMaximum);
	b.model.setAxisData(true, YL, A::AxisLogarithmic);
	// A reference into the plot, so it is read before the axis is changed again.
	const QwtScaleDiv & div = b.chart.axisScaleDiv(QwtAxis::YLeft);
	EXPECT_DOUBLE_EQ(div.lowerBound(), 0.04);
	EXPECT_DOUBLE_EQ(div.upperBound(), 40);
	// Without this check the loop would pass on an empty list of ticks.
	ASSERT_FALSE(div.ticks(QwtScaleDiv::MajorTick).isEmpty());
	for (double tick : div.ticks(QwtScaleDiv::MajorTick))
		EXPECT_GT(tick, 0);
	b.model.setAxisData(false, YL, A::AxisLogarithmic);
	// an axis showing dates stays as it is
	b.model.setAxisData(true, X, A::AxisDateTimeEnabled);
	// The precondition of the next step: the axis really shows dates before the logarithmic scale
	// is asked for.
	ASSERT_TRUE(b.chart.axis(CHL::ChartAxis::AxisXBottom)->isDateTime());
	b.model.setAxisData(true, X, A::AxisLogarithmic);
	EXPECT_FALSE(b.chart.axis(CHL::ChartAxis::AxisXBottom)->isLogarithmic());
	EXPECT_TRUE(b.chart.axis(CHL::ChartAxis::AxisXBottom)->isDateTime());
	// Neither the line chart nor the axis showing dates has reported the colormap error.
	EXPECT_EQ(countErrors(log, refusal), 0);
}


TEST(ChartProperties, GridPensComeFromTheXAxis) {
	BoundChart b;
	const QwtPlotGrid * grid = b.chart.grid();
	// a change notified for the left axis: the grid takes the one pen the x record keeps
	const QPen red(QBrush(Qt::red), 2.0, Qt::DashLine);
	ASSERT_TRUE(b.model.setAxisData(red, YL, A::AxisGridPen));
	EXPECT_EQ(grid->majorPen(), b.model.axisData(X, A::AxisGridPen).value<QPen>());
	EXPECT_EQ(grid->majorPen().color(), QColor(Qt::red));
	ASSERT_TRUE(b.model.setAxisData(QColor(Qt::blue), YL, A::AxisMinorGridPenColor));
	EXPECT_EQ(grid->minorPen().color(), QColor(Qt::blue));
	// the model keeps twice the width
	ASSERT_TRUE(b.model.setAxisData(3, X, A::AxisGridPenWidth));
	// 3 / 2 = 1.5, so a whole number in the model can stand for half a width.
	EXPECT_EQ(grid->majorPen().widthF(), 1.5);

	// visibility by position: x the vertical lines, left y the horizontal ones
	b.model.setAxisData(false, X, A::AxisGridVisible);
	// Unlike the pens, visibility is kept for each axis by itself.
	b.model.setAxisData(true, YL, A::AxisMinorGridVisible);
	EXPECT_FALSE(grid->xEnabled());
	EXPECT_TRUE(grid->yMinEnabled());
}


TEST(ChartProperties, SeriesRoles) {
	BoundChart b;
	using L = AbstractLineSeriesModel;
	// Fetched once and read after every change: the series is updated in place.
	const CHL::LineSeries * s = test::lineSeries(b.chart, 1);
	ASSERT_NE(s, nullptr);
	// Drops the replots of the setup. The four role changes below must then give at least four;
	// more are allowed.
	b.chart.m_replots = 0;
	ASSERT_TRUE(b.model.setSeriesData(QColor(Qt::darkGreen), 1, L::SeriesColor));
	EXPECT_EQ(s->color(), QColor(Qt::darkGreen));
	ASSERT_TRUE(b.model.setSeriesData(QString("Outdoor air"), 1, L::SeriesTitle));
	EXPECT_EQ(s->title(), "Outdoor air");
	ASSERT_TRUE(b.model.setSeriesData(false, 1, L::SeriesLeftAxis));
	EXPECT_FALSE(s->isLeftAxisAttached());
	ASSERT_TRUE(b.model.setSeriesData(true, 1, L::SeriesInverted));
	EXPECT_TRUE(s->curve()->testCurveAttribute(QwtPlotCurve::Inverted));
	EXPECT_GE(b.chart.m_replots, 4);

	// a role above 15 ends the handler without a replot
	b.chart.m_replots = 0;
	// Called directly, so the count belongs to this handler alone: 0 for role 16, exactly 1 for
	// the brush role.
	b.chart.onSeriesViewChanged(0, 1, 16);
	EXPECT_EQ(b.chart.m_replots, 0);
	b.chart.onSeriesViewChanged(0, 1, L::SeriesBrush);
	EXPECT_EQ(b.chart.m_replots, 1);
}


TEST(ChartProperties, ScalesInsideTheCanvas) {
	BoundChart b;
	// These name the side of the scale's backbone on which its labels stand, not the canvas edge.
	// The item at the right edge is therefore the LeftScale one, with its labels pointing inwards.
	const int alignments[] = {QwtScaleDraw::TopScale, QwtScaleDraw::BottomScale, QwtScaleDraw::RightScale,
							  QwtScaleDraw::LeftScale};
	const QwtAxisId axes[] = {QwtAxis::XBottom, QwtAxis::YLeft, QwtAxis::YRight};
	for (int a : alignments)
		EXPECT_FALSE(b.chart.scaleItem(a)->isVisible());
	for (QwtAxisId axis : axes)
		EXPECT_TRUE(b.chart.axisScaleDraw(axis)->hasComponent(QwtAbstractScaleDraw::Ticks));

	// One role drives both sides: the inner scales appear and the outer axes lose their ticks, so
	// a scale is not shown twice.
	ASSERT_TRUE(b.model.setData(true, M::AxisScalesInside));
	for (int a : alignments)
		EXPECT_TRUE(b.chart.scaleItem(a)->isVisible());
	for (QwtAxisId axis : axes)
		EXPECT_FALSE(b.chart.axisScaleDraw(axis)->hasComponent(QwtAbstractScaleDraw::Ticks));
	// without a right axis the inner scale at the right edge shows the left axis
	EXPECT_EQ(b.chart.scaleItem(QwtScaleDraw::LeftScale)->yAxis(), QwtAxis::YLeft);

	// with one it shows the right axis
	b.model.addDataSet(unitVector({0, 1}, "h"), unitVector({50, 60}, "%"), "RH");
	// Brings the axes up to date with the new set, whose percent values need a y axis of their own
	// beside the one in C.
	b.chart.updateInternalAxisConfiguration();
	EXPECT_EQ(b.chart.scaleItem(QwtScaleDraw::LeftScale)->yAxis(), QwtAxis::YRight);

	ASSERT_TRUE(b.model.setData(false, M::AxisScalesInside));
	for (int a : alignments)
		EXPECT_FALSE(b.chart.scaleItem(a)->isVisible());
	for (QwtAxisId axis : axes)
		EXPECT_TRUE(b.chart.axisScaleDraw(axis)->hasComponent(QwtAbstractScaleDraw::Ticks));
}


TEST(ChartProperties, AxisRolesReachTheAxes) {
	BoundChart b;
	CHL::Chart & chart = b.chart;
	// The model keeps the placeholder and the chart fills in the unit. That is why the change from
	// h to d below renews the title without setting it again.
	b.model.setAxisData(QString("Time [$unit]"), X, A::AxisTitleText);
	EXPECT_EQ(chart.axisTitle(QwtAxis::XBottom).text(), "Time [h]");
	// a fixed range
	b.model.setAxisData(false, YL, A::AxisAutoScale);
	// Set after automatic scaling is off; the axis then takes both limits as they are, negative
	// ones included.
	b.model.setAxisData(-10.0, YL, A::AxisMinimum);
	b.model.setAxisData(40.0, YL, A::AxisMaximum);
	EXPECT_EQ(chart.axis(CHL::ChartAxis::AxisYLeft)->minimum(), -10);
	EXPECT_EQ(chart.axis(CHL::ChartAxis::AxisYLeft)->maximum(), 40);
	b.model.setAxisData(true, YL, A::AxisAutoScale);
	EXPECT_TRUE(chart.axis(CHL::ChartAxis::AxisYLeft)->isAutoScaleEnabled());
	// a unit change names the unit in the zoomer's text and the title
	b.model.setAxisData(KOR::Unit("d").id(), X, A::AxisUnitId);
	EXPECT_EQ(chart.zoomer()->m_pickerText.m_xUnit, "d");
	EXPECT_EQ(chart.axisTitle(QwtAxis::XBottom).text(), "Time [d]");
	b.model.setAxisData(false, X, A::AxisEnabled);
	EXPECT_FALSE(chart.isAxisVisible(QwtAxis::XBottom));
}
