/*
 * Gives the neutral answer to each climate model query, an empty set or true, so that code working
 * through the base class needs no special case.
 */
#include "HYGRION_ClimateModelDataNothing.h"

namespace HYGRION {

ClimateModelDataNothing::ClimateModelDataNothing(const InterfaceType & interfaceType, const std::string & interfaceName) :
	ClimateModelDataBase(interfaceType, interfaceName)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataNothing::possibleClimates() const {
	return std::set<ClimateCond::condition_t>();
}


bool ClimateModelDataNothing::prepareClimateCond() {
	return true;
}


bool ClimateModelDataNothing::isComplete() const {
	return true;
}

} // namespace HYGRION
