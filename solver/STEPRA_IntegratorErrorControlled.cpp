/*
 * Supplies derived integrators with error weights, derivatives for a restart and interpolation
 * within a step. The functions keep no results: output goes into caller-owned arrays, and only the
 * weights read members, namely the tolerances.
 */
#include "STEPRA_IntegratorErrorControlled.h"

#include <algorithm>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace STEPRA {

ModelInterface::CalculationResult IntegratorErrorControlled::errorWeights(ModelInterface & model, const double * y,
																		  double * w, unsigned int n) const
{
	if (model.hasErrorWeightsFunction())
		return model.calculateErrorWeights(y, w);
	// A filled vector replaces the scalar tolerance entirely and must hold at least n entries,
	// since its size is not checked.
	if (!m_absTolVec.empty()) {
		const double * absTol = m_absTolVec.data();
		for (unsigned int i = 0; i < n; ++i)
			w[i] = 1.0/(m_relTol*std::fabs(y[i]) + absTol[i]);
	}
	else {
		for (unsigned int i = 0; i < n; ++i)
			w[i] = 1.0/(m_relTol*std::fabs(y[i]) + m_absTol);
	}
	return ModelInterface::CalculationSuccess;
}


void IntegratorErrorControlled::restartDerivatives(ModelInterface & model, double t, const double * y, double * ydot,
												   const char * functionId)
{
	// The state is not sent if setting the time fails. Recoverable errors throw here too.
	if (model.setTime(t) != ModelInterface::CalculationSuccess || model.setY(y) != ModelInterface::CalculationSuccess)
		throw KOR::Exception(KOR::FormatString("Error restarting at t = %1 s: the model cannot take the state.").arg(t),
							 functionId);
	if (model.ydot(ydot) != ModelInterface::CalculationSuccess)
		throw KOR::Exception(KOR::FormatString("Error restarting at t = %1 s: the model cannot compute the time "
											   "derivatives.").arg(t), functionId);
}


void IntegratorErrorControlled::interpolateLinear(double t, double dt, double tOut, const double * yn, const double * y,
												  double * out, unsigned int n)
{
	// With t = 10, dt = 2 and tOut = 9.5, theta is 0.25, so out = 0.25*yn + 0.75*y. dt must not be
	// 0.
	const double theta = (t - std::min(t, tOut))/dt;
	for (unsigned int i = 0; i < n; ++i)
		out[i] = theta*yn[i] + (1 - theta)*y[i];
}

} // namespace STEPRA
