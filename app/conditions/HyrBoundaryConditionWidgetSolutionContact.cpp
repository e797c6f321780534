#include "HyrBoundaryConditionWidgetSolutionContact.h"
#include "ui_HyrBoundaryConditionWidgetSolutionContact.h"

#include "HyrBoundaryConditionWidgetWaterContact.h"
#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The climate rows in the order they are filled, checked and stored. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_WATER_FLUX,
										  ClimateCond::CC_PRESSURE_HEAD, ClimateCond::CC_SOLUTION_CONCENTRATION };

} // namespace


HyrBoundaryConditionWidgetSolutionContact::HyrBoundaryConditionWidgetSolutionContact(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetSolutionContact)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	selector->addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
	selector->addClimateConditionRow(ClimateCond::CC_PRESSURE_HEAD);
	selector->addClimateConditionRow(ClimateCond::CC_WATER_FLUX);
	selector->addClimateConditionRow(ClimateCond::CC_SOLUTION_CONCENTRATION);

	connect(selector, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetSolutionContact::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetSolutionContact::~HyrBoundaryConditionWidgetSolutionContact() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetSolutionContact::setKind(int kind) {
	HyrBoundaryConditionWidgetWaterContact::enableContactRows(m_ui->widgetCCSelect, kind);
}


void HyrBoundaryConditionWidgetSolutionContact::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetSolutionContact::checkInput() {
	for (ClimateCond::condition_t t : ROWS) {
		if (!m_ui->widgetCCSelect->checkClimateConditionInput(t))
			return false;
	}
	return true;
}


void HyrBoundaryConditionWidgetSolutionContact::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
}


void HyrBoundaryConditionWidgetSolutionContact::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
