/*
 * Lays out and paints a page footer as a borderless table of three columns and one row. update()
 * builds the table, measures it and derives the frame rectangle from the bottom of the page;
 * print() adds the page number and draws. The footer text must therefore be set before update(),
 * the page number before each print().
 */
#include "QtVela_FooterFrame.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPainter>

#include "QtVela_Report.h"
#include "QtVela_ReportSettingsBase.h"
#include "QtVela_TableCell.h"

namespace QtVela {

FooterFrame::FooterFrame(Report * report, QTextDocument * textDocument) :
	ReportFrameBase(report, textDocument),
	m_pageNumber(0),
	m_table(textDocument, false)
{
}


void FooterFrame::update(QPaintDevice * device, double width) {
	const QSize pageSize = m_report->pageSize();
	m_table.clear();
	m_table.setTableSize(QSize(static_cast<int>(width), pageSize.height()));
	m_table.setColumnsRows(3, 1, 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setBackgroundColor(Qt::white, true);
	// The date is taken when the table is built, not when a page is painted.
	const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
	m_table.setCellText(0, 0, QString("<small>%1</small>").arg(date), Qt::AlignLeft);
	m_table.setCellText(1, 0, QString("<small>%1</small>").arg(m_footerText), Qt::AlignHCenter);
	const double lineWidth = m_report->settings()->m_headerFooterLineWidth;
	for (unsigned col = 0; col < 3; ++col) {
		m_table.cell(col, 0).setBorderWidth(TableCell::TopBorder, lineWidth);
		m_table.cell(col, 0).setTopMargin(1.0);
	}
	QRect r = m_table.tableRect(device, pageSize.width()).toRect();
	const int h = r.height();
	const int lineHeight = m_report->textProperties().m_lineHeight;
	// With a page height of 1000, a line height of 15 and a table height of 20, the top is 965.
	// print() adds the line height again, so the table covers 980 to 1000.
	m_frameRect = QRectF(0, pageSize.height() - (lineHeight + h), r.width(), h);
}


void FooterFrame::print(QPainter * painter, const QRectF & rect) {
	if (m_report->showPageNumbers()) {
		QString text = QCoreApplication::translate("FooterFrame", "<small>Page %1 of %2</small>")
						   .arg(m_pageNumber).arg(m_report->pageCount());
		// Written anew for each page into the same cell, as the table is kept between pages.
		m_table.setCellText(2, 0, text, Qt::AlignRight);
	}
	m_table.drawTable(painter, QPointF(rect.x(), rect.y() + m_report->textProperties().m_lineHeight));
}

} // namespace QtVela
