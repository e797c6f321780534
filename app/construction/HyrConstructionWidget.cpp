/*
 * Shows the construction grid with its toolbar and the fields for the selected cells, and turns
 * user actions into grid edits. An edit copies the project's grid and assignments, changes the
 * copies and pushes them as an undo command; the project itself is never written here directly.
 * The view's selected rectangle and assignment grid are the shared state from which the edits take
 * their cell indexes. The view's signals refresh fields and actions, while the project handler's
 * modified signal brings the geometry switch, the z selection and the actions back in line after a
 * change of the grid.
 */
#include "HyrConstructionWidget.h"
#include "ui_HyrConstructionWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_rectangle.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_Project.h>

#include <QtVela_Locale.h>
#include <QtVela_ParameterEdit.h>
#include <QtVela_Style.h>
#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValidatingLineEditUnit.h>

#include "HyrConstants.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrDimensionInputDialog.h"
#include "HyrDiscDialog.h"
#include "HyrFlowLayout.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrUndoAssignments.h"
#include "HyrUndoCellDimension.h"
#include "HyrUndoModifyGrid.h"

namespace {

/*! Range test of a cell dimension field: above 1e-20 and below the largest double in the shown
	unit. Its error text names the unit the field shows at that moment, so a field switched to
	another length unit reports that unit.
*/
class CellDimensionValidator : public QtVela::ValidatorBase {
public:
	// The field pointer is kept, not owned, and is read again whenever the error text is needed,
	// so the field must outlive its validator.
	explicit CellDimensionValidator(const QtVela::ValidatingLineEditUnit * field) : m_field(field) {}

	// Both limits are exclusive. Zero, negative numbers and infinity fail, and so does NaN,
	// because comparisons with it are false.
	bool isValid(double value) const override {
		return value > 1e-20 && value < std::numeric_limits<double>::max();
	}
	// The translation context is named explicitly, so the text is looked up among those of the
	// widget and not under the name of this local class.
	QString errorMessage() const override {
		return QCoreApplication::translate("HyrConstructionWidget", "Cell dimension in [%1] must be > 0.")
			.arg(QString::fromStdString(m_field->unit().name()));
	}

private:
	/*! The field that owns this validator (through its inner line edit). */
	const QtVela::ValidatingLineEditUnit *	m_field;
};

/*! Step list of direction 1 (x) or 2 (y). */
std::vector<double> & stepsOf(HYGRION::Disc & disc, int direction) {
	// The result refers into 'disc', so a change of the returned list is a change of that grid.
	// Callers pass their own copy of the project's grid. A direction other than DIR_X yields the y
	// steps.
	return direction == HYGRION::Disc::DIR_X ? disc.m_xSteps.m_data : disc.m_ySteps.m_data;
}

// The view marks an empty selection by this value in the left edge of its rectangle; the other
// edges are not tested. It is the largest unsigned int, so using it as an index without the test
// would run far out of range.
const unsigned int NO_SELECTION = static_cast<unsigned int>(-1);

} // namespace


// Dialogs start as null; the dimension input dialog and the grid dialog are created on first use
// and then kept for later runs.
HyrConstructionWidget::HyrConstructionWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrConstructionWidget),
	m_dimensionInputDialog(nullptr),
	m_discDialog(nullptr),
	m_sketchExportDialog1D(nullptr)
{
	// This must come first: it creates the widgets used below and connects the slots named
	// on_<object>_<signal>, which is why no explicit connections for the actions and cell size
	// fields follow.
	m_ui->setupUi(this);

	connect(m_ui->graphicsView, &HyrConstructionGraphicsView::selectionChanged,
			this, &HyrConstructionWidget::onSelectionChanged);
	connect(m_ui->graphicsView, &HyrConstructionGraphicsView::selectionCleared,
			this, &HyrConstructionWidget::onSelectionCleared);

	// The range given to setup() is the same as that of the validator. Installing the validator
	// afterwards makes the error text follow the unit shown in the field, where the text passed to
	// setup() always says mm.
	for (QtVela::ValidatingLineEditUnit * field : { m_ui->lineEditCellWidth, m_ui->lineEditCellHeight }) {
		field->setup(KOR::Unit("mm"), 1e-20, std::numeric_limits<double>::max(),
					 tr("Cell dimension in [mm] must be > 0."), false, false);
		field->setValidator(new CellDimensionValidator(field));
		field->edit()->setPlaceholderText("---");
		// cells up to 9999 mm shown whole in every length unit (a 1D wall alone is 1000 mm high)
		field->setLargestValue(9999, KOR::Unit("mm"));
	}

	// room for a coordinate range of metres with three decimals, so that it is never cut off,
	// and for the element counts of a grid of up to 99999 elements
	m_ui->lineEditCoordinates->setMinimumWidth(
		std::max(m_ui->lineEditCoordinates->minimumWidth(),
				 m_ui->lineEditCoordinates->fontMetrics().horizontalAdvance("(00.000;00.000)  (00.000;00.000)") + 16));
	// The widest expected text is measured in the field's own font, and 16 pixels are added for
	// frame and margins. std::max keeps a larger minimum width set in the form.
	m_ui->lineEditElements->setMinimumWidth(
		std::max(m_ui->lineEditElements->minimumWidth(),
				 m_ui->lineEditElements->fontMetrics().horizontalAdvance("00000/00000/00000") + 16));
	arrangeFieldsInRows();
	for (QLineEdit * field : { m_ui->lineEditSelection, m_ui->lineEditElements, m_ui->lineEditCoordinates }) {
		QPalette pal = field->palette();
		pal.setBrush(QPalette::Base, QBrush(QColor::fromString(QtVela::Style::ReadOnlyEditFieldBackground)));
		field->setPalette(pal);
	}

	HyrToolBar * bar = m_ui->widgetToolBarButtons;
	// Each inner list is one block of tool buttons. The loop below closes each block with a
	// separator, the last one too, which sets the check button apart from the tools.
	const QList<QList<QAction *> > groups = {
		{ m_ui->actionViewEquidistantGridMode, m_ui->actionViewGridLinesVisible,
		  m_ui->actionViewDiscretizationGridVisible, m_ui->actionViewNiceScale },
		{ m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
		  m_ui->actionInsertRowAbove, m_ui->actionRemoveColumns, m_ui->actionRemoveRows },
		{ m_ui->actionMirrorLeftRight, m_ui->actionMirrorTopBottom },
		{ m_ui->actionDiscretizeColumns, m_ui->actionMergeColumns, m_ui->actionDiscretizeRows,
		  m_ui->actionMergeRows },
		{ m_ui->actionAutoDiscretization, m_ui->actionRemoveDiscretization },
		{ m_ui->actionAssignVoidMaterial },
		{ m_ui->actionRotationSymmetricGeometry },
		{ m_ui->actionExportSketch, m_ui->actionExportMaterialTable }
	};
	for (const QList<QAction *> & group : groups) {
		for (QAction * a : group)
			bar->addToolButton(a);
		bar->addSeparator();
	}
	bar->addPushButton(m_ui->actionCheckProject, 140);

	// Stays hidden until updateZSelection() finds a grid with more than one z step.
	m_ui->widgetZKoordinateSelection->hide();

	// Brings fields and actions into the state without selection, since the view has not sent a
	// signal yet.
	onSelectionCleared();

	// A key missing from the settings leaves the action as the form defines it. Where setChecked()
	// changes the state, the action emits toggled() and the matching slot passes the option on to
	// the view, so the view needs no call of its own here.
	HyrSettings & settings = HyrSettings::instance();
	const auto equidistant = settings.m_propertyMap.constFind(HyrSettings::PT_CONSTRUCTION_VIEW_EQUIDISTANT_MODE_ENABLED);
	if (equidistant != settings.m_propertyMap.constEnd())
		m_ui->actionViewEquidistantGridMode->setChecked(equidistant.value().toBool());
	const auto gridLines = settings.m_propertyMap.constFind(HyrSettings::PT_CONSTRUCTION_VIEW_GRID_LINES_VISIBLE);
	if (gridLines != settings.m_propertyMap.constEnd())
		m_ui->actionViewGridLinesVisible->setChecked(gridLines.value().toBool());

	settings.registerLengthUnitEdit(m_ui->lineEditCellHeight);
	settings.registerLengthUnitEdit(m_ui->lineEditCellWidth);

	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrConstructionWidget::onModified);
}


// Takes label and field pairs out of the form's horizontal row, puts each pair into a small widget
// of its own and lets a flow layout arrange these. A label therefore never wraps away from its
// field.
void HyrConstructionWidget::arrangeFieldsInRows() {
	// the labelled fields below the drawing, each label with its field, in a row that wraps in a
	// narrow window (in one row, German labels make the editor wider than a 1280 pixel screen)
	QWidget * fields = new QWidget(this);
	fields->setObjectName("widgetFields");
	HyrFlowLayout * flow = new HyrFlowLayout(fields, 18, 4);
	flow->setContentsMargins(0, 0, 0, 0);
	QHBoxLayout * row = m_ui->horizontalLayout;
	const std::pair<QLabel *, QWidget *> pairs[] = {
		{ m_ui->label, m_ui->lineEditCellWidth }, { m_ui->label_2, m_ui->lineEditCellHeight },
		{ m_ui->labelSelection, m_ui->lineEditSelection }, { m_ui->labelElements, m_ui->lineEditElements },
		{ m_ui->labelCoordinates, m_ui->lineEditCoordinates }
	};
	// removeWidget() only takes the widget out of the layout. Adding it to the new box layout then
	// gives it the group widget as parent.
	for (const auto & pair : pairs) {
		row->removeWidget(pair.first);
		row->removeWidget(pair.second);
		QWidget * group = new QWidget(fields);
		QHBoxLayout * box = new QHBoxLayout(group);
		box->setContentsMargins(0, 0, 0, 0);
		box->setSpacing(6);
		box->addWidget(pair.first);
		box->addWidget(pair.second);
		flow->addWidget(group);
	}
	// The position has to be read while the row is still in the layout; the new widget goes to the
	// same place.
	const int index = m_ui->verticalLayout->indexOf(row);
	// removeItem() does not delete the row, it hands it back to the caller, hence the delete that
	// follows.
	m_ui->verticalLayout->removeItem(row);
	// what remains of the row are its gaps
	delete row;
	// The form's pointer would otherwise still refer to the deleted row.
	m_ui->horizontalLayout = nullptr;
	m_ui->verticalLayout->insertWidget(index, fields);
}


// The form object is a plain structure without a parent and must be deleted here. The widgets it
// points to belong to this widget's object tree and are deleted by Qt.
HyrConstructionWidget::~HyrConstructionWidget() {
	delete m_ui;
}


HyrConstructionGraphicsView * HyrConstructionWidget::graphicsView() const {
	return m_ui->graphicsView;
}


// The status selects colour and tool tip of the check button: 0 no colour, 1 yellow, 2 orange, 3
// red. 'count' appears in the tool tip for 1 to 3 and is ignored for 0. Another status clears
// both, as the two strings then stay empty.
void HyrConstructionWidget::setProjectCheckStatus(int status, unsigned int count) {
	m_projectCheckStatus = status;
	QString styleSheet;
	QString toolTip;
	switch (status) {
		case 0 :
			toolTip = tr("Checks the current project for errors and warnings.");
			break;
		case 1 :
			styleSheet = "QPushButton { background-color: #FFFF80; }";
			toolTip = tr("Project check: %1 material warnings.").arg(count);
			break;
		case 2 :
			styleSheet = "QPushButton { background-color: #FFB347; }";
			toolTip = tr("Project check: %1 materials with potential errors.").arg(count);
			break;
		case 3 :
			styleSheet = "QPushButton { background-color: #FF8080; }";
			toolTip = tr("Project check: %1 material errors.").arg(count);
			break;
		default : break;
	}
	m_ui->actionCheckProject->setToolTip(toolTip);
	m_ui->widgetToolBarButtons->setButtonStyleSheet(m_ui->actionCheckProject, styleSheet);
}


// Stores the two view options that the constructor restores, under the same keys. The values go
// into the property map of the settings object.
void HyrConstructionWidget::writeSettings() {
	HyrSettings & settings = HyrSettings::instance();
	settings.m_propertyMap[HyrSettings::PT_CONSTRUCTION_VIEW_EQUIDISTANT_MODE_ENABLED] =
		m_ui->actionViewEquidistantGridMode->isChecked();
	settings.m_propertyMap[HyrSettings::PT_CONSTRUCTION_VIEW_GRID_LINES_VISIBLE] =
		m_ui->actionViewGridLinesVisible->isChecked();
}


// Reacts to a changed grid and to a replaced project; other modifications are ignored. The second
// argument is not used.
void HyrConstructionWidget::onModified(int modificationType, void *) {
	if (modificationType != HYR_MODIFICATION_GRID && modificationType != HYR_MODIFICATION_PROJECT_REPLACED)
		return;
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	{
		// Without the blocker, setChecked() would emit toggled(), and
		// on_actionRotationSymmetricGeometry_toggled() would push a new undo command in answer to
		// a mere update of the display.
		const QSignalBlocker blocker(m_ui->actionRotationSymmetricGeometry);
		m_ui->actionRotationSymmetricGeometry->setChecked(
			handler.isValid() && handler.project().m_discretization.geometry() == HYGRION::Disc::GEOMETRY_RSYM);
	}
	updateZSelection();
	updateActions(m_ui->graphicsView->m_selectedRect.left != NO_SELECTION);
}


// A left edge of -1 means that nothing is selected. Otherwise the rectangle holds cell indexes,
// both ends included.
void HyrConstructionWidget::onSelectionChanged(QRect selRect) {
	if (selRect.left() == -1) {
		onSelectionCleared();
		return;
	}
	const HyrConstructionGraphicsView * view = m_ui->graphicsView;
	const unsigned int firstColumn = static_cast<unsigned int>(selRect.left());
	const unsigned int lastColumn = static_cast<unsigned int>(selRect.right());
	// Rows are counted upwards, so the bottom edge holds the smaller index and the top edge the
	// larger one. This is the reverse of the usual QRect order.
	const unsigned int firstRow = static_cast<unsigned int>(selRect.bottom());
	const unsigned int lastRow = static_cast<unsigned int>(selRect.top());

	for (QAction * a : { m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
						 m_ui->actionInsertRowAbove, m_ui->actionAssignVoidMaterial, m_ui->actionDiscretizeColumns,
						 m_ui->actionDiscretizeRows, m_ui->actionMergeColumns, m_ui->actionMergeRows })
		a->setEnabled(true);
	// at least one column (row) must stay
	m_ui->actionRemoveColumns->setEnabled(firstColumn > 0 || lastColumn + 1 < view->m_columnCount);
	// With three rows and rows 0 to 2 selected, both conditions are false (0 > 0 and 3 < 3) and
	// the action is disabled. With rows 1 to 2 selected, row 0 would remain and the action is
	// enabled.
	m_ui->actionRemoveRows->setEnabled(firstRow > 0 || lastRow + 1 < view->m_rowCount);

	m_ui->lineEditSelection->setText(QString("%1,%2  %3,%4").arg(firstColumn).arg(firstRow).arg(lastColumn).arg(lastRow));
	updateElementsField();
	// Must follow the lines above that set the remove actions: updateActions() only restricts
	// these two further and never enables them by itself.
	updateActions(true);

	// The rectangle takes its values in the order left, top, right, bottom, with the larger row
	// index as top. %L in the text below formats the numbers by the locale.
	const QRectF r = view->cellRangeToRect(KOR::rectangle<unsigned int>(firstColumn, lastRow, lastColumn, firstRow));
	m_ui->lineEditCoordinates->setText(QString("(%L1;%L2)  (%L3;%L4)")
									   .arg(r.x(), 0, 'f', 3).arg(r.y(), 0, 'f', 3)
									   .arg(r.x() + r.width(), 0, 'f', 3).arg(r.y() + r.height(), 0, 'f', 3));

	// the sizes from the steps themselves (the view's boundaries are sums with rounding errors)
	double width = r.width();
	double height = r.height();
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	// The size computed from the view remains as a fallback when no project is loaded or the
	// selection reaches beyond the project's steps.
	if (handler.isValid()) {
		const HYGRION::Disc & disc = handler.project().m_discretization;
		if (lastColumn < disc.m_xSteps.m_data.size())
			width = HyrDiscDialog::stepSum(disc.m_xSteps.m_data, firstColumn, lastColumn);
		if (lastRow < disc.m_ySteps.m_data.size())
			height = HyrDiscDialog::stepSum(disc.m_ySteps.m_data, firstRow, lastRow);
	}
	// shown in the field's unit (the user's basic length unit), read back in m
	const KOR::Unit metre("m");
	// The width can be edited when a single column is selected, however many rows the selection
	// spans, because one x step applies to the whole column. The same holds for the height and a
	// single row.
	const struct {
		QtVela::ValidatingLineEditUnit *	m_field;
		double								m_size;
		bool								m_single;
	} fields[] = { { m_ui->lineEditCellWidth, width, firstColumn == lastColumn },
				   { m_ui->lineEditCellHeight, height, firstRow == lastRow } };
	// a 3D grid is not edited here
	const bool editable = !projectIs3D();
	for (const auto & f : fields) {
		const bool edited = f.m_single && editable;
		f.m_field->setReadOnly(!edited);
		// a sum of steps is shown without its rounding noise, a cell's own size as exactly as it is
		// edited; the whole text in the tool tip
		f.m_field->edit()->setFormat(edited ? 'a' : 'g', QtVela::Locale::SHOWN_DIGITS);
		f.m_field->setFromParameter(KOR::Parameter("Size", f.m_size, metre));
		f.m_field->edit()->setToolTip(f.m_field->edit()->text());
	}
}


// Also serves as initial state in the constructor, when there may be no project. The size fields
// become read-only, so the dashes cannot be edited as if they were a size.
void HyrConstructionWidget::onSelectionCleared() {
	for (QAction * a : { m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
						 m_ui->actionInsertRowAbove, m_ui->actionRemoveRows, m_ui->actionRemoveColumns,
						 m_ui->actionAssignVoidMaterial, m_ui->actionDiscretizeColumns, m_ui->actionDiscretizeRows,
						 m_ui->actionMergeColumns, m_ui->actionMergeRows })
		a->setEnabled(false);
	updateActions(false);
	m_ui->lineEditSelection->setText("---");
	updateElementsField();
	m_ui->lineEditCoordinates->setText("---");
	for (QtVela::ValidatingLineEditUnit * field : { m_ui->lineEditCellWidth, m_ui->lineEditCellHeight }) {
		field->setReadOnly(true);
		field->setText("---");
	}
}


// Called while the grid dialog is still open, each time it applies a grid. Every such step becomes
// an undo command of its own, with a text that depends on the dialog's mode and direction.
void HyrConstructionWidget::onDiscApplied() {
	const HyrDiscDialog * dialog = m_discDialog;
	if (dialog == nullptr)
		return;
	QString text;
	if (dialog->m_autoDisc)
		text = tr("Grid generated (automatic)");
	else
		text = dialog->m_direction == HYGRION::Disc::DIR_X ? tr("Column grid generated") : tr("Row grid generated");
	// The dialog keeps a bare assignment list, while the undo command takes the Assignments
	// object, so the list is wrapped first.
	HYGRION::Assignments assignments;
	assignments.m_assignmentList = dialog->m_assignments;
	(new HyrUndoModifyGrid(text, dialog->m_disc, assignments))->push();
	updateZSelection();
	// the view is redrawn while the dialog goes on
	QCoreApplication::processEvents();
}


// Runs after an input the field has accepted; changeCellDimension() then decides whether the size
// has really changed.
void HyrConstructionWidget::on_lineEditCellWidth_editingFinishedSuccessfully() {
	changeCellDimension(HYGRION::Disc::DIR_X);
}


void HyrConstructionWidget::on_lineEditCellHeight_editingFinishedSuccessfully() {
	changeCellDimension(HYGRION::Disc::DIR_Y);
}


// Switching the mode on hides the grid lines and locks their action but leaves its check mark
// alone. The check mark thus remembers the choice, and switching the mode off applies it again.
void HyrConstructionWidget::on_actionViewEquidistantGridMode_toggled(bool checked) {
	m_ui->graphicsView->setEquidistantModeEnabled(checked);
	if (checked) {
		m_ui->graphicsView->setGridLinesVisible(false);
		m_ui->actionViewGridLinesVisible->setEnabled(false);
	}
	else {
		m_ui->graphicsView->setGridLinesVisible(m_ui->actionViewGridLinesVisible->isChecked());
		m_ui->actionViewGridLinesVisible->setEnabled(true);
	}
}


void HyrConstructionWidget::on_actionViewGridLinesVisible_toggled(bool checked) {
	m_ui->graphicsView->setGridLinesVisible(checked);
}


void HyrConstructionWidget::on_actionViewDiscretizationGridVisible_toggled(bool checked) {
	m_ui->graphicsView->setDiscretizationGridVisible(checked);
}


void HyrConstructionWidget::on_actionViewNiceScale_triggered() {
	if (HyrProjectHandler::instance().isValid())
		m_ui->graphicsView->zoomToFit();
}


void HyrConstructionWidget::on_actionInsertColumnLeft_triggered() {
	// The selection is copied, not referenced, because it is needed after insertColumn() has
	// changed the grid, when the view's own rectangle may be different.
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	// The new column takes over index sel.left and the old one moves up by one, so the new column
	// is selected under the old index.
	if (insertColumn(sel.left, true))
		selectAfterInsert(sel.left, sel.left, sel.bottom, sel.top);
}


void HyrConstructionWidget::on_actionInsertColumnRight_triggered() {
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	// Inserting behind the selection leaves the selected indexes as they are. With columns 1 to 2
	// selected, the new column gets index 3.
	if (insertColumn(sel.right, false))
		selectAfterInsert(sel.right + 1, sel.right + 1, sel.bottom, sel.top);
}


void HyrConstructionWidget::on_actionInsertRowBelow_triggered() {
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	// Row indexes grow upwards, so "below" means before the lowest selected row.
	if (insertRow(sel.bottom, true))
		selectAfterInsert(sel.left, sel.right, sel.bottom, sel.bottom);
}


void HyrConstructionWidget::on_actionInsertRowAbove_triggered() {
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	if (insertRow(sel.top, false))
		selectAfterInsert(sel.left, sel.right, sel.top + 1, sel.top + 1);
}


void HyrConstructionWidget::on_actionRemoveColumns_triggered() {
	removeSteps(HYGRION::Disc::DIR_X);
}


void HyrConstructionWidget::on_actionRemoveRows_triggered() {
	removeSteps(HYGRION::Disc::DIR_Y);
}


// Removes the subdivision in both directions within the selection, or in the whole grid when
// nothing is selected. It works on copies and pushes them only after success.
void HyrConstructionWidget::on_actionRemoveDiscretization_triggered() {
	if (projectIs3D() || !HyrProjectHandler::instance().isValid())
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	HYGRION::Disc disc = project.m_discretization;
	HYGRION::Assignments assignments = project.m_assignments;
	try {
		HYGRION::Range range;
		if (m_ui->graphicsView->m_selectedRect.left != NO_SELECTION)
			range = selectionRange();
		else
			range = disc.fullRange();
		HYGRION::Disc::removeDisc(m_ui->graphicsView->m_assignmentGrid, disc.m_xSteps.m_data, disc.m_ySteps.m_data,
								  disc.m_zSteps.m_data, assignments.m_assignmentList,
								  HYGRION::Disc::DIR_X | HYGRION::Disc::DIR_Y, range);
	}
	catch (KOR::Exception & ex) {
		// an empty grid, or a view that does not describe it: nothing was changed
		ex.writeMsgStackToError();
		return;
	}
	(new HyrUndoModifyGrid(tr("Calculation grid removed"), disc, assignments))->push();
}


// Applies to the whole grid whatever is selected. For the automatic mode the dialog gets a
// direction as well, here DIR_X.
void HyrConstructionWidget::on_actionAutoDiscretization_triggered() {
	if (!HyrProjectHandler::instance().isValid())
		return;
	const HYGRION::Range range = HyrProjectHandler::instance().project().m_discretization.fullRange();
	HyrDiscDialog * dialog = discDialog();
	// A cancelled dialog changes nothing here. Grids applied while it was open have already been
	// pushed by onDiscApplied() and stay.
	if (dialog->edit(true, HYGRION::Disc::DIR_X, range) != QDialog::Accepted)
		return;
	HYGRION::Assignments assignments;
	assignments.m_assignmentList = dialog->m_assignments;
	(new HyrUndoModifyGrid(tr("Automatic grid generation"), dialog->m_disc, assignments))->push();
	updateZSelection();
}


// Only the assignments change, the grid does not, hence the smaller undo command. The region
// covers the selected cells in z layer 0.
void HyrConstructionWidget::on_actionAssignVoidMaterial_triggered() {
	if (projectIs3D() || m_ui->graphicsView->m_selectedRect.left == NO_SELECTION)
		return;
	HYGRION::Assignment voidRegion;
	voidRegion.m_type = HYGRION::Assignment::ST_MATERIAL;
	voidRegion.m_referenceName = "VOID";
	voidRegion.m_range = selectionRange();
	voidRegion.m_location = HYGRION::Assignment::SL_ELEMENT;
	// last in the list: it overrides every material assigned to these cells before
	HYGRION::Assignments assignments = HyrProjectHandler::instance().project().m_assignments;
	assignments.m_assignmentList.push_back(voidRegion);
	(new HyrUndoAssignments(tr("Void region created"), assignments))->push();
}


// The test for 3D belongs here, since discretizeSelection() itself tests only the selection and
// the project.
void HyrConstructionWidget::on_actionDiscretizeColumns_triggered() {
	if (projectIs3D())
		return;
	discretizeSelection(HYGRION::Disc::DIR_X);
}


void HyrConstructionWidget::on_actionDiscretizeRows_triggered() {
	if (projectIs3D())
		return;
	discretizeSelection(HYGRION::Disc::DIR_Y);
}


void HyrConstructionWidget::on_actionMergeColumns_triggered() {
	if (projectIs3D())
		return;
	mergeSelection(HYGRION::Disc::DIR_X);
}


void HyrConstructionWidget::on_actionMergeRows_triggered() {
	if (projectIs3D())
		return;
	mergeSelection(HYGRION::Disc::DIR_Y);
}


// The geometry is expressed through the z steps: one step of 0 m for rotation symmetry, one of 1 m
// for a regular construction. A 3D grid is left alone, because its z steps would be lost.
void HyrConstructionWidget::on_actionRotationSymmetricGeometry_toggled(bool checked) {
	if (projectIs3D() || !HyrProjectHandler::instance().isValid())
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	HYGRION::Disc disc = project.m_discretization;
	// the left edge becomes the rotation axis: nothing may be mirrored across it
	if (checked)
		disc.m_zSteps.set(1, 0.0, "m");
	else
		disc.m_zSteps.set(1, 1.0, "m");
	m_ui->actionMirrorLeftRight->setEnabled(!checked);
	(new HyrUndoModifyGrid(tr("Switch between rotation symmetric and regular geometry"), disc,
						   project.m_assignments))->push();
	updateZSelection();
}


void HyrConstructionWidget::on_actionCheckProject_triggered() {
	emit projectCheckRequested();
}


// Repeats the conditions under which updateActions() enables the action, so that the slot also
// holds when it is called in another way.
void HyrConstructionWidget::on_actionMirrorLeftRight_triggered() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	// the left edge of a rotation-symmetric grid is its axis
	if (projectIs3D() || !handler.isValid()
		|| handler.project().m_discretization.geometry() == HYGRION::Disc::GEOMETRY_RSYM)
		return;
	mirrorConstruction(HYGRION::Disc::DIR_X);
}


void HyrConstructionWidget::on_actionMirrorTopBottom_triggered() {
	if (projectIs3D() || !HyrProjectHandler::instance().isValid())
		return;
	mirrorConstruction(HYGRION::Disc::DIR_Y);
}


// The new value is not taken from the argument, as updateZSelection() reads the spin box itself.
void HyrConstructionWidget::on_spinBoxZIndex_valueChanged(int) {
	updateZSelection();
}


// Derives the state of the editing actions from project, geometry and selection. Without a project
// or with a 3D grid they are all disabled.
void HyrConstructionWidget::updateActions(bool haveSelection) {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	const bool haveProject = handler.isValid();
	const HYGRION::Disc::geometry_t geometry =
		haveProject ? handler.project().m_discretization.geometry() : HYGRION::Disc::GEOMETRY_3D;
	const bool editable = haveProject && geometry != HYGRION::Disc::GEOMETRY_3D;
	const bool selectionEditable = editable && haveSelection;

	for (QAction * a : { m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
						 m_ui->actionInsertRowAbove, m_ui->actionAssignVoidMaterial, m_ui->actionDiscretizeColumns,
						 m_ui->actionDiscretizeRows, m_ui->actionMergeColumns, m_ui->actionMergeRows })
		a->setEnabled(selectionEditable);
	// These two keep the result of the test in onSelectionChanged() that a column or row would
	// remain. This function can disable them but not enable them again; that takes a new
	// selection.
	for (QAction * a : { m_ui->actionRemoveColumns, m_ui->actionRemoveRows })
		a->setEnabled(selectionEditable && a->isEnabled());
	for (QAction * a : { m_ui->actionRemoveDiscretization, m_ui->actionMirrorTopBottom,
						 m_ui->actionRotationSymmetricGeometry })
		a->setEnabled(editable);
	m_ui->actionMirrorLeftRight->setEnabled(editable && geometry != HYGRION::Disc::GEOMETRY_RSYM);
	m_ui->actionCheckProject->setEnabled(haveProject);
}


// Shows three counts: selected cells with a material, used elements as counted by the view, and
// all cells of one z layer. For a 4 x 3 grid with 10 used elements and two of them selected, the
// text is 2/10/12.
void HyrConstructionWidget::updateElementsField() {
	const HyrConstructionGraphicsView * view = m_ui->graphicsView;
	const KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> & grid = view->m_assignmentGrid;
	const KOR::rectangle<unsigned int> & sel = view->m_selectedRect;
	const unsigned int z = static_cast<unsigned int>(view->zIndex());
	unsigned int selected = 0;
	if (sel.left != NO_SELECTION && z < grid.sizeZ()) {
		// The upper limits are tested against the grid as well, because the selection may reach
		// beyond it. Cells outside are simply not counted.
		for (unsigned int i = sel.left; i <= sel.right && i < grid.sizeX(); ++i)
			for (unsigned int j = sel.bottom; j <= sel.top && j < grid.sizeY(); ++j)
				if (grid(i, j, z).m_materialRef != nullptr)
					++selected;
	}
	m_ui->lineEditElements->setText(QString("%1/%2/%3").arg(selected).arg(view->m_usedElementCount)
									.arg(grid.sizeX() * grid.sizeY()));
}


// Shows the z selection for more than one z step only, limits the spin box to the existing layers
// and passes the chosen layer on to the view.
void HyrConstructionWidget::updateZSelection() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid() || handler.project().m_discretization.m_zSteps.m_data.size() <= 1) {
		m_ui->widgetZKoordinateSelection->hide();
		return;
	}
	const std::vector<double> & dz = handler.project().m_discretization.m_zSteps.m_data;
	const int n = static_cast<int>(dz.size());
	m_ui->labelNumberZCoords->setText(tr("from %1 steps").arg(n));
	m_ui->widgetZKoordinateSelection->show();
	{
		// a value above the new maximum is clamped without calling this function again
		const QSignalBlocker blocker(m_ui->spinBoxZIndex);
		m_ui->spinBoxZIndex->setMaximum(n - 1);
	}
	const int k = m_ui->spinBoxZIndex->value();
	// Goes from layer centre to layer centre by adding half of both neighbouring steps. With steps
	// of 0.2, 0.4 and 0.6 m and k = 2 this is 0.1 + 0.3 + 0.5 = 0.9 m, which equals 0.2 + 0.4 +
	// half of 0.6.
	double centre = 0.5 * dz[0];
	for (int i = 1; i <= k && i < n; ++i)
		centre += 0.5 * dz[i - 1] + 0.5 * dz[i];
	if (k < n) {
		m_ui->doubleSpinBoxZValue->setValue(centre);
		// The view is given the index only when it differs, which spares a needless update on each
		// grid change.
		if (m_ui->graphicsView->zIndex() != k)
			m_ui->graphicsView->setZIndex(k);
	}
}


bool HyrConstructionWidget::insertColumn(unsigned int index, bool before) {
	return insertStep(HYGRION::Disc::DIR_X, index, before);
}


bool HyrConstructionWidget::insertRow(unsigned int index, bool before) {
	return insertStep(HYGRION::Disc::DIR_Y, index, before);
}


// Common part of inserting columns and rows. Asks for a size, turns it into the two steps that
// replace step 'index', and pushes the changed grid. False means that nothing was changed, because
// the index is out of range, the dialog was cancelled or the size does not fit; callers move the
// selection only after true.
bool HyrConstructionWidget::insertStep(int direction, unsigned int index, bool before) {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	HYGRION::Disc disc = project.m_discretization;
	HYGRION::Assignments assignments = project.m_assignments;
	std::vector<double> & steps = stepsOf(disc, direction);
	if (index >= steps.size())
		return false;

	if (m_dimensionInputDialog == nullptr)
		m_dimensionInputDialog = new HyrDimensionInputDialog(this);
	const bool columns = direction == HYGRION::Disc::DIR_X;
	// Code of the insert position for the dialog: 0 left, 1 right, 2 above, 3 below.
	const int position = columns ? (before ? 0 : 1) : (before ? 3 : 2);
	KOR::Parameter size;
	int operation = 0;
	if (!m_dimensionInputDialog->requestDimension(position, size, operation))
		return false;

	const double d = size.value;
	// Copied before modifySteps() replaces this step in the same list.
	const double s = steps[index];
	// the selection is still shown while the dialog runs
	const KOR::rectangle<unsigned int> & sel = m_ui->graphicsView->m_selectedRect;
	const double w = columns ? HyrDiscDialog::stepSum(steps, sel.left, sel.right)
							 : HyrDiscDialog::stepSum(steps, sel.bottom, sel.top);
	std::vector<double> newSteps;
	switch (operation) {
		case HyrDimensionInputDialog::OP_INSERT :
			// In this mode the entered size is the total of selection and new step together. It
			// must exceed the selected size by more than 1e-7 m, otherwise the new step would be
			// zero, negative or vanishingly thin.
			if (d <= w + 1e-7) {
				QMessageBox::critical(this, QString(),
					tr("The entered size must be larger than the size %1 of currently selected colums/rows.")
					.arg(QtVela::parameter2String(KOR::Parameter("Dim", w, "m"))));
				return false;
			}
			// With 0.2 m selected and 0.5 m entered, the new step is 0.3 m. The existing step s
			// keeps its size, and 'before' decides on which side of it the new one lies.
			newSteps = before ? std::vector<double>{ d - w, s } : std::vector<double>{ s, d - w };
			break;
		case HyrDimensionInputDialog::OP_SPLIT :
			// Here the entered size is cut out of the existing step, so a remainder of more than
			// 1e-7 m must be left.
			if (s <= d + 1e-7) {
				QMessageBox::critical(this, QString(),
					tr("The entered size must be smaller than size %1 of the selected column/row besides the insert position.")
					.arg(QtVela::parameter2String(KOR::Parameter("Dim", s, "m"))));
				return false;
			}
			// A step of 0.3 m split at 0.1 m becomes 0.1 and 0.2 m; the total size of the
			// construction stays the same.
			newSteps = before ? std::vector<double>{ d, s - d } : std::vector<double>{ s - d, d };
			break;
		default :
			// Plain insertion: the entered size is the new step itself, and the construction grows
			// by it.
			newSteps = before ? std::vector<double>{ d, s } : std::vector<double>{ s, d };
	}

	// The step counts are taken before the call, as modifySteps() changes one of the lists.
	const unsigned int nx = static_cast<unsigned int>(disc.m_xSteps.m_data.size());
	const unsigned int ny = static_cast<unsigned int>(disc.m_ySteps.m_data.size());
	const unsigned int nz = static_cast<unsigned int>(disc.m_zSteps.m_data.size());
	// Replaces the one step 'index' by the two new ones. 'steps' refers into 'disc', so the result
	// is in 'disc' when the command is created.
	HYGRION::Disc::modifySteps(static_cast<HYGRION::Disc::direction_t>(direction), newSteps, index, index,
							   nx, ny, nz, steps, assignments.m_assignmentList);
	const QString text = columns ? tr("Column inserted at index %1").arg(index)
								 : tr("Row inserted at index %1").arg(index);
	(new HyrUndoModifyGrid(text, disc, assignments))->push();
	return true;
}


// Removes the selected columns or rows together with the assignments placed by coordinate inside
// them.
void HyrConstructionWidget::removeSteps(int direction) {
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	HYGRION::Disc disc = project.m_discretization;
	HYGRION::Assignments assignments = project.m_assignments;
	std::vector<double> & steps = stepsOf(disc, direction);
	const bool columns = direction == HYGRION::Disc::DIR_X;
	const unsigned int first = columns ? sel.left : sel.bottom;
	const unsigned int last = columns ? sel.right : sel.top;
	// the grid never becomes empty
	if (last >= steps.size() || (first == 0 && last + 1 == steps.size()))
		return;

	// The case first == 0 needs its own branch, since first - 1 would wrap around to the largest
	// unsigned value.
	const double start = first == 0 ? 0.0 : HyrDiscDialog::stepSum(steps, 0, first - 1);
	const double end = start + HyrDiscDialog::stepSum(steps, first, last);
	std::vector<HYGRION::Assignment> & list = assignments.m_assignmentList;
	// Must run before modifySteps(), while positions still refer to the old grid. erase() returns
	// the next valid iterator, so the loop advances by itself only when an entry is kept.
	for (auto it = list.begin(); it != list.end();) {
		const double c = columns ? it->m_x : it->m_y;
		// The tolerance of 1e-8 m includes positions on the two edges. With steps of 0.1, 0.2 and
		// 0.3 m, removing column 1 deletes the coordinates from 0.1 to 0.3 m, both ends included.
		if (it->m_location == HYGRION::Assignment::SL_COORDINATE && c > start - 1e-8 && c < end + 1e-8)
			it = list.erase(it);
		else
			++it;
	}
	const unsigned int nx = static_cast<unsigned int>(disc.m_xSteps.m_data.size());
	const unsigned int ny = static_cast<unsigned int>(disc.m_ySteps.m_data.size());
	const unsigned int nz = static_cast<unsigned int>(disc.m_zSteps.m_data.size());
	// An empty list of new steps removes the steps first to last without replacement.
	HYGRION::Disc::modifySteps(static_cast<HYGRION::Disc::direction_t>(direction), std::vector<double>(),
							   first, last, nx, ny, nz, steps, list);
	(new HyrUndoModifyGrid(columns ? tr("Columns removed") : tr("Rows removed"), disc, assignments))->push();
}


// Applies the size typed into the width or height field to a single column or row. Assignments
// placed by coordinate beyond that cell move along with the grid.
void HyrConstructionWidget::changeCellDimension(int direction) {
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	const bool columns = direction == HYGRION::Disc::DIR_X;
	// A size field that shows the sum of several steps cannot be assigned to one of them.
	if (columns ? sel.left != sel.right : sel.bottom != sel.top)
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<double> & xSteps = project.m_discretization.m_xSteps.m_data;
	const std::vector<double> & ySteps = project.m_discretization.m_ySteps.m_data;
	// the cell whose width or height is set: the single column with the last selected row, or the
	// single row with the first selected column
	const unsigned int c = sel.left;
	const unsigned int r = columns ? sel.top : sel.bottom;
	if (c >= xSteps.size() || r >= ySteps.size())
		return;

	QtVela::ValidatingLineEditUnit * field = columns ? m_ui->lineEditCellWidth : m_ui->lineEditCellHeight;
	// The value is requested in metres, the unit of the stored steps, whatever unit the field
	// shows.
	const double size = field->value(KOR::Unit("m"));
	const double current = columns ? xSteps[c] : ySteps[r];
	// the shown value is rounded to 15 digits and converted: leaving the field unchanged must not
	// count as an edit
	if (std::fabs(size - current) <= 1e-12 * current)
		return;

	HYGRION::Assignments assignments = project.m_assignments;
	// The far edge of the changed cell in the old grid. With steps of 0.1, 0.2 and 0.3 m and
	// column 1 changed to 0.25 m, the edge is at 0.3 m: a point at 0.4 m moves to 0.45 m, one at
	// 0.2 m stays.
	const double edge = columns ? HyrDiscDialog::stepSum(xSteps, 0, c) : HyrDiscDialog::stepSum(ySteps, 0, r);
	for (HYGRION::Assignment & a : assignments.m_assignmentList) {
		if (a.m_location != HYGRION::Assignment::SL_COORDINATE)
			continue;
		double & coordinate = columns ? a.m_x : a.m_y;
		if (coordinate >= edge)
			coordinate += size - current;
	}
	// The command takes both sizes of the cell, so the one that was not edited is passed with its
	// present value.
	HyrUndoCellDimension * command = columns
		? new HyrUndoCellDimension(tr("Element width changed"), { c, r }, assignments, size, ySteps[r])
		: new HyrUndoCellDimension(tr("Element height changed"), { c, r }, assignments, xSteps[c], size);
	command->push();
}


// Called after the insertion has been pushed, so the indexes are those of the enlarged grid.
void HyrConstructionWidget::selectAfterInsert(unsigned int firstColumn, unsigned int lastColumn,
											  unsigned int firstRow, unsigned int lastRow)
{
	m_ui->graphicsView->selectCells(KOR::rectangle<unsigned int>(firstColumn, lastRow, lastColumn, firstRow));
}


// Reverses the step list and maps the assignments onto the mirrored grid, so that layers,
// boundaries and points keep their place relative to the construction. Callers make sure that a
// project is loaded.
void HyrConstructionWidget::mirrorConstruction(int direction) {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	HYGRION::Disc disc = project.m_discretization;
	HYGRION::Assignments assignments = project.m_assignments;
	std::vector<double> & steps = stepsOf(disc, direction);
	if (steps.empty())
		return;
	const bool columns = direction == HYGRION::Disc::DIR_X;
	const unsigned int last = static_cast<unsigned int>(steps.size() - 1);
	const double size = HyrDiscDialog::stepSum(steps, 0, last);
	const HYGRION::Assignment::location_t lower = columns ? HYGRION::Assignment::SL_LEFT : HYGRION::Assignment::SL_BOTTOM;
	const HYGRION::Assignment::location_t upper = columns ? HYGRION::Assignment::SL_RIGHT : HYGRION::Assignment::SL_TOP;
	for (HYGRION::Assignment & a : assignments.m_assignmentList) {
		if (a.m_location == HYGRION::Assignment::SL_COORDINATE) {
			double & c = columns ? a.m_x : a.m_y;
			// A point is mirrored within the total size: in a construction of 0.6 m, 0.1 m becomes
			// 0.5 m. It has no cell range to convert, so the rest of the loop is skipped.
			c = size - c;
			continue;
		}
		unsigned int & first = columns ? a.m_range.x1 : a.m_range.y1;
		unsigned int & second = columns ? a.m_range.x2 : a.m_range.y2;
		const unsigned int oldFirst = first;
		// The ends swap roles, which keeps the first index at or below the second. In a grid of
		// five columns (last = 4) the range 1 to 2 becomes 2 to 3. The old first index is saved
		// because it is overwritten here.
		first = last - second;
		second = last - oldFirst;
		// An assignment at one side of a cell lies at the opposite side after mirroring. The else
		// is needed: with two separate tests the first change would be undone by the second.
		if (a.m_location == lower)
			a.m_location = upper;
		else if (a.m_location == upper)
			a.m_location = lower;
	}
	std::reverse(steps.begin(), steps.end());
	(new HyrUndoModifyGrid(columns ? tr("Mirrored construction left/right") : tr("Mirrored construction top/bottom"),
						   disc, assignments))->push();
}


// The selection as a range in z layer 0. It must not be empty, as the marker value would otherwise
// end up in the range; callers test that first.
HYGRION::Range HyrConstructionWidget::selectionRange() const {
	const KOR::rectangle<unsigned int> & sel = m_ui->graphicsView->m_selectedRect;
	HYGRION::Range range;
	range.set(sel.left, sel.bottom, 0, sel.right, sel.top, 0);
	return range;
}


// Tries to join the steps of 'range' along 'direction' and tells whether a single one is left.
// 'range', 'disc' and 'assignments' are changed in place, also when the answer is false, so
// callers pass copies and drop them on failure.
bool HyrConstructionWidget::checkMergeSelection(int direction, HYGRION::Range & range,
												const KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> & assignmentGrid,
												HYGRION::Disc & disc, std::vector<HYGRION::Assignment> & assignments)
{
	try {
		HYGRION::Disc::removeDisc(assignmentGrid, disc.m_xSteps.m_data, disc.m_ySteps.m_data, disc.m_zSteps.m_data,
								  assignments, direction, range);
	}
	catch (KOR::Exception & ex) {
		// the view's assignment grid does not describe the grid (nothing was changed)
		ex.writeMsgStackToError();
		return false;
	}
	const bool columns = direction == HYGRION::Disc::DIR_X;
	// removeDisc() has adapted the range to the reduced grid. Equal ends mean that the whole
	// selection became one column or row; different ends mean that it spans layers that could not
	// be joined.
	if (columns ? range.x1 == range.x2 : range.y1 == range.y2)
		return true;
	QMessageBox::critical(this, tr("Invalid selection"),
						  columns ? tr("The selected columns cannot be merged into a single column.")
								  : tr("The selected rows cannot be merged into a single row."));
	return false;
}


// Merges the selected columns or rows into one. Nothing is pushed when checkMergeSelection()
// refuses.
void HyrConstructionWidget::mergeSelection(int direction) {
	if (m_ui->graphicsView->m_selectedRect.left == NO_SELECTION || !HyrProjectHandler::instance().isValid())
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	HYGRION::Disc disc = project.m_discretization;
	HYGRION::Assignments assignments = project.m_assignments;
	HYGRION::Range range = selectionRange();
	if (!checkMergeSelection(direction, range, m_ui->graphicsView->m_assignmentGrid, disc, assignments.m_assignmentList))
		return;
	const bool columns = direction == HYGRION::Disc::DIR_X;
	(new HyrUndoModifyGrid(columns ? tr("Columns merged") : tr("Rows merged"), disc, assignments))->push();
	// The range has been updated by the merge, so it selects the resulting single column or row in
	// the new grid.
	selectRange(range);
}


// Subdivides the selected layer by means of the grid dialog. The layer may already be subdivided,
// provided that its steps can be merged into one.
void HyrConstructionWidget::discretizeSelection(int direction) {
	if (m_ui->graphicsView->m_selectedRect.left == NO_SELECTION || !HyrProjectHandler::instance().isValid())
		return;
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const HYGRION::Range range = selectionRange();
	{
		// only a test: the selection must be one uniform layer
		HYGRION::Disc disc = project.m_discretization;
		// The merge test changes its arguments, so it gets copies that are dropped at the end of
		// the block. The dialog is then given the original range.
		std::vector<HYGRION::Assignment> assignments = project.m_assignments.m_assignmentList;
		HYGRION::Range merged = range;
		if (!checkMergeSelection(direction, merged, m_ui->graphicsView->m_assignmentGrid, disc, assignments))
			return;
	}
	HyrDiscDialog * dialog = discDialog();
	if (dialog->edit(false, direction, range) != QDialog::Accepted)
		return;
	HYGRION::Assignments assignments;
	assignments.m_assignmentList = dialog->m_assignments;
	const bool columns = direction == HYGRION::Disc::DIR_X;
	(new HyrUndoModifyGrid(columns ? tr("Column grid generated") : tr("Row grid generated"), dialog->m_disc,
						   assignments))->push();
	// The number of steps has usually changed, so the selection is set to the range reported by
	// the dialog and not to the old one.
	selectRange(dialog->m_newRange);
}


// Row y2 is the larger index and goes in as the top edge, y1 as the bottom edge.
void HyrConstructionWidget::selectRange(const HYGRION::Range & range) {
	m_ui->graphicsView->selectCells(KOR::rectangle<unsigned int>(range.x1, range.y2, range.x2, range.y1));
}


// Creates the dialog on first use and returns the same one afterwards.
HyrDiscDialog * HyrConstructionWidget::discDialog() {
	if (m_discDialog == nullptr) {
		m_discDialog = new HyrDiscDialog(this);
		// Connected once, together with the creation. Connecting at each use would call
		// onDiscApplied() several times for one signal and push the same grid repeatedly.
		connect(m_discDialog, &HyrDiscDialog::discretizationApplied, this, &HyrConstructionWidget::onDiscApplied);
	}
	return m_discDialog;
}


// False as well when no project is loaded, so code that goes on to use the project needs its own
// test of isValid() or of the selection.
bool HyrConstructionWidget::projectIs3D() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	return handler.isValid() && handler.project().m_discretization.geometry() == HYGRION::Disc::GEOMETRY_3D;
}
