/*
 * Shows the project's grids as a table and turns user actions into commands. The slots that edit
 * take a copy of a grid, let the interval dialog change it and push a command, without touching
 * the table's contents themselves. The change comes back as the handler's modified signal, on
 * which onModified() decides whether rebuild() is needed. rebuild() fills row i from grid i, which
 * is why a row can be passed on as a grid index without translation.
 */
#include "HyrOutputGridListWidget.h"
#include "ui_HyrOutputGridListWidget.h"

#include <set>
#include <string>
#include <vector>

#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>

#include "HyrConstants.h"
#include "HyrDefinitionListItems.h"
#include "HyrEditHelpers.h"
#include "HyrHelpKey.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrScheduleEditDialog.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifyOutputGrid.h"
#include "HyrUndoRemoveOutputGrid.h"

HyrOutputGridListWidget::HyrOutputGridListWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrOutputGridListWidget)
{
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_OUTPUTS);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->tableWidget->setColumnCount(1);
	m_ui->tableWidget->setMinimumHeight(30);
	setTableViewRowHeight(m_ui->tableWidget, false);
	// Delete removes the current grid while the table has the focus
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	// The shortcut context looks at the widgets the action has been added to, so without this line
	// focus in the table would not bring the key into effect.
	m_ui->tableWidget->addAction(m_ui->actionRemove);

	connect(m_ui->tableWidget, &QTableWidget::currentCellChanged, this, &HyrOutputGridListWidget::onTableCurrentCellChanged);
	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrOutputGridListWidget::onModified);
	setRowActionsEnabled(false);
}


HyrOutputGridListWidget::~HyrOutputGridListWidget() {
	delete m_ui;
}


void HyrOutputGridListWidget::onModified(int modificationType, void * data) {
	bool concerned = false;
	switch (modificationType) {
		case HYR_MODIFICATION_PROJECT_REPLACED :
			concerned = true;
			break;
		// a new output is not looked at: it shows at the next rebuild
		case HYR_MODIFICATION_DEFINITION_MODIFIED :
		// A changed or removed output can turn a used grid into an unused one or back, which
		// alters its marking. Here the value is compared with an assignment type, for the list
		// item codes below with a list id.
		case HYR_MODIFICATION_DEFINITION_REMOVED :
			concerned = hyrModificationValue(data) == HYGRION::Assignment::ST_OUTPUT;
			break;
		case HYR_MODIFICATION_LIST_ITEM_ADDED :
		case HYR_MODIFICATION_LIST_ITEM_MODIFIED :
		case HYR_MODIFICATION_LIST_ITEM_REMOVED :
			concerned = hyrModificationValue(data) == HYR_LIST_OUTPUT_GRID;
			break;
		default :
			break;
	}
	if (concerned)
		rebuild();
}


void HyrOutputGridListWidget::rebuild() {
	QTableWidget * table = m_ui->tableWidget;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid()) {
		const QSignalBlocker blocker(table);
		table->setRowCount(0);
		setRowActionsEnabled(false);
		return;
	}
	const HYGRION::Outputs & outputs = handler.project().m_outputs;
	std::set<std::string> used;
	// Grids are matched by exact name. With grids A, B and C and outputs that name A and C, only B
	// is marked as unused.
	for (const HYGRION::OutputFile & output : outputs.m_outputDefinitions)
		used.insert(output.m_gridName);

	// Read before the refill, since changing the number of rows can move the current cell.
	int row = table->currentRow();
	const QSignalBlocker blocker(table);
	table->clearContents();
	table->setRowCount(static_cast<int>(outputs.m_grids.size()));
	for (std::size_t i = 0; i < outputs.m_grids.size(); ++i) {
		QTableWidgetItem * item = new QTableWidgetItem(QString::fromStdString(outputs.m_grids[i].m_name));
		item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		markDefinitionUsage(item, used.count(outputs.m_grids[i].m_name) != 0);
		table->setItem(static_cast<int>(i), 0, item);
	}
	// With the table's signals blocked onTableCurrentCellChanged() does not run, so the actions
	// are set here, by whether a row is current again.
	setRowActionsEnabled(reselectDefinitionRow(table, row));
}


void HyrOutputGridListWidget::setRowActionsEnabled(bool enabled) {
	m_ui->actionRemove->setEnabled(enabled);
	m_ui->actionEdit->setEnabled(enabled);
	m_ui->actionDuplicate->setEnabled(enabled);
}


void HyrOutputGridListWidget::onTableCurrentCellChanged(int, int, int, int) {
	setRowActionsEnabled(m_ui->tableWidget->currentRow() != -1);
}


HyrScheduleEditDialog * HyrOutputGridListWidget::editDialog() {
	if (m_scheduleEditDialog == nullptr)
		m_scheduleEditDialog = new HyrScheduleEditDialog(this);
	return m_scheduleEditDialog;
}


const HYGRION::OutputGrid & HyrOutputGridListWidget::currentGrid(int row, const char * functionId) const {
	const std::vector<HYGRION::OutputGrid> & grids = HyrProjectHandler::instance().project().m_outputs.m_grids;
	// With three grids the rows 0 to 2 are accepted; 3 and -1 throw. The result refers into the
	// project's list, so callers copy it before a command changes that list.
	if (row < 0 || row >= static_cast<int>(grids.size()))
		throw KOR::Exception(KOR::FormatString("Output grid index %1 out of range.").arg(row), functionId);
	return grids[static_cast<std::size_t>(row)];
}


void HyrOutputGridListWidget::addGrid(HYGRION::OutputGrid & grid) {
	if (!editDialog()->editOutputGrid(grid, -1))
		return;
	(new HyrUndoAddListItem(tr("New output grid added"), grid))->push();
	// Counts on push() having led to a rebuild() by now, with the new grid as the last row.
	QTableWidget * table = m_ui->tableWidget;
	if (table->rowCount() > 0)
		table->selectRow(table->rowCount() - 1);
}


void HyrOutputGridListWidget::on_actionAdd_triggered() {
	const std::vector<HYGRION::OutputGrid> & grids = HyrProjectHandler::instance().project().m_outputs.m_grids;
	HYGRION::OutputGrid grid;
	grid.m_name = uniqueIdName(tr("New output grid").toStdString(), grids.begin(), grids.end());
	addGrid(grid);
}


void HyrOutputGridListWidget::on_actionRemove_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	HyrUndoRemoveOutputGrid::createUndoAction(static_cast<unsigned int>(row));
}


void HyrOutputGridListWidget::on_actionEdit_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	HYGRION::OutputGrid grid = currentGrid(row, "[HyrOutputGridListWidget::on_actionEdit_triggered]");
	if (!editDialog()->editOutputGrid(grid, row))
		return;
	HyrUndoModifyOutputGrid::createUndoAction(static_cast<unsigned int>(row), grid);
}


void HyrOutputGridListWidget::on_actionDuplicate_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	HYGRION::OutputGrid grid = currentGrid(row, "[HyrOutputGridListWidget::on_actionDuplicate_triggered]");
	const std::vector<HYGRION::OutputGrid> & grids = HyrProjectHandler::instance().project().m_outputs.m_grids;
	// The original stays in the list, so the copy gets a name of its own before the dialog opens.
	grid.m_name = uniqueIdName(grid.m_name, grids.begin(), grids.end());
	addGrid(grid);
}


void HyrOutputGridListWidget::on_tableWidget_cellDoubleClicked(int, int) {
	// The double click has already made its cell current, so the edit works on the row that was
	// hit.
	on_actionEdit_triggered();
}


void HyrOutputGridListWidget::on_actionHelp_triggered() {
	HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_OUTPUTS);
}
