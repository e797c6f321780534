/*
 * Shows the assignments of one type as table rows and turns the user's moves, removals and retyped
 * ranges into undo commands. updateTable() maps each row to an index in the project's full
 * assignment list, and the slots use this map to find the assignment behind a row. An edit changes
 * a copy of the full list and pushes it; the modification notice then leads back to updateTable(),
 * which renews rows and map. Signals of the table are blocked while code writes cells, because
 * cellChanged is taken as user input.
 */
#include "HyrAssignmentsTableWidget.h"
#include "ui_HyrAssignmentsTableWidget.h"

#include <string>

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QTableWidgetItem>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include "HyrEditHelpers.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAssignments.h"

namespace {

/*! More than one step in z direction. */
bool isThreeDimensional(const HYGRION::Project & project) {
	return project.m_discretization.m_zSteps.size() > 1;
}

/*! Interfaces, contact conditions and outputs show their location. */
bool hasLocationColumn(int type) {
	return type == HYGRION::Assignment::ST_INTERFACE || type == HYGRION::Assignment::ST_CONTACTCOND
		|| type == HYGRION::Assignment::ST_OUTPUT;
}

} // namespace


HyrAssignmentsTableWidget::HyrAssignmentsTableWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrAssignmentsTableWidget),
	m_assignmentType(HYGRION::Assignment::NUM_ST)
{
	// setupUi() also connects the slots named on_object_signal by their names, so renaming such a
	// slot or its form object breaks the connection without a compile error.
	// onAssignmentTableCurrentCellChanged() does not follow the pattern and is connected by hand
	// below.
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	setTableViewRowHeight(m_ui->tableWidgetAssignments, false);
	QPalette palette = m_ui->tableWidgetAssignments->palette();
	palette.setColor(QPalette::All, QPalette::Base, QColor("#f9f6c8"));
	palette.setColor(QPalette::All, QPalette::AlternateBase, QColor("#f9ffd8"));
	m_ui->tableWidgetAssignments->setPalette(palette);
	m_ui->tableWidgetAssignments->setMinimumHeight(30);
	// Delete removes the current assignment wherever the focus is inside the widget
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	addAction(m_ui->actionRemove);
	connect(m_ui->tableWidgetAssignments, &QTableWidget::currentCellChanged,
			this, &HyrAssignmentsTableWidget::onAssignmentTableCurrentCellChanged);
}


HyrAssignmentsTableWidget::~HyrAssignmentsTableWidget() {
	// Frees just the form structure; the widgets in it are children of this widget and go with it.
	delete m_ui;
}


void HyrAssignmentsTableWidget::setAssignmentType(int type) {
	m_assignmentType = type;
	QTableWidget * table = m_ui->tableWidgetAssignments;
	// updateTable() decides by the same function whether to fill a location cell, so that headers
	// and cells agree.
	if (hasLocationColumn(type)) {
		table->setColumnCount(3);
		table->setColumnWidth(0, 100);
		table->setColumnWidth(1, 80);
		table->setHorizontalHeaderLabels(QStringList() << tr("Range") << tr("Location") << tr("Name"));
	}
	else {
		table->setColumnCount(2);
		table->setColumnWidth(0, 100);
		table->setHorizontalHeaderLabels(QStringList() << tr("Range") << tr("Name"));
	}
}


void HyrAssignmentsTableWidget::updateTable() {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<HYGRION::Assignment> & assignments = project.m_assignments.m_assignmentList;
	// Row to list index: if the list holds types M, I, M and M is shown, the map becomes 0, 2, and
	// row 1 stands for list entry 2.
	m_assignmentIndices.clear();
	for (unsigned int i = 0; i < assignments.size(); ++i)
		if (static_cast<int>(assignments[i].m_type) == m_assignmentType)
			m_assignmentIndices.push_back(i);

	QTableWidget * table = m_ui->tableWidgetAssignments;
	// Read before the row count changes, since removing rows can move or drop the current cell.
	const int currentRow = table->currentRow();
	// Without the block each setItem() would emit cellChanged, and the slot would treat the filled
	// cell as an edit to be pushed.
	table->blockSignals(true);
	table->clearContents();
	table->setRowCount(static_cast<int>(m_assignmentIndices.size()));
	const bool threeDimensional = isThreeDimensional(project);
	const bool withLocation = hasLocationColumn(m_assignmentType);
	QFont monospace(table->font());
	monospace.setFamily("Monospace");
	for (int row = 0; row < table->rowCount(); ++row) {
		const HYGRION::Assignment & a = assignments[m_assignmentIndices[static_cast<std::size_t>(row)]];
		QTableWidgetItem * range = new QTableWidgetItem(rangeToString(a, threeDimensional));
		range->setData(Qt::FontRole, monospace);
		// The range is the one editable column; location and name lack the editable flag, so user
		// edits reach the cellChanged slot from column 0 alone.
		range->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
		table->setItem(row, 0, range);
		if (withLocation) {
			QTableWidgetItem * location = new QTableWidgetItem(
				QString::fromUtf8(HYGRION::KeywordList::Keyword("Assignment::location_t", a.m_location)));
			location->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
			table->setItem(row, 1, location);
		}
		QString nameText;
		QString nameToolTip;
		if (m_nameCell)
			m_nameCell(a.m_referenceName, nameText, nameToolTip);
		else
			nameText = QString::fromStdString(a.m_referenceName);
		QTableWidgetItem * name = new QTableWidgetItem(nameText);
		name->setToolTip(nameToolTip);
		name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		// The name takes the last column: 2 with a location column, 1 without.
		table->setItem(row, table->columnCount() - 1, name);
	}
	// If row 3 of four was current and three rows are left, row 2 is selected.
	if (currentRow != -1 && table->rowCount() > 0)
		table->selectRow(std::min(currentRow, table->rowCount() - 1));
	table->resizeColumnToContents(0);
	// Called by hand because the blocked table does not report the new current cell. The arguments
	// do not matter, as the slot asks the table for its row.
	onAssignmentTableCurrentCellChanged(0, 0, 0, 0);
	table->blockSignals(false);
}


// Coordinates use the default locale (%L), with semicolons between them so that a decimal comma
// stays unambiguous. Indices use plain %1 and thus carry no group separators. A range from 2, 3, 0
// to 5, 7, 0 gives "2 3 5 7" in two dimensions and "2 3 0 5 7 0" in three.
QString HyrAssignmentsTableWidget::rangeToString(const HYGRION::Assignment & assignment, bool threeDimensional) {
	if (assignment.m_location == HYGRION::Assignment::SL_COORDINATE) {
		if (threeDimensional)
			return QString("(%L1;%L2;%L3)").arg(assignment.m_x, 0, 'f', 3).arg(assignment.m_y, 0, 'f', 3)
										   .arg(assignment.m_z, 0, 'f', 3);
		return QString("(%L1;%L2)").arg(assignment.m_x, 0, 'f', 3).arg(assignment.m_y, 0, 'f', 3);
	}
	const HYGRION::Range & r = assignment.m_range;
	if (threeDimensional)
		return QString("%1 %2 %3 %4 %5 %6").arg(r.x1).arg(r.y1).arg(r.z1).arg(r.x2).arg(r.y2).arg(r.z2);
	return QString("%1 %2 %3 %4").arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2);
}


// Only the location kind decides how the text is read, not the number of dimensions. The result
// carries nothing but the parsed position; its other members, m_location included, keep their
// defaults, so the caller copies the position into the real assignment.
HYGRION::Assignment HyrAssignmentsTableWidget::stringToRange(const QString & text, int location) {
	const char * const FUNC_ID = "[HyrAssignmentsTableWidget::stringToRange]";
	HYGRION::Assignment assignment;
	if (location == HYGRION::Assignment::SL_COORDINATE) {
		std::vector<std::string> pieces;
		// The comma is not among the separators, so it can serve as decimal sign within a number.
		KOR::explode(text.toStdString(), pieces, "(); \t", KOR::SplitTrim);
		if (pieces.size() != 2 && pieces.size() != 3)
			throw KOR::Exception("Invalid format.", FUNC_ID);
		// Starts from the defaults, so that two pieces leave z at its default value.
		double coordinates[3] = { assignment.m_x, assignment.m_y, assignment.m_z };
		for (std::size_t i = 0; i < pieces.size(); ++i) {
			bool ok = false;
			coordinates[i] = QString2Double(QString::fromStdString(pieces[i]), &ok);
			if (!ok)
				throw KOR::Exception("Invalid format.", FUNC_ID);
		}
		assignment.m_x = coordinates[0];
		assignment.m_y = coordinates[1];
		assignment.m_z = coordinates[2];
		return assignment;
	}
	static const QRegularExpression whiteSpace("\\s");
	const QStringList pieces = text.split(whiteSpace, Qt::SkipEmptyParts);
	if (pieces.size() != 4 && pieces.size() != 6)
		throw KOR::Exception("Invalid format.", FUNC_ID);
	// Just the first pieces.size() entries get a value; the four-index branch below therefore
	// reads no further than indices[3].
	unsigned int indices[6];
	const QLocale locale;
	for (int i = 0; i < pieces.size(); ++i) {
		bool ok = false;
		// An unsigned conversion also refuses negative indices.
		indices[i] = locale.toUInt(pieces[i], &ok);
		if (!ok)
			throw KOR::Exception("Invalid format.", FUNC_ID);
	}
	HYGRION::Range & r = assignment.m_range;
	// Four indices are x1 y1 x2 y2: "2 3 5 7" puts 5 and 7 into x2 and y2, and both z values stay
	// as they are.
	if (pieces.size() == 4)
		r.set(indices[0], indices[1], r.z1, indices[2], indices[3], r.z2);
	else
		r.set(indices[0], indices[1], indices[2], indices[3], indices[4], indices[5]);
	return assignment;
}


void HyrAssignmentsTableWidget::on_actionMoveUp_triggered() {
	const int row = m_ui->tableWidgetAssignments->currentRow();
	// Covers the first row as well as -1, the value for no current row.
	if (row < 1)
		return;
	moveAssignment(row, row - 1);
	// The rebuild after the push reselects the old row number, which now shows the neighbour; this
	// makes the selection follow the moved assignment.
	m_ui->tableWidgetAssignments->selectRow(row - 1);
}


void HyrAssignmentsTableWidget::on_actionMoveDown_triggered() {
	const int row = m_ui->tableWidgetAssignments->currentRow();
	if (row < 0 || row + 1 >= m_ui->tableWidgetAssignments->rowCount())
		return;
	moveAssignment(row, row + 1);
	m_ui->tableWidgetAssignments->selectRow(row + 1);
}


// Swaps through the index map, so assignments of other types keep their places: with the map 0, 2,
// 5, moving row 2 up exchanges entries 5 and 2 and leaves 3 and 4 alone. Both rows must be valid;
// the calling slots check that.
void HyrAssignmentsTableWidget::moveAssignment(int fromRow, int toRow) {
	std::vector<HYGRION::Assignment> list = HyrProjectHandler::instance().project().m_assignments.m_assignmentList;
	std::swap(list[m_assignmentIndices[static_cast<std::size_t>(fromRow)]],
			  list[m_assignmentIndices[static_cast<std::size_t>(toRow)]]);
	HYGRION::Assignments assignments;
	assignments.m_assignmentList.swap(list);
	(new HyrUndoAssignments(tr("Assignments moved"), assignments))->push();
}


void HyrAssignmentsTableWidget::on_actionRemove_triggered() {
	const int row = m_ui->tableWidgetAssignments->currentRow();
	if (row < 0 || static_cast<std::size_t>(row) >= m_assignmentIndices.size())
		return;
	std::vector<HYGRION::Assignment> list = HyrProjectHandler::instance().project().m_assignments.m_assignmentList;
	// A copy, because the search below compares against it while the list is being changed.
	const HYGRION::Assignment removed = list[m_assignmentIndices[static_cast<std::size_t>(row)]];
	// of equal assignments the first one in the list goes
	for (auto it = list.begin(); it != list.end(); ++it) {
		if (*it == removed) {
			list.erase(it);
			break;
		}
	}
	HYGRION::Assignments assignments;
	assignments.m_assignmentList.swap(list);
	(new HyrUndoAssignments(tr("Assignment removed"), assignments))->push();
	// Must follow the push: the rebuild selects a remaining row and highlights it. When no row is
	// left, the selection slot returns early and would leave the removed assignment highlighted.
	HyrMainWindow::instance()->highlightAssignments(std::vector<HYGRION::Assignment>());
}


void HyrAssignmentsTableWidget::on_tableWidgetAssignments_cellChanged(int row, int column) {
	if (row < 0 || static_cast<std::size_t>(row) >= m_assignmentIndices.size())
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	std::vector<HYGRION::Assignment> list = project.m_assignments.m_assignmentList;
	const std::size_t index = m_assignmentIndices[static_cast<std::size_t>(row)];
	// Refers into the local copy of the list, so each early return below drops the change and
	// leaves the project untouched.
	HYGRION::Assignment & edited = list[index];
	const QTableWidgetItem * item = m_ui->tableWidgetAssignments->item(row, column);
	const QString text = item == nullptr ? QString() : item->text();
	HYGRION::Assignment parsed;
	try {
		parsed = stringToRange(text, edited.m_location);
	}
	catch (KOR::Exception &) {
		markInvalidCell(row, column, tr("Invalid range format."));
		return;
	}
	// A two-dimensional table shows no z, so the values typed or defaulted for it give way to the
	// stored ones.
	if (!isThreeDimensional(project)) {
		parsed.m_range.z1 = edited.m_range.z1;
		parsed.m_range.z2 = edited.m_range.z2;
		parsed.m_z = edited.m_z;
	}
	// Writes just the position that the location uses; the other one keeps its stored value.
	if (edited.m_location == HYGRION::Assignment::SL_COORDINATE) {
		edited.m_x = parsed.m_x;
		edited.m_y = parsed.m_y;
		edited.m_z = parsed.m_z;
	}
	else {
		edited.m_range = parsed.m_range;
	}
	// nothing outside the grid is stored: the construction view draws ranges at grid lines
	try {
		edited.checkParameters(project.m_discretization);
	}
	catch (KOR::Exception &) {
		markInvalidCell(row, column, edited.m_location == HYGRION::Assignment::SL_COORDINATE
						? tr("Invalid range format.") : tr("Range lies outside the grid."));
		return;
	}
	// the grid's cell map refuses a range whose first index lies beyond its second: storing one
	// would make every later update of the grid fail
	const HYGRION::Range & r = edited.m_range;
	// Equal indices pass, while "5 0 3 2" is refused because x2 = 3 lies below x1 = 5. Coordinate
	// assignments are exempt, as their range is not what was edited.
	if (edited.m_location != HYGRION::Assignment::SL_COORDINATE &&
		(r.x2 < r.x1 || r.y2 < r.y1 || r.z2 < r.z1))
	{
		markInvalidCell(row, column, tr("First index larger than last index."));
		return;
	}
	HYGRION::Assignments assignments;
	assignments.m_assignmentList.swap(list);
	(new HyrUndoAssignments(tr("Assignment range edited"), assignments))->push();
}


// The refused text stays in the cell for correction; the next updateTable() replaces the item and
// with it the mark.
void HyrAssignmentsTableWidget::markInvalidCell(int row, int column, const QString & toolTip) {
	QTableWidget * table = m_ui->tableWidgetAssignments;
	QTableWidgetItem * item = table->item(row, column);
	if (item == nullptr)
		return;
	// Changing the background or tool tip emits cellChanged too; unblocked, the slot would parse
	// the same bad text again and end up back here.
	table->blockSignals(true);
	item->setBackground(QColor(row % 2 == 0 ? "#ff7777" : "#ff7087"));
	item->setToolTip(toolTip);
	table->blockSignals(false);
}


void HyrAssignmentsTableWidget::onAssignmentTableCurrentCellChanged(int, int, int, int) {
	const int row = m_ui->tableWidgetAssignments->currentRow();
	// With no current row the actions go off, but the highlight in the construction view is left
	// as it is.
	if (row == -1) {
		m_ui->actionMoveDown->setEnabled(false);
		m_ui->actionMoveUp->setEnabled(false);
		m_ui->actionRemove->setEnabled(false);
		return;
	}
	m_ui->actionRemove->setEnabled(true);
	m_ui->actionMoveDown->setEnabled(row < m_ui->tableWidgetAssignments->rowCount() - 1);
	m_ui->actionMoveUp->setEnabled(row > 0);
	if (static_cast<std::size_t>(row) >= m_assignmentIndices.size())
		return;
	// The index holds only while the map matches the project's list, which is why updateTable()
	// has to run first after every modification.
	const HYGRION::Assignment & a = HyrProjectHandler::instance().project().m_assignments
		.m_assignmentList[m_assignmentIndices[static_cast<std::size_t>(row)]];
	HyrMainWindow::instance()->highlightAssignments(std::vector<HYGRION::Assignment>(1, a));
}
