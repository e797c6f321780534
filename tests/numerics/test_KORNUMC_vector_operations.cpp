/*
 * Checks element-wise vector routines, called both from serial code and by a whole OpenMP team,
 * against expected values computed one element at a time. A table pairs each routine with a scalar
 * formula; the first test runs every pair over several team sizes and lengths, on fresh vectors
 * that end in sentinel elements. Because the whole team makes the same call on shared vectors, a
 * routine has to divide the elements among the threads itself. The second test covers the unsigned
 * fill and a chain of calls in one region, where each call depends on the finished result of the
 * one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <omp.h>

#include <KORNUMC_vector_operations.h>

namespace {

/*! Runs f outside any parallel region (threads = 0) or by every thread of a team. */
void runWithThreads(int threads, const std::function<void()> & f) {
	// A count of 0 differs from 1: with 1 the call still happens inside a parallel region, with a
	// team of one.
	if (threads == 0) {
		f();
		return;
	}
#pragma omp parallel num_threads(threads)
	f();
}

/*! Sentinel value written behind the n elements: the operations must not touch it. */
const double GUARD = -12345.0;

// Returns n values rising by 0.5 from offset, then three sentinels; n = 2 with offset 1.0 gives
// 1.0, 1.5 and three times GUARD. With n = 0 the vector still holds the sentinels.
std::vector<double> pattern(int n, double offset) {
	std::vector<double> v(static_cast<std::size_t>(n) + 3, GUARD);
	for (int i = 0; i < n; ++i)
		v[static_cast<std::size_t>(i)] = offset + 0.5*i;
	return v;
}

struct Case {
	const char * name;
	// operation on (n, x, y, z) and the expected result for element i of (x, y, z)
	std::function<void(int, std::vector<double> &, std::vector<double> &, std::vector<double> &)> op;
	// The first three arguments are the values before the operation. The references arrive preset
	// to those same values, so a formula assigns only the vector that its operation changes.
	std::function<void(double, double, double, double &, double &, double &)> expected;
};

const std::vector<Case> & cases() {
	static const std::vector<Case> list = {
		{"vector_fill", [](int n, std::vector<double> &, std::vector<double> & y, std::vector<double> &) { vector_fill(n, y.data(), 2.5); },
		 [](double, double, double, double &, double & y, double &) { y = 2.5; }},
		{"vector_copy", [](int n, std::vector<double> & x, std::vector<double> & y, std::vector<double> &) { vector_copy(n, x.data(), y.data()); },
		 [](double x, double, double, double &, double & y, double &) { y = x; }},
		{"vector_scale", [](int n, std::vector<double> & x, std::vector<double> & y, std::vector<double> &) { vector_scale(n, x.data(), y.data(), -3.0); },
		 [](double x, double, double, double &, double & y, double &) { y = -3.0*x; }},
		{"vector_scale_by", [](int n, std::vector<double> &, std::vector<double> & y, std::vector<double> &) { vector_scale_by(n, y.data(), 2.0); },
		 [](double, double y0, double, double &, double & y, double &) { y = 2.0*y0; }},
		{"vector_add a=1", [](int n, std::vector<double> & x, std::vector<double> & y, std::vector<double> &) { vector_add(n, x.data(), y.data(), 1.0); },
		 [](double x, double y0, double, double &, double & y, double &) { y = y0 + x; }},
		{"vector_add a=0.25", [](int n, std::vector<double> & x, std::vector<double> & y, std::vector<double> &) { vector_add(n, x.data(), y.data(), 0.25); },
		 [](double x, double y0, double, double &, double & y, double &) { y = y0 + 0.25*x; }},
		{"vector_sub", [](int n, std::vector<double> & x, std::vector<double> & y, std::vector<double> &) { vector_sub(n, x.data(), y.data()); },
		 [](double x, double y0, double, double &, double & y, double &) { y = y0 - x; }},
		{"vector_linear_sum", [](int n, std::vector<double> & x, std::vector<double> & y, std::vector<double> & z) { vector_linear_sum(n, x.data(), y.data(), z.data(), 2.0, -0.5); },
		 [](double x, double y0, double, double &, double &, double & z) { z = 2.0*x - 0.5*y0; }},
		{"vector_linear_sum in place", [](int n, std::vector<double> & x, std::vector<double> & y, std::vector<double> &) { vector_linear_sum(n, x.data(), y.data(), x.data(), 2.0, -0.5); },
		 [](double x0, double y0, double, double & x, double &, double &) { x = 2.0*x0 - 0.5*y0; }},
	};
	return list;
}

} // namespace


TEST(VectorOperations, SharedWorkInAndOutsideParallelRegions) {
	// the team calls each operation once; in-place updates (scale_by, add, sub) reveal
	// any element that is processed twice or not at all
	for (const Case & c : cases())
		for (int threads : {0, 1, 2, 3, 5})
			for (int n : {0, 1, 7, 8, 9, 19, 33, 100}) {
				SCOPED_TRACE(testing::Message() << c.name << ", threads " << threads << ", n = " << n);
				std::vector<double> x = pattern(n, 1.0);
				std::vector<double> y = pattern(n, -4.0);
				std::vector<double> z = pattern(n, 10.0);
				const std::vector<double> x0 = x, y0 = y, z0 = z;
				// Capturing by reference makes all threads work on the same three vectors.
				runWithThreads(threads, [&] { c.op(n, x, y, z); });
				for (std::size_t i = 0; i < x.size(); ++i) {
					// Starting from the old values means that sentinels and vectors the operation
					// only reads must come out unchanged.
					double ex = x0[i], ey = y0[i], ez = z0[i];
					if (i < static_cast<std::size_t>(n))
						c.expected(x0[i], y0[i], z0[i], ex, ey, ez);
					// Exact comparison works because all inputs and factors are small binary
					// fractions, so no result is rounded. For vector_add with a = 1, y[0] must be
					// -4 + 1 = -3; adding twice would give -2.
					ASSERT_EQ(x[i], ex) << "x[" << i << "]";
					ASSERT_EQ(y[i], ey) << "y[" << i << "]";
					ASSERT_EQ(z[i], ez) << "z[" << i << "]";
				}
			}
}


TEST(VectorOperations, UnsignedFillAndBarriers) {
	for (int threads : {0, 4})
		for (int n : {0, 3, 19}) {
			SCOPED_TRACE(testing::Message() << "threads " << threads << ", n = " << n);
			std::vector<unsigned int> v(static_cast<std::size_t>(n) + 2, 99u);
			runWithThreads(threads, [&] { vectorUInt_fill(n, v.data(), 7u); });
			for (std::size_t i = 0; i < v.size(); ++i)
				EXPECT_EQ(v[i], i < static_cast<std::size_t>(n) ? 7u : 99u);
		}

	// consecutive operations in one region: the barriers make each see the previous result
	const int n = 37;
	// Declared outside the region, so the team shares both vectors.
	std::vector<double> a(n), b(n);
#pragma omp parallel num_threads(3)
	{
		vector_fill(n, a.data(), 1.0);
		vector_copy(n, a.data(), b.data());
		vector_scale_by(n, b.data(), 3.0);
		// By now b holds 1*3 = 3, so a becomes 1 + 3 = 4; a thread reading b before the scaling
		// had finished could leave 2 instead.
		vector_add(n, b.data(), a.data(), 1.0);
		vector_fill(0, nullptr, 0.0);		// n = 0 still passes both barriers
	}
	for (int i = 0; i < n; ++i) {
		EXPECT_EQ(a[static_cast<std::size_t>(i)], 4.0);
		EXPECT_EQ(b[static_cast<std::size_t>(i)], 3.0);
	}
}
