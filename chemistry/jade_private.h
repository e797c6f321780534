#ifndef jade_privateH
#define jade_privateH

#include <string>
#include <vector>

#include "jade_ionpair.h"

/*! \file jade_private.h
	Free functions of the solution density model (namespace JADE_LIB). No range checks:
	the temperature polynomial has its pole at 225 K, A_V at 222 K.
*/

namespace JADE_LIB {

/*! c0 + c1/(T - 225) + c2/T + c3 T + c4 T^2 + c5 ln T, T in K, 'c' six consecutive doubles. */
double T_polynom(double T, const double * c);

/*! Density of pure water at t (degrees Celsius), in g/cm3 (0.99984252 at 0, 0.9970479 at 25). */
double rho_w(double t);

/*! Debye-Hueckel slope A_V(T) of the apparent molar volume (1.83156 at 298.15 K). */
double DebyeHuckelTerm_A_V(double T);

/*! g(x) = 2 (1 - (1 + x) e^-x) / x^2; exactly 0 for x = 0, so a zero alpha switches its term off. */
double klein_g(double x);

/*! The pair's volumetric B: beta0V + g(alpha1 sqrtI) beta1V + g(alpha2 sqrtI) beta2V at T. */
double BX_mx(double T, const IonPair & pair, double sqrtI);

/*! Empties 'pieces', then appends the parts of 'text' between successive occurrences of
	'separator', empty ones included; without an occurrence the whole text is the one piece.
*/
void explode(const std::string & text, std::vector<std::string> & pieces, const std::string & separator);

} // namespace JADE_LIB

#endif // jade_privateH
