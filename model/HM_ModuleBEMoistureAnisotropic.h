#ifndef HM_ModuleBEMoistureAnisotropicH
#define HM_ModuleBEMoistureAnisotropicH

#include "HM_ModuleBEMoisture.h"

namespace HYGRION_MODEL {

/*! The isothermal moisture balance of materials whose transport differs by direction
	("BEMoistureAnisotropic"): the states of ModuleBEMoisture, with the Kirchhoff potential and
	the liquid and vapour permeabilities along x ("KirchhoffPotentialLiquidFlux",
	"LiquidPermeability", "VaporPermeability"), y and z ("_Y", "_Z"): the material's U, V and W
	functions (by its highest direction) turned into the grid axes by the element's anisotropy
	matrix. The liquid conductivity is always the material's Kl(theta_l) function of each
	direction; a missing one ends the evaluation with an error. The liquid pressure, potentials
	and conductivities near saturation and above it are those of the saturation line of each
	direction (SaturationLine), with "PreventOverfilling" and without. The hygric expansion along x, y
	and z uses the directional coefficients BETA_THETA_L(_V, _W); without the fibre saturation
	point BETA_THETA_L2 they stay 0, like the mean value.
*/
class ModuleBEMoistureAnisotropic : public ModuleBEMoisture {
public:
	const char * identifier() const override { return "BEMoistureAnisotropic"; }
	const char * description() const override { return "Moisture Balance Equation Anisotropic (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! The outputs of ModuleBEMoisture, then the directional hygric expansion. */
	void updateOutputQuantities(unsigned int element) override;
	/*! Throws KOR::Exception ("[ModuleBEMoistureAnisotropic::updateTransportCoefficients]")
		when a needed Kl(theta_l) function is missing.
	*/
	void updateTransportCoefficients(unsigned int element) override;
	/*! The same at the liquid content thetaL (m3/m3) instead of the element's "LiquidContent";
		with 'saturationLine' on the material's saturation line where the element's liquid
		pressure lies on it.
	*/
	void updateDirectionalCoefficients(unsigned int element, double thetaL, bool saturationLine);

	unsigned int	m_kirchhoffPotentialYIndex = 0;
	unsigned int	m_kirchhoffPotentialZIndex = 0;
	unsigned int	m_liquidPermeabilityYIndex = 0;
	unsigned int	m_liquidPermeabilityZIndex = 0;
	unsigned int	m_vaporPermeabilityYIndex = 0;
	unsigned int	m_vaporPermeabilityZIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEMoistureAnisotropicH
