/*
 * Lays a gradient and an edit symbol over the drawing while the mouse is inside, as ordinary scene
 * items that are taken out again on leaving. Both carry a mark under data key 1, apart from key 0
 * with the layer index, and removeHoverItems() goes by this mark, not by the stored pointers.
 * Without a scene or on a disabled widget, entering and leaving change nothing.
 */
#include "QtVela_ConstructionViewHoverToSelect.h"

#include <QEnterEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QLinearGradient>
#include <QMouseEvent>

namespace QtVela {

namespace {

/*! Item data key that marks the overlay and the edit symbol. */
const int HOVER_ITEM_KEY = 1;

} // namespace


ConstructionViewHoverToSelect::ConstructionViewHoverToSelect(QWidget * parent) :
	ConstructionView(parent),
	m_editPixmap(QStringLiteral(":/gfx/master/editscene_green.png")),
	m_hoverColor(QStringLiteral("#a08918")),
	m_pixmapItem(nullptr),
	m_overlayItem(nullptr)
{
}


// Affects the items added from now on; an overlay or symbol already in the scene keeps its look.
void ConstructionViewHoverToSelect::setHoverProperties(const QPixmap & pixmap, QColor color) {
	m_editPixmap = pixmap;
	m_hoverColor = color;
}


void ConstructionViewHoverToSelect::addEditPixmap(const QRectF & rect) {
	m_pixmapItem = m_scene->addPixmap(m_editPixmap);
	m_pixmapItem->setData(HOVER_ITEM_KEY, true);
	// The position is the pixmap's top left corner: a 32 x 32 symbol on a centre of (100, 60) goes
	// to (84, 44).
	m_pixmapItem->setPos(rect.center().x() - m_editPixmap.width() / 2.0,
						 rect.center().y() - m_editPixmap.height() / 2.0);
}


void ConstructionViewHoverToSelect::updateEditIcon() {
	// An empty view still needs a scene, which setData() with an empty list creates.
	if (!m_layers.isEmpty() || m_scene == nullptr || !isEnabled())
		return;
	const QRectF rect(m_frameMargin, m_frameMargin, width() - 2 * m_frameMargin, height() - 2 * m_frameMargin);
	m_scene->setSceneRect(rect);
	addEditPixmap(rect);
}


void ConstructionViewHoverToSelect::mouseReleaseEvent(QMouseEvent * event) {
	emit sceneClicked();
	ConstructionView::mouseReleaseEvent(event);
}


void ConstructionViewHoverToSelect::enterEvent(QEnterEvent * event) {
	if (m_scene != nullptr && isEnabled()) {
		// Read before the overlay is added, since a scene without a fixed rectangle grows with its
		// items.
		const QRectF rect = m_scene->sceneRect();
		QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
		QColor transparentWhite(Qt::white);
		transparentWhite.setAlpha(0);
		QColor hover(m_hoverColor);
		hover.setAlpha(200);
		gradient.setColorAt(0, transparentWhite);
		gradient.setColorAt(1, hover);
		const double dx = 0.1 * rect.width();
		const double dy = 0.1 * rect.height();
		// Also takes out a symbol placed by updateEditIcon(), which would otherwise be there
		// twice.
		removeHoverItems();
		// Reaches a tenth beyond each side, so a scene of 400 x 200 gets an overlay of 480 x 240.
		// It is added before the symbol, which therefore lies on top of it.
		m_overlayItem = m_scene->addRect(rect.adjusted(-dx, -dy, dx, dy), Qt::NoPen, QBrush(gradient));
		m_overlayItem->setData(HOVER_ITEM_KEY, true);
		addEditPixmap(rect);
		repaint();
	}
	QWidget::enterEvent(event);
}


void ConstructionViewHoverToSelect::leaveEvent(QEvent * event) {
	if (m_scene != nullptr && isEnabled())
		removeHoverItems();
	QWidget::leaveEvent(event);
}


void ConstructionViewHoverToSelect::removeHoverItems() {
	// found by their mark: a redraw of the scene may have deleted the items added on entering
	const QList<QGraphicsItem *> all = m_scene->items();
	for (QGraphicsItem * item : all) {
		if (item->data(HOVER_ITEM_KEY).toBool()) {
			// removeItem() hands the ownership back to the caller, hence the delete. The loop runs
			// over a copy of the item list, so removing does not disturb it.
			m_scene->removeItem(item);
			delete item;
		}
	}
	m_pixmapItem = nullptr;
	m_overlayItem = nullptr;
}

} // namespace QtVela
