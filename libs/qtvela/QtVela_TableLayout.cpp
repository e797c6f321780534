// Layout, painting and page parts of the report table.
#include "QtVela_Table.h"

#include <algorithm>
#include <functional>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>

#include "QtVela_Assert.h"

namespace QtVela {

// Serves columns and, through adjust, rows as well. The surplus is divided by the number of all
// entries, but Fixed and AutoMinimum entries don't take their share, and it is not passed on to
// the others. With 120 available and contents 20, 30 (AutoMinimum) and 10, the share is 60 / 3 =
// 20 and the sizes are 40, 30 and 30, which leaves 20 unused.
std::vector<double> Table::widthsExpanding(double available, const std::vector<double> & contentWidths,
										   const std::vector<CellSizeFormater> & formats)
{
	std::vector<double> sizes(contentWidths.size());
	if (contentWidths.empty())
		return sizes;
	double sum = 0;
	for (double w : contentWidths)
		sum += w;
	// The bound of 0 keeps the share from going negative. Rows depend on it: they keep their
	// content height when the requested table height is too small, and the table grows past it.
	const double share = std::max(0.0, available - sum) / static_cast<double>(contentWidths.size());
	for (size_t i = 0; i < contentWidths.size(); ++i) {
		// An entry without a format counts as TableWidth and takes its share.
		const CellSizeFormater::FormatType f = i < formats.size() ? formats[i].format : CellSizeFormater::TableWidth;
		if (f == CellSizeFormater::Fixed)
			sizes[i] = formats[i].fixedSize;
		else if (f == CellSizeFormater::AutoMinimum)
			sizes[i] = contentWidths[i];
		else
			sizes[i] = contentWidths[i] + share;
	}
	return sizes;
}


// Cuts the widest columns down to a common cap and leaves the columns below the cap at their
// content width. No formats are passed in, so a Fixed column can be capped like any other.
std::vector<double> Table::widthsShrinking(double available, const std::vector<double> & contentWidths) {
	const size_t n = contentWidths.size();
	std::vector<double> sizes(n);
	if (n == 0)
		return sizes;
	std::vector<double> sorted(contentWidths);
	std::sort(sorted.begin(), sorted.end(), std::greater<double>());
	double sum = 0;
	for (double w : sorted)
		sum += w;
	const double overflow = sum - available;
	// Stays in force when the loop finds no cap. With one column the loop body doesn't run, and
	// the cap is the whole available width.
	double cap = available / static_cast<double>(n);
	double acc = 0;
	for (size_t i = 1; i < n; ++i) {
		acc += sorted[0] - sorted[i];
		if (acc >= overflow) {
			double rest = 0;
			for (size_t k = i; k < n; ++k)
				rest += sorted[k];
			// The i widest columns share what the others leave over. For widths 100, 90 and 10
			// with 120 available, the overflow is 80 and the loop stops at i = 2: rest is 10, the
			// cap is (120 - 10) / 2 = 55, and the sizes become 55, 55 and 10.
			cap = (available - rest) / static_cast<double>(i);
			break;
		}
	}
	for (size_t i = 0; i < n; ++i)
		sizes[i] = std::min(contentWidths[i], cap);
	return sizes;
}


// Stores each edge between two cells once, so that neighbours don't draw their borders over each
// other. Cells are indexed [column][row]; their rectangles must be set before the call, because
// the lines are taken from them.
void Table::calcLines(const std::vector<std::vector<TableCell>> & cells, const std::vector<MergedCells> & merged,
					  std::vector<std::vector<LineProperties>> & horizontal,
					  std::vector<std::vector<LineProperties>> & vertical)
{
	const size_t cols = cells.size();
	const size_t rows = cols > 0 ? cells[0].size() : 0;
	auto area = [&merged](size_t c, size_t r) -> const MergedCells * {
		for (const MergedCells & m : merged)
			if (m.contains(static_cast<unsigned>(c), static_cast<unsigned>(r)))
				return &m;
		return nullptr;
	};
	// A column of n rows has n + 1 horizontal edges, and the table has one more vertical edge list
	// than it has columns; the extra entries hold the bottom and right borders.
	horizontal.assign(cols, std::vector<LineProperties>(rows + 1));
	vertical.assign(cols + 1, std::vector<LineProperties>(rows));
	for (size_t c = 0; c < cols; ++c) {
		for (size_t r = 0; r < rows; ++r) {
			const TableCell & cell = cells[c][r];
			const QRectF & rect = cell.cellRect();
			LineProperties & h = horizontal[c][r];
			h.line = QLineF(rect.topLeft(), rect.topRight());
			// The wider of the two borders that meet here wins: a bottom border of 1 above a top
			// border of 2 gives a line of width 2.
			h.width = cell.m_topBorderWidth;
			if (r > 0)
				h.width = std::max(h.width, cells[c][r - 1].m_bottomBorderWidth);
			const MergedCells * m = area(c, r);
			// Edges inside a merged area get width 0, which paintCellRects skips; only the area's
			// first row keeps its top edge. The line's geometry stays valid, and tableSize relies
			// on that for the vertical lines.
			if (m != nullptr && r != m->firstRow)
				h.width = 0;
			LineProperties & v = vertical[c][r];
			v.line = QLineF(rect.topLeft(), rect.bottomLeft());
			v.width = cell.m_leftBorderWidth;
			if (c > 0)
				v.width = std::max(v.width, cells[c - 1][r].m_rightBorderWidth);
			if (m != nullptr && c != m->firstCol)
				v.width = 0;
		}
		if (rows > 0) {
			const TableCell & last = cells[c][rows - 1];
			horizontal[c][rows].line = QLineF(last.cellRect().bottomLeft(), last.cellRect().bottomRight());
			horizontal[c][rows].width = last.m_bottomBorderWidth;
		}
	}
	if (cols > 0) {
		for (size_t r = 0; r < rows; ++r) {
			const TableCell & last = cells[cols - 1][r];
			vertical[cols][r].line = QLineF(last.cellRect().topRight(), last.cellRect().bottomRight());
			vertical[cols][r].width = last.m_rightBorderWidth;
		}
	}
}


// Horizontal room a cell needs besides its text, in device units. With spacing 2, margins of 3 on
// both sides and a scale of 2, it is (4 + 6) * 2 = 20.
double Table::cellWidthSpace(const TableCell & cell) const {
	return (2 * m_spacing + cell.leftMargin() + cell.rightMargin()) * m_scale;
}


double Table::cellHeightSpace(const TableCell & cell) const {
	return (2 * m_spacing + cell.topMargin() + cell.bottomMargin()) * m_scale;
}


void Table::setPaintProperties() {
	// The step stays at 5 up to 119 rows and then grows with the table, by integer division: 250
	// rows give 12.
	TextFrameInformations::m_pixelStep = m_rows < 100 ? 5 : static_cast<int>(m_rows / 20);
	for (std::vector<TableCell> & column : m_cells)
		for (TableCell & c : column)
			c.setPaintProperties(m_textDocument, m_adaptive);
}


// Measures on the table's shared text document and leaves it with this HTML, margin and width,
// although the method is const. Code that draws with the document afterwards has to set these
// again, as paintCellText does. The returned width is the ideal width, which can be smaller than
// the width asked for.
QRectF Table::textRect(const QString & html, double width) const {
	if (html.isEmpty())
		return QRectF();
	m_textDocument->setHtml(html);
	m_textDocument->setDocumentMargin(0);
	m_textDocument->setTextWidth(width);
	const double ideal = m_textDocument->idealWidth();
	return QRectF(0, 0, ideal, m_textDocument->size().height());
}


// Finds the width each column needs when no text is wrapped. Merged cells are left out, as their
// text belongs to several columns; calcCellRectsMergedFromText adds their demand next.
void Table::calcMaxCellWidthsUnmerged(std::vector<double> & widths) {
	widths.assign(m_cols, 0.0);
	for (unsigned c = 0; c < m_cols; ++c) {
		// A Fixed column doesn't look at its cells: the fixed size is final and already includes
		// margins and spacing.
		if (m_columnFormats[c].format == CellSizeFormater::Fixed) {
			widths[c] = m_columnFormats[c].fixedSize;
			continue;
		}
		double text = 0;
		double margins = 0;
		for (TableCell & cell : m_cells[c]) {
			if (cell.merged())
				continue;
			text = std::max(text, cell.textSize(-1, m_adaptive).width());
			// The widest text and the widest margins may come from different cells. Text 50
			// without margins and text 10 with margins of 8 give 58 before spacing, so texts and
			// margins both have room.
			margins = std::max(margins, cell.leftMargin() + cell.rightMargin());
		}
		widths[c] = text + (2 * m_spacing + margins) * m_scale;
	}
}


// Widens columns until each merged area can hold its unwrapped text. Areas are handled in list
// order, and a later area sees the widths already raised by earlier ones.
void Table::calcCellRectsMergedFromText(std::vector<double> & widths) {
	for (MergedCells & m : m_mergedCells) {
		TableCell & topLeft = m_cells[m.firstCol][m.firstRow];
		const TableCell & topRight = m_cells[m.lastCol][m.firstRow];
		const QSizeF text = topLeft.textSize(-1, m_adaptive);
		double sum = 0;
		unsigned stretching = 0;
		for (unsigned c = m.firstCol; c <= m.lastCol; ++c) {
			sum += widths[c];
			if (m_columnFormats[c].format != CellSizeFormater::Fixed)
				++stretching;
		}
		// Negative when the text doesn't fit. Two stretching columns of 30 under a text of 80,
		// without margins or spacing, give -20, so each column grows by 10. Fixed columns take no
		// part; if the area has no others, the widths stay as they are.
		const double deficit = sum - (topLeft.leftMargin() + topRight.rightMargin() + 2 * m_spacing) * m_scale - text.width();
		if (deficit < 0 && stretching > 0) {
			const double add = -deficit / stretching;
			sum = 0;
			for (unsigned c = m.firstCol; c <= m.lastCol; ++c) {
				if (m_columnFormats[c].format != CellSizeFormater::Fixed)
					widths[c] += add;
				sum += widths[c];
			}
		}
		m.cellRect = QRectF(0, 0, sum, text.height());
	}
}


// Needs the final column sizes in m_columnFormats, because the text is wrapped at the column width
// less margins and spacing, and its height follows from that.
void Table::calcMaxCellHeightsUnmerged(std::vector<double> & heights) {
	heights.assign(m_rows, 0.0);
	for (unsigned r = 0; r < m_rows; ++r) {
		double text = 0;
		double margins = 0;
		for (unsigned c = 0; c < m_cols; ++c) {
			TableCell & cell = m_cells[c][r];
			if (cell.merged())
				continue;
			const double width = cell.verticalText() ? m_rowFormats[r].size - cellHeightSpace(cell)
													 : m_columnFormats[c].size - cellWidthSpace(cell);
			text = std::max(text, cell.textSize(width, m_adaptive).height());
			margins = std::max(margins, cell.topMargin() + cell.bottomMargin());
		}
		heights[r] = text + (2 * m_spacing + margins) * m_scale;
	}
}


// Raises rows until each merged area can hold its wrapped text. It reads the width of m.cellRect,
// so adjust must have set that from the final column sizes. The lacking height is spread evenly
// over all rows of the area, whatever their format.
void Table::calcCellRectsHeightMergedFromRowHeights(std::vector<double> & heights) {
	for (MergedCells & m : m_mergedCells) {
		TableCell & topLeft = m_cells[m.firstCol][m.firstRow];
		const TableCell & bottomLeft = m_cells[m.firstCol][m.lastRow];
		const TableCell & topRight = m_cells[m.lastCol][m.firstRow];
		// measured at the width the text gets in the area, so that the area holds the text drawn
		const double width = m.verticalText
				? -1.0
				: m.cellRect.width() - (2 * m_spacing + topLeft.leftMargin() + topRight.rightMargin()) * m_scale;
		// A width of -1 asks for unwrapped text, so a negative remainder is raised to 0 to keep it
		// from being taken for that.
		const double textHeight = topLeft.textSize(m.verticalText ? -1.0 : std::max(0.0, width), m_adaptive).height();
		double sum = 0;
		for (unsigned r = m.firstRow; r <= m.lastRow; ++r)
			sum += heights[r];
		const double deficit = sum - (2 * m_spacing + topLeft.topMargin() + bottomLeft.bottomMargin()) * m_scale - textHeight;
		if (deficit < 0) {
			const double add = -deficit / (m.lastRow - m.firstRow + 1);
			sum = 0;
			for (unsigned r = m.firstRow; r <= m.lastRow; ++r) {
				heights[r] += add;
				sum += heights[r];
			}
		}
		m.cellRect = QRectF(0, 0, m.cellRect.width(), sum);
	}
}


// Places the cells by adding up the column and row sizes from the table margin on, so both sets of
// sizes must be final.
void Table::setCellRects() {
	const double margin = m_margin * m_scale;
	double x = margin;
	for (unsigned c = 0; c < m_cols; ++c) {
		double y = margin;
		const double w = m_columnFormats[c].size;
		for (unsigned r = 0; r < m_rows; ++r) {
			const double h = m_rowFormats[r].size;
			TableCell & cell = m_cells[c][r];
			cell.setCellRect(QRectF(x, y, w, h));
			QRectF maxRect(x + (m_spacing + cell.leftMargin()) * m_scale, y + (m_spacing + cell.topMargin()) * m_scale,
						   w - cellWidthSpace(cell), h - cellHeightSpace(cell));
			// For vertical text the rectangle keeps its origin but swaps its sides, so that its
			// width is the length of a text line. The later measuring in adjust uses that width
			// for both text directions.
			if (cell.verticalText())
				maxRect.setSize(maxRect.size().transposed());
			cell.setMaxTextRect(maxRect);
			y += h;
		}
		x += w;
	}
}


// Lays out the whole table in a fixed order: column widths, then row heights, which depend on the
// wrapping, then cell rectangles, lines and text rectangles. Each step reads what the one before
// stored. A finished layout is kept while m_adjusted is set, even if another device is passed.
void Table::adjust(QPaintDevice * device) {
	if (m_adjusted)
		return;
	QTVELA_ASSERT(device != nullptr);
	m_textDocument->documentLayout()->setPaintDevice(device);
	m_scale = 1.0;
	const QScreen * screen = QGuiApplication::primaryScreen();
	// Margins, spacing and line widths are given in screen units. A device of 300 dpi and a screen
	// of 96 dpi give a scale of 3.125, so a margin of 4 becomes 12.5. Without a screen the scale
	// stays 1.
	if (screen != nullptr && screen->logicalDotsPerInchX() > 0)
		m_scale = static_cast<double>(device->logicalDpiX()) / screen->logicalDotsPerInchX();
	setPaintProperties();

	std::vector<double> widths;
	calcMaxCellWidthsUnmerged(widths);
	calcCellRectsMergedFromText(widths);
	const double margin = m_margin * m_scale;
	const double available = m_tableSize.width() - 2 * margin;
	double sum = 0;
	for (double w : widths)
		sum += w;
	std::vector<double> sizes;
	if (available <= 0)
		// no width to distribute: the table takes its natural width
		sizes = widthsExpanding(sum, widths, m_columnFormats);
	else if (m_cols == 0 || available >= sum)
		sizes = widthsExpanding(available, widths, m_columnFormats);
	else
		sizes = widthsShrinking(available, widths);
	for (unsigned c = 0; c < m_cols; ++c)
		m_columnFormats[c].size = sizes[c];
	for (MergedCells & m : m_mergedCells) {
		double w = 0;
		for (unsigned c = m.firstCol; c <= m.lastCol; ++c)
			w += m_columnFormats[c].size;
		// Replaces the provisional width by the final one, since columns may have been stretched
		// or shrunk after the area was measured.
		m.cellRect = QRectF(0, 0, w, 0);
	}

	std::vector<double> heights;
	calcMaxCellHeightsUnmerged(heights);
	calcCellRectsHeightMergedFromRowHeights(heights);
	// An unset height of -1 ends up as 0 here, which leaves no surplus, and rows not Fixed take
	// their content height. A larger requested height is shared out among the rows.
	const double availableHeight = std::max(0.0, m_tableSize.height() - 2 * margin);
	const std::vector<double> rowSizes = widthsExpanding(availableHeight, heights, m_rowFormats);
	double height = 2 * margin;
	for (unsigned r = 0; r < m_rows; ++r) {
		m_rowFormats[r].size = rowSizes[r];
		height += rowSizes[r];
	}
	// The requested height is overwritten by the real one, margins included and fractions cut off.
	m_tableSize.setHeight(static_cast<int>(height));

	setCellRects();
	calcLines(m_cells, m_mergedCells, m_horizontalLines, m_verticalLines);

	for (MergedCells & m : m_mergedCells) {
		const TableCell & topLeft = m_cells[m.firstCol][m.firstRow];
		const TableCell & topRight = m_cells[m.lastCol][m.firstRow];
		const TableCell & bottomLeft = m_cells[m.firstCol][m.lastRow];
		double w = 0;
		double h = 0;
		for (unsigned c = m.firstCol; c <= m.lastCol; ++c)
			w += m_columnFormats[c].size;
		for (unsigned r = m.firstRow; r <= m.lastRow; ++r)
			h += m_rowFormats[r].size;
		// The row sizes may have grown since the area's height was summed, so the rectangle is
		// built anew, now with its position.
		m.cellRect = QRectF(topLeft.cellRect().topLeft(), QSizeF(w, h));
		m.maxTextRect = QRectF(m.cellRect.x() + (m_spacing + topLeft.leftMargin()) * m_scale,
							   m.cellRect.y() + (m_spacing + topLeft.topMargin()) * m_scale,
							   w - (2 * m_spacing + topLeft.leftMargin() + topRight.rightMargin()) * m_scale,
							   h - (2 * m_spacing + topLeft.topMargin() + bottomLeft.bottomMargin()) * m_scale);
	}

	for (std::vector<TableCell> & column : m_cells) {
		for (TableCell & cell : column) {
			if (cell.merged())
				continue;
			const QRectF & maxRect = cell.maxTextRect();
			cell.setTextRect(QRectF(maxRect.topLeft(), cell.textSize(maxRect.width(), m_adaptive)));
		}
	}
	for (MergedCells & m : m_mergedCells) {
		TableCell & topLeft = m_cells[m.firstCol][m.firstRow];
		// Unlike a cell's, the area's maxTextRect is not transposed, so for vertical text the line
		// length is its height.
		const double width = m.verticalText ? m.maxTextRect.height() : m.maxTextRect.width();
		m.textRect = QRectF(m.maxTextRect.topLeft(), topLeft.textSize(width, m_adaptive));
	}
	m_adjusted = true;
}


// Asks for a layout at the given width with the height left open. A width of 0 or less stands for
// the device width.
QRectF Table::tableRect(QPaintDevice * device, double width) {
	if (device == nullptr || m_rows == 0)
		return QRectF();
	if (width <= 0)
		width = device->width();
	m_tableSize = QSize(static_cast<int>(width), -1);
	adjust(device);
	const QSizeF size = tableSize();
	return QRectF(0, 0, size.width(), size.height());
}


// Measured between the outer lines, so the table margin is not included, whereas m_tableSize's
// height includes it. Before the first layout there are no lines and the result is (-1, -1).
QSizeF Table::tableSize() const {
	if (m_rows == 0 || m_verticalLines.empty())
		return QSizeF(-1, -1);
	const std::vector<LineProperties> & first = m_verticalLines.front();
	const std::vector<LineProperties> & last = m_verticalLines.back();
	return QSizeF(last.front().line.x1() - first.front().line.x1(), first.back().line.y2() - first.front().line.y1());
}


void Table::drawTable(QPainter * painter, const QPointF & pos) {
	if (m_rows == 0 || m_cols == 0)
		return;
	QTVELA_ASSERT(painter != nullptr && painter->device() != nullptr);
	// before the first layout the height is unknown: nothing to fill yet
	if (m_tableSize.width() > 0 && m_tableSize.height() > 0)
		painter->fillRect(QRectF(pos, QSizeF(m_tableSize)), m_backgroundColor);
	if (m_tableSize.width() <= 0)
		m_tableSize = QSize(painter->device()->width(), -1);
	adjust(painter->device());
	paintCellRects(painter, pos);
	for (unsigned r = 0; r < m_rows; ++r)
		for (unsigned c = 0; c < m_cols; ++c)
			paintCellText(c, r, painter, pos);
	if (m_outerFrameWidth > 0) {
		const QPen saved = painter->pen();
		QPen pen = saved;
		pen.setWidthF(m_outerFrameWidth * m_scale);
		painter->setPen(pen);
		// Without a brush the frame rectangle can't fill over the cells already painted.
		painter->setBrush(Qt::NoBrush);
		painter->drawRect(QRectF(m_cells[0][0].cellRect().topLeft() + pos,
								 m_cells[m_cols - 1][m_rows - 1].cellRect().bottomRight() + pos));
		painter->setPen(saved);
	}
}


void Table::paintCellRects(QPainter * painter, const QPointF & pos) {
	painter->save();
	// All backgrounds come before any line. A line is centred on the edge between two cells, and a
	// later fill would cover half of it.
	for (const std::vector<TableCell> & column : m_cells)
		for (const TableCell & cell : column)
			painter->fillRect(cell.cellRect().translated(pos), cell.backgroundColor());
	QPen pen = painter->pen();
	pen.setJoinStyle(Qt::MiterJoin);
	auto drawLines = [&](const std::vector<std::vector<LineProperties>> & lines) {
		for (const std::vector<LineProperties> & list : lines)
			for (const LineProperties & l : list) {
				// A QPen of width 0 still draws a one-pixel line, so edges without a border have
				// to be skipped.
				if (l.width <= 0)
					continue;
				pen.setWidthF(l.width * m_scale);
				painter->setPen(pen);
				painter->drawLine(l.line.translated(pos));
			}
	};
	drawLines(m_horizontalLines);
	drawLines(m_verticalLines);
	painter->restore();
}


void Table::paintCellText(unsigned col, unsigned row, QPainter * painter, const QPointF & pos) {
	if (col >= m_cols || row >= m_rows)
		return;
	const TableCell & cell = m_cells[col][row];
	const QString text = cell.text();
	if (text.isEmpty())
		return;
	QRectF C = cell.cellRect();
	QRectF T = cell.textRect();
	QRectF M = cell.maxTextRect();
	bool vertical = cell.verticalText();
	if (cell.merged()) {
		const int idx = mergeIndex(col, row);
		if (idx >= 0) {
			const MergedCells & m = m_mergedCells[static_cast<size_t>(idx)];
			// the area's text is that of its top-left cell, drawn once
			if (col != m.firstCol || row != m.firstRow)
				return;
			C = m.cellRect;
			T = m.textRect;
			M = m.maxTextRect;
			vertical = m.verticalText;
		}
	}
	const Qt::Alignment align = cell.alignment();
	// Compared with the whole cell, not with the text area: text that only runs into the margins
	// is not treated as overflowing.
	const bool overflow = vertical ? T.height() > C.height() : T.width() > C.width();
	double x = M.left();
	double y = M.top();
	double layoutWidth = T.width();
	bool fullWidth = false;
	if (vertical) {
		// After the rotation by -90 degrees the text runs up the page, so it starts at the lower
		// end of its run and finishes at M.top().
		y = M.top() + T.height();
		layoutWidth = T.height();
	}
	else {
		// Right and centred text is laid out over the full text area, and the text option below
		// aligns each line in it. A text of 40 in an area of 100 then ends at the right edge.
		if (!overflow && (align & (Qt::AlignRight | Qt::AlignHCenter))) {
			fullWidth = true;
			layoutWidth = M.width();
		}
		else if (align & Qt::AlignHCenter) {
			// Overflowing centred text sticks out equally on both sides: 80 in an area of 50
			// starts 15 left of it.
			x = M.left() + (M.width() - T.width()) / 2;
		}
		if (align & Qt::AlignVCenter)
			y = M.top() + (M.height() - T.height()) / 2;
		else if (align & Qt::AlignBottom)
			y = M.bottom() - T.height();
	}
	// The offset is a fraction of the text height: 0.5 at a height of 12 moves the text down by 6.
	y += cell.verticalOffset() * T.height();

	const QString html = QStringLiteral("<meta charset=\"utf-8\"/>") + text;
	m_textDocument->setTextWidth(layoutWidth);
	m_textDocument->setDocumentMargin(0);
	m_textDocument->setHtml(html);

	painter->save();
	painter->translate(pos + QPointF(x, y));
	if (vertical)
		painter->rotate(-90);
	// The document is shared by all cells and by the parts made in createSubTable, so one cell's
	// alignment must not stay behind in it.
	const QTextOption savedOption = m_textDocument->defaultTextOption();
	QTextOption option = savedOption;
	option.setAlignment(align & Qt::AlignHorizontal_Mask);
	m_textDocument->setDefaultTextOption(option);
	if (fullWidth)
		m_textDocument->setHtml(html);
	QAbstractTextDocumentLayout::PaintContext context;
	context.cursorPosition = -1;
	context.palette.setColor(QPalette::Text, Qt::black);
	// Text without a colour of its own is drawn black in all colour groups, whatever the
	// application's palette says.
	for (int g = 0; g < QPalette::NColorGroups; ++g)
		context.palette.setColor(static_cast<QPalette::ColorGroup>(g), QPalette::Text, Qt::black);
	if (overflow) {
		const double w = vertical ? M.height() : M.width();
		const double h = vertical ? M.width() : M.height();
		if (w > 0 && h > 0) {
			painter->setClipRect(QRectF(0, 0, w, h), Qt::ReplaceClip);
			context.clip = QRectF(0, 0, w, h);
		}
	}
	m_textDocument->documentLayout()->draw(painter, context);
	m_textDocument->setDefaultTextOption(savedOption);
	painter->restore();
}


// Returns the last row of each part, inclusive. It works on the cell rectangles, so the table must
// be laid out first. Take a header of 20, five body rows of 30, no frame and both heights 100:
// rows 3 and 5 go over the limit, and the result is 2, 4, 5.
std::vector<unsigned> Table::fittingTableRows(QPaintDevice * /*device*/, double firstHeight, double nextHeight) const {
	std::vector<unsigned> result;
	if (m_rows == 0 || m_cols == 0)
		return {0};
	if (tableSize().height() <= firstHeight)
		return {m_rows - 1};
	double header = 0;
	for (unsigned r = 0; r < m_headerRows && r < m_rows; ++r)
		header += m_cells[0][r].cellRect().height();
	const double base = m_outerFrameWidth + header;
	double acc = base;
	for (unsigned r = m_headerRows; r < m_rows; ++r) {
		const double h = m_cells[0][r].cellRect().height();
		acc += h;
		const double needed = m_outerFrameWidth + acc;
		const double limit = result.empty() ? firstHeight : nextHeight;
		if (needed >= limit) {
			result.push_back(r == 0 ? 0 : r - 1);
			// The next part repeats the header, so its height starts with the header plus the row
			// that no longer fitted.
			acc = base + h;
		}
	}
	result.push_back(m_rows - 1);
	return result;
}


std::vector<Table *> Table::fittingTables(QPaintDevice * device, double firstHeight, double nextHeight) {
	std::vector<Table *> parts;
	unsigned start = 0;
	for (unsigned e : fittingTableRows(device, firstHeight, nextHeight)) {
		// Skips ends that would give an empty part or one with header rows alone. An end can occur
		// twice: without a header, a too high row 0 yields 0 for itself and again for row 1.
		if (e < start || e < m_headerRows)
			continue;
		Table * part = createSubTable(start, e);
		if (part == nullptr)
			continue;
		part->adjust(device);
		parts.push_back(part);
		start = e + 1;
	}
	return parts;
}


// Copies the header rows and the rows from firstRow to lastRow into a new table with the same
// parent and text document. A bad range gives nullptr. In rows, the index is the row in the part
// and the value the row in this table: one header row and the range 5 to 7 give 0, 5, 6, 7.
Table * Table::createSubTable(unsigned firstRow, unsigned lastRow) {
	if (lastRow < firstRow || lastRow >= m_rows)
		return nullptr;
	Table * part = new Table(m_textDocument, m_adaptive, m_tableSize, parent());
	std::vector<unsigned> rows;
	if (firstRow == 0 && m_headerRows > 0) {
		for (unsigned r = 0; r <= lastRow; ++r)
			rows.push_back(r);
	}
	else {
		for (unsigned r = 0; r < m_headerRows && r < m_rows; ++r)
			rows.push_back(r);
		for (unsigned r = firstRow; r <= lastRow; ++r)
			rows.push_back(r);
	}
	const unsigned partRows = static_cast<unsigned>(rows.size());
	part->setColumnsRows(m_cols, partRows, m_headerRows);
	part->m_backgroundColor = m_backgroundColor;
	part->m_scale = m_scale;
	part->m_spacing = m_spacing;
	part->m_margin = m_margin;
	part->m_outerFrameWidth = m_outerFrameWidth;
	part->m_innerFrameWidth = m_innerFrameWidth;
	part->m_columnFormats = m_columnFormats;
	for (unsigned i = 0; i < partRows; ++i) {
		part->m_rowFormats[i] = m_rowFormats[rows[i]];
		for (unsigned c = 0; c < m_cols; ++c)
			part->m_cells[c][i] = m_cells[c][rows[i]];
	}
	const unsigned bodyStart = std::max(firstRow, m_headerRows);
	// Distance by which body rows move up in the part. With one header row and firstRow 5 it is 4,
	// so an area over rows 5 and 6 lands on 1 and 2.
	const unsigned shift = bodyStart - m_headerRows;
	for (const MergedCells & m : m_mergedCells) {
		// Areas inside the header keep their row numbers, as the header stands at the top of each
		// part.
		if (m.lastRow < m_headerRows) {
			MergedCells copy = m;
			copy.cellRect = copy.textRect = copy.maxTextRect = QRectF();
			part->m_mergedCells.push_back(copy);
			continue;
		}
		if (m.lastRow > lastRow || m.firstRow < bodyStart) {
			// the area is cut by the part: its cells in the part become single cells, so that
			// the area's text is laid out in the part that holds its top-left cell
			for (unsigned i = 0; i < partRows; ++i)
				if (rows[i] >= m.firstRow && rows[i] <= m.lastRow)
					for (unsigned c = m.firstCol; c <= m.lastCol; ++c)
						part->m_cells[c][i].setMerged(false);
			continue;
		}
		MergedCells copy = m;
		copy.firstRow -= shift;
		copy.lastRow -= shift;
		// The old rectangles belong to this table's layout; adjust on the part computes new ones.
		copy.cellRect = copy.textRect = copy.maxTextRect = QRectF();
		part->m_mergedCells.push_back(copy);
	}
	return part;
}

} // namespace QtVela
