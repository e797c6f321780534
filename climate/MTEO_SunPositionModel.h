#ifndef MTEO_SunPositionModelH
#define MTEO_SunPositionModelH

namespace MTEO {

/*! The position of the sun at a location: declination, altitude and azimuth at an apparent
	solar time (seconds since the start of a year of 365 days).

	Angles are radians; the azimuth is measured clockwise from north (0 north, pi/2 east,
	pi south). A value type without allocation; setTime() may run on the solver's hot path.
*/
class SunPositionModel {
public:
	/*! A model for the location (radians, longitude east positive), set to the time 0.
		The defaults are 51.1 degrees north, 13.7 degrees east.
	*/
	explicit SunPositionModel(double latitude = 0.891863247772, double longitude = 0.239110107524);

	/*! Computes declination, altitude and azimuth for the apparent solar time in s;
		the sun stands in the south at noon (43 200 s into a day).
	*/
	void setTime(double apparentSolarTime);

	/*! Latitude, rad. */
	double	m_latitude;
	/*! Longitude, rad, east positive. */
	double	m_longitude;
	/*! Sun azimuth, rad, 0 to 2 pi, clockwise from north. */
	double	m_azimuth = 0;
	/*! Sun altitude above the horizon, rad. */
	double	m_altitude = 0;
	/*! Solar declination, rad. */
	double	m_declination = 0;
};

} // namespace MTEO

#endif // MTEO_SunPositionModelH
