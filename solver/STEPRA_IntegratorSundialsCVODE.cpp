/*
 * Integrates a model with CVODE's BDF method, one internal step per call of step(). CVODE's
 * memory, the vectors and the counters live in a record (m_impl) that init() creates anew and
 * setUp() fills; without it t(), dt() and stats() give 0 and step() gives -1. The callbacks
 * receive the record as user data and leave errors and model exceptions there, which step() turns
 * into a return value, a new start or a C++ exception. restart() re-initialises CVODE at the
 * current state and saves the main counts in offsets, which stats() adds again. After a failed
 * step, failedStep() describes the failure.
 */
#include "STEPRA_IntegratorSundialsCVODE.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <vector>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

#include "STEPRA_IntegratorSundialsCVODEImpl.h"
#include "STEPRA_JacobianInterface.h"
#include "STEPRA_LESInterface.h"
#include "STEPRA_LESInterfaceIterative.h"
#include "STEPRA_ModelInterface.h"
#include "STEPRA_PrecondInterface.h"
#include "STEPRA_Statistics.h"
#include "sundials_fast_nvector.h"
#include "sundials_serialization.h"
#include "sundials_timer.h"

namespace STEPRA {

namespace {

/*! Output times may lie this far after the end of the last step (as in the framework's loop). */
const double OUTPUT_TIME_TOLERANCE = 1e-8;

/*! A new serial vector of n values; throws when memory runs out. */
N_Vector newVector(sunindextype n, SUNContext ctx, const char * functionId) {
	// A null from SUNDIALS becomes an exception here, so callers can use the result unchecked;
	// functionId names the caller in it.
	N_Vector v = N_VNew_Serial(n, ctx);
	if (v == nullptr)
		throw KOR::Exception("A memory request failed.", functionId);
	return v;
}

} // namespace


IntegratorSundialsCVODE::IntegratorSundialsCVODE() {
}


IntegratorSundialsCVODE::~IntegratorSundialsCVODE() {
	// The record goes first, because its vectors and CVODE memory were created with the context
	// and must not outlive it.
	m_impl.reset();
	if (m_context != nullptr)
		SUNContext_Free(&m_context);
}


const char * IntegratorSundialsCVODE::identifier() const {
	return "CVODE";
}


void IntegratorSundialsCVODE::init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
								   PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::init]";
	KOR::KOR_Message("Initializing CVODE integrator\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	// y0 may be the state of the record about to go (yOut() of a continued run)
	const std::vector<double> initialState(y0, y0 + model->n());
	// From here on a failing init() leaves the integrator without a record, even if it had one
	// before.
	m_impl.reset();
	if (lesSolver == nullptr)
		throw KOR::Exception("Expected valid pointer to LES-solver object.", FUNC_ID);
	// The context outlives the records: the first init() creates it, later ones use it again and
	// the destructor frees it.
	if (m_context == nullptr && SUNContext_Create(nullptr, &m_context) != 0)
		throw KOR::Exception("Cannot create the SUNDIALS context.", FUNC_ID);

	// the record is in place before CVODE and the linear solver are set up: the solver's
	// init() reaches the CVODE memory through cvodeMem(); a failed set-up leaves no record
	m_impl.reset(new IntegratorSundialsCVODEImpl);
	try {
		setUp(model, t0, initialState.data(), lesSolver, precond, jacobian);
	}
	catch (...) {
		m_impl.reset();
		throw;
	}
}


// Fills the new record in the order CVODE needs: vectors, CVODE memory, initial state, options,
// tolerances, then the linear solver and what is attached to it. It throws on failure and leaves
// the clean-up to init(), which drops the record with whatever it holds by then.
void IntegratorSundialsCVODE::setUp(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
									PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::init]";
	IntegratorSundialsCVODEImpl & impl = *m_impl;
	impl.m_model = model;
	impl.m_lesSolver = lesSolver;
	impl.m_precond = precond;
	impl.m_jacobian = jacobian;
	impl.m_n = static_cast<sunindextype>(model->n());
	impl.m_y = newVector(impl.m_n, m_context, FUNC_ID);
	impl.m_yOut = newVector(impl.m_n, m_context, FUNC_ID);
	// CVODE clones its work vectors from the initial state: all of them use the compiled kernels
	UseFastSerialOperations(impl.m_y);
	UseFastSerialOperations(impl.m_yOut);

	impl.m_cvodeMem = CVodeCreate(CV_BDF, m_context);
	if (impl.m_cvodeMem == nullptr)
		throw KOR::Exception("CVodeInit init error.", FUNC_ID);
	// CVODE's messages go through the message handler from the start, also those of the set-up
	CVodeSetErrHandlerFn(impl.m_cvodeMem, CVErrHandlerFn_f, &impl);
	impl.m_t = t0;
	impl.m_dt = model->dt0();
	// CVodeInit() takes the initial state from m_y, so the values must be in the vector before
	// that call.
	std::copy(y0, y0 + impl.m_n, N_VGetArrayPointer(impl.m_y));

	if (CVodeInit(impl.m_cvodeMem, IntegratorSundialsCVODE_f, t0, impl.m_y) != CV_SUCCESS)
		throw KOR::Exception("CVodeInit init error.", FUNC_ID);
	if (omp_get_thread_num() == 0)
		TimerSumResetAll();

	// The callbacks get at the record through this pointer, so it must keep its address as long as
	// CVODE's memory is in use.
	CVodeSetUserData(impl.m_cvodeMem, &impl);
	CVodeSetMaxOrd(impl.m_cvodeMem, m_maxOrder);
	CVodeSetMaxNumSteps(impl.m_cvodeMem, m_maxSteps);
	// The model's initial step size is the first one CVODE tries; restart() sets another.
	CVodeSetInitStep(impl.m_cvodeMem, impl.m_dt);
	CVodeSetMaxStep(impl.m_cvodeMem, m_dtMax);
	CVodeSetMinStep(impl.m_cvodeMem, m_dtMin);

	int flag;
	// The sources of tolerances in order of priority: weights computed by the model, one absolute
	// tolerance for all unknowns, or one for each. In the first case m_relTol and m_absTol are not
	// handed to CVODE here.
	if (model->hasErrorWeightsFunction()) {
		flag = CVodeWFtolerances(impl.m_cvodeMem, CVEwtFn_f);
	}
	else if (m_absTolVec.empty()) {
		flag = CVodeSStolerances(impl.m_cvodeMem, m_relTol, m_absTol);
	}
	else {
		// Surplus entries are allowed and ignored: with 3 unknowns and 5 tolerances the first 3
		// are copied. With too few, the copy below would read past the end.
		if (m_absTolVec.size() < static_cast<std::size_t>(impl.m_n))
			throw KOR::Exception("Invalid size of absTolVec.", FUNC_ID);
		impl.m_absTolVector = newVector(impl.m_n, m_context, FUNC_ID);
		std::copy(m_absTolVec.begin(), m_absTolVec.begin() + impl.m_n, N_VGetArrayPointer(impl.m_absTolVector));
		flag = CVodeSVtolerances(impl.m_cvodeMem, m_relTol, impl.m_absTolVector);
	}
	// CVODE has reported what is wrong with them
	if (flag != CV_SUCCESS)
		throw KOR::Exception("Invalid integration tolerances.", FUNC_ID);

	// Here and in the two settings after it, 0 means that CVODE keeps its own default.
	if (m_nonlinConvCoef != 0) {
		KOR::KOR_Message(KOR::FormatString("Setting NonlinConvCoef to %1.\n").arg(m_nonlinConvCoef),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
		CVodeSetNonlinConvCoef(impl.m_cvodeMem, m_nonlinConvCoef);
	}
	if (m_maxNonLinIters != 0) {
		KOR::KOR_Message(KOR::FormatString("Setting MaxNonLinIters (maxcor) to %1.\n").arg(m_maxNonLinIters),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
		CVodeSetMaxNonlinIters(impl.m_cvodeMem, m_maxNonLinIters);
	}
	if (m_maxConvFails != 0) {
		KOR::KOR_Message(KOR::FormatString("Setting MaxConvFails to %1.\n").arg(m_maxConvFails),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
		CVodeSetMaxConvFails(impl.m_cvodeMem, m_maxConvFails);
	}
	if (m_stabLimDet)
		CVodeSetStabLimDet(impl.m_cvodeMem, SUNTRUE);

	// The Jacobian comes first because the linear solver and the preconditioner both receive it in
	// their init().
	if (jacobian != nullptr) {
		KOR::KOR_Message("Initializing Jacobian implementation\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		jacobian->init(model);
	}
	KOR::KOR_Message("Initializing LES solver implementation\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	// CVODE refuses preconditioner and J*v functions while no linear solver is attached, so the
	// solver's init() has to come before the registrations below.
	lesSolver->init(model, this, precond, jacobian);

	// Preconditioning and J*v products serve iterative solvers. With a solver of another kind the
	// block is skipped, and a preconditioner given all the same is not initialised.
	if (dynamic_cast<LESInterfaceIterative *>(lesSolver) != nullptr && (precond != nullptr || jacobian != nullptr)) {
		if (CVodeSetPreconditioner(impl.m_cvodeMem, CVSpilsPrecSetupFn_f, CVSpilsPrecSolveFn_f) != CVLS_SUCCESS)
			throw KOR::Exception("Error registering CVSpilsPrecSetupFn_f and/or CVSpilsPrecSolveFn_f.", FUNC_ID);
		if (jacobian != nullptr) {
			KOR::KOR_Message("Registering own Jacobian implementation with J*v function.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			// The null says that the product has no set-up function of its own.
			CVodeSetJacTimes(impl.m_cvodeMem, nullptr, CVSpilsJacTimesVecFn_f);
		}
		else {
			KOR::KOR_Message("Using DQ-Approximation for J*v function.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		}
		if (precond != nullptr) {
			KOR::KOR_Message("Initializing Preconditioner implementation\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			precond->init(model, this, jacobian);
		}
	}
}


// Starts CVODE again from m_t and m_y without its history of former steps, hence with order 1. A
// stepSize of 0 lets CVODE estimate the first step itself. Returns false, with the error reported,
// when CVODE refuses.
bool IntegratorSundialsCVODE::restart(double stepSize) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::step]";
	IntegratorSundialsCVODEImpl * impl = m_impl.get();
	// the counters go on from their values before the re-initialisation
	long steps = 0, rhsEvals = 0, linSetups = 0, errFails = 0, nIters = 0, ncFails = 0;
	CVodeGetNumSteps(impl->m_cvodeMem, &steps);
	CVodeGetNumRhsEvals(impl->m_cvodeMem, &rhsEvals);
	CVodeGetNumLinSolvSetups(impl->m_cvodeMem, &linSetups);
	CVodeGetNonlinSolvStats(impl->m_cvodeMem, &nIters, &ncFails);
	CVodeGetNumErrTestFails(impl->m_cvodeMem, &errFails);
	// CVodeReInit() sets these counters to zero, which is why they were read before it. With 120
	// steps before the restart and 30 after it, stats() gives 30 + 120 = 150.
	impl->m_offsetSteps += steps;
	impl->m_offsetRhsEvals += rhsEvals;
	impl->m_offsetLinSetups += linSetups;
	impl->m_offsetNIters += nIters;
	impl->m_offsetNCFails += ncFails;
	impl->m_offsetErrFails += errFails;
	CVodeSetInitStep(impl->m_cvodeMem, stepSize);
	// Options, tolerances and the linear solver stay attached, so setUp() need not run again.
	const int flag = CVodeReInit(impl->m_cvodeMem, impl->m_t, impl->m_y);
	if (flag != CV_SUCCESS) {
		KOR::KOR_Message(KOR::FormatString("CVodeReInit() returned with error code %1.").arg(flag),
						 KOR::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	// CVODE starts the counters of its linear solver again
	impl->m_statNumDQRhsEvals = 0;
	KOR::KOR_Message(KOR::FormatString("Restarting CVODE integrator at t = %1 s with method order 1.\n")
					 .arg(impl->m_t), KOR::MSG_PROGRESS, FUNC_ID, 3);
	return true;
}


int IntegratorSundialsCVODE::step() {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::step]";
	IntegratorSundialsCVODEImpl * impl = m_impl.get();
	if (impl == nullptr)
		return -1;

	if (m_restartRequested) {
		// Without a positive restart size the last accepted step size is used, or the model's
		// initial one before the first step. The request stays set when the restart fails.
		if (!restart(m_restartStepSize > 0 ? m_restartStepSize : impl->m_dt))
			return -1;
		m_restartRequested = false;
	}

	// a model whose states lie where a Newton matrix goes stale within a step has it renewed
	// at every step, and with it the Jacobian where the model asks for that too
	const bool renewJacobian = impl->m_model->renewJacobianEveryStep();
	// The Jacobian is renewed as part of a linear set-up, so asking for a new Jacobian includes
	// asking for a new Newton matrix.
	const bool renew = renewJacobian || impl->m_model->renewNewtonMatrixEveryStep();
	// CVODE is told when the wish changes, not at every step. When the model stops asking, the
	// frequency stored by setLinearSetupFrequency() comes back into force.
	if (renew != impl->m_renewingEveryStep) {
		CVodeSetLSetupFrequency(impl->m_cvodeMem, renew ? 1 : impl->m_setupFrequency);
		impl->m_renewingEveryStep = renew;
	}
	if (renewJacobian != impl->m_renewingJacobianEveryStep) {
		CVodeSetJacEvalFrequency(impl->m_cvodeMem, renewJacobian ? 1 : impl->m_jacobianFrequency);
		impl->m_renewingJacobianEveryStep = renewJacobian;
	}
	// A stop time of 0 means that there is none.
	if (m_stopTime != 0) {
		CVodeSetStopTime(impl->m_cvodeMem, m_stopTime);
		impl->m_stopTimeSet = true;
	}
	else if (impl->m_stopTimeSet) {
		// CVODE keeps a stop time once given (also across CVodeReInit()): it moves beyond every
		// time of a run
		CVodeSetStopTime(impl->m_cvodeMem, std::numeric_limits<double>::max());
		impl->m_stopTimeSet = false;
	}
	// CVODE's errors are kept, so that they follow the account of the failure
	impl->m_errors.clear();
	impl->m_keepErrors = true;
	impl->m_keptFailureValid = false;
	// In one-step mode CVODE returns after a single internal step wherever it ends: tEnd() does
	// not cut the step short, a stop time does. The state reached is written to m_y and its time
	// to m_t.
	int flag = CVode(impl->m_cvodeMem, impl->m_model->tEnd(), impl->m_y, &impl->m_t, CV_ONE_STEP);
	// one new start per failure: when the attempt after it fails too, the restart has gained no
	// accepted step, and the step fails with the reason of the failure before it (its errors and
	// its account in failedStep()); a restart that gains a step is the last one at that state
	bool restartGainedNothing = false;
	// A new start is tried for repeated error test failures, if switched on, but not after an
	// exception of the model, which has to reach the caller.
	if (flag == CV_ERR_FAILURE && m_restartAfterErrorTestFailure && impl->m_callbackException == nullptr) {
		const double tFailed = impl->m_t;
		KOR::KOR_Message(KOR::FormatString("The error test failed repeatedly after t = %1 s: the integrator starts "
										   "again there.\n").arg(tFailed), KOR::MSG_PROGRESS, FUNC_ID, 2);
		// The errors are moved out so that the second attempt collects its own in an empty list.
		// If that attempt succeeds, these are dropped.
		std::vector<std::string> firstErrors;
		firstErrors.swap(impl->m_errors);
		// The account has to be read before the restart, since the next attempt overwrites CVODE's
		// vectors of this failure.
		const bool firstRead = readFailure(flag, impl->m_keptFailure);
		if (!restart(0)) {
			// This path ends without an exception. m_lastFlag and the kept account are set so that
			// failedStep() can still describe the failure.
			impl->m_keepErrors = false;
			impl->m_lastFlag = flag;
			impl->m_errors.swap(firstErrors);
			impl->m_keptFailureValid = firstRead;
			return -1;
		}
		flag = CVode(impl->m_cvodeMem, impl->m_model->tEnd(), impl->m_y, &impl->m_t, CV_ONE_STEP);
		if (flag != CV_SUCCESS && flag != CV_TSTOP_RETURN && impl->m_callbackException == nullptr) {
			// The second attempt may have failed in another way, for example in the Newton
			// iteration. Errors, account and flag are all set back to the first failure, so that
			// they agree with each other.
			impl->m_errors.swap(firstErrors);
			impl->m_keptFailureValid = firstRead;
			flag = CV_ERR_FAILURE;
			restartGainedNothing = true;
		}
	}
	impl->m_keepErrors = false;
	impl->m_lastFlag = flag;
	std::vector<std::string> errors;
	errors.swap(impl->m_errors);
	// an exception of the model inside a callback, which CVODE saw as a failure: thrown here,
	// followed by CVODE's errors
	if (impl->m_callbackException != nullptr) {
		const std::exception_ptr ex = impl->m_callbackException;
		// Cleared before anything is thrown, or the next step would report the same exception
		// again.
		impl->m_callbackException = nullptr;
		if (errors.empty())
			std::rethrow_exception(ex);
		KOR::Exception failure;
		// Brings the exception into a form to which CVODE's errors can be appended. One that is
		// neither a KOR::Exception nor a std::exception passes through unchanged, without them.
		try {
			std::rethrow_exception(ex);
		}
		catch (KOR::Exception & caught) {
			failure = caught;
		}
		catch (std::exception & caught) {
			failure = KOR::Exception(caught.what(), FUNC_ID);
		}
		for (const std::string & e : errors)
			failure = KOR::Exception(failure, e, "[CVErrHandlerFn_f]");
		throw failure;
	}
	if (flag != CV_SUCCESS && flag != CV_TSTOP_RETURN) {
		// With no message from CVODE the return value alone tells of the failure; otherwise the
		// messages are chained into one exception.
		if (errors.empty())
			return -1;
		KOR::Exception failure;
		for (const std::string & e : errors)
			failure = KOR::Exception(failure, e, "[CVErrHandlerFn_f]");
		if (restartGainedNothing)
			failure = KOR::Exception(failure, KOR::FormatString("Started again there with method order 1, the "
																"integrator failed at t = %1 s once more.")
									 .arg(impl->m_t).str(), FUNC_ID);
		throw failure;
	}
	// errors of a call that succeeded after all are only reported
	for (const std::string & e : errors)
		KOR::KOR_Message(e, KOR::MSG_ERROR, "[CVErrHandlerFn_f]", -1);
	impl->updateCounters();
	// A failed step does not get here, so dt() keeps the last accepted size, which a restart
	// without a size of its own then uses.
	impl->m_dt = impl->m_lastStep;
	return 1;
}


double IntegratorSundialsCVODE::t() const {
	return m_impl != nullptr ? m_impl->m_t : 0;
}


double IntegratorSundialsCVODE::dt() const {
	return m_impl != nullptr ? m_impl->m_dt : 0;
}


unsigned int IntegratorSundialsCVODE::lastOrder() const {
	// The result 0 stands for an unknown order: no record, no CVODE memory or a query that failed.
	int q = 0;
	if (m_impl == nullptr || m_impl->m_cvodeMem == nullptr || CVodeGetLastOrder(m_impl->m_cvodeMem, &q) != CV_SUCCESS
		|| q < 0)
	{
		return 0;
	}
	return static_cast<unsigned int>(q);
}


const double * IntegratorSundialsCVODE::yOut(double t) const {
	const IntegratorSundialsCVODEImpl * impl = m_impl.get();
	if (impl == nullptr)
		throw KOR::Exception("Cannot interpolate values.", "[IntegratorSundialsCVODE::y_out]");
	// With m_t = 100 a request for 100.000000005 lies within the tolerance of 1e-8 and gets the
	// state at m_t itself, where an interpolation might be refused. The pointer leads to the live
	// state, which the next step overwrites.
	if (t == impl->m_t || (t > impl->m_t && t <= impl->m_t + OUTPUT_TIME_TOLERANCE))
		return N_VGetArrayPointer(impl->m_y);
	// The derivative of order 0 is the interpolated solution itself. CVODE offers it over the last
	// step, so a time before that step ends in the exception. The next interpolation overwrites
	// the result.
	if (CVodeGetDky(impl->m_cvodeMem, t, 0, impl->m_yOut) != CV_SUCCESS)
		throw KOR::Exception("Cannot interpolate values.", "[IntegratorSundialsCVODE::y_out]");
	return N_VGetArrayPointer(impl->m_yOut);
}


bool IntegratorSundialsCVODE::failedStep(StepFailure & failure) const {
	const IntegratorSundialsCVODEImpl * impl = m_impl.get();
	// The flag is that of the latest step(), so a later successful step makes this return false
	// again.
	if (impl == nullptr || (impl->m_lastFlag != CV_ERR_FAILURE && impl->m_lastFlag != CV_CONV_FAILURE))
		return false;
	// After a restart that gained nothing, CVODE's memory describes the second attempt; the copy
	// taken from the first one therefore has priority.
	if (impl->m_keptFailureValid) {
		failure = impl->m_keptFailure;
		return true;
	}
	return readFailure(impl->m_lastFlag, failure);
}


// Describes the failure from what CVODE's memory holds at the moment of the call. The caller may
// use the account only when true is returned, because a query that fails midway leaves it partly
// filled.
bool IntegratorSundialsCVODE::readFailure(int flag, StepFailure & failure) const {
	const IntegratorSundialsCVODEImpl * impl = m_impl.get();
	if (impl == nullptr || (flag != CV_ERR_FAILURE && flag != CV_CONV_FAILURE))
		return false;
	void * mem = impl->m_cvodeMem;
	const std::size_t n = static_cast<std::size_t>(impl->m_n);
	// CVODE's vectors of the failed attempt, read through its public interface: the local
	// error (after a failed Newton iteration the correction of its last iterate, scaled as the
	// error test scales it) and the weights of the error test
	failure.m_localError.assign(n, 0.0);
	failure.m_weights.assign(n, 0.0);
	realtype h = 0, tcur = 0;
	// the vectors wrap the failure's own storage
	N_Vector ele = N_VMake_Serial(impl->m_n, failure.m_localError.data(), m_context);
	N_Vector ewt = N_VMake_Serial(impl->m_n, failure.m_weights.data(), m_context);
	const bool read = ele != nullptr && ewt != nullptr && CVodeGetEstLocalErrors(mem, ele) == CV_SUCCESS
					  && CVodeGetErrWeights(mem, ewt) == CV_SUCCESS;
	// The wrappers do not own the data, so destroying them leaves the values in the failure's
	// vectors. Each is checked by itself because the other may have been created alone.
	if (ele != nullptr)
		N_VDestroy_Serial(ele);
	if (ewt != nullptr)
		N_VDestroy_Serial(ewt);
	if (!read)
		return false;
	if (CVodeGetCurrentStep(mem, &h) != CV_SUCCESS || CVodeGetCurrentTime(mem, &tcur) != CV_SUCCESS)
		return false;
	failure.m_kind = flag == CV_ERR_FAILURE ? StepFailure::SF_ErrorTest : StepFailure::SF_Convergence;
	failure.m_dt = h;
	// The time is the end of a step of size h from CVODE's current time, not the last accepted
	// time: 50 and h = 0.5 give 50.5.
	failure.m_t = tcur + h;
	return true;
}


void * IntegratorSundialsCVODE::cvodeMem() const {
	return m_impl != nullptr ? m_impl->m_cvodeMem : nullptr;
}


SUNContext IntegratorSundialsCVODE::sunContext() const {
	// Null without a record, although the context itself may still exist after a failed init().
	return m_impl != nullptr ? m_context : nullptr;
}


// Takes effect once init() has created the record; before that the call is lost. A new init()
// starts with a new record, so the value has to be given again.
void IntegratorSundialsCVODE::setLinearSetupFrequency(int k) {
	if (m_impl == nullptr)
		return;
	m_impl->m_setupFrequency = k;
	// While step() has the matrix renewed at every step, k is just stored: a k of 20 given then
	// replaces the 1 when the model no longer asks for renewal.
	if (!m_impl->m_renewingEveryStep)
		CVodeSetLSetupFrequency(m_impl->m_cvodeMem, k);
}


void IntegratorSundialsCVODE::setJacobianEvaluationFrequency(long k) {
	if (m_impl == nullptr)
		return;
	m_impl->m_jacobianFrequency = k;
	// The same delay as for the linear set-ups: a renewal at every step must not be undone by a
	// frequency given in the meantime.
	if (!m_impl->m_renewingJacobianEveryStep)
		CVodeSetJacEvalFrequency(m_impl->m_cvodeMem, k);
}


// Adds what CVODE has counted since the last restart to the offset saved by restart(), where there
// is one.
unsigned int IntegratorSundialsCVODE::stats(StatisticsType type) const {
	const IntegratorSundialsCVODEImpl * impl = m_impl.get();
	if (impl == nullptr)
		return 0;
	void * mem = impl->m_cvodeMem;
	long value = 0;
	long other = 0;
	int flag = 0;
	switch (type) {
		case NumSteps :
			flag = CVodeGetNumSteps(mem, &value);
			value += impl->m_offsetSteps;
			break;
		case NumNonlinIters :
			flag = CVodeGetNonlinSolvStats(mem, &value, &other);
			value += impl->m_offsetNIters;
			break;
		case NumNonlinConvFails :
			// The same query as for the iterations with the arguments exchanged, so that the
			// failures land in value and the iterations are discarded.
			flag = CVodeGetNonlinSolvStats(mem, &other, &value);
			value += impl->m_offsetNCFails;
			break;
		case NumErrTestFails :
			flag = CVodeGetNumErrTestFails(mem, &value);
			value += impl->m_offsetErrFails;
			break;
		case NumRhsEvals :
			flag = CVodeGetNumRhsEvals(mem, &value);
			value += impl->m_offsetRhsEvals;
			break;
		case NumDlsJacEvals :
			// The counts from here on belong to CVODE's linear solver and get no offset: they
			// cover the time since the last restart.
			flag = CVodeGetNumJacEvals(mem, &value);
			break;
		case NumDlsRhsEvals :
			// the direct solvers' own difference quotients, and CVODE's where it makes them
			flag = CVodeGetNumLinRhsEvals(mem, &value);
			value += impl->m_statNumDQRhsEvals;
			break;
		case NumSpilsLinIters :
			flag = CVodeGetNumLinIters(mem, &value);
			break;
		case NumSpilsConvFails :
			flag = CVodeGetNumLinConvFails(mem, &value);
			break;
		case NumSpilsPrecEvals :
			flag = CVodeGetNumPrecEvals(mem, &value);
			break;
		case NumSpilsPrecSolves :
			flag = CVodeGetNumPrecSolves(mem, &value);
			break;
		case NumSpilsRhsEvals :
			flag = CVodeGetNumLinRhsEvals(mem, &value);
			break;
		case NumSpilsJtimesEvals :
			flag = CVodeGetNumJtimesEvals(mem, &value);
			break;
		default :
			return 0;
	}
	// A query that fails, for example because the attached solver does not support it, gives 0 and
	// drops the offset too.
	return flag == 0 ? static_cast<unsigned int>(value) : 0;
}


// *** Statistics and metrics ***

void IntegratorSundialsCVODE::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	// The stream belongs to the record, so the header can be written after init() at the earliest,
	// and a new init() closes the file with the old record.
	if (m_impl == nullptr)
		return;
	m_impl->m_statsFileStream = openStatisticsFile(logDir, "integrator_cvode_stats.tsv", doRestart,
												   "[IntegratorSundialsCVODE::writeStatisticsHeader]");
	if (m_impl->m_statsFileStream == nullptr || doRestart)
		return;
	std::ostream & out = *m_impl->m_statsFileStream;
	out << std::right
		<< std::setw(25) << "Time [s]" << '\t'
		<< std::setw(10) << "Steps" << '\t'
		<< std::setw(10) << "RhsEvals" << '\t'
		<< std::setw(10) << "LinSetups" << '\t'
		<< std::setw(8) << "NIters" << '\t'
		<< std::setw(11) << "NConvFails" << '\t'
		<< std::setw(11) << "NErrFails" << '\t'
		<< std::setw(6) << "Order" << '\t'
		<< std::setw(14) << "StepSize [s]" << '\n';
	out.flush();
}


void IntegratorSundialsCVODE::writeStatistics() {
	const IntegratorSundialsCVODEImpl * impl = m_impl.get();
	// No row is written while the step count is still 0.
	if (impl == nullptr || impl->m_statsFileStream == nullptr || impl->m_statNumSteps == 0)
		return;
	// Order and widths of the columns (25, 10, 10, 10, 8, 11, 11, 6) repeat those of
	// writeStatisticsHeader() and have to be changed together with them.
	std::string row;
	appendFixed(row, impl->m_t, 10, 25);
	row += '\t';
	appendCount(row, impl->m_statNumSteps, 10);
	row += '\t';
	appendCount(row, impl->m_statNumRhsEvals, 10);
	row += '\t';
	appendCount(row, impl->m_statNumLinSetups, 10);
	row += '\t';
	appendCount(row, impl->m_statNumNIters, 8);
	row += '\t';
	appendCount(row, impl->m_statNumNCFails, 11);
	row += '\t';
	appendCount(row, impl->m_statNumErrFails, 11);
	row += '\t';
	appendCount(row, impl->m_lastOrder, 6);
	row += '\t';
	appendStepSize(row, impl->m_lastStep, 8, 6);
	row += '\n';
	writeStatisticsRow(*impl->m_statsFileStream, row);
}


void IntegratorSundialsCVODE::writeMetrics(double wallClockSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::writeMetrics]";
	// Stands in when there is no record, so that metrics can also be written for an integrator
	// that was not initialised.
	const IntegratorSundialsCVODEImpl empty;
	const IntegratorSundialsCVODEImpl & impl = m_impl != nullptr ? *m_impl : empty;
	const unsigned int steps = static_cast<unsigned int>(impl.m_statNumSteps);
	const unsigned int nIters = static_cast<unsigned int>(impl.m_statNumNIters);
	const unsigned int ncFails = static_cast<unsigned int>(impl.m_statNumNCFails);
	const unsigned int errFails = static_cast<unsigned int>(impl.m_statNumErrFails);
	const unsigned int linSetups = static_cast<unsigned int>(impl.m_statNumLinSetups);
	const unsigned int rhsEvals = stats(NumRhsEvals);
	const std::string unit = KOR::Time::suitableTimeUnit(wallClockSeconds);
	const double tFEval = TimerSum(TIMER_FEVAL);
	const double tSetup = TimerSum(TIMER_LS_SETUP);
	const double tSolve = TimerSum(TIMER_LS_SOLVE);
	// Fills the three places of a line: the time in the common unit, its share of the wall clock
	// time and the count, 8 characters wide.
	auto timed = [&](const char * text, double seconds, unsigned int count) {
		return KOR::FormatString(text).arg(metricsDurationText(seconds, unit))
			.arg(metricsShareText(seconds, wallClockSeconds)).arg(count, 8);
	};
	KOR::KOR_Message(KOR::FormatString("Integrator: Steps                          =                          %1\n")
					 .arg(steps, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Newton iterations              =                          %1\n")
					 .arg(nIters, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Newton convergence failures    =                          %1\n")
					 .arg(ncFails, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Error test failures            =                          %1\n")
					 .arg(errFails, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("Integrator: Function evaluation (Newton)   = %1 (%2 %%)  %3\n", tFEval, rhsEvals),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("Integrator: LES setup                      = %1 (%2 %%)  %3\n", tSetup, linSetups),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	// The Newton iterations serve as the number of solves, since an iteration solves one linear
	// system.
	KOR::KOR_Message(timed("Integrator: LES solve                      = %1 (%2 %%)  %3\n", tSolve, nIters),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (metricsFile != nullptr) {
		// These values go out without the scaling to a common unit that the messages use.
		std::ostream & out = *metricsFile;
		out << "IntegratorSteps=" << steps << std::endl;
		out << "IntegratorErrorTestFails=" << errFails << std::endl;
		out << "IntegratorNonLinearConvFails=" << ncFails << std::endl;
		out << "IntegratorFunctionEvals=" << rhsEvals << std::endl;
		out << "IntegratorTimeFunctionEvals=" << tFEval << std::endl;
		out << "IntegratorLESSetup=" << linSetups << std::endl;
		out << "IntegratorTimeLESSetup=" << tSetup << std::endl;
		out << "IntegratorLESSolve=" << nIters << std::endl;
		out << "IntegratorTimeLESSolve=" << tSolve << std::endl;
	}
}


// *** Serialisation ***

std::size_t IntegratorSundialsCVODE::serializationSize() const {
	// The size query already refuses, so a caller that asks for the size first learns of it before
	// it provides any memory.
	throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[IntegratorSundialsCVODE::serializationSize]");
}


void IntegratorSundialsCVODE::serialize(void *& /*dataPtr*/) const {
	// Thrown before the data pointer is touched, so the caller's buffer and position stay as they
	// were.
	throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[IntegratorSundialsCVODE::serialize]");
}


void IntegratorSundialsCVODE::deserialize(void *& /*dataPtr*/) {
	// The record is left alone, so a running integration is not disturbed by the attempt.
	throw KOR::Exception(CVODE_STATE_NOT_SUPPORTED, "[IntegratorSundialsCVODE::deserialize]");
}

} // namespace STEPRA
