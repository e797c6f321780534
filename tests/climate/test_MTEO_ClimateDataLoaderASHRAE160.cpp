#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <MTEO_ClimateDataLoader.h>
#include <MTEO_SolarRadiationModel.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"

namespace {

using MTEO::ClimateDataLoader;

typedef std::vector<double> Vec;

/*! A constant year at 51.1 N: 10 C, 70 %, no direct and 100 W/m2 diffuse radiation, wind of
	5 m/s from 'windDirection', rain 1 l/m2h; sky emission and gas pressure missing.
*/
ClimateDataLoader constantYear(double windDirection) {
	ClimateDataLoader r = test::annualRecord(MTEO::DATA_NOT_VALID);
	r.m_latitude = 51.1;
	r.m_longitude = 13.7;
	r.m_timeZone = 1;
	r.m_data[ClimateDataLoader::Temperature].assign(8760, 10);
	r.m_data[ClimateDataLoader::RelativeHumidity].assign(8760, 70);
	r.m_data[ClimateDataLoader::SWRadiationDirect].assign(8760, 0);
	r.m_data[ClimateDataLoader::SWRadiationDiffuse].assign(8760, 100);
	r.m_data[ClimateDataLoader::WindDirection].assign(8760, windDirection);
	r.m_data[ClimateDataLoader::WindVelocity].assign(8760, 5);
	r.m_data[ClimateDataLoader::RainFluxHorizontal].assign(8760, 1);
	return r;
}

/*! The index by hand for the constant year, with the mean radiation load R = 60 W/m2 on either
	vertical wall (isotropic sky 0.5 * 100 plus ground 0.5 * 0.2 * 100, day and night), cloud index
	CI, driving rain load D = 0.222 * 5 * 1^0.88 * cos(angle of the wind to the wall normal):
	p_sat(10 C) = 100 * (6.107799961 + 10 * (0.4436518521 + 10 * (...))) = 1227.0737 Pa,
	p_v = 0.7 * p_sat = 858.95159 Pa.
*/
double byHand(double D, double CI = 4) {
	const double R = 60;
	const double phi = 0.7;
	const double pv = 858.9515891;
	const double T = 10;
	return 108307 - 241 * R - 1391 * CI - 312326 * phi + 183308 * D + 15.2 * pv + 27.3 * T * T + 261079 * phi * phi
		   - 0.00972 * pv * pv;
}

TEST(ASHRAE160SeverityIndex, ConstantYearByHand) {
	// wind from 60 degrees: D = 1.11 cos(60 deg) = 0.555 on the north wall
	EXPECT_NEAR(constantYear(60).ashrae160SeverityIndex(4), 107934.12, 0.01);
	EXPECT_NEAR(byHand(0.555), 107934.12, 0.01);
	// wind from the north: D = 1.11; the same direction wrapped by whole turns
	EXPECT_NEAR(constantYear(0).ashrae160SeverityIndex(4), 209670.06, 0.01);
	EXPECT_NEAR(constantYear(720).ashrae160SeverityIndex(4), 209670.06, 0.01);
	EXPECT_NEAR(constantYear(-300).ashrae160SeverityIndex(4), 107934.12, 0.01);
	// wind from the south or the east does not wet the north wall
	EXPECT_NEAR(constantYear(180).ashrae160SeverityIndex(4), byHand(0), 0.01);
	EXPECT_NEAR(constantYear(90).ashrae160SeverityIndex(4), byHand(0), 0.01);
	// the cloud index enters linearly
	EXPECT_NEAR(constantYear(0).ashrae160SeverityIndex(0), byHand(1.11, 0), 0.01);
	EXPECT_NEAR(constantYear(0).ashrae160SeverityIndex(8), byHand(1.11, 8), 0.01);
}

TEST(ASHRAE160SeverityIndex, CloudIndexSeries) {
	ClimateDataLoader r = constantYear(0);
	r.m_cloudIndex.assign(8760, 2);
	r.m_cloudIndex[0] = 4;
	r.m_cloudIndex[1] = 0;				// mean still 2
	EXPECT_NEAR(r.ashrae160SeverityIndex(7), byHand(1.11, 2), 0.01);
	// a series with a value above 8 is not used
	r.m_cloudIndex[5] = 8.5;
	EXPECT_NEAR(r.ashrae160SeverityIndex(7), byHand(1.11, 7), 0.01);
}

TEST(ASHRAE160SeverityIndex, PoleFacingWall) {
	// southern hemisphere: the south wall, whatever the loads
	ClimateDataLoader r = constantYear(180);
	r.m_latitude = -30;
	EXPECT_NEAR(r.ashrae160SeverityIndex(4), byHand(1.11), 0.01);
	r.m_data[ClimateDataLoader::WindDirection].assign(8760, 0);
	EXPECT_NEAR(r.ashrae160SeverityIndex(4), byHand(0), 0.01);

	// on the equator the wall with the smaller mean radiation load: direct sun in the half year
	// in which the sun stands north of the zenith (days 80 to 265) loads the north wall, in the
	// other half the south wall
	for (bool northernSummer : { true, false }) {
		SCOPED_TRACE(northernSummer);
		r = constantYear(0);
		r.m_latitude = 0;
		r.m_longitude = 15;
		Vec & direct = r.m_data[ClimateDataLoader::SWRadiationDirect];
		for (unsigned int i = 0; i < 8760; ++i) {
			const unsigned int day = i / 24;
			direct[i] = (day >= 80 && day <= 265) == northernSummer ? 500 : 0;
		}
		MTEO::SolarRadiationModel model;
		model.m_climateDataLoader = r;
		model.m_sunPositionModel = MTEO::SunPositionModel(0, 15 * 0.01745329252);
		const unsigned int north = model.addSurface(0, 1.570796327);
		const unsigned int south = model.addSurface(KOR::PI, 1.570796327);
		double loadNorth = 0;
		double loadSouth = 0;
		for (unsigned int i = 0; i < 8760; ++i) {
			model.setTime(2007, 3600.0 * i + 1800);
			double directLoad, diffuseLoad, angle;
			model.radiationLoad(north, directLoad, diffuseLoad, angle);
			loadNorth += directLoad + diffuseLoad;
			model.radiationLoad(south, directLoad, diffuseLoad, angle);
			loadSouth += directLoad + diffuseLoad;
		}
		loadNorth /= 8760;
		loadSouth /= 8760;
		// the sunny wall
		if (northernSummer)
			ASSERT_GT(loadNorth, loadSouth + 10);
		else
			ASSERT_GT(loadSouth, loadNorth + 10);
		// wind from the north only wets the north wall
		const double expected = northernSummer ? byHand(0) - 241 * (loadSouth - 60)
											   : byHand(1.11) - 241 * (loadNorth - 60);
		EXPECT_NEAR(r.ashrae160SeverityIndex(4), expected, 0.01);
	}
}

TEST(ASHRAE160SeverityIndex, Refusals) {
	struct Case {
		const char *		name;
		ClimateDataLoader	record;
		double				cloudIndex;
		const char *		message;
	};
	ClimateDataLoader timeSeries = constantYear(0);
	timeSeries.m_timePoints.assign(8760, 0);
	timeSeries.m_data[ClimateDataLoader::Temperature].clear();	// not looked at
	ClimateDataLoader rainMissing = constantYear(0);
	rainMissing.m_data[ClimateDataLoader::RainFluxHorizontal][4000] = MTEO::DATA_NOT_VALID;
	ClimateDataLoader shortWind = constantYear(0);
	shortWind.m_data[ClimateDataLoader::WindVelocity].resize(8759);
	ClimateDataLoader emptyRecord;

	const Case cases[] = {
		{ "time points", timeSeries, 4, "ASHRAE 160 severity index currently requires annual hourly climate data." },
		{ "cloud index above 8", constantYear(0), 8.5, "Default cloud index must be within [0,8]." },
		{ "cloud index below 0", constantYear(0), -0.1, "Default cloud index must be within [0,8]." },
		{ "cloud index NaN", constantYear(0), std::nan(""), "Default cloud index must be within [0,8]." },
		{ "missing rain value", rainMissing, 4, "Required climate data is missing for ASHRAE 160 severity index." },
		{ "short series", shortWind, 4, "ASHRAE 160 severity index requires complete annual hourly data." },
		{ "empty record", emptyRecord, 4, "ASHRAE 160 severity index requires complete annual hourly data." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		std::string where;
		EXPECT_EQ(test::exceptionText([&]() { c.record.ashrae160SeverityIndex(c.cloudIndex); }, &where), c.message);
		EXPECT_EQ(where, "[ClimateDataLoader::ashrae160SeverityIndex]");
	}
}

} // namespace
