/*
 * Neutral defaults for the optional parts of a model, so that a simple model implements just the
 * pure virtual methods. Hooks do nothing, solver objects are null and requests for extra matrix
 * renewals are declined. Some defaults belong together and should be overridden together, such as
 * the three restart data methods.
 */
#include "STEPRA_ModelInterface.h"

#include <limits>

#include <KOR_Time.h>

namespace STEPRA {

ModelInterface::~ModelInterface() {
}


void ModelInterface::cacheOutputs(double /*t*/, const double * /*y*/) {
}


void ModelInterface::flushOutputs() {
}


std::string ModelInterface::simTime2DateTimeString(double t) const {
	return KOR::Time(0, t).toShortDateFormat();
}


void ModelInterface::stepCompleted(double /*t*/, const double * /*y*/) {
}


void ModelInterface::noteStepOrder(unsigned int /*order*/) {
}


LESInterface * ModelInterface::lesInterface() {
	return nullptr;
}


IntegratorInterface * ModelInterface::integratorInterface() {
	return nullptr;
}


PrecondInterface * ModelInterface::preconditionerInterface() {
	return nullptr;
}


JacobianInterface * ModelInterface::jacobianInterface() {
	return nullptr;
}


OutputScheduler * ModelInterface::outputScheduler() {
	return nullptr;
}


ModelInterface::CalculationResult ModelInterface::calculateErrorWeights(const double * /*y*/, double * /*weights*/) {
	// Reports failure because no weights were written; hasErrorWeightsFunction() returns false to
	// match, and a model has to override both.
	return CalculationAbort;
}


bool ModelInterface::hasErrorWeightsFunction() {
	return false;
}


std::size_t ModelInterface::serializationSize() const {
	// Agrees with serialize() and deserialize() below, which leave the pointer untouched.
	return 0;
}


void ModelInterface::serialize(void *& /*dataPtr*/) const {
}


void ModelInterface::deserialize(void *& /*dataPtr*/) {
}


void ModelInterface::writeMetrics(double /*wallClockSeconds*/, std::ostream * /*metricsFile*/) {
}


void ModelInterface::explainFailure(double /*t*/, const double * /*y*/) {
}


const RestartFingerprint * ModelInterface::restartFingerprint() const {
	return nullptr;
}


std::string ModelInterface::implausibleState(double /*t*/, const double * /*y*/) const {
	// The empty text means no objection.
	return std::string();
}


const double * ModelInterface::jacobianIncrementLimits() const {
	return nullptr;
}


bool ModelInterface::renewNewtonMatrixEveryStep() const {
	return false;
}


bool ModelInterface::renewJacobianEveryStep() const {
	return false;
}


double ModelInterface::nextInputSwitch(double /*t*/) const {
	// Infinity is later than every finite time, so the smaller of it and a finite end time is the
	// end time.
	return std::numeric_limits<double>::infinity();
}


void ModelInterface::passInputSwitches(double /*t*/) {
}

} // namespace STEPRA
