#include "HYGRION_ClimateModelDataASHRAE160SimplifiedIndoor.h"

#include "HYGRION_ClimateModelDataFunctions.h"
#include "HYGRION_InterfaceDataIndoorASHRAE160Simplified.h"

namespace HYGRION {

ClimateModelDataASHRAE160SimplifiedIndoor::ClimateModelDataASHRAE160SimplifiedIndoor(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataIndoorASHRAE160Simplified & data) :
	ClimateModelDataBase(interfaceType, interfaceName),
	m_useCooling(data.m_useCooling)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataASHRAE160SimplifiedIndoor::possibleClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataASHRAE160SimplifiedIndoor::prepareClimateCond() {
	prepareLocationFedClimateConditions(m_climateConditions, m_interfaceType, m_interfaceName);
	return true;
}


bool ClimateModelDataASHRAE160SimplifiedIndoor::isComplete() const {
	return false;
}

} // namespace HYGRION
