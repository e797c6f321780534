#include "cvode_spils.h"

#include <new>

#include <nvector/nvector_serial.h>
#include <sunlinsol/sunlinsol_spbcgs.h>
#include <sunlinsol/sunlinsol_spgmr.h>

#include "cvode_direct.h"
#include "sundials_fast_nvector.h"
#include "sundials_timed_linsol.h"

namespace STEPRA {

namespace {

/*! The library's Krylov solver of 'kind'. */
enum KrylovKind { KrylovGMRES, KrylovBiCGStab };


int attachKrylov(KrylovKind kind, const char * moduleName, const char * function, void * cvode_mem, long n,
				 int pretype, int maxl, CVRhsFn jtimesRhs, SUNContext ctx, std::unique_ptr<CVSpilsMem> & module)
{
	if (cvode_mem == nullptr)
		return CVAttachError(moduleName, function, CVLS_MEM_NULL, "Integrator memory is NULL.");
	if (ctx == nullptr)
		return CVAttachError(moduleName, function, CVLS_ILL_INPUT, "The SUNDIALS context is required.");
	if (pretype < SUN_PREC_NONE || pretype > SUN_PREC_BOTH)
		return CVAttachError(moduleName, function, CVLS_ILL_INPUT, "Illegal value for pretype. Legal values are "
							 "PREC_NONE, PREC_LEFT, PREC_RIGHT, and PREC_BOTH.");
	if (n <= 0)
		return CVAttachError(moduleName, function, CVLS_MEM_FAIL, "A memory request failed.");
	std::unique_ptr<CVSpilsMem> mem(new (std::nothrow) CVSpilsMem);
	if (mem == nullptr)
		return CVAttachError(moduleName, function, CVLS_MEM_FAIL, "A memory request failed.");
	mem->s_cvode_mem = cvode_mem;
	// GMRES keeps maxl + 1 Krylov vectors of length n, and a cycle ends after n steps at the latest:
	// a larger dimension only costs memory (a huge one from a project file would exhaust it)
	if (kind == KrylovGMRES && maxl > n)
		maxl = static_cast<int>(n);

	// the Krylov vectors are cloned from the template: they get the compiled kernels
	SUNLinearSolver solver = nullptr;
	N_Vector templateVector = N_VNew_Serial(static_cast<sunindextype>(n), ctx);
	if (templateVector != nullptr) {
		UseFastSerialOperations(templateVector);
		solver = kind == KrylovGMRES ? SUNLinSol_SPGMR(templateVector, pretype, maxl, ctx)
									 : SUNLinSol_SPBCGS(templateVector, pretype, maxl, ctx);
		N_VDestroy(templateVector);
	}
	mem->s_LS = NewTimedLinearSolver(solver, -1);
	if (mem->s_LS == nullptr) {
		if (solver != nullptr)
			SUNLinSolFree(solver);
		return CVAttachError(moduleName, function, CVLS_MEM_FAIL, "A memory request failed.");
	}

	int flag = CVodeSetLinearSolver(cvode_mem, mem->s_LS, nullptr);
	if (flag != CVLS_SUCCESS)
		return flag;
	// CVODE refers to the new solver from here on and has let go of the previous one
	module = std::move(mem);
	if (jtimesRhs != nullptr)
		flag = CVodeSetJacTimesRhsFn(cvode_mem, jtimesRhs);
	return flag;
}

} // namespace


CVSpilsMem::~CVSpilsMem() {
	if (s_LS != nullptr)
		SUNLinSolFree(s_LS);
}


int CVSpgmr(void * cvode_mem, long n, int pretype, int maxl, CVRhsFn jtimesRhs, SUNContext ctx,
			std::unique_ptr<CVSpilsMem> & module)
{
	return attachKrylov(KrylovGMRES, "CVSPGMR", "CVSpgmr", cvode_mem, n, pretype, maxl, jtimesRhs, ctx, module);
}


int CVSpbcg(void * cvode_mem, long n, int pretype, int maxl, CVRhsFn jtimesRhs, SUNContext ctx,
			std::unique_ptr<CVSpilsMem> & module)
{
	return attachKrylov(KrylovBiCGStab, "CVSPBCG", "CVSpbcg", cvode_mem, n, pretype, maxl, jtimesRhs, ctx, module);
}

} // namespace STEPRA
