/*
 * Calculates the vapour flux between the air and the boundary element. An update forms the vapour
 * pressure of the air, then an exchange coefficient that may depend on wind and is reduced by a
 * coating or foil, and finally takes the flux from the difference between air and surface
 * pressure. That surface pressure comes from SurfaceExchange and depends on the finished
 * coefficient, so the order of these steps matters. The set-up checks the climate references and
 * coefficients, resolves the indices and, when heat is balanced, asks the model for surface
 * temperatures.
 */
#include "HM_ModuleBCFluxVaporDiffusion.h"

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_PhysicsFunctions.h>
#include <KOR_math.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_Constants.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleFluxVaporDiffusion.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"
#include "HM_SurfaceExchange.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

const char * const PREPARE_FUNC_ID = "[ModuleBCFluxVaporDiffusion::prepareCalculations]";

// A missing reference reads as 0, hence the requireClimate() calls in prepareCalculations() for
// the values that a condition needs.
double climateValue(const BC & bc, CC::condition_t type) {
	const CC * cc = bc.m_climateConds[type];
	return cc != nullptr ? cc->m_currentValue : 0;
}

void requireClimate(const BC & bc, CC::condition_t type) {
	if (bc.m_climateConds[type] == nullptr)
		Exceptions::missingCC(PREPARE_FUNC_ID, type, &bc);
}

} // namespace


// Vapour permeability of still air, D / (R T) at a fixed temperature, which turns an s_d value
// into a resistance. With 2.5e-5 m2/s, 462 J/kgK and 293 K it is about 1.85e-10 s, so 1 m of still
// air resists with about 5.4e9 m/s.
double ModuleBCFluxVaporDiffusion::stillAirPermeability() {
	return KOR::DV_AIR / (KOR::R_VAPOR * KOR::T_DEFAULT);
}


void ModuleBCFluxVaporDiffusion::prepareCalculations(unsigned int side) {
	const HYGRION::Interface * iface = ModelImpl::m_self->m_sides[side].m_interface;
	if (iface == nullptr)
		return;
	for (const BC * bc : iface->m_boundaryConds[BC::BC_VAPOR_DIFFUSION]) {
		if (bc == nullptr)
			continue;
		// The flag decides which inputs are needed, and updateFlux() makes the same choice: the
		// vapour pressure directly, or temperature and relative humidity to derive it from.
		if (bc->m_flag[BC::F_USE_VAPOR_PRESSURE].isEnabled())
			requireClimate(*bc, CC::CC_VAPOR_PRESSURE);
		else {
			requireClimate(*bc, CC::CC_TEMPERATURE);
			requireClimate(*bc, CC::CC_RELATIVE_HUMIDITY);
		}
		switch (bc->m_kind) {
			case BC::BK_EXCHANGE :
				checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_COEFFICIENT);
				break;
			// The coefficient here is a base value plus slope times wind speed to the power of the
			// exponent, so all three parameters and the wind must be present.
			case BC::BK_EXCHANGEVELOCITY : {
				checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_COEFFICIENT);
				checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_SLOPE);
				checkBCParameter(PREPARE_FUNC_ID, *bc, BC::P_EXCHANGE_EXPONENT);
				requireClimate(*bc, CC::CC_WIND_VELOCITY);
				// the power function refuses exponents above 50 in every evaluation
				const double n = bc->m_para[BC::P_EXCHANGE_EXPONENT].value;
				if (n > 50)
					throw KOR::Exception(KOR::FormatString("Exponent too large in power function, exponent = %1").arg(n),
										 PREPARE_FUNC_ID);
			} break;
			default : {
				const char * type = HYGRION::KeywordList::Description("BoundaryCond::condition_t", bc->m_type);
				throw KOR::Exception(KOR::FormatString("Invalid kind type of the boundary condition '%1' with type '%2'.")
									 .arg(bc->m_name).arg(type), PREPARE_FUNC_ID);
			}
		}
	}
}


void ModuleBCFluxVaporDiffusion::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVaporDiffusion, BET_MOISTURE));
}


void ModuleBCFluxVaporDiffusion::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_vaporPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::VaporPressure));
	m_liquidContentIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::LiquidContent));
	m_storageContent = StorageContent::resolve();
	m_fluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::Flux::FluxVaporDiffusion));
	m_relativeHumidityIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	   QUANTITIES::State::RelativeHumidity));
	m_surfaceSlots = SurfaceExchange::resolveMoistureSlots();
	// updateFlux() reads m_surfaceTemperatures under the same m_heat condition; without this
	// request it would rely on values nobody asked for.
	if (m_surfaceSlots.m_heat)
		ModelImpl::m_self->requestSurfaceTemperatures();
}


// updateFlux() looks up states, saturation and surface temperature by this side and its boundary
// element only, and writes a single entry of the side's own fluxes.
bool ModuleBCFluxVaporDiffusion::hasSideLocalFluxes() const {
	return true;
}


void ModuleBCFluxVaporDiffusion::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	const bool upper = s.m_leftElement != nullptr;
	const HYGRION::Element & e = upper ? *s.m_leftElement : *s.m_rightElement;
	const BC * bc = activeBCParametrization(s, BC::BC_VAPOR_DIFFUSION);
	// Set before the return below, so that an inactive condition or a vapour-tight material yields
	// 0 and not the value of the last evaluation.
	fluxes[m_fluxIndex] = 0;
	if (bc == nullptr || isVaporTight(*e.m_material))
		return;

	const double * states = model.m_elementStateQuantities[s.m_boundaryElement].data();
	const double pe = states[m_vaporPressureIndex];
	const double rhE = states[m_relativeHumidityIndex];
	double pa, rhA;
	if (bc->m_flag[BC::F_USE_VAPOR_PRESSURE].isEnabled()) {
		pa = climateValue(*bc, CC::CC_VAPOR_PRESSURE);
		// The humidity is used only for an adaptive foil. With a given vapour pressure there is
		// none, and such a foil is evaluated with 0 on the air side.
		rhA = 0;
	}
	else {
		rhA = climateValue(*bc, CC::CC_RELATIVE_HUMIDITY);
		// The humidity is a fraction: 0.5 at 20 C, where saturation is about 2340 Pa, gives about
		// 1170 Pa.
		pa = rhA * KOR::saturation_vapor_pressure(climateValue(*bc, CC::CC_TEMPERATURE));
	}

	double beta = bc->m_para[BC::P_EXCHANGE_COEFFICIENT].value;
	// With a base of 2e-8 s/m, a slope of 1e-8, an exponent of 0.5 and 4 m/s of wind, beta = 2e-8
	// + 1e-8 * 2 = 4e-8 s/m.
	if (bc->m_kind == BC::BK_EXCHANGEVELOCITY)
		beta += bc->m_para[BC::P_EXCHANGE_SLOPE].value
				* KOR::f_pow(climateValue(*bc, CC::CC_WIND_VELOCITY), bc->m_para[BC::P_EXCHANGE_EXPONENT].value);

	const KOR::Parameter & sd = bc->m_para[BC::P_SD_VALUE];
	// An s_d value takes precedence: a contact condition is looked at only without one. The layer
	// is in series with the exchange: beta = 2e-8 s/m is a resistance of 5e7 m/s, s_d = 0.01 m
	// adds about 5.4e7, and beta falls to about 9.6e-9 s/m.
	if (!sd.name.empty() && sd.value != 0)
		beta = 1 / (sd.value / stillAirPermeability() + 1 / beta);
	else if (bc->m_contactCond != nullptr) {
		const HYGRION::ContactCond & kc = *bc->m_contactCond;
		// Stays 0 for contact types other than the two foils, and beta is then left unchanged. The
		// adaptive foil takes the humidities in the order left, right: at an upper boundary the
		// element is on the left, otherwise the air is.
		double R = 0;
		if (kc.m_type == HYGRION::ContactCond::KC_FOIL)
			R = kc.m_vaporDiffusionResistance;
		else if (kc.m_type == HYGRION::ContactCond::KC_FOIL_ADAPTIVE)
			R = upper ? ModuleFluxVaporDiffusion::vapDifResistanceFoilAdaptive(s, &kc, rhE, rhA)
					  : ModuleFluxVaporDiffusion::vapDifResistanceFoilAdaptive(s, &kc, rhA, rhE);
		if (R > 0)
			beta = 1 / (1 / beta + R);
	}

	// the exchange at the surface, whose state balances it against the vapour and liquid
	// transport through the outer half of the boundary element
	const double Ts = m_surfaceSlots.m_heat ? model.m_surfaceTemperatures[side] : helpers::isothermalTRef();
	// The same beta goes into the surface pressure and the flux, so it must already contain
	// coating or foil. For 1200 Pa in the air, 1100 Pa at the surface and beta = 1e-8 s/m, j =
	// 1e-6 kg/m2s into the construction.
	double j = (pa - SurfaceExchange::surfaceVaporPressure(s, beta, pa, Ts, m_surfaceSlots)) * beta;
	// Limiting is optional here and applies only while the air has a higher vapour pressure than
	// the element; drying is never slowed down.
	if (pa > pe && simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING)) {
		const double thetaL = m_storageContent(states);
		const double thetaE = model.m_elementSaturations[e.m_n];
		// The factor depends on the storage volume left below the effective saturation, over a
		// width that itself depends on that saturation. A factor of 1 leaves j as it is.
		const double f = KOR::scale2(thetaE - thetaL, fluxLimiterWidth(thetaE));
		if (f < 1 && verbosityAdmits(4) && omp_get_thread_num() == 0)
			KOR::KOR_Message(KOR::FormatString("Applying clipping to vapor diffusion flux due to overfilling of boundary "
											   "element. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3")
							 .arg(thetaL).arg(thetaE), KOR::MSG_WARNING, "[ModuleBCFluxVaporDiffusion::updateFlux]", 4);
		j *= f;
	}
	// j counts positive into the construction; with the element left of the side that direction is
	// negative.
	fluxes[m_fluxIndex] = upper ? -j : j;
}

} // namespace HYGRION_MODEL
