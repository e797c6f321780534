#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include <KOR_Exception.h>
#include <KOR_Time.h>

#include "TestHelpers.h"
#include "TestNumberTexts.h"

using KOR::Time;

namespace {

/*! 5 March 2007, 09:04:03: March starts at 5 097 600 s, 4 days = 345 600 s, 9 h 4 min 3 s = 32 643 s. */
const Time REFERENCE(2007, 5097600.0 + 345600 + 32643);

using test::thrown;

/*! Expects year and seconds of a time. */
void expectTime(const Time & t, int year, double sec) {
	EXPECT_EQ(t.m_year, year);
	EXPECT_EQ(t.m_sec, sec);
}

} // namespace


// *** Constants and construction ***

TEST(Time, CalendarTables) {
	unsigned int sum = 0;
	for (int m = 0; m < 12; ++m) {
		EXPECT_EQ(KOR::SECONDS_UNTIL_MONTH[m], sum) << m;
		sum += KOR::SECONDS_PER_MONTH[m];
	}
	EXPECT_EQ(sum, KOR::SECONDS_PER_YEAR);
	EXPECT_EQ(KOR::SECONDS_PER_YEAR, 365u * KOR::SECONDS_PER_DAY);
	EXPECT_EQ(KOR::SECONDS_PER_MONTH[1], 28u * 86400);
	EXPECT_EQ(std::string(KOR::MONTH_NAMES[0]), "Jan");
	EXPECT_EQ(std::string(KOR::MONTH_NAMES[11]), "Dec");
	EXPECT_FALSE(Time().isValid());
	expectTime(Time(), KOR::INVALID_YEAR, 0);
}


TEST(Time, ConstructionRollsNegativeSecondsBack) {
	expectTime(Time(2000, -1.0), 1999, 31535999);
	expectTime(Time(2000, -31536001.0), 1998, 31535999);
	expectTime(Time(2000, -31536000.0), 1999, 0);
	// a year or more is kept as it is
	expectTime(Time(2000, 40000000.0), 2000, 40000000);

	Time t(2000, 0.0);
	t += -0.5;
	expectTime(t, 1999, 31535999.5);
	t += 40000000;	// nothing is carried forward
	expectTime(t, 1999, 71535999.5);
}


TEST(Time, DecomposeAndAdjust) {
	// 40 000 000 s = 1 year + 8 464 000 s; April starts at 7 776 000 s: 688 000 s into April
	// = 7 days (604 800 s) + 83 200 s, i.e. 8 April 23:06:40
	Time t(2000, 40000000.0);
	int year;
	unsigned int month, day;
	double sec;
	t.decomposeDate(year, month, day, sec);
	EXPECT_EQ(year, 2001);
	EXPECT_EQ(month, 3u);
	EXPECT_EQ(day, 7u);
	EXPECT_EQ(sec, 83200);
	t.adjustYear();
	expectTime(t, 2001, 8464000);

	// 31 December 23:59:59.25 stays in December, fraction kept
	Time(2000, 31535999.25).decomposeDate(year, month, day, sec);
	EXPECT_EQ(month, 11u);
	EXPECT_EQ(day, 30u);
	EXPECT_EQ(sec, 86399.25);

	unsigned int d, h, m, s;
	Time(0, 31536000.0).decomposeTOY(d, h, m, s);
	EXPECT_EQ(d, 365u);
	EXPECT_EQ(h + m + s, 0u);
	Time(0, 90061.9).decomposeTOY(d, h, m, s);	// 1 d 1 h 1 min 1 s, fraction dropped
	EXPECT_EQ(d, 1u);
	EXPECT_EQ(h, 1u);
	EXPECT_EQ(m, 1u);
	EXPECT_EQ(s, 1u);

	EXPECT_EQ(REFERENCE.hour(), 9u);
	EXPECT_EQ(REFERENCE.minute(), 4u);
	EXPECT_EQ(REFERENCE.seconds(), 3u);
}


TEST(Time, CalendarDateSetter) {
	// 29 February is 1 March; day 30 of February: 2 678 400 + 30 * 86 400 = 5 270 400 s,
	// 172 800 s after the start of March: 3 March; day 31 of April: 7 776 000 + 2 678 400
	// = 10 454 400 s, one day after the start of May (10 368 000 s): 2 May
	const struct { unsigned int month, day; unsigned int expMonth, expDay; } cases[] = {
		{1, 28, 2, 0}, {1, 30, 2, 2}, {0, 0, 0, 0}, {11, 30, 11, 30}, {3, 31, 4, 1}
	};
	for (const auto & c : cases) {
		Time t;
		t.set(2001, c.month, c.day, 3600);
		int year;
		unsigned int month, day;
		double sec;
		t.decomposeDate(year, month, day, sec);
		EXPECT_EQ(year, 2001);
		EXPECT_EQ(month, c.expMonth) << c.month << "/" << c.day;
		EXPECT_EQ(day, c.expDay) << c.month << "/" << c.day;
		EXPECT_EQ(sec, 3600);
	}

	const struct { unsigned int month, day; double sec; const char * msg; } errors[] = {
		{12, 0, 0, "Invalid month"}, {0, 32, 0, "Invalid day"}, {0, 0, 86400, "Invalid seconds"}
	};
	for (const auto & e : errors) {
		Time t(1990, 123.0);
		KOR::Exception ex = thrown([&] { t.set(2001, e.month, e.day, e.sec); });
		EXPECT_EQ(std::string(ex.what()), e.msg);
		EXPECT_EQ(std::string(ex.location()), "[Time::set]");
		// the year is already stored, the seconds are the old ones
		expectTime(t, 2001, 123);
		// the constructor throws nothing
		expectTime(Time(2001, e.month, e.day, e.sec), KOR::INVALID_YEAR, 0);
	}
	// negative seconds of the day are stored as computed
	Time neg;
	neg.set(2001, 0u, 0u, -10.0);
	expectTime(neg, 2001, -10);
}


TEST(Time, OtherSetters) {
	Time t;
	t.set(23u, 59u, 59u);
	expectTime(t, 0, 86399);
	t.set(24u, 0u, 0u);	// only the year becomes invalid
	expectTime(t, KOR::INVALID_YEAR, 86399);
	t.set(0u, 60u, 0u);
	EXPECT_FALSE(t.isValid());
	expectTime(Time(24u, 0u, 0u), KOR::INVALID_YEAR, 0);
	expectTime(Time(1u, 2u, 3u), 0, 3723);

	t.set(5.5);
	expectTime(t, 0, 5.5);
	t.set(1999, 40000000.0);
	expectTime(t, 1999, 40000000);

	KOR::Exception ex = thrown([&] { t.set(-1.0); });
	EXPECT_EQ(std::string(ex.what()), "Seconds cannot be negative.");
	EXPECT_EQ(std::string(ex.location()), "[Time::set(double seconds)]");
	ex = thrown([&] { t.set(2000, -0.5); });
	EXPECT_EQ(std::string(ex.what()), "Seconds cannot be negative.");
	EXPECT_EQ(std::string(ex.location()), "[Time::set(int year, double sec)]");
}


TEST(Time, SpansAndDistances) {
	const struct { Time a, b; int year; double sec; } spans[] = {
		{Time(0, 0.0), Time(0, 1.0), KOR::INVALID_YEAR, 0},
		{Time(1, 0.0), Time(0, 0.0), 0, 31536000},			// exactly one year stays in the seconds
		{Time(2, 0.0), Time(0, 0.0), 1, 31536000},
		{Time(2, 5.0), Time(0, 0.0), 2, 5},
		{Time(2001, 100.0), Time(2000, 31535950.0), 0, 150},
		{Time(2000, 0.0), Time(2001, 0.0), KOR::INVALID_YEAR, 0},
		{Time(2000, 86400.5), Time(2000, 0.25), 0, 86400.25}
	};
	for (const auto & s : spans) {
		Time t = s.a;
		t -= s.b;
		expectTime(t, s.year, s.sec);
	}
	EXPECT_EQ(Time(2000, 0.0).secondsUntil(Time(2001, 10.0)), 31536010);
	EXPECT_EQ(Time(2001, 10.0).secondsUntil(Time(2000, 0.0)), -31536010);
}


TEST(Time, SuitableUnits) {
	const struct { double s; const char * time; const char * speed; } cases[] = {
		{-5, "ms", "s/s"}, {0, "ms", "s/s"}, {1, "ms", "s/s"}, {1.5, "s", "s/s"}, {180, "s", "s/s"},
		{180.5, "min", "min/s"}, {200, "min", "min/s"}, {1800, "min", "min/s"}, {1801, "h", "h/s"},
		{43200, "h", "h/s"}, {43201, "d", "d/s"}, {15552000, "d", "d/s"}, {15552001, "a", "a/s"}
	};
	for (const auto & c : cases) {
		EXPECT_STREQ(Time::suitableTimeUnit(c.s), c.time) << c.s;
		EXPECT_STREQ(Time::suitableSpeedUnit(c.s), c.speed) << c.s;
	}
}


TEST(Time, NonFiniteAndHugeValuesNeverHang) {
	const double inf = std::numeric_limits<double>::infinity();
	const double nan = std::numeric_limits<double>::quiet_NaN();
	expectTime(Time(2000, nan), KOR::INVALID_YEAR, 0);
	expectTime(Time(2000, -inf), KOR::INVALID_YEAR, 0);
	expectTime(Time(2000, -1e300), KOR::INVALID_YEAR, 0);
	expectTime(Time(2000, 1u, 1u, nan), KOR::INVALID_YEAR, 0);
	Time t(2000, 0.0);
	t += -inf;
	EXPECT_FALSE(t.isValid());
	t = Time(2000, 0.0);
	EXPECT_NO_THROW(t.set(nan));
	EXPECT_FALSE(t.isValid());
	t = Time(2000, 0.0);
	EXPECT_NO_THROW(t.set(2000, -inf));
	EXPECT_FALSE(t.isValid());

	// beyond 10 000 years the carry divides: 31 709 792 years * 31 536 000 s = 1e15 s + 512 000 s
	expectTime(Time(0, -1e15), -31709792, 512000);
	// and 31 709 791 years = 1e15 s - 31 024 000 s
	t = Time(0, 0.0);
	t.m_sec = 1e15;
	t.adjustYear();
	expectTime(t, 31709791, 31024000);
	t.m_sec = 1e300;
	t.adjustYear();
	EXPECT_FALSE(t.isValid());
	int year;
	unsigned int month, day;
	double sec;
	Time huge;
	huge.m_year = 0;
	huge.m_sec = inf;
	huge.decomposeDate(year, month, day, sec);
	EXPECT_EQ(year, KOR::INVALID_YEAR);

	// the span from the invalid year: 1 002 000 whole years, the last one kept in the seconds
	t = Time(2000, 0.0);
	t -= Time();
	expectTime(t, 1001999, 31536000);
	t = Time(0, 1e300);
	t -= Time(0, 0.0);
	EXPECT_FALSE(t.isValid());

	// adding to the invalid time never makes it valid again (its year is far in the past)
	t = Time();
	t += 1.0e6 * 31536000.0;
	EXPECT_FALSE(t.isValid());
}


// *** Texts ***

TEST(TimeTexts, DateForms) {
	EXPECT_EQ(REFERENCE.toHourFormat(), " 9:04:03");
	EXPECT_EQ(REFERENCE.toFullDateFormat(), " 5 Mar 2007   9:04:03");
	EXPECT_EQ(REFERENCE.toShortDateFormat(), "05.03.07  9:04:03");
	EXPECT_EQ(REFERENCE.toShortDateFormatUS(), "03/05/07  9:04:03");
	EXPECT_EQ(REFERENCE.toDateTimeFormat('.'), "05.03.2007  9:04:03");
	EXPECT_EQ(REFERENCE.toDateTimeFormatUS('-'), "2007-03-05  9:04:03");
	EXPECT_EQ(REFERENCE.toDayMonthFormat(), "05.03.");
	EXPECT_EQ(REFERENCE.toPlotwiseDateFormat(), "2007-03-05 09:04");

	EXPECT_EQ(Time(0, 0.0).toHourFormat(), " 0:00:00");
	EXPECT_EQ(Time(0, 36000.0).toHourFormat(), "10:00:00");
	EXPECT_EQ(Time(0, 86399.9).toHourFormat(), "23:59:59");
	EXPECT_EQ(Time(987, 0.0).toDateTimeFormat('.'), "01.01.0987  0:00:00");
	EXPECT_EQ(Time(-5, 0.0).toDateTimeFormat('.'), "01.01.00-5  0:00:00");
	EXPECT_EQ(Time(2105, 0.0).toShortDateFormat(), "01.01.05  0:00:00");
	EXPECT_EQ(Time(-105, 0.0).toShortDateFormat(), "01.01.-5  0:00:00");
	EXPECT_EQ(Time(2000, 31535999.0).toDayMonthFormat(), "31.12.");
	// seconds of more than a year are carried for the date
	EXPECT_EQ(Time(2000, 40000000.0).toDateTimeFormat('/'), "08/04/2001 23:06:40");
	// simulation times in the short form: 8760 h of the year 2000 end at 1 January 2001
	EXPECT_EQ(Time(2000, 8760 * 3600.0).toShortDateFormat(), "01.01.01  0:00:00");
}


TEST(TimeTexts, TimeOfYearForms) {
	const struct { double s; int format; const char * text; } cases[] = {
		{90061, 0, "   1 day ,  1 hour ,  1 minute  and  1 second "},
		{90061, 2, "   1 d   1 h   1 min   1 s"},
		{90061, 4, "  1 d 01:01:01"},
		{7384, 0, " 2 hours,  3 minutes and  4 seconds"},
		{7384, 1, " 2 hours,  3 minutes and  4 seconds"},
		{0.25, 0, "250 milli-seconds"},
		{0.001, 0, "  1 milli-second "},
		{0.25, 2, ""},
		{0, 0, ""}, {0, 1, ""}, {0, 2, ""}, {0, 3, ""},
		{0, 4, "  0 d 00:00:00"},
		{31626061, 1, "   1 year    1 day ,  1 hour ,  1 minute  and  1 second "},
		{31626061, 3, "   1 a   1 d   1 h   1 min   1 s"},
		{31626061, 0, " 366 days,  1 hour ,  1 minute  and  1 second "},
		{2 * 31536000.0 + 120, 1, "   2 years,  2 minutes"},
		{2 * 31536000.0 + 120, 3, "   2 a   2 min"},
		{172800, 4, "  2 d 00:00:00"},
		{59, 0, "59 seconds"}
	};
	for (const auto & c : cases)
		EXPECT_EQ(Time(0, c.s).toTOYFormat(static_cast<Time::TOYFormat>(c.format)), c.text)
			<< c.s << " format " << c.format;

	KOR::Exception ex = thrown([] { Time(0, 1.0).toTOYFormat(static_cast<Time::TOYFormat>(5)); });
	EXPECT_EQ(std::string(ex.what()), "Unsupported format flag.");
	EXPECT_EQ(std::string(ex.location()), "[Time::toTOYFormat]");
}


TEST(TimeTexts, TimeDifferences) {
	const struct { double s; const char * text; } automatic[] = {
		{0.25, "   250 ms"}, {0, "     0 ms"}, {-2, " -2000 ms"}, {5, " 5.000 s"}, {59.9999, "60.000 s"},
		{90, " 1.500 min"}, {7200, " 2.000 h"}, {1000000, "11.574 d"}, {2 * 31536000.0, " 2.000 a"}
	};
	for (const auto & c : automatic)
		EXPECT_EQ(Time::format_time_difference(c.s), c.text) << c.s;

	const struct { double s; const char * unit; const char * text; } withUnit[] = {
		{90, "min", "  1.500 min"}, {1.5, "s", "  1.500 s   "}, {0.25, "ms", "    250 ms  "},
		{5400, "h", "  1.500 h   "}, {43200, "d", "  0.500 d   "}, {31536000 * 1.25, "a", "  1.250 a   "}
	};
	for (const auto & c : withUnit) {
		EXPECT_EQ(Time::format_time_difference(c.s, c.unit, true), c.text) << c.unit;
		EXPECT_EQ(Time::format_time_difference(c.s, c.unit, false), c.text) << c.unit;
	}

	KOR::Exception ex = thrown([] { Time::format_time_difference(1, "fortnight", true); });
	EXPECT_EQ(std::string(ex.what()), "Unit 'fortnight' not found.");
	ex = thrown([] { Time::format_time_difference(1, "m", true); });
	EXPECT_EQ(std::string(ex.what()), "Can't relate unit [s] to [m]!");
}


TEST(TimeTexts, CurrentDate) {
	const char * oldTZ = std::getenv("TZ");
	const bool hadTZ = oldTZ != nullptr;
	const std::string savedTZ = hadTZ ? std::string(oldTZ) : std::string();
	const std::string savedLocale = std::setlocale(LC_TIME, nullptr);
	std::setlocale(LC_TIME, "C");	// English day and month names
	setenv("TZ", "UTC", 1);
	tzset();
	const std::time_t now = std::time(nullptr);
	std::tm utc;
	gmtime_r(&now, &utc);
	EXPECT_EQ(Time::dateRFC2822("%Y"), std::to_string(utc.tm_year + 1900));
	EXPECT_EQ(Time::dateRFC2822("%z"), "+0000");
	// default form "Www, dd Mmm yyyy hh:mm:ss +0000"
	const std::string def = Time::dateRFC2822("");
	EXPECT_EQ(def.size(), 31u);
	EXPECT_EQ(def.substr(def.size() - 6), " +0000");
	EXPECT_EQ(def[3], ',');

	setenv("TZ", "XXX-3", 1);
	tzset();
	EXPECT_EQ(Time::dateRFC2822("%z"), "+0300");
	if (!hadTZ)
		unsetenv("TZ");
	else
		setenv("TZ", savedTZ.c_str(), 1);
	tzset();
	std::setlocale(LC_TIME, savedLocale.c_str());

	// more than 79 characters: empty
	EXPECT_EQ(Time::dateRFC2822(std::string(79, 'x')), std::string(79, 'x'));
	EXPECT_EQ(Time::dateRFC2822(std::string(80, 'x')), "");
}


TEST(TimeTexts, ReadingDates) {
	const Time ref = REFERENCE;
	expectTime(Time::fromDateTimeFormat("05.03.2007  9:04:03"), ref.m_year, ref.m_sec);
	expectTime(Time::fromDateTimeFormat(ref.toDateTimeFormat('.')), ref.m_year, ref.m_sec);
	expectTime(Time::fromDateTimeFormat2(ref.toDateTimeFormatUS('-')), ref.m_year, ref.m_sec);
	expectTime(Time::fromFullDateFormat(" 5 mar 2007   9:04:03"), ref.m_year, ref.m_sec);
	expectTime(Time::fromFullDateFormat(ref.toFullDateFormat()), ref.m_year, ref.m_sec);
	expectTime(Time::fromFullDateFormat("5 DEC 2007 0:0:0"), 2007, 28857600 + 4 * 86400);
	// text after the last field is no part of the date (it used to be ignored)
	EXPECT_FALSE(Time::fromFullDateFormat("5 DEC 2007 0:0:0 trailing").isValid());

	// 31 February is 3 March: 5 097 600 + 2 * 86 400
	expectTime(Time::fromDateTimeFormat("31.02.2007 00:00:00"), 2007, 5270400);

	const char * invalid[] = {
		"05.03.2007", "05.13.2007 00:00:00", "00.03.2007 00:00:00", "05.00.2007 00:00:00",
		"05.03.2007 24:00:00", "05.03.2007 aa:00:00", "05.03.99999999999 00:00:00",
		"-2147483648.03.2007 00:00:00", ""
	};
	for (const char * text : invalid)
		EXPECT_FALSE(Time::fromDateTimeFormat(text).isValid()) << text;
	EXPECT_FALSE(Time::fromDateTimeFormat2("2007-03-05").isValid());
	EXPECT_FALSE(Time::fromFullDateFormat(" 5 Mrz 2007   9:04:03").isValid());
	EXPECT_FALSE(Time::fromFullDateFormat(" 5 March 2007   9:04:03").isValid());
}


// Each field of a date and each number of a time of year is read whole: the shared number
// texts planted as the seconds of a date and as the hours of a time of year. The seconds are a
// whole number, so "2.7" ('.' is a separator there) is two fields and refused with the rest;
// the hours of a time of year are a number with a unit.
TEST(TimeTexts, FieldsAreReadWholeOrRefused) {
	for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
		const std::string text(c.m_text);
		SCOPED_TRACE("'" + text + "'");
		const Time date = Time::fromDateTimeFormat("05.03.2007 09:04:" + text);
		const Time usDate = Time::fromDateTimeFormat2("2007-03-05 09:04:" + text);
		const Time fullDate = Time::fromFullDateFormat("5 Mar 2007 09:04:" + text);
		if (c.m_count) {
			// 5 475 840 s of 9:04 on 5 March, and the seconds
			expectTime(date, 2007, 5475840 + c.m_value);
			expectTime(usDate, 2007, 5475840 + c.m_value);
			expectTime(fullDate, 2007, 5475840 + c.m_value);
		}
		else {
			EXPECT_FALSE(date.isValid());
			EXPECT_FALSE(usDate.isValid());
			EXPECT_FALSE(fullDate.isValid());
		}
		const Time toy = Time::fromTOY(text + " h", Time::TOY_DAYS_SHORT);
		if (c.m_number)
			expectTime(toy, 0, c.m_value * 3600);
		else
			EXPECT_FALSE(toy.isValid());
		const Time clock = Time::fromTOY("1 01:01:" + text, Time::TOY_DAYS_CLOCK);
		if (c.m_count)
			expectTime(clock, 0, 90060 + c.m_value);
		else
			EXPECT_FALSE(clock.isValid());
	}
}


TEST(TimeTexts, ReadingTimeOfYear) {
	const struct { const char * text; int format; int year; double sec; } cases[] = {
		{"1d 2h 30min", 2, 0, 95400},				// 86 400 + 7 200 + 1 800
		{"1 d  2 h", 2, 0, 93600},
		{"", 2, 0, 0},
		{"1a 1d", 3, 0, 31536000 + 86400},
		{"0.5\tmin", 2, 0, 30},
		{"-1 d", 2, -1, 31449600},				// rolled back: 31 536 000 - 86 400
		{"1 01:01:01", 4, 0, 90061},
		{"0 0 0 59", 4, 0, 59}
	};
	for (const auto & c : cases)
		expectTime(Time::fromTOY(c.text, static_cast<Time::TOYFormat>(c.format)), c.year, c.sec);

	EXPECT_FALSE(Time::fromTOY("5 x", Time::TOY_DAYS_SHORT).isValid());
	// a number without its unit is no part of a time (it used to be ignored)
	EXPECT_FALSE(Time::fromTOY("2 h 5", Time::TOY_DAYS_SHORT).isValid());
	EXPECT_FALSE(Time::fromTOY("2 h x", Time::TOY_DAYS_SHORT).isValid());
	EXPECT_FALSE(Time::fromTOY("1 01:01:01 7", Time::TOY_DAYS_CLOCK).isValid());
	EXPECT_FALSE(Time::fromTOY("-1 01:01:01", Time::TOY_DAYS_CLOCK).isValid());
	EXPECT_FALSE(Time::fromTOY("5 m", Time::TOY_DAYS_SHORT).isValid());	// a length is no time
	// ':' is a blank, so '30' stands where a unit is expected
	EXPECT_FALSE(Time::fromTOY("1:30 h", Time::TOY_DAYS_SHORT).isValid());
	// an "s" always gets a blank in front: "ms" reads as metres and seconds
	EXPECT_FALSE(Time::fromTOY("250ms", Time::TOY_DAYS_SHORT).isValid());
	EXPECT_FALSE(Time::fromTOY("  1 d 01:01:01", Time::TOY_DAYS_CLOCK).isValid());
	EXPECT_FALSE(Time::fromTOY("1 01:01", Time::TOY_DAYS_CLOCK).isValid());

	// what toTOYFormat writes in the short forms reads back
	const Time t(0, 31626061.0);
	expectTime(Time::fromTOY(t.toTOYFormat(Time::TOY_YEARS_SHORT), Time::TOY_YEARS_SHORT), 0, 31626061);
	expectTime(Time::fromTOY(t.toTOYFormat(Time::TOY_DAYS_SHORT), Time::TOY_DAYS_SHORT), 0, 31626061);

	for (int format : {0, 1, 5}) {
		KOR::Exception ex = thrown([format] { Time::fromTOY("1 d", static_cast<Time::TOYFormat>(format)); });
		EXPECT_EQ(std::string(ex.what()), "TOY format not implemented.");
		EXPECT_EQ(std::string(ex.location()), "[Time::fromTOY]");
	}
}
