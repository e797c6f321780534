#include <gtest/gtest.h>

#include <KORNUM_RectangleDecomposition.h>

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

} // namespace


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
