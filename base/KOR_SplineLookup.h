#ifndef KOR_SplineLookupH
#define KOR_SplineLookupH

#include <cstddef>
#include <limits>
#include <vector>

#include "KOR_LinearSpline.h"

namespace KOR {

/*! A snapshot of a linear spline for the solver's inner loops: the same function as
	LinearSpline::value() (linear interpolation of the table, constant or linear continuation
	outside it), found in constant time.

	build() copies the table once at set-up and makes, per interval, its slope and the end point
	the interval is evaluated from; a uniform index over the table's own abscissa (one multiply
	and one truncation) gives the range of intervals that can hold an argument, and a short step
	to the right finds the interval itself (a halving search where a bucket spans more than a few
	intervals, as in tables much denser in one place than in another). value() allocates nothing,
	has no virtual call and may run concurrently on one look-up that nobody modifies.

	The result equals LinearSpline::value() to rounding: an interval is evaluated from its end
	point of smaller magnitude, y_b + (x - x_b) * slope, so that a table of one sign has no
	cancellation (relative difference to the two-weight form of LinearSpline::value() of a few
	units of the last place). The table's first point, the end point an interval is evaluated from
	and everything outside the table give exactly the values of LinearSpline::value().

	The look-up does not follow later changes of the spline: build it again after changing the
	spline's tables.
*/
class SplineLookup {
public:
	/*! Empty: value() throws. */
	SplineLookup() = default;

	/*! Copies the tables of spline and makes the look-up. The tables need not be made (the slopes
		of the spline are not used), but must form a spline: at least one point, x and y of equal
		length, x strictly increasing. Returns false, with an empty look-up, when they do not, and
		when a slope is not finite (an ordinate that is not finite, or abscissae so close that the
		slope overflows): such tables are left to the spline's own evaluation.
		Allocates: call at set-up only.
	*/
	bool build(const LinearSpline & spline);
	/*! Empty again (memory released). */
	void clear();

	/*! True when build() has not made a look-up. */
	bool empty() const { return m_points == 0; }
	/*! Number of points of the table. */
	std::size_t size() const { return m_points; }
	/*! Number of buckets of the index (0 for tables with fewer than two points). */
	std::size_t bucketCount() const { return m_bucketStart.empty() ? 0 : m_bucketStart.size() - 1; }

	/*! The interpolated value at x, continued outside the table as the spline's extrapolation
		setting said when the look-up was built. Throws KOR::Exception "Linear spline not properly
		initialized!" for an empty look-up, as LinearSpline::value() does for a spline without
		points.
	*/
	double value(double x) const;

private:
	/*! One interval (x_left, x_right] of the table. */
	struct Segment {
		/*! Right end of the interval. */
		double xRight;
		/*! The end point the value is computed from. */
		double xBase;
		double yBase;
		/*! (y_right - y_left) / (x_right - x_left). */
		double slope;
	};

	/*! Value at or left of the first point (also NaN and an empty look-up). */
	double left(double x) const;
	[[noreturn]] static void throwNotInitialized();

	/*! Intervals in table order. */
	std::vector<Segment>		m_segments;
	/*! Per bucket the first interval that can hold an argument of the bucket, then one entry
		more: the last interval that can hold an argument of the last bucket. Bucket b's
		arguments lie in the intervals m_bucketStart[b] to m_bucketStart[b+1].
	*/
	std::vector<unsigned int>	m_bucketStart;
	/*! NaN when empty: every argument then takes the path that throws. */
	double	m_xFirst = std::numeric_limits<double>::quiet_NaN();
	double	m_yFirst = 0;
	double	m_xLast = 0;
	double	m_yLast = 0;
	/*! Slopes of the first and last interval (the linear continuation). */
	double	m_slopeFirst = 0;
	double	m_slopeLast = 0;
	/*! Where the buckets begin, and buckets per unit of x. */
	double	m_bucketX0 = 0;
	double	m_bucketScale = 0;
	/*! Index of the last bucket. */
	double	m_lastBucket = 0;
	/*! Number of points; 0 when empty. */
	std::size_t	m_points = 0;
	/*! Linear continuation outside the table (never for a single point). */
	bool	m_linear = false;
};


inline double SplineLookup::value(double x) const {
	// written so that NaN goes to the first point, as in LinearSpline::value()
	if (!(x > m_xFirst))
		return left(x);
	if (x > m_xLast)
		return m_linear ? m_yLast + (x - m_xLast) * m_slopeLast : m_yLast;
	// here m_xFirst < x <= m_xLast: t is finite; rounded subtraction and multiplication are
	// monotonic, so the bucket never decreases with x
	const double t = (x - m_bucketX0) * m_bucketScale;
	const unsigned int b = static_cast<unsigned int>(t < m_lastBucket ? (t > 0 ? t : 0) : m_lastBucket);
	const Segment * seg = m_segments.data();
	std::size_t k = m_bucketStart[b];
	std::size_t len = m_bucketStart[b+1] - k;
	if (len > 4) {
		// the first interval in [k, k + len] whose right end is not less than x (the one at
		// k + len is); the halving step is a conditional move rather than a branch
		while (len > 1) {
			const std::size_t half = len / 2;
			k = seg[k + half - 1].xRight < x ? k + half : k;
			len -= half;
		}
	}
	// stops at interval m_bucketStart[b+1] at the latest
	while (x > seg[k].xRight)
		++k;
	return seg[k].yBase + (x - seg[k].xBase) * seg[k].slope;
}


inline double SplineLookup::left(double x) const {
	if (m_points == 0)
		throwNotInitialized();
	return m_linear ? m_yFirst + (x - m_xFirst) * m_slopeFirst : m_yFirst;
}


/*! The value of spline at x through its look-up, or through the spline itself when the look-up
	is empty (not built, or the tables do not form a spline).
*/
inline double lookupValue(const SplineLookup & lookup, const LinearSpline & spline, double x) {
	return lookup.empty() ? spline.value(x) : lookup.value(x);
}

} // namespace KOR

#endif // KOR_SplineLookupH
