#ifndef STEPRA_IntegratorADIH
#define STEPRA_IntegratorADIH

#include <fstream>
#include <memory>
#include <vector>

#include "STEPRA_IntegratorErrorControlled.h"
#include "STEPRA_ModelInterfaceADI.h"

namespace STEPRA {

class LESADIDirect;

/*! Alternating-direction-implicit (Peaceman-Rachford) integrator for models on structured grids
	(ModelInterfaceADI). A step of size dt is made of two half steps:

		x half step: y* = y_n + dt/2*(f_y(y_n) + f_x(y*))		implicit in x
		y half step: y  = y* + dt/2*(f_x(y*) + f_y(y))			implicit in y

	each solved by modified Newton iterations with the block-tridiagonal line solver
	LESADIDirect (owned) for the active direction (gamma = dt/2). The terms that belong to no
	side (sources) are part of the derivatives of every direction; the explicit parts are taken
	without them (f_y,n = f(y_n) - f_x(y_n), f_x* = f(y*) - f_y(y*)), so that each half step
	counts them once: three model evaluations per step more than the implicit parts need. The local error is estimated
	from the trapezoidal rule (split error ||y - y_n - dt/2*(f + f_n)||) and the change of the
	derivative between steps; a per-direction policy renews the line solver's setups.

	Norms are weighted root-mean-square norms with the weights 1/(relTol*|y_i| + absTol_i) or
	the model's own. A recoverable model error ends the attempt like a Newton failure (halved
	step); an abort throws. step() never returns a failure: failures are thrown. A step that
	would pass m_stopTime (when set and not yet reached) ends exactly at it; m_restartRequested
	restarts at the current state. After every accepted step
	the model's active direction is all directions. No allocation after init().
*/
class IntegratorADI : public IntegratorErrorControlled {
public:
	/*! Directions of the half steps. */
	enum Direction { X = 0, Y = 1 };

	/*! Creates the line solver. */
	IntegratorADI();
	~IntegratorADI() override;

	IntegratorADI(const IntegratorADI &) = delete;
	IntegratorADI & operator=(const IntegratorADI &) = delete;

	/*! "ADI" */
	const char * identifier() const override;
	/*! Binds the model (a ModelInterfaceADI), evaluates the initial state and initialises the
		line solver, the Jacobian and the preconditioner; the linear solver given here is not used.
		Counters and the step size keep their values when called again. Throws on failure
		(function id "[IntegratorADI::init]").
	*/
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One accepted step; returns 1. Failures are thrown. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! The state vector itself at t(); otherwise the linear interpolation over the last step
		(values of the current state after t()).
	*/
	const double * yOut(double t) const override;
	/*! Opens "integrator_ADI_stats.tsv" in logDir: appending without header for a continued run. */
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	/*! Appends the row of the last step. */
	void writeStatistics() override;

	/*! Step size at the last line-solver setup of the x and the y direction. */
	double dtJacUpdateX() const { return m_dtJac[X]; }
	double dtJacUpdateY() const { return m_dtJac[Y]; }

	/*! The owned line solver (the framework hands it to the integrator as its LES solver). */
	LESADIDirect * lesSolver() const { return m_lesSolver.get(); }

	/*! Sets y and computes the derivatives of the active direction, the residual of its half
		step (x: y - y_n - dt/2*(f_y,n + f_x); y: y - y* - dt/2*(f_x* + f_y); all directions: f,
		the residual unchanged), the weights and ||r||. Returns the model's result (success or
		recoverable error); an abort throws.
	*/
	ModelInterface::CalculationResult evaluateModel();
	/*! Weighted root-mean-square norm with the current weights, summed in index order. */
	double WRMSNorm(const std::vector<double> & v) const;
	/*! Line-solver setup when the policy asks for one, then the Newton iteration of the active
		direction; 0 converged (the derivatives evaluated at the result), 1 retry with a forced
		setup, 2 diverged and 3 too many iterations after a setup (the step size is to be
		reduced), 4 recoverable model error.
	*/
	int tryStep();
	/*! True when the line solver is to be set up for the active direction. */
	bool determineJacobianUpdate() const;
	/*! The Newton iteration of the active direction; results as tryStep(). */
	int newtonIteration();
	/*! The error test after both half steps: true when the truncation error is below 1;
		otherwise the next step size is reduced and false returned.
	*/
	bool errorTest();
	/*! Next step size after an accepted step. */
	void adjustTimeStep();
	/*! Halves the step size after a failed attempt; throws when the step no longer changes t. */
	void decreaseTimeStepNonLinearFailure();
	/*! Throws "Aborting simulation (signaled from within model)." for an abort; passes the
		result on otherwise.
	*/
	ModelInterface::CalculationResult handleErrors(ModelInterface::CalculationResult result) const;

	/*! Newton iterations allowed per half step. */
	unsigned int					m_maxNonLinIters = 10;
	/*! Newton convergence coefficient. */
	double							m_nonlinConvCoef = 0.1;
	/*! Setup policy of the line solver: 0 (or negative) reuse with heuristics, 1 every half step,
		2 also within the Newton iteration while ||r|| > 0.01, 3 after every Newton iteration.
	*/
	int								m_jacUpdateMode = 0;
	/*! Largest step size the step-size control proposes, in s. */
	double							m_dtMax = 3600;

	/*! Statistics counters (init() does not reset them); the per-direction ones by Direction. */
	unsigned int					m_statNumSteps = 0;
	unsigned int					m_statNumRHSEvals = 0;
	unsigned int					m_statNumNewtonIters[2] = {0, 0};
	unsigned int					m_statNumDivergences[2] = {0, 0};
	unsigned int					m_statNumConvFails[2] = {0, 0};
	unsigned int					m_statNumJacEvals[2] = {0, 0};
	unsigned int					m_statNumErrTestFails = 0;

	/*! The model and the preconditioner given to init(); not owned. */
	ModelInterfaceADI *				m_model = nullptr;
	PrecondInterface *				m_precond = nullptr;
	/*! Number of unknowns. */
	unsigned int					m_n = 0;
	/*! Time of the last accepted state. */
	double							m_t = 0;
	/*! Step size of the current attempt (after acceptance: of the last step); 0 before the
		first init().
	*/
	double							m_dt = 0;
	/*! Step size of the previous accepted step. */
	double							m_dtPrev = 0;
	/*! Proposed size of the next attempt. */
	double							m_dtNext = 0;
	/*! Growth limit of the step size (10, 1 after an error-test failure within the step). */
	double							m_growthLimit = 10;
	/*! Per direction: step size of the last setup, convergence-rate estimate, converged half
		steps since the setup, and the flags force-update, update-decided and set-up-in-this-half-step.
	*/
	double							m_dtJac[2] = {0, 0};
	double							m_convRate[2] = {1, 1};
	unsigned int					m_stepsSinceJac[2] = {0, 0};
	bool							m_forceJacUpdate[2] = {false, false};
	bool							m_jacUpdateDecided[2] = {true, true};
	bool							m_setupInHalfStep[2] = {false, false};
	/*! Newton iterations of the current half step. */
	unsigned int					m_newtonIters = 0;
	/*! ||r|| of the latest evaluation. */
	double							m_residualNorm = 0;
	/*! Errors of the last error test. */
	double							m_truncError = 0;
	double							m_splitError = 0;
	double							m_residualError = 0;
	/*! Current iterate (after acceptance the new state), last accepted state, result of the x
		half step.
	*/
	std::vector<double>				m_y;
	std::vector<double>				m_yn;
	std::vector<double>				m_yStar;
	/*! Full derivatives at y and at y_n; x derivatives at y, the explicit x part at y*; y
		derivatives at y, the explicit y part at y_n.
	*/
	std::vector<double>				m_f;
	std::vector<double>				m_fn;
	std::vector<double>				m_fx;
	std::vector<double>				m_fxStar;
	std::vector<double>				m_fy;
	std::vector<double>				m_fyn;
	/*! Weights, residual, Newton correction, the vectors of the error estimate, and a work
		vector of derivatives.
	*/
	std::vector<double>				m_weights;
	std::vector<double>				m_residual;
	std::vector<double>				m_delta;
	std::vector<double>				m_s;
	std::vector<double>				m_d;
	std::vector<double>				m_dPrev;
	std::vector<double>				m_e;
	std::vector<double>				m_work;
	/*! Interpolation result. */
	mutable std::vector<double>		m_yOut;
	/*! The line solver (owned). */
	std::unique_ptr<LESADIDirect>	m_lesSolver;
	/*! Statistics file; null until opened. */
	std::unique_ptr<std::ofstream>	m_statsFile;

private:
	/*! The direction of the running half step (the model's active direction). */
	Direction activeDirection() const;
	/*! evaluateModel() timed with FEVAL; true on success, false for a recoverable model error. */
	bool evaluateTimed();
	/*! After the predictor and after both half steps: true, with a warning and the halved step
		size, when ||r|| exceeds 300000.
	*/
	bool residualTooLarge();
	/*! Warning about a recoverable model error and halving of the step size. */
	void recoverableModelError();
	/*! The restart that m_restartRequested asks for: the derivatives at the current state, no
		history in the error estimate, the next step m_restartStepSize (unless 0), new setups of
		the line solver. Throws when the model cannot be evaluated there.
	*/
	void restart();
	/*! A half step of direction d: direction set, residual evaluated, tryStep(); its result. */
	int halfStep(Direction d);
	/*! Derivatives of direction d into f (counted, timed); the direction stays set. */
	ModelInterface::CalculationResult evaluateDirection(ModelInterfaceADI::FluxDirection d, double * f);
	/*! The explicit part of the x half step at the start of a step: f_y,n = f_n - f_x(y_n) at
		time t. The model is left at y_n with all directions active.
	*/
	ModelInterface::CalculationResult explicitPartAtStart();
	/*! The explicit part of the y half step: f_x* = f(y*) - f_y(y*). */
	ModelInterface::CalculationResult explicitPartAtHalfStep();
};

} // namespace STEPRA

#endif // STEPRA_IntegratorADIH
