/*
 * Checks who owns a plot item wrapped by a series, how the item moves between the y axes, and how
 * bar data travel from a model into the samples of a Qwt bar chart. BarSeries::setData() asks the
 * model for its counts, positions, values and labels, and either takes them over or returns false
 * and leaves the former samples in place. ProbeItem reports the deletion of an item through a
 * flag, RawBarModel offers incomplete data on purpose, and samplesOf() reads back what has reached
 * the bar chart.
 */
#include <limits>
#include <vector>

#include <QPalette>

#include <qwt_column_symbol.h>
#include <qwt_plot_item.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_draw.h>
#include <qwt_series_data.h>

#include <gtest/gtest.h>

#include <KOR_UnitVector.h>

#include <Chl_AbstractBarSeriesModel.h>
#include <Chl_BarLabelScaleDraw.h>
#include <Chl_BarSeries.h>
#include <Chl_BarSeriesContentModel.h>
#include <Chl_Chart.h>
#include <Chl_ChartSeries.h>

#include <QtTestPrinters.h>

using CHL::AbstractBarSeriesModel;
using CHL::BarSeries;
using CHL::ChartAxis;
using CHL::ChartSeries;

namespace {

/*! A plot item that tells when it is deleted. */
class ProbeItem : public QwtPlotItem {
public:
	// The flag belongs to the caller and has to outlive the item, since the destructor writes to
	// it.
	explicit ProbeItem(bool * deleted) : m_deleted(deleted) {}
	~ProbeItem() override { *m_deleted = true; }
	// Pure virtual in QwtPlotItem, so it must exist; the probe has nothing to draw.
	void draw(QPainter *, const QwtScaleMap &, const QwtScaleMap &, const QRectF &) const override {}

private:
	bool * m_deleted;
};

KOR::UnitVector vec(std::vector<double> values, const char * unit) {
	KOR::UnitVector v;
	v.m_data = std::move(values);
	v.m_unit = KOR::Unit(unit);
	return v;
}

/*! A bar model whose arrays the test sets directly: groups may lack values. */
class RawBarModel : public AbstractBarSeriesModel {
public:
	int seriesCount() const override { return 1; }
	int yValuesCount() const override { return m_valueCount; }
	// Null for an empty array, stated explicitly because data() of an empty vector need not be
	// null.
	const double * xValues() const override { return m_x.empty() ? nullptr : m_x.data(); }
	const double * yValues(unsigned int group) const override {
		// Null both for a group beyond the array and for one without values, so a missing group
		// can be told from one that has data.
		return group < m_groups.size() && !m_groups[group].empty() ? m_groups[group].data() : nullptr;
	}
	QStringList xLabels() const override { return m_labels; }
	QVariant seriesData(int seriesIndex, int role) const override {
		// The sample count is the number of groups. It comes from its own field and not from the
		// size of m_groups, so the model can announce more groups than it holds.
		if (role == BarSampleCount)
			return m_groupCount;
		return AbstractBarSeriesModel::seriesData(seriesIndex, role);
	}

	unsigned int						m_groupCount = 0;
	int									m_valueCount = 0;
	std::vector<double>					m_x;
	std::vector<std::vector<double>>	m_groups;
	QStringList							m_labels;
};

/*! The samples of the bar series as (position, values). */
std::vector<std::pair<double, std::vector<double>>> samplesOf(const BarSeries & s) {
	std::vector<std::pair<double, std::vector<double>>> result;
	const QwtSeriesData<QwtSetSample> * data = s.barChart()->data();
	for (size_t i = 0; i < data->size(); ++i) {
		const QwtSetSample sample = data->sample(i);
		// Copied into a std::vector, so the result can be compared with == and stays as it was
		// when the series gets new data.
		result.emplace_back(sample.value, std::vector<double>(sample.set.begin(), sample.set.end()));
	}
	return result;
}


TEST(ChartSeries, AttachedSeriesMovesBetweenYAxes) {
	CHL::Chart chart;
	// the chart's own items: grid and inner scales
	const int ownItems = chart.itemList().size();
	bool deleted = false;
	// On the heap, so that the series can be destroyed while the chart still lives. Passing the
	// chart attaches the item at once.
	auto * series = new ChartSeries(new ProbeItem(&deleted), &chart);
	EXPECT_EQ(chart.itemList().size(), ownItems + 1);
	EXPECT_EQ(series->chart(), &chart);
	EXPECT_EQ(series->plotItem()->plot(), &chart);
	EXPECT_EQ(series->type(), 0);
	EXPECT_TRUE(series->isLeftAxisAttached());
	EXPECT_FALSE(chart.isAxisVisible(QwtPlot::yRight));

	// Attaching shows the target axis. The left axis stays visible although no series is left on
	// it.
	series->attachToRightAxis();
	EXPECT_FALSE(series->isLeftAxisAttached());
	EXPECT_EQ(series->plotItem()->yAxis(), QwtPlot::yRight);
	EXPECT_TRUE(chart.isAxisVisible(QwtPlot::yRight));
	EXPECT_TRUE(chart.isAxisVisible(QwtPlot::yLeft));

	// a second call changes nothing: an axis hidden meanwhile stays hidden
	chart.setAxisVisible(QwtPlot::yRight, false);
	// The item is already on the right axis, so the call ends before it would show the axis again.
	series->attachToRightAxis();
	EXPECT_EQ(series->plotItem()->yAxis(), QwtPlot::yRight);
	EXPECT_FALSE(chart.isAxisVisible(QwtPlot::yRight));

	chart.setAxisVisible(QwtPlot::yLeft, false);
	// A real move this time, so the hidden left axis is shown.
	series->attachToLeftAxis();
	EXPECT_TRUE(series->isLeftAxisAttached());
	EXPECT_TRUE(chart.isAxisVisible(QwtPlot::yLeft));
	// nothing hides an axis
	chart.setAxisVisible(QwtPlot::yRight, true);
	series->attachToLeftAxis();
	EXPECT_TRUE(chart.isAxisVisible(QwtPlot::yRight));

	series->setTitle("Temperature");
	EXPECT_EQ(series->title(), "Temperature");
	series->setShowInLegend(false);
	EXPECT_FALSE(series->plotItem()->testItemAttribute(QwtPlotItem::Legend));
	series->setShowInLegend(true);
	EXPECT_TRUE(series->plotItem()->testItemAttribute(QwtPlotItem::Legend));

	// destroying the series detaches and deletes its item
	delete series;
	EXPECT_TRUE(deleted);
	// Back to the count from before: the item has been detached from the plot as well as deleted.
	EXPECT_EQ(chart.itemList().size(), ownItems);
}


TEST(ChartSeries, UnattachedSeriesDeletesItsItem) {
	bool deleted = false;
	{
		ChartSeries series(new ProbeItem(&deleted));
		EXPECT_EQ(series.chart(), nullptr);
		EXPECT_EQ(series.plotItem()->plot(), nullptr);
		// moving an unattached item shows no axis, and needs no chart
		series.attachToRightAxis();
		EXPECT_EQ(series.plotItem()->yAxis(), QwtPlot::yRight);
		// A null chart is accepted and leaves the series unattached.
		series.addToChart(nullptr);
		EXPECT_EQ(series.chart(), nullptr);
	}
	EXPECT_TRUE(deleted);

	ChartSeries empty(nullptr);
	// Without an item the title is empty and the left axis counts as not attached; that false does
	// not mean the right axis.
	EXPECT_EQ(empty.title(), QString());
	EXPECT_FALSE(empty.isLeftAxisAttached());
}


TEST(BarLabelScaleDraw, GroupLabelsByNearestPosition) {
	CHL::BarLabelScaleDraw draw;
	draw.setLabels({"A", "B", "C"});
	struct Case {
		double	value;
		QString	label;
	};
	// The value is rounded to the nearest index, halves away from zero: 1.5 gives 2 (C), 1.49
	// gives 1 (B), -0.5 gives -1 and 2.5 gives 3, both without a label. NaN and 1e300 fit no int,
	// so they have to be sorted out before any conversion.
	const Case cases[] = {
		{0, "A"}, {1.5, "C"}, {1.49, "B"}, {-0.4, "A"}, {-0.5, ""}, {-0.6, ""}, {2.4, "C"}, {2.5, ""}, {3, ""},
		{std::numeric_limits<double>::quiet_NaN(), ""}, {1e300, ""}, {-1e300, ""},
	};
	for (const Case & c : cases)
		EXPECT_EQ(draw.label(c.value).text(), c.label) << c.value;
}


TEST(BarSeries, ThreeGroupsOfTwoValues) {
	CHL::Chart chart;
	CHL::BarSeriesContentModel model;
	// The outer list holds the groups, each inner vector the values of one group: North has the
	// bars 1 and 2.
	model.setValues(QStringList{"North", "East", "South"},
					{vec({1, 2}, "W"), vec({3, 4}, "W"), vec({5, 6}, "W")}, "Power");

	BarSeries series(&chart, "Power");
	EXPECT_EQ(series.type(), 5);
	EXPECT_EQ(series.title(), "Power");
	EXPECT_EQ(series.plotItem()->plot(), &chart);

	// the bottom axis got the group labels' scale draw
	const auto * draw = dynamic_cast<const CHL::BarLabelScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom));
	// The cast gives null for any other kind of scale draw. The constructor has installed this one
	// before any data are set.
	ASSERT_NE(draw, nullptr);
	EXPECT_EQ(draw->labelRotation(), -90);
	EXPECT_EQ(draw->labelAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
	EXPECT_FALSE(draw->hasComponent(QwtAbstractScaleDraw::Backbone));
	EXPECT_EQ(draw->tickLength(QwtScaleDiv::MajorTick), 2);
	EXPECT_EQ(draw->tickLength(QwtScaleDiv::MinorTick), 0);
	EXPECT_EQ(draw->tickLength(QwtScaleDiv::MediumTick), 0);

	ASSERT_TRUE(series.setData(&model));
	using Samples = std::vector<std::pair<double, std::vector<double>>>;
	// the label form stands the groups at 0, 1, 2
	EXPECT_EQ(samplesOf(series), (Samples{{0, {1, 2}}, {1, {3, 4}}, {2, {5, 6}}}));
	EXPECT_EQ(chart.axis(ChartAxis::AxisXBottom)->label(1, 0).text(), "East");
	// 2.2 is rounded to index 2.
	EXPECT_EQ(chart.axis(ChartAxis::AxisXBottom)->label(2.2, 0).text(), "South");

	// positions with a unit
	CHL::BarSeriesContentModel timed;
	timed.setValues(vec({1, 2, 4}, "h"), {vec({1, 2}, "W"), vec({3, 4}, "W"), vec({5, 6}, "W")}, "Power");
	ASSERT_TRUE(series.setData(&timed));
	const Samples samples = samplesOf(series);
	// Uneven positions are kept as they are: the groups stand at 1, 2 and 4, not at 0, 1 and 2.
	ASSERT_EQ(samples.size(), 3u);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(samples[i].first, timed.xValues()[i]);
	EXPECT_EQ(samples[2].second, (std::vector<double>{5, 6}));
}


TEST(BarSeries, MissingDataKeepThePreviousSamples) {
	CHL::Chart chart;
	BarSeries series(&chart, "P");
	// two groups of two values labelled a and b
	auto fill = [](RawBarModel & m) {
		m.m_groupCount = 2;
		m.m_valueCount = 2;
		m.m_x = {0, 1};
		m.m_groups = {{1, 2}, {3, 4}};
		m.m_labels = {"a", "b"};
	};
	RawBarModel model;
	fill(model);
	ASSERT_TRUE(series.setData(&model));
	// A copy taken before the first refused call, so the comparisons below also cover the call
	// with a null model.
	const auto before = samplesOf(series);
	ASSERT_EQ(before.size(), 2u);

	EXPECT_FALSE(series.setData(nullptr));

	// Each model starts complete and then loses one thing, so a refusal can be traced to that one
	// gap.
	RawBarModel noGroups, noPositions, noValues, missingGroup;
	for (RawBarModel * m : {&noGroups, &noPositions, &noValues, &missingGroup})
		fill(*m);
	noGroups.m_groupCount = 0;
	noPositions.m_x.clear();
	noValues.m_valueCount = 0;
	// the third group has no values
	missingGroup.m_groupCount = 3;
	// Positions and labels are extended to three, so the values of the third group are all that is
	// missing.
	missingGroup.m_x = {0, 1, 2};
	missingGroup.m_labels = {"x", "y", "z"};
	for (const RawBarModel * bad : {&noGroups, &noPositions, &noValues, &missingGroup}) {
		EXPECT_FALSE(series.setData(bad));
		EXPECT_EQ(samplesOf(series), before);
		// The labels must survive as well. With missingGroup a "y" would show here if labels were
		// taken over before the values are checked.
		EXPECT_EQ(chart.axis(ChartAxis::AxisXBottom)->label(1, 0).text(), "b");
	}
}


TEST(BarSeries, BarSymbols) {
	CHL::Chart chart;
	BarSeries series(&chart, "P");

	// a value without symbol: plain frame of width 1, filled with the colour, framed black
	series.setBarColor(0, QColor(10, 20, 30));
	// The index means the value within a group, not the group: symbol 0 draws the first bar of
	// every group.
	const QwtColumnSymbol * s0 = series.barChart()->symbol(0);
	ASSERT_NE(s0, nullptr);
	EXPECT_EQ(s0->style(), QwtColumnSymbol::Box);
	EXPECT_EQ(s0->frameStyle(), QwtColumnSymbol::Plain);
	EXPECT_EQ(s0->lineWidth(), 1);
	// Window fills the bar and Dark draws its plain frame; both have to be set for all three
	// colour groups, or the bar would change its look with the state of the widget.
	for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
		EXPECT_EQ(s0->palette().brush(group, QPalette::Window), QBrush(QColor(10, 20, 30)));
		EXPECT_EQ(s0->palette().brush(group, QPalette::Dark), QBrush(Qt::black));
	}

	// a value with a raised frame of width 3 keeps both
	series.setBarFrameStyle(1, QwtColumnSymbol::Raised);
	// Style and width come before the colour, which must then reuse the symbol and not fall back
	// to the plain frame of width 1.
	series.setBarLineWidth(1, 3);
	series.setBarColor(1, Qt::red);
	const QwtColumnSymbol * s1 = series.barChart()->symbol(1);
	ASSERT_NE(s1, nullptr);
	EXPECT_EQ(s1->frameStyle(), QwtColumnSymbol::Raised);
	EXPECT_EQ(s1->lineWidth(), 3);
	EXPECT_EQ(s1->palette().color(QPalette::Window), QColor(Qt::red));

	// a palette keeps frame style and width
	QPalette palette;
	palette.setColor(QPalette::Window, Qt::green);
	series.setBarPalette(1, palette);
	// Asked for again instead of read through s1, as setting a palette may put a new symbol in
	// place.
	EXPECT_EQ(series.barChart()->symbol(1)->palette().color(QPalette::Window), QColor(Qt::green));
	EXPECT_EQ(series.barChart()->symbol(1)->frameStyle(), QwtColumnSymbol::Raised);
	EXPECT_EQ(series.barChart()->symbol(1)->lineWidth(), 3);
	// value 0 is untouched
	EXPECT_EQ(series.barChart()->symbol(0)->palette().color(QPalette::Window), QColor(10, 20, 30));

	// One title for each value of a group, in the order of the values.
	series.setBarTitles({"Heating", "Cooling"});
	const QList<QwtText> titles = series.barChart()->barTitles();
	ASSERT_EQ(titles.size(), 2);
	EXPECT_EQ(titles[1].text(), "Cooling");

	series.setBarChartStyle(QwtPlotMultiBarChart::Stacked);
	EXPECT_EQ(series.barChart()->style(), QwtPlotMultiBarChart::Stacked);
	series.setSpacing(4);
	series.setMargin(7);
	series.setBaseline(-1);
	series.setLayoutPolicy(QwtPlotAbstractBarChart::FixedSampleSize);
	// With FixedSampleSize Qwt takes the hint as the width of a sample.
	series.setLayoutHint(12);
	series.setOrientation(Qt::Horizontal);
	EXPECT_EQ(series.barChart()->spacing(), 4);
	EXPECT_EQ(series.barChart()->margin(), 7);
	EXPECT_EQ(series.barChart()->baseline(), -1);
	EXPECT_EQ(series.barChart()->layoutPolicy(), QwtPlotAbstractBarChart::FixedSampleSize);
	EXPECT_EQ(series.barChart()->layoutHint(), 12);
	EXPECT_EQ(series.barChart()->orientation(), Qt::Horizontal);
}

} // namespace
