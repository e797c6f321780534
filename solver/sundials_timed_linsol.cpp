/*
 * Wraps a SUNDIALS linear solver in another one that forwards its operations and times setup,
 * solve and the operator product. The wrapper's content holds the wrapped solver, which the
 * forwarding functions fetch through inner() or content(). The product takes a detour: the wrapper
 * keeps CVODE's function and gives the wrapped solver its own timed one. Timers are touched on
 * OpenMP thread 0 only; other threads forward directly. Once created, the wrapper owns the wrapped
 * solver and frees it together with itself.
 */
#include "sundials_timed_linsol.h"

#include <new>

#include <omp.h>

#include "sundials_timer.h"

namespace STEPRA {

namespace {

/*! Content of a wrapper. */
struct TimedContent {
	// Owned by the wrapper and released in timedFree().
	SUNLinearSolver	inner;
	// An additional timer for the setup phase; a negative value means there is none.
	int				setupTimer;
	/*! The operator product CVODE hands the solver, and its data. */
	SUNATimesFn		aTimes;
	void *			aData;
};


TimedContent * content(SUNLinearSolver S) {
	return static_cast<TimedContent *>(S->content);
}


SUNLinearSolver inner(SUNLinearSolver S) {
	return content(S)->inner;
}


SUNLinearSolver_Type timedGetType(SUNLinearSolver S) {
	return SUNLinSolGetType(inner(S));
}


SUNLinearSolver_ID timedGetID(SUNLinearSolver S) {
	return SUNLinSolGetID(inner(S));
}


/*! The product of the wrapped solver's iteration: CVODE's product, timed with TIMER_ATIMES. */
int timedATimes(void * data, N_Vector v, N_Vector z) {
	const TimedContent * c = static_cast<const TimedContent *>(data);
	// Outside a parallel region the thread number is 0, so ordinary serial calls are timed.
	if (omp_get_thread_num() != 0)
		return c->aTimes(c->aData, v, z);
	TimerStart(TIMER_ATIMES);
	const int result = c->aTimes(c->aData, v, z);
	TimerStop(TIMER_ATIMES);
	return result;
}


int timedSetATimes(SUNLinearSolver S, void * A_data, SUNATimesFn ATimes) {
	TimedContent * c = content(S);
	// Stored before the wrapped solver is told, because timedATimes() reads both fields through
	// the content pointer it receives as its data.
	c->aTimes = ATimes;
	c->aData = A_data;
	// A null function is passed on as it is. Handing over timedATimes() instead would make the
	// wrapped solver believe a product is available, and the first use would call a null pointer.
	if (ATimes == nullptr)
		return SUNLinSolSetATimes(c->inner, A_data, ATimes);
	return SUNLinSolSetATimes(c->inner, c, timedATimes);
}


int timedSetPreconditioner(SUNLinearSolver S, void * P_data, SUNPSetupFn Pset, SUNPSolveFn Psol) {
	return SUNLinSolSetPreconditioner(inner(S), P_data, Pset, Psol);
}


int timedSetScalingVectors(SUNLinearSolver S, N_Vector s1, N_Vector s2) {
	return SUNLinSolSetScalingVectors(inner(S), s1, s2);
}


int timedSetZeroGuess(SUNLinearSolver S, booleantype onoff) {
	return SUNLinSolSetZeroGuess(inner(S), onoff);
}


int timedInitialize(SUNLinearSolver S) {
	return SUNLinSolInitialize(inner(S));
}


int timedSetup(SUNLinearSolver S, SUNMatrix A) {
	const TimedContent * c = content(S);
	if (omp_get_thread_num() != 0)
		return SUNLinSolSetup(c->inner, A);
	// The timers are nested and stopped in reverse order, so the interval of the additional timer
	// lies within that of TIMER_LS_SETUP.
	TimerStart(TIMER_LS_SETUP);
	if (c->setupTimer >= 0)
		TimerStart(c->setupTimer);
	const int result = SUNLinSolSetup(c->inner, A);
	if (c->setupTimer >= 0)
		TimerStop(c->setupTimer);
	TimerStop(TIMER_LS_SETUP);
	return result;
}


int timedSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, realtype tol) {
	if (omp_get_thread_num() != 0)
		return SUNLinSolSolve(inner(S), A, x, b, tol);
	// Products requested during the solve come back through timedATimes(), so their TIMER_ATIMES
	// intervals lie within this one.
	TimerStart(TIMER_LS_SOLVE);
	const int result = SUNLinSolSolve(inner(S), A, x, b, tol);
	TimerStop(TIMER_LS_SOLVE);
	return result;
}


int timedNumIters(SUNLinearSolver S) {
	return SUNLinSolNumIters(inner(S));
}


realtype timedResNorm(SUNLinearSolver S) {
	return SUNLinSolResNorm(inner(S));
}


sunindextype timedLastFlag(SUNLinearSolver S) {
	return SUNLinSolLastFlag(inner(S));
}


int timedSpace(SUNLinearSolver S, long int * lenrw, long int * leniw) {
	return SUNLinSolSpace(inner(S), lenrw, leniw);
}


N_Vector timedResid(SUNLinearSolver S) {
	return SUNLinSolResid(inner(S));
}


int timedFree(SUNLinearSolver S) {
	if (S == nullptr)
		return SUNLS_SUCCESS;
	TimedContent * c = content(S);
	if (c != nullptr) {
		// The wrapped solver goes first, while the content still holds its handle. Clearing
		// S->content afterwards leaves no dangling pointer for SUNLinSolFreeEmpty(), which
		// releases the operation table and the shell.
		SUNLinSolFree(c->inner);
		delete c;
		S->content = nullptr;
	}
	SUNLinSolFreeEmpty(S);
	return SUNLS_SUCCESS;
}

} // namespace


SUNLinearSolver NewTimedLinearSolver(SUNLinearSolver innerSolver, int setupTimer) {
	// On each null return the wrapped solver is left alone and still belongs to the caller;
	// ownership passes to the wrapper only on success.
	if (innerSolver == nullptr || innerSolver->ops == nullptr)
		return nullptr;
	SUNLinearSolver S = SUNLinSolNewEmpty(innerSolver->sunctx);
	if (S == nullptr)
		return nullptr;
	TimedContent * c = new (std::nothrow) TimedContent{innerSolver, setupTimer, nullptr, nullptr};
	if (c == nullptr) {
		// The content is not attached yet, so only the empty shell has to be released.
		SUNLinSolFreeEmpty(S);
		return nullptr;
	}
	S->content = c;
	// exactly the operations of the wrapped solver (CVODE decides by their presence)
	const SUNLinearSolver_Ops ops = innerSolver->ops;
	S->ops->gettype = ops->gettype != nullptr ? timedGetType : nullptr;
	S->ops->getid = ops->getid != nullptr ? timedGetID : nullptr;
	S->ops->setatimes = ops->setatimes != nullptr ? timedSetATimes : nullptr;
	S->ops->setpreconditioner = ops->setpreconditioner != nullptr ? timedSetPreconditioner : nullptr;
	S->ops->setscalingvectors = ops->setscalingvectors != nullptr ? timedSetScalingVectors : nullptr;
	S->ops->setzeroguess = ops->setzeroguess != nullptr ? timedSetZeroGuess : nullptr;
	S->ops->initialize = ops->initialize != nullptr ? timedInitialize : nullptr;
	S->ops->setup = ops->setup != nullptr ? timedSetup : nullptr;
	S->ops->solve = ops->solve != nullptr ? timedSolve : nullptr;
	S->ops->numiters = ops->numiters != nullptr ? timedNumIters : nullptr;
	S->ops->resnorm = ops->resnorm != nullptr ? timedResNorm : nullptr;
	S->ops->lastflag = ops->lastflag != nullptr ? timedLastFlag : nullptr;
	S->ops->space = ops->space != nullptr ? timedSpace : nullptr;
	S->ops->resid = ops->resid != nullptr ? timedResid : nullptr;
	// Set regardless of the wrapped solver's own entry, since the wrapper has its own content to
	// release. It also serves as the mark by which TimedLinearSolverInner() recognises a wrapper.
	S->ops->free = timedFree;
	return S;
}


SUNLinearSolver TimedLinearSolverInner(SUNLinearSolver S) {
	// The type and ID queries answer for the wrapped solver and cannot identify a wrapper, so the
	// address of timedFree is compared instead. This must precede inner(), which casts the content
	// unchecked. The solver returned stays owned by the wrapper and must not be freed separately.
	if (S == nullptr || S->ops == nullptr || S->ops->free != timedFree || S->content == nullptr)
		return nullptr;
	return inner(S);
}

} // namespace STEPRA
