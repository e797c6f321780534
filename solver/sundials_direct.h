#ifndef sundials_directH
#define sundials_directH

#include <ostream>
#include <string>

/*! \file sundials_direct.h
	The matrix record of the direct linear solvers and the general functions over it.

	One record type holds three kinds of matrices: dense (kind 1), band (kind 2) and
	block-tridiagonal (kind 3, see sundials_btridiag.h). The record belongs to the suite;
	it is not the (deprecated) matrix record of the linked SUNDIALS library, whose C
	functions of the same names (DestroyMat, AddIdentity, SetToZero, PrintMat) are a
	different thing: everything here lives in namespace STEPRA.

	Plain functions over a plain structure: they allocate only in the constructors, throw
	nothing and report failure by their result.
*/

namespace STEPRA {

/*! Kinds of matrix records. */
enum DlsMatKind {
	DLSMAT_DENSE		= 1,
	DLSMAT_BAND			= 2,
	DLSMAT_BTRIDIAG		= 3
};

/*! The matrix record.

	Dense: M rows, N columns; ldim = M; column j starts at cols[j] = data + j*M.
	Band: square of dimension N (M = N) with upper half-bandwidth mu, lower half-bandwidth ml
	and storage upper bandwidth s_mu >= mu; each column holds ldim = s_mu + ml + 1 values, entry
	(i,j) with j - mu <= i <= j + ml lies at cols[j][s_mu + i - j].
	Block-tridiagonal: M = block size m, N = number of block rows n; data holds 3*n*m*m values,
	cols 3*n block pointers (see sundials_btridiag.h); ldim, mu, ml and s_mu are 0.
*/
struct DlsMatRec {
	/*! DLSMAT_DENSE, DLSMAT_BAND or DLSMAT_BTRIDIAG. */
	int			type	= 0;
	long		M		= 0;
	long		N		= 0;
	long		ldim	= 0;
	long		mu		= 0;
	long		ml		= 0;
	long		s_mu	= 0;
	/*! All values; owned by the record. */
	double *	data	= nullptr;
	/*! Number of doubles in data. */
	long		ldata	= 0;
	/*! Column pointers (dense, band) or block pointers (block-tridiagonal) into data; owned. */
	double **	cols	= nullptr;
};

/*! Handle of a matrix record, created by NewDenseMat(), NewBandMat() or NewBTridiagMat()
	and released with DestroyMat().
*/
typedef DlsMatRec * DlsMat;

/*! A new dense M x N record with values 0; null when M or N is not positive, the size cannot
	be addressed or memory runs out.
*/
DlsMat NewDenseMat(long M, long N);

/*! A new band record of dimension N with values 0; null when N is not positive, a bandwidth is
	negative, smu < mu, the size cannot be addressed or memory runs out.
*/
DlsMat NewBandMat(long N, long mu, long ml, long smu);

/*! Frees data, cols and the record (any kind); a null handle is ignored. */
void DestroyMat(DlsMat A);

/*! Adds 1 to every diagonal entry: dense the entries (j,j) with j < min(M,N); band entry s_mu of
	every column; block-tridiagonal the diagonals of the diagonal blocks. Other records and null
	are left unchanged.
*/
void AddIdentity(DlsMat A);

/*! Sets the stored values to zero: dense all M*N; band the mu + ml + 1 values of the band in
	every column (the extra storage above it is kept); block-tridiagonal all ldata values.
	Other records and null are left unchanged.
*/
void SetToZero(DlsMat A);

/*! Prints the matrix to standard output as PrintMat(A, out) writes it. */
void PrintMat(DlsMat A);

/*! Writes the matrix as text: an empty line, one line per matrix row, one more line break.
	Each stored entry is written as "%12g  " (in the "C" locale); positions left of the first
	stored entry of a row are blank fields of the same width; a row ends after its last stored
	entry. Nothing is written for an unknown kind or null.
	Block row 0 of a block-tridiagonal matrix lists D0, U0, L0; block row n-1 lists the fillers
	of n-3 blocks, then U(n-1), L(n-1), D(n-1). With fewer than 3 block rows the blocks whose
	columns do not exist (the corner blocks) are left out.
*/
void PrintMat(DlsMat A, std::ostream & out);

/*! Writes the matrix as PrintMat() lays it out, with fillers "0" instead of blanks, into the
	file (replaced all or nothing); an unknown kind or null gives an empty file.
	Returns false, and writes nothing, when the file cannot be written.
*/
bool SaveMat(DlsMat A, const std::string & fileName);

/*! Writes a square dense matrix in binary form (machine byte order): the byte 1, int32 N,
	int32 N*N, the N*N values column after column, int32 0. Any other record (or a dimension
	whose N*N does not fit 32 bits) gives an empty file. The file is replaced all or nothing.
	Returns false, and writes nothing, when the file cannot be written.
*/
bool SaveMatBinary(DlsMat A, const std::string & fileName);

} // namespace STEPRA

#endif // sundials_directH
