#ifndef HM_ModuleBCFluxAirConvectionMoistureEnthalpyH
#define HM_ModuleBCFluxAirConvectionMoistureEnthalpyH

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! The enthalpy of the vapour that the air carries across a boundary side
	("FluxEnthalpyVaporConvection", W/m2): g_v (C_VAPOR T + H_EVAP) with g_v the side's
	"FluxVaporConvection" of the same evaluation and T the climate temperature of the active
	"AirConvection" condition when the dry air flows in, else the boundary element's temperature.
	0 without active condition and at an AIR_TIGHT boundary element. Evaluated after the vapour
	flux (priority 4).
*/
class ModuleBCFluxAirConvectionMoistureEnthalpy : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxAirConvectionMoistureEnthalpy"; }
	const char * description() const override { return "Boundary Condition: AirConvectionEnthalpy Flux (KOR)"; }
	double evaluationPriority() const override { return 4.0; }
	/*! Every "AirConvection" condition of the side's interface needs a Temperature climate
		condition (not checked at an AIR_TIGHT boundary element).
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_fluxEnthalpyVaporConvectionIndex = 0;
	unsigned int	m_fluxAirConvectionIndex = 0;
	unsigned int	m_fluxVaporConvectionIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxAirConvectionMoistureEnthalpyH
