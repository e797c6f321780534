#ifndef BenchClimateDataH
#define BenchClimateDataH

#include <sys/resource.h>

#include <MTEO_ClimateDataLoader.h>

namespace bench {

/*! Peak resident memory of this process in MiB. */
inline double peakMiB() {
	rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_maxrss / 1024.0;	// kilobytes on Linux
}

/*! One year of hourly data with every quantity usable, for the climate database benchmarks. */
inline MTEO::ClimateDataLoader annualRecord() {
	const double VALUES[MTEO::ClimateDataLoader::NUM_ClimateQuantity] = { 10, 70, 300, 100, 180, 3, 300, 101325, 0.5 };
	MTEO::ClimateDataLoader r;
	for (unsigned int q = 0; q < MTEO::ClimateDataLoader::NUM_ClimateQuantity; ++q) {
		r.m_data[q].resize(MTEO::ClimateDataLoader::HOURS_PER_YEAR);
		for (unsigned int h = 0; h < MTEO::ClimateDataLoader::HOURS_PER_YEAR; ++h)
			r.m_data[q][h] = VALUES[q] * (1 + 0.1 * ((h % 24) / 24.0));
	}
	r.m_city = "EN: Station";
	r.m_country = "EN: Germany";
	return r;
}

} // namespace bench

#endif // BenchClimateDataH
