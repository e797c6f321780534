/*
 * Provides in-place LU factorisation, triangular solves with the factors, and matrix and vector
 * products on column-major arrays that belong to the caller. A solve takes two steps: an LU
 * routine overwrites A with its factors, then the matching backsolve overwrites a right-hand side,
 * and the inverse_mult routines repeat that solve for each column of M. The pivoting and
 * non-pivoting families do not mix, because only the first records row interchanges that the solve
 * has to replay. The backsolves divide by the diagonal of U without testing it, so the
 * factorisation result must be checked to be 0 first.
 */
#include "KORNUMC_dense_matrix.h"

#include <math.h>
#include <stddef.h>

/* Offsets are computed in ptrdiff_t so that n*n never overflows an int. */

int kornum_dense_LU(int n, double * A) {
	/* Needed before the final return, which for n = 0 would read A[-1]. */
	if (n < 1)
		return 0;
	const ptrdiff_t N = n;
	/* The last column has no rows below its diagonal, so the loop ends before it and the return
	   statement tests its pivot. */
	for (ptrdiff_t k = 0; k < N - 1; ++k) {
		double * colk = A + k*N;
		const double pivot = colk[k];
		/* On this exit A is left partly factorised; the original matrix is gone. */
		if (pivot == 0.0)
			return -2;
		/* The multipliers must be complete before the trailing update, which reads them from colk. */
		for (ptrdiff_t i = k + 1; i < N; ++i)
			colk[i] /= pivot;
		for (ptrdiff_t j = k + 1; j < N; ++j) {
			double * colj = A + j*N;
			/* Row k is final at step k, so akj is already the entry u(k,j). */
			const double akj = colj[k];
			for (ptrdiff_t i = k + 1; i < N; ++i)
				colj[i] -= colk[i]*akj;
		}
	}
	return A[(N - 1) + (N - 1)*N] == 0.0 ? -2 : 0;
}


/* Example: A = {4, 2, 6, 5} gives the multiplier 2/4 = 0.5 and the second pivot 5 - 0.5*6 = 2, so
   A becomes {4, 0.5, 6, 2}. */
int kornum_dense_LU2(double * A) {
	if (A[0] == 0.0)
		return -2;
	A[1] /= A[0];
	A[3] -= A[1]*A[2];
	return A[3] == 0.0 ? -2 : 0;
}


int kornum_dense_LU3(double * A) {
	/* a(i,j) = A[i + 3j] */
	if (A[0] == 0.0)
		return -2;
	A[1] /= A[0];
	A[4] -= A[1]*A[3];
	A[7] -= A[1]*A[6];
	A[2] /= A[0];
	A[5] -= A[2]*A[3];
	A[8] -= A[2]*A[6];
	/* This pivot can be tested only now, because the elimination with column 0 has changed A[4]. */
	if (A[4] == 0.0)
		return -2;
	A[5] /= A[4];
	A[8] -= A[5]*A[7];
	return A[8] == 0.0 ? -2 : 0;
}


/* The diagonal sits at 0, 5, 10 and 15. Each of these is tested after the updates from all earlier
   columns and before anything is divided by it. */
int kornum_dense_LU4(double * A) {
	/* a(i,j) = A[i + 4j] */
	if (A[0] == 0.0)
		return -2;
	A[1] /= A[0];
	A[5]  -= A[1]*A[4];
	A[9]  -= A[1]*A[8];
	A[13] -= A[1]*A[12];
	A[2] /= A[0];
	A[6]  -= A[2]*A[4];
	A[10] -= A[2]*A[8];
	A[14] -= A[2]*A[12];
	A[3] /= A[0];
	A[7]  -= A[3]*A[4];
	A[11] -= A[3]*A[8];
	A[15] -= A[3]*A[12];
	if (A[5] == 0.0)
		return -2;
	A[6] /= A[5];
	A[10] -= A[6]*A[9];
	A[14] -= A[6]*A[13];
	A[7] /= A[5];
	A[11] -= A[7]*A[9];
	A[15] -= A[7]*A[13];
	if (A[10] == 0.0)
		return -2;
	A[11] /= A[10];
	A[15] -= A[11]*A[14];
	return A[15] == 0.0 ? -2 : 0;
}


/* Both sweeps overwrite b in place: each row reads only entries that its sweep has already
   finished. */
void kornum_dense_backsolve(int n, const double * LU, double * b) {
	const ptrdiff_t N = n;
	for (ptrdiff_t i = 1; i < N; ++i) {
		double s = b[i];
		/* No division follows this sum, since the diagonal of L is an implied 1 and the stored
		   diagonal belongs to U. */
		for (ptrdiff_t k = 0; k < i; ++k)
			s -= LU[i + k*N]*b[k];
		b[i] = s;
	}
	for (ptrdiff_t i = N - 1; i >= 0; --i) {
		double s = b[i];
		for (ptrdiff_t j = i + 1; j < N; ++j)
			s -= LU[i + j*N]*b[j];
		b[i] = s/LU[i + i*N];
	}
}


/* The forward step and the division by u(1,1) share one line. With LU = {4, 0.5, 6, 2} and b =
   {10, 7}: b[1] = (7 - 0.5*10)/2 = 1, then b[0] = (10 - 6*1)/4 = 1. */
void kornum_dense_backsolve2(const double * LU, double * b) {
	b[1] = (b[1] - LU[1]*b[0])/LU[3];
	b[0] = (b[0] - LU[2]*b[1])/LU[0];
}


void kornum_dense_backsolve3(const double * LU, double * b) {
	/* b[1] stays undivided here because the forward step for b[2] needs the intermediate value;
	   its division by LU[4] comes in the backward sweep. */
	b[1] = b[1] - LU[1]*b[0];
	b[2] = b[2] - LU[2]*b[0] - LU[5]*b[1];
	b[2] = b[2]/LU[8];
	b[1] = (b[1] - LU[7]*b[2])/LU[4];
	b[0] = (b[0] - LU[3]*b[1] - LU[6]*b[2])/LU[0];
}


void kornum_dense_backsolve4(const double * LU, double * b) {
	b[1] = b[1] - LU[1]*b[0];
	b[2] = b[2] - LU[2]*b[0] - LU[6]*b[1];
	b[3] = b[3] - LU[3]*b[0] - LU[7]*b[1] - LU[11]*b[2];
	b[3] = b[3]/LU[15];
	b[2] = (b[2] - LU[14]*b[3])/LU[10];
	b[1] = (b[1] - LU[9]*b[2] - LU[13]*b[3])/LU[5];
	b[0] = (b[0] - LU[4]*b[1] - LU[8]*b[2] - LU[12]*b[3])/LU[0];
}


/* Columns are contiguous, so each one can be passed on as a right-hand side. An identity matrix in
   M turns into the inverse. */
void kornum_dense_inverse_mult(int n, const double * LU, double * M) {
	const ptrdiff_t N = n;
	for (ptrdiff_t j = 0; j < N; ++j)
		kornum_dense_backsolve(n, LU, M + j*N);
}


void kornum_dense_inverse_mult2(const double * LU, double * M) {
	kornum_dense_backsolve2(LU, M);
	kornum_dense_backsolve2(LU, M + 2);
}


void kornum_dense_inverse_mult3(const double * LU, double * M) {
	kornum_dense_backsolve3(LU, M);
	kornum_dense_backsolve3(LU, M + 3);
	kornum_dense_backsolve3(LU, M + 6);
}


void kornum_dense_inverse_mult4(const double * LU, double * M) {
	kornum_dense_backsolve4(LU, M);
	kornum_dense_backsolve4(LU, M + 4);
	kornum_dense_backsolve4(LU, M + 8);
	kornum_dense_backsolve4(LU, M + 12);
}


/* Column j of C is built as a combination of the columns of A weighted by column j of B, so the
   inner loop runs through contiguous memory. */
void kornum_dense_mat_mult(int n, const double * A, const double * B, double * C) {
	const ptrdiff_t N = n;
	for (ptrdiff_t j = 0; j < N; ++j) {
		double * colC = C + j*N;
		for (ptrdiff_t i = 0; i < N; ++i)
			colC[i] = 0.0;
		for (ptrdiff_t k = 0; k < N; ++k) {
			const double bkj = B[k + j*N];
			const double * colA = A + k*N;
			for (ptrdiff_t i = 0; i < N; ++i)
				colC[i] += colA[i]*bkj;
		}
	}
}


/* Unlike kornum_dense_mat_mult it does not clear C, which must hold valid values on entry. */
void kornum_dense_mat_mult_sub(int n, const double * A, const double * B, double * C) {
	const ptrdiff_t N = n;
	for (ptrdiff_t j = 0; j < N; ++j) {
		double * colC = C + j*N;
		for (ptrdiff_t k = 0; k < N; ++k) {
			const double bkj = B[k + j*N];
			const double * colA = A + k*N;
			for (ptrdiff_t i = 0; i < N; ++i)
				colC[i] -= colA[i]*bkj;
		}
	}
}


/* Entry (i,j) of A*B for the fixed sizes, one complete sum of products. */
#define AB2(i,j) (A[(i)]*B[2*(j)] + A[(i) + 2]*B[2*(j) + 1])
/* The macros pick up A and B from the function that uses them, so those parameter names must stay.
   AB3(2,1) expands to A[2]*B[3] + A[5]*B[4] + A[8]*B[5]. */
#define AB3(i,j) (A[(i)]*B[3*(j)] + A[(i) + 3]*B[3*(j) + 1] + A[(i) + 6]*B[3*(j) + 2])
#define AB4(i,j) (A[(i)]*B[4*(j)] + A[(i) + 4]*B[4*(j) + 1] + A[(i) + 8]*B[4*(j) + 2] + A[(i) + 12]*B[4*(j) + 3])

/* C[0] is written while later entries still need A[0] and B[0], hence the need for distinct
   arrays. */
void kornum_dense_mat_mult2(const double * A, const double * B, double * C) {
	C[0] = AB2(0,0);  C[1] = AB2(1,0);
	C[2] = AB2(0,1);  C[3] = AB2(1,1);
}


void kornum_dense_mat_mult3(const double * A, const double * B, double * C) {
	C[0] = AB3(0,0);  C[1] = AB3(1,0);  C[2] = AB3(2,0);
	C[3] = AB3(0,1);  C[4] = AB3(1,1);  C[5] = AB3(2,1);
	C[6] = AB3(0,2);  C[7] = AB3(1,2);  C[8] = AB3(2,2);
}


void kornum_dense_mat_mult4(const double * A, const double * B, double * C) {
	C[0]  = AB4(0,0);  C[1]  = AB4(1,0);  C[2]  = AB4(2,0);  C[3]  = AB4(3,0);
	C[4]  = AB4(0,1);  C[5]  = AB4(1,1);  C[6]  = AB4(2,1);  C[7]  = AB4(3,1);
	C[8]  = AB4(0,2);  C[9]  = AB4(1,2);  C[10] = AB4(2,2);  C[11] = AB4(3,2);
	C[12] = AB4(0,3);  C[13] = AB4(1,3);  C[14] = AB4(2,3);  C[15] = AB4(3,3);
}


/* The whole sum is formed before one subtraction, whereas the general routine subtracts term by
   term, so the last bits of the two can differ. */
void kornum_dense_mat_mult_sub2(const double * A, const double * B, double * C) {
	C[0] -= AB2(0,0);  C[1] -= AB2(1,0);
	C[2] -= AB2(0,1);  C[3] -= AB2(1,1);
}


void kornum_dense_mat_mult_sub3(const double * A, const double * B, double * C) {
	C[0] -= AB3(0,0);  C[1] -= AB3(1,0);  C[2] -= AB3(2,0);
	C[3] -= AB3(0,1);  C[4] -= AB3(1,1);  C[5] -= AB3(2,1);
	C[6] -= AB3(0,2);  C[7] -= AB3(1,2);  C[8] -= AB3(2,2);
}


void kornum_dense_mat_mult_sub4(const double * A, const double * B, double * C) {
	C[0]  -= AB4(0,0);  C[1]  -= AB4(1,0);  C[2]  -= AB4(2,0);  C[3]  -= AB4(3,0);
	C[4]  -= AB4(0,1);  C[5]  -= AB4(1,1);  C[6]  -= AB4(2,1);  C[7]  -= AB4(3,1);
	C[8]  -= AB4(0,2);  C[9]  -= AB4(1,2);  C[10] -= AB4(2,2);  C[11] -= AB4(3,2);
	C[12] -= AB4(0,3);  C[13] -= AB4(1,3);  C[14] -= AB4(2,3);  C[15] -= AB4(3,3);
}

#undef AB2
#undef AB3
#undef AB4


/* Row i of A*x for the fixed sizes, one complete sum of products. */
#define AX2(i) (A[(i)]*x[0] + A[(i) + 2]*x[1])
/* As with the product macros, A and x are taken from the enclosing function; i is the row and the
   stride is the matrix size. */
#define AX3(i) (A[(i)]*x[0] + A[(i) + 3]*x[1] + A[(i) + 6]*x[2])
#define AX4(i) (A[(i)]*x[0] + A[(i) + 4]*x[1] + A[(i) + 8]*x[2] + A[(i) + 12]*x[3])

void kornum_dense_vec_mult2(const double * A, const double * x, double * y) {
	y[0] = AX2(0);  y[1] = AX2(1);
}


void kornum_dense_vec_mult3(const double * A, const double * x, double * y) {
	y[0] = AX3(0);  y[1] = AX3(1);  y[2] = AX3(2);
}


void kornum_dense_vec_mult4(const double * A, const double * x, double * y) {
	y[0] = AX4(0);  y[1] = AX4(1);  y[2] = AX4(2);  y[3] = AX4(3);
}


void kornum_dense_vec_mult_add2(const double * A, const double * x, double * y) {
	y[0] += AX2(0);  y[1] += AX2(1);
}


void kornum_dense_vec_mult_add3(const double * A, const double * x, double * y) {
	y[0] += AX3(0);  y[1] += AX3(1);  y[2] += AX3(2);
}


void kornum_dense_vec_mult_add4(const double * A, const double * x, double * y) {
	y[0] += AX4(0);  y[1] += AX4(1);  y[2] += AX4(2);  y[3] += AX4(3);
}


void kornum_dense_vec_mult_sub2(const double * A, const double * x, double * y) {
	y[0] -= AX2(0);  y[1] -= AX2(1);
}


void kornum_dense_vec_mult_sub3(const double * A, const double * x, double * y) {
	y[0] -= AX3(0);  y[1] -= AX3(1);  y[2] -= AX3(2);
}


void kornum_dense_vec_mult_sub4(const double * A, const double * x, double * y) {
	y[0] -= AX4(0);  y[1] -= AX4(1);  y[2] -= AX4(2);  y[3] -= AX4(3);
}

#undef AX2
#undef AX3
#undef AX4


void kornum_dense_vec_mult(int n, const double * A, const double * x, double * y) {
	/* The fixed sizes leave here before y is cleared, since their forms assign y directly. */
	switch (n) {
		case 2 : kornum_dense_vec_mult2(A, x, y); return;
		case 3 : kornum_dense_vec_mult3(A, x, y); return;
		case 4 : kornum_dense_vec_mult4(A, x, y); return;
		default : break;
	}
	if (n < 1)
		return;
	const ptrdiff_t N = n;
	for (ptrdiff_t i = 0; i < N; ++i)
		y[i] = 0.0;
	for (ptrdiff_t k = 0; k < N; ++k) {
		const double xk = x[k];
		const double * colA = A + k*N;
		for (ptrdiff_t i = 0; i < N; ++i)
			y[i] += colA[i]*xk;
	}
}


/* Sizes 2, 3 and 4 also go through the loops here. y is only added to, which
   kornum_dense_row_matvecsum relies on to accumulate its blocks. */
void kornum_dense_vec_mult_add(int n, const double * A, const double * x, double * y) {
	const ptrdiff_t N = n;
	for (ptrdiff_t k = 0; k < N; ++k) {
		const double xk = x[k];
		const double * colA = A + k*N;
		for (ptrdiff_t i = 0; i < N; ++i)
			y[i] += colA[i]*xk;
	}
}


void kornum_dense_vec_mult_sub(int n, const double * A, const double * x, double * y) {
	const ptrdiff_t N = n;
	for (ptrdiff_t k = 0; k < N; ++k) {
		const double xk = x[k];
		const double * colA = A + k*N;
		for (ptrdiff_t i = 0; i < N; ++i)
			y[i] -= colA[i]*xk;
	}
}


/* Example: A = {1, 4, 2, 2} has its largest first-column entry in row 1, so pivots[0] = 1 and the
   rows are swapped. The multiplier is 0.25, the second pivot 2 - 0.25*2 = 1.5, and A ends as {4,
   0.25, 2, 1.5} with pivots {1, 1}. */
int kornum_dense_LU_pivot(int n, double * A, long * pivots) {
	if (n <= 0)
		return 0;
	const ptrdiff_t N = n;
	for (ptrdiff_t k = 0; k < N; ++k) {
		double * colk = A + k*N;
		/* the first maximum wins, so the diagonal wins ties */
		ptrdiff_t l = k;
		double maxAbs = fabs(colk[k]);
		for (ptrdiff_t i = k + 1; i < N; ++i) {
			const double a = fabs(colk[i]);
			if (a > maxAbs) {
				maxAbs = a;
				l = i;
			}
		}
		/* Recorded before the zero test, so entry k is set even when this column fails; later
		   entries are then left unwritten. */
		pivots[k] = (long)l;
		if (colk[l] == 0.0)
			return (int)(k + 1);
		if (l != k) {
			/* The swap starts at column 0 so that stored multipliers move with their rows. This
			   lets the solve apply all interchanges to b before the forward sweep. */
			for (ptrdiff_t j = 0; j < N; ++j) {
				double * colj = A + j*N;
				const double t = colj[k];
				colj[k] = colj[l];
				colj[l] = t;
			}
		}
		if (k == N - 1)
			break;
		const double r = 1.0/colk[k];
		for (ptrdiff_t i = k + 1; i < N; ++i)
			colk[i] *= r;
		for (ptrdiff_t j = k + 1; j < N; ++j) {
			double * colj = A + j*N;
			const double akj = colj[k];
			/* A zero entry in the pivot row would subtract only zeros from this column, so the
			   work is skipped. */
			if (akj == 0.0)
				continue;
			for (ptrdiff_t i = k + 1; i < N; ++i)
				colj[i] -= colk[i]*akj;
		}
	}
	return 0;
}


void kornum_dense_backsolve_pivot(int n, const double * LU, const long * pivots, double * b) {
	if (n < 1)
		return;
	const ptrdiff_t N = n;
	/* The interchanges must be replayed in ascending order, as they were made. With pivots {2, 2,
	   2}, b = {p, q, r} becomes {r, q, p} and then {r, p, q}. */
	for (ptrdiff_t k = 0; k < N; ++k) {
		const ptrdiff_t p = (ptrdiff_t)pivots[k];
		if (p != k) {
			const double t = b[k];
			b[k] = b[p];
			b[p] = t;
		}
	}
	/* Works by columns: once b[k] is final, its contribution is removed from all rows below. */
	for (ptrdiff_t k = 0; k < N - 1; ++k) {
		const double bk = b[k];
		const double * colk = LU + k*N;
		for (ptrdiff_t i = k + 1; i < N; ++i)
			b[i] -= colk[i]*bk;
	}
	for (ptrdiff_t k = N - 1; k > 0; --k) {
		const double * colk = LU + k*N;
		b[k] /= colk[k];
		const double bk = b[k];
		for (ptrdiff_t i = 0; i < k; ++i)
			b[i] -= colk[i]*bk;
	}
	/* Row 0 has no rows above it to update, so only its division remains. The early return for n <
	   1 protects this access. */
	b[0] /= LU[0];
}


void kornum_dense_inverse_mult_pivot(int n, const double * LU, const long * pivots, double * M) {
	const ptrdiff_t N = n;
	for (ptrdiff_t j = 0; j < N; ++j)
		kornum_dense_backsolve_pivot(n, LU, pivots, M + j*N);
}


/* Block k starts at k*m*m and its segment of x at k*m: for m = 2, k = 3 these are offsets 12 and
   6. A count of 0 leaves y all zero. */
void kornum_dense_row_matvecsum(const double * blocks, int m, int count, const double * x, double * y) {
	const ptrdiff_t M = m;
	for (ptrdiff_t i = 0; i < M; ++i)
		y[i] = 0.0;
	for (ptrdiff_t k = 0; k < count; ++k)
		kornum_dense_vec_mult_add(m, blocks + k*M*M, x + k*M, y);
}
