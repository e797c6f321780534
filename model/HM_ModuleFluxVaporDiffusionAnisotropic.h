#ifndef HM_ModuleFluxVaporDiffusionAnisotropicH
#define HM_ModuleFluxVaporDiffusionAnisotropicH

#include "HM_ModuleFluxVaporDiffusion.h"

namespace HYGRION_MODEL {

/*! The vapour diffusion flux of anisotropic models ("FluxVaporDiffusionAnisotropic"): that of
	ModuleFluxVaporDiffusion with the permeabilities of the side's direction.
*/
class ModuleFluxVaporDiffusionAnisotropic : public ModuleFluxVaporDiffusion {
public:
	const char * identifier() const override { return "FluxVaporDiffusionAnisotropic"; }
	const char * description() const override { return "Vapor Diffusion Flux Anisotropic(KOR)"; }
	void resolveQuantityIndices() override;

	unsigned int	m_vaporPermeabilityYIndex = 0;
	unsigned int	m_vaporPermeabilityZIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleFluxVaporDiffusionAnisotropicH
