/*
 * Builds a construction scene once and scales it into the report page or an export picture. The
 * constructor picks the horizontal or vertical scene, fixes the item's rectangle and fills the
 * scene from the setup. drawItem() renders that scene, and appendSemanticBlocks() reaches
 * drawItem() through renderItemToPng().
 */
#include "QtVela_ReportFrameItemConstructionView.h"

#include <QCoreApplication>
#include <QPainter>

#include "QtVela_ConstructionGraphicsSceneHorizontal.h"
#include "QtVela_ConstructionGraphicsSceneVertical.h"

namespace QtVela {

ReportFrameItemConstructionView::ReportFrameItemConstructionView(const ConstructionViewSetup1D & setup,
		QPaintDevice * device, double width, bool horizontal, double spaceAfter, double spaceBefore,
		bool pageBreakAfter) :
	ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_scene(nullptr)
{
	if (horizontal)
		m_scene = new ConstructionGraphicsSceneHorizontal(false, device, nullptr);
	else
		m_scene = new ConstructionGraphicsSceneVertical(false, device, nullptr);
	double height = setup.m_height > 0 ? setup.m_height : width / 2.0;
	// Has to be set before setup() below, which receives it. The casts cut fractions: a width of
	// 501 with no positive height in the setup gives 501 x 250.
	m_currentRect = QRectF(0, 0, static_cast<int>(width), static_cast<int>(height));
	for (const ConstructionGraphicsSceneBase::LineMarker & marker : setup.m_lineMarkers)
		m_scene->addLinemarker(marker);
	const ConstructionGraphicsSceneBase::AreaMarker & area = setup.m_areaMarker;
	// An area from 5 to 5, or one starting at 0, is not passed to the scene.
	if (area.m_startPos > 0 && area.m_endPos > 0 && area.m_endPos > area.m_startPos)
		m_scene->setAreaMarker(area);
	m_scene->setBackground(setup.m_background);
	m_scene->setup(m_currentRect.toRect(), device, setup.m_resolution, setup.m_layers, setup.m_firstCaption,
				   setup.m_secondCaption, setup.m_visibleItems);
}


ReportFrameItemConstructionView::~ReportFrameItemConstructionView() {
	delete m_scene;
}


void ReportFrameItemConstructionView::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Image;
	block.sourceType = "ReportFrameItemConstructionView";
	renderItemToPng(block.pngData);
	block.caption = QCoreApplication::translate("QtVela::ReportFrameItemConstructionView", "Construction sketch.");
	blocks.push_back(block);
}


void ReportFrameItemConstructionView::drawItem(QPainter * painter, QPointF & position) {
	QRectF target(static_cast<int>(position.x()), static_cast<int>(position.y()),
				  static_cast<int>(m_currentRect.width()), static_cast<int>(m_currentRect.height()));
	// The null source rectangle stands for the whole scene; keeping the aspect ratio can leave
	// part of the target unpainted.
	m_scene->render(painter, target, QRectF(), Qt::KeepAspectRatio);
}

} // namespace QtVela
