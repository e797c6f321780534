#include "HYGRION_ClimateModelDataASHRAE160IntermediateIndoor.h"

#include "HYGRION_ClimateModelDataFunctions.h"
#include "HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h"

namespace HYGRION {

ClimateModelDataASHRAE160IntermediateIndoor::ClimateModelDataASHRAE160IntermediateIndoor(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataIndoorASHRAE160Intermediate & data) :
	ClimateModelDataBase(interfaceType, interfaceName),
	m_occupancyType(data.m_occupancyType),
	m_ventilationType(data.m_ventilationType),
	m_useCooling(data.m_useCooling),
	m_dehumidify(data.m_dehumidify),
	m_bedrooms(data.m_bedrooms),
	m_jettedTub(data.m_jettedTub),
	m_moistureGenerationRate(data.m_moistureGenerationRate),
	m_buildingVolume(data.m_buildingVolume),
	m_airChangeRate(data.m_airChangeRate),
	m_humiditySetpoint(data.m_humiditySetpoint)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataASHRAE160IntermediateIndoor::possibleClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataASHRAE160IntermediateIndoor::prepareClimateCond() {
	prepareLocationFedClimateConditions(m_climateConditions, m_interfaceType, m_interfaceName);
	return true;
}


bool ClimateModelDataASHRAE160IntermediateIndoor::isComplete() const {
	return false;
}

} // namespace HYGRION
