/*
 * Evaluates the temperature, water-density and Pitzer terms from which the density model is built;
 * the functions keep no state, and g and the text splitting are passed on to JAC_LIB.
 */
#include "jade_private.h"

#include <cmath>

#include "jac_lib.h"
#include "jac_private.h"
#include "jade_constants.h"

namespace JADE_LIB {

double T_polynom(double T, const double * c) {
	// Unlike JAC_LIB::T_polynom() this form has no reference temperature, so coefficient sets of
	// the two are not interchangeable. T must be above 0 and not 225.
	return c[0] + c[1] / (T - REF_TEMP_POLYNOM) + c[2] / T + c[3] * T + c[4] * T * T + c[5] * std::log(T);
}


double rho_w(double t) {
	const double t2 = t * t;
	const double t3 = t2 * t;
	return (999.84252 + 16.945227 * t - 0.0079870641 * t2 - 4.61706e-5 * t3 + 1.0556334e-7 * t2 * t2
			- 2.8054337e-10 * t2 * t3)
		   / (1000 + 16.87985 * t);
}


double DebyeHuckelTerm_A_V(double T) {
	const double T2 = T * T;
	return 16.411412 + 58.829538 / (T - 222) - 494970.2 / T2 - 0.03104324 * T - 4.7539351e-5 * T2
		   + 4.6788016e-10 * T2 * T2;
}


double klein_g(double x) {
	return JAC_LIB::g(x);
}


double BX_mx(double T, const IonPair & pair, double sqrtI) {
	// g is 0 at 0, so at zero ionic strength only beta0V is left.
	return T_polynom(T, pair.m_beta0VPoly.data())
		   + klein_g(pair.m_alpha1 * sqrtI) * T_polynom(T, pair.m_beta1VPoly.data())
		   + klein_g(pair.m_alpha2 * sqrtI) * T_polynom(T, pair.m_beta2VPoly.data());
}


void explode(const std::string & text, std::vector<std::string> & pieces, const std::string & separator) {
	JAC_LIB::explode(text, pieces, separator);
}

} // namespace JADE_LIB
