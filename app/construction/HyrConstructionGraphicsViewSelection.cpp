// Selection, keyboard navigation and panning of the construction view.
#include "HyrConstructionGraphicsView.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <HYGRION_Assignment.h>

#include "HyrConstructionGraphicsScene.h"
#include "HyrGraphicsItemDiscElement.h"

namespace {

// Marks an empty selection. Being the largest unsigned value, it also serves as the neutral start
// for std::min in onSelectionChanged().
const unsigned int NoCell = static_cast<unsigned int>(-1);

} // namespace


void HyrConstructionGraphicsView::updateSelectionBorderTypes() {
	if (m_selectedRect.left == NoCell) {
		m_selectionBorderTypes.clear();
		return;
	}
	m_selectionBorderTypes.assign(4, 0);
	// Signed indices let the left neighbour of column 0 be -1 instead of wrapping round;
	// hasMaterial() is false outside the grid. A material cell in column 0 therefore gives
	// BT_MaterialToVoid for its left side.
	auto bit = [this](long long ci, long long cj, long long ni, long long nj) -> unsigned int {
		const bool c = hasMaterial(ci, cj);
		const bool n = hasMaterial(ni, nj);
		if (c)
			return n ? BT_MaterialToMaterial : BT_MaterialToVoid;
		return n ? BT_VoidToMaterial : BT_VoidToVoid;
	};
	const long long left = m_selectedRect.left;
	const long long right = m_selectedRect.right;
	const long long top = m_selectedRect.top;
	const long long bottom = m_selectedRect.bottom;
	// The kinds along a side are ORed, so a mixed side carries several bits: two material cells on
	// the left side, one next to material and one next to void, give 4 | 2 = 6.
	for (long long j = bottom; j <= top; ++j) {
		m_selectionBorderTypes[0] |= bit(left, j, left - 1, j);
		m_selectionBorderTypes[1] |= bit(right, j, right + 1, j);
	}
	for (long long i = left; i <= right; ++i) {
		m_selectionBorderTypes[2] |= bit(i, bottom, i, bottom - 1);
		m_selectionBorderTypes[3] |= bit(i, top, i, top + 1);
	}
}


void HyrConstructionGraphicsView::onSelectionChanged() {
	const QList<QGraphicsItem *> selected = m_scene->selectedItems();
	unsigned int left = NoCell, top = 0, right = 0, bottom = NoCell;
	bool any = false;
	for (QGraphicsItem * item : selected) {
		HyrGraphicsItemDiscElement * cell = qgraphicsitem_cast<HyrGraphicsItemDiscElement *>(item);
		if (cell == nullptr)
			continue;
		any = true;
		// The result is a bounding range, not a list: selecting cells (2, 5) and (4, 1) gives
		// columns 2 to 4 and rows 1 to 5, even if the cells between are not selected.
		left = std::min(left, cell->m_i);
		right = std::max(right, cell->m_i);
		bottom = std::min(bottom, cell->m_j);
		top = std::max(top, cell->m_j);
	}
	if (!any) {
		m_selectedRect.set(NoCell, NoCell, NoCell, NoCell);
		updateSelectionBorderTypes();
		emit selectionCleared();
		return;
	}
	m_selectedRect.set(left, top, right, bottom);
	updateSelectionBorderTypes();
	emit selectionChanged(QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
								QPoint(static_cast<int>(right), static_cast<int>(bottom))));
}


void HyrConstructionGraphicsView::onSelectAll() {
	// nothing to select before the first scene build
	if (m_discItems.isEmpty())
		return;
	// Changing the selection cell by cell would make the scene emit selectionChanged() again and
	// again. With its signals blocked, listeners get a single notice from the view, sent once
	// m_selectedRect and the border types are up to date.
	m_scene->blockSignals(true);
	for (HyrGraphicsItemDiscElement * item : m_discItems)
		item->setSelected(true);
	m_scene->blockSignals(false);
	m_selectedRect.set(0, m_rowCount - 1, m_columnCount - 1, 0);
	updateSelectionBorderTypes();
	emit selectionChanged(QRect(QPoint(0, static_cast<int>(m_rowCount - 1)), QPoint(static_cast<int>(m_columnCount - 1), 0)));
}


void HyrConstructionGraphicsView::onDeselectAll() {
	m_scene->blockSignals(true);
	for (HyrGraphicsItemDiscElement * item : m_discItems)
		item->setSelected(false);
	m_scene->blockSignals(false);
	m_selectedRect.set(NoCell, NoCell, NoCell, NoCell);
	updateSelectionBorderTypes();
	emit selectionCleared();
}


void HyrConstructionGraphicsView::selectCells(const KOR::rectangle<unsigned int> & cells) {
	const unsigned int iMin = std::min(cells.left, cells.right);
	const unsigned int iMax = std::max(cells.left, cells.right);
	const unsigned int jMin = std::min(cells.top, cells.bottom);
	const unsigned int jMax = std::max(cells.top, cells.bottom);
	m_scene->blockSignals(true);
	for (HyrGraphicsItemDiscElement * item : m_discItems)
		item->setSelected(item->m_i >= iMin && item->m_i <= iMax && item->m_j >= jMin && item->m_j <= jMax);
	m_scene->blockSignals(false);
	m_selectedRect = cells;
	updateSelectionBorderTypes();
	emit selectionChanged(QRect(QPoint(static_cast<int>(cells.left), static_cast<int>(cells.top)),
								QPoint(static_cast<int>(cells.right), static_cast<int>(cells.bottom))));
}


bool HyrConstructionGraphicsView::eventFilter(QObject * obj, QEvent * event) {
	if (obj != this || event->type() != QEvent::KeyPress)
		return HyrZoomMeshGraphicsView::eventFilter(obj, event);
	QKeyEvent * keyEvent = static_cast<QKeyEvent *>(event);
	switch (keyEvent->key()) {
		case Qt::Key_Escape :
			highlightAssignments(std::vector<HYGRION::Assignment>());
			break;
		case Qt::Key_Home : case Qt::Key_End : case Qt::Key_Left : case Qt::Key_Right :
		case Qt::Key_Up : case Qt::Key_Down : case Qt::Key_PageUp : case Qt::Key_PageDown :
			navigate(keyEvent->key(), (keyEvent->modifiers() & Qt::ShiftModifier) != 0);
			break;
		default : break;
	}
	// every key press is consumed
	return true;
}


void HyrConstructionGraphicsView::navigate(int key, bool extend) {
	// nothing to navigate before the first scene build
	if (m_discItems.isEmpty())
		return;
	unsigned int c = 0, r = 0;
	HyrGraphicsItemDiscElement * focus = qgraphicsitem_cast<HyrGraphicsItemDiscElement *>(m_scene->focusItem());
	if (focus != nullptr) {
		c = focus->m_i;
		r = focus->m_j;
	}
	else {
		// With no focused cell, navigation starts at (0, 0). The selection is put there too, so
		// that Shift extends from that cell and not from an older selection.
		m_selectedRect.set(0, 0, 0, 0);
	}
	// Targets stop at the grid's edge. Left and Down test for 0 before subtracting, because an
	// unsigned 0 - 1 would wrap to a huge index.
	unsigned int tc = c, tr = r;
	switch (key) {
		case Qt::Key_Home :		tc = 0; break;
		case Qt::Key_End :		tc = m_columnCount - 1; break;
		case Qt::Key_Left :		tc = c > 0 ? c - 1 : 0; break;
		case Qt::Key_Right :	tc = std::min(c + 1, m_columnCount - 1); break;
		case Qt::Key_Up :		tr = std::min(r + 1, m_rowCount - 1); break;
		case Qt::Key_Down :		tr = r > 0 ? r - 1 : 0; break;
		case Qt::Key_PageUp :	tr = m_rowCount - 1; break;
		default :				tr = 0; break; // Page Down
	}

	KOR::rectangle<unsigned int> sel(tc, tr, tc, tr);
	if (extend && m_selectedRect.left != NoCell) {
		sel = m_selectedRect;
		// the edge in the key's direction and whether it lies on the current cell
		unsigned int * edge = nullptr;
		bool onCurrent = false;
		switch (key) {
			case Qt::Key_Home : case Qt::Key_Left :
				edge = &sel.left; onCurrent = sel.left == c; break;
			case Qt::Key_End : case Qt::Key_Right :
				edge = &sel.right; onCurrent = sel.right == c; break;
			case Qt::Key_Up : case Qt::Key_PageUp :
				edge = &sel.top; onCurrent = sel.top == r; break;
			default :
				edge = &sel.bottom; onCurrent = sel.bottom == r; break;
		}
		const bool horizontal = edge == &sel.left || edge == &sel.right;
		// The edge moves directly only when the focused cell lies on it. For columns 2 to 4 with
		// the focus on 4, Right sets the right edge to 5. Left finds its edge at 2, not 4, so the
		// bounding rectangle with target 3 stays 2 to 4 and just the focus moves.
		if (onCurrent) {
			*edge = horizontal ? tc : tr;
		}
		else {
			// bounding rectangle of the old selection and the target cell
			sel.left = std::min({ sel.left, sel.right, tc });
			// The old left side is read from m_selectedRect because sel.left has just been
			// overwritten. selectCells() may have stored the sides in reverse: left 5, right 2 and
			// target 3 must give 2 to 5, while the new sel.left would lead to 3.
			sel.right = std::max({ m_selectedRect.left, m_selectedRect.right, tc });
			sel.bottom = std::min({ sel.bottom, sel.top, tr });
			sel.top = std::max({ m_selectedRect.bottom, m_selectedRect.top, tr });
		}
		// Moving one edge of a rectangle stored in reverse can leave its sides reversed; the
		// selection loop below needs left <= right and bottom <= top.
		if (sel.left > sel.right)
			std::swap(sel.left, sel.right);
		if (sel.bottom > sel.top)
			std::swap(sel.bottom, sel.top);
	}

	// The focus item is where the next key press starts from. The grid is indexed row first.
	m_scene->setFocusItem(m_discItemGrid[tr][tc]);
	// This resets m_selectedRect and emits selectionCleared(), so the new rectangle is assigned
	// afterwards, and listeners get the cleared signal before selectionChanged().
	onDeselectAll();
	m_selectedRect = sel;
	m_scene->blockSignals(true);
	for (HyrGraphicsItemDiscElement * item : m_discItems)
		item->setSelected(item->m_i >= sel.left && item->m_i <= sel.right && item->m_j >= sel.bottom && item->m_j <= sel.top);
	m_scene->blockSignals(false);
	updateSelectionBorderTypes();
	emit selectionChanged(QRect(QPoint(static_cast<int>(sel.left), static_cast<int>(sel.top)),
								QPoint(static_cast<int>(sel.right), static_cast<int>(sel.bottom))));
}


void HyrConstructionGraphicsView::mousePressEvent(QMouseEvent * event) {
	// Panning keeps the middle button to itself: the event is accepted and not handed on, so the
	// scene sees no press and the selection stays.
	if (event->button() == Qt::MiddleButton) {
		m_panning = true;
		m_panStart = event->position().toPoint();
		viewport()->setCursor(Qt::ClosedHandCursor);
		event->accept();
		return;
	}
	QGraphicsView::mousePressEvent(event);
}


void HyrConstructionGraphicsView::mouseMoveEvent(QMouseEvent * event) {
	if (m_panning && (event->buttons() & Qt::MiddleButton)) {
		const QPoint p = event->position().toPoint();
		// The content follows the mouse: moving from x = 100 to 110 lowers the scroll value by 10.
		// m_panStart then advances to the new point, since keeping the first one would count the
		// whole way again at every move.
		horizontalScrollBar()->setValue(horizontalScrollBar()->value() + m_panStart.x() - p.x());
		verticalScrollBar()->setValue(verticalScrollBar()->value() + m_panStart.y() - p.y());
		m_panStart = p;
		event->accept();
		return;
	}
	HyrZoomMeshGraphicsView::mouseMoveEvent(event);
}


void HyrConstructionGraphicsView::mouseReleaseEvent(QMouseEvent * event) {
	if (event->button() == Qt::MiddleButton && m_panning) {
		m_panning = false;
		viewport()->unsetCursor();
		event->accept();
		return;
	}
	QGraphicsView::mouseReleaseEvent(event);
}
