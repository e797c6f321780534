/*! \file HYGRION_DiscEdit.cpp
	Editing the steps of the construction grid with every assignment kept on its region:
	replacing and deleting steps, merging indistinguishable neighbours, and the per-element
	assignment info and boundary ID grids.
*/

#include "HYGRION_Disc.h"

#include <cstdint>
#include <new>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "HYGRION_Assignment.h"
#include "HYGRION_Constants.h"
#include "HYGRION_MaterialReference.h"

namespace HYGRION {

namespace {

/*! Largest number of elements of a per-element grid. */
const std::uint64_t MAX_GRID_CELLS = 1000000000u;

/*! Number of elements of an nx x ny x nz grid, in 64 bits. */
std::uint64_t cellCount(unsigned int nx, unsigned int ny, unsigned int nz) {
	// two factors below 2^32 fit into 64 bits; check before the third one
	const std::uint64_t xy = std::uint64_t(nx)*ny;
	if (nz != 0 && xy > MAX_GRID_CELLS)
		return MAX_GRID_CELLS + 1;
	return xy*nz;
}

/*! Replaces 'grid' by an nx x ny x nz grid of default cells; 'grid' stays as it was when
	the grid is too large or memory cannot be had. A grid of these sizes is reset in place,
	so that a rebuild does not hold two grids at once.
*/
template <typename T>
void allocateGrid(unsigned int nx, unsigned int ny, unsigned int nz, KOR::matrix_3d<T> & grid, const char * funcId) {
	if (cellCount(nx, ny, nz) > MAX_GRID_CELLS)
		throw KOR::Exception("The grid is too large (can't allocate continuous memory)! ", funcId);
	if (grid.sizeX() == nx && grid.sizeY() == ny && grid.sizeZ() == nz) {
		grid.fill(T());
		return;
	}
	try {
		KOR::matrix_3d<T> newGrid(nx, ny, nz);
		grid = std::move(newGrid);
	}
	catch (std::bad_alloc &) {
		throw KOR::Exception("The grid is too large (can't allocate continuous memory)! ", funcId);
	}
}


/*! Sum of steps[a] .. steps[b - 1] in index order. */
double sumSteps(const std::vector<double> & steps, std::size_t a, std::size_t b) {
	double s = 0;
	for (std::size_t i = a; i < b; ++i)
		s += steps[i];
	return s;
}


// Comparisons of neighbouring columns, rows and slices of the assignment info grid

typedef Disc::AssignmentInfo Info;

/*! True when the elements lower and upper differ in material or element assignments. */
bool differInContent(const Info & lower, const Info & upper) {
	return lower.m_materialRef != upper.m_materialRef || lower.m_elementAssignments != upper.m_elementAssignments;
}

/*! Columns i - 1 and i differ somewhere in the grid. */
bool columnsDiffer(const KOR::matrix_3d<Info> & info, unsigned int i) {
	const unsigned int ny = info.sizeY();
	const unsigned int nz = info.sizeZ();
	for (unsigned int k = 0; k < nz; ++k) {
		for (unsigned int j = 0; j < ny; ++j) {
			const Info & a = info(i - 1, j, k);
			const Info & b = info(i, j, k);
			if (differInContent(a, b) || (b.m_lowerSideFlags & 1) != 0
				|| a.m_bottomSideAssignments != b.m_bottomSideAssignments
				|| a.m_backSideAssignments != b.m_backSideAssignments)
				return true;
			if (j == ny - 1 && a.m_topSideAssignments != b.m_topSideAssignments)
				return true;
			if (k == nz - 1 && a.m_frontSideAssignments != b.m_frontSideAssignments)
				return true;
		}
	}
	return false;
}

/*! Rows j - 1 and j differ somewhere in the grid. */
bool rowsDiffer(const KOR::matrix_3d<Info> & info, unsigned int j) {
	const unsigned int nx = info.sizeX();
	const unsigned int nz = info.sizeZ();
	for (unsigned int k = 0; k < nz; ++k) {
		for (unsigned int i = 0; i < nx; ++i) {
			const Info & a = info(i, j - 1, k);
			const Info & b = info(i, j, k);
			if (differInContent(a, b) || (b.m_lowerSideFlags & 2) != 0
				|| a.m_leftSideAssignments != b.m_leftSideAssignments
				|| a.m_backSideAssignments != b.m_backSideAssignments)
				return true;
			if (i == nx - 1 && a.m_rightSideAssignments != b.m_rightSideAssignments)
				return true;
			if (k == nz - 1 && a.m_frontSideAssignments != b.m_frontSideAssignments)
				return true;
		}
	}
	return false;
}

/*! Slices k - 1 and k differ somewhere in the grid. */
bool slicesDiffer(const KOR::matrix_3d<Info> & info, unsigned int k) {
	const unsigned int nx = info.sizeX();
	const unsigned int ny = info.sizeY();
	for (unsigned int j = 0; j < ny; ++j) {
		for (unsigned int i = 0; i < nx; ++i) {
			const Info & a = info(i, j, k - 1);
			const Info & b = info(i, j, k);
			if (differInContent(a, b) || (b.m_lowerSideFlags & 4) != 0
				|| a.m_leftSideAssignments != b.m_leftSideAssignments
				|| a.m_bottomSideAssignments != b.m_bottomSideAssignments)
				return true;
			if (i == nx - 1 && a.m_rightSideAssignments != b.m_rightSideAssignments)
				return true;
			if (j == ny - 1 && a.m_topSideAssignments != b.m_topSideAssignments)
				return true;
		}
	}
	return false;
}


/*! Merges the indistinguishable neighbours of one direction inside first..last (first <
	last); 'differ' tells whether index i - 1 and i differ. Returns the number of removed steps.
*/
template <typename DifferFn>
unsigned int mergeDirection(std::vector<double> & steps, unsigned int first, unsigned int last, DifferFn differ,
							Disc::direction_t dir, unsigned int nx, unsigned int ny, unsigned int nz,
							std::vector<Assignment> & assignments)
{
	std::vector<unsigned int> cuts(1, first);
	for (unsigned int i = first + 1; i <= last; ++i)
		if (differ(i))
			cuts.push_back(i);
	cuts.push_back(last + 1);

	std::vector<double> newSteps(steps.begin(), steps.begin() + first);
	unsigned int removed = 0;
	for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
		const unsigned int a = cuts[c];
		const unsigned int b = cuts[c + 1];
		if (b == a + 1) {
			newSteps.push_back(steps[a]);
			continue;
		}
		newSteps.push_back(sumSteps(steps, a, b));
		// the stretch a..b-1 (in the indices of the list as merged so far) becomes one step
		Range replaced;
		replaced.set(0, 0, 0, nx - 1, ny - 1, nz - 1);
		Range replacing = replaced;
		const unsigned int from = a - removed;
		const unsigned int to = b - 1 - removed;
		switch (dir) {
			case Disc::DIR_X : replaced.x1 = from; replaced.x2 = to; replacing.x1 = from; replacing.x2 = from; break;
			case Disc::DIR_Y : replaced.y1 = from; replaced.y2 = to; replacing.y1 = from; replacing.y2 = from; break;
			default			 : replaced.z1 = from; replaced.z2 = to; replacing.z1 = from; replacing.z2 = from;
		}
		for (Assignment & asgn : assignments)
			Disc::adjustRanges(replaced, replacing, dir, asgn);
		removed += b - a - 1;
	}
	newSteps.insert(newSteps.end(), steps.begin() + last + 1, steps.end());
	steps.swap(newSteps);
	return removed;
}

} // namespace


void Disc::adjustRange(unsigned int & lo, unsigned int & hi, unsigned int a, unsigned int b,
					   unsigned int c, unsigned int d)
{
	// change of the number of indices; modulo 2^32, so adding it subtracts when steps are removed
	const unsigned int g = (d - c) - (b - a);
	if (hi < a)
		return;
	if (lo > b) {
		lo += g;
		hi += g;
	}
	else if (a <= lo && hi <= b) {
		lo = c;
		hi = d;
	}
	else if (a < lo && lo <= b && b < hi) {
		lo = a;
		hi += g;
	}
	else if (lo == a && hi > b) {
		hi += g;
	}
	else if (lo < a && hi >= b) {
		hi += g;
	}
	else if (lo < a && a <= hi && hi < b) {
		hi = a - 1;
	}
}


void Disc::adjustRanges(const Range & replaced, const Range & replacing, int directions, Assignment & assignment) {
	Range & r = assignment.m_range;
	if (directions & DIR_X)
		adjustRange(r.x1, r.x2, replaced.x1, replaced.x2, replacing.x1, replacing.x2);
	if (directions & DIR_Y)
		adjustRange(r.y1, r.y2, replaced.y1, replaced.y2, replacing.y1, replacing.y2);
	if (directions & DIR_Z)
		adjustRange(r.z1, r.z2, replaced.z1, replaced.z2, replacing.z1, replacing.z2);
	switch (assignment.m_location) {
		case Assignment::SL_LEFT	: r.x2 = r.x1; break;
		case Assignment::SL_RIGHT	: r.x1 = r.x2; break;
		case Assignment::SL_BOTTOM	: r.y2 = r.y1; break;
		case Assignment::SL_TOP		: r.y1 = r.y2; break;
		case Assignment::SL_BACK	: r.z2 = r.z1; break;
		case Assignment::SL_FRONT	: r.z1 = r.z2; break;
		default : ;
	}
}


void Disc::modifySteps(direction_t dir, const std::vector<double> & newSteps, unsigned int first, unsigned int last,
					   unsigned int nx, unsigned int ny, unsigned int nz,
					   std::vector<double> & steps, std::vector<Assignment> & assignments)
{
	const char * const FUNC_ID = "[Disc::modifySteps]";
	// check everything before the first change
	if (dir != DIR_X && dir != DIR_Y && dir != DIR_Z)
		throw KOR::Exception("Invalid argument for dir.", FUNC_ID);
	if (first > last || last >= steps.size())
		throw KOR::Exception(KOR::FormatString("Invalid index range %1 to %2 for %3 steps.")
							 .arg(first).arg(last).arg(static_cast<unsigned long long>(steps.size())), FUNC_ID);
	if (newSteps.size() > UNUSED_ELEMENT_NR - 1 - (steps.size() - (last - first + 1)))
		throw KOR::Exception("Too many steps for the grid.", FUNC_ID);

	// upper edge of the replaced stretch and its width, before the change
	const double upperEdge = sumSteps(steps, 0, last + 1);
	const double replacedWidth = sumSteps(steps, first, last + 1);
	const double newWidth = sumSteps(newSteps, 0, newSteps.size());

	std::vector<double> result;
	result.reserve(steps.size() - (last - first + 1) + newSteps.size());
	result.insert(result.end(), steps.begin(), steps.begin() + first);
	result.insert(result.end(), newSteps.begin(), newSteps.end());
	result.insert(result.end(), steps.begin() + last + 1, steps.end());

	Range replaced;
	replaced.set(0, 0, 0, nx - 1, ny - 1, nz - 1);
	Range replacing = replaced;
	// with an empty list the replacing stretch first..first-1 has a negative length (modulo 2^32)
	const unsigned int newLast = first + static_cast<unsigned int>(newSteps.size()) - 1;
	switch (dir) {
		case DIR_X : replaced.x1 = first; replaced.x2 = last; replacing.x1 = first; replacing.x2 = newLast; break;
		case DIR_Y : replaced.y1 = first; replaced.y2 = last; replacing.y1 = first; replacing.y2 = newLast; break;
		default	   : replaced.z1 = first; replaced.z2 = last; replacing.z1 = first; replacing.z2 = newLast;
	}

	std::vector<Assignment> moved;
	if (newSteps.empty()) {
		// deleting: assignments lying entirely inside the deleted stretch go with it; points
		// do not use their range and stay
		moved.reserve(assignments.size());
		for (const Assignment & a : assignments)
			if (a.m_location == Assignment::SL_COORDINATE || !replaced.contains(a.m_range))
				moved.push_back(a);
	}
	else {
		moved = assignments;
	}
	for (Assignment & a : moved) {
		if (a.m_location != Assignment::SL_COORDINATE) {
			adjustRanges(replaced, replacing, dir, a);
			continue;
		}
		// a point does not use its range, which stays as it is; points at or beyond the upper
		// edge move with it, points inside the stretch stay
		double & coord = dir == DIR_X ? a.m_x : (dir == DIR_Y ? a.m_y : a.m_z);
		if (!(coord < upperEdge))
			coord += newWidth - replacedWidth;
	}
	steps.swap(result);
	assignments.swap(moved);
}


void Disc::removeDisc(const KOR::matrix_3d<AssignmentInfo> & info, std::vector<double> & xSteps,
					  std::vector<double> & ySteps, std::vector<double> & zSteps,
					  std::vector<Assignment> & assignments, int directions, Range & range)
{
	const char * const FUNC_ID = "[Disc::removeDisc]";
	const bool doX = (directions & DIR_X) != 0 && range.x1 < range.x2;
	const bool doY = (directions & DIR_Y) != 0 && range.y1 < range.y2;
	const bool doZ = (directions & DIR_Z) != 0 && range.z1 < range.z2;
	if (!doX && !doY && !doZ)
		return;
	// check everything before the first change
	if (info.sizeX() != xSteps.size() || info.sizeY() != ySteps.size() || info.sizeZ() != zSteps.size())
		throw KOR::Exception(KOR::FormatString("The assignment grid (%1 x %2 x %3 elements) does not match the grid "
											   "(%4 x %5 x %6 elements).")
							 .arg(info.sizeX()).arg(info.sizeY()).arg(info.sizeZ())
							 .arg(static_cast<unsigned long long>(xSteps.size()))
							 .arg(static_cast<unsigned long long>(ySteps.size()))
							 .arg(static_cast<unsigned long long>(zSteps.size())), FUNC_ID);
	if ((doX && range.x2 >= xSteps.size()) || (doY && range.y2 >= ySteps.size()) || (doZ && range.z2 >= zSteps.size()))
		throw KOR::Exception(KOR::FormatString("The range '%1' reaches beyond the grid.").arg(range.formattedString()), FUNC_ID);

	// the info grid describes the grid on entry: the comparisons use its original extents,
	// the range adjustments the extents as they are when each direction is merged
	if (doX) {
		const unsigned int removed = mergeDirection(xSteps, range.x1, range.x2,
			[&info](unsigned int i) { return columnsDiffer(info, i); }, DIR_X,
			static_cast<unsigned int>(xSteps.size()), static_cast<unsigned int>(ySteps.size()),
			static_cast<unsigned int>(zSteps.size()), assignments);
		range.x2 -= removed;
	}
	if (doY) {
		const unsigned int removed = mergeDirection(ySteps, range.y1, range.y2,
			[&info](unsigned int j) { return rowsDiffer(info, j); }, DIR_Y,
			static_cast<unsigned int>(xSteps.size()), static_cast<unsigned int>(ySteps.size()),
			static_cast<unsigned int>(zSteps.size()), assignments);
		range.y2 -= removed;
	}
	if (doZ) {
		const unsigned int removed = mergeDirection(zSteps, range.z1, range.z2,
			[&info](unsigned int k) { return slicesDiffer(info, k); }, DIR_Z,
			static_cast<unsigned int>(xSteps.size()), static_cast<unsigned int>(ySteps.size()),
			static_cast<unsigned int>(zSteps.size()), assignments);
		range.z2 -= removed;
	}
}


void Disc::updateDiscAssignmentGrid(unsigned int nx, unsigned int ny, unsigned int nz,
									const std::vector<Assignment> & assignments,
									const std::vector<MaterialReference> & materials,
									KOR::matrix_3d<AssignmentInfo> & grid)
{
	const char * const FUNC_ID = "[Discretization::updateDiscAssignmentGrid]";
	allocateGrid(nx, ny, nz, grid, FUNC_ID);

	for (unsigned int idx = 0; idx < assignments.size(); ++idx) {
		const Assignment & a = assignments[idx];
		if (a.m_location == Assignment::SL_COORDINATE)
			continue;
		const Range & r = a.m_range;
		if (r.x2 < r.x1 || r.y2 < r.y1 || r.z2 < r.z1)
			throw KOR::Exception(KOR::FormatString("Invalid range '%1' in assignment '%2'.")
								 .arg(a.rangeAsString()).arg(a.m_referenceName), FUNC_ID);
		if (r.x2 >= nx || r.y2 >= ny || r.z2 >= nz)
			throw KOR::Exception(KOR::FormatString("An index in the range '%1' in assignment '%2' is out of grid range.")
								 .arg(a.rangeAsString()).arg(a.m_referenceName), FUNC_ID);

		if (a.m_type == Assignment::ST_MATERIAL) {
			const MaterialReference * ref = nullptr;
			if (a.m_referenceName != "VOID") {
				for (const MaterialReference & m : materials) {
					if (m.m_displayName == a.m_referenceName) {
						ref = &m;
						break;
					}
				}
				if (ref == nullptr)
					continue; // unknown material: earlier materials stay
			}
			for (unsigned int k = r.z1; k <= r.z2; ++k)
				for (unsigned int j = r.y1; j <= r.y2; ++j)
					for (unsigned int i = r.x1; i <= r.x2; ++i)
						grid(i, j, k).m_materialRef = ref;
			continue;
		}

		switch (a.m_location) {
			case Assignment::SL_ELEMENT :
				for (unsigned int k = r.z1; k <= r.z2; ++k)
					for (unsigned int j = r.y1; j <= r.y2; ++j)
						for (unsigned int i = r.x1; i <= r.x2; ++i)
							grid(i, j, k).m_elementAssignments.insert(idx);
				break;

			case Assignment::SL_LEFT :
			case Assignment::SL_RIGHT : {
				// a right side is the left side of the next column, except on the last column
				if (a.m_location == Assignment::SL_RIGHT && r.x2 == nx - 1) {
					for (unsigned int k = r.z1; k <= r.z2; ++k)
						for (unsigned int j = r.y1; j <= r.y2; ++j)
							grid(r.x2, j, k).m_rightSideAssignments.insert(idx);
					break;
				}
				const unsigned int i = a.m_location == Assignment::SL_LEFT ? r.x1 : r.x2 + 1;
				for (unsigned int k = r.z1; k <= r.z2; ++k) {
					for (unsigned int j = r.y1; j <= r.y2; ++j) {
						grid(i, j, k).m_lowerSideFlags |= 1;
						grid(i, j, k).m_leftSideAssignments.insert(idx);
					}
				}
			} break;

			case Assignment::SL_BOTTOM :
			case Assignment::SL_TOP : {
				if (a.m_location == Assignment::SL_TOP && r.y2 == ny - 1) {
					for (unsigned int k = r.z1; k <= r.z2; ++k)
						for (unsigned int i = r.x1; i <= r.x2; ++i)
							grid(i, r.y2, k).m_topSideAssignments.insert(idx);
					break;
				}
				const unsigned int j = a.m_location == Assignment::SL_BOTTOM ? r.y1 : r.y2 + 1;
				for (unsigned int k = r.z1; k <= r.z2; ++k) {
					for (unsigned int i = r.x1; i <= r.x2; ++i) {
						grid(i, j, k).m_lowerSideFlags |= 2;
						grid(i, j, k).m_bottomSideAssignments.insert(idx);
					}
				}
			} break;

			case Assignment::SL_BACK :
			case Assignment::SL_FRONT : {
				if (a.m_location == Assignment::SL_FRONT && r.z2 == nz - 1) {
					for (unsigned int j = r.y1; j <= r.y2; ++j)
						for (unsigned int i = r.x1; i <= r.x2; ++i)
							grid(i, j, r.z2).m_frontSideAssignments.insert(idx);
					break;
				}
				const unsigned int k = a.m_location == Assignment::SL_BACK ? r.z1 : r.z2 + 1;
				for (unsigned int j = r.y1; j <= r.y2; ++j) {
					for (unsigned int i = r.x1; i <= r.x2; ++i) {
						grid(i, j, k).m_lowerSideFlags |= 4;
						grid(i, j, k).m_backSideAssignments.insert(idx);
					}
				}
			} break;

			default : ;
		}
	}
}


void Disc::updateBoundaryIDGrid(unsigned int nx, unsigned int ny, unsigned int nz,
								const std::vector<Assignment> & assignments,
								KOR::matrix_3d<unsigned int> & grid)
{
	const char * const FUNC_ID = "[Discretization::updateBoundaryIDGrid]";
	allocateGrid(nx, ny, nz, grid, FUNC_ID);
	for (const Assignment & a : assignments) {
		if (a.m_type != Assignment::ST_INTERFACE)
			continue;
		const Range & r = a.m_range;
		// indices beyond the grid are skipped; bit (location - 1) modulo 32
		const unsigned int bit = 1u << ((static_cast<unsigned int>(a.m_location) + 31u) % 32u);
		for (unsigned int k = r.z1; k <= r.z2 && k < nz; ++k)
			for (unsigned int j = r.y1; j <= r.y2 && j < ny; ++j)
				for (unsigned int i = r.x1; i <= r.x2 && i < nx; ++i)
					grid(i, j, k) |= bit;
	}
}

} // namespace HYGRION
