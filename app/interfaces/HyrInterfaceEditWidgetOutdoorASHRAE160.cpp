/*
 * Edits an outdoor climate with four flux groups and wind-driven rain. The four groups are handled
 * by the helper object m_inputs; this class itself handles only the two rain factors. Data runs
 * from the interface through populateUi() into the widgets, and back through storeInput() once
 * checkInput() has accepted them. The enabled state of the rain inputs follows the rain check box
 * and later decides whether the factors are stored. The two HyrShownNumber members link showing
 * and storing, so populateUi() has to run before their remembered values mean anything.
 */
#include "HyrInterfaceEditWidgetOutdoorASHRAE160.h"
#include "ui_HyrInterfaceEditWidgetOutdoorASHRAE160.h"

#include <limits>

#include <QIcon>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>

#include "HyrInterfaceOutdoorFluxInputs.h"

using HYGRION::Interface;

namespace {

/*! A preset of a rain factor. */
struct FactorPreset {
	const char *	m_text;
	double			m_value;
};

// The labels are only marked for translation here; tr() in the constructor looks them up, so the
// context string must stay equal to the class name. Values repeat (1.4 and 1.0 each occur twice),
// so a number alone does not identify an entry.
const FactorPreset EXPOSURE_PRESETS[] = {
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "1.4 - severe exposure, building height < 10 m"), 1.4 },
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "1.4 - severe exposure, building height 10 m to 20 m"), 1.4 },
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "1.0 - medium exposure, building height < 10 m"), 1.0 },
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "1.2 - medium exposure, building height 10 m to 20 m"), 1.2 },
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "0.7 - sheltered exposure, building height < 10 m"), 0.7 },
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "1.0 - sheltered exposure, building height 10 m to 20 m"), 1.0 },
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "1.5 - building height > 20 m, all exposure types"), 1.5 }
};

const FactorPreset DEPOSITION_PRESETS[] = {
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "0.35 - wall below steep-slope roof"), 0.35 },
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "0.5 - wall below low-slope roof"), 0.5 },
	{ QT_TRANSLATE_NOOP("HyrInterfaceEditWidgetOutdoorASHRAE160", "1.0 - wall subject to rain runoff"), 1.0 }
};

// Sets keyword, value and unit in one step. The index serves both as position in m_para and as key
// of the keyword lookup, so the two cannot diverge.
void setFactor(Interface & iface, Interface::para_t index, double value) {
	iface.m_para[index].set(HYGRION::KeywordList::Keyword("Interface::para_t", index), value, KOR::Unit("-"));
}

} // namespace


HyrInterfaceEditWidgetOutdoorASHRAE160::HyrInterfaceEditWidgetOutdoorASHRAE160(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetOutdoorASHRAE160)
{
	m_ui->setupUi(this);
	// The helper can only be built after setupUi(), which creates the widgets it is handed.
	m_inputs.reset(new HyrInterfaceOutdoorFluxInputs(*m_ui, "HyrInterfaceEditWidgetOutdoorASHRAE160"));
	for (const FactorPreset & p : EXPOSURE_PRESETS)
		m_ui->comboBoxOutdoorRainExposureFactor->addItem(QIcon(), tr(p.m_text), p.m_value);
	for (const FactorPreset & p : DEPOSITION_PRESETS)
		m_ui->comboBoxOutdoorRainDepositionFactor->addItem(QIcon(), tr(p.m_text), p.m_value);
	m_inputs->addPresets();
}


HyrInterfaceEditWidgetOutdoorASHRAE160::~HyrInterfaceEditWidgetOutdoorASHRAE160() {
	// the inputs look at widgets of the form
	m_inputs.reset();
	delete m_ui;
}


// Flags are shown before values. An exception from a value ends the try block early, but the
// enabled states are still brought in line with the check boxes afterwards.
void HyrInterfaceEditWidgetOutdoorASHRAE160::populateUi(const HYGRION::Interface & iface) {
	m_inputs->showFlags(iface);
	try {
		m_inputs->showValues(iface);
		// The last argument is what appears when the interface has no stored factor: 1.0 here, 0.5
		// for the deposition factor below.
		m_shownExposure.show(m_ui->comboBoxOutdoorRainExposureFactor,
							 iface.m_para[Interface::P_ASHRAE160_RAIN_EXPOSURE_FACTOR], "-", 1.0);
		m_shownDeposition.show(m_ui->comboBoxOutdoorRainDepositionFactor,
							   iface.m_para[Interface::P_ASHRAE160_RAIN_DEPOSITION_FACTOR], "-", 0.5);
		m_inputs->updateHeatConductionInputs();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		KOR::KOR_Message(tr("Invalid parameter unit in Interface definition.").toStdString(), KOR::MSG_ERROR,
						 "[HyrInterfaceEditWidgetOutdoorASHRAE160::populateUi]", -1);
	}
	m_inputs->applyCheckBoxes();
	// Called directly because Qt emits toggled() only when the state changes; a box that already
	// had the right state would leave the rain inputs as they were.
	on_checkBoxOutdoorWindDrivenRain_toggled(m_ui->checkBoxOutdoorWindDrivenRain->isChecked());
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::storeInput(HYGRION::Interface & iface) {
	m_inputs->store(iface);
	iface.m_climateTypeOutdoor = Interface::CTO_ASHRAE160;
	// The enabled state stands for "rain is on". When it is off, neither the rain flag nor the two
	// factors are written here, so factors already in the interface survive.
	if (m_ui->comboBoxOutdoorRainExposureFactor->isEnabled()) {
		iface.m_flag[Interface::F_USE_STANDARD_RAIN].m_name =
			HYGRION::KeywordList::Keyword("Interface::flag_t", Interface::F_USE_STANDARD_RAIN);
		iface.m_flag[Interface::F_USE_STANDARD_RAIN].m_state = true;
		// Asking the HyrShownNumber instead of the combo box keeps an untouched factor exactly as
		// it was stored, free of display rounding.
		setFactor(iface, Interface::P_ASHRAE160_RAIN_EXPOSURE_FACTOR, m_shownExposure.value(m_ui->comboBoxOutdoorRainExposureFactor));
		setFactor(iface, Interface::P_ASHRAE160_RAIN_DEPOSITION_FACTOR, m_shownDeposition.value(m_ui->comboBoxOutdoorRainDepositionFactor));
	}
}


bool HyrInterfaceEditWidgetOutdoorASHRAE160::checkInput() {
	const double noUpperBound = std::numeric_limits<double>::max();
	const QString positive = tr("A positive numeric value is required.");
	// The && chain stops at the first input that fails, so the user gets one message and not a
	// series.
	return m_inputs->check()
		&& m_ui->comboBoxOutdoorRainExposureFactor->check(0, noUpperBound, true, true, positive)
		&& m_ui->comboBoxOutdoorRainDepositionFactor->check(0, noUpperBound, true, true, positive);
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::on_checkBoxOutdoorHeatConduction_toggled(bool checked) {
	m_inputs->heatConductionToggled(checked);
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::on_checkBoxOutdoorVaporDiffusion_toggled(bool checked) {
	m_inputs->vaporDiffusionToggled(checked);
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::on_checkBoxOutdoorShortWaveRadiation_toggled(bool checked) {
	m_inputs->shortWaveToggled(checked);
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::on_checkBoxOutdoorLongWaveRadiation_toggled(bool checked) {
	m_inputs->longWaveToggled(checked);
}


// Besides the look of the form, this sets the state that storeInput() reads back from the exposure
// combo box.
void HyrInterfaceEditWidgetOutdoorASHRAE160::on_checkBoxOutdoorWindDrivenRain_toggled(bool checked) {
	m_ui->labelOutdoorRainExposureFactor->setEnabled(checked);
	m_ui->comboBoxOutdoorRainExposureFactor->setEnabled(checked);
	m_ui->labelOutdoorRainDepositionFactor->setEnabled(checked);
	m_ui->comboBoxOutdoorRainDepositionFactor->setEnabled(checked);
	m_ui->labelRainModelNote->setEnabled(checked);
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::on_pushButtonApplyLewis_clicked() {
	m_inputs->applyLewisRelation();
}


// Reacts to each change of the text, whereas the radiant coefficient below is only taken over once
// its editing has finished.
void HyrInterfaceEditWidgetOutdoorASHRAE160::on_comboBoxOutdoorHc_currentTextChanged(const QString & /*text*/) {
	updateHeatConductionInputs();
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::on_lineEditOutdoorHr_editingFinishedSuccessfully() {
	updateHeatConductionInputs();
}


void HyrInterfaceEditWidgetOutdoorASHRAE160::updateHeatConductionInputs() {
	m_inputs->updateHeatConductionInputs();
}
