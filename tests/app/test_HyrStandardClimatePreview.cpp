// The preview steps shared by the pages of the location-fed standard climates.
#include <string>
#include <vector>

#include <QColor>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include <Chl_LineSeriesContentModel.h>

#include "HyrStandardClimatePreview.h"
#include "InterfaceDialogFixture.h"
#include "LocationClimateFixture.h"
#include "TestMessageCapture.h"

namespace {

using HYGRION::ClimateCond;
using HYGRION::Interface;
namespace Preview = HyrStandardClimatePreview;

// Base for the tests that need real climate files: the inherited m_dir holds them. Tests working
// purely on in-memory data use plain TEST and do without it.
class StandardClimatePreviewTest : public test::InterfaceDialogFixture {
protected:
	// Builds a path inside m_dir without creating anything, so a test can also name a file that
	// does not exist.
	std::string file(const char * name) const { return (m_dir.path() + "/" + name).toStdString(); }
};

// The values are taken as already being in the given unit; nothing is converted here.
KOR::UnitVector vectorOf(const std::vector<double> & values, const char * unit) {
	KOR::UnitVector v;
	v.m_unit = KOR::Unit(unit);
	v.m_data = values;
	return v;
}

} // namespace


TEST(HyrStandardClimatePreview, VapourPressuresFollowTheSaturationPressureOverWaterAndIce) {
	// Lowe's polynomials: over water at 20 C p_sat = 2337.12 Pa; over ice at -10 C 259.65 Pa
	// (the water polynomial would give 286.35 Pa there)
	KOR::UnitVector x, indoor, outdoor;
	// The two sides come in different units: indoor temperatures in K with humidity as a fraction,
	// outdoor temperatures in C with humidity in percent. So indoor[0] is 0.5 * 2337.12 = 1168.56
	// Pa, and outdoor[1], 20 C at 50 %, must give the same. outdoor[0] is saturated air at -10 C,
	// hence the full 259.65 Pa over ice.
	Preview::vapourPressures({ 0, 1.0 / 24 }, { 293.15, 293.15 }, { 0.5, 1.0 }, { -10, 20 }, { 100, 50 }, x, indoor, outdoor);
	EXPECT_EQ(x.m_unit.name(), "d");
	EXPECT_EQ(indoor.m_unit.name(), "Pa");
	EXPECT_EQ(outdoor.m_unit.name(), "Pa");
	ASSERT_EQ(indoor.m_data.size(), 2u);
	EXPECT_NEAR(indoor.m_data[0], 1168.56, 0.01);
	EXPECT_NEAR(indoor.m_data[1], 2337.12, 0.01);
	EXPECT_NEAR(outdoor.m_data[0], 259.65, 0.01);
	EXPECT_NEAR(outdoor.m_data[1], 1168.56, 0.01);
	// Compared exactly: the times are days already and must pass through without any arithmetic.
	EXPECT_EQ(x.m_data, (std::vector<double>{ 0, 1.0 / 24 }));

	// generated data shorter than the location's: the shortest length is drawn, nothing read past an end
	Preview::vapourPressures({ 0, 1, 2 }, { 293.15, 293.15, 293.15 }, { 0.5, 0.5, 0.5 }, { 20, 20, 20, 20, 20 },
							 { 50, 50, 50, 50, 50 }, x, indoor, outdoor);
	EXPECT_EQ(x.m_data.size(), 3u);
	EXPECT_EQ(indoor.m_data.size(), 3u);
	EXPECT_EQ(outdoor.m_data.size(), 3u);
	// Here the single indoor temperature sets the length, although there are four times and three
	// outdoor humidities: whichever input is shortest limits all three results.
	Preview::vapourPressures({ 0, 1, 2, 3 }, { 293.15 }, { 0.5, 0.5 }, { 20, 20 }, { 50, 50, 50 }, x, indoor, outdoor);
	EXPECT_EQ(x.m_data.size(), 1u);
	EXPECT_EQ(outdoor.m_data.size(), 1u);
	// Without times nothing can be drawn. The result vectors still hold the value of the previous
	// call, so this also shows that old contents are dropped.
	Preview::vapourPressures({}, { 293.15 }, { 0.5 }, { 20 }, { 50 }, x, indoor, outdoor);
	EXPECT_TRUE(indoor.m_data.empty());
}


// A year is 365 * 24 = 8760 hourly values. Data that brings its own time points is accepted
// whatever its length.
TEST(HyrStandardClimatePreview, HourlyAnnualDataMeansEightThousandSevenHundredSixtyValuesOrTimePoints) {
	struct Case {
		std::size_t	m_values;
		bool		m_timePoints;
		bool		m_accepted;
	};
	// 8759 and 8761 sit directly beside the accepted count, so a check for "at least" or "at most"
	// a year would fail here. The last two cases are too short for a year and pass through their
	// time points alone.
	for (const Case & c : { Case{ 8760, false, true }, Case{ 8759, false, false }, Case{ 8761, false, false },
							Case{ 0, false, false }, Case{ 8759, true, true }, Case{ 100, true, true } })
	{
		SCOPED_TRACE(std::to_string(c.m_values) + (c.m_timePoints ? " with time points" : ""));
		MTEO::ClimateDataLoader loader;
		loader.m_data[MTEO::ClimateDataLoader::Temperature].assign(c.m_values, 10);
		if (c.m_timePoints)
			for (std::size_t i = 0; i < c.m_values; ++i)
				loader.m_timePoints.push_back(3600.0 * static_cast<double>(i));
		try {
			Preview::requireHourlyAnnualData(loader, "[Page::preview]");
			// Reached when nothing was thrown, so a refusal that fails to come is caught here; the
			// expectation in the handler covers the opposite mistake.
			EXPECT_TRUE(c.m_accepted);
		}
		catch (KOR::Exception & ex) {
			EXPECT_FALSE(c.m_accepted);
			EXPECT_EQ(ex.what(), std::string("Expected hourly annual data in climate data file."));
			// The location is the string the caller handed in, so an error names the page that
			// asked for the check.
			EXPECT_STREQ(ex.location(), "[Page::preview]");
		}
	}
}


TEST(HyrStandardClimatePreview, SeriesAreAddedOnceThenTheirValuesReplaced) {
	CHL::LineSeriesContentModel model;
	const KOR::UnitVector x = vectorOf({ 0, 1, 2 }, "d");
	// An index equal to the current series count appends a series; a lower index addresses one
	// that exists. Pages can therefore call this again after every change of input.
	Preview::showSeries(model, 0, x, vectorOf({ 280, 290, 300 }, "K"), "Ground", QColor("#a00000"), 3);
	ASSERT_EQ(model.seriesCount(), 1);
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), "Ground");
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor("#a00000"));
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesLineWidth).toInt(), 3);
	Preview::showSeries(model, 1, x, vectorOf({ 5, 6, 7 }, "C"), "Air", QColor("#3f4c95"));
	ASSERT_EQ(model.seriesCount(), 2);

	// again: the same two series with new values, titles and pens as they were
	Preview::showSeries(model, 0, vectorOf({ 0, 1 }, "d"), vectorOf({ 281, 282 }, "K"), "Other", QColor("#000000"), 1);
	ASSERT_EQ(model.seriesCount(), 2);
	// Down from three values to two: x and y are replaced as a whole, with no rest of the longer
	// series left behind.
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt(), 2);
	EXPECT_EQ(model.yValues(0)[1], 282);
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), "Ground");
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesLineWidth).toInt(), 3);
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor("#a00000"));
}


TEST_F(StandardClimatePreviewTest, LocationClimateIsReadOrTheReasonGiven) {
	MTEO::ClimateDataLoader loader;
	// no file chosen
	EXPECT_EQ(Preview::readLocationClimate(loader, nullptr), Preview::LocationClimateMissing);
	// A path that leads nowhere counts as missing, just like no path at all, and not as
	// unreadable.
	test::setLocationClimate(file("absent.c6b"));
	EXPECT_EQ(Preview::readLocationClimate(loader, nullptr), Preview::LocationClimateMissing);
	// a folder is no climate file
	test::setLocationClimate(m_dir.path().toStdString());
	{
		// The capture lives in its own block so that the count covers the messages of this one
		// call.
		test::MessageCapture capture;
		EXPECT_EQ(Preview::readLocationClimate(loader, nullptr), Preview::LocationClimateUnreadable);
		EXPECT_GT(capture.count(KOR::MSG_ERROR), 0u);
	}
	// a truncated file
	const std::string year = test::writeLocationClimate(file("year.c6b"), 8760, test::januaryJulyTemperature);
	// Cutting the file to 1000 bytes leaves it present but incomplete, which must end as
	// unreadable rather than as a short data set.
	QFile::resize(QString::fromStdString(year), 1000);
	test::setLocationClimate(year);
	{
		test::MessageCapture capture;
		EXPECT_EQ(Preview::readLocationClimate(loader, nullptr), Preview::LocationClimateUnreadable);
		EXPECT_GT(capture.count(KOR::MSG_ERROR), 0u);
	}

	// Writes the complete file over the truncated one. The location climate still points to this
	// path, so it need not be set again.
	test::writeLocationClimate(year, 8760, test::januaryJulyTemperature);
	// A fresh loader, so that no value checked below can stem from the failed attempts above.
	MTEO::ClimateDataLoader read;
	int checked = 0;
	EXPECT_EQ(Preview::readLocationClimate(read, [&checked](const MTEO::ClimateDataLoader & l) {
		++checked;
		// The check runs after loading and sees the full data.
		EXPECT_EQ(l.m_data[MTEO::ClimateDataLoader::Temperature].size(), 8760u);
	}), Preview::LocationClimateRead);
	EXPECT_EQ(checked, 1);
	// Hour 5000 falls on day 209 of the year, in late July, where the test climate has 20 C.
	EXPECT_EQ(read.m_data[MTEO::ClimateDataLoader::Temperature][5000], 20);

	// the page's check refuses the data: its message goes to the error output
	test::MessageCapture capture;
	// The annual data check passes, then the page's own exception is thrown. It must not escape
	// from readLocationClimate, but turn into the unreadable result.
	EXPECT_EQ(Preview::readLocationClimate(read, [](const MTEO::ClimateDataLoader & l) {
		Preview::requireHourlyAnnualData(l, "[Page::preview]");
		throw KOR::Exception("Not for this page.", "[Page::check]");
	}), Preview::LocationClimateUnreadable);
	bool reported = false;
	// Text and function id must occur in the same entry: the place of the original throw has to
	// survive the reporting.
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		reported = reported || (e.text.find("Not for this page.") != std::string::npos && e.functionId == "[Page::check]");
	EXPECT_TRUE(reported);
}


TEST_F(StandardClimatePreviewTest, GeneratedClimateStaysInMemory) {
	test::setLocationClimate(test::writeLocationClimate(file("year.c6b"), 8760, test::januaryJulyTemperature));
	MTEO::ClimateDataLoader loader;
	ASSERT_EQ(Preview::readLocationClimate(loader, nullptr), Preview::LocationClimateRead);

	Interface ground;
	ground.m_name = "Cellar";
	ground.m_type = Interface::IT_GROUND_CONTACT;
	ground.m_otherSideType = Interface::OS_GROUND;
	ground.m_climateTypeGround = Interface::CTG_WTA_6_2_2025;
	// This capillary pressure corresponds to the 99.97 % relative humidity expected further down.
	test::setPara(ground, Interface::P_GROUND_CAPILLARY_PRESSURE, -41042.77, "Pa");
	std::vector<ClimateCond> ccList;
	ASSERT_TRUE(Preview::generateClimateConditions(ground, loader, ccList));
	const ClimateCond * t = Preview::findClimateCondition(ccList, ClimateCond::CC_TEMPERATURE, false);
	const ClimateCond * rh = Preview::findClimateCondition(ccList, ClimateCond::CC_RELATIVE_HUMIDITY, true);
	ASSERT_NE(t, nullptr);
	ASSERT_NE(rh, nullptr);
	EXPECT_EQ(t->m_kind, ClimateCond::CK_TABULATED_DATA);
	// The values sit in the condition itself; an empty file name shows that it refers to no file.
	EXPECT_TRUE(t->m_filename.str().empty());
	KOR::UnitVector x, y;
	Preview::conditionSeries(*t, "C", x, y);
	ASSERT_EQ(x.m_data.size(), 8760u);
	EXPECT_EQ(x.m_unit.name(), "d");
	// Index 48 is hour 48, shown as day 2 because the series converts the times to days.
	EXPECT_EQ(x.m_data[48], 2);
	EXPECT_EQ(y.m_unit.name(), "C");
	// 10 C +- 10 K damped at 1 m: the ground stays within 10 -+ 7.61 C
	for (double v : y.m_data) {
		EXPECT_GT(v, 2.39);
		EXPECT_LT(v, 17.61);
	}
	// x and y are used again and now hold the humidity series, converted to percent.
	Preview::conditionSeries(*rh, "%", x, y);
	EXPECT_NEAR(y.m_data[0], 99.97, 1e-6);
	// nothing was written beside the climate file
	EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{ "year.c6b" });

	// first and last of several conditions of one quantity
	std::vector<ClimateCond> two(2, ClimateCond(ClimateCond::CC_TEMPERATURE));
	two[0].m_name = "first";
	two[1].m_name = "second";
	EXPECT_EQ(Preview::findClimateCondition(two, ClimateCond::CC_TEMPERATURE, false)->m_name, "first");
	EXPECT_EQ(Preview::findClimateCondition(two, ClimateCond::CC_TEMPERATURE, true)->m_name, "second");
	// No match gives a null pointer, so callers have to test the result before using it.
	EXPECT_EQ(Preview::findClimateCondition(two, ClimateCond::CC_RELATIVE_HUMIDITY, true), nullptr);

	// location data without temperatures: the model refuses
	std::vector<ClimateCond> refused;
	// Refusal is told by the return value, not by an exception.
	EXPECT_FALSE(Preview::generateClimateConditions(ground, MTEO::ClimateDataLoader(), refused));
	// a detailed interface has nothing to complete
	Interface detailed;
	detailed.m_type = Interface::IT_DETAILED;
	std::vector<ClimateCond> none;
	// True means that nothing failed, not that conditions were generated: the list may be empty,
	// as here.
	EXPECT_TRUE(Preview::generateClimateConditions(detailed, loader, none));
	EXPECT_TRUE(none.empty());
}


TEST_F(StandardClimatePreviewTest, VapourComparisonOfAGeneratedIndoorClimate) {
	// the location: 8760 hours at 70 % and 0 C in January, 20 C in July, 10 C otherwise
	test::setLocationClimate(test::writeLocationClimate(file("year.c6b"), 8760, test::januaryJulyTemperature));
	MTEO::ClimateDataLoader loader;
	ASSERT_EQ(Preview::readLocationClimate(loader, nullptr), Preview::LocationClimateRead);
	// a generated indoor climate of 20 C and 50 % over the first 48 hours only
	ClimateCond t(ClimateCond::CC_TEMPERATURE);
	ClimateCond rh(ClimateCond::CC_RELATIVE_HUMIDITY);
	std::vector<double> times, temperatures(48, 293.15), humidities(48, 0.5);
	// Conditions keep their times in seconds, temperatures in K and humidities as fractions,
	// unlike the location data in C and percent.
	for (int h = 0; h < 48; ++h)
		times.push_back(3600.0 * h);
	t.m_data.setValues(times, temperatures);
	rh.m_data.setValues(times, humidities);

	CHL::LineSeriesContentModel model;
	Preview::showVapourPressureComparison(model, t, rh, loader, "Indoors", "Outdoors");
	ASSERT_EQ(model.seriesCount(), 2);
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), "Indoors");
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesLineWidth).toInt(), 2);
	EXPECT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor("#00b5ec"));
	EXPECT_EQ(model.seriesData(1, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), "Outdoors");
	EXPECT_EQ(model.seriesData(1, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor("#3f4c95"));
	ASSERT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt(), 48);
	// The location has 8760 hours, yet its series ends with the 48 indoor values so that both
	// curves cover the same period.
	ASSERT_EQ(model.seriesData(1, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt(), 48);
	// indoors 0.5 * 2337.12 Pa; outdoors at 0 C over water (273.15 K >= 273.1269 K) 0.7 * 610.78 Pa
	EXPECT_NEAR(model.yValues(0)[10], 1168.56, 0.01);
	// Hour 10 lies in January, so the outdoor air has 0 C and 70 %, about 427.55 Pa.
	EXPECT_NEAR(model.yValues(1)[10], 0.7 * 610.7799961, 1e-6);
	// Sample 24 is 86400 s, which is day 1 on the axis.
	EXPECT_EQ(model.xValues(1)[24], 1);
}
