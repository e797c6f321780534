#include "HyrBoundaryConditionWidgetVapDiff.h"
#include "ui_HyrBoundaryConditionWidgetVapDiff.h"

#include <cfloat>
#include <vector>

#include <KOR_Unit.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrCCSelectorWidget.h"
#include "HyrProjectHandler.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The climate rows in the order they are filled, checked and stored. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY,
										  ClimateCond::CC_WIND_VELOCITY, ClimateCond::CC_VAPOR_PRESSURE };

/*! Item data of the "None" entry of the contact-condition list. */
const int NO_CONTACT_CONDITION = -1;

} // namespace


HyrBoundaryConditionWidgetVapDiff::HyrBoundaryConditionWidgetVapDiff(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetVapDiff)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	selector->addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
	selector->addClimateConditionRow(ClimateCond::CC_RELATIVE_HUMIDITY);
	selector->addClimateConditionRow(ClimateCond::CC_VAPOR_PRESSURE);
	selector->addClimateConditionRow(ClimateCond::CC_WIND_VELOCITY);

	m_ui->lineEditExchange->setup(0, DBL_MAX, tr("A positive numeric value is required."), false, false);
	m_ui->lineEditExchangeExp->setup(-DBL_MAX, DBL_MAX, tr("A numeric value is required."), false, false);
	m_ui->lineEditExchangeSlope->setup(0, DBL_MAX, tr("A positive numeric value is required."), false, false);
	m_ui->lineEditSdValue->setup(0, DBL_MAX, tr("A positive numeric value is required."), true, true);

	m_lineEditLabelMap[m_ui->lineEditExchange] = m_ui->labelExchange;
	m_lineEditLabelMap[m_ui->lineEditExchangeExp] = m_ui->labelExchangeExp;
	m_lineEditLabelMap[m_ui->lineEditExchangeSlope] = m_ui->labelExchangeSlope;
	m_lineEditLabelMap[m_ui->lineEditSdValue] = m_ui->labelSdValue;

	setParameterLabel(m_ui->labelExchange, BoundaryCond::P_EXCHANGE_COEFFICIENT, "s/m");
	setParameterLabel(m_ui->labelExchangeExp, BoundaryCond::P_EXCHANGE_EXPONENT, "---");
	setParameterLabel(m_ui->labelExchangeSlope, BoundaryCond::P_EXCHANGE_SLOPE, "s2/m2");
	setParameterLabel(m_ui->labelSdValue, BoundaryCond::P_SD_VALUE, "m");

	// the form has connected the slot: it sets the coating inputs
	m_ui->radioButtonSdValue->setChecked(true);

	connect(selector, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetVapDiff::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetVapDiff::~HyrBoundaryConditionWidgetVapDiff() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetVapDiff::setKind(int kind) {
	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	for (ClimateCond::condition_t t : ROWS)
		selector->setClimateConditionEnabled(t, false);
	setLineEditEnabled(m_ui->lineEditExchange, false);
	setLineEditEnabled(m_ui->lineEditExchangeExp, false);
	setLineEditEnabled(m_ui->lineEditExchangeSlope, false);
	m_kindOffered = kind == BoundaryCond::BK_EXCHANGE || kind == BoundaryCond::BK_EXCHANGEVELOCITY;
	if (m_kindOffered) {
		selector->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, true);
		setLineEditEnabled(m_ui->lineEditExchange, true);
	}
	if (kind == BoundaryCond::BK_EXCHANGEVELOCITY) {
		selector->setClimateConditionEnabled(ClimateCond::CC_WIND_VELOCITY, true);
		setLineEditEnabled(m_ui->lineEditExchangeExp, true);
		setLineEditEnabled(m_ui->lineEditExchangeSlope, true);
	}
	// relative humidity or vapour pressure, as the check box says
	on_checkBoxVapPress_toggled(m_ui->checkBoxVapPress->isChecked());
	updateSdValueEnabled();
}


void HyrBoundaryConditionWidgetVapDiff::on_checkBoxVapPress_toggled(bool checked) {
	// a kind without climate input (one the type does not offer) keeps both rows disabled
	m_ui->widgetCCSelect->setClimateConditionEnabled(ClimateCond::CC_VAPOR_PRESSURE, m_kindOffered && checked);
	m_ui->widgetCCSelect->setClimateConditionEnabled(ClimateCond::CC_RELATIVE_HUMIDITY, m_kindOffered && !checked);
}


void HyrBoundaryConditionWidgetVapDiff::on_radioButtonSdValue_toggled(bool checked) {
	m_ui->labelContactCondition->setEnabled(!checked);
	m_ui->comboBoxContactCondition->setEnabled(!checked);
	updateSdValueEnabled();
}


void HyrBoundaryConditionWidgetVapDiff::updateSdValueEnabled() {
	setLineEditEnabled(m_ui->lineEditSdValue, m_kindOffered && m_ui->radioButtonSdValue->isChecked());
}


void HyrBoundaryConditionWidgetVapDiff::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);

	m_ui->lineEditExchange->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT], KOR::Unit("s/m"));
	m_ui->lineEditExchangeSlope->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_SLOPE], KOR::Unit("s2/m2"));
	m_ui->lineEditExchangeExp->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_EXPONENT], KOR::Unit("---"));
	m_ui->lineEditSdValue->setFromParameterOrClear(bc.m_para[BoundaryCond::P_SD_VALUE], KOR::Unit("m"));

	QComboBox * contactList = m_ui->comboBoxContactCondition;
	contactList->blockSignals(true);
	contactList->clear();
	contactList->addItem(tr("None"), NO_CONTACT_CONDITION);
	const std::vector<HYGRION::ContactCond> & kcList = HyrProjectHandler::instance().project().m_conditions.m_kcList;
	for (unsigned int i = 0; i < kcList.size(); ++i) {
		const HYGRION::ContactCond & kc = kcList[i];
		if (kc.m_type == HYGRION::ContactCond::KC_FOIL || kc.m_type == HYGRION::ContactCond::KC_FOIL_ADAPTIVE)
			contactList->addItem(QString::fromStdString(kc.m_name), i);
	}
	contactList->blockSignals(false);

	if (bc.m_contactConditionName.empty()) {
		m_ui->radioButtonSdValue->setChecked(true);
	}
	else {
		m_ui->radioButtonContactCondition->setChecked(true);
		const int index = contactList->findText(QString::fromStdString(bc.m_contactConditionName),
												Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (index != -1)
			contactList->setCurrentIndex(index);
		else
			m_ui->radioButtonSdValue->setChecked(true);	// a name that no foil bears cannot be shown
	}
	// the toggle slot runs only on a change of state: the enabled states follow the buttons in any case
	on_radioButtonSdValue_toggled(m_ui->radioButtonSdValue->isChecked());

	if (m_ui->lineEditExchange->text().isEmpty())
		m_ui->lineEditExchange->setValue(1e-8);
	if (m_ui->lineEditExchangeSlope->text().isEmpty())
		m_ui->lineEditExchangeSlope->setValue(0);
	if (m_ui->lineEditExchangeExp->text().isEmpty())
		m_ui->lineEditExchangeExp->setValue(0);
	if (m_ui->lineEditSdValue->text().isEmpty())
		m_ui->lineEditSdValue->setValue(0);

	const bool vaporPressure = bc.m_flag[BoundaryCond::F_USE_VAPOR_PRESSURE].isEnabled();
	m_ui->checkBoxVapPress->blockSignals(true);
	m_ui->checkBoxVapPress->setChecked(vaporPressure);
	on_checkBoxVapPress_toggled(vaporPressure);
	m_ui->checkBoxVapPress->blockSignals(false);
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetVapDiff::checkInput() {
	for (ClimateCond::condition_t t : ROWS) {
		if (!m_ui->widgetCCSelect->checkClimateConditionInput(t))
			return false;
	}
	return checkParameterInput(m_ui->lineEditExchange)
		&& checkParameterInput(m_ui->lineEditExchangeSlope)
		&& checkParameterInput(m_ui->lineEditExchangeExp)
		&& checkParameterInput(m_ui->lineEditSdValue);
}


void HyrBoundaryConditionWidgetVapDiff::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
	storeParameter(m_ui->lineEditExchange, BoundaryCond::P_EXCHANGE_COEFFICIENT, "s/m", bc);
	storeParameter(m_ui->lineEditExchangeSlope, BoundaryCond::P_EXCHANGE_SLOPE, "s2/m2", bc);
	storeParameter(m_ui->lineEditExchangeExp, BoundaryCond::P_EXCHANGE_EXPONENT, "---", bc);
	storeParameter(m_ui->lineEditSdValue, BoundaryCond::P_SD_VALUE, "m", bc);

	const QComboBox * contactList = m_ui->comboBoxContactCondition;
	if (m_ui->radioButtonSdValue->isChecked() || contactList->currentData().toInt() == NO_CONTACT_CONDITION)
		bc.m_contactConditionName.clear();
	else
		bc.m_contactConditionName = contactList->currentText().toUtf8().toStdString();

	KOR::Flag & vaporPressure = bc.m_flag[BoundaryCond::F_USE_VAPOR_PRESSURE];
	if (inputKept(m_ui->checkBoxVapPress, bc) && !filledCondition().m_flag[BoundaryCond::F_USE_VAPOR_PRESSURE].m_name.empty())
		vaporPressure = filledCondition().m_flag[BoundaryCond::F_USE_VAPOR_PRESSURE];
	else
		vaporPressure.setOrClear(HYGRION::KeywordList::Keyword("BoundaryCond::flag_t", BoundaryCond::F_USE_VAPOR_PRESSURE),
								 m_ui->checkBoxVapPress->isChecked());
}


void HyrBoundaryConditionWidgetVapDiff::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
