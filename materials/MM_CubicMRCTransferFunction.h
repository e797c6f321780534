#ifndef MM_CubicMRCTransferFunctionH
#define MM_CubicMRCTransferFunctionH

namespace KOR {
class LinearSpline;
}

namespace MM {

/*! Smooth transition of the moisture storage function near saturation: a cubic
	Theta_l(pl) = c0 + c1*pl + c2*pl^2 + c3*pl^3 on -100 Pa <= pl <= 0, with the quadratic
	q0 + q1*pl + q2*pl^2 as fall-back when the cubic is not usable.
	Fitted by the moisture storage preparation; a plain value type.
*/
class CubicMRCTransferFunction {
public:
	/*! Fits the transition to the table Theta_l(pC) 'thetalFromPC' at pl = -100 Pa (its value
		and its slope from the points at pl = -94.406 and -105.9 Pa) and to the value 'theta0'
		and slope 'slope0' (dTheta_l/dpl) at pl = 0. The cubic is rejected when it has a
		stationary point strictly between -100 Pa and 0; the quadratic fall-back is then stored
		and counts as usable when its vertex lies outside [-100 Pa, 0].
		The table must hold points (otherwise its error passes through).
	*/
	void init(const KOR::LinearSpline & thetalFromPC, double slope0, double theta0);
	/*! Theta_l at pl from the cubic, or from the quadratic when only that is usable. Throws
		KOR::Exception "Invalid moisture transfer spline." ("[CubicMRCTransferFunction::Thetal_pl]")
		when neither is.
	*/
	double Thetal_pl(double pl) const;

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
