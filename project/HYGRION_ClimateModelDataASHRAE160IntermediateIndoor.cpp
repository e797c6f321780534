/*
 * Computes hourly indoor temperature and relative humidity from the outdoor climate by the ASHRAE
 * 160 intermediate method. prepareClimateCond() creates two named conditions without data.
 * completeClimateCond() hands the shared helper a lambda that does the arithmetic, while the
 * helper finds the conditions by those names, stores the results and saves them. Preparing
 * therefore has to come before completing.
 */
#include "HYGRION_ClimateModelDataASHRAE160IntermediateIndoor.h"

#include <algorithm>
#include <KOR_PhysicsFunctions.h>
#include <MTEO_ClimateDataLoader.h>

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


std::set<ClimateCond::condition_t> ClimateModelDataASHRAE160IntermediateIndoor::locationClimates() const {
	return { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
}


bool ClimateModelDataASHRAE160IntermediateIndoor::completeClimateCond(std::vector<ClimateCond> & ccList,
		const MTEO::ClimateDataLoader * loader, const ClimateCondCompletionOptions & options) const
{
	return completeLocationFedClimateConditions(*this, ccList, loader, options, INDOOR_CLIMATE_HEADER,
		[this](const MTEO::ClimateDataLoader & location, GeneratedClimate & data)
	{
		const std::vector<double> & outdoorT = location.m_data[MTEO::ClimateDataLoader::Temperature];
		const std::vector<double> & outdoorRH = location.m_data[MTEO::ClimateDataLoader::RelativeHumidity];
		// The time points are copied because slidingAverage() fills them in when they are empty,
		// and the loader is const.
		data.m_timePoints = location.m_timePoints;
		// slidingAverage() checks the temperatures against the time points only. The humidities
		// are indexed in step with the temperatures below, so a length mismatch has to end here.
		if (outdoorT.empty() || outdoorT.size() != outdoorRH.size())
			return false;
		std::vector<double> runningMean;
		if (!slidingAverage(data.m_timePoints, outdoorT, runningMean))
			return false;
		// outdoor vapour pressure in Pa and its running mean
		std::vector<double> vaporPressure(outdoorT.size());
		// Outdoor humidity is in % and temperature in C, while the saturation pressure is taken at
		// K.
		for (std::size_t i = 0; i < outdoorT.size(); ++i)
			vaporPressure[i] = outdoorRH[i] / 100 * KOR::saturation_vapor_pressure(outdoorT[i] + 273.15);
		std::vector<double> runningVaporPressure;
		if (!slidingAverage(data.m_timePoints, vaporPressure, runningVaporPressure))
			return false;

		// moisture generation in kg/s
		double generation;
		if (m_occupancyType == Interface::ASO_USER_DEFINED_MOISTURE)
			generation = m_moistureGenerationRate;
		else {
			// One bedroom or fewer counts as one. Five bedrooms with a jetted tub give 1.3e-4 +
			// 1e-5 + 1.5e-5 = 1.55e-4 kg/s. A user-defined rate gets no tub addition.
			if (m_bedrooms <= 1)
				generation = 8e-5;
			else if (m_bedrooms == 2)
				generation = 1e-4;
			else if (m_bedrooms == 3)
				generation = 1.2e-4;
			else
				generation = 1.3e-4 + (m_bedrooms - 4) * 1e-5;
			if (m_jettedTub)
				generation += 1.5e-5;
		}
		// air change rate in 1/s
		double airChange;
		switch (m_ventilationType) {
			case Interface::ASV_DEFAULT_STANDARD :	airChange = 5.6e-5; break;
			case Interface::ASV_DEFAULT_AIRTIGHT :	airChange = 2.8e-5; break;
			case Interface::ASV_USER_DEFINED :
				// The negated comparison rejects NaN as well as zero and negative rates, which
				// would otherwise reach the division by airFlow.
				if (!(m_airChangeRate > 0))
					return false;
				airChange = m_airChangeRate / 3600;
				break;
			default :								return false;
		}
		const double airFlow = airChange * m_buildingVolume;	// m3/s

		// humidity ratio per Pa of vapour pressure (kg/kg/Pa) of the air-conditioned relation
		const double C = 6.138769644571293e-6;
		data.m_temperatures.reserve(runningMean.size());
		data.m_relativeHumidities.reserve(runningMean.size());
		for (std::size_t i = 0; i < runningMean.size(); ++i) {
			const double Ti = ashrae160IndoorTemperature(runningMean[i], m_useCooling);
			const double P = runningVaporPressure[i];
			// With cooling, generation and ventilation drop out: P = 1000 Pa gives 400 + 651.6 =
			// 1051.6 Pa. Without it, 1.2e-4 kg/s in 500 m3 at 5.6e-5 1/s (0.028 m3/s) adds about
			// 583 Pa to P.
			const double pv = m_useCooling ? (0.4 * C * P + 0.004) / C : 136000 * generation / airFlow + P;
			double relHum = pv / KOR::saturation_vapor_pressure(Ti);
			if (m_dehumidify)
				relHum = std::min(relHum, m_humiditySetpoint);
			data.m_temperatures.push_back(Ti);
			// The results are fractions, unlike the outdoor input in %, and the cap at 1 excludes
			// supersaturated indoor air.
			data.m_relativeHumidities.push_back(std::min(relHum, 1.0));
		}
		return true;
	});
}

} // namespace HYGRION
