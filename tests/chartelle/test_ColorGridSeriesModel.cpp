/*
 * Tests a colour grid model from its computed values to its XML form. The z range and the contour
 * interval are derived from data, fixed bounds and colour map; the setter tests compare return
 * values, recorded signals and logged messages. GridModel supplies data where values matter, while
 * the dummy model stands for a grid with properties only and serves the writing and round-trip
 * tests. The last test looks at the raster data object, which works on the caller's arrays.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QPen>

#include <gtest/gtest.h>

#include <Chl_AbstractColorGridSeriesModel.h>
#include <Chl_ColorGrid3DData.h>
#include <Chl_ColorGridSeriesDummyModel.h>
#include <Chl_ColorMap.h>

#include <TestHelpers.h>
#include <TestMessageCapture.h>

#include "FieldModelSupport.h"
#include "TestChartModels.h"

using CHL::AbstractChartModel;
using CHL::AbstractColorGridSeriesModel;
using CHL::ColorMap;
using CHL::ValueRange;
using test::SignalLog;

namespace {

using G = AbstractColorGridSeriesModel;
const double NaN = std::numeric_limits<double>::quiet_NaN();

using test::GridModel;

ValueRange rangeOf(const AbstractChartModel & m) {
	return m.seriesData(0, G::ColorGridZValueRange).value<ValueRange>();
}

/*! A linear map of 'n' stops. */
ColorMap mapOfStops(int n) {
	// The default stops are removed first so that the count is exactly 'n'. Five stops lie at 0,
	// 0.25, 0.5, 0.75 and 1; a single stop is put at 0 because the division would be 0 / 0. One
	// colour is enough, since the tests depend on the number of stops only.
	ColorMap map;
	map.m_linearColorStops.clear();
	for (int i = 0; i < n; ++i)
		map.m_linearColorStops.append(ColorMap::ColorStop(n == 1 ? 0 : double(i) / (n - 1), Qt::red));
	return map;
}

} // namespace


TEST(ColorGridSeriesModel, zRange) {
	// six values from -0.4 to 7.2 (NaN skipped): rounded outward to -1 and 8
	GridModel m({ 1, -0.4, NaN, 7.2, 3, 0 }, 3);
	EXPECT_EQ(m.chartType(), AbstractChartModel::ColorGridChart);
	EXPECT_EQ(m.seriesData(0, G::ColorGridDataMinimumZ).toDouble(), -1.0);
	EXPECT_EQ(m.seriesData(0, G::ColorGridDataMaximumZ).toDouble(), 8.0);
	EXPECT_EQ(rangeOf(m), ValueRange(-1, 8));
	// fixed bounds are used only without automatic scaling
	m.setSeriesData(2.0, 0, G::ColorGridMinimumZ);
	// Both bounds are now 2, which has no effect until automatic scaling is switched off.
	m.setSeriesData(2.0, 0, G::ColorGridMaximumZ);
	EXPECT_EQ(rangeOf(m), ValueRange(-1, 8));
	m.setSeriesData(false, 0, G::ColorGridAutoScale);
	EXPECT_EQ(rangeOf(m), ValueRange(2, 3));	// an empty range is widened by 1
	m.setSeriesData(NaN, 0, G::ColorGridMinimumZ);
	m.setSeriesData(5.0, 0, G::ColorGridMaximumZ);
	// A NaN bound falls back to the data's rounded value, here -1, while the other bound stays
	// fixed at 5. Each bound is thus decided separately.
	EXPECT_EQ(rangeOf(m), ValueRange(-1, 5));
	// The stored bound is still NaN; the fallback happens when the range is computed and is not
	// written back.
	EXPECT_TRUE(std::isnan(m.seriesData(0, G::ColorGridMinimumZ).toDouble()));

	// no numbers, or no data: the integer 0 and the range (0, 1)
	const GridModel allNaN({ NaN, NaN }, 2);
	const GridModel noData;
	// Both ways of having no numbers must look the same to a reader of the model.
	for (const GridModel * e : { &allNaN, &noData }) {
		EXPECT_EQ(e->seriesData(0, G::ColorGridDataMinimumZ), QVariant(0));
		EXPECT_EQ(e->seriesData(0, G::ColorGridDataMaximumZ), QVariant(0));
		EXPECT_EQ(rangeOf(*e), ValueRange(0, 1));
	}
	// nothing for a series the model does not have
	EXPECT_FALSE(m.seriesData(1, G::ColorGridZValueRange).isValid());
	EXPECT_FALSE(m.seriesData(-1, G::ColorGridAutoScale).isValid());
	EXPECT_FALSE(m.seriesData(0, 21).isValid());
}


TEST(ColorGridSeriesModel, contourInterval) {
	GridModel m({ -0.4, 7.2 }, 2);	// range (-1, 8), 9 wide
	// the default map has eleven stops: ten intervals
	EXPECT_DOUBLE_EQ(m.seriesData(0, G::ColorGridContourInterval).toDouble(), 0.9);
	m.setSeriesData(QVariant::fromValue(mapOfStops(5)), 0, G::ColorGridColorMap);
	// Five stops make four intervals: 9 / 4 = 2.25.
	EXPECT_DOUBLE_EQ(m.seriesData(0, G::ColorGridContourInterval).toDouble(), 2.25);
	ColorMap alpha;
	alpha.setAlphaMap(Qt::blue);
	m.setSeriesData(QVariant::fromValue(alpha), 0, G::ColorGridColorMap);
	// An alpha map is divided into ten intervals: 9 / 10 = 0.9.
	EXPECT_DOUBLE_EQ(m.seriesData(0, G::ColorGridContourInterval).toDouble(), 0.9);
	m.setSeriesData(QVariant::fromValue(mapOfStops(1)), 0, G::ColorGridColorMap);
	// One stop leaves no interval to divide by, so the result is a fixed 1.
	EXPECT_EQ(m.seriesData(0, G::ColorGridContourInterval), QVariant(1));
	// a set interval is used as it is, NaN computes it again
	m.setSeriesData(0.3, 0, G::ColorGridContourInterval);
	EXPECT_EQ(m.seriesData(0, G::ColorGridContourInterval).toDouble(), 0.3);
	m.setSeriesData(NaN, 0, G::ColorGridContourInterval);
	// The map with one stop is still set, so computing again gives 1 and not 0.9.
	EXPECT_EQ(m.seriesData(0, G::ColorGridContourInterval), QVariant(1));
}


TEST(ColorGridSeriesModel, settingRoles) {
	test::MessageCapture messages;
	GridModel m({ 1, 2 }, 2);
	SignalLog log(&m);
	// stored without comparison, announced by the role the chart reads
	EXPECT_TRUE(m.setSeriesData(4.0, 0, G::ColorGridMinimumZ));
	// Index 1 is accepted as well and the signal still names series 0; index 2 further down is
	// refused.
	EXPECT_TRUE(m.setSeriesData(4.0, 1, G::ColorGridMinimumZ));
	EXPECT_TRUE(m.setSeriesData(3, 0, G::ColorGridDisplayMode));
	EXPECT_TRUE(m.setSeriesData(false, 0, G::ColorGridColorBarVisible));
	EXPECT_TRUE(m.setSeriesData(QPen(Qt::red, 3), 0, G::ColorGridContourPen));
	EXPECT_TRUE(m.setSeriesData(17u, 0, G::ColorGridContourLabelPlacement));
	// Six calls leave seven signals, so the list fixes their order and also that one call
	// announces more than one change.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesViewChanged(0,0,13)", "seriesViewChanged(0,0,13)",
		"seriesViewChanged(0,0,15)", "axisChanged(2,0)", "seriesViewChanged(0,0,16)", "seriesViewChanged(0,0,19)",
		"seriesViewChanged(0,0,20)"}));
	EXPECT_EQ(m.seriesData(0, G::ColorGridMinimumZ).toDouble(), 4.0);
	EXPECT_EQ(m.seriesData(0, G::ColorGridDisplayMode).toInt(), 3);
	EXPECT_FALSE(m.seriesData(0, G::ColorGridColorBarVisible).toBool());
	EXPECT_EQ(m.seriesData(0, G::ColorGridContourPen).value<QPen>(), QPen(Qt::red, 3));
	EXPECT_EQ(m.seriesData(0, G::ColorGridContourLabelPlacement).toUInt(), 17u);
	EXPECT_TRUE(messages.m_entries.empty());

	// refused: a value that is no colour map or pen silently, roles and indexes with a message
	log.m_signals.clear();
	EXPECT_FALSE(m.setSeriesData(QString("red"), 0, G::ColorGridColorMap));
	EXPECT_FALSE(m.setSeriesData(QVariant(), 0, G::ColorGridContourPen));
	EXPECT_TRUE(messages.m_entries.empty());
	// Role 13 is announced by the signals above when a bound changes, yet it cannot be set itself.
	// Roles 0 and 6 are among those the dummy model has no value for.
	for (int role : { 11, 13, 0, 6, 21, -1 }) {
		// Cleared for each role so that the size check counts the message of this call only.
		messages.m_entries.clear();
		EXPECT_FALSE(m.setSeriesData(1.0, 0, role));
		ASSERT_EQ(messages.m_entries.size(), 1u);
		EXPECT_EQ(messages.m_entries[0].text, "Invalid data role #" + std::to_string(role) + " for setSeriesData().");
		EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_ERROR);
		EXPECT_EQ(messages.m_entries[0].functionId, "[AbstractColorGridSeriesModel::setSeriesData]");
		EXPECT_EQ(messages.m_entries[0].level, -1);
	}
	messages.m_entries.clear();
	EXPECT_FALSE(m.setSeriesData(1.0, 2, G::ColorGridMinimumZ));
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Invalid series index #2.");
	// Covers all the refused calls since the log was cleared: none of them may announce a change.
	EXPECT_TRUE(log.m_signals.empty());
	EXPECT_EQ(m.seriesData(0, G::ColorGridMinimumZ).toDouble(), 4.0);

	// without a series: stored, not announced
	m.m_hasSeries = false;
	EXPECT_TRUE(m.setSeriesData(2, 0, G::ColorGridDisplayMode));
	EXPECT_TRUE(log.m_signals.empty());
	// The series has to be back before reading, because a model gives nothing for a series it does
	// not have. The 2 read next was stored while there was none.
	m.m_hasSeries = true;
	EXPECT_EQ(m.seriesData(0, G::ColorGridDisplayMode).toInt(), 2);
}


TEST(ColorGridSeriesModel, dummyModel) {
	CHL::ColorGridSeriesDummyModel m;
	EXPECT_EQ(m.seriesCount(), 1);
	// These roles have no value here, as the dummy model holds no grid data; the properties
	// compared in the XML tests start at role 8.
	for (int role = 0; role <= 6; ++role)
		EXPECT_FALSE(m.seriesData(0, role).isValid()) << role;
	// Without data the range falls back to (0, 1), so a chart still gets a usable scale.
	EXPECT_EQ(rangeOf(m), ValueRange(0, 1));
	m.calculateGlobalMinMax();
	EXPECT_TRUE(m.seriesData(0, G::ColorGridAutoScale).toBool());
	// the colour-grid properties outlive a reset of the cartesian model
	m.setSeriesData(2, 0, G::ColorGridDisplayMode);
	m.clearCachedData();
	EXPECT_EQ(m.seriesData(0, G::ColorGridDisplayMode).toInt(), 2);
}


// *** XML ***

TEST(ColorGridSeriesModelXML, writing) {
	CHL::ColorGridSeriesDummyModel m;
	TiXmlDocument doc;
	test::parse(doc, test::writtenXML(m));
	const TiXmlElement * root = doc.RootElement();
	// With default values left out, the colour map elements are the only ones remaining in the
	// colour grid group.
	EXPECT_EQ(test::childNames(root), (std::vector<std::string>{"ColorGridProperties", "AxisProperties", "ChartProperties"}));
	EXPECT_EQ(test::childNames(root->FirstChildElement("ColorGridProperties")),
			  (std::vector<std::string>{"Type", "ColorStops", "AlphaColor"}));

	m.m_writeDefaultValues = true;
	TiXmlDocument all;
	test::parse(all, test::writtenXML(m));
	const TiXmlElement * cg = all.RootElement()->FirstChildElement("ColorGridProperties");
	EXPECT_EQ(test::childNames(cg), (std::vector<std::string>{"ColorBarVisible", "AutoScale", "MinimumZ", "MaximumZ",
		"InterpolationMode", "DisplayMode", "ContourInterval", "ContourPenWidth", "ContourPenStyle", "ContourPenColor",
		"ContourIntervalColor", "ContourLabelPlacement", "Type", "ColorStops", "AlphaColor"}));
	// "NaN" is the written form of a value that is computed from the data, so that state survives
	// in the file.
	EXPECT_STREQ(cg->FirstChildElement("MinimumZ")->GetText(), "NaN");
	EXPECT_STREQ(cg->FirstChildElement("ContourInterval")->GetText(), "NaN");
	EXPECT_STREQ(cg->FirstChildElement("ColorBarVisible")->GetText(), "true");
	EXPECT_STREQ(cg->FirstChildElement("ContourLabelPlacement")->GetText(), "16");
	CHL::ColorGridSeriesDummyModel back;
	test::readXML(back, test::writtenXML(m));
	// Starts at 8 to leave out the roles of the data. The bounds and the interval are NaN here and
	// NaN is unequal to itself, so a plain comparison of the values would fail.
	for (int role = 8; role < G::NUM_CGSDR; ++role)
		EXPECT_TRUE(test::sameValue(back.seriesData(0, role), m.seriesData(0, role))) << role;
}


TEST(ColorGridSeriesModelXML, roundTrip) {
	CHL::ColorGridSeriesDummyModel m;
	m.setSeriesData(false, 0, G::ColorGridColorBarVisible);
	m.setSeriesData(false, 0, G::ColorGridAutoScale);
	m.setSeriesData(-2.5, 0, G::ColorGridMinimumZ);
	// The sum is 0.30000000000000004 and not 0.3, so the comparison fails if the number is written
	// with too few digits.
	m.setSeriesData(0.1 + 0.2, 0, G::ColorGridMaximumZ);
	m.setSeriesData(0, 0, G::ColorGridInterpolation);
	m.setSeriesData(3, 0, G::ColorGridDisplayMode);
	m.setSeriesData(0.25, 0, G::ColorGridContourInterval);
	m.setSeriesData(QPen(QColor("#336699"), 2, Qt::DashLine), 0, G::ColorGridContourPen);
	m.setSeriesData(true, 0, G::ColorGridContourIntervalColor);
	m.setSeriesData(5u, 0, G::ColorGridContourLabelPlacement);
	ColorMap alpha;
	alpha.setAlphaMap(QColor("#102030"));
	m.setSeriesData(QVariant::fromValue(alpha), 0, G::ColorGridColorMap);
	// An axis title is added to show that the settings outside the colour grid group make the trip
	// too.
	m.setAxisData(QString("x"), AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitleText);
	const std::string text = test::writtenXML(m);

	CHL::ColorGridSeriesDummyModel back;
	SignalLog log(&back);
	test::readXML(back, text);
	// Reading a file is announced as one model change and not property by property, however many
	// values it sets.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));
	for (int role = 8; role < G::NUM_CGSDR; ++role)
		EXPECT_EQ(back.seriesData(0, role), m.seriesData(0, role)) << role;
	EXPECT_EQ(back.seriesData(0, G::ColorGridColorMap).value<ColorMap>().m_type, ColorMap::AlphaMap);
	EXPECT_EQ(back.seriesData(0, G::ColorGridColorMap).value<ColorMap>().m_alphaColor, QColor("#102030"));
	EXPECT_EQ(test::differentRoles(back, m), std::vector<std::string>{});
	// Writing the copy again must give the same text, which also covers anything the role
	// comparisons do not reach.
	EXPECT_EQ(test::writtenXML(back), text);
}


TEST(ColorGridSeriesModelXML, reading) {
	// the older name of the colour-bar flag; "NaN" bounds follow the data again
	GridModel m({ 1, 2 }, 2);
	// Gives the "NaN" in the file something to reset; otherwise the check could pass without the
	// element being read.
	m.setSeriesData(3.0, 0, G::ColorGridMinimumZ);
	test::readXML(m, "<PlotwiseStyle><ColorGridProperties><ColorBar>0</ColorBar><MinimumZ>NaN</MinimumZ>"
					 "<ContourPenColor>nonsense</ContourPenColor></ColorGridProperties></PlotwiseStyle>");
	EXPECT_FALSE(m.seriesData(0, G::ColorGridColorBarVisible).toBool());
	EXPECT_TRUE(std::isnan(m.seriesData(0, G::ColorGridMinimumZ).toDouble()));
	// An unknown colour name gives an invalid colour and no exception, unlike the unreadable
	// numbers and flags below.
	EXPECT_FALSE(m.seriesData(0, G::ColorGridContourPen).value<QPen>().color().isValid());
	// the writer's name wins over the older one
	test::readXML(m, "<PlotwiseStyle><ColorGridProperties><ColorBar>false</ColorBar>"
					 "<ColorBarVisible>true</ColorBarVisible></ColorGridProperties></PlotwiseStyle>");
	// The flag was false after the first reading, so the true can only come from this file.
	EXPECT_TRUE(m.seriesData(0, G::ColorGridColorBarVisible).toBool());

	// unreadable values: the conversion message under the reading message; what was read stays
	struct Case {
		const char *	element;
		const char *	conversion;
	};
	for (const Case & c : std::vector<Case>{ { "<MaximumZ>abc</MaximumZ>", "Could not convert 'abc' into value." },
											 { "<DisplayMode/>", "Could not convert '' into value." },
											 { "<ContourIntervalColor>ja</ContourIntervalColor>",
											   "Could not convert 'ja' into bool." } })
	{
		SCOPED_TRACE(c.element);
		// A new model for each case, so the values checked after the exception come from this
		// reading alone.
		GridModel f({ 1, 2 }, 2);
		const KOR::Exception ex = test::thrown([&]() {
			test::readXML(f, std::string("<PlotwiseStyle><ColorGridProperties><ColorBarVisible>false</ColorBarVisible>")
							 + c.element + "</ColorGridProperties><AxisProperties><Axis index=\"0\"><TitleText>T"
							 "</TitleText></Axis></AxisProperties></PlotwiseStyle>"); });
		// The cause comes first and the general message after it.
		EXPECT_EQ(test::stackTexts(ex), (std::vector<std::string>{c.conversion, "Error reading chart settings."}));
		EXPECT_EQ(std::string(ex.location()), "[AbstractColorGridSeriesModel::readXML]");
		// Reading is not undone on failure: the flag stands before the bad element and stays set,
		// while the axis title stands after it and is never reached.
		EXPECT_FALSE(f.seriesData(0, G::ColorGridColorBarVisible).toBool());
		EXPECT_EQ(f.axisData(AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitleText).toString(), "");
	}
}


// *** Raster data ***

TEST(ColorGrid3DData, refersToTheArrays) {
	// Three x and two y coordinates bound 2 x 1 cells, so there is one value per cell and two in
	// all.
	const double x[] = { 0, 1, 2 };
	const double y[] = { 0, 5 };
	const double v[] = { 1, 2 };
	CHL::ColorGrid3DData data(3, x, 2, y, 2, 1, v);
	EXPECT_EQ(data.xGridSize(), 3u);
	// The addresses are compared, not the contents: the object copies nothing, so the arrays must
	// live at least as long as it does.
	EXPECT_EQ(data.xValues(), x);
	EXPECT_EQ(data.yGridSize(), 2u);
	EXPECT_EQ(data.yValues(), y);
	EXPECT_EQ(data.valueCountX(), 2u);
	EXPECT_EQ(data.valueCountY(), 1u);
	EXPECT_EQ(data.values(), v);
	EXPECT_FALSE(data.interval(Qt::ZAxis).isValid());
	// A new object has an invalid z interval until one is set; it is not worked out from the
	// values.
	EXPECT_EQ(data.interval(Qt::ZAxis), QwtInterval(0, -1));
	data.setInterval(Qt::ZAxis, QwtInterval(-1, 8));
	EXPECT_EQ(data.interval(Qt::ZAxis), QwtInterval(-1, 8));
	// Setting the z interval leaves the other two axes without a valid one.
	EXPECT_FALSE(data.interval(Qt::XAxis).isValid());
	EXPECT_FALSE(data.interval(Qt::YAxis).isValid());
	// The point lies in the first cell, whose value is 1, but the result is 0: this function does
	// not look up the grid.
	EXPECT_EQ(data.value(0.5, 2), 0.0);

	// An empty direction is refused in the constructor, so an existing object has coordinates in
	// both directions. The message names both counts, which shows the direction at fault.
	EXPECT_EQ(test::messageOf([&]() { CHL::ColorGrid3DData(0, x, 2, y, 0, 1, v); }), "Empty grid: 0 x and 2 y grid coordinates.");
	EXPECT_EQ(test::messageOf([&]() { CHL::ColorGrid3DData(3, x, 0, y, 2, 0, v); }), "Empty grid: 3 x and 0 y grid coordinates.");
}
