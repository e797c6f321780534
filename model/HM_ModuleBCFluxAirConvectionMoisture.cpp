/*
 * Derives the vapour that convected air carries through a boundary side from the side's air flux
 * and the vapour and gas pressure on the side the air comes from. prepareCalculations() checks the
 * climate data and updateFlux() reads it unchecked, so both must choose by the same flag. The
 * quantity indices must be resolved, and the air flux stored in the side's row, before
 * updateFlux() runs.
 */
#include "HM_ModuleBCFluxAirConvectionMoisture.h"

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include "HM_AirConvectionHelpers.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

void ModuleBCFluxAirConvectionMoisture::prepareCalculations(unsigned int side) {
	const HYGRION::Side & s = ModelImpl::m_self->m_sides[side];
	// The interface test comes first, so the boundary element is looked up only on sides that have
	// an interface.
	if (s.m_interface == nullptr || helpers::airTightElement(helpers::boundaryElement(s)))
		return;
	static const CC::condition_t WITH_VAPOR_PRESSURE[] = { CC::CC_VAPOR_PRESSURE, CC::CC_GAS_PRESSURE };
	static const CC::condition_t WITH_HUMIDITY[] = { CC::CC_TEMPERATURE, CC::CC_RELATIVE_HUMIDITY, CC::CC_GAS_PRESSURE };
	for (const BC * bc : s.m_interface->m_boundaryConds[BC::BC_AIR_CONVECTION]) {
		const bool vaporPressure = bc->m_flag[BC::F_USE_VAPOR_PRESSURE].isEnabled();
		const CC::condition_t * first = vaporPressure ? WITH_VAPOR_PRESSURE : WITH_HUMIDITY;
		// The end pointers repeat the array lengths, 2 and 3: a type added to a list needs its
		// number raised here, or it goes unchecked.
		const CC::condition_t * last = vaporPressure ? WITH_VAPOR_PRESSURE + 2 : WITH_HUMIDITY + 3;
		for (const CC::condition_t * type = first; type != last; ++type)
			if (bc->m_climateConds[*type] == nullptr)
				Exceptions::missingCC("[ModuleBCFluxAirConvectionMoisture::prepareCalculations]", *type, bc);
	}
}


void ModuleBCFluxAirConvectionMoisture::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVaporConvection, BET_MOISTURE));
}


void ModuleBCFluxAirConvectionMoisture::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_vaporPressureIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::VaporPressure));
	m_fluxVaporConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVaporConvection));
	m_fluxAirConvectionIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxAirConvection));
	m_gasPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::GasPressure));
}


void ModuleBCFluxAirConvectionMoisture::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	fluxes[m_fluxVaporConvectionIndex] = 0;
	const BC * bc = activeBCParametrization(s, BC::BC_AIR_CONVECTION);
	const double Fa = fluxes[m_fluxAirConvectionIndex];
	const HYGRION::Element & e = helpers::boundaryElement(s);
	// the climate of an air-tight boundary element is not checked: it is not read either
	if (bc == nullptr || Fa == 0 || helpers::airTightElement(e))
		return;
	double pv, pg;
	// Inflow takes the climate's pressures, outflow those of the boundary element.
	if (helpers::airFlowsIn(s, Fa)) {
		const CC * const * climate = bc->m_climateConds;
		// With the flag off, vapour pressure is relative humidity times saturation pressure at the
		// climate's temperature; a humidity of 0.5 gives half the saturation pressure.
		if (bc->m_flag[BC::F_USE_VAPOR_PRESSURE].isEnabled())
			pv = climate[CC::CC_VAPOR_PRESSURE]->m_currentValue;
		else
			pv = climate[CC::CC_RELATIVE_HUMIDITY]->m_currentValue
				 * KOR::saturation_vapor_pressure(climate[CC::CC_TEMPERATURE]->m_currentValue);
		pg = climate[CC::CC_GAS_PRESSURE]->m_currentValue;
	}
	else {
		const std::vector<double> & states = model.m_elementStateQuantities[e.m_n];
		pv = states[m_vaporPressureIndex];
		pg = states[m_gasPressureIndex];
	}
	// The gas constants turn the pressure ratio into kg of vapour per kg of air. With R_AIR /
	// R_VAPOR near 0.62, pv = 1000 Pa and pg = 100000 Pa that is about 0.0062, so Fa = 0.001
	// kg/m2s carries 6.2e-6 kg/m2s.
	fluxes[m_fluxVaporConvectionIndex] = Fa * pv * KOR::R_AIR / (KOR::R_VAPOR * pg);
}

} // namespace HYGRION_MODEL
