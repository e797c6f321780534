#ifndef QtVela_ReportFrameItemTableH
#define QtVela_ReportFrameItemTableH

#include "QtVela_ReportFrameItemBase.h"

namespace QtVela {

class Table;

/*! A report table in a report frame; the table is not owned. */
class QTVELA_EXPORT ReportFrameItemTable : public ReportFrameItemBase {
public:
	ReportFrameItemTable(Table * table, QPaintDevice * device, double width, double spaceAfter,
						 double spaceBefore, bool pageBreakAfter);
	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & position) override;
	void setCurrentRect() override;

private:
	Table *	m_table;
};

} // namespace QtVela

#endif // QtVela_ReportFrameItemTableH
