#ifndef ClimateTestUtilsH
#define ClimateTestUtilsH

#include <vector>

#include <MTEO_ClimateDataLoader.h>

namespace test {

/*! Annual hourly data: no time points, every series 8760 times 'value'. */
inline MTEO::ClimateDataLoader annualRecord(double value) {
	MTEO::ClimateDataLoader r;
	for (std::vector<double> & series : r.m_data)
		series.assign(8760, value);
	return r;
}

} // namespace test

#endif // ClimateTestUtilsH
