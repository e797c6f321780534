/*
 * Keeps a relative humidity field and a capillary pressure field in step and moves their content
 * to and from an Interface. The pressure is the leading value: show() derives the humidity from it
 * and store() writes only the pressure. The two follow methods share one flag, which stops an
 * update of one field from starting the opposite one.
 */
#include "HyrGroundMoistureInputs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>

#include <KOR_Unit.h>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_KeywordList.h>

using HYGRION::Interface;

void HyrGroundMoistureInputs::initFields(const char * context) {
	m_relativeHumidity->setup(0, 100, QCoreApplication::translate(context, "Must be a value between 0 and 100 %."), true, true);
	m_relativeHumidity->setFormat('f', 4);
	m_capillaryPressure->setup(-1e9, -1, QCoreApplication::translate(context, "Must be a value between -1e9 and -1 Pa."),
							   true, true);
	m_capillaryPressure->setFormat('f', 0);
}


double HyrGroundMoistureInputs::standardCapillaryPressure() {
	// The conversion takes a fraction, so 99.97 % is passed as 0.9997; the fields work in percent,
	// hence the factors of 100 elsewhere.
	return HYGRION::groundCapillaryPressureFromRelativeHumidity(0.9997);
}


void HyrGroundMoistureInputs::show(double capillaryPressure, bool liquidTransport) {
	m_relativeHumidity->setValue(100 * HYGRION::groundRelativeHumidityFromCapillaryPressure(capillaryPressure));
	m_shownCapillaryPressure.show(m_capillaryPressure, capillaryPressure);
	{
		// With the signals blocked, no slot reacts to the new check state, so
		// updateLiquidControls() has to be called directly afterwards.
		const QSignalBlocker blocker(m_liquid);
		m_liquid->setChecked(liquidTransport);
	}
	updateLiquidControls();
}


void HyrGroundMoistureInputs::store(HYGRION::Interface & iface) const {
	// A humidity left in the interface would stand beside the pressure as a second, possibly
	// contradicting value.
	iface.m_para[Interface::P_GROUND_RELATIVE_HUMIDITY].clear();
	iface.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].set(
		HYGRION::KeywordList::Keyword("Interface::para_t", Interface::P_GROUND_CAPILLARY_PRESSURE),
		m_shownCapillaryPressure.value(m_capillaryPressure), KOR::Unit("Pa"));
	KOR::Flag & liquid = iface.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT];
	liquid.m_name = HYGRION::KeywordList::Keyword("Interface::flag_t", Interface::F_USE_GROUND_LIQUID_TRANSPORT);
	liquid.m_state = m_liquid->isChecked();
}


void HyrGroundMoistureInputs::followRelativeHumidity() {
	if (m_updating)
		return;
	m_updating = true;
	const double relativeHumidity = m_relativeHumidity->value();
	m_relativeHumidity->setValue(relativeHumidity);
	// The pressure is computed from the number read before the field was rewritten, not from its
	// rounded display.
	m_shownCapillaryPressure.show(m_capillaryPressure,
								  HYGRION::groundCapillaryPressureFromRelativeHumidity(relativeHumidity / 100));
	m_updating = false;
}


void HyrGroundMoistureInputs::followCapillaryPressure() {
	if (m_updating)
		return;
	m_updating = true;
	const double capillaryPressure = m_capillaryPressure->value();
	m_shownCapillaryPressure.show(m_capillaryPressure, capillaryPressure);
	m_relativeHumidity->setValue(100 * HYGRION::groundRelativeHumidityFromCapillaryPressure(capillaryPressure));
	m_updating = false;
}


void HyrGroundMoistureInputs::updateLiquidControls() {
	const bool liquid = m_liquid->isChecked();
	m_capillaryPressureLabel->setEnabled(liquid);
	m_capillaryPressure->setEnabled(true);
	// Read-only instead of disabled: the pressure still follows the humidity and is stored without
	// liquid transport too.
	m_capillaryPressure->setReadOnly(!liquid);
}
