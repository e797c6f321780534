/*
 * Lets the user pick the boundary conditions of an interface from a table of the project's
 * conditions. updateTable() builds one row per condition and stores its list index and its users
 * in the name cell; the selection slots read these to fill the information pane. Check marks live
 * only in the table until storeInput() turns them into references. Editing a condition changes the
 * project and rebuilds the table, so the marks are saved before and put back after. Code that
 * changes items blocks the table's signals, because the itemChanged slot would move the selection.
 */
#include "HyrInterfaceEditWidgetDetailed.h"
#include "ui_HyrInterfaceEditWidgetDetailed.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QHeaderView>
#include <QSignalBlocker>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include "HyrBoundaryConditionEditDialog.h"
#include "HyrProjectHandler.h"
#include "HyrUndoModifyBoundaryCond.h"
#include "KeywordListQt.h"

using HYGRION::BoundaryCond;
using HYGRION::Interface;

namespace {

/*! Item data of the name cells: the index of the condition in the project's list. */
const int INDEX_ROLE = Qt::UserRole;
/*! Item data of the name cells: the names of the interfaces using the condition, each followed by "\n". */
const int USERS_ROLE = Qt::UserRole + 1;
/*! Foreground of a condition that no interface references. */
const QColor UNUSED_COLOR(128, 128, 128);

/*! "<translated description> [<keyword>]" of an enumeration value; empty for a value without keyword. */
QString keywordText(const char * category, int value) {
	// Valid values run from 0 to Count - 1: with a count of 5, both -1 and 5 give an empty text
	// instead of a lookup out of range.
	if (value < 0 || value >= HYGRION::KeywordList::Count(category))
		return QString();
	return QString("%1 [%2]").arg(KeywordListQt::Description(category, value),
								  QString::fromLatin1(HYGRION::KeywordList::Keyword(category, value)));
}

bool references(const Interface & iface, const std::string & name) {
	// References are plain names compared exactly, so case and blanks at either end matter.
	return std::find(iface.m_bcReferences.begin(), iface.m_bcReferences.end(), name) != iface.m_bcReferences.end();
}

} // namespace


HyrInterfaceEditWidgetDetailed::HyrInterfaceEditWidgetDetailed(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetDetailed)
{
	m_ui->setupUi(this);
	QTableWidget * table = m_ui->tableWidgetBoundaryConditions;
	table->setColumnCount(2);
	table->setHorizontalHeaderLabels(QStringList() << tr("Name") << tr("Type"));
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	table->verticalHeader()->setVisible(false);
	table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->minimumSectionSize());
	m_ui->pushButtonEditBC->setEnabled(false);
}


HyrInterfaceEditWidgetDetailed::~HyrInterfaceEditWidgetDetailed() {
	delete m_ui;
}


void HyrInterfaceEditWidgetDetailed::populateUi(const HYGRION::Interface & iface) {
	// Only the address is kept. The interface has to outlive its use here, because editing a
	// condition refills the table from it.
	m_interface = &iface;
	updateTable(m_interface);
}


// Appends without clearing: an interface that already references a checked condition would list it
// twice, so the caller has to pass one whose references are empty. Rows are visited from top to
// bottom, which gives the order of the project's list.
void HyrInterfaceEditWidgetDetailed::storeInput(HYGRION::Interface & iface) {
	// the exact name of the project's condition of the row: a name with blanks at either end is
	// the name of exactly that condition
	const QTableWidget * table = m_ui->tableWidgetBoundaryConditions;
	const std::vector<BoundaryCond> * bcList = nullptr;
	if (HyrProjectHandler::instance().isValid())
		bcList = &HyrProjectHandler::instance().project().m_conditions.m_bcList;
	for (int row = 0; row < table->rowCount(); ++row) {
		const QTableWidgetItem * item = table->item(row, 0);
		if (item == nullptr || item->checkState() == Qt::Unchecked)
			continue;
		const unsigned int index = item->data(INDEX_ROLE).toUInt();
		if (bcList != nullptr && index < bcList->size())
			iface.m_bcReferences.push_back((*bcList)[index].m_name);
		else
			iface.m_bcReferences.push_back(item->text().toStdString());
	}
}


bool HyrInterfaceEditWidgetDetailed::checkInput() {
	return true;
}


void HyrInterfaceEditWidgetDetailed::updateTable(const HYGRION::Interface * iface) {
	QTableWidget * table = m_ui->tableWidgetBoundaryConditions;
	{
		// Each new item or check state would otherwise emit itemChanged, and its slot would select
		// the row and rebuild the pane while the table is half filled.
		const QSignalBlocker blocker(table);
		table->clearContents();
		table->setRowCount(0);
		HyrProjectHandler & handler = HyrProjectHandler::instance();
		if (handler.isValid()) {
			const HYGRION::Project & project = handler.project();
			const std::vector<BoundaryCond> & bcList = project.m_conditions.m_bcList;
			const std::vector<Interface> & interfaces = project.m_conditions.m_interfaceList;
			table->setRowCount(static_cast<int>(bcList.size()));
			table->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->minimumSectionSize());
			QFont unusedFont = table->font();
			unusedFont.setItalic(true);
			for (std::size_t i = 0; i < bcList.size(); ++i) {
				const BoundaryCond & bc = bcList[i];
				QString users;
				for (const Interface & other : interfaces)
					if (references(other, bc.m_name))
						users += QString::fromStdString(other.m_name) + "\n";
				// only the shown interface's own references: the project's interface of the same
				// name may be the one that a converted interface replaces
				const bool checked = iface != nullptr && references(*iface, bc.m_name);
				// The shown interface may not be in the project's list, or may differ from its
				// entry there. A condition that only its reference uses must not appear as unused.
				const bool used = !users.isEmpty() || checked;

				QTableWidgetItem * name = new QTableWidgetItem(QString::fromStdString(bc.m_name));
				// Row and list index are equal here, and the edit button's slot uses the current
				// row directly as index. The rows must therefore stay in list order.
				name->setData(INDEX_ROLE, static_cast<unsigned int>(i));
				name->setData(USERS_ROLE, users);
				name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
				name->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
				if (!used) {
					name->setFont(unusedFont);
					name->setForeground(QBrush(UNUSED_COLOR));
				}
				table->setItem(static_cast<int>(i), 0, name);

				QTableWidgetItem * type = new QTableWidgetItem(
					KeywordListQt::Description("BoundaryCond::condition_t", bc.m_type));
				type->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
				table->setItem(static_cast<int>(i), 1, type);
			}
		}
	}
	// With signals blocked above, the slot for the current cell did not run, so the button and
	// pane are reset by hand.
	m_ui->pushButtonEditBC->setEnabled(false);
	m_ui->textBrowser->setHtml(QString());
}


void HyrInterfaceEditWidgetDetailed::on_tableWidgetBoundaryConditions_currentCellChanged(int currentRow, int, int, int) {
	const QTableWidgetItem * item = m_ui->tableWidgetBoundaryConditions->item(currentRow, 0);
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	const unsigned int index = item != nullptr ? item->data(INDEX_ROLE).toUInt() : 0;
	// The item is null when no cell is current (row -1). The index is compared with the list as it
	// is now, which may be shorter than when the table was filled.
	if (item == nullptr || !handler.isValid() || index >= handler.project().m_conditions.m_bcList.size()) {
		m_ui->pushButtonEditBC->setEnabled(false);
		m_ui->textBrowser->setHtml(QString());
		return;
	}
	m_ui->pushButtonEditBC->setEnabled(true);

	QString users;
	// The stored text ends with a line break, so "A\nB\n" splits into "A", "B" and an empty part,
	// which is skipped.
	for (const QString & user : item->data(USERS_ROLE).toString().split("\n"))
		if (!user.isEmpty())
			users += "<li>" + user.toHtmlEscaped() + "</li>";
	const BoundaryCond & bc = handler.project().m_conditions.m_bcList[index];
	// One arg() call with all four texts replaces the markers in a single pass, so a condition
	// named "%2" is shown as it is. Names are escaped because the pane reads HTML.
	const QString html = QString("<html><body><p>Name: <b>%1</b><br>Type: <b>%2</b><br>Kind: <b>%3</b></p>"
								 "<p>Used by:<ul>%4</ul></p></body></html>")
			.arg(QString::fromStdString(bc.m_name).toHtmlEscaped(),
				 keywordText("BoundaryCond::condition_t", bc.m_type).toHtmlEscaped(),
				 keywordText("BoundaryCond::kind_t", bc.m_kind).toHtmlEscaped(), users);
	m_ui->textBrowser->setHtml(html);
}


void HyrInterfaceEditWidgetDetailed::on_tableWidgetBoundaryConditions_itemChanged(QTableWidgetItem * item) {
	if (item == nullptr)
		return;
	const int row = item->row();
	{
		const QSignalBlocker blocker(m_ui->tableWidgetBoundaryConditions);
		m_ui->tableWidgetBoundaryConditions->selectRow(row);
	}
	// Called directly because the selection signal was blocked, and because none would come if the
	// row was already current. Either way the pane is filled exactly once.
	on_tableWidgetBoundaryConditions_currentCellChanged(row, 0, row, 0);
}


void HyrInterfaceEditWidgetDetailed::on_pushButtonEditBC_clicked() {
	QTableWidget * table = m_ui->tableWidgetBoundaryConditions;
	const int row = table->currentRow();
	const std::vector<BoundaryCond> & bcList = HyrProjectHandler::instance().project().m_conditions.m_bcList;
	if (row < 0 || row >= static_cast<int>(bcList.size()))
		return;
	if (m_bcEditDialog == nullptr)
		m_bcEditDialog = new HyrBoundaryConditionEditDialog(this);
	// The dialog works on a copy, so a rejected edit leaves the project's condition as it was.
	BoundaryCond bc = bcList[static_cast<std::size_t>(row)];

	// the user's check marks, by name, survive the refill
	std::map<QString, Qt::CheckState> marks;
	for (int r = 0; r < table->rowCount(); ++r)
		if (const QTableWidgetItem * item = table->item(r, 0))
			marks[item->text()] = item->checkState();
	// Kept apart from the map, since the edit may rename the condition: if a checked "A" becomes
	// "B", the map has no entry for "B" and the mark would be lost.
	const Qt::CheckState editedMark = table->item(row, 0)->checkState();

	if (!m_bcEditDialog->edit(bc, row))
		return;
	HyrUndoModifyBoundaryCond::createUndoAction(static_cast<unsigned int>(row), bc);

	// refilled also when the name stays, so that a changed type or kind shows at once
	updateTable(m_interface);
	// Must come before the blocker: this signal fills the pane and enables the button again after
	// the refill.
	table->setCurrentCell(row, 0);
	const QSignalBlocker blocker(table);
	for (int r = 0; r < table->rowCount(); ++r) {
		QTableWidgetItem * item = table->item(r, 0);
		const std::map<QString, Qt::CheckState>::const_iterator mark = marks.find(item->text());
		if (mark != marks.end())
			item->setCheckState(mark->second);
	}
	table->item(row, 0)->setCheckState(editedMark == Qt::Checked ? Qt::Checked : Qt::Unchecked);
}


void HyrInterfaceEditWidgetDetailed::on_tableWidgetBoundaryConditions_cellDoubleClicked(int row, int /*column*/) {
	// The edit slot works on the table's current row, so the clicked row is made current first.
	m_ui->tableWidgetBoundaryConditions->setCurrentCell(row, 0);
	on_pushButtonEditBC_clicked();
}
