/*
 * Builds a report scene from a sketch setup once and maps its occupied part into the item's fixed
 * rectangle on each draw. sourceRect() picks what is drawn, targetRect() where it goes, and
 * drawItem() hands both to the scene's render().
 */
#include "V2D_ReportFrameItemConstruction2DView.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

#include "V2D_ConstructionViewSetup2D.h"
#include "V2D_GraphicsScene2D.h"

namespace V2D {

ReportFrameItemConstruction2DView::ReportFrameItemConstruction2DView(const ConstructionViewSetup2D & setup,
		QPaintDevice * device, double width, double spaceAfter, double spaceBefore, bool pageBreakAfter) :
	QtVela::ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_drawingData(setup.m_data, false),
	m_scene(nullptr)
{
	m_scene = new GraphicsScene2D(device, &m_drawingData, false, nullptr);
	double height = setup.m_sketchHeight > 0 ? setup.m_sketchHeight : width / 2;
	// With width 600, no positive sketch height and a scale factor of 0.25, the height is 300 *
	// 0.5 = 150.
	height *= std::max(setup.m_settings.m_reportScaleFactor, 0.5);
	const int w = static_cast<int>(width);
	const int h = static_cast<int>(height);
	m_currentRect = QRectF(0, 0, w, h);
	m_drawingData.setMarkedAreas(setup.m_markedAreas);
	const QRect frame(0, 0, w, h);
	// QRect::bottomRight() is the last point inside the integer rectangle: a 600 by 150 frame
	// passes (0, 0) and (599, 149).
	m_scene->setupForReport(frame.topLeft(), frame.bottomRight(), device, &m_drawingData, setup);
}


ReportFrameItemConstruction2DView::~ReportFrameItemConstruction2DView() {
	delete m_scene;
}


QRectF ReportFrameItemConstruction2DView::sourceRect() const {
	QRectF source = m_scene->itemsBoundingRect();
	// Both sides must be positive, so items that form a single horizontal line also fall through
	// to the content rectangle.
	if (!(source.width() > 0 && source.height() > 0))
		source = m_scene->contentRect();
	if (!(source.width() > 0 && source.height() > 0))
		source = m_scene->sceneRect();
	// Even a source of zero size becomes 2 by 2 here, which lets targetRect() compute an aspect
	// ratio.
	return source.adjusted(-1, -1, 1, 1);
}


QRectF ReportFrameItemConstruction2DView::targetRect(const QRectF & source, const QPointF & position) const {
	const double w = m_currentRect.width();
	const double h = m_currentRect.height();
	QRectF target(position.x(), position.y(), w, h);
	if (source.width() > 0 && source.height() > 0 && w > 0 && h > 0) {
		const double aspect = source.width() / source.height();
		// In a 600 by 300 rectangle, a 400 by 100 source (aspect 4 > 2) gets height 150; a 100 by
		// 100 source (aspect 1) gets width 300 and moves right by 150.
		if (aspect > w / h)
			target.setHeight(w / aspect);
		else {
			target.setWidth(aspect * h);
			target.moveLeft(position.x() + (w - aspect * h) / 2);
		}
	}
	return target;
}


void ReportFrameItemConstruction2DView::drawItem(QPainter * painter, QPointF & position) {
	const QRectF source = sourceRect();
	// The target already has the source's aspect ratio, so filling it completely does not distort
	// the sketch.
	m_scene->render(painter, targetRect(source, position), source, Qt::IgnoreAspectRatio);
}


void ReportFrameItemConstruction2DView::appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const {
	QtVela::SemanticBlock block;
	block.kind = QtVela::SemanticBlock::Image;
	block.sourceType = QStringLiteral("ReportFrameItemConstruction2DView");
	block.text = QCoreApplication::translate("V2D::ReportFrameItemConstruction2DView", "Construction sketch.");
	renderItemToPng(block.pngData);
	blocks.push_back(block);
}

} // namespace V2D
