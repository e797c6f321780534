/*
 * Picks the boundary condition in force on an interface and supplies defaults for boundary flux
 * modules. The side overload forwards to the interface overload, which takes its time from the
 * model singleton, so ModelImpl::m_self must be set before a lookup. checkBCParameter() is a
 * separate guard for a condition already chosen.
 */
#include "HM_AbstractModuleBCFlux.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_KeywordList.h>
#include <HYGRION_Schedule.h>

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

bool AbstractModuleBCFlux::isBoundaryFluxModule() const {
	return true;
}


std::unique_ptr<HYGRION::Interface::ModelData> AbstractModuleBCFlux::generateModelData(
	const HYGRION::Interface & /*iface*/) const
{
	return std::unique_ptr<HYGRION::Interface::ModelData>();
}


const HYGRION::BoundaryCond * AbstractModuleBCFlux::activeBCParametrization(const HYGRION::Interface * iface,
																			HYGRION::BoundaryCond::condition_t type)
{
	// The type indexes m_boundaryConds below, so its range is tested first; NUM_BC itself is
	// already outside.
	if (iface == nullptr || type < 0 || type >= HYGRION::BoundaryCond::NUM_BC)
		return nullptr;
	const std::vector<const HYGRION::BoundaryCond *> & list = iface->m_boundaryConds[type];
	// near a switch of a schedule, the side of it the integration is on
	const double t = ModelImpl::m_self->m_scheduleTime;
	// Backwards, so a later assignment overrides an earlier one: with A unscheduled, then B
	// scheduled, B wins while active, otherwise A.
	for (std::vector<const HYGRION::BoundaryCond *>::const_reverse_iterator it = list.rbegin(); it != list.rend(); ++it) {
		const HYGRION::BoundaryCond * bc = *it;
		if (bc == nullptr)
			continue;
		if (bc->m_schedule == nullptr || bc->m_schedule->isActive(t))
			return bc;
	}
	return nullptr;
}


const HYGRION::BoundaryCond * AbstractModuleBCFlux::activeBCParametrization(const HYGRION::Side & side,
																			HYGRION::BoundaryCond::condition_t type)
{
	return activeBCParametrization(side.m_interface, type);
}


void AbstractModuleBCFlux::checkBCParameter(const char * functionId, const HYGRION::BoundaryCond & bc,
											HYGRION::BoundaryCond::para_t para) const
{
	// Only the name marks a parameter as given; a named one with value 0 passes.
	if (!bc.m_para[para].name.empty())
		return;
	const char * description = HYGRION::KeywordList::Description("BoundaryCond::para_t", para);
	throw KOR::Exception(KOR::FormatString("Missing parameter '%1' [%2] in boundary condition '%3'.")
						 .arg(description).arg(description).arg(bc.m_name), functionId);
}

} // namespace HYGRION_MODEL
