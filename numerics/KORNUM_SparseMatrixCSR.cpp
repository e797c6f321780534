/*
 * Stores a sparse matrix by rows and passes its raw arrays to the C kernels for multiplication,
 * factorisation and back substitution. A pattern enters through resize(), resizeFromEID() or
 * recreate(); values then arrive through parseFromEID(), entry access or a restart record. Entry
 * access goes through one row search, whose "not found" answer is the entry count. The
 * factorisation overwrites the values, so multiply with the matrix before ilu() and call
 * backsolveILU() after it. Records restored from a buffer are checked for consistency after
 * reading, because the kernels index with the tables directly.
 */
#include "KORNUM_SparseMatrixCSR.h"

#include <algorithm>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>

#include "KORNUMC_sparse_matrix.h"
#include "KORNUM_RecordIO.h"

namespace KORNUM {

namespace {

// The kernels take the dimension as int, so counts are limited to its range. Where n must stay
// strictly below this limit, n+1 fits as well.
const unsigned long long MAX_COUNT = static_cast<unsigned long long>(std::numeric_limits<int>::max());

/*! Pointer table of n rows over nnz entries: n+1 entries from 0, non-decreasing, ending at nnz. */
bool pointersConsistent(const std::vector<unsigned int> & p, unsigned int n, unsigned int nnz) {
	// The size is compared first, so p[0] and p[n] are read only when they exist. Widening n
	// before adding 1 prevents wrap-around.
	if (p.size() != static_cast<std::size_t>(n) + 1 || p[0] != 0 || p[n] != nnz)
		return false;
	for (unsigned int i = 0; i < n; ++i)
		if (p[i + 1] < p[i])
			return false;
	return true;
}

// An empty table passes.
bool indicesBelow(const std::vector<unsigned int> & v, unsigned int n) {
	for (unsigned int x : v)
		if (x >= n)
			return false;
	return true;
}

} // namespace


void SparseMatrixCSR::resize(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
							 const unsigned int * iaT, const unsigned int * jaT)
{
	// Empty patterns are refused here; a matrix with n = 0 comes from default construction or
	// recreate().
	if (n == 0 || nnz == 0 || n >= MAX_COUNT || nnz > MAX_COUNT)
		throw KOR::Exception("Invalid input in n or nnz.", "[SparseMatrixCSR::resize]");
	m_n = n;
	m_nnz = nnz;
	m_data.resize(nnz, 0.0);
	m_ia.assign(ia, ia + n + 1);
	m_ja.assign(ja, ja + nnz);
	// The transposed tables are kept as a pair or not at all, and the flag that selects the ilu()
	// variant is set along with them.
	if (iaT == nullptr || jaT == nullptr) {
		m_iaT.clear();
		m_jaT.clear();
		m_hasTransposedIndex = 0;
	}
	else {
		m_iaT.assign(iaT, iaT + n + 1);
		m_jaT.assign(jaT, jaT + nnz);
		m_hasTransposedIndex = 1;
	}
}


// A surplus slot is one that repeats the index just before it in the same row. With four slots,
// the row 0 2 2 2 stores columns 0 and 2 and advances the row pointer by 2. Equal indices that are
// not adjacent would be stored twice.
void SparseMatrixCSR::resizeFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices) {
	const char * const FUNC_ID = "[SparseMatrixCSR::resizeFromEID]";
	if (n == 0)
		throw KOR::Exception("Invalid input in n.", FUNC_ID);
	if (elementsPerRow == 0)
		throw KOR::Exception("Invalid input in elementsPerRow.", FUNC_ID);
	if (indices == nullptr)
		throw KOR::Exception("Invalid input in indices.", FUNC_ID);
	// The product is formed in 64 bits, so it cannot wrap before the comparison.
	if (static_cast<unsigned long long>(n) * elementsPerRow > MAX_COUNT)
		throw KOR::Exception("Invalid input in n.", FUNC_ID);

	m_n = n;
	m_ia.assign(static_cast<std::size_t>(n) + 1, 0u);
	m_ja.clear();
	m_iaT.clear();
	m_jaT.clear();
	m_hasTransposedIndex = 0;
	for (unsigned int r = 0; r < n; ++r) {
		const unsigned int * row = indices + static_cast<std::size_t>(r) * elementsPerRow;
		unsigned int count = 0;
		for (unsigned int k = 0; k < elementsPerRow; ++k) {
			// Testing k == 0 first keeps the first slot from being compared with the last slot of
			// the previous row.
			if (k == 0 || row[k] != row[k - 1]) {
				m_ja.push_back(row[k]);
				++count;
			}
		}
		m_ia[r + 1] = m_ia[r] + count;
	}
	m_nnz = static_cast<unsigned int>(m_ja.size());
	m_data.resize(m_nnz, 0.0);
}


// Skips slots by the same rule as resizeFromEID(), so the n-th kept value lands at the n-th stored
// position. Only the total count is compared with the pattern, so the caller must pass the same
// index table. Values copied before a throw stay overwritten.
void SparseMatrixCSR::parseFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices, const double * data) {
	const char * const FUNC_ID = "[SparseMatrixCSR::parseFromEID]";
	if (n != m_n || static_cast<unsigned long long>(n) * elementsPerRow < m_nnz)
		throw KOR::Exception("Wrong matrix size! Call 'resizeFromEID' before parsing!", FUNC_ID);
	if (elementsPerRow == 0)
		throw KOR::Exception("Invalid input in elementsPerRow.", FUNC_ID);
	if (indices == nullptr)
		throw KOR::Exception("Invalid input in indices.", FUNC_ID);
	if (data == nullptr)
		throw KOR::Exception("Invalid input in data.", FUNC_ID);

	unsigned int pos = 0;
	for (unsigned int r = 0; r < n; ++r) {
		const std::size_t start = static_cast<std::size_t>(r) * elementsPerRow;
		for (unsigned int k = 0; k < elementsPerRow; ++k) {
			if (k == 0 || indices[start + k] != indices[start + k - 1]) {
				// Checked before the write, since a table with more distinct slots would run past
				// the values.
				if (pos >= m_nnz)
					throw KOR::Exception("Wrong matrix size! Call 'resizeFromEID' before parsing!", FUNC_ID);
				m_data[pos++] = data[start + k];
			}
		}
	}
	// Catches the opposite case, a table with fewer distinct slots than the pattern.
	if (pos != m_nnz)
		throw KOR::Exception("Wrong matrix size! Call 'resizeFromEID' before parsing!", FUNC_ID);
}


// Counting sort by column: count the entries per column, sum the counts to start positions, then
// place the row numbers. For ia = 0 2 3 and ja = 0 1 1 the result is iaT = 0 1 3 and jaT = 0 0 1.
// The outputs must not be the input vectors, as they are reset first.
void SparseMatrixCSR::generateTransposedIndex(const std::vector<unsigned int> & ia, const std::vector<unsigned int> & ja,
											  std::vector<unsigned int> & iaT, std::vector<unsigned int> & jaT)
{
	iaT.assign(ia.size(), 0u);
	jaT.assign(ja.size(), 0u);
	if (ia.size() < 2)
		return;
	const std::size_t n = ia.size() - 1;
	if (ia[n] > ja.size())
		throw KOR::Exception("Invalid sparsity pattern: row pointers exceed the column index table.",
							 "[SparseMatrixCSR::generateTransposedIndex]");
	for (std::size_t r = 0; r < n; ++r) {
		if (ia[r + 1] < ia[r])
			throw KOR::Exception("Invalid sparsity pattern: row pointers decrease.",
								 "[SparseMatrixCSR::generateTransposedIndex]");
		for (unsigned int k = ia[r]; k < ia[r + 1]; ++k) {
			if (ja[k] >= n)
				throw KOR::Exception(KOR::FormatString("Invalid sparsity pattern: column index %1 in row %2 is not below %3.")
									 .arg(ja[k]).arg(static_cast<unsigned long>(r)).arg(static_cast<unsigned long>(n)),
									 "[SparseMatrixCSR::generateTransposedIndex]");
			// Counting one place further on makes the running sum below yield the start of each
			// column rather than its end.
			++iaT[ja[k] + 1];
		}
	}
	for (std::size_t c = 1; c <= n; ++c)
		iaT[c] += iaT[c - 1];
	// A separate copy of the column starts is advanced during placement, so iaT itself keeps the
	// final pointers.
	std::vector<unsigned int> next(iaT.begin(), iaT.end() - 1);
	for (std::size_t r = 0; r < n; ++r)
		for (unsigned int k = ia[r]; k < ia[r + 1]; ++k)
			jaT[next[ja[k]]++] = static_cast<unsigned int>(r);
	// rows were placed in increasing order already; sorting keeps the result defined for any input
	for (std::size_t c = 0; c < n; ++c)
		std::sort(jaT.begin() + iaT[c], jaT.begin() + iaT[c + 1]);
}


// Linear search that does not rely on sorted columns. Row i must be below m_n. The result m_nnz
// can stand for "absent" because valid positions end at m_nnz - 1.
unsigned int SparseMatrixCSR::findEntry(unsigned int i, unsigned int j) const {
	for (unsigned int k = m_ia[i]; k < m_ia[i + 1]; ++k)
		if (m_ja[k] == j)
			return k;
	return m_nnz;
}


// Rows without a stored diagonal are skipped silently, unlike operator(), which throws.
void SparseMatrixCSR::addIdentityMatrix() {
	for (unsigned int i = 0; i < m_n; ++i) {
		unsigned int k = findEntry(i, i);
		if (k != m_nnz)
			m_data[k] += 1.0;
	}
}


double & SparseMatrixCSR::operator()(unsigned int i, unsigned int j) {
	unsigned int k = findEntry(i, j);
	if (k == m_nnz)
		throw KOR::Exception(KOR::FormatString("Index out of range. No element at (%1,%2) in sparsity pattern.").arg(i).arg(j),
							 "[SparseMatrixCSR::operator()]");
	return m_data[k];
}


double SparseMatrixCSR::value(unsigned int i, unsigned int j) const {
	unsigned int k = findEntry(i, j);
	return k == m_nnz ? 0.0 : m_data[k];
}


unsigned int SparseMatrixCSR::storageIndex(unsigned int i, unsigned int j) const {
	return findEntry(i, j);
}


void SparseMatrixCSR::multiply(const double * b, double * res) const {
	if (m_n == 0)
		return;
	kornum_spmat_csr_multiply(static_cast<int>(m_n), m_data.data(), m_ia.data(), m_ja.data(), b, res);
}


// Replaces the matrix values by the factors; a second call would factorise the factors.
int SparseMatrixCSR::ilu() {
	if (m_n == 0)
		return 0;
	if (m_hasTransposedIndex)
		return kornum_spmat_csr_ilu_asymm(static_cast<int>(m_n), m_ia.data(), m_ja.data(),
										  m_iaT.data(), m_jaT.data(), m_data.data());
	return kornum_spmat_csr_ilu_symm(static_cast<int>(m_n), m_ia.data(), m_ja.data(), m_data.data());
}


void SparseMatrixCSR::backsolveILU(double * b) const {
	if (m_n == 0)
		return;
	kornum_spmat_csr_backsolve(static_cast<int>(m_n), m_ia.data(), m_ja.data(), m_data.data(), b);
}


std::size_t SparseMatrixCSR::serializationSize() const {
	// The fixed 29 bytes are 1 for the type code, 8 for n and nnz, and 4 for the count of each of
	// the five vectors. With n = 2, nnz = 3 and no transposed tables, this gives 29 + 24 + 4 * (3
	// + 3) = 77.
	return 29 + 8 * m_data.size() + 4 * (m_ia.size() + m_ja.size() + m_iaT.size() + m_jaT.size());
}


// The order of the fields is the record format; deserialize() and recreate() read in the same
// order. The transposed flag is not written.
void SparseMatrixCSR::serialize(void *& cursor) const {
	record_io::put<unsigned char>(cursor, TYPE_CODE);
	record_io::put<unsigned int>(cursor, m_n);
	record_io::put<unsigned int>(cursor, m_nnz);
	KOR::serialize_vector(cursor, m_data);
	KOR::serialize_vector(cursor, m_ia);
	KOR::serialize_vector(cursor, m_ja);
	KOR::serialize_vector(cursor, m_iaT);
	KOR::serialize_vector(cursor, m_jaT);
}


bool SparseMatrixCSR::patternConsistent() const {
	// An empty matrix has no pointer table at all, not one with a single 0.
	if (m_n == 0)
		return m_nnz == 0 && m_data.empty() && m_ia.empty() && m_ja.empty() && m_iaT.empty() && m_jaT.empty();
	if (m_data.size() != m_nnz || m_ja.size() != m_nnz)
		return false;
	if (!pointersConsistent(m_ia, m_n, m_nnz) || !indicesBelow(m_ja, m_n))
		return false;
	if (m_iaT.empty())
		return m_jaT.empty();
	return m_jaT.size() == m_nnz && pointersConsistent(m_iaT, m_n, m_nnz) && indicesBelow(m_jaT, m_n);
}


void SparseMatrixCSR::deserialize(void *& cursor) {
	const char * const FUNC_ID = "[SparseMatrixCSR::deserialize]";
	record_io::takeType(cursor, TYPE_CODE, FUNC_ID);
	unsigned int n = record_io::take<unsigned int>(cursor);
	unsigned int nnz = record_io::take<unsigned int>(cursor);
	// Compared before any vector is read, so a mismatch leaves the matrix unchanged, though the
	// cursor has already moved.
	if (n != m_n || nnz != m_nnz)
		throw KOR::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).", FUNC_ID);
	KOR::deserialize_vector(cursor, m_data);
	KOR::deserialize_vector(cursor, m_ia);
	KOR::deserialize_vector(cursor, m_ja);
	KOR::deserialize_vector(cursor, m_iaT);
	KOR::deserialize_vector(cursor, m_jaT);
	// the kernels index with the restored tables
	if (!patternConsistent())
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
}


// Each vector's leading count is compared with the expected one before the vector is read. Members
// are replaced as reading proceeds, so a throw leaves the matrix partly overwritten.
void SparseMatrixCSR::recreate(void *& cursor) {
	const char * const FUNC_ID = "[SparseMatrixCSR::recreate]";
	record_io::takeType(cursor, TYPE_CODE, FUNC_ID);
	m_n = record_io::take<unsigned int>(cursor);
	m_nnz = record_io::take<unsigned int>(cursor);
	// every count is checked before anything is allocated with it
	if (m_n >= MAX_COUNT || m_nnz > MAX_COUNT)
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	// The limit on m_n above keeps this sum from wrapping.
	const unsigned int pointerCount = m_n == 0 ? 0 : m_n + 1;
	if (record_io::peek<unsigned int>(cursor) != m_nnz)
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	KOR::recreate_vector(cursor, m_data);
	if (record_io::peek<unsigned int>(cursor) != pointerCount)
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	KOR::recreate_vector(cursor, m_ia);
	if (record_io::peek<unsigned int>(cursor) != m_nnz)
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	KOR::recreate_vector(cursor, m_ja);
	// The transposed pointers are optional, so 0 is accepted besides the full count; the row
	// indices that follow must then be absent too.
	unsigned int count = record_io::peek<unsigned int>(cursor);
	if (count != 0 && count != pointerCount)
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	KOR::recreate_vector(cursor, m_iaT);
	count = record_io::peek<unsigned int>(cursor);
	if (count != (m_iaT.empty() ? 0u : m_nnz))
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	KOR::recreate_vector(cursor, m_jaT);
	// Derived from the restored table, since the record carries no flag.
	m_hasTransposedIndex = m_iaT.empty() ? 0 : 1;
	if (!patternConsistent())
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
}

} // namespace KORNUM
