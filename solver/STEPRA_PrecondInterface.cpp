/*
 * Supplies the defaults for preconditioners without statistics or saved state: a size of 0 goes
 * with serialize() and deserialize() leaving the pointer unmoved.
 */
#include "STEPRA_PrecondInterface.h"

#include <KOR_Path.h>

namespace STEPRA {

PrecondInterface::~PrecondInterface() {
}


void PrecondInterface::writeStatisticsHeader(const KOR::Path & /*logDir*/, bool /*doRestart*/) {
}


void PrecondInterface::writeStatistics(double /*t*/) {
}


std::size_t PrecondInterface::serializationSize() const {
	return 0;
}


void PrecondInterface::serialize(void *& /*dataPtr*/) const {
}


void PrecondInterface::deserialize(void *& /*dataPtr*/) {
}

} // namespace STEPRA
