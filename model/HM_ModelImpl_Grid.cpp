// Element grid and discretisation: elements, sides, numbering and the assignments to them.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupDiscretization() {
	// Does nothing until the element grid is built: the model has no elements and no sides.
}

} // namespace HYGRION_MODEL
