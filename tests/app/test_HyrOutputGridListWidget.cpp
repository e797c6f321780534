/*
 * Checks the docked list of output grids: which grids it marks as used, when its actions are
 * enabled, and how adding, copying, editing and removing grids reach the project, its outputs and
 * the undo stack. The tests trigger the list's own actions, and a script prepared beforehand
 * answers the interval dialog. Afterwards they compare the table, the project and the stack, and
 * in places undo the step and compare the project text with the one taken before. In the expected
 * rows a leading '~' marks a grid that no output names.
 */
#include <string>
#include <vector>

#include <QDockWidget>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <HYGRION_OutputGrid.h>

#include "CommandTestSupport.h"
#include "HyrScheduleEditDialog.h"
#include "HyrUndoModifyOutput.h"
#include "OutputsTestSupport.h"

namespace {

class OutputGridList : public test::OutputsTest {
protected:
	void SetUp() override {
		test::OutputsTest::SetUp();
		m_table = m_gridList->findChild<QTableWidget *>("tableWidget");
		// A fatal failure in SetUp() keeps the test body from running, so the tests can use
		// m_table without a check.
		ASSERT_NE(m_table, nullptr);
	}

	QAction * action(const char * name) { return test::OutputsTest::action(m_gridList, name); }
	std::vector<std::string> rows() const { return test::OutputsTest::rows(m_table, 0); }
	// The three actions that need a current row have to agree; their common state is returned.
	bool rowActionsEnabled() {
		const bool edit = action("actionEdit")->isEnabled();
		EXPECT_EQ(action("actionDuplicate")->isEnabled(), edit);
		EXPECT_EQ(action("actionRemove")->isEnabled(), edit);
		return edit;
	}

	/*! Runs 'trigger', the interval dialog answered: renamed when 'rename' is given, then OK
		(or Cancel). Returns the name the dialog proposed.
	*/
	QString withDialog(const std::function<void()> & trigger, bool ok, const QString & rename = QString()) {
		// Filled by the step through a reference, which works because the step runs inside
		// trigger(), while this function is still active.
		QString proposed;
		test::ModalScript script({ [&](QWidget * w) {
			HyrScheduleEditDialog * d = qobject_cast<HyrScheduleEditDialog *>(w);
			if (d == nullptr) {
				ADD_FAILURE() << test::describeModal(w);
				test::closeModal(w);
				return;
			}
			EXPECT_EQ(d->windowTitle(), "Edit output grid");
			QLineEdit * name = d->findChild<QLineEdit *>("lineEditName");
			// Read before any renaming, so the caller gets the name the list proposed and not the
			// one typed here.
			proposed = name->text();
			if (!rename.isEmpty())
				name->setText(rename);
			if (ok)
				d->accept();
			if (d->isVisible())
				d->reject();
		} });
		trigger();
		// A trigger that opens no dialog, or more than one, fails here.
		EXPECT_EQ(script.count(), 1) << script.classes();
		return proposed;
	}
	QString triggerWithDialog(const char * name, bool ok, const QString & rename = QString()) {
		return withDialog([this, name]() { action(name)->trigger(); }, ok, rename);
	}

	// One entry per output in project order, so a grid used twice appears twice.
	std::vector<std::string> gridNamesOfOutputs() {
		std::vector<std::string> names;
		for (const HYGRION::OutputFile & o : outputs())
			names.push_back(o.m_gridName);
		return names;
	}

	QTableWidget * m_table = nullptr;
};

} // namespace


TEST_F(OutputGridList, UnusedGridsAreGreyUntilAnOutputNamesThem) {
	QDockWidget * dock = m_window->findChild<QDockWidget *>("OutputGridsDockWidget");
	ASSERT_NE(dock, nullptr);
	EXPECT_EQ(dock->widget(), m_gridList);
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "daily", "~weekly" }));
	// The flags are compared exactly: without the editable flag a name cannot be typed into the
	// table and changes only through the dialog.
	EXPECT_EQ(m_table->item(0, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	EXPECT_FALSE(rowActionsEnabled());
	EXPECT_TRUE(action("actionAdd")->isEnabled());

	// an output that comes to name it (code 5) marks it used; undone, unused again
	HYGRION::OutputFile rain = outputs()[2];
	rain.m_gridName = "weekly";
	// Changes output 2 through the undo stack, so the list has to react to the change of an
	// output, not only of a grid.
	HyrUndoModifyOutput::createUndoAction(2, rain);
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "daily", "weekly" }));
	stack().undo();
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "daily", "~weekly" }));
	// names are compared exactly
	rain.m_gridName = "Weekly";
	HyrUndoModifyOutput::createUndoAction(2, rain);
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "daily", "~weekly" }));
}


TEST_F(OutputGridList, AddAndDuplicateProposeFreeNames) {
	EXPECT_EQ(triggerWithDialog("actionAdd", true), "New output grid");
	EXPECT_EQ(stack().undoText(), "New output grid added");
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "daily", "~weekly", "~New output grid" }));
	// The new grid is appended after rows 0 to 2 and becomes current, which enables the row
	// actions.
	EXPECT_EQ(m_table->currentRow(), 3);
	EXPECT_TRUE(rowActionsEnabled());
	// the interval the dialog proposes for a new grid: every hour until the end
	ASSERT_EQ(project().m_outputs.m_grids.back().m_intervals.size(), 1u);
	EXPECT_EQ(triggerWithDialog("actionAdd", true), "New output grid [2]");
	const int steps = stack().count();
	EXPECT_EQ(triggerWithDialog("actionAdd", false), "New output grid [3]");
	// The proposed name counted up to [3], but a cancelled dialog leaves no step and does not use
	// up the name.
	EXPECT_EQ(stack().count(), steps);

	// a copy keeps the intervals
	m_table->setCurrentCell(1, 0);
	EXPECT_EQ(triggerWithDialog("actionDuplicate", true), "daily [2]");
	HYGRION::OutputGrid copy = project().m_outputs.m_grids.back();
	EXPECT_EQ(copy.m_name, "daily [2]");
	EXPECT_TRUE(copy.m_intervals == project().m_outputs.m_grids[1].m_intervals);
	// Three grids, two added and the copy make six rows, so the copy is row 5.
	EXPECT_EQ(m_table->currentRow(), 5);

	// a project without grids
	handler().destroyProject();
	handler().createProject();
	// The list is refreshed by this notification, so it has to follow the creation of the new
	// project.
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_FALSE(rowActionsEnabled());
	EXPECT_EQ(triggerWithDialog("actionAdd", true), "New output grid");
	EXPECT_EQ(triggerWithDialog("actionAdd", false), "New output grid [2]");
}


TEST_F(OutputGridList, EditRenamesTheGridInTheOutputs) {
	const std::string before = text();
	m_table->setCurrentCell(1, 0);
	// a double click opens the interval dialog for the row
	EXPECT_EQ(withDialog([this]() { emit m_table->cellDoubleClicked(1, 0); }, true, "per day"), "daily");
	EXPECT_EQ(stack().undoText(), "Modified output grid");
	// Outputs 1 and 2 were both on "daily" and both follow, within the same undo step as the grid.
	EXPECT_EQ(gridNamesOfOutputs(), std::vector<std::string>({ "hourly", "per day", "per day" }));
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "per day", "~weekly" }));
	EXPECT_EQ(m_table->currentRow(), 1);
	stack().undo();
	EXPECT_EQ(text(), before);
	// Cancel changes nothing; Ok without a change is one step that changes nothing
	const int steps = stack().index();
	triggerWithDialog("actionEdit", false, "other");
	EXPECT_EQ(stack().index(), steps);
	triggerWithDialog("actionEdit", true);
	// The index is compared and not the count: the step undone above is still on the stack, and a
	// new step replaces it, which would leave the count unchanged.
	EXPECT_EQ(stack().index(), steps + 1);
	EXPECT_EQ(text(), before);
	// The dialog is created once and reused for later edits.
	EXPECT_EQ(m_gridList->findChildren<HyrScheduleEditDialog *>().size(), 1);
}


TEST_F(OutputGridList, RemovingAUsedGridAsksOnceNamingItsOutputs) {
	// Answers the removal question with No at first and records its title and text; m_yes switches
	// the answer during the test.
	test::RemovalAnswers answers(false);
	const std::string before = text();
	m_table->setCurrentCell(1, 0);
	action("actionRemove")->trigger();
	ASSERT_EQ(answers.m_texts.size(), 1u);
	EXPECT_EQ(answers.m_titles[0], "Removing used definition");
	EXPECT_EQ(answers.m_texts[0], "The output grid is still being used by the following output files: Heat flux, Rain. "
								  "Should it be deleted anyway?");
	EXPECT_EQ(text(), before);
	EXPECT_EQ(m_table->rowCount(), 3);

	answers.m_yes = true;
	action("actionRemove")->trigger();
	EXPECT_EQ(answers.m_texts.size(), 2u);
	EXPECT_EQ(stack().undoText(), "Removed output grid 'daily'");
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "~weekly" }));
	// the outputs on the grid go with it (an output without its grid cannot be read), with
	// their assignments, and the output list shows what is left
	ASSERT_EQ(outputs().size(), 1u);
	EXPECT_EQ(gridNamesOfOutputs(), std::vector<std::string>({ "hourly" }));
	for (const HYGRION::Assignment & a : project().m_assignments.m_assignmentList)
		EXPECT_NE(a.m_referenceName, "Heat flux");
	EXPECT_EQ(m_list->findChild<QTableWidget *>("tableWidget")->rowCount(), 1);
	// One undo brings back the grid, the outputs removed with it and their assignments.
	stack().undo();
	EXPECT_EQ(m_list->findChild<QTableWidget *>("tableWidget")->rowCount(), 3);
	EXPECT_EQ(text(), before);
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "daily", "~weekly" }));

	// an unused grid goes without a question; the last row leaves nothing current
	m_table->setCurrentCell(2, 0);
	action("actionRemove")->trigger();
	// The number of questions is still two, so none was asked for the unused grid.
	EXPECT_EQ(answers.m_texts.size(), 2u);
	EXPECT_EQ(m_table->currentRow(), 1);
	m_table->setCurrentCell(-1, -1);
	EXPECT_FALSE(rowActionsEnabled());
	// The slots are called by name because a disabled action ignores trigger(). Without a current
	// row they must do nothing; a slot that cannot be found makes invokeMethod() return false.
	for (const char * slot : { "on_actionRemove_triggered", "on_actionEdit_triggered", "on_actionDuplicate_triggered" })
		EXPECT_TRUE(QMetaObject::invokeMethod(m_gridList, slot)) << slot;
	EXPECT_EQ(rows(), std::vector<std::string>({ "hourly", "daily" }));
}

