/*
 * Draws one z slice of the project's construction grid as scene items: a rectangle per cell, grid
 * lines, boundary lines, coordinate markers and, for rotationally symmetric grids, the axis. A
 * project change reaches onModified, which renews the axis and then calls updateScene; that
 * rebuilds the coordinates and the assignment grid first, because the items, hasMaterial and
 * updateBoundaryLines all read them. Coordinates are kept in metres and multiplied by m_resolution
 * for the scene. Equidistant mode changes the drawn positions, not the stored coordinates. Scene
 * signals stay blocked during a rebuild, so selection state is reset by hand.
 */
#include "HyrConstructionGraphicsView.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QPen>
#include <QScrollBar>
#include <QTimer>

#include <HYGRION_Assignment.h>
#include <HYGRION_Project.h>

#include "HyrConstructionGraphicsScene.h"
#include "HyrGraphicsItemCoordinateElement.h"
#include "HyrGraphicsItemDiscElement.h"
#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

namespace {

/*! Scene units per metre. */
const double SceneResolution = 10000.0;

/*! The steps of a direction; an empty list is one step of 1 m. */
std::vector<double> stepsOrUnit(const KOR::UnitVector & steps) {
	if (steps.empty())
		return std::vector<double>(1, 1.0);
	return steps.m_data;
}

/*! 0 followed by the running sums of the steps. */
std::vector<double> boundaries(const std::vector<double> & steps) {
	// There is one more boundary than there are steps: steps 1 and 2 give 0, 1, 3. The last entry
	// is therefore the total size.
	std::vector<double> coords(steps.size() + 1, 0.0);
	for (std::size_t i = 0; i < steps.size(); ++i)
		coords[i + 1] = coords[i] + steps[i];
	return coords;
}

/*! Index of the first cell whose upper boundary is greater than v; the cell count if none. */
unsigned int cellContaining(const std::vector<double> & coords, double v) {
	// A value on a boundary belongs to the cell above it. With boundaries 0, 1, 3 the value 1
	// gives cell 1, and 3 gives 2, the cell count. Negative values give cell 0.
	const std::size_t n = coords.size() - 1;
	for (std::size_t c = 0; c < n; ++c)
		if (coords[c + 1] > v)
			return static_cast<unsigned int>(c);
	return static_cast<unsigned int>(n);
}

} // namespace


// An m_selectedRect with -1, the largest unsigned value, on all sides stands for no selection. The
// coordinate lists stay empty until the first updateScene.
HyrConstructionGraphicsView::HyrConstructionGraphicsView(QWidget * parent) :
	HyrZoomMeshGraphicsView(parent),
	m_scene(nullptr),
	m_discretizationGridVisible(true),
	m_equidistantMode(false),
	m_columnCount(0),
	m_rowCount(0),
	m_zCount(0),
	m_usedElementCount(0),
	m_rotationAxisLine(nullptr),
	m_rotationAxisBackLine(nullptr),
	m_rotationAxisLabel(nullptr),
	m_selectedRect(static_cast<unsigned int>(-1), static_cast<unsigned int>(-1),
				   static_cast<unsigned int>(-1), static_cast<unsigned int>(-1)),
	m_panning(false),
	m_panStart(0, 0),
	m_zIndex(0)
{
	m_scene = new HyrConstructionGraphicsScene(this, this);
	setScene(m_scene);
	// Qt's scene has y pointing down; the flip makes y grow upwards like the grid coordinates.
	// Text items have to undo it for themselves.
	scale(1, -1);
	setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
	setGridStep(1.0);
	setResolution(SceneResolution);
	zoomOut();

	setRubberBandSelectionMode(Qt::IntersectsItemBoundingRect);
	setDragMode(QGraphicsView::RubberBandDrag);

	connect(&HyrProjectHandler::instance(), &HyrProjectHandler::modified, this, &HyrConstructionGraphicsView::onModified);

	QAction * selectAll = new QAction(tr("Select all"), this);
	selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
	// The shortcut takes effect only once the action belongs to a widget.
	addAction(selectAll);
	connect(selectAll, &QAction::triggered, this, &HyrConstructionGraphicsView::onSelectAll);

	connect(m_scene, &QGraphicsScene::selectionChanged, this, &HyrConstructionGraphicsView::onSelectionChanged);

	updateSelectionBorderTypes();
	installEventFilter(this);
}


HyrConstructionGraphicsView::~HyrConstructionGraphicsView() {
	// The scene is a child of the view and is destroyed after this body has run. Blocking its
	// signals keeps the removal of selected items from calling onSelectionChanged during teardown.
	m_scene->blockSignals(true);
}


QSize HyrConstructionGraphicsView::sizeHint() const {
	return QSize(400, 300);
}


// Scene position of column boundary n, from 0 up to and including m_columnCount. With boundaries
// 0, 1, 3 and a resolution of 10000, boundary 1 lies at 10000, or at 15000 in equidistant mode.
// Both modes share the ends 0 and 30000. m_xCoords must already be filled.
double HyrConstructionGraphicsView::columnPos(unsigned int n) const {
	if (m_equidistantMode)
		return n * (m_xCoords.back() * m_resolution / m_columnCount);
	return m_xCoords[n] * m_resolution;
}


double HyrConstructionGraphicsView::rowPos(unsigned int n) const {
	if (m_equidistantMode)
		return n * (m_yCoords.back() * m_resolution / m_rowCount);
	return m_yCoords[n] * m_resolution;
}


// Rebuilds everything that depends on the grid, the assignments, the slice or the layout mode. It
// needs a project, and it drops the current selection and highlights.
void HyrConstructionGraphicsView::updateScene() {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const HYGRION::Disc & disc = project.m_discretization;
	const std::vector<double> xSteps = stepsOrUnit(disc.m_xSteps);
	const std::vector<double> ySteps = stepsOrUnit(disc.m_ySteps);
	const std::vector<double> zSteps = stepsOrUnit(disc.m_zSteps);
	m_columnCount = static_cast<unsigned int>(xSteps.size());
	m_rowCount = static_cast<unsigned int>(ySteps.size());
	m_zCount = static_cast<unsigned int>(zSteps.size());
	m_xCoords = boundaries(xSteps);
	m_yCoords = boundaries(ySteps);
	// a slice chosen in a grid with more z steps than the current one
	if (m_zIndex < 0 || static_cast<unsigned int>(m_zIndex) >= m_zCount)
		m_zIndex = 0;

	const std::vector<HYGRION::Assignment> & assignments = project.m_assignments.m_assignmentList;
	HYGRION::Disc::updateDiscAssignmentGrid(m_columnCount, m_rowCount, m_zCount, assignments,
											project.m_materials.m_materialReferences, m_assignmentGrid);

	// Deleting selected items would emit selectionChanged while the item lists and the grid are
	// half rebuilt.
	m_scene->blockSignals(true);
	qDeleteAll(m_highlightItems);
	m_highlightItems.clear();
	qDeleteAll(m_discItems);
	m_discItems.clear();
	qDeleteAll(m_coordinateItems);
	m_coordinateItems.clear();

	const double W = m_xCoords.back();
	const double H = m_yCoords.back();
	const double r = m_resolution;
	const double ew = W * r / m_columnCount;
	const double eh = H * r / m_rowCount;
	// Indexed row first, [j][i], unlike m_assignmentGrid, which takes the column first.
	m_discItemGrid.assign(m_rowCount, std::vector<HyrGraphicsItemDiscElement *>(m_columnCount, nullptr));
	m_usedElementCount = 0;
	const unsigned int z = static_cast<unsigned int>(m_zIndex);

	for (unsigned int i = 0; i < m_columnCount; ++i) {
		const double left = columnPos(i);
		const double right = columnPos(i + 1);
		for (unsigned int j = 0; j < m_rowCount; ++j) {
			const double bottom = rowPos(j);
			const double top = rowPos(j + 1);
			HyrGraphicsItemDiscElement * item =
				new HyrGraphicsItemDiscElement(i, j, nullptr, left, bottom, right - left, top - bottom);
			const HYGRION::MaterialReference * ref = m_assignmentGrid(i, j, z).m_materialRef;
			if (ref != nullptr) {
				item->setColor(QColor::fromRgba(ref->m_color.toQRgb()));
				++m_usedElementCount;
			}
			else {
				// A cell without material still gets an item, fully transparent, so that
				// m_discItemGrid has no gaps.
				item->setColor(QColor(255, 255, 255, 0));
			}
			m_scene->addItem(item);
			m_discItems.append(item);
			m_discItemGrid[j][i] = item;
		}
	}

	qDeleteAll(m_gridLineItems);
	m_gridLineItems.clear();
	QPen gridPen(QColor(0, 0, 0, 64));
	// Width 0 makes a cosmetic pen, one pixel wide at any zoom.
	gridPen.setWidth(0);
	for (unsigned int i = 0; i <= m_columnCount; ++i) {
		const double x = columnPos(i);
		QGraphicsLineItem * line = new QGraphicsLineItem(x, 0, x, H * r);
		line->setPen(gridPen);
		line->setVisible(m_discretizationGridVisible);
		// Stacking order: grid lines at 3 lie below the boundary lines and their white backing at
		// 5 and 4.
		line->setZValue(3);
		m_scene->addItem(line);
		m_gridLineItems.append(line);
	}
	for (unsigned int j = 0; j <= m_rowCount; ++j) {
		const double y = rowPos(j);
		QGraphicsLineItem * line = new QGraphicsLineItem(0, y, W * r, y);
		line->setPen(gridPen);
		line->setVisible(m_discretizationGridVisible);
		line->setZValue(3);
		m_scene->addItem(line);
		m_gridLineItems.append(line);
	}

	for (const HYGRION::Assignment & a : assignments) {
		if (a.m_location != HYGRION::Assignment::SL_COORDINATE)
			continue;
		// In equidistant mode the true position could fall into the wrong cell, so the marker goes
		// to the centre of its cell. With boundaries 0, 1, 3 a point at x = 2 lies in cell 1 and
		// is drawn at 1.5 * 15000 = 22500 instead of 20000.
		double cx = a.m_x * r;
		double cy = a.m_y * r;
		if (m_equidistantMode) {
			cx = (cellContaining(m_xCoords, a.m_x) + 0.5) * ew;
			cy = (cellContaining(m_yCoords, a.m_y) + 0.5) * eh;
		}
		HyrGraphicsItemCoordinateElement * marker = new HyrGraphicsItemCoordinateElement(false, nullptr, cx, cy);
		m_scene->addItem(marker);
		m_coordinateItems.append(marker);
	}

	updateBoundaryLines();
	// The new markers and the axis label get their size for the current zoom here, so this must
	// follow their creation.
	zoomChanged();

	// The old cell indexes may not exist in the new grid.
	m_selectedRect.set(static_cast<unsigned int>(-1), static_cast<unsigned int>(-1),
					   static_cast<unsigned int>(-1), static_cast<unsigned int>(-1));
	updateSelectionBorderTypes();
	m_scene->blockSignals(false);
	// Listeners get no selectionChanged from the blocked scene, so the loss of the selection is
	// announced explicitly.
	emit selectionCleared();

	const double w = static_cast<unsigned int>(W * r);
	const double h = static_cast<unsigned int>(H * r);
	// Leaves a margin of a tenth on each side: a width of 30000 gives a scene from -3000 to 33000.
	m_scene->setSceneRect(-0.1 * w, -0.1 * h, 1.2 * w, 1.2 * h);
}


// Takes signed indexes so that callers can ask for the neighbour of an edge cell. Positions such
// as -1 or the cell count lie outside the grid and count as having no material. The answer holds
// for the current slice.
bool HyrConstructionGraphicsView::hasMaterial(long long i, long long j) const {
	if (i < 0 || j < 0 || i >= static_cast<long long>(m_columnCount) || j >= static_cast<long long>(m_rowCount))
		return false;
	return m_assignmentGrid(static_cast<unsigned int>(i), static_cast<unsigned int>(j),
							static_cast<unsigned int>(m_zIndex)).m_materialRef != nullptr;
}


// Sorts each piece of cell boundary into a line type and joins equal neighbours into one line.
// Types: 0 no line, 1 outer edge without a boundary flag, 2 outer edge with one, 3 change of
// material, 4 contact condition. The assignment grid must be current.
void HyrConstructionGraphicsView::updateBoundaryLines() {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	const std::vector<HYGRION::Assignment> & assignments = project.m_assignments.m_assignmentList;
	HYGRION::Disc::updateBoundaryIDGrid(m_columnCount, m_rowCount, m_zCount, assignments, m_boundaryIDGrid);

	for (QGraphicsLineItem * item : m_boundaryLineItems)
		delete item;
	m_boundaryLineItems.clear();

	const unsigned int z = static_cast<unsigned int>(m_zIndex);
	// boundary positions in metres for the current layout
	std::vector<double> xs(m_columnCount + 1);
	std::vector<double> ys(m_rowCount + 1);
	for (unsigned int i = 0; i <= m_columnCount; ++i)
		xs[i] = m_equidistantMode ? i * (m_xCoords.back() / m_columnCount) : m_xCoords[i];
	for (unsigned int j = 0; j <= m_rowCount; ++j)
		ys[j] = m_equidistantMode ? j * (m_yCoords.back() / m_rowCount) : m_yCoords[j];

	auto hasContact = [&](const HYGRION::SortedIndexList & side) {
		for (unsigned int idx : side)
			if (idx < assignments.size() && assignments[idx].m_type == HYGRION::Assignment::ST_CONTACTCOND)
				return true;
		return false;
	};
	// type of the boundary piece between a lower/left cell and an upper/right cell;
	// 'upperSide' is the shared side as recorded on the upper/right cell
	auto pieceType = [&](long long li, long long lj, long long ui, long long uj, bool vertical) {
		// These checks also bound the indexes: a cell with material lies inside the grid, so the
		// unsigned casts below cannot wrap.
		const bool lowerMat = hasMaterial(li, lj);
		const bool upperMat = hasMaterial(ui, uj);
		if (lowerMat && upperMat) {
			const HYGRION::Disc::AssignmentInfo & upper =
				m_assignmentGrid(static_cast<unsigned int>(ui), static_cast<unsigned int>(uj), z);
			// Contact is tested before the materials are compared, so a contact condition shows
			// even between two cells of the same material.
			if (hasContact(vertical ? upper.m_leftSideAssignments : upper.m_bottomSideAssignments))
				return 4;
			const HYGRION::Disc::AssignmentInfo & lower =
				m_assignmentGrid(static_cast<unsigned int>(li), static_cast<unsigned int>(lj), z);
			return lower.m_materialRef == upper.m_materialRef ? 0 : 3;
		}
		if (upperMat) {
			const unsigned int flags = m_boundaryIDGrid(static_cast<unsigned int>(ui), static_cast<unsigned int>(uj), z);
			// The upper/right cell meets the boundary with its left side (bit 1) or its bottom
			// side (bit 4).
			return (flags & (vertical ? 1u : 4u)) != 0 ? 2 : 1;
		}
		if (lowerMat) {
			const unsigned int flags = m_boundaryIDGrid(static_cast<unsigned int>(li), static_cast<unsigned int>(lj), z);
			// Seen from the lower/left cell the same boundary is its right side (bit 2) or its top
			// side (bit 8).
			return (flags & (vertical ? 2u : 8u)) != 0 ? 2 : 1;
		}
		return 0;
	};

	// horizontal boundaries, walked column by column
	for (unsigned int b = 0; b <= m_rowCount; ++b) {
		int runType = 0;
		unsigned int runStart = 0;
		// The loop runs one step past the last column, where type 0 closes an open run. Types 1,
		// 1, 2 in three columns give a type 1 line from xs[0] to xs[2] and a type 2 line from
		// xs[2] to xs[3].
		for (unsigned int i = 0; i <= m_columnCount; ++i) {
			const int t = i == m_columnCount ? 0 : pieceType(i, static_cast<long long>(b) - 1, i, b, false);
			if (t == runType)
				continue;
			if (runType != 0)
				addBoundaryLine(runType, xs[runStart], ys[b], xs[i], ys[b]);
			runType = t;
			runStart = i;
		}
	}
	// vertical boundaries, walked row by row
	for (unsigned int c = 0; c <= m_columnCount; ++c) {
		int runType = 0;
		unsigned int runStart = 0;
		for (unsigned int j = 0; j <= m_rowCount; ++j) {
			// For c = 0 the left cell is column -1, and for c = m_columnCount the right cell is
			// outside; hasMaterial treats both as empty, so the grid's rim is drawn as an outer
			// edge.
			const int t = j == m_rowCount ? 0 : pieceType(static_cast<long long>(c) - 1, j, c, j, true);
			if (t == runType)
				continue;
			if (runType != 0)
				addBoundaryLine(runType, xs[c], ys[runStart], xs[c], ys[j]);
			runType = t;
			runStart = j;
		}
	}
}


// Takes metres and scales them to scene units. Cosmetic pens keep the line widths in pixels at any
// zoom.
void HyrConstructionGraphicsView::addBoundaryLine(int type, double x1, double y1, double x2, double y2) {
	const double r = m_resolution;
	QPen pen(Qt::black);
	pen.setCosmetic(true);
	switch (type) {
		case 1 : pen.setStyle(Qt::DashDotDotLine); pen.setWidth(1); break;
		case 2 : pen.setStyle(Qt::SolidLine); pen.setWidth(3); break;
		case 3 : pen.setStyle(Qt::SolidLine); pen.setWidth(1); break;
		default : pen.setStyle(Qt::DashLine); pen.setWidth(3); break;
	}
	QGraphicsLineItem * line = new QGraphicsLineItem(x1 * r, y1 * r, x2 * r, y2 * r);
	line->setPen(pen);
	line->setZValue(5);
	m_scene->addItem(line);
	m_boundaryLineItems.append(line);
	// A solid white line fills the gaps of the dash pattern. It lies just below the dashes but
	// above the grid lines, which would otherwise show through, and is kept in the same list so
	// that both are removed together.
	if (type == 1) {
		QPen white(QBrush(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
		white.setCosmetic(true);
		QGraphicsLineItem * back = new QGraphicsLineItem(x1 * r, y1 * r, x2 * r, y2 * r);
		back->setPen(white);
		back->setZValue(4);
		m_scene->addItem(back);
		m_boundaryLineItems.append(back);
	}
}


// Removes the old axis first, so a repeated call rebuilds it for the current height. Line, backing
// and label exist together or not at all, and zoomChanged relies on this by testing the label
// alone. Length and label position are provisional until zoomChanged runs, which is why the
// callers here follow up with updateScene.
void HyrConstructionGraphicsView::setRotationAxisVisible(bool visible) {
	delete m_rotationAxisLine;
	delete m_rotationAxisBackLine;
	delete m_rotationAxisLabel;
	m_rotationAxisLine = nullptr;
	m_rotationAxisBackLine = nullptr;
	m_rotationAxisLabel = nullptr;
	if (!visible)
		return;
	const std::vector<double> & ySteps = HyrProjectHandler::instance().project().m_discretization.m_ySteps.m_data;
	double height = 0;
	for (double s : ySteps)
		height += s;
	const double L = 1.1 * height * m_resolution;
	m_rotationAxisLine = new QGraphicsLineItem(0, 0, 0, L);
	QPen pen(QBrush(Qt::black), 2, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin);
	pen.setCosmetic(true);
	m_rotationAxisLine->setPen(pen);
	m_rotationAxisLine->setZValue(200);
	m_rotationAxisBackLine = new QGraphicsLineItem(0, 0, 0, L);
	pen.setStyle(Qt::SolidLine);
	pen.setColor(Qt::white);
	m_rotationAxisBackLine->setPen(pen);
	m_rotationAxisBackLine->setZValue(199);
	m_scene->addItem(m_rotationAxisBackLine);
	m_scene->addItem(m_rotationAxisLine);

	m_rotationAxisLabel = new QGraphicsTextItem(tr("Rotation Axis"));
	m_rotationAxisLabel->setRotation(-90);
	// Cancels the view's vertical flip, which would mirror the text.
	m_rotationAxisLabel->setTransform(QTransform::fromScale(1, -1));
	m_scene->addItem(m_rotationAxisLabel);
}


// Dividing by the scale factor offsets the zoom: at a factor of 0.01 a marker gets a size of 600
// scene units.
void HyrConstructionGraphicsView::zoomChanged() {
	const double f = scaleFactor();
	for (QGraphicsItem * item : m_highlightItems)
		if (HyrGraphicsItemCoordinateElement * marker = qgraphicsitem_cast<HyrGraphicsItemCoordinateElement *>(item))
			marker->setSize(6 / f);
	for (QGraphicsItem * item : m_coordinateItems)
		if (HyrGraphicsItemCoordinateElement * marker = qgraphicsitem_cast<HyrGraphicsItemCoordinateElement *>(item))
			marker->setSize(6 / f);
	if (m_rotationAxisLabel == nullptr)
		return;
	QFont font;
	// Qt rejects point sizes of zero or less, which truncation would give for factors above 12.
	font.setPointSize(std::max(1, static_cast<int>(12 / f)));
	m_rotationAxisLabel->setFont(font);
	const double t = m_rotationAxisLabel->boundingRect().width() / m_resolution;
	double height = 0;
	for (double s : HyrProjectHandler::instance().project().m_discretization.m_ySteps.m_data)
		height += s;
	// The axis reaches past the grid by 1.1 label widths. With a height of 2 m and a label of 1 m
	// it ends at 3.1 m, and the label is placed at 2.1 m, just clear of the grid.
	const double d = height + 1.1 * t;
	m_rotationAxisLine->setLine(0, 0, 0, d * m_resolution);
	m_rotationAxisBackLine->setLine(0, 0, 0, d * m_resolution);
	m_rotationAxisLabel->setPos(0, (d - t) * m_resolution);
}


void HyrConstructionGraphicsView::onModified(int modificationType, void * data) {
	// an output grid goes with the output files that use it and their assignments
	if (modificationType == HYR_MODIFICATION_LIST_ITEM_REMOVED && hyrModificationValue(data) == HYR_LIST_OUTPUT_GRID)
		modificationType = HYR_MODIFICATION_ASSIGNMENTS;
	switch (modificationType) {
		case 0 : case 2 : case 3 : case 6 : case 10 : case 11 :
		case 0xFF0001 : {
			const HYGRION::Project & project = HyrProjectHandler::instance().project();
			// The axis comes before updateScene, whose call of zoomChanged gives the new label its
			// font and place.
			setRotationAxisVisible(project.m_discretization.geometry() == HYGRION::Disc::GEOMETRY_RSYM);
			updateScene();
			if (modificationType == 0xFF0001)
				QTimer::singleShot(0, this, &HyrConstructionGraphicsView::resetZoom);
		} break;
		default : break;
	}
}


void HyrConstructionGraphicsView::resetZoom() {
	if (m_xCoords.empty() || m_yCoords.empty())
		return;
	const double sceneW = m_xCoords.back() * m_resolution;
	const double sceneH = m_yCoords.back() * m_resolution;
	// The smaller ratio makes both directions fit, with 5 percent left free.
	const double s = std::min(0.95 * width() / sceneW, 0.95 * height() / sceneH);
	if (s > 0 && std::isfinite(s))
		setZoomLevel(static_cast<int>(20 * std::log10(s) - 1));
}


void HyrConstructionGraphicsView::setGridLinesVisible(bool visible) {
	if (visible != gridEnabled())
		setGridEnabled(visible);
}


void HyrConstructionGraphicsView::setEquidistantModeEnabled(bool enabled) {
	if (enabled == m_equidistantMode)
		return;
	m_equidistantMode = enabled;
	// Highlight items were placed for the old layout, so they are cleared before the switch takes
	// effect in the scene.
	highlightAssignments(std::vector<HYGRION::Assignment>());
	if (HyrProjectHandler::instance().isValid()) {
		setRotationAxisVisible(HyrProjectHandler::instance().project().m_discretization.geometry()
							   == HYGRION::Disc::GEOMETRY_RSYM);
		updateScene();
	}
}


void HyrConstructionGraphicsView::setDiscretizationGridVisible(bool visible) {
	if (visible == m_discretizationGridVisible)
		return;
	m_discretizationGridVisible = visible;
	// Existing lines are only shown or hidden; updateScene applies the stored flag to the lines it
	// creates later.
	for (QGraphicsItem * item : m_gridLineItems)
		item->setVisible(visible);
}


void HyrConstructionGraphicsView::setZIndex(int zIndex) {
	// The index is zero-based and not checked here; updateScene sets it back to 0 if the grid has
	// no such slice.
	m_zIndex = zIndex;
	updateScene();
}


// Fits the grid into the view, centres the scroll bars and returns which directions counted: 0
// width, 1 height, 2 both.
int HyrConstructionGraphicsView::zoomToFit() {
	const HYGRION::Disc & disc = HyrProjectHandler::instance().project().m_discretization;
	// a hidden scroll bar takes no room (its widget keeps a size of its own while hidden)
	const int vBar = verticalScrollBar()->isVisibleTo(this) ? verticalScrollBar()->width() : 0;
	const int hBar = horizontalScrollBar()->isVisibleTo(this) ? horizontalScrollBar()->height() : 0;
	const double availableWidth = 0.95 * (width() - vBar);
	const double availableHeight = 0.95 * (height() - hBar);
	double xSum = 0;
	for (double s : disc.m_xSteps.m_data)
		xSum += s;
	double ySum = 0;
	for (double s : disc.m_ySteps.m_data)
		ySum += s;
	int kind = 2;
	double scale;
	// A single step of exactly 1 m marks a direction that is ignored for the fit. If both
	// directions are like this, y is tested first and the width decides.
	if (disc.m_ySteps.size() == 1 && disc.m_ySteps.m_data[0] == 1.0) {
		kind = 0;
		scale = availableWidth / (xSum * SceneResolution);
	}
	else if (disc.m_xSteps.size() == 1 && disc.m_xSteps.m_data[0] == 1.0) {
		kind = 1;
		scale = availableHeight / (ySum * SceneResolution);
	}
	else {
		scale = std::min(availableWidth / (xSum * m_resolution), availableHeight / (ySum * m_resolution));
	}
	// a grid without width (no steps, zero widths) keeps the zoom
	if (scale > 0 && std::isfinite(scale))
		setZoomLevel(static_cast<int>(std::floor(20 * std::log10(scale))));
	QScrollBar * v = verticalScrollBar();
	v->setValue(static_cast<int>(v->minimum() + (v->maximum() - v->minimum()) * 0.5));
	QScrollBar * h = horizontalScrollBar();
	h->setValue(static_cast<int>(h->minimum() + (h->maximum() - h->minimum()) * 0.5));
	return kind;
}


// Returns metres from the true coordinates, in equidistant mode too. The right and top cells are
// included, hence the + 1: with boundaries 0, 1, 3 the range from column 1 to column 1 starts at 1
// and is 2 wide. The indexes must name existing cells, so a cleared selection must not be passed.
QRectF HyrConstructionGraphicsView::cellRangeToRect(const KOR::rectangle<unsigned int> & cells) const {
	return QRectF(m_xCoords[cells.left], m_yCoords[cells.bottom],
				  m_xCoords[cells.right + 1] - m_xCoords[cells.left],
				  m_yCoords[cells.top + 1] - m_yCoords[cells.bottom]);
}
