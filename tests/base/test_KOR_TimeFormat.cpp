#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <KOR_Time.h>

using KOR::Time;
using KOR::TimeFormat;

namespace {

/*! 5 March 2007 09:04 in seconds of the year: 5 097 600 (March) + 4 * 86 400 + 9 * 3600 + 4 * 60. */
const double MARCH_5_0904 = 5097600.0 + 345600 + 32400 + 240;

/*! The positions of an info record in field order. */
std::vector<int> positions(const Time::TimeFormatInfo & i) {
	return {i.m_year4Pos, i.m_year2Pos, i.m_monthPos, i.m_dayPos, i.m_hourPos, i.m_minutePos, i.m_secondPos};
}

} // namespace


// *** Fixed positions ***

TEST(TimeFormatFixed, FormatInfo) {
	const struct { const char * format; std::vector<int> pos; } cases[] = {
		{"yyyy-MM-dd hh:mm", {0, -1, 5, 8, 11, 14, -1}},
		{"yyyyMMddhhmmss", {0, -1, 4, 6, 8, 10, 12}},
		{"ddMMyyyy", {-1, -1, -1, 0, -1, -1, -1}},			// the first letters of month and year are passed over
		{"dd.MM.yy", {-1, 6, 3, 0, -1, -1, -1}},
		{"ss", {-1, -1, -1, -1, -1, -1, 0}},
		{"hh:mm", {-1, -1, -1, -1, 0, 3, -1}},
		{"yyy yyyy", {4, -1, -1, -1, -1, -1, -1}},			// a run of the wrong length records nothing
		{"yyyy yy", {0, -1, -1, -1, -1, -1, -1}},			// only one year
		{"ddd dd", {-1, -1, -1, 4, -1, -1, -1}},
		{"", {-1, -1, -1, -1, -1, -1, -1}}
	};
	for (const auto & c : cases)
		EXPECT_EQ(positions(Time::formatInfo(c.format)), c.pos) << c.format;
}


TEST(TimeFormatFixed, FromString) {
	const Time::TimeFormatInfo info = Time::formatInfo("yyyy-MM-dd hh:mm");
	Time t = Time::fromString("2007-03-05 09:04", info, false);
	EXPECT_EQ(t.m_year, 2007);
	EXPECT_EQ(t.m_sec, MARCH_5_0904);
	t = Time::fromString("2007-03-05 09:04", info, true);	// leap day: one day more after February
	EXPECT_EQ(t.m_sec, MARCH_5_0904 + 86400);
	t = Time::fromString("2007-02-28 00:00 trailing", info, true);
	EXPECT_EQ(t.m_sec, 2678400 + 27 * 86400.0);
	t = Time::fromString("2007-01-01 00:00", info, false);
	EXPECT_EQ(t.m_sec, 0);

	// characters between the fields are not looked at
	t = Time::fromString("2007x03y05z09w04", info, false);
	EXPECT_EQ(t.m_sec, MARCH_5_0904);

	const char * invalid[] = {"2007-0x-05 09:04", "2007-3-05 09:04", "2007-03-05", "", "2007-13-05 09:04"};
	for (const char * text : invalid)
		EXPECT_FALSE(Time::fromString(text, info, false).isValid()) << text;

	// a time of year: no year field
	t = Time::fromString("7", Time::formatInfo("ss"), false);
	EXPECT_EQ(t.m_year, KOR::INVALID_YEAR);
	EXPECT_EQ(t.m_sec, 7);
	t = Time::fromString("", Time::formatInfo("ss"), false);
	EXPECT_FALSE(t.isValid());
	EXPECT_EQ(t.m_sec, 0);
	EXPECT_FALSE(Time::fromString("9", Time::formatInfo("hh:mm"), false).isValid());

	// two-digit years; both years, or no field at all, are unusable
	t = Time::fromString("05.03.07", Time::formatInfo("dd.MM.yy"), false);
	EXPECT_EQ(t.m_year, 2007);
	EXPECT_EQ(t.m_sec, 5097600 + 345600.0);
	Time::TimeFormatInfo both;
	both.m_year4Pos = 0;
	both.m_year2Pos = 5;
	EXPECT_FALSE(Time::fromString("2007 07", both, false).isValid());
	EXPECT_FALSE(Time::fromString("2007", Time::TimeFormatInfo(), false).isValid());

	// a day "00" counts one day back
	t = Time::fromString("2007-03-00 00:00", info, false);
	EXPECT_EQ(t.m_sec, 5097600 - 86400.0);
}


// *** Fields and dividers ***

TEST(TimeFormatFields, ParsingTheFormat) {
	const TimeFormat f("dd.MM.yyyy hh:mm:ss");
	EXPECT_TRUE(f.m_valid);
	EXPECT_EQ(f.m_errorText, "");
	const std::vector<std::pair<TimeFormat::FormatEntity, std::string> > expected = {
		{TimeFormat::DAY, ""}, {TimeFormat::DIVIDER, "."}, {TimeFormat::MONTH, ""}, {TimeFormat::DIVIDER, "."},
		{TimeFormat::YEAR_4, ""}, {TimeFormat::DIVIDER, " "}, {TimeFormat::HOUR, ""}, {TimeFormat::DIVIDER, ":"},
		{TimeFormat::MINUTE, ""}, {TimeFormat::DIVIDER, ":"}, {TimeFormat::SECOND, ""}
	};
	EXPECT_EQ(f.m_entities, expected);
	EXPECT_TRUE(f.hasYear());
	EXPECT_TRUE(f.hasMonth());
	EXPECT_TRUE(f.hasDay());
	EXPECT_FALSE(TimeFormat("ddd hh").hasDay());
	EXPECT_FALSE(TimeFormat("ddd hh").hasYear());
	EXPECT_TRUE(TimeFormat("yy-MM").hasYear());

	// two entries lose their divider
	const TimeFormat lead("No. ddd");
	EXPECT_TRUE(lead.m_valid);
	EXPECT_EQ(lead.m_entities, (std::vector<std::pair<TimeFormat::FormatEntity, std::string> >{
		{TimeFormat::DAY_OF_YEAR, ""}}));
	EXPECT_EQ(TimeFormat("yyyy-").m_entities.size(), 1u);
	// three or more keep them
	EXPECT_EQ(TimeFormat("[hh:mm]").m_entities.size(), 5u);

	const struct { const char * format; const char * error; } errors[] = {
		{"", "Format string is empty"},
		{"yyy", "Year string has neither 2 nor 4 characters."},
		{"yy-yy", "More than one year string"},
		{"Day ddd", "Year string has neither 2 nor 4 characters."},	// the "y" of "Day"
		{"dd.M", "Month string has not two characters."},
		{"d", "Day string has neither 2 nor 3 characters."},
		{"dddd", "Day string has neither 2 nor 3 characters."},
		{"h", "Hour string has not two characters."},
		{"hh:mmm", "Minute string has not two characters."},
		{"s", "Second string has not two characters."},
		{"yyyyMMdd", ""},		// fields without dividers
		{"---", ""}				// a divider alone
	};
	for (const auto & e : errors) {
		TimeFormat bad(e.format);
		EXPECT_FALSE(bad.m_valid) << e.format;
		EXPECT_EQ(bad.m_errorText, e.error) << e.format;
		EXPECT_TRUE(bad.m_entities.empty()) << e.format;
		std::string err;
		EXPECT_EQ(bad.seconds("12", err, false), 0);
		EXPECT_EQ(err, "Time format string not valid");
		EXPECT_FALSE(bad.time("12", err, false).isValid());
		EXPECT_EQ(err, "Time format string not valid");
	}
}


TEST(TimeFormatFields, SecondsAndTime) {
	TimeFormat f("dd.MM.yyyy hh:mm:ss");
	std::string err = "stale";
	Time t = f.time("05.03.2007 09:04:03", err, false);
	EXPECT_EQ(err, "");
	EXPECT_EQ(t.m_year, 2007);
	EXPECT_EQ(t.m_sec, MARCH_5_0904 + 3);
	t = f.time("5.3.2007 9:4:3", err, false);	// fields need no fixed width
	EXPECT_EQ(t.m_sec, MARCH_5_0904 + 3);
	t = f.time("05.03.2007 09:04:03", err, true);
	EXPECT_EQ(t.m_sec, MARCH_5_0904 + 3 + 86400);
	// 2007 years of 31 536 000 s = 63 292 752 000 s, plus the seconds of the year
	EXPECT_EQ(f.seconds("05.03.2007 09:04:03", err, false), 63292752000.0 + MARCH_5_0904 + 3);
	EXPECT_EQ(err, "");

	TimeFormat hm("hh:mm");
	const struct { const char * text; double sec; const char * error; } cases[] = {
		{"  12:05", 43500, ""},
		{"12:05", 43500, ""},
		{"T12:05", 43500, ""},				// leading non-digits of a field
		{"1230", 0, "Divider not found"},
		{"12:5x", 0, "digits are not continuously."},
		{"12:", 0, "Time string length wrong."},
		{"123:05", 300, ""},				// three digits give 0 for the hour, no error
		{"", 0, "Divider not found"}
	};
	for (const auto & c : cases) {
		EXPECT_EQ(hm.seconds(c.text, err, false), c.sec) << c.text;
		EXPECT_EQ(err, c.error) << c.text;
	}
	t = hm.time("12:05", err, false);
	EXPECT_EQ(t.m_year, KOR::INVALID_YEAR);	// a time of year
	EXPECT_EQ(t.m_sec, 43500);
	EXPECT_FALSE(hm.time("12:5x", err, false).isValid());

	// a two-digit year
	TimeFormat yy("dd.MM.yy");
	t = yy.time("05.03.07", err, false);
	EXPECT_EQ(t.m_year, 2007);
	EXPECT_EQ(t.m_sec, 5097600 + 345600.0);
}


TEST(TimeFormatFields, LeadingTrailingAndSingleFields) {
	std::string err;
	// a leading divider: the first field starts at the first digit
	TimeFormat lead("T=hh:mm");
	EXPECT_EQ(lead.seconds("anything 12:05", err, false), 43500);
	// a trailing divider ends the walk; the time needs a last field
	TimeFormat trail("hh:mm!");
	EXPECT_EQ(trail.seconds("12:05!rest", err, false), 43500);
	EXPECT_EQ(err, "");
	EXPECT_EQ(trail.seconds("12:05", err, false), 0);
	EXPECT_EQ(err, "Divider not found");
	EXPECT_FALSE(trail.time("12:05!rest", err, false).isValid());

	// single fields
	TimeFormat doy("No. ddd");
	EXPECT_EQ(doy.seconds("No. 32", err, false), 2678400);	// day 32 = 1 February
	EXPECT_EQ(doy.seconds("365", err, false), 364 * 86400.0);
	EXPECT_EQ(doy.seconds("No.", err, false), 0);
	TimeFormat year("yyyy");
	Time t = year.time("2007", err, false);
	EXPECT_EQ(t.m_year, 2007);
	EXPECT_EQ(t.m_sec, 0);
	EXPECT_EQ(year.seconds("2007", err, false), 2007 * 31536000.0);
	t = year.time("", err, false);
	EXPECT_EQ(err, "Time string length wrong.");
	EXPECT_FALSE(t.isValid());
	TimeFormat hour("hh");
	t = hour.time("7", err, false);
	EXPECT_EQ(t.m_year, KOR::INVALID_YEAR);
	EXPECT_EQ(t.m_sec, 7 * 3600);

	// months beyond December are rejected
	TimeFormat md("dd.MM");
	EXPECT_EQ(md.seconds("01.13", err, false), 0);
	EXPECT_EQ(err, "Month out of range.");
	EXPECT_EQ(md.seconds("01.12", err, false), 28857600);
}


TEST(TimeFormatFields, DayZeroSwitchesToZeroBasedDays) {
	TimeFormat f("dd");
	EXPECT_EQ(f.valueToSeconds(1, TimeFormat::DAY, false), 0);
	EXPECT_EQ(f.valueToSeconds(0, TimeFormat::DAY, false), 0);
	EXPECT_TRUE(f.m_dayZeroBased);
	EXPECT_EQ(f.valueToSeconds(1, TimeFormat::DAY, false), 86400);

	// through a text: "00.01" switches, later days count from 0
	TimeFormat g("dd.MM");
	std::string err;
	EXPECT_EQ(g.seconds("00.01", err, false), 0);
	EXPECT_EQ(g.seconds("01.01", err, false), 86400);

	TimeFormat h("hh");
	const struct { int v; TimeFormat::FormatEntity e; bool leap; double s; } values[] = {
		{2007, TimeFormat::YEAR_4, false, 2007 * 31536000.0},
		{7, TimeFormat::YEAR_2, false, 2007 * 31536000.0},
		{1, TimeFormat::MONTH, true, 0},
		{2, TimeFormat::MONTH, true, 2678400},
		{3, TimeFormat::MONTH, true, 5097600 + 86400},
		{3, TimeFormat::MONTH, false, 5097600},
		{13, TimeFormat::MONTH, false, 0},
		{23, TimeFormat::HOUR, false, 82800},
		{59, TimeFormat::MINUTE, false, 3540},
		{59, TimeFormat::SECOND, false, 59},
		{5, TimeFormat::DIVIDER, false, 0}
	};
	for (const auto & c : values)
		EXPECT_EQ(h.valueToSeconds(c.v, c.e, c.leap), c.s) << c.v << " " << c.e;
}


TEST(TimeFormatFields, SingleEntityValues) {
	const struct { const char * text; int length; TimeFormat::FormatEntity e; int value; const char * error; } cases[] = {
		{"2007", 4, TimeFormat::YEAR_4, 2007, ""},
		{"207", 3, TimeFormat::YEAR_4, 0, ""},
		{" 2007", 5, TimeFormat::YEAR_4, 0, ""},		// not exactly four characters
		{"12345", 5, TimeFormat::HOUR, 0, ""},
		{"123", 3, TimeFormat::HOUR, 0, ""},
		{"12", 2, TimeFormat::HOUR, 12, ""},
		{"x7", 2, TimeFormat::MINUTE, 7, ""},
		{"365", 3, TimeFormat::DAY_OF_YEAR, 365, ""},
		{"1000", 4, TimeFormat::DAY_OF_YEAR, 0, ""},
		{"abc", 3, TimeFormat::DAY, 0, ""},
		{"", 0, TimeFormat::HOUR, 0, "Time string length wrong."},
		{"1a2", 3, TimeFormat::HOUR, 0, "digits are not continuously."},
		{"12:30", 2, TimeFormat::HOUR, 12, ""},			// only 'length' characters count
		{"a\0" "5", 3, TimeFormat::HOUR, 0, "End of line inside time string"}
	};
	for (const auto & c : cases) {
		std::string err;
		EXPECT_EQ(KOR::valueFromSingleEntityString(c.text, c.length, c.e, err), c.value) << c.text;
		EXPECT_EQ(err, c.error) << c.text;
	}
	// the error text is only assigned on failure
	std::string err = "kept";
	KOR::valueFromSingleEntityString("12", 2, TimeFormat::HOUR, err);
	EXPECT_EQ(err, "kept");
}
