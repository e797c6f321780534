#ifndef HM_StorageContentH
#define HM_StorageContentH

namespace HYGRION_MODEL {

/*! The water content (m3/m3) of an element that its moisture storage follows: the content at
	which its liquid pressure is, and at which its limit of the states clips the moisture at
	THETA_EFF. That is its "LiquidContent", except in a balance whose liquid content leaves out
	the vapour (ModuleBEMoisture::m_storageOfMoisture: the anisotropic heat and moisture
	balances): there the content of its moisture, "MoistureMassDensity" / RHO_W. The overfilling
	limiters of the flux and source modules compare it with THETA_EFF, so that they close where
	the states stop (else they would let water into an element whose states stay at the clip);
	the water contact takes the element's potential at it, the potential of its pressure.
	Resolved at the set-up, read at every evaluation.
*/
struct StorageContent {
	/*! The content of the model's balance-equation module. */
	static StorageContent resolve();

	/*! The content of the element with the state vector 'states'. */
	double operator()(const double * states) const { return states[m_index] / m_divisor; }

	unsigned int	m_index = 0;
	double			m_divisor = 1;
};

} // namespace HYGRION_MODEL

#endif // HM_StorageContentH
