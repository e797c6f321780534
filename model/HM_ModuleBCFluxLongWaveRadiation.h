#ifndef HM_ModuleBCFluxLongWaveRadiationH
#define HM_ModuleBCFluxLongWaveRadiationH

#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

/*! Long-wave radiation balance of a surface ("FluxLongWaveRadiation", W/m2, heat balance;
	positive: the surface gains), from the active "LongWaveRadiation" condition with emission
	coefficient eps and emission E = sigma eps T^4 at the surface temperature T (SurfaceExchange):
	ImposedFlux: eps L - E; LongWaveComponents: (eps L_sky - E) cos^2(beta/2), plus
	(eps L_ground - E) sin^2(beta/2) with IncludeGround, beta the interface's inclination.
	Stored negated at an upper boundary.
*/
class ModuleBCFluxLongWaveRadiation : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxLongWaveRadiation"; }
	const char * description() const override { return "Boundary Condition: Long Wave Radiation Flux (KOR)"; }
	/*! Checks the interface's inclination and every long-wave condition of the side's
		interface: emission coefficient, climate references, kind. Throws KOR::Exception
		("[ModuleBCFluxLongWaveRadiation::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	/*! true: the surface temperature of the side (its boundary element's states) and the climate. */
	bool hasSideLocalFluxes() const override;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_fluxIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxLongWaveRadiationH
