/*
 * Lists the project's outputs and ties them to the construction view: the current row decides
 * which assignments are highlighted, and row and view selection together decide which assign
 * actions are enabled. Edits and assignments are made on copies and pushed as commands; the
 * handler's modified signal brings them back through onModified() and rebuild(). rebuild() works
 * with the table's signals blocked, so onModified() itself refreshes what depends on the current
 * row. Row i stands for output i, and column 1 holds the name by which assignments refer to an
 * output.
 */
#include "HyrOutputListWidget.h"
#include "ui_HyrOutputListWidget.h"

#include <set>
#include <string>
#include <vector>

#include <QHeaderView>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include "HyrConstants.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrCoordinateAssignmentSelectionDialog.h"
#include "HyrDefinitionListItems.h"
#include "HyrEditHelpers.h"
#include "HyrHelpKey.h"
#include "HyrMainWindow.h"
#include "HyrModificationTypes.h"
#include "HyrOutputEditDialog.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAddOutput.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoModifyOutput.h"
#include "HyrUndoRemoveDefinition.h"

namespace {

/*! The keyword of a space or time type; "---" when it has none. */
QString typeKeyword(const char * category, int value) {
	// Keyword() throws for a value without a keyword. Catching that here keeps one odd output from
	// stopping rebuild() halfway through the table.
	try {
		return QString::fromUtf8(HYGRION::KeywordList::Keyword(category, value));
	}
	catch (KOR::Exception &) {
		return QString("---");
	}
}

/*! Side state bits that allow a side assignment: material on the side, no empty border cell
	facing material beyond it.
*/
bool sideAssignable(unsigned int state) {
	// Both limits are included: 2 and 7 pass, 1 and 8 do not. onSelectionCleared() asks this once
	// for each side.
	return state >= 2 && state <= 7;
}

} // namespace


HyrOutputListWidget::HyrOutputListWidget(QWidget * parent, HyrConstructionGraphicsView * constructionView) :
	QWidget(parent),
	m_ui(new Ui::HyrOutputListWidget),
	m_constructionView(constructionView)
{
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_OUTPUTS);
	m_ui->splitter->setCollapsible(0, false);
	QTableWidget * table = m_ui->tableWidget;
	table->setColumnCount(2);
	// the swatch column is narrower than the style's smallest section
	table->horizontalHeader()->setMinimumSectionSize(18);
	table->setColumnWidth(0, 18);
	table->setMinimumHeight(30);
	setTableViewRowHeight(table, false);
	// Delete removes the current output while the table has the focus
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	table->addAction(m_ui->actionRemove);

	QWidget * spacer = new QWidget(m_ui->toolBar);
	// The expanding spacer takes up the free room in the tool bar and so pushes the toggle action
	// away from the actions before it.
	spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	m_ui->toolBar->insertWidget(m_ui->actionToggleAssignmentWindow, spacer);

	m_ui->assignmentsWidget->setAssignmentType(HYGRION::Assignment::ST_OUTPUT);

	connect(table, &QTableWidget::currentCellChanged, this, &HyrOutputListWidget::onTableCurrentCellChanged);
	// The view may be null; the list then works without assigning, and the methods that read the
	// view test for null again.
	if (m_constructionView != nullptr) {
		connect(m_constructionView, &HyrConstructionGraphicsView::selectionChanged,
				this, &HyrOutputListWidget::onSelectionChanged);
		connect(m_constructionView, &HyrConstructionGraphicsView::selectionCleared,
				this, &HyrOutputListWidget::onSelectionCleared);
	}
	for (QAction * action : { m_ui->actionAssign, m_ui->actionAssignLeft, m_ui->actionAssignRight,
							  m_ui->actionAssignTop, m_ui->actionAssignBottom })
		connect(action, &QAction::triggered, this, &HyrOutputListWidget::onAssignTriggered);
	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrOutputListWidget::onModified);

	setRowActionsEnabled(false);
	setAssignActionsEnabled(false);
}


HyrOutputListWidget::~HyrOutputListWidget() {
	delete m_ui;
}


void HyrOutputListWidget::setAssignmentWindowVisible(bool visible) {
	const int h = height();
	// For a height of 500 the panes are given 300 and 200, or 500 and 0 when hidden. The splitter
	// fits these numbers to the room it has, so they act as proportions.
	if (visible)
		m_ui->splitter->setSizes({ static_cast<int>(0.6 * h), static_cast<int>(0.4 * h) });
	else
		m_ui->splitter->setSizes({ h, 0 });
	const QSignalBlocker blocker(m_ui->actionToggleAssignmentWindow);
	m_ui->actionToggleAssignmentWindow->setChecked(visible);
}


void HyrOutputListWidget::editDefinition(QString definitionName) {
	QTableWidget * table = m_ui->tableWidget;
	for (int r = 0; r < table->rowCount(); ++r) {
		const QTableWidgetItem * item = table->item(r, 1);
		if (item != nullptr && item->text() == definitionName) {
			// on_actionEdit_triggered() works on the current row, so the match is made current
			// first. Only the first row with exactly that name is edited; an unknown name does
			// nothing.
			table->setCurrentCell(r, 1);
			on_actionEdit_triggered();
			return;
		}
	}
}


void HyrOutputListWidget::onModified(int modificationType, void * data) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid()) {
		// a closed project leaves nothing to list
		const QSignalBlocker blocker(m_ui->tableWidget);
		m_ui->tableWidget->setRowCount(0);
		setRowActionsEnabled(false);
		setAssignActionsEnabled(false);
		return;
	}
	// Done for each announcement while a project is valid, ahead of the filter below, which
	// applies only to this widget's own table.
	m_ui->assignmentsWidget->updateTable();
	bool concerned = false;
	switch (modificationType) {
		case HYR_MODIFICATION_ASSIGNMENTS :
		case HYR_MODIFICATION_PROJECT_REPLACED :
			concerned = true;
			break;
		case HYR_MODIFICATION_DEFINITION_ADDED :
		case HYR_MODIFICATION_DEFINITION_MODIFIED :
		case HYR_MODIFICATION_DEFINITION_REMOVED :
			concerned = hyrModificationValue(data) == HYGRION::Assignment::ST_OUTPUT;
			break;
		// a renamed output grid renames the outputs' references; a removed one takes its
		// outputs along
		case HYR_MODIFICATION_LIST_ITEM_MODIFIED :
		case HYR_MODIFICATION_LIST_ITEM_REMOVED :
			concerned = hyrModificationValue(data) == HYR_LIST_OUTPUT_GRID;
			break;
		default :
			break;
	}
	if (!concerned)
		return;
	rebuild();
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	// After a removal the kept row can stand for a different output, so the highlighting has to
	// follow as well. For other changes only the assign actions are worked out again. The callee
	// ignores the arguments.
	if (modificationType == HYR_MODIFICATION_DEFINITION_REMOVED)
		onTableCurrentCellChanged(row, 1, -1, -1);
	else
		onSelectionCleared();	// the current output may have another quantity now
}


void HyrOutputListWidget::rebuild() {
	QTableWidget * table = m_ui->tableWidget;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	const std::vector<HYGRION::OutputFile> & outputs = project.m_outputs.m_outputDefinitions;

	int row = table->currentRow();
	{
		const QSignalBlocker blocker(table);
		table->clearContents();
		table->setRowCount(static_cast<int>(outputs.size()));
		for (std::size_t i = 0; i < outputs.size(); ++i) {
			const HYGRION::OutputFile & output = outputs[i];
			QTableWidgetItem * swatch = new QTableWidgetItem;
			swatch->setFlags(Qt::ItemIsEnabled);
			// An unknown quantity costs the row only its colour: it is still added, with a
			// warning, so that row and output index stay in step.
			try {
				const KOR::Quantity & q = quantities.firstQuantityWithName(output.m_quantity);
				swatch->setBackground(QBrush(QColor(static_cast<QRgb>(q.m_color.toQRgb())), Qt::SolidPattern));
			}
			catch (KOR::Exception &) {
				swatch->setIcon(QIcon(":/gfx/symbols/warning_24x24/Warning_on_red_24x24.png"));
				swatch->setToolTip(tr("Invalid/unknown quantity."));
			}
			table->setItem(static_cast<int>(i), 0, swatch);

			QTableWidgetItem * item = new QTableWidgetItem(QString::fromStdString(output.m_name));
			item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
			// names are the user's text: escaped, so that they show as typed
			const QString info = "<html><body><table>"
				+ tr("<tr><td>Quantity:</td><td><i>%1</i></td></tr>")
					  .arg(QString::fromStdString(output.m_quantity).toHtmlEscaped())
				+ tr("<tr><td>Output grid:</td><td><i>%1</i></td></tr>")
					  .arg(QString::fromStdString(output.m_gridName).toHtmlEscaped())
				+ tr("<tr><td>Spatial integration:&nbsp;</td><td><i>%1</i></td></tr>")
					  .arg(typeKeyword("OutputFile::space_type_t", output.m_spaceType))
				+ tr("<tr><td>Time integration:</td><td><i>%1</i></td></tr>")
					  .arg(typeKeyword("OutputFile::time_type_t", output.m_timeType))
				+ "</table></body></html>";
			item->setToolTip(info);
			table->setItem(static_cast<int>(i), 1, item);
		}
		// With a row current the assign actions are left alone here, since onModified() settles
		// them afterwards through onSelectionCleared().
		if (reselectDefinitionRow(table, row)) {
			setRowActionsEnabled(true);
		}
		else {
			setRowActionsEnabled(false);
			setAssignActionsEnabled(false);
		}
	}

	// Only assignments of type ST_OUTPUT count, as one of another type may refer to something of
	// the same name. Collecting the names once spares a pass over all assignments for each output.
	std::set<std::string> assigned;
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList)
		if (a.m_type == HYGRION::Assignment::ST_OUTPUT)
			assigned.insert(a.m_referenceName);
	for (std::size_t i = 0; i < outputs.size(); ++i)
		markDefinitionUsage(table->item(static_cast<int>(i), 1), assigned.count(outputs[i].m_name) != 0);
}


void HyrOutputListWidget::setRowActionsEnabled(bool enabled) {
	m_ui->actionRemove->setEnabled(enabled);
	m_ui->actionEdit->setEnabled(enabled);
	m_ui->actionDuplicate->setEnabled(enabled);
}


void HyrOutputListWidget::setAssignActionsEnabled(bool enabled) {
	for (QAction * action : { m_ui->actionAssign, m_ui->actionAssignLeft, m_ui->actionAssignRight,
							  m_ui->actionAssignTop, m_ui->actionAssignBottom })
		action->setEnabled(enabled);
}


void HyrOutputListWidget::onSelectionChanged(QRect) {
	onSelectionCleared();
}


void HyrOutputListWidget::onSelectionCleared() {
	const char * const FUNC_ID = "[HyrOutputListWidget::onSelectionCleared]";
	// All assign actions are switched off first and then enabled selectively, so each early return
	// leaves assigning disabled. At least four border states are required because the sides are
	// read by index below.
	setAssignActionsEnabled(false);
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1 || m_constructionView == nullptr || m_constructionView->m_selectionBorderTypes.size() < 4)
		return;
	const std::vector<HYGRION::OutputFile> & outputs =
		HyrProjectHandler::instance().project().m_outputs.m_outputDefinitions;
	if (row >= static_cast<int>(outputs.size()))
		return;
	const std::string & quantity = outputs[static_cast<std::size_t>(row)].m_quantity;
	unsigned int mask = 0;
	try {
		// Bit 1 allows assigning to cells, bit 2 to sides. FLUX gives 3 and so both, BCFLUX 2 and
		// so sides only, STATE and SOURCE 1 and so cells only; other types get no assign action.
		switch (HyrSettings::instance().m_quantityManager.firstQuantityWithName(quantity).m_type) {
			case KOR::Quantity::STATE :
			case KOR::Quantity::SOURCE :	mask = 1; break;
			case KOR::Quantity::FLUX :		mask = 3; break;
			case KOR::Quantity::BCFLUX :	mask = 2; break;
			default :						mask = 0; break;
		}
	}
	catch (KOR::Exception &) {
		KOR::KOR_Message(tr("Quantity '%1' is not recognized.").arg(QString::fromStdString(quantity)).toStdString(),
						 KOR::MSG_ERROR, FUNC_ID, 1);
		// The kind of quantity is not known here, so both ways of assigning stay open after the
		// message.
		mask = 3;
	}
	if (mask & 1)
		m_ui->actionAssign->setEnabled(true);
	if (mask & 2) {
		// The order is left, right, bottom, top. With the states 2, 0, 8, 7 the left and top
		// actions are enabled, right and bottom are not.
		const std::vector<unsigned int> & sides = m_constructionView->m_selectionBorderTypes;
		m_ui->actionAssignLeft->setEnabled(sideAssignable(sides[0]));
		m_ui->actionAssignRight->setEnabled(sideAssignable(sides[1]));
		m_ui->actionAssignBottom->setEnabled(sideAssignable(sides[2]));
		m_ui->actionAssignTop->setEnabled(sideAssignable(sides[3]));
	}
}


void HyrOutputListWidget::onTableCurrentCellChanged(int, int, int, int) {
	// The row comes from the table and not from the arguments, which lets other methods call this
	// one with dummy values such as -1.
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1) {
		setRowActionsEnabled(false);
		setAssignActionsEnabled(false);
		return;
	}
	setRowActionsEnabled(true);
	const QTableWidgetItem * item = m_ui->tableWidget->item(row, 1);
	const std::string name = item == nullptr ? std::string() : item->text().toStdString();
	std::vector<HYGRION::Assignment> highlighted;
	for (const HYGRION::Assignment & a : HyrProjectHandler::instance().project().m_assignments.m_assignmentList)
		if (a.m_type == HYGRION::Assignment::ST_OUTPUT && a.m_referenceName == name)
			highlighted.push_back(a);
	HyrMainWindow::instance()->highlightAssignments(highlighted);
	onSelectionCleared();
}


HyrOutputEditDialog * HyrOutputListWidget::editDialog() {
	if (m_outputEditDialog == nullptr)
		m_outputEditDialog = new HyrOutputEditDialog(this);
	return m_outputEditDialog;
}


const HYGRION::OutputFile & HyrOutputListWidget::currentOutput(int row, const char * functionId) const {
	const std::vector<HYGRION::OutputFile> & outputs =
		HyrProjectHandler::instance().project().m_outputs.m_outputDefinitions;
	// Negative rows are caught before the cast to an unsigned type, where -1 would become a huge
	// index. Callers keep a copy, because the reference may not outlast a change of the list.
	if (row < 0 || row >= static_cast<int>(outputs.size()))
		throw KOR::Exception(KOR::FormatString("Output index %1 out of range.").arg(row), functionId);
	return outputs[static_cast<std::size_t>(row)];
}


void HyrOutputListWidget::addOutput(HYGRION::OutputFile & output) {
	if (!editDialog()->edit(output, -1))
		return;
	(new HyrUndoAddOutput(tr("New output added"), output))->push();
	QTableWidget * table = m_ui->tableWidget;
	// The last row is the new output only if push() has already led to a refilled table, by way of
	// the modified signal.
	if (table->rowCount() > 0)
		table->selectRow(table->rowCount() - 1);
}


void HyrOutputListWidget::on_actionAdd_triggered() {
	const std::vector<HYGRION::OutputFile> & outputs =
		HyrProjectHandler::instance().project().m_outputs.m_outputDefinitions;
	HYGRION::OutputFile output;
	output.m_name = uniqueIdName(tr("New output").toStdString(), outputs.begin(), outputs.end());
	addOutput(output);
}


void HyrOutputListWidget::on_actionRemove_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	HyrUndoRemoveDefinition::createRemoveDefinitionAction(HYGRION::Assignment::ST_OUTPUT, static_cast<unsigned int>(row));
}


void HyrOutputListWidget::on_actionEdit_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	HYGRION::OutputFile output = currentOutput(row, "[HyrOutputListWidget::on_actionEdit_triggered]");
	if (!editDialog()->edit(output, row))
		return;
	HyrUndoModifyOutput::createUndoAction(static_cast<unsigned int>(row), output);
}


void HyrOutputListWidget::on_actionDuplicate_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	HYGRION::OutputFile output = currentOutput(row, "[HyrOutputListWidget::on_actionDuplicate_triggered]");
	const std::vector<HYGRION::OutputFile> & outputs =
		HyrProjectHandler::instance().project().m_outputs.m_outputDefinitions;
	// Assignments refer to outputs by name, so those of the original do not carry over to the
	// renamed copy.
	output.m_name = uniqueIdName(output.m_name, outputs.begin(), outputs.end());
	addOutput(output);
}


void HyrOutputListWidget::onAssignTriggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1 || m_constructionView == nullptr)
		return;
	const KOR::rectangle<unsigned int> selection = m_constructionView->m_selectedRect;
	// no selection: all four sides are -1
	if (selection.left == static_cast<unsigned int>(-1))
		return;
	const std::string name = m_ui->tableWidget->item(row, 1)->text().toStdString();

	HYGRION::Assignment assignment;
	assignment.m_type = HYGRION::Assignment::ST_OUTPUT;
	assignment.m_location = HYGRION::Assignment::SL_ELEMENT;
	unsigned int x1 = selection.left;
	unsigned int y1 = selection.bottom;
	unsigned int x2 = selection.right;
	unsigned int y2 = selection.top;
	assignment.m_referenceName = name;

	// Has to be reached through a signal of one of the assign actions: otherwise no branch
	// matches, and the whole rectangle is assigned as cells without the coordinate dialog.
	const QObject * action = sender();
	if (action == m_ui->actionAssign) {
		// Only a single cell goes through the coordinate dialog; its range is set beforehand
		// because the assignment is handed over. Cancelling ends here with the project unchanged.
		// A larger rectangle is assigned directly.
		if (x1 == x2 && y1 == y2) {
			if (m_coordinateDialog == nullptr)
				m_coordinateDialog = new HyrCoordinateAssignmentSelectionDialog(this);
			assignment.m_range.set(x1, y1, 0, x2, y2, 0);
			if (!m_coordinateDialog->select(x1, y1, assignment))
				return;
		}
	}
	else if (action == m_ui->actionAssignLeft) {
		// A side action narrows the rectangle to the line of cells along that side. With left 2,
		// right 5, bottom 1 and top 3, the left action gives x 2 to 2 and y 1 to 3, the top action
		// x 2 to 5 and y 3 to 3.
		assignment.m_location = HYGRION::Assignment::SL_LEFT;
		x2 = x1;
	}
	else if (action == m_ui->actionAssignRight) {
		assignment.m_location = HYGRION::Assignment::SL_RIGHT;
		x1 = x2;
	}
	else if (action == m_ui->actionAssignBottom) {
		assignment.m_location = HYGRION::Assignment::SL_BOTTOM;
		y2 = y1;
	}
	else if (action == m_ui->actionAssignTop) {
		assignment.m_location = HYGRION::Assignment::SL_TOP;
		y1 = y2;
	}
	assignment.m_range.set(x1, y1, 0, x2, y2, 0);

	// The command takes the complete list, so the new assignment is appended to a copy of the
	// project's.
	HYGRION::Assignments assignments = HyrProjectHandler::instance().project().m_assignments;
	assignments.m_assignmentList.push_back(assignment);
	(new HyrUndoAssignments(tr("Assigned output file '%1'").arg(QString::fromStdString(name)), assignments))->push();
	// the view's rebuild dropped the selection: the same cells again, to go on assigning
	m_constructionView->selectCells(selection);
}


void HyrOutputListWidget::on_tableWidget_cellDoubleClicked(int, int) {
	on_actionEdit_triggered();
}


void HyrOutputListWidget::on_tableWidget_clicked(QModelIndex) {
	// A click on the row that is already current raises no currentCellChanged; this call
	// highlights its assignments again all the same.
	onTableCurrentCellChanged(-1, -1, -1, -1);
}


void HyrOutputListWidget::on_actionToggleAssignmentWindow_triggered() {
	// The action has switched its check mark before it reports being triggered, so isChecked() is
	// already the wanted state.
	setAssignmentWindowVisible(m_ui->actionToggleAssignmentWindow->isChecked());
}


void HyrOutputListWidget::on_actionHelp_triggered() {
	HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_OUTPUTS);
}
