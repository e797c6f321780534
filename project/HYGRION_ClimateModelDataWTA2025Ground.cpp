#include "HYGRION_ClimateModelDataWTA2025Ground.h"

#include "HYGRION_ClimateModelDataFunctions.h"
#include "HYGRION_InterfaceDataGround.h"

namespace HYGRION {

ClimateModelDataWTA2025Ground::ClimateModelDataWTA2025Ground(const InterfaceType & interfaceType, const std::string & interfaceName,
			const InterfaceDataGround & data) :
	ClimateModelDataBase(interfaceType, interfaceName),
	m_depth(data.m_depth),
	m_materialDiffusivity(data.m_materialDiffusivity),
	m_phaseShift(data.m_phaseShift),
	m_relativeHumidity(data.m_relativeHumidityWTA)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataWTA2025Ground::possibleClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataWTA2025Ground::prepareClimateCond() {
	prepareLocationFedClimateConditions(m_climateConditions, m_interfaceType, m_interfaceName);
	return true;
}


bool ClimateModelDataWTA2025Ground::isComplete() const {
	return false;
}

} // namespace HYGRION
