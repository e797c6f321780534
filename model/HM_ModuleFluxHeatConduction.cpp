/*
 * Computes conductive heat flux across the sides between elements as temperature difference over a
 * sum of resistances. A contact condition can block the flux, add a resistance or, next to an air
 * layer, replace the element resistances by a surface exchange. Velocity-dependent exchange also
 * needs air fluxes and gas pressure, so its presence decides which indices are resolved and
 * whether fluxes count as side-local. Parameters are checked apart from the flux loop, which does
 * no checking of its own.
 */
#include "HM_ModuleFluxHeatConduction.h"

#include <cmath>
#include <limits>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_math.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

// An element without a material counts as not being air.
bool isAir(const HYGRION::Element & e) {
	return e.m_material != nullptr && (e.m_material->m_identification.m_flags & MM::MaterialIdentification::AIR) != 0;
}

/*! Bit 0 of the model's contact-condition flags: a velocity-dependent contact condition exists. */
bool hasVelocityDependentContacts() {
	return (ModelImpl::m_self->m_contactCondFlags & 1u) != 0;
}

} // namespace


void ModuleFluxHeatConduction::checkParameters() const {
	// the power function refuses exponents above 50 in every evaluation: refuse them here
	for (const HYGRION::ContactCond & kc : ModelImpl::m_self->m_project.m_conditions.m_kcList) {
		// Other kinds never use the exponent, so its value is not checked for them.
		if (kc.m_kind != HYGRION::ContactCond::KK_EXCHANGE_VELOCITY_DEPENDENT)
			continue;
		const double n = kc.m_para[HYGRION::ContactCond::P_HEAT_EXCHANGE_EXPONENT].value;
		// An exponent of exactly 50 passes; 51 throws.
		if (n > 50)
			throw KOR::Exception(KOR::FormatString("Exponent too large in power function, exponent = %1").arg(n),
								 "[ModuleFluxHeatConduction::checkParameters]");
	}
}


void ModuleFluxHeatConduction::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxHeatConduction, BET_HEAT));
}


void ModuleFluxHeatConduction::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	m_thermalConductivityIndex = model.resolveQuantityIndex(
		KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::ThermalConductivity));
	m_fluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxHeatConduction));
	// Conductivity is looked up by side orientation in updateFluxes(); here all three directions
	// share the one scalar value.
	m_conductivitySlots[0] = m_conductivitySlots[1] = m_conductivitySlots[2] = m_thermalConductivityIndex;
	// These quantities are needed only for velocity-dependent contacts, so a model without them
	// need not provide an air flow.
	if (hasVelocityDependentContacts()) {
		m_gasPressureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	  QUANTITIES::State::GasPressure));
		m_airFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX,
																  QUANTITIES::Flux::FluxAirConvection));
		m_bcAirFluxIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
																	QUANTITIES::Flux::FluxAirConvection));
	}
}


// With velocity-dependent contacts a flux also depends on the air flow in the air element, not
// just on the side's two elements.
bool ModuleFluxHeatConduction::hasSideLocalFluxes() const {
	return !hasVelocityDependentContacts();
}


void ModuleFluxHeatConduction::updateFlux(unsigned int side) {
	// The qualified name bypasses virtual dispatch, so this runs the loop below even for an object
	// of a derived class.
	ModuleFluxHeatConduction::updateFluxes(&side, 1);
}


void ModuleFluxHeatConduction::updateFluxes(const unsigned int * sides, unsigned int count) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side * allSides = model.m_sides.data();
	double * const * sideFluxes = model.m_sideFluxQuantities.data();
	const std::vector<double> * states = model.m_elementStateQuantities.data();
	const unsigned int fluxIndex = m_fluxIndex;
	const unsigned int temperature = m_temperatureIndex;
	for (unsigned int i = 0; i < count; ++i) {
		const HYGRION::Side & s = allSides[sides[i]];
		double * fluxes = sideFluxes[sides[i]];
		// Set first, so a side with a heat barrier keeps flux 0 instead of the value from the
		// previous evaluation.
		fluxes[fluxIndex] = 0;

		const HYGRION::ContactCond * kc = s.m_contactCond;
		if (kc != nullptr && kc->isBarrier(HYGRION::ContactCond::T_HEAT))
			continue;

		const HYGRION::Element & left = *s.m_leftElement;
		const HYGRION::Element & right = *s.m_rightElement;
		const double * statesLeft = states[left.m_n].data();
		const double * statesRight = states[right.m_n].data();
		// Left minus right makes the flux positive when heat flows from left to right.
		const double dT = statesLeft[temperature] - statesRight[temperature];

		// an air layer at its boundary: the exchange coefficient alone
		if (kc != nullptr && !kc->isAdditional() && left.m_material != right.m_material
			&& (isAir(left) || isAir(right)))
		{
			fluxes[fluxIndex] = dT / computeContactResistance(s);
			continue;
		}

		const unsigned int slot = m_conductivitySlots[s.m_orientation];
		// The two element parts act in series. With weights 0.5, distance 0.1 m and conductivities
		// 1 and 0.05 W/mK: (0.5 + 10) * 0.1 = 1.05 m2K/W.
		const double rElements = (s.m_leftWeight / statesLeft[slot] + s.m_rightWeight / statesRight[slot]) * s.m_distance;
		const double rContact = kc != nullptr ? computeContactResistance(s) : 0;
		// Continuing with a contact resistance of 0.35 and 21 K difference: 21 / 1.4 = 15 W/m2.
		fluxes[fluxIndex] = dT / (rContact + rElements);
	}
}


double ModuleFluxHeatConduction::computeContactResistance(const HYGRION::Side & side) const {
	const HYGRION::ContactCond * kc = side.m_contactCond;
	if (kc == nullptr)
		return 0;
	// Only these two contact types contribute a resistance; the rest conduct as if there were no
	// contact condition.
	switch (kc->m_type) {
		case HYGRION::ContactCond::KC_ADDITIONAL_RESISTANCE :
			return kc->m_heatConductionResistance;
		case HYGRION::ContactCond::KC_AIR_MATERIAL_BOUNDARY :
			break;
		default :
			return 0;
	}
	const double h = kc->m_para[HYGRION::ContactCond::P_HEAT_EXCHANGE_COEFFICIENT].value;
	// A fixed coefficient needs no air velocity: 8 W/m2K gives 0.125 m2K/W.
	if (kc->m_kind == HYGRION::ContactCond::KK_EXCHANGE)
		return 1 / h;

	// velocity dependent: the air flow along the contact plane in the air element
	const HYGRION::Element & e = isAir(*side.m_leftElement) ? *side.m_leftElement : *side.m_rightElement;
	// The velocity is taken in the left element if that is air, else in the right one.
	const double v = helpers::contactPlaneAirVelocity(e, side.m_orientation, m_airFluxIndex, m_bcAirFluxIndex,
													  m_gasPressureIndex, m_temperatureIndex);
	const double slope = kc->m_para[HYGRION::ContactCond::P_HEAT_EXCHANGE_SLOPE].value;
	const double n = kc->m_para[HYGRION::ContactCond::P_HEAT_EXCHANGE_EXPONENT].value;
	// The linear case skips the power function. With h = 5, slope 4, v = 4 and exponent 0.5 the
	// total is 5 + 4 * 2 = 13 W/m2K.
	const double hTotal = n == 1 ? h + slope * v : h + slope * KOR::f_pow(v, n);
	// Without any exchange, the largest finite resistance avoids a division by zero and drives the
	// flux to practically 0.
	if (hTotal == 0)
		return std::numeric_limits<double>::max();
	return 1 / hTotal;
}

} // namespace HYGRION_MODEL
