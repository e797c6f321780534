// The discretisation dialog: its inputs and their checks, the candidate grid it computes with
// the size guards and failure reports, its statistics, and the line preview.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Disc.h>

#include "DiscDialogFixture.h"
#include "HyrDiscPreviewWidget.h"
#include "TestLocale.h"

using test::DiscDialogTest;

namespace {

// Builds one line of text such as "X1 Y0 Z0 z-off", so a case can compare the three direction
// boxes and Z's enabled state at once. name[8] is the letter after the eight characters of
// "checkBox"; a box renamed without that prefix would give another letter.
std::string flags(HyrDiscDialog & d) {
	std::string s;
	for (const char * name : { "checkBoxXDir", "checkBoxYDir", "checkBoxZDir" }) {
		const QCheckBox * box = d.findChild<QCheckBox *>(name);
		s += std::string(s.empty() ? "" : " ") + name[8] + (box->isChecked() ? "1" : "0");
	}
	return s + (d.findChild<QCheckBox *>("checkBoxZDir")->isEnabled() ? " z-on" : " z-off");
}

// Takes the words from the boxes themselves, not from fixed text, so a comparison also checks the
// labels: Left and Right for a run in direction 1, Top and Bottom in direction 2.
std::string sides(HyrDiscDialog & d) {
	const QCheckBox * left = d.findChild<QCheckBox *>("checkBoxLeft");
	const QCheckBox * right = d.findChild<QCheckBox *>("checkBoxRight");
	return left->text().toStdString() + (left->isChecked() ? "1 " : "0 ") + right->text().toStdString()
		   + (right->isChecked() ? "1" : "0");
}

// The parentheses choose the constructor with count and value; with braces the two arguments would
// be taken as a list of two elements.
std::vector<double> repeated(unsigned int n, double width) { return std::vector<double>(n, width); }

} // namespace


// Each row of the table opens a new dialog on its own grid, lets m_act work in it and compares the
// returned text with m_expected. A new case needs a row there, and a new grid also a branch in the
// switch.
TEST_F(DiscDialogTest, InputsFollowModeAndRefuseWhatCannotBeUsed) {
	using Assignment = HYGRION::Assignment;
	// Covers the first cell alone, so the same list fits the three small grids, whose sizes
	// differ.
	const std::vector<Assignment> brick = { range(Assignment::ST_MATERIAL, "Brick", 0, 0, 0, 0) };
	enum Grid { FIXTURE, ONE_ROW, ONE_CELL, GRID_3D };
	struct Case {
		const char *	m_name;
		Grid			m_grid;
		bool			m_auto;
		int				m_direction;
		HYGRION::Range	m_range;
		/*! Works with the open dialog and describes what it shows. */
		std::function<std::string(HyrDiscDialog &)>	m_act;
		const char *	m_expected;
	};
	// The ranges are inclusive: cells(3, 0, 3, 3) is column 3 over rows 0 to 3. Direction 1
	// divides columns and direction 2 divides rows.
	const Case cases[] = {
		{ "automatic on a 2D grid", FIXTURE, true, 1, cells(0, 0, 5, 3), flags, "X1 Y1 Z0 z-off" },
		{ "automatic on a grid of one row", ONE_ROW, true, 1, cells(0, 0, 1, 0), flags, "X1 Y0 Z0 z-off" },
		{ "automatic on a single cell: Y's slot checks X", ONE_CELL, true, 1, cells(0, 0, 0, 0), flags, "X1 Y0 Z0 z-off" },
		{ "automatic on a 3D grid of one row", GRID_3D, true, 1, cells(0, 0, 1, 0), flags, "X1 Y0 Z1 z-on" },
		{ "unchecking X, the last direction, checks Y", FIXTURE, true, 1, cells(0, 0, 5, 3), [](HyrDiscDialog & d) {
			  // setChecked(false) prepares the state in which X is the last checked direction. The
			  // step under test is then a click(), which also emits clicked() as a user's mouse
			  // does; setChecked() emits toggled() alone.
			  child<QCheckBox>(d, "checkBoxYDir")->setChecked(false);
			  child<QCheckBox>(d, "checkBoxXDir")->click();
			  return flags(d);
		  }, "X0 Y1 Z0 z-off" },
		{ "unchecking Y, the last direction, checks X", FIXTURE, true, 1, cells(0, 0, 5, 3), [](HyrDiscDialog & d) {
			  child<QCheckBox>(d, "checkBoxXDir")->setChecked(false);
			  child<QCheckBox>(d, "checkBoxYDir")->click();
			  return flags(d);
		  }, "X1 Y0 Z0 z-off" },
		{ "unchecking Z, the last direction, checks X", GRID_3D, true, 1, cells(0, 0, 1, 0), [](HyrDiscDialog & d) {
			  // X and Y are both cleared first, so that Z is the last one. The expected text shows
			  // that X comes back, not Y, and that Z stays enabled although it is unchecked.
			  child<QCheckBox>(d, "checkBoxXDir")->setChecked(false);
			  child<QCheckBox>(d, "checkBoxYDir")->setChecked(false);
			  child<QCheckBox>(d, "checkBoxZDir")->click();
			  return flags(d);
		  }, "X1 Y0 Z0 z-on" },
		{ "the last side box checks the other one", FIXTURE, false, 1, cells(3, 0, 3, 3), [](HyrDiscDialog & d) {
			  // The first click leaves Right alone. The second would leave no side at all, so Left
			  // is checked again; the two texts joined by a bar show both states.
			  child<QCheckBox>(d, "checkBoxLeft")->click();
			  std::string s = sides(d);
			  child<QCheckBox>(d, "checkBoxRight")->click();
			  return s + " | " + sides(d);
		  }, "Left0 Right1 | Left1 Right0" },
		{ "columns: side labels, element count and distance", FIXTURE, false, 1, cells(3, 0, 3, 3),
		  [](HyrDiscDialog & d) {
			  // The count of 3 is the dialog's default, and 0.3 m is the width of column 3.
			  return sides(d) + " " + std::to_string(child<QSpinBox>(d, "spinBoxEquiElementCount")->value()) + " "
					 + lineText(d, "lineEditGridDistance");
		  }, "Left1 Right1 3 0.3 m" },
		{ "rows: side labels, element count and distance", FIXTURE, false, 2, cells(0, 2, 5, 3),
		  [](HyrDiscDialog & d) {
			  // The range holds rows 2 and 3, so the distance is their sum, not the height of a
			  // single row.
			  return sides(d) + " " + std::to_string(child<QSpinBox>(d, "spinBoxEquiElementCount")->value()) + " "
					 + lineText(d, "lineEditGridDistance");
		  }, "Top1 Bottom1 3 0.35 m" },
		{ "slider at 0: stretch factor 1 is refused", FIXTURE, false, 1, cells(3, 0, 3, 3), [](HyrDiscDialog & d) {
			  // The factor is 1 + 0.03 times the slider position, so position 0 gives 1.000. At
			  // this value neighbouring steps would not grow, and the dialog shows its message
			  // instead of taking it.
			  child<QSlider>(d, "horizontalSliderDetail")->setValue(0);
			  return lineText(d, "lineEditDetail") + " " + label(d);
		  }, "1.000 Invalid input for stretch factor." },
		{ "stretch factor 5 puts the slider at its end", FIXTURE, false, 1, cells(3, 0, 3, 3), [](HyrDiscDialog & d) {
			  // The slider's scale ends at position 100, a factor of 4. A typed 5 would belong to
			  // position 133, so the slider stops at its end.
			  type(d, "lineEditDetail", "5");
			  return std::to_string(child<QSlider>(d, "horizontalSliderDetail")->value());
		  }, "100" },
		{ "stretch factor 2.5 puts the slider in the middle", FIXTURE, false, 1, cells(3, 0, 3, 3),
		  [](HyrDiscDialog & d) {
			  // (2.5 - 1) / 0.03 = 50.
			  type(d, "lineEditDetail", "2.5");
			  return std::to_string(child<QSlider>(d, "horizontalSliderDetail")->value());
		  }, "50" },
		{ "count 4 on 0.3 m: elements of 75 mm", FIXTURE, false, 1, cells(3, 0, 3, 3), [](HyrDiscDialog & d) {
			  // The equidistant mode is switched on first, so that the count decides the steps.
			  // 0.3 m / 4 = 0.075 m: in the step list four entries of 0.075 take the place of the
			  // single 0.3, and the five other columns keep their widths.
			  child<QRadioButton>(d, "radioButtonEquidistant")->click();
			  child<QSpinBox>(d, "spinBoxEquiElementCount")->setValue(4);
			  return lineText(d, "lineEditEquiElementSize") + " "
					 + child<QComboBox>(d, "comboBoxEquiUnit")->currentText().toStdString() + " "
					 + numbers(d.m_disc.m_xSteps.m_data);
		  }, "75 mm 0.1,0.2,0.1,0.075,0.075,0.075,0.075,0.2,0.1" },
		{ "a size not below the distance changes nothing", FIXTURE, false, 1, cells(3, 0, 3, 3),
		  [](HyrDiscDialog & d) {
			  child<QRadioButton>(d, "radioButtonEquidistant")->click();
			  // Taken after the switch to equidistant, since that switch may already change the
			  // candidate. The comparison below then sees the effect of the typed size alone.
			  const std::string before = numbers(d.m_disc.m_xSteps.m_data);
			  // 300 mm is exactly the distance, which would leave one element and refine nothing.
			  // The limit itself therefore belongs to the refused sizes, and the count stays at 3.
			  type(d, "lineEditEquiElementSize", "300");
			  return std::to_string(child<QSpinBox>(d, "spinBoxEquiElementCount")->value()) + " "
					 + (numbers(d.m_disc.m_xSteps.m_data) == before ? "unchanged" : "changed");
		  }, "3 unchanged" },
		{ "size 120 mm on 0.3 m rounds to 3 elements of 100 mm", FIXTURE, false, 1, cells(3, 0, 3, 3),
		  [](HyrDiscDialog & d) {
			  child<QRadioButton>(d, "radioButtonEquidistant")->click();
			  // Moves the count away from its default of 3; otherwise the expected 3 would also
			  // appear if the typed size had no effect.
			  child<QSpinBox>(d, "spinBoxEquiElementCount")->setValue(5);
			  // 0.3 m / 0.12 m = 2.5, rounded to 3 elements. The field is then rewritten with the
			  // size that really fits, 0.3 m / 3 = 100 mm.
			  type(d, "lineEditEquiElementSize", "120");
			  return std::to_string(child<QSpinBox>(d, "spinBoxEquiElementCount")->value()) + " "
					 + lineText(d, "lineEditEquiElementSize");
		  }, "3 100" },
		{ "size 0 is invalid", FIXTURE, false, 1, cells(3, 0, 3, 3), [](HyrDiscDialog & d) {
			  child<QRadioButton>(d, "radioButtonEquidistant")->click();
			  type(d, "lineEditEquiElementSize", "0");
			  return label(d);
		  }, "Invalid input for equidistant element size." },
	};
	// Copies, not references: setGrid changes the project from case to case, and later FIXTURE
	// rows need the values from before the loop.
	const HYGRION::Disc fixtureGrid = project().m_discretization;
	const std::vector<Assignment> fixtureAssignments = project().m_assignments.m_assignmentList;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		switch (c.m_grid) {
			case FIXTURE :
				// Puts the fixture's grid and assignments back, because an earlier case may have
				// left one of the small grids in the project.
				setGrid(fixtureGrid.m_xSteps.m_data, fixtureGrid.m_ySteps.m_data, fixtureGrid.m_zSteps.m_data,
						fixtureAssignments);
				break;
			case ONE_ROW : setGrid({ 0.1, 0.2 }, { 0.3 }, { 1 }, brick); break;
			case ONE_CELL : setGrid({ 0.1 }, { 0.3 }, { 1 }, brick); break;
			// The second z step makes this grid three-dimensional, and that is what enables the Z
			// box. In the x-y plane it equals ONE_ROW.
			case GRID_3D : setGrid({ 0.1, 0.2 }, { 0.3 }, { 0.1, 0.1 }, brick); break;
		}
		// a new dialog per case: each starts from the constructor's inputs
		HyrDiscDialog dialog(m_widget);
		std::string shown;
		// The action runs while the dialog is open; its text is carried out through the captured
		// variable and checked after the dialog has closed.
		runDialog(dialog, c.m_auto, c.m_direction, c.m_range, [&](HyrDiscDialog & d) { shown = c.m_act(d); });
		EXPECT_EQ(shown, c.m_expected);
		// The dialog itself is the one window counted here. A message box would be the second
		// entry.
		EXPECT_EQ(m_seen.size(), 1u) << "no message box expected";
	}
}


// Runs the same refusal in both modes. The limit is strict: a maximum equal to the minimum is
// refused as well.
TEST_F(DiscDialogTest, OkWithMaximumNotAboveMinimumAsksAndStaysOpen) {
	// One dialog serves both passes, so what the first pass leaves in the fields is what the
	// second starts from.
	HyrDiscDialog dialog(m_widget);
	for (bool autoDisc : { true, false }) {
		SCOPED_TRACE(autoDisc ? "automatic" : "variable grid");
		bool open = false;
		bool focused = false;
		const int result = runDialog(dialog, autoDisc, 1, autoDisc ? cells(0, 0, 5, 3) : cells(3, 0, 3, 3),
			[&](HyrDiscDialog & d) {
				type(d, "lineEditMaxWidth", "1");	// mm, as the minimum
				clickButton(d, QDialogButtonBox::Ok);
				// Visibility and focus are recorded inside the callback, since after runDialog
				// returns the dialog is closed and both would be lost.
				open = d.isVisible();
				focused = d.focusWidget() == d.findChild<QWidget *>("lineEditMaxWidth");
				// Restores a usable maximum, so the second pass does not begin with the refused
				// value.
				type(d, "lineEditMaxWidth", "50");
			});
		// OK was pressed, yet the run ends as rejected: the click did not close the dialog.
		// Accepted here would mean that the check had let the input through.
		EXPECT_EQ(result, QDialog::Rejected);
		// ASSERT, because the next lines read m_seen[1], the message box behind the dialog at
		// index 0.
		ASSERT_EQ(m_seen.size(), 2u);
		EXPECT_EQ(m_seen[1].m_title.toStdString(), "Invalid input");
		EXPECT_EQ(m_seen[1].m_text.toStdString(), "Maximum grid dimension must be larger than minimum grid dimension.");
		EXPECT_TRUE(open);
		EXPECT_TRUE(focused);
	}
}


// Changes inputs and calls discretize() on a dialog that has not been run, then checks that
// candidate, assignments, label and statistics are still in their initial state.
TEST_F(DiscDialogTest, BeforeTheFirstEditNothingIsComputed) {
	HyrDiscDialog dialog(m_widget);
	// the constructor's stretch factor puts the slider at 10
	EXPECT_EQ(lineText(dialog, "lineEditDetail"), "1.3");
	EXPECT_EQ(dialog.findChild<QSlider *>("horizontalSliderDetail")->value(), 10);
	// The slider still writes its factor to the field, 1 + 0.03 * 40 = 2.200 as checked below;
	// what waits for the first edit is the computation.
	dialog.findChild<QSlider *>("horizontalSliderDetail")->setValue(40);
	dialog.findChild<QRadioButton *>("radioButtonEquidistant")->setChecked(true);
	dialog.findChild<QSpinBox *>("spinBoxEquiElementCount")->setValue(7);
	dialog.discretize();
	// Equality with a default-constructed grid shows that no part of the candidate was filled in.
	EXPECT_TRUE(dialog.m_disc == HYGRION::Disc());
	EXPECT_TRUE(dialog.m_assignments.empty());
	EXPECT_EQ(label(dialog), "");
	EXPECT_EQ(lineText(dialog, "lineEditGridCount"), "");
	EXPECT_FALSE(dialog.checkInput(false));
	EXPECT_EQ(lineText(dialog, "lineEditDetail"), "2.200");
	EXPECT_EQ(lineText(dialog, "lineEditMinWidth"), "1");
	EXPECT_EQ(lineText(dialog, "lineEditMaxWidth"), "50");
	EXPECT_EQ(dialog.windowTitle().toStdString(), "Automatic grid generation");
}


// Each case sets up a project, runs a dialog on it and checks message, candidate size and
// statistics. Where a run is refused or fails, the candidate must be the project's own grid again,
// with its assignments and the unrefined range.
TEST_F(DiscDialogTest, CandidateGridWithSizeGuardsFailuresAndStatistics) {
	using Assignment = HYGRION::Assignment;
	const char * const TOO_FINE = "The resulting grid would be too fine (memory consumption too large). "
								  "Discretization is not possible with the current settings.";
	// A marker, not a text the dialog shows. The loop replaces it by the message of the exception
	// that the assignment grid throws for this project.
	const char * const OWN_MESSAGE = "(the message of the assignment grid)";
	const char * const NOTHING_TO_REFINE = "Either material assignments are missing or no definitions/interfaces "
		"are assigned. Consequently, the grid will not be clustered anywhere. Auto-discretization is not possible.";
	// 3D materials reach through all slices
	auto block = [](unsigned int x2, unsigned int y2, unsigned int z2) {
		// The arguments are the last indices, not counts: block(99, 0, 2000) fills 100 x 1 x 2001
		// elements.
		Assignment a(Assignment::ST_MATERIAL);
		a.m_referenceName = "Brick";
		a.m_range.set(0, 0, 0, x2, y2, z2);
		return a;
	};
	struct Case {
		const char *				m_name;
		std::vector<double>			m_x, m_y, m_z;
		std::vector<Assignment>		m_assignments;
		bool						m_auto;
		int							m_direction;
		HYGRION::Range				m_range;
		/*! Equidistant element count of a manual run; -1: a variable grid with steps between
			0.5 and 1 um.
		*/
		int							m_count;
		const char *				m_label;
		/*! Number of x and y steps of the candidate. */
		std::size_t					m_nx, m_ny;
		// All elements of the grid, a slash, then those that carry a material: "2/1" is a grid of
		// two elements with one assigned.
		const char *				m_gridCount;
		/*! Also the candidate is the project's grid and list. */
		bool						m_projectGrid;
	};
	const std::vector<double> y200 = repeated(200, 0.005);
	const std::vector<double> x100 = repeated(100, 0.01);
	// Two limits are tested apart. 1001 x 200 = 200200 exceeds the one for the x-y plane, while
	// the 100 x 100 plane of the 3D cases stays far below it, so that 2001 slices can fail on the
	// total alone.
	const Case cases[] = {
		// 1000 x 200 = 200000 elements in the x-y plane: the limit itself
		{ "1000 x 200 is accepted", { 1.0 }, y200, { 1 }, { block(0, 199, 0) }, false, 1, cells(0, 0, 0, 199), 1000, "",
		  1000, 200, "200000/200000", false },
		{ "1001 x 200 is refused", { 1.0 }, y200, { 1 }, { block(0, 199, 0) }, false, 1, cells(0, 0, 0, 199), 1001,
		  TOO_FINE, 1, 200, "200/200", true },
		// 100 x 100 x 2001 = 20,010,000 elements: above the total limit of 20 million
		{ "100 x 100 x 2001 is refused", x100, { 1.0 }, repeated(2001, 0.001), { block(99, 0, 2000) }, false, 2,
		  cells(0, 0, 99, 0), 100, TOO_FINE, 100, 1, "200100/200100", true },
		{ "100 x 100 x 10 passes", x100, { 1.0 }, repeated(10, 0.1), { block(99, 0, 9) }, false, 2, cells(0, 0, 99, 0),
		  100, "", 100, 100, "100000/100000", false },
		// steps of at most 1 um on 1 m: a million of them, refused before they are computed
		{ "a maximum step of 1 um", { 1.0 }, { 0.5, 0.5 }, { 1 }, { block(0, 1, 0) }, false, 1, cells(0, 0, 0, 1), -1,
		  TOO_FINE, 1, 2, "2/2", true },
		{ "automatic generation with a maximum step of 1 um", { 0.6, 0.4 }, { 0.5 }, { 1 }, { block(0, 0, 0) }, true, 1,
		  cells(0, 0, 1, 0), -1, TOO_FINE, 2, 1, "2/1", true },
		{ "automatic without material assignments", { 0.1, 0.2, 0.3 }, { 0.1, 0.1 }, { 1 }, {}, true, 1,
		  cells(0, 0, 2, 1), 0, NOTHING_TO_REFINE, 3, 2, "6/0", true },
		{ "an assignment outside the grid", { 0.1, 0.2, 0.3 }, { 0.1, 0.1 }, { 1 }, { block(2, 1, 0), block(9, 1, 0) },
		  false, 1, cells(1, 0, 1, 1), 3, OWN_MESSAGE, 3, 2, "6/6", true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		std::string expectedLabel = c.m_label;
		// Compares the texts, since expectedLabel is a std::string. Only the marker leads to the
		// branch that bypasses setGrid for the assignments.
		if (expectedLabel != OWN_MESSAGE) {
			setGrid(c.m_x, c.m_y, c.m_z, c.m_assignments);
		}
		else {
			// the view refuses such a project: the list is put in place without announcing it
			setGrid(c.m_x, c.m_y, c.m_z, {});
			project().m_assignments.m_assignmentList = c.m_assignments;
			KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> grid;
			try {
				// Asks the same function for its message instead of repeating the wording here.
				// The first three arguments are the numbers of x, y and z steps; the second block
				// reaches x index 9 in a grid of three columns, so the call must throw.
				HYGRION::Disc::updateDiscAssignmentGrid(3, 2, 1, c.m_assignments,
														project().m_materials.m_materialReferences, grid);
				ADD_FAILURE() << "the fixture should not fit its grid";
			}
			catch (KOR::Exception & ex) {
				expectedLabel = ex.what();
			}
		}
		HyrDiscDialog dialog(m_widget);
		// equidistant before the first run: a variable grid of 3D cases would be large
		if (!c.m_auto && c.m_count > 0)
			dialog.findChild<QRadioButton *>("radioButtonEquidistant")->setChecked(true);
		// 0.0005 and 0.001 mm are 0.5 and 1 um; a 1 m column then needs at least 1 m / 1 um =
		// 1,000,000 steps.
		if (c.m_count < 0) {
			// in mm; set before the first run
			dialog.findChild<QLineEdit *>("lineEditMinWidth")->setText("0.0005");
			dialog.findChild<QLineEdit *>("lineEditMaxWidth")->setText("0.001");
		}
		std::string shown;
		runDialog(dialog, c.m_auto, c.m_direction, c.m_range, [&](HyrDiscDialog & d) {
			if (c.m_count > 0)
				child<QSpinBox>(d, "spinBoxEquiElementCount")->setValue(c.m_count);
			shown = label(d);
		});
		EXPECT_EQ(shown, expectedLabel);
		EXPECT_EQ(dialog.m_disc.m_xSteps.m_data.size(), c.m_nx);
		EXPECT_EQ(dialog.m_disc.m_ySteps.m_data.size(), c.m_ny);
		EXPECT_EQ(lineText(dialog, "lineEditGridCount"), c.m_gridCount);
		// After a refusal the range must also be the one handed in, because indices of the refused
		// grid would not fit the project's.
		if (c.m_projectGrid) {
			EXPECT_TRUE(dialog.m_disc == project().m_discretization);
			EXPECT_TRUE(dialog.m_assignments == project().m_assignments.m_assignmentList);
			EXPECT_TRUE(dialog.m_newRange == c.m_range);
		}
	}
}


// Checks that dividing a column loses no width: 0.1 / 3 has no exact binary form, yet the three
// steps must add up to the very double 0.1.
TEST_F(DiscDialogTest, EquidistantStepsReplaceTheColumnExactly) {
	HyrDiscDialog dialog(m_widget);
	dialog.findChild<QRadioButton *>("radioButtonEquidistant")->setChecked(true);
	// column 0 of the fixture, 0.1 m wide; three elements by default
	runDialog(dialog, false, 1, cells(0, 0, 0, 3), [](HyrDiscDialog &) {});
	const std::vector<double> & x = dialog.m_disc.m_xSteps.m_data;
	// Six columns less the divided one plus three new ones give 8. ASSERT protects the indexed
	// reads below.
	ASSERT_EQ(x.size(), 8u);
	// summed in index order they give the width exactly; the others are untouched
	EXPECT_EQ(x[0] + x[1] + x[2], 0.1);
	// Near, not equal: a step may differ from 0.1 / 3 in its last digits to make the sum come out
	// exactly.
	EXPECT_NEAR(x[0], 0.1 / 3, 1e-15);
	EXPECT_EQ(numbers({ x.begin() + 3, x.end() }), "0.2,0.1,0.3,0.2,0.1");
	// The new range marks the elements that replaced column 0, indices 0 to 2, over the same rows
	// as before.
	EXPECT_EQ(dialog.m_newRange.x1, 0u);
	EXPECT_EQ(dialog.m_newRange.x2, 2u);
	EXPECT_EQ(dialog.m_newRange.y2, 3u);
	// the materials moved with the grid: Brick now over columns 0-6
	EXPECT_EQ(dialog.m_assignments[0].m_range.x2, 6u);
}


TEST_F(DiscDialogTest, StatisticsOfTheRefinedRange) {
	// hand-checked: column 0 (0.25 m) in 4 elements of 0.0625 m; 5 x 2 x 1 = 10 elements, of
	// which the 4 x 2 new ones carry Brick
	setGrid({ 0.25, 0.5 }, { 0.125, 0.375 }, { 1 }, { range(HYGRION::Assignment::ST_MATERIAL, "Brick", 0, 0, 0, 1) });
	HyrDiscDialog dialog(m_widget);
	dialog.findChild<QRadioButton *>("radioButtonEquidistant")->setChecked(true);
	runDialog(dialog, false, 1, cells(0, 0, 0, 1), [](HyrDiscDialog & d) {
		child<QSpinBox>(d, "spinBoxEquiElementCount")->setValue(4);
	});
	// The count is taken over the whole grid, including the second column, which has no material.
	EXPECT_EQ(lineText(dialog, "lineEditGridCount"), "10/8");
	EXPECT_EQ(lineText(dialog, "lineEditGridMinDim"), "0.0625/0.125/1");
	// The largest x step is 0.0625 although the grid has a column of 0.5 m: both dimension fields
	// look at the refined range, unlike the element count.
	EXPECT_EQ(lineText(dialog, "lineEditGridMaxDim"), "0.0625/0.375/1");
}


TEST_F(DiscDialogTest, AFailingGridIsLoggedWithTheDialogsName) {
	// Created before the dialog runs, so that the message of the failing computation reaches it.
	test::ApplicationLog log;
	std::vector<HYGRION::Assignment> list = project().m_assignments.m_assignmentList;
	// Column index 17 lies beyond the fixture's six columns, so the assignment grid cannot be
	// built.
	list.push_back(range(HYGRION::Assignment::ST_MATERIAL, "Brick", 0, 0, 17, 1));
	// not announced: the view refuses such a project
	project().m_assignments.m_assignmentList = list;
	HyrDiscDialog dialog(m_widget);
	std::string shown;
	// OK is accepted although the computation failed. The label is read before the click, while
	// the message is on show.
	EXPECT_EQ(runDialog(dialog, true, 1, cells(0, 0, 5, 3), [&](HyrDiscDialog & d) {
		shown = label(d);
		clickButton(d, QDialogButtonBox::Ok);
	}), QDialog::Accepted);
	EXPECT_NE(shown.find("out of grid range"), std::string::npos) << shown;
	// OK hands back the project's grid
	EXPECT_TRUE(dialog.m_disc == project().m_discretization);
	const std::string text = log.text();
	EXPECT_NE(text.find("[HyrDiscDialog::discretize]"), std::string::npos) << text;
}


// The dialog is not run; it serves as a holder of candidate and range, which the test fills
// directly. The preview is then drawn into an image and its pixels are searched for lines.
TEST(HyrDiscPreviewWidget, LinesOfTheCandidateRange) {
	// columns of 0.1 and 0.3 m in 400 pixels: 1000 px/m, lines at 0 and 100, the frame at 399
	HyrDiscDialog dialog(nullptr);
	dialog.m_disc.m_xSteps.m_data = { 0.5, 0.1, 0.3, 0.7 };
	dialog.m_disc.m_ySteps.m_data = { 0.2 };
	// Columns 1 and 2 are shown, 0.1 + 0.3 = 0.4 m. The outer widths 0.5 and 0.7 would change the
	// scale if they were counted in.
	dialog.m_newRange.set(1, 0, 0, 2, 0, 0);
	struct Case {
		const char *	m_name;
		bool			m_withDialog;
		const char *	m_columns;
	};
	const Case cases[] = {
		{ "with the dialog's candidate", true, "0 100 399" },
		{ "without dialog: plain white", false, "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		HyrDiscPreviewWidget preview;
		if (c.m_withDialog)
			preview.setDialog(&dialog);
		preview.resize(400, 200);
		// grab() paints the widget without showing it on a screen.
		const QImage image = preview.grab().toImage();
		// The expected positions hold for one image pixel per widget pixel; on a scaled display
		// the image would be wider and the scan would mean nothing.
		ASSERT_EQ(image.width(), 400);
		std::string columns;
		// Scans along y = 100, away from the horizontal frame lines at 0 and 199, which would
		// colour the whole row.
		for (int x = 0; x < image.width(); ++x)
			if (image.pixel(x, 100) != qRgb(255, 255, 255))
				columns += (columns.empty() ? "" : " ") + std::to_string(x);
		EXPECT_EQ(columns, c.m_columns);
		// the single row is framed at the bottom and top edge
		std::string rows;
		// Scans along x = 200, which lies between the vertical lines at 100 and 399.
		for (int y = 0; y < image.height(); ++y)
			if (image.pixel(200, y) != qRgb(255, 255, 255))
				rows += (rows.empty() ? "" : " ") + std::to_string(y);
		EXPECT_EQ(rows, c.m_withDialog ? "0 199" : "");
	}
}


TEST_F(DiscDialogTest, LengthsAndSizesShownWithoutRoundingNoise) {
	// a column of 0.1 + 0.2 m (0.30000000000000004 in doubles) in 7 equal elements: hand-checked,
	// each 0.3/7 m = 42.857142857142854... mm; shown with six significant digits, the whole text
	// also in the tool tip; the grid keeps its exact steps
	const double width = 0.1 + 0.2;
	const struct {
		QLocale::Language	m_language;
		const char *		m_distance;
		const char *		m_size;
		const char *		m_smallest;
		const char *		m_largest;
	} cases[] = {
		{ QLocale::English, "0.3 m", "42.8571", "0.0428571/0.125/1", "0.0428571/0.375/1" },
		{ QLocale::German, "0,3 m", "42,8571", "0,0428571/0,125/1", "0,0428571/0,375/1" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(QLocale::languageToString(c.m_language).toStdString());
		// Set before the dialog is built and kept until the end of the pass, so input and display
		// use one language; the next pass starts from the previous default again.
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		setGrid({ width, 0.5 }, { 0.125, 0.375 }, { 1 }, { range(HYGRION::Assignment::ST_MATERIAL, "Brick", 0, 0, 0, 1) });
		HyrDiscDialog dialog(m_widget);
		dialog.findChild<QRadioButton *>("radioButtonEquidistant")->setChecked(true);
		std::vector<double> candidate;
		runDialog(dialog, false, 1, cells(0, 0, 0, 1), [&candidate](HyrDiscDialog & d) {
			child<QSpinBox>(d, "spinBoxEquiElementCount")->setValue(7);
			candidate = d.m_disc.m_xSteps.m_data;
		});
		EXPECT_EQ(lineText(dialog, "lineEditGridDistance"), c.m_distance);
		EXPECT_EQ(lineText(dialog, "lineEditEquiElementSize"), c.m_size);
		EXPECT_EQ(lineText(dialog, "lineEditGridMinDim"), c.m_smallest);
		EXPECT_EQ(lineText(dialog, "lineEditGridMaxDim"), c.m_largest);
		for (const char * name : { "lineEditGridDistance", "lineEditGridMinDim", "lineEditGridMaxDim" })
			EXPECT_EQ(child<QLineEdit>(dialog, name)->toolTip().toStdString(), lineText(dialog, name)) << name;
		// the shown size is rounded, the grid is not: the steps of the exact size and the other column
		std::vector<double> exact;
		// The expected steps come from the unrounded size. Seven elements of the displayed 42.8571
		// mm give 0.2999997 m and would not fill the column, so a grid computed from the text
		// would differ.
		HYGRION::Disc::calcEquidistantSteps(width, width / 7, exact);
		exact.push_back(0.5);
		// Compared without tolerance, to show that rounding for display does not reach the grid.
		EXPECT_EQ(candidate, exact);
	}
}
