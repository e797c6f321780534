#include "HM_TimeQuadrature.h"

namespace HYGRION_MODEL {

void TimeQuadratureStep::setup(const double * times, unsigned int q) {
	m_order = q;
	for (unsigned int j = 0; j <= q; ++j)
		m_times[j] = times[j];
	// the Lagrange polynomials L_j of the nodes t_0 ... t_q: Q(t) = sum L_j(t) Q_j, and
	// Q'(t_0) = F_0 gives Q_0 with the slopes L_j'(t_0); as the slopes sum to 0, the step is
	// (F_0 - sum over j >= 2 of L_j'(t_0) (Q_j - Q_1)) / L_0'(t_0)
	const double t0 = times[0];
	double slope0 = 0;
	for (unsigned int m = 1; m <= q; ++m)
		slope0 += 1.0 / (t0 - times[m]);
	m_fluxWeight = 1.0 / slope0;
	m_historyWeights[0] = m_historyWeights[1] = 0;
	for (unsigned int j = 2; j <= q; ++j) {
		double slope = 1.0 / (times[j] - t0);
		for (unsigned int l = 1; l <= q; ++l)
			if (l != j)
				slope *= (t0 - times[l]) / (times[j] - times[l]);
		m_historyWeights[j] = -slope / slope0;
	}
}


void TimeQuadratureStep::interpolationWeights(double t, double * w) const {
	w[0] = 0;
	for (unsigned int j = 1; j <= m_order; ++j) {
		double l = 1;
		for (unsigned int m = 0; m <= m_order; ++m)
			if (m != j)
				l *= (t - m_times[m]) / (m_times[j] - m_times[m]);
		w[j] = l;
	}
}

} // namespace HYGRION_MODEL
