/*
 * Supplies neutral defaults for the operations an integrator may leave out, so that a derived
 * class overrides just those it supports.
 */
#include "STEPRA_IntegratorInterface.h"

#include <KOR_Path.h>

namespace STEPRA {

IntegratorInterface::~IntegratorInterface() {
}


void IntegratorInterface::writeStatisticsHeader(const KOR::Path & /*logDir*/, bool /*doRestart*/) {
}


void IntegratorInterface::writeStatistics() {
}


unsigned int IntegratorInterface::lastOrder() const {
	return 0;
}


void IntegratorInterface::writeMetrics(double /*wallClockSeconds*/, std::ostream * /*metricsFile*/) {
}


std::size_t IntegratorInterface::serializationSize() const {
	// Matches serialize(), which writes nothing; a class that overrides one must override the
	// other.
	return 0;
}


void IntegratorInterface::serialize(void *& /*dataPtr*/) const {
}


void IntegratorInterface::deserialize(void *& /*dataPtr*/) {
}


bool IntegratorInterface::failedStep(StepFailure & /*failure*/) const {
	// The caller's structure is left untouched.
	return false;
}

} // namespace STEPRA
