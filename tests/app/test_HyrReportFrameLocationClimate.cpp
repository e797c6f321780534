#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

#include <KOR_math.h>
#include <KOR_Path.h>

#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>
#include <MTEO_Constants.h>

#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_SemanticDocument.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>
#include <Chl_ReportFrameItemTimeLineDataMultiChartVertical.h>

#include "HyrReportFrameClimateAdditional.h"
#include "HyrReportFrameClimateCharts.h"
#include "HyrReportFrameClimateDescription.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportLocationClimate.h"
#include "ReportHelperTestSupport.h"
#include "SampleClimateYear.h"

namespace {

typedef MTEO::ClimateDataLoader L;
const double MISSING = MTEO::DATA_NOT_VALID;

/*! The value of quantity q at hour h. */
using HourlyValue = std::function<double(unsigned int q, unsigned int h)>;

/*! Climate data of 'hours' hourly values from 'value' at 51 N, 13.7 E; with 'timePoints' the
	hours are stored as time points in s (8760 values without them are annual data).
*/
L climateData(unsigned int hours, bool timePoints, const HourlyValue & value) {
	L data;
	data.m_latitude = 51;
	data.m_longitude = 13.7;
	data.m_timeZone = 1;
	data.m_city = "Test <city>";
	data.m_country = "Germany";
	data.m_wmoCode = "10488";
	data.m_source = "written by the test";
	data.m_comment = "<b>Stepped</b> year";
	for (unsigned int q = 0; q < L::NUM_ClimateQuantity; ++q) {
		data.m_data[q].resize(hours);
		for (unsigned int h = 0; h < hours; ++h)
			data.m_data[q][h] = value(q, h);
	}
	if (timePoints)
		for (unsigned int h = 0; h < hours; ++h)
			data.m_timePoints.push_back(3600.0 * h);
	return data;
}

/*! 10 C, 70 %, no sun, 3 m/s from 90 degrees, 101325 Pa, rain 0.1 l/m2h. */
double plainValue(unsigned int q, unsigned int) {
	const double values[L::NUM_ClimateQuantity] = { 10, 70, 0, 0, 90, 3, 300, 101325, 0.1 };
	return values[q];
}

class LocationClimateFramesTest : public test::ReportHelperTest {
protected:

	/*! Writes the data as the project's location climate file 'name'. */
	void setClimate(const L & data, const std::string & name = "location.c6b") {
		const std::string path = m_tmp.file(name);
		data.writeClimateDataKOR(KOR::Path(path));
		setClimateFile(path);
	}
	void setClimateFile(const std::string & path) {
		m_handler.project().m_init.m_climateDataFilePath = KOR::Path(path);
	}

	/*! The location-climate report laid out; its frame of kind 'kind'. */
	template <typename F>
	F * renderedFrame(int kind) {
		m_report = std::make_unique<HyrReportLocationClimate>(&settings(), 10);
		render(*m_report);
		return frame<F>(*m_report, kind);
	}

	/*! The rich text of a text item; a failure for another item. */
	static std::string text(QtVela::ReportFrameBase & f, std::size_t index) {
		EXPECT_NE(dynamic_cast<QtVela::ReportFrameItemTextFrame *>(f.item(index)), nullptr) << "item " << index;
		std::vector<QtVela::SemanticBlock> blocks;
		f.item(index)->appendSemanticBlocks(blocks);
		return blocks.empty() ? std::string() : blocks.front().html.toStdString();
	}
	/*! 'table' after a check that item 'index' is a table item. */
	static const QtVela::Table & table(QtVela::ReportFrameBase & f, std::size_t index, const QtVela::Table & table) {
		EXPECT_NE(dynamic_cast<QtVela::ReportFrameItemTable *>(f.item(index)), nullptr) << "item " << index;
		return table;
	}
	static CHL::ReportFrameItemTimeLineDataChart * chart(QtVela::ReportFrameBase & f, std::size_t index) {
		auto * item = dynamic_cast<CHL::ReportFrameItemTimeLineDataChart *>(f.item(index));
		EXPECT_NE(item, nullptr) << "item " << index;
		return item;
	}
	/*! Values (y) of series 'index' of a chart. */
	static std::vector<double> values(const CHL::ReportFrameItemTimeLineDataChart & c, int index = 0) {
		return series(c, index).m_values;
	}

	/*! Copies the example's location climate into the folder and makes it the location. */
	void setExampleLocation() {
		const QString target = dir() + "/Location.epw";
		QFile::remove(target);
		ASSERT_TRUE(QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/climate/Location.epw", target));
		setClimateFile(target.toStdString());
	}

	std::unique_ptr<HyrReportLocationClimate>	m_report;
};


// Mean temperature and rain load by hand: trapezoids over the time axis in hours, missing
// values leave their two intervals out.
TEST_F(LocationClimateFramesTest, DescriptionSumsByHand) {
	struct Case {
		const char *	m_name;
		unsigned int	m_hours;
		bool			m_timePoints;
		HourlyValue		m_value;
		const char *	m_meanTemperature;
		const char *	m_rainLoad;
	};
	const auto with = [](unsigned int quantity, const std::function<double(unsigned int)> & f) -> HourlyValue {
		return [quantity, f](unsigned int q, unsigned int h) { return q == quantity ? f(h) : plainValue(q, h); };
	};
	const Case cases[] = {
		// 8759 intervals of 1 h: 0.1 * 8759 = 875.9 mm
		{ "hourly year", 8760, false, plainValue, "10.0 C", "876 mm/a" },
		{ "time points in s", 8760, true, plainValue, "10.0 C", "876 mm/a" },
		// 2 l/m2h in hours 0 and 1 only: (2 + 2) / 2 + (2 + 0) / 2 = 3 mm (a plain sum gives 4)
		{ "rain of two hours", 8760, false, with(L::RainFluxHorizontal, [](unsigned int h) { return h < 2 ? 2.0 : 0.0; }),
		  "10.0 C", "3 mm/a" },
		// 1 l/m2h with hour 100 missing: 8759 - 2 intervals = 8757 mm
		{ "missing rain hour", 8760, false,
		  with(L::RainFluxHorizontal, [](unsigned int h) { return h == 100 ? MISSING : 1.0; }), "10.0 C", "8757 mm/a" },
		// 0 C in the first 4380 hours, 20 C after: (4379 * 0 + 10 + 4379 * 20) / 8759 = 10.0; the
		// missing hour 5 leaves intervals 5 and 6 out: (10 + 4379 * 20) / 8757 = 10.0023
		{ "stepped temperature with a gap", 8760, false,
		  with(L::Temperature, [](unsigned int h) { return h == 5 ? MISSING : h < 4380 ? 0.0 : 20.0; }), "10.0 C", "876 mm/a" },
		// 30 C in the first hour, 0 C after, 3 values: (15 + 0) / 2 h = 7.5 C (a mean of the values
		// gives 10)
		{ "three values", 3, true, with(L::Temperature, [](unsigned int h) { return h == 0 ? 30.0 : 0.0; }), "7.5 C", "0 mm/a" },
		{ "one value", 1, true, plainValue, "-", "-" },
		{ "rain missing throughout", 8760, false, with(L::RainFluxHorizontal, [](unsigned int) { return MISSING; }),
		  "10.0 C", "-" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		setClimate(climateData(c.m_hours, c.m_timePoints, c.m_value));
		HyrReportFrameClimateDescription * f = renderedFrame<HyrReportFrameClimateDescription>(12);
		ASSERT_NE(f, nullptr);
		ASSERT_EQ(f->itemCount(), 3u);
		EXPECT_EQ(text(*f, 0), "<h2>Location (outdoor) climate description</h2>");
		EXPECT_EQ(rowTexts(table(*f, 1, f->m_table)), (std::vector<std::string>{ "City | Test &lt;city&gt;", "Country | Germany",
					"WMO Code | 10488", "Source | written by the test",
					std::string("Mean temperature | ") + c.m_meanTemperature, std::string("Rain load | ") + c.m_rainLoad }));
		EXPECT_EQ(text(*f, 2), "<b>Stepped</b> year");
	}
}


TEST_F(LocationClimateFramesTest, FramesWithoutReadableLocation) {
	const std::string notes = m_tmp.writeFile("notes.txt", "no climate");
	const std::string missing = m_tmp.file("missing.c6b");
	struct Case {
		std::string	m_path;
		std::string	m_message;
	};
	const Case cases[] = {
		{ "", "<h2>No location set.</h2>" },
		{ notes, "<h2>Error while reading location data: Error reading climate data file.</h2>" },
		{ missing, "<h2>Error while reading location data: " },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_path);
		setClimateFile(c.m_path);
		m_report = std::make_unique<HyrReportLocationClimate>(&settings(), 10);
		render(*m_report);
		for (int kind : { 12, 13, 14 }) {
			QtVela::ReportFrameBase * f = frame<QtVela::ReportFrameBase>(*m_report, kind);
			ASSERT_NE(f, nullptr);
			// the title and the message
			ASSERT_EQ(f->itemCount(), 2u) << kind;
			EXPECT_EQ(text(*f, 1).substr(0, c.m_message.size()), c.m_message) << kind;
		}
	}

	// an empty comment still gets its item after the table
	L data = climateData(8760, false, plainValue);
	data.m_comment.clear();
	setClimate(data);
	HyrReportFrameClimateDescription * f = renderedFrame<HyrReportFrameClimateDescription>(12);
	ASSERT_EQ(f->itemCount(), 3u);
	EXPECT_EQ(text(*f, 2), "");
}


TEST_F(LocationClimateFramesTest, ChartsOfEightQuantities) {
	// hour 7 of the temperature missing, rain missing throughout
	setClimate(climateData(8760, false, [](unsigned int q, unsigned int h) {
		if (q == L::Temperature && h == 7)
			return MISSING;
		if (q == L::RainFluxHorizontal)
			return MISSING;
		return q == L::SWRadiationDiffuse ? 50.0 + h % 24 : plainValue(q, h);
	}));
	HyrReportFrameClimateCharts * f = renderedFrame<HyrReportFrameClimateCharts>(13);
	ASSERT_NE(f, nullptr);
	ASSERT_EQ(f->itemCount(), 17u);
	EXPECT_EQ(text(*f, 0), "<h2>Location (outdoor) climate data</h2>");
	const char * const headings[] = { "Air temperature", "Air relative humidity", "Direct solar radiation normal to sun",
									  "Diffuse solar radiation on a horizontal surface", "Wind speed", "Wind direction",
									  "Rain flow on a horizontal surface", "Air pressure" };
	const char * const axisTitles[] = { "Temperature in °C", "Relative humidity in %", "Direct solar radiation in W/m2",
										"Diffuse solar radiation in W/m2", "Wind speed in m/s%", "Wind direction in Deg",
										"Rain flow in mm/h", "Air pressure in hPa" };
	const std::size_t points[] = { 8759, 8760, 8760, 8760, 8760, 8760, 0, 8760 };
	for (unsigned int i = 0; i < 8; ++i) {
		SCOPED_TRACE(headings[i]);
		EXPECT_EQ(text(*f, 1 + 2 * i), std::string("<h3>") + headings[i] + "</h3>");
		CHL::ReportFrameItemTimeLineDataChart * c = chart(*f, 2 + 2 * i);
		ASSERT_NE(c, nullptr);
		EXPECT_EQ(axisTitle(*c, CHL::AbstractChartModel::AxisYLeft), axisTitles[i]);
		ASSERT_EQ(c->model()->seriesCount(), 1);
		EXPECT_EQ(c->model()->seriesData(0, CHL::AbstractLineSeriesModel::SeriesLineWidth).toInt(), i == 3 ? 2 : 3);
		EXPECT_EQ(values(*c).size(), points[i]);
		EXPECT_TRUE(c->pageBreakAfter());
	}
	// the hours 0 .. 8759 on a date axis; the missing hour 7 left out
	const test::ChartSeries temperature = series(*chart(*f, 2), 0);
	EXPECT_DOUBLE_EQ(temperature.m_days[6], 6.0 / 24);
	EXPECT_DOUBLE_EQ(temperature.m_days[7], 8.0 / 24);
	EXPECT_DOUBLE_EQ(temperature.m_days.back(), 8759.0 / 24);
	// 101325 Pa drawn as 1013.25 hPa
	EXPECT_DOUBLE_EQ(values(*chart(*f, 16)).front(), 1013.25);
	EXPECT_EQ(axisUnit(*chart(*f, 16), CHL::AbstractChartModel::AxisYLeft), "hPa");
	EXPECT_DOUBLE_EQ(values(*chart(*f, 8))[13], 63);
}


// The sector of the mean of two consecutive directions, and the rain and wind per sector.
TEST_F(LocationClimateFramesTest, RainAndWindByDirection) {
	struct Case {
		double	m_first;
		double	m_second;
		ClimateRainWindSums::sector_t	m_sector;
	};
	typedef ClimateRainWindSums S;
	const Case cases[] = {
		{ 45, 45, S::S_EAST }, { 135, 135, S::S_SOUTH }, { 225, 225, S::S_WEST }, { 325, 325, S::S_WEST },
		{ 325.5, 325.5, S::S_NORTH }, { 0, 0, S::S_NORTH }, { 359, 359, S::S_NORTH },
		// through the unit vectors: north, not 180 degrees
		{ 350, 10, S::S_NORTH }, { 330, 340, S::S_NORTH }, { 320, 322, S::S_WEST }, { 315, 315, S::S_WEST },
		{ 44, 46, S::S_EAST }, { 90, 180, S::S_SOUTH },
	};
	for (const Case & c : cases)
		EXPECT_EQ(S::sector(KOR::meanDeg(c.m_first, c.m_second)), c.m_sector) << c.m_first << " / " << c.m_second;

	// a year blowing from 90 degrees at 3 m/s with 0.1 l/m2h: 0.1 * 8759 = 875.9 mm east
	setClimate(climateData(8760, false, plainValue));
	HyrReportFrameClimateAdditional * f = renderedFrame<HyrReportFrameClimateAdditional>(14);
	ASSERT_NE(f, nullptr);
	ASSERT_EQ(f->itemCount(), 7u);
	EXPECT_EQ(text(*f, 1), "<h3>Rain an wind data</h3>");
	const std::vector<std::string> eastYear = {
		" | Total rain in mm/a | Mean wind speed in m/s", "Total (horizontal rain) | 875.9 | 3.0",
		"North wall | 0.0 | -", "East wall | 875.9 | 3.0", "South wall | 0.0 | -", "West wall | 0.0 | -" };
	EXPECT_EQ(rowTexts(table(*f, 2, f->m_rainWindTable)), eastYear);

	// rain missing throughout: every rain cell "-"
	setClimate(climateData(8760, false, [](unsigned int q, unsigned int h) {
		return q == L::RainFluxHorizontal ? MISSING : plainValue(q, h);
	}));
	f = renderedFrame<HyrReportFrameClimateAdditional>(14);
	std::vector<std::string> noRain = { eastYear[0], "Total (horizontal rain) | - | 3.0", "North wall | - | -",
										"East wall | - | 3.0", "South wall | - | -", "West wall | - | -" };
	EXPECT_EQ(rowTexts(table(*f, 2, f->m_rainWindTable)), noRain);

	// every interval falls into one sector: the total is the sum of the walls
	const L sample = test::sampleYear("Sample", 51, 13.7, 9);
	ClimateRainWindSums sums;
	sums.sum(sample, climateTimeAxisInHours(sample).m_data);
	EXPECT_NEAR(sums.m_totalRain, sums.m_rain[0] + sums.m_rain[1] + sums.m_rain[2] + sums.m_rain[3], 1e-9);
	EXPECT_NEAR(sums.m_totalDuration, 8759, 1e-9);
	EXPECT_NEAR(sums.m_duration[0] + sums.m_duration[1] + sums.m_duration[2] + sums.m_duration[3], 8759, 1e-9);
	for (double duration : sums.m_duration)
		EXPECT_GT(duration, 0);
	EXPECT_GT(sums.m_totalRain, 0);
}


// Radiation charts: one value per interval at its start, on value axes fixed at 0 to 1500 W/m2.
// Without direct radiation the isotropic sky gives a horizontal surface the diffuse radiation,
// a vertical wall half of it and the ground's reflection 0.2 * 0.5 of it: 100 -> 100 and 60.
TEST_F(LocationClimateFramesTest, RadiationOnHorizontalAndWalls) {
	setClimate(climateData(8760, false, [](unsigned int q, unsigned int h) {
		return q == L::SWRadiationDiffuse ? 100.0 : plainValue(q, h);
	}));
	HyrReportFrameClimateAdditional * f = renderedFrame<HyrReportFrameClimateAdditional>(14);
	ASSERT_NE(f, nullptr);
	ASSERT_EQ(f->itemCount(), 7u);
	EXPECT_EQ(text(*f, 3), "<h3>Global solar radiation on a horizontal surface</h3>");
	EXPECT_EQ(text(*f, 6), "Global radiation to walls facing south (left chart) and west (right chart).");
	CHL::ReportFrameItemTimeLineDataChart * horizontal = chart(*f, 4);
	ASSERT_NE(horizontal, nullptr);
	const test::ChartSeries h = series(*horizontal, 0);
	ASSERT_EQ(h.m_values.size(), 8759u);
	EXPECT_DOUBLE_EQ(h.m_days.front(), 0);
	EXPECT_DOUBLE_EQ(h.m_days.back(), 8758.0 / 24);
	for (double v : { h.m_values.front(), h.m_values[4000], h.m_values.back() })
		EXPECT_NEAR(v, 100, 1e-9);
	using ACM = CHL::AbstractCartesianChartModel;
	auto expectFixedAxis = [](const CHL::LineSeriesContentModel & model) {
		EXPECT_FALSE(model.axisData(CHL::AbstractChartModel::AxisYLeft, ACM::AxisAutoScale).toBool());
		EXPECT_DOUBLE_EQ(model.axisData(CHL::AbstractChartModel::AxisYLeft, ACM::AxisMinimum).toDouble(), 0);
		EXPECT_DOUBLE_EQ(model.axisData(CHL::AbstractChartModel::AxisYLeft, ACM::AxisMaximum).toDouble(), 1500);
	};
	expectFixedAxis(*horizontal->model());

	auto * walls = dynamic_cast<CHL::ReportFrameItemTimeLineDataMultiChartVertical *>(f->item(5));
	ASSERT_NE(walls, nullptr);
	ASSERT_EQ(walls->chartCount(), 2u);
	for (unsigned int c = 0; c < 2; ++c) {
		const CHL::LineSeriesContentModel & model = *walls->charts()[c].m_model;
		expectFixedAxis(model);
		ASSERT_EQ(model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt(), 8759);
		const double * y = model.yValues(0);
		for (int i : { 0, 4000, 8758 })
			EXPECT_NEAR(y[i], 60, 1e-9) << c << " " << i;
	}
}


// The example's location climate: hand-checked mean temperature and wind speeds.
TEST_F(LocationClimateFramesTest, ExampleLocation) {
	setExampleLocation();
	m_report = std::make_unique<HyrReportLocationClimate>(&settings(), 10);
	render(*m_report);
	HyrReportFrameClimateDescription * d = frame<HyrReportFrameClimateDescription>(*m_report, 12);
	ASSERT_NE(d, nullptr);
	ASSERT_EQ(d->itemCount(), 3u);
	EXPECT_EQ(rowTexts(table(*d, 1, d->m_table))[4], "Mean temperature | 9.0 C");
	HyrReportFrameClimateCharts * c = frame<HyrReportFrameClimateCharts>(*m_report, 13);
	ASSERT_NE(c, nullptr);
	EXPECT_EQ(c->itemCount(), 17u);
	HyrReportFrameClimateAdditional * a = frame<HyrReportFrameClimateAdditional>(*m_report, 14);
	ASSERT_NE(a, nullptr);
	ASSERT_EQ(a->itemCount(), 7u);
	const std::vector<std::string> rows = rowTexts(table(*a, 2, a->m_rainWindTable));
	auto wind = [&rows](std::size_t row) { return rows[row].substr(rows[row].rfind(" | ") + 3); };
	EXPECT_EQ(wind(1), "3.5");
	EXPECT_EQ(wind(2), "-");
	EXPECT_EQ(wind(3), "-");
	EXPECT_EQ(wind(4), "2.8");
	EXPECT_EQ(wind(5), "4.2");
}

} // namespace
