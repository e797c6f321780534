/*
 * Checks the sparse matrix-vector products, the incomplete LU factorisations and the triangular
 * solutions against dense references, hand-worked numbers and one another. The element-index form
 * gives each row m column slots; a row with fewer elements repeats its last column index in the
 * surplus slots. The usual path builds a stencil and random values, factorises a copy in place and
 * then solves in place, so the right-hand side turns into the solution and must be rebuilt before
 * it is used again. The OpenMP thread count and the kernels' team size outlive a call, so the test
 * that changes them also puts them back.
 */
#include <gtest/gtest.h>

#include <omp.h>

#include <cstring>
#include <limits>

#include <KORNUMC_sparse_matrix.h>

#include "SparseTestHelpers.h"

using test::Dense;

namespace {

/*! Splits ILU(0) factors in element-index form into dense L (lower with diagonal)
	and unit upper U; surplus slots are ignored.
*/
void splitFactors(unsigned int n, unsigned int m, const std::vector<unsigned int> & idx,
				  const std::vector<double> & f, Dense & L, Dense & U)
{
	// The factors share one value array: columns up to and including the diagonal belong to L, the
	// others to U. The unit diagonal of U has no slot of its own and is filled in here.
	L = Dense(n);
	U = Dense(n);
	for (std::size_t i = 0; i < n; ++i) {
		U(i, i) = 1.0;
		for (std::size_t k = 0; k < m; ++k) {
			// An index equal to the one before it marks the first surplus slot, and the rest of
			// the row is surplus too. Without the break a surplus value would overwrite the real
			// element of the same column, since the assignments below do not add.
			if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
				break;
			const std::size_t j = idx[i * m + k];
			if (j <= i)
				L(i, j) = f[i * m + k];
			else
				U(i, j) = f[i * m + k];
		}
	}
}

/*! Block values for an element-index table: random bs x bs blocks in the real slots,
	diagonal blocks made dominant; surplus slots 0.
*/
std::vector<double> randomBlockValues(const std::vector<unsigned int> & idx, unsigned int m, unsigned int bs, unsigned int seed) {
	const unsigned int bs2 = bs * bs;
	// Surplus slots get random numbers here as well and are cleared below. They have to end as 0
	// because denseFromBlockEID adds every slot, so a leftover value would be added to the last
	// real block of the row.
	std::vector<double> v = test::randomVector(idx.size() * bs2, seed);
	const std::size_t n = idx.size() / m;
	for (std::size_t i = 0; i < n; ++i) {
		bool surplus = false;
		for (std::size_t k = 0; k < m; ++k) {
			if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
				surplus = true;
			// Slot k of row i starts at (i*m + k)*bs2. For i = 2, m = 5, k = 1 and bs = 3 that is
			// block 11, at the values 99 to 107.
			double * blk = v.data() + (i * m + k) * bs2;
			if (surplus)
				std::fill(blk, blk + bs2, 0.0);
			else if (idx[i * m + k] == i)
				for (unsigned int r = 0; r < bs; ++r)
					blk[r * bs + r] += 3.0 * m * bs;
		}
	}
	return v;
}

/*! Dense scalar form of a block element-index matrix. */
Dense denseFromBlockEID(unsigned int n, unsigned int m, unsigned int bs, const std::vector<unsigned int> & idx,
						const std::vector<double> & data)
{
	// Blocks are stored column by column: element (r, c) lies at c*bs + r within its block. The
	// sum below uses += so that slots with the same column add up, as they do in a product over
	// all m slots.
	Dense d(n * bs);
	for (std::size_t i = 0; i < n; ++i)
		for (std::size_t k = 0; k < m; ++k)
			for (unsigned int c = 0; c < bs; ++c)
				for (unsigned int r = 0; r < bs; ++r)
					d(i * bs + r, idx[i * m + k] * bs + c) += data[(i * m + k) * bs * bs + c * bs + r];
	return d;
}

} // namespace


TEST(SparseKernels, EIDProductMatchesDenseForAllRowLengths) {
	// m = 5 and 7 take the unrolled forms, 6 and 9 the general loop; 10, 14 and 15
	// are five- and seven-point stencils widened by surplus slots
	for (unsigned int m : {5u, 6u, 7u, 9u, 10u, 14u, 15u}) {
		const unsigned int nx = 7, ny = 5, n = nx * ny;
		std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
		std::vector<double> data = test::randomValues(idx, m, 17 + m);
		std::vector<double> b = test::randomVector(n, 3);
		// The start value -99 makes a row that the kernel leaves unwritten show up as a large
		// difference. The other product tests fill their results with odd values for the same
		// purpose.
		std::vector<double> res(n, -99.0);
		kornum_spmat_eid_multiply(n, m, idx.data(), data.data(), b.data(), res.data());
		std::vector<double> ref = test::denseFromEID(n, m, idx, data).times(b);
		EXPECT_LT(test::maxAbsDiff(res, ref), 1e-13) << "m = " << m;
	}
}

TEST(SparseKernels, UnrolledProductsEqualTheGeneralLoopExactly) {
	// the unrolled forms sum the slots in the same order as the general loop
	const unsigned int n = 23;
	for (unsigned int m : {5u, 7u, 10u, 14u, 15u}) {
		// The columns are drawn at random, so they are unsorted and may repeat within a row. The
		// product has to cope with that, whereas the factorisation tests use sorted rows.
		std::vector<unsigned int> idx(n * m);
		std::mt19937 gen(m);
		for (unsigned int & x : idx)
			x = gen() % n;
		std::vector<double> data = test::randomVector(n * m, m + 1);
		std::vector<double> b = test::randomVector(n, m + 2);
		std::vector<double> fast(n), general(n, 0.0);
		kornum_spmat_eid_multiply(n, m, idx.data(), data.data(), b.data(), fast.data());
		for (unsigned int i = 0; i < n; ++i) {
			// Floating-point addition is not associative, so the exact comparison below holds only
			// while this loop adds the slots from k = 0 upwards, just as the kernel does.
			// Reordering either side would call for a tolerance.
			double s = 0.0;
			for (unsigned int k = 0; k < m; ++k)
				s += data[i * m + k] * b[idx[i * m + k]];
			general[i] = s;
		}
		EXPECT_EQ(fast, general) << "m = " << m;
	}
}

TEST(SparseKernels, EIDProductSplitsRowsOverAnyThreadCount) {
	// row counts that do not divide evenly, including fewer rows than threads
	const int saved = omp_get_max_threads();
	for (int threads : {1, 3, 8}) {
		omp_set_num_threads(threads);
		for (unsigned int n : {1u, 2u, 7u, 101u}) {
			const unsigned int m = 6;
			// For n = 7 the term i*7 drops out and each index is 3, so all six values of a row
			// fall on one matrix element. The dense reference therefore has to add repeated
			// columns instead of overwriting them.
			std::vector<unsigned int> idx(n * m);
			for (unsigned int i = 0; i < n * m; ++i)
				idx[i] = (i * 7 + 3) % n;
			std::vector<double> data = test::randomVector(n * m, n);
			std::vector<double> b = test::randomVector(n, n + 1);
			std::vector<double> res(n, -99.0);
			kornum_spmat_eid_multiply(n, m, idx.data(), data.data(), b.data(), res.data());
			std::vector<double> ref = test::denseFromEID(n, m, idx, data).times(b);
			EXPECT_LT(test::maxAbsDiff(res, ref), 1e-13) << threads << " threads, n = " << n;
		}
	}
	// products large enough to be split over the team give the same bits on any team size
	for (unsigned int n : {4095u, 4096u, 9001u}) {
		const unsigned int m = 7;
		std::vector<unsigned int> idx(n * m);
		for (unsigned int i = 0; i < n * m; ++i)
			idx[i] = (i * 13 + 5) % n;
		std::vector<double> data = test::randomVector(n * m, n);
		std::vector<double> b = test::randomVector(n, n + 1);
		// This reference is summed serially, row by row. A row's sum does not depend on which
		// thread computes it, so the results can be compared for equal bits instead of within a
		// tolerance.
		std::vector<double> ref(n);
		for (unsigned int i = 0; i < n; ++i) {
			double s = 0.0;
			for (unsigned int k = 0; k < m; ++k)
				s += data[i * m + k] * b[idx[i * m + k]];
			ref[i] = s;
		}
		for (int threads : {1, 3, 8}) {
			omp_set_num_threads(threads);
			std::vector<double> res(n, -99.0);
			kornum_spmat_eid_multiply(n, m, idx.data(), data.data(), b.data(), res.data());
			EXPECT_EQ(res, ref) << threads << " threads, n = " << n;
		}
		// the team that the model sets (its evaluation's, also on few rows) gives the same bits;
		// 0 returns to the default
		for (int team : {1, 2, 5, 0}) {
			// The team size stays set after the call, so 0 has to remain the last entry of the
			// list; otherwise later tests would run with a forced team. The OpenMP maximum is
			// still 8 here, from the last pass of the loop above.
			kornum_spmat_set_team_size(team);
			std::vector<double> res(n, -99.0);
			kornum_spmat_eid_multiply(n, m, idx.data(), data.data(), b.data(), res.data());
			EXPECT_EQ(res, ref) << "team " << team << ", n = " << n;
			// The first argument counts only the rows to compute. The columns of these seven rows
			// reach 13*48 + 5 = 629, so b must keep its full length although the result has just 7
			// elements.
			std::vector<double> small(7, -99.0);
			kornum_spmat_eid_multiply(7, m, idx.data(), data.data(), b.data(), small.data());
			EXPECT_EQ(small, std::vector<double>(ref.begin(), ref.begin() + 7)) << "team " << team;
		}
	}
	// Restores the process-wide thread count for the tests that follow. The checks above are
	// EXPECT and not ASSERT, so a failed one does not leave the function before this line.
	omp_set_num_threads(saved);
	// m = 0: every row is 0
	std::vector<double> b(3, 1.0), res(3, 5.0);
	// With no slots the index and value pointers may be null, yet the result must still be
	// written: the fives have to become zeros.
	kornum_spmat_eid_multiply(3, 0, nullptr, nullptr, b.data(), res.data());
	EXPECT_EQ(res, std::vector<double>(3, 0.0));
}

TEST(SparseKernels, CSRProductEqualsEIDProduct) {
	const unsigned int nx = 4, ny = 3, n = nx * ny, m = 7;
	std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
	std::vector<double> data = test::randomValues(idx, m, 5);
	// the same matrix without surplus slots
	std::vector<unsigned int> ia(1, 0), ja;
	std::vector<double> a;
	// Converts to compressed rows by copying each row up to its first repeated index. The row
	// start table begins with 0 and gets the running length after each row, so row i covers ia[i]
	// to ia[i + 1] - 1.
	for (unsigned int i = 0; i < n; ++i) {
		for (unsigned int k = 0; k < m; ++k) {
			if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
				break;
			ja.push_back(idx[i * m + k]);
			a.push_back(data[i * m + k]);
		}
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
	std::vector<double> b = test::randomVector(n, 9), r1(n), r2(n);
	kornum_spmat_eid_multiply(n, m, idx.data(), data.data(), b.data(), r1.data());
	kornum_spmat_csr_multiply(n, a.data(), ia.data(), ja.data(), b.data(), r2.data());
	EXPECT_LT(test::maxAbsDiff(r1, r2), 1e-14);

	// an empty row gives 0
	std::vector<unsigned int> ia2 = {0, 1, 1}, ja2 = {1};
	// Row 0 holds 3 in column 1 and gives 3*2 = 6. Row 1 starts and ends at position 1, so it has
	// no elements, and its old value 9 must be replaced by 0.
	std::vector<double> a2 = {3.0}, b2 = {1.0, 2.0}, r(2, 9.0);
	kornum_spmat_csr_multiply(2, a2.data(), ia2.data(), ja2.data(), b2.data(), r.data());
	EXPECT_EQ(r, (std::vector<double>{6.0, 0.0}));
}

TEST(SparseKernels, ILUOfTridiagonalMatrixIsExactLU) {
	// no fill-in is dropped for a tridiagonal pattern: the solve is exact. The rows are
	// stored with surplus slots repeating the diagonal or the upper neighbour.
	const unsigned int n = 300, m = 5;
	std::vector<unsigned int> idx = test::gridStencil(n, 1, m);
	std::vector<double> data = test::randomValues(idx, m, 11);
	// The dense matrix is built from the untouched values, and the factorisation below works on
	// the copy f, because data is needed again for the compressed-row variant.
	Dense A = test::denseFromEID(n, m, idx, data);
	std::vector<double> x = test::randomVector(n, 12);
	std::vector<double> b = A.times(x);

	std::vector<double> f = data;
	EXPECT_EQ(kornum_spmat_eid_ilu(n, m, idx.data(), f.data()), 0);
	kornum_spmat_eid_backsolve(n, m, idx.data(), f.data(), b.data());
	EXPECT_LT(test::maxAbsDiff(b, x), 1e-12);

	// the same through the compressed-row kernels
	std::vector<unsigned int> ia(1, 0), ja;
	std::vector<double> a;
	for (unsigned int i = 0; i < n; ++i) {
		for (unsigned int k = 0; k < m; ++k) {
			if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
				break;
			ja.push_back(idx[i * m + k]);
			a.push_back(data[i * m + k]);
		}
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
	// The first solution has overwritten b with x, so the right-hand side has to be formed anew.
	// From here on, a holds the factors and no longer the matrix.
	b = A.times(x);
	EXPECT_EQ(kornum_spmat_csr_ilu_symm(n, ia.data(), ja.data(), a.data()), 0);
	kornum_spmat_csr_backsolve(n, ia.data(), ja.data(), a.data(), b.data());
	EXPECT_LT(test::maxAbsDiff(b, x), 1e-12);
}

TEST(SparseKernels, HandSolvedThreeByThree) {
	// A = [4 1 0; 1 4 1; 0 1 4], b = A*(1,2,3) = (6, 12, 14)
	// pivots: 4, 4 - 1/4 = 3.75, 4 - 1/3.75; U(0,1) = 1/4, U(1,2) = 1/3.75
	std::vector<unsigned int> idx = {0, 1, 1, 0, 1, 2, 1, 2, 2};
	std::vector<double> data = {4, 1, 0, 1, 4, 1, 1, 4, 0};
	EXPECT_EQ(kornum_spmat_eid_ilu(3, 3, idx.data(), data.data()), 0);
	EXPECT_DOUBLE_EQ(data[0], 4.0);
	EXPECT_DOUBLE_EQ(data[1], 0.25);
	EXPECT_DOUBLE_EQ(data[3], 1.0);
	EXPECT_DOUBLE_EQ(data[4], 3.75);
	EXPECT_DOUBLE_EQ(data[5], 1.0 / 3.75);
	EXPECT_DOUBLE_EQ(data[7], 4.0 - 1.0 / 3.75);
	std::vector<double> b = {6, 12, 14};
	// Forwards, dividing by the pivots in L: 6/4 = 1.5, (12 - 1*1.5)/3.75 = 2.8 and (14 -
	// 1*2.8)/(4 - 1/3.75) = 3. Backwards, without a division because U has a unit diagonal: 2.8 -
	// 3/3.75 = 2 and 1.5 - 0.25*2 = 1.
	kornum_spmat_eid_backsolve(3, 3, idx.data(), data.data(), b.data());
	EXPECT_NEAR(b[0], 1.0, 1e-15);
	EXPECT_NEAR(b[1], 2.0, 1e-15);
	EXPECT_NEAR(b[2], 3.0, 1e-15);

	// 1 x 1: the factorisation changes nothing, the solution divides
	unsigned int one = 0;
	double v = 4.0, r = 10.0;
	EXPECT_EQ(kornum_spmat_eid_ilu(1, 1, &one, &v), 0);
	EXPECT_EQ(v, 4.0);
	kornum_spmat_eid_backsolve(1, 1, &one, &v, &r);
	EXPECT_EQ(r, 2.5);
}

TEST(SparseKernels, ILUReproducesTheMatrixOnItsPattern) {
	// ILU(0): (L*U)(i,j) = A(i,j) for every (i,j) of the pattern, fill-in elsewhere
	const unsigned int nx = 6, ny = 5, n = nx * ny;
	for (unsigned int m : {5u, 7u}) {
		std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
		std::vector<double> data = test::randomValues(idx, m, 21);
		std::vector<double> f = data;
		ASSERT_EQ(kornum_spmat_eid_ilu(n, m, idx.data(), f.data()), 0);
		Dense L, U;
		splitFactors(n, m, idx, f, L, U);
		Dense LU = L.times(U);
		Dense A = test::denseFromEID(n, m, idx, data);
		double err = 0, fill = 0;
		// A set holds each position once, so the repeated indices of surplus slots do no harm
		// here. It separates the elements that must match A from those where L*U may differ.
		std::set<std::pair<unsigned int, unsigned int>> pattern;
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int k = 0; k < m; ++k)
				pattern.insert({i, idx[i * m + k]});
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int j = 0; j < n; ++j) {
				if (pattern.count({i, j}))
					err = std::max(err, std::fabs(LU(i, j) - A(i, j)));
				else
					fill = std::max(fill, std::fabs(LU(i, j)));
			}
		EXPECT_LT(err, 1e-13);
		// Fill-in arises at (i,j) when L(i,k) and U(k,j) are both non-zero but (i,j) is not in the
		// pattern. Were it zero everywhere, the factorisation would be a complete LU and this test
		// would say nothing about dropping elements.
		EXPECT_GT(fill, 1e-6);	// dropped fill-in: the factors are incomplete

		// the solution applies (L*U)^-1
		std::vector<double> x = test::randomVector(n, 22);
		// The right-hand side comes from L*U and not from A. The two differ by the dropped
		// fill-in, so A*x would not lead back to x within the tolerance.
		std::vector<double> b = LU.times(x);
		kornum_spmat_eid_backsolve(n, m, idx.data(), f.data(), b.data());
		EXPECT_LT(test::maxAbsDiff(b, x), 1e-12);
	}
}

TEST(SparseKernels, SolutionWithRowPositionsEqualsTheSearchingOneBitForBit) {
	// the same operations in the same order: equal bits, the signs of zeros and the
	// infinities and NaNs the surplus slots (0.0 * inf) make included
	struct Case {
		const char *				name;
		unsigned int				n, m;
		std::vector<unsigned int>	idx;
	};
	std::vector<Case> cases = {
		{"grid 7 x 5, m = 5", 35, 5, test::gridStencil(7, 5, 5)},
		{"grid 6 x 4, m = 9 (surplus slots)", 24, 9, test::gridStencil(6, 4, 9)},
		{"one row", 1, 3, {0, 0, 0}},
		// row 1 has no diagonal, row 2 only columns below it, row 3 only its diagonal
		{"rows without diagonal or upper part", 4, 3, {0, 1, 2,  0, 2, 2,  0, 1, 1,  3, 3, 3}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ASSERT_EQ(c.idx.size(), static_cast<std::size_t>(c.n) * c.m);
		std::vector<double> f = test::randomValues(c.idx, c.m, 31);
		// The result is not checked, because the last table has rows without a diagonal. The
		// comparison only needs both solutions to read the same values, whatever the factorisation
		// left in f.
		kornum_spmat_eid_ilu(static_cast<int>(c.n), static_cast<int>(c.m), c.idx.data(), f.data());
		// surplus slots as a scaled Jacobian leaves them: -0.0
		for (std::size_t i = 0; i < c.n; ++i)
			for (std::size_t k = 1; k < c.m; ++k)
				if (c.idx[i * c.m + k] == c.idx[i * c.m + k - 1])
					f[i * c.m + k] = -0.0;
		// Two positions per row, computed once from the index table alone. They do not depend on
		// the values, so one table serves all right-hand sides below.
		std::vector<int> split(2 * c.n);
		kornum_spmat_eid_row_split(static_cast<int>(c.n), static_cast<int>(c.m), c.idx.data(), split.data());

		const double inf = std::numeric_limits<double>::infinity();
		std::vector<std::vector<double>> rightHandSides = { test::randomVector(c.n, 32), std::vector<double>(c.n, -0.0),
															std::vector<double>(c.n, 0.0) };
		std::vector<double> special = test::randomVector(c.n, 33);
		// Rows cycle through -0.0, +inf, -inf and an ordinary number. An infinity multiplied by a
		// surplus -0.0 gives NaN, so a solution that skipped the surplus slots would show
		// different bits.
		for (std::size_t i = 0; i < c.n; ++i)
			special[i] = i % 4 == 0 ? -0.0 : i % 4 == 1 ? inf : i % 4 == 2 ? -inf : special[i];
		rightHandSides.push_back(special);
		std::vector<double> withNaN = test::randomVector(c.n, 34);
		withNaN[c.n / 2] = std::numeric_limits<double>::quiet_NaN();
		rightHandSides.push_back(withNaN);

		for (const std::vector<double> & rhs : rightHandSides) {
			std::vector<double> searched = rhs, positioned = rhs;
			kornum_spmat_eid_backsolve(static_cast<int>(c.n), static_cast<int>(c.m), c.idx.data(), f.data(),
									   searched.data());
			kornum_spmat_eid_backsolve_split(static_cast<int>(c.n), static_cast<int>(c.m), c.idx.data(), f.data(),
											 split.data(), positioned.data());
			// A comparison with == would not do: it treats 0.0 and -0.0 as equal and a NaN as
			// different from itself. The byte comparison covers signs and NaN bits; 8 is the size
			// of a double.
			EXPECT_EQ(std::memcmp(searched.data(), positioned.data(), 8 * c.n), 0);
		}
	}
	// the positions themselves, by hand for the last case
	std::vector<int> split(8);
	const std::vector<unsigned int> idx = {0, 1, 2,  0, 2, 2,  0, 1, 1,  3, 3, 3};
	kornum_spmat_eid_row_split(4, 3, idx.data(), split.data());
	// Each pair holds the first slot with a column >= i and the first with a column > i, or m = 3
	// if there is none. Row 1 with columns 0, 2, 2 has no diagonal, so both are 1; row 2 has only
	// lower columns and gives 3, 3; row 3 has its diagonal at 0 and nothing above it.
	EXPECT_EQ(split, (std::vector<int>{0, 1,  1, 1,  3, 3,  0, 3}));
}

TEST(SparseKernels, CSRVariantsAgreeOnSymmetricPatternsAndAsymmetricHandlesOthers) {
	// five-point pattern: identical factors
	const unsigned int nx = 5, ny = 4, n = nx * ny, m = 5;
	std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
	std::vector<double> data = test::randomValues(idx, m, 31);
	std::vector<unsigned int> ia(1, 0), ja;
	std::vector<double> a;
	for (unsigned int i = 0; i < n; ++i) {
		for (unsigned int k = 0; k < m; ++k) {
			if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
				break;
			ja.push_back(idx[i * m + k]);
			a.push_back(data[i * m + k]);
		}
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
	// transposed tables of a symmetric pattern equal the pattern
	std::vector<double> a1 = a, a2 = a;
	EXPECT_EQ(kornum_spmat_csr_ilu_symm(n, ia.data(), ja.data(), a1.data()), 0);
	EXPECT_EQ(kornum_spmat_csr_ilu_asymm(n, ia.data(), ja.data(), ia.data(), ja.data(), a2.data()), 0);
	EXPECT_EQ(a1, a2);

	// non-symmetric pattern: rows 0: {0,3}, 1: {0,1}, 2: {1,2}, 3: {0,2,3}
	std::vector<unsigned int> ia3 = {0, 2, 4, 6, 9}, ja3 = {0, 3, 0, 1, 1, 2, 0, 2, 3};
	// The transposed tables list the rows that occur in each column: column 0 has rows 0, 1 and 3,
	// column 3 has rows 0 and 3. They must be changed together with ia3 and ja3. The pattern is
	// not symmetric, as (1,0) is present and (0,1) is not.
	std::vector<unsigned int> iaT = {0, 3, 5, 7, 9}, jaT = {0, 1, 3, 1, 2, 2, 3, 0, 3};
	std::vector<double> v = {4, 1, 2, 5, -1, 6, 1.5, 2, 7};
	std::vector<double> f = v;
	EXPECT_EQ(kornum_spmat_csr_ilu_asymm(4, ia3.data(), ja3.data(), iaT.data(), jaT.data(), f.data()), 0);
	Dense A(4), L(4), U(4);
	for (unsigned int i = 0; i < 4; ++i) {
		U(i, i) = 1.0;
		for (unsigned int k = ia3[i]; k < ia3[i + 1]; ++k) {
			A(i, ja3[k]) = v[k];
			if (ja3[k] <= i)
				L(i, ja3[k]) = f[k];
			else
				U(i, ja3[k]) = f[k];
		}
	}
	// Only pattern positions are compared below, since the product also has fill-in: LU(1,3) =
	// 2*0.25 = 0.5, where A has no element.
	Dense LU = L.times(U);
	for (unsigned int i = 0; i < 4; ++i)
		for (unsigned int k = ia3[i]; k < ia3[i + 1]; ++k)
			EXPECT_NEAR(LU(i, ja3[k]), A(i, ja3[k]), 1e-14) << i << "," << ja3[k];
	// row 3 is updated through column 0 of the transposed tables: L(3,0) = 1.5 keeps
	// the product exact at (3,3) with U(0,3) = 1/4: 7 = 1.5*0.25 + L(3,3)
	EXPECT_DOUBLE_EQ(f[8], 7.0 - 1.5 * 0.25);
}

TEST(SparseKernels, ZeroPivotsAreReportedByRow) {
	// 1-based row of the first zero pivot; nothing divides by zero
	{
		std::vector<unsigned int> idx = {0, 1, 0, 1};
		std::vector<double> a = {0, 1, 1, 1};
		EXPECT_EQ(kornum_spmat_eid_ilu(2, 2, idx.data(), a.data()), 1);
	}
	{
		// [1 1; 1 1]: the second pivot is 1 - 1*1 = 0
		std::vector<unsigned int> idx = {0, 1, 0, 1};
		std::vector<double> a = {1, 1, 1, 1};
		EXPECT_EQ(kornum_spmat_eid_ilu(2, 2, idx.data(), a.data()), 2);
		// Both rows are full, so the element-index table has no surplus slots and can serve as the
		// compressed column table as it stands.
		std::vector<unsigned int> ia = {0, 2, 4};
		std::vector<double> c = {1, 1, 1, 1};
		EXPECT_EQ(kornum_spmat_csr_ilu_symm(2, ia.data(), idx.data(), c.data()), 2);
		// The symmetric variant worked in place up to the failing pivot, so the values are set
		// again before the next variant runs.
		c = {1, 1, 1, 1};
		EXPECT_EQ(kornum_spmat_csr_ilu_asymm(2, ia.data(), idx.data(), ia.data(), idx.data(), c.data()), 2);
	}
	{
		// row 1 lacks its diagonal: {0, 0}
		std::vector<unsigned int> idx = {0, 0, 0, 0};
		// Row 1 stores just column 0, twice. A missing diagonal is reported like a zero pivot,
		// here with the 1-based row 2, while the pivot 2 of row 0 is accepted.
		std::vector<double> a = {2, 0, 1, 0};
		EXPECT_EQ(kornum_spmat_eid_ilu(2, 2, idx.data(), a.data()), 2);
	}
}

TEST(SparseKernels, BlockProductsMatchDense) {
	const unsigned int nx = 4, ny = 3, n = nx * ny;
	for (unsigned int bs : {1u, 2u, 3u, 4u}) {
		for (unsigned int m : {5u, 6u, 7u}) {
			std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
			std::vector<double> data = randomBlockValues(idx, m, bs, 40 + bs + m);
			std::vector<double> b = test::randomVector(n * bs, 41);
			std::vector<double> res(n * bs, -1.0);
			// The products take m before bs, whereas the block factorisation and solution take bs
			// before m. Both are integers, so the compiler would not notice if they were
			// exchanged.
			kornum_blockspmat_eid_multiply(n, m, bs, idx.data(), data.data(), b.data(), res.data());
			std::vector<double> ref = denseFromBlockEID(n, m, bs, idx, data).times(b);
			EXPECT_LT(test::maxAbsDiff(res, ref), 1e-12) << "bs = " << bs << ", m = " << m;

			// compressed-row block product of the same blocks
			std::vector<unsigned int> ia(1, 0), ja;
			std::vector<double> a;
			for (unsigned int i = 0; i < n; ++i) {
				for (unsigned int k = 0; k < m; ++k) {
					if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
						break;
					ja.push_back(idx[i * m + k]);
					// The row starts and columns count blocks, while the values count scalars:
					// each index pushed above goes with bs*bs doubles, copied in their stored
					// column order.
					a.insert(a.end(), data.begin() + (i * m + k) * bs * bs, data.begin() + (i * m + k + 1) * bs * bs);
				}
				ia.push_back(static_cast<unsigned int>(ja.size()));
			}
			std::vector<double> res2(n * bs, -1.0);
			kornum_blockspmat_csr_multiply(n, bs, a.data(), ia.data(), ja.data(), b.data(), res2.data());
			EXPECT_LT(test::maxAbsDiff(res2, ref), 1e-12) << "CSR bs = " << bs << ", m = " << m;
		}
	}
	// the unrolled forms equal the general loops exactly
	for (unsigned int bs : {2u, 3u}) {
		for (unsigned int m : {5u, 7u}) {
			std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
			std::vector<double> data = randomBlockValues(idx, m, bs, 50);
			std::vector<double> b = test::randomVector(n * bs, 51);
			std::vector<double> fast(n * bs), general(n * bs);
			// The first call receives the block size as an argument, the second has it fixed in
			// its name. Exact equality requires both to add the products in the same order.
			kornum_blockspmat_eid_multiply(n, m, bs, idx.data(), data.data(), b.data(), fast.data());
			if (bs == 2)
				kornum_blockspmat_eid_multiply2(n, m, idx.data(), data.data(), b.data(), general.data());
			else
				kornum_blockspmat_eid_multiply3(n, m, idx.data(), data.data(), b.data(), general.data());
			EXPECT_EQ(fast, general);
		}
	}
	// one block: y += A*x, column by column
	const double A[4] = {1, 2, 3, 4};	// [1 3; 2 4]
	const double x[2] = {1, 10};
	double y[2] = {0.5, 0.5};
	// Traced by hand: y[0] = 0.5 + 1*1 + 3*10 = 31.5 and y[1] = 0.5 + 2*1 + 4*10 = 42.5. Reading A
	// row by row would give 21.5 and 43.5 instead.
	dense_vec_mult_add2(A, x, y);
	EXPECT_EQ(y[0], 31.5);
	EXPECT_EQ(y[1], 42.5);
	double z[2] = {0.5, 0.5};
	dense_vec_mult_add(2, A, x, z);
	EXPECT_EQ(z[0], y[0]);
	EXPECT_EQ(z[1], y[1]);
}

TEST(SparseKernels, BlockILUReproducesTheMatrixOnItsBlockPattern) {
	const unsigned int nx = 4, ny = 3, n = nx * ny, m = 5;
	for (unsigned int bs : {2u, 3u}) {
		std::vector<unsigned int> idx = test::gridStencil(nx, ny, m);
		std::vector<double> data = randomBlockValues(idx, m, bs, 60 + bs);
		std::vector<double> f = data;
		ASSERT_EQ(kornum_blockspmat_eid_ilu(n, bs, m, idx.data(), f.data()), 0);

		// block L: lower blocks and the diagonal blocks P = L_P*U_P; block U: identity
		// diagonal blocks and the upper blocks X
		const unsigned int N = n * bs, bs2 = bs * bs;
		Dense L(N), U(N);
		for (unsigned int i = 0; i < n; ++i) {
			for (unsigned int r = 0; r < bs; ++r)
				U(i * bs + r, i * bs + r) = 1.0;
			for (unsigned int k = 0; k < m; ++k) {
				if (k > 0 && idx[i * m + k] == idx[i * m + k - 1])
					break;
				const unsigned int j = idx[i * m + k];
				const double * blk = f.data() + (i * m + k) * bs2;
				if (j == i) {
					// The factorised diagonal block packs two triangles: LP with its diagonal, and
					// UP, whose unit diagonal is not stored and is set below. Their product
					// restores the pivot block P, which belongs to the block factor L just as the
					// scalar pivots belong to the scalar L.
					Dense LP(bs), UP(bs);
					for (unsigned int r = 0; r < bs; ++r)
						for (unsigned int c = 0; c < bs; ++c) {
							if (c <= r)
								LP(r, c) = blk[c * bs + r];
							else
								UP(r, c) = blk[c * bs + r];
						}
					for (unsigned int r = 0; r < bs; ++r)
						UP(r, r) = 1.0;
					Dense P = LP.times(UP);
					for (unsigned int r = 0; r < bs; ++r)
						for (unsigned int c = 0; c < bs; ++c)
							L(i * bs + r, j * bs + c) = P(r, c);
				}
				else {
					// Blocks left of the diagonal go to L and those right of it to U, both taken
					// over without further scaling.
					Dense & T = j < i ? L : U;
					for (unsigned int r = 0; r < bs; ++r)
						for (unsigned int c = 0; c < bs; ++c)
							T(i * bs + r, j * bs + c) = blk[c * bs + r];
				}
			}
		}
		Dense LU = L.times(U);
		Dense A = denseFromBlockEID(n, m, bs, idx, data);
		double err = 0;
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int k = 0; k < m; ++k)
				for (unsigned int r = 0; r < bs; ++r)
					for (unsigned int c = 0; c < bs; ++c) {
						const unsigned int row = i * bs + r, col = idx[i * m + k] * bs + c;
						// Surplus slots only repeat the comparison of a block already checked, so
						// they need no special treatment here.
						err = std::max(err, std::fabs(LU(row, col) - A(row, col)));
					}
		EXPECT_LT(err, 1e-12) << "bs = " << bs;

		std::vector<double> x = test::randomVector(N, 62);
		std::vector<double> b = LU.times(x);
		kornum_blockspmat_eid_backsolve(n, bs, m, idx.data(), f.data(), b.data());
		EXPECT_LT(test::maxAbsDiff(b, x), 1e-12) << "bs = " << bs;
	}
}

TEST(SparseKernels, BlockILUOfBlockTridiagonalMatrixIsExact) {
	// a line of blocks: no fill-in, so factorisation and solution are exact
	const unsigned int n = 50, m = 3;
	for (unsigned int bs : {1u, 2u, 3u}) {
		std::vector<unsigned int> idx = test::gridStencil(n, 1, m);
		std::vector<double> data = randomBlockValues(idx, m, bs, 70 + bs);
		// The dense matrix and the right-hand side must be formed before the factorisation, which
		// overwrites data. With m = 3 the two end rows have one neighbour each and thus one
		// surplus block.
		Dense A = denseFromBlockEID(n, m, bs, idx, data);
		std::vector<double> x = test::randomVector(n * bs, 71);
		std::vector<double> b = A.times(x);
		ASSERT_EQ(kornum_blockspmat_eid_ilu(n, bs, m, idx.data(), data.data()), 0);
		kornum_blockspmat_eid_backsolve(n, bs, m, idx.data(), data.data(), b.data());
		EXPECT_LT(test::maxAbsDiff(b, x), 1e-12) << "bs = " << bs;
	}
}

TEST(SparseKernels, BlockILUZeroPivotsAndUnsupportedBlockSizes) {
	// one 2x2 block row; diagonal block [0 1; 1 0] has a11 = 0 -> scalar row 1
	unsigned int idx = 0;
	double a[4] = {0, 1, 1, 0};
	EXPECT_EQ(kornum_blockspmat_eid_ilu(1, 2, 1, &idx, a), 1);
	// [1 1; 1 1]: l22 = 1 - 1*1 = 0 -> scalar row 2
	double b[4] = {1, 1, 1, 1};
	EXPECT_EQ(kornum_blockspmat_eid_ilu2(1, 1, &idx, b), 2);
	// 3x3 block with l33 = 0: rows (1,0,0), (0,1,0), (1,1,0) -> scalar row 3
	double c[9] = {1, 0, 1, 0, 1, 1, 0, 0, 0};
	EXPECT_EQ(kornum_blockspmat_eid_ilu3(1, 1, &idx, c), 3);

	// bs = 4: values untouched, solution untouched
	std::vector<double> d = test::randomVector(16, 80), d0 = d;
	// A result of 0 for this block size means that no zero pivot was met, not that d holds
	// factors. The solution below likewise leaves x as it was.
	EXPECT_EQ(kornum_blockspmat_eid_ilu(1, 4, 1, &idx, d.data()), 0);
	EXPECT_EQ(d, d0);
	std::vector<double> x = {1, 2, 3, 4}, x0 = x;
	kornum_blockspmat_eid_backsolve(1, 4, 1, &idx, d.data(), x.data());
	EXPECT_EQ(x, x0);
}
