// The sub-pages of the adaptive indoor climates (WTA 6.2 2014 and 2025, ASHRAE 160 simplified
// and intermediate), their previews of the location climate, and the example wall with each of
// these climates stored through the indoor page, run by the built solver.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_PlotZoomer.h>

#include <qwt_plot_canvas.h>

#include <MTEO_ClimateDataLoader.h>

#include "HyrInterfaceEditWidgetIndoor.h"
#include "HyrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"
#include "HyrInterfaceEditWidgetIndoorASHRAE160Simplified.h"
#include "HyrInterfaceEditWidgetIndoorWTA2014.h"
#include "HyrInterfaceEditWidgetIndoorWTA2025.h"
#include "InterfaceDialogFixture.h"
#include "LocationClimateFixture.h"
#include "PreviewChartSupport.h"
#include "TestMessageCapture.h"
#include "TestProcess.h"

namespace {

using HYGRION::Interface;
using QtVela::ValidatingLineEdit;
using test::chartModel;
using test::child;
using test::fixedLeftAxis;
using test::seriesPoints;
using test::seriesX;
using test::seriesY;

using Points = std::vector<std::pair<double, double> >;

/*! Saturation vapour pressure over water in Pa (Lowe's polynomial) at t in C, for the hand
	calculations below: 610.78 Pa at 0 C, 1227.07 Pa at 10 C, 2337.12 Pa at 20 C, 2485.88 Pa at
	21 C, 2501.20 Pa at 21.1 C, 3166.93 Pa at 25 C.
*/
double psatWater(double t) {
	return 100 * (6.107799961 + t * (0.4436518521 + t * (0.01428945805 + t * (2.650648471e-4 + t * (3.031240396e-6
				  + t * (2.034080948e-8 + t * 6.136820929e-11))))));
}

/*! Gas constant of water vapour, J/(kg K). */
const double R_V = 461.89;

/*! Hours of the test year: the middle of January, of March and of July. In January and July
	the 24-hour running mean and the daily mean equal the month's constant temperature.
*/
const std::size_t JANUARY = 348;
const std::size_t MARCH = 2000;
const std::size_t JULY = 4704;

/*! 0 C in January, 24 C in July, 10 C in every other hour (70 % relative humidity throughout). */
double hotJulyTemperature(unsigned int h) {
	if (h < 744)
		return 0;
	if (h >= 4344 && h < 5088)
		return 24;
	return 10;
}

/*! 10 C throughout. */
double constantTemperature(unsigned int) {
	return 10;
}

/*! Replaces the text of a field as a user does (select all, type) and finishes the edit as
	leaving the field does: QLineEdit's editingFinished(), which also ends a running delayed
	update of the field. The delayed update of a field finished less than 100 ms before is left
	to its timer.
*/
void enterText(ValidatingLineEdit * field, const QString & text) {
	QSignalSpy delayed(field, &ValidatingLineEdit::delayedEditingFinishedSuccessfully);
	QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
	QTest::keyClick(field, Qt::Key_Delete);
	if (!text.isEmpty())
		QTest::keyClicks(field, text);
	emit field->editingFinished();
	if (field->isDelayedUpdateEnabled() && field->isValid() && delayed.isEmpty())
		delayed.wait(2000);
}

/*! The parameter's value in the unit; NaN when it is not set. */
double stored(const Interface & iface, Interface::para_t index, const char * unit) {
	const KOR::Parameter & p = iface.m_para[index];
	return p.name.empty() ? std::nan("") : p.get_value(KOR::Unit(unit));
}

/*! An indoor interface as the dialog hands it to a page for storing: everything cleared. */
Interface clearedIndoorInterface() {
	return test::clearedInterface(Interface::IT_ENGINEERING_INDOOR);
}

/*! Both interfaces hold the same settings: selections, flags and parameters (the values
	compared in the first one's units, to rounding of the unit conversions).
*/
void expectSameSettings(const Interface & a, const Interface & b) {
	EXPECT_EQ(a.m_type, b.m_type);
	EXPECT_EQ(a.m_otherSideType, b.m_otherSideType);
	EXPECT_EQ(a.m_climateTypeIndoor, b.m_climateTypeIndoor);
	EXPECT_EQ(a.m_indoorWTAType, b.m_indoorWTAType);
	EXPECT_EQ(a.m_indoorASHRAE160Occupancy, b.m_indoorASHRAE160Occupancy);
	EXPECT_EQ(a.m_indoorASHRAE160Ventilation, b.m_indoorASHRAE160Ventilation);
	for (int i = 0; i < Interface::NUM_P; ++i) {
		const KOR::Parameter & p = a.m_para[i];
		const KOR::Parameter & q = b.m_para[i];
		EXPECT_EQ(p.name, q.name) << i;
		if (p.name.empty() || q.name.empty())
			continue;
		const double v = p.get_value(p.IO_unit);
		EXPECT_NEAR(q.get_value(p.IO_unit), v, 1e-12 * std::max(1.0, std::fabs(v))) << p.name;
	}
	for (int i = 0; i < Interface::NUM_F; ++i) {
		EXPECT_EQ(a.m_flag[i].m_name, b.m_flag[i].m_name) << i;
		EXPECT_EQ(a.m_flag[i].m_state, b.m_flag[i].m_state) << a.m_flag[i].m_name;
	}
}

/*! One entry of the error output: the text of a message of type error contains 'text'. */
bool reported(const test::MessageCapture & capture, const std::string & text, const std::string & functionId = std::string()) {
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == KOR::MSG_ERROR && e.text.find(text) != std::string::npos
			&& (functionId.empty() || e.functionId == functionId))
			return true;
	return false;
}

const char * const INVALID_INPUT = "Invalid/missing input data. Cannot compute indoor climate.";
const char * const NO_LOCATION = "Generation of indoor climate data requires a climate data file. Please select a weather "
								 "file first in the location settings!";

class IndoorPagesTest : public test::InterfaceDialogFixture {
protected:
	std::string climateFile(const char * name) const { return (m_dir.path() + "/" + name).toStdString(); }

	/*! Makes a year of hourly data the location climate: January and July as the function says. */
	void useLocationYear(const test::HourlyTemperature & temperature = test::januaryJulyTemperature) {
		test::setLocationClimate(test::writeLocationClimate(climateFile("year.c6b"), 8760, temperature));
	}

	/*! A location climate file of 8759 hourly values without time points, which the climate
		file reader refuses: written with time points, which are then cut off (they are the
		file's last vector: a 4-byte count and the values).
	*/
	std::string shortYearWithoutTimePoints() {
		const std::string path = test::writeLocationClimate(climateFile("short.c6b"), 8759, test::januaryJulyTemperature);
		QFile file(QString::fromStdString(path));
		const qint64 size = file.size() - 8759 * 8;
		EXPECT_TRUE(file.open(QIODevice::ReadWrite));
		EXPECT_TRUE(file.seek(size - 4));
		const unsigned int none = 0;
		EXPECT_EQ(file.write(reinterpret_cast<const char *>(&none), 4), 4);
		file.close();
		EXPECT_TRUE(QFile::resize(QString::fromStdString(path), size));
		return path;
	}
};

/*! The state of a preview: its failure text, empty while computed. The charts of the generated
	climate are visible exactly while it is computed.
*/
std::string previewFailure(QWidget * page, const char * labelName, const std::vector<const char *> & resultCharts) {
	const QLabel * label = child<QLabel>(page, labelName);
	const bool failed = label->isVisibleTo(page);
	for (const char * chart : resultCharts)
		EXPECT_NE(child<QWidget>(page, chart)->isVisibleTo(page), failed) << chart;
	return failed ? label->text().toStdString() : std::string();
}

/*! The chart conventions: chart and axis titles, fonts, scales inside, legend, zoom. */
void expectChart(QWidget * page, const char * chartName, const QString & title, const QString & xTitle, const QString & yTitle,
				 bool legend, bool zoomable)
{
	SCOPED_TRACE(chartName);
	CHL::Chart * chart = child<CHL::Chart>(page, chartName);
	ASSERT_NE(chart, nullptr);
	const CHL::AbstractChartModel * model = chart->model();
	ASSERT_NE(model, nullptr);
	EXPECT_EQ(model->data(CHL::AbstractChartModel::TitleText).toString(), title);
	EXPECT_TRUE(model->data(CHL::AbstractChartModel::TitleFont).value<QFont>().bold());
	EXPECT_TRUE(model->data(CHL::AbstractChartModel::AxisScalesInside).toBool());
	EXPECT_EQ(model->data(CHL::AbstractChartModel::LegendVisible).toBool(), legend);
	if (legend) {
		EXPECT_EQ(model->data(CHL::AbstractChartModel::LegendPosition).toInt(), 4);
		EXPECT_EQ(model->data(CHL::AbstractChartModel::LegendMaxColumns).toInt(), 0);
	}
	EXPECT_EQ(model->axisData(CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitleText).toString(), xTitle);
	EXPECT_EQ(model->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisTitleText).toString(),
			  yTitle);
	for (CHL::AbstractChartModel::AxisPosition axis : { CHL::AbstractChartModel::AxisX, CHL::AbstractChartModel::AxisYLeft }) {
		const QFont titleFont = model->axisData(axis, CHL::AbstractCartesianChartModel::AxisTitleFont).value<QFont>();
		EXPECT_EQ(titleFont.pointSize(), 9);
		EXPECT_EQ(titleFont.weight(), QFont::Bold);
		EXPECT_EQ(model->axisData(axis, CHL::AbstractCartesianChartModel::AxisLabelFont).value<QFont>().pointSize(), 9);
	}
	ASSERT_NE(chart->zoomer(), nullptr);
	EXPECT_EQ(chart->zoomer()->isEnabled(), zoomable);
	if (!zoomable) {
		EXPECT_EQ(chart->canvas()->cursor().shape(), Qt::ArrowCursor);
	}
}

/*! The series style: title, colour and (when given) pen width. */
void expectSeries(const CHL::LineSeriesContentModel * model, int index, const QString & title, const char * colour,
				  int penWidth = 0)
{
	EXPECT_EQ(model->seriesData(index, CHL::AbstractLineSeriesModel::SeriesTitle).toString(), title);
	EXPECT_EQ(model->seriesData(index, CHL::AbstractLineSeriesModel::SeriesColor).value<QColor>(), QColor(colour));
	if (penWidth > 0) {
		EXPECT_EQ(model->seriesData(index, CHL::AbstractLineSeriesModel::SeriesLineWidth).toInt(), penWidth);
	}
}


// *** WTA 6.2 (2014) ***

/*! The WTA 2014 page with its widgets and chart models. */
struct WTA2014 {
	WTA2014() :
		m_page(nullptr),
		m_combo(child<QComboBox>(&m_page, "comboBoxWTAModelType")),
		m_description(child<QLabel>(&m_page, "labelWTAModelTypeDescription")),
		m_temperatureHigh(child<ValidatingLineEdit>(&m_page, "lineEditWTATemperHigh")),
		m_temperatureLow(child<ValidatingLineEdit>(&m_page, "lineEditWTATemperLow")),
		m_humidityHigh(child<ValidatingLineEdit>(&m_page, "lineEditWTARHHigh")),
		m_humidityLow(child<ValidatingLineEdit>(&m_page, "lineEditWTARHLow")),
		m_heat(child<ValidatingLineEdit>(&m_page, "lineEditIndoorHeatConductionCoefficientWTA")),
		m_vapour(child<ValidatingLineEdit>(&m_page, "lineEditIndoorVaporDiffusionCoefficientWTA")),
		m_temperatureCurve(chartModel(&m_page, "widgetChartWTAModelTemperature")),
		m_humidityCurve(chartModel(&m_page, "widgetChartWTAModelRH")),
		m_indoorTemperature(chartModel(&m_page, "widgetChartWTAModelIndoorT")),
		m_indoorHumidity(chartModel(&m_page, "widgetChartWTAModelIndoorRH")),
		m_vapourPressure(chartModel(&m_page, "widgetChartWTAModelVapPressComparison"))
	{}

	/*! The four model fields: upper and lower temperature, upper and lower relative humidity. */
	std::vector<std::string> modelTexts() const {
		return { m_temperatureHigh->text().toStdString(), m_temperatureLow->text().toStdString(),
				 m_humidityHigh->text().toStdString(), m_humidityLow->text().toStdString() };
	}
	bool modelReadOnly() const {
		return m_temperatureHigh->isReadOnly() && m_temperatureLow->isReadOnly() && m_humidityHigh->isReadOnly()
				&& m_humidityLow->isReadOnly();
	}
	bool modelEditable() const {
		return !m_temperatureHigh->isReadOnly() && !m_temperatureLow->isReadOnly() && !m_humidityHigh->isReadOnly()
				&& !m_humidityLow->isReadOnly();
	}
	std::string failure() {
		return previewFailure(&m_page, "labelWTACalculationError", { "widgetChartWTAModelIndoorT", "widgetChartWTAModelIndoorRH",
							  "widgetChartWTAModelVapPressComparison" });
	}

	HyrInterfaceEditWidgetIndoorWTA2014		m_page;
	QComboBox *								m_combo;
	QLabel *								m_description;
	ValidatingLineEdit *					m_temperatureHigh;
	ValidatingLineEdit *					m_temperatureLow;
	ValidatingLineEdit *					m_humidityHigh;
	ValidatingLineEdit *					m_humidityLow;
	ValidatingLineEdit *					m_heat;
	ValidatingLineEdit *					m_vapour;
	CHL::LineSeriesContentModel *			m_temperatureCurve;
	CHL::LineSeriesContentModel *			m_humidityCurve;
	CHL::LineSeriesContentModel *			m_indoorTemperature;
	CHL::LineSeriesContentModel *			m_indoorHumidity;
	CHL::LineSeriesContentModel *			m_vapourPressure;
};

} // namespace


TEST_F(IndoorPagesTest, WTA2014UnsetModelOpensOnTheIncreasedLoadReadOnly) {
	struct Case {
		const char *	m_name;
		bool			m_coefficients;		// the interface holds both coefficients
		double			m_heat;
		double			m_vapour;
	};
	for (const Case & c : { Case{ "no coefficients", false, 8, 2.5e-8 }, Case{ "coefficients", true, 6.5, 3e-8 } }) {
		SCOPED_TRACE(c.m_name);
		WTA2014 p;
		Interface iface;
		iface.m_type = Interface::IT_ENGINEERING_INDOOR;
		// values of the user-defined model play no part in a standard one
		test::setPara(iface, Interface::P_WTA_HIGH_TEMPERATURE, 23, "C");
		if (c.m_coefficients) {
			test::setPara(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 6.5, "W/m2K");
			test::setPara(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, 3e-8, "s/m");
		}
		const std::string before = test::xmlOf(iface);
		p.m_page.populateUi(iface);
		EXPECT_EQ(test::xmlOf(iface), before);
		EXPECT_EQ(p.m_combo->currentIndex(), Interface::WTA_NORMALP5_LOAD);
		EXPECT_EQ(p.m_combo->currentText(), "WTA 6.2 2014 indoor climate model for increased moisture load (plus 5%)");
		EXPECT_EQ(p.m_description->text(), "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for increased moisture load "
				  "(plus 5%). This model should be used for assessments according ISO 15026-2023 and DIN 4108-3-2024 D3");
		EXPECT_EQ(p.modelTexts(), (std::vector<std::string>{ "25", "20", "65", "35" }));
		EXPECT_TRUE(p.modelReadOnly());
		EXPECT_EQ(p.m_heat->value(), c.m_heat);
		EXPECT_EQ(p.m_vapour->value(), c.m_vapour);
		// the preview ran: the model curves are drawn, the location climate is missing
		EXPECT_EQ(p.m_temperatureCurve->seriesCount(), 1);
		EXPECT_EQ(p.failure(), NO_LOCATION);
		EXPECT_TRUE(p.m_page.checkInput());

		Interface out = clearedIndoorInterface();
		p.m_page.storeInput(out);
		EXPECT_EQ(out.m_indoorWTAType, Interface::WTA_NORMALP5_LOAD);
		EXPECT_EQ(test::setNames(out), (std::vector<std::string>{ "CustomIndoorHeatTransferCoefficient",
				  "CustomIndoorVaporTransferCoefficient" }));
		EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), c.m_heat);
		EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m"), c.m_vapour);
		EXPECT_EQ(out.m_para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].IO_unit.name(), "s/m");
	}
}


TEST_F(IndoorPagesTest, WTA2014UserDataShowsStoredValuesAndStoresTheFour) {
	WTA2014 p;
	Interface iface;
	iface.m_indoorWTAType = Interface::WTA_USER_DATA;
	test::setPara(iface, Interface::P_WTA_HIGH_TEMPERATURE, 23, "C");
	p.m_page.populateUi(iface);
	EXPECT_EQ(p.modelTexts(), (std::vector<std::string>{ "23", "20", "65", "35" }));
	EXPECT_TRUE(p.modelEditable());
	EXPECT_EQ(p.m_description->text(), "User-defined values for WTA 6.2 2014 model.");

	// stored in C and %, exactly as shown
	Interface out = clearedIndoorInterface();
	p.m_page.storeInput(out);
	EXPECT_EQ(out.m_indoorWTAType, Interface::WTA_USER_DATA);
	EXPECT_EQ(test::setNames(out), (std::vector<std::string>{ "CustomIndoorHeatTransferCoefficient",
			  "CustomIndoorVaporTransferCoefficient", "WTALowTemperature", "WTAHighTemperature", "WTALowRelativeHumidity",
			  "WTAHighRelativeHumidity" }));
	EXPECT_DOUBLE_EQ(stored(out, Interface::P_WTA_HIGH_TEMPERATURE, "C"), 23);
	EXPECT_EQ(out.m_para[Interface::P_WTA_HIGH_TEMPERATURE].IO_unit.name(), "C");
	EXPECT_DOUBLE_EQ(stored(out, Interface::P_WTA_LOW_RELATIVE_HUMIDITY, "%"), 35);
	EXPECT_EQ(out.m_para[Interface::P_WTA_LOW_RELATIVE_HUMIDITY].IO_unit.name(), "%");
	// a value with more digits than the field shows comes back exactly
	test::setPara(iface, Interface::P_WTA_LOW_TEMPERATURE, 19.123456789012345678, "C");
	p.m_page.populateUi(iface);
	Interface again = clearedIndoorInterface();
	p.m_page.storeInput(again);
	EXPECT_EQ(stored(again, Interface::P_WTA_LOW_TEMPERATURE, "C"), stored(iface, Interface::P_WTA_LOW_TEMPERATURE, "C"));

	// a stored value whose unit does not convert is logged; it and those read after it keep the model's values
	Interface wrong;
	wrong.m_indoorWTAType = Interface::WTA_USER_DATA;
	test::setPara(wrong, Interface::P_WTA_HIGH_TEMPERATURE, 23, "C");
	test::setPara(wrong, Interface::P_WTA_LOW_TEMPERATURE, 18, "C");
	test::setPara(wrong, Interface::P_WTA_HIGH_RELATIVE_HUMIDITY, 300, "K");
	test::setPara(wrong, Interface::P_WTA_LOW_RELATIVE_HUMIDITY, 30, "%");
	test::MessageCapture capture;
	p.m_page.populateUi(wrong);
	EXPECT_EQ(p.modelTexts(), (std::vector<std::string>{ "23", "18", "65", "35" }));
	EXPECT_TRUE(reported(capture, "Invalid data in Interface definition for WTA indoor model.",
						 "[HyrInterfaceEditDialog::on_comboBoxWTAModelType_currentIndexChanged]"));
	// the conversion's own message went first
	EXPECT_GT(capture.count(KOR::MSG_ERROR), 1u);
}


TEST_F(IndoorPagesTest, WTA2014StandardModelAfterUserEditsStoresNoModelValues) {
	WTA2014 p;
	p.m_page.show();
	Interface iface;
	iface.m_indoorWTAType = Interface::WTA_USER_DATA;
	test::setPara(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 7, "W/m2K");
	p.m_page.populateUi(iface);
	enterText(p.m_temperatureHigh, "24");
	enterText(p.m_humidityHigh, "60");
	enterText(p.m_heat, "9");
	EXPECT_EQ(p.modelTexts(), (std::vector<std::string>{ "24", "20", "60", "35" }));

	// a model chosen by the user reloads the stored coefficient and the model's values
	test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_NORMAL_LOAD);
	EXPECT_EQ(p.modelTexts(), (std::vector<std::string>{ "25", "20", "60", "30" }));
	EXPECT_TRUE(p.modelReadOnly());
	EXPECT_EQ(p.m_heat->text(), "7");
	EXPECT_TRUE(p.m_page.checkInput());
	Interface out = clearedIndoorInterface();
	p.m_page.storeInput(out);
	EXPECT_EQ(out.m_indoorWTAType, Interface::WTA_NORMAL_LOAD);
	EXPECT_EQ(test::setNames(out), (std::vector<std::string>{ "CustomIndoorHeatTransferCoefficient",
			  "CustomIndoorVaporTransferCoefficient" }));
	EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 7);
	EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m"), 2.5e-8);

	// back on the user-defined model: the stored values again, not those typed before
	test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_USER_DATA);
	EXPECT_EQ(p.modelTexts(), (std::vector<std::string>{ "25", "20", "65", "35" }));
}


TEST_F(IndoorPagesTest, WTA2014ModelCurvesAndTheirAxes) {
	useLocationYear();
	WTA2014 p;
	p.m_page.show();
	expectChart(&p.m_page, "widgetChartWTAModelTemperature", "", "Ambient temperature [°C]", "Temperature [°C]", false, false);
	expectChart(&p.m_page, "widgetChartWTAModelRH", "", "Ambient temperature [°C]", "Relative humidity [%]", false, false);
	expectChart(&p.m_page, "widgetChartWTAModelIndoorT", "Indoor air temperature", "Time [d]", "Indoor temperature [°C]",
				false, true);
	expectChart(&p.m_page, "widgetChartWTAModelIndoorRH", "Indoor relative humidity", "Time [d]", "Relative humidity [%]",
				false, true);
	expectChart(&p.m_page, "widgetChartWTAModelVapPressComparison", "Comparison of indoor and outdoor vapour pressure",
				"Time [d]", "Vapor pressure [Pa]", true, true);

	Interface iface;
	iface.m_indoorWTAType = Interface::WTA_HIGH_LOAD;
	p.m_page.populateUi(iface);
	ASSERT_EQ(p.m_temperatureCurve->seriesCount(), 1);
	ASSERT_EQ(p.m_humidityCurve->seriesCount(), 1);
	EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0), (Points{ { -10, 20 }, { 10, 20 }, { 20, 25 }, { 25, 25 } }));
	EXPECT_TRUE(fixedLeftAxis(p.m_temperatureCurve, 16, 28));
	expectSeries(p.m_temperatureCurve, 0, "Room Temperature Model", "#a00000", 3);
	EXPECT_EQ(seriesPoints(p.m_humidityCurve, 0), (Points{ { -15, 40 }, { -10, 40 }, { 20, 70 }, { 25, 70 } }));
	EXPECT_TRUE(fixedLeftAxis(p.m_humidityCurve, 20, 80));
	expectSeries(p.m_humidityCurve, 0, "Room Relative Humidity Model", "#100090", 3);
	ASSERT_EQ(p.failure(), "");
	EXPECT_TRUE(fixedLeftAxis(p.m_indoorHumidity, 20, 80));

	// the user-defined model: the axes follow the values the fields hold
	test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_USER_DATA);
	struct Case {
		ValidatingLineEdit *	m_field;
		const char *			m_text;
		bool					m_temperatureFixed;
		bool					m_humidityFixed;
	};
	const Case cases[] = {
		{ p.m_temperatureHigh, "27", false, true },
		{ p.m_temperatureHigh, "25", true, true },
		{ p.m_temperatureLow, "17.5", false, true },
		{ p.m_temperatureLow, "18", true, true },
		{ p.m_humidityHigh, "80", true, false },
		{ p.m_humidityHigh, "75", true, true },
		{ p.m_humidityLow, "21", true, false },
		{ p.m_humidityLow, "22", true, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_field->objectName().toStdString() + " " + c.m_text);
		enterText(c.m_field, c.m_text);
		ASSERT_EQ(p.failure(), "");
		EXPECT_EQ(test::leftAxis(p.m_temperatureCurve).m_automatic, !c.m_temperatureFixed);
		EXPECT_EQ(test::leftAxis(p.m_humidityCurve).m_automatic, !c.m_humidityFixed);
		// the generated relative humidity follows the same band
		EXPECT_EQ(test::leftAxis(p.m_indoorHumidity).m_automatic, !c.m_humidityFixed);
		if (c.m_humidityFixed) {
			EXPECT_TRUE(fixedLeftAxis(p.m_humidityCurve, 20, 80));
			EXPECT_TRUE(fixedLeftAxis(p.m_indoorHumidity, 20, 80));
		}
	}
	EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0), (Points{ { -10, 18 }, { 10, 18 }, { 20, 25 }, { 25, 25 } }));
	EXPECT_EQ(seriesPoints(p.m_humidityCurve, 0), (Points{ { -15, 22 }, { -10, 22 }, { 20, 75 }, { 25, 75 } }));
	// the curves were replaced, never added
	EXPECT_EQ(p.m_temperatureCurve->seriesCount(), 1);
	EXPECT_EQ(p.m_humidityCurve->seriesCount(), 1);
}


TEST_F(IndoorPagesTest, WTA2014BeforePopulatingAndWithInvalidInput) {
	WTA2014 p;
	p.m_page.show();
	// no interface yet: a model change shows its description only
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_EQ(p.m_description->text(), "");
		test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_HIGH_LOAD);
		EXPECT_EQ(p.m_description->text(), "WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for high moisture load.");
		QApplication::processEvents();
		EXPECT_EQ(script.count(), 0);
	}
	EXPECT_EQ(p.modelTexts(), (std::vector<std::string>{ "", "", "", "" }));
	EXPECT_EQ(p.m_temperatureCurve->seriesCount(), 0);

	useLocationYear();
	Interface iface;
	iface.m_indoorWTAType = Interface::WTA_USER_DATA;
	p.m_page.populateUi(iface);
	ASSERT_EQ(p.failure(), "");

	// letters in the lower temperature, then the field is left
	QApplication::setActiveWindow(&p.m_page);
	p.m_temperatureLow->setFocus();
	QTest::keyClick(p.m_temperatureLow, Qt::Key_A, Qt::ControlModifier);
	QTest::keyClicks(p.m_temperatureLow, "warm");
	{
		test::ModalScript script({ test::click(QMessageBox::Ok), test::click(QMessageBox::Ok) });
		QTest::keyClick(p.m_temperatureLow, Qt::Key_Tab);
		QApplication::processEvents();
		// one message box: the focus changes it causes start no second preview
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Input error");
		EXPECT_EQ(script.m_seen[0].m_text, "A valid numeric value is required.");
		EXPECT_EQ(p.m_page.focusWidget(), p.m_temperatureLow);
	}
	EXPECT_EQ(p.failure(), INVALID_INPUT);
	// the curve keeps the last valid lower temperature
	EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0), (Points{ { -10, 20 }, { 10, 20 }, { 20, 25 }, { 25, 25 } }));
	// the series of the last computed run stay
	EXPECT_EQ(p.m_indoorTemperature->seriesCount(), 1);

	// the fields in order: the first invalid one is reported
	for (ValidatingLineEdit * field : { p.m_heat, p.m_vapour, p.m_humidityHigh, p.m_humidityLow, p.m_temperatureHigh,
										p.m_temperatureLow })
	{
		SCOPED_TRACE(field->objectName().toStdString());
		p.m_page.populateUi(iface);
		field->setText(field == p.m_humidityLow ? "101" : field == p.m_temperatureHigh ? "80.5" : "x");
		test::ModalScript order({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(p.m_page.checkInput());
		ASSERT_EQ(order.count(), 1);
		EXPECT_EQ(p.m_page.focusWidget(), field);
	}
	// the two ends of the ranges belong to them
	p.m_page.populateUi(iface);
	p.m_temperatureHigh->setText("80");
	p.m_temperatureLow->setText("-40");
	p.m_humidityHigh->setText("100");
	p.m_humidityLow->setText("0");
	EXPECT_TRUE(p.m_page.checkInput());
	EXPECT_EQ(p.m_temperatureHigh->toolTip(), "");
	p.m_temperatureHigh->setText("-41");
	EXPECT_EQ(p.m_temperatureHigh->toolTip(), "Must be a value between -40 and 80 °C.");
}


TEST_F(IndoorPagesTest, WTA2014PreviewDrawsTheGeneratedClimate) {
	useLocationYear();
	const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
	WTA2014 p;
	p.m_page.populateUi(Interface());
	ASSERT_EQ(p.failure(), "");
	ASSERT_EQ(p.m_indoorTemperature->seriesCount(), 1);
	ASSERT_EQ(p.m_indoorHumidity->seriesCount(), 1);
	ASSERT_EQ(p.m_vapourPressure->seriesCount(), 2);
	expectSeries(p.m_indoorTemperature, 0, "", "#a00000");
	expectSeries(p.m_indoorHumidity, 0, "", "#100090");
	expectSeries(p.m_vapourPressure, 0, "Indoors", "#00b5ec", 2);
	expectSeries(p.m_vapourPressure, 1, "Outdoors", "#3f4c95");

	// increased load, 20/25 C and 35/65 %: the temperature is 20 C up to a running mean of 10 C and
	// 25 C from 20 C; the humidity rises from 35 % at -10 C to 65 % at 20 C
	const std::vector<double> x = seriesX(p.m_indoorTemperature, 0);
	const std::vector<double> t = seriesY(p.m_indoorTemperature, 0);
	const std::vector<double> rh = seriesY(p.m_indoorHumidity, 0);
	ASSERT_EQ(t.size(), 8760u);
	ASSERT_EQ(rh.size(), 8760u);
	EXPECT_DOUBLE_EQ(x[JULY], JULY / 24.0);
	EXPECT_NEAR(t[JANUARY], 20, 1e-9);
	EXPECT_NEAR(t[MARCH], 20, 1e-9);
	EXPECT_NEAR(t[JULY], 25, 1e-9);
	EXPECT_NEAR(rh[JANUARY], 45, 1e-9);
	EXPECT_NEAR(rh[MARCH], 55, 1e-9);
	EXPECT_NEAR(rh[JULY], 65, 1e-9);

	// vapour pressures: indoors 45 % of 2337.12 Pa in January, 65 % of 3166.93 Pa in July;
	// outdoors 70 % of 610.78 Pa and of 2337.12 Pa
	const std::vector<double> indoor = seriesY(p.m_vapourPressure, 0);
	const std::vector<double> outdoor = seriesY(p.m_vapourPressure, 1);
	ASSERT_EQ(indoor.size(), 8760u);
	EXPECT_EQ(seriesX(p.m_vapourPressure, 1)[JULY], x[JULY]);
	EXPECT_NEAR(indoor[JANUARY], 0.45 * psatWater(20), 1e-6);
	EXPECT_NEAR(indoor[JULY], 0.65 * psatWater(25), 1e-6);
	EXPECT_NEAR(outdoor[JANUARY], 0.7 * psatWater(0), 1e-6);
	EXPECT_NEAR(outdoor[JULY], 0.7 * psatWater(20), 1e-6);

	// a second run replaces the values: the low load, 25 and 55 %
	test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_LOW_LOAD);
	ASSERT_EQ(p.failure(), "");
	EXPECT_EQ(p.m_indoorTemperature->seriesCount(), 1);
	EXPECT_EQ(p.m_vapourPressure->seriesCount(), 2);
	EXPECT_NEAR(seriesY(p.m_indoorHumidity, 0)[JANUARY], 25 + 30 * 10.0 / 30, 1e-9);
	EXPECT_NEAR(seriesY(p.m_vapourPressure, 0)[JULY], 0.55 * psatWater(25), 1e-6);

	// failures keep the series but hide them
	test::setLocationClimate(climateFile("absent.c6b"));
	test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_HIGH_LOAD);
	EXPECT_EQ(p.failure(), NO_LOCATION);
	EXPECT_EQ(p.m_vapourPressure->seriesCount(), 2);
	test::setLocationClimate(shortYearWithoutTimePoints());
	{
		test::MessageCapture capture;
		test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_NORMAL_LOAD);
		EXPECT_EQ(p.failure(), NO_LOCATION);
		EXPECT_TRUE(reported(capture, "match neither 8760 hourly values"));
	}
	// hourly data with time points need not be a whole year
	test::setLocationClimate(test::writeLocationClimate(climateFile("days.c6b"), 100, test::januaryJulyTemperature));
	test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_LOW_LOAD);
	EXPECT_EQ(p.failure(), "");
	EXPECT_EQ(seriesY(p.m_indoorTemperature, 0).size(), 100u);
	EXPECT_EQ(seriesY(p.m_vapourPressure, 1).size(), 100u);

	// the previews wrote no file: only the test's climate files are there
	EXPECT_EQ(before, QStringList({ "year.c6b" }));
	EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
			  QStringList({ "days.c6b", "short.c6b", "year.c6b" }));
}


// *** WTA 6.2 (2025) ***

namespace {

/*! The WTA 2025 page with its widgets and chart models. */
struct WTA2025 {
	WTA2025() :
		m_page(nullptr),
		m_combo(child<QComboBox>(&m_page, "comboBoxWTAModelType")),
		m_description(child<QLabel>(&m_page, "labelWTAModelTypeDescription")),
		m_cap(child<QCheckBox>(&m_page, "checkBoxIndoorCooling")),
		m_fields{ child<ValidatingLineEdit>(&m_page, "lineEditWTATemperHigh"), child<ValidatingLineEdit>(&m_page, "lineEditWTATemperLow"),
				  child<ValidatingLineEdit>(&m_page, "lineEditWTAmLoadHigh"), child<ValidatingLineEdit>(&m_page, "lineEditWTAmLoadLow") },
		m_heat(child<ValidatingLineEdit>(&m_page, "lineEditIndoorHeatConductionCoefficientWTA")),
		m_vapour(child<ValidatingLineEdit>(&m_page, "lineEditIndoorVaporDiffusionCoefficientWTA")),
		m_temperatureCurve(chartModel(&m_page, "widgetChartWTAModelTemperature")),
		m_loadCurve(chartModel(&m_page, "widgetChartWTAModelRH")),
		m_indoorTemperature(chartModel(&m_page, "widgetChartWTAModelIndoorT")),
		m_indoorHumidity(chartModel(&m_page, "widgetChartWTAModelIndoorRH")),
		m_vapourPressure(chartModel(&m_page, "widgetChartWTAModelVapPressComparison"))
	{}

	/*! Upper and lower temperature, upper and lower moisture load. */
	std::vector<double> modelValues() const {
		std::vector<double> v;
		for (const ValidatingLineEdit * f : m_fields)
			v.push_back(f->value());
		return v;
	}
	bool modelReadOnly() const {
		bool readOnly = true;
		for (const ValidatingLineEdit * f : m_fields)
			readOnly = readOnly && f->isReadOnly();
		return readOnly;
	}
	std::string failure() {
		return previewFailure(&m_page, "labelWTACalculationError", { "widgetChartWTAModelIndoorT", "widgetChartWTAModelIndoorRH",
							  "widgetChartWTAModelVapPressComparison" });
	}

	HyrInterfaceEditWidgetIndoorWTA2025		m_page;
	QComboBox *								m_combo;
	QLabel *								m_description;
	QCheckBox *								m_cap;
	std::vector<ValidatingLineEdit *>		m_fields;
	ValidatingLineEdit *					m_heat;
	ValidatingLineEdit *					m_vapour;
	CHL::LineSeriesContentModel *			m_temperatureCurve;
	CHL::LineSeriesContentModel *			m_loadCurve;
	CHL::LineSeriesContentModel *			m_indoorTemperature;
	CHL::LineSeriesContentModel *			m_indoorHumidity;
	CHL::LineSeriesContentModel *			m_vapourPressure;
};

} // namespace


TEST_F(IndoorPagesTest, WTA2025ClassesFixTheCurvesOnFixedAxes) {
	WTA2025 p;
	expectChart(&p.m_page, "widgetChartWTAModelRH", "", "Ambient temperature [°C]", "Moisture load [g/m3]", false, false);
	expectChart(&p.m_page, "widgetChartWTAModelVapPressComparison", "Comparison of indoor and outdoor vapour pressure",
				"Time [d]", "Vapor pressure [Pa]", true, true);
	ASSERT_EQ(p.m_combo->count(), 4);
	p.m_page.populateUi(Interface());
	struct Case {
		Interface::indoorWTAType_t	m_class;
		const char *				m_name;
		double						m_upperLoad;
		double						m_lowerLoad;
	};
	const Case cases[] = {
		{ Interface::WTA_LOW_LOAD, "WTA 6.2 2025 indoor climate model for low moisture load", 3.25, 0 },
		{ Interface::WTA_NORMAL_LOAD, "WTA 6.2 2025 indoor climate model for normal moisture load", 4.25, 0.25 },
		{ Interface::WTA_NORMALP5_LOAD, "WTA 6.2 2025 indoor climate model for increased moisture load", 5.25, 0.5 },
		{ Interface::WTA_HIGH_LOAD, "WTA 6.2 2025 indoor climate model for high moisture load", 6.25, 0.75 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		EXPECT_EQ(p.m_combo->itemText(c.m_class), c.m_name);
		EXPECT_EQ(p.m_combo->itemData(c.m_class).toInt(), c.m_class);
		test::choose(&p.m_page, "comboBoxWTAModelType", c.m_class);
		EXPECT_EQ(p.modelValues(), (std::vector<double>{ 25, 21, c.m_upperLoad, c.m_lowerLoad }));
		EXPECT_TRUE(p.modelReadOnly());
		EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0), (Points{ { -10, 21 }, { 10, 21 }, { 20, 25 }, { 25, 25 } }));
		EXPECT_EQ(seriesPoints(p.m_loadCurve, 0), (Points{ { -10, c.m_upperLoad }, { -5, c.m_upperLoad }, { 20, c.m_lowerLoad },
														   { 25, c.m_lowerLoad } }));
		EXPECT_TRUE(fixedLeftAxis(p.m_temperatureCurve, 16, 28));
		EXPECT_TRUE(fixedLeftAxis(p.m_loadCurve, -1, 8));
	}
	expectSeries(p.m_temperatureCurve, 0, "Room Temperature Model", "#a00000", 3);
	expectSeries(p.m_loadCurve, 0, "Room Moisture Load Model", "#100090", 3);
	EXPECT_EQ(p.m_loadCurve->seriesCount(), 1);

	// without the cap the slope from 10 to 20 C goes on: 25 + (25 - 21) / 10 * 5 = 27 C at 25 C
	p.m_cap->setChecked(false);
	EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0).back(), std::make_pair(25.0, 27.0));
	EXPECT_TRUE(fixedLeftAxis(p.m_temperatureCurve, 16, 28));
	p.m_cap->setChecked(true);
	EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0).back(), std::make_pair(25.0, 25.0));
}


TEST_F(IndoorPagesTest, WTA2025OpensStoredSettingsAndStoresClassFlagAndCoefficients) {
	WTA2025 p;
	// an interface without class: the increased load, the cap on without a flag
	Interface iface;
	p.m_page.populateUi(iface);
	EXPECT_EQ(p.m_combo->currentIndex(), Interface::WTA_NORMALP5_LOAD);
	EXPECT_EQ(p.m_description->text(),
			  "WTA 6.2 2025 indoor climate model for increased moisture load. This model should be used for assessments.");
	EXPECT_EQ(p.modelValues(), (std::vector<double>{ 25, 21, 5.25, 0.5 }));
	EXPECT_TRUE(p.m_cap->isChecked());
	EXPECT_EQ(p.m_heat->value(), 8);
	EXPECT_EQ(p.m_vapour->value(), 2.5e-8);
	EXPECT_TRUE(p.m_page.checkInput());

	struct Case {
		int			m_stored;		// class; -1 no flag
		int			m_flag;			// -1 no flag, else its state
		int			m_shown;
		bool		m_capShown;
	};
	// the user-defined class has no entry: it opens as the normal class, whose loads the data
	// model gives it, and is stored as that
	const Case cases[] = {
		{ Interface::WTA_LOW_LOAD, 0, Interface::WTA_LOW_LOAD, false },
		{ Interface::WTA_HIGH_LOAD, 1, Interface::WTA_HIGH_LOAD, true },
		{ Interface::WTA_USER_DATA, -1, Interface::WTA_NORMAL_LOAD, true },
		{ Interface::NUM_WTA, 0, Interface::WTA_NORMALP5_LOAD, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_stored);
		Interface s;
		s.m_indoorWTAType = static_cast<Interface::indoorWTAType_t>(c.m_stored);
		if (c.m_flag >= 0)
			test::setFlag(s, Interface::F_USE_INDOOR_COOLING, c.m_flag == 1);
		test::setPara(s, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 7.25, "W/m2K");
		// model values are the class's, whatever is stored
		test::setPara(s, Interface::P_WTA_HIGH_TEMPERATURE, 30, "C");
		p.m_page.populateUi(s);
		EXPECT_EQ(p.m_combo->currentIndex(), c.m_shown);
		EXPECT_EQ(p.m_cap->isChecked(), c.m_capShown);
		EXPECT_EQ(p.modelValues()[0], 25);
		EXPECT_TRUE(p.modelReadOnly());
		Interface out = clearedIndoorInterface();
		p.m_page.storeInput(out);
		EXPECT_EQ(out.m_indoorWTAType, c.m_shown);
		EXPECT_EQ(test::setNames(out), (std::vector<std::string>{ "CustomIndoorHeatTransferCoefficient",
				  "CustomIndoorVaporTransferCoefficient", "UseIndoorCooling" }));
		EXPECT_EQ(out.m_flag[Interface::F_USE_INDOOR_COOLING].m_state, c.m_capShown);
		EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 7.25);
	}

	// chosen by the user: the low load with the cap off stores class 0, the flag off and the coefficients
	p.m_page.populateUi(iface);
	test::choose(&p.m_page, "comboBoxWTAModelType", Interface::WTA_LOW_LOAD);
	p.m_cap->setChecked(false);
	Interface out = clearedIndoorInterface();
	p.m_page.storeInput(out);
	EXPECT_EQ(out.m_indoorWTAType, Interface::WTA_LOW_LOAD);
	EXPECT_EQ(test::setNames(out), (std::vector<std::string>{ "CustomIndoorHeatTransferCoefficient",
			  "CustomIndoorVaporTransferCoefficient", "UseIndoorCooling" }));
	EXPECT_FALSE(out.m_flag[Interface::F_USE_INDOOR_COOLING].m_state);
	EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m"), 2.5e-8);
	// the reset of the preset page switches the cap on again
	p.m_page.resetToDefaults();
	EXPECT_TRUE(p.m_cap->isChecked());
	EXPECT_EQ(p.m_combo->currentIndex(), Interface::WTA_NORMALP5_LOAD);
}


TEST_F(IndoorPagesTest, WTA2025PreviewFollowsTheMoistureLoadAndTheCap) {
	useLocationYear(hotJulyTemperature);
	WTA2025 p;
	p.m_page.populateUi(Interface());
	ASSERT_EQ(p.failure(), "");
	// January (running and daily mean 0 C): 21 C indoors; the increased load falls from 5.25 g/m3
	// at -5 C to 0.5 g/m3 at 20 C, 0.8 * 5.25 + 0.2 * 0.5 = 4.3 g/m3 at 0 C over the outdoor
	// vapour density 0.7 * 610.78 Pa / (R_v * 273.15 K)
	const double outdoorDensity = 0.7 * psatWater(0) / (R_V * 273.15);
	const double indoorPressure = (outdoorDensity + 4.3e-3) * R_V * (21 + 273.15);
	const std::vector<double> t = seriesY(p.m_indoorTemperature, 0);
	const std::vector<double> rh = seriesY(p.m_indoorHumidity, 0);
	ASSERT_EQ(rh.size(), 8760u);
	EXPECT_NEAR(t[JANUARY], 21, 1e-9);
	EXPECT_NEAR(rh[JANUARY], 100 * indoorPressure / psatWater(21), 1e-6);
	EXPECT_NEAR(seriesY(p.m_vapourPressure, 0)[JANUARY], indoorPressure, 1e-6);
	// the relative humidity is drawn from 0 to 100 %
	EXPECT_TRUE(fixedLeftAxis(p.m_indoorHumidity, 0, 100));
	// July at 24 C: the cap holds 25 C
	EXPECT_NEAR(t[JULY], 25, 1e-9);

	// toggling the cap recomputes curves and preview: 25 + 0.4 * (24 - 20) = 26.6 C
	QSignalSpy changed(p.m_indoorTemperature, &CHL::LineSeriesContentModel::seriesChanged);
	p.m_cap->setChecked(false);
	EXPECT_GT(changed.count(), 0);
	EXPECT_EQ(p.failure(), "");
	EXPECT_NEAR(seriesY(p.m_indoorTemperature, 0)[JULY], 26.6, 1e-9);
	EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0).back(), std::make_pair(25.0, 27.0));
	EXPECT_EQ(p.m_indoorTemperature->seriesCount(), 1);
	EXPECT_EQ(p.m_vapourPressure->seriesCount(), 2);
	// and the preview converted the switched-off cap
	Interface out = clearedIndoorInterface();
	p.m_page.storeInput(out);
	EXPECT_FALSE(out.m_flag[Interface::F_USE_INDOOR_COOLING].m_state);
}


// *** ASHRAE 160 simplified ***

namespace {

/*! The ASHRAE 160 simplified page with its widgets and chart models. */
struct Simplified {
	Simplified() :
		m_page(nullptr),
		m_cooling(child<QCheckBox>(&m_page, "checkBoxUseCooling")),
		m_heat(child<ValidatingLineEdit>(&m_page, "lineEditHeatConductionCoefficient")),
		m_vapour(child<ValidatingLineEdit>(&m_page, "lineEditVaporDiffusionCoefficient")),
		m_temperatureCurve(chartModel(&m_page, "widgetChartTemperatureFunction")),
		m_humidityCurve(chartModel(&m_page, "widgetChartRelativeHumidityFunction")),
		m_indoorTemperature(chartModel(&m_page, "widgetChartIndoorTemperature")),
		m_indoorHumidity(chartModel(&m_page, "widgetChartIndoorRelativeHumidity")),
		m_vapourPressure(chartModel(&m_page, "widgetChartVaporPressureComparison"))
	{}
	std::string failure() {
		return previewFailure(&m_page, "labelCalculationError", { "widgetChartIndoorTemperature",
							  "widgetChartIndoorRelativeHumidity", "widgetChartVaporPressureComparison" });
	}

	HyrInterfaceEditWidgetIndoorASHRAE160Simplified	m_page;
	QCheckBox *										m_cooling;
	ValidatingLineEdit *							m_heat;
	ValidatingLineEdit *							m_vapour;
	CHL::LineSeriesContentModel *					m_temperatureCurve;
	CHL::LineSeriesContentModel *					m_humidityCurve;
	CHL::LineSeriesContentModel *					m_indoorTemperature;
	CHL::LineSeriesContentModel *					m_indoorHumidity;
	CHL::LineSeriesContentModel *					m_vapourPressure;
};

} // namespace


TEST_F(IndoorPagesTest, SimplifiedNewPageShowsTheDefaultsAndTheMethodCurves) {
	Simplified p;
	EXPECT_TRUE(p.m_cooling->isChecked());
	EXPECT_EQ(p.m_heat->text(), "8");
	EXPECT_EQ(p.m_vapour->value(), 2.5e-8);
	// the constructor's preview: curves drawn, no location climate
	EXPECT_EQ(p.failure(), NO_LOCATION);
	expectChart(&p.m_page, "widgetChartTemperatureFunction", "", "Outdoor temperature [°C]", "Indoor temperature [°C]", false, false);
	expectChart(&p.m_page, "widgetChartRelativeHumidityFunction", "", "Outdoor temperature [°C]", "Relative humidity [%]",
				false, false);
	expectChart(&p.m_page, "widgetChartIndoorTemperature", "Indoor air temperature", "Time [d]", "Indoor temperature [°C]",
				false, true);
	expectChart(&p.m_page, "widgetChartIndoorRelativeHumidity", "Indoor relative humidity", "Time [d]", "Relative humidity [%]",
				false, true);
	expectChart(&p.m_page, "widgetChartVaporPressureComparison", "Comparison of indoor and outdoor vapor pressure", "Time [d]",
				"Vapor pressure [Pa]", true, true);
	ASSERT_EQ(p.m_temperatureCurve->seriesCount(), 1);
	EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0), (Points{ { -15, 21.1 }, { 18.3, 21.1 }, { 21.1, 23.9 }, { 30, 23.9 } }));
	EXPECT_TRUE(fixedLeftAxis(p.m_temperatureCurve, 20, 26));
	expectSeries(p.m_temperatureCurve, 0, "", "#a00000", 3);
	EXPECT_EQ(seriesPoints(p.m_humidityCurve, 0), (Points{ { -15, 40 }, { -10, 40 }, { 20, 70 }, { 25, 70 } }));
	EXPECT_TRUE(fixedLeftAxis(p.m_humidityCurve, 35, 75));
	expectSeries(p.m_humidityCurve, 0, "", "#100090", 3);

	// without air conditioning the indoor temperature rises on to 32.8 C at 30 C outdoors
	p.m_cooling->setChecked(false);
	EXPECT_EQ(seriesPoints(p.m_temperatureCurve, 0).back(), std::make_pair(30.0, 32.8));
	EXPECT_TRUE(fixedLeftAxis(p.m_temperatureCurve, 20, 36));
	EXPECT_EQ(p.m_temperatureCurve->seriesCount(), 1);
	Interface out = clearedIndoorInterface();
	p.m_page.storeInput(out);
	EXPECT_EQ(out.m_type, Interface::IT_ENGINEERING_INDOOR);
	EXPECT_EQ(out.m_otherSideType, Interface::OS_INDOOR);
	EXPECT_EQ(out.m_climateTypeIndoor, Interface::CTI_ASHRAE160_SIMPLIFIED);
	EXPECT_EQ(test::setNames(out), (std::vector<std::string>{ "CustomIndoorHeatTransferCoefficient",
			  "CustomIndoorVaporTransferCoefficient", "UseIndoorCooling" }));
	EXPECT_EQ(out.m_flag[Interface::F_USE_INDOOR_COOLING].m_name, "UseIndoorCooling");
	EXPECT_FALSE(out.m_flag[Interface::F_USE_INDOOR_COOLING].m_state);
	EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"), 8);
	EXPECT_EQ(out.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].IO_unit.name(), "W/m2K");
	EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m"), 2.5e-8);
}


TEST_F(IndoorPagesTest, SimplifiedShowsStoredSettingsAndChecksTheCoefficients) {
	Simplified p;
	p.m_page.show();
	struct Open {
		int		m_flag;			// -1 none, else its state
		bool	m_checked;
	};
	for (const Open & o : { Open{ -1, true }, Open{ 0, false }, Open{ 1, true } }) {
		Interface iface;
		if (o.m_flag >= 0)
			test::setFlag(iface, Interface::F_USE_INDOOR_COOLING, o.m_flag == 1);
		test::setPara(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 6.123456789012345678, "W/m2K");
		p.m_page.populateUi(iface);
		EXPECT_EQ(p.m_cooling->isChecked(), o.m_checked) << o.m_flag;
		Interface out = clearedIndoorInterface();
		p.m_page.storeInput(out);
		EXPECT_EQ(stored(out, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"),
				  stored(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K"));
	}

	struct Case {
		ValidatingLineEdit *	m_field;
		const char *			m_text;
		const char *			m_message;		// null: accepted
	};
	const Case cases[] = {
		{ p.m_heat, "0", nullptr },
		{ p.m_heat, "10000", nullptr },
		{ p.m_heat, "10000.5", "A valid heat transfer coefficient is required." },
		{ p.m_heat, "eight", "A valid heat transfer coefficient is required." },
		{ p.m_vapour, "0", nullptr },
		{ p.m_vapour, "100", nullptr },
		{ p.m_vapour, "-0.1", "A valid vapor diffusion coefficient is required." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_field->objectName().toStdString() + " " + c.m_text);
		p.m_page.populateUi(Interface());
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		enterText(c.m_field, c.m_text);
		// the preview tests silently
		QApplication::processEvents();
		EXPECT_EQ(script.count(), 0);
		EXPECT_EQ(p.failure(), c.m_message == nullptr ? NO_LOCATION : INVALID_INPUT);
		EXPECT_EQ(p.m_page.checkInput(), c.m_message == nullptr);
		if (c.m_message != nullptr) {
			ASSERT_EQ(script.count(), 1);
			EXPECT_EQ(script.m_seen[0].m_title, "Input error");
			EXPECT_EQ(script.m_seen[0].m_text, c.m_message);
			EXPECT_EQ(p.m_page.focusWidget(), c.m_field);
		}
	}
	p.m_heat->setText("-1");
	EXPECT_EQ(p.m_heat->toolTip(), "Must be a value between 0 and 10000 W/m2K.");
	p.m_vapour->setText("101");
	EXPECT_EQ(p.m_vapour->toolTip(), "Must be a value between 0 and 100 s/m.");
	// an invalid coefficient still leaves the curves drawn
	EXPECT_EQ(p.m_temperatureCurve->seriesCount(), 1);
}


TEST_F(IndoorPagesTest, SimplifiedPreviewOfTheLocationYear) {
	useLocationYear(hotJulyTemperature);
	Simplified p;
	ASSERT_EQ(p.failure(), "");
	// January: 21.1 C and 40 % + (0 + 10) % = 50 %; March (10 C): 21.1 C and 60 %; July (24 C):
	// 24 + 2.8 C capped at 23.9 C with air conditioning, 70 %
	const std::vector<double> t = seriesY(p.m_indoorTemperature, 0);
	const std::vector<double> rh = seriesY(p.m_indoorHumidity, 0);
	ASSERT_EQ(t.size(), 8760u);
	EXPECT_NEAR(t[JANUARY], 21.1, 1e-9);
	EXPECT_NEAR(t[MARCH], 21.1, 1e-9);
	EXPECT_NEAR(t[JULY], 23.9, 1e-9);
	EXPECT_NEAR(rh[JANUARY], 50, 1e-9);
	EXPECT_NEAR(rh[MARCH], 60, 1e-9);
	EXPECT_NEAR(rh[JULY], 70, 1e-9);
	EXPECT_TRUE(fixedLeftAxis(p.m_indoorHumidity, 35, 75));
	EXPECT_NEAR(seriesY(p.m_vapourPressure, 0)[JANUARY], 0.5 * psatWater(21.1), 1e-6);
	EXPECT_NEAR(seriesY(p.m_vapourPressure, 1)[JULY], 0.7 * psatWater(24), 1e-6);
	expectSeries(p.m_vapourPressure, 0, "Indoors", "#00b5ec", 2);
	expectSeries(p.m_vapourPressure, 1, "Outdoors", "#3f4c95");
	expectSeries(p.m_indoorTemperature, 0, "", "#a00000");

	// a second run: the same series, new values (26.8 C without air conditioning)
	p.m_cooling->setChecked(false);
	ASSERT_EQ(p.failure(), "");
	EXPECT_EQ(p.m_indoorTemperature->seriesCount(), 1);
	EXPECT_EQ(p.m_indoorHumidity->seriesCount(), 1);
	EXPECT_EQ(p.m_vapourPressure->seriesCount(), 2);
	EXPECT_NEAR(seriesY(p.m_indoorTemperature, 0)[JULY], 26.8, 1e-9);

	// location data that are no hourly year: refused with the reason in the error output
	test::setLocationClimate(shortYearWithoutTimePoints());
	{
		test::MessageCapture capture;
		enterText(p.m_heat, "7");
		EXPECT_EQ(p.failure(), NO_LOCATION);
		EXPECT_TRUE(reported(capture, "match neither 8760 hourly values"));
	}
	EXPECT_EQ(p.m_vapourPressure->seriesCount(), 2);
	ASSERT_TRUE(test::writeText(QString::fromStdString(climateFile("broken.c6b")), "not a climate file"));
	test::setLocationClimate(climateFile("broken.c6b"));
	{
		test::MessageCapture capture;
		enterText(p.m_heat, "8");
		EXPECT_EQ(p.failure(), NO_LOCATION);
		EXPECT_GT(capture.count(KOR::MSG_ERROR), 0u);
	}
}


// *** ASHRAE 160 intermediate ***

namespace {

/*! The ASHRAE 160 intermediate page with its widgets and chart models. */
struct Intermediate {
	Intermediate() :
		m_page(nullptr),
		m_airConditioning(child<QCheckBox>(&m_page, "checkBoxAirConditioning")),
		m_group(child<QGroupBox>(&m_page, "groupBoxNoHVAC")),
		m_occupancy(child<QComboBox>(&m_page, "comboBoxOccupancyType")),
		m_ventilation(child<QComboBox>(&m_page, "comboBoxVentilationMode")),
		m_bedrooms(child<QSpinBox>(&m_page, "spinBoxBedrooms")),
		m_jettedTub(child<QCheckBox>(&m_page, "checkBoxJettedTub")),
		m_dehumidification(child<QCheckBox>(&m_page, "checkBoxDehumidification")),
		m_heat(child<ValidatingLineEdit>(&m_page, "lineEditHeatConductionCoefficient")),
		m_vapour(child<ValidatingLineEdit>(&m_page, "lineEditVaporDiffusionCoefficient")),
		m_airChange(child<ValidatingLineEdit>(&m_page, "lineEditAirChangeUser")),
		m_moistureLoad(child<ValidatingLineEdit>(&m_page, "lineEditMoistureLoadUserDefined")),
		m_volume(child<ValidatingLineEdit>(&m_page, "lineEditBuildingVolume")),
		m_setpoint(child<ValidatingLineEdit>(&m_page, "lineEditMaxHumiditySetPoint")),
		m_indoorTemperature(chartModel(&m_page, "widgetChartIndoorTemperature")),
		m_indoorHumidity(chartModel(&m_page, "widgetChartIndoorRelativeHumidity"))
	{}

	/*! Occupancy and ventilation data, the three check boxes, the bedrooms and the six fields'
		texts, in the order of the record.
	*/
	std::vector<std::string> shown() const {
		return { m_occupancy->currentData().toString().toStdString(), m_ventilation->currentData().toString().toStdString(),
				 m_airConditioning->isChecked() ? "AC" : "-", m_dehumidification->isChecked() ? "dehumidify" : "-",
				 m_bedrooms->text().toStdString(), m_jettedTub->isChecked() ? "tub" : "-",
				 m_moistureLoad->text().toStdString(), m_volume->text().toStdString(), m_airChange->text().toStdString(),
				 m_setpoint->text().toStdString(), m_heat->text().toStdString(),
				 // the exponent letter follows the number locale
				 QString::number(m_vapour->value()).toStdString() };
	}
	/*! Which of the inputs the enabling rules switch are enabled: moisture load (with label),
		air change (with label), set point (with label), bedrooms (with label).
	*/
	std::vector<bool> enabled() {
		const auto both = [this](QWidget * w, const char * labelName) {
			const bool on = w->isEnabled();
			EXPECT_EQ(child<QLabel>(&m_page, labelName)->isEnabled(), on) << labelName;
			return on;
		};
		return { both(m_moistureLoad, "labelUserDefinedMoistureLoad"), both(m_airChange, "labelUserDefinedAirChange"),
				 both(m_setpoint, "labelMaxHumiditySetPoint"), both(m_bedrooms, "labelBedrooms") };
	}
	std::string failure() {
		return previewFailure(&m_page, "labelCalculationError", { "widgetChartIndoorTemperature",
							  "widgetChartIndoorRelativeHumidity" });
	}

	HyrInterfaceEditWidgetIndoorASHRAE160Intermediate	m_page;
	QCheckBox *											m_airConditioning;
	QGroupBox *											m_group;
	QComboBox *											m_occupancy;
	QComboBox *											m_ventilation;
	QSpinBox *											m_bedrooms;
	QCheckBox *											m_jettedTub;
	QCheckBox *											m_dehumidification;
	ValidatingLineEdit *								m_heat;
	ValidatingLineEdit *								m_vapour;
	ValidatingLineEdit *								m_airChange;
	ValidatingLineEdit *								m_moistureLoad;
	ValidatingLineEdit *								m_volume;
	ValidatingLineEdit *								m_setpoint;
	CHL::LineSeriesContentModel *						m_indoorTemperature;
	CHL::LineSeriesContentModel *						m_indoorHumidity;
};

const std::vector<std::string> INTERMEDIATE_DEFAULTS = { "0", "0", "-", "-", "1", "-", "288", "250", "0.2", "50", "8", "2.5e-08" };

/*! What storeInput() of the intermediate page always writes. */
const std::vector<std::string> INTERMEDIATE_NAMES = { "CustomIndoorHeatTransferCoefficient",
	"CustomIndoorVaporTransferCoefficient", "ASHRAE160Bedrooms", "ASHRAE160MoistureGenerationRate", "ASHRAE160BuildingVolume",
	"ASHRAE160AirChangeRate", "ASHRAE160HumiditySetpoint", "UseIndoorCooling", "ASHRAE160JettedTub", "ASHRAE160Dehumidify" };

} // namespace


TEST_F(IndoorPagesTest, IntermediateNewPageShowsTheDefaults) {
	Intermediate p;
	EXPECT_EQ(p.shown(), INTERMEDIATE_DEFAULTS);
	EXPECT_EQ(p.enabled(), (std::vector<bool>{ false, false, false, true }));
	EXPECT_TRUE(p.m_group->isEnabled());
	EXPECT_EQ(p.m_occupancy->itemText(0), "Residential moisture generation");
	EXPECT_EQ(p.m_occupancy->itemText(1), "User-defined moisture generation");
	ASSERT_EQ(p.m_ventilation->count(), 3);
	EXPECT_EQ(p.m_ventilation->itemText(2), "User-defined ventilation");
	EXPECT_EQ(p.failure(), NO_LOCATION);
	expectChart(&p.m_page, "widgetChartIndoorTemperature", "Indoor air temperature", "Time [d]", "Indoor temperature [°C]",
				false, true);
	expectChart(&p.m_page, "widgetChartIndoorRelativeHumidity", "Indoor relative humidity", "Time [d]", "Relative humidity [%]",
				false, true);
	EXPECT_TRUE(fixedLeftAxis(p.m_indoorHumidity, 0, 100));
	EXPECT_TRUE(p.m_page.checkInput());

	// the enabling rules
	p.m_airConditioning->click();
	EXPECT_FALSE(p.m_group->isEnabled());
	EXPECT_FALSE(p.m_volume->isEnabled());
	EXPECT_FALSE(p.m_bedrooms->isEnabled());
	p.m_airConditioning->click();
	test::choose(&p.m_page, "comboBoxOccupancyType", Interface::ASO_USER_DEFINED_MOISTURE);
	test::choose(&p.m_page, "comboBoxVentilationMode", Interface::ASV_USER_DEFINED);
	p.m_dehumidification->click();
	EXPECT_EQ(p.enabled(), (std::vector<bool>{ true, true, true, false }));
	EXPECT_TRUE(p.m_jettedTub->isEnabled());
	test::choose(&p.m_page, "comboBoxVentilationMode", Interface::ASV_DEFAULT_AIRTIGHT);
	EXPECT_EQ(p.enabled(), (std::vector<bool>{ true, false, true, false }));

	// the page's defaults once more
	p.m_page.resetToDefaults();
	EXPECT_EQ(p.shown(), INTERMEDIATE_DEFAULTS);
	EXPECT_EQ(p.enabled(), (std::vector<bool>{ false, false, false, true }));
	Interface out = clearedIndoorInterface();
	p.m_page.storeInput(out);
	EXPECT_EQ(test::setNames(out), INTERMEDIATE_NAMES);
	EXPECT_EQ(out.m_indoorASHRAE160Occupancy, Interface::ASO_RESIDENTIAL);
	EXPECT_EQ(out.m_indoorASHRAE160Ventilation, Interface::ASV_DEFAULT_STANDARD);
	// 288 g/h are the record's 8e-5 kg/s
	EXPECT_NEAR(stored(out, Interface::P_ASHRAE160_MOISTURE_GENERATION_RATE, "kg/s"), 8e-5, 1e-18);
	EXPECT_DOUBLE_EQ(stored(out, Interface::P_ASHRAE160_HUMIDITY_SETPOINT, "---"), 0.5);
}


TEST_F(IndoorPagesTest, IntermediateShowsStoredValuesAndStoresThemBack) {
	Intermediate p;
	// another interface first: its settings must not carry over
	Interface other;
	other.m_indoorASHRAE160Occupancy = Interface::ASO_USER_DEFINED_MOISTURE;
	test::setFlag(other, Interface::F_ASHRAE160_DEHUMIDIFY, true);
	test::setPara(other, Interface::P_ASHRAE160_BUILDING_VOLUME, 150, "m3");
	test::setPara(other, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 5, "W/m2K");
	test::setPara(other, Interface::P_ASHRAE160_MOISTURE_GENERATION_RATE, 500, "g/h");
	p.m_page.populateUi(other);
	EXPECT_EQ(p.enabled(), (std::vector<bool>{ true, false, true, false }));

	Interface iface = clearedIndoorInterface();
	iface.m_name = "Inside";
	iface.m_otherSideType = Interface::OS_INDOOR;
	iface.m_climateTypeIndoor = Interface::CTI_ASHRAE160_INTERMEDIATE;
	iface.m_indoorASHRAE160Occupancy = Interface::ASO_RESIDENTIAL;
	iface.m_indoorASHRAE160Ventilation = Interface::ASV_USER_DEFINED;
	test::setFlag(iface, Interface::F_USE_INDOOR_COOLING, true);
	test::setFlag(iface, Interface::F_ASHRAE160_JETTED_TUB, false);
	test::setFlag(iface, Interface::F_ASHRAE160_DEHUMIDIFY, false);
	test::setPara(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, 12, "W/m2K");
	test::setPara(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, 3e-8, "s/m");
	test::setPara(iface, Interface::P_ASHRAE160_BEDROOMS, 3, "---");
	test::setPara(iface, Interface::P_ASHRAE160_MOISTURE_GENERATION_RATE, 288.123456789012345, "g/h");
	test::setPara(iface, Interface::P_ASHRAE160_BUILDING_VOLUME, 400, "m3");
	test::setPara(iface, Interface::P_ASHRAE160_AIR_CHANGE_RATE, 0.5, "1/h");
	test::setPara(iface, Interface::P_ASHRAE160_HUMIDITY_SETPOINT, 55, "%");
	p.m_page.populateUi(iface);
	EXPECT_EQ(p.shown(), (std::vector<std::string>{ "0", "2", "AC", "-", "3", "-", "288.123456789012", "400", "0.5", "55", "12",
												   "3e-08" }));
	// air conditioning disables the whole group; within it the user-defined air change is enabled
	EXPECT_FALSE(p.m_group->isEnabled());
	EXPECT_FALSE(p.m_airChange->isEnabled());
	EXPECT_TRUE(p.m_airChange->isEnabledTo(p.m_group));
	EXPECT_FALSE(p.m_moistureLoad->isEnabledTo(p.m_group));
	EXPECT_TRUE(p.m_bedrooms->isEnabledTo(p.m_group));
	EXPECT_FALSE(p.m_setpoint->isEnabled());
	EXPECT_TRUE(p.m_page.checkInput());

	// stored back: exactly what was stored, every field of the disabled group included
	Interface out = clearedIndoorInterface();
	out.m_name = "Inside";
	p.m_page.storeInput(out);
	EXPECT_EQ(test::setNames(out), INTERMEDIATE_NAMES);
	EXPECT_EQ(test::xmlOf(out), test::xmlOf(iface));

	// stored bedrooms are truncated and kept within the spin box
	struct Case {
		double	m_stored;
		int		m_shown;
	};
	for (const Case & c : { Case{ 2.9, 2 }, Case{ 0, 1 }, Case{ 25, 20 }, Case{ -3.5, 1 }, Case{ 1e300, 20 } }) {
		SCOPED_TRACE(c.m_stored);
		Interface b;
		test::setPara(b, Interface::P_ASHRAE160_BEDROOMS, c.m_stored, "---");
		p.m_page.populateUi(b);
		EXPECT_EQ(p.m_bedrooms->value(), c.m_shown);
		Interface bOut = clearedIndoorInterface();
		p.m_page.storeInput(bOut);
		EXPECT_EQ(stored(bOut, Interface::P_ASHRAE160_BEDROOMS, "---"), c.m_shown);
	}
}


TEST_F(IndoorPagesTest, IntermediateChecksTheFieldsTheChoicesNeed) {
	Intermediate p;
	p.m_page.show();
	p.m_page.populateUi(Interface());
	// a building volume of 0 is no volume; 100000 m3 is
	p.m_volume->setText("0");
	EXPECT_EQ(p.m_volume->toolTip(), "Must be a value greater than 0.");
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(p.m_page.checkInput());
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_title, "Input error");
		EXPECT_EQ(script.m_seen[0].m_text, "A valid building volume is required.");
		EXPECT_EQ(p.m_page.focusWidget(), p.m_volume);
	}
	// also inside the group that air conditioning disables
	p.m_airConditioning->click();
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(p.m_page.checkInput());
		ASSERT_EQ(script.count(), 1);
	}
	p.m_airConditioning->click();
	enterText(p.m_volume, "100000");
	EXPECT_TRUE(p.m_page.checkInput());

	// fields the choices do not need are not tested: an air change emptied before the
	// ventilation became a default one stores its last valid value
	test::choose(&p.m_page, "comboBoxVentilationMode", Interface::ASV_USER_DEFINED);
	enterText(p.m_airChange, "0.7");
	enterText(p.m_airChange, "");
	{
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(p.m_page.checkInput());
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_text, "A valid air change rate is required.");
	}
	test::choose(&p.m_page, "comboBoxVentilationMode", Interface::ASV_DEFAULT_AIRTIGHT);
	EXPECT_TRUE(p.m_page.checkInput());
	Interface out = clearedIndoorInterface();
	p.m_page.storeInput(out);
	EXPECT_EQ(stored(out, Interface::P_ASHRAE160_AIR_CHANGE_RATE, "1/h"), 0.7);
	EXPECT_EQ(stored(out, Interface::P_ASHRAE160_BUILDING_VOLUME, "m3"), 100000);
	EXPECT_EQ(test::setNames(out), INTERMEDIATE_NAMES);
	EXPECT_TRUE(out.m_para[Interface::P_ASHRAE160_VENTILATION_RATE].name.empty());

	// the messages in order, each where its choice needs the field
	test::choose(&p.m_page, "comboBoxVentilationMode", Interface::ASV_USER_DEFINED);
	test::choose(&p.m_page, "comboBoxOccupancyType", Interface::ASO_USER_DEFINED_MOISTURE);
	p.m_dehumidification->click();
	struct Case {
		ValidatingLineEdit *	m_field;
		const char *			m_text;
		const char *			m_message;
	};
	const Case cases[] = {
		{ p.m_heat, "10001", "A valid heat transfer coefficient is required." },
		{ p.m_vapour, "-1", "A valid vapor diffusion coefficient is required." },
		{ p.m_airChange, "", "A valid air change rate is required." },
		{ p.m_volume, "-5", "A valid building volume is required." },
		{ p.m_setpoint, "101", "A valid relative humidity is required." },
		{ p.m_moistureLoad, "10000.1", "A valid moisture load is required." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_message);
		c.m_field->setText(c.m_text);
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		EXPECT_FALSE(p.m_page.checkInput());
		ASSERT_EQ(script.count(), 1);
		EXPECT_EQ(script.m_seen[0].m_text, c.m_message);
		EXPECT_EQ(p.m_page.focusWidget(), c.m_field);
		// the preview refuses silently, storing writes nothing
		Interface none = clearedIndoorInterface();
		p.m_page.storeInput(none);
		EXPECT_TRUE(test::setNames(none).empty());
		c.m_field->setText("1");
	}
	EXPECT_TRUE(p.m_page.checkInput());
}


TEST_F(IndoorPagesTest, IntermediatePreviewOfTheMoistureBalance) {
	useLocationYear(constantTemperature);
	Intermediate p;
	ASSERT_EQ(p.failure(), "");
	// 10 C and 70 % outdoors: 0.7 * 1227.07 Pa; indoors 21.1 C; one bedroom gives 8e-5 kg/s into
	// 5.6e-5 1/s * 250 m3 = 0.014 m3/s: 136000 * 8e-5 / 0.014 = 777.14 Pa more
	const double outdoor = 0.7 * psatWater(10);
	std::vector<double> t = seriesY(p.m_indoorTemperature, 0);
	std::vector<double> rh = seriesY(p.m_indoorHumidity, 0);
	ASSERT_EQ(rh.size(), 8760u);
	EXPECT_NEAR(t[MARCH], 21.1, 1e-9);
	EXPECT_NEAR(rh[MARCH], 100 * (outdoor + 136000 * 8e-5 / (5.6e-5 * 250)) / psatWater(21.1), 1e-6);
	expectSeries(p.m_indoorTemperature, 0, "", "#a00000");
	expectSeries(p.m_indoorHumidity, 0, "", "#100090");

	// three bedrooms (1.2e-4 kg/s), 400 m3 ventilated at 0.5 1/h: 136000 * 1.2e-4 / (0.5 / 3600 * 400) = 293.76 Pa
	enterText(p.m_volume, "400");
	p.m_bedrooms->setValue(3);
	test::choose(&p.m_page, "comboBoxVentilationMode", Interface::ASV_USER_DEFINED);
	enterText(p.m_airChange, "0.5");
	ASSERT_EQ(p.failure(), "");
	rh = seriesY(p.m_indoorHumidity, 0);
	EXPECT_NEAR(rh[MARCH], 100 * (outdoor + 293.76) / psatWater(21.1), 1e-6);
	// dehumidified to 40 %
	p.m_dehumidification->click();
	enterText(p.m_setpoint, "40");
	EXPECT_NEAR(seriesY(p.m_indoorHumidity, 0)[MARCH], 40, 1e-9);
	EXPECT_EQ(p.m_indoorHumidity->seriesCount(), 1);
	EXPECT_EQ(p.m_indoorTemperature->seriesCount(), 1);
	EXPECT_TRUE(fixedLeftAxis(p.m_indoorHumidity, 0, 100));

	// invalid input: the label says so, the series stay
	p.m_airChange->setText("");
	p.m_jettedTub->click();
	EXPECT_EQ(p.failure(), INVALID_INPUT);
	EXPECT_EQ(p.m_indoorHumidity->seriesCount(), 1);

	// an unreadable file: the label only, nothing in the error output
	ASSERT_TRUE(test::writeText(QString::fromStdString(climateFile("broken.c6b")), "not a climate file"));
	test::setLocationClimate(climateFile("broken.c6b"));
	test::MessageCapture capture;
	enterText(p.m_airChange, "0.6");
	EXPECT_EQ(p.failure(), NO_LOCATION);
	EXPECT_EQ(capture.count(KOR::MSG_ERROR), 0u);
}


// *** All four previews ***

TEST_F(IndoorPagesTest, PreviewsTellWhyTheyCannotCompute) {
	// hourly time points that run backwards: the data model refuses to complete the climate
	MTEO::ClimateDataLoader backwards;
	backwards.readClimateData(KOR::Path(test::writeLocationClimate(climateFile("days.c6b"), 100, test::januaryJulyTemperature)),
							  false);
	std::swap(backwards.m_timePoints[10], backwards.m_timePoints[11]);
	backwards.writeClimateDataKOR(KOR::Path(climateFile("backwards.c6b")));
	ASSERT_TRUE(test::writeText(QString::fromStdString(climateFile("broken.c6b")), "not a climate file"));

	struct Page {
		const char *												m_name;
		std::function<HyrInterfaceEditWidgetBase *()>				m_create;
		const char *												m_label;
		bool														m_readErrorsReported;
	};
	const Page pages[] = {
		{ "WTA 2014", []() { return new HyrInterfaceEditWidgetIndoorWTA2014(nullptr); }, "labelWTACalculationError", true },
		{ "WTA 2025", []() { return new HyrInterfaceEditWidgetIndoorWTA2025(nullptr); }, "labelWTACalculationError", true },
		{ "ASHRAE 160 simplified", []() { return new HyrInterfaceEditWidgetIndoorASHRAE160Simplified(nullptr); },
		  "labelCalculationError", true },
		{ "ASHRAE 160 intermediate", []() { return new HyrInterfaceEditWidgetIndoorASHRAE160Intermediate(nullptr); },
		  "labelCalculationError", false },
	};
	struct Location {
		std::string		m_file;			// empty: none chosen
		const char *	m_failure;
		bool			m_readError;	// the reader refuses the file
	};
	const Location locations[] = {
		{ "", NO_LOCATION, false },
		{ climateFile("absent.c6b"), NO_LOCATION, false },
		{ climateFile("broken.c6b"), NO_LOCATION, true },
		{ climateFile("backwards.c6b"), "Completing climate data has failed!", false },
		{ climateFile("days.c6b"), "", false },
	};
	for (const Page & page : pages) {
		SCOPED_TRACE(page.m_name);
		const std::unique_ptr<HyrInterfaceEditWidgetBase> p(page.m_create());
		const QLabel * label = child<QLabel>(p.get(), page.m_label);
		for (const Location & l : locations) {
			SCOPED_TRACE(l.m_file);
			project().m_init.m_climateDataFilePath = KOR::Path(l.m_file);
			test::MessageCapture capture;
			p->populateUi(Interface());
			EXPECT_EQ(label->isVisibleTo(p.get()) ? label->text().toStdString() : std::string(), l.m_failure);
			EXPECT_EQ(capture.count(KOR::MSG_ERROR) > 0, l.m_readError && page.m_readErrorsReported);
		}
	}
}


// *** In the interface dialog ***

namespace {

/*! The lines of the first text that the second one does not hold. */
std::vector<std::string> changedLines(const std::string & a, const std::string & b) {
	const QStringList before = QString::fromStdString(a).split('\n');
	const QStringList after = QString::fromStdString(b).split('\n');
	std::vector<std::string> changed;
	for (const QString & line : after)
		if (!before.contains(line))
			changed.push_back(line.trimmed().toStdString());
	return changed;
}

} // namespace


TEST_F(IndoorPagesTest, DialogKeepsUnchangedInputAndStoresOneChangeExactly) {
	useLocationYear();
	HyrInterfaceEditDialog dlg(nullptr);
	struct Case {
		Interface::climateTypeIndoor_t				m_preset;
		std::function<void(QWidget *)>				m_first;		// makes the interface
		std::function<void(QWidget *)>				m_change;		// one change
		std::string									m_changed;		// the line it changes
	};
	const Case cases[] = {
		{ Interface::CTI_WTA, [](QWidget * page) {
			test::choose(page, "comboBoxWTAModelType", Interface::WTA_USER_DATA);
			enterText(child<ValidatingLineEdit>(page, "lineEditWTARHLow"), "33.3333333333");
		}, [](QWidget * page) { enterText(child<ValidatingLineEdit>(page, "lineEditWTATemperHigh"), "24.5"); },
		  "<KOR:Parameter name=\"WTAHighTemperature\" unit=\"C\">24.5</KOR:Parameter>" },
		{ Interface::CTI_WTA2025, [](QWidget * page) {
			test::choose(page, "comboBoxWTAModelType", Interface::WTA_LOW_LOAD);
		}, [](QWidget * page) { child<QCheckBox>(page, "checkBoxIndoorCooling")->setChecked(false); },
		  "<KOR:Flag name=\"UseIndoorCooling\">false</KOR:Flag>" },
		{ Interface::CTI_ASHRAE160_SIMPLIFIED, [](QWidget * page) {
			enterText(child<ValidatingLineEdit>(page, "lineEditVaporDiffusionCoefficient"), "3.3333333333e-8");
		}, [](QWidget * page) { enterText(child<ValidatingLineEdit>(page, "lineEditHeatConductionCoefficient"), "9"); },
		  "<KOR:Parameter name=\"CustomIndoorHeatTransferCoefficient\" unit=\"W/m2K\">9</KOR:Parameter>" },
		{ Interface::CTI_ASHRAE160_INTERMEDIATE, [](QWidget * page) {
			test::choose(page, "comboBoxOccupancyType", Interface::ASO_USER_DEFINED_MOISTURE);
			enterText(child<ValidatingLineEdit>(page, "lineEditMoistureLoadUserDefined"), "123.456789");
		}, [](QWidget * page) { enterText(child<ValidatingLineEdit>(page, "lineEditBuildingVolume"), "321"); },
		  "<KOR:Parameter name=\"ASHRAE160BuildingVolume\" unit=\"m3\">321</KOR:Parameter>" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_preset);
		// the sub-page of the preset on the dialog's indoor page
		const auto subPage = [&c](HyrInterfaceEditDialog & d) {
			QWidget * indoor = child<QWidget>(&d, "widgetInterfaceIndoor");
			test::choose(indoor, "comboBoxIndoorPresets", c.m_preset);
			return indoor->findChild<QStackedWidget *>("stackedWidgetIndoorConditions")->currentWidget();
		};
		const auto subPageShown = [](HyrInterfaceEditDialog & d) {
			return child<QWidget>(&d, "widgetInterfaceIndoor")->findChild<QStackedWidget *>("stackedWidgetIndoorConditions")
					->currentWidget();
		};
		Interface iface;
		iface.m_name = "Inside";
		iface.m_type = Interface::IT_ENGINEERING_INDOOR;
		ASSERT_TRUE(runEdit(dlg, iface, -1, [&](HyrInterfaceEditDialog & d) { c.m_first(subPage(d)); }).m_accepted);
		EXPECT_EQ(iface.m_climateTypeIndoor, c.m_preset);
		const std::string made = test::xmlOf(iface);

		// OK without change: the same interface, to the last digit
		ASSERT_TRUE(runEdit(dlg, iface, -1, nullptr).m_accepted);
		EXPECT_EQ(test::xmlOf(iface), made);
		// a change, then Cancel: nothing changes
		EXPECT_FALSE(runEdit(dlg, iface, -1, [&](HyrInterfaceEditDialog & d) { c.m_change(subPageShown(d)); }, PressCancel).m_accepted);
		EXPECT_EQ(test::xmlOf(iface), made);
		// a change, then OK: exactly that line
		ASSERT_TRUE(runEdit(dlg, iface, -1, [&](HyrInterfaceEditDialog & d) { c.m_change(subPageShown(d)); }).m_accepted);
		EXPECT_EQ(changedLines(made, test::xmlOf(iface)), std::vector<std::string>{ c.m_changed }) << test::xmlOf(iface);
	}

	// invalid input is refused: the dialog stays open on the field, the interface stays
	Interface iface;
	iface.m_name = "Inside";
	iface.m_type = Interface::IT_ENGINEERING_INDOOR;
	iface.m_climateTypeIndoor = Interface::CTI_ASHRAE160_INTERMEDIATE;
	const std::string before = test::xmlOf(iface);
	const EditRun refused = runEdit(dlg, iface, -1, [&](HyrInterfaceEditDialog & d) {
		child<ValidatingLineEdit>(&d, "lineEditBuildingVolume")->setText("0");
	});
	EXPECT_FALSE(refused.m_accepted);
	EXPECT_TRUE(refused.m_refused);
	ASSERT_EQ(refused.m_boxes.size(), 1u);
	EXPECT_EQ(refused.m_boxes[0].m_text, "A valid building volume is required.");
	EXPECT_EQ(refused.m_focus, child<QWidget>(&dlg, "lineEditBuildingVolume"));
	EXPECT_EQ(test::xmlOf(iface), before);
}


// *** The indoor page and the solver ***

TEST_F(IndoorPagesTest, ExampleWallWithEachAdaptiveIndoorClimatePassesTheSolverInitialisation) {
	struct Case {
		const char *							m_name;
		Interface::climateTypeIndoor_t			m_preset;
		const char *							m_errorLabel;
		std::function<void(QWidget *)>			m_edit;		// on the sub-page
		const char *							m_written;	// in the saved project
	};
	const Case cases[] = {
		{ "WTA 2014", Interface::CTI_WTA, "labelWTACalculationError", [](QWidget * page) {
			test::choose(page, "comboBoxWTAModelType", Interface::WTA_USER_DATA);
			enterText(child<ValidatingLineEdit>(page, "lineEditWTARHHigh"), "62");
		}, "<KOR:Parameter name=\"WTAHighRelativeHumidity\" unit=\"%\">62</KOR:Parameter>" },
		{ "WTA 2025", Interface::CTI_WTA2025, "labelWTACalculationError", [](QWidget * page) {
			test::choose(page, "comboBoxWTAModelType", Interface::WTA_HIGH_LOAD);
		}, "<IndoorWTAType>IndoorWTAHighLoad</IndoorWTAType>" },
		{ "ASHRAE 160 simplified", Interface::CTI_ASHRAE160_SIMPLIFIED, "labelCalculationError", [](QWidget * page) {
			child<QCheckBox>(page, "checkBoxUseCooling")->setChecked(false);
		}, "<KOR:Flag name=\"UseIndoorCooling\">false</KOR:Flag>" },
		{ "ASHRAE 160 intermediate", Interface::CTI_ASHRAE160_INTERMEDIATE, "labelCalculationError", [](QWidget * page) {
			child<QSpinBox>(page, "spinBoxBedrooms")->setValue(3);
			enterText(child<ValidatingLineEdit>(page, "lineEditBuildingVolume"), "400");
		}, "<KOR:Parameter name=\"ASHRAE160BuildingVolume\" unit=\"m3\">400</KOR:Parameter>" },
	};
	int n = 0;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		const QString dir = m_dir.path() + "/wall" + QString::number(++n);
		const QString file = test::copyExampleWall(dir);
		ASSERT_FALSE(file.isEmpty());
		// each project is read into a fresh one, as opening a file does
		const auto readFresh = [this](const QString & f) {
			m_handler->destroyProject();
			m_handler->createProject();
			return m_handler->read(f);
		};
		ASSERT_TRUE(readFresh(file));
		project().m_init.m_climateDataFilePath = KOR::Path("${Project Directory}/climate/Location.epw");

		// the inside interface becomes the adaptive climate, stored through the indoor page
		std::vector<Interface> & interfaces = project().m_conditions.m_interfaceList;
		ASSERT_EQ(interfaces[1].m_name, "Inside");
		const Interface shownInterface = interfaces[1];
		HyrInterfaceEditWidgetIndoor indoor(nullptr);
		indoor.populateUi(shownInterface);
		test::choose(&indoor, "comboBoxIndoorPresets", c.m_preset);
		QWidget * sub = indoor.findChild<QStackedWidget *>("stackedWidgetIndoorConditions")->currentWidget();
		c.m_edit(sub);
		// the preview computed the climate of the example's location
		const QLabel * error = child<QLabel>(sub, c.m_errorLabel);
		ASSERT_NE(error, nullptr);
		EXPECT_FALSE(error->isVisibleTo(sub)) << error->text().toStdString();
		ASSERT_TRUE(indoor.checkInput());
		Interface edited = clearedIndoorInterface();
		edited.m_name = "Inside";
		indoor.storeInput(edited);
		EXPECT_EQ(edited.m_climateTypeIndoor, c.m_preset);
		EXPECT_EQ(edited.m_otherSideType, Interface::OS_INDOOR);
		interfaces[1] = edited;
		ASSERT_TRUE(m_handler->write(file));
		const std::string text = test::readFile(file.toStdString());
		EXPECT_NE(text.find(c.m_written), std::string::npos) << text;

		// read back (the data model writes its own form into the interface it reads: references
		// of the generated conditions, parameters in its units), the page shows and stores the same
		ASSERT_TRUE(readFresh(file));
		const Interface reloaded = project().m_conditions.m_interfaceList[1];
		HyrInterfaceEditWidgetIndoor again(nullptr);
		again.populateUi(reloaded);
		Interface storedAgain = clearedIndoorInterface();
		storedAgain.m_name = "Inside";
		again.storeInput(storedAgain);
		expectSameSettings(storedAgain, edited);

		const test::ProcessResult r = test::runProcess(HYGRION_SOLVER_PROGRAM, { "--test-init", file.toStdString() },
													   dir.toStdString());
		EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
		EXPECT_NE(r.out.find("Interface 'Inside' [EngineeringIndoor] transformed to detailed model"), std::string::npos) << r.out;
	}
}
