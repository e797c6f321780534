#ifndef KOR_mathH
#define KOR_mathH

#include <cmath>
#include <vector>

/*! \file KOR_math.h
	Checked math functions and small numeric utilities.

	The checked functions test their argument before calling the C library and throw
	KOR::Exception instead of returning an infinite or undefined number. All tests are
	ordered comparisons, so a NaN argument passes and gives the library's result.
	The success path is one or two comparisons and allocates nothing; messages are built
	only when a check fails. No function keeps state; all may run on any thread.
*/

namespace KOR {

namespace detail {
// Throwing paths, kept out of line so that the inlined checks stay small.
[[noreturn]] void throw_pow_negative_base(double base, bool intExponent);
[[noreturn]] void throw_pow_large_exponent(double exponent, bool intExponent);
[[noreturn]] void throw_pow10_large_exponent(double x);
[[noreturn]] void throw_log_argument(double x, const char * functionId);
[[noreturn]] void throw_sqrt_argument(double x);
} // namespace detail

/*! e raised to x; no check. */
inline double f_exp(double x) {
	return std::exp(x);
}

/*! base raised to exponent. Throws for base < 0, then for exponent > 50 ("[KOR::f_pow]").
	A zero base with a negative exponent gives infinity without error.
*/
inline double f_pow(double base, double exponent) {
	if (base < 0)
		detail::throw_pow_negative_base(base, false);
	if (exponent > 50)
		detail::throw_pow_large_exponent(exponent, false);
	return std::pow(base, exponent);
}

/*! base raised to an integer exponent, computed as f_pow() with the exponent as double;
	the same checks (the messages end with a full stop).
*/
inline double f_pow(double base, int exponent) {
	if (base < 0)
		detail::throw_pow_negative_base(base, true);
	if (exponent > 50)
		detail::throw_pow_large_exponent(exponent, true);
	return std::pow(base, static_cast<double>(exponent));
}

/*! 10 raised to x; throws for x > 50 ("[KOR::f_pow10]"). */
inline double f_pow10(double x) {
	if (x > 50)
		detail::throw_pow10_large_exponent(x);
	return std::pow(10.0, x);
}

/*! 10 raised to x as exp(x ln 10), with the rounding error of the product x ln 10 carried as a
	correction factor: within 2 ulp of std::pow(10.0, x) (relative 4.2e-16 over -25 <= x <= 12,
	checked in the tests) at about half its cost. For the per-element evaluation of logarithmic
	material tables; throws for x > 50 as f_pow10() does ("[KOR::f_pow10]").
*/
inline double f_exp10(double x) {
	if (x > 50)
		detail::throw_pow10_large_exponent(x);
	// ln 10 = LN10_HI + LN10_LO, LN10_HI the double nearest to ln 10
	const double LN10_HI = 2.302585092994045684;
	const double LN10_LO = -2.1707562233822494e-16;
	const double t = x * LN10_HI;
	// far below the smallest double (and -inf, NaN): no correction, which would be NaN there
	if (!(t > -746))
		return std::exp(t);
	const double error = std::fma(x, LN10_HI, -t) + x * LN10_LO;
	return std::exp(t) * (1 + error);
}

/*! Natural logarithm; throws for x <= 0 ("[KOR::f_log]"). */
inline double f_log(double x) {
	if (x <= 0)
		detail::throw_log_argument(x, "[KOR::f_log]");
	return std::log(x);
}

/*! Decadic logarithm; throws for x <= 0 ("[KOR::f_log10]"). */
inline double f_log10(double x) {
	if (x <= 0)
		detail::throw_log_argument(x, "[KOR::f_log10]");
	return std::log10(x);
}

/*! Square root; throws for x < 0 ("[KOR::f_sqrt]"). */
inline double f_sqrt(double x) {
	if (x < 0)
		detail::throw_sqrt_argument(x);
	return std::sqrt(x);
}

/*! Smooth step 3x² - 2x³: 0 at x = 0, 1 at x = 1, zero slope at both ends; not clamped. */
inline double scale(double x) {
	const double u = 1 - x;
	return (2 * u - 3) * u * u + 1;
}

/*! Smooth step of x/xmax, clamped: 0 for x <= 0, 1 for x >= xmax. */
inline double scale2(double x, double xmax) {
	if (x <= 0)
		return 0;
	if (x >= xmax)
		return 1;
	const double u = 1 - x / xmax;
	return 1 + u * u * (2 * u - 3);
}

/*! The value between two directions a and b (angles, one full turn being 'fullTurn', e.g. 360
	for degrees) at the weight w (0 gives a, 1 gives b), taken along the shorter arc: when both
	lie within [0, fullTurn] and more than half a turn apart, b is taken one turn nearer to a,
	and the result is moved back by one turn into [0, fullTurn) (fullTurn itself only where a
	tiny negative value rounds up to it). 350 and 10 degrees give 0 at
	w = 0.5 and 355 at w = 0.25 (not 180 and 265, which would turn the wind around).
	Otherwise the plain linear value (1 - w) a + w b, bit for bit: directions at most half a
	turn apart (so exactly opposite directions, such as 90 and 270 degrees, pass through
	(a + b) / 2, as a plain interpolation does; opposite means within a relative 1e-12 of half
	a turn, so that rounded converted values count too), and values outside [0, fullTurn] such as
	missing-value markers or NaN.
	Allocates nothing.
*/
inline double interpolateDirection(double a, double b, double w, double fullTurn) {
	if (a >= 0 && a <= fullTurn && b >= 0 && b <= fullTurn) {
		// exactly opposite directions stay opposite after a conversion of units that rounds
		const double half = 0.5 * fullTurn * (1 + 1e-12);
		if (b - a > half || a - b > half) {
			const double nearB = b > a ? b - fullTurn : b + fullTurn;
			double v = (1 - w) * a + w * nearB;
			if (v < 0)
				v += fullTurn;
			else if (v >= fullTurn)
				v -= fullTurn;
			return v;
		}
	}
	return (1 - w) * a + w * b;
}

/*! Approximation of erf(x) (rational approximation, absolute error below 2.5e-5). */
double error_function(double x);

/*! Smallest and largest element; NaN elements are skipped. An empty vector leaves
	min at the largest finite double and max at its negative.
*/
void min_max_values(const std::vector<double> & values, double & min, double & max);

/*! Angle of the vector (x, y) in radians, in (-pi, pi]. Note the argument order:
	x (the cosine-like component) first. A NaN x gives 0.
*/
double f_atan2(double x, double y);

/*! Mean of two directions in degrees, in [0, 360]. */
double meanDeg(double a, double b);

} // namespace KOR

#endif // KOR_mathH
