#ifndef HyrInterfaceOutdoorFluxInputsH
#define HyrInterfaceOutdoorFluxInputsH

#include "HyrShownNumber.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace HYGRION {
class Interface;
}

namespace QtVela {
class ValidatingLineEdit;
class ValueInputComboBox;
}

/*! The surface fluxes that the two outdoor pages of location-fed climates (location climate,
	ASHRAE 160 outdoor) have in common: heat conduction (convective h_c and radiant h_r
	exchange, their effective sum), vapour diffusion (transfer coefficient, sd-value of a
	coating, Lewis relation), short-wave absorption and long-wave emission. Each page owns its
	form, whose widgets of these four groups carry the same object names, and adds its own
	wind-driven rain group; it forwards its slots and protocol steps to this object.

	Parameters are written under the keywords of Interface::para_t in the units W/m2K, s/m, m
	and "-"; flags under those of Interface::flag_t. Messages are translated in the context of
	the page (its class name). GUI thread only.
*/
class HyrInterfaceOutdoorFluxInputs {
public:
	/*! Takes the widgets of the four groups from the page's form; 'context' is the page's class
		name, the translation context of the messages.
	*/
	template <typename Form>
	HyrInterfaceOutdoorFluxInputs(const Form & ui, const char * context) :
		m_context(context),
		m_heatConduction(ui.checkBoxOutdoorHeatConduction),
		m_vaporDiffusion(ui.checkBoxOutdoorVaporDiffusion),
		m_shortWave(ui.checkBoxOutdoorShortWaveRadiation),
		m_longWave(ui.checkBoxOutdoorLongWaveRadiation),
		m_windDrivenRain(ui.checkBoxOutdoorWindDrivenRain),
		m_labelHc(ui.labelOutdoorHc),
		m_labelHr(ui.labelOutdoorHr),
		m_labelAlpha(ui.labelOutdoorAlpha),
		m_labelVapor(ui.labelOutdoorVaporDiffusionExchangeCoefficient),
		m_labelSd(ui.labelOutdoorVaporDiffusionSdValue),
		m_labelAbsorption(ui.labelOutdoorSolarAbsorptionCoefficient),
		m_labelEmissivity(ui.labelOutdoorLongWaveEmissivity),
		m_hc(ui.comboBoxOutdoorHc),
		m_hr(ui.lineEditOutdoorHr),
		m_alpha(ui.lineEditOutdoorAlpha),
		m_vapor(ui.comboBoxOutdoorVaporDiffusionExchangeCoefficient),
		m_sd(ui.comboBoxOutdoorSdValue),
		m_absorption(ui.comboBoxOutdoorSolarAbsorptionCoefficient),
		m_emissivity(ui.comboBoxOutdoorLongWaveEmissivity),
		m_lewis(ui.pushButtonApplyLewis)
	{
		initWidgets();
	}

	/*! Appends the presets of emissivity, h_c, vapour transfer coefficient, sd-value and
		absorption, in this order.
	*/
	void addPresets();

	// the enabled states follow the group check boxes
	void heatConductionToggled(bool on);
	void vaporDiffusionToggled(bool on);
	void shortWaveToggled(bool on);
	void longWaveToggled(bool on);

	/*! The effective coefficient (h_c, plus h_r unless long-wave radiation models the radiant
		part) and the enabled states of the heat conduction inputs.
	*/
	void updateHeatConductionInputs();
	/*! Vapour transfer coefficient by the Lewis relation: h_c * 6.1e-9 s/m. */
	void applyLewisRelation();

	/*! Checks the five group boxes from the interface's flags; all when none of them is set (a
		new interface). The boxes' signals are blocked.
	*/
	void showFlags(const HYGRION::Interface & iface);
	/*! Shows h_c and h_r (stored, or derived from the total coefficient), the vapour transfer
		coefficient, sd-value, absorption and emission. Throws KOR::Exception when a stored
		h_c or h_r does not convert to W/m2K; the inputs not reached keep what they showed.
	*/
	void showValues(const HYGRION::Interface & iface);
	/*! Runs the four toggle handlers with the states of their check boxes. */
	void applyCheckBoxes();

	/*! Sets type EngineeringOutdoor and side SideOutdoor, resets the five group flags and writes
		flag and parameters of each of the four groups whose first input is enabled. An input the
		user did not change writes the exact number it was given.
	*/
	void store(HYGRION::Interface & iface) const;
	/*! Tests h_c, h_r (when enabled), vapour coefficient, sd-value, absorption and emission in
		this order; false after the first failure, which a message box has reported.
	*/
	bool check();

private:
	/*! Alignment of the two line edits. */
	void initWidgets();
	/*! The message translated in the page's context. */
	QString translated(const char * text) const;

	const char *					m_context;
	QCheckBox *						m_heatConduction;
	QCheckBox *						m_vaporDiffusion;
	QCheckBox *						m_shortWave;
	QCheckBox *						m_longWave;
	QCheckBox *						m_windDrivenRain;
	QLabel *						m_labelHc;
	QLabel *						m_labelHr;
	QLabel *						m_labelAlpha;
	QLabel *						m_labelVapor;
	QLabel *						m_labelSd;
	QLabel *						m_labelAbsorption;
	QLabel *						m_labelEmissivity;
	QtVela::ValueInputComboBox *	m_hc;
	QtVela::ValidatingLineEdit *	m_hr;
	QtVela::ValidatingLineEdit *	m_alpha;
	QtVela::ValueInputComboBox *	m_vapor;
	QtVela::ValueInputComboBox *	m_sd;
	QtVela::ValueInputComboBox *	m_absorption;
	QtVela::ValueInputComboBox *	m_emissivity;
	QPushButton *					m_lewis;
	/*! What the inputs were given, so that unchanged inputs store their exact numbers. */
	HyrShownNumber					m_shownHc;
	HyrShownNumber					m_shownHr;
	HyrShownNumber					m_shownVapor;
	HyrShownNumber					m_shownSd;
	HyrShownNumber					m_shownAbsorption;
	HyrShownNumber					m_shownEmissivity;
};

#endif // HyrInterfaceOutdoorFluxInputsH
