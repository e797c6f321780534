#include "cvode_btridiag.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>
#include <string>

#include <KOR_MessageHandler.h>

#include "STEPRA_ScopedTimer.h"
#include "sundials_btridiag.h"
#include "sundials_timer.h"

namespace STEPRA {

namespace {

/*! Steps after which CVODE evaluates a Jacobian again: more than 50 steps since the last one. */
const long JAC_EVAL_FREQUENCY = 51;
/*! Relative change of gamma below which a convergence failure with a bad Jacobian re-evaluates it. */
const double DELTA_GAMMA_MAX_BAD_JAC = 0.2;

/*! Reports an error of CVBTridiag() and returns its code. */
int attachError(int code, const char * text) {
	KOR::KOR_Message(std::string("Error in CVODE Integrator module 'CVBTRIDIAG', function 'CVBTridiag':\n") + text,
					 KOR::MSG_ERROR, "[CVBTridiag]", -1);
	return code;
}


// *** The matrix ***

/*! Content of a matrix of the module. */
struct MatrixContent {
	/*! The block-tridiagonal record (owned). */
	DlsMat				record;
	/*! The module the matrix belongs to (clones keep it). */
	CVBTridiagMem *		module;
};

SUNMatrix newMatrix(long n, long m, SUNContext ctx, CVBTridiagMem * module);


MatrixContent * matrixContent(SUNMatrix A) {
	return static_cast<MatrixContent *>(A->content);
}


SUNMatrix_ID matGetID(SUNMatrix /*A*/) {
	return SUNMATRIX_CUSTOM;
}


SUNMatrix matClone(SUNMatrix A) {
	const MatrixContent * c = matrixContent(A);
	return newMatrix(c->record->N, c->record->M, A->sunctx, c->module);
}


void matDestroy(SUNMatrix A) {
	if (A == nullptr)
		return;
	MatrixContent * c = matrixContent(A);
	if (c != nullptr) {
		DestroyMat(c->record);
		delete c;
		A->content = nullptr;
	}
	SUNMatFreeEmpty(A);
}


int matZero(SUNMatrix A) {
	SetToZero(matrixContent(A)->record);
	return SUNMAT_SUCCESS;
}


/*! B := A */
int matCopy(SUNMatrix A, SUNMatrix B) {
	const DlsMat recordB = CVBTridiagMatrixRecord(B);
	if (recordB == nullptr || BTridiagCopy(matrixContent(A)->record, recordB) != 0)
		return SUNMAT_ILL_INPUT;
	return SUNMAT_SUCCESS;
}


/*! A := c*A + I */
int matScaleAddI(realtype c, SUNMatrix A) {
	DlsMat record = matrixContent(A)->record;
	BTridiagScale(c, record);
	AddIdentity(record);
	return SUNMAT_SUCCESS;
}


/*! y := A*x */
int matMatvec(SUNMatrix A, N_Vector x, N_Vector y) {
	DlsMat record = matrixContent(A)->record;
	const double * xd = N_VGetArrayPointer(x);
	double * yd = N_VGetArrayPointer(y);
	const sunindextype n = static_cast<sunindextype>(record->N*record->M);
	if (xd == nullptr || yd == nullptr || xd == yd || N_VGetLength(x) != n || N_VGetLength(y) != n)
		return SUNMAT_ILL_INPUT;
	BTridiagMult(record, xd, yd);
	return SUNMAT_SUCCESS;
}


int matSpace(SUNMatrix A, long int * lenrw, long int * leniw) {
	const DlsMat record = matrixContent(A)->record;
	*lenrw = record->ldata;
	*leniw = 3 + 3*record->N;
	return SUNMAT_SUCCESS;
}


SUNMatrix newMatrix(long n, long m, SUNContext ctx, CVBTridiagMem * module) {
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
	DlsMat record = NewBTridiagMat(n, m);
	MatrixContent * c = record == nullptr ? nullptr : new (std::nothrow) MatrixContent{record, module};
	if (c == nullptr) {
		DestroyMat(record);
		SUNMatFreeEmpty(A);
		return nullptr;
	}
	A->content = c;
	return A;
}


// *** The linear solver ***

CVBTridiagMem * solverModule(SUNLinearSolver S) {
	return static_cast<CVBTridiagMem *>(S->content);
}


SUNLinearSolver_Type lsGetType(SUNLinearSolver /*S*/) {
	return SUNLINEARSOLVER_DIRECT;
}


SUNLinearSolver_ID lsGetID(SUNLinearSolver /*S*/) {
	return SUNLINEARSOLVER_CUSTOM;
}


/*! Called by CVODE at the start of an integration: the counters start again. */
int lsInitialize(SUNLinearSolver S) {
	CVBTridiagMem * mem = solverModule(S);
	mem->d_nje = 0;
	mem->d_nstlj = 0;
	mem->d_nfeDQ = 0;
	mem->d_last_flag = 0;
	return SUNLS_SUCCESS;
}


/*! Factorises M = I - gamma*J in place; a singular diagonal block is a recoverable failure. */
int lsSetup(SUNLinearSolver S, SUNMatrix A) {
	CVBTridiagMem * mem = solverModule(S);
	const DlsMat record = CVBTridiagMatrixRecord(A);
	if (record == nullptr) {
		mem->d_last_flag = SUNLS_ILL_INPUT;
		return SUNLS_ILL_INPUT;
	}
	int result;
	{
		ScopedTimer setupTimer(TIMER_LS_SETUP);
		ScopedTimer timer(TIMER_JACOBIAN_FACTORIZATION);
		result = BTridiagBTTRF(record, mem->d_lpivots);
	}
	if (result > 0) {
		mem->d_last_flag = result;
		return SUNLS_LUFACT_FAIL;
	}
	if (result < 0) {
		// fewer than 4 block rows: refused by the attach, so never factorised
		mem->d_last_flag = SUNLS_ILL_INPUT;
		return SUNLS_ILL_INPUT;
	}
	mem->d_last_flag = 0;
	return SUNLS_SUCCESS;
}


/*! x := M^-1 b with the factors of the last setup. */
int lsSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, realtype /*tol*/) {
	CVBTridiagMem * mem = solverModule(S);
	const DlsMat record = CVBTridiagMatrixRecord(A);
	double * xd = N_VGetArrayPointer(x);
	const double * bd = N_VGetArrayPointer(b);
	if (record == nullptr || xd == nullptr || bd == nullptr || N_VGetLength(x) != mem->d_n
		|| N_VGetLength(b) != mem->d_n)
	{
		mem->d_last_flag = SUNLS_MEM_FAIL;
		return SUNLS_MEM_FAIL;
	}
	ScopedTimer solveTimer(TIMER_LS_SOLVE);
	if (xd != bd)
		std::copy(bd, bd + mem->d_n, xd);
	BTridiagBTTRS(record, mem->d_lpivots, xd);
	mem->d_last_flag = 0;
	return SUNLS_SUCCESS;
}


sunindextype lsLastFlag(SUNLinearSolver S) {
	return solverModule(S)->d_last_flag;
}


int lsFree(SUNLinearSolver S) {
	if (S == nullptr)
		return SUNLS_SUCCESS;
	S->content = nullptr;	// the module owns itself
	SUNLinSolFreeEmpty(S);
	return SUNLS_SUCCESS;
}


SUNLinearSolver newSolver(SUNContext ctx, CVBTridiagMem * module) {
	SUNLinearSolver S = SUNLinSolNewEmpty(ctx);
	if (S == nullptr)
		return nullptr;
	S->ops->gettype = lsGetType;
	S->ops->getid = lsGetID;
	S->ops->initialize = lsInitialize;
	S->ops->setup = lsSetup;
	S->ops->solve = lsSolve;
	S->ops->lastflag = lsLastFlag;
	S->ops->free = lsFree;
	S->content = module;
	return S;
}

} // namespace


CVBTridiagMem::~CVBTridiagMem() {
	if (d_LS != nullptr)
		SUNLinSolFree(d_LS);
	if (d_A != nullptr)
		SUNMatDestroy(d_A);
}


DlsMat CVBTridiagMatrixRecord(SUNMatrix A) {
	if (A == nullptr || A->ops == nullptr || A->ops->clone != matClone || A->content == nullptr)
		return nullptr;
	return matrixContent(A)->record;
}


int CVBTridiag(void * cvode_mem, long n, long m, CVRhsFn f, SUNContext ctx, std::unique_ptr<CVBTridiagMem> & module) {
	if (cvode_mem == nullptr)
		return attachError(CVLS_MEM_NULL, "Integrator memory is NULL.");
	if (f == nullptr || ctx == nullptr)
		return attachError(CVLS_ILL_INPUT, "The right-hand side function and the SUNDIALS context are required.");
	if (m <= 0)
		return attachError(CVLS_ILL_INPUT, "Illegal bandwidth parameter(s). Must have 0 <=  ml, mu <= N-1.");
	if (n <= 0)
		return attachError(CVLS_MEM_FAIL, "A memory request failed.");
	if (n < 4)
		return attachError(CVLS_ILL_INPUT, "The block-tridiagonal solver needs at least 4 block rows.");

	std::unique_ptr<CVBTridiagMem> mem(new (std::nothrow) CVBTridiagMem);
	if (mem == nullptr)
		return attachError(CVLS_MEM_FAIL, "A memory request failed.");
	mem->d_nblocks = n;
	mem->d_blocksize = m;
	mem->d_cvode_mem = cvode_mem;
	mem->d_f = f;
	mem->d_A = newMatrix(n, m, ctx, mem.get());
	mem->d_LS = newSolver(ctx, mem.get());
	if (mem->d_A == nullptr || mem->d_LS == nullptr)
		return attachError(CVLS_MEM_FAIL, "A memory request failed.");
	mem->d_M = CVBTridiagMatrixRecord(mem->d_A);
	mem->d_n = n*m;

	int flag = CVodeSetLinearSolver(cvode_mem, mem->d_LS, mem->d_A);
	if (flag != CVLS_SUCCESS)
		return flag;
	// CVODE refers to the new objects from here on and has let go of the previous ones
	module = std::move(mem);
	flag = CVodeSetJacFn(cvode_mem, cvDlsBTridiagDQJac);
	if (flag == CVLS_SUCCESS)
		flag = CVodeSetJacEvalFrequency(cvode_mem, JAC_EVAL_FREQUENCY);
	if (flag == CVLS_SUCCESS)
		flag = CVodeSetDeltaGammaMaxBadJac(cvode_mem, DELTA_GAMMA_MAX_BAD_JAC);
	if (flag == CVLS_SUCCESS)
		flag = CVodeSetLinearSolutionScaling(cvode_mem, SUNTRUE);
	return flag;
}


int cvDlsBTridiagDQJac(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * /*user_data*/,
					   N_Vector tmp1, N_Vector tmp2, N_Vector tmp3)
{
	const DlsMat record = CVBTridiagMatrixRecord(J);
	if (record == nullptr)
		return -1;
	ScopedTimer setupTimer(TIMER_LS_SETUP);
	ScopedTimer jacobianTimer(TIMER_JACOBIAN_GENERATION);
	CVBTridiagMem * mem = matrixContent(J)->module;
	++mem->d_nje;
	void * cvode_mem = mem->d_cvode_mem;
	long nst = 0;
	CVodeGetNumSteps(cvode_mem, &nst);
	mem->d_nstlj = nst;

	const long n = record->N;
	const long m = record->M;
	const long N = n*m;
	const double * yd = N_VGetArrayPointer(y);
	const double * fyd = N_VGetArrayPointer(fy);
	double * ftemp = N_VGetArrayPointer(tmp1);
	double * ytemp = N_VGetArrayPointer(tmp2);
	const double * ewt = N_VGetArrayPointer(tmp3);
	if (yd == nullptr || fyd == nullptr || ftemp == nullptr || ytemp == nullptr || ewt == nullptr
		|| N_VGetLength(y) != N || N_VGetLength(fy) != N || N_VGetLength(tmp1) != N
		|| N_VGetLength(tmp2) != N || N_VGetLength(tmp3) != N)
	{
		mem->d_last_flag = -5;
		return -1;
	}

	// the error weights go to the third work vector, which the quotients do not need
	realtype h = 0;
	void * userData = nullptr;
	if (CVodeGetErrWeights(cvode_mem, tmp3) != CV_SUCCESS || CVodeGetCurrentStep(cvode_mem, &h) != CV_SUCCESS
		|| CVodeGetUserData(cvode_mem, &userData) != CV_SUCCESS)
	{
		mem->d_last_flag = -5;
		return -1;
	}
	std::copy(yd, yd + N, ytemp);

	const double uround = DBL_EPSILON;
	const double srur = std::sqrt(uround);
	const double fnorm = N_VWrmsNorm(fy, tmp3);
	const double minInc = fnorm != 0 ? 1000*std::fabs(h)*uround*static_cast<double>(N)*fnorm : 1.0;

	double * const * L = record->cols;
	double * const * D = record->cols + n;
	double * const * U = record->cols + 2*n;

	// block columns g, g+3, g+6, ... touch disjoint block rows, the corner blocks included:
	// one right-hand-side call per column of a block and group
	for (long g = 0; g < 3 && g < n; ++g) {
		for (long j = 0; j < m; ++j) {
			for (long k = g; k < n; k += 3) {
				const long i = k*m + j;
				ytemp[i] += std::max(srur*std::fabs(yd[i]), minInc/ewt[i]);
			}

			int result;
			{
				ScopedTimer rhsTimer(TIMER_FEVAL_JACOBIAN_GENERATION);
				result = mem->d_f(t, tmp2, tmp1, userData);
			}
			++mem->d_nfeDQ;
			if (result != 0) {
				mem->d_last_flag = result < 0 ? -5 : -6;
				return result;
			}

			for (long k = g; k < n; k += 3) {
				const long i = k*m + j;
				ytemp[i] = yd[i];
				const double inc = std::max(srur*std::fabs(yd[i]), minInc/ewt[i]);
				const double incInv = 1.0/inc;
				// column j of every block of block column k, with the rows of its block row
				auto quotients = [&](double * block, long blockRow) {
					const double * ft = ftemp + blockRow*m;
					const double * f0 = fyd + blockRow*m;
					double * col = block + j*m;
					for (long r = 0; r < m; ++r)
						col[r] = (ft[r] - f0[r])*incInv;
				};
				if (k >= 1)
					quotients(U[k - 1], k - 1);
				if (k == 2)
					quotients(L[0], 0);				// corner of block row 0
				quotients(D[k], k);
				if (k <= n - 2)
					quotients(L[k + 1], k + 1);
				if (k == n - 3)
					quotients(U[n - 1], n - 1);		// corner of block row n-1
			}
		}
	}
	return 0;
}

} // namespace STEPRA
