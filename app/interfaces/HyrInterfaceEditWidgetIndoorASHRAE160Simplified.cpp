/*
 * Shows a simplified indoor climate, in which indoor temperature and humidity are curves over the
 * outdoor temperature, together with the climate that results from it. The inputs are one check
 * box for cooling and two surface coefficients, and they are read straight from the widgets,
 * without a record in between. Filling, resetting and editing all end in updateASHRAE160View(),
 * which redraws the model curves and then attempts the preview run.
 */
#include "HyrInterfaceEditWidgetIndoorASHRAE160Simplified.h"
#include "ui_HyrInterfaceEditWidgetIndoorASHRAE160Simplified.h"

#include <HYGRION_Interface.h>

#include <Chl_LineSeriesContentModel.h>

#include "HyrIndoorClimatePreview.h"

using HYGRION::Interface;
namespace Indoor = HyrIndoorClimatePreview;

namespace {

const char * const PREVIEW_FUNC_ID = "[HyrInterfaceEditWidgetIndoorASHRAE160Simplified::updateASHRAE160View]";

/*! The model curves of the method over the outdoor temperature in C. */
const std::vector<double> TEMPERATURE_X = { -15, 18.3, 21.1, 30 };
// The values pair by position with TEMPERATURE_X, so the lists must keep equal lengths. The two
// variants differ only in the last point. Joined by straight lines, an outdoor temperature of 25 C
// gives 23.9 C with cooling and 27.8 C without.
const std::vector<double> TEMPERATURE_COOLING = { 21.1, 21.1, 23.9, 23.9 };
const std::vector<double> TEMPERATURE_NO_COOLING = { 21.1, 21.1, 23.9, 32.8 };
// Rises by 1 % per degree between -10 and 20 C and is flat outside: 5 C gives 55 %.
const std::vector<double> RELATIVE_HUMIDITY_X = { -15, -10, 20, 25 };
const std::vector<double> RELATIVE_HUMIDITY = { 40, 40, 70, 70 };

} // namespace


// resetToDefaults() has to stay last, because its preview draws into the models that the setup
// calls before it attach to the charts.
HyrInterfaceEditWidgetIndoorASHRAE160Simplified::HyrInterfaceEditWidgetIndoorASHRAE160Simplified(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetIndoorASHRAE160Simplified),
	m_temperatureFunctionModel(new CHL::LineSeriesContentModel(nullptr)),
	m_relativeHumidityFunctionModel(new CHL::LineSeriesContentModel(nullptr)),
	m_indoorTemperatureModel(new CHL::LineSeriesContentModel(nullptr)),
	m_indoorRelativeHumidityModel(new CHL::LineSeriesContentModel(nullptr)),
	m_vaporPressureModel(new CHL::LineSeriesContentModel(nullptr))
{
	m_ui->setupUi(this);
	m_ui->lineEditHeatConductionCoefficient->setup(0, 10000, tr("Must be a value between 0 and 10000 W/m2K."), true, true);
	m_ui->lineEditVaporDiffusionCoefficient->setup(0, 100, tr("Must be a value between 0 and 100 s/m."), true, true);
	// toggled() is also emitted when code changes the state, unlike clicked(), so setChecked() in
	// populateUi() and resetToDefaults() can reach onInputEdited().
	connect(m_ui->checkBoxUseCooling, &QCheckBox::toggled, this, &HyrInterfaceEditWidgetIndoorASHRAE160Simplified::onInputEdited);
	// editingFinished() comes with Return or the loss of focus, so typing alone does not start a
	// preview.
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditHeatConductionCoefficient, m_ui->lineEditVaporDiffusionCoefficient })
		connect(field, &QLineEdit::editingFinished, this, &HyrInterfaceEditWidgetIndoorASHRAE160Simplified::onInputEdited);

	Indoor::setupChart(m_ui->widgetChartTemperatureFunction, m_temperatureFunctionModel, QString(),
					   tr("Outdoor temperature [°C]"), tr("Indoor temperature [°C]"), false);
	Indoor::setupChart(m_ui->widgetChartRelativeHumidityFunction, m_relativeHumidityFunctionModel, QString(),
					   tr("Outdoor temperature [°C]"), tr("Relative humidity [%]"), false);
	Indoor::setupChart(m_ui->widgetChartIndoorTemperature, m_indoorTemperatureModel, tr("Indoor air temperature"),
					   tr("Time [d]"), tr("Indoor temperature [°C]"), true);
	Indoor::setupChart(m_ui->widgetChartIndoorRelativeHumidity, m_indoorRelativeHumidityModel, tr("Indoor relative humidity"),
					   tr("Time [d]"), tr("Relative humidity [%]"), true);
	Indoor::setupVapourPressureChart(m_ui->widgetChartVaporPressureComparison, m_vaporPressureModel,
									 tr("Comparison of indoor and outdoor vapor pressure"), tr("Time [d]"),
									 tr("Vapor pressure [Pa]"));
	resetToDefaults();
}


// The models have no parent and are deleted here; the widgets themselves are children of the page
// and are deleted by the base class.
HyrInterfaceEditWidgetIndoorASHRAE160Simplified::~HyrInterfaceEditWidgetIndoorASHRAE160Simplified() {
	delete m_ui;
	delete m_vaporPressureModel;
	delete m_indoorRelativeHumidityModel;
	delete m_indoorTemperatureModel;
	delete m_relativeHumidityFunctionModel;
	delete m_temperatureFunctionModel;
}


void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::populateUi(const HYGRION::Interface & iface) {
	m_interface = &iface;
	// a changed state runs a preview of its own
	m_ui->checkBoxUseCooling->setChecked(Indoor::flagOr(iface, Interface::F_USE_INDOOR_COOLING, true));
	// a coefficient whose unit does not convert leaves the operation
	m_shownHeatTransfer.show(m_ui->lineEditHeatConductionCoefficient,
							 Indoor::parameterOr(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K",
												 Indoor::DEFAULT_HEAT_TRANSFER_COEFFICIENT));
	m_shownVaporTransfer.show(m_ui->lineEditVaporDiffusionCoefficient,
							  Indoor::parameterOr(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m",
												  Indoor::DEFAULT_VAPOR_TRANSFER_COEFFICIENT));
	// Needed even though the check box may have run a preview: that one used the coefficients
	// shown before, and an unchanged state emits no signal at all.
	updateASHRAE160View();
}


// Writes without testing the fields; refusing invalid input is the task of checkInput(), which has
// to pass first.
void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::storeInput(HYGRION::Interface & iface) {
	iface.m_type = Interface::IT_ENGINEERING_INDOOR;
	iface.m_otherSideType = Interface::OS_INDOOR;
	iface.m_climateTypeIndoor = Interface::CTI_ASHRAE160_SIMPLIFIED;
	Indoor::setFlag(iface, Interface::F_USE_INDOOR_COOLING, m_ui->checkBoxUseCooling->isChecked());
	Indoor::setParameter(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT,
						 m_shownHeatTransfer.value(m_ui->lineEditHeatConductionCoefficient), "W/m2K");
	Indoor::setParameter(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT,
						 m_shownVaporTransfer.value(m_ui->lineEditVaporDiffusionCoefficient), "s/m");
}


// Reports only the first invalid field, the heat transfer coefficient before the vapor one.
bool HyrInterfaceEditWidgetIndoorASHRAE160Simplified::checkInput() {
	if (!m_ui->lineEditHeatConductionCoefficient->isValid()) {
		refuseField(m_ui->lineEditHeatConductionCoefficient, tr("A valid heat transfer coefficient is required."));
		return false;
	}
	if (!m_ui->lineEditVaporDiffusionCoefficient->isValid()) {
		refuseField(m_ui->lineEditVaporDiffusionCoefficient, tr("A valid vapor diffusion coefficient is required."));
		return false;
	}
	return true;
}


// The explicit update at the end covers the case that cooling was already checked and only the
// coefficients change.
void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::resetToDefaults() {
	m_ui->checkBoxUseCooling->setChecked(true);
	m_shownHeatTransfer.show(m_ui->lineEditHeatConductionCoefficient, Indoor::DEFAULT_HEAT_TRANSFER_COEFFICIENT);
	m_shownVaporTransfer.show(m_ui->lineEditVaporDiffusionCoefficient, Indoor::DEFAULT_VAPOR_TRANSFER_COEFFICIENT);
	updateASHRAE160View();
}


void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::onInputEdited() {
	updateASHRAE160View();
}


// Leaves out the two charts of the model curves, which stay visible because they do not depend on
// a valid input.
void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::setResultChartsVisible(bool visible) {
	m_ui->widgetChartIndoorTemperature->setVisible(visible);
	m_ui->widgetChartIndoorRelativeHumidity->setVisible(visible);
	m_ui->widgetChartVaporPressureComparison->setVisible(visible);
}


void HyrInterfaceEditWidgetIndoorASHRAE160Simplified::updateASHRAE160View() {
	// the model curves depend on the check box alone
	const bool cooling = m_ui->checkBoxUseCooling->isChecked();
	Indoor::showModelCurve(*m_temperatureFunctionModel, TEMPERATURE_X, cooling ? TEMPERATURE_COOLING : TEMPERATURE_NO_COOLING,
						   "C", QString(), QColor(Indoor::TEMPERATURE_COLOUR));
	// The upper limit follows the curve: its maximum is 23.9 C with cooling and 32.8 C without, so
	// 26 and 36 leave some room above it.
	Indoor::fixLeftAxis(*m_temperatureFunctionModel, 20, cooling ? 26 : 36);
	Indoor::showModelCurve(*m_relativeHumidityFunctionModel, RELATIVE_HUMIDITY_X, RELATIVE_HUMIDITY, "%", QString(),
						   QColor(Indoor::HUMIDITY_COLOUR));
	Indoor::fixLeftAxis(*m_relativeHumidityFunctionModel, 35, 75);

	// Failure is the starting state; the early returns below keep the message visible and the
	// result charts hidden.
	m_ui->labelCalculationError->setText(tr("Invalid/missing input data. Cannot compute indoor climate."));
	m_ui->labelCalculationError->setVisible(true);
	setResultChartsVisible(false);
	if (!m_ui->lineEditHeatConductionCoefficient->isValid() || !m_ui->lineEditVaporDiffusionCoefficient->isValid())
		return;

	Indoor::Run how;
	how.m_climateType = Interface::CTI_ASHRAE160_SIMPLIFIED;
	how.m_hourlyDataFunctionId = PREVIEW_FUNC_ID;
	how.m_temperatureModel = m_indoorTemperatureModel;
	how.m_relativeHumidityModel = m_indoorRelativeHumidityModel;
	how.m_vapourPressureModel = m_vaporPressureModel;
	how.m_indoorTitle = tr("Indoors");
	how.m_outdoorTitle = tr("Outdoors");
	// The callback captures this copy of the pointer and so does not need the page itself.
	CHL::LineSeriesContentModel * relativeHumidityModel = m_indoorRelativeHumidityModel;
	// Gives the result chart the same 35 to 75 % axis as the model curve above, so the two can be
	// compared directly.
	how.m_afterRelativeHumidity = [relativeHumidityModel]() {
		Indoor::fixLeftAxis(*relativeHumidityModel, 35, 75);
	};
	if (!Indoor::run(*this, *m_ui->labelCalculationError, how))
		return;
	m_ui->labelCalculationError->setVisible(false);
	setResultChartsVisible(true);
}
