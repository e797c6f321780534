// Field and vector files of ConverterTecPlot: 2D quadrilaterals, 3D bricks, ordered 3D blocks
// and 2D flux vectors.

#include "ConverterTecPlot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_NotificationHandler.h>
#include <KOR_StopWatch.h>

namespace {

/*! Largest grid region the field writers lay their tables over (cells). Every element of the
	largest geometry file fits; a selection of a few elements far apart in a huge grid is refused
	instead of taking gigabytes.
*/
const unsigned long long MAX_REGION_CELLS = 10000000ull;

/*! One cell of the 3D cell array of the brick writer. */
struct ElementIJK {
	/*! Value position of the cell's element; -1 for no element. */
	int		valueIndex = -1;
	// Stays 0 for a cell without an element. The code divides by it only where valueIndex is not
	// negative.
	double	volume = 0;
	/*! Node numbers of the brick corners: lower corner, +x, +x+y, +y, then one layer up. */
	int		nodes[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
};

// Lets the writers report progress without testing for a caller that passed no handler.
void report(KOR::NotificationHandler * notify, double fraction) {
	if (notify != nullptr)
		notify->notify(fraction);
}

/*! Throws ('functionId') when the region is larger than MAX_REGION_CELLS. */
void checkRegion(unsigned long long ni, unsigned long long nj, unsigned long long nk, const char * functionId) {
	// The limit itself is still accepted. The 2D field writer passes 1 for nk, the flux writer
	// passes 2 because it keeps two side orientations per grid place.
	if (ni * nj * nk <= MAX_REGION_CELLS)
		return;
	// One layer gives the message with two factors, so a 3D selection that is a single layer thick
	// is reported in this form too.
	if (nk == 1)
		throw KOR::Exception(KOR::FormatString("Grid region of %1 x %2 cells is too large for a Tecplot file.")
							 .arg(ni).arg(nj), functionId);
	throw KOR::Exception(KOR::FormatString("Grid region of %1 x %2 x %3 cells is too large for a Tecplot file.")
						 .arg(ni).arg(nj).arg(nk), functionId);
}

/*! A value as an int, rounded down ('up' false) or up; NaN gives 0, values beyond int are clamped. */
int roundedBound(double v, bool up) {
	// NaN has to be caught first: it fails both comparisons below and would reach the cast, which
	// is undefined for it.
	if (std::isnan(v))
		return 0;
	// Rounding down takes 2.3 to 2 and -2.3 to -3, rounding up gives 3 and -2. Infinities pass
	// through unchanged and are clamped below.
	v = up ? std::ceil(v) : std::floor(v);
	// The comparison is made in double, before the cast, because converting a double outside the
	// int range is undefined behaviour.
	if (v <= std::numeric_limits<int>::min())
		return std::numeric_limits<int>::min();
	if (v >= std::numeric_limits<int>::max())
		return std::numeric_limits<int>::max();
	return static_cast<int>(v);
}

} // namespace


// *** 2D finite elements ***

double ConverterTecPlot::getWidth(const std::vector<MatrixElement> & matrix, std::size_t rows, std::size_t columns,
								  std::size_t index, std::size_t count, bool row)
{
	// A size counts as known when it is not above the largest finite double. NaN and infinity both
	// fail that test, so either one marks a size that is not set.
	const double max = std::numeric_limits<double>::max();
	// With 'row' true, 'index' is a row and its cells are searched for a width; otherwise 'index'
	// is a column and its cells are searched for a height. 'count' limits how many cells are
	// looked at, and the first known size is returned.
	if (row) {
		for (std::size_t j = 0; j < count && j < columns; ++j) {
			const double w = matrix[index * columns + j].width;
			if (w <= max)
				return w;
		}
	}
	else {
		for (std::size_t i = 0; i < count && i < rows; ++i) {
			const double h = matrix[i * columns + index].height;
			if (h <= max)
				return h;
		}
	}
	// Infinity fails the caller's test for a known size as well, so the caller can tell that
	// nothing was found and go on to its next source.
	return std::numeric_limits<double>::infinity();
}


// Turns cell-centred values into node values in three steps per data set: faces from neighbouring
// cells, nodes from faces, then the node lines. Row i runs along x and column j along y. Checks
// and placement are finished before writeFile is called, so unusable input throws before any
// output is started.
void ConverterTecPlot::write2DTecplotFieldFile(KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[ConverterTecPlot::write2DTecplotFieldFile]";
	const unsigned int count = dataSetCount();
	const unsigned int nValues = m_resFile.m_nValues;
	if (count == 0 || nValues == 0)
		throw KOR::Exception("Time point vector or data vector is empty!", FUNC_ID);
	if (m_geoFile.m_elements.empty())
		throw KOR::Exception("Element matrix not created for output file!", FUNC_ID);
	// From here on the entries of nums are used as indexes into elements without a further test.
	checkIndices(FUNC_ID);

	const std::vector<RESFILE::GeoFile::Element> & elements = m_geoFile.m_elements;
	const std::vector<unsigned int> & nums = m_resFile.m_nums;
	std::size_t imax = 0, jmax = 0;
	for (std::size_t k = 0; k < nValues; ++k) {
		imax = std::max<std::size_t>(imax, elements[nums[k]].i);
		jmax = std::max<std::size_t>(jmax, elements[nums[k]].j);
	}
	// The matrix starts at grid index 0, not at the smallest index in use: a single element at i =
	// 3, j = 5 gives 4 x 6 cells. Node positions therefore count from the grid's origin.
	const std::size_t rows = imax + 1;
	const std::size_t cols = jmax + 1;
	checkRegion(rows, cols, 1, FUNC_ID);

	// Placement and sizes are the same for every data set: the matrix of a data set is this
	// template with the values put in. Whether a cell, face or node is set is told by flags,
	// so that every zone has the nodes of the shared connectivity whatever its values are.
	std::vector<MatrixElement> placed(rows * cols);
	auto cell = [cols](std::vector<MatrixElement> & m, std::size_t i, std::size_t j) -> MatrixElement & {
		return m[i * cols + j];
	};
	// If two values name the same element, they share one cell, and the value loop below leaves
	// the later one in it.
	for (std::size_t k = 0; k < nValues; ++k) {
		const RESFILE::GeoFile::Element & e = elements[nums[k]];
		MatrixElement & c = cell(placed, e.i, e.j);
		c.elementNumber = static_cast<int>(e.n);
		c.materialNumber = static_cast<int>(e.materialIndex);
		c.width = m_geoFile.m_grid.xWidths[e.i];
		c.height = m_geoFile.m_grid.yWidths[e.j];
		c.hasValue = true;
	}
	// a cell without element takes the width of its row and the height of its column; a row or
	// column without any element takes the width of the geometry's grid
	for (std::size_t j = 0; j < cols; ++j) {
		for (std::size_t i = 0; i < rows; ++i) {
			MatrixElement & c = cell(placed, i, j);
			const double max = std::numeric_limits<double>::max();
			// The negated comparison is deliberate in effect: it is also true for NaN, which
			// 'c.width > max' would let through.
			if (!(c.width <= max))
				c.width = getWidth(placed, rows, cols, i, cols, true);
			if (!(c.height <= max))
				c.height = getWidth(placed, rows, cols, j, rows, false);
			// Still unknown here means that getWidth found no element in the whole row.
			if (!(c.width <= max))
				c.width = m_geoFile.m_grid.xWidths[i];
			if (!(c.height <= max))
				c.height = m_geoFile.m_grid.yWidths[j];
		}
	}

	// node positions: x of node row a, y of node column b
	std::vector<double> xNode(rows + 1, 0.0), yNode(cols + 1, 0.0);
	// One cell per row is enough, since the step above gave the cells of a row the same width.
	// Widths 1, 2 and 4 give node positions 0, 1, 3 and 7.
	for (std::size_t a = 0; a < rows; ++a)
		xNode[a + 1] = xNode[a] + placed[a * cols].width;
	for (std::size_t b = 0; b < cols; ++b)
		yNode[b + 1] = yNode[b] + placed[b].height;
	// output files before version 7 count y from the top
	if (m_resFile.m_majorFileVersion < 7) {
		// Heights 1 and 2 give positions 0, 1, 3, which become 3, 2, 0. Only the coordinates are
		// mirrored; node indexes, faces and connectivity stay as they are.
		const double total = yNode[cols];
		for (double & y : yNode)
			y = total - y;
	}

	// Cell (i, j) has the corner nodes (i, j), (i+1, j), (i, j+1) and (i+1, j+1), so there is one
	// node more than cells in each direction. Node (a, b) is stored at a * nodeCols + b.
	const std::size_t nodeCols = cols + 1;
	std::vector<MatrixElement> m;
	std::vector<double> nodeValue((rows + 1) * nodeCols);
	std::vector<unsigned char> nodeSet((rows + 1) * nodeCols);
	std::vector<long long> nodeNumber((rows + 1) * nodeCols, 0);
	unsigned long long nodeCount = 0;
	std::string connectivity;
	unsigned long long quadCount = 0;

	// The first value given to a face stays. 'face' must be the member of 'c' that belongs to
	// 'bit', because the flag alone tells later code that the member may be read.
	auto setFace = [](MatrixElement & c, unsigned char bit, double & face, double value) {
		if (c.facesSet & bit)
			return;
		face = value;
		c.facesSet |= bit;
	};
	auto setNode = [&](std::size_t a, std::size_t b, double value) {
		const std::size_t idx = a * nodeCols + b;
		if (nodeSet[idx])
			return;
		nodeValue[idx] = value;
		nodeSet[idx] = 1;
	};
	auto has = [](const MatrixElement & c, unsigned char bit) { return (c.facesSet & bit) != 0; };
	// the node between two faces, each weighted by the size of the other cell
	auto weighted = [](double f1, double s1, double f2, double s2) {
		// This is linear interpolation between two cell centres at their common border, so the
		// smaller cell, whose centre is nearer, counts more. Values 10 and 40 with sizes 1 and 3
		// give 10 * 3/4 + 40 * 1/4 = 17.5.
		return f1 * s2 / (s2 + s1) + f2 * s1 / (s2 + s1);
	};

	const std::string tLabel = timeLabel();
	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out.precision(15);
		out << "TITLE=\"Hygrion 6 Output - " << valueLabel() << "\"\n";
		out << "VARIABLES= \"X\",  \"Y\", \"" << valueLabel() << "\"" << std::endl;
		std::vector<double> row;
		for (unsigned int t = 0; t < count; ++t) {
			readDataSet(t, row);
			// Starting from the template also drops the faces of the previous data set, which
			// setFace would otherwise keep in place of the new ones.
			m = placed;
			for (std::size_t k = 0; k < nValues; ++k) {
				const RESFILE::GeoFile::Element & e = elements[nums[k]];
				cell(m, e.i, e.j).value = row[k];
			}

			// faces: interpolated between two cells, extrapolated one cell size beyond the
			// centre where the neighbour is missing
			for (std::size_t j = 0; j < cols; ++j) {
				// The ascending order of i and j matters. A lower neighbour with a value has
				// already set the face it shares with this cell, so a lower face that is still
				// unset here borders on an empty cell or the edge of the matrix.
				for (std::size_t i = 0; i < rows; ++i) {
					MatrixElement & c = cell(m, i, j);
					// Empty cells compute no faces but can receive them from neighbours. A cell
					// without a valued neighbour along an axis gets no face on that axis.
					if (!c.hasValue)
						continue;
					const double v = c.value;
					if (j < jmax) {
						MatrixElement & n = cell(m, i, j + 1);
						if (n.hasValue) {
							// The sum of two sizes is twice the distance of the centres, so g is
							// half the gradient. Values 10 and 40 with heights 1 and 3 give g =
							// 7.5: the shared face gets 10 + 7.5 = 17.5 and the extrapolated one
							// 10 - 15 = -5.
							const double g = (n.value - v) / (n.height + c.height);
							if (!has(c, FACE_J0)) {
								setFace(c, FACE_J0, c.faceJ0, v - 2 * c.height * g);
								// The empty neighbour gets the extrapolated value on its side of
								// the face too. The node step tests faces, not elements, and can
								// then interpolate across that cell.
								if (j > 0)
									setFace(cell(m, i, j - 1), FACE_J1, cell(m, i, j - 1).faceJ1, c.faceJ0);
							}
							if (!has(c, FACE_J1)) {
								// Both cells store the shared face, and they must hold the same
								// number, because the node step reads it from either side.
								setFace(c, FACE_J1, c.faceJ1, v + c.height * g);
								setFace(n, FACE_J0, n.faceJ0, c.faceJ1);
							}
						}
					}
					if (j > 0) {
						MatrixElement & p = cell(m, i, j - 1);
						if (p.hasValue) {
							const double h = (p.value - v) / (p.height + c.height);
							// Still unset at this point means there is no valued cell at j + 1, so
							// the face is extrapolated from the cell below. h points the other way
							// than g, hence again the minus sign.
							if (!has(c, FACE_J1)) {
								setFace(c, FACE_J1, c.faceJ1, v - 2 * c.height * h);
								if (j < jmax)
									setFace(cell(m, i, j + 1), FACE_J0, cell(m, i, j + 1).faceJ0, c.faceJ1);
							}
							if (!has(c, FACE_J0)) {
								setFace(c, FACE_J0, c.faceJ0, v + c.height * h);
								setFace(p, FACE_J1, p.faceJ1, c.faceJ0);
							}
						}
					}
					if (i < imax) {
						MatrixElement & r = cell(m, i + 1, j);
						if (r.hasValue) {
							// The same scheme along x, with widths in place of heights.
							const double g = (r.value - v) / (r.width + c.width);
							if (!has(c, FACE_I0)) {
								setFace(c, FACE_I0, c.faceI0, v - 2 * c.width * g);
								if (i > 0)
									setFace(cell(m, i - 1, j), FACE_I1, cell(m, i - 1, j).faceI1, c.faceI0);
							}
							if (!has(c, FACE_I1)) {
								setFace(c, FACE_I1, c.faceI1, v + c.width * g);
								setFace(r, FACE_I0, r.faceI0, c.faceI1);
							}
						}
					}
					if (i > 0) {
						MatrixElement & l = cell(m, i - 1, j);
						if (l.hasValue) {
							const double h = (l.value - v) / (l.width + c.width);
							if (!has(c, FACE_I1)) {
								setFace(c, FACE_I1, c.faceI1, v - 2 * c.width * h);
								if (i < imax)
									setFace(cell(m, i + 1, j), FACE_I0, cell(m, i + 1, j).faceI0, c.faceI1);
							}
							if (!has(c, FACE_I0)) {
								setFace(c, FACE_I0, c.faceI0, v + c.width * h);
								setFace(l, FACE_I1, l.faceI1, c.faceI0);
							}
						}
					}
				}
			}

			// nodes (a node keeps the first value it gets)
			std::fill(nodeSet.begin(), nodeSet.end(), 0);
			// The order of the blocks sets their priority, as setNode ignores later values: first
			// corners of three cells, then interpolation between faces of adjacent cells, and last
			// the extrapolation from a single cell.
			for (std::size_t j = 0; j < cols; ++j) {
				for (std::size_t i = 0; i < rows; ++i) {
					const MatrixElement & c = cell(m, i, j);
					// Cell (i, j) is the first of the four cells around node (i+1, j+1) to be
					// visited, so a value set here wins over what the other blocks would give.
					if (i < imax && j < jmax) {
						const MatrixElement & r = cell(m, i + 1, j);
						const MatrixElement & tp = cell(m, i, j + 1);
						const MatrixElement & d = cell(m, i + 1, j + 1);
						const int empty = !c.hasValue + !r.hasValue + !tp.hasValue + !d.hasValue;
						// the corner of three cells takes the cell opposite the empty one
						if (empty == 1) {
							if (!c.hasValue) {
								// Two faces and the centre define a plane, and the corner lies at
								// v + (faceI - v) + (faceJ - v) = faceI + faceJ - v. Faces 12 and
								// 9 around a value of 10 give 11.
								if (has(d, FACE_I0) && has(d, FACE_J0))
									setNode(i + 1, j + 1, d.faceI0 + d.faceJ0 - d.value);
							}
							else if (!r.hasValue) {
								if (has(tp, FACE_I1) && has(tp, FACE_J0))
									setNode(i + 1, j + 1, tp.faceI1 + tp.faceJ0 - tp.value);
							}
							else if (!tp.hasValue) {
								if (has(r, FACE_I0) && has(r, FACE_J1))
									setNode(i + 1, j + 1, r.faceI0 + r.faceJ1 - r.value);
							}
							else if (has(c, FACE_I1) && has(c, FACE_J1)) {
								setNode(i + 1, j + 1, c.faceI1 + c.faceJ1 - c.value);
							}
						}
					}
					if (i < imax) {
						const MatrixElement & r = cell(m, i + 1, j);
						// The test is on the faces and not on hasValue, so an empty cell that was
						// handed a face by its neighbour takes part here.
						if (has(c, FACE_J0) && has(r, FACE_J0))
							setNode(i + 1, j, weighted(c.faceJ0, c.width, r.faceJ0, r.width));
						if (has(c, FACE_J1) && has(r, FACE_J1))
							setNode(i + 1, j + 1, weighted(c.faceJ1, c.width, r.faceJ1, r.width));
					}
					if (i > 0) {
						const MatrixElement & l = cell(m, i - 1, j);
						if (has(c, FACE_J0) && has(l, FACE_J0))
							setNode(i, j, weighted(c.faceJ0, c.width, l.faceJ0, l.width));
						if (has(c, FACE_J1) && has(l, FACE_J1))
							setNode(i, j + 1, weighted(c.faceJ1, c.width, l.faceJ1, l.width));
					}
					if (j < jmax) {
						const MatrixElement & tp = cell(m, i, j + 1);
						if (has(c, FACE_I0) && has(tp, FACE_I0))
							setNode(i, j + 1, weighted(c.faceI0, c.height, tp.faceI0, tp.height));
						if (has(c, FACE_I1) && has(tp, FACE_I1))
							setNode(i + 1, j + 1, weighted(c.faceI1, c.height, tp.faceI1, tp.height));
					}
					if (j > 0) {
						const MatrixElement & b = cell(m, i, j - 1);
						if (has(c, FACE_I0) && has(b, FACE_I0))
							setNode(i, j, weighted(c.faceI0, c.height, b.faceI0, b.height));
						if (has(c, FACE_I1) && has(b, FACE_I1))
							setNode(i + 1, j, weighted(c.faceI1, c.height, b.faceI1, b.height));
					}
					// Reaches the corners that no pair of cells could supply, such as the outer
					// corners of the model. An empty cell is left out because it has no value for
					// the plane.
					if (c.hasValue) {
						const double v = c.value;
						if (has(c, FACE_I1) && has(c, FACE_J1))
							setNode(i + 1, j + 1, c.faceI1 + c.faceJ1 - v);
						if (has(c, FACE_I1) && has(c, FACE_J0))
							setNode(i + 1, j, c.faceI1 + c.faceJ0 - v);
						if (has(c, FACE_I0) && has(c, FACE_J0))
							setNode(i, j, c.faceI0 + c.faceJ0 - v);
						if (has(c, FACE_I0) && has(c, FACE_J1))
							setNode(i, j + 1, c.faceI0 + c.faceJ1 - v);
					}
				}
			}

			// which nodes exist depends on the placement only: numbers and quadrilaterals once
			if (t == 0) {
				// Numbers start at 1, and 0 marks a place without a node. They follow the storage
				// order, which the loop writing the node lines has to keep, since a node's number
				// is its line in the zone.
				for (std::size_t idx = 0; idx < nodeSet.size(); ++idx)
					nodeNumber[idx] = nodeSet[idx] ? static_cast<long long>(++nodeCount) : 0;
				for (std::size_t b = 0; b < cols; ++b) {
					for (std::size_t a = 0; a < rows; ++a) {
						const long long n00 = nodeNumber[a * nodeCols + b];
						const long long n10 = nodeNumber[(a + 1) * nodeCols + b];
						const long long n01 = nodeNumber[a * nodeCols + b + 1];
						const long long n11 = nodeNumber[(a + 1) * nodeCols + b + 1];
						// The nodes decide, not the element: an empty cell whose four corners are
						// all set gets a quadrilateral as well.
						if (n00 == 0 || n10 == 0 || n01 == 0 || n11 == 0)
							continue;
						// The corners go round the cell, not row by row. With 2 x 2 full cells the
						// nine nodes are numbered 1 to 9, and the first cell is written as 1 2 5
						// 4.
						connectivity += std::to_string(n00) + ' ' + std::to_string(n01) + ' ' + std::to_string(n11)
							+ ' ' + std::to_string(n10) + '\n';
						++quadCount;
					}
				}
			}

			const double seconds = dataSetTime(t);
			out << "ZONE T=\"" << tLabel << " = " << outputTime(seconds) << "\", N=" << nodeCount;
			writeStrand(out, seconds);
			out << ", E=" << quadCount;
			if (t == 0)
				out << ", DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL" << std::endl;
			else
				out << ", DATAPACKING=POINT, ZONETYPE=FEQUADRILATERAL, VARSHARELIST=([1-2]=1), CONNECTIVITYSHAREZONE=1"
					<< std::endl;
			// node lines with six significant digits
			LineWriter lines(out);
			for (std::size_t a = 0; a <= rows; ++a) {
				for (std::size_t b = 0; b < nodeCols; ++b) {
					const std::size_t idx = a * nodeCols + b;
					if (nodeNumber[idx] == 0)
						continue;
					// Later zones take X and Y from zone 1 through VARSHARELIST, so their lines
					// must hold the value alone.
					if (t == 0)
						lines.number(xNode[a], 6).text(" \t").number(yNode[b], 6).text(" \t");
					lines.number(nodeValue[idx], 6).text("\n");
				}
			}
			// The node lines have to be in the stream before the connectivity, which goes to 'out'
			// directly.
			lines.flush();
			out << std::endl;
			if (t == 0) {
				out << connectivity;
				// Assigning a new string lets the memory go, which clear() need not do; later
				// zones share the list of zone 1.
				connectivity = std::string();
			}
			report(notify, static_cast<double>(t + 1) / count);
		}
	});
}


// *** 3D fields ***

void ConverterTecPlot::write3DTecplotFieldFile(KOR::NotificationHandler * notify) {
	// Writes one brick per value with values at the nodes. The geometry is worked out once into
	// nodes and the two around lists; each data set then needs just a weighted sum per node.
	const char * const FUNC_ID = "[ConverterTecPlot::write3DTecplotFieldFile]";
	const unsigned int count = dataSetCount();
	const unsigned int nValues = m_resFile.m_nValues;
	if (count == 0 || nValues == 0)
		throw KOR::Exception("Time point vector or value vector is empty!", FUNC_ID);
	if (m_geoFile.m_elements.empty())
		throw KOR::Exception("Element matrix not created for output file!", FUNC_ID);
	checkIndices(FUNC_ID);

	const std::vector<RESFILE::GeoFile::Element> & elements = m_geoFile.m_elements;
	const std::vector<unsigned int> & nums = m_resFile.m_nums;
	const RESFILE::GeoFile::Grid & grid = m_geoFile.m_grid;
	// The region spans the smallest to the largest index in use on each axis, starting from the
	// first value's element. Indexes 4 to 6 give ni = 3, and cell and node indexes below are
	// relative to the minimum.
	unsigned int imin = elements[nums[0]].i, jmin = elements[nums[0]].j, kmin = elements[nums[0]].k;
	unsigned int imax = imin, jmax = jmin, kmax = kmin;
	for (std::size_t k = 1; k < nValues; ++k) {
		const RESFILE::GeoFile::Element & e = elements[nums[k]];
		imin = std::min(imin, e.i);
		jmin = std::min(jmin, e.j);
		kmin = std::min(kmin, e.k);
		imax = std::max(imax, e.i);
		jmax = std::max(jmax, e.j);
		kmax = std::max(kmax, e.k);
	}
	const std::size_t ni = imax - imin + 1;
	const std::size_t nj = jmax - jmin + 1;
	const std::size_t nk = kmax - kmin + 1;
	checkRegion(ni, nj, nk, FUNC_ID);
	// Node lines read the coordinate at imin + a with a up to ni, which is imax + 1. That index
	// exists for the last cell only if there is one coordinate more than widths.
	if (grid.xCoords.size() != grid.xWidths.size() + 1 || grid.yCoords.size() != grid.yWidths.size() + 1
		|| grid.zCoords.size() != grid.zWidths.size() + 1)
	{
		throw KOR::Exception("Grid coordinates do not match the grid widths.", FUNC_ID);
	}

	std::vector<ElementIJK> cells(ni * nj * nk);
	auto cellIndex = [ni, nj](std::size_t a, std::size_t b, std::size_t c) { return (c * nj + b) * ni + a; };
	for (std::size_t k = 0; k < nValues; ++k) {
		const RESFILE::GeoFile::Element & e = elements[nums[k]];
		ElementIJK & c = cells[cellIndex(e.i - imin, e.j - jmin, e.k - kmin)];
		// This is the position within a data set row, not the element number, so the node sums can
		// index the row with it.
		c.valueIndex = static_cast<int>(k);
		c.volume = grid.xWidths[e.i] * grid.yWidths[e.j] * grid.zWidths[e.k];
	}

	// Nodes: corners with at least one element around them, numbered with a outermost. Per
	// node the value positions around it and their inverse volumes are kept, so that a data
	// set takes one pass over them.
	struct Node {
		// Node place relative to imin, jmin and kmin, each running from 0 to the cell count of its
		// axis inclusive.
		std::size_t	a, b, c;
		std::size_t	first;		///< first entry in the around lists
		// The node owns the entries from first to first + count - 1, in aroundValue and
		// aroundVolume alike.
		std::size_t	count;
		double		sumInverse;	///< sum of 1/volume of the cells around
	};
	std::vector<Node> nodes;
	std::vector<int> aroundValue;
	std::vector<double> aroundVolume;
	// surrounding cells of node (a, b, c) and the slot the node takes in each
	static const int OFFSETS[8][4] = {
		{0, 0, 0, 0}, {-1, 0, 0, 1}, {-1, -1, 0, 2}, {0, -1, 0, 3},
		{0, 0, -1, 4}, {-1, 0, -1, 5}, {-1, -1, -1, 6}, {0, -1, -1, 7}
	};
	// A node touches up to eight cells. Seen from cell (a-1, b-1, c) it is the +x+y corner of the
	// lower layer, which is slot 2 in the table above.
	for (std::size_t a = 0; a <= ni; ++a) {
		for (std::size_t b = 0; b <= nj; ++b) {
			for (std::size_t c = 0; c <= nk; ++c) {
				ElementIJK * around[8] = {};
				bool any = false;
				for (int s = 0; s < 8; ++s) {
					// Signed arithmetic keeps a - 1 at -1 for a = 0, so the range test below can
					// reject it; an unsigned index would wrap around.
					const long long ca = static_cast<long long>(a) + OFFSETS[s][0];
					const long long cb = static_cast<long long>(b) + OFFSETS[s][1];
					const long long cc = static_cast<long long>(c) + OFFSETS[s][2];
					if (ca < 0 || cb < 0 || cc < 0 || ca >= static_cast<long long>(ni)
						|| cb >= static_cast<long long>(nj) || cc >= static_cast<long long>(nk))
					{
						continue;
					}
					around[s] = &cells[cellIndex(static_cast<std::size_t>(ca), static_cast<std::size_t>(cb),
												 static_cast<std::size_t>(cc))];
					if (around[s]->valueIndex >= 0)
						any = true;
				}
				if (!any)
					continue;
				const int number = static_cast<int>(nodes.size());
				// 'first' is taken before the entries are added, and they are added without a gap,
				// so one start and one count describe them.
				Node node{a, b, c, aroundValue.size(), 0, 0.0};
				for (int s = 0; s < 8; ++s) {
					if (around[s] == nullptr)
						continue;
					// Cells without an element get the number too, but the brick lines below read
					// only the cells of elements.
					around[s]->nodes[OFFSETS[s][3]] = number;
					if (around[s]->valueIndex >= 0) {
						aroundValue.push_back(around[s]->valueIndex);
						aroundVolume.push_back(around[s]->volume);
						node.sumInverse += 1.0 / around[s]->volume;
						++node.count;
					}
				}
				nodes.push_back(node);
			}
		}
	}

	const std::string tLabel = timeLabel();
	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << "TITLE=\"Hygrion 6 Output - " << valueLabel() << "\"\n";
		out << "VARIABLES= \"X\", \"Y\", \"Z\", \"" << valueLabel() << "\"" << std::endl;
		out.precision(15);
		KOR::StopWatch watch;
		double lastReport = 0;
		std::vector<double> row;
		for (unsigned int t = 0; t < count; ++t) {
			// The fraction is that of the data sets already finished, so it stays below 1 inside
			// the loop.
			if (notify != nullptr && watch.difference() - lastReport > 200) { // milliseconds: at most every 0.2 s
				lastReport = watch.difference();
				notify->notify(static_cast<double>(t) / count);
			}
			readDataSet(t, row);
			const double seconds = dataSetTime(t);
			out << "ZONE T=\"" << tLabel << " = " << outputTime(seconds) << "\", N=" << nodes.size();
			writeStrand(out, seconds);
			out << ", E=" << nValues;
			if (t == 0)
				out << ", DATAPACKING=POINT, ZONETYPE=FEBRICK" << std::endl;
			else
				out << ", DATAPACKING=POINT, ZONETYPE=FEBRICK, VARSHARELIST=([1-3]=1), CONNECTIVITYSHAREZONE=1"
					<< std::endl;
			LineWriter lines(out);
			for (const Node & node : nodes) {
				if (t == 0)
					lines.number(grid.xCoords[imin + node.a]).text(" ").number(grid.yCoords[jmin + node.b]).text(" ")
						.number(grid.zCoords[kmin + node.c]).text(" ");
				double sum = 0;
				// Weights are inverse volumes, so small cells count more. Values 10 and 40 in
				// volumes 1 and 3 give (10 + 40/3) / (1 + 1/3) = 17.5. Each node has at least one
				// entry, as places without an element around them were skipped.
				for (std::size_t s = node.first; s < node.first + node.count; ++s)
					sum += row[static_cast<std::size_t>(aroundValue[s])] / aroundVolume[s];
				lines.number(sum / node.sumInverse).text("\n");
			}
			if (t == 0) {
				lines.text("\n");
				for (std::size_t k = 0; k < nValues; ++k) {
					const RESFILE::GeoFile::Element & e = elements[nums[k]];
					const ElementIJK & c = cells[cellIndex(e.i - imin, e.j - jmin, e.k - kmin)];
					// All eight slots of an element's cell are filled, because the element itself
					// is enough to make each of its corners a node. The stored numbers start at 0,
					// those in the file at 1.
					for (int s = 0; s < 8; ++s)
						lines.integer(c.nodes[s] + 1).text(" ");
					lines.text("\n");
				}
			}
			lines.flush();
		}
		// Needed apart from the timed reports, which may be skipped and do not reach 1.
		report(notify, 1.0);
		out << std::endl;
	});
}


// Writes the values as an ordered block zone, without averaging to nodes, then a layout for the
// given plane and slice value that needs the value range over the whole file.
void ConverterTecPlot::write3DTecplotFieldFile(const std::string & plane, double sliceValue,
											   KOR::NotificationHandler * notify)
{
	const char * const FUNC_ID = "[ConverterTecPlot::write3DTecplotFieldFile]";
	const unsigned int count = dataSetCount();
	const unsigned int nValues = m_resFile.m_nValues;
	if (count == 0 || nValues == 0)
		throw KOR::Exception("Time point vector or value vector is empty!", FUNC_ID);
	if (m_geoFile.m_elements.empty())
		throw KOR::Exception("Element matrix not created for output file!", FUNC_ID);
	checkIndices(FUNC_ID);

	const RESFILE::GeoFile::Grid & grid = m_geoFile.m_grid;
	ValueRange range;
	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << "TITLE=\"Hygrion 6 Output - " << valueLabel() << "\"\n";
		out << "VARIABLES=" << "\"X\" \"Y\" \"Z\" \"" << valueLabel() << "\"" << std::endl;
		std::vector<double> row;
		for (unsigned int t = 0; t < count; ++t) {
			readDataSet(t, row);
			// zone lines and positions with six significant digits, values with 15
			out.precision(6);
			out << "ZONE T=\"G" << t + 1 << "\", I=" << grid.xWidths.size() << ", J=" << grid.yWidths.size() << ", K="
				<< grid.zWidths.size();
			writeStrand(out, dataSetTime(t));
			out << ", ZONETYPE=Ordered, DATAPACKING=BLOCK, DT=(SINGLE SINGLE SINGLE SINGLE SINGLE )";
			if (t > 0)
				out << ", VARSHARELIST=([1-3]=1)";
			out << std::endl;
			LineWriter lines(out);
			if (t == 0) {
				// Block packing wants one variable complete before the next: all X, then all Y,
				// then all Z, then the values. That is why the positions are gone through once per
				// axis.
				for (int axis = 0; axis < 3; ++axis) {
					for (std::size_t k = 0; k < nValues; ++k) {
						double p[3];
						position(k, p[0], p[1], p[2]);
						lines.number(p[axis], 6).text(" ");
					}
					lines.text("\n");
				}
			}
			for (std::size_t k = 0; k < nValues; ++k) {
				lines.number(row[k]).text(" ");
				// The range grows over all data sets, so one colour scale can fit each zone.
				range.add(row[k]);
			}
			lines.text("\n\n");
			lines.flush();
			report(notify, static_cast<double>(t + 1) / count);
		}
	}, [&] {
		// Rounding outwards keeps all finite values inside the bounds as long as they fit an int:
		// 0.2 to 3.7 becomes 0 to 4.
		write3DTecplotLayout(plane, sliceValue, roundedBound(range.m_min, false), roundedBound(range.m_max, true));
	});
}


// *** 2D vectors ***

void ConverterTecPlot::write2DVectorTecplotFile(KOR::NotificationHandler * notify) {
	// Writes one point per element that has a side with a value, with the flux components averaged
	// from opposite sides. Which sides belong to which point is settled once, before the data sets
	// are read.
	const char * const FUNC_ID = "[ConverterTecPlot::write2DVectorTecplotFile]";
	const unsigned int count = dataSetCount();
	const unsigned int nValues = m_resFile.m_nValues;
	if (count == 0 || nValues == 0)
		throw KOR::Exception("Time point vector or value vector is empty!", FUNC_ID);
	if (m_geoFile.m_elements.empty())
		throw KOR::Exception("Element matrix not created for output file!", FUNC_ID);
	if (m_geoFile.m_sides.empty())
		throw KOR::Exception("Side matrix not created for output file!", FUNC_ID);
	const std::vector<RESFILE::GeoFile::Side> & sides = m_geoFile.m_sides;
	const std::vector<RESFILE::GeoFile::Element> & elements = m_geoFile.m_elements;
	const std::vector<unsigned int> & nums = m_resFile.m_nums;
	// the entries of INDICES are side numbers, whatever the output type says
	if (nums.size() < nValues)
		throw KOR::Exception(KOR::FormatString("INDICES holds %1 entries for %2 values per time point.")
							 .arg(static_cast<unsigned long long>(nums.size())).arg(nValues), FUNC_ID);
	for (std::size_t k = 0; k < nValues; ++k)
		if (nums[k] >= sides.size())
			throw KOR::Exception(KOR::FormatString("INDICES entry %1 is not a side of the geometry file.")
								 .arg(nums[k]), FUNC_ID);

	unsigned int imin = sides[nums[0]].i, jmin = sides[nums[0]].j;
	unsigned int imax = imin, jmax = jmin;
	for (std::size_t k = 1; k < nValues; ++k) {
		imin = std::min(imin, sides[nums[k]].i);
		jmin = std::min(jmin, sides[nums[k]].j);
		imax = std::max(imax, sides[nums[k]].i);
		jmax = std::max(jmax, sides[nums[k]].j);
	}
	// One place more than the sides span, since a point at a also looks at the side at a + 1.
	// Sides at i = 2 to 5 give w = 5 and four points along x.
	const std::size_t w = imax - imin + 2;
	const std::size_t h = jmax - jmin + 2;
	checkRegion(w, h, 2, FUNC_ID);

	// value position of every side number
	std::vector<int> valueIndex(sides.size(), -1);
	// Sides without a value keep -1. If a side is listed twice, its later position is used.
	for (std::size_t k = 0; k < nValues; ++k)
		valueIndex[nums[k]] = static_cast<int>(k);
	// the first side in the table at each grid place and orientation, and the first element at
	// each grid place
	std::vector<int> sideAt(w * h * 2, -1);
	for (std::size_t s = 0; s < sides.size(); ++s) {
		const RESFILE::GeoFile::Side & side = sides[s];
		// The lower bounds must be tested before the subtraction below, where an unsigned index
		// under the minimum would wrap. Each place has two slots, so other orientations are passed
		// over.
		if (side.i < imin || side.j < jmin || side.orientation > 1)
			continue;
		const std::size_t a = side.i - imin;
		const std::size_t b = side.j - jmin;
		if (a >= w || b >= h)
			continue;
		int & slot = sideAt[(a * h + b) * 2 + side.orientation];
		if (slot < 0)
			slot = static_cast<int>(s);
	}
	std::vector<int> elementAt((w - 1) * (h - 1), -1);
	for (std::size_t e = 0; e < elements.size(); ++e) {
		const RESFILE::GeoFile::Element & el = elements[e];
		if (el.n == KOR::INVALID_ELEMENT || el.i < imin || el.j < jmin || el.i > imax || el.j > jmax)
			continue;
		// Elements need one row and column less than the sides, hence h - 1 as the stride here and
		// h in sideAt.
		int & slot = elementAt[(el.i - imin) * (h - 1) + (el.j - jmin)];
		if (slot < 0)
			slot = static_cast<int>(e);
	}
	// a side that exists and whose value is written: its value position, else -1
	auto sideValue = [&](std::size_t a, std::size_t b, unsigned int orientation) {
		// Two cases give -1: there is no such side in the geometry, or it exists but has no value
		// in this file.
		const int s = sideAt[(a * h + b) * 2 + orientation];
		return s < 0 ? -1 : valueIndex[static_cast<std::size_t>(s)];
	};

	// per point the value positions of its four sides
	std::vector<ElementData> points;
	for (std::size_t a = 0; a + 1 < w; ++a) {
		for (std::size_t b = 0; b + 1 < h; ++b) {
			ElementData d;
			// Entries 0 and 1 are the two sides of orientation 0, one step apart in i, and feed
			// the X flux. Entries 2 and 3 have orientation 1, one step apart in j, and feed the Y
			// flux.
			d.sides[0] = sideValue(a, b, 0);
			d.sides[1] = sideValue(a + 1, b, 0);
			d.sides[2] = sideValue(a, b, 1);
			d.sides[3] = sideValue(a, b + 1, 1);
			const int e = elementAt[a * (h - 1) + b];
			// One side with a value is enough to keep the point, but without an element there is
			// no position to write it at.
			if ((d.sides[0] < 0 && d.sides[1] < 0 && d.sides[2] < 0 && d.sides[3] < 0) || e < 0)
				continue;
			d.x = elements[static_cast<std::size_t>(e)].x;
			d.y = elements[static_cast<std::size_t>(e)].y;
			points.push_back(d);
		}
	}

	const std::string label = valueLabel();
	writeFile(m_outputFilePath, FUNC_ID, "Error while writing stream.", [&](std::ostream & out) {
		out << "TITLE=\"Hygrion 6 Flux Output - " << label << "\"\n";
		out << "VARIABLES= \"X\",  \"Y\", \"" << timeLabel() << "\",  \"" << label << " X-Flux\", \"" << label
			<< " Y-Flux\",  \"" << label << " Total-Flux\"" << std::endl;
		std::vector<double> row;
		// A missing side counts as 0 and not as absent. 'row' is captured by reference, so the
		// lambda reads the data set loaded last.
		auto value = [&row](int position) { return position < 0 ? 0.0 : row[static_cast<std::size_t>(position)]; };
		for (unsigned int t = 0; t < count; ++t) {
			readDataSet(t, row);
			const double seconds = dataSetTime(t);
			const double time = outputTime(seconds);
			if (t > 0)
				out << "\n";
			out << "ZONE I=" << points.size() << ", T=\"Time " << time << "\"";
			writeStrand(out, seconds);
			// Only X and Y are shared with zone 1. The time is a variable of its own that changes
			// from zone to zone, so it is repeated in each line.
			if (t == 0)
				out << ", DATAPACKING=POINT" << std::endl;
			else
				out << ", DATAPACKING=POINT, VARSHARELIST=([1-2]=1)" << std::endl;
			out.precision(15);
			LineWriter lines(out);
			// The time is the same for the whole zone, so its text is made once instead of per
			// point.
			const std::string prefix = LineWriter::format(time) + " \t";
			for (const ElementData & d : points) {
				// The divisor stays 2 when a side is missing: 4 on one side and none opposite
				// gives 2. Components 3 and 4 give a total of 5.
				const double fx = (value(d.sides[0]) + value(d.sides[1])) * 0.5;
				const double fy = (value(d.sides[2]) + value(d.sides[3])) * 0.5;
				const double total = std::sqrt(fx * fx + fy * fy);
				if (t == 0)
					lines.number(d.x).text(" \t").number(d.y).text(" \t");
				lines.text(prefix).number(fx).text(" \t").number(fy).text(" \t").number(total).text("\n");
			}
			lines.flush();
			report(notify, static_cast<double>(t + 1) / count);
		}
		out << std::endl;
	});
}
