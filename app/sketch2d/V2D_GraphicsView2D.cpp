/*
 * Turns mouse, wheel and show events of the sketch view into changes of the view transform or of
 * the scroll bars. A press starts one of two drags, the rectangle zoom on the left button or the
 * pan on the right, and move and release act on the state the press stored. The zoom steps and the
 * wheel end in scaleView(), while the show event and a right click share fitToMaximalSize().
 */
#include "V2D_GraphicsView2D.h"

#include <cmath>

#include <QDebug>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollBar>
#include <QWheelEvent>

#include "V2D_GraphicsScene2D.h"

namespace V2D {

GraphicsView2D::GraphicsView2D(QWidget * parent) :
	QGraphicsView(parent)
{
	// Scene y has to grow upwards but viewport y grows downwards, hence the mirroring; the
	// positive factors of the zoom steps multiply onto it and keep it.
	scale(1, -1);
	setAttribute(Qt::WA_MouseTracking);
	setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
	// As a child of the viewport the band takes mouse positions as geometry without conversion.
	m_rubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
}


void GraphicsView2D::zoomIn() {
	scaleView(1.2);
}


void GraphicsView2D::zoomOut() {
	scaleView(1 / 1.2);
}


void GraphicsView2D::scaleView(double scaleFactor) {
	scale(scaleFactor, scaleFactor);
}


void GraphicsView2D::fitToMaximalSize() {
	// The cast also gives null when no scene is set, so nothing is fitted then.
	GraphicsScene2D * sketch = qobject_cast<GraphicsScene2D *>(scene());
	if (sketch != nullptr)
		fitInView(sketch->sceneRect(), Qt::KeepAspectRatio);
}


void GraphicsView2D::setRectZoomEnabled(bool enabled) {
	m_rectZoomEnabled = enabled;
	if (!enabled && m_rectZoomActive) {
		m_rectZoomActive = false;
		m_rubberBand->hide();
	}
}


void GraphicsView2D::mousePressEvent(QMouseEvent * event) {
	const QPoint pos = event->position().toPoint();
	if (m_rectZoomEnabled && event->button() == Qt::LeftButton) {
		m_rubberBandOrigin = pos;
		m_rectZoomActive = true;
		m_rubberBand->setGeometry(QRect(m_rubberBandOrigin, QSize()));
		m_rubberBand->show();
		event->accept();
		return;
	}
	QGraphicsView::mousePressEvent(event);
	if (event->button() == Qt::RightButton) {
		m_panning = true;
		m_panMoved = false;
		m_pressPos = pos;
		m_lastPanPos = pos;
	}
}


void GraphicsView2D::mouseMoveEvent(QMouseEvent * event) {
	const QPoint pos = event->position().toPoint();
	if (m_rectZoomActive) {
		m_rubberBand->setGeometry(QRect(m_rubberBandOrigin, pos).normalized());
		event->accept();
		return;
	}
	QGraphicsView::mouseMoveEvent(event);
	if (!m_panning || (event->modifiers() & Qt::ControlModifier))
		return;
	// Measured from the press, not from the last step: (2, 1) sums to 3 and still counts as a
	// click, (2, 2) sums to 4 and makes it a drag until the next press.
	if (std::abs(pos.x() - m_pressPos.x()) + std::abs(pos.y() - m_pressPos.y()) > 3)
		m_panMoved = true;
	if (horizontalScrollBar()->isVisible() || verticalScrollBar()->isVisible())
		viewport()->setCursor(Qt::ClosedHandCursor);
	// Previous minus current, so the content follows the pointer: moving from x = 100 to 110 gives
	// -10 and lowers the scroll value by 10.
	const QPoint delta = m_lastPanPos - pos;
	qDebug() << "panning delta " << delta;
	horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta.x());
	verticalScrollBar()->setValue(verticalScrollBar()->value() + delta.y());
	m_lastPanPos = pos;
}


void GraphicsView2D::mouseReleaseEvent(QMouseEvent * event) {
	if (m_rectZoomActive && event->button() == Qt::LeftButton) {
		m_rectZoomActive = false;
		const QRect r = m_rubberBand->geometry().normalized();
		m_rubberBand->hide();
		// at least 7 x 7 pixels: a click or a thin band is no zoom
		if (r.right() - r.left() > 5 && r.bottom() - r.top() > 5) {
			const QRectF target = mapToScene(r).boundingRect().normalized();
			if (target.width() > 0 && target.height() > 0)
				fitInView(target, Qt::KeepAspectRatio);
		}
		event->accept();
		return;
	}
	QGraphicsView::mouseReleaseEvent(event);
	if (event->button() == Qt::RightButton && m_panning) {
		if (!m_panMoved)
			fitToMaximalSize();
		m_panning = false;
		viewport()->setCursor(Qt::ArrowCursor);
	}
}


void GraphicsView2D::wheelEvent(QWheelEvent * event) {
	// The wheel zooms around the pointer; the anchor is put back so that the tool bar steps keep
	// the view's own one.
	const ViewportAnchor anchor = transformationAnchor();
	setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
	// one notch (120 eighths of a degree) scales by the square root of 1.2
	const double factor = std::pow(1.2, event->angleDelta().y() / 240.0);
	scaleView(factor);
	setTransformationAnchor(anchor);
	event->accept();
}


void GraphicsView2D::showEvent(QShowEvent * event) {
	Q_UNUSED(event);
	fitToMaximalSize();
}

} // namespace V2D
