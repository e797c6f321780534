/*
 * Checks climate series for gaps and implausible values and interpolates them to one moment of the
 * simulation. setTime() takes one of three paths: hourly values of a year when there are no time
 * points, time points repeated each year when they pass the cyclic check, or a continuous time
 * axis counted from the start year. Quantities that have a spline bypass their series and are
 * evaluated at the same time. Missing results are replaced by substitutes last, and only then is
 * the current data updated. The time points must be ascending, which hasValidTimePoints() tests
 * separately.
 */
#include "MTEO_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>
#include <ios>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_math.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>

namespace MTEO {

namespace {

// Rows are reached by the number of the quantity, so their order must match the enumeration; a
// swapped row would give a quantity foreign limits and substitutes. Both limits belong to the
// valid range. The last column selects whether an hourly value stands for the middle or the end of
// its hour in setTime().
const ClimateDataLoader::QuantityProperties QUANTITIES[ClimateDataLoader::NUM_ClimateQuantity] = {
	// name						alternative names				substitute	min		max		middle of hour
	{ "Temperature",			{ "TEMPER", "Temper" },			20,			-100,	100,	false },
	{ "RelativeHumidity",		{ "RELHUM", "RelHum" },			80,			0,		100,	false },
	{ "SWRadiationDirect",		{ "DIRRAD", "DirRad" },			0,			0,		1500,	true },
	{ "SWRadiationDiffuse",		{ "DIFRAD", "DifRad" },			0,			0,		1500,	true },
	{ "WindDirection",			{ "WINDDIR", "WindDir" },		0,			0,		360,	false },
	{ "WindVelocity",			{ "WINDVEL", "WindVel" },		0,			0,		120,	false },
	{ "LWRadiationSkyEmission",	{ "SKYEMISS", "SkyRad" },		0,			0,		1500,	false },
	{ "GasPressure",			{ "GASPRESS", nullptr },		101325,		0,		200000,	false },
	{ "RainFluxHorizontal",		{ "HORRAIN", "VertRain" },		0,			0,		100,	true }
};

/*! True when v counts as a missing value. */
inline bool isMissing(double v) {
	// Only the whole part is compared, so decimals added to the marker do not hide a missing
	// value. NaN does not match and is left to the range check.
	return std::trunc(v) == DATA_NOT_VALID;
}

/*! One full turn of the wind direction in degrees. */
const double FULL_TURN = 360;

/*! The value of quantity q between a and b at the weight w (0 gives a): a wind direction
	along the shorter arc (350 and 10 degrees give 0 halfway, not 180), every other quantity
	linearly. Missing values are interpolated linearly, as numbers, in both cases.
*/
inline double interpolate(unsigned int q, double a, double b, double w) {
	if (q == ClimateDataLoader::WindDirection)
		return KOR::interpolateDirection(a, b, w, FULL_TURN);
	return (1 - w) * a + w * b;
}

/*! Outcome of the cyclic check of time points, without texts. */
enum CyclicCheck {
	CC_VALID,
	CC_TOO_FEW_POINTS,
	CC_BEYOND_YEAR,
	CC_BOTH_ENDS
};

// Only the first and last points are examined, so the result relies on ascending order. The size
// test comes first because front() and back() need a non-empty vector. Points at both 0 d and 365
// d are refused because they are the same moment of the cycle and could carry two different
// values.
inline CyclicCheck cyclicCheck(const std::vector<double> & tp) {
	if (tp.size() < 2)
		return CC_TOO_FEW_POINTS;
	if (tp.back() > SECONDS_PER_YEAR)
		return CC_BEYOND_YEAR;
	if (tp.front() == 0 && tp.back() == SECONDS_PER_YEAR)
		return CC_BOTH_ENDS;
	return CC_VALID;
}

const char * cyclicCheckText(CyclicCheck check) {
	switch (check) {
		case CC_TOO_FEW_POINTS:	return "Missing data, at least two time points are required.";
		case CC_BEYOND_YEAR:	return "Time points must not exceed 365 d for cyclic use.";
		case CC_BOTH_ENDS:		return "Must not have time point 0 d and 365 d for cyclic use.";
		case CC_VALID:			break;
	}
	return "";
}

/*! The time moved into [0, 365 d) by whole years. */
inline double timeOfYear(double t) {
	// fmod keeps the sign of its argument, so one hour before the start, -3600 s, stays negative
	// and becomes 31532400 s by adding a year.
	t = std::fmod(t, SECONDS_PER_YEAR);
	if (t < 0)
		t += SECONDS_PER_YEAR;
	// fmod of a tiny negative number plus a year may round up to the full year
	if (t >= SECONDS_PER_YEAR)
		t = 0;
	return t;
}

} // namespace


const char * const ClimateDataLoader::DEFAULT_UNITS[NUM_ClimateQuantity] = {
	"C", "%", "W/m2", "W/m2", "Deg", "m/s", "W/m2", "Pa", "l/m2h"
};


const ClimateDataLoader::QuantityProperties & ClimateDataLoader::quantityProperties(unsigned int q) {
	return QUANTITIES[q];
}


void ClimateDataLoader::initDataWithDefault() {
	// Without time points the series are hourly over one year, the same length rule that
	// seriesMatchTimePoints() applies. They are filled with the missing marker and not with the
	// substitutes, so the gaps stay visible to updateCheckBits() until setTime() replaces them.
	const std::size_t n = m_timePoints.empty() ? HOURS_PER_YEAR : m_timePoints.size();
	for (std::vector<double> & series : m_data)
		series.assign(n, DATA_NOT_VALID);
	m_cloudIndex.assign(n, DATA_NOT_VALID);
}


void ClimateDataLoader::updateCheckBits() {
	m_checkBits.fill(0);
	// -1 means that no such value was found; first is the index of the first missing value, second
	// that of the first value out of range.
	m_checkIndices.fill(std::make_pair(-1, -1));
	for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
		const std::vector<double> & series = m_data[q];
		if (series.empty()) {
			m_checkBits[q] = CB_NO_DATA;
			continue;
		}
		const QuantityProperties & props = QUANTITIES[q];
		std::size_t missing = 0;
		std::size_t zero = 0;
		std::size_t outOfRange = 0;
		for (std::size_t j = 0; j < series.size(); ++j) {
			const double v = series[j];
			if (isMissing(v)) {
				++missing;
				if (m_checkIndices[q].first == -1)
					m_checkIndices[q].first = static_cast<int>(j);
				continue;
			}
			if (v >= -0.001 && v <= 0.001)
				++zero;
			// a value that is no number lies in no range
			if (!(v >= props.m_min && v <= props.m_max)) {
				++outOfRange;
				if (m_checkIndices[q].second == -1)
					m_checkIndices[q].second = static_cast<int>(j);
			}
		}
		// A series of nothing but zeros, within 0.001, is treated like one without data. The two
		// counts are not added up: one missing value among zeros gives only the missing bit. A
		// series missing throughout gets both bits, as the next test adds to this one.
		if (missing == series.size() || zero == series.size())
			m_checkBits[q] = CB_NO_DATA;
		if (missing != 0)
			m_checkBits[q] |= CB_MISSING_VALUES;
		if (outOfRange != 0)
			m_checkBits[q] |= CB_OUT_OF_RANGE;
	}
}


bool ClimateDataLoader::hasValidCloudIndexData() const {
	// The cloud index is accepted only as one value per hour of the year, even when the other
	// series follow time points.
	if (m_cloudIndex.size() != HOURS_PER_YEAR)
		return false;
	for (double v : m_cloudIndex)
		if (v == DATA_NOT_VALID || v < 0 || v > 8)
			return false;
	return true;
}


bool ClimateDataLoader::hasValidTimePoints(std::string * errmsg) const {
	for (std::size_t i = 1; i < m_timePoints.size(); ++i) {
		// Equal neighbours pass, only a step backwards is an error; an empty or single-point
		// vector is valid. setTime() copes with equal points through its choice of interval.
		if (m_timePoints[i - 1] > m_timePoints[i]) {
			if (errmsg != nullptr)
				*errmsg = "Error at position " + KOR::val2string(i) + "  at data point "
						  + KOR::format_double(m_timePoints[i - 1], 6, std::ios_base::fixed);
			return false;
		}
	}
	return true;
}


bool ClimateDataLoader::seriesMatchTimePoints(bool skipSplines) const {
	const std::size_t n = m_timePoints.empty() ? HOURS_PER_YEAR : m_timePoints.size();
	for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
		// A quantity with a spline may have a series of any length, even none, so setTime() must
		// not index that series.
		if (skipSplines && !m_splineData[q].m_x.empty())
			continue;
		if (m_data[q].size() != n)
			return false;
	}
	return true;
}


void ClimateDataLoader::setTime(int year, double seconds) {
	const char * const FUNC_ID = "[ClimateDataLoader::setTime]";
	// This has to come first: NaN or infinity would pass into the conversions to an index below,
	// which are undefined for such values.
	if (!std::isfinite(seconds))
		throw KOR::Exception("Simulation time is not a finite number.", FUNC_ID);
	if (!seriesMatchTimePoints(true))
		throw KOR::Exception("Mismatching sizes of time points vector and data vectors.", FUNC_ID);

	double values[NUM_ClimateQuantity];
	double tau = 0;	// evaluation time of the splines

	if (m_timePoints.empty()) {
		// annual hourly data; an empty series here belongs to a quantity with a spline
		const double t = timeOfYear(seconds);
		tau = t;
		// values standing for the end of their hour: value j belongs to (j + 1) h
		std::size_t kEnd0;		// weights (1 - wEnd) and wEnd of the values kEnd0 and kEnd1
		std::size_t kEnd1;
		double wEnd;
		// The first hour lies between the year's last value, which stands for its very end, and
		// value 0 at 1 h. At t = 1800 s both weigh one half.
		if (t < 3600) {
			kEnd0 = HOURS_PER_YEAR - 1;
			kEnd1 = 0;
			wEnd = t / 3600;
		}
		else {
			// t = 5400 s gives k = 1 and weight 0.5, halfway between value 0 at 1 h and value 1 at
			// 2 h. The cap keeps the index inside the series should the division round up at the
			// year's end.
			const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(t / 3600), HOURS_PER_YEAR - 1);
			kEnd0 = k - 1;
			kEnd1 = k;
			wEnd = (t - 3600.0 * k) / 3600;
		}
		// values standing for the middle of their hour: value j belongs to j h + 30 min
		const double m = t >= SECONDS_PER_YEAR - 1800 ? t - SECONDS_PER_YEAR : t;
		std::size_t kMid0;
		std::size_t kMid1;
		double wMid;
		// Covers the half hours on both sides of the year's turn, the last one having been shifted
		// to negative m. 15 minutes before the end m is -900 and the weight 0.25, close to the
		// last value; at t = 0 it is 0.5.
		if (m < 1800) {
			kMid0 = HOURS_PER_YEAR - 1;
			kMid1 = 0;
			wMid = (m + 1800) / 3600;
		}
		else {
			// t = 5400 s gives u = 1 with weight 0, exactly value 1 at 1 h 30 min. The cap is one
			// lower than for the hour ends because u + 1 is read too.
			const std::size_t u = std::min<std::size_t>(static_cast<std::size_t>((t - 1800) / 3600), HOURS_PER_YEAR - 2);
			kMid0 = u;
			kMid1 = u + 1;
			wMid = (t - 1800 - 3600.0 * u) / 3600;
		}
		for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
			if (!m_splineData[q].m_x.empty())
				continue;
			const std::vector<double> & v = m_data[q];
			if (QUANTITIES[q].m_midHour)
				values[q] = interpolate(q, v[kMid0], v[kMid1], wMid);
			else
				values[q] = interpolate(q, v[kEnd0], v[kEnd1], wEnd);
		}
	}
	else {
		const std::vector<double> & tp = m_timePoints;
		if (cyclicCheck(tp) == CC_VALID) {
			tau = timeOfYear(seconds);
		}
		else {
			// Years count as 365 d, without leap days: with data from 2020, one hour into 2022 is
			// 2 * 31536000 + 3600 = 63075600 s. Unlike in the cyclic case, the year matters here
			// and a time outside the data is an error.
			tau = (static_cast<double>(year) - m_startYear) * SECONDS_PER_YEAR + seconds;
			if (tau < tp.front() || tau > tp.back())
				throw KOR::Exception(KOR::FormatString("Time point out of range of time points vector (%1;%2), data "
					"available for interval %3 - %4, start year of simulation %5, start year of climate data %6.")
					.arg(year).arg(seconds)
					.arg(KOR::Time::format_time_difference(tp.front()))
					.arg(KOR::Time::format_time_difference(tp.back()))
					.arg(year).arg(m_startYear), FUNC_ID);
		}
		// n is the first point not before tau. In cyclic use a time before the first point takes
		// the first value and one after the last point the last value, without blending across the
		// year's end.
		const std::size_t n = static_cast<std::size_t>(std::lower_bound(tp.begin(), tp.end(), tau) - tp.begin());
		for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
			if (!m_splineData[q].m_x.empty())
				continue;
			const std::vector<double> & v = m_data[q];
			if (n == 0)
				values[q] = v.front();
			else if (n == tp.size())
				values[q] = v.back();
			else {
				// The search guarantees tp[n - 1] < tau <= tp[n], so the divisor is positive even
				// if the vector holds equal points. A time exactly on a point gives w = 1 and so
				// that point's value.
				const double w = (tau - tp[n - 1]) / (tp[n] - tp[n - 1]);
				values[q] = interpolate(q, v[n - 1], v[n], w);
			}
		}
	}

	// The missing test follows the interpolation and applies to series only; a spline's result is
	// taken as it is.
	for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
		if (!m_splineData[q].m_x.empty())
			values[q] = q == WindDirection ? m_splineData[q].directionValue(tau, FULL_TURN) : m_splineData[q].value(tau);
		else if (isMissing(values[q]))
			values[q] = QUANTITIES[q].m_substitute;
	}
	// Values are collected locally and copied at the end, so an exception above leaves the
	// previous current data intact.
	std::copy(values, values + NUM_ClimateQuantity, m_currentData.begin());
}


ClimateDataLoader::ClimateQuantity ClimateDataLoader::componentTypeFromQuantity(const std::string & quantity) {
	for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
		const QuantityProperties & props = QUANTITIES[q];
		if (quantity == props.m_name)
			return static_cast<ClimateQuantity>(q);
		for (const char * alt : props.m_alternativeNames)
			if (alt != nullptr && quantity == alt)
				return static_cast<ClimateQuantity>(q);
	}
	// The number of quantities means "not found" and is no valid index, so callers must test for
	// it before using the result with quantityProperties() or a series.
	return NUM_ClimateQuantity;
}


bool ClimateDataLoader::checkForValidCyclicData(const std::vector<double> & timePoints, std::string & errmsg) {
	const CyclicCheck check = cyclicCheck(timePoints);
	if (check == CC_VALID)
		return true;
	errmsg = cyclicCheckText(check);
	return false;
}


void ClimateDataLoader::checkForValidCyclicData(const std::vector<double> & timePoints) {
	const CyclicCheck check = cyclicCheck(timePoints);
	if (check != CC_VALID)
		throw KOR::Exception(cyclicCheckText(check), "[ClimateDataLoader::checkForValidCyclicData]");
}


double ClimateDataLoader::interpolateCyclicData(const KOR::LinearSpline & spline, double seconds) {
	if (spline.m_x.empty() || spline.m_y.size() < spline.m_x.size())
		throw KOR::Exception("Linear spline not properly initialized!", "[ClimateDataLoader::interpolateCyclicData]");
	const double x0 = spline.m_x.front();
	const double xn = spline.m_x.back();
	double t = seconds;
	// Only one year is taken off, so the caller passes a time within the year. With points from 1
	// d to 364 d, 364.5 d becomes -0.5 d and falls into the gap handled below.
	if (t > xn)
		t -= SECONDS_PER_YEAR;
	if (t >= x0)
		return spline.value(t);
	const double y0 = spline.m_y.front();
	// The spline may hold more y than x values, so the partner of the last x is picked by index
	// and not with back().
	const double yn = spline.m_y[spline.m_x.size() - 1];
	const double xp = xn - SECONDS_PER_YEAR;
	// xp is the last point moved to the previous year. In the example it is -1 d, so w = 0.5 / 2 =
	// 0.25, a quarter of the first value and three quarters of the last. The divisor is positive
	// as long as the points span less than a year.
	const double w = (t - xp) / (x0 - xp);
	return w * y0 + (1 - w) * yn;
}


std::string ClimateDataLoader::composeErrorText(ReadFunctionReturnValues code, const KOR::Path & path,
												const std::string & line)
{
	// The role of 'line' depends on the code: a line reference in most texts, the rest of the
	// sentence for an impossible value or unfit unit, and the whole message for a text that is not
	// UTF-8. RF_OK has no text of its own and ends in the unknown-error message.
	switch (code) {
		case RF_CANNOT_OPEN_FILE:
			return KOR::FormatString("Cannot open file '%1'.").arg(path).str();
		case RF_BAD_HEADER:
			return KOR::FormatString("Bad header format in line %1").arg(line).str();
		case RF_INVALID_TIME_POINT:
			return KOR::FormatString("Invalid time point (non monotonic increasing or duplicate time point in line %1")
				.arg(line).str();
		case RF_INVALID_FORMAT:
			return KOR::FormatString("Invalid format of line %1").arg(line).str();
		case RF_IMPOSSIBLE_VALUE:
		case RF_UNFIT_UNIT:
			return KOR::FormatString("Climate data file '%1', %2.").arg(path).arg(line).str();
		case RF_NOT_UTF8:
			return line;
		case RF_OK:
			break;
	}
	return KOR::FormatString("Unknown error in line %1\n(MTEO developers should add error text here!)").arg(line).str();
}


double valueFromParaString(const std::string & line) {
	const char * const FUNC_ID = "[MTEO::ClimateDataLoader::valueFromParaString]";
	const std::size_t colon = line.find(':');
	if (colon == std::string::npos)
		throw KOR::Exception("Invalid header.\n", FUNC_ID);
	// the number is read whole once the unit behind it is split off
	double value = 0;
	std::string_view numberText, unit;
	// Reading starts behind the first colon. The views for number and unit are kept only within
	// this call; the unit is split off but neither checked nor returned, so the caller gets the
	// bare number in whatever unit the header uses.
	const KOR::NumberTextStatus status = KOR::readNumberAndUnit(std::string_view(line).substr(colon + 1), value,
																numberText, unit);
	if (status != KOR::NT_Ok)
		throw KOR::Exception(KOR::Exception(KOR::numberTextMessage(status, numberText, "the header line"), FUNC_ID),
							 KOR::FormatString("Invalid header line '%1', expected format <keyword> : <value> <unit>.\n")
							 .arg(line), FUNC_ID);
	return value;
}

} // namespace MTEO
