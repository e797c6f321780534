#include "KORNUMC_sparse_matrix.h"

#include <stdatomic.h>
#include <stddef.h>

#include <omp.h>

/* ------------------------------------------------------------------------- */
/* helpers                                                                   */
/* ------------------------------------------------------------------------- */

/* Below this many rows a product is done by the calling thread alone: waking a
   thread team costs more than the rows take, and on a busy machine far more.
   Every row is computed the same way either way, so results do not change. */
#define KORNUM_OMP_MIN_ROWS 4096

/* The team of the products as the model sets it, so that they run in the team of
   its evaluation: a team whose size changes from one parallel region to the next
   costs the OpenMP runtime far more than a product on a few thousand rows. 0 until
   set: the default team from KORNUM_OMP_MIN_ROWS rows on, the calling thread below. */
static atomic_int kornum_product_team = 0;

void kornum_spmat_set_team_size(int threads) {
	atomic_store_explicit(&kornum_product_team, threads > 0 ? threads : 0, memory_order_relaxed);
}

/* The team size of a product of n rows; 1: the calling thread alone (read by the OpenMP
   directives only: a build without OpenMP does not call it). */
#ifdef _OPENMP
static inline int product_team(int n) {
	const int team = atomic_load_explicit(&kornum_product_team, memory_order_relaxed);
	if (team > 0)
		return team;
	return n >= KORNUM_OMP_MIN_ROWS ? omp_get_max_threads() : 1;
}
#endif

/* Rows of the calling thread in a static split of n rows into contiguous chunks:
   with T threads, q = n/T and r = n%T, thread t < r takes q+1 rows from t*(q+1),
   every other thread q rows from t*q + r. */
static inline void thread_rows(int n, int * first, int * last) {
	int T = omp_get_num_threads();
	int t = omp_get_thread_num();
	int q = n / T;
	int r = n % T;
	if (t < r) {
		*first = t * (q + 1);
		*last = *first + q + 1;
	}
	else {
		*first = t * q + r;
		*last = *first + q;
	}
}

/* Number of real slots of an element-index row: the surplus slots start at the
   first slot (after slot 0) that repeats the index of the slot before it. */
static inline int eid_row_length(const unsigned int * ri, int m) {
	int k;
	if (m <= 0)
		return 0;
	for (k = 1; k < m; ++k)
		if (ri[k] == ri[k - 1])
			break;
	return k;
}

/* Position of column col among the first len entries of a row, -1 when absent. */
static inline int find_column(const unsigned int * ri, int len, unsigned int col) {
	int k;
	for (k = 0; k < len; ++k)
		if (ri[k] == col)
			return k;
	return -1;
}


/* ------------------------------------------------------------------------- */
/* element-index product                                                     */
/* ------------------------------------------------------------------------- */

#define EID_T(k) d[k] * b[idx[k]]

void kornum_spmat_eid_multiply5(int n, const unsigned int * index, const double * data, const double * b, double * res) {
#pragma omp parallel num_threads(product_team(n)) if (product_team(n) > 1)
	{
		int first, last, i;
		thread_rows(n, &first, &last);
		for (i = first; i < last; ++i) {
			const unsigned int * idx = index + (size_t)i * 5;
			const double * d = data + (size_t)i * 5;
			res[i] = EID_T(0) + EID_T(1) + EID_T(2) + EID_T(3) + EID_T(4);
		}
	}
}

void kornum_spmat_eid_multiply7(int n, const unsigned int * index, const double * data, const double * b, double * res) {
#pragma omp parallel num_threads(product_team(n)) if (product_team(n) > 1)
	{
		int first, last, i;
		thread_rows(n, &first, &last);
		for (i = first; i < last; ++i) {
			const unsigned int * idx = index + (size_t)i * 7;
			const double * d = data + (size_t)i * 7;
			res[i] = EID_T(0) + EID_T(1) + EID_T(2) + EID_T(3) + EID_T(4) + EID_T(5) + EID_T(6);
		}
	}
}

void kornum_spmat_eid_multiply10(int n, const unsigned int * index, const double * data, const double * b, double * res) {
#pragma omp parallel num_threads(product_team(n)) if (product_team(n) > 1)
	{
		int first, last, i;
		thread_rows(n, &first, &last);
		for (i = first; i < last; ++i) {
			const unsigned int * idx = index + (size_t)i * 10;
			const double * d = data + (size_t)i * 10;
			res[i] = EID_T(0) + EID_T(1) + EID_T(2) + EID_T(3) + EID_T(4)
				   + EID_T(5) + EID_T(6) + EID_T(7) + EID_T(8) + EID_T(9);
		}
	}
}

void kornum_spmat_eid_multiply14(int n, const unsigned int * index, const double * data, const double * b, double * res) {
#pragma omp parallel num_threads(product_team(n)) if (product_team(n) > 1)
	{
		int first, last, i;
		thread_rows(n, &first, &last);
		for (i = first; i < last; ++i) {
			const unsigned int * idx = index + (size_t)i * 14;
			const double * d = data + (size_t)i * 14;
			res[i] = EID_T(0) + EID_T(1) + EID_T(2) + EID_T(3) + EID_T(4) + EID_T(5) + EID_T(6)
				   + EID_T(7) + EID_T(8) + EID_T(9) + EID_T(10) + EID_T(11) + EID_T(12) + EID_T(13);
		}
	}
}

void kornum_spmat_eid_multiply15(int n, const unsigned int * index, const double * data, const double * b, double * res) {
#pragma omp parallel num_threads(product_team(n)) if (product_team(n) > 1)
	{
		int first, last, i;
		thread_rows(n, &first, &last);
		for (i = first; i < last; ++i) {
			const unsigned int * idx = index + (size_t)i * 15;
			const double * d = data + (size_t)i * 15;
			res[i] = EID_T(0) + EID_T(1) + EID_T(2) + EID_T(3) + EID_T(4)
				   + EID_T(5) + EID_T(6) + EID_T(7) + EID_T(8) + EID_T(9)
				   + EID_T(10) + EID_T(11) + EID_T(12) + EID_T(13) + EID_T(14);
		}
	}
}

#undef EID_T

void kornum_spmat_eid_multiply(int n, int m, const unsigned int * index, const double * data,
							   const double * b, double * res)
{
	switch (m) {
		case 5 : kornum_spmat_eid_multiply5(n, index, data, b, res); return;
		case 7 : kornum_spmat_eid_multiply7(n, index, data, b, res); return;
		case 10 : kornum_spmat_eid_multiply10(n, index, data, b, res); return;
		case 14 : kornum_spmat_eid_multiply14(n, index, data, b, res); return;
		case 15 : kornum_spmat_eid_multiply15(n, index, data, b, res); return;
		default : break;
	}
#pragma omp parallel num_threads(product_team(n)) if (product_team(n) > 1)
	{
		int first, last, i, k;
		thread_rows(n, &first, &last);
		for (i = first; i < last; ++i) {
			double s = 0.0;
			/* rows without entries may come with null arrays: no pointer arithmetic on them */
			if (m > 0) {
				const unsigned int * idx = index + (size_t)i * m;
				const double * d = data + (size_t)i * m;
				for (k = 0; k < m; ++k)
					s += d[k] * b[idx[k]];
			}
			res[i] = s;
		}
	}
}


/* ------------------------------------------------------------------------- */
/* element-index ILU(0) and solution                                         */
/* ------------------------------------------------------------------------- */

/* Row d of the elimination with pivot row i: (d,j) -= U(i,j) * L(d,i) for every upper
   column j of the pivot row that row d holds (other fill-in is dropped). Both rows are
   sorted, so one merged walk finds all (d,j). Every entry gets exactly one update per
   pivot, so the order of the updates does not change the result. */
static inline void update_row(const unsigned int * di, double * dd, int dlen, unsigned int i,
							  const unsigned int * uj, const double * uv, int ulen)
{
	int s = 0, k = 0;
	double l;
	while (s < dlen && di[s] < i)
		++s;
	if (s == dlen || di[s] != i)
		return;	/* no (d,i): L(d,i) = 0 */
	l = dd[s];
	++s;
	while (s < dlen && k < ulen) {
		if (di[s] == uj[k]) {
			dd[s] -= uv[k] * l;
			++s;
			++k;
		}
		else if (di[s] < uj[k])
			++s;
		else
			++k;
	}
}


int kornum_spmat_eid_ilu(int n, int m, const unsigned int * index, double * data) {
	int i, k, kk;
	for (i = 0; i < n; ++i) {
		const unsigned int * ri = index + (size_t)i * m;
		double * rd = data + (size_t)i * m;
		int len = eid_row_length(ri, m);
		int kd = find_column(ri, len, (unsigned int)i);
		double p;
		if (kd < 0 || rd[kd] == 0.0)
			return i + 1;
		if (i == n - 1)
			break;	/* the last pivot stays in place */
		p = 1.0 / rd[kd];
		/* the columns j > i follow the diagonal in a sorted row: U(i,j) */
		for (k = kd + 1; k < len; ++k)
			rd[k] *= p;
		/* rows d > i: the pattern is symmetric, so they are the upper columns of row i */
		for (kk = kd + 1; kk < len; ++kk) {
			unsigned int d = ri[kk];
			const unsigned int * di = index + (size_t)d * m;
			update_row(di, data + (size_t)d * m, eid_row_length(di, m), (unsigned int)i,
					   ri + kd + 1, rd + kd + 1, len - kd - 1);
		}
	}
	return 0;
}


void kornum_spmat_eid_backsolve(int n, int m, const unsigned int * index, const double * data, double * b) {
	int i, k;
	/* forward: L*y = b, the diagonal of L is the pivot */
	for (i = 0; i < n; ++i) {
		const unsigned int * ri = index + (size_t)i * m;
		const double * rd = data + (size_t)i * m;
		double s = b[i];
		for (k = 0; k < m; ++k) {
			unsigned int j = ri[k];
			if (j >= (unsigned int)i) {
				if (j == (unsigned int)i)
					s /= rd[k];
				break;
			}
			s -= rd[k] * b[j];
		}
		b[i] = s;
	}
	/* backward: U*x = y with unit diagonal; surplus slots hold 0.0 */
	for (i = n - 2; i >= 0; --i) {
		const unsigned int * ri = index + (size_t)i * m;
		const double * rd = data + (size_t)i * m;
		double s = b[i];
		for (k = 0; k < m; ++k) {
			unsigned int j = ri[k];
			if (j > (unsigned int)i)
				s -= rd[k] * b[j];
		}
		b[i] = s;
	}
}


void kornum_spmat_eid_row_split(int n, int m, const unsigned int * index, int * split) {
	int i, k;
	for (i = 0; i < n; ++i) {
		const unsigned int * ri = index + (size_t)i * m;
		for (k = 0; k < m && ri[k] < (unsigned int)i; ++k)
			;
		split[2 * i] = k;
		for (; k < m && ri[k] == (unsigned int)i; ++k)
			;
		split[2 * i + 1] = k;
	}
}


void kornum_spmat_eid_backsolve_split(int n, int m, const unsigned int * index, const double * data,
									  const int * split, double * b)
{
	int i, k;
	/* forward: the lower slots, then the division by the pivot where the row has one */
	for (i = 0; i < n; ++i) {
		const unsigned int * ri = index + (size_t)i * m;
		const double * rd = data + (size_t)i * m;
		const int lower = split[2 * i];
		double s = b[i];
		for (k = 0; k < lower; ++k)
			s -= rd[k] * b[ri[k]];
		if (split[2 * i + 1] > lower)
			s /= rd[lower];
		b[i] = s;
	}
	/* backward: every slot above the diagonal, the surplus slots (0.0) after the last real one included */
	for (i = n - 2; i >= 0; --i) {
		const unsigned int * ri = index + (size_t)i * m;
		const double * rd = data + (size_t)i * m;
		double s = b[i];
		for (k = split[2 * i + 1]; k < m; ++k)
			s -= rd[k] * b[ri[k]];
		b[i] = s;
	}
}


/* ------------------------------------------------------------------------- */
/* compressed-row storage                                                    */
/* ------------------------------------------------------------------------- */

void kornum_spmat_csr_multiply(int n, const double * data, const unsigned int * ia, const unsigned int * ja,
							   const double * b, double * res)
{
	int i;
	unsigned int k;
	for (i = 0; i < n; ++i) {
		double s = 0.0;
		for (k = ia[i]; k < ia[i + 1]; ++k)
			s += data[k] * b[ja[k]];
		res[i] = s;
	}
}


/* Common ILU(0) of both CSR variants; iaT/jaT null selects the symmetric variant. */
static int csr_ilu(int n, const unsigned int * ia, const unsigned int * ja,
				   const unsigned int * iaT, const unsigned int * jaT, double * data)
{
	int i;
	for (i = 0; i < n; ++i) {
		unsigned int rs = ia[i];
		unsigned int re = ia[i + 1];
		unsigned int k, kk, us;
		int kd = find_column(ja + rs, (int)(re - rs), (unsigned int)i);
		double p;
		if (kd < 0 || data[rs + kd] == 0.0)
			return i + 1;
		if (i == n - 1)
			break;
		p = 1.0 / data[rs + kd];
		us = rs + (unsigned int)kd + 1;	/* first upper entry */
		for (k = us; k < re; ++k)
			data[k] *= p;
		if (iaT == NULL) {
			for (kk = us; kk < re; ++kk) {
				unsigned int d = ja[kk];
				update_row(ja + ia[d], data + ia[d], (int)(ia[d + 1] - ia[d]), (unsigned int)i,
						   ja + us, data + us, (int)(re - us));
			}
		}
		else {
			for (kk = iaT[i]; kk < iaT[i + 1]; ++kk) {
				unsigned int d = jaT[kk];
				if (d > (unsigned int)i)
					update_row(ja + ia[d], data + ia[d], (int)(ia[d + 1] - ia[d]), (unsigned int)i,
							   ja + us, data + us, (int)(re - us));
			}
		}
	}
	return 0;
}

int kornum_spmat_csr_ilu_symm(int n, const unsigned int * ia, const unsigned int * ja, double * data) {
	return csr_ilu(n, ia, ja, NULL, NULL, data);
}

int kornum_spmat_csr_ilu_asymm(int n, const unsigned int * ia, const unsigned int * ja,
							   const unsigned int * iaT, const unsigned int * jaT, double * data)
{
	return csr_ilu(n, ia, ja, iaT, jaT, data);
}


void kornum_spmat_csr_backsolve(int n, const unsigned int * ia, const unsigned int * ja, const double * data, double * b) {
	int i;
	unsigned int k;
	for (i = 0; i < n; ++i) {
		double s = b[i];
		for (k = ia[i]; k < ia[i + 1]; ++k) {
			unsigned int j = ja[k];
			if (j >= (unsigned int)i) {
				if (j == (unsigned int)i)
					s /= data[k];
				break;
			}
			s -= data[k] * b[j];
		}
		b[i] = s;
	}
	for (i = n - 2; i >= 0; --i) {
		double s = b[i];
		for (k = ia[i]; k < ia[i + 1]; ++k) {
			unsigned int j = ja[k];
			if (j > (unsigned int)i)
				s -= data[k] * b[j];
		}
		b[i] = s;
	}
}


/* ------------------------------------------------------------------------- */
/* dense block helpers                                                       */
/* ------------------------------------------------------------------------- */

void dense_vec_mult_add(int bs, const double * A, const double * x, double * y) {
	int r, c;
	for (c = 0; c < bs; ++c)
		for (r = 0; r < bs; ++r)
			y[r] += A[c * bs + r] * x[c];
}

void dense_vec_mult_add2(const double * A, const double * x, double * y) {
	y[0] += A[0] * x[0];
	y[1] += A[1] * x[0];
	y[0] += A[2] * x[1];
	y[1] += A[3] * x[1];
}

void dense_vec_mult_add3(const double * A, const double * x, double * y) {
	y[0] += A[0] * x[0];
	y[1] += A[1] * x[0];
	y[2] += A[2] * x[0];
	y[0] += A[3] * x[1];
	y[1] += A[4] * x[1];
	y[2] += A[5] * x[1];
	y[0] += A[6] * x[2];
	y[1] += A[7] * x[2];
	y[2] += A[8] * x[2];
}

/* y -= A*x */
static inline void blk_vec_mult_sub(int bs, const double * A, const double * x, double * y) {
	int r, c;
	for (c = 0; c < bs; ++c)
		for (r = 0; r < bs; ++r)
			y[r] -= A[c * bs + r] * x[c];
}

/* Crout factorisation of one block in place: L with diagonal in the lower triangle,
   unit upper U in the strict upper triangle. Returns -1, or the row of a zero pivot. */
static inline int blk_crout(int bs, double * P) {
	int k, r, c, p;
	for (k = 0; k < bs; ++k) {
		for (r = k; r < bs; ++r) {
			double s = 0.0;
			for (p = 0; p < k; ++p)
				s += P[p * bs + r] * P[k * bs + p];
			if (k > 0)
				P[k * bs + r] -= s;
		}
		if (P[k * bs + k] == 0.0)
			return k;
		for (c = k + 1; c < bs; ++c) {
			double s = 0.0;
			for (p = 0; p < k; ++p)
				s += P[p * bs + k] * P[c * bs + p];
			P[c * bs + k] = (P[c * bs + k] - s) / P[k * bs + k];
		}
	}
	return -1;
}

/* x := P^-1 x with the Crout factors of P. */
static inline void blk_solve(int bs, const double * P, double * x) {
	int r, c;
	for (r = 0; r < bs; ++r) {
		double s = x[r];
		for (c = 0; c < r; ++c)
			s -= P[c * bs + r] * x[c];
		x[r] = s / P[r * bs + r];
	}
	for (r = bs - 2; r >= 0; --r) {
		double s = x[r];
		for (c = r + 1; c < bs; ++c)
			s -= P[c * bs + r] * x[c];
		x[r] = s;
	}
}


/* ------------------------------------------------------------------------- */
/* block products                                                            */
/* ------------------------------------------------------------------------- */

/* Block product for rows of m slots; bs 2 and 3 use the written-out block kernels. */
static inline void blk_eid_multiply(int n, int m, int bs, const unsigned int * index, const double * data,
									const double * b, double * res)
{
	int i, k, r;
	const int bs2 = bs * bs;
	for (i = 0; i < n; ++i) {
		const unsigned int * idx = index + (size_t)i * m;
		const double * d = data + (size_t)i * m * bs2;
		double * y = res + (size_t)i * bs;
		for (r = 0; r < bs; ++r)
			y[r] = 0.0;
		for (k = 0; k < m; ++k) {
			const double * x = b + (size_t)bs * idx[k];
			if (bs == 2)
				dense_vec_mult_add2(d + k * bs2, x, y);
			else if (bs == 3)
				dense_vec_mult_add3(d + k * bs2, x, y);
			else
				dense_vec_mult_add(bs, d + k * bs2, x, y);
		}
	}
}

void kornum_blockspmat_eid_multiply2(int n, int m, const unsigned int * index, const double * data, const double * b, double * res) {
	blk_eid_multiply(n, m, 2, index, data, b, res);
}

void kornum_blockspmat_eid_multiply3(int n, int m, const unsigned int * index, const double * data, const double * b, double * res) {
	blk_eid_multiply(n, m, 3, index, data, b, res);
}

void kornum_blockspmat_eid_multiply10(int n, const unsigned int * index, const double * data, const double * b, double * res) {
	blk_eid_multiply(n, 5, 2, index, data, b, res);
}

void kornum_blockspmat_eid_multiply14(int n, const unsigned int * index, const double * data, const double * b, double * res) {
	blk_eid_multiply(n, 7, 2, index, data, b, res);
}

void kornum_blockspmat_eid_multiply15(int n, const unsigned int * index, const double * data, const double * b, double * res) {
	blk_eid_multiply(n, 5, 3, index, data, b, res);
}

void kornum_blockspmat_eid_multiply21(int n, const unsigned int * index, const double * data, const double * b, double * res) {
	blk_eid_multiply(n, 7, 3, index, data, b, res);
}

void kornum_blockspmat_eid_multiply(int n, int m, int bs, const unsigned int * index, const double * data,
									const double * b, double * res)
{
	switch (bs) {
		case 1 :
			kornum_spmat_eid_multiply(n, m, index, data, b, res);
			return;
		case 2 :
			if (m == 5)
				kornum_blockspmat_eid_multiply10(n, index, data, b, res);
			else if (m == 7)
				kornum_blockspmat_eid_multiply14(n, index, data, b, res);
			else
				kornum_blockspmat_eid_multiply2(n, m, index, data, b, res);
			return;
		case 3 :
			if (m == 5)
				kornum_blockspmat_eid_multiply15(n, index, data, b, res);
			else if (m == 7)
				kornum_blockspmat_eid_multiply21(n, index, data, b, res);
			else
				kornum_blockspmat_eid_multiply3(n, m, index, data, b, res);
			return;
		default :
			blk_eid_multiply(n, m, bs, index, data, b, res);
	}
}

void kornum_blockspmat_csr_multiply(int n, int bs, const double * data, const unsigned int * ia,
									const unsigned int * ja, const double * b, double * res)
{
	int i, r;
	unsigned int k;
	const int bs2 = bs * bs;
	if (bs == 1) {
		kornum_spmat_csr_multiply(n, data, ia, ja, b, res);
		return;
	}
	for (i = 0; i < n; ++i) {
		double * y = res + (size_t)i * bs;
		for (r = 0; r < bs; ++r)
			y[r] = 0.0;
		for (k = ia[i]; k < ia[i + 1]; ++k)
			dense_vec_mult_add(bs, data + (size_t)k * bs2, b + (size_t)bs * ja[k], y);
	}
}


/* ------------------------------------------------------------------------- */
/* block ILU(0) and solution                                                 */
/* ------------------------------------------------------------------------- */

static inline int blk_eid_ilu(int n, int m, int bs, const unsigned int * index, double * data) {
	int i, k, kk, s, c, r, p;
	const int bs2 = bs * bs;
	for (i = 0; i < n; ++i) {
		const unsigned int * ri = index + (size_t)i * m;
		double * rd = data + (size_t)i * m * bs2;
		int len = eid_row_length(ri, m);
		int kd = find_column(ri, len, (unsigned int)i);
		double * P;
		int z;
		if (kd < 0)
			return i * bs + 1;
		P = rd + (size_t)kd * bs2;
		z = blk_crout(bs, P);
		if (z >= 0)
			return i * bs + z + 1;
		if (i == n - 1)
			break;
		for (k = kd + 1; k < len; ++k) {
			unsigned int j = ri[k];
			double * X = rd + (size_t)k * bs2;
			for (c = 0; c < bs; ++c)
				blk_solve(bs, P, X + c * bs);	/* X = P^-1 * B, column by column */
			for (kk = kd + 1; kk < len; ++kk) {
				unsigned int d = ri[kk];
				const unsigned int * di = index + (size_t)d * m;
				double * dd = data + (size_t)d * m * bs2;
				const double * L = NULL;
				for (s = 0; s < m; ++s) {
					unsigned int col = di[s];
					if (s > 0 && col == di[s - 1])
						break;
					if (col == (unsigned int)i)
						L = dd + (size_t)s * bs2;
					else if (col == j) {
						if (L != NULL) {
							double * C = dd + (size_t)s * bs2;	/* C -= L * X */
							for (c = 0; c < bs; ++c)
								for (r = 0; r < bs; ++r) {
									double sum = 0.0;
									for (p = 0; p < bs; ++p)
										sum += L[p * bs + r] * X[c * bs + p];
									C[c * bs + r] -= sum;
								}
						}
						break;
					}
				}
			}
		}
	}
	return 0;
}

int kornum_blockspmat_eid_ilu2(int n, int m, const unsigned int * index, double * data) {
	return blk_eid_ilu(n, m, 2, index, data);
}

int kornum_blockspmat_eid_ilu3(int n, int m, const unsigned int * index, double * data) {
	return blk_eid_ilu(n, m, 3, index, data);
}

int kornum_blockspmat_eid_ilu(int n, int bs, int m, const unsigned int * index, double * data) {
	switch (bs) {
		case 1 : return kornum_spmat_eid_ilu(n, m, index, data);
		case 2 : return kornum_blockspmat_eid_ilu2(n, m, index, data);
		case 3 : return kornum_blockspmat_eid_ilu3(n, m, index, data);
		default : return 0;
	}
}


static inline void blk_eid_backsolve(int n, int m, int bs, const unsigned int * index, const double * data, double * b) {
	int i, k;
	const int bs2 = bs * bs;
	for (i = 0; i < n; ++i) {
		const unsigned int * ri = index + (size_t)i * m;
		const double * rd = data + (size_t)i * m * bs2;
		double * x = b + (size_t)i * bs;
		for (k = 0; k < m; ++k) {
			unsigned int j = ri[k];
			if (j >= (unsigned int)i) {
				if (j == (unsigned int)i)
					blk_solve(bs, rd + (size_t)k * bs2, x);
				break;
			}
			blk_vec_mult_sub(bs, rd + (size_t)k * bs2, b + (size_t)bs * j, x);
		}
	}
	for (i = n - 2; i >= 0; --i) {
		const unsigned int * ri = index + (size_t)i * m;
		const double * rd = data + (size_t)i * m * bs2;
		double * x = b + (size_t)i * bs;
		for (k = 0; k < m; ++k) {
			unsigned int j = ri[k];
			if (j > (unsigned int)i)
				blk_vec_mult_sub(bs, rd + (size_t)k * bs2, b + (size_t)bs * j, x);
		}
	}
}

void kornum_blockspmat_eid_backsolve2(int n, int m, const unsigned int * index, const double * data, double * b) {
	blk_eid_backsolve(n, m, 2, index, data, b);
}

void kornum_blockspmat_eid_backsolve3(int n, int m, const unsigned int * index, const double * data, double * b) {
	blk_eid_backsolve(n, m, 3, index, data, b);
}

void kornum_blockspmat_eid_backsolve(int n, int bs, int m, const unsigned int * index, const double * data, double * b) {
	switch (bs) {
		case 1 : kornum_spmat_eid_backsolve(n, m, index, data, b); return;
		case 2 : kornum_blockspmat_eid_backsolve2(n, m, index, data, b); return;
		case 3 : kornum_blockspmat_eid_backsolve3(n, m, index, data, b); return;
		default : return;
	}
}
