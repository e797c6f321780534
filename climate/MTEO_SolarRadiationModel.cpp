/*
 * Turns the direct and diffuse radiation of the climate data into loads on registered surfaces.
 * addSurface() hands out an index into seven parallel result arrays, setTime() moves the sun and
 * the climate data to a time and fills the arrays, and the two radiationLoad functions copy from
 * them, so they give the state of the last setTime(). The diffuse part is isotropic or follows the
 * Perez model, which also reads the current gas pressure, sun altitude and solar time from shared
 * members. The conversions between normal and horizontal radiation move the same sun model but
 * leave the result arrays alone.
 */
#include "MTEO_SolarRadiationModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_math.h>

namespace MTEO {

namespace {

/*! Incidence angle of a surface the sun does not reach (the rounded right angle). */
const double NO_INCIDENCE = 1.570796327;
/*! Surfaces whose inclination lies closer to 0 count as horizontal. */
const double HORIZONTAL_LIMIT = 1e-5;
/*! Altitude over which the direct radiation fades in after sunrise, rad. */
const double SUNRISE_FADE = 1e-4;

/*! Lower bin limits of the sky clearness of the Perez model; the last bin is open above. */
const double PEREZ_CLEARNESS_LIMITS[8] = { 1, 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2 };

/*! Coefficients f11, f12, f13, f21, f22, f23 of the Perez model per clearness bin:
	R. Perez, P. Ineichen, R. Seals, J. Michalsky, R. Stewart, "Modeling daylight availability
	and irradiance components from direct and global irradiance", Solar Energy 44 (1990)
	271-289, table 6, rounded to four decimals.
*/
const double PEREZ_COEFFICIENTS[8][6] = {
	{ -0.0083,  0.5877, -0.0621, -0.0596,  0.0721, -0.0220 },
	{  0.1299,  0.6826, -0.1514, -0.0189,  0.0660, -0.0289 },
	{  0.3297,  0.4869, -0.2211,  0.0554, -0.0640, -0.0261 },
	{  0.5682,  0.1875, -0.2951,  0.1089, -0.1519, -0.0140 },
	{  0.8730, -0.3920, -0.3616,  0.2256, -0.4620,  0.0012 },
	{  1.1329, -1.2367, -0.4118,  0.2878, -0.8230,  0.0559 },
	{  1.0602, -1.5999, -0.3589,  0.2648, -1.1272,  0.1311 },
	{  0.6777, -0.3279, -0.2504,  0.1561, -1.3765,  0.2506 }
};

/*! ASHRAE clear-sky optical depths at 0 h of day 21 of every month (days counted from 0),
	framed by the values at the start and the end of the year.
*/
const double OPTICAL_DEPTH_DAYS[14] = { 0, 21, 52, 80, 111, 141, 172, 202, 233, 264, 294, 325, 355, 365 };
const double OPTICAL_DEPTHS[14] = { 0.142, 0.142, 0.144, 0.156, 0.180, 0.196, 0.205, 0.207, 0.201, 0.177, 0.160,
									0.149, 0.142, 0.142 };

/*! A time moved into [0, 365 d] by at most one year either way. */
inline double wrapIntoYear(double t) {
	// One shift is enough for the small corrections made here: -300 s becomes 31535700 s. Exactly
	// 365 d stays as it is and is not folded to 0.
	if (t < 0)
		return t + SECONDS_PER_YEAR;
	if (t > SECONDS_PER_YEAR)
		return t - SECONDS_PER_YEAR;
	return t;
}

/*! Share of the sky seen by a surface of inclination beta: cos^2(beta/2). */
inline double skyViewFactor(double inclination) {
	// 1 for a horizontal surface and 0.5 for a vertical one; callers use the remainder as the
	// share of the ground.
	const double c = std::cos(inclination / 2);
	return c * c;
}

inline bool isHorizontal(double inclination) {
	return inclination > -HORIZONTAL_LIMIT && inclination < HORIZONTAL_LIMIT;
}

} // namespace


// A Fourier series in the day angle, so day 365 gives the same as day 0: 1367 * 1.03505, about
// 1414.9.
double calcExtraTerrRad(unsigned int dayOfYear) {
	const double gamma = 2 * KOR::PI * dayOfYear / 365;
	return 1367 * (1.00011 + 0.034221 * std::cos(gamma) + 0.00128 * std::sin(gamma)
				   + 0.000719 * std::cos(2 * gamma) + 0.000077 * std::sin(2 * gamma));
}


// Returns the ID of a surface that matches within 1e-5 rad in both angles, else appends one.
// Angles are compared as given: orientations 0 and 2 pi make two surfaces. IDs are positions in
// m_surfaces and stay valid because new surfaces go to the end.
unsigned int SolarRadiationModel::addSurface(double orientation, double inclination) {
	for (std::size_t i = 0; i < m_surfaces.size(); ++i)
		if (std::fabs(m_surfaces[i].first - orientation) < 1e-5 && std::fabs(m_surfaces[i].second - inclination) < 1e-5)
			return static_cast<unsigned int>(i);
	m_surfaces.push_back(std::make_pair(orientation, inclination));
	// Every result array must grow with m_surfaces, since a surface ID indexes them without a
	// further size check. The new entries, the incidence angle included, hold 0 until the next
	// setTime().
	for (std::vector<double> * v : { &m_directRadiation, &m_diffuseRadiation, &m_circumsolarRadiation,
									 &m_skyDiffuseRadiation, &m_horizonRadiation, &m_groundReflectedRadiation,
									 &m_incidenceAngles })
	{
		v->push_back(0);
	}
	return static_cast<unsigned int>(m_surfaces.size() - 1);
}


double SolarRadiationModel::localMeanTimeFromLocalStandardTime(double seconds, double timeZone, double longitudeDeg) {
	// Degrees from the site to the standard meridian of its zone, at 15 degrees per hour. Zone 1
	// and longitude 13.75 give 1.25.
	double d = 15 * timeZone - longitudeDeg;
	// across the date line the standard meridian lies on the other side
	if (timeZone == 12 || timeZone == -12) {
		// Zone 12 at longitude -175 gives 355, which becomes -5: the site lies 5 degrees east of
		// its meridian, and its mean time runs 1200 s ahead instead of 85200 s behind.
		if (d >= 345)
			d -= 360;
		else if (d <= -345)
			d += 360;
	}
	// The sun takes 240 s per degree (86400 / 360), so 1.25 degrees west of the meridian puts mean
	// time 300 s back.
	return wrapIntoYear(seconds - 240 * d);
}


double SolarRadiationModel::localMeanTimeFromLocalStandardTime(double seconds) const {
	// The sun position model holds the longitude in radians; the divisor is pi / 180.
	return localMeanTimeFromLocalStandardTime(seconds, m_climateDataLoader.m_timeZone,
											  m_sunPositionModel.m_longitude / 0.01745329252);
}


double SolarRadiationModel::apparentSolarTimeFromLocalMeanTime(double seconds) {
	// B is 0 at day 81, where the equation of time is -7.53 min and solar time runs 451.8 s behind
	// mean time.
	const double B = 2 * KOR::PI * (seconds / 86400 - 81) / 365;
	const double equationOfTime = 9.87 * std::sin(2 * B) - 7.53 * std::cos(B) - 1.5 * std::sin(B);	// min
	return wrapIntoYear(seconds + 60 * equationOfTime);
}


// The sun follows apparent solar time, whereas the climate data are looked up at the unshifted
// standard time. Both must be set before the altitude and the radiation are read below, and
// m_apparentSolarTime before the Perez model takes its day from it.
void SolarRadiationModel::setTime(int year, double seconds) {
	m_localMeanTime = localMeanTimeFromLocalStandardTime(seconds);
	m_apparentSolarTime = apparentSolarTimeFromLocalMeanTime(m_localMeanTime);
	m_sunPositionModel.setTime(m_apparentSolarTime);
	m_climateDataLoader.setTime(year, seconds);

	const double h = m_sunPositionModel.m_altitude;
	const double A = m_sunPositionModel.m_azimuth;
	const double I = m_climateDataLoader.m_currentData[ClimateDataLoader::SWRadiationDirect];
	const double D = m_climateDataLoader.m_currentData[ClimateDataLoader::SWRadiationDiffuse];
	const std::size_t n = m_surfaces.size();

	// With the sun down every array is reset, so that no daytime value survives into the night.
	if (h <= 0) {
		std::fill(m_directRadiation.begin(), m_directRadiation.end(), 0.0);
		std::fill(m_diffuseRadiation.begin(), m_diffuseRadiation.end(), 0.0);
		std::fill(m_circumsolarRadiation.begin(), m_circumsolarRadiation.end(), 0.0);
		std::fill(m_skyDiffuseRadiation.begin(), m_skyDiffuseRadiation.end(), 0.0);
		std::fill(m_horizonRadiation.begin(), m_horizonRadiation.end(), 0.0);
		std::fill(m_groundReflectedRadiation.begin(), m_groundReflectedRadiation.end(), 0.0);
		std::fill(m_incidenceAngles.begin(), m_incidenceAngles.end(), NO_INCIDENCE);
		// diffuse light without sun: isotropic, unless the Perez model is used
		if (m_usePerezModel || D == 0)
			return;
		for (std::size_t i = 0; i < n; ++i) {
			const double beta = m_surfaces[i].second;
			if (isHorizontal(beta)) {
				m_diffuseRadiation[i] = D;
				m_skyDiffuseRadiation[i] = D;
			}
			else {
				const double sky = skyViewFactor(beta);
				m_skyDiffuseRadiation[i] = sky * D;
				// The ground reflects diffuse light alone here. With D = 10 and an albedo of 0.2 a
				// vertical surface gets 5 from the sky and 1 from the ground.
				m_groundReflectedRadiation[i] = (1 - sky) * m_albedo * D;
				m_diffuseRadiation[i] = m_skyDiffuseRadiation[i] + m_groundReflectedRadiation[i];
			}
		}
		return;
	}

	const double sinH = std::sin(h);
	const double cosH = std::cos(h);
	// The fade keeps the direct part from jumping when h passes 0. The faded value also feeds the
	// ground reflection and the Perez clearness, so these start smoothly with it.
	const double directNormal = I * KOR::scale2(h, SUNRISE_FADE);
	const double directHorizontal = directNormal * sinH;
	for (std::size_t i = 0; i < n; ++i) {
		const double gamma = m_surfaces[i].first;
		const double beta = m_surfaces[i].second;
		// A horizontal surface sees the whole sky and no ground, so D is passed on whole as sky
		// diffuse radiation, with the Perez model too; its incidence angle is the zenith angle.
		if (isHorizontal(beta)) {
			m_directRadiation[i] = directHorizontal;
			m_diffuseRadiation[i] = D;
			m_incidenceAngles[i] = NO_INCIDENCE - h;
			m_circumsolarRadiation[i] = 0;
			m_skyDiffuseRadiation[i] = D;
			m_horizonRadiation[i] = 0;
			m_groundReflectedRadiation[i] = 0;
			continue;
		}
		// Cosine between the sun's direction and the surface normal. A vertical surface facing the
		// sun at 30 degrees altitude gets cos(30 degrees), 0.866 of the normal radiation.
		const double cosTheta = cosH * std::sin(beta) * std::cos(A - gamma) + sinH * std::cos(beta);
		double theta;
		double direct;
		// Rounding can lift the cosine just above 1, where acos() would give NaN.
		if (cosTheta > 1) {
			theta = 0;
			direct = directNormal * cosTheta;
		}
		else if (cosTheta >= 0) {
			theta = std::acos(cosTheta);
			direct = directNormal * cosTheta;
		}
		else {
			// The sun is behind the surface. The rounded right angle lies slightly above pi / 2,
			// so its cosine is negative and the Perez model clips the circumsolar part to 0.
			theta = NO_INCIDENCE;
			direct = 0;
		}
		const double sky = skyViewFactor(beta);
		double circumsolar = 0;
		double isotropic = 0;
		double horizon = 0;
		double skyDiffuse;
		if (m_usePerezModel)
			skyDiffuse = diffuseRadiationPerezWithComponents(beta, theta, D, directNormal, circumsolar, isotropic, horizon);
		else {
			isotropic = sky * D;
			skyDiffuse = isotropic;
		}
		// The ground reflects direct and diffuse radiation alike: 300 direct and 100 diffuse on
		// the horizontal with an albedo of 0.2 give a vertical surface 0.5 * 0.2 * 400 = 40.
		const double ground = (1 - sky) * m_albedo * (directHorizontal + D);

		m_directRadiation[i] = direct;
		m_diffuseRadiation[i] = skyDiffuse + ground;
		m_incidenceAngles[i] = theta;
		m_circumsolarRadiation[i] = circumsolar;
		// Holds the isotropic share, not the sky total, so that circumsolar, sky, horizon and
		// ground parts add up to m_diffuseRadiation.
		m_skyDiffuseRadiation[i] = isotropic;
		m_horizonRadiation[i] = horizon;
		m_groundReflectedRadiation[i] = ground;
	}
}


void SolarRadiationModel::radiationLoad(unsigned int surfaceID, double & direct, double & diffuse,
										double & incidenceAngle) const
{
	// Checked before the first assignment, so the outputs keep their values when this throws.
	if (surfaceID >= m_surfaces.size())
		throw KOR::Exception(KOR::FormatString("Invalid surface ID %1.").arg(surfaceID),
							 "[SolarRadiationModel::radiationLoad]");
	direct = m_directRadiation[surfaceID];
	diffuse = m_diffuseRadiation[surfaceID];
	incidenceAngle = m_incidenceAngles[surfaceID];
}


// Splits the diffuse value of radiationLoad() into four parts with the same sum. The horizon part
// can be negative under the Perez model.
void SolarRadiationModel::radiationLoadWithComponents(unsigned int surfaceID, double & direct, double & circumsolar,
													  double & skyDiffuse, double & horizon, double & groundReflected,
													  double & incidenceAngle) const
{
	if (surfaceID >= m_surfaces.size())
		throw KOR::Exception(KOR::FormatString("Invalid surface ID %1.").arg(surfaceID),
							 "[SolarRadiationModel::radiationLoadWithComponents]");
	direct = m_directRadiation[surfaceID];
	circumsolar = m_circumsolarRadiation[surfaceID];
	skyDiffuse = m_skyDiffuseRadiation[surfaceID];
	horizon = m_horizonRadiation[surfaceID];
	groundReflected = m_groundReflectedRadiation[surfaceID];
	incidenceAngle = m_incidenceAngles[surfaceID];
}


void SolarRadiationModel::convertNormalToHorizontalRadiation(double seconds, double normalRadiation,
															 double & horizontalRadiation)
{
	// Moves the stored times and the sun to 'seconds' while the surface loads stay those of the
	// last setTime().
	m_localMeanTime = localMeanTimeFromLocalStandardTime(seconds);
	m_apparentSolarTime = apparentSolarTimeFromLocalMeanTime(m_localMeanTime);
	m_sunPositionModel.setTime(m_apparentSolarTime);
	const double h = m_sunPositionModel.m_altitude;
	// Uses the fade of setTime(), so both give the same horizontal direct radiation for one sun
	// position. Negative input gives 0.
	if (h > 0 && normalRadiation > 0)
		horizontalRadiation = normalRadiation * KOR::scale2(h, SUNRISE_FADE) * std::sin(h);
	else
		horizontalRadiation = 0;
}


void SolarRadiationModel::convertHorizontalToNormalRadiation(double seconds, double horizontalRadiation,
															 double & normalRadiation)
{
	// Built on the first call that needs it and kept; the other limit mode does without the table.
	if (m_normalRadiationLimitMode == 0 && m_opticalDepthSpline.m_x.empty()) {
		m_opticalDepthSpline.m_x.resize(14);
		for (unsigned int i = 0; i < 14; ++i)
			m_opticalDepthSpline.m_x[i] = OPTICAL_DEPTH_DAYS[i] * 86400;
		m_opticalDepthSpline.m_y.assign(OPTICAL_DEPTHS, OPTICAL_DEPTHS + 14);
		std::string errmsg;
		if (!m_opticalDepthSpline.makeSpline(errmsg)) {
			// An empty m_x marks the spline as not built, so the next call tries again instead of
			// using a failed one.
			m_opticalDepthSpline.clear();
			throw KOR::Exception(KOR::FormatString("Error constructimng linear spline for ASHRAE optical depth "
				"values: %1").arg(errmsg), "[SolarRadiationModel::convertHorizontalToNormalRadiation]");
		}
	}

	// Kept in a local: the sun moves to this time, but m_localMeanTime and m_apparentSolarTime do
	// not.
	const double tau = apparentSolarTimeFromLocalMeanTime(localMeanTimeFromLocalStandardTime(seconds));
	m_sunPositionModel.setTime(tau);
	const double h = m_sunPositionModel.m_altitude;
	// Leaves before the division by sin(h), which needs the sun above the horizon.
	if (horizontalRadiation == 0 || h <= 0) {
		normalRadiation = 0;
		return;
	}
	const double sinH = std::sin(h);
	// Grows without bound near the horizon: 50 on the horizontal at h = 0.01 gives about 5000.
	// Hence the limits below.
	const double normal = horizontalRadiation / sinH;
	const double extraterrestrial = 1366.1 * (1 + 0.033 * std::cos(2 * KOR::PI * (tau / 86400) / 365));
	if (m_normalRadiationLimitMode != 0) {
		normalRadiation = std::min(extraterrestrial, normal);
		return;
	}
	// The path through the air lengthens with 1 / sin(h): a depth of 0.2 at 30 degrees leaves
	// exp(-0.4), about 67 %. Up to 0.001 rad the limit, and with it the result, is 0.
	const double clearSky = h > 0.001 ? extraterrestrial * std::exp(-m_opticalDepthSpline.value(tau) / sinH) : 0.0;
	normalRadiation = std::min(clearSky, normal);
}


double SolarRadiationModel::diffuseRadiationPerez(double inclination, double incidenceAngle, double diffuseHorizontal,
												  double directNormal) const
{
	double circumsolar;
	double isotropic;
	double horizon;
	return diffuseRadiationPerezWithComponents(inclination, incidenceAngle, diffuseHorizontal, directNormal,
											   circumsolar, isotropic, horizon);
}


// Splits the sky's diffuse radiation into a part around the sun, an even part and a horizon band;
// ground reflection is left to the caller. Pressure, sun altitude and solar time come from
// members, so these must already stand at the time the arguments belong to.
double SolarRadiationModel::diffuseRadiationPerezWithComponents(double inclination, double incidenceAngle,
																double diffuseHorizontal, double directNormal,
																double & circumsolar, double & isotropic,
																double & horizon) const
{
	const double D = diffuseHorizontal;
	double p = m_climateDataLoader.m_currentData[ClimateDataLoader::GasPressure];
	// Without a measured pressure the standard one is used, which makes the pressure factor 1.
	if (p == DATA_NOT_VALID)
		p = 101325;
	const double Z = NO_INCIDENCE - m_sunPositionModel.m_altitude;	// zenith angle
	const double cosZ = std::cos(Z);

	// ratio of the direct radiation on the surface to that on the horizontal plane,
	// with the sun kept at least 5 degrees above the horizon
	const double ac = std::max(std::cos(incidenceAngle), 0.0) / std::max(cosZ, 0.08715574274765814);

	// sky brightness from the relative air mass (Kasten and Young) and the extraterrestrial radiation
	const double airMass = 1 / (cosZ + 0.50572 * std::pow(96.07995 - Z * 180 / KOR::PI, -1.6364));
	// Days count from 1 here. The end of the year gives 366, which the periodic series of
	// calcExtraTerrRad() takes like day 1.
	const unsigned int day = static_cast<unsigned int>(std::floor(m_apparentSolarTime / 86400)) + 1;
	const double brightness = (p / 101325) * airMass * D / calcExtraTerrRad(day);

	// sky clearness
	const double Z3 = 1.041 * Z * Z * Z;
	// Without direct radiation this is exactly 1. D = 100, directNormal = 300 and Z = 1 give (4 +
	// 1.041) / 2.041 = 2.47, bin 4. D = 0 gives infinity or NaN, yet the parts stay 0, as each is
	// multiplied by D.
	const double clearness = ((D + directNormal) / D + Z3) / (1 + Z3);

	double F1 = 0;
	double F2 = 0;
	if (clearness >= 1) {	// false for a NaN, too
		unsigned int bin = 7;
		// Stops at bin 0 at the latest, because its limit is the 1 tested above.
		while (clearness < PEREZ_CLEARNESS_LIMITS[bin])
			--bin;
		const double * f = PEREZ_COEFFICIENTS[bin];
		F1 = f[0] + f[1] * brightness + f[2] * Z;
		F2 = f[3] + f[4] * brightness + f[5] * Z;
	}
	// F1 moves light from the even sky to the sun's surroundings, and a negative share would make
	// the circumsolar part negative. F2 is not clipped: a negative value darkens the horizon.
	const double F1plus = std::max(F1, 0.0);
	circumsolar = F1plus * D * ac;
	// The first factor equals skyViewFactor(). For a vertical surface with D = 100, F1plus = 0.3
	// and ac = 1.2 the even part is 35 and the circumsolar part 36.
	isotropic = (1 + std::cos(inclination)) / 2 * (1 - F1plus) * D;
	horizon = F2 * D * std::sin(inclination);
	return circumsolar + isotropic + horizon;
}

} // namespace MTEO
