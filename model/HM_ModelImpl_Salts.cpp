// Salt model set-up.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupSaltModel() {
	// Does nothing until the salt model set-up is built.
}

} // namespace HYGRION_MODEL
