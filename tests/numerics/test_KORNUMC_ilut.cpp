#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/resource.h>

#include <KORNUMC_ilut.h>

#include "SparseTestHelpers.h"
#include "TestSanitizer.h"

using test::Dense;

namespace {

/*! A row-wise matrix record over owned storage. */
struct RowMatrix {
	explicit RowMatrix(const Dense & d, bool skipZeros = true) {
		cols.resize(d.n);
		vals.resize(d.n);
		for (std::size_t i = 0; i < d.n; ++i)
			for (std::size_t j = 0; j < d.n; ++j)
				if (!skipZeros || d(i, j) != 0.0) {
					cols[i].push_back(static_cast<int>(j));
					vals[i].push_back(d(i, j));
				}
		rebuild();
	}
	void rebuild() {
		count.clear();
		ja.clear();
		ma.clear();
		for (std::size_t i = 0; i < cols.size(); ++i) {
			count.push_back(static_cast<int>(cols[i].size()));
			ja.push_back(cols[i].empty() ? nullptr : cols[i].data());
			ma.push_back(vals[i].empty() ? nullptr : vals[i].data());
		}
		rec.n = static_cast<int>(cols.size());
		rec.nzcount = count.data();
		rec.ja = ja.data();
		rec.ma = ma.data();
	}
	std::vector< std::vector<int> > cols;
	std::vector< std::vector<double> > vals;
	std::vector<int> count;
	std::vector<int *> ja;
	std::vector<double *> ma;
	kornum_row_matrix rec;
};

/*! Captures what a kernel writes to a FILE stream. */
struct StreamCapture {
	StreamCapture() : fp(std::tmpfile()) {}
	~StreamCapture() { std::fclose(fp); }
	std::string text() {
		std::fflush(fp);
		std::rewind(fp);
		std::string s;
		int c;
		while ((c = std::fgetc(fp)) != EOF)
			s += static_cast<char>(c);
		return s;
	}
	FILE * fp;
};

/*! Row i of a factor as (column, value) pairs sorted by column. */
std::vector<std::pair<int, double>> factorRow(const kornum_row_matrix * M, int i) {
	std::vector<std::pair<int, double>> r;
	for (int k = 0; k < M->nzcount[i]; ++k)
		r.push_back({M->ja[i][k], M->ma[i][k]});
	std::sort(r.begin(), r.end());
	return r;
}

Dense randomDense(std::size_t n, unsigned int seed, double diag) {
	Dense d(n);
	std::vector<double> v = test::randomVector(n * n, seed);
	for (std::size_t i = 0; i < n * n; ++i)
		d.a[i] = v[i];
	for (std::size_t i = 0; i < n; ++i)
		d(i, i) += diag;
	return d;
}

} // namespace


TEST(ILUT, WithoutDroppingILUTIsExactLU) {
	// lfil at least the row length and tol = 0: nothing is dropped
	struct Case { const char * name; std::size_t n; bool tridiagonal; };
	for (const Case & c : {Case{"tridiagonal", 200, true}, Case{"dense", 12, false}}) {
		Dense A = randomDense(c.n, 7, 4.0);
		if (c.tridiagonal)
			for (std::size_t i = 0; i < c.n; ++i)
				for (std::size_t j = 0; j < c.n; ++j)
					if (i > j + 1 || j > i + 1)
						A(i, j) = 0.0;
		RowMatrix R(A);
		kornum_ilut_factors F = {};
		ASSERT_EQ(kornum_ilut(&R.rec, &F, static_cast<int>(c.n), 0.0, stdout), 0) << c.name;
		std::vector<double> x = test::randomVector(c.n, 8);
		std::vector<double> y = A.times(x), z(c.n);
		EXPECT_EQ(kornum_lutsolve(y.data(), z.data(), &F), 0);
		EXPECT_LT(test::maxAbsDiff(z, x), 1e-12) << c.name;
		// solving in place gives the same
		kornum_lutsolve(y.data(), y.data(), &F);
		EXPECT_EQ(y, z) << c.name;
		kornum_free_ilut(&F);
		EXPECT_EQ(F.L, nullptr);
		EXPECT_EQ(F.D, nullptr);
		EXPECT_EQ(F.U, nullptr);
		EXPECT_EQ(F.work, nullptr);
		kornum_free_ilut(&F);	// harmless the second time
	}
}

TEST(ILUT, TridiagonalFactorsByHand) {
	// A = [2 1 0; 1 2 1; 0 1 2]: u00 = 2, l10 = 1/2, u11 = 3/2, l21 = 2/3, u22 = 4/3
	Dense A(3);
	A(0, 0) = 2; A(0, 1) = 1;
	A(1, 0) = 1; A(1, 1) = 2; A(1, 2) = 1;
	A(2, 1) = 1; A(2, 2) = 2;
	RowMatrix R(A);
	kornum_ilut_factors F = {};
	ASSERT_EQ(kornum_ilut(&R.rec, &F, 3, 0.0, nullptr), 0);
	EXPECT_EQ(F.n, 3);
	EXPECT_DOUBLE_EQ(F.D[0], 0.5);
	EXPECT_DOUBLE_EQ(F.D[1], 2.0 / 3.0);
	EXPECT_DOUBLE_EQ(F.D[2], 0.75);
	EXPECT_TRUE(factorRow(F.L, 0).empty());
	EXPECT_EQ(factorRow(F.L, 1), (std::vector<std::pair<int, double>>{{0, 0.5}}));
	ASSERT_EQ(F.L->nzcount[2], 1);
	EXPECT_EQ(F.L->ja[2][0], 1);
	EXPECT_DOUBLE_EQ(F.L->ma[2][0], 2.0 / 3.0);
	EXPECT_EQ(factorRow(F.U, 0), (std::vector<std::pair<int, double>>{{1, 1.0}}));	// not scaled
	EXPECT_EQ(factorRow(F.U, 1), (std::vector<std::pair<int, double>>{{2, 1.0}}));
	EXPECT_TRUE(factorRow(F.U, 2).empty());
	kornum_free_ilut(&F);
}

TEST(ILUT, FillLimitKeepsTheLargestEntries) {
	// row 0: 1 at the diagonal, U entries 1 (col 1) and -3 (col 2): lfil 1 keeps -3
	// row 2: lower entries 5 (col 0) and -7 (col 1): lfil 1 keeps -7; the update through
	// U(0,2) = -3 gives the pivot 1 - 5*(-3) = 16
	Dense A(3);
	A(0, 0) = 1; A(0, 1) = 1; A(0, 2) = -3;
	A(1, 1) = 1;
	A(2, 0) = 5; A(2, 1) = -7; A(2, 2) = 1;
	RowMatrix R(A);
	kornum_ilut_factors F = {};
	ASSERT_EQ(kornum_ilut(&R.rec, &F, 1, 0.0, nullptr), 0);
	EXPECT_EQ(factorRow(F.U, 0), (std::vector<std::pair<int, double>>{{2, -3.0}}));
	EXPECT_EQ(factorRow(F.L, 2), (std::vector<std::pair<int, double>>{{1, -7.0}}));
	EXPECT_DOUBLE_EQ(F.D[2], 1.0 / 16.0);
	kornum_free_ilut(&F);

	// lfil = 0: Jacobi, D only
	kornum_ilut_factors J = {};
	ASSERT_EQ(kornum_ilut(&R.rec, &J, 0, 0.0, nullptr), 0);
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(J.L->nzcount[i], 0);
		EXPECT_EQ(J.U->nzcount[i], 0);
	}
	EXPECT_DOUBLE_EQ(J.D[0], 1.0);
	kornum_free_ilut(&J);
}

TEST(ILUT, DropToleranceRemovesSmallFillIn) {
	// the fill-in at (2,1) is -1 * 0.001; row 2 has the mean magnitude (1 + 1)/2 = 1
	Dense A(3);
	A(0, 0) = 1; A(0, 1) = 0.001;
	A(1, 1) = 1;
	A(2, 0) = 1; A(2, 2) = 1;
	RowMatrix R(A);
	for (double tol : {0.0, 0.01}) {
		kornum_ilut_factors F = {};
		ASSERT_EQ(kornum_ilut(&R.rec, &F, 3, tol, nullptr), 0);
		if (tol == 0.0)
			EXPECT_EQ(factorRow(F.L, 2), (std::vector<std::pair<int, double>>{{0, 1.0}, {1, -0.001}}));
		else
			EXPECT_EQ(factorRow(F.L, 2), (std::vector<std::pair<int, double>>{{0, 1.0}}));
		kornum_free_ilut(&F);
	}
}

TEST(ILUT, DiagonalMatrixGivesJacobi) {
	Dense A(3);
	A(0, 0) = 2; A(1, 1) = -4; A(2, 2) = 0.5;
	RowMatrix R(A);
	kornum_ilut_factors F = {};
	ASSERT_EQ(kornum_ilut(&R.rec, &F, 5, 0.001, nullptr), 0);
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(F.L->nzcount[i], 0);
		EXPECT_EQ(F.U->nzcount[i], 0);
	}
	std::vector<double> x(3);
	std::vector<double> y = {1, 1, 1};
	kornum_lutsolve(y.data(), x.data(), &F);
	EXPECT_EQ(x, (std::vector<double>{0.5, -0.25, 2.0}));
	kornum_free_ilut(&F);
}

TEST(ILUT, FailuresAreReportedThroughTheResult) {
	Dense A(3);
	A(0, 0) = 1; A(1, 1) = 1; A(2, 2) = 1;
	{
		RowMatrix R(A);
		kornum_ilut_factors F = {};
		StreamCapture out;
		EXPECT_EQ(kornum_ilut(&R.rec, &F, -1, 0.0, out.fp), -1);
		EXPECT_EQ(out.text(), "ilut: Illegal value for lfil.\n");
		EXPECT_EQ(F.L, nullptr);	// nothing allocated
		EXPECT_EQ(F.D, nullptr);
	}
	{
		// row 1 holds only zeros (stored entries with value 0)
		Dense Z = A;
		Z(1, 1) = 0.0;
		RowMatrix R(Z, false);
		kornum_ilut_factors F = {};
		StreamCapture out;
		EXPECT_EQ(kornum_ilut(&R.rec, &F, 3, 0.0, out.fp), -2);
		EXPECT_EQ(out.text(), "ilut: zero row encountered.\n");
		ASSERT_NE(F.L, nullptr);
		EXPECT_DOUBLE_EQ(F.D[0], 1.0);	// row 0 factorised, later rows empty
		EXPECT_EQ(F.L->nzcount[2], 0);
		// without factors for rows 1 and 2, the solution leaves them alone
		std::vector<double> y = {2, 3, 4}, x(3);
		kornum_lutsolve(y.data(), x.data(), &F);
		EXPECT_EQ(x, y);
		kornum_free_ilut(&F);
		EXPECT_EQ(F.L, nullptr);
	}
	{
		// a row without entries
		RowMatrix R(A);
		R.cols[2].clear();
		R.vals[2].clear();
		R.rebuild();
		kornum_ilut_factors F = {};
		StreamCapture out;
		EXPECT_EQ(kornum_ilut(&R.rec, &F, 3, 0.0, out.fp), -2);
		EXPECT_EQ(out.text(), "ilut: zero row encountered.\n");
		kornum_free_ilut(&F);
	}
	{
		// [0 1; 1 1]: zero pivot at row 0
		Dense B(2);
		B(0, 1) = 1; B(1, 0) = 1; B(1, 1) = 1;
		RowMatrix R(B);
		kornum_ilut_factors F = {};
		StreamCapture out;
		EXPECT_EQ(kornum_ilut(&R.rec, &F, 2, 0.0, out.fp), -2);
		EXPECT_EQ(out.text(), "zero diagonal encountered.\n");
		kornum_free_ilut(&F);
		kornum_free_ilut(&F);
	}
	{
		// a record without factors solves with the identity
		kornum_ilut_factors F = {};
		F.n = 2;
		std::vector<double> y = {5, 6}, x(2);
		kornum_lutsolve(y.data(), x.data(), &F);
		EXPECT_EQ(x, y);
	}
}

namespace {

/*! Factorises a bidiagonal matrix of n rows with the address space limited to the
	current size plus 'headroom' bytes; exits 0 when the result is the out-of-memory
	code and the record can be released, 1 otherwise.
*/
void factoriseUnderMemoryLimit(int n, std::size_t headroom) {
	std::vector<int> cols(2 * static_cast<std::size_t>(n));
	std::vector<double> vals(2 * static_cast<std::size_t>(n), 1.0);
	std::vector<int> count(n, 2);
	std::vector<int *> ja(n);
	std::vector<double *> ma(n);
	for (int i = 0; i < n; ++i) {
		cols[2 * i] = i > 0 ? i - 1 : 1;
		cols[2 * i + 1] = i;
		vals[2 * i + 1] = 4.0;
		ja[i] = &cols[2 * i];
		ma[i] = &vals[2 * i];
	}
	kornum_row_matrix A = {n, count.data(), ja.data(), ma.data()};

	// current address-space size from /proc/self/statm (pages)
	std::ifstream statm("/proc/self/statm");
	unsigned long pages = 0;
	statm >> pages;
	rlimit lim;
	lim.rlim_cur = lim.rlim_max = pages * 4096ul + headroom;
	setrlimit(RLIMIT_AS, &lim);

	kornum_ilut_factors F = {};
	int r = kornum_ilut(&A, &F, 2, 0.0, nullptr);
	kornum_free_ilut(&F);
	std::exit(r == KORNUM_ILUT_OUT_OF_MEMORY && F.L == nullptr ? 0 : 1);
}

} // namespace

TEST(ILUTDeathTest, AllocationFailuresReturnTheirOwnCodeAndStayReleasable) {
#if HYGRION_TEST_ASAN
	// the address sanitizer's shadow memory does not fit under an address-space limit
	GTEST_SKIP() << "address-space limits do not work with the address sanitizer";
#endif
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// too little memory for the factor record itself
	EXPECT_EXIT(factoriseUnderMemoryLimit(2000000, 4u << 20), ::testing::ExitedWithCode(0), "");
	// enough for the record and the work arrays (about 150 MB), not for all factor rows (about 130 MB more)
	EXPECT_EXIT(factoriseUnderMemoryLimit(2000000, 200u << 20), ::testing::ExitedWithCode(0), "");
}
