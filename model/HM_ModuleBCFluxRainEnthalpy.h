#ifndef HM_ModuleBCFluxRainEnthalpyH
#define HM_ModuleBCFluxRainEnthalpyH

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! The heat that wind-driven rain brings to a surface: the enthalpy of the absorbed rain
	("FluxEnthalpyRain", W/m2, C_WATER T_rain per kg) and the heat exchanged between the surface
	and the water that runs off ("FluxRainRunoffCooling", W/m2), both summed into the heat
	balance. The rain water has the dew-point temperature of the air; water pressed out of a
	saturated element (a negative "FluxRain") leaves with the element's temperature. Reads "FluxRain" and
	"FluxRainNormal" of the same side as ModuleBCFluxRain stored them in this evaluation, hence
	the evaluation priority 2 (after that module's 1). Stored negated at an upper boundary.
*/
class ModuleBCFluxRainEnthalpy : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxRainEnthalpy"; }
	const char * description() const override { return "Boundary Condition: Rain Flux (KOR)"; }
	double evaluationPriority() const override { return 2.0; }
	/*! Checks the Temperature and RelativeHumidity references of every rain condition of the
		side's interface. Throws KOR::Exception ("[ModuleBCFluxRainEnthalpy::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	/*! true: the rain fluxes of the same side, the boundary element's temperature and the climate. */
	bool hasSideLocalFluxes() const override;

	/*! The temperature of rain falling through air of temperature Ta (K) and relative
		humidity phi (fraction): the dew point, (Ta - 163.35) phi^(1/8.02) + 163.35 at and above
		273.15 K, (Ta - 124.55) phi^(1/12.3) + 124.55 below. Throws for phi < 0 (KOR::f_pow).
	*/
	static double rainTemperature(double Ta, double phi);

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_fluxRainIndex = 0;
	unsigned int	m_fluxRainNormalIndex = 0;
	unsigned int	m_fluxEnthalpyRainIndex = 0;
	unsigned int	m_fluxRainRunoffCoolingIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxRainEnthalpyH
