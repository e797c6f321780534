#ifndef HM_ModuleFluxLiquidConvectionAnisotropicH
#define HM_ModuleFluxLiquidConvectionAnisotropicH

#include "HM_ModuleFluxLiquidConvection.h"

namespace HYGRION_MODEL {

/*! The liquid water flux of anisotropic models ("FluxLiquidConvectionAnisotropic"): the flux of
	ModuleFluxLiquidConvection with the Kirchhoff potentials and conductivities of the side's
	direction (the "_Y" and "_Z" states for sides normal to y and z), and the interface
	correction with the potentials of the materials turned into that direction.
*/
class ModuleFluxLiquidConvectionAnisotropic : public ModuleFluxLiquidConvection {
public:
	ModuleFluxLiquidConvectionAnisotropic() : ModuleFluxLiquidConvection(true) {}
	const char * identifier() const override { return "FluxLiquidConvectionAnisotropic"; }
	const char * description() const override { return "Liquid Convection Flux Anisotropic (KOR)"; }
	void resolveQuantityIndices() override;

	unsigned int	m_kirchhoffPotentialYIndex = 0;
	unsigned int	m_kirchhoffPotentialZIndex = 0;
	unsigned int	m_liquidPermeabilityYIndex = 0;
	unsigned int	m_liquidPermeabilityZIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxLiquidConvectionAnisotropicH
