#ifndef STEPRA_IntegratorRungeKutta45H
#define STEPRA_IntegratorRungeKutta45H

#include <fstream>
#include <memory>
#include <vector>

#include "STEPRA_IntegratorErrorControlled.h"
#include "STEPRA_ModelInterface.h"

namespace STEPRA {

/*! Explicit embedded Runge-Kutta integrator with adaptive step size for non-stiff models:
	the Dormand-Prince 5(4) pair (the fifth-order solution advances, the difference to the
	embedded fourth-order solution estimates the error, the last stage of an accepted step is
	the first stage of the next one) with a proportional-integral step-size controller.

	Uses m_relTol, m_absTol and m_absTolVec of the base; a step that would pass m_stopTime ends
	exactly at it, and m_restartRequested evaluates the first stage anew at the current state.
	All vectors are allocated in init(); accepted steps rotate storage instead of copying.
*/
class IntegratorRungeKutta45 : public IntegratorErrorControlled {
public:
	/*! 'initialStepSize' 0 takes the model's initial step size in init(). */
	explicit IntegratorRungeKutta45(double initialStepSize = 0);

	const char * identifier() const override;
	/*! Binds the model, evaluates the derivatives of the initial state and resets the sums
		of all profiling timers. The LES solver, preconditioner and Jacobian are ignored.
	*/
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! Repeats trial steps with shrinking step size until one passes the error test, none
		beyond m_stopTime; first restarts when m_restartRequested is set.
		Returns 1 after an accepted step; -2 (recoverable model error) or -1 (other model
		failure) when a model evaluation fails, with t unchanged. Throws when rejections shrink
		the step below the resolution of t.
	*/
	int step() override;
	double t() const override { return m_t; }
	/*! Size of the last accepted step. */
	double dt() const override { return m_dt; }
	/*! The state vector itself at t; otherwise the linear interpolation over the last
		accepted step (values of the current state after t).
	*/
	const double * yOut(double t) const override;
	/*! Opens "integrator_RK45_stats.tsv" in logDir. */
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	void writeStatistics() override;
	void writeMetrics(double wallClockSeconds, std::ostream * metricsFile) override;

	/*! setTime(t), setY(y) and ydot(ydot) of the model, stopping at and returning the first
		result other than success.
	*/
	ModelInterface::CalculationResult evaluateModel(double t, const double * y, double * ydot) const;
	/*! One trial step of size h from (m_t, m_y) with k1 = f(m_t, m_y): the stages into
		m_k2 ... m_k7, the fifth-order solution into m_yTrial and the error estimate into m_e.
		Returns false when a model evaluation failed (its result is in m_trialResult).
	*/
	bool trialStep(double h);
	/*! The weighted RMS norm of m_e, at least 1e-20; maxIndex receives the first index of
		the largest term (unchanged when all terms are 0).
	*/
	double errorNorm(unsigned int & maxIndex) const;
	/*! The step-size controller: accepts err <= 1 (m_dt becomes the tried size and m_dtNext
		grows by at most 20, limited to m_dtMax) and returns false; otherwise shrinks m_dtNext to
		no less than 0.2 of its value, counts an error-test failure and returns true.
	*/
	bool adjustStepSize(double err);

	/*! Largest step size the controller proposes, in s. */
	double							m_dtMax = 3600;
	/*! Size of the last accepted step, in s. */
	double							m_dt;
	/*! Size of the next trial step, in s. */
	double							m_dtNext = 0;
	/*! Error norm of the last accepted step. */
	double							m_errPrev = 1e-20;
	/*! Model given to init(); not owned. */
	ModelInterface *				m_model = nullptr;
	/*! Number of unknowns. */
	unsigned int					m_n = 0;
	/*! Time of the current state. */
	double							m_t = 0;
	/*! Current, previous and trial state (the trial state also serves as stage argument). */
	std::vector<double>				m_y;
	std::vector<double>				m_yOld;
	std::vector<double>				m_yTrial;
	/*! Interpolation result. */
	mutable std::vector<double>		m_yOut;
	/*! Stage derivatives; m_k1 holds f at the current state. */
	std::vector<double>				m_k1;
	std::vector<double>				m_k2;
	std::vector<double>				m_k3;
	std::vector<double>				m_k4;
	std::vector<double>				m_k5;
	std::vector<double>				m_k6;
	std::vector<double>				m_k7;
	/*! Error estimate of the trial step. */
	std::vector<double>				m_e;
	/*! Result of the failed evaluation of the last trial step. */
	ModelInterface::CalculationResult	m_trialResult = ModelInterface::CalculationSuccess;
	/*! Statistics file; null until opened. */
	std::unique_ptr<std::ofstream>	m_statsFile;
	/*! Accepted steps. */
	unsigned int					m_statNumSteps = 0;
	/*! Successful model evaluations. */
	unsigned int					m_statNumRHSEvals = 0;
	/*! Rejected trial steps. */
	unsigned int					m_statNumErrTestFails = 0;
};

} // namespace STEPRA

#endif // STEPRA_IntegratorRungeKutta45H
