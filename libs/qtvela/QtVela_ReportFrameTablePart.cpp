/*
 * Shows the rows of one page, with the title above them if there is one. update() builds the items
 * anew from the owned title and table, and the split methods answer with this one object.
 */
#include "QtVela_ReportFrameTablePart.h"

#include "QtVela_ReportFrameItemTable.h"
#include "QtVela_ReportFrameItemTextFrame.h"
#include "QtVela_Table.h"
#include "QtVela_TextFrame.h"

namespace QtVela {

ReportFrameTablePart::ReportFrameTablePart(Report * report, QTextDocument * textDocument, TextFrame * title,
										   Table * table, double spaceAfter, double spaceBefore) :
	ReportFrameBase(report, textDocument),
	m_title(title),
	m_table(table),
	m_spaceAfter(spaceAfter),
	m_spaceBefore(spaceBefore)
{
}


ReportFrameTablePart::~ReportFrameTablePart() {
	// the items refer to title and table: release them first
	m_items.clear();
	delete m_title;
	delete m_table;
}


void ReportFrameTablePart::update(QPaintDevice * device, double width) {
	// a new layout builds the items again
	m_items.clear();
	if (m_title != nullptr)
		addItem(new ReportFrameItemTextFrame(m_title, device, width, m_spaceAfter, m_spaceBefore, false));
	// The space before belongs to whichever item comes first: below a title the table gets 0, on
	// its own it gets m_spaceBefore.
	if (m_table != nullptr)
		addItem(new ReportFrameItemTable(m_table, device, width, m_spaceAfter,
										 m_title != nullptr ? 0 : m_spaceBefore, false));
	ReportFrameBase::update(device, width);
}


size_t ReportFrameTablePart::numberOfSubFrames(QPaintDevice *, double, double) const {
	return 1;
}


std::vector<ReportFrameBase *> ReportFrameTablePart::subFrames(QPaintDevice *, double, double) {
	// The caller receives this object itself, not a new one, so the result must not be deleted
	// separately.
	return std::vector<ReportFrameBase *>(1, this);
}

} // namespace QtVela
