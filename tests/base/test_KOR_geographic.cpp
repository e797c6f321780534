#include <gtest/gtest.h>

#include <KOR_geographic.h>

// Reference eastings and northings were computed independently with the textbook formulas
// of the ellipsoidal Lambert conformal conic projection (Snyder, Map Projections - A Working
// Manual, eqs. 15-7 to 15-13), deriving n, F and rho0 from the GRS80 ellipsoid
// (a = 6378137 m, f = 1/298.257222101), standard parallels 35° and 65° N, origin 52° N 10° E,
// false easting 4000000 m and false northing 2800000 m (python3, double precision).
TEST(Geographic, ForwardAndInverse) {
	struct Case { double lon, lat, x, y; };
	const Case cases[] = {
		{ 10,	52,		4000000.0000,	2800000.0000 },
		{ 13.4,	52.5,	4222973.0456,	2858870.6289 },
		{ -5,	40,		2750866.1525,	1632636.7758 },		// west of the central meridian
		{ 25,	70,		4588566.8405,	4841930.3454 },
		{ 6.96,	50.94,	3793727.4910,	2690356.6455 },
	};
	for (const Case & c : cases) {
		double x = 0, y = 0;
		KOR::transformWSG84ToLambertProjection(c.lon, c.lat, x, y);
		EXPECT_NEAR(x, c.x, 1e-3) << c.lon << " " << c.lat;
		EXPECT_NEAR(y, c.y, 1e-3) << c.lon << " " << c.lat;
		double lon = 0, lat = 0;
		KOR::transformLambertProjectionToWSG84(c.x, c.y, lon, lat);
		EXPECT_NEAR(lon, c.lon, 1e-9);
		EXPECT_NEAR(lat, c.lat, 1e-5);
	}
	// the origin of the grid maps exactly onto the false easting and northing
	double x = 0, y = 0;
	KOR::transformWSG84ToLambertProjection(10, 52, x, y);
	EXPECT_EQ(x, 4000000.0);
	EXPECT_NEAR(y, 2800000.0, 1e-8);
}
