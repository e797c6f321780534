#include <string>
#include <vector>

#include <QAction>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_FieldCond.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include "CommandTestSupport.h"
#include "HyrScheduleEditDialog.h"
#include "HyrScheduleListWidget.h"
#include "HyrUndoAddFieldCond.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifyFieldCond.h"
#include "ScheduleDialogDriver.h"

namespace {

/*! The schedule dock of the main window over the command fixture project: "Heating period"
	(named by the boundary condition "Soil moisture" and the field condition "Leakage") and the
	disabled "Never" (named by the field condition "Heating foil").
*/
class ScheduleList : public test::CommandTest {
protected:
	void SetUp() override {
		test::CommandTest::SetUp();
		// as after opening a project in the window
		handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
		m_list = m_window->findChild<HyrScheduleListWidget *>();
		ASSERT_NE(m_list, nullptr);
		m_table = m_list->findChild<QTableWidget *>("tableWidget");
	}

	QAction * action(const char * name) { return m_list->findChild<QAction *>(name); }

	/*! The rows as shown; an unused schedule (grey italics) is marked by a leading "~". */
	std::vector<std::string> rows() const {
		std::vector<std::string> texts;
		for (int r = 0; r < m_table->rowCount(); ++r) {
			const QTableWidgetItem * item = m_table->item(r, 0);
			const bool unused = item->font().italic() && item->foreground().color() == QColor(128, 128, 128);
			texts.push_back((unused ? "~" : "") + item->text().toStdString());
		}
		return texts;
	}

	/*! True when Edit, Duplicate and Remove are all enabled, false when all are disabled. */
	bool rowActionsEnabled() {
		const bool edit = action("actionEdit")->isEnabled();
		EXPECT_EQ(action("actionDuplicate")->isEnabled(), edit);
		EXPECT_EQ(action("actionRemove")->isEnabled(), edit);
		return edit;
	}

	/*! Triggers the action; the interval dialog is answered: its name replaced by 'rename'
		when given, then OK (or Cancel). Returns the name the dialog proposed.
	*/
	QString triggerWithDialog(const char * actionName, bool ok, const QString & rename = QString()) {
		QString proposed;
		test::ModalScript script({ [&](QWidget * w) {
			HyrScheduleEditDialog * d = qobject_cast<HyrScheduleEditDialog *>(w);
			if (d == nullptr) {
				ADD_FAILURE() << test::describeModal(w);
				test::closeModal(w);
				return;
			}
			QLineEdit * name = d->findChild<QLineEdit *>("lineEditName");
			proposed = name->text();
			if (!rename.isEmpty())
				name->setText(rename);
			if (ok)
				d->accept();
			if (d->isVisible())
				d->reject();
		} });
		action(actionName)->trigger();
		EXPECT_EQ(script.count(), 1) << script.classes();
		return proposed;
	}

	HYGRION::Schedule schedule(const char * name) {
		HYGRION::Schedule s;
		s.m_name = name;
		s.m_intervals.push_back(test::interval("0 d", "3 d", nullptr));
		return s;
	}

	HyrScheduleListWidget *	m_list = nullptr;
	QTableWidget *			m_table = nullptr;
};

} // namespace


TEST_F(ScheduleList, ShowsTheSchedulesAndMarksTheUnusedOnes) {
	QDockWidget * dock = m_window->findChild<QDockWidget *>("ScheduleDockWidget");
	ASSERT_NE(dock, nullptr);
	EXPECT_EQ(dock->widget(), m_list);
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "Never" }));
	EXPECT_EQ(m_table->item(0, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	EXPECT_FALSE(rowActionsEnabled());
	EXPECT_TRUE(action("actionAdd")->isEnabled());

	// a field condition that stops naming "Never" leaves it unused
	HYGRION::FieldCond foil = project().m_conditions.m_fcList[1];
	ASSERT_EQ(foil.m_scheduleName, "Never");
	foil.m_scheduleName.clear();
	HyrUndoModifyFieldCond::createUndoAction(1, foil);
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "~Never" }));
	stack().undo();
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "Never" }));
	stack().redo();

	// a new field condition that names it marks it used at once; undone, unused again
	HYGRION::FieldCond added = foil;
	added.m_name = "Second foil";
	added.m_scheduleName = "Never";
	(new HyrUndoAddFieldCond("add", added))->push();
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "Never" }));
	stack().undo();
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "~Never" }));

	// a boundary condition counts as well
	HYGRION::BoundaryCond bc = project().m_conditions.m_bcList[0];
	bc.m_name = "Night heat";
	bc.m_scheduleName = "Never";
	(new HyrUndoAddListItem("add", bc))->push();
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "Never" }));
}


TEST_F(ScheduleList, AddProposesAFreeNameAndSelectsTheNewRow) {
	EXPECT_EQ(triggerWithDialog("actionAdd", true), "New schedule");
	EXPECT_EQ(stack().undoText(), "New schedule added");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "Never", "~New schedule" }));
	EXPECT_EQ(m_table->currentRow(), 2);
	EXPECT_TRUE(rowActionsEnabled());
	// the new schedule has the default interval of the dialog and is enabled
	const HYGRION::Schedule & added = project().m_conditions.m_scheduleList.back();
	EXPECT_TRUE(added.m_enabled);
	ASSERT_EQ(added.m_intervals.size(), 1u);
	EXPECT_EQ(added.m_intervals[0], test::interval("0 d", "1 d", nullptr));

	EXPECT_EQ(triggerWithDialog("actionAdd", true), "New schedule [2]");
	EXPECT_EQ(triggerWithDialog("actionAdd", true), "New schedule [3]");
	EXPECT_EQ(m_table->currentRow(), 4);

	// cancelled: no command, no row
	const int steps = stack().count();
	const std::string before = text();
	EXPECT_EQ(triggerWithDialog("actionAdd", false), "New schedule [4]");
	EXPECT_EQ(stack().count(), steps);
	EXPECT_EQ(text(), before);
	EXPECT_EQ(m_table->rowCount(), 5);

	// a schedule that a condition comes to name stays marked used after a rename
	HYGRION::FieldCond foil = project().m_conditions.m_fcList[1];
	foil.m_scheduleName = "New schedule [2]";
	HyrUndoModifyFieldCond::createUndoAction(1, foil);
	m_table->setCurrentCell(3, 0);
	triggerWithDialog("actionEdit", true, "Foil schedule");
	EXPECT_EQ(project().m_conditions.m_fcList[1].m_scheduleName, "Foil schedule");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "~Never", "~New schedule", "Foil schedule",
												 "~New schedule [3]" }));
	EXPECT_EQ(m_table->currentRow(), 3);
}


TEST_F(ScheduleList, DuplicateProposesTheBaseNameFirst) {
	HYGRION::Schedule fourth = schedule("New schedule [4]");
	fourth.m_enabled = false;
	(new HyrUndoAddListItem("add", fourth))->push();
	m_table->setCurrentCell(2, 0);
	EXPECT_EQ(triggerWithDialog("actionDuplicate", true), "New schedule");
	EXPECT_EQ(stack().undoText(), "New schedule added");
	// the copy keeps intervals and the enabled flag
	HYGRION::Schedule copy = project().m_conditions.m_scheduleList.back();
	EXPECT_EQ(copy.m_name, "New schedule");
	copy.m_name = fourth.m_name;
	EXPECT_TRUE(copy == fourth);
	EXPECT_EQ(m_table->currentRow(), 3);

	m_table->setCurrentCell(2, 0);
	EXPECT_EQ(triggerWithDialog("actionDuplicate", true), "New schedule [2]");
	m_table->setCurrentCell(0, 0);
	EXPECT_EQ(triggerWithDialog("actionDuplicate", false), "Heating period [2]");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period", "Never", "~New schedule [4]", "~New schedule",
												 "~New schedule [2]" }));
}


TEST_F(ScheduleList, EditChangesTheProjectOnlyThroughOk) {
	const std::string before = text();
	m_table->setCurrentCell(0, 0);
	const int steps = stack().count();

	// OK without change: one step, the project text as before
	EXPECT_EQ(triggerWithDialog("actionEdit", true), "Heating period");
	EXPECT_EQ(stack().count(), steps + 1);
	EXPECT_EQ(stack().undoText(), "Modified schedule");
	EXPECT_EQ(text(), before);

	// Cancel: nothing
	triggerWithDialog("actionEdit", false, "Always");
	EXPECT_EQ(stack().count(), steps + 1);
	EXPECT_EQ(text(), before);

	// a rename reaches the conditions that name the schedule; the row stays current and used
	triggerWithDialog("actionEdit", true, "Winter");
	EXPECT_EQ(project().m_conditions.m_bcList[1].m_scheduleName, "Winter");
	EXPECT_EQ(project().m_conditions.m_fcList[0].m_scheduleName, "Winter");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Winter", "Never" }));
	EXPECT_EQ(m_table->currentRow(), 0);
	stack().undo();
	EXPECT_EQ(text(), before);

	// the disabled schedule stays disabled; without intervals it takes the one the dialog showed
	m_table->setCurrentCell(1, 0);
	EXPECT_EQ(triggerWithDialog("actionEdit", true), "Never");
	const HYGRION::Schedule & never = project().m_conditions.m_scheduleList[1];
	EXPECT_FALSE(never.m_enabled);
	ASSERT_EQ(never.m_intervals.size(), 1u);
	EXPECT_EQ(never.m_intervals[0], test::interval("0 d", "1 d", nullptr));
	stack().undo();

	// a double click edits the current row; a name of another schedule is refused in the dialog
	test::ModalScript script({ [](QWidget * w) {
		w->findChild<QLineEdit *>("lineEditName")->setText("Heating period");
		static_cast<QDialog *>(w)->accept();
		static_cast<QDialog *>(w)->reject();
	} });
	emit m_table->cellDoubleClicked(1, 0);
	ASSERT_EQ(script.count(), 2) << script.classes();
	EXPECT_EQ(script.m_seen[1].m_text, "The ID name 'Heating period' exists already. Please select a different ID name!");
	EXPECT_EQ(text(), before);
	// one dialog serves every edit
	EXPECT_EQ(m_list->findChildren<HyrScheduleEditDialog *>().size(), 1);
}


TEST_F(ScheduleList, RemoveKeepsASelectionWhileRowsRemain) {
	test::RemovalAnswers answers(false);
	m_table->setCurrentCell(1, 0);
	ASSERT_TRUE(rowActionsEnabled());
	// "Never" is named by "Heating foil": No keeps it
	action("actionRemove")->trigger();
	ASSERT_EQ(answers.m_texts.size(), 1u);
	EXPECT_EQ(answers.m_texts[0], "The schedule is still being used by the following conditions: Heating foil. "
								  "Should it be deleted anyway?");
	EXPECT_EQ(m_table->rowCount(), 2);

	answers.m_yes = true;
	action("actionRemove")->trigger();
	EXPECT_EQ(stack().undoText(), "Removed schedule 'Never'");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period" }));
	EXPECT_EQ(m_table->currentRow(), 0);
	EXPECT_TRUE(rowActionsEnabled());
	EXPECT_TRUE(project().m_conditions.m_fcList[1].m_scheduleName.empty());

	action("actionRemove")->trigger();
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_FALSE(rowActionsEnabled());
	EXPECT_TRUE(action("actionAdd")->isEnabled());

	stack().undo();
	EXPECT_EQ(rows(), std::vector<std::string>({ "Heating period" }));
}


TEST_F(ScheduleList, DeleteKeyRemovesOnlyWithTheFocusAndACurrentRow) {
	test::RemovalAnswers answers(true);
	m_window->show();
	m_window->activateWindow();
	QElapsedTimer timer;
	timer.start();
	while (!m_window->isActiveWindow() && timer.elapsed() < 5000)
		QCoreApplication::processEvents();
	ASSERT_TRUE(m_window->isActiveWindow());
	m_window->findChild<QDockWidget *>("ScheduleDockWidget")->show();
	m_window->findChild<QDockWidget *>("ScheduleDockWidget")->raise();
	m_table->setFocus();
	QCoreApplication::processEvents();
	ASSERT_TRUE(m_table->hasFocus());

	m_table->setCurrentCell(0, 0);
	QTest::keyClick(m_table, Qt::Key_Delete);
	EXPECT_EQ(stack().undoText(), "Removed schedule 'Heating period'");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Never" }));

	// elsewhere the key does not remove
	const int steps = stack().count();
	QLineEdit elsewhere(m_window.get());
	elsewhere.show();
	elsewhere.setFocus();
	QCoreApplication::processEvents();
	QTest::keyClick(&elsewhere, Qt::Key_Delete);
	EXPECT_EQ(stack().count(), steps);

	// without a current row nothing happens, neither by key nor by the actions' slots
	m_table->setFocus();
	m_table->setCurrentCell(-1, -1);
	EXPECT_FALSE(rowActionsEnabled());
	test::ModalScript script;
	QTest::keyClick(m_table, Qt::Key_Delete);
	for (const char * slot : { "on_actionRemove_triggered", "on_actionEdit_triggered", "on_actionDuplicate_triggered" })
		EXPECT_TRUE(QMetaObject::invokeMethod(m_list, slot)) << slot;
	EXPECT_EQ(script.count(), 0);
	EXPECT_EQ(stack().count(), steps);
	EXPECT_EQ(rows(), std::vector<std::string>({ "Never" }));
}
