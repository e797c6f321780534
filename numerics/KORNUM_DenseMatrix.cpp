#include "KORNUM_DenseMatrix.h"

#include <cstdint>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_InputOutput.h>

#include "KORNUMC_dense_matrix.h"
#include "KORNUM_RecordIO.h"

namespace KORNUM {

namespace {

const unsigned char DENSE_MATRIX_TYPE = 1;

/*! True when the pivot record at p holds n entries, each a row index below n. */
bool validPivotRecord(const void * p, unsigned int n) {
	if (record_io::peek<unsigned int>(p) != n)
		return false;
	for (unsigned int k = 0; k < n; ++k) {
		long piv = record_io::peek<long>(p, sizeof(unsigned int) + k*sizeof(long));
		if (piv < 0 || piv >= static_cast<long>(n))
			return false;
	}
	return true;
}

} // namespace


void DenseMatrix::resize(unsigned int n) {
	m_n = n;
	m_data.resize(static_cast<std::size_t>(n)*n);
	m_pivots.resize(n);
	// pivots of an earlier, larger factorisation that are no row index now would make
	// backsolve() write outside b and the restart record unreadable: no interchange there
	for (unsigned int k = 0; k < n; ++k)
		if (m_pivots[k] < 0 || m_pivots[k] >= static_cast<long>(n))
			m_pivots[k] = k;
}


void DenseMatrix::swap(DenseMatrix & other) noexcept {
	m_data.swap(other.m_data);
	std::swap(m_n, other.m_n);
	m_pivots.swap(other.m_pivots);
}


int DenseMatrix::lu() {
	return kornum_dense_LU_pivot(static_cast<int>(m_n), m_data.data(), m_pivots.data());
}


void DenseMatrix::backsolve(double * b) const {
	kornum_dense_backsolve_pivot(static_cast<int>(m_n), m_data.data(), m_pivots.data(), b);
}


void DenseMatrix::multiply(const double * x, double * y) const {
	kornum_dense_vec_mult(static_cast<int>(m_n), m_data.data(), x, y);
}


std::size_t DenseMatrix::serializationSize() const {
	return 13 + 8*(m_data.size() + m_n);
}


void DenseMatrix::serialize(void *& cursor) const {
	record_io::put(cursor, DENSE_MATRIX_TYPE);
	record_io::put(cursor, m_n);
	KOR::serialize_vector(cursor, m_data);
	KOR::serialize_vector(cursor, m_pivots);
}


void DenseMatrix::deserialize(void *& cursor) {
	const char * const FUNC_ID = "[DenseMatrix::deserialize]";
	record_io::takeType(cursor, DENSE_MATRIX_TYPE, FUNC_ID);
	if (record_io::take<unsigned int>(cursor) != m_n)
		throw KOR::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).", FUNC_ID);
	// the pivots are row indices for backsolve(): reject out-of-range ones before anything is copied
	if (record_io::peek<unsigned int>(cursor) == m_data.size()) {
		const void * pivotRecord = static_cast<const char *>(cursor) + 4 + 8*m_data.size();
		if (record_io::peek<unsigned int>(pivotRecord) == m_n && !validPivotRecord(pivotRecord, m_n))
			throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	}
	KOR::deserialize_vector(cursor, m_data);
	KOR::deserialize_vector(cursor, m_pivots);
}


void DenseMatrix::recreate(void *& cursor) {
	const char * const FUNC_ID = "[DenseMatrix::recreate]";
	record_io::takeType(cursor, DENSE_MATRIX_TYPE, FUNC_ID);
	const unsigned int n = record_io::take<unsigned int>(cursor);
	// counts are checked before anything is allocated: n*n must fit the 32-bit count of the value record
	const std::uint64_t valueCount = static_cast<std::uint64_t>(n)*n;
	if (valueCount > std::numeric_limits<unsigned int>::max()
		|| record_io::peek<unsigned int>(cursor) != valueCount)
	{
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	}
	const void * pivotRecord = static_cast<const char *>(cursor) + 4 + 8*valueCount;
	if (!validPivotRecord(pivotRecord, n))
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);

	DenseMatrix m;
	m.m_n = n;
	KOR::recreate_vector(cursor, m.m_data);
	KOR::recreate_vector(cursor, m.m_pivots);
	swap(m);
}


void DenseMatrix::write(std::ostream & out, const double * b, bool listForm, unsigned int width,
						const std::string & matrixName, const std::string & vectorName) const
{
	KOR::write_matrix(out, *this, b, listForm, width, matrixName, vectorName);
}

} // namespace KORNUM
