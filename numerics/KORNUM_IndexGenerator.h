#ifndef KORNUM_IndexGeneratorH
#define KORNUM_IndexGeneratorH

#include <iosfwd>
#include <vector>

#include <KOR_matrix_3d.h>

namespace KORNUM {

/*! Generates the sparsity patterns of the model's Jacobian from the elements of a
	structured grid: element-index tables (SparseMatrixEID), compressed-row tables
	(SparseMatrixCSR) and the line orders of the ADI solvers.

	Every element couples with itself and its direct neighbours along the grid
	axes: three points in one dimension, five in two, seven in three. Each element
	owns q consecutive rows (its balance equations), q*number .. q*number + q-1.
*/
class IndexGenerator {
public:
	/*! One grid element. */
	struct Element {
		Element() = default;
		Element(unsigned int i_, unsigned int j_, unsigned int k_, unsigned int number_) :
			i(i_), j(j_), k(k_), number(number_) {}

		unsigned int i = 0;			///< grid column (x index)
		unsigned int j = 0;			///< grid row (y index)
		unsigned int k = 0;			///< grid layer (z index)
		unsigned int number = 0;	///< element number: the block row of its equations
	};

	/*! Stencil type. */
	enum IndexGeneratorTypes {
		IGT_NONE	= 0,	///< no grid
		IGT_1D		= 1,	///< three points; elements on one grid line only
		IGT_2D		= 2,	///< five points
		IGT_3D		= 3		///< seven points
	};

	IndexGenerator() = default;
	/*! The copy builds its grid over its own elements. */
	IndexGenerator(const IndexGenerator & other);
	IndexGenerator & operator=(const IndexGenerator & other);

	/*! Copies the elements and lays them out in the grid of the given type.
		Element numbers must be 0 .. N-1 without gaps; every element has a cell of its own.
	*/
	void setElements(const std::vector<Element> & elements, IndexGeneratorTypes type);

	/*! Creates the elements of a full nx x ny x nz box and calls setElements().
		The type used is the larger of 'type' and the number of directions with more
		than one element; a box that extends in z is always given type 3.
		The direction with the fewest elements runs fastest in the numbering, ties
		in the order x, y, z.
	*/
	void createCartesianGrid(unsigned int nx, unsigned int ny, unsigned int nz, IndexGeneratorTypes type);

	/*! Element-index table for q equations per element: q*N rows of m = q*S slots
		(S = 3, 5, 7 for types 1, 2, 3), each row sorted, surplus slots repeating the
		last real column. m is returned also for an empty table.
	*/
	void generateSparseMatrixMappings(std::vector<unsigned int> & indices, unsigned int & elementsPerRow,
									  unsigned int q) const;

	/*! Compressed-row tables for q equations per element; the element list must be
		ordered by number.
	*/
	void generateSparseMatrixMappingsCSR(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja,
										 unsigned int q) const;

	/*! Types 1 and 2: the element numbers in x-line order (row by row) and in y-line
		order (column by column). Type 3 writes nothing.
	*/
	void generateADIMappings(std::vector<unsigned int> & xOrder, std::vector<unsigned int> & yOrder) const;

	/*! Expands an element-level table of m slots per row to q equations per element;
		the result equals generateSparseMatrixMappings() for q.
	*/
	static void scaleSparseMatrixIndexVector(const std::vector<unsigned int> & src, unsigned int m,
											 unsigned int q, std::vector<unsigned int> & dst);

	/*! Prints the element numbers of the grid of the given type, each cell in a field of
		the given width (a blank for an empty cell); type 3 prints its layers separated by
		a "======" line.
	*/
	void dumpGrid(std::ostream & out, unsigned int width, IndexGeneratorTypes type) const;

	/*! The generator's copy of the elements. */
	const std::vector<Element> & elements() const { return m_elements; }
	IndexGeneratorTypes type() const { return m_type; }

private:
	/*! Neighbour of e in direction dir (0: x-1, 1: x+1, 2: y-1, 3: y+1, 4: z-1, 5: z+1), or null. */
	const Element * neighbor(const Element & e, unsigned int dir) const;
	/*! Number of neighbour directions of the current type (2D grids: 4, type 3: 6, else 0). */
	unsigned int directionCount() const;

	/*! The elements. */
	std::vector<Element>						m_elements;
	/*! Types 1 and 2: cell (row j, column i), null where no element. */
	std::vector< std::vector<Element *> >		m_grid2D;
	/*! Types 1 and 2: largest j + 1. */
	unsigned int								m_gridRows = 0;
	/*! Types 1 and 2: largest i + 1. */
	unsigned int								m_gridCols = 0;
	/*! Type 3: cell (i, j, k). */
	KOR::matrix_3d<Element *>					m_grid3D;
	/*! The type given to setElements(). */
	IndexGeneratorTypes							m_type = IGT_NONE;
};

} // namespace KORNUM

#endif // KORNUM_IndexGeneratorH
