#ifndef MM_CubicRMRCTransferFunctionH
#define MM_CubicRMRCTransferFunctionH

namespace MM {

/*! Reverse transition of the moisture storage function near saturation: a monotone cubic
	Hermite pl(Theta_l) on the interval [m_theta0, m_theta1].
	A plain value type; invalid until fitted.
*/
class CubicRMRCTransferFunction {
public:
	/*! Fits pl(Theta_l) between (theta0, pl0) and (theta1, pl1) with the end slopes 1/g0 and
		1/g1 (g0, g1 the slopes dTheta_l/dpl), both scaled down by the Fritsch-Carlson limit so
		that the cubic is monotone. Stays invalid unless all six values are finite, pl1 > pl0,
		theta1 > theta0, g0 > 0 and g1 > 0.
	*/
	void init(double pl0, double pl1, double theta0, double theta1, double dThetadpl0, double dThetadpl1);
	/*! pl0 + m0*t + a2*t^2 + a3*t^3 with t = Theta_l - theta0, for any Theta_l and without a
		validity test.
	*/
	double pl_Thetal(double Theta_l) const {
		const double t = Theta_l - m_theta0;
		return m_pl0 + t * (m_m0 + t * (m_a2 + t * m_a3));
	}

	/*! The Theta_l interval (m3/m3). */
	double	m_theta0 = 0;
	double	m_theta1 = 0;
	/*! pl at m_theta0 (Pa). */
	double	m_pl0 = 0;
	/*! Start slope dpl/dTheta_l. */
	double	m_m0 = 0;
	/*! Quadratic and cubic coefficients. */
	double	m_a2 = 0;
	double	m_a3 = 0;
	/*! Whether the fit is usable. */
	bool	m_valid = false;
};

} // namespace MM

#endif // MM_CubicRMRCTransferFunctionH
