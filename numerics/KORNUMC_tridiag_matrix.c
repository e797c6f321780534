/*
 * Factorises and solves tridiagonal systems, scalar or with dense m x m blocks, that may have two
 * extra entries: row 0 at column 2 and the last row at column n-3. These corners sit in the two
 * slots a tridiagonal matrix leaves free, the first sub-diagonal and the last super-diagonal one.
 * A factorisation overwrites the matrix with a lower factor holding the pivots and a unit upper
 * factor; the matching backsolve then turns the right-hand side in x into the solution. The block
 * routines follow the scalar scheme with dense solves in place of divisions. Factors are usable
 * only after a return of 0.
 */
#include "KORNUMC_tridiag_matrix.h"

#include <stddef.h>

#include "KORNUMC_dense_matrix.h"

#if defined(__GNUC__)
/* Forced inlining lets each wrapper's kernel arguments become constants inside the shared body.
   With plain inline the results are the same, but the kernels may be called through pointers. */
#define KORNUM_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define KORNUM_ALWAYS_INLINE inline
#endif

/* abc holds three runs of n values: sub-diagonal a, diagonal b, super-diagonal c. They are
   overwritten as the elimination proceeds, so after a non-zero return the matrix is partly
   factorised and must be refilled before another attempt. The last row reaches back to index n-3. */
int kornum_tridiag_LU(int n, double * abc) {
	const ptrdiff_t N = n;
	double * a = abc;
	double * b = abc + N;
	double * c = abc + 2*N;

	/* Pivots are compared with exact zero and rows are never exchanged, so a tiny pivot is
	   accepted and divided by. */
	if (b[0] == 0.0)
		return 1;
	c[0] = c[0]/b[0];
	a[0] = a[0]/b[0];			/* corner at column 2 */

	b[1] = b[1] - a[1]*c[0];
	if (b[1] == 0.0)
		return 2;
	/* Row 0 also reaches column 2, so eliminating column 0 from row 1 changes c[1] as well. With
	   row 0 = (2, 4, 6) and row 1 = (1, 5, 9), c[0] = 2 and a[0] = 3, then b[1] = 5 - 1*2 = 3 and
	   c[1] = (9 - 1*3)/3 = 2. */
	c[1] = (c[1] - a[1]*a[0])/b[1];

	for (ptrdiff_t k = 2; k < N - 1; ++k) {
		b[k] = b[k] - a[k]*c[k - 1];
		if (b[k] == 0.0)
			return (int)(k + 1);
		c[k] = c[k]/b[k];
	}

	/* eliminate the corner at column n-3 first, then the sub-diagonal */
	a[N - 1] = a[N - 1] - c[N - 1]*c[N - 3];
	/* Needs a[N-1] with the corner's contribution already in it. With c[N-1] = 2, c[N-3] = 0.5,
	   a[N-1] = 3, c[N-2] = 0.25 and b[N-1] = 4, a[N-1] becomes 2 and b[N-1] becomes 3.5. */
	b[N - 1] = b[N - 1] - a[N - 1]*c[N - 2];
	return b[N - 1] == 0.0 ? n : 0;
}


/* Takes the factors left by kornum_tridiag_LU, not the matrix itself. The forward sweep divides by
   the pivots; the backward sweep needs no division because the upper factor has a unit diagonal. */
void kornum_tridiag_backsolve(int n, const double * abc, double * x) {
	const ptrdiff_t N = n;
	const double * a = abc;
	const double * b = abc + N;
	const double * c = abc + 2*N;

	x[0] = x[0]/b[0];
	for (ptrdiff_t i = 1; i < N - 1; ++i)
		x[i] = (x[i] - a[i]*x[i - 1])/b[i];
	x[N - 1] = x[N - 1] - a[N - 1]*x[N - 2];
	/* c[N-1] was left unscaled by the factorisation, so it is the last row's multiplier for x[N-3]
	   in the forward sweep. */
	x[N - 1] = x[N - 1] - c[N - 1]*x[N - 3];
	x[N - 1] = x[N - 1]/b[N - 1];

	for (ptrdiff_t i = N - 2; i >= 1; --i)
		x[i] = x[i] - c[i]*x[i + 1];
	x[0] = x[0] - c[0]*x[1];
	/* The corner of row 0 multiplies x[2], which has its final value only once the backward loop
	   is done. */
	x[0] = x[0] - a[0]*x[2];
}


/* Multiplies with the unfactorised matrix, so it must run before abc is overwritten. The corner
   slots a[0] and c[N-1] are not read: the product covers the three diagonals alone. y must not
   overlap x, since x[i-1] is still read after y[i-1] is written. */
void kornum_tridiag_vec_mult(int n, const double * abc, const double * x, double * y) {
	const ptrdiff_t N = n;
	const double * a = abc;
	const double * b = abc + N;
	const double * c = abc + 2*N;

	if (N == 1) {
		y[0] = b[0]*x[0];
		return;
	}
	y[0] = c[0]*x[1] + b[0]*x[0];
	for (ptrdiff_t i = 1; i < N - 1; ++i)
		y[i] = b[i]*x[i] + a[i]*x[i - 1] + c[i]*x[i + 1];
	y[N - 1] = a[N - 1]*x[N - 2] + b[N - 1]*x[N - 1];
}


/* The non-pivoting block routines exist once as an inlined body; the wrappers
   for the block sizes 2, 3 and 4 pass the written-out dense kernels, so that the
   compiler resolves every call at compile time. Kernels of the general size
   take m as first argument; the fixed-size adapters ignore it. */

typedef int (*lu_fn)(int, double *);
typedef void (*inverse_mult_fn)(int, const double *, double *);
typedef void (*backsolve_fn)(int, const double *, double *);
typedef void (*mat_mult_sub_fn)(int, const double *, const double *, double *);
typedef void (*vec_mult_sub_fn)(int, const double *, const double *, double *);

static int lu2(int m, double * A) { (void)m; return kornum_dense_LU2(A); }
static int lu3(int m, double * A) { (void)m; return kornum_dense_LU3(A); }
static int lu4(int m, double * A) { (void)m; return kornum_dense_LU4(A); }
static void inv2(int m, const double * LU, double * M) { (void)m; kornum_dense_inverse_mult2(LU, M); }
static void inv3(int m, const double * LU, double * M) { (void)m; kornum_dense_inverse_mult3(LU, M); }
static void inv4(int m, const double * LU, double * M) { (void)m; kornum_dense_inverse_mult4(LU, M); }
static void bs2(int m, const double * LU, double * b) { (void)m; kornum_dense_backsolve2(LU, b); }
static void bs3(int m, const double * LU, double * b) { (void)m; kornum_dense_backsolve3(LU, b); }
static void bs4(int m, const double * LU, double * b) { (void)m; kornum_dense_backsolve4(LU, b); }
static void mms2(int m, const double * A, const double * B, double * C) { (void)m; kornum_dense_mat_mult_sub2(A, B, C); }
static void mms3(int m, const double * A, const double * B, double * C) { (void)m; kornum_dense_mat_mult_sub3(A, B, C); }
static void mms4(int m, const double * A, const double * B, double * C) { (void)m; kornum_dense_mat_mult_sub4(A, B, C); }
static void vms2(int m, const double * A, const double * x, double * y) { (void)m; kornum_dense_vec_mult_sub2(A, x, y); }
static void vms3(int m, const double * A, const double * x, double * y) { (void)m; kornum_dense_vec_mult_sub3(A, x, y); }
static void vms4(int m, const double * A, const double * x, double * y) { (void)m; kornum_dense_vec_mult_sub4(A, x, y); }


/* L, D and U are tables of block pointers, with the corners in L[0] and U[n-1]. The return value
   is the 1-based block row; the position inside the block reported by lu is dropped. */
static KORNUM_ALWAYS_INLINE int btridiag_lu_body(int n, int m, double * const * L, double * const * D, double * const * U,
	lu_fn lu, inverse_mult_fn inverse_mult, mat_mult_sub_fn mat_mult_sub)
{
	const ptrdiff_t N = n;
	if (lu(m, D[0]) != 0)
		return 1;
	inverse_mult(m, D[0], U[0]);
	inverse_mult(m, D[0], L[0]);		/* corner L0 = block (0,2) */

	mat_mult_sub(m, L[1], U[0], D[1]);
	if (lu(m, D[1]) != 0)
		return 2;
	/* L[0] must already be multiplied by the inverse of D[0] here, and U[1] must take this fill-in
	   before it is itself multiplied by the inverse of D[1]. */
	mat_mult_sub(m, L[1], L[0], U[1]);	/* fill-in of the corner L0 */
	inverse_mult(m, D[1], U[1]);

	for (ptrdiff_t k = 2; k < N - 1; ++k) {
		mat_mult_sub(m, L[k], U[k - 1], D[k]);
		if (lu(m, D[k]) != 0)
			return (int)(k + 1);
		inverse_mult(m, D[k], U[k]);
	}

	/* corner U(n-1) = block (n-1,n-3) is eliminated first */
	mat_mult_sub(m, U[N - 1], U[N - 3], L[N - 1]);
	/* Uses L[N-1] after the corner update. U[N-1] itself stays as it was, because the forward
	   sweep applies it to block n-3 of x. */
	mat_mult_sub(m, L[N - 1], U[N - 2], D[N - 1]);
	if (lu(m, D[N - 1]) != 0)
		return n;
	return 0;
}


static KORNUM_ALWAYS_INLINE void btridiag_backsolve_body(int n, int m, double * const * L, double * const * D,
	double * const * U, double * x, backsolve_fn backsolve, vec_mult_sub_fn vec_mult_sub)
{
	const ptrdiff_t N = n;
	const ptrdiff_t M = m;
	backsolve(m, D[0], x);
	for (ptrdiff_t k = 1; k < N - 1; ++k) {
		double * xk = x + k*M;
		/* The previous block of x must be finished by its own diagonal solve before it is
		   subtracted here. */
		vec_mult_sub(m, L[k], xk - M, xk);
		backsolve(m, D[k], xk);
	}
	double * xl = x + (N - 1)*M;
	vec_mult_sub(m, L[N - 1], xl - M, xl);
	vec_mult_sub(m, U[N - 1], xl - 2*M, xl);
	backsolve(m, D[N - 1], xl);

	for (ptrdiff_t k = N - 2; k >= 1; --k) {
		double * xk = x + k*M;
		vec_mult_sub(m, U[k], xk + M, xk);
	}
	vec_mult_sub(m, U[0], x + M, x);
	vec_mult_sub(m, L[0], x + 2*M, x);
}


int kornum_btridiag_LU(int n, int m, double * const * L, double * const * D, double * const * U) {
	switch (m) {
		/* For m = 1 only L[0] is used, and it must point to 3n consecutive values in the order a,
		   b, c; D and U are ignored. */
		case 1 : return kornum_tridiag_LU(n, L[0]);
		case 2 : return btridiag_lu_body(n, m, L, D, U, lu2, inv2, mms2);
		case 3 : return btridiag_lu_body(n, m, L, D, U, lu3, inv3, mms3);
		case 4 : return btridiag_lu_body(n, m, L, D, U, lu4, inv4, mms4);
		default :
			return btridiag_lu_body(n, m, L, D, U, kornum_dense_LU, kornum_dense_inverse_mult, kornum_dense_mat_mult_sub);
	}
}


void kornum_btridiag_backsolve(int n, int m, double * const * L, double * const * D, double * const * U, double * x) {
	switch (m) {
		case 1 : kornum_tridiag_backsolve(n, L[0], x); return;
		case 2 : btridiag_backsolve_body(n, m, L, D, U, x, bs2, vms2); return;
		case 3 : btridiag_backsolve_body(n, m, L, D, U, x, bs3, vms3); return;
		case 4 : btridiag_backsolve_body(n, m, L, D, U, x, bs4, vms4); return;
		default :
			btridiag_backsolve_body(n, m, L, D, U, x, kornum_dense_backsolve, kornum_dense_vec_mult_sub);
	}
}


/* Same elimination as btridiag_lu_body, with row exchanges confined to the diagonal blocks; block
   rows keep their order. Block k owns the m pivots from pivots + k*m, so the array needs n*m
   entries; with m = 3, block 2 uses entries 6 to 8. */
int kornum_btridiag_LU_pivot(int n, int m, double * const * L, double * const * D, double * const * U, long * pivots) {
	/* a scalar system is factorised without pivoting; the pivots stay untouched */
	if (m == 1)
		return kornum_btridiag_LU(n, 1, L, D, U);

	const ptrdiff_t N = n;
	const ptrdiff_t M = m;
	if (kornum_dense_LU_pivot(m, D[0], pivots) != 0)
		return 1;
	kornum_dense_inverse_mult_pivot(m, D[0], pivots, U[0]);
	kornum_dense_inverse_mult_pivot(m, D[0], pivots, L[0]);

	kornum_dense_mat_mult_sub(m, L[1], U[0], D[1]);
	if (kornum_dense_LU_pivot(m, D[1], pivots + M) != 0)
		return 2;
	kornum_dense_mat_mult_sub(m, L[1], L[0], U[1]);
	kornum_dense_inverse_mult_pivot(m, D[1], pivots + M, U[1]);

	for (ptrdiff_t k = 2; k < N - 1; ++k) {
		kornum_dense_mat_mult_sub(m, L[k], U[k - 1], D[k]);
		if (kornum_dense_LU_pivot(m, D[k], pivots + k*M) != 0)
			return (int)(k + 1);
		kornum_dense_inverse_mult_pivot(m, D[k], pivots + k*M, U[k]);
	}

	kornum_dense_mat_mult_sub(m, U[N - 1], U[N - 3], L[N - 1]);
	kornum_dense_mat_mult_sub(m, L[N - 1], U[N - 2], D[N - 1]);
	if (kornum_dense_LU_pivot(m, D[N - 1], pivots + (N - 1)*M) != 0)
		return n;
	return 0;
}


/* Needs the pivots exactly as kornum_btridiag_LU_pivot stored them, since the diagonal factors are
   meaningful only together with their row exchanges. For m = 1 the pivots are not read, matching
   the factorisation. */
void kornum_btridiag_backsolve_pivot(int n, int m, double * const * L, double * const * D, double * const * U,
									 const long * pivots, double * x)
{
	if (m == 1) {
		kornum_tridiag_backsolve(n, L[0], x);
		return;
	}
	const ptrdiff_t N = n;
	const ptrdiff_t M = m;
	kornum_dense_backsolve_pivot(m, D[0], pivots, x);
	for (ptrdiff_t k = 1; k < N - 1; ++k) {
		double * xk = x + k*M;
		kornum_dense_vec_mult_sub(m, L[k], xk - M, xk);
		kornum_dense_backsolve_pivot(m, D[k], pivots + k*M, xk);
	}
	double * xl = x + (N - 1)*M;
	kornum_dense_vec_mult_sub(m, L[N - 1], xl - M, xl);
	kornum_dense_vec_mult_sub(m, U[N - 1], xl - 2*M, xl);
	kornum_dense_backsolve_pivot(m, D[N - 1], pivots + (N - 1)*M, xl);

	for (ptrdiff_t k = N - 2; k >= 1; --k) {
		double * xk = x + k*M;
		kornum_dense_vec_mult_sub(m, U[k], xk + M, xk);
	}
	kornum_dense_vec_mult_sub(m, U[0], x + M, x);
	/* Block 2 of x is final by now, so the corner term can be removed last. */
	kornum_dense_vec_mult_sub(m, L[0], x + 2*M, x);
}
