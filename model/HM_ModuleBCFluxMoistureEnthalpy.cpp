/*
 * Turns the liquid and vapour mass fluxes already stored for a boundary side into the enthalpy
 * they carry, and stores that in two further slots of the same side. The sign of each mass flux
 * decides whether the element's or the climate's temperature applies. resolveQuantityIndices has
 * to run before prepareCalculations, whose checks depend on which mass fluxes were found, and the
 * mass fluxes of a side have to be current before updateFlux reads them.
 */
#include "HM_ModuleBCFluxMoistureEnthalpy.h"

#include <KOR_Constants.h>
#include <KOR_Exception.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

/*! The BCFLUX slot of the quantity, or NO_INDEX when no module computes it. */
unsigned int optionalBCFluxIndex(const char * name) {
	// A failed lookup throws, and here that only means the flux is absent from the model, so it
	// becomes an index value that callers test.
	try {
		return ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, name));
	}
	catch (KOR::Exception &) {
		return ModuleBCFluxMoistureEnthalpy::NO_INDEX;
	}
}

/*! The current climate temperature of the condition (K). */
double climateTemperature(const BC & bc) {
	const CC * cc = bc.m_climateConds[CC::CC_TEMPERATURE];
	return cc != nullptr ? cc->m_currentValue : 0;
}

} // namespace


void ModuleBCFluxMoistureEnthalpy::prepareCalculations(unsigned int side) {
	const char * const FUNC_ID = "[ModuleBCFluxMoistureEnthalpy::prepareCalculations]";
	const HYGRION::Interface * iface = ModelImpl::m_self->m_sides[side].m_interface;
	if (iface == nullptr)
		return;
	// With the index still at NO_INDEX the check is skipped, as no vapour enthalpy will be
	// evaluated.
	if (m_vaporFluxIndex != NO_INDEX)
		for (const BC * bc : iface->m_boundaryConds[BC::BC_VAPOR_DIFFUSION])
			if (bc != nullptr && bc->m_climateConds[CC::CC_TEMPERATURE] == nullptr)
				Exceptions::missingCC(FUNC_ID, CC::CC_TEMPERATURE, bc);
	if (m_liquidFluxIndex != NO_INDEX)
		for (const BC * bc : iface->m_boundaryConds[BC::BC_WATER_CONTACT])
			if (bc != nullptr && bc->m_climateConds[CC::CC_TEMPERATURE] == nullptr)
				Exceptions::missingCC(FUNC_ID, CC::CC_TEMPERATURE, bc);
}


void ModuleBCFluxMoistureEnthalpy::computedQuantities(std::set<ModelQuantity> & quantities) const {
	// Both are declared even if one mass flux is absent; its slot then holds 0.
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyLiquidConvection, BET_HEAT));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyVaporDiffusion, BET_HEAT));
}


void ModuleBCFluxMoistureEnthalpy::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	// Without a heat balance there is no temperature state to resolve, and updateFlux takes the
	// isothermal reference temperature.
	m_withTemperature = helpers::hasHeatBalance();
	if (m_withTemperature)
		m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	  QUANTITIES::State::Temperature));
	m_liquidFluxIndex = optionalBCFluxIndex(QUANTITIES::Flux::FluxLiquidConvection);
	m_vaporFluxIndex = optionalBCFluxIndex(QUANTITIES::Flux::FluxVaporDiffusion);
	if (m_liquidFluxIndex == NO_INDEX && m_vaporFluxIndex == NO_INDEX)
		throw KOR::Exception("Neither boundary liquid water flux nor boundary vapour diffusion flux is computed by the "
							 "selected modules.", "[ModuleBCFluxMoistureEnthalpy::resolveQuantityIndices]");
	m_liquidEnthalpyFluxIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyLiquidConvection));
	m_vaporEnthalpyFluxIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxEnthalpyVaporDiffusion));
}


bool ModuleBCFluxMoistureEnthalpy::hasSideLocalFluxes() const {
	return true;
}


void ModuleBCFluxMoistureEnthalpy::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	const double Te = m_withTemperature ? model.m_elementStateQuantities[s.m_boundaryElement][m_temperatureIndex]
										: helpers::isothermalTRef();
	const bool upper = s.m_leftElement != nullptr;

	double Hv = 0;
	if (m_vaporFluxIndex != NO_INDEX) {
		const double jv = fluxes[m_vaporFluxIndex];
		if (jv != 0) {
			// Stored fluxes are positive from left to right, so at an upper boundary a positive
			// value leaves the element: jv = 2e-7 leaves there but enters at a lower boundary.
			const bool leaves = upper ? jv > 0 : jv < 0;
			if (leaves)
				Hv = (KOR::C_VAPOR * Te + KOR::H_EVAP) * jv;
			else {
				const BC * bc = activeBCParametrization(s, BC::BC_VAPOR_DIFFUSION);
				// Without an active condition the element's own temperature stands in, so the
				// vapour still carries its evaporation enthalpy.
				const double Ta = bc != nullptr ? climateTemperature(*bc) : Te;
				Hv = (KOR::C_VAPOR * Ta + KOR::H_EVAP) * jv;
			}
		}
	}

	double Hl = 0;
	if (m_liquidFluxIndex != NO_INDEX) {
		const double jl = fluxes[m_liquidFluxIndex];
		// Unlike vapour, liquid without an active water contact condition carries no enthalpy
		// here: Hl stays 0 even if jl is not.
		const BC * bc = jl != 0 ? activeBCParametrization(s, BC::BC_WATER_CONTACT) : nullptr;
		if (bc != nullptr) {
			const bool leaves = upper ? jl > 0 : jl < 0;
			// The signed jl keeps the enthalpy in the direction of the water, so no further
			// negation is needed at an upper boundary.
			Hl = KOR::C_WATER * (leaves ? Te : climateTemperature(*bc)) * jl;
		}
	}
	fluxes[m_vaporEnthalpyFluxIndex] = Hv;
	fluxes[m_liquidEnthalpyFluxIndex] = Hl;
}

} // namespace HYGRION_MODEL
