#ifndef MTEO_SolarRadiationModelH
#define MTEO_SolarRadiationModelH

#include <utility>
#include <vector>

#include <KOR_LinearSpline.h>

#include "MTEO_ClimateDataLoader.h"
#include "MTEO_SunPositionModel.h"

namespace MTEO {

/*! The short-wave radiation load on registered surfaces, computed from the direct normal and
	diffuse horizontal radiation of a climate data record and the sun position.

	Times are seconds since the start of a year of 365 days; setTime() takes the local standard
	time of the record's time zone. Angles are radians. The orientation of a surface is the
	azimuth of its outward normal, clockwise from north (0 north, pi/2 east, pi south,
	3 pi/2 west); its inclination is 0 for a horizontal surface facing up and pi/2 for a
	vertical one.

	The location of the calculation is the latitude and longitude of m_sunPositionModel
	(radians), the time zone that of m_climateDataLoader.

	setTime() runs once per model evaluation of the solver and computes the loads of all
	surfaces; the boundary modules then only read them. It allocates nothing. No locking: one
	model serves one thread.
*/
class SolarRadiationModel {
public:
	/*! Registers a surface and returns its id; a surface whose orientation and inclination
		each lie within 1e-5 of registered ones gets the id of that one. Loads are 0 until the
		next setTime().
	*/
	unsigned int addSurface(double orientation, double inclination);

	/*! Sets local mean time, apparent solar time, sun position and the climate values for the
		local standard time 'seconds' of 'year' and computes the loads of all surfaces.
		Passes on the KOR::Exception of ClimateDataLoader::setTime(); the loads are then those
		of the previous call.
	*/
	void setTime(int year, double seconds);

	/*! The loads of the last setTime() for the surface (W/m2): direct, diffuse (sky and ground)
		and the angle between the sun's rays and the surface normal.
		Throws KOR::Exception for an unknown surface id.
	*/
	void radiationLoad(unsigned int surfaceID, double & direct, double & diffuse, double & incidenceAngle) const;

	/*! As radiationLoad() with the diffuse load in its parts: circumsolar, isotropic sky, horizon
		brightening and ground-reflected radiation.
		Throws KOR::Exception for an unknown surface id.
	*/
	void radiationLoadWithComponents(unsigned int surfaceID, double & direct, double & circumsolar,
									 double & skyDiffuse, double & horizon, double & groundReflected,
									 double & incidenceAngle) const;

	/*! Local mean time of a local standard time (s) for a time zone (h) and a longitude
		(degrees, east positive), wrapped into the year.
	*/
	static double localMeanTimeFromLocalStandardTime(double seconds, double timeZone, double longitudeDeg);
	/*! As above with the time zone of the climate record and the longitude of the sun
		position model.
	*/
	double localMeanTimeFromLocalStandardTime(double seconds) const;
	/*! Apparent solar time of a local mean time (s): the local mean time corrected by the
		equation of time, wrapped into the year.
	*/
	static double apparentSolarTimeFromLocalMeanTime(double seconds);

	/*! Sets the time members and the sun position for the local standard time 'seconds' (the
		climate record is not evaluated) and converts direct normal into direct horizontal
		radiation; 0 while the sun is below the horizon.
	*/
	void convertNormalToHorizontalRadiation(double seconds, double normalRadiation, double & horizontalRadiation);

	/*! Sets the sun position for the local standard time 'seconds' and converts direct
		horizontal into direct normal radiation, limited by the clear-sky radiation (limit mode
		0) or the extraterrestrial radiation (other modes); 0 while the sun is below the horizon.
		Throws KOR::Exception when the table of optical depths cannot be built.
	*/
	void convertHorizontalToNormalRadiation(double seconds, double horizontalRadiation, double & normalRadiation);

	/*! Sky diffuse radiation on an inclined surface by the Perez et al. (1990) model, for the
		current sun position, gas pressure and apparent solar time.
	*/
	double diffuseRadiationPerez(double inclination, double incidenceAngle, double diffuseHorizontal,
								 double directNormal) const;
	/*! As diffuseRadiationPerez(), with the circumsolar, isotropic and horizon parts. */
	double diffuseRadiationPerezWithComponents(double inclination, double incidenceAngle, double diffuseHorizontal,
											   double directNormal, double & circumsolar, double & isotropic,
											   double & horizon) const;

	/*! Sun position; its latitude and longitude are the location of the calculation. */
	SunPositionModel						m_sunPositionModel;
	/*! Climate data; its current values drive the loads, its time zone the time conversion. */
	ClimateDataLoader						m_climateDataLoader;
	/*! Reflectance of the ground in front of inclined surfaces. */
	double									m_albedo = 0.2;
	/*! Limit of convertHorizontalToNormalRadiation(): 0 the clear-sky limit, any other value
		the extraterrestrial limit.
	*/
	int										m_normalRadiationLimitMode = 0;
	/*! Optical depth of the clear-sky limit over the time of year (s), built on first use. */
	KOR::LinearSpline						m_opticalDepthSpline;
	/*! Diffuse sky radiation by the Perez model (true) or isotropic (false). */
	bool									m_usePerezModel = false;

	/*! Registered surfaces (orientation, inclination); the index is the surface id. */
	std::vector<std::pair<double, double> >	m_surfaces;
	/*! Per surface: direct radiation load, W/m2. */
	std::vector<double>						m_directRadiation;
	/*! Per surface: diffuse load (sky and ground reflection), W/m2. */
	std::vector<double>						m_diffuseRadiation;
	/*! Per surface: circumsolar part of the sky diffuse load (Perez model), W/m2. */
	std::vector<double>						m_circumsolarRadiation;
	/*! Per surface: isotropic part of the sky diffuse load, W/m2. */
	std::vector<double>						m_skyDiffuseRadiation;
	/*! Per surface: horizon brightening part of the sky diffuse load (Perez model), W/m2. */
	std::vector<double>						m_horizonRadiation;
	/*! Per surface: radiation reflected by the ground, W/m2. */
	std::vector<double>						m_groundReflectedRadiation;
	/*! Per surface: angle between the sun's rays and the surface normal, rad. */
	std::vector<double>						m_incidenceAngles;
	/*! Local mean time of the last time setting, s. */
	double									m_localMeanTime = 0;
	/*! Apparent solar time of the last time setting, s. */
	double									m_apparentSolarTime = 0;
};

/*! Extraterrestrial irradiance (W/m2) on day 'dayOfYear' (counted from 1). */
double calcExtraTerrRad(unsigned int dayOfYear);

} // namespace MTEO

#endif // MTEO_SolarRadiationModelH
