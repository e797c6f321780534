// Numbering of the used cells of the element matrix: Cuthill-McKee renumbering for a small half
// bandwidth, and a plain loop-order numbering.

#include "HM_ModelImpl.h"

#include <algorithm>

#include <KORNUM_CuthillMcKee.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

namespace HYGRION_MODEL {

// Gives the cells that hold a material consecutive numbers m_n from 0, and returns a half
// bandwidth along with their count in nUsed. One way builds a neighbour graph on provisional
// numbers, lets the Cuthill-McKee grid reorder it and writes the new numbers back; the other picks
// a loop nesting from the extents of the used block. Both skip cells whose m_material is null and
// leave their m_n untouched, so materials must be assigned beforehand.
unsigned int ModelImpl::gridNumberingCuthillMcKee(KOR::matrix_3d<HYGRION::Element> & elements,
												  unsigned int & nUsed) const
{
	const char * const FUNC_ID = "[ModelImpl::gridNumberingCuthillMcKee]";
	nUsed = 0;
	const unsigned int nx = elements.sizeX();
	const unsigned int ny = elements.sizeY();
	const unsigned int nz = elements.sizeZ();

	// provisional numbers in loop order, k fastest
	KORNUM::Grid grid;
	for (unsigned int i = 0; i < nx; ++i)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int k = 0; k < nz; ++k) {
				HYGRION::Element & e = elements.at(i, j, k);
				if (e.m_material == nullptr)
					continue;
				// The number equals the index of the position pushed next, so positions, neighbour
				// lists and m_n share one index until generate() runs.
				e.m_n = nUsed++;
				grid.m_positions.push_back(KOR::point3D<unsigned int>(e.m_i, e.m_j, e.m_k));
			}
	if (nx == 0 || nUsed == 0)
		throw KOR::Exception("Calculation grid doesn't contain any elements.", FUNC_ID);
	if (nUsed == 1)
		throw KOR::Exception("Just one element specified. Discretization missing?", FUNC_ID);

	grid.m_neighbors.resize(nUsed);
	// A second pass is needed because a cell's list also holds neighbours later in loop order,
	// whose m_n is known only after the first pass.
	for (unsigned int i = 0; i < nx; ++i)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int k = 0; k < nz; ++k) {
				const HYGRION::Element & e = elements.at(i, j, k);
				if (e.m_material == nullptr)
					continue;
				std::vector<unsigned int> & neighbors = grid.m_neighbors[e.m_n];
				auto add = [&](unsigned int ni, unsigned int nj, unsigned int nk) {
					const HYGRION::Element & neighbor = elements.at(ni, nj, nk);
					if (neighbor.m_material != nullptr)
						neighbors.push_back(neighbor.m_n);
				};
				// The indices are unsigned, so i > 0 is tested before i - 1 could wrap round. Only
				// cells sharing a face count, at most six.
				if (i > 0)
					add(i - 1, j, k);
				if (i + 1 < nx)
					add(i + 1, j, k);
				if (j > 0)
					add(i, j - 1, k);
				if (j + 1 < ny)
					add(i, j + 1, k);
				if (k > 0)
					add(i, j, k - 1);
				if (k + 1 < nz)
					add(i, j, k + 1);
			}

	grid.generate();

	// position entry n belongs to the cell that receives number n
	for (unsigned int n = 0; n < nUsed; ++n) {
		// The stored m_i, m_j and m_k serve as matrix indices here, so they must match the cell's
		// place in the matrix.
		const KOR::point3D<unsigned int> & p = grid.m_positions[n];
		elements.at(p.m_x, p.m_y, p.m_z).m_n = n;
	}
	return grid.halfBandWidth();
}


// Puts the axis with the largest extent outermost and the smallest innermost. Neighbours along the
// outermost axis then differ most in number, by at most the product of the two inner extents,
// which is returned. Extents of 10, 4 and 1 give the nesting i, j, k and 4 * 1 = 4.
unsigned int ModelImpl::gridNumberingRegular(KOR::matrix_3d<HYGRION::Element> & elements, unsigned int & nUsed) const {
	const char * const FUNC_ID = "[ModelImpl::gridNumberingRegular]";
	const HYGRION::Disc & disc = m_project.m_discretization;
	const unsigned int nx = static_cast<unsigned int>(disc.m_xSteps.m_data.size());
	const unsigned int ny = static_cast<unsigned int>(disc.m_ySteps.m_data.size());
	const unsigned int nz = static_cast<unsigned int>(disc.m_zSteps.m_data.size());

	// the block of used cells
	unsigned int minI = nx - 1, minJ = ny - 1, minK = nz - 1;
	unsigned int maxI = 0, maxJ = 0, maxK = 0;
	for (unsigned int k = 0; k < nz; ++k)
		for (unsigned int i = 0; i < nx; ++i)
			for (unsigned int j = 0; j < ny; ++j) {
				if (elements.at(i, j, k).m_material == nullptr)
					continue;
				minI = std::min(minI, i);
				minJ = std::min(minJ, j);
				minK = std::min(minK, k);
				maxI = std::max(maxI, i);
				maxJ = std::max(maxJ, j);
				maxK = std::max(maxK, k);
			}
	// Both bounds are inclusive, hence the + 1: used indices 2 to 5 give an extent of 4.
	const unsigned int ei = maxI + 1 - minI;
	const unsigned int ej = maxJ + 1 - minJ;
	const unsigned int ek = maxK + 1 - minK;

	// loop nesting, outermost first: 0 i, 1 j, 2 k
	unsigned int order[3];
	unsigned int halfBandwidth;
	const char * text;
	if (ei < ej) {
		if (ek < ei) {
			order[0] = 1; order[1] = 0; order[2] = 2;
			text = "Numbering Order: row, col, stack [JIK] (loop order)\n";
			halfBandwidth = ei * ek;
		}
		else if (ej < ek) {
			order[0] = 2; order[1] = 1; order[2] = 0;
			text = "Numbering Order: stack, row, col [KJI] (loop order)\n";
			halfBandwidth = ei * ej;
		}
		else {
			order[0] = 1; order[1] = 2; order[2] = 0;
			text = "Numbering Order: row, stack, col [JKI] (loop order)\n";
			halfBandwidth = ei * ek;
		}
	}
	else {
		if (ek < ej) {
			order[0] = 0; order[1] = 1; order[2] = 2;
			text = "Numbering Order: col, row, stack [IJK] (loop order)\n";
			halfBandwidth = ej * ek;
		}
		else if (ei < ek) {
			order[0] = 2; order[1] = 0; order[2] = 1;
			text = "Numbering Order: stack, col, row [KIJ] (loop order)\n";
			halfBandwidth = ei * ej;
		}
		else {
			order[0] = 0; order[1] = 2; order[2] = 1;
			text = "Numbering Order: col, stack, row [IKJ] (loop order)\n";
			halfBandwidth = ej * ek;
		}
	}
	KOR::KOR_Message(text, KOR::MSG_PROGRESS, FUNC_ID, 1);

	const unsigned int extent[3] = {nx, ny, nz};
	// Addressed by axis, not by nesting depth, so at() receives i, j, k in that order whatever the
	// nesting.
	unsigned int index[3];
	nUsed = 0;
	// The loops cover the whole grid, but cells outside the block take no number, so the bandwidth
	// derived from the block still holds.
	for (index[order[0]] = 0; index[order[0]] < extent[order[0]]; ++index[order[0]])
		for (index[order[1]] = 0; index[order[1]] < extent[order[1]]; ++index[order[1]])
			for (index[order[2]] = 0; index[order[2]] < extent[order[2]]; ++index[order[2]]) {
				HYGRION::Element & e = elements.at(index[0], index[1], index[2]);
				if (e.m_material != nullptr)
					e.m_n = nUsed++;
			}
	return halfBandwidth;
}

} // namespace HYGRION_MODEL
