#ifndef GradedWidthsH
#define GradedWidthsH

#include <algorithm>
#include <vector>

namespace test {

/*! Element widths (m) from 'first' growing by 5 % to at most 1 mm over 'length', the last one
	taking the rest (never less than half the width before it). The grids of the water contact
	tests and benchmarks.
*/
inline std::vector<double> gradedWidths(double first, double length) {
	std::vector<double> w;
	double x = 0;
	for (double d = first; x < length - 1e-12; d = std::min(1.05 * d, 1e-3)) {
		if (length - x - d < 0.5 * d)
			d = length - x;
		w.push_back(d);
		x += d;
	}
	return w;
}

} // namespace test

#endif // GradedWidthsH
