/*
 * Lays out and paints a page header as a table of two columns and one row, with an optional logo
 * at the right edge. update() builds and measures the table from the stored header data, so
 * setHeaderData() has to come first; print() draws the table and then the logo over it.
 */
#include "QtVela_HeaderFrame.h"

#include <QPainter>

#include "QtVela_Report.h"
#include "QtVela_ReportSettingsBase.h"
#include "QtVela_TableCell.h"

namespace QtVela {

HeaderFrame::HeaderFrame(Report * report, QTextDocument * textDocument) :
	ReportFrameBase(report, textDocument),
	m_table(textDocument, false),
	m_logoHeight(4.2)
{
}


void HeaderFrame::setHeaderData(const QString & rightText, const QString & leftText, const QPixmap & logo) {
	m_rightText = rightText;
	m_leftText = leftText;
	m_logo = logo;
}


// Converts millimetres to device pixels; update() and print() both use it, so the reserved row and
// the painted logo agree in height.
double HeaderFrame::logoHeightPixels() const {
	return m_logoHeight * m_report->pixelsPerMM();
}


void HeaderFrame::update(QPaintDevice * device, double width) {
	const QSize pageSize = m_report->pageSize();
	m_table.clear();
	m_table.setTableSize(QSize(static_cast<int>(width), pageSize.height()));
	m_table.setColumnsRows(2, 1, 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setBackgroundColor(Qt::white, true);
	// The logo is not part of a cell, so the row is fixed to its height to make room.
	if (!m_logo.isNull())
		m_table.setRowSizeFormat(0, CellSizeFormater::Fixed, logoHeightPixels());
	m_table.setCellText(0, 0, m_leftText, Qt::AlignLeft | Qt::AlignBottom);
	const double lineWidth = m_report->settings()->m_headerFooterLineWidth;
	for (unsigned col = 0; col < 2; ++col) {
		m_table.cell(col, 0).setBorderWidth(TableCell::BottomBorder, lineWidth);
		m_table.cell(col, 0).setBottomMargin(1.0);
	}
	QRect r = m_table.tableRect(device, pageSize.width()).toRect();
	// One text line more than the table, which print() draws at the top, so the extra space lies
	// below it.
	m_frameRect = QRectF(0, 0, r.width(), r.height() + m_report->textProperties().m_lineHeight);
}


void HeaderFrame::print(QPainter * painter, const QRectF & rect) {
	m_table.drawTable(painter, rect.topLeft());
	if (m_logo.isNull())
		return;
	double h = logoHeightPixels();
	// Keeps the aspect ratio: a logo of 200 x 100 at height 40 becomes 80 wide. The cast prevents
	// an integer division.
	double w = static_cast<double>(m_logo.width()) / m_logo.height() * h;
	QRect target(static_cast<int>(rect.right() - w), static_cast<int>(rect.top()),
				 static_cast<int>(w), static_cast<int>(h));
	painter->drawPixmap(target, m_logo);
}

} // namespace QtVela
