/*
 * Redirects the y and z sides of the inherited flux calculation to their own permeabilities, while
 * x keeps the slot of the base class.
 */
#include "HM_ModuleFluxVaporDiffusionAnisotropic.h"

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleFluxVaporDiffusionAnisotropic::resolveQuantityIndices() {
	ModuleFluxVaporDiffusion::resolveQuantityIndices();
	const ModelImpl & model = *ModelImpl::m_self;
	m_vaporPermeabilityYIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																		 QUANTITIES::State::VaporPermeability_Y));
	m_vaporPermeabilityZIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																		 QUANTITIES::State::VaporPermeability_Z));
	// Has to follow the base call, which points all three entries to the same permeability.
	m_permeabilitySlots[1] = m_vaporPermeabilityYIndex;
	m_permeabilitySlots[2] = m_vaporPermeabilityZIndex;
}

} // namespace HYGRION_MODEL
