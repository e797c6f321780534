#ifndef HM_ModuleBCFluxWaterContactAnisotropicH
#define HM_ModuleBCFluxWaterContactAnisotropicH

#include "HM_ModuleBCFluxWaterContact.h"

namespace HYGRION_MODEL {

/*! The water contact flux of anisotropic models ("BCFluxWaterContactAnisotropic"): that of
	ModuleBCFluxWaterContact with the liquid conductivity of the material turned into the
	side's direction.
*/
class ModuleBCFluxWaterContactAnisotropic : public ModuleBCFluxWaterContact {
public:
	ModuleBCFluxWaterContactAnisotropic() : ModuleBCFluxWaterContact(true) {}
	const char * identifier() const override { return "BCFluxWaterContactAnisotropic"; }
	const char * description() const override {
		return "Boundary Condition: Water Contact Liquid Water Flux Anisotropic (KOR)";
	}
	void resolveQuantityIndices() override;

	unsigned int	m_kirchhoffPotentialYIndex = 0;
	unsigned int	m_kirchhoffPotentialZIndex = 0;
	unsigned int	m_liquidPermeabilityYIndex = 0;
	unsigned int	m_liquidPermeabilityZIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxWaterContactAnisotropicH
