#ifndef KOR_ScalarFunctionH
#define KOR_ScalarFunctionH

#include <cmath>

namespace KOR {

/*! Interface of a real function of one variable.

	Material functions derive from it; LinearSpline::generate() samples it.
*/
class ScalarFunction {
public:
	virtual ~ScalarFunction() = default;

	/*! The function value at x. */
	virtual double operator()(double x) const = 0;

	/*! The derivative at x. By default the backward difference quotient
		(f(x - h) - f(x)) / ((x - h) - x) with h = 1e-8*|x|, or h = 1e-8 when that is 0.
		The denominator is the step as it is represented, not h itself.
	*/
	virtual double df(double x) const {
		double h = 1e-8 * std::fabs(x);
		if (h == 0)
			h = 1e-8;
		const double xh = x - h;
		return ((*this)(xh) - (*this)(x)) / (xh - x);
	}
};

} // namespace KOR

#endif // KOR_ScalarFunctionH
