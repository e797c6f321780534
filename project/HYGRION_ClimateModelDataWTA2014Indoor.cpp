/*
 * Turns the outdoor air temperature of the location climate into indoor temperature and relative
 * humidity with two piecewise linear curves over its running mean. Preparation only sets up the
 * conditions; the values come later from completeClimateCond(), which hands a shared helper a
 * lambda that fills a GeneratedClimate. Levels are held in C and %, while the results are stored
 * in K and as fractions.
 */
#include "HYGRION_ClimateModelDataWTA2014Indoor.h"

#include <MTEO_ClimateDataLoader.h>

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


std::set<ClimateCond::condition_t> ClimateModelDataWTA2014Indoor::locationClimates() const {
	return { ClimateCond::CC_TEMPERATURE };
}


bool ClimateModelDataWTA2014Indoor::completeClimateCond(std::vector<ClimateCond> & ccList,
		const MTEO::ClimateDataLoader * loader, const ClimateCondCompletionOptions & options) const
{
	return completeLocationFedClimateConditions(*this, ccList, loader, options, INDOOR_CLIMATE_HEADER,
		[this](const MTEO::ClimateDataLoader & location, GeneratedClimate & data)
	{
		data.m_timePoints = location.m_timePoints;
		std::vector<double> runningMean;
		// A failed average ends the generation before any temperature or humidity is stored.
		if (!slidingAverage(data.m_timePoints, location.m_data[MTEO::ClimateDataLoader::Temperature], runningMean))
			return false;
		data.m_temperatures.reserve(runningMean.size());
		data.m_relativeHumidities.reserve(runningMean.size());
		for (double S : runningMean) {
			// the knee points 10 and 20 C (temperature), -10 and 20 C (humidity) are fixed
			double temperature;
			if (S <= 10)
				temperature = m_temperatureLow;
			else if (S >= 20)
				temperature = m_temperatureHigh;
			else {
				// The branches above leave only values between the knee points, so x lies between
				// 0 and 1. S = 15 gives x = 0.5, and levels of 20 and 25 C then yield 22.5 C.
				const double x = (S - 10) / 10;
				temperature = (1 - x) * m_temperatureLow + x * m_temperatureHigh;
			}
			double relHum;
			if (S <= -10)
				relHum = m_relativeHumidityLow / 100;
			else if (S >= 20)
				relHum = m_relativeHumidityHigh / 100;
			else {
				// S = 5 gives s = 0.5; levels of 30 and 60 % then yield 0.15 + 0.30 = 0.45,
				// already a fraction.
				const double s = (S + 10) / 30;
				relHum = (1 - s) * m_relativeHumidityLow / 100 + s * m_relativeHumidityHigh / 100;
			}
			data.m_temperatures.push_back(temperature + 273.15);
			data.m_relativeHumidities.push_back(relHum);
		}
		return true;
	});
}

} // namespace HYGRION
