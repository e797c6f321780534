/*
 * Connects a settings form to the simulation options and output settings of the open project. From
 * project to form, the handler's modified signal reaches onProjectModified(), which refills the
 * widgets with their signals blocked. From form to project, a slot copies the stored Init, changes
 * one part of the copy and hands it to HyrUndoInit; output settings go through pushOutputs() to
 * HyrUndoOutputs. No slot writes to the project directly, since theProject() gives const access.
 * Several slots first compare the new value with the stored one, so that an edit without effect
 * leaves no undo action.
 */
#include "HyrSimulationModelOptions.h"
#include "ui_HyrSimulationModelOptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Time.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <HYGRION_Interval.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Outputs.h>
#include <HYGRION_Project.h>

#include "DateTimeValidator.h"
#include "HyrInputUtils.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrRefusedTextsKept.h"
#include "HyrSaltModelOptionsDialog.h"
#include "HyrSettings.h"
#include "HyrUndoInit.h"
#include "HyrUndoOutputs.h"
#include "HyrVOCModelOptionsDialog.h"
#include "KeywordListQt.h"

namespace {

// Keywords are looked up by category and enum value together, so each constant must go with its
// own enum: flags with SF_ values, initial conditions with DIC_, the interval with P_START or
// P_DURATION, integer parameters with SIP_.
const char * const FLAG_CATEGORY = "Init::flag_t";
const char * const DIC_CATEGORY = "Init::defaultInitialCondition_t";
const char * const INTERVAL_CATEGORY = "Interval::para_t";
const char * const INTPARA_CATEGORY = "Init::intpara_t";

/*! Values equal within 1e-8 times the larger magnitude. */
bool nearlyEqual(double a, double b) {
	// The tolerance is relative: for 3600 it is 3.6e-5. Two zeros count as equal because of "<=",
	// but zero and any other number never do, however small that number is.
	return std::fabs(a - b) <= 1e-8 * std::max(std::fabs(a), std::fabs(b));
}

/*! Name, input/output unit and value (within the tolerance) equal. */
bool sameParameter(const KOR::Parameter & a, const KOR::Parameter & b) {
	// A different IO_unit alone makes two parameters differ, so choosing another unit for the
	// duration counts as a change. The start date slot compares name and value itself, because
	// there the unit must not count.
	return a.name == b.name && a.IO_unit == b.IO_unit && nearlyEqual(a.value, b.value);
}

// Const reference into the handler's project. It is fetched anew in each method and not kept,
// because the project can be replaced; code that wants to change something copies the part first.
const HYGRION::Project & theProject() {
	return HyrProjectHandler::instance().project();
}

/*! The start of the simulation interval: year StartYear plus the Start value (0 when unset). */
KOR::Time startTime(const HYGRION::Init & init) {
	// An empty name marks a parameter that is not set. With year 2020 and a Start of 86400 s the
	// result is 2 January 2020, 00:00.
	const KOR::Parameter & start = init.m_interval.m_para[HYGRION::Interval::P_START];
	return KOR::Time(init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, start.name.empty() ? 0.0 : start.value);
}

} // namespace


// Prepares ranges, validators and unit lists but reads no project data; the widgets get their
// values when onProjectModified() handles a signal.
HyrSimulationModelOptions::HyrSimulationModelOptions(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrSimulationModelOptions)
{
	// setupUi() also connects the slots named on_<widget>_<signal> by name. They have no connect()
	// call here, so renaming a widget or such a slot breaks the connection without a compile
	// error.
	m_ui->setupUi(this);

	m_ui->checkBoxUseKirchoffPotential->setToolTip(
		KeywordListQt::Description(FLAG_CATEGORY, HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL));
	m_ui->checkBoxMoistureFlowUseGravity->setToolTip(
		KeywordListQt::Description(FLAG_CATEGORY, HYGRION::Init::SF_USE_BOUYANCY_LIQUID));
	m_ui->checkBoxAirFlowUseGravity->setToolTip(
		KeywordListQt::Description(FLAG_CATEGORY, HYGRION::Init::SF_USE_BOUYANCY_GAS));
	m_ui->checkBoxPreventOverfilling->setToolTip(
		KeywordListQt::Description(FLAG_CATEGORY, HYGRION::Init::SF_PREVENT_OVERFILLING));

	const double maxDouble = std::numeric_limits<double>::max();
	m_ui->lineEditInitialTemperature->setup(-100, maxDouble, tr("Default initial temperature must be > -100 C."),
											false, false);
	// Both humidity fields edit the same stored value, DIC_RELATIVE_HUMIDITY, and therefore share
	// range and message.
	const QString rhMessage = tr("Default initial relative humidity must be between 0 and 100 %.");
	m_ui->lineEditInitialRelativeHumidityT->setup(0, 100, rhMessage, false, true);
	m_ui->lineEditInitialRelativeHumidity->setup(0, 100, rhMessage, false, true);
	m_ui->lineEditOverHygRH->setup(0, 100, tr("Relative humidity must be between 0 and 100 %."), false, true);
	// The field works together with the unit combo box; on_lineEditEndDate_editingFinished()
	// relies on that box for the unit in which it sets a value here.
	m_ui->lineEditDuration->setup(m_ui->comboBoxUnitDuration, KOR::Unit("s"), 0, maxDouble,
								  tr("Duration of the simulation."), false, false);

	// setValidator() does not take ownership, so the line edit is passed as the parent of its
	// validator.
	m_ui->lineEditStartDate->setValidator(new DateTimeValidator(m_ui->lineEditStartDate));
	m_ui->lineEditEndDate->setValidator(new DateTimeValidator(m_ui->lineEditEndDate));

	{
		// The slot for currentIndexChanged is already connected by setupUi(). Filling the empty
		// combo box changes its index, which would otherwise run that slot and reach for the
		// project during construction.
		const QSignalBlocker blocker(m_ui->comboBoxOutputTimeUnit);
		QtVela::ParameterEdit::populateUnitCombo(m_ui->comboBoxOutputTimeUnit, KOR::Unit("s"));
	}

	// clicked is emitted for a user's choice but not by setChecked(), and only by the button
	// chosen, not by the one that is switched off. One choice thus gives one call of the shared
	// slot.
	connect(m_ui->radioButtonLambdaDry, &QRadioButton::clicked, this, &HyrSimulationModelOptions::onRadioButtonLambdaSwitched);
	connect(m_ui->radioButtonLambdaDesign, &QRadioButton::clicked, this, &HyrSimulationModelOptions::onRadioButtonLambdaSwitched);
	connect(m_ui->radioButtonMoistureDependent, &QRadioButton::clicked,
			this, &HyrSimulationModelOptions::onRadioButtonLambdaSwitched);
	// The handler is a singleton independent of this widget; with this as receiver, Qt drops the
	// connection when the widget is destroyed.
	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrSimulationModelOptions::onProjectModified);
}


HyrSimulationModelOptions::~HyrSimulationModelOptions() {
	// Frees only the structure of widget pointers. The widgets themselves are children of this one
	// and are deleted by the QWidget destructor.
	delete m_ui;
}


// A replaced project or changed project settings refresh model options and output widgets, changed
// output settings only the latter. Other modification types are ignored.
void HyrSimulationModelOptions::onProjectModified(int modificationType, void * /*data*/) {
	// a closed project leaves the widgets as they are
	if (!HyrProjectHandler::instance().isValid())
		return;
	const bool replaced = modificationType == HYR_MODIFICATION_PROJECT_REPLACED;
	if (!replaced && modificationType != HYR_MODIFICATION_PROJECT_SETTINGS
		&& modificationType != HYR_MODIFICATION_OUTPUT_SETTINGS)
		return;
	// a text refused in a field stays while another setting is stored or undone
	const HyrRefusedTextsKept kept(this, !replaced);
	// The object kept created above lives until the method returns and so spans both updates; it
	// has to exist before the first of them touches a field.
	if (modificationType != HYR_MODIFICATION_OUTPUT_SETTINGS)
		updateModelOptions();
	updateOutputWidgets();
}


void HyrSimulationModelOptions::updateModelOptions() {
	const HYGRION::Init & init = theProject().m_init;
	// The blockers last until the method returns, so that filling the widgets is not taken for
	// user input and creates no undo action. A widget added to this refresh needs an entry here as
	// well.
	const QSignalBlocker blockers[] = {
		QSignalBlocker(m_ui->groupBoxBalanceEnergy), QSignalBlocker(m_ui->groupBoxBalanceMoisture),
		QSignalBlocker(m_ui->groupBoxBalanceAir), QSignalBlocker(m_ui->groupBoxBalanceSalt),
		QSignalBlocker(m_ui->groupBoxBalanceVOC), QSignalBlocker(m_ui->checkBoxUseAnisotropy),
		QSignalBlocker(m_ui->radioButtonLambdaDry), QSignalBlocker(m_ui->radioButtonLambdaDesign),
		QSignalBlocker(m_ui->radioButtonMoistureDependent),
		QSignalBlocker(m_ui->checkBoxUseKirchoffPotential), QSignalBlocker(m_ui->checkBoxMoistureFlowUseGravity),
		QSignalBlocker(m_ui->checkBoxAirFlowUseGravity), QSignalBlocker(m_ui->checkBoxPreventOverfilling),
		QSignalBlocker(m_ui->checkBoxMoistureFlowUseIce), QSignalBlocker(m_ui->checkBoxMoistureUseStrictMaterialChecks),
		QSignalBlocker(m_ui->checkBoxUpperTemperatureRange),
		QSignalBlocker(m_ui->lineEditInitialTemperature), QSignalBlocker(m_ui->lineEditInitialRelativeHumidityT),
		QSignalBlocker(m_ui->lineEditInitialRelativeHumidity)
	};

	// The module name is read by the words it contains, in any order: "BEHeatMoisture" checks
	// energy and moisture and unchecks the rest. The words must match those that modifyModelType()
	// appends, and a new word must not contain an existing one.
	const QString module = QString::fromStdString(init.m_balanceEquationModule);
	m_ui->groupBoxBalanceEnergy->setChecked(module.contains("Heat"));
	m_ui->groupBoxBalanceMoisture->setChecked(module.contains("Moisture"));
	m_ui->groupBoxBalanceAir->setChecked(module.contains("Air"));
	m_ui->groupBoxBalanceSalt->setChecked(module.contains("Salt"));
	m_ui->groupBoxBalanceVOC->setChecked(module.contains("Pollutant"));
	m_ui->checkBoxUseAnisotropy->setChecked(module.contains("Anisotropic"));

	// Pairs each check box with its flag. The clicked slots that call modifyInitFlag() repeat the
	// same pairs, so a change here has to be made there too.
	const struct {
		QCheckBox *					m_checkBox;
		HYGRION::Init::flag_t		m_flag;
	} flags[] = {
		{ m_ui->checkBoxUseKirchoffPotential, HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL },
		{ m_ui->checkBoxMoistureFlowUseGravity, HYGRION::Init::SF_USE_BOUYANCY_LIQUID },
		{ m_ui->checkBoxAirFlowUseGravity, HYGRION::Init::SF_USE_BOUYANCY_GAS },
		{ m_ui->checkBoxPreventOverfilling, HYGRION::Init::SF_PREVENT_OVERFILLING },
		{ m_ui->checkBoxMoistureFlowUseIce, HYGRION::Init::SF_USE_ICE },
		{ m_ui->checkBoxMoistureUseStrictMaterialChecks, HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS },
		{ m_ui->checkBoxUpperTemperatureRange, HYGRION::Init::SF_USE_UPPER_TEMPERATURE_LIMIT }
	};
	for (const auto & f : flags)
		f.m_checkBox->setChecked(init.m_flag[f.m_flag].isEnabled());

	const KOR::Parameter & temperature = init.m_defaultInitialCondition[HYGRION::Init::DIC_TEMPERATURE];
	const KOR::Parameter & humidity = init.m_defaultInitialCondition[HYGRION::Init::DIC_RELATIVE_HUMIDITY];
	// A condition that is not set clears its field, so an old value does not stay visible after
	// another project is loaded.
	m_ui->lineEditInitialTemperature->setFromParameterOrClear(temperature, KOR::Unit("C"));
	m_ui->lineEditInitialRelativeHumidity->setFromParameterOrClear(humidity, KOR::Unit("%"));
	m_ui->lineEditInitialRelativeHumidityT->setFromParameterOrClear(humidity, KOR::Unit("%"));

	// The default branch covers LS_LAMBDA_DRY and any value without a case. Checking one button is
	// enough, as exclusive radio buttons uncheck the others.
	switch (init.m_lambdaSelection) {
		case HYGRION::Init::LS_LAMBDA_DESIGN:
			m_ui->radioButtonLambdaDesign->setChecked(true);
			break;
		case HYGRION::Init::LS_LAMBDA_MOISTURE_DEPENDENT:
			m_ui->radioButtonMoistureDependent->setChecked(true);
			break;
		default:
			m_ui->radioButtonLambdaDry->setChecked(true);
	}
	// Reads the energy and moisture group boxes and not the project, so it must follow their
	// update above.
	updateLambdaOptionsEnabled();
	updateTimeFrame();
}


void HyrSimulationModelOptions::updateOutputWidgets() {
	const HYGRION::Outputs & outputs = theProject().m_outputs;
	// The precision applies to ASCII output only, hence its spin box and label are disabled for
	// the binary format. The stored precision is not altered by that.
	const bool binary = outputs.m_binaryFormat.isEnabled();
	{
		// The slot of this check box listens to toggled, which setChecked() emits as well;
		// unblocked, a refresh or an undo would push a new undo action.
		const QSignalBlocker blocker(m_ui->checkBoxBinaryOutputs);
		m_ui->checkBoxBinaryOutputs->setChecked(binary);
	}
	m_ui->spinBoxOutputASCIIPrecision->setEnabled(!binary);
	m_ui->labelOutputASCIIPrecision->setEnabled(!binary);
	{
		QComboBox * units = m_ui->comboBoxOutputTimeUnit;
		const QSignalBlocker blocker(units);
		// Entries are found by unit id, held as item data. If the stored unit is not in the list,
		// an error is reported and "h" is shown, but the project keeps its unit until the user
		// picks another.
		int index = units->findData(outputs.m_timeUnit.id());
		if (index < 0) {
			KOR::KOR_Message(tr("Invalid unit '%1' set as time unit for outputs, defaulting to 'h'.")
								 .arg(QString::fromStdString(outputs.m_timeUnit.name())).toStdString(), KOR::MSG_ERROR,
							 "[HyrSimulationModelOptions::onProjectModified]", -1);
			index = units->findText("h");
		}
		units->setCurrentIndex(index);
	}
	{
		const QSignalBlocker blocker(m_ui->lineEditOverHygRH);
		// If no limit is stored, 95 % is shown. This is only a display value and is not written to
		// the project here.
		m_ui->lineEditOverHygRH->setFromParameterOrDefault(outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH],
			KOR::Parameter(HYGRION::KeywordList::Keyword("Outputs::para_t", HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH),
						   95, KOR::Unit("%")));
	}
	{
		// setValue() limits the number to the spin box's range and emits valueChanged. Blocking
		// keeps a number limited in this way from being stored in place of the project's own.
		const QSignalBlocker blocker(m_ui->spinBoxOutputASCIIPrecision);
		m_ui->spinBoxOutputASCIIPrecision->setValue(outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value);
	}
}


// Shows start, end and duration from one source, so that the three fields agree: a start of 1
// January 2020, 00:00 and a duration of 86400 s give 2 January 2020, 00:00 as the end.
void HyrSimulationModelOptions::updateTimeFrame() {
	const HYGRION::Init & init = theProject().m_init;
	const QSignalBlocker b1(m_ui->lineEditStartDate);
	const QSignalBlocker b2(m_ui->lineEditEndDate);
	const QSignalBlocker b3(m_ui->lineEditDuration);
	const QSignalBlocker b4(m_ui->comboBoxUnitDuration);

	const HYGRION::Interval & interval = init.m_interval;
	const KOR::Time start = startTime(init);
	m_ui->lineEditStartDate->setText(QString::fromStdString(start.toDateTimeFormat('.')));
	const double d = init.simulationDuration();
	KOR::Time end = start;
	end += d;
	m_ui->lineEditEndDate->setText(QString::fromStdString(end.toDateTimeFormat('.')));

	// A stored duration is shown in the unit the user chose for it. Without one, the result of
	// simulationDuration() is used.
	const KOR::Parameter & duration = interval.m_para[HYGRION::Interval::P_DURATION];
	if (!duration.name.empty()) {
		m_ui->lineEditDuration->setFromParameter(duration);
	}
	else {
		KOR::Parameter shown(HYGRION::KeywordList::Keyword(INTERVAL_CATEGORY, HYGRION::Interval::P_DURATION), d, KOR::Unit("s"));
		// Set after construction, so that d is still taken as seconds and only the unit for
		// display changes.
		shown.IO_unit = KOR::Unit(KOR::Time::suitableTimeUnit(d));
		m_ui->lineEditDuration->setFromParameter(shown);
	}
}


// The choice of conductivity is offered only for an energy balance without a moisture balance.
// Disabling the widget leaves m_lambdaSelection as it is, so the choice is back when moisture is
// switched off again.
void HyrSimulationModelOptions::updateLambdaOptionsEnabled() {
	m_ui->widgetLambdaOptions->setEnabled(m_ui->groupBoxBalanceEnergy->isChecked()
										  && !m_ui->groupBoxBalanceMoisture->isChecked());
}


// *** Balance equations and model switches ***

void HyrSimulationModelOptions::modifyModelType() {
	// Words are appended in a fixed order, whatever the order of the clicks, so one selection
	// always gives one name: energy, air and anisotropy give "BEHeatAirAnisotropic", and nothing
	// checked gives "BE".
	std::string module = "BE";
	if (m_ui->groupBoxBalanceEnergy->isChecked())
		module += "Heat";
	if (m_ui->groupBoxBalanceAir->isChecked())
		module += "Air";
	if (m_ui->groupBoxBalanceMoisture->isChecked())
		module += "Moisture";
	if (m_ui->groupBoxBalanceVOC->isChecked())
		module += "Pollutant";
	if (m_ui->groupBoxBalanceSalt->isChecked())
		module += "Salt";
	if (m_ui->checkBoxUseAnisotropy->isChecked())
		module += "Anisotropic";
	HYGRION::Init init = theProject().m_init;
	init.m_balanceEquationModule = module;
	HyrUndoInit::createUndoAction(tr("Balance equation combination changed"), init);
}


void HyrSimulationModelOptions::on_groupBoxBalanceEnergy_clicked() {
	// Only the energy and moisture boxes decide about the conductivity options, so the slots of
	// the other balances skip this call.
	updateLambdaOptionsEnabled();
	modifyModelType();
}


void HyrSimulationModelOptions::on_groupBoxBalanceMoisture_clicked() {
	updateLambdaOptionsEnabled();
	modifyModelType();
}


void HyrSimulationModelOptions::on_groupBoxBalanceAir_clicked() {
	modifyModelType();
}


void HyrSimulationModelOptions::on_groupBoxBalanceSalt_clicked() {
	modifyModelType();
}


void HyrSimulationModelOptions::on_groupBoxBalanceVOC_clicked() {
	modifyModelType();
}


void HyrSimulationModelOptions::on_checkBoxUseAnisotropy_clicked() {
	modifyModelType();
}


void HyrSimulationModelOptions::modifyInitFlag(HYGRION::Init::flag_t flag, const QCheckBox * checkBox) {
	// An unchecked box yields a default-constructed flag without a name, which means "not set",
	// instead of a named flag with the state false.
	KOR::Flag newFlag;
	if (checkBox->isChecked()) {
		newFlag.m_name = HYGRION::KeywordList::Keyword(FLAG_CATEGORY, flag);
		newFlag.m_state = true;
	}
	const HYGRION::Init & stored = theProject().m_init;
	if (!(newFlag != stored.m_flag[flag]))
		return;
	// stored refers to the live project and is const; the change goes into a copy that the undo
	// action receives.
	HYGRION::Init init = stored;
	init.m_flag[flag] = newFlag;
	HyrUndoInit::createUndoAction(tr("Model parameter changed"), init);
}


void HyrSimulationModelOptions::on_checkBoxAirFlowUseGravity_clicked(bool /*checked*/) {
	modifyInitFlag(HYGRION::Init::SF_USE_BOUYANCY_GAS, m_ui->checkBoxAirFlowUseGravity);
}


void HyrSimulationModelOptions::on_checkBoxMoistureFlowUseGravity_clicked(bool /*checked*/) {
	modifyInitFlag(HYGRION::Init::SF_USE_BOUYANCY_LIQUID, m_ui->checkBoxMoistureFlowUseGravity);
}


void HyrSimulationModelOptions::on_checkBoxUseKirchoffPotential_clicked(bool checked) {
	// The message is only a hint and appears only when the option is switched on. The flag is
	// stored in either case.
	if (checked) {
		HyrSettings::instance().showDoNotShowAgainMessage(this, "NoShowInfo_KirchhoffPotentialWarning",
			tr("Model warning"), tr("Do not use the Kirchhoff-potential when ice or salt model is enabled!"));
	}
	modifyInitFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL, m_ui->checkBoxUseKirchoffPotential);
}


void HyrSimulationModelOptions::on_checkBoxPreventOverfilling_clicked(bool /*checked*/) {
	modifyInitFlag(HYGRION::Init::SF_PREVENT_OVERFILLING, m_ui->checkBoxPreventOverfilling);
}


void HyrSimulationModelOptions::on_checkBoxMoistureFlowUseIce_clicked(bool /*checked*/) {
	modifyInitFlag(HYGRION::Init::SF_USE_ICE, m_ui->checkBoxMoistureFlowUseIce);
}


void HyrSimulationModelOptions::on_checkBoxMoistureUseStrictMaterialChecks_clicked(bool /*checked*/) {
	modifyInitFlag(HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS, m_ui->checkBoxMoistureUseStrictMaterialChecks);
}


void HyrSimulationModelOptions::on_checkBoxUpperTemperatureRange_clicked(bool /*checked*/) {
	modifyInitFlag(HYGRION::Init::SF_USE_UPPER_TEMPERATURE_LIMIT, m_ui->checkBoxUpperTemperatureRange);
}


// *** Initial conditions and thermal conductivity ***

void HyrSimulationModelOptions::modifyDefaultInitialCondition(QtVela::ValidatingLineEdit * edit,
															  HYGRION::Init::defaultInitialCondition_t index,
															  const char * unit, const QString & commandText)
{
	// The helper writes the field's content into entry 'index' of the copied array; the project's
	// own array stays untouched until the undo action gets the copy.
	HYGRION::Init init = theProject().m_init;
	HyrInputUtils::parameterFromLineEdit(edit, DIC_CATEGORY, index, init.m_defaultInitialCondition, unit);
	HyrUndoInit::createUndoAction(commandText, init);
}


void HyrSimulationModelOptions::on_lineEditInitialTemperature_editingFinishedSuccessfully() {
	modifyDefaultInitialCondition(m_ui->lineEditInitialTemperature, HYGRION::Init::DIC_TEMPERATURE, "C", tr("Initial temperature changed"));
}


void HyrSimulationModelOptions::on_lineEditInitialRelativeHumidityT_editingFinishedSuccessfully() {
	// Writes the same condition as the slot of the other humidity field. That field is not set
	// here; it follows when updateModelOptions() refreshes the form.
	modifyDefaultInitialCondition(m_ui->lineEditInitialRelativeHumidityT, HYGRION::Init::DIC_RELATIVE_HUMIDITY, "%",
								  tr("Initial relative humidity changed"));
}


void HyrSimulationModelOptions::on_lineEditInitialRelativeHumidity_editingFinishedSuccessfully() {
	modifyDefaultInitialCondition(m_ui->lineEditInitialRelativeHumidity, HYGRION::Init::DIC_RELATIVE_HUMIDITY, "%",
								  tr("Initial relative humidity changed"));
}


// Reads the state of the buttons and not the sender, which is why one slot serves all three. The
// last branch relies on one button of the group being checked.
void HyrSimulationModelOptions::onRadioButtonLambdaSwitched() {
	HYGRION::Init init = theProject().m_init;
	if (m_ui->radioButtonLambdaDry->isChecked())
		init.m_lambdaSelection = HYGRION::Init::LS_LAMBDA_DRY;
	else if (m_ui->radioButtonLambdaDesign->isChecked())
		init.m_lambdaSelection = HYGRION::Init::LS_LAMBDA_DESIGN;
	else
		init.m_lambdaSelection = HYGRION::Init::LS_LAMBDA_MOISTURE_DEPENDENT;
	HyrUndoInit::createUndoAction(tr("Thermal transport setting changed"), init);
}


// *** Salt and VOC options ***

void HyrSimulationModelOptions::on_pushButtonSaltOptions_clicked() {
	// Created on first use and then kept for later calls; as a child of this widget it is deleted
	// along with it.
	if (m_saltDialog == nullptr)
		m_saltDialog = new HyrSaltModelOptionsDialog(this);
	// The dialog gets the settings of this local copy. If it is cancelled, the copy is dropped and
	// the project is unchanged.
	HYGRION::Init init = theProject().m_init;
	if (m_saltDialog->edit(init.m_modelSettingsSalt) == QDialog::Accepted)
		HyrUndoInit::createUndoAction(tr("Salt parameter changed"), init);
}


void HyrSimulationModelOptions::on_pushButtonVOCOptions_clicked() {
	if (m_vocDialog == nullptr)
		m_vocDialog = new HyrVOCModelOptionsDialog(this);
	// As with the salt options, the dialog works on a copy that counts only when accepted.
	HYGRION::Init init = theProject().m_init;
	if (m_vocDialog->edit(init.m_modelSettingsVOC) == QDialog::Accepted)
		HyrUndoInit::createUndoAction(QStringLiteral("VOC parameter changed"), init);
}


// *** Time frame ***

void HyrSimulationModelOptions::on_lineEditStartDate_editingFinished() {
	// Text that gives no valid time is ignored and the project keeps its start.
	const KOR::Time t = KOR::Time::fromDateTimeFormat(m_ui->lineEditStartDate->text().toStdString());
	if (!t.isValid())
		return;
	HYGRION::Init init = theProject().m_init;
	KOR::IntPara & startYear = init.m_intPara[HYGRION::Init::SIP_START_YEAR];
	// The year is stored apart from the offset within it, so it needs its own check: going from 2
	// January 2020 to 2 January 2021 leaves the offset at 86400 s, and comparing offsets alone
	// would miss the change.
	const bool yearChanged = t.m_year != startYear.value;
	if (yearChanged)
		startYear.set(HYGRION::KeywordList::Keyword(INTPARA_CATEGORY, HYGRION::Init::SIP_START_YEAR), t.m_year);

	// Splits the time into year and offset: 2 January 2021, 06:00 gives the year 2021 and 86400 +
	// 21600 = 108000 s. startTime() puts the two together again.
	KOR::Time sinceYearStart = t;
	sinceYearStart -= KOR::Time(t.m_year, 0);
	const double seconds = sinceYearStart.m_year * static_cast<double>(KOR::SECONDS_PER_YEAR) + sinceYearStart.m_sec;
	const KOR::Parameter newStart(HYGRION::KeywordList::Keyword(INTERVAL_CATEGORY, HYGRION::Interval::P_START),
								  seconds, KOR::Unit("s"));
	KOR::Parameter & start = init.m_interval.m_para[HYGRION::Interval::P_START];
	// the same point in time in another display unit is no change
	if (start.name == newStart.name && nearlyEqual(start.value, newStart.value) && !yearChanged)
		return;
	start = newStart;
	HyrUndoInit::createUndoAction(tr("Simulation start time changed"), init);
}


void HyrSimulationModelOptions::on_lineEditDuration_editingFinishedSuccessfully() {
	const KOR::Parameter p = m_ui->lineEditDuration->toParameter(
		HYGRION::KeywordList::Keyword(INTERVAL_CATEGORY, HYGRION::Interval::P_DURATION));
	// An empty field, zero and negative values are not stored. Written as !(value > 0), the test
	// also refuses NaN.
	if (p.name.empty() || !(p.value > 0))
		return;
	HYGRION::Init init = theProject().m_init;
	KOR::Parameter & duration = init.m_interval.m_para[HYGRION::Interval::P_DURATION];
	if (sameParameter(duration, p))
		return;
	// The interval is to be described by its duration alone; an end left over from before could
	// contradict it. Both changes go into one undo action and are undone together.
	init.m_interval.m_para[HYGRION::Interval::P_END].clear();
	duration = p;
	HyrUndoInit::createUndoAction(tr("Simulation time frame changed"), init);
}


// The end is never stored as a date. It is turned into a duration from the stored start, which
// then takes the path of a typed duration.
void HyrSimulationModelOptions::on_lineEditEndDate_editingFinished() {
	const KOR::Time e = KOR::Time::fromDateTimeFormat(m_ui->lineEditEndDate->text().toStdString());
	if (!e.isValid())
		return;
	KOR::Time diff = e;
	diff -= startTime(theProject().m_init);
	// A difference below zero is not a valid KOR::Time, which is how an end before the start is
	// recognised.
	if (!diff.isValid()) {
		// before the start: shown as 0, which the duration field marks as invalid
		m_ui->lineEditDuration->setValue(0);
		return;
	}
	// Whole years are held apart from the seconds in KOR::Time, so both parts are added; m_sec
	// alone would lose the years of a long simulation.
	double value = diff.m_year * static_cast<double>(KOR::SECONDS_PER_YEAR) + diff.m_sec;
	const KOR::Unit unit(m_ui->comboBoxUnitDuration->currentData().toUInt());
	// The field takes numbers in the unit shown beside it. With a start of 1 January and an end of
	// 3 January the difference is 172800 s, which must be entered as 2 if the unit is "d".
	KOR::UnitList::instance().convert(KOR::Unit("s"), unit, value);
	m_ui->lineEditDuration->setValue(value);
	// Leaves storing to the duration slot, which also skips an unchanged value and clears P_END.
	if (m_ui->lineEditDuration->isValid())
		on_lineEditDuration_editingFinishedSuccessfully();
}


// *** Output options ***

void HyrSimulationModelOptions::pushOutputs(const QString & text, const KOR::Flag & binaryFormat,
											const KOR::Unit & timeUnit, const KOR::Parameter & maximumHygricRH,
											int asciiPrecision)
{
	(new HyrUndoOutputs(text, binaryFormat, timeUnit, maximumHygricRH, asciiPrecision))->push();
}


// pushOutputs() takes all output settings at once, so each caller passes the stored values for
// those it does not change. No comparison is needed here, as toggled is emitted only when the
// state changes.
void HyrSimulationModelOptions::on_checkBoxBinaryOutputs_toggled(bool checked) {
	const HYGRION::Outputs & outputs = theProject().m_outputs;
	KOR::Flag binary;
	// The flag keeps its name when switched off too, so ASCII is stored as an explicit choice,
	// unlike the nameless flags of modifyInitFlag().
	binary.m_name = "BinaryFormat";
	binary.m_state = checked;
	pushOutputs(tr("Output format (binary/ASCII) changed."), binary, outputs.m_timeUnit,
				outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH],
				outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value);
}


void HyrSimulationModelOptions::on_comboBoxOutputTimeUnit_currentIndexChanged(int index) {
	// Qt reports -1 when the combo box has no current entry; there is no item data to read then.
	if (index < 0)
		return;
	KOR::Unit unit;
	try {
		unit = KOR::Unit(m_ui->comboBoxOutputTimeUnit->itemData(index).toUInt());
	}
	catch (KOR::Exception & ex) {
		// Item data that is no known unit id points to a wrongly filled list, not to user input,
		// so the exception is passed on with this context added.
		throw KOR::Exception(ex, "Invalid combo box setup for Output time unit.",
							 "[HyrSimulationModelOptions::on_comboBoxOutputTimeUnit_currentIndexChanged]");
	}
	const HYGRION::Outputs & outputs = theProject().m_outputs;
	if (unit == outputs.m_timeUnit)
		return;
	pushOutputs(tr("Output time unit changed."), outputs.m_binaryFormat, unit,
				outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH],
				outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value);
}


void HyrSimulationModelOptions::on_lineEditOverHygRH_editingFinishedSuccessfully() {
	const HYGRION::Outputs & outputs = theProject().m_outputs;
	// The helper writes into an array at the given index while the project's array is const. The
	// whole array is therefore copied, although only the one entry is used afterwards.
	KOR::Parameter paras[HYGRION::Outputs::NUM_P];
	std::copy(std::begin(outputs.m_para), std::end(outputs.m_para), paras);
	HyrInputUtils::parameterFromLineEdit(m_ui->lineEditOverHygRH, "Outputs::para_t",
										 HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH, paras, "%");
	const KOR::Parameter & newValue = paras[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH];
	if (sameParameter(newValue, outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH]))
		return;
	pushOutputs(tr("Hygroscopic moisture content limit changed."), outputs.m_binaryFormat, outputs.m_timeUnit,
				newValue, outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value);
}


// Stores each step of the spin box at once, without waiting for the focus to leave it.
void HyrSimulationModelOptions::on_spinBoxOutputASCIIPrecision_valueChanged(int /*value*/) {
	on_spinBoxOutputASCIIPrecision_editingFinished();
}


void HyrSimulationModelOptions::on_spinBoxOutputASCIIPrecision_editingFinished() {
	const HYGRION::Outputs & outputs = theProject().m_outputs;
	const int precision = m_ui->spinBoxOutputASCIIPrecision->value();
	// Reached by both valueChanged and editingFinished. After a step from 6 to 7 has been stored,
	// the later editingFinished finds 7 in the project and adds no second undo action.
	if (precision == outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value)
		return;
	pushOutputs(tr("Number precision of ASCII output files changed."), outputs.m_binaryFormat, outputs.m_timeUnit,
				outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH], precision);
}
