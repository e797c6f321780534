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


bool ModuleFluxMoistureEnthalpy::hasSideLocalFluxes() const {
	return true;
}


void ModuleFluxMoistureEnthalpy::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	const double TL = model.m_elementStateQuantities[s.m_leftElement->m_n][m_temperatureIndex];
	const double TR = model.m_elementStateQuantities[s.m_rightElement->m_n][m_temperatureIndex];
	const double jl = fluxes[m_liquidFluxIndex];
	const double jv = fluxes[m_vaporFluxIndex];
	fluxes[m_liquidEnthalpyFluxIndex] = KOR::C_WATER * (jl > 0 ? TL : TR) * jl;
	fluxes[m_vaporEnthalpyFluxIndex] = (KOR::C_VAPOR * (jv > 0 ? TL : TR) + KOR::H_EVAP) * jv;
}

} // namespace HYGRION_MODEL
