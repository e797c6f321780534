#include "HYGRION_ClimateModelDataWTA2014Indoor.h"

#include "HYGRION_ClimateModelDataFunctions.h"
#include "HYGRION_InterfaceDataIndoorWTA2014.h"

namespace HYGRION {

ClimateModelDataWTA2014Indoor::ClimateModelDataWTA2014Indoor(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataIndoorWTA2014 & data) :
	ClimateModelDataBase(interfaceType, interfaceName),
	m_temperatureHigh(data.m_temperatureHigh),
	m_temperatureLow(data.m_temperatureLow),
	m_relativeHumidityHigh(data.m_relativeHumidityHigh),
	m_relativeHumidityLow(data.m_relativeHumidityLow)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataWTA2014Indoor::possibleClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataWTA2014Indoor::prepareClimateCond() {
	prepareLocationFedClimateConditions(m_climateConditions, m_interfaceType, m_interfaceName);
	return true;
}


bool ClimateModelDataWTA2014Indoor::isComplete() const {
	return false;
}

} // namespace HYGRION
