/*
 * Runs the indoor page on which a user picks one of the WTA models and sees its curves and the
 * climate it generates. populateUi() keeps a pointer to the interface and hands the model to the
 * combo box slot, which fills the fields from model defaults and stored parameters and then starts
 * the preview. The HyrShownNumber members sit between fields and numbers: the slot shows through
 * them, and storeInput() and the preview read back through them. The preview draws the curves
 * first, then checks the input and generates the climate. Until populateUi() has been called the
 * slot changes the description and nothing else.
 */
#include "HyrInterfaceEditWidgetIndoorWTA2014.h"
#include "ui_HyrInterfaceEditWidgetIndoorWTA2014.h"

#include <QIcon>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>

#include <Chl_LineSeriesContentModel.h>

#include "HyrIndoorClimatePreview.h"
#include "HyrInterfaceData.h"

using HYGRION::Interface;
namespace Indoor = HyrIndoorClimatePreview;

namespace {

/*! The model shown for an interface without one. */
const int DEFAULT_MODEL = Interface::WTA_NORMALP5_LOAD;

/*! The temperature curve keeps its fixed axis while both temperatures lie in this band. */
bool temperatureAxisFixed(double low, double high) {
	// Temperatures of 20 and 25 °C pass and get the fixed axis from 16 to 28; a lower value of 15
	// °C fails the first test, so the curve is drawn without it.
	return low >= 18 && high <= 26;
}

/*! The relative humidity charts keep their fixed axes while both humidities lie in this band. */
bool humidityAxisFixed(double low, double high) {
	// The band is narrower than the fixed axis from 20 to 80 %, so a curve inside it keeps clear
	// of the chart's edges: 30 and 60 % pass, 15 and 60 % do not.
	return low >= 22 && high <= 75;
}

} // namespace


HyrInterfaceEditWidgetIndoorWTA2014::HyrInterfaceEditWidgetIndoorWTA2014(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetIndoorWTA2014)
{
	// setupUi() also connects slots named on_object_signal to the matching child. That is how the
	// combo box and the upper temperature field reach their slots, and why that field is not in
	// the loop below; renaming the field or the slot in one place would break the connection
	// without a compile error.
	m_ui->setupUi(this);
	// leaving any of the four model fields runs the preview
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditWTATemperLow, m_ui->lineEditWTARHLow, m_ui->lineEditWTARHHigh })
		connect(field, &QLineEdit::editingFinished, this, &HyrInterfaceEditWidgetIndoorWTA2014::on_lineEditWTATemperHigh_editingFinished);

	{
		// Adding the first item to an empty combo box moves the current index from -1 to 0 and
		// would call the slot in the middle of construction.
		const QSignalBlocker blocker(m_ui->comboBoxWTAModelType);
		// Items are added in enum order, so an item's index equals its model value. populateUi(),
		// storeInput() and the slot rely on this; sorting the list or leaving out an entry would
		// store the wrong model.
		for (int i = 0; i < Interface::NUM_WTA; ++i)
			m_ui->comboBoxWTAModelType->addItem(QIcon(), HyrInterfaceData::wtaModelName(Interface::CTI_WTA, i), i);
	}

	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditWTARHHigh, m_ui->lineEditWTARHLow })
		field->setup(0, 100, tr("Must be a value between 0 and 100 %."), true, true);
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditWTATemperHigh, m_ui->lineEditWTATemperLow })
		field->setup(-40, 80, tr("Must be a value between -40 and 80 °C."), true, true);

	// The chart widgets exist from setupUi() on, and the charts object must exist before the first
	// preview, which uses m_charts without a null check.
	m_charts.reset(new Indoor::WTACharts("HyrInterfaceEditWidgetIndoorWTA2014", m_ui->widgetChartWTAModelTemperature,
										 m_ui->widgetChartWTAModelRH, "Relative humidity [%]", m_ui->widgetChartWTAModelIndoorT,
										 m_ui->widgetChartWTAModelIndoorRH, m_ui->widgetChartWTAModelVapPressComparison));
}


HyrInterfaceEditWidgetIndoorWTA2014::~HyrInterfaceEditWidgetIndoorWTA2014() {
	// the charts go with the form, their models after it
	delete m_ui;
}


void HyrInterfaceEditWidgetIndoorWTA2014::populateUi(const HYGRION::Interface & iface) {
	// The address is kept, not a copy: the interface has to outlive later model changes and
	// resets, which read its parameters again.
	m_interface = &iface;
	// The stored type can be the unset value NUM_WTA, which is no valid index; it and anything
	// else out of range become the default model.
	int model = iface.m_indoorWTAType;
	if (model < 0 || model >= Interface::NUM_WTA)
		model = DEFAULT_MODEL;
	{
		// setCurrentIndex() emits nothing if the index stays the same. Blocking the signal and
		// calling the slot by hand makes it run exactly once in both cases, so a new interface is
		// shown even if its model equals the previous one.
		const QSignalBlocker blocker(m_ui->comboBoxWTAModelType);
		m_ui->comboBoxWTAModelType->setCurrentIndex(model);
	}
	on_comboBoxWTAModelType_currentIndexChanged(model);
}


void HyrInterfaceEditWidgetIndoorWTA2014::storeInput(HYGRION::Interface & iface) {
	const int model = m_ui->comboBoxWTAModelType->currentIndex();
	iface.m_indoorWTAType = static_cast<Interface::indoorWTAType_t>(model);
	Indoor::setParameter(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT,
						 m_shownHeatTransfer.value(m_ui->lineEditIndoorHeatConductionCoefficientWTA), "W/m2K");
	Indoor::setParameter(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT,
						 m_shownVaporTransfer.value(m_ui->lineEditIndoorVaporDiffusionCoefficientWTA), "s/m");
	// For a standard model the four values follow from the type. Returning here leaves values
	// already stored in the interface untouched, so the user-defined model can show them again
	// later.
	if (model != Interface::WTA_USER_DATA)
		return;
	Indoor::setParameter(iface, Interface::P_WTA_LOW_TEMPERATURE, m_shownTemperatureLow.value(m_ui->lineEditWTATemperLow), "C");
	Indoor::setParameter(iface, Interface::P_WTA_HIGH_TEMPERATURE, m_shownTemperatureHigh.value(m_ui->lineEditWTATemperHigh), "C");
	Indoor::setParameter(iface, Interface::P_WTA_LOW_RELATIVE_HUMIDITY,
						 m_shownRelativeHumidityLow.value(m_ui->lineEditWTARHLow), "%");
	Indoor::setParameter(iface, Interface::P_WTA_HIGH_RELATIVE_HUMIDITY,
						 m_shownRelativeHumidityHigh.value(m_ui->lineEditWTARHHigh), "%");
}


bool HyrInterfaceEditWidgetIndoorWTA2014::checkInput() {
	// All six fields are checked for every model. With a standard model the last four are
	// read-only and hold the values the slot put there.
	return checkNumberFields({ m_ui->lineEditIndoorHeatConductionCoefficientWTA, m_ui->lineEditIndoorVaporDiffusionCoefficientWTA,
							   m_ui->lineEditWTARHHigh, m_ui->lineEditWTARHLow, m_ui->lineEditWTATemperHigh,
							   m_ui->lineEditWTATemperLow });
}


void HyrInterfaceEditWidgetIndoorWTA2014::resetToDefaults() {
	{
		const QSignalBlocker blocker(m_ui->comboBoxWTAModelType);
		m_ui->comboBoxWTAModelType->setCurrentIndex(DEFAULT_MODEL);
	}
	on_comboBoxWTAModelType_currentIndexChanged(DEFAULT_MODEL);
}


void HyrInterfaceEditWidgetIndoorWTA2014::on_comboBoxWTAModelType_currentIndexChanged(int index) {
	m_ui->labelWTAModelTypeDescription->setText(HyrInterfaceData::wtaModelDescription(Interface::CTI_WTA, index));
	// The fields are filled from the interface, so without one there is nothing to show or
	// preview.
	if (m_interface == nullptr)
		return;

	// a coefficient whose unit does not convert leaves the slot: the fields keep what they showed
	Indoor::showCoefficients(*m_interface, m_ui->lineEditIndoorHeatConductionCoefficientWTA, m_shownHeatTransfer,
							 m_ui->lineEditIndoorVaporDiffusionCoefficientWTA, m_shownVaporTransfer);

	const bool userData = index == Interface::WTA_USER_DATA;
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditWTATemperHigh, m_ui->lineEditWTATemperLow,
												m_ui->lineEditWTARHHigh, m_ui->lineEditWTARHLow })
		field->setReadOnly(!userData);

	double temperatureHigh, temperatureLow, relativeHumidityHigh, relativeHumidityLow;
	// Fills all four values, upper before lower, for the user-defined model too, where they serve
	// as fallback for parameters that are not stored.
	HYGRION::indoorWTAModel2014Parameter(static_cast<Interface::indoorWTAType_t>(index), temperatureHigh, temperatureLow,
										 relativeHumidityHigh, relativeHumidityLow);
	if (userData) {
		// read in this order; a value whose unit does not convert keeps it and the rest at the model's
		try {
			temperatureHigh = Indoor::parameterOr(*m_interface, Interface::P_WTA_HIGH_TEMPERATURE, "C", temperatureHigh);
			temperatureLow = Indoor::parameterOr(*m_interface, Interface::P_WTA_LOW_TEMPERATURE, "C", temperatureLow);
			relativeHumidityHigh = Indoor::parameterOr(*m_interface, Interface::P_WTA_HIGH_RELATIVE_HUMIDITY, "%",
													   relativeHumidityHigh);
			relativeHumidityLow = Indoor::parameterOr(*m_interface, Interface::P_WTA_LOW_RELATIVE_HUMIDITY, "%",
													  relativeHumidityLow);
		}
		catch (KOR::Exception & ex) {
			// The error is reported but does not end the slot: the fields below are still filled
			// with whatever mix of stored and model values was reached, and the preview runs on
			// them.
			ex.writeMsgStackToError();
			KOR::KOR_Message(tr("Invalid data in Interface definition for WTA indoor model.").toStdString(), KOR::MSG_ERROR,
							 "[HyrInterfaceEditDialog::on_comboBoxWTAModelType_currentIndexChanged]", -1);
		}
	}
	// show() has to come before the preview, which reads the numbers back through the same four
	// objects.
	m_shownTemperatureHigh.show(m_ui->lineEditWTATemperHigh, temperatureHigh);
	m_shownTemperatureLow.show(m_ui->lineEditWTATemperLow, temperatureLow);
	m_shownRelativeHumidityHigh.show(m_ui->lineEditWTARHHigh, relativeHumidityHigh);
	m_shownRelativeHumidityLow.show(m_ui->lineEditWTARHLow, relativeHumidityLow);
	updateWTAIndoorView();
}


void HyrInterfaceEditWidgetIndoorWTA2014::on_lineEditWTATemperHigh_editingFinished() {
	updateWTAIndoorView();
}


void HyrInterfaceEditWidgetIndoorWTA2014::setExtraChartsVisible(bool visible) {
	m_charts->setGeneratedChartsVisible(visible);
}


void HyrInterfaceEditWidgetIndoorWTA2014::updateWTAIndoorView() {
	// the message box of an invalid field moves the focus, and the field reports a finished edit
	if (m_previewRunning)
		return;
	// The flag is restored on each way out, including the early return after a failed check and an
	// exception, so that later edits can start a preview again.
	const QScopedValueRollback<bool> running(m_previewRunning, true);

	// The failed state is set up first. If the check below refuses the input, the message stays
	// and the generated charts stay hidden without further code.
	m_ui->labelWTACalculationError->setText(tr("Invalid/missing input data. Cannot compute indoor climate."));
	m_ui->labelWTACalculationError->setVisible(true);
	setExtraChartsVisible(false);

	// the model curves of the fields' last valid values, before any check
	const double temperatureHigh = m_shownTemperatureHigh.value(m_ui->lineEditWTATemperHigh);
	const double temperatureLow = m_shownTemperatureLow.value(m_ui->lineEditWTATemperLow);
	const double relativeHumidityHigh = m_shownRelativeHumidityHigh.value(m_ui->lineEditWTARHHigh);
	const double relativeHumidityLow = m_shownRelativeHumidityLow.value(m_ui->lineEditWTARHLow);
	// The temperature is flat up to 10 °C outdoors, rises linearly to 20 °C and is flat again.
	// With 20 and 25 °C indoors, an outdoor 15 °C gives 22.5 °C.
	m_charts->showTemperatureCurve({ -10, 10, 20, 25 }, { temperatureLow, temperatureLow, temperatureHigh, temperatureHigh },
								   temperatureAxisFixed(temperatureLow, temperatureHigh), 16, 28);
	const bool humidityFixed = humidityAxisFixed(relativeHumidityLow, relativeHumidityHigh);
	// The humidity rises over a wider span, from -10 to 20 °C outdoors. With 30 and 60 %, an
	// outdoor 5 °C lies halfway and gives 45 %.
	m_charts->showSecondCurve({ -15, -10, 20, 25 },
							  { relativeHumidityLow, relativeHumidityLow, relativeHumidityHigh, relativeHumidityHigh }, "%",
							  QT_TRANSLATE_NOOP("HyrIndoorClimatePreview", "Room Relative Humidity Model"), humidityFixed, 20, 80);

	// The check can open a message box, so it comes after the curves, which are then already up to
	// date behind it.
	if (!checkInput())
		return;

	// The callback takes humidityFixed by value and gives the chart of the generated humidity the
	// same 20 to 80 % axis as the model curve, so the two can be compared by eye; outside the band
	// it changes nothing.
	m_charts->generate(*this, *m_ui->labelWTACalculationError, Interface::CTI_WTA,
					   [humidityFixed](CHL::LineSeriesContentModel & relativeHumidity) {
		if (humidityFixed)
			Indoor::fixLeftAxis(relativeHumidity, 20, 80);
	});
}
