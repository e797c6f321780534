#ifndef MM_CubicRMRCTransferFunctionH
#define MM_CubicRMRCTransferFunctionH

namespace MM {

/*! Reverse transition of the moisture storage function near saturation: a monotone cubic
	Hermite pl(Theta_l) on the interval [m_theta0, m_theta1].
	A plain value type; invalid until fitted.
*/
class CubicRMRCTransferFunction {
public:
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
