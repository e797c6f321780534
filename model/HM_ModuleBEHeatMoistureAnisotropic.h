#ifndef HM_ModuleBEHeatMoistureAnisotropicH
#define HM_ModuleBEHeatMoistureAnisotropicH

#include "HM_ModuleBEMoistureAnisotropic.h"

namespace HYGRION_MODEL {

/*! The coupled heat and moisture balance of anisotropic constructions
	("BEHeatMoistureAnisotropic"): energy density E (equation 0) and moisture mass density m_w
	(equation 1) per element, the temperature of ModuleBEHeatMoisture::updateTemperature()
	without ice, the directional moisture coefficients of ModuleBEMoistureAnisotropic and the
	thermal conductivities along x, y and z. No ice model and no liquid buoyancy: set-up warns
	when "UseIce" or "UseBouyancyLiquid" is set. Its liquid content leaves out the vapour
	(rho_v (1 - theta_l)), while its storage and its limit follow all of its moisture: the flux
	and source modules take that content for their limits (StorageContent). Without
	"PreventOverfilling" the moisture transport is taken at that content too, where the liquid
	pressure and its saturation line are; with it at the liquid content, and the liquid pressure
	is the storage function's (a line of the moisture would meet the transport of the liquid
	content with a jump of the potential at its start).
*/
class ModuleBEHeatMoistureAnisotropic : public ModuleBEMoistureAnisotropic {
public:
	/*! Its liquid content leaves out the vapour, while its limit clips the whole moisture. */
	ModuleBEHeatMoistureAnisotropic() { m_storageOfMoisture = true; }
	const char * identifier() const override { return "BEHeatMoistureAnisotropic"; }
	const char * description() const override { return "Energy and Moisture Balance Equations (KOR)"; }
	/*! That of the moisture module, then a warning when "UseIce" or "UseBouyancyLiquid" is set. */
	void checkParameters() const override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateOutputQuantities(unsigned int element) override;
	unsigned int nEquations() const override { return 2; }
	void equationTypes(BalanceEquationTypes * types) const override;
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Returns 0, or the error result of updateThetal() (nothing written). */
	int updateStates(unsigned int element, const double * y) override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_energyDensityIndex = 0;
	unsigned int	m_thermalConductivityIndex = 0;
	unsigned int	m_thermalConductivityYIndex = 0;
	unsigned int	m_thermalConductivityZIndex = 0;
	unsigned int	m_totalExpansionIndex = 0;
	unsigned int	m_thermalExpansionIndex = 0;
	unsigned int	m_totalExpansionXIndex = 0;
	unsigned int	m_thermalExpansionXIndex = 0;
	unsigned int	m_totalExpansionYIndex = 0;
	unsigned int	m_thermalExpansionYIndex = 0;
	unsigned int	m_totalExpansionZIndex = 0;
	unsigned int	m_thermalExpansionZIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatMoistureAnisotropicH
