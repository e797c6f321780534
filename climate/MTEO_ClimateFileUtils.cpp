/*
 * Applies the shared rules for missing markers, unit factors and physical bounds to climate
 * values. A reader builds one RecordValueChecks, passes its values through check() and calls
 * warn() at the end, because the count of rounded humidities builds up in that object.
 * checkRecordValues() runs the same checks over a finished record and stops at the first refused
 * value.
 */
#include "MTEO_ClimateFileUtils.h"

#include <climits>
#include <cmath>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>

#include <KOR_MessageHandler.h>

#include "MTEO_ClimateDataLoader.h"
#include "MTEO_Constants.h"

namespace MTEO {

bool isMissingClimateValue(double value) {
	// -9999.7 counts as missing; -9998.9 and -10000 do not.
	return std::trunc(value) == DATA_NOT_VALID;
}


double scaledClimateValue(double value, double factor) {
	// A scaled marker would no longer be recognised: with a factor of 100, -9999 would become
	// -999900.
	return isMissingClimateValue(value) ? static_cast<double>(DATA_NOT_VALID) : value * factor;
}


int truncatedIntFromString(const std::string & text, const char * functionId) {
	// The limits allow for the cut: 2147483647.5 passes and gives 2147483647. Beyond them the cast
	// to int would be undefined.
	const double value = KOR::string2val<double>(text);
	// NaN fails both comparisons
	if (!(value > INT_MIN - 1.0 && value < INT_MAX + 1.0))
		throw KOR::Exception(KOR::FormatString("Could not convert '%1' into value.").arg(text), functionId);
	return static_cast<int>(value);
}


RecordValueChecks::RecordValueChecks() {
	// The header sizes m_checks with a literal 9, as it has just a forward declaration of
	// ClimateDataLoader; both must change together.
	static_assert(ClimateDataLoader::NUM_ClimateQuantity == 9, "one check per quantity");
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_ClimateQuantity; ++q)
		m_checks[q] = ClimateValueCheck(climateBoundKind(ClimateDataLoader::quantityProperties(q).m_name),
										std::string(ClimateDataLoader::DEFAULT_UNITS[q]), CLIMATE_FILE_POLICY);
}


void RecordValueChecks::warn(const std::string & source, const char * functionId) const {
	const std::string warning = m_checks[ClimateDataLoader::RelativeHumidity].roundingWarning(source);
	if (!warning.empty())
		KOR::KOR_Message(warning, KOR::MSG_WARNING, functionId, 1);
}


void RecordValueChecks::refuse(unsigned int q, double value, const std::string & where, const char * functionId) const {
	throw KOR::Exception(where + ": " + m_checks[q].refusal(value) + ".", functionId);
}


std::string seriesPlace(unsigned int quantity, std::size_t i) {
	return KOR::FormatString("Value %1 of the %2 series").arg(static_cast<unsigned long long>(i + 1))
		   .arg(ClimateDataLoader::quantityProperties(quantity).m_name).str();
}


void checkRecordValues(const ClimateDataLoader & record, const char * functionId, int unchecked) {
	RecordValueChecks possible;
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_ClimateQuantity; ++q) {
		if (static_cast<int>(q) == unchecked)
			continue;
		const std::vector<double> & series = record.m_data[q];
		for (std::size_t i = 0; i < series.size(); ++i) {
			// A copy, as check() may overwrite its argument: 105 % passes as 100 % while the
			// record keeps 105.
			double v = series[i];
			possible.check(q, v, [&]() { return seriesPlace(q, i); }, functionId);
		}
	}
}


std::string climateFileText(const std::string & file) {
	return KOR::FormatString("Climate data file '%1'").arg(file).str();
}


std::string climateFilePlace(const std::string & file, unsigned long long line, unsigned int column) {
	return KOR::FormatString("%1, line %2, column %3").arg(climateFileText(file)).arg(line).arg(column).str();
}

} // namespace MTEO
