/*
 * Derives hourly indoor temperature and relative humidity from the outdoor temperature alone, by
 * the ASHRAE 160 simplified method. The conditions are first prepared by name without data and
 * later filled through the shared completion helper, which calls the lambda given here and handles
 * lookup, storing and saving.
 */
#include "HYGRION_ClimateModelDataASHRAE160SimplifiedIndoor.h"

#include <MTEO_ClimateDataLoader.h>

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


std::set<ClimateCond::condition_t> ClimateModelDataASHRAE160SimplifiedIndoor::locationClimates() const {
	return { ClimateCond::CC_TEMPERATURE };
}


bool ClimateModelDataASHRAE160SimplifiedIndoor::completeClimateCond(std::vector<ClimateCond> & ccList,
		const MTEO::ClimateDataLoader * loader, const ClimateCondCompletionOptions & options) const
{
	return completeLocationFedClimateConditions(*this, ccList, loader, options, INDOOR_CLIMATE_HEADER,
		[this](const MTEO::ClimateDataLoader & location, GeneratedClimate & data)
	{
		const std::vector<double> & outdoorT = location.m_data[MTEO::ClimateDataLoader::Temperature];
		data.m_timePoints = location.m_timePoints;
		std::vector<double> runningMean;
		// This call also rejects empty, mismatched or unordered data. It fills empty time points,
		// so the daily mean below works on the same time axis and both results have equal length.
		if (!slidingAverage(data.m_timePoints, outdoorT, runningMean))
			return false;
		std::vector<double> dailyMean;
		// Humidity follows the mean of each whole day and so changes in daily steps, whereas the
		// temperature follows the trailing window and changes from sample to sample.
		if (!timeAverage(data.m_timePoints, outdoorT, dailyMean))
			return false;
		data.m_temperatures.reserve(runningMean.size());
		data.m_relativeHumidities.reserve(runningMean.size());
		for (std::size_t i = 0; i < runningMean.size(); ++i) {
			data.m_temperatures.push_back(ashrae160IndoorTemperature(runningMean[i], m_useCooling));
			// 40 % up to a daily mean of -10 C, rising by 1 % per K to 70 % at 20 C
			const double D = dailyMean[i];
			// A daily mean of 5 C gives (5 + 50) / 100 = 0.55. The line meets both limits without
			// a jump.
			data.m_relativeHumidities.push_back(D <= -10 ? 0.4 : (D >= 20 ? 0.7 : (D + 10 + 40) / 100));
		}
		return true;
	});
}

} // namespace HYGRION
