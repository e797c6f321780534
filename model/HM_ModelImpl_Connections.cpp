// Links between the definitions of the project: conditions, interfaces, schedules and output grids by name.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupConnections() {
	// Does nothing until the definition links are built.
}

} // namespace HYGRION_MODEL
