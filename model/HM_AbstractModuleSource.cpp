#include "HM_AbstractModuleSource.h"

#include <HYGRION_Schedule.h>

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

const HYGRION::FieldCond * AbstractModuleSource::activeParametrization(const HYGRION::Element & element,
																	   HYGRION::FieldCond::condition_t type)
{
	// near a switch of a schedule, the side of it the integration is on
	const double t = ModelImpl::m_self->m_scheduleTime;
	for (std::vector<const HYGRION::FieldCond *>::const_reverse_iterator it = element.m_fieldConditions.rbegin();
		 it != element.m_fieldConditions.rend(); ++it)
	{
		const HYGRION::FieldCond * fc = *it;
		if (fc == nullptr || fc->m_type != type)
			continue;
		if (fc->m_schedule == nullptr || fc->m_schedule->isActive(t))
			return fc;
	}
	return nullptr;
}

} // namespace HYGRION_MODEL
