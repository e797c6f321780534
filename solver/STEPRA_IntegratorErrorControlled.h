#ifndef STEPRA_IntegratorErrorControlledH
#define STEPRA_IntegratorErrorControlledH

#include <vector>

#include "STEPRA_IntegratorInterface.h"
#include "STEPRA_ModelInterface.h"

namespace STEPRA {

/*! Base of the integrators that control their step size by a local error estimate: holds the
	tolerances, the optional stop time and the request to restart. Implements none of the
	integrator operations.

	Every integrator derived from it ends a step that would pass m_stopTime exactly there (t()
	is then m_stopTime itself), and restarts at its current state when m_restartRequested is
	set: the framework uses both to step to a switch of the model's inputs, not across it.
*/
class IntegratorErrorControlled : public IntegratorInterface {
public:
	/*! The n error weights of state y: the model's own when it offers them (its result is
		returned), otherwise 1/(m_relTol*|y_i| + absTol_i) with m_absTolVec[i], or m_absTol while
		that is empty (success).
	*/
	ModelInterface::CalculationResult errorWeights(ModelInterface & model, const double * y, double * w,
												   unsigned int n) const;

	/*! out := theta*yn + (1 - theta)*y with theta = (t - min(t, tOut))/dt: the linear
		interpolation over a step of size dt from yn to y at time t (y's values after t).
	*/
	static void interpolateLinear(double t, double dt, double tOut, const double * yn, const double * y,
								  double * out, unsigned int n);

	/*! The time derivatives at (t, y) into ydot, with the model's present inputs: the start of
		a restart (m_restartRequested). Throws KOR::Exception ('functionId') when the model cannot
		take the state ("Error restarting at t = %1 s: the model cannot take the state.") or
		compute the derivatives ("... cannot compute the time derivatives.").
	*/
	static void restartDerivatives(ModelInterface & model, double t, const double * y, double * ydot,
								   const char * functionId);

	/*! Relative tolerance. */
	double				m_relTol = 1e-5;
	/*! Absolute tolerance of every unknown while m_absTolVec is empty. */
	double				m_absTol = 1e-6;
	/*! Absolute tolerances per unknown; when not empty, one entry per unknown. */
	std::vector<double>	m_absTolVec;
	/*! Time that steps must not pass, in s; 0 means none. A step that would pass it ends
		exactly at it.
	*/
	double				m_stopTime = 0;
	/*! The next step() first restarts the integration at the current time and state, as at a
		start: a method with a history forgets it (order 1), the derivatives are evaluated anew
		with the model's present inputs, and the linear solver is set up anew. step() clears the
		request.
	*/
	bool				m_restartRequested = false;
	/*! With m_restartRequested: the size of the first step after the restart, in s; 0 keeps
		the size of the last step.
	*/
	double				m_restartStepSize = 0;
};

} // namespace STEPRA

#endif // STEPRA_IntegratorErrorControlledH
