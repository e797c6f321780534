#include "KORNUM_BandMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "KORNUM_DenseMatrix.h"
#include "KORNUM_RecordIO.h"

namespace KORNUM {

namespace {

const unsigned char BAND_MATRIX_TYPE = 2;

/*! Size of the record header: type byte and four dimensions. */
const std::size_t HEADER_SIZE = 17;

/*! True when ldim = ml + smu + 1 fits 32 bits and n*ldim values can be addressed. */
bool addressableShape(unsigned int n, unsigned int ml, unsigned int smu) {
	const std::uint64_t ldim = static_cast<std::uint64_t>(ml) + smu + 1;
	if (ldim > std::numeric_limits<unsigned int>::max())
		return false;
	return static_cast<std::uint64_t>(n)*ldim <= std::numeric_limits<std::size_t>::max()/(2*sizeof(double));
}

/*! True when every band entry has storage: smu >= mu, or smu reaches the first row. */
bool bandFitsStorage(unsigned int n, unsigned int mu, unsigned int smu) {
	return smu >= mu || static_cast<std::uint64_t>(smu) + 1 >= n;
}

/*! True when all n pivots at p are row indices below n. */
bool validPivots(const void * p, unsigned int n) {
	for (unsigned int k = 0; k < n; ++k)
		if (record_io::peek<unsigned int>(p, k*sizeof(unsigned int)) >= n)
			return false;
	return true;
}

} // namespace


BandMatrix::BandMatrix(const BandMatrix & other) :
	m_n(other.m_n),
	m_mu(other.m_mu),
	m_ml(other.m_ml),
	m_smu(other.m_smu),
	m_ldim(other.m_ldim),
	m_data(other.m_data),
	m_pivots(other.m_pivots)
{
	setColumnPointers();
}


BandMatrix::BandMatrix(BandMatrix && other) noexcept {
	*this = std::move(other);
}


BandMatrix & BandMatrix::operator=(BandMatrix && other) noexcept {
	if (this == &other)
		return *this;
	// moving a vector keeps its buffer, so the column pointers stay valid
	m_n = std::exchange(other.m_n, 0u);
	m_mu = std::exchange(other.m_mu, 0u);
	m_ml = std::exchange(other.m_ml, 0u);
	m_smu = std::exchange(other.m_smu, 0u);
	m_ldim = std::exchange(other.m_ldim, 0u);
	m_cols = std::exchange(other.m_cols, std::vector<double*>());
	m_data = std::exchange(other.m_data, std::vector<double>());
	m_pivots = std::exchange(other.m_pivots, std::vector<unsigned int>());
	return *this;
}


BandMatrix & BandMatrix::operator=(const BandMatrix & other) {
	if (this == &other)
		return *this;
	m_n = other.m_n;
	m_mu = other.m_mu;
	m_ml = other.m_ml;
	m_smu = other.m_smu;
	m_ldim = other.m_ldim;
	m_data = other.m_data;
	m_pivots = other.m_pivots;
	setColumnPointers();
	return *this;
}


void BandMatrix::setColumnPointers() {
	m_cols.resize(m_n);
	double * p = m_data.data();
	for (unsigned int j = 0; j < m_n; ++j)
		m_cols[j] = p + static_cast<std::size_t>(j)*m_ldim;
}


void BandMatrix::resize(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu) {
	const char * const FUNC_ID = "[BandMatrix::resize]";
	if (!bandFitsStorage(n, mu, smu))
		throw KOR::Exception(KOR::FormatString("Storage upper band width (smu = %1) is smaller than upper band width "
			"(mu = %2).").arg(smu).arg(mu), FUNC_ID);
	if (!addressableShape(n, ml, smu))
		throw KOR::Exception(KOR::FormatString("Band matrix too large (n = %1, ml = %2, smu = %3).")
			.arg(n).arg(ml).arg(smu), FUNC_ID);
	m_n = n;
	m_mu = mu;
	m_ml = ml;
	m_smu = smu;
	m_ldim = ml + smu + 1;
	m_data.resize(static_cast<std::size_t>(n)*m_ldim);
	m_pivots.resize(n);
	// pivots of an earlier, larger factorisation that are no row index now would make
	// backsolve() write outside b and the restart record unreadable: no interchange there
	for (unsigned int k = 0; k < n; ++k)
		if (m_pivots[k] >= n)
			m_pivots[k] = k;
	setColumnPointers();
}


double BandMatrix::value(unsigned int i, unsigned int j) const {
	// inside the band when j - mu <= i <= j + ml
	const std::int64_t d = static_cast<std::int64_t>(i) - j;
	if (d < -static_cast<std::int64_t>(m_mu) || d > static_cast<std::int64_t>(m_ml))
		return 0.0;
	return m_cols[j][static_cast<std::int64_t>(m_smu) + d];
}


long BandMatrix::lu() {
	const char * const FUNC_ID = "[BandMatrix::lu]";
	if (m_n == 0)
		throw KOR::Exception("Matrix is empty.", FUNC_ID);
	if (m_pivots.size() != m_n)
		throw KOR::Exception(KOR::FormatString("Mismatching sizes of matrix (n = %1) and pivots vector (size = %2).")
			.arg(m_n).arg(static_cast<unsigned long>(m_pivots.size())), FUNC_ID);

	const std::ptrdiff_t n = m_n;
	const std::ptrdiff_t ml = m_ml;
	const std::ptrdiff_t smu = m_smu;
	const std::ptrdiff_t mu = m_mu;
	const std::ptrdiff_t ldim = m_ldim;
	// column j starts at m_data + j*ldim, where every column pointer points
	double * const data = m_data.data();
	unsigned int * pivots = m_pivots.data();

	// clear the fill-in rows on top of every column
	if (smu > mu) {
		for (std::ptrdiff_t j = 0; j < n; ++j)
			std::fill(data + j*ldim, data + j*ldim + (smu - mu), 0.0);
	}

	for (std::ptrdiff_t k = 0; k < n - 1; ++k) {
		// colk[i - k] is element (i,k); colj[i - j] element (i,j) below
		double * colk = data + k*ldim + smu;
		const std::ptrdiff_t last = std::min(n - 1, k + ml);

		// pivot search; strict comparison keeps the first maximum
		std::ptrdiff_t l = k;
		double maxAbs = std::fabs(colk[0]);
		for (std::ptrdiff_t i = k + 1; i <= last; ++i) {
			const double a = std::fabs(colk[i - k]);
			if (a > maxAbs) {
				maxAbs = a;
				l = i;
			}
		}
		pivots[k] = static_cast<unsigned int>(l);
		if (colk[l - k] == 0.0)
			return static_cast<long>(k + 1);

		if (l != k)
			std::swap(colk[l - k], colk[0]);

		// negated multipliers
		const double mult = -1.0/colk[0];
		for (std::ptrdiff_t i = k + 1; i <= last; ++i)
			if (colk[i - k] != 0.0)
				colk[i - k] *= mult;

		const std::ptrdiff_t lastCol = std::min(n - 1, k + smu);
		for (std::ptrdiff_t j = k + 1; j <= lastCol; ++j) {
			double * colj = data + j*ldim + smu;
			const double t = colj[l - j];
			if (l != k) {
				colj[l - j] = colj[k - j];
				colj[k - j] = t;
			}
			if (t != 0.0) {
				for (std::ptrdiff_t i = k + 1; i <= last; ++i)
					colj[i - j] += t*colk[i - k];
			}
		}
	}

	pivots[n - 1] = static_cast<unsigned int>(n - 1);
	if (data[(n - 1)*ldim + smu] == 0.0)
		return 2*static_cast<long>(n);
	return 0;
}


namespace {

/*! The substitutions of BandMatrix::backsolve() for the lower half-bandwidth ML and the storage
	upper bandwidth SMU known at compile time (ML = -1: given at run time as ml, smu). The
	columns with a full band run with fixed trip counts, the others as in the general case; the
	operations and their order are the same in both, and so are the results.
*/
template <int ML, int SMU>
void bandBacksolve(const double * diag0, const unsigned int * pivots, std::ptrdiff_t n, std::ptrdiff_t ml,
				   std::ptrdiff_t smu, std::ptrdiff_t ldim, double * b)
{
	if (ML >= 0) {
		ml = ML;
		smu = SMU;
	}
	// forward: row interchanges and L; the columns before n - 1 - ml have all ml multipliers
	const std::ptrdiff_t fullForward = std::max<std::ptrdiff_t>(0, n - 1 - ml);
	for (std::ptrdiff_t k = 0; k < n - 1; ++k) {
		const double * colk = diag0 + k*ldim;
		const std::ptrdiff_t l = pivots[k];
		const double t = b[l];
		if (l != k) {
			b[l] = b[k];
			b[k] = t;
		}
		if (ML >= 0 && k < fullForward) {
#pragma GCC unroll 16
			for (std::ptrdiff_t i = 1; i <= ML; ++i)
				b[k + i] += t*colk[i];
		}
		else {
			const std::ptrdiff_t last = std::min(n - 1, k + ml);
			for (std::ptrdiff_t i = k + 1; i <= last; ++i)
				b[i] += t*colk[i - k];
		}
	}

	// backward: U; the columns from smu on have all smu entries above the diagonal
	for (std::ptrdiff_t k = n - 1; k >= 0; --k) {
		const double * colk = diag0 + k*ldim;
		b[k] /= colk[0];
		const double t = -b[k];
		if (ML >= 0 && k >= SMU) {
#pragma GCC unroll 16
			for (std::ptrdiff_t i = k - SMU; i < k; ++i)
				b[i] += t*colk[i - k];
		}
		else {
			for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, k - smu); i < k; ++i)
				b[i] += t*colk[i - k];
		}
	}
}

} // namespace


void BandMatrix::backsolve(double * b) const {
	const std::ptrdiff_t n = m_n;
	const std::ptrdiff_t ml = m_ml;
	const std::ptrdiff_t smu = m_smu;
	const std::ptrdiff_t ldim = m_ldim;
	// column k starts at m_data + k*ldim, where every column pointer points
	const double * diag0 = m_data.data() + smu;
	const unsigned int * pivots = m_pivots.data();

	// the bands of one-dimensional grids with 1 to 4 unknowns per element (ml = 2m-1, smu = 2ml)
	// run with fixed trip counts
	if (smu == 2*ml) {
		switch (ml) {
			case 1 : bandBacksolve<1, 2>(diag0, pivots, n, ml, smu, ldim, b); return;
			case 3 : bandBacksolve<3, 6>(diag0, pivots, n, ml, smu, ldim, b); return;
			case 5 : bandBacksolve<5, 10>(diag0, pivots, n, ml, smu, ldim, b); return;
			case 7 : bandBacksolve<7, 14>(diag0, pivots, n, ml, smu, ldim, b); return;
			default : break;
		}
	}
	bandBacksolve<-1, -1>(diag0, pivots, n, ml, smu, ldim, b);
}


void BandMatrix::multiply(const double * x, double * y) const {
	const std::ptrdiff_t n = m_n;
	const std::ptrdiff_t ml = m_ml;
	const std::ptrdiff_t mu = m_mu;
	const std::ptrdiff_t smu = m_smu;
	const std::ptrdiff_t ldim = m_ldim;
	const double * diag0 = m_data.data() + smu;

	std::fill(y, y + n, 0.0);
	for (std::ptrdiff_t j = 0; j < n; ++j) {
		const double * colj = diag0 + j*ldim;
		const double xj = x[j];
		const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, j - mu);
		const std::ptrdiff_t last = std::min(n - 1, j + ml);
		for (std::ptrdiff_t i = first; i <= last; ++i)
			y[i] += colj[i - j]*xj;
	}
}


std::size_t BandMatrix::serializationSize() const {
	return HEADER_SIZE + 8*m_data.size() + 4*static_cast<std::size_t>(m_n);
}


void BandMatrix::serialize(void *& cursor) const {
	record_io::put(cursor, BAND_MATRIX_TYPE);
	record_io::put(cursor, m_n);
	record_io::put(cursor, m_mu);
	record_io::put(cursor, m_ml);
	record_io::put(cursor, m_smu);
	record_io::putArray(cursor, m_data.data(), m_data.size());
	// exactly n pivots, whatever the user did to the pivot array
	const std::size_t count = std::min<std::size_t>(m_pivots.size(), m_n);
	record_io::putArray(cursor, m_pivots.data(), count);
	for (std::size_t k = count; k < m_n; ++k)
		record_io::put(cursor, 0u);
}


void BandMatrix::deserialize(void *& cursor) {
	const char * const FUNC_ID = "[BandMatrix::deserialize]";
	record_io::takeType(cursor, BAND_MATRIX_TYPE, FUNC_ID);
	const unsigned int n = record_io::take<unsigned int>(cursor);
	const unsigned int mu = record_io::take<unsigned int>(cursor);
	const unsigned int ml = record_io::take<unsigned int>(cursor);
	const unsigned int smu = record_io::take<unsigned int>(cursor);
	if (n != m_n || mu != m_mu || ml != m_ml || smu != m_smu)
		throw KOR::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).", FUNC_ID);
	if (!validPivots(static_cast<const char *>(cursor) + 8*m_data.size(), m_n))
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	record_io::takeArray(cursor, m_data.data(), m_data.size());
	m_pivots.resize(m_n);
	record_io::takeArray(cursor, m_pivots.data(), m_n);
}


void BandMatrix::recreate(void *& cursor) {
	const char * const FUNC_ID = "[BandMatrix::recreate]";
	record_io::takeType(cursor, BAND_MATRIX_TYPE, FUNC_ID);
	const unsigned int n = record_io::take<unsigned int>(cursor);
	const unsigned int mu = record_io::take<unsigned int>(cursor);
	const unsigned int ml = record_io::take<unsigned int>(cursor);
	const unsigned int smu = record_io::take<unsigned int>(cursor);
	// shape and pivots are checked before anything is allocated or changed
	if (!addressableShape(n, ml, smu) || !bandFitsStorage(n, mu, smu))
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	const std::size_t valueCount = static_cast<std::size_t>(n)*(ml + smu + 1);
	if (!validPivots(static_cast<const char *>(cursor) + 8*valueCount, n))
		throw KOR::Exception("Inconsistent binary matrix data.", FUNC_ID);
	resize(n, mu, ml, smu);
	record_io::takeArray(cursor, m_data.data(), m_data.size());
	record_io::takeArray(cursor, m_pivots.data(), m_n);
}


void BandMatrix::write(std::ostream & out, const double * b, bool listForm, unsigned int width,
					   const std::string & matrixName, const std::string & vectorName) const
{
	KOR::write_matrix(out, *this, b, listForm, width, matrixName, vectorName);
}

} // namespace KORNUM
