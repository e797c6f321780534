#ifndef cvode_btridiagH
#define cvode_btridiagH

#include <memory>

#include <cvode/cvode.h>

#include "sundials_direct.h"

/*! \file cvode_btridiag.h
	The block-tridiagonal linear solver of the CVODE integrator.

	CVODE's Newton systems (I - gamma*J) x = b are solved with a block-tridiagonal matrix
	(kind 3 of the matrix record, see sundials_btridiag.h): J is built by difference quotients
	with three column groups, I - gamma*J is factorised by block LU without pivoting and
	solved with the factors.

	The module consists of a matrix (a custom SUNMatrix holding the record: clone, destroy,
	zero, copy, scale-add-identity, product), a direct linear solver (a custom SUNLinearSolver:
	setup factorises, solve back-substitutes) and the difference-quotient Jacobian
	cvDlsBTridiagDQJac() installed as CVODE's Jacobian function. CVODE's linear-solver interface
	decides when to evaluate the Jacobian and when to reuse its saved copy; CVBTridiag() pins
	its rules: a new Jacobian at the first step, when more than 50 steps have passed since the
	last one, after a convergence failure with a bad Jacobian when gamma changed by less than
	20 % and after any other convergence failure. The solution is scaled by 2/(1 + gamrat)
	when gamma changed since the factorisation (BDF).

	Profiling timers: JACOBIAN_GENERATION around every Jacobian, FEVAL_JACOBIAN_GENERATION
	around each of its right-hand-side calls, JACOBIAN_FACTORIZATION around every
	factorisation, LS_SETUP around Jacobian and factorisation and LS_SOLVE around every solve
	(only on OpenMP thread 0).
*/

namespace STEPRA {

/*! Module memory of the block-tridiagonal solver attached to one CVODE integrator.

	Owns the matrix and the linear solver handed to CVODE. CVODE keeps pointers to both: the
	module must outlive its use by the integrator, i.e. destroy it only after CVodeFree() or
	after another linear solver has been attached.
*/
struct CVBTridiagMem {
	CVBTridiagMem() = default;
	~CVBTridiagMem();
	CVBTridiagMem(const CVBTridiagMem &) = delete;
	CVBTridiagMem & operator=(const CVBTridiagMem &) = delete;

	/*! Kind of the matrix record (DLSMAT_BTRIDIAG). */
	int					d_type = DLSMAT_BTRIDIAG;
	/*! Number of unknowns, n*m. */
	long				d_n = 0;
	/*! Number of block rows n. */
	long				d_nblocks = 0;
	/*! Block size m. */
	long				d_blocksize = 0;
	/*! The difference-quotient Jacobian is used (always true). */
	bool				d_jacDQ = true;
	/*! The Newton matrix M = I - gamma*J, factorised in place; the record inside d_A. */
	DlsMat				d_M = nullptr;
	/*! Pivot array; always null: the factorisation runs without pivoting. */
	long *				d_lpivots = nullptr;
	/*! Integrator step count at the last Jacobian evaluation. */
	long				d_nstlj = 0;
	/*! Number of Jacobian evaluations. */
	long				d_nje = 0;
	/*! Number of right-hand-side calls spent on difference quotients. */
	long				d_nfeDQ = 0;
	/*! Last result of the module: 0 success, -5 / -6 unrecoverable / recoverable failure of the
		right-hand side during the Jacobian, k > 0 singular diagonal block in block row k.
	*/
	long				d_last_flag = 0;

	/*! The integrator the module is attached to (not owned). */
	void *				d_cvode_mem = nullptr;
	/*! The integrator's right-hand side, called for the difference quotients. */
	CVRhsFn				d_f = nullptr;
	/*! The matrix handed to CVODE (owned). */
	SUNMatrix			d_A = nullptr;
	/*! The linear solver handed to CVODE (owned). */
	SUNLinearSolver		d_LS = nullptr;
};


/*! Attaches the block-tridiagonal solver for n block rows of size m to the CVODE integrator
	'cvode_mem', which must have been initialised (CVodeInit()) with the right-hand side 'f'
	and created in the context 'ctx' (CVODE does not publish either). On success the new
	module is stored in 'module' (a module held there before is released after CVODE has
	let go of it) and 0 is returned. CVODE sets up its linear-solver interface when an
	integration starts: an integrator that has already taken steps must be initialised again
	(CVodeReInit()) before it goes on with a newly attached module.

	Errors, each also reported as error message "Error in CVODE Integrator module 'CVBTRIDIAG',
	function 'CVBTridiag':\n" followed by the text; 'module' and the integrator stay as they
	were:
	- -1 "Integrator memory is NULL." for a null cvode_mem;
	- -3 "The right-hand side function and the SUNDIALS context are required." for a null f or ctx;
	- -3 "Illegal bandwidth parameter(s). Must have 0 <=  ml, mu <= N-1." for m <= 0;
	- -4 "A memory request failed." for n <= 0 or when the matrices cannot be allocated;
	- -3 "The block-tridiagonal solver needs at least 4 block rows." for n = 1, 2 or 3.
	A failure of CVODE's own linear-solver set-up calls returns their (negative) result; CVODE
	then has reported the error itself.
*/
int CVBTridiag(void * cvode_mem, long n, long m, CVRhsFn f, SUNContext ctx, std::unique_ptr<CVBTridiagMem> & module);

/*! The difference-quotient Jacobian of the module (CVODE's Jacobian function): fills J, a
	matrix of the module cleared by the caller, with the quotients of 3*m right-hand-side
	calls. Returns 0; the result of a failing right-hand-side call (a negative one also sets
	the module's last flag to -5, a positive one to -6); -1 when J is not a matrix of the module
	or the vectors offer no data array of length n*m.
*/
int cvDlsBTridiagDQJac(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * user_data,
					   N_Vector tmp1, N_Vector tmp2, N_Vector tmp3);

/*! The matrix record held by a matrix of the module; null for any other matrix. */
DlsMat CVBTridiagMatrixRecord(SUNMatrix A);

} // namespace STEPRA

#endif // cvode_btridiagH
