/*
 * Edits one kind of boundary condition through four climate references and one exchange
 * coefficient. populateUi() copies a condition into the inputs, checkInput() tests them and
 * storeInput() writes them into the condition it is given. The constructor, the filling and the
 * storing all loop over ROWS, but checkInput() names each row itself, so a row added to ROWS also
 * needs its own check there.
 */
#include "HyrBoundaryConditionWidgetAirConvection.h"
#include "ui_HyrBoundaryConditionWidgetAirConvection.h"

#include <cfloat>

#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The climate rows of the page, in the order they are shown. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_GAS_PRESSURE, ClimateCond::CC_TEMPERATURE,
										  ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CC_VOC_DENSITY };

} // namespace


HyrBoundaryConditionWidgetAirConvection::HyrBoundaryConditionWidgetAirConvection(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetAirConvection)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->addClimateConditionRow(t);

	m_ui->lineEditExchange->setup(0, DBL_MAX, tr("A positive numeric value is required."), false, false);
	m_lineEditLabelMap[m_ui->lineEditExchange] = m_ui->labelExchange;
	setParameterLabel(m_ui->labelExchange, BoundaryCond::P_EXCHANGE_COEFFICIENT, "s/m");

	connect(m_ui->widgetCCSelect, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetAirConvection::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetAirConvection::~HyrBoundaryConditionWidgetAirConvection() {
	// The form object is a plain struct without a QObject parent, so the page frees it; the
	// widgets in it belong to the page.
	delete m_ui;
}


void HyrBoundaryConditionWidgetAirConvection::setKind(int) {
}


void HyrBoundaryConditionWidgetAirConvection::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	// The condition type is also the index into m_ccReferences, so ROWS may be reordered without
	// mixing up references.
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);
	m_ui->lineEditExchange->setFromParameterOrClear(bc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT], KOR::Unit("s/m"));
	// Comes after the last input is filled, so that the remembered state is that of the complete
	// page.
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetAirConvection::checkInput() {
	// The chain ends at the first check that fails; the inputs after it are not tested in that
	// call.
	return m_ui->widgetCCSelect->checkClimateConditionInput(ClimateCond::CC_GAS_PRESSURE)
		&& m_ui->widgetCCSelect->checkClimateConditionInput(ClimateCond::CC_TEMPERATURE)
		&& checkOptionalClimateConditionInput(m_ui->widgetCCSelect, ClimateCond::CC_RELATIVE_HUMIDITY)
		&& checkOptionalClimateConditionInput(m_ui->widgetCCSelect, ClimateCond::CC_VOC_DENSITY)
		&& checkParameterInput(m_ui->lineEditExchange);
}


void HyrBoundaryConditionWidgetAirConvection::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
	storeParameter(m_ui->lineEditExchange, BoundaryCond::P_EXCHANGE_COEFFICIENT, "s/m", bc);
}


void HyrBoundaryConditionWidgetAirConvection::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
