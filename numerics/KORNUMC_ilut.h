#ifndef KORNUMC_ilutH
#define KORNUMC_ilutH

#include <stdio.h>

/*! Dual-threshold incomplete LU factorisation (ILUT) and the solution with its factors.

	Row by row, ILUT eliminates with the rows above, drops small updates against a
	tolerance relative to the mean magnitude of the row, and keeps at most lfil of the
	largest entries in each row of L and of U. All memory is taken with malloc and
	given back with free.
*/

#ifdef __cplusplus
extern "C" {
#endif

/*! Row-wise sparse matrix: the input matrix and both factors.
	Entries of a row need not be sorted; rows with a count of 0 own no arrays.
*/
typedef struct kornum_row_matrix {
	int			n;			/*!< number of rows */
	int *		nzcount;	/*!< entries of each row */
	int **		ja;			/*!< column indices of each row, 0-based */
	double **	ma;			/*!< values of each row */
} kornum_row_matrix;

/*! ILUT factors. A record whose L is null holds no factors; create it zeroed. */
typedef struct kornum_ilut_factors {
	int					n;		/*!< dimension */
	kornum_row_matrix *	L;		/*!< strict lower part of L (unit diagonal implied) */
	double *			D;		/*!< reciprocal pivots 1/u(i,i) */
	kornum_row_matrix *	U;		/*!< strict upper part of U, not scaled */
	int *				work;	/*!< n integers that live and die with the factors */
} kornum_ilut_factors;

/*! Result of kornum_ilut: no memory could be had. The record may hold part of the
	factors; kornum_free_ilut releases them.
*/
#define KORNUM_ILUT_OUT_OF_MEMORY (-3)

/*! ILUT factorisation of A into F.

	lfil: most entries kept per row of L and of U; tol: relative drop tolerance;
	fp: stream for the messages (may be null: nothing is written).
	F must hold no factors on entry (release earlier ones with kornum_free_ilut).

	Returns 0 on success; -1 for lfil < 0 ("ilut: Illegal value for lfil.\n", nothing
	allocated); -2 for a row without entries or with all values 0 ("ilut: zero row
	encountered.\n") or a pivot of exactly 0 ("zero diagonal encountered.\n"), the rows
	before it factorised and the later ones empty; KORNUM_ILUT_OUT_OF_MEMORY when an
	allocation fails. After any return, kornum_free_ilut releases what F holds.
*/
int kornum_ilut(const kornum_row_matrix * A, kornum_ilut_factors * F, int lfil, double tol, FILE * fp);

/*! Solves L*U*x = y with the factors; x and y may be the same array. Returns 0.
	Rows that a failed factorisation left empty act as identity rows; a record
	without factors copies y to x.
*/
int kornum_lutsolve(const double * y, double * x, const kornum_ilut_factors * F);

/*! Releases all factor storage and sets L, D, U and work to null; n remains.
	Does nothing when L is null, so calling it twice is harmless.
*/
void kornum_free_ilut(kornum_ilut_factors * F);

#ifdef __cplusplus
}
#endif

#endif /* KORNUMC_ilutH */
