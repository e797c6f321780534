// Step completion and run statistics.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupStatistics(bool /*restart*/) {
	// Does nothing until the run statistics are built.
}


void ModelImpl::stepCompleted(double /*t*/, const double * /*y*/) {
	// Does nothing until step completion is built.
}

} // namespace HYGRION_MODEL
