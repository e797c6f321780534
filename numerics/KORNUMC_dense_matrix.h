#ifndef KORNUMC_dense_matrixH
#define KORNUMC_dense_matrixH

/*! Dense kernels for small and medium square matrices.

	Matrices are arrays of n*n doubles stored column by column: element (i,j)
	sits at position i + j*n. The LU routines work in place: U on and above the
	diagonal, the multipliers of the unit lower factor L below it.

	The routines with the suffixes 2, 3 and 4 are the same operations written out
	for those fixed sizes; the block systems of the solver use them because their
	block size is the number of balance equations per element.

	Pivot arrays hold n signed 64-bit entries: entry k is the row that was exchanged
	with row k in elimination step k.

	No routine allocates memory, keeps state or checks its arguments. A zero pivot
	is reported by the result, never by an error.
*/

#ifdef __cplusplus
extern "C" {
#endif

/*! LU factorisation without pivoting; returns 0, or -2 on an exactly zero pivot. */
int kornum_dense_LU(int n, double * A);
int kornum_dense_LU2(double * A);
int kornum_dense_LU3(double * A);
int kornum_dense_LU4(double * A);

/*! b := A^-1 * b with factors of the non-pivoting LU routines. */
void kornum_dense_backsolve(int n, const double * LU, double * b);
void kornum_dense_backsolve2(const double * LU, double * b);
void kornum_dense_backsolve3(const double * LU, double * b);
void kornum_dense_backsolve4(const double * LU, double * b);

/*! M := A^-1 * M, column by column, with factors of the non-pivoting LU routines. */
void kornum_dense_inverse_mult(int n, const double * LU, double * M);
void kornum_dense_inverse_mult2(const double * LU, double * M);
void kornum_dense_inverse_mult3(const double * LU, double * M);
void kornum_dense_inverse_mult4(const double * LU, double * M);

/*! C := A * B; A, B and C must be distinct arrays. */
void kornum_dense_mat_mult(int n, const double * A, const double * B, double * C);
void kornum_dense_mat_mult2(const double * A, const double * B, double * C);
void kornum_dense_mat_mult3(const double * A, const double * B, double * C);
void kornum_dense_mat_mult4(const double * A, const double * B, double * C);

/*! C := C - A * B; A, B and C must be distinct arrays. */
void kornum_dense_mat_mult_sub(int n, const double * A, const double * B, double * C);
void kornum_dense_mat_mult_sub2(const double * A, const double * B, double * C);
void kornum_dense_mat_mult_sub3(const double * A, const double * B, double * C);
void kornum_dense_mat_mult_sub4(const double * A, const double * B, double * C);

/*! y := A * x; the general routine uses the written-out forms for n = 2, 3, 4
	and does nothing for n < 1. x and y must not overlap.
*/
void kornum_dense_vec_mult(int n, const double * A, const double * x, double * y);
void kornum_dense_vec_mult2(const double * A, const double * x, double * y);
void kornum_dense_vec_mult3(const double * A, const double * x, double * y);
void kornum_dense_vec_mult4(const double * A, const double * x, double * y);

/*! y := y + A * x */
void kornum_dense_vec_mult_add(int n, const double * A, const double * x, double * y);
void kornum_dense_vec_mult_add2(const double * A, const double * x, double * y);
void kornum_dense_vec_mult_add3(const double * A, const double * x, double * y);
void kornum_dense_vec_mult_add4(const double * A, const double * x, double * y);

/*! y := y - A * x */
void kornum_dense_vec_mult_sub(int n, const double * A, const double * x, double * y);
void kornum_dense_vec_mult_sub2(const double * A, const double * x, double * y);
void kornum_dense_vec_mult_sub3(const double * A, const double * x, double * y);
void kornum_dense_vec_mult_sub4(const double * A, const double * x, double * y);

/*! LU factorisation with partial pivoting (row interchanges over full rows).
	Returns 0, or k+1 when the pivot of column k is exactly zero.
*/
int kornum_dense_LU_pivot(int n, double * A, long * pivots);

/*! b := A^-1 * b with the factors and pivots of kornum_dense_LU_pivot(). */
void kornum_dense_backsolve_pivot(int n, const double * LU, const long * pivots, double * b);

/*! M := A^-1 * M, column by column, with the factors of kornum_dense_LU_pivot(). */
void kornum_dense_inverse_mult_pivot(int n, const double * LU, const long * pivots, double * M);

/*! y := sum of A_k * x_k over k = 0 ... count-1, where the m x m blocks A_k follow
	one another in 'blocks' and x_k is the k-th segment of m values of x.
*/
void kornum_dense_row_matvecsum(const double * blocks, int m, int count, const double * x, double * y);

#ifdef __cplusplus
}
#endif

#endif // KORNUMC_dense_matrixH
