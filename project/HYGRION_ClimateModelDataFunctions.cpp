/*
 * Supplies the numerical and bookkeeping steps behind the climate models that are fed by the
 * location climate. Preparation gives temperature and humidity conditions their names; completion
 * finds them again in the project's list, lets the model's callback compute the values, stores
 * both series and then saves them. The file names claimed while saving are shared through the
 * options object, so one such object has to serve all interfaces of a run. The averaging functions
 * accept missing time points for a full year of hourly values and fill them in for the caller.
 */
#include "HYGRION_ClimateModelDataFunctions.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include <KOR_Constants.h>
#include <KOR_Time.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Path.h>
#include <KOR_LinearSpline.h>
#include <KOR_StringUtils.h>

#include <MTEO_ClimateDataLoader.h>

#include "HYGRION_ClimateModelDataBase.h"
#include "HYGRION_InterfaceHelper.h"

namespace HYGRION {

namespace {

/*! The text with every character of 'characters' replaced by "_". */
std::string replaceCharacters(std::string text, const char * characters) {
	// Different texts can become equal, as "a/b" and "a:b" both give "a_b", so the result is not a
	// unique key.
	for (const char * c = characters; *c != '\0'; ++c)
		text = KOR::replace_string(text, std::string(1, *c), "_", KOR::ReplaceAll);
	return text;
}

/*! Length of the averaging window and of a day in s. */
const double AVERAGING_WINDOW = 86400;

/*! Fills empty time points hourly for 8760 values; false when the time points and the values
	do not fit together (no values, no time points for another number of values, different
	numbers).
*/
bool prepareTimePoints(std::vector<double> & timePoints, const std::vector<double> & values) {
	if (values.empty())
		return false;
	if (timePoints.empty()) {
		// Without time points the spacing can only be inferred for a full year of hourly values.
		if (values.size() != MTEO::ClimateDataLoader::HOURS_PER_YEAR)
			return false;
		timePoints.resize(values.size());
		for (std::size_t i = 0; i < timePoints.size(); ++i)
			timePoints[i] = 3600.0 * i;
	}
	return timePoints.size() == values.size();
}

/*! The first condition of the quantity and name in the list; null when there is none. */
ClimateCond * findCondition(std::vector<ClimateCond> & ccList, ClimateCond::condition_t quantity,
							const std::string & name)
{
	// The pointer leads into the vector and becomes invalid when the list is reallocated.
	for (ClimateCond & cc : ccList)
		if (cc.m_type == quantity && cc.m_name == name)
			return &cc;
	return nullptr;
}

} // namespace


unsigned int monthIndexFromSecondOfYear(double t) {
	// Cumulated days of a 365-day year. Day 31 is the first of February, so it gives index 1.
	static const double MONTH_START[13] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365 };
	const double year = KOR::SECONDS_PER_YEAR;
	double r = std::fmod(t, year);
	// fmod() keeps the sign of its argument; one second before the start of the year thus becomes
	// the last second of December.
	if (r < 0)
		r += year;
	const double day = r / KOR::SECONDS_PER_DAY;
	for (unsigned int i = 0; i < 11; ++i) {
		if (day >= MONTH_START[i] && day < MONTH_START[i + 1])
			return i;
	}
	// December is the remaining case, which also catches a tiny negative time rounded up to the
	// full year.
	return 11;
}


std::string sanitizedInterfaceName(const std::string & name) {
	return replaceCharacters(name, "\\/:");
}


std::string formattedSuffix(double value) {
	std::ostringstream out;
	// The classic locale fixes the decimal point, so names do not vary with the global locale.
	out.imbue(std::locale::classic());
	out << std::fixed << std::setprecision(1) << value;
	return out.str();
}


std::string claimGeneratedClimateFileName(const ClimateCond & cc, const InterfaceType & interfaceType,
										  const std::string & interfaceName,
										  const ClimateCondCompletionOptions & options)
{
	// one file per generated condition and run: a second condition whose name gives the same
	// file name gets a numbered name instead of overwriting the first one's data
	const auto known = options.m_savedFileNames.find(cc.m_name);
	if (known != options.m_savedFileNames.end())
		return known->second;
	const std::string stem = replaceCharacters(climateName(cc.m_type, interfaceType, interfaceName), "\\/:&?*");
	std::string fileName = stem + ".ccd";
	// Colliding names become "stem.ccd", "stem_2.ccd", "stem_3.ccd". Only names claimed through
	// these options are compared, not the files in the directory. The loop ends because the map is
	// finite.
	for (unsigned int n = 2; ; ++n) {
		bool taken = false;
		for (const auto & entry : options.m_savedFileNames) {
			if (entry.second == fileName) {
				taken = true;
				break;
			}
		}
		if (!taken)
			break;
		fileName = stem + "_" + std::to_string(n) + ".ccd";
	}
	// The entry is recorded before any file is written; the member is mutable so that const
	// options can carry it through the run.
	options.m_savedFileNames[cc.m_name] = fileName;
	return fileName;
}


void saveGeneratedClimateCondition(ClimateCond & cc, const InterfaceType & interfaceType,
								   const std::string & interfaceName,
								   const ClimateCondCompletionOptions & options,
								   const std::string & header)
{
	// Without a directory the condition keeps its data in memory, and m_useSavedFiles has no
	// effect.
	if (options.m_directory.empty())
		return;

	const std::string fileName = claimGeneratedClimateFileName(cc, interfaceType, interfaceName, options);
	const KOR::Path path = KOR::Path(options.m_directory) / fileName;
	// A failed write matters only when the condition is to refer to the file; otherwise its data
	// are still held in memory.
	const bool written = cc.writeCCD(path, header, true);
	if (options.m_useSavedFiles) {
		// the condition would name a file that does not hold its data
		if (!written)
			throw KOR::Exception(KOR::FormatString("Cannot write generated climate data file '%1'.").arg(path.str()),
								 "[HYGRION::saveGeneratedClimateCondition]");
		cc.m_kind = ClimateCond::CK_TABULATED_DATA;
		cc.m_filename = path.str();
	}
}


void prepareLocationFedClimateConditions(std::map<ClimateCond::condition_t, ClimateCond> & conditions,
										 const InterfaceType & interfaceType,
										 const std::string & interfaceName)
{
	// Kind MTEO stands until completeLocationFedClimateConditions() has stored data and switches
	// it to tabulated.
	for (ClimateCond::condition_t quantity : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY }) {
		ClimateCond & cc = conditions[quantity];
		cc.m_name = climateName(quantity, interfaceType, interfaceName);
		cc.m_type = quantity;
		cc.m_kind = ClimateCond::CK_MTEO;
	}
}



bool completeLocationFedClimateConditions(const ClimateModelDataBase & model, std::vector<ClimateCond> & ccList,
		const MTEO::ClimateDataLoader * loader, const ClimateCondCompletionOptions & options,
		const char * headerPattern,
		const std::function<bool(const MTEO::ClimateDataLoader & loader, GeneratedClimate & data)> & generate)
{
	std::string names[2];
	const ClimateCond::condition_t quantities[2] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
	for (int i = 0; i < 2; ++i) {
		auto prepared = model.m_climateConditions.find(quantities[i]);
		if (prepared != model.m_climateConditions.end())
			names[i] = prepared->second.m_name;
	}
	// Both conditions are needed before anything is computed, so a model is filled completely or
	// not at all.
	ClimateCond * temperature = findCondition(ccList, ClimateCond::CC_TEMPERATURE, names[0]);
	ClimateCond * relHum = findCondition(ccList, ClimateCond::CC_RELATIVE_HUMIDITY, names[1]);
	if (temperature == nullptr || relHum == nullptr || loader == nullptr)
		return false;

	GeneratedClimate data;
	if (!generate(*loader, data))
		return false;
	const std::size_t n = data.m_timePoints.size();
	// The callback's three series have to match, since each value is paired with the time point of
	// the same index.
	if (n == 0 || data.m_temperatures.size() != n || data.m_relativeHumidities.size() != n)
		return false;

	// both splines first, so that a failure leaves both conditions as they were
	KOR::LinearSpline temperatureData = temperature->m_data;
	temperatureData.setValues(data.m_timePoints, data.m_temperatures);
	KOR::LinearSpline relHumData = relHum->m_data;
	relHumData.setValues(data.m_timePoints, data.m_relativeHumidities);
	temperature->m_data.swap(temperatureData);
	temperature->m_kind = ClimateCond::CK_TABULATED_DATA;
	relHum->m_data.swap(relHumData);
	relHum->m_kind = ClimateCond::CK_TABULATED_DATA;

	const std::string interfaceName = sanitizedInterfaceName(model.m_interfaceName);
	const std::string header = KOR::FormatString(headerPattern).arg(interfaceName).str();
	// Temperature claims its file name first. locationFedClimateFileNames() keeps the same order,
	// on which any numbering depends.
	saveGeneratedClimateCondition(*temperature, model.m_interfaceType, interfaceName, options, header);
	saveGeneratedClimateCondition(*relHum, model.m_interfaceType, interfaceName, options, header);
	return true;
}


std::vector<std::string> locationFedClimateFileNames(const ClimateModelDataBase & model) {
	// the order and names of completeLocationFedClimateConditions(), with options of their own
	ClimateCondCompletionOptions options;
	// Fresh options know no other interface's files, so the names agree with those of a run unless
	// another condition there has already claimed one.
	const std::string interfaceName = sanitizedInterfaceName(model.m_interfaceName);
	std::vector<std::string> names;
	for (ClimateCond::condition_t quantity : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY }) {
		const auto prepared = model.m_climateConditions.find(quantity);
		if (prepared != model.m_climateConditions.end())
			names.push_back(claimGeneratedClimateFileName(prepared->second, model.m_interfaceType, interfaceName, options));
	}
	return names;
}


bool slidingAverage(std::vector<double> & timePoints, const std::vector<double> & values,
					std::vector<double> & result)
{
	if (!prepareTimePoints(timePoints, values))
		return false;
	const std::vector<double> & t = timePoints;
	const std::vector<double> & v = values;
	const std::size_t n = t.size();
	// The binary search below needs strictly ascending times. The negated comparison also rejects
	// NaN.
	for (std::size_t i = 1; i < n; ++i)
		if (!(t[i] > t[i - 1]))
			return false;

	result.clear();
	result.reserve(n);
	result.push_back(v[0]);
	std::size_t j = 1;	// first sample inside the window; window starts only move forward
	for (std::size_t k = 1; k < n; ++k) {
		double integral = 0;
		// Until a full window has passed, the mean covers the time since the first sample: hourly
		// values 0, 10, 20 give 0, 5, 10.
		if (t[k] - t[0] <= AVERAGING_WINDOW) {
			for (std::size_t m = 1; m <= k; ++m)
				integral += (v[m - 1] + v[m]) / 2 * (t[m] - t[m - 1]);
			const double span = t[k] - t[0];
			if (!(span > 0))
				return false;
			result.push_back(integral / span);
			continue;
		}
		const double w = t[k] - AVERAGING_WINDOW;
		// Here w lies after t[0] and before t[k], so the search ends at a j from 1 to k, and t[j -
		// 1] is always before w.
		j = static_cast<std::size_t>(std::lower_bound(t.begin() + static_cast<std::ptrdiff_t>(j),
													  t.begin() + static_cast<std::ptrdiff_t>(k) + 1, w) - t.begin());
		// The window starts between two samples, so its first value is interpolated. With values 0
		// at 0 h and 10 at 5 h, a start at 2 h gives 4, and the piece adds (4 + 10) / 2 over 3 h.
		// Hourly samples hit the start exactly and skip this.
		if (t[j] > w) {
			const double dt = t[j] - t[j - 1];
			if (!(dt > 0))
				return false;
			const double vw = v[j - 1] + (v[j] - v[j - 1]) * (w - t[j - 1]) / dt;
			integral += (vw + v[j]) / 2 * (t[j] - w);
		}
		// Each window is summed afresh, so rounding errors do not build up over the year.
		for (std::size_t m = j + 1; m <= k; ++m)
			integral += (v[m - 1] + v[m]) / 2 * (t[m] - t[m - 1]);
		result.push_back(integral / AVERAGING_WINDOW);
	}
	return true;
}


bool timeAverage(std::vector<double> & timePoints, const std::vector<double> & values,
				 std::vector<double> & result)
{
	if (!prepareTimePoints(timePoints, values))
		return false;
	const std::vector<double> & t = timePoints;
	const std::size_t n = t.size();
	result.resize(n);
	const auto dayOf = [&](std::size_t i) {
		// Days count from the first time point, not from midnight: with hourly data samples 0 to
		// 23 form day 0 and sample 24 opens day 1.
		return t[i] > t[0] ? std::floor((t[i] - t[0]) / AVERAGING_WINDOW) : 0.0;
	};
	std::size_t begin = 0;
	while (begin < n) {
		const double day = dayOf(begin);
		std::size_t end = begin + 1;
		double sum = values[begin];
		// The block holds at least its first sample, so the division is defined and the outer loop
		// advances. The mean is over samples, not weighted by their spacing.
		while (end < n && dayOf(end) == day)
			sum += values[end++];
		std::fill(result.begin() + static_cast<std::ptrdiff_t>(begin), result.begin() + static_cast<std::ptrdiff_t>(end),
				  sum / static_cast<double>(end - begin));
		begin = end;
	}
	return true;
}


// Takes C and returns K. The branches join without a jump, as 18.3 + 2.8 = 21.1 and 21.1 + 2.8 =
// 23.9. A mean of 25 C gives 23.9 C with cooling and 27.8 C without.
double ashrae160IndoorTemperature(double runningMean, bool cooling) {
	if (runningMean <= 18.3)
		return 21.1 + 273.15;
	if (cooling && runningMean > 21.1)
		return 23.9 + 273.15;
	return runningMean + 2.8 + 273.15;
}

} // namespace HYGRION
