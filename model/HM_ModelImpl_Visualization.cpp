// Visualisation information: the data of the live profile view.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupVisualization() {
	// Does nothing until the visualisation information is built.
}

} // namespace HYGRION_MODEL
