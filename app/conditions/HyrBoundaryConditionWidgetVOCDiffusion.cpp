#include "HyrBoundaryConditionWidgetVOCDiffusion.h"
#include "ui_HyrBoundaryConditionWidgetVOCDiffusion.h"

#include <cfloat>

#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The climate rows of the page, in the order they are shown. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_VOC_DENSITY, ClimateCond::CC_TEMPERATURE };

} // namespace


HyrBoundaryConditionWidgetVOCDiffusion::HyrBoundaryConditionWidgetVOCDiffusion(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetVOCDiffusion)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->addClimateConditionRow(t);
	m_ui->lineEditExchange->setup(0, DBL_MAX, tr("A positive numeric value is required."), false, false);
	m_lineEditLabelMap[m_ui->lineEditExchange] = m_ui->labelExchange;
	m_ui->labelExchange->setText(tr("Mass transfer coefficient [m/s]:"));

	connect(m_ui->widgetCCSelect, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetVOCDiffusion::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetVOCDiffusion::~HyrBoundaryConditionWidgetVOCDiffusion() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetVOCDiffusion::setKind(int kind) {
	const bool exchange = kind == BoundaryCond::BK_EXCHANGE;
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionEnabled(t, exchange);
	setLineEditEnabled(m_ui->lineEditExchange, exchange);
}


void HyrBoundaryConditionWidgetVOCDiffusion::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);
	m_ui->lineEditExchange->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT], KOR::Unit("m/s"));
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetVOCDiffusion::checkInput() {
	// the temperature row is optional
	return m_ui->widgetCCSelect->checkClimateConditionInput(ClimateCond::CC_VOC_DENSITY)
		&& checkOptionalClimateConditionInput(m_ui->widgetCCSelect, ClimateCond::CC_TEMPERATURE)
		&& checkParameterInput(m_ui->lineEditExchange);
}


void HyrBoundaryConditionWidgetVOCDiffusion::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
	storeParameter(m_ui->lineEditExchange, BoundaryCond::P_EXCHANGE_COEFFICIENT, "m/s", bc);
}


void HyrBoundaryConditionWidgetVOCDiffusion::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
