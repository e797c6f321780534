#ifndef HM_TimeQuadratureH
#define HM_TimeQuadratureH

namespace HYGRION_MODEL {

/*! The highest order of the backward differentiation formulas of the integrators (CVODE's). */
const unsigned int TIME_QUADRATURE_MAX_ORDER = 5;

/*! The step of a time integral Q(t) of a value F that the backward differentiation formula of
	order q takes for Q' = F, as the integrator takes it for its states: the polynomial of degree q
	through the integral at the new step end t_0 and at the q step ends before it, t_1 > t_2 > ...,
	whose slope at t_0 is the value F_0 there. A balance of the states (their content changes by
	the fluxes through the boundary) then holds for these integrals too, which the trapezoid rule
	misses by the error of its own quadrature over steps that vary by orders of magnitude.

		Q_0 - Q_1 = fluxWeight * F_0 + sum over j = 2..q of historyWeight[j] * (Q_j - Q_1)

	Order 1 is the rectangle rule with the step's end value.
*/
struct TimeQuadratureStep {
	/*! Sets the weights for the step ends times[0] = t_0 > times[1] > ... > times[q], q from 1
		to TIME_QUADRATURE_MAX_ORDER.
	*/
	void setup(const double * times, unsigned int q);
	/*! The weights w[j], j = 1..q, of the integral at t within [t_1, t_0] on the same polynomial:
		Q(t) - Q_0 = sum over j = 1..q of w[j] * (Q_j - Q_0). w[0] is set to 0.
	*/
	void interpolationWeights(double t, double * w) const;

	/*! The order q; 0 before setup(). */
	unsigned int	m_order = 0;
	/*! The step ends t_0 ... t_q. */
	double			m_times[TIME_QUADRATURE_MAX_ORDER + 1] = {};
	/*! The weight of F_0. */
	double			m_fluxWeight = 0;
	/*! The weights of Q_j - Q_1, j = 2..q (0 and 1 unused). */
	double			m_historyWeights[TIME_QUADRATURE_MAX_ORDER + 1] = {};
};

} // namespace HYGRION_MODEL

#endif // HM_TimeQuadratureH
