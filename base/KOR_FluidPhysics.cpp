/*
 * Turns flow, material and pipe data into dimensionless numbers and these into heat transfer and
 * friction coefficients. ReynoldsNumber() and PrandtlNumber() supply the arguments of
 * NusseltNumber(), whose result SurfaceTransmission() turns into a coefficient; the friction
 * functions need only Re and the pipe's geometry. The functions that switch between regimes share
 * the two Re limits below, and the precomputed constants are derived from these limits, so they
 * have to change together.
 */
#include "KOR_FluidPhysics.h"

namespace KOR {

namespace {

// Limits of the transition between laminar and turbulent pipe flow.
const double RE_LAMINAR = 2300;
const double RE_TURBULENT = 10000;
const double RE_TRANSITION_WIDTH = RE_TURBULENT - RE_LAMINAR;

// Laminar friction factor 64/Re at Re = 2300.
const double F_LAMINAR_END = 0.02782608695652174;
// Swamee-Jain term 5.74/Re^0.9 at Re = 10000.
const double SWAMEE_TERM_TURBULENT_START = 0.0014418228116864988;

const double ONE_THIRD = 0.3333333333333333;
const double TWO_THIRDS = 0.6666666666666666;

// Settings of the Colebrook-White iteration in PipeFrictionFactor().
const int COLEBROOK_ITERATIONS = 10;
const double COLEBROOK_TOLERANCE = 1e-6;

/*! Friction factor of the transition: linear in Re from 64/2300 at Re = 2300 to fTurbulent,
	the turbulent factor at Re = 10000.
*/
inline double transitionFrictionFactor(double Re, double fTurbulent) {
	// Re = 6150 lies midway, (6150 - 2300)/7700 = 0.5, and gives the mean of both end values.
	return (fTurbulent - F_LAMINAR_END) * (Re - RE_LAMINAR) / RE_TRANSITION_WIDTH + F_LAMINAR_END;
}

} // namespace


double ReynoldsNumber(double v, double nu, double d) {
	return v * d / nu;
}


double PrandtlNumber(double nu, double rho, double lambda, double c) {
	return nu * rho * c / lambda;
}


double NusseltNumberLaminar(double Re, double Pr, double L, double d) {
	// 3.66 is also the formula's limit: X = 0 gives t = -0.7 and (49.37 - 0.343)^(1/3) = 3.66. A
	// negative X would make std::pow() return NaN.
	if (Re <= 0)
		return 3.66;
	const double X = Re * Pr * d / L;
	const double t = 1.615 * std::pow(X, ONE_THIRD) - 0.7;
	return std::pow(49.37 + t * t * t, ONE_THIRD);
}


double NusseltNumberTurbulent(double Re, double Pr, double L, double d) {
	// s passes through zero near Re = 6.8, where xi8 has no finite value. NusseltNumber() calls
	// this from Re = 10000 on, where s is at least 1.8*4 - 1.5 = 5.7.
	const double s = 1.8 * std::log10(Re) - 1.5;
	const double xi8 = 0.125 / (s * s);		// xi/8
	const double NuInf = xi8 * Re * Pr / (1 + 12.7 * std::sqrt(xi8) * (std::pow(Pr, TWO_THIRDS) - 1));
	return (1 + std::pow(d / L, TWO_THIRDS)) * NuInf;
}


double NusseltNumber(double Re, double Pr, double L, double d) {
	if (Re < RE_LAMINAR)
		return NusseltNumberLaminar(Re, Pr, L, d);
	if (Re >= RE_TURBULENT)
		return NusseltNumberTurbulent(Re, Pr, L, d);
	// Both ends are evaluated at the fixed limits, not at Re, which keeps the blend linear and
	// joins it to its neighbours without a jump. A NaN Re fails both comparisons above and comes
	// out of the blend as NaN.
	const double gamma = (Re - RE_LAMINAR) / RE_TRANSITION_WIDTH;
	return (1 - gamma) * NusseltNumberLaminar(RE_LAMINAR, Pr, L, d)
			+ gamma * NusseltNumberTurbulent(RE_TURBULENT, Pr, L, d);
}


double SurfaceTransmission(double Nu, double lambda, double d) {
	const double alpha = Nu * lambda / d;
	if (alpha > 10000)
		return 10000;
	return alpha;
}


double FrictionFactorSwamee(double Re, double d, double k) {
	if (Re < RE_LAMINAR)
		return 64 / Re;
	const double r = (k / d) / 3.7;
	if (Re < RE_TURBULENT) {
		// The Re term is frozen at Re = 10000 here, so Re acts only through the blend and the
		// roughness only through r.
		const double l = std::log10(r + SWAMEE_TERM_TURBULENT_START);
		return transitionFrictionFactor(Re, 0.25 / (l * l));
	}
	const double l = std::log10(5.74 / std::pow(Re, 0.9) + r);
	return 0.25 / (l * l);
}


double FrictionFactorColebrook(double Re, double eps, int maxIterations, double tolerance) {
	const double b = eps / 3.7;
	// start value after Serghides
	const double A = -2 * fast_log10(b + 12 / Re);
	const double B = -2 * fast_log10(b + 2.51 * A / Re);
	const double C = -2 * fast_log10(b + 2.51 * B / Re);
	// Extrapolates the sequence A, B, C to its limit, an estimate of 1/sqrt(lambda).
	const double s = A - (B - A) * (B - A) / (C - 2 * B + A);
	double lambda = 1 / (s * s);
	double lambdaNew = lambda;
	for (int i = 0; i < maxIterations; ++i) {
		const double l = fast_log10(2.51 / (Re * std::sqrt(lambda)) + b);
		lambdaNew = 0.25 / (l * l);
		// The tolerance is an absolute difference of two friction factors, not a relative one.
		if (std::fabs(lambda - lambdaNew) < tolerance)
			return lambdaNew;
		lambda = lambdaNew;
	}
	return lambdaNew;
}


double PipeFrictionFactor(const double & Re, const double & d, const double & k) {
	if (Re < RE_LAMINAR)
		return 64 / Re;
	if (Re < RE_TURBULENT)
		return transitionFrictionFactor(Re, FrictionFactorColebrook(RE_TURBULENT, k / d,
																	COLEBROOK_ITERATIONS, COLEBROOK_TOLERANCE));
	return FrictionFactorColebrook(Re, k / d, COLEBROOK_ITERATIONS, COLEBROOK_TOLERANCE);
}

} // namespace KOR
