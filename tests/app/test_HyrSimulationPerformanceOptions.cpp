/*
 * Drives the solver performance page through its child widgets, which are found by object name,
 * and checks what arrives in the project's solver settings, on the undo stack and back in the
 * widgets. An edit becomes a command on the stack, the command changes the settings, and an
 * announcement by the handler makes the page load them again. Settings that a test replaces
 * without a command have to be announced by the test itself. The command counts add up within a
 * test, so its steps depend on their order.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrSimulationPerformanceOptions.h"
#include "SimulationTestSupport.h"
#include "TestMessageCapture.h"

using HYGRION::SolverSettings;

namespace {

class HyrSimulationPerformanceOptionsTest : public test::SimulationTest {
protected:
	void SetUp() override {
		SimulationTest::SetUp();
		loadExample();
		m_page.reset(new HyrSimulationPerformanceOptions(nullptr));
		// Whatever loading the example announced came before the page existed. Announcing the
		// project once more lets the page fill its widgets before a test looks at them.
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	}
	void TearDown() override {
		// The page goes first, in reverse order of SetUp(), so that it does not outlive what the
		// base fixture takes down.
		m_page.reset();
		SimulationTest::TearDown();
	}
	template <typename T>
	T * child(const char * name) {
		T * w = m_page->findChild<T *>(name);
		// EXPECT and not ASSERT, because the ASSERT macros need a function that returns void. The
		// name in the message tells which widget was not found under this type.
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QtVela::ValidatingLineEdit * edit(const char * name) { return child<QtVela::ValidatingLineEdit>(name); }
	QComboBox * combo(const char * name) { return child<QComboBox>(name); }
	// Returns a reference into the live settings, so a value needed for comparison after an edit
	// must be copied.
	const KOR::Parameter & para(SolverSettings::para_t index) { return solverSettings().m_para[index]; }
	/*! Replaces the project's solver settings as a command would and announces it. */
	void setSettings(const SolverSettings & s) {
		// Written past the undo stack: no command is counted, and the page learns of the change
		// only through the announcement that follows.
		solverSettings() = s;
		handler().setModified(HYR_MODIFICATION_SOLVER_SETTINGS, nullptr);
	}

	std::unique_ptr<HyrSimulationPerformanceOptions> m_page;
};

} // namespace


TEST_F(HyrSimulationPerformanceOptionsTest, FieldRangesAndIntegerMode) {
	// The rows sit on both sides of the limits. For PreILU 1 and 99999 pass, 0 and 100000 fail,
	// and 2.5 fails because it is not whole. NonLin refuses 1 and 1e-10 themselves. An empty text
	// is valid for PreILU, where it means "auto", but not for InitialDT.
	struct Case {
		const char *	m_field;
		const char *	m_text;
		bool			m_valid;
	} cases[] = {
		{ "lineEditPreILU", "99999", true }, { "lineEditPreILU", "1", true }, { "lineEditPreILU", "100000", false },
		{ "lineEditPreILU", "0", false }, { "lineEditPreILU", "2.5", false }, { "lineEditPreILU", "", true },
		{ "lineEditMaxOrder", "1", true }, { "lineEditMaxOrder", "5", true }, { "lineEditMaxOrder", "6", false },
		{ "lineEditMaxOrder", "0", false },
		{ "lineEditNonLin", "1", false }, { "lineEditNonLin", "1e-10", false }, { "lineEditNonLin", "0.5", true },
		{ "lineEditIterative", "0.05", true }, { "lineEditIterative", "1", false },
		{ "lineEditMaxKry", "100000", false }, { "lineEditPreBand", "3", true },
		{ "lineEditInitialDT", "0", false }, { "lineEditInitialDT", "", false }, { "lineEditMinDT", "1e-6", true },
	};
	for (const Case & c : cases) {
		// The qualified call runs QLineEdit's own setText(), whatever the derived class declares
		// under that name. It emits no editingFinished(), so this loop looks at validation and not
		// at storing.
		edit(c.m_field)->QLineEdit::setText(c.m_text);
		EXPECT_EQ(edit(c.m_field)->isValid(), c.m_valid) << c.m_field << " " << c.m_text;
	}
	EXPECT_EQ(edit("lineEditPreILU")->placeholderText(), "auto");
	// the error text of a field is the description of its parameter (PreILU is disabled here)
	edit("lineEditMaxOrder")->QLineEdit::setText("0");
	EXPECT_EQ(edit("lineEditMaxOrder")->toolTip(), "Maximum order allowed for multi-step solver.");
}


TEST_F(HyrSimulationPerformanceOptionsTest, NumberFieldsStoreSetAndClearParameters) {
	// Taken by value, since the comparison below needs the settings as they were before the edit.
	const SolverSettings before = solverSettings();
	test::typeAndFinish(edit("lineEditNonLin"), "0.5");
	ASSERT_EQ(stack().count(), 1);
	// exactly that value changed
	SolverSettings expected = before;
	expected.m_para[SolverSettings::P_NONLIN_SOLVER_CONV_COEFF] =
		KOR::Parameter("NonlinSolverConvCoeff", 0.5, KOR::Unit("---"));
	// The whole settings are compared, so a command that also altered some other entry would fail
	// here.
	EXPECT_TRUE(solverSettings() == expected);
	EXPECT_EQ(stack().text(0), "Solver parameter changed");
	EXPECT_EQ(para(SolverSettings::P_NONLIN_SOLVER_CONV_COEFF).name, "NonlinSolverConvCoeff");
	EXPECT_EQ(para(SolverSettings::P_NONLIN_SOLVER_CONV_COEFF).value, 0.5);
	EXPECT_EQ(para(SolverSettings::P_NONLIN_SOLVER_CONV_COEFF).IO_unit, KOR::Unit("---"));
	// invalid text reaches nothing
	test::typeAndFinish(edit("lineEditNonLin"), "1");
	EXPECT_EQ(stack().count(), 1);

	// MaxOrder is set by default; clearing the field removes it and shows the placeholder
	ASSERT_FALSE(para(SolverSettings::P_MAX_ORDER).name.empty());
	test::typeAndFinish(edit("lineEditMaxOrder"), "");
	ASSERT_EQ(stack().count(), 2);
	EXPECT_TRUE(para(SolverSettings::P_MAX_ORDER).name.empty());
	EXPECT_EQ(edit("lineEditMaxOrder")->text(), "");
	EXPECT_EQ(edit("lineEditMaxOrder")->placeholderText(), "auto");
	// already unset: nothing more
	test::typeAndFinish(edit("lineEditMaxOrder"), " ");
	// A lone space counts as an empty field, so the count stays at 2.
	EXPECT_EQ(stack().count(), 2);
	test::typeAndFinish(edit("lineEditMaxOrder"), "3");
	ASSERT_EQ(stack().count(), 3);
	EXPECT_EQ(para(SolverSettings::P_MAX_ORDER).name, "MaxOrder");
	EXPECT_EQ(para(SolverSettings::P_MAX_ORDER).value, 3);
	// The number already stored is no change: the field finishes its edit, but no fourth command
	// follows.
	test::typeAndFinish(edit("lineEditMaxOrder"), "3");
	EXPECT_EQ(stack().count(), 3);

	// the time steps keep the chosen unit
	child<QComboBox>("comboBoxMinDT")->setCurrentText("ms");
	// Choosing the unit may push a command of its own. The count is therefore taken after it, and
	// below only growth is asserted.
	const int commands = stack().count();
	test::typeAndFinish(edit("lineEditMinDT"), "2");
	EXPECT_GT(stack().count(), commands);
	EXPECT_EQ(para(SolverSettings::P_MIN_TIME_STEP).IO_unit, KOR::Unit("ms"));
	// The value is held in seconds, and IO_unit records the unit the user chose: 2 ms becomes
	// 0.002. The tolerance leaves room for rounding in the conversion.
	EXPECT_NEAR(para(SolverSettings::P_MIN_TIME_STEP).value, 0.002, 1e-15);
}


TEST_F(HyrSimulationPerformanceOptionsTest, SolverChoiceEnablesTheIterativeInputs) {
	// These inputs are enabled and disabled together, depending on the chosen equation solver.
	// lineEditMaxOrder is left out because it stays enabled with the automatic choice too.
	QWidget * const iterativeInputs[] = { edit("lineEditIterative"), edit("lineEditMaxKry"), edit("lineEditPreBand"),
										  edit("lineEditPreILU"), combo("comboBoxPreCond") };
	// the defaults are automatic choices: the last entries, iterative inputs disabled
	EXPECT_EQ(combo("comboBoxIntegrator")->currentIndex(), combo("comboBoxIntegrator")->count() - 1);
	EXPECT_EQ(combo("comboBoxLesSolver")->currentIndex(), combo("comboBoxLesSolver")->count() - 1);
	EXPECT_EQ(combo("comboBoxPreCond")->currentIndex(), combo("comboBoxPreCond")->count() - 1);
	EXPECT_EQ(combo("comboBoxPreCond")->currentText(), "Automatic selection [Auto]");
	EXPECT_EQ(combo("comboBoxLesSolver")->itemText(3), "Sparse direct solver (KLU) [KLU]");
	// With 6, 7 and 9 entries the automatic choices sit at index 5, 6 and 8. An entry added behind
	// them would break the checks above.
	EXPECT_EQ(combo("comboBoxIntegrator")->count(), 6);
	EXPECT_EQ(combo("comboBoxLesSolver")->count(), 7);
	EXPECT_EQ(combo("comboBoxPreCond")->count(), 9);
	for (QWidget * w : iterativeInputs)
		EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
	EXPECT_TRUE(edit("lineEditMaxOrder")->isEnabled());

	// The enum value serves directly as the index in the combo box, so the entries must stand in
	// the order of the enumeration.
	combo("comboBoxLesSolver")->setCurrentIndex(SolverSettings::LES_GMRES);
	ASSERT_EQ(stack().count(), 1);
	// The choices push a command text that ends in three dots, the number fields one without them.
	EXPECT_EQ(stack().text(0), "Solver parameter changed...");
	EXPECT_EQ(solverSettings().m_lesSolver, SolverSettings::LES_GMRES);
	for (QWidget * w : iterativeInputs)
		EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

	test::typeAndFinish(edit("lineEditPreILU"), "7");
	ASSERT_EQ(stack().count(), 2);
	// a preconditioner change stores the other two choices as shown
	combo("comboBoxPreCond")->setCurrentIndex(SolverSettings::PC_ILU);
	ASSERT_EQ(stack().count(), 3);
	EXPECT_EQ(solverSettings().m_preconditioner, SolverSettings::PC_ILU);
	EXPECT_EQ(solverSettings().m_lesSolver, SolverSettings::LES_GMRES);
	EXPECT_EQ(solverSettings().m_integrator, SolverSettings::I_AUTO);

	// KLU: disabled again, the values stay in the project and in the fields
	combo("comboBoxLesSolver")->setCurrentIndex(SolverSettings::LES_KLU);
	for (QWidget * w : iterativeInputs)
		EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
	EXPECT_EQ(para(SolverSettings::P_PRE_ILU_WIDTH).value, 7);
	EXPECT_EQ(solverSettings().m_preconditioner, SolverSettings::PC_ILU);
	EXPECT_EQ(edit("lineEditPreILU")->text(), "7");

	// undo brings the previous choice back into the combo box without a new command
	stack().undo();
	EXPECT_EQ(combo("comboBoxLesSolver")->currentIndex(), SolverSettings::LES_GMRES);
	// The undone command stays on the stack for redo, hence index 3 with count 4. If reloading the
	// combo box pushed a command, it would replace the undone one: the count would still be 4, and
	// only the index, back at 4, would show it.
	EXPECT_EQ(stack().index(), 3);
	EXPECT_EQ(stack().count(), 4);
}


TEST_F(HyrSimulationPerformanceOptionsTest, StabilitySwitchesKeepTheirName) {
	QCheckBox * bdf = child<QCheckBox>("checkBoxEnableStabilityLimitDetection");
	QCheckBox * heuristic = child<QCheckBox>("checkBoxStabiliyDetection");
	const KOR::Flag & bdfFlag = solverSettings().m_flag[SolverSettings::F_USE_STABILITY_LIMIT_DETECTION];
	// both switches are on by default
	ASSERT_TRUE(bdfFlag.isEnabled());
	EXPECT_TRUE(bdf->isChecked());
	EXPECT_TRUE(heuristic->isChecked());

	bdf->click();
	ASSERT_EQ(stack().count(), 1);
	// Switching off clears the state but keeps the name. That distinguishes a flag that is off
	// from one that was never set.
	EXPECT_EQ(solverSettings().m_flag[SolverSettings::F_USE_STABILITY_LIMIT_DETECTION].m_name, "UseStabilityLimitDetection");
	EXPECT_FALSE(solverSettings().m_flag[SolverSettings::F_USE_STABILITY_LIMIT_DETECTION].m_state);
	EXPECT_FALSE(bdf->isChecked());

	// a switch that is on already stores nothing when checked (box and project out of step)
	{
		// The blocker hides the unchecking from the page. It must be gone before the click below,
		// or the page would not hear of that either.
		const QSignalBlocker blocker(heuristic);
		heuristic->setChecked(false);
	}
	heuristic->click();
	EXPECT_EQ(stack().count(), 1);
	bdf->click();
	ASSERT_EQ(stack().count(), 2);
	EXPECT_TRUE(solverSettings().m_flag[SolverSettings::F_USE_STABILITY_LIMIT_DETECTION].isEnabled());

	// an unset switch shows unchecked; checking it names it
	SolverSettings s = solverSettings();
	// A default-constructed flag stands for "unset".
	s.m_flag[SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC] = KOR::Flag();
	setSettings(s);
	EXPECT_FALSE(heuristic->isChecked());
	heuristic->click();
	EXPECT_EQ(solverSettings().m_flag[SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC].m_name,
			  "EnableAutoIntegratorReinitHeuristic");
	EXPECT_TRUE(solverSettings().m_flag[SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC].m_state);
}


TEST_F(HyrSimulationPerformanceOptionsTest, ParameterInAForeignUnitIsShownAndReportedOnce) {
	// In place before the settings change, so that warnings of the first load are caught as well.
	test::MessageCapture messages;
	SolverSettings s = solverSettings();
	// A second is a unit of time and does not fit an order, yet the field is still expected to
	// show the stored number 4.
	s.m_para[SolverSettings::P_MAX_ORDER].set("MaxOrder", 4, KOR::Unit("s"));
	setSettings(s);
	EXPECT_EQ(edit("lineEditMaxOrder")->text(), "4");
	// The same settings are announced a second time. Two pages loading twice would give four
	// warnings if each load reported; the two expected below show that a repeated load stays
	// silent.
	handler().setModified(HYR_MODIFICATION_SOLVER_SETTINGS, nullptr);
	EXPECT_EQ(edit("lineEditMaxOrder")->text(), "4");
	// once by this page and once by the page of the main window's simulation view
	ASSERT_EQ(messages.count(KOR::MSG_WARNING), 2u);
	for (const test::MessageCapture::Entry & e : messages.m_entries) {
		if (e.type != KOR::MSG_WARNING)
			continue;
		EXPECT_NE(e.text.find("'MaxOrder'"), std::string::npos) << e.text;
		// Both pages are of the same class, so the function id is the same for either warning.
		EXPECT_EQ(e.functionId, "[HyrSimulationPerformanceOptions::updatePerformanceOptions]");
	}
	// the other fields were loaded as usual
	EXPECT_EQ(stack().count(), 0);
}
