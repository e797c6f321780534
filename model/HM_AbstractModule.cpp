/*
 * Gives the optional module operations neutral defaults, so a derived class overrides only what it
 * needs: hooks do nothing, queries answer false, the priority is 1.0, and description() falls back
 * on the derived identifier().
 */
#include "HM_AbstractModule.h"

namespace HYGRION_MODEL {

AbstractModule::~AbstractModule() {
}


const char * AbstractModule::description() const {
	return identifier();
}


void AbstractModule::checkParameters() const {
}


void AbstractModule::prepareCalculations(unsigned int /*index*/) {
}


double AbstractModule::evaluationPriority() const {
	return 1.0;
}


void AbstractModule::calculateModelData() {
}


bool AbstractModule::needStepCompleted(double /*t*/) const {
	return false;
}


bool AbstractModule::needsFreshJacobian() const {
	return false;
}


void AbstractModule::stepCompleted(double /*t*/) {
}


void AbstractModule::updateOutputQuantities(unsigned int /*index*/) {
}

} // namespace HYGRION_MODEL
