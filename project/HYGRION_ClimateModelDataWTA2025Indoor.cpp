/*
 * Derives indoor temperature and humidity from outdoor temperature and relative humidity. The
 * running mean temperature picks the indoor temperature and the moisture excess from two separate
 * linear relations, and the daily mean vapour density plus that excess is converted back to
 * relative humidity at the indoor temperature. All of this happens in the lambda that
 * completeClimateCond() hands to the shared helper; preparation before it only sets up the two
 * conditions.
 */
#include "HYGRION_ClimateModelDataWTA2025Indoor.h"

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>
#include <MTEO_ClimateDataLoader.h>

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


std::set<ClimateCond::condition_t> ClimateModelDataWTA2025Indoor::locationClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataWTA2025Indoor::completeClimateCond(std::vector<ClimateCond> & ccList,
		const MTEO::ClimateDataLoader * loader, const ClimateCondCompletionOptions & options) const
{
	return completeLocationFedClimateConditions(*this, ccList, loader, options, INDOOR_CLIMATE_HEADER,
		[this](const MTEO::ClimateDataLoader & location, GeneratedClimate & data)
	{
		const std::vector<double> & outdoorT = location.m_data[MTEO::ClimateDataLoader::Temperature];
		const std::vector<double> & outdoorRH = location.m_data[MTEO::ClimateDataLoader::RelativeHumidity];
		data.m_timePoints = location.m_timePoints;
		// Both series are read with the same index below, so unequal lengths end the generation.
		if (outdoorT.size() != outdoorRH.size())
			return false;
		std::vector<double> runningMean;
		if (!slidingAverage(data.m_timePoints, outdoorT, runningMean))
			return false;
		// outdoor vapour density in kg/m3 and its daily mean
		std::vector<double> vaporDensity(outdoorT.size());
		for (std::size_t i = 0; i < outdoorT.size(); ++i) {
			const double T = outdoorT[i] + 273.15;
			// The ideal gas law turns vapour pressure into density. At 10 C and 80 % the pressure
			// is about 982 Pa, which gives about 0.0075 kg/m3.
			vaporDensity[i] = outdoorRH[i] / 100 * KOR::saturation_vapor_pressure(T) / (KOR::R_VAPOR * T);
		}
		std::vector<double> dailyVaporDensity;
		// Density is averaged rather than relative humidity, since relative humidity also changes
		// with temperature alone. The loop below reads this mean with the index of the running
		// mean temperature.
		if (!timeAverage(data.m_timePoints, vaporDensity, dailyVaporDensity))
			return false;

		// Continues the line between the two knee points beyond the upper one when there is no
		// cooling. With indoor levels of 20 and 25 C at outdoor 10 and 20 C the slope is 0.5, so S
		// = 24 gives 27 C; with cooling it stays at 25 C.
		const double slope = (m_temperatureHigh - m_temperatureLow) / (m_outdoorTemperatureHigh - m_outdoorTemperatureLow);
		data.m_temperatures.reserve(runningMean.size());
		data.m_relativeHumidities.reserve(runningMean.size());
		for (std::size_t i = 0; i < runningMean.size(); ++i) {
			const double S = runningMean[i];
			double temperature;
			if (S <= m_outdoorTemperatureLow)
				temperature = m_temperatureLow;
			else if (S < m_outdoorTemperatureHigh) {
				const double x = (S - m_outdoorTemperatureLow) / (m_outdoorTemperatureHigh - m_outdoorTemperatureLow);
				temperature = m_temperatureLow * (1 - x) + m_temperatureHigh * x;
			}
			else if (m_useCooling)
				temperature = m_temperatureHigh;
			else
				temperature = m_temperatureHigh + slope * (S - m_outdoorTemperatureHigh);

			double excess;	// g/m3
			if (S <= m_moistureOutdoorTemperatureLow)
				excess = m_moistureExcessLow;
			else if (S >= m_moistureOutdoorTemperatureHigh)
				excess = m_moistureExcessHigh;
			else {
				// The moisture knee points are independent of those for temperature. Between 0 and
				// 20 C, S = 5 gives x = 0.25, so excesses of 8 (low) and 4 (high) blend to 7 g/m3.
				const double x = (S - m_moistureOutdoorTemperatureLow)
								 / (m_moistureOutdoorTemperatureHigh - m_moistureOutdoorTemperatureLow);
				excess = m_moistureExcessHigh * x + m_moistureExcessLow * (1 - x);
			}

			const double Ti = temperature + 273.15;
			// Reverses the gas law at the indoor temperature, with the excess converted from g to
			// kg. A density of 0.0075 kg/m3 plus 4 g/m3 at 20 C gives about 1556 Pa, a relative
			// humidity of about 0.67.
			const double pv = (dailyVaporDensity[i] + excess / 1000) * KOR::R_VAPOR * Ti;
			data.m_temperatures.push_back(Ti);
			data.m_relativeHumidities.push_back(pv / KOR::saturation_vapor_pressure(Ti));	// may exceed 1
		}
		return true;
	});
}

} // namespace HYGRION
