/*
 * Generates the indoor climate for the settings of an interface page and draws it as charts. run()
 * reads the location climate, lets the page store its input into a temporary Interface, generates
 * the climate conditions from both and fills the models named in its Run record. WTACharts owns
 * five chart models: two for model curves drawn from given points and three that generate() fills
 * through run(). The free functions around them read and write interface parameters and flags with
 * fallbacks and set up charts and axes.
 */
#include "HyrIndoorClimatePreview.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_KeywordList.h>

#include <MTEO_ClimateDataLoader.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include "HyrInterfaceEditWidgetBase.h"
#include "HyrShownNumber.h"
#include "HyrStandardClimatePreview.h"

using HYGRION::ClimateCond;
using HYGRION::Interface;

namespace HyrIndoorClimatePreview {

// An empty name marks a parameter that was never set. The test is on the name and not on the
// value, so a stored 0 is returned as 0 and does not give way to the fallback.
double parameterOr(const Interface & iface, Interface::para_t index, const char * unit, double fallback) {
	const KOR::Parameter & p = iface.m_para[index];
	return p.name.empty() ? fallback : p.get_value(KOR::Unit(unit));
}


// Writing the keyword as the name is what makes parameterOr() later find the parameter set.
void setParameter(Interface & iface, Interface::para_t index, double value, const char * unit) {
	iface.m_para[index].set(HYGRION::KeywordList::Keyword("Interface::para_t", index), value, KOR::Unit(unit));
}


void setFlag(Interface & iface, Interface::flag_t index, bool state) {
	iface.m_flag[index].m_name = HYGRION::KeywordList::Keyword("Interface::flag_t", index);
	iface.m_flag[index].m_state = state;
}


// As with parameters, the name decides: a flag stored as false returns false even when the
// fallback is true.
bool flagOr(const Interface & iface, Interface::flag_t index, bool fallback) {
	const KOR::Flag & f = iface.m_flag[index];
	return f.m_name.empty() ? fallback : f.m_state;
}


// The x values are taken as temperatures in "C" for each model curve; only the unit of the y
// values is chosen by the caller.
void showModelCurve(CHL::LineSeriesContentModel & model, const std::vector<double> & x, const std::vector<double> & y,
					const char * yUnit, const QString & title, const QColor & colour)
{
	KOR::UnitVector xv;
	xv.m_unit = KOR::Unit("C");
	xv.m_data = x;
	KOR::UnitVector yv;
	yv.m_unit = KOR::Unit(yUnit);
	yv.m_data = y;
	HyrStandardClimatePreview::showSeries(model, 0, xv, yv, title, colour, 3);
}


// The limits replace automatic scaling and stay in force for later data too, until
// scaleLeftAxisAutomatically() is called on the same model.
void fixLeftAxis(CHL::LineSeriesContentModel & model, double minimum, double maximum) {
	model.setAxisData(false, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisAutoScale);
	model.setAxisData(minimum, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMinimum);
	model.setAxisData(maximum, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisMaximum);
}


void scaleLeftAxisAutomatically(CHL::LineSeriesContentModel & model) {
	model.setAxisData(true, CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisAutoScale);
}


// Both pointers are assigned even when the result is false, so one of them may be null then. They
// refer to conditions of 'ccList', which must stay alive and unchanged while they are used.
bool findIndoorClimate(const std::vector<ClimateCond> & ccList, const ClimateCond *& temperature,
					   const ClimateCond *& relativeHumidity)
{
	temperature = HyrStandardClimatePreview::findClimateCondition(ccList, ClimateCond::CC_TEMPERATURE, true);
	relativeHumidity = HyrStandardClimatePreview::findClimateCondition(ccList, ClimateCond::CC_RELATIVE_HUMIDITY, true);
	return temperature != nullptr && relativeHumidity != nullptr;
}


void showGeneratedSeries(CHL::LineSeriesContentModel & model, const ClimateCond & cc, const char * shownUnit,
						 const QColor & colour)
{
	KOR::UnitVector x, y;
	HyrStandardClimatePreview::conditionSeries(cc, shownUnit, x, y);
	HyrStandardClimatePreview::showSeries(model, 0, x, y, QString(), colour);
}


// The title font and the hidden legend are stored in the model before the common setup receives
// chart and model.
void setupChart(CHL::Chart * chart, CHL::LineSeriesContentModel * model, const QString & title,
				const QString & xTitle, const QString & yTitle, bool zoomable)
{
	QFont titleFont;
	titleFont.setBold(true);
	model->setData(titleFont, CHL::AbstractChartModel::TitleFont);
	model->setData(false, CHL::AbstractChartModel::LegendVisible);
	HyrStandardClimatePreview::setupChart(chart, model, title, xTitle, yTitle, zoomable);
}


void setupVapourPressureChart(CHL::Chart * chart, CHL::LineSeriesContentModel * model, const QString & title,
							  const QString & xTitle, const QString & yTitle)
{
	// setupChart() switches the legend off, so the legend settings must follow it. This chart
	// compares an indoor and an outdoor curve, which only the legend tells apart.
	setupChart(chart, model, title, xTitle, yTitle, true);
	model->setData(true, CHL::AbstractChartModel::LegendVisible);
	model->setData(4, CHL::AbstractChartModel::LegendPosition);
	model->setData(0, CHL::AbstractChartModel::LegendMaxColumns);
}

namespace {

/*! Reads the location climate as the run says; false when the page cannot use it. */
bool readLocationClimate(MTEO::ClimateDataLoader & loader, const Run & how) {
	// Two ways with the same result: the first leaves reading and error reporting to the shared
	// function, the second stays silent and turns each failure into false.
	if (how.m_reportReadErrors) {
		const char * const id = how.m_hourlyDataFunctionId;
		// The check runs inside the shared read, so a failed requirement is handled there like a
		// read error. A null id means that hourly annual data is not demanded.
		const auto check = [id](const MTEO::ClimateDataLoader & l) {
			if (id != nullptr)
				HyrStandardClimatePreview::requireHourlyAnnualData(l, id);
		};
		return HyrStandardClimatePreview::readLocationClimate(loader, check) == HyrStandardClimatePreview::LocationClimateRead;
	}
	const KOR::Path path = HyrStandardClimatePreview::locationClimateFile();
	if (!path.isValid())
		return false;
	try {
		// requireHourlyAnnualData() returns nothing that is looked at here; it refuses a file by
		// throwing, which ends in the same false as a failed read.
		loader.readClimateData(path, false);
		if (how.m_hourlyDataFunctionId != nullptr)
			HyrStandardClimatePreview::requireHourlyAnnualData(loader, how.m_hourlyDataFunctionId);
	}
	catch (...) {
		return false;
	}
	return true;
}

} // namespace


// The two models for temperature and relative humidity must be set in 'how', as they are used
// without a test; the vapour pressure model and both callbacks are optional. On failure the result
// is false, and series drawn before the failure stay in their models.
bool run(HyrInterfaceEditWidgetBase & page, QLabel & errorLabel, const Run & how) {
	// The class name of the actual page is the translation context, so the messages are looked up
	// among the texts of that page.
	const char * const context = page.metaObject()->className();
	MTEO::ClimateDataLoader loader;
	// The climate is read before anything else because both the generation and the vapour pressure
	// comparison need the loader's data.
	if (!readLocationClimate(loader, how)) {
		errorLabel.setText(QCoreApplication::translate(context, "Generation of indoor climate data requires a climate data "
							"file. Please select a weather file first in the location settings!"));
		return false;
	}
	try {
		Interface preview;
		// The type and the indoor model are set before the page stores its input. The page writes
		// into this temporary object, so the preview works with the current entries without
		// handing over the edited interface.
		preview.m_type = Interface::IT_ENGINEERING_INDOOR;
		preview.m_climateTypeIndoor = how.m_climateType;
		page.storeInput(preview);
		std::vector<ClimateCond> ccList;
		const ClimateCond * temperature = nullptr;
		const ClimateCond * relativeHumidity = nullptr;
		// The order of the two calls matters: findIndoorClimate() searches the list that the
		// generation has just filled, and is skipped when that failed.
		if (!HyrStandardClimatePreview::generateClimateConditions(preview, loader, ccList)
			|| !findIndoorClimate(ccList, temperature, relativeHumidity))
		{
			errorLabel.setText(QCoreApplication::translate(context, "Completing climate data has failed!"));
			return false;
		}
		showGeneratedSeries(*how.m_temperatureModel, *temperature, "C", QColor(TEMPERATURE_COLOUR));
		// The callbacks enclose the humidity series: the first can reset the axis before the new
		// data arrives, the second can adjust the chart once the data is there.
		if (how.m_beforeRelativeHumidity)
			how.m_beforeRelativeHumidity();
		showGeneratedSeries(*how.m_relativeHumidityModel, *relativeHumidity, "%", QColor(HUMIDITY_COLOUR));
		if (how.m_afterRelativeHumidity)
			how.m_afterRelativeHumidity();
		if (how.m_vapourPressureModel != nullptr)
			HyrStandardClimatePreview::showVapourPressureComparison(*how.m_vapourPressureModel, *temperature, *relativeHumidity,
																	loader, how.m_indoorTitle, how.m_outdoorTitle);
	}
	catch (...) {
		// An exception leaves the text of the error label alone; it is reported as a message only
		// when the caller gave a function id, otherwise the false result is the only sign.
		if (how.m_calculationErrorFunctionId != nullptr)
			KOR::KOR_Message(QCoreApplication::translate("HyrIndoorClimatePreview", "Error during calculation of indoor "
														 "climate.").toStdString(),
							 KOR::MSG_ERROR, how.m_calculationErrorFunctionId, -1);
		return false;
	}
	return true;
}


void showCoefficients(const Interface & iface, QtVela::ValidatingLineEdit * heatField, HyrShownNumber & heat,
					  QtVela::ValidatingLineEdit * vaporField, HyrShownNumber & vapor)
{
	// Both values are determined before either field is changed. A coefficient missing in the
	// interface is replaced by its default, so the fields are filled for a new interface too.
	const double heatTransfer = parameterOr(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K",
											DEFAULT_HEAT_TRANSFER_COEFFICIENT);
	const double vaporTransfer = parameterOr(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m",
											 DEFAULT_VAPOR_TRANSFER_COEFFICIENT);
	// The values go through HyrShownNumber and not straight into the fields, so that the exact
	// number is kept beside its formatted display.
	heat.show(heatField, heatTransfer);
	vapor.show(vaporField, vaporTransfer);
}


// The models are created without a parent and belong to this object, while the charts are only
// referred to. The three charts of generated data are also kept in a list so that they can be
// shown and hidden together.
WTACharts::WTACharts(const char * context, CHL::Chart * temperatureCurve, CHL::Chart * secondCurve, const char * secondYTitle,
					 CHL::Chart * indoorTemperature, CHL::Chart * indoorRelativeHumidity, CHL::Chart * vapourPressure) :
	m_temperatureCurveModel(new CHL::LineSeriesContentModel(nullptr)),
	m_secondCurveModel(new CHL::LineSeriesContentModel(nullptr)),
	m_indoorTemperatureModel(new CHL::LineSeriesContentModel(nullptr)),
	m_indoorRelativeHumidityModel(new CHL::LineSeriesContentModel(nullptr)),
	m_vapourPressureModel(new CHL::LineSeriesContentModel(nullptr)),
	m_generatedCharts{ indoorTemperature, indoorRelativeHumidity, vapourPressure }
{
	// Axis and chart titles are translated in the context given by the page, unlike the curve
	// titles, which use the context "HyrIndoorClimatePreview".
	const auto tr = [context](const char * text) { return QCoreApplication::translate(context, text); };
	// The two model curves cannot be zoomed; the three time series below can.
	setupChart(temperatureCurve, m_temperatureCurveModel, QString(), tr("Ambient temperature [°C]"), tr("Temperature [°C]"), false);
	setupChart(secondCurve, m_secondCurveModel, QString(), tr("Ambient temperature [°C]"), tr(secondYTitle), false);
	setupChart(indoorTemperature, m_indoorTemperatureModel, tr("Indoor air temperature"), tr("Time [d]"),
			   tr("Indoor temperature [°C]"), true);
	setupChart(indoorRelativeHumidity, m_indoorRelativeHumidityModel, tr("Indoor relative humidity"), tr("Time [d]"),
			   tr("Relative humidity [%]"), true);
	setupVapourPressureChart(vapourPressure, m_vapourPressureModel, tr("Comparison of indoor and outdoor vapour pressure"),
							 tr("Time [d]"), tr("Vapor pressure [Pa]"));
}


WTACharts::~WTACharts() {
	// No parent would delete the models, so it has to be done here; the charts are left to their
	// owner.
	delete m_vapourPressureModel;
	delete m_indoorRelativeHumidityModel;
	delete m_indoorTemperatureModel;
	delete m_secondCurveModel;
	delete m_temperatureCurveModel;
}


void WTACharts::setGeneratedChartsVisible(bool visible) {
	for (CHL::Chart * chart : m_generatedCharts)
		chart->setVisible(visible);
}


namespace {

/*! Draws a model curve and applies its axis rule. */
void showCurve(CHL::LineSeriesContentModel & model, const std::vector<double> & x, const std::vector<double> & y,
			   const char * yUnit, const QString & title, const QColor & colour, bool fixed, double minimum, double maximum)
{
	// The axis rule is applied on every call, so a curve with automatic scaling does not inherit
	// the limits of a fixed one drawn before. Minimum and maximum count only when 'fixed' is true.
	showModelCurve(model, x, y, yUnit, title, colour);
	if (fixed)
		fixLeftAxis(model, minimum, maximum);
	else
		scaleLeftAxisAutomatically(model);
}

} // namespace


void WTACharts::showTemperatureCurve(const std::vector<double> & x, const std::vector<double> & y, bool fixed, double minimum,
									 double maximum)
{
	showCurve(*m_temperatureCurveModel, x, y, "C", QCoreApplication::translate("HyrIndoorClimatePreview", "Room Temperature Model"),
			  QColor(TEMPERATURE_COLOUR), fixed, minimum, maximum);
}


void WTACharts::showSecondCurve(const std::vector<double> & x, const std::vector<double> & y, const char * yUnit,
								const char * title, bool fixed, double minimum, double maximum)
{
	// the title is marked for translation in this file's context by the caller
	showCurve(*m_secondCurveModel, x, y, yUnit, QCoreApplication::translate("HyrIndoorClimatePreview", title),
			  QColor(HUMIDITY_COLOUR), fixed, minimum, maximum);
}


// Fills the three generated charts for one indoor climate model. An empty 'afterRelativeHumidity'
// is allowed; otherwise it receives the humidity model after its series has been set, for example
// to add a limit or fix the axis.
void WTACharts::generate(HyrInterfaceEditWidgetBase & page, QLabel & errorLabel, Interface::climateTypeIndoor_t climateType,
						 const std::function<void(CHL::LineSeriesContentModel &)> & afterRelativeHumidity)
{
	const char * const FUNC_ID = "[HyrInterfaceEditDialog::updateWTAIndoorView]";
	Run how;
	how.m_climateType = climateType;
	// With an id set here, only hourly annual climate data is accepted; the second use of the id
	// turns calculation errors into messages.
	how.m_hourlyDataFunctionId = FUNC_ID;
	how.m_calculationErrorFunctionId = FUNC_ID;
	how.m_temperatureModel = m_indoorTemperatureModel;
	how.m_relativeHumidityModel = m_indoorRelativeHumidityModel;
	how.m_vapourPressureModel = m_vapourPressureModel;
	how.m_indoorTitle = QCoreApplication::translate("HyrIndoorClimatePreview", "Indoors");
	how.m_outdoorTitle = QCoreApplication::translate("HyrIndoorClimatePreview", "Outdoors");
	CHL::LineSeriesContentModel * relativeHumidityModel = m_indoorRelativeHumidityModel;
	// The callback of an earlier run may have fixed the axis, so each run starts from automatic
	// scaling.
	how.m_beforeRelativeHumidity = [relativeHumidityModel]() {
		scaleLeftAxisAutomatically(*relativeHumidityModel);
	};
	// Capturing the caller's function by reference is sufficient because run() calls it before
	// generate() returns and 'how' does not outlive this method.
	how.m_afterRelativeHumidity = [relativeHumidityModel, &afterRelativeHumidity]() {
		if (afterRelativeHumidity)
			afterRelativeHumidity(*relativeHumidityModel);
	};
	if (!run(page, errorLabel, how))
		return;
	// Reached only after a complete run: the error label goes and the three charts appear
	// together.
	errorLabel.setVisible(false);
	setGeneratedChartsVisible(true);
}

} // namespace HyrIndoorClimatePreview
