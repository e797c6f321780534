// Mouse work of the 2D construction input: material drags from the list, selection, moving and
// resizing of rectangles with snapping, guides from the rulers and at an offset, guide drags,
// panning, wheel and rubber-band zoom.

#include "HyrInput2DConstructionDialog.h"
#include "ui_HyrInput2DConstructionDialog.h"

#include <cmath>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <QtVela_NumberInputDialog.h>
#include <QtVela_RefusedInput.h>
#include <QtVela_ValidatingLineEdit.h>

namespace {

/*! Position changes at or below this count as no change, m. */
const double MOVE_EPS = 1e-10;
/*! The smallest side a corner drag leaves, m. */
const double MIN_SIDE = 0.01;
/*! Reach of the hit test: corners, and sides, px. */
const double CORNER_REACH = 6;
const double SIDE_REACH = 4;

// lround() rounds to the nearest pixel, also below zero: 10.6 becomes 11 and -0.6 becomes -1,
// where a plain cast would give 10 and 0.
QPoint rounded(const QPointF & p) {
	return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

bool isCorner(HyrInput2DConstructionDialog::handle_t h) {
	return h == HyrInput2DConstructionDialog::HT_TOP_LEFT || h == HyrInput2DConstructionDialog::HT_TOP_RIGHT
		   || h == HyrInput2DConstructionDialog::HT_BOTTOM_LEFT || h == HyrInput2DConstructionDialog::HT_BOTTOM_RIGHT;
}

} // namespace


// *** Hit test and snapping ***

HyrInput2DConstructionDialog::Hit HyrInput2DConstructionDialog::hitTest(const QPointF & p) const {
	// The test runs in scene pixels, not in metres, so a handle has the same reach under the mouse
	// at any zoom. The layout is fetched once and used for the whole loop.
	const ViewLayout layout = currentLayout();
	// The list is searched from its end, so where rectangles overlap, the one added later gets the
	// hit.
	for (int i = static_cast<int>(m_rects.size()) - 1; i >= 0; --i) {
		const QRectF r = layout.sceneRect(m_originX, m_originY, m_rects[static_cast<std::size_t>(i)]);
		if (!r.adjusted(-SIDE_REACH, -SIDE_REACH, SIDE_REACH, SIDE_REACH).contains(p))
			continue;
		// Corners are tested before sides because the two reaches overlap: a point 3 px from the
		// left side and 3 px from the top is about 4.2 px from the corner and counts as the
		// corner. On a tiny rectangle, where several corners are in reach, the order of the tests
		// decides and the top left one wins.
		const auto near = [&p](const QPointF & c) { return std::hypot(p.x() - c.x(), p.y() - c.y()) <= CORNER_REACH; };
		Hit hit;
		hit.m_index = i;
		// scene y grows downward: the upper edge (y + height) is the scene rectangle's top
		if (near(r.topLeft()))
			hit.m_handle = HT_TOP_LEFT;
		else if (near(r.topRight()))
			hit.m_handle = HT_TOP_RIGHT;
		else if (near(r.bottomLeft()))
			hit.m_handle = HT_BOTTOM_LEFT;
		else if (near(r.bottomRight()))
			hit.m_handle = HT_BOTTOM_RIGHT;
		else if (std::fabs(p.x() - r.left()) <= SIDE_REACH && p.y() >= r.top() - SIDE_REACH && p.y() <= r.bottom() + SIDE_REACH)
			hit.m_handle = HT_LEFT;
		else if (std::fabs(p.x() - r.right()) <= SIDE_REACH && p.y() >= r.top() - SIDE_REACH && p.y() <= r.bottom() + SIDE_REACH)
			hit.m_handle = HT_RIGHT;
		else if (std::fabs(p.y() - r.top()) <= SIDE_REACH && p.x() >= r.left() - SIDE_REACH && p.x() <= r.right() + SIDE_REACH)
			hit.m_handle = HT_TOP;
		else if (std::fabs(p.y() - r.bottom()) <= SIDE_REACH && p.x() >= r.left() - SIDE_REACH && p.x() <= r.right() + SIDE_REACH)
			hit.m_handle = HT_BOTTOM;
		else if (r.contains(p))
			hit.m_handle = HT_INSIDE;
		else
			continue;
		return hit;
	}
	// A default Hit stands for "no rectangle"; handleViewPress() tells it apart by m_index being
	// below 0.
	return Hit();
}


// Finds the guide or rectangle edge nearest to value on one axis. The rectangle with index
// excluded is left out, since a dragged rectangle would otherwise snap to its own edges; -1
// excludes none. When nothing is in reach, result keeps the caller's value and distance returns
// the start distance, so callers must look at the return value first.
bool HyrInput2DConstructionDialog::snapExcluding(bool xAxis, double value, int excluded, double startDistance,
												 double & result, double & distance) const
{
	// A negative reach becomes 0, and as the comparison below is strict, a reach of 0 finds
	// nothing, not even a candidate exactly at value.
	double d = std::max(startDistance, 0.0);
	bool found = false;
	// The reach shrinks with each find, so the nearest candidate wins. With value 1.00 and reach
	// 0.05, a guide at 1.03 is taken first and an edge at 1.02 then replaces it. At equal distance
	// the earlier candidate stays, which puts guides ahead of edges.
	const auto consider = [&](double candidate) {
		const double dc = std::fabs(candidate - value);
		if (dc < d) {
			d = dc;
			result = candidate;
			found = true;
		}
	};
	// guides first (vertical ones stand at an x, horizontal ones at a y), then rectangle edges
	for (double g : xAxis ? m_verticalGuides : m_horizontalGuides)
		consider(g);
	for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
		if (i == excluded)
			continue;
		consider(rectEdge(xAxis, i, 1));
		consider(rectEdge(xAxis, i, 2));
	}
	distance = d;
	return found;
}


bool HyrInput2DConstructionDialog::snapXExcluding(double value, int excluded, double startDistance, double & result,
												  double & distance) const
{
	return snapExcluding(true, value, excluded, startDistance, result, distance);
}


bool HyrInput2DConstructionDialog::snapYExcluding(double value, int excluded, double startDistance, double & result,
												  double & distance) const
{
	return snapExcluding(false, value, excluded, startDistance, result, distance);
}


// Snaps a single coordinate with m_snapDistance and leaves out the selected rectangle.
// resizeByCorner() uses it for the dragged corner, so it relies on m_selectedRect being the
// rectangle in work.
bool HyrInput2DConstructionDialog::snapX(double value, double & result) const {
	double distance = 0;
	return snapXExcluding(value, m_selectedRect, m_snapDistance, result, distance);
}


bool HyrInput2DConstructionDialog::snapY(double value, double & result) const {
	double distance = 0;
	return snapYExcluding(value, m_selectedRect, m_snapDistance, result, distance);
}


// Edge 2 is the upper bound (right or top) and any other value gives the lower one (left or
// bottom), in construction coordinates with y growing upward. The index is not checked here;
// callers pass only indices within m_rects.
double HyrInput2DConstructionDialog::rectEdge(bool xAxis, int index, int edge) const {
	const MaterialRect & r = m_rects[static_cast<std::size_t>(index)];
	if (xAxis)
		return edge == 2 ? r.m_x + r.m_width : r.m_x;
	return edge == 2 ? r.m_y + r.m_height : r.m_y;
}


double HyrInput2DConstructionDialog::rectEdgeX(int index, int edge) const {
	return rectEdge(true, index, edge);
}


double HyrInput2DConstructionDialog::rectEdgeY(int index, int edge) const {
	return rectEdge(false, index, edge);
}


// Records on which target the rectangle has just come to rest, so that stickySnap() can hold it
// there during later moves. It must run after snapRectangle() has shifted the rectangle, because
// it searches again from the new edges and stores the new position. Returns false when no edge of
// the grabbed handle has a target in reach; the latched flag is then left to the caller.
bool HyrInput2DConstructionDialog::latchSnap(bool xAxis, int index, double sd) {
	if (index < 0 || index >= static_cast<int>(m_rects.size()))
		return false;
	// the edge of the grabbed handle: 1 left (lower), 2 right (upper); for the inside the first
	// edge in reach, replaced by the second only when that one is strictly closer
	const bool lowSide = xAxis ? (m_currentHandle == HT_LEFT || m_currentHandle == HT_TOP_LEFT
								  || m_currentHandle == HT_BOTTOM_LEFT)
							   : (m_currentHandle == HT_BOTTOM || m_currentHandle == HT_BOTTOM_LEFT
								  || m_currentHandle == HT_BOTTOM_RIGHT);
	const bool highSide = xAxis ? (m_currentHandle == HT_RIGHT || m_currentHandle == HT_TOP_RIGHT
								   || m_currentHandle == HT_BOTTOM_RIGHT)
								: (m_currentHandle == HT_TOP || m_currentHandle == HT_TOP_LEFT
								   || m_currentHandle == HT_TOP_RIGHT);
	int edge = 0;
	double target = 0;
	double lowTarget = 0;
	double lowDistance = 0;
	double highTarget = 0;
	double highDistance = 0;
	if (m_currentHandle == HT_INSIDE) {
		const bool low = snapExcluding(xAxis, rectEdge(xAxis, index, 1), index, sd, lowTarget, lowDistance);
		const bool high = snapExcluding(xAxis, rectEdge(xAxis, index, 2), index, sd, highTarget, highDistance);
		if (low && !(high && highDistance < lowDistance)) {
			edge = 1;
			target = lowTarget;
		}
		else if (high) {
			edge = 2;
			target = highTarget;
		}
	}
	else if (lowSide && snapExcluding(xAxis, rectEdge(xAxis, index, 1), index, sd, lowTarget, lowDistance)) {
		edge = 1;
		target = lowTarget;
	}
	else if (highSide && snapExcluding(xAxis, rectEdge(xAxis, index, 2), index, sd, highTarget, highDistance)) {
		edge = 2;
		target = highTarget;
	}
	// Three values make up a latch: the edge, its target and the rectangle's lower coordinate. If
	// a rectangle 1 m wide has its right edge snapped to 2.0, the edge is 2, the target 2.0 and
	// m_latchedX 1.0. The target serves to measure how far the mouse has pulled away, the position
	// to put the rectangle back.
	const MaterialRect & r = m_rects[static_cast<std::size_t>(index)];
	if (xAxis) {
		m_xLatchEdge = edge;
		if (edge != 0) {
			m_xLatched = true;
			m_xLatchTarget = target;
			m_latchedX = r.m_x;
		}
	}
	else {
		m_yLatchEdge = edge;
		if (edge != 0) {
			m_yLatched = true;
			m_yLatchTarget = target;
			m_latchedY = r.m_y;
		}
	}
	return edge != 0;
}


bool HyrInput2DConstructionDialog::latchSnapX(int index, double sd) {
	return latchSnap(true, index, sd);
}


bool HyrInput2DConstructionDialog::latchSnapY(int index, double sd) {
	return latchSnap(false, index, sd);
}


// Shifts a rectangle onto snap targets without changing its size. Which edges may snap depends on
// m_currentHandle: a side handle offers its own edge, a corner handle its two edges, and the
// inside all four. An axis that is not allowed keeps its coordinate.
void HyrInput2DConstructionDialog::snapRectangle(int index, bool xAllowed, bool yAllowed) {
	if ((!xAllowed && !yAllowed) || index < 0 || index >= static_cast<int>(m_rects.size()))
		return;
	MaterialRect & r = m_rects[static_cast<std::size_t>(index)];
	const double sd = snapReach();
	double target = 0;
	double distance = 0;
	// shifts the rectangle so that edge 'edge' lies on its snap target
	const auto snapEdgeX = [&](int edge) {
		// The stored position is the lower edge, so a snap of the upper edge has to take off the
		// width: target 3.0 with width 0.5 gives m_x = 2.5.
		if (snapXExcluding(rectEdgeX(index, edge), index, sd, target, distance))
			r.m_x = edge == 2 ? target - r.m_width : target;
	};
	const auto snapEdgeY = [&](int edge) {
		if (snapYExcluding(rectEdgeY(index, edge), index, sd, target, distance))
			r.m_y = edge == 2 ? target - r.m_height : target;
	};

	switch (m_currentHandle) {
		case HT_INSIDE: {
			// A corner snap sets both coordinates at once, so it is tried only while both axes are
			// free. With one axis held by a latch it would tear the rectangle off that latch.
			if (xAllowed && yAllowed) {
				// corners first: a corner of the moved rectangle onto a corner of another rectangle
				// or onto a crossing of two guides, the nearest pair
				std::vector<QPointF> targets;
				for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
					if (i == index)
						continue;
					for (int ex = 1; ex <= 2; ++ex)
						for (int ey = 1; ey <= 2; ++ey)
							targets.emplace_back(rectEdgeX(i, ex), rectEdgeY(i, ey));
				}
				for (double gx : m_verticalGuides)
					for (double gy : m_horizontalGuides)
						targets.emplace_back(gx, gy);
				bool found = false;
				double best = 0;
				double shiftX = 0;
				double shiftY = 0;
				for (const QPointF & t : targets) {
					for (int ex = 1; ex <= 2; ++ex) {
						for (int ey = 1; ey <= 2; ++ey) {
							const double dx = t.x() - rectEdgeX(index, ex);
							const double dy = t.y() - rectEdgeY(index, ey);
							// The reach is checked per axis, which makes it a square around the
							// corner. With a reach of 0.1, a pair that is off by 0.09 in x and in
							// y still qualifies, although its true distance is about 0.127.
							if (!(std::fabs(dx) < sd && std::fabs(dy) < sd))
								continue;
							// Squared distances are enough to find the nearest pair and spare the
							// square root. One shift is kept for x and y together, so both come
							// from the same pair of corners.
							const double d2 = dx * dx + dy * dy;
							if (!found || d2 < best) {
								found = true;
								best = d2;
								shiftX = dx;
								shiftY = dy;
							}
						}
					}
				}
				// After a corner snap the search for single edges is skipped, as it could move one
				// axis on to another target and break up the corner match.
				if (found) {
					r.m_x += shiftX;
					r.m_y += shiftY;
					return;
				}
			}
			// No corner pair in reach: each axis now snaps on its own, perhaps to different
			// rectangles or guides. If both vertical edges have a target, the closer one wins and
			// a tie goes to the left edge.
			if (xAllowed) {
				double leftTarget = 0;
				double leftDistance = 0;
				double rightTarget = 0;
				double rightDistance = 0;
				const bool left = snapXExcluding(rectEdgeX(index, 1), index, sd, leftTarget, leftDistance);
				const bool right = snapXExcluding(rectEdgeX(index, 2), index, sd, rightTarget, rightDistance);
				if (left && !(right && rightDistance < leftDistance))
					r.m_x = leftTarget;
				else if (right)
					r.m_x = rightTarget - r.m_width;
			}
			// The same choice for y, except that a tie goes to the upper edge.
			if (yAllowed) {
				double lowerTarget = 0;
				double lowerDistance = 0;
				double upperTarget = 0;
				double upperDistance = 0;
				const bool lower = snapYExcluding(rectEdgeY(index, 1), index, sd, lowerTarget, lowerDistance);
				const bool upper = snapYExcluding(rectEdgeY(index, 2), index, sd, upperTarget, upperDistance);
				if (upper && !(lower && lowerDistance < upperDistance))
					r.m_y = upperTarget - r.m_height;
				else if (lower)
					r.m_y = lowerTarget;
			}
			break;
		}
		case HT_LEFT:
			if (xAllowed)
				snapEdgeX(1);
			break;
		case HT_RIGHT:
			if (xAllowed)
				snapEdgeX(2);
			break;
		case HT_TOP:
			if (yAllowed)
				snapEdgeY(2);
			break;
		case HT_BOTTOM:
			if (yAllowed)
				snapEdgeY(1);
			break;
		case HT_TOP_LEFT:
		case HT_TOP_RIGHT:
		case HT_BOTTOM_LEFT:
		case HT_BOTTOM_RIGHT: {
			// In a move, a corner handle pulls the two edges that meet in it. Each axis looks for
			// its own target, without the search for corner pairs that the inside gets.
			const bool leftSide = m_currentHandle == HT_TOP_LEFT || m_currentHandle == HT_BOTTOM_LEFT;
			const bool upperSide = m_currentHandle == HT_TOP_LEFT || m_currentHandle == HT_TOP_RIGHT;
			if (xAllowed)
				snapEdgeX(leftSide ? 1 : 2);
			if (yAllowed)
				snapEdgeY(upperSide ? 2 : 1);
			break;
		}
		default:
			break;
	}
}


// Makes snapping sticky while a rectangle is moved. handleViewMove() first puts the rectangle
// where the mouse wants it; this method then pulls it back to a latch that still holds, or
// releases the latch and looks for a new target. The index must be valid, which handleViewMove()
// checks beforehand.
void HyrInput2DConstructionDialog::stickySnap(int index) {
	const double sd = snapReach();
	MaterialRect & r = m_rects[static_cast<std::size_t>(index)];
	bool xReleased = false;
	bool yReleased = false;
	if (m_xLatched) {
		// The edge position here is the unsnapped one, so the difference is how far the mouse has
		// moved away from the target. With a target of 2.00 and a reach of 0.05, an edge at 2.04
		// goes back to its latched place, while one at 2.06 comes free.
		if (m_xLatchEdge != 0 && std::fabs(rectEdgeX(index, m_xLatchEdge) - m_xLatchTarget) <= sd) {
			r.m_x = m_latchedX;
		}
		else {
			m_xLatched = false;
			m_xLatchEdge = 0;
			xReleased = true;
		}
	}
	if (m_yLatched) {
		if (m_yLatchEdge != 0 && std::fabs(rectEdgeY(index, m_yLatchEdge) - m_yLatchTarget) <= sd) {
			r.m_y = m_latchedY;
		}
		else {
			m_yLatched = false;
			m_yLatchEdge = 0;
			yReleased = true;
		}
	}
	// The first move after a press does not look for targets, so a rectangle does not jump to a
	// nearby one as soon as it is grabbed.
	if (m_firstMove)
		return;
	// An axis released just now is blocked as well for this one move. The rectangle thus visibly
	// follows the mouse once before it can catch on a new target.
	const bool xBlocked = m_xLatched || xReleased;
	const bool yBlocked = m_yLatched || yReleased;
	if (xBlocked && yBlocked)
		return;
	const double oldX = r.m_x;
	const double oldY = r.m_y;
	snapRectangle(index, !xBlocked, !yBlocked);
	// snapRectangle() works on the same element: read the position anew
	const MaterialRect & snapped = m_rects[static_cast<std::size_t>(index)];
	// Only an axis that the snap has really shifted gets a latch. The comparison with MOVE_EPS
	// keeps rounding noise from counting as a shift.
	if (!xBlocked && std::fabs(snapped.m_x - oldX) > MOVE_EPS && !latchSnapX(index, sd))
		m_xLatched = false;
	if (!yBlocked && std::fabs(snapped.m_y - oldY) > MOVE_EPS && !latchSnapY(index, sd))
		m_yLatched = false;
}


// Moves the grabbed corner to p and keeps the opposite corner where it is. The index must be
// valid; a handle other than a corner changes nothing.
void HyrInput2DConstructionDialog::resizeByCorner(int index, const QPointF & p) {
	MaterialRect & r = m_rects[static_cast<std::size_t>(index)];
	// The fixed edges are worked out before anything changes, because the cases below overwrite
	// m_x and m_y first and then derive width and height from these values.
	const double right = r.m_x + r.m_width;
	const double top = r.m_y + r.m_height;
	double tx = p.x();
	double ty = p.y();
	if (!m_firstMove) {
		double snapped = 0;
		if (snapX(tx, snapped))
			tx = snapped;
		if (snapY(ty, snapped))
			ty = snapped;
	}
	switch (m_currentHandle) {
		case HT_TOP_LEFT:
			// When the lower edge moves, position and size change together so that the right edge
			// stays. With the right edge at 2.0 and the mouse dragged past it to 2.5, m_x stops at
			// 1.99 and the width at MIN_SIDE; the rectangle does not flip over.
			r.m_x = std::min(right - MIN_SIDE, tx);
			r.m_width = right - r.m_x;
			r.m_height = std::max(ty - r.m_y, MIN_SIDE);
			break;
		case HT_TOP_RIGHT:
			r.m_width = std::max(tx - r.m_x, MIN_SIDE);
			r.m_height = std::max(ty - r.m_y, MIN_SIDE);
			break;
		case HT_BOTTOM_LEFT:
			r.m_x = std::min(right - MIN_SIDE, tx);
			r.m_y = std::min(top - MIN_SIDE, ty);
			r.m_width = right - r.m_x;
			r.m_height = top - r.m_y;
			break;
		case HT_BOTTOM_RIGHT:
			r.m_y = std::min(top - MIN_SIDE, ty);
			r.m_width = std::max(tx - r.m_x, MIN_SIDE);
			r.m_height = top - r.m_y;
			break;
		default:
			break;
	}
}


// *** Adding rectangles ***

bool HyrInput2DConstructionDialog::askRectangleSize(double & width, double & height) {
	// The dialog lives on the stack and is the parent of its widgets, so they are all deleted on
	// return. The two sizes are written back only after OK with valid input; on Cancel the
	// caller's values stay as they were.
	QDialog dialog(this);
	dialog.setWindowTitle(tr("Rectangle Size"));
	QGridLayout * layout = new QGridLayout(&dialog);
	QtVela::ValidatingLineEdit * edits[2];
	const double values[2] = { width, height };
	const QString labels[2] = { tr("Width"), tr("Height") };
	for (int i = 0; i < 2; ++i) {
		layout->addWidget(new QLabel(labels[i], &dialog), i, 0);
		edits[i] = new QtVela::ValidatingLineEdit(&dialog);
		edits[i]->setObjectName(i == 0 ? "lineEditWidth" : "lineEditHeight");
		edits[i]->setup(0.01, 1e6, tr("Must be > 0."), true, true);
		edits[i]->setValue(values[i]);
		layout->addWidget(edits[i], i, 1);
	}
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
	// OK and Return close only with two valid sizes: a red one would drop the other as well
	connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog]() {
		if (!QtVela::holdBackRefusedInput(&dialog))
			dialog.accept();
	});
	connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
	layout->addWidget(buttons, 2, 0, 1, 2);
	// a window frame would cut the title of the narrow dialog
	QtVela::widenForTitle(&dialog);
	if (dialog.exec() != QDialog::Accepted || !edits[0]->isValid() || !edits[1]->isValid())
		return false;
	width = edits[0]->value();
	height = edits[1]->value();
	return true;
}


// Puts a new rectangle with its lower left corner at the given point and then asks for its size.
// Cancelling the size dialog does not take the rectangle back: it stays at 0.5 x 0.5 m and the
// method still returns true. Only an empty material name adds nothing.
bool HyrInput2DConstructionDialog::addRectangleAt(const QString & material, const QPoint & viewportPoint) {
	if (material.isEmpty())
		return false;
	// The copy is taken before the rectangle is added, so a single command covers both the adding
	// and the size entered afterwards.
	const std::vector<MaterialRect> before = m_rects;
	const QPointF p = constructionPoint(viewportPoint);
	MaterialRect r;
	r.m_material = material;
	r.m_x = p.x();
	r.m_y = p.y();
	r.m_width = 0.5;
	r.m_height = 0.5;
	m_rects.push_back(r);
	const int index = static_cast<int>(m_rects.size()) - 1;
	m_autoGridDirty = true;
	selectRectangle(index, HT_INSIDE);
	double width = 0.5;
	double height = 0.5;
	// The dialog runs its own event loop, so the index is checked again before the list is
	// accessed. References into m_rects should not be held across that call either.
	if (askRectangleSize(width, height) && index < static_cast<int>(m_rects.size())) {
		m_rects[static_cast<std::size_t>(index)].m_width = width;
		m_rects[static_cast<std::size_t>(index)].m_height = height;
		m_autoGridDirty = true;
		updateScene();
	}
	pushRectanglesCommand(tr("Add rectangle"), before, m_rects);
	return true;
}


// *** Events ***

QPointF HyrInput2DConstructionDialog::constructionPoint(const QPoint & viewportPoint) const {
	return currentLayout().toConstruction(m_originX, m_originY, QPointF(viewportPoint));
}


// Hands the material name over as plain text, which is what handleDropEvent() reads back. Qt takes
// over the mime data with setMimeData() and deletes the drag object itself. exec() returns only
// when the drag has ended.
void HyrInput2DConstructionDialog::startMaterialDrag(const QString & material) {
	QDrag * drag = new QDrag(m_ui->listWidget);
	QMimeData * data = new QMimeData;
	data->setText(material);
	drag->setMimeData(data);
	drag->exec(Qt::CopyAction);
}


// Events of the two viewports pass through here before the widgets see them. Returning true ends
// their processing; whatever the handlers leave goes on to the list or the graphics view as usual.
bool HyrInput2DConstructionDialog::eventFilter(QObject * watched, QEvent * event) {
	if (watched == m_ui->listWidget->viewport()) {
		if (handleMaterialListEvent(event))
			return true;
	}
	else if (watched == m_ui->graphicsView->viewport()) {
		if (handleViewEvent(event))
			return true;
	}
	return QDialog::eventFilter(watched, event);
}


bool HyrInput2DConstructionDialog::handleMaterialListEvent(QEvent * event) {
	if (event->type() == QEvent::MouseButtonPress) {
		QMouseEvent * e = static_cast<QMouseEvent *>(event);
		if (e->button() == Qt::LeftButton) {
			// A press only notes where it happened and which material lies there. It is not
			// consumed, so the list still selects the item. A press beside the items leaves the
			// text empty and no drag can start from it.
			m_listPressPosition = rounded(e->position());
			m_listPressed = true;
			const QListWidgetItem * item = m_ui->listWidget->itemAt(m_listPressPosition);
			m_dragText = item != nullptr ? materialOfItem(item) : QString();
		}
		return false;
	}
	if (event->type() == QEvent::MouseMove) {
		QMouseEvent * e = static_cast<QMouseEvent *>(event);
		if ((e->buttons() & Qt::LeftButton) && m_listPressed && !m_dragText.isEmpty()
			&& (rounded(e->position()) - m_listPressPosition).manhattanLength() >= QApplication::startDragDistance())
		{
			// Cleared before the drag starts, because that call blocks and the list may not get
			// the mouse release. A further move could otherwise start a second drag from the old
			// press.
			m_listPressed = false;
			startMaterialDrag(m_dragText);
			return true;
		}
	}
	return false;
}


// Pans with the middle button. While a pan runs, each mouse move is consumed here, so a rectangle
// or guide drag does not see it.
bool HyrInput2DConstructionDialog::handlePanEvent(QEvent * event) {
	QWidget * viewport = m_ui->graphicsView->viewport();
	switch (event->type()) {
		case QEvent::MouseButtonPress: {
			QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (e->button() != Qt::MiddleButton)
				return false;
			m_panning = true;
			m_lastPanPosition = rounded(e->position());
			viewport->setCursor(Qt::ClosedHandCursor);
			return true;
		}
		case QEvent::MouseMove: {
			if (!m_panning)
				return false;
			QMouseEvent * e = static_cast<QMouseEvent *>(event);
			const QPoint pos = rounded(e->position());
			const QPoint delta = pos - m_lastPanPosition;
			m_lastPanPosition = pos;
			// The lower bound prevents a division by zero. At 100 px per metre, a pan of 50 px to
			// the right lowers m_originX by 0.5 m, so the drawing follows the mouse.
			const double s = std::max(m_scale, 0.001);
			m_originX -= delta.x() / s;
			// The sign differs from x because view y grows downward and construction y upward.
			m_originY += delta.y() / s;
			updateScene();
			return true;
		}
		case QEvent::MouseButtonRelease: {
			QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (e->button() != Qt::MiddleButton || !m_panning)
				return false;
			m_panning = false;
			// The closed hand replaced the cursor of the current mode, so the cross must come back
			// if one of the cross-cursor modes is still on.
			if (m_rectZoomMode || m_offsetGuideMode)
				viewport->setCursor(Qt::CrossCursor);
			else
				viewport->unsetCursor();
			return true;
		}
		default:
			return false;
	}
}


bool HyrInput2DConstructionDialog::handleWheelEvent(QEvent * event) {
	if (event->type() != QEvent::Wheel)
		return false;
	QWheelEvent * e = static_cast<QWheelEvent *>(event);
	const int a = e->angleDelta().y();
	// A purely horizontal wheel event is swallowed, which also keeps the graphics view from
	// scrolling by itself.
	if (a == 0)
		return true;
	m_ui->graphicsView->resetTransform();
	const ViewLayout layout = currentLayout();
	// One notch is 120. Smaller deltas, as touchpads send them, count as a full step, and from 240
	// on the notches are counted: 240 gives two steps and a factor of 1.21.
	const int steps = std::abs(a) >= 240 ? std::abs(a) / 120 : 1;
	const double factor = std::pow(1.1, steps);
	const double oldScale = layout.m_scale;
	// The scale has a lower limit of 0.001 in both directions, which keeps the divisions below
	// valid; zooming in also ends at 1e6.
	const double newScale = a > 0 ? std::min(std::max(oldScale * factor, 0.001), 1e6) : std::max(oldScale / factor, 0.001);
	const QPointF cursor = e->position();
	const double vx = cursor.x() - layout.m_left;
	const double vy = layout.m_bottom - cursor.y();
	// Shifts the origin so that the point under the cursor stays there. With the cursor 200 px
	// from the left edge, going from 100 to 110 px per metre changes its distance from 2.0 to
	// about 1.818 m, so the origin moves by 0.182 m.
	m_originX += vx / std::max(oldScale, 0.001) - vx / newScale;
	m_originY += vy / std::max(oldScale, 0.001) - vy / newScale;
	m_scale = newScale;
	updateScene();
	return true;
}


bool HyrInput2DConstructionDialog::handleRectZoomEvent(QEvent * event) {
	if (!m_rectZoomMode || m_rubberBand == nullptr)
		return false;
	switch (event->type()) {
		case QEvent::MouseButtonPress: {
			QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (e->button() != Qt::LeftButton)
				return false;
			m_rubberBandOrigin = rounded(e->position());
			m_rubberBand->setGeometry(QRect(m_rubberBandOrigin, QSize()));
			m_rubberBand->show();
			return true;
		}
		case QEvent::MouseMove: {
			QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (!(e->buttons() & Qt::LeftButton))
				return false;
			m_rubberBand->setGeometry(QRect(m_rubberBandOrigin, rounded(e->position())).normalized());
			return true;
		}
		case QEvent::MouseButtonRelease: {
			QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (e->button() != Qt::LeftButton)
				return false;
			m_rubberBand->hide();
			// Normalizing lets the band be drawn in any direction. A band of a few pixels counts
			// as a click: the view stays as it is, but the mode is still switched off below.
			const QRect band = QRect(m_rubberBandOrigin, rounded(e->position())).normalized();
			if (band.right() - band.left() > 7 && band.bottom() - band.top() > 7) {
				const ViewLayout layout = currentLayout();
				// Both corners have to be converted before the origin or the scale changes, since
				// the conversion depends on them.
				const QPointF a = layout.toConstruction(m_originX, m_originY, QPointF(band.topLeft()));
				const QPointF b = layout.toConstruction(m_originX, m_originY, QPointF(band.bottomRight()));
				// The origin is the lower left corner of the visible area. The band's top left has
				// the larger construction y, hence the minimum on each axis.
				m_originX = std::min(a.x(), b.x());
				m_originY = std::min(a.y(), b.y());
				// The extents are kept above zero because the new scale is computed from them.
				const double width = std::max(std::fabs(b.x() - a.x()), 0.001);
				const double height = std::max(std::fabs(b.y() - a.y()), 0.001);
				m_ui->graphicsView->resetTransform();
				m_scale = computeViewLayout(m_ui->graphicsView, true, width, height, m_scale).m_scale;
				updateScene();
			}
			// one rubber band per switch-on
			m_ui->actionRectZoom->setChecked(false);
			return true;
		}
		default:
			return false;
	}
}


bool HyrInput2DConstructionDialog::handleDropEvent(QEvent * event) {
	switch (event->type()) {
		case QEvent::DragEnter:
		case QEvent::DragMove: {
			// QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types. The
			// enter event has to be accepted, or Qt sends no moves and no drop to the viewport.
			QDragMoveEvent * e = static_cast<QDragMoveEvent *>(event);
			if (e->mimeData() != nullptr && e->mimeData()->hasText())
				e->acceptProposedAction();
			else
				e->ignore();
			return true;
		}
		case QEvent::Drop: {
			QDropEvent * e = static_cast<QDropEvent *>(event);
			if (e->mimeData() != nullptr && e->mimeData()->hasText()) {
				if (addRectangleAt(e->mimeData()->text(), rounded(e->position())))
					e->acceptProposedAction();
			}
			return true;
		}
		default:
			return false;
	}
}


// Finds a guide again by its position, since sorting after an insert makes an earlier index
// useless. With an empty list the selection becomes GT_NONE with index -1.
void HyrInput2DConstructionDialog::selectNearestGuide(guide_t kind, double position) {
	const std::vector<double> & guides = kind == GT_HORIZONTAL ? m_horizontalGuides : m_verticalGuides;
	int best = -1;
	double bestDistance = 0;
	for (std::size_t i = 0; i < guides.size(); ++i) {
		const double d = std::fabs(guides[i] - position);
		if (best < 0 || d < bestDistance) {
			best = static_cast<int>(i);
			bestDistance = d;
		}
	}
	m_selectedGuideKind = best < 0 ? GT_NONE : kind;
	m_selectedGuideIndex = best;
	m_selectedGuidePosition = best < 0 ? 0 : guides[static_cast<std::size_t>(best)];
}


bool HyrInput2DConstructionDialog::handleRulerPress(QMouseEvent * e) {
	if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::LeftButton || m_offsetGuideMode)
		return false;
	const QPoint p = rounded(e->position());
	const ViewLayout layout = currentLayout();
	// Each ruler strip is 12 px deep: the distance to its middle line at 6 may be at most 6, so 0
	// to 12 count.
	const bool onTop = std::abs(p.y() - 6) <= 6 && layout.m_left <= p.x() && p.x() <= layout.m_right;
	const bool onLeft = std::abs(p.x() - 6) <= 6 && layout.m_top <= p.y() && p.y() <= layout.m_bottom;
	const QPointF c = constructionPoint(p);
	guide_t kind = GT_NONE;
	double value = 0;
	// Where both strips apply, the one whose middle line is closer wins. At (5, 11) the distances
	// are 1 to the left strip and 5 to the top one, so a vertical guide is made; a tie gives a
	// horizontal one.
	if (onLeft && (!onTop || std::abs(p.y() - 6) > std::abs(p.x() - 6))) {
		kind = GT_VERTICAL;
		value = c.x();
	}
	else if (onTop) {
		kind = GT_HORIZONTAL;
		value = c.y();
	}
	else {
		return false;
	}
	std::vector<double> & guides = kind == GT_HORIZONTAL ? m_horizontalGuides : m_verticalGuides;
	guides.push_back(value);
	std::sort(guides.begin(), guides.end());
	selectNearestGuide(kind, value);
	// The new guide is in drag at once, so the same press can pull it from the ruler into the
	// drawing without a second click.
	m_guideDrag = true;
	m_selectedRect = -1;
	m_currentHandle = HT_NONE;
	m_cornerHandlesShown = false;
	m_ui->actionAddOffsetGuide->setEnabled(true);
	updateScene();
	return true;
}


bool HyrInput2DConstructionDialog::handleOffsetGuideClick(QMouseEvent * e) {
	if (!m_offsetGuideMode || e->type() != QEvent::MouseButtonPress || e->button() != Qt::LeftButton
		|| m_selectedGuideKind == GT_NONE)
	{
		return false;
	}
	const double offset = std::max(m_guideOffset, 0.0);
	const double g = m_selectedGuidePosition;
	const QPointF c = constructionPoint(rounded(e->position()));
	const double click = m_selectedGuideKind == GT_VERTICAL ? c.x() : c.y();
	std::vector<double> & guides = m_selectedGuideKind == GT_VERTICAL ? m_verticalGuides : m_horizontalGuides;
	// The side of the click decides the direction. With the selected guide at 2.0 and an offset of
	// 0.5, a click at 2.3 adds a guide at 2.5 and one at 1.4 adds it at 1.5. A click exactly on
	// the guide counts as the upper side.
	guides.push_back(g <= click ? g + offset : g - offset);
	std::sort(guides.begin(), guides.end());
	// the selected guide stays selected; its index may have moved with the sorting
	const auto it = std::find(guides.begin(), guides.end(), g);
	m_selectedGuideIndex = it != guides.end() ? static_cast<int>(it - guides.begin()) : -1;
	leaveOffsetGuideMode();
	updateScene();
	return true;
}


bool HyrInput2DConstructionDialog::handleViewPress(QMouseEvent * e) {
	if (m_offsetGuideMode && e->type() == QEvent::MouseButtonPress && e->button() == Qt::RightButton) {
		leaveOffsetGuideMode();
		return true;
	}
	// Rulers and the offset click come before the hit test, so that in offset mode a click on top
	// of a rectangle sets the guide and does not select the rectangle.
	if (handleRulerPress(e) || handleOffsetGuideClick(e))
		return true;
	const bool doubleClick = e->type() == QEvent::MouseButtonDblClick;
	const QPoint pos = rounded(e->position());
	const Hit hit = hitTest(QPointF(pos));
	if (hit.m_index >= 0) {
		m_selectedGuideKind = GT_NONE;
		m_selectedGuideIndex = -1;
		m_guideDrag = false;
		m_selectedRect = hit.m_index;
		m_currentHandle = hit.m_handle;
		m_xLatched = false;
		m_yLatched = false;
		m_xLatchEdge = 0;
		m_yLatchEdge = 0;
		if (!doubleClick && e->button() == Qt::LeftButton) {
			// Shift turns the corner handles on, and they stay on for later presses without Shift,
			// until a guide or an empty spot is clicked.
			if (e->modifiers() & Qt::ShiftModifier)
				m_cornerHandlesShown = true;
			// The state before the drag; the release compares against it and passes it on as the
			// "before" side of the command.
			m_rectsAtPress = m_rects;
			// Only a corner with its handles shown resizes. A grab at a side, or at a corner
			// without shown handles, moves the whole rectangle, and the handle then just decides
			// which edges snap.
			m_resizing = isCorner(hit.m_handle) && m_cornerHandlesShown;
			m_moving = !m_resizing;
			m_firstMove = true;
		}
		else {
			m_moving = false;
			m_resizing = false;
			m_firstMove = false;
		}
		const QPointF c = constructionPoint(pos);
		const MaterialRect & r = m_rects[static_cast<std::size_t>(hit.m_index)];
		// The distance from the grabbed point to the rectangle's lower left corner keeps it from
		// jumping to the mouse. Grabbed at 1.3 with m_x = 1.0, the offset is 0.3, and a mouse at
		// 2.0 puts m_x at 1.7.
		m_grabOffsetX = c.x() - r.m_x;
		m_grabOffsetY = c.y() - r.m_y;
		m_pressScenePoint = QPointF(pos);
		updateScene();
		m_ui->actionAddOffsetGuide->setEnabled(false);
		if (doubleClick)
			openMaterialsDialog(hit.m_index);
		return true;
	}

	const QGraphicsItem * item = m_ui->graphicsView->itemAt(pos);
	// Guide items are recognised by their data: entry 0 holds the kind, 1 the position and 2 the
	// index in the guide list. Items without entry 0 are treated as empty space.
	if (item != nullptr && item->data(0).isValid()) {
		m_selectedGuideKind = static_cast<guide_t>(item->data(0).toInt());
		m_selectedGuidePosition = item->data(1).toDouble();
		m_selectedGuideIndex = item->data(2).toInt();
		m_guideDrag = !doubleClick && e->button() == Qt::LeftButton;
		m_selectedRect = -1;
		m_currentHandle = HT_NONE;
		m_cornerHandlesShown = false;
		m_ui->actionAddOffsetGuide->setEnabled(true);
		// Copied before the redraw, so that the guides dialog opens for the guide that was hit
		// whatever happens to the selection in updateScene().
		const guide_t kind = m_selectedGuideKind;
		const double position = m_selectedGuidePosition;
		updateScene();
		if (doubleClick)
			openGuidesDialog(kind, position);
		return true;
	}

	// A press on empty space clears the whole selection but is not consumed, so the graphics view
	// can still handle it.
	m_selectedGuideKind = GT_NONE;
	m_selectedGuideIndex = -1;
	m_guideDrag = false;
	m_selectedRect = -1;
	m_currentHandle = HT_NONE;
	m_cornerHandlesShown = false;
	m_ui->actionAddOffsetGuide->setEnabled(false);
	updateScene();
	return false;
}


bool HyrInput2DConstructionDialog::handleViewMove(QMouseEvent * e) {
	const QPoint pos = rounded(e->position());
	if (m_guideDrag && (e->buttons() & Qt::LeftButton) && m_selectedGuideKind != GT_NONE) {
		std::vector<double> & guides = m_selectedGuideKind == GT_VERTICAL ? m_verticalGuides : m_horizontalGuides;
		if (m_selectedGuideIndex >= 0 && m_selectedGuideIndex < static_cast<int>(guides.size())) {
			const QPointF p = constructionPoint(pos);
			const bool vertical = m_selectedGuideKind == GT_VERTICAL;
			const double c = vertical ? p.x() : p.y();
			double d = snapReach();
			double result = c;
			// A dragged guide snaps to rectangle edges only, not to other guides. The reach d
			// shrinks from rectangle to rectangle: at 1.00 with reach 0.1, an edge at 0.95 is
			// taken first and an edge at 1.02 of a later rectangle replaces it.
			for (int i = 0; i < static_cast<int>(m_rects.size()); ++i) {
				const double lower = vertical ? rectEdgeX(i, 1) : rectEdgeY(i, 1);
				const double upper = vertical ? rectEdgeX(i, 2) : rectEdgeY(i, 2);
				const double dl = std::fabs(lower - c);
				const double du = std::fabs(upper - c);
				if (du < d && du < dl)
					result = upper;
				else if (dl < d)
					result = lower;
				d = std::min(d, std::min(dl, du));
			}
			// The value is changed in place and the list is not sorted here, so
			// m_selectedGuideIndex still points to the dragged guide on the next move.
			guides[static_cast<std::size_t>(m_selectedGuideIndex)] = result;
			m_selectedGuidePosition = result;
			updateScene();
			return true;
		}
	}
	if (!m_moving && !m_resizing)
		return false;
	if (m_selectedRect < 0 || m_selectedRect >= static_cast<int>(m_rects.size()) || !(e->buttons() & Qt::LeftButton))
		return false;
	const QPointF p = constructionPoint(pos);
	if (m_moving) {
		MaterialRect & r = m_rects[static_cast<std::size_t>(m_selectedRect)];
		// The position is computed from the mouse anew at each move, not from the last, possibly
		// snapped one. stickySnap() needs this raw position to see when the mouse has left a
		// latch.
		r.m_x = p.x() - m_grabOffsetX;
		r.m_y = p.y() - m_grabOffsetY;
		stickySnap(m_selectedRect);
	}
	else {
		resizeByCorner(m_selectedRect, p);
	}
	// From the second move on, snapping is active for both moving and resizing.
	m_firstMove = false;
	m_pressScenePoint = QPointF(pos);
	m_autoGridDirty = true;
	updateScene();
	return true;
}


bool HyrInput2DConstructionDialog::handleViewEvent(QEvent * event) {
	QGraphicsView * view = m_ui->graphicsView;
	if (view == nullptr || view->viewport() == nullptr)
		return false;
	// Pan and wheel come first, so they work in each mode. The rubber band follows and takes the
	// left button before it could select or drag a rectangle.
	if (handlePanEvent(event) || handleWheelEvent(event))
		return true;
	// An offset guide needs a selected guide to start from. If the selection has gone, the mode
	// ends here, and the cross cursor stays only if the rubber-band zoom still needs it.
	if (m_offsetGuideMode && m_selectedGuideKind == GT_NONE) {
		m_offsetGuideMode = false;
		if (!m_rectZoomMode)
			view->viewport()->unsetCursor();
	}
	if (m_rectZoomMode && handleRectZoomEvent(event))
		return true;
	if (handleDropEvent(event))
		return true;
	switch (event->type()) {
		case QEvent::MouseButtonPress:
		case QEvent::MouseButtonDblClick:
			return handleViewPress(static_cast<QMouseEvent *>(event));
		case QEvent::MouseMove:
			return handleViewMove(static_cast<QMouseEvent *>(event));
		case QEvent::MouseButtonRelease: {
			// A whole drag becomes one command, made at the release and not at each move. A click
			// without movement leaves the lists equal and adds none.
			if ((m_moving || m_resizing) && !equalRectangles(m_rects, m_rectsAtPress))
				pushRectanglesCommand(m_resizing ? tr("Resize rectangle") : tr("Move rectangle"), m_rectsAtPress, m_rects);
			// The drag state is reset in full, also when nothing was changed, so that a latch
			// cannot carry over into the next drag. The event itself goes on to the view.
			m_guideDrag = false;
			m_moving = false;
			m_resizing = false;
			m_xLatched = false;
			m_yLatched = false;
			m_xLatchEdge = 0;
			m_yLatchEdge = 0;
			m_firstMove = false;
			return false;
		}
		default:
			return false;
	}
}
