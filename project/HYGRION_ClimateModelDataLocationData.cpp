/*
 * Answers the climate model queries with constants: a fixed set of eight quantities, and true for
 * both preparation and completeness. The object adds no state to the interface type and name that
 * it passes to the base class.
 */
#include "HYGRION_ClimateModelDataLocationData.h"

namespace HYGRION {

ClimateModelDataLocationData::ClimateModelDataLocationData(const InterfaceType & interfaceType,
														   const std::string & interfaceName) :
	ClimateModelDataBase(interfaceType, interfaceName)
{
}


std::set<ClimateCond::condition_t> ClimateModelDataLocationData::possibleClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CC_RAIN_FLUX_HORIZONTAL,
			 ClimateCond::CC_WIND_DIRECTION, ClimateCond::CC_WIND_VELOCITY, ClimateCond::CC_SW_RADIATION_DIRECT,
			 ClimateCond::CC_SW_RADIATION_DIFFUSE, ClimateCond::CC_LW_RADIATION_SKY_EMISSION };
}


bool ClimateModelDataLocationData::prepareClimateCond() {
	return true;
}


bool ClimateModelDataLocationData::isComplete() const {
	return true;
}

} // namespace HYGRION
