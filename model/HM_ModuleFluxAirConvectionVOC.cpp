/*
 * Computes the VOC that moving air takes across a side, by turning the air mass flux into a volume
 * flux and multiplying it by the VOC density in the upwind pores. The air flux of the side and the
 * element states must be current beforehand. The result belongs to the gas-phase equation, since
 * adsorbed VOC does not move with the air.
 */
#include "HM_ModuleFluxAirConvectionVOC.h"

#include <vector>

#include <KOR_Constants.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModuleFluxAirConvectionVOC::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVOCConvection, pollutantEquation(0)));
}


void ModuleFluxAirConvectionVOC::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	// This is the density per pore volume, not per element volume; the latter would understate the
	// load of the air by the factor of the porosity.
	m_intrinsicVOCDensityIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::IntrinsicVOCDensity));
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_gasPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::GasPressure));
	m_airPermeabilityIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::AirPermeability));
	m_fluxVOCConvectionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVOCConvection));
	m_fluxAirConvectionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxAirConvection));
}


void ModuleFluxAirConvectionVOC::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	const double Fa = fluxes[m_fluxAirConvectionIndex];
	// Density, temperature and gas pressure all come from this element, so the volume conversion
	// fits the gas being carried.
	const std::vector<double> & up = model.m_elementStateQuantities[(Fa > 0 ? s.m_leftElement : s.m_rightElement)->m_n];
	// the volume flux of the air, F_a / rho_air, carries the VOC density
	fluxes[m_fluxVOCConvectionIndex] = Fa * up[m_intrinsicVOCDensityIndex] * KOR::R_AIR * up[m_temperatureIndex]
									   / up[m_gasPressureIndex];
}

} // namespace HYGRION_MODEL
