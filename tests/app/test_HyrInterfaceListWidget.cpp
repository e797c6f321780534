#include <map>
#include <set>
#include <string>
#include <vector>

#include <QDockWidget>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include "CommandTestSupport.h"
#include "HyrInterfaceItemDelegate.h"
#include "InterfaceListFixture.h"

namespace {

using HYGRION::Assignment;
using HYGRION::BoundaryCond;
using HYGRION::Interface;
using test::boundaryCondOf;
using test::interfaceOf;

/*! The colour of each of the six bars of a strip, "-" where nothing is drawn (fully transparent),
	"mixed" for a bar that is not one colour over all its pixels.
*/
std::vector<std::string> bars(const QPixmap & strip) {
	const QImage image = strip.toImage().convertToFormat(QImage::Format_ARGB32);
	std::vector<std::string> colours;
	for (int slot = 0; slot < 6; ++slot) {
		std::set<std::string> seen;
		for (int y = 0; y < image.height(); ++y)
			for (int x = 6 * slot; x < 6 * slot + 6; ++x) {
				const QColor c = image.pixelColor(x, y);
				seen.insert(c.alpha() == 0 ? std::string("-") : c.name().toStdString()
											 + (c.alpha() == 255 ? "" : "(translucent)"));
			}
		colours.push_back(seen.size() == 1 ? *seen.begin() : std::string("mixed"));
	}
	return colours;
}

/*! Sets flag 'index' of the interface under its keyword (or without a name). */
void setFlag(Interface & iface, Interface::flag_t index, bool state, bool named = true) {
	iface.m_flag[index].m_name = named ? HYGRION::KeywordList::Keyword("Interface::flag_t", index) : "";
	iface.m_flag[index].m_state = state;
}

Interface outdoor(const std::string & name, Interface::climateTypeOutdoor_t climate) {
	Interface iface = interfaceOf(name, Interface::IT_ENGINEERING_OUTDOOR);
	iface.m_climateTypeOutdoor = climate;
	return iface;
}

class InterfaceList : public test::InterfaceListTest {
protected:
	/*! Replaces the project's interfaces and announces them. */
	void setInterfaces(const std::vector<Interface> & interfaces) {
		project().m_conditions.m_interfaceList = interfaces;
		announce();
	}
	/*! Replaces the interfaces by plain detailed ones of these names. */
	void setInterfaceNames(const std::vector<std::string> & names) {
		std::vector<Interface> interfaces;
		for (const std::string & name : names)
			interfaces.push_back(interfaceOf(name, Interface::IT_DETAILED));
		setInterfaces(interfaces);
	}
};

const char * const HEAT = "#e00000";
const char * const VAPOUR = "#5e8deb";
const char * const SHORT_WAVE = "#ffee00";
const char * const LONG_WAVE = "#8c0098";
const char * const RAIN = "#3bd700";
const char * const WATER = "#0000d5";

} // namespace


TEST_F(InterfaceList, ShowsTheInterfacesInTheDockOfTheWindow) {
	QDockWidget * dock = m_window->findChild<QDockWidget *>("InterfaceDockWidget");
	ASSERT_NE(dock, nullptr);
	EXPECT_EQ(dock->widget(), m_list);
	EXPECT_EQ(m_list->windowTitle(), "Interface/Boundary");
	// only "Wall" is assigned
	EXPECT_EQ(rows(), std::vector<std::string>({ "Wall", "~Roof" }));
	EXPECT_EQ(m_table->item(0, 1)->foreground().color(), QColor(Qt::black));
	EXPECT_EQ(m_table->item(0, 0)->flags(), Qt::ItemIsEnabled);
	EXPECT_EQ(m_table->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	EXPECT_EQ(m_table->columnWidth(0), 36);
	EXPECT_NE(qobject_cast<HyrInterfaceItemDelegate *>(m_table->itemDelegateForColumn(0)), nullptr);
	EXPECT_FALSE(rowActionsEnabled());
	EXPECT_TRUE(action("actionAdd")->isEnabled());
	EXPECT_EQ(assignActions(), "----");

	// tool bar: the actions in order, the toggle at the right end after a spacer
	QToolBar * bar = m_list->findChild<QToolBar *>("toolBar");
	QStringList names;
	for (QAction * a : bar->actions())
		names << (a->objectName().isEmpty() ? QString("<spacer>") : a->objectName());
	EXPECT_EQ(names.join(" "), "actionAdd actionEdit actionDuplicate actionRemove actionAssignLeft actionAssignBottom "
							   "actionAssignRight actionAssignTop <spacer> actionToggleAssignmentWindow");
	EXPECT_TRUE(action("actionToggleAssignmentWindow")->isCheckable());
	EXPECT_EQ(action("actionRemove")->shortcut(), QKeySequence(Qt::Key_Delete));
	EXPECT_EQ(action("actionRemove")->shortcutContext(), Qt::WidgetWithChildrenShortcut);

	// a current row: its assignments are highlighted
	std::vector<std::vector<Assignment>> highlighted;
	QObject::connect(m_window.get(), &HyrMainWindow::assignmentsHighlighted,
					 [&highlighted](const std::vector<Assignment> & a) { highlighted.push_back(a); });
	m_table->setCurrentCell(0, 1);
	EXPECT_TRUE(rowActionsEnabled());
	ASSERT_EQ(highlighted.size(), 1u);
	ASSERT_EQ(highlighted[0].size(), 1u);
	EXPECT_EQ(highlighted[0][0].m_referenceName, "Wall");
	// a click on the current row highlights again
	QMetaObject::invokeMethod(m_list, "on_tableWidget_clicked", Q_ARG(QModelIndex, m_table->model()->index(0, 1)));
	EXPECT_EQ(highlighted.size(), 2u);
	m_table->setCurrentCell(1, 1);
	ASSERT_EQ(highlighted.size(), 3u);
	EXPECT_TRUE(highlighted[2].empty());
}


TEST_F(InterfaceList, ConditionStripsShowTheBoundaryConditionTypes) {
	const BoundaryCond::condition_t types[] = {
		BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BC_WIND_DRIVEN_RAIN,
		BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::BC_WATER_CONTACT,
		BoundaryCond::BC_AIR_CONVECTION, BoundaryCond::BC_VOC_DIFFUSION, BoundaryCond::BC_SOLUTION_CONTACT };
	const char * const bcNames[] = { "Heat", "Vapour", "Rain", "Short", "Long", "Water", "Air", "VOC", "Salt" };
	for (int i = 0; i < 9; ++i)
		project().m_conditions.m_bcList.push_back(boundaryCondOf(bcNames[i], types[i]));

	Interface rain = outdoor("Location rain", Interface::CTO_USER_DATA);
	setFlag(rain, Interface::F_USE_STANDARD_RAIN, true);
	Interface off = outdoor("Location off", Interface::CTO_USER_DATA);
	setFlag(off, Interface::F_USE_HEAT_COND, false);
	setFlag(off, Interface::F_USE_VAP_DIFF, true, false);	// on, but without its name: not set
	Interface all = outdoor("Location all", Interface::CTO_USER_DATA);
	for (Interface::flag_t f : { Interface::F_USE_HEAT_COND, Interface::F_USE_VAP_DIFF, Interface::F_USE_SHORT_WAVE_RADIATION,
								 Interface::F_USE_LONG_WAVE_RADIATION, Interface::F_USE_STANDARD_RAIN })
		setFlag(all, f, true);
	Interface din = outdoor("DIN", Interface::CTO_DIN4108);
	setFlag(din, Interface::F_USE_STANDARD_RAIN, true);
	setFlag(din, Interface::F_USE_HEAT_COND, false);

	const std::vector<std::string> none(6, "-");
	struct Case {
		Interface					m_interface;
		std::vector<std::string>	m_bars;		// empty: the warning icon
		const char *				m_toolTip;
	};
	const Case cases[] = {
		{ interfaceOf("Indoor", Interface::IT_ENGINEERING_INDOOR), { HEAT, VAPOUR, "-", "-", "-", "-" }, "" },
		{ interfaceOf("Ground", Interface::IT_GROUND_CONTACT), { HEAT, VAPOUR, "-", "-", "-", "-" }, "" },
		{ rain, { "-", "-", "-", "-", RAIN, "-" }, "" },
		{ off, none, "" },
		{ all, { HEAT, VAPOUR, SHORT_WAVE, LONG_WAVE, RAIN, "-" }, "" },
		// another outdoor climate: heat and vapour whatever the flags
		{ din, { HEAT, VAPOUR, "-", "-", "-", "-" }, "" },
		{ outdoor("ASHRAE", Interface::CTO_ASHRAE160), { HEAT, VAPOUR, "-", "-", "-", "-" }, "" },
		// the bars in slot order whatever the order of the references; air convection (slot 6)
		// and solution contact (slot 7) lie beyond the 36 pixels, VOC diffusion is never drawn
		{ interfaceOf("All", Interface::IT_DETAILED, { "Salt", "Air", "VOC", "Water", "Rain", "Long", "Short", "Vapour", "Heat" }),
		  { HEAT, VAPOUR, SHORT_WAVE, LONG_WAVE, RAIN, WATER }, "" },
		{ interfaceOf("Beyond", Interface::IT_DETAILED, { "Air", "Salt", "VOC" }), none, "" },
		{ interfaceOf("No references", Interface::IT_DETAILED), none, "" },
		{ interfaceOf("Missing", Interface::IT_DETAILED, { "Heat", "X", "Y" }), {},
		  "Cannot find boundary condition 'X' referenced from interface." },
		{ interfaceOf("External", Interface::IT_EXTERNAL), none, "" },
	};
	std::vector<Interface> interfaces;
	for (const Case & c : cases)
		interfaces.push_back(c.m_interface);
	setInterfaces(interfaces);
	ASSERT_EQ(m_table->rowCount(), static_cast<int>(interfaces.size()));

	const int rowHeight = m_table->verticalHeader()->defaultSectionSize();
	for (int r = 0; r < m_table->rowCount(); ++r) {
		const Case & c = cases[r];
		SCOPED_TRACE(c.m_interface.m_name);
		const QTableWidgetItem * item = m_table->item(r, 0);
		const QVariant decoration = item->data(Qt::DecorationRole);
		EXPECT_EQ(item->toolTip().toStdString(), c.m_toolTip);
		// the name cell works as for every interface
		EXPECT_EQ(m_table->item(r, 1)->text().toStdString(), c.m_interface.m_name);
		if (c.m_bars.empty()) {
			EXPECT_EQ(decoration.typeId(), QMetaType::QIcon);
			EXPECT_FALSE(decoration.value<QIcon>().isNull());
			continue;
		}
		ASSERT_EQ(decoration.typeId(), QMetaType::QPixmap);
		const QPixmap strip = decoration.value<QPixmap>();
		EXPECT_EQ(strip.size(), QSize(36, rowHeight));
		EXPECT_EQ(bars(strip), c.m_bars);
	}
}


TEST_F(InterfaceList, EmptyProjectAddsNewInterfaces) {
	project().m_assignments.m_assignmentList.resize(1);	// the material only
	setInterfaces({});
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_FALSE(rowActionsEnabled());

	// cancelled: nothing pushed
	test::InterfaceDialogRun run = triggerWithDialog(action("actionAdd"), false);
	ASSERT_TRUE(run.m_shown);
	EXPECT_EQ(run.m_proposedName, "New interface");
	EXPECT_EQ(stack().count(), 0);

	run = triggerWithDialog(action("actionAdd"), true);
	EXPECT_EQ(run.m_proposedName, "New interface");
	EXPECT_TRUE(run.m_boxes.empty());
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "New interface added");
	EXPECT_EQ(rows(), std::vector<std::string>({ "~New interface" }));
	EXPECT_EQ(m_table->currentRow(), 0);
	EXPECT_TRUE(rowActionsEnabled());
	// a new interface without type is stored as the dialog shows it
	EXPECT_EQ(project().m_conditions.m_interfaceList[0].m_type, Interface::IT_ENGINEERING_OUTDOOR);

	run = triggerWithDialog(action("actionAdd"), true);
	EXPECT_EQ(run.m_proposedName, "New interface [2]");
	EXPECT_EQ(rows(), std::vector<std::string>({ "~New interface", "~New interface [2]" }));
	EXPECT_EQ(m_table->currentRow(), 1);

	// an edit accepted without change is still one step
	const std::string before = project().m_conditions.m_interfaceList[1].m_name;
	run = triggerWithDialog(action("actionEdit"), true);
	EXPECT_EQ(run.m_proposedName, "New interface [2]");
	ASSERT_EQ(stack().count(), 3);
	EXPECT_EQ(stack().text(2), "Modify interface");
	EXPECT_EQ(project().m_conditions.m_interfaceList[1].m_name, before);
	// and a double click edits too
	run = triggerWithDialog(action("actionEdit"), false);
	ASSERT_TRUE(run.m_shown);
	test::ModalScript script({ test::cancel() });
	QMetaObject::invokeMethod(m_list, "on_tableWidget_cellDoubleClicked", Q_ARG(int, 1), Q_ARG(int, 0));
	EXPECT_EQ(script.classes(), "HyrInterfaceEditDialog");
	EXPECT_EQ(stack().count(), 3);
}


TEST_F(InterfaceList, CopiesGetUniqueNames) {
	struct Case {
		std::vector<std::string>	m_names;
		int							m_row;
		const char *				m_proposal;
	};
	const Case cases[] = {
		{ { "Wall" }, 0, "Wall [2]" },
		{ { "Wall", "Wall [2]" }, 1, "Wall [3]" },
		{ { "Wall [2]", "Wall", "Wall [3]" }, 1, "Wall [4]" },
		// the base is free: the copy takes it
		{ { "Wall [7]" }, 0, "Wall" },
		{ { "Wall [a] south" }, 0, "Wall" },
		{ { "Wall", "Wall [a] south" }, 1, "Wall [2]" },
		// names are compared exactly
		{ { "wall", "Wall [2]" }, 1, "Wall" },
		{ { "Wall  [2]" }, 0, "Wall" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_names[static_cast<std::size_t>(c.m_row)]);
		setInterfaceNames(c.m_names);
		m_table->setCurrentCell(c.m_row, 1);
		const test::InterfaceDialogRun run = triggerWithDialog(action("actionDuplicate"), false);
		EXPECT_EQ(run.m_proposedName.toStdString(), c.m_proposal);
	}
	EXPECT_EQ(stack().count(), 0);

	// an accepted copy keeps the data of its original
	setInterfaces({ interfaceOf("Wall", Interface::IT_DETAILED, { "Room heat", "Room vapour" }) });
	m_table->setCurrentCell(0, 1);
	triggerWithDialog(action("actionDuplicate"), true);
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "New interface added");
	ASSERT_EQ(project().m_conditions.m_interfaceList.size(), 2u);
	EXPECT_EQ(project().m_conditions.m_interfaceList[1].m_name, "Wall [2]");
	EXPECT_EQ(project().m_conditions.m_interfaceList[1].m_bcReferences,
			  std::vector<std::string>({ "Room heat", "Room vapour" }));
	EXPECT_EQ(m_table->currentRow(), 1);
}


TEST_F(InterfaceList, AssignActionsNeedAnOuterMaterialSide) {
	// whole grid selected, but no current row
	m_view->selectCells(KOR::rectangle<unsigned int>(0, 2, 3, 0));
	EXPECT_EQ(assignActions(), "----");
	m_table->setCurrentCell(0, 1);

	struct Case {
		unsigned int	m_left, m_top, m_right, m_bottom;
		const char *	m_enabled;
	};
	const Case allMaterial[] = {
		{ 0, 2, 3, 0, "LRBT" },
		{ 1, 1, 2, 1, "----" },		// inner: material beyond every side
		{ 1, 2, 2, 2, "---T" },
		{ 0, 2, 0, 0, "L-BT" },
		{ 3, 0, 3, 0, "-RB-" },
	};
	for (const Case & c : allMaterial) {
		SCOPED_TRACE(std::to_string(c.m_left) + " " + std::to_string(c.m_top) + " " + std::to_string(c.m_right) + " "
					 + std::to_string(c.m_bottom));
		m_view->selectCells(KOR::rectangle<unsigned int>(c.m_left, c.m_top, c.m_right, c.m_bottom));
		EXPECT_EQ(assignActions(), c.m_enabled);
	}

	// cell (3, 0) empty: a side along which it lies has state 1 | 2 and stays disabled; an
	// empty cell beyond a side is as good as the border of the grid
	project().m_assignments.m_assignmentList[0].m_range.set(0, 1, 0, 3, 2, 0);
	HYGRION::Assignment bottomRow = project().m_assignments.m_assignmentList[0];
	bottomRow.m_range.set(0, 0, 0, 2, 0, 0);
	project().m_assignments.m_assignmentList.push_back(bottomRow);
	announce();
	m_table->setCurrentCell(0, 1);
	const Case withEmptyCell[] = {
		{ 0, 2, 3, 0, "L--T" },
		{ 3, 1, 3, 1, "-RB-" },		// beyond the bottom lies the empty cell
		{ 2, 0, 2, 0, "-RB-" },		// beyond the right lies the empty cell
		{ 2, 0, 3, 0, "----" },		// the empty cell on every side but the left, which has material beyond
		{ 3, 0, 3, 0, "----" },		// the empty cell itself
	};
	for (const Case & c : withEmptyCell) {
		SCOPED_TRACE(std::to_string(c.m_left) + " " + std::to_string(c.m_top) + " " + std::to_string(c.m_right) + " "
					 + std::to_string(c.m_bottom));
		m_view->selectCells(KOR::rectangle<unsigned int>(c.m_left, c.m_top, c.m_right, c.m_bottom));
		EXPECT_EQ(assignActions(), c.m_enabled);
	}

	// a cleared selection disables them again
	QMetaObject::invokeMethod(m_view, "onDeselectAll");
	EXPECT_EQ(assignActions(), "----");
}


TEST_F(InterfaceList, AssignAddsOneSideAndKeepsTheSelection) {
	const std::vector<std::string> original = interfaceAssignments();
	ASSERT_EQ(original, std::vector<std::string>({ "Wall Left 0 0 0 0 2 0" }));
	const KOR::rectangle<unsigned int> all(0, 2, 3, 0);
	m_view->selectCells(all);
	m_table->setCurrentCell(0, 1);
	ASSERT_EQ(assignActions(), "LRBT");

	action("actionAssignLeft")->trigger();
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Assigned surface/boundary 'Wall'");
	// the same cells stay selected for the next side
	EXPECT_EQ(m_view->m_selectedRect, all);
	EXPECT_EQ(assignActions(), "LRBT");
	action("actionAssignTop")->trigger();
	action("actionAssignLeft")->trigger();
	EXPECT_EQ(interfaceAssignments(), std::vector<std::string>({ "Wall Left 0 0 0 0 2 0", "Wall Left 0 0 0 0 2 0",
																 "Wall Top 0 2 0 3 2 0", "Wall Left 0 0 0 0 2 0" }));
	// a further interface: its name cell loses the grey once assigned
	m_table->setCurrentCell(1, 1);
	action("actionAssignRight")->trigger();
	action("actionAssignBottom")->trigger();
	EXPECT_EQ(stack().text(4), "Assigned surface/boundary 'Roof'");
	const std::vector<std::string> assigned = interfaceAssignments();
	EXPECT_EQ(std::vector<std::string>(assigned.begin() + 4, assigned.end()),
			  std::vector<std::string>({ "Roof Right 3 0 0 3 2 0", "Roof Bottom 0 0 0 3 0 0" }));
	EXPECT_EQ(rows(), std::vector<std::string>({ "Wall", "Roof" }));
	// an assignment has every other field of a new one
	const Assignment & made = project().m_assignments.m_assignmentList.back();
	EXPECT_TRUE(made.m_assignmentName.empty());

	while (stack().canUndo())
		stack().undo();
	EXPECT_EQ(interfaceAssignments(), original);
	EXPECT_EQ(rows(), std::vector<std::string>({ "Wall", "~Roof" }));
}


TEST_F(InterfaceList, RebuildsForTheNoticesThatConcernIt) {
	struct Case {
		int				m_code;
		int				m_data;
		bool			m_rebuilt;
	};
	const Case cases[] = {
		{ HYR_MODIFICATION_ASSIGNMENTS, 0, true },
		{ HYR_MODIFICATION_DEFINITION_ADDED, 1, true },
		{ HYR_MODIFICATION_DEFINITION_MODIFIED, 1, true },
		{ HYR_MODIFICATION_DEFINITION_REMOVED, 1, true },
		{ HYR_MODIFICATION_DEFINITION_MODIFIED, 2, false },
		{ HYR_MODIFICATION_DEFINITION_REMOVED, 5, false },
		// a new boundary condition cannot change a strip; a changed or removed one can
		{ HYR_MODIFICATION_LIST_ITEM_ADDED, HYR_LIST_BOUNDARY_CONDITION, false },
		{ HYR_MODIFICATION_LIST_ITEM_ADDED, HYR_LIST_CLIMATE_CONDITION, false },
		{ HYR_MODIFICATION_LIST_ITEM_MODIFIED, HYR_LIST_BOUNDARY_CONDITION, true },
		{ HYR_MODIFICATION_LIST_ITEM_REMOVED, HYR_LIST_BOUNDARY_CONDITION, true },
		{ HYR_MODIFICATION_LIST_ITEM_MODIFIED, HYR_LIST_CLIMATE_CONDITION, false },
		{ HYR_MODIFICATION_LIST_ITEM_REMOVED, HYR_LIST_SCHEDULE, false },
		{ HYR_MODIFICATION_MATERIAL_MODIFIED, 0, false },
		{ HYR_MODIFICATION_GRID, 0, false },
		{ HYR_MODIFICATION_SOLVER_SETTINGS, 0, false },
		{ HYR_MODIFICATION_PROJECT_REPLACED, 0, true },
	};
	int n = 0;
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.m_code) + ", " + std::to_string(c.m_data));
		const std::string shown = m_table->item(0, 1)->text().toStdString();
		const std::string name = "Renamed " + std::to_string(++n);
		project().m_conditions.m_interfaceList[0].m_name = name;
		handler().setModified(c.m_code, hyrModificationData(c.m_data));
		EXPECT_EQ(m_table->item(0, 1)->text().toStdString(), c.m_rebuilt ? name : shown);
	}

	// the assignment table follows every notice
	QTableWidget * assignments = m_list->findChild<QTableWidget *>("tableWidgetAssignments");
	ASSERT_NE(assignments, nullptr);
	const int before = assignments->rowCount();
	Assignment right(Assignment::ST_INTERFACE);
	right.m_location = Assignment::SL_RIGHT;
	right.m_referenceName = "Roof";
	right.m_range.set(3, 0, 0, 3, 2, 0);
	project().m_assignments.m_assignmentList.push_back(right);
	handler().setModified(HYR_MODIFICATION_LIST_ITEM_ADDED, hyrModificationData(HYR_LIST_CLIMATE_CONDITION));
	EXPECT_EQ(assignments->rowCount(), before + 1);
}


TEST_F(InterfaceList, RemovingKeepsTheRowIndexAndTheHighlightFollows) {
	Interface floor = interfaceOf("Floor", Interface::IT_DETAILED, { "Room heat" });
	project().m_conditions.m_interfaceList.push_back(floor);
	Assignment bottom(Assignment::ST_INTERFACE);
	bottom.m_location = Assignment::SL_BOTTOM;
	bottom.m_referenceName = "Floor";
	bottom.m_range.set(0, 0, 0, 3, 0, 0);
	project().m_assignments.m_assignmentList.push_back(bottom);
	announce();
	ASSERT_EQ(rows(), std::vector<std::string>({ "Wall", "~Roof", "Floor" }));

	std::vector<std::string> highlighted;
	QObject::connect(m_window.get(), &HyrMainWindow::assignmentsHighlighted, [&highlighted](const std::vector<Assignment> & a) {
		std::string names;
		for (const Assignment & x : a)
			names += x.m_referenceName + ";";
		highlighted.push_back(names);
	});
	test::RemovalAnswers answers(true);
	m_table->setCurrentCell(1, 1);
	highlighted.clear();
	action("actionRemove")->trigger();
	EXPECT_EQ(rows(), std::vector<std::string>({ "Wall", "Floor" }));
	EXPECT_EQ(m_table->currentRow(), 1);
	EXPECT_EQ(highlighted, std::vector<std::string>({ "Floor;" }));
	EXPECT_TRUE(rowActionsEnabled());

	// the last row goes: the new last row is current
	action("actionRemove")->trigger();
	EXPECT_EQ(rows(), std::vector<std::string>({ "Wall" }));
	EXPECT_EQ(m_table->currentRow(), 0);
	EXPECT_EQ(highlighted.back(), "Wall;");
	EXPECT_EQ(interfaceAssignments(), std::vector<std::string>({ "Wall Left 0 0 0 0 2 0" }));
	EXPECT_EQ(stack().text(1), "Removed definition 'Floor' of type 'Surface/Boundary'");

	action("actionRemove")->trigger();
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_FALSE(rowActionsEnabled());
	// triggered without a current row: nothing
	action("actionRemove")->trigger();
	action("actionAssignLeft")->trigger();
	EXPECT_EQ(stack().count(), 3);

	stack().undo();
	stack().undo();
	EXPECT_EQ(rows(), std::vector<std::string>({ "Wall", "Floor" }));
}


TEST_F(InterfaceList, EditDefinitionOpensTheInterfaceOfThatName) {
	{
		test::ModalScript script;
		m_list->editDefinition("Ceiling");
		m_list->editDefinition("wall");
		EXPECT_EQ(script.count(), 0);
		EXPECT_EQ(m_table->currentRow(), -1);
	}
	QString shown;
	test::ModalScript script({ [&shown](QWidget * w) {
		shown = w->findChild<QLineEdit *>("lineEditName")->text();
		test::closeModal(w);
	} });
	m_list->editDefinition("Roof");
	EXPECT_EQ(script.classes(), "HyrInterfaceEditDialog");
	EXPECT_EQ(shown, "Roof");
	EXPECT_EQ(m_table->currentRow(), 1);
	EXPECT_EQ(stack().count(), 0);
}


TEST_F(InterfaceList, EditOfARowBeyondTheProjectThrows) {
	m_table->setCurrentCell(1, 1);
	// the project lost an interface without notice: the table shows a row that is gone
	project().m_conditions.m_interfaceList.pop_back();
	for (const char * slot : { "on_actionEdit_triggered", "on_actionDuplicate_triggered" }) {
		SCOPED_TRACE(slot);
		test::ModalScript script;
		try {
			QMetaObject::invokeMethod(m_list, slot);
			ADD_FAILURE() << "no exception";
		}
		catch (KOR::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Interface condition index 1 out of range.");
			EXPECT_EQ(ex.location(), std::string("[HyrInterfaceListWidget::") + slot + "]");
		}
		EXPECT_EQ(script.count(), 0);
	}
	EXPECT_EQ(stack().count(), 0);
}


TEST_F(InterfaceList, AssignmentTableTakesFortyPercentWhenShown) {
	// A list of its own, high enough that the parts' minimum heights (100 pixels for the
	// assignment table) do not bind, with a splitter handle of one pixel: the sizes asked for
	// then are the sizes given. 0.6 * 1006 = 603.6 and 0.4 * 1006 = 402.4, both truncated.
	HyrInterfaceListWidget list(nullptr, m_view);
	QSplitter * splitter = list.findChild<QSplitter *>("splitter");
	ASSERT_NE(splitter, nullptr);
	splitter->setHandleWidth(1);
	list.resize(300, 1006);
	list.layout()->activate();
	QAction * toggle = list.findChild<QAction *>("actionToggleAssignmentWindow");
	int toggled = 0;
	QObject::connect(toggle, &QAction::toggled, [&toggled]() { ++toggled; });
	list.setAssignmentWindowVisible(true);
	EXPECT_EQ(splitter->sizes(), QList<int>({ 603, 402 }));
	EXPECT_TRUE(toggle->isChecked());
	EXPECT_EQ(toggled, 0);
	list.setAssignmentWindowVisible(false);
	EXPECT_EQ(splitter->sizes(), QList<int>({ 1005, 0 }));
	EXPECT_FALSE(toggle->isChecked());
	EXPECT_FALSE(splitter->isCollapsible(0));

	// the user's toggle shows the table
	toggle->trigger();
	EXPECT_EQ(splitter->sizes(), QList<int>({ 603, 402 }));
	EXPECT_TRUE(toggle->isChecked());
}
