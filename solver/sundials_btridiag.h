#ifndef sundials_btridiagH
#define sundials_btridiagH

#include "sundials_direct.h"

/*! \file sundials_btridiag.h
	Block-tridiagonal matrices (kind 3 of the matrix record) and their kernels.

	A system of n groups of m unknowns (one group per grid element, m balance equations per
	element) where each group couples to its neighbour groups; in addition the first group
	couples to the group after next and the last group to the group before the previous one.

	Storage: 3*n blocks of m*m values, one after the other, each block by columns (entry (r,c)
	at c*m + r): first the lower blocks L0 ... L(n-1), then the diagonal blocks D0 ... D(n-1),
	then the upper blocks U0 ... U(n-1). Block row i couples through Li with block column i-1,
	through Di with i and through Ui with i+1, except
	- L0 couples block row 0 with block column 2,
	- U(n-1) couples block row n-1 with block column n-3.
	For m = 1 the three arrays are the scalar storage of the tridiagonal kernels.

	Pivot arrays: n*m long integers, the row interchanges of diagonal block i (local indices
	0 ... m-1) at positions i*m ... i*m + m-1. A null pivot array selects the factorisation
	without pivoting; for m = 1 no pivoting takes place and the array is not touched.

	The arithmetic is that of the block kernels of the matrix numerics (unrolled for the block
	sizes 2, 3 and 4). Nothing here allocates except the constructors; nothing throws.

	The lower-case functions take the block pointer array and the sizes explicitly and do the
	same work as the record functions.
*/

namespace STEPRA {

/*! A new block-tridiagonal record of n block rows of block size m, values 0. Null when n or m
	is not positive, the size cannot be addressed (n and m must fit an int, 3*n*m*m values the
	memory) or memory runs out; nothing is left allocated then.
*/
DlsMat NewBTridiagMat(long n, long m);

/*! The 3*n block pointers of a new block-tridiagonal matrix; the first pointer owns the
	3*n*m*m values (0). Null as for NewBTridiagMat(). Released with destroyMat().
*/
double ** newBTridiagMat(long n, long m);

/*! Frees an array made by newBTridiagMat() and its values; null is ignored. */
void destroyMat(double ** a);

/*! B := A. Returns 0, or -1 (nothing copied) when either is not a block-tridiagonal record or
	their sizes differ.
*/
int BTridiagCopy(DlsMat A, DlsMat B);
void btridiagCopy(double ** a, double ** b, long n, long m);

/*! Multiplies all values of a block-tridiagonal record by c; other records are left unchanged. */
void BTridiagScale(double c, DlsMat A);
void btridiagScale(double c, double ** a, long n, long m);

/*! y := A*x over all blocks, the corner blocks included (x and y hold n*m values and must not
	overlap; x is not changed). With fewer than 3 block rows the corner blocks, which have no
	block column to couple with, take no part. Returns 0, or -1 (y untouched) when A is not a
	block-tridiagonal record.
*/
int BTridiagMult(DlsMat A, const double * x, double * y);
void btridiagMult(double ** a, const double * x, double * y, long n, long m);

/*! Block LU factorisation in place, with partial pivoting inside the diagonal blocks when
	pivots is not null.
	Returns 0 on success; k >= 1 when the diagonal block of block row k (1-based) is singular
	(A is then partly overwritten); -1, with A untouched, for fewer than 4 block rows (or a
	record that is not block-tridiagonal). Only a positive result means a singular matrix.
*/
int BTridiagBTTRF(DlsMat A, long * pivots);
int btridiagBTTRF(double ** a, long n, long m, long * pivots);

/*! b := A^-1 b with the factors of BTridiagBTTRF() (which must have returned 0) and the same
	pivot array (or null). Does nothing for fewer than 4 block rows or another kind of record.
*/
void BTridiagBTTRS(DlsMat A, const long * pivots, double * b);
void btridiagBTTRS(double ** a, long n, long m, const long * pivots, double * b);

} // namespace STEPRA

#endif // sundials_btridiagH
