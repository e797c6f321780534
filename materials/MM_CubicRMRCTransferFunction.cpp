/*
 * Turns two points of the retention curve and their slopes into the coefficients of a monotone
 * cubic. Unusable input is refused before a coefficient is touched, and m_valid is raised last, so
 * after a refusal older coefficients may remain and only m_valid tells.
 */
#include "MM_CubicRMRCTransferFunction.h"

#include <cmath>

namespace MM {

void CubicRMRCTransferFunction::init(double pl0, double pl1, double theta0, double theta1,
									 double dThetadpl0, double dThetadpl1)
{
	m_valid = false;
	const double values[6] = {pl0, pl1, theta0, theta1, dThetadpl0, dThetadpl1};
	for (double v : values)
		if (!std::isfinite(v))
			return;
	if (!(pl1 > pl0) || !(theta1 > theta0) || !(dThetadpl0 > 0) || !(dThetadpl1 > 0))
		return;

	const double h = theta1 - theta0;
	const double delta = (pl1 - pl0) / h;
	double m0 = 1 / dThetadpl0;
	double m1 = 1 / dThetadpl1;
	// Fritsch-Carlson: end slopes within the circle of radius 3 keep the cubic monotone
	const double alpha = m0 / delta;
	const double beta = m1 / delta;
	const double radius2 = alpha * alpha + beta * beta;
	if (radius2 > 9) {
		// Scales both slopes alike: alpha = beta = 3 gives radius2 18, tau 0.707 and new ratios of
		// 2.12.
		const double tau = 3 / std::sqrt(radius2);
		m0 *= tau;
		m1 *= tau;
	}
	m_theta0 = theta0;
	m_theta1 = theta1;
	m_pl0 = pl0;
	m_m0 = m0;
	m_a2 = (3 * delta - 2 * m0 - m1) / h;
	m_a3 = (m0 + m1 - 2 * delta) / (h * h);
	m_valid = true;
}

} // namespace MM
