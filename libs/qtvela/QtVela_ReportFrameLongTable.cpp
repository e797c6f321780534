/*
 * Lays out a title followed by one table and splits that table over pages. update() must run
 * first, since it fills title and table and stores m_titleHeight, from which the splitting methods
 * work out the room on the first page.
 */
#include "QtVela_ReportFrameLongTable.h"

#include "QtVela_ReportFrameItemTable.h"
#include "QtVela_ReportFrameItemTextFrame.h"
#include "QtVela_ReportFrameTablePart.h"

namespace QtVela {

ReportFrameLongTable::ReportFrameLongTable(Report * report, QTextDocument * textDocument) :
	ReportFrameBase(report, textDocument),
	m_title(textDocument),
	m_table(textDocument, false),
	m_spaceAfter(0),
	m_spaceBefore(0),
	m_titleHeight(0)
{
}


void ReportFrameLongTable::update(QPaintDevice * device, double width) {
	// a new layout builds the items again
	m_items.clear();
	setupTitle();
	m_titleHeight = m_title.frameRect(device, width).height();
	addItem(new ReportFrameItemTextFrame(&m_title, device, width, m_spaceAfter, m_spaceBefore, false));
	m_table.clear();
	m_table.setTableSize(QSize(static_cast<int>(width), -1));
	setupTable();
	addItem(new ReportFrameItemTable(&m_table, device, width, m_spaceAfter, 0, false));
	ReportFrameBase::update(device, width);
}


double ReportFrameLongTable::firstTableHeight(double firstHeight) const {
	// One m_spaceAfter follows the title and one follows the table. With a first height of 700, a
	// title of 40, 10 after and 5 before, 635 remain for rows.
	return firstHeight - m_titleHeight - 2 * m_spaceAfter - m_spaceBefore;
}


size_t ReportFrameLongTable::numberOfSubFrames(QPaintDevice * device, double firstHeight, double pageHeight) const {
	return m_table.fittingTableRows(device, firstTableHeight(firstHeight), pageHeight).size();
}


std::vector<ReportFrameBase *> ReportFrameLongTable::subFrames(QPaintDevice * device, double firstHeight,
															   double pageHeight) {
	std::vector<Table *> tables = m_table.fittingTables(device, firstTableHeight(firstHeight), pageHeight);
	clearSubFrames();
	// The first part is made even without tables, so the title still appears. Each part deletes
	// its title and table, hence the clone of m_title.
	m_subFrames.push_back(new ReportFrameTablePart(m_report, m_textDocument, m_title.clone(),
												   tables.empty() ? nullptr : tables[0], m_spaceAfter, m_spaceBefore));
	for (size_t i = 1; i < tables.size(); ++i)
		m_subFrames.push_back(new ReportFrameTablePart(m_report, m_textDocument, nullptr, tables[i], m_spaceAfter, 0));
	return m_subFrames;
}

} // namespace QtVela
