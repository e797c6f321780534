#ifndef HM_ModuleBCFluxAirConvectionMoistureH
#define HM_ModuleBCFluxAirConvectionMoistureH

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! The water vapour carried by the dry air that crosses a boundary side ("FluxVaporConvection",
	kg/m2s): F_a p_v R_AIR / (R_VAPOR p_g), for air flowing in with the climate of the active
	"AirConvection" condition (p_v its VaporPressure with the flag UseVaporPressure, else its
	RelativeHumidity times the saturation pressure of its Temperature; p_g its GasPressure), for
	air flowing out with the boundary element's vapour and gas pressures. 0 without active
	condition, without air flow and at an AIR_TIGHT boundary element (whose climate references
	are not checked).
*/
class ModuleBCFluxAirConvectionMoisture : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxAirConvectionMoisture"; }
	const char * description() const override { return "Boundary Condition: AirConvectionMoisture Flux (KOR)"; }
	double evaluationPriority() const override { return 3.0; }
	/*! Every "AirConvection" condition of the side's interface needs VaporPressure and
		GasPressure (flag UseVaporPressure), else Temperature, RelativeHumidity and GasPressure
		climate conditions (not checked at an AIR_TIGHT boundary element).
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_vaporPressureIndex = 0;
	unsigned int	m_fluxAirConvectionIndex = 0;
	unsigned int	m_fluxVaporConvectionIndex = 0;
	unsigned int	m_gasPressureIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxAirConvectionMoistureH
