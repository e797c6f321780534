/*
 * Lists the project's material references in a two-column table and turns the tool bar actions
 * into undo commands. An action copies a reference or the assignments, changes the copy and hands
 * it to a command; the project handler's modified signal then reaches onModified(), which refills
 * the table and reapplies the stored check statuses. A row number is an index into
 * m_materialReferences, while assignments name a material by its display name. The current row and
 * the cell selection of the construction view together decide which actions are enabled.
 * editMaterial() works on the material file itself and the clipboard export only reads, so neither
 * creates an undo command here.
 */
#include "HyrMaterialListWidget.h"
#include "ui_HyrMaterialListWidget.h"

#include <limits>
#include <set>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <KOR_Color.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Unit.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Assignments.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include <MM_Material.h>

#include "HyrConstructionGraphicsView.h"
#include "HyrEditHelpers.h"
#include "HyrMainWindow.h"
#include "HyrMaterialDBWidget.h"
#include "HyrMaterialEditDialog.h"
#include "HyrMaterialNames.h"
#include "HyrMaterialReferenceEditDialog.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"
#include "HyrUndoAddMaterial.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoModifyMaterial.h"
#include "HyrUndoRemoveMaterial.h"

using HYGRION::Assignment;
using HYGRION::MaterialReference;

namespace {

/*! Width of the colour column in pixels. */
const int COLOR_COLUMN_WIDTH = 18;
/*! Foreground of a material that no assignment names. */
const QColor UNUSED_COLOR(128, 128, 128);

QString nameOf(const MaterialReference & ref) {
	// The names are stored as UTF-8. Status lookup and editMaterial() compare QStrings made here,
	// so both sides must be decoded in this same way or names with umlauts would not match.
	return QString::fromUtf8(ref.m_displayName.c_str());
}

/*! Item data of a name cell: the reference's ID name (the cell shows it in the program's
	language, HyrMaterialNames).
*/
const int ID_NAME_ROLE = Qt::UserRole;

/*! The tool tip of a reference's name: the whole name (a narrow list elides it), the ID name
	where the list shows another, and the file.
*/
QString referenceToolTip(const MaterialReference & ref, const QString & shown) {
	// The shown name may be a translation. The ID name line is added only where the two differ, so
	// an untranslated material does not get the same name twice.
	QString toolTip = shown + "\n";
	if (shown != nameOf(ref))
		toolTip += QCoreApplication::translate("HyrMaterialListWidget", "ID name: %1").arg(nameOf(ref)) + "\n";
	return toolTip + HyrProjectHandler::instance().pathToolTip(ref.m_filename);
}

/*! Colour cell and name cell of a reference, as the list and the selection dialog show them. */
void fillReferenceRow(QTableWidget * table, int row, const MaterialReference & ref, const QString & shown) {
	// The row must exist already (setRowCount() comes first), because setItem() needs a valid
	// cell. The table takes ownership of both items and deletes those they replace.
	QTableWidgetItem * colorItem = new QTableWidgetItem;
	colorItem->setBackground(QBrush(QColor::fromRgba(ref.m_color.toQRgb()), Qt::SolidPattern));
	// Enabled but not selectable: selecting a whole row yields the name cell alone, and the colour
	// stays visible instead of being covered by the selection highlight.
	colorItem->setFlags(Qt::ItemIsEnabled);
	table->setItem(row, 0, colorItem);
	QTableWidgetItem * nameItem = new QTableWidgetItem(shown);
	// Code that needs to identify the material must read this role and not the text, since
	// assignments refer to the ID name and the text can be in another language.
	nameItem->setData(ID_NAME_ROLE, nameOf(ref));
	nameItem->setToolTip(referenceToolTip(ref, shown));
	nameItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
	table->setItem(row, 1, nameItem);
}

/*! Two columns without headers, the colour column 18 px wide, single whole rows. */
void setupReferenceTable(QTableWidget * table) {
	// The columns have to exist before section 0 can be given a resize mode.
	table->setColumnCount(2);
	// The minimum is lowered before the width is set, because the header does not make a section
	// narrower than its minimum and the style's default may exceed 18 pixels.
	table->horizontalHeader()->setMinimumSectionSize(COLOR_COLUMN_WIDTH);
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	table->setColumnWidth(0, COLOR_COLUMN_WIDTH);
	setTableViewRowHeight(table, false);
}

/*! True when some material assignment of the project names the material. */
bool isAssigned(const HYGRION::Project & project, const std::string & name) {
	// A linear search with exact comparison. Assignments of other types can carry the same
	// reference name, so the type is tested as well.
	for (const Assignment & a : project.m_assignments.m_assignmentList)
		if (a.m_type == Assignment::ST_MATERIAL && a.m_referenceName == name)
			return true;
	return false;
}

/*! A grid with more than one step in each direction. */
bool is3D(const HYGRION::Project & project) {
	const HYGRION::Disc & disc = project.m_discretization;
	// All three directions must have more than one step: 10 x 1 x 20 steps count as 2D, 10 x 5 x
	// 20 as 3D.
	return disc.m_xSteps.size() > 1 && disc.m_ySteps.size() > 1 && disc.m_zSteps.size() > 1;
}

/*! The value of a set parameter ("%L1" in 'g' form), "No" for one that is not set. */
QString parameterText(const KOR::Parameter & p, const KOR::Unit * unit) {
	if (p.name.empty())
		return "No";
	// Without a unit the value comes in the parameter's own IO_unit. %L1 uses the separators of
	// the default locale and six significant digits: 0.0351234567 becomes 0.0351235 where the
	// decimal separator is a point.
	return QString("%L1").arg(unit != nullptr ? p.get_value(*unit) : p.get_value(p.IO_unit));
}

} // namespace


HyrMaterialListWidget::HyrMaterialListWidget(QWidget * parent, HyrConstructionGraphicsView * constructionView) :
	QWidget(parent),
	m_ui(new Ui::HyrMaterialListWidget),
	m_constructionView(constructionView),
	m_materialReferenceEditDialog(nullptr)
{
	m_materialReferenceEditDialog = new HyrMaterialReferenceEditDialog(this);
	// setupUi() also connects the slots named on_<object>_<signal>, which is why they have no
	// connect() call below. Renaming a form object or such a slot breaks the connection without a
	// compile error.
	m_ui->setupUi(this);
	m_ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
	// The list cannot be dragged shut; only the assignment table below it can collapse, which is
	// the state isAssignmentWindowVisible() tests for.
	m_ui->splitter->setCollapsible(0, false);
	// the form gives the assignment table a minimum height only: the dock stays as narrow as its
	// neighbours, so that the window with every dock still fits a screen 1280 pixels wide
	m_ui->assignmentsWidget->setAssignmentType(Assignment::ST_MATERIAL);
	// the assignments name their materials as the list above does
	m_ui->assignmentsWidget->setNameCell([this](const std::string & idName, QString & text, QString & toolTip) {
		// Set first as the fallback: a name that no reference carries, or a closed project, still
		// shows the plain ID name, and the tool tip stays as it was passed in.
		text = QString::fromUtf8(idName.c_str());
		const HyrProjectHandler & handler = HyrProjectHandler::instance();
		if (!handler.isValid())
			return;
		for (const MaterialReference & ref : handler.project().m_materials.m_materialReferences) {
			if (ref.m_displayName == idName) {
				text = m_names.shownName(ref);
				toolTip = referenceToolTip(ref, text);
				return;
			}
		}
	});

	// the toggle sits at the right end of the tool bar
	QWidget * spacer = new QWidget(m_ui->toolBar);
	spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	m_ui->toolBar->insertWidget(m_ui->actionToggleAssignmentWindow, spacer);

	QTableWidget * table = m_ui->tableWidget;
	setupReferenceTable(table);
	// Delete removes the current reference while the focus is inside the list
	m_ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
	// The shortcut context counts from the widgets that hold the action, so the action must be
	// added to the table itself for the key to work there.
	table->addAction(m_ui->actionRemove);
	m_ui->actionSimplifyAssignments->setToolTip(
		tr("Simplifies overlapping material assignments for 1D and 2D projects while keeping the editable grid."));

	// No row is current yet, so the row actions start disabled; the first notice or a click on a
	// row brings them up to date.
	setRowActionsEnabled(false);
	updateAssignAction();

	connect(table, &QTableWidget::currentCellChanged, this, &HyrMaterialListWidget::onMaterialTableCurrentCellChanged);
	if (m_constructionView != nullptr) {
		connect(m_constructionView, &HyrConstructionGraphicsView::selectionChanged,
				this, &HyrMaterialListWidget::onSelectionChanged);
		connect(m_constructionView, &HyrConstructionGraphicsView::selectionCleared,
				this, &HyrMaterialListWidget::onSelectionCleared);
	}
	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrMaterialListWidget::onModified);
	connect(m_materialReferenceEditDialog, &HyrMaterialReferenceEditDialog::materialFileEdited,
			this, &HyrMaterialListWidget::materialCheckRequested);
}


HyrMaterialListWidget::~HyrMaterialListWidget() {
	delete m_ui;
}


std::string HyrMaterialListWidget::uniqueIdName(const std::string & name, const std::vector<MaterialReference> & refs) {
	struct Named {
		std::string m_name;
	};
	// The method hides the global function of the same name, hence the "::" in the call. The
	// wrapper struct offers the display names under the member name m_name, as the global function
	// takes a plain iterator range. With "Brick" and "Brick [2]" in the list, "Brick" gives "Brick
	// [3]".
	std::vector<Named> names;
	names.reserve(refs.size());
	for (const MaterialReference & ref : refs)
		names.push_back(Named{ ref.m_displayName });
	return ::uniqueIdName(name, names.begin(), names.end());
}


// *** Table ***

void HyrMaterialListWidget::onModified(int modificationType, void * /*data*/) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.isValid())
		m_ui->assignmentsWidget->updateTable();
	// Only these codes can change a row, its name or whether a material is in use. Assignments
	// belong here because an unused material is drawn in grey italics.
	switch (modificationType) {
		case HYR_MODIFICATION_ASSIGNMENTS :
		case HYR_MODIFICATION_MATERIAL_ADDED :
		case HYR_MODIFICATION_MATERIAL_MODIFIED :
		case HYR_MODIFICATION_MATERIAL_REMOVED :
		case HYR_MODIFICATION_PROJECT_REPLACED :
			break;
		default :
			return;
	}
	// Must follow the change in the project and come before the highlight below, which reads the
	// name from the refilled cells.
	rebuildTable();
	// the blocked table reported no change: the highlight follows the reference now current
	if (modificationType == HYR_MODIFICATION_MATERIAL_REMOVED && m_ui->tableWidget->currentRow() != -1)
		onMaterialTableCurrentCellChanged(m_ui->tableWidget->currentRow(), 1, -1, -1);
	updateSimplifyAction();
}


void HyrMaterialListWidget::rebuildTable() {
	QTableWidget * table = m_ui->tableWidget;
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	// Read before the table is cleared or shrunk, since a smaller row count can move or drop the
	// current cell.
	int row = table->currentRow();
	{
		// Keeps currentCellChanged from firing while rows are half filled; otherwise the handler
		// would run the highlight on every rebuild. The inner block ends the blocking before the
		// statuses are drawn.
		const QSignalBlocker blocker(table);
		table->clearContents();
		// a closed project leaves nothing to list
		if (!handler.isValid()) {
			table->setRowCount(0);
			setRowActionsEnabled(false);
			return;
		}
		const std::vector<MaterialReference> & refs = handler.project().m_materials.m_materialReferences;
		table->setRowCount(static_cast<int>(refs.size()));
		for (std::size_t i = 0; i < refs.size(); ++i)
			fillReferenceRow(table, static_cast<int>(i), refs[i], m_names.shownName(refs[i]));
		// Without an earlier current row none is chosen here, so a newly opened project starts
		// with the row actions disabled.
		if (row == -1 || table->rowCount() == 0) {
			setRowActionsEnabled(false);
		}
		else {
			// The row number is kept, not the material. Removing row 1 of 4 leaves row 1 current,
			// now holding the former row 2; removing row 3 of 4 leaves three rows, so 3 is reduced
			// to 2.
			if (row >= table->rowCount())
				row = table->rowCount() - 1;
			table->selectRow(row);
			setRowActionsEnabled(true);
		}
	}
	// The new items have default fonts and no icons, so the statuses must be applied again after
	// each refill.
	updateMaterialStatusDisplay();
}


void HyrMaterialListWidget::setRowActionsEnabled(bool enabled) {
	m_ui->actionDuplicate->setEnabled(enabled);
	m_ui->actionRemove->setEnabled(enabled);
	m_ui->actionEdit->setEnabled(enabled);
	m_ui->actionReplaceMaterial->setEnabled(enabled);
}


void HyrMaterialListWidget::updateSimplifyAction() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.isValid() && is3D(handler.project())) {
		m_ui->actionSimplifyAssignments->setEnabled(false);
		m_ui->actionSimplifyAssignments->setToolTip(
			tr("Disabled for 3D projects. The material editor works on the original 1D/2D assignment grid only."));
	}
	else {
		// Both branches set state and tool tip, because the next project may have another
		// dimension. A closed project also takes this branch.
		m_ui->actionSimplifyAssignments->setEnabled(true);
		m_ui->actionSimplifyAssignments->setToolTip(
			tr("Simplifies overlapping material assignments for 1D and 2D projects while keeping the editable grid."));
	}
}


void HyrMaterialListWidget::onMaterialTableCurrentCellChanged(int, int, int, int) {
	QTableWidget * table = m_ui->tableWidget;
	// The arguments are ignored and the row is read from the table, which lets onModified() call
	// this directly with placeholder values after a removal.
	const int row = table->currentRow();
	if (row == -1) {
		setRowActionsEnabled(false);
		return;
	}
	setRowActionsEnabled(true);
	const QTableWidgetItem * item = table->item(row, 1);
	const std::string name = item != nullptr ? item->data(ID_NAME_ROLE).toString().toUtf8().toStdString() : std::string();
	// Collects copies of the assignments that carry this name. For an unused material the list is
	// empty and is passed on all the same.
	std::vector<Assignment> assigned;
	for (const Assignment & a : HyrProjectHandler::instance().project().m_assignments.m_assignmentList)
		if (a.m_type == Assignment::ST_MATERIAL && a.m_referenceName == name)
			assigned.push_back(a);
	HyrMainWindow::instance()->highlightAssignments(assigned);
	updateAssignAction();
}


void HyrMaterialListWidget::onSelectionChanged(const QRect &) {
	updateAssignAction();
}


void HyrMaterialListWidget::onSelectionCleared() {
	updateAssignAction();
}


void HyrMaterialListWidget::updateAssignAction() {
	// Starts from disabled and enables only after every condition has held, so each early return
	// leaves the action off.
	m_ui->actionAssign->setEnabled(false);
	if (m_ui->tableWidget->currentRow() == -1 || m_constructionView == nullptr)
		return;
	// The largest unsigned value in "left" marks an empty selection; on_actionAssign_triggered()
	// tests for the same mark.
	if (m_constructionView->m_selectedRect.left == std::numeric_limits<unsigned int>::max())
		return;
	m_ui->actionAssign->setEnabled(true);
}


// *** Statuses ***

void HyrMaterialListWidget::setMaterialStatuses(QHash<QString, HyrMaterialStatus> statuses) {
	// The statuses are kept, not just drawn, because a rebuild replaces the items. Names that
	// match no reference have no effect.
	m_materialStatuses = statuses;
	if (m_ui != nullptr)
		updateMaterialStatusDisplay();
}


void HyrMaterialListWidget::updateMaterialStatusDisplay() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	const HYGRION::Project & project = handler.project();
	const std::vector<MaterialReference> & refs = project.m_materials.m_materialReferences;
	QTableWidget * table = m_ui->tableWidget;
	for (std::size_t i = 0; i < refs.size(); ++i) {
		// Rows and references can differ in number when statuses arrive before the table was
		// filled; such references have no item and are skipped.
		QTableWidgetItem * item = table->item(static_cast<int>(i), 1);
		if (item == nullptr)
			continue;
		const bool unused = !isAssigned(project, refs[i].m_displayName);
		// value() returns a default-constructed status for a material the last check did not
		// mention.
		const HyrMaterialStatus status = m_materialStatuses.value(nameOf(refs[i]));

		// Font, colour, icon and tool tip are built anew each time, so nothing of an earlier
		// status remains and messages do not pile up over repeated calls.
		QFont font;
		font.setItalic(unused);
		font.setStrikeOut(status.removedWithoutReplacement);
		item->setFont(font);
		item->setForeground(QBrush(unused ? UNUSED_COLOR : QColor(Qt::black), Qt::SolidPattern));

		QIcon icon;
		QStringList messages;
		// Above 2 is an error, exactly 2 a warning, and anything lower shows no check message.
		if (status.maxCheckSeverity > 2) {
			icon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
			messages << tr("Project check contains an error.");
		}
		else if (status.maxCheckSeverity == 2) {
			icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
			messages << tr("Project check contains a potential problem.");
		}
		// Removal without replacement takes precedence over a found replacement. The warning icon
		// is set only where the check left none, so severity 3 on an obsolete material keeps the
		// error icon and lists two messages.
		if (status.deprecated) {
			if (status.removedWithoutReplacement)
				messages << tr("Material is obsolete and has been removed without replacement.");
			else if (status.replacementFound)
				messages << tr("Material is obsolete and can be replaced by material ID %1.").arg(status.replacementId);
			else
				messages << tr("Material is obsolete.");
			if (icon.isNull())
				icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
		}
		item->setIcon(icon);

		QString toolTip = referenceToolTip(refs[i], item->text());
		if (!messages.isEmpty())
			toolTip += "\n\n" + messages.join("\n");
		item->setToolTip(toolTip);
	}
}


int HyrMaterialListWidget::widthForWholeNames() const {
	const QTableWidget * table = m_ui->tableWidget;
	// the widest name cell (text, icon and margins) as the delegate sizes it
	const int names = table->rowCount() > 0 ? static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(1) : 0;
	const QMargins margins = layout()->contentsMargins();
	// The scroll bar is counted even while hidden, so names are not cut when it appears. With no
	// margins, a frame of 1, names of 150 and a bar of 17 pixels the result is 2 + 18 + 150 + 17 =
	// 187.
	return margins.left() + margins.right() + 2 * table->frameWidth() + COLOR_COLUMN_WIDTH + names
		+ table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
}


// *** Reference actions ***

const MaterialReference & HyrMaterialListWidget::currentReference(const char * functionId) const {
	// The result refers into the project's own vector and must not be held across a change of the
	// material list; callers that open a dialog first take a copy.
	const int row = m_ui->tableWidget->currentRow();
	const std::vector<MaterialReference> & refs = HyrProjectHandler::instance().project().m_materials.m_materialReferences;
	if (row < 0 || row >= static_cast<int>(refs.size()))
		throw KOR::Exception(KOR::FormatString("Material reference index %1 out of range.").arg(row), functionId);
	return refs[static_cast<std::size_t>(row)];
}


void HyrMaterialListWidget::addReference(const MaterialReference & ref) {
	// The command comes first: the last row is the new reference only once the modification notice
	// has rebuilt the table.
	HyrUndoAddMaterial::createUndoAction(ref);
	QTableWidget * table = m_ui->tableWidget;
	if (table->rowCount() > 0)
		table->selectRow(table->rowCount() - 1);
}


void HyrMaterialListWidget::on_actionImportMaterial_triggered() {
	HyrMainWindow * window = HyrMainWindow::instance();
	// The browser needs the database, so nothing opens when waiting for it returns false.
	if (!window->waitForMaterialDBReading())
		return;
	// whatever the browser adds reaches the list through the modification notice
	window->materialDBWidget()->exec();
}


void HyrMaterialListWidget::on_actionAdd_triggered() {
	const std::vector<MaterialReference> & refs = HyrProjectHandler::instance().project().m_materials.m_materialReferences;
	// The dialog edits this local object; on Cancel it is dropped and the project stays untouched.
	// The index -1 stands for a reference that is not in the list yet.
	MaterialReference ref;
	ref.m_displayName = uniqueIdName(tr("New material reference").toUtf8().toStdString(), refs);
	if (!m_materialReferenceEditDialog->edit(ref, -1))
		return;
	addReference(ref);
}


void HyrMaterialListWidget::on_actionDuplicate_triggered() {
	if (m_ui->tableWidget->currentRow() == -1)
		return;
	MaterialReference copy = currentReference("[HyrMaterialListWidget::on_actionDuplicate_triggered]");
	// The copied name is by definition taken, so the duplicate always gets a bracketed number:
	// "Brick" becomes "Brick [2]" if that is free.
	copy.m_displayName = uniqueIdName(copy.m_displayName,
									  HyrProjectHandler::instance().project().m_materials.m_materialReferences);
	if (!m_materialReferenceEditDialog->edit(copy, -1))
		return;
	addReference(copy);
}


void HyrMaterialListWidget::on_actionEdit_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	MaterialReference copy = currentReference("[HyrMaterialListWidget::on_actionEdit_triggered]");
	// Here the dialog is given the row, unlike Add and Duplicate, as the reference already has a
	// place in the list. The same row then tells the command which entry to replace.
	if (!m_materialReferenceEditDialog->edit(copy, row))
		return;
	HyrUndoModifyMaterial::createUndoAction(static_cast<unsigned int>(row), copy);
}


void HyrMaterialListWidget::on_actionRemove_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1)
		return;
	// The result is not used; the call is there for its range check, which throws before a command
	// with an invalid index is created.
	currentReference("[HyrMaterialListWidget::on_actionRemove_triggered]");
	HyrUndoRemoveMaterial::createUndoAction(static_cast<unsigned int>(row));
}


void HyrMaterialListWidget::on_tableWidget_cellDoubleClicked(int /*row*/, int /*column*/) {
	on_actionEdit_triggered();
}


void HyrMaterialListWidget::editMaterial(const QString & materialName) {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	const std::vector<MaterialReference> & refs = handler.project().m_materials.m_materialReferences;
	const MaterialReference * ref = nullptr;
	for (const MaterialReference & r : refs) {
		// Names are compared in full, as ID names and not as the translated names the list may
		// show.
		if (nameOf(r) == materialName) {
			ref = &r;
			break;
		}
	}
	if (ref == nullptr)
		return;
	// Resolving the path, reading the file and the dialog all lie inside the block, so a
	// KOR::Exception from any of them ends in the log and one message box. Other exception types
	// pass through.
	try {
		const KOR::Path path = HyrProjectHandler::instance().replacePathPlaceholders(ref->m_filename);
		MM::Material material;
		material.read(path);
		HyrMaterialEditDialog dialog(this);
		const QString langId = HyrSettings::instance().m_langId;
		dialog.setLanguage(langId.toStdString());
		if (dialog.edit(QString::fromUtf8(path.str().c_str()), material))
			emit materialCheckRequested();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, tr("Error reading material file"),
							  tr("There were errors reading the material file, see application log file."));
	}
}


// *** Assignments ***

void HyrMaterialListWidget::on_actionAssign_triggered() {
	const int row = m_ui->tableWidget->currentRow();
	if (row == -1 || m_constructionView == nullptr)
		return;
	// Copied by value, because it is handed back to the view after the command, when the view's
	// own rectangle may have changed.
	const KOR::rectangle<unsigned int> selection = m_constructionView->m_selectedRect;
	if (selection.left == std::numeric_limits<unsigned int>::max())
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<MaterialReference> & refs = project.m_materials.m_materialReferences;
	// The row comes from the table and the references from the project, so the index is checked
	// before use; unlike currentReference() this path returns quietly.
	if (row >= static_cast<int>(refs.size()))
		return;
	const std::string & name = refs[static_cast<std::size_t>(row)].m_displayName;

	Assignment assignment;
	assignment.m_type = Assignment::ST_MATERIAL;
	assignment.m_location = Assignment::SL_ELEMENT;
	assignment.m_referenceName = name;
	// Left and bottom go in as the first corner, right and top as the second, with 0 as third
	// coordinate of both: left 2, bottom 1, right 4, top 3 gives (2, 1, 0, 4, 3, 0).
	assignment.m_range.set(selection.left, selection.bottom, 0, selection.right, selection.top, 0);
	// appended as it is: nothing is merged until the assignments are simplified
	HYGRION::Assignments assignments = project.m_assignments;
	assignments.m_assignmentList.push_back(assignment);
	(new HyrUndoAssignments(tr("Assigning material '%1'").arg(QString::fromUtf8(name.c_str())), assignments))->push();
	// the same cells again, so that further materials can be assigned at once
	m_constructionView->selectCells(selection);
}


void HyrMaterialListWidget::on_actionReplaceMaterial_triggered() {
	if (m_ui->tableWidget->currentRow() == -1)
		return;
	const MaterialReference current = currentReference("[HyrMaterialListWidget::on_actionReplaceMaterial_triggered]");
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<MaterialReference> & refs = project.m_materials.m_materialReferences;
	// The current material itself is not offered, so a list of one would leave the dialog empty.
	if (refs.size() == 1) {
		QMessageBox::critical(this, tr("Select material"), tr("First import another material into the material list!"),
							  QMessageBox::Ok);
		return;
	}
	const std::string oldName = current.m_displayName;

	// The dialog lives on the stack and owns the layout, table and buttons as children, so every
	// return below frees them. The chosen item is valid only as long as the dialog is.
	QDialog dialog(nullptr);
	dialog.setWindowTitle(tr("Select material"));
	QVBoxLayout * layout = new QVBoxLayout(&dialog);
	QTableWidget * table = new QTableWidget(&dialog);
	table->horizontalHeader()->setVisible(false);
	table->verticalHeader()->setVisible(false);
	table->horizontalHeader()->setStretchLastSection(true);
	table->setSelectionMode(QAbstractItemView::SingleSelection);
	table->setSelectionBehavior(QAbstractItemView::SelectRows);
	setupReferenceTable(table);
	int rows = 0;
	for (const MaterialReference & ref : refs) {
		// Leaving out the old material shifts the rows: with A, B, C and B current, row 1 holds C.
		// A row here is therefore no reference index, and the choice is read from the item data.
		if (ref.m_displayName == oldName)
			continue;
		table->setRowCount(rows + 1);
		fillReferenceRow(table, rows, ref, m_names.shownName(ref));
		++rows;
	}
	table->selectRow(0);
	layout->addWidget(table);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
	connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
	layout->addWidget(buttons);
	if (dialog.exec() != QDialog::Accepted)
		return;
	// accepted after the user cleared the selection: nothing to replace with
	const QList<QTableWidgetItem *> selected = table->selectedItems();
	const QTableWidgetItem * chosen = nullptr;
	for (const QTableWidgetItem * item : selected) {
		if (item->column() == 1) {
			chosen = item;
			break;
		}
	}
	if (chosen == nullptr)
		return;
	const QString newName = chosen->data(ID_NAME_ROLE).toString().trimmed();
	const std::string newNameUtf8 = newName.toUtf8().toStdString();

	// Copied only after the dialog was accepted. Just the name changes; range and location of each
	// assignment stay, and assignments of other types are left alone even if they carry the same
	// name.
	HYGRION::Assignments assignments = project.m_assignments;
	for (Assignment & a : assignments.m_assignmentList)
		if (a.m_type == Assignment::ST_MATERIAL && a.m_referenceName == oldName)
			a.m_referenceName = newNameUtf8;
	(new HyrUndoAssignments(tr("Assigned material '%1' instead of '%2'").arg(newName, QString::fromUtf8(oldName.c_str())),
							assignments))->push();
}


void HyrMaterialListWidget::on_actionSimplifyAssignments_triggered() {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	// Checked here too, so the slot holds to the rule even if the action's enabled state is out of
	// date.
	if (is3D(project))
		return;
	const std::vector<Assignment> & current = project.m_assignments.m_assignmentList;
	// The whole object is copied and only its list exchanged, so its other data is carried over
	// into the command.
	HYGRION::Assignments candidate = project.m_assignments;
	candidate.m_assignmentList = HYGRION::simplifyAssignmentsPreservingProperties(current);
	// An unchanged list ends here, so that no undo step without effect is created.
	if (candidate.m_assignmentList == current)
		return;
	(new HyrUndoAssignments(tr("Simplified material assignments"), candidate))->push();
}


// *** Assignment table and clipboard ***

bool HyrMaterialListWidget::isAssignmentWindowVisible() const {
	const QList<int> sizes = m_ui->splitter->sizes();
	return sizes.size() > 1 && sizes[1] != 0;
}


void HyrMaterialListWidget::setAssignmentWindowVisible(bool visible) {
	const int h = height();
	// The sizes act as proportions: at a height of 500 the list gets 300 and the table 200. A size
	// of 0 collapses the table.
	if (visible)
		m_ui->splitter->setSizes({ static_cast<int>(h * 0.6), static_cast<int>(h * 0.4) });
	else
		m_ui->splitter->setSizes({ h, 0 });
	const QSignalBlocker blocker(m_ui->actionToggleAssignmentWindow);
	m_ui->actionToggleAssignmentWindow->setChecked(visible);
}


void HyrMaterialListWidget::on_actionToggleAssignmentWindow_triggered() {
	// A checkable action has already switched its state when triggered() arrives, so isChecked()
	// is the wanted state, not the old one.
	setAssignmentWindowVisible(m_ui->actionToggleAssignmentWindow->isChecked());
}


void HyrMaterialListWidget::on_actionExportMaterialListToClipboard_triggered() {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	QString text = "Name\tDensity\tLambda\tHeatCapacity\tMy\tTheta80\tThetaEff\tThetaPor\tAw\tKleff\n";
	if (handler.isValid()) {
		const KOR::Unit density("kg/m3");
		const KOR::Unit conductivity("W/mK");
		const KOR::Unit fraction("m3/m3");
		for (const MaterialReference & ref : handler.project().m_materials.m_materialReferences) {
			// Declared outside the try block so that the handler can tell how far it got: once the
			// path was resolved, the full path names the faulty entry.
			QString resolvedText;
			try {
				const KOR::Path resolved = handler.replacePathPlaceholders(ref.m_filename);
				resolvedText = QString::fromUtf8(resolved.str().c_str());
				// A file that does not exist gives no line at all, while one that exists but
				// cannot be read is listed as not valid.
				if (!resolved.isValid() || !resolved.exists())
					continue;
				MM::Material m;
				m.read(resolved);
				// The line is built apart and appended only when complete, so an exception halfway
				// leaves no partial line in the text. The values must follow the order of the
				// header line.
				QString line = "\"" + QString::fromUtf8(m.m_identification.m_name.string("en", true).c_str()) + "\"\t";
				line += parameterText(m.m_paraStorage[MM::Material::RHO], &density) + "\t";
				line += parameterText(m.m_paraTransport[MM::Material::LAMBDA], &conductivity) + "\t";
				line += parameterText(m.m_paraStorage[MM::Material::CE], nullptr) + "\t";
				line += parameterText(m.m_paraTransport[MM::Material::MEW], nullptr) + "\t";
				line += parameterText(m.m_paraStorage[MM::Material::THETA_80], &fraction) + "\t";
				line += parameterText(m.m_paraStorage[MM::Material::THETA_EFF], &fraction) + "\t";
				line += parameterText(m.m_paraStorage[MM::Material::THETA_POR], &fraction) + "\t";
				line += parameterText(m.m_paraTransport[MM::Material::AW], nullptr) + "\t";
				line += parameterText(m.m_paraTransport[MM::Material::KLEFF], nullptr) + "\n";
				text += line;
			}
			catch (...) {
				// a reference whose placeholder cannot be resolved is named by its stored path
				if (resolvedText.isEmpty())
					resolvedText = QString::fromUtf8(ref.m_filename.str().c_str());
				text += "\"" + resolvedText + "\"\t\tNot valid\t\t\t\t\t\t\t\t\n";
			}
		}
	}
	// Set in every case: without an open project the clipboard receives the header line alone.
	QApplication::clipboard()->setText(text, QClipboard::Clipboard);
	QMessageBox::information(this, QString(), tr("Material information send to clipboard."), QMessageBox::Ok);
}
