/*
 * Turns a drawing-data collection into graphics items and keeps them in step with visibilities,
 * styles, label properties and the user's selection. setDataCollection() and
 * setObjectVisibilities() clear the scene and run createItems(), which adds materials, then edges,
 * areas and measurement chains. Edges between materials are derived from the placed material items
 * and written back into the collection, so a build changes data that the caller handed in.
 * Positions depend on the scale factor, which has to be set before a build. Measurement chains are
 * kept in a member list that outlasts their items.
 */
#include "V2D_GraphicsScene2D.h"

#include <algorithm>
#include <set>

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <QtVela_Assert.h>

#include "V2D_AreaAssignmentGraphicsItem.h"
#include "V2D_ConstructionViewSetup2D.h"
#include "V2D_DataCollection2D.h"
#include "V2D_EdgeGraphicsItem.h"
#include "V2D_MaterialAssignmentGraphicsItem.h"
#include "V2D_MeasurementChainGraphicsItem.h"
#include "V2D_SceneXML.h"

namespace V2D {

GraphicsScene2D::GraphicsScene2D(QPaintDevice * device, DataCollection2D * data, bool onScreen, QObject * parent) :
	QGraphicsScene(parent),
	m_paintDevice(device),
	m_onScreen(onScreen)
{
	// Queued signal connections look argument types up by name, so these names have to match the
	// spelling used in signal and slot declarations.
	qRegisterMetaType<QList<QGraphicsItem *>>("QList<QGraphicsItem*>");
	qRegisterMetaType<ObjectVisibilities>("V2D::ObjectVisibilities");
	qRegisterMetaType<AreaStyleMap>("std::map<QString,V2D::AreaStyle>");
	qRegisterMetaType<MeasurementChainProperties>("V2D::MeasurementChainProperties");
	// Comes last because it already builds the items and asks whether the scene is on screen.
	setDataCollection(data);
}


GraphicsScene2D::~GraphicsScene2D() {
	// Clearing a scene can emit signals such as selectionChanged(). Blocking them first keeps
	// receivers from being called while the scene is being torn down.
	blockSignals(true);
	clear();
}


void GraphicsScene2D::setDataCollection(DataCollection2D * data) {
	// The old items go before the pointer changes. With null data the scene stays empty and the
	// colour maps keep their previous entries, which the next collection replaces.
	clear();
	m_data = data;
	if (m_data != nullptr) {
		m_outputColors = m_data->outputColors();
		m_sourceColors = m_data->fieldConditionColors();
		m_initialColors = m_data->initialConditionColors();
	}
	createItems();
}


// The position carries the place and the rectangle only the size, starting at 0, 0. A range with
// its corner at (100, 50) and a size of 200 x 80 mm gives, at scale 0.5, position (50, 25) and
// size 100 x 40. The caller makes sure that there is data.
void GraphicsScene2D::placeRectItem(QGraphicsRectItem * item, int xStart, int yStart, int xEnd, int yEnd) const {
	const QRectF r = m_data->grid().cellRect(xStart, yStart, xEnd, yEnd);
	item->setPos(m_scaleFactor * r.topLeft());
	item->setRect(0, 0, m_scaleFactor * r.width(), m_scaleFactor * r.height());
}


// Adds to what the scene holds, so callers clear it first; otherwise materials, edges and areas
// would appear twice. Chain items are the exception, as createMeasurementChainItems() removes the
// old ones itself.
void GraphicsScene2D::createItems() {
	if (m_data == nullptr)
		return;
	// the generated edges of an earlier build go: every build generates them anew
	m_data->removeGeneratedEdges();
	// Hiding the materials also drops the generated edges, since those are found by searching the
	// scene for material items.
	if (m_visibilities[OBJ_Materials] != OV_Hidden) {
		for (const MaterialAssignment & m : m_data->materialAssignments()) {
			MaterialAssignmentGraphicsItem * item = new MaterialAssignmentGraphicsItem(m);
			placeRectItem(item, m.m_xStart, m.m_yStart, m.m_xEnd, m.m_yEnd);
			item->setGreyed(m_visibilities[OBJ_Materials] == OV_Greyed);
			addItem(item);
		}
		// All material items have to be placed by now: the neighbour search sees nothing but items
		// that are already in the scene.
		createGeneratedEdges();
	}
	// Runs after the generated edges were appended to the collection, so that they get their line
	// items in the same pass.
	createEdgeItems();
	createAreaAssignmentItemsFromConstruction();
	createMeasurementChainItems();
	// Fitting has to wait for the chain items, whose extent counts as content.
	if (m_onScreen && m_frameRect.width() > 0 && m_frameRect.height() > 0)
		fitSceneRect();
	else
		setSceneRect(m_frameRect);	// a null rectangle leaves the scene rectangle automatic
	update();
}


void GraphicsScene2D::createGeneratedEdges() {
	if (m_data->grid().isEmpty())
		return;
	// The list is a snapshot of the items. Each material is examined on four sides, so a shared
	// border is met from both of its materials, for instance as the Right side of one and as the
	// Left side of the other.
	const QList<QGraphicsItem *> all = items(Qt::DescendingOrder);
	for (QGraphicsItem * item : all) {
		if (item->type() != MaterialAssignmentGraphicsItem::Type)
			continue;
		const MaterialAssignmentGraphicsItem * material = static_cast<MaterialAssignmentGraphicsItem *>(item);
		for (int direction : { Edge::ED_Top, Edge::ED_Bottom, Edge::ED_Left, Edge::ED_Right })
			createNeighbourEdgesOfSide(material, direction);
	}
}


// Returns a thin band just outside one side of the item. With a smallest cell of 10 mm and scale
// factor 2 the band is 10 scene units deep, half of that cell's 20 units, so it cannot reach past
// a direct neighbour into the cell behind it. An unknown direction gives an empty rectangle.
QRectF GraphicsScene2D::neighbourSearchRect(const MaterialAssignmentGraphicsItem * item, int direction) const {
	if (m_data == nullptr || m_data->grid().isEmpty() || item == nullptr)
		return QRectF(0, 0, 0, 0);
	// half the smallest cell, in scene units
	const double b = 0.5 * m_data->grid().minCellSize() * m_scaleFactor;
	const QRectF r = item->boundingRect().translated(item->pos());
	switch (direction) {
		// On screen the upper side is the one with the larger y, so the band starts at bottom();
		// in a print it ends at top().
		case Edge::ED_Top:
			return m_onScreen ? QRectF(r.left(), r.bottom(), r.width(), b) : QRectF(r.left(), r.top() - b, r.width(), b);
		case Edge::ED_Bottom:
			return m_onScreen ? QRectF(r.left(), r.top() - b, r.width(), b) : QRectF(r.left(), r.bottom(), r.width(), b);
		case Edge::ED_Left:
			return QRectF(r.left() - b, r.top(), b, r.height());
		case Edge::ED_Right:
			return QRectF(r.right(), r.top(), b, r.height());
		default:
			return QRectF(0, 0, 0, 0);
	}
}


// Compares one side of a material with the materials touching it and records where it borders on
// another material and where it is open. The results go into the collection as black edges; no
// item is created here.
void GraphicsScene2D::createNeighbourEdgesOfSide(const MaterialAssignmentGraphicsItem * item, int direction) {
	if (m_data == nullptr || item == nullptr)
		return;
	int first = 0;
	// An end below the start stands for an empty side, which the test below leaves without adding
	// anything.
	int last = -1;
	int line = 0;
	item->materialAssignment().sideRange(direction, m_onScreen, first, last, line);
	if (last < first)
		return;
	const bool alongX = direction == Edge::ED_Top || direction == Edge::ED_Bottom;
	// Top and Bottom sides run along the columns, Left and Right sides along the rows. The other
	// axis keeps the fixed index 'line', so start and end coincide there.
	auto addEdge = [&](int type, int from, int to) {
		if (alongX)
			m_data->addEdge(Edge(direction, type, QColor(Qt::black), from, line, to, line));
		else
			m_data->addEdge(Edge(direction, type, QColor(Qt::black), line, from, line, to));
	};

	// Holds the side's cells that have no neighbour yet. For a side 0..3 and one neighbour
	// covering 2..5, the overlap 2..3 becomes an AssignmentInterface edge; erasing 2..5 removes 2
	// and 3 and has no effect for 4 and 5; the remaining cells 0 and 1 give the OpenInterface edge
	// 0..1.
	std::set<int> uncovered;
	for (int i = first; i <= last; ++i)
		uncovered.insert(i);
	// items that only touch the band are no candidates: the item itself never is
	const QList<QGraphicsItem *> candidates = items(neighbourSearchRect(item, direction), Qt::IntersectsItemShape,
												   Qt::DescendingOrder, QTransform());
	for (QGraphicsItem * candidate : candidates) {
		if (candidate == item || candidate->type() != MaterialAssignmentGraphicsItem::Type)
			continue;
		const MaterialAssignment & neighbour = static_cast<MaterialAssignmentGraphicsItem *>(candidate)->materialAssignment();
		int nFirst = 0;
		int nLast = -1;
		int nLine = 0;
		neighbour.sideRange(direction, m_onScreen, nFirst, nLast, nLine);
		// Both ranges are inclusive, so the overlap is empty exactly when its start exceeds its
		// end.
		const int lo = std::max(first, nFirst);
		const int hi = std::min(last, nLast);
		// a neighbour that only meets a corner shares no cell of the side
		if (lo > hi)
			continue;
		addEdge(Edge::ET_AssignmentInterface, lo, hi);
		for (int i = nFirst; i <= nLast; ++i)
			uncovered.erase(i);
	}
	if (!uncovered.empty())
		addEdge(Edge::ET_OpenInterface, *uncovered.begin(), *uncovered.rbegin());
}


void GraphicsScene2D::createEdgeItems() {
	const SketchGrid & grid = m_data->grid();
	if (grid.isEmpty())
		return;
	for (const Edge & edge : m_data->edges()) {
		bool greyed = false;
		// Interfaces and contact conditions each follow a visibility of their own. Other types,
		// the generated ones among them, are neither skipped nor greyed here.
		if (edge.type() == Edge::ET_Boundary) {
			if (m_visibilities[OBJ_Interfaces] == OV_Hidden)
				continue;
			greyed = m_visibilities[OBJ_Interfaces] == OV_Greyed;
		}
		else if (edge.type() == Edge::ET_Contact) {
			if (m_visibilities[OBJ_ContactConditions] == OV_Hidden)
				continue;
			greyed = m_visibilities[OBJ_ContactConditions] == OV_Greyed;
		}
		EdgeGraphicsItem * item = new EdgeGraphicsItem(edge);
		item->setGreyed(greyed);
		const QRectF r = grid.cellRect(edge.xStart(), edge.yStart(), edge.xEnd(), edge.yEnd());
		// The line is given relative to this corner. For a scaled range of 100 x 40 in a grid that
		// is not mirrored, Top runs from (0, 40) to (100, 40) and Right from (100, 0) to (100,
		// 40).
		item->setPos(m_scaleFactor * r.topLeft());
		const double w = m_scaleFactor * r.width();
		const double h = m_scaleFactor * r.height();
		// the upper side of the cells: the larger y on screen (the view turns y upwards), the
		// smaller y in a mirrored grid (y downwards)
		const double upper = grid.isMirrored() ? 0 : h;
		const double lower = grid.isMirrored() ? h : 0;
		switch (edge.direction()) {
			case Edge::ED_Top:		item->setLine(0, upper, w, upper); break;
			case Edge::ED_Bottom:	item->setLine(0, lower, w, lower); break;
			case Edge::ED_Left:		item->setLine(0, 0, 0, h); break;
			case Edge::ED_Right:	item->setLine(w, 0, w, h); break;
			default:				item->setLine(QLineF()); break;
		}
		addItem(item);
	}
}


// A style found by name is taken whole, and the project colour is not consulted. Without one, the
// result is a hatched default whose yellow gives way to the project colour if the name has one.
AreaStyle GraphicsScene2D::lookupStyle(const QString & name, const AreaStyleMap & styles,
									   const std::map<QString, QColor> & colors)
{
	const auto style = styles.find(name);
	if (style != styles.end())
		return style->second;
	AreaStyle result(QColor(Qt::yellow), 120, Qt::BDiagPattern, true);
	const auto color = colors.find(name);
	if (color != colors.end())
		result.m_color = color->second;
	return result;
}


void GraphicsScene2D::createAreaAssignmentItemsFromConstruction() {
	if (m_data == nullptr || m_data->grid().isEmpty())
		return;
	struct Group {
		int									visibility;
		const std::vector<AreaAssignment> &	areas;
		const AreaStyleMap &				styles;
		const std::map<QString, QColor> &	colors;
		const char *						warning;
	};
	// The entries refer to members and to lists of the collection instead of copying them, so they
	// hold just for this call. The null text for outputs means that no warning is given for them.
	const Group groups[] = {
		{ m_visibilities[OBJ_FieldConditions], m_data->fieldConditionAreas(), m_sourceStyles, m_sourceColors,
		  QT_TR_NOOP("No source areas were added although %1 source assignments exist.") },
		{ m_visibilities[OBJ_InitialConditions], m_data->initialConditionAreas(), m_initialStyles, m_initialColors,
		  QT_TR_NOOP("No initial-condition areas were added although %1 assignments exist.") },
		{ m_visibilities[OBJ_Outputs], m_data->outputAreas(), m_outputStyles, m_outputColors, nullptr }
	};
	for (const Group & group : groups) {
		if (group.visibility == OV_Hidden)
			continue;
		// larger areas first, so that smaller ones lie above them
		std::vector<AreaAssignment> sorted = group.areas;
		// Both ends count: columns 0..2 and rows 0..1 give 3 * 2 = 6 cells. Widening to long long
		// before subtracting keeps large indices from overflowing int.
		auto cells = [](const AreaAssignment & a) {
			return (static_cast<long long>(a.m_xEnd) - a.m_xStart + 1) * (static_cast<long long>(a.m_yEnd) - a.m_yStart + 1);
		};
		// Areas of equal size are ordered by name, and those with equal names keep their list
		// order, so repeated builds stack them alike.
		std::stable_sort(sorted.begin(), sorted.end(), [&cells](const AreaAssignment & a, const AreaAssignment & b) {
			const long long ca = cells(a);
			const long long cb = cells(b);
			if (ca != cb)
				return ca > cb;
			return a.m_name < b.m_name;
		});
		// The warning depends on this count: it appears when a group has records but not one of
		// them is valid. A hidden group has been skipped before and stays silent.
		int added = 0;
		for (const AreaAssignment & area : sorted) {
			if (!area.m_valid)
				continue;
			// The assignment type serves as the item's kind, by which setAreaStyles() later picks
			// the matching styles.
			AreaAssignmentGraphicsItem * item = new AreaAssignmentGraphicsItem(area, area.m_type);
			item->setGreyed(group.visibility == OV_Greyed);
			item->setStyle(lookupStyle(area.m_name, group.styles, group.colors));
			placeRectItem(item, area.m_xStart, area.m_yStart, area.m_xEnd, area.m_yEnd);
			addItem(item);
			++added;
		}
		if (!group.areas.empty() && added == 0 && group.warning != nullptr) {
			// QT_TR_NOOP only marked the text for translation; the lookup happens here, before the
			// number is inserted.
			KOR::KOR_Message(tr(group.warning).arg(static_cast<int>(group.areas.size())).toStdString(),
							 KOR::MSG_WARNING, "[V2D::GraphicsScene2D::createAreaAssignmentItemsFromConstruction]", -1);
		}
	}
	// marked areas ignore the visibilities
	for (const MarkedArea & area : m_data->markedAreas()) {
		// Skips ranges that start below 0 or end before they start. A single cell, with equal
		// start and end, is drawn.
		if (area.m_xStart < 0 || area.m_xEnd < area.m_xStart || area.m_yStart < 0 || area.m_yEnd < area.m_yStart)
			continue;
		// Kind 6 sets marked areas apart from areas of the project, so that setAreaStyles() can
		// pass over them.
		AreaAssignmentGraphicsItem * item = new AreaAssignmentGraphicsItem(area, 6);
		item->setStyle(area.m_style);
		placeRectItem(item, area.m_xStart, area.m_yStart, area.m_xEnd, area.m_yEnd);
		addItem(item);
	}
}


// Collects the items anew on each call, topmost first. The result is a separate list, so a caller
// may delete items while going through it.
QList<MeasurementChainGraphicsItem *> GraphicsScene2D::chainItems() const {
	QList<MeasurementChainGraphicsItem *> result;
	const QList<QGraphicsItem *> all = items(Qt::DescendingOrder);
	for (QGraphicsItem * item : all)
		if (item->type() == MeasurementChainGraphicsItem::Type)
			result.append(static_cast<MeasurementChainGraphicsItem *>(item));
	return result;
}


void GraphicsScene2D::createMeasurementChainItems() {
	const QList<MeasurementChainGraphicsItem *> old = chainItems();
	for (MeasurementChainGraphicsItem * item : old) {
		// removeItem() hands ownership back to the caller, which is why the delete has to follow.
		removeItem(item);
		delete item;
	}
	int horizontal = 0;
	int vertical = 0;
	for (const MeasurementChain & chain : m_measurementChains) {
		// Each orientation has its own count: a horizontal, a vertical and another horizontal
		// chain get the numbers 1, 1 and 2.
		const int number = chain.orientation() == MeasurementChain::MC_Horizontal ? ++horizontal : ++vertical;
		addMeasurementChainItem(chain, number);
	}
	update();
}


void GraphicsScene2D::applyLabelProperties(MeasurementChainGraphicsItem * item) const {
	item->setDistance(m_labelProperties.m_space);
	item->setLineWidth(m_labelProperties.m_lineWidth);
	item->setFontSize(m_labelProperties.m_fontSize);
	item->setUnit(m_labelProperties.m_unit);
}


// Returns null when there is no grid to measure. The chain itself stays in the member list, so a
// later build with data can still show it. Otherwise the scene owns the returned item.
MeasurementChainGraphicsItem * GraphicsScene2D::addMeasurementChainItem(const MeasurementChain & chain, int number) {
	if (m_data == nullptr || m_data->grid().isEmpty())
		return nullptr;
	MeasurementChainGraphicsItem * item = new MeasurementChainGraphicsItem(chain, m_data->grid(), m_onScreen, number,
																		   m_scaleFactor, m_labelScaleFactor);
	applyLabelProperties(item);
	addItem(item);
	return item;
}


// The smaller ratio wins, so that the grid fits in both directions. A frame of 800 x 600 and a
// grid of 4000 x 2000 mm give min(600 / 2000, 800 / 4000) = 0.2. Prints, missing data and empty
// rectangles give 1.
double GraphicsScene2D::computeScaleFactor() const {
	if (!m_onScreen || m_data == nullptr)
		return 1.0;
	const QRectF total = m_data->grid().totalRect();
	if (m_frameRect.width() > 0 && m_frameRect.height() > 0 && total.width() > 0 && total.height() > 0)
		return std::min(m_frameRect.height() / total.height(), m_frameRect.width() / total.width());
	return 1.0;
}


QRectF GraphicsScene2D::contentRect() const {
	QRectF content(0, 0, 0, 0);
	if (m_data != nullptr) {
		const QRectF total = m_data->grid().totalRect();
		content = QRectF(0, 0, m_scaleFactor * total.width(), m_scaleFactor * total.height());
	}
	// Chains may reach beyond the grid, so the content can start at negative coordinates.
	for (const MeasurementChainGraphicsItem * item : chainItems())
		content = content.united(item->sceneBoundingRect());
	return content;
}


// Resizes the scene rectangle to the content while keeping its proportion of width to height.
void GraphicsScene2D::fitSceneRect() {
	const QRectF s = sceneRect();
	const QRectF c = contentRect();
	// Keeps empty rectangles, and sizes that are not numbers, away from the divisions below.
	if (!(s.width() > 0 && s.height() > 0 && c.width() > 0 && c.height() > 0))
		return;
	// For a scene rectangle of 800 x 600 and content of 1000 x 600 starting at (-100, 0), f is
	// min(0.8, 1) = 0.8 and the new size 1000 x 750. On screen the corner is first placed at
	// (-300, -75); the right end 700 then falls short of the content's 900, so the rectangle moves
	// right until it starts at (-100, -75).
	const double f = std::min(s.width() / c.width(), s.height() / c.height());
	const QSizeF size(s.width() / f, s.height() / f);
	QPointF topLeft = c.topLeft();
	if (m_onScreen)
		topLeft = QPointF(c.left() - (size.width() - s.width()), c.top() - (size.height() - s.height()) / 2);
	QRectF fitted(topLeft, size);
	// the rectangle is at least as large as the content; where the placement above leaves part of
	// the content outside (the current rectangle narrower or lower than the content), it is moved
	// by the least distance that shows all of it
	if (fitted.right() < c.right())
		fitted.moveRight(c.right());
	if (fitted.left() > c.left())
		fitted.moveLeft(c.left());
	if (fitted.bottom() < c.bottom())
		fitted.moveBottom(c.bottom());
	if (fitted.top() > c.top())
		fitted.moveTop(c.top());
	setSceneRect(fitted);
	// Remembered because other methods set the scene rectangle or compute the scale from this
	// member.
	m_frameRect = fitted;
}


// Stores everything that shapes the items first and calls setDataCollection() last, since that
// call builds the scene from these members. The setters in between still act on the items of the
// previous data, which the final call clears.
void GraphicsScene2D::setupForReport(QPoint topLeft, QPoint bottomRight, QPaintDevice * device,
									 DataCollection2D * data, const ConstructionViewSetup2D & setup)
{
	QTVELA_ASSERT(device != nullptr);
	m_paintDevice = device;
	// The lower limit keeps the label factor positive even for a setting of zero or less.
	m_labelScaleFactor = std::max(setup.m_settings.m_reportLabelScaleFactor, 0.1);
	// The corners are inclusive, hence the added 1: (0, 0) to (799, 599) is a frame of 800 x 600.
	m_frameRect = QRectF(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x() + 1, bottomRight.y() - topLeft.y() + 1);
	m_scaleFactor = computeScaleFactor();
	const ConstructionViewSettings & settings = setup.m_settings;
	setSceneOptions(settings.m_sceneOptions);
	setMCProperties(settings.m_measurementChainProperties);
	setAreaStyles(settings.m_outputStyles, settings.m_sourceStyles, settings.m_initialStyles);
	// the chains name records of the data the scene is built from
	m_measurementChains.clear();
	// Turning a stored chain into a drawable one takes a collection, so without data the list
	// stays empty.
	if (data != nullptr)
		for (const MeasurementChainInfo & info : settings.m_measurementChains)
			m_measurementChains.push_back(MeasurementChain::fromInfo(info, *data));
	setDataCollection(data);
}


// Leaves visibilities, styles, label properties and the chain list as they are, unlike
// setupForReport(). Chains already in the list get new items in the build at the end.
void GraphicsScene2D::setup(QPoint topLeft, QPoint bottomRight, QPaintDevice * device, DataCollection2D * data,
							double scale)
{
	QTVELA_ASSERT(device != nullptr);
	m_paintDevice = device;
	m_labelScaleFactor = 1.0;
	m_frameRect = QRectF(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x() + 1, bottomRight.y() - topLeft.y() + 1);
	m_scaleFactor = scale;
	m_scaleFactor = computeScaleFactor();
	setDataCollection(data);
}


// Takes the options over without rebuilding: new visibilities reach the existing items only with a
// later build, while grid and background colours are read at the next repaint.
void GraphicsScene2D::setSceneOptions(const SceneOptions & options) {
	setGridVisible(options.m_gridVisible);
	m_gridColor = options.m_gridColor;
	m_backgroundColor = options.m_backgroundColor;
	m_visibilities = options.m_objectVisibilities;
	if (m_onScreen)
		fitSceneRect();
	else
		setSceneRect(m_frameRect);
	// Reporting the whole scene rectangle as changed asks connected views to redraw all of it,
	// background included.
	emit changed(QList<QRectF>() << sceneRect());
}


// Replaces the list but not the items on display; createMeasurementChainItems() brings them into
// line. Without data the list is left empty.
void GraphicsScene2D::setMeasurementChains(const std::vector<MeasurementChainInfo> & infos) {
	m_measurementChains.clear();
	if (m_data == nullptr)
		return;
	for (const MeasurementChainInfo & info : infos)
		m_measurementChains.push_back(MeasurementChain::fromInfo(info, *m_data));
}


std::vector<MeasurementChainInfo> GraphicsScene2D::measurementChainInfos() const {
	std::vector<MeasurementChainInfo> infos;
	for (const MeasurementChain & chain : m_measurementChains)
		infos.push_back(chain.toInfo());
	return infos;
}


// Builds a chain from the current selection, materials before edges. Within each kind the order is
// that of selectedItems(), which Qt leaves unspecified.
void GraphicsScene2D::createMeasurementChain(int orientation) {
	MeasurementChain chain(orientation);
	const std::vector<MaterialAssignment> materials = selectedMaterialAssignments();
	const std::vector<Edge> edges = selectedEdges();
	// An empty selection adds no chain and is reported as a status message instead.
	if (materials.empty() && edges.empty()) {
		emit statusMessageChanged(
				tr("No material assignment or edge selected. Please select before creating measurement chain!"));
		return;
	}
	for (const MaterialAssignment & m : materials)
		chain.addElement(MeasurementChainElement(m));
	for (const Edge & e : edges)
		chain.addElement(MeasurementChainElement(e));
	addMeasurementChain(chain);
	update();
}


void GraphicsScene2D::addMeasurementChain(const MeasurementChain & chain) {
	m_measurementChains.push_back(chain);
	const int orientation = chain.orientation() == MeasurementChain::MC_Horizontal ? MeasurementChain::MC_Horizontal
																					: MeasurementChain::MC_Vertical;
	// The new chain is already in the list and counts itself: with two horizontal chains present,
	// a third one gets the number 3.
	const int number = static_cast<int>(std::count_if(m_measurementChains.begin(), m_measurementChains.end(),
													  [orientation](const MeasurementChain & c) {
														  return c.orientation() == orientation;
													  }));
	addMeasurementChainItem(chain, number);
	// The new item may lie outside the current scene rectangle.
	fitSceneRect();
}


void GraphicsScene2D::deleteSelectedMeasurementChains() {
	// Works on a copy of the selection, because deleting items changes the scene's own.
	const QList<QGraphicsItem *> selected = selectedItems();
	for (QGraphicsItem * item : selected) {
		if (item->type() != MeasurementChainGraphicsItem::Type)
			continue;
		MeasurementChainGraphicsItem * chainItem = static_cast<MeasurementChainGraphicsItem *>(item);
		// The list entry is found by value through the item, so it has to be removed before the
		// item is deleted. Skipping this would bring the chain back at the next build.
		const auto it = std::find(m_measurementChains.begin(), m_measurementChains.end(), chainItem->chain());
		if (it != m_measurementChains.end())
			m_measurementChains.erase(it);
		removeItem(chainItem);
		delete chainItem;
	}
	clearSelection();
	int horizontal = 0;
	int vertical = 0;
	// The remaining items are numbered afresh for each orientation, which closes the gaps left by
	// the deleted ones.
	for (MeasurementChainGraphicsItem * item : chainItems()) {
		if (item->chain().orientation() == MeasurementChain::MC_Horizontal)
			item->setIndex(++horizontal);
		else
			item->setIndex(++vertical);
	}
	update();
}


// Appends to the existing chains, where setMeasurementChains() replaces them, and gives each new
// chain its item at once.
void GraphicsScene2D::importMeasurementChains(const std::vector<MeasurementChainInfo> & infos) {
	if (m_data == nullptr)
		return;
	for (const MeasurementChainInfo & info : infos)
		addMeasurementChain(MeasurementChain::fromInfo(info, *m_data));
	update();
}


// Adds to the current selection without clearing it, so a caller that wants this chain's elements
// alone has to clear it before.
void GraphicsScene2D::selectMeasurementChainElements(const MeasurementChain & chain) {
	const QList<QGraphicsItem *> all = items(Qt::DescendingOrder);
	const std::vector<MeasurementChainElement> elements = chain.elements();
	for (QGraphicsItem * item : all) {
		for (const MeasurementChainElement & element : elements) {
			if (element.isMaterial()) {
				if (item->type() == MaterialAssignmentGraphicsItem::Type
					&& static_cast<MaterialAssignmentGraphicsItem *>(item)->materialAssignment() == element.materialAssignment())
				{
					item->setSelected(true);
				}
			}
			else if (element.edge().isValid()) {
				// Reached by elements that are no material but hold a valid edge; an element with
				// neither selects nothing. Since the comparison ignores colour, a chain finds its
				// edge after a colour change.
				if (item->type() == EdgeGraphicsItem::Type
					&& static_cast<EdgeGraphicsItem *>(item)->edge() == element.edge())
				{
					item->setSelected(true);
				}
			}
		}
	}
}


// Returns copies of the records, not items, so the result outlasts a rebuild. The same holds for
// the edges and chains below.
std::vector<MaterialAssignment> GraphicsScene2D::selectedMaterialAssignments() const {
	std::vector<MaterialAssignment> result;
	for (QGraphicsItem * item : selectedItems())
		if (item->type() == MaterialAssignmentGraphicsItem::Type)
			result.push_back(static_cast<MaterialAssignmentGraphicsItem *>(item)->materialAssignment());
	return result;
}


std::vector<Edge> GraphicsScene2D::selectedEdges() const {
	std::vector<Edge> result;
	for (QGraphicsItem * item : selectedItems())
		if (item->type() == EdgeGraphicsItem::Type)
			result.push_back(static_cast<EdgeGraphicsItem *>(item)->edge());
	return result;
}


std::vector<MeasurementChain> GraphicsScene2D::selectedMeasurementChains() const {
	std::vector<MeasurementChain> result;
	for (QGraphicsItem * item : selectedItems())
		if (item->type() == MeasurementChainGraphicsItem::Type)
			result.push_back(static_cast<MeasurementChainGraphicsItem *>(item)->chain());
	return result;
}


// Selects every material item with exactly this name, in addition to what is selected already.
void GraphicsScene2D::selectMaterialAssignmentItems(const QString & name) {
	const QList<QGraphicsItem *> all = items();
	for (QGraphicsItem * item : all)
		if (item->type() == MaterialAssignmentGraphicsItem::Type
			&& static_cast<MaterialAssignmentGraphicsItem *>(item)->materialAssignment().m_name == name)
		{
			item->setSelected(true);
		}
}


void GraphicsScene2D::writeXML(TiXmlElement * parent) const {
	writeSceneXML(parent, m_gridVisible, m_backgroundColor, m_gridColor, m_measurementChains);
}


// Passes the members to the reader to be filled and creates no items; they follow with the next
// build. Without data nothing is read.
void GraphicsScene2D::readXML(const TiXmlElement * element) {
	if (m_data == nullptr)
		return;
	readSceneXML(element, *m_data, m_gridVisible, m_backgroundColor, m_gridColor, m_measurementChains);
}


// The cast yields null for a null scene and for a scene of another class, so an item can call this
// wherever it is placed.
void GraphicsScene2D::sendStatusMessage(QGraphicsScene * scene, const QString & message) {
	GraphicsScene2D * sketchScene = qobject_cast<GraphicsScene2D *>(scene);
	if (sketchScene != nullptr)
		sketchScene->receiveStatusMessage(message);
}


void GraphicsScene2D::setGridVisible(bool visible) {
	m_gridVisible = visible;
	update();
}


// Stores the value for chain items created later and passes it to the present ones. The setters
// for line width, unit and spacing work in the same two steps.
void GraphicsScene2D::setFontSize(int fontSize) {
	m_labelProperties.m_fontSize = fontSize;
	for (MeasurementChainGraphicsItem * item : chainItems())
		item->setFontSize(fontSize);
	update();
}


void GraphicsScene2D::setLineWidth(int lineWidth) {
	m_labelProperties.m_lineWidth = lineWidth;
	for (MeasurementChainGraphicsItem * item : chainItems())
		item->setLineWidth(lineWidth);
	update();
}


void GraphicsScene2D::setUnit(const QString & unit) {
	m_labelProperties.m_unit = unit;
	for (MeasurementChainGraphicsItem * item : chainItems())
		item->setUnit(unit);
	update();
}


void GraphicsScene2D::setSpace(int space) {
	m_labelProperties.m_space = space;
	for (MeasurementChainGraphicsItem * item : chainItems())
		item->setDistance(space);
	update();
}


void GraphicsScene2D::setMCProperties(V2D::MeasurementChainProperties properties) {
	m_labelProperties = properties;
	for (MeasurementChainGraphicsItem * item : chainItems())
		applyLabelProperties(item);
	update();
}


// The three maps have the same type, so swapped arguments would compile unnoticed: outputs come
// first, then field conditions, then initial conditions. Existing area items are restyled in
// place, without a rebuild.
void GraphicsScene2D::setAreaStyles(std::map<QString, V2D::AreaStyle> outputStyles,
									std::map<QString, V2D::AreaStyle> sourceStyles,
									std::map<QString, V2D::AreaStyle> initialStyles)
{
	m_outputStyles = outputStyles;
	m_sourceStyles = sourceStyles;
	m_initialStyles = initialStyles;
	const QList<QGraphicsItem *> all = items(Qt::DescendingOrder);
	for (QGraphicsItem * item : all) {
		if (item->type() != AreaAssignmentGraphicsItem::Type)
			continue;
		AreaAssignmentGraphicsItem * area = static_cast<AreaAssignmentGraphicsItem *>(item);
		// marked areas keep their own style and ignore the visibilities
		if (area->kind() == 6)
			continue;
		// Initial conditions are the preset, and the two other kinds replace all three choices
		// together.
		const AreaStyleMap * styles = &m_initialStyles;
		const std::map<QString, QColor> * colors = &m_initialColors;
		int visibility = m_visibilities[OBJ_InitialConditions];
		if (area->kind() == 5) {			// output
			styles = &m_outputStyles;
			colors = &m_outputColors;
			visibility = m_visibilities[OBJ_Outputs];
		}
		else if (area->kind() == 3) {		// field condition
			styles = &m_sourceStyles;
			colors = &m_sourceColors;
			visibility = m_visibilities[OBJ_FieldConditions];
		}
		area->setStyle(lookupStyle(area->name(), *styles, *colors));
		area->setGreyed(visibility == OV_Greyed);
		if (visibility == OV_Hidden)
			area->setVisible(false);
	}
	update();
}


// Rebuilds the scene, because hidden kinds have no items that could simply be shown again. The
// selection is lost with the old items, while the chains return from their list.
void GraphicsScene2D::setObjectVisibilities(V2D::ObjectVisibilities newObjectVisibilities) {
	m_visibilities = newObjectVisibilities;
	clear();
	createItems();
}


void GraphicsScene2D::receiveStatusMessage(QString message) {
	emit statusMessageChanged(message);
}


// The background colour is painted together with the grid, so a hidden grid leaves both out. The
// lines span just the exposed rectangle passed in.
void GraphicsScene2D::drawBackground(QPainter * painter, const QRectF & rect) {
	if (!m_gridVisible)
		return;
	painter->fillRect(rect, m_backgroundColor);
	if (m_data == nullptr)
		return;
	const SketchGrid & grid = m_data->grid();
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, true);
	// Width 0 makes the pen cosmetic, one pixel wide at any zoom.
	painter->setPen(QPen(m_gridColor, 0));
	const double top = rect.top();
	const double bottom = rect.top() + rect.height();
	const double left = rect.left();
	const double right = rect.left() + rect.width();
	// an empty grid has only the lines through the origin (its widths may not be millimetres)
	double x = 0;
	if (!grid.isEmpty()) {
		// Each pass draws the left border of a column; the line after the loop closes the last
		// one.
		for (double w : grid.columnWidths()) {
			painter->drawLine(QLineF(x, top, x, bottom));
			x += m_scaleFactor * w;
		}
	}
	painter->drawLine(QLine(static_cast<int>(x), static_cast<int>(top), static_cast<int>(x), static_cast<int>(bottom)));
	// the lines between rows: in a mirrored grid the rows are stacked from the bottom up
	const double height = m_scaleFactor * grid.totalHeight();
	const bool mirrored = grid.isMirrored();
	double y = 0;
	if (!grid.isEmpty()) {
		for (double h : grid.rowWidths()) {
			// In a mirrored grid the first row lies at the bottom. Rows of 20 and 30 mm at scale 1
			// give a height of 50 and lines at 50 and 30, and the closing line falls on 0.
			const double at = mirrored ? height - y : y;
			painter->drawLine(QLineF(left, at, right, at));
			y += m_scaleFactor * h;
		}
	}
	const double lastY = mirrored ? height - y : y;
	painter->drawLine(QLine(static_cast<int>(left), static_cast<int>(lastY), static_cast<int>(right),
							static_cast<int>(lastY)));
	painter->restore();
}


void GraphicsScene2D::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	// the right button belongs to the view (panning)
	if (event->button() == Qt::RightButton) {
		event->ignore();
		return;
	}
	QGraphicsItem * item = itemAt(event->scenePos(), QTransform());
	// greyed materials win over the areas, edges and chains above them
	if (m_visibilities[OBJ_Materials] == OV_Greyed) {
		// The list runs from the top down, so the first material found is the uppermost one under
		// the pointer. If there is none, the item found before is kept.
		const QList<QGraphicsItem *> under = items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder,
												   QTransform());
		for (QGraphicsItem * candidate : under) {
			if (candidate->type() == MaterialAssignmentGraphicsItem::Type) {
				item = candidate;
				break;
			}
		}
	}
	const bool shift = event->modifiers() & Qt::ShiftModifier;
	const bool ctrl = event->modifiers() & Qt::ControlModifier;
	const bool selectable = item != nullptr && (item->flags() & QGraphicsItem::ItemIsSelectable);
	// A plain press replaces the selection, and on empty ground it just clears it. Shift adds the
	// item, Shift with Ctrl takes it out, and Ctrl alone counts as a plain press.
	if (!shift) {
		clearSelection();
		if (selectable)
			item->setSelected(true);
	}
	else if (selectable) {
		item->setSelected(true);
		if (ctrl)
			item->setSelected(false);
	}
	// The items receive the press after the selection is settled; those that accept it without
	// their base class leave it unchanged.
	QGraphicsScene::mousePressEvent(event);
	event->accept();
}


void GraphicsScene2D::mouseReleaseEvent(QGraphicsSceneMouseEvent * event) {
	if (event->button() != Qt::RightButton)
		event->accept();
	// The release is not delivered to the items (their own handling would change the selection
	// again), but the item that took the press gives up the mouse once no button is held:
	// otherwise it would receive every later press and move, and hovering would stop.
	if (event->buttons() == Qt::NoButton && mouseGrabberItem() != nullptr)
		mouseGrabberItem()->ungrabMouse();
}


// The second press of a double click arrives here. It is not passed on, so it reaches no item and
// leaves the selection of the first press alone.
void GraphicsScene2D::mouseDoubleClickEvent(QGraphicsSceneMouseEvent * event) {
	if (event->button() != Qt::RightButton)
		event->accept();
}


// Acts on release, so holding the key down does not delete before it is let go. Other keys have no
// effect here.
void GraphicsScene2D::keyReleaseEvent(QKeyEvent * event) {
	if (event->key() == Qt::Key_Delete)
		deleteSelectedMeasurementChains();
}

} // namespace V2D
