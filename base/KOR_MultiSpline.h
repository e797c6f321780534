#ifndef KOR_MultiSplineH
#define KOR_MultiSplineH

#include <utility>
#include <vector>

#include "KOR_LinearSpline.h"

namespace KOR {

/*! The base library's global tolerance for comparisons of doubles. */
constexpr double NEAR_ZERO = 1e-10;

/*! A function of two variables given as a family of linear splines: one spline over x for
	each value of a parameter p.

	A value at (p, x) evaluates the splines of the two tabulated parameter values that enclose p
	and interpolates linearly in p; at (within NEAR_ZERO), below or above the tabulated values a
	single spline is used. Each spline continues its own x range as its extrapolation setting
	says.
*/
class MultiSpline {
public:
	/*! No parameter values, no splines. */
	MultiSpline() = default;

	/*! Takes the parameter values (strictly increasing) and appends one spline per (x, y) curve,
		made with LinearSpline::setValues(). Meant for a new multi spline with one curve per
		parameter value. Passes on the exceptions of setValues(); the curves before the failing
		one stay appended.
	*/
	void set(std::vector<double> values, const std::vector<std::pair<std::vector<double>, std::vector<double> > > & curves);

	/*! Positions (i, j) of the parameter values to use for p; i == j when one spline is used.
		A p within NEAR_ZERO of zero selects the first spline.
	*/
	std::pair<unsigned int, unsigned int> indexArea(double p) const;

	/*! The value at (p, x). Throws KOR::Exception when there are no parameter values or not
		one spline per parameter value.
	*/
	double value(double p, double x) const;

	/*! The parameter values, strictly increasing. */
	std::vector<double>			m_values;
	/*! One made spline per parameter value. */
	std::vector<LinearSpline>	m_splines;
};

} // namespace KOR

#endif // KOR_MultiSplineH
