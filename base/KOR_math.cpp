/*
 * Backs the inlined checks with helpers that build the exception text, and adds numeric utilities.
 * The helpers only throw, with the function's name as the second exception argument. meanDeg()
 * relies on f_atan2() for the quadrant; nothing else here depends on call order.
 */
#include "KOR_math.h"

#include <limits>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"

namespace KOR {

namespace {
const double PI = 3.141592653589793;
} // namespace

namespace detail {

void throw_pow_negative_base(double base, bool intExponent) {
	throw Exception(FormatString(intExponent ? "Negative base in power function, base = %1."
											 : "Negative base in power function, base = %1").arg(base),
					"[KOR::f_pow]");
}

void throw_pow_large_exponent(double exponent, bool intExponent) {
	throw Exception(FormatString(intExponent ? "Exponent too large in power function, exponent = %1."
											 : "Exponent too large in power function, exponent = %1").arg(exponent),
					"[KOR::f_pow]");
}

void throw_pow10_large_exponent(double x) {
	throw Exception(FormatString("Exponent too large in power function, exponent = %1").arg(x), "[KOR::f_pow10]");
}

void throw_log_argument(double x, const char * functionId) {
	throw Exception(FormatString("Negative or zero value in log function, x = %1").arg(x), functionId);
}

void throw_sqrt_argument(double x) {
	throw Exception(FormatString("Negative value in sqrt function, x = %1").arg(x), "[KOR::f_sqrt]");
}

} // namespace detail


double error_function(double x) {
	// Abramowitz and Stegun, formula 7.1.25
	const double a = std::fabs(x);
	const double t = 1 / (1 + 0.47047 * a);
	const double c = (0.3480242 * t - 0.0958798 * t * t + 0.7478556 * t * t * t) * std::exp(-a * a);
	// At zero t is 1 and the coefficients sum to 1, so 1 - c could leave a rounding residue; this
	// returns exact zero.
	if (x == 0)
		return 0;
	return (x < 0) ? -(1 - c) : (1 - c);
}


void min_max_values(const std::vector<double> & values, double & min, double & max) {
	min = std::numeric_limits<double>::max();
	max = -std::numeric_limits<double>::max();
	for (double v : values) {
		if (v < min)
			min = v;
		// Not an else branch: the first number must set both limits, so {5} gives 5 and 5.
		if (v > max)
			max = v;
	}
}


double f_atan2(double x, double y) {
	if (x > 0)
		return std::atan(y / x);
	// atan() covers only the right half-plane, so half a turn is added or subtracted: (-1, -1)
	// gives PI/4 - PI = -3/4 PI.
	if (x < 0)
		return (y >= 0) ? std::atan(y / x) + PI : std::atan(y / x) - PI;
	if (x == 0) {
		if (y > 0)
			return PI / 2;
		if (y < 0)
			return -PI / 2;
		return 0;
	}
	return 0;	// NaN
}


// Averages unit vectors, not angles, so 350 and 30 give 10 instead of 190. For opposite directions
// the vectors nearly cancel and rounding decides the result.
double meanDeg(double a, double b) {
	const double ar = a * PI / 180;
	const double br = b * PI / 180;
	const double x = (std::cos(ar) + std::cos(br)) / 2;
	const double y = (std::sin(ar) + std::sin(br)) / 2;
	double angle = f_atan2(x, y) * 180 / PI;
	if (angle < 0)
		angle += 360;
	return angle;
}

} // namespace KOR
