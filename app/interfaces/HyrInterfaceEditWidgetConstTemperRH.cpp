/*
 * Shows one constant-climate preset in a form and writes the numbers back to an interface.
 * setData() first puts the form into a common read-only state, then fills it from the preset's
 * standard values and, where the preset allows it, from parameters stored in the interface. Each
 * number enters its field through a HyrShownNumber member, and storeInput() fetches it from that
 * same member, so both sides must pair member and field alike. For ground contact two slots keep
 * relative humidity and capillary pressure in step, and m_updating stops them from answering each
 * other.
 */
#include "HyrInterfaceEditWidgetConstTemperRH.h"
#include "ui_HyrInterfaceEditWidgetConstTemperRH.h"

#include <QCheckBox>
#include <QLabel>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceInfo.h>
#include <HYGRION_InterfaceType.h>
#include <HYGRION_KeywordList.h>

#include <QtVela_ValidatingLineEdit.h>

using HYGRION::Interface;

namespace {

/*! Zero of the Celsius scale in K. */
const double CELSIUS_ZERO = 273.15;

/*! The keyword of an interface parameter. */
std::string paraKeyword(Interface::para_t index) {
	return HYGRION::KeywordList::Keyword("Interface::para_t", index);
}

} // namespace


HyrInterfaceEditWidgetConstTemperRH::HyrInterfaceEditWidgetConstTemperRH(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetConstTemperRH)
{
	m_ui->setupUi(this);

	m_ui->lineEditTemperature->setup(-40, 100, tr("Must be a value between -40 and 100 °C."), true, true);
	m_ui->lineEditRelativeHumidity->setup(0, 100, tr("Must be a value between 0 and 100 %."), true, true);
	m_ui->lineEditRelativeHumidity->setFormat('f', 4);
	// Only negative pressures are in range: the upper limit is -1 Pa, so 0 is rejected.
	m_ui->lineEditGroundCapillaryPressure->setup(-1e9, -1, tr("Must be a value between -1e9 and -1 Pa."), true, true);
	m_ui->lineEditGroundCapillaryPressure->setFormat('f', 0);
	m_ui->lineEditHeatConductionCoefficient->setup(0, 10000, tr("Must be a value between 0 and 10000 W/m2K."),
												   true, true);
	m_ui->lineEditVaporDiffusionCoefficient->setup(0, 100, tr("Must be a value between 0 and 100 s/m."), true, true);

	connect(m_ui->checkBoxGroundLiquidTransport, &QCheckBox::toggled,
			this, &HyrInterfaceEditWidgetConstTemperRH::updateGroundLiquidControls);
	// This connection and the next run in opposite directions. They are made once for all presets,
	// so an edited indoor humidity also refills the hidden pressure field; storeInput() reads that
	// field only for a ground contact.
	connect(m_ui->lineEditRelativeHumidity, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &HyrInterfaceEditWidgetConstTemperRH::updateGroundMoistureFieldsFromRelativeHumidity);
	connect(m_ui->lineEditGroundCapillaryPressure, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &HyrInterfaceEditWidgetConstTemperRH::updateGroundMoistureFieldsFromCapillaryPressure);

	m_ui->checkBoxGroundLiquidTransport->setVisible(false);
	m_ui->labelGroundCapillaryPressure->setVisible(false);
	m_ui->lineEditGroundCapillaryPressure->setVisible(false);
	// Hiding alone is not enough: the input check includes hidden fields and skips only disabled
	// ones, so an enabled but hidden pressure field could block an indoor preset.
	m_ui->checkBoxGroundLiquidTransport->setEnabled(false);
	m_ui->lineEditGroundCapillaryPressure->setEnabled(false);
	updateGroundLiquidControls();
}


HyrInterfaceEditWidgetConstTemperRH::~HyrInterfaceEditWidgetConstTemperRH() {
	// Frees only the form's structure of pointers; the widgets themselves are children of this
	// widget and are deleted by Qt.
	delete m_ui;
}


void HyrInterfaceEditWidgetConstTemperRH::populateUi(const HYGRION::Interface & /*iface*/) {
}


void HyrInterfaceEditWidgetConstTemperRH::setData(const HYGRION::Interface & iface, const HYGRION::InterfaceType & type) {
	const char * const FUNC_ID = "[HyrInterfaceEditWidgetConstTemperRH::setData]";

	// the state every preset starts from
	m_ui->label_4->setText(tr("Temperature [C]:"));
	// Undoes what the CTG_DIN4108_3_L1M case below leaves behind. The same instance serves one
	// preset after another, so without this the temperature would stay hidden for the next preset.
	m_ui->lineEditTemperature->setVisible(true);
	m_ui->lineEditTemperature->setEnabled(true);
	m_ui->lineEditTemperature->setReadOnly(true);
	m_ui->lineEditRelativeHumidity->setReadOnly(true);
	m_ui->lineEditHeatConductionCoefficient->setReadOnly(true);
	m_ui->lineEditVaporDiffusionCoefficient->setReadOnly(true);
	m_ui->checkBoxGroundLiquidTransport->setVisible(false);
	m_ui->checkBoxGroundLiquidTransport->setEnabled(false);
	m_ui->labelGroundCapillaryPressure->setVisible(false);
	m_ui->labelGroundCapillaryPressure->setEnabled(false);
	m_ui->lineEditGroundCapillaryPressure->setVisible(false);
	m_ui->lineEditGroundCapillaryPressure->setEnabled(false);
	m_ui->lineEditGroundCapillaryPressure->setReadOnly(true);

	// The branch follows 'type', the preset being looked at, and not iface.m_type: the interface
	// may still hold another type while the user browses presets.
	switch (type.type) {
		case Interface::IT_ENGINEERING_INDOOR : {
			const Interface::climateTypeIndoor_t climateType = type.climateTypeIndoor;
			const bool userData = climateType == Interface::CTI_USER_DATA;
			m_ui->lineEditTemperature->setReadOnly(!userData);
			m_ui->lineEditRelativeHumidity->setReadOnly(!userData);
			m_ui->lineEditHeatConductionCoefficient->setReadOnly(!userData);
			m_ui->lineEditVaporDiffusionCoefficient->setReadOnly(!userData);

			double temperature, relativeHumidity, heatTransfer, vaporTransfer;
			// Called for CTI_USER_DATA too, so that there is a value to fall back on for each
			// parameter that is not stored. Temperature comes in K and humidity as a fraction; the
			// fields work in C and %, so 293.15 becomes 20 and 0.5 becomes 50.
			HYGRION::indoorConditionsConstant(climateType, temperature, relativeHumidity, heatTransfer, vaporTransfer);
			// shown units: C and %
			temperature -= CELSIUS_ZERO;
			relativeHumidity *= 100;
			if (userData) {
				try {
					// all four or none: a value that cannot be read brings back the standard values
					double t = temperature, rh = relativeHumidity, h = heatTransfer, v = vaporTransfer;
					const KOR::Parameter * para = iface.m_para;
					// An empty name marks a parameter that is not stored, and its standard value
					// stays. With only a temperature of 18 C stored, the form shows 18 C beside
					// the standard humidity and coefficients.
					if (!para[Interface::P_CUSTOM_INDOOR_TEMPERATURE].name.empty())
						t = para[Interface::P_CUSTOM_INDOOR_TEMPERATURE].get_value(KOR::Unit("C"));
					if (!para[Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY].name.empty())
						rh = para[Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY].get_value(KOR::Unit("%"));
					if (!para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].name.empty())
						h = para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].get_value(KOR::Unit("W/m2K"));
					if (!para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].name.empty())
						v = para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].get_value(KOR::Unit("s/m"));
					// Reached only when no get_value() has thrown. If the third one throws, the
					// temperature and humidity already read are dropped with the local copies.
					temperature = t;
					relativeHumidity = rh;
					heatTransfer = h;
					vaporTransfer = v;
				}
				catch (KOR::Exception & ex) {
					ex.writeMsgStackToError();
					KOR::KOR_Message(tr("Invalid data in Interface definition.").toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
				}
			}
			// Going through the HyrShownNumber keeps the full number beside the rounded text: a
			// humidity of 79.12346 appears as 79.1235 with four decimals, but is stored as
			// 79.12346 if left alone.
			m_shownTemperature.show(m_ui->lineEditTemperature, temperature);
			m_shownRelativeHumidity.show(m_ui->lineEditRelativeHumidity, relativeHumidity);
			m_shownHeatTransfer.show(m_ui->lineEditHeatConductionCoefficient, heatTransfer);
			m_shownVaporTransfer.show(m_ui->lineEditVaporDiffusionCoefficient, vaporTransfer);
		} break;

		case Interface::IT_ENGINEERING_OUTDOOR : {
			const HYGRION::InterfaceInfo info = HYGRION::outdoorConditions(type.climateTypeOutdoor);
			m_shownTemperature.show(m_ui->lineEditTemperature, info.temperature - CELSIUS_ZERO);
			m_shownRelativeHumidity.show(m_ui->lineEditRelativeHumidity, info.relativeHumidity * 100);
			// The form has one field for both parts, so they are added: 20 convective and 5
			// radiant appear as 25 W/m2K.
			m_shownHeatTransfer.show(m_ui->lineEditHeatConductionCoefficient,
					info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient);
			m_shownVaporTransfer.show(m_ui->lineEditVaporDiffusionCoefficient, info.vaporTransferCoefficient);
		} break;

		case Interface::IT_GROUND_CONTACT : {
			const HYGRION::InterfaceInfo info = HYGRION::groundConditions(type.climateTypeGround);
			if (type.climateTypeGround == Interface::CTG_DIN4108_3_L1M) {
				// the temperature comes from the location climate: nothing to show or check
				m_ui->label_4->setText(tr("Temperature (from outdoor location climate):"));
				m_ui->lineEditTemperature->setVisible(false);
				m_ui->lineEditTemperature->setEnabled(false);
			}
			// Humidity can be edited for every ground preset, while the pressure field waits for
			// the liquid transport switch. Without liquid transport the humidity is thus the only
			// way to enter the ground moisture, and the pressure follows it.
			m_ui->lineEditRelativeHumidity->setReadOnly(false);
			m_ui->checkBoxGroundLiquidTransport->setVisible(true);
			m_ui->checkBoxGroundLiquidTransport->setEnabled(true);
			m_ui->labelGroundCapillaryPressure->setVisible(true);
			m_ui->lineEditGroundCapillaryPressure->setVisible(true);

			// the ground moisture is kept as capillary pressure only
			double capillaryPressure = HYGRION::groundCapillaryPressureFromRelativeHumidity(info.relativeHumidity);
			double relativeHumidity = info.relativeHumidity;
			const KOR::Parameter & storedPressure = iface.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE];
			if (!storedPressure.name.empty()) {
				try {
					// The pressure is read before the humidity is derived from it. If get_value()
					// throws, neither variable has changed and both still describe the preset's
					// own moisture.
					capillaryPressure = storedPressure.get_value(KOR::Unit("Pa"));
					relativeHumidity = HYGRION::groundRelativeHumidityFromCapillaryPressure(capillaryPressure);
				}
				catch (KOR::Exception & ex) {
					ex.writeMsgStackToError();
					KOR::KOR_Message(tr("Invalid data in Interface definition.").toStdString(), KOR::MSG_ERROR, FUNC_ID, -1);
				}
			}
			m_shownTemperature.show(m_ui->lineEditTemperature, info.temperature - CELSIUS_ZERO);
			m_shownRelativeHumidity.show(m_ui->lineEditRelativeHumidity, relativeHumidity * 100);
			m_shownCapillaryPressure.show(m_ui->lineEditGroundCapillaryPressure, capillaryPressure);
			m_shownHeatTransfer.show(m_ui->lineEditHeatConductionCoefficient,
					info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient);
			m_shownVaporTransfer.show(m_ui->lineEditVaporDiffusionCoefficient, info.vaporTransferCoefficient);

			m_ui->checkBoxGroundLiquidTransport->setChecked(
				iface.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].isEnabled());
			// Needed although the check box is connected to this slot: toggled is emitted only
			// when the state changes. If the box was already checked, the pressure field would
			// stay disabled and read-only from the reset at the top.
			updateGroundLiquidControls();
		} break;

		default : ;
	}
}


// Goes by iface.m_type, so the caller has to set the type first. Each parameter gets its keyword
// as name together with the value; setData() relies on that name to see that something is stored.
void HyrInterfaceEditWidgetConstTemperRH::storeInput(HYGRION::Interface & iface) {
	switch (iface.m_type) {
		case Interface::IT_ENGINEERING_INDOOR : {
			// Written for fixed presets as well, though setData() reads these parameters back only
			// for CTI_USER_DATA. A later change to the user-defined climate therefore starts from
			// the numbers stored last. The units are those of the fields, so no conversion takes
			// place here.
			iface.m_para[Interface::P_CUSTOM_INDOOR_TEMPERATURE].set(
				paraKeyword(Interface::P_CUSTOM_INDOOR_TEMPERATURE),
				m_shownTemperature.value(m_ui->lineEditTemperature), KOR::Unit("C"));
			iface.m_para[Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY].set(
				paraKeyword(Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY),
				m_shownRelativeHumidity.value(m_ui->lineEditRelativeHumidity), KOR::Unit("%"));
			iface.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].set(
				paraKeyword(Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT),
				m_shownHeatTransfer.value(m_ui->lineEditHeatConductionCoefficient), KOR::Unit("W/m2K"));
			iface.m_para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].set(
				paraKeyword(Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT),
				m_shownVaporTransfer.value(m_ui->lineEditVaporDiffusionCoefficient), KOR::Unit("s/m"));
		} break;

		case Interface::IT_GROUND_CONTACT : {
			// Removed so that the interface cannot hold a humidity that disagrees with the
			// pressure written next.
			iface.m_para[Interface::P_GROUND_RELATIVE_HUMIDITY].clear();
			// Stored whether or not liquid transport is on. An edited humidity still arrives here,
			// because its slot has already converted it into the pressure field.
			iface.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].set(
				paraKeyword(Interface::P_GROUND_CAPILLARY_PRESSURE),
				m_shownCapillaryPressure.value(m_ui->lineEditGroundCapillaryPressure), KOR::Unit("Pa"));
			// Written in both states, so that clearing the check box replaces a flag that was
			// enabled before.
			KOR::Flag & liquid = iface.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT];
			liquid.m_name = HYGRION::KeywordList::Keyword("Interface::flag_t", Interface::F_USE_GROUND_LIQUID_TRANSPORT);
			liquid.m_state = m_ui->checkBoxGroundLiquidTransport->isChecked();
		} break;

		// an outdoor preset is defined by its type alone
		default : ;
	}
}


// The pressure field can be listed for every preset because setData() leaves it disabled unless a
// ground contact uses liquid transport. The list order decides which bad field gets the focus.
bool HyrInterfaceEditWidgetConstTemperRH::checkInput() {
	return checkNumberFields({ m_ui->lineEditTemperature, m_ui->lineEditRelativeHumidity,
							   m_ui->lineEditGroundCapillaryPressure, m_ui->lineEditHeatConductionCoefficient,
							   m_ui->lineEditVaporDiffusionCoefficient });
}


void HyrInterfaceEditWidgetConstTemperRH::updateGroundMoistureFieldsFromRelativeHumidity() {
	// Filling the other field must not start the opposite slot. That would convert the pressure
	// back and could replace the humidity just typed by a slightly different number.
	if (m_updating)
		return;
	m_updating = true;
	const double relativeHumidity = m_ui->lineEditRelativeHumidity->value();
	m_shownRelativeHumidity.show(m_ui->lineEditRelativeHumidity, relativeHumidity);
	// The helper expects a fraction, the field holds percent: 80 is passed as 0.8.
	m_shownCapillaryPressure.show(m_ui->lineEditGroundCapillaryPressure,
			HYGRION::groundCapillaryPressureFromRelativeHumidity(relativeHumidity / 100));
	m_updating = false;
}


void HyrInterfaceEditWidgetConstTemperRH::updateGroundMoistureFieldsFromCapillaryPressure() {
	if (m_updating)
		return;
	m_updating = true;
	const double capillaryPressure = m_ui->lineEditGroundCapillaryPressure->value();
	m_shownCapillaryPressure.show(m_ui->lineEditGroundCapillaryPressure, capillaryPressure);
	// The way back from fraction to percent: 0.8 is shown as 80.
	m_shownRelativeHumidity.show(m_ui->lineEditRelativeHumidity,
			HYGRION::groundRelativeHumidityFromCapillaryPressure(capillaryPressure) * 100);
	m_updating = false;
}


void HyrInterfaceEditWidgetConstTemperRH::updateGroundLiquidControls() {
	const bool liquid = m_ui->checkBoxGroundLiquidTransport->isChecked();
	m_ui->labelGroundCapillaryPressure->setEnabled(liquid);
	m_ui->lineEditGroundCapillaryPressure->setEnabled(liquid);
	// Enabling alone would not make the field editable, since setData() sets it read-only
	// beforehand. Visibility is left to setData().
	m_ui->lineEditGroundCapillaryPressure->setReadOnly(!liquid);
}
