/*
 * Computes the heat that flowing dry air carries across a side, taking the temperature of the
 * element the air leaves. The air mass flux is read from the same side's flux array into which the
 * result is written, so it must be up to date before updateFlux() runs.
 */
#include "HM_ModuleFluxAirConvectionEnthalpy.h"

#include <vector>

#include <KOR_Constants.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleFluxAirConvectionEnthalpy::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyAirConvection, BET_HEAT));
}


void ModuleFluxAirConvectionEnthalpy::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_fluxAirConvectionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxAirConvection));
	m_fluxEnthalpyAirConvectionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyAirConvection));
}


// Writes only to this side's own flux slot and reads element states without changing them.
void ModuleFluxAirConvectionEnthalpy::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	const double Fa = fluxes[m_fluxAirConvectionIndex];
	// A zero flux picks the right element, which is harmless because the product is then 0.
	const HYGRION::Element * up = Fa > 0 ? s.m_leftElement : s.m_rightElement;
	// The sign of the air flux carries over: -0.01 kg/m2s with 290 in the right element gives -2.9
	// * C_AIR.
	fluxes[m_fluxEnthalpyAirConvectionIndex] = Fa * KOR::C_AIR * model.m_elementStateQuantities[up->m_n][m_temperatureIndex];
}

} // namespace HYGRION_MODEL
