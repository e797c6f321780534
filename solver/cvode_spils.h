#ifndef cvode_spilsH
#define cvode_spilsH

#include <memory>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>

/*! \file cvode_spils.h
	The Krylov linear solvers of the CVODE integrator: scaled, preconditioned GMRES (SPGMR) and
	BiCGStab (SPBCGS) of the library, matrix-free, wrapped so that setups feed TIMER_LS_SETUP,
	solves TIMER_LS_SOLVE and every operator product TIMER_ATIMES (sundials_timed_linsol.h).
	The Krylov vectors use the compiled serial kernels (sundials_fast_nvector.h).

	Attaching a solver resets CVODE's preconditioner and Jacobian-times-vector functions to
	none and to CVODE's own difference quotient; callers register theirs afterwards. The
	right-hand side of that difference quotient is the caller's 'jtimesRhs' (null keeps CVODE's
	right-hand side), so that its evaluations can be timed apart from the Newton iteration's.
*/

namespace STEPRA {

/*! Module memory of a Krylov solver attached to one CVODE integrator. Owns the linear solver
	handed to CVODE; destroy it only after CVodeFree() or after another linear solver has been
	attached.
*/
struct CVSpilsMem {
	CVSpilsMem() = default;
	~CVSpilsMem();
	CVSpilsMem(const CVSpilsMem &) = delete;
	CVSpilsMem & operator=(const CVSpilsMem &) = delete;

	/*! The integrator the module is attached to (not owned). */
	void *				s_cvode_mem = nullptr;
	/*! The timed linear solver handed to CVODE, owning the library's solver. */
	SUNLinearSolver		s_LS = nullptr;
};


/*! Attaches GMRES for n unknowns with preconditioning type 'pretype' (0 none, 1 left, 2 right,
	3 both) and at most 'maxl' Krylov vectors (maxl <= 0: the library's default of 5; more than n: n) to the
	CVODE integrator 'cvode_mem', created in context 'ctx'. On success the module is stored in
	'module' (one held there before is released after CVODE has let go of it) and 0 is returned.

	Errors, each also reported as error message "Error in CVODE Integrator module 'CVSPGMR',
	function 'CVSpgmr':\n" followed by the text; 'module' stays as it was:
	- -1 "Integrator memory is NULL." for a null cvode_mem;
	- -3 "The SUNDIALS context is required." for a null ctx;
	- -3 "Illegal value for pretype. Legal values are PREC_NONE, PREC_LEFT, PREC_RIGHT, and
	  PREC_BOTH." for another pretype;
	- -4 "A memory request failed." for n <= 0 or when the solver cannot be created.
	A failure of CVODE's own set-up calls returns their (negative) result.
*/
int CVSpgmr(void * cvode_mem, long n, int pretype, int maxl, CVRhsFn jtimesRhs, SUNContext ctx,
			std::unique_ptr<CVSpilsMem> & module);

/*! Attaches BiCGStab as CVSpgmr() attaches GMRES (module name 'CVSPBCG', function 'CVSpbcg'). */
int CVSpbcg(void * cvode_mem, long n, int pretype, int maxl, CVRhsFn jtimesRhs, SUNContext ctx,
			std::unique_ptr<CVSpilsMem> & module);

} // namespace STEPRA

#endif // cvode_spilsH
