/*
 * Lays elements out in a grid of pointers and derives sparsity patterns and line orders from grid
 * adjacency. setElements() copies the elements, then builds the grid over that copy;
 * createCartesianGrid() numbers a full box and ends there too. The table and line-order generators
 * read this state without changing it, so a grid has to be set first. The element-index and
 * compressed-row tables both take their couplings from neighbor(), while
 * scaleSparseMatrixIndexVector() works on a finished table and needs no grid.
 */
#include "KORNUM_IndexGenerator.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <ostream>
#include <set>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace KORNUM {

namespace {

const unsigned int INVALID_INDEX = std::numeric_limits<unsigned int>::max();

/*! Points per stencil of a type, 0 for no grid. */
unsigned int stencilSize(IndexGenerator::IndexGeneratorTypes type) {
	// One slot for the element itself plus two for each axis of the type.
	switch (type) {
		case IndexGenerator::IGT_1D : return 3;
		case IndexGenerator::IGT_2D : return 5;
		case IndexGenerator::IGT_3D : return 7;
		default : return 0;
	}
}

} // namespace


IndexGenerator::IndexGenerator(const IndexGenerator & other) {
	// The grid cells are raw pointers into m_elements, so a memberwise copy would leave them
	// pointing into the other object's elements.
	setElements(other.m_elements, other.m_type);
}


IndexGenerator & IndexGenerator::operator=(const IndexGenerator & other) {
	if (this != &other)
		setElements(other.m_elements, other.m_type);
	return *this;
}


void IndexGenerator::setElements(const std::vector<Element> & elements, IndexGeneratorTypes type) {
	// The copy comes first because the grid below stores addresses of its entries; changing the
	// size of m_elements later would invalidate them.
	m_elements = elements;
	m_grid2D.clear();
	m_gridRows = 0;
	m_gridCols = 0;
	m_grid3D.clear();
	m_type = type;
	// The type is already stored and the extents are zero, so a generator still knows its stencil
	// size while its grid loops do nothing.
	if (m_elements.empty())
		return;

	unsigned int maxI = 0, maxJ = 0, maxK = 0;
	for (const Element & e : m_elements) {
		maxI = std::max(maxI, e.i);
		maxJ = std::max(maxJ, e.j);
		maxK = std::max(maxK, e.k);
	}

	// Both types share the flat grid and ignore k. Extents are the largest index plus one: columns
	// 0 and 2 give three columns, the middle one holding null.
	if (type == IGT_1D || type == IGT_2D) {
		m_gridRows = maxJ + 1;
		m_gridCols = maxI + 1;
		m_grid2D.assign(m_gridRows, std::vector<Element *>(m_gridCols, nullptr));
		for (Element & e : m_elements)
			m_grid2D[e.j][e.i] = &e;
	}
	else if (type == IGT_3D) {
		m_grid3D.resize(maxI + 1, maxJ + 1, maxK + 1);
		m_grid3D.fill(nullptr);
		for (Element & e : m_elements)
			m_grid3D(e.i, e.j, e.k) = &e;
	}
}


void IndexGenerator::createCartesianGrid(unsigned int nx, unsigned int ny, unsigned int nz, IndexGeneratorTypes type) {
	const unsigned int counts[3] = {nx, ny, nz};
	unsigned int minimal = 0;
	for (unsigned int c : counts)
		if (c > 1)
			++minimal;
	// A 1x1x1 box has no extended direction but still needs a grid, so type 1 is the minimum.
	minimal = std::max(minimal, 1u);
	// the grids of types 1 and 2 have no z coordinate: a box extending in z needs type 3
	if (nz > 1)
		minimal = 3;
	// The requested type can be raised but not lowered: a 5x1x1 box requested as type 2 keeps the
	// five-point stencil.
	IndexGeneratorTypes used = static_cast<IndexGeneratorTypes>(std::max(static_cast<unsigned int>(type), minimal));

	// directions from the fastest to the slowest running coordinate
	unsigned int order[3] = {0, 1, 2};
	// Running the shortest direction fastest keeps the numbers of neighbours close. For 3x2x1 the
	// order is z, y, x, so element (i,j) gets number 2*i + j and x neighbours differ by 2 rather
	// than 3.
	std::stable_sort(order, order + 3, [&counts](unsigned int a, unsigned int b) { return counts[a] < counts[b]; });

	std::vector<Element> elements;
	elements.reserve(static_cast<std::size_t>(nx) * ny * nz);
	unsigned int idx[3];
	unsigned int number = 0;
	for (idx[order[2]] = 0; idx[order[2]] < counts[order[2]]; ++idx[order[2]])
		for (idx[order[1]] = 0; idx[order[1]] < counts[order[1]]; ++idx[order[1]])
			for (idx[order[0]] = 0; idx[order[0]] < counts[order[0]]; ++idx[order[0]])
				elements.push_back(Element(idx[0], idx[1], idx[2], number++));
	setElements(elements, used);
}


// Type 1 also looks in four directions, since its line may run along x or along y.
unsigned int IndexGenerator::directionCount() const {
	switch (m_type) {
		case IGT_1D :
		case IGT_2D : return 4;
		case IGT_3D : return 6;
		default : return 0;
	}
}


// The bounds are tested before the grid is accessed because the indices are unsigned, and i - 1 at
// i = 0 would wrap around. Null means either the grid's edge or an empty cell.
const IndexGenerator::Element * IndexGenerator::neighbor(const Element & e, unsigned int dir) const {
	if (m_type == IGT_1D || m_type == IGT_2D) {
		switch (dir) {
			case 0 : return e.i > 0 ? m_grid2D[e.j][e.i - 1] : nullptr;
			case 1 : return e.i + 1 < m_gridCols ? m_grid2D[e.j][e.i + 1] : nullptr;
			case 2 : return e.j > 0 ? m_grid2D[e.j - 1][e.i] : nullptr;
			case 3 : return e.j + 1 < m_gridRows ? m_grid2D[e.j + 1][e.i] : nullptr;
			default : return nullptr;
		}
	}
	if (m_type == IGT_3D) {
		switch (dir) {
			case 0 : return e.i > 0 ? m_grid3D(e.i - 1, e.j, e.k) : nullptr;
			case 1 : return e.i + 1 < m_grid3D.sizeX() ? m_grid3D(e.i + 1, e.j, e.k) : nullptr;
			case 2 : return e.j > 0 ? m_grid3D(e.i, e.j - 1, e.k) : nullptr;
			case 3 : return e.j + 1 < m_grid3D.sizeY() ? m_grid3D(e.i, e.j + 1, e.k) : nullptr;
			case 4 : return e.k > 0 ? m_grid3D(e.i, e.j, e.k - 1) : nullptr;
			case 5 : return e.k + 1 < m_grid3D.sizeZ() ? m_grid3D(e.i, e.j, e.k + 1) : nullptr;
			default : return nullptr;
		}
	}
	return nullptr;
}


void IndexGenerator::generateSparseMatrixMappings(std::vector<unsigned int> & indices, unsigned int & elementsPerRow,
												  unsigned int q) const
{
	const char * const FUNC_ID = "[IndexGenerator::generateSparseMatrixMappings]";
	const unsigned int S = stencilSize(m_type);
	const std::size_t N = m_elements.size();
	const std::size_t m = static_cast<std::size_t>(q) * S;
	elementsPerRow = static_cast<unsigned int>(m);
	// The marker is the largest unsigned value, which is what lets the sort below move unused
	// slots behind the real columns.
	indices.assign(q * N * m, INVALID_INDEX);
	if (m == 0)
		return;

	// writes the coupling blocks of one element into its q rows
	auto writeElement = [&](const Element & e) {
		// The number selects the rows to write, so one beyond the element count would write past
		// the end of the table.
		if (e.number >= N)
			throw KOR::Exception(KOR::FormatString("Element number %1 out of range, the grid has %2 elements.")
								 .arg(e.number).arg(static_cast<unsigned long>(N)), FUNC_ID);
		const Element * blocks[7];
		unsigned int blockCount = 0;
		blocks[blockCount++] = &e;
		const unsigned int dirs = directionCount();
		for (unsigned int d = 0; d < dirs; ++d) {
			const Element * nb = neighbor(e, d);
			if (nb == nullptr)
				continue;
			// Checked before storing, which keeps blocks within its seven entries and the row
			// within its m slots. It triggers for type 1 when an element has neighbours along both
			// x and y.
			if (blockCount == S)
				throw KOR::Exception(KOR::FormatString("Element %1 has more neighbors than stencil type %2 allows.")
									 .arg(e.number).arg(static_cast<unsigned int>(m_type)), FUNC_ID);
			blocks[blockCount++] = nb;
		}
		for (unsigned int r = 0; r < q; ++r) {
			// With q = 2 and type 1, m is 6; element 3 with r = 1 owns row 7, which starts at
			// position 42.
			unsigned int * row = indices.data() + (static_cast<std::size_t>(q) * e.number + r) * m;
			unsigned int slot = 0;
			for (unsigned int b = 0; b < blockCount; ++b)
				for (unsigned int c = 0; c < q; ++c)
					row[slot++] = q * blocks[b]->number + c;
		}
	};

	if (m_type == IGT_1D || m_type == IGT_2D) {
		for (unsigned int j = 0; j < m_gridRows; ++j)
			for (unsigned int i = 0; i < m_gridCols; ++i)
				if (m_grid2D[j][i] != nullptr)
					writeElement(*m_grid2D[j][i]);
	}
	else {
		// Type 3 is what remains here, as a type without a grid has m = 0 and has returned.
		for (unsigned int k = 0; k < m_grid3D.sizeZ(); ++k)
			for (unsigned int j = 0; j < m_grid3D.sizeY(); ++j)
				for (unsigned int i = 0; i < m_grid3D.sizeX(); ++i)
					if (m_grid3D(i, j, k) != nullptr)
						writeElement(*m_grid3D(i, j, k));
	}

	// sort every row; unwritten slots (all ones) go to the end and repeat the last real column
	const std::size_t rows = q * N;
	for (std::size_t r = 0; r < rows; ++r) {
		unsigned int * row = indices.data() + r * m;
		std::sort(row, row + m);
		// Starts at 1 because the element's own columns make row[0] real, given numbers without
		// gaps. Going left to right carries the last real column through: 0, 1, unused becomes 0,
		// 1, 1.
		for (std::size_t k = 1; k < m; ++k)
			if (row[k] == INVALID_INDEX)
				row[k] = row[k - 1];
	}
}


void IndexGenerator::generateSparseMatrixMappingsCSR(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja,
													 unsigned int q) const
{
	const std::size_t N = m_elements.size();
	ia.assign(q * N + 1, 0u);
	ja.clear();
	const unsigned int dirs = directionCount();
	if (dirs == 0)
		return;
	// The set sorts the columns and removes duplicates, so rows need no padding and their lengths
	// vary.
	std::set<unsigned int> columns;
	for (std::size_t p = 0; p < N; ++p) {
		const Element & e = m_elements[p];
		columns.clear();
		// The element's own block comes from its list position, the neighbours' blocks from their
		// numbers; the two agree only when the list is ordered by number.
		for (unsigned int c = 0; c < q; ++c)
			columns.insert(static_cast<unsigned int>(q * p + c));
		for (unsigned int d = 0; d < dirs; ++d) {
			const Element * nb = neighbor(e, d);
			if (nb != nullptr)
				for (unsigned int c = 0; c < q; ++c)
					columns.insert(q * nb->number + c);
		}
		for (unsigned int r = 0; r < q; ++r) {
			// Each row start is the count of columns stored so far. Three elements in a line with
			// q = 1 give ia = 0, 2, 5, 7 and ja = 0, 1, 0, 1, 2, 1, 2.
			ia[q * p + r] = static_cast<unsigned int>(ja.size());
			ja.insert(ja.end(), columns.begin(), columns.end());
		}
	}
	ia[q * N] = static_cast<unsigned int>(ja.size());
}


void IndexGenerator::generateADIMappings(std::vector<unsigned int> & xOrder, std::vector<unsigned int> & yOrder) const {
	if (m_type != IGT_1D && m_type != IGT_2D)
		return;
	// Cleared after the type check, so the caller's vectors keep their contents for other types.
	xOrder.clear();
	yOrder.clear();
	xOrder.reserve(m_elements.size());
	yOrder.reserve(m_elements.size());
	for (unsigned int j = 0; j < m_gridRows; ++j)
		for (unsigned int i = 0; i < m_gridCols; ++i)
			if (m_grid2D[j][i] != nullptr)
				xOrder.push_back(m_grid2D[j][i]->number);
	for (unsigned int i = 0; i < m_gridCols; ++i)
		for (unsigned int j = 0; j < m_gridRows; ++j)
			if (m_grid2D[j][i] != nullptr)
				yOrder.push_back(m_grid2D[j][i]->number);
}


void IndexGenerator::scaleSparseMatrixIndexVector(const std::vector<unsigned int> & src, unsigned int m,
												  unsigned int q, std::vector<unsigned int> & dst)
{
	// Each source row becomes q rows that are q times as long. The size is set before the checks,
	// so rejected input yields zeros.
	dst.assign(static_cast<std::size_t>(q) * q * src.size(), 0u);
	if (m == 0 || q == 0 || src.size() < m)
		return;
	const std::size_t elementRows = src.size() / m;
	const std::size_t outLen = static_cast<std::size_t>(m) * q;
	for (std::size_t e = 0; e < elementRows; ++e) {
		const unsigned int * in = src.data() + e * m;
		unsigned int * first = dst.data() + e * q * outLen;
		std::size_t pos = 0;
		for (unsigned int s = 0; s < m; ++s) {
			// In a sorted row, a slot equal to its predecessor is padding. Expanding it like a
			// real column would break the ascending order, so the last written column is repeated:
			// 0, 1, 1 with q = 2 becomes 0, 1, 2, 3, 3, 3.
			if (s == 0 || in[s] != in[s - 1]) {
				for (unsigned int c = 0; c < q; ++c)
					first[pos++] = q * in[s] + c;
			}
			else {
				const unsigned int last = first[pos - 1];
				for (unsigned int c = 0; c < q; ++c)
					first[pos++] = last;
			}
		}
		// The q equations of an element couple to the same columns, so its first row serves for
		// the others.
		for (unsigned int r = 1; r < q; ++r)
			std::copy(first, first + outLen, first + r * outLen);
	}
}


void IndexGenerator::dumpGrid(std::ostream & out, unsigned int width, IndexGeneratorTypes type) const {
	auto printCell = [&](const Element * e) {
		// The stream drops the field width after one output, so it is set again for each cell.
		out << std::setw(static_cast<int>(width));
		if (e == nullptr)
			out << " ";
		else
			out << e->number;
	};
	// The argument selects which grid is printed, not the stored type; a grid that was not built
	// has zero extents and prints nothing.
	if (type == IGT_1D || type == IGT_2D) {
		for (unsigned int j = 0; j < m_gridRows; ++j) {
			for (unsigned int i = 0; i < m_gridCols; ++i)
				printCell(m_grid2D[j][i]);
			out << std::endl;
		}
	}
	else if (type == IGT_3D) {
		const unsigned int nz = m_grid3D.sizeZ();
		for (unsigned int k = 0; k < nz; ++k) {
			for (unsigned int j = 0; j < m_grid3D.sizeY(); ++j) {
				for (unsigned int i = 0; i < m_grid3D.sizeX(); ++i)
					printCell(m_grid3D(i, j, k));
				out << std::endl;
			}
			if (k + 1 < nz) {
				out << std::endl;
				out << "======" << std::endl;
				out << std::endl;
			}
		}
	}
}

} // namespace KORNUM
