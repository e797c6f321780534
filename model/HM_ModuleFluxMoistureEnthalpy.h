#ifndef HM_ModuleFluxMoistureEnthalpyH
#define HM_ModuleFluxMoistureEnthalpyH

#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

/*! The enthalpy carried by the liquid and vapour fluxes of the inner sides
	("FluxEnthalpyLiquidConvection", "FluxEnthalpyVaporDiffusion", W/m2): liquid water
	C_WATER T, vapour C_VAPOR T + H_EVAP per kg, at the temperature of the element the water
	comes from. Evaluated after the mass flux modules (priority 3).
*/
class ModuleFluxMoistureEnthalpy : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxMoistureEnthalpy"; }
	const char * description() const override { return "Enthalpy flux for liquid convection and vapor diffusion (KOR)"; }
	double evaluationPriority() const override { return 3.0; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	void updateFluxes(const unsigned int * sides, unsigned int count) override;
	bool hasSideLocalFluxes() const override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_liquidFluxIndex = 0;
	unsigned int	m_vaporFluxIndex = 0;
	unsigned int	m_liquidEnthalpyFluxIndex = 0;
	unsigned int	m_vaporEnthalpyFluxIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxMoistureEnthalpyH
