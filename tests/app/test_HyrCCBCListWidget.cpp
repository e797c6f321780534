#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Schedule.h>

#include <QtVela_ValidatingLineEdit.h>

#include <tinyxml.h>

#include "ConditionDocksFixture.h"
#include "HyrBoundaryConditionEditDialog.h"
#include "HyrCCBCListWidget.h"
#include "HyrClimateConditionEditDialog.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifyFieldCond.h"
#include "HyrUndoModifyInterface.h"

namespace {

/*! The climate and the boundary condition docks of the main window over the docks fixture. */
class CCBCList : public test::ConditionDocksTest {
protected:
	void SetUp() override {
		test::ConditionDocksTest::SetUp();
		m_ccList = list("CCDockWidget");
		m_bcList = list("BCDockWidget");
		ASSERT_NE(m_ccList, nullptr);
		ASSERT_NE(m_bcList, nullptr);
	}

	HyrCCBCListWidget * list(const char * dock) {
		QDockWidget * d = m_window->findChild<QDockWidget *>(dock);
		return d == nullptr ? nullptr : qobject_cast<HyrCCBCListWidget *>(d->widget());
	}
	static QTableWidget * table(QWidget * l) { return test::listTable(l); }
	static QAction * action(QWidget * l, const char * name) { return test::listAction(l, name); }
	static std::vector<std::string> rows(QWidget * l) { return test::listRows(l); }

	/*! The swatch colours as names ("#rrggbb"). */
	static std::vector<std::string> swatches(QWidget * l) {
		std::vector<std::string> names;
		QTableWidget * t = table(l);
		for (int r = 0; r < t->rowCount(); ++r)
			names.push_back(t->item(r, 0)->background().color().name().toStdString());
		return names;
	}
	/*! A boundary condition of type heat conduction. */
	static HYGRION::BoundaryCond heatCondition(const char * name) {
		HYGRION::BoundaryCond bc;
		bc.m_name = name;
		bc.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
		bc.m_kind = HYGRION::BoundaryCond::BK_EXCHANGE;
		bc.m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT] = KOR::Parameter("ExchangeCoefficient", 8, "W/m2K");
		bc.m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE] = "20 C";
		return bc;
	}

	HyrCCBCListWidget *	m_ccList = nullptr;
	HyrCCBCListWidget *	m_bcList = nullptr;
};

} // namespace


TEST_F(CCBCList, ShowsSwatchesAndMarksWhatNothingReferences) {
	EXPECT_EQ(m_window->findChild<QDockWidget *>("CCDockWidget")->windowTitle(), "Climate Conditions");
	EXPECT_EQ(m_window->findChild<QDockWidget *>("BCDockWidget")->windowTitle(), "Boundary Conditions");
	// a climate condition named only by a field condition counts as used
	EXPECT_EQ(rows(m_ccList), std::vector<std::string>({ "Outdoor temperature", "~Unused climate", "Heater power" }));
	EXPECT_EQ(swatches(m_ccList), std::vector<std::string>({ "#ffffff", "#ffffff", "#ffffff" }));
	// heat red, vapour light sky blue, both radiation types yellow
	EXPECT_EQ(rows(m_bcList), std::vector<std::string>({ "Outside heat", "~Outside vapour", "~Sun", "~Sky" }));
	EXPECT_EQ(swatches(m_bcList), std::vector<std::string>({ "#ff0000", "#87cefa", "#ffff00", "#ffff00" }));
	QTableWidget * t = table(m_bcList);
	EXPECT_EQ(t->columnCount(), 2);
	EXPECT_EQ(t->columnWidth(0), 25);
	EXPECT_EQ(t->item(0, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	EXPECT_EQ(t->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	EXPECT_EQ(t->currentRow(), -1);
	EXPECT_FALSE(test::rowActionsEnabled(m_bcList));
	EXPECT_TRUE(action(m_bcList, "actionAdd")->isEnabled());

	// an interface that comes to name "Sun" (an interface modification) draws it as used, without a change of the condition
	HYGRION::Interface outside = project().m_conditions.m_interfaceList[0];
	outside.m_bcReferences.push_back("Sun");
	HyrUndoModifyInterface::createUndoAction(0, outside);
	EXPECT_EQ(rows(m_bcList), std::vector<std::string>({ "Outside heat", "~Outside vapour", "Sun", "~Sky" }));
	stack().undo();
	EXPECT_EQ(rows(m_bcList), std::vector<std::string>({ "Outside heat", "~Outside vapour", "~Sun", "~Sky" }));

	// a field condition's additional climate slots are references too (its removal empties them)
	HYGRION::FieldCond heater = project().m_conditions.m_fcList[1];
	heater.m_accReferences[0] = "Unused climate";
	HyrUndoModifyFieldCond::createUndoAction(1, heater);
	EXPECT_EQ(rows(m_ccList), std::vector<std::string>({ "Outdoor temperature", "Unused climate", "Heater power" }));
	stack().undo();

	// every other type and no type at all
	struct Swatch { HYGRION::BoundaryCond::condition_t m_type; const char * m_color; };
	const Swatch others[] = {
		{ HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN, "#4169e1" }, { HYGRION::BoundaryCond::BC_WATER_CONTACT, "#000080" },
		{ HYGRION::BoundaryCond::BC_AIR_CONVECTION, "#f0f8ff" }, { HYGRION::BoundaryCond::BC_VOC_DIFFUSION, "#00ff00" },
		{ HYGRION::BoundaryCond::BC_SOLUTION_CONTACT, "#da70d6" }, { HYGRION::BoundaryCond::NUM_BC, "#ffffff" },
	};
	for (const Swatch & s : others) {
		HYGRION::BoundaryCond bc;
		bc.m_name = std::string("Type ") + std::to_string(s.m_type);
		bc.m_type = s.m_type;
		(new HyrUndoAddListItem("add", bc))->push();
		EXPECT_EQ(swatches(m_bcList).back(), s.m_color) << bc.m_name;
	}
}


TEST_F(CCBCList, EmptyListDisablesRowActionsAndAddProposesFreeNames) {
	project().m_conditions.m_ccList.clear();
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	EXPECT_EQ(table(m_ccList)->rowCount(), 0);
	EXPECT_FALSE(test::rowActionsEnabled(m_ccList));

	const auto constant = [](QDialog * d) { d->findChild<QtVela::ValidatingLineEdit *>("lineEditConstant")->setText("12"); };
	EXPECT_EQ(test::triggerWithDialog(m_ccList, "actionAdd", true, constant), "New climate data");
	EXPECT_EQ(stack().undoText(), "Created climate condition 'New climate data'");
	EXPECT_EQ(rows(m_ccList), std::vector<std::string>({ "~New climate data" }));
	EXPECT_EQ(table(m_ccList)->currentRow(), 0);
	EXPECT_TRUE(test::rowActionsEnabled(m_ccList));
	EXPECT_EQ(test::triggerWithDialog(m_ccList, "actionAdd", true, constant), "New climate data [2]");
	EXPECT_EQ(table(m_ccList)->currentRow(), 1);

	// cancelled: no step, no row
	const int steps = stack().count();
	EXPECT_EQ(test::triggerWithDialog(m_ccList, "actionAdd", false), "New climate data [3]");
	EXPECT_EQ(stack().count(), steps);
	EXPECT_EQ(table(m_ccList)->rowCount(), 2);

	// undone, the row goes and the current row follows to the new last row
	stack().undo();
	EXPECT_EQ(rows(m_ccList), std::vector<std::string>({ "~New climate data" }));
	EXPECT_EQ(table(m_ccList)->currentRow(), 0);

	// the boundary condition list proposes its own text; one dialog of each kind serves each list
	EXPECT_EQ(test::triggerWithDialog(m_bcList, "actionAdd", false), "New boundary condition");
	EXPECT_EQ(m_ccList->findChildren<HyrClimateConditionEditDialog *>().size(), 1);
	EXPECT_EQ(m_ccList->findChildren<HyrBoundaryConditionEditDialog *>().size(), 0);
	EXPECT_EQ(m_bcList->findChildren<HyrBoundaryConditionEditDialog *>().size(), 1);
	EXPECT_EQ(m_bcList->findChildren<HyrClimateConditionEditDialog *>().size(), 0);
}


TEST_F(CCBCList, DuplicateProposesTheNextFreeNameOrTheBase) {
	(new HyrUndoAddListItem("add", heatCondition("Wall")))->push();
	(new HyrUndoAddListItem("add", heatCondition("Wall [2]")))->push();
	QTableWidget * t = table(m_bcList);
	t->setCurrentCell(5, 1);
	EXPECT_EQ(test::triggerWithDialog(m_bcList, "actionDuplicate", false), "Wall [3]");

	// without "Wall" the base name is free
	t->setCurrentCell(4, 1);
	test::RemovalAnswers answers(true);
	action(m_bcList, "actionRemove")->trigger();
	EXPECT_EQ(stack().undoText(), "Removed boundary condition 'Wall'");
	ASSERT_EQ(t->item(4, 1)->text(), "Wall [2]");
	EXPECT_EQ(t->currentRow(), 4);
	EXPECT_EQ(test::triggerWithDialog(m_bcList, "actionDuplicate", true), "Wall");
	EXPECT_EQ(stack().undoText(), "Created boundary condition 'Wall'");
	EXPECT_EQ(rows(m_bcList), std::vector<std::string>({ "Outside heat", "~Outside vapour", "~Sun", "~Sky", "~Wall [2]", "~Wall" }));
	EXPECT_EQ(t->currentRow(), 5);
	// the copy is the condition under another name
	HYGRION::BoundaryCond copy = project().m_conditions.m_bcList.back();
	copy.m_name = "Wall [2]";
	const auto xml = [](const HYGRION::BoundaryCond & bc) {
		TiXmlElement root("root");
		bc.writeXML(&root, true);
		TiXmlPrinter printer;
		root.Accept(&printer);
		return std::string(printer.CStr());
	};
	EXPECT_EQ(xml(copy), xml(project().m_conditions.m_bcList[4]));
}


TEST_F(CCBCList, EditChangesTheProjectOnlyThroughOk) {
	const std::string before = text();
	QTableWidget * t = table(m_ccList);
	t->setCurrentCell(0, 1);
	const int steps = stack().count();
	EXPECT_EQ(test::triggerWithDialog(m_ccList, "actionEdit", true), "Outdoor temperature");
	EXPECT_EQ(stack().count(), steps + 1);
	EXPECT_EQ(stack().undoText(), "Modify climate condition");
	EXPECT_EQ(text(), before);
	EXPECT_EQ(t->currentRow(), 0);

	test::triggerWithDialog(m_ccList, "actionEdit", false);
	EXPECT_EQ(stack().count(), steps + 1);

	// a rename reaches the references, so the row stays drawn as used
	test::triggerWithDialog(m_ccList, "actionEdit", true, [](QDialog * d) { d->findChild<QLineEdit *>("lineEditName")->setText("Outside air"); });
	EXPECT_EQ(rows(m_ccList), std::vector<std::string>({ "Outside air", "~Unused climate", "Heater power" }));
	EXPECT_EQ(project().m_conditions.m_bcList[0].m_ccReferences[HYGRION::ClimateCond::CC_TEMPERATURE], "Outside air");

	// a double click on any cell edits the row; the boundary condition list uses its own command
	test::ModalScript script({ [](QWidget * w) { static_cast<QDialog *>(w)->accept(); } });
	table(m_bcList)->setCurrentCell(0, 0);
	emit table(m_bcList)->cellDoubleClicked(0, 0);
	EXPECT_EQ(script.count(), 1);
	EXPECT_EQ(stack().undoText(), "Modify boundary condition");
}


TEST_F(CCBCList, RemoveAsksAboutUsersAndKeepsASelection) {
	// the example project: "Outdoor temperature" is named by two boundary conditions
	handler().destroyProject();
	handler().createProject();
	ASSERT_TRUE(handler().read(QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p"));
	handler().setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	QTableWidget * t = table(m_ccList);
	ASSERT_EQ(t->item(0, 1)->text(), "Outdoor temperature");
	t->setCurrentCell(0, 1);
	const std::string before = text();
	test::RemovalAnswers answers(false);
	action(m_ccList, "actionRemove")->trigger();
	ASSERT_EQ(answers.m_texts.size(), 1u);
	EXPECT_EQ(answers.m_titles[0], "Removing used definition");
	EXPECT_EQ(answers.m_texts[0], "The definition is still being used by the following conditions: Outside heat, Outside vapour. "
								  "Should it be deleted anyway?");
	EXPECT_EQ(text(), before);
	EXPECT_EQ(t->rowCount(), 4);

	// the last row removed: the new last row is current
	answers.m_yes = true;
	t->setCurrentCell(3, 1);
	action(m_ccList, "actionRemove")->trigger();
	EXPECT_EQ(stack().undoText(), "Removed climate condition 'Indoor RH'");
	EXPECT_EQ(t->rowCount(), 3);
	EXPECT_EQ(t->currentRow(), 2);
	EXPECT_TRUE(test::rowActionsEnabled(m_ccList));
	// the boundary condition that named it is rebuilt with it
	EXPECT_TRUE(project().m_conditions.m_bcList[3].m_ccReferences[HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY].empty());

	// the only row removed: nothing left to act on
	for (int i = 0; i < 3; ++i)
		action(m_ccList, "actionRemove")->trigger();
	EXPECT_EQ(t->rowCount(), 0);
	EXPECT_FALSE(test::rowActionsEnabled(m_ccList));
	// the boundary conditions stay drawn as used: the interfaces name them
	EXPECT_EQ(rows(m_bcList), std::vector<std::string>({ "Outside heat", "Outside vapour", "Inside heat", "Inside vapour" }));
}


TEST_F(CCBCList, ModificationNoticesRebuildTheListsTheyConcern) {
	// a rebuild replaces every cell: a mark put into a cell tells whether the table was rebuilt
	const auto mark = [this]() {
		for (HyrCCBCListWidget * l : { m_ccList, m_bcList })
			table(l)->item(0, 1)->setData(Qt::UserRole + 7, true);
	};
	const auto rebuilt = [](HyrCCBCListWidget * l) { return !table(l)->item(0, 1)->data(Qt::UserRole + 7).toBool(); };
	struct Notice { int m_code; int m_data; bool m_cc; bool m_bc; };
	const Notice notices[] = {
		{ HYR_MODIFICATION_DEFINITION_ADDED, 1, true, true }, { HYR_MODIFICATION_DEFINITION_MODIFIED, 3, true, true },
		{ HYR_MODIFICATION_DEFINITION_REMOVED, 4, true, true },
		{ HYR_MODIFICATION_LIST_ITEM_ADDED, HYR_LIST_CLIMATE_CONDITION, true, true },
		{ HYR_MODIFICATION_LIST_ITEM_MODIFIED, HYR_LIST_BOUNDARY_CONDITION, true, true },
		{ HYR_MODIFICATION_LIST_ITEM_ADDED, HYR_LIST_SCHEDULE, false, true },
		{ HYR_MODIFICATION_LIST_ITEM_REMOVED, HYR_LIST_OUTPUT_GRID, false, true },
		{ HYR_MODIFICATION_PROJECT_REPLACED, 0, true, true },
		{ HYR_MODIFICATION_ASSIGNMENTS, 0, false, false }, { HYR_MODIFICATION_PROJECT_SETTINGS, 0, false, false },
	};
	for (const Notice & n : notices) {
		SCOPED_TRACE(std::to_string(n.m_code) + ":" + std::to_string(n.m_data));
		mark();
		handler().setModified(n.m_code, hyrModificationData(n.m_data));
		EXPECT_EQ(rebuilt(m_ccList), n.m_cc);
		EXPECT_EQ(rebuilt(m_bcList), n.m_bc);
	}

	// a schedule added by its command: the boundary condition list only
	mark();
	HYGRION::Schedule schedule;
	schedule.m_name = "Winter";
	(new HyrUndoAddListItem("add", schedule))->push();
	EXPECT_FALSE(rebuilt(m_ccList));
	EXPECT_TRUE(rebuilt(m_bcList));
}


TEST_F(CCBCList, EditDefinitionOpensTheUpperOfTwoEqualNames) {
	(new HyrUndoAddListItem("add", heatCondition("Sun")))->push();
	ASSERT_EQ(table(m_bcList)->rowCount(), 5);

	// the climate condition list and an unknown name open nothing
	{
		test::ModalScript none;
		m_ccList->editDefinition("Outdoor temperature");
		m_bcList->editDefinition("Moon");
		m_bcList->editDefinition("sun");
		EXPECT_EQ(none.count(), 0);
	}
	int index = -1;
	test::ModalScript script({ [&](QWidget * w) {
		w->findChild<QLineEdit *>("lineEditName")->setText("Sun A");
		static_cast<QDialog *>(w)->accept();
	} });
	m_bcList->editDefinition("Sun");
	EXPECT_EQ(script.count(), 1);
	index = table(m_bcList)->currentRow();
	EXPECT_EQ(index, 2);
	EXPECT_EQ(rows(m_bcList), std::vector<std::string>({ "Outside heat", "~Outside vapour", "~Sun A", "~Sky", "~Sun" }));
}


TEST_F(CCBCList, RowOutsideTheProjectListIsAnError) {
	// the table out of step with the project: the project lost its last condition without notice
	QTableWidget * t = table(m_bcList);
	t->setCurrentCell(3, 1);
	project().m_conditions.m_bcList.pop_back();
	const int steps = stack().count();
	test::ModalScript none;
	for (const char * slot : { "on_actionEdit_triggered", "on_actionDuplicate_triggered" }) {
		try {
			QMetaObject::invokeMethod(m_bcList, slot, Qt::DirectConnection);
			ADD_FAILURE() << slot << " did not throw";
		}
		catch (KOR::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), "Boundary condition index 3 out of range.") << slot;
			EXPECT_EQ(std::string(ex.location()), std::string("[HyrCCBCListWidget::") + slot + "]");
		}
	}
	EXPECT_THROW(QMetaObject::invokeMethod(m_bcList, "on_actionRemove_triggered", Qt::DirectConnection), KOR::Exception);
	EXPECT_EQ(none.count(), 0);
	EXPECT_EQ(stack().count(), steps);
}


TEST_F(CCBCList, DeleteKeyRemovesWhileTheTableHasTheFocus) {
	test::RemovalAnswers answers(true);
	ASSERT_TRUE(test::focusDockTable(*m_window, "BCDockWidget"));
	QTableWidget * t = table(m_bcList);
	t->setCurrentCell(3, 1);
	QTest::keyClick(t, Qt::Key_Delete);
	EXPECT_EQ(stack().undoText(), "Removed boundary condition 'Sky'");
	EXPECT_EQ(t->rowCount(), 3);
	EXPECT_EQ(t->currentRow(), 2);
}
