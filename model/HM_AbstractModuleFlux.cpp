#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

bool AbstractModuleFlux::isBoundaryFluxModule() const {
	return false;
}


bool AbstractModuleFlux::hasSideLocalFluxes() const {
	return false;
}

} // namespace HYGRION_MODEL
