#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>
#include <MTEO_Constants.h>

#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_SemanticDocument.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrIndoorClimatePreview.h"
#include "HyrInterfaceData.h"
#include "HyrReportFrameAdaptiveWTA2025IndoorClimateHelper.h"
#include "HyrReportFrameAdaptiveWTAIndoorClimateHelper.h"
#include "HyrReportFrameInterfacesAndClimate.h"
#include "ReportHelperTestSupport.h"

namespace {

typedef std::vector<std::string> Texts;
typedef HYGRION::Interface IF;
typedef MTEO::ClimateDataLoader L;

/*! The points of series 0 of a chart as "(x, y)" texts, rounded to whole numbers. */
std::string curve(const CHL::ReportFrameItemTimeLineDataChart & chart) {
	const CHL::LineSeriesContentModel & model = *chart.model();
	const int count = model.seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt();
	std::string s;
	for (int i = 0; i < count; ++i)
		s += (i == 0 ? "(" : ", (") + std::to_string(static_cast<int>(std::lround(model.xValues(0)[i]))) + ", "
			+ std::to_string(static_cast<int>(std::lround(model.yValues(0)[i]))) + ")";
	return s;
}

/*! An engineering indoor interface "Inside" with the indoor climate and load class. */
IF indoorInterface(IF::climateTypeIndoor_t climate, IF::indoorWTAType_t load) {
	IF iface;
	iface.m_name = "Inside";
	iface.m_type = IF::IT_ENGINEERING_INDOOR;
	iface.m_climateTypeIndoor = climate;
	iface.m_indoorWTAType = load;
	HyrIndoorClimatePreview::setFlag(iface, IF::F_USE_HEAT_COND, true);
	return iface;
}

class AdaptiveIndoorClimateTest : public test::ReportHelperTest {
protected:
	/*! The items of the helper for the interface on a new frame. */
	template <typename H>
	H & create(std::unique_ptr<H> & helper, const IF & iface) {
		m_frame = std::make_unique<QtVela::ReportFrameBase>(m_report.get(), m_report->textDocument());
		helper = std::make_unique<H>(m_report.get(), document());
		helper->createItems(iface, m_frame.get(), &m_page, true, width());
		return *helper;
	}

	/*! The page-break flags of the items, "table", "chart" and "|" between charts side by side. */
	std::string itemKinds() const {
		std::string s;
		for (std::size_t i = 0; i < m_frame->itemCount(); ++i) {
			const QtVela::ReportFrameItemBase * item = m_frame->item(i);
			s += dynamic_cast<const QtVela::ReportFrameItemTable *>(item) != nullptr ? "table" : "chart";
			s += item->pageBreakAfter() ? "+ " : "- ";
		}
		return s;
	}

	/*! Copies the example's location climate into the folder, makes it the location and lays
		the report out again (its analysis reads the file).
	*/
	void setExampleLocation() {
		const QString target = dir() + "/Location.epw";
		QFile::remove(target);
		ASSERT_TRUE(QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/climate/Location.epw", target));
		setLocation(target.toStdString());
	}
	void setLocation(const std::string & path) {
		m_handler.project().m_init.m_climateDataFilePath = KOR::Path(path);
		renderReport();
	}

	std::unique_ptr<HyrReportFrameAdaptiveWTAIndoorClimateHelper>		m_wta;
	std::unique_ptr<HyrReportFrameAdaptiveWTA2025IndoorClimateHelper>	m_wta2025;
};


TEST_F(AdaptiveIndoorClimateTest, WTA2025TableAndCurves) {
	struct Case {
		const char *			m_name;
		IF::indoorWTAType_t		m_load;
		int						m_cooling;	// -1 flag not defined, else its state
		const char *			m_moisture;
		const char *			m_temperatureCurve;
		const char *			m_moistureCurve;
		bool					m_summerCap;
	};
	const Case cases[] = {
		{ "normal, cooling undefined", IF::WTA_NORMAL_LOAD, -1, "0.25 / 4.25 g/m<sup>3</sup>",
		  "(-10, 21), (10, 21), (20, 25), (25, 25)", "(-10, 4), (-5, 4), (20, 0), (25, 0)", true },
		{ "normal, cooling off", IF::WTA_NORMAL_LOAD, 0, "0.25 / 4.25 g/m<sup>3</sup>",
		  "(-10, 21), (10, 21), (20, 25), (25, 27)", "(-10, 4), (-5, 4), (20, 0), (25, 0)", false },
		{ "user class like normal", IF::WTA_USER_DATA, 1, "0.25 / 4.25 g/m<sup>3</sup>",
		  "(-10, 21), (10, 21), (20, 25), (25, 25)", "(-10, 4), (-5, 4), (20, 0), (25, 0)", true },
		{ "low load", IF::WTA_LOW_LOAD, 1, "0.00 / 3.25 g/m<sup>3</sup>",
		  "(-10, 21), (10, 21), (20, 25), (25, 25)", "(-10, 3), (-5, 3), (20, 0), (25, 0)", true },
		{ "high load", IF::WTA_HIGH_LOAD, 1, "0.75 / 6.25 g/m<sup>3</sup>",
		  "(-10, 21), (10, 21), (20, 25), (25, 25)", "(-10, 6), (-5, 6), (20, 1), (25, 1)", true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		IF iface = indoorInterface(IF::CTI_WTA2025, c.m_load);
		if (c.m_cooling >= 0)
			HyrIndoorClimatePreview::setFlag(iface, IF::F_USE_INDOOR_COOLING, c.m_cooling == 1);
		HyrReportFrameAdaptiveWTA2025IndoorClimateHelper & h = create(m_wta2025, iface);
		const Texts labels = columnTexts(h.m_table, 0);
		const Texts values = columnTexts(h.m_table, 1);
		ASSERT_EQ(values.size(), 11u);
		EXPECT_EQ(labels[0], "<b>WTA 6.2-2025 adaptive indoor climate model</b>");
		EXPECT_EQ(labels[1], HyrInterfaceData::wtaModelName(IF::CTI_WTA2025, c.m_load).toStdString());
		EXPECT_EQ(Texts(values.begin() + 2, values.end()), (Texts{ "21.0 / 25.0 °C", "10.0 / 20.0 °C", "-5.0 / 20.0 °C",
					c.m_moisture, "8.0 W/m2K", "2.500e-08 s/m",
					c.m_summerCap ? "Piecewise linear with summer cap" : "Piecewise linear, no summer cap",
					"Piecewise linear", c.m_summerCap ? "enabled" : "disabled" }));
		EXPECT_EQ(labels[8], "T_i(T_e)");
		// no location climate: the table and the two model curves
		ASSERT_EQ(itemKinds(), "table+ chart- chart+ ");
		EXPECT_EQ(curve(*chartItem(1)), c.m_temperatureCurve);
		EXPECT_EQ(curve(*chartItem(2)), c.m_moistureCurve);
		EXPECT_EQ(axisTitle(*chartItem(2), CHL::AbstractChartModel::AxisYLeft), "m in g/m<sup>3</sup>");
		EXPECT_EQ(axisTitle(*chartItem(1), CHL::AbstractChartModel::AxisX), "Ambient temperature in °C");
	}
	// the moisture curve's exact values: from 4.25 g/m3 at -5 C down to 0.25 at 20 C
	create(m_wta2025, indoorInterface(IF::CTI_WTA2025, IF::WTA_NORMAL_LOAD));
	EXPECT_DOUBLE_EQ(chartItem(2)->model()->yValues(0)[1], 4.25);
	EXPECT_DOUBLE_EQ(chartItem(2)->model()->yValues(0)[2], 0.25);

	// a coefficient whose unit does not convert ends the rows; the charts follow
	IF broken = indoorInterface(IF::CTI_WTA2025, IF::WTA_NORMAL_LOAD);
	broken.m_para[IF::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT] = KOR::Parameter("CustomIndoorVaporTransferCoefficient", 1, "m");
	create(m_wta2025, broken);
	EXPECT_EQ(columnTexts(m_wta2025->m_table, 1)[6], "8.0 W/m2K");
	EXPECT_EQ(columnTexts(m_wta2025->m_table, 1)[7], "");
	EXPECT_EQ(columnTexts(m_wta2025->m_table, 1)[10], "");
	EXPECT_EQ(itemKinds(), "table+ chart- chart+ ");

	// another climate or interface type adds nothing
	create(m_wta2025, indoorInterface(IF::CTI_WTA, IF::WTA_NORMAL_LOAD));
	EXPECT_EQ(m_frame->itemCount(), 0u);
	IF outdoor = indoorInterface(IF::CTI_WTA2025, IF::WTA_NORMAL_LOAD);
	outdoor.m_type = IF::IT_ENGINEERING_OUTDOOR;
	create(m_wta2025, outdoor);
	EXPECT_EQ(m_frame->itemCount(), 0u);
}


TEST_F(AdaptiveIndoorClimateTest, WTA2014TableAndCurves) {
	// the EN 15026 / WTA 6.2 normal load: 20 to 25 C between 10 and 20 C outside, 30 to 60 %
	// between -10 and 20 C outside
	IF normal = indoorInterface(IF::CTI_WTA, IF::WTA_NORMAL_LOAD);
	normal.m_para[IF::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT] = KOR::Parameter("CustomIndoorHeatTransferCoefficient", 7.5, "W/m2K");
	HyrReportFrameAdaptiveWTAIndoorClimateHelper & h = create(m_wta, normal);
	EXPECT_EQ(rowTexts(h.m_table), (Texts{
		"<b>ISO 15026 / WTA adaptive indoor climate model</b> | ", "Normal moisture load | ",
		"Upper temperature | 25.0 °C", "Lower temperature | 20.0 °C", "Upper relative humidity | 60.0 %",
		"Lower relative humidity | 30.0 %", "Surface heat transfer coefficient | 7.5 W/m2K",
		"Surface vapor transfer coefficient | 2.500e-08 s/m" }));
	ASSERT_EQ(itemKinds(), "table+ chart- chart+ ");
	EXPECT_EQ(curve(*chartItem(1)), "(-10, 20), (10, 20), (20, 25), (25, 25)");
	EXPECT_EQ(curve(*chartItem(2)), "(-15, 30), (-10, 30), (20, 60), (25, 60)");
	EXPECT_EQ(axisTitle(*chartItem(2), CHL::AbstractChartModel::AxisYLeft), "&phi;<sub>i</sub> in %");

	// the user's levels, stored in K and as fractions
	IF user = indoorInterface(IF::CTI_WTA, IF::WTA_USER_DATA);
	user.m_para[IF::P_WTA_LOW_TEMPERATURE] = KOR::Parameter("WTALowTemperature", 293.15, "K");
	user.m_para[IF::P_WTA_HIGH_TEMPERATURE] = KOR::Parameter("WTAHighTemperature", 298.15, "K");
	user.m_para[IF::P_WTA_LOW_RELATIVE_HUMIDITY] = KOR::Parameter("WTALowRelativeHumidity", 0.5, "---");
	user.m_para[IF::P_WTA_HIGH_RELATIVE_HUMIDITY] = KOR::Parameter("WTAHighRelativeHumidity", 0.7, "---");
	create(m_wta, user);
	EXPECT_EQ(columnTexts(m_wta->m_table, 1), (Texts{ "", "", "25.0 °C", "20.0 °C", "70.0 %", "50.0 %", "8.0 W/m2K",
													 "2.500e-08 s/m" }));
	EXPECT_EQ(columnTexts(m_wta->m_table, 0)[1], "Userd defined moisture load");
	EXPECT_EQ(curve(*chartItem(2)), "(-15, 50), (-10, 50), (20, 70), (25, 70)");

	// a coefficient whose unit does not convert ends the rows; the charts follow
	IF broken = normal;
	broken.m_para[IF::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT] = KOR::Parameter("CustomIndoorVaporTransferCoefficient", 1, "m");
	create(m_wta, broken);
	EXPECT_EQ(columnTexts(m_wta->m_table, 1)[6], "7.5 W/m2K");
	EXPECT_EQ(columnTexts(m_wta->m_table, 1)[7], "");
	EXPECT_EQ(itemKinds(), "table+ chart- chart+ ");
}


// A year of indoor climate from the location climate, where it can be computed.
TEST_F(AdaptiveIndoorClimateTest, YearOfIndoorClimate) {
	setExampleLocation();
	create(m_wta, indoorInterface(IF::CTI_WTA, IF::WTA_NORMAL_LOAD));
	ASSERT_EQ(itemKinds(), "table+ chart- chart+ chart+ chart+ ");
	const test::ChartSeries temperature = series(*chartItem(3), 0);
	const test::ChartSeries humidity = series(*chartItem(4), 0);
	ASSERT_EQ(temperature.m_values.size(), 8760u);
	ASSERT_EQ(humidity.m_values.size(), 8760u);
	const auto [tMin, tMax] = std::minmax_element(temperature.m_values.begin(), temperature.m_values.end());
	const auto [rhMin, rhMax] = std::minmax_element(humidity.m_values.begin(), humidity.m_values.end());
	EXPECT_GE(*tMin, 20 - 1e-9);
	EXPECT_LE(*tMax, 25 + 1e-9);
	EXPECT_GT(*tMax - *tMin, 1);
	EXPECT_GE(*rhMin, 30 - 1e-9);
	EXPECT_LE(*rhMax, 60 + 1e-9);
	EXPECT_EQ(axisTitle(*chartItem(3), CHL::AbstractChartModel::AxisYLeft), "T<sub>i</sub> in °C");
	EXPECT_EQ(axisTitle(*chartItem(4), CHL::AbstractChartModel::AxisYLeft), "&phi;<sub>i</sub> in %");
	EXPECT_DOUBLE_EQ(temperature.m_days[24], 1);

	create(m_wta2025, indoorInterface(IF::CTI_WTA2025, IF::WTA_NORMAL_LOAD));
	EXPECT_EQ(itemKinds(), "table+ chart- chart+ chart+ chart+ ");

	// no location, or a file that is not there: the table and the model curves
	for (const std::string & path : { std::string(), m_tmp.file("missing.c6b") }) {
		SCOPED_TRACE(path);
		setLocation(path);
		create(m_wta, indoorInterface(IF::CTI_WTA, IF::WTA_NORMAL_LOAD));
		EXPECT_EQ(itemKinds(), "table+ chart- chart+ ");
	}
}


class InterfacesAndClimateFrameTest : public test::ReportFrameTest {
protected:
	void SetUp() override {
		ReportFrameTest::SetUp();
		settings().m_wtaClimateCharts = false;
		settings().m_outdoorClimateCharts = false;
	}

	/*! The 1D input report laid out; its interfaces frame. */
	HyrReportFrameInterfacesAndClimate * render() {
		m_report = std::make_unique<HyrReportInput1D>(&settings(), 10);
		ReportFrameTest::render(*m_report);
		return frame<HyrReportFrameInterfacesAndClimate>(*m_report, 5);
	}

	/*! "text: <html>", "table: <first cell>" or "chart" per item. */
	static Texts items(QtVela::ReportFrameBase & f) {
		Texts texts;
		for (std::size_t i = 0; i < f.itemCount(); ++i) {
			std::vector<QtVela::SemanticBlock> blocks;
			f.item(i)->appendSemanticBlocks(blocks);
			if (dynamic_cast<CHL::ReportFrameItemTimeLineDataChart *>(f.item(i)) != nullptr)
				texts.push_back("chart");
			else if (!blocks.empty() && blocks.front().kind == QtVela::SemanticBlock::Table)
				texts.push_back("table: " + blocks.front().table.cells.at(0).at(0).text.toStdString());
			else
				texts.push_back("text: " + (blocks.empty() ? std::string() : blocks.front().html.toStdString()));
		}
		return texts;
	}
	/*! The position of the item text in the list; the size of the list when it is not there. */
	static std::size_t position(const Texts & texts, const std::string & text) {
		return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
	}

	/*! Writes the climate data as the project's location climate file. */
	void setClimate(const L & data) {
		const std::string path = m_tmp.file("location.c6b");
		data.writeClimateDataKOR(KOR::Path(path));
		m_handler.project().m_init.m_climateDataFilePath = KOR::Path(path);
	}

	std::unique_ptr<HyrReportInput1D>	m_report;
};

const char * const WTA2025_INSIDE = "<ClimateTypeIndoor>IndoorWTA2025</ClimateTypeIndoor><IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType>";


TEST_F(InterfacesAndClimateFrameTest, SidesAndTheirInterfaces) {
	// the report wall: DIN outdoor on the left, DIN 2014 indoor on the right
	loadReportWall();
	HyrReportFrameInterfacesAndClimate * f = render();
	ASSERT_NE(f, nullptr);
	Texts texts = items(*f);
	ASSERT_GE(texts.size(), 3u);
	EXPECT_EQ(texts[0], "text: <h2>Interfaces and Climate</h2>");
	EXPECT_EQ(texts[1], "text: <h3>Interface on left side</h3>");
	const std::size_t second = position(texts, "text: <h3>Interface on right side</h3>");
	ASSERT_LT(second, texts.size());
	EXPECT_EQ(rowTexts(f->m_firstInterface.m_mainTable)[1], "Temperature | -10 °C");
	EXPECT_EQ(rowTexts(f->m_secondInterface.m_mainTable)[1], "Temperature | 20 °C");
	// the charts options off: the frame ends after the second side
	EXPECT_EQ(texts.size(), 2 * second - 1) << "as many items on both sides";
	EXPECT_EQ(position(texts, "text: <h3>Location (outdoor) climate</h3>"), texts.size());

	// the same interface on both sides: its tables under both headings
	loadReportWall({ { "<Reference>Inside</Reference>", "<Reference>Outside</Reference>" } });
	f = render();
	texts = items(*f);
	EXPECT_EQ(rowTexts(f->m_secondInterface.m_mainTable)[1], "Temperature | -10 °C");
	ASSERT_EQ(texts.size(), 2 * second - 1);
	EXPECT_EQ(Texts(texts.begin() + 2, texts.begin() + second), Texts(texts.begin() + second + 1, texts.end()))
		<< "the second side as the first";

	// along y
	loadReportWall(test::alongYEdits());
	texts = items(*render());
	EXPECT_EQ(texts[1], "text: <h3>Interface on bottom side</h3>");
	EXPECT_LT(position(texts, "text: <h3>Interface on top side</h3>"), texts.size());

	// an interface name without definition: the heading only
	loadReportWall({ { "<Reference>Inside</Reference>", "<Reference>Nowhere</Reference>" } });
	texts = items(*render());
	EXPECT_EQ(texts.back(), "text: <h3>Interface on right side</h3>");
}


TEST_F(InterfacesAndClimateFrameTest, AdaptiveClimatesOnlyIndoorsAndOnRequest) {
	loadReportWall({ { "<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>", WTA2025_INSIDE } });
	const std::string adaptive = "table: <b>WTA 6.2-2025 adaptive indoor climate model</b>";
	HyrReportFrameInterfacesAndClimate * f = render();
	EXPECT_EQ(position(items(*f), adaptive), items(*f).size());
	settings().m_wtaClimateCharts = true;
	f = render();
	Texts texts = items(*f);
	const std::size_t table = position(texts, adaptive);
	ASSERT_LT(table, texts.size());
	// the model charts after the table, on the second side
	EXPECT_GT(table, position(texts, "text: <h3>Interface on right side</h3>"));
	EXPECT_EQ(texts[table + 1], "chart");
	EXPECT_EQ(texts[table + 2], "chart");
	EXPECT_EQ(f->m_firstWTA2025Climate.m_table.rowCount(), 0u);

	// an outdoor interface never gets them, whatever its indoor selection holds
	loadReportWall({ { "<ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor>",
					   "<ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor><ClimateTypeIndoor>IndoorWTA2025</ClimateTypeIndoor>" } });
	ASSERT_EQ(m_handler.project().m_conditions.m_interfaceList.front().m_climateTypeIndoor, IF::CTI_WTA2025);
	texts = items(*render());
	EXPECT_EQ(position(texts, adaptive), texts.size());
}


TEST_F(InterfacesAndClimateFrameTest, LocationClimate) {
	loadReportWall();
	settings().m_outdoorClimateCharts = true;
	// no location
	Texts texts = items(*render());
	ASSERT_GE(texts.size(), 2u);
	EXPECT_EQ(texts[texts.size() - 2], "text: <h3>Location (outdoor) climate</h3>");
	EXPECT_EQ(texts.back(), "table: <h3>No location set.</h3>");

	// a file that cannot be read: the report's analysis goes on without location climate, the
	// frame shows the message and the path in the project's folder
	const std::string notes = m_tmp.writeFile("notes.txt", "no climate");
	m_handler.project().m_init.m_climateDataFilePath = KOR::Path(notes);
	HyrReportFrameInterfacesAndClimate * f = render();
	EXPECT_EQ(items(*f).back(), "table: <h3>Cannot read climate data:</h3>");
	EXPECT_EQ(rowTexts(f->m_locationTable), (Texts{ "<h3>Cannot read climate data:</h3>", "notes.txt" }));

	// a year blowing from 90 degrees at 3 m/s with 0.1 l/m2h, hour 3 of the temperature missing
	L data;
	const double values[L::NUM_ClimateQuantity] = { 10, 70, 500, 100, 90, 3, 300, 101325, 0.1 };
	for (unsigned int q = 0; q < L::NUM_ClimateQuantity; ++q)
		data.m_data[q].assign(8760, values[q]);
	data.m_data[L::Temperature][3] = MTEO::DATA_NOT_VALID;
	setClimate(data);
	f = render();
	texts = items(*f);
	ASSERT_GE(texts.size(), 5u);
	EXPECT_EQ(Texts(texts.end() - 5, texts.end()), (Texts{ "text: <h3>Location (outdoor) climate</h3>", "chart", "chart",
														   "chart", "table: " }));
	EXPECT_EQ(rowTexts(f->m_locationTable), (Texts{ " | Total rain in mm/a | Mean wind speed in m/s",
		"Total (horizontal rain) | 875.9 | 3.0", "North wall | 0.0 | -", "East wall | 875.9 | 3.0",
		"South wall | 0.0 | -", "West wall | 0.0 | -" }));
	auto chartAt = [&](std::size_t fromEnd) {
		return dynamic_cast<CHL::ReportFrameItemTimeLineDataChart *>(f->item(f->itemCount() - fromEnd));
	};
	ASSERT_NE(chartAt(4), nullptr);
	EXPECT_EQ(chartAt(4)->model()->seriesData(0, CHL::AbstractLineSeriesModel::SeriesValueCount).toInt(), 8759);
	const CHL::LineSeriesContentModel & radiation = *chartAt(2)->model();
	ASSERT_EQ(radiation.seriesCount(), 2);
	EXPECT_EQ(radiation.seriesData(0, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), "Direct radiation");
	EXPECT_EQ(radiation.seriesData(0, CHL::AbstractLineSeriesModel::SeriesLineWidth).toInt(), 3);
	EXPECT_EQ(radiation.seriesData(1, CHL::AbstractLineSeriesModel::SeriesLineWidth).toInt(), 2);
}

} // namespace
