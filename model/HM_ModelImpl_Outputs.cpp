// Output set-up and the writing of outputs at output times.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupOutputs(bool /*restart*/) {
	// Does nothing until the output set-up is built: the model has no output files.
}


void ModelImpl::cacheOutputs(double /*t*/, const double * /*y*/) {
	// Does nothing until output writing is built.
}

} // namespace HYGRION_MODEL
