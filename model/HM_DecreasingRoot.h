#ifndef HM_DecreasingRootH
#define HM_DecreasingRootH

#include <algorithm>
#include <cmath>
#include <limits>

namespace HYGRION_MODEL {

/*! How the search for the root of a decreasing function ended. */
enum RootSearchResult {
	/*! Found by Newton steps alone. */
	RS_NEWTON		= 0,
	/*! Found, with at least one split of the bracket. */
	RS_BISECTED		= 1,
	/*! No root found: a value that is not a number, a bracket that does not shrink, or the
		iteration limit. The root is not set.
	*/
	RS_FAILED		= 2
};

/*! Iteration limit of decreasingRoot(). Newton steps that halve at every step or splits of the
	bracket reach the tolerance of a double within about 64 values; a slope that misleads every
	Newton step alternates them with splits, about twice as many.
*/
const int DECREASING_ROOT_MAX_ITERATIONS = 200;

/*! The root of a strictly decreasing function f in the closed bracket [lo, hi] (lo <= hi),
	which must contain it, from the point x of the bracket where f has the value g and the slope
	'derivative'. f(x, derivative) returns the value at x and sets the slope there.

	Newton steps; where a step leaves the bracket, is no number, or is not shorter than half the
	step before it, the bracket is split instead (split(lo, hi) returns a point strictly inside
	(lo, hi)). Every value moves the end of its sign to its point. Found when a Newton step is not
	longer than absTol + relTol |x| (root x + step), where f is 0, or when the bracket is not
	wider than that and f changes its sign across it (root: its middle): f > 0 at its lower and
	f < 0 at its upper end, by the values that moved the ends there, or else by a value taken at
	an end that no value has moved (f 0 there is the root; a value of the other sign whose
	Newton step is within the tolerance makes that step's end the root: a bracket that rounding
	made narrower than the root's distance).

	Fails on a value of f that is no finite number, on a start or bracket ends that are none, on
	a split that does not lie strictly inside the bracket (the bracket would not shrink), on a
	narrow bracket across which f does not change its sign (it holds no root: the caller's
	bracket did not contain one) and after DECREASING_ROOT_MAX_ITERATIONS values; 'root' is left
	as it is then.
*/
template <typename Function, typename Split>
RootSearchResult decreasingRoot(const Function & f, double x, double g, double derivative, double lo, double hi,
								double absTol, double relTol, const Split & split, double & root)
{
	if (!std::isfinite(g) || !std::isfinite(x) || !std::isfinite(lo) || !std::isfinite(hi) || !(lo <= hi))
		return RS_FAILED;
	RootSearchResult found = RS_NEWTON;
	double previousStep = std::numeric_limits<double>::infinity();
	// whether a value of f has shown its sign at the end: positive at lo, negative at hi
	bool loSigned = x == lo && g > 0;
	bool hiSigned = x == hi && g < 0;
	for (int i = 0; i < DECREASING_ROOT_MAX_ITERATIONS; ++i) {
		if (g == 0) {
			root = x;
			return found;
		}
		const double tolerance = absTol + relTol * std::max(std::fabs(lo), std::fabs(hi));
		if (hi - lo <= tolerance) {
			// the middle is a root only where f changes its sign across the bracket; an end whose
			// sign no value has shown is evaluated
			for (int end = 0; end < 2; ++end) {
				if (end == 0 ? loSigned : hiSigned)
					continue;
				const double at = end == 0 ? lo : hi;
				double slope;
				const double value = f(at, slope);
				if (value == 0) {
					root = at;
					return found;
				}
				if (end == 0 ? value > 0 : value < 0)
					continue;
				// no sign change: a root only when the end lies within the tolerance of one by
				// its slope, as the bracket of a root narrower than a double's spacing gives it
				const double endStep = -value / slope;
				if (slope < 0 && std::isfinite(slope) && std::fabs(endStep) <= absTol + relTol * std::fabs(at)) {
					root = at + endStep;
					return found;
				}
				return RS_FAILED;
			}
			root = 0.5 * (lo + hi);
			return found;
		}
		const double step = -g / derivative;
		const double next = x + step;
		if (derivative < 0 && std::isfinite(derivative) && next >= lo && next <= hi
			&& std::fabs(step) < 0.5 * previousStep)
		{
			if (std::fabs(step) <= absTol + relTol * std::fabs(x)) {
				root = next;
				return found;
			}
			previousStep = std::fabs(step);
			x = next;
		}
		else {
			const double mid = split(lo, hi);
			if (!(mid > lo && mid < hi))
				return RS_FAILED;
			found = RS_BISECTED;
			previousStep = std::fabs(mid - x);
			x = mid;
		}
		g = f(x, derivative);
		if (!std::isfinite(g))
			return RS_FAILED;
		if (g > 0) {
			lo = x;
			loSigned = true;
		}
		else if (g < 0) {
			hi = x;
			hiSigned = true;
		}
	}
	return RS_FAILED;
}

} // namespace HYGRION_MODEL

#endif // HM_DecreasingRootH
