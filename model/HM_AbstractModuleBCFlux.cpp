#include "HM_AbstractModuleBCFlux.h"

namespace HYGRION_MODEL {

bool AbstractModuleBCFlux::isBoundaryFluxModule() const {
	return true;
}


std::unique_ptr<HYGRION::Interface::ModelData> AbstractModuleBCFlux::generateModelData(
	const HYGRION::Interface & /*iface*/) const
{
	return std::unique_ptr<HYGRION::Interface::ModelData>();
}

} // namespace HYGRION_MODEL
