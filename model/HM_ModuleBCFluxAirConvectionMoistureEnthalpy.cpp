/*
 * Computes the enthalpy flux that accompanies the water vapour in air crossing a boundary side.
 * The work rests on two values already in the side's flux array: the dry air flux selects the
 * temperature, and the vapour flux is multiplied by the specific enthalpy at that temperature.
 * Both must belong to the same evaluation, so this module has to run after the ones that write
 * them. The indices into the flux and state arrays must be resolved before the first update.
 */
#include "HM_ModuleBCFluxAirConvectionMoistureEnthalpy.h"

#include <KOR_Constants.h>

#include "HM_AirConvectionHelpers.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

// updateFlux() dereferences the temperature climate condition without a null test when air flows
// in, so this check has to cover each condition that may become active. Air-tight elements are
// skipped here because updateFlux() returns before reading the climate.
void ModuleBCFluxAirConvectionMoistureEnthalpy::prepareCalculations(unsigned int side) {
	const HYGRION::Side & s = ModelImpl::m_self->m_sides[side];
	if (s.m_interface == nullptr || helpers::airTightElement(helpers::boundaryElement(s)))
		return;
	for (const BC * bc : s.m_interface->m_boundaryConds[BC::BC_AIR_CONVECTION])
		if (bc->m_climateConds[CC::CC_TEMPERATURE] == nullptr)
			Exceptions::missingCC("[ModuleBCFluxAirConvectionMoistureEnthalpy::prepareCalculations]", CC::CC_TEMPERATURE,
								  bc);
}


void ModuleBCFluxAirConvectionMoistureEnthalpy::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyVaporConvection, BET_HEAT));
}


void ModuleBCFluxAirConvectionMoistureEnthalpy::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_fluxEnthalpyVaporConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyVaporConvection));
	m_fluxAirConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxAirConvection));
	m_fluxVaporConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVaporConvection));
}


void ModuleBCFluxAirConvectionMoistureEnthalpy::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	// Written before the early return, so that a side whose condition becomes inactive does not
	// keep the previous evaluation's value.
	fluxes[m_fluxEnthalpyVaporConvectionIndex] = 0;
	const BC * bc = activeBCParametrization(s, BC::BC_AIR_CONVECTION);
	const HYGRION::Element & e = helpers::boundaryElement(s);
	if (bc == nullptr || helpers::airTightElement(e))
		return;
	// the direction of the dry air decides where the vapour comes from
	const double T = helpers::airFlowsIn(s, fluxes[m_fluxAirConvectionIndex])
		? bc->m_climateConds[CC::CC_TEMPERATURE]->m_currentValue
		: model.m_elementStateQuantities[e.m_n][m_temperatureIndex];
	fluxes[m_fluxEnthalpyVaporConvectionIndex] = fluxes[m_fluxVaporConvectionIndex] * (KOR::C_VAPOR * T + KOR::H_EVAP);
}

} // namespace HYGRION_MODEL
