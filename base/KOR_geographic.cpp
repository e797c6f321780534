#include "KOR_geographic.h"

#include <cmath>

namespace KOR {

namespace {

const double PI = 3.14159265358979323846;
const double DEG2RAD = 0.017453292519943295;

/*! First eccentricity of the GRS80 ellipsoid, and its half. */
const double E = 0.08181919104281579;
const double E_HALF = 0.040909595521407896;
/*! Central meridian (10° E) in radians. */
const double LAMBDA0 = 0.17453292519943295;
const double FALSE_EASTING = 4000000;
const double FALSE_NORTHING = 2800000;
/*! Cone constant and its inverse. */
const double N = 0.7753815998754331;
const double N_INV = 1.2896875553413343;
/*! Semi-major axis times the scale factor F, in metres. */
const double A_F = 11157488.56668877;
/*! Radius at the latitude of origin, and the same plus the false northing, in metres. */
const double RHO0 = 4901418.870196237;
const double RHO0_PLUS_FALSE_NORTHING = 7701418.870196237;

} // namespace


void transformWSG84ToLambertProjection(double longitude, double latitude, double & x, double & y) {
	const double phi = latitude * DEG2RAD;
	const double s = E * std::sin(phi);
	const double t = std::tan(PI / 4 - phi / 2) / std::pow((1 - s) / (1 + s), E_HALF);
	const double rho = A_F * std::pow(t, N);
	const double theta = N * (longitude * DEG2RAD - LAMBDA0);
	x = rho * std::sin(theta) + FALSE_EASTING;
	y = RHO0_PLUS_FALSE_NORTHING - rho * std::cos(theta);
}


void transformLambertProjectionToWSG84(double x, double y, double & longitude, double & latitude) {
	const double dx = x - FALSE_EASTING;
	const double dy = RHO0 - (y - FALSE_NORTHING);
	const double rho = std::sqrt(dx * dx + dy * dy);
	const double t = std::pow(rho / A_F, N_INV);
	const double theta = std::atan2(dx, dy);
	longitude = (theta / N + LAMBDA0) / DEG2RAD;

	double previous = 0;
	double phi = PI / 2 - 2 * std::atan(t);
	for (int k = 1; k < 101; ++k) {
		if (std::fabs(phi - previous) <= 0.00001)
			break;
		previous = phi;
		const double s = E * std::sin(previous);
		phi = PI / 2 - 2 * std::atan(t * std::pow((1 - s) / (1 + s), E_HALF));
	}
	latitude = phi / DEG2RAD;
}

} // namespace KOR
