#ifndef QtVela_ReportFrameItemTextFrameH
#define QtVela_ReportFrameItemTextFrameH

#include "QtVela_ReportFrameItemBase.h"

namespace QtVela {

class TextFrame;

/*! A rich-text block of a report frame; the text frame is not owned. */
class QTVELA_EXPORT ReportFrameItemTextFrame : public ReportFrameItemBase {
public:
	ReportFrameItemTextFrame(TextFrame * textFrame, QPaintDevice * device, double width, double spaceAfter,
							 double spaceBefore, bool pageBreakAfter);
	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & position) override;
	void setCurrentRect() override;

private:
	TextFrame *	m_textFrame;
};

} // namespace QtVela

#endif // QtVela_ReportFrameItemTextFrameH
