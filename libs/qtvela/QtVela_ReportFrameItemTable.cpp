/*
 * Adapts a table to the report frame by handing measuring, drawing and export on to it. Measuring
 * and export both lay the table out for the item's own device and width.
 */
#include "QtVela_ReportFrameItemTable.h"

#include "QtVela_Table.h"

namespace QtVela {

ReportFrameItemTable::ReportFrameItemTable(Table * table, QPaintDevice * device, double width,
										   double spaceAfter, double spaceBefore, bool pageBreakAfter) :
	ReportFrameItemBase(device, width, spaceAfter, spaceBefore, pageBreakAfter),
	m_table(table)
{
}


void ReportFrameItemTable::appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const {
	SemanticBlock block;
	block.kind = SemanticBlock::Table;
	block.sourceType = "ReportFrameItemTable";
	// Without a table the block is still appended, its table model left as constructed.
	if (m_table != nullptr) {
		// the export model describes the table as laid out at the item's width
		m_table->tableRect(m_paintDevice, m_width);
		block.table = m_table->exportModel();
	}
	blocks.push_back(block);
}


void ReportFrameItemTable::drawItem(QPainter * painter, QPointF & position) {
	if (m_table != nullptr)
		m_table->drawTable(painter, position);
}


void ReportFrameItemTable::setCurrentRect() {
	// With no table the rectangle keeps its value, which the base constructor sets to empty.
	if (m_table != nullptr)
		m_currentRect = m_table->tableRect(m_paintDevice, m_width);
}

} // namespace QtVela
