#ifndef STEPRA_IntegratorImplicitEulerH
#define STEPRA_IntegratorImplicitEulerH

#include <fstream>
#include <memory>
#include <vector>

#include "STEPRA_IntegratorErrorControlled.h"
#include "STEPRA_ModelInterface.h"

namespace STEPRA {

/*! Backward Euler integrator with modified Newton iteration, a local error test on the
	difference between predictor and corrector, step-size control and a policy that reuses the
	setup of the linear solver over many steps.

	A step y(t + dt) = y(t) + dt*f(t + dt, y(t + dt)) starts from the explicit predictor
	y(t) + dt*f(t, y(t)) and solves the residual r = y - y_n - dt*f by Newton iterations with the
	linear solver's M = I - dt_J*J, set up for the step size dt_J; corrections of an older setup
	are scaled by dt_J/dt. The linear solver is set up anew when the policy
	(determineJacobianUpdate()) demands it. Norms are weighted root-mean-square norms with the
	weights 1/(relTol*|y_i| + absTol_i), or the model's own weights.

	A recoverable model error (result 1) during a step attempt ends the attempt: the step size is
	halved and the attempt repeated. An abort (2) throws. step() never returns a failure code:
	all failures are thrown as KOR::Exception. A step that would pass m_stopTime (when set and not
	yet reached) ends exactly at it; m_restartRequested restarts at the current state. init() may be called again for a continued run: the counters go on,
	the first step sets the linear solver up anew.

	No allocation after init(): accepted states are handed over by exchanging vector storage.
*/
class IntegratorImplicitEuler : public IntegratorErrorControlled {
public:
	IntegratorImplicitEuler() = default;

	/*! "Implicit Euler (ODE)" */
	const char * identifier() const override;
	/*! Binds model and linear solver (required), evaluates the initial state, initialises the
		linear solver, the Jacobian and the preconditioner, resets the sums of all timers.
		Counters keep their values. Throws on failure.
	*/
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One accepted step; returns 1. Failures are thrown. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! 1: a step of the backward Euler formula. */
	unsigned int lastOrder() const override { return 1; }
	/*! The state vector itself at t(); otherwise the linear interpolation over the last step
		(values of the current state after t()).
	*/
	const double * yOut(double t) const override;
	/*! Opens "integrator_ImplicitEuler_stats.tsv" in logDir. */
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	void writeStatistics() override;
	void writeMetrics(double wallClockSeconds, std::ostream * metricsFile) override;

	/*! Step size at the last setup of the linear solver. */
	double dtJacUpdate() const { return m_dtJac; }

	/*! Sets y and computes f, the residual r = y - y_n - dt*f, the weights and ||r||. Returns
		the model's result (success or recoverable error); an abort throws.
	*/
	ModelInterface::CalculationResult evaluateModel();
	/*! Weighted root-mean-square norm of v with the current weights, summed in index order. */
	double WRMSNorm(const double * v) const;
	/*! The local error test: true when ||0.5*(y - y_pred)|| < 1; otherwise the next step size
		is reduced and false returned.
	*/
	bool errorTest();
	/*! Newton iteration: 0 converged, 1 retry with a new setup of the linear solver at the same
		step size, 2 diverged and 3 too many iterations after a fresh setup (the step size is to
		be reduced), 4 recoverable model error.
	*/
	int newtonIteration();
	/*! Setup of the linear solver when the policy asks for one, then the Newton iteration; its
		result. On convergence ydot becomes (y - y_n)/dt.
	*/
	int tryStep();
	/*! True when the linear solver is to be set up for the current attempt. */
	bool determineJacobianUpdate() const;
	/*! Next step size after an accepted step. */
	void adjustTimeStep();
	/*! Halves the step size after a failed attempt; throws when the step no longer changes t. */
	void decreaseTimeStepNonLinearFailure();
	/*! Throws "Aborting simulation (signaled from within model)." for an abort; passes the
		result on otherwise.
	*/
	ModelInterface::CalculationResult handleErrors(ModelInterface::CalculationResult result) const;
	/*! Progress messages of the Newton iteration (verbosity 3). */
	void writeIterationStats(double crateRes, double deltaNorm, double crateDelta);

	/*! Newton iterations allowed per step attempt. */
	unsigned int					m_maxNonLinIters = 3;
	/*! Newton convergence coefficient. */
	double							m_nonlinConvCoef = 0.1;
	/*! Setup policy of the linear solver: 0 (or negative) reuse with heuristics, 1 every step
		attempt, 2 also within the Newton iteration while ||r|| > 0.01, 3 after every Newton
		iteration.
	*/
	int								m_jacUpdateMode = 0;
	/*! Largest step size the step-size control proposes, in s. */
	double							m_dtMax = 3600;

	/*! Statistics counters (init() does not reset them). */
	unsigned int					m_statNumSteps = 0;
	unsigned int					m_statNumRHSEvals = 0;
	unsigned int					m_statNumNewtonIters = 0;
	unsigned int					m_statNumConvFails = 0;
	unsigned int					m_statNumErrTestFails = 0;
	unsigned int					m_statNumDivergences = 0;
	unsigned int					m_statNumJacSetups = 0;

	/*! Model and solver objects given to init(); not owned. */
	ModelInterface *				m_model = nullptr;
	LESInterface *					m_lesSolver = nullptr;
	PrecondInterface *				m_precond = nullptr;
	/*! Number of unknowns. */
	unsigned int					m_n = 0;
	/*! Time of the last accepted state. */
	double							m_t = 0;
	/*! Step size of the current attempt (after acceptance: of the last step). */
	double							m_dt = 0;
	/*! Proposed size of the next attempt. */
	double							m_dtNext = 0;
	/*! Step size at the last setup of the linear solver. */
	double							m_dtJac = 0;
	/*! Error norm of the last error test. */
	double							m_errNorm = 0;
	/*! Growth limit of the step size (10, 1 after an error-test failure within the step). */
	double							m_growthLimit = 10;
	/*! The policy decided for a setup in the current attempt. */
	bool							m_jacUpdateDecided = false;
	/*! The linear solver was set up during the current attempt. */
	bool							m_setupInAttempt = false;
	/*! The next attempt must set up the linear solver. */
	bool							m_forceJacUpdate = false;
	/*! Convergence-rate estimate of the Newton iteration. */
	double							m_convRate = 1;
	/*! ||r|| of the latest model evaluation. */
	double							m_residualNorm = 0;
	/*! Newton iterations of the current attempt. */
	unsigned int					m_attemptNewtonIters = 0;
	/*! Printed as NItJac in the iteration statistics; reset by init() only. */
	unsigned int					m_nItJac = 0;
	/*! Converged Newton solves since the last setup of the linear solver. */
	unsigned int					m_stepsSinceJac = 0;
	/*! Current iterate (after acceptance the new state) and its derivative. */
	std::vector<double>				m_y;
	std::vector<double>				m_ydot;
	/*! Last accepted state and its derivative. */
	std::vector<double>				m_yn;
	std::vector<double>				m_ydotn;
	/*! Predictor, residual, Newton correction, error weights. */
	std::vector<double>				m_yPred;
	std::vector<double>				m_residual;
	std::vector<double>				m_delta;
	std::vector<double>				m_weights;
	/*! Interpolation result. */
	mutable std::vector<double>		m_yOut;
	/*! Statistics file; null until opened. */
	std::unique_ptr<std::ofstream>	m_statsFile;

private:
	/*! Warning about a recoverable model error and halving of the step size. */
	void recoverableModelError();
	/*! The restart that m_restartRequested asks for: the derivatives at the current state, the
		next step m_restartStepSize (unless 0), a new setup of the linear solver. Throws when the
		model cannot be evaluated there.
	*/
	void restart();
};

} // namespace STEPRA

#endif // STEPRA_IntegratorImplicitEulerH
