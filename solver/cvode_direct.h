#ifndef cvode_directH
#define cvode_directH

#include <memory>

#include <cvode/cvode_ls.h>

#include "sundials_direct.h"

/*! \file cvode_direct.h
	The dense, band and sparse (KLU) linear solvers of the CVODE integrator.

	Each consists of a matrix (SUNDenseMatrix, the suite's band matrix or SUNBandMatrix,
	SUNSparseMatrix) and direct linear solver (SUNLinSol_Dense, the suite's band solver or
	SUNLinSol_Band, SUNLinSol_KLU), wrapped so that every setup feeds the timers
	TIMER_LS_SETUP and TIMER_JACOBIAN_FACTORIZATION and every solve TIMER_LS_SOLVE (see
	sundials_timed_linsol.h). The Jacobian function is the caller's; CVODE's linear-solver
	interface decides when to evaluate it and when to reuse its saved copy (a new Jacobian at
	the first step, after more than 50 steps, after a convergence failure with a bad Jacobian
	when gamma changed by less than 20 % and after any other convergence failure), and scales
	the solution by 2/(1 + gamrat) when gamma changed since the factorisation.
*/

namespace STEPRA {

/*! Module memory of the dense or band solver attached to one CVODE integrator.

	Owns the matrix and the linear solver handed to CVODE. CVODE keeps pointers to both: the
	module must outlive its use by the integrator, i.e. destroy it only after CVodeFree() or
	after another linear solver has been attached.
*/
struct CVDirectMem {
	CVDirectMem() = default;
	~CVDirectMem();
	CVDirectMem(const CVDirectMem &) = delete;
	CVDirectMem & operator=(const CVDirectMem &) = delete;

	/*! DLSMAT_DENSE, DLSMAT_BAND, or 0 for the sparse matrix of the KLU solver. */
	int					d_type = 0;
	/*! Number of unknowns. */
	long				d_n = 0;
	/*! Upper and lower half-bandwidth (band only). */
	long				d_mu = 0;
	long				d_ml = 0;
	/*! The integrator the module is attached to (not owned). */
	void *				d_cvode_mem = nullptr;
	/*! The matrix handed to CVODE (owned). */
	SUNMatrix			d_A = nullptr;
	/*! The timed linear solver handed to CVODE, owning the library's solver. */
	SUNLinearSolver		d_LS = nullptr;
};


/*! Attaches the dense solver for n unknowns to the CVODE integrator 'cvode_mem', created in
	context 'ctx' (CVODE does not publish it), with the Jacobian function 'jac' (null: CVODE's
	own difference quotients). On success the new module is stored in 'module' (a module held
	there before is released after CVODE has let go of it) and 0 is returned.

	Errors, each also reported as error message "Error in CVODE Integrator module 'CVDENSE',
	function 'CVDense':\n" followed by the text; 'module' stays as it was:
	- -1 "Integrator memory is NULL." for a null cvode_mem;
	- -3 "The SUNDIALS context is required." for a null ctx;
	- -4 "A memory request failed." for n <= 0 or when matrix or solver cannot be created.
	A failure of CVODE's own linear-solver set-up calls returns their (negative) result; CVODE
	has then reported the error itself.
*/
int CVDense(void * cvode_mem, long n, CVLsJacFn jac, SUNContext ctx, std::unique_ptr<CVDirectMem> & module);

/*! Attaches the band solver for n unknowns with upper half-bandwidth mu and lower half-bandwidth
	ml, as CVDense() does. With a Jacobian function the matrix and the LU solver are the suite's
	(sundials_band.h: compiled kernels, the layout and pivoting of the library's band solver; the
	function fills the matrix through SuiteBandMatrix()); without one CVODE's own difference
	quotients need the library's band matrix and solver. Module name 'CVBAND', function 'CVBand'; in addition to the errors of
	CVDense():
	- -3 "Illegal bandwidth parameter(s). Must have 0 <=  ml, mu <= N-1." when mu or ml is
	  negative or not below n, which includes every n <= 0.
*/
int CVBand(void * cvode_mem, long n, long mu, long ml, CVLsJacFn jac, SUNContext ctx,
		   std::unique_ptr<CVDirectMem> & module);

/*! Attaches the sparse direct solver (SuiteSparse KLU) for n unknowns and a matrix of nnz
	stored entries in CSR_MAT or CSC_MAT storage, as CVDense() does. The Jacobian function must
	fill the pattern (index pointers and indices) as well as the values: CVODE clears the whole
	matrix before each evaluation. KLU analyses the pattern at its first factorisation and
	refactorises with it afterwards. Module name 'CVKLU', function 'CVKLU'; in addition to the
	errors of CVDense():
	- -3 "Invalid sparse matrix type." for another sparsetype;
	- -3 "Invalid matrix dimensions (n and nnz must be > 0)." for n <= 0 or nnz <= 0.
*/
int CVKLU(void * cvode_mem, long n, long nnz, int sparsetype, CVLsJacFn jac, SUNContext ctx,
		  std::unique_ptr<CVDirectMem> & module);

/*! Reports an attach error of a CVODE linear-solver module as error message "Error in CVODE
	Integrator module '<module>', function '<function>':\n<text>" (function id "[<function>]")
	and returns 'code'.
*/
int CVAttachError(const char * module, const char * function, int code, const char * text);

} // namespace STEPRA

#endif // cvode_directH
