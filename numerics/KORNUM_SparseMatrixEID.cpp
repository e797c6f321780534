/*
 * Keeps a sparse matrix in rows of equal width and passes the product, the factorisation and the
 * solution to C kernels. resize(), deserialize() and recreate() each finish with updateRowSplit(),
 * so that the row positions belong to the index table now stored. ilu() overwrites the values that
 * multiply() and value() read, so a product with the unfactorised matrix has to come first, and
 * backsolveILU() has to come after ilu(). Element access goes through findSlot(), which reports an
 * absent entry by returning the slot count.
 */
#include "KORNUM_SparseMatrixEID.h"

#include <algorithm>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>

#include "KORNUMC_sparse_matrix.h"
#include "KORNUM_RecordIO.h"

namespace KORNUM {

namespace {

// The value -1 takes on conversion to unsigned int. resize() tests for it by name because, as the
// largest index, it would otherwise pass as one more increasing column.
const unsigned int INVALID_INDEX = std::numeric_limits<unsigned int>::max();

} // namespace


void SparseMatrixEID::resize(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices) {
	const char * const FUNC_ID = "[SparseMatrixEID::resize]";
	// the slot count must fit the 32-bit positions of storageIndex() and the int dimensions of the kernels
	if (n == 0 || elementsPerRow == 0
		|| static_cast<unsigned long long>(n) * elementsPerRow > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
	{
		throw KOR::Exception("Invalid input in n or elementsPerRow.", FUNC_ID);
	}

	m_n = n;
	m_elementsPerRow = elementsPerRow;
	const std::size_t size = static_cast<std::size_t>(n) * elementsPerRow;
	// Values are kept by position, not by (i,j). Going from 3 to 5 slots per row, position 3
	// changes from row 1, slot 0 to row 0, slot 3.
	m_data.resize(size, 0.0);
	m_index.resize(size);

	if (indices == nullptr) {
		std::fill(m_index.begin(), m_index.end(), 0u);
		updateRowSplit();
		return;
	}
	std::copy(indices, indices + size, m_index.begin());

	// Each row may rise strictly until the first repeated index; from there on the index must stay
	// the same. {2,5,7,7,7} passes, while {2,5,5,7} throws at its last slot.
	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int * row = m_index.data() + static_cast<std::size_t>(i) * elementsPerRow;
		bool surplus = false;
		for (unsigned int k = 0; k < elementsPerRow; ++k) {
			if (row[k] == INVALID_INDEX)
				throw KOR::Exception("Invalid index array, use of -1 is not allowed (anylonger).", FUNC_ID);
			if (k == 0)
				continue;
			if (surplus) {
				if (row[k] != row[k - 1])
					throw KOR::Exception("Invalid index array, once an invalid (double) column matrix has found, "
										 "all following column indices must be the same.", FUNC_ID);
			}
			else if (row[k] < row[k - 1]) {
				throw KOR::Exception("Invalid index array, column indices must increase monotonically within each matrix row.", FUNC_ID);
			}
			else if (row[k] == row[k - 1]) {
				surplus = true;
			}
		}
	}
	updateRowSplit();
}


void SparseMatrixEID::updateRowSplit() {
	// Cleared first, so that the early return leaves the vector empty, which sends backsolveILU()
	// to the plain kernel.
	m_rowSplit.clear();
	const std::size_t m = m_elementsPerRow;
	for (std::size_t i = 0; i < m_n; ++i)
		for (std::size_t k = 1; k < m; ++k)
			if (m_index[i * m + k] < m_index[i * m + k - 1])
				return;	// an unsorted restored table: the plain kernel serves it
	m_rowSplit.resize(2 * static_cast<std::size_t>(m_n));
	if (m_n > 0)
		kornum_spmat_eid_row_split(static_cast<int>(m_n), static_cast<int>(m_elementsPerRow), m_index.data(),
								   m_rowSplit.data());
}


// Row i must exist; it is not checked here. In a row {1,4,6,6}, column 6 is found in slot 2, and
// the search for column 5 ends at slot 2 because slot 3 repeats it.
std::size_t SparseMatrixEID::findSlot(unsigned int i, unsigned int j) const {
	const std::size_t m = m_elementsPerRow;
	const std::size_t start = i * m;
	for (std::size_t k = 0; k < m; ++k) {
		const unsigned int col = m_index[start + k];
		if (col == j)
			return start + k;
		// The test for the last slot must come first, as it keeps the look-ahead from reading the
		// next row or past the end of the array.
		if (k + 1 == m || m_index[start + k + 1] == col)
			break;	// last slot, or the surplus slots begin
	}
	return static_cast<std::size_t>(m_n) * m;
}


// A row without a diagonal slot is left unchanged. Stopping at the first match matters: in row 7
// with {5,7,7}, a second 1.0 in the surplus slot would count twice in multiply().
void SparseMatrixEID::addIdentityMatrix() {
	const std::size_t m = m_elementsPerRow;
	for (unsigned int i = 0; i < m_n; ++i) {
		const std::size_t start = i * m;
		for (std::size_t k = 0; k < m; ++k) {
			if (m_index[start + k] == i) {
				m_data[start + k] += 1.0;
				break;
			}
		}
	}
}


double & SparseMatrixEID::operator()(unsigned int i, unsigned int j) {
	std::size_t pos = findSlot(i, j);
	if (pos == m_data.size())
		throw KOR::Exception(KOR::FormatString("Index out of range. No element at (%1,%2) in sparsity pattern.").arg(i).arg(j),
							 "[SparseMatrixEID::setValue]");
	return m_data[pos];
}


// An absent entry is a structural zero here, where operator() throws instead.
double SparseMatrixEID::value(unsigned int i, unsigned int j) const {
	std::size_t pos = findSlot(i, j);
	return pos == m_data.size() ? 0.0 : m_data[pos];
}


// Scans the whole row, so it can differ from findSlot() in an unsorted table: in {3,3,5}, column 5
// is found in slot 2, while findSlot() stops at the repeated 3.
unsigned int SparseMatrixEID::storageIndex(unsigned int i, unsigned int j) const {
	const std::size_t m = m_elementsPerRow;
	const std::size_t start = i * m;
	for (std::size_t k = 0; k < m; ++k)
		if (m_index[start + k] == j)
			return static_cast<unsigned int>(start + k);
	return m_n * m_elementsPerRow;
}


void SparseMatrixEID::multiply(const double * b, double * res) const {
	kornum_spmat_eid_multiply(static_cast<int>(m_n), static_cast<int>(m_elementsPerRow),
							  m_index.data(), m_data.data(), b, res);
}


// Only values change, so the row positions, which depend on the indices alone, stay valid.
int SparseMatrixEID::ilu() {
	return kornum_spmat_eid_ilu(static_cast<int>(m_n), static_cast<int>(m_elementsPerRow),
								m_index.data(), m_data.data());
}


void SparseMatrixEID::backsolveILU(double * b) const {
	if (m_rowSplit.size() == 2 * static_cast<std::size_t>(m_n)) {
		kornum_spmat_eid_backsolve_split(static_cast<int>(m_n), static_cast<int>(m_elementsPerRow),
										 m_index.data(), m_data.data(), m_rowSplit.data(), b);
		return;
	}
	kornum_spmat_eid_backsolve(static_cast<int>(m_n), static_cast<int>(m_elementsPerRow),
							   m_index.data(), m_data.data(), b);
}


// The 17 bytes are 1 for the type code and 4 each for n, m and the two vector counts. With n=3 and
// m=2 the total is 17 + 48 + 24 = 89.
std::size_t SparseMatrixEID::serializationSize() const {
	return 17 + 8 * m_data.size() + 4 * m_index.size();
}


// deserialize() and recreate() read in this same order. The row positions are not written, since
// they follow from the indices.
void SparseMatrixEID::serialize(void *& cursor) const {
	record_io::put<unsigned char>(cursor, TYPE_CODE);
	record_io::put<unsigned int>(cursor, m_n);
	record_io::put<unsigned int>(cursor, m_elementsPerRow);
	KOR::serialize_vector(cursor, m_data);
	KOR::serialize_vector(cursor, m_index);
}


bool SparseMatrixEID::indicesInRange() const {
	for (unsigned int idx : m_index)
		if (idx >= m_n)
			return false;
	return true;
}


void SparseMatrixEID::deserialize(void *& cursor) {
	const char * const FUNC_ID = "[SparseMatrixEID::deserialize]";
	record_io::takeType(cursor, TYPE_CODE, FUNC_ID);
	unsigned int n = record_io::take<unsigned int>(cursor);
	unsigned int m = record_io::take<unsigned int>(cursor);
	if (n != m_n || m != m_elementsPerRow)
		throw KOR::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).", FUNC_ID);
	// Dropped before the arrays are replaced, so that a throw below cannot leave positions of the
	// old table behind.
	m_rowSplit.clear();
	KOR::deserialize_vector(cursor, m_data);
	KOR::deserialize_vector(cursor, m_index);
	// the kernels index vectors with the stored column indices
	if (!indicesInRange())
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	updateRowSplit();
}


void SparseMatrixEID::recreate(void *& cursor) {
	const char * const FUNC_ID = "[SparseMatrixEID::recreate]";
	record_io::takeType(cursor, TYPE_CODE, FUNC_ID);
	m_rowSplit.clear();
	m_n = record_io::take<unsigned int>(cursor);
	m_elementsPerRow = record_io::take<unsigned int>(cursor);
	// every count is checked before anything is allocated with it
	const unsigned long long size = static_cast<unsigned long long>(m_n) * m_elementsPerRow;
	// The product needs 64 bits: 70000 * 70000 would wrap to 605032704 in 32 bits and pass the
	// limit. An empty matrix must have both counts 0.
	if (size > static_cast<unsigned long long>(std::numeric_limits<int>::max())
		|| (m_n == 0) != (m_elementsPerRow == 0))
	{
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	}
	if (record_io::peek<unsigned int>(cursor) != size)
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	KOR::recreate_vector(cursor, m_data);
	if (record_io::peek<unsigned int>(cursor) != size)
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	KOR::recreate_vector(cursor, m_index);
	if (!indicesInRange())
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	updateRowSplit();
}

} // namespace KORNUM
