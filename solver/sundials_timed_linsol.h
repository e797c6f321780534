#ifndef sundials_timed_linsolH
#define sundials_timed_linsolH

#include <sundials/sundials_linearsolver.h>

/*! \file sundials_timed_linsol.h
	A SUNDIALS linear solver that feeds the profiling timers (sundials_timer.h) around the work
	of another linear solver.

	CVODE of the linked SUNDIALS version calls no timers of its own. The solver objects hand
	CVODE this wrapper instead of the library's solver: every setup is timed with TIMER_LS_SETUP
	(and a second timer chosen at construction, for instance the factorisation timer of a direct
	solver), every solve with TIMER_LS_SOLVE, and every operator product that CVODE hands an
	iterative solver (SUNLinSolSetATimes) with TIMER_ATIMES. All other operations are passed on
	unchanged; the wrapper offers exactly the operations the wrapped solver offers, so that CVODE treats both
	alike. Timers run only on OpenMP thread 0.
*/

namespace STEPRA {

/*! A new wrapper around 'inner', in the context of 'inner'; 'setupTimer' (an index of
	sundials_timer.h, or -1 for none) is timed around every setup in addition to
	TIMER_LS_SETUP. The wrapper owns 'inner': SUNLinSolFree() of the wrapper frees both.
	Returns null (and leaves 'inner' to the caller) for a null 'inner' or when memory runs out.
*/
SUNLinearSolver NewTimedLinearSolver(SUNLinearSolver inner, int setupTimer);

/*! The solver wrapped by a wrapper of NewTimedLinearSolver(); null for any other solver. */
SUNLinearSolver TimedLinearSolverInner(SUNLinearSolver S);

} // namespace STEPRA

#endif // sundials_timed_linsolH
