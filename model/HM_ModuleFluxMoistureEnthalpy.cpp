/*
 * Turns the liquid and vapour mass fluxes of a side into enthalpy fluxes, taking the temperature
 * from the element each flux leaves. The mass fluxes are read from the same per-side array that
 * receives the results, through indices resolved beforehand. They must therefore be current when
 * updateFluxes() runs, which does not recompute them.
 */
#include "HM_ModuleFluxMoistureEnthalpy.h"

#include <KOR_Constants.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleFluxMoistureEnthalpy::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyLiquidConvection, BET_HEAT));
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyVaporDiffusion, BET_HEAT));
}


void ModuleFluxMoistureEnthalpy::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_vaporFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVaporDiffusion));
	m_liquidFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX,
																 QUANTITIES::Flux::FluxLiquidConvection));
	m_liquidEnthalpyFluxIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyLiquidConvection));
	m_vaporEnthalpyFluxIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxEnthalpyVaporDiffusion));
}


// A side needs only its own flux slots and the temperatures of its two elements.
bool ModuleFluxMoistureEnthalpy::hasSideLocalFluxes() const {
	return true;
}


void ModuleFluxMoistureEnthalpy::updateFlux(unsigned int side) {
	// The qualified call bypasses virtual dispatch, so the single-side and the batch evaluation
	// share this class's formula.
	ModuleFluxMoistureEnthalpy::updateFluxes(&side, 1);
}


void ModuleFluxMoistureEnthalpy::updateFluxes(const unsigned int * sides, unsigned int count) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side * allSides = model.m_sides.data();
	double * const * sideFluxes = model.m_sideFluxQuantities.data();
	const std::vector<double> * states = model.m_elementStateQuantities.data();
	const unsigned int temperature = m_temperatureIndex;
	const unsigned int liquid = m_liquidFluxIndex;
	const unsigned int vapor = m_vaporFluxIndex;
	const unsigned int liquidEnthalpy = m_liquidEnthalpyFluxIndex;
	const unsigned int vaporEnthalpy = m_vaporEnthalpyFluxIndex;
	for (unsigned int i = 0; i < count; ++i) {
		const HYGRION::Side & s = allSides[sides[i]];
		double * fluxes = sideFluxes[sides[i]];
		const double TL = states[s.m_leftElement->m_n][temperature];
		const double TR = states[s.m_rightElement->m_n][temperature];
		const double jl = fluxes[liquid];
		const double jv = fluxes[vapor];
		// A positive flux runs from left to right and takes TL, a negative one TR; at 0 the choice
		// does not matter. With TL = 293, TR = 283 and jl = -2e-5 the result is C_WATER * 283 *
		// -2e-5, negative and so directed to the left.
		fluxes[liquidEnthalpy] = KOR::C_WATER * (jl > 0 ? TL : TR) * jl;
		// The vapour's direction is tested on its own, as it may run against the liquid. H_EVAP is
		// inside the bracket, so it is carried per kg whatever the temperature.
		fluxes[vaporEnthalpy] = (KOR::C_VAPOR * (jv > 0 ? TL : TR) + KOR::H_EVAP) * jv;
	}
}

} // namespace HYGRION_MODEL
