/*
 * Edits the climate references, two rain factors and two further rain parameters of a boundary
 * condition. The factors are combo boxes filled from preset tables; the two line edits are set up
 * and filled by static helpers of the general driving rain page, so ranges and defaults stay the
 * same on both. The constructor enables every climate row itself because the kind changes nothing
 * here. After that, populateUi, checkInput and storeInput walk the same rows and parameters.
 */
#include "HyrBoundaryConditionWidgetWindDrivenRainASHRAE160.h"
#include "ui_HyrBoundaryConditionWidgetWindDrivenRainASHRAE160.h"

#include <cfloat>

#include <QCoreApplication>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValueInputComboBox.h>

#include "HyrBoundaryConditionWidgetWindDrivenRain.h"
#include "HyrCCSelectorWidget.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

/*! The climate rows in the order they are shown. */
const ClimateCond::condition_t SHOWN_ROWS[] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY,
												ClimateCond::CC_RAIN_FLUX_HORIZONTAL, ClimateCond::CC_WIND_DIRECTION,
												ClimateCond::CC_WIND_VELOCITY };
/*! The climate rows in the order they are filled, checked and stored. */
const ClimateCond::condition_t ROWS[] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY,
										  ClimateCond::CC_RAIN_FLUX_HORIZONTAL, ClimateCond::CC_WIND_VELOCITY,
										  ClimateCond::CC_WIND_DIRECTION };

// One combo box entry. The text is only marked for translation in the tables and is translated
// when the combo box is filled, so the tables can be plain constants that exist before any
// translator is installed. The number in the text is typed separately from m_value, and the two
// have to be kept equal by hand. A value does not identify an entry: 1.4 and 1.0 each occur twice
// among the exposure presets.
struct Preset {
	const char *	m_text;
	double			m_value;
};

/*! Exposure factors FE by exposure and building height. */
const Preset EXPOSURE_PRESETS[] = {
	{ QT_TRANSLATE_NOOP("QObject", "1.4 - severe exposure, building height < 10 m"), 1.4 },
	{ QT_TRANSLATE_NOOP("QObject", "1.4 - severe exposure, building height 10 m to 20 m"), 1.4 },
	{ QT_TRANSLATE_NOOP("QObject", "1.0 - medium exposure, building height < 10 m"), 1.0 },
	{ QT_TRANSLATE_NOOP("QObject", "1.2 - medium exposure, building height 10 m to 20 m"), 1.2 },
	{ QT_TRANSLATE_NOOP("QObject", "0.7 - sheltered exposure, building height < 10 m"), 0.7 },
	{ QT_TRANSLATE_NOOP("QObject", "1.0 - sheltered exposure, building height 10 m to 20 m"), 1.0 },
	{ QT_TRANSLATE_NOOP("QObject", "1.5 - building height > 20 m, all exposure types"), 1.5 }
};

/*! Deposition factors FD by the position of the wall below the roof. */
const Preset DEPOSITION_PRESETS[] = {
	{ QT_TRANSLATE_NOOP("QObject", "0.35 - below steep-slope roof"), 0.35 },
	{ QT_TRANSLATE_NOOP("QObject", "0.50 - below low-slope roof"), 0.5 },
	{ QT_TRANSLATE_NOOP("QObject", "1.00 - subject to runoff"), 1.0 }
};

// Taking the array by reference lets the compiler deduce N, 7 for exposure and 3 for deposition,
// so a preset can be added without touching a count.
template <std::size_t N>
void fillPresets(QtVela::ValueInputComboBox * combo, const Preset (&presets)[N]) {
	// The context "QObject" has to match the one in QT_TRANSLATE_NOOP; with another context the
	// lookup finds no translation and the English text appears.
	for (const Preset & preset : presets)
		combo->addItem(QCoreApplication::translate("QObject", preset.m_text), preset.m_value);
}

} // namespace


HyrBoundaryConditionWidgetWindDrivenRainASHRAE160::HyrBoundaryConditionWidgetWindDrivenRainASHRAE160(QWidget * parent) :
	HyrBoundaryConditionAbstractWidget(parent),
	m_ui(new Ui::HyrBoundaryConditionWidgetWindDrivenRainASHRAE160)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	HyrCCSelectorWidget * selector = m_ui->widgetCCSelect;
	// Rows are shown with wind direction before wind velocity, while ROWS has them the other way
	// round. The two arrays have to hold the same conditions, or a visible row would not be filled
	// and stored.
	for (ClimateCond::condition_t t : SHOWN_ROWS)
		selector->addClimateConditionRow(t);

	// The presets are in place before the range and the starting value are set. The 1.0 fits two
	// exposure entries, medium below 10 m and sheltered from 10 m to 20 m; the 0.5 further down
	// fits the single entry for a low-slope roof.
	fillPresets(m_ui->comboBoxRainExposureFactor, EXPOSURE_PRESETS);
	m_ui->comboBoxRainExposureFactor->setup(0, DBL_MAX, tr("A positive numeric value is required."), true, true);
	m_ui->comboBoxRainExposureFactor->setValue(1.0);
	fillPresets(m_ui->comboBoxRainDepositionFactor, DEPOSITION_PRESETS);
	m_ui->comboBoxRainDepositionFactor->setup(0, DBL_MAX, tr("A positive numeric value is required."), true, true);
	m_ui->comboBoxRainDepositionFactor->setValue(0.5);
	HyrBoundaryConditionWidgetWindDrivenRain::setupRainInputs(m_ui->lineEditMinRainTemp,
															  m_ui->lineEditSurfaceLiquidFraction);

	// Only the line edits are entered here and enabled below; the two combo boxes take part in
	// neither step.
	m_lineEditLabelMap[m_ui->lineEditMinRainTemp] = m_ui->labelMinRainTemp;
	m_lineEditLabelMap[m_ui->lineEditSurfaceLiquidFraction] = m_ui->labelDecreaseLiquidTransport;

	setParameterLabel(m_ui->labelRainExposureFactor, BoundaryCond::P_RAIN_EXPOSURE_FACTOR, "-");
	setParameterLabel(m_ui->labelRainDepositionFactor, BoundaryCond::P_RAIN_DEPOSITION_FACTOR, "-");
	setParameterLabel(m_ui->labelMinRainTemp, BoundaryCond::P_MIN_RAIN_TEMPERATURE, "C");
	setParameterLabel(m_ui->labelDecreaseLiquidTransport, BoundaryCond::P_SURFACE_LIQUID_FRACTION, "-");

	// No later call does this, since setKind is empty on this page.
	for (ClimateCond::condition_t t : SHOWN_ROWS)
		selector->setClimateConditionEnabled(t, true);
	setLineEditEnabled(m_ui->lineEditMinRainTemp, true);
	setLineEditEnabled(m_ui->lineEditSurfaceLiquidFraction, true);

	// Comes after the rows are built and enabled, so the slot does not run for signals emitted
	// during construction.
	connect(selector, &HyrCCSelectorWidget::climateConditionEdited,
			this, &HyrBoundaryConditionWidgetWindDrivenRainASHRAE160::onClimateConditionEdited);
}


HyrBoundaryConditionWidgetWindDrivenRainASHRAE160::~HyrBoundaryConditionWidgetWindDrivenRainASHRAE160() {
	delete m_ui;
}


void HyrBoundaryConditionWidgetWindDrivenRainASHRAE160::setKind(int) {
}


void HyrBoundaryConditionWidgetWindDrivenRainASHRAE160::populateUi(const BoundaryCond & bc) {
	m_bcName = bc.m_name;
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->setClimateConditionReference(t, bc.m_ccReferences[t]);
	// The fallbacks 1.0 and 0.5, used for unset factors, repeat the constructor's starting values
	// and have to be changed along with them.
	m_ui->comboBoxRainExposureFactor->setFromParameter(bc.m_para[BoundaryCond::P_RAIN_EXPOSURE_FACTOR], "-", 1.0);
	m_ui->comboBoxRainDepositionFactor->setFromParameter(bc.m_para[BoundaryCond::P_RAIN_DEPOSITION_FACTOR], "-", 0.5);
	HyrBoundaryConditionWidgetWindDrivenRain::showParameter(m_ui->lineEditMinRainTemp,
		bc.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE], "C", -2.0);
	HyrBoundaryConditionWidgetWindDrivenRain::showParameter(m_ui->lineEditSurfaceLiquidFraction,
		bc.m_para[BoundaryCond::P_SURFACE_LIQUID_FRACTION], "-", 1.0);
	rememberFilledState(bc);
}


bool HyrBoundaryConditionWidgetWindDrivenRainASHRAE160::checkInput() {
	// Climate rows come before parameters, and the first failure ends the check. A failing wind
	// velocity row, for example, keeps the wind direction row and all four parameters from being
	// checked.
	for (ClimateCond::condition_t t : ROWS) {
		if (!m_ui->widgetCCSelect->checkClimateConditionInput(t))
			return false;
	}
	return checkParameterInput(m_ui->comboBoxRainExposureFactor)
		&& checkParameterInput(m_ui->comboBoxRainDepositionFactor)
		&& checkParameterInput(m_ui->lineEditMinRainTemp)
		&& checkParameterInput(m_ui->lineEditSurfaceLiquidFraction);
}


void HyrBoundaryConditionWidgetWindDrivenRainASHRAE160::storeInput(BoundaryCond & bc) {
	for (ClimateCond::condition_t t : ROWS)
		m_ui->widgetCCSelect->storeClimateConditionReference(t, bc.m_ccReferences[t]);
	// Writes whatever the inputs hold without testing it here; checkInput is the separate step for
	// that. Each unit repeats the one used in populateUi and in the label, so a value that is
	// shown and stored unchanged keeps its meaning.
	storeParameter(m_ui->comboBoxRainExposureFactor, BoundaryCond::P_RAIN_EXPOSURE_FACTOR, "-", bc);
	storeParameter(m_ui->comboBoxRainDepositionFactor, BoundaryCond::P_RAIN_DEPOSITION_FACTOR, "-", bc);
	storeParameter(m_ui->lineEditMinRainTemp, BoundaryCond::P_MIN_RAIN_TEMPERATURE, "C", bc);
	storeParameter(m_ui->lineEditSurfaceLiquidFraction, BoundaryCond::P_SURFACE_LIQUID_FRACTION, "-", bc);
}


void HyrBoundaryConditionWidgetWindDrivenRainASHRAE160::onClimateConditionEdited(int ccType, const QString & newName) {
	updateClimateConditionSelector(ccType, newName, m_ui->widgetCCSelect);
}
