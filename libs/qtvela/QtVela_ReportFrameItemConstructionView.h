#ifndef QtVela_ReportFrameItemConstructionViewH
#define QtVela_ReportFrameItemConstructionViewH

#include "QtVela_ConstructionViewSetup1D.h"
#include "QtVela_ReportFrameItemBase.h"

namespace QtVela {

class ConstructionGraphicsSceneBase;

/*! The printed cross-section of a one-dimensional construction. Its rectangle is fixed when it is
	made: the setup's height (half the width when not positive) by the width. Owns its scene.
*/
class QTVELA_EXPORT ReportFrameItemConstructionView : public ReportFrameItemBase {
public:
	ReportFrameItemConstructionView(const ConstructionViewSetup1D & setup, QPaintDevice * device, double width,
									bool horizontal, double spaceAfter, double spaceBefore, bool pageBreakAfter);
	~ReportFrameItemConstructionView() override;
	ReportFrameItemConstructionView(const ReportFrameItemConstructionView &) = delete;
	ReportFrameItemConstructionView & operator=(const ReportFrameItemConstructionView &) = delete;

	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & position) override;
	/*! Nothing: the rectangle is fixed. */
	void setCurrentRect() override {}

	ConstructionGraphicsSceneBase * scene() const { return m_scene; }

private:
	ConstructionGraphicsSceneBase *	m_scene;
};

} // namespace QtVela

#endif // QtVela_ReportFrameItemConstructionViewH
