/*
 * Runs the indoor page on which a user picks a moisture load class and switches the summer cap,
 * with curves and a climate preview. The class determines the four model values, so they are shown
 * read-only and are not stored; the class, the cap flag and the two coefficients are. Populating,
 * resetting and choosing a class all end in the combo box slot, which fills the fields and starts
 * the preview, while toggling the cap starts the preview directly. The preview takes its numbers
 * from the fields, so they must be filled before it runs.
 */
#include "HyrInterfaceEditWidgetIndoorWTA2025.h"
#include "ui_HyrInterfaceEditWidgetIndoorWTA2025.h"

#include <QIcon>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>

#include <Chl_LineSeriesContentModel.h>

#include "HyrIndoorClimatePreview.h"
#include "HyrInterfaceData.h"

using HYGRION::Interface;
namespace Indoor = HyrIndoorClimatePreview;

namespace {

/*! The classes the page offers: low, normal, increased and high moisture load. */
const int CLASS_COUNT = Interface::WTA_HIGH_LOAD + 1;
/*! The class shown for an interface without one. */
const int DEFAULT_CLASS = Interface::WTA_NORMALP5_LOAD;
/*! The class shown for a stored class the page does not offer: the data model gives such a
	class the loads of the normal class.
*/
const int UNOFFERED_CLASS = Interface::WTA_NORMAL_LOAD;

/*! Indoor temperatures of every class in C. */
const double TEMPERATURE_HIGH = 25;
const double TEMPERATURE_LOW = 21;

} // namespace


HyrInterfaceEditWidgetIndoorWTA2025::HyrInterfaceEditWidgetIndoorWTA2025(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetIndoorWTA2025)
{
	// The upper temperature field and the combo box are connected here through their slot names;
	// the loop below adds the other three fields to the same slot.
	m_ui->setupUi(this);
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditWTATemperLow, m_ui->lineEditWTAmLoadLow, m_ui->lineEditWTAmLoadHigh })
		connect(field, &QLineEdit::editingFinished, this, &HyrInterfaceEditWidgetIndoorWTA2025::on_lineEditWTATemperHigh_editingFinished);
	// toggled() is also emitted when code changes the check box, which is why populateUi() and
	// resetToDefaults() block its signals.
	connect(m_ui->checkBoxIndoorCooling, &QCheckBox::toggled, this,
			&HyrInterfaceEditWidgetIndoorWTA2025::on_lineEditWTATemperHigh_editingFinished);

	{
		// Keeps the slot from running when the first item becomes the current one.
		const QSignalBlocker blocker(m_ui->comboBoxWTAModelType);
		// The index of an item is its class value, which storeInput() casts back without a lookup.
		// The list stops at the high class, so the user-defined type cannot be picked.
		for (int i = 0; i < CLASS_COUNT; ++i)
			m_ui->comboBoxWTAModelType->addItem(QIcon(), HyrInterfaceData::wtaModelName(Interface::CTI_WTA2025, i), i);
	}

	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditWTATemperHigh, m_ui->lineEditWTATemperLow })
		field->setup(-40, 80, tr("Must be a value between -40 and 80 °C."), true, true);
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditWTAmLoadHigh, m_ui->lineEditWTAmLoadLow })
		field->setup(-100, 1000, tr("Must be a value between -100 and 1000 g/m3."), true, true);

	// Must follow setupUi(), which creates the chart widgets, and precede the first preview, which
	// dereferences m_charts.
	m_charts.reset(new Indoor::WTACharts("HyrInterfaceEditWidgetIndoorWTA2025", m_ui->widgetChartWTAModelTemperature,
										 m_ui->widgetChartWTAModelRH, "Moisture load [g/m3]", m_ui->widgetChartWTAModelIndoorT,
										 m_ui->widgetChartWTAModelIndoorRH, m_ui->widgetChartWTAModelVapPressComparison));
}


HyrInterfaceEditWidgetIndoorWTA2025::~HyrInterfaceEditWidgetIndoorWTA2025() {
	// the charts go with the form, their models after it
	delete m_ui;
}


void HyrInterfaceEditWidgetIndoorWTA2025::populateUi(const HYGRION::Interface & iface) {
	// Later class changes and resets read the coefficients through this pointer, so the interface
	// must stay alive as long as the page is used with it.
	m_interface = &iface;
	{
		// An unblocked change would run a preview with the class and values of the interface shown
		// before.
		const QSignalBlocker blocker(m_ui->checkBoxIndoorCooling);
		m_ui->checkBoxIndoorCooling->setChecked(Indoor::flagOr(iface, Interface::F_USE_INDOOR_COOLING, true));
	}
	// The unset value has to be tested first: NUM_WTA also lies beyond CLASS_COUNT and would
	// otherwise end up in the second branch, as the normal class instead of the default one.
	int wtaClass = iface.m_indoorWTAType;
	if (wtaClass == Interface::NUM_WTA)
		wtaClass = DEFAULT_CLASS;
	else if (wtaClass < 0 || wtaClass >= CLASS_COUNT)
		wtaClass = UNOFFERED_CLASS;
	{
		const QSignalBlocker blocker(m_ui->comboBoxWTAModelType);
		m_ui->comboBoxWTAModelType->setCurrentIndex(wtaClass);
	}
	// Called directly because the signal is blocked above and would not come for an unchanged
	// index anyway.
	on_comboBoxWTAModelType_currentIndexChanged(wtaClass);
}


void HyrInterfaceEditWidgetIndoorWTA2025::storeInput(HYGRION::Interface & iface) {
	iface.m_indoorWTAType = static_cast<Interface::indoorWTAType_t>(m_ui->comboBoxWTAModelType->currentIndex());
	Indoor::setFlag(iface, Interface::F_USE_INDOOR_COOLING, m_ui->checkBoxIndoorCooling->isChecked());
	// value() returns the exact number behind an unchanged field, not the rounded text, so opening
	// and accepting the page does not alter a coefficient.
	Indoor::setParameter(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT,
						 m_shownHeatTransfer.value(m_ui->lineEditIndoorHeatConductionCoefficientWTA), "W/m2K");
	Indoor::setParameter(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT,
						 m_shownVaporTransfer.value(m_ui->lineEditIndoorVaporDiffusionCoefficientWTA), "s/m");
}


bool HyrInterfaceEditWidgetIndoorWTA2025::checkInput() {
	return checkNumberFields({ m_ui->lineEditIndoorHeatConductionCoefficientWTA, m_ui->lineEditIndoorVaporDiffusionCoefficientWTA,
							   m_ui->lineEditWTAmLoadHigh, m_ui->lineEditWTAmLoadLow, m_ui->lineEditWTATemperHigh,
							   m_ui->lineEditWTATemperLow });
}


void HyrInterfaceEditWidgetIndoorWTA2025::resetToDefaults() {
	{
		// Both controls are set with their signals blocked, so the reset leads to one preview,
		// started by the call at the end, and not to one per changed control.
		const QSignalBlocker blocker(m_ui->checkBoxIndoorCooling);
		m_ui->checkBoxIndoorCooling->setChecked(true);
	}
	{
		const QSignalBlocker blocker(m_ui->comboBoxWTAModelType);
		m_ui->comboBoxWTAModelType->setCurrentIndex(DEFAULT_CLASS);
	}
	on_comboBoxWTAModelType_currentIndexChanged(DEFAULT_CLASS);
}


void HyrInterfaceEditWidgetIndoorWTA2025::on_comboBoxWTAModelType_currentIndexChanged(int index) {
	m_ui->labelWTAModelTypeDescription->setText(HyrInterfaceData::wtaModelDescription(Interface::CTI_WTA2025, index));
	// Before populateUi() there are no coefficients to show, so the slot stops after the
	// description.
	if (m_interface == nullptr)
		return;

	// a coefficient whose unit does not convert leaves the slot: the fields keep what they showed
	Indoor::showCoefficients(*m_interface, m_ui->lineEditIndoorHeatConductionCoefficientWTA, m_shownHeatTransfer,
							 m_ui->lineEditIndoorVaporDiffusionCoefficientWTA, m_shownVaporTransfer);

	// the class fixes all four values
	double loadHigh, loadLow;
	// The loads come back through the two reference arguments, upper load first; swapping them
	// would turn the load curve upside down.
	HYGRION::indoorWTAModel2025Parameter(static_cast<Interface::indoorWTAType_t>(index), loadHigh, loadLow);
	// Pairs each field with its value so that one loop can fill all four. They need no
	// HyrShownNumber, since storeInput() does not write them.
	const struct {
		QtVela::ValidatingLineEdit *	m_field;
		double							m_value;
	} shown[] = {
		{ m_ui->lineEditWTATemperHigh, TEMPERATURE_HIGH }, { m_ui->lineEditWTATemperLow, TEMPERATURE_LOW },
		{ m_ui->lineEditWTAmLoadHigh, loadHigh }, { m_ui->lineEditWTAmLoadLow, loadLow }
	};
	for (const auto & s : shown) {
		s.m_field->setReadOnly(true);
		s.m_field->setValue(s.m_value);
	}
	updateWTAIndoorView();
}


void HyrInterfaceEditWidgetIndoorWTA2025::on_lineEditWTATemperHigh_editingFinished() {
	updateWTAIndoorView();
}


void HyrInterfaceEditWidgetIndoorWTA2025::setExtraChartsVisible(bool visible) {
	m_charts->setGeneratedChartsVisible(visible);
}


void HyrInterfaceEditWidgetIndoorWTA2025::updateWTAIndoorView() {
	// the message box of an invalid field moves the focus, and the field reports a finished edit
	if (m_previewRunning)
		return;
	// Resets the flag on every exit from the function, so one refused input does not block later
	// previews.
	const QScopedValueRollback<bool> running(m_previewRunning, true);

	// Message and hidden charts are the starting state, which the early return after a failed
	// check leaves in place.
	m_ui->labelWTACalculationError->setText(tr("Invalid/missing input data. Cannot compute indoor climate."));
	m_ui->labelWTACalculationError->setVisible(true);
	setExtraChartsVisible(false);

	// the model curves of the fields' last valid values, before any check
	const double temperatureHigh = m_ui->lineEditWTATemperHigh->value();
	const double temperatureLow = m_ui->lineEditWTATemperLow->value();
	const double loadHigh = m_ui->lineEditWTAmLoadHigh->value();
	const double loadLow = m_ui->lineEditWTAmLoadLow->value();
	// without the cap the slope from 10 to 20 C goes on to 25 C
	const double summer = m_ui->checkBoxIndoorCooling->isChecked()
						  ? temperatureHigh : temperatureHigh + (temperatureHigh - temperatureLow) / 10 * 5;
	// With 21 and 25 °C the slope is 4 K over 10 K, so without the cap the last point at 25 °C
	// outdoors is 25 + 4 / 10 * 5 = 27 °C; with the cap it stays at 25 °C. Both fit the fixed axis
	// from 16 to 28.
	m_charts->showTemperatureCurve({ -10, 10, 20, 25 }, { temperatureLow, temperatureLow, temperatureHigh, summer },
								   temperatureLow >= 18 && temperatureHigh <= 26, 16, 28);
	// Contrary to the temperature, the load starts at its upper value, falls linearly from -5 to
	// 20 °C outdoors and then stays at the lower one. Loads of 6 and 2 g/m3 would give 4 g/m3 at
	// 7.5 °C, the middle of that span.
	m_charts->showSecondCurve({ -10, -5, 20, 25 }, { loadHigh, loadHigh, loadLow, loadLow }, "g/m3",
							  QT_TRANSLATE_NOOP("HyrIndoorClimatePreview", "Room Moisture Load Model"),
							  loadLow >= -1 && loadHigh <= 8, -1, 8);

	// A refused field ends the run here, with the model curves drawn but no climate generated.
	if (!checkInput())
		return;

	// the relative humidity is always drawn from 0 to 100 %
	m_charts->generate(*this, *m_ui->labelWTACalculationError, Interface::CTI_WTA2025,
					   [](CHL::LineSeriesContentModel & relativeHumidity) { Indoor::fixLeftAxis(relativeHumidity, 0, 100); });
}
