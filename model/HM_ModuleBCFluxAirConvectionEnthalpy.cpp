/*
 * Turns the dry-air flux through a boundary side into the heat that air carries.
 * prepareCalculations() checks the climate pointers that updateFlux() later dereferences without a
 * test. updateFlux() needs the indices from resolveQuantityIndices() and the side's air flux
 * already written to the same flux row.
 */
#include "HM_ModuleBCFluxAirConvectionEnthalpy.h"

#include <KOR_Constants.h>

#include "HM_AirConvectionHelpers.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

void ModuleBCFluxAirConvectionEnthalpy::prepareCalculations(unsigned int side) {
	const HYGRION::Side & s = ModelImpl::m_self->m_sides[side];
	if (s.m_interface == nullptr || helpers::airTightElement(helpers::boundaryElement(s)))
		return;
	// Checks all conditions of the interface, not just one, because updateFlux() picks the active
	// one at evaluation time.
	for (const BC * bc : s.m_interface->m_boundaryConds[BC::BC_AIR_CONVECTION])
		if (bc->m_climateConds[CC::CC_TEMPERATURE] == nullptr)
			Exceptions::missingCC("[ModuleBCFluxAirConvectionEnthalpy::prepareCalculations]", CC::CC_TEMPERATURE, bc);
}


void ModuleBCFluxAirConvectionEnthalpy::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyAirConvection, BET_HEAT));
}


void ModuleBCFluxAirConvectionEnthalpy::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_fluxEnthalpyAirConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyAirConvection));
	m_fluxAirConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxAirConvection));
}


void ModuleBCFluxAirConvectionEnthalpy::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	// Cleared before the early return, so a side without active condition keeps no heat flux from
	// an earlier evaluation.
	fluxes[m_fluxEnthalpyAirConvectionIndex] = 0;
	const BC * bc = activeBCParametrization(s, BC::BC_AIR_CONVECTION);
	const HYGRION::Element & e = helpers::boundaryElement(s);
	if (bc == nullptr || helpers::airTightElement(e))
		return;
	const double Fa = fluxes[m_fluxAirConvectionIndex];
	const double T = helpers::airFlowsIn(s, Fa) ? bc->m_climateConds[CC::CC_TEMPERATURE]->m_currentValue
												: model.m_elementStateQuantities[e.m_n][m_temperatureIndex];
	// The sign of Fa carries over. With Fa = 0.001 kg/m2s, C_AIR near 1000 J/kgK and T = 290 the
	// flux is about 290 W/m2.
	fluxes[m_fluxEnthalpyAirConvectionIndex] = Fa * KOR::C_AIR * T;
}

} // namespace HYGRION_MODEL
