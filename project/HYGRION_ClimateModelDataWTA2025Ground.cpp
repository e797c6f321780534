/*
 * Builds a ground temperature series from outdoor air temperatures: values are sorted into
 * calendar months, the warmest and coldest monthly means give an amplitude, and a cosine over the
 * year is damped and delayed by depth. Preparation only names the two conditions; the calculation
 * runs in the lambda that completeClimateCond() passes to the shared helper. The lambda returns
 * false when the input or the diffusivity allows no result.
 */
#include "HYGRION_ClimateModelDataWTA2025Ground.h"

#include <algorithm>
#include <cmath>

#include <KOR_Constants.h>
#include <MTEO_ClimateDataLoader.h>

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


std::set<ClimateCond::condition_t> ClimateModelDataWTA2025Ground::locationClimates() const {
	return { ClimateCond::CC_TEMPERATURE };
}


bool ClimateModelDataWTA2025Ground::completeClimateCond(std::vector<ClimateCond> & ccList,
		const MTEO::ClimateDataLoader * loader, const ClimateCondCompletionOptions & options) const
{
	return completeLocationFedClimateConditions(*this, ccList, loader, options,
		"Ground climate data generated for interface '%1'",
		[this](const MTEO::ClimateDataLoader & location, GeneratedClimate & data)
	{
		const std::vector<double> & outdoorT = location.m_data[MTEO::ClimateDataLoader::Temperature];
		data.m_timePoints = location.m_timePoints;
		if (outdoorT.empty())
			return false;
		// Without time points the values count as hourly, starting at 0. Given time points must
		// match the temperatures in number, because index i pairs the two.
		const bool hasTimePoints = !data.m_timePoints.empty();
		if (hasTimePoints && data.m_timePoints.size() != outdoorT.size())
			return false;

		// monthly statistics
		double monthSum[12] = {};
		unsigned long monthCount[12] = {};
		for (std::size_t i = 0; i < outdoorT.size(); ++i) {
			const double t = hasTimePoints ? data.m_timePoints[i] : 3600.0 * i;
			// Times are folded into one year, so the Januaries of a series over several years
			// share one sum.
			const unsigned int month = monthIndexFromSecondOfYear(t);
			monthSum[month] += outdoorT[i];
			++monthCount[month];
		}
		double sum = 0;
		unsigned long count = 0;
		double maxMean = 0;
		double minMean = 0;
		bool anyMonth = false;
		for (unsigned int m = 0; m < 12; ++m) {
			// Skipping months without values avoids a division by zero and lets a series cover
			// only part of a year.
			if (monthCount[m] == 0)
				continue;
			sum += monthSum[m];
			count += monthCount[m];
			const double mean = monthSum[m] / static_cast<double>(monthCount[m]);
			// The first month found seeds both extremes. Starting from 0 instead would turn
			// monthly means of 2 to 18 C into a minimum of 0.
			maxMean = anyMonth ? std::max(maxMean, mean) : mean;
			minMean = anyMonth ? std::min(minMean, mean) : mean;
			anyMonth = true;
		}
		if (!anyMonth)
			return false;

		if (!hasTimePoints) {
			data.m_timePoints.resize(outdoorT.size());
			for (std::size_t i = 0; i < outdoorT.size(); ++i)
				data.m_timePoints[i] = 3600.0 * i;
		}
		// The negated comparison rejects NaN as well as zero and negative values, which the square
		// root below could not handle.
		if (!(m_materialDiffusivity > 0))
			return false;

		const double hoursPerYear = 8760;
		// A diffusivity of 0.003 m2/h gives k of about 0.346 1/m. At 1 m depth the amplitude
		// shrinks to about 71 %, and the same product of depth and k delays the cosine by 0.346
		// rad, or about 482 hours.
		const double k = std::sqrt(KOR::PI / (hoursPerYear * m_materialDiffusivity));	// 1/m
		const double damping = std::exp(-m_depth * k);
		// Weighted by the number of values, so a month with more values counts for more than in a
		// plain mean of monthly means.
		const double annualMean = sum / static_cast<double>(count);
		const double amplitude = (maxMean - minMean) / 2 * damping;
		const double relHum = std::min(1.0, std::max(0.0, m_relativeHumidity));
		data.m_temperatures.reserve(data.m_timePoints.size());
		for (double t : data.m_timePoints)
			data.m_temperatures.push_back(amplitude * std::cos(2 * KOR::PI * (t / 3600 - m_phaseShift) / hoursPerYear
															   - m_depth * k) + annualMean + 273.15);
		data.m_relativeHumidities.assign(data.m_timePoints.size(), relHum);
		return true;
	});
}

} // namespace HYGRION
