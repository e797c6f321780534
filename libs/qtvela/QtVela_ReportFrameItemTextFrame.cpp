/*
 * Adapts a TextFrame to the item interface of a report frame, passing drawing and measuring on
 * with the item's own width. With a null text frame nothing is drawn and m_currentRect keeps its
 * value.
 */
#include "QtVela_ReportFrameItemTextFrame.h"

#include "QtVela_TextFrame.h"

namespace QtVela {

ReportFrameItemTextFrame::ReportFrameItemTextFrame(TextFrame * textFrame, QPaintDevice * device, double width,
												   double spaceAfter, double spaceBefore, bool pageBreakAfter) :
	ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_textFrame(textFrame)
{
}


void ReportFrameItemTextFrame::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Text;
	block.sourceType = "ReportFrameItemTextFrame";
	// Without a text frame the block is still appended, with its text left unset, so each call
	// adds exactly one block.
	if (m_textFrame != nullptr) {
		block.text = m_textFrame->text();
		block.html = block.text;
	}
	blocks.push_back(block);
}


void ReportFrameItemTextFrame::drawItem(QPainter * painter, QPointF & position) {
	if (m_textFrame != nullptr)
		m_textFrame->drawFrame(painter, position, m_width);
}


void ReportFrameItemTextFrame::setCurrentRect() {
	if (m_textFrame != nullptr)
		m_currentRect = m_textFrame->frameRect(m_paintDevice, m_width);
}

} // namespace QtVela
