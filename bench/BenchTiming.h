#ifndef BenchTimingH
#define BenchTimingH

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

/*! Runs 'f' 'runs' times and prints the best and the median wall time in milliseconds after
	'what' (in a column 'width' characters wide).
*/
inline void printBestAndMedian(const char * what, int runs, const std::function<void()> & f, int width = 44) {
	std::vector<double> ms;
	for (int r = 0; r < runs; ++r) {
		const auto start = std::chrono::steady_clock::now();
		f();
		ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
	}
	std::sort(ms.begin(), ms.end());
	std::printf("%-*s best %8.2f ms   median %8.2f ms\n", width, what, ms.front(), ms[ms.size() / 2]);
}

} // namespace bench

#endif // BenchTimingH
