#include "HM_ModuleBCFluxRain.h"

#include <cmath>
#include <limits>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MultiSpline.h>
#include <KOR_math.h>

#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_Constants.h"
#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"
#include "HM_RainLoadHelper.h"
#include "HM_SaturationLine.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

const char * const PREPARE_FUNC_ID = "[ModuleBCFluxRain::prepareCalculations]";

/*! Without PreventOverfilling a surface whose uptake is below this share of the rain takes up
	what its element's pressure lets in: where the uptake's limit is less than twice the rain.
*/
const double PRESSURE_BOUND_UPTAKE = 0.98;

void requireCC(const BC & bc, CC::condition_t type) {
	if (bc.m_climateConds[type] == nullptr)
		Exceptions::missingCC(PREPARE_FUNC_ID, type, &bc);
}

void requireInterfacePara(const HYGRION::Interface & iface, HYGRION::Interface::para_t para) {
	if (iface.m_para[para].name.empty())
		Exceptions::missingInterfaceParameter(PREPARE_FUNC_ID, &iface, para);
}

/*! The divisor of the liquid conductivity: SurfaceLiquidFraction raised to at least 1, 1 when
	not given.
*/
double surfaceLiquidFraction(const BC & bc) {
	const KOR::Parameter & p = bc.m_para[BC::P_SURFACE_LIQUID_FRACTION];
	if (p.name.empty())
		return 1;
	return p.value < 1 ? 1 : p.value;
}

bool countsAsOne(double f) {
	return f + KOR::NEAR_ZERO >= 1 && f <= 1 + KOR::NEAR_ZERO;
}

} // namespace


void ModuleBCFluxRain::prepareCalculations(unsigned int side) {
	const HYGRION::Side & s = ModelImpl::m_self->m_sides[side];
	const HYGRION::Interface * iface = s.m_interface;
	if (iface == nullptr)
		return;
	const HYGRION::Element * E = s.m_leftElement != nullptr ? s.m_leftElement : s.m_rightElement;
	const bool kirchhoff = simulationFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL);
	for (const BC * bc : iface->m_boundaryConds[BC::BC_WIND_DRIVEN_RAIN]) {
		if (bc == nullptr)
			continue;
		if (m_rainSides.empty() || m_rainSides.back() != side)
			m_rainSides.push_back(side);
		requireCC(*bc, CC::CC_TEMPERATURE);
		switch (bc->m_kind) {
			case BC::BK_IMPOSEDFLUX :
				requireCC(*bc, CC::CC_RAIN_FLUX_NORMAL);
				break;
			case BC::BK_STANDARDRAINMODEL :
			case BC::BK_ASHRAE160RAINMODEL :
				requireInterfacePara(*iface, HYGRION::Interface::P_INCLINATION);
				requireInterfacePara(*iface, HYGRION::Interface::P_ORIENTATION);
				requireCC(*bc, CC::CC_RAIN_FLUX_HORIZONTAL);
				requireCC(*bc, CC::CC_WIND_DIRECTION);
				requireCC(*bc, CC::CC_WIND_VELOCITY);
				break;
			default :
				throw KOR::Exception(KOR::FormatString(" Invalid kind type of the boundary condition '%1'!")
									 .arg(bc->m_name), PREPARE_FUNC_ID);
		}
		// the conductivity form is taken without the Kirchhoff potential, and with it when the
		// surface liquid fraction reduces the conductivity
		const bool conductivityForm = !kirchhoff || !countsAsOne(surfaceLiquidFraction(*bc));
		if (conductivityForm && E != nullptr && E->m_material != nullptr && !isWaterTight(*E->m_material)
			&& E->m_material->m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL].size() == 0)
		{
			throw KOR::Exception("Kl(Thetal) function not available!", PREPARE_FUNC_ID);
		}
	}
}


void ModuleBCFluxRain::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxRain, BET_MOISTURE));
	quantities.insert(ModelQuantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxRainNormal));
}


void ModuleBCFluxRain::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_liquidContentIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::LiquidContent));
	m_storageContent = StorageContent::resolve();
	m_liquidPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	 QUANTITIES::State::LiquidPressure));
	m_fluxRainIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, QUANTITIES::BCFlux::FluxRain));
	m_fluxRainNormalIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																	 QUANTITIES::BCFlux::FluxRainNormal));
}


void ModuleBCFluxRain::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	fluxes[m_fluxRainIndex] = 0;
	fluxes[m_fluxRainNormalIndex] = 0;
	const BC * bc = activeBCParametrization(s, BC::BC_WIND_DRIVEN_RAIN);
	if (bc == nullptr)
		return;

	const CC * temperature = bc->m_climateConds[CC::CC_TEMPERATURE];
	const double Ta = temperature != nullptr ? temperature->m_currentValue : 0;
	if (!(bc->m_para[BC::P_MIN_RAIN_TEMPERATURE].value < Ta))
		return;

	const double gn = rainLoadNormal(s, *bc);
	// a load that is not positive (or not a number) is no rain: it must not draw water out
	if (!(gn > 0))
		return;

	const bool upper = s.m_leftElement != nullptr;
	const HYGRION::Element & E = upper ? *s.m_leftElement : *s.m_rightElement;
	const MM::Material & material = *E.m_material;
	const double * states = model.m_elementStateQuantities[s.m_boundaryElement].data();
	const double thetaE = model.m_elementSaturations[s.m_boundaryElement];
	const double thetaL = m_storageContent(states);

	const bool limited = simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING);
	double gmax = 0;
	// the water that fills the element to THETA_EFF within 1 s (the conductivity form's cap)
	double cap = std::numeric_limits<double>::infinity();
	if (!isWaterTight(material)) {
		const double f = surfaceLiquidFraction(*bc);
		const bool one = countsAsOne(f);
		// what the outer half of the element carries from a saturated surface: the difference of
		// the Kirchhoff potential (the integral of the conductivity over the liquid pressure)
		// between the surface and the centre, exact in a steady state however steeply the
		// conductivity falls towards the centre
		const MM::MoistureTransport & transport = material.m_moistureTransport[MM::MD_U];
		double uptake;
		if (limited)
			uptake = 2 * (transport.Psi_Thetal(thetaE) - transport.Psi_Thetal(thetaL)) / s.m_distance;
		else {
			// without the limit the element's potential on the saturation line where its pressure
			// lies on it, as in its states: the uptake falls linearly with that pressure to 0 at
			// saturation (where the storage functions' potential would switch it off within the
			// last digits of the water content), and above saturation it turns negative: the water
			// that the element's pressure presses out through the wetted surface runs off with the
			// rain
			const double psiE = model.saturationLine(material).psiAt(states[m_liquidPressureIndex], thetaL, transport);
			uptake = 2 * (transport.Psi_Thetal(thetaE) - psiE) / s.m_distance;
		}
		if (one && simulationFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL))
			gmax = limited ? std::max(0.0, uptake) : uptake;
		else {
			const double g = one ? uptake : uptake / f;
			cap = thetaE * KOR::RHO_W * E.m_V / (s.m_area * FLUX_LIMITER_TIME_CONSTANT);
			gmax = limited ? std::min(std::max(0.0, g), cap) : g;
		}
	}

	if (limited) {
		const double scale = KOR::scale2(thetaE - thetaL, 2 * fluxLimiterWidth(thetaE));
		if (scale < 1 && verbosityAdmits(4) && omp_get_thread_num() == 0)
			KOR::KOR_Message(KOR::FormatString("Applying clipping to rain flux due to overfilling of boundary element. "
											   "ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3").arg(thetaL).arg(thetaE),
							 KOR::MSG_WARNING, "[ModuleBCFluxRain::updateFlux]", 4);
		gmax *= scale;
	}

	double ga;
	if (limited || gn <= 0)
		ga = std::min(gmax, gn);
	else if (gmax <= 0)
		ga = gmax;
	else {
		// without the limit the smaller of the rain and what the element's pressure lets in,
		// smoothly; the cap is no such limit of the pressure: it bounds the result (on a dry
		// surface, where the pressure lets in far more than the rain, it cut the rain by the
		// smooth minimum's 2^(-1/4) at equality)
		ga = std::min(smoothUptake(gn, gmax), cap);
	}
	fluxes[m_fluxRainIndex] = upper ? -ga : ga;
	fluxes[m_fluxRainNormalIndex] = upper ? -gn : gn;
}


double ModuleBCFluxRain::smoothUptake(double rain, double limit) {
	// rain (1 + (rain/limit)^4)^(-1/4)
	const double r = rain / limit;
	const double r2 = r * r;
	return rain / std::sqrt(std::sqrt(1 + r2 * r2));
}


bool ModuleBCFluxRain::hasSideLocalFluxes() const {
	return true;
}


bool ModuleBCFluxRain::runsOff(double gn, double ga) {
	return gn > 0 && ga < PRESSURE_BOUND_UPTAKE * gn;
}


bool ModuleBCFluxRain::sideRunsOff(unsigned int side) const {
	// both values are negated at an upper boundary alike
	const ModelImpl & model = *ModelImpl::m_self;
	const double * fluxes = model.m_sideFluxQuantities[side];
	const double sign = model.m_sides[side].m_leftElement != nullptr ? -1 : 1;
	return runsOff(sign * fluxes[m_fluxRainNormalIndex], sign * fluxes[m_fluxRainIndex]);
}


bool ModuleBCFluxRain::needStepCompleted(double /*t*/) const {
	if (m_rainSides.empty() || simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING))
		return false;
	// a surface let rain run off at the last accepted state or the one before (whether it still
	// does decides the Jacobians), or at the last evaluation of this step (the Newton iteration's
	// last iterate, close to the accepted state): else no surface lets it run off now either
	if (m_runningOff || m_freshJacobian)
		return true;
	for (unsigned int side : m_rainSides)
		if (sideRunsOff(side))
			return true;
	return false;
}


void ModuleBCFluxRain::stepCompleted(double /*t*/) {
	// the model has been evaluated at the accepted state
	bool runningOff = false;
	for (unsigned int side : m_rainSides)
		runningOff = runningOff || sideRunsOff(side);
	m_freshJacobian = runningOff || m_runningOff;
	m_runningOff = runningOff;
}


bool ModuleBCFluxRain::needsFreshJacobian() const {
	return m_freshJacobian;
}

} // namespace HYGRION_MODEL
