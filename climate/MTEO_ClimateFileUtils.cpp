#include "MTEO_ClimateFileUtils.h"

#include <climits>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

#include "MTEO_Constants.h"

namespace MTEO {

bool isMissingClimateValue(double value) {
	return std::trunc(value) == DATA_NOT_VALID;
}


double scaledClimateValue(double value, double factor) {
	return isMissingClimateValue(value) ? static_cast<double>(DATA_NOT_VALID) : value * factor;
}


int truncatedIntFromString(const std::string & text, const char * functionId) {
	const double value = KOR::string2val<double>(text);
	// NaN fails both comparisons
	if (!(value > INT_MIN - 1.0 && value < INT_MAX + 1.0))
		throw KOR::Exception(KOR::FormatString("Could not convert '%1' into value.").arg(text), functionId);
	return static_cast<int>(value);
}

} // namespace MTEO
