/*
 * Connects CVODE's C callbacks to the C++ model, Jacobian and preconditioner objects. CVODE hands
 * the integrator's record back as user data, and the callbacks work on its model and solver
 * objects. Right-hand side calls, timed or counted differently per caller, end in one guarded
 * evaluation that turns model results into CVODE's return codes and keeps an exception for later.
 * The direct solvers' Jacobians are built from such evaluations by difference quotients, using
 * CVODE's scratch vectors. The Krylov callbacks depend on order: products and preconditioner
 * solves use what the last setup left behind.
 */
#include "STEPRA_IntegratorSundialsCVODEImpl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_band.h>
#include <sunmatrix/sunmatrix_dense.h>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KORNUM_BandMatrix.h>

#include "STEPRA_JacobianInterface.h"
#include "STEPRA_ModelInterface.h"
#include "STEPRA_PrecondInterface.h"
#include "STEPRA_ScopedTimer.h"
#include "sundials_band.h"

namespace STEPRA {

namespace {

/*! Square root of the unit roundoff, the relative increment of the difference quotients. */
const double SRUR = std::sqrt(DBL_EPSILON);

/*! What the difference-quotient Jacobians need of CVODE: the state y and f(y), the work
	vectors ytemp (a copy of y) and ftemp, the error weights and the smallest increment.
*/
struct DQData {
	// The pointers borrow the storage of vectors that CVODE passes to the Jacobian callback, so
	// they hold only until that callback returns.
	const double *	y;
	const double *	fy;
	double *		ftemp;
	double *		ytemp;
	// A weight is the reciprocal of the unknown's tolerance, so dividing by it gives an increment
	// in the units of that unknown.
	const double *	ewt;
	double			minInc;
};


/*! Fills 'data' from CVODE's vectors: tmp1 becomes ftemp, tmp2 the copy of y, tmp3 the error
	weights. False when CVODE does not answer.
*/
bool prepareDQ(IntegratorSundialsCVODEImpl * impl, N_Vector y, N_Vector fy, N_Vector tmp1, N_Vector tmp2,
			   N_Vector tmp3, DQData & data)
{
	realtype h = 0;
	// The weights must be in tmp3 before the norm of fy is taken below, since tmp3 serves there as
	// the weight vector.
	if (CVodeGetErrWeights(impl->m_cvodeMem, tmp3) != CV_SUCCESS || CVodeGetCurrentStep(impl->m_cvodeMem, &h) != CV_SUCCESS)
		return false;
	data.y = N_VGetArrayPointer(y);
	data.fy = N_VGetArrayPointer(fy);
	data.ftemp = N_VGetArrayPointer(tmp1);
	data.ytemp = N_VGetArrayPointer(tmp2);
	data.ewt = N_VGetArrayPointer(tmp3);
	std::copy(data.y, data.y + impl->m_n, data.ytemp);
	const double fnorm = N_VWrmsNorm(fy, tmp3);
	// With h = 10, n = 100 and a norm of 1 this is 1000*10*2.2e-16*100*1 = 2.2e-10. A zero norm
	// would give a zero increment for y_j = 0 and then a division by zero; the value 1.0 perturbs
	// by one tolerance (1/ewt_j) instead.
	data.minInc = fnorm != 0 ? 1000*std::fabs(h)*DBL_EPSILON*static_cast<double>(impl->m_n)*fnorm : 1.0;
	return true;
}


/*! The increment of unknown j. */
inline double increment(const DQData & data, sunindextype j) {
	// The first term keeps the change visible in the digits of y_j: for y_j = 300 it is about
	// 1.5e-8*300 = 4.5e-6. For y_j near 0 it vanishes and the second term takes over. Reads
	// data.y, not the perturbed ytemp, so repeated calls for one j give the same value.
	return std::max(SRUR*std::fabs(data.y[j]), data.minInc/data.ewt[j]);
}


/*! One model evaluation of a difference quotient: ftemp = f(t, ytemp). */
inline int evaluateDQ(realtype t, N_Vector ytemp, N_Vector ftemp, IntegratorSundialsCVODEImpl * impl) {
	ScopedTimer timer(TIMER_FEVAL_JACOBIAN_GENERATION);
	return IntegratorSundialsCVODE_fDQ(t, ytemp, ftemp, impl);
}

} // namespace


IntegratorSundialsCVODEImpl::~IntegratorSundialsCVODEImpl() {
	// Every member is tested because a record may be destroyed before init() has filled all of
	// them.
	if (m_cvodeMem != nullptr)
		CVodeFree(&m_cvodeMem);
	if (m_y != nullptr)
		N_VDestroy_Serial(m_y);
	if (m_yOut != nullptr)
		N_VDestroy_Serial(m_yOut);
	if (m_absTolVector != nullptr)
		N_VDestroy_Serial(m_absTolVector);
}


int IntegratorSundialsCVODEImpl::evaluateModel(double t, const double * y, double * ydot) {
	// CVODE calls this: an exception of the model must not pass through the library; it is kept
	// for step() to throw once CVODE has returned
	try {
		return evaluateModelResults(t, y, ydot);
	}
	catch (...) {
		// Must run inside the catch block, since std::current_exception() gives null when no
		// exception is being handled.
		keepCallbackException();
		return -1;
	}
}


void IntegratorSundialsCVODEImpl::keepCallbackException() {
	// The first exception wins: a later failure during the same CVODE call must not hide the
	// cause.
	if (m_callbackException == nullptr)
		m_callbackException = std::current_exception();
}


int IntegratorSundialsCVODEImpl::evaluateModelResults(double t, const double * y, double * ydot) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE_f]";
	// Time, state and derivative are requested in this order, and ydot is written only by the last
	// call. After an early return the array has not been touched, and CVODE discards it because of
	// the non-zero result.
	ModelInterface::CalculationResult result = m_model->setTime(t);
	if (result == ModelInterface::CalculationRecoverableError) {
		KOR::KOR_Message(KOR::FormatString("setTime() function (in physical model) returned with 'recoverable error' "
			"at time t=%1").arg(t), KOR::MSG_WARNING, FUNC_ID, 2);
		return 1;
	}
	// The recoverable case has already returned, so whatever is left besides success is final: a
	// negative value makes CVODE give up instead of trying a smaller step.
	if (result != ModelInterface::CalculationSuccess)
		return -1;
	result = m_model->setY(y);
	if (result == ModelInterface::CalculationRecoverableError) {
		KOR::KOR_Message(KOR::FormatString("setY() function (in physical model) returned with 'recoverable error' "
			"at time t=%1").arg(t), KOR::MSG_WARNING, FUNC_ID, 2);
		return 1;
	}
	if (result != ModelInterface::CalculationSuccess)
		return -1;
	result = m_model->ydot(ydot);
	if (result == ModelInterface::CalculationRecoverableError) {
		KOR::KOR_Message(KOR::FormatString("ydot() function (in physical model) returned with 'recoverable error' "
			"at time t=%1").arg(t), KOR::MSG_WARNING, FUNC_ID, 2);
		return 1;
	}
	return result == ModelInterface::CalculationSuccess ? 0 : -1;
}


void IntegratorSundialsCVODEImpl::updateCounters() {
	long steps = 0, rhsEvals = 0, linSetups = 0, errFails = 0, nIters = 0, ncFails = 0;
	int qcur = 0;
	realtype hinused = 0, hcur = 0, tcur = 0;
	// Order and step size are written straight into the record because they describe the last
	// step. The counts go through locals, as they still need their offsets.
	CVodeGetIntegratorStats(m_cvodeMem, &steps, &rhsEvals, &linSetups, &errFails, &m_lastOrder, &qcur,
							&hinused, &m_lastStep, &hcur, &tcur);
	CVodeGetNonlinSolvStats(m_cvodeMem, &nIters, &ncFails);
	// CVodeReInit() sets CVODE's counters to zero, so the offset carries the earlier total: 120
	// steps before a restart and 5 since then give 125. Assigning instead of adding lets this
	// method be called repeatedly without counting twice.
	m_statNumSteps = steps + m_offsetSteps;
	m_statNumRhsEvals = rhsEvals + m_offsetRhsEvals;
	m_statNumLinSetups = linSetups + m_offsetLinSetups;
	m_statNumNIters = nIters + m_offsetNIters;
	m_statNumNCFails = ncFails + m_offsetNCFails;
	m_statNumErrFails = errFails + m_offsetErrFails;
}


// *** Callbacks ***

int IntegratorSundialsCVODE_f(realtype t, N_Vector y, N_Vector ydot, void * userData) {
	ScopedTimer timer(TIMER_FEVAL);
	return static_cast<IntegratorSundialsCVODEImpl *>(userData)->evaluateModel(t, N_VGetArrayPointer(y),
																			   N_VGetArrayPointer(ydot));
}


int IntegratorSundialsCVODE_fDQ(realtype t, N_Vector y, N_Vector ydot, void * userData) {
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	// Counted before the evaluation, so a failing one is included. CVODE does not see these calls,
	// and its own right-hand side counter leaves them out.
	++impl->m_statNumDQRhsEvals;
	return impl->evaluateModel(t, N_VGetArrayPointer(y), N_VGetArrayPointer(ydot));
}


int IntegratorSundialsCVODE_fLS(realtype t, N_Vector y, N_Vector ydot, void * userData) {
	ScopedTimer timer(TIMER_FEVAL_LS_SOLVE);
	return static_cast<IntegratorSundialsCVODEImpl *>(userData)->evaluateModel(t, N_VGetArrayPointer(y),
																			   N_VGetArrayPointer(ydot));
}


int CVEwtFn_f(N_Vector y, N_Vector ewt, void * userData) {
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	try {
		const ModelInterface::CalculationResult result =
			impl->m_model->calculateErrorWeights(N_VGetArrayPointer(y), N_VGetArrayPointer(ewt));
		// Unlike in the right-hand side, a recoverable result is not passed on as such: it also
		// becomes -1.
		return result == ModelInterface::CalculationSuccess ? 0 : -1;
	}
	catch (...) {
		impl->keepCallbackException();
		return -1;
	}
}


void CVErrHandlerFn_f(int errorCode, const char * module, const char * function, char * msg, void * userData) {
	const char * const FUNC_ID = "[CVErrHandlerFn_f]";
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	// The sign of the code selects the kind of message; a code of 0 writes nothing.
	if (errorCode < 0) {
		const std::string text = KOR::FormatString("Error in CVODE Integrator module '%1', function '%2':\n%3")
								 .arg(module).arg(function).arg(msg).str();
		// Without a record there is nowhere to keep the text, so it is written at once, as it is
		// outside a step.
		if (impl != nullptr && impl->m_keepErrors)
			impl->m_errors.push_back(text);
		else
			KOR::KOR_Message(text, KOR::MSG_ERROR, FUNC_ID, -1);
	}
	else if (errorCode > 0)
		KOR::KOR_Message(KOR::FormatString("CVODE Integrator module '%1', function '%2': %3\n")
						 .arg(module).arg(function).arg(msg), KOR::MSG_WARNING, FUNC_ID, -1);
}


int CVDenseDQJacFn_f(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
					 N_Vector tmp1, N_Vector tmp2, N_Vector tmp3)
{
	ScopedTimer setupTimer(TIMER_LS_SETUP);
	ScopedTimer jacobianTimer(TIMER_JACOBIAN_GENERATION);
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	DQData data;
	if (!prepareDQ(impl, y, fy, tmp1, tmp2, tmp3, data))
		return -1;
	const sunindextype n = impl->m_n;
	for (sunindextype j = 0; j < n; ++j) {
		const double inc = increment(data, j);
		data.ytemp[j] += inc;
		// tmp2 and tmp1 are the vectors behind data.ytemp and data.ftemp, so this evaluates the
		// state just perturbed and overwrites the previous column's ftemp.
		const int result = evaluateDQ(t, tmp2, tmp1, impl);
		// The code is passed on unchanged, so CVODE can tell a recoverable failure (1) from a
		// final one (-1). J is then only partly filled.
		if (result != 0)
			return result;
		// Copied back from y instead of subtracting inc, which could leave a rounding residue in
		// the following columns.
		data.ytemp[j] = data.y[j];
		const double incInv = 1.0/inc;
		double * col = SUNDenseMatrix_Column(J, j);
		for (sunindextype i = 0; i < n; ++i)
			col[i] = (data.ftemp[i] - data.fy[i])*incInv;
	}
	return 0;
}


int CVBandDQJacFn_f(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * userData,
					N_Vector tmp1, N_Vector tmp2, N_Vector tmp3)
{
	ScopedTimer setupTimer(TIMER_LS_SETUP);
	ScopedTimer jacobianTimer(TIMER_JACOBIAN_GENERATION);
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	DQData data;
	if (!prepareDQ(impl, y, fy, tmp1, tmp2, tmp3, data))
		return -1;
	const sunindextype n = impl->m_n;
	// the suite's band matrix, or the library's; entry (i,j) at column(j)[i - j] in both
	KORNUM::BandMatrix * band = SuiteBandMatrix(J);
	const sunindextype mu = band != nullptr ? band->m_mu : SUNBandMatrix_UpperBandwidth(J);
	const sunindextype ml = band != nullptr ? band->m_ml : SUNBandMatrix_LowerBandwidth(J);
	const sunindextype width = mu + ml + 1;
	// A matrix with fewer columns than the band is wide needs only n groups: n = 2 with mu = ml =
	// 1 gives 2, not 3.
	const sunindextype groups = std::min(width, n);
	// For n = 10 and mu = ml = 1 the width is 3, and group 0 perturbs columns 0, 3, 6 and 9.
	// Column 3 affects rows 2 to 4 and column 6 rows 5 to 7, so one evaluation serves all four.
	// This relies on the model having no coupling outside the band.
	for (sunindextype g = 0; g < groups; ++g) {
		// columns 'width' apart share no row of the band
		for (sunindextype j = g; j < n; j += width)
			data.ytemp[j] += increment(data, j);
		const int result = evaluateDQ(t, tmp2, tmp1, impl);
		if (result != 0)
			return result;
		for (sunindextype j = g; j < n; j += width) {
			data.ytemp[j] = data.y[j];
			// Gives exactly the increment applied above, because it is computed from the
			// unperturbed y.
			const double incInv = 1.0/increment(data, j);
			// Points at the diagonal entry, so rows above it have negative indices: row 2 of
			// column 3 is diagonal[-1].
			double * diagonal = band != nullptr ? band->m_cols[j] + band->m_smu : SUNBandMatrix_Column(J, j);
			// The row range is cut at the matrix edges: with n = 10 and mu = ml = 1, column 0
			// covers rows 0 to 1 and column 9 rows 8 to 9.
			const sunindextype first = std::max<sunindextype>(0, j - mu);
			const sunindextype last = std::min(n - 1, j + ml);
			for (sunindextype i = first; i <= last; ++i)
				diagonal[i - j] = (data.ftemp[i] - data.fy[i])*incInv;
		}
	}
	return 0;
}


int CVSpilsPrecSetupFn_f(realtype t, N_Vector y, N_Vector fy, booleantype jok, booleantype * jcurPtr,
						 realtype gamma, void * userData)
{
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	*jcurPtr = SUNFALSE;
	// Exceptions are reported here at once and not kept in m_callbackException, unlike those of
	// model evaluations.
	return callGuarded("[CVSpilsPrecSetupFn_f]", [&]() {
		const double * yd = N_VGetArrayPointer(y);
		const double * fyd = N_VGetArrayPointer(fy);
		int result = 0;
		bool jacobianUpdated = false;
		// A true jok means that CVODE accepts the Jacobian data of an earlier setup and only gamma
		// has changed; the Jacobian object is then left as it is.
		if (impl->m_jacobian != nullptr && !jok) {
			ScopedTimer timer(TIMER_JACOBIAN_GENERATION);
			result = impl->m_jacobian->setup(t, yd, fyd, nullptr, gamma);
			jacobianUpdated = true;
		}
		bool precondUpdated = false;
		// Runs for either value of jok, because the preconditioner depends on gamma as well as on
		// the Jacobian.
		if (impl->m_precond != nullptr) {
			ScopedTimer timer(TIMER_PRE_SETUP);
			result = impl->m_precond->setup(t, yd, fyd, nullptr, jacobianUpdated ? false : jok != SUNFALSE,
											precondUpdated, gamma);
		}
		*jcurPtr = (jacobianUpdated || precondUpdated) ? SUNTRUE : SUNFALSE;
		return result;
	});
}


int CVSpilsPrecSolveFn_f(realtype t, N_Vector y, N_Vector fy, N_Vector r, N_Vector z, realtype gamma,
						 realtype delta, int lr, void * userData)
{
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	// The callback can be in use for a Jacobian alone. The identity then stands in for the
	// preconditioner, and z must still be filled because the solver reads it.
	if (impl->m_precond == nullptr) {
		const double * rd = N_VGetArrayPointer(r);
		std::copy(rd, rd + impl->m_n, N_VGetArrayPointer(z));
		return 0;
	}
	return callGuarded("[CVSpilsPrecSolveFn_f]", [&]() {
		ScopedTimer timer(TIMER_PRE_SOLVE);
		return impl->m_precond->solve(t, N_VGetArrayPointer(y), N_VGetArrayPointer(fy), nullptr, N_VGetArrayPointer(r),
									  N_VGetArrayPointer(z), gamma, delta, lr);
	});
}


int CVSpilsJacTimesVecFn_f(N_Vector v, N_Vector Jv, realtype /*t*/, N_Vector /*y*/, N_Vector /*fy*/, void * userData,
						   N_Vector /*tmp*/)
{
	// Needs a non-null m_jacobian. The time and state arguments are ignored, so the product
	// belongs to the state of the last Jacobian setup, which may be older than the current Newton
	// iterate.
	IntegratorSundialsCVODEImpl * impl = static_cast<IntegratorSundialsCVODEImpl *>(userData);
	return callGuarded("[CVSpilsJacTimesVecFn_f]", [&]() {
		return impl->m_jacobian->jacTimesVec(N_VGetArrayPointer(v), N_VGetArrayPointer(Jv));
	});
}

} // namespace STEPRA
