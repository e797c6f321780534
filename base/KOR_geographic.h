#ifndef KOR_geographicH
#define KOR_geographicH

/*! \file KOR_geographic.h
	Conversion between geographic coordinates and the Lambert conformal conic projection with
	two standard parallels in the parameters of ETRS89-LCC (EPSG:3034): GRS80 ellipsoid,
	standard parallels 35° N and 65° N, latitude of origin 52° N, central meridian 10° E,
	false easting 4000000 m, false northing 2800000 m.
	The station coordinates of BBSR climate files are given in this grid.
	Neither function checks its input.
*/

namespace KOR {

/*! Longitude and latitude in degrees to easting x and northing y in metres. */
void transformWSG84ToLambertProjection(double longitude, double latitude, double & x, double & y);

/*! Easting x and northing y in metres to longitude and latitude in degrees. The latitude is
	found by fixed-point iteration until two values differ by no more than 1e-5 rad (at most
	101 values).
*/
void transformLambertProjectionToWSG84(double x, double y, double & longitude, double & latitude);

} // namespace KOR

#endif // KOR_geographicH
