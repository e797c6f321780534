/*
 * Paints one grid cell and turns clicks on it into selections. A left press blocks the scene's
 * signals and queues a zero timer; once the press has been delivered, the queued slot unblocks
 * them and either selects this cell or merges it into the view's selected rectangle. Each path
 * through the slots that finds a scene has to unblock its signals.
 */
#include "HyrGraphicsItemDiscElement.h"

#include <algorithm>

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTimer>

#include "HyrConstructionGraphicsScene.h"
#include "HyrConstructionGraphicsView.h"
#include "HyrElementColors.h"

HyrGraphicsItemDiscElement::HyrGraphicsItemDiscElement(unsigned int i, unsigned int j, QGraphicsItem * parent,
													   double x, double y, double width, double height) :
	QGraphicsRectItem(x, y, width, height, parent),
	m_i(i),
	m_j(j)
{
	setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsFocusable);
	setZValue(2);
	setPen(Qt::NoPen);
}


void HyrGraphicsItemDiscElement::setColor(const QColor & color) {
	setBrush(QBrush(color, Qt::SolidPattern));
}


void HyrGraphicsItemDiscElement::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *) {
	// void cells are fully transparent: nothing to fill
	if (brush().color().alpha() != 0)
		painter->fillRect(rect(), brush());
	if (isSelected())
		painter->fillRect(rect(), QBrush(HyrElementColors::selected(), Qt::SolidPattern));
}


void HyrGraphicsItemDiscElement::mousePressEvent(QGraphicsSceneMouseEvent * event) {
	if (event->button() == Qt::LeftButton) {
		// unaccepted, so that the view starts its rubber band; the selection follows afterwards
		event->setAccepted(false);
		// The base class handler called below may already change the selection; blocked signals
		// keep listeners from reacting in the middle of the press.
		if (scene() != nullptr)
			scene()->blockSignals(true);
		if (event->modifiers() & Qt::ShiftModifier)
			QTimer::singleShot(0, this, &HyrGraphicsItemDiscElement::shiftSelectRightAfterEvent);
		else
			QTimer::singleShot(0, this, &HyrGraphicsItemDiscElement::selectRightAfterEvent);
	}
	QGraphicsRectItem::mousePressEvent(event);
}


void HyrGraphicsItemDiscElement::selectRightAfterEvent() {
	QGraphicsScene * s = scene();
	if (s == nullptr)
		return;
	s->blockSignals(false);
	if (!isSelected()) {
		setSelected(true);
		return;
	}
	// already selected while the signals were blocked: the scene does not signal it again
	HyrConstructionGraphicsScene * cs = qobject_cast<HyrConstructionGraphicsScene *>(s);
	if (cs != nullptr && cs->m_view != nullptr)
		cs->m_view->onSelectionChanged();
}


void HyrGraphicsItemDiscElement::shiftSelectRightAfterEvent() {
	HyrConstructionGraphicsScene * s = qobject_cast<HyrConstructionGraphicsScene *>(scene());
	if (s == nullptr || s->m_view == nullptr) {
		if (scene() != nullptr)
			scene()->blockSignals(false);
		return;
	}
	s->blockSignals(false);
	HyrConstructionGraphicsView * view = s->m_view;
	KOR::rectangle<unsigned int> sel = view->m_selectedRect;
	// The unsigned -1 in left marks an empty selection: there is nothing to extend, so the click
	// counts as a plain one.
	if (sel.left == static_cast<unsigned int>(-1)) {
		selectRightAfterEvent();
		return;
	}
	// Rows count upwards, hence max for top and min for bottom. Columns 2 to 4 and rows 1 to 3,
	// extended to cell (6, 2), become columns 2 to 6 with the rows unchanged.
	sel.left = std::min(sel.left, m_i);
	sel.top = std::max(sel.top, m_j);
	sel.right = std::max(sel.right, m_i);
	sel.bottom = std::min(sel.bottom, m_j);
	view->selectCells(sel);
}
