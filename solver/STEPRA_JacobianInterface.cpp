/*
 * Persistence defaults that agree with each other: size zero matches a cursor that never moves.
 */
#include "STEPRA_JacobianInterface.h"

namespace STEPRA {

JacobianInterface::~JacobianInterface() {
}


std::size_t JacobianInterface::serializationSize() const {
	return 0;
}


void JacobianInterface::serialize(void *& /*dataPtr*/) const {
}


void JacobianInterface::deserialize(void *& /*dataPtr*/) {
}

} // namespace STEPRA
