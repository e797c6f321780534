#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrSimulationModelOptions.h"
#include "SimulationTestSupport.h"
#include "TestMessageCapture.h"

using HYGRION::Init;

namespace {

class HyrSimulationModelOptionsTest : public test::SimulationTest {
protected:
	void SetUp() override {
		SimulationTest::SetUp();
		loadExample();
		m_page.reset(new HyrSimulationModelOptions(nullptr));
		// the page fills its widgets from the first whole-project announcement
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	}
	void TearDown() override {
		m_page.reset();
		SimulationTest::TearDown();
	}
	template <typename T>
	T * child(const char * name) {
		T * w = m_page->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QGroupBox * box(const char * name) { return child<QGroupBox>(name); }
	QCheckBox * check(const char * name) { return child<QCheckBox>(name); }
	QLineEdit * edit(const char * name) { return child<QLineEdit>(name); }
	Init & init() { return project().m_init; }
	/*! Replaces the project's simulation settings as a command would and announces it. */
	void setInit(const Init & i) {
		init() = i;
		handler().setModified(HYR_MODIFICATION_PROJECT_SETTINGS, nullptr);
	}
	/*! A click on the check box of a checkable group box, as the space key gives it. */
	static void clickGroupBox(QGroupBox * b) { QTest::keyClick(b, Qt::Key_Space); }

	std::unique_ptr<HyrSimulationModelOptions> m_page;
};

/*! Answers the Kirchhoff warning with Ok; with 'suppress' the "do not show again" box is ticked. */
test::ModalScript::Step answerWarning(bool suppress) {
	return [suppress](QWidget * w) {
		QMessageBox * b = qobject_cast<QMessageBox *>(w);
		if (b == nullptr) {
			test::closeModal(w);
			return;
		}
		if (suppress && b->checkBox() != nullptr)
			b->checkBox()->setChecked(true);
		b->button(QMessageBox::Ok)->click();
	};
}

} // namespace


TEST_F(HyrSimulationModelOptionsTest, BalanceEquationBoxesMakeTheModuleIdentifier) {
	Init i = init();
	i.m_balanceEquationModule = "BEHeat";
	setInit(i);
	EXPECT_TRUE(box("groupBoxBalanceEnergy")->isChecked());
	// the air box is checked in the form: the reload unchecks it without a command
	for (const char * name : { "groupBoxBalanceMoisture", "groupBoxBalanceAir", "groupBoxBalanceSalt", "groupBoxBalanceVOC" })
		EXPECT_FALSE(box(name)->isChecked()) << name;
	EXPECT_FALSE(check("checkBoxUseAnisotropy")->isChecked());
	EXPECT_TRUE(child<QWidget>("widgetLambdaOptions")->isEnabled());
	EXPECT_EQ(stack().count(), 0);

	// each click is one undo step with the identifier of all check marks
	struct Step {
		const char *	m_widget;
		const char *	m_module;
		bool			m_lambdaOptions;
	} steps[] = {
		{ "groupBoxBalanceMoisture", "BEHeatMoisture", false },
		{ "groupBoxBalanceAir", "BEHeatAirMoisture", false },
		{ "checkBoxUseAnisotropy", "BEHeatAirMoistureAnisotropic", false },
		{ "groupBoxBalanceVOC", "BEHeatAirMoisturePollutantAnisotropic", false },
		{ "groupBoxBalanceSalt", "BEHeatAirMoisturePollutantSaltAnisotropic", false },
		{ "groupBoxBalanceMoisture", "BEHeatAirPollutantSaltAnisotropic", true },
		// no dependency is enforced: salt without moisture, and no box at all
		{ "groupBoxBalanceEnergy", "BEAirPollutantSaltAnisotropic", false },
		{ "groupBoxBalanceAir", "BEPollutantSaltAnisotropic", false },
		{ "groupBoxBalanceVOC", "BESaltAnisotropic", false },
		{ "groupBoxBalanceSalt", "BEAnisotropic", false },
		{ "checkBoxUseAnisotropy", "BE", false },
	};
	int count = 0;
	for (const Step & s : steps) {
		SCOPED_TRACE(s.m_module);
		if (QGroupBox * b = m_page->findChild<QGroupBox *>(s.m_widget))
			clickGroupBox(b);
		else
			check(s.m_widget)->click();
		ASSERT_EQ(stack().count(), ++count);
		EXPECT_EQ(stack().text(count - 1), "Balance equation combination changed");
		EXPECT_EQ(init().m_balanceEquationModule, s.m_module);
		EXPECT_EQ(child<QWidget>("widgetLambdaOptions")->isEnabled(), s.m_lambdaOptions);
	}
	// undo restores the boxes through the reload
	while (stack().canUndo())
		stack().undo();
	EXPECT_EQ(init().m_balanceEquationModule, "BEHeat");
	EXPECT_FALSE(box("groupBoxBalanceMoisture")->isChecked());
	EXPECT_FALSE(box("groupBoxBalanceSalt")->isChecked());
	EXPECT_TRUE(child<QWidget>("widgetLambdaOptions")->isEnabled());

	// any identifier is read back by the words it contains
	i.m_balanceEquationModule = "BEHeatMoistureSalt";
	setInit(i);
	EXPECT_TRUE(box("groupBoxBalanceSalt")->isChecked());
	EXPECT_TRUE(box("groupBoxBalanceMoisture")->isChecked());
	EXPECT_FALSE(box("groupBoxBalanceAir")->isChecked());
	EXPECT_FALSE(box("groupBoxBalanceVOC")->isChecked());
}


TEST_F(HyrSimulationModelOptionsTest, CheckBoxesStoreNamedFlagsOrClearThem) {
	// the example wall switches overfilling prevention off by name; the rest are the defaults
	const struct {
		const char *	m_box;
		Init::flag_t	m_flag;
		const char *	m_keyword;
	} boxes[] = {
		{ "checkBoxMoistureFlowUseGravity", Init::SF_USE_BOUYANCY_LIQUID, "UseBouyancyLiquid" },
		{ "checkBoxAirFlowUseGravity", Init::SF_USE_BOUYANCY_GAS, "UseBouyancyGas" },
		{ "checkBoxPreventOverfilling", Init::SF_PREVENT_OVERFILLING, "PreventOverfilling" },
		{ "checkBoxMoistureFlowUseIce", Init::SF_USE_ICE, "UseIce" },
		{ "checkBoxMoistureUseStrictMaterialChecks", Init::SF_USE_STRICT_MATERIAL_CHECKS, "UseStrictMaterialChecks" },
		{ "checkBoxUpperTemperatureRange", Init::SF_USE_UPPER_TEMPERATURE_LIMIT, "UseUpperTemperatureLimit" },
	};
	// the air box lies in an unchecked group in the example: enabled for the clicks
	Init i = init();
	i.m_balanceEquationModule = "BEHeatAirMoisture";
	setInit(i);
	for (const auto & b : boxes) {
		SCOPED_TRACE(b.m_keyword);
		QCheckBox * c = check(b.m_box);
		EXPECT_EQ(c->isChecked(), init().m_flag[b.m_flag].isEnabled());
		const Init before = init();
		if (c->isChecked()) {
			c->click();
			EXPECT_FALSE(c->isChecked());
		}
		// checked: the flag by its keyword, switched on
		c->click();
		EXPECT_TRUE(c->isChecked());
		EXPECT_EQ(init().m_flag[b.m_flag].m_name, b.m_keyword);
		EXPECT_TRUE(init().m_flag[b.m_flag].m_state);
		// unchecked: no flag at all, and the box stays unchecked after the reload
		c->click();
		EXPECT_FALSE(c->isChecked());
		EXPECT_TRUE(init().m_flag[b.m_flag].m_name.empty());
		EXPECT_FALSE(init().m_flag[b.m_flag].m_state);
		// only the one flag changed
		Init expected = before;
		expected.m_flag[b.m_flag] = KOR::Flag();
		EXPECT_TRUE(init() == expected);
	}
	EXPECT_EQ(stack().text(stack().count() - 1), "Model parameter changed");

	// an unchecked box over a cleared flag stores nothing
	const int count = stack().count();
	QCheckBox * ice = check("checkBoxMoistureFlowUseIce");
	ice->setChecked(true);
	ice->click();
	EXPECT_EQ(stack().count(), count) << "an empty flag replaced by an empty flag";

	// the four tool tips are the keyword descriptions
	EXPECT_EQ(check("checkBoxUseKirchoffPotential")->toolTip(), "Use the Kirchhoff potential function (generated from Kl or Dl).");
	EXPECT_EQ(check("checkBoxMoistureFlowUseGravity")->toolTip(), "Take gravity into account for liquid flow.");
	EXPECT_EQ(check("checkBoxAirFlowUseGravity")->toolTip(), "Take gravity into account for air flow.");
	EXPECT_EQ(check("checkBoxPreventOverfilling")->toolTip(),
			  "This flag prevents physically incorrect state values in all models.");
}


TEST_F(HyrSimulationModelOptionsTest, KirchhoffWarningComesOnEveryCheckUntilSuppressed) {
	QCheckBox * kirchhoff = check("checkBoxUseKirchoffPotential");
	ASSERT_TRUE(kirchhoff->isChecked()) << "on by default";
	test::ModalScript dialogs({ answerWarning(false), answerWarning(true) });
	kirchhoff->click();		// unchecking shows nothing
	EXPECT_EQ(dialogs.count(), 0);
	EXPECT_TRUE(init().m_flag[Init::SF_USE_KIRCHHOFF_POTENTIAL].m_name.empty());
	kirchhoff->click();
	ASSERT_EQ(dialogs.count(), 1);
	EXPECT_EQ(dialogs.m_seen[0].m_title, "Model warning");
	EXPECT_EQ(dialogs.m_seen[0].m_text, "Do not use the Kirchhoff-potential when ice or salt model is enabled!");
	EXPECT_TRUE(init().m_flag[Init::SF_USE_KIRCHHOFF_POTENTIAL].isEnabled());
	kirchhoff->click();
	kirchhoff->click();		// shown again, and suppressed now
	EXPECT_EQ(dialogs.count(), 2);
	kirchhoff->click();
	kirchhoff->click();
	EXPECT_EQ(dialogs.count(), 2);
	EXPECT_TRUE(HyrSettings::instance().m_doNotShowAgainDialogs.value("NoShowInfo_KirchhoffPotentialWarning"));
	EXPECT_EQ(stack().count(), 6);
	EXPECT_EQ(init().m_flag[Init::SF_USE_KIRCHHOFF_POTENTIAL].m_name, "UseKirchhoffPotential");
}


TEST_F(HyrSimulationModelOptionsTest, LambdaChoiceAndInitialConditions) {
	Init i = init();
	i.m_balanceEquationModule = "BEHeat";
	setInit(i);
	QRadioButton * moisture = child<QRadioButton>("radioButtonMoistureDependent");
	ASSERT_TRUE(moisture->isChecked());
	// the button that is checked already still makes an undo step
	moisture->click();
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Thermal transport setting changed");
	EXPECT_EQ(init().m_lambdaSelection, Init::LS_LAMBDA_MOISTURE_DEPENDENT);
	child<QRadioButton>("radioButtonLambdaDry")->click();
	EXPECT_EQ(init().m_lambdaSelection, Init::LS_LAMBDA_DRY);
	child<QRadioButton>("radioButtonLambdaDesign")->click();
	EXPECT_EQ(init().m_lambdaSelection, Init::LS_LAMBDA_DESIGN);
	EXPECT_EQ(stack().count(), 3);
	stack().undo();
	EXPECT_TRUE(child<QRadioButton>("radioButtonLambdaDry")->isChecked());
	stack().redo();
	EXPECT_TRUE(child<QRadioButton>("radioButtonLambdaDesign")->isChecked());

	// the temperature must lie above -100 C
	const int count = stack().count();
	QLineEdit * temperature = edit("lineEditInitialTemperature");
	for (const char * text : { "-100", "-150", "abc", "" }) {
		test::typeAndFinish(temperature, text);
		EXPECT_EQ(stack().count(), count) << text;
	}
	EXPECT_EQ(temperature->toolTip(), "Default initial temperature must be > -100 C.");
	test::typeAndFinish(temperature, "-99");
	ASSERT_EQ(stack().count(), count + 1);
	EXPECT_EQ(stack().text(count), "Initial temperature changed");
	const KOR::Parameter & t = init().m_defaultInitialCondition[Init::DIC_TEMPERATURE];
	EXPECT_EQ(t.name, "DefaultTemperature");
	EXPECT_EQ(t.IO_unit, KOR::Unit("C"));
	EXPECT_NEAR(t.value, 174.15, 1e-9);		// -99 C in K

	// both humidity fields edit one parameter: (0, 100] %
	for (const char * text : { "0", "100.5", "-1" }) {
		test::typeAndFinish(edit("lineEditInitialRelativeHumidityT"), text);
		EXPECT_EQ(stack().count(), count + 1) << text;
	}
	test::typeAndFinish(edit("lineEditInitialRelativeHumidityT"), "100");
	const KOR::Parameter & rh = init().m_defaultInitialCondition[Init::DIC_RELATIVE_HUMIDITY];
	EXPECT_EQ(rh.name, "DefaultRelativeHumidity");
	EXPECT_EQ(rh.IO_unit, KOR::Unit("%"));
	EXPECT_NEAR(rh.value, 1.0, 1e-12);
	EXPECT_EQ(edit("lineEditInitialRelativeHumidity")->text(), "100");
	test::typeAndFinish(edit("lineEditInitialRelativeHumidity"), "65");
	EXPECT_NEAR(rh.value, 0.65, 1e-12);
	EXPECT_EQ(edit("lineEditInitialRelativeHumidityT")->text(), "65");
	// pushed without comparing with the stored value
	test::typeAndFinish(edit("lineEditInitialRelativeHumidity"), "65");
	EXPECT_EQ(stack().count(), count + 4);
	EXPECT_EQ(stack().text(count + 3), "Initial relative humidity changed");
}


TEST_F(HyrSimulationModelOptionsTest, TimeFrameOfANewInitBlock) {
	setInit(Init());
	QLineEdit * start = edit("lineEditStartDate");
	QLineEdit * end = edit("lineEditEndDate");
	QLineEdit * duration = edit("lineEditDuration");
	QComboBox * unit = child<QComboBox>("comboBoxUnitDuration");
	// StartYear 2007, Start 0, Duration 5 d; the base library pads the hour with a blank
	EXPECT_EQ(start->text(), "01.01.2007  0:00:00");
	EXPECT_EQ(end->text(), "06.01.2007  0:00:00");
	EXPECT_EQ(duration->text(), "5");
	EXPECT_EQ(unit->currentText(), "d");
	EXPECT_EQ(start->placeholderText(), "dd.mm.yyyy hh:mm:ss");

	// the shown start again: no undo step, although Start is stored in days
	test::typeAndFinish(start, start->text());
	test::typeAndFinish(duration, "5");
	EXPECT_EQ(stack().count(), 0);

	// an end at the start or before it: 0 days, marked invalid, nothing stored
	for (const char * text : { "01.01.2007 00:00:00", "31.12.2006 12:00:00" }) {
		test::typeAndFinish(end, text);
		EXPECT_EQ(duration->text(), "0") << text;
		EXPECT_FALSE(static_cast<QtVela::ValidatingLineEdit *>(duration)->isValid()) << text;
		EXPECT_EQ(stack().count(), 0) << text;
	}

	// an end date a year after the start: Start stays, Duration becomes 365 d, End is cleared
	Init i = init();
	i.m_interval.m_para[HYGRION::Interval::P_END] = KOR::Parameter("End", 3, KOR::Unit("d"));
	setInit(i);
	test::typeAndFinish(end, "01.01.2008 00:00:00");
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Simulation time frame changed");
	const HYGRION::Interval & interval = init().m_interval;
	EXPECT_EQ(interval.m_para[HYGRION::Interval::P_START].value, 0);
	EXPECT_EQ(interval.m_para[HYGRION::Interval::P_DURATION].name, "Duration");
	EXPECT_EQ(interval.m_para[HYGRION::Interval::P_DURATION].IO_unit, KOR::Unit("d"));
	EXPECT_NEAR(interval.m_para[HYGRION::Interval::P_DURATION].value, 365 * 86400.0, 1e-6);
	EXPECT_TRUE(interval.m_para[HYGRION::Interval::P_END].name.empty());
	EXPECT_EQ(duration->text(), "365");

	// another year: StartYear changes, the duration keeps the length and moves the end
	test::typeAndFinish(start, "01.01.2008 00:00:00");
	ASSERT_EQ(stack().count(), 2);
	EXPECT_EQ(stack().text(1), "Simulation start time changed");
	EXPECT_EQ(init().m_intPara[Init::SIP_START_YEAR].value, 2008);
	EXPECT_EQ(init().m_intPara[Init::SIP_START_YEAR].name, "StartYear");
	EXPECT_EQ(end->text(), "01.01.2009  0:00:00");

	// a start within the year: 1 February is 31 days after 1 January
	test::typeAndFinish(start, "01.02.2008 06:00:00");
	EXPECT_EQ(stack().count(), 3);
	EXPECT_EQ(init().m_interval.m_para[HYGRION::Interval::P_START].name, "Start");
	EXPECT_NEAR(init().m_interval.m_para[HYGRION::Interval::P_START].value, 31 * 86400.0 + 6 * 3600.0, 1e-9);
	EXPECT_EQ(start->text(), "01.02.2008  6:00:00");
	EXPECT_EQ(end->text(), "01.02.2009  6:00:00");

	// another duration unit is a change of the stored Duration (same length)
	unit->setCurrentText("h");
	EXPECT_EQ(duration->text(), "8760");
	EXPECT_EQ(stack().count(), 4);
	EXPECT_EQ(init().m_interval.m_para[HYGRION::Interval::P_DURATION].IO_unit, KOR::Unit("h"));
	EXPECT_NEAR(init().m_interval.m_para[HYGRION::Interval::P_DURATION].value, 365 * 86400.0, 1e-6);
}


TEST_F(HyrSimulationModelOptionsTest, TimeFrameEdgeCases) {
	// the example ends after 10 d: an End and no Duration
	QLineEdit * duration = edit("lineEditDuration");
	QComboBox * unit = child<QComboBox>("comboBoxUnitDuration");
	EXPECT_EQ(duration->text(), "10");
	EXPECT_EQ(unit->currentText(), "d");

	// End 365 d without Duration is shown as 1 a
	Init i = init();
	i.m_interval.m_para[HYGRION::Interval::P_END] = KOR::Parameter("End", 365, KOR::Unit("d"));
	i.m_interval.m_para[HYGRION::Interval::P_DURATION].clear();
	setInit(i);
	EXPECT_EQ(duration->text(), "1");
	EXPECT_EQ(unit->currentText(), "a");
	EXPECT_EQ(edit("lineEditEndDate")->text(), "01.01.2008  0:00:00");

	// dates the validator does not accept send nothing: typed with the keyboard and Return
	QLineEdit * start = edit("lineEditStartDate");
	for (const char * text : { "40.01.2007 00:00:00", "01.13.2007 00:00:00", "tomorrow", "01.01.2007 24:00:00" }) {
		start->clear();
		QTest::keyClicks(start, text);
		QTest::keyClick(start, Qt::Key_Return);
		EXPECT_FALSE(start->hasAcceptableInput()) << text;
		EXPECT_EQ(stack().count(), 0) << text;
	}
	EXPECT_EQ(init().m_intPara[Init::SIP_START_YEAR].value, 2007);

	// a duration of 0 or less is refused by the field
	for (const char * text : { "0", "-2", "x" }) {
		test::typeAndFinish(duration, text);
		EXPECT_EQ(stack().count(), 0) << text;
	}
}


TEST_F(HyrSimulationModelOptionsTest, OutputOptions) {
	HYGRION::Outputs & outputs = project().m_outputs;
	QCheckBox * binary = check("checkBoxBinaryOutputs");
	QSpinBox * precision = child<QSpinBox>("spinBoxOutputASCIIPrecision");
	QComboBox * timeUnit = child<QComboBox>("comboBoxOutputTimeUnit");
	EXPECT_EQ(precision->minimum(), -1);
	EXPECT_EQ(precision->maximum(), 15);
	EXPECT_EQ(precision->toolTip(), "Use -1 for  default number precision.");
	EXPECT_EQ(timeUnit->currentText(), "h");
	EXPECT_EQ(timeUnit->findText("s"), 0) << "the units convertible to s, s first";
	EXPECT_GE(timeUnit->findText("a"), 0);
	EXPECT_LT(timeUnit->findText("m"), 0);

	// binary on disables the precision and leaves its value
	const int storedPrecision = outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value;
	binary->click();
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Output format (binary/ASCII) changed.");
	EXPECT_EQ(outputs.m_binaryFormat.m_name, "BinaryFormat");
	EXPECT_TRUE(outputs.m_binaryFormat.m_state);
	EXPECT_FALSE(precision->isEnabled());
	EXPECT_FALSE(child<QLabel>("labelOutputASCIIPrecision")->isEnabled());
	EXPECT_EQ(outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value, storedPrecision);
	binary->click();
	EXPECT_EQ(outputs.m_binaryFormat.m_name, "BinaryFormat");
	EXPECT_FALSE(outputs.m_binaryFormat.m_state);
	EXPECT_TRUE(precision->isEnabled());

	// every step of the precision is a command; -1 stays -1
	precision->setValue(4);
	EXPECT_EQ(outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value, 4);
	precision->setValue(-1);
	EXPECT_EQ(outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value, -1);
	EXPECT_EQ(outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].name, "AsciiPrecision");
	ASSERT_EQ(stack().count(), 4);
	emit precision->editingFinished();
	EXPECT_EQ(stack().count(), 4) << "the stored precision again";

	// the time unit; the stored one again is nothing
	timeUnit->setCurrentText("d");
	ASSERT_EQ(stack().count(), 5);
	EXPECT_EQ(stack().text(4), "Output time unit changed.");
	EXPECT_EQ(outputs.m_timeUnit, KOR::Unit("d"));

	// the condensate limit in %: (0, 100]
	QLineEdit * overHyg = edit("lineEditOverHygRH");
	test::typeAndFinish(overHyg, "0");
	EXPECT_EQ(stack().count(), 5);
	test::typeAndFinish(overHyg, "90");
	ASSERT_EQ(stack().count(), 6);
	EXPECT_EQ(stack().text(5), "Hygroscopic moisture content limit changed.");
	const KOR::Parameter & limit = outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH];
	EXPECT_EQ(limit.name, "MaximumHygricRH");
	EXPECT_EQ(limit.IO_unit, KOR::Unit("%"));
	EXPECT_NEAR(limit.value, 0.9, 1e-12);
	test::typeAndFinish(overHyg, "90");
	EXPECT_EQ(stack().count(), 6);

	// every command changed only its own value
	while (stack().canUndo())
		stack().undo();
	EXPECT_EQ(outputs.m_timeUnit, KOR::Unit("h"));
	EXPECT_TRUE(outputs.m_binaryFormat.m_name.empty());
	EXPECT_EQ(outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value, storedPrecision);
	EXPECT_NEAR(outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH].value, 0.95, 1e-12);
	EXPECT_EQ(overHyg->text(), "95");
	EXPECT_EQ(timeUnit->currentText(), "h");
	// an unset limit shows the default 95 %
	outputs.m_para[HYGRION::Outputs::P_MAXIMUM_HYGRIC_RH].clear();
	overHyg->QLineEdit::setText("50");
	handler().setModified(HYR_MODIFICATION_OUTPUT_SETTINGS, nullptr);
	EXPECT_EQ(overHyg->text(), "95");
}


TEST_F(HyrSimulationModelOptionsTest, UnknownOutputTimeUnitIsLoggedAndShownAsHours) {
	HYGRION::Outputs & outputs = project().m_outputs;
	child<QComboBox>("comboBoxOutputTimeUnit")->setCurrentText("min");
	stack().clear();
	outputs.m_timeUnit = KOR::Unit("m");
	test::MessageCapture messages;
	handler().setModified(HYR_MODIFICATION_OUTPUT_SETTINGS, nullptr);
	// this page and the one of the main window's simulation view report it
	ASSERT_EQ(messages.count(KOR::MSG_ERROR), 2u);
	for (const test::MessageCapture::Entry & e : messages.m_entries) {
		if (e.type != KOR::MSG_ERROR)
			continue;
		EXPECT_EQ(e.text, "Invalid unit 'm' set as time unit for outputs, defaulting to 'h'.");
		EXPECT_EQ(e.functionId, "[HyrSimulationModelOptions::onProjectModified]");
	}
	EXPECT_EQ(child<QComboBox>("comboBoxOutputTimeUnit")->currentText(), "h");
	EXPECT_EQ(outputs.m_timeUnit, KOR::Unit("m"));
	EXPECT_EQ(stack().count(), 0);
}


TEST_F(HyrSimulationModelOptionsTest, ReloadsPushNothing) {
	// a project unlike the form's defaults in every widget
	Init i = init();
	i.m_balanceEquationModule = "BEHeatAirMoisturePollutantSaltAnisotropic";
	i.m_flag[Init::SF_USE_ICE].m_name = "UseIce";
	i.m_flag[Init::SF_USE_ICE].m_state = true;
	i.m_lambdaSelection = Init::LS_LAMBDA_DESIGN;
	i.m_defaultInitialCondition[Init::DIC_TEMPERATURE].set("DefaultTemperature", 5, KOR::Unit("C"));
	i.m_interval.m_para[HYGRION::Interval::P_DURATION] = KOR::Parameter("Duration", 2, KOR::Unit("a"));
	init() = i;
	HYGRION::Outputs & outputs = project().m_outputs;
	outputs.m_binaryFormat.m_name = "BinaryFormat";
	outputs.m_binaryFormat.m_state = true;
	outputs.m_timeUnit = KOR::Unit("min");
	outputs.m_intPara[HYGRION::Outputs::IP_ASCII_PRECISION].value = 7;
	for (int code : { HYR_MODIFICATION_PROJECT_SETTINGS, HYR_MODIFICATION_OUTPUT_SETTINGS, HYR_MODIFICATION_PROJECT_REPLACED }) {
		handler().setModified(code, nullptr);
		EXPECT_EQ(stack().count(), 0) << code;
	}
	EXPECT_TRUE(box("groupBoxBalanceSalt")->isChecked());
	EXPECT_TRUE(check("checkBoxMoistureFlowUseIce")->isChecked());
	EXPECT_TRUE(child<QRadioButton>("radioButtonLambdaDesign")->isChecked());
	EXPECT_EQ(edit("lineEditInitialTemperature")->text(), "5");
	EXPECT_EQ(edit("lineEditDuration")->text(), "2");
	EXPECT_EQ(child<QComboBox>("comboBoxUnitDuration")->currentText(), "a");
	EXPECT_EQ(child<QComboBox>("comboBoxOutputTimeUnit")->currentText(), "min");
	EXPECT_EQ(child<QSpinBox>("spinBoxOutputASCIIPrecision")->value(), 7);
	EXPECT_TRUE(check("checkBoxBinaryOutputs")->isChecked());

	// other codes change nothing on the page
	init().m_balanceEquationModule = "BEHeat";
	for (int code : { HYR_MODIFICATION_SOLVER_SETTINGS, HYR_MODIFICATION_ASSIGNMENTS, HYR_MODIFICATION_GRID })
		handler().setModified(code, nullptr);
	EXPECT_TRUE(box("groupBoxBalanceSalt")->isChecked());
	EXPECT_EQ(stack().count(), 0);
}
