#ifndef HM_ModuleFluxHeatConductionAnisotropicH
#define HM_ModuleFluxHeatConductionAnisotropicH

#include "HM_ModuleFluxHeatConduction.h"

namespace HYGRION_MODEL {

/*! The heat conduction flux with the elements' conductivities along the side normal
	("FluxHeatConductionAnisotropic"): "ThermalConductivity" on x sides, "ThermalConductivity_Y"
	on y sides, "ThermalConductivity_Z" on z sides.
*/
class ModuleFluxHeatConductionAnisotropic : public ModuleFluxHeatConduction {
public:
	const char * identifier() const override { return "FluxHeatConductionAnisotropic"; }
	const char * description() const override { return "Heat Conduction Flux Anisotropic (KOR)"; }
	void resolveQuantityIndices() override;

	unsigned int	m_thermalConductivityXIndex = 0;
	unsigned int	m_thermalConductivityYIndex = 0;
	unsigned int	m_thermalConductivityZIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxHeatConductionAnisotropicH
