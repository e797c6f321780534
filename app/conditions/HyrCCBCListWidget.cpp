/*
 * Lists either the climate or the boundary conditions of the project and starts their editing.
 * User actions work on copies: a condition is taken from the project, changed in a dialog and
 * handed to an undo command. The modified signal of the project handler leads back through
 * onModified to updateTable, which rebuilds the rows. Table row r stands for element r of the
 * project's list throughout, and the index handed to the commands depends on that. The constructor
 * does not fill the table; the first signal that concerns the list does.
 */
#include "HyrCCBCListWidget.h"
#include "ui_HyrCCBCListWidget.h"

#include <set>
#include <string>
#include <vector>

#include <QHeaderView>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Project.h>

#include "HyrBoundaryConditionEditDialog.h"
#include "HyrClimateConditionEditDialog.h"
#include "HyrDefinitionListItems.h"
#include "HyrEditHelpers.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAddListItem.h"
#include "HyrUndoModifyBoundaryCond.h"
#include "HyrUndoModifyClimateCond.h"
#include "HyrUndoRemoveBoundaryCond.h"
#include "HyrUndoRemoveClimateCond.h"

namespace {

/*! The swatch of a boundary condition: the colour of its type, white without type. */
QColor swatchColor(const HYGRION::BoundaryCond & bc) {
	// Short and long wave radiation share yellow, so the swatch alone does not tell them apart. A
	// type without a case here falls back to white.
	switch (bc.m_type) {
		case HYGRION::BoundaryCond::BC_HEAT_CONDUCTION :		return Qt::red;
		case HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION :		return QColor("lightskyblue");
		case HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN :		return QColor("royalblue");
		case HYGRION::BoundaryCond::BC_SHORT_WAVE_RADIATION :
		case HYGRION::BoundaryCond::BC_LONG_WAVE_RADIATION :	return Qt::yellow;
		case HYGRION::BoundaryCond::BC_WATER_CONTACT :			return Qt::darkBlue;
		case HYGRION::BoundaryCond::BC_AIR_CONVECTION :			return QColor("aliceblue");
		case HYGRION::BoundaryCond::BC_VOC_DIFFUSION :			return QColor("lime");
		case HYGRION::BoundaryCond::BC_SOLUTION_CONTACT :		return QColor("orchid");
		default :												return Qt::white;
	}
}

/*! Adds the non-empty names of 'refs' to 'names'. */
template <std::size_t N>
void collectReferences(const std::string (&refs)[N], std::set<std::string> & names) {
	// The array is indexed by condition type, and an empty entry means that no condition is
	// referenced for it. Skipping these keeps the set to real names.
	for (const std::string & ref : refs)
		if (!ref.empty())
			names.insert(ref);
}

} // namespace


HyrCCBCListWidget::HyrCCBCListWidget(QWidget * parent, bool climateConditions) :
	QWidget(parent),
	m_ui(new Ui::HyrCCBCListWidget),
	m_isCCList(climateConditions)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	m_ui->tableWidget->setColumnCount(2);
	// the swatch column is narrower than the header's default minimum
	m_ui->tableWidget->horizontalHeader()->setMinimumSectionSize(25);
	m_ui->tableWidget->setColumnWidth(0, 25);
	setTableViewRowHeight(m_ui->tableWidget, false);
	m_ui->tableWidget->setMinimumHeight(50);
	connect(m_ui->tableWidget, &QTableWidget::currentCellChanged, this, &HyrCCBCListWidget::onTableCurrentCellChanged);
	// Delete removes the current condition while the table has the focus
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	// A shortcut with this context works relative to the widgets that own the action, so the
	// action has to be added to the table for the key to act there.
	m_ui->tableWidget->addAction(m_ui->actionRemove);
	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrCCBCListWidget::onModified);
	// The table is still empty, so there is no row to act on.
	setRowActionsEnabled(false);
}


HyrCCBCListWidget::~HyrCCBCListWidget() {
	delete m_ui;
}


void HyrCCBCListWidget::editDefinition(QString definitionName) {
	// The list kind is tested first, so the climate list neither moves its selection nor opens a
	// dialog, even if it shows a row with that name.
	if (!m_isCCList && selectDefinitionRow(m_ui->tableWidget, definitionName))
		on_actionEdit_triggered();
}


void HyrCCBCListWidget::onModified(int modificationType, void * data) {
	bool concerned = false;
	switch (modificationType) {
		case HYR_MODIFICATION_DEFINITION_ADDED :
		case HYR_MODIFICATION_DEFINITION_MODIFIED :
		case HYR_MODIFICATION_DEFINITION_REMOVED :
		case HYR_MODIFICATION_PROJECT_REPLACED :
			concerned = true;
			break;
		case HYR_MODIFICATION_LIST_ITEM_ADDED :
		case HYR_MODIFICATION_LIST_ITEM_MODIFIED :
		case HYR_MODIFICATION_LIST_ITEM_REMOVED : {
			// The data is read as a list id for these three codes only; the codes above rebuild
			// the table without looking at it.
			const int list = hyrModificationValue(data);
			concerned = !m_isCCList || list == HYR_LIST_CLIMATE_CONDITION || list == HYR_LIST_BOUNDARY_CONDITION;
		} break;
		default :
			break;
	}
	if (concerned)
		updateTable();
}


void HyrCCBCListWidget::updateTable() {
	QTableWidget * table = m_ui->tableWidget;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	// Read before the row count changes, because removing rows can move the current cell.
	const int row = table->currentRow();
	// Holds back the table's signals until the method returns, so onTableCurrentCellChanged does
	// not run on a half-filled table. For that reason both ways out of the method set the row
	// actions themselves.
	const QSignalBlocker blocker(table);
	// Deletes the items but keeps the row count, which is why the closed project case also sets it
	// to 0.
	table->clearContents();
	// a closed project leaves nothing to list
	if (!handler.isValid()) {
		table->setRowCount(0);
		setRowActionsEnabled(false);
		return;
	}
	const HYGRION::Conditions & conditions = handler.project().m_conditions;
	// References go by name, not by index, so usage is a lookup in this set: a climate condition
	// is marked as used if its name was collected from at least one boundary or field condition.
	std::set<std::string> referenced;
	if (m_isCCList) {
		for (const HYGRION::BoundaryCond & bc : conditions.m_bcList)
			collectReferences(bc.m_ccReferences, referenced);
		// Field conditions carry two reference arrays, and a name in either one counts as use.
		for (const HYGRION::FieldCond & fc : conditions.m_fcList) {
			collectReferences(fc.m_ccReferences, referenced);
			collectReferences(fc.m_accReferences, referenced);
		}
		table->setRowCount(static_cast<int>(conditions.m_ccList.size()));
		for (std::size_t i = 0; i < conditions.m_ccList.size(); ++i) {
			setDefinitionSwatchItem(table, static_cast<int>(i), Qt::white, true);
			setDefinitionNameItem(table, static_cast<int>(i), conditions.m_ccList[i].m_name);
		}
	}
	else {
		for (const HYGRION::Interface & iface : conditions.m_interfaceList)
			referenced.insert(iface.m_bcReferences.begin(), iface.m_bcReferences.end());
		table->setRowCount(static_cast<int>(conditions.m_bcList.size()));
		for (std::size_t i = 0; i < conditions.m_bcList.size(); ++i) {
			setDefinitionSwatchItem(table, static_cast<int>(i), swatchColor(conditions.m_bcList[i]), true);
			setDefinitionNameItem(table, static_cast<int>(i), conditions.m_bcList[i].m_name);
		}
	}

	// Takes the place of the blocked signal: the actions are enabled only if a row could be made
	// current again.
	setRowActionsEnabled(reselectDefinitionRow(table, row));

	// Runs after the fill because it changes the name items in column 1. The row count was set to
	// the list's size, so r is a valid index into the same list.
	for (int r = 0; r < table->rowCount(); ++r) {
		const std::string & name = m_isCCList ? conditions.m_ccList[static_cast<std::size_t>(r)].m_name
											  : conditions.m_bcList[static_cast<std::size_t>(r)].m_name;
		markDefinitionUsage(table->item(r, 1), referenced.count(name) != 0);
	}
}


void HyrCCBCListWidget::setRowActionsEnabled(bool enabled) {
	m_ui->actionRemove->setEnabled(enabled);
	m_ui->actionEdit->setEnabled(enabled);
	m_ui->actionDuplicate->setEnabled(enabled);
}


// The arguments are ignored in favour of the table's own current row, which is -1 when no cell is
// current.
void HyrCCBCListWidget::onTableCurrentCellChanged(int, int, int, int) {
	setRowActionsEnabled(m_ui->tableWidget->currentRow() != -1);
}


namespace {

/*! The dialog for the condition, created with 'parent' on first use. */
HyrClimateConditionEditDialog * dialogFor(const HYGRION::ClimateCond &, HyrClimateConditionEditDialog *& ccDialog,
										  HyrBoundaryConditionEditDialog *&, QWidget * parent)
{
	// The pointer is passed by reference, so the new dialog lands in the caller's member and the
	// next call reuses it. The parent deletes it as a QObject child, so the destructor has no need
	// to.
	if (ccDialog == nullptr)
		ccDialog = new HyrClimateConditionEditDialog(parent);
	return ccDialog;
}

// The condition argument only selects the overload, which lets addCondition and the edit action
// use one call for both kinds.
HyrBoundaryConditionEditDialog * dialogFor(const HYGRION::BoundaryCond &, HyrClimateConditionEditDialog *&,
										   HyrBoundaryConditionEditDialog *& bcDialog, QWidget * parent)
{
	if (bcDialog == nullptr)
		bcDialog = new HyrBoundaryConditionEditDialog(parent);
	return bcDialog;
}

// Borrows the tr of the class because a free function has none; the text is then looked up in that
// class's translation context.
QString addText(const HYGRION::ClimateCond & cc) {
	return HyrCCBCListWidget::tr("Created climate condition '%1'").arg(QString::fromStdString(cc.m_name));
}

QString addText(const HYGRION::BoundaryCond & bc) {
	return HyrCCBCListWidget::tr("Created boundary condition '%1'").arg(QString::fromStdString(bc.m_name));
}

/*! Element 'row' of the list; throws the list's out-of-range error for a row outside it. */
template <typename T>
const T & conditionAt(const std::vector<T> & list, int row, const char * message, const char * functionId) {
	// In a list of 3 conditions rows 0 to 2 pass, while 3 and -1 throw with the number put into
	// the message. The test comes before the cast, which would turn -1 into a huge index.
	if (row < 0 || row >= static_cast<int>(list.size()))
		throw KOR::Exception(KOR::FormatString(message).arg(row), functionId);
	return list[static_cast<std::size_t>(row)];
}

} // namespace


// Takes the condition by value because the dialog edits it in place; on cancel the copy is dropped
// and the project stays as it was. The row -1 tells the dialog call apart from the edit action,
// which passes a real row.
template <typename T>
void HyrCCBCListWidget::addCondition(T cond) {
	if (!dialogFor(cond, m_ccEditDialog, m_bcEditDialog, this)->edit(cond, -1))
		return;
	(new HyrUndoAddListItem(addText(cond), cond))->push();
	// Done after the push, since the new condition can only be the last row once onModified has
	// rebuilt the table. With an empty table nothing is selected.
	QTableWidget * table = m_ui->tableWidget;
	if (table->rowCount() > 0)
		table->selectRow(table->rowCount() - 1);
}


void HyrCCBCListWidget::on_actionAdd_triggered() {
	const HYGRION::Conditions & conditions = HyrProjectHandler::instance().project().m_conditions;
	if (m_isCCList) {
		HYGRION::ClimateCond cc;
		// The translated default name is converted to UTF-8 for the std::string; addText reads
		// names back with fromStdString, which expects the same encoding.
		cc.m_name = uniqueIdName(tr("New climate data").toUtf8().toStdString(), conditions.m_ccList.begin(), conditions.m_ccList.end());
		addCondition(cc);
	}
	else {
		HYGRION::BoundaryCond bc;
		bc.m_name = uniqueIdName(tr("New boundary condition").toUtf8().toStdString(), conditions.m_bcList.begin(), conditions.m_bcList.end());
		addCondition(bc);
	}
}


void HyrCCBCListWidget::on_actionDuplicate_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	const char * const FUNC_ID = "[HyrCCBCListWidget::on_actionDuplicate_triggered]";
	const HYGRION::Conditions & conditions = HyrProjectHandler::instance().project().m_conditions;
	if (m_isCCList) {
		HYGRION::ClimateCond cc = conditionAt(conditions.m_ccList, row, "Climate condition index %1 out of range.", FUNC_ID);
		// The copy still has the name of its source here. References go by name, so the duplicate
		// needs one of its own before it is added.
		cc.m_name = uniqueIdName(cc.m_name, conditions.m_ccList.begin(), conditions.m_ccList.end());
		addCondition(cc);
	}
	else {
		HYGRION::BoundaryCond bc = conditionAt(conditions.m_bcList, row, "Boundary condition index %1 out of range.", FUNC_ID);
		bc.m_name = uniqueIdName(bc.m_name, conditions.m_bcList.begin(), conditions.m_bcList.end());
		addCondition(bc);
	}
}


void HyrCCBCListWidget::on_actionEdit_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	const char * const FUNC_ID = "[HyrCCBCListWidget::on_actionEdit_triggered]";
	const HYGRION::Conditions & conditions = HyrProjectHandler::instance().project().m_conditions;
	if (m_isCCList) {
		// A copy, so changes in the dialog do not touch the project; they reach it through the
		// undo command, and a cancelled dialog creates none.
		HYGRION::ClimateCond cc = conditionAt(conditions.m_ccList, row, "Climate condition index %1 out of range.", FUNC_ID);
		if (dialogFor(cc, m_ccEditDialog, m_bcEditDialog, this)->edit(cc, row))
			HyrUndoModifyClimateCond::createUndoAction(static_cast<unsigned int>(row), cc);
	}
	else {
		HYGRION::BoundaryCond bc = conditionAt(conditions.m_bcList, row, "Boundary condition index %1 out of range.", FUNC_ID);
		if (dialogFor(bc, m_ccEditDialog, m_bcEditDialog, this)->edit(bc, row))
			HyrUndoModifyBoundaryCond::createUndoAction(static_cast<unsigned int>(row), bc);
	}
}


void HyrCCBCListWidget::on_actionRemove_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	// Row -1 has to be stopped here, because the cast to unsigned below would turn it into a very
	// large index.
	if (row == -1)
		return;
	if (m_isCCList)
		HyrUndoRemoveClimateCond::createUndoAction(static_cast<unsigned int>(row));
	else
		HyrUndoRemoveBoundaryCond::createUndoAction(static_cast<unsigned int>(row));
}


// The clicked cell is ignored and the current row is edited, so the swatch and the name column
// react alike.
void HyrCCBCListWidget::on_tableWidget_cellDoubleClicked(int, int) {
	on_actionEdit_triggered();
}
