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
/*! Width (m3/m3) of the smooth ramp that reduces liquid inflows near saturation. */
inline constexpr double FLUX_LIMITER_LIQUID_CONTENT = 1e-4;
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
