// Pollutant model set-up: the VOC database and its mapping to the materials.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupPollutantModel() {
	// Does nothing until the pollutant support is built.
}

} // namespace HYGRION_MODEL
