#ifndef STEPRA_IntegratorErrorControlledH
#define STEPRA_IntegratorErrorControlledH

#include <vector>

#include "STEPRA_IntegratorInterface.h"

namespace STEPRA {

/*! Base of the integrators that control their step size by a local error estimate: holds the
	tolerances and the optional stop time. Implements none of the integrator operations.
*/
class IntegratorErrorControlled : public IntegratorInterface {
public:
	/*! Relative tolerance. */
	double				m_relTol = 1e-5;
	/*! Absolute tolerance of every unknown while m_absTolVec is empty. */
	double				m_absTol = 1e-6;
	/*! Absolute tolerances per unknown; when not empty, one entry per unknown. */
	std::vector<double>	m_absTolVec;
	/*! Time that steps must not pass, in s; 0 means none. */
	double				m_stopTime = 0;
};

} // namespace STEPRA

#endif // STEPRA_IntegratorErrorControlledH
