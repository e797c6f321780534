#include "HyrConstructionWidget.h"
#include "ui_HyrConstructionWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QCoreApplication>
#include <QMessageBox>

#include <KOR_Parameter.h>
#include <KOR_rectangle.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_Disc.h>
#include <HYGRION_Project.h>

#include <QtVela_Style.h>
#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValidatingLineEditUnit.h>

#include "HyrConstants.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrDimensionInputDialog.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrUndoCellDimension.h"
#include "HyrUndoModifyGrid.h"

namespace {

/*! Range test of a cell dimension field: above 1e-20 and below the largest double in the shown
	unit. Its error text names the unit the field shows at that moment, so a field switched to
	another length unit reports that unit.
*/
class CellDimensionValidator : public QtVela::ValidatorBase {
public:
	explicit CellDimensionValidator(const QtVela::ValidatingLineEditUnit * field) : m_field(field) {}

	bool isValid(double value) const override {
		return value > 1e-20 && value < std::numeric_limits<double>::max();
	}
	QString errorMessage() const override {
		return QCoreApplication::translate("HyrConstructionWidget", "Cell dimension in [%1] must be > 0.")
			.arg(QString::fromStdString(m_field->unit().name()));
	}

private:
	/*! The field that owns this validator (through its inner line edit). */
	const QtVela::ValidatingLineEditUnit *	m_field;
};

/*! Sum of steps first to last (inclusive); steps outside the list count as 0. */
double stepSum(const std::vector<double> & steps, unsigned int first, unsigned int last) {
	double sum = 0;
	for (unsigned int i = first; i <= last && i < steps.size(); ++i)
		sum += steps[i];
	return sum;
}

/*! Step list of direction 1 (x) or 2 (y). */
std::vector<double> & stepsOf(HYGRION::Disc & disc, int direction) {
	return direction == HYGRION::Disc::DIR_X ? disc.m_xSteps.m_data : disc.m_ySteps.m_data;
}

const unsigned int NO_SELECTION = static_cast<unsigned int>(-1);

} // namespace


HyrConstructionWidget::HyrConstructionWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrConstructionWidget),
	m_dimensionInputDialog(nullptr)
{
	m_ui->setupUi(this);

	connect(m_ui->graphicsView, &HyrConstructionGraphicsView::selectionChanged,
			this, &HyrConstructionWidget::onSelectionChanged);
	connect(m_ui->graphicsView, &HyrConstructionGraphicsView::selectionCleared,
			this, &HyrConstructionWidget::onSelectionCleared);

	for (QtVela::ValidatingLineEditUnit * field : { m_ui->lineEditCellWidth, m_ui->lineEditCellHeight }) {
		field->setup(KOR::Unit("mm"), 1e-20, std::numeric_limits<double>::max(),
					 tr("Cell dimension in [mm] must be > 0."), false, false);
		field->setValidator(new CellDimensionValidator(field));
		field->edit()->setPlaceholderText("---");
	}

	// room for a coordinate range of metres with three decimals, so that it is never cut off
	m_ui->lineEditCoordinates->setMinimumWidth(
		std::max(m_ui->lineEditCoordinates->minimumWidth(),
				 m_ui->lineEditCoordinates->fontMetrics().horizontalAdvance("(00.000;00.000)  (00.000;00.000)") + 16));
	for (QLineEdit * field : { m_ui->lineEditSelection, m_ui->lineEditElements, m_ui->lineEditCoordinates }) {
		QPalette pal = field->palette();
		pal.setBrush(QPalette::Base, QBrush(QColor::fromString(QtVela::Style::ReadOnlyEditFieldBackground)));
		field->setPalette(pal);
	}

	HyrToolBar * bar = m_ui->widgetToolBarButtons;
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

	m_ui->widgetZKoordinateSelection->hide();

	onSelectionCleared();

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


HyrConstructionWidget::~HyrConstructionWidget() {
	delete m_ui;
}


HyrConstructionGraphicsView * HyrConstructionWidget::graphicsView() const {
	return m_ui->graphicsView;
}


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


void HyrConstructionWidget::writeSettings() {
	HyrSettings & settings = HyrSettings::instance();
	settings.m_propertyMap[HyrSettings::PT_CONSTRUCTION_VIEW_EQUIDISTANT_MODE_ENABLED] =
		m_ui->actionViewEquidistantGridMode->isChecked();
	settings.m_propertyMap[HyrSettings::PT_CONSTRUCTION_VIEW_GRID_LINES_VISIBLE] =
		m_ui->actionViewGridLinesVisible->isChecked();
}


void HyrConstructionWidget::onModified(int modificationType, void *) {
	if (modificationType != HYR_MODIFICATION_GRID && modificationType != HYR_MODIFICATION_PROJECT_REPLACED)
		return;
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	{
		const QSignalBlocker blocker(m_ui->actionRotationSymmetricGeometry);
		m_ui->actionRotationSymmetricGeometry->setChecked(
			handler.isValid() && handler.project().m_discretization.geometry() == HYGRION::Disc::GEOMETRY_RSYM);
	}
	updateZSelection();
	updateActions(m_ui->graphicsView->m_selectedRect.left != NO_SELECTION);
}


void HyrConstructionWidget::onSelectionChanged(QRect selRect) {
	if (selRect.left() == -1) {
		onSelectionCleared();
		return;
	}
	const HyrConstructionGraphicsView * view = m_ui->graphicsView;
	const unsigned int firstColumn = static_cast<unsigned int>(selRect.left());
	const unsigned int lastColumn = static_cast<unsigned int>(selRect.right());
	const unsigned int firstRow = static_cast<unsigned int>(selRect.bottom());
	const unsigned int lastRow = static_cast<unsigned int>(selRect.top());

	for (QAction * a : { m_ui->actionInsertColumnLeft, m_ui->actionInsertColumnRight, m_ui->actionInsertRowBelow,
						 m_ui->actionInsertRowAbove, m_ui->actionAssignVoidMaterial, m_ui->actionDiscretizeColumns,
						 m_ui->actionDiscretizeRows, m_ui->actionMergeColumns, m_ui->actionMergeRows })
		a->setEnabled(true);
	// at least one column (row) must stay
	m_ui->actionRemoveColumns->setEnabled(firstColumn > 0 || lastColumn + 1 < view->m_columnCount);
	m_ui->actionRemoveRows->setEnabled(firstRow > 0 || lastRow + 1 < view->m_rowCount);

	m_ui->lineEditSelection->setText(QString("%1,%2  %3,%4").arg(firstColumn).arg(firstRow).arg(lastColumn).arg(lastRow));
	updateElementsField();
	updateActions(true);

	const QRectF r = view->cellRangeToRect(KOR::rectangle<unsigned int>(firstColumn, lastRow, lastColumn, firstRow));
	m_ui->lineEditCoordinates->setText(QString("(%L1;%L2)  (%L3;%L4)")
									   .arg(r.x(), 0, 'f', 3).arg(r.y(), 0, 'f', 3)
									   .arg(r.x() + r.width(), 0, 'f', 3).arg(r.y() + r.height(), 0, 'f', 3));

	// the sizes from the steps themselves (the view's boundaries are sums with rounding errors)
	double width = r.width();
	double height = r.height();
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.isValid()) {
		const HYGRION::Disc & disc = handler.project().m_discretization;
		if (lastColumn < disc.m_xSteps.m_data.size())
			width = stepSum(disc.m_xSteps.m_data, firstColumn, lastColumn);
		if (lastRow < disc.m_ySteps.m_data.size())
			height = stepSum(disc.m_ySteps.m_data, firstRow, lastRow);
	}
	// shown in the field's unit (the user's basic length unit), read back in m
	const KOR::Unit metre("m");
	const struct {
		QtVela::ValidatingLineEditUnit *	m_field;
		double								m_size;
		bool								m_single;
	} fields[] = { { m_ui->lineEditCellWidth, width, firstColumn == lastColumn },
				   { m_ui->lineEditCellHeight, height, firstRow == lastRow } };
	// a 3D grid is not edited here
	const bool editable = !projectIs3D();
	for (const auto & f : fields) {
		f.m_field->setReadOnly(!(f.m_single && editable));
		f.m_field->setFromParameter(KOR::Parameter("Size", f.m_size, metre));
	}
}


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


void HyrConstructionWidget::onDiscApplied() {
}


void HyrConstructionWidget::on_lineEditCellWidth_editingFinishedSuccessfully() {
	changeCellDimension(HYGRION::Disc::DIR_X);
}


void HyrConstructionWidget::on_lineEditCellHeight_editingFinishedSuccessfully() {
	changeCellDimension(HYGRION::Disc::DIR_Y);
}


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
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	if (insertColumn(sel.left, true))
		selectAfterInsert(sel.left, sel.left, sel.bottom, sel.top);
}


void HyrConstructionWidget::on_actionInsertColumnRight_triggered() {
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	if (insertColumn(sel.right, false))
		selectAfterInsert(sel.right + 1, sel.right + 1, sel.bottom, sel.top);
}


void HyrConstructionWidget::on_actionInsertRowBelow_triggered() {
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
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


void HyrConstructionWidget::on_actionRemoveDiscretization_triggered() {
}


void HyrConstructionWidget::on_actionAutoDiscretization_triggered() {
}


void HyrConstructionWidget::on_actionAssignVoidMaterial_triggered() {
}


void HyrConstructionWidget::on_actionDiscretizeColumns_triggered() {
}


void HyrConstructionWidget::on_actionDiscretizeRows_triggered() {
}


void HyrConstructionWidget::on_actionMergeColumns_triggered() {
}


void HyrConstructionWidget::on_actionMergeRows_triggered() {
}


void HyrConstructionWidget::on_actionRotationSymmetricGeometry_toggled(bool) {
}


void HyrConstructionWidget::on_actionExportSketch_triggered() {
}


void HyrConstructionWidget::on_actionExportMaterialTable_triggered() {
}


void HyrConstructionWidget::on_actionCheckProject_triggered() {
	emit projectCheckRequested();
}


void HyrConstructionWidget::on_actionMirrorLeftRight_triggered() {
}


void HyrConstructionWidget::on_actionMirrorTopBottom_triggered() {
}


void HyrConstructionWidget::on_spinBoxZIndex_valueChanged(int) {
	updateZSelection();
}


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
	for (QAction * a : { m_ui->actionRemoveColumns, m_ui->actionRemoveRows })
		a->setEnabled(selectionEditable && a->isEnabled());
	for (QAction * a : { m_ui->actionRemoveDiscretization, m_ui->actionMirrorTopBottom,
						 m_ui->actionRotationSymmetricGeometry })
		a->setEnabled(editable);
	m_ui->actionMirrorLeftRight->setEnabled(editable && geometry != HYGRION::Disc::GEOMETRY_RSYM);
	m_ui->actionCheckProject->setEnabled(haveProject);
}


void HyrConstructionWidget::updateElementsField() {
	const HyrConstructionGraphicsView * view = m_ui->graphicsView;
	const KOR::matrix_3d<HYGRION::Disc::AssignmentInfo> & grid = view->m_assignmentGrid;
	const KOR::rectangle<unsigned int> & sel = view->m_selectedRect;
	const unsigned int z = static_cast<unsigned int>(view->zIndex());
	unsigned int selected = 0;
	if (sel.left != NO_SELECTION && z < grid.sizeZ()) {
		for (unsigned int i = sel.left; i <= sel.right && i < grid.sizeX(); ++i)
			for (unsigned int j = sel.bottom; j <= sel.top && j < grid.sizeY(); ++j)
				if (grid(i, j, z).m_materialRef != nullptr)
					++selected;
	}
	m_ui->lineEditElements->setText(QString("%1/%2/%3").arg(selected).arg(view->m_usedElementCount)
									.arg(grid.sizeX() * grid.sizeY()));
}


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
	double centre = 0.5 * dz[0];
	for (int i = 1; i <= k && i < n; ++i)
		centre += 0.5 * dz[i - 1] + 0.5 * dz[i];
	if (k < n) {
		m_ui->doubleSpinBoxZValue->setValue(centre);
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
	const int position = columns ? (before ? 0 : 1) : (before ? 3 : 2);
	KOR::Parameter size;
	int operation = 0;
	if (!m_dimensionInputDialog->requestDimension(position, size, operation))
		return false;

	const double d = size.value;
	const double s = steps[index];
	// the selection is still shown while the dialog runs
	const KOR::rectangle<unsigned int> & sel = m_ui->graphicsView->m_selectedRect;
	const double w = columns ? stepSum(steps, sel.left, sel.right) : stepSum(steps, sel.bottom, sel.top);
	std::vector<double> newSteps;
	switch (operation) {
		case HyrDimensionInputDialog::OP_INSERT :
			if (d <= w + 1e-7) {
				QMessageBox::critical(this, QString(),
					tr("The entered size must be larger than the size %1 of currently selected colums/rows.")
					.arg(QString::fromStdString(KOR::Parameter("Dim", w, "m").toString(true))));
				return false;
			}
			newSteps = before ? std::vector<double>{ d - w, s } : std::vector<double>{ s, d - w };
			break;
		case HyrDimensionInputDialog::OP_SPLIT :
			if (s <= d + 1e-7) {
				QMessageBox::critical(this, QString(),
					tr("The entered size must be smaller than size %1 of the selected column/row besides the insert position.")
					.arg(QString::fromStdString(KOR::Parameter("Dim", s, "m").toString(true))));
				return false;
			}
			newSteps = before ? std::vector<double>{ d, s - d } : std::vector<double>{ s - d, d };
			break;
		default :
			newSteps = before ? std::vector<double>{ d, s } : std::vector<double>{ s, d };
	}

	const unsigned int nx = static_cast<unsigned int>(disc.m_xSteps.m_data.size());
	const unsigned int ny = static_cast<unsigned int>(disc.m_ySteps.m_data.size());
	const unsigned int nz = static_cast<unsigned int>(disc.m_zSteps.m_data.size());
	HYGRION::Disc::modifySteps(static_cast<HYGRION::Disc::direction_t>(direction), newSteps, index, index,
							   nx, ny, nz, steps, assignments.m_assignmentList);
	const QString text = columns ? tr("Column inserted at index %1").arg(index)
								 : tr("Row inserted at index %1").arg(index);
	(new HyrUndoModifyGrid(text, disc, assignments))->push();
	return true;
}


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

	const double start = first == 0 ? 0.0 : stepSum(steps, 0, first - 1);
	const double end = start + stepSum(steps, first, last);
	std::vector<HYGRION::Assignment> & list = assignments.m_assignmentList;
	for (auto it = list.begin(); it != list.end();) {
		const double c = columns ? it->m_x : it->m_y;
		if (it->m_location == HYGRION::Assignment::SL_COORDINATE && c > start - 1e-8 && c < end + 1e-8)
			it = list.erase(it);
		else
			++it;
	}
	const unsigned int nx = static_cast<unsigned int>(disc.m_xSteps.m_data.size());
	const unsigned int ny = static_cast<unsigned int>(disc.m_ySteps.m_data.size());
	const unsigned int nz = static_cast<unsigned int>(disc.m_zSteps.m_data.size());
	HYGRION::Disc::modifySteps(static_cast<HYGRION::Disc::direction_t>(direction), std::vector<double>(),
							   first, last, nx, ny, nz, steps, list);
	(new HyrUndoModifyGrid(columns ? tr("Columns removed") : tr("Rows removed"), disc, assignments))->push();
}


void HyrConstructionWidget::changeCellDimension(int direction) {
	const KOR::rectangle<unsigned int> sel = m_ui->graphicsView->m_selectedRect;
	if (projectIs3D() || sel.left == NO_SELECTION)
		return;
	const bool columns = direction == HYGRION::Disc::DIR_X;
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
	const double size = field->value(KOR::Unit("m"));
	const double current = columns ? xSteps[c] : ySteps[r];
	// the shown value is rounded to 15 digits and converted: leaving the field unchanged must not
	// count as an edit
	if (std::fabs(size - current) <= 1e-12 * current)
		return;

	HYGRION::Assignments assignments = project.m_assignments;
	const double edge = columns ? stepSum(xSteps, 0, c) : stepSum(ySteps, 0, r);
	for (HYGRION::Assignment & a : assignments.m_assignmentList) {
		if (a.m_location != HYGRION::Assignment::SL_COORDINATE)
			continue;
		double & coordinate = columns ? a.m_x : a.m_y;
		if (coordinate >= edge)
			coordinate += size - current;
	}
	HyrUndoCellDimension * command = columns
		? new HyrUndoCellDimension(tr("Element width changed"), { c, r }, assignments, size, ySteps[r])
		: new HyrUndoCellDimension(tr("Element height changed"), { c, r }, assignments, xSteps[c], size);
	command->push();
}


void HyrConstructionWidget::selectAfterInsert(unsigned int firstColumn, unsigned int lastColumn,
											  unsigned int firstRow, unsigned int lastRow)
{
	m_ui->graphicsView->selectCells(KOR::rectangle<unsigned int>(firstColumn, lastRow, lastColumn, firstRow));
}


bool HyrConstructionWidget::projectIs3D() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	return handler.isValid() && handler.project().m_discretization.geometry() == HYGRION::Disc::GEOMETRY_3D;
}
