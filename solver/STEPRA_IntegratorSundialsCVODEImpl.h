#ifndef STEPRA_IntegratorSundialsCVODEImplH
#define STEPRA_IntegratorSundialsCVODEImplH

#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "STEPRA_IntegratorInterface.h"

namespace STEPRA {

class JacobianInterface;
class LESInterface;
class ModelInterface;
class PrecondInterface;

/*! The implementation record of IntegratorSundialsCVODE: the CVODE memory, its vectors and the
	statistics. CVODE's user data in all callbacks below. Created by init(), destroyed with the
	integrator or by the next init().
*/
class IntegratorSundialsCVODEImpl {
public:
	IntegratorSundialsCVODEImpl() = default;
	/*! CVodeFree() and destruction of all vectors. */
	~IntegratorSundialsCVODEImpl();
	IntegratorSundialsCVODEImpl(const IntegratorSundialsCVODEImpl &) = delete;
	IntegratorSundialsCVODEImpl & operator=(const IntegratorSundialsCVODEImpl &) = delete;

	/*! setTime(t), setY(y) and ydot(ydot) of the model, stopping at the first result that is
		no success; the result in CVODE's terms: 0 success, 1 recoverable (with a warning naming
		the failed call and t), -1 otherwise. An exception of the model gives -1 and is kept
		(keepCallbackException()): none passes through CVODE.
	*/
	int evaluateModel(double t, const double * y, double * ydot);
	/*! evaluateModel() without the guard: an exception of the model passes. */
	int evaluateModelResults(double t, const double * y, double * ydot);
	/*! Keeps the exception being handled in m_callbackException, unless one is kept already. */
	void keepCallbackException();

	/*! Copies CVODE's counters (plus the offsets) into the statistics members, with the last
		order and step size.
	*/
	void updateCounters();

	/*! Model, linear solver, preconditioner and Jacobian given to init(); not owned. */
	ModelInterface *				m_model = nullptr;
	LESInterface *					m_lesSolver = nullptr;
	PrecondInterface *				m_precond = nullptr;
	JacobianInterface *				m_jacobian = nullptr;
	/*! Number of unknowns. */
	sunindextype					m_n = 0;
	/*! The CVODE memory block (owned). */
	void *							m_cvodeMem = nullptr;
	/*! Solution at m_t. */
	N_Vector						m_y = nullptr;
	/*! Target of interpolated outputs. */
	N_Vector						m_yOut = nullptr;
	/*! Absolute tolerances per unknown (only with m_absTolVec). */
	N_Vector						m_absTolVector = nullptr;
	/*! Time reached by CVODE. */
	double							m_t = 0;
	/*! The model's initial step after init(), afterwards the size of the last step. */
	double							m_dt = 0;

	/*! Statistics file; null until opened. */
	std::unique_ptr<std::ofstream>	m_statsFileStream;
	long							m_statNumSteps = 0;
	long							m_statNumRhsEvals = 0;
	long							m_statNumLinSetups = 0;
	long							m_statNumNIters = 0;
	long							m_statNumNCFails = 0;
	long							m_statNumErrFails = 0;
	/*! The six counters accumulated up to the last re-initialisation of CVODE. */
	long							m_offsetSteps = 0;
	long							m_offsetRhsEvals = 0;
	long							m_offsetLinSetups = 0;
	long							m_offsetNIters = 0;
	long							m_offsetNCFails = 0;
	long							m_offsetErrFails = 0;
	/*! The frequency of linear-solver setups given to setLinearSetupFrequency() (0: CVODE's). */
	int								m_setupFrequency = 0;
	/*! The model asked for a new Newton matrix at every step (ModelInterface::
		renewNewtonMatrixEveryStep()), and CVODE sets it up so.
	*/
	bool							m_renewingEveryStep = false;
	/*! The steps between Jacobian evaluations given to setJacobianEvaluationFrequency()
		(CVODE's default 51).
	*/
	long							m_jacobianFrequency = 51;
	/*! The model asked for a Jacobian evaluated at every step (ModelInterface::
		renewJacobianEveryStep()), and CVODE evaluates it so.
	*/
	bool							m_renewingJacobianEveryStep = false;
	/*! The result of the last CVode() call (CV_SUCCESS before the first). */
	int								m_lastFlag = 0;
	/*! A stop time has been handed to CVODE, which keeps it until another replaces it. */
	bool							m_stopTimeSet = false;
	/*! Order and size of the last step. */
	int								m_lastOrder = 0;
	double							m_lastStep = 0;
	/*! Model evaluations of the difference-quotient Jacobians of the direct linear solvers
		(IntegratorSundialsCVODE_fDQ), since CVODE last initialised its linear solver.
	*/
	long							m_statNumDQRhsEvals = 0;
	/*! The first exception of the model in a callback during the current CVODE call: the
		callback returns a failure to CVODE, and step() throws it once CVODE has returned.
	*/
	std::exception_ptr				m_callbackException;
	/*! While step() runs CVODE: CVODE's errors are kept in m_errors (not written), so that
		step() throws them behind the model's account of the failure.
	*/
	bool							m_keepErrors = false;
	/*! CVODE's errors of the current step, in the text of CVErrHandlerFn_f(). */
	std::vector<std::string>		m_errors;
	/*! After a step whose restart (IntegratorSundialsCVODE::m_restartAfterErrorTestFailure)
		gained no accepted step: the account of the failure before the restart, which
		failedStep() gives instead of the attempt after it (m_keptFailure valid).
	*/
	bool							m_keptFailureValid = false;
	IntegratorInterface::StepFailure	m_keptFailure;
};


/*! CVODE's right-hand side: IntegratorSundialsCVODEImpl::evaluateModel(), timed with FEVAL. */
int IntegratorSundialsCVODE_f(realtype t, N_Vector y, N_Vector ydot, void * userData);

/*! The right-hand side for the difference quotients of the direct linear solvers' Jacobians:
	the same evaluation and results as IntegratorSundialsCVODE_f(), not timed, counted in
	m_statNumDQRhsEvals.
*/
int IntegratorSundialsCVODE_fDQ(realtype t, N_Vector y, N_Vector ydot, void * userData);

/*! The right-hand side of CVODE's difference-quotient Jacobian-times-vector products (Krylov
	solvers without Jacobian object): the same evaluation and results as
	IntegratorSundialsCVODE_f(), timed with FEVAL_LS_SOLVE instead of FEVAL.
*/
int IntegratorSundialsCVODE_fLS(realtype t, N_Vector y, N_Vector ydot, void * userData);

/*! Error weights from the model's calculateErrorWeights(); 0 on success, -1 when the model
	reports any other result (CVODE then stops with its own error) or throws (the exception is
	kept for step(), as in the right-hand side).
*/
int CVEwtFn_f(N_Vector y, N_Vector ewt, void * userData);

/*! CVODE's errors (code < 0) as error messages "Error in CVODE Integrator module '%1', function
	'%2':\n%3" and warnings (code > 0) as warning messages "CVODE Integrator module '%1', function
	'%2': %3\n", both with function id "[CVErrHandlerFn_f]" at every verbosity level. While a
	step runs (m_keepErrors of the record given as user data), errors are kept in its m_errors
	instead.
*/
void CVErrHandlerFn_f(int errorCode, const char * module, const char * function, char * msg, void * userData);

/*! Dense difference-quotient Jacobian of the model (CVODE's Jacobian function of the dense
	solver): one evaluation per column, increments max(sqrt(uround)*|y_j|, minInc/ewt_j) with
	minInc = 1000*|h|*uround*n*||f||_WRMS (1 when ||f|| = 0). Timed with JACOBIAN_GENERATION and
	LS_SETUP, each evaluation with FEVAL_JACOBIAN_GENERATION. Returns 0 or the first failing
	evaluation's result.
*/
int CVDenseDQJacFn_f(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
					 N_Vector tmp1, N_Vector tmp2, N_Vector tmp3);

/*! Band difference-quotient Jacobian with the bandwidths of J (the suite's band matrix of
	sundials_band.h or the library's SUNBandMatrix): min(n, mu + ml + 1) evaluations,
	columns mu + ml + 1 apart perturbed together; increments and timers as CVDenseDQJacFn_f().
*/
int CVBandDQJacFn_f(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
					N_Vector tmp1, N_Vector tmp2, N_Vector tmp3);

/*! Preconditioner setup of the Krylov solvers: the Jacobian's setup() when the Jacobian is to be
	renewed (timed with JACOBIAN_GENERATION), then the preconditioner's setup() (timed with
	PRE_SETUP); jcur tells whether either renewed Jacobian data. An exception of the solver
	objects is reported as error message (function id "[CVSpilsPrecSetupFn_f]") and returns -1:
	no exception passes through CVODE.
*/
int CVSpilsPrecSetupFn_f(realtype t, N_Vector y, N_Vector fy, booleantype jok, booleantype * jcurPtr,
						 realtype gamma, void * userData);

/*! Preconditioner solve (timed with PRE_SOLVE); without preconditioner z = r. Exceptions as in
	CVSpilsPrecSetupFn_f() (function id "[CVSpilsPrecSolveFn_f]").
*/
int CVSpilsPrecSolveFn_f(realtype t, N_Vector y, N_Vector fy, N_Vector r, N_Vector z, realtype gamma,
						 realtype delta, int lr, void * userData);

/*! Jacobian times vector with the Jacobian of its last setup. Exceptions as in
	CVSpilsPrecSetupFn_f() (function id "[CVSpilsJacTimesVecFn_f]").
*/
int CVSpilsJacTimesVecFn_f(N_Vector v, N_Vector Jv, realtype t, N_Vector y, N_Vector fy, void * userData,
						   N_Vector tmp);

/*! Calls f() and returns its result; an exception is reported as error message (its message
	stack, function id 'functionId', every verbosity level) and gives -1. For the callbacks
	that CVODE calls: no exception may pass through the library.
*/
template <typename F>
int callGuarded(const char * functionId, F f) {
	try {
		return f();
	}
	catch (KOR::Exception & ex) {
		KOR::KOR_Message(ex.msgStack(), KOR::MSG_ERROR, functionId, -1);
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, functionId, -1);
	}
	catch (...) {
		KOR::KOR_Message("Unknown exception.", KOR::MSG_ERROR, functionId, -1);
	}
	return -1;
}

} // namespace STEPRA

#endif // STEPRA_IntegratorSundialsCVODEImplH
