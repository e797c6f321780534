/*
 * Turns the vapour pressure difference across each inner side into a mass flux and stores it in
 * the side's flux array. Resolving the indices has to come first, because the loop in
 * updateFluxes() addresses states and fluxes only by the slots kept in the members. For a side
 * with a contact condition it asks computeContactResistance(), which passes adaptive foils on to
 * vapDifResistanceFoilAdaptive(). The evaluation writes nothing but the flux slots of the given
 * sides.
 */
#include "HM_ModuleFluxVaporDiffusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_math.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_Constants.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

typedef HYGRION::ContactCond KC;

/*! Bit 0 of the model's contact-condition flags: a velocity-dependent contact condition exists. */
bool hasVelocityDependentContacts() {
	return (ModelImpl::m_self->m_contactCondFlags & 1u) != 0;
}

/*! The value of a parameter of the contact condition when it is given, else the default. */
double paraOr(const KC & kc, KC::para_t para, double defaultValue) {
	// A given value of 0 is kept; only a missing parameter takes the default.
	return kc.m_para[para].name.empty() ? defaultValue : kc.m_para[para].value;
}

} // namespace


void ModuleFluxVaporDiffusion::checkParameters() const {
	// the power function refuses exponents above 50 in every evaluation: refuse them here
	for (const KC & kc : ModelImpl::m_self->m_project.m_conditions.m_kcList) {
		// Other conditions never evaluate the power function, so their exponent is not looked at.
		if (kc.m_type != KC::KC_AIR_MATERIAL_BOUNDARY || kc.m_kind != KC::KK_EXCHANGE_VELOCITY_DEPENDENT)
			continue;
		const double n = kc.m_para[KC::P_VAPOR_EXCHANGE_EXPONENT].value;
		// An exponent of exactly 50 passes, 50.5 throws.
		if (n > 50)
			throw KOR::Exception(KOR::FormatString("Exponent too large in power function, exponent = %1").arg(n),
								 "[ModuleFluxVaporDiffusion::checkParameters]");
	}
}


void ModuleFluxVaporDiffusion::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVaporDiffusion, BET_MOISTURE));
}


void ModuleFluxVaporDiffusion::resolveCommonQuantities() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_vaporPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::VaporPressure));
	m_fluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVaporDiffusion));
	m_relativeHumidityIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	   QUANTITIES::State::RelativeHumidity));
	m_liquidContentIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	QUANTITIES::State::LiquidContent));
	m_storageContent = StorageContent::resolve();
	m_vaporPermeabilityIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																		QUANTITIES::State::VaporPermeability));
	// All three directions read one slot here; the anisotropic class replaces entries 1 and 2
	// afterwards.
	m_permeabilitySlots[0] = m_permeabilitySlots[1] = m_permeabilitySlots[2] = m_vaporPermeabilityIndex;
}


void ModuleFluxVaporDiffusion::resolveQuantityIndices() {
	resolveCommonQuantities();
	// Without such a contact these four indices keep their initial 0 and must not be used for
	// reading; computeContactResistance() reaches them only for the velocity-dependent kind.
	if (hasVelocityDependentContacts()) {
		const ModelImpl & model = *ModelImpl::m_self;
		m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	  QUANTITIES::State::Temperature));
		m_gasPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	  QUANTITIES::State::GasPressure));
		m_airFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX,
																  QUANTITIES::Flux::FluxAirConvection));
		m_bcAirFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																	QUANTITIES::Flux::FluxAirConvection));
	}
}


bool ModuleFluxVaporDiffusion::hasSideLocalFluxes() const {
	return !hasVelocityDependentContacts();
}


void ModuleFluxVaporDiffusion::updateFlux(unsigned int side) {
	// The qualified call bypasses virtual dispatch, so an override of updateFluxes() in a derived
	// class is not reached from here.
	ModuleFluxVaporDiffusion::updateFluxes(&side, 1);
}


void ModuleFluxVaporDiffusion::updateFluxes(const unsigned int * sides, unsigned int count) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side * allSides = model.m_sides.data();
	double * const * sideFluxes = model.m_sideFluxQuantities.data();
	const std::vector<double> * states = model.m_elementStateQuantities.data();
	const unsigned int fluxIndex = m_fluxIndex;
	const unsigned int vaporPressure = m_vaporPressureIndex;
	const bool preventOverfilling = simulationFlag(HYGRION::Init::SF_PREVENT_OVERFILLING);
	for (unsigned int i = 0; i < count; ++i) {
		const HYGRION::Side & s = allSides[sides[i]];
		double * fluxes = sideFluxes[sides[i]];
		// Cleared first, so that the early exits below leave 0 and not the flux of the previous
		// evaluation.
		fluxes[fluxIndex] = 0;

		const HYGRION::Element & L = *s.m_leftElement;
		const HYGRION::Element & R = *s.m_rightElement;
		const MM::Material & mL = *L.m_material;
		const MM::Material & mR = *R.m_material;
		if (isVaporTight(mL) || isVaporTight(mR))
			continue;
		const KC * kc = s.m_contactCond;
		if (kc != nullptr && kc->isBarrier(KC::T_VAPOR))
			continue;

		const double * statesL = states[L.m_n].data();
		const double * statesR = states[R.m_n].data();
		const double dp = statesL[vaporPressure] - statesR[vaporPressure];

		// an air layer at its boundary: the exchange coefficient alone
		double beta = 0;
		// The materials are compared by address: two elements sharing one material object go on to
		// the series formula, even if both are air.
		if (kc != nullptr && &mL != &mR && !kc->isAdditional() && (isAir(mL) || isAir(mR))) {
			// Only beta is wanted here, the returned resistance is dropped.
			computeContactResistance(s, beta);
			fluxes[fluxIndex] = dp * beta;
			continue;
		}

		const unsigned int slot = m_permeabilitySlots[s.m_orientation];
		double K = statesL[slot] * s.m_leftWeight + statesR[slot] * s.m_rightWeight;
		const double d = s.m_distance;
		if (kc != nullptr) {
			const double Rc = computeContactResistance(s, beta);
			// Same as d / (d / K + Rc), but without dividing by K, which may be 0. With K = 2e-10,
			// d = 0.02 and Rc = 3e8 the divisor is 1 + 3, so K drops to 5e-11.
			K = K / (1 + Rc * K / d);
		}
		double g = dp * K / d;

		if (preventOverfilling) {
			// A positive flux fills the right element, a negative one the left. Only the
			// receiver's content limits the flux, so a full element can still give off vapour.
			const HYGRION::Element & target = g > 0 ? R : L;
			const double thetaL = m_storageContent(g > 0 ? statesR : statesL);
			const double thetaE = model.m_elementSaturations[target.m_n];
			const double f = KOR::scale2(thetaE - thetaL, fluxLimiterWidth(thetaE));
			// Only thread 0 reports; sides handled by other threads are limited without a message.
			if (f < 1 && verbosityAdmits(4) && omp_get_thread_num() == 0)
				KOR::KOR_Message(KOR::FormatString("Applying clipping to vapor diffusion flux due to overfilling of "
												   "target element #%3. ThetaL = %1  m3/m3, ThetaEff = %2 m3/m3")
								 .arg(thetaL).arg(thetaE).arg(target.m_n), KOR::MSG_WARNING,
								 "[ModuleFluxVaporDiffusion::updateFlux]", 4);
			g *= f;
		}
		fluxes[fluxIndex] = g;
	}
}


double ModuleFluxVaporDiffusion::computeContactResistance(const HYGRION::Side & side, double & beta) const {
	// Set before any return, so that the caller gets a defined beta on every path.
	beta = 0;
	const KC * kc = side.m_contactCond;
	if (kc == nullptr)
		return 0;
	const ModelImpl & model = *ModelImpl::m_self;
	// Only the air-material boundary continues below the switch; unlisted types count as no
	// resistance.
	switch (kc->m_type) {
		case KC::KC_AIR_MATERIAL_BOUNDARY :
			break;
		case KC::KC_FOIL :
		case KC::KC_ADDITIONAL_RESISTANCE :
			return kc->m_vaporDiffusionResistance;
		case KC::KC_FOIL_ADAPTIVE :
			return vapDifResistanceFoilAdaptive(side, kc,
												model.m_elementStateQuantities[side.m_leftElement->m_n][m_relativeHumidityIndex],
												model.m_elementStateQuantities[side.m_rightElement->m_n][m_relativeHumidityIndex]);
		default :
			return 0;
	}

	const double b = kc->m_para[KC::P_VAPOR_EXCHANGE_COEFFICIENT].value;
	beta = b;
	if (kc->m_kind == KC::KK_EXCHANGE)
		return 1 / b;

	// velocity dependent: the air flow along the contact plane in the air element
	const bool airLeft = side.m_leftElement->m_material != nullptr && isAir(*side.m_leftElement->m_material);
	const HYGRION::Element & A = airLeft ? *side.m_leftElement : *side.m_rightElement;
	const double u = helpers::contactPlaneAirVelocity(A, side.m_orientation, m_airFluxIndex, m_bcAirFluxIndex,
													  m_gasPressureIndex, m_temperatureIndex);
	const double a = kc->m_para[KC::P_VAPOR_EXCHANGE_SLOPE].value;
	const double n = kc->m_para[KC::P_VAPOR_EXCHANGE_EXPONENT].value;
	// The exponent 1 skips the power function. Example: b = 2e-8, a = 1e-8, u = 4 and n = 0.5 give
	// beta = 4e-8 and a resistance of 2.5e7.
	beta = n == 1 ? b + a * u : b + a * KOR::f_pow(u, n);
	// A finite huge value instead of infinity: multiplied by a permeability of 0 it gives 0, where
	// infinity would give NaN.
	if (beta == 0)
		return std::numeric_limits<double>::max();
	return 1 / beta;
}


double ModuleFluxVaporDiffusion::vapDifResistanceFoilAdaptive(const HYGRION::Side & side, const KC * kc, double rh1,
															  double rh2)
{
	if (kc == nullptr)
		return 0;
	// This weight also switches the scaling of the positive branch: without it the A, B and C
	// parameters are ignored.
	const bool weightPosGiven = !kc->m_para[KC::P_WEIGHT_FACTOR_POS].name.empty();
	const double wPos = weightPosGiven ? kc->m_para[KC::P_WEIGHT_FACTOR_POS].value : 1;
	// In percentage points: 0.8 and 0.5 give 30.
	const double delta = std::fabs(rh1 - rh2) * 100;
	const double rhMax = std::max(rh1, rh2);
	const double rhMin = std::min(rh1, rh2);
	const KOR::LinearSpline & sdPos = kc->m_functions[KC::FT_SD_POS];
	const KOR::LinearSpline & sdNeg = kc->m_functions[KC::FT_SD_NEG];

	double sd;
	// One curve serves both directions, unscaled. A weight of 1 reads it at the higher humidity,
	// 0.5 at the mean, which is 0.65 for 0.8 and 0.5.
	if (kc->m_kind == KC::KK_DIRECTION_INDEPENDENT)
		sd = sdPos.value(wPos * rhMax + (1 - wPos) * rhMin);
	else {
		bool d = rh1 > rh2;
		// For Y sides the sense of left and right is reversed before the comparison with the
		// foil's direction flag.
		if (side.m_orientation == HYGRION::Side::Y)
			d = !d;
		if (d == kc->m_flag[KC::F_SD_POSITIVE_DIRECTION].isEnabled()) {
			double scale = 1;
			// With A = 0.1, B = 0.01, C = 0 and delta = 30 the scale is 1.4.
			if (weightPosGiven)
				scale = 1 + paraOr(*kc, KC::P_SCALING_A_POS, 0) + paraOr(*kc, KC::P_SCALING_B_POS, 0) * delta
						+ paraOr(*kc, KC::P_SCALING_C_POS, 0) * delta * delta;
			sd = scale * sdPos.value(wPos * rhMax + (1 - wPos) * rhMin);
		}
		else {
			double wNeg = 1;
			double scale = 1;
			// A missing negative weight falls back to 1, not to the positive weight.
			if (!kc->m_para[KC::P_WEIGHT_FACTOR_NEG].name.empty()) {
				wNeg = kc->m_para[KC::P_WEIGHT_FACTOR_NEG].value;
				scale = 1 + paraOr(*kc, KC::P_SCALING_A_NEG, 0) + paraOr(*kc, KC::P_SCALING_B_NEG, 0) * delta
						+ paraOr(*kc, KC::P_SCALING_C_NEG, 0) * delta * delta;
			}
			sd = scale * sdNeg.value(wNeg * rhMax + (1 - wNeg) * rhMin);
		}
	}
	// Converts the equivalent air layer thickness into a resistance at the fixed default
	// temperature, so the elements' temperatures have no influence.
	return sd * KOR::T_DEFAULT * KOR::R_VAPOR / KOR::DV_AIR;
}

} // namespace HYGRION_MODEL
