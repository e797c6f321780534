/*
 * Supplies the flux modules' conservative defaults, with batches computed side by side.
 */
#include "HM_AbstractModuleFlux.h"

namespace HYGRION_MODEL {

void AbstractModuleFlux::updateFluxes(const unsigned int * sides, unsigned int count) {
	// A throw from updateFlux() leaves the later sides uncomputed.
	for (unsigned int i = 0; i < count; ++i)
		updateFlux(sides[i]);
}


bool AbstractModuleFlux::isBoundaryFluxModule() const {
	return false;
}


bool AbstractModuleFlux::hasSideLocalFluxes() const {
	return false;
}

} // namespace HYGRION_MODEL
