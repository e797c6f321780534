#ifndef KOR_PhysicsFunctionsH
#define KOR_PhysicsFunctionsH

#include "KOR_Constants.h"
#include "KOR_math.h"

/*! \file KOR_PhysicsFunctions.h
	Moisture physics used by the material functions and the solver's inner loops:
	saturation vapour pressure and capillary pressure from relative humidity.

	All functions are inline, keep no state, allocate nothing and may run on any thread.
	Temperatures are absolute, in K.
*/

namespace KOR {

/*! Saturation vapour pressure in Pa at the temperature T in K.

	Lowe's polynomials in t = T - 273.15 (°C), each of the form 100 * (a0 + t*(a1 + ... + t*a6)):
	over ice for 130 K <= T < 273.1269 K, over liquid water for 273.1269 K <= T <= 373 K;
	the two agree at 273.1269 K to within 1e-3 Pa. Outside that range the value is held at
	1.35e-15 Pa (below 130 K) and 109347 Pa (above 373 K). A NaN temperature gives NaN.
	No failure.

	The ice polynomial fits measurements down to about -50 °C; below that it departs
	from the physical curve (it has a minimum near 220 K and rises again towards 130 K).
*/
inline double saturation_vapor_pressure(double T) {
	if (T < 130)
		return 1.35e-15;
	const double t = T - 273.15;
	if (T < 273.1269)
		return 100 * (6.109177956 + t * (0.503469897 + t * (0.01886013408 + t * (0.0004176223716
			+ t * (5.82472028e-06 + t * (4.838803174e-08 + t * 1.838826904e-10))))));
	if (T > 373)
		return 109347;
	return 100 * (6.107799961 + t * (0.4436518521 + t * (0.01428945805 + t * (0.0002650648471
		+ t * (3.031240396e-06 + t * (2.034080948e-08 + t * 6.136820929e-11))))));
}

/*! Saturation vapour pressure in Pa at the temperature T in K; the same function as
	saturation_vapor_pressure().
*/
inline double f_psat(double T) {
	return saturation_vapor_pressure(T);
}

/*! Capillary pressure in Pa (negative) of the relative humidity phi (fraction) at the
	temperature T in K (T > 0), by the Kelvin relation pc = ln(phi) * RHO_W * R_VAPOR * T.

	Limits: phi < MIN_RH (including zero and negative values) gives MIN_PC_T * T; phi at or
	above exp(-1 / (RHO_W * R_VAPOR * T)), where the Kelvin relation reaches -1 Pa, gives
	-1 Pa (also for phi >= 1). A NaN humidity gives NaN. No failure.
	The inverse is phi = exp(pc / (RHO_W * R_VAPOR * T)).
*/
inline double capillary_pressure_from_rh(double phi, double T) {
	if (phi < MIN_RH)
		return MIN_PC_T * T;
	const double rhoRT = RHO_W * R_VAPOR * T;
	if (phi >= f_exp(-1 / rhoRT))
		return -1;
	return f_log(phi) * rhoRT;
}

} // namespace KOR

#endif // KOR_PhysicsFunctionsH
