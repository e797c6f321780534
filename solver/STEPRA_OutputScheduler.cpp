#include "STEPRA_OutputScheduler.h"

#include <cmath>

namespace STEPRA {

OutputScheduler::~OutputScheduler() {
}


double OutputScheduler::nextOutputTime(double t) {
	// hours truncated toward zero; std::trunc instead of a cast to int keeps times beyond the
	// integer range defined (identical results within it)
	const double a = 3600 * std::trunc(t / 3600);
	if (t + 3.6e-5 > a)
		return a + 3600;
	return a;
}

} // namespace STEPRA
