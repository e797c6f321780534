/*
 * Lets the user edit the indoor climate inputs of one interface and previews the resulting
 * temperature and humidity curves. Values move from the interface into the record m_modelData,
 * from there into the inputs, and back through readInput(), which both the preview and
 * storeInput() use. User changes end in inputChanged(), which starts a preview unless m_filling
 * says that the page is filling itself. populateUi() and resetToDefaults() rely on that flag to
 * get by with a single preview at their end. The record changes only when the inputs that the
 * current choices need are valid.
 */
#include "HyrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"
#include "ui_HyrInterfaceEditWidgetIndoorASHRAE160Intermediate.h"

#include <algorithm>
#include <cmath>

#include <QIcon>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h>

#include <Chl_LineSeriesContentModel.h>

#include "HyrIndoorClimatePreview.h"
#include "HyrInterfaceData.h"

using HYGRION::Interface;
using HYGRION::InterfaceDataIndoorASHRAE160Intermediate;
namespace Indoor = HyrIndoorClimatePreview;

namespace {

/*! The page's defaults of the numbers it shows. */
const int DEFAULT_BEDROOMS = 1;
// The units must stay those that modelDataFromInterface() and storeInput() name for the same
// parameters, because these numbers enter the record without conversion.
const double DEFAULT_MOISTURE_LOAD = 288;		// g/h
const double DEFAULT_BUILDING_VOLUME = 250;		// m3
const double DEFAULT_AIR_CHANGE_RATE = 0.2;		// 1/h
const double DEFAULT_HUMIDITY_SETPOINT = 50;	// %

/*! Interval of the delayed update of the line edits in ms. */
const int DELAYED_UPDATE_INTERVAL = 600;

/*! A stored number of bedrooms truncated toward zero; 'fallback' for a number that is not finite.
	Far too many stay far too many (the spin box shows at most 20) without overflowing.
*/
int bedroomsOf(double stored, int fallback) {
	// Must come before the clamp: a NaN passes through std::clamp unchanged, and converting it to
	// int is undefined.
	if (!std::isfinite(stored))
		return fallback;
	// The clamp keeps the conversion within the range of int: 3.7 gives 3, -0.5 gives 0, and 1e9
	// gives 1000000.
	return static_cast<int>(std::trunc(std::clamp(stored, -1e6, 1e6)));
}

} // namespace


// The order matters. The fields get their limits and the combo boxes their entries first, then the
// charts get their models, and only then does resetToDefaults() run, since its preview reads the
// former and draws into the latter.
HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::HyrInterfaceEditWidgetIndoorASHRAE160Intermediate(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetIndoorASHRAE160Intermediate),
	m_modelData(new InterfaceDataIndoorASHRAE160Intermediate),
	m_indoorTemperatureModel(new CHL::LineSeriesContentModel(nullptr)),
	m_indoorRelativeHumidityModel(new CHL::LineSeriesContentModel(nullptr))
{
	// The generated setupUi() also connects the on_..._... slots by name, so from here on a change
	// of an input can already call them.
	m_ui->setupUi(this);

	// One row per number field: the loops below take its limits, message, default and connection
	// from here. A new number field also needs its place in modelDataFromInterface(),
	// populateUi(), readInput(), storeInput(), checkInput() and resetToDefaults().
	const struct {
		QtVela::ValidatingLineEdit *	m_field;
		double							m_minimum;
		double							m_maximum;
		bool							m_minimumIncluded;
		QString							m_message;
		HyrShownNumber *				m_shown;
		double							m_default;
	} fields[] = {
		{ m_ui->lineEditHeatConductionCoefficient, 0, 10000, true, tr("Must be a value between 0 and 10000 W/m2K."),
		  &m_shownHeatTransfer, Indoor::DEFAULT_HEAT_TRANSFER_COEFFICIENT },
		{ m_ui->lineEditVaporDiffusionCoefficient, 0, 100, true, tr("Must be a value between 0 and 100 s/m."),
		  &m_shownVaporTransfer, Indoor::DEFAULT_VAPOR_TRANSFER_COEFFICIENT },
		{ m_ui->lineEditAirChangeUser, 0, 10000, true, tr("Must be a value between 0 and 10000 1/h."),
		  &m_shownAirChange, DEFAULT_AIR_CHANGE_RATE },
		{ m_ui->lineEditMoistureLoadUserDefined, 0, 10000, true, tr("Must be a value between 0 and 10000 g/h."),
		  &m_shownMoistureLoad, DEFAULT_MOISTURE_LOAD },
		{ m_ui->lineEditBuildingVolume, 0, 100000, false, tr("Must be a value greater than 0."),
		  &m_shownBuildingVolume, DEFAULT_BUILDING_VOLUME },
		{ m_ui->lineEditMaxHumiditySetPoint, 0, 100, true, tr("Must be a value between 0 and 100 %."),
		  &m_shownHumiditySetpoint, DEFAULT_HUMIDITY_SETPOINT }
	};
	for (const auto & f : fields) {
		// The building volume is the one row with an excluded minimum, so 0 is refused there,
		// while 0 is accepted in the other fields.
		f.m_field->setup(f.m_minimum, f.m_maximum, f.m_message, f.m_minimumIncluded, true);
		f.m_field->setDelayedUpdateEnabled(true);
		f.m_field->setDelayedUpdateInterval(DELAYED_UPDATE_INTERVAL);
		f.m_shown->show(f.m_field, f.m_default);
	}

	{
		// The first entry added to an empty combo box becomes current and emits
		// currentIndexChanged. Without the blocker the connected slot would start a preview before
		// the charts are set up.
		const QSignalBlocker blocker(m_ui->comboBoxOccupancyType);
		// The enumeration value is stored as the entry's data. Selecting goes through findData()
		// and reading through currentData(), so neither depends on the position in the list.
		for (int i = 0; i < Interface::NUM_ASO; ++i)
			m_ui->comboBoxOccupancyType->addItem(QIcon(), HyrInterfaceData::ashrae160OccupancyName(i), i);
	}
	{
		const QSignalBlocker blocker(m_ui->comboBoxVentilationMode);
		for (int i = 0; i < Interface::NUM_ASV; ++i)
			m_ui->comboBoxVentilationMode->addItem(QIcon(), HyrInterfaceData::ashrae160VentilationName(i), i);
	}
	for (const auto & f : fields)
		connect(f.m_field, &QtVela::ValidatingLineEdit::delayedEditingFinishedSuccessfully,
				this, &HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::onInputEdited);

	Indoor::setupChart(m_ui->widgetChartIndoorTemperature, m_indoorTemperatureModel, tr("Indoor air temperature"),
					   tr("Time [d]"), tr("Indoor temperature [°C]"), true);
	Indoor::setupChart(m_ui->widgetChartIndoorRelativeHumidity, m_indoorRelativeHumidityModel, tr("Indoor relative humidity"),
					   tr("Time [d]"), tr("Relative humidity [%]"), true);
	// Spans the full range of a relative humidity in percent.
	Indoor::fixLeftAxis(*m_indoorRelativeHumidityModel, 0, 100);
	resetToDefaults();
}


// The chart models were created without a parent, so nothing else deletes them. Deleting m_ui
// frees only the generated structure of pointers; the widgets are children of this page and go
// with the base class.
HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::~HyrInterfaceEditWidgetIndoorASHRAE160Intermediate() {
	m_modelData.reset();
	delete m_ui;
	delete m_indoorRelativeHumidityModel;
	delete m_indoorTemperatureModel;
}


// Puts the defaults into a local record, then overwrites them with what the interface holds. The
// parameter reads pass the value already in the record as fallback, so a missing parameter leaves
// its default. The final assignment takes over the complete result in one step.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::modelDataFromInterface(const HYGRION::Interface & iface) {
	// built aside: a parameter whose unit does not convert leaves the record as it was
	InterfaceDataIndoorASHRAE160Intermediate data;
	data.m_bedrooms = DEFAULT_BEDROOMS;
	data.m_moistureGenerationRate = DEFAULT_MOISTURE_LOAD;
	data.m_buildingVolume = DEFAULT_BUILDING_VOLUME;
	data.m_airChangeRate = DEFAULT_AIR_CHANGE_RATE;
	data.m_humiditySetpoint = DEFAULT_HUMIDITY_SETPOINT;
	data.m_heatTransferCoefficient = Indoor::DEFAULT_HEAT_TRANSFER_COEFFICIENT;
	data.m_vaporTransferCoefficient = Indoor::DEFAULT_VAPOR_TRANSFER_COEFFICIENT;

	// the unset selections (the enumerations' counts) show the residential and the standard default
	const int occupancy = iface.m_indoorASHRAE160Occupancy;
	// Negative values and values past the count fall back as well. Without the range test
	// findData() would find no entry and return -1, which would leave the combo box without a
	// selection.
	data.m_occupancyType = occupancy >= 0 && occupancy < Interface::NUM_ASO
						   ? iface.m_indoorASHRAE160Occupancy : Interface::ASO_RESIDENTIAL;
	const int ventilation = iface.m_indoorASHRAE160Ventilation;
	data.m_ventilationType = ventilation >= 0 && ventilation < Interface::NUM_ASV
							 ? iface.m_indoorASHRAE160Ventilation : Interface::ASV_DEFAULT_STANDARD;
	data.m_useCooling = Indoor::flagOr(iface, Interface::F_USE_INDOOR_COOLING, false);
	data.m_dehumidify = Indoor::flagOr(iface, Interface::F_ASHRAE160_DEHUMIDIFY, false);
	data.m_jettedTub = Indoor::flagOr(iface, Interface::F_ASHRAE160_JETTED_TUB, false);

	data.m_heatTransferCoefficient = Indoor::parameterOr(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K",
														 data.m_heatTransferCoefficient);
	data.m_vaporTransferCoefficient = Indoor::parameterOr(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m",
														  data.m_vaporTransferCoefficient);
	// An empty name marks a parameter that is not set, so its value is read only when there is a
	// name. The number is stored as a floating-point value and needs bedroomsOf() to become an
	// integer.
	if (!iface.m_para[Interface::P_ASHRAE160_BEDROOMS].name.empty())
		data.m_bedrooms = bedroomsOf(iface.m_para[Interface::P_ASHRAE160_BEDROOMS].get_value(KOR::Unit("---")),
									 data.m_bedrooms);
	data.m_moistureGenerationRate = Indoor::parameterOr(iface, Interface::P_ASHRAE160_MOISTURE_GENERATION_RATE, "g/h",
														data.m_moistureGenerationRate);
	data.m_buildingVolume = Indoor::parameterOr(iface, Interface::P_ASHRAE160_BUILDING_VOLUME, "m3", data.m_buildingVolume);
	data.m_airChangeRate = Indoor::parameterOr(iface, Interface::P_ASHRAE160_AIR_CHANGE_RATE, "1/h", data.m_airChangeRate);
	data.m_humiditySetpoint = Indoor::parameterOr(iface, Interface::P_ASHRAE160_HUMIDITY_SETPOINT, "%",
												  data.m_humiditySetpoint);
	*m_modelData = data;
}


// Reads the interface first and touches the inputs afterwards, so a unit that does not convert
// leaves the inputs as they were. The rollback object resets m_filling on that way out too; a flag
// left true would suppress the previews of later edits.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::populateUi(const HYGRION::Interface & iface) {
	m_interface = &iface;
	{
		// the slots called on the way only apply their enabling rules
		const QScopedValueRollback<bool> filling(m_filling, true);
		modelDataFromInterface(iface);
		const InterfaceDataIndoorASHRAE160Intermediate & data = *m_modelData;
		{
			// With the signals blocked the slots do not run, which is why applyOccupancy() and
			// applyVentilation() are called directly afterwards.
			const QSignalBlocker occupancyBlocker(m_ui->comboBoxOccupancyType);
			const QSignalBlocker ventilationBlocker(m_ui->comboBoxVentilationMode);
			m_ui->comboBoxOccupancyType->setCurrentIndex(m_ui->comboBoxOccupancyType->findData(data.m_occupancyType));
			m_ui->comboBoxVentilationMode->setCurrentIndex(m_ui->comboBoxVentilationMode->findData(data.m_ventilationType));
		}
		applyOccupancy();
		applyVentilation();
		// The spin box limits the value to its own range. A stored 30 is shown as 20, and the
		// preview below then reads 20 back into the record, provided the required fields are
		// valid.
		m_ui->spinBoxBedrooms->setValue(data.m_bedrooms);
		m_ui->checkBoxJettedTub->setChecked(data.m_jettedTub);
		m_ui->checkBoxAirConditioning->setChecked(data.m_useCooling);
		// setChecked() does not emit clicked(), so the slot has to be called by hand to bring the
		// enabled state in line with the check box.
		on_checkBoxAirConditioning_clicked();
		m_ui->checkBoxDehumidification->setChecked(data.m_dehumidify);
		on_checkBoxDehumidification_clicked();
		m_shownHeatTransfer.show(m_ui->lineEditHeatConductionCoefficient, data.m_heatTransferCoefficient);
		m_shownVaporTransfer.show(m_ui->lineEditVaporDiffusionCoefficient, data.m_vaporTransferCoefficient);
		m_shownAirChange.show(m_ui->lineEditAirChangeUser, data.m_airChangeRate);
		m_shownMoistureLoad.show(m_ui->lineEditMoistureLoadUserDefined, data.m_moistureGenerationRate);
		m_shownBuildingVolume.show(m_ui->lineEditBuildingVolume, data.m_buildingVolume);
		m_shownHumiditySetpoint.show(m_ui->lineEditMaxHumiditySetPoint, data.m_humiditySetpoint);
	}
	// Called directly, because inputs that already had the new values emit no change signal, and
	// those that did were held back by m_filling.
	updateASHRAE160View();
}


// Tests first and writes afterwards, so a refused input leaves the record untouched. A field that
// the current choice does not use cannot block: with a default ventilation, an invalid
// user-defined air change rate does not matter. The conditions must match those of checkInput();
// otherwise input accepted there could be dropped silently in storeInput().
bool HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::readInput(InterfaceDataIndoorASHRAE160Intermediate & record) const {
	if (!m_ui->lineEditHeatConductionCoefficient->isValid() || !m_ui->lineEditVaporDiffusionCoefficient->isValid()
		|| !m_ui->lineEditBuildingVolume->isValid()
		|| (isUserDefinedVentilation() && !m_ui->lineEditAirChangeUser->isValid())
		|| (isUserDefinedOccupancy() && !m_ui->lineEditMoistureLoadUserDefined->isValid())
		|| (hasDehumidification() && !m_ui->lineEditMaxHumiditySetPoint->isValid()))
	{
		return false;
	}
	record.m_occupancyType = static_cast<Interface::indoorASHRAE160Occupancy_t>(m_ui->comboBoxOccupancyType->currentData().toInt());
	record.m_ventilationType =
		static_cast<Interface::indoorASHRAE160Ventilation_t>(m_ui->comboBoxVentilationMode->currentData().toInt());
	record.m_useCooling = m_ui->checkBoxAirConditioning->isChecked();
	record.m_dehumidify = m_ui->checkBoxDehumidification->isChecked();
	record.m_jettedTub = m_ui->checkBoxJettedTub->isChecked();
	record.m_bedrooms = m_ui->spinBoxBedrooms->value();
	// Goes through the HyrShownNumber that filled the field, so a number the user did not edit
	// comes back exactly and not as its displayed text.
	record.m_heatTransferCoefficient = m_shownHeatTransfer.value(m_ui->lineEditHeatConductionCoefficient);
	record.m_vaporTransferCoefficient = m_shownVaporTransfer.value(m_ui->lineEditVaporDiffusionCoefficient);
	record.m_airChangeRate = m_shownAirChange.value(m_ui->lineEditAirChangeUser);
	record.m_moistureGenerationRate = m_shownMoistureLoad.value(m_ui->lineEditMoistureLoadUserDefined);
	record.m_buildingVolume = m_shownBuildingVolume.value(m_ui->lineEditBuildingVolume);
	record.m_humiditySetpoint = m_shownHumiditySetpoint.value(m_ui->lineEditMaxHumiditySetPoint);
	return true;
}


// Reads the inputs anew instead of relying on the last preview, so an edit still waiting for its
// delayed update is included. When a required field is invalid it returns before the first
// assignment, and the interface keeps its former type and values.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::storeInput(HYGRION::Interface & iface) {
	if (!readInput(*m_modelData))
		return;
	const InterfaceDataIndoorASHRAE160Intermediate & data = *m_modelData;
	iface.m_type = Interface::IT_ENGINEERING_INDOOR;
	iface.m_otherSideType = Interface::OS_INDOOR;
	iface.m_climateTypeIndoor = Interface::CTI_ASHRAE160_INTERMEDIATE;
	iface.m_indoorASHRAE160Occupancy = data.m_occupancyType;
	iface.m_indoorASHRAE160Ventilation = data.m_ventilationType;
	Indoor::setFlag(iface, Interface::F_USE_INDOOR_COOLING, data.m_useCooling);
	Indoor::setFlag(iface, Interface::F_ASHRAE160_DEHUMIDIFY, data.m_dehumidify);
	Indoor::setFlag(iface, Interface::F_ASHRAE160_JETTED_TUB, data.m_jettedTub);
	// The units here must equal those used in modelDataFromInterface(), or a stored value would
	// come back changed.
	Indoor::setParameter(iface, Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, data.m_heatTransferCoefficient, "W/m2K");
	Indoor::setParameter(iface, Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, data.m_vaporTransferCoefficient, "s/m");
	Indoor::setParameter(iface, Interface::P_ASHRAE160_BEDROOMS, data.m_bedrooms, "---");
	Indoor::setParameter(iface, Interface::P_ASHRAE160_MOISTURE_GENERATION_RATE, data.m_moistureGenerationRate, "g/h");
	Indoor::setParameter(iface, Interface::P_ASHRAE160_BUILDING_VOLUME, data.m_buildingVolume, "m3");
	Indoor::setParameter(iface, Interface::P_ASHRAE160_AIR_CHANGE_RATE, data.m_airChangeRate, "1/h");
	Indoor::setParameter(iface, Interface::P_ASHRAE160_HUMIDITY_SETPOINT, data.m_humiditySetpoint, "%");
}


bool HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::checkInput() {
	// the choices decide, not the enabled state: air conditioning disables the group, which is still stored
	const struct {
		bool							m_tested;
		QtVela::ValidatingLineEdit *	m_field;
		QString							m_message;
	} checks[] = {
		{ true, m_ui->lineEditHeatConductionCoefficient, tr("A valid heat transfer coefficient is required.") },
		{ true, m_ui->lineEditVaporDiffusionCoefficient, tr("A valid vapor diffusion coefficient is required.") },
		{ isUserDefinedVentilation(), m_ui->lineEditAirChangeUser, tr("A valid air change rate is required.") },
		{ true, m_ui->lineEditBuildingVolume, tr("A valid building volume is required.") },
		{ hasDehumidification(), m_ui->lineEditMaxHumiditySetPoint, tr("A valid relative humidity is required.") },
		{ isUserDefinedOccupancy(), m_ui->lineEditMoistureLoadUserDefined, tr("A valid moisture load is required.") }
	};
	// Stops at the first invalid field, so the user gets one message at a time, in the order of
	// the table.
	for (const auto & c : checks) {
		if (c.m_tested && !c.m_field->isValid()) {
			refuseField(c.m_field, c.m_message);
			return false;
		}
	}
	return true;
}


// Needs the chart models to be set up, as it ends in a preview. The blocked combo boxes and the
// check boxes set by code do not call their slots, so those are called explicitly to refresh the
// enabled states.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::resetToDefaults() {
	{
		// the slots called on the way only apply their enabling rules: one preview at the end
		const QScopedValueRollback<bool> filling(m_filling, true);
		const QSignalBlocker occupancyBlocker(m_ui->comboBoxOccupancyType);
		const QSignalBlocker ventilationBlocker(m_ui->comboBoxVentilationMode);
		m_ui->checkBoxAirConditioning->setChecked(false);
		on_checkBoxAirConditioning_clicked();
		m_ui->comboBoxOccupancyType->setCurrentIndex(m_ui->comboBoxOccupancyType->findData(Interface::ASO_RESIDENTIAL));
		on_comboBoxOccupancyType_currentIndexChanged(m_ui->comboBoxOccupancyType->currentIndex());
		m_ui->comboBoxVentilationMode->setCurrentIndex(m_ui->comboBoxVentilationMode->findData(Interface::ASV_DEFAULT_STANDARD));
		on_comboBoxVentilationMode_currentIndexChanged(m_ui->comboBoxVentilationMode->currentIndex());
		// The spin box is not blocked: a changed value calls its slot, and m_filling keeps that
		// from starting a preview.
		m_ui->spinBoxBedrooms->setValue(DEFAULT_BEDROOMS);
		m_ui->checkBoxJettedTub->setChecked(false);
		m_shownHeatTransfer.show(m_ui->lineEditHeatConductionCoefficient, Indoor::DEFAULT_HEAT_TRANSFER_COEFFICIENT);
		m_shownVaporTransfer.show(m_ui->lineEditVaporDiffusionCoefficient, Indoor::DEFAULT_VAPOR_TRANSFER_COEFFICIENT);
		m_shownAirChange.show(m_ui->lineEditAirChangeUser, DEFAULT_AIR_CHANGE_RATE);
		m_shownBuildingVolume.show(m_ui->lineEditBuildingVolume, DEFAULT_BUILDING_VOLUME);
		m_shownHumiditySetpoint.show(m_ui->lineEditMaxHumiditySetPoint, DEFAULT_HUMIDITY_SETPOINT);
		m_shownMoistureLoad.show(m_ui->lineEditMoistureLoadUserDefined, DEFAULT_MOISTURE_LOAD);
		m_ui->checkBoxDehumidification->setChecked(false);
		on_checkBoxDehumidification_clicked();
	}
	// copies the defaults into the record
	updateASHRAE160View();
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::onInputEdited() {
	inputChanged();
}


// Runs on a click by the user and when populateUi() or resetToDefaults() call it; in the latter
// cases only the enabling rule takes effect.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_checkBoxAirConditioning_clicked() {
	applyAirConditioning();
	inputChanged();
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_comboBoxOccupancyType_currentIndexChanged(int /*index*/) {
	applyOccupancy();
	inputChanged();
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_comboBoxVentilationMode_currentIndexChanged(int /*index*/) {
	applyVentilation();
	inputChanged();
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_checkBoxDehumidification_clicked() {
	applyDehumidification();
	inputChanged();
}


// valueChanged() is emitted for changes made by code as well as by the user, so the test in
// inputChanged() is essential here.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_spinBoxBedrooms_valueChanged(int /*value*/) {
	inputChanged();
}


// No input depends on this check box, so there is no enabling rule to apply, and filling the page
// needs no call of this slot.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::on_checkBoxJettedTub_clicked() {
	inputChanged();
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::inputChanged() {
	if (!m_filling)
		updateASHRAE160View();
}


// Disabling the group disables its children, but Qt remembers which of them were disabled on their
// own. After air conditioning is switched off again, the rules of the other choices therefore
// still hold inside the group.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::applyAirConditioning() {
	m_ui->groupBoxNoHVAC->setEnabled(!m_ui->checkBoxAirConditioning->isChecked());
}


// The moisture load and the number of bedrooms exclude each other: exactly one of the two is
// enabled by this rule.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::applyOccupancy() {
	const bool user = isUserDefinedOccupancy();
	m_ui->labelUserDefinedMoistureLoad->setEnabled(user);
	m_ui->lineEditMoistureLoadUserDefined->setEnabled(user);
	m_ui->spinBoxBedrooms->setEnabled(!user);
	m_ui->labelBedrooms->setEnabled(!user);
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::applyVentilation() {
	const bool user = isUserDefinedVentilation();
	m_ui->lineEditAirChangeUser->setEnabled(user);
	m_ui->labelUserDefinedAirChange->setEnabled(user);
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::applyDehumidification() {
	const bool dehumidification = hasDehumidification();
	m_ui->labelMaxHumiditySetPoint->setEnabled(dehumidification);
	m_ui->lineEditMaxHumiditySetPoint->setEnabled(dehumidification);
}


// Asks for the selected entry's data and not for the field's enabled state, which the surrounding
// group can switch off.
bool HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::isUserDefinedOccupancy() const {
	return m_ui->comboBoxOccupancyType->currentData().toInt() == Interface::ASO_USER_DEFINED_MOISTURE;
}


bool HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::isUserDefinedVentilation() const {
	return m_ui->comboBoxVentilationMode->currentData().toInt() == Interface::ASV_USER_DEFINED;
}


bool HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::hasDehumidification() const {
	return m_ui->checkBoxDehumidification->isChecked();
}


void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::setResultChartsVisible(bool visible) {
	m_ui->widgetChartIndoorTemperature->setVisible(visible);
	m_ui->widgetChartIndoorRelativeHumidity->setVisible(visible);
}


// Assumes failure first: the message is shown and the charts are hidden, so both early returns
// leave the page in that state and old curves never stand beside invalid input. Only a successful
// run reverses it.
void HyrInterfaceEditWidgetIndoorASHRAE160Intermediate::updateASHRAE160View() {
	m_ui->labelCalculationError->setText(tr("Invalid/missing input data. Cannot compute indoor climate."));
	m_ui->labelCalculationError->setVisible(true);
	setResultChartsVisible(false);
	// A local record receives the input, and m_modelData takes it over before the run. A preview
	// that fails later therefore does not undo the accepted input.
	InterfaceDataIndoorASHRAE160Intermediate record;
	if (!readInput(record))
		return;
	*m_modelData = record;

	Indoor::Run how;
	how.m_climateType = Interface::CTI_ASHRAE160_INTERMEDIATE;
	how.m_reportReadErrors = false;
	how.m_temperatureModel = m_indoorTemperatureModel;
	how.m_relativeHumidityModel = m_indoorRelativeHumidityModel;
	if (!Indoor::run(*this, *m_ui->labelCalculationError, how))
		return;
	m_ui->labelCalculationError->setVisible(false);
	setResultChartsVisible(true);
}
