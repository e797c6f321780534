#include "KOR_SplineLookup.h"

#include <algorithm>
#include <cmath>

#include "KOR_Exception.h"

namespace KOR {

namespace {

/*! Buckets per interval at most: more would only make the index larger than the table. */
const std::size_t MAX_BUCKETS_PER_INTERVAL = 4;

} // namespace


bool SplineLookup::build(const LinearSpline & spline) {
	clear();
	const std::vector<double> & x = spline.m_x;
	const std::vector<double> & y = spline.m_y;
	const std::size_t n = x.size();
	// the index holds interval numbers as unsigned int
	if (n == 0 || y.size() != n || n > (std::size_t(1) << 30))
		return false;
	for (std::size_t i = 0; i + 1 < n; ++i) {
		// written so that a NaN fails the test as well
		if (!(x[i] < x[i+1]))
			return false;
	}

	std::vector<Segment> segments;
	std::vector<unsigned int> bucketStart;
	segments.reserve(n - 1);
	for (std::size_t i = 1; i < n; ++i) {
		Segment s;
		s.xRight = x[i];
		// the same expression as the spline's slopes
		s.slope = (y[i] - y[i-1]) / (x[i] - x[i-1]);
		// from the end of smaller magnitude: within a table of one sign the value then grows away
		// from the base and nothing cancels; a tie takes the right end
		if (!std::isfinite(s.slope))
			return false;
		const std::size_t b = std::fabs(y[i-1]) < std::fabs(y[i]) ? i - 1 : i;
		s.xBase = x[b];
		s.yBase = y[b];
		segments.push_back(s);
	}

	double x0 = 0, scale = 0, lastBucket = 0;
	if (n > 1) {
		// The buckets span the table without an end interval that alone is wider than the rest
		// of the table (a table continued to a far end point, as water contents continued above
		// saturation): arguments beyond the span fall into the first or last bucket. They are
		// about as narrow as the narrowest interval, so that a bucket holds few interval ends,
		// but at least one and at most four per interval.
		std::size_t first = 0, last = n - 1;
		if (n > 2 && x[last] - x[last-1] > x[last-1] - x[first])
			--last;
		if (last > first + 1 && x[first+1] - x[first] > x[last] - x[first+1])
			++first;
		x0 = x[first];
		const double range = x[last] - x0;
		double narrowest = range;
		for (std::size_t i = 1; i < n; ++i)
			narrowest = std::min(narrowest, x[i] - x[i-1]);
		const std::size_t intervals = n - 1;
		const std::size_t most = MAX_BUCKETS_PER_INTERVAL * intervals;
		const double wanted = std::ceil(range / narrowest);
		std::size_t count = intervals;
		if (!(wanted < static_cast<double>(most)))
			count = most;
		else if (wanted > static_cast<double>(count))
			count = static_cast<std::size_t>(wanted);
		scale = static_cast<double>(count) / range;
		// a range so wide that the scale underflows leaves one bucket that holds every interval
		if (!(scale > 0) || !std::isfinite(scale)) {
			count = 1;
			scale = 0;
		}
		lastBucket = static_cast<double>(count - 1);
		// Bucket b starts at the number of right ends in earlier buckets: every one of them is
		// less than any argument of bucket b, so the interval of such an argument is not before it.
		// The same expression as value() computes the buckets. The entry after the last bucket
		// is the last interval, which holds every argument up to the table's end.
		bucketStart.resize(count + 1);
		std::size_t k = 0;
		for (std::size_t b = 0; b < count; ++b) {
			while (k + 1 < intervals) {
				const double t = (segments[k].xRight - x0) * scale;
				const double bk = t < lastBucket ? (t > 0 ? std::floor(t) : 0) : lastBucket;
				if (!(bk < static_cast<double>(b)))
					break;
				++k;
			}
			bucketStart[b] = static_cast<unsigned int>(k);
		}
		bucketStart[count] = static_cast<unsigned int>(intervals - 1);
	}

	m_segments.swap(segments);
	m_bucketStart.swap(bucketStart);
	m_xFirst = x[0];
	m_yFirst = y[0];
	m_xLast = x[n-1];
	m_yLast = y[n-1];
	// the same expressions as LinearSpline::value() continues the table with
	m_slopeFirst = n > 1 ? (y[1] - y[0]) / (x[1] - x[0]) : 0;
	m_slopeLast = n > 1 ? (y[n-1] - y[n-2]) / (x[n-1] - x[n-2]) : 0;
	m_bucketX0 = x0;
	m_bucketScale = scale;
	m_lastBucket = lastBucket;
	m_linear = n > 1 && spline.m_extrapolationMethod == LinearSpline::EM_LINEAR;
	m_points = n;
	return true;
}


void SplineLookup::clear() {
	std::vector<Segment>().swap(m_segments);
	std::vector<unsigned int>().swap(m_bucketStart);
	m_xFirst = std::numeric_limits<double>::quiet_NaN();
	m_yFirst = m_xLast = m_yLast = 0;
	m_slopeFirst = m_slopeLast = 0;
	m_bucketX0 = m_bucketScale = m_lastBucket = 0;
	m_points = 0;
	m_linear = false;
}


void SplineLookup::throwNotInitialized() {
	throw Exception("Linear spline not properly initialized!", "[SplineLookup::value]");
}

} // namespace KOR
