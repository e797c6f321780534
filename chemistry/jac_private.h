#ifndef jac_privateH
#define jac_privateH

#include <array>
#include <cstddef>
#include <string>

/*! \file jac_private.h
	Functions shared by the records of the activity model (namespace JAC_LIB): the temperature
	function of the parameters, Pitzer's g, g' and J functions, and the word and number
	reading of the record texts (also used by the density model).
*/

namespace JAC_LIB {

/*! Six coefficients c0 to c5 of the temperature function T_polynom(). */
using TPolynom = std::array<double, 6>;

/*! Reference temperature of the temperature functions, in K. */
inline constexpr double T_REF = 298.15;

/*! The temperature function of every parameter (T in K, 'coeffs' six consecutive doubles):
	c0 + c1 (1/T - 1/298.15) + c2 ln(T/298.15) + c3 (T - 298.15) + c4 (T^2 - 298.15^2)
	(the last difference as (T - 298.15)(T + 298.15), exactly 0 at the reference)
	+ c5 ln(T - 225). The last term is added only when c5 is not 0, so that sets without it
	stay finite at the lowest accepted temperature of 225 K.
*/
double T_polynom(double T, const double * coeffs);

/*! Pitzer's g(x) = 2 (1 - (1 + x) e^-x) / x^2; exactly 0 for x = 0 (not the limit 1). */
double g(double x);

/*! Pitzer's g'(x) = 2 ((1 + x + x^2/2) e^-x - 1) / x^2; exactly 0 for x = 0. */
double dg(double x);

/*! The unsymmetrical-mixing integral J(x) and its derivative J'(x), from Harvie's
	Chebyshev series (one coefficient set for x < 1, one for x >= 1). x > 0.
*/
void calculateJfuncs(double x, double & J, double & Jprime);

// *** Reading record texts ***

/*! True for the white space of record texts: blank, tab, line feed, carriage return,
	vertical tab, form feed.
*/
inline bool isRecordSpace(char c) {
	return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/*! True when the text holds only blanks, tabs and line breaks (or nothing). */
bool isBlankText(const std::string & text);

/*! Reads the next white-space separated word of 'text' from position 'pos' on into 'word'
	and moves 'pos' behind it. False (word unchanged) when no word is left.
*/
bool nextWord(const std::string & text, std::size_t & pos, std::string & word);

/*! The whole word as one finite double (the suite's number reader, KOR_NumberText.h: "C"
	notation, an optional sign); false otherwise.
*/
bool toDouble(const std::string & word, double & value);
/*! The whole word as a signed 32-bit integer in digits (an optional sign); false otherwise. */
bool toInt(const std::string & word, int & value);
/*! The whole word as an unsigned 32-bit integer (no sign); false otherwise. */
bool toUnsigned(const std::string & word, unsigned int & value);

/*! Reads 'count' numbers as successive words of 'text' from 'pos' on into 'values';
	false when one is missing or not a number (the values read so far are written).
*/
bool readNumbers(const std::string & text, std::size_t & pos, double * values, std::size_t count);

} // namespace JAC_LIB

#endif // jac_privateH
