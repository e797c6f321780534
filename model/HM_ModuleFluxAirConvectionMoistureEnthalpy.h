#ifndef HM_ModuleFluxAirConvectionMoistureEnthalpyH
#define HM_ModuleFluxAirConvectionMoistureEnthalpyH

#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

/*! Upwind transport with the dry-air mass flux of the air balance: the enthalpy of the convected vapour of the inner sides ("FluxEnthalpyVaporConvection", W/m2):
	g_v (C_VAPOR T + H_EVAP) of the element the vapour comes from; runs after the vapour flux.
	The upwind element is the left one for a positive flux, else the right one.
*/
class ModuleFluxAirConvectionMoistureEnthalpy : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxAirConvectionMoistureEnthalpy"; }
	const char * description() const override { return "Convective vapor enthalpy flux (KOR)"; }
	double evaluationPriority() const override { return 4.0; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_fluxVaporConvectionIndex = 0;
	unsigned int	m_fluxEnthalpyVaporConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxAirConvectionMoistureEnthalpyH
