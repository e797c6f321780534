/*
 * Edits heat conduction conditions of several kinds on one page, with every input present and
 * setKind() switching on those the kind uses. populateUi() fills all climate rows, parameters and
 * the flow mode whatever the kind, and storeInput() passes all of them on again. The flow mode has
 * its own path: it is kept as an integer parameter that may be absent, and an untouched choice is
 * written back as it was when the page was filled.
 */
#include "HyrBoundaryConditionWidgetHeatCond.h"
#include "ui_HyrBoundaryConditionWidgetHeatCond.h"

#include <cfloat>

#include <KOR_Unit.h>

#include <HYGRION_KeywordList.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

HyrBoundaryConditionWidgetHeatCond::HyrBoundaryConditionWidgetHeatCond(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetHeatCond)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	m_ui->widgetCCSelect->addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
	m_ui->widgetCCSelect->addClimateConditionRow(ClimateCond::CC_HEAT_FLUX);
	m_ui->widgetCCSelect->addClimateConditionRow(ClimateCond::CC_WIND_VELOCITY);

	m_ui->lineEditExchange->setup(0, DBL_MAX, tr("A positive numeric value is required."), false, false);
	m_ui->lineEditExchangeSlope->setup(0, DBL_MAX, tr("A positive numeric value is required."), false, false);
	// The exponent is the one parameter here that may be negative, hence the range down to
	// -DBL_MAX and its own message.
	m_ui->lineEditExchangeExp->setup(-DBL_MAX, DBL_MAX, tr("A numeric value is required."), false, false);

	m_lineEditLabelMap[m_ui->lineEditExchange] = m_ui->labelExchange;
	m_lineEditLabelMap[m_ui->lineEditExchangeSlope] = m_ui->labelExchangeSlope;
	m_lineEditLabelMap[m_ui->lineEditExchangeExp] = m_ui->labelExchangeExp;

	setParameterLabel(m_ui->labelExchange, BoundaryCond::P_EXCHANGE_COEFFICIENT, "W/m2K");
	setParameterLabel(m_ui->labelExchangeSlope, BoundaryCond::P_EXCHANGE_SLOPE, "J/m3K");
	setParameterLabel(m_ui->labelExchangeExp, BoundaryCond::P_EXCHANGE_EXPONENT, "---");

	// The entries must stay in the order 0, 1, 2: populateUi() and storeInput() use the box index
	// itself as the parameter value and do not read the item data.
	m_ui->comboBoxHeatFlowMode->addItem(tr("All flows"), 0);
	m_ui->comboBoxHeatFlowMode->addItem(tr("Only heating"), 1);
	m_ui->comboBoxHeatFlowMode->addItem(tr("Only cooling"), 2);

	connect(m_ui->widgetCCSelect, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetHeatCond::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetHeatCond::~HyrBoundaryConditionWidgetHeatCond() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetHeatCond::setKind(int kind) {
	// The assertion works in debug builds only. Without it a pipe collector kind reaches the
	// default branch, which leaves all inputs disabled and the flow mode hidden.
	Q_ASSERT_X(kind != BoundaryCond::BK_PIPECOLLECTOR, "HyrBoundaryConditionWidgetHeatCond::setKind",
			   "k != HYGRION::BoundaryCond::BK_PIPECOLLECTOR");
	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	// Everything is switched off first and each case enables only what it needs, so nothing stays
	// enabled from the kind shown before. Going from ExchangeVelocity to ImposedFlux, for example,
	// leaves the heat flux row alone enabled.
	selector->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, false);
	selector->setClimateConditionEnabled(ClimateCond::CC_HEAT_FLUX, false);
	selector->setClimateConditionEnabled(ClimateCond::CC_WIND_VELOCITY, false);
	setLineEditEnabled(m_ui->lineEditExchange, false);
	setLineEditEnabled(m_ui->lineEditExchangeSlope, false);
	setLineEditEnabled(m_ui->lineEditExchangeExp, false);
	bool flowMode = false;
	switch (kind) {
		case BoundaryCond::BK_SURFACEVALUE:
			selector->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, true);
			flowMode = true;
			break;
		case BoundaryCond::BK_IMPOSEDFLUX:
			selector->setClimateConditionEnabled(ClimateCond::CC_HEAT_FLUX, true);
			break;
		case BoundaryCond::BK_EXCHANGE:
			selector->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, true);
			setLineEditEnabled(m_ui->lineEditExchange, true);
			flowMode = true;
			break;
		// Uses all three exchange parameters and the wind row, but unlike Exchange it offers no
		// flow mode.
		case BoundaryCond::BK_EXCHANGEVELOCITY:
			selector->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, true);
			selector->setClimateConditionEnabled(ClimateCond::CC_WIND_VELOCITY, true);
			setLineEditEnabled(m_ui->lineEditExchange, true);
			setLineEditEnabled(m_ui->lineEditExchangeSlope, true);
			setLineEditEnabled(m_ui->lineEditExchangeExp, true);
			break;
		default:
			break;
	}
	// Hiding does not reset the box: the choice survives a change to a kind without flow mode and
	// back.
	m_ui->labelFlowMode->setVisible(flowMode);
	m_ui->comboBoxHeatFlowMode->setVisible(flowMode);
}


void HyrBoundaryConditionWidgetHeatCond::populateUi(const BoundaryCond & bc) {
	// Returns before the name and the remembered state are touched, so both still belong to the
	// condition filled in earlier.
	if (bc.m_kind == BoundaryCond::BK_PIPECOLLECTOR)
		return;
	m_bcName = bc.m_name;
	for (ClimateCond::condition_t t : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_HEAT_FLUX, ClimateCond::CC_WIND_VELOCITY })
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);
	m_ui->lineEditExchange->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT], KOR::Unit("W/m2K"));
	m_ui->lineEditExchangeSlope->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_SLOPE], KOR::Unit("J/m3K"));
	m_ui->lineEditExchangeExp->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_EXPONENT], KOR::Unit("---"));
	const KOR::IntPara & heatingCooling = bc.m_intPara[BoundaryCond::IP_HEATING_COOLING];
	// An empty name means that the condition has no such parameter, which is shown as entry 0,
	// "All flows". A stored value of 2 selects "Only cooling".
	m_ui->comboBoxHeatFlowMode->setCurrentIndex(heatingCooling.name.empty() ? 0 : heatingCooling.value);
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetHeatCond::checkInput() {
	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	return selector->checkClimateConditionInput(ClimateCond::CC_TEMPERATURE)
		&& selector->checkClimateConditionInput(ClimateCond::CC_HEAT_FLUX)
		&& selector->checkClimateConditionInput(ClimateCond::CC_WIND_VELOCITY)
		&& checkParameterInput(m_ui->lineEditExchange)
		&& checkParameterInput(m_ui->lineEditExchangeSlope)
		&& checkParameterInput(m_ui->lineEditExchangeExp);
}


void HyrBoundaryConditionWidgetHeatCond::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_HEAT_FLUX, ClimateCond::CC_WIND_VELOCITY })
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
	storeParameter(m_ui->lineEditExchange, BoundaryCond::P_EXCHANGE_COEFFICIENT, "W/m2K", bc);
	storeParameter(m_ui->lineEditExchangeSlope, BoundaryCond::P_EXCHANGE_SLOPE, "J/m3K", bc);
	storeParameter(m_ui->lineEditExchangeExp, BoundaryCond::P_EXCHANGE_EXPONENT, "---", bc);
	// the flow mode is only hidden for the kinds without it, so a choice is stored for them too
	KOR::IntPara & heatingCooling = bc.m_intPara[BoundaryCond::IP_HEATING_COOLING];
	// An untouched box gives back the parameter exactly as the filled condition held it. If it had
	// none, none is added.
	if (inputKept(m_ui->comboBoxHeatFlowMode, bc)) {
		heatingCooling = filledCondition().m_intPara[BoundaryCond::IP_HEATING_COOLING];
		return;
	}
	// "All flows" is written only over a parameter that exists. Index 0 with an empty name adds
	// nothing, index 0 over a stored 2 sets it to 0, and index 1 is written in either case.
	const int index = m_ui->comboBoxHeatFlowMode->currentIndex();
	if (index > 0 || !heatingCooling.name.empty())
		heatingCooling.set(HYGRION::KeywordList::Keyword("BoundaryCond::intpara_t", BoundaryCond::IP_HEATING_COOLING), index);
}


void HyrBoundaryConditionWidgetHeatCond::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
