#include <gtest/gtest.h>

#include <vector>

#include <KORNUMC_tridiag_matrix.h>

#include "NumericsReference.h"

namespace {

/*! Extended tridiagonal system in both the scalar storage and a dense reference. */
struct ScalarSystem {
	explicit ScalarSystem(int n) : n(n), abc(3*static_cast<std::size_t>(n), 0.0), ref(static_cast<std::size_t>(n)) {}

	double & a(int i) { return abc[static_cast<std::size_t>(i)]; }
	double & b(int i) { return abc[static_cast<std::size_t>(n + i)]; }
	double & c(int i) { return abc[static_cast<std::size_t>(2*n + i)]; }

	/*! Copies the storage into the reference, corners included when asked. */
	void toReference(bool withCorners) {
		for (int i = 0; i < n; ++i) {
			ref(i, i) = b(i);
			if (i > 0)
				ref(i, i - 1) = a(i);
			if (i + 1 < n)
				ref(i, i + 1) = c(i);
		}
		if (withCorners) {
			ref(0, 2) = a(0);
			ref(n - 1, n - 3) = c(n - 1);
		}
	}

	int n;
	std::vector<double> abc;
	test::RefMatrix ref;
};

ScalarSystem randomScalarSystem(int n, bool corners, test::Random & rnd) {
	ScalarSystem s(n);
	for (int i = 0; i < n; ++i) {
		s.a(i) = rnd();
		s.b(i) = 4.0 + rnd();
		s.c(i) = rnd();
	}
	if (!corners) {
		s.a(0) = 0.0;
		s.c(n - 1) = 0.0;
	}
	s.toReference(true);
	return s;
}

/*! Block system with n blocks of size m: one value array of 3*n*m*m doubles
	(lower, diagonal, upper blocks) plus the block pointers, and the dense reference
	of the full matrix including both corner blocks.
*/
struct BlockSystem {
	BlockSystem(int n, int m) : n(n), m(m), data(3*static_cast<std::size_t>(n*m*m), 0.0),
		ref(static_cast<std::size_t>(n*m)), pivots(static_cast<std::size_t>(n*m), -7)
	{
		pointIntoData();
	}
	BlockSystem(const BlockSystem & other) : n(other.n), m(other.m), data(other.data), ref(other.ref), pivots(other.pivots) {
		pointIntoData();
	}
	BlockSystem & operator=(const BlockSystem &) = delete;

	void pointIntoData() {
		ptr.clear();
		for (int k = 0; k < 3*n; ++k)
			ptr.push_back(data.data() + static_cast<std::size_t>(k*m*m));
	}
	double * const * L() { return ptr.data(); }
	double * const * D() { return ptr.data() + n; }
	double * const * U() { return ptr.data() + 2*n; }

	/*! Sets element (r,c) of the block in block row bi and block column bj. */
	void set(double * block, int bi, int bj, int r, int c, double v) {
		block[r + c*m] = v;
		ref(static_cast<std::size_t>(bi*m + r), static_cast<std::size_t>(bj*m + c)) = v;
	}

	int n;
	int m;
	std::vector<double> data;
	std::vector<double*> ptr;
	test::RefMatrix ref;
	std::vector<long> pivots;
};

/*! Random block system; with 'needsPivoting' every diagonal block has tiny diagonal
	entries and a dominant anti-diagonal, so that only the pivoting routine copes.
*/
BlockSystem randomBlockSystem(int n, int m, bool needsPivoting, test::Random & rnd) {
	BlockSystem s(n, m);
	for (int k = 0; k < n; ++k) {
		for (int r = 0; r < m; ++r)
			for (int c = 0; c < m; ++c) {
				double d = rnd();
				if (needsPivoting && m > 1) {
					if (r == c)
						d = 1e-3*d;
					if (r + c == m - 1)
						d += 4.0*m;
				}
				else if (r == c)
					d += 4.0*m;
				s.set(s.D()[k], k, k, r, c, d);
				const int lowerCol = k == 0 ? 2 : k - 1;				// L0 is the corner (0,2)
				const int upperCol = k == n - 1 ? n - 3 : k + 1;		// U(n-1) is the corner (n-1,n-3)
				s.set(s.L()[k], k, lowerCol, r, c, rnd());
				s.set(s.U()[k], k, upperCol, r, c, rnd());
			}
	}
	return s;
}

} // namespace


TEST(TridiagKernels, ZeroPivotsAreReportedByRow) {
	ScalarSystem s(5);
	for (int i = 0; i < 5; ++i) {
		s.a(i) = 1;
		s.c(i) = 1;
		s.b(i) = 2;
	}
	s.b(0) = 0.0;
	const std::vector<double> before = s.abc;
	EXPECT_EQ(kornum_tridiag_LU(5, s.abc.data()), 1);
	EXPECT_EQ(s.abc, before);

	// 6 rows, a = c = 1, corners 0, b = (1,2,2,1,...): b'(k) = b(k) - 1 gives 1, 1, 0 at row 3
	ScalarSystem z(6);
	for (int i = 0; i < 6; ++i) {
		z.a(i) = 1;
		z.b(i) = 2;
		z.c(i) = 1;
	}
	z.a(0) = 0;
	z.c(5) = 0;
	z.b(0) = 1;
	z.b(3) = 1;
	EXPECT_EQ(kornum_tridiag_LU(6, z.abc.data()), 4);

	// block routine with m = 1 delegates and leaves the pivots alone
	BlockSystem bs(4, 1);
	bs.data[4] = 0.0;		// b[0]
	EXPECT_EQ(kornum_btridiag_LU_pivot(4, 1, bs.L(), bs.D(), bs.U(), bs.pivots.data()), 1);
	EXPECT_EQ(bs.pivots, std::vector<long>(4, -7));
}


TEST(TridiagKernels, PlainTridiagonalSystemByHand) {
	// [2 1 0 0; 1 2 1 0; 0 1 2 1; 0 0 1 2] x = (3,4,4,3) has the solution x = (1,1,1,1);
	// and with right-hand side (1,0,0,0): x = (4,-3,2,-1)/5
	ScalarSystem s(4);
	for (int i = 0; i < 4; ++i) {
		s.a(i) = 1;
		s.b(i) = 2;
		s.c(i) = 1;
	}
	s.a(0) = 0;
	s.c(3) = 0;
	ASSERT_EQ(kornum_tridiag_LU(4, s.abc.data()), 0);
	std::vector<double> x = {3, 4, 4, 3};
	kornum_tridiag_backsolve(4, s.abc.data(), x.data());
	for (double v : x)
		EXPECT_NEAR(v, 1.0, 1e-15);
	std::vector<double> e = {1, 0, 0, 0};
	kornum_tridiag_backsolve(4, s.abc.data(), e.data());
	EXPECT_NEAR(e[0], 0.8, 1e-15);
	EXPECT_NEAR(e[1], -0.6, 1e-15);
	EXPECT_NEAR(e[2], 0.4, 1e-15);
	EXPECT_NEAR(e[3], -0.2, 1e-15);
}


TEST(TridiagKernels, ScalarSystemsWithCornersAgainstDenseReference) {
	test::Random rnd(17);
	for (int n : {4, 5, 6, 11, 300})
		for (bool corners : {false, true}) {
			SCOPED_TRACE(testing::Message() << "n = " << n << ", corners " << corners);
			ScalarSystem s = randomScalarSystem(n, corners, rnd);
			const std::vector<double> b = rnd.vector(static_cast<std::size_t>(n));
			const std::vector<double> ref = s.ref.solve(b);

			ScalarSystem f = s;
			ASSERT_EQ(kornum_tridiag_LU(n, f.abc.data()), 0);
			std::vector<double> x = b;
			kornum_tridiag_backsolve(n, f.abc.data(), x.data());
			EXPECT_LT(test::maxAbsDiff(x, ref), 1e-14);

			// the block routines with m = 1 solve the same system, pivoting or not
			for (bool pivoting : {false, true}) {
				std::vector<double> data = s.abc;
				std::vector<double*> ptr;
				for (int k = 0; k < 3*n; ++k)
					ptr.push_back(data.data() + k);
				std::vector<long> piv(static_cast<std::size_t>(n), 0);
				const int res = pivoting ? kornum_btridiag_LU_pivot(n, 1, ptr.data(), ptr.data() + n, ptr.data() + 2*n, piv.data())
										 : kornum_btridiag_LU(n, 1, ptr.data(), ptr.data() + n, ptr.data() + 2*n);
				ASSERT_EQ(res, 0);
				std::vector<double> xb = b;
				if (pivoting)
					kornum_btridiag_backsolve_pivot(n, 1, ptr.data(), ptr.data() + n, ptr.data() + 2*n, piv.data(), xb.data());
				else
					kornum_btridiag_backsolve(n, 1, ptr.data(), ptr.data() + n, ptr.data() + 2*n, xb.data());
				EXPECT_EQ(xb, x);
			}
		}
}


TEST(TridiagKernels, ProductIgnoresCorners) {
	test::Random rnd(3);
	ScalarSystem s = randomScalarSystem(7, true, rnd);
	ScalarSystem plain = s;
	plain.ref = test::RefMatrix(7);
	plain.toReference(false);
	const std::vector<double> x = rnd.vector(7);
	std::vector<double> y(7, 0.0);
	kornum_tridiag_vec_mult(7, s.abc.data(), x.data(), y.data());
	EXPECT_LT(test::maxAbsDiff(y, plain.ref.times(x)), 1e-15);

	// n = 1: only b[0]*x[0]
	const double abc[3] = {5, 3, 7};
	const double x1 = 2;
	double y1 = 0;
	kornum_tridiag_vec_mult(1, abc, &x1, &y1);
	EXPECT_EQ(y1, 6.0);
}


TEST(TridiagKernels, BlockSystemsAgainstDenseReference) {
	test::Random rnd(23);
	for (int m : {2, 3, 4, 5})
		for (int n : {4, 5, 9}) {
			SCOPED_TRACE(testing::Message() << "n = " << n << ", m = " << m);
			const std::vector<double> b = rnd.vector(static_cast<std::size_t>(n*m));

			// dominant diagonal blocks: both routines work
			BlockSystem s = randomBlockSystem(n, m, false, rnd);
			const std::vector<double> ref = s.ref.solve(b);
			BlockSystem plain = s;
			ASSERT_EQ(kornum_btridiag_LU(n, m, plain.L(), plain.D(), plain.U()), 0);
			std::vector<double> x = b;
			kornum_btridiag_backsolve(n, m, plain.L(), plain.D(), plain.U(), x.data());
			EXPECT_LT(test::maxAbsDiff(x, ref), 1e-13);

			BlockSystem piv = s;
			ASSERT_EQ(kornum_btridiag_LU_pivot(n, m, piv.L(), piv.D(), piv.U(), piv.pivots.data()), 0);
			std::vector<double> xp = b;
			kornum_btridiag_backsolve_pivot(n, m, piv.L(), piv.D(), piv.U(), piv.pivots.data(), xp.data());
			EXPECT_LT(test::maxAbsDiff(xp, ref), 1e-13);

			// blocks that need row exchanges
			BlockSystem hard = randomBlockSystem(n, m, true, rnd);
			const std::vector<double> refHard = hard.ref.solve(b);
			ASSERT_EQ(kornum_btridiag_LU_pivot(n, m, hard.L(), hard.D(), hard.U(), hard.pivots.data()), 0);
			std::vector<double> xh = b;
			kornum_btridiag_backsolve_pivot(n, m, hard.L(), hard.D(), hard.U(), hard.pivots.data(), xh.data());
			EXPECT_LT(test::relativeResidual(hard.ref, xh, b), 1e-14);
			EXPECT_LT(test::maxAbsDiff(xh, refHard), 1e-10);
		}
}


TEST(TridiagKernels, BlockZeroPivotIsReportedByBlockRow) {
	for (int m : {2, 3, 4, 6}) {
		SCOPED_TRACE(m);
		test::Random rnd(1);
		BlockSystem s = randomBlockSystem(6, m, false, rnd);
		// block row 2 decoupled from row 1 and singular
		std::fill(s.L()[2], s.L()[2] + m*m, 0.0);
		std::fill(s.D()[2], s.D()[2] + m*m, 0.0);
		BlockSystem p = s;
		EXPECT_EQ(kornum_btridiag_LU(6, m, s.L(), s.D(), s.U()), 3);
		EXPECT_EQ(kornum_btridiag_LU_pivot(6, m, p.L(), p.D(), p.U(), p.pivots.data()), 3);
	}
	// a zero on the diagonal of D0 stops the non-pivoting routine only
	test::Random rnd(2);
	BlockSystem s = randomBlockSystem(4, 2, false, rnd);
	s.D()[0][0] = 0.0;
	BlockSystem p = s;
	EXPECT_EQ(kornum_btridiag_LU(4, 2, s.L(), s.D(), s.U()), 1);
	EXPECT_EQ(kornum_btridiag_LU_pivot(4, 2, p.L(), p.D(), p.U(), p.pivots.data()), 0);
}
