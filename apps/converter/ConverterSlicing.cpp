/*
 * Narrows a loaded result file to the data sets chosen on the command line and hands them out one
 * at a time. parseOptions() checks and stores the options, and transform() must follow once the
 * file is read, because it deletes the data sets outside the selection from m_resFile and then
 * checks the direction against the grid ranges. Reading comes last, through dataSetCount(),
 * dataSetTime() and readDataSet(). These three share m_interpolated: when it is set, the two data
 * sets left in m_resFile appear to callers as one. Time points are held in seconds, while time
 * arguments count in the file's own time unit.
 */
#include "ConverterSlicing.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>
#include <KOR_UnitList.h>
#include <KOR_UnitVector.h>

#include "ConverterArgParser.h"

namespace {

/*! The value converted between the units named. */
double convertTime(double value, const std::string & from, const std::string & to) {
	KOR::UnitList::instance().convert(KOR::Unit(from), KOR::Unit(to), value);
	return value;
}

} // namespace


// The defaults stand for a command line without these options: TS_NONE keeps all data sets, and
// with m_interpolated false the rows are passed on as fetched.
ConverterSlicing::ConverterSlicing() :
	m_useSlice(false),
	m_sliceValue(0),
	m_directionIndex(-1),
	m_timeSelection(TS_NONE),
	m_timePoint(0),
	m_interpolated(false),
	m_interpolationTime(0)
{
}


void ConverterSlicing::parseOptions(const ConverterArgParser & parser) {
	const char * const FUNC_ID = "[ConverterSlicing::parseOptions]";
	ConverterBase::parseOptions(parser);

	// m_timeArgument also serves as the mark that a time option was already given. An empty
	// argument therefore has to be refused at once, or the next option's check would not notice
	// the first one.
	if (parser.hasOption("timeslice")) {
		m_timeArgument = parser.option("timeslice");
		if (m_timeArgument.empty())
			throw KOR::Exception("No time slices available.", FUNC_ID);
	}
	if (parser.hasOption("timeindex")) {
		if (!m_timeArgument.empty())
			throw KOR::Exception("Please use only one time selection option.", FUNC_ID);
		m_timeArgument = parser.option("timeindex");
		if (m_timeArgument.empty())
			throw KOR::Exception("No time indexes available.", FUNC_ID);
	}
	if (parser.hasOption("time")) {
		if (!m_timeArgument.empty())
			throw KOR::Exception("Please use only one time selection option.", FUNC_ID);
		m_timeArgument = parser.option("time");
		if (m_timeArgument.empty())
			throw KOR::Exception("No time points available.", FUNC_ID);
		try {
			// Parsed here so that a malformed number fails before any file is read; the texts of
			// "timeslice" and "timeindex" are converted only in findTimeParts().
			m_timePoint = KOR::numberFromText(m_timeArgument, "option '--time'", std::string(), FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Invalid argument to '--time' command line option.", FUNC_ID);
		}
	}
	if (parser.flagSet("last") && !m_timeArgument.empty())
		throw KOR::Exception("Please use only one time selection option.", FUNC_ID);

	if (parser.hasOption("direction")) {
		std::string value = parser.option("direction");
		if (value.empty())
			throw KOR::Exception("No direction available.", FUNC_ID);
		if (value.find_first_of("0123456789") == std::string::npos)
			throw KOR::Exception("No direction index available.", FUNC_ID);
		// Cuts the axis letter out wherever it stands, so "x12" and "12x" both give direction "x"
		// and leave "12" for the index.
		for (const char * c = "xyz"; *c != '\0'; ++c) {
			const std::size_t pos = value.find(*c);
			if (pos != std::string::npos) {
				m_direction = std::string(1, *c);
				value.erase(pos, 1);
			}
		}
		// Only digits may be left by now. This refuses a sign, so the index cannot be negative,
		// and also a repeated letter as in "xx1".
		if (m_direction.empty() || value.find_first_not_of("0123456789") != std::string::npos)
			throw KOR::Exception("Use only x, y or z as direction with an index number (e.g. 'x1').", FUNC_ID);
		try {
			m_directionIndex = KOR::wholeNumberFromText<int>(value, "the index of option '--direction'", std::string(),
															 FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Invalid argument to '--direction' command line option.", FUNC_ID);
		}
	}

	if (parser.hasOption("plane")) {
		std::string value = parser.option("plane");
		m_plane.clear();
		if (value.empty())
			throw KOR::Exception("No plane available (use x,y or z).", FUNC_ID);
		for (const char * c = "xyz"; *c != '\0'; ++c) {
			const std::size_t pos = value.find(*c);
			if (pos != std::string::npos) {
				m_plane = std::string(1, *c);
				value.erase(pos, 1);
			}
		}
		if (m_plane.empty())
			throw KOR::Exception("No plane available (use x,y or z).", FUNC_ID);
		if (!parser.hasOption("slice"))
			throw KOR::Exception("No slice available for the plane.", FUNC_ID);
		try {
			m_sliceValue = KOR::numberFromText(parser.option("slice"), "option '--slice'", std::string(), FUNC_ID);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Invalid argument to '--slice' command line option.", FUNC_ID);
		}
	}
	// A "slice" without a "plane" leaves this false, and its value is never parsed here.
	m_useSlice = parser.hasOption("slice") && parser.hasOption("plane");

	// The checks above let at most one time selection through, so the order of these tests does
	// not matter.
	m_timeSelection = TS_NONE;
	if (parser.hasOption("time"))
		m_timeSelection = TS_TIME;
	if (parser.hasOption("timeindex"))
		m_timeSelection = TS_TIMEINDEX;
	if (parser.hasOption("timeslice"))
		m_timeSelection = TS_TIMESLICE;
	if (parser.flagSet("last"))
		m_timeSelection = TS_LAST;
}


// Expects t in the file's time unit. Between two points 'lower' picks the side: with points 0, 10,
// 20 and t = 12 the result is index 1 if true and 2 if false. An exact match gives its own index
// either way, the first one among equal points. A time past the end gives the last index, so
// callers that must refuse such times check the range themselves.
unsigned int ConverterSlicing::findNearestTime(double t, bool lower) const {
	const std::size_t n = m_resFile.m_timepoints.size();
	if (n <= 1)
		return 0;
	KOR::UnitVector times;
	times.m_data = m_resFile.m_timepoints;
	times.m_unit = KOR::Unit("s");
	// The copy is converted rather than t, which leaves the seconds in m_resFile as they are.
	times.convert(KOR::Unit(m_resFile.m_timeUnit));
	const std::vector<double> & copy = times.m_data;
	// before the data: the selection starts at the first data set
	if (t < copy[0])
		return 0;
	for (std::size_t i = 0; i + 1 < n; ++i) {
		const double a = copy[i];
		const double b = copy[i + 1];
		if (a < t && t < b)
			return static_cast<unsigned int>(lower ? i : i + 1);
		if (a == t)
			return static_cast<unsigned int>(i);
		if (b == t)
			return static_cast<unsigned int>(i + 1);
	}
	return static_cast<unsigned int>(n - 1);
}


// Yields an inclusive index range into the time points as loaded, so it has to run before anything
// is deleted.
void ConverterSlicing::findTimeParts(unsigned int & first, unsigned int & last) const {
	const char * const FUNC_ID = "[ConverterSlicing::findTimeParts]";
	const std::size_t n = m_resFile.m_timepoints.size();
	if (n == 0)
		throw KOR::Exception("Time points vector is empty. Maybe there are no data sets in the ResFile file?", FUNC_ID);

	const std::size_t comma = m_timeArgument.find(',');
	const std::string before = m_timeArgument.substr(0, comma);
	// Without a comma the one value is both start and end: "timeindex" 3 selects data set 3 alone,
	// while "timeslice" 12 with points 0, 10, 20 selects the neighbours 1 and 2.
	const std::string after = comma == std::string::npos ? before : m_timeArgument.substr(comma + 1);
	switch (m_timeSelection) {
		case TS_LAST :
			first = last = static_cast<unsigned int>(n - 1);
			return;

		case TS_TIMESLICE :
			first = findNearestTime(KOR::numberFromText(before, "option '--timeslice'", std::string(), FUNC_ID), true);
			last = findNearestTime(KOR::numberFromText(after, "option '--timeslice'", std::string(), FUNC_ID), false);
			break;

		case TS_TIMEINDEX :
			first = KOR::wholeNumberFromText<unsigned int>(before, "option '--timeindex'", std::string(), FUNC_ID);
			last = KOR::wholeNumberFromText<unsigned int>(after, "option '--timeindex'", std::string(), FUNC_ID);
			break;

		case TS_TIME :
			first = findNearestTime(KOR::numberFromText(m_timeArgument, "option '--time'", std::string(), FUNC_ID), true);
			// Takes the data set at or before the time and its successor as the pair to
			// interpolate between. At the last time point there is no successor, and first and
			// last coincide.
			last = std::min(first + 1, static_cast<unsigned int>(n - 1));
			return;

		default :
			throw KOR::Exception("Time type not set correctly. This is a programming error and should never happen.",
								 FUNC_ID);
	}
	// Indices come straight from the user and may lie past the end; a slice with its times
	// reversed, such as "20,5", is caught by the last of these tests.
	if (first >= n)
		throw KOR::Exception(KOR::FormatString("Time index %1 (start) is out of range.").arg(first), FUNC_ID);
	if (last >= n)
		throw KOR::Exception(KOR::FormatString("Time index %1 (end) is out of range.").arg(last), FUNC_ID);
	if (last < first)
		throw KOR::Exception(KOR::FormatString("Time index %1 (end) is before time index %2 (start).")
							 .arg(last).arg(first), FUNC_ID);
}


void ConverterSlicing::timeFunctions() {
	const char * const FUNC_ID = "[ConverterSlicing::timeFunctions]";
	if (m_timeSelection == TS_NONE)
		return;
	if (m_resFile.m_timepoints.empty())
		throw KOR::Exception("ResFile container does not contain any values.", FUNC_ID);

	// the time to interpolate at lies within the file's time points, which the message names
	const std::string & unit = m_resFile.m_timeUnit;
	double fileStart = 0;
	double fileEnd = 0;
	// Has to come before findTimeParts(), which would quietly move a time outside the file to the
	// first or last data set. The negated form of the test also refuses NaN.
	if (m_timeSelection == TS_TIME) {
		fileStart = convertTime(m_resFile.m_timepoints.front(), "s", unit);
		fileEnd = convertTime(m_resFile.m_timepoints.back(), "s", unit);
		if (!(m_timePoint >= fileStart && m_timePoint <= fileEnd))
			throw KOR::Exception(KOR::FormatString("Interpolation time point %3 (argument to --time) out of time point "
												   "range [%1,%2] in ResFile.").arg(fileStart).arg(fileEnd)
								 .arg(m_timePoint), FUNC_ID);
	}

	unsigned int first = 0;
	unsigned int last = static_cast<unsigned int>(m_resFile.m_timepoints.size());
	findTimeParts(first, last);
	message(KOR::FormatString("Keeping data sets %1..%2, [%3,%4]\n").arg(first).arg(last)
			.arg(KOR::Time::format_time_difference(m_resFile.m_timepoints[first]))
			.arg(KOR::Time::format_time_difference(m_resFile.m_timepoints[last])).str(), FUNC_ID);
	// The guard keeps the unsigned first - 1 from wrapping around at 0.
	if (first > 0) {
		message(KOR::FormatString("Deleting data sets 0..%1\n").arg(first - 1).str(), FUNC_ID);
		m_resFile.deleteData(0, first - 1);
	}
	// Positions have shifted by 'first' now. With 10 data sets and a selection of 3..5, 7 are left
	// after the first deletion and 3 are kept, so positions 3..6 go, which the message names by
	// their old numbers 6..9.
	const unsigned int kept = last - first + 1;
	const unsigned int left = static_cast<unsigned int>(m_resFile.m_timepoints.size());
	if (kept < left) {
		message(KOR::FormatString("Deleting data sets %1..%2\n").arg(last + 1).arg(first + left - 1).str(), FUNC_ID);
		m_resFile.deleteData(kept, left - 1);
	}

	if (m_timeSelection != TS_TIME)
		return;
	const double tmin = convertTime(m_resFile.m_timepoints.front(), "s", unit);
	const double tmax = convertTime(m_resFile.m_timepoints.back(), "s", unit);
	// a single data set at the time asked for is what is wanted
	if (m_resFile.m_timepoints.size() == 1 && m_timePoint == tmin)
		return;
	if (m_resFile.m_timepoints.size() == 1 || m_timePoint < tmin || m_timePoint > tmax)
		throw KOR::Exception(KOR::FormatString("Interpolation time point %3 (argument to --time) out of time point "
											   "range [%1,%2] in ResFile.").arg(fileStart).arg(fileEnd)
							 .arg(m_timePoint), FUNC_ID);
	// readDataSet() computes with the time points in seconds, so the time must be in seconds too.
	m_timePoint = convertTime(m_timePoint, unit, "s");
	interpolateData(m_timePoint);
}


// Only notes the time; the values are computed when readDataSet() is called. For other data
// formats both neighbouring data sets are output uninterpolated.
void ConverterSlicing::interpolateData(double t) {
	switch (m_resFile.m_dataFormat) {
		case RESFILE::ResFile::DF_2D :
		case RESFILE::ResFile::DF_3D :
		case RESFILE::ResFile::DF_4D :
			m_interpolated = true;
			m_interpolationTime = t;
			break;
		default :
			break;	// the two data sets stay
	}
}


// Index bounds are inclusive. A time series has no positions, so any direction is refused there,
// while formats not listed accept every direction unchecked.
bool ConverterSlicing::checkDirectionIndex() const {
	if (m_direction.empty())
		return true;
	const RESFILE::ResFile & r = m_resFile;
	auto within = [this](int lo, int hi) { return lo <= m_directionIndex && m_directionIndex <= hi; };
	switch (r.m_dataFormat) {
		case RESFILE::ResFile::DF_2D :
			return false;
		case RESFILE::ResFile::DF_3D :
			return m_direction == "x" && within(r.m_iMin, r.m_iMax);
		case RESFILE::ResFile::DF_4D :
			return (m_direction == "x" && within(r.m_iMin, r.m_iMax)) || (m_direction == "y" && within(r.m_jMin, r.m_jMax));
		case RESFILE::ResFile::DF_5D :
			return (m_direction == "x" && within(r.m_iMin, r.m_iMax)) || (m_direction == "y" && within(r.m_jMin, r.m_jMax))
				|| (m_direction == "z" && within(r.m_kMin, r.m_kMax));
		default :
			return true;
	}
}


void ConverterSlicing::transform() {
	timeFunctions();
	if (!checkDirectionIndex())
		throw KOR::Exception("Direction or direction index not available.", "[ConverterSlicing::transform]");
}


unsigned int ConverterSlicing::dataSetCount() const {
	return m_interpolated ? 1u : static_cast<unsigned int>(m_resFile.m_timepoints.size());
}


double ConverterSlicing::dataSetTime(unsigned int i) const {
	return m_interpolated ? m_interpolationTime : m_resFile.m_timepoints[i];
}


// When interpolating, 'i' is ignored and data sets 0 and 1 are blended linearly; timeFunctions()
// sets this mode only with both present. For times 10 and 20, values 4 and 9 and t = 12 the result
// is (9 - 4) / 10 * 2 + 4 = 5.
void ConverterSlicing::readDataSet(unsigned int i, std::vector<double> & row) {
	if (!m_interpolated) {
		fetchRow(i, row);
		return;
	}
	fetchRow(0, row);
	fetchRow(1, m_secondRow);
	const double t0 = m_resFile.m_timepoints[0];
	const double t1 = m_resFile.m_timepoints[1];
	const double t = m_interpolationTime;
	// equal time points leave nothing to interpolate (t lies between them)
	if (t1 == t0)
		return;
	// Stops at the shorter row; values without a partner keep what the first data set holds.
	for (std::size_t v = 0; v < row.size() && v < m_secondRow.size(); ++v)
		row[v] = (m_secondRow[v] - row[v]) / (t1 - t0) * (t - t0) + row[v];
}
