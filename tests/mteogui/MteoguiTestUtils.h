#ifndef MteoguiTestUtilsH
#define MteoguiTestUtilsH

#include <string>

#include <QString>

#include <KOR_Path.h>
#include <MTEO_ClimateDataLoader.h>

namespace test {

/*! Plausible values of the nine quantities (temperature, relative humidity, direct and diffuse
	radiation, wind direction and velocity, long-wave radiation, pressure, rain): every check bit
	of a series of them is 0.
*/
inline const double * plausibleValues() {
	static const double VALUES[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = {
		10, 70, 300, 100, 180, 3, 300, 101325, 0.5
	};
	return VALUES;
}

/*! A climate record of Potsdam: 'n' values of every quantity (plausibleValues()), with the
	time points 0, 3600, ... s unless n is 8760 (annual hourly data).
*/
inline MTEO::ClimateDataLoader potsdamRecord(unsigned int n = 4) {
	MTEO::ClimateDataLoader r;
	for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q)
		r.m_data[q].assign(n, plausibleValues()[q]);
	if (n != MTEO::ClimateDataLoader::HOURS_PER_YEAR)
		for (unsigned int i = 0; i < n; ++i)
			r.m_timePoints.push_back(3600.0 * i);
	r.m_city = "EN: Potsdam |DE: Potsdam-Stadt";
	r.m_country = "EN: Germany |DE: Deutschland";
	r.m_source = "DWD test reference year";
	r.m_comment = "first line\nsecond line";
	r.m_latitude = 52.38;
	r.m_longitude = 13.06;
	r.m_elevation = 81;
	r.m_timeZone = 1;
	return r;
}

/*! Writes the record as binary climate file; returns the file name. */
inline std::string writeClimateFile(const std::string & fileName, const MTEO::ClimateDataLoader & record) {
	record.writeClimateDataKOR(KOR::Path(fileName));
	return fileName;
}

inline QString qs(const std::string & s) { return QString::fromStdString(s); }

} // namespace test

#endif // MteoguiTestUtilsH
