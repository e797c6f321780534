/*
 * Edits the climate references and three rain parameters of a boundary condition. The constructor
 * builds the rows, ranges and labels, setKind picks the rain and wind rows, and populateUi,
 * checkInput and storeInput move the data between the condition and the inputs. The unit of a
 * parameter is repeated in its label, in populateUi and in storeInput, and these have to agree.
 * Two static helpers serve a second page that does not derive from this one.
 */
#include "HyrBoundaryConditionWidgetWindDrivenRain.h"
#include "ui_HyrBoundaryConditionWidgetWindDrivenRain.h"

#include <cfloat>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The climate rows in the order they are filled, checked and stored. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY,
										  ClimateCond::CC_RAIN_FLUX_HORIZONTAL, ClimateCond::CC_RAIN_FLUX_NORMAL,
										  ClimateCond::CC_WIND_VELOCITY, ClimateCond::CC_WIND_DIRECTION };

/*! The rows that depend on the kind. */
const ClimateCond::condition_t KIND_ROWS[] = { ClimateCond::CC_RAIN_FLUX_NORMAL, ClimateCond::CC_RAIN_FLUX_HORIZONTAL,
											   ClimateCond::CC_WIND_DIRECTION, ClimateCond::CC_WIND_VELOCITY };

} // namespace


HyrBoundaryConditionWidgetWindDrivenRain::HyrBoundaryConditionWidgetWindDrivenRain(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetWindDrivenRain)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	// This is the display order. It differs from ROWS, which puts horizontal rain before normal
	// rain and wind velocity before wind direction; both lists have to name the same six rows.
	for (ClimateCond::condition_t t : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY,
										ClimateCond::CC_RAIN_FLUX_NORMAL, ClimateCond::CC_RAIN_FLUX_HORIZONTAL,
										ClimateCond::CC_WIND_DIRECTION, ClimateCond::CC_WIND_VELOCITY })
		selector->addClimateConditionRow(t);

	// The lower bound 0 comes with false here, whereas the surface liquid fraction, which accepts
	// its bound 1, passes true.
	m_ui->lineEditExposureCoefficient->setup(0, DBL_MAX, tr("A positive numeric value is required."), false, false);
	m_ui->lineEditExposureCoefficient->setValue(1.0);
	setupRainInputs(m_ui->lineEditMinRainTemp, m_ui->lineEditSurfaceLiquidFraction);

	// The edits entered in this map are the same three that are passed to setLineEditEnabled
	// below; a further line edit needs both.
	m_lineEditLabelMap[m_ui->lineEditExposureCoefficient] = m_ui->labelExposureCoefficient;
	m_lineEditLabelMap[m_ui->lineEditMinRainTemp] = m_ui->labelMinRainTemp;
	m_lineEditLabelMap[m_ui->lineEditSurfaceLiquidFraction] = m_ui->labelDecreaseLiquidTransport;

	setParameterLabel(m_ui->labelExposureCoefficient, BoundaryCond::P_EXPOSURE_COEFFICIENT, "-");
	setParameterLabel(m_ui->labelMinRainTemp, BoundaryCond::P_MIN_RAIN_TEMPERATURE, "C");
	setParameterLabel(m_ui->labelDecreaseLiquidTransport, BoundaryCond::P_SURFACE_LIQUID_FRACTION, "-");

	// These inputs do not depend on the kind, so they are enabled once here and setKind leaves
	// them alone. The rain and wind rows wait for setKind.
	selector->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, true);
	setLineEditEnabled(m_ui->lineEditExposureCoefficient, true);
	setLineEditEnabled(m_ui->lineEditMinRainTemp, true);
	setLineEditEnabled(m_ui->lineEditSurfaceLiquidFraction, true);

	// Connected last, so nothing the selector emits while its rows are added and enabled reaches
	// the slot.
	connect(selector, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetWindDrivenRain::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetWindDrivenRain::~HyrBoundaryConditionWidgetWindDrivenRain() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetWindDrivenRain::setupRainInputs(QtVela::ValidatingLineEdit * minRainTemperature,
															   QtVela::ValidatingLineEdit * surfaceLiquidFraction)
{
	// The lowest double is -DBL_MAX; DBL_MIN would be the smallest positive normal number and
	// would shut out the default of -2.
	minRainTemperature->setup(-DBL_MAX, DBL_MAX, tr("A numeric value is required."), false, false);
	minRainTemperature->setValue(-2.0);
	surfaceLiquidFraction->setup(1.0, DBL_MAX, tr("A positive numeric value >= 1.0 is required."), true, false);
	surfaceLiquidFraction->setValue(1.0);
}


void HyrBoundaryConditionWidgetWindDrivenRain::showParameter(QtVela::ValidatingLineEdit * lineEdit,
	const KOR::Parameter & para, const std::string & unitName, double unsetValue)
{
	// An empty name marks a parameter that the condition does not have. Without a minimum rain
	// temperature, for example, the edit shows the -2.0 passed by populateUi instead of an empty
	// field.
	if (para.name.empty())
		lineEdit->setValue(unsetValue);
	else
		lineEdit->setFromParameterOrClear(para, KOR::Unit(unitName));
}


void HyrBoundaryConditionWidgetWindDrivenRain::setKind(int kind) {
	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	// Everything that depends on the kind is switched off first, so each branch only names what it
	// needs. Going from StandardRainModel to ImposedFlux turns off horizontal rain, wind direction
	// and wind velocity and leaves normal rain as the only one on; a kind matching neither branch
	// leaves all four off.
	for (ClimateCond::condition_t t : KIND_ROWS)
		selector->setClimateConditionEnabled(t, false);
	if (kind == BoundaryCond::BK_IMPOSEDFLUX) {
		selector->setClimateConditionEnabled(ClimateCond::CC_RAIN_FLUX_NORMAL, true);
	}
	else if (kind == BoundaryCond::BK_STANDARDRAINMODEL) {
		selector->setClimateConditionEnabled(ClimateCond::CC_RAIN_FLUX_HORIZONTAL, true);
		selector->setClimateConditionEnabled(ClimateCond::CC_WIND_DIRECTION, true);
		selector->setClimateConditionEnabled(ClimateCond::CC_WIND_VELOCITY, true);
	}
}


void HyrBoundaryConditionWidgetWindDrivenRain::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);
	// The fallbacks 1.0, -2.0 and 1.0 repeat the values set at construction; change them together,
	// or a new page and a condition without parameters would show different numbers.
	showParameter(m_ui->lineEditExposureCoefficient, bc.m_para[BoundaryCond::P_EXPOSURE_COEFFICIENT], "-", 1.0);
	showParameter(m_ui->lineEditMinRainTemp, bc.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE], "C", -2.0);
	showParameter(m_ui->lineEditSurfaceLiquidFraction, bc.m_para[BoundaryCond::P_SURFACE_LIQUID_FRACTION], "-", 1.0);
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetWindDrivenRain::checkInput() {
	for (ClimateCond::condition_t t : ROWS) {
		if (!m_ui->widgetCCSelect->checkClimateConditionInput(t))
			return false;
	}
	// Evaluated left to right and stopped by the first failure: with a bad exposure coefficient
	// the other two edits are not checked.
	return checkParameterInput(m_ui->lineEditExposureCoefficient)
		&& checkParameterInput(m_ui->lineEditMinRainTemp)
		&& checkParameterInput(m_ui->lineEditSurfaceLiquidFraction);
}


void HyrBoundaryConditionWidgetWindDrivenRain::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
	// The units are those used for showing the values. If the temperature were shown in C but
	// stored in another unit, -2 would change its meaning on each round trip.
	storeParameter(m_ui->lineEditExposureCoefficient, BoundaryCond::P_EXPOSURE_COEFFICIENT, "-", bc);
	storeParameter(m_ui->lineEditMinRainTemp, BoundaryCond::P_MIN_RAIN_TEMPERATURE, "C", bc);
	storeParameter(m_ui->lineEditSurfaceLiquidFraction, BoundaryCond::P_SURFACE_LIQUID_FRACTION, "-", bc);
}


void HyrBoundaryConditionWidgetWindDrivenRain::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
