/*
 * Builds a reproducible synthetic climate year in memory and writes such data to a binary file.
 * Temperature, humidity and radiation follow sine courses over year and day, while wind, rain and
 * the dimming of direct sun share one pseudo-random number per hour. Latitude and longitude are
 * only stored and do not shape the courses.
 */
#ifndef SampleClimateYearH
#define SampleClimateYearH

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <KOR_Path.h>

#include <MTEO_ClimateDataLoader.h>

/*! Climate data of a made-up station for the programs that show climate widgets under Xvfb. */
namespace test {

/*! A year of hourly values with annual and daily courses and a few showers. */
inline MTEO::ClimateDataLoader sampleYear(const char * city, double latitude, double longitude, double meanTemperature) {
	const double pi = 3.14159265358979;
	MTEO::ClimateDataLoader data;
	for (std::vector<double> & series : data.m_data)
		series.resize(8760);
	unsigned int seed = 12345;
	for (unsigned int h = 0; h < 8760; ++h) {
		// Lowest at h = 438 (0.05 - 0.3 = -0.25, mid-January), highest at h = 4818 in July.
		const double year = std::sin(2 * pi * (h / 8760.0 - 0.3));
		// -1 at midnight, +1 at noon.
		const double day = std::sin(2 * pi * ((h % 24) / 24.0 - 0.25));
		// Unsigned overflow wraps, and the fixed start value repeats the same series in every run;
		// the shift assumes 32 bits, giving 0 <= random < 1.
		seed = seed * 1103515245u + 12345u;
		const double random = (seed >> 16) / 65536.0;
		data.m_data[MTEO::ClimateDataLoader::Temperature][h] = meanTemperature + 10 * year + 4 * day;
		// Stays within 53 and 97 %.
		data.m_data[MTEO::ClimateDataLoader::RelativeHumidity][h] = 75 - 10 * year - 12 * day;
		// Zero from 18 to 6 o'clock, where the daily course is not positive.
		const double sun = std::max(0.0, day) * (0.6 + 0.4 * year);
		data.m_data[MTEO::ClimateDataLoader::SWRadiationDirect][h] = 750 * sun * (random > 0.3 ? 1 : 0.2);
		data.m_data[MTEO::ClimateDataLoader::SWRadiationDiffuse][h] = 180 * sun;
		data.m_data[MTEO::ClimateDataLoader::WindDirection][h] = 360 * random;
		data.m_data[MTEO::ClimateDataLoader::WindVelocity][h] = 1 + 6 * random;
		data.m_data[MTEO::ClimateDataLoader::LWRadiationSkyEmission][h] = 300 + 40 * year + 10 * day;
		data.m_data[MTEO::ClimateDataLoader::GasPressure][h] = 101325;
		// About 7 % of the hours are wet; random = 0.965 gives 8 * 0.035 / 0.07 = 4.
		data.m_data[MTEO::ClimateDataLoader::RainFluxHorizontal][h] = random > 0.93 ? 8 * (random - 0.93) / 0.07 : 0;
	}
	data.m_city = std::string("en:") + city;
	data.m_country = "en:Germany|de:Deutschland";
	data.m_source = "Synthetic sample year";
	data.m_comment = "Annual and daily courses for looking at the widgets.";
	data.m_latitude = latitude;
	data.m_longitude = longitude;
	data.m_elevation = 81;
	data.m_timeZone = 1;
	data.m_startYear = 2010;
	return data;
}

/*! Writes the data as binary climate file, creating the missing folders. */
inline void writeSampleClimate(const QString & path, const MTEO::ClimateDataLoader & data) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	data.writeClimateDataKOR(KOR::Path(path.toStdString()));
}

} // namespace test

#endif // SampleClimateYearH
