#ifndef RectangleDecompositionReferenceH
#define RectangleDecompositionReferenceH

// The rectangle decomposition as it was first written: cells, corners, walls and regions
// in ordered sets, the region's set copied for every concave corner that is tried. Kept
// unchanged as the reference that the faster decomposition must reproduce exactly.

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include <KORNUM_RectangleDecomposition.h>

namespace ref {

using KORNUM::Cell;
using KORNUM::CellRectangle;
using KORNUM::Chord;

/*! The wall segment between two side-neighbouring cells. */
inline Chord edgeBetween(const Cell & a, const Cell & b) {
	if (a.second == b.second) {
		const unsigned int x = std::max(a.first, b.first);
		return Chord(x, a.second, x, a.second + 1);
	}
	const unsigned int y = std::max(a.second, b.second);
	return Chord(a.first, y, a.first + 1, y);
}

/*! Grows a region from seed by breadth-first search over the side neighbours that are
	in 'pool' (within 0..nI-1, 0..nJ-1) and not separated by a wall; every cell reached
	is removed from the pool. An empty region when the seed is not in the pool.
*/
inline std::vector<Cell> growRegion(const Cell & seed, std::set<Cell> & pool, const std::set<Chord> & walls,
							 unsigned int nI, unsigned int nJ)
{
	std::vector<Cell> region;
	if (pool.erase(seed) == 0)
		return region;
	std::deque<Cell> queue(1, seed);
	while (!queue.empty()) {
		const Cell c = queue.front();
		queue.pop_front();
		region.push_back(c);
		Cell nbs[4];
		unsigned int count = 0;
		if (c.first > 0)
			nbs[count++] = Cell(c.first - 1, c.second);
		if (c.first + 1 < nI)
			nbs[count++] = Cell(c.first + 1, c.second);
		if (c.second > 0)
			nbs[count++] = Cell(c.first, c.second - 1);
		if (c.second + 1 < nJ)
			nbs[count++] = Cell(c.first, c.second + 1);
		for (unsigned int k = 0; k < count; ++k) {
			if (pool.count(nbs[k]) == 0 || walls.count(edgeBetween(c, nbs[k])) != 0)
				continue;
			pool.erase(nbs[k]);
			queue.push_back(nbs[k]);
		}
	}
	return region;
}

inline bool sharesEndPoint(const Chord & a, const Chord & b) {
	return (a.x1 == b.x1 && a.y1 == b.y1) || (a.x1 == b.x2 && a.y1 == b.y2)
		|| (a.x2 == b.x1 && a.y2 == b.y1) || (a.x2 == b.x2 && a.y2 == b.y2);
}

/*! A chord of constant y and one of constant x that cross in both interiors. */
inline bool crossesInside(const Chord & h, const Chord & v) {
	if (h.y1 != h.y2 || v.x1 != v.x2)
		return false;
	return h.x1 < v.x1 && v.x1 < h.x2 && v.y1 < h.y1 && h.y1 < v.y2;
}



inline void rectDecomposition(std::set<Cell> & cells, std::set<CellRectangle> & rects) {
	if (cells.empty())
		return;

	// 1. extents
	unsigned int nI = 0, nJ = 0;
	for (const Cell & c : cells) {
		nI = std::max(nI, c.first + 1);
		nJ = std::max(nJ, c.second + 1);
	}
	auto inSet = [&cells](unsigned int i, unsigned int j) { return cells.count(Cell(i, j)) != 0; };

	// 2. concave corners: exactly three of the four touching cells are in the set
	std::set<Cell> corners;
	for (unsigned int x = 1; x <= nI; ++x)
		for (unsigned int y = 1; y <= nJ; ++y) {
			const int n = int(inSet(x - 1, y - 1)) + int(inSet(x, y - 1)) + int(inSet(x - 1, y)) + int(inSet(x, y));
			if (n == 3)
				corners.insert(Cell(x, y));
		}

	// 3. chords between concave corners on one lattice line, through the inside of the set
	std::set<Chord> chordSet;
	for (auto a = corners.begin(); a != corners.end(); ++a) {
		for (auto b = std::next(a); b != corners.end(); ++b) {
			if (a->second == b->second) {
				const unsigned int y = a->second;
				bool inside = true;
				for (unsigned int k = a->first; k < b->first && inside; ++k)
					inside = inSet(k, y - 1) && inSet(k, y);
				if (inside)
					chordSet.insert(Chord(a->first, y, b->first, y));
			}
			else if (a->first == b->first) {
				const unsigned int x = a->first;
				bool inside = true;
				for (unsigned int k = a->second; k < b->second && inside; ++k)
					inside = inSet(x - 1, k) && inSet(x, k);
				if (inside)
					chordSet.insert(Chord(x, a->second, x, b->second));
			}
		}
	}
	const std::vector<Chord> chords(chordSet.begin(), chordSet.end());
	const std::size_t nc = chords.size();

	// 4. conflicts
	std::vector< std::set<std::size_t> > conflicts(nc);
	for (std::size_t a = 0; a < nc; ++a)
		for (std::size_t b = a + 1; b < nc; ++b)
			if (sharesEndPoint(chords[a], chords[b]) || crossesInside(chords[a], chords[b])
				|| crossesInside(chords[b], chords[a]))
			{
				conflicts[a].insert(b);
				conflicts[b].insert(a);
			}

	// 5. greedy selection of chords without mutual conflicts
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
			const std::vector<std::size_t> others(conflicts[c].begin(), conflicts[c].end());
			for (std::size_t o : others) {
				if (state[o] != UNDECIDED)
					continue;
				state[o] = DROPPED;
				--undecided;
				for (std::size_t x : conflicts[o])
					if (conflicts[x].erase(o) != 0)
						d = 0;
				conflicts[o].clear();
			}
		}
		++d;
	}

	// 6., 7. corners left over, and the walls of the selected chords
	std::set<Cell> remainingCorners = corners;
	std::set<Chord> walls;
	for (std::size_t c = 0; c < nc; ++c) {
		if (state[c] != SELECTED)
			continue;
		const Chord & ch = chords[c];
		remainingCorners.erase(Cell(ch.x1, ch.y1));
		remainingCorners.erase(Cell(ch.x2, ch.y2));
		if (ch.y1 == ch.y2) {
			for (unsigned int k = ch.x1; k < ch.x2; ++k)
				walls.insert(Chord(k, ch.y1, k + 1, ch.y1));
		}
		else {
			for (unsigned int k = ch.y1; k < ch.y2; ++k)
				walls.insert(Chord(ch.x1, k, ch.x1, k + 1));
		}
	}

	// 8. regions separated by the walls
	std::deque< std::vector<Cell> > regions;
	while (!cells.empty()) {
		const Cell seed = *cells.begin();
		regions.push_back(growRegion(seed, cells, walls, nI, nJ));
	}

	// 9. cut regions at the remaining concave corners
	std::vector< std::vector<Cell> > finalRegions;
	while (!regions.empty()) {
		std::vector<Cell> region = std::move(regions.front());
		regions.pop_front();
		const std::set<Cell> inRegion(region.begin(), region.end());
		auto has = [&inRegion](unsigned int i, unsigned int j) { return inRegion.count(Cell(i, j)) != 0; };
		bool divided = false;
		for (const Cell & corner : remainingCorners) {
			const unsigned int x = corner.first;
			const unsigned int y = corner.second;
			const int n = int(has(x - 1, y - 1)) + int(has(x, y - 1)) + int(has(x - 1, y)) + int(has(x, y));
			if (n != 3)
				continue;
			// cut along the column line x, away from the missing cell
			std::set<Chord> cut;
			unsigned int firstRow = 0;
			if (!has(x - 1, y) || !has(x, y)) {
				for (unsigned int k = y; k-- > 0; ) {
					if (!has(x - 1, k) || !has(x, k))
						break;
					if (cut.empty())
						firstRow = k;
					cut.insert(Chord(x, k, x, k + 1));
				}
			}
			else {
				for (unsigned int k = y; has(x - 1, k) && has(x, k); ++k) {
					if (cut.empty())
						firstRow = k;
					cut.insert(Chord(x, k, x, k + 1));
				}
			}
			if (cut.empty())
				continue;
			std::set<Cell> pool = inRegion;
			std::vector<Cell> a = growRegion(Cell(x - 1, firstRow), pool, cut, nI, nJ);
			std::vector<Cell> b = growRegion(Cell(x, firstRow), pool, cut, nI, nJ);
			if (!a.empty() && !b.empty() && a.size() < region.size() && b.size() < region.size()
				&& a.size() + b.size() == region.size())
			{
				regions.push_back(std::move(a));
				regions.push_back(std::move(b));
				divided = true;
				break;
			}
		}
		if (!divided)
			finalRegions.push_back(std::move(region));
	}

	// 10. bounding boxes
	for (const std::vector<Cell> & region : finalRegions) {
		Cell lo = region.front();
		Cell hi = lo;
		for (const Cell & c : region) {
			lo.first = std::min(lo.first, c.first);
			lo.second = std::min(lo.second, c.second);
			hi.first = std::max(hi.first, c.first);
			hi.second = std::max(hi.second, c.second);
		}
		rects.insert(CellRectangle(lo, hi));
	}
}

} // namespace ref

#endif // RectangleDecompositionReferenceH
