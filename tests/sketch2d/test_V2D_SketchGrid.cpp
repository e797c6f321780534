/*
 * Builds small grids from column and row widths in metres and checks the rectangles in millimetres
 * that come out of them. The first test pins when the conversion happens and what a grid without
 * columns or rows returns; the second sends a table of index ranges through cellRect() on plain
 * and mirrored grids. Filled grids are compared through expectRect() with a tolerance, empty ones
 * with exact zeros. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include <V2D_SketchGrid.h>

#include "QtTestPrinters.h"

using V2D::SketchGrid;

namespace {

/*! Equal rectangles within 1e-9 mm (the widths pass through a conversion from metres). */
void expectRect(const QRectF & expected, const QRectF & actual, const char * what) {
	// The trace adds the case name to a failure; the line number alone is the same for a whole
	// table of cases.
	SCOPED_TRACE(what);
	EXPECT_NEAR(expected.x(), actual.x(), 1e-9);
	EXPECT_NEAR(expected.y(), actual.y(), 1e-9);
	EXPECT_NEAR(expected.width(), actual.width(), 1e-9);
	EXPECT_NEAR(expected.height(), actual.height(), 1e-9);
}

} // namespace


TEST(V2D_SketchGrid, ConvertsToMillimetresOnlyWithColumnsAndRows) {
	const SketchGrid g({ 0.1, 0.2 }, { 0.05 }, false);
	ASSERT_EQ(g.columnWidths().size(), 2u);
	ASSERT_EQ(g.rowWidths().size(), 1u);
	EXPECT_NEAR(g.columnWidths()[0], 100, 1e-9);
	EXPECT_NEAR(g.columnWidths()[1], 200, 1e-9);
	EXPECT_NEAR(g.rowWidths()[0], 50, 1e-9);
	EXPECT_NEAR(g.minCellSize(), 50, 1e-9);
	EXPECT_NEAR(g.totalHeight(), 50, 1e-9);
	EXPECT_FALSE(g.isEmpty());
	expectRect(QRectF(0, 0, 300, 50), g.totalRect(), "total");

	// columns without rows: widths stay in metres, nothing to draw
	const SketchGrid noRows({ 0.1, 0.2 }, {}, false);
	EXPECT_EQ(noRows.columnWidths(), (std::vector<double>{ 0.1, 0.2 }));
	EXPECT_TRUE(noRows.isEmpty());
	EXPECT_EQ(noRows.minCellSize(), 0);
	EXPECT_EQ(noRows.totalHeight(), 0);
	EXPECT_EQ(noRows.cellRect(0, 0, 1, 0), QRectF(0, 0, 0, 0));
	EXPECT_EQ(noRows.totalRect(), QRectF(0, 0, 0, 0));

	// The rule holds the other way round too: rows without columns keep 0.05 m, and the mirrored
	// flag does not move the zero rectangle.
	const SketchGrid noColumns({}, { 0.05 }, true);
	EXPECT_EQ(noColumns.rowWidths(), (std::vector<double>{ 0.05 }));
	EXPECT_TRUE(noColumns.isEmpty());
	EXPECT_EQ(noColumns.cellRect(0, 0, 0, 0), QRectF(0, 0, 0, 0));

	EXPECT_TRUE(SketchGrid().isEmpty());
	EXPECT_EQ(SketchGrid().cellRect(0, 0, 0, 0), QRectF(0, 0, 0, 0));
}


TEST(V2D_SketchGrid, CellRectangles) {
	// columns 100 | 200 | 300 mm, rows 10 / 20 / 30 mm (total height 60)
	const SketchGrid plain({ 0.1, 0.2, 0.3 }, { 0.01, 0.02, 0.03 }, false);
	// Mirroring subtracts from the total height: rows 0 to 1 end at 10 + 20 = 30, so their
	// rectangle starts at y = 60 - 30 = 30.
	const SketchGrid mirrored({ 0.1, 0.2, 0.3 }, { 0.01, 0.02, 0.03 }, true);
	const SketchGrid small({ 0.1, 0.2 }, { 0.05 }, false);

	struct Case {
		const char *		what;
		const SketchGrid *	grid;
		int					xStart, yStart, xEnd, yEnd;
		QRectF				expected;
	} cases[] = {
		{ "one column, one row", &small, 1, 0, 1, 0, QRectF(100, 0, 200, 50) },
		{ "two columns", &small, 0, 0, 1, 0, QRectF(0, 0, 300, 50) },
		{ "rows upwards from y = 0", &plain, 0, 1, 0, 2, QRectF(0, 10, 100, 50) },
		// mirrored: row 0 takes the largest y values, 60 - 10 = 50
		{ "mirrored first row", &mirrored, 0, 0, 0, 0, QRectF(0, 50, 100, 10) },
		{ "mirrored last row", &mirrored, 2, 2, 2, 2, QRectF(300, 0, 300, 30) },
		{ "mirrored two rows", &mirrored, 1, 0, 2, 1, QRectF(100, 30, 500, 30) },
		{ "whole grid", &plain, 0, 0, 2, 2, QRectF(0, 0, 600, 60) },
		// indices outside the lists are clamped (stored settings, unchecked assignments)
		{ "negative start counts as 0", &plain, -3, -1, 0, 0, QRectF(0, 0, 100, 10) },
		{ "end beyond the grid sums all", &plain, 1, 1, 7, 9, QRectF(100, 10, 500, 50) },
		{ "start beyond the grid", &plain, 5, 5, 9, 9, QRectF(600, 60, 0, 0) },
		{ "largest index", &plain, 0, 0, INT_MAX, INT_MAX, QRectF(0, 0, 600, 60) },
		{ "smallest index", &mirrored, INT_MIN, INT_MIN, INT_MIN, INT_MIN, QRectF(0, 60, 0, 0) },
		{ "unused element mark read as -1", &mirrored, -1, -1, -1, -1, QRectF(0, 60, 0, 0) },
	};
	// An end below 0 covers no cell: the size is 0, and mirrored y becomes 60 - 0 = 60. The
	// INT_MAX case would expose an end + 1 that overflows.
	for (const Case & c : cases)
		expectRect(c.expected, c.grid->cellRect(c.xStart, c.yStart, c.xEnd, c.yEnd), c.what);

	EXPECT_NEAR(mirrored.minCellSize(), 10, 1e-9);
	EXPECT_TRUE(mirrored.isMirrored());
	expectRect(plain.totalRect(), mirrored.totalRect(), "mirroring leaves the total rectangle");
}
