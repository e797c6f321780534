#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "HM_TimeQuadrature.h"

using namespace HYGRION_MODEL;

namespace {

/*! A polynomial of degree q with coefficients 1, -2, 3, ... scaled by the time scale 'tau', and
	its slope.
*/
double poly(double t, unsigned int q, double tau) {
	double v = 0, p = 1;
	for (unsigned int k = 0; k <= q; ++k, p *= t / tau)
		v += (k % 2 == 0 ? 1.0 : -2.0) * (k + 1) * p;
	return v;
}

double polySlope(double t, unsigned int q, double tau) {
	double v = 0, p = 1;
	for (unsigned int k = 1; k <= q; ++k, p *= t / tau)
		v += (k % 2 == 0 ? 1.0 : -2.0) * (k + 1) * k * p / tau;
	return v;
}

} // namespace


// A formula of order q takes a polynomial of degree q whole: from its slope at the new step end
// and its values at the q step ends before, it gives its value at the new end, and within the
// last step its values there; on steps of one size and on steps that grow and shrink by orders of
// magnitude (as the integrator's do where a layer first wets).
TEST(TimeQuadratureStep, TakesAPolynomialOfItsDegreeWhole) {
	const std::vector<std::vector<double> > GRIDS = {
		{ 6, 5, 4, 3, 2, 1 },						// steps of 1 s
		{ 100.001, 100, 99.9, 90, 50, 49.999 },		// 1 ms to 40 s
		{ 3600, 1800.5, 1800, 1799.99, 1000, 10 },	// 10 ms to 30 min
	};
	for (const std::vector<double> & times : GRIDS)
		for (unsigned int q = 1; q <= TIME_QUADRATURE_MAX_ORDER; ++q) {
			SCOPED_TRACE(::testing::Message() << "order " << q << ", step " << times[1] << " to " << times[0] << " s");
			const double tau = times[0] - times[q];
			// step ends 10 ms apart within 30 min weigh the rounding of the values by 1e4 and more
			double largest = 0;
			for (unsigned int j = 0; j <= q; ++j)
				largest = std::max(largest, std::fabs(poly(times[j], q, tau)));
			const double tolerance = 1e-6 * largest;
			TimeQuadratureStep step;
			step.setup(times.data(), q);
			ASSERT_EQ(step.m_order, q);
			double value = step.m_fluxWeight * polySlope(times[0], q, tau);
			for (unsigned int j = 2; j <= q; ++j)
				value += step.m_historyWeights[j] * (poly(times[j], q, tau) - poly(times[1], q, tau));
			const double exact = poly(times[0], q, tau) - poly(times[1], q, tau);
			EXPECT_NEAR(value, exact, tolerance);
			if (q == 1) {
				EXPECT_DOUBLE_EQ(step.m_fluxWeight, times[0] - times[1]);	// the rectangle rule
			}

			// within the last step (and at its ends)
			for (double share : { 0.0, 0.3, 0.999, 1.0 }) {
				const double t = times[1] + share * (times[0] - times[1]);
				double w[TIME_QUADRATURE_MAX_ORDER + 1];
				step.interpolationWeights(t, w);
				EXPECT_EQ(w[0], 0);
				double at = poly(times[0], q, tau);
				for (unsigned int j = 1; j <= q; ++j)
					at += w[j] * (poly(times[j], q, tau) - poly(times[0], q, tau));
				EXPECT_NEAR(at, poly(t, q, tau), tolerance) << "at " << t << " s";
			}
		}
}


// A constant flux over any steps: every formula gives the rectangle, F times the step.
TEST(TimeQuadratureStep, ConstantFluxGivesTheRectangle) {
	const double times[] = { 10, 9.5, 7, 6.999, 2, 0 };
	for (unsigned int q = 1; q <= TIME_QUADRATURE_MAX_ORDER; ++q) {
		TimeQuadratureStep step;
		step.setup(times, q);
		// Q = 3 t: Q_j - Q_1 = 3 (t_j - t_1)
		double value = step.m_fluxWeight * 3;
		for (unsigned int j = 2; j <= q; ++j)
			value += step.m_historyWeights[j] * 3 * (times[j] - times[1]);
		EXPECT_NEAR(value, 3 * 0.5, 1e-12) << "order " << q;
	}
}
