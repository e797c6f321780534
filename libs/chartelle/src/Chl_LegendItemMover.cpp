/*
 * Turns mouse events on a plot's canvas into a legend drag. The event filter calls pressed(),
 * moved() and released(); from press to release m_item points at the legend, the item is hidden on
 * the plot, and an Overlay above the canvas paints it through maskHint() and drawOverlay(). So a
 * move updates just the overlay rather than the whole plot. The overlay also marks the drag in
 * progress: the filter ignores moves and releases without one, and starts no second drag while it
 * exists.
 */
#include "Chl_LegendItemMover.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_legenditem.h>
#include <qwt_scale_map.h>

#include "Chl_AbstractChartModel.h"
#include "Chl_Chart.h"
#include "Chl_PlotZoomer.h"

namespace CHL {

Overlay::Overlay(QWidget * canvas, LegendItemMover * mover) :
	QwtWidgetOverlay(canvas),
	m_mover(mover)
{
}


Overlay::~Overlay() {
}


QRegion Overlay::maskHint() const {
	return m_mover->maskHint();
}


void Overlay::drawOverlay(QPainter * painter) const {
	m_mover->drawOverlay(painter);
}


LegendItemMover::LegendItemMover(QwtPlot * plot, PlotZoomer * zoomer) :
	QObject(plot),
	m_zoomer(zoomer)
{
	if (plot != nullptr)
		plot->canvas()->installEventFilter(this);
}


LegendItemMover::~LegendItemMover() {
	// The overlay is a child of the canvas, not of the mover, and keeps a plain pointer back, so
	// it has to go first. The QPointer is null if the canvas already deleted it.
	delete m_overlay.data();
}


QwtPlot * LegendItemMover::plot() {
	return qobject_cast<QwtPlot *>(parent());
}


const QwtPlot * LegendItemMover::plot() const {
	return qobject_cast<const QwtPlot *>(parent());
}


QRectF LegendItemMover::canvasRect() const {
	const QwtPlot * p = plot();
	if (p == nullptr)
		return QRectF();
	return QRectF(p->canvas()->contentsRect());
}


QwtPlotLegendItem * LegendItemMover::itemAt(const QPoint & pos) const {
	const QwtPlot * p = plot();
	if (p == nullptr)
		return nullptr;
	const QRectF canvas = canvasRect();
	const QwtPlotItemList & items = p->itemList();
	// Qwt keeps the items in ascending z order, so going backwards finds the topmost legend first.
	for (int i = items.size() - 1; i >= 0; --i) {
		QwtPlotItem * item = items[i];
		if (!item->isVisible() || item->rtti() != QwtPlotItem::Rtti_PlotLegend)
			continue;
		QwtPlotLegendItem * legend = static_cast<QwtPlotLegendItem *>(item);
		if (QRectF(legend->geometry(canvas)).contains(pos))
			return legend;
	}
	return nullptr;
}


bool LegendItemMover::pressed(const QPoint & pos) {
	m_item = itemAt(pos);
	if (m_item == nullptr)
		return false;
	m_lastPosition = pos;

	// keep the legend where it is, measured from the top-left corner
	const QRectF canvas = canvasRect();
	// Read before the alignment changes: a legend at the right edge gets its current left position
	// as offset, so it does not jump, and moved() can simply add mouse distances.
	const QRect geometry = m_item->geometry(canvas);
	m_item->setAlignmentInCanvas(Qt::AlignLeft | Qt::AlignTop);
	m_item->setOffsetInCanvas(Qt::Horizontal, static_cast<int>(geometry.left() - canvas.left()));
	m_item->setOffsetInCanvas(Qt::Vertical, static_cast<int>(geometry.top() - canvas.top()));

	// from now on the overlay draws it
	setItemVisible(false);
	if (m_zoomer != nullptr) {
		setTrackerTextEnabled(false);
		plot()->replot();
	}
	return true;
}


bool LegendItemMover::moved(const QPoint & pos) {
	if (plot() == nullptr || m_item == nullptr)
		return false;
	const double dx = pos.x() - m_lastPosition.x();
	const double dy = pos.y() - m_lastPosition.y();
	const QRectF canvas = canvasRect();
	const QRect geometry = m_item->geometry(canvas);
	const double width = geometry.right() - geometry.left() + 1;
	const double height = geometry.bottom() - geometry.top() + 1;

	// within the canvas; one pixel beyond its left and top edge
	double x = m_item->offsetInCanvas(Qt::Horizontal) + dx;
	// In a canvas 400 wide with left edge 0, a legend 100 wide may go from -1 to 300. The upper
	// limit is applied last, so a legend wider than the canvas is held at a negative offset, for a
	// width of 500 at -100.
	x = std::min(std::max(x, -1.0), canvas.left() + canvas.width() - width);
	double y = m_item->offsetInCanvas(Qt::Vertical) + dy;
	y = std::min(std::max(y, -1.0), canvas.top() + canvas.height() - height);
	m_item->setOffsetInCanvas(Qt::Horizontal, static_cast<int>(std::trunc(x)));
	m_item->setOffsetInCanvas(Qt::Vertical, static_cast<int>(std::trunc(y)));

	m_lastPosition = pos;
	return true;
}


void LegendItemMover::released(const QPoint & /*pos*/) {
	QwtPlot * p = plot();
	if (p != nullptr && m_item != nullptr) {
		const QRectF canvas = canvasRect();
		const int w = static_cast<int>(canvas.width());
		const int h = static_cast<int>(canvas.height());
		const int ox = m_item->offsetInCanvas(Qt::Horizontal);
		const int oy = m_item->offsetInCanvas(Qt::Vertical);
		const QRect geometry = m_item->geometry(canvas);
		const int x2 = geometry.right();
		const int y2 = geometry.bottom();

		// the offsets the legend would have in each corner
		const int left = std::min(w - (x2 - ox + 1), ox);
		const int right = std::max(w - x2 + 1, 0);
		const int top = std::min(h - (y2 - oy + 1), oy);
		const int bottom = std::max(h - y2 + 1, 0);

		struct Corner {
			int				modelAlignment;
			Qt::Alignment	alignment;
			int				x, y;
		};
		const Corner corners[] = {		// the first of equally near corners wins
			{1, Qt::AlignLeft | Qt::AlignTop, left, top},
			{3, Qt::AlignRight | Qt::AlignTop, right, top},
			{5, Qt::AlignRight | Qt::AlignBottom, right, bottom},
			{7, Qt::AlignLeft | Qt::AlignBottom, left, bottom}
		};
		const Corner * nearest = &corners[0];
		for (const Corner & c : corners) {
			// Squared distances keep the order without a root, and double avoids an int overflow.
			// With a 400 x 300 canvas and a 100 x 50 legend at (280, 20), top-left gives 280*280 +
			// 20*20 = 78800 and top-right 22*22 + 20*20 = 884, so top-right wins.
			const double d = double(c.x) * c.x + double(c.y) * c.y;
			if (d < double(nearest->x) * nearest->x + double(nearest->y) * nearest->y)
				nearest = &c;
		}

		Chart * chart = dynamic_cast<Chart *>(p);
		if (chart != nullptr && chart->model() != nullptr) {
			chart->model()->setData(nearest->modelAlignment, AbstractChartModel::LegendAlignment);
			chart->model()->setData(QSize(nearest->x, nearest->y), AbstractChartModel::LegendOffset);
		}
		// The item gets the corner directly too, which is what places it on a plot without a
		// model.
		m_item->setAlignmentInCanvas(nearest->alignment);
		m_item->setOffsetInCanvas(Qt::Horizontal, nearest->x);
		m_item->setOffsetInCanvas(Qt::Vertical, nearest->y);
	}

	// Has to come before m_item is cleared, since setItemVisible() works on m_item and repaints
	// the place given by its new geometry.
	setItemVisible(true);
	m_item = nullptr;
	setTrackerTextEnabled(true);
}


QRegion LegendItemMover::maskHint() const {
	if (m_item == nullptr)
		return QRegion();
	return QRegion(m_item->geometry(canvasRect()).adjusted(0, 0, 1, 1));
}


void LegendItemMover::drawOverlay(QPainter * painter) const {
	const QwtPlot * p = plot();
	if (p == nullptr || m_item == nullptr)
		return;
	const QwtScaleMap xMap = p->canvasMap(m_item->xAxis());
	const QwtScaleMap yMap = p->canvasMap(m_item->yAxis());
	painter->setRenderHint(QPainter::Antialiasing, m_item->testRenderHint(QwtPlotItem::RenderAntialiased));
	// A direct draw() paints the item although it is hidden; visibility matters only when the plot
	// draws its items.
	m_item->draw(painter, xMap, yMap, canvasRect());
}


void LegendItemMover::setItemVisible(bool visible) {
	QwtPlot * p = plot();
	if (p == nullptr || m_item == nullptr || m_item->isVisible() == visible)
		return;
	// With automatic replot on, setVisible() would replot the whole plot; it is off for this one
	// change and then restored.
	const bool autoReplot = p->autoReplot();
	p->setAutoReplot(false);
	m_item->setVisible(visible);
	p->setAutoReplot(autoReplot);
	// The canvas may cache its picture; without dropping that, the repaint would show the legend
	// in its old state.
	QwtPlotCanvas * canvas = qobject_cast<QwtPlotCanvas *>(p->canvas());
	if (canvas != nullptr)
		canvas->invalidateBackingStore();
	p->canvas()->repaint(maskHint());
}


bool LegendItemMover::eventFilter(QObject * object, QEvent * event) {
	QwtPlot * p = plot();
	if (p == nullptr || object != p->canvas())
		return QObject::eventFilter(object, event);

	switch (event->type()) {
		case QEvent::MouseButtonPress: {
			const QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (m_overlay != nullptr || e->button() != Qt::LeftButton)
				return false;
			if (!pressed(e->position().toPoint()))
				return false;
			m_overlay = new Overlay(p->canvas(), this);
			m_overlay->setMaskMode(QwtWidgetOverlay::MaskHint);
			m_overlay->updateOverlay();
			m_overlay->show();
			// Returning true stops the press here, so filters installed earlier and the canvas do
			// not see it; a press beside a legend passes on.
			return true;
		}
		case QEvent::MouseMove: {
			if (m_overlay == nullptr)
				return false;
			const QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (moved(e->position().toPoint()))
				m_overlay->updateOverlay();
			return false;
		}
		case QEvent::MouseButtonRelease: {
			const QMouseEvent * e = static_cast<QMouseEvent *>(event);
			if (m_overlay == nullptr || e->button() != Qt::LeftButton)
				return false;
			released(e->position().toPoint());
			delete m_overlay.data();
			m_overlay = nullptr;
			return false;
		}
		default:
			return QObject::eventFilter(object, event);
	}
}


void LegendItemMover::setTrackerTextEnabled(bool enabled) {
	if (m_zoomer != nullptr)
		m_zoomer->m_pickerText.m_enabled = enabled;
}

} // namespace CHL
