#include "HyrBoundaryConditionWidgetShortWaveRadiation.h"
#include "ui_HyrBoundaryConditionWidgetShortWaveRadiation.h"

#include <QComboBox>

#include <QtVela_ValueInputComboBox.h>

#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! Absorption coefficients of common surfaces, in the order shown. */
const struct {
	const char *	m_text;
	double			m_value;
} ABSORPTION_PRESETS[] = {
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Light colored paint - 0.4"), 0.4 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Muted paint - 0.6"), 0.6 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Dark paint - 0.8"), 0.8 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Clinker brickwork - 0.8"), 0.8 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Light colored exposed brickwork - 0.4"), 0.4 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Roof: brick color - 0.6"), 0.6 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Roof: dark surface - 0.8"), 0.8 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Roof: bare metal - 0.2"), 0.2 },
	{ QT_TRANSLATE_NOOP("HyrBoundaryConditionWidgetShortWaveRadiation", "Roof: bitumen (sanded) - 0.6"), 0.6 }
};

} // namespace


HyrBoundaryConditionWidgetShortWaveRadiation::HyrBoundaryConditionWidgetShortWaveRadiation(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetShortWaveRadiation)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	m_ui->widgetCCSelect->addClimateConditionRow(ClimateCond::CC_SW_RADIATION_IMPOSED);
	fillAbsorptionPresets(m_ui->comboBoxAbsorptionCoeff);
	m_ui->comboBoxAbsorptionCoeff->setup(0, 1, tr("The value must be >= 0 and <= 1."), true, true);
	setParameterLabel(m_ui->labelAbsorptionCoeff, BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT, "-");

	connect(m_ui->widgetCCSelect, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetShortWaveRadiation::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetShortWaveRadiation::~HyrBoundaryConditionWidgetShortWaveRadiation() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetShortWaveRadiation::fillAbsorptionPresets(QComboBox * combo) {
	for (const auto & preset : ABSORPTION_PRESETS)
		combo->addItem(tr(preset.m_text), preset.m_value);
}


void HyrBoundaryConditionWidgetShortWaveRadiation::setKind(int kind) {
	m_ui->widgetCCSelect->setClimateConditionVisible(ClimateCond::CC_SW_RADIATION_IMPOSED, true);
	m_ui->labelShwRadCCInfo->setVisible(true);
	if (kind == BoundaryCond::BK_IMPOSEDFLUX)
		m_ui->labelShwRadCCInfo->setVisible(false);
	else if (kind == BoundaryCond::BK_STANDARDRADIATIONMODEL)
		m_ui->widgetCCSelect->setClimateConditionVisible(ClimateCond::CC_SW_RADIATION_IMPOSED, false);
}


void HyrBoundaryConditionWidgetShortWaveRadiation::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	m_ui->widgetCCSelect->setClimateConditionReference(ClimateCond::CC_SW_RADIATION_IMPOSED,
													   bc.m_ccReferences[ClimateCond::CC_SW_RADIATION_IMPOSED]);
	m_ui->comboBoxAbsorptionCoeff->setFromParameter(bc.m_para[BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT], "-", 0.6);
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetShortWaveRadiation::checkInput() {
	return m_ui->widgetCCSelect->checkClimateConditionInput(ClimateCond::CC_SW_RADIATION_IMPOSED)
		&& checkParameterInput(m_ui->comboBoxAbsorptionCoeff);
}


void HyrBoundaryConditionWidgetShortWaveRadiation::storeInput(BoundaryCond & bc) {
	m_ui->widgetCCSelect->storeClimateConditionReference(ClimateCond::CC_SW_RADIATION_IMPOSED,
														 bc.m_ccReferences[ClimateCond::CC_SW_RADIATION_IMPOSED]);
	storeParameter(m_ui->comboBoxAbsorptionCoeff, BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT, "-", bc);
}


void HyrBoundaryConditionWidgetShortWaveRadiation::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
