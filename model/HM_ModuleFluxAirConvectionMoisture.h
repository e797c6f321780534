#ifndef HM_ModuleFluxAirConvectionMoistureH
#define HM_ModuleFluxAirConvectionMoistureH

#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

/*! Upwind transport with the dry-air mass flux of the air balance: the water vapour carried by the dry air across the inner sides ("FluxVaporConvection", kg/m2s):
	F_a p_v R_AIR / (R_VAPOR p_g) of the upwind element.
	The upwind element is the left one for a positive flux, else the right one.
*/
class ModuleFluxAirConvectionMoisture : public AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxAirConvectionMoisture"; }
	const char * description() const override { return "Convective dry air and vapor mass fluxes (KOR)"; }
	double evaluationPriority() const override { return 3.0; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_vaporPressureIndex = 0;
	unsigned int	m_gasPressureIndex = 0;
	unsigned int	m_airPermeabilityIndex = 0;
	unsigned int	m_fluxVaporConvectionIndex = 0;
	unsigned int	m_fluxAirConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxAirConvectionMoistureH
