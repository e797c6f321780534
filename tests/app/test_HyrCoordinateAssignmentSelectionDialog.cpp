/*
 * Runs HyrCoordinateAssignmentSelectionDialog through scripted modal sessions and compares the
 * assignment it hands back with the one that went in. A test first builds a test::ModalScript from
 * steps, mostly made by answer(), and then calls the fixture's select(). The step fills in and
 * closes the dialog while select() is still running, so the script has to exist before that call.
 * One dialog object serves all calls within a test, which lets its last choice carry over to the
 * next use.
 */
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrCoordinateAssignmentSelectionDialog.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

namespace {

/*! A project whose grid has columns of 0.25, 0.5 and 0.25 m and rows of 0.5 and 0.5 m, the
	dialog, and an output assignment of element (2, 1).
*/
class CoordinateDialog : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler & h = HyrProjectHandler::instance();
		h.createProject();
		h.project().m_discretization.m_xSteps.m_data = { 0.25, 0.5, 0.25 };
		h.project().m_discretization.m_ySteps.m_data = { 0.5, 0.5 };
		m_dialog.reset(new HyrCoordinateAssignmentSelectionDialog(nullptr));
		m_sel = HYGRION::Assignment(HYGRION::Assignment::ST_OUTPUT);
		m_sel.m_referenceName = "Probe";
		m_sel.m_range.set(2, 1, 0, 2, 1, 0);
	}
	void TearDown() override {
		// The dialog goes before the window, the reverse of SetUp(). Both go while the settings
		// scope and the number locale still exist, as members are destroyed only after TearDown().
		m_dialog.reset();
		m_window.reset();
	}

	/*! select() on the kept dialog; each use is a new modal run for the test's scripts. */
	bool select(unsigned int i, unsigned int j, HYGRION::Assignment & sel) {
		// Setting an invalid QVariant removes a dynamic property, so marks left on the kept dialog
		// by an earlier run do not reach the next one.
		m_dialog->setProperty("testHandled", QVariant());
		m_dialog->setProperty("testPolls", QVariant());
		return m_dialog->select(i, j, sel);
	}

	template <typename T>
	static T * child(QWidget * dlg, const char * name) { return dlg->findChild<T *>(name); }

	/*! A step that chooses element or coordinates, types x and y (null: keep) and presses OK.
		When the dialog stays open (a refused OK, its box answered by the next step), 'focused'
		receives the dialog's focus widget and the dialog is cancelled.
	*/
	static test::ModalScript::Step answer(bool coordinates, const char * x, const char * y,
										  QString * shownX = nullptr, QString * shownY = nullptr,
										  QWidget ** focused = nullptr)
	{
		// Captures by value because the step runs after answer() has returned. Only the pointers
		// are copied, so the variables behind them must outlive the run.
		return [=](QWidget * w) {
			child<QRadioButton>(w, coordinates ? "radioButtonCoordinate" : "radioButtonElement")->setChecked(true);
			QLineEdit * ex = child<QLineEdit>(w, "lineEditX");
			QLineEdit * ey = child<QLineEdit>(w, "lineEditY");
			// Read before anything is typed, so the caller gets the text that the dialog itself
			// proposed.
			if (shownX != nullptr)
				*shownX = ex->text();
			if (shownY != nullptr)
				*shownY = ey->text();
			if (x != nullptr)
				ex->setText(x);
			if (y != nullptr)
				ey->setText(y);
			// accept() is virtual, so the call through QDialog reaches the dialog's own checks. A
			// refusal box is opened and answered inside this call.
			static_cast<QDialog *>(w)->accept();
			// A successful accept() hides the dialog, so one that is still visible was refused;
			// without reject() the modal run would not end.
			if (w->isVisible()) {
				if (focused != nullptr)
					*focused = w->focusWidget();
				static_cast<QDialog *>(w)->reject();
			}
		};
	}

	test::SettingsScope										m_settings;
	std::unique_ptr<HyrMainWindow>							m_window;
	std::unique_ptr<HyrCoordinateAssignmentSelectionDialog>	m_dialog;
	HYGRION::Assignment										m_sel;
};

} // namespace


TEST_F(CoordinateDialog, ElementCentreBecomesTheCoordinate) {
	QString shownX, shownY;
	{ // one script per use
		test::ModalScript script({ answer(true, nullptr, nullptr, &shownX, &shownY) });
		ASSERT_TRUE(select(2, 1, m_sel));
		// Element (2, 1) starts at x = 0.25 + 0.5 = 0.75 and is 0.25 wide, so its centre is 0.875;
		// in y it is 0.5 + 0.5 / 2 = 0.75.
		EXPECT_EQ(shownX, "0.875");
		EXPECT_EQ(shownY, "0.75");
		EXPECT_EQ(script.count(), 1);
		EXPECT_EQ(m_sel.m_location, HYGRION::Assignment::SL_COORDINATE);
		EXPECT_EQ(m_sel.m_x, 0.875);
		EXPECT_EQ(m_sel.m_y, 0.75);
		EXPECT_EQ(m_sel.m_z, 0);
		EXPECT_EQ(m_sel.m_type, HYGRION::Assignment::ST_OUTPUT);
		EXPECT_EQ(m_sel.m_referenceName, "Probe");
		// The element range is kept although the location is now a coordinate.
		EXPECT_EQ(m_sel.m_range.x1, 2u);
		EXPECT_EQ(m_sel.m_range.y2, 1u);
	}
	// element (0, 0): half the first width and height, with the locale's decimal comma
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	HYGRION::Assignment first(HYGRION::Assignment::ST_OUTPUT);
	test::ModalScript second({ answer(true, nullptr, nullptr, &shownX, &shownY) });
	ASSERT_TRUE(select(0, 0, first));
	EXPECT_EQ(shownX, "0,125");
	EXPECT_EQ(shownY, "0,25");
	EXPECT_EQ(first.m_x, 0.125);
}


TEST_F(CoordinateDialog, InvalidCoordinatesAreRefusedXFirst) {
	struct Case { const char * m_x; const char * m_y; const char * m_focused; };
	// In the first row both fields are bad, and the focus on lineEditX shows that x is checked
	// before y. 1e400 exceeds the largest double, about 1.8e308.
	const Case cases[] = {
		{ "-0.1", "abc", "lineEditX" }, { "nan", "1", "lineEditX" }, { "inf", "1", "lineEditX" },
		{ "", "1", "lineEditX" }, { "0.5", "-1", "lineEditY" }, { "0.5", "1e400", "lineEditY" } };
	for (const Case & c : cases) {
		const HYGRION::Assignment before = m_sel;
		QWidget * focused = nullptr;
		// The second step answers the message box that opens within the first step's accept(), so
		// the box is entry 1 of m_seen.
		test::ModalScript script({ answer(true, c.m_x, c.m_y, nullptr, nullptr, &focused),
								   test::click(QMessageBox::Ok) });
		EXPECT_FALSE(select(2, 1, m_sel)) << c.m_x;
		ASSERT_EQ(script.count(), 2) << c.m_x << " " << script.classes();
		EXPECT_EQ(script.m_seen[1].m_className, "QMessageBox");
		EXPECT_EQ(script.m_seen[1].m_title, "Input error");
		EXPECT_EQ(script.m_seen[1].m_text, "Grid coordinate is invalid.");
		// Stays null if the dialog accepted the input, as answer() sets it only after a refusal.
		ASSERT_NE(focused, nullptr);
		EXPECT_EQ(focused->objectName(), c.m_focused) << c.m_x;
		EXPECT_EQ(m_sel.m_location, before.m_location);
		EXPECT_TRUE(m_sel == before);
	}
}


TEST_F(CoordinateDialog, PointsOnAndBeyondTheGridAreAccepted) {
	// The columns add up to 1.0 m, so 1.2 lies beyond the grid and 0 on its edge. A count of 1
	// means that no message box appeared.
	for (const char * x : { "1.2", "0" }) {
		HYGRION::Assignment sel = m_sel;
		test::ModalScript script({ answer(true, x, "0") });
		ASSERT_TRUE(select(2, 1, sel)) << x;
		EXPECT_EQ(script.count(), 1) << x;
		EXPECT_EQ(sel.m_x, QString(x).toDouble());
		EXPECT_EQ(sel.m_y, 0);
	}
}


TEST_F(CoordinateDialog, ElementChoiceLeavesTheAssignmentAndCancelReturnsFalse) {
	const HYGRION::Assignment before = m_sel;
	// Both texts would be refused as coordinates; with the element chosen they are not checked,
	// and select() still returns true.
	test::ModalScript script({ answer(false, "garbage", "-5") });
	EXPECT_TRUE(select(2, 1, m_sel));
	EXPECT_EQ(script.count(), 1);
	EXPECT_TRUE(m_sel == before);
	EXPECT_EQ(m_sel.m_location, HYGRION::Assignment::SL_ELEMENT);
	EXPECT_EQ(m_sel.m_x, 0);

	test::ModalScript cancelled({ test::cancel() });
	EXPECT_FALSE(select(2, 1, m_sel));
	EXPECT_TRUE(m_sel == before);
	EXPECT_EQ(m_sel.m_location, HYGRION::Assignment::SL_ELEMENT);
}


TEST_F(CoordinateDialog, TheChoiceIsPreselectedAtTheNextUse) {
	EXPECT_TRUE(child<QRadioButton>(m_dialog.get(), "radioButtonElement")->isChecked());
	{
		HYGRION::Assignment sel = m_sel;
		test::ModalScript script({ answer(true, nullptr, nullptr) });
		ASSERT_TRUE(select(2, 1, sel));
	}
	// Filled by the step while select() runs, as the state has to be read before anything changes
	// the dialog.
	bool coordinateChecked = false;
	bool fieldsEnabled = false;
	test::ModalScript script({ [&](QWidget * w) {
		coordinateChecked = child<QRadioButton>(w, "radioButtonCoordinate")->isChecked();
		fieldsEnabled = child<QLineEdit>(w, "lineEditX")->isEnabled() && child<QLineEdit>(w, "lineEditY")->isEnabled();
		static_cast<QDialog *>(w)->reject();
	} });
	HYGRION::Assignment sel = m_sel;
	// Asks for a different element than the first use, so the remembered choice is not tied to one
	// element.
	EXPECT_FALSE(select(0, 1, sel));
	EXPECT_TRUE(coordinateChecked);
	EXPECT_TRUE(fieldsEnabled);
	// and back: element chosen disables the fields
	child<QRadioButton>(m_dialog.get(), "radioButtonElement")->setChecked(true);
	// No modal run is needed here: toggling the radio button alone switches the field.
	EXPECT_FALSE(child<QLineEdit>(m_dialog.get(), "lineEditX")->isEnabled());
}
