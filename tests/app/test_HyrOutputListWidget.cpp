/*
 * Drives the output list widget of the main window through its actions and checks the table, the
 * project data and the undo stack afterwards. An assignment needs two inputs that the tests set
 * separately: a current row in m_table, which supplies output and quantity, and a cell selection
 * in m_view, which supplies the range. The Assign actions turn these into an assignment in the
 * project, which the table, the assignment table and the highlighting then reflect. Actions that
 * open a modal dialog block until it closes, so a test::ModalScript holding the answers has to
 * exist before the trigger.
 */
#include <string>
#include <vector>

#include <QDockWidget>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSplitter>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <KOR_Quantity.h>

#include <HYGRION_Assignment.h>

#include "HyrCoordinateAssignmentSelectionDialog.h"
#include "HyrUndoAddOutput.h"
#include "HyrUndoModifyOutput.h"
#include "OutputsTestSupport.h"
#include "TestMessageCapture.h"
#include "UrlRecorder.h"

namespace {

using test::OutputDialogFields;

// The tests count on this starting project: Temperature, Heat flux and Rain in rows 0 to 2, and
// three output assignments. Temperature covers the elements 0 0 to 5 4, Heat flux the right side
// of column 7, and the third refers to 'Someone else', a name that no listed output has.
class OutputList : public test::OutputsTest {
protected:
	void SetUp() override {
		test::OutputsTest::SetUp();
		// A direct child wins over a table of the same name deeper in the widget tree; the
		// recursive search below is only the fallback.
		m_table = m_list->findChild<QTableWidget *>("tableWidget", Qt::FindDirectChildrenOnly);
		if (m_table == nullptr)
			m_table = m_list->findChild<QTableWidget *>("tableWidget");
		// A fatal failure in SetUp() keeps gtest from running the test body, so the tests use
		// m_table without checking it again.
		ASSERT_NE(m_table, nullptr);
	}

	// Looks in m_list. This overload hides the two-argument one of the base class, so a lookup in
	// another widget must be qualified, as the help test does for m_gridList.
	QAction * action(const char * name) { return test::OutputsTest::action(m_list, name); }
	// Column 1 holds the names. A leading "~" marks an output without assignments: "~Rain" reads
	// "Rain" once it has been assigned.
	std::vector<std::string> rows() const { return test::OutputsTest::rows(m_table, 1); }

	/*! The enabled states of Assign, left, right, bottom and top as "1" and "0". */
	std::string assignStates() {
		std::string s;
		// The case tables depend on this order. "11001", for instance, means that Assign, left and
		// top are enabled while right and bottom are not.
		for (const char * name : { "actionAssign", "actionAssignLeft", "actionAssignRight", "actionAssignBottom",
								   "actionAssignTop" })
			s += action(name)->isEnabled() ? "1" : "0";
		return s;
	}
	/*! True when Edit, Duplicate and Remove are all enabled, false when all are disabled. */
	bool rowActionsEnabled() {
		const bool edit = action("actionEdit")->isEnabled();
		// A mixed state is reported as a failure here, so the single returned flag can stand for
		// the three actions.
		EXPECT_EQ(action("actionDuplicate")->isEnabled(), edit);
		EXPECT_EQ(action("actionRemove")->isEnabled(), edit);
		return edit;
	}

	/*! Selects the cells from column 'left' to 'right' and row 'bottom' to 'top'. */
	void selectCells(unsigned int left, unsigned int bottom, unsigned int right, unsigned int top) {
		// The rectangle takes top before bottom, unlike this helper: selectCells(2, 1, 5, 3)
		// builds rectangle(2, 3, 5, 1).
		m_view->selectCells(KOR::rectangle<unsigned int>(left, top, right, bottom));
	}

	/*! Gives output 'index' another quantity through an edit command. */
	void setQuantity(int index, const std::string & quantity) {
		// Works on a copy and hands it to a command, so the change lands on the undo stack and the
		// other values of the output are kept. The index must name an existing output, because
		// operator[] does not check it.
		HYGRION::OutputFile o = outputs()[static_cast<std::size_t>(index)];
		o.m_quantity = quantity;
		HyrUndoModifyOutput::createUndoAction(static_cast<unsigned int>(index), o);
	}

	/*! Triggers the action, the output dialog answered by 'body' (which may accept); returns the
		name the dialog proposed.
	*/
	QString triggerWithDialog(const char * actionName,
							  std::function<void(HyrOutputEditDialog *, OutputDialogFields &)> body = nullptr)
	{
		QString proposed;
		// The step runs while trigger() is still blocked in the dialog, which is why it may
		// capture locals by reference. The proposed name is read before 'body' can overwrite it.
		// Without a body, or with one that does not accept, the dialog counts as cancelled.
		test::ModalScript script({ test::outputDialogStep([&](HyrOutputEditDialog * d, OutputDialogFields & f) {
			proposed = f.m_name->text();
			if (body)
				body(d, f);
		}) });
		action(actionName)->trigger();
		EXPECT_EQ(script.count(), 1) << script.classes();
		return proposed;
	}

	/*! The output assignments as "<name> <location> <range>" texts, in list order (a range with
		both z indices 0 as "x1 y1 x2 y2").
	*/
	std::vector<std::string> outputAssignments() {
		std::vector<std::string> texts;
		// Assignments of other types are skipped. The location appears as its number: 0 for
		// elements, then 1 left, 2 right, 3 bottom and 4 top, so "Heat flux 2 7 0 7 3" is the
		// right side of column 7 in rows 0 to 3.
		for (const HYGRION::Assignment & a : project().m_assignments.m_assignmentList)
			if (a.m_type == HYGRION::Assignment::ST_OUTPUT)
				texts.push_back(a.m_referenceName + " " + std::to_string(a.m_location) + " " + a.m_range.toString());
		return texts;
	}

	QTableWidget * m_table = nullptr;
};

/*! Accepts the output dialog with the first grid. */
void acceptWithGrid(HyrOutputEditDialog * d, OutputDialogFields & f) {
	// Index 1 is the first real grid; the add test finds it stored as "hourly".
	f.m_grid->setCurrentIndex(1);
	d->accept();
}

} // namespace


TEST_F(OutputList, ShowsOutputsWithSwatchAndInformation) {
	QDockWidget * dock = m_window->findChild<QDockWidget *>("OutputDockWidget");
	ASSERT_NE(dock, nullptr);
	EXPECT_EQ(dock->widget(), m_list);
	EXPECT_EQ(rows(), std::vector<std::string>({ "Temperature", "Heat flux", "~Rain" }));
	EXPECT_EQ(m_table->columnCount(), 2);
	EXPECT_EQ(m_table->columnWidth(0), 18);
	// The swatch cell cannot be selected, only the name cell can. The tests therefore make rows
	// current through column 1.
	EXPECT_EQ(m_table->item(0, 0)->flags(), Qt::ItemIsEnabled);
	EXPECT_EQ(m_table->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	// the quantities' colours: Temperature #C04000, FluxHeatConduction #FF0000
	EXPECT_EQ(m_table->item(0, 0)->background().color(), QColor(0xc0, 0x40, 0x00));
	EXPECT_EQ(m_table->item(1, 0)->background().color(), QColor(0xff, 0x00, 0x00));
	EXPECT_EQ(m_table->item(1, 0)->background().style(), Qt::SolidPattern);
	EXPECT_TRUE(m_table->item(1, 0)->icon().isNull());
	EXPECT_EQ(m_table->item(1, 1)->toolTip(),
			  "<html><body><table><tr><td>Quantity:</td><td><i>FluxHeatConduction</i></td></tr>"
			  "<tr><td>Output grid:</td><td><i>daily</i></td></tr>"
			  "<tr><td>Spatial integration:&nbsp;</td><td><i>Single</i></td></tr>"
			  "<tr><td>Time integration:</td><td><i>Mean</i></td></tr></table></body></html>");
	// nothing current yet
	EXPECT_FALSE(rowActionsEnabled());
	EXPECT_EQ(assignStates(), "00000");
	EXPECT_TRUE(action("actionAdd")->isEnabled());

	// an unknown quantity, a grid name with markup and types without keyword
	HYGRION::OutputFile rain = outputs()[2];
	rain.m_quantity = "Nonsense";
	rain.m_gridName = "A<B & <i>C</i>";
	rain.m_spaceType = HYGRION::OutputFile::NUM_SPACE;
	rain.m_timeType = HYGRION::OutputFile::NUM_TIME;
	HyrUndoModifyOutput::createUndoAction(2, rain);
	const QTableWidgetItem * swatch = m_table->item(2, 0);
	EXPECT_FALSE(swatch->icon().isNull());
	EXPECT_EQ(swatch->toolTip(), "Invalid/unknown quantity.");
	EXPECT_EQ(swatch->background().style(), Qt::NoBrush);
	const QString tip = m_table->item(2, 1)->toolTip();
	EXPECT_TRUE(tip.contains("<i>A&lt;B &amp; &lt;i&gt;C&lt;/i&gt;</i>")) << tip.toStdString();
	// Rendering the tooltip proves the escaping from the reader's side: the markup in the grid
	// name has to come out as literal text. simplified() folds the line breaks and the
	// non-breaking space into single blanks. The two types without a keyword show as "---".
	QTextDocument shown;
	shown.setHtml(tip);
	EXPECT_EQ(shown.toPlainText().simplified(),
			  "Quantity: Nonsense Output grid: A<B & <i>C</i> Spatial integration: --- Time integration: ---");
}


TEST_F(OutputList, AddAndDuplicateProposeFreeNames) {
	EXPECT_EQ(triggerWithDialog("actionAdd", acceptWithGrid), "New output");
	EXPECT_EQ(stack().undoText(), "New output added");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Temperature", "Heat flux", "~Rain", "~New output" }));
	EXPECT_EQ(m_table->currentRow(), 3);
	EXPECT_TRUE(rowActionsEnabled());
	EXPECT_EQ(outputs()[3].m_quantity, "Temperature");
	EXPECT_EQ(outputs()[3].m_gridName, "hourly");
	// cancelled: no command
	const int steps = stack().count();
	// "New output" is taken by the step above, so the next free name carries the number 2.
	EXPECT_EQ(triggerWithDialog("actionAdd"), "New output [2]");
	EXPECT_EQ(stack().count(), steps);

	// duplicates: the base first, then the first free number
	HYGRION::OutputFile third = outputs()[0];
	// With row 0 renamed, nothing is called plain "Temperature" any more. The duplicate must drop
	// the "[3]" and propose that base name instead of counting on to 4.
	third.m_name = "Temperature [3]";
	HyrUndoModifyOutput::createUndoAction(0, third);
	m_table->setCurrentCell(0, 1);
	EXPECT_EQ(triggerWithDialog("actionDuplicate", [](HyrOutputEditDialog * d, OutputDialogFields &) { d->accept(); }),
			  "Temperature");
	EXPECT_EQ(stack().undoText(), "New output added");
	EXPECT_EQ(m_table->currentRow(), 4);
	HYGRION::OutputFile copy = outputs()[4];
	EXPECT_EQ(copy.m_name, "Temperature");
	// Giving the copy the original's name leaves the name out of the comparison, so operator==
	// checks the remaining values.
	copy.m_name = third.m_name;
	EXPECT_TRUE(copy == third) << "the copy keeps quantity, types, unit and grid";
	// Fills the gap at 2. With "Temperature", "[2]" and "[3]" all in use, the next proposal has to
	// be "[4]".
	HYGRION::OutputFile second = third;
	second.m_name = "Temperature [2]";
	(new HyrUndoAddOutput("add", second))->push();
	m_table->setCurrentCell(0, 1);
	EXPECT_EQ(triggerWithDialog("actionDuplicate"), "Temperature [4]");
	// the copy is a new output: the original's own name is refused
	m_table->setCurrentCell(1, 1);
	{
		// Only one answer is scripted, yet two modal windows are expected: the dialog itself and
		// the message that its accept() raises about the duplicate name. m_seen[1] is that
		// message.
		test::ModalScript script({ test::outputDialogStep([](HyrOutputEditDialog * d, OutputDialogFields & f) {
			f.m_name->setText("Heat flux");
			d->accept();
		}) });
		action("actionDuplicate")->trigger();
		ASSERT_EQ(script.count(), 2) << script.classes();
		EXPECT_EQ(script.m_seen[1].m_text, "The ID name 'Heat flux' exists already. Please select a different ID name!");
	}

	// an empty project: nothing to act on, Add proposes the name unchanged
	handler().destroyProject();
	handler().createProject();
	// The project was exchanged directly at the handler and not by a command, so the replacement
	// is announced explicitly before the widget is examined.
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_FALSE(rowActionsEnabled());
	EXPECT_EQ(assignStates(), "00000");
	EXPECT_EQ(triggerWithDialog("actionAdd"), "New output");
}


TEST_F(OutputList, AssignActionsFollowTheQuantityType) {
	// The manager belongs to the settings singleton. INTERFACE and LOAD get a quantity of their
	// own here, so that the table below also covers the types for which nothing may be assigned.
	KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	quantities.addOrReplaceQuantity(KOR::Quantity(KOR::Quantity::INTERFACE, "TestInterface", "", KOR::Unit("W/m2"), KOR::Color()));
	quantities.addOrReplaceQuantity(KOR::Quantity(KOR::Quantity::LOAD, "TestLoad", "", KOR::Unit("W/m2"), KOR::Color()));
	struct Case {
		const char *	quantity;
		const char *	states;		// Assign, left, right, bottom, top
	};
	const Case cases[] = {
		{ "Temperature", "10000" },			// STATE: elements only
		{ "ThermalLoad", "10000" },			// SOURCE: elements only
		{ "FluxHeatConduction", "11111" },	// FLUX: both
		{ "FluxRain", "01111" },			// BCFLUX: sides only
		{ "TestInterface", "00000" },
		{ "TestLoad", "00000" },
	};
	// Row 2 carries the quantity under test, while row 0 stays on Temperature as the contrast for
	// switching rows.
	m_table->setCurrentCell(2, 1);
	for (const Case & c : cases) {
		setQuantity(2, c.quantity);
		// rows 1 to 3 of columns 2 to 5 lie inside the brick: every side has material on both sides
		selectCells(2, 1, 5, 3);
		EXPECT_EQ(assignStates(), c.states) << c.quantity;
		// the current row's quantity counts, also when it changes without a new selection
		m_table->setCurrentCell(0, 1);
		// Only the current row changes here, the cell selection stays. Going to row 0 must give
		// the STATE result "10000", and coming back must restore the states of the case.
		EXPECT_EQ(assignStates(), "10000") << c.quantity;
		m_table->setCurrentCell(2, 1);
		EXPECT_EQ(assignStates(), c.states) << c.quantity;
	}

	// an unknown quantity is logged and allows both
	test::MessageCapture messages;
	// Capturing starts just before this edit, so the entries checked below stem from the unknown
	// quantity and not from the cases above.
	setQuantity(2, "Nonsense");
	selectCells(2, 1, 5, 3);
	EXPECT_EQ(assignStates(), "11111");
	ASSERT_FALSE(messages.m_entries.empty());
	EXPECT_EQ(messages.m_entries.back().text, "Quantity 'Nonsense' is not recognized.");
	EXPECT_EQ(messages.m_entries.back().type, KOR::MSG_ERROR);
	EXPECT_EQ(messages.m_entries.back().functionId, "[HyrOutputListWidget::onSelectionCleared]");

	// nothing selected (a rebuilt view drops its selection), or no current output: nothing to assign
	handler().setModified(HYR_MODIFICATION_GRID, nullptr);
	// Confirms that the selection is really gone; otherwise the "00000" below would not show that
	// a missing selection disables the actions.
	EXPECT_TRUE(m_view->m_selectionBorderTypes.empty());
	EXPECT_EQ(assignStates(), "00000");
	selectCells(2, 1, 5, 3);
	EXPECT_EQ(assignStates(), "11111");
	// The cells are still selected at this point, so it is the missing current output alone that
	// switches the actions off.
	m_table->setCurrentCell(-1, -1);
	EXPECT_EQ(assignStates(), "00000");
}


TEST_F(OutputList, SideActionsNeedMaterialOnTheSideAndNoVoidFacingMaterial) {
	struct Case {
		unsigned int	left, bottom, right, top;
		const char *	states;		// Assign, left, right, bottom, top
	};
	// The grid has columns 0 to 7 and rows 0 to 4, and the cells 6 and 7 of row 4 are empty. A
	// side counts when it has material somewhere along it and no selected empty cell borders on
	// material across it. In the fourth case the bottom fails although columns 4 and 5 have
	// material, because the empty cell 6 lies above insulation.
	const Case cases[] = {
		{ 2, 1, 5, 3, "11111" },	// inside the brick
		{ 0, 0, 7, 4, "11111" },	// the whole grid: material on every side, nothing beyond
		{ 6, 4, 7, 4, "10000" },	// the empty cells: void facing material left and below, void at the edge
		{ 4, 4, 6, 4, "11001" },	// right: void next to void; bottom: void above insulation
		{ 5, 3, 7, 4, "11111" },	// right and top: material and void cells at the edge
	};
	// A FLUX quantity permits elements and sides alike, so a "0" in these cases can only come from
	// the geometry.
	m_table->setCurrentCell(1, 1);	// FluxHeatConduction
	for (const Case & c : cases) {
		selectCells(c.left, c.bottom, c.right, c.top);
		EXPECT_EQ(assignStates(), c.states) << c.left << " " << c.bottom << " " << c.right << " " << c.top;
	}
}


TEST_F(OutputList, AssignAppendsOneAssignmentAndKeepsTheSelection) {
	m_table->setCurrentCell(2, 1);	// "Rain", unassigned
	setQuantity(2, "FluxHeatConduction");
	struct Case {
		const char *	action;
		const char *	assignment;
	};
	// For the selection 2 1 to 5 3, a side assignment shrinks the range to the cells along that
	// side: left keeps column 2 ("2 1 2 3") and top keeps row 3 ("2 3 5 3"). Assign stores the
	// full range.
	const Case cases[] = {
		{ "actionAssignLeft", "Rain 1 2 1 2 3" },
		{ "actionAssignTop", "Rain 4 2 3 5 3" },
		{ "actionAssignRight", "Rain 2 5 1 5 3" },
		{ "actionAssignBottom", "Rain 3 2 1 5 1" },
		{ "actionAssign", "Rain 0 2 1 5 3" },		// several cells: no question
		{ "actionAssign", "Rain 0 2 1 5 3" },		// twice: a second, equal assignment
	};
	// Begins with the assignments already in the project. Comparing complete lists shows that each
	// action appends one entry at the end and leaves the earlier ones alone.
	std::vector<std::string> expected = outputAssignments();
	for (const Case & c : cases) {
		selectCells(2, 1, 5, 3);
		// An empty script answers nothing; its count of 0 proves that no dialog came up.
		test::ModalScript script;
		action(c.action)->trigger();
		EXPECT_EQ(script.count(), 0) << script.classes();
		expected.push_back(c.assignment);
		EXPECT_EQ(outputAssignments(), expected) << c.action;
		EXPECT_EQ(stack().undoText(), "Assigned output file 'Rain'");
		// the same cells again, to go on assigning
		EXPECT_EQ(m_view->m_selectedRect, KOR::rectangle<unsigned int>(2, 3, 5, 1)) << c.action;
		EXPECT_EQ(assignStates(), "11111") << c.action;
	}
	EXPECT_EQ(rows(), std::vector<std::string>({ "Temperature", "Heat flux", "Rain" }));
	const HYGRION::Assignment & last = project().m_assignments.m_assignmentList.back();
	EXPECT_EQ(last.m_type, HYGRION::Assignment::ST_OUTPUT);
	// Without a coordinate the position stays at zero; only the coordinate choice for a single
	// cell fills it in.
	EXPECT_EQ(last.m_x, 0.0);
	EXPECT_EQ(last.m_y, 0.0);
	// each assignment is a step of its own
	stack().undo();
	// One undo takes back just the second of the two equal assignments, so equal entries are not
	// merged into one step.
	expected.pop_back();
	EXPECT_EQ(outputAssignments(), expected);
}


TEST_F(OutputList, SingleCellAssignAsksForElementOrCoordinate) {
	m_table->setCurrentCell(0, 1);	// Temperature
	const std::vector<std::string> before = outputAssignments();
	// Builds a script step. The two flags are captured by value because the step runs after this
	// call has returned. The proposed coordinates are checked at each opening, so a value left
	// over from an earlier answer would be noticed.
	auto answer = [](bool coordinate, bool ok) {
		return [coordinate, ok](QWidget * w) {
			HyrCoordinateAssignmentSelectionDialog * d = qobject_cast<HyrCoordinateAssignmentSelectionDialog *>(w);
			ASSERT_NE(d, nullptr) << test::describeModal(w);
			// the centre of cell (1, 2): 0.1 + 0.05 m across, 0.4 + 0.1 m up
			EXPECT_NEAR(d->findChild<QLineEdit *>("lineEditX")->text().toDouble(), 0.15, 1e-12);
			EXPECT_NEAR(d->findChild<QLineEdit *>("lineEditY")->text().toDouble(), 0.5, 1e-12);
			d->findChild<QRadioButton *>(coordinate ? "radioButtonCoordinate" : "radioButtonElement")->setChecked(true);
			if (ok)
				d->accept();
			else
				d->reject();
		};
	};
	const int steps = stack().count();
	{
		// Left equals right and bottom equals top, a selection of exactly one cell. Only then does
		// Assign ask; the test above covers several cells.
		selectCells(1, 2, 1, 2);
		test::ModalScript script({ answer(true, false) });
		action("actionAssign")->trigger();
		EXPECT_EQ(script.classes(), "HyrCoordinateAssignmentSelectionDialog");
		EXPECT_EQ(stack().count(), steps);
		EXPECT_EQ(outputAssignments(), before);
	}
	{
		// The cells are not selected again here or in the next block: the selection has to survive
		// both a cancelled and a completed assignment.
		test::ModalScript script({ answer(true, true) });
		action("actionAssign")->trigger();
		EXPECT_EQ(script.count(), 1);
		const HYGRION::Assignment & a = project().m_assignments.m_assignmentList.back();
		EXPECT_EQ(a.m_location, HYGRION::Assignment::SL_COORDINATE);
		EXPECT_EQ(a.m_referenceName, "Temperature");
		EXPECT_DOUBLE_EQ(a.m_x, 0.15);
		EXPECT_DOUBLE_EQ(a.m_y, 0.5);
		EXPECT_EQ(a.m_z, 0.0);
		// A coordinate assignment still records its cell as the range, next to the exact position.
		EXPECT_EQ(a.m_range.toString(), "1 2 1 2");
	}
	{
		test::ModalScript script({ answer(false, true) });
		action("actionAssign")->trigger();
		EXPECT_EQ(script.count(), 1);
		EXPECT_EQ(outputAssignments().back(), "Temperature 0 1 2 1 2");
	}
	// Three openings, two commands: the cancelled one left no step behind.
	EXPECT_EQ(stack().count(), steps + 2);
	// The dialog is kept as a child of the list and reused, so three openings leave one instance.
	EXPECT_EQ(m_list->findChildren<HyrCoordinateAssignmentSelectionDialog *>().size(), 1);
}


TEST_F(OutputList, RemoveTakesTheOutputAndItsAssignmentsInOneStep) {
	const std::string before = text();
	m_table->setCurrentCell(0, 1);
	action("actionRemove")->trigger();
	EXPECT_EQ(stack().undoText(), "Removed definition 'Temperature' of type 'Output File'");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heat flux", "~Rain" }));
	// Only the assignments that refer to the removed output go. The one for 'Someone else' stays,
	// although no output has that name.
	EXPECT_EQ(outputAssignments(), std::vector<std::string>({ "Heat flux 2 7 0 7 3", "Someone else 0 0 0 0 0" }));
	EXPECT_EQ(m_table->currentRow(), 0);
	EXPECT_TRUE(rowActionsEnabled());
	stack().undo();
	// Comparing the whole project text shows that one undo brings back the output and its
	// assignments in their old places.
	EXPECT_EQ(text(), before);
	EXPECT_EQ(rows(), std::vector<std::string>({ "Temperature", "Heat flux", "~Rain" }));

	// the last rows go; then only Add, Help and the toggle remain
	for (int i = 0; i < 3; ++i) {
		// Removes from the end, so the index is recomputed for each round. Each removal is one
		// command, and the three undo calls below restore the full project.
		m_table->setCurrentCell(m_table->rowCount() - 1, 1);
		action("actionRemove")->trigger();
	}
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_FALSE(rowActionsEnabled());
	EXPECT_EQ(assignStates(), "00000");
	for (const char * name : { "actionAdd", "actionHelp", "actionToggleAssignmentWindow" })
		EXPECT_TRUE(action(name)->isEnabled()) << name;
	for (int i = 0; i < 3; ++i)
		stack().undo();
	EXPECT_EQ(text(), before);
}


TEST_F(OutputList, EditChangesTheProjectOnlyThroughOkAndRenamesTheAssignments) {
	const std::string before = text();
	m_table->setCurrentCell(0, 1);
	const int steps = stack().count();
	// Ok without a change: one step, the project as before
	EXPECT_EQ(triggerWithDialog("actionEdit", [](HyrOutputEditDialog * d, OutputDialogFields &) { d->accept(); }),
			  "Temperature");
	EXPECT_EQ(stack().count(), steps + 1);
	EXPECT_EQ(stack().undoText(), "Modify output");
	EXPECT_EQ(text(), before);
	// Cancel: nothing
	triggerWithDialog("actionEdit", [](HyrOutputEditDialog *, OutputDialogFields & f) { f.m_name->setText("Other"); });
	// The count still includes the step of the unchanged Ok, and the cancelled rename has added
	// none to it.
	EXPECT_EQ(stack().count(), steps + 1);
	EXPECT_EQ(text(), before);
	// one change: exactly that value
	triggerWithDialog("actionEdit", [](HyrOutputEditDialog * d, OutputDialogFields & f) {
		OutputDialogFields::choose(f.m_space, HYGRION::OutputFile::SPACE_MEAN);
		d->accept();
	});
	EXPECT_EQ(outputs()[0].m_spaceType, HYGRION::OutputFile::SPACE_MEAN);
	// Takes back only the change of the space type. The earlier Ok step stays on the stack, but
	// since it changed nothing the text equals the starting one.
	stack().undo();
	EXPECT_EQ(text(), before);

	// a rename reaches the assignments: the row stays assigned
	triggerWithDialog("actionEdit", [](HyrOutputEditDialog * d, OutputDialogFields & f) {
		f.m_name->setText("Brick temperature");
		d->accept();
	});
	EXPECT_EQ(rows(), std::vector<std::string>({ "Brick temperature", "Heat flux", "~Rain" }));
	// The assignment refers to its output by name. Had the rename not been carried over, the row
	// would turn into "~Brick temperature".
	EXPECT_EQ(outputAssignments().front(), "Brick temperature 0 0 0 5 4");
	EXPECT_EQ(m_table->item(0, 1)->foreground().color(), QColor(Qt::black));
	EXPECT_EQ(m_table->currentRow(), 0);

	// a double click and editDefinition() edit as well; one dialog serves every edit
	QString proposed;
	// The steps are used in order and together build "Heat flux|Rain". The names "Nope" and "rain"
	// match no output, as case matters, so they must open nothing; a third dialog would raise the
	// count above 2.
	test::ModalScript script({ test::outputDialogStep([&](HyrOutputEditDialog *, OutputDialogFields & f) { proposed = f.m_name->text(); }),
							   test::outputDialogStep([&](HyrOutputEditDialog *, OutputDialogFields & f) { proposed += "|" + f.m_name->text(); }) });
	m_table->setCurrentCell(1, 1);
	emit m_table->cellDoubleClicked(1, 1);
	m_list->editDefinition("Rain");
	m_list->editDefinition("Nope");
	m_list->editDefinition("rain");
	EXPECT_EQ(script.count(), 2) << script.classes();
	EXPECT_EQ(proposed, "Heat flux|Rain");
	// editDefinition("Rain") has made row 2 current, and the two unmatched names have not moved
	// it.
	EXPECT_EQ(m_table->currentRow(), 2);
	EXPECT_EQ(m_list->findChildren<HyrOutputEditDialog *>().size(), 1);
}


TEST_F(OutputList, CurrentOutputsAssignmentsAreHighlighted) {
	std::vector<std::vector<HYGRION::Assignment>> highlighted;
	// Declared after 'highlighted' and thus destroyed before it, which cuts the connection while
	// the vector that the lambda refers to still exists.
	QObject context;
	QObject::connect(m_window.get(), &HyrMainWindow::assignmentsHighlighted, &context,
					 [&highlighted](const std::vector<HYGRION::Assignment> & a) { highlighted.push_back(a); });
	m_table->setCurrentCell(1, 1);
	ASSERT_EQ(highlighted.size(), 1u);
	ASSERT_EQ(highlighted[0].size(), 1u);
	EXPECT_EQ(highlighted[0][0].m_referenceName, "Heat flux");
	EXPECT_EQ(highlighted[0][0].m_location, HYGRION::Assignment::SL_RIGHT);
	m_table->setCurrentCell(2, 1);
	// An output without assignments still emits, with an empty list, so a receiver can drop the
	// previous highlighting.
	ASSERT_EQ(highlighted.size(), 2u);
	EXPECT_TRUE(highlighted[1].empty());
	// a click on the current row highlights again
	emit m_table->clicked(m_table->model()->index(2, 1));
	EXPECT_EQ(highlighted.size(), 3u);
}


TEST_F(OutputList, AssignmentTableShowsOutputAssignmentsAndCanBeHidden) {
	QTableWidget * assignments = m_list->findChild<QTableWidget *>("tableWidgetAssignments");
	ASSERT_NE(assignments, nullptr);
	// The third row belongs to 'Someone else': the table lists output assignments even when no
	// output of that name exists.
	EXPECT_EQ(assignments->rowCount(), 3);
	m_table->setCurrentCell(1, 1);
	selectCells(2, 1, 5, 3);
	action("actionAssign")->trigger();
	EXPECT_EQ(assignments->rowCount(), 4) << "re-read at every modification";

	// A list of its own, created without the main window, is sized and shown first, because a
	// splitter has meaningful sizes only once it has been laid out.
	HyrOutputListWidget standalone(nullptr, nullptr);
	standalone.resize(300, 500);
	standalone.show();
	QSplitter * splitter = standalone.findChild<QSplitter *>("splitter");
	QAction * toggle = test::OutputsTest::action(&standalone, "actionToggleAssignmentWindow");
	// The upper pane, the output table, cannot be collapsed; only the assignment pane at index 1
	// goes down to size 0.
	EXPECT_FALSE(splitter->isCollapsible(0));
	standalone.setAssignmentWindowVisible(false);
	EXPECT_FALSE(toggle->isChecked());
	EXPECT_EQ(splitter->sizes().value(1), 0);
	toggle->trigger();
	EXPECT_TRUE(toggle->isChecked());
	const QList<int> sizes = splitter->sizes();
	ASSERT_EQ(sizes.size(), 2);
	// Showing the pane again gives it about 40 percent of the height. The splitter handle is not
	// part of sizes(), and the tolerance absorbs rounding to whole pixels.
	EXPECT_NEAR(double(sizes[1]) / (sizes[0] + sizes[1]), 0.4, 0.02);
	toggle->trigger();
	EXPECT_EQ(splitter->sizes().value(1), 0);
}


TEST_F(OutputList, DeleteKeyRemovesWhileTheTableHasTheFocus) {
	m_window->show();
	m_window->activateWindow();
	QElapsedTimer timer;
	timer.start();
	// Activation is up to the window system and arrives as an event, so the loop keeps processing
	// events for at most 5 seconds. Without an active window the table could not get the keyboard
	// focus.
	while (!m_window->isActiveWindow() && timer.elapsed() < 5000)
		QCoreApplication::processEvents();
	ASSERT_TRUE(m_window->isActiveWindow());
	QDockWidget * dock = m_window->findChild<QDockWidget *>("OutputDockWidget");
	// The dock may be hidden or covered by another tab, and a widget that is not visible does not
	// receive the focus.
	dock->show();
	dock->raise();
	m_table->setFocus();
	QCoreApplication::processEvents();
	ASSERT_TRUE(m_table->hasFocus());
	m_table->setCurrentCell(2, 1);
	QTest::keyClick(m_table, Qt::Key_Delete);
	EXPECT_EQ(stack().undoText(), "Removed definition 'Rain' of type 'Output File'");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Temperature", "Heat flux" }));
}


TEST_F(OutputList, HelpOpensTheOutputsTopic) {
	test::UrlRecorder urls;
	action("actionHelp")->trigger();
	// The grid list shares the help topic, so both requests have to lead to the same address, in
	// the order they were triggered.
	test::OutputsTest::action(m_gridList, "actionHelp")->trigger();
	ASSERT_EQ(urls.m_urls.size(), 2);
	const QUrl expected(HyrSettings::instance().helpUrl(HyrSettings::URL_HELPER_OUTPUTS), QUrl::TolerantMode);
	EXPECT_EQ(urls.m_urls[0], expected);
	EXPECT_EQ(urls.m_urls[1], expected);
}
