#ifndef KORNUM_BlockTridiagMatrixH
#define KORNUM_BlockTridiagMatrixH

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace KORNUM {

/*! Block-tridiagonal matrix of n x n blocks of size m x m, with two corner blocks.

	The values are one array of 3*n*m*m doubles: the n lower blocks L0 ... L(n-1),
	then the n diagonal blocks D0 ... D(n-1), then the n upper blocks U0 ... U(n-1),
	each block in column-major order. Block row k holds Lk at block column k-1, Dk at
	k and Uk at k+1. The slots a plain block-tridiagonal matrix leaves empty hold the
	corner blocks: L0 sits at block (0,2) and U(n-1) at block (n-1,n-3). They are
	zero after resize(); value(), operator() and multiply() do not reach them, while
	lu(), backsolve() and write() include them.

	For m = 1 the values are the scalar storage a, b, c of the tridiagonal kernels.

	The ADI solvers fill the three block diagonals through the value array, factorise
	with lu() and solve with backsolve().
*/
class BlockTridiagMatrix {
public:
	BlockTridiagMatrix() = default;
	/*! The copy's block pointers point into its own values. */
	BlockTridiagMatrix(const BlockTridiagMatrix & other);
	/*! Takes over the storage; the source is left empty. */
	BlockTridiagMatrix(BlockTridiagMatrix && other) noexcept;
	/*! Copies values and pivots; the block pointers always point into this matrix's values. */
	BlockTridiagMatrix & operator=(const BlockTridiagMatrix & other);
	/*! Takes over the storage; the source is left empty. */
	BlockTridiagMatrix & operator=(BlockTridiagMatrix && other) noexcept;

	/*! Sets n blocks of size m: 3*n*m*m values (new ones 0, remaining ones keep their
		flat position), n*m pivots and 3*n block pointers. Throws when the shape is
		too large to address.
	*/
	void resize(unsigned int nblocks, unsigned int blocksize);

	/*! Sets all values to zero. */
	void setZero();

	/*! Element (i,j) of the full matrix when it lies in a lower, diagonal or upper
		block; 0 everywhere else, the corner blocks included.
	*/
	double value(unsigned int i, unsigned int j) const;

	/*! Reference to element (i,j) under the rule of value(); throws for any other position. */
	double & operator()(unsigned int i, unsigned int j);

	/*! Block LU in place, with partial pivoting inside the diagonal blocks when the
		pivot array is not empty.
		Returns -1 for fewer than 4 blocks (or block size 0) without touching the
		matrix, 0 on success, otherwise the 1-based block row whose diagonal block has
		a zero pivot (the matrix is then partly factorised).
	*/
	int lu();

	/*! Replaces b (n*m values) by the solution, using the factors of an lu() that
		returned 0. Does nothing for fewer than 4 blocks or block size 0.
	*/
	void backsolve(double * b) const;

	/*! lu(), then backsolve(b); throws when lu() does not return 0. */
	void solveEquationSystem(double * b);

	/*! y = A*x over the three block diagonals (corners excluded); x and y must not overlap. */
	void multiply(const double * x, double * y) const;

	/*! Number of bytes written by serialize(). */
	std::size_t serializationSize() const;
	/*! Writes the record (type 6, n, m, values) at the cursor; the pivots are not stored. */
	void serialize(void *& cursor) const;
	/*! Reads the values into a matrix of the same n and m. */
	void deserialize(void *& cursor);
	/*! Reads a record and takes over its n and m. */
	void recreate(void *& cursor);

	/*! Writes the whole n*m x n*m matrix (and b, when given) as text. Positions
		without storage appear as "." in the plain form and as "0" in the list form.
	*/
	void write(std::ostream & out, const double * b = nullptr, bool listForm = false, unsigned int width = 0,
			   const std::string & matrixName = "A", const std::string & vectorName = "b") const;

	/*! Number of block rows (and block columns). */
	unsigned int			m_nblocks = 0;
	/*! Size m of a block. */
	unsigned int			m_blocksize = 0;
	/*! m*m, the number of values per block. */
	unsigned int			m_blocksizeSquared = 0;
	/*! Lower, diagonal and upper blocks, n blocks each, each block column-major. */
	std::vector<double>		m_data;
	/*! 3n pointers: entry k points at value k*m*m. */
	std::vector<double*>	m_blocks;
	/*! n*m entries; the pivots of diagonal block k are entries k*m ... k*m + m-1. */
	std::vector<long>		m_pivots;

private:
	/*! Points every block pointer into m_data. */
	void setBlockPointers();
	/*! Pointer to element (i,j) when it lies in a lower, diagonal or upper block, else null. */
	const double * elementInBand(unsigned int i, unsigned int j) const;
	/*! Pointer to element (i,j) when the text output counts it as stored (corners included), else null. */
	const double * storedElement(unsigned int i, unsigned int j) const;
};

} // namespace KORNUM

#endif // KORNUM_BlockTridiagMatrixH
