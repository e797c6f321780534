// Auxiliary model data of the interfaces, created by the boundary flux modules.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupModelData() {
	// Does nothing until the auxiliary model data set-up is built.
}

} // namespace HYGRION_MODEL
