/*
 * Opens the assessment settings dialog on a project, clicks its four check boxes and compares what
 * the project then selects. The project's set of assessment types is the shared state: tests write
 * it directly, while clicks change it through commands on the undo stack. Grid and set are
 * prepared before a dialog is built, since the grid decides which boxes are enabled and the set
 * which are checked.
 */
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <HYGRION_Assessment.h>

#include "CommandTestSupport.h"
#include "HyrAssessmentSettingsDialog.h"

namespace {

using HYGRION::Assessment;
typedef std::set<Assessment::AssessmentType> Types;

/*! The dialog on the edit command fixture, whose project selects moisture accumulation, mould
	growth and the WTA 6.8 wood degradation on a grid of 10 columns and 3 rows.
*/
class HyrAssessmentSettingsDialogTest : public test::CommandTest {
protected:
	/*! A one-dimensional grid of five columns. */
	void makeOneDimensional() {
		// One row in y makes the grid one-dimensional, which enables the single layer and mould
		// boxes. Call it before building the dialog, as the tests here do.
		HYGRION::Disc & grid = project().m_discretization;
		grid.m_xSteps.m_data.assign(5, 0.1);
		grid.m_ySteps.m_data.assign(1, 1);
	}
	// A reference to the live set: assigning to it bypasses the undo stack, and a state to be
	// compared later has to be copied first.
	Types & types() { return project().m_assessment.m_assessmentTypes; }

	// Callers dereference the result and the expectation does not end the test, so the name has to
	// exist. The message carries it because the failure is reported here, not at the call.
	template <typename W>
	static W * child(QDialog & d, const char * name) {
		W * w = d.findChild<W *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	/*! Checked and enabled state of the four boxes: "total single frost mould", each as
		checked (x or -) and enabled (e or d).
	*/
	static std::string boxes(QDialog & d) {
		std::string s;
		for (const char * name : { "checkBoxMoisteningCheckTotal", "checkBoxMoisteningCheckSingle", "checkBoxFrostCheck",
								   "checkBoxMouldGrowth" })
		{
			const QCheckBox * box = child<QCheckBox>(d, name);
			// Entries after the first get a leading blank. Total and frost checked with all boxes
			// enabled gives "xe -e xe -e".
			s += (s.empty() ? "" : " ") + std::string(box->isChecked() ? "x" : "-") + (box->isEnabled() ? "e" : "d");
		}
		return s;
	}
};

} // namespace


TEST_F(HyrAssessmentSettingsDialogTest, FormTexts) {
	HyrAssessmentSettingsDialog d(m_window.get());
	EXPECT_EQ(d.objectName(), "HyrAssessmentSettingsDialog");
	EXPECT_EQ(d.windowTitle(), "Settings for standard assessments");
	const std::vector<std::pair<const char *, const char *>> texts = {
		{ "label", "Settings for standard assessments" },
		{ "label_2", "Check for long-term moistening of the construction according to DIN 4108-3 D.7.2" },
		{ "label_3", "Check for possible damage due to ice formation according to DIN 4108-3 D.7.5" },
		{ "label_4", "Check for possible mould growth at the inner surface according to DIN 4108-3 D.7.6" },
	};
	for (const auto & [name, text] : texts)
		EXPECT_EQ(child<QLabel>(d, name)->text(), text);
	EXPECT_EQ(child<QCheckBox>(d, "checkBoxMoisteningCheckTotal")->text(), "Moistening check total construction");
	EXPECT_EQ(child<QCheckBox>(d, "checkBoxMoisteningCheckSingle")->text(), "Moistening check each single layer");
	EXPECT_EQ(child<QCheckBox>(d, "checkBoxFrostCheck")->text(), "Frost check");
	EXPECT_EQ(child<QCheckBox>(d, "checkBoxMouldGrowth")->text(), "Mould at inner surface check");
	QDialogButtonBox * buttons = child<QDialogButtonBox>(d, "buttonBox");
	EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
	// the dialog cannot be made smaller than its contents
	EXPECT_GE(d.minimumWidth(), d.minimumSizeHint().width());
	EXPECT_GE(d.minimumHeight(), d.minimumSizeHint().height());
	// and opens as wide as its form, so that the explanations are not squeezed
	EXPECT_EQ(d.size(), d.minimumSize().expandedTo(QSize(649, 300)));
}


TEST_F(HyrAssessmentSettingsDialogTest, ShowsTheSelectionOfTheProject) {
	makeOneDimensional();
	types() = { Assessment::MoistureAccumulation, Assessment::IceCriteriaDIN4108 };
	HyrAssessmentSettingsDialog d(m_window.get());
	EXPECT_EQ(boxes(d), "xe -e xe -e");
	EXPECT_EQ(stack().count(), 0);

	// WoodDegradation68800 has no box and leaves no trace in the string below.
	types() = { Assessment::MoistureAccumulationSingle, Assessment::MoldGrowth, Assessment::WoodDegradation68800 };
	HyrAssessmentSettingsDialog other(m_window.get());
	EXPECT_EQ(boxes(other), "-e xe -e xe");
}


TEST_F(HyrAssessmentSettingsDialogTest, ClicksOnOneDimensionalConstructionsAreUndoSteps) {
	makeOneDimensional();
	types() = { Assessment::MoistureAccumulation, Assessment::WoodDegradationWTA6_8 };
	const Types start = types();
	HyrAssessmentSettingsDialog d(m_window.get());
	// Reading the recorded signals also empties the record, so this drops what came before the
	// first click and later comparisons see only new ones.
	signalsSent();

	child<QCheckBox>(d, "checkBoxMoisteningCheckSingle")->click();
	const Types first = types();
	child<QCheckBox>(d, "checkBoxMouldGrowth")->click();
	const Types second = types();
	child<QCheckBox>(d, "checkBoxMoisteningCheckTotal")->click();
	// the wood degradation, which the dialog does not show, stays
	EXPECT_EQ(first, (Types{ Assessment::MoistureAccumulation, Assessment::MoistureAccumulationSingle,
							 Assessment::WoodDegradationWTA6_8 }));
	EXPECT_EQ(second, (Types{ Assessment::MoistureAccumulation, Assessment::MoistureAccumulationSingle,
							  Assessment::MoldGrowth, Assessment::WoodDegradationWTA6_8 }));
	EXPECT_EQ(types(), (Types{ Assessment::MoistureAccumulationSingle, Assessment::MoldGrowth,
							   Assessment::WoodDegradationWTA6_8 }));
	EXPECT_EQ(signalsSent(), (std::vector<std::string>{ "13:0", "13:0", "13:0" }));

	ASSERT_EQ(stack().count(), 3);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(stack().text(i), "Project information modified");
	// Undo walks backwards: the state after the second click, after the first, then the start. The
	// redo after the loop therefore repeats only the first click.
	const Types before[] = { second, first, start };
	for (const Types & expected : before) {
		stack().undo();
		EXPECT_EQ(types(), expected);
		EXPECT_EQ(signalsSent(), (std::vector<std::string>{ "13:0" }));
	}
	stack().redo();
	EXPECT_EQ(types(), first);
}


TEST_F(HyrAssessmentSettingsDialogTest, TwoDimensionalConstructionsDropTheSingleLayerAndMouldChecks) {
	// the fixture's grid is two-dimensional
	types() = { Assessment::MoistureAccumulationSingle, Assessment::MoldGrowth, Assessment::WoodDegradationWTA6_8 };
	HyrAssessmentSettingsDialog d(m_window.get());
	// Single layer and mould are checked but disabled: opening the dialog leaves the selection
	// alone, and they are dropped only with the next real change.
	EXPECT_EQ(boxes(d), "-e xd -e xd");
	// a disabled box takes no click
	child<QCheckBox>(d, "checkBoxMouldGrowth")->click();
	EXPECT_EQ(stack().count(), 0);

	child<QCheckBox>(d, "checkBoxFrostCheck")->click();
	// The frost click writes a set without the two disabled checks, although their boxes stay
	// checked. The wood degradation is carried over.
	EXPECT_EQ(types(), (Types{ Assessment::IceCriteriaDIN4108, Assessment::WoodDegradationWTA6_8 }));
	// the boxes still show what the project had
	EXPECT_EQ(boxes(d), "-e xd xe xd");
	child<QCheckBox>(d, "checkBoxMoisteningCheckTotal")->click();
	EXPECT_EQ(types(), (Types{ Assessment::MoistureAccumulation, Assessment::IceCriteriaDIN4108,
							   Assessment::WoodDegradationWTA6_8 }));
	EXPECT_EQ(stack().count(), 2);
	// Undoing both clicks also restores the single layer and mould checks, so the first command
	// has to restore more than the frost check.
	stack().undo();
	stack().undo();
	EXPECT_EQ(types(), (Types{ Assessment::MoistureAccumulationSingle, Assessment::MoldGrowth,
							   Assessment::WoodDegradationWTA6_8 }));
}


TEST_F(HyrAssessmentSettingsDialogTest, CancelAndOkOnlyClose) {
	makeOneDimensional();
	types().clear();
	for (QDialogButtonBox::StandardButton button : { QDialogButtonBox::Cancel, QDialogButtonBox::Ok }) {
		SCOPED_TRACE(button == QDialogButtonBox::Ok ? "Ok" : "Cancel");
		// Both passes share one project and one stack, so steps are counted relatively: 0 to 1 for
		// Cancel, 1 to 2 for Ok.
		const int steps = stack().count();
		HyrAssessmentSettingsDialog d(m_window.get());
		// Without this, the check below that the dialog is not visible would hold even if the
		// button closed nothing.
		d.show();
		child<QCheckBox>(d, "checkBoxFrostCheck")->click();
		const Types afterClick = types();
		child<QDialogButtonBox>(d, "buttonBox")->button(button)->click();
		EXPECT_FALSE(d.isVisible());
		EXPECT_EQ(d.result(), button == QDialogButtonBox::Ok ? QDialog::Accepted : QDialog::Rejected);
		// Cancel does not take the click back: the project changed when the box was clicked, and
		// closing adds no command.
		EXPECT_EQ(types(), afterClick);
		EXPECT_EQ(stack().count(), steps + 1);
	}
	// the first click switched the frost check on, the second off again
	EXPECT_TRUE(types().empty());
	stack().undo();
	EXPECT_EQ(types(), (Types{ Assessment::IceCriteriaDIN4108 }));
}


TEST_F(HyrAssessmentSettingsDialogTest, WithoutProjectNothingCanBeChosen) {
	m_recorder.reset();
	handler().destroyProject();
	// The window and its undo stack outlive the project, so the dialog has to open with no
	// selection to read.
	HyrAssessmentSettingsDialog d(m_window.get());
	EXPECT_EQ(boxes(d), "-d -d -d -d");
	EXPECT_EQ(stack().count(), 0);
}
