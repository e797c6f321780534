// The solver objects: integrator, linear equation solver, preconditioner and Jacobian, created on first request.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

// Until the solver objects are built, the model creates none: the members stay null and the
// framework uses its defaults.

STEPRA::LESInterface * ModelImpl::lesInterface() {
	return m_lesSolver.get();
}


STEPRA::JacobianInterface * ModelImpl::jacobianInterface() {
	return m_jacobian.get();
}


STEPRA::IntegratorInterface * ModelImpl::integratorInterface() {
	return m_integrator.get();
}


STEPRA::PrecondInterface * ModelImpl::preconditionerInterface() {
	return m_preconditioner.get();
}

} // namespace HYGRION_MODEL
