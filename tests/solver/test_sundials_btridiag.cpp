#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <sundials_btridiag.h>

#include "../numerics/NumericsReference.h"

namespace {

/*! Owns a matrix record for the length of a test. */
struct Mat {
	explicit Mat(STEPRA::DlsMat A) : A(A) {}
	~Mat() { STEPRA::DestroyMat(A); }
	Mat(const Mat &) = delete;
	Mat & operator=(const Mat &) = delete;
	STEPRA::DlsMat A;
};

/*! Block pointers of the three block kinds of a record. */
double * lower(STEPRA::DlsMat A, long k) { return A->cols[k]; }
double * diag(STEPRA::DlsMat A, long k) { return A->cols[A->N + k]; }
double * upper(STEPRA::DlsMat A, long k) { return A->cols[2*A->N + k]; }

/*! The full matrix the record describes, assembled by the coupling table (n >= 3): block row 0
	holds D0, U0 and the corner L0 at block column 2; block row n-1 holds L(n-1), D(n-1) and the
	corner U(n-1) at block column n-3.
*/
test::RefMatrix assemble(STEPRA::DlsMat A) {
	const long n = A->N;
	const long m = A->M;
	test::RefMatrix R(static_cast<std::size_t>(n*m));
	auto put = [&](const double * block, long bi, long bj) {
		for (long r = 0; r < m; ++r)
			for (long c = 0; c < m; ++c)
				R(bi*m + r, bj*m + c) += block[c*m + r];
	};
	put(diag(A, 0), 0, 0);
	put(upper(A, 0), 0, 1);
	put(lower(A, 0), 0, 2);
	for (long i = 1; i < n - 1; ++i) {
		put(lower(A, i), i, i - 1);
		put(diag(A, i), i, i);
		put(upper(A, i), i, i + 1);
	}
	put(lower(A, n - 1), n - 1, n - 2);
	put(diag(A, n - 1), n - 1, n - 1);
	put(upper(A, n - 1), n - 1, n - 3);
	return R;
}

/*! Random entries in [-1, 1] everywhere (corners included); the diagonal entries of the
	diagonal blocks get 3m + 1, so that every row is strictly dominant and no pivoting happens.
*/
void fillDominant(STEPRA::DlsMat A, std::mt19937 & rng) {
	std::uniform_real_distribution<double> u(-1.0, 1.0);
	for (long k = 0; k < A->ldata; ++k)
		A->data[k] = u(rng);
	for (long i = 0; i < A->N; ++i)
		for (long r = 0; r < A->M; ++r)
			diag(A, i)[r*A->M + r] = 3.0*A->M + 1;
}

/*! Like fillDominant(), but rows 0 and 1 of every diagonal block exchanged and the off-diagonal
	blocks scaled by 0.1: every diagonal block starts with a zero pivot (entry (0,0) is 0),
	so only the pivoted factorisation gets through; the matrix stays well conditioned.
*/
void fillNeedingPivots(STEPRA::DlsMat A, std::mt19937 & rng) {
	fillDominant(A, rng);
	const long n = A->N;
	const long m = A->M;
	for (long k = 0; k < n; ++k) {
		for (long e = 0; e < m*m; ++e) {
			lower(A, k)[e] *= 0.1;
			upper(A, k)[e] *= 0.1;
		}
		double * d = diag(A, k);
		d[1] = 0.0;		// entry (1,0) becomes (0,0) after the exchange
		for (long c = 0; c < m; ++c)
			std::swap(d[c*m], d[c*m + 1]);
	}
}

std::vector<double> randomVector(std::size_t n, std::mt19937 & rng) {
	std::uniform_real_distribution<double> u(-1.0, 1.0);
	std::vector<double> v(n);
	for (double & x : v)
		x = u(rng);
	return v;
}

/*! max |x - ref| / max |ref| */
double relativeError(const std::vector<double> & x, const std::vector<double> & ref) {
	return test::maxAbsDiff(x, ref)/test::maxAbs(ref);
}

std::vector<double> values(STEPRA::DlsMat A) {
	return std::vector<double>(A->data, A->data + A->ldata);
}

} // namespace


TEST(BTridiagMatrix, NewRecordLayout) {
	Mat M(STEPRA::NewBTridiagMat(4, 3));
	ASSERT_NE(M.A, nullptr);
	EXPECT_EQ(M.A->type, STEPRA::DLSMAT_BTRIDIAG);
	EXPECT_EQ(M.A->M, 3);
	EXPECT_EQ(M.A->N, 4);
	EXPECT_EQ(M.A->ldata, 3*4*9);
	EXPECT_EQ(M.A->data, M.A->cols[0]);
	for (long k = 0; k < 12; ++k)
		EXPECT_EQ(M.A->cols[k], M.A->data + 9*k);
	for (long k = 0; k < M.A->ldata; ++k)
		ASSERT_EQ(M.A->data[k], 0.0);

	// sizes that cannot be a matrix, or cannot be addressed
	const long bad[][2] = {{0, 2}, {2, 0}, {-1, 3}, {3, -1}, {LONG_MAX, 2}, {4, 1L << 40}, {1L << 40, 1}};
	for (const auto & s : bad) {
		SCOPED_TRACE(testing::Message() << "n = " << s[0] << ", m = " << s[1]);
		EXPECT_EQ(STEPRA::NewBTridiagMat(s[0], s[1]), nullptr);
		EXPECT_EQ(STEPRA::newBTridiagMat(s[0], s[1]), nullptr);
	}
	STEPRA::DestroyMat(nullptr);
	STEPRA::destroyMat(nullptr);

	double ** a = STEPRA::newBTridiagMat(5, 1);
	ASSERT_NE(a, nullptr);
	EXPECT_EQ(a[14], a[0] + 14);
	STEPRA::destroyMat(a);
}


TEST(BTridiagMatrix, FactorisationAndSolveEqualDenseSolveWithCorners) {
	// m = 1 runs the scalar kernels, 2 to 4 the unrolled ones, 5 the general ones
	std::mt19937 rng(17);
	for (long m = 1; m <= 5; ++m) {
		for (long n = 4; n <= 7; ++n) {
			SCOPED_TRACE(testing::Message() << "m = " << m << ", n = " << n);
			Mat A(STEPRA::NewBTridiagMat(n, m));
			fillDominant(A.A, rng);
			ASSERT_NE(lower(A.A, 0)[0], 0.0);		// the corners take part
			ASSERT_NE(upper(A.A, n - 1)[0], 0.0);
			const test::RefMatrix R = assemble(A.A);
			const std::vector<double> b = randomVector(static_cast<std::size_t>(n*m), rng);
			const std::vector<double> ref = R.solve(b);

			// the product includes the corners
			std::vector<double> y(b.size(), 99.0);
			EXPECT_EQ(STEPRA::BTridiagMult(A.A, b.data(), y.data()), 0);
			EXPECT_LE(relativeError(y, R.times(b)), 1e-14);

			Mat P(STEPRA::NewBTridiagMat(n, m));
			ASSERT_EQ(STEPRA::BTridiagCopy(A.A, P.A), 0);
			std::vector<long> pivots(static_cast<std::size_t>(n*m), -7);

			ASSERT_EQ(STEPRA::BTridiagBTTRF(A.A, nullptr), 0);
			std::vector<double> x = b;
			STEPRA::BTridiagBTTRS(A.A, nullptr, x.data());
			EXPECT_LE(relativeError(x, ref), 1e-12);

			ASSERT_EQ(STEPRA::BTridiagBTTRF(P.A, pivots.data()), 0);
			std::vector<double> xp = b;
			STEPRA::BTridiagBTTRS(P.A, pivots.data(), xp.data());
			EXPECT_LE(relativeError(xp, ref), 1e-12);
			if (m == 1) {
				EXPECT_EQ(pivots, std::vector<long>(pivots.size(), -7));	// not touched
			}
		}
	}
}


TEST(BTridiagMatrix, PivotedFactorisationSolvesWhatTheUnpivotedOneCannot) {
	std::mt19937 rng(5);
	for (long m = 2; m <= 5; ++m) {
		for (long n = 4; n <= 7; ++n) {
			SCOPED_TRACE(testing::Message() << "m = " << m << ", n = " << n);
			Mat A(STEPRA::NewBTridiagMat(n, m));
			fillNeedingPivots(A.A, rng);
			const test::RefMatrix R = assemble(A.A);
			const std::vector<double> b = randomVector(static_cast<std::size_t>(n*m), rng);
			const std::vector<double> ref = R.solve(b);

			Mat U(STEPRA::NewBTridiagMat(n, m));
			STEPRA::BTridiagCopy(A.A, U.A);
			EXPECT_EQ(STEPRA::BTridiagBTTRF(U.A, nullptr), 1);	// zero pivot in the first block

			std::vector<long> pivots(static_cast<std::size_t>(n*m));
			ASSERT_EQ(STEPRA::BTridiagBTTRF(A.A, pivots.data()), 0);
			EXPECT_EQ(pivots[0], 1);		// the first column of block 0 took row 1
			std::vector<double> x = b;
			STEPRA::BTridiagBTTRS(A.A, pivots.data(), x.data());
			EXPECT_LE(relativeError(x, ref), 1e-12);
		}
	}
}


TEST(BTridiagMatrix, UnrolledAndGeneralKernelsGiveTheSameFactors) {
	// Without pivoting the block sizes 2, 3 and 4 run the written-out kernels; the pivoted
	// factorisation runs the general ones. On a matrix that needs no row exchange both compute
	// the same factors up to rounding.
	std::mt19937 rng(3);
	for (long m = 2; m <= 4; ++m) {
		SCOPED_TRACE(testing::Message() << "m = " << m);
		const long n = 6;
		Mat A(STEPRA::NewBTridiagMat(n, m));
		fillDominant(A.A, rng);
		Mat P(STEPRA::NewBTridiagMat(n, m));
		STEPRA::BTridiagCopy(A.A, P.A);
		std::vector<long> pivots(static_cast<std::size_t>(n*m));
		ASSERT_EQ(STEPRA::BTridiagBTTRF(A.A, nullptr), 0);
		ASSERT_EQ(STEPRA::BTridiagBTTRF(P.A, pivots.data()), 0);
		for (long k = 0; k < n*m; ++k)
			ASSERT_EQ(pivots[static_cast<std::size_t>(k)], k % m);	// no exchange took place
		const std::vector<double> f = values(A.A);
		EXPECT_LE(relativeError(values(P.A), f), 1e-14);
	}
}


TEST(BTridiagMatrix, FewerThanFourBlockRowsAreRefusedUntouched) {
	std::mt19937 rng(11);
	for (long n = 1; n <= 3; ++n) {
		SCOPED_TRACE(testing::Message() << "n = " << n);
		Mat A(STEPRA::NewBTridiagMat(n, 2));
		fillDominant(A.A, rng);
		const std::vector<double> before = values(A.A);
		std::vector<long> pivots(static_cast<std::size_t>(2*n), -7);
		EXPECT_EQ(STEPRA::BTridiagBTTRF(A.A, nullptr), -1);
		EXPECT_EQ(STEPRA::BTridiagBTTRF(A.A, pivots.data()), -1);
		EXPECT_EQ(values(A.A), before);
		EXPECT_EQ(pivots, std::vector<long>(pivots.size(), -7));
		std::vector<double> b(static_cast<std::size_t>(2*n), 1.0);
		STEPRA::BTridiagBTTRS(A.A, nullptr, b.data());
		EXPECT_EQ(b, std::vector<double>(b.size(), 1.0));
	}
}


TEST(BTridiagMatrix, SingularDiagonalBlockIsReportedByItsBlockRow) {
	// m = 1: D1 - L1*U0/D0 = 2 - 4*1/2 = 0 in the second row.
	Mat S(STEPRA::NewBTridiagMat(5, 1));
	std::fill(S.A->data, S.A->data + S.A->ldata, 0.5);
	diag(S.A, 0)[0] = 2;
	upper(S.A, 0)[0] = 1;
	lower(S.A, 1)[0] = 4;
	diag(S.A, 1)[0] = 2;
	lower(S.A, 0)[0] = 0;
	EXPECT_EQ(STEPRA::BTridiagBTTRF(S.A, nullptr), 2);

	// m = 2: D0 = U0 = L1 = D1 = I, so D1 - L1*D0^-1*U0 = 0 (with and without pivots)
	for (bool pivoting : {false, true}) {
		SCOPED_TRACE(pivoting ? "pivoted" : "unpivoted");
		Mat B(STEPRA::NewBTridiagMat(5, 2));
		for (long i = 0; i < 5; ++i) {
			diag(B.A, i)[0] = 3;
			diag(B.A, i)[3] = 3;
		}
		for (double * block : {diag(B.A, 0), upper(B.A, 0), lower(B.A, 1), diag(B.A, 1)}) {
			block[0] = 1;
			block[3] = 1;
		}
		std::vector<long> pivots(10);
		EXPECT_EQ(STEPRA::BTridiagBTTRF(B.A, pivoting ? pivots.data() : nullptr), 2);
	}

	// the last block row: everything singular there is found in block row n
	Mat E(STEPRA::NewBTridiagMat(4, 2));
	for (long i = 0; i < 3; ++i) {
		diag(E.A, i)[0] = 1;
		diag(E.A, i)[3] = 1;
	}
	EXPECT_EQ(STEPRA::BTridiagBTTRF(E.A, nullptr), 4);
}


TEST(BTridiagMatrix, CopyScaleAndRecordChecks) {
	std::mt19937 rng(23);
	Mat A(STEPRA::NewBTridiagMat(4, 3));
	fillDominant(A.A, rng);
	Mat B(STEPRA::NewBTridiagMat(4, 3));
	ASSERT_EQ(STEPRA::BTridiagCopy(A.A, B.A), 0);
	EXPECT_EQ(values(B.A), values(A.A));

	STEPRA::BTridiagScale(-2.0, B.A);
	for (long k = 0; k < A.A->ldata; ++k)
		ASSERT_EQ(B.A->data[k], -2.0*A.A->data[k]);

	// another size or another kind is refused, the target untouched
	Mat C(STEPRA::NewBTridiagMat(5, 3));
	EXPECT_EQ(STEPRA::BTridiagCopy(A.A, C.A), -1);
	EXPECT_EQ(values(C.A), std::vector<double>(static_cast<std::size_t>(C.A->ldata), 0.0));
	Mat D(STEPRA::NewDenseMat(12, 12));
	EXPECT_EQ(STEPRA::BTridiagCopy(A.A, D.A), -1);
	EXPECT_EQ(STEPRA::BTridiagBTTRF(D.A, nullptr), -1);
	std::vector<double> x(12, 1.0), y(12, 5.0);
	EXPECT_EQ(STEPRA::BTridiagMult(D.A, x.data(), y.data()), -1);
	EXPECT_EQ(y, std::vector<double>(12, 5.0));
}


TEST(BTridiagMatrix, ProductOfSmallMatricesLeavesOutMissingCorners) {
	// n = 2: [D0 U0; L1 D1], no corner has a block column to couple with; n = 1: D0
	Mat A(STEPRA::NewBTridiagMat(2, 1));
	std::fill(A.A->data, A.A->data + 6, 100.0);	// corners L0 and U1 hold garbage
	diag(A.A, 0)[0] = 2;
	upper(A.A, 0)[0] = 3;
	lower(A.A, 1)[0] = 5;
	diag(A.A, 1)[0] = 7;
	const double x[2] = {1, 10};
	double y[2];
	STEPRA::BTridiagMult(A.A, x, y);
	EXPECT_EQ(y[0], 2 + 30);
	EXPECT_EQ(y[1], 5 + 70);

	Mat B(STEPRA::NewBTridiagMat(1, 2));
	std::fill(B.A->data, B.A->data + B.A->ldata, 100.0);
	double * d = diag(B.A, 0);
	d[0] = 1; d[1] = 2; d[2] = 3; d[3] = 4;		// [[1 3] [2 4]]
	const double x2[2] = {1, 10};
	double y2[2];
	STEPRA::BTridiagMult(B.A, x2, y2);
	EXPECT_EQ(y2[0], 31);
	EXPECT_EQ(y2[1], 42);
}
