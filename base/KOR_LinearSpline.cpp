#include "KOR_LinearSpline.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <istream>
#include <limits>
#include <ostream>
#include <utility>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_InputOutput.h"
#include "KOR_MessageHandler.h"
#include "KOR_ScalarFunction.h"
#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! Largest number of values per table in the binary form. */
const unsigned int MAX_BINARY_TABLE_SIZE = 10000;


/*! Smallest table that gets a search index: below it the binary search takes at most four
	halving steps, no more than the bucket look-up costs.
*/
const std::size_t MIN_INDEXED_POINTS = 16;
/*! Largest table that gets a search index. */
const std::size_t MAX_INDEXED_POINTS = std::size_t(1) << 24;
/*! Buckets per interval of the table at least and at most. */
const std::size_t MIN_BUCKETS_PER_INTERVAL = 2;
const std::size_t MAX_BUCKETS_PER_INTERVAL = 16;

} // namespace


void LinearSpline::clear() {
	std::vector<double>().swap(m_x);
	std::vector<double>().swap(m_y);
	std::vector<double>().swap(m_slope);
	dropIndex();
	m_extrapolationMethod = EM_CONSTANT;
	m_valid = false;
}


void LinearSpline::swap(LinearSpline & other) {
	std::swap(m_extrapolationMethod, other.m_extrapolationMethod);
	m_x.swap(other.m_x);
	m_y.swap(other.m_y);
	m_slope.swap(other.m_slope);
	std::swap(m_valid, other.m_valid);
	m_bucketStart.swap(other.m_bucketStart);
	std::swap(m_bucketX0, other.m_bucketX0);
	std::swap(m_bucketScale, other.m_bucketScale);
	std::swap(m_bucketCount, other.m_bucketCount);
	std::swap(m_indexedPoints, other.m_indexedPoints);
}


void LinearSpline::setValues(const std::vector<double> & x, const std::vector<double> & y) {
	const char * const FUNC_ID = "[LinearSpline::setValues]";
	if (x.size() != y.size())
		throw Exception("X and Y vector size mismatch.", FUNC_ID);
	if (x.empty())
		throw Exception("Input vectors are empty.", FUNC_ID);
	std::vector<double> xOut, yOut;
	eliminateConsecutive(x, y, xOut, yOut);
	clear();
	m_x.swap(xOut);
	m_y.swap(yOut);
	std::string errmsg;
	if (!makeSpline(errmsg))
		throw Exception(FormatString("Error generating spline for linear interpolation: %1").arg(errmsg), FUNC_ID);
}


bool LinearSpline::makeSpline(std::string & errmsg) {
	m_valid = false;
	m_slope.clear();
	m_bucketStart.clear();
	m_indexedPoints = 0;
	if (m_x.empty() || m_x.size() != m_y.size()) {
		errmsg = "Invalid vector dimensions.";
		return false;
	}
	const std::size_t n = m_x.size();
	for (std::size_t i = 0; i + 1 < n; ++i) {
		// written so that a NaN fails the test as well
		if (!(m_x[i] < m_x[i+1])) {
			errmsg = FormatString("X values are not strictly monotonic increasing (at position/index %1).")
					 .arg(static_cast<unsigned int>(i)).str();
			return false;
		}
	}
	m_slope.reserve(n - 1);
	for (std::size_t i = 1; i < n; ++i)
		m_slope.push_back((m_y[i] - m_y[i-1]) / (m_x[i] - m_x[i-1]));
	buildIndex();
	m_valid = true;
	return true;
}


void LinearSpline::buildIndex() {
	const std::size_t n = m_x.size();
	m_bucketStart.clear();
	m_indexedPoints = 0;
	if (n < MIN_INDEXED_POINTS || n > MAX_INDEXED_POINTS)
		return;
	// The buckets span the table without an end interval that alone is wider than the rest of
	// the table (a table continued to a far end point, as water contents continued above
	// saturation): arguments beyond the span fall into the first or last bucket, which hold
	// the excluded point. The buckets are as narrow as the narrowest interval, so that unevenly
	// spaced tables (tables sampled at logarithmic steps) get few points per bucket, but 2 to
	// 16 buckets per interval.
	std::size_t first = 0, last = n - 1;
	if (m_x[last] - m_x[last-1] > m_x[last-1] - m_x[first])
		--last;
	if (last > first + 1 && m_x[first+1] - m_x[first] > m_x[last] - m_x[first+1])
		++first;
	const double range = m_x[last] - m_x[first];
	double narrowest = range;
	for (std::size_t i = 1; i < n; ++i)
		narrowest = std::min(narrowest, m_x[i] - m_x[i-1]);
	std::size_t count = MIN_BUCKETS_PER_INTERVAL * (n - 1);
	const double wanted = range / narrowest;
	if (wanted >= static_cast<double>(MAX_BUCKETS_PER_INTERVAL * (n - 1)))
		count = MAX_BUCKETS_PER_INTERVAL * (n - 1);
	else if (wanted > static_cast<double>(count))
		count = static_cast<std::size_t>(wanted);
	m_bucketX0 = m_x[first];
	m_bucketScale = static_cast<double>(count) / range;
	m_bucketCount = static_cast<double>(count);
	m_bucketStart.resize(count + 1);
	std::size_t i = 0;
	for (std::size_t b = 0; b < count; ++b) {
		while (i < n && bucketOf(m_x[i], m_bucketX0, m_bucketScale, m_bucketCount) < b)
			++i;
		m_bucketStart[b] = static_cast<unsigned int>(i);
	}
	m_bucketStart[count] = static_cast<unsigned int>(n);
	m_indexedPoints = n;
}


void LinearSpline::dropIndex() {
	std::vector<unsigned int>().swap(m_bucketStart);
	m_bucketX0 = 0;
	m_bucketScale = 0;
	m_bucketCount = 0;
	m_indexedPoints = 0;
}


std::size_t LinearSpline::locateIndexed(double arg) const {
	const std::size_t n = m_x.size();
	const double * a = m_x.data();
	const unsigned int * start = m_bucketStart.data();
	const std::size_t b = bucketOf(arg, m_bucketX0, m_bucketScale, m_bucketCount);
	const std::size_t k = lowerBound(a, start[b], start[b+1] - start[b], arg);
	// the found point must bound the argument; it does unless the table was changed in place
	// after the index was built
	if ((k == 0 || a[k-1] < arg) && (k == n || !(a[k] < arg)))
		return k;
	return lowerBound(a, 0, n, arg);
}


void LinearSpline::throwNotInitialized() {
	throw Exception("Linear spline not properly initialized!", "[LinearSpline::value]");
}


double LinearSpline::nonInterpolatedValue(double x) const {
	const std::size_t n = m_x.size();
	if (n == 0 || m_y.size() < n)
		throwNotInitialized();
	if (n == 1)
		return m_y[0];
	if (x > m_x[n-1])
		return m_y[n-1];
	const std::size_t k = locate(x);
	if (k == 0)
		return m_y[0];
	if (x == m_x[k])
		return m_y[k];
	return m_y[k-1];
}


double LinearSpline::slope(double x) const {
	const std::size_t n = m_x.size();
	// a made spline whose tables were replaced afterwards counts as not made
	if (!m_valid || n == 0 || m_slope.size() + 1 != n)
		throwNotInitialized();
	if (n == 1)
		return 0;
	const std::size_t k = locate(x);
	if (k <= 1)
		return m_slope[0];
	if (k < n - 1)
		return m_slope[k-1];
	return m_slope[n-2];
}


bool LinearSpline::read(const std::string & xData, const std::string & yData, std::string * errmsg) {
	std::vector<double> x, y;
	string2valueVector(xData, x);
	string2valueVector(yData, y);
	if (x.empty()) {
		if (errmsg != nullptr)
			*errmsg = "Missing data to read!";
		return false;
	}
	if (x.size() != y.size()) {
		if (errmsg != nullptr)
			*errmsg = "Number of x [" + val2string(x.size()) + "] and y [" + val2string(y.size()) + "] values differs!";
		return false;
	}
	std::vector<double> xOut, yOut;
	eliminateConsecutive(x, y, xOut, yOut);
	m_x.swap(xOut);
	m_y.swap(yOut);
	std::string msg;
	m_valid = makeSpline(msg);
	if (!m_valid && errmsg != nullptr)
		*errmsg = msg;
	return m_valid;
}


void LinearSpline::read(const std::string & xData, const std::string & yData) {
	std::string errmsg;
	if (!read(xData, yData, &errmsg))
		throw Exception(errmsg, "[LinearSpline::read]");
}


bool LinearSpline::read(std::istream & in, std::string * errmsg) {
	std::string xLine, yLine;
	std::getline(in, xLine);
	std::getline(in, yLine);
	return read(xLine, yLine, errmsg);
}


void LinearSpline::write(std::ostream & out, unsigned int indent) const {
	const std::string indentation(indent, ' ');
	ClassicLocale classic(out);
	out << std::left;
	out << indentation;
	for (double v : m_x)
		out << std::setw(15) << v << "  ";
	out << '\n' << std::flush;
	out << indentation;
	for (double v : m_y)
		out << std::setw(15) << v << "  ";
	out << '\n' << std::flush;
}


void LinearSpline::writeBinary(std::ostream & out) const {
	for (const std::vector<double> * table : {&m_x, &m_y}) {
		unsigned int n = static_cast<unsigned int>(table->size());
		out.write(reinterpret_cast<const char *>(&n), sizeof(n));
		if (n != 0)
			out.write(reinterpret_cast<const char *>(table->data()), static_cast<std::streamsize>(n * sizeof(double)));
	}
}


void LinearSpline::readBinary(std::istream & in) {
	std::vector<double> table;
	read_vector_binary(in, table, MAX_BINARY_TABLE_SIZE);
	m_x.swap(table);
	dropIndex();
	read_vector_binary(in, table, MAX_BINARY_TABLE_SIZE);
	m_y.swap(table);
}


void LinearSpline::eliminateConsecutive(const std::vector<double> & x, const std::vector<double> & y,
										std::vector<double> & xOut, std::vector<double> & yOut)
{
	const char * const FUNC_ID = "[LinearSpline::eliminateConsecutive]";
	if (x.empty())
		throw Exception("Input vectors are empty.", FUNC_ID);
	if (y.size() < x.size())
		throw Exception("X and Y vector size mismatch.", FUNC_ID);
	xOut.clear();
	yOut.clear();
	xOut.push_back(x[0]);
	yOut.push_back(y[0]);
	double lastWarnedX = std::numeric_limits<double>::infinity();
	unsigned int skipped = 0;
	const unsigned int n = static_cast<unsigned int>(x.size());
	for (unsigned int i = 1; i < n; ++i) {
		if (x[i] != xOut.back()) {
			xOut.push_back(x[i]);
			yOut.push_back(y[i]);
			continue;
		}
		if (xOut.back() != lastWarnedX) {
			KOR_Message(FormatString("Duplicate x-value %1 found (and skipped).").arg(xOut.back()),
						MSG_WARNING, FUNC_ID, 3);
			lastWarnedX = xOut.back();
		}
		++skipped;
	}
	if (xOut.back() == x[n-1] && y[n-1] != yOut.back()) {
		KOR_Message(FormatString("Duplicate x-value found at the end. End y value %1 copied to the new spline "
								 "(old y value: %2.").arg(y[n-1]).arg(yOut.back()), MSG_WARNING, FUNC_ID, 3);
		yOut.back() = y[n-1];
	}
	if (skipped != 0)
		KOR_Message(FormatString("Skipped a total of %1 values because of duplicate x-values.").arg(skipped),
					MSG_WARNING, FUNC_ID, 3);
}


bool LinearSpline::generate(const ScalarFunction & f, double xMin, double xMax, double absTol, double relTol,
							unsigned int maxPoints, bool useExistingPoints)
{
	const char * const FUNC_ID = "[LinearSplineGenerator::generate]";
	if (!m_x.empty()) {
		xMin = std::min(xMin, m_x.front());
		xMax = std::max(xMax, m_x.back());
		KOR_Message(FormatString("Spline data already existing in generator, using min/max values: %1/%2")
					.arg(xMin).arg(xMax), MSG_PROGRESS, FUNC_ID, 3);
	}
	// written so that NaN bounds are refused as well
	if (!(xMin < xMax))
		throw Exception("Invalid interval (xMin must be < than xMax)!", FUNC_ID);

	// the reservation is only a capacity; keep it modest for huge limits
	const std::size_t capacity = std::min<std::size_t>(static_cast<std::size_t>(maxPoints) + 1, 1u << 16);
	std::vector<double> X, Y;
	std::vector<char> M;	// one mark per interval: 1 = to be tested, 0 = accepted
	unsigned int evals = 0;
	if (useExistingPoints && m_x.size() >= 2) {
		if (m_y.size() != m_x.size())
			throw Exception("X and Y vector size mismatch.", FUNC_ID);
		X = m_x;
		Y = m_y;
		M.assign(X.size() - 1, 1);
	}
	else {
		X = {xMin, xMax};
		Y = {f(xMin), f(xMax)};
		M.assign(1, 1);
		evals = 2;
	}
	X.reserve(capacity);
	Y.reserve(capacity);
	KOR_Message(FormatString("Starting spline generation with %1 points, reltol = %2, abstol = %3.\n")
				.arg(static_cast<unsigned int>(X.size())).arg(relTol).arg(absTol), MSG_PROGRESS, FUNC_ID, 3);

	std::vector<double> X2, Y2;
	std::vector<char> M2;
	X2.reserve(capacity);
	Y2.reserve(capacity);
	for (;;) {
		// Refinement: every marked interval is tested once per pass and split at its midpoint
		// when the midpoint deviates from the straight line by more than the tolerance.
		unsigned int tested = 0;
		double maxError = absTol;
		X2.clear(); Y2.clear(); M2.clear();
		const std::size_t intervals = M.size();
		for (std::size_t i = 0; i < intervals; ++i) {
			X2.push_back(X[i]);
			Y2.push_back(Y[i]);
			if (M[i] == 0) {
				M2.push_back(0);
				continue;
			}
			++tested;
			const double xm = (X[i] + X[i+1]) * 0.5;
			if (xm == X[i])
				throw Exception("Division by zero while adding spline points!", FUNC_ID);
			const double ym = f(xm);
			++evals;
			const double e = ym - (Y[i] + Y[i+1]) * 0.5;
			bool split = false;
			if (std::fabs(e) / (std::fabs(ym) * relTol + absTol) > 1) {
				maxError = std::max(maxError, std::fabs(e));
				const double width = std::min(std::fabs(xm - X[i]), std::fabs(xm - X[i+1]));
				split = width / std::max(std::fabs(X[i]), std::fabs(X[i+1])) > 1e-11;
			}
			if (split) {
				M2.push_back(1);
				X2.push_back(xm);
				Y2.push_back(ym);
				M2.push_back(1);
			}
			else
				M2.push_back(0);
		}
		X2.push_back(X.back());
		Y2.push_back(Y.back());
		X.swap(X2); Y.swap(Y2); M.swap(M2);

		KOR_Message(FormatString("  Intervals refined = %1, max abs. error = %2, fEvals = %4, current spline size of %3")
					.arg(tested).arg(maxError).arg(static_cast<unsigned int>(X.size())).arg(evals),
					MSG_PROGRESS, FUNC_ID, 3);

		// Thinning: a point that the straight line between its kept left neighbour and its right
		// neighbour reproduces within the tolerance is dropped together with the mark of the
		// interval to its right. The first, the second-to-last and the last point always stay.
		const std::size_t nPoints = X.size();
		X2.clear(); Y2.clear(); M2.clear();
		X2.push_back(X[0]);
		Y2.push_back(Y[0]);
		M2.push_back(M[0]);
		for (std::size_t o = 1; o < nPoints; ++o) {
			if (o + 2 < nPoints) {
				const double xl = X2.back(), yl = Y2.back();
				const double yi = yl + (X[o] - xl) / (X[o+1] - xl) * (Y[o+1] - yl);
				if (std::fabs(yi - Y[o]) / (std::fabs(yi) * relTol + absTol) < 1)
					continue;
			}
			X2.push_back(X[o]);
			Y2.push_back(Y[o]);
			if (o + 1 < nPoints)
				M2.push_back(M[o]);
		}
		X.swap(X2); Y.swap(Y2); M.swap(M2);

		KOR_Message(FormatString(" [%1]\n").arg(static_cast<unsigned int>(X.size())), MSG_PROGRESS, FUNC_ID, 3);

		if (tested == 0)
			break;
		if (X.size() > maxPoints) {
			dropIndex();
			m_x.swap(X);
			m_y.swap(Y);
			return true;
		}
	}
	dropIndex();
	m_x.swap(X);
	m_y.swap(Y);
	return false;
}

} // namespace KOR
