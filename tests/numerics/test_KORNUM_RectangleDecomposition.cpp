#include <gtest/gtest.h>

#include <random>

#include <KOR_Exception.h>
#include <KORNUM_RectangleDecomposition.h>

#include "RectangleDecompositionReference.h"

using KORNUM::Cell;
using KORNUM::CellRectangle;
using KORNUM::Rectangle;

namespace {

typedef std::vector< std::vector<std::string> > Table;

/*! Cells of a picture: '#' marks a cell; the first text line is row 0. */
std::set<Cell> cellsOf(const std::vector<std::string> & picture) {
	std::set<Cell> cells;
	for (unsigned int r = 0; r < picture.size(); ++r)
		for (unsigned int c = 0; c < picture[r].size(); ++c)
			if (picture[r][c] == '#')
				cells.insert(Cell(c, r));
	return cells;
}

/*! True when the rectangles cover the cells exactly once. */
bool partitions(const std::set<CellRectangle> & rects, const std::set<Cell> & cells) {
	std::multiset<Cell> covered;
	for (const CellRectangle & r : rects)
		for (unsigned int c = r.first.first; c <= r.second.first; ++c)
			for (unsigned int w = r.first.second; w <= r.second.second; ++w)
				covered.insert(Cell(c, w));
	return std::set<Cell>(covered.begin(), covered.end()) == cells && covered.size() == cells.size();
}

/*! The cells (column, row) with c0 <= column < c1 and r0 <= row < r1 for which 'keep' holds. */
template <typename Keep>
std::set<Cell> cellsWhere(unsigned int c0, unsigned int c1, unsigned int r0, unsigned int r1, Keep keep) {
	std::set<Cell> cells;
	for (unsigned int c = c0; c < c1; ++c)
		for (unsigned int r = r0; r < r1; ++r)
			if (keep(c, r))
				cells.insert(Cell(c, r));
	return cells;
}

} // namespace


// The decomposition over a dense box gives exactly the rectangles of the first version,
// which kept cells, walls and regions in ordered sets, on shapes with chords, conflicting
// chords, holes, and many concave corners.
TEST(RectangleDecomposition, SameRectanglesAsTheOrderedSetVersionOnATableOfShapes) {
	struct Shape { std::string name; std::set<Cell> cells; };
	std::vector<Shape> shapes = {
		{"row (1D)", cellsWhere(0, 30, 0, 1, [](unsigned int, unsigned int) { return true; })},
		{"column away from the origin", cellsWhere(7, 8, 5, 25, [](unsigned int, unsigned int) { return true; })},
		{"2D with holes", cellsWhere(0, 14, 0, 10, [](unsigned int c, unsigned int r) {
			return !(c % 4 == 1 && r % 3 == 1) && !(c >= 6 && c <= 8 && r >= 8); })},
		{"frame", cellsWhere(3, 12, 2, 9, [](unsigned int c, unsigned int r) {
			return c == 3 || c == 11 || r == 2 || r == 8; })},
		{"staircase up", cellsWhere(0, 20, 0, 20, [](unsigned int c, unsigned int r) { return r <= c; })},
		{"staircase down", cellsWhere(0, 20, 0, 20, [](unsigned int c, unsigned int r) { return r >= c; })},
		{"comb with teeth up", cellsWhere(0, 21, 0, 8, [](unsigned int c, unsigned int r) { return r < 2 || c % 2 == 0; })},
		{"comb with teeth down", cellsWhere(0, 21, 0, 8, [](unsigned int c, unsigned int r) { return r > 5 || c % 3 == 0; })},
		{"comb with teeth sideways", cellsWhere(0, 9, 0, 17, [](unsigned int c, unsigned int r) { return c < 2 || r % 2 == 1; })},
		{"crosses", cellsWhere(0, 15, 0, 15, [](unsigned int c, unsigned int r) { return c % 5 == 2 || r % 5 == 2; })},
		{"chessboard of blocks", cellsWhere(0, 16, 0, 16, [](unsigned int c, unsigned int r) {
			return ((c / 2) + (r / 2)) % 2 == 0 || c % 4 == 1; })},
	};
	// random blobs with holes, islands and every kind of corner
	std::mt19937 rng(11);
	for (int seed = 0; seed < 12; ++seed) {
		const unsigned int size = 6 + 2 * static_cast<unsigned int>(seed);
		shapes.push_back({"random " + std::to_string(seed), cellsWhere(1, size, 2, size + 3, [&rng](unsigned int, unsigned int) {
			return rng() % 100 < 72; })});
	}
	for (const Shape & shape : shapes) {
		std::set<Cell> expectedCells = shape.cells;
		std::set<CellRectangle> expected;
		ref::rectDecomposition(expectedCells, expected);
		std::set<Cell> cells = shape.cells;
		std::set<CellRectangle> rects;
		KORNUM::rectDecomposition(cells, rects);
		EXPECT_EQ(rects, expected) << shape.name;
		EXPECT_TRUE(cells.empty()) << shape.name;
	}
}


TEST(RectangleDecomposition, CellsAtTheEndOfTheIndexRange) {
	// the L of the known shapes, moved to the largest indices: same rectangles, moved
	const unsigned int M = 4294967295u;
	std::set<Cell> cells = { Cell(M - 1, M - 1), Cell(M, M - 1), Cell(M - 1, M) };
	std::set<CellRectangle> rects;
	KORNUM::rectDecomposition(cells, rects);
	EXPECT_EQ(rects, (std::set<CellRectangle>{ {{M - 1, M - 1}, {M - 1, M}}, {{M, M - 1}, {M, M - 1}} }));
	EXPECT_TRUE(cells.empty());
	// a column reaching the last row, next to a longer one: the cut runs up to that row
	cells = { Cell(5, M - 2), Cell(5, M - 1), Cell(5, M), Cell(6, M - 1), Cell(6, M) };
	rects.clear();
	KORNUM::rectDecomposition(cells, rects);
	EXPECT_EQ(rects, (std::set<CellRectangle>{ {{5, M - 2}, {5, M}}, {{6, M - 1}, {6, M}} }));

	// cells spanning the whole index range in both directions cannot be laid over a box
	cells = { Cell(0, 0), Cell(M, M) };
	EXPECT_THROW(KORNUM::rectDecomposition(cells, rects), KOR::Exception);
	EXPECT_EQ(cells.size(), 2u);
}


TEST(RectangleDecomposition, GreedyCoversEqualValues) {
	EXPECT_EQ(KORNUM::rectDecomposition_Greedy(Table(3, std::vector<std::string>(4, "x"))),
			  (std::vector<Rectangle>{Rectangle(0, 0, 3, 2, "x")}));
	EXPECT_EQ(KORNUM::rectDecomposition_Greedy(Table{{"A", "B"}, {"A", "A"}}),
			  (std::vector<Rectangle>{Rectangle(0, 0, 0, 1, "A"), Rectangle(1, 0, 1, 0, "B"), Rectangle(1, 1, 1, 1, "A")}));
	EXPECT_TRUE(KORNUM::rectDecomposition_Greedy(Table()).empty());
	EXPECT_TRUE(KORNUM::rectDecomposition_Greedy(Table{{}, {"A"}}).empty());

	// the reduced grid of a 3 x 3 construction with one empty corner cell:
	// rows are y groups, columns x groups; the empty text is a value like any other
	EXPECT_EQ(KORNUM::rectDecomposition_Greedy(Table{{"A", "A"}, {"A", ""}}),
			  (std::vector<Rectangle>{Rectangle(0, 0, 1, 0, "A"), Rectangle(0, 1, 0, 1, "A"), Rectangle(1, 1, 1, 1, "")}));

	// a rectangle grows downwards only while the whole run matches; values are exact strings
	EXPECT_EQ(KORNUM::rectDecomposition_Greedy(Table{{"a", "a", "b"}, {"a", "a", "b"}, {"a", "A", "b"}}),
			  (std::vector<Rectangle>{Rectangle(0, 0, 1, 1, "a"), Rectangle(2, 0, 2, 2, "b"), Rectangle(0, 2, 0, 2, "a"),
									  Rectangle(1, 2, 1, 2, "A")}));

	// a shorter row: its missing cells are not covered by anything
	EXPECT_EQ(KORNUM::rectDecomposition_Greedy(Table{{"a", "a"}, {"a"}}),
			  (std::vector<Rectangle>{Rectangle(0, 0, 1, 0, "a"), Rectangle(0, 1, 0, 1, "a")}));
}

TEST(RectangleDecomposition, KnownShapes) {
	struct Case { const char * name; std::vector<std::string> picture; std::set<CellRectangle> expected; };
	const Case cases[] = {
		{"full rectangle", {"###", "###"}, {{{0, 0}, {2, 1}}}},
		// one concave corner at (1,1), no chord: cut along x = 1 away from the missing cell
		{"L", {"##", "#."}, {{{0, 0}, {0, 1}}, {{1, 0}, {1, 0}}}},
		// two concave corners joined by a horizontal chord
		{"T", {"###", ".#."}, {{{0, 0}, {2, 0}}, {{1, 1}, {1, 1}}}},
		// plus: four chords in a cycle of conflicts; the two vertical ones are selected
		{"plus", {".#.", "###", ".#."}, {{{0, 1}, {0, 1}}, {{1, 0}, {1, 2}}, {{2, 1}, {2, 1}}}},
	};
	for (const Case & c : cases) {
		std::set<Cell> cells = cellsOf(c.picture);
		std::set<CellRectangle> rects;
		KORNUM::rectDecomposition(cells, rects);
		EXPECT_EQ(rects, c.expected) << c.name;
		EXPECT_TRUE(cells.empty()) << c.name;
	}
	std::set<Cell> none;
	std::set<CellRectangle> rects;
	KORNUM::rectDecomposition(none, rects);
	EXPECT_TRUE(rects.empty());
}

TEST(RectangleDecomposition, HoleFreeShapesArePartitionedExactly) {
	const std::vector<std::vector<std::string>> pictures = {
		{"#...", "##..", "###.", "####"},				// staircase
		{"#..#", "#..#", "####"},						// U
		{"####", "#...", "####", "...#", "####"},		// S
		{"..##..", "######", "..##..", "######", "..##.."},
		{"###...", "######", "...###", "..####"},
	};
	for (const std::vector<std::string> & p : pictures) {
		const std::set<Cell> cells = cellsOf(p);
		std::set<Cell> work = cells;
		std::set<CellRectangle> rects;
		KORNUM::rectDecomposition(work, rects);
		EXPECT_TRUE(partitions(rects, cells)) << p[0];
		EXPECT_TRUE(work.empty());
	}
	// the staircase needs four rectangles, the U three
	std::set<Cell> stairs = cellsOf({"#...", "##..", "###.", "####"});
	std::set<CellRectangle> rects;
	KORNUM::rectDecomposition(stairs, rects);
	EXPECT_EQ(rects.size(), 4u);
	std::set<Cell> u = cellsOf({"#..#", "#..#", "####"});
	rects.clear();
	KORNUM::rectDecomposition(u, rects);
	EXPECT_EQ(rects.size(), 3u);
}
