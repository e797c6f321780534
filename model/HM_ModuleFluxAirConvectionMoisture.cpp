/*
 * Computes the water vapour carried along by dry air as the air mass flux times the vapour-to-air
 * mass ratio of the upwind element. The air flux must already stand in the side's flux array. The
 * vapour flux written here is in turn the input of ModuleFluxAirConvectionMoistureEnthalpy, whose
 * priority value is 4.0 against 3.0 here.
 */
#include "HM_ModuleFluxAirConvectionMoisture.h"

#include <vector>

#include <KOR_Constants.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleFluxAirConvectionMoisture::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVaporConvection, BET_MOISTURE));
}


void ModuleFluxAirConvectionMoisture::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_vaporPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::VaporPressure));
	m_gasPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::GasPressure));
	m_airPermeabilityIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::AirPermeability));
	m_fluxVaporConvectionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVaporConvection));
	m_fluxAirConvectionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxAirConvection));
}


void ModuleFluxAirConvectionMoisture::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	const double Fa = fluxes[m_fluxAirConvectionIndex];
	// Both pressures come from this one element, so the ratio describes a single gas state rather
	// than a mix of both sides.
	const std::vector<double> & up = model.m_elementStateQuantities[(Fa > 0 ? s.m_leftElement : s.m_rightElement)->m_n];
	// By the ideal gas law each density is p / (R T), and T cancels in their ratio. With Fa =
	// 0.002, a vapour pressure of 1000 Pa and a gas pressure of 100000 Pa, the flux is 2e-5 *
	// R_AIR / R_VAPOR. The gas pressure must not be 0.
	fluxes[m_fluxVaporConvectionIndex] = Fa * up[m_vaporPressureIndex] * KOR::R_AIR / (KOR::R_VAPOR * up[m_gasPressureIndex]);
}

} // namespace HYGRION_MODEL
