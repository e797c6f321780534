#ifndef KOR_LinearSplineH
#define KOR_LinearSplineH

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "KOR_math.h"

namespace KOR {

class ScalarFunction;

/*! A table of points (x, y) with strictly increasing x, evaluated by linear interpolation
	between the points and by constant or linear continuation outside them.

	A spline is *made* when makeSpline() has checked its tables and computed the slope of every
	interval (setValues() and the text read() do this themselves). readBinary(), generate() and
	direct assignment of m_x/m_y replace the tables without making the spline; call
	makeSpline() before using slope().

	value(), nonInterpolatedValue() and slope() run in the solver's inner loops: they allocate
	nothing. makeSpline() also builds a search index (uniform buckets over the table, each with
	the range of points that fall into it), so that a look-up costs a short search within one
	bucket instead of a binary search over the whole table. The index only narrows the search:
	the interval found is checked against the table and, when the tables were replaced or
	changed in place after makeSpline(), the look-up falls back to the binary search over the
	whole table, so every strictly increasing table gives the interval of the binary search.
	Const operations may run concurrently on one spline that nobody modifies.
*/
class LinearSpline {
public:
	/*! How value() continues the table outside its x range. */
	enum extrapolation_t {
		/*! The y value of the nearest end point. */
		EM_CONSTANT,
		/*! The first or last interval continued with its slope. */
		EM_LINEAR
	};

	/*! No points, EM_CONSTANT, not made. */
	LinearSpline() = default;

	/*! The number of y values. */
	unsigned int size() const { return static_cast<unsigned int>(m_y.size()); }
	/*! The state of a new spline: tables and slopes emptied (memory released), EM_CONSTANT, not made. */
	void clear();
	/*! Exchanges the whole state with other. */
	void swap(LinearSpline & other);

	/*! Fills and makes the spline from two vectors: repeated neighbouring x values are removed
		(with warnings), the extrapolation setting returns to EM_CONSTANT.
		Throws KOR::Exception for vectors of different length, empty vectors, or tables that do
		not form a spline (the tables are then set, but the spline is not made).
	*/
	void setValues(const std::vector<double> & x, const std::vector<double> & y);

	/*! Checks the tables (at least one point, equal lengths, x strictly increasing) and computes
		the slopes. Returns false and writes the reason into errmsg when the check fails; errmsg
		is not touched on success.
	*/
	bool makeSpline(std::string & errmsg);

	/*! Interpolated value at x, continued outside the table as m_extrapolationMethod says.
		Throws KOR::Exception for a spline without points. Inline: the material functions call
		it for every element at every model evaluation.
	*/
	double value(double x) const;
	/*! As value(), for a table of directions (angles, one full turn being 'fullTurn'): between
		two points the value follows the shorter arc, see KOR::interpolateDirection(); outside
		the table as value(). Allocates nothing.
	*/
	double directionValue(double x, double fullTurn) const;
	/*! Step value: the y of the last point at or left of x; the first y left of the table.
		Throws KOR::Exception for a spline without points.
	*/
	double nonInterpolatedValue(double x) const;
	/*! Slope of the interval that contains x (a point belongs to the interval on its left);
		the first or last slope outside the table; 0 for a single point.
		Throws KOR::Exception when the spline is not made.
	*/
	double slope(double x) const;

	/*! Fills and makes the spline from a text of x values and a text of y values (numbers
		separated by white space). Returns false with the reason in *errmsg (when given) for
		missing data, different counts, or tables that do not form a spline. A token that is
		no number throws KOR::Exception. The extrapolation setting stays.
	*/
	bool read(const std::string & xData, const std::string & yData, std::string * errmsg);
	/*! As above; throws KOR::Exception with the reason instead of returning false. */
	void read(const std::string & xData, const std::string & yData);
	/*! Reads a line of x values and a line of y values and passes them to read() above. */
	bool read(std::istream & in, std::string * errmsg);

	/*! Two lines: indent blanks, then every x value left-aligned in 15 characters followed by
		two blanks, a line feed (the stream is flushed); the same for the y values. Numbers use
		the stream's current precision and notation; the stream is left in left adjustment.
	*/
	void write(std::ostream & out, unsigned int indent) const;

	/*! Binary form: 32-bit count and the x values as doubles, then the same for y. */
	void writeBinary(std::ostream & out) const;
	/*! Reads the tables of the binary form (at most 10000 values each). Throws KOR::Exception on
		truncated or corrupt data. Slopes, made flag and extrapolation setting are not touched;
		the search index is dropped until the next makeSpline().
	*/
	void readBinary(std::istream & in);

	/*! Copies the points into xOut/yOut, dropping a point whose x equals the x kept before it.
		Of a run of equal x values the first point is kept with its own y, except for a run at
		the end of the table, whose last y replaces the kept one. Warns about every duplicate x
		and the number of skipped points. Throws KOR::Exception for an empty x vector or a y
		vector shorter than x.
	*/
	static void eliminateConsecutive(const std::vector<double> & x, const std::vector<double> & y,
									 std::vector<double> & xOut, std::vector<double> & yOut);

	/*! Samples f adaptively into the tables until linear interpolation reproduces f within
		|e| <= |y|*relTol + absTol at every interval midpoint, and thins out points that the
		interpolation between their neighbours reproduces. Starts from xMin and xMax, or with
		useExistingPoints from the existing table (an existing table widens [xMin, xMax]).
		Returns true when it stopped because the table grew beyond maxPoints (checked after each
		pass), false when it converged. Slopes, made flag and extrapolation setting are not
		touched and the search index is dropped: call makeSpline() afterwards.
		Throws KOR::Exception for an empty interval or an interval too small to be halved; the
		spline is then unchanged.
	*/
	bool generate(const ScalarFunction & f, double xMin, double xMax, double absTol, double relTol,
				  unsigned int maxPoints, bool useExistingPoints);

	/*! How value() continues the table outside its x range. */
	extrapolation_t		m_extrapolationMethod = EM_CONSTANT;
	/*! Abscissae. */
	std::vector<double>	m_x;
	/*! Ordinates, one per abscissa. */
	std::vector<double>	m_y;
	/*! Slope of each interval; one entry fewer than points, empty for a single point. */
	std::vector<double>	m_slope;
	/*! True after a successful makeSpline(). */
	bool				m_valid = false;

private:
	/*! Throws the error of an evaluation without points; kept out of line. */
	[[noreturn]] static void throwNotInitialized();
	/*! Index of the first x in a[lo, lo + len) not less than arg; lo + len when arg exceeds all
		(lo for a NaN argument), as std::lower_bound finds it. The halving step is a conditional
		move rather than a branch: look-ups at scattered arguments do not pay a mispredicted
		branch per step.
	*/
	static std::size_t lowerBound(const double * a, std::size_t lo, std::size_t len, double arg);
	/*! Bucket of x: floor((x - x0) * scale) limited to [0, count - 1], 0 for NaN.
		Rounded subtraction and multiplication by a positive (or infinite) scale are monotonic,
		so the bucket never decreases with x: a table point in an earlier bucket than the
		argument is less than it, one in a later bucket greater. The index and the look-up use
		this one function, so that both compute the same buckets.
	*/
	static std::size_t bucketOf(double x, double x0, double scale, double count);
	/*! Builds the search index of the current x table (a strictly increasing one). */
	void buildIndex();
	/*! Empties the search index (memory released). */
	void dropIndex();
	/*! Index of the first x not less than arg (m_x.size() when arg exceeds all, 0 for NaN), as
		std::lower_bound finds it in a strictly increasing table.
	*/
	std::size_t locate(double arg) const;
	/*! locate() through the search index (built for the current number of points). */
	std::size_t locateIndexed(double arg) const;

	/*! Per bucket the first point in it or in a later bucket, then the number of points (the
		end of the last bucket); empty without index.
	*/
	std::vector<unsigned int>	m_bucketStart;
	/*! Where the first bucket begins. */
	double						m_bucketX0 = 0;
	/*! Buckets per unit of x. */
	double						m_bucketScale = 0;
	/*! Number of buckets (below 2^31). */
	double						m_bucketCount = 0;
	/*! Number of points the index was built for; 0 without index (small tables have none). */
	std::size_t					m_indexedPoints = 0;
};


inline std::size_t LinearSpline::lowerBound(const double * a, std::size_t lo, std::size_t len, double arg) {
	if (len == 0)
		return lo;
	// the result lies in [lo, lo + len]
	while (len > 1) {
		const std::size_t half = len / 2;
		lo = a[lo + half - 1] < arg ? lo + half : lo;
		len -= half;
	}
	return lo + (a[lo] < arg ? 1 : 0);
}


inline std::size_t LinearSpline::bucketOf(double x, double x0, double scale, double count) {
	const double t = (x - x0) * scale;
	if (!(t > 0))
		return 0;
	if (t >= count)
		return static_cast<std::size_t>(static_cast<int>(count)) - 1;
	return static_cast<std::size_t>(static_cast<int>(t));
}


inline std::size_t LinearSpline::locate(double arg) const {
	const std::size_t n = m_x.size();
	// small tables have no index: a few halving steps
	if (m_indexedPoints != n || n == 0)
		return lowerBound(m_x.data(), 0, n, arg);
	return locateIndexed(arg);
}


inline double LinearSpline::value(double x) const {
	const std::size_t n = m_x.size();
	if (n == 0 || m_y.size() < n)
		throwNotInitialized();
	if (n == 1)
		return m_y[0];
	if (x > m_x[n-1]) {
		if (m_extrapolationMethod == EM_LINEAR)
			return m_y[n-1] + (x - m_x[n-1]) * ((m_y[n-1] - m_y[n-2]) / (m_x[n-1] - m_x[n-2]));
		return m_y[n-1];
	}
	const std::size_t k = locate(x);
	if (k == 0) {
		if (m_extrapolationMethod == EM_LINEAR)
			return m_y[0] + (x - m_x[0]) * ((m_y[1] - m_y[0]) / (m_x[1] - m_x[0]));
		return m_y[0];
	}
	const double t = (x - m_x[k-1]) / (m_x[k] - m_x[k-1]);
	return t * m_y[k] + (1 - t) * m_y[k-1];
}


inline double LinearSpline::directionValue(double x, double fullTurn) const {
	const std::size_t n = m_x.size();
	if (n < 2 || m_y.size() < n || x > m_x[n-1])
		return value(x);
	const std::size_t k = locate(x);
	if (k == 0)
		return value(x);
	return interpolateDirection(m_y[k-1], m_y[k], (x - m_x[k-1]) / (m_x[k] - m_x[k-1]), fullTurn);
}

} // namespace KOR

#endif // KOR_LinearSplineH
