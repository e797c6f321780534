#include "HM_SurfaceExchange.h"

#include <algorithm>
#include <cmath>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>
#include <KOR_math.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Interface.h>

#include <MM_Material.h>

#include "HM_AbstractModuleBCFlux.h"
#include "HM_AnisotropicHelper.h"
#include "HM_DecreasingRoot.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_ModuleRegistry.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

/*! Coupling coefficient of a prescribed surface temperature (W/m2K). */
const double SURFACE_VALUE_COEFFICIENT = 100000;

double climateValue(const BC & bc, CC::condition_t type) {
	const CC * cc = bc.m_climateConds[type];
	return cc != nullptr ? cc->m_currentValue : 0;
}

unsigned int resolveState(const char * name) {
	return ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, name));
}

bool anisotropicModel() {
	return ModuleRegistry::isAnisotropic(ModelImpl::m_self->m_project.m_init.m_balanceEquationModule);
}

/*! The point between lo and hi (lo < hi) that halves the bracket: geometrically for two
	pressures of the same sign far apart (capillary pressures span many decades), else
	arithmetically.
*/
double splitBracket(double lo, double hi) {
	if (hi < 0 && lo < 4 * hi)
		return -std::sqrt(lo * hi);
	return 0.5 * (lo + hi);
}

double halveBracket(double lo, double hi) {
	return 0.5 * (lo + hi);
}

/*! Counts a solve of the side's surface balance with the model (a failed one fails the
	evaluation) and gives its root, or 'fallback' when it failed.
*/
double counted(const HYGRION::Side & side, RootSearchResult result, double root, double fallback) {
	if (result != RS_NEWTON && ModelImpl::m_self != nullptr)
		ModelImpl::m_self->countSurfaceSolve(side.m_index, result);
	return result == RS_FAILED ? fallback : root;
}

/*! The surface moisture balance of one side: the exchange with the climate against the
	vapour and liquid transport through the outer half of the boundary element, as a function of
	the surface liquid pressure p. Strictly decreasing in p.
*/
class MoistureBalance {
public:
	double residual(double p, double & derivative) const {
		const double pv = m_psat * std::exp(m_c * p);
		const double psi = potential(p);
		// the slope of the Kirchhoff potential is the liquid conductivity; a backward difference
		// stays on the side of the saturation that p is on
		const double dp = 1e-6 * std::fabs(p) + 1e-3;
		const double conductivity = (psi - potential(p - dp)) / dp;
		derivative = -(m_beta + m_kv) * pv * m_c - m_kl * conductivity;
		return m_beta * (m_pa - pv) - m_kv * (pv - m_pe) - m_kl * (psi - m_psiE);
	}

	double vaporPressure(double p) const {
		return m_psat * std::exp(m_c * p);
	}

	double potential(double p) const {
		const double theta = m_material->m_moistureStorage.Thetal_pl(p, m_Ts);
		return SurfaceExchange::kirchhoffPotential(*m_material, *m_element, m_orientation, m_anisotropic, theta);
	}

	const MM::Material *		m_material = nullptr;
	const HYGRION::Element *	m_element = nullptr;
	HYGRION::Side::Orientation	m_orientation = HYGRION::Side::X;
	bool						m_anisotropic = false;
	double						m_beta = 0;		///< exchange coefficient (s/m)
	double						m_pa = 0;		///< climate vapour pressure (Pa)
	double						m_pe = 0;		///< element vapour pressure (Pa)
	double						m_kv = 0;		///< vapour conductance of the half element (s/m)
	double						m_kl = 0;		///< 2 / Delta (1/m)
	double						m_psiE = 0;		///< Kirchhoff potential of the element (kg/ms)
	double						m_Ts = 0;		///< surface temperature (K)
	double						m_psat = 0;		///< saturation vapour pressure at the surface (Pa)
	double						m_c = 0;		///< 1 / (rho_w R_v T_s) (1/Pa)
};

} // namespace


SurfaceExchange::HeatSlots SurfaceExchange::resolveHeatSlots() {
	HeatSlots slots;
	slots.m_temperature = resolveState(QUANTITIES::State::Temperature);
	slots.m_conductivity[0] = slots.m_conductivity[1] = slots.m_conductivity[2]
		= resolveState(QUANTITIES::State::ThermalConductivity);
	if (anisotropicModel()) {
		slots.m_conductivity[1] = resolveState(QUANTITIES::State::ThermalConductivity_Y);
		slots.m_conductivity[2] = resolveState(QUANTITIES::State::ThermalConductivity_Z);
	}
	return slots;
}


SurfaceExchange::MoistureSlots SurfaceExchange::resolveMoistureSlots() {
	MoistureSlots slots;
	slots.m_heat = helpers::hasHeatBalance();
	if (slots.m_heat)
		slots.m_heatSlots = resolveHeatSlots();
	slots.m_anisotropic = anisotropicModel();
	slots.m_vaporPressure = resolveState(QUANTITIES::State::VaporPressure);
	slots.m_liquidPressure = resolveState(QUANTITIES::State::LiquidPressure);
	slots.m_vaporPermeability[0] = slots.m_vaporPermeability[1] = slots.m_vaporPermeability[2]
		= resolveState(QUANTITIES::State::VaporPermeability);
	if (slots.m_anisotropic) {
		slots.m_vaporPermeability[1] = resolveState(QUANTITIES::State::VaporPermeability_Y);
		slots.m_vaporPermeability[2] = resolveState(QUANTITIES::State::VaporPermeability_Z);
	}
	return slots;
}


// *** Heat ***

double SurfaceExchange::heatConductionFlux(const BC & bc, double T, double & conductance) {
	conductance = 0;
	double h;
	switch (bc.m_kind) {
		case BC::BK_IMPOSEDFLUX :
			return climateValue(bc, CC::CC_HEAT_FLUX);
		case BC::BK_EXCHANGE :
			h = bc.m_para[BC::P_EXCHANGE_COEFFICIENT].value;
			break;
		case BC::BK_EXCHANGEVELOCITY :
			h = bc.m_para[BC::P_EXCHANGE_COEFFICIENT].value
				+ bc.m_para[BC::P_EXCHANGE_SLOPE].value
				  * KOR::f_pow(climateValue(bc, CC::CC_WIND_VELOCITY), bc.m_para[BC::P_EXCHANGE_EXPONENT].value);
			break;
		case BC::BK_SURFACEVALUE :
			h = SURFACE_VALUE_COEFFICIENT;
			break;
		default :
			return 0;
	}
	const double q = h * (climateValue(bc, CC::CC_TEMPERATURE) - T);
	if (!bc.m_intPara[BC::IP_HEATING_COOLING].name.empty()) {
		const int mode = bc.m_intPara[BC::IP_HEATING_COOLING].value;
		if ((mode == 1 && q < 0) || (mode == 2 && q > 0))
			return 0;
	}
	conductance = h;
	return q;
}


double SurfaceExchange::longWaveFlux(const BC & bc, const HYGRION::Interface & iface, double T, double & conductance) {
	conductance = 0;
	const double eps = bc.m_para[BC::P_SURFACE_EMISSION_COEFFICIENT].value;
	if (eps == 0)
		return 0;
	const double T3 = T * T * T;
	const double E = KOR::BOLTZMANN * eps * T3 * T;
	const double dE = 4 * KOR::BOLTZMANN * eps * T3;
	if (bc.m_kind == BC::BK_IMPOSEDFLUX) {
		conductance = dE;
		return eps * climateValue(bc, CC::CC_LW_RADIATION_FLUX) - E;
	}
	if (bc.m_kind != BC::BK_LONGWAVECOMPONENTS)
		return 0;
	const double beta = iface.m_para[HYGRION::Interface::P_INCLINATION].value;
	const double c = std::cos(beta / 2);
	const double sn = std::sin(beta / 2);
	double q = (eps * climateValue(bc, CC::CC_LW_RADIATION_SKY_EMISSION) - E) * c * c;
	double weight = c * c;
	if (bc.m_flag[BC::F_INCLUDE_GROUND].isEnabled()) {
		q += (eps * climateValue(bc, CC::CC_LW_RADIATION_GROUND_EMISSION) - E) * sn * sn;
		weight += sn * sn;
	}
	conductance = dE * weight;
	return q;
}


void SurfaceExchange::shortWaveFlux(const BC & bc, const HYGRION::Interface & iface, double & direct, double & diffuse) {
	direct = 0;
	diffuse = 0;
	const double a = bc.m_para[BC::P_SURFACE_ABSORPTION_COEFFICIENT].value;
	if (a == 0)
		return;
	if (bc.m_kind == BC::BK_IMPOSEDFLUX)
		direct = a * climateValue(bc, CC::CC_SW_RADIATION_IMPOSED);
	else if (bc.m_kind == BC::BK_STANDARDRADIATIONMODEL) {
		double incidenceAngle;
		ModelImpl::m_self->m_solarRadiationModel.radiationLoad(iface.m_surfaceId, direct, diffuse, incidenceAngle);
		direct *= a;
		diffuse *= a;
	}
}


double SurfaceExchange::surfaceTemperature(const HYGRION::Side & side, double Te, double conductance) {
	const HYGRION::Interface * iface = side.m_interface;
	if (iface == nullptr || !(conductance > 0) || !std::isfinite(conductance))
		return Te;
	const BC * hc = AbstractModuleBCFlux::activeBCParametrization(iface, BC::BC_HEAT_CONDUCTION);
	const BC * lw = AbstractModuleBCFlux::activeBCParametrization(iface, BC::BC_LONG_WAVE_RADIATION);
	const BC * sw = AbstractModuleBCFlux::activeBCParametrization(iface, BC::BC_SHORT_WAVE_RADIATION);

	// the fluxes that do not depend on the surface temperature
	double fixed = 0;
	if (sw != nullptr) {
		double direct, diffuse;
		shortWaveFlux(*sw, *iface, direct, diffuse);
		fixed += direct + diffuse;
	}
	if (hc != nullptr && hc->m_kind == BC::BK_IMPOSEDFLUX) {
		double c;
		fixed += heatConductionFlux(*hc, Te, c);
		hc = nullptr;
	}
	// a pipe collector heats the construction at the interface, not through a surface exchange
	if (hc != nullptr && hc->m_kind == BC::BK_PIPECOLLECTOR)
		hc = nullptr;
	if (hc == nullptr && lw == nullptr)
		return Te + fixed / conductance;

	// g(T): the net surface flux minus the conduction into the element, strictly decreasing
	auto balance = [&](double T, double & derivative) {
		double q = fixed - conductance * (T - Te);
		derivative = -conductance;
		double c;
		if (hc != nullptr) {
			q += heatConductionFlux(*hc, T, c);
			derivative -= c;
		}
		if (lw != nullptr) {
			q += longWaveFlux(*lw, *iface, T, c);
			derivative -= c;
		}
		return q;
	};

	double derivative;
	const double g = balance(Te, derivative);
	if (g == 0)
		return Te;
	// the other fluxes do not increase with T: the root lies between Te and Te + g(Te)/k
	const double lo = g > 0 ? Te : Te + g / conductance;
	const double hi = g > 0 ? Te + g / conductance : Te;
	double Ts = Te;
	const RootSearchResult result = decreasingRoot(balance, Te, g, derivative, lo, hi, 0, 1e-12, halveBracket, Ts);
	return counted(side, result, Ts, Te);
}


double SurfaceExchange::surfaceTemperature(const HYGRION::Side & side, const HeatSlots & slots) {
	const double * states = ModelImpl::m_self->m_elementStateQuantities[side.m_boundaryElement].data();
	const double lambda = states[slots.m_conductivity[side.m_orientation]];
	return surfaceTemperature(side, states[slots.m_temperature], 2 * lambda / side.m_distance);
}


// *** Moisture ***

double SurfaceExchange::kirchhoffPotential(const MM::Material & material, const HYGRION::Element & element,
										   HYGRION::Side::Orientation orientation, bool anisotropic, double theta)
{
	if (anisotropic)
		return anisotropicPsiThetal(material, element, orientation, theta);
	return material.m_moistureTransport[MM::MD_U].Psi_Thetal(theta);
}


bool SurfaceExchange::hasLiquidTransport(const MM::Material & material) {
	if (helpers::isAir(material) || helpers::isWaterTight(material))
		return false;
	const MM::MoistureTransport & transport = material.m_moistureTransport[MM::MD_U];
	return transport.m_liquidFunctionType != MM::MoistureTransport::LFT_NONE && transport.m_psi.size() > 1;
}


double SurfaceExchange::surfaceVaporPressure(const HYGRION::Side & side, double beta, double pa, double Ts,
											 const MoistureSlots & slots)
{
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Element & E = side.m_leftElement != nullptr ? *side.m_leftElement : *side.m_rightElement;
	const MM::Material & material = *E.m_material;
	const double * states = model.m_elementStateQuantities[side.m_boundaryElement].data();
	const double pe = states[slots.m_vaporPressure];
	if (!(beta > 0))
		return pe;

	const double Te = slots.m_heat ? states[slots.m_heatSlots.m_temperature] : helpers::isothermalTRef();
	const double delta = states[slots.m_vaporPermeability[side.m_orientation]];
	const double kv = delta > 0 ? 2 * delta / side.m_distance : 0;
	const double psat = KOR::saturation_vapor_pressure(Ts);

	if (!hasLiquidTransport(material)) {
		// vapour only: linear in the surface vapour pressure
		const double ps = (beta * pa + kv * pe) / (beta + kv);
		return std::min(ps, std::max(psat, pe));
	}

	MoistureBalance b;
	b.m_material = &material;
	b.m_element = &E;
	b.m_orientation = side.m_orientation;
	b.m_anisotropic = slots.m_anisotropic;
	b.m_beta = beta;
	b.m_pa = pa;
	b.m_pe = pe;
	b.m_kv = kv;
	b.m_kl = 2 / side.m_distance;
	b.m_Ts = Ts;
	b.m_psat = psat;
	b.m_c = 1 / (KOR::RHO_W * KOR::R_VAPOR * Ts);
	const double plE = states[slots.m_liquidPressure];
	b.m_psiE = kirchhoffPotential(material, E, side.m_orientation, slots.m_anisotropic,
								  material.m_moistureStorage.Thetal_pl(plE, Te));

	// the surface is not wetter than saturation, or than the element when that is oversaturated
	const double pMax = std::max(0.0, plE);
	const double pMin = KOR::MIN_PC_T * Ts;
	double derivative;
	const double r = b.residual(plE, derivative);
	if (!std::isfinite(r))
		return counted(side, RS_FAILED, pe, pe);
	double lo, hi;
	if (r >= 0) {
		// a saturated surface takes less than the climate brings unless the climate is
		// supersaturated at the surface or the element wetter than saturation there
		double d;
		if ((pa >= psat || pe > psat || plE > 0) && b.residual(pMax, d) >= 0)
			return b.vaporPressure(pMax);
		lo = plE;
		hi = pMax;
	}
	else {
		// where the surface is drier than both the climate and the element every term is positive
		hi = plE;
		const double pv = std::min(pa, pe);
		lo = pv > 0 ? std::log(pv / psat) / b.m_c : pMin;
		double d;
		if (!(lo < plE))
			return b.vaporPressure(plE);
		if (lo <= pMin) {
			lo = pMin;
			if (b.residual(lo, d) <= 0)
				return b.vaporPressure(lo);
		}
	}

	auto residual = [&b](double p, double & d) { return b.residual(p, d); };
	double ps = plE;
	const RootSearchResult result = decreasingRoot(residual, plE, r, derivative, lo, hi, 1e-9, 1e-13, splitBracket, ps);
	return counted(side, result, b.vaporPressure(ps), pe);
}

} // namespace HYGRION_MODEL
