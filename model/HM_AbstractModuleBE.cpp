#include "HM_AbstractModuleBE.h"

namespace HYGRION_MODEL {

bool AbstractModuleBE::needStepCompleted(double /*t*/) const {
	return false;
}


void AbstractModuleBE::stepCompleted(double /*t*/) {
}

} // namespace HYGRION_MODEL
