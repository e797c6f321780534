#include "HYGRION_ClimateModelDataWTA2025Indoor.h"

#include "HYGRION_ClimateModelDataFunctions.h"
#include "HYGRION_InterfaceDataIndoorWTA2025.h"

namespace HYGRION {

ClimateModelDataWTA2025Indoor::ClimateModelDataWTA2025Indoor(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataIndoorWTA2025 & data) :
	ClimateModelDataBase(interfaceType, interfaceName),
	m_temperatureHigh(data.m_temperatureHigh),
	m_temperatureLow(data.m_temperatureLow),
	m_outdoorTemperatureHigh(data.m_outdoorTemperatureHigh),
	m_outdoorTemperatureLow(data.m_outdoorTemperatureLow),
	m_moistureOutdoorTemperatureHigh(data.m_moistureOutdoorTemperatureHigh),
	m_moistureOutdoorTemperatureLow(data.m_moistureOutdoorTemperatureLow),
	m_moistureExcessLow(data.m_moistureExcessLow),
	m_moistureExcessHigh(data.m_moistureExcessHigh),
	m_useCooling(data.m_useCooling)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataWTA2025Indoor::possibleClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataWTA2025Indoor::prepareClimateCond() {
	prepareLocationFedClimateConditions(m_climateConditions, m_interfaceType, m_interfaceName);
	return true;
}


bool ClimateModelDataWTA2025Indoor::isComplete() const {
	return false;
}

} // namespace HYGRION
