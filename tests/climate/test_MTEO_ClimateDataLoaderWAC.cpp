// WAC climate files. The files are generated here from formulas; no real weather data.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_StringUtils.h>
#include <MTEO_ClimateDataLoader.h>
#include <MTEO_SolarRadiationModel.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEO::ClimateDataLoader;
typedef std::vector<double> Vec;

/*! "yyyy-MM-dd hh:mm" of the time 'hours' after the start of 'year' (365-day years). */
std::string stamp(int year, unsigned int hours) {
	static const unsigned int DAYS[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	year += static_cast<int>(hours / 8760);
	unsigned int day = hours % 8760 / 24;
	unsigned int month = 0;
	// The day index is at most 364 and the months add up to 365 days, so the loop stops at
	// December at the latest. The post-increment takes off the days of the current month before
	// moving on to the next one.
	while (day >= DAYS[month])
		day -= DAYS[month++];
	char text[40];
	std::snprintf(text, sizeof(text), "%04d-%02u-%02u %02u:00", year, month + 1, day + 1, hours % 24);
	return text;
}

/*! What a generated WAC file holds. */
struct WAC {
	// The text fields go into the header as they stand, so a test can put malformed numbers or
	// extra tabs there.
	std::string					line1 = "WAC 1.0 climate data";
	// When this is raised, extraHeaderLines has to grow by the same number, or the captions are
	// not on the line the header promises: "12" goes with two extra lines.
	std::string					headerEnd = "10";	// N: the header ends with line N + 1
	std::vector<std::string>	extraHeaderLines;	// lines 12 to N + 1
	std::string					timeZone = "1\ttime zone [h]";
	// Goes into the header only. The spacing of the time stamps comes from stepHours, so a test
	// that wants a consistent file changes both.
	std::string					timeStep = "1";
	// Serves as the announced line count and as the number of data lines written. A test that
	// needs the two to differ edits the finished text instead.
	unsigned int				lines = 8760;
	std::string					columnCount;		// empty: the number of captions
	std::vector<std::string>	captions = { "TIME", "TA", "HREL", "ISGH", "ISD", "WD", "WS", "ILAH", "PSTA", "RN" };
	unsigned int				stepHours = 1;
	unsigned int				firstHour = 1;		// hours after the start of 2019 of the first time stamp
	/*! The field of data line k (from 0) in the column of the caption. */
	std::function<std::string(unsigned int k, const std::string & caption)> field;

	WAC() {
		// The function holds a pointer to this object and reads firstHour and stepHours when it is
		// called, so changes made after construction take effect. A copied WAC would still take
		// both from the object it was copied from, which must therefore outlive the copy.
		field = [this](unsigned int k, const std::string & caption) -> std::string {
			if (caption == "TIME")	return stamp(2019, firstHour + k * stepHours);
			if (caption == "TA")	return KOR::val2string(5 + k / 1000.0);
			if (caption == "HREL")	return "0.65";
			if (caption == "ISGH")	return "150";
			if (caption == "ISDH")	return "80";
			if (caption == "ISD")	return "50";
			if (caption == "WD")	return "90";
			if (caption == "WS" || caption == "WV")	return "3";
			if (caption == "ILAH")	return "310";
			if (caption == "PSTA")	return "1013.25";
			if (caption == "RN")	return "0.2";
			// Captions without a rule of their own, such as "X", still get a number, so their
			// columns are well formed.
			return "7";
		};
	}

	std::string dataLine(unsigned int k) const {
		std::string line;
		for (std::size_t c = 0; c < captions.size(); ++c)
			line += (c == 0 ? "" : "\t") + field(k, captions[c]);
		return line;
	}

	/*! The captions with blanks around them and a carriage return. */
	std::string captionsLine() const {
		std::string t;
		for (std::size_t c = 0; c < captions.size(); ++c)
			t += (c == 0 ? " " : "\t ") + captions[c];
		return t + "\r";
	}

	std::string text() const {
		std::string t = line1 + "\n" + headerEnd + "\tnumber of header lines\n  Dresden \t\nComment\ttext\n"
						"13.7\tlongitude [Deg]\n51.1\tlatitude [Deg]\n120\televation [m]\n" + timeZone + "\n"
						+ timeStep + "\ttime step [h]\n" + KOR::val2string(lines) + "\tlines\n"
						+ (columnCount.empty() ? KOR::val2string(captions.size()) : columnCount) + "\tcolumns\n";
		for (const std::string & line : extraHeaderLines)
			t += line + "\n";
		t += captionsLine() + "\n";
		for (unsigned int k = 0; k < lines; ++k)
			t += dataLine(k) + "\r\n";
		return t;
	}
};

// Each read replaces the same climate.wac in the temporary directory, so messages can be compared
// with a path known beforehand. m_record lives as long as the test: what one read leaves in it is
// the starting point of the next, which lets the tests see what a read clears, keeps or
// overwrites.
class ClimateFileWAC : public test::TempDirTest {
protected:
	/*! Reads the file into m_record; the message stack when that fails. */
	std::vector<std::string> read(const WAC & wac, bool headerOnly = false) {
		return readText(wac.text(), headerOnly);
	}
	std::vector<std::string> readText(const std::string & text, bool headerOnly = false) {
		const KOR::Path path = writeFile("climate.wac", text);
		return test::stackTexts([&]() { m_record.readClimateDataWAC(path, headerOnly); });
	}

	ClimateDataLoader m_record;
};

// What test::stackTexts() yields when nothing was thrown, so one comparison shows success and
// otherwise prints the whole message stack.
const std::vector<std::string> NO_EXCEPTION = { "<no exception>" };

} // namespace


TEST_F(ClimateFileWAC, AnnualHourlyFile) {
	// Values set beforehand: the read must empty the cloud index, for which the file has no
	// column, and leave the country alone.
	m_record.m_cloudIndex.assign(8760, 3);
	m_record.m_country = "DE";
	WAC wac;
	ASSERT_EQ(read(wac), NO_EXCEPTION);
	const ClimateDataLoader & r = m_record;
	EXPECT_EQ(r.m_city, "Dresden");
	EXPECT_EQ(r.m_comment, "Comment\ttext");
	EXPECT_EQ(r.m_longitude, 13.7);
	EXPECT_EQ(r.m_latitude, 51.1);
	EXPECT_EQ(r.m_elevation, 120);
	EXPECT_EQ(r.m_timeZone, 1);
	EXPECT_EQ(r.m_country, "DE");
	EXPECT_TRUE(r.m_cloudIndex.empty());
	// first time stamp 1 January 2019, 01:00: the year of the data, no time points
	EXPECT_EQ(r.m_startYear, 2019);
	EXPECT_TRUE(r.m_timePoints.empty());
	for (const std::vector<double> & s : r.m_data)
		ASSERT_EQ(s.size(), 8760u);
	EXPECT_DOUBLE_EQ(r.m_data[ClimateDataLoader::Temperature][8759], 13.759);
	// The fraction 0.65 becomes 65 %, and below, 1013.25 hPa becomes 101325 Pa.
	EXPECT_EQ(r.m_data[ClimateDataLoader::RelativeHumidity][3], 65);
	EXPECT_EQ(r.m_data[ClimateDataLoader::GasPressure][3], 101325);
	EXPECT_EQ(r.m_data[ClimateDataLoader::SWRadiationDiffuse][3], 50);
	EXPECT_EQ(r.m_data[ClimateDataLoader::WindDirection][3], 90);
	EXPECT_EQ(r.m_data[ClimateDataLoader::WindVelocity][3], 3);
	EXPECT_EQ(r.m_data[ClimateDataLoader::LWRadiationSkyEmission][3], 310);
	EXPECT_EQ(r.m_data[ClimateDataLoader::RainFluxHorizontal][3], 0.2);
	// direct: global 150 - diffuse 50 = 100 W/m2 on the horizontal; on 21 June at 11:30 (hour
	// 4115) the sine of the sun altitude is 0.878476 (as in the EPW writer's hand check), so
	// 100 / 0.878476 = 113.834 W/m2 normal to the rays; nothing at night
	EXPECT_NEAR(r.m_data[ClimateDataLoader::SWRadiationDirect][4115], 113.834, 0.01);
	EXPECT_EQ(r.m_data[ClimateDataLoader::SWRadiationDirect][0], 0);
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_ClimateQuantity; ++q)
		EXPECT_EQ(r.m_checkBits[q], 0) << q;

	// without time column: start year 2007
	wac.captions = { "TA", "HREL", "ISDH", "ISD" };
	// A value that differs from both 2019 and 2007, so the check below proves that the read sets
	// the year even without time stamps.
	m_record.m_startYear = 1990;
	ASSERT_EQ(read(wac), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_startYear, 2007);
	EXPECT_TRUE(m_record.m_timePoints.empty());
	// ISDH itself is the direct horizontal radiation: 80 / 0.878476 = 91.067
	EXPECT_NEAR(m_record.m_data[ClimateDataLoader::SWRadiationDirect][4115], 91.067, 0.01);
	// no rain column: all missing
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::RainFluxHorizontal], Vec(8760, MTEO::DATA_NOT_VALID));
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::GasPressure], Vec(8760, MTEO::DATA_NOT_VALID));
	// A series without a single value carries both bits. One gap among valid values sets
	// CB_MISSING_VALUES alone, as MissingValuesStayMissingWhenScaled shows.
	EXPECT_EQ(m_record.m_checkBits[ClimateDataLoader::RainFluxHorizontal],
			  ClimateDataLoader::CB_NO_DATA | ClimateDataLoader::CB_MISSING_VALUES);
}


// HREL is a fraction: 1.1 is 110 %, the upper bound, although 1.1 x 100 is 110.00000000000001; it
// is taken as saturation with the warning that counts such values, as 1.05 is.
TEST_F(ClimateFileWAC, HumidityOfTheFractionAtTheBoundIsTaken) {
	test::MessageCapture messages;
	WAC wac;
	wac.lines = 24;
	// A copy of the standard function, taken before the field is replaced. Calling wac.field
	// inside the new function would make it call itself without end.
	const auto base = wac.field;
	wac.field = [base](unsigned int k, const std::string & c) {
		return c == "HREL" && k == 4 ? std::string("1.1") : c == "HREL" && k == 5 ? std::string("1.05") : base(k, c);
	};
	ASSERT_EQ(read(wac), NO_EXCEPTION);
	const Vec & rh = m_record.m_data[ClimateDataLoader::RelativeHumidity];
	// Indices 3 to 6: the two values above 100 % are capped and their neighbours keep 65.
	EXPECT_EQ(Vec(rh.begin() + 3, rh.begin() + 7), (Vec{ 65, 100, 100, 65 }));
	std::vector<std::string> warnings;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		if (e.type == KOR::MSG_WARNING)
			warnings.push_back(e.text);
	// The comparison covers the full list, so a warning per value or any further warning fails the
	// test.
	EXPECT_EQ(warnings, std::vector<std::string>{ "Climate data file '" + fileName("climate.wac").str() + "' holds 2 "
			  "relative humidity values between 100 % and 110 %; they are taken as 100 %." });
}


TEST_F(ClimateFileWAC, TimeSeries) {
	// 4380 lines 2 h apart, the first at 1 March 2019 00:00: time points from the start of 2019
	WAC wac;
	// 4380 lines at 2 h also span 8760 hours, yet this is no annual hourly record, so the time
	// points must be stored.
	wac.lines = 4380;
	wac.timeStep = "2";
	wac.stepHours = 2;
	// January and February have 31 + 28 = 59 days.
	wac.firstHour = 59 * 24;
	ASSERT_EQ(read(wac), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_startYear, 2019);
	ASSERT_EQ(m_record.m_timePoints.size(), 4380u);
	EXPECT_EQ(m_record.m_timePoints[0], 59 * 86400.0);
	EXPECT_EQ(m_record.m_timePoints[1], 59 * 86400.0 + 7200);
	// into the next year: 365 days on
	EXPECT_EQ(m_record.m_timePoints.back(), 59 * 86400.0 + 4379 * 7200.0);
	for (const std::vector<double> & s : m_record.m_data)
		ASSERT_EQ(s.size(), 4380u);
	EXPECT_TRUE(m_record.hasValidTimePoints());

	// a single line of hourly data is no annual data: it needs its time stamp
	wac.lines = 1;
	wac.timeStep = "1";
	wac.stepHours = 1;
	// 171 days and 11 hours: 21 June, 11:00.
	wac.firstHour = 4115;
	ASSERT_EQ(read(wac), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_timePoints, Vec{ 4115 * 3600.0 });
	// converted at 11:00, the time point, not in the middle of the hour (113.834 at 11:30)
	MTEO::SolarRadiationModel sun;
	// Degrees to radians. The result is compared exactly below, so the digits of this factor
	// matter.
	sun.m_sunPositionModel.m_latitude = 51.1 * 0.01745329252;
	sun.m_sunPositionModel.m_longitude = 13.7 * 0.01745329252;
	sun.m_climateDataLoader.m_timeZone = 1;
	double normal = 0;
	// 100 W/m2 is the global radiation 150 less the diffuse 50, as in the annual file.
	sun.convertHorizontalToNormalRadiation(4115 * 3600.0, 100, normal);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::SWRadiationDirect][0], normal);
	// The sun is lower at 11:00 than at 11:30, so the same horizontal flux gives more than 113.834
	// W/m2 normal to the rays. This would fail if the conversion used the middle of the hour.
	EXPECT_GT(normal, 114);

	// a missing direct value stays missing instead of being scaled like a flux
	wac.captions = { "TIME", "TA", "HREL", "ISDH", "ISD" };
	// The capture copies the old function before the assignment replaces it.
	wac.field = [base = wac.field](unsigned int k, const std::string & c) {
		return c == "ISDH" ? std::string("-9999") : base(k, c);
	};
	ASSERT_EQ(read(wac), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::SWRadiationDirect][0], MTEO::DATA_NOT_VALID);
	// The file has a single line, so one missing value leaves the series without data and both
	// bits are set.
	EXPECT_EQ(m_record.m_checkBits[ClimateDataLoader::SWRadiationDirect],
			  ClimateDataLoader::CB_NO_DATA | ClimateDataLoader::CB_MISSING_VALUES);
}


TEST_F(ClimateFileWAC, HeaderVariants) {
	struct Case {
		const char *					what;
		std::function<void(WAC &)>		change;
		// The zone expected in the record: 23 is read as -1, which is 23 - 24, while 12 stays 12,
		// and 5.5 loses its fraction.
		int								timeZone;
	};
	// The order matters: the check after the loop looks at the record that the last case leaves
	// behind.
	const Case cases[] = {
		{ "format tag and version", [](WAC & w) { w.line1 = "#FORMAT WAC 2.1"; }, 1 },
		{ "time zone 23", [](WAC & w) { w.timeZone = "23"; }, -1 },
		{ "time zone 12", [](WAC & w) { w.timeZone = "12\t"; }, 12 },
		{ "time zone 5.5", [](WAC & w) { w.timeZone = "\t5.5\tIndia"; }, 5 },
		{ "two more header lines", [](WAC & w) { w.headerEnd = "12"; w.extraHeaderLines = { "x", "y" }; }, 1 },
		{ "WV and a repeated caption", [](WAC & w) {
			// Both TA columns hold "4", so the case shows that a repeated caption is accepted, not
			// which of the two is used.
			w.captions = { "TIME", "TA", "HREL", "ISDH", "ISD", "WV", "TA", "X" };
			w.field = [](unsigned int k, const std::string & c) -> std::string {
				if (c == "TIME")
					return stamp(2019, k + 1);
				return c == "HREL" ? "0.5" : "4";
			};
		}, 1 },
		{ "ISGH beside ISDH", [](WAC & w) { w.captions = { "TA", "HREL", "ISDH", "ISD", "ISGH" }; }, 1 },
	};
	for (const Case & c : cases) {
		WAC wac;
		c.change(wac);
		ASSERT_EQ(read(wac), NO_EXCEPTION) << c.what;
		EXPECT_EQ(m_record.m_timeZone, c.timeZone) << c.what;
		EXPECT_EQ(m_record.m_data[ClimateDataLoader::Temperature].size(), 8760u) << c.what;
	}
	// the last case: global minus diffuse, not ISDH
	EXPECT_NEAR(m_record.m_data[ClimateDataLoader::SWRadiationDirect][4115], 113.834, 0.01);
}


TEST_F(ClimateFileWAC, MissingValuesStayMissingWhenScaled) {
	// relative humidity (fraction) and pressure (hPa) are scaled on reading; a missing value
	// must not become a number
	WAC wac;
	wac.captions = { "TA", "HREL", "ISDH", "ISD", "PSTA" };
	const auto standard = wac.field;
	wac.field = [standard](unsigned int k, const std::string & caption) {
		// Scaled by 100 like the other values, -9999 would become -999900 and no longer be
		// recognised as missing.
		if (k == 7 && (caption == "HREL" || caption == "PSTA"))
			return std::string("-9999");
		return standard(k, caption);
	};
	ASSERT_EQ(read(wac), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::RelativeHumidity][7], MTEO::DATA_NOT_VALID);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::GasPressure][7], MTEO::DATA_NOT_VALID);
	// The line before the gap shows that scaling still works next to it.
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::RelativeHumidity][6], 65);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::GasPressure][6], 101325);
	EXPECT_EQ(m_record.m_checkBits[ClimateDataLoader::RelativeHumidity], ClimateDataLoader::CB_MISSING_VALUES);
	EXPECT_EQ(m_record.m_checkBits[ClimateDataLoader::GasPressure], ClimateDataLoader::CB_MISSING_VALUES);
}

TEST_F(ClimateFileWAC, HeaderOnly) {
	const ClimateDataLoader before = test::annualRecord(3);
	m_record = before;
	WAC wac;
	// Every field is unreadable, time stamps included, so the read would fail if it parsed a data
	// line.
	wac.field = [](unsigned int, const std::string &) { return std::string("broken"); };
	ASSERT_EQ(read(wac, true), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_city, "Dresden");
	EXPECT_EQ(m_record.m_latitude, 51.1);
	// The start year comes from the time stamps, not from the header, so it stays as it was, like
	// the data.
	EXPECT_EQ(m_record.m_startYear, before.m_startYear);
	EXPECT_EQ(m_record.m_data, before.m_data);
	EXPECT_TRUE(m_record.m_cloudIndex.empty());
}


TEST_F(ClimateFileWAC, Errors) {
	// The path that readText() writes to, needed here because the expected messages name it.
	const std::string path = fileName("climate.wac").str();
	struct Case {
		const char *					what;
		std::function<void(WAC &)>		change;
		// The specific reason, which is the last but one text of the stack; the last one names the
		// file.
		std::string						message;
	};
	const Case cases[] = {
		{ "no WAC", [](WAC & w) { w.line1 = "climate data"; }, "Invalid file format, expected WAC in line 1." },
		{ "line 2", [](WAC & w) { w.headerEnd = "ten"; }, "Error reading number of header lines from line 2." },
		{ "line 2 negative", [](WAC & w) { w.headerEnd = "-10"; }, "Error reading number of header lines from line 2." },
		{ "N = 9", [](WAC & w) { w.headerEnd = "9"; }, "Missing header lines, expected at least 9 lines." },
		{ "header longer than the file", [](WAC & w) { w.headerEnd = "100000"; w.lines = 3; },
		  "Expected header lines (offset) 100000, but got an error reading line #16." },
		{ "time step no number", [](WAC & w) { w.headerEnd = "11"; w.extraHeaderLines = { "" }; w.timeStep = "x"; },
		  "Could not convert 'x' into value." },
		{ "no time column", [](WAC & w) { w.captions = { "TA", "HREL", "ISDH", "ISD" }; w.lines = 8000; },
		  "WAC files without time column must be annual climate data files with 8760 values spaced at 1 h time difference." },
		{ "no time column, 2 h", [](WAC & w) { w.captions = { "TA", "HREL", "ISDH", "ISD" }; w.timeStep = "2"; },
		  "WAC files without time column must be annual climate data files with 8760 values spaced at 1 h time difference." },
		{ "no radiation", [](WAC & w) { w.captions = { "TA", "HREL", "ISD" }; },
		  "Missing direct radiation or global radiation, either must be present!" },
		{ "global without diffuse", [](WAC & w) { w.captions = { "TA", "HREL", "ISGH" }; },
		  "Diffuse radiation is required to split global radiation into direct radiation component!" },
		{ "no TA", [](WAC & w) { w.captions = { "HREL", "ISDH" }; }, "Missing temperature column 'TA'!" },
		{ "no HREL", [](WAC & w) { w.captions = { "TA", "ISDH" }; }, "Missing relative humidity column 'HREL'!" },
		{ "direct without diffuse", [](WAC & w) { w.captions = { "TA", "HREL", "ISDH" }; },
		  "Missing diffuse radiation column 'ISD'!" },
		{ "column beyond the data", [](WAC & w) { w.columnCount = "3"; w.lines = 0; },
		  "Column 'ISGH' is column 4, but data lines have only 3 columns." },
		{ "global below diffuse", [](WAC & w) {
			const auto base = w.field;
			w.field = [base](unsigned int k, const std::string & c) { return c == "ISGH" && k == 4 ? std::string("40") : base(k, c); };
		}, "Error in line #5 (total line #17): global radiation intensity must not be smaller than diffuse radiation intensity!" },
		{ "not a number", [](WAC & w) {
			const auto base = w.field;
			w.field = [base](unsigned int k, const std::string & c) { return c == "WD" && k == 9 ? std::string("north") : base(k, c); };
		}, "Cannot read 'north' as a number in column 6 ('WD') (line 22 of '" + path + "')." },
		// a value is read whole: no 12 is cut out of "12,5", nor 18 out of "18abc"
		{ "a decimal comma", [](WAC & w) {
			const auto base = w.field;
			w.field = [base](unsigned int k, const std::string & c) { return c == "TA" && k == 2 ? std::string("12,5") : base(k, c); };
		}, "Cannot read '12,5' as a number in column 2 ('TA') (line 15 of '" + path + "')." },
		{ "text behind a number", [](WAC & w) {
			const auto base = w.field;
			w.field = [base](unsigned int k, const std::string & c) { return c == "ISD" && k == 0 ? std::string("18abc") : base(k, c); };
		}, "Cannot read '18abc' as a number in column 5 ('ISD') (line 13 of '" + path + "')." },
		{ "line 2 with a fraction", [](WAC & w) { w.headerEnd = "10.5"; }, "Error reading number of header lines from line 2." },
		{ "bad first time stamp", [](WAC & w) {
			const auto base = w.field;
			// Even an annual file needs a readable first stamp, since its start year is taken from
			// there.
			w.field = [base](unsigned int k, const std::string & c) { return c == "TIME" && k == 0 ? std::string("soon") : base(k, c); };
		}, "Error parsing date/time entry in line #1 (total line #13)" },
		{ "bad time stamp of a time series", [](WAC & w) {
			// 20 hourly lines are no annual record, so a stamp further down has to be readable
			// too.
			w.lines = 20;
			const auto base = w.field;
			// Well formed, but there is no month 13.
			w.field = [base](unsigned int k, const std::string & c) { return c == "TIME" && k == 7 ? std::string("2019-13-01 00:00") : base(k, c); };
		}, "Error parsing date/time entry in line #8 (total line #20)" },
	};
	// values no weather has, named by line and column; a fraction of 1.5 is 150 %
	const std::string place = "Climate data file '" + path + "', line ";
	const Case impossible[] = {
		{ "humidity", [](WAC & w) {
			const auto base = w.field;
			w.field = [base](unsigned int k, const std::string & c) { return c == "HREL" && k == 4 ? std::string("1.5") : base(k, c); };
		}, place + "17, column 3: the relative humidity 150 % lies outside the physically possible range, 0 % to 110 %." },
		// just beyond the bound: the value with the digits that decided (1.1000001 x 100)
		{ "humidity just beyond", [](WAC & w) {
			const auto base = w.field;
			// Compare 1.1, which is accepted although its product with 100 is slightly above 110:
			// the allowance covers rounding and not a real excess such as this one.
			w.field = [base](unsigned int k, const std::string & c) { return c == "HREL" && k == 4 ? std::string("1.1000001") : base(k, c); };
		}, place + "17, column 3: the relative humidity 110.00000999999999 % lies outside the physically possible range, "
				   "0 % to 110 %." },
		{ "rain", [](WAC & w) {
			const auto base = w.field;
			w.field = [base](unsigned int k, const std::string & c) { return c == "RN" && k == 2 ? std::string("-0.1") : base(k, c); };
		}, place + "15, column 10: the rain flux -0.1 l/m2h lies outside the physically possible range, 0 l/m2h or more." },
		{ "temperature", [](WAC & w) {
			const auto base = w.field;
			// Above absolute zero (-273.15 C) and still below the lower bound of -100 C, so the
			// message has no remark about absolute zero.
			w.field = [base](unsigned int k, const std::string & c) { return c == "TA" && k == 0 ? std::string("-270") : base(k, c); };
		}, place + "13, column 2: the temperature -270 C lies outside the physically possible range, -100 C to 100 C." },
	};
	std::vector<Case> all(std::begin(cases), std::end(cases));
	all.insert(all.end(), std::begin(impossible), std::end(impossible));
	for (const Case & c : all) {
		// A fresh record for each case, so that nothing a previous case left behind can hide a
		// change.
		m_record = test::annualRecord(4);
		WAC wac;
		c.change(wac);
		const std::vector<std::string> stack = read(wac);
		// Guards the index stack.size() - 2 below.
		ASSERT_GE(stack.size(), 2u) << c.what;
		EXPECT_EQ(stack[stack.size() - 2], c.message) << c.what;
		EXPECT_EQ(stack.back(), "Error reading file '" + path + "'.") << c.what;
		// the record stays as it was
		EXPECT_EQ(m_record.m_city, "") << c.what;
		EXPECT_EQ(m_record.m_data, test::annualRecord(4).m_data) << c.what;
	}

	// data lines: the file ends, an empty line, one field too many or too few
	WAC wac;
	wac.lines = 10;
	// Ten lines announced and ten written; the variants below alter this text in one place each.
	const std::string text = wac.text();
	// ten data lines where the header announces 8760
	const std::string tenOf8760 = KOR::replace_string(text, "\n10\tlines", "\n8760\tlines", KOR::ReplaceFirst);
	EXPECT_EQ(readText(tenOf8760).front(),
			  "Error reading data line #11 (total line #23), last successfully read line was '" + wac.dataLine(9) + "\r'.");
	WAC empty;
	empty.lines = 0;
	// With no data line read, the last good line is the one with the captions, which already
	// carries its carriage return.
	EXPECT_EQ(readText(KOR::replace_string(empty.text(), "\n0\tlines", "\n8760\tlines", KOR::ReplaceFirst)).front(),
			  "Error reading data line #1 (total line #13), last successfully read line was '" + empty.captionsLine() + "'.");
	// A line of nothing but blanks and tabs counts as empty.
	EXPECT_EQ(readText(tenOf8760 + " \t\r\n").front(),
			  "Missing data, empty line encountered in data line #11 (total line #23), expected 8760 lines of data.");
	EXPECT_EQ(readText(KOR::replace_string(text, wac.dataLine(3), wac.dataLine(3) + "\t1", KOR::ReplaceFirst)).front(),
			  "Error reading data line #4 (total line #16); not enough columns (expected 10 columns, got 11 columns)!");
	// Cutting at the last tab drops the rain field and leaves 9 of 10.
	EXPECT_EQ(readText(KOR::replace_string(text, wac.dataLine(3), wac.dataLine(3).substr(0, wac.dataLine(3).rfind('\t')),
										   KOR::ReplaceFirst)).front(),
			  "Error reading data line #4 (total line #16); not enough columns (expected 10 columns, got 9 columns)!");

	// A file that cannot be opened gives a single message, without the "Error reading file" entry
	// that closes the stack of the other failures.
	EXPECT_EQ(test::stackTexts([&]() { m_record.readClimateDataWAC(fileName("missing.wac"), false); }),
			  (std::vector<std::string>{ "Climate data file '" + fileName("missing.wac").str()
										 + "' does not exist or is not accessible." }));
}
