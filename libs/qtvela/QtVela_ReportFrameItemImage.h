#ifndef QtVela_ReportFrameItemImageH
#define QtVela_ReportFrameItemImageH

#include "QtVela_ReportFrameItemBase.h"

class QPixmap;

namespace QtVela {

/*! A picture scaled to the item width (aspect ratio kept), at most maxHeight high (the width when
	maxHeight is not positive). The pixmap is not owned and must outlive the item.
*/
class QTVELA_EXPORT ReportFrameItemImage : public ReportFrameItemBase {
public:
	ReportFrameItemImage(const QPixmap * pixmap, QPaintDevice * device, double width, double spaceAfter,
						 double spaceBefore, bool pageBreakAfter, double maxHeight);
	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & position) override;
	void setCurrentRect() override;

private:
	const QPixmap *	m_pixmap;
	double			m_maxHeight;
};

} // namespace QtVela

#endif // QtVela_ReportFrameItemImageH
