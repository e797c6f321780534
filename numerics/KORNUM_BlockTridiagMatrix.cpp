/*
 * Stores a block tridiagonal matrix in one contiguous value array and maps scalar indices to its
 * blocks, while the C kernels do the factorisation and substitution. A pointer table splits the
 * array into n blocks L, then n blocks D, then n blocks U, and has to be rebuilt whenever the
 * array may have moved or the shape changed. Filling the matrix comes first, then lu(), which
 * overwrites it with its factors, then backsolve() for each right-hand side. An empty pivot array
 * selects the kernels without pivoting, in both steps alike.
 */
#include "KORNUM_BlockTridiagMatrix.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "KORNUMC_dense_matrix.h"
#include "KORNUMC_tridiag_matrix.h"
#include "KORNUM_RecordIO.h"

namespace KORNUM {

namespace {

const unsigned char BTRIDIAG_MATRIX_TYPE = 6;

/*! True when n blocks of size m can be stored and addressed: m*m and the full
	dimension n*m fit 32 bits, n and m fit the kernels' int arguments, and the
	3*n*m*m values fit the address space.
*/
bool addressableShape(unsigned int n, unsigned int m) {
	if (n > static_cast<unsigned int>(INT_MAX) || m > static_cast<unsigned int>(INT_MAX))
		return false;
	// The largest block size that passes is 65535, since 65535*65535 = 4294836225 fits 32 bits and
	// 65536*65536 does not. resize() relies on this when it squares the block size in unsigned
	// int.
	const std::uint64_t m2 = static_cast<std::uint64_t>(m)*m;
	if (m2 > std::numeric_limits<unsigned int>::max())
		return false;
	if (static_cast<std::uint64_t>(n)*m > std::numeric_limits<unsigned int>::max())
		return false;
	// Blocks of size 0 hold no values, and the division below would divide by zero.
	if (m2 == 0)
		return true;
	// Dividing the limit instead of multiplying n by 3*m2 keeps the test itself from overflowing.
	// The factor 2 holds the array to at most half of the range of size_t in bytes.
	const std::uint64_t maxValues = std::numeric_limits<std::size_t>::max()/(2*sizeof(double));
	return n <= maxValues/(3*m2);
}

} // namespace


BlockTridiagMatrix::BlockTridiagMatrix(const BlockTridiagMatrix & other) :
	m_nblocks(other.m_nblocks),
	m_blocksize(other.m_blocksize),
	m_blocksizeSquared(other.m_blocksizeSquared),
	m_data(other.m_data),
	m_pivots(other.m_pivots)
{
	// The copied values lie in a new buffer, so the pointers are derived from it and not taken
	// from the source.
	setBlockPointers();
}


// Delegates to the move assignment, which leaves the source as an empty 0 x 0 matrix.
BlockTridiagMatrix::BlockTridiagMatrix(BlockTridiagMatrix && other) noexcept {
	*this = std::move(other);
}


BlockTridiagMatrix & BlockTridiagMatrix::operator=(BlockTridiagMatrix && other) noexcept {
	if (this == &other)
		return *this;
	// moving a vector keeps its buffer, so the block pointers stay valid
	m_nblocks = std::exchange(other.m_nblocks, 0u);
	m_blocksize = std::exchange(other.m_blocksize, 0u);
	m_blocksizeSquared = std::exchange(other.m_blocksizeSquared, 0u);
	m_data = std::exchange(other.m_data, std::vector<double>());
	m_blocks = std::exchange(other.m_blocks, std::vector<double*>());
	m_pivots = std::exchange(other.m_pivots, std::vector<long>());
	return *this;
}


BlockTridiagMatrix & BlockTridiagMatrix::operator=(const BlockTridiagMatrix & other) {
	if (this == &other)
		return *this;
	// The pivot sizes are compared too, because an empty pivot array stands for factors without
	// pivoting and has to be carried over as such. The size of the pointer table shows that it has
	// been set up for this shape.
	if (m_nblocks == other.m_nblocks && m_blocksize == other.m_blocksize
		&& m_data.size() == other.m_data.size() && m_pivots.size() == other.m_pivots.size()
		&& m_blocks.size() == 3*static_cast<std::size_t>(m_nblocks))
	{
		// same shape: copy into the existing arrays, the block pointers stay valid
		std::copy(other.m_data.begin(), other.m_data.end(), m_data.begin());
		std::copy(other.m_pivots.begin(), other.m_pivots.end(), m_pivots.begin());
		return *this;
	}
	m_data = other.m_data;
	m_pivots = other.m_pivots;
	m_nblocks = other.m_nblocks;
	m_blocksize = other.m_blocksize;
	m_blocksizeSquared = other.m_blocksizeSquared;
	// Needs the new dimensions and the final buffer, so it comes after all the assignments above.
	setBlockPointers();
	return *this;
}


// Block k starts k*m*m values into the array. With 4 blocks of size 2, D1 is entry 4 + 1 = 5 and
// starts at value 20. For m = 1 this is exactly the scalar storage a, b, c that the kernels
// expect.
void BlockTridiagMatrix::setBlockPointers() {
	const std::size_t count = 3*static_cast<std::size_t>(m_nblocks);
	m_blocks.resize(count);
	double * p = m_data.data();
	for (std::size_t k = 0; k < count; ++k)
		m_blocks[k] = p + k*m_blocksizeSquared;
}


// The shape is checked before any member changes, so a rejected size leaves the matrix as it was.
// Old values keep their flat position, not their (i,j), and added ones are 0. The pivot array gets
// n*m entries, so lu() pivots after a resize with non-zero dimensions.
void BlockTridiagMatrix::resize(unsigned int nblocks, unsigned int blocksize) {
	if (!addressableShape(nblocks, blocksize))
		throw KOR::Exception(KOR::FormatString("Block-tridiagonal matrix too large (nblocks = %1, blocksize = %2).")
			.arg(nblocks).arg(blocksize), "[BlockTridiagMatrix::resize]");
	m_nblocks = nblocks;
	m_blocksize = blocksize;
	m_blocksizeSquared = blocksize*blocksize;
	m_data.resize(3*static_cast<std::size_t>(nblocks)*m_blocksizeSquared);
	m_pivots.resize(static_cast<std::size_t>(nblocks)*blocksize);
	setBlockPointers();
}


void BlockTridiagMatrix::setZero() {
	std::fill(m_data.begin(), m_data.end(), 0.0);
}


// Finds the storage of (i,j) on the three block diagonals, or null outside them; the corner blocks
// count as outside. With 4 blocks of size 2, element (5,2) lies in block (2,1), local row 1,
// column 0, hence at L2 + 1.
const double * BlockTridiagMatrix::elementInBand(unsigned int i, unsigned int j) const {
	const unsigned int m = m_blocksize;
	if (m == 0)
		return nullptr;
	const unsigned int bi = i/m;
	const unsigned int bj = j/m;
	if (bi >= m_nblocks || bj >= m_nblocks)
		return nullptr;
	const std::size_t pos = (i % m) + static_cast<std::size_t>(m)*(j % m);
	if (bi == bj)
		return m_blocks[m_nblocks + bi] + pos;
	if (bi == bj + 1)
		return m_blocks[bi] + pos;
	if (bj == bi + 1)
		return m_blocks[2*static_cast<std::size_t>(m_nblocks) + bi] + pos;
	return nullptr;
}


// Extends elementInBand() by the two corner blocks, which only write() shows.
const double * BlockTridiagMatrix::storedElement(unsigned int i, unsigned int j) const {
	const double * p = elementInBand(i, j);
	if (p != nullptr)
		return p;
	const unsigned int m = m_blocksize;
	if (m == 0)
		return nullptr;
	const unsigned int bi = i/m;
	const unsigned int bj = j/m;
	if (bi >= m_nblocks || bj >= m_nblocks)
		return nullptr;
	const std::size_t pos = (i % m) + static_cast<std::size_t>(m)*(j % m);
	if (bi == 0 && bj == 2)
		return m_blocks[0] + pos;												// corner L0
	// Adding 3 to bj avoids the unsigned wrap of m_nblocks - 3 for fewer than three blocks. With 4
	// blocks this is block (3,1), held in the last pointer, entry 11.
	if (bi == m_nblocks - 1 && bj + 3 == m_nblocks)
		return m_blocks[3*static_cast<std::size_t>(m_nblocks) - 1] + pos;		// corner U(n-1)
	return nullptr;
}


// Corner elements read as 0 here even when their blocks hold values.
double BlockTridiagMatrix::value(unsigned int i, unsigned int j) const {
	const double * p = elementInBand(i, j);
	return p != nullptr ? *p : 0.0;
}


// Throws where value() returns 0, since there is no band element to refer to; this includes the
// corners.
double & BlockTridiagMatrix::operator()(unsigned int i, unsigned int j) {
	const double * p = elementInBand(i, j);
	if (p == nullptr)
		throw KOR::Exception(KOR::FormatString("Invalid index (%1,%2) for block-tridiagonal matrix with nblocks = %3 "
			"and blocksize = %4").arg(i).arg(j).arg(m_nblocks).arg(m_blocksize), "[BlockTridiagMatrix::operator()]");
	return *const_cast<double *>(p);
}


// Returns -1 for a shape the kernels cannot factorise, otherwise their result: 0, or the 1-based
// block row with a zero pivot.
int BlockTridiagMatrix::lu() {
	if (m_nblocks < 4 || m_blocksize == 0)
		return -1;
	const int n = static_cast<int>(m_nblocks);
	const int m = static_cast<int>(m_blocksize);
	double * const * L = m_blocks.data();
	double * const * D = L + m_nblocks;
	double * const * U = D + m_nblocks;
	if (!m_pivots.empty())
		return kornum_btridiag_LU_pivot(n, m, L, D, U, m_pivots.data());
	return kornum_btridiag_LU(n, m, L, D, U);
}


// Leaves b unchanged for the shapes that lu() rejects with -1. The pivot array must be empty or
// filled just as it was in lu(), as it decides which kernel reads the factors.
void BlockTridiagMatrix::backsolve(double * b) const {
	if (m_nblocks < 4 || m_blocksize == 0)
		return;
	const int n = static_cast<int>(m_nblocks);
	const int m = static_cast<int>(m_blocksize);
	double * const * L = m_blocks.data();
	double * const * D = L + m_nblocks;
	double * const * U = D + m_nblocks;
	if (!m_pivots.empty())
		kornum_btridiag_backsolve_pivot(n, m, L, D, U, m_pivots.data(), b);
	else
		kornum_btridiag_backsolve(n, m, L, D, U, b);
}


// The matrix holds its factors afterwards, so further right-hand sides go to backsolve() directly.
// A shape rejected by lu() throws here as well.
void BlockTridiagMatrix::solveEquationSystem(double * b) {
	if (lu() != 0)
		throw KOR::Exception("Error solving equation system, encountered zero diagonal.",
							 "[BlockTridiagMatrix::solveEquationSystem]");
	backsolve(b);
}


// Uses the unfactorised values and leaves out the corners. x and y must not overlap, because block
// row k reads block k-1 of x after block k-1 of y has been written.
void BlockTridiagMatrix::multiply(const double * x, double * y) const {
	const std::size_t nb = m_nblocks;
	const int m = static_cast<int>(m_blocksize);
	if (nb == 0 || m == 0)
		return;
	if (m == 1) {
		kornum_tridiag_vec_mult(static_cast<int>(nb), m_data.data(), x, y);
		return;
	}
	const std::size_t M = m_blocksize;
	double * const * L = m_blocks.data();
	double * const * D = L + nb;
	double * const * U = D + nb;

	// y is not cleared beforehand, so each block row starts with the plain product and adds the
	// others. The first row has no L block and the last no U block, as those slots hold the
	// corners.
	kornum_dense_vec_mult(m, D[0], x, y);
	if (nb == 1)
		return;
	kornum_dense_vec_mult_add(m, U[0], x + M, y);
	for (std::size_t k = 1; k < nb - 1; ++k) {
		const double * xk = x + k*M;
		double * yk = y + k*M;
		kornum_dense_vec_mult(m, L[k], xk - M, yk);
		kornum_dense_vec_mult_add(m, D[k], xk, yk);
		kornum_dense_vec_mult_add(m, U[k], xk + M, yk);
	}
	const double * xl = x + (nb - 1)*M;
	double * yl = y + (nb - 1)*M;
	kornum_dense_vec_mult(m, L[nb - 1], xl - M, yl);
	kornum_dense_vec_mult_add(m, D[nb - 1], xl, yl);
}


std::size_t BlockTridiagMatrix::serializationSize() const {
	// One type byte and two 4-byte dimensions precede the values; the pivots are not part of the
	// record.
	return 9 + 8*m_data.size();
}


void BlockTridiagMatrix::serialize(void *& cursor) const {
	record_io::put(cursor, BTRIDIAG_MATRIX_TYPE);
	record_io::put(cursor, m_nblocks);
	record_io::put(cursor, m_blocksize);
	record_io::putArray(cursor, m_data.data(), m_data.size());
}


void BlockTridiagMatrix::deserialize(void *& cursor) {
	const char * const FUNC_ID = "[BlockTridiagMatrix::deserialize]";
	record_io::takeType(cursor, BTRIDIAG_MATRIX_TYPE, FUNC_ID);
	const unsigned int n = record_io::take<unsigned int>(cursor);
	const unsigned int m = record_io::take<unsigned int>(cursor);
	if (n != m_nblocks || m != m_blocksize)
		throw KOR::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).", FUNC_ID);
	// Fills the existing buffer, so the block pointers stay valid; the pivots keep their previous
	// contents.
	record_io::takeArray(cursor, m_data.data(), m_data.size());
}


void BlockTridiagMatrix::recreate(void *& cursor) {
	const char * const FUNC_ID = "[TridiagMatrix::recreate]";
	record_io::takeType(cursor, BTRIDIAG_MATRIX_TYPE, FUNC_ID);
	const unsigned int n = record_io::take<unsigned int>(cursor);
	const unsigned int m = record_io::take<unsigned int>(cursor);
	// Rejects an impossible shape before resize() allocates or changes anything.
	if (!addressableShape(n, m))
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	resize(n, m);
	record_io::takeArray(cursor, m_data.data(), m_data.size());
}


void BlockTridiagMatrix::write(std::ostream & out, const double * b, bool listForm, unsigned int width,
							   const std::string & matrixName, const std::string & vectorName) const
{
	const std::streamsize w = width != 0 ? static_cast<std::streamsize>(width) - 1 : 10;
	auto aligned = [&out, w](const auto & v) {
		// The stream resets its width after each formatted output, so it is set anew for every
		// item.
		out.width(w);
		out.setf(std::ios_base::right, std::ios_base::adjustfield);
		out << v;
	};
	const unsigned int N = m_nblocks*m_blocksize;

	if (!listForm) {
		for (unsigned int i = 0; i < N; ++i) {
			out << "[ ";
			for (unsigned int j = 0; j < N; ++j) {
				// Corner blocks appear with their stored values, and a dot marks positions without
				// storage.
				const double * p = storedElement(i, j);
				if (p != nullptr)
					aligned(*p);
				else
					aligned(".");
				out << " ";
			}
			out << "]";
			if (b != nullptr) {
				out << "  [ ";
				aligned(b[i]);
				out << " ]";
			}
			out << "\n" << std::flush;
		}
		out << "\n" << std::flush;
		return;
	}

	out << ">format(" << static_cast<unsigned int>(w) << ",0);" << "\n" << std::flush;
	out << ">" << matrixName << ":=[ " << "\n" << std::flush;
	for (unsigned int i = 0; i < N; ++i) {
		for (unsigned int j = 0; j < N; ++j) {
			if (j != 0)
				out << ",";
			const double * p = storedElement(i, j);
			if (p != nullptr)
				aligned(*p);
			else
				aligned("0");
		}
		// Semicolons separate rows and commas the columns, so the last row gets none.
		if (i + 1 < N)
			out << ";" << "\n" << std::flush;
	}
	out << "];" << "\n" << std::flush;
	out << "\n" << std::flush;
	if (b != nullptr) {
		out << ">" << vectorName << ":= [";
		for (unsigned int i = 0; i < N; ++i) {
			if (i != 0)
				out << "; ";
			out << b[i];
		}
		out << "];\n";
	}
}

} // namespace KORNUM
