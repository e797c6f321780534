/*
 * Holds a time as a year and the seconds since its start, and converts it from and to dates, spans
 * and texts. Months and days are counted from 0 inside and from 1 in most texts. Arithmetic passes
 * through carryYears(), which moves whole years between the two members; the date texts are
 * written from decomposeDate(), and the word-based date readers end in dateFromFields(). Results
 * that cannot be represented become the invalid time. TimeFormat breaks a pattern into fields and
 * dividers once, then reads texts by walking that list, and it remembers between calls whether
 * days count from 0.
 */
#include "KOR_Time.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <vector>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_NumberText.h"
#include "KOR_StringUtils.h"
#include "KOR_Unit.h"
#include "KOR_UnitList.h"

namespace KOR {

namespace {

const double SPY = SECONDS_PER_YEAR;

/*! Carries up to this many seconds are done year by year; larger ones by division. */
const double CARRY_BOUND = 10000.0 * SECONDS_PER_YEAR;

/*! Moves whole years between 'sec' and 'year': while the seconds are negative (when 'back') and
	while they are one year or more (when 'forward'). The year-by-year steps are exact repeated
	arithmetic; beyond 10 000 years the bulk is moved by division first. Returns false (and
	changes nothing) when the seconds are not finite or the year leaves the range of int.
*/
bool carryYears(int & year, double & sec, bool back, bool forward) {
	if (!std::isfinite(sec))
		return false;
	// Works on copies, so that a failure leaves the arguments untouched; the wider type lets the
	// year pass the range of int before it is checked.
	long long y = year;
	double s = sec;
	if ((back && s < -CARRY_BOUND) || (forward && s > CARRY_BOUND)) {
		// Rounding down also suits negative seconds: -20000.25 years give -20001 and leave 0.75 of
		// a year, so the loops below have at most a rounding error to mend.
		const double years = std::floor(s / SPY);
		// Checked before the cast, as converting a double beyond the range of long long is
		// undefined.
		if (std::fabs(years) > 1e10) // far beyond the range of int
			return false;
		s -= years * SPY;
		y += static_cast<long long>(years);
	}
	if (back) {
		while (s < 0) {
			s += SPY;
			--y;
		}
	}
	// Runs after the backward loop on purpose: adding a year to -1e-12 rounds to exactly one year,
	// which this loop carries on. When only 'back' is asked for, the seconds may stay at one full
	// year.
	if (forward) {
		while (s >= SPY) {
			s -= SPY;
			++y;
		}
	}
	if (y < INT_MIN || y > INT_MAX)
		return false;
	year = static_cast<int>(y);
	sec = s;
	return true;
}

/*! The whole seconds of a non-negative value; 0 for negative values and non-numbers, values
	beyond 2^63 are clamped.
*/
std::uint64_t wholeSeconds(double sec) {
	// The negated comparison also catches NaN, which 'sec < 0' would let through to the cast.
	if (!(sec >= 0))
		return 0;
	if (sec >= 9.2e18)
		return static_cast<std::uint64_t>(9.2e18);
	return static_cast<std::uint64_t>(sec);
}

/*! The whole seconds of a value modulo one day, in 0..86399 (also for negative values). */
unsigned int secondsOfDay(double sec) {
	if (!std::isfinite(sec))
		return 0;
	// std::fmod() keeps the sign of its argument, hence the correction below: -1.5 is cut to -1
	// and becomes 86399.
	double r = std::fmod(std::trunc(sec), static_cast<double>(SECONDS_PER_DAY));
	if (r < 0)
		r += SECONDS_PER_DAY;
	return static_cast<unsigned int>(r);
}

/*! Time of day as " H:MM:SS" (hour padded with a blank to two characters). */
std::string hourFormat(double sec) {
	// All three parts come from the same whole second, so none can show 60: 3725.9 gives "
	// 1:02:05".
	const unsigned int s = secondsOfDay(sec);
	std::ostringstream out = ClassicLocale::outputStream();
	out << std::setw(2) << std::setfill(' ') << s / 3600 << ':'
		<< std::setw(2) << std::setfill('0') << (s % 3600) / 60 << ':'
		<< std::setw(2) << std::setfill('0') << s % 60;
	return out.str();
}

/*! A number right-aligned in 'width' characters filled with 'fill' (fill before a minus sign). */
template <typename T>
std::string padded(T value, int width, char fill) {
	std::ostringstream out = ClassicLocale::outputStream();
	// The width is a minimum: a longer value is written in full, never cut.
	out << std::setw(width) << std::setfill(fill) << value;
	return out.str();
}

/*! Replaces every character of 'chars' by a blank. */
std::string blankOut(const std::string & text, const char * chars) {
	std::string s(text);
	// std::strchr() also finds the end of 'chars', so a zero character in the text becomes a blank
	// as well.
	for (char & c : s)
		if (std::strchr(chars, c) != nullptr)
			c = ' ';
	return s;
}

/*! The words of 'text' separated by white space. */
std::vector<std::string> wordsOf(const std::string & text) {
	std::vector<std::string> words;
	std::size_t pos = 0;
	for (;;) {
		// Leading, trailing and repeated white space makes no empty words. The cast is needed
		// because std::isspace() is undefined for negative char values.
		while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
			++pos;
		if (pos == text.size())
			return words;
		const std::size_t begin = pos;
		while (pos < text.size() && !std::isspace(static_cast<unsigned char>(text[pos])))
			++pos;
		words.push_back(text.substr(begin, pos - begin));
	}
}

/*! True when there are exactly as many words as 'fields' and each word is one whole number of
	its type (the number reader of KOR_NumberText.h); the fields are set in order. A field that
	is nullptr takes a word that is no number (a month name).
*/
template <typename T, std::size_t N>
bool readWholeFields(const std::vector<std::string> & words, T * const (&fields)[N]) {
	// Checked first, so that words[i] exists for every field. After a later failure some fields
	// may already be set, so callers use them only when the result is true.
	if (words.size() != N)
		return false;
	for (std::size_t i = 0; i < N; ++i)
		if (fields[i] != nullptr && readWholeNumber(words[i], *fields[i]) != NT_Ok)
			return false;
	return true;
}

/*! A date from its text fields; the invalid time when any is out of range. */
Time dateFromFields(int year, int month, int day, int hour, int minute, int second) {
	// Computed in double, because an hour such as 999999 times 3600 would overflow int.
	const double secondsOfDay = static_cast<double>(minute) * 60 + static_cast<double>(hour) * 3600 + second;
	// out-of-range months and days wrap to large unsigned numbers, which set() rejects
	return Time(year, static_cast<unsigned int>(static_cast<long long>(month) - 1),
				static_cast<unsigned int>(static_cast<long long>(day) - 1), secondsOfDay);
}

} // namespace


// *** Construction and setting ***

Time::Time(int year, double seconds) :
	m_year(year),
	m_sec(seconds)
{
	// Only negative seconds are carried: Time(5, -1) becomes year 4 with one second less than a
	// full year, while seconds beyond one year stay as given. carryYears() changes nothing when it
	// fails, so both members are reset here.
	if (!carryYears(m_year, m_sec, true, false)) {
		m_year = INVALID_YEAR;
		m_sec = 0;
	}
}


Time::Time(unsigned int hour, unsigned int minute, unsigned int second) {
	set(hour, minute, second);
	// set() leaves m_sec alone when it rejects its arguments, so a new object gets its value here.
	if (!isValid())
		m_sec = 0;
}


Time::Time(int year, unsigned int month, unsigned int day, double seconds) {
	// Unlike set(), the constructor does not throw for a bad date but gives the invalid time. Both
	// members are written again, since set() may have stored the year before it threw.
	try {
		set(year, month, day, seconds);
	}
	catch (...) {
		m_year = INVALID_YEAR;
		m_sec = 0;
	}
}


void Time::set(double seconds) {
	// Has to come before the sign test, since NaN is not less than 0 and would be stored. Infinite
	// values give the invalid time too, while negative ones throw and leave the object unchanged.
	if (!std::isfinite(seconds)) {
		*this = Time();
		return;
	}
	if (seconds < 0)
		throw Exception("Seconds cannot be negative.", "[Time::set(double seconds)]");
	m_year = 0;
	m_sec = seconds;
}


void Time::set(int year, double seconds) {
	if (!std::isfinite(seconds)) {
		*this = Time();
		return;
	}
	if (seconds < 0)
		throw Exception("Seconds cannot be negative.", "[Time::set(int year, double sec)]");
	// Nothing is carried: seconds of more than one year are kept as they are until adjustYear().
	m_year = year;
	m_sec = seconds;
}


void Time::set(unsigned int hour, unsigned int minute, unsigned int second) {
	if (hour > 23 || minute > 59 || second > 59) {
		m_year = INVALID_YEAR;
		return;
	}
	// The year 0 stands for a time without a year of its own; 1:02:05 gives 3725 seconds.
	m_year = 0;
	m_sec = hour * 3600.0 + minute * 60.0 + second;
}


void Time::set(int year, unsigned int month, unsigned int day, double secondsOfDay) {
	const char * const FUNC_ID = "[Time::set]";
	m_year = year;
	if (month > 11)
		throw Exception("Invalid month", FUNC_ID);
	if (day > 31)
		throw Exception("Invalid day", FUNC_ID);
	if (!std::isfinite(secondsOfDay)) {
		*this = Time();
		return;
	}
	if (secondsOfDay >= SECONDS_PER_DAY)
		throw Exception("Invalid seconds", FUNC_ID);
	// Month and day count from 0: month 2, day 0 and 3600 seconds mean 1 March, 1:00.
	m_sec = SECONDS_UNTIL_MONTH[month] + static_cast<double>(day) * SECONDS_PER_DAY + secondsOfDay;
}


// *** Queries ***

void Time::decomposeDate(int & year, unsigned int & month, unsigned int & day, double & seconds) const {
	year = m_year;
	double s = m_sec;
	// Years are carried on copies, so the object itself keeps its seconds even when they exceed
	// one year.
	if (!carryYears(year, s, false, true)) {
		year = INVALID_YEAR;
		month = 0;
		day = 0;
		seconds = 0;
		return;
	}
	month = 0;
	// Ends at December at the latest, which takes whatever is left and keeps the index inside the
	// table. Exactly 31 days (2678400 s) give month 1, day 0, the first of February.
	while (month < 11 && s >= SECONDS_PER_MONTH[month]) {
		s -= SECONDS_PER_MONTH[month];
		++month;
	}
	// Only the day count is cut to whole numbers, the seconds keep their fraction: 90000.5 gives
	// day 1 and 3600.5 s.
	const long long d = static_cast<long long>(std::trunc(s)) / SECONDS_PER_DAY;
	day = static_cast<unsigned int>(d);
	seconds = s - static_cast<double>(d) * SECONDS_PER_DAY;
}


void Time::decomposeTOY(unsigned int & day, unsigned int & hour, unsigned int & minute, unsigned int & second) const {
	// Years are not split off, so the day count runs on beyond one year; it is capped at UINT_MAX.
	// 90061 s give 1 day, 1 hour, 1 minute and 1 second.
	const std::uint64_t s = wholeSeconds(m_sec);
	const std::uint64_t d = s / SECONDS_PER_DAY;
	day = d > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(d);
	hour = static_cast<unsigned int>((s % SECONDS_PER_DAY) / 3600);
	minute = static_cast<unsigned int>((s % 3600) / 60);
	second = static_cast<unsigned int>(s % 60);
}


unsigned int Time::hour() const {
	// Needs no date: years and months consist of whole days, so the remainder modulo one day is
	// the time of day.
	return secondsOfDay(m_sec) / 3600;
}


unsigned int Time::minute() const {
	return (secondsOfDay(m_sec) % 3600) / 60;
}


unsigned int Time::seconds() const {
	return secondsOfDay(m_sec) % 60;
}


double Time::secondsUntil(const Time & other) const {
	// Positive when 'other' is later. The years are subtracted as double, since the difference of
	// two int values can overflow.
	return (static_cast<double>(other.m_year) - m_year) * SPY + (other.m_sec - m_sec);
}


// *** Modifiers ***

void Time::adjustYear() {
	// Carries both ways, so that afterwards the seconds lie from 0 to below one year; otherwise
	// the time becomes invalid.
	if (!carryYears(m_year, m_sec, true, true))
		*this = Time();
}


Time & Time::operator+=(double seconds) {
	// an invalid time stays invalid, whatever is added to it
	if (!isValid())
		return *this;
	m_sec += seconds;
	// A negative step borrows from the year, but a sum beyond one year stays in the seconds until
	// adjustYear() or decomposeDate() carries it.
	if (!carryYears(m_year, m_sec, true, false))
		*this = Time();
	return *this;
}


// The result is a span, its whole years in m_year and the rest in m_sec. Year 3 with 10 s minus
// year 1 with 5 s: s becomes two years and 10 s, d two years and 5 s, and the result is 2 years
// and 5 s.
Time & Time::operator-=(const Time & other) {
	if (!std::isfinite(m_sec) || !std::isfinite(other.m_sec)) {
		*this = Time();
		return *this;
	}
	// bring this time to the year of 'other'
	const long long yearDiff = static_cast<long long>(other.m_year) - m_year;
	double s = m_sec;
	// A large distance is moved by one product, which keeps the loops below to at most 10000
	// steps.
	if (yearDiff > 10000 || yearDiff < -10000) {
		s -= static_cast<double>(yearDiff) * SPY;
	}
	else {
		for (long long i = 0; i < yearDiff; ++i)
			s -= SPY;
		for (long long i = 0; i > yearDiff; --i)
			s += SPY;
	}
	double d = s - other.m_sec;
	// Spans are never negative: when 'other' is later, the result is the invalid time. The negated
	// comparison catches NaN as well.
	if (!(d >= 0)) {
		*this = Time();
		return *this;
	}
	// whole years of the span; a remainder of exactly one year stays in the seconds
	long long years = 0;
	if (d / SPY > 1e10) { // far beyond the range of int
		*this = Time();
		return *this;
	}
	if (d > CARRY_BOUND) {
		// One year less than the quotient is moved, so that the loop below still decides the last
		// year. For exactly 20000 years, 19999 are counted and one full year stays in the seconds.
		const double bulk = std::floor(d / SPY) - 1;
		d -= bulk * SPY;
		years = static_cast<long long>(bulk);
	}
	while (d > SPY) {
		d -= SPY;
		++years;
	}
	// Still needed after the test above, which lets up to 1e10 years pass, more than int holds.
	if (years > INT_MAX) {
		*this = Time();
		return *this;
	}
	m_year = static_cast<int>(years);
	m_sec = d;
	return *this;
}


const char * Time::suitableTimeUnit(double seconds) {
	// The limits are 180 days, half a day, half an hour, three minutes and one second. Each one
	// itself still belongs to the smaller unit: 180 gives "s", 181 gives "min".
	if (seconds > 15552000)
		return "a";
	if (seconds > 43200)
		return "d";
	if (seconds > 1800)
		return "h";
	if (seconds > 180)
		return "min";
	if (seconds > 1)
		return "s";
	return "ms";
}


const char * Time::suitableSpeedUnit(double seconds) {
	// Uses the limits of suitableTimeUnit(), which must change together for both to agree, but
	// ends at "s/s" with no smaller unit.
	if (seconds > 15552000)
		return "a/s";
	if (seconds > 43200)
		return "d/s";
	if (seconds > 1800)
		return "h/s";
	if (seconds > 180)
		return "min/s";
	return "s/s";
}


// *** Texts ***

std::string Time::toHourFormat() const {
	return hourFormat(m_sec);
}


std::string Time::toFullDateFormat() const {
	int year;
	unsigned int month, day;
	double sec;
	decomposeDate(year, month, day, sec);
	std::ostringstream out = ClassicLocale::outputStream();
	// Single-digit days and hours are filled with a blank, not a zero, and the year is written as
	// it is.
	out << padded(day + 1, 2, ' ') << ' ' << MONTH_NAMES[month] << ' ' << year << "  " << hourFormat(sec);
	return out.str();
}


std::string Time::toShortDateFormat() const {
	int year;
	unsigned int month, day;
	double sec;
	decomposeDate(year, month, day, sec);
	// Only the last two digits of the year are kept: 5 March 2005 at 3725 s gives "05.03.05
	// 1:02:05", the second blank being the padding of the hour.
	return padded(day + 1, 2, '0') + "." + padded(month + 1, 2, '0') + "." + padded(year % 100, 2, '0')
		+ " " + hourFormat(sec);
}


std::string Time::toShortDateFormatUS() const {
	int year;
	unsigned int month, day;
	double sec;
	decomposeDate(year, month, day, sec);
	return padded(month + 1, 2, '0') + "/" + padded(day + 1, 2, '0') + "/" + padded(year % 100, 2, '0')
		+ " " + hourFormat(sec);
}


std::string Time::toDateTimeFormat(char separator) const {
	int year;
	unsigned int month, day;
	double sec;
	decomposeDate(year, month, day, sec);
	// With '.' as separator this is the order and form that fromDateTimeFormat() reads.
	return padded(day + 1, 2, '0') + separator + padded(month + 1, 2, '0') + separator + padded(year, 4, '0')
		+ " " + hourFormat(sec);
}


std::string Time::toDateTimeFormatUS(char separator) const {
	int year;
	unsigned int month, day;
	double sec;
	decomposeDate(year, month, day, sec);
	// Year, month, day; with '-' as separator fromDateTimeFormat2() reads it.
	return padded(year, 4, '0') + separator + padded(month + 1, 2, '0') + separator + padded(day + 1, 2, '0')
		+ " " + hourFormat(sec);
}


std::string Time::toDayMonthFormat() const {
	int year;
	unsigned int month, day;
	double sec;
	decomposeDate(year, month, day, sec);
	return padded(day + 1, 2, '0') + "." + padded(month + 1, 2, '0') + ".";
}


std::string Time::toPlotwiseDateFormat() const {
	int year;
	unsigned int month, day;
	double sec;
	decomposeDate(year, month, day, sec);
	// Seconds are dropped, not rounded: 3725 s give "01:02".
	return padded(year, 4, '0') + "-" + padded(month + 1, 2, '0') + "-" + padded(day + 1, 2, '0') + " "
		+ padded(hour(), 2, '0') + ":" + padded(minute(), 2, '0');
}


std::string Time::toTOYFormat(TOYFormat format) const {
	// Relies on TOY_DAYS_LONG being the first and TOY_DAYS_CLOCK the last value of the
	// enumeration.
	if (format < TOY_DAYS_LONG || format > TOY_DAYS_CLOCK)
		throw Exception("Unsupported format flag.", "[Time::toTOYFormat]");
	std::uint64_t s = wholeSeconds(m_sec);

	std::string text;
	// the word forms add a blank to singular words, so that singular and plural align
	auto count = [&text](std::uint64_t value, int width, const char * unit, const char * separator, bool words) {
		// The separator is written only between parts, so the text begins cleanly with whichever
		// part comes first.
		if (!text.empty())
			text += separator;
		text += padded(value, width, ' ');
		text += unit;
		if (words)
			text += (value == 1) ? " " : "s";
	};

	if (format == TOY_DAYS_CLOCK) {
		// The clock form shows every field, zeros included: 90061 s give "  1 d 01:01:01".
		const std::uint64_t days = s / SECONDS_PER_DAY;
		const std::uint64_t rest = s % SECONDS_PER_DAY;
		return padded(days, 3, ' ') + " d " + padded(rest / 3600, 2, '0') + ":" + padded((rest % 3600) / 60, 2, '0')
			+ ":" + padded(rest % 60, 2, '0');
	}

	const bool words = (format == TOY_DAYS_LONG || format == TOY_YEARS_LONG);
	const bool withYears = (format == TOY_YEARS_LONG || format == TOY_YEARS_SHORT);
	std::uint64_t rest = s;
	if (withYears) {
		const std::uint64_t years = rest / SECONDS_PER_YEAR;
		rest %= SECONDS_PER_YEAR;
		if (s >= SECONDS_PER_YEAR)
			count(years, 4, words ? " year" : " a", "", words);
		const std::uint64_t days = rest / SECONDS_PER_DAY;
		if (days > 0)
			count(days, 4, words ? " day" : " d", "", words);
	}
	else {
		const std::uint64_t days = rest / SECONDS_PER_DAY;
		// Days take no separator, their width of 4 brings the blanks. In TOY_DAYS_SHORT 90125 s
		// give "   1 d   1 h   2 min   5 s".
		if (s >= SECONDS_PER_DAY)
			count(days, 4, words ? " day" : " d", "", words);
	}
	// 'rest' still holds the days in both branches; from here on only the time of day counts.
	rest %= SECONDS_PER_DAY;
	const std::uint64_t hours = rest / 3600;
	const std::uint64_t minutes = (rest % 3600) / 60;
	const std::uint64_t secs = rest % 60;
	if (words) {
		// Parts that are zero are left out, so a time of 0 s gives an empty text in the word and
		// short forms.
		if (hours > 0)
			count(hours, 2, " hour", ", ", true);
		if (minutes > 0)
			count(minutes, 2, " minute", ", ", true);
		if (secs > 0)
			count(secs, 2, " second", " and ", true);
		// Without this, a time below one second would give no text at all in this format: 0.25 s
		// become "250 milli-seconds".
		if (format == TOY_DAYS_LONG && m_sec > 0 && s == 0) {
			const std::uint64_t ms = static_cast<std::uint64_t>(m_sec * 1000);
			count(ms, 3, " milli-second", "", true);
		}
	}
	else {
		if (hours > 0)
			count(hours, 2, " h", "  ", false);
		if (minutes > 0)
			count(minutes, 2, " min", "  ", false);
		if (secs > 0)
			count(secs, 2, " s", "  ", false);
	}
	return text;
}


std::string Time::format_time_difference(double seconds) {
	std::ostringstream out = ClassicLocale::outputStream();
	out << std::fixed << std::setprecision(3) << std::right;
	// Milliseconds replace the three decimals set above by none: 0.25 gives "   250 ms", 90 gives
	// " 1.500 min". Negative values fall into this branch too.
	if (seconds < 1)
		out << std::setprecision(0) << std::setw(6) << seconds * 1000 << " ms";
	else if (seconds < 60)
		out << std::setw(6) << seconds << " s";
	else if (seconds < 3600)
		out << std::setw(6) << seconds / 60 << " min";
	else if (seconds < 86400)
		out << std::setw(6) << seconds / 3600 << " h";
	else if (seconds < SPY)
		out << std::setw(6) << seconds / 86400 << " d";
	else
		out << std::setw(6) << seconds / SPY << " a";
	return out.str();
}


std::string Time::format_time_difference(double seconds, const std::string & unit, bool /*withUnit*/) {
	double value = seconds;
	UnitList::instance().convert(Unit("s"), Unit(unit), value);
	std::ostringstream out = ClassicLocale::outputStream();
	// The padding below fills the unit to four characters, "h" with three blanks and "ms" with
	// two. Its size test also keeps 4 - size() from wrapping for long names.
	out << std::fixed << std::setprecision(unit == "ms" ? 0 : 3) << std::right << std::setw(7) << value << ' ' << unit;
	// short unit names are padded so that the columns of a table stay aligned
	if (unit.size() <= 2)
		out << std::string(4 - unit.size(), ' ');
	return out.str();
}


std::string Time::dateRFC2822(const std::string & format) {
	const std::time_t now = std::time(nullptr);
	std::tm local;
	// localtime_r() fills the caller's structure and not a shared one, so that threads do not
	// overwrite each other's result.
	if (::localtime_r(&now, &local) == nullptr)
		throw Exception("Time is out of range, error calling std::localtime().", "[Time::dateRFC2822]");
	const std::string fmt = format.empty() ? std::string("%a, %d %b %Y %H:%M:%S %z") : format;
	char buffer[80];
	const std::size_t len = std::strftime(buffer, sizeof(buffer), fmt.c_str(), &local);
	// std::strftime() returns 0 when the text does not fit the buffer, whose content is then
	// undefined and must not be used.
	if (len == 0)
		return std::string();
	return std::string(buffer, len);
}


Time Time::fromDateTimeFormat(const std::string & text) {
	int day, month, year, hour, minute, second;
	int * const fields[] = { &day, &month, &year, &hour, &minute, &second };
	// "05.03.2024 1:02:05" becomes the six words 05 03 2024 1 02 05. A year of two digits is taken
	// literally, with no century added.
	if (!readWholeFields(wordsOf(blankOut(text, ":.")), fields))
		return Time();
	return dateFromFields(year, month, day, hour, minute, second);
}


Time Time::fromDateTimeFormat2(const std::string & text) {
	int day, month, year, hour, minute, second;
	int * const fields[] = { &year, &month, &day, &hour, &minute, &second };
	// The order is year, month, day. As '-' is blanked, it only separates and cannot act as a
	// sign.
	if (!readWholeFields(wordsOf(blankOut(text, ":-")), fields))
		return Time();
	return dateFromFields(year, month, day, hour, minute, second);
}


Time Time::fromFullDateFormat(const std::string & text) {
	const std::vector<std::string> words = wordsOf(blankOut(text, ":"));
	int day, year, hour, minute, second;
	int * const fields[] = { &day, nullptr, &year, &hour, &minute, &second };
	if (!readWholeFields(words, fields))
		return Time();
	// words[1] exists, since readWholeFields() has checked for six words. The index is raised by
	// one because dateFromFields() takes months from 1.
	for (int m = 0; m < 12; ++m)
		if (string_nocase_compare(words[1], MONTH_NAMES[m]))
			return dateFromFields(year, m + 1, day, hour, minute, second);
	return Time();
}


Time Time::fromTOY(const std::string & text, TOYFormat format) {
	// The long forms hold commas and the word "and", which the pairs of number and unit read below
	// do not allow for.
	if (format != TOY_DAYS_SHORT && format != TOY_YEARS_SHORT && format != TOY_DAYS_CLOCK)
		throw Exception("TOY format not implemented.", "[Time::fromTOY]");

	// unit words get a blank in front, so that '1d 2h 30min' reads as '1 d 2 h 30 min'
	const std::string raw = blankOut(text, ":");
	std::string normalised;
	for (std::size_t i = 0; i < raw.size(); ++i) {
		char c = raw[i];
		if (c == '\t')
			c = ' ';
		// An 'm' starts a unit only as part of "min".
		const bool unitStart = c == 'd' || c == 'h' || c == 'a' || c == 's'
			|| (c == 'm' && raw.compare(i, 3, "min") == 0);
		// A blank that is already there is not doubled, and none is put at the very start.
		if (unitStart && !normalised.empty() && normalised[normalised.size() - 1] != ' ')
			normalised += ' ';
		normalised += c;
	}

	if (format == TOY_DAYS_CLOCK) {
		unsigned int days, hours, minutes, secs;
		unsigned int * const fields[] = { &days, &hours, &minutes, &secs };
		if (!readWholeFields(wordsOf(normalised), fields))
			return Time();
		const unsigned int total = days * 86400u + hours * 3600u + minutes * 60u + secs;
		return Time(0, static_cast<double>(total));
	}

	// pairs of a number, read whole, and its unit; nothing may be left over
	const std::vector<std::string> words = wordsOf(normalised);
	if (words.size() % 2 != 0)
		return Time();
	// "1d 2h 30min" adds up to 86400 + 7200 + 1800 = 95400 s. A text without words has no pairs
	// and gives 0 s.
	double sum = 0;
	try {
		for (std::size_t i = 0; i < words.size(); i += 2) {
			double value = 0;
			if (readNumber(words[i], value) != NT_Ok)
				return Time();
			UnitList::instance().convert(Unit(words[i + 1]), Unit("s"), value);
			sum += value;
		}
	}
	catch (Exception &) {
		// An Exception over a unit makes the whole text unreadable; no partial sum is returned.
		return Time();
	}
	return Time(0, sum);
}


// *** Fixed-position date formats ***

namespace {

/*! Length of the run of 'c' that starts at 'pos'. */
std::size_t runLength(const std::string & text, std::size_t pos, char c) {
	std::size_t n = 0;
	while (pos + n < text.size() && text[pos + n] == c)
		++n;
	return n;
}

/*! Reads 'count' digits at 'pos'; false when one is no digit or lies beyond the text. */
bool readDigits(const std::string & text, int pos, int count, int & value) {
	value = 0;
	for (int i = 0; i < count; ++i) {
		const std::size_t k = static_cast<std::size_t>(pos + i);
		// The sign of 'pos' is tested before k is used, since a negative position turns into a
		// huge index. Signs and blanks are no digits, so " 5" is refused.
		if (pos < 0 || k >= text.size() || !std::isdigit(static_cast<unsigned char>(text[k])))
			return false;
		value = value * 10 + (text[k] - '0');
	}
	return true;
}

} // namespace


Time::TimeFormatInfo Time::formatInfo(const std::string & format) {
	TimeFormatInfo info;
	// A position of -1 means that the field is missing. The year has no entry in 'positions'
	// because its length chooses between two members. "dd.MM.yyyy" gives day 0, month 3 and
	// four-digit year 6.
	const char letters[6] = {'y', 'M', 'd', 'h', 'm', 's'};
	int * positions[6] = {nullptr, &info.m_monthPos, &info.m_dayPos, &info.m_hourPos, &info.m_minutePos,
						  &info.m_secondPos};
	std::size_t i = 0;
	while (i < format.size()) {
		for (int k = 0; k < 6; ++k) {
			// The end is tested again here, because a run taken earlier in this inner loop may
			// have moved i past the last character.
			if (i >= format.size() || format[i] != letters[k])
				continue;
			if (k == 0) {
				// The first year found counts; later ones are ignored, as are repeated fields of
				// the other letters.
				if (info.m_year4Pos != -1 || info.m_year2Pos != -1)
					continue;
				const std::size_t len = runLength(format, i, 'y');
				if (len == 4)
					info.m_year4Pos = static_cast<int>(i);
				else if (len == 2)
					info.m_year2Pos = static_cast<int>(i);
				i += len;
			}
			else {
				if (*positions[k] != -1)
					continue;
				const std::size_t len = runLength(format, i, letters[k]);
				if (len == 2)
					*positions[k] = static_cast<int>(i);
				i += len;
			}
		}
		++i;
	}
	return info;
}


Time Time::fromString(const std::string & text, const TimeFormatInfo & info, bool leapDay) {
	const int others[6] = {info.m_year2Pos, info.m_monthPos, info.m_dayPos, info.m_hourPos, info.m_minutePos,
						   info.m_secondPos};
	int largestOther = -1;
	int otherCount = 0;
	for (int p : others) {
		if (p != -1) {
			++otherCount;
			largestOther = std::max(largestOther, p);
		}
	}
	if (info.m_year4Pos != -1 && info.m_year2Pos != -1)
		return Time();
	if (info.m_year4Pos == -1 && otherCount == 0)
		return Time();

	// The text must reach to the end of the field furthest right: "dd.MM.yyyy" needs 6 + 4 = 10
	// characters, "yyyy-MM-dd" needs 8 + 2 = 10.
	const int needed = (info.m_year4Pos >= largestOther) ? info.m_year4Pos + 4 : largestOther + 2;
	int fieldWidth = 2;
	if (static_cast<int>(text.size()) < needed) {
		// a single two-digit field may be written with one digit
		if (info.m_year4Pos != -1 || otherCount != 1)
			return Time();
		// With the format "hh" the text "7" is read as one digit. With several fields the fixed
		// positions would no longer hold.
		fieldWidth = 1;
	}

	// Without a year in the format, m_year stays as the default constructor sets it.
	Time t;
	t.m_sec = 0;
	int v = 0;
	if (info.m_year4Pos != -1) {
		if (!readDigits(text, info.m_year4Pos, 4, v))
			return Time();
		t.m_year = v;
	}
	if (info.m_year2Pos != -1) {
		if (!readDigits(text, info.m_year2Pos, fieldWidth, v))
			return Time();
		t.m_year = 2000 + v;
	}
	if (info.m_monthPos != -1) {
		if (!readDigits(text, info.m_monthPos, fieldWidth, v) || v > 12)
			return Time();
		if (v >= 2)
			t.m_sec += SECONDS_UNTIL_MONTH[v - 1];
		// The month table has no 29 February, so in a leap year dates from March on lie one day
		// later.
		if (leapDay && v >= 3)
			t.m_sec += SECONDS_PER_DAY;
	}
	if (info.m_dayPos != -1) {
		if (!readDigits(text, info.m_dayPos, fieldWidth, v))
			return Time();
		t.m_sec += (v - 1) * static_cast<double>(SECONDS_PER_DAY);
	}
	if (info.m_hourPos != -1) {
		if (!readDigits(text, info.m_hourPos, fieldWidth, v))
			return Time();
		t.m_sec += v * 3600.0;
	}
	if (info.m_minutePos != -1) {
		if (!readDigits(text, info.m_minutePos, fieldWidth, v))
			return Time();
		t.m_sec += v * 60.0;
	}
	if (info.m_secondPos != -1) {
		if (!readDigits(text, info.m_secondPos, fieldWidth, v))
			return Time();
		t.m_sec += v;
	}
	return t;
}


// *** TimeFormat ***

TimeFormat::TimeFormat(const std::string & format) :
	m_format(format)
{
	// The format becomes a list of fields and dividers: "dd.MM.yyyy" gives DAY, ".", MONTH, ".",
	// YEAR_4. Any error leaves the object invalid with an empty list.
	if (format.empty()) {
		m_errorText = "Format string is empty";
		m_valid = false;
		return;
	}
	const std::string letters = "yMdhms";
	bool yearAdded = false;
	std::size_t i = 0;
	while (i < format.size()) {
		const char c = format[i];
		if (letters.find(c) == std::string::npos) {
			// All characters up to the next field letter form a single divider, so two dividers
			// never follow each other.
			std::size_t j = i;
			while (j < format.size() && letters.find(format[j]) == std::string::npos)
				++j;
			m_entities.push_back(std::make_pair(DIVIDER, format.substr(i, j - i)));
			i = j;
			continue;
		}
		const std::size_t len = runLength(format, i, c);
		// DIVIDER is only a placeholder here: each case either replaces it or sets m_errorText,
		// which ends the loop before it is stored.
		FormatEntity entity = DIVIDER;
		switch (c) {
			case 'y' :
				if (yearAdded)
					m_errorText = "More than one year string";
				else if (len == 4)
					entity = YEAR_4;
				else if (len == 2)
					entity = YEAR_2;
				else
					m_errorText = "Year string has neither 2 nor 4 characters.";
				yearAdded = true;
				break;
			case 'M' :
				if (len == 2)
					entity = MONTH;
				else
					m_errorText = "Month string has not two characters.";
				break;
			case 'd' :
				if (len == 3)
					entity = DAY_OF_YEAR;
				else if (len == 2)
					entity = DAY;
				else
					m_errorText = "Day string has neither 2 nor 3 characters.";
				break;
			case 'h' :
				if (len == 2)
					entity = HOUR;
				else
					m_errorText = "Hour string has not two characters.";
				break;
			case 'm' :
				if (len == 2)
					entity = MINUTE;
				else
					m_errorText = "Minute string has not two characters.";
				break;
			default : // 's'
				if (len == 2)
					entity = SECOND;
				else
					m_errorText = "Second string has not two characters.";
		}
		if (!m_errorText.empty()) {
			m_valid = false;
			break;
		}
		m_entities.push_back(std::make_pair(entity, std::string()));
		i += len;
	}

	if (m_valid) {
		if (m_entities.empty() || (m_entities.size() == 1 && m_entities[0].first == DIVIDER))
			m_valid = false;
		for (std::size_t k = 1; k < m_entities.size(); ++k) {
			const bool prevDivider = m_entities[k - 1].first == DIVIDER;
			const bool thisDivider = m_entities[k].first == DIVIDER;
			// Fields and dividers must alternate, because walkFields() finds the end of a field by
			// the divider behind it. "yyyyMM" is therefore invalid.
			if (prevDivider == thisDivider)
				m_valid = false;
		}
	}
	if (!m_valid) {
		m_entities.clear();
		return;
	}
	// One field with one divider is reduced to the field alone, so that seconds() and time() read
	// it as a single value without walkFields().
	if (m_entities.size() == 2) {
		if (m_entities[0].first == DIVIDER)
			m_entities.erase(m_entities.begin());
		else
			m_entities.pop_back();
	}
}


bool TimeFormat::hasYear() const {
	for (const std::pair<FormatEntity, std::string> & e : m_entities)
		if (e.first == YEAR_4 || e.first == YEAR_2)
			return true;
	return false;
}


bool TimeFormat::hasMonth() const {
	for (const std::pair<FormatEntity, std::string> & e : m_entities)
		if (e.first == MONTH)
			return true;
	return false;
}


bool TimeFormat::hasDay() const {
	// A day of the year (DAY_OF_YEAR) does not count as a day here.
	for (const std::pair<FormatEntity, std::string> & e : m_entities)
		if (e.first == DAY)
			return true;
	return false;
}


double TimeFormat::valueToSeconds(int value, FormatEntity entity, bool leapDay) {
	const double v = value;
	switch (entity) {
		case YEAR_4 :
			return v * SPY;
		case YEAR_2 :
			return (v + 2000) * SPY;
		case MONTH : {
			// January adds nothing. A month above 12 gives 0 as well, which is why
			// secondsFromSingleEntityString() reports it before calling.
			if (value <= 1 || value > 12)
				return 0;
			double s = SECONDS_UNTIL_MONTH[value - 1];
			if (leapDay && value >= 3)
				s += SECONDS_PER_DAY;
			return s;
		}
		case DAY :
		case DAY_OF_YEAR :
			// The outcome depends on earlier calls: day 1 gives 0 s at first, but 86400 s once
			// this object has read a day 0, as m_dayZeroBased is not reset here.
			if (value != 0)
				return m_dayZeroBased ? v * SECONDS_PER_DAY : (v - 1) * SECONDS_PER_DAY;
			// a day 0 shows that days are counted from 0
			m_dayZeroBased = true;
			return 0;
		case HOUR :
			// Counted from 1, hour 24 gives 23 * 3600 = 82800 s; counted from 0, hour 23 gives the
			// same.
			return (m_hourZeroBased ? v : v - 1) * 3600;
		case MINUTE :
			return (m_minuteZeroBased ? v : v - 1) * 60;
		case SECOND :
			return m_secondZeroBased ? v : v - 1;
		default :
			return 0;
	}
}


double TimeFormat::secondsFromSingleEntityString(const char * str, int length, FormatEntity entity,
												 std::string & errorText, bool leapDay)
{
	const int value = valueFromSingleEntityString(str, length, entity, errorText);
	if (entity == MONTH && value > 12) {
		errorText = "Month out of range.";
		return 0;
	}
	return valueToSeconds(value, entity, leapDay);
}


namespace {

/*! The walk over the fields of a format shared by TimeFormat::seconds() and TimeFormat::time():
	calls 'field' (entity, pointer, length) for each field; returns false with 'errorText' set
	when a divider is missing or 'field' reports an error. 'reachedLast' tells whether the walk
	ended with the last entry being a field.
*/
template <typename FieldFunc>
bool walkFields(const std::vector<std::pair<TimeFormat::FormatEntity, std::string> > & entities,
				const std::string & input, std::string & errorText, bool & reachedLast, FieldFunc field)
{
	reachedLast = false;
	std::size_t idx = 0;
	std::size_t pos = 0;
	// Reads the first entry unchecked, so the list must not be empty; callers make sure by testing
	// m_valid.
	if (entities[0].first == TimeFormat::DIVIDER) {
		// a leading divider: the first field starts at the first digit
		while (pos < input.size() && !std::isdigit(static_cast<unsigned char>(input[pos])))
			++pos;
		idx = 1;
	}
	while (idx < entities.size()) {
		const TimeFormat::FormatEntity entity = entities[idx].first;
		if (idx + 1 < entities.size()) {
			const std::string & divider = entities[idx + 1].second;
			// Only the first character of the divider is searched for, yet its full length is
			// skipped below. "05.03.2024" with "dd.MM.yyyy" is cut at 2 and 5, and the last field
			// starts at 6.
			const std::size_t q = (divider.empty() || pos >= input.size()) ? std::string::npos
																			: input.find(divider[0], pos);
			if (q == std::string::npos) {
				errorText = "Divider not found";
				return false;
			}
			if (!field(entity, input.c_str() + pos, static_cast<int>(q - pos)))
				return false;
			pos = q + divider.size();
			idx += 2;
		}
		else {
			// A divider of several characters can move 'pos' past the end of the text; the limit
			// keeps pointer and length valid.
			const std::size_t start = std::min(pos, input.size());
			if (!field(entity, input.c_str() + start, static_cast<int>(input.size() - start)))
				return false;
			reachedLast = true;
			++idx;
		}
	}
	return true;
}

/*! The text without leading white space. */
std::string skipWhiteSpace(const std::string & text) {
	std::size_t i = 0;
	while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
		++i;
	return text.substr(i);
}

} // namespace


double TimeFormat::seconds(const std::string & text, std::string & errorText, bool leapDay) {
	// An empty errorText is the sign of success for every field below, so an old message would
	// stop the walk at once.
	errorText.clear();
	if (!m_valid) {
		errorText = "Time format string not valid";
		return 0;
	}
	// Leading blanks have to go because a four-digit year is accepted only when its field is
	// exactly four characters long.
	const std::string input = skipWhiteSpace(text);
	if (m_entities.size() == 1) {
		const double s = secondsFromSingleEntityString(input.c_str(), static_cast<int>(input.size()),
													   m_entities[0].first, errorText, leapDay);
		return errorText.empty() ? s : 0;
	}
	double sum = 0;
	bool reachedLast = false;
	const bool ok = walkFields(m_entities, input, errorText, reachedLast,
		[&](FormatEntity entity, const char * str, int length) {
			sum += secondsFromSingleEntityString(str, length, entity, errorText, leapDay);
			return errorText.empty();
		});
	return ok ? sum : 0;
}


Time TimeFormat::time(const std::string & text, std::string & errorText, bool leapDay) {
	errorText.clear();
	if (!m_valid) {
		errorText = "Time format string not valid";
		return Time();
	}
	const std::string input = skipWhiteSpace(text);
	if (m_entities.size() == 1) {
		const FormatEntity entity = m_entities[0].first;
		const int value = valueFromSingleEntityString(input.c_str(), static_cast<int>(input.size()), entity,
													  errorText);
		Time t;
		if (!errorText.empty())
			return t;
		// A year alone goes into m_year and is not turned into seconds; any other single field
		// sets only the seconds.
		if (entity == YEAR_4)
			t.m_year = value;
		else if (entity == YEAR_2)
			t.m_year = value + 2000;
		else
			t.m_sec = valueToSeconds(value, entity, leapDay);
		return t;
	}
	// Stays in place when the format has no year field, and is then stored along with the seconds.
	int year = INVALID_YEAR;
	double sum = 0;
	bool reachedLast = false;
	const bool ok = walkFields(m_entities, input, errorText, reachedLast,
		[&](FormatEntity entity, const char * str, int length) {
			if (entity == YEAR_4 || entity == YEAR_2) {
				const int value = valueFromSingleEntityString(str, length, entity, errorText);
				year = (entity == YEAR_2) ? value + 2000 : value;
			}
			else {
				sum += secondsFromSingleEntityString(str, length, entity, errorText, leapDay);
			}
			return errorText.empty();
		});
	if (!ok || !reachedLast)
		return Time();
	Time t;
	try {
		// set() throws for a negative sum, which can arise when a field counted from 1 holds 0:
		// hour 0 then gives -3600.
		t.set(year, sum);
	}
	catch (...) {
		return Time();
	}
	return t;
}


int valueFromSingleEntityString(const char * str, int length, TimeFormat::FormatEntity entity,
								std::string & errorText)
{
	if (length < 1) {
		errorText = "Time string length wrong.";
		return 0;
	}
	int digits = 0;
	int value = 0;
	// Characters before the first digit are skipped, but none may follow the digits: "x7" gives 7,
	// "7x" is an error.
	for (int i = 0; i < length; ++i) {
		const char c = str[i];
		if (std::isdigit(static_cast<unsigned char>(c))) {
			++digits;
			// Further digits are counted but not added, so the value cannot overflow; their count
			// leads to 0 below.
			if (digits <= 4)
				value = value * 10 + (c - '0');
		}
		else if (digits > 0) {
			errorText = "digits are not continuously.";
			return 0;
		}
		else if (c == '\0') {
			errorText = "End of line inside time string";
			return 0;
		}
	}
	// Fields with no digits or too many give 0 without an error text, unlike the cases above.
	if (digits == 0 || digits > 4)
		return 0;
	switch (entity) {
		case TimeFormat::YEAR_4 :
			// Both counts must be 4: a field "x2024" has four digits but five characters and gives
			// 0.
			return (length == 4 && digits == 4) ? value : 0;
		case TimeFormat::DAY_OF_YEAR :
			return digits == 4 ? 0 : value;
		default :
			return digits > 2 ? 0 : value;
	}
}

} // namespace KOR
