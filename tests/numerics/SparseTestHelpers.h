#ifndef SparseTestHelpersH
#define SparseTestHelpersH

// Independent references for the sparse matrix tests: dense matrices, a
// hand-written grid stencil and Gaussian elimination.

#include <cmath>
#include <cstddef>
#include <random>
#include <set>
#include <vector>

namespace test {

/*! Dense n x n matrix, row-major, for references only. */
struct Dense {
	explicit Dense(std::size_t n_ = 0) : n(n_), a(n_ * n_, 0.0) {}
	double & operator()(std::size_t i, std::size_t j) { return a[i * n + j]; }
	double operator()(std::size_t i, std::size_t j) const { return a[i * n + j]; }

	std::vector<double> times(const std::vector<double> & x) const {
		std::vector<double> y(n, 0.0);
		for (std::size_t i = 0; i < n; ++i)
			for (std::size_t j = 0; j < n; ++j)
				y[i] += (*this)(i, j) * x[j];
		return y;
	}
	Dense times(const Dense & b) const {
		Dense c(n);
		for (std::size_t i = 0; i < n; ++i)
			for (std::size_t k = 0; k < n; ++k)
				for (std::size_t j = 0; j < n; ++j)
					c(i, j) += (*this)(i, k) * b(k, j);
		return c;
	}
	/*! x = A^-1 b by Gaussian elimination with partial pivoting. */
	std::vector<double> solve(std::vector<double> b) const {
		Dense m = *this;
		for (std::size_t k = 0; k < n; ++k) {
			std::size_t p = k;
			for (std::size_t i = k + 1; i < n; ++i)
				if (std::fabs(m(i, k)) > std::fabs(m(p, k)))
					p = i;
			for (std::size_t j = 0; j < n; ++j)
				std::swap(m(k, j), m(p, j));
			std::swap(b[k], b[p]);
			for (std::size_t i = k + 1; i < n; ++i) {
				const double f = m(i, k) / m(k, k);
				for (std::size_t j = k; j < n; ++j)
					m(i, j) -= f * m(k, j);
				b[i] -= f * b[k];
			}
		}
		std::vector<double> x(n);
		for (std::size_t i = n; i-- > 0; ) {
			double s = b[i];
			for (std::size_t j = i + 1; j < n; ++j)
				s -= m(i, j) * x[j];
			x[i] = s / m(i, i);
		}
		return x;
	}

	std::size_t n;
	std::vector<double> a;
};

/*! Element-index table of a five-point stencil on an nx x ny grid, numbered row by
	row (element (i,j) is j*nx + i), with m >= 5 slots per row.
*/
inline std::vector<unsigned int> gridStencil(unsigned int nx, unsigned int ny, unsigned int m) {
	std::vector<unsigned int> idx;
	for (unsigned int j = 0; j < ny; ++j)
		for (unsigned int i = 0; i < nx; ++i) {
			std::set<unsigned int> cols = { j * nx + i };
			if (i > 0) cols.insert(j * nx + i - 1);
			if (i + 1 < nx) cols.insert(j * nx + i + 1);
			if (j > 0) cols.insert((j - 1) * nx + i);
			if (j + 1 < ny) cols.insert((j + 1) * nx + i);
			std::vector<unsigned int> row(cols.begin(), cols.end());
			while (row.size() < m)
				row.push_back(row.back());
			idx.insert(idx.end(), row.begin(), row.end());
		}
	return idx;
}

/*! Random values for the real slots of an element-index table (surplus slots 0);
	diagonal dominant when dominant is true.
*/
inline std::vector<double> randomValues(const std::vector<unsigned int> & idx, unsigned int m, unsigned int seed,
										bool dominant = true)
{
	std::mt19937 gen(seed);
	std::uniform_real_distribution<double> dist(-1.0, 1.0);
	std::vector<double> v(idx.size(), 0.0);
	const std::size_t n = idx.size() / m;
	for (std::size_t i = 0; i < n; ++i)
		for (std::size_t k = 0; k < m; ++k) {
			if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
				break;
			v[i * m + k] = idx[i * m + k] == i ? (dominant ? 2.0 * m + dist(gen) : dist(gen)) : dist(gen);
		}
	return v;
}

/*! Dense form of an element-index matrix (every slot added). */
inline Dense denseFromEID(unsigned int n, unsigned int m, const std::vector<unsigned int> & idx,
						  const std::vector<double> & data)
{
	Dense d(n);
	for (std::size_t i = 0; i < n; ++i)
		for (std::size_t k = 0; k < m; ++k)
			d(i, idx[i * m + k]) += data[i * m + k];
	return d;
}

inline std::vector<double> randomVector(std::size_t n, unsigned int seed) {
	std::mt19937 gen(seed);
	std::uniform_real_distribution<double> dist(-1.0, 1.0);
	std::vector<double> v(n);
	for (double & x : v)
		x = dist(gen);
	return v;
}

inline double maxAbsDiff(const std::vector<double> & a, const std::vector<double> & b) {
	double d = 0;
	for (std::size_t i = 0; i < a.size(); ++i)
		d = std::max(d, std::fabs(a[i] - b[i]));
	return d;
}

} // namespace test

#endif // SparseTestHelpersH
