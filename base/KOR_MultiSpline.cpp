/*
 * Evaluates a family of splines over x, one for each tabulated value of p. set() fills two vectors
 * matched by position. indexArea() turns p into one or two positions, and value() evaluates those
 * splines and blends two results linearly in p.
 */
#include "KOR_MultiSpline.h"

#include <algorithm>

#include "KOR_Exception.h"

namespace KOR {

void MultiSpline::set(std::vector<double> values,
					  const std::vector<std::pair<std::vector<double>, std::vector<double> > > & curves)
{
	m_values.swap(values);
	for (const auto & curve : curves) {
		m_splines.push_back(LinearSpline());
		m_splines.back().setValues(curve.first, curve.second);
	}
}


std::pair<unsigned int, unsigned int> MultiSpline::indexArea(double p) const {
	typedef std::pair<unsigned int, unsigned int> Area;
	const std::size_t n = m_values.size();
	if (n == 0 || p < m_values[0])
		return Area(0, 0);
	if (p >= -NEAR_ZERO && p <= NEAR_ZERO)
		return Area(0, 0);
	const double vLast = m_values[n-1];
	if (p > vLast || (p <= vLast + NEAR_ZERO && vLast <= p + NEAR_ZERO))
		return Area(static_cast<unsigned int>(n-1), static_cast<unsigned int>(n-1));
	for (std::size_t i = 0; i < n; ++i)
		if (p <= m_values[i] + NEAR_ZERO && p + NEAR_ZERO >= m_values[i])
			return Area(static_cast<unsigned int>(i), static_cast<unsigned int>(i));
	// Matches within the tolerance have returned already, so p lies strictly between two entries
	// and k is the upper one.
	const unsigned int k = static_cast<unsigned int>(std::lower_bound(m_values.begin(), m_values.end(), p) - m_values.begin());
	if (k == 0)	// only a NaN gets here
		return Area(0, 0);
	return Area(k - 1, k);
}


double MultiSpline::value(double p, double x) const {
	if (m_values.empty() || m_splines.size() != m_values.size())
		throw Exception("Multi spline not properly initialized!", "[MultiSpline::value]");
	const std::pair<unsigned int, unsigned int> area = indexArea(p);
	const unsigned int i = area.first, j = area.second;
	if (i == j)
		return m_splines[i].value(x);
	const double a = m_splines[i].value(x);
	const double b = m_splines[j].value(x);
	// With parameter values 10 and 20, a = 1, b = 5 and p = 12.5 this gives 5 - 4 / 10 * 7.5 = 2.
	return b - (b - a) / (m_values[j] - m_values[i]) * (m_values[j] - p);
}

} // namespace KOR
