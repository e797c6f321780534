// Climate data set-up: weather data of the location, tabulated climate conditions, radiation surfaces.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupClimateData() {
	// Does nothing until the climate data set-up is built.
}

} // namespace HYGRION_MODEL
