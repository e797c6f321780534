/*
 * Maps climate conditions to the series of the location climate record and refuses a series that
 * the loader's check bits mark as invalid. The data themselves are not checked again here: the
 * bits select the reason, and the indices stored beside them locate the value it names. The local
 * helpers only word the quantity and the time for the message.
 */
#include "HM_LocationClimateCheck.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Time.h>

namespace HYGRION_MODEL {

namespace {

typedef MTEO::ClimateDataLoader Loader;

/*! The quantity as the messages name it. */
const char * quantityText(Loader::ClimateQuantity quantity) {
	switch (quantity) {
		case Loader::Temperature :				return "temperature";
		case Loader::RelativeHumidity :			return "relative humidity";
		case Loader::SWRadiationDirect :		return "direct short wave radiation";
		case Loader::SWRadiationDiffuse :		return "diffuse short wave radiation";
		case Loader::WindDirection :			return "wind direction";
		case Loader::WindVelocity :				return "wind velocity";
		case Loader::LWRadiationSkyEmission :	return "counter radiation";
		case Loader::GasPressure :				return "gas pressure";
		case Loader::RainFluxHorizontal :		return "rain";
		default :								return "an unknown quantity";
	}
}

/*! Where value 'index' of the record's series belongs: "hour 201 of the year (09.01., 08:00 to
	09:00)" for annual hourly data (hours counted from 1), "time point 17 (2020-06-21 06:00)"
	for time series.
*/
std::string valueTime(const Loader & location, int index) {
	// A negative index means that no position is known; it has to be caught before the conversion
	// to an unsigned type would make it huge.
	if (index < 0)
		return "an unknown hour";
	const std::size_t i = static_cast<std::size_t>(index);
	if (location.m_timePoints.empty()) {
		// Index 200 gives 720000 s after the start of the year, which is 8 full days and 8 hours:
		// 9 January, and 200 % 24 = 8 gives 08:00 to 09:00. The text counts from 1 and so says
		// hour 201.
		const KOR::Time begin(location.m_startYear, 3600.0 * i);
		const double hourOfDay = static_cast<double>(i % 24);
		return KOR::FormatString("hour %1 of the year (%2, %3:00 to %4:00)").arg(index + 1).arg(begin.toDayMonthFormat())
			   .arg(hourOfDay, 2, 'f', 0, '0').arg(hourOfDay + 1, 2, 'f', 0, '0').str();
	}
	// An index past the time points still gets its number, but no date, as there is no entry to
	// read.
	if (i >= location.m_timePoints.size())
		return KOR::FormatString("time point %1").arg(index + 1).str();
	return KOR::FormatString("time point %1 (%2)").arg(index + 1)
		   .arg(KOR::Time(location.m_startYear, location.m_timePoints[i]).toPlotwiseDateFormat()).str();
}

} // namespace


Loader::ClimateQuantity locationClimateQuantity(HYGRION::ClimateCond::condition_t quantity) {
	switch (quantity) {
		case HYGRION::ClimateCond::CC_TEMPERATURE :					return Loader::Temperature;
		case HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY :			return Loader::RelativeHumidity;
		case HYGRION::ClimateCond::CC_GAS_PRESSURE :				return Loader::GasPressure;
		case HYGRION::ClimateCond::CC_RAIN_FLUX_HORIZONTAL :		return Loader::RainFluxHorizontal;
		case HYGRION::ClimateCond::CC_WIND_DIRECTION :				return Loader::WindDirection;
		case HYGRION::ClimateCond::CC_WIND_VELOCITY :				return Loader::WindVelocity;
		case HYGRION::ClimateCond::CC_SW_RADIATION_DIRECT :			return Loader::SWRadiationDirect;
		case HYGRION::ClimateCond::CC_SW_RADIATION_DIFFUSE :		return Loader::SWRadiationDiffuse;
		case HYGRION::ClimateCond::CC_LW_RADIATION_SKY_EMISSION :	return Loader::LWRadiationSkyEmission;
		// NUM_ClimateQuantity doubles as "not in the record"; checkLocationClimateData() returns
		// at once for it, so callers can pass the result on untested.
		default :													return Loader::NUM_ClimateQuantity;
	}
}


void checkLocationClimateData(const Loader & location, Loader::ClimateQuantity quantity, const std::string & subject,
							  const KOR::Path & file, const char * functionId)
{
	// Must come before the array accesses below, which use quantity as their index.
	if (quantity >= Loader::NUM_ClimateQuantity)
		return;
	const int bits = location.m_checkBits[quantity];
	if (bits == 0)
		return;
	const char * what = quantityText(quantity);
	KOR::FormatString reason;
	// Several bits may be set, but one reason is given: an unusable series outranks a missing
	// value, and that outranks an implausible one. A new check bit without its own branch would be
	// reported by the last one, as a value out of range.
	if (bits & Loader::CB_NO_DATA) {
		reason = KOR::FormatString("Climate data container '%1' holds no usable %2 data: no values, every value missing "
								   "or every value zero.").arg(file).arg(what);
	}
	else if (bits & Loader::CB_MISSING_VALUES) {
		// The first member of the index pair belongs to the missing value, the second, used below,
		// to the implausible one.
		reason = KOR::FormatString("Climate data container '%1' lacks the %2 value of %3, the first missing one.")
				 .arg(file).arg(what).arg(valueTime(location, location.m_checkIndices[quantity].first));
	}
	else {
		const int index = location.m_checkIndices[quantity].second;
		const Loader::QuantityProperties & properties = Loader::quantityProperties(quantity);
		const std::vector<double> & series = location.m_data[quantity];
		// The index is tested against the series before the read, so a negative or too large one
		// never reaches the vector.
		const double value = index >= 0 && static_cast<std::size_t>(index) < series.size()
							 ? series[static_cast<std::size_t>(index)] : 0;
		// NaN lies neither below nor above a limit, so it gets a text without value and range.
		if (std::isnan(value)) {
			reason = KOR::FormatString("Climate data container '%1' holds no number as the %2 value of %3; the first "
									   "such value.").arg(file).arg(what).arg(valueTime(location, index));
		}
		else {
			// %4, the unit, appears twice in the text, after the value and after the range, but is
			// supplied by a single arg() call.
			reason = KOR::FormatString("Climate data container '%1' holds the %2 value %3 %4 of %5, outside the "
									   "plausible range of %6 to %7 %4; the first such value.")
					 .arg(file).arg(what).arg(value).arg(Loader::DEFAULT_UNITS[quantity]).arg(valueTime(location, index))
					 .arg(properties.m_min).arg(properties.m_max);
		}
	}
	// The inner exception carries the general statement and the outer one adds the reason to it,
	// which gives the two messages in that order, both with the caller's function id.
	throw KOR::Exception(KOR::Exception(KOR::FormatString("%1 set but no valid climate data for %2 exist.")
										.arg(subject).arg(what), functionId), reason, functionId);
}

} // namespace HYGRION_MODEL
