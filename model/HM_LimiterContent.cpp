/*
 * Picks, from the active balance-equation module, the state quantity and divisor with which the
 * limiters read an element's water content.
 */
#include "HM_LimiterContent.h"

#include <KOR_Constants.h>

#include "HM_ModelImpl.h"
#include "HM_ModuleBEMoisture.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

LimiterContent LimiterContent::resolve() {
	// m_self must already point to the model. A null module or one of another type makes the cast
	// null, which selects LiquidContent.
	const ModelImpl & model = *ModelImpl::m_self;
	const ModuleBEMoisture * be = dynamic_cast<const ModuleBEMoisture *>(model.m_moduleBE.get());
	LimiterContent content;
	if (be != nullptr && be->m_limitOnMoisture) {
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
