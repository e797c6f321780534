/*
 * Fits a smooth curve to the storage function between pl = -100 Pa and saturation, and evaluates
 * it. init() must run first; it decides which polynomial Thetal_pl() uses, the cubic having
 * precedence.
 */
#include "MM_CubicMRCTransferFunction.h"

#include <cmath>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>

namespace MM {

void CubicMRCTransferFunction::init(const KOR::LinearSpline & thetalFromPC, double slope0, double theta0) {
	const double s0 = slope0;
	const double T0 = theta0;
	// value at pl = -100 Pa and slope there from the points at pl = -105.9 and -94.406 Pa
	const double T100 = thetalFromPC.value(2);
	// The table runs over log10 of the suction, so value(2) is 100 Pa; the divisor is -105.9 +
	// 94.406, giving the slope over pl.
	const double d = (thetalFromPC.value(std::log10(105.9)) - thetalFromPC.value(std::log10(94.406))) / (-11.494);

	m_c0 = (151 * T100 + 500000 * T0 + 5050 * (101 * s0 + d)) / 500151;
	m_c1 = s0;
	m_c2 = ((333333 * d + 656667 * s0) / 200 + 50 * (T100 - T0)) / 166717;
	m_c3 = ((10001 * d + 9799 * s0) / 200 + (T100 - T0)) / 500151;

	// a stationary point strictly inside (-100 Pa, 0) would make the transition non-monotone
	m_cubicValid = true;
	// Setting the derivative to zero gives x^2 + 2*p*x + q = 0. A double root (D = 0) is only an
	// inflection, so the cubic stays valid.
	const double p = m_c2 / (3 * m_c3);
	const double q = m_c1 / (3 * m_c3);
	const double D = p * p - q;
	if (D > 0) {
		const double r = std::sqrt(D);
		const double x1 = -p + r;
		const double x2 = -p - r;
		if ((x1 > -100 && x1 < 0) || (x2 > -100 && x2 < 0))
			m_cubicValid = false;
	}
	if (!m_cubicValid) {
		// The quadratic meets T100 and slope d at -100 Pa exactly; slope0 is not used.
		m_q0 = ((10000 * T0 - 199 * T100) / 99 - 100 * d) / 99;
		m_q1 = (200 * (T0 - T100) / 99 - 101 * d) / 99;
		m_q2 = ((T0 - T100) / 99 - d) / 99;
		const double vertex = -m_q1 / (2 * m_q2);
		m_quadraticValid = (vertex > 0 || vertex < -100);
	}
}


double CubicMRCTransferFunction::Thetal_pl(double pl) const {
	// No range check: callers keep pl within [-100, 0].
	if (m_cubicValid)
		return m_c0 + pl * (m_c1 + pl * (m_c2 + pl * m_c3));
	if (m_quadraticValid)
		return m_q0 + pl * (m_q1 + pl * m_q2);
	throw KOR::Exception("Invalid moisture transfer spline.", "[CubicMRCTransferFunction::Thetal_pl]");
}

} // namespace MM
