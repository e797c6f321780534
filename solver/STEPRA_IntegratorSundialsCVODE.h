#ifndef STEPRA_IntegratorSundialsCVODEH
#define STEPRA_IntegratorSundialsCVODEH

#include <memory>

#include <sundials/sundials_context.h>

#include "STEPRA_IntegratorErrorControlled.h"

namespace STEPRA {

class IntegratorSundialsCVODEImpl;

/*! The default integrator: CVODE's variable-order, variable-step BDF method with Newton
	iteration, adapted to the framework's interfaces.

	The model supplies the right-hand side (setTime(), setY(), ydot()), optionally error
	weights; the linear equation solver given to init() attaches its CVODE linear-solver module
	to cvodeMem() (and may use sunContext() to create it). A recoverable model error is reported
	as warning and left to CVODE, which retries with a smaller step; any other model error fails
	the step.

	A restart (m_restartRequested of the base) re-initialises CVODE at the current state
	(CVodeReInit: order 1, first step m_restartStepSize or the last step's size).

	Statistics: "integrator_cvode_stats.tsv" in the log directory, the summary lines and keys of
	writeMetrics(), and stats(). The counters keep counting across the re-initialisations that
	m_restartRequested asks for. The profiling timers FEVAL, LS_SETUP and LS_SOLVE are fed by the
	right-hand side and by the linear solvers; init() resets all timer sums.

	The state of CVODE itself cannot be saved with the linked SUNDIALS version: the
	serialisation operations throw.
*/
class IntegratorSundialsCVODE : public IntegratorErrorControlled {
public:
	/*! Selector of stats(). */
	enum StatisticsType {
		NumSteps				= 0,
		NumNonlinIters			= 1,
		NumNonlinConvFails		= 2,
		NumErrTestFails			= 3,
		NumRhsEvals				= 4,
		NumDlsJacEvals			= 5,
		NumDlsRhsEvals			= 6,
		NumSpilsLinIters		= 7,
		NumSpilsConvFails		= 8,
		NumSpilsPrecEvals		= 9,
		NumSpilsPrecSolves		= 10,
		NumSpilsRhsEvals		= 11,
		NumSpilsJtimesEvals		= 12
	};

	IntegratorSundialsCVODE();
	~IntegratorSundialsCVODE() override;

	IntegratorSundialsCVODE(const IntegratorSundialsCVODE &) = delete;
	IntegratorSundialsCVODE & operator=(const IntegratorSundialsCVODE &) = delete;

	/*! "CVODE" */
	const char * identifier() const override;
	/*! Sets CVODE up for the model from (t0, y0): tolerances (or the model's error weights),
		step limits, the Jacobian's and the linear solver's init() (which attaches the solver's
		module) and, for an iterative solver with a preconditioner or a Jacobian, the
		preconditioner and Jacobian-times-vector callbacks. May be called again; everything of an
		earlier call is released first. Throws KOR::Exception on failure, among them
		"Expected valid pointer to LES-solver object." without a linear solver and
		"Invalid size of absTolVec." for fewer than n absolute tolerances.
	*/
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! Exactly one internal CVODE step (towards the model's end time, never past m_stopTime when
		that is set); 1 on success. A failure throws KOR::Exception with CVODE's errors (after
		the model's exception when a callback failed by one), or gives -1 when CVODE reported
		no error.
	*/
	int step() override;
	/*! Time reached by CVODE (0 before init()). */
	double t() const override;
	/*! The model's initial step after init(), afterwards the size of the last step. */
	double dt() const override;
	unsigned int lastOrder() const override;
	/*! The solution vector itself at t(); inside the last step CVODE's interpolation. A time
		after t() by at most 1e-8 s (the output tolerance of the framework) gives the solution at
		t(). Throws "Cannot interpolate values." for other times.
	*/
	const double * yOut(double t) const override;
	/*! Opens "integrator_cvode_stats.tsv" in logDir (after init() only). */
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	/*! Appends the row of the current state; nothing before the first step. */
	void writeStatistics() override;
	void writeMetrics(double wallClockSeconds, std::ostream * metricsFile) override;
	/*! Throw: CVODE's state cannot be saved with the linked SUNDIALS version. */
	std::size_t serializationSize() const override;
	void serialize(void *& dataPtr) const override;
	void deserialize(void *& dataPtr) override;
	/*! After a step that failed by CVODE's error test (CV_ERR_FAILURE) or Newton iteration
		(CV_CONV_FAILURE): CVODE's estimated local errors and error weights of the last attempt,
		its time and step size; after a restart that gained nothing
		(m_restartAfterErrorTestFailure), those of the attempt before the restart.
	*/
	bool failedStep(StepFailure & failure) const override;

	/*! The CVODE memory block, null before init(). */
	void * cvodeMem() const;
	/*! The SUNDIALS context of the CVODE memory, null before init(). Lives as long as the
		integrator.
	*/
	SUNContext sunContext() const;
	/*! At most k steps between two linear-solver setups (0: CVODE's default of 20). After init().
		While the model asks for a new Newton matrix at every step
		(ModelInterface::renewNewtonMatrixEveryStep()), it is set up at every step, and k applies
		again afterwards.
	*/
	void setLinearSetupFrequency(int k);
	/*! At most k steps between two Jacobian evaluations (CVODE's default: 51). After init(),
		with the linear solver attached. While the model asks for a Jacobian at every step
		(ModelInterface::renewJacobianEveryStep()), it is evaluated at every step, and k applies
		again afterwards.
	*/
	void setJacobianEvaluationFrequency(long k);
	/*! A counter as unsigned 32-bit value (see StatisticsType); 0 for an unknown selector, before
		init() and when CVODE cannot tell. The Dls values refer to direct linear solvers, the
		Spils values to Krylov solvers; both count since the linear solver was last initialised
		by CVODE.
	*/
	unsigned int stats(StatisticsType type) const;

	/*! Maximum BDF order. */
	int				m_maxOrder = 5;
	/*! Maximum number of internal steps per call of CVode(). */
	int				m_maxSteps = 100000000;
	/*! Minimum step size in s. */
	double			m_dtMin = 0;
	/*! Maximum step size in s. */
	double			m_dtMax = 3600;
	/*! Maximum Newton iterations per step; 0 keeps CVODE's default. */
	int				m_maxNonLinIters = 0;
	/*! Newton convergence failures within one step before the step fails (each makes the
		Jacobian anew and takes a quarter of the step); 0 keeps CVODE's default (10).
	*/
	int				m_maxConvFails = 0;
	/*! Safety factor of the Newton convergence test; 0 keeps CVODE's default. */
	double			m_nonlinConvCoef = 0;
	/*! Switches on CVODE's BDF stability limit detection. */
	bool			m_stabLimDet = false;
	/*! When CVODE's error test has failed repeatedly, step() starts CVODE again at the last
		time reached, with method order 1 and a step of CVODE's own choice, and tries the step
		once more; the step fails only when that attempt fails too, and then with the errors and
		the account (failedStep()) of the failure before the restart, which gained nothing. So
		there is at most one restart per step call, and a run restarts again only after the
		integrator went on from the last restart by an accepted step. A step of a stiff unknown
		across a kink of its storage function (a point of a storage table) may leave the Newton
		iteration with a correction below the tolerances and a state away from the solution,
		whose rate then differs from the history's by far more than the tolerances admit: no
		smaller step passed the error test within CVODE's seven attempts, while the same state
		with a fresh history went on.
	*/
	bool			m_restartAfterErrorTestFailure = false;

	/*! The implementation record; null before init(). */
	std::unique_ptr<IntegratorSundialsCVODEImpl>	m_impl;

private:
	/*! CVodeReInit() at the last time reached, the counters going on from their values; the
		first step 'stepSize' s (0: CVODE's own choice). False, after an error message, when
		CVODE refuses.
	*/
	bool restart(double stepSize);
	/*! The account of CVODE's last failed attempt (its result 'flag', CV_ERR_FAILURE or
		CV_CONV_FAILURE), read from its memory; false where it cannot tell.
	*/
	bool readFailure(int flag, StepFailure & failure) const;
	/*! Steps of init() after the creation of the record. */
	void setUp(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			   PrecondInterface * precond, JacobianInterface * jacobian);

	/*! The SUNDIALS context, created by the first init(). */
	SUNContext		m_context = nullptr;
};

} // namespace STEPRA

#endif // STEPRA_IntegratorSundialsCVODEH
