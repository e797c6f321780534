/*
 * Advances the solution by alternating directions: an explicit predictor, a half step implicit in
 * the x fluxes, one implicit in the y fluxes, and an error test over the whole step. After init(),
 * step() repeats its attempt until errorTest() accepts it; a failure either reduces m_dtNext or
 * forces a new matrix setup. The flux direction set on the model is shared state: halfStep()
 * selects it, and the evaluation, the setup decision and the Newton iteration read it back. Setups
 * are kept for each direction and reused over several steps while the step size stays close.
 */
#include "STEPRA_IntegratorADI.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include "STEPRA_JacobianInterface.h"
#include "STEPRA_LESADIDirect.h"
#include "STEPRA_ModelInterfaceADI.h"
#include "STEPRA_PrecondInterface.h"
#include "STEPRA_ScopedTimer.h"
#include "STEPRA_Statistics.h"
#include "sundials_timer.h"

namespace STEPRA {

namespace {

/*! Residual norm after the predictor (or the half steps) above which the step is halved. */
const double MAX_PREDICTOR_RESIDUAL = 300000;
/*! Correction norm above which the Newton iteration is declared divergent. */
const double MAX_CORRECTION_NORM = 10000;
/*! Largest ratio dt/dtJac (and dtJac/dt) for which a direction's setup is reused. */
const double MAX_STEP_RATIO = 1.3;
/*! Converged half steps on one setup after which a changed step size forces a new setup. */
const unsigned int MAX_SOLVES_PER_SETUP = 200;
/*! Converged half steps on one setup before step growth below 1.5 is applied. */
const unsigned int MIN_SOLVES_FOR_SMALL_GROWTH = 20;

} // namespace


IntegratorADI::IntegratorADI() :
	m_lesSolver(new LESADIDirect)
{
	m_relTol = 1e-5;
	m_absTol = 1e-6;
}


IntegratorADI::~IntegratorADI() {
}


const char * IntegratorADI::identifier() const {
	return "ADI";
}


// Binds the integrator to the model and sets up the work vectors. The linear solver passed in is
// ignored, as the integrator works with the LESADIDirect made in the constructor. A model that
// does not implement ModelInterfaceADI is refused, because the half steps need its flux
// directions.
void IntegratorADI::init(ModelInterface * model, double t0, const double * y0, LESInterface * /*lesSolver*/,
						 PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorADI::init]";
	m_model = dynamic_cast<ModelInterfaceADI *>(model);
	if (m_model == nullptr)
		throw KOR::Exception("Invalid model implementation, expected model implementing the interface of "
							 "ModelInterfaceADI.", FUNC_ID);
	m_t = t0;
	m_precond = precond;
	// A step size of 0 means that none was given; the model then proposes one.
	if (m_dt == 0)
		m_dt = m_model->dt0();
	m_dtPrev = m_dtNext = m_dt;

	m_n = m_model->n();
	// y0 may be this integrator's own state (yOut() of a continued run)
	const std::vector<double> initialState(y0, y0 + m_n);
	for (std::vector<double> * v : {&m_y, &m_yn, &m_yStar, &m_f, &m_fn, &m_fx, &m_fxStar, &m_fy, &m_fyn, &m_weights,
									&m_residual, &m_delta, &m_s, &m_d, &m_dPrev, &m_e, &m_work, &m_yOut})
	{
		// New elements are zero. In a first run m_d is therefore zero as well, and the first error
		// test works without a contribution from an earlier step.
		v->resize(m_n, 0.0);
	}
	std::copy(initialState.begin(), initialState.end(), m_y.begin());

	if (m_model->setTime(m_t) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model: failed setting the start time.", FUNC_ID);
	if (m_model->setY(m_y.data()) != ModelInterface::CalculationSuccess)
		throw KOR::Exception("Error initializing the model: failed setting the initial states.", FUNC_ID);
	m_model->ydot(m_f.data());
	++m_statNumRHSEvals;
	if (!m_absTolVec.empty() && m_absTolVec.size() != m_n)
		throw KOR::Exception("Invalid size of absTolVec.", FUNC_ID);

	KOR::KOR_Message(KOR::FormatString("Setting NonlinConvCoef to %1.\n").arg(m_nonlinConvCoef), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Setting MaxNonLinIters to %1.\n").arg(m_maxNonLinIters), KOR::MSG_PROGRESS, FUNC_ID, 1);

	m_lesSolver->init(model, this, precond, jacobian);
	if (jacobian != nullptr)
		jacobian->init(model);
	if (precond != nullptr)
		precond->init(model, this, jacobian);

	// No setup exists yet, but none has to be forced: determineJacobianUpdate() asks for one as
	// long as a direction has no Newton iterations.
	for (int d = 0; d < 2; ++d) {
		m_forceJacUpdate[d] = false;
		m_jacUpdateDecided[d] = true;
		m_stepsSinceJac[d] = 0;
		m_dtJac[d] = m_dt;
	}
}


// *** Evaluation and norms ***

ModelInterface::CalculationResult IntegratorADI::handleErrors(ModelInterface::CalculationResult result) const {
	// An abort ends the simulation by an exception. Any other result goes back to the caller,
	// which answers a failure by trying a smaller step.
	if (result == ModelInterface::CalculationAbort)
		throw KOR::Exception("Aborting simulation (signaled from within model).", "[IntegratorADI::handleErrors]");
	return result;
}


// Everything except FD_X counts as Y, even FD_ALL. The callers run inside a half step, where
// halfStep() has set one of the two directions.
IntegratorADI::Direction IntegratorADI::activeDirection() const {
	return m_model->activeFluxDirection() == ModelInterfaceADI::FD_X ? X : Y;
}


// Evaluates the model at m_y for the active direction and forms the residual of that half step.
// The derivatives go to m_fx, m_fy or m_f according to the direction, so the direction must be set
// before the call. On a recoverable error the residual norm is not renewed.
ModelInterface::CalculationResult IntegratorADI::evaluateModel() {
	const unsigned int n = m_n;
	double * y = m_y.data();
	ModelInterface::CalculationResult result = handleErrors(m_model->setY(y));
	if (result != ModelInterface::CalculationSuccess)
		return result;
	const double halfStep = 0.5*m_dt;
	double * r = m_residual.data();
	const ModelInterfaceADI::FluxDirection direction = m_model->activeFluxDirection();
	if (direction == ModelInterfaceADI::FD_X) {
		result = handleErrors(m_model->ydot(m_fx.data()));
		++m_statNumRHSEvals;
		const double * yn = m_yn.data();
		const double * fyn = m_fyn.data();
		const double * fx = m_fx.data();
		// The x half step takes the y fluxes from the start of the step and the x part at the new
		// state. The residual is zero when y satisfies y = y_n + dt/2*(f_y,n + f_x(y)).
		for (unsigned int i = 0; i < n; ++i)
			r[i] = y[i] - yn[i] - halfStep*(fyn[i] + fx[i]);
	}
	else if (direction == ModelInterfaceADI::FD_Y) {
		result = handleErrors(m_model->ydot(m_fy.data()));
		++m_statNumRHSEvals;
		const double * yStar = m_yStar.data();
		const double * fxStar = m_fxStar.data();
		const double * fy = m_fy.data();
		// The same form for the second half step, which starts from y* with the x fluxes found
		// there.
		for (unsigned int i = 0; i < n; ++i)
			r[i] = y[i] - yStar[i] - halfStep*(fxStar[i] + fy[i]);
	}
	else {
		// The whole derivative has no half step of its own: m_residual keeps its last content, and
		// the norm below is taken of it with the weights at the present y.
		result = handleErrors(m_model->ydot(m_f.data()));
		++m_statNumRHSEvals;
	}
	if (result != ModelInterface::CalculationSuccess)
		return result;

	// The weights follow the current y and must be renewed before the norm, which uses them.
	result = handleErrors(errorWeights(*m_model, y, m_weights.data(), n));
	if (result != ModelInterface::CalculationSuccess)
		return result;
	m_residualNorm = WRMSNorm(m_residual);
	return ModelInterface::CalculationSuccess;
}


// The root of the mean of the squared weighted entries: v = (3, 4) with weights 1 gives
// sqrt(25/2), about 3.54. The mean makes limits independent of the number of unknowns, and an
// empty vector gives 0 instead of a division by zero.
double IntegratorADI::WRMSNorm(const std::vector<double> & v) const {
	const double * w = m_weights.data();
	double sum = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		const double x = v[i]*w[i];
		sum += x*x;
	}
	return m_n > 0 ? std::sqrt(sum/m_n) : 0;
}


// *** Stepping ***

void IntegratorADI::recoverableModelError() {
	if (progressMessageWanted(3))
		KOR::KOR_Message("Recoverable error in model evaluation, reducing time step.", KOR::MSG_WARNING,
						 "[IntegratorADI::step]", 3);
	decreaseTimeStepNonLinearFailure();
}


// Runs one implicit half step from the current m_y. The result is 0 when converged, 1 when the
// step is to be repeated with a new setup, 2 for divergence and 3 for too many iterations in spite
// of a setup made in this half step, and 4 for a recoverable model error.
int IntegratorADI::halfStep(Direction d) {
	m_newtonIters = 0;
	m_model->setActiveFluxDirection(d == X ? ModelInterfaceADI::FD_X : ModelInterfaceADI::FD_Y);
	return evaluateTimed() ? tryStep() : 4;
}


// Evaluates at the state and time the model holds already, so callers set these first. The
// direction stays active afterwards.
ModelInterface::CalculationResult IntegratorADI::evaluateDirection(ModelInterfaceADI::FluxDirection d, double * f) {
	m_model->setActiveFluxDirection(d);
	ScopedTimer timer(TIMER_FEVAL);
	++m_statNumRHSEvals;
	return handleErrors(m_model->ydot(f));
}


ModelInterface::CalculationResult IntegratorADI::explicitPartAtStart() {
	// at y_n and its time: f_y,n = f_n - f_x(y_n), the y fluxes without the other terms
	const unsigned int n = m_n;
	// The model may stand at another time or state by now, so both are set back to the start of
	// the step.
	ModelInterface::CalculationResult result = handleErrors(m_model->setTime(m_t));
	if (result == ModelInterface::CalculationSuccess)
		result = handleErrors(m_model->setY(m_yn.data()));
	if (result == ModelInterface::CalculationSuccess)
		result = evaluateDirection(ModelInterfaceADI::FD_X, m_work.data());
	// Done before the result is checked, so that the whole derivative is active again after a
	// failure too.
	m_model->setActiveFluxDirection(ModelInterfaceADI::FD_ALL);
	if (result != ModelInterface::CalculationSuccess)
		return result;
	const double * fn = m_fn.data();
	const double * fxn = m_work.data();
	double * fyn = m_fyn.data();
	// The model's x derivative includes the terms that belong to no direction. Subtracting it from
	// the whole removes them here, and they enter the x half step once, through f_x.
	for (unsigned int i = 0; i < n; ++i)
		fyn[i] = fn[i] - fxn[i];
	return result;
}


ModelInterface::CalculationResult IntegratorADI::explicitPartAtHalfStep() {
	// at y* (the model holds it after the x half step): f_x* = f(y*) - f_y(y*), the x fluxes
	// without the other terms
	const unsigned int n = m_n;
	ModelInterface::CalculationResult result = handleErrors(m_model->setY(m_yStar.data()));
	if (result == ModelInterface::CalculationSuccess)
		result = evaluateDirection(ModelInterfaceADI::FD_Y, m_work.data());
	// The y part is evaluated into m_work first; the whole derivative goes straight to m_fxStar,
	// from which the y part is then subtracted.
	if (result == ModelInterface::CalculationSuccess)
		result = evaluateDirection(ModelInterfaceADI::FD_ALL, m_fxStar.data());
	if (result != ModelInterface::CalculationSuccess)
		return result;
	const double * fyStar = m_work.data();
	double * fxStar = m_fxStar.data();
	for (unsigned int i = 0; i < n; ++i)
		fxStar[i] -= fyStar[i];
	return result;
}


bool IntegratorADI::evaluateTimed() {
	ScopedTimer timer(TIMER_FEVAL);
	return evaluateModel() == ModelInterface::CalculationSuccess;
}


bool IntegratorADI::residualTooLarge() {
	// Written so that a norm that is not a number fails the comparison and counts as too large.
	if (m_residualNorm <= MAX_PREDICTOR_RESIDUAL)
		return false;
	if (progressMessageWanted(3))
		KOR::KOR_Message(KOR::FormatString("Reducing time step, residual of extrapolation was  %1.").arg(m_residualNorm),
						 KOR::MSG_WARNING, "[IntegratorADI::step]", 3);
	decreaseTimeStepNonLinearFailure();
	return true;
}


void IntegratorADI::restart() {
	const char * const FUNC_ID = "[IntegratorADI::step]";
	m_restartRequested = false;
	// the derivatives at the current state with the model's present inputs start the step, and
	// the error estimate has no step before it
	m_model->setActiveFluxDirection(ModelInterfaceADI::FD_ALL);
	++m_statNumRHSEvals;
	restartDerivatives(*m_model, m_t, m_y.data(), m_f.data(), FUNC_ID);
	// step() swaps m_d into m_dPrev right after the restart, so these zeros become the previous
	// step's term in errorTest().
	std::fill(m_d.begin(), m_d.end(), 0.0);
	if (m_restartStepSize > 0)
		m_dt = m_dtNext = m_restartStepSize;
	for (int d = 0; d < 2; ++d)
		m_forceJacUpdate[d] = true;
	KOR::KOR_Message(KOR::FormatString("Restarting ADI integrator at t = %1 s.\n").arg(m_t), KOR::MSG_PROGRESS,
					 FUNC_ID, 3);
}


// Takes one accepted step and returns 1; a step that cannot be completed ends in an exception. The
// loop body is one attempt, and a failed attempt leaves y_n, f_n and the time m_t untouched, so
// the next one starts from the same point.
int IntegratorADI::step() {
	if (m_restartRequested)
		restart();
	if (m_model->renewNewtonMatrixEveryStep() || m_model->renewJacobianEveryStep())
		for (int d = 0; d < 2; ++d)
			m_forceJacUpdate[d] = true;
	// The swaps make the last result the start of this step without copying. What m_y and m_d hold
	// afterwards is outdated and is overwritten by the predictor and the error test.
	m_y.swap(m_yn);
	m_f.swap(m_fn);
	m_d.swap(m_dPrev);
	m_dtPrev = m_dt;
	// A step may grow at most tenfold. errorTest() lowers the limit to 1 after a failure, so that
	// the step following a rejected attempt is not enlarged at once.
	m_growthLimit = 10;
	const unsigned int n = m_n;
	bool reachesStopTime = false;
	bool explicitPartReady = false;

	for (;;) {
		if (!explicitPartReady) {
			if (explicitPartAtStart() != ModelInterface::CalculationSuccess) {
				recoverableModelError();
				continue;
			}
			// This part depends on the start of the step and not on its size, so repeated attempts
			// reuse it.
			explicitPartReady = true;
		}
		// Here the reduction made by a failed attempt takes effect.
		m_dt = m_dtNext;
		// a stop time shortens the step that would pass it
		reachesStopTime = m_stopTime != 0 && m_t < m_stopTime && m_t + m_dt > m_stopTime;
		// At t = 95 with dt = 10 and a stop time of 100 the step becomes 5. m_dtNext stays 10, so
		// the step size is not lost by the short step.
		if (reachesStopTime)
			m_dt = m_stopTime - m_t;
		// The stop time itself is passed on, since m_t plus the difference could miss it by
		// rounding.
		if (handleErrors(m_model->setTime(reachesStopTime ? m_stopTime : m_t + m_dt)) != ModelInterface::CalculationSuccess) {
			recoverableModelError();
			continue;
		}

		// predictor, evaluated for the direction active now
		const double * yn = m_yn.data();
		const double * fn = m_fn.data();
		double * y = m_y.data();
		// An explicit Euler step over the whole dt gives the starting values of the x half step.
		for (unsigned int i = 0; i < n; ++i)
			y[i] = yn[i] + m_dt*fn[i];
		if (!evaluateTimed()) {
			recoverableModelError();
			continue;
		}
		if (residualTooLarge())
			continue;

		bool failed = false;
		// X must come first, because the y half step is built on y* and on the x fluxes there.
		for (Direction d : {X, Y}) {
			int tryResult = halfStep(d);
			if (tryResult == 0 && d == X) {
				// m_y goes on as the iterate of the y half step, so y* needs its own copy for the
				// residual.
				std::copy(m_y.begin(), m_y.end(), m_yStar.begin());
				if (explicitPartAtHalfStep() != ModelInterface::CalculationSuccess)
					tryResult = 4;
			}
			if (tryResult == 1) {
				// m_dtNext is not changed here: the attempt is repeated with the same step size
				// and a new matrix.
				m_forceJacUpdate[d] = true;
			}
			else if (tryResult == 4) {
				recoverableModelError();
			}
			else if (tryResult != 0) {
				// The matrix was already set up in this half step, so only a smaller step can
				// help.
				decreaseTimeStepNonLinearFailure();
			}
			if (tryResult != 0) {
				failed = true;
				break;
			}
		}
		if (failed)
			continue;

		// The whole derivative at the new state is needed by the error test, and the next step
		// takes it over as its f_n.
		m_model->setActiveFluxDirection(ModelInterfaceADI::FD_ALL);
		if (!evaluateTimed()) {
			recoverableModelError();
			continue;
		}
		if (residualTooLarge())
			continue;
		if (errorTest())
			break;
	}

	adjustTimeStep();
	// Setting the exact stop time makes m_t < m_stopTime false, so the following step is no longer
	// shortened.
	m_t = reachesStopTime ? m_stopTime : m_t + m_dt;
	++m_statNumSteps;
	return 1;
}


int IntegratorADI::tryStep() {
	const Direction d = activeDirection();
	m_setupInHalfStep[d] = false;
	// The decision comes before the force flag is cleared, since the flag is one of its inputs.
	m_jacUpdateDecided[d] = determineJacobianUpdate();
	if (m_jacUpdateDecided[d]) {
		m_forceJacUpdate[d] = false;
		{
			ScopedTimer timer(TIMER_LS_SETUP);
			// y and the derivatives belong together, because halfStep() has evaluated the model at
			// this y. The factor is half the step size, as in the residual.
			m_lesSolver->setup(m_y.data(), d == X ? m_fx.data() : m_fy.data(), nullptr, 0.5*m_dt);
		}
		++m_statNumJacEvals[d];
		m_setupInHalfStep[d] = true;
		m_stepsSinceJac[d] = 0;
		// A rate observed with the old matrix says nothing about the new one; 1 stands for no
		// known convergence.
		m_convRate[d] = 1;
		m_dtJac[d] = m_dt;
	}
	const int result = newtonIteration();
	if (result != 0)
		return result;
	// newtonIteration() returns right after its last correction. This evaluation brings the model
	// and the derivatives to the final y, which explicitPartAtHalfStep() builds on.
	return evaluateTimed() ? 0 : 4;
}


bool IntegratorADI::determineJacobianUpdate() const {
	const Direction d = activeDirection();
	if (m_statNumNewtonIters[d] == 0 || m_jacUpdateMode > 0 || m_forceJacUpdate[d])
		return true;
	// With a setup made for dt = 1, a step of 1.25 reuses it and 1.4 does not. Neither does 0.75,
	// since 1/0.75 is about 1.33.
	const double ratio = m_dt/m_dtJac[d];
	if (ratio > MAX_STEP_RATIO || 1/ratio > MAX_STEP_RATIO)
		return true;
	return m_stepsSinceJac[d] > MAX_SOLVES_PER_SETUP && ratio != 1;
}


// Solves for the zero of the residual with the matrix of the last setup, which may come from an
// earlier step. m_residual must belong to m_y on entry. A failure with an old matrix returns 1 and
// so earns a second try; one with a matrix from this half step returns 2 or 3.
int IntegratorADI::newtonIteration() {
	const char * const FUNC_ID = "[IntegratorADI::newtonIteration]";
	const Direction d = activeDirection();
	const unsigned int n = m_n;
	double * y = m_y.data();
	double * delta = m_delta.data();
	const double * r = m_residual.data();
	double previousResidualNorm = m_residualNorm;
	double previousDeltaNorm = 1;

	for (;;) {
		for (unsigned int i = 0; i < n; ++i)
			delta[i] = -r[i];
		{
			ScopedTimer timer(TIMER_LS_SOLVE);
			m_lesSolver->solve(delta);
		}
		++m_newtonIters;
		++m_statNumNewtonIters[d];
		// a correction of a setup for another step size
		if (m_dtJac[d] != m_dt) {
			// A matrix set up for dt = 2 and used at 1.6 gives a factor of 1.25. This corrects the
			// parts where the Jacobian term outweighs the identity.
			const double scale = m_dtJac[d]/m_dt;
			for (unsigned int i = 0; i < n; ++i)
				delta[i] *= scale;
		}
		const double deltaNorm = WRMSNorm(m_delta);
		// Checked before y is changed, so a huge correction is never applied.
		if (deltaNorm > MAX_CORRECTION_NORM) {
			++m_statNumDivergences[d];
			if (progressMessageWanted(3))
				KOR::KOR_Message(KOR::FormatString("Diverging (delta t ratio = %1), residual/delta norms have become too large!")
								 .arg(m_dt/m_dtJac[d]), KOR::MSG_WARNING, FUNC_ID, 3);
			return m_setupInHalfStep[d] ? 2 : 1;
		}

		for (unsigned int i = 0; i < n; ++i)
			y[i] += delta[i];
		const double crateDelta = deltaNorm/previousDeltaNorm;
		// The first correction has no predecessor and is divided by the starting value 1, so a
		// rate exists from the second iteration on. The old rate fades by 0.3 per iteration, which
		// keeps one lucky correction from making the rate look too good.
		if (m_newtonIters >= 2)
			m_convRate[d] = std::max(0.3*m_convRate[d], crateDelta);
		// The rate times the last correction estimates the error that is left. Without a rate
		// below 1 the correction itself is used. With rate 0.2, correction 0.1 and coefficient 0.1
		// the test value is 0.5*0.02/0.1 = 0.1, which passes.
		const double x = m_convRate[d] < 1 ? m_convRate[d]*deltaNorm : deltaNorm;
		if (0.5*x/m_nonlinConvCoef <= 1) {
			// Counts converged half steps, not iterations; the reuse of the setup and small step
			// growth depend on it.
			++m_stepsSinceJac[d];
			return 0;
		}

		if (m_newtonIters >= m_maxNonLinIters) {
			++m_statNumConvFails[d];
			m_newtonIters = 0;
			if (!m_setupInHalfStep[d]) {
				m_forceJacUpdate[d] = true;
				if (progressMessageWanted(3))
					KOR::KOR_Message(KOR::FormatString("Too many Newton iterations (delta t ratio = %1), but we retry with "
						"Jacobian computed for predicted solution!").arg(m_dt/m_dtJac[d]), KOR::MSG_WARNING, FUNC_ID, 3);
				return 1;
			}
			if (progressMessageWanted(3))
				KOR::KOR_Message("Too many Newton iterations, reducing time step!", KOR::MSG_WARNING, FUNC_ID, 3);
			return 3;
		}

		// Renews m_residual at the corrected y; r points to it, so the next pass uses the new
		// values.
		if (!evaluateTimed())
			return 4;
		const double crateRes = m_residualNorm/previousResidualNorm;

		// Both the residual and the correction must have grown, and not in the first three
		// iterations, as a single increase there may still turn into convergence.
		if (m_newtonIters > 3 && crateRes > 1 && crateDelta > 1) {
			if (progressMessageWanted(3))
				KOR::KOR_Message(KOR::FormatString("Diverging (delta t ratio = %1)!").arg(m_dt/m_dtJac[d]),
								 KOR::MSG_WARNING, FUNC_ID, 3);
			++m_statNumDivergences[d];
			return m_setupInHalfStep[d] ? 2 : 1;
		}

		if (m_jacUpdateMode == 3 || (m_jacUpdateMode == 2 && m_residualNorm > 0.01)) {
			m_lesSolver->setup(y, m_f.data(), nullptr, 0.5*m_dt);
			++m_statNumJacEvals[d];
			m_setupInHalfStep[d] = true;
			m_stepsSinceJac[d] = 0;
			m_dtJac[d] = m_dt;
		}
		previousDeltaNorm = deltaNorm;
		previousResidualNorm = m_residualNorm;
	}
}


// Judges the finished step; m_f must hold the whole derivative at the new y. The estimate adds the
// deviation from the trapezoidal rule, caused by splitting the directions, to a term from the
// change of the derivative against the previous step. The step passes below 1.
bool IntegratorADI::errorTest() {
	const char * const FUNC_ID = "[IntegratorADI::errorTest()]";
	const unsigned int n = m_n;
	const double halfStep = 0.5*m_dt;
	const double ratio = m_dt/m_dtPrev;
	const double * y = m_y.data();
	const double * yn = m_yn.data();
	const double * f = m_f.data();
	const double * fn = m_fn.data();
	const double * dPrev = m_dPrev.data();
	double * s = m_s.data();
	double * d = m_d.data();
	double * e = m_e.data();
	for (unsigned int i = 0; i < n; ++i) {
		s[i] = y[i] - yn[i] - halfStep*(f[i] + fn[i]);
		d[i] = -halfStep*(f[i] - fn[i]);
		e[i] = d[i] - ratio*dPrev[i];
	}
	m_splitError = WRMSNorm(m_s);
	m_residualError = WRMSNorm(m_d)/6;
	m_truncError = m_splitError + WRMSNorm(m_e)/6;
	// an error that is not a number fails as well
	if (m_truncError < 1)
		return true;

	++m_statNumErrTestFails;
	if (progressMessageWanted(3))
		KOR::KOR_Message(KOR::FormatString("Error test failed with |err| = %1.").arg(m_truncError), KOR::MSG_WARNING,
						 FUNC_ID, 3);
	m_dtNext = m_dt*std::min(0.2, 1/(std::cbrt(6*m_truncError) + 1e-6));
	// A step this small no longer changes the time, so the integration could not advance.
	if (m_t + m_dtNext == m_t)
		throw KOR::Exception("Time step too small (rounding errors occur).", FUNC_ID);
	m_growthLimit = 1;
	return false;
}


// Chooses the size of the next step from the error of the accepted one. An error of 1/48 gives
// cbrt(6/48) = 0.5 and so a factor of about 2. The small addend keeps the division finite when the
// error is 0.
void IntegratorADI::adjustTimeStep() {
	double g = std::min(m_growthLimit, 1/(std::cbrt(6*m_truncError) + 1e-6));
	// An accepted step is not followed by a smaller one here. Growth below 1.5 waits until one of
	// the directions has used its setup often enough, since a changed step size can cost a new
	// setup.
	if (g <= 1 || (g < 1.5 && m_stepsSinceJac[X] < MIN_SOLVES_FOR_SMALL_GROWTH
				   && m_stepsSinceJac[Y] < MIN_SOLVES_FOR_SMALL_GROWTH))
	{
		g = 1;
	}
	// Grows from m_dtNext and not from m_dt, which a stop time may have shortened.
	m_dtNext = std::min(g*m_dtNext, m_dtMax);
}


void IntegratorADI::decreaseTimeStepNonLinearFailure() {
	// Halves the step just tried; m_dtNext can be larger than that when a stop time had cut the
	// step.
	m_dtNext = 0.5*m_dt;
	if (m_t + m_dt == m_t)
		throw KOR::Exception("Time step too small (rounding errors occur).",
							 "[IntegratorADI::decreaseTimeStepNonLinearFailure]");
}


// Gives the state at the current time directly and otherwise interpolates linearly over the last
// step. The pointer leads to internal storage whose content changes with further steps or calls,
// so a caller that needs the values longer must copy them.
const double * IntegratorADI::yOut(double t) const {
	if (t == m_t)
		return m_y.data();
	interpolateLinear(m_t, m_dt, t, m_yn.data(), m_y.data(), m_yOut.data(), m_n);
	return m_yOut.data();
}


// *** Statistics ***

void IntegratorADI::writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) {
	m_statsFile = openStatisticsFile(logDir, "integrator_ADI_stats.tsv", doRestart,
									 "[IntegratorADI::writeStatisticsHeader]");
	// A restarted run continues a table that has its head already. Without a stream nothing is
	// written, which writeStatistics() checks as well.
	if (m_statsFile == nullptr || doRestart)
		return;
	std::ostream & out = *m_statsFile;
	writeRightAligned(out, "Time\t", 25);
	writeRightAligned(out, "Steps\t", 10);
	writeRightAligned(out, "RhsEvals\t", 10);
	writeRightAligned(out, "NJacEvals\t", 11);
	writeRightAligned(out, "NIters\t", 8);
	writeRightAligned(out, "NDiverged", 11);
	out << '\t';
	writeRightAligned(out, "NConvFails", 11);
	out << '\t';
	writeRightAligned(out, "NErrFails", 11);
	out << '\t';
	writeRightAligned(out, "TruncError\t", 14);
	writeRightAligned(out, "ResError\t", 11);
	writeRightAligned(out, "SplitError\t", 14);
	writeRightAligned(out, "StepSize [s]", 14);
	out << '\n';
	out.flush();
}


void IntegratorADI::writeStatistics() {
	if (m_statsFile == nullptr)
		return;
	// no tab between the time and the steps, as in the head of the table
	std::string row;
	appendFixed(row, m_t, 4, 25);
	appendCount(row, m_statNumSteps, 10);
	row += '\t';
	appendCount(row, m_statNumRHSEvals, 10);
	row += '\t';
	// The counters are kept for each direction, and the table shows the sum of both.
	appendCount(row, m_statNumJacEvals[X] + m_statNumJacEvals[Y], 11);
	row += '\t';
	appendCount(row, m_statNumNewtonIters[X] + m_statNumNewtonIters[Y], 8);
	row += '\t';
	appendCount(row, m_statNumDivergences[X] + m_statNumDivergences[Y], 11);
	row += '\t';
	appendCount(row, m_statNumConvFails[X] + m_statNumConvFails[Y], 11);
	row += '\t';
	appendCount(row, m_statNumErrTestFails, 11);
	row += '\t';
	appendFixed(row, m_truncError, 4, 14);
	row += '\t';
	appendFixed(row, m_residualError, 4, 11);
	row += '\t';
	appendFixed(row, m_splitError, 4, 14);
	row += '\t';
	appendStepSize(row, m_dt, 8, 6);
	row += '\n';
	writeStatisticsRow(*m_statsFile, row);
}

} // namespace STEPRA
