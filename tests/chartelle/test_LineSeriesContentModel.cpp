#include <string>
#include <vector>

#include <QDateTime>

#include <gtest/gtest.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Chl_LineSeriesContentModel.h>

#include <TestHelpers.h>

#include "TestChartModels.h"

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::AbstractLineSeriesModel;
using CHL::LineSeriesContentModel;
using test::SignalLog;

namespace {

using A = AbstractCartesianChartModel;
using L = AbstractLineSeriesModel;
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
const AbstractChartModel::AxisPosition YL = AbstractChartModel::AxisYLeft;
const AbstractChartModel::AxisPosition YR = AbstractChartModel::AxisYRight;

KOR::UnitVector vec(std::vector<double> values, const char * unit) {
	KOR::UnitVector v;
	v.m_data = std::move(values);
	v.m_unit = KOR::Unit(unit);
	return v;
}

std::string unitName(const AbstractChartModel & m, AbstractChartModel::AxisPosition axis) {
	return KOR::Unit(m.axisData(axis, A::AxisUnitId).toUInt()).name();
}

std::vector<double> xOf(const LineSeriesContentModel & m, int i) {
	const int n = m.seriesData(i, L::SeriesValueCount).toInt();
	return std::vector<double>(m.xValues(static_cast<unsigned int>(i)), m.xValues(static_cast<unsigned int>(i)) + n);
}

std::vector<double> yOf(const LineSeriesContentModel & m, int i) {
	const int n = m.seriesData(i, L::SeriesValueCount).toInt();
	return std::vector<double>(m.yValues(static_cast<unsigned int>(i)), m.yValues(static_cast<unsigned int>(i)) + n);
}

QDateTime utc(int y, int mo, int d) {
	return QDateTime(QDate(y, mo, d), QTime(0, 0), Qt::UTC);
}

/*! A model with one data set, x 1, 2 h and y 20, 21 C. */
void fillHoursCelsius(LineSeriesContentModel & m) {
	m.addDataSet(vec({ 1, 2 }, "h"), vec({ 20, 21 }, "C"), "T");
}

} // namespace


// The unit bookkeeping of the main program's charts, step by step on one model.
TEST(LineSeriesContentModel, dataSetsFindTheirAxes) {
	LineSeriesContentModel m;
	SignalLog log(&m);

	// the first data set fixes the x and the left y unit
	m.addDataSet(vec({ 1, 2 }, "h"), vec({ 20, 21 }, "C"), "inside");
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(0,15)", "axisChanged(1,15)",
		"seriesAboutToBeInserted(0,0)", "seriesInserted(0,0)"}));
	EXPECT_EQ(unitName(m, X), "h");
	EXPECT_EQ(unitName(m, YL), "C");
	EXPECT_EQ(m.seriesData(0, L::SeriesColor).value<QColor>().name(), "#000000");
	EXPECT_TRUE(m.seriesData(0, L::SeriesLeftAxis).toBool());
	EXPECT_EQ(m.seriesData(0, L::SeriesLineStyle).toInt(), 0);
	EXPECT_EQ(m.seriesData(0, L::SeriesTitleText).toString(), "inside");
	EXPECT_EQ(m.seriesData(0, L::SeriesValueCount).toInt(), 2);

	// days drawn in hours, kelvin kept in celsius on the left axis
	log.m_signals.clear();
	m.addDataSet(vec({ 1, 2 }, "d"), vec({ 300, 310 }, "K"), "outside");
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesAboutToBeInserted(1,1)", "seriesInserted(1,1)"}));
	EXPECT_EQ(xOf(m, 1), (std::vector<double>{ 24, 48 }));
	EXPECT_EQ(yOf(m, 1), (std::vector<double>{ 300 - 273.15, 310 - 273.15 }));
	EXPECT_TRUE(m.seriesData(1, L::SeriesLeftAxis).toBool());
	EXPECT_EQ(m.seriesData(1, L::SeriesColor).value<QColor>().name(), "#e41a1c");

	// a second quantity goes to the right axis
	log.m_signals.clear();
	m.addDataSet(vec({ 1, 2 }, "h"), vec({ 50, 60 }, "%"), "humidity");
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(2,15)", "seriesAboutToBeInserted(2,2)",
		"seriesInserted(2,2)"}));
	EXPECT_FALSE(m.seriesData(2, L::SeriesLeftAxis).toBool());
	EXPECT_EQ(unitName(m, YR), "%");
	EXPECT_TRUE(m.axisData(YR, A::AxisEnabled).toBool());

	// a third is refused
	log.m_signals.clear();
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { m.addDataSet(vec({ 1 }, "h"), vec({ 1 }, "kg/m3"), "c"); }, &where),
			  "Incompatible y unit: y-value unit = kg/m3 cannot be converted to either of the left y axis "
			  "(unit = C) or right y axis (unit = %)");
	EXPECT_EQ(where, "[LineSeriesContentModel::addDataSet]");
	EXPECT_EQ(m.seriesCount(), 3);
	EXPECT_TRUE(log.m_signals.empty());

	// x values of another quantity are refused
	EXPECT_EQ(test::messageOf([&]() { m.addDataSet(vec({ 1 }, "m"), vec({ 1 }, "C"), "x"); }),
			  "Incompatible x units: x-value unit = m, x-axis unit = h");
	EXPECT_EQ(test::messageOf([&]() { m.addDataSet(KOR::UnitVector(), vec({ 1 }, "C"), "x"); }),
			  "Undefined x-unit in xvalues vector.");
	EXPECT_EQ(test::messageOf([&]() { m.addDataSet(vec({ 1 }, "h"), KOR::UnitVector(), "x"); }),
			  "Undefined y-unit in yvalues vector.");
	EXPECT_EQ(m.seriesCount(), 3);
	EXPECT_TRUE(log.m_signals.empty());

	// a new left unit converts the left values and a fixed left range; the autoscaled right range stays
	m.setAxisData(false, YL, A::AxisAutoScale);
	m.setAxisData(30.0, YL, A::AxisMaximum);
	m.setAxisData(10.0, YL, A::AxisMinimum);
	m.setAxisData(5.0, YR, A::AxisMaximum);
	log.m_signals.clear();
	const double * leftValues = m.yValues(0);
	ASSERT_TRUE(m.setAxisData(KOR::Unit("K").id(), YL, A::AxisUnitId));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(1,3)", "axisChanged(1,4)", "axisChanged(1,15)"}));
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ 20 + 273.15, 21 + 273.15 }));
	EXPECT_EQ(yOf(m, 1), (std::vector<double>{ (300 - 273.15) + 273.15, (310 - 273.15) + 273.15 }));
	EXPECT_EQ(yOf(m, 2), (std::vector<double>{ 50, 60 }));
	EXPECT_EQ(m.axisData(YL, A::AxisMaximum).toDouble(), 30 + 273.15);
	EXPECT_EQ(m.axisData(YL, A::AxisMinimum).toDouble(), 10 + 273.15);
	EXPECT_EQ(m.axisData(YR, A::AxisMaximum).toDouble(), 5.0);
	EXPECT_EQ(m.yValues(0), leftValues);	// converted where the chart reads them

	// a unit the left values cannot take is refused, and nothing changes
	log.m_signals.clear();
	EXPECT_FALSE(m.setAxisData(KOR::Unit("m").id(), YL, A::AxisUnitId));
	EXPECT_FALSE(m.setAxisData(0u, YL, A::AxisUnitId));
	EXPECT_EQ(unitName(m, YL), "K");
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ 20 + 273.15, 21 + 273.15 }));
	EXPECT_EQ(m.axisData(YL, A::AxisMaximum).toDouble(), 30 + 273.15);
	EXPECT_TRUE(log.m_signals.empty());
}


TEST(LineSeriesContentModel, xUnitChanges) {
	LineSeriesContentModel m;
	fillHoursCelsius(m);
	m.addDataSet(vec({ 1, 2 }, "d"), vec({ 5, 6 }, "C"), "daily");
	m.setAxisData(false, X, A::AxisAutoScale);
	m.setAxisData(48.0, X, A::AxisMaximum);
	m.setAxisData(12.0, X, A::AxisMinimum);
	SignalLog log(&m);
	ASSERT_TRUE(m.setAxisData(KOR::Unit("min").id(), X, A::AxisUnitId));
	EXPECT_EQ(xOf(m, 0), (std::vector<double>{ 60, 120 }));
	EXPECT_EQ(xOf(m, 1), (std::vector<double>{ 1440, 2880 }));
	EXPECT_EQ(m.axisData(X, A::AxisMaximum).toDouble(), 2880.0);
	EXPECT_EQ(m.axisData(X, A::AxisMinimum).toDouble(), 720.0);
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(0,3)", "axisChanged(0,4)", "axisChanged(0,15)"}));

	// a date-time axis draws milliseconds from its zero point; the range is left alone there
	log.m_signals.clear();
	ASSERT_TRUE(m.setAxisData(true, X, A::AxisDateTimeEnabled));
	const double zero = 978307200000.0;	// 2001-01-01 00:00 UTC
	EXPECT_EQ(xOf(m, 0), (std::vector<double>{ zero + 3600000, zero + 7200000 }));
	EXPECT_EQ(m.axisData(X, A::AxisMaximum).toDouble(), 2880.0);
	EXPECT_EQ(log.m_signals, std::vector<std::string>{"axisChanged(0,26)"});
	ASSERT_TRUE(m.setAxisData(utc(2001, 1, 2), X, A::AxisDateTimeZero));
	EXPECT_EQ(xOf(m, 0)[0], zero + 86400000 + 3600000);
	ASSERT_TRUE(m.setAxisData(false, X, A::AxisDateTimeEnabled));
	EXPECT_EQ(xOf(m, 0), (std::vector<double>{ 60, 120 }));

	// no unit, or one of another quantity, is refused
	log.m_signals.clear();
	EXPECT_FALSE(m.setAxisData(0u, X, A::AxisUnitId));
	EXPECT_FALSE(m.setAxisData(KOR::Unit("m").id(), X, A::AxisUnitId));
	EXPECT_TRUE(log.m_signals.empty());
	EXPECT_EQ(unitName(m, X), "min");
	EXPECT_EQ(xOf(m, 0), (std::vector<double>{ 60, 120 }));
	// other roles are stored and announced as by the cartesian model
	EXPECT_TRUE(m.setAxisData(QString("Zeit [$unit]"), X, A::AxisTitleText));
	EXPECT_TRUE(m.setAxisData(QString("Zeit [$unit]"), X, A::AxisTitleText));
	EXPECT_EQ(m.axisData(X, A::AxisTitle).toString(), "Zeit [min]");
	EXPECT_EQ(log.m_signals, std::vector<std::string>{"axisChanged(0,2)"});
}


TEST(LineSeriesContentModel, dateTimeAxis) {
	LineSeriesContentModel m;
	m.setAxisData(true, X, A::AxisDateTimeEnabled);
	m.setAxisData(utc(2001, 1, 1), X, A::AxisDateTimeZero);
	m.addDataSet(vec({ 0, 3600 }, "s"), vec({ 1, 2 }, "C"), "T");
	EXPECT_EQ(xOf(m, 0), (std::vector<double>{ 978307200000.0, 978310800000.0 }));
	EXPECT_EQ(unitName(m, X), "ms");
	// appended points are drawn the same way
	m.appendData(0, 2, KOR::Unit("h"), 300, KOR::Unit("K"));
	EXPECT_EQ(xOf(m, 0).back(), 978307200000.0 + 7200000);
	EXPECT_EQ(yOf(m, 0).back(), 300 - 273.15);
}


TEST(LineSeriesContentModel, appendData) {
	LineSeriesContentModel m;
	fillHoursCelsius(m);
	SignalLog log(&m);
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { m.appendData(0, 2, KOR::Unit("h"), 1, KOR::Unit("C")); }, &where),
			  "X value is not monotonically increasing (last x value = 2, new value = 2)");
	EXPECT_EQ(where, "[LineSeriesContentModel::appendData]");
	EXPECT_EQ(test::messageOf([&]() { m.appendData(0, 3, KOR::Unit("m"), 1, KOR::Unit("C")); }), "X value unit not compatible");
	EXPECT_EQ(test::messageOf([&]() { m.appendData(0, 3, KOR::Unit("h"), 1, KOR::Unit("%")); }), "Y value unit not compatible");
	EXPECT_EQ(test::messageOf([&]() { m.appendData(1, 3, KOR::Unit("h"), 1, KOR::Unit("C")); }),
			  "Series index 1 out of range [seriesCount=1]");
	EXPECT_TRUE(log.m_signals.empty());
	EXPECT_EQ(m.seriesData(0, L::SeriesValueCount).toInt(), 2);

	// 150 min after the start is 2.5 h; 300 K is 26.85 C
	m.appendData(0, 150, KOR::Unit("min"), 300, KOR::Unit("K"));
	ASSERT_EQ(xOf(m, 0).size(), 3u);
	EXPECT_DOUBLE_EQ(xOf(m, 0)[2], 2.5);
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ 20, 21, 300 - 273.15 }));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesAboutToBeChanged(0,0)", "seriesChanged(0,0)"}));
}


TEST(LineSeriesContentModel, replacingValues) {
	LineSeriesContentModel m;
	m.addDataSet(vec({ 1, 2 }, "h"), vec({ 20, 21 }, "C"), "T");
	m.addDataSet(vec({ 1, 2 }, "d"), vec({ 300, 301 }, "K"), "T");
	SignalLog log(&m);
	// the numbers are in the units the data set was given (the units of the vectors are not read):
	// days for the x values of the second, celsius (its axis unit) for its y values
	m.setValues(0, vec({ 1, 2, 3 }, "undefined"), vec({ 5, 6, 7 }, "undefined"));
	EXPECT_EQ(xOf(m, 0), (std::vector<double>{ 1, 2, 3 }));
	m.setValues(1, vec({ 1, 2, 3 }, "h"), vec({ 5, 6, 7 }, "K"));
	EXPECT_EQ(xOf(m, 1), (std::vector<double>{ 24, 48, 72 }));	// drawn in the x axis unit, hours
	EXPECT_EQ(yOf(m, 1), (std::vector<double>{ 5, 6, 7 }));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesAboutToBeChanged(0,0)", "seriesChanged(0,0)",
		"seriesAboutToBeChanged(1,1)", "seriesChanged(1,1)"}));

	// y values in place
	const double * y = m.yValues(0);
	const double fresh[] = { 8, 9, 10 };
	m.setYValues(0, fresh);
	EXPECT_EQ(m.yValues(0), y);
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ 8, 9, 10 }));

	// x and y of different length would let a curve read past an array
	log.m_signals.clear();
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { m.setValues(0, vec({ 1, 2, 3 }, "d"), vec({ 1, 2 }, "C")); }, &where),
			  "x and y values differ in length (3 and 2).");
	EXPECT_EQ(where, "[LineSeriesContentModel::setValues]");
	EXPECT_EQ(test::exceptionText([&]() { m.addDataSet(vec({ 1 }, "d"), vec({ 1, 2 }, "C"), "T"); }, &where),
			  "x and y values differ in length (1 and 2).");
	EXPECT_EQ(where, "[LineSeriesContentModel::addDataSet]");
	EXPECT_TRUE(log.m_signals.empty());
	EXPECT_EQ(m.seriesCount(), 2);
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ 8, 9, 10 }));
}


TEST(LineSeriesContentModel, removingAndClearing) {
	LineSeriesContentModel m;
	SignalLog log(&m);
	m.removeAllDataSets();
	EXPECT_TRUE(log.m_signals.empty());

	fillHoursCelsius(m);
	m.addDataSet(vec({ 1 }, "h"), vec({ 50 }, "%"), "second");
	m.addDataSet(vec({ 1 }, "h"), vec({ 22 }, "C"), "third");
	log.m_signals.clear();
	EXPECT_EQ(test::messageOf([&]() { m.removeDataSet(5); }), "Series index 5 out of range [seriesCount=3]");
	m.removeDataSet(1);
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesAboutToBeRemoved(1,1)", "seriesRemoved(1,1)"}));
	ASSERT_EQ(m.seriesCount(), 2);
	EXPECT_EQ(m.seriesData(1, L::SeriesTitle).toString(), "third");
	EXPECT_EQ(yOf(m, 1), std::vector<double>{ 22 });
	EXPECT_EQ(test::messageOf([&]() { m.removeDataSet(5); }), "Series index 5 out of range [seriesCount=2]");

	// all data sets: the units stay for the next ones
	log.m_signals.clear();
	m.removeAllDataSets();
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesAboutToBeRemoved(0,1)", "seriesRemoved(0,1)"}));
	EXPECT_EQ(m.seriesCount(), 0);
	EXPECT_EQ(unitName(m, X), "h");
	EXPECT_EQ(unitName(m, YL), "C");
	EXPECT_EQ(unitName(m, YR), "%");

	// clear: the state of a new model
	fillHoursCelsius(m);
	m.setData(QString("Chart"), AbstractChartModel::TitleText);
	m.setAxisData(true, X, A::AxisDateTimeEnabled);
	log.m_signals.clear();
	m.clear();
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeReset()", "modelReset()"}));
	EXPECT_EQ(m.seriesCount(), 0);
	EXPECT_EQ(test::differentRoles(m, LineSeriesContentModel()), std::vector<std::string>{});
	EXPECT_EQ(test::writtenXML(m), test::writtenXML(LineSeriesContentModel()));
}


TEST(LineSeriesContentModel, seriesMoveBetweenAxes) {
	LineSeriesContentModel m;
	fillHoursCelsius(m);
	m.addDataSet(vec({ 1, 2 }, "h"), vec({ 300, 301 }, "K"), "second");
	// a right axis without data may take any unit
	ASSERT_TRUE(m.setAxisData(KOR::Unit("K").id(), YR, A::AxisUnitId));
	SignalLog log(&m);
	// the values move into the unit of their new axis before the chart hears of it
	ASSERT_TRUE(m.setSeriesData(false, 0, L::SeriesLeftAxis));
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ 20 + 273.15, 21 + 273.15 }));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(2,0)", "seriesViewChanged(0,0,6)"}));
	// an axis of another quantity refuses them
	ASSERT_TRUE(m.setSeriesData(true, 0, L::SeriesLeftAxis));
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ (20 + 273.15) - 273.15, (21 + 273.15) - 273.15 }));
	m.removeDataSet(1);
	ASSERT_TRUE(m.setAxisData(KOR::Unit("%").id(), YR, A::AxisUnitId));
	log.m_signals.clear();
	EXPECT_FALSE(m.setSeriesData(false, 0, L::SeriesLeftAxis));
	EXPECT_TRUE(m.seriesData(0, L::SeriesLeftAxis).toBool());
	EXPECT_TRUE(log.m_signals.empty());
	// role 0, the number of values, is read-only
	EXPECT_FALSE(m.setSeriesData(7, 0, L::SeriesValueCount));
}


TEST(LineSeriesContentModel, axisRolesWithoutData) {
	LineSeriesContentModel m;
	SignalLog log(&m);
	EXPECT_TRUE(m.setAxisData(KOR::Unit("C").id(), YL, A::AxisUnitId));
	EXPECT_TRUE(m.setAxisData(QString("T"), YL, A::AxisTitleText));
	EXPECT_TRUE(m.setAxisData(QString("T"), YL, A::AxisTitleText));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(1,15)", "axisChanged(1,2)"}));
	EXPECT_FALSE(m.setAxisData(QString("T"), YL, A::AxisTitle));
	// the data set takes the axis unit
	m.addDataSet(vec({ 1 }, "h"), vec({ 300 }, "K"), "T");
	EXPECT_EQ(yOf(m, 0), std::vector<double>{ 300 - 273.15 });
}


// A style read into a content model formats its data sets; it adds none.
TEST(LineSeriesContentModel, readingAStyle) {
	LineSeriesContentModel m;
	fillHoursCelsius(m);
	m.addDataSet(vec({ 1, 2 }, "h"), vec({ 22, 23 }, "C"), "second");
	SignalLog log(&m);
	test::readXML(m, "<PlotwiseStyle><SeriesProperties>"
					 "<Series><TitleText>A</TitleText><PenColor>#00ff00</PenColor></Series>"
					 "<Series leftAxis=\"false\"><PenWidth>4</PenWidth></Series>"
					 "<Series><TitleText>surplus</TitleText></Series>"
					 "</SeriesProperties></PlotwiseStyle>");
	ASSERT_EQ(m.seriesCount(), 2);
	EXPECT_EQ(m.seriesData(0, L::SeriesTitle).toString(), "A");
	EXPECT_EQ(m.seriesData(0, L::SeriesColor).value<QColor>().name(), "#00ff00");
	EXPECT_EQ(m.seriesData(1, L::SeriesLineWidth).toInt(), 4);
	// the second moved to the right axis, which took its unit
	EXPECT_FALSE(m.seriesData(1, L::SeriesLeftAxis).toBool());
	EXPECT_EQ(unitName(m, YR), "C");
	EXPECT_EQ(yOf(m, 1), (std::vector<double>{ 22, 23 }));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "seriesChanged(0,0)",
		"axisChanged(2,0)", "axisChanged(2,15)", "seriesViewChanged(1,1,6)", "seriesChanged(1,1)", "modelChanged()"}));

	// a failing record: those before it are taken
	LineSeriesContentModel f;
	fillHoursCelsius(f);
	f.addDataSet(vec({ 1, 2 }, "h"), vec({ 22, 23 }, "C"), "second");
	EXPECT_EQ(test::messageOf([&]() {
		test::readXML(f, "<PlotwiseStyle><SeriesProperties><Series><TitleText>A</TitleText></Series>"
						 "<Series><LineStyle>x</LineStyle></Series></SeriesProperties></PlotwiseStyle>"); }),
		"Error reading chart series.");
	EXPECT_EQ(f.seriesData(0, L::SeriesTitle).toString(), "A");
	EXPECT_EQ(f.seriesData(1, L::SeriesTitle).toString(), "second");
}


// Axis units read from a style take the same way as set ones: the data follow, or the unit is refused.
TEST(LineSeriesContentModel, readingAxisUnits) {
	LineSeriesContentModel m;
	fillHoursCelsius(m);
	SignalLog log(&m);
	test::readXML(m, "<PlotwiseStyle><AxisProperties>"
					 "<Axis index=\"0\" autoscale=\"false\"><KOR:Unit name=\"AxisUnit\">min</KOR:Unit><Maximum>90</Maximum></Axis>"
					 "<Axis index=\"1\"><KOR:Unit name=\"AxisUnit\">K</KOR:Unit></Axis>"
					 "</AxisProperties></PlotwiseStyle>");
	EXPECT_EQ(unitName(m, X), "min");
	EXPECT_EQ(unitName(m, YL), "K");
	EXPECT_EQ(xOf(m, 0), (std::vector<double>{ 60, 120 }));
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ 20 + 273.15, 21 + 273.15 }));
	EXPECT_EQ(m.axisData(X, A::AxisMaximum).toDouble(), 90.0);	// the range as the style gives it
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "axisChanged(0,15)",
		"axisChanged(1,15)", "modelChanged()"}));

	// a unit the data cannot take is not read
	test::readXML(m, "<PlotwiseStyle><AxisProperties><Axis index=\"1\"><KOR:Unit name=\"AxisUnit\">m</KOR:Unit>"
					 "</Axis></AxisProperties></PlotwiseStyle>");
	EXPECT_EQ(unitName(m, YL), "K");
	// also when reading fails after the axis
	EXPECT_EQ(test::messageOf([&]() {
		test::readXML(m, "<PlotwiseStyle><AxisProperties><Axis index=\"1\"><KOR:Unit name=\"AxisUnit\">C</KOR:Unit>"
						 "</Axis><Axis index=\"2\"><MaxMinorScale>x</MaxMinorScale></Axis></AxisProperties></PlotwiseStyle>"); }),
		"Error reading axis data.");
	EXPECT_EQ(unitName(m, YL), "C");
	EXPECT_EQ(yOf(m, 0), (std::vector<double>{ (20 + 273.15) - 273.15, (21 + 273.15) - 273.15 }));
}
