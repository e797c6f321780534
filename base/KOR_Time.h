#ifndef KOR_TimeH
#define KOR_TimeH

#include <string>
#include <utility>
#include <vector>

namespace KOR {

/*! Seconds of one day. */
inline constexpr unsigned int SECONDS_PER_DAY = 86400;
/*! Seconds of one year of the simulation calendar (365 days, no leap days). */
inline constexpr unsigned int SECONDS_PER_YEAR = 31536000;
/*! Year number that marks an invalid time. */
inline constexpr int INVALID_YEAR = -1000000;
/*! Length of January ... December in seconds (February has 28 days). */
inline constexpr unsigned int SECONDS_PER_MONTH[12] = {
	2678400, 2419200, 2678400, 2592000, 2678400, 2592000,
	2678400, 2678400, 2592000, 2678400, 2592000, 2678400
};
/*! Seconds from 1 January 00:00 to the first day of January ... December. */
inline constexpr unsigned int SECONDS_UNTIL_MONTH[12] = {
	0, 2678400, 5097600, 7776000, 10368000, 13046400,
	15638400, 18316800, 20995200, 23587200, 26265600, 28857600
};
/*! English month abbreviations. */
inline constexpr const char * MONTH_NAMES[12] = {
	"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"
};

/*! A point in time, or a time span, of the suite's simulation calendar: a year number and the
	seconds elapsed since 1 January 00:00:00 of that year.

	Every year has 365 days (February 28 days); there are no leap days, time zones or
	daylight-saving shifts. Months are numbered 0 (January) to 11 and days of a month from 0.

	The seconds are normally below one year, but the constructor from year and seconds, set() and
	operator+= carry nothing into later years; adjustYear() normalises, decomposeDate() copes
	with such values by itself. A time span keeps whole years in m_year and the rest in m_sec.

	The invalid time has year INVALID_YEAR and 0 s; some parsers return the invalid year with
	meaningful seconds (a time of year without a year), which is not valid either.

	Seconds that are not finite numbers never enter a time: they give the invalid time. Carries
	over more than 10 000 years are done by division instead of year by year, so huge values
	from data files cannot stall the program.
*/
class Time {
public:
	/*! Time-of-year text forms of toTOYFormat() and fromTOY(). */
	enum TOYFormat {
		/*! Days, hours, minutes and seconds in words; milliseconds for values below 1 s. */
		TOY_DAYS_LONG,
		/*! Years, days, hours, minutes and seconds in words. */
		TOY_YEARS_LONG,
		/*! Days, hours, minutes and seconds with "d", "h", "min", "s". */
		TOY_DAYS_SHORT,
		/*! Years with "a", then as TOY_DAYS_SHORT. */
		TOY_YEARS_SHORT,
		/*! Days with "d", then a clock time hh:mm:ss. */
		TOY_DAYS_CLOCK
	};

	/*! Character positions of the fields of a fixed-position date format (-1: absent). */
	struct TimeFormatInfo {
		int m_year4Pos = -1;
		int m_year2Pos = -1;
		int m_monthPos = -1;
		int m_dayPos = -1;
		int m_hourPos = -1;
		int m_minutePos = -1;
		int m_secondPos = -1;
	};

	/*! The invalid time. */
	Time() = default;
	/*! Year and seconds; negative seconds are rolled back into earlier years, seconds of one year
		or more are stored unchanged.
	*/
	Time(int year, double seconds);
	/*! Time of day (year 0); out-of-range values give the invalid time with 0 s. */
	Time(unsigned int hour, unsigned int minute, unsigned int second);
	/*! Calendar date and time of day as set() below; invalid arguments give the invalid time
		with 0 s (nothing is thrown).
	*/
	Time(int year, unsigned int month, unsigned int day, double seconds);

	/*! Year 0 and the given seconds. Negative seconds throw "Seconds cannot be negative.". */
	void set(double seconds);
	/*! Year and seconds, no roll-over. Negative seconds throw "Seconds cannot be negative.". */
	void set(int year, double seconds);
	/*! Time of day in year 0. Hour above 23, minute or second above 59 make only the year
		invalid (the seconds keep their value).
	*/
	void set(unsigned int hour, unsigned int minute, unsigned int second);
	/*! Calendar date: month 0..11, day 0..31 (not checked against the month's length: day 28 of
		February is 1 March), seconds of the day below 86400. The year is stored first; then
		"Invalid month", "Invalid day" or "Invalid seconds" is thrown ("[Time::set]").
	*/
	void set(int year, unsigned int month, unsigned int day, double secondsOfDay);

	/*! False for the year INVALID_YEAR (the seconds are not looked at). */
	bool isValid() const { return m_year != INVALID_YEAR; }
	/*! Calendar year, month (0..11), day of month (0-based) and seconds of that day. */
	void decomposeDate(int & year, unsigned int & month, unsigned int & day, double & seconds) const;
	/*! The whole seconds of the year as day of year (0-based), hour, minute and second. */
	void decomposeTOY(unsigned int & day, unsigned int & hour, unsigned int & minute, unsigned int & second) const;
	/*! Hour of the day (0..23). */
	unsigned int hour() const;
	/*! Minute of the hour (0..59). */
	unsigned int minute() const;
	/*! Second of the minute (0..59). */
	unsigned int seconds() const;
	/*! Seconds from this time to 'other'; negative when 'other' is earlier. */
	double secondsUntil(const Time & other) const;

	/*! Carries the seconds into the year so that 0 <= m_sec < 31536000. */
	void adjustYear();
	/*! Adds seconds (possibly negative); negative results are rolled back into earlier years.
		The invalid time is left unchanged: rolling its seconds back would move its year off
		INVALID_YEAR and make it look valid. A result that is not finite is the invalid time.
	*/
	Time & operator+=(double seconds);
	/*! Turns this time into the span from 'other' to this time (whole years in m_year, a
		remainder of up to exactly one year in m_sec), or into the invalid time when 'other' is
		later.
	*/
	Time & operator-=(const Time & other);

	/*! Unit name that suits a duration: "a", "d", "h", "min", "s" or "ms". */
	static const char * suitableTimeUnit(double seconds);
	/*! Rate unit name matching suitableTimeUnit(): "a/s", "d/s", "h/s", "min/s" or "s/s". */
	static const char * suitableSpeedUnit(double seconds);

	// *** Texts ***

	/*! Time of day of the own seconds, "H:MM:SS" with the hour padded by a blank (' 9:04:03'). */
	std::string toHourFormat() const;
	/*! ' 5 Mar 2007   9:04:03' */
	std::string toFullDateFormat() const;
	/*! '05.03.07  9:04:03' */
	std::string toShortDateFormat() const;
	/*! '03/05/07  9:04:03' */
	std::string toShortDateFormatUS() const;
	/*! With '.': '05.03.2007  9:04:03' */
	std::string toDateTimeFormat(char separator) const;
	/*! With '-': '2007-03-05  9:04:03' */
	std::string toDateTimeFormatUS(char separator) const;
	/*! '05.03.' */
	std::string toDayMonthFormat() const;
	/*! '2007-03-05 09:04' */
	std::string toPlotwiseDateFormat() const;
	/*! The seconds of the year as a duration text. Throws "Unsupported format flag."
		("[Time::toTOYFormat]") for an unknown format.
	*/
	std::string toTOYFormat(TOYFormat format) const;

	/*! A duration with a unit chosen by its size, the number in fixed notation with 3 decimals
		right-aligned in 6 characters: '   250 ms', ' 5.000 s', ' 1.500 min', '11.574 d'.
	*/
	static std::string format_time_difference(double seconds);
	/*! A duration converted from seconds to 'unit' through the unit table, for aligned tables:
		fixed notation with 3 decimals (none for "ms") right-aligned in 7 characters, a blank and
		the unit name, which is padded with blanks to four characters ('  1.500 s   ',
		'  1.500 min'). 'withUnit' does not change the result. An unknown unit, or one that is no
		time unit, throws the unit table's exception.
	*/
	static std::string format_time_difference(double seconds, const std::string & unit, bool withUnit);
	/*! The current local date and time formatted with strftime; an empty format stands for
		"%a, %d %b %Y %H:%M:%S %z". Empty when the text exceeds 79 characters.
	*/
	static std::string dateRFC2822(const std::string & format);

	/*! Reads "day.month.year hour:minute:second" (':' and '.' read as blanks); the invalid time
		when a field is missing, is not one whole number ("03x", "0x10"), is out of range, or
		text follows the last field. The other date readers take their fields as whole too.
	*/
	static Time fromDateTimeFormat(const std::string & text);
	/*! Reads "year-month-day hour:minute:second" (':' and '-' read as blanks). */
	static Time fromDateTimeFormat2(const std::string & text);
	/*! Reads "day monthname year hour:minute:second" (month name of MONTH_NAMES, any case). */
	static Time fromFullDateFormat(const std::string & text);
	/*! Reads a duration written in time-of-year form (':' read as blanks, unit letters may stand
		directly behind the numbers). TOY_DAYS_SHORT and TOY_YEARS_SHORT: pairs of number and time
		unit ('1d 2h 30min'), each number read whole, converted through the unit table and summed;
		an unknown unit, a number that does not read and a number without unit give the invalid
		time. TOY_DAYS_CLOCK: exactly four whole numbers days, hours, minutes, seconds
		('1 01:01:01'). The result is year 0 with the seconds read (negative sums are rolled back
		into earlier years). Other formats throw "TOY format not implemented." ("[Time::fromTOY]").
	*/
	static Time fromTOY(const std::string & text, TOYFormat format);

	// *** Fixed-position date formats ***

	/*! The field positions of a format text such as "yyyy-MM-dd hh:mm". Only the first run of
		the right length counts for each field.
	*/
	static TimeFormatInfo formatInfo(const std::string & format);
	/*! Reads a text of the layout described by 'info'; the invalid time when the text does not
		match. With 'leapDay' every month after February starts one day later. Without a year
		field the result is a time of year with the invalid year.
	*/
	static Time fromString(const std::string & text, const TimeFormatInfo & info, bool leapDay);

	/*! Calendar year; INVALID_YEAR marks the invalid time. */
	int		m_year = INVALID_YEAR;
	/*! Seconds since 1 January 00:00:00 of m_year. */
	double	m_sec = 0;
};


/*! Date and time texts whose layout is given by fields and dividers, such as
	"dd.MM.yyyy hh:mm:ss". Fields need not have fixed widths: each ends at the first character
	of the divider behind it.

	Format letters: "yyyy" (four-digit year), "yy" (year - 2000), "MM" month, "dd" day of month,
	"ddd" day of year, "hh", "mm", "ss"; every other text is a divider, and fields must be
	separated by dividers. A format is checked on construction (m_valid, m_errorText).

	Not thread-safe: reading a day 0 switches the format to days counted from 0.
*/
class TimeFormat {
public:
	/*! Kinds of format entries. */
	enum FormatEntity {
		YEAR_4,
		YEAR_2,
		MONTH,
		DAY,
		DAY_OF_YEAR,
		HOUR,
		MINUTE,
		SECOND,
		DIVIDER
	};

	/*! Parses and checks the format text; never throws. */
	explicit TimeFormat(const std::string & format);

	/*! The total seconds of all fields, years included; 0 with a non-empty 'errorText' when the
		text cannot be read.
	*/
	double seconds(const std::string & text, std::string & errorText, bool leapDay);
	/*! Years become the year, all other fields the seconds of the year; the invalid time (with a
		non-empty 'errorText') when the text cannot be read.
	*/
	Time time(const std::string & text, std::string & errorText, bool leapDay);

	/*! True when the format has a four- or two-digit year. */
	bool hasYear() const;
	/*! True when the format has a month. */
	bool hasMonth() const;
	/*! True when the format has a day of month. */
	bool hasDay() const;

	/*! The seconds that one field value stands for. A day 0 switches the format to days counted
		from 0. Months above 12 give 0.
	*/
	double valueToSeconds(int value, FormatEntity entity, bool leapDay);
	/*! valueToSeconds() of the number in the 'length' characters at 'str'. A month above 12 is
		reported as "Month out of range." and gives 0.
	*/
	double secondsFromSingleEntityString(const char * str, int length, FormatEntity entity,
										 std::string & errorText, bool leapDay);

	/*! The format text. */
	std::string		m_format;
	/*! Day values count from 0 (true) or from 1 (false). */
	bool			m_dayZeroBased = false;
	/*! Hour values count from 0. */
	bool			m_hourZeroBased = true;
	/*! Minute values count from 0. */
	bool			m_minuteZeroBased = true;
	/*! Second values count from 0. */
	bool			m_secondZeroBased = true;
	/*! Entries in text order; the text holds a divider's characters, empty for fields. */
	std::vector<std::pair<FormatEntity, std::string> >	m_entities;
	/*! Why the format text was rejected; empty when the scan met no error. */
	std::string		m_errorText;
	/*! True when the format can be used (then m_entities is not empty). */
	bool			m_valid = true;
};


/*! The number in one field of 'length' characters at 'str': optional leading non-digits, then
	up to four digits (up to two for most fields, exactly four for YEAR_4, up to three for
	DAY_OF_YEAR; longer numbers give 0 without error). Sets 'errorText' only on failure:
	"Time string length wrong.", "digits are not continuously." or "End of line inside time string".
*/
int valueFromSingleEntityString(const char * str, int length, TimeFormat::FormatEntity entity,
								std::string & errorText);

} // namespace KOR

#endif // KOR_TimeH
