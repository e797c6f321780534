/*
 * Edits material rectangles over a construction area and converts them to and from column widths,
 * row heights and material assignments. m_rects is the master data: the grid lines and sizes
 * derive from it, and m_autoGridDirty marks them as stale. An edit changes m_rects or the guides
 * first, sets that flag where rectangles are concerned and then calls updateScene(), which redraws
 * from the members. m_originX, m_originY and m_scale fix the visible section, and ViewLayout
 * converts between metres and scene pixels with them. Rectangle edits go to the undo stack as
 * copies of the list before and after; onAcceptDialog() derives the final grid and assignments.
 */
#include "HyrInput2DConstructionDialog.h"
#include "ui_HyrInput2DConstructionDialog.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRubberBand>
#include <QSaveFile>
#include <QScreen>
#include <QStringList>
#include <QStatusBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include <HYGRION_Assignments.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_Locale.h>
#include <QtVela_NumberInputDialog.h>
#include <QtVela_RefusedInput.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrHelperLinesFile.h"
#include "HyrInput2DConstructionGuidesDialog.h"
#include "HyrInput2DConstructionMaterialsDialog.h"
#include "HyrInput2DConstructionSettingsDialog.h"
#include "HyrScreenForWidget.h"
#include "HyrSettings.h"

namespace {

/*! Sizes and differences at or below this count as zero, m. */
const double LENGTH_EPS = 1e-12;

/*! Colours of material names without colour of their own, by (names in the map) modulo 12. */
const char * const PALETTE[12] = {
	"#ffd2d2", "#d2f0ff", "#d2ffdc", "#ffebbe", "#e1d7ff", "#ffd2f0",
	"#d7fff5", "#f5ebd2", "#dce6ff", "#f5dcdc", "#e1f5cd", "#ffe1cd"
};

/*! Name of the void material. */
const char * const VOID_NAME = "VOID";

/*! A dialog-local undo command from two callbacks. Pushing runs redo(), which the command skips
	once: the edit it records has already been made.
*/
class LambdaUndoCommand : public QUndoCommand {
public:
	// Either callback may be empty, as undo() and redo() test them before the call. Whatever the
	// callbacks capture has to live as long as the stack may still run the command.
	LambdaUndoCommand(const QString & text, std::function<void()> undoFunction, std::function<void()> redoFunction) :
		QUndoCommand(text),
		m_undo(std::move(undoFunction)),
		m_redo(std::move(redoFunction))
	{}
	~LambdaUndoCommand() override = default;

	void undo() override {
		if (m_undo)
			m_undo();
	}
	void redo() override {
		if (m_skipNextRedo) {
			m_skipNextRedo = false;
			return;
		}
		if (m_redo)
			m_redo();
	}

private:
	// True until the first redo(). The sequence push, undo, redo therefore runs nothing, then
	// m_undo, then m_redo.
	bool					m_skipNextRedo = true;
	std::function<void()>	m_undo;
	std::function<void()>	m_redo;
};

/*! Index of the line nearest to 'value' among those within 'tolerance' (the lower index of equal
	distances); -1 when none is that close.
*/
int nearestLine(const std::vector<double> & lines, double value, double tolerance) {
	// -1 also stands for "nothing found yet", so the first line within the tolerance is taken
	// without a look at bestDistance.
	int best = -1;
	double bestDistance = 0;
	for (std::size_t i = 0; i < lines.size(); ++i) {
		const double d = std::fabs(lines[i] - value);
		if (d <= tolerance && (best < 0 || d < bestDistance)) {
			best = static_cast<int>(i);
			bestDistance = d;
		}
	}
	return best;
}

/*! The numbers of the status texts: 'g', 8 significant digits, in the program's number locale. */
QString statusNumber(double value) {
	return QtVela::Locale().toString(value, 'g', 8);
}

/*! "v1, v2, ..." of the auto-grid diagnostic, with the program's decimal sign and six
	significant digits; with a decimal comma the values are separated by "; ".
*/
QString joinValues(const std::vector<double> & values) {
	const QtVela::Locale locale;
	// With a decimal comma a comma separator would be ambiguous: 0.5 and 1 would read "0,5, 1", so
	// they are joined as "0,5; 1".
	const QString separator = locale.decimalPoint() == QLatin1String(",") ? QStringLiteral("; ") : QStringLiteral(", ");
	QStringList texts;
	for (double value : values)
		texts << locale.toString(value, 'g', 6);
	return texts.join(separator);
}

// The width is in scene units. updateScene() makes the scene as large as the viewport, so one unit
// is one pixel while the view has no transform of its own.
QPen linePen(const char * colour, double width, Qt::PenStyle style = Qt::SolidLine) {
	QPen pen(QColor(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
	return pen;
}

} // namespace


// *** MaterialRect and ViewLayout ***

bool HyrInput2DConstructionDialog::MaterialRect::operator==(const MaterialRect & other) const {
	// Lengths compare with a tolerance, the material exactly. A NaN coordinate is unequal even to
	// itself, because the comparison with LENGTH_EPS fails. Such an equality is not transitive, so
	// it suits the detection of changes but not sorting or hashing.
	return m_material == other.m_material
		&& std::fabs(m_x - other.m_x) <= LENGTH_EPS
		&& std::fabs(m_y - other.m_y) <= LENGTH_EPS
		&& std::fabs(m_width - other.m_width) <= LENGTH_EPS
		&& std::fabs(m_height - other.m_height) <= LENGTH_EPS;
}


QPointF HyrInput2DConstructionDialog::ViewLayout::toScene(double originX, double originY, double x, double y) const {
	// Scene y grows downwards and construction y upwards, hence the subtraction from m_bottom.
	// With origin 0/0, m_scale 100, m_left 30 and m_bottom 400 the point (1, 2) becomes (130,
	// 200).
	return QPointF((x - originX) * m_scale + m_left, m_bottom - (y - originY) * m_scale);
}


QPointF HyrInput2DConstructionDialog::ViewLayout::toConstruction(double originX, double originY,
																 const QPointF & scenePoint) const
{
	// Inverse of toScene() for the same origin: with the numbers given there, (130, 200) leads
	// back to (1, 2). m_scale must not be zero, which computeViewLayout() ensures.
	return QPointF((scenePoint.x() - m_left) / m_scale + originX, (m_bottom - scenePoint.y()) / m_scale + originY);
}


QRectF HyrInput2DConstructionDialog::ViewLayout::sceneRect(double originX, double originY, const MaterialRect & rect) const {
	// m_y is the lower edge of the rectangle, but a QRectF starts at its top left corner, so the
	// upper edge m_y + m_height is converted. The size needs the scale only, not the origin.
	return QRectF(toScene(originX, originY, rect.m_x, rect.m_y + rect.m_height),
				  QSizeF(rect.m_width * m_scale, rect.m_height * m_scale));
}


// *** Construction ***

HyrInput2DConstructionDialog::HyrInput2DConstructionDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrInput2DConstructionDialog)
{
	// Creates the widgets that the following lines reach through m_ui, so it has to come first.
	// The signals are connected near the end, after the initial values are set, so that setting
	// them starts no redraws.
	m_ui->setupUi(this);
	setWindowTitle(tr("2D Construction Dialog"));
	m_undoStack = new QUndoStack(this);
	m_ui->toolBar->setMovable(false);
	m_ui->toolBar->setFloatable(false);
	m_ui->actionAutoGrid->setEnabled(false);
	m_ui->actionAddOffsetGuide->setEnabled(false);

	m_actionMoveUp = new QAction(QIcon(":/gfx/actions/24x24/up.png"), tr("Move Rectangle Up"), this);
	m_actionMoveDown = new QAction(QIcon(":/gfx/actions/24x24/down.png"), tr("Move Rectangle Down"), this);
	m_actionMoveUp->setEnabled(false);
	m_actionMoveDown->setEnabled(false);
	m_ui->toolBar->insertAction(m_ui->actionAutoGrid, m_actionMoveUp);
	m_ui->toolBar->insertAction(m_ui->actionAutoGrid, m_actionMoveDown);
	QCheckBox * guidesCheckBox = new QCheckBox(tr("Guides"), m_ui->toolBar);
	guidesCheckBox->setObjectName("checkBoxGuides");
	guidesCheckBox->setChecked(true);
	// The action takes ownership of the check box and places it in the tool bar like the other
	// actions.
	QWidgetAction * guidesAction = new QWidgetAction(m_ui->toolBar);
	guidesAction->setDefaultWidget(guidesCheckBox);
	m_ui->toolBar->addAction(guidesAction);

	m_statusBar = new QStatusBar(this);
	m_statusBar->setSizeGripEnabled(false);
	// The status bar belongs directly above the buttons. indexOf() gives -1 if the button box is
	// no direct item of this layout; the bar is then appended at the end.
	const int buttonIndex = m_ui->verticalLayout->indexOf(m_ui->buttonBox);
	if (buttonIndex >= 0)
		m_ui->verticalLayout->insertWidget(buttonIndex, m_statusBar);
	else
		m_ui->verticalLayout->addWidget(m_statusBar);

	m_ui->toolBar->addSeparator();
	// The stack itself enables and disables these two actions and adds the text of the command
	// concerned, so no code here has to keep them up to date.
	QAction * undo = m_undoStack->createUndoAction(this, tr("Undo"));
	undo->setIcon(QIcon(":/gfx/actions/24x24/undo.png"));
	QAction * redo = m_undoStack->createRedoAction(this, tr("Redo"));
	redo->setIcon(QIcon(":/gfx/actions/24x24/redo.png"));
	m_ui->toolBar->addAction(undo);
	m_ui->toolBar->addAction(redo);
	m_ui->toolBar->addSeparator();

	QGraphicsView * view = m_ui->graphicsView;
	// setScene() does not take ownership, so the view is made the parent of the scene and deletes
	// it.
	view->setScene(new QGraphicsScene(view));
	view->setRenderHint(QPainter::Antialiasing, true);
	// Zooming and moving work through m_scale and the origin, not by scrolling, so the view needs
	// no scroll bars.
	view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	view->setAcceptDrops(true);
	// Mouse and drop events of a scroll area arrive at its viewport, so the filter is installed
	// there and not on the view.
	view->viewport()->installEventFilter(this);
	m_rubberBand = new QRubberBand(QRubberBand::Rectangle, view->viewport());

	m_ui->listWidget->setMinimumWidth(120);
	m_ui->listWidget->viewport()->installEventFilter(this);
	// The empty list fills the widget with the placeholder materials until a caller hands over its
	// own.
	setMaterials(std::vector<HYGRION::MaterialReference>());

	for (int i = 0; i < m_ui->splitter->count(); ++i)
		m_ui->splitter->setCollapsible(i, false);
	m_ui->splitter->setStretchFactor(0, 1);
	m_ui->splitter->setStretchFactor(1, 0);
	m_ui->splitter->setSizes(QList<int>() << 780 << 180);

	const HyrSettings & settings = HyrSettings::instance();
	m_areaWidth = new QtVela::DoubleSpinBox(this);
	m_areaHeight = new QtVela::DoubleSpinBox(this);
	// The two boxes stay hidden and hold the area size: they keep each value within range and
	// round it to their decimals, and their valueChanged() redraws the scene.
	for (QDoubleSpinBox * box : { m_areaWidth, m_areaHeight }) {
		box->setRange(HyrInput2DConstructionSettingsDialog::AREA_MINIMUM, HyrInput2DConstructionSettingsDialog::AREA_MAXIMUM);
		box->setDecimals(HyrInput2DConstructionSettingsDialog::AREA_DECIMALS);
		box->hide();
	}
	m_areaWidth->setValue(std::max(settings.m_input2DConstructionAreaWidth, 0.1));
	m_areaHeight->setValue(std::max(settings.m_input2DConstructionAreaHeight, 0.1));
	m_snapDistance = std::max(settings.m_input2DConstructionSnapDistance, 0.0);
	// std::max() passes a NaN in its first argument on, because NaN < 0 is false. This test
	// catches it, and infinity too.
	if (!std::isfinite(m_snapDistance))
		m_snapDistance = 0.2;
	m_autoGridMergeTolerance = sanitizedMergeTolerance(settings.m_input2DConstructionAutoGridMergeTolerance);

	// Two thirds of the screen's free area, centred, but no smaller than the size hint: 1920 x
	// 1080 gives 1280 x 720 if the hint is smaller. Without a screen the default geometry stays.
	if (QScreen * screen = screen_for_widget(this)) {
		const QRect available = screen->availableGeometry();
		const QSize size = QSize(available.width() * 2 / 3, available.height() * 2 / 3).expandedTo(sizeHint());
		resize(size);
		move(available.center() - QPoint(size.width() / 2, size.height() / 2));
	}

	connect(m_ui->actionSaveHelperLines, &QAction::triggered, this, &HyrInput2DConstructionDialog::onSaveGuides);
	connect(m_ui->actionLoadHelperLines, &QAction::triggered, this, &HyrInput2DConstructionDialog::onLoadGuides);
	connect(m_ui->actionSettings, &QAction::triggered, this, &HyrInput2DConstructionDialog::onSettings);
	connect(m_ui->actionAddHorizontalGuide, &QAction::triggered, this, &HyrInput2DConstructionDialog::onAddHorizontalGuide);
	connect(m_ui->actionAddVerticalGuide, &QAction::triggered, this, &HyrInput2DConstructionDialog::onAddVerticalGuide);
	connect(m_ui->actionHelperLines, &QAction::triggered, this, &HyrInput2DConstructionDialog::onDeleteGuides);
	connect(m_ui->actionAddOffsetGuide, &QAction::triggered, this, &HyrInput2DConstructionDialog::onAddGuideWithOffset);
	connect(m_ui->actionMaterialRectangles, &QAction::triggered, this,
			&HyrInput2DConstructionDialog::onMaterialRectanglesTriggered);
	// toggled() also reports changes made by code, unlike triggered(). updateScene() therefore
	// blocks the action's signals when it unchecks it.
	connect(m_ui->actionAutoGrid, &QAction::toggled, this, &HyrInput2DConstructionDialog::onToggleAutoGrid);
	connect(m_actionMoveUp, &QAction::triggered, this, &HyrInput2DConstructionDialog::onMoveRectUp);
	connect(m_actionMoveDown, &QAction::triggered, this, &HyrInput2DConstructionDialog::onMoveRectDown);
	connect(guidesCheckBox, &QCheckBox::toggled, this, &HyrInput2DConstructionDialog::onGuidesVisibilityToggled);
	connect(m_ui->actionZoomIn, &QAction::triggered, this, &HyrInput2DConstructionDialog::onZoomIn);
	connect(m_ui->actionZoomOut, &QAction::triggered, this, &HyrInput2DConstructionDialog::onZoomOut);
	connect(m_ui->actionShowAll, &QAction::triggered, this, &HyrInput2DConstructionDialog::onShowAll);
	// toggled() is needed here so that onAddGuideWithOffset() can leave the zoom mode by
	// unchecking the action in code.
	connect(m_ui->actionRectZoom, &QAction::toggled, this, &HyrInput2DConstructionDialog::onRectZoomToggled);
	connect(m_ui->splitter, &QSplitter::splitterMoved, this, &HyrInput2DConstructionDialog::onSplitterMoved);
	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &HyrInput2DConstructionDialog::onAcceptDialog);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	connect(m_areaWidth, &QDoubleSpinBox::valueChanged, this, &HyrInput2DConstructionDialog::updateScene);
	connect(m_areaHeight, &QDoubleSpinBox::valueChanged, this, &HyrInput2DConstructionDialog::updateScene);

	updateScene();
}


HyrInput2DConstructionDialog::~HyrInput2DConstructionDialog() {
	// Frees the Ui object alone; the widgets it points to belong to the dialog's object tree and
	// are deleted with that.
	delete m_ui;
}


// For display only. Rectangles, colour map and assignments use the untranslated name, so the data
// does not depend on the program's language.
QString HyrInput2DConstructionDialog::shownMaterialName(const QString & material) {
	return material == QLatin1String(VOID_NAME) ? tr("VOID") : material;
}


// The void item shows a translated text and keeps its real name in Qt::UserRole. Items without
// such data are named by their text.
QString HyrInput2DConstructionDialog::materialOfItem(const QListWidgetItem * item) {
	const QVariant material = item->data(Qt::UserRole);
	return material.isValid() ? material.toString() : item->text();
}


// *** Caller interface ***

void HyrInput2DConstructionDialog::setMaterials(const std::vector<HYGRION::MaterialReference> & materials) {
	m_ui->listWidget->clear();
	// Also forgets the colours materialColor() has handed out. A rectangle whose name is not in
	// the new list gets a palette colour again at the next drawing, possibly another one.
	m_materialColors.clear();
	m_materialColors[VOID_NAME] = QColor(Qt::white);
	if (materials.empty()) {
		for (int i = 1; i <= 5; ++i)
			m_ui->listWidget->addItem(tr("Material %1").arg(i));
	}
	else {
		for (const HYGRION::MaterialReference & ref : materials) {
			const QString name = QString::fromStdString(ref.m_displayName);
			// The void item is appended below for every list, so one in the caller's list is
			// skipped; otherwise it would appear twice and its colour would replace the white.
			if (name == VOID_NAME)
				continue;
			m_ui->listWidget->addItem(name);
			m_materialColors[name] = QColor::fromRgba(ref.m_color.toQRgb());
		}
	}
	// shown in the program's language; rectangles drawn with it keep the name VOID
	QListWidgetItem * voidItem = new QListWidgetItem(shownMaterialName(VOID_NAME), m_ui->listWidget);
	voidItem->setData(Qt::UserRole, QString(VOID_NAME));
	// Has to follow the filling of the list, as it gives icons to the items present now. Through
	// materialColor() it also fixes the colours of names that have none yet.
	updateMaterialIcons();
}


void HyrInput2DConstructionDialog::setConstructionData(const std::vector<double> & columnWidths,
													   const std::vector<double> & rowHeights,
													   const std::vector<HYGRION::Assignment> & materialAssignments)
{
	// The caller's grid is kept as given until updateAutoGridData() or onAcceptDialog() replaces
	// it with one derived from m_rects.
	m_columnWidths = columnWidths;
	m_rowHeights = rowHeights;
	m_materialAssignments = materialAssignments;
	m_rects = rectanglesFromGrid(columnWidths, rowHeights, materialAssignments);
	// the area controls keep the size within their range; a grid that sums to no number keeps it
	if (!columnWidths.empty()) {
		double sum = 0;
		for (double w : columnWidths)
			sum += w;
		// Without the blocker a changed value would redraw at once, with the new rectangles but
		// the old scale. One redraw at the end is enough.
		const QSignalBlocker block(m_areaWidth);
		if (!std::isnan(sum))
			m_areaWidth->setValue(std::max(sum, 0.1));
	}
	if (!rowHeights.empty()) {
		double sum = 0;
		for (double h : rowHeights)
			sum += h;
		const QSignalBlocker block(m_areaHeight);
		if (!std::isnan(sum))
			m_areaHeight->setValue(std::max(sum, 0.1));
	}
	m_originX = 0;
	m_originY = 0;
	m_autoGridDirty = true;
	// Has to follow both setValue() calls because it fits the new area size into the view.
	// updateScene() does not refit; it draws with the m_scale it finds.
	m_scale = computeViewLayout(m_ui->graphicsView, true, areaWidth(), areaHeight(), m_scale).m_scale;
	updateScene();
}


std::vector<HYGRION::Assignment> HyrInput2DConstructionDialog::simplifiedAssignments() const {
	// Reads the stored assignments, which onAcceptDialog() rebuilds from m_rects. A redraw alone
	// does not bring them up to date.
	return HYGRION::simplifyAssignments(m_materialAssignments);
}


// Renders the scene as updateScene() last drew it, so selection, guides and grid lines appear in
// the image as well. The image has the viewport's size, and the section around the rectangles is
// scaled into it without distortion.
QImage HyrInput2DConstructionDialog::renderPreviewImage() {
	QGraphicsView * view = m_ui->graphicsView;
	if (view == nullptr || view->viewport() == nullptr || view->scene() == nullptr || m_areaWidth == nullptr
		|| m_areaHeight == nullptr)
		return QImage();
	const QSize size = view->viewport()->size();
	if (size.width() < 0 || size.height() < 0)
		return QImage();
	const ViewLayout layout = computeViewLayout(view, false, areaWidth(), areaHeight(), m_scale);
	QRectF source;
	if (m_rects.empty()) {
		source = QRectF(QPointF(layout.m_left, layout.m_top), QPointF(layout.m_right, layout.m_bottom)).adjusted(-8, -8, 8, 8);
		// An area of at most 1 px counts as 1 px, which with the margin of 8 px on both sides
		// makes 1 + 2 * 8 = 17.
		if (layout.m_right - layout.m_left <= 1)
			source.setWidth(17);
		if (layout.m_bottom - layout.m_top <= 1)
			source.setHeight(17);
	}
	else {
		// united() ignores a null rectangle, so the first rectangle replaces the default source
		// instead of being joined with the point (0, 0).
		for (const MaterialRect & r : m_rects)
			source = source.united(layout.sceneRect(m_originX, m_originY, r));
		source.adjust(-8, -8, 8, 8);
	}
	// Written as negated comparisons so that NaN also leads to the fallback, the scene's whole
	// rectangle.
	if (!(source.width() > 0) || !(source.height() > 0))
		source = view->scene()->sceneRect();
	QImage image(size, QImage::Format_ARGB32_Premultiplied);
	// A viewport without width or height passes the test above and ends here with a null image, as
	// does a failed allocation; a painter could not start on it.
	if (image.isNull())
		return image;
	image.fill(Qt::white);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing, true);
	view->scene()->render(&painter, QRectF(image.rect()), source, Qt::KeepAspectRatio);
	painter.end();
	return image;
}


// *** Data and derivations ***

double HyrInput2DConstructionDialog::sanitizedMergeTolerance(double tolerance) {
	// Negative, infinite and NaN tolerances become 1e-4. Values from 0 to below LENGTH_EPS are
	// raised to it, so that lines differing by mere rounding still merge. A sanitized value passes
	// unchanged, so applying this twice does no harm.
	if (!std::isfinite(tolerance) || tolerance < 0)
		return 1e-4;
	if (tolerance < LENGTH_EPS)
		return LENGTH_EPS;
	return tolerance;
}


void HyrInput2DConstructionDialog::mergeCloseValues(std::vector<double> & values, double tolerance) {
	const double tol = sanitizedMergeTolerance(tolerance);
	if (values.empty())
		return;
	std::sort(values.begin(), values.end());
	std::vector<double> merged;
	std::size_t i = 0;
	while (i < values.size()) {
		const double first = values[i];
		double sum = 0;
		std::size_t j = i;
		// A group is measured from its first value, not from neighbour to neighbour, so a chain of
		// close values cannot spread further than the tolerance. With tolerance 1 the values 0,
		// 0.6 and 1.2 become 0.3 and 1.2. The values have to be finite: the first one's difference
		// to itself is then 0, so the group holds at least one value, which avoids a division by
		// zero and moves i on.
		for (; j < values.size() && values[j] - first <= tol; ++j)
			sum += values[j];
		merged.push_back(sum / static_cast<double>(j - i));
		i = j;
	}
	values.swap(merged);
}


// The order counts: the same rectangles in another order differ, because later ones are drawn over
// earlier ones.
bool HyrInput2DConstructionDialog::equalRectangles(const std::vector<MaterialRect> & a, const std::vector<MaterialRect> & b) {
	return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}


void HyrInput2DConstructionDialog::computeAutoGrid(const std::vector<MaterialRect> & rects, double tolerance,
												   std::vector<double> & xLines, std::vector<double> & yLines,
												   std::vector<double> & columnWidths, std::vector<double> & rowHeights)
{
	// Cleared before anything else, so a list without usable rectangles gives four empty vectors
	// and not the previous grid.
	xLines.clear();
	yLines.clear();
	columnWidths.clear();
	rowHeights.clear();
	for (const MaterialRect & r : rects) {
		// Rectangles with a number that is not finite, or without real extent, add no lines. The
		// negated comparison skips negative sizes as well.
		if (!std::isfinite(r.m_x) || !std::isfinite(r.m_y) || !std::isfinite(r.m_width) || !std::isfinite(r.m_height)
			|| !(r.m_width > LENGTH_EPS) || !(r.m_height > LENGTH_EPS))
			continue;
		xLines.push_back(r.m_x);
		xLines.push_back(r.m_x + r.m_width);
		yLines.push_back(r.m_y);
		yLines.push_back(r.m_y + r.m_height);
	}
	if (xLines.empty() || yLines.empty())
		return;
	mergeCloseValues(xLines, tolerance);
	mergeCloseValues(yLines, tolerance);
	for (std::size_t i = 1; i < xLines.size(); ++i)
		if (xLines[i] - xLines[i - 1] > LENGTH_EPS)
			columnWidths.push_back(xLines[i] - xLines[i - 1]);
	for (std::size_t i = 1; i < yLines.size(); ++i)
		if (yLines[i] - yLines[i - 1] > LENGTH_EPS)
			rowHeights.push_back(yLines[i] - yLines[i - 1]);
}


std::vector<HYGRION::Assignment> HyrInput2DConstructionDialog::computeAssignments(const std::vector<MaterialRect> & rects,
																				  const std::vector<double> & xLines,
																				  const std::vector<double> & yLines,
																				  double tolerance)
{
	std::vector<HYGRION::Assignment> result;
	if (rects.empty() || xLines.size() < 2 || yLines.size() < 2)
		return result;
	// Has to be the tolerance the lines were merged with. Merging replaces edges by the mean of
	// their group, so an edge is rarely found exactly, but its line lies within that tolerance.
	const double tol = sanitizedMergeTolerance(tolerance);
	for (const MaterialRect & r : rects) {
		const int i1 = nearestLine(xLines, r.m_x, tol);
		const int i2 = nearestLine(xLines, r.m_x + r.m_width, tol);
		const int j1 = nearestLine(yLines, r.m_y, tol);
		const int j2 = nearestLine(yLines, r.m_y + r.m_height, tol);
		// A rectangle narrower than the tolerance can find the same line for both edges. It then
		// covers no cell and gets no assignment, and neither does one with an edge near no line.
		if (i1 < 0 || i2 < 0 || j1 < 0 || j2 < 0 || i1 >= i2 || j1 >= j2)
			continue;
		HYGRION::Assignment a(HYGRION::Assignment::ST_MATERIAL);
		a.m_referenceName = r.m_material.toStdString();
		a.m_range.set(static_cast<unsigned int>(i1), static_cast<unsigned int>(j1), 0,
					  static_cast<unsigned int>(i2 - 1), static_cast<unsigned int>(j2 - 1), 0);
		result.push_back(a);
	}
	return result;
}


std::vector<HyrInput2DConstructionDialog::MaterialRect> HyrInput2DConstructionDialog::rectanglesFromGrid(
	const std::vector<double> & columnWidths, const std::vector<double> & rowHeights,
	const std::vector<HYGRION::Assignment> & materialAssignments)
{
	// Running sums from 0, one entry longer than the sizes: the widths 1 and 2 give 0, 1 and 3.
	// Column i reaches from X[i] to X[i + 1].
	std::vector<double> X(1, 0.0);
	for (double w : columnWidths)
		X.push_back(X.back() + w);
	std::vector<double> Y(1, 0.0);
	for (double h : rowHeights)
		Y.push_back(Y.back() + h);
	std::vector<MaterialRect> rects;
	for (const HYGRION::Assignment & a : materialAssignments) {
		if (a.m_type != HYGRION::Assignment::ST_MATERIAL)
			continue;
		const HYGRION::Range & range = a.m_range;
		// indices compared in 64 bits: an unused index (the largest unsigned) must not wrap
		if (static_cast<unsigned long long>(range.x2) + 1 >= X.size()
			|| static_cast<unsigned long long>(range.y2) + 1 >= Y.size()
			|| range.x1 > range.x2 || range.y1 > range.y2)
			continue;
		MaterialRect r;
		r.m_material = QString::fromStdString(a.m_referenceName);
		// With X = 0, 1, 3 a range holding just column 1 gives m_x = 1 and m_width = 3 - 1 = 2.
		// The tests above keep x2 + 1 and y2 + 1 within the vectors.
		r.m_x = X[range.x1];
		r.m_y = Y[range.y1];
		r.m_width = X[range.x2 + 1] - X[range.x1];
		r.m_height = Y[range.y2 + 1] - Y[range.y1];
		// Leaves out columns or rows whose sizes add up to zero, less than zero or NaN.
		if (r.m_width > 0 && r.m_height > 0)
			rects.push_back(r);
	}
	return rects;
}


HyrInput2DConstructionDialog::ViewLayout HyrInput2DConstructionDialog::computeViewLayout(const QSize & viewportSize,
																						 bool fit, double areaWidth,
																						 double areaHeight,
																						 double currentScale)
{
	ViewLayout layout;
	const double vw = viewportSize.width();
	const double vh = viewportSize.height();
	double scale;
	// Fitting takes the smaller of the two scales so that both directions have room. A viewport of
	// 846 x 430 and an area of 4 x 1 m give min(800 / 4, 400 / 1) = 200 px per metre. The lower
	// limits keep tiny viewports and areas from giving zero, a negative scale or a division by
	// zero.
	if (fit)
		scale = std::min(std::max(vw - 46, 10.0) / std::max(areaWidth, 0.001),
						 std::max(vh - 30, 10.0) / std::max(areaHeight, 0.001));
	else
		scale = std::max(currentScale, 0.001);
	// Catches NaN too, which std::max() may have passed on. The scale has to be positive, since
	// toConstruction() and the zoom divide by it.
	if (!std::isfinite(scale) || !(scale > 0))
		scale = 1;
	layout.m_scale = scale;
	layout.m_left = layout.m_marginLeft;
	layout.m_top = layout.m_marginTop;
	// In a very small viewport the edges stop at 36 and 20 instead of moving to zero or below.
	layout.m_right = std::max(vw - layout.m_marginRight, 36.0);
	layout.m_bottom = std::max(vh - layout.m_marginBottom, 20.0);
	return layout;
}


HyrInput2DConstructionDialog::ViewLayout HyrInput2DConstructionDialog::computeViewLayout(const QGraphicsView * view,
																						 bool fit, double areaWidth,
																						 double areaHeight,
																						 double currentScale)
{
	if (view == nullptr || view->viewport() == nullptr)
		return ViewLayout();
	return computeViewLayout(view->viewport()->size(), fit, areaWidth, areaHeight, currentScale);
}


void HyrInput2DConstructionDialog::updateAutoGridData() {
	computeAutoGrid(m_rects, m_autoGridMergeTolerance, m_xLines, m_yLines, m_columnWidths, m_rowHeights);
	// Reports the merged lines once per recomputation. updateScene() comes here only while
	// m_autoGridDirty is set, so mere redraws write no message.
	if (!m_xLines.empty() && !m_yLines.empty()) {
		KOR::KOR_Message(tr("AutoGrid: %1 x-lines [%2], %3 y-lines [%4]")
							 .arg(QString::fromStdString(KOR::val2string(m_xLines.size())),
								  joinValues(m_xLines),
								  QString::fromStdString(KOR::val2string(m_yLines.size())),
								  joinValues(m_yLines)).toStdString(),
						 KOR::MSG_WARNING, "[HyrInput2DConstructionDialog::updateAutoGridData]", -1);
	}
	m_autoGridDirty = false;
}


void HyrInput2DConstructionDialog::updateAssignments() {
	// Uses m_xLines and m_yLines as they are, so updateAutoGridData() has to run first after a
	// change of the rectangles or the tolerance.
	m_materialAssignments = computeAssignments(m_rects, m_xLines, m_yLines, m_autoGridMergeTolerance);
}


QColor HyrInput2DConstructionDialog::materialColor(const QString & material) {
	const auto it = m_materialColors.find(material);
	if (it != m_materialColors.end())
		return it->second;
	// The size of the map picks the colour. With just VOID in it, "Material 1" gets PALETTE[1] and
	// "Material 2" PALETTE[2]; the twelfth such name wraps round to PALETTE[0]. Storing the colour
	// keeps it the same for later redraws.
	const QColor colour(PALETTE[m_materialColors.size() % 12]);
	m_materialColors[material] = colour;
	return colour;
}


// *** Edits ***

void HyrInput2DConstructionDialog::pushRectanglesCommand(const QString & text, const std::vector<MaterialRect> & before,
														 const std::vector<MaterialRect> & after)
{
	// Expects the edit to be done already, because the command skips its first redo(). An edit
	// that changed nothing leaves no undo step, and nothing is recorded while applyRectangles()
	// replays one.
	if (m_undoStack == nullptr || m_recordingSuppressed || equalRectangles(before, after))
		return;
	// The stack takes ownership of the command, and each callback holds its own copy of the list,
	// so later edits cannot alter the step. Capturing this is possible because the stack is a
	// child of the dialog.
	m_undoStack->push(new LambdaUndoCommand(text, [this, before]() { applyRectangles(before); },
											[this, after]() { applyRectangles(after); }));
}


void HyrInput2DConstructionDialog::applyRectangles(const std::vector<MaterialRect> & rects) {
	m_recordingSuppressed = true;
	m_rects = rects;
	// Undo can shorten the list. An index past its new end is dropped together with its handle;
	// one still within the list stays.
	if (m_selectedRect >= static_cast<int>(m_rects.size())) {
		m_cornerHandlesShown = false;
		m_selectedRect = -1;
		m_currentHandle = HT_NONE;
	}
	// Set before the redraw, which would otherwise draw the grid lines of the previous rectangles.
	m_autoGridDirty = true;
	updateScene();
	m_recordingSuppressed = false;
}


void HyrInput2DConstructionDialog::selectRectangle(int index, handle_t handle) {
	// An index outside the list, such as -1, clears the selection. In both cases the selected
	// guide is given up, so that a rectangle and a guide are not selected together, and the offset
	// action, which needs a guide, is disabled.
	if (index < 0 || index >= static_cast<int>(m_rects.size())) {
		m_selectedRect = -1;
		m_currentHandle = HT_NONE;
	}
	else {
		m_selectedRect = index;
		m_currentHandle = handle;
	}
	m_selectedGuideKind = GT_NONE;
	m_selectedGuideIndex = -1;
	m_ui->actionAddOffsetGuide->setEnabled(false);
	updateScene();
}


// Records no undo step. openMaterialsDialog() calls this for each change in its dialog and pushes
// a single command at the end.
void HyrInput2DConstructionDialog::setRectanglesFromRows(const std::vector<MaterialRect> & rects) {
	m_rects = rects;
	m_autoGridDirty = true;
	updateScene();
}


// *** State ***

double HyrInput2DConstructionDialog::areaWidth() const {
	return m_areaWidth->value();
}


double HyrInput2DConstructionDialog::areaHeight() const {
	return m_areaHeight->value();
}


QGraphicsView * HyrInput2DConstructionDialog::graphicsView() const {
	return m_ui->graphicsView;
}


HyrInput2DConstructionDialog::ViewLayout HyrInput2DConstructionDialog::currentLayout() const {
	return computeViewLayout(m_ui->graphicsView, false, areaWidth(), areaHeight(), m_scale);
}


// *** Drawing ***

void HyrInput2DConstructionDialog::updateScene() {
	// Builds the scene anew. Items added later lie on top: first the rectangles in list order, so
	// the last one covers the others, then grid lines, guides and rulers.
	QGraphicsView * view = m_ui->graphicsView;
	QGraphicsScene * scene = view->scene();
	// areaWidth() and areaHeight() dereference the two boxes, so nothing can be drawn while one of
	// them is null.
	if (scene == nullptr || m_areaWidth == nullptr || m_areaHeight == nullptr)
		return;
	const ViewLayout layout = currentLayout();
	// Takes over the scale as corrected by computeViewLayout(), so that later calculations use the
	// one that was drawn.
	m_scale = layout.m_scale;
	// Deletes the items, so a pointer to a scene item does not survive a redraw.
	scene->clear();

	for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
		const MaterialRect & r = m_rects[static_cast<std::size_t>(i)];
		const bool selected = i == m_selectedRect;
		const QRectF sr = layout.sceneRect(m_originX, m_originY, r);
		QColor fill = materialColor(r.m_material);
		if (selected && m_currentHandle == HT_INSIDE)
			fill = fill.lighter(115);
		scene->addRect(sr, selected ? linePen("#ff6666", 1.4) : linePen("#666666", 1), QBrush(fill));
		if (!selected)
			continue;
		const QPen handlePen = linePen("#ff9b9b", 1.3);
		switch (m_currentHandle) {
			case HT_LEFT: scene->addLine(QLineF(sr.topLeft(), sr.bottomLeft()), handlePen); break;
			case HT_RIGHT: scene->addLine(QLineF(sr.topRight(), sr.bottomRight()), handlePen); break;
			case HT_TOP: scene->addLine(QLineF(sr.topLeft(), sr.topRight()), handlePen); break;
			case HT_BOTTOM: scene->addLine(QLineF(sr.bottomLeft(), sr.bottomRight()), handlePen); break;
			case HT_TOP_LEFT:
			case HT_TOP_RIGHT:
			case HT_BOTTOM_LEFT:
			case HT_BOTTOM_RIGHT: {
				const QPointF c = m_currentHandle == HT_TOP_LEFT ? sr.topLeft()
								: m_currentHandle == HT_TOP_RIGHT ? sr.topRight()
								: m_currentHandle == HT_BOTTOM_LEFT ? sr.bottomLeft() : sr.bottomRight();
				scene->addEllipse(QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7), handlePen, QBrush(QColor("#ff9b9b")));
				break;
			}
			default: break;
		}
		if (m_cornerHandlesShown) {
			for (const QPointF & c : { sr.topLeft(), sr.topRight(), sr.bottomLeft(), sr.bottomRight() }) {
				// The dot is built around (0, 0) and then moved to its corner, because an item
				// that ignores transformations keeps its size around its own position.
				QGraphicsEllipseItem * dot = scene->addEllipse(QRectF(-4, -4, 8, 8), QPen(QColor("#7ec8ff")),
															   QBrush(QColor("#7ec8ff")));
				dot->setPos(c);
				dot->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
			}
		}
	}

	if (m_autoGridEnabled) {
		// The grid is computed on demand: edits just set the flag, while zooming and resizing
		// reuse the lines.
		if (m_autoGridDirty)
			updateAutoGridData();
		const QPen gridPen = linePen("#7a9f7a", 1, Qt::DashLine);
		for (double x : m_xLines) {
			const double sx = layout.toScene(m_originX, m_originY, x, 0).x();
			scene->addLine(QLineF(sx, layout.m_top, sx, layout.m_bottom), gridPen);
		}
		for (double y : m_yLines) {
			const double sy = layout.toScene(m_originX, m_originY, 0, y).y();
			scene->addLine(QLineF(layout.m_left, sy, layout.m_right, sy), gridPen);
		}
	}

	updateStatusMessage();

	if (m_guidesVisible) {
		const QPen guidePen = linePen("#1f62d0", 1, Qt::DashLine);
		const QPen selectedPen = linePen("#ff9b9b", 1, Qt::DashLine);
		for (int kind = GT_HORIZONTAL; kind <= GT_VERTICAL; ++kind) {
			const std::vector<double> & guides = kind == GT_HORIZONTAL ? m_horizontalGuides : m_verticalGuides;
			for (std::size_t i = 0; i < guides.size(); ++i) {
				// A guide is recognised by kind and position, not by index, so two guides at the
				// same position are both highlighted. The exact comparison needs
				// m_selectedGuidePosition to be an unchanged copy of the value in the list.
				const bool selected = kind == m_selectedGuideKind && guides[i] == m_selectedGuidePosition;
				QLineF line;
				if (kind == GT_HORIZONTAL) {
					const double sy = layout.toScene(m_originX, m_originY, 0, guides[i]).y();
					line = QLineF(layout.m_left, sy, layout.m_right, sy);
				}
				else {
					const double sx = layout.toScene(m_originX, m_originY, guides[i], 0).x();
					line = QLineF(sx, layout.m_top, sx, layout.m_bottom);
				}
				QGraphicsLineItem * item = scene->addLine(line, selected ? selectedPen : guidePen);
				// Kind, position and index travel with the item, so that code finding it in the
				// scene can tell which guide it shows.
				item->setData(0, kind);
				item->setData(1, guides[i]);
				item->setData(2, static_cast<int>(i));
			}
		}
	}

	const QPen rulerPen = linePen("#808080", 1);
	scene->addLine(QLineF(layout.m_left, 6, layout.m_right, 6), rulerPen);
	scene->addLine(QLineF(6, layout.m_top, 6, layout.m_bottom), rulerPen);
	// ticks every 0.1 m; far out (scales down to 0.001 px/m) only every 10th, 100th ... tick, so
	// that they stay at least 2 px apart instead of becoming millions of items per redraw
	const double tick = layout.m_scale / 10;
	// Example: at 1 px per metre a tick is 0.1 px; 1 and 10 ticks give 0.1 and 1 px, 100 give 10
	// px, so every 100th tick is drawn. The loop ends because the scale is positive.
	long long every = 1;
	while (tick * static_cast<double>(every) < 2)
		every *= 10;
	// A drawing area with its right edge left of its left one gives a negative count, and the loop
	// below draws nothing.
	const long long nx = static_cast<long long>(std::floor((layout.m_right - layout.m_left) / tick));
	const long long ny = static_cast<long long>(std::floor((layout.m_bottom - layout.m_top) / tick));
	for (long long i = 0; i <= nx; i += every) {
		const double x = layout.m_left + static_cast<double>(i) * tick;
		// Every tenth tick, a whole metre, is longer. Once ticks are left out, i is a multiple of
		// 10 each time and the remaining ones are all long.
		scene->addLine(QLineF(x, 6, x, 6 + (i % 10 == 0 ? 8 : 4)), rulerPen);
	}
	for (long long i = 0; i <= ny; i += every) {
		const double y = layout.m_top + static_cast<double>(i) * tick;
		scene->addLine(QLineF(6, y, 6 + (i % 10 == 0 ? 8 : 4), y), rulerPen);
	}

	// Equal to the viewport in pixels, so that scene and viewport coordinates agree and the view
	// has nothing to scroll.
	scene->setSceneRect(0, 0, view->viewport()->width(), view->viewport()->height());

	if (m_rects.empty() && m_autoGridEnabled) {
		m_autoGridEnabled = false;
		// Without the blocker the change would run onToggleAutoGrid() and, through it,
		// updateScene() again from within itself.
		const QSignalBlocker block(m_ui->actionAutoGrid);
		m_ui->actionAutoGrid->setChecked(false);
	}
	m_ui->actionAutoGrid->setEnabled(!m_rects.empty());

	const int last = static_cast<int>(m_rects.size()) - 1;
	const bool valid = m_selectedRect >= 0 && m_selectedRect <= last;
	// A higher index lies further up in the drawing, so moving down needs an index above 0 and
	// moving up one below the last.
	m_actionMoveDown->setEnabled(valid && m_selectedRect > 0);
	m_actionMoveUp->setEnabled(valid && m_selectedRect < last);
}


void HyrInput2DConstructionDialog::updateStatusMessage() {
	// A selected rectangle takes precedence over a selected guide, and a guide over the auto grid.
	// The index is tested against the list, as it may be out of range.
	if (m_selectedRect >= 0 && m_selectedRect < static_cast<int>(m_rects.size())) {
		const MaterialRect & r = m_rects[static_cast<std::size_t>(m_selectedRect)];
		m_statusBar->showMessage(tr("%1: %2 m x %3 m").arg(shownMaterialName(r.m_material), statusNumber(r.m_width),
															statusNumber(r.m_height)));
	}
	else if (m_selectedGuideKind == GT_VERTICAL) {
		m_statusBar->showMessage(tr("Vertical guide: x = %1 m").arg(statusNumber(m_selectedGuidePosition)));
	}
	else if (m_selectedGuideKind == GT_HORIZONTAL) {
		m_statusBar->showMessage(tr("Horizontal guide: y = %1 m").arg(statusNumber(m_selectedGuidePosition)));
	}
	else if (m_autoGridEnabled) {
		// updateScene() has refreshed the grid before it calls this; the test keeps the counts
		// right for a call from elsewhere.
		if (m_autoGridDirty)
			updateAutoGridData();
		m_statusBar->showMessage(tr("Auto grid: %1 columns, %2 rows").arg(m_columnWidths.size()).arg(m_rowHeights.size()));
	}
	else {
		m_statusBar->clearMessage();
	}
}


void HyrInput2DConstructionDialog::updateMaterialIcons() {
	for (int i = 0; i < m_ui->listWidget->count(); ++i) {
		QListWidgetItem * item = m_ui->listWidget->item(i);
		QPixmap pixmap(12, 12);
		pixmap.fill(Qt::transparent);
		QPainter painter(&pixmap);
		painter.setPen(QPen(QColor("#666666"), 1));
		// The colour is looked up by the material's real name, not the shown text, so the void
		// item finds its white in each language.
		painter.setBrush(materialColor(materialOfItem(item)));
		// A QRect made of two corners includes both, so this one is 10 px wide. The outline adds
		// one pixel at the right and bottom and ends at pixel 11, the last of the pixmap.
		painter.drawRect(QRect(QPoint(1, 1), QPoint(10, 10)));
		painter.end();
		item->setIcon(QIcon(pixmap));
	}
}


// *** Events ***

void HyrInput2DConstructionDialog::resizeEvent(QResizeEvent * event) {
	QDialog::resizeEvent(event);
	updateScene();
}


void HyrInput2DConstructionDialog::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	// The viewport gets its real size when the dialog is laid out for showing, so the area is
	// fitted here and not in the constructor. Showing the dialog again refits it too, while the
	// origin stays.
	m_scale = computeViewLayout(m_ui->graphicsView, true, areaWidth(), areaHeight(), m_scale).m_scale;
	updateScene();
}


void HyrInput2DConstructionDialog::done(int result) {
	// accept() and reject() both end here, so area size, snap distance and tolerance are kept for
	// the next dialog even after Cancel.
	HyrSettings & settings = HyrSettings::instance();
	settings.m_input2DConstructionAreaWidth = areaWidth();
	settings.m_input2DConstructionAreaHeight = areaHeight();
	settings.m_input2DConstructionSnapDistance = m_snapDistance;
	settings.m_input2DConstructionAutoGridMergeTolerance = m_autoGridMergeTolerance;
	QDialog::done(result);
}


// *** Slots ***

void HyrInput2DConstructionDialog::onAcceptDialog() {
	// No rectangles means an empty result. Without the clearing, the grid handed to
	// setConstructionData() would come back to the caller as if it were still drawn.
	if (m_rects.empty()) {
		m_xLines.clear();
		m_yLines.clear();
		m_columnWidths.clear();
		m_rowHeights.clear();
		m_materialAssignments.clear();
		m_autoGridDirty = false;
	}
	else {
		// Recomputed whatever m_autoGridDirty says, because the grid need not have been shown
		// before. The lines have to be ready before the assignments, which are indices into them.
		updateAutoGridData();
		updateAssignments();
	}
	// Closes the dialog, so the results have to be complete by now.
	accept();
}


void HyrInput2DConstructionDialog::onToggleAutoGrid(bool checked) {
	m_autoGridEnabled = checked;
	if (checked)
		m_autoGridDirty = true;
	updateScene();
}


void HyrInput2DConstructionDialog::onGuidesVisibilityToggled(bool visible) {
	m_guidesVisible = visible;
	updateScene();
}


void HyrInput2DConstructionDialog::onSplitterMoved() {
	updateScene();
}


void HyrInput2DConstructionDialog::onRectZoomToggled(bool on) {
	m_rectZoomMode = on;
	m_ui->graphicsView->viewport()->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
	// Leaving the mode also removes a selection frame that is still shown.
	if (!on)
		m_rubberBand->hide();
}


void HyrInput2DConstructionDialog::onMaterialDialogSelectedRowChanged(int row) {
	// Rows and m_rects have the same order, so the row is the index. A row outside the list leaves
	// the selection as it is, unlike selectRectangle(), which clears it.
	if (row < 0 || row >= static_cast<int>(m_rects.size()))
		return;
	m_selectedRect = row;
	m_currentHandle = HT_INSIDE;
	m_selectedGuideKind = GT_NONE;
	m_ui->actionAddOffsetGuide->setEnabled(false);
	updateScene();
}


void HyrInput2DConstructionDialog::zoomBy(double factor) {
	m_ui->graphicsView->resetTransform();
	const ViewLayout layout = currentLayout();
	double hx = (layout.m_right - layout.m_left) / 2;
	double hy = (layout.m_bottom - layout.m_top) / 2;
	// An area of at most 1 px counts as 1 px wide, with its middle at 0.5.
	if (!(layout.m_right - layout.m_left > 1))
		hx = 0.5;
	if (!(layout.m_bottom - layout.m_top > 1))
		hy = 0.5;
	const double oldScale = layout.m_scale;
	// Once a limit is reached, old and new scale are equal and the origin no longer moves.
	const double newScale = std::min(std::max(oldScale * factor, 0.001), 1e6);
	// Keeps the point in the middle of the drawing area in place. With hx 400 and the scale going
	// from 100 to 200, the middle lies 4 m from the left edge before and 2 m after, so m_originX
	// grows by 2.
	m_originX += hx / std::max(oldScale, 0.001) - hx / newScale;
	m_originY += hy / std::max(oldScale, 0.001) - hy / newScale;
	m_scale = newScale;
	updateScene();
}


void HyrInput2DConstructionDialog::onZoomIn() {
	zoomBy(1.2);
}


void HyrInput2DConstructionDialog::onZoomOut() {
	// The reciprocal of the step for zooming in, so one step in and one step out restore the
	// scale, apart from rounding and the limits.
	zoomBy(1 / 1.2);
}


void HyrInput2DConstructionDialog::onShowAll() {
	m_ui->graphicsView->resetTransform();
	double width;
	double height;
	if (m_rects.empty()) {
		width = std::max(areaWidth(), 0.001);
		height = std::max(areaHeight(), 0.001);
		m_originX = 0;
		m_originY = 0;
	}
	else {
		// The bounds start inside out, so the first rectangle sets all four of them.
		double minX = std::numeric_limits<double>::max();
		double minY = minX;
		double maxX = -minX;
		double maxY = -minX;
		for (const MaterialRect & r : m_rects) {
			minX = std::min(minX, r.m_x);
			minY = std::min(minY, r.m_y);
			maxX = std::max(maxX, r.m_x + r.m_width);
			maxY = std::max(maxY, r.m_y + r.m_height);
		}
		// Adds 2.5 % of the extent on both sides: 0 to 4 m gives m = 0.1, a shown length of 4.2
		// and the origin -0.1. Extents up to 0.001 m are shown as if they were 0.001 m long, with
		// the same margin, which avoids a huge scale.
		const auto fitAxis = [](double lo, double hi, double & shown, double & origin) {
			const double e = hi - lo;
			if (e > 0.001) {
				const double m = 0.025 * e;
				shown = e + 2 * m;
				origin = lo - m;
			}
			else {
				shown = 0.00105;
				origin = lo - 0.000025;
			}
		};
		fitAxis(minX, maxX, width, m_originX);
		fitAxis(minY, maxY, height, m_originY);
	}
	// Fits the extent found above, not the construction area. The scale is common to both axes, so
	// one of them may show more than its extent.
	m_scale = computeViewLayout(m_ui->graphicsView, true, width, height, m_scale).m_scale;
	updateScene();
}


void HyrInput2DConstructionDialog::onMoveRectUp() {
	const int last = static_cast<int>(m_rects.size()) - 1;
	if (m_selectedRect < 0 || m_selectedRect >= last)
		return;
	// Copied before the swap, as the undo command needs both states.
	const std::vector<MaterialRect> before = m_rects;
	// "Up" means towards the end of the list, which is drawn last. With three rectangles and index
	// 0 selected, the first two change places and the selection follows to index 1.
	std::swap(m_rects[static_cast<std::size_t>(m_selectedRect)], m_rects[static_cast<std::size_t>(m_selectedRect + 1)]);
	++m_selectedRect;
	pushRectanglesCommand(tr("Move rectangle up"), before, m_rects);
	m_autoGridDirty = true;
	updateScene();
}


void HyrInput2DConstructionDialog::onMoveRectDown() {
	const int last = static_cast<int>(m_rects.size()) - 1;
	// Index 0 is already the lowest, so it cannot move further down; -1 means that nothing is
	// selected.
	if (m_selectedRect <= 0 || m_selectedRect > last)
		return;
	const std::vector<MaterialRect> before = m_rects;
	std::swap(m_rects[static_cast<std::size_t>(m_selectedRect)], m_rects[static_cast<std::size_t>(m_selectedRect - 1)]);
	--m_selectedRect;
	pushRectanglesCommand(tr("Move rectangle down"), before, m_rects);
	m_autoGridDirty = true;
	updateScene();
}


void HyrInput2DConstructionDialog::leaveOffsetGuideMode() {
	m_offsetGuideMode = false;
	// The rectangle zoom sets a cross cursor of its own, which has to stay while that mode is on.
	if (!m_rectZoomMode)
		m_ui->graphicsView->viewport()->unsetCursor();
}


void HyrInput2DConstructionDialog::addGuide(bool horizontal) {
	// Comes before the input, so a pending offset guide is given up even if the user then cancels.
	leaveOffsetGuideMode();
	bool ok = false;
	// a typed point or comma is the decimal sign in every language, as in the other inputs
	const double value = QtVela::NumberInputDialog::getDouble(this, horizontal ? tr("Add Horizontal Guide")
																			   : tr("Add Vertical Guide"),
															  tr("Position [m]"), 0, -1e6, 1e6, 3, &ok, 1);
	if (!ok)
		return;
	std::vector<double> & guides = horizontal ? m_horizontalGuides : m_verticalGuides;
	// Appending and sorting keeps the list ascending. A position entered twice gives two guides.
	guides.push_back(value);
	std::sort(guides.begin(), guides.end());
	updateScene();
}


void HyrInput2DConstructionDialog::onAddHorizontalGuide() {
	addGuide(true);
}


void HyrInput2DConstructionDialog::onAddVerticalGuide() {
	addGuide(false);
}


void HyrInput2DConstructionDialog::onAddGuideWithOffset() {
	if (m_selectedGuideKind == GT_NONE)
		return;
	// Both modes show a cross cursor in the view, so the zoom ends first. Unchecking runs
	// onRectZoomToggled(), which resets the cursor before it is set again below.
	if (m_ui->actionRectZoom->isChecked())
		m_ui->actionRectZoom->setChecked(false);
	QDialog dialog(this);
	dialog.setWindowTitle(tr("Guide Offset"));
	QVBoxLayout * layout = new QVBoxLayout(&dialog);
	QLabel * label = new QLabel(tr("Enter the distance and then click at the side of the selected guide to select the direction."),
								&dialog);
	label->setWordWrap(true);
	layout->addWidget(label);
	QtVela::ValidatingLineEdit * edit = new QtVela::ValidatingLineEdit(&dialog);
	edit->setup(0, 1e6, tr("Values must be higher than 0"), false, true);
	// Offers the distance used last, or 0.1 if there is none yet.
	edit->setValue(m_guideOffset > 0 ? m_guideOffset : 0.1);
	layout->addWidget(edit);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
	// OK and Return close only with a valid distance
	connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog]() {
		if (!QtVela::holdBackRefusedInput(&dialog))
			dialog.accept();
	});
	connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
	layout->addWidget(buttons);
	QtVela::widenForTitle(&dialog);
	if (dialog.exec() != QDialog::Accepted || !edit->isValid())
		return;
	m_guideOffset = edit->value();
	// No guide is added here. The mode and the stored distance wait for the click that picks the
	// side.
	m_offsetGuideMode = true;
	m_ui->graphicsView->viewport()->setCursor(Qt::CrossCursor);
}


void HyrInput2DConstructionDialog::onDeleteGuides() {
	openGuidesDialog(GT_NONE, 0);
}


void HyrInput2DConstructionDialog::openGuidesDialog(guide_t kind, double position) {
	HyrInput2DConstructionGuidesDialog dialog(this);
	dialog.setGuides(m_horizontalGuides, m_verticalGuides, kind, areaHeight(), areaWidth(), position);
	dialog.exec();
	// taken back whatever the result: the dialog has no Cancel
	m_horizontalGuides = dialog.horizontalGuides();
	m_verticalGuides = dialog.verticalGuides();
	// The cast relies on the dialog numbering its guide types as guide_t does.
	m_selectedGuideKind = static_cast<guide_t>(dialog.selectedGuideType());
	m_selectedGuidePosition = dialog.selectedGuidePosition();
	// The lists may have changed in the dialog, so the old index means nothing and the position is
	// searched anew. It stays -1 if the position is not found exactly.
	m_selectedGuideIndex = -1;
	if (m_selectedGuideKind != GT_NONE) {
		const std::vector<double> & guides = m_selectedGuideKind == GT_HORIZONTAL ? m_horizontalGuides : m_verticalGuides;
		const auto it = std::find(guides.begin(), guides.end(), m_selectedGuidePosition);
		if (it != guides.end())
			m_selectedGuideIndex = static_cast<int>(it - guides.begin());
	}
	m_ui->actionAddOffsetGuide->setEnabled(m_selectedGuideKind != GT_NONE);
	updateScene();
}


void HyrInput2DConstructionDialog::onMaterialRectanglesTriggered() {
	openMaterialsDialog(-1);
}


void HyrInput2DConstructionDialog::openMaterialsDialog(int row) {
	HyrInput2DConstructionMaterialsDialog dialog(this);
	// Has to be copied before the dialog runs, because its changes go into m_rects while it is
	// still open.
	const std::vector<MaterialRect> before = m_rects;
	std::vector<HyrInput2DConstructionMaterialsDialog::RectRow> rows;
	for (const MaterialRect & r : m_rects) {
		HyrInput2DConstructionMaterialsDialog::RectRow rr;
		rr.m_material = r.m_material;
		rr.m_width = r.m_width;
		rr.m_height = r.m_height;
		rr.m_x = r.m_x;
		rr.m_y = r.m_y;
		rows.push_back(rr);
	}
	// Holds the dialog by reference, so it must not be used after this method has returned. The
	// connection using it ends when the dialog is destroyed.
	const auto rowsToRects = [&dialog]() {
		std::vector<MaterialRect> rects;
		for (const HyrInput2DConstructionMaterialsDialog::RectRow & rr : dialog.rectangles()) {
			MaterialRect r;
			r.m_material = rr.m_material;
			r.m_x = rr.m_x;
			r.m_y = rr.m_y;
			r.m_width = rr.m_width;
			r.m_height = rr.m_height;
			rects.push_back(r);
		}
		return rects;
	};
	// Filled before the signals are connected, so the initial rows do not come back as changes.
	dialog.setRectangles(rows, row);
	connect(&dialog, &HyrInput2DConstructionMaterialsDialog::rowsChanged, this,
			[this, rowsToRects]() { setRectanglesFromRows(rowsToRects()); });
	connect(&dialog, &HyrInput2DConstructionMaterialsDialog::selectedRowChanged, this,
			&HyrInput2DConstructionDialog::onMaterialDialogSelectedRowChanged);
	dialog.exec();
	// The rows are taken over however the dialog was closed. All changes made in it form one undo
	// step, and if the rectangles are as before there is none.
	setRectanglesFromRows(rowsToRects());
	pushRectanglesCommand(tr("Modify rectangles"), before, m_rects);
}


void HyrInput2DConstructionDialog::onSettings() {
	HyrInput2DConstructionSettingsDialog dialog(this, areaWidth(), areaHeight(), m_snapDistance, m_autoGridMergeTolerance);
	if (dialog.exec() == QDialog::Accepted && dialog.isValid()) {
		m_snapDistance = dialog.snapDistance();
		const double tolerance = sanitizedMergeTolerance(dialog.autoGridMergeTolerance());
		// The grid becomes stale only if the tolerance really differs, not each time the settings
		// are confirmed.
		if (std::fabs(tolerance - m_autoGridMergeTolerance) > LENGTH_EPS)
			m_autoGridDirty = true;
		m_autoGridMergeTolerance = tolerance;
		const double oldWidth = areaWidth();
		const double oldHeight = areaHeight();
		m_areaWidth->setValue(dialog.width());
		m_areaHeight->setValue(dialog.height());
		// Compares the values read back from the boxes, which may have limited or rounded the
		// input. An unchanged area keeps the user's zoom.
		if (std::fabs(areaWidth() - oldWidth) > LENGTH_EPS || std::fabs(areaHeight() - oldHeight) > LENGTH_EPS) {
			m_ui->graphicsView->resetTransform();
			m_scale = computeViewLayout(m_ui->graphicsView, true, areaWidth(), areaHeight(), m_scale).m_scale;
		}
	}
	updateScene();
}


void HyrInput2DConstructionDialog::onSaveGuides() {
	const QFileDialog::Options options = HyrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog
																						 : QFileDialog::Options();
	const QString chosen = QFileDialog::getSaveFileName(this, tr("Save Helper Lines"), QString(),
														tr("Helper Lines (*.hlml)"), nullptr, options);
	if (chosen.isEmpty())
		return;
	const QString fileName = HyrHelperLinesFile::withSuffix(chosen);
	// the file dialog asked about the name it returned; a suffix added here names another file
	if (fileName != chosen && QFileInfo::exists(fileName)
		&& QMessageBox::question(this, tr("Save Helper Lines"), tr("The file '%1' exists already. Overwrite?").arg(fileName),
								 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
	{
		return;
	}
	// all or nothing: a failed write leaves an existing file as it was
	QSaveFile file(fileName);
	// The chain stops at the first failure. The target file is replaced by commit(), so that call
	// has to succeed too before the guides count as saved.
	if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
		|| file.write(HyrHelperLinesFile::documentText(m_horizontalGuides, m_verticalGuides)) < 0 || !file.flush()
		|| !file.commit())
	{
		file.cancelWriting();
		QMessageBox::warning(this, tr("Save Helper Lines"), tr("Cannot open file for writing:\n%1").arg(fileName),
							 QMessageBox::Ok);
	}
}


void HyrInput2DConstructionDialog::onLoadGuides() {
	const QFileDialog::Options options = HyrSettings::instance().m_dontUseNativeDialogs ? QFileDialog::DontUseNativeDialog
																						 : QFileDialog::Options();
	const QString fileName = QFileDialog::getOpenFileName(this, tr("Load Helper Lines"), QString(),
														  tr("Helper Lines (*.hlml)"), nullptr, options);
	if (fileName.isEmpty())
		return;
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly)) {
		QMessageBox::warning(this, tr("Load Helper Lines"), tr("Cannot open file:\n%1").arg(fileName));
		return;
	}
	const QByteArray data = file.readAll();
	file.close();
	// Parsed into local lists, so a file that cannot be read as helper lines leaves the present
	// guides alone.
	std::vector<double> horizontal;
	std::vector<double> vertical;
	QStringList warnings;
	QString errorText;
	if (!HyrHelperLinesFile::parse(data, fileName, horizontal, vertical, warnings, errorText)) {
		QMessageBox::warning(this, tr("Load Helper Lines"), errorText);
		return;
	}
	// Set before the warnings appear, so the loaded guides are already in place behind the
	// message.
	setGuides(horizontal, vertical);
	// the other lines are loaded; those skipped are named
	if (!warnings.isEmpty())
		QMessageBox::warning(this, tr("Load Helper Lines"), warnings.join('\n'));
}


void HyrInput2DConstructionDialog::setGuides(const std::vector<double> & horizontal, const std::vector<double> & vertical) {
	m_horizontalGuides = horizontal;
	m_verticalGuides = vertical;
	// Sorted here so that the order does not depend on the caller; lists from
	// HyrHelperLinesFile::parse() arrive ascending already.
	std::sort(m_horizontalGuides.begin(), m_horizontalGuides.end());
	std::sort(m_verticalGuides.begin(), m_verticalGuides.end());
	// The selection and a running drag refer to the replaced lists, so both end here, and with
	// them the offset action that needs a selected guide.
	m_selectedGuideKind = GT_NONE;
	m_selectedGuideIndex = -1;
	m_guideDrag = false;
	m_ui->actionAddOffsetGuide->setEnabled(false);
	updateScene();
}
