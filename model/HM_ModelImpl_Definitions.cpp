// Definitions set-up: cleaning the definitions of the project, default initial conditions, contact conditions, standard climates.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupDefinitions() {
	// Does nothing until the definitions set-up is built.
}

} // namespace HYGRION_MODEL
