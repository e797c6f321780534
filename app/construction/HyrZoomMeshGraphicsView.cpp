/*
 * Turns an integer zoom level into the view's transform and paints a mesh that follows the scene
 * origin. Wheel and zoom calls change the level and pass through applyZoomLevel(); the next paint
 * derives the line spacing from the transform, refills the two line caches if needed and then lets
 * the base class paint the scene over them.
 */
#include "HyrZoomMeshGraphicsView.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

HyrZoomMeshGraphicsView::HyrZoomMeshGraphicsView(QWidget * parent) :
	QGraphicsView(parent),
	m_resolution(100.0),
	m_gridStep(0.1),
	m_gridEnabled(true),
	m_zoomLevel(-2),
	m_gridColor(175, 175, 255),
	m_cachedOrigin(0, 0),
	m_cachedStep(0.0),
	m_cachedSize(-1, -1)
{
	// Keeps the scene point under the cursor in place when a zoom step replaces the transform.
	setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
	// the mesh is drawn in viewport pixels: any scroll moves it
	setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}


void HyrZoomMeshGraphicsView::setGridColor(QColor color) {
	m_gridColor = color;
	viewport()->update();
}


void HyrZoomMeshGraphicsView::setGridEnabled(bool gridEnabled) {
	m_gridEnabled = gridEnabled;
	viewport()->update();
}


void HyrZoomMeshGraphicsView::zoomIn() {
	m_zoomLevel = std::min(m_zoomLevel + 1, ZoomLevelLimit);
	applyZoomLevel();
}


void HyrZoomMeshGraphicsView::zoomOut() {
	m_zoomLevel = std::max(m_zoomLevel - 1, -ZoomLevelLimit);
	applyZoomLevel();
}


void HyrZoomMeshGraphicsView::setZoomLevel(int zoomLevel) {
	m_zoomLevel = std::clamp(zoomLevel, -ZoomLevelLimit, ZoomLevelLimit);
	applyZoomLevel();
}


double HyrZoomMeshGraphicsView::scaleFactor() const {
	// Level 20 gives 10, level 0 gives 1 and level -2 about 0.794. The divisor is a double, as an
	// integer division would drop the steps in between.
	return std::pow(10.0, m_zoomLevel / 20.0);
}


void HyrZoomMeshGraphicsView::resetZoom() {
	m_zoomLevel = 0;
	resetTransform();
}


void HyrZoomMeshGraphicsView::setGridStep(double gridStep) {
	// Written as a negation so that NaN is refused too. A step of 0 would lead to a division by
	// zero in fillLines().
	if (!(gridStep > 0))
		return;
	m_gridStep = gridStep;
	viewport()->update();
}


void HyrZoomMeshGraphicsView::setResolution(double resolution) {
	if (!(resolution > 0))
		return;
	m_resolution = resolution;
	viewport()->update();
}


void HyrZoomMeshGraphicsView::applyZoomLevel() {
	const double s = scaleFactor();
	setTransform(QTransform::fromScale(s, -s));
	zoomChanged();
}


void HyrZoomMeshGraphicsView::wheelEvent(QWheelEvent * event) {
	// one step per event, whatever its size
	if (event->angleDelta().y() < 0)
		zoomOut();
	else
		zoomIn();
	event->accept();
}


void HyrZoomMeshGraphicsView::mouseMoveEvent(QMouseEvent * event) {
	QGraphicsView::mouseMoveEvent(event);
	viewport()->update();
}


void HyrZoomMeshGraphicsView::fillLines(LineCache & lines, QPointF origin, double step, QSize size) {
	lines.clear();
	// Also bounds the number of lines. A coarse spacing of 10 pixels gives a fine one of 1, so
	// only the coarse mesh is drawn; from 20 pixels on both appear.
	if (step < 2)
		return;
	const double w = size.width();
	const double h = size.height();
	// the first line lies more than 0 and at most one step from the edge
	for (double x = origin.x() + std::floor(1 - origin.x() / step) * step; x < w; x += step)
		lines.append(QLineF(x, 0, x, h));
	// For an origin at 25 and a step of 10, floor(1 - 2.5) is -2 and the first line lies at 5; for
	// an origin at -5, floor(1.5) is 1 and it lies at 5 as well.
	for (double y = origin.y() + std::floor(1 - origin.y() / step) * step; y < h; y += step)
		lines.append(QLineF(0, y, w, y));
}


void HyrZoomMeshGraphicsView::paintEvent(QPaintEvent * event) {
	if (m_gridEnabled) {
		QPainter painter(viewport());
		const QPoint originPixels = mapFromScene(QPointF(0, 0));
		const QPointF origin(originPixels);
		// Pixels per coarse step: with resolution 100 and grid step 0.1 this is 10 at scale 1 and
		// 100 at level 20.
		const double step = m_resolution * m_gridStep * transform().m11();
		const QSize size = viewport()->size();
		// Exact comparison is enough, since unchanged inputs give the same values again. The
		// initial size (-1, -1) matches no real viewport, so the first paint fills the caches.
		if (!(step == m_cachedStep && origin == m_cachedOrigin && size == m_cachedSize)) {
			m_cachedOrigin = origin;
			m_cachedStep = step;
			m_cachedSize = size;
			fillLines(m_coarseLines, origin, step, size);
			fillLines(m_fineLines, origin, step * 0.1, size);
		}
		// The fine lines come first, so that the coarse ones cover them where both coincide.
		painter.setPen(QPen(QColor(220, 220, 255), 1));
		painter.drawLines(m_fineLines.constData(), m_fineLines.size());
		painter.setPen(QPen(m_gridColor));
		painter.drawLines(m_coarseLines.constData(), m_coarseLines.size());
	}
	// The mesh painter has ended with its block, as the base class opens its own on the same
	// viewport. Painting the scene last puts its items above the mesh.
	QGraphicsView::paintEvent(event);
}
