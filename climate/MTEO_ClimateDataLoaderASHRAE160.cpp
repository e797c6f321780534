// The ASHRAE 160 climate severity index of annual hourly climate data.
//
// ASHRAE Standard 160 rates the moisture load of a climate by the regression
//   CSI = 108307 - 241 R - 1391 CI - 312326 phi + 183308 D + 15.2 pv + 27.3 T^2 + 261079 phi^2
//         - 0.00972 pv^2
// with the annual means of the short-wave radiation R on the pole-facing vertical wall (W/m2),
// the cloud index CI (0 to 8), the relative humidity phi (fraction), the driving rain load
// D (0.222 V r^0.88 cos(theta) for wind towards the wall), the vapour pressure pv (Pa) and the
// air temperature T (C).

#include "MTEO_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_PhysicsFunctions.h>

#include "MTEO_SolarRadiationModel.h"
#include "MTEO_SunPositionModel.h"

namespace MTEO {

namespace {

/*! Degrees to radians, as the climate readers convert the location. */
const double DEG_TO_RAD = 0.01745329252;
/*! Inclination of a vertical wall, rad. */
const double VERTICAL = 1.570796327;

/*! The arithmetic mean of an annual hourly series of exactly 8760 values. */
double annualAverage(const std::vector<double> & values) {
	if (values.size() != ClimateDataLoader::HOURS_PER_YEAR)
		throw KOR::Exception("Expected hourly annual data with 8760 values.", "[annualAverage]");
	double sum = 0;
	for (double v : values)
		sum += v;
	return sum / ClimateDataLoader::HOURS_PER_YEAR;
}

/*! An angle in degrees moved into [-180, 180]. */
double wrapDegrees(double angle) {
	angle = std::fmod(angle, 360.0);
	if (angle < -180)
		angle += 360;
	else if (angle > 180)
		angle -= 360;
	return angle;
}

/*! The driving rain load of one hour on a wall whose normal points into the direction from
	which wind arrives at 'relativeDirection' degrees off the normal.
*/
inline double drivingRain(double velocity, double rain, double relativeDirection) {
	return 0.222 * velocity * std::pow(rain, 0.88) * std::max(std::cos(relativeDirection * KOR::PI / 180), 0.0);
}

} // namespace


double ClimateDataLoader::ashrae160SeverityIndex(double defaultCloudIndex) const {
	const char * const FUNC_ID = "[ClimateDataLoader::ashrae160SeverityIndex]";
	if (!m_timePoints.empty())
		throw KOR::Exception("ASHRAE 160 severity index currently requires annual hourly climate data.", FUNC_ID);
	if (!(defaultCloudIndex >= 0 && defaultCloudIndex <= 8))
		throw KOR::Exception("Default cloud index must be within [0,8].", FUNC_ID);
	const ClimateQuantity REQUIRED[] = { Temperature, RelativeHumidity, SWRadiationDirect, SWRadiationDiffuse,
										 WindDirection, WindVelocity, RainFluxHorizontal };
	for (ClimateQuantity q : REQUIRED) {
		if (m_data[q].size() != HOURS_PER_YEAR)
			throw KOR::Exception("ASHRAE 160 severity index requires complete annual hourly data.", FUNC_ID);
		for (double v : m_data[q])
			if (std::trunc(v) == DATA_NOT_VALID)
				throw KOR::Exception("Required climate data is missing for ASHRAE 160 severity index.", FUNC_ID);
	}

	// radiation on the vertical walls facing north and south
	SolarRadiationModel radiation;
	radiation.m_climateDataLoader = *this;
	radiation.m_sunPositionModel = SunPositionModel(m_latitude * DEG_TO_RAD, m_longitude * DEG_TO_RAD);
	const unsigned int north = radiation.addSurface(0, VERTICAL);
	const unsigned int south = radiation.addSurface(KOR::PI, VERTICAL);

	const std::vector<double> & windDirection = m_data[WindDirection];
	const std::vector<double> & windVelocity = m_data[WindVelocity];
	const std::vector<double> & rain = m_data[RainFluxHorizontal];
	double radiationNorth = 0;
	double radiationSouth = 0;
	double rainNorth = 0;
	double rainSouth = 0;
	for (unsigned int i = 0; i < HOURS_PER_YEAR; ++i) {
		radiation.setTime(m_startYear, 3600.0 * i + 1800);
		double direct;
		double diffuse;
		double incidence;
		radiation.radiationLoad(north, direct, diffuse, incidence);
		radiationNorth += direct + diffuse;
		radiation.radiationLoad(south, direct, diffuse, incidence);
		radiationSouth += direct + diffuse;

		const double theta = windDirection[i];
		rainNorth += drivingRain(windVelocity[i], rain[i], wrapDegrees(theta));
		rainSouth += drivingRain(windVelocity[i], rain[i], wrapDegrees(theta - 180));
	}
	radiationNorth /= HOURS_PER_YEAR;
	radiationSouth /= HOURS_PER_YEAR;
	rainNorth /= HOURS_PER_YEAR;
	rainSouth /= HOURS_PER_YEAR;

	// the wall facing the pole; on the equator the one with less sun
	bool northWall;
	if (m_latitude > 1e-6)
		northWall = true;
	else if (m_latitude < -1e-6)
		northWall = false;
	else
		northWall = radiationNorth <= radiationSouth;
	const double R = northWall ? radiationNorth : radiationSouth;
	const double D = northWall ? rainNorth : rainSouth;

	const std::vector<double> & temperature = m_data[Temperature];
	const std::vector<double> & humidity = m_data[RelativeHumidity];
	std::vector<double> vapourPressure(HOURS_PER_YEAR);
	for (unsigned int i = 0; i < HOURS_PER_YEAR; ++i)
		vapourPressure[i] = humidity[i] / 100 * KOR::saturation_vapor_pressure(temperature[i] + 273.15);
	const double T = annualAverage(temperature);
	const double phi = annualAverage(humidity) / 100;
	const double pv = annualAverage(vapourPressure);
	const double CI = hasValidCloudIndexData() ? annualAverage(m_cloudIndex) : defaultCloudIndex;

	return 108307 - 241 * R - 1391 * CI - 312326 * phi + 183308 * D + 15.2 * pv + 27.3 * T * T
		   + 261079 * phi * phi - 0.00972 * pv * pv;
}

} // namespace MTEO
