/*
 * Shows and edits the climate references of one boundary condition: rows are added at
 * construction, setKind switches two of them, populateUi copies the names in, checkInput tests
 * them and storeInput writes them back. The three loops share ROWS, whose entries also index
 * m_ccReferences, so a row left out of it would be displayed but not filled, checked or stored.
 */
#include "HyrBoundaryConditionWidgetWaterContact.h"
#include "ui_HyrBoundaryConditionWidgetWaterContact.h"

#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The climate rows in the order they are filled, checked and stored. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_WATER_FLUX,
										  ClimateCond::CC_PRESSURE_HEAD };

} // namespace


HyrBoundaryConditionWidgetWaterContact::HyrBoundaryConditionWidgetWaterContact(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetWaterContact)
{
	m_ui->setupUi(this);
	// Has to follow setupUi: layout() returns null until the form has installed its layout.
	layout()->setContentsMargins(0, 0, 0, 0);

	m_ui->widgetCCSelect->addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
	m_ui->widgetCCSelect->addClimateConditionRow(ClimateCond::CC_PRESSURE_HEAD);
	m_ui->widgetCCSelect->addClimateConditionRow(ClimateCond::CC_WATER_FLUX);

	connect(m_ui->widgetCCSelect, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetWaterContact::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetWaterContact::~HyrBoundaryConditionWidgetWaterContact() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetWaterContact::enableContactRows(HyrCCSelectorWidget * selector, int kind) {
	// Both rows are set on every call, so nothing stays enabled from an earlier kind: ImposedFlux
	// after SurfaceValue turns PressureHead off and WaterFlux on.
	selector->setClimateConditionEnabled(ClimateCond::CC_PRESSURE_HEAD,
										 kind == BoundaryCond::BK_SURFACEVALUE || kind == BoundaryCond::BK_HYDROSTATICPROFILE);
	selector->setClimateConditionEnabled(ClimateCond::CC_WATER_FLUX, kind == BoundaryCond::BK_IMPOSEDFLUX);
}


void HyrBoundaryConditionWidgetWaterContact::setKind(int kind) {
	enableContactRows(m_ui->widgetCCSelect, kind);
}


void HyrBoundaryConditionWidgetWaterContact::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetWaterContact::checkInput() {
	// Stops at the first row that fails; the rows after it are not checked.
	for (ClimateCond::condition_t t : ROWS) {
		if (!m_ui->widgetCCSelect->checkClimateConditionInput(t))
			return false;
	}
	return true;
}


void HyrBoundaryConditionWidgetWaterContact::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
}


void HyrBoundaryConditionWidgetWaterContact::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
