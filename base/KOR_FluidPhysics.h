#ifndef KOR_FluidPhysicsH
#define KOR_FluidPhysicsH

#include <cmath>

#include "KOR_WaterMixProperties.h"

/*! \file KOR_FluidPhysics.h
	Dimensionless numbers and coefficients of forced flow through a round pipe, and (through
	KOR_WaterMixProperties.h) the properties of water and water/glycol mixtures.

	All functions are stateless, take and return plain doubles in SI units (lengths in m,
	velocities in m/s, kinematic viscosity in m2/s, density in kg/m3, thermal conductivity in
	W/(m K), specific heat capacity in J/(kg K)), allocate nothing and may run on any thread.
	They check nothing and throw nothing: arguments outside their physical range give what the
	arithmetic gives (Re = 0 makes the laminar friction factor infinite, a zero diameter or
	viscosity gives an infinite or NaN number, logarithms of non-positive values give -inf or
	NaN). Callers pass positive velocities, viscosities, lengths and diameters.

	Flow regimes, shared by NusseltNumber(), FrictionFactorSwamee() and PipeFrictionFactor():
	laminar below Re = 2300, turbulent from Re = 10000, and in between a linear blend of the
	laminar value at Re = 2300 and the turbulent value at Re = 10000 with the weight
	(Re - 2300)/7700 on the turbulent value.
*/

namespace KOR {

/*! Reynolds number Re = v*d/nu of velocity v, kinematic viscosity nu and diameter d. */
double ReynoldsNumber(double v, double nu, double d);

/*! Prandtl number Pr = nu*rho*c/lambda of kinematic viscosity nu, density rho, thermal
	conductivity lambda and specific heat capacity c.
*/
double PrandtlNumber(double nu, double rho, double lambda, double c);

/*! Mean Nusselt number of developing laminar flow at constant wall temperature in a pipe of
	length L and inner diameter d: (49.37 + (1.615*X^(1/3) - 0.7)^3)^(1/3) with X = Re*Pr*d/L
	(49.37 = 3.66^3 + 0.7^3); 3.66 for Re <= 0.
*/
double NusseltNumberLaminar(double Re, double Pr, double L, double d);

/*! Mean Nusselt number of turbulent flow after Gnielinski with the entrance term
	(1 + (d/L)^(2/3)).
*/
double NusseltNumberTurbulent(double Re, double Pr, double L, double d);

/*! Mean Nusselt number for any Re: laminar, blended in the transition, turbulent.
	Continuous at Re = 2300 and Re = 10000.
*/
double NusseltNumber(double Re, double Pr, double L, double d);

/*! Heat transfer coefficient alpha = Nu*lambda/d in W/(m2 K), limited to 10000; NaN stays NaN. */
double SurfaceTransmission(double Nu, double lambda, double d);

/*! Darcy friction factor of a pipe with diameter d and absolute roughness k (same unit as d):
	64/Re when laminar, after Swamee-Jain when turbulent, blended in the transition.

	There is deliberately only this one form: a second overload taking the same three values
	as const references would give identical results, but every call with doubles would then
	be ambiguous. Callers holding references pass them here unchanged.
*/
double FrictionFactorSwamee(double Re, double d, double k);

/*! Decadic logarithm computed as ln(x)*log10(e). */
inline double fast_log10(double x) {
	return std::log(x) * 0.4342944819032518;
}

/*! Darcy friction factor of the Colebrook-White equation for Reynolds number Re and relative
	roughness eps = k/d. Starts from the explicit approximation of Serghides and iterates at most
	maxIterations times until two successive values differ by less than tolerance; returns the
	last iterate when it does not converge, the start value for maxIterations <= 0.
*/
double FrictionFactorColebrook(double Re, double eps, int maxIterations, double tolerance);

/*! Darcy friction factor of a pipe with diameter d and absolute roughness k (same unit as d):
	64/Re when laminar, after Colebrook-White (10 iterations, tolerance 1e-6) when turbulent,
	blended in the transition.
*/
double PipeFrictionFactor(const double & Re, const double & d, const double & k);

} // namespace KOR

#endif // KOR_FluidPhysicsH
