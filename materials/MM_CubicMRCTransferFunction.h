#ifndef MM_CubicMRCTransferFunctionH
#define MM_CubicMRCTransferFunctionH

namespace MM {

/*! Smooth transition of the moisture storage function near saturation: a cubic
	Theta_l(pl) = c0 + c1*pl + c2*pl^2 + c3*pl^3 on -100 Pa <= pl <= 0, with the quadratic
	q0 + q1*pl + q2*pl^2 as fall-back when the cubic is not usable.
	Fitted by the moisture storage preparation; a plain value type.
*/
class CubicMRCTransferFunction {
public:
	/*! Cubic coefficients (pl in Pa, Theta_l in m3/m3). */
	double	m_c0 = 0;
	double	m_c1 = 0;
	double	m_c2 = 0;
	double	m_c3 = 0;
	/*! Coefficients of the quadratic fall-back. */
	double	m_q0 = 0;
	double	m_q1 = 0;
	double	m_q2 = 0;
	/*! Whether the cubic is usable. */
	bool	m_cubicValid = true;
	/*! Whether the quadratic fall-back is usable. */
	bool	m_quadraticValid = false;
};

} // namespace MM

#endif // MM_CubicMRCTransferFunctionH
