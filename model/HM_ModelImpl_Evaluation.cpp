// Evaluation of the model: time update and time derivatives.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

STEPRA::ModelInterface::CalculationResult ModelImpl::setTime(double t) {
	// Until the evaluation is built, only the time is taken over.
	if (t != m_t) {
		m_t = t;
		m_tChanged = true;
	}
	return CalculationSuccess;
}


STEPRA::ModelInterface::CalculationResult ModelImpl::ydot(double * /*ydot*/) {
	// Until the evaluation is built the model cannot compute derivatives: the run stops.
	return CalculationAbort;
}

} // namespace HYGRION_MODEL
