#include <gtest/gtest.h>

#include <vector>

#include <KORNUMC_dense_matrix.h>

#include "NumericsReference.h"

namespace {

/*! Column-major copy of a reference matrix. */
std::vector<double> columnMajor(const test::RefMatrix & A) {
	std::vector<double> c(A.n*A.n);
	for (std::size_t i = 0; i < A.n; ++i)
		for (std::size_t j = 0; j < A.n; ++j)
			c[i + j*A.n] = A(i, j);
	return c;
}

/*! Random matrix with a dominant diagonal, so that factorisation without pivoting is safe. */
test::RefMatrix dominantMatrix(std::size_t n, test::Random & rnd) {
	test::RefMatrix A(n);
	for (std::size_t i = 0; i < n; ++i)
		for (std::size_t j = 0; j < n; ++j)
			A(i, j) = rnd();
	for (std::size_t i = 0; i < n; ++i)
		A(i, i) += (rnd() < 0 ? -1.0 : 1.0)*static_cast<double>(n + 1);
	return A;
}

/*! The fixed-size variants of one size. */
struct FixedSize {
	int n;
	int (*lu)(double *);
	void (*backsolve)(const double *, double *);
	void (*inverseMult)(const double *, double *);
	void (*matMult)(const double *, const double *, double *);
	void (*matMultSub)(const double *, const double *, double *);
	void (*vecMult)(const double *, const double *, double *);
	void (*vecMultAdd)(const double *, const double *, double *);
	void (*vecMultSub)(const double *, const double *, double *);
};

const FixedSize FIXED_SIZES[] = {
	{2, kornum_dense_LU2, kornum_dense_backsolve2, kornum_dense_inverse_mult2, kornum_dense_mat_mult2,
	 kornum_dense_mat_mult_sub2, kornum_dense_vec_mult2, kornum_dense_vec_mult_add2, kornum_dense_vec_mult_sub2},
	{3, kornum_dense_LU3, kornum_dense_backsolve3, kornum_dense_inverse_mult3, kornum_dense_mat_mult3,
	 kornum_dense_mat_mult_sub3, kornum_dense_vec_mult3, kornum_dense_vec_mult_add3, kornum_dense_vec_mult_sub3},
	{4, kornum_dense_LU4, kornum_dense_backsolve4, kornum_dense_inverse_mult4, kornum_dense_mat_mult4,
	 kornum_dense_mat_mult_sub4, kornum_dense_vec_mult4, kornum_dense_vec_mult_add4, kornum_dense_vec_mult_sub4},
};

} // namespace


TEST(DenseKernels, PivotingLUOfHandSolvedSystem) {
	// rows (0,1) and (2,3): the zero diagonal forces an exchange
	double A[4] = {0, 2, 1, 3};
	long piv[2] = {-1, -1};
	EXPECT_EQ(kornum_dense_LU_pivot(2, A, piv), 0);
	EXPECT_EQ(piv[0], 1);
	EXPECT_EQ(piv[1], 1);
	// after the exchange: U = [2 3; 0 1], l(1,0) = 0
	EXPECT_DOUBLE_EQ(A[0], 2);
	EXPECT_DOUBLE_EQ(A[1], 0);
	EXPECT_DOUBLE_EQ(A[2], 3);
	EXPECT_DOUBLE_EQ(A[3], 1);
	// x1 = 1, 2*x0 + 3 = 2  ->  x = (-0.5, 1)
	double b[2] = {1, 2};
	kornum_dense_backsolve_pivot(2, A, piv, b);
	EXPECT_DOUBLE_EQ(b[0], -0.5);
	EXPECT_DOUBLE_EQ(b[1], 1.0);
}


TEST(DenseKernels, PivotingLUReportsZeroPivotAndKeepsTies) {
	// rows (1,1,3), (2,2,5), (4,4,7): after the first step the second column is zero
	// on and below the diagonal (multipliers 1/4 and 1/2 are exact)
	double A[9] = {1, 2, 4, 1, 2, 4, 3, 5, 7};
	long piv[3] = {0, 0, 0};
	EXPECT_EQ(kornum_dense_LU_pivot(3, A, piv), 2);
	EXPECT_EQ(piv[0], 2);
	EXPECT_EQ(piv[1], 1);

	// equal magnitudes on and below the diagonal: the diagonal stays the pivot
	double B[4] = {1, -1, 2, 3};
	long pivB[2] = {7, 7};
	EXPECT_EQ(kornum_dense_LU_pivot(2, B, pivB), 0);
	EXPECT_EQ(pivB[0], 0);
	EXPECT_DOUBLE_EQ(B[1], -1.0);		// multiplier
	EXPECT_DOUBLE_EQ(B[3], 5.0);		// 3 - (-1)*2

	// 1 x 1 zero reports column 1; n = 0 is a no-op
	double z = 0.0;
	long pz = 0;
	EXPECT_EQ(kornum_dense_LU_pivot(1, &z, &pz), 1);
	EXPECT_EQ(kornum_dense_LU_pivot(0, nullptr, nullptr), 0);
}


TEST(DenseKernels, NonPivotingLUZeroPivots) {
	// rows (0,1), (1,0): the first pivot is zero, nothing is changed
	double A[4] = {0, 1, 1, 0};
	EXPECT_EQ(kornum_dense_LU2(A), -2);
	EXPECT_EQ(std::vector<double>(A, A + 4), (std::vector<double>{0, 1, 1, 0}));
	// rows (1,2), (2,4): l(1,0) = 2 and u(1,1) = 0 are stored before the failure
	double B[4] = {1, 2, 2, 4};
	EXPECT_EQ(kornum_dense_LU2(B), -2);
	EXPECT_DOUBLE_EQ(B[1], 2.0);
	EXPECT_DOUBLE_EQ(B[3], 0.0);

	double one = 0.0;
	EXPECT_EQ(kornum_dense_LU(1, &one), -2);
	one = 3.0;
	EXPECT_EQ(kornum_dense_LU(1, &one), 0);

	// a zero in the middle of the elimination, for every size
	for (const FixedSize & f : FIXED_SIZES) {
		SCOPED_TRACE(f.n);
		// identity with a zero at (1,1): pivot 2 is zero
		std::vector<double> M(static_cast<std::size_t>(f.n*f.n), 0.0);
		for (int i = 0; i < f.n; ++i)
			M[i + i*f.n] = 1.0;
		M[1 + f.n] = 0.0;
		std::vector<double> G = M;
		EXPECT_EQ(f.lu(M.data()), -2);
		EXPECT_EQ(kornum_dense_LU(f.n, G.data()), -2);
	}
}


TEST(DenseKernels, FactorisationsSolveRandomSystems) {
	test::Random rnd;
	for (int n : {1, 2, 3, 4, 5, 8, 40, 200}) {
		SCOPED_TRACE(n);
		test::RefMatrix A = dominantMatrix(static_cast<std::size_t>(n), rnd);
		// spoil the dominance for the pivoting routine: a tiny leading pivot
		test::RefMatrix P = A;
		P(0, 0) = 1e-12;
		std::vector<double> b = rnd.vector(static_cast<std::size_t>(n));

		std::vector<double> lu = columnMajor(A);
		ASSERT_EQ(kornum_dense_LU(n, lu.data()), 0);
		std::vector<double> x = b;
		kornum_dense_backsolve(n, lu.data(), x.data());
		EXPECT_LT(test::relativeResidual(A, x, b), 1e-14);

		std::vector<double> lup = columnMajor(P);
		std::vector<long> piv(static_cast<std::size_t>(n));
		ASSERT_EQ(kornum_dense_LU_pivot(n, lup.data(), piv.data()), 0);
		std::vector<double> xp = b;
		kornum_dense_backsolve_pivot(n, lup.data(), piv.data(), xp.data());
		EXPECT_LT(test::relativeResidual(P, xp, b), 1e-14);
		EXPECT_LT(test::maxAbsDiff(xp, P.solve(b)), 1e-10*std::max(1.0, test::maxAbs(xp)));
	}
}


TEST(DenseKernels, FixedSizeRoutinesMatchGeneralOnesAndReference) {
	test::Random rnd(99);
	for (const FixedSize & f : FIXED_SIZES) {
		SCOPED_TRACE(f.n);
		const std::size_t n = static_cast<std::size_t>(f.n);
		test::RefMatrix A = dominantMatrix(n, rnd);
		test::RefMatrix B(n);
		for (double & v : B.a)
			v = rnd();
		const std::vector<double> a = columnMajor(A);
		const std::vector<double> bm = columnMajor(B);
		const std::vector<double> x = rnd.vector(n);
		const std::vector<double> y0 = rnd.vector(n);

		// the written-out LU runs the same operations as the general one
		std::vector<double> luF = a;
		std::vector<double> luG = a;
		ASSERT_EQ(f.lu(luF.data()), 0);
		ASSERT_EQ(kornum_dense_LU(f.n, luG.data()), 0);
		EXPECT_EQ(luF, luG);

		std::vector<double> sF = x;
		std::vector<double> sG = x;
		f.backsolve(luF.data(), sF.data());
		kornum_dense_backsolve(f.n, luG.data(), sG.data());
		EXPECT_EQ(sF, sG);
		EXPECT_LT(test::relativeResidual(A, sF, x), 1e-15);

		// inverse times identity is the inverse: A * A^-1 = I
		std::vector<double> inv(n*n, 0.0);
		for (std::size_t i = 0; i < n; ++i)
			inv[i + i*n] = 1.0;
		std::vector<double> invG = inv;
		f.inverseMult(luF.data(), inv.data());
		kornum_dense_inverse_mult(f.n, luG.data(), invG.data());
		EXPECT_EQ(inv, invG);
		for (std::size_t i = 0; i < n; ++i)
			for (std::size_t j = 0; j < n; ++j) {
				double s = 0;
				for (std::size_t k = 0; k < n; ++k)
					s += A(i, k)*inv[k + j*n];
				EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-15);
			}

		// products against the reference sums
		std::vector<double> C(n*n, 7.0);
		std::vector<double> CG(n*n, -3.0);
		f.matMult(a.data(), bm.data(), C.data());
		kornum_dense_mat_mult(f.n, a.data(), bm.data(), CG.data());
		std::vector<double> Csub(n*n, 0.5);
		std::vector<double> CsubG(n*n, 0.5);
		f.matMultSub(a.data(), bm.data(), Csub.data());
		kornum_dense_mat_mult_sub(f.n, a.data(), bm.data(), CsubG.data());
		for (std::size_t i = 0; i < n; ++i)
			for (std::size_t j = 0; j < n; ++j) {
				double s = 0;
				for (std::size_t k = 0; k < n; ++k)
					s += A(i, k)*B(k, j);
				EXPECT_NEAR(C[i + j*n], s, 1e-13);
				EXPECT_NEAR(CG[i + j*n], s, 1e-13);
				EXPECT_NEAR(Csub[i + j*n], 0.5 - s, 1e-13);
				EXPECT_NEAR(CsubG[i + j*n], 0.5 - s, 1e-13);
			}

		const std::vector<double> Ax = A.times(x);
		std::vector<double> yF(n, 9.0), yG(n, 9.0), yAdd = y0, yAddG = y0, ySub = y0, ySubG = y0;
		f.vecMult(a.data(), x.data(), yF.data());
		kornum_dense_vec_mult(f.n, a.data(), x.data(), yG.data());
		f.vecMultAdd(a.data(), x.data(), yAdd.data());
		kornum_dense_vec_mult_add(f.n, a.data(), x.data(), yAddG.data());
		f.vecMultSub(a.data(), x.data(), ySub.data());
		kornum_dense_vec_mult_sub(f.n, a.data(), x.data(), ySubG.data());
		EXPECT_EQ(yF, yG);		// the general routine dispatches to the written-out one
		for (std::size_t i = 0; i < n; ++i) {
			EXPECT_NEAR(yF[i], Ax[i], 1e-13);
			EXPECT_NEAR(yAdd[i], y0[i] + Ax[i], 1e-13);
			EXPECT_NEAR(yAddG[i], y0[i] + Ax[i], 1e-13);
			EXPECT_NEAR(ySub[i], y0[i] - Ax[i], 1e-13);
			EXPECT_NEAR(ySubG[i], y0[i] - Ax[i], 1e-13);
		}
	}
}


TEST(DenseKernels, GeneralProductsOfOtherSizes) {
	test::Random rnd(5);
	for (int n : {1, 5, 7}) {
		SCOPED_TRACE(n);
		const std::size_t N = static_cast<std::size_t>(n);
		test::RefMatrix A(N);
		for (double & v : A.a)
			v = rnd();
		const std::vector<double> a = columnMajor(A);
		const std::vector<double> x = rnd.vector(N);
		std::vector<double> y(N, 42.0);
		kornum_dense_vec_mult(n, a.data(), x.data(), y.data());
		const std::vector<double> ref = A.times(x);
		EXPECT_LT(test::maxAbsDiff(y, ref), 1e-14);
	}
	// n = 0 leaves y untouched
	double y = 5.0;
	kornum_dense_vec_mult(0, nullptr, nullptr, &y);
	EXPECT_EQ(y, 5.0);
}


TEST(DenseKernels, BlockRowSum) {
	// count = 0 clears y
	double y[2] = {3, 4};
	kornum_dense_row_matvecsum(nullptr, 2, 0, nullptr, y);
	EXPECT_EQ(y[0], 0.0);
	EXPECT_EQ(y[1], 0.0);

	// two 2x2 blocks: [1 2; 3 4]*(1,1) + [0 1; 1 0]*(5,6) = (3,7) + (6,5)
	const double blocks[8] = {1, 3, 2, 4, 0, 1, 1, 0};
	const double x[4] = {1, 1, 5, 6};
	kornum_dense_row_matvecsum(blocks, 2, 2, x, y);
	EXPECT_DOUBLE_EQ(y[0], 9.0);
	EXPECT_DOUBLE_EQ(y[1], 12.0);
}
