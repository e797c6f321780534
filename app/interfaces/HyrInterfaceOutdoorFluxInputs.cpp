/*
 * Moves the four outdoor surface fluxes between a page's widgets and an Interface, and keeps the
 * enabled states and the effective heat transfer coefficient in step. To open a page, call
 * showFlags() first, since showValues() splits a stored total by the long-wave box, then
 * showValues(), then applyCheckBoxes(), because the boxes were set with their signals blocked. To
 * accept it, check() comes before store(). The HyrShownNumber members link both directions: they
 * are filled when a value is shown and consulted when it is read back.
 */
#include "HyrInterfaceOutdoorFluxInputs.h"

#include <algorithm>
#include <limits>

#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValueInputComboBox.h>

#include "HyrBoundaryConditionWidgetLongWaveRadiation.h"
#include "HyrBoundaryConditionWidgetShortWaveRadiation.h"

using HYGRION::Interface;

namespace {

/*! h_c when the interface gives no coefficient at all, W/m2K. */
const double DEFAULT_CONVECTIVE = 12;
/*! The radiant part that h_c and h_r are split by, W/m2K. */
const double DEFAULT_RADIANT = 5;
/*! Lewis relation: vapour transfer coefficient in s/m per W/m2K of convective heat transfer. */
const double LEWIS_FACTOR = 6.1e-9;

const double NO_UPPER_BOUND = std::numeric_limits<double>::max();

// The keyword also marks a parameter as set: showValues() takes an empty name as not stored and
// falls back to a default.
std::string paraKeyword(Interface::para_t index) {
	return HYGRION::KeywordList::Keyword("Interface::para_t", index);
}

/*! Sets the parameter under its keyword to the number in the unit. */
void setPara(Interface & iface, Interface::para_t index, double number, const char * unit) {
	iface.m_para[index].set(paraKeyword(index), number, KOR::Unit(unit));
}

/*! Sets the flag under its keyword to true. */
void setFlag(Interface & iface, Interface::flag_t index) {
	iface.m_flag[index].m_name = HYGRION::KeywordList::Keyword("Interface::flag_t", index);
	iface.m_flag[index].m_state = true;
}

/*! Shows a number in the way of a stored parameter and notes it. */
void showNumber(QtVela::ValueInputComboBox * combo, HyrShownNumber & shown, double number, const char * unit) {
	// The name only has to be non-empty, as HyrShownNumber::show() takes an unnamed parameter as
	// not set.
	shown.show(combo, KOR::Parameter("shown", number, unit), unit, number);
}

} // namespace


void HyrInterfaceOutdoorFluxInputs::initWidgets() {
	m_hr->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
	m_alpha->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}


QString HyrInterfaceOutdoorFluxInputs::translated(const char * text) const {
	return QCoreApplication::translate(m_context, text);
}


// The entries are appended, so a second call would list them twice.
void HyrInterfaceOutdoorFluxInputs::addPresets() {
	HyrBoundaryConditionWidgetLongWaveRadiation::fillEmissivityPresets(m_emissivity);
	m_hc->addItem(QIcon(), translated("12 - typical value according to EN ISO 15026/WTA 6.2/DIN 4108-3"), 12.0);
	m_hc->addItem(QIcon(), translated("20 - high exposure/wind situation (EN ISO 6946)"), 20.0);
	m_vapor->addItem(QIcon(), translated("7.5e-8 - typical value according to EN ISO 15026/WTA 6.2/DIN 4108-3"), 7.5e-8);
	m_sd->addItem(QIcon(), translated("0 - no additional resistance"), 0.0);
	m_sd->addItem(QIcon(), translated("5 - regular paint"), 5.0);
	HyrBoundaryConditionWidgetShortWaveRadiation::fillAbsorptionPresets(m_absorption);
}


// updateHeatConductionInputs() sets these widgets again from the check box and not from 'on', so
// the box must already have its new state when this runs.
void HyrInterfaceOutdoorFluxInputs::heatConductionToggled(bool on) {
	m_labelAlpha->setEnabled(on);
	m_hc->setEnabled(on);
	updateHeatConductionInputs();
}


void HyrInterfaceOutdoorFluxInputs::vaporDiffusionToggled(bool on) {
	m_labelVapor->setEnabled(on);
	m_vapor->setEnabled(on);
	m_labelSd->setEnabled(on);
	m_sd->setEnabled(on);
	m_lewis->setEnabled(on);
}


void HyrInterfaceOutdoorFluxInputs::shortWaveToggled(bool on) {
	m_labelAbsorption->setEnabled(on);
	m_absorption->setEnabled(on);
}


void HyrInterfaceOutdoorFluxInputs::longWaveToggled(bool on) {
	m_labelEmissivity->setEnabled(on);
	m_emissivity->setEnabled(on);
	updateHeatConductionInputs();
}


void HyrInterfaceOutdoorFluxInputs::updateHeatConductionInputs() {
	const bool longWave = m_longWave->isChecked();
	// with long-wave radiation the radiant exchange is a flux of its own
	double effective = m_shownHc.value(m_hc);
	// With h_c = 12 and h_r = 5 the effective value is 17, or 12 once long-wave radiation is
	// checked; adding h_r then would count the radiant exchange twice.
	if (!longWave)
		effective += m_shownHr.value(m_hr);
	m_alpha->setValue(effective);

	const bool on = m_heatConduction->isChecked();
	m_labelHc->setEnabled(on);
	m_hc->setEnabled(on);
	m_labelAlpha->setEnabled(on);
	m_alpha->setEnabled(on);
	m_labelHr->setEnabled(on && !longWave);
	m_hr->setEnabled(on && !longWave);
}


void HyrInterfaceOutdoorFluxInputs::applyLewisRelation() {
	// h_c = 12 gives 7.32e-8 s/m. The convective part alone is used, not the effective sum, and it
	// is read even while heat conduction is switched off.
	m_vapor->setValue(m_shownHc.value(m_hc) * LEWIS_FACTOR);
}


void HyrInterfaceOutdoorFluxInputs::showFlags(const HYGRION::Interface & iface) {
	const Interface::flag_t flags[] = { Interface::F_USE_HEAT_COND, Interface::F_USE_VAP_DIFF,
										Interface::F_USE_SHORT_WAVE_RADIATION, Interface::F_USE_LONG_WAVE_RADIATION,
										Interface::F_USE_STANDARD_RAIN };
	// Same order as flags[]: the loop below pairs the two arrays by index, so a new group needs an
	// entry in both and a higher loop bound.
	QCheckBox * const boxes[] = { m_heatConduction, m_vaporDiffusion, m_shortWave, m_longWave, m_windDrivenRain };
	bool anySet = false;
	// A name is enough here, even if the flag's state is false: one written flag makes the stored
	// states count for all five boxes.
	for (Interface::flag_t f : flags)
		anySet = anySet || !iface.m_flag[f].m_name.empty();
	for (int i = 0; i < 5; ++i) {
		const QSignalBlocker blocker(boxes[i]);
		boxes[i]->setChecked(!anySet || iface.m_flag[flags[i]].isEnabled());
	}
}


void HyrInterfaceOutdoorFluxInputs::showValues(const HYGRION::Interface & iface) {
	const KOR::Unit heatUnit("W/m2K");
	const KOR::Parameter & convective = iface.m_para[Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT];
	const KOR::Parameter & radiant = iface.m_para[Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT];
	const KOR::Parameter & total = iface.m_para[Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT];
	double hc = -1;
	double hr = -1;
	if (!convective.name.empty()) {
		hc = convective.get_value(heatUnit);
		showNumber(m_hc, m_shownHc, hc, "W/m2K");
	}
	if (!radiant.name.empty()) {
		hr = radiant.get_value(heatUnit);
		m_shownHr.show(m_hr, hr);
	}
	// A stored pair is kept only if both coefficients are present and not negative. A single one
	// is replaced, together with its partner, by the split of the total or by the defaults.
	if (convective.name.empty() || radiant.name.empty() || hc < 0 || hr < 0) {
		// both from the total: h_c + h_r gives it again while long-wave radiation is off
		hc = DEFAULT_CONVECTIVE;
		hr = DEFAULT_RADIANT;
		if (!total.name.empty()) {
			const double t = total.get_value(heatUnit);
			// A total of 25 with long-wave radiation checked gives h_c = 25 and leaves h_r at 5.
			// Unchecked, 25 becomes 20 + 5 and 3 becomes 0 + 3, as h_r takes up to 5 first; a
			// negative total gives 0 + 0.
			if (m_longWave->isChecked()) {
				hc = t;
			}
			else {
				hc = std::max(t - DEFAULT_RADIANT, 0.0);
				hr = std::min(DEFAULT_RADIANT, std::max(t, 0.0));
			}
		}
		showNumber(m_hc, m_shownHc, hc, "W/m2K");
		m_shownHr.show(m_hr, hr);
	}

	m_shownVapor.show(m_vapor, iface.m_para[Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT], "s/m", 7.5e-8);
	m_shownSd.show(m_sd, iface.m_para[Interface::P_OUTDOOR_SD_VALUE], "m", 0);
	m_shownAbsorption.show(m_absorption, iface.m_para[Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT], "-", 0.7);
	m_shownEmissivity.show(m_emissivity, iface.m_para[Interface::P_OUTDOOR_EMISSION_COEFFICIENT], "-", 0.9);
}


void HyrInterfaceOutdoorFluxInputs::applyCheckBoxes() {
	heatConductionToggled(m_heatConduction->isChecked());
	vaporDiffusionToggled(m_vaporDiffusion->isChecked());
	shortWaveToggled(m_shortWave->isChecked());
	longWaveToggled(m_longWave->isChecked());
}


// Parameters of a group that is off stay as they are in 'iface'; only the flags say that the group
// is unused. The rain flag is cleared but not set again here, so a page that offers rain has to
// write it after this call.
void HyrInterfaceOutdoorFluxInputs::store(HYGRION::Interface & iface) const {
	iface.m_type = Interface::IT_ENGINEERING_OUTDOOR;
	iface.m_otherSideType = Interface::OS_OUTDOOR;
	for (Interface::flag_t f : { Interface::F_USE_HEAT_COND, Interface::F_USE_VAP_DIFF, Interface::F_USE_SHORT_WAVE_RADIATION,
								 Interface::F_USE_LONG_WAVE_RADIATION, Interface::F_USE_STANDARD_RAIN })
	{
		iface.m_flag[f].m_name.clear();
		iface.m_flag[f].m_state = false;
	}

	// a group is on while its first input is enabled (its check box governs that)
	if (m_hc->isEnabled()) {
		setFlag(iface, Interface::F_USE_HEAT_COND);
		// The total is read from its field, so updateHeatConductionInputs() must have run since
		// the last edit of h_c or h_r.
		setPara(iface, Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, m_alpha->value(), "W/m2K");
		setPara(iface, Interface::P_OUTDOOR_CONVECTIVE_HEAT_TRANSFER_COEFFICIENT, m_shownHc.value(m_hc), "W/m2K");
		// also while long-wave radiation disables it: the value stays for a later switch
		if (m_hr->isValid())
			setPara(iface, Interface::P_OUTDOOR_RADIANT_HEAT_TRANSFER_COEFFICIENT, m_shownHr.value(m_hr), "W/m2K");
	}
	if (m_vapor->isEnabled()) {
		setFlag(iface, Interface::F_USE_VAP_DIFF);
		setPara(iface, Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, m_shownVapor.value(m_vapor), "s/m");
		setPara(iface, Interface::P_OUTDOOR_SD_VALUE, m_shownSd.value(m_sd), "m");
	}
	if (m_absorption->isEnabled()) {
		setFlag(iface, Interface::F_USE_SHORT_WAVE_RADIATION);
		setPara(iface, Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, m_shownAbsorption.value(m_absorption), "-");
	}
	if (m_emissivity->isEnabled()) {
		setFlag(iface, Interface::F_USE_LONG_WAVE_RADIATION);
		setPara(iface, Interface::P_OUTDOOR_EMISSION_COEFFICIENT, m_shownEmissivity.value(m_emissivity), "-");
	}
}


bool HyrInterfaceOutdoorFluxInputs::check() {
	const QString positive = translated("A positive numeric value is required.");
	const QString fraction = translated("Value must be between 0 and 1.");
	if (!m_hc->check(0, NO_UPPER_BOUND, true, true, positive))
		return false;
	// A disabled h_r is not tested, so a malformed text there does not block the dialog; store()
	// then leaves that parameter as it was.
	if (m_hr->isEnabled() && !m_hr->isValid()) {
		QMessageBox::critical(m_hr, translated("Invalid input"),
							  translated("The parameter is malformed or out of the allowed value range."));
		m_hr->selectAll();
		m_hr->setFocus(Qt::OtherFocusReason);
		return false;
	}
	return m_vapor->check(0, NO_UPPER_BOUND, true, true, positive)
		&& m_sd->check(0, NO_UPPER_BOUND, true, true, positive)
		&& m_absorption->check(0, 1, true, true, fraction)
		&& m_emissivity->check(0, 1, true, true, fraction);
}
