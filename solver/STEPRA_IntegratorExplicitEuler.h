#ifndef STEPRA_IntegratorExplicitEulerH
#define STEPRA_IntegratorExplicitEulerH

#include <fstream>
#include <memory>
#include <vector>

#include "STEPRA_IntegratorInterface.h"
#include "STEPRA_ModelInterface.h"

namespace STEPRA {

/*! Forward Euler integrator with a fixed step size and no error control.

	A step evaluates the derivative at the new time with the old state,
	y(t + dt) = y(t) + dt*f(t + dt, y(t)). The step size is the model's initial step size
	unless set before init(); it never changes. A step that is too large for the model is not
	detected.
*/
class IntegratorExplicitEuler : public IntegratorInterface {
public:
	IntegratorExplicitEuler() = default;

	const char * identifier() const override;
	/*! Binds the model and evaluates the initial state; the LES solver, preconditioner and
		Jacobian are ignored. Resets the sums of all profiling timers.
	*/
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! 1 on success; -2 when a model call reported a recoverable error and -1 for any other
		model failure, with t unchanged.
	*/
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! The state vector itself at t; otherwise the linear interpolation between the previous
		and the current state (values of the current state after t).
	*/
	const double * yOut(double t) const override;
	/*! Opens "integrator_ExplicitEuler_stats.tsv" in logDir. */
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	void writeStatistics() override;
	void writeMetrics(double wallClockSeconds, std::ostream * metricsFile) override;

	/*! Fixed step size in s; 0 until init() takes the model's initial step size. */
	double							m_dt = 0;
	/*! Model given to init(); not owned. */
	ModelInterface *				m_model = nullptr;
	/*! Number of unknowns. */
	unsigned int					m_n = 0;
	/*! Time of the current state. */
	double							m_t = 0;
	/*! Current state. */
	std::vector<double>				m_y;
	/*! Previous state. */
	std::vector<double>				m_yOld;
	/*! Derivative used for the last step. */
	std::vector<double>				m_ydot;
	/*! Interpolation result. */
	mutable std::vector<double>		m_yOut;
	/*! Statistics file; null until opened. */
	std::unique_ptr<std::ofstream>	m_statsFile;
	/*! Completed steps. */
	unsigned int					m_statNumSteps = 0;
	/*! Calls of the model's setY(). */
	unsigned int					m_statNumRHSEvals = 0;

private:
	/*! The step result for a failed model call: -2 for a recoverable error, else -1. */
	static int failure(ModelInterface::CalculationResult result);
};

} // namespace STEPRA

#endif // STEPRA_IntegratorExplicitEulerH
