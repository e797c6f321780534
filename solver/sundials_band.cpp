/*
 * Lets SUNDIALS work on a KORNUM::BandMatrix by entering local functions in the operation tables
 * of a custom matrix and a custom linear solver. Calls arrive through these tables, reach the band
 * matrix through the content pointer and answer with SUNDIALS codes. Setup leaves the LU factors
 * in the matrix itself, while the solver keeps just a status flag. A solve therefore needs the
 * same matrix, unchanged since its setup.
 */
#include "sundials_band.h"

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

#include <nvector/nvector_serial.h>

#include <KORNUM_BandMatrix.h>

namespace STEPRA {

namespace {

// *** The matrix ***

SUNMatrix_ID matGetID(SUNMatrix /*A*/) {
	return SUNMATRIX_CUSTOM;
}


// Unchecked cast, valid only for a matrix built by NewSuiteBandMatrix(); a matrix of unknown kind
// has to go through SuiteBandMatrix().
KORNUM::BandMatrix * band(SUNMatrix A) {
	return static_cast<KORNUM::BandMatrix *>(A->content);
}


// Takes over shape and context but not the values, which matCopy() transfers separately; null when
// the allocation fails.
SUNMatrix matClone(SUNMatrix A) {
	const KORNUM::BandMatrix & a = *band(A);
	return NewSuiteBandMatrix(a.m_n, a.m_mu, a.m_ml, A->sunctx);
}


void matDestroy(SUNMatrix A) {
	if (A == nullptr)
		return;
	// The content goes first: SUNMatFreeEmpty() releases just the generic shell and would leak the
	// band matrix.
	delete band(A);
	A->content = nullptr;
	SUNMatFreeEmpty(A);
}


/*! All stored values 0, the fill-in rows included. */
int matZero(SUNMatrix A) {
	std::vector<double> & data = band(A)->m_data;
	std::fill(data.begin(), data.end(), 0.0);
	return SUNMAT_SUCCESS;
}


/*! B := A (all stored values; both of one shape). */
int matCopy(SUNMatrix A, SUNMatrix B) {
	const KORNUM::BandMatrix * a = SuiteBandMatrix(A);
	KORNUM::BandMatrix * b = SuiteBandMatrix(B);
	// Shapes are compared before anything is written, because the flat copy below relies on both
	// value arrays having the same length and layout.
	if (a == nullptr || b == nullptr || a->m_data.size() != b->m_data.size() || a->m_n != b->m_n
		|| a->m_smu != b->m_smu)
	{
		return SUNMAT_ILL_INPUT;
	}
	if (a != b)
		std::copy(a->m_data.begin(), a->m_data.end(), b->m_data.begin());
	return SUNMAT_SUCCESS;
}


/*! A := c*A + I. The fill-in rows above the band are scaled as well: the factorisation clears
	them before it uses them.
*/
int matScaleAddI(realtype c, SUNMatrix A) {
	KORNUM::BandMatrix & a = *band(A);
	double * data = a.m_data.data();
	const std::size_t count = a.m_data.size();
	for (std::size_t k = 0; k < count; ++k)
		data[k] *= c;
	// The diagonal entry of column j lies smu values below the start of that column. With n = 5
	// and mu = ml = 1, smu is min(4, 2) = 2, so column 3 has its diagonal at 3*ldim + 2.
	const std::size_t ldim = a.m_ldim;
	for (std::size_t j = 0; j < a.m_n; ++j)
		data[j*ldim + a.m_smu] += 1;
	return SUNMAT_SUCCESS;
}


/*! y := A*x over the band (of a matrix not factorised). */
int matMatvec(SUNMatrix A, N_Vector x, N_Vector y) {
	const KORNUM::BandMatrix & a = *band(A);
	const double * xd = N_VGetArrayPointer(x);
	double * yd = N_VGetArrayPointer(y);
	const sunindextype n = static_cast<sunindextype>(a.m_n);
	// x and y must be different arrays, since the product would otherwise overwrite inputs it
	// still has to read.
	if (xd == nullptr || yd == nullptr || xd == yd || N_VGetLength(x) != n || N_VGetLength(y) != n)
		return SUNMAT_ILL_INPUT;
	a.multiply(xd, yd);
	return SUNMAT_SUCCESS;
}


int matSpace(SUNMatrix A, long int * lenrw, long int * leniw) {
	const KORNUM::BandMatrix & a = *band(A);
	*lenrw = static_cast<long int>(a.m_data.size());
	*leniw = 6 + static_cast<long int>(a.m_n);
	return SUNMAT_SUCCESS;
}


// *** The linear solver ***

/*! Content of the solver: the result of the last operation. */
struct SolverContent {
	// 0 after success, the result of lu() after a factorisation, or a SUNLS error code when the
	// arguments were refused.
	sunindextype	lastFlag = 0;
};


SolverContent * solverContent(SUNLinearSolver S) {
	return static_cast<SolverContent *>(S->content);
}


SUNLinearSolver_Type lsGetType(SUNLinearSolver /*S*/) {
	return SUNLINEARSOLVER_DIRECT;
}


SUNLinearSolver_ID lsGetID(SUNLinearSolver /*S*/) {
	return SUNLINEARSOLVER_CUSTOM;
}


int lsInitialize(SUNLinearSolver S) {
	solverContent(S)->lastFlag = 0;
	return SUNLS_SUCCESS;
}


/*! LU factorisation of A in place; a zero pivot is a recoverable failure. */
int lsSetup(SUNLinearSolver S, SUNMatrix A) {
	SolverContent * c = solverContent(S);
	KORNUM::BandMatrix * a = SuiteBandMatrix(A);
	if (a == nullptr) {
		c->lastFlag = SUNLS_ILL_INPUT;
		return SUNLS_ILL_INPUT;
	}
	// A zero pivot in column 3 leaves 3 in lastFlag, but the caller gets the positive
	// SUNLS_LUFACT_FAIL, which CVODE treats as recoverable; the negative SUNLS_ILL_INPUT above is
	// not.
	const long result = a->lu();
	c->lastFlag = static_cast<sunindextype>(result);
	return result == 0 ? SUNLS_SUCCESS : SUNLS_LUFACT_FAIL;
}


/*! x := A^-1 b with the factors of the last setup. */
int lsSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, realtype /*tol*/) {
	SolverContent * c = solverContent(S);
	const KORNUM::BandMatrix * a = SuiteBandMatrix(A);
	double * xd = N_VGetArrayPointer(x);
	const double * bd = N_VGetArrayPointer(b);
	if (a == nullptr || xd == nullptr || bd == nullptr || N_VGetLength(x) != static_cast<sunindextype>(a->m_n)
		|| N_VGetLength(b) != static_cast<sunindextype>(a->m_n))
	{
		c->lastFlag = SUNLS_MEM_FAIL;
		return SUNLS_MEM_FAIL;
	}
	// backsolve() works in place, so the right-hand side is first moved to x and b keeps its
	// values; when both share one array there is nothing to move.
	if (xd != bd)
		std::copy(bd, bd + a->m_n, xd);
	a->backsolve(xd);
	c->lastFlag = 0;
	return SUNLS_SUCCESS;
}


sunindextype lsLastFlag(SUNLinearSolver S) {
	return solverContent(S)->lastFlag;
}


int lsSpace(SUNLinearSolver /*S*/, long int * lenrw, long int * leniw) {
	*lenrw = 0;
	*leniw = 1;
	return SUNLS_SUCCESS;
}


int lsFree(SUNLinearSolver S) {
	if (S == nullptr)
		return SUNLS_SUCCESS;
	delete solverContent(S);
	S->content = nullptr;
	SUNLinSolFreeEmpty(S);
	return SUNLS_SUCCESS;
}

} // namespace


SUNMatrix NewSuiteBandMatrix(long n, long mu, long ml, SUNContext ctx) {
	if (n <= 0 || mu < 0 || ml < 0 || mu >= n || ml >= n || n > static_cast<long>(UINT_MAX))
		return nullptr;
	SUNMatrix A = SUNMatNewEmpty(ctx);
	if (A == nullptr)
		return nullptr;
	A->ops->getid = matGetID;
	A->ops->clone = matClone;
	A->ops->destroy = matDestroy;
	A->ops->zero = matZero;
	A->ops->copy = matCopy;
	A->ops->scaleaddi = matScaleAddI;
	A->ops->matvec = matMatvec;
	A->ops->space = matSpace;
	KORNUM::BandMatrix * a = new (std::nothrow) KORNUM::BandMatrix;
	if (a != nullptr) {
		// An exception must not escape into the C code of SUNDIALS, which gets here through
		// matClone(). The last argument is capped at n-1: mu = 2 and ml = 3 give 5 for n = 10, but
		// 3 for n = 4.
		try {
			// the storage upper bandwidth leaves room for the fill-in of the row interchanges
			a->resize(static_cast<unsigned int>(n), static_cast<unsigned int>(mu), static_cast<unsigned int>(ml),
					  static_cast<unsigned int>(std::min(n - 1, mu + ml)));
		}
		catch (...) {
			delete a;
			a = nullptr;
		}
	}
	if (a == nullptr) {
		SUNMatFreeEmpty(A);
		return nullptr;
	}
	A->content = a;
	return A;
}


// The matrix ID cannot tell this type apart, as other custom matrices may report SUNMATRIX_CUSTOM
// too. The address of the local matClone() in the operation table serves as the type mark, so
// replacing that entry would make the matrix unrecognisable here.
KORNUM::BandMatrix * SuiteBandMatrix(SUNMatrix A) {
	if (A == nullptr || A->ops == nullptr || A->ops->clone != matClone || A->content == nullptr)
		return nullptr;
	return band(A);
}


SUNLinearSolver NewSuiteBandSolver(SUNContext ctx) {
	SUNLinearSolver S = SUNLinSolNewEmpty(ctx);
	if (S == nullptr)
		return nullptr;
	S->ops->gettype = lsGetType;
	S->ops->getid = lsGetID;
	S->ops->initialize = lsInitialize;
	S->ops->setup = lsSetup;
	S->ops->solve = lsSolve;
	S->ops->lastflag = lsLastFlag;
	S->ops->space = lsSpace;
	S->ops->free = lsFree;
	SolverContent * c = new (std::nothrow) SolverContent;
	if (c == nullptr) {
		SUNLinSolFreeEmpty(S);
		return nullptr;
	}
	S->content = c;
	return S;
}

} // namespace STEPRA
