/*
 * Turns the convective vapour flux of a side into an enthalpy flux, with sensible and latent
 * parts. It reads the vapour flux from the side's flux array, so a stale value there would give an
 * enthalpy that does not match the moisture balance.
 */
#include "HM_ModuleFluxAirConvectionMoistureEnthalpy.h"

#include <vector>

#include <KOR_Constants.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleFluxAirConvectionMoistureEnthalpy::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyVaporConvection, BET_HEAT));
}


void ModuleFluxAirConvectionMoistureEnthalpy::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_fluxVaporConvectionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVaporConvection));
	m_fluxEnthalpyVaporConvectionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyVaporConvection));
}


void ModuleFluxAirConvectionMoistureEnthalpy::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	const double gv = fluxes[m_fluxVaporConvectionIndex];
	// Upwind follows the sign of the vapour flux itself, not of the air flux, so the temperature
	// belongs to the element losing the vapour.
	const HYGRION::Element * up = gv > 0 ? s.m_leftElement : s.m_rightElement;
	// The evaporation enthalpy is added per kilogram whatever the temperature: -2e-5 kg/m2s from a
	// right element at 290 gives -2e-5 * (290 * C_VAPOR + H_EVAP).
	fluxes[m_fluxEnthalpyVaporConvectionIndex] =
		gv * (KOR::C_VAPOR * model.m_elementStateQuantities[up->m_n][m_temperatureIndex] + KOR::H_EVAP);
}

} // namespace HYGRION_MODEL
