/*
 * Redirects the inherited heat conduction flux to three directional conductivity states by filling
 * its per-orientation slots.
 */
#include "HM_ModuleFluxHeatConductionAnisotropic.h"

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleFluxHeatConductionAnisotropic::resolveQuantityIndices() {
	// Has to run first: it resolves m_thermalConductivityIndex, copied below as the x
	// conductivity, and a later call could overwrite the directional slots set at the end.
	ModuleFluxHeatConduction::resolveQuantityIndices();
	const ModelImpl & model = *ModelImpl::m_self;
	m_thermalConductivityXIndex = m_thermalConductivityIndex;
	m_thermalConductivityYIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::ThermalConductivity_Y));
	m_thermalConductivityZIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::ThermalConductivity_Z));
	m_conductivitySlots[0] = m_thermalConductivityXIndex;
	m_conductivitySlots[1] = m_thermalConductivityYIndex;
	m_conductivitySlots[2] = m_thermalConductivityZIndex;
}

} // namespace HYGRION_MODEL
