/*! \file HYGRION_DiscStepLists.cpp
	Step lists for one column, row or slice of the construction grid: equidistant lists,
	incremental and analytical (tanh) stretched lists, single- and double-sided, and the
	repair of steps that are wider than a maximum.
*/

#include "HYGRION_Disc.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace HYGRION {

namespace {

/*! Largest number of steps a list of one element may hold. */
const double MAX_STEP_COUNT = 1e9;

/*! Sum of steps[0] .. steps[n-1] in index order. */
double sumOf(const std::vector<double> & steps, std::size_t n) {
	double s = 0;
	for (std::size_t i = 0; i < n; ++i)
		s += steps[i];
	return s;
}

/*! Makes the list add up to 'width' when summed in index order.

	With 'recompute' the last step is first set to width minus the sum of the others. Where
	rounding keeps the sum from reproducing the width, the last step is moved by one unit
	in the last place; when no such value exists (the sum of the others lies half-way
	between the neighbours of the width's offsets), the step before it is changed so that
	the sum of the others moves to its next representable value, and the last step again.
*/
void closeSum(std::vector<double> & steps, double width, bool recompute) {
	const std::size_t n = steps.size();
	if (n == 0)
		return;
	if (n == 1) {
		steps[0] = width;
		return;
	}
	if (recompute)
		steps[n - 1] = width - sumOf(steps, n - 1);
	const double original = steps[n - 2];
	const double prefix = sumOf(steps, n - 2);
	const double start = sumOf(steps, n - 1);
	double up = start;
	double down = start;
	double others = start;
	// a few attempts are always enough; the bound only guards against the impossible
	for (int attempt = 0; attempt < 16; ++attempt) {
		const double last = width - others;
		for (double candidate : { steps[n - 1], last, std::nextafter(last, HUGE_VAL), std::nextafter(last, -HUGE_VAL) }) {
			if (others + candidate == width) {
				steps[n - 1] = candidate;
				return;
			}
		}
		steps[n - 1] = last;
		// move the sum of the others to one of its next representable values, alternately
		// above and below, through the step before the last one
		double & target = (attempt % 2 == 0) ? up : down;
		target = std::nextafter(target, (attempt % 2 == 0) ? HUGE_VAL : -HUGE_VAL);
		steps[n - 2] = target - prefix;
		others = prefix + steps[n - 2];
	}
	steps[n - 2] = original;
	steps[n - 1] = width - sumOf(steps, n - 1);
}


/*! Throws unless the element width is a finite number. */
void checkWidth(double width, const char * funcId) {
	if (!std::isfinite(width))
		throw KOR::Exception(KOR::FormatString("Invalid element width %1.").arg(width), funcId);
}

/*! Throws unless 'stepWidth' is a finite number greater than 0. */
void checkStepWidth(double stepWidth, const char * funcId) {
	if (!(stepWidth > 0) || !std::isfinite(stepWidth))
		throw KOR::Exception(KOR::FormatString("Invalid step width %1, must be greater than 0.").arg(stepWidth), funcId);
}

/*! Throws unless 'maxWidth' is a finite number greater than 0. */
void checkMaxWidth(double maxWidth, const char * funcId) {
	if (!(maxWidth > 0) || !std::isfinite(maxWidth))
		throw KOR::Exception(KOR::FormatString("Invalid maximum step width %1, must be greater than 0.").arg(maxWidth), funcId);
}

/*! Throws unless 'growth' is a finite number of at least 1. */
void checkGrowth(double growth, const char * funcId) {
	if (!(growth >= 1) || !std::isfinite(growth))
		throw KOR::Exception(KOR::FormatString("Invalid growth factor %1, must be at least 1.").arg(growth), funcId);
}

/*! Throws unless 'delta' is a finite number greater than 0. */
void checkDelta(double delta, const char * funcId) {
	if (!(delta > 0) || !std::isfinite(delta))
		throw KOR::Exception(KOR::FormatString("Invalid stretching parameter %1, must be greater than 0.").arg(delta), funcId);
}

/*! Throws when 'count' steps (a double, possibly infinite) are too many for one element. */
void checkCount(double count, double width, const char * funcId) {
	if (!(count <= MAX_STEP_COUNT))
		throw KOR::Exception(KOR::FormatString("Too many steps for an element of width %1 (more than 1000000000).")
							 .arg(width), funcId);
}

/*! Rounds a non-negative count to the nearest integer (halves up) as unsigned; see n_singleSided(). */
unsigned int roundedCount(double x) {
	const double n = std::floor(x + 0.5);
	if (!(n >= 0))
		return 0;
	if (n >= 4294967295.0)
		return 4294967295u;
	return static_cast<unsigned int>(n);
}

/*! Turns an allocation failure into a KOR::Exception. */
KOR::Exception allocationError(const char * funcId) {
	return KOR::Exception("Not enough memory for the step list.", funcId);
}

} // namespace


double atanh(double x) {
	return 0.5*std::log((1 + x)/(1 - x));
}


double s_singleSided(double xi, double delta) {
	return 1 + std::tanh(delta*(xi - 1))/std::tanh(delta);
}


unsigned int n_singleSided(double delta, double rho) {
	return roundedCount(1/(HYGRION::atanh(std::tanh(delta)*(rho - 1))/delta + 1));
}


double s_doubleSided(double xi, double delta, double A) {
	const double u = 0.5*(1 + std::tanh(2*delta*(xi - 0.5))/std::tanh(delta));
	return u/((1 - A*A)*u + A*A);
}


unsigned int n_doubleSided(double delta, double rho) {
	return roundedCount(1/(HYGRION::atanh(std::tanh(delta)*(2*rho - 1))/(2*delta) + 0.5));
}


void maxGridFix(std::vector<double> & steps, double maxWidth) {
	const char * const FUNC_ID = "[maxGridFix]";
	if (steps.empty())
		return;
	checkMaxWidth(maxWidth, FUNC_ID);
	std::size_t f = steps.size();
	std::size_t l = 0;
	for (std::size_t i = 0; i < steps.size(); ++i) {
		if (steps[i] > maxWidth) {
			if (f == steps.size())
				f = i;
			l = i;
		}
	}
	if (f == steps.size())
		return;

	double S = 0;
	double n = 0;
	double u = 0;
	auto measureRun = [&]() {
		S = 0;
		for (std::size_t i = f; i <= l; ++i)
			S += steps[i];
		n = std::ceil(S/maxWidth);
		u = S/n;
	};
	measureRun();
	// take in one neighbour on each side that is wider than the new steps would be
	const std::size_t lastIdx = steps.size() - 1;
	if (f > 0 && steps[f - 1] > u) {
		--f;
		if (l != lastIdx && steps[l + 1] > u)
			++l;
		measureRun();
	}
	else if (l != lastIdx && steps[l + 1] > u) {
		++l;
		measureRun();
	}
	checkCount(n, S, FUNC_ID);

	try {
		const std::size_t count = static_cast<std::size_t>(n);
		std::vector<double> result;
		result.reserve(steps.size() - (l - f + 1) + count);
		result.insert(result.end(), steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(f));
		result.insert(result.end(), count - 1, u);
		result.push_back(S - (n - 1)*u);
		result.insert(result.end(), steps.begin() + static_cast<std::ptrdiff_t>(l + 1), steps.end());
		steps.swap(result);
	}
	catch (std::bad_alloc &) {
		throw allocationError(FUNC_ID);
	}
}


namespace {

/*! 'n' equal steps that add up to 'width' exactly; the count is checked first. */
void equalSteps(double width, double n, const char * funcId, std::vector<double> & steps) {
	checkCount(n, width, funcId);
	try {
		std::vector<double> result(static_cast<std::size_t>(n), width/n);
		closeSum(result, width, true);
		steps.swap(result);
	}
	catch (std::bad_alloc &) {
		throw allocationError(funcId);
	}
}

} // namespace


void Disc::calcEquidistantSteps(double width, double stepWidth, std::vector<double> & steps) {
	const char * const FUNC_ID = "[Disc::calcEquidistantSteps]";
	checkStepWidth(stepWidth, FUNC_ID);
	if (width <= stepWidth) {
		steps.assign(1, width);
		return;
	}
	checkWidth(width, FUNC_ID);
	equalSteps(width, std::floor(width/stepWidth + 0.5), FUNC_ID, steps);
}


void Disc::calcVariableSteps(double width, mode_t mode, double minWidth, double maxWidth,
							 double stretch, bool incremental, std::vector<double> & steps)
{
	const char * const FUNC_ID = "[Disc::calcVariableSteps]";
	if (width <= minWidth || mode == MODE_NONE) {
		steps.assign(1, width);
		return;
	}
	if (minWidth > width/3) {
		const double third = width/3;
		steps.assign(2, third);
		steps.push_back(width - 2*third);
		closeSum(steps, width, false);
		return;
	}
	// stretch parameters come from outside: reject what would loop without end
	checkWidth(width, FUNC_ID);
	checkStepWidth(minWidth, FUNC_ID);
	checkMaxWidth(maxWidth, FUNC_ID);
	if (incremental)
		checkGrowth(stretch, FUNC_ID);
	else
		checkDelta(stretch, FUNC_ID);

	// a maximum not above the minimum leaves no room for growing steps: equal steps, as few as
	// keep each within the maximum (the quotient is allowed its last bits of rounding, so that
	// 0.2 m in steps of 0.01 m gives 20 steps, not 21)
	if (maxWidth <= minWidth) {
		equalSteps(width, std::max(1.0, std::ceil(width / maxWidth * (1 - 1e-12))), FUNC_ID, steps);
		return;
	}

	std::vector<double> result;
	switch (mode) {
		case MODE_LOWER_SIDE :
		case MODE_UPPER_SIDE :
			if (incremental)
				singleSidedDisc(width, minWidth, stretch, result);
			else
				singleSidedDiscAnalytical(width, minWidth, stretch, result);
			if (mode == MODE_UPPER_SIDE)
				std::reverse(result.begin(), result.end());
			break;
		default :
			if (incremental)
				doubleSidedDisc(width, minWidth, stretch, result);
			else
				doubleSidedDiscAnalytical(width, minWidth, stretch, result);
	}
	maxGridFix(result, maxWidth);
	closeSum(result, width, false);
	steps.swap(result);
}


void Disc::singleSidedDisc(double width, double firstWidth, double growth, std::vector<double> & steps) {
	const char * const FUNC_ID = "[Disc::singleSidedDisc]";
	checkStepWidth(firstWidth, FUNC_ID);
	if (width < 3*firstWidth)
		throw KOR::Exception("Minimum step size is too large, must be smaller than minimum element width / 3.",
							 "[Disc::doubleSidedDisc]");
	checkWidth(width, FUNC_ID);
	checkGrowth(growth, FUNC_ID);
	// every step is at least 'firstWidth' wide
	checkCount(width/firstWidth, width, FUNC_ID);

	try {
		std::vector<double> result;
		double rest = width;
		double s = firstWidth;
		while (rest > s) {
			result.push_back(s);
			rest -= s;
			s *= growth;
		}
		if (rest != 0) {
			// share the remainder with the last steps that are wider than the shares would be
			double h = rest/2;
			std::size_t e = 0;
			while (e < result.size() && result[result.size() - 1 - e] > h) {
				rest += result[result.size() - 1 - e];
				++e;
				h = rest/(e + 2);
			}
			std::fill(result.end() - static_cast<std::ptrdiff_t>(e), result.end(), h);
			result.push_back(h);
			result.push_back(h);
		}
		closeSum(result, width, true);
		steps.swap(result);
	}
	catch (std::bad_alloc &) {
		throw allocationError(FUNC_ID);
	}
}


void Disc::doubleSidedDisc(double width, double firstWidth, double growth, std::vector<double> & steps) {
	const char * const FUNC_ID = "[Disc::doubleSidedDisc]";
	checkStepWidth(firstWidth, FUNC_ID);
	if (3*firstWidth > width)
		throw KOR::Exception("Minimum step size is too large, must be smaller than minimum element width / 3.", FUNC_ID);
	checkWidth(width, FUNC_ID);
	checkGrowth(growth, FUNC_ID);
	checkCount(width/firstWidth, width, FUNC_ID);

	try {
		std::vector<double> left;
		std::vector<double> middle;
		double rest = width;
		double s = firstWidth;
		for (;;) {
			if (s > rest - 2*s) {
				// the middle left over is narrower than three steps
				const double t = rest/3;
				if (!left.empty() && 1.00001*t < left.back())
					middle.assign(2, rest/2);
				else
					middle.assign(3, t);
				break;
			}
			left.push_back(s);
			rest -= 2*s;
			s *= growth;
			if (rest <= 2*s) {
				const double h = rest/2;
				if (1.00001*h < left.back())
					middle.assign(1, rest);
				else
					middle.assign(2, h);
				break;
			}
		}
		std::vector<double> result;
		result.reserve(2*left.size() + middle.size());
		result.insert(result.end(), left.begin(), left.end());
		result.insert(result.end(), middle.begin(), middle.end());
		result.insert(result.end(), left.rbegin(), left.rend());
		closeSum(result, width, true);
		steps.swap(result);
	}
	catch (std::bad_alloc &) {
		throw allocationError(FUNC_ID);
	}
}


namespace {

/*! Steps between the positions width*s((i+1)/n) for i = 0 .. n-2, closed by the last step. */
template <typename StretchFn>
void analyticalSteps(double width, unsigned int n, StretchFn s, std::vector<double> & steps, const char * funcId) {
	checkCount(n, width, funcId);
	try {
		std::vector<double> result;
		result.reserve(std::max(n, 1u));
		double previous = 0;
		for (unsigned int i = 0; i + 1 < n; ++i) {
			const double p = width*s(double(i + 1)/n);
			result.push_back(p - previous);
			previous = p;
		}
		result.push_back(0);
		closeSum(result, width, true);
		steps.swap(result);
	}
	catch (std::bad_alloc &) {
		throw allocationError(funcId);
	}
}

} // namespace


void Disc::singleSidedDiscAnalytical(double width, double firstWidth, double delta, std::vector<double> & steps) {
	const char * const FUNC_ID = "[Disc::singleSidedDiscAnalytical]";
	checkWidth(width, FUNC_ID);
	checkStepWidth(firstWidth, FUNC_ID);
	checkDelta(delta, FUNC_ID);
	unsigned int n = n_singleSided(delta, firstWidth/width);
	if (n < 3)
		n = 3;
	analyticalSteps(width, n, [delta](double xi) { return s_singleSided(xi, delta); }, steps, FUNC_ID);
}


void Disc::doubleSidedDiscAnalytical(double width, double firstWidth, double delta, std::vector<double> & steps) {
	const char * const FUNC_ID = "[Disc::doubleSidedDiscAnalytical]";
	checkWidth(width, FUNC_ID);
	checkStepWidth(firstWidth, FUNC_ID);
	checkDelta(delta, FUNC_ID);
	// no lower bound: for firstWidth <= width/3 the count is at least 2; fewer gives one step
	const unsigned int n = n_doubleSided(delta, firstWidth/width);
	analyticalSteps(width, n, [delta](double xi) { return s_doubleSided(xi, delta, 1); }, steps, FUNC_ID);
}

} // namespace HYGRION
