#ifndef LocationClimateFixtureH
#define LocationClimateFixtureH

#include <functional>
#include <string>

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include "HyrProjectHandler.h"

namespace test {

/*! The temperature (C) of a location climate at hour 'h' of the year. */
using HourlyTemperature = std::function<double(unsigned int h)>;

/*! Writes a binary climate file of 'hours' hourly values at 51.1 N, 13.7 E: the temperature
	of 'temperature', 70 % relative humidity and constant other series. 8760 values are written
	as annual data without time points, any other number with time points 3600 s apart.
	'hours' 0 writes a file without any data (no temperature). Returns the path.
*/
inline std::string writeLocationClimate(const std::string & path, unsigned int hours,
										const HourlyTemperature & temperature)
{
	MTEO::ClimateDataLoader r;
	r.m_longitude = 13.7;
	r.m_latitude = 51.1;
	r.m_elevation = 120;
	r.m_timeZone = 1;
	r.m_city = "Test";
	const double values[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 0, 70, 0, 0, 180, 2, 300, 101325, 0 };
	for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q)
		r.m_data[q].assign(hours, values[q]);
	for (unsigned int h = 0; h < hours; ++h)
		r.m_data[MTEO::ClimateDataLoader::Temperature][h] = temperature(h);
	if (hours != MTEO::ClimateDataLoader::HOURS_PER_YEAR)
		for (unsigned int h = 0; h < hours; ++h)
			r.m_timePoints.push_back(3600.0 * h);
	r.writeClimateDataKOR(KOR::Path(path));
	return path;
}

/*! 0 C in January (hours 0 to 743), 20 C in July (hours 4344 to 5087), 10 C in every other
	hour: the monthly means are 0, 20 and 10 C, the annual mean is
	(744 * 0 + 744 * 20 + 7272 * 10) / 8760 = 10 C.
*/
inline double januaryJulyTemperature(unsigned int h) {
	if (h < 744)
		return 0;
	if (h >= 4344 && h < 5088)
		return 20;
	return 10;
}

/*! Makes the file the location climate of the current project. */
inline void setLocationClimate(const std::string & path) {
	HyrProjectHandler::instance().project().m_init.m_climateDataFilePath = KOR::Path(path);
}

#ifdef HYGRION_EXAMPLES_DIR
/*! Copies the example wall with its materials and climate files into the folder (created);
	returns the path of the project file there, empty when a copy failed.
*/
inline QString copyExampleWall(const QString & dir) {
	const QString examples = QString(HYGRION_EXAMPLES_DIR);
	for (const char * sub : { "materials", "climate" }) {
		if (!QDir().mkpath(dir + "/" + sub))
			return QString();
		for (const QString & f : QDir(examples + "/" + sub).entryList(QDir::Files))
			if (!QFile::copy(examples + "/" + sub + "/" + f, dir + "/" + sub + "/" + f))
				return QString();
	}
	const QString file = dir + "/two_layer_wall.h6p";
	if (!QFile::copy(examples + "/two_layer_wall.h6p", file))
		return QString();
	QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	return file;
}
#endif

} // namespace test

#endif // LocationClimateFixtureH
