#include "cvode_direct.h"

#include <new>
#include <string>

#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_band.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunlinsol/sunlinsol_klu.h>
#include <sunmatrix/sunmatrix_band.h>
#include <sunmatrix/sunmatrix_dense.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <KOR_MessageHandler.h>

#include "sundials_band.h"
#include "sundials_timed_linsol.h"
#include "sundials_timer.h"

namespace STEPRA {

int CVAttachError(const char * module, const char * function, int code, const char * text) {
	KOR::KOR_Message(std::string("Error in CVODE Integrator module '") + module + "', function '" + function + "':\n"
					 + text, KOR::MSG_ERROR, (std::string("[") + function + "]").c_str(), -1);
	return code;
}


namespace {

/*! Creates the library's solver for matrix A of the module (a vector of n values as template):
	dense, band or KLU by the matrix kind. Null when memory runs out.
*/
SUNLinearSolver newInnerSolver(const CVDirectMem & mem, SUNContext ctx) {
	// the library's solvers take the vector only for its kind and length
	N_Vector templateVector = N_VNewEmpty_Serial(static_cast<sunindextype>(mem.d_n), ctx);
	if (templateVector == nullptr)
		return nullptr;
	SUNLinearSolver solver = nullptr;
	switch (mem.d_type) {
		case DLSMAT_DENSE :	solver = SUNLinSol_Dense(templateVector, mem.d_A, ctx); break;
		case DLSMAT_BAND :
			solver = SuiteBandMatrix(mem.d_A) != nullptr ? NewSuiteBandSolver(ctx)
														 : SUNLinSol_Band(templateVector, mem.d_A, ctx);
			break;
		default :			solver = SUNLinSol_KLU(templateVector, mem.d_A, ctx);
	}
	N_VDestroy(templateVector);
	return solver;
}


/*! Creates the timed solver for matrix A (dense, band or sparse, of n unknowns) in the module
	and hands matrix, solver and Jacobian function to CVODE; the module becomes 'module' once
	CVODE refers to it. Returns 0 or the error code (reported).
*/
int attach(std::unique_ptr<CVDirectMem> mem, const char * moduleName, const char * function, CVLsJacFn jac,
		   SUNContext ctx, std::unique_ptr<CVDirectMem> & module)
{
	if (mem->d_A == nullptr)
		return CVAttachError(moduleName, function, CVLS_MEM_FAIL, "A memory request failed.");
	SUNLinearSolver solver = newInnerSolver(*mem, ctx);
	mem->d_LS = NewTimedLinearSolver(solver, TIMER_JACOBIAN_FACTORIZATION);
	if (mem->d_LS == nullptr) {
		if (solver != nullptr)
			SUNLinSolFree(solver);
		return CVAttachError(moduleName, function, CVLS_MEM_FAIL, "A memory request failed.");
	}

	int flag = CVodeSetLinearSolver(mem->d_cvode_mem, mem->d_LS, mem->d_A);
	if (flag != CVLS_SUCCESS)
		return flag;
	// CVODE refers to the new objects from here on and has let go of the previous ones
	void * cvode_mem = mem->d_cvode_mem;
	module = std::move(mem);
	if (jac != nullptr)
		flag = CVodeSetJacFn(cvode_mem, jac);
	return flag;
}

} // namespace


CVDirectMem::~CVDirectMem() {
	if (d_LS != nullptr)
		SUNLinSolFree(d_LS);
	if (d_A != nullptr)
		SUNMatDestroy(d_A);
}


int CVDense(void * cvode_mem, long n, CVLsJacFn jac, SUNContext ctx, std::unique_ptr<CVDirectMem> & module) {
	const char * const MODULE = "CVDENSE";
	const char * const FUNCTION = "CVDense";
	if (cvode_mem == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_MEM_NULL, "Integrator memory is NULL.");
	if (ctx == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_ILL_INPUT, "The SUNDIALS context is required.");
	if (n <= 0)
		return CVAttachError(MODULE, FUNCTION, CVLS_MEM_FAIL, "A memory request failed.");
	std::unique_ptr<CVDirectMem> mem(new (std::nothrow) CVDirectMem);
	if (mem == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_MEM_FAIL, "A memory request failed.");
	mem->d_type = DLSMAT_DENSE;
	mem->d_n = n;
	mem->d_cvode_mem = cvode_mem;
	mem->d_A = SUNDenseMatrix(static_cast<sunindextype>(n), static_cast<sunindextype>(n), ctx);
	return attach(std::move(mem), MODULE, FUNCTION, jac, ctx, module);
}


int CVBand(void * cvode_mem, long n, long mu, long ml, CVLsJacFn jac, SUNContext ctx,
		   std::unique_ptr<CVDirectMem> & module)
{
	const char * const MODULE = "CVBAND";
	const char * const FUNCTION = "CVBand";
	if (cvode_mem == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_MEM_NULL, "Integrator memory is NULL.");
	if (ctx == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_ILL_INPUT, "The SUNDIALS context is required.");
	if (mu < 0 || ml < 0 || mu >= n || ml >= n)
		return CVAttachError(MODULE, FUNCTION, CVLS_ILL_INPUT, "Illegal bandwidth parameter(s). Must have 0 <=  ml, mu <= N-1.");
	std::unique_ptr<CVDirectMem> mem(new (std::nothrow) CVDirectMem);
	if (mem == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_MEM_FAIL, "A memory request failed.");
	mem->d_type = DLSMAT_BAND;
	mem->d_n = n;
	mem->d_mu = mu;
	mem->d_ml = ml;
	mem->d_cvode_mem = cvode_mem;
	// the storage upper bandwidth min(n-1, mu+ml) leaves room for the fill-in of pivoting; CVODE's
	// own difference quotients need the library's matrix, a Jacobian function gets the suite's
	if (jac != nullptr)
		mem->d_A = NewSuiteBandMatrix(n, mu, ml, ctx);
	else
		mem->d_A = SUNBandMatrix(static_cast<sunindextype>(n), static_cast<sunindextype>(mu),
								 static_cast<sunindextype>(ml), ctx);
	return attach(std::move(mem), MODULE, FUNCTION, jac, ctx, module);
}

int CVKLU(void * cvode_mem, long n, long nnz, int sparsetype, CVLsJacFn jac, SUNContext ctx,
		  std::unique_ptr<CVDirectMem> & module)
{
	const char * const MODULE = "CVKLU";
	const char * const FUNCTION = "CVKLU";
	if (cvode_mem == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_MEM_NULL, "Integrator memory is NULL.");
	if (ctx == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_ILL_INPUT, "The SUNDIALS context is required.");
	if (sparsetype != CSR_MAT && sparsetype != CSC_MAT)
		return CVAttachError(MODULE, FUNCTION, CVLS_ILL_INPUT, "Invalid sparse matrix type.");
	if (n <= 0 || nnz <= 0)
		return CVAttachError(MODULE, FUNCTION, CVLS_ILL_INPUT, "Invalid matrix dimensions (n and nnz must be > 0).");
	std::unique_ptr<CVDirectMem> mem(new (std::nothrow) CVDirectMem);
	if (mem == nullptr)
		return CVAttachError(MODULE, FUNCTION, CVLS_MEM_FAIL, "A memory request failed.");
	mem->d_type = 0;
	mem->d_n = n;
	mem->d_cvode_mem = cvode_mem;
	mem->d_A = SUNSparseMatrix(static_cast<sunindextype>(n), static_cast<sunindextype>(n),
							   static_cast<sunindextype>(nnz), sparsetype, ctx);
	return attach(std::move(mem), MODULE, FUNCTION, jac, ctx, module);
}

} // namespace STEPRA
