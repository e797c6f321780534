/*
 * Lists the conditions of one kind, initial, field or contact, and offers adding, copying,
 * editing, removing and assigning them. The assignment type given at construction selects the
 * project list, and overloads on the condition type then pick the matching dialog and undo
 * command. User actions do not write to the project or the table directly: they push undo
 * commands, and onModified() refills the table when the project handler reports a change. What can
 * be assigned depends on two states together, the current table row and the cell selection of the
 * construction view.
 */
#include "HyrConditionListWidget.h"
#include "ui_HyrConditionListWidget.h"

#include <string>

#include <QHeaderView>
#include <QSignalBlocker>
#include <QToolBar>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_rectangle.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Project.h>

#include "HyrConstructionGraphicsView.h"
#include "HyrContactConditionEditDialog.h"
#include "HyrDefinitionListItems.h"
#include "HyrEditHelpers.h"
#include "HyrFieldConditionEditDialog.h"
#include "HyrInitialConditionEditDialog.h"
#include "HyrMainWindow.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAddContactCond.h"
#include "HyrUndoAddFieldCond.h"
#include "HyrUndoAddInitialCond.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoModifyContactCond.h"
#include "HyrUndoModifyFieldCond.h"
#include "HyrUndoModifyInitialCond.h"
#include "HyrUndoRemoveDefinition.h"

using HYGRION::Assignment;

namespace {

/*! Swatch colour of an initial condition type; white without type. */
QColor swatchColor(const HYGRION::InitialCond & ic) {
	switch (ic.m_type) {
		case HYGRION::InitialCond::IC_TEMPERATURE :				return QColor("#e00000");
		case HYGRION::InitialCond::IC_MOISTURE_CONTENT :
		case HYGRION::InitialCond::IC_MOISTURE_MASS :
		case HYGRION::InitialCond::IC_MOISTURE_MASS_BY_MASS :
		case HYGRION::InitialCond::IC_CAPILLARY_PRESSURE :		return QColor("#0000d5");
		case HYGRION::InitialCond::IC_RELATIVE_HUMIDITY :		return QColor("#5e8deb");
		case HYGRION::InitialCond::IC_VOC_MASS :				return QColor("#442222");
		case HYGRION::InitialCond::IC_SOLUTION_MASS :
		case HYGRION::InitialCond::IC_SOLUTION_CONTENT :
		case HYGRION::InitialCond::IC_SALT_MASS :				return QColor("#aaaaaa");
		default :												return Qt::white;
	}
}

/*! Swatch colour and tool tip of a field condition type; white and no tool tip without type. */
QColor swatchColor(const HYGRION::FieldCond & fc, QString & toolTip) {
	switch (fc.m_type) {
		case HYGRION::FieldCond::FC_ENERGY_SOURCE :
			// Uses the widget's tr() so that these free functions share its translation context.
			// Several types share a colour, for instance energy source, heat exchanger and volume
			// absorption, so the tool tip is what tells them apart.
			toolTip = HyrConditionListWidget::tr("Simple energy source");
			return QColor("#e00000");
		case HYGRION::FieldCond::FC_WATER_SOURCE :
			toolTip = HyrConditionListWidget::tr("Moisture source");
			return QColor("#0000d5");
		case HYGRION::FieldCond::FC_LONG_WAVE_RADIATION :
			toolTip = HyrConditionListWidget::tr("Longwave radiation source");
			return QColor("#8c0098");
		case HYGRION::FieldCond::FC_AIR_CHANGE :
			toolTip = HyrConditionListWidget::tr("Air change source");
			return QColor("#1ac2f3");
		case HYGRION::FieldCond::FC_CONVECTIVE_SOURCE :
			toolTip = HyrConditionListWidget::tr("Convective leakage source");
			return QColor("#5e8deb");
		case HYGRION::FieldCond::FC_GROUND_WATER_FLOW :
			toolTip = HyrConditionListWidget::tr("Water flow source");
			return QColor("#df8e2d");
		case HYGRION::FieldCond::FC_VOC_SOURCE :
			toolTip = HyrConditionListWidget::tr("Simple VOC source");
			return QColor("#442222");
		case HYGRION::FieldCond::FC_RAIN_SOURCE :
			toolTip = HyrConditionListWidget::tr("Rain penetration source");
			return QColor("#7fff00");
		case HYGRION::FieldCond::FC_HEAT_EXCHANGER :
			toolTip = HyrConditionListWidget::tr("Heat exchanger source");
			return QColor("#e00000");
		case HYGRION::FieldCond::FC_WATER_CONVECTION :
			toolTip = HyrConditionListWidget::tr("Water convection source");
			return QColor("#0000d5");
		case HYGRION::FieldCond::FC_VOLUME_ABSORPTION :
			toolTip = HyrConditionListWidget::tr("Volume radiation absorption");
			return QColor("#e00000");
		default :
			toolTip.clear();
			return Qt::white;
	}
}

/*! Swatch colour and tool tip of a row; contact conditions are white without tool tip. */
QColor rowSwatch(const HYGRION::InitialCond & ic, QString & toolTip) {
	toolTip.clear();
	return swatchColor(ic);
}

// The overloads have the same parameters for each kind, so that fillTable() can call them without
// knowing the type.
QColor rowSwatch(const HYGRION::FieldCond & fc, QString & toolTip) {
	return swatchColor(fc, toolTip);
}

QColor rowSwatch(const HYGRION::ContactCond &, QString & toolTip) {
	toolTip.clear();
	return Qt::white;
}

/*! The add command of a new or copied condition. */
HyrUndoCommandBase * addCommand(const HYGRION::InitialCond & ic) {
	// The command is only created here; addCondition() pushes it.
	return new HyrUndoAddInitialCond(HyrConditionListWidget::tr("New initial condition added"), ic);
}

HyrUndoCommandBase * addCommand(const HYGRION::FieldCond & fc) {
	return new HyrUndoAddFieldCond(HyrConditionListWidget::tr("New field condition added"), fc);
}

HyrUndoCommandBase * addCommand(const HYGRION::ContactCond & kc) {
	return new HyrUndoAddContactCond(HyrConditionListWidget::tr("New contact condition added"), kc);
}

/*! Pushes the modification of element 'idx'. */
void modifyCondition(unsigned int idx, const HYGRION::InitialCond & ic) {
	HyrUndoModifyInitialCond::createUndoAction(idx, ic);
}

void modifyCondition(unsigned int idx, const HYGRION::FieldCond & fc) {
	HyrUndoModifyFieldCond::createUndoAction(idx, fc);
}

void modifyCondition(unsigned int idx, const HYGRION::ContactCond & kc) {
	HyrUndoModifyContactCond::createUndoAction(idx, kc);
}

/*! The message of a row outside the kind's list. */
const char * outOfRangeMessage(int assignmentType) {
	// The texts keep the %1 that conditionAt() fills with the row.
	switch (assignmentType) {
		case Assignment::ST_INITIALCOND :	return "Initial condition index %1 out of range.";
		case Assignment::ST_FIELDCOND :		return "Field condition index %1 out of range.";
		default :							return "Contact condition index %1 out of range.";
	}
}

/*! The name of element 'row'; throws the kind's out-of-range error for a row outside the list. */
template <typename T>
const T & conditionAt(const std::vector<T> & conditions, int row, int assignmentType, const char * functionId) {
	if (row < 0 || row >= static_cast<int>(conditions.size()))
		throw KOR::Exception(KOR::FormatString(outOfRangeMessage(assignmentType)).arg(row), functionId);
	// The reference points into the project's list and is valid only until that list changes, so
	// callers copy the element or its name before a dialog or command runs.
	return conditions[static_cast<std::size_t>(row)];
}

// Left edge of the view's selected rectangle when no cells are selected; see onAssignTriggered().
const unsigned int NO_CELL = static_cast<unsigned int>(-1);

} // namespace


HyrConditionListWidget::HyrConditionListWidget(QWidget * parent, int assignmentType, HyrConstructionGraphicsView * constructionView) :
	QWidget(parent),
	m_ui(new Ui::HyrConditionListWidget),
	m_assignmentType(assignmentType),
	m_constructionView(constructionView)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
	m_ui->verticalLayout->setSpacing(0);
	// The table pane cannot be collapsed, while setAssignmentWindowVisible() hides the other pane
	// by giving it size 0.
	m_ui->splitter->setCollapsible(0, false);

	QTableWidget * table = m_ui->tableWidget;
	// Column 0 is the colour swatch and column 1 the name; the name is read back from column 1 to
	// find the assignments of a row.
	table->setColumnCount(2);
	// the swatch column is narrower than the header's default minimum
	table->horizontalHeader()->setMinimumSectionSize(25);
	table->setColumnWidth(0, 25);

	// the toggle sits at the right end of the tool bar
	QWidget * spacer = new QWidget(m_ui->toolBar);
	spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	m_ui->toolBar->insertWidget(m_ui->actionToggleAssignmentWindow, spacer);
	spacer->setVisible(true);

	setTableViewRowHeight(table, false);
	table->setMinimumHeight(50);

	m_ui->assignmentsWidget->setAssignmentType(m_assignmentType);

	// A contact condition is assigned to one side of the selection, so it gets four actions; the
	// other kinds are assigned to the cells and need one.
	const bool contact = m_assignmentType == Assignment::ST_CONTACTCOND;
	m_ui->actionAssign->setVisible(!contact);
	for (QAction * side : { m_ui->actionAssignLeft, m_ui->actionAssignRight, m_ui->actionAssignTop, m_ui->actionAssignBottom })
		side->setVisible(contact);

	connect(table, &QTableWidget::currentCellChanged, this, &HyrConditionListWidget::onTableCurrentCellChanged);
	// The view is optional: without it updateAssignActions() leaves the assign actions disabled.
	if (m_constructionView != nullptr) {
		connect(m_constructionView, &HyrConstructionGraphicsView::selectionChanged, this, &HyrConditionListWidget::onSelectionChanged);
		connect(m_constructionView, &HyrConstructionGraphicsView::selectionCleared, this, &HyrConditionListWidget::onSelectionCleared);
	}
	// The five actions share one slot, which tells them apart by sender().
	for (QAction * assign : { m_ui->actionAssign, m_ui->actionAssignLeft, m_ui->actionAssignRight, m_ui->actionAssignBottom,
							  m_ui->actionAssignTop })
	{
		connect(assign, &QAction::triggered, this, &HyrConditionListWidget::onAssignTriggered);
	}

	// Delete removes the current condition while the table has the focus
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	// The shortcut context refers to the widgets an action has been added to, so the table needs
	// the action itself.
	table->addAction(m_ui->actionRemove);

	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrConditionListWidget::onModified);

	// The table is still empty here; rows arrive with the first concerned call of onModified().
	setRowActionsEnabled(false);
	updateAssignActions();
}


HyrConditionListWidget::~HyrConditionListWidget() {
	// The edit dialogs need no delete: they are created with this widget as parent, and Qt deletes
	// children with it.
	delete m_ui;
}


void HyrConditionListWidget::setAssignmentWindowVisible(bool visible) {
	// The sizes follow the current height: with 500 pixels the table gets 300 and the assignments
	// 200.
	const int h = height();
	if (visible)
		m_ui->splitter->setSizes({ static_cast<int>(0.6*h), static_cast<int>(0.4*h) });
	else
		m_ui->splitter->setSizes({ h, 0 });
	// The check mark is the state that isAssignmentWindowVisible() returns, so it has to follow
	// calls from code as well. Blocking keeps this from sending signals of its own.
	const QSignalBlocker blocker(m_ui->actionToggleAssignmentWindow);
	m_ui->actionToggleAssignmentWindow->setChecked(visible);
}


bool HyrConditionListWidget::isAssignmentWindowVisible() const {
	return m_ui->actionToggleAssignmentWindow->isChecked();
}


void HyrConditionListWidget::editDefinition(QString definitionName) {
	// The edit action works on the current row, so the row has to be selected first; if that fails
	// no dialog opens.
	if (selectDefinitionRow(m_ui->tableWidget, definitionName))
		on_actionEdit_triggered();
}


// Brings the widget in line with the project after a change. What data holds depends on the
// modification type, so it is evaluated only for the definition types.
void HyrConditionListWidget::onModified(int modificationType, void * data) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	// a closed project leaves nothing to list
	if (!handler.isValid()) {
		// Removing rows can change the current cell, and the connected slot reads the project,
		// which is no longer there.
		const QSignalBlocker blocker(m_ui->tableWidget);
		m_ui->tableWidget->setRowCount(0);
		setRowActionsEnabled(false);
		updateAssignActions();
		return;
	}
	// Done for each modification of an open project, before those that do not concern this table
	// are sorted out.
	m_ui->assignmentsWidget->updateTable();

	bool concerned = false;
	switch (modificationType) {
		// Changed assignments concern every kind, because they decide which rows are marked as
		// used.
		case HYR_MODIFICATION_ASSIGNMENTS :
		case HYR_MODIFICATION_PROJECT_REPLACED :
			concerned = true;
			break;
		case HYR_MODIFICATION_DEFINITION_ADDED :
		case HYR_MODIFICATION_DEFINITION_MODIFIED :
		case HYR_MODIFICATION_DEFINITION_REMOVED :
			// Definition changes carry the kind they affect, so a changed field condition does not
			// refill the list of initial conditions.
			concerned = hyrModificationValue(data) == m_assignmentType;
			break;
		default :
			break;
	}
	if (!concerned)
		return;

	const HYGRION::Project & project = handler.project();
	switch (m_assignmentType) {
		case Assignment::ST_INITIALCOND :	updateTable(project.m_conditions.m_icList); break;
		case Assignment::ST_FIELDCOND :		updateTable(project.m_conditions.m_fcList); break;
		default :							updateTable(project.m_conditions.m_kcList); break;
	}
	// Has to follow the refill, which creates the items that are marked here.
	markUsage();
	// after a removal the kept row shows another condition: its assignments are highlighted
	if (modificationType == HYR_MODIFICATION_DEFINITION_REMOVED && m_ui->tableWidget->currentRow() != -1)
		onTableCurrentCellChanged(0, 0, 0, 0);
}


void HyrConditionListWidget::updateTable(const std::vector<HYGRION::InitialCond> & conditions) {
	fillTable(conditions);
}


void HyrConditionListWidget::updateTable(const std::vector<HYGRION::FieldCond> & conditions) {
	fillTable(conditions);
}


void HyrConditionListWidget::updateTable(const std::vector<HYGRION::ContactCond> & conditions) {
	fillTable(conditions);
}


// Rebuilds all rows from the project's list and tries to keep the current row by its number, not
// by name. After a removal the same row can therefore show a different condition, which
// onModified() takes into account.
template <typename T>
void HyrConditionListWidget::fillTable(const std::vector<T> & conditions) {
	QTableWidget * table = m_ui->tableWidget;
	const int row = table->currentRow();
	{
		// While rows are cleared and refilled the current cell may change; without the block the
		// slot would look up names in a half-filled table and alter the highlighting. The block
		// ends with this scope.
		const QSignalBlocker blocker(table);
		table->clearContents();
		table->setRowCount(static_cast<int>(conditions.size()));
		for (std::size_t i = 0; i < conditions.size(); ++i) {
			QString toolTip;
			const QColor color = rowSwatch(conditions[i], toolTip);
			setDefinitionSwatchItem(table, static_cast<int>(i), color, false);
			setDefinitionNameItem(table, static_cast<int>(i), conditions[i].m_name, toolTip);
		}
		// With signals blocked nobody else updates the actions, so the result of the reselection
		// decides here whether row actions are available.
		setRowActionsEnabled(reselectDefinitionRow(table, row));
	}
	updateAssignActions();
}


// Marks each row by whether the project uses its condition. References are made by name: an
// assignment counts only if its type is this widget's kind as well, because conditions of
// different kinds may have the same name.
void HyrConditionListWidget::markUsage() {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<Assignment> & assignments = project.m_assignments.m_assignmentList;
	QTableWidget * table = m_ui->tableWidget;
	for (int row = 0; row < table->rowCount(); ++row) {
		QTableWidgetItem * item = table->item(row, 1);
		// The project keeps names as UTF-8, so the item text is converted back before it is
		// compared.
		const std::string name = item->text().toUtf8().toStdString();
		bool used = false;
		// A contact condition can also be in use without an assignment, through a boundary
		// condition that names it.
		if (m_assignmentType == Assignment::ST_CONTACTCOND) {
			for (const HYGRION::BoundaryCond & bc : project.m_conditions.m_bcList)
				if (bc.m_contactConditionName == name) {
					used = true;
					break;
				}
		}
		// The loop does not start if a boundary condition has already settled the question, and it
		// ends at the first match.
		for (std::size_t i = 0; !used && i < assignments.size(); ++i)
			used = assignments[i].m_type == m_assignmentType && assignments[i].m_referenceName == name;
		markDefinitionUsage(item, used);
	}
}


void HyrConditionListWidget::setRowActionsEnabled(bool enabled) {
	m_ui->actionRemove->setEnabled(enabled);
	m_ui->actionEdit->setEnabled(enabled);
	m_ui->actionDuplicate->setEnabled(enabled);
}


void HyrConditionListWidget::updateAssignActions() {
	// The order matters: entries 1 to 4 are left, right, bottom and top, matching the indices of
	// m_selectionBorderTypes in the loop below.
	QAction * assign[5] = { m_ui->actionAssign, m_ui->actionAssignLeft, m_ui->actionAssignRight, m_ui->actionAssignBottom,
							m_ui->actionAssignTop };
	// Disabled first, so that each early return leaves all five actions off.
	for (QAction * a : assign)
		a->setEnabled(false);
	if (m_ui->tableWidget->currentRow() == -1 || m_constructionView == nullptr)
		return;
	const std::vector<unsigned int> & sides = m_constructionView->m_selectionBorderTypes;
	// Border types are evaluated only when there is one for each of the four sides.
	if (sides.size() != 4)
		return;
	m_ui->actionAssign->setEnabled(true);
	// a contact condition belongs to a side that lies wholly between material cells
	for (int side = 0; side < 4; ++side)
		assign[side + 1]->setEnabled(sides[static_cast<std::size_t>(side)] == HyrConstructionGraphicsView::BT_MaterialToMaterial);
}


// The rectangle is not used; updateAssignActions() reads the border types from the view itself.
void HyrConditionListWidget::onSelectionChanged(QRect) {
	updateAssignActions();
}


void HyrConditionListWidget::onSelectionCleared() {
	updateAssignActions();
}


// Highlights the assignments of the current condition in the construction. The arguments are
// ignored and the row is read from the table, which is why other methods can call this with zeros
// to repeat the highlighting.
void HyrConditionListWidget::onTableCurrentCellChanged(int, int, int, int) {
	QTableWidget * table = m_ui->tableWidget;
	const int row = table->currentRow();
	if (row == -1) {
		setRowActionsEnabled(false);
		return;
	}
	setRowActionsEnabled(true);
	const QTableWidgetItem * item = table->item(row, 1);
	// A cell may have no item; the empty name then stands in for the missing text.
	const std::string name = item == nullptr ? std::string() : item->text().toUtf8().toStdString();
	std::vector<Assignment> highlighted;
	for (const Assignment & a : HyrProjectHandler::instance().project().m_assignments.m_assignmentList)
		if (a.m_type == m_assignmentType && a.m_referenceName == name)
			highlighted.push_back(a);
	// Also called with an empty list when the condition has no assignments.
	HyrMainWindow::instance()->highlightAssignments(highlighted);
	updateAssignActions();
}


// *** dialogs and edit commands ***

bool HyrConditionListWidget::runDialog(HYGRION::InitialCond & cond, int index) {
	// Each dialog is created on first use and kept for later calls. The index is the row of the
	// edited condition, or -1 for one that is not in the project yet.
	if (m_initialCondEditDialog == nullptr)
		m_initialCondEditDialog = new HyrInitialConditionEditDialog(this);
	return m_initialCondEditDialog->edit(cond, index);
}


bool HyrConditionListWidget::runDialog(HYGRION::FieldCond & cond, int index) {
	if (m_fieldCondEditDialog == nullptr)
		m_fieldCondEditDialog = new HyrFieldConditionEditDialog(this);
	return m_fieldCondEditDialog->edit(cond, index);
}


bool HyrConditionListWidget::runDialog(HYGRION::ContactCond & cond, int index) {
	if (m_contactCondEditDialog == nullptr)
		m_contactCondEditDialog = new HyrContactConditionEditDialog(this);
	return m_contactCondEditDialog->edit(cond, index);
}


// Takes the condition by value because the dialog edits it in place; if the dialog is cancelled
// the copy is dropped and the project stays untouched. Both adding and duplicating end here.
template <typename T>
void HyrConditionListWidget::addCondition(T cond) {
	if (!runDialog(cond, -1))
		return;
	addCommand(cond)->push();
	// Selecting the last row relies on push() having refilled the table through onModified(), with
	// the new condition at the end of the list.
	QTableWidget * table = m_ui->tableWidget;
	if (table->rowCount() > 0)
		table->selectRow(table->rowCount() - 1);
}


// The dialog works on a copy, and only a confirmed edit becomes an undo command.
template <typename T>
void HyrConditionListWidget::editCondition(const std::vector<T> & conditions, int row) {
	T cond = conditionAt(conditions, row, m_assignmentType, "[HyrConditionListWidget::on_actionEdit_triggered]");
	if (runDialog(cond, row))
		modifyCondition(static_cast<unsigned int>(row), cond);
}


void HyrConditionListWidget::on_actionAdd_triggered() {
	// the contact condition dialog offers the foils of the material database
	if (m_assignmentType == Assignment::ST_CONTACTCOND && !HyrMainWindow::instance()->waitForMaterialDBReading())
		return;
	const HYGRION::Conditions & conditions = HyrProjectHandler::instance().project().m_conditions;
	switch (m_assignmentType) {
		case Assignment::ST_INITIALCOND : {
			HYGRION::InitialCond ic;
			// The proposed name is made unique within the list of this kind before the dialog
			// opens, where it can be seen as the starting value.
			ic.m_name = uniqueIdName(tr("New initial condition").toUtf8().toStdString(), conditions.m_icList.begin(),
									 conditions.m_icList.end());
			addCondition(ic);
		} break;
		case Assignment::ST_FIELDCOND : {
			HYGRION::FieldCond fc;
			fc.m_name = uniqueIdName(tr("New field condition").toUtf8().toStdString(), conditions.m_fcList.begin(),
									 conditions.m_fcList.end());
			addCondition(fc);
		} break;
		default : {
			HYGRION::ContactCond kc;
			kc.m_name = uniqueIdName(tr("New contact condition").toUtf8().toStdString(), conditions.m_kcList.begin(),
									 conditions.m_kcList.end());
			addCondition(kc);
		} break;
	}
}


void HyrConditionListWidget::on_actionDuplicate_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	const char * const FUNC_ID = "[HyrConditionListWidget::on_actionDuplicate_triggered]";
	const HYGRION::Conditions & conditions = HyrProjectHandler::instance().project().m_conditions;
	switch (m_assignmentType) {
		case Assignment::ST_INITIALCOND : {
			// The original is still in the list when the name is made unique, so the copy gets a
			// different one. From here on the copy is treated like a new condition, dialog
			// included.
			HYGRION::InitialCond ic = conditionAt(conditions.m_icList, row, m_assignmentType, FUNC_ID);
			ic.m_name = uniqueIdName(ic.m_name, conditions.m_icList.begin(), conditions.m_icList.end());
			addCondition(ic);
		} break;
		case Assignment::ST_FIELDCOND : {
			HYGRION::FieldCond fc = conditionAt(conditions.m_fcList, row, m_assignmentType, FUNC_ID);
			fc.m_name = uniqueIdName(fc.m_name, conditions.m_fcList.begin(), conditions.m_fcList.end());
			addCondition(fc);
		} break;
		default : {
			HYGRION::ContactCond kc = conditionAt(conditions.m_kcList, row, m_assignmentType, FUNC_ID);
			kc.m_name = uniqueIdName(kc.m_name, conditions.m_kcList.begin(), conditions.m_kcList.end());
			addCondition(kc);
		} break;
	}
}


void HyrConditionListWidget::on_actionEdit_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	// Needed although the action is disabled without a row: a double click and editDefinition()
	// call this method directly.
	if (row == -1)
		return;
	const HYGRION::Conditions & conditions = HyrProjectHandler::instance().project().m_conditions;
	switch (m_assignmentType) {
		case Assignment::ST_INITIALCOND :	editCondition(conditions.m_icList, row); break;
		case Assignment::ST_FIELDCOND :		editCondition(conditions.m_fcList, row); break;
		default :							editCondition(conditions.m_kcList, row); break;
	}
}


void HyrConditionListWidget::on_actionRemove_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	// Only the command is issued; the row disappears when onModified() reports the removal.
	HyrUndoRemoveDefinition::createRemoveDefinitionAction(m_assignmentType, static_cast<unsigned int>(row));
}


// Builds an assignment of the current condition to the selected cells and pushes it as an undo
// command. The triggering action decides whether the whole rectangle or just one side of it is
// meant.
void HyrConditionListWidget::onAssignTriggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1 || m_constructionView == nullptr)
		return;
	// Copied, not referenced, because the push rebuilds the view and the same cells are selected
	// again afterwards.
	const KOR::rectangle<unsigned int> cells = m_constructionView->m_selectedRect;
	if (cells.left == NO_CELL)
		return;
	const char * const FUNC_ID = "[HyrConditionListWidget::onAssignTriggered]";
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	std::string name;
	QString text;
	switch (m_assignmentType) {
		case Assignment::ST_INITIALCOND :
			name = conditionAt(project.m_conditions.m_icList, row, m_assignmentType, FUNC_ID).m_name;
			text = tr("Assigned initial condition '%1'");
			break;
		case Assignment::ST_FIELDCOND :
			name = conditionAt(project.m_conditions.m_fcList, row, m_assignmentType, FUNC_ID).m_name;
			text = tr("Assigned source/sink (field condition) '%1'");
			break;
		default :
			name = conditionAt(project.m_conditions.m_kcList, row, m_assignmentType, FUNC_ID).m_name;
			text = tr("Assigned resistance (contact condition) '%1'");
			break;
	}

	Assignment assignment;
	assignment.m_type = static_cast<Assignment::type_t>(m_assignmentType);
	assignment.m_referenceName = name;
	HYGRION::Range & range = assignment.m_range;
	// The first corner is left and bottom, the second right and top, so x1 and y1 are the lower
	// ends; the third index is 0 throughout.
	range.set(cells.left, cells.bottom, 0, cells.right, cells.top, 0);
	// sender() is set only while a signal is being delivered; called directly, this method would
	// take the last branch and assign to the cells.
	const QObject * action = sender();
	if (action == m_ui->actionAssignLeft) {
		assignment.m_location = Assignment::SL_LEFT;
		// A side assignment covers only the row or column of cells along that side. For columns 2
		// to 5 and rows 1 to 4, left gives column 2 with rows 1 to 4, and top gives columns 2 to 5
		// with row 4.
		range.x2 = range.x1;
	}
	else if (action == m_ui->actionAssignRight) {
		assignment.m_location = Assignment::SL_RIGHT;
		range.x1 = range.x2;
	}
	else if (action == m_ui->actionAssignBottom) {
		assignment.m_location = Assignment::SL_BOTTOM;
		range.y2 = range.y1;
	}
	else if (action == m_ui->actionAssignTop) {
		assignment.m_location = Assignment::SL_TOP;
		range.y1 = range.y2;
	}
	else {
		assignment.m_location = Assignment::SL_ELEMENT;
	}

	// The command receives the complete new set of assignments, so the addition is made in a copy
	// and the project changes only through the push.
	HYGRION::Assignments assignments = project.m_assignments;
	assignments.m_assignmentList.push_back(assignment);
	(new HyrUndoAssignments(text.arg(QString::fromUtf8(name.c_str())), assignments))->push();
	// the rebuilt construction view shows the same cells selected again
	m_constructionView->selectCells(cells);
}


void HyrConditionListWidget::on_tableWidget_cellDoubleClicked(int, int) {
	on_actionEdit_triggered();
}


void HyrConditionListWidget::on_tableWidget_clicked(QModelIndex) {
	// Clicking the row that is already current emits no currentCellChanged, so the highlighting is
	// renewed here.
	onTableCurrentCellChanged(0, 0, 0, 0);
}


void HyrConditionListWidget::on_actionToggleAssignmentWindow_triggered() {
	// A checkable action has already switched its state when triggered arrives, so isChecked() is
	// the state the user asked for.
	setAssignmentWindowVisible(m_ui->actionToggleAssignmentWindow->isChecked());
}
