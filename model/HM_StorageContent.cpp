/*
 * Picks, from the model's balance-equation module, the state index and divisor with which an
 * element's water content is later read.
 */
#include "HM_StorageContent.h"

#include <KOR_Constants.h>

#include "HM_ModelImpl.h"
#include "HM_ModuleBEMoisture.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

StorageContent StorageContent::resolve() {
	const ModelImpl & model = *ModelImpl::m_self;
	// The cast gives null for a module of another type, which then takes the LiquidContent branch
	// with the divisor left at 1.
	const ModuleBEMoisture * be = dynamic_cast<const ModuleBEMoisture *>(model.m_moduleBE.get());
	StorageContent content;
	if (be != nullptr && be->m_storageOfMoisture) {
		content.m_index = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																   QUANTITIES::State::MoistureMassDensity));
		content.m_divisor = KOR::RHO_W;
	}
	else
		content.m_index = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
																   QUANTITIES::State::LiquidContent));
	return content;
}

} // namespace HYGRION_MODEL
