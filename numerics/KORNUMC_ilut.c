/*
 * Builds an incomplete LU factorisation of a sparse matrix row by row and solves with the result.
 * Each row is unpacked into dense work arrays, eliminated with the finished rows of U, trimmed to
 * its largest entries and copied into arrays of its own in L and U. The solve then runs forward
 * through L and backward through U, multiplying by the reciprocal pivots in D. The factor record
 * owns all this storage until kornum_free_ilut releases it, also after a failed factorisation.
 */
#include "KORNUMC_ilut.h"

#include <math.h>
#include <stdlib.h>

/* Moves the ncut largest magnitudes of a[0..len-1] (with their ind entries) to the
   first ncut positions, in no particular order (quick-select). */
static void qsplitC(double * a, int * ind, int len, int ncut) {
	int first = 0;
	int last = len - 1;
	int mid, j, itmp;
	double tmp, key;
	/* Reached with ncut = 0 when lfil is 0 or the part is empty; the order then stays as it is. */
	if (ncut < 1 || ncut > len)
		return;
	/* Each pass puts the key at its final position mid, with the larger magnitudes before it, then
	   continues on the side containing ncut - 1. For a = {1, 5, 3} and ncut = 1 the passes give
	   {3, 5, 1} and then {5, 3, 1}. */
	for (;;) {
		mid = first;
		key = fabs(a[mid]);
		for (j = first + 1; j <= last; ++j) {
			if (fabs(a[j]) > key) {
				++mid;
				tmp = a[mid]; a[mid] = a[j]; a[j] = tmp;
				itmp = ind[mid]; ind[mid] = ind[j]; ind[j] = itmp;
			}
		}
		tmp = a[mid]; a[mid] = a[first]; a[first] = tmp;
		itmp = ind[mid]; ind[mid] = ind[first]; ind[first] = itmp;
		if (mid == ncut - 1)
			return;
		if (mid > ncut - 1)
			last = mid - 1;
		else
			first = mid + 1;
	}
}


/* malloc of count elements of the given size; at least one element, so that a
   null result always means failure. */
static void * alloc_array(int count, size_t size) {
	return malloc((count > 0 ? (size_t)count : 1u) * size);
}


/* A row-wise record of n empty rows, or null. */
static kornum_row_matrix * alloc_row_matrix(int n) {
	kornum_row_matrix * m = (kornum_row_matrix *)malloc(sizeof(kornum_row_matrix));
	if (m == NULL)
		return NULL;
	m->n = n;
	/* Zeroed counts and pointers let free_row_matrix handle a matrix whose rows are only partly
	   filled. */
	m->nzcount = (int *)calloc(n > 0 ? (size_t)n : 1u, sizeof(int));
	m->ja = (int **)calloc(n > 0 ? (size_t)n : 1u, sizeof(int *));
	m->ma = (double **)calloc(n > 0 ? (size_t)n : 1u, sizeof(double *));
	if (m->nzcount == NULL || m->ja == NULL || m->ma == NULL) {
		free(m->nzcount);
		free(m->ja);
		free(m->ma);
		free(m);
		return NULL;
	}
	return m;
}


static void free_row_matrix(kornum_row_matrix * m, int n) {
	int i;
	if (m == NULL)
		return;
	if (m->nzcount != NULL && m->ja != NULL && m->ma != NULL) {
		for (i = 0; i < n; ++i) {
			/* The count decides ownership: a row with count 0 has no arrays to free. */
			if (m->nzcount[i] > 0) {
				free(m->ja[i]);
				free(m->ma[i]);
			}
		}
	}
	free(m->nzcount);
	free(m->ja);
	free(m->ma);
	free(m);
}


/* Stores row i of a factor: the len entries of (jbuf, w) selected through iw. */
static int store_factor_row(kornum_row_matrix * M, int i, int len, const int * iw, const int * jbuf, const double * w) {
	int k;
	M->nzcount[i] = 0;
	if (len <= 0)
		return 0;
	M->ja[i] = (int *)malloc((size_t)len * sizeof(int));
	M->ma[i] = (double *)malloc((size_t)len * sizeof(double));
	if (M->ja[i] == NULL || M->ma[i] == NULL) {
		free(M->ja[i]);
		free(M->ma[i]);
		M->ja[i] = NULL;
		M->ma[i] = NULL;
		return -1;
	}
	for (k = 0; k < len; ++k) {
		/* iw holds positions in the work row, not columns; jbuf translates a position into its
		   column. */
		M->ja[i][k] = jbuf[iw[k]];
		M->ma[i][k] = w[iw[k]];
	}
	/* Set only once both arrays exist and are filled, so a failed row keeps count 0 and is skipped
	   on release. */
	M->nzcount[i] = len;
	return 0;
}


/* During elimination iw[col] is the position of column col in the work row, or -1 when absent.
   Every row must start with iw all -1, or stale positions would send updates to wrong entries. */
int kornum_ilut(const kornum_row_matrix * A, kornum_ilut_factors * F, int lfil, double tol, FILE * fp) {
	int n = A->n;
	int i, j, k, len, lenl, lenu, jpos, jrow, col, result = 0;
	int * iw = NULL;
	int * jbuf = NULL;
	double * wn = NULL;
	double * w = NULL;
	double tnorm, tolnorm, fact, lxu, t;
	kornum_row_matrix * L;
	kornum_row_matrix * U;
	double * D;

	if (lfil < 0) {
		if (fp != NULL)
			fprintf(fp, "ilut: Illegal value for lfil.\n");
		return -1;
	}

	/* the factor record */
	F->n = n;
	F->L = alloc_row_matrix(n);
	F->U = alloc_row_matrix(n);
	F->D = (double *)alloc_array(n, sizeof(double));
	F->work = (int *)alloc_array(n, sizeof(int));
	if (F->L == NULL || F->U == NULL || F->D == NULL || F->work == NULL) {
		free_row_matrix(F->L, n);
		free_row_matrix(F->U, n);
		free(F->D);
		free(F->work);
		/* A null L marks the record as empty, so a later kornum_free_ilut does nothing. */
		F->L = F->U = NULL;
		F->D = NULL;
		F->work = NULL;
		if (fp != NULL)
			fprintf(fp, "ilut: not enough memory.\n");
		return KORNUM_ILUT_OUT_OF_MEMORY;
	}
	L = F->L;
	U = F->U;
	D = F->D;
	/* rows that a failed factorisation leaves empty act as identity rows */
	for (i = 0; i < n; ++i)
		D[i] = 1.0;

	/* work arrays */
	iw = (int *)alloc_array(n, sizeof(int));
	jbuf = (int *)alloc_array(n, sizeof(int));
	wn = (double *)alloc_array(n, sizeof(double));
	w = (double *)alloc_array(n, sizeof(double));
	if (iw == NULL || jbuf == NULL || wn == NULL || w == NULL) {
		result = KORNUM_ILUT_OUT_OF_MEMORY;
		goto done;
	}
	for (i = 0; i < n; ++i)
		iw[i] = -1;

	for (i = 0; i < n; ++i) {
		const int nz = A->nzcount[i];
		const int * ja = A->ja[i];
		const double * ma = A->ma[i];

		/* 1. row norm */
		tnorm = 0.0;
		for (k = 0; k < nz; ++k)
			tnorm += fabs(ma[k]);
		if (nz <= 0 || tnorm == 0.0) {
			if (fp != NULL)
				fprintf(fp, "ilut: zero row encountered.\n");
			result = -2;
			goto done;
		}
		/* Example: the row {4, -1, 1} with tol 0.01 has mean magnitude 2, so tolnorm is 0.02. */
		tolnorm = tol * (tnorm / nz);

		/* 3. unpack: lower part at 0..lenl-1, diagonal at i, upper part at i+1..i+lenu */
		lenl = lenu = 0;
		/* The diagonal gets its slot even when A stores no such entry, so that updates can still
		   build a pivot there. */
		jbuf[i] = i;
		w[i] = 0.0;
		iw[i] = i;
		for (k = 0; k < nz; ++k) {
			col = ja[k];
			t = ma[k];
			/* Columns must not repeat within a row. Then at most i lower and n-1-i upper entries
			   exist, fill included, and both parts fit in n slots without touching the diagonal. */
			if (col < i) {
				jbuf[lenl] = col;
				w[lenl] = t;
				iw[col] = lenl;
				++lenl;
			}
			else if (col == i) {
				w[i] = t;
			}
			else {
				++lenu;
				jpos = i + lenu;
				jbuf[jpos] = col;
				w[jpos] = t;
				iw[col] = jpos;
			}
		}

		/* 4. eliminate the lower part in increasing column order */
		for (j = 0; j < lenl; ++j) {
			/* The smallest remaining column is searched afresh at each step, because fill can
			   append new columns and raise lenl. Fill from row jrow lies right of jrow, so no
			   finished column comes back. */
			jrow = jbuf[j];
			jpos = j;
			for (k = j + 1; k < lenl; ++k) {
				if (jbuf[k] < jrow) {
					jrow = jbuf[k];
					jpos = k;
				}
			}
			if (jpos != j) {
				col = jbuf[j];
				jbuf[j] = jbuf[jpos];
				jbuf[jpos] = col;
				/* Both markers must follow the swap, or later updates would reach the wrong slot. */
				iw[jrow] = j;
				iw[col] = jpos;
				t = w[j];
				w[j] = w[jpos];
				w[jpos] = t;
			}
			/* D holds reciprocals, so this product is the division by the pivot of row jrow. */
			fact = w[j] * D[jrow];
			w[j] = fact;
			iw[jrow] = -1;
			for (k = 0; k < U->nzcount[jrow]; ++k) {
				col = U->ja[jrow][k];
				jpos = iw[col];
				lxu = -fact * U->ma[jrow][k];
				/* A small update is dropped only where it would create a new entry. With tolnorm
				   0.02, an update of 0.01 is still added to a column already present. */
				if (fabs(lxu) < tolnorm) {
					if (jpos != -1)
						w[jpos] += lxu;
					continue;
				}
				if (jpos != -1) {
					w[jpos] += lxu;		/* the diagonal included: iw[i] = i */
				}
				else if (col < i) {
					jbuf[lenl] = col;
					iw[col] = lenl;
					w[lenl] = lxu;
					++lenl;
				}
				else if (fabs(lxu) > tolnorm) {
					++lenu;
					jpos = i + lenu;
					jbuf[jpos] = col;
					iw[col] = jpos;
					w[jpos] = lxu;
				}
			}
		}

		/* 5. reset the indicators of the diagonal and the upper part */
		iw[i] = -1;
		for (k = 1; k <= lenu; ++k)
			iw[jbuf[i + k]] = -1;

		/* 6., 7. pivot */
		if (w[i] == 0.0) {
			if (fp != NULL)
				fprintf(fp, "zero diagonal encountered.\n");
			/* D[i] is still 1.0 and both factor rows are empty, so this row too acts as an
			   identity row. */
			result = -2;
			goto done;
		}
		D[i] = 1.0 / w[i];

		/* 8. row i of L: the lfil largest multipliers */
		len = lenl < lfil ? lenl : lfil;
		for (k = 0; k < lenl; ++k) {
			/* From here iw serves as a list of positions for the selection. qsplitC reorders only
			   wn and iw, so w and jbuf stay in place for store_factor_row. */
			wn[k] = fabs(w[k]);
			iw[k] = k;
		}
		qsplitC(wn, iw, lenl, len);
		if (store_factor_row(L, i, len, iw, jbuf, w) != 0) {
			for (k = 0; k < lenl; ++k)
				iw[k] = -1;
			result = KORNUM_ILUT_OUT_OF_MEMORY;
			goto done;
		}
		/* Restores the -1 markers, also for positions the upper part will not overwrite. */
		for (k = 0; k < lenl; ++k)
			iw[k] = -1;

		/* 9. row i of U: the lfil largest entries */
		len = lenu < lfil ? lenu : lfil;
		for (k = 0; k < lenu; ++k) {
			wn[k] = fabs(w[i + 1 + k]);
			/* The upper entries start one slot after the diagonal, hence the offset i + 1. */
			iw[k] = i + 1 + k;
		}
		qsplitC(wn, iw, lenu, len);
		if (store_factor_row(U, i, len, iw, jbuf, w) != 0) {
			result = KORNUM_ILUT_OUT_OF_MEMORY;
			goto done;
		}
		for (k = 0; k < lenu; ++k)
			iw[k] = -1;
	}

done:
	if (result == KORNUM_ILUT_OUT_OF_MEMORY && fp != NULL)
		fprintf(fp, "ilut: not enough memory.\n");
	/* Success and failure both pass here, and free accepts the null pointers of a failed
	   allocation. F keeps the rows finished so far. */
	free(iw);
	free(jbuf);
	free(wn);
	free(w);
	return result;
}


int kornum_lutsolve(const double * y, double * x, const kornum_ilut_factors * F) {
	int n = F->n;
	int i, k;
	const kornum_row_matrix * L = F->L;
	const kornum_row_matrix * U = F->U;
	if (n < 1)
		return 0;
	if (L == NULL) {
		/* no factors: the identity */
		if (x != y)
			for (i = 0; i < n; ++i)
				x[i] = y[i];
		return 0;
	}
	/* Row i reads y[i] before writing x[i] and otherwise uses only finished x entries, which is
	   why x and y may coincide. */
	for (i = 0; i < n; ++i) {
		double s = y[i];
		const int * ja = L->ja[i];
		const double * ma = L->ma[i];
		for (k = 0; k < L->nzcount[i]; ++k)
			s -= ma[k] * x[ja[k]];
		x[i] = s;
	}
	/* Example: with L(1,0) = 0.5, U(0,1) = 6, D = {0.25, 0.5} and y = {10, 7}, the forward sweep
	   leaves {10, 2}; then x[1] = 2*0.5 = 1 and x[0] = (10 - 6)*0.25 = 1. */
	for (i = n - 1; i >= 0; --i) {
		double s = x[i];
		const int * ja = U->ja[i];
		const double * ma = U->ma[i];
		for (k = 0; k < U->nzcount[i]; ++k)
			s -= ma[k] * x[ja[k]];
		x[i] = s * F->D[i];
	}
	return 0;
}


void kornum_free_ilut(kornum_ilut_factors * F) {
	if (F->L == NULL)
		return;
	/* F->n bounds the loop over the rows, so it must not change between factorisation and release. */
	free_row_matrix(F->L, F->n);
	free_row_matrix(F->U, F->n);
	free(F->D);
	free(F->work);
	F->L = NULL;
	F->U = NULL;
	F->D = NULL;
	F->work = NULL;
}
