/*
 * Checks BarSeriesContentModel, which holds one bar series made of groups of values and keeps its
 * numbers in the units of the axes. setValues() takes the group positions as labels or as numbers
 * with a unit, checks and converts the data and announces an insertion, a change or a reset. A
 * later change of an axis unit through setAxisData() or readXML() converts the stored numbers
 * again. The XML tests cover the formatting of the series and the look of each value, with
 * palettes kept as base64 text. The expected signal lists fix the order of the notifications as
 * well as their content.
 */
#include <string>
#include <vector>

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QGradient>
#include <QIODevice>
#include <QPalette>

#include <gtest/gtest.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Chl_BarSeriesContentModel.h>

#include <TestHelpers.h>

#include "TestChartModels.h"

using CHL::AbstractBarSeriesModel;
using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::BarSeriesContentModel;
using test::SignalLog;

namespace {

using A = AbstractCartesianChartModel;
using B = AbstractBarSeriesModel;
// In the logged signals the x axis appears as 0 and the left y axis as 1, and 15 is the unit role:
// axisChanged(1,15) tells of a new unit on the left y axis.
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
const AbstractChartModel::AxisPosition YL = AbstractChartModel::AxisYLeft;
const AbstractChartModel::AxisPosition YR = AbstractChartModel::AxisYRight;

// Puts numbers and unit side by side without converting anything: vec({ 1 }, "kW") holds 1, not
// 1000.
KOR::UnitVector vec(std::vector<double> values, const char * unit) {
	KOR::UnitVector v;
	v.m_data = std::move(values);
	v.m_unit = KOR::Unit(unit);
	return v;
}

// The axis stores the numeric id of its unit. Comparing names instead makes a failed check
// readable.
std::string unitName(const AbstractChartModel & m, AbstractChartModel::AxisPosition axis) {
	return KOR::Unit(m.axisData(axis, A::AxisUnitId).toUInt()).name();
}

// xValues() is a bare pointer without a length, which comes from BarSampleCount. The numbers are
// copied, so the result stays as it is when the model converts its data later.
std::vector<double> xOf(const BarSeriesContentModel & m) {
	const unsigned int n = m.seriesData(0, B::BarSampleCount).toUInt();
	return std::vector<double>(m.xValues(), m.xValues() + n);
}

// The index i has to be below the number of groups, as it is not checked here. One count serves
// for every group because setValues() refuses groups of different length.
std::vector<double> groupOf(const BarSeriesContentModel & m, unsigned int i) {
	return std::vector<double>(m.yValues(i), m.yValues(i) + m.yValuesCount());
}

/*! Three groups of two values in W. */
std::vector<KOR::UnitVector> threeGroups(const char * unit = "W") {
	return { vec({ 1, 2 }, unit), vec({ 3, 4 }, unit), vec({ 5, 6 }, unit) };
}

} // namespace


TEST(BarSeriesContentModel, newModel) {
	BarSeriesContentModel m;
	EXPECT_EQ(m.chartType(), AbstractChartModel::BarChart);
	EXPECT_EQ(m.seriesCount(), 0);
	EXPECT_EQ(m.yValuesCount(), 0);
	EXPECT_EQ(m.seriesData(0, B::BarSampleCount).toUInt(), 0u);
	// The sample count above answers 0 without a series, whereas the formatting roles give an
	// invalid value until there is one.
	EXPECT_FALSE(m.seriesData(0, B::BarSpacing).isValid());	// no series yet
	EXPECT_TRUE(m.axisData(X, A::AxisEnabled).toBool());
	EXPECT_TRUE(m.axisData(YL, A::AxisEnabled).toBool());
	// The right y axis is not offered by a bar chart, so even its enabled state is invalid rather
	// than false.
	EXPECT_FALSE(m.axisData(YR, A::AxisEnabled).isValid());
	EXPECT_TRUE(m.xLabels().isEmpty());
}


TEST(BarSeriesContentModel, labelForm) {
	BarSeriesContentModel m;
	SignalLog log(&m);
	m.setValues(QStringList{ "A", "B", "C" }, threeGroups(), "Power");
	// The unit of the left axis changes between the two insertion signals, so a view that redraws
	// on seriesInserted already finds the new unit. The title follows as a view change of its own.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesAboutToBeInserted(0,0)", "axisChanged(1,15)",
		"seriesInserted(0,0)", "seriesViewChanged(0,0,1)"}));
	EXPECT_EQ(m.seriesCount(), 1);
	// Labels have no numeric position, so the groups stand at their indexes and the x axis has no
	// unit, which is id 0.
	EXPECT_EQ(xOf(m), (std::vector<double>{ 0, 1, 2 }));
	EXPECT_EQ(m.axisData(X, A::AxisUnitId).toUInt(), 0u);
	EXPECT_EQ(unitName(m, YL), "W");
	EXPECT_EQ(m.xLabels(), (QStringList{ "A", "B", "C" }));
	EXPECT_EQ(m.yValuesCount(), 2);
	EXPECT_EQ(groupOf(m, 2), (std::vector<double>{ 5, 6 }));
	EXPECT_EQ(m.seriesData(0, B::BarSeriesTitleText).toString(), "Power");
	// The looks belong to the positions within a group, not to the groups: three groups of two
	// values have two looks.
	for (unsigned int j = 0; j < 2; ++j) {
		EXPECT_EQ(m.frameStyle(j), 1);
		EXPECT_EQ(m.frameLineWidth(j), 1);
		EXPECT_EQ(m.valuePalette(j), QPalette());
	}

	// again: a change, the units as they are
	log.m_signals.clear();
	// The series exists by now, so it is announced as changed instead of inserted. No axisChanged
	// appears, because the axis already has W. Two groups of three values replace three groups of
	// two, which shows that both counts are taken anew.
	m.setValues(QStringList{ "D", "E" }, { vec({ 7, 8, 9 }, "W"), vec({ 1, 2, 3 }, "W") }, "Power");
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesAboutToBeChanged(0,0)", "seriesChanged(0,0)",
		"seriesViewChanged(0,0,1)"}));
	EXPECT_EQ(m.yValuesCount(), 3);
	EXPECT_EQ(m.frameStyle(2), 1);	// one look per value
	EXPECT_EQ(xOf(m), (std::vector<double>{ 0, 1 }));
}


TEST(BarSeriesContentModel, valueUnits) {
	// values in kW on a W axis are multiplied by 1000, the axis keeps its unit
	BarSeriesContentModel m;
	// Set before the data arrive, so setValues() finds an axis with a unit and has to convert the
	// values instead of passing on their kW.
	m.setAxisData(KOR::Unit("W").id(), YL, A::AxisUnitId);
	m.setValues(QStringList{ "A", "B", "C" }, threeGroups("kW"), "P");
	EXPECT_EQ(unitName(m, YL), "W");
	EXPECT_EQ(groupOf(m, 0), (std::vector<double>{ 1000, 2000 }));
	EXPECT_EQ(groupOf(m, 2), (std::vector<double>{ 5000, 6000 }));
	// an axis without unit takes the values' unit
	BarSeriesContentModel k;
	k.setValues(QStringList{ "A", "B", "C" }, threeGroups("kW"), "P");
	EXPECT_EQ(unitName(k, YL), "kW");
	EXPECT_EQ(groupOf(k, 0), (std::vector<double>{ 1, 2 }));
	// groups in different units of one quantity each come into the axis unit
	k.setValues(QStringList{ "A", "B" }, { vec({ 1 }, "kW"), vec({ 500 }, "W") }, "P");
	// The axis kept kW from the call before, so 500 W becomes 0.5.
	EXPECT_EQ(groupOf(k, 1), std::vector<double>{ 0.5 });
}


TEST(BarSeriesContentModel, numericForm) {
	BarSeriesContentModel m;
	m.setValues(vec({ 1, 2, 3 }, "h"), threeGroups(), "P");
	EXPECT_EQ(unitName(m, X), "h");
	EXPECT_EQ(xOf(m), (std::vector<double>{ 1, 2, 3 }));
	// positions of another unit of the axis's quantity are drawn in the axis unit
	m.setValues(vec({ 1, 2, 3 }, "d"), threeGroups(), "P");
	// One day is 24 hours: the positions 1, 2 and 3 become 24, 48 and 72 on the axis that took h
	// from the first call.
	EXPECT_EQ(xOf(m), (std::vector<double>{ 24, 48, 72 }));
	EXPECT_EQ(unitName(m, X), "h");

	// on a date-time axis: milliseconds after the axis's zero point
	BarSeriesContentModel t;
	t.setAxisData(true, X, A::AxisDateTimeEnabled);
	t.setAxisData(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC), X, A::AxisDateTimeZero);
	t.setValues(vec({ 0, 1, 2 }, "h"), threeGroups(), "P");
	// Midnight of 1 January 2001 UTC is 978307200000 ms after the start of 1970, and each hour
	// adds 3600000. The position of 1 h thus lies at 978310800000.
	EXPECT_EQ(xOf(t), (std::vector<double>{ 978307200000.0, 978310800000.0, 978314400000.0 }));
	EXPECT_EQ(unitName(t, X), "ms");
}


// Each call is refused as a whole. The checks and conversions have to come before the first signal
// and before anything is stored, otherwise the log would not be empty and the old values not
// intact at the end.
TEST(BarSeriesContentModel, refusedData) {
	BarSeriesContentModel m;
	m.setAxisData(KOR::Unit("m").id(), X, A::AxisUnitId);
	m.setValues(vec({ 1, 2, 3 }, "m"), threeGroups(), "P");
	SignalLog log(&m);
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { m.setValues(vec({ 1, 2, 3 }, "h"), threeGroups(), "P"); }, &where),
			  "Incompatible x units: x-value unit = h, x-axis unit = m");
	EXPECT_EQ(where, "[BarSeriesContentModel::setValues]");
	EXPECT_EQ(test::messageOf([&]() { m.setValues(vec({ 1, 2, 3 }, "m"), threeGroups("C"), "P"); }),
			  "Incompatible x units: y-value unit = C, y-axis unit = W");
	// the bar series reads one position per group and as many values per group as the first holds
	EXPECT_EQ(test::messageOf([&]() { m.setValues(vec({ 1, 2 }, "m"), threeGroups(), "P"); }),
			  "x and y values differ in length (2 and 3).");
	EXPECT_EQ(test::messageOf([&]() { m.setValues(QStringList{ "A" }, threeGroups(), "P"); }),
			  "x and y values differ in length (1 and 3).");
	EXPECT_EQ(test::messageOf([&]() {
		// Groups are counted from 0 in the message, so Group 1 is the second one.
		m.setValues(QStringList{ "A", "B" }, { vec({ 1, 2 }, "W"), vec({ 1, 2, 3 }, "W") }, "P"); }),
		"Group 1 holds 3 values, the first group 2.");
	// a group of another quantity: the conversion's own error
	EXPECT_EQ(test::messageOf([&]() {
		// The first group converts without trouble and the second one fails. The model must not
		// have taken over the first group by then.
		m.setValues(QStringList{ "A", "B" }, { vec({ 1, 2 }, "W"), vec({ 1, 2 }, "C") }, "P"); }),
		"Can't relate unit [C] to [W]!");
	EXPECT_TRUE(log.m_signals.empty());
	EXPECT_EQ(xOf(m), (std::vector<double>{ 1, 2, 3 }));
	EXPECT_EQ(groupOf(m, 1), (std::vector<double>{ 3, 4 }));
}


TEST(BarSeriesContentModel, emptyDataResets) {
	BarSeriesContentModel m;
	m.setValues(QStringList{ "A", "B", "C" }, threeGroups(), "P");
	// Spacing, colour and title are moved off their defaults, so that the comparison with a new
	// model below can show that all of them are reset.
	m.setSeriesData(3, 0, B::BarSpacing);
	m.setValueColor(1, Qt::red);
	m.setData(QString("Chart"), AbstractChartModel::TitleText);
	SignalLog log(&m);
	// An empty first group makes the whole data set count as empty, although the second group
	// holds a value. The call resets the model instead of complaining about groups of different
	// length.
	m.setValues(QStringList{ "A", "B" }, { KOR::UnitVector(), vec({ 1 }, "W") }, "P");
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeReset()", "modelReset()"}));
	EXPECT_EQ(m.seriesCount(), 0);
	EXPECT_EQ(m.yValuesCount(), 0);
	// Values off their defaults are written, so equal text covers the formatting of series, axes
	// and chart in one comparison.
	EXPECT_EQ(test::writtenXML(m), test::writtenXML(BarSeriesContentModel()));
	// the next data are inserted again
	log.m_signals.clear();
	m.setValues(QStringList{ "A" }, { vec({ 1 }, "W") }, "P");
	// After the reset there is no series any more, so the model has to insert one again instead of
	// changing it.
	EXPECT_EQ(log.m_signals.front(), "seriesAboutToBeInserted(0,0)");
	// no positions and no groups: cleared as well
	log.m_signals.clear();
	m.setValues(KOR::UnitVector(), {}, "P");
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeReset()", "modelReset()"}));
}


TEST(BarSeriesContentModel, roles) {
	BarSeriesContentModel m;
	m.setValues(QStringList{ "A" }, { vec({ 1, 2 }, "W") }, "P");
	SignalLog log(&m);
	EXPECT_TRUE(m.setSeriesData(QString("T"), 0, B::BarSeriesTitle));
	// The same title again is accepted but not announced. The two signals expected below come from
	// the first title and from the spacing.
	EXPECT_TRUE(m.setSeriesData(QString("T"), 0, B::BarSeriesTitle));
	EXPECT_TRUE(m.setSeriesData(10, 0, B::BarSpacing));
	EXPECT_FALSE(m.setSeriesData(QString("abc"), 0, B::BarLayoutHint));
	EXPECT_FALSE(m.setSeriesData(QString("abc"), 0, B::BarMargin));
	// The sample count follows from the data, the title text from the title, and the symbols are
	// not available through this interface, so setting these three is refused.
	EXPECT_FALSE(m.setSeriesData(3u, 0, B::BarSampleCount));
	EXPECT_FALSE(m.setSeriesData(QString("x"), 0, B::BarSeriesTitleText));
	EXPECT_FALSE(m.setSeriesData(1, 0, B::BarSymbols));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesViewChanged(0,0,1)", "seriesViewChanged(0,0,1)"}));
	EXPECT_TRUE(m.setSeriesData(0.8, 0, B::BarLayoutHint));
	EXPECT_TRUE(m.setSeriesData(1, 0, B::BarChartStyle));
	EXPECT_EQ(m.seriesData(0, B::BarLayoutHint).toDouble(), 0.8);
	EXPECT_EQ(m.seriesData(0, B::BarChartStyle).toInt(), 1);
	EXPECT_EQ(m.seriesData(0, B::BarOrientation).toInt(), static_cast<int>(Qt::Vertical));
	EXPECT_FALSE(m.seriesData(0, B::BarSymbols).isValid());

	// the looks of the values are announced also when unchanged
	log.m_signals.clear();
	m.setValueColor(1, QColor(10, 20, 30));
	// A frame of width 1 is what the value has already, and yet three signals are expected for the
	// three calls. A listener cannot take this signal as proof of a difference.
	m.setValueFrameLineWidth(1, 1);
	m.setValueFrameStyle(0, QwtColumnSymbol::Raised);
	EXPECT_EQ(log.m_signals, std::vector<std::string>(3, "seriesViewChanged(0,0,10)"));
	EXPECT_EQ(m.valueColor(1), QColor(10, 20, 30));
	// The colour is kept as the Window brush of the palette and has to be set for the disabled
	// state too, not just for the active one.
	EXPECT_EQ(m.valuePalette(1).brush(QPalette::Disabled, QPalette::Window).color(), QColor(10, 20, 30));
	EXPECT_EQ(m.frameStyle(0), 2);

	// the whole formatting
	log.m_signals.clear();
	B::BarChartInformation info;
	info.m_title = "whole";
	// Replacing the whole formatting is announced as seriesChanged, without the
	// seriesAboutToBeChanged that setValues() sends first.
	m.setSeriesData(info);
	EXPECT_EQ(log.m_signals, std::vector<std::string>{"seriesChanged(0,0)"});
	EXPECT_EQ(m.seriesData(0, B::BarSeriesTitle).toString(), "whole");
}


TEST(BarSeriesContentModel, axisUnits) {
	BarSeriesContentModel m;
	m.setValues(vec({ 1, 2 }, "h"), { vec({ 1000, 2000 }, "W"), vec({ 3000, 4000 }, "W") }, "P");
	// The range is fixed by hand, because the test is to show that its ends are converted along
	// with the values.
	m.setAxisData(false, YL, A::AxisAutoScale);
	m.setAxisData(5000.0, YL, A::AxisMaximum);
	m.setAxisData(500.0, YL, A::AxisMinimum);
	m.setAxisData(false, X, A::AxisAutoScale);
	m.setAxisData(4.0, X, A::AxisMaximum);
	SignalLog log(&m);
	// Kept across the change of unit: the values have to be converted in place, so that whoever
	// holds this pointer reads the new numbers without asking again.
	const double * group = m.yValues(1);

	// the right y axis is not used
	EXPECT_FALSE(m.setAxisData(true, YR, A::AxisEnabled));
	EXPECT_FALSE(m.setAxisData(KOR::Unit("W").id(), YR, A::AxisUnitId));

	ASSERT_TRUE(m.setAxisData(KOR::Unit("kW").id(), YL, A::AxisUnitId));
	EXPECT_EQ(groupOf(m, 1), (std::vector<double>{ 3, 4 }));
	EXPECT_EQ(m.yValues(1), group);
	EXPECT_EQ(m.axisData(YL, A::AxisMaximum).toDouble(), 5.0);
	EXPECT_EQ(m.axisData(YL, A::AxisMinimum).toDouble(), 0.5);
	// The converted ends of the range are announced first and the unit last. With kW in place of
	// W, 5000 becomes 5 and 500 becomes 0.5.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(1,4)", "axisChanged(1,3)", "axisChanged(1,15)"}));

	// units the values cannot take
	log.m_signals.clear();
	EXPECT_FALSE(m.setAxisData(KOR::Unit("m").id(), YL, A::AxisUnitId));
	// Id 0 stands for no unit. It is refused as well while the values have one, since there would
	// be nothing to convert them to.
	EXPECT_FALSE(m.setAxisData(0u, YL, A::AxisUnitId));
	EXPECT_FALSE(m.setAxisData(KOR::Unit("m").id(), X, A::AxisUnitId));
	EXPECT_TRUE(log.m_signals.empty());
	EXPECT_EQ(unitName(m, YL), "kW");
	EXPECT_EQ(unitName(m, X), "h");

	// the bars move with the x unit, the fixed range with them
	ASSERT_TRUE(m.setAxisData(KOR::Unit("min").id(), X, A::AxisUnitId));
	// Positions and range are converted by the same factor: 1 h becomes 60 min and the maximum of
	// 4 h becomes 240 min.
	EXPECT_EQ(xOf(m), (std::vector<double>{ 60, 120 }));
	EXPECT_EQ(m.axisData(X, A::AxisMaximum).toDouble(), 240.0);
	ASSERT_TRUE(m.setAxisData(true, X, A::AxisDateTimeEnabled));
	// The positions are 60 and 120 minutes by now, that is 3600000 and 7200000 ms. They are added
	// to the zero point of the axis, which is the start of 2001 in UTC when none was set.
	EXPECT_EQ(xOf(m), (std::vector<double>{ 978307200000.0 + 3600000, 978307200000.0 + 7200000 }));
	// other roles as the cartesian model
	log.m_signals.clear();
	EXPECT_TRUE(m.setAxisData(QString("P [$unit]"), YL, A::AxisTitleText));
	// The title text is stored with its placeholder, and AxisTitle puts in the current unit, so
	// the title follows later changes of the unit.
	EXPECT_EQ(m.axisData(YL, A::AxisTitle).toString(), "P [kW]");
	EXPECT_EQ(log.m_signals, std::vector<std::string>{"axisChanged(1,2)"});

	// groups at their indexes have no unit to follow
	BarSeriesContentModel labels;
	labels.setValues(QStringList{ "A" }, { vec({ 1 }, "W") }, "P");
	EXPECT_FALSE(labels.setAxisData(KOR::Unit("h").id(), X, A::AxisUnitId));
	EXPECT_FALSE(labels.setAxisData(true, X, A::AxisDateTimeEnabled));
	EXPECT_EQ(labels.axisData(X, A::AxisDateTimeEnabled).toBool(), false);
	// without data every unit is taken
	BarSeriesContentModel empty;
	// With no values to convert, even an axis without a unit can take one directly.
	SignalLog emptyLog(&empty);
	EXPECT_TRUE(empty.setAxisData(KOR::Unit("h").id(), X, A::AxisUnitId));
	EXPECT_EQ(emptyLog.m_signals, std::vector<std::string>{"axisChanged(0,15)"});
}


// *** XML ***

TEST(BarSeriesModelXML, writing) {
	BarSeriesContentModel m;
	m.setValues(QStringList{ "A", "B" }, { vec({ 1, 2 }, "W"), vec({ 3, 4 }, "W") }, "");
	TiXmlDocument doc;
	test::parse(doc, test::writtenXML(m));
	const TiXmlElement * root = doc.RootElement();
	EXPECT_EQ(test::childNames(root), (std::vector<std::string>{"BarSeriesProperties", "AxisProperties", "ChartProperties"}));
	const TiXmlElement * bar = root->FirstChildElement("BarSeriesProperties");
	// One section is written for each value of a group, even when it has nothing to hold. On
	// reading, the first section goes to the first value and so on, so leaving out an empty one
	// would shift the looks behind it.
	EXPECT_EQ(test::childNames(bar), (std::vector<std::string>{"SectionProperty", "SectionProperty"}));
	EXPECT_EQ(bar->FirstChildElement()->FirstChild(), nullptr);
	EXPECT_EQ(bar->LastChild()->FirstChild(), nullptr);

	m.m_writeDefaultValues = true;
	TiXmlDocument all;
	test::parse(all, test::writtenXML(m));
	bar = all.RootElement()->FirstChildElement("BarSeriesProperties");
	EXPECT_EQ(test::childNames(bar), (std::vector<std::string>{"TitleText", "LayoutPolicy", "LayoutHint", "Spacing",
		"Margin", "BaseLine", "BarChartStyle", "Orientation", "SectionProperty", "SectionProperty"}));
	EXPECT_EQ(test::childNames(bar->FirstChildElement("SectionProperty")),
			  (std::vector<std::string>{"FrameStyle", "LineWidth", "Palette"}));
	EXPECT_STREQ(bar->FirstChildElement("LayoutHint")->GetText(), "0.5");
	// Enum values are written as numbers, here 2 for Qt::Vertical.
	EXPECT_STREQ(bar->FirstChildElement("Orientation")->GetText(), "2");
}


TEST(BarSeriesModelXML, roundTrip) {
	BarSeriesContentModel m;
	m.setValues(QStringList{ "A", "B" }, { vec({ 1, 2 }, "W"), vec({ 3, 4 }, "W") }, "Leistung <W> & \"mehr\"");
	m.setSeriesData(1, 0, B::BarLayoutPolicy);
	m.setSeriesData(0.125, 0, B::BarLayoutHint);
	m.setSeriesData(3, 0, B::BarSpacing);
	// The negative margin and the negative baseline below show that signs come through the text.
	m.setSeriesData(-2, 0, B::BarMargin);
	m.setSeriesData(-0.1, 0, B::BarBaseline);
	m.setSeriesData(1, 0, B::BarChartStyle);
	m.setSeriesData(static_cast<int>(Qt::Horizontal), 0, B::BarOrientation);
	m.setValueColor(0, QColor(200, 100, 50, 128));
	QPalette p;
	p.setBrush(QPalette::Dark, QBrush(QColor("#123456")));
	// Set for the active state alone, with a pattern and a nearly transparent colour, so that a
	// palette saved for one state or by plain colours would not come back equal.
	p.setBrush(QPalette::Active, QPalette::Window, QBrush(QColor(1, 2, 3, 4), Qt::Dense3Pattern));
	m.setValuePalette(1, p);
	m.setValueFrameStyle(1, QwtColumnSymbol::NoFrame);
	m.setValueFrameLineWidth(1, 3);

	const std::string text = test::writtenXML(m);
	BarSeriesContentModel back;
	// The XML holds the formatting but not the data. Without values there would be no series, and
	// seriesData() could not be compared.
	back.setValues(QStringList{ "A", "B" }, { vec({ 1, 2 }, "W"), vec({ 3, 4 }, "W") }, "");
	SignalLog log(&back);
	test::readXML(back, text);
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));
	for (int role = 1; role < B::NUM_BSDR; ++role)
		EXPECT_EQ(back.seriesData(0, role), m.seriesData(0, role)) << role;
	EXPECT_EQ(back.valueColor(0), QColor(200, 100, 50, 128));
	EXPECT_EQ(back.valueColor(0).alpha(), 128);
	EXPECT_EQ(back.valuePalette(0), m.valuePalette(0));
	EXPECT_EQ(back.valuePalette(1), p);
	EXPECT_EQ(back.frameStyle(1), 0);
	EXPECT_EQ(back.frameLineWidth(1), 3);
	EXPECT_EQ(test::differentRoles(back, m), std::vector<std::string>{});
	// Writing the model that was read has to give the same text again, which also covers what the
	// checks above do not ask for.
	EXPECT_EQ(test::writtenXML(back), text);
}


TEST(BarSeriesModelXML, reading) {
	// the looks are replaced; a palette that is no base64 leaves the default one
	BarSeriesContentModel m;
	m.setValues(QStringList{ "A" }, { vec({ 1, 2, 3 }, "W") }, "P");
	// The unknown element is skipped, and the unreadable palette does not end its section: the
	// line width behind it is still taken.
	test::readXML(m, "<PlotwiseStyle><BarSeriesProperties><Spacing>4</Spacing><Other/>"
					 "<SectionProperty><Palette>%%% no base64 %%%</Palette><LineWidth>2</LineWidth></SectionProperty>"
					 "<SectionProperty><Palette>AAAA</Palette></SectionProperty>"
					 "</BarSeriesProperties></PlotwiseStyle>");
	EXPECT_EQ(m.seriesData(0, B::BarSpacing).toInt(), 4);
	// The style holds no title, so the one from setValues() stays.
	EXPECT_EQ(m.seriesData(0, B::BarSeriesTitle).toString(), "P");
	EXPECT_EQ(m.valuePalette(0), QPalette());
	EXPECT_EQ(m.frameLineWidth(0), 2);
	EXPECT_EQ(m.valuePalette(1), QPalette());	// too short to be a palette

	// numbers that do not convert: the conversion error; what was read before stays
	BarSeriesContentModel f;
	EXPECT_EQ(test::messageOf([&]() {
		test::readXML(f, "<PlotwiseStyle><BarSeriesProperties><Spacing>4</Spacing><Margin/></BarSeriesProperties>"
						 "</PlotwiseStyle>"); }),
		"Could not convert '' into value.");
	// The formatting of a model without a series cannot be queried, so data are added first. This
	// shows that the spacing read before the failing margin was kept and that setValues() does not
	// overwrite it.
	f.setValues(QStringList{ "A" }, { vec({ 1 }, "W") }, "P");
	EXPECT_EQ(f.seriesData(0, B::BarSpacing).toInt(), 4);
}


// A style read into a model holding data: the values follow its units, the looks its values.
TEST(BarSeriesModelXML, readingIntoData) {
	BarSeriesContentModel m;
	m.setValues(QStringList{ "A" }, { vec({ 1000, 2000 }, "W") }, "P");
	test::readXML(m, "<PlotwiseStyle><BarSeriesProperties><SectionProperty><LineWidth>3</LineWidth></SectionProperty>"
					 "</BarSeriesProperties><AxisProperties><Axis index=\"1\"><KOR:Unit name=\"AxisUnit\">kW</KOR:Unit>"
					 "</Axis></AxisProperties></PlotwiseStyle>");
	// The axis had W from the data, and the style brings kW: the stored 1000 and 2000 become 1 and
	// 2, just as with setAxisData().
	EXPECT_EQ(unitName(m, YL), "kW");
	EXPECT_EQ(groupOf(m, 0), (std::vector<double>{ 1, 2 }));
	EXPECT_EQ(m.frameLineWidth(0), 3);
	// The style describes one look but the group has two values, so the second gets the default
	// width of 1.
	EXPECT_EQ(m.frameLineWidth(1), 1);	// one look per value
	test::readXML(m, "<PlotwiseStyle><AxisProperties><Axis index=\"1\"><KOR:Unit name=\"AxisUnit\">m</KOR:Unit>"
					 "</Axis></AxisProperties></PlotwiseStyle>");
	// Metres do not fit values in kW. The unit is passed over without an exception, and the axis
	// stays as it was.
	EXPECT_EQ(unitName(m, YL), "kW");
}


// Gradients come back; a gradient that counts more colour stops than its bytes hold is no
// palette (reading it would reserve room for all of them first).
TEST(BarSeriesModelXML, gradientPalettes) {
	// Each kind of gradient has its own geometry: two points for the linear one, centre, radius
	// and focal point for the radial one, centre and angle for the conical one. One example of
	// each is therefore sent through the XML.
	QLinearGradient linear(0, 0, 1, 2);
	linear.setColorAt(0, Qt::red);
	linear.setColorAt(1, QColor(0, 0, 255, 100));
	QRadialGradient radial(QPointF(1, 1), 3, QPointF(0.5, 0.5));
	radial.setColorAt(0.5, Qt::green);
	QConicalGradient conical(QPointF(2, 3), 45);
	conical.setColorAt(0.25, Qt::yellow);
	BarSeriesContentModel m;
	m.setValues(QStringList{ "A" }, { vec({ 1, 2, 3 }, "W") }, "P");
	const QGradient * gradients[] = { &linear, &radial, &conical };
	for (unsigned int j = 0; j < 3; ++j) {
		QPalette p;
		p.setBrush(QPalette::Window, QBrush(*gradients[j]));
		m.setValuePalette(j, p);
	}
	// Holds no values. Its three looks come from the sections of the XML alone and can be queried
	// without a series.
	BarSeriesContentModel back;
	test::readXML(back, test::writtenXML(m));
	for (unsigned int j = 0; j < 3; ++j)
		EXPECT_EQ(back.valuePalette(j), m.valuePalette(j)) << j;

	QByteArray bytes;
	QDataStream out(&bytes, QIODevice::WriteOnly);
	// The stream version decides how the values are laid out as bytes, so it is fixed here and
	// does not follow the Qt in use.
	out.setVersion(12);
	// The count announces 4294967295 colour stops, but a single one follows. The reader has to
	// compare the count with the bytes that are left before it makes room for the stops.
	out << quint8(Qt::LinearGradientPattern) << QColor(Qt::black) << qint32(0) << qint32(0) << qint32(0) << qint32(0)
		<< quint32(0xffffffff) << 1.0 << QColor(Qt::red);
	BarSeriesContentModel crafted;
	test::readXML(crafted, "<PlotwiseStyle><BarSeriesProperties><SectionProperty><Palette>" + bytes.toBase64().toStdString()
						   + "</Palette><FrameStyle>2</FrameStyle></SectionProperty></BarSeriesProperties></PlotwiseStyle>");
	// The data come after the style, so this also shows that setValues() keeps looks that were
	// read earlier.
	crafted.setValues(QStringList{ "A" }, { vec({ 1 }, "W") }, "P");
	EXPECT_EQ(crafted.valuePalette(0), QPalette());
	// The frame style follows the refused palette in the same section and still has to be read.
	EXPECT_EQ(crafted.frameStyle(0), 2);
}
