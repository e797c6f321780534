#include "KORNUM_RectangleDecomposition.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace KORNUM {

std::vector<Rectangle> rectDecomposition_Greedy(const std::vector< std::vector<std::string> > & table) {
	std::vector<Rectangle> result;
	if (table.empty() || table[0].empty())
		return result;
	const std::size_t rows = table.size();
	const std::size_t cols = table[0].size();

	// a cell is free when it exists and is not covered yet
	std::vector< std::vector<bool> > covered(rows, std::vector<bool>(cols, false));
	for (std::size_t r = 0; r < rows; ++r)
		for (std::size_t c = table[r].size(); c < cols; ++c)
			covered[r][c] = true;

	for (std::size_t r = 0; r < rows; ++r) {
		for (std::size_t c = 0; c < cols; ++c) {
			if (covered[r][c])
				continue;
			const std::string & s = table[r][c];
			std::size_t c2 = c;
			while (c2 + 1 < cols && !covered[r][c2 + 1] && table[r][c2 + 1] == s)
				++c2;
			std::size_t r2 = r;
			for (;;) {
				const std::size_t next = r2 + 1;
				if (next >= rows)
					break;
				bool joins = true;
				for (std::size_t k = c; k <= c2 && joins; ++k)
					joins = !covered[next][k] && table[next][k] == s;
				if (!joins)
					break;
				r2 = next;
			}
			result.push_back(Rectangle(static_cast<int>(c), static_cast<int>(r), static_cast<int>(c2),
									   static_cast<int>(r2), s));
			for (std::size_t rr = r; rr <= r2; ++rr)
				for (std::size_t cc = c; cc <= c2; ++cc)
					covered[rr][cc] = true;
		}
	}
	return result;
}


namespace {

/*! Label of a box position that holds no cell of the set. */
const std::uint32_t NO_CELL = std::numeric_limits<std::uint32_t>::max();
/*! Label of a cell that belongs to no region yet. */
const std::uint32_t NO_REGION = NO_CELL - 1;

/*! The cells of the set over their bounding box: one label per position (NO_CELL, NO_REGION
	or the number of the cell's region), the concave corners and the wall segments.
	Positions outside the box hold no cell.
*/
class CellBox {
public:
	explicit CellBox(const std::set<Cell> & cells) {
		m_x0 = m_x1 = cells.begin()->first;
		m_y0 = m_y1 = cells.begin()->second;
		for (const Cell & c : cells) {
			m_x0 = std::min(m_x0, c.first);
			m_x1 = std::max(m_x1, c.first);
			m_y0 = std::min(m_y0, c.second);
			m_y1 = std::max(m_y1, c.second);
		}
		m_w = std::size_t(m_x1 - m_x0) + 1;
		m_h = std::size_t(m_y1 - m_y0) + 1;
		// 2^32 x 2^32 positions would not even be counted right
		if (m_w > std::numeric_limits<std::size_t>::max() / 8 / (m_h + 1))
			throw KOR::Exception(KOR::FormatString("The cells span %1 x %2 positions, too many for the decomposition.")
								 .arg(static_cast<unsigned long long>(m_w)).arg(static_cast<unsigned long long>(m_h)),
								 "[KORNUM::rectDecomposition]");
		m_label.assign(m_w * m_h, NO_CELL);
		for (const Cell & c : cells)
			m_label[index(c.first, c.second)] = NO_REGION;
		m_verticalWall.assign((m_w + 1) * m_h, 0);
		m_horizontalWall.assign(m_w * (m_h + 1), 0);
	}

	/*! The label of cell (i, j); NO_CELL outside the box. */
	std::uint32_t label(unsigned int i, unsigned int j) const {
		if (i - m_x0 >= m_w || j - m_y0 >= m_h)		// unsigned differences: also below the box
			return NO_CELL;
		return m_label[index(i, j)];
	}
	void setLabel(const Cell & c, std::uint32_t l) { m_label[index(c.first, c.second)] = l; }
	bool inSet(unsigned int i, unsigned int j) const { return label(i, j) != NO_CELL; }

	/*! Wall segment from corner (x, k) to (x, k + 1), between cells (x - 1, k) and (x, k). */
	void setVerticalWall(unsigned int x, unsigned int k) { m_verticalWall[(k - m_y0) * (m_w + 1) + (x - m_x0)] = 1; }
	/*! Wall segment from corner (k, y) to (k + 1, y), between cells (k, y - 1) and (k, y). */
	void setHorizontalWall(unsigned int k, unsigned int y) { m_horizontalWall[(y - m_y0) * m_w + (k - m_x0)] = 1; }
	/*! A wall lies between cell c and its side neighbour n (both inside the box). */
	bool wallBetween(const Cell & c, const Cell & n) const {
		if (c.second == n.second)
			return m_verticalWall[(c.second - m_y0) * (m_w + 1) + (std::max(c.first, n.first) - m_x0)] != 0;
		return m_horizontalWall[(std::max(c.second, n.second) - m_y0) * m_w + (c.first - m_x0)] != 0;
	}

	/*! The side neighbours of c inside the box; returns their number. */
	unsigned int sideNeighbors(const Cell & c, Cell nbs[4]) const {
		unsigned int count = 0;
		if (c.first > m_x0)
			nbs[count++] = Cell(c.first - 1, c.second);
		if (c.first < m_x1)
			nbs[count++] = Cell(c.first + 1, c.second);
		if (c.second > m_y0)
			nbs[count++] = Cell(c.first, c.second - 1);
		if (c.second < m_y1)
			nbs[count++] = Cell(c.first, c.second + 1);
		return count;
	}

	unsigned int	m_x0 = 0;	///< smallest column
	unsigned int	m_x1 = 0;	///< largest column
	unsigned int	m_y0 = 0;	///< smallest row
	unsigned int	m_y1 = 0;	///< largest row

private:
	std::size_t index(unsigned int i, unsigned int j) const { return (j - m_y0) * m_w + (i - m_x0); }

	std::size_t					m_w = 0;
	std::size_t					m_h = 0;
	std::vector<std::uint32_t>	m_label;
	std::vector<unsigned char>	m_verticalWall;
	std::vector<unsigned char>	m_horizontalWall;
};


/*! Number of the four cells touching corner (x, y) for which 'has' holds. */
template <typename Has>
int touchingCells(unsigned int x, unsigned int y, Has has) {
	return int(has(x - 1, y - 1)) + int(has(x, y - 1)) + int(has(x - 1, y)) + int(has(x, y));
}

/*! Step 2: the concave corners (exactly three of the four touching cells in the set), in
	ascending (x, y) order. Corners on the box's low edges touch no cell left of or below it.
*/
std::vector<Cell> concaveCorners(const CellBox & box) {
	std::vector<Cell> corners;
	const auto inSet = [&box](unsigned int i, unsigned int j) { return box.inSet(i, j); };
	// x - 1 and y - 1 run over the box but its last column and row (no overflow at 2^32 - 1)
	for (unsigned int xm = box.m_x0; xm < box.m_x1; ++xm)
		for (unsigned int ym = box.m_y0; ym < box.m_y1; ++ym)
			if (touchingCells(xm + 1, ym + 1, inSet) == 3)
				corners.push_back(Cell(xm + 1, ym + 1));
	return corners;
}

/*! Step 3: the chords between two concave corners on one lattice line through the inside of
	the set, in chord order. From a corner, the inside run along a line ends at the next corner
	on it (all four cells of a corner past which it ran would be in the set), so each corner
	has at most one chord to the right and one upwards: the nearest corner while the run lasts.
*/
std::vector<Chord> insideChords(const CellBox & box, const std::vector<Cell> & corners) {
	const std::set<Cell> isCorner(corners.begin(), corners.end());
	std::vector<Chord> chords;
	for (const Cell & a : corners) {
		const unsigned int x = a.first;
		const unsigned int y = a.second;
		// a corner at k + 1 lies within the box, so k stays below its last column
		for (unsigned int k = x; k < box.m_x1 && box.inSet(k, y - 1) && box.inSet(k, y); ++k) {
			if (isCorner.count(Cell(k + 1, y)) != 0) {
				chords.push_back(Chord(x, y, k + 1, y));
				break;
			}
		}
		for (unsigned int k = y; k < box.m_y1 && box.inSet(x - 1, k) && box.inSet(x, k); ++k) {
			if (isCorner.count(Cell(x, k + 1)) != 0) {
				chords.push_back(Chord(x, y, x, k + 1));
				break;
			}
		}
	}
	std::sort(chords.begin(), chords.end());
	return chords;
}

bool sharesEndPoint(const Chord & a, const Chord & b) {
	return (a.x1 == b.x1 && a.y1 == b.y1) || (a.x1 == b.x2 && a.y1 == b.y2)
		|| (a.x2 == b.x1 && a.y2 == b.y1) || (a.x2 == b.x2 && a.y2 == b.y2);
}

/*! A chord of constant y and one of constant x that cross in both interiors. */
bool crossesInside(const Chord & h, const Chord & v) {
	if (h.y1 != h.y2 || v.x1 != v.x2)
		return false;
	return h.x1 < v.x1 && v.x1 < h.x2 && v.y1 < h.y1 && h.y1 < v.y2;
}

/*! Steps 4 and 5: the chords that share an end point or cross conflict; chords are selected
	greedily, each with at most d remaining conflicts, d growing after every pass and
	returning to 0 whenever dropping a chord lowers another one's conflicts. Returns the
	selection flag of every chord.
*/
std::vector<bool> selectChords(const std::vector<Chord> & chords) {
	const std::size_t nc = chords.size();
	// conflict lists in ascending chord order
	std::vector< std::vector<std::size_t> > conflicts(nc);
	for (std::size_t a = 0; a < nc; ++a)
		for (std::size_t b = a + 1; b < nc; ++b)
			if (sharesEndPoint(chords[a], chords[b]) || crossesInside(chords[a], chords[b])
				|| crossesInside(chords[b], chords[a]))
			{
				conflicts[a].push_back(b);
				conflicts[b].push_back(a);
			}
	for (std::vector<std::size_t> & list : conflicts)
		std::sort(list.begin(), list.end());

	enum { UNDECIDED, SELECTED, DROPPED };
	std::vector<int> state(nc, UNDECIDED);
	std::size_t undecided = nc;
	std::size_t d = 0;
	while (undecided > 0) {
		for (std::size_t c = 0; c < nc; ++c) {
			if (state[c] != UNDECIDED || conflicts[c].size() > d)
				continue;
			state[c] = SELECTED;
			--undecided;
			const std::vector<std::size_t> others = conflicts[c];
			for (std::size_t o : others) {
				if (state[o] != UNDECIDED)
					continue;
				state[o] = DROPPED;
				--undecided;
				for (std::size_t x : conflicts[o]) {
					std::vector<std::size_t> & list = conflicts[x];
					const std::vector<std::size_t>::iterator it = std::lower_bound(list.begin(), list.end(), o);
					if (it != list.end() && *it == o) {
						list.erase(it);
						d = 0;
					}
				}
				conflicts[o].clear();
			}
		}
		++d;
	}
	std::vector<bool> selected(nc);
	for (std::size_t c = 0; c < nc; ++c)
		selected[c] = state[c] == SELECTED;
	return selected;
}

/*! Steps 6 and 7: the wall segments of the selected chords go into the box; returns the
	concave corners that are no end point of a selected chord, in their order.
*/
std::vector<Cell> placeWalls(CellBox & box, const std::vector<Cell> & corners, const std::vector<Chord> & chords,
							 const std::vector<bool> & selected)
{
	std::set<Cell> ends;
	for (std::size_t c = 0; c < chords.size(); ++c) {
		if (!selected[c])
			continue;
		const Chord & ch = chords[c];
		ends.insert(Cell(ch.x1, ch.y1));
		ends.insert(Cell(ch.x2, ch.y2));
		if (ch.y1 == ch.y2) {
			for (unsigned int k = ch.x1; k < ch.x2; ++k)
				box.setHorizontalWall(k, ch.y1);
		}
		else {
			for (unsigned int k = ch.y1; k < ch.y2; ++k)
				box.setVerticalWall(ch.x1, k);
		}
	}
	std::vector<Cell> remaining;
	for (const Cell & c : corners)
		if (ends.count(c) == 0)
			remaining.push_back(c);
	return remaining;
}

/*! Step 8: the regions separated by the walls, grown breadth-first from the smallest cell
	(column, then row) that has no region yet; the cells get the region numbers 0, 1, ...
	Returns the number of regions.
*/
std::uint32_t growRegions(CellBox & box) {
	std::uint32_t regions = 0;
	std::vector<Cell> queue;
	Cell nbs[4];
	for (unsigned int i = box.m_x0; ; ++i) {
		for (unsigned int j = box.m_y0; ; ++j) {
			if (box.label(i, j) == NO_REGION) {
				const std::uint32_t r = regions++;
				queue.assign(1, Cell(i, j));
				box.setLabel(queue.front(), r);
				for (std::size_t head = 0; head < queue.size(); ++head) {
					const Cell c = queue[head];
					const unsigned int count = box.sideNeighbors(c, nbs);
					for (unsigned int k = 0; k < count; ++k) {
						if (box.label(nbs[k].first, nbs[k].second) != NO_REGION || box.wallBetween(c, nbs[k]))
							continue;
						box.setLabel(nbs[k], r);
						queue.push_back(nbs[k]);
					}
				}
			}
			if (j == box.m_y1)
				break;
		}
		if (i == box.m_x1)
			break;
	}
	return regions;
}

/*! A straight cut of a region along the column line x over the rows firstRow .. lastRow;
	seedRow is the row of its first segment, next to the corner it starts from.
*/
struct Cut {
	unsigned int x;
	unsigned int firstRow;
	unsigned int lastRow;
	unsigned int seedRow;
	/*! The cut separates the side neighbours c and n. */
	bool separates(const Cell & c, const Cell & n) const {
		return c.second == n.second && c.second >= firstRow && c.second <= lastRow
			&& std::max(c.first, n.first) == x;
	}
};

/*! Step 9 for one region and one corner: the cut along the corner's column line, away from
	the missing cell (downwards when a cell above the corner is missing, else upwards), as
	long as both cells beside the line belong to the region. False when the corner is not
	concave within the region or the cut is empty.
*/
bool cutAtCorner(const CellBox & box, std::uint32_t region, const Cell & corner, Cut & cut) {
	const auto has = [&box, region](unsigned int i, unsigned int j) { return box.label(i, j) == region; };
	const unsigned int x = corner.first;
	const unsigned int y = corner.second;
	if (touchingCells(x, y, has) != 3)
		return false;
	cut.x = x;
	if (!has(x - 1, y) || !has(x, y)) {
		unsigned int k = y;
		while (k > 0 && has(x - 1, k - 1) && has(x, k - 1))
			--k;
		if (k == y)
			return false;
		cut.firstRow = k;
		cut.lastRow = y - 1;
		cut.seedRow = y - 1;
	}
	else {
		// not empty: both cells above the corner belong to the region
		unsigned int k = y;
		while (k < box.m_y1 && has(x - 1, k + 1) && has(x, k + 1))
			++k;
		cut.firstRow = y;
		cut.lastRow = k;
		cut.seedRow = y;
	}
	return true;
}

/*! Temporary labels of the cells reached by the two searches of divideRegion(). */
const std::uint32_t SIDE_MARK[2] = { NO_REGION - 1, NO_REGION - 2 };

/*! Step 9: divides the region by the cut when the cut separates it.

	The cells on both sides of the cut's first segment seed two breadth-first searches
	within the region that do not cross the cut; they run in turns, one cell each. The
	region is connected and every path between its two sides crosses the cut, so the cut
	leaves at most two parts, one holding each seed. When the searches meet, the cut does
	not divide the region: the labels are restored and false returned. When one search
	ends first, it has found its whole part, which becomes region 'newRegion'; the other
	part is the rest of the region and keeps its label. 'parts' receives the labels of
	the part left of the cut and of the part right of it.
*/
bool divideRegion(CellBox & box, std::uint32_t region, const Cut & cut, std::uint32_t newRegion,
				  std::uint32_t parts[2], std::vector<Cell> reached[2])
{
	std::size_t head[2] = { 0, 0 };
	for (int s = 0; s < 2; ++s) {
		reached[s].assign(1, Cell(cut.x - 1 + unsigned(s), cut.seedRow));
		box.setLabel(reached[s].front(), SIDE_MARK[s]);
	}
	Cell nbs[4];
	int finished = -1;
	bool met = false;
	while (finished < 0 && !met) {
		for (int s = 0; s < 2 && finished < 0 && !met; ++s) {
			if (head[s] == reached[s].size()) {
				finished = s;
				break;
			}
			const Cell c = reached[s][head[s]++];
			const unsigned int count = box.sideNeighbors(c, nbs);
			for (unsigned int k = 0; k < count && !met; ++k) {
				if (cut.separates(c, nbs[k]))
					continue;
				const std::uint32_t l = box.label(nbs[k].first, nbs[k].second);
				if (l == SIDE_MARK[1 - s])
					met = true;
				else if (l == region) {
					box.setLabel(nbs[k], SIDE_MARK[s]);
					reached[s].push_back(nbs[k]);
				}
			}
		}
	}
	for (int s = 0; s < 2; ++s) {
		const std::uint32_t l = s == finished ? newRegion : region;
		for (const Cell & c : reached[s])
			box.setLabel(c, l);
	}
	if (met)
		return false;
	parts[finished] = newRegion;
	parts[1 - finished] = region;
	return true;
}

/*! Step 9: cuts the regions at the remaining concave corners until no cut divides any of
	them. A region is tried with every corner in order; the first cut that divides it
	replaces it by its two parts, which are tried again later. Returns the number of regions.
*/
std::uint32_t cutRegions(CellBox & box, std::uint32_t regionCount, const std::vector<Cell> & corners) {
	std::deque<std::uint32_t> pending;
	for (std::uint32_t r = 0; r < regionCount; ++r)
		pending.push_back(r);
	std::vector<Cell> reached[2];
	while (!pending.empty()) {
		const std::uint32_t region = pending.front();
		pending.pop_front();
		for (const Cell & corner : corners) {
			Cut cut;
			std::uint32_t parts[2];
			if (cutAtCorner(box, region, corner, cut) && divideRegion(box, region, cut, regionCount, parts, reached)) {
				++regionCount;
				pending.push_back(parts[0]);
				pending.push_back(parts[1]);
				break;
			}
		}
	}
	return regionCount;
}

/*! Step 10: the bounding box of every region. */
std::vector<CellRectangle> boundingBoxes(const CellBox & box, std::uint32_t regionCount) {
	std::vector<CellRectangle> boxes(regionCount);
	std::vector<bool> seen(regionCount, false);
	for (unsigned int j = box.m_y0; ; ++j) {
		for (unsigned int i = box.m_x0; ; ++i) {
			const std::uint32_t r = box.label(i, j);
			if (r < regionCount) {
				CellRectangle & b = boxes[r];
				if (!seen[r]) {
					b = CellRectangle(Cell(i, j), Cell(i, j));
					seen[r] = true;
				}
				b.first.first = std::min(b.first.first, i);
				b.first.second = std::min(b.first.second, j);
				b.second.first = std::max(b.second.first, i);
				b.second.second = std::max(b.second.second, j);
			}
			if (i == box.m_x1)
				break;
		}
		if (j == box.m_y1)
			break;
	}
	return boxes;
}

} // namespace


void rectDecomposition(std::set<Cell> & cells, std::set<CellRectangle> & rects) {
	if (cells.empty())
		return;
	// 1. the cells over their bounding box
	CellBox box(cells);
	// 2., 3. concave corners and the chords between them
	const std::vector<Cell> corners = concaveCorners(box);
	const std::vector<Chord> chords = insideChords(box, corners);
	// 4. - 7. chords without mutual conflicts become walls; the corners left over
	const std::vector<Cell> remainingCorners = placeWalls(box, corners, chords, selectChords(chords));
	// 8. regions separated by the walls
	std::uint32_t regionCount = growRegions(box);
	// 9. cuts at the remaining corners
	regionCount = cutRegions(box, regionCount, remainingCorners);
	// 10. bounding boxes
	const std::vector<CellRectangle> boxes = boundingBoxes(box, regionCount);
	cells.clear();
	rects.insert(boxes.begin(), boxes.end());
}

} // namespace KORNUM
