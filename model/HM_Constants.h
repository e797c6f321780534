#ifndef HM_ConstantsH
#define HM_ConstantsH

/*! \file HM_Constants.h
	Model-wide constants: values shared by the modules and the version texts the model prints.
*/

namespace HYGRION_MODEL {

/*! Value of a state that has no meaning for an element (such as a transport coefficient of a
	tight material).
*/
inline constexpr double INVALID_PHYSICAL_VALUE = -1e100;
/*! Width (m3/m3) of the smooth ramp that reduces liquid inflows near saturation: the width below
	THETA_EFF of a material that holds at least FLUX_LIMITER_LIQUID_CONTENT / FLUX_LIMITER_SHARE
	(0.01 m3/m3) at saturation (fluxLimiterWidth()). The saturation line of a material
	(SaturationLine) lies within the ramp: its widths are multiples of SaturationLine::WIDTH, at
	most half the ramp, and narrow with the ramp.
*/
inline constexpr double FLUX_LIMITER_LIQUID_CONTENT = 1e-4;
/*! The largest share of THETA_EFF that the ramp takes: a material of small capacity takes the
	water it takes without the limit below its last per cent of saturation.
*/
inline constexpr double FLUX_LIMITER_SHARE = 0.01;
/*! The width (m3/m3) of the ramp below the effective saturation thetaEff (m3/m3) of a material:
	FLUX_LIMITER_LIQUID_CONTENT, or FLUX_LIMITER_SHARE of thetaEff where that is narrower.
*/
inline constexpr double fluxLimiterWidth(double thetaEff) {
	return thetaEff > 0 && FLUX_LIMITER_SHARE * thetaEff < FLUX_LIMITER_LIQUID_CONTENT ? FLUX_LIMITER_SHARE * thetaEff
																					   : FLUX_LIMITER_LIQUID_CONTENT;
}
/*! Width (m3/m3) of the ramp of liquid inflows across air boundaries. */
inline constexpr double FLUX_LIMITER_AIR_BOUNDARY_LIQUID_CONTENT = 1e-4;
/*! Time constant (s) of the flux limiters. */
inline constexpr double FLUX_LIMITER_TIME_CONSTANT = 1.0;
/*! Factor by which the liquid content may overshoot its upper limit. */
inline constexpr double THETAL_OVERSHOOT_LIMIT_PERCENTAGE = 1.05;

/*! The value of pi used by the geometry of the element grid (volumes and areas of rotation-
	symmetric grids), as written: the grid geometry is defined with this value.
*/
inline constexpr double GEOMETRY_PI = 3.14159265359;

/*! Version of the material model and file format library, as printed in the version lines. */
inline constexpr const char * MATERIAL_LIBRARY_VERSION = "6.2.0";

} // namespace HYGRION_MODEL

#endif // HM_ConstantsH
