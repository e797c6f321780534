#include "HyrBoundaryConditionWidgetLongWaveRadiation.h"
#include "ui_HyrBoundaryConditionWidgetLongWaveRadiation.h"

#include <QComboBox>

#include <HYGRION_KeywordList.h>

#include <QtVela_ValueInputComboBox.h>

#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The climate rows of the page, in the order they are shown. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_LW_RADIATION_FLUX, ClimateCond::CC_LW_RADIATION_SKY_EMISSION,
										  ClimateCond::CC_LW_RADIATION_GROUND_EMISSION };

/*! Emission coefficients of common surfaces, in the order shown. */
const struct {
	const char *	m_text;
	double			m_value;
} EMISSIVITY_PRESETS[] = {
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.9 - most surfaces"), 0.9 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.94 - Cardboard"), 0.94 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.93 - Brick red"), 0.93 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.88 - Varnish white"), 0.88 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.95 - Varnish dull black"), 0.95 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.11 - Aluminum polished"), 0.11 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.8 - Aluminum heavily oxidized"), 0.8 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.04 - Copper polished"), 0.04 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.74 - Copper black oxidized"), 0.74 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.78 - Steel sheet thick rugged oxide layer"), 0.78 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetLongWaveRadiation", "0.27 - Iron sheet lined with zinc"), 0.27 }
};

} // namespace


HyrBoundaryConditionWidgetLongWaveRadiation::HyrBoundaryConditionWidgetLongWaveRadiation(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetLongWaveRadiation)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->addClimateConditionRow(t);
	fillEmissivityPresets(m_ui->comboBoxSurfaceEmission);
	m_ui->comboBoxSurfaceEmission->setup(0, 1, tr("The value must be >= 0 and <= 1."), true, true);
	setParameterLabel(m_ui->labelSurfaceEmission, BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, "-");

	connect(m_ui->widgetCCSelect, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetLongWaveRadiation::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetLongWaveRadiation::~HyrBoundaryConditionWidgetLongWaveRadiation() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetLongWaveRadiation::fillEmissivityPresets(QComboBox * combo) {
	for (const auto & preset : EMISSIVITY_PRESETS)
		combo->addItem(tr(preset.m_text), preset.m_value);
}


void HyrBoundaryConditionWidgetLongWaveRadiation::setKind(int kind) {
	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	for (ClimateCond::condition_t t : ROWS)
		selector->setClimateConditionVisible(t, false);
	if (kind == BoundaryCond::BK_IMPOSEDFLUX) {
		selector->setClimateConditionVisible(ClimateCond::CC_LW_RADIATION_FLUX, true);
	}
	else if (kind == BoundaryCond::BK_LONGWAVECOMPONENTS) {
		selector->setClimateConditionVisible(ClimateCond::CC_LW_RADIATION_SKY_EMISSION, true);
		if (m_ui->checkBoxGroundEmission->isChecked())
			selector->setClimateConditionVisible(ClimateCond::CC_LW_RADIATION_GROUND_EMISSION, true);
	}
}


void HyrBoundaryConditionWidgetLongWaveRadiation::on_checkBoxGroundEmission_toggled(bool checked) {
	m_ui->widgetCCSelect->setClimateConditionVisible(ClimateCond::CC_LW_RADIATION_GROUND_EMISSION, checked);
}


void HyrBoundaryConditionWidgetLongWaveRadiation::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);
	m_ui->comboBoxSurfaceEmission->setFromParameter(bc.m_para[BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT], "-", 0.9);
	const bool ground = bc.m_flag[BoundaryCond::F_INCLUDE_GROUND].isEnabled();
	m_ui->checkBoxGroundEmission->blockSignals(true);
	m_ui->checkBoxGroundEmission->setChecked(ground);
	on_checkBoxGroundEmission_toggled(ground);
	m_ui->checkBoxGroundEmission->blockSignals(false);
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetLongWaveRadiation::checkInput() {
	for (ClimateCond::condition_t t : ROWS) {
		if (!m_ui->widgetCCSelect->checkClimateConditionInput(t))
			return false;
	}
	return checkParameterInput(m_ui->comboBoxSurfaceEmission);
}


void HyrBoundaryConditionWidgetLongWaveRadiation::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
	storeParameter(m_ui->comboBoxSurfaceEmission, BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT, "-", bc);
	KOR::Flag & ground = bc.m_flag[BoundaryCond::F_INCLUDE_GROUND];
	if (inputKept(m_ui->checkBoxGroundEmission, bc) && !filledCondition().m_flag[BoundaryCond::F_INCLUDE_GROUND].m_name.empty())
		ground = filledCondition().m_flag[BoundaryCond::F_INCLUDE_GROUND];
	else
		ground.setOrClear(HYGRION::KeywordList::Keyword("BoundaryCond::flag_t", BoundaryCond::F_INCLUDE_GROUND),
						  m_ui->checkBoxGroundEmission->isChecked());
}


void HyrBoundaryConditionWidgetLongWaveRadiation::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
