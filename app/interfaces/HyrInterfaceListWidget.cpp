/*
 * Lists the project's interfaces in a table, each with a strip of coloured bars for its boundary
 * conditions, and lets the user add, edit, duplicate, remove and assign them. Changes go through
 * undo commands and are not made on the project directly. The project handler's modified signal
 * then leads to onModified(), which rebuilds the table if the change concerns it. The current
 * table row is the shared state: it picks the interface for each action and, together with the
 * selection in the construction view, decides which assign actions are enabled. Table rows and the
 * project's interface list share the same index.
 */
#include "HyrInterfaceListWidget.h"
#include "ui_HyrInterfaceListWidget.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QSignalBlocker>
#include <QSizePolicy>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include "HyrColors.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrEditHelpers.h"
#include "HyrInterfaceEditDialog.h"
#include "HyrInterfaceItemDelegate.h"
#include "HyrMainWindow.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAddInterface.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoModifyInterface.h"
#include "HyrUndoRemoveInterface.h"

using HYGRION::Assignment;
using HYGRION::BoundaryCond;
using HYGRION::Interface;

namespace {

/*! Width of the strip column in pixels: room for six bars. */
const int STRIP_COLUMN_WIDTH = 36;
/*! Width of one bar of the strip. */
const int BAR_WIDTH = 6;
/*! Foreground of an interface that no assignment names. */
const QColor UNUSED_COLOR(128, 128, 128);
/*! Decoration of an interface whose strip cannot be built. */
const char * const WARNING_ICON = ":/gfx/symbols/warning_24x24/Warning_on_red_24x24.png";

/*! Slot of the bar of a boundary-condition type in the strip; -1 for a type that is not drawn. */
int barSlot(int conditionType) {
	// The slot fixes a bar's place whatever other bars are present, so the same condition lines up
	// across all rows. Slot 3, for example, starts at pixel 18.
	switch (conditionType) {
		case BoundaryCond::BC_HEAT_CONDUCTION :			return 0;
		case BoundaryCond::BC_VAPOR_DIFFUSION :			return 1;
		case BoundaryCond::BC_SHORT_WAVE_RADIATION :	return 2;
		case BoundaryCond::BC_LONG_WAVE_RADIATION :		return 3;
		case BoundaryCond::BC_WIND_DRIVEN_RAIN :		return 4;
		case BoundaryCond::BC_WATER_CONTACT :			return 5;
		case BoundaryCond::BC_AIR_CONVECTION :			return 6;
		case BoundaryCond::BC_SOLUTION_CONTACT :		return 7;
		default :										return -1;
	}
}

/*! The shared colour of a boundary-condition type. */
QColor barColor(int conditionType) {
	// Types without a case of their own share the default colour, among them BC_SOLUTION_CONTACT.
	// BC_VOC_DIFFUSION has a colour here but no slot in barSlot(), so the strip does not draw it.
	switch (conditionType) {
		case BoundaryCond::BC_HEAT_CONDUCTION :			return HyrColors::Heat;
		case BoundaryCond::BC_VAPOR_DIFFUSION :			return HyrColors::Vapor;
		case BoundaryCond::BC_WIND_DRIVEN_RAIN :		return HyrColors::Green;
		case BoundaryCond::BC_SHORT_WAVE_RADIATION :	return HyrColors::Yellow;
		case BoundaryCond::BC_LONG_WAVE_RADIATION :		return HyrColors::Purple;
		case BoundaryCond::BC_WATER_CONTACT :			return HyrColors::Water;
		case BoundaryCond::BC_AIR_CONVECTION :			return HyrColors::Air;
		case BoundaryCond::BC_VOC_DIFFUSION :			return HyrColors::VOC;
		default :										return HyrColors::Salt;
	}
}

/*! True when the flag has its name and is on. */
bool isOn(const KOR::Flag & flag) {
	// A flag without a name counts as not set, whatever its state says.
	return !flag.m_name.empty() && flag.m_state;
}

/*! True when some interface assignment of the project names the interface. */
bool isAssigned(const HYGRION::Project & project, const std::string & name) {
	// The link is by name only, and the type has to be compared too, because assignments of other
	// types may use the same name.
	for (const Assignment & a : project.m_assignments.m_assignmentList)
		if (a.m_type == Assignment::ST_INTERFACE && a.m_referenceName == name)
			return true;
	return false;
}

} // namespace


// The construction view may be null: its signals are then not connected and the assign actions
// stay disabled. The destructor deletes the form only, not the view.
HyrInterfaceListWidget::HyrInterfaceListWidget(QWidget * parent, HyrConstructionGraphicsView * constructionView) :
	QWidget(parent),
	m_ui(new Ui::HyrInterfaceListWidget),
	m_constructionView(constructionView)
{
	// Also connects the slots named on_object_signal, which is why no connect() for them follows
	// below.
	m_ui->setupUi(this);
	// The table can't be dragged shut; only the assignment pane may shrink to nothing, as
	// setAssignmentWindowVisible() does with it.
	m_ui->splitter->setCollapsible(0, false);
	m_ui->toolBar->setMovable(false);

	// the toggle sits at the right end of the tool bar
	QWidget * spacer = new QWidget(m_ui->toolBar);
	spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	m_ui->toolBar->addWidget(spacer);
	m_ui->toolBar->addAction(m_ui->actionToggleAssignmentWindow);

	QTableWidget * table = m_ui->tableWidget;
	table->setColumnCount(2);
	// A fixed section keeps the user from resizing the strip column, whose width
	// conditionStripPixmap() uses for its pictures.
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	table->setColumnWidth(0, STRIP_COLUMN_WIDTH);
	setTableViewRowHeight(table, false);
	// The view does not take ownership of a delegate, so the parent given here is what deletes it.
	table->setItemDelegateForColumn(0, new HyrInterfaceItemDelegate(this));
	// Delete removes the current interface while the focus is inside the list
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	table->addAction(m_ui->actionRemove);

	// the form gives the assignment table a minimum height only: the dock stays as narrow as its
	// neighbours, so that the window with every dock still fits a screen 1280 pixels wide
	m_ui->assignmentsWidget->setAssignmentType(Assignment::ST_INTERFACE);

	// No row is current yet, so nothing that needs one may be enabled at the start.
	setRowActionsEnabled(false);
	updateAssignActions();

	connect(table, &QTableWidget::currentCellChanged, this, &HyrInterfaceListWidget::onTableCurrentCellChanged);
	if (m_constructionView != nullptr) {
		connect(m_constructionView, &HyrConstructionGraphicsView::selectionChanged,
				this, &HyrInterfaceListWidget::onSelectionChanged);
		connect(m_constructionView, &HyrConstructionGraphicsView::selectionCleared,
				this, &HyrInterfaceListWidget::onSelectionCleared);
	}
	for (QAction * assign : { m_ui->actionAssignLeft, m_ui->actionAssignRight, m_ui->actionAssignBottom,
							  m_ui->actionAssignTop })
	{
		// All four actions share one slot, which tells them apart by sender().
		connect(assign, &QAction::triggered, this, &HyrInterfaceListWidget::onAssignTriggered);
	}
	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrInterfaceListWidget::onModified);
}


HyrInterfaceListWidget::~HyrInterfaceListWidget() {
	delete m_ui;
}


// Splits the current height 60 to 40, so 500 pixels become 300 for the table and 200 for the
// assignments; hiding gives the table everything.
void HyrInterfaceListWidget::setAssignmentWindowVisible(bool visible) {
	const int h = height();
	if (visible)
		m_ui->splitter->setSizes({ static_cast<int>(h * 0.6), static_cast<int>(h * 0.4) });
	else
		m_ui->splitter->setSizes({ h, 0 });
	// The check mark is brought in line without emitting signals, so the method serves callers
	// other than the toggle action too.
	const QSignalBlocker blocker(m_ui->actionToggleAssignmentWindow);
	m_ui->actionToggleAssignmentWindow->setChecked(visible);
}


// Takes the first row whose name matches exactly. The row has to be selected first, because the
// edit action works on the current row. An unknown name does nothing.
void HyrInterfaceListWidget::editDefinition(const QString & definitionName) {
	QTableWidget * table = m_ui->tableWidget;
	for (int row = 0; row < table->rowCount(); ++row) {
		const QTableWidgetItem * item = table->item(row, 1);
		if (item != nullptr && item->text() == definitionName) {
			table->selectRow(row);
			on_actionEdit_triggered();
			return;
		}
	}
}


// The assignment pane is refreshed on every modification while a project is open; the interface
// table is rebuilt only for changes that can alter its names, strips or fonts.
void HyrInterfaceListWidget::onModified(int modificationType, void * data) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.isValid())
		m_ui->assignmentsWidget->updateTable();

	// For a change of cell dimensions the data is not read as a value; -1 stands in, and the
	// switch ignores that modification anyway.
	const int value = modificationType == HYR_MODIFICATION_CELL_DIMENSION ? -1 : hyrModificationValue(data);
	bool concerned = false;
	switch (modificationType) {
		// Assignments matter to this table because they decide which names appear grey and italic.
		case HYR_MODIFICATION_ASSIGNMENTS :
		case HYR_MODIFICATION_PROJECT_REPLACED :
			concerned = true;
			break;
		case HYR_MODIFICATION_DEFINITION_ADDED :
		case HYR_MODIFICATION_DEFINITION_MODIFIED :
		case HYR_MODIFICATION_DEFINITION_REMOVED :
			// The definition messages cover several kinds of definition; only those about
			// interfaces count here.
			concerned = value == Assignment::ST_INTERFACE;
			break;
		// a boundary condition that changes or goes changes the strips of the detailed interfaces;
		// a new one cannot, since no interface names it yet
		case HYR_MODIFICATION_LIST_ITEM_MODIFIED :
		case HYR_MODIFICATION_LIST_ITEM_REMOVED :
			concerned = value == HYR_LIST_BOUNDARY_CONDITION;
			break;
		default :
			break;
	}
	if (!concerned)
		return;
	// The rebuild blocks the table's signals, so no currentCellChanged arrives from it. That is
	// why the removal case below calls the handler itself.
	rebuildTable();
	// after a removal the highlight follows the interface that is now current
	if (modificationType == HYR_MODIFICATION_DEFINITION_REMOVED && m_ui->tableWidget->currentRow() != -1)
		onTableCurrentCellChanged(m_ui->tableWidget->currentRow(), 1, -1, -1);
}


// Recreates all items from the project and puts the current row back by index, not by name.
void HyrInterfaceListWidget::rebuildTable() {
	QTableWidget * table = m_ui->tableWidget;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	int row = table->currentRow();
	// Without the blocker, clearing and reselecting would run the current-cell handler in the
	// middle of the rebuild, while rows are still without items.
	const QSignalBlocker blocker(table);
	table->clearContents();
	// a closed project leaves nothing to list
	if (!handler.isValid()) {
		table->setRowCount(0);
		setRowActionsEnabled(false);
		return;
	}
	const HYGRION::Project & project = handler.project();
	const std::vector<Interface> & interfaces = project.m_conditions.m_interfaceList;
	table->setRowCount(static_cast<int>(interfaces.size()));
	for (std::size_t i = 0; i < interfaces.size(); ++i) {
		QString problem;
		const QPixmap strip = conditionStripPixmap(interfaces[i], problem);
		QTableWidgetItem * stripItem = new QTableWidgetItem;
		// A null strip means a reference could not be resolved. The warning is set as an icon and
		// not as a pixmap, so that the delegate leaves it to the standard painting.
		if (strip.isNull())
			stripItem->setData(Qt::DecorationRole, QIcon(WARNING_ICON));
		else
			stripItem->setData(Qt::DecorationRole, strip);
		stripItem->setToolTip(problem);
		// The strip cell is enabled but not selectable; the name cell is both. Neither is
		// editable, so names change only through the dialog.
		stripItem->setFlags(Qt::ItemIsEnabled);
		table->setItem(static_cast<int>(i), 0, stripItem);

		QTableWidgetItem * nameItem = new QTableWidgetItem(QString::fromStdString(interfaces[i].m_name));
		nameItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		table->setItem(static_cast<int>(i), 1, nameItem);
	}
	// If nothing was current before, nothing is selected now, even when the list has rows.
	if (row == -1 || table->rowCount() == 0) {
		setRowActionsEnabled(false);
	}
	else {
		// Covers removal of the last entry: with five rows and row 4 current, four rows remain and
		// row 3 becomes current.
		if (row >= table->rowCount())
			row = table->rowCount() - 1;
		table->selectRow(row);
		setRowActionsEnabled(true);
	}

	QFont unusedFont = table->font();
	unusedFont.setItalic(true);
	// Runs after all items exist, so item(r, 1) is not null, and the row count equals the size of
	// the interface list, which makes r a valid index into it.
	for (int r = 0; r < table->rowCount(); ++r) {
		QTableWidgetItem * item = table->item(r, 1);
		if (isAssigned(project, interfaces[static_cast<std::size_t>(r)].m_name)) {
			item->setFont(table->font());
			item->setForeground(QBrush(Qt::black, Qt::SolidPattern));
		}
		else {
			item->setFont(unusedFont);
			item->setForeground(QBrush(UNUSED_COLOR, Qt::SolidPattern));
		}
	}
}


// Covers the actions that need a current row; adding works without one and is left alone.
void HyrInterfaceListWidget::setRowActionsEnabled(bool enabled) {
	m_ui->actionRemove->setEnabled(enabled);
	m_ui->actionEdit->setEnabled(enabled);
	m_ui->actionDuplicate->setEnabled(enabled);
}


// Returns a null pixmap and fills the problem text when a referenced boundary condition does not
// exist. An interface without conditions still gets a valid, fully transparent pixmap, so the
// caller can tell the two apart.
QPixmap HyrInterfaceListWidget::conditionStripPixmap(const HYGRION::Interface & iface, QString & problem) const {
	problem.clear();
	// At least 1 by 1 pixel, because a pixmap with a zero side is null and would be taken for a
	// failed strip.
	QPixmap pixmap(std::max(1, m_ui->tableWidget->columnWidth(0)),
				   std::max(1, m_ui->tableWidget->verticalHeader()->defaultSectionSize()));
	// A new pixmap has undefined content; the transparent fill lets the row background show
	// between the bars.
	pixmap.fill(Qt::transparent);

	// A set, so that several boundary conditions of the same type yield one bar.
	std::set<int> types;
	switch (iface.m_type) {
		case Interface::IT_ENGINEERING_INDOOR :
		case Interface::IT_GROUND_CONTACT :
			types = { BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BC_VAPOR_DIFFUSION };
			break;
		case Interface::IT_ENGINEERING_OUTDOOR :
			// With only heat conduction and rain switched on, for instance, bars appear in slots 0
			// and 4, at pixels 0 and 24, and the gap between them stays empty.
			if (iface.m_climateTypeOutdoor == Interface::CTO_USER_DATA) {
				// the location climate provides only the fluxes chosen
				if (isOn(iface.m_flag[Interface::F_USE_HEAT_COND]))
					types.insert(BoundaryCond::BC_HEAT_CONDUCTION);
				if (isOn(iface.m_flag[Interface::F_USE_VAP_DIFF]))
					types.insert(BoundaryCond::BC_VAPOR_DIFFUSION);
				if (isOn(iface.m_flag[Interface::F_USE_SHORT_WAVE_RADIATION]))
					types.insert(BoundaryCond::BC_SHORT_WAVE_RADIATION);
				if (isOn(iface.m_flag[Interface::F_USE_LONG_WAVE_RADIATION]))
					types.insert(BoundaryCond::BC_LONG_WAVE_RADIATION);
				if (isOn(iface.m_flag[Interface::F_USE_STANDARD_RAIN]))
					types.insert(BoundaryCond::BC_WIND_DRIVEN_RAIN);
			}
			else {
				types = { BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BC_VAPOR_DIFFUSION };
			}
			break;
		case Interface::IT_DETAILED : {
			const std::vector<BoundaryCond> & bcList = HyrProjectHandler::instance().project().m_conditions.m_bcList;
			for (const std::string & reference : iface.m_bcReferences) {
				// References are names, resolved by a linear search. The first one not found
				// abandons the whole strip, so no partial picture is shown.
				const std::vector<BoundaryCond>::const_iterator bc = std::find_if(bcList.begin(), bcList.end(),
					[&reference](const BoundaryCond & b) { return b.m_name == reference; });
				if (bc == bcList.end()) {
					problem = tr("Cannot find boundary condition '%1' referenced from interface.")
							  .arg(QString::fromStdString(reference));
					return QPixmap();
				}
				types.insert(bc->m_type);
			}
		} break;
		default :
			break;
	}

	QPainter painter(&pixmap);
	for (int type : types) {
		const int slot = barSlot(type);
		if (slot != -1)
			drawConditionBar(painter, slot, pixmap.height(), barColor(type));
	}
	return pixmap;
}


void HyrInterfaceListWidget::drawConditionBar(QPainter & painter, int slot, int height, const QColor & color) {
	// Without a pen the rectangle is exactly BAR_WIDTH wide; an outline would add a pixel and
	// reach into the next slot.
	painter.setPen(Qt::NoPen);
	painter.setBrush(color);
	painter.drawRect(QRect(BAR_WIDTH * slot, 0, BAR_WIDTH, height));
}


// Ignores its arguments and asks the table for the current row, which is why other methods can
// call it with -1 as filler.
void HyrInterfaceListWidget::onTableCurrentCellChanged(int, int, int, int) {
	QTableWidget * table = m_ui->tableWidget;
	const int row = table->currentRow();
	if (row == -1) {
		setRowActionsEnabled(false);
		return;
	}
	setRowActionsEnabled(true);
	const QTableWidgetItem * item = table->item(row, 1);
	const std::string name = item != nullptr ? item->text().toStdString() : std::string();
	// Collects copies of the assignments naming this interface. The list is passed on even when
	// empty, as for an unused interface.
	std::vector<Assignment> assigned;
	for (const Assignment & a : HyrProjectHandler::instance().project().m_assignments.m_assignmentList)
		if (a.m_type == Assignment::ST_INTERFACE && a.m_referenceName == name)
			assigned.push_back(a);
	HyrMainWindow::instance()->highlightAssignments(assigned);
	updateAssignActions();
}


void HyrInterfaceListWidget::onSelectionChanged(const QRect &) {
	updateAssignActions();
}


void HyrInterfaceListWidget::onSelectionCleared() {
	updateAssignActions();
}


// Switches all four off first, so each early return below leaves them disabled. Enabling takes a
// current row, a construction view and a selection.
void HyrInterfaceListWidget::updateAssignActions() {
	QAction * const actions[4] = { m_ui->actionAssignLeft, m_ui->actionAssignRight, m_ui->actionAssignBottom,
								   m_ui->actionAssignTop };
	for (QAction * action : actions)
		action->setEnabled(false);
	if (m_ui->tableWidget->currentRow() == -1 || m_constructionView == nullptr)
		return;
	// left, right, bottom, top; empty without selection
	const std::vector<unsigned int> & sides = m_constructionView->m_selectionBorderTypes;
	if (sides.size() < 4)
		return;
	// A side can be assigned only where the selection borders on void. The order of the actions
	// array must match the order of the sides, since both use the same index.
	for (int i = 0; i < 4; ++i)
		actions[i]->setEnabled(sides[static_cast<std::size_t>(i)] == HyrConstructionGraphicsView::BT_MaterialToVoid);
}


// Created on first use and then reused for adding, duplicating and editing; as its parent, this
// widget deletes it.
HyrInterfaceEditDialog * HyrInterfaceListWidget::editDialog() {
	if (m_editDialog == nullptr)
		m_editDialog = new HyrInterfaceEditDialog(this);
	return m_editDialog;
}


// The reference points into the project's own list and must not be kept across a change of that
// list; the callers here copy it at once. An invalid row throws, with the caller's id in the
// message stack.
const HYGRION::Interface & HyrInterfaceListWidget::currentInterface(const char * functionId) const {
	const int row = m_ui->tableWidget->currentRow();
	const std::vector<Interface> & interfaces = HyrProjectHandler::instance().project().m_conditions.m_interfaceList;
	if (row < 0 || row >= static_cast<int>(interfaces.size()))
		throw KOR::Exception(KOR::FormatString("Interface condition index %1 out of range.").arg(row), functionId);
	return interfaces[static_cast<std::size_t>(row)];
}


// Selecting the last row relies on the new interface standing at the end of the list and on the
// table being rebuilt by the time push() returns.
void HyrInterfaceListWidget::addInterface(const HYGRION::Interface & iface) {
	HyrUndoAddInterface * command = new HyrUndoAddInterface(tr("New interface added"), iface);
	command->push();
	QTableWidget * table = m_ui->tableWidget;
	if (table->rowCount() > 0)
		table->selectRow(table->rowCount() - 1);
}


void HyrInterfaceListWidget::on_actionAdd_triggered() {
	HyrInterfaceEditDialog * dialog = editDialog();
	const std::vector<Interface> & interfaces = HyrProjectHandler::instance().project().m_conditions.m_interfaceList;
	Interface iface;
	iface.m_name = uniqueIdName(tr("New interface").toStdString(), interfaces.begin(), interfaces.end());
	// The index -1 goes with an interface that is not in the list yet; editing an existing one
	// passes its row. The object is local, so cancelling leaves the project untouched.
	if (!dialog->edit(iface, -1))
		return;
	addInterface(iface);
}


void HyrInterfaceListWidget::on_actionDuplicate_triggered() {
	if (m_ui->tableWidget->currentRow() == -1)
		return;
	Interface copy = currentInterface("[HyrInterfaceListWidget::on_actionDuplicate_triggered]");
	const std::vector<Interface> & interfaces = HyrProjectHandler::instance().project().m_conditions.m_interfaceList;
	// The copy needs a name of its own, because assignments refer to interfaces by name.
	copy.m_name = uniqueIdName(copy.m_name, interfaces.begin(), interfaces.end());
	if (!editDialog()->edit(copy, -1))
		return;
	addInterface(copy);
}


void HyrInterfaceListWidget::on_actionEdit_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	// The dialog works on a copy, so that a cancelled edit changes nothing and a confirmed one
	// reaches the project only through the undo command.
	Interface copy = currentInterface("[HyrInterfaceListWidget::on_actionEdit_triggered]");
	if (!editDialog()->edit(copy, row))
		return;
	// also an unchanged interface: the user confirmed it
	HyrUndoModifyInterface::createUndoAction(static_cast<unsigned int>(row), copy);
}


void HyrInterfaceListWidget::on_actionRemove_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	HyrUndoRemoveInterface::createRemoveDefinitionAction(static_cast<unsigned int>(row));
}


void HyrInterfaceListWidget::onAssignTriggered() {
	const QAction * action = qobject_cast<QAction *>(sender());
	const int row = m_ui->tableWidget->currentRow();
	if (action == nullptr || row == -1 || m_constructionView == nullptr)
		return;
	// Taken by value, because it is needed again after the push to restore the selection.
	const KOR::rectangle<unsigned int> selection = m_constructionView->m_selectedRect;
	// The largest unsigned value in left marks an empty selection.
	if (selection.left == std::numeric_limits<unsigned int>::max())
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<Interface> & interfaces = project.m_conditions.m_interfaceList;
	if (row >= static_cast<int>(interfaces.size()))
		return;
	const std::string & name = interfaces[static_cast<std::size_t>(row)].m_name;

	// The corners may come in either order, so they are sorted first; the steps below rely on x1
	// and y1 being the smaller ones.
	unsigned int x1 = std::min(selection.left, selection.right);
	unsigned int x2 = std::max(selection.left, selection.right);
	unsigned int y1 = std::min(selection.bottom, selection.top);
	unsigned int y2 = std::max(selection.bottom, selection.top);
	Assignment assignment;
	assignment.m_type = Assignment::ST_INTERFACE;
	assignment.m_referenceName = name;
	// Each side shrinks the range to the single column or row along it. For columns 2 to 5 and
	// rows 1 to 3, left gives column 2 with rows 1 to 3, and top gives row 3 with columns 2 to 5.
	if (action == m_ui->actionAssignLeft) {
		assignment.m_location = Assignment::SL_LEFT;
		x2 = x1;
	}
	else if (action == m_ui->actionAssignRight) {
		assignment.m_location = Assignment::SL_RIGHT;
		x1 = x2;
	}
	else if (action == m_ui->actionAssignBottom) {
		assignment.m_location = Assignment::SL_BOTTOM;
		y2 = y1;
	}
	else if (action == m_ui->actionAssignTop) {
		assignment.m_location = Assignment::SL_TOP;
		y1 = y2;
	}
	else {
		return;
	}
	assignment.m_range.set(x1, y1, 0, x2, y2, 0);

	// appended as it is: assignments on the same side are neither replaced nor merged
	HYGRION::Assignments assignments = project.m_assignments;
	// The new entry goes into a copy of the whole list, which is handed to the undo command; the
	// project's own list is not touched here.
	assignments.m_assignmentList.push_back(assignment);
	HyrUndoAssignments * command = new HyrUndoAssignments(
		tr("Assigned surface/boundary '%1'").arg(QString::fromStdString(name)), assignments);
	command->push();
	// the same cells again, so that further sides can be assigned at once
	m_constructionView->selectCells(selection);
}


// A double click on the strip works like one on the name; the row edited is the table's current
// one.
void HyrInterfaceListWidget::on_tableWidget_cellDoubleClicked(int /*row*/, int /*column*/) {
	on_actionEdit_triggered();
}


// Clicking the row that is already current emits no currentCellChanged, so the handler is called
// here to highlight its assignments again.
void HyrInterfaceListWidget::on_tableWidget_clicked(const QModelIndex & /*index*/) {
	onTableCurrentCellChanged(m_ui->tableWidget->currentRow(), m_ui->tableWidget->currentColumn(), -1, -1);
}


void HyrInterfaceListWidget::on_actionToggleAssignmentWindow_triggered() {
	// A checkable action has already flipped its state when triggered() arrives, so isChecked() is
	// the visibility now wanted.
	setAssignmentWindowVisible(m_ui->actionToggleAssignmentWindow->isChecked());
}
