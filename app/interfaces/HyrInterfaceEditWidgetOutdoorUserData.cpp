/*
 * Edits the location climate of an outdoor interface: four flux groups through the helper object
 * m_inputs, and the sheltering coefficient of wind-driven rain directly. populateUi() fills the
 * widgets, checkInput() validates them and storeInput() writes them back. The slots forward to the
 * helper, apart from the rain slot, which enables the sheltering input and thereby decides whether
 * storeInput() writes it.
 */
#include "HyrInterfaceEditWidgetOutdoorUserData.h"
#include "ui_HyrInterfaceEditWidgetOutdoorUserData.h"

#include <QIcon>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>

#include "HyrInterfaceOutdoorFluxInputs.h"

using HYGRION::Interface;

HyrInterfaceEditWidgetOutdoorUserData::HyrInterfaceEditWidgetOutdoorUserData(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetOutdoorUserData)
{
	m_ui->setupUi(this);
	// Must follow setupUi(), since the helper is given the form whose widgets are created there.
	m_inputs.reset(new HyrInterfaceOutdoorFluxInputs(*m_ui, "HyrInterfaceEditWidgetOutdoorUserData"));
	// The number passed beside each label is the coefficient itself; 0.7 is also what populateUi()
	// shows when none is stored.
	m_ui->comboBoxOutdoorShelteringCoefficient->addItem(QIcon(), tr("0.7 - vertical wall"), 0.7);
	m_ui->comboBoxOutdoorShelteringCoefficient->addItem(QIcon(), tr("1.0 - horizontal surface/roof"), 1.0);
	m_inputs->addPresets();
}


HyrInterfaceEditWidgetOutdoorUserData::~HyrInterfaceEditWidgetOutdoorUserData() {
	// the inputs look at widgets of the form
	m_inputs.reset();
	delete m_ui;
}


// A value that throws skips the remaining values, including the sheltering coefficient, but not
// the two calls after the catch block, so check boxes and enabled states still agree.
void HyrInterfaceEditWidgetOutdoorUserData::populateUi(const HYGRION::Interface & iface) {
	m_inputs->showFlags(iface);
	try {
		m_inputs->showValues(iface);
		m_shownSheltering.show(m_ui->comboBoxOutdoorShelteringCoefficient,
							   iface.m_para[Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT], "-", 0.7);
		m_inputs->updateHeatConductionInputs();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		KOR::KOR_Message(tr("Invalid parameter unit in Interface definition.").toStdString(), KOR::MSG_ERROR,
						 "[HyrInterfaceEditWidgetOutdoorUserData::populateUi]", -1);
	}
	m_inputs->applyCheckBoxes();
	// Needed even if the box did not change, because toggled() is emitted on a change only.
	on_checkBoxOutdoorWindDrivenRain_toggled(m_ui->checkBoxOutdoorWindDrivenRain->isChecked());
}


void HyrInterfaceEditWidgetOutdoorUserData::storeInput(HYGRION::Interface & iface) {
	m_inputs->store(iface);
	// With rain switched off the combo box is disabled, and a sheltering coefficient already in
	// the interface is left alone.
	if (m_ui->comboBoxOutdoorShelteringCoefficient->isEnabled()) {
		// The name is set along with the state: the interface list, for one, counts a flag without
		// a name as off.
		iface.m_flag[Interface::F_USE_STANDARD_RAIN].m_name =
			HYGRION::KeywordList::Keyword("Interface::flag_t", Interface::F_USE_STANDARD_RAIN);
		iface.m_flag[Interface::F_USE_STANDARD_RAIN].m_state = true;
		iface.m_para[Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT].set(
			HYGRION::KeywordList::Keyword("Interface::para_t", Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT),
			m_shownSheltering.value(m_ui->comboBoxOutdoorShelteringCoefficient), KOR::Unit("-"));
	}
}


bool HyrInterfaceEditWidgetOutdoorUserData::checkInput() {
	// The shared groups are checked first; if one fails, the coefficient is not looked at and no
	// second message appears. The coefficient is limited to 0 to 1, so both presets fit.
	return m_inputs->check()
		&& m_ui->comboBoxOutdoorShelteringCoefficient->check(0, 1, true, true, tr("Value must be between 0 and 1."));
}


void HyrInterfaceEditWidgetOutdoorUserData::on_checkBoxOutdoorHeatConduction_toggled(bool checked) {
	m_inputs->heatConductionToggled(checked);
}


void HyrInterfaceEditWidgetOutdoorUserData::on_checkBoxOutdoorVaporDiffusion_toggled(bool checked) {
	m_inputs->vaporDiffusionToggled(checked);
}


void HyrInterfaceEditWidgetOutdoorUserData::on_checkBoxOutdoorShortWaveRadiation_toggled(bool checked) {
	m_inputs->shortWaveToggled(checked);
}


void HyrInterfaceEditWidgetOutdoorUserData::on_checkBoxOutdoorLongWaveRadiation_toggled(bool checked) {
	m_inputs->longWaveToggled(checked);
}


// The combo box state set here is what storeInput() takes as the sign that rain is on.
void HyrInterfaceEditWidgetOutdoorUserData::on_checkBoxOutdoorWindDrivenRain_toggled(bool checked) {
	m_ui->labelOutdoorShelteringCoefficient->setEnabled(checked);
	m_ui->comboBoxOutdoorShelteringCoefficient->setEnabled(checked);
}


void HyrInterfaceEditWidgetOutdoorUserData::on_pushButtonApplyLewis_clicked() {
	m_inputs->applyLewisRelation();
}


void HyrInterfaceEditWidgetOutdoorUserData::on_comboBoxOutdoorHc_currentTextChanged(const QString & /*text*/) {
	updateHeatConductionInputs();
}


void HyrInterfaceEditWidgetOutdoorUserData::on_lineEditOutdoorHr_editingFinishedSuccessfully() {
	updateHeatConductionInputs();
}


// Common target of the two slots above, so that a change of either coefficient leads to the same
// recalculation.
void HyrInterfaceEditWidgetOutdoorUserData::updateHeatConductionInputs() {
	m_inputs->updateHeatConductionInputs();
}
