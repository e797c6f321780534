/*
 * Adds the slots of the y and z components of the Kirchhoff potential and the liquid permeability
 * to those of the isotropic module; the flux is still computed by the inherited updateFlux(),
 * which takes the side's direction because the constructor sets its anisotropic flag.
 */
#include "HM_ModuleBCFluxWaterContactAnisotropic.h"

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleBCFluxWaterContactAnisotropic::resolveQuantityIndices() {
	// The inherited updateFlux() reads the slots that this call fills.
	ModuleBCFluxWaterContact::resolveQuantityIndices();
	const ModelImpl & model = *ModelImpl::m_self;
	m_kirchhoffPotentialYIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::KirchhoffPotentialLiquidFlux_Y));
	m_kirchhoffPotentialZIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::KirchhoffPotentialLiquidFlux_Z));
	m_liquidPermeabilityYIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::LiquidPermeability_Y));
	m_liquidPermeabilityZIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::LiquidPermeability_Z));
}

} // namespace HYGRION_MODEL
