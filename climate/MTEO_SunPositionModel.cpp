#include "MTEO_SunPositionModel.h"

#include <algorithm>
#include <cmath>

#include <KOR_Constants.h>

namespace MTEO {

SunPositionModel::SunPositionModel(double latitude, double longitude) :
	m_latitude(latitude), m_longitude(longitude)
{
	setTime(0);
}


void SunPositionModel::setTime(double apparentSolarTime) {
	const double x = apparentSolarTime / 86400;		// days
	const double f = x - std::floor(x);				// fraction of the day
	m_declination = 0.409279709594 * std::sin(2 * KOR::PI * (x + 284) / 365);

	const double sinPhi = std::sin(m_latitude);
	const double cosPhi = std::cos(m_latitude);
	const double sinDelta = std::sin(m_declination);
	const double cosDelta = std::cos(m_declination);
	// rounding may push the sine a hair beyond +-1 when the sun is in the zenith or nadir
	const double sinH = cosPhi * cosDelta * std::cos(2 * KOR::PI * (f - 0.5)) + sinPhi * sinDelta;
	m_altitude = std::asin(std::min(1.0, std::max(-1.0, sinH)));

	double azimuth = std::atan2(cosDelta * std::sin(2 * KOR::PI * f),
								sinPhi * cosDelta * std::cos(2 * KOR::PI * f) + cosPhi * sinDelta);
	if (azimuth < 0)
		azimuth += 2 * KOR::PI;
	m_azimuth = azimuth;
}

} // namespace MTEO
