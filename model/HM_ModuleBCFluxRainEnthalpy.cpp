/*
 * Computes the heat that wind-driven rain brings to a boundary side: the enthalpy of the water
 * taken up, and the heat exchanged with the water running off. Both follow from the uptake and the
 * rain load in the side's flux slots, so the rain module must have evaluated the side first. Signs
 * are undone on reading and restored on writing, so the formulas in between count flow into the
 * element as positive.
 */
#include "HM_ModuleBCFluxRainEnthalpy.h"

#include <algorithm>

#include <KOR_Constants.h>
#include <KOR_math.h>

#include <HYGRION_Side.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

/*! Heat transfer coefficient between run-off water and the surface (W/m2K). */
const double RUNOFF_HEAT_TRANSFER = 200;

} // namespace


// Expects phi as a fraction: at 1 the result is Ta itself, and drier air gives colder rain, for
// example about 273.2 K for Ta = 283.15 K and phi = 0.5.
double ModuleBCFluxRainEnthalpy::rainTemperature(double Ta, double phi) {
	// dew-point approximation: exponents 1/12.3 below and 1/8.02 above freezing
	if (Ta < 273.15)
		return (Ta - 124.55) * KOR::f_pow(phi, 0.08130081300813008) + 124.55;
	return (Ta - 163.35) * KOR::f_pow(phi, 0.12468827930174564) + 163.35;
}


void ModuleBCFluxRainEnthalpy::prepareCalculations(unsigned int side) {
	const HYGRION::Interface * iface = ModelImpl::m_self->m_sides[side].m_interface;
	if (iface == nullptr)
		return;
	const char * const FUNC_ID = "[ModuleBCFluxRainEnthalpy::prepareCalculations]";
	for (const BC * bc : iface->m_boundaryConds[BC::BC_WIND_DRIVEN_RAIN]) {
		if (bc == nullptr)
			continue;
		if (bc->m_climateConds[CC::CC_TEMPERATURE] == nullptr)
			Exceptions::missingCC(FUNC_ID, CC::CC_TEMPERATURE, bc);
		if (bc->m_climateConds[CC::CC_RELATIVE_HUMIDITY] == nullptr)
			Exceptions::missingCC(FUNC_ID, CC::CC_RELATIVE_HUMIDITY, bc);
	}
}


void ModuleBCFluxRainEnthalpy::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxEnthalpyRain, BET_HEAT));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxRainRunoffCooling, BET_HEAT));
}


void ModuleBCFluxRainEnthalpy::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	// Both rain fluxes are inputs and are looked up without a fallback, so this module cannot work
	// without them.
	m_fluxRainIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxRain));
	m_fluxRainNormalIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																	 QUANTITIES::BCFlux::FluxRainNormal));
	m_fluxEnthalpyRainIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																	   QUANTITIES::BCFlux::FluxEnthalpyRain));
	m_fluxRainRunoffCoolingIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																			QUANTITIES::BCFlux::FluxRainRunoffCooling));
}


void ModuleBCFluxRainEnthalpy::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	fluxes[m_fluxEnthalpyRainIndex] = 0;
	fluxes[m_fluxRainRunoffCoolingIndex] = 0;
	const BC * bc = activeBCParametrization(s, BC::BC_WIND_DRIVEN_RAIN);
	if (bc == nullptr)
		return;

	const bool upper = s.m_leftElement != nullptr;
	const double sign = upper ? -1 : 1;
	const double ga = sign * fluxes[m_fluxRainIndex];
	const double gn = sign * fluxes[m_fluxRainNormalIndex];
	// the rain that runs off; water pressed out of a saturated element (a negative uptake, without
	// PreventOverfilling) leaves with the element's temperature and runs off beside it
	const double gr = gn - std::max(ga, 0.0);
	// With gn = 5 and ga = 3, 2 run off; with ga = -1 all 5 do. Only when both parts are 0 is
	// there no heat to compute.
	if (ga == 0 && gr == 0)
		return;

	const CC * temperature = bc->m_climateConds[CC::CC_TEMPERATURE];
	const CC * humidity = bc->m_climateConds[CC::CC_RELATIVE_HUMIDITY];
	const double Ta = temperature != nullptr ? temperature->m_currentValue : 0;
	const double phi = humidity != nullptr ? humidity->m_currentValue : 0;
	const double Train = rainTemperature(Ta, phi);
	const double Ts = model.m_elementStateQuantities[s.m_boundaryElement][m_temperatureIndex];

	// Upwind: water taken up brings the rain's temperature, water pressed out takes the element's.
	const double H = ga * KOR::C_WATER * (ga < 0 ? Ts : Train);
	double Qr = 0;
	// The guard also keeps the division by gr in the exponent away from zero.
	if (gr > 0) {
		// The run-off approaches the surface temperature exponentially: a thin film leaves almost
		// at Ts, a heavy one almost at Train. If gr * C_WATER is 200 W/m2K, the factor is exp(-1)
		// = 0.37, so rain at 280 K on a surface at 290 K leaves at about 286.3 K and Qr is about
		// -1264 W/m2, a loss for the surface.
		const double Tout = Ts + (Train - Ts) * KOR::f_exp(-RUNOFF_HEAT_TRANSFER / (gr * KOR::C_WATER));
		Qr = KOR::C_WATER * gr * (Train - Tout);
	}
	fluxes[m_fluxEnthalpyRainIndex] = sign * H;
	fluxes[m_fluxRainRunoffCoolingIndex] = sign * Qr;
}


// updateFlux reads just this side's flux slots, its boundary element's temperature and the climate
// values of its condition.
bool ModuleBCFluxRainEnthalpy::hasSideLocalFluxes() const {
	return true;
}

} // namespace HYGRION_MODEL
