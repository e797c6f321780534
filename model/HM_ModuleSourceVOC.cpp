/*
 * Copies a prescribed emission rate from the climate data into the VOC source of an element, with
 * no computation of its own. The quantity index must be resolved and prepareCalculations must have
 * passed before updateSources runs, because the evaluation dereferences the climate reference
 * without a test.
 */
#include "HM_ModuleSourceVOC.h"

#include <HYGRION_Element.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

typedef HYGRION::FieldCond FC;
typedef HYGRION::ClimateCond CC;

void ModuleSourceVOC::prepareCalculations(unsigned int element) {
	// a scheduled condition becomes active later: check all of them now
	for (const FC * fc : ModelImpl::m_self->m_elements[element].m_fieldConditions) {
		if (fc != nullptr && fc->m_type == FC::FC_VOC_SOURCE && fc->m_climateConds[CC::CC_VOC_SOURCE] == nullptr)
			Exceptions::missingCC("[ModuleSourceVOC::prepareCalculations]", CC::CC_VOC_SOURCE, fc);
	}
}


void ModuleSourceVOC::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::VOCSource, pollutantEquation(0)));
}


void ModuleSourceVOC::resolveQuantityIndices() {
	m_vocSourceIndex = ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
																			 QUANTITIES::Source::VOCSource));
}


void ModuleSourceVOC::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	const FC * fc = activeParametrization(model.m_elements[element], FC::FC_VOC_SOURCE);
	// Written on every call, so once no condition is active any more, 0 replaces the last emission
	// rate instead of leaving it in the balance.
	model.m_elementSourceQuantities[element][m_vocSourceIndex] =
		fc != nullptr ? fc->m_climateConds[CC::CC_VOC_SOURCE]->m_currentValue : 0;
}

} // namespace HYGRION_MODEL
