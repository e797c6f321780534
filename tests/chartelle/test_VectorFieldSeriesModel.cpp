/*
 * Tests the chart model of a vector field: its defaults, the magnitude range it derives from
 * samples and settings, the signals and messages that setting a role causes, and its XML form. The
 * signal log keeps each signal as text in the order of arrival, so the expected lists fix the
 * order as well as the content. The XML tests write one model and read the text into another, then
 * compare the two role by role.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <Chl_AbstractVectorFieldSeriesModel.h>
#include <Chl_ColorMap.h>

#include <TestHelpers.h>
#include <TestMessageCapture.h>

#include "FieldModelSupport.h"
#include "TestChartModels.h"

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::AbstractVectorFieldSeriesModel;
using CHL::ColorMap;
using CHL::ValueRange;
using test::SignalLog;

namespace {

using V = AbstractVectorFieldSeriesModel;
const double NaN = std::numeric_limits<double>::quiet_NaN();

using test::FieldModel;

// The range is derived and can only be read; an attempt to set its role is refused, as the test of
// the setting roles shows.
ValueRange rangeOf(const AbstractChartModel & m) {
	return m.seriesData(0, V::VectorFieldMagnitudeRange).value<ValueRange>();
}

} // namespace


TEST(VectorFieldSeriesModel, newModel) {
	FieldModel m;
	EXPECT_EQ(m.chartType(), AbstractChartModel::VectorFieldChart);
	EXPECT_FALSE(m.data(AbstractChartModel::LegendVisible).toBool());
	EXPECT_EQ(m.seriesData(0, V::VectorFieldRasterSize).toInt(), 15);
	EXPECT_TRUE(m.seriesData(0, V::VectorFieldThinArrow).toBool());
	EXPECT_EQ(m.seriesData(0, V::VectorFieldIndicatorOrigin).toInt(), 2);
	EXPECT_EQ(m.seriesData(0, V::VectorFieldMaximumArrowLength).toDouble(), 50.0);
	EXPECT_EQ(m.seriesData(0, V::VectorFieldUniformArrowColor).value<QColor>(), QColor(Qt::black));
	// An unknown role and a series index without a series both give an invalid QVariant, not a
	// default value.
	EXPECT_FALSE(m.seriesData(0, 22).isValid());
	EXPECT_FALSE(m.seriesData(1, V::VectorFieldRasterSize).isValid());
}


TEST(VectorFieldSeriesModel, magnitudeRange) {
	// (3, 4) has the magnitude 5, (0, 1) the magnitude 1
	FieldModel m({ 3, 0 }, { 4, 1 });
	EXPECT_EQ(m.seriesData(0, V::VectorFieldDataMinimumMagnitude).toDouble(), 1.0);
	EXPECT_EQ(m.seriesData(0, V::VectorFieldDataMaximumMagnitude).toDouble(), 5.0);
	EXPECT_EQ(rangeOf(m), ValueRange(1, 5));
	// The limits count only with automatic scaling off. One that is not set is taken from the
	// data: with the minimum at 2 the range runs up to the data maximum 5.
	m.setSeriesData(false, 0, V::VectorFieldAutoScale);
	m.setSeriesData(2.0, 0, V::VectorFieldMinimumMagnitude);
	EXPECT_EQ(rangeOf(m), ValueRange(2, 5));
	// Equal limits would leave a range of no width, so its upper end is moved up by one, from 2 to
	// 3.
	m.setSeriesData(2.0, 0, V::VectorFieldMaximumMagnitude);
	EXPECT_EQ(rangeOf(m), ValueRange(2, 3));

	// every magnitude 2 (also through a NaN sample, which is passed over): the range (2, 3)
	FieldModel two({ 2, NaN, 0, -2, 0 }, { 0, 1, 2, 0, -2 });
	// The data roles report the true extremes, both 2; only the range is widened.
	EXPECT_EQ(two.seriesData(0, V::VectorFieldDataMinimumMagnitude).toDouble(), 2.0);
	EXPECT_EQ(two.seriesData(0, V::VectorFieldDataMaximumMagnitude).toDouble(), 2.0);
	EXPECT_EQ(rangeOf(two), ValueRange(2, 3));
	// rounded outward: 0.5 and 2.5 give 0 and 3
	FieldModel half({ 0.5, 2.5 }, { 0, 0 });
	EXPECT_EQ(rangeOf(half), ValueRange(0, 3));

	// no samples: the integer 0 and the range (0, 1)
	FieldModel none;
	EXPECT_EQ(none.seriesData(0, V::VectorFieldDataMinimumMagnitude), QVariant(0));
	EXPECT_EQ(none.seriesData(0, V::VectorFieldDataMaximumMagnitude), QVariant(0));
	EXPECT_EQ(rangeOf(none), ValueRange(0, 1));
	// only NaN samples: NaN
	FieldModel nan({ NaN }, { 1 });
	EXPECT_TRUE(std::isnan(nan.seriesData(0, V::VectorFieldDataMaximumMagnitude).toDouble()));
}


TEST(VectorFieldSeriesModel, settingRoles) {
	test::MessageCapture messages;
	FieldModel m({ 1 }, { 1 });
	SignalLog log(&m);
	// Fractions are cut off toward zero, not rounded: 7.9 becomes 7 and -7.9 becomes -7. No lower
	// limit applies, so a negative size is stored too.
	EXPECT_TRUE(m.setSeriesData(7.9, 0, V::VectorFieldRasterSize));
	EXPECT_EQ(m.seriesData(0, V::VectorFieldRasterSize).toInt(), 7);
	EXPECT_TRUE(m.setSeriesData(-7.9, 1, V::VectorFieldRasterSize));
	EXPECT_EQ(m.seriesData(0, V::VectorFieldRasterSize).toInt(), -7);
	// The new maximum is announced under role 11, the derived magnitude range, and not under the
	// role that was set. An axisChanged(2,0) follows it, as it does after the change of the colour
	// bar's visibility; the other settings here send one signal each.
	EXPECT_TRUE(m.setSeriesData(3.0, 0, V::VectorFieldMaximumMagnitude));
	EXPECT_TRUE(m.setSeriesData(false, 0, V::VectorFieldColorBarVisible));
	EXPECT_TRUE(m.setSeriesData(false, 0, V::VectorFieldColoredArrows));
	EXPECT_TRUE(m.setSeriesData(QColor(Qt::red), 0, V::VectorFieldUniformArrowColor));
	EXPECT_TRUE(m.setSeriesData(0.5, 0, V::VectorFieldArrowScaleFactor));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"seriesViewChanged(0,0,14)", "seriesViewChanged(0,0,14)",
		"seriesViewChanged(0,0,11)", "axisChanged(2,0)", "seriesViewChanged(0,0,12)", "axisChanged(2,0)",
		"seriesViewChanged(0,0,15)", "seriesViewChanged(0,0,16)", "seriesViewChanged(0,0,21)"}));
	EXPECT_EQ(m.seriesData(0, V::VectorFieldUniformArrowColor).value<QColor>(), QColor(Qt::red));
	EXPECT_TRUE(messages.m_entries.empty());

	// The log is emptied so that the check at the end of this block covers the refused calls
	// alone.
	log.m_signals.clear();
	// A value of the wrong type is refused silently, with false as the only sign. A role that
	// cannot be set or a bad series index also reports an error message, as the calls after these
	// two show.
	EXPECT_FALSE(m.setSeriesData(QString("no map"), 0, V::VectorFieldColorMap));
	EXPECT_FALSE(m.setSeriesData(QVariant(), 0, V::VectorFieldUniformArrowColor));
	EXPECT_TRUE(messages.m_entries.empty());
	EXPECT_FALSE(m.setSeriesData(1, 0, V::VectorFieldVxValues));
	EXPECT_FALSE(m.setSeriesData(1, 0, V::VectorFieldMagnitudeRange));
	EXPECT_FALSE(m.setSeriesData(1, 5, V::VectorFieldRasterSize));
	ASSERT_EQ(messages.m_entries.size(), 3u);
	EXPECT_EQ(messages.m_entries[0].text, "Invalid data role #3.");
	EXPECT_EQ(messages.m_entries[1].text, "Invalid data role #11.");
	EXPECT_EQ(messages.m_entries[2].text, "Invalid series index #5.");
	EXPECT_EQ(messages.m_entries[2].functionId, "[AbstractVectorPlotSeriesModel::setSeriesData]");
	EXPECT_EQ(messages.m_entries[2].type, KOR::MSG_ERROR);
	EXPECT_TRUE(log.m_signals.empty());

	// a unit change makes the chart lay out the raster again
	EXPECT_TRUE(m.setAxisData(KOR::Unit("m").id(), AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisUnitId));
	// The title is the counterpart: it sends its own axisChanged(1,2) and no signal for the
	// raster.
	EXPECT_TRUE(m.setAxisData(QString("y"), AbstractChartModel::AxisYLeft, AbstractCartesianChartModel::AxisTitleText));
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(1,15)", "seriesViewChanged(0,0,14)", "axisChanged(1,2)"}));
	// without a series: stored, not announced
	log.m_signals.clear();
	m.m_hasSeries = false;
	EXPECT_TRUE(m.setSeriesData(4, 0, V::VectorFieldRasterSize));
	// The axis still reports its new unit, but the raster signal that followed it above is
	// missing, because there is no series to lay out.
	EXPECT_TRUE(m.setAxisData(KOR::Unit("mm").id(), AbstractChartModel::AxisX, AbstractCartesianChartModel::AxisUnitId));
	EXPECT_EQ(log.m_signals, std::vector<std::string>{"axisChanged(0,15)"});
}


// *** XML ***

TEST(VectorFieldSeriesModelXML, writing) {
	FieldModel m;
	TiXmlDocument doc;
	test::parse(doc, test::writtenXML(m));
	// The short form still contains the raster size, although it has its default 15, and the three
	// elements of the colour map.
	const TiXmlElement * root = doc.RootElement();
	EXPECT_EQ(test::childNames(root), (std::vector<std::string>{"VectorPlotProperties", "AxisProperties", "ChartProperties"}));
	const TiXmlElement * v = root->FirstChildElement("VectorPlotProperties");
	EXPECT_EQ(test::childNames(v), (std::vector<std::string>{"RasterSize", "Type", "ColorStops", "AlphaColor"}));
	EXPECT_STREQ(v->FirstChildElement("RasterSize")->GetText(), "15");

	m.m_writeDefaultValues = true;
	TiXmlDocument all;
	test::parse(all, test::writtenXML(m));
	v = all.RootElement()->FirstChildElement("VectorPlotProperties");
	EXPECT_EQ(test::childNames(v), (std::vector<std::string>{"ColorBarVisible", "AutoScale", "MinimumZ", "MaximumZ",
		"RasterEnabled", "RasterSize", "ColoredArrowsEnabled", "UniformArrowColor", "IndicatorOrigin", "ThinArrow",
		"MaximumArrowLength", "MinimumArrowLength", "ArrowScaleFactor", "Type", "ColorStops", "AlphaColor"}));
	EXPECT_STREQ(v->FirstChildElement("MaximumZ")->GetText(), "NaN");
	FieldModel back;
	// A limit that is not set is written as NaN. The 3 put in beforehand proves that reading NaN
	// clears an existing limit and does not skip the element.
	back.setSeriesData(3.0, 0, V::VectorFieldMinimumMagnitude);
	test::readXML(back, test::writtenXML(m));
	// NaN is unequal to itself, so a plain comparison would fail for the limits that are not set.
	// The loop begins at 6, after the sample roles such as VectorFieldVxValues (3), which are not
	// part of the settings.
	for (int role = 6; role < V::NUM_VFSDR; ++role)
		EXPECT_TRUE(test::sameValue(back.seriesData(0, role), m.seriesData(0, role))) << role;
}


TEST(VectorFieldSeriesModelXML, roundTrip) {
	FieldModel m({ 3, 0 }, { 4, 1 });
	// Values that differ from the defaults, such as raster size 30 for 15 or origin 0 for 2, make
	// a role that reading misses show up in the comparison.
	m.setSeriesData(false, 0, V::VectorFieldColorBarVisible);
	m.setSeriesData(false, 0, V::VectorFieldAutoScale);
	m.setSeriesData(0.5, 0, V::VectorFieldMinimumMagnitude);
	m.setSeriesData(1e-7, 0, V::VectorFieldMaximumMagnitude);
	m.setSeriesData(false, 0, V::VectorFieldRasterEnabled);
	m.setSeriesData(30, 0, V::VectorFieldRasterSize);
	m.setSeriesData(false, 0, V::VectorFieldColoredArrows);
	m.setSeriesData(QColor("#a0b0c0"), 0, V::VectorFieldUniformArrowColor);
	m.setSeriesData(0, 0, V::VectorFieldIndicatorOrigin);
	m.setSeriesData(false, 0, V::VectorFieldThinArrow);
	m.setSeriesData(80.5, 0, V::VectorFieldMaximumArrowLength);
	m.setSeriesData(2.0, 0, V::VectorFieldMinimumArrowLength);
	// One third has no finite decimal form, so the text must carry enough digits to give back the
	// same double.
	m.setSeriesData(1.0 / 3, 0, V::VectorFieldArrowScaleFactor);
	m.setSeriesData(QVariant::fromValue(ColorMap()), 0, V::VectorFieldColorMap);
	const std::string text = test::writtenXML(m);

	FieldModel back({ 3, 0 }, { 4, 1 });
	test::readXML(back, text);
	for (int role = 6; role < V::NUM_VFSDR; ++role)
		EXPECT_EQ(back.seriesData(0, role), m.seriesData(0, role)) << role;
	EXPECT_EQ(test::differentRoles(back, m), std::vector<std::string>{});
	// Writing the copy again must give the same text, which also covers settings outside the roles
	// compared above.
	EXPECT_EQ(test::writtenXML(back), text);

	// the older name of the colour-bar flag is read too
	FieldModel old;
	test::readXML(old, "<PlotwiseStyle><VectorPlotProperties><ColorBar>false</ColorBar></VectorPlotProperties></PlotwiseStyle>");
	EXPECT_FALSE(old.seriesData(0, V::VectorFieldColorBarVisible).toBool());
}


TEST(VectorFieldSeriesModelXML, failures) {
	FieldModel m;
	const KOR::Exception ex = test::thrown([&]() {
		test::readXML(m, "<PlotwiseStyle><VectorPlotProperties><RasterSize>20</RasterSize>"
						 "<ArrowScaleFactor>x</ArrowScaleFactor></VectorPlotProperties></PlotwiseStyle>"); });
	// The stack starts with the cause and ends with the message that the chart reader adds.
	EXPECT_EQ(test::stackTexts(ex), (std::vector<std::string>{"Could not convert 'x' into value.", "Error reading chart settings."}));
	EXPECT_EQ(std::string(ex.location()), "[AbstractVectorPlotSeriesModel::readXML]");
	// Elements are applied as they are read and are not rolled back: the raster size in front of
	// the bad factor stays at 20. After an exception the model may hold a mixture of old and new
	// settings.
	EXPECT_EQ(m.seriesData(0, V::VectorFieldRasterSize).toInt(), 20);
	// a colour map that cannot be read
	EXPECT_EQ(test::stackTexts([&]() {
		// The stop has an index and a colour but no position. Only the last text is compared, the
		// outermost one, so the wording of the colour map's own error stays open.
		test::readXML(m, "<PlotwiseStyle><VectorPlotProperties><ColorStops><ColorStop index=\"0\" color=\"#000000\"/>"
						 "</ColorStops></VectorPlotProperties></PlotwiseStyle>"); }).back(),
		"Error reading chart settings.");
}
