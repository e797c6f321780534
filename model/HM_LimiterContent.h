#ifndef HM_LimiterContentH
#define HM_LimiterContentH

namespace HYGRION_MODEL {

/*! The water content (m3/m3) of an element that the overfilling limiters of the flux and source
	modules compare with THETA_EFF: its "LiquidContent"; in a balance whose liquid content leaves
	out the vapour while its limit of the states clips the whole moisture at THETA_EFF
	(ModuleBEMoisture::m_limitOnMoisture: the anisotropic heat and moisture balances) the content
	of its moisture, "MoistureMassDensity" / RHO_W. The limiters then close where the states stop:
	else they would still let water into an element whose states stay at the clip, and it would
	take water that no state shows until the states reject it. Resolved at the set-up, read at
	every evaluation.
*/
struct LimiterContent {
	/*! The content of the model's balance-equation module. */
	static LimiterContent resolve();

	/*! The content of the element with the state vector 'states'. */
	double operator()(const double * states) const { return states[m_index] / m_divisor; }

	unsigned int	m_index = 0;
	double			m_divisor = 1;
};

} // namespace HYGRION_MODEL

#endif // HM_LimiterContentH
