/*
 * Dense reference arithmetic for measuring numerical results: row sums are accumulated in long
 * double and rounded to double afterwards. relativeResidual judges a solution without needing the
 * exact one, and Random supplies repeatable input.
 */
#ifndef NumericsReferenceH
#define NumericsReferenceH

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <stdexcept>
#include <vector>

namespace test {

/*! A plain row-major dense matrix used as independent reference in the numerics tests. */
struct RefMatrix {
	explicit RefMatrix(std::size_t n) : n(n), a(n*n, 0.0) {}
	double & operator()(std::size_t i, std::size_t j) { return a[i*n + j]; }
	double operator()(std::size_t i, std::size_t j) const { return a[i*n + j]; }

	std::vector<double> times(const std::vector<double> & x) const {
		std::vector<double> y(n, 0.0);
		for (std::size_t i = 0; i < n; ++i) {
			long double s = 0;
			for (std::size_t j = 0; j < n; ++j)
				s += static_cast<long double>(a[i*n + j])*x[j];
			y[i] = static_cast<double>(s);
		}
		return y;
	}

	/*! Solution of A*x = b by Gaussian elimination with row pivoting in long double. */
	std::vector<double> solve(const std::vector<double> & b) const {
		std::vector<long double> m(a.begin(), a.end());
		std::vector<long double> r(b.begin(), b.end());
		for (std::size_t k = 0; k < n; ++k) {
			// The largest remaining entry of column k becomes the pivot, which keeps the factors f
			// at most 1 in size and avoids dividing by a zero diagonal. For rows {0, 1} and {1, 0}
			// with b = {3, 5} the rows are swapped and x = {5, 3}.
			std::size_t p = k;
			for (std::size_t i = k + 1; i < n; ++i)
				if (std::fabs(m[i*n + k]) > std::fabs(m[p*n + k]))
					p = i;
			if (m[p*n + k] == 0)
				throw std::runtime_error("reference matrix is singular");
			if (p != k) {
				for (std::size_t j = 0; j < n; ++j)
					std::swap(m[k*n + j], m[p*n + j]);
				std::swap(r[k], r[p]);
			}
			for (std::size_t i = k + 1; i < n; ++i) {
				const long double f = m[i*n + k]/m[k*n + k];
				if (f == 0)
					continue;
				for (std::size_t j = k; j < n; ++j)
					m[i*n + j] -= f*m[k*n + j];
				r[i] -= f*r[k];
			}
		}
		std::vector<double> x(n);
		// Runs from the last row up, as row i needs x[j] for j > i. The decrement inside the
		// condition lets the unsigned index stop after 0.
		for (std::size_t i = n; i-- > 0;) {
			long double s = r[i];
			for (std::size_t j = i + 1; j < n; ++j)
				s -= m[i*n + j]*x[j];
			x[i] = static_cast<double>(s/m[i*n + i]);
		}
		return x;
	}

	std::size_t n;
	std::vector<double> a;
};

/*! Largest absolute difference of two vectors of equal length. */
inline double maxAbsDiff(const std::vector<double> & x, const std::vector<double> & y) {
	// The length is taken from x; two empty vectors give 0.
	double d = 0;
	for (std::size_t i = 0; i < x.size(); ++i)
		d = std::max(d, std::fabs(x[i] - y[i]));
	return d;
}

/*! Largest absolute value. */
inline double maxAbs(const std::vector<double> & x) {
	double d = 0;
	for (double v : x)
		d = std::max(d, std::fabs(v));
	return d;
}

/*! Relative residual |A*x - b|_inf / (|A|_inf * |x|_inf + |b|_inf), computed in long double. */
inline double relativeResidual(const RefMatrix & A, const std::vector<double> & x, const std::vector<double> & b) {
	double normA = 0;
	double res = 0;
	for (std::size_t i = 0; i < A.n; ++i) {
		long double s = 0;
		double rowSum = 0;
		for (std::size_t j = 0; j < A.n; ++j) {
			s += static_cast<long double>(A(i, j))*x[j];
			rowSum += std::fabs(A(i, j));
		}
		normA = std::max(normA, rowSum);
		res = std::max(res, static_cast<double>(std::fabs(s - b[i])));
	}
	// For A = {2}, x = {3}, b = {5} the residual is 1 and the result 1/(2*3 + 5) = 1/11. Scaling A
	// and b together leaves it unchanged, apart from rounding.
	return res/(normA*maxAbs(x) + maxAbs(b));
}

/*! Random numbers in [lo, hi) from a fixed seed. */
class Random {
public:
	explicit Random(unsigned int seed = 4711) : m_engine(seed) {}
	double operator()(double lo = -1.0, double hi = 1.0) {
		// The distribution is built anew per call, so only the engine carries state: values depend
		// on the seed and on the order of calls.
		return std::uniform_real_distribution<double>(lo, hi)(m_engine);
	}
	std::vector<double> vector(std::size_t n, double lo = -1.0, double hi = 1.0) {
		std::vector<double> v(n);
		for (double & x : v)
			x = (*this)(lo, hi);
		return v;
	}
private:
	std::mt19937 m_engine;
};

} // namespace test

#endif // NumericsReferenceH
