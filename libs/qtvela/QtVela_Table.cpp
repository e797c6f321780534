/*
 * Stores a table as cells with text, borders, margins and merged ranges, together with size rules
 * for its columns and rows. Cells are addressed as m_cells[col][row], column first. set() and
 * init() rebuild everything: they clear, create the cells and then write widths, colours and texts
 * into them. Many setters skip unchanged values, call invalidate() and emit changed(), while the
 * border, margin, background and merge methods emit no signal themselves. A QTextDocument, passed
 * in or created here, holds the default font and style sheet.
 */
#include "QtVela_Table.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QtGlobal>

#include "QtVela_Assert.h"

namespace QtVela {

Table::Table(QTextDocument * doc, bool adaptive, QSize size, QObject * parent) :
	QObject(parent),
	m_invalidCell(0),
	m_textDocument(doc),
	m_ownsDocument(doc == nullptr),
	m_tableSize(size),
	m_adaptive(adaptive)
{
	// Ownership is decided once, by whether 'doc' was null. A document passed in is not deleted
	// here and must stay alive while the table uses it.
	if (m_ownsDocument)
		m_textDocument = new QTextDocument;
}


Table::~Table() {
	if (m_ownsDocument)
		delete m_textDocument;
}


void Table::clear() {
	m_cells.clear();
	m_horizontalLines.clear();
	m_verticalLines.clear();
	m_columnFormats.clear();
	m_rowFormats.clear();
	m_mergedCells.clear();
	m_cols = 0;
	m_rows = 0;
	m_headerRows = 0;
	// Spacing, margin, frame widths and table size return to fixed values, so settings made before
	// a call of set() are lost. m_adaptive and the ownership of the document stay.
	m_spacing = 2.0;
	m_margin = 2.0;
	m_outerFrameWidth = 0.0;
	m_innerFrameWidth = 1.0;
	m_backgroundColor = Qt::transparent;
	m_scale = 1.0;
	m_tableSize = QSize(-1, -1);
	m_adjusted = false;
	m_textDocument->clear();
}


void Table::resetLines() {
	// Lines are kept per cell edge, with one more line than there are rows or columns. 3 columns
	// and 2 rows give 3 x 3 horizontal and 4 x 2 vertical pieces.
	m_horizontalLines.assign(m_cols, std::vector<LineProperties>(m_rows + 1));
	m_verticalLines.assign(m_cols + 1, std::vector<LineProperties>(m_rows));
}


void Table::setColumnsRows(unsigned cols, unsigned rows, unsigned headerRows) {
	m_headerRows = headerRows;
	// With unchanged dimensions the cells keep their content and just the header count changes.
	// Otherwise all cells are replaced, and references obtained from cell() become invalid.
	if (cols == m_cols && rows == m_rows)
		return;
	m_cols = cols;
	m_rows = rows;
	m_cells.assign(cols, std::vector<TableCell>(rows, TableCell(m_innerFrameWidth)));
	resetLines();
	// resize() keeps the formats of columns that remain, whereas the row formats are all reset.
	m_columnFormats.resize(cols, CellSizeFormater(0, 0, CellSizeFormater::TableWidth));
	m_rowFormats.assign(rows, CellSizeFormater(0, 0, CellSizeFormater::AutoMinimum));
	invalidate();
}


void Table::set(const TablePrepare & p) {
	clear();
	setColumnsRows(p.columns, p.rows, p.headerRows);
	setOuterFrameWidth(p.outerFrameWidth);
	setInnerFrameWidth(p.innerFrameWidth);
	setMargin(p.margin);
	// The fraction of the width is cut off, so 500.9 becomes 500.
	setTableSize(QSize(static_cast<int>(p.width), -1));
	setBackgroundColor(p.backgroundColor, true);
	// This follows setInnerFrameWidth(), which can write border widths into every cell. The test
	// for zero keeps the unsigned headerRows - 1 from wrapping around.
	if (p.headerRows > 0 && p.headerRows <= m_rows) {
		for (unsigned c = 0; c < m_cols; ++c)
			m_cells[c][p.headerRows - 1].m_bottomBorderWidth = p.outerFrameWidth;
	}
}


void Table::set(unsigned rows, unsigned cols, double width, double outerFrameWidth, double innerFrameWidth,
				QColor backgroundColor)
{
	// Rows come first in this parameter list, while setColumnsRows() and cell() take the column
	// first.
	TablePrepare p;
	p.rows = rows;
	p.columns = cols;
	p.width = width;
	p.outerFrameWidth = outerFrameWidth;
	p.innerFrameWidth = innerFrameWidth;
	p.backgroundColor = backgroundColor;
	p.margin = 0;
	p.headerRows = 1;
	set(p);
}


void Table::init(double outerFrameWidth, double innerFrameWidth, double width, const QStringList & horiHeader,
				 const QStringList & vertiHeader, const std::vector<QStringList> & data, const QColor & alternateColor)
{
	QTVELA_ASSERT(!data.empty());
	const unsigned dataRows = static_cast<unsigned>(data.size());
	// The first data row fixes the number of columns. With both headers, 2 data rows of 3 texts
	// make a table of 4 columns and 3 rows, and data[1][2] lands in column 3, row 2.
	const unsigned dataCols = static_cast<unsigned>(data[0].size());
	const unsigned rowOffset = horiHeader.isEmpty() ? 0 : 1;
	const unsigned colOffset = vertiHeader.isEmpty() ? 0 : 1;
	set(dataRows + rowOffset, dataCols + colOffset, width, outerFrameWidth, innerFrameWidth, Qt::white);
	// header lists of the wrong length and ragged data rows are cut to the table
	for (unsigned c = 0; c < dataCols && c < static_cast<unsigned>(horiHeader.size()); ++c)
		setCellText(c + colOffset, 0, "<b>" + horiHeader[static_cast<int>(c)] + "</b>", Qt::AlignHCenter | Qt::AlignVCenter);
	for (unsigned r = rowOffset; r < m_rows && r - rowOffset < static_cast<unsigned>(vertiHeader.size()); ++r)
		setCellText(0, r, "<b>" + vertiHeader[static_cast<int>(r - rowOffset)] + "</b>", Qt::AlignLeft);
	for (unsigned r = 0; r < dataRows; ++r) {
		const QStringList & line = data[r];
		for (unsigned c = 0; c < dataCols && c < static_cast<unsigned>(line.size()); ++c)
			setCellText(c + colOffset, r + rowOffset, line[static_cast<int>(c)], Qt::AlignLeft);
	}
	// Odd table rows are coloured, counting the header row. With a horizontal header the first
	// data row is row 1 and coloured; without one it is row 0 and stays white.
	for (unsigned r = rowOffset; r < m_rows; ++r) {
		if (r % 2 == 0)
			continue;
		for (unsigned c = 0; c < m_cols; ++c)
			m_cells[c][r].setBackgroundColor(alternateColor);
	}
}


TableCell & Table::cell(unsigned col, unsigned row) {
	if (warnIfOutOfRange(col, row, "cell"))
		return m_invalidCell;
	// The caller can write through the returned reference unseen, so invalidate() is called in
	// advance. The const overload has no need of this.
	invalidate();
	return m_cells[col][row];
}


const TableCell & Table::cell(unsigned col, unsigned row) const {
	if (warnIfOutOfRange(col, row, "cell"))
		return m_invalidCell;
	return m_cells[col][row];
}


bool Table::warnIfOutOfRange(unsigned col, unsigned row, const char * functionName) const {
	// Negative indexes cast to unsigned, as frameRect() may pass them, become huge and fail the
	// same comparison.
	if (col < m_cols && row < m_rows)
		return false;
	qWarning("QtVela::Table::%s: cell (%u,%u) is outside the table of %u columns and %u rows", functionName, col, row,
			 m_cols, m_rows);
	return true;
}


void Table::setCellText(unsigned col, unsigned row, const QString & text, Qt::Alignment alignment) {
	if (warnIfOutOfRange(col, row, "setCellText"))
		return;
	m_cells[col][row].setText(text);
	m_cells[col][row].setAlignment(alignment);
	invalidate();
	// Emitted for each call, so init() sends one signal per cell it fills.
	emit changed();
}


void Table::setSpacing(double spacing) {
	if (spacing == m_spacing)
		return;
	m_spacing = spacing;
	invalidate();
	emit changed();
}


void Table::setMargin(double margin) {
	if (margin == m_margin)
		return;
	m_margin = margin;
	invalidate();
	emit changed();
}


void Table::setOuterFrameWidth(double width) {
	QTVELA_ASSERT(width >= 0);
	if (width == m_outerFrameWidth)
		return;
	m_outerFrameWidth = width;
	invalidate();
	emit changed();
}


void Table::setInnerFrameWidth(double width) {
	QTVELA_ASSERT(width >= 0);
	if (width == m_innerFrameWidth)
		return;
	m_innerFrameWidth = width;
	// Updates the cells that exist now; those created later receive the width in setColumnsRows().
	for (std::vector<TableCell> & column : m_cells)
		for (TableCell & c : column)
			c.setBorderWidth(15, width);
	invalidate();
	emit changed();
}


void Table::setColumnBorderWidth(unsigned leftCol, unsigned rowStart, unsigned rowEnd, double width) {
	if (leftCol + 1 >= m_cols || rowEnd < rowStart)
		return;
	// The two cells beside a border each store its width, so both are written to keep them equal.
	// 'rowEnd' is inclusive and cut to the table; the last column has no right neighbour and is
	// refused above.
	for (unsigned r = rowStart; r <= rowEnd && r < m_rows; ++r) {
		m_cells[leftCol][r].m_rightBorderWidth = width;
		m_cells[leftCol + 1][r].m_leftBorderWidth = width;
	}
}


void Table::frameRect(Table & table, int leftCol, int rightCol, int topRow, int bottomRow, int width) {
	// Just the outward sides of the edge cells change, and corner cells are reached by both loops.
	// Coordinates outside the table cause a warning and write to m_invalidCell.
	for (int r = topRow; r <= bottomRow; ++r) {
		table.cell(static_cast<unsigned>(leftCol), static_cast<unsigned>(r)).m_leftBorderWidth = width;
		table.cell(static_cast<unsigned>(rightCol), static_cast<unsigned>(r)).m_rightBorderWidth = width;
	}
	for (int c = leftCol; c <= rightCol; ++c) {
		table.cell(static_cast<unsigned>(c), static_cast<unsigned>(topRow)).m_topBorderWidth = width;
		table.cell(static_cast<unsigned>(c), static_cast<unsigned>(bottomRow)).m_bottomBorderWidth = width;
	}
}


void Table::setColumnMargins(unsigned col, double left, double right) {
	if (col >= m_cols)
		return;
	for (TableCell & c : m_cells[col]) {
		// A negative value leaves that margin as it is: left -1 and right 3 change the right
		// margin alone.
		if (left >= 0)
			c.setLeftMargin(left);
		if (right >= 0)
			c.setRightMargin(right);
	}
}


void Table::setRowMargins(unsigned row, double top, double bottom) {
	if (row >= m_rows)
		return;
	for (std::vector<TableCell> & column : m_cells) {
		if (top >= 0)
			column[row].setTopMargin(top);
		if (bottom >= 0)
			column[row].setBottomMargin(bottom);
	}
}


void Table::setBackgroundColor(const QColor & color, bool allCells) {
	if (color != m_backgroundColor)
		m_backgroundColor = color;
	// The cells are coloured even when the table's own colour is unchanged, since they may differ
	// from it.
	if (allCells)
		for (std::vector<TableCell> & column : m_cells)
			for (TableCell & c : column)
				c.setBackgroundColor(color);
}


QFont Table::defaultFont() const {
	return m_textDocument->defaultFont();
}


void Table::setDefaultFont(const QFont & font) {
	m_textDocument->setDefaultFont(font);
	invalidate();
	emit changed();
}


QString Table::defaultStyleSheet() const {
	return m_textDocument->defaultStyleSheet();
}


void Table::setDefaultStyleSheet(const QString & styleSheet) {
	if (styleSheet == m_textDocument->defaultStyleSheet())
		return;
	m_textDocument->setDefaultStyleSheet(styleSheet);
	invalidate();
	emit changed();
}


void Table::repaint() {
	// Announces a change without calling invalidate().
	emit changed();
}


void Table::setTableSize(QSize size) {
	if (size == m_tableSize)
		return;
	m_tableSize = size;
	invalidate();
	emit changed();
}


void Table::setColumnSizeFormat(unsigned col, CellSizeFormater::FormatType format, double fixedSize) {
	if (col >= m_cols || format == CellSizeFormater::TableWidth || format == CellSizeFormater::Unknown)
		return;
	CellSizeFormater & f = m_columnFormats[col];
	// Fixed passes even when already set, because the size that comes with it may be different.
	if (f.format == format && format != CellSizeFormater::Fixed)
		return;
	f.format = format;
	if (format == CellSizeFormater::Fixed)
		f.fixedSize = fixedSize;
	invalidate();
	emit changed();
}


void Table::setRowSizeFormat(unsigned row, CellSizeFormater::FormatType format, double fixedSize) {
	if (row >= m_rows || format == CellSizeFormater::TableWidth || format == CellSizeFormater::Unknown)
		return;
	CellSizeFormater & f = m_rowFormats[row];
	if (f.format == format && format != CellSizeFormater::Fixed)
		return;
	f.format = format;
	if (format == CellSizeFormater::Fixed)
		f.fixedSize = fixedSize;
	invalidate();
	emit changed();
}


void Table::setFixedColumnSizes(const std::vector<double> & sizes) {
	for (unsigned i = 0; i < m_cols; ++i) {
		CellSizeFormater & f = m_columnFormats[i];
		if (i < sizes.size() && sizes[i] > 0) {
			f.format = CellSizeFormater::Fixed;
			// The entries are percentages of the present table width: 25 at width 600 gives 150.
			// The result is stored as an absolute size, so setTableSize() must come first and a
			// later change does not rescale it. Absent or non-positive entries select AutoMinimum.
			f.fixedSize = m_tableSize.width() * sizes[i] / 100.0;
		}
		else {
			f.format = CellSizeFormater::AutoMinimum;
		}
	}
	invalidate();
	emit changed();
}


bool Table::mergeCells(unsigned col, unsigned row, unsigned numCols, unsigned numRows) {
	if (numCols < 1 || numRows < 1 || (numCols == 1 && numRows == 1))
		return false;
	// compared as differences, so that huge spans cannot wrap around into the table
	if (col >= m_cols || row >= m_rows || numCols > m_cols - col || numRows > m_rows - row)
		return false;
	// The whole range is tested before any cell is marked, so a refused merge changes nothing.
	// Ranges therefore never overlap here, and mergeIndex() can stop at its first match.
	for (unsigned c = col; c < col + numCols; ++c)
		for (unsigned r = row; r < row + numRows; ++r)
			if (m_cells[c][r].merged())
				return false;
	for (unsigned c = col; c < col + numCols; ++c)
		for (unsigned r = row; r < row + numRows; ++r)
			m_cells[c][r].setMerged(true);
	MergedCells m;
	m.firstCol = col;
	m.firstRow = row;
	// The last indexes are inclusive: 3 columns from column 2 end at column 4.
	m.lastCol = col + numCols - 1;
	m.lastRow = row + numRows - 1;
	m.verticalText = m_cells[col][row].verticalText();
	m_mergedCells.push_back(m);
	invalidate();
	return true;
}


int Table::mergeIndex(unsigned col, unsigned row) const {
	for (size_t i = 0; i < m_mergedCells.size(); ++i)
		if (m_mergedCells[i].contains(col, row))
			return static_cast<int>(i);
	return -1;
}


bool Table::multiColMerge(unsigned col, unsigned row) const {
	int idx = mergeIndex(col, row);
	return idx >= 0 && m_mergedCells[static_cast<size_t>(idx)].lastCol > m_mergedCells[static_cast<size_t>(idx)].firstCol;
}


bool Table::multiRowMerge(unsigned col, unsigned row) const {
	int idx = mergeIndex(col, row);
	// The index is tested first, because -1 cast to size_t would point far outside the list.
	return idx >= 0 && m_mergedCells[static_cast<size_t>(idx)].lastRow > m_mergedCells[static_cast<size_t>(idx)].firstRow;
}


bool Table::cellSpan(unsigned col, unsigned row, unsigned & rowSpan, unsigned & colSpan, bool & hidden,
					 bool & isMergeOrigin) const
{
	if (col >= m_cols || row >= m_rows)
		return false;
	// An unmerged cell keeps these defaults. For a position outside the table the output arguments
	// stay untouched.
	rowSpan = 1;
	colSpan = 1;
	hidden = false;
	isMergeOrigin = false;
	int idx = mergeIndex(col, row);
	if (idx < 0)
		return true;
	const MergedCells & m = m_mergedCells[static_cast<size_t>(idx)];
	// Each cell of a range reports the full span, hidden ones too. Columns 2 to 4 in row 1 give
	// colSpan 3 and rowSpan 1, and only cell (2,1) is the origin.
	rowSpan = m.lastRow - m.firstRow + 1;
	colSpan = m.lastCol - m.firstCol + 1;
	isMergeOrigin = (col == m.firstCol && row == m.firstRow);
	hidden = !isMergeOrigin;
	return true;
}

} // namespace QtVela
