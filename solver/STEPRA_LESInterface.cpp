#include "STEPRA_LESInterface.h"

#include <KOR_Path.h>

namespace STEPRA {

LESInterface::~LESInterface() {
}


void LESInterface::writeStatisticsHeader(const KOR::Path & /*logDir*/, bool /*doRestart*/) {
}


void LESInterface::writeStatistics(double /*t*/) {
}


void LESInterface::writeMetrics(double /*wallClockSeconds*/, std::ostream * /*metricsFile*/) {
}


std::size_t LESInterface::serializationSize() const {
	return 0;
}


void LESInterface::serialize(void *& /*dataPtr*/) const {
}


void LESInterface::deserialize(void *& /*dataPtr*/) {
}

} // namespace STEPRA
