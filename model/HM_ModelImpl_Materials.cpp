// Materials set-up: reading, checking and preparing the material files of the project.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupMaterials() {
	// Does nothing until the materials set-up is built.
}

} // namespace HYGRION_MODEL
