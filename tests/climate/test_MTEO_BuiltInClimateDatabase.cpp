// The built-in climate database (resources/DB_climate): its three EPW files as the loader reads
// them, against the annual figures that the climate data folder gives for them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <MTEO_ClimateDataLoader.h>

namespace {

using MTEO::ClimateDataLoader;

/*! One file of the database with the figures of the data folder's README (annual mean
	temperature and relative humidity, precipitation and mean wind speed of the file) and its
	header.
*/
struct Station {
	const char *	file;
	const char *	city;
	const char *	country;
	double			latitude;
	double			longitude;
	int				timeZone;
	double			meanTemperature;	// C
	double			meanRelHum;			// %
	double			precipitation;		// mm in the year
	double			meanWind;			// m/s
};

const Station STATIONS[] = {
	{ "Europe/Netherlands/NLD_De_Bilt_2000.epw", "De Bilt", "NLD", 52.099, 5.177, 1, 10.9, 84, 921, 3.8 },
	{ "North America/USA/USA_IL_Chicago_OHare_2017.epw", "Chicago OHare Intl AP", "USA", 41.98, -87.92, -6,
	  11.5, 65, 984, 4.5 },
	{ "North America/USA/USA_FL_Miami_2015.epw", "Miami Intl AP", "USA", 25.82, -80.30, -5, 25.9, 72, 1415, 3.5 },
};

double mean(const std::vector<double> & v) {
	double s = 0;
	for (double x : v)
		s += x;
	return s / static_cast<double>(v.size());
}

} // namespace


TEST(BuiltInClimateDatabase, EveryFileReadsWithItsRainAndItsPublishedFigures) {
	for (const Station & st : STATIONS) {
		SCOPED_TRACE(st.file);
		ClimateDataLoader loader;
		try {
			loader.readClimateData(KOR::Path(std::string(HYGRION_RESOURCES_DIR) + "/DB_climate/" + st.file), false);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		EXPECT_EQ(loader.m_city, st.city);
		EXPECT_EQ(loader.m_country, st.country);
		EXPECT_NEAR(loader.m_latitude, st.latitude, 1e-9);
		EXPECT_NEAR(loader.m_longitude, st.longitude, 1e-9);
		EXPECT_EQ(loader.m_timeZone, st.timeZone);

		// a 365-day year of hourly values, every quantity the outdoor interfaces need complete
		ASSERT_EQ(loader.m_data[ClimateDataLoader::Temperature].size(), 8760u);
		for (int q : { ClimateDataLoader::Temperature, ClimateDataLoader::RelativeHumidity,
					   ClimateDataLoader::SWRadiationDirect, ClimateDataLoader::SWRadiationDiffuse,
					   ClimateDataLoader::LWRadiationSkyEmission, ClimateDataLoader::WindDirection,
					   ClimateDataLoader::WindVelocity, ClimateDataLoader::RainFluxHorizontal })
		{
			ASSERT_EQ(loader.m_data[q].size(), 8760u) << "quantity " << q;
			for (double v : loader.m_data[q])
				ASSERT_TRUE(std::isfinite(v) && v > -99) << "quantity " << q << " holds a missing value";
		}

		// the annual figures, rounded as the data folder gives them
		EXPECT_NEAR(mean(loader.m_data[ClimateDataLoader::Temperature]), st.meanTemperature, 0.05);
		EXPECT_NEAR(mean(loader.m_data[ClimateDataLoader::RelativeHumidity]), st.meanRelHum, 0.5);
		EXPECT_NEAR(mean(loader.m_data[ClimateDataLoader::WindVelocity]), st.meanWind, 0.05);
		// rain in l/m2h per hour: the sum of the year in mm
		EXPECT_NEAR(mean(loader.m_data[ClimateDataLoader::RainFluxHorizontal]) * 8760, st.precipitation, 0.5);
	}
}
