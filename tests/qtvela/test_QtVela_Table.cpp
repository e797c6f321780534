/*
 * Exercises QtVela::Table through its public interface, from cell storage and merging through
 * width distribution and layout to painting, page splitting and display in a widget. A typical
 * test sizes a table with setColumnsRows, sets formats and texts, has it laid out by adjust
 * against an in-memory image of known resolution, and compares sizes, rectangles or pixels with
 * numbers worked out by hand. Cells and lines are addressed column first, then row. A finished
 * layout is a state that many changes discard, so the order of change, adjust and query matters.
 * Tests build their own tables and share only the warning list that a message handler fills.
 */
#include <functional>
#include <memory>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <QtVela_Table.h>
#include <QtVela_TableWidget.h>

#include "QtVelaTableTestSupport.h"

using QtVela::CellSizeFormater;
using QtVela::Table;
using QtVela::TableCell;

namespace {

// Holds the handler that was active before a WarningCollector took over. There is a single slot,
// so collectors must not be nested: a second one would store collectWarnings itself here.
QtMessageHandler g_previousHandler = nullptr;
QStringList g_warnings;

// Must be a plain function, since Qt's handler is a function pointer without user data; hence the
// global list. Messages of other types are dropped, not passed on to the previous handler.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString & msg) {
	if (type == QtWarningMsg)
		g_warnings << msg;
}

// Captures qWarning output for the lifetime of the object. Clearing in the constructor lets tests
// count from zero, and the destructor puts the old handler back even when an ASSERT leaves the
// test early.
struct WarningCollector {
	WarningCollector() { g_warnings.clear(); g_previousHandler = qInstallMessageHandler(collectWarnings); }
	~WarningCollector() { qInstallMessageHandler(g_previousHandler); }
};

// Builds one format record per type. Sizes are matched by position and missing ones become 0, so
// types {Fixed, TableWidth} with sizes {40} give fixed sizes 40 and 0.
std::vector<CellSizeFormater> formats(std::initializer_list<CellSizeFormater::FormatType> types,
									  std::vector<double> fixedSizes = {})
{
	std::vector<CellSizeFormater> f;
	size_t i = 0;
	for (CellSizeFormater::FormatType t : types) {
		f.emplace_back(0, i < fixedSizes.size() ? fixedSizes[i] : 0, t);
		++i;
	}
	return f;
}

} // namespace

// --- cells and structure ---

TEST(QtVelaTable, NewTableIsEmptyAndOutOfRangeCellsGiveTheSpareCell) {
	Table table(nullptr, true);
	EXPECT_EQ(table.columnCount(), 0u);
	EXPECT_EQ(table.rowCount(), 0u);
	WarningCollector warnings;
	// With no columns or rows even (0,0) is out of range; the call must still return a usable
	// reference, and it logs one warning.
	TableCell & spare = table.cell(0, 0);
	ASSERT_EQ(g_warnings.size(), 1);
	EXPECT_EQ(g_warnings[0], "QtVela::Table::cell: cell (0,0) is outside the table of 0 columns and 0 rows");
	EXPECT_EQ(spare.borderWidth(TableCell::LeftBorder), 0.0);
	table.setColumnsRows(2, 2, 0);
	// Valid columns are 0 and 1 here, so column 2 yields the very same spare object as before the
	// resize. This is the second warning; the setCellText call below adds the third, found at
	// index 2.
	EXPECT_EQ(&table.cell(2, 1), &spare);
	table.setCellText(5, 0, "lost");
	ASSERT_EQ(g_warnings.size(), 3);
	EXPECT_EQ(g_warnings[2], "QtVela::Table::setCellText: cell (5,0) is outside the table of 2 columns and 2 rows");
	// The refused text must not land in the spare cell, because later out-of-range reads would
	// then return it.
	EXPECT_TRUE(spare.text().isEmpty());
}

TEST(QtVelaTable, CellBordersTextColourAndCopies) {
	TableCell c(2.5);
	EXPECT_EQ(c.borderWidth(TableCell::TopBorder), 2.5);
	// Sides are single bits, and 15 is all four together. Reading needs exactly one side, so a
	// combination gives 0, while the setter below accepts a combination and changes just the sides
	// named.
	EXPECT_EQ(c.borderWidth(15), 0.0);
	c.setBorderWidth(TableCell::LeftBorder | TableCell::BottomBorder, 4);
	EXPECT_EQ(c.borderWidth(TableCell::LeftBorder), 4.0);
	EXPECT_EQ(c.borderWidth(TableCell::BottomBorder), 4.0);
	EXPECT_EQ(c.borderWidth(TableCell::RightBorder), 2.5);

	c.setText("a<b");
	EXPECT_EQ(c.text(), "a<b");
	// Setting a colour changes what text() returns: the plain text is escaped and wrapped in a
	// span, whereas without a colour it came back as it was set.
	c.setTextColor(Qt::red);
	EXPECT_EQ(c.text(), "<span style=\"color:#ff0000;\">a&lt;b</span>");

	TableCell d(0);
	d = c;
	EXPECT_EQ(d.text(), c.text());
	EXPECT_EQ(d.borderWidth(TableCell::LeftBorder), 4.0);
}

TEST(QtVelaTable, SetColumnsRowsMakesFreshCellsOnlyForNewDimensions) {
	Table table(nullptr, true);
	// Set before any cell exists, so the 0.7 has to be remembered by the table and handed to the
	// cells that setColumnsRows creates.
	table.setInnerFrameWidth(0.7);
	table.setColumnsRows(3, 2, 1);
	for (unsigned c = 0; c < 3; ++c) {
		EXPECT_EQ(table.columnSizeFormat(c), CellSizeFormater::TableWidth);
		for (unsigned r = 0; r < 2; ++r)
			for (int side : {1, 2, 4, 8})
				EXPECT_EQ(table.cell(c, r).borderWidth(side), 0.7);
	}
	EXPECT_EQ(table.rowSizeFormat(0), CellSizeFormater::AutoMinimum);
	EXPECT_EQ(table.rowSizeFormat(1), CellSizeFormater::AutoMinimum);
	// Horizontal lines are stored per column with one entry more than there are rows, vertical
	// lines per column edge with one entry per row: 3 x 2 cells give 3 lists of 3 and 4 lists of
	// 2.
	EXPECT_EQ(table.horizontalLines().size(), 3u);
	EXPECT_EQ(table.horizontalLines()[0].size(), 3u);
	EXPECT_EQ(table.verticalLines().size(), 4u);
	EXPECT_EQ(table.verticalLines()[0].size(), 2u);

	table.setCellText(1, 1, "kept");
	ASSERT_TRUE(table.mergeCells(0, 0, 2, 1));
	table.setColumnSizeFormat(2, CellSizeFormater::Fixed, 33);
	// Same columns and rows, only another header count: texts, merged areas and column formats
	// must survive.
	table.setColumnsRows(3, 2, 0);
	EXPECT_EQ(table.headerRowCount(), 0u);
	EXPECT_EQ(table.cell(1, 1).text(), "kept");
	EXPECT_EQ(table.mergedCells().size(), 1u);
	EXPECT_EQ(table.columnSizeFormat(2), CellSizeFormater::Fixed);

	// new dimensions: fresh cells, column formats kept and extended, rows renewed
	table.setColumnsRows(4, 3, 1);
	// The text "kept" is gone because a change of dimensions replaces the cells, even those whose
	// position exists in both sizes.
	EXPECT_TRUE(table.cell(1, 1).text().isEmpty());
	EXPECT_EQ(table.columnSizeFormat(2), CellSizeFormater::Fixed);
	EXPECT_EQ(table.columnSizeFormat(3), CellSizeFormater::TableWidth);
}

TEST(QtVelaTable, SetFromPrepareRecord) {
	Table table(nullptr, true);
	table.set(QtVela::TablePrepare());
	EXPECT_EQ(table.columnCount(), 1u);
	EXPECT_EQ(table.rowCount(), 2u);
	EXPECT_EQ(table.headerRowCount(), 1u);
	EXPECT_EQ(table.margin(), 0.0);
	// The height of -1 means that none was given; the width of 100 comes from the default record.
	EXPECT_EQ(table.tableSizeValue(), QSize(100, -1));
	EXPECT_EQ(table.cell(0, 0).backgroundColor(), QColor(Qt::white));
	EXPECT_EQ(table.cell(0, 1).backgroundColor(), QColor(Qt::white));
	EXPECT_EQ(table.cell(0, 0).borderWidth(TableCell::BottomBorder), 1.0);

	// the second form: rows before columns; the header line as wide as the frame
	table.set(4, 3, 250.7, 2.5, 0.5, Qt::yellow);
	EXPECT_EQ(table.columnCount(), 3u);
	EXPECT_EQ(table.rowCount(), 4u);
	// The width is cut to a whole number, not rounded: 250.7 becomes 250.
	EXPECT_EQ(table.tableSizeValue(), QSize(250, -1));
	// The first width argument, 2.5, is used for the line under the header row, while the second,
	// 0.5, goes to the cells below it.
	EXPECT_EQ(table.cell(2, 0).borderWidth(TableCell::BottomBorder), 2.5);
	EXPECT_EQ(table.cell(2, 1).borderWidth(TableCell::BottomBorder), 0.5);
	EXPECT_EQ(table.cell(2, 3).backgroundColor(), QColor(Qt::yellow));
}

TEST(QtVelaTable, InitFromTexts) {
	Table table(nullptr, true);
	// The two leading ones are the header row and header column, which come on top of the 2 x 2
	// body texts and so make a 3 x 3 table.
	table.init(1, 1, 300, {"A", "B"}, {"", "r1", "r2"}, {{"a1", "b1"}, {"a2", "b2"}}, Qt::lightGray);
	ASSERT_EQ(table.columnCount(), 3u);
	ASSERT_EQ(table.rowCount(), 3u);
	EXPECT_EQ(table.cell(1, 0).text(), "<b>A</b>");
	EXPECT_EQ(table.cell(1, 0).alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
	// Row headers start at the first body row, not at the corner. The empty first entry therefore
	// lands in (0,1) as empty bold markup, and the corner (0,0) stays without text.
	EXPECT_EQ(table.cell(0, 1).text(), "<b></b>");
	EXPECT_EQ(table.cell(2, 2).text(), "b2");
	// The given colour is used for the first body row and white for the second.
	EXPECT_EQ(table.cell(1, 1).backgroundColor(), QColor(Qt::lightGray));
	EXPECT_EQ(table.cell(1, 2).backgroundColor(), QColor(Qt::white));
	EXPECT_TRUE(table.cell(0, 0).text().isEmpty());
	// header lists of a wrong length stay inside the table
	table.init(1, 1, 300, {"A", "B", "C", "D"}, {"x"}, {{"a1"}}, Qt::lightGray);
	// The size follows the body texts: one body column plus the header column. Headers "B" to "D"
	// have no column and are left out.
	EXPECT_EQ(table.columnCount(), 2u);
	EXPECT_EQ(table.cell(1, 0).text(), "<b>A</b>");
}

// mergeCells takes column, row, column span and row span, whereas cellSpan reports the row span
// before the column span.
TEST(QtVelaTable, MergingRefusesOverlapsAndReportsSpans) {
	Table table(nullptr, true);
	table.setColumnsRows(3, 3, 0);
	ASSERT_TRUE(table.mergeCells(0, 0, 2, 1));
	// Column 1, rows 0 to 1 would share cell (1,0) with the area just merged; a cell may belong to
	// one area at most.
	EXPECT_FALSE(table.mergeCells(1, 0, 1, 2));
	unsigned rowSpan = 0, colSpan = 0;
	// Both flags start opposite to what cell (1,0) must report, so a call that left them untouched
	// would be noticed.
	bool hidden = false, origin = true;
	ASSERT_TRUE(table.cellSpan(1, 0, rowSpan, colSpan, hidden, origin));
	EXPECT_EQ(rowSpan, 1u);
	EXPECT_EQ(colSpan, 2u);
	EXPECT_TRUE(hidden);
	EXPECT_FALSE(origin);
	ASSERT_TRUE(table.cellSpan(0, 0, rowSpan, colSpan, hidden, origin));
	EXPECT_TRUE(origin);
	EXPECT_FALSE(hidden);
	// A cell outside any area still succeeds, with spans of 1 and 1 and both flags false. Only a
	// position outside the table returns false.
	ASSERT_TRUE(table.cellSpan(2, 2, rowSpan, colSpan, hidden, origin));
	EXPECT_EQ(rowSpan + colSpan, 2u);
	EXPECT_FALSE(hidden || origin);
	EXPECT_FALSE(table.cellSpan(3, 0, rowSpan, colSpan, hidden, origin));

	EXPECT_FALSE(table.mergeCells(2, 1, 1, 3));	// past the last row
	// In 32-bit arithmetic 2 + 4294967295 is 1, which would pass a plain "column + span <=
	// columns" test.
	EXPECT_FALSE(table.mergeCells(2, 1, 4294967295u, 2));	// a span that would wrap around
	EXPECT_FALSE(table.mergeCells(5, 5, 2, 2));
	// A span of one by one covers a single cell and is not accepted as an area.
	EXPECT_FALSE(table.mergeCells(2, 2, 1, 1));
	ASSERT_TRUE(table.mergeCells(2, 0, 1, 3));
	// The index counts areas in the order they were merged; -1 means that the cell is in none.
	EXPECT_EQ(table.mergeIndex(2, 1), 1);
	EXPECT_EQ(table.mergeIndex(0, 2), -1);
	EXPECT_TRUE(table.multiRowMerge(2, 2));
	EXPECT_FALSE(table.multiColMerge(2, 2));
	EXPECT_TRUE(table.multiColMerge(1, 0));
}

TEST(QtVelaTable, BorderAndMarginSetters) {
	Table table(nullptr, true);
	table.setColumnsRows(2, 3, 0);
	// Arguments are column, first row, last row and width, the last row included. The line right
	// of column 0 is shared, so the right border of column 0 and the left border of column 1 are
	// both set to 3.
	table.setColumnBorderWidth(0, 1, 2, 3);
	EXPECT_EQ(table.cell(0, 1).borderWidth(TableCell::RightBorder), 3.0);
	EXPECT_EQ(table.cell(1, 2).borderWidth(TableCell::LeftBorder), 3.0);
	EXPECT_EQ(table.cell(0, 0).borderWidth(TableCell::RightBorder), 1.0);
	table.setColumnBorderWidth(1, 0, 2, 5);	// the last column: nothing
	table.setColumnBorderWidth(0, 2, 1, 5);	// an empty row range: nothing
	for (unsigned r = 0; r < 3; ++r)
		EXPECT_EQ(table.cell(1, r).borderWidth(TableCell::RightBorder), 1.0);
	EXPECT_EQ(table.cell(0, 0).borderWidth(TableCell::RightBorder), 1.0);

	// The ranges are columns 0 to 1, then rows 1 to 2, both inclusive. Only the outward sides of
	// the edge cells get the width of 4; cell (0,0) lies above the area and keeps its 1.
	Table::frameRect(table, 0, 1, 1, 2, 4);
	EXPECT_EQ(table.cell(0, 1).borderWidth(TableCell::LeftBorder), 4.0);
	EXPECT_EQ(table.cell(1, 2).borderWidth(TableCell::RightBorder), 4.0);
	EXPECT_EQ(table.cell(1, 1).borderWidth(TableCell::TopBorder), 4.0);
	EXPECT_EQ(table.cell(0, 2).borderWidth(TableCell::BottomBorder), 4.0);
	EXPECT_EQ(table.cell(0, 0).borderWidth(TableCell::LeftBorder), 1.0);

	// A negative margin is not stored: the right margin here and the top margin in the next call
	// stay 0.
	table.setColumnMargins(1, 3, -1);
	table.setRowMargins(0, -1, 6);
	EXPECT_EQ(table.cell(1, 2).leftMargin(), 3.0);
	EXPECT_EQ(table.cell(1, 2).rightMargin(), 0.0);
	EXPECT_EQ(table.cell(0, 0).bottomMargin(), 6.0);
	EXPECT_EQ(table.cell(0, 0).topMargin(), 0.0);
}

// Runs each operation on a freshly laid out table and checks two separate effects: whether the
// layout is discarded and whether changed() is emitted. Neither implies the other: repaint signals
// without discarding, while mergeCells and non-const cell() discard without signalling.
TEST(QtVelaTable, OperationsInvalidateAndSignalAsDocumented) {
	struct Case {
		const char * name;
		std::function<void(Table &)> op;
		bool invalidates;
		bool emits;
	};
	// The "same" and "refused" entries pin that setting an equal or invalid value has neither
	// effect. The default row format is AutoMinimum, so that entry sets what is already there.
	const std::vector<Case> cases = {
		{"setCellText", [](Table & t) { t.setCellText(0, 0, "x"); }, true, true},
		{"modifying cell", [](Table & t) { t.cell(0, 0); }, true, false},
		{"setSpacing", [](Table & t) { t.setSpacing(5); }, true, true},
		{"setSpacing same", [](Table & t) { t.setSpacing(t.spacing()); }, false, false},
		{"setMargin", [](Table & t) { t.setMargin(7); }, true, true},
		{"setOuterFrameWidth", [](Table & t) { t.setOuterFrameWidth(3); }, true, true},
		{"setInnerFrameWidth", [](Table & t) { t.setInnerFrameWidth(3); }, true, true},
		{"setDefaultFont", [](Table & t) { t.setDefaultFont(t.defaultFont()); }, true, true},
		{"setDefaultStyleSheet", [](Table & t) { t.setDefaultStyleSheet("p {}"); }, true, true},
		{"setDefaultStyleSheet same", [](Table & t) { t.setDefaultStyleSheet(t.defaultStyleSheet()); }, false, false},
		{"repaint", [](Table & t) { t.repaint(); }, false, true},
		{"setTableSize", [](Table & t) { t.setTableSize(QSize(300, -1)); }, true, true},
		{"setFixedColumnSizes", [](Table & t) { t.setFixedColumnSizes({}); }, true, true},
		{"setColumnSizeFormat", [](Table & t) { t.setColumnSizeFormat(0, CellSizeFormater::AutoMinimum); }, true, true},
		{"setColumnSizeFormat refused", [](Table & t) { t.setColumnSizeFormat(0, CellSizeFormater::Unknown); }, false, false},
		{"setRowSizeFormat Fixed", [](Table & t) { t.setRowSizeFormat(0, CellSizeFormater::Fixed, 20); }, true, true},
		{"setRowSizeFormat same", [](Table & t) { t.setRowSizeFormat(0, CellSizeFormater::AutoMinimum); }, false, false},
		{"mergeCells", [](Table & t) { t.mergeCells(0, 0, 2, 1); }, true, false},
		{"frameRect", [](Table & t) { Table::frameRect(t, 0, 1, 0, 1, 2); }, true, false},
		{"setColumnsRows new", [](Table & t) { t.setColumnsRows(3, 3, 1); }, true, false},
		{"setColumnsRows same", [](Table & t) { t.setColumnsRows(2, 2, 0); }, false, false},
		{"setColumnBorderWidth", [](Table & t) { t.setColumnBorderWidth(0, 0, 1, 4); }, false, false},
		{"setColumnMargins", [](Table & t) { t.setColumnMargins(0, 4, 4); }, false, false},
		{"setBackgroundColor", [](Table & t) { t.setBackgroundColor(Qt::red, true); }, false, false},
		{"clear", [](Table & t) { t.clear(); }, true, false},
	};
	QImage img = test::imageWithDpi(200, 200, 96);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Table table(nullptr, false, QSize(200, -1));
		table.setColumnsRows(2, 2, 1);
		// The layout must be finished first, otherwise a discarded one could not be told from one
		// that never existed.
		table.adjust(&img);
		ASSERT_TRUE(table.isAdjusted());
		// Attached after the set-up so that signals from building the table are not counted.
		QSignalSpy spy(&table, &Table::changed);
		c.op(table);
		EXPECT_EQ(!table.isAdjusted(), c.invalidates);
		EXPECT_EQ(spy.count() > 0, c.emits);
	}
}

// --- width distributions ---

TEST(QtVelaTable, WidthDistributions) {
	using V = std::vector<double>;
	struct Case {
		const char * name;
		double available;
		V content;
		std::vector<CellSizeFormater> formats;
		V expected;
	};
	const CellSizeFormater::FormatType TW = CellSizeFormater::TableWidth;
	const CellSizeFormater::FormatType AM = CellSizeFormater::AutoMinimum;
	const CellSizeFormater::FormatType FX = CellSizeFormater::Fixed;
	// The surplus is the available width less all content widths, divided by the number of all
	// columns, but only stretching columns receive their share. In the second case 200 - 110 = 90
	// gives 45 each; the TableWidth column grows from 60 to 105 and the other 45 stay unused. A
	// single column gets 20 + 230 = 250.
	const std::vector<Case> expanding = {
		{"three stretching columns", 300, {50, 60, 70}, formats({TW, TW, TW}), {90, 100, 110}},
		{"surplus shared by all columns", 200, {50, 60}, formats({AM, TW}), {50, 105}},
		{"fixed keeps its size", 200, {40, 60}, formats({FX, TW}, {40}), {40, 110}},
		{"unknown stretches", 100, {10, 10}, formats({CellSizeFormater::Unknown, AM}), {50, 10}},
		{"one column takes the width", 250, {20}, formats({TW}), {250}},
	};
	for (const Case & c : expanding) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(Table::widthsExpanding(c.available, c.content, c.formats), c.expected);
	}
	// Wide columns are cut to a common cap while narrow ones keep their content width: 120 - 50 -
	// 10 leaves 60 for the widest. In the second case 45.5 is (150 - 59) / 2, and the column of 59
	// is held to the same cap. The formats stay empty because shrinking takes none.
	const std::vector<Case> shrinking = {
		{"widest capped", 120, {100, 50, 10}, {}, {60, 50, 10}},
		{"three capped alike", 150, {100, 60, 59, 0}, {}, {45.5, 45.5, 45.5, 0}},
		{"one column gets the width", 70, {300}, {}, {70}},
		{"even cap", 90, {100, 100, 100}, {}, {30, 30, 30}},
	};
	for (const Case & c : shrinking) {
		SCOPED_TRACE(c.name);
		const V sizes = Table::widthsShrinking(c.available, c.content);
		EXPECT_EQ(sizes, c.expected);
		double sum = 0;
		for (double s : sizes)
			sum += s;
		// The sum may fall below the available width, as 3 x 45.5 = 136.5 of 150 shows, but must
		// not exceed it beyond rounding error.
		EXPECT_LE(sum, c.available + 1e-9);
	}
}

TEST(QtVelaTable, FixedColumnsArePercentagesAndCappedWhenTooNarrow) {
	Table table(nullptr, false);
	table.setColumnsRows(3, 1, 0);
	table.setTableSize(QSize(400, -1));
	// The percentages become lengths at this call, from the width then in force: 65 % and 35 % of
	// 400 are 260 and 140. The width therefore has to be set first. The third column has no entry
	// and becomes AutoMinimum.
	table.setFixedColumnSizes({65, 35});
	EXPECT_EQ(table.columnSizeFormat(0), CellSizeFormater::Fixed);
	EXPECT_EQ(table.columnFormater(0).fixedSize, 260.0);
	EXPECT_EQ(table.columnSizeFormat(1), CellSizeFormater::Fixed);
	EXPECT_EQ(table.columnFormater(1).fixedSize, 140.0);
	EXPECT_EQ(table.columnSizeFormat(2), CellSizeFormater::AutoMinimum);

	// laid out 200 wide (margin 2, so 196 available): the Fixed 260 is capped
	QImage img = test::imageWithDpi(400, 200, 96);
	table.setTableSize(QSize(200, -1));
	table.adjust(&img);
	EXPECT_LT(table.columnSize(0), 260.0);
	EXPECT_LE(table.columnSize(0) + table.columnSize(1) + table.columnSize(2), 196.0 + 1e-9);
}

// --- layout ---

TEST(QtVelaTable, ScaleIsDeviceOverScreenResolution) {
	Table table(nullptr, false, QSize(300, -1));
	table.setColumnsRows(1, 1, 0);
	QImage hi = test::imageWithDpi(300, 100, 192);
	table.adjust(&hi);
	// The image has 192 dpi and the scale is 2, so the screen side of the ratio counts as 96 dpi.
	EXPECT_DOUBLE_EQ(table.scale(), 2.0);
	// A different spacing discards the layout made for the first image, so the next adjust starts
	// from an unadjusted table. An equal value would not do that.
	table.setSpacing(1);
	QImage normal = test::imageWithDpi(300, 100, 96);
	table.adjust(&normal);
	EXPECT_DOUBLE_EQ(table.scale(), 1.0);
}

TEST(QtVelaTable, EmptyRowHeightIsSpacingAndLargestMargins) {
	Table table(nullptr, false, QSize(300, -1));
	table.setColumnsRows(2, 2, 0);
	table.setSpacing(3);
	table.setMargin(1.5);
	table.cell(0, 0).setTopMargin(2);
	table.cell(0, 0).setBottomMargin(5);
	table.cell(1, 0).setTopMargin(6);	// 6 + 0 < 2 + 5
	table.cell(1, 1).setBottomMargin(1);
	QImage img = test::imageWithDpi(300, 100, 192);
	table.adjust(&img);
	// Margins are added per cell before the largest sum is taken: max(2 + 5, 6 + 0) = 7, not 6 +
	// 5. With the spacing above and below and scale 2 this makes (6 + 7) x 2 = 26.
	EXPECT_DOUBLE_EQ(table.rowSize(0), (2 * 3 + 7) * 2.0);
	EXPECT_DOUBLE_EQ(table.rowSize(1), (2 * 3 + 1) * 2.0);
	// height: 2 x margin x scale plus the rows, truncated
	EXPECT_EQ(table.tableSizeValue().height(), static_cast<int>(2 * 1.5 * 2 + 26 + 14));
	// Unlike tableSizeValue, which gave 46 above, this size leaves out the margins of 3 on either
	// side and covers just the rows, 26 + 14.
	EXPECT_DOUBLE_EQ(table.tableSize().height(), 40.0);
	// cell and maximum text rectangles from the grid origin (margin, margin)
	EXPECT_EQ(table.cell(0, 1).cellRect(), QRectF(3, 3 + 26, table.columnSize(0), 14));
	// The text area is inset by the scaled spacing of 6 on each side and by the scaled cell
	// margins, 4 above and 10 below. Here 12 + 14 uses up the whole row height, so its height is
	// 0.
	EXPECT_EQ(table.cell(0, 0).maxTextRect(), QRectF(3 + 6, 3 + 6 + 4, table.columnSize(0) - 12, 26 - 26));
}

// Text of a merged area that needs more than its columns offer widens them: the missing width is
// shared equally by the columns that are not Fixed. The image and table are 1000 wide, which
// leaves room for the text on one line.
TEST(QtVelaTable, MergedTextWidensItsColumns) {
	QImage img = test::imageWithDpi(1000, 200, 96);
	const QString text = "A merged heading over two columns";
	for (bool secondFixed : {false, true}) {
		SCOPED_TRACE(secondFixed ? "second column fixed" : "both columns free");
		Table table(nullptr, false, QSize(1000, -1));
		table.setColumnsRows(2, 2, 0);
		table.setMargin(0);
		table.setColumnSizeFormat(0, CellSizeFormater::AutoMinimum);
		if (secondFixed)
			table.setColumnSizeFormat(1, CellSizeFormater::Fixed, 10);
		else
			table.setColumnSizeFormat(1, CellSizeFormater::AutoMinimum);
		table.setCellText(0, 0, text);
		ASSERT_TRUE(table.mergeCells(0, 0, 2, 1));
		table.adjust(&img);
		const double textWidth = test::naturalTextWidth(text, table.defaultFont(), &img);
		// empty columns are 2 x spacing = 4 wide; the area offers their sum less its own spacing
		const double c0 = 4.0;
		const double c1 = secondFixed ? 10.0 : 4.0;
		// The area offers both columns less one spacing pair, 4 + 4 - 4 = 4 when both are free and
		// 4 + 10 - 4 = 10 with the fixed one; the remainder of the text width is missing.
		const double need = textWidth - (c0 + c1 - 4.0);
		// Without a clear shortage the columns would hardly move, and the tolerance of 1 below
		// would prove nothing.
		ASSERT_GT(need, 30);
		if (secondFixed) {
			EXPECT_NEAR(table.columnSize(0), c0 + need, 1.0);
			EXPECT_DOUBLE_EQ(table.columnSize(1), 10.0);
		}
		else {
			EXPECT_NEAR(table.columnSize(0), c0 + need / 2, 1.0);
			EXPECT_NEAR(table.columnSize(1), c1 + need / 2, 1.0);
		}
		// the area's text fits its maximum text rectangle
		const QtVela::MergedCells & m = table.mergedCells()[0];
		EXPECT_NEAR(m.maxTextRect.width(), textWidth, 1.0);
		EXPECT_EQ(m.cellRect.width(), table.columnSize(0) + table.columnSize(1));
	}
}

// Neighbouring cells each have a border on their common edge; the line drawn there takes the
// larger of the two widths, and edges within a merged area get width 0.
TEST(QtVelaTable, LinesTakeTheWiderBorderAndNoneInsideMerges) {
	Table table(nullptr, false, QSize(300, -1));
	table.setColumnsRows(3, 3, 0);
	table.cell(0, 0).setBorderWidth(TableCell::BottomBorder, 3);
	table.cell(0, 1).setBorderWidth(TableCell::TopBorder, 0.5);
	table.cell(1, 0).setBorderWidth(TableCell::RightBorder, 0.2);
	table.cell(2, 0).setBorderWidth(TableCell::LeftBorder, 2.5);
	// This cell and the next end up covered by merged areas, yet their outward borders still set
	// the width of the outer line segment beside them, as v[3][2] and h[1][3] show.
	table.cell(2, 2).setBorderWidth(TableCell::RightBorder, 4);
	table.cell(1, 2).setBorderWidth(TableCell::BottomBorder, 6);
	ASSERT_TRUE(table.mergeCells(0, 2, 2, 1));	// two columns
	ASSERT_TRUE(table.mergeCells(2, 1, 1, 2));	// two rows
	QImage img = test::imageWithDpi(300, 100, 96);
	table.adjust(&img);
	// h is indexed by column and row edge, v by column edge and row. So h[0][1] lies between (0,0)
	// and (0,1) with max(3, 0.5) = 3, and v[2][0] between (1,0) and (2,0) with max(0.2, 2.5) =
	// 2.5.
	const auto & h = table.horizontalLines();
	const auto & v = table.verticalLines();
	EXPECT_EQ(h[0][1].width, 3.0);
	EXPECT_EQ(h[1][1].width, 1.0);
	EXPECT_EQ(v[2][0].width, 2.5);
	EXPECT_EQ(v[1][2].width, 0.0);	// inside the two-column area
	EXPECT_EQ(v[0][2].width, 1.0);
	EXPECT_EQ(h[2][2].width, 0.0);	// inside the two-row area
	EXPECT_EQ(h[2][1].width, 1.0);
	EXPECT_EQ(h[1][3].width, 6.0);	// bottom line
	EXPECT_EQ(v[3][2].width, 4.0);	// right line
	// segments run along the cell edges
	EXPECT_EQ(h[1][1].line, QLineF(table.cell(1, 1).cellRect().topLeft(), table.cell(1, 1).cellRect().topRight()));
	EXPECT_EQ(v[3][0].line, QLineF(table.cell(2, 0).cellRect().topRight(), table.cell(2, 0).cellRect().bottomRight()));
	// the same from plain cell lists
	std::vector<std::vector<TableCell>> cells(2, std::vector<TableCell>(1, TableCell(1)));
	cells[0][0].setBorderWidth(TableCell::RightBorder, 0.3);
	cells[1][0].setBorderWidth(TableCell::LeftBorder, 0.1);
	std::vector<std::vector<QtVela::LineProperties>> hl, vl;
	Table::calcLines(cells, {}, hl, vl);
	ASSERT_EQ(vl.size(), 3u);
	// Both facing borders are below the 1 of the other sides, so 0.3 can only come from comparing
	// the two of them.
	EXPECT_EQ(vl[1][0].width, 0.3);
	ASSERT_EQ(hl.size(), 2u);
	EXPECT_EQ(hl[0].size(), 2u);
}

TEST(QtVelaTable, NoAvailableWidthLaysOutAtContentWidths) {
	QImage img = test::imageWithDpi(300, 100, 96);
	// Covers no width, a negative one, and one that is used up by the margins: 3 - 2 x 2 = -1. The
	// columns must then keep their content widths, 30 and 2 x 2 of spacing, instead of shrinking
	// to nothing or below.
	for (int width : {0, -50, 3}) {
		SCOPED_TRACE(width);
		Table table(nullptr, false, QSize(width, -1));
		table.setColumnsRows(2, 1, 0);	// margin 2: width 3 leaves a negative available width
		table.setColumnSizeFormat(0, CellSizeFormater::Fixed, 30);
		table.adjust(&img);
		EXPECT_TRUE(table.isAdjusted());
		EXPECT_DOUBLE_EQ(table.columnSize(0), 30.0);
		EXPECT_DOUBLE_EQ(table.columnSize(1), 4.0);
		EXPECT_DOUBLE_EQ(table.tableSize().width(), 34.0);
		EXPECT_GE(table.cell(1, 0).maxTextRect().width(), 0.0);
	}
}

TEST(QtVelaTable, TableRectAndSizeWithoutRows) {
	QImage img = test::imageWithDpi(300, 100, 96);
	Table table(nullptr, false);
	EXPECT_TRUE(table.tableRect(&img, 200).isNull());
	// The size tells two states apart: (-1,-1) for a table without cells and (0,0) for one that
	// has cells but has not been laid out.
	EXPECT_EQ(table.tableSize(), QSizeF(-1, -1));
	table.setColumnsRows(1, 1, 0);
	EXPECT_EQ(table.tableSize(), QSizeF(0, 0));
	EXPECT_TRUE(table.tableRect(nullptr, 200).isNull());
	// width 0: the device width
	const QRectF r = table.tableRect(&img, 0);
	// The device width is also written into the table, so it stays in force as the requested
	// width. The returned rectangle excludes the margin of 2 on each side.
	EXPECT_EQ(table.tableSizeValue().width(), 300);
	EXPECT_DOUBLE_EQ(r.width(), 300 - 4.0);
}

// --- painting ---

namespace {

/*! A one-cell table without lines whose column is 'width' wide and whose font is large. */
std::unique_ptr<Table> paintTable(double width, const QString & text, Qt::Alignment align, double spacing = 10) {
	auto t = std::make_unique<Table>(nullptr, false, QSize(600, -1));
	t->setColumnsRows(1, 1, 0);
	// Without cell lines the text is what leaves dark pixels, and these are what the callers
	// measure.
	t->setInnerFrameWidth(0);
	t->setSpacing(spacing);
	QFont f = t->defaultFont();
	// The painting tests measure their sample text with a font of the same pixel size, so the two
	// values have to change together.
	f.setPixelSize(24);
	t->setDefaultFont(f);
	t->setColumnSizeFormat(0, CellSizeFormater::Fixed, width);
	t->setCellText(0, 0, text, align);
	return t;
}

} // namespace

TEST(QtVelaTable, BackgroundsFillTheirCellRectangles) {
	QImage img = test::imageWithDpi(300, 200, 96);
	Table table(nullptr, false, QSize(200, -1));
	table.setColumnsRows(2, 2, 0);
	table.setInnerFrameWidth(0);
	table.setColumnSizeFormat(0, CellSizeFormater::Fixed, 60);
	table.setColumnSizeFormat(1, CellSizeFormater::Fixed, 80);
	table.setRowSizeFormat(0, CellSizeFormater::Fixed, 30);
	table.setRowSizeFormat(1, CellSizeFormater::Fixed, 40);
	table.cell(1, 0).setBackgroundColor(Qt::red);
	table.cell(0, 1).setBackgroundColor(Qt::blue);
	QPainter p(&img);
	// No adjust is needed before: drawTable lays the table out itself if that has not been done.
	table.drawTable(&p, QPointF(10, 20));
	p.end();
	// grid from (margin, margin) = (2, 2), moved by (10, 20)
	const QRect red(12 + 60, 22, 80, 30);
	const QRect blue(12, 22 + 30, 60, 40);
	EXPECT_EQ(img.pixelColor(red.topLeft() + QPoint(1, 1)), QColor(Qt::red));
	EXPECT_EQ(img.pixelColor(red.bottomRight() - QPoint(1, 1)), QColor(Qt::red));
	EXPECT_EQ(img.pixelColor(blue.center()), QColor(Qt::blue));
	// QRect::right() and bottom() name the last pixel inside, so adding 2 is clear of the edge:
	// red ends at x = 151 and the probe is at 153.
	EXPECT_EQ(img.pixelColor(red.right() + 2, red.center().y()), QColor(Qt::white));
	EXPECT_EQ(img.pixelColor(blue.left() + 1, blue.bottom() + 2), QColor(Qt::white));
	EXPECT_EQ(img.pixelColor(12 + 30, 22 + 15), QColor(Qt::white));	// transparent cell
}

TEST(QtVelaTable, TextWiderThanItsCellIsClippedToTheMaximumTextRectangle) {
	const QString text = "MMMMMMMM";
	QImage probe = test::imageWithDpi(10, 10, 96);
	QFont f;
	f.setPixelSize(24);
	const double textWidth = test::naturalTextWidth(text, f, &probe);
	ASSERT_GT(textWidth, 60);
	struct Case {
		const char * name;
		double column;
		bool clipped;
	};
	// spacing 10: the maximum text rectangle is 20 narrower than the cell
	for (const Case & c : {Case{"wider than the cell", textWidth - 5, true},
						   Case{"wider than the text area only", textWidth + 10, false}}) {
		SCOPED_TRACE(c.name);
		QImage img = test::imageWithDpi(600, 100, 96);
		auto table = paintTable(c.column, text, Qt::AlignLeft);
		QPainter p(&img);
		table->drawTable(&p, QPointF(0, 0));
		p.end();
		// Read after drawing, because the rectangle is a result of the layout that drawTable
		// triggers.
		const QRectF M = table->cell(0, 0).maxTextRect();
		const auto dark = test::darkColumns(img, static_cast<int>(M.top()), static_cast<int>(M.bottom()));
		ASSERT_GE(dark.first, 0);
		EXPECT_NEAR(dark.first, M.left(), 4);
		if (c.clipped)
			EXPECT_LE(dark.second, M.right() + 1);
		else
			EXPECT_GT(dark.second, M.right() + 5);
	}
}

TEST(QtVelaTable, AlignedTextLandsInTheMaximumTextRectangle) {
	const QString text = "MMM";
	QImage probe = test::imageWithDpi(10, 10, 96);
	QFont f;
	f.setPixelSize(24);
	const double textWidth = test::naturalTextWidth(text, f, &probe);
	for (Qt::Alignment align : {Qt::Alignment(Qt::AlignRight), Qt::Alignment(Qt::AlignHCenter)}) {
		SCOPED_TRACE(int(align));
		QImage img = test::imageWithDpi(600, 100, 96);
		auto table = paintTable(300, text, align | Qt::AlignVCenter);
		table->setRowSizeFormat(0, CellSizeFormater::Fixed, 80);
		QPainter p(&img);
		table->drawTable(&p, QPointF(0, 0));
		p.end();
		const QRectF M = table->cell(0, 0).maxTextRect();
		const auto dark = test::darkColumns(img, 0, 99);
		ASSERT_GE(dark.first, 0);
		// The column of 300 less 2 x 10 spacing gives a text area of 280. Right alignment puts the
		// text's end on its right edge, centring leaves half of the remaining width on the left.
		const double expectedLeft = align == Qt::AlignRight ? M.right() - textWidth : M.left() + (M.width() - textWidth) / 2;
		EXPECT_NEAR(dark.first, expectedLeft, 4);
		EXPECT_NEAR(dark.second, expectedLeft + textWidth, 4);
	}
}

TEST(QtVelaTable, TablesWithoutRowsOrColumnsDrawNothing) {
	for (auto dims : {std::make_pair(0u, 3u), std::make_pair(3u, 0u)}) {
		QImage img = test::imageWithDpi(100, 100, 96);
		const QImage before = img.copy();
		Table table(nullptr, false, QSize(100, 50));
		table.setColumnsRows(dims.first, dims.second, 0);
		// Background and frame are set so that either would change pixels if the empty table were
		// painted at all.
		table.setBackgroundColor(Qt::red, true);
		table.setOuterFrameWidth(3);
		QPainter p(&img);
		table.drawTable(&p, QPointF(0, 0));
		p.end();
		EXPECT_EQ(img, before);
	}
}

// --- page parts ---

namespace {

/*! 1 column, 'rows' rows of height 10 (row r says "r<r>"), one header row, outer frame 1,
	laid out at 96 dpi.
*/
std::unique_ptr<Table> pagedTable(unsigned rows, QImage & img, unsigned headerRows = 1) {
	auto t = std::make_unique<Table>(nullptr, false, QSize(200, -1));
	t->setColumnsRows(1, rows, headerRows);
	// With no margin, part heights consist of rows and frame alone, which keeps the page sums
	// exact.
	t->setMargin(0);
	t->setOuterFrameWidth(1);
	for (unsigned r = 0; r < rows; ++r) {
		t->setRowSizeFormat(r, CellSizeFormater::Fixed, 10);
		t->setCellText(0, r, QString("r%1").arg(r));
	}
	// Has to come last, since each row format and text set above discards the layout.
	t->adjust(&img);
	return t;
}

} // namespace

TEST(QtVelaTable, FittingRowsAndPageParts) {
	QImage img = test::imageWithDpi(300, 300, 96);
	auto table = pagedTable(12, img);
	ASSERT_DOUBLE_EQ(table->tableSize().height(), 120.0);
	// header 10 and frame 1 counted with each part: 1 + 10 + 3 x 10 + 1 < 45 <= 1 + 10 + 4 x 10 + 1
	EXPECT_EQ(table->fittingTableRows(&img, 45, 45), (std::vector<unsigned>{3, 6, 9, 11}));
	// a taller first page
	EXPECT_EQ(table->fittingTableRows(&img, 75, 45), (std::vector<unsigned>{6, 9, 11}));
	// everything on the first page
	EXPECT_EQ(table->fittingTableRows(&img, 120, 45), (std::vector<unsigned>{11}));

	std::vector<Table *> parts = table->fittingTables(&img, 45, 45);
	// The caller owns the returned tables. The raw pointers in parts remain usable for reading as
	// long as this vector lives.
	std::vector<std::unique_ptr<Table>> owned(parts.begin(), parts.end());
	ASSERT_EQ(parts.size(), 4u);
	const std::vector<std::vector<QString>> expected = {
		{"r0", "r1", "r2", "r3"}, {"r0", "r4", "r5", "r6"}, {"r0", "r7", "r8", "r9"}, {"r0", "r10", "r11"}};
	for (size_t i = 0; i < parts.size(); ++i) {
		SCOPED_TRACE(i);
		// Later parts begin with a copy of the header row, so the second one has "r0" and then
		// rows 4 to 6.
		ASSERT_EQ(parts[i]->rowCount(), expected[i].size());
		EXPECT_EQ(parts[i]->headerRowCount(), 1u);
		// Checked ahead of the cell loop because cell() on a non-const table marks it as
		// unadjusted.
		EXPECT_TRUE(parts[i]->isAdjusted());
		for (unsigned r = 0; r < parts[i]->rowCount(); ++r)
			EXPECT_EQ(parts[i]->cell(0, r).text(), expected[i][r]);
		// every part fits its page: frame + rows + frame
		EXPECT_LE(parts[i]->tableSize().height() + 2, 45.0);
	}
	// parts are independent of the table they were cut from
	table->setCellText(0, 5, "changed");
	// Row 5 of the whole table is row 2 here: the header takes row 0 and row 4 became row 1.
	EXPECT_EQ(parts[1]->cell(0, 2).text(), "r5");
}

TEST(QtVelaTable, TablesThatGiveNoPart) {
	QImage img = test::imageWithDpi(300, 300, 96);
	auto headerOnly = pagedTable(1, img);
	// A table that is nothing but its header has no row left to put on a page.
	EXPECT_TRUE(headerOnly->fittingTables(&img, 45, 45).empty());
	Table empty(nullptr, false, QSize(200, -1));
	empty.setColumnsRows(1, 0, 0);
	// The list of last rows is {0}, not empty, even though there is no row 0; fittingTables
	// returns no part for the same table.
	EXPECT_EQ(empty.fittingTableRows(&img, 45, 45), (std::vector<unsigned>{0}));
	EXPECT_TRUE(empty.fittingTables(&img, 45, 45).empty());
	Table noColumns(nullptr, false, QSize(200, -1));
	noColumns.setColumnsRows(0, 3, 0);
	EXPECT_EQ(noColumns.fittingTableRows(&img, 45, 45), (std::vector<unsigned>{0}));
}

TEST(QtVelaTable, MergedAreasAcrossPageBoundaries) {
	QImage img = test::imageWithDpi(300, 300, 96);
	auto table = pagedTable(12, img);
	table->setColumnsRows(2, 12, 1);	// same rows: only the column count changes -> fresh cells
	// Changed dimensions renew the rows as well, so the heights set by pagedTable are lost and
	// must be set again for the page sums to hold.
	for (unsigned r = 0; r < 12; ++r) {
		table->setRowSizeFormat(r, CellSizeFormater::Fixed, 10);
		table->setCellText(0, r, QString("r%1").arg(r));
	}
	table->setCellText(1, 3, "cut");
	ASSERT_TRUE(table->mergeCells(1, 3, 1, 2));	// rows 3 and 4: crosses the first boundary
	table->setCellText(1, 7, "whole");
	ASSERT_TRUE(table->mergeCells(1, 7, 1, 2));	// rows 7 and 8: inside the third part
	table->adjust(&img);
	ASSERT_EQ(table->fittingTableRows(&img, 45, 45), (std::vector<unsigned>{3, 6, 9, 11}));
	std::vector<Table *> parts = table->fittingTables(&img, 45, 45);
	std::vector<std::unique_ptr<Table>> owned(parts.begin(), parts.end());
	ASSERT_EQ(parts.size(), 4u);

	// the cut area is no merge in either part; its text stays with its top-left cell
	EXPECT_TRUE(parts[0]->mergedCells().empty());
	const TableCell & top = parts[0]->cell(1, 3);
	EXPECT_FALSE(top.merged());
	EXPECT_EQ(top.text(), "cut");
	// The cell must have been given its own text rectangle after the merge was dropped; otherwise
	// its text would have no place in this part.
	EXPECT_GT(top.textRect().width(), 0.0);
	EXPECT_TRUE(parts[0]->cell(1, 3).cellRect().contains(top.textRect().topLeft()));
	EXPECT_FALSE(parts[1]->cell(1, 1).merged());
	EXPECT_TRUE(parts[1]->mergedCells().empty());

	// the whole area moves up with its part
	ASSERT_EQ(parts[2]->mergedCells().size(), 1u);
	// Rows 7 and 8 come first after the repeated header in the part for rows 7 to 9, hence rows 1
	// and 2.
	const QtVela::MergedCells & m = parts[2]->mergedCells()[0];
	EXPECT_EQ(m.firstRow, 1u);
	EXPECT_EQ(m.lastRow, 2u);
	EXPECT_EQ(parts[2]->cell(1, 1).text(), "whole");
	EXPECT_GT(m.textRect.width(), 0.0);

	// painting the first part shows the cut area's text in its top-left cell
	QImage page = test::imageWithDpi(300, 300, 96);
	QPainter p(&page);
	parts[0]->drawTable(&p, QPointF(0, 0));
	p.end();
	const QRectF cellRect = parts[0]->cell(1, 3).cellRect();
	// Drawn at (0,0), the page shares the table's coordinates. Cropping 2 pixels on each side
	// removes the cell's border lines, so dark pixels found here belong to the text.
	const auto dark = test::darkColumns(page.copy(cellRect.toRect().adjusted(2, 2, -2, -2)), 0, 1000);
	EXPECT_GE(dark.first, 0);
}

TEST(QtVelaTable, SubTableRanges) {
	QImage img = test::imageWithDpi(300, 300, 96);
	auto table = pagedTable(6, img);
	// Both row arguments are inclusive. A reversed range, and one whose last row is past row 5,
	// yield a null pointer.
	EXPECT_EQ(table->createSubTable(4, 3), nullptr);
	EXPECT_EQ(table->createSubTable(0, 6), nullptr);
	std::unique_ptr<Table> part(table->createSubTable(2, 5));
	ASSERT_NE(part, nullptr);
	// Rows 2 to 5 are four, and the header row is put in front although the range does not include
	// it.
	EXPECT_EQ(part->rowCount(), 5u);
	// The result carries the formats and the width but no layout, unlike the parts from
	// fittingTables. It refers to the same text document object as the table it came from.
	EXPECT_FALSE(part->isAdjusted());
	EXPECT_EQ(part->textDocument(), table->textDocument());
	EXPECT_EQ(part->cell(0, 1).text(), "r2");
	EXPECT_EQ(part->rowSizeFormat(1), CellSizeFormater::Fixed);
	EXPECT_EQ(part->tableSizeValue().width(), 200);
}

// --- table widget ---

TEST(QtVelaTable, WidgetFollowsItsSizeAndRepaintsOnChanges) {
	Table table(nullptr, true);
	table.setColumnsRows(2, 2, 1);
	table.setCellText(0, 0, "Layer");
	table.cell(1, 1).setBackgroundColor(Qt::red);
	// The widget keeps a pointer to the table. Declared after it, the widget is destroyed first
	// and never outlives what it shows.
	QtVela::TableWidget widget(&table);
	EXPECT_EQ(widget.table(), &table);
	widget.resize(300, 120);
	widget.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
	EXPECT_EQ(table.tableSizeValue().width(), 300);
	const QImage shot = widget.grab().toImage();
	// Asked before the cell() call below, which would discard the layout while leaving the
	// computed rectangles readable.
	EXPECT_TRUE(table.isAdjusted());
	const QRect red = table.cell(1, 1).cellRect().toRect();
	EXPECT_EQ(shot.pixelColor(red.center()), QColor(Qt::red));
	// a change repaints at once
	QSignalSpy spy(&table, &Table::changed);
	table.setCellText(1, 0, "Material");
	EXPECT_EQ(spy.count(), 1);
	// No event loop runs in between, so the widget must have repainted, and thereby laid the table
	// out anew, within the setCellText call.
	EXPECT_TRUE(table.isAdjusted());
	widget.resize(500, 120);
	EXPECT_EQ(table.tableSizeValue().width(), 500);
}

TEST(QtVelaTable, DeeplyNestedOrHugeJsonIsRefused) {
	QtVela::TableExportModel m;
	// Brackets nested 100000 deep must be turned down, not followed level by level, which could
	// exhaust the stack.
	const QByteArray nested = QByteArray(100000, '[') + QByteArray(100000, ']');
	EXPECT_FALSE(Table::exportModelFromJsonBytes(nested, m));
	// Both counts are the largest 32-bit signed value, and their product exceeds any table that
	// could be allocated. The empty cell list shows that the counts alone lead to refusal.
	EXPECT_FALSE(Table::exportModelFromJsonBytes(R"({"rows": 2147483647, "cols": 2147483647, "cells": []})", m));
	// The text lacks its closing brace, so it is refused as malformed JSON although its numbers
	// are small.
	EXPECT_FALSE(Table::exportModelFromJsonBytes(R"({"rows": 0, "cols": 5)", m));
	// None of the refused inputs may leave its row count behind in the model.
	EXPECT_EQ(m.rows, 0u);
}
