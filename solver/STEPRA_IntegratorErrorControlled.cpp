#include "STEPRA_IntegratorErrorControlled.h"

#include <algorithm>
#include <cmath>

namespace STEPRA {

ModelInterface::CalculationResult IntegratorErrorControlled::errorWeights(ModelInterface & model, const double * y,
																		  double * w, unsigned int n) const
{
	if (model.hasErrorWeightsFunction())
		return model.calculateErrorWeights(y, w);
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


void IntegratorErrorControlled::interpolateLinear(double t, double dt, double tOut, const double * yn, const double * y,
												  double * out, unsigned int n)
{
	const double theta = (t - std::min(t, tOut))/dt;
	for (unsigned int i = 0; i < n; ++i)
		out[i] = theta*yn[i] + (1 - theta)*y[i];
}

} // namespace STEPRA
