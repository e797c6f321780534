/*
 * Computes the VOC flux across a side from the partial pressure difference of its two elements,
 * either through a transfer coefficient where air meets another material or through the mean
 * permeability elsewhere. prepareCalculations() fills the per-element flags that updateFlux()
 * indexes and rejects unusable coefficients, so it must run before the first flux evaluation.
 */
#include "HM_ModuleFluxVOCDiffusion.h"

#include <KOR_Constants.h>
#include <KOR_Exception.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <POM_PollutantModule.h>

#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

typedef HYGRION::ContactCond KC;

void ModuleFluxVOCDiffusion::prepareCalculations(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	// Called per side, but the flags are built only when their number differs from the element
	// count, so later sides reuse them.
	if (m_elementHasVOC.size() != model.m_elements.size())
		m_elementHasVOC = model.m_pollutants.elementsWithVOCData(model.m_elements);
	// the coefficient is read in every evaluation of the side: refuse a useless one now
	const KC * kc = model.m_sides[side].m_contactCond;
	// The negated comparison also refuses NaN, which a test for <= 0 would let through.
	if (kc != nullptr && kc->m_type == KC::KC_VOC_MASS_TRANSFER
		&& !(kc->m_para[KC::P_VOC_MASS_TRANSFER_COEFFICIENT].value > 0))
	{
		throw KOR::Exception("Invalid mass transfer coefficient, must be > 0.",
							 "[ModuleFluxVOCDiffusion::prepareCalculations]");
	}
}


void ModuleFluxVOCDiffusion::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::FLUX, QUANTITIES::Flux::FluxVOCDiffusion, pollutantEquation(0)));
}


void ModuleFluxVOCDiffusion::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_partialPressureVOCIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																		 QUANTITIES::State::PartialPressureVOC));
	m_vocPermeabilityIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																	  QUANTITIES::State::VOCPermeability));
	m_fluxVOCDiffusionIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX,
																	   QUANTITIES::Flux::FluxVOCDiffusion));
}


void ModuleFluxVOCDiffusion::updateFlux(unsigned int side) {
	const ModelImpl & model = *ModelImpl::m_self;
	const HYGRION::Side & s = model.m_sides[side];
	double * fluxes = model.m_sideFluxQuantities[side];
	// Stays 0 when either element lacks VOC data.
	fluxes[m_fluxVOCDiffusionIndex] = 0;

	const HYGRION::Element & L = *s.m_leftElement;
	const HYGRION::Element & R = *s.m_rightElement;
	if (!m_elementHasVOC[L.m_n] || !m_elementHasVOC[R.m_n])
		return;
	const double * statesL = model.m_elementStateQuantities[L.m_n].data();
	const double * statesR = model.m_elementStateQuantities[R.m_n].data();
	const double dp = statesL[m_partialPressureVOCIndex] - statesR[m_partialPressureVOCIndex];

	// an air layer meets a material: the transfer coefficient alone
	if (L.m_material != R.m_material && (helpers::isAir(*L.m_material) || helpers::isAir(*R.m_material))) {
		// Applies unless the side's contact condition supplies its own coefficient. Two
		// neighbouring elements sharing one air material do not get here; they use the
		// permeability formula below.
		double u = DEFAULT_TRANSFER_COEFFICIENT;
		const KC * kc = s.m_contactCond;
		if (kc != nullptr && kc->m_type == KC::KC_VOC_MASS_TRANSFER) {
			// checked above 0 at the set-up
			const double beta = kc->m_para[KC::P_VOC_MASS_TRANSFER_COEFFICIENT].value;
			// By the ideal gas law c = p / (R T), this converts a coefficient for concentration
			// differences into one for pressure differences. The temperature is the fixed
			// reference, not that of the elements.
			u = beta / (model.m_pollutants.m_pollutantModule.RVOC(0) * KOR::T_REF_23);
		}
		// The element distance does not enter here, unlike in the formula below.
		fluxes[m_fluxVOCDiffusionIndex] = dp * u;
		return;
	}

	// With weights 0.25 and 0.75 and permeabilities 4e-12 and 8e-12, k is 7e-12; dp = 2 over a
	// distance of 0.05 then gives 2.8e-10.
	const double k = statesL[m_vocPermeabilityIndex] * s.m_leftWeight + statesR[m_vocPermeabilityIndex] * s.m_rightWeight;
	fluxes[m_fluxVOCDiffusionIndex] = dp * k / s.m_distance;
}

} // namespace HYGRION_MODEL
