#ifndef ClimateDatabaseFixtureH
#define ClimateDatabaseFixtureH

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <MTEO_ClimateDataLoader.h>

#include "AppTestSupport.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "TestLocale.h"

namespace test {

/*! One year of hourly values in which every component is constant: 10 C, 50 %, direct 100 and
	diffuse 50 W/m2, wind from 180 Deg at 2 m/s, long-wave 300 W/m2, 101325 Pa, rain 1 l/m2h.
	City "en:Berlin|de:Berlin", country "de:Deutschland|en:Germany", 13.4 E, 52.5 N, 34 m, UTC+1.
*/
inline MTEO::ClimateDataLoader constantYear() {
	MTEO::ClimateDataLoader data;
	const double values[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 10, 50, 100, 50, 180, 2, 300, 101325, 1 };
	for (unsigned int c = 0; c < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++c)
		data.m_data[c].assign(MTEO::ClimateDataLoader::HOURS_PER_YEAR, values[c]);
	data.m_city = "en:Berlin|de:Berlin";
	data.m_country = "de:Deutschland|en:Germany";
	data.m_source = "Test source";
	data.m_comment = "Constant year";
	data.m_longitude = 13.4;
	data.m_latitude = 52.5;
	data.m_elevation = 34;
	data.m_timeZone = 1;
	data.m_startYear = 2010;
	data.updateCheckBits();
	return data;
}

/*! Time series of 'count' points at 'step' seconds from 0, every component as constantYear(). */
inline MTEO::ClimateDataLoader constantSeries(unsigned int count, double step) {
	MTEO::ClimateDataLoader data = constantYear();
	data.m_timePoints.resize(count);
	for (unsigned int i = 0; i < count; ++i)
		data.m_timePoints[i] = i * step;
	for (std::vector<double> & series : data.m_data)
		series.resize(count, series.front());
	data.updateCheckBits();
	return data;
}

/*! Writes the data as binary climate file, creating the missing directories. */
inline void writeC6b(const QString & path, const MTEO::ClimateDataLoader & data) {
	ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
	data.writeClimateDataKOR(KOR::Path(path.toStdString()));
}

/*! Writes the (annual hourly) data as EPW file, creating the missing directories. */
inline void writeEpw(const QString & path, const MTEO::ClimateDataLoader & data) {
	ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
	data.writeClimateDataEPW(KOR::Path(path.toStdString()));
}

/*! Every file below the directory (relative paths, sorted); hidden files included. */
inline QStringList filesBelow(const QString & dir) {
	QStringList files;
	QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	while (it.hasNext())
		files << QDir(dir).relativeFilePath(it.next());
	files.sort();
	return files;
}

/*! Settings whose climate database is "<folder>/DB_climate" and whose user climate database is
	"<folder>/DB_user" (neither created), a project handler holding an empty project, and the
	English number format.
*/
class ClimateDatabaseFixture : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_settings.reset(new SettingsScope);
		m_databaseDir = m_dir.path() + "/DB_climate";
		m_userDatabaseDir = m_dir.path() + "/DB_user";
		settings().m_directories[HyrSettings::DT_CLIMATE_DATABASE] = m_databaseDir;
		settings().m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = m_userDatabaseDir;
		settings().m_langId = "en";
		m_handler.reset(new HyrProjectHandler);
		m_handler->createProject();
	}
	void TearDown() override {
		m_handler.reset();
		m_settings.reset();
	}

	HyrSettings & settings() { return m_settings->m_settings; }
	HYGRION::Project & project() { return m_handler->project(); }

	/*! Path of a file below the climate database and the user climate database. */
	QString databaseFile(const QString & relativePath) const { return m_databaseDir + "/" + relativePath; }
	QString userFile(const QString & relativePath) const { return m_userDatabaseDir + "/" + relativePath; }

	QTemporaryDir						m_dir;
	std::unique_ptr<SettingsScope>		m_settings;
	std::unique_ptr<HyrProjectHandler>	m_handler;
	QString								m_databaseDir;
	QString								m_userDatabaseDir;
};

} // namespace test

#endif // ClimateDatabaseFixtureH
