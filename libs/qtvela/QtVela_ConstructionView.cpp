/*
 * Draws a list of construction layers through a scene that each setData() replaces and that is
 * laid out again from the stored layers, labels and resolution by updateView() and on resizing. A
 * mouse press on an unselected layer and selectLayer() both end in sceneSelectionChanged(), which
 * stores the index and emits layerSelected(). Printer, pixmap and SVG output leave the shown scene
 * alone and build a temporary one from the same stored data. Until the first setData() there is no
 * scene, so the methods that modify or select in it return without effect.
 */
#include "QtVela_ConstructionView.h"

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QSvgGenerator>

#include "QtVela_Assert.h"
#include "QtVela_ConstructionGraphicsSceneHorizontal.h"
#include "QtVela_ConstructionGraphicsSceneVertical.h"

namespace QtVela {

const std::array<QColor, 12> ConstructionView::ColorList = {
	QColor(0x00, 0xff, 0xff), QColor(0xde, 0xb8, 0x87), QColor(0x7f, 0xff, 0x00), QColor(0xff, 0x7f, 0x50),
	QColor(0x64, 0x95, 0xed), QColor(0xdc, 0x14, 0x3c), QColor(0xbd, 0xb7, 0x6b), QColor(0xff, 0x8c, 0x00),
	QColor(0x8f, 0xbc, 0x8f), QColor(0xff, 0x14, 0x93), QColor(0x1e, 0x90, 0xff), QColor(0xff, 0xd7, 0x00)
};


ConstructionView::ConstructionView(QWidget * parent) :
	QGraphicsView(parent),
	m_verticalBoundaryLabels(false),
	m_scene(nullptr),
	m_frameMargin(5),
	m_device(nullptr),
	m_resolution(1.0),
	m_selectedLayer(-1),
	m_visibleItems(7),
	m_horizontal(true)
{
	QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
	policy.setHorizontalStretch(1);
	policy.setVerticalStretch(1);
	setSizePolicy(policy);
	// With interaction off the base class passes no mouse events to the scene, so layers are
	// selected only by the mouse handlers below.
	setInteractive(false);
	// A scroll bar would take room from the viewport that the drawing is fitted to.
	setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	setCacheMode(QGraphicsView::CacheBackground);
	setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
	// The painter's state is not restored between items, so an item that changes it in its own
	// painting affects the items painted after it.
	setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
	setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}


// QGraphicsView does not own its scene, and createScene() gives it no parent, so it is deleted
// here.
ConstructionView::~ConstructionView() {
	delete m_scene;
}


// The caller owns the result, which has no parent: setData() keeps it in m_scene, renderInto() in
// a unique_ptr.
ConstructionGraphicsSceneBase * ConstructionView::createScene(QPaintDevice * device) const {
	if (m_horizontal)
		return new ConstructionGraphicsSceneHorizontal(true, device, nullptr);
	return new ConstructionGraphicsSceneVertical(true, device, nullptr);
}


// A QRect made from two points includes both corners, hence the -1: a width of 200 with margin 5
// gives x from 5 to 194, which is 190 pixels.
QRect ConstructionView::frameFor(const QSize & size) const {
	return QRect(QPoint(m_frameMargin, m_frameMargin),
				 QPoint(size.width() - 1 - m_frameMargin, size.height() - 1 - m_frameMargin));
}


void ConstructionView::setData(QPaintDevice * device, const QList<ConstructionLayer> & layers, double resolution,
							   int visibleItems, bool horizontal)
{
	if (m_scene != nullptr) {
		setScene(nullptr);
		delete m_scene;
	}
	// Must be set before createScene(), which picks the scene class by it.
	m_horizontal = horizontal;
	m_scene = createScene(this);
	setScene(m_scene);
	// The connection ends with its scene, so each new scene needs its own. It also brings in a
	// deselectItems() called from outside, which then resets m_selectedLayer.
	connect(m_scene, &QGraphicsScene::selectionChanged, this, &ConstructionView::sceneSelectionChanged);
	m_layers = layers;
	// Only the pointer is kept, and updateView() and resizeEvent() use it again, so the device
	// must live as long as this view draws with it.
	m_device = device;
	m_visibleItems = visibleItems;
	m_resolution = resolution;
	m_selectedLayer = -1;
	QTVELA_ASSERT(m_device);
	updateView();
}


void ConstructionView::updateView() {
	if (m_scene == nullptr)
		return;
	m_scene->setVerticalBoundaryLabels(m_verticalBoundaryLabels);
	// the size that resize events report: the viewport inside the view's frame
	m_scene->setup(frameFor(viewport()->size()), m_device, m_resolution, m_layers, m_firstLabel, m_secondLabel, m_visibleItems);
	show();
}


void ConstructionView::clear() {
	// The stored layers must go too, as the next resize draws from them and would bring them back.
	m_layers.clear();
	if (m_scene != nullptr)
		m_scene->clear();
}


void ConstructionView::setBackground(const QColor & color) {
	if (m_scene != nullptr)
		m_scene->setBackground(color);
}


void ConstructionView::markLayer(int index) {
	if (m_scene != nullptr)
		m_scene->markLayer(index);
}


void ConstructionView::setAreaMarker(const ConstructionGraphicsSceneBase::AreaMarker & marker) {
	if (m_scene != nullptr)
		m_scene->setAreaMarker(marker);
}


void ConstructionView::removeAreaMarker() {
	if (m_scene != nullptr)
		m_scene->removeAreaMarker();
}


void ConstructionView::addLinemarker(double position, const QPen & pen, const QString & text) {
	if (m_scene == nullptr)
		return;
	m_scene->addLinemarker(position, pen, text);
	updateView();
}


void ConstructionView::clearLineMarkers() {
	if (m_scene == nullptr)
		return;
	m_scene->clearLineMarkers();
	updateView();
}


void ConstructionView::changeLayerColor(int index, const QColor & color) {
	if (m_scene == nullptr || index < 0 || index >= m_layers.size())
		return;
	// Changes the view's own copy of the layer; the list that the caller passed to setData() keeps
	// its colour.
	m_layers[index].m_color = color;
	updateView();
}


void ConstructionView::deselectItems() {
	if (m_scene == nullptr)
		return;
	const QList<QGraphicsItem *> selected = m_scene->selectedItems();
	for (QGraphicsItem * item : selected) {
		if (item->type() == QGraphicsRectItem::Type) {
			// Takes back the z value 1 that selecting gave the rectangle, so that it no longer
			// lies above its neighbours.
			item->setZValue(0);
			item->setSelected(false);
		}
	}
}


// The hits come topmost first, so where rectangles overlap the selected one, raised to z value 1,
// wins. The test for the selectable flag passes over other rectangles, such as an overlay added
// with addRect().
QGraphicsItem * ConstructionView::layerAt(const QPoint & pos) const {
	const QList<QGraphicsItem *> hits = items(pos);
	for (QGraphicsItem * item : hits) {
		if (item->type() == QGraphicsRectItem::Type && (item->flags() & QGraphicsItem::ItemIsSelectable))
			return item;
	}
	return nullptr;
}


void ConstructionView::selectItem(QGraphicsItem * item) {
	// Unblocked, deselecting and selecting would each run sceneSelectionChanged() through the
	// signal, and the call at the end would announce the layer a second time. The former state is
	// put back in case the signals were already blocked.
	const bool blocked = m_scene->blockSignals(true);
	deselectItems();
	item->setZValue(1);
	item->setSelected(true);
	m_scene->blockSignals(blocked);
	sceneSelectionChanged();
}


// When no rectangle carries the index, the old selection is still removed, and
// sceneSelectionChanged() then stores -1 without emitting.
void ConstructionView::selectLayer(int index) {
	if (m_scene == nullptr)
		return;
	const bool blocked = m_scene->blockSignals(true);
	deselectItems();
	const QList<QGraphicsItem *> all = m_scene->items(Qt::AscendingOrder);
	for (QGraphicsItem * item : all) {
		// An item without data reads as index 0, so type and flag are tested too; otherwise some
		// other item could be taken for layer 0.
		if (item->type() == QGraphicsRectItem::Type && (item->flags() & QGraphicsItem::ItemIsSelectable)
			&& item->data(0).toInt() == index)
		{
			item->setZValue(1);
			item->setSelected(true);
			break;
		}
	}
	m_scene->blockSignals(blocked);
	sceneSelectionChanged();
}


void ConstructionView::sceneSelectionChanged() {
	if (m_scene == nullptr)
		return;
	const QList<QGraphicsItem *> selected = m_scene->selectedItems();
	// An empty or multiple selection only stores -1; layerSelected() is not emitted for it.
	if (selected.size() != 1) {
		m_selectedLayer = -1;
		return;
	}
	m_selectedLayer = selected.front()->data(0).toInt();
	if (m_selectedLayer != -1)
		emit layerSelected(m_selectedLayer);
}


void ConstructionView::sceneDoubleClicked() {
	const QList<QGraphicsItem *> selected = m_scene != nullptr ? m_scene->selectedItems() : QList<QGraphicsItem *>();
	m_selectedLayer = selected.size() == 1 ? selected.front()->data(0).toInt() : -1;
	emit layerDoubleClicked(m_selectedLayer);
}


void ConstructionView::mousePressEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton && m_scene != nullptr) {
		QGraphicsItem * hit = layerAt(event->position().toPoint());
		// A press on the layer already selected does not announce it again, and a press beside the
		// layers keeps the selection.
		if (hit != nullptr && !hit->isSelected())
			selectItem(hit);
	}
	QGraphicsView::mousePressEvent(event);
}


void ConstructionView::mouseDoubleClickEvent(QMouseEvent * event) {
	if (m_scene != nullptr) {
		QGraphicsItem * hit = layerAt(event->position().toPoint());
		if (hit != nullptr) {
			// Double clicks of any button arrive here, while a press selects only with the left
			// one, so the layer may still be unselected. Selecting it first makes m_selectedLayer
			// the layer that was hit.
			if (!hit->isSelected())
				selectItem(hit);
			emit layerDoubleClicked(m_selectedLayer);
		}
	}
	QGraphicsView::mouseDoubleClickEvent(event);
}


void ConstructionView::paintEvent(QPaintEvent * event) {
	QGraphicsView::paintEvent(event);
}


void ConstructionView::resizeEvent(QResizeEvent * event) {
	if (m_device == nullptr)
		return;
	const QSize now = event->size();
	const QSize old = event->oldSize();
	// Redraws only when a side changed by at least the margin of 5: from 400 x 300 to 403 x 302
	// nothing happens, to 405 x 300 the scene is laid out again.
	if (std::abs(now.width() - old.width()) < m_frameMargin && std::abs(now.height() - old.height()) < m_frameMargin)
		return;
	const QRect frame = frameFor(now);
	if (m_scene != nullptr) {
		m_scene->setVerticalBoundaryLabels(m_verticalBoundaryLabels);
		m_scene->setup(frame, m_device, m_resolution, m_layers, m_firstLabel, m_secondLabel, m_visibleItems);
	}
	emit resized(frame);
}


// Scales the widget's size to the paint width of the page: a paint width of 1600 and a widget of
// 800 x 300 give f = 2 and 1600 x 600. The page size is changed on the caller's printer and must
// be set before the paint rectangle is read.
QSize ConstructionView::pictureSize(QPrinter & printer) const {
	printer.setPageSize(QPageSize(QPageSize::A2));
	const double paintWidth = printer.pageLayout().paintRectPixels(printer.resolution()).width();
	const double f = paintWidth / geometry().width();
	return QSize(static_cast<int>(geometry().width() * f), static_cast<int>(geometry().height() * f));
}


// Takes over the layers, boundary labels and visible items, with resolution 1 in place of
// m_resolution. Markers and background set on the shown scene are not carried over.
void ConstructionView::renderInto(QPaintDevice * device, const QSize & size) {
	std::unique_ptr<ConstructionGraphicsSceneBase> scene(createScene(device));
	scene->setVerticalBoundaryLabels(m_verticalBoundaryLabels);
	scene->setup(QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)), device, 1, m_layers, m_firstLabel,
				 m_secondLabel, m_visibleItems);
	QPainter painter(device);
	// Null rectangles stand for the whole scene and the whole device.
	scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
}


void ConstructionView::print(QPrinter * printer) {
	const QSize size = pictureSize(*printer);
	renderInto(printer, size);
}


QPixmap ConstructionView::createPixmap() {
	// Serves only to measure the page; nothing is printed on it.
	QPrinter printer(QPrinter::ScreenResolution);
	const QSize size = pictureSize(printer);
	QPixmap pixmap(size);
	// A new pixmap has undefined content, so it is filled before painting.
	pixmap.fill(Qt::white);
	renderInto(&pixmap, size);
	return pixmap;
}


void ConstructionView::createSvg(QIODevice * device) {
	QPrinter printer(QPrinter::ScreenResolution);
	const QSize size = pictureSize(printer);
	QSvgGenerator generator;
	generator.setOutputDevice(device);
	// Size and view box must be set before renderInto() starts a painter on the generator. Being
	// equal, they make one drawing unit one pixel.
	generator.setSize(size);
	generator.setViewBox(QRect(QPoint(0, 0), size));
	generator.setTitle(QApplication::translate("QtVela::ConstructionView", "Construction Sketch"));
	generator.setDescription(QString());
	renderInto(&generator, size);
}

} // namespace QtVela
