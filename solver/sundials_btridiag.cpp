/*
 * Stores, multiplies and solves block tridiagonal systems of n block rows with m x m blocks. A
 * matrix is an array of 3*n block pointers, first the L, then the D and then the U blocks, into
 * one contiguous value array. The functions on double ** do the work; those on DlsMat check the
 * matrix type and pass its fields on. Factorisation overwrites the blocks, so a product has to be
 * taken before it, and the solve needs those factors with the same pivots.
 */
#include "sundials_btridiag.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

#include <KORNUMC_dense_matrix.h>
#include <KORNUMC_tridiag_matrix.h>

namespace STEPRA {

namespace {

/*! True when n block rows of size m can be handed to the kernels (int sizes) and their
	3*n*m*m values fit the memory.
*/
bool validShape(long n, long m) {
	if (n <= 0 || m <= 0 || n > INT_MAX || m > INT_MAX)
		return false;
	const std::uint64_t m2 = static_cast<std::uint64_t>(m)*static_cast<std::uint64_t>(m);
	const std::uint64_t maxValues = std::numeric_limits<std::ptrdiff_t>::max()/sizeof(double);
	// Dividing the limit avoids an overflow that 3*n*m*m could suffer. With 64-bit sizes and m =
	// 100000, 3*m2 is 3e10 and n may reach 38430716.
	return static_cast<std::uint64_t>(n) <= maxValues/(3*m2);
}


bool isBTridiag(DlsMat A) {
	return A != nullptr && A->type == DLSMAT_BTRIDIAG && A->cols != nullptr;
}

} // namespace


double ** newBTridiagMat(long n, long m) {
	if (!validShape(n, m))
		return nullptr;
	const std::size_t blockCount = 3*static_cast<std::size_t>(n);
	const std::size_t m2 = static_cast<std::size_t>(m)*static_cast<std::size_t>(m);
	double ** a = new (std::nothrow) double*[blockCount];
	if (a == nullptr)
		return nullptr;
	double * values = new (std::nothrow) double[blockCount*m2]();
	if (values == nullptr) {
		delete[] a;
		return nullptr;
	}
	// For n = 4 and m = 2 there are 12 blocks of 4 values: a[5], which is D[1], starts at value
	// 20. Copy, scale and release rely on a[0] staying the start of the whole array.
	for (std::size_t k = 0; k < blockCount; ++k)
		a[k] = values + k*m2;
	return a;
}


void destroyMat(double ** a) {
	if (a == nullptr)
		return;
	delete[] a[0];
	delete[] a;
}


DlsMat NewBTridiagMat(long n, long m) {
	double ** cols = newBTridiagMat(n, m);
	if (cols == nullptr)
		return nullptr;
	DlsMat A = new (std::nothrow) DlsMatRec;
	if (A == nullptr) {
		destroyMat(cols);
		return nullptr;
	}
	// M holds the block size and N the number of block rows, not the dimensions of the full
	// matrix; data is an alias of cols[0], not a second allocation.
	A->type = DLSMAT_BTRIDIAG;
	A->M = m;
	A->N = n;
	A->data = cols[0];
	A->ldata = 3*n*m*m;
	A->cols = cols;
	return A;
}


void btridiagCopy(double ** a, double ** b, long n, long m) {
	std::copy(a[0], a[0] + 3*n*m*m, b[0]);
}


int BTridiagCopy(DlsMat A, DlsMat B) {
	if (!isBTridiag(A) || !isBTridiag(B) || A->N != B->N || A->M != B->M)
		return -1;
	if (A != B)
		btridiagCopy(A->cols, B->cols, A->N, A->M);
	return 0;
}


void btridiagScale(double c, double ** a, long n, long m) {
	double * v = a[0];
	const long count = 3*n*m*m;
	for (long i = 0; i < count; ++i)
		v[i] *= c;
}


void BTridiagScale(double c, DlsMat A) {
	if (isBTridiag(A))
		btridiagScale(c, A->cols, A->N, A->M);
}


// x and y hold n*m values each and must not overlap, because y is cleared before x is read; the
// kernel then adds one block product at a time.
void btridiagMult(double ** a, const double * x, double * y, long n, long m) {
	if (n <= 0 || m <= 0)
		return;
	const int mi = static_cast<int>(m);
	double * const * L = a;
	double * const * D = a + n;
	double * const * U = a + 2*n;
	std::fill(y, y + n*m, 0.0);
	// A single block row has no neighbours: the general path would read beyond x.
	if (n == 1) {
		kornum_dense_vec_mult_add(mi, D[0], x, y);
		return;
	}
	// first block row: D0, U0 and, from 3 block rows on, the corner L0 at block column 2
	kornum_dense_vec_mult_add(mi, D[0], x, y);
	kornum_dense_vec_mult_add(mi, U[0], x + m, y);
	if (n >= 3)
		kornum_dense_vec_mult_add(mi, L[0], x + 2*m, y);
	// Inner rows have the plain L, D, U pattern. For n = 4 these are rows 1 and 2, and the last
	// row then applies U[3] to block column 1; for n = 2 the loop is empty.
	for (long i = 1; i < n - 1; ++i) {
		double * yi = y + i*m;
		kornum_dense_vec_mult_add(mi, L[i], x + (i - 1)*m, yi);
		kornum_dense_vec_mult_add(mi, D[i], x + i*m, yi);
		kornum_dense_vec_mult_add(mi, U[i], x + (i + 1)*m, yi);
	}
	// last block row: L(n-1), D(n-1) and the corner U(n-1) at block column n-3
	double * yl = y + (n - 1)*m;
	kornum_dense_vec_mult_add(mi, L[n - 1], x + (n - 2)*m, yl);
	kornum_dense_vec_mult_add(mi, D[n - 1], x + (n - 1)*m, yl);
	if (n >= 3)
		kornum_dense_vec_mult_add(mi, U[n - 1], x + (n - 3)*m, yl);
}


int BTridiagMult(DlsMat A, const double * x, double * y) {
	if (!isBTridiag(A))
		return -1;
	btridiagMult(A->cols, x, y, A->N, A->M);
	return 0;
}


// Needs at least 4 block rows, although the product accepts fewer. Null pivots select the kernel
// without pivoting; otherwise the row interchanges are recorded in pivots for the solve.
int btridiagBTTRF(double ** a, long n, long m, long * pivots) {
	if (n < 4 || m < 1 || n > INT_MAX || m > INT_MAX)
		return -1;
	const int ni = static_cast<int>(n);
	const int mi = static_cast<int>(m);
	if (pivots == nullptr)
		return kornum_btridiag_LU(ni, mi, a, a + n, a + 2*n);
	return kornum_btridiag_LU_pivot(ni, mi, a, a + n, a + 2*n, pivots);
}


int BTridiagBTTRF(DlsMat A, long * pivots) {
	if (!isBTridiag(A))
		return -1;
	return btridiagBTTRF(A->cols, A->N, A->M, pivots);
}


// Replaces b by the solution. Pivots must be null exactly when they were null at the
// factorisation, since this choice selects the matching kernel. A size that btridiagBTTRF()
// refuses leaves b unchanged.
void btridiagBTTRS(double ** a, long n, long m, const long * pivots, double * b) {
	if (n < 4 || m < 1 || n > INT_MAX || m > INT_MAX)
		return;
	const int ni = static_cast<int>(n);
	const int mi = static_cast<int>(m);
	if (pivots == nullptr)
		kornum_btridiag_backsolve(ni, mi, a, a + n, a + 2*n, b);
	else
		kornum_btridiag_backsolve_pivot(ni, mi, a, a + n, a + 2*n, pivots, b);
}


void BTridiagBTTRS(DlsMat A, const long * pivots, double * b) {
	if (isBTridiag(A))
		btridiagBTTRS(A->cols, A->N, A->M, pivots, b);
}

} // namespace STEPRA
