/*
 * Checks the page for tolerances and the maximum time step against the project's stored solver
 * settings. A finished edit is validated by its field, pushed as a command on the undo stack and
 * so written to the settings. Loading goes the other way: an announcement by the handler refills
 * the fields, also after an undo. Refused texts and unchanged numbers must stop before the stack,
 * which is why nearly every step checks the command count.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrSimulationSolverOptions.h"
#include "SimulationTestSupport.h"

using HYGRION::SolverSettings;

namespace {

class HyrSimulationSolverOptionsTest : public test::SimulationTest {
protected:
	void SetUp() override {
		SimulationTest::SetUp();
		loadExample();
		m_page.reset(new HyrSimulationSolverOptions(nullptr));
		// the page fills its fields from the first whole-project announcement
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	}
	void TearDown() override {
		m_page.reset();
		SimulationTest::TearDown();
	}
	QtVela::ValidatingLineEdit * edit(const char * name) {
		QtVela::ValidatingLineEdit * e = m_page->findChild<QtVela::ValidatingLineEdit *>(name);
		EXPECT_NE(e, nullptr) << name;
		return e;
	}
	const KOR::Parameter & para(SolverSettings::para_t index) { return solverSettings().m_para[index]; }

	std::unique_ptr<HyrSimulationSolverOptions> m_page;
};

} // namespace


TEST_F(HyrSimulationSolverOptionsTest, FieldsShowTheStoredSettings) {
	// the example sets the maximum step to 10 min; the rest are the defaults
	EXPECT_EQ(edit("lineEditMaxDT")->text(), "10");
	// The step is stored as 600 s. The field shows 10 because the unit recorded with the value is
	// min.
	EXPECT_EQ(m_page->findChild<QComboBox *>("comboBoxMaxDT")->currentText(), "min");
	// Compared as numbers, since the same tolerance can be written in several ways, such as 1e-05
	// and 0.00001.
	EXPECT_EQ(edit("lineEditRelTol")->text().toDouble(), para(SolverSettings::P_REL_TOL).value);
	EXPECT_EQ(edit("lineEditAbsTolMoisture")->text().toDouble(), para(SolverSettings::P_ABS_TOL_MOISTURE).value);
	EXPECT_EQ(stack().count(), 0) << "loading pushes nothing";

	// the energy row is hidden, its field is loaded all the same
	EXPECT_TRUE(edit("lineEditAbsTolEnergy")->isHidden());
	EXPECT_TRUE(m_page->findChild<QLabel *>("labelAbsTolEnergy")->isHidden());
	SolverSettings s = solverSettings();
	s.m_para[SolverSettings::P_ABS_TOL_ENERGY].set("AbsTolEnergy", 0.25, KOR::Unit("J"));
	// Assigned without a command, so it is the announcement below that brings 0.25 into the hidden
	// field.
	solverSettings() = s;
	handler().setModified(HYR_MODIFICATION_SOLVER_SETTINGS, nullptr);
	EXPECT_EQ(edit("lineEditAbsTolEnergy")->text(), "0.25");
}


TEST_F(HyrSimulationSolverOptionsTest, ToleranceEditsPushOneCommandPerRealChange) {
	// Copied into a double, because para() returns a reference that would follow the edits.
	const double relTol = para(SolverSettings::P_REL_TOL).value;
	// outside the open range (1e-15, 1): refused by the field
	for (const char * text : { "1", "1e-15", "0", "-0.1", "", "abc" }) {
		// The first two texts are the limits themselves, which the open range excludes. An empty
		// text is refused as well, so this tolerance cannot be unset.
		test::typeAndFinish(edit("lineEditRelTol"), text);
		EXPECT_FALSE(edit("lineEditRelTol")->isValid()) << text;
		EXPECT_EQ(edit("lineEditRelTol")->toolTip(), "Relative tolerance") << text;
		EXPECT_EQ(stack().count(), 0) << text;
	}
	EXPECT_EQ(para(SolverSettings::P_REL_TOL).value, relTol);

	// the stored number again: nothing
	test::typeAndFinish(edit("lineEditRelTol"), QString::number(relTol, 'g', 17));
	// Seventeen significant digits reproduce a double exactly, so no rounding in the typed text
	// can pass for a change.
	EXPECT_EQ(stack().count(), 0);

	const SolverSettings before = solverSettings();
	test::typeAndFinish(edit("lineEditRelTol"), "2e-5");
	ASSERT_EQ(stack().count(), 1);
	// exactly that value changed
	SolverSettings expected = before;
	expected.m_para[SolverSettings::P_REL_TOL] = KOR::Parameter("RelTol", 2e-5, KOR::Unit("---"));
	EXPECT_TRUE(solverSettings() == expected);
	EXPECT_EQ(stack().text(0), "Solver parameter changed");
	EXPECT_EQ(para(SolverSettings::P_REL_TOL).name, "RelTol");
	EXPECT_EQ(para(SolverSettings::P_REL_TOL).value, 2e-5);
	EXPECT_EQ(para(SolverSettings::P_REL_TOL).IO_unit, KOR::Unit("---"));

	test::typeAndFinish(edit("lineEditAbsTolSalt"), "3e-9");
	ASSERT_EQ(stack().count(), 2);
	EXPECT_EQ(para(SolverSettings::P_ABS_TOL_SALT).value, 3e-9);
	// The field supplies the unit along with the number: kg here, "---" for the relative
	// tolerance.
	EXPECT_EQ(para(SolverSettings::P_ABS_TOL_SALT).IO_unit, KOR::Unit("kg"));

	// undo reloads every field through the solver-settings announcement
	stack().undo();
	// The first undo took back 3e-9, this one takes back 2e-5.
	stack().undo();
	EXPECT_EQ(para(SolverSettings::P_REL_TOL).value, relTol);
	EXPECT_EQ(edit("lineEditRelTol")->text().toDouble(), relTol);
	EXPECT_EQ(edit("lineEditAbsTolSalt")->text().toDouble(), para(SolverSettings::P_ABS_TOL_SALT).value);
}


TEST_F(HyrSimulationSolverOptionsTest, MaximumStepInAnotherUnitIsAChange) {
	QComboBox * units = m_page->findChild<QComboBox *>("comboBoxMaxDT");
	// same number, same unit: nothing
	test::typeAndFinish(edit("lineEditMaxDT"), "10");
	EXPECT_EQ(stack().count(), 0);

	// only the unit: the number is converted, the value stays, the command records the unit
	units->setCurrentText("h");
	ASSERT_EQ(stack().count(), 1);
	EXPECT_NEAR(edit("lineEditMaxDT")->text().toDouble(), 10.0 / 60, 1e-12);
	// 10 min shown in hours is 0.1666..., which has no exact decimal form. The stored seconds may
	// therefore move a little, here by up to 600 * 1e-8 = 6e-6 s.
	EXPECT_NEAR(para(SolverSettings::P_MAX_TIME_STEP).value, 600, 600 * 1e-8);
	EXPECT_EQ(para(SolverSettings::P_MAX_TIME_STEP).IO_unit, KOR::Unit("h"));
	EXPECT_EQ(para(SolverSettings::P_MAX_TIME_STEP).name, "MaxTimeStep");

	test::typeAndFinish(edit("lineEditMaxDT"), "2");
	ASSERT_EQ(stack().count(), 2);
	// 2 h of 3600 s each, using the unit chosen before.
	EXPECT_EQ(para(SolverSettings::P_MAX_TIME_STEP).value, 7200);

	stack().undo();
	// After the first undo the step is again 10 min expressed in hours; the second one brings back
	// the minutes. Number and unit box must change together, or the field would show a wrong step.
	stack().undo();
	EXPECT_EQ(units->currentText(), "min");
	EXPECT_EQ(edit("lineEditMaxDT")->text(), "10");
}
