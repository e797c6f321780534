/*
 * Computes the convective and diffusive salt fluxes of one side at a time from the states of its
 * two elements. Convection scales the liquid water flux already stored for the side, so that flux
 * has to be evaluated first. Diffusion follows the molality difference and does not depend on the
 * water flux. Both results are positive from left to right.
 */
#include "HM_ModuleFluxSaltTransport.h"

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include <salt_lib.h>

#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

using namespace helpers;

void ModuleFluxSaltTransport::computedQuantities(std::set<ModelQuantity> & quantities) const {
	// Offset 0 is the first salt, matching the index 0 used for the species name and the molar
	// mass; further species get no flux here.
	const BalanceEquationTypes salt = static_cast<BalanceEquationTypes>(BET_SALT + 0);
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxSaltConvection, salt));
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxSaltDiffusion, salt));
}


void ModuleFluxSaltTransport::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	auto state = [&model](const std::string & name) {
		return model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, name));
	};
	auto flux = [&model](const char * name) {
		return model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, name));
	};
	m_moistureMassDensityIndex = state(QUANTITIES::State::MoistureMassDensity);
	// The state's name carries the first species' name; the test for an empty list keeps
	// m_species[0] from being read when there is none.
	m_saltMassDensityIndex = state("SaltMassDensity_" + (model.m_salts.m_species.empty() ? std::string()
														 : model.m_salts.m_species[0]->m_name));
	m_temperatureIndex = state(QUANTITIES::State::Temperature);
	m_molalityIndex = state(QUANTITIES::State::Molality);
	m_saltDiffusionCoefficientIndex = state(QUANTITIES::State::SaltDiffusionCoefficient);
	m_fluxSaltConvectionIndex = flux(QUANTITIES::Flux::FluxSaltConvection);
	m_fluxSaltDiffusionIndex = flux(QUANTITIES::Flux::FluxSaltDiffusion);
	m_fluxLiquidConvectionIndex = flux(QUANTITIES::Flux::FluxLiquidConvection);
}


void ModuleFluxSaltTransport::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	// Both slots are cleared before the early return, otherwise a water-tight side would keep the
	// values of an earlier evaluation.
	fluxes[m_fluxSaltConvectionIndex] = 0;
	fluxes[m_fluxSaltDiffusionIndex] = 0;
	if (isWaterTight(*s.m_leftElement->m_material) || isWaterTight(*s.m_rightElement->m_material))
		return;

	const double * left = model.m_elementStateQuantities[s.m_leftElement->m_n].data();
	const double * right = model.m_elementStateQuantities[s.m_rightElement->m_n].data();
	const double q = fluxes[m_fluxLiquidConvectionIndex];
	// At q = 0 the right element is picked, without effect because the ratio is multiplied by q.
	// Example: 5 kg/m3 salt in 50 kg/m3 water upstream and q = 2e-6 give 0.1 * 2e-6 = 2e-7.
	const double * upstream = q > 0 ? left : right;
	const double water = upstream[m_moistureMassDensityIndex];
	// an upstream element without water carries no salt
	fluxes[m_fluxSaltConvectionIndex] = water == 0 ? 0 : upstream[m_saltMassDensityIndex] / water * q;

	const double D = left[m_saltDiffusionCoefficientIndex] * s.m_leftWeight
					 + right[m_saltDiffusionCoefficientIndex] * s.m_rightWeight;
	// The molar mass turns the molality-driven flux into a mass flux; a higher molality on the
	// left gives a positive value.
	fluxes[m_fluxSaltDiffusionIndex] = D * model.m_salts.saltLib()->m_molarMasses[0]
									   * (left[m_molalityIndex] - right[m_molalityIndex]) / s.m_distance;
}

} // namespace HYGRION_MODEL
