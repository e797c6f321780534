#ifndef KORNUM_RectangleDecompositionH
#define KORNUM_RectangleDecompositionH

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace KORNUM {

/*! A rectangle of table cells with a common value (result of rectDecomposition_Greedy).
	Columns are the inner, rows the outer index of the table; last indices are inclusive.
*/
struct Rectangle {
	Rectangle() = default;
	Rectangle(int c1, int r1, int c2, int r2, const std::string & v) :
		firstColumn(c1), firstRow(r1), lastColumn(c2), lastRow(r2), value(v) {}

	bool operator==(const Rectangle & other) const {
		return firstColumn == other.firstColumn && firstRow == other.firstRow && lastColumn == other.lastColumn
			&& lastRow == other.lastRow && value == other.value;
	}

	int			firstColumn = 0;
	int			firstRow = 0;
	int			lastColumn = 0;
	int			lastRow = 0;
	std::string	value;
};


/*! A segment between two corners of the cell lattice; ordered by (x1, y1, x2, y2).
	Cell (i, j) is the unit square between the corners (i, j) and (i+1, j+1).
*/
struct Chord {
	Chord() = default;
	Chord(unsigned int x1_, unsigned int y1_, unsigned int x2_, unsigned int y2_) :
		x1(x1_), y1(y1_), x2(x2_), y2(y2_) {}

	bool operator<(const Chord & other) const {
		if (x1 != other.x1) return x1 < other.x1;
		if (y1 != other.y1) return y1 < other.y1;
		if (x2 != other.x2) return x2 < other.x2;
		return y2 < other.y2;
	}
	bool operator==(const Chord & other) const {
		return x1 == other.x1 && y1 == other.y1 && x2 == other.x2 && y2 == other.y2;
	}

	unsigned int x1 = 0;
	unsigned int y1 = 0;
	unsigned int x2 = 0;
	unsigned int y2 = 0;
};


/*! A cell: (column, row). */
typedef std::pair<unsigned int, unsigned int> Cell;
/*! A rectangle of cells: (first cell, last cell). */
typedef std::pair<Cell, Cell> CellRectangle;


/*! Covers a table of cell values (a vector of rows of strings) with rectangles of
	equal value, each cell exactly once. Scanning rows in order and columns within a
	row, every cell not yet covered starts a rectangle that grows to the right over
	equal, uncovered cells and then downwards while whole rows of its columns match.
	The column count is that of the first row; cells missing in shorter rows count
	as covered.
*/
std::vector<Rectangle> rectDecomposition_Greedy(const std::vector< std::vector<std::string> > & table);

/*! Partitions a set of cells into few rectangles by cutting along chords between
	concave corners, then at the remaining concave corners. The rectangles are
	inserted into 'rects' as (first cell, last cell); 'cells' is emptied.
	A region that no cut divides (possible with holes) is given as its bounding box.
	Works on dense arrays over the bounding box of the cells: memory grows with the
	box's area (about 6 bytes per position), time about with the area plus, per cut,
	the cells of the smaller part. Throws KOR::Exception ("[KORNUM::rectDecomposition]")
	for a box too large to address, std::bad_alloc without memory; 'cells' is then
	unchanged.
*/
void rectDecomposition(std::set<Cell> & cells, std::set<CellRectangle> & rects);

} // namespace KORNUM

#endif // KORNUM_RectangleDecompositionH
