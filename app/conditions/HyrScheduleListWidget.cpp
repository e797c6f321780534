/*
 * Shows the project's schedules in a one-column table and turns the user's actions into undo
 * commands. The table is a copy of the project's list: row i stands for entry i, so the action
 * slots use the current row directly as a list index. No slot writes to the project itself. A slot
 * works on a local schedule, lets the dialog edit it and hands it to a command; the handler's
 * modified signal then leads through onModified to rebuild. Add, Edit and Duplicate share one
 * dialog, created on demand.
 */
#include "HyrScheduleListWidget.h"
#include "ui_HyrScheduleListWidget.h"

#include <set>
#include <string>
#include <vector>

#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include "HyrConstants.h"
#include "HyrDefinitionListItems.h"
#include "HyrEditHelpers.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrScheduleEditDialog.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifySchedule.h"
#include "HyrUndoRemoveSchedule.h"

HyrScheduleListWidget::HyrScheduleListWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrScheduleListWidget)
{
	// setupUi must come first because it creates the widgets and actions used below. It also
	// connects the on_object_signal slots by name, so renaming such a slot or its form object
	// breaks the connection without a compile error.
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->tableWidget->setColumnCount(1);
	m_ui->tableWidget->setMinimumHeight(30);
	setTableViewRowHeight(m_ui->tableWidget, false);
	// Delete removes the current schedule while the table has the focus
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	// The shortcut context refers to the widgets that hold the action, so the table has to own it
	// for the key to work there.
	m_ui->tableWidget->addAction(m_ui->actionRemove);

	connect(m_ui->tableWidget, &QTableWidget::currentCellChanged, this, &HyrScheduleListWidget::onTableCurrentCellChanged);
	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrScheduleListWidget::onModified);
}


// The form object is not a QObject and has no parent, so it is deleted by hand; the widgets it
// points to belong to this widget.
HyrScheduleListWidget::~HyrScheduleListWidget() {
	delete m_ui;
}


void HyrScheduleListWidget::onModified(int modificationType, void * data) {
	// For a change of cell dimension the data is not read as a modification value; -1 takes its
	// place.
	const int value = modificationType == HYR_MODIFICATION_CELL_DIMENSION ? -1 : hyrModificationValue(data);
	bool concerned = false;
	switch (modificationType) {
		case HYR_MODIFICATION_PROJECT_REPLACED:
			concerned = true;
			break;
		case HYR_MODIFICATION_LIST_ITEM_ADDED:
		case HYR_MODIFICATION_LIST_ITEM_MODIFIED:
		case HYR_MODIFICATION_LIST_ITEM_REMOVED:
			concerned = value == HYR_LIST_BOUNDARY_CONDITION || value == HYR_LIST_SCHEDULE;
			break;
		// a new field condition may name a schedule as well as a modified one
		case HYR_MODIFICATION_DEFINITION_ADDED:
			concerned = value == HYGRION::Assignment::ST_FIELDCOND;
			break;
		case HYR_MODIFICATION_DEFINITION_MODIFIED:
		case HYR_MODIFICATION_DEFINITION_REMOVED:
			// Removing or changing a condition can take away the last use of a schedule name, so
			// the usage marks must be worked out again even though the schedules are the same.
			concerned = value == HYGRION::Assignment::ST_FIELDCOND || value == HYGRION::Assignment::ST_CONTACTCOND;
			break;
		default:
			break;
	}
	if (concerned)
		rebuild();
}


void HyrScheduleListWidget::rebuild() {
	QTableWidget * table = m_ui->tableWidget;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	// a closed project leaves nothing to list
	if (!handler.isValid()) {
		// With the table's signals blocked, onTableCurrentCellChanged does not run, so the actions
		// are disabled explicitly.
		const QSignalBlocker blocker(table);
		table->setRowCount(0);
		setRowActionsEnabled(false);
		return;
	}
	const HYGRION::Project & project = handler.project();
	// Names in use are gathered once, so that each row needs one lookup. Conditions without a
	// schedule name are left out.
	std::set<std::string> used;
	for (const HYGRION::BoundaryCond & bc : project.m_conditions.m_bcList)
		if (!bc.m_scheduleName.empty())
			used.insert(bc.m_scheduleName);
	for (const HYGRION::FieldCond & fc : project.m_conditions.m_fcList)
		if (!fc.m_scheduleName.empty())
			used.insert(fc.m_scheduleName);

	// The row is read before the table is refilled, since shrinking the row count can move the
	// current cell.
	int row = table->currentRow();
	const QSignalBlocker blocker(table);
	table->clearContents();
	const std::vector<HYGRION::Schedule> & schedules = project.m_conditions.m_scheduleList;
	table->setRowCount(static_cast<int>(schedules.size()));
	for (std::size_t i = 0; i < schedules.size(); ++i) {
		QTableWidgetItem * item = new QTableWidgetItem(QString::fromUtf8(schedules[i].m_name.c_str()));
		// Leaving out the editable flag keeps names from being changed in the cell, which would
		// bypass the undo commands.
		item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		markDefinitionUsage(item, used.count(schedules[i].m_name) != 0);
		table->setItem(static_cast<int>(i), 0, item);
	}
	// Signals are still blocked here, so the result of the reselection sets the actions in place
	// of the slot.
	setRowActionsEnabled(reselectDefinitionRow(table, row));
}


void HyrScheduleListWidget::setRowActionsEnabled(bool enabled) {
	m_ui->actionRemove->setEnabled(enabled);
	m_ui->actionEdit->setEnabled(enabled);
	m_ui->actionDuplicate->setEnabled(enabled);
}


void HyrScheduleListWidget::onTableCurrentCellChanged(int, int, int, int) {
	setRowActionsEnabled(m_ui->tableWidget->currentRow() != -1);
}


HyrScheduleEditDialog * HyrScheduleListWidget::editDialog() {
	if (m_scheduleEditDialog == nullptr)
		m_scheduleEditDialog = new HyrScheduleEditDialog(this);
	return m_scheduleEditDialog;
}


// The last row is taken to be the new schedule. This relies on push having triggered the rebuild
// before it returns.
void HyrScheduleListWidget::addSchedule(const HYGRION::Schedule & schedule) {
	HyrUndoAddListItem * command = new HyrUndoAddListItem(tr("New schedule added"), schedule);
	command->push();
	QTableWidget * table = m_ui->tableWidget;
	if (table->rowCount() > 0)
		table->selectRow(table->rowCount() - 1);
}


void HyrScheduleListWidget::on_actionAdd_triggered() {
	HyrScheduleEditDialog * dialog = editDialog();
	const std::vector<HYGRION::Schedule> & schedules = HyrProjectHandler::instance().project().m_conditions.m_scheduleList;
	HYGRION::Schedule schedule;
	schedule.m_name = uniqueIdName(tr("New schedule").toUtf8().toStdString(), schedules.begin(), schedules.end());
	// The index -1 tells the dialog that the schedule has no place in the list yet; Edit passes
	// its row instead. If the dialog is not accepted, nothing is pushed and the project stays as
	// it was.
	if (!dialog->editSchedule(schedule, -1))
		return;
	addSchedule(schedule);
}


void HyrScheduleListWidget::on_actionDuplicate_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	const std::vector<HYGRION::Schedule> & schedules = HyrProjectHandler::instance().project().m_conditions.m_scheduleList;
	if (row >= static_cast<int>(schedules.size()))
		throw KOR::Exception(KOR::FormatString("Index %1 out of range.").arg(row),
							 "[HyrScheduleListWidget::on_actionDuplicate_triggered]");
	HyrScheduleEditDialog * dialog = editDialog();
	// The copy keeps everything but the name, which is made unique against the whole list, the
	// source included.
	HYGRION::Schedule schedule = schedules[static_cast<std::size_t>(row)];
	schedule.m_name = uniqueIdName(schedule.m_name, schedules.begin(), schedules.end());
	if (!dialog->editSchedule(schedule, -1))
		return;
	addSchedule(schedule);
}


void HyrScheduleListWidget::on_actionEdit_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	const std::vector<HYGRION::Schedule> & schedules = HyrProjectHandler::instance().project().m_conditions.m_scheduleList;
	if (row >= static_cast<int>(schedules.size()))
		throw KOR::Exception(KOR::FormatString("Index %1 out of range.").arg(row),
							 "[HyrScheduleListWidget::on_actionEdit_triggered]");
	HyrScheduleEditDialog * dialog = editDialog();
	// Editing a copy leaves the project unchanged until the command is created, so a cancelled
	// dialog needs no rollback.
	HYGRION::Schedule schedule = schedules[static_cast<std::size_t>(row)];
	if (!dialog->editSchedule(schedule, row))
		return;
	HyrUndoModifySchedule::createUndoAction(static_cast<unsigned int>(row), schedule);
}


void HyrScheduleListWidget::on_actionRemove_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	HyrUndoRemoveSchedule::createUndoAction(static_cast<unsigned int>(row));
}


void HyrScheduleListWidget::on_tableWidget_cellDoubleClicked(int, int) {
	// The cell arguments are ignored; the edit works on the table's current row.
	on_actionEdit_triggered();
}
