#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <MTEO_SolarRadiationModel.h>
#include <MTEO_SunPositionModel.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"

namespace {

using MTEO::ClimateDataLoader;
using MTEO::SolarRadiationModel;
using MTEO::SunPositionModel;
using test::messageOf;

const double PI = 3.14159265358979323846;
const double DEG = PI / 180;
const double Y = 31536000;
const double RIGHT_ANGLE = 1.570796327;

/*! Local standard time of the hand calculation: day 171 (counted from 0), 12:00, in time zone 1
	at 51.1 degrees north and 13.7 degrees east (the model's default location). By hand:
	local mean time t - 240 s * (15 - 13.7) = 14 817 288 s;
	B = 2 pi (171.49639 - 81) / 365, equation of time 9.87 sin 2B - 7.53 cos B - 1.5 sin B
	= -1.3415 min; apparent solar time 14 817 207.5 s (day fraction 0.49546);
	declination 0.409280 sin(2 pi (171.49546 + 284) / 365) = 0.409245 rad;
	altitude asin(cos phi cos delta cos(2 pi (f - 0.5)) + sin phi sin delta) = 1.087673 rad;
	azimuth 3.085202 rad.
*/
const double NOON_171 = 14817600;

/*! Annual data of constant direct normal radiation I, diffuse horizontal D and pressure p. */
ClimateDataLoader constantRadiation(double I, double D, double p = 101325) {
	ClimateDataLoader r = test::annualRecord(10);
	r.m_data[ClimateDataLoader::SWRadiationDirect].assign(8760, I);
	r.m_data[ClimateDataLoader::SWRadiationDiffuse].assign(8760, D);
	r.m_data[ClimateDataLoader::GasPressure].assign(8760, p);
	r.m_timeZone = 1;
	return r;
}

/*! The loads of one surface. */
struct Loads {
	double direct, circumsolar, sky, horizon, ground, incidence, diffuse;
};

Loads loadsOf(const SolarRadiationModel & m, unsigned int id) {
	Loads l;
	m.radiationLoadWithComponents(id, l.direct, l.circumsolar, l.sky, l.horizon, l.ground, l.incidence);
	double direct;
	double incidence;
	m.radiationLoad(id, direct, l.diffuse, incidence);
	EXPECT_EQ(direct, l.direct);
	EXPECT_EQ(incidence, l.incidence);
	return l;
}

/*! Sun position by the Fourier series of Spencer (1971) for declination and equation of time,
	as common solar calculators use it: an algorithm independent of the model's.
	'day' counted from 1, 'hour' local standard time in h; results in degrees.
*/
void spencerSunPosition(int day, double hour, double latDeg, double lonDeg, int timeZone,
						double & altitude, double & azimuth)
{
	const double g = 2 * PI / 365 * (day - 1 + (hour - 12) / 24);
	const double eot = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g)
								 - 0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));	// min
	const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g)
						+ 0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
	const double trueSolarMinutes = hour * 60 + eot + 4 * lonDeg - 60 * timeZone;
	const double hourAngle = (trueSolarMinutes / 4 - 180) * DEG;
	const double lat = latDeg * DEG;
	const double cosZenith = std::sin(lat) * std::sin(decl) + std::cos(lat) * std::cos(decl) * std::cos(hourAngle);
	altitude = 90 - std::acos(cosZenith) / DEG;
	azimuth = std::atan2(std::sin(hourAngle), std::cos(hourAngle) * std::sin(lat) - std::tan(decl) * std::cos(lat)) / DEG
			  + 180;
}

TEST(SunPosition, HandCalculation) {
	SolarRadiationModel m;
	m.m_climateDataLoader = constantRadiation(800, 100);
	EXPECT_NEAR(m.m_sunPositionModel.m_latitude, 51.1 * DEG, 1e-11);
	EXPECT_NEAR(m.m_sunPositionModel.m_longitude, 13.7 * DEG, 1e-11);
	m.setTime(2007, NOON_171);
	EXPECT_NEAR(m.m_localMeanTime, 14817288, 1e-6);
	EXPECT_NEAR((m.m_apparentSolarTime - m.m_localMeanTime) / 60, -1.3415, 1e-4);
	EXPECT_NEAR(m.m_sunPositionModel.m_declination, 0.409245, 1e-6);
	EXPECT_NEAR(m.m_sunPositionModel.m_altitude, 1.087673, 1e-6);
	EXPECT_NEAR(m.m_sunPositionModel.m_azimuth, 3.085202, 1e-6);

	// the independent algorithm gives 62.32 and 176.78 degrees
	double altitude;
	double azimuth;
	spencerSunPosition(172, 12, 51.1, 13.7, 1, altitude, azimuth);
	EXPECT_NEAR(altitude, 62.32, 0.005);
	EXPECT_NEAR(azimuth, 176.78, 0.01);
	EXPECT_NEAR(m.m_sunPositionModel.m_altitude / DEG, altitude, 0.05);
	EXPECT_NEAR(m.m_sunPositionModel.m_azimuth / DEG, azimuth, 0.05);
}

TEST(SunPosition, AgreesWithAnIndependentAlgorithmOverTheYear) {
	// Both are approximations: the model's declination (Cooper's sine) differs from Spencer's
	// series by up to about 1.2 degrees in autumn. A wrong hour angle, sign or time shift would
	// show as many degrees.
	SolarRadiationModel m;
	m.m_climateDataLoader.m_timeZone = 1;
	double out;
	for (int day = 0; day < 365; day += 7) {
		for (double hour = 6; hour <= 18; hour += 1.5) {
			m.convertNormalToHorizontalRadiation(day * 86400 + hour * 3600, 0, out);
			double altitude;
			double azimuth;
			spencerSunPosition(day + 1, hour, 51.1, 13.7, 1, altitude, azimuth);
			if (altitude < 5)
				continue;
			EXPECT_NEAR(m.m_sunPositionModel.m_altitude / DEG, altitude, 1.3) << day << " " << hour;
			EXPECT_NEAR(m.m_sunPositionModel.m_azimuth / DEG, azimuth, 1.0) << day << " " << hour;
		}
	}
}

TEST(SunPosition, ApparentSolarNoon) {
	// at noon the sun stands on the meridian: altitude pi/2 - |phi - delta|, in the south for
	// latitudes north of the declination, in the north otherwise
	for (double latDeg : {51.1, 10.0, 0.0, -33.9}) {
		for (int day : {0, 80, 171, 300}) {
			SunPositionModel sun(latDeg * DEG, 0);
			sun.setTime(day * 86400 + 43200);
			const double phi = latDeg * DEG;
			const double delta = sun.m_declination;
			EXPECT_NEAR(sun.m_altitude, PI / 2 - std::fabs(phi - delta), 1e-9) << latDeg << " " << day;
			EXPECT_NEAR(sun.m_azimuth, phi > delta ? PI : 0, 1e-9) << latDeg << " " << day;
			if (latDeg == 51.1) {
				EXPECT_NEAR(sun.m_altitude, PI / 2 - phi + delta, 1e-9);
			}
		}
	}
	// the constructor sets the time 0: midnight of day 0, sun far below the horizon in the north
	SunPositionModel sun;
	EXPECT_NEAR(sun.m_declination, 0.409279709594 * std::sin(2 * PI * 284 / 365), 1e-12);
	EXPECT_LT(sun.m_altitude, -0.9);
	EXPECT_NEAR(sun.m_azimuth, 0, 1e-12);
}

TEST(SolarRadiation, LoadsOnSurfacesByDay) {
	SolarRadiationModel m;
	m.m_climateDataLoader = constantRadiation(800, 100);
	const unsigned int south = m.addSurface(PI, PI / 2);
	const unsigned int north = m.addSurface(0, PI / 2);
	const unsigned int horizontal = m.addSurface(0, 0);
	m.setTime(2007, NOON_171);
	const double h = m.m_sunPositionModel.m_altitude;

	// south wall by hand: cos theta = cos h cos(A - pi) = 0.463809; direct 800 cos theta;
	// diffuse: half the sky, 50, plus half the ground, 0.5 * 0.2 * (800 sin h + 100) = 80.844
	Loads l = loadsOf(m, south);
	EXPECT_NEAR(l.direct, 371.047, 1e-3);
	EXPECT_NEAR(l.diffuse, 130.844, 1e-3);
	EXPECT_NEAR(l.incidence, 1.088507, 1e-6);
	EXPECT_NEAR(l.sky, 50, 1e-9);
	EXPECT_NEAR(l.ground, 80.844, 1e-3);
	EXPECT_EQ(l.circumsolar, 0);
	EXPECT_EQ(l.horizon, 0);

	l = loadsOf(m, north);		// in the shade
	EXPECT_EQ(l.direct, 0);
	EXPECT_EQ(l.incidence, RIGHT_ANGLE);
	EXPECT_NEAR(l.diffuse, 130.844, 1e-3);

	l = loadsOf(m, horizontal);
	EXPECT_NEAR(l.direct, 708.439, 1e-3);
	EXPECT_EQ(l.diffuse, 100);
	EXPECT_NEAR(l.incidence, RIGHT_ANGLE - h, 1e-12);
	EXPECT_EQ(l.sky, 100);
	EXPECT_EQ(l.circumsolar + l.horizon + l.ground, 0);

	// balance: the ground of a vertical wall reflects half of the global horizontal radiation
	EXPECT_NEAR(loadsOf(m, south).ground, 0.5 * m.m_albedo * (loadsOf(m, horizontal).direct + 100), 1e-9);

	// the horizontal surface sees the diffuse value whatever the albedo
	m.m_albedo = 0.9;
	m.setTime(2007, NOON_171);
	EXPECT_EQ(loadsOf(m, horizontal).diffuse, 100);
}

TEST(SolarRadiation, PerezModel) {
	SolarRadiationModel m;
	m.m_climateDataLoader = constantRadiation(800, 100);
	m.m_usePerezModel = true;
	const unsigned int south = m.addSurface(PI, PI / 2);
	const unsigned int tilted = m.addSurface(PI, PI / 4);
	const unsigned int horizontal = m.addSurface(0, 0);
	m.setTime(2007, NOON_171);

	// By hand: zenith Z = 0.483123; a/c = 0.463809 / cos Z = 0.523534; air mass 1.12871;
	// E0 (day 172) = 1322.5 W/m2; brightness 0.08535; clearness 8.1596 (last bin);
	// F1 = 0.6777 - 0.3279 * 0.08535 - 0.2504 Z = 0.528937, F2 = 0.1561 - 1.3765 * 0.08535 + 0.2506 Z
	Loads l = loadsOf(m, south);
	EXPECT_NEAR(l.circumsolar, 27.693, 1e-3);
	EXPECT_NEAR(l.sky, 23.563, 1e-3);
	EXPECT_NEAR(l.horizon, 15.969, 1e-3);
	EXPECT_NEAR(l.ground, 80.844, 1e-3);
	EXPECT_NEAR(l.diffuse, l.circumsolar + l.sky + l.horizon + l.ground, 1e-9);
	EXPECT_NEAR(l.direct, 371.047, 1e-3);

	l = loadsOf(m, tilted);
	EXPECT_NEAR(l.circumsolar, 56.969, 1e-3);
	EXPECT_NEAR(l.sky, 40.225, 1e-3);
	EXPECT_NEAR(l.horizon, 11.292, 1e-3);

	// a horizontal surface by day: the diffuse value as sky part, nothing else
	l = loadsOf(m, horizontal);
	EXPECT_EQ(l.diffuse, 100);
	EXPECT_EQ(l.sky, 100);
	EXPECT_EQ(l.circumsolar + l.horizon + l.ground, 0);

	// the pressure scales the sky brightness
	m.m_climateDataLoader = constantRadiation(800, 100, 90000);
	m.setTime(2007, NOON_171);
	l = loadsOf(m, south);
	EXPECT_NEAR(l.circumsolar, 27.857, 1e-3);
	EXPECT_NEAR(l.sky, 23.407, 1e-3);
	EXPECT_NEAR(l.horizon, 17.282, 1e-3);

	// other clearness bins, by the same hand calculation; a missing pressure counts as 101325 Pa
	m.m_climateDataLoader.m_currentData[ClimateDataLoader::GasPressure] = -9999;
	double c;
	double i;
	double hz;
	const double theta = 1.0885065482629261;
	const double sum = m.diffuseRadiationPerezWithComponents(PI / 2, theta, 300, 100, c, i, hz);
	EXPECT_NEAR(sum, c + i + hz, 1e-12);
	EXPECT_NEAR(c, 54.609, 1e-3);		// clearness 1.2983
	EXPECT_NEAR(i, 97.867, 1e-3);
	EXPECT_NEAR(hz, 7.921, 1e-3);
	EXPECT_NEAR(m.diffuseRadiationPerez(PI / 2, theta, 300, 100), 54.609 + 97.867 + 7.921, 3e-3);
	m.diffuseRadiationPerezWithComponents(PI / 2, theta, 100, 0, c, i, hz);	// clearness exactly 1
	EXPECT_NEAR(c, 0.621, 1e-3);
	EXPECT_NEAR(i, 49.407, 1e-3);
	EXPECT_NEAR(hz, -6.408, 1e-3);
	// no diffuse radiation: no sky parts (clearness infinite or not a number)
	for (double I : {0.0, 800.0}) {
		EXPECT_EQ(m.diffuseRadiationPerezWithComponents(PI / 2, theta, 0, I, c, i, hz), 0);
		EXPECT_EQ(c + i + hz, 0);
	}
}

TEST(SolarRadiation, LoadsAtNight) {
	for (bool perez : {false, true}) {
		SolarRadiationModel m;
		m.m_climateDataLoader = constantRadiation(800, 100);
		m.m_usePerezModel = perez;
		const unsigned int south = m.addSurface(PI, PI / 2);
		const unsigned int horizontal = m.addSurface(0, 0);
		m.setTime(2007, NOON_171);
		ASSERT_GT(loadsOf(m, south).direct, 0);
		m.setTime(2007, 0);		// midnight
		ASSERT_LT(m.m_sunPositionModel.m_altitude, 0);
		EXPECT_NEAR(m.m_localMeanTime, Y - 312, 1e-6);
		const Loads s = loadsOf(m, south);
		const Loads h = loadsOf(m, horizontal);
		EXPECT_EQ(s.direct + h.direct + s.circumsolar + s.horizon + h.circumsolar + h.horizon, 0);
		EXPECT_EQ(s.incidence, RIGHT_ANGLE);
		EXPECT_EQ(h.incidence, RIGHT_ANGLE);
		if (perez) {
			EXPECT_EQ(s.diffuse + s.sky + s.ground + h.diffuse + h.sky + h.ground, 0);
		}
		else {
			// diffuse light spread isotropically: half the sky and half the ground for a wall
			EXPECT_DOUBLE_EQ(s.sky, 50);
			EXPECT_DOUBLE_EQ(s.ground, 0.5 * 0.2 * 100);
			EXPECT_DOUBLE_EQ(s.diffuse, 60);
			EXPECT_EQ(h.diffuse, 100);
			EXPECT_EQ(h.sky, 100);
			EXPECT_EQ(h.ground, 0);
		}
	}
}

TEST(SolarRadiation, SurfaceIds) {
	SolarRadiationModel m;
	EXPECT_EQ(m.addSurface(PI, PI / 2), 0u);
	EXPECT_EQ(m.addSurface(PI, PI / 2), 0u);
	EXPECT_EQ(m.addSurface(PI + 0.5e-5, PI / 2 - 0.5e-5), 0u);
	EXPECT_EQ(m.addSurface(PI + 2e-5, PI / 2), 1u);
	EXPECT_EQ(m.addSurface(PI, PI / 2 + 2e-5), 2u);
	EXPECT_EQ(m.m_incidenceAngles.size(), 3u);
	EXPECT_EQ(m.m_groundReflectedRadiation, std::vector<double>(3, 0));

	double a, b, c, d, e, f;
	std::string where;
	EXPECT_EQ(test::exceptionText([&]{ m.radiationLoad(3, a, b, c); }, &where), "Invalid surface ID 3.");
	EXPECT_EQ(where, "[SolarRadiationModel::radiationLoad]");
	EXPECT_EQ(test::exceptionText([&]{ m.radiationLoadWithComponents(3, a, b, c, d, e, f); }, &where),
			  "Invalid surface ID 3.");
	EXPECT_EQ(where, "[SolarRadiationModel::radiationLoadWithComponents]");
}

TEST(SolarRadiation, FailingClimateKeepsTheLoads) {
	SolarRadiationModel m;
	m.m_climateDataLoader = constantRadiation(800, 100);
	const unsigned int south = m.addSurface(PI, PI / 2);
	m.setTime(2007, NOON_171);
	const double direct = loadsOf(m, south).direct;
	m.m_climateDataLoader.m_data[0].pop_back();
	EXPECT_EQ(messageOf([&]{ m.setTime(2007, 0); }), "Mismatching sizes of time points vector and data vectors.");
	EXPECT_EQ(loadsOf(m, south).direct, direct);
	EXPECT_LT(m.m_sunPositionModel.m_altitude, 0);	// the sun has moved on
}

TEST(SolarRadiation, LocalMeanAndApparentSolarTime) {
	struct Case { double t; double timeZone; double longitude; double expected; };
	const Case cases[] = {
		{ 0,		1,		13.7,	Y - 312 },
		{ 0,		12,		-175,	1200 },			// d = 355 is reduced to -5
		{ 0,		-12,	175,	Y - 1200 },		// d = -355 is increased to 5
		{ 0,		11,		-170,	Y - 240 * 335 },	// only for +-12
		{ Y - 100,	-1,		0,		3500 },			// wrapped into the year
		{ 7200,		0,		15,		10800 },
	};
	for (const Case & c : cases)
		EXPECT_NEAR(SolarRadiationModel::localMeanTimeFromLocalStandardTime(c.t, c.timeZone, c.longitude), c.expected,
					1e-6) << c.timeZone << " " << c.longitude;

	SolarRadiationModel m;
	m.m_climateDataLoader.m_timeZone = 1;
	EXPECT_NEAR(m.localMeanTimeFromLocalStandardTime(NOON_171), 14817288, 1e-6);

	// the equation of time, by hand: at day 81 (B = 0) it is -7.53 min, so the apparent solar
	// time of a local mean time just after the turn of the year wraps back into the year
	EXPECT_NEAR(SolarRadiationModel::apparentSolarTimeFromLocalMeanTime(81 * 86400), 81 * 86400 - 7.53 * 60, 1e-6);
	const double B0 = 2 * PI * (60.0 / 86400 - 81) / 365;
	const double e0 = 9.87 * std::sin(2 * B0) - 7.53 * std::cos(B0) - 1.5 * std::sin(B0);	// -2.90 min
	EXPECT_NEAR(SolarRadiationModel::apparentSolarTimeFromLocalMeanTime(60), Y + 60 + 60 * e0, 1e-6);
}

TEST(SolarRadiation, ConversionBetweenNormalAndHorizontal) {
	SolarRadiationModel m;
	m.m_climateDataLoader.m_timeZone = 1;
	double out = -1;
	m.convertNormalToHorizontalRadiation(NOON_171, 800, out);
	EXPECT_NEAR(out, 708.439, 1e-3);
	EXPECT_NEAR(m.m_localMeanTime, 14817288, 1e-6);
	m.convertNormalToHorizontalRadiation(0, 800, out);
	EXPECT_EQ(out, 0);
	m.convertNormalToHorizontalRadiation(NOON_171, -5, out);
	EXPECT_EQ(out, 0);

	// In = Ih / sin h; clear-sky limit E exp(-k / sin h) with E = 1321.825 W/m2 and the optical
	// depth k = 0.196 + (171.495 - 141) / 31 * 0.009 = 0.204854 between May and June
	m.convertHorizontalToNormalRadiation(NOON_171, 600, out);
	EXPECT_NEAR(out, 677.546, 1e-3);
	m.convertHorizontalToNormalRadiation(NOON_171, 1000, out);
	EXPECT_NEAR(out, 1048.839, 1e-3);
	EXPECT_EQ(m.m_opticalDepthSpline.size(), 14u);
	m.convertHorizontalToNormalRadiation(NOON_171, 0, out);
	EXPECT_EQ(out, 0);
	m.convertHorizontalToNormalRadiation(0, 100, out);
	EXPECT_EQ(out, 0);

	m.m_normalRadiationLimitMode = 1;	// the extraterrestrial limit
	m.convertHorizontalToNormalRadiation(NOON_171, 1000, out);
	EXPECT_NEAR(out, 1129.244, 1e-3);
	m.convertHorizontalToNormalRadiation(NOON_171, 1500, out);
	EXPECT_NEAR(out, 1321.825, 1e-3);

	EXPECT_NEAR(MTEO::calcExtraTerrRad(1), 1414.940, 1e-3);
}

TEST(SolarRadiation, ConversionJustAfterSunrise) {
	SolarRadiationModel m;
	m.m_climateDataLoader.m_timeZone = 1;
	double out;
	// a local standard time on the morning of day 171 at which the sun altitude lies in (lo, hi)
	auto timeOfAltitude = [&m](double lowest, double highest) {
		double early = 171 * 86400 + 2 * 3600.0;
		double late = 171 * 86400 + 6 * 3600.0;
		for (int i = 0; i < 80; ++i) {
			const double mid = (early + late) / 2;
			double ignored;
			m.convertNormalToHorizontalRadiation(mid, 0, ignored);
			const double h = m.m_sunPositionModel.m_altitude;
			if (h > lowest && h < highest)
				return mid;
			(h > highest ? late : early) = mid;
		}
		ADD_FAILURE() << "no time found";
		return early;
	};

	const double t = timeOfAltitude(0.0003, 0.0007);
	m.convertHorizontalToNormalRadiation(t, 0.1, out);
	const double h = m.m_sunPositionModel.m_altitude;
	EXPECT_EQ(out, 0);		// the clear-sky limit is 0 this low
	m.m_normalRadiationLimitMode = 1;
	m.convertHorizontalToNormalRadiation(t, 0.1, out);
	EXPECT_NEAR(out, 0.1 / std::sin(h), 1e-9);
	m.convertHorizontalToNormalRadiation(t, 10, out);	// 10 / sin h lies far above the extraterrestrial limit
	const double tau = SolarRadiationModel::apparentSolarTimeFromLocalMeanTime(m.localMeanTimeFromLocalStandardTime(t));
	EXPECT_NEAR(out, 1366.1 * (1 + 0.033 * std::cos(2 * PI * (tau / 86400) / 365)), 1e-9);
	m.convertNormalToHorizontalRadiation(t, 800, out);	// above 1e-4 rad the direct radiation is complete
	EXPECT_NEAR(out, 800 * std::sin(h), 1e-9);

	// below 1e-4 rad it fades in smoothly: 3u^2 - 2u^3 with u = h / 1e-4
	const double tLow = timeOfAltitude(2e-5, 8e-5);
	m.convertNormalToHorizontalRadiation(tLow, 800, out);
	const double u = m.m_sunPositionModel.m_altitude / 1e-4;
	EXPECT_NEAR(out, 800 * (3 * u * u - 2 * u * u * u) * std::sin(u * 1e-4), 1e-12);
}

} // namespace
