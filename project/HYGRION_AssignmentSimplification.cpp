/*! \file HYGRION_AssignmentSimplification.cpp
	Rebuilding overlapping assignments as few disjoint rectangles (2D) or boxes (3D), every
	element keeping the material or assignment properties it had.
*/

#include "HYGRION_Assignments.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

#include <KORNUM_RectangleDecomposition.h>

#include "HYGRION_Constants.h"

namespace HYGRION {

namespace {

/*! Largest number of cells of a simplification grid. */
const std::uint64_t MAX_CELLS = 1000000000u;

/*! A cell that no merged assignment reaches. */
const unsigned int NO_TEMPLATE = UNUSED_ELEMENT_NR;

/*! Cells of one slice, indexed [x][y]. */
typedef std::vector< std::vector<unsigned int> > Slice;


/*! A slice reduced to bands of equal rows and columns, and its rectangles in band indices. */
struct ReducedSliceDecomposition {
	/*! First x of each band of equal x rows; the last entry is maxX + 1. */
	std::vector<unsigned int>			xStarts;
	/*! First y of each band of equal y columns; the last entry is maxY + 1. */
	std::vector<unsigned int>			yStarts;
	/*! Rectangles over (first x band, first y band, last x band, last y band) with their cell text. */
	std::vector<KORNUM::Rectangle>		rectangles;
};


/*! A rectangle of one slice in element indices with its template index; the key of the box
	maps. Ordered by templateIndex, x1, y1, x2, y2.
*/
struct BoxKey {
	bool operator<(const BoxKey & other) const {
		if (templateIndex != other.templateIndex) return templateIndex < other.templateIndex;
		if (x1 != other.x1) return x1 < other.x1;
		if (y1 != other.y1) return y1 < other.y1;
		if (x2 != other.x2) return x2 < other.x2;
		return y2 < other.y2;
	}

	unsigned int templateIndex;
	unsigned int x1;
	unsigned int y1;
	unsigned int x2;
	unsigned int y2;
};


/*! Index of the template with the same properties as 'a' (everything but the range),
	appending a copy of 'a' when there is none.
*/
unsigned int templateIndexForMaterialAssignment(const Assignment & a, std::vector<Assignment> & templates) {
	for (std::size_t i = 0; i < templates.size(); ++i) {
		const Assignment & t = templates[i];
		// KOR::matrix compares its values exactly; a NaN never matches
		if (t.m_type == a.m_type && t.m_location == a.m_location && t.m_referenceName == a.m_referenceName
			&& t.m_assignmentName == a.m_assignmentName && t.m_mapping == a.m_mapping
			&& t.m_rotationMatrices == a.m_rotationMatrices
			&& t.m_x == a.m_x && t.m_y == a.m_y && t.m_z == a.m_z)
		{
			return static_cast<unsigned int>(i);
		}
	}
	templates.push_back(a);
	return static_cast<unsigned int>(templates.size() - 1);
}


/*! Groups the rows and columns of the slice into bands of equal cells and decomposes the
	reduced slice greedily into rectangles (growing along x first, then along y).
*/
ReducedSliceDecomposition decomposeMaterialSlice(const Slice & slice, unsigned int maxX, unsigned int maxY) {
	ReducedSliceDecomposition d;
	// bands of equal rows (x)
	d.xStarts.push_back(0);
	for (unsigned int x = 1; x <= maxX; ++x) {
		for (unsigned int y = 0; y <= maxY; ++y) {
			if (slice[x][y] != slice[x - 1][y]) {
				d.xStarts.push_back(x);
				break;
			}
		}
	}
	// bands of equal columns (y), compared over the representative rows
	d.yStarts.push_back(0);
	for (unsigned int y = 1; y <= maxY; ++y) {
		for (unsigned int xs : d.xStarts) {
			if (slice[xs][y] != slice[xs][y - 1]) {
				d.yStarts.push_back(y);
				break;
			}
		}
	}
	// reduced text matrix: outer index the y band, inner index the x band
	std::vector< std::vector<std::string> > table(d.yStarts.size(), std::vector<std::string>(d.xStarts.size()));
	for (std::size_t h = 0; h < d.yStarts.size(); ++h) {
		for (std::size_t g = 0; g < d.xStarts.size(); ++g) {
			const unsigned int v = slice[d.xStarts[g]][d.yStarts[h]];
			if (v != NO_TEMPLATE)
				table[h][g] = std::to_string(v);
		}
	}
	d.rectangles = KORNUM::rectDecomposition_Greedy(table);
	d.xStarts.push_back(maxX + 1);
	d.yStarts.push_back(maxY + 1);
	return d;
}


/*! The rectangles of a decomposition in element indices, in rectangle order, without the
	cells that no assignment reaches.
*/
std::vector<BoxKey> fullSliceRectangles(const ReducedSliceDecomposition & d) {
	std::vector<BoxKey> keys;
	for (const KORNUM::Rectangle & r : d.rectangles) {
		if (r.value.empty())
			continue;
		BoxKey k;
		k.templateIndex = KOR::string2val<unsigned int>(r.value);
		k.x1 = d.xStarts[static_cast<std::size_t>(r.firstColumn)];
		k.x2 = d.xStarts[static_cast<std::size_t>(r.lastColumn) + 1] - 1;
		k.y1 = d.yStarts[static_cast<std::size_t>(r.firstRow)];
		k.y2 = d.yStarts[static_cast<std::size_t>(r.lastRow) + 1] - 1;
		keys.push_back(k);
	}
	return keys;
}


/*! Extent of the cell grid of the merged assignments: the largest last indices. Rejects
	indices that mark "no element" and grids of more than 10^9 cells.
*/
struct Extent {
	Extent(bool withZ, const char * funcId) : m_withZ(withZ), m_funcId(funcId) {}

	/*! Takes in the range of one merged assignment. */
	void add(const Assignment & a) {
		const Range & r = a.m_range;
		if (r.x1 >= UNUSED_ELEMENT_NR || r.x2 >= UNUSED_ELEMENT_NR || r.y1 >= UNUSED_ELEMENT_NR
			|| r.y2 >= UNUSED_ELEMENT_NR || (m_withZ && (r.z1 >= UNUSED_ELEMENT_NR || r.z2 >= UNUSED_ELEMENT_NR)))
		{
			throw KOR::Exception(KOR::FormatString("Invalid range '%1' in assignment '%2'.")
								 .arg(r.formattedString()).arg(a.m_referenceName), m_funcId);
		}
		m_maxX = std::max(m_maxX, r.x2);
		m_maxY = std::max(m_maxY, r.y2);
		if (m_withZ)
			m_maxZ = std::max(m_maxZ, r.z2);
	}

	/*! Throws when the grid would have more than 10^9 cells. */
	void check() const {
		// each factor is at most 2^32 - 1: two of them fit into 64 bits
		const std::uint64_t xy = (std::uint64_t(m_maxX) + 1)*(std::uint64_t(m_maxY) + 1);
		if (xy > MAX_CELLS || xy*(std::uint64_t(m_maxZ) + 1) > MAX_CELLS)
			throw KOR::Exception(KOR::FormatString("The assignments span too many elements (%1 x %2 x %3) for the "
												   "simplification.")
								 .arg(std::uint64_t(m_maxX) + 1).arg(std::uint64_t(m_maxY) + 1).arg(std::uint64_t(m_maxZ) + 1),
								 m_funcId);
	}

	bool			m_withZ;
	const char *	m_funcId;
	unsigned int	m_maxX = 0;
	unsigned int	m_maxY = 0;
	unsigned int	m_maxZ = 0;
};


/*! The error for a failed allocation. */
KOR::Exception memoryError(const char * funcId) {
	return KOR::Exception("Not enough memory for the simplification of the assignments.", funcId);
}


/*! Paints the cells x1..x2, y1..y2 of the slice with 'value' (nothing for an empty range). */
void paint(Slice & slice, const Range & r, unsigned int value) {
	for (unsigned int x = r.x1; x <= r.x2; ++x)
		for (unsigned int y = r.y1; y <= r.y2; ++y)
			slice[x][y] = value;
}


/*! Rectangles (2D) of the assignments in 'merged', painted in order into one slice: cells
	hold the index that 'indexOf' gives an assignment. 'extent' must hold the assignments.
*/
template <typename IndexFn>
std::vector<BoxKey> sliceRectangles(const std::vector<const Assignment *> & merged, const Extent & extent, IndexFn indexOf)
{
	extent.check();
	Slice slice(std::size_t(extent.m_maxX) + 1, std::vector<unsigned int>(std::size_t(extent.m_maxY) + 1, NO_TEMPLATE));
	for (const Assignment * a : merged)
		paint(slice, a->m_range, indexOf(*a));
	return fullSliceRectangles(decomposeMaterialSlice(slice, extent.m_maxX, extent.m_maxY));
}


/*! The box sweep: paints the assignments into a [z][x][y] grid of template indices and
	merges the rectangles of each slice that continue unchanged in the next slice into boxes.
	Boxes are emitted when they end, in BoxKey order per slice.
*/
std::vector<Assignment> boxSweep(const std::vector<Assignment> & work, const Extent & extent) {
	extent.check();
	std::vector<Assignment> templates;
	std::vector<Slice> grid(std::size_t(extent.m_maxZ) + 1,
							Slice(std::size_t(extent.m_maxX) + 1, std::vector<unsigned int>(std::size_t(extent.m_maxY) + 1, NO_TEMPLATE)));
	for (const Assignment & a : work) {
		const unsigned int t = templateIndexForMaterialAssignment(a, templates);
		for (unsigned int z = a.m_range.z1; z <= a.m_range.z2; ++z)
			paint(grid[z], a.m_range, t);
	}

	std::vector<Assignment> result;
	auto emit = [&](const BoxKey & k, const Range & r) {
		Assignment a = templates[k.templateIndex];
		a.m_range = r;
		result.push_back(a);
	};
	std::map<BoxKey, Range> open;
	for (unsigned int z = 0; z <= extent.m_maxZ; ++z) {
		const std::vector<BoxKey> keys = fullSliceRectangles(decomposeMaterialSlice(grid[z], extent.m_maxX, extent.m_maxY));
		std::map<BoxKey, Range> next;
		for (const BoxKey & k : keys) {
			std::map<BoxKey, Range>::const_iterator it = open.find(k);
			Range r;
			if (it != open.end() && it->second.z2 + 1 == z) {
				r = it->second;
				r.z2 = z;
			}
			else {
				r.set(k.x1, k.y1, z, k.x2, k.y2, z);
			}
			next[k] = r;
		}
		for (const std::pair<const BoxKey, Range> & box : open)
			if (next.find(box.first) == next.end())
				emit(box.first, box.second);
		open.swap(next);
	}
	for (const std::pair<const BoxKey, Range> & box : open)
		emit(box.first, box.second);
	return result;
}


/*! Runs 'fn', turning a failed allocation into a KOR::Exception. */
template <typename Fn>
std::vector<Assignment> guarded(const char * funcId, Fn fn) {
	try {
		return fn();
	}
	catch (std::bad_alloc &) {
		throw memoryError(funcId);
	}
}

/*! Sorts material assignments into 'materials' (taking their ranges into 'extent') and
	copies all others to 'others', keeping their order.
*/
void splitMaterials(const std::vector<Assignment> & assignments, Extent & extent,
					std::vector<const Assignment *> & materials, std::vector<Assignment> & others)
{
	for (const Assignment & a : assignments) {
		if (a.m_type == Assignment::ST_MATERIAL) {
			extent.add(a);
			materials.push_back(&a);
		}
		else {
			others.push_back(a);
		}
	}
}

} // namespace


std::vector<Assignment> simplifyAssignments(const std::vector<Assignment> & assignments) {
	const char * const FUNC_ID = "[simplifyAssignments]";
	return guarded(FUNC_ID, [&]() {
		std::vector<Assignment> result;
		std::vector<const Assignment *> materials;
		Extent extent(false, FUNC_ID);
		splitMaterials(assignments, extent, materials, result);

		// cells hold the index of the material name; the rectangles are collected by name
		std::vector<std::string> names;
		std::map<std::string, unsigned int> nameIndex;
		auto indexOf = [&](const Assignment & a) {
			// an empty name is no material, like a cell that no assignment reaches
			if (a.m_referenceName.empty())
				return NO_TEMPLATE;
			std::map<std::string, unsigned int>::const_iterator it = nameIndex.find(a.m_referenceName);
			if (it != nameIndex.end())
				return it->second;
			names.push_back(a.m_referenceName);
			const unsigned int idx = static_cast<unsigned int>(names.size() - 1);
			nameIndex[a.m_referenceName] = idx;
			return idx;
		};
		const std::vector<BoxKey> keys = sliceRectangles(materials, extent, indexOf);

		typedef std::pair<unsigned int, unsigned int> Corner;
		std::map<std::string, std::set< std::pair<Corner, Corner> > > boxes;
		for (const BoxKey & k : keys)
			boxes[names[k.templateIndex]].insert(std::make_pair(Corner(k.x1, k.y1), Corner(k.x2, k.y2)));
		for (const std::pair<const std::string, std::set< std::pair<Corner, Corner> > > & entry : boxes) {
			if (entry.first.empty() || entry.first == "VOID")
				continue;
			for (const std::pair<Corner, Corner> & b : entry.second) {
				Assignment a;
				a.m_type = Assignment::ST_MATERIAL;
				a.m_location = Assignment::SL_ELEMENT;
				a.m_range.set(b.first.first, b.first.second, 0, b.second.first, b.second.second, 0);
				a.m_referenceName = entry.first;
				result.push_back(a);
			}
		}
		return result;
	});
}


std::vector<Assignment> simplifyAssignmentsPreservingProperties(const std::vector<Assignment> & assignments) {
	const char * const FUNC_ID = "[simplifyAssignmentsPreservingProperties]";
	return guarded(FUNC_ID, [&]() {
		std::vector<Assignment> result;
		std::vector<const Assignment *> materials;
		Extent extent(false, FUNC_ID);
		splitMaterials(assignments, extent, materials, result);
		if (materials.empty())
			return assignments;

		std::vector<Assignment> templates;
		const std::vector<BoxKey> keys = sliceRectangles(materials, extent,
			[&templates](const Assignment & a) { return templateIndexForMaterialAssignment(a, templates); });
		for (const BoxKey & k : keys) {
			Assignment a = templates[k.templateIndex];
			a.m_range.set(k.x1, k.y1, 0, k.x2, k.y2, 0);
			result.push_back(a);
		}
		return result;
	});
}


std::vector<Assignment> simplifyAssignments3DByTypeAndName(const std::vector<Assignment> & assignments,
														   Assignment::type_t type, const std::string & referenceName,
														   Assignment::location_t location)
{
	const char * const FUNC_ID = "[simplifyAssignments3DByTypeAndName]";
	return guarded(FUNC_ID, [&]() {
		std::vector<Assignment> selection;
		for (const Assignment & a : assignments)
			if (a.m_type == type && a.m_referenceName == referenceName && a.m_location == location)
				selection.push_back(a);
		// side and coordinate assignments are not merged
		if (selection.empty() || location != Assignment::SL_ELEMENT)
			return selection;
		Extent extent(true, FUNC_ID);
		for (const Assignment & a : selection)
			extent.add(a);
		return boxSweep(selection, extent);
	});
}


std::vector<Assignment> simplifyAssignmentsPreservingProperties3D(const std::vector<Assignment> & assignments) {
	const char * const FUNC_ID = "[simplifyAssignmentsPreservingProperties3D]";
	return guarded(FUNC_ID, [&]() {
		std::vector<Assignment> result;
		std::vector<Assignment> materials;
		Extent extent(true, FUNC_ID);
		for (const Assignment & a : assignments) {
			if (a.m_type == Assignment::ST_MATERIAL) {
				extent.add(a);
				materials.push_back(a);
			}
			else {
				result.push_back(a);
			}
		}
		if (materials.empty())
			return assignments;
		const std::vector<Assignment> boxes = boxSweep(materials, extent);
		result.insert(result.end(), boxes.begin(), boxes.end());
		return result;
	});
}

} // namespace HYGRION
