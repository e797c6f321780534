#ifndef KORNUMC_tridiag_matrixH
#define KORNUMC_tridiag_matrixH

/*! Kernels for scalar and block tridiagonal systems with two corner elements.

	Besides its three diagonals an extended tridiagonal matrix of n rows may hold
	one element at row 0, column 2 and one at row n-1, column n-3.

	Scalar storage: one array of 3n doubles, a (0 ... n-1), b (n ... 2n-1) and
	c (2n ... 3n-1). Row i holds a[i] at column i-1, b[i] at column i and c[i]
	at column i+1; a[0] is the corner at column 2 and c[n-1] the corner at
	column n-3.

	Block storage: three arrays L, D and U of n pointers to m x m blocks in
	column-major order; Lk is block (k,k-1), Dk block (k,k), Uk block (k,k+1),
	and the corners are L0 = block (0,2) and U(n-1) = block (n-1,n-3). For m = 1
	the routines read the scalar storage starting at L[0], so the blocks must then
	be one array of 3n doubles.

	Factorisations and solves need n >= 4; the product needs n >= 1. Zero pivots
	are reported by the result (1-based row or block row); nothing is checked.
*/

#ifdef __cplusplus
extern "C" {
#endif

/*! Factorises the scalar storage in place; returns 0 or the 1-based row of the first zero pivot. */
int kornum_tridiag_LU(int n, double * abc);

/*! x := A^-1 * x with the factors of kornum_tridiag_LU(). */
void kornum_tridiag_backsolve(int n, const double * abc, double * x);

/*! y := A * x over the three diagonals (the corners take no part). */
void kornum_tridiag_vec_mult(int n, const double * abc, const double * x, double * y);

/*! Block LU without pivoting; returns 0 or the 1-based block row whose diagonal block has a zero pivot. */
int kornum_btridiag_LU(int n, int m, double * const * L, double * const * D, double * const * U);

/*! Block LU with partial pivoting inside the diagonal blocks (n*m pivots, m per block). */
int kornum_btridiag_LU_pivot(int n, int m, double * const * L, double * const * D, double * const * U, long * pivots);

/*! x := A^-1 * x with the factors of kornum_btridiag_LU(). */
void kornum_btridiag_backsolve(int n, int m, double * const * L, double * const * D, double * const * U, double * x);

/*! x := A^-1 * x with the factors and pivots of kornum_btridiag_LU_pivot(). */
void kornum_btridiag_backsolve_pivot(int n, int m, double * const * L, double * const * D, double * const * U,
									 const long * pivots, double * x);

#ifdef __cplusplus
}
#endif

#endif // KORNUMC_tridiag_matrixH
