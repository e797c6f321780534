/*
 * Advances an ODE system by backward Euler steps whose size follows a local error estimate. After
 * init() has evaluated the start state, step() repeats attempts: it extrapolates a predictor,
 * evaluateModel() forms the residual, tryStep() solves it by Newton iterations, and errorTest()
 * accepts the result or shrinks the step. Attempts communicate through members: m_dtNext carries
 * the next size, m_yn and m_ydotn the fixed starting point, m_forceJacUpdate the demand for a new
 * linear solver setup. A setup is kept across steps while determineJacobianUpdate() allows it. A
 * failed attempt can be repeated because m_t changes after acceptance and not before.
 */
#include "STEPRA_IntegratorImplicitEuler.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>
#include <KOR_Time.h>

#include "STEPRA_JacobianInterface.h"
#include "STEPRA_LESInterface.h"
#include "STEPRA_PrecondInterface.h"
#include "STEPRA_ScopedTimer.h"
#include "STEPRA_Statistics.h"
#include "sundials_timer.h"

namespace STEPRA {

namespace {

/*! Residual norm of the predictor above which the step is halved before any linear solve. */
const double MAX_PREDICTOR_RESIDUAL = 300000;
/*! Correction norm above which the Newton iteration is declared divergent. */
const double MAX_CORRECTION_NORM = 10000;
/*! Largest ratio dt/dtJac (and dtJac/dt) for which the setup of the linear solver is reused. */
const double MAX_STEP_RATIO = 1.3;
/*! Converged solves on one setup after which a changed step size forces a new setup. */
const unsigned int MAX_SOLVES_PER_SETUP = 200;
/*! Converged solves on one setup before step growth below 1.5 is applied. */
const unsigned int MIN_SOLVES_FOR_SMALL_GROWTH = 20;

} // namespace


const char * IntegratorImplicitEuler::identifier() const {
	return "Implicit Euler (ODE)";
}


void IntegratorImplicitEuler::init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
								   PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorImplicitEuler::init]";
	KOR::KOR_Message("Initializing Implicit Euler integrator\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (model == nullptr)
		throw KOR::Exception("Missing model.", FUNC_ID);
	m_model = model;
	m_lesSolver = lesSolver;
	if (lesSolver == nullptr)
		throw KOR::Exception("Expected valid pointer to LES-solver object.", FUNC_ID);
	m_t = t0;
	m_precond = precond;
	// The first attempt takes the model's step size as it is; m_dtMax limits the proposals made
	// after accepted steps.
	m_dt = m_dtNext = m_dtJac = model->dt0();
	// a step size that is not positive would never reach the end time
	if (!(m_dt > 0) || !std::isfinite(m_dt))
		throw KOR::Exception(KOR::FormatString("Invalid step size dt = %1, must be > 0.").arg(m_dt), FUNC_ID);

	m_n = model->n();
	// y0 may be this integrator's own state (yOut() of a continued run)
	std::vector<double> initialState(y0, y0 + m_n);
	m_y.swap(initialState);
	// All work vectors get the same length here, which step() relies on when it exchanges m_y with
	// m_yn and m_ydot with m_ydotn.
	for (std::vector<double> * v : {&m_ydot, &m_yn, &m_ydotn, &m_yPred, &m_residual, &m_delta, &m_weights, &m_yOut})
		v->assign(m_n, 0);

	// The time is set before the state so that the derivatives belong to t0. No smaller step can
	// help at the start, so even a recoverable error is thrown.
	if (model->setTime(m_t) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model in setTime(): failed setting the start time.", FUNC_ID);
	if (model->setY(m_y.data()) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model in setY(): failed setting the initial states.", FUNC_ID);
	++m_statNumRHSEvals;
	// This derivative becomes the slope of the first predictor when step() moves it to m_ydotn.
	if (model->ydot(m_ydot.data()) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model in ydot(): failed setting the initial states.", FUNC_ID);
	// An empty vector passes; otherwise there must be one tolerance per unknown.
	if (!m_absTolVec.empty() && m_absTolVec.size() != m_n)
		throw KOR::Exception("Invalid size of absTolVec.", FUNC_ID);

	KOR::KOR_Message(KOR::FormatString("Setting NonlinConvCoef to %1.\n").arg(m_nonlinConvCoef), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Setting MaxNonLinIters to %1.\n").arg(m_maxNonLinIters), KOR::MSG_PROGRESS, FUNC_ID, 1);

	lesSolver->init(model, this, precond, jacobian);
	if (jacobian != nullptr)
		jacobian->init(model);
	if (precond != nullptr)
		precond->init(model, this, jacobian);

	m_nItJac = 0;
	m_stepsSinceJac = 0;
	// A rate of 1 makes the convergence test use the full correction norm until a rate has been
	// measured.
	m_convRate = 1;
	m_errNorm = 0;
	// the linear solver has just been initialised and holds no setup yet, also when the
	// counters of an earlier run go on
	m_forceJacUpdate = true;
	// Inside a parallel region the sums are reset by thread 0 alone; outside one the thread number
	// is 0 as well.
	if (omp_get_thread_num() == 0)
		TimerSumResetAll();
}


// *** Evaluation and norms ***

ModelInterface::CalculationResult IntegratorImplicitEuler::handleErrors(ModelInterface::CalculationResult result) const {
	// A recoverable error goes back to the caller, which can retry with a smaller step. An abort
	// cannot be cured that way, so it leaves step() as an exception.
	if (result == ModelInterface::CalculationAbort)
		throw KOR::Exception("Aborting simulation (signaled from within model).", "[IntegratorImplicitEuler::handleErrors]");
	return result;
}


ModelInterface::CalculationResult IntegratorImplicitEuler::evaluateModel() {
	double * y = m_y.data();
	double * ydot = m_ydot.data();
	// Works on m_y at the time last given to setTime(), so the caller must set the time first. On
	// a recoverable error it returns early and m_residualNorm keeps its previous value.
	ModelInterface::CalculationResult result = handleErrors(m_model->setY(y));
	if (result != ModelInterface::CalculationSuccess)
		return result;
	// Counted as soon as setY() succeeds, even if ydot() then fails.
	++m_statNumRHSEvals;
	result = handleErrors(m_model->ydot(ydot));
	if (result != ModelInterface::CalculationSuccess)
		return result;

	const unsigned int n = m_n;
	const double dt = m_dt;
	const double * yn = m_yn.data();
	double * r = m_residual.data();
	for (unsigned int i = 0; i < n; ++i)
		r[i] = y[i] - yn[i] - dt*ydot[i];
	// The weights follow the current iterate and must be renewed before the norm is taken. Later
	// norms, of the correction and in errorTest(), use these same weights until the next
	// evaluation.
	result = handleErrors(errorWeights(*m_model, y, m_weights.data(), n));
	if (result != ModelInterface::CalculationSuccess)
		return result;
	m_residualNorm = WRMSNorm(r);
	return ModelInterface::CalculationSuccess;
}


double IntegratorImplicitEuler::WRMSNorm(const double * v) const {
	const double * w = m_weights.data();
	double sum = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		const double x = v[i]*w[i];
		sum += x*x;
	}
	// Dividing by the number of unknowns keeps the norm independent of the system size. Weighted
	// entries 3 and 4 give sqrt(25/2), about 3.54; an empty system gives 0 instead of a division
	// by zero.
	return m_n > 0 ? std::sqrt(sum/m_n) : 0;
}


// *** Stepping ***

void IntegratorImplicitEuler::recoverableModelError() {
	if (progressMessageWanted(3))
		KOR::KOR_Message("Recoverable error in model evaluation, reducing time step.", KOR::MSG_WARNING,
						 "[IntegratorImplicitEuler::step]", 3);
	decreaseTimeStepNonLinearFailure();
}


void IntegratorImplicitEuler::restart() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::step]";
	// Clearing the request first makes the restart happen once, at the beginning of the step that
	// follows it.
	m_restartRequested = false;
	// the derivatives at the current state with the model's present inputs start the predictor
	++m_statNumRHSEvals;
	// Fills m_ydot for the state in m_y, so this has to run before step() exchanges the vectors.
	restartDerivatives(*m_model, m_t, m_y.data(), m_ydot.data(), FUNC_ID);
	if (m_restartStepSize > 0)
		m_dtNext = m_restartStepSize;
	// The existing setup and its convergence rate stem from before the restart, so neither is
	// carried over.
	m_forceJacUpdate = true;
	m_convRate = 1;
	KOR::KOR_Message(KOR::FormatString("Restarting Implicit Euler integrator at t = %1 s.\n").arg(m_t),
					 KOR::MSG_PROGRESS, FUNC_ID, 3);
}


int IntegratorImplicitEuler::step() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::step]";
	if (m_restartRequested)
		restart();
	if (m_model->renewNewtonMatrixEveryStep() || m_model->renewJacobianEveryStep())
		m_forceJacUpdate = true;
	// The exchange happens once per step, outside the loop. Every attempt then starts from the
	// same m_yn and m_ydotn, while m_y and m_ydot are scratch storage that the next predictor
	// overwrites.
	m_y.swap(m_yn);
	m_ydot.swap(m_ydotn);
	m_growthLimit = 10;
	const unsigned int n = m_n;
	bool reachesStopTime = false;

	for (;;) {
		m_attemptNewtonIters = 0;
		// Just m_dt is shortened for the stop time; m_dtNext keeps the full proposal. With t = 95,
		// a proposal of 10 and a stop time of 100, the step is 5 and the proposal stays 10. A stop
		// time of 0 means none.
		m_dt = m_dtNext;
		// a stop time shortens the step that would pass it
		reachesStopTime = m_stopTime != 0 && m_t < m_stopTime && m_t + m_dt > m_stopTime;
		if (reachesStopTime)
			m_dt = m_stopTime - m_t;
		// Backward Euler evaluates at the end of the step, and the end moves with each new step
		// size, so the time is set again for every attempt.
		if (handleErrors(m_model->setTime(m_t + m_dt)) != ModelInterface::CalculationSuccess) {
			recoverableModelError();
			continue;
		}

		// predictor
		const double * yn = m_yn.data();
		const double * ydotn = m_ydotn.data();
		double * y = m_y.data();
		double * yPred = m_yPred.data();
		for (unsigned int i = 0; i < n; ++i) {
			// The slope m_ydotn is that of the last accepted step, or the model's derivative after
			// init() or a restart. yPred keeps the start value because Newton iterations change y
			// and errorTest() needs the difference.
			y[i] = yn[i] + m_dt*ydotn[i];
			yPred[i] = y[i];
		}
		ModelInterface::CalculationResult result;
		{
			ScopedTimer timer(TIMER_FEVAL);
			result = evaluateModel();
		}
		if (result != ModelInterface::CalculationSuccess) {
			recoverableModelError();
			continue;
		}
		writeIterationStats(0, 0, 0);

		// At the predictor the residual equals dt*(ydotn - f), so a huge norm means the slope
		// changes too much over this step. Halving now saves a linear solver setup.
		if (m_residualNorm > MAX_PREDICTOR_RESIDUAL) {
			if (progressMessageWanted(3))
				KOR::KOR_Message(KOR::FormatString("Reducing time step, residual of extrapolation was  %1.")
								 .arg(m_residualNorm), KOR::MSG_WARNING, FUNC_ID, 3);
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		const int tryResult = tryStep();
		if (tryResult == 0) {
			if (errorTest())
				break;
		}
		else if (tryResult == 1) {
			// m_dtNext is untouched, so the same step size is tried again. With the forced setup
			// the Newton iteration cannot return 1 again, which keeps this from looping. If the
			// predictor fails first, the flag survives, because tryStep() is what clears it.
			m_forceJacUpdate = true;
		}
		else if (tryResult == 4) {
			recoverableModelError();
		}
		else {
			decreaseTimeStepNonLinearFailure();
		}
	}

	adjustTimeStep();
	// a step to the stop time ends exactly there
	m_t = reachesStopTime ? m_stopTime : m_t + m_dt;
	++m_statNumSteps;
	return 1;
}


int IntegratorImplicitEuler::tryStep() {
	m_setupInAttempt = false;
	// The decision must be taken before the flag is cleared; newtonIteration() may raise it again
	// for the next attempt.
	m_jacUpdateDecided = determineJacobianUpdate();
	m_forceJacUpdate = false;
	if (m_jacUpdateDecided) {
		{
			ScopedTimer timer(TIMER_LS_SETUP);
			// evaluateModel() has just run at the predictor, so y and ydot match each other and
			// the matrix belongs to the new time.
			m_lesSolver->setup(m_y.data(), m_ydot.data(), nullptr, m_dt);
		}
		++m_statNumJacSetups;
		m_setupInAttempt = true;
		m_stepsSinceJac = 0;
		// The old rate was measured with the previous matrix and says nothing about this one.
		m_convRate = 1;
		m_dtJac = m_dt;
	}
	const int result = newtonIteration();
	if (result == 0) {
		const unsigned int n = m_n;
		const double * y = m_y.data();
		const double * yn = m_yn.data();
		double * ydot = m_ydot.data();
		const double dtInv = 1.0/m_dt;
		for (unsigned int i = 0; i < n; ++i)
			ydot[i] = (y[i] - yn[i])*dtInv;
	}
	return result;
}


bool IntegratorImplicitEuler::determineJacobianUpdate() const {
	// The first ever Newton solve has no matrix to reuse, and a positive mode asks for a setup in
	// every attempt.
	if (m_statNumNewtonIters == 0 || m_jacUpdateMode > 0 || m_forceJacUpdate)
		return true;
	const double ratio = m_dt/m_dtJac;
	// A setup made for step size 1 serves sizes from about 0.77 to 1.3. Both quotients are tested
	// so that shrinking and growing count alike.
	if (ratio > MAX_STEP_RATIO || m_dtJac/m_dt > MAX_STEP_RATIO)
		return true;
	// At an unchanged step size even an old setup stays in use; it is then replaced when the
	// Newton iteration fails with it.
	return m_stepsSinceJac > MAX_SOLVES_PER_SETUP && ratio != 1;
}


int IntegratorImplicitEuler::newtonIteration() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::newtonIteration]";
	const unsigned int n = m_n;
	double * y = m_y.data();
	double * delta = m_delta.data();
	const double * r = m_residual.data();
	double previousResidualNorm = m_residualNorm;
	// With 1 as the previous norm, the first correction rate is simply the norm of the first
	// correction.
	double previousDeltaNorm = 1;

	for (;;) {
		for (unsigned int i = 0; i < n; ++i)
			delta[i] = -r[i];
		{
			ScopedTimer timer(TIMER_LS_SOLVE);
			m_lesSolver->solve(delta);
		}
		++m_statNumNewtonIters;
		++m_attemptNewtonIters;
		// a correction of a setup for another step size
		if (m_dtJac != m_dt) {
			// The matrix holds I - dtJac*J while the step needs I - dt*J. Where the J term
			// dominates, the solution is off by the factor dt/dtJac, which this scaling removes. A
			// setup for 0.1 used at 0.125 gives 0.8.
			const double scale = m_dtJac/m_dt;
			for (unsigned int i = 0; i < n; ++i)
				delta[i] *= scale;
		}
		const double deltaNorm = WRMSNorm(delta);
		if (deltaNorm > MAX_CORRECTION_NORM) {
			++m_statNumDivergences;
			if (progressMessageWanted(3))
				KOR::KOR_Message(KOR::FormatString("Diverging (delta t ratio = %1), residual/delta norms have become too large!")
								 .arg(m_dt/m_dtJac), KOR::MSG_WARNING, FUNC_ID, 3);
			// The correction has not been added to y yet. A reused matrix is blamed first, so the
			// caller retries with a new setup; after a fresh one the step size must shrink.
			return m_setupInAttempt ? 2 : 1;
		}

		for (unsigned int i = 0; i < n; ++i)
			y[i] += delta[i];
		const double crateDelta = deltaNorm/previousDeltaNorm;
		// A rate needs two corrections, so the first iteration uses the one carried over from
		// earlier solves. The factor 0.3 lets a bad rate fade gradually instead of being dropped
		// after one good iteration.
		if (m_attemptNewtonIters >= 2)
			m_convRate = std::max(0.3*m_convRate, crateDelta);
		const double x = m_convRate < 1 ? m_convRate*deltaNorm : deltaNorm;
		// With the coefficient 0.1, x may be at most 0.2. After a fresh setup a first correction
		// of 0.5 gives 2.5 and continues; a second of 0.1 gives the rate max(0.3, 0.2) = 0.3, x =
		// 0.03 and 0.15, which converges. A norm that is not a number never passes.
		if (0.5*x/m_nonlinConvCoef <= 1) {
			// The residual is not evaluated again after the last correction, so its rate is shown
			// as 0.
			writeIterationStats(0, deltaNorm, crateDelta);
			// Counts converged solves, including those whose result errorTest() then rejects.
			++m_stepsSinceJac;
			return 0;
		}

		if (m_attemptNewtonIters >= m_maxNonLinIters) {
			++m_statNumConvFails;
			m_attemptNewtonIters = 0;
			if (!m_setupInAttempt) {
				m_forceJacUpdate = true;
				if (progressMessageWanted(3))
					KOR::KOR_Message(KOR::FormatString("Too many Newton iterations (delta t ratio = %1), but we retry with "
						"Jacobian computed for predicted solution!").arg(m_dt/m_dtJac), KOR::MSG_WARNING, FUNC_ID, 3);
				return 1;
			}
			if (progressMessageWanted(3))
				KOR::KOR_Message("Too many Newton iterations, reducing time step!", KOR::MSG_WARNING, FUNC_ID, 3);
			return 3;
		}

		ModelInterface::CalculationResult result;
		{
			ScopedTimer timer(TIMER_FEVAL);
			result = evaluateModel();
		}
		if (result != ModelInterface::CalculationSuccess)
			return 4;
		const double crateRes = m_residualNorm/previousResidualNorm;
		writeIterationStats(crateRes, deltaNorm, crateDelta);

		// Both rates must exceed 1, so one growing norm alone is tolerated. Since the iteration
		// limit is checked earlier, this test is reached with m_maxNonLinIters of 5 or more.
		if (m_attemptNewtonIters > 3 && crateRes > 1 && crateDelta > 1) {
			if (progressMessageWanted(3))
				KOR::KOR_Message(KOR::FormatString("Diverging (delta t ratio = %1)!").arg(m_dt/m_dtJac),
								 KOR::MSG_WARNING, FUNC_ID, 3);
			++m_statNumDivergences;
			return m_setupInAttempt ? 2 : 1;
		}

		// The residual and ydot were just renewed at this iterate, so the new matrix fits the next
		// correction, which then needs no scaling.
		if (m_jacUpdateMode == 3 || (m_jacUpdateMode == 2 && m_residualNorm > 0.01)) {
			m_lesSolver->setup(y, m_ydot.data(), nullptr, m_dt);
			++m_statNumJacSetups;
			m_stepsSinceJac = 0;
			m_setupInAttempt = true;
			m_dtJac = m_dt;
		}
		previousDeltaNorm = deltaNorm;
		previousResidualNorm = m_residualNorm;
	}
}


bool IntegratorImplicitEuler::errorTest() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::errorTest()]";
	const unsigned int n = m_n;
	const double * y = m_y.data();
	const double * yPred = m_yPred.data();
	const double * w = m_weights.data();
	double sum = 0;
	double maxError = 0;
	unsigned int maxIndex = 0;
	for (unsigned int i = 0; i < n; ++i) {
		// The explicit predictor and the implicit result err by about the same amount in opposite
		// directions, hence half their difference estimates the error.
		const double weighted = std::fabs(0.5*(y[i] - yPred[i]))*w[i];
		if (weighted > maxError) {
			maxError = weighted;
			maxIndex = i;
		}
		sum += weighted*weighted;
	}
	m_errNorm = n > 0 ? std::sqrt(sum/n) : 0;
	// a norm that is not a number fails as well
	if (m_errNorm < 1)
		return true;

	++m_statNumErrTestFails;
	if (progressMessageWanted(3))
		KOR::KOR_Message(KOR::FormatString("Error test failed with |err| = %1 (max = %2 in element %3).")
						 .arg(m_errNorm).arg(maxError).arg(maxIndex), KOR::MSG_WARNING, FUNC_ID, 3);
	// The size drops to a fifth or less: a norm of 1 would allow 0.41 and is cut to 0.2, a norm of
	// 6 gives about 0.17. For a norm that is not a number, std::min returns 0.2.
	m_dtNext = m_dt*std::min(0.2, 1/(std::sqrt(6*m_errNorm) + 1e-6));
	if (m_t + m_dtNext == m_t)
		throw KOR::Exception("Time step too small (rounding errors occur).", FUNC_ID);
	// A size that has just been reduced must not grow again when this same step is finally
	// accepted.
	m_growthLimit = 1;
	return false;
}


void IntegratorImplicitEuler::adjustTimeStep() {
	double f = std::min(m_growthLimit, 1/(std::sqrt(6*m_errNorm) + 1e-6));
	// An accepted step never lowers the proposal through f; a norm of 0.5 would give 0.58 and
	// becomes 1. Small growth waits because a changed step size makes the current setup less
	// fitting. A norm of 0.01 gives about 4.1 and is applied at once.
	if (f <= 1 || (f < 1.5 && m_stepsSinceJac < MIN_SOLVES_FOR_SMALL_GROWTH))
		f = 1;
	m_dtNext = std::min(f*m_dtNext, m_dtMax);
}


void IntegratorImplicitEuler::decreaseTimeStepNonLinearFailure() {
	// Halves the size actually tried, which may have been shortened to the stop time.
	m_dtNext = 0.5*m_dt;
	if (m_t + m_dt == m_t)
		throw KOR::Exception("Time step too small (rounding errors occur).",
							 "[IntegratorImplicitEuler::decreaseTimeStepNonLinearFailure]");
}


const double * IntegratorImplicitEuler::yOut(double t) const {
	if (t == m_t)
		return m_y.data();
	// Uses the start state and size of the last accepted step: with m_t = 10 and m_dt = 2, t = 9
	// yields the midpoint. The result buffer is overwritten by the next interpolation.
	interpolateLinear(m_t, m_dt, t, m_yn.data(), m_y.data(), m_yOut.data(), m_n);
	return m_yOut.data();
}


// *** Statistics and metrics ***

void IntegratorImplicitEuler::writeIterationStats(double crateRes, double deltaNorm, double crateDelta) {
	if (!progressMessageWanted(3))
		return;
	const char * const FUNC_ID = "[IntegratorImplicitEuler::writeIterationStats]";
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out << std::left;
	// The column titles appear until the first Newton iteration has been counted.
	if (m_statNumSteps == 0 && m_statNumNewtonIters == 0) {
		out << std::setw(6) << "Steps " << std::setw(7) << "TIters " << std::setw(11) << "t_{n+1} "
			<< std::setw(11) << "dt " << std::setw(7) << "NIters " << std::setw(7) << "NItJac "
			<< std::setw(13) << "NStepsJac " << std::setw(13) << "JacCurrent " << std::setw(12) << "ResNorm "
			<< std::setw(12) << "CRateRes " << std::setw(12) << "DeltaNorm " << std::setw(14) << "CRateDelta " << '\n';
		KOR::KOR_Message(out.str(), KOR::MSG_PROGRESS, FUNC_ID, 3);
		out.str(std::string());
	}
	out << std::setw(6) << m_statNumSteps << std::setw(7) << m_statNumNewtonIters
		<< std::setw(11) << KOR::Time::format_time_difference(m_t + m_dt)
		<< std::setw(11) << m_dt << std::setw(7) << m_attemptNewtonIters << std::setw(7) << m_nItJac
		<< std::setw(13) << m_stepsSinceJac << std::setw(13) << (m_jacUpdateDecided ? "true" : "false")
		<< std::setprecision(3)
		<< std::setw(12) << m_residualNorm << std::setw(12) << crateRes << std::setw(12) << deltaNorm
		<< std::setw(14) << crateDelta << '\n';
	KOR::KOR_Message(out.str(), KOR::MSG_PROGRESS, FUNC_ID, 3);
}


void IntegratorImplicitEuler::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	m_statsFile = openStatisticsFile(logDir, "integrator_ImplicitEuler_stats.tsv", doRestart,
									 "[IntegratorImplicitEuler::writeStatisticsHeader]");
	// A continued run appends to rows that already have their header.
	if (m_statsFile == nullptr || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	out << std::right
		<< std::setw(25) << "Time [s]" << '\t'
		<< std::setw(10) << "Steps" << '\t'
		<< std::setw(10) << "RhsEvals" << '\t'
		<< std::setw(11) << "NJacEvals" << '\t'
		<< std::setw(8) << "NIters" << '\t'
		<< std::setw(11) << "NDiverged" << '\t'
		<< std::setw(11) << "NConvFails" << '\t'
		<< std::setw(11) << "NErrFails" << '\t'
		<< std::setw(14) << "StepSize [s]" << '\n';
	out.flush();
}


void IntegratorImplicitEuler::writeStatistics() {
	if (m_statsFile == nullptr)
		return;
	// Column order and widths must stay in step with writeStatisticsHeader().
	std::string row;
	appendFixed(row, m_t, 4, 25);
	row += '\t';
	appendCount(row, m_statNumSteps, 10);
	row += '\t';
	appendCount(row, m_statNumRHSEvals, 10);
	row += '\t';
	appendCount(row, m_statNumJacSetups, 11);
	row += '\t';
	appendCount(row, m_statNumNewtonIters, 8);
	row += '\t';
	appendCount(row, m_statNumDivergences, 11);
	row += '\t';
	appendCount(row, m_statNumConvFails, 11);
	row += '\t';
	appendCount(row, m_statNumErrTestFails, 11);
	row += '\t';
	appendStepSize(row, m_dt, 8, 6);
	row += '\n';
	writeStatisticsRow(*m_statsFile, row);
}


void IntegratorImplicitEuler::writeMetrics(double wallClockSeconds, std::ostream * metricsFile) {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::writeMetrics]";
	const std::string unit = KOR::Time::suitableTimeUnit(wallClockSeconds);
	// The timer sums start anew with init() while the counters go on, so after a continued run the
	// counts span more than the times do.
	const double tFEval = TimerSum(TIMER_FEVAL);
	const double tSetup = TimerSum(TIMER_LS_SETUP);
	const double tSolve = TimerSum(TIMER_LS_SOLVE);
	// Both ways in which a Newton iteration fails to converge are reported as one number;
	// recoverable model errors are not part of it.
	const unsigned int newtonFails = m_statNumDivergences + m_statNumConvFails;
	auto timed = [&](const char * text, double seconds, unsigned int count) {
		return KOR::FormatString(text).arg(metricsDurationText(seconds, unit))
			.arg(metricsShareText(seconds, wallClockSeconds)).arg(count, 8);
	};
	KOR::KOR_Message(KOR::FormatString("Integrator: Steps                          =                          %1\n")
					 .arg(m_statNumSteps, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Newton iterations              =                          %1\n")
					 .arg(m_statNumNewtonIters, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Newton convergence failures    =                          %1\n")
					 .arg(newtonFails, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Integrator: Error test failures            =                          %1\n")
					 .arg(m_statNumErrTestFails, 8), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("Integrator: Function evaluation (Newton)   = %1 (%2 %%)  %3\n", tFEval, m_statNumRHSEvals),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(timed("Integrator: LES setup                      = %1 (%2 %%)  %3\n", tSetup, m_statNumJacSetups),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	// Each Newton iteration solves the linear system exactly once, so its counter serves as the
	// number of solves.
	KOR::KOR_Message(timed("Integrator: LES solve                      = %1 (%2 %%)  %3\n", tSolve, m_statNumNewtonIters),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (metricsFile != nullptr) {
		std::ostream & out = *metricsFile;
		out << "IntegratorSteps=" << m_statNumSteps << std::endl;
		out << "IntegratorNewtonConvFails=" << newtonFails << std::endl;
		out << "IntegratorErrorTestFails=" << m_statNumErrTestFails << std::endl;
		out << "IntegratorFunctionEvals=" << m_statNumRHSEvals << std::endl;
		out << "IntegratorTimeFunctionEvals=" << tFEval << std::endl;
		out << "IntegratorLESSetup=" << m_statNumJacSetups << std::endl;
		out << "IntegratorTimeLESSetup=" << tSetup << std::endl;
		out << "IntegratorLESSolve=" << m_statNumNewtonIters << std::endl;
		out << "IntegratorTimeLESSolve=" << tSolve << std::endl;
	}
}

} // namespace STEPRA
