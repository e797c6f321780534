/*
 * Runs the modal dialog that asks how to start the solver, with scripted answers that act on it
 * while request() waits. The returned number is the answer: 0 starts and clears the results, 1
 * continues, 2 starts and keeps the results, 3 cancels. The check box behind the difference
 * between 0 and 2 is kept in the application settings, written when it is toggled and read when a
 * dialog is constructed.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "SimulationTestSupport.h"
#include "HyrSimulationRunRequestDialog.h"

namespace {

class HyrSimulationRunRequestDialogTest : public ::testing::Test {
protected:
	QVariant stored() {
		// A missing key gives an invalid QVariant, which is not the same as a stored false.
		return HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_CLEAR_RESULT_DIR_BEFORE_START);
	}
	/*! Runs request() with 'answer' acting on the shown dialog. */
	int request(HyrSimulationRunRequestDialog & dlg, const test::ModalScript::Step & answer) {
		// One dialog is asked several times in a test. The marks of an earlier answer must go
		// first, or the script would take the dialog for one already answered.
		test::forgetModalAnswers(&dlg);
		// Must exist before request() is called, which returns only after the dialog has been
		// answered.
		test::ModalScript script({ answer });
		const int result = dlg.request();
		EXPECT_EQ(script.classes(), "HyrSimulationRunRequestDialog");
		return result;
	}
	static test::ModalScript::Step clickButton(const char * name) {
		// The step keeps just the pointer, so the name must outlive it, as a string literal does.
		return [name](QWidget * w) { w->findChild<QAbstractButton *>(name)->click(); };
	}

	test::SettingsScope m_settings;
};

} // namespace


TEST_F(HyrSimulationRunRequestDialogTest, AnswersOfTheButtonsAndOfEveryWayToClose) {
	HyrSimulationRunRequestDialog dlg(nullptr);
	QCheckBox * clear = dlg.findChild<QCheckBox *>("checkBoxClearResultDir");
	ASSERT_NE(clear, nullptr);
	// the defaults hold true
	EXPECT_TRUE(clear->isChecked());
	EXPECT_EQ(dlg.windowTitle(), "Start Solver");

	EXPECT_EQ(request(dlg, clickButton("pushButtonStart")), 0);
	EXPECT_EQ(request(dlg, clickButton("pushButtonContinue")), 1);
	const test::ModalScript::Step escape = [](QWidget * w) {
		QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
		// Sent straight to the dialog, so the key press needs no keyboard focus or active window.
		QApplication::sendEvent(w, &press);
	};
	EXPECT_EQ(request(dlg, escape), 3);
	EXPECT_EQ(request(dlg, [](QWidget * w) { w->close(); }), 3);
	EXPECT_EQ(request(dlg, [](QWidget * w) {
		w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
	}), 3);

	// unchecked: Start keeps the results, Continue does not care
	clear->setChecked(false);
	EXPECT_EQ(request(dlg, clickButton("pushButtonStart")), 2);
	EXPECT_EQ(request(dlg, clickButton("pushButtonContinue")), 1);
}


TEST_F(HyrSimulationRunRequestDialogTest, CheckBoxIsStoredAtOnce) {
	{
		HyrSimulationRunRequestDialog dlg(nullptr);
		// toggled inside the dialog, then cancelled: the new state is stored all the same
		EXPECT_EQ(request(dlg, [](QWidget * w) {
			w->findChild<QCheckBox *>("checkBoxClearResultDir")->click();
			static_cast<QDialog *>(w)->reject();
		}), 3);
		EXPECT_EQ(stored(), QVariant(false));
	}
	{
		// The first dialog is gone, so the unchecked state can come only from the stored value.
		HyrSimulationRunRequestDialog dlg(nullptr);
		EXPECT_FALSE(dlg.findChild<QCheckBox *>("checkBoxClearResultDir")->isChecked());
	}
	// no stored value: unchecked
	HyrSettings::instance().m_propertyMap.remove(HyrSettings::PT_CLEAR_RESULT_DIR_BEFORE_START);
	HyrSimulationRunRequestDialog dlg(nullptr);
	EXPECT_FALSE(dlg.findChild<QCheckBox *>("checkBoxClearResultDir")->isChecked());
	EXPECT_FALSE(stored().isValid()) << "opening stores nothing";
}


// Continuing can be withheld, with a note that says why: the continue button and its text are
// disabled, a click on it answers nothing; offered again, the note goes.
TEST_F(HyrSimulationRunRequestDialogTest, ContinuingIsOfferedOnlyWhenSet) {
	HyrSimulationRunRequestDialog dlg(nullptr);
	QAbstractButton * continueButton = dlg.findChild<QAbstractButton *>("pushButtonContinue");
	QLabel * note = dlg.findChild<QLabel *>("labelContinueNote");
	ASSERT_NE(continueButton, nullptr);
	ASSERT_NE(note, nullptr);
	EXPECT_TRUE(continueButton->isEnabled());
	// isHidden() also works before the dialog is shown, when isVisible() would be false for every
	// child.
	EXPECT_TRUE(note->isHidden());

	dlg.setContinueChoice(false, "The stored state is damaged.");
	EXPECT_FALSE(continueButton->isEnabled());
	EXPECT_FALSE(note->isHidden());
	EXPECT_EQ(note->text(), "The stored state is damaged.");
	EXPECT_EQ(request(dlg, [](QWidget * w) {
		w->findChild<QAbstractButton *>("pushButtonContinue")->click();
		// The disabled button leaves the dialog open, so the step has to cancel it or request()
		// would not return. Had the click closed it after all, the result would be 1 and not 3.
		if (w->isVisible())
			static_cast<QDialog *>(w)->reject();
	}), 3);
	// Withholding the continuation leaves Start alone: the box is still checked, so the answer is
	// 0.
	EXPECT_EQ(request(dlg, clickButton("pushButtonStart")), 0);

	dlg.setContinueChoice(true, QString());
	EXPECT_TRUE(continueButton->isEnabled());
	EXPECT_TRUE(note->isHidden());
	EXPECT_EQ(request(dlg, clickButton("pushButtonContinue")), 1);
}
