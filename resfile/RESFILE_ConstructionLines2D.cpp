#include "RESFILE_ConstructionLines2D.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "RESFILE_GeoFile.h"

namespace RESFILE {

namespace {

// Face codes of the generator.
/*! Between equal materials, or between two cells without element. */
const unsigned char FACE_NONE = 0;
/*! Between two different materials. */
const unsigned char FACE_MATERIAL = 1;
/*! An element on one side only. */
const unsigned char FACE_BOUNDARY = 2;

/*! Marks a cell of the element map that holds no element. */
const std::uint32_t NO_ELEMENT = std::numeric_limits<std::uint32_t>::max();

/*! Largest number of cells the generator lays its tables over (the largest grid of a binary
	geometry file, 10000 x 10000 cells).
*/
const std::uint64_t MAX_CELLS = 100000000u;

/*! Scans one row (or column) of 'count' face codes, starting at codes[0] with a step of
	'stride', and hands every run of equal non-zero codes to 'add' as (first face, face behind
	the last, code).
*/
template <typename AddFunc>
void scanRuns(const unsigned char * codes, std::size_t count, std::size_t stride, AddFunc add) {
	unsigned char prev = FACE_NONE;
	std::size_t start = 0;
	for (std::size_t c = 0; c < count; ++c) {
		const unsigned char code = codes[c * stride];
		if (code == prev)
			continue;
		if (prev != FACE_NONE)
			add(start, c, prev);
		if (code != FACE_NONE)
			start = c;
		prev = code;
	}
	if (prev != FACE_NONE)
		add(start, count, prev);
}

} // namespace


ConstructionLines2D::ConstructionLines2D(const KOR::Unit & unit) :
	m_xUnit(unit),
	m_yUnit(unit)
{
}


void ConstructionLines2D::clearVertical() {
	m_verticalLines.clear();
	m_verticalBoundaryLines.clear();
}


void ConstructionLines2D::clearHorizontal() {
	m_horizontalLines.clear();
	m_horizontalBoundaryLines.clear();
}


void ConstructionLines2D::clear() {
	clearVertical();
	clearHorizontal();
}


bool ConstructionLines2D::emptyVertical() const {
	return m_verticalLines.empty() && m_verticalBoundaryLines.empty();
}


bool ConstructionLines2D::emptyHorizontal() const {
	return m_horizontalLines.empty() && m_horizontalBoundaryLines.empty();
}


bool ConstructionLines2D::empty() const {
	return emptyVertical() && emptyHorizontal();
}


void ConstructionLines2D::addVerticalLine(double x, double yStart, double yEnd, bool boundary) {
	(boundary ? m_verticalBoundaryLines : m_verticalLines).emplace_back(x, yStart, yEnd);
}


void ConstructionLines2D::addHorizontalLine(double y, double xStart, double xEnd, bool boundary) {
	(boundary ? m_horizontalBoundaryLines : m_horizontalLines).emplace_back(y, xStart, xEnd);
}


void ConstructionLines2D::adjustHorizontalLineEnds(double start, double end) {
	for (std::vector<ConstructionLine2D> * lines : {&m_horizontalLines, &m_horizontalBoundaryLines}) {
		for (ConstructionLine2D & l : *lines) {
			l.start = start;
			l.end = end;
		}
	}
}


void ConstructionLines2D::swapLineDirection() {
	m_verticalLines.swap(m_horizontalLines);
	m_verticalBoundaryLines.swap(m_horizontalBoundaryLines);
}


namespace {

bool differ(const std::vector<ConstructionLine2D> & a, const std::vector<ConstructionLine2D> & b) {
	if (a.size() != b.size())
		return true;
	for (std::size_t i = 0; i < a.size(); ++i) {
		// written as "not equal" so that a NaN counts as different
		if (!(a[i].position == b[i].position) || !(a[i].start == b[i].start) || !(a[i].end == b[i].end))
			return true;
	}
	return false;
}

} // namespace


bool ConstructionLines2D::notEqual(const ConstructionLines2D & other) const {
	return differ(m_verticalLines, other.m_verticalLines)
		|| differ(m_horizontalLines, other.m_horizontalLines)
		|| differ(m_verticalBoundaryLines, other.m_verticalBoundaryLines)
		|| differ(m_horizontalBoundaryLines, other.m_horizontalBoundaryLines);
}


void ConstructionLines2D::convertUnit(const KOR::Unit & xUnit, const KOR::Unit & yUnit) {
	if (xUnit != m_xUnit && xUnit.id() != 0) {
		double factor = 1;
		unsigned int operation = 0;
		m_xUnit.relate_to(xUnit, factor, operation);
		for (std::vector<ConstructionLine2D> * lines : {&m_verticalLines, &m_verticalBoundaryLines})
			for (ConstructionLine2D & l : *lines)
				l.position *= factor;
		for (std::vector<ConstructionLine2D> * lines : {&m_horizontalLines, &m_horizontalBoundaryLines}) {
			for (ConstructionLine2D & l : *lines) {
				l.start *= factor;
				l.end *= factor;
			}
		}
		m_xUnit = xUnit;
	}
	if (yUnit.id() != 0 && yUnit != m_yUnit) {
		double factor = 1;
		unsigned int operation = 0;
		m_yUnit.relate_to(yUnit, factor, operation);
		for (std::vector<ConstructionLine2D> * lines : {&m_verticalLines, &m_verticalBoundaryLines}) {
			for (ConstructionLine2D & l : *lines) {
				l.start *= factor;
				l.end *= factor;
			}
		}
		for (std::vector<ConstructionLine2D> * lines : {&m_horizontalLines, &m_horizontalBoundaryLines})
			for (ConstructionLine2D & l : *lines)
				l.position *= factor;
		m_yUnit = yUnit;
	}
}


void ConstructionLines2D::generate(const GeoFile & geo) {
	const char * const FUNC_ID = "[ConstructionLines2D::generate]";
	const GeoFile::Grid & grid = geo.m_grid;
	const std::vector<GeoFile::Element> & elements = geo.m_elements;
	const std::size_t nx = grid.xCenters.size();
	const std::size_t ny = grid.yCenters.size();

	// Every element with a valid number must lie in the grid. The tables cover only the
	// cells from the first to the last column and row that hold elements: outside them all
	// face codes are 0 and give no line.
	std::size_t i0 = nx, i1 = 0, j0 = ny, j1 = 0;
	bool anyElement = false;
	for (std::size_t p = 0; p < elements.size(); ++p) {
		const GeoFile::Element & e = elements[p];
		if (e.n == KOR::INVALID_ELEMENT)
			continue;
		if (e.i >= nx || e.j >= ny)
			throw KOR::Exception(KOR::FormatString("Element #%1 lies outside the grid.")
								 .arg(static_cast<unsigned long long>(p)), FUNC_ID);
		anyElement = true;
		i0 = std::min<std::size_t>(i0, e.i);
		i1 = std::max<std::size_t>(i1, e.i);
		j0 = std::min<std::size_t>(j0, e.j);
		j1 = std::max<std::size_t>(j1, e.j);
	}
	if (!anyElement) {
		clear();
		return;
	}
	if (grid.xCoords.size() != nx + 1 || grid.yCoords.size() != ny + 1)
		throw KOR::Exception("Grid coordinates do not match the grid widths.", FUNC_ID);
	const std::size_t w = i1 - i0 + 1;
	const std::size_t h = j1 - j0 + 1;
	if (static_cast<std::uint64_t>(w) * h > MAX_CELLS || elements.size() >= NO_ELEMENT)
		throw KOR::Exception(KOR::FormatString("Grid region of %1 x %2 cells is too large for construction lines.")
							 .arg(static_cast<unsigned long long>(w)).arg(static_cast<unsigned long long>(h)),
							 FUNC_ID);

	// 1. element map over the covered cells (row-major, local indices)
	std::vector<std::uint32_t> map(w * h, NO_ELEMENT);
	for (std::size_t p = 0; p < elements.size(); ++p) {
		const GeoFile::Element & e = elements[p];
		if (e.n != KOR::INVALID_ELEMENT)
			map[(e.j - j0) * w + (e.i - i0)] = static_cast<std::uint32_t>(p);
	}

	// 2. face codes: horizontal faces (h + 1 rows of w), vertical faces (h rows of w + 1)
	std::vector<unsigned char> hFaces((h + 1) * w, FACE_NONE);
	std::vector<unsigned char> vFaces(h * (w + 1), FACE_NONE);
	// code of the face towards the cell at local (li, lj), seen from an element of material m;
	// cells beyond the covered region hold no element
	auto neighbourCode = [&](std::ptrdiff_t li, std::ptrdiff_t lj, unsigned int m) -> unsigned char {
		if (li < 0 || lj < 0 || li >= static_cast<std::ptrdiff_t>(w) || lj >= static_cast<std::ptrdiff_t>(h))
			return FACE_BOUNDARY;
		const std::uint32_t q = map[static_cast<std::size_t>(lj) * w + static_cast<std::size_t>(li)];
		if (q == NO_ELEMENT)
			return FACE_BOUNDARY;
		return elements[q].materialIndex != m ? FACE_MATERIAL : FACE_NONE;
	};
	for (const GeoFile::Element & e : elements) {
		if (e.n == KOR::INVALID_ELEMENT)
			continue;
		const std::ptrdiff_t li = static_cast<std::ptrdiff_t>(e.i - i0);
		const std::ptrdiff_t lj = static_cast<std::ptrdiff_t>(e.j - j0);
		const unsigned int m = e.materialIndex;
		vFaces[lj * (w + 1) + li]		= e.i == 0		? FACE_BOUNDARY : neighbourCode(li - 1, lj, m);
		vFaces[lj * (w + 1) + li + 1]	= e.i == nx - 1	? FACE_BOUNDARY : neighbourCode(li + 1, lj, m);
		hFaces[lj * w + li]				= e.j == 0		? FACE_BOUNDARY : neighbourCode(li, lj - 1, m);
		hFaces[(lj + 1) * w + li]		= e.j == ny - 1	? FACE_BOUNDARY : neighbourCode(li, lj + 1, m);
	}

	// 3. to 5. runs of equal codes become lines, row by row, then column by column
	clear();
	for (std::size_t r = 0; r <= h; ++r) {
		const double y = grid.yCoords[j0 + r];
		scanRuns(&hFaces[r * w], w, 1, [&](std::size_t first, std::size_t behind, unsigned char code) {
			addHorizontalLine(y, grid.xCoords[i0 + first], grid.xCoords[i0 + behind], code == FACE_BOUNDARY);
		});
	}
	for (std::size_t c = 0; c <= w; ++c) {
		const double x = grid.xCoords[i0 + c];
		scanRuns(&vFaces[c], h, w + 1, [&](std::size_t first, std::size_t behind, unsigned char code) {
			addVerticalLine(x, grid.yCoords[j0 + first], grid.yCoords[j0 + behind], code == FACE_BOUNDARY);
		});
	}
}

} // namespace RESFILE
