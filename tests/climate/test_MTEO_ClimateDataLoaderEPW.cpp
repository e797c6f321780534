// EPW files: reading, writing, and reading back what was written. The annual files are
// generated here from formulas; no real weather data.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_StringUtils.h>
#include <MTEO_ClimateDataLoader.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestNumberTexts.h"

namespace {

using MTEO::ClimateDataLoader;
typedef std::vector<double> Vec;

const double PI = 3.141592653589793;

/*! Values of one hour of a generated EPW file. */
struct Hour {
	double	temperature;
	double	relHum;
	double	pressure;
	double	sky;
	double	direct;
	double	diffuse;
	double	windDir;
	double	windVel;
	double	cloud;		// tenths
	double	rain;		// mm in the hour
};

/*! Smooth annual and daily courses. */
Hour hourValues(unsigned int i) {
	const double year = 2 * PI * i / 8760;
	const double day = 2 * PI * (i % 24) / 24;
	Hour h;
	h.temperature = 9 - 9 * std::cos(year) - 3 * std::cos(day);
	h.relHum = 75 + 15 * std::cos(day);
	h.pressure = 100000 + 1000 * std::sin(year);
	h.sky = 300 + 40 * std::sin(year);
	h.direct = std::max(0.0, -400 * std::cos(day));
	h.diffuse = std::max(0.0, -150 * std::cos(day));
	h.windDir = (i * 7) % 360;
	h.windVel = 3 + 2 * std::sin(year * 50);
	h.cloud = i % 11;
	h.rain = i % 24 < 20 ? 0 : 0.3 * (i % 24 - 19);
	return h;
}

std::string num(double v) {
	return KOR::val2string(v);
}

/*! A data line of 35 fields, in the layout of weather services: the rain in field 34, the
	period of one hour in field 35.
*/
std::string dataLine(int year, unsigned int i, const Hour & h) {
	const unsigned int day = i / 24;
	std::ostringstream s;
	s << year << ",1," << day + 1 << ',' << i % 24 + 1 << ",60,A7A7A7A7*0?9?9?9?9?9?9?9A7A7A7A7A7A7*0*0E8*0*0,"
	  << num(h.temperature) << ",5.0," << num(h.relHum) << ',' << num(h.pressure) << ",9999,9999," << num(h.sky)
	  << ",500," << num(h.direct) << ',' << num(h.diffuse) << ",999999,999999,999999,9999," << num(h.windDir) << ','
	  << num(h.windVel) << ',' << num(h.cloud) << ",5,9999,99999,9,999999999,0,0.1,0,88,0.0," << num(h.rain) << ",1";
	return s.str();
}

const std::string LOCATION = "LOCATION,Dresden,SN,DEU,TMY3,104880,51.13,13.75,1.0,227.0";
const std::string HEADER_2_TO_5 = "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
								  "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n";

/*! A whole EPW text: the given header lines and 'lines' data lines of hourValues(). */
std::string epwText(const std::string & location = LOCATION,
					const std::string & comments = "COMMENTS 1,Generated\nCOMMENTS 2,by formulas\n",
					unsigned int lines = 8760)
{
	std::string text = location + "\n" + HEADER_2_TO_5 + comments + "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";
	for (unsigned int i = 0; i < lines; ++i)
		text += dataLine(2019, i, hourValues(i)) + "\n";
	return text;
}

/*! The text with line 'index' (counted from 0) replaced. */
std::string replaceLine(const std::string & text, std::size_t index, const std::string & line) {
	std::size_t begin = 0;
	for (std::size_t i = 0; i < index; ++i)
		begin = text.find('\n', begin) + 1;
	const std::size_t end = text.find('\n', begin);
	return text.substr(0, begin) + line + text.substr(end);
}

/*! The lines of a text. */
std::vector<std::string> linesOf(const std::string & text) {
	std::vector<std::string> lines;
	std::istringstream in(text);
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

/*! An annual record from formulas, with rain and every metadata member. */
ClimateDataLoader formulaRecord() {
	ClimateDataLoader r;
	r.m_city = "Dresden";
	r.m_country = "Germany";
	r.m_source = "formulas";
	r.m_wmoCode = "10488";
	r.m_latitude = 51.1;
	r.m_longitude = 13.7;
	r.m_timeZone = 1;
	r.m_elevation = 120;
	r.m_comment = "first\nsecond";
	for (std::vector<double> & s : r.m_data)
		s.resize(8760);
	for (unsigned int i = 0; i < 8760; ++i) {
		const Hour h = hourValues(i);
		r.m_data[ClimateDataLoader::Temperature][i] = h.temperature + 0.123456789;
		r.m_data[ClimateDataLoader::RelativeHumidity][i] = h.relHum;
		r.m_data[ClimateDataLoader::GasPressure][i] = h.pressure;
		r.m_data[ClimateDataLoader::LWRadiationSkyEmission][i] = h.sky;
		r.m_data[ClimateDataLoader::SWRadiationDirect][i] = h.direct;
		r.m_data[ClimateDataLoader::SWRadiationDiffuse][i] = h.diffuse;
		r.m_data[ClimateDataLoader::WindDirection][i] = h.windDir;
		r.m_data[ClimateDataLoader::WindVelocity][i] = h.windVel / 3;
		r.m_data[ClimateDataLoader::RainFluxHorizontal][i] = (i % 5) * 0.1;
	}
	return r;
}

class ClimateFileEPW : public test::TempDirTest {
protected:
	/*! Reads the text as an EPW file into m_record; the message stack when that fails. */
	std::vector<std::string> read(const std::string & text, bool headerOnly = false) {
		const KOR::Path path = writeFile("climate.epw", text);
		return test::stackTexts([&]() { m_record.readClimateDataEPW(path, headerOnly); });
	}

	ClimateDataLoader m_record;
};

const std::vector<std::string> NO_EXCEPTION = { "<no exception>" };

} // namespace


TEST_F(ClimateFileEPW, ReadsAnnualFile) {
	ASSERT_EQ(read(epwText()), NO_EXCEPTION);
	const ClimateDataLoader & r = m_record;
	EXPECT_EQ(r.m_city, "Dresden");
	EXPECT_EQ(r.m_country, "DEU");
	EXPECT_EQ(r.m_source, "TMY3");
	EXPECT_EQ(r.m_wmoCode, "104880");
	EXPECT_EQ(r.m_latitude, 51.13);
	EXPECT_EQ(r.m_longitude, 13.75);
	EXPECT_EQ(r.m_timeZone, 1);
	EXPECT_EQ(r.m_elevation, 227);
	EXPECT_EQ(r.m_comment, "Generated\nby formulas");
	EXPECT_EQ(r.m_startYear, 2019);
	EXPECT_TRUE(r.m_timePoints.empty());
	for (const std::vector<double> & s : r.m_data)
		ASSERT_EQ(s.size(), 8760u);
	for (unsigned int i : { 0u, 1u, 4115u, 8759u }) {
		const Hour h = hourValues(i);
		EXPECT_EQ(r.m_data[ClimateDataLoader::Temperature][i], KOR::string2val<double>(num(h.temperature))) << i;
		EXPECT_EQ(r.m_data[ClimateDataLoader::RelativeHumidity][i], KOR::string2val<double>(num(h.relHum))) << i;
		EXPECT_EQ(r.m_data[ClimateDataLoader::GasPressure][i], KOR::string2val<double>(num(h.pressure))) << i;
		EXPECT_EQ(r.m_data[ClimateDataLoader::LWRadiationSkyEmission][i], KOR::string2val<double>(num(h.sky))) << i;
		EXPECT_EQ(r.m_data[ClimateDataLoader::SWRadiationDirect][i], KOR::string2val<double>(num(h.direct))) << i;
		EXPECT_EQ(r.m_data[ClimateDataLoader::SWRadiationDiffuse][i], KOR::string2val<double>(num(h.diffuse))) << i;
		EXPECT_EQ(r.m_data[ClimateDataLoader::WindDirection][i], h.windDir) << i;
		EXPECT_EQ(r.m_data[ClimateDataLoader::WindVelocity][i], KOR::string2val<double>(num(h.windVel))) << i;
		// total sky cover in tenths becomes eighths
		EXPECT_DOUBLE_EQ(r.m_cloudIndex[i], h.cloud * 0.8) << i;
	}
	// the rain of field 34: 0.3, 0.6, 0.9 and 1.2 mm in the last four hours of every day
	for (unsigned int i : { 0u, 19u, 20u, 23u, 8759u })
		EXPECT_EQ(r.m_data[ClimateDataLoader::RainFluxHorizontal][i], KOR::string2val<double>(num(hourValues(i).rain))) << i;
	EXPECT_EQ(r.m_data[ClimateDataLoader::RainFluxHorizontal][23], 1.2);
	// tenths 0..10 are eighths 0..8: a valid cloud index
	EXPECT_TRUE(r.hasValidCloudIndexData());
	EXPECT_EQ(r.m_checkBits, (std::array<int, ClimateDataLoader::NUM_ClimateQuantity>{}));
}


// The rain of field 34 as written by weather services: mostly 0, a few hours of 1.2 and 0.4 mm,
// some hours missing (999, or an empty field); field 35 (the period) is not read. Written by
// the writer and read again, the rain series is the same, its missing hours included.
TEST_F(ClimateFileEPW, RainOfField34) {
	std::string text = LOCATION + "\n" + HEADER_2_TO_5 + "COMMENTS 1,rain\nCOMMENTS 2,\n"
					   + "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";
	Vec expected(8760, 0);
	for (unsigned int i = 0; i < 8760; ++i) {
		Hour h = hourValues(i);
		h.rain = 0;
		if (i == 100 || i == 101 || i == 5000)
			h.rain = 1.2;
		else if (i == 102 || i == 8759)
			h.rain = 0.4;
		else if (i == 200 || i == 201)
			h.rain = 999;
		expected[i] = h.rain == 999 ? MTEO::DATA_NOT_VALID : h.rain;
		std::string line = dataLine(2019, i, h);
		if (i == 300) {
			// an empty rain field and a missing period
			line = line.substr(0, line.rfind(',', line.size() - 3)) + ",,99";
			expected[i] = MTEO::DATA_NOT_VALID;
		}
		else if (i == 301)
			line.back() = '0';	// period 0 beside a valid depth
		text += line + "\n";
	}
	ASSERT_EQ(read(text), NO_EXCEPTION);
	const Vec & rain = m_record.m_data[ClimateDataLoader::RainFluxHorizontal];
	EXPECT_EQ(rain, expected);
	EXPECT_EQ(rain[100], 1.2);
	EXPECT_EQ(rain[102], 0.4);
	EXPECT_EQ(rain[103], 0);
	EXPECT_EQ(rain[200], MTEO::DATA_NOT_VALID);
	EXPECT_EQ(rain[300], MTEO::DATA_NOT_VALID);
	// the check bits report the missing hours, the first of them by its index
	EXPECT_EQ(m_record.m_checkBits[ClimateDataLoader::RainFluxHorizontal], ClimateDataLoader::CB_MISSING_VALUES);
	EXPECT_EQ(m_record.m_checkIndices[ClimateDataLoader::RainFluxHorizontal], std::make_pair(200, -1));

	// written and read again: 1.2 as "1.2" with period 1, a missing hour as 999 with period 99
	const KOR::Path path = fileName("written.epw");
	m_record.writeClimateDataEPW(path);
	const std::vector<std::string> lines = linesOf(test::readFile(path.str()));
	// a one-line comment: no COMMENTS 2 line
	ASSERT_EQ(lines.size(), 7u + 8760u);
	EXPECT_EQ(lines[7 + 100].substr(lines[7 + 100].size() - 6), ",1.2,1");
	EXPECT_EQ(lines[7 + 200].substr(lines[7 + 200].size() - 7), ",999,99");
	ClimateDataLoader back;
	back.readClimateDataEPW(path, false);
	EXPECT_EQ(back.m_data[ClimateDataLoader::RainFluxHorizontal], expected);
	EXPECT_EQ(back.m_checkBits[ClimateDataLoader::RainFluxHorizontal], ClimateDataLoader::CB_MISSING_VALUES);

	// rain throughout missing, or 0 throughout: no usable rain data
	for (const char * value : { "999", "0" }) {
		std::string allSame = text;
		std::string result;
		std::istringstream in(allSame);
		std::string line;
		for (unsigned int n = 0; std::getline(in, line); ++n) {
			if (n >= 8) {
				const std::size_t rainBegin = line.rfind(',', line.rfind(',') - 1) + 1;
				line = line.substr(0, rainBegin) + value + line.substr(line.rfind(','));
			}
			result += line + "\n";
		}
		ASSERT_EQ(read(result), NO_EXCEPTION) << value;
		EXPECT_EQ(m_record.m_checkBits[ClimateDataLoader::RainFluxHorizontal] & ClimateDataLoader::CB_NO_DATA,
				  ClimateDataLoader::CB_NO_DATA) << value;
	}
}


TEST_F(ClimateFileEPW, ReadVariants) {
	const std::string base = epwText();
	// extra LOCATION fields are ignored; a quoted field keeps its quotes and comma
	ASSERT_EQ(read(replaceLine(base, 0, "LOCATION,\"Frankfurt, Main\",HE,DEU,x,1,50,8.6,5.5,100,extra")), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_city, "\"Frankfurt, Main\"");
	EXPECT_EQ(m_record.m_timeZone, 5);
	ASSERT_EQ(read(replaceLine(base, 0, "LOCATION,A,-,B,C,1,-30,-50,-3.5,0")), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_timeZone, -3);

	// missing markers, and a value just beside one
	Hour h = hourValues(0);
	h.relHum = 999;
	std::string text = replaceLine(base, 8, dataLine(2019, 0, h));
	h = hourValues(1);
	h.temperature = 99.9;
	h.cloud = 99;
	h.direct = 9999;
	text = replaceLine(text, 9, dataLine(2019, 1, h));
	h.temperature = 99.8;
	h.windVel = 999;
	text = replaceLine(text, 10, dataLine(2019, 2, h));
	ASSERT_EQ(read(text), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::RelativeHumidity][0], MTEO::DATA_NOT_VALID);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::Temperature][1], MTEO::DATA_NOT_VALID);
	EXPECT_EQ(m_record.m_cloudIndex[1], MTEO::DATA_NOT_VALID);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::SWRadiationDirect][1], MTEO::DATA_NOT_VALID);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::Temperature][2], 99.8);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::WindVelocity][2], MTEO::DATA_NOT_VALID);
	EXPECT_FALSE(m_record.hasValidCloudIndexData());
	EXPECT_EQ(m_record.m_checkIndices[ClimateDataLoader::Temperature].first, 1);

	// a leap year of 8784 lines: the first 8760 are read
	ASSERT_EQ(read(epwText(LOCATION, "COMMENTS 1,a\nCOMMENTS 2,b\n", 8784)), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::WindDirection].back(), hourValues(8759).windDir);

	// line 7 is the DATA PERIODS line: the same data, one comment line
	ASSERT_EQ(read(epwText(LOCATION, "COMMENTS 1,only\n")), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_comment, "only");
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::WindDirection][0], 0);
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::WindDirection].back(), hourValues(8759).windDir);
	EXPECT_EQ(m_record.m_startYear, 2019);

	// a comment with an unquoted comma leaves the comment as it was; an empty second one adds nothing
	m_record.m_comment = "before";
	ASSERT_EQ(read(epwText(LOCATION, "COMMENTS 1,a, b\nCOMMENTS 2, \n")), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_comment, "before");
}


// Values no weather has are refused naming the file, the line, the field and the possible range;
// a humidity just above 100 % is taken as 100 % with one warning; missing markers pass.
TEST_F(ClimateFileEPW, ImpossibleValues) {
	const std::string base = epwText();
	const std::string path = fileName("climate.epw").str();
	const auto place = [&path](unsigned int line, unsigned int field) {
		return "Climate data file '" + path + "', line " + std::to_string(line) + ", column " + std::to_string(field)
			   + ": ";
	};
	const struct {
		double Hour::*	member;
		double			value;
		unsigned int	field;
		const char *	why;
	} cases[] = {
		{ &Hour::temperature, -400, 7, "the temperature -400 C lies outside the physically possible range, -100 C to "
									   "100 C (at or below absolute zero)." },
		{ &Hour::temperature, 3000, 7, "the temperature 3000 C lies outside the physically possible range, -100 C to "
									   "100 C." },
		{ &Hour::relHum, 1e6, 9, "the relative humidity 1000000 % lies outside the physically possible range, 0 % to "
								 "110 %." },
		{ &Hour::relHum, -50, 9, "the relative humidity -50 % lies outside the physically possible range, 0 % to "
								 "110 %." },
		{ &Hour::pressure, -1, 10, "the gas pressure -1 Pa lies outside the physically possible range, more than 0 Pa." },
		{ &Hour::sky, -3, 13, "the radiation flux -3 W/m2 lies outside the physically possible range, 0 W/m2 or more." },
		{ &Hour::direct, -3, 15, "the radiation flux -3 W/m2 lies outside the physically possible range, 0 W/m2 or "
								 "more." },
		{ &Hour::diffuse, -3, 16, "the radiation flux -3 W/m2 lies outside the physically possible range, 0 W/m2 or "
								  "more." },
		{ &Hour::windVel, -2, 22, "the wind velocity -2 m/s lies outside the physically possible range, 0 m/s or "
								  "more." },
		{ &Hour::rain, -0.2, 34, "the rain flux -0.2 l/m2h lies outside the physically possible range, 0 l/m2h or "
								 "more." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.why);
		Hour h = hourValues(10);
		h.*c.member = c.value;
		// hour 10 stands in line 8 + 10 + 1 of the file
		const std::vector<std::string> stack = read(replaceLine(base, 18, dataLine(2019, 10, h)));
		ASSERT_EQ(stack.size(), 2u);
		EXPECT_EQ(stack[0], place(19, c.field) + c.why);
		EXPECT_EQ(stack[1], "Error reading file '" + path + "'.");
	}
	// without the COMMENTS 2 line the data start a line earlier
	Hour h = hourValues(0);
	h.rain = -1;
	const std::string oneComment = epwText(LOCATION, "COMMENTS 1,only\n");
	EXPECT_EQ(read(replaceLine(oneComment, 7, dataLine(2019, 0, h)))[0],
			  place(8, 34) + "the rain flux -1 l/m2h lies outside the physically possible range, 0 l/m2h or more.");

	// near saturation and at the markers
	test::MessageCapture messages;
	std::string text = base;
	for (unsigned int i : { 3u, 4u, 5u }) {
		h = hourValues(i);
		h.relHum = i == 5 ? 110 : 100.3;
		text = replaceLine(text, 8 + i, dataLine(2019, i, h));
	}
	h = hourValues(6);
	h.relHum = -0.4;
	h.temperature = 99.9;
	h.pressure = 999999;
	h.windVel = 999;
	h.rain = 999;
	text = replaceLine(text, 8 + 6, dataLine(2019, 6, h));
	ASSERT_EQ(read(text), NO_EXCEPTION);
	const Vec & rh = m_record.m_data[ClimateDataLoader::RelativeHumidity];
	EXPECT_EQ(Vec(rh.begin() + 3, rh.begin() + 7), (Vec{100, 100, 100, 0}));
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::Temperature][6], MTEO::DATA_NOT_VALID);
	EXPECT_EQ(messages.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(messages.m_entries.back().text, "Climate data file '" + path + "' holds 3 relative humidity values "
			  "between 100 % and 110 %; they are taken as 100 %.");
}


// What the writer writes for missing values (-9999 where EPW has no marker of its own) reads again.
TEST_F(ClimateFileEPW, WrittenMissingValuesReadBack) {
	ClimateDataLoader r = formulaRecord();
	for (unsigned int q : { ClimateDataLoader::Temperature, ClimateDataLoader::GasPressure,
							ClimateDataLoader::SWRadiationDirect, ClimateDataLoader::WindVelocity,
							ClimateDataLoader::LWRadiationSkyEmission, ClimateDataLoader::RainFluxHorizontal })
		for (unsigned int i = 100; i < 200; ++i)
			r.m_data[q][i] = MTEO::DATA_NOT_VALID;
	const KOR::Path path = fileName("missing.epw");
	r.writeClimateDataEPW(path);
	ClimateDataLoader back;
	back.readClimateDataEPW(path, false);
	for (unsigned int q : { ClimateDataLoader::Temperature, ClimateDataLoader::GasPressure,
							ClimateDataLoader::SWRadiationDirect, ClimateDataLoader::WindVelocity,
							ClimateDataLoader::RainFluxHorizontal })
		EXPECT_EQ(back.m_data[q][150], MTEO::DATA_NOT_VALID) << q;
	EXPECT_EQ(back.m_checkBits[ClimateDataLoader::Temperature], ClimateDataLoader::CB_MISSING_VALUES);
}


// A byte-order mark in front of the LOCATION line is no part of it.
TEST_F(ClimateFileEPW, SkipsAByteOrderMark) {
	ASSERT_EQ(read("\xEF\xBB\xBF" + epwText()), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_city, "Dresden");
	EXPECT_EQ(m_record.m_data[ClimateDataLoader::Temperature][0], KOR::string2val<double>(num(hourValues(0).temperature)));
}


TEST_F(ClimateFileEPW, HeaderOnly) {
	ClimateDataLoader before = test::annualRecord(3);
	before.m_startYear = 1999;
	m_record = before;
	// the data lines are not read: broken ones do not matter
	ASSERT_EQ(read(epwText(LOCATION, "COMMENTS 1,c\nCOMMENTS 2,d\n", 3) + "broken\n", true), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_city, "Dresden");
	EXPECT_EQ(m_record.m_latitude, 51.13);
	EXPECT_EQ(m_record.m_comment, "c\nd");
	EXPECT_EQ(m_record.m_startYear, 1999);
	EXPECT_EQ(m_record.m_data, before.m_data);
}


TEST_F(ClimateFileEPW, ReadErrors) {
	const std::string base = epwText();
	const std::string path = fileName("climate.epw").str();
	const std::string closing = "Error reading file '" + path + "'.";
	struct Case {
		const char *	what;
		std::string		text;
		std::string		message;
	};
	const Case cases[] = {
		{ "empty file", "", "Error reading line 1." },
		{ "nine LOCATION fields", replaceLine(base, 0, "LOCATION,A,-,B,C,1,50,8,1"), "Error reading line 1, bad format." },
		{ "latitude no number", replaceLine(base, 0, "LOCATION,A,-,B,C,1,north,8,1,0"),
		  "Cannot read 'north' as a number in field 7 (latitude) (line 1 of '" + path + "')." },
		{ "time zone too large", replaceLine(base, 0, "LOCATION,A,-,B,C,1,50,8,1e12,0"), "Could not convert '1e12' into value." },
		{ "8759 data lines", epwText(LOCATION, "COMMENTS 1,a\nCOMMENTS 2,b\n", 8759),
		  "Error reading file '" + path + "' for hour 8759." },
		{ "header lines only", epwText(LOCATION, "COMMENTS 1,a\nCOMMENTS 2,b\n", 0),
		  "Error reading file '" + path + "' for hour 0." },
		{ "34 fields", replaceLine(base, 100, dataLine(2019, 92, hourValues(92)).substr(0, dataLine(2019, 92, hourValues(92)).rfind(','))),
		  "Error reading file '" + path + "' for hour 92." },
		{ "a field no number", replaceLine(base, 50, KOR::replace_string(dataLine(2019, 42, hourValues(42)), ",9999,9999,",
																	  ",9999,9999,x", KOR::ReplaceFirst)),
		  "Cannot read 'x" + num(hourValues(42).sky) + "' as a number in field 13 (horizontal infrared radiation "
		  "intensity) (line 51 of '" + path + "')." },
		{ "a rain field no number", replaceLine(base, 60, KOR::replace_string(dataLine(2019, 52, hourValues(52)), ",0.0,0,1",
																		   ",0.0,n/a,1", KOR::ReplaceFirst)),
		  "Cannot read 'n/a' as a number in field 34 (liquid precipitation depth) (line 61 of '" + path + "')." },
	};
	for (const Case & c : cases) {
		m_record = test::annualRecord(4);
		const std::vector<std::string> stack = read(c.text);
		ASSERT_EQ(stack.size(), 2u) << c.what;
		EXPECT_EQ(stack[0], c.message) << c.what;
		EXPECT_EQ(stack[1], closing) << c.what;
		// the record stays as it was
		EXPECT_EQ(m_record.m_data, test::annualRecord(4).m_data) << c.what;
		EXPECT_EQ(m_record.m_city, "") << c.what;
	}

	// a file that cannot be opened: one message, not closed by the read error
	EXPECT_EQ(test::stackTexts([&]() { m_record.readClimateDataEPW(fileName("missing.epw"), false); }),
			  (std::vector<std::string>{ "Climate data file '" + fileName("missing.epw").str()
										 + "' does not exist or is not accessible." }));
}


// Each field of a data line is read whole: a value is taken only when the whole field, blanks
// around it aside, is one number, the year only when it is a whole number; anything else is
// refused with the field, its text, the line and the file named.
TEST_F(ClimateFileEPW, NumbersOfDataLinesAreReadWholeOrRefused) {
	const std::string base = epwText();
	const std::string path = fileName("climate.epw").str();
	for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
		const std::string text(c.m_text);
		SCOPED_TRACE("'" + text + "'");
		// the dry bulb temperature of hour 42 (line 51)
		const std::string line = dataLine(2019, 42, hourValues(42));
		const std::size_t field7 = line.find(",A7A7") + std::string(",A7A7A7A7*0?9?9?9?9?9?9?9A7A7A7A7A7A7*0*0E8*0*0,").size();
		std::string planted = line;
		planted.replace(field7, line.find(',', field7) - field7, text);
		const std::vector<std::string> stack = read(replaceLine(base, 50, planted));
		const std::string beyond = text == "1e400" ? ": it lies beyond the range of double values" : "";
		if (c.m_number) {
			EXPECT_EQ(stack, NO_EXCEPTION);
			EXPECT_EQ(m_record.m_data[ClimateDataLoader::Temperature][42], c.m_value);
		}
		else if (text.find(',') != std::string::npos) {
			// in a file of comma-separated fields a decimal comma splits the value in two
			EXPECT_EQ(stack, (std::vector<std::string>{ "Line 51 of '" + path + "' holds 36 fields instead of 35 (a "
				"number written with a decimal comma makes two fields).", "Error reading file '" + path + "'." }));
		}
		else {
			EXPECT_EQ(stack, (std::vector<std::string>{ "Cannot read '" + text + "' as a number in field 7 (dry bulb "
				"temperature) (line 51 of '" + path + "')" + beyond + ".", "Error reading file '" + path + "'." }));
		}
		// the year of the first data line (line 9)
		std::string first = dataLine(2019, 0, hourValues(0));
		first.replace(0, 4, c.m_count ? "2020 " : text);
		const std::vector<std::string> year = read(replaceLine(base, 8, first));
		if (c.m_count) {
			EXPECT_EQ(year, NO_EXCEPTION);
			EXPECT_EQ(m_record.m_startYear, 2020);
		}
		else if (text.find(',') != std::string::npos) {
			EXPECT_EQ(year.front(), "Line 9 of '" + path + "' holds 36 fields instead of 35 (a number written with a "
									"decimal comma makes two fields).");
		}
		else {
			const std::string whole = text == "1e400" ? ": it lies outside the range -2147483648 to 2147483647"
													  : (text == "2.7" ? ": whole numbers are written in digits only" : "");
			EXPECT_EQ(year.front(), "Cannot read '" + text + "' as a whole number in field 1 (year) (line 9 of '"
									+ path + "')" + whole + ".");
		}
	}
}


// A record with missing values, written by the writer, reads back with the same values missing:
// the writer writes the marker of the record, which the reader takes as missing again.
TEST_F(ClimateFileEPW, WrittenFileWithMissingValuesReadsBack) {
	ClimateDataLoader r = formulaRecord();
	r.m_startYear = 2011;
	const unsigned int missing[] = { 0, 17, 4000, 8759 };
	for (unsigned int i : missing) {
		r.m_data[ClimateDataLoader::Temperature][i] = MTEO::DATA_NOT_VALID;
		r.m_data[ClimateDataLoader::GasPressure][i] = MTEO::DATA_NOT_VALID;
		r.m_data[ClimateDataLoader::WindVelocity][i] = MTEO::DATA_NOT_VALID;
		r.m_data[ClimateDataLoader::RainFluxHorizontal][i] = MTEO::DATA_NOT_VALID;
	}
	const KOR::Path path = fileName("missing.epw");
	r.writeClimateDataEPW(path);
	ClimateDataLoader back;
	ASSERT_EQ(test::stackTexts([&] { back.readClimateDataEPW(path, false); }), NO_EXCEPTION);
	for (unsigned int i : missing) {
		EXPECT_EQ(back.m_data[ClimateDataLoader::Temperature][i], MTEO::DATA_NOT_VALID) << i;
		EXPECT_EQ(back.m_data[ClimateDataLoader::GasPressure][i], MTEO::DATA_NOT_VALID) << i;
		EXPECT_EQ(back.m_data[ClimateDataLoader::WindVelocity][i], MTEO::DATA_NOT_VALID) << i;
		EXPECT_EQ(back.m_data[ClimateDataLoader::RainFluxHorizontal][i], MTEO::DATA_NOT_VALID) << i;
	}
	// the values beside them as written, to 6 significant digits
	EXPECT_NEAR(back.m_data[ClimateDataLoader::Temperature][1], r.m_data[ClimateDataLoader::Temperature][1], 1e-4);
}


TEST_F(ClimateFileEPW, WritesTheHourExactly) {
	// a record at 51.1 N, 13.7 E, zone 1, 2007; in hour 4115 (21 June, 11:00 to 12:00)
	// 20 C, 50 %, 101325 Pa, sky 300, direct 800, diffuse 100, wind 180 deg 3.5 m/s, rain 0.5.
	// Dew point: (293.15 - 163.35) * 0.5^0.124688 + 163.35 - 273.15 = 9.25285 C; global: 100 + 800 sin(h)
	// with the sun altitude h at 11:30 local standard time, 61.36 deg: 802.781 W/m2
	ClimateDataLoader r = formulaRecord();
	r.m_startYear = 2007;
	const double values[ClimateDataLoader::NUM_ClimateQuantity] = { 20, 50, 800, 100, 180, 3.5, 300, 101325, 0.5 };
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_ClimateQuantity; ++q)
		r.m_data[q][4115] = values[q];
	// hour 10 below freezing: (263.15 - 124.55) * 0.8^0.0813008 + 124.55 - 273.15 = -12.4918 C;
	// a negative sky emission is written as missing, a missing rain as 999 with period 99,
	// a missing direct radiation makes the global radiation missing
	r.m_data[ClimateDataLoader::Temperature][10] = -10;
	r.m_data[ClimateDataLoader::RelativeHumidity][10] = 80;
	r.m_data[ClimateDataLoader::LWRadiationSkyEmission][10] = -1;
	r.m_data[ClimateDataLoader::RainFluxHorizontal][10] = MTEO::DATA_NOT_VALID;
	r.m_data[ClimateDataLoader::SWRadiationDirect][10] = MTEO::DATA_NOT_VALID;
	r.m_data[ClimateDataLoader::SWRadiationDiffuse][10] = 50;
	r.m_data[ClimateDataLoader::WindDirection][10] = 90;
	r.m_data[ClimateDataLoader::WindVelocity][10] = 1;
	r.m_data[ClimateDataLoader::GasPressure][10] = 100000;

	const KOR::Path path = fileName("out.epw");
	r.writeClimateDataEPW(path);
	const std::vector<std::string> lines = linesOf(test::readFile(path.str()));
	ASSERT_EQ(lines.size(), 8u + 8760u);
	EXPECT_EQ(lines[0], "LOCATION,Dresden,-,Germany,formulas,10488,51.1,13.7,1,120");
	EXPECT_EQ(lines[1], "DESIGN CONDITIONS,0");
	EXPECT_EQ(lines[4], "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0");
	EXPECT_EQ(lines[5], "COMMENTS 1,first");
	EXPECT_EQ(lines[6], "COMMENTS 2,second");
	EXPECT_EQ(lines[7], "DATA PERIODS,1,1,Data,Tuesday,1/1,12/31");
	EXPECT_EQ(lines[8 + 4115], "2007,6,21,12,60,B8E7B8B8?9?0?0?0?0?0?0B8B8B8B8?0?0F8F8A7E7,20,9.25285,50,101325,9999,9999,"
							   "300,802.781,800,100,999999,999999,999999,9999,180,3.5,99,99,9999,99999,0,999999999,"
							   "999,.999,999,99,999,0.5,1");
	EXPECT_EQ(lines[8 + 10], "2007,1,1,11,60,B8E7B8B8?9?0?0?0?0?0?0B8B8B8B8?0?0F8F8A7E7,-10,-12.4918,80,100000,9999,9999,"
							 "9999,-9999,-9999,50,999999,999999,999999,9999,90,1,99,99,9999,99999,0,999999999,"
							 "999,.999,999,99,999,999,99");
	EXPECT_EQ(lines.back().substr(0, 16), "2007,12,31,24,60");
	EXPECT_TRUE(test::readFile(path.str()).back() == '\n');
}


TEST_F(ClimateFileEPW, WrittenFileReadsBack) {
	ClimateDataLoader r = formulaRecord();
	r.m_startYear = 2011;
	r.m_cloudIndex.assign(8760, 4);
	const KOR::Path path = fileName("round.epw");
	r.writeClimateDataEPW(path);
	ClimateDataLoader back;
	back.readClimateDataEPW(path, false);
	EXPECT_EQ(back.m_city, r.m_city);
	EXPECT_EQ(back.m_country, r.m_country);
	EXPECT_EQ(back.m_source, r.m_source);
	EXPECT_EQ(back.m_wmoCode, r.m_wmoCode);
	EXPECT_EQ(back.m_latitude, r.m_latitude);
	EXPECT_EQ(back.m_longitude, r.m_longitude);
	EXPECT_EQ(back.m_timeZone, r.m_timeZone);
	EXPECT_EQ(back.m_elevation, r.m_elevation);
	EXPECT_EQ(back.m_comment, r.m_comment);
	EXPECT_EQ(back.m_startYear, 2011);
	// every series to 6 significant digits; the cloud index is not written
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_ClimateQuantity; ++q) {
		ASSERT_EQ(back.m_data[q].size(), 8760u) << q;
		for (unsigned int i = 0; i < 8760; ++i) {
			const double v = r.m_data[q][i];
			ASSERT_NEAR(back.m_data[q][i], v, 5e-6 * std::fabs(v) + 1e-300) << q << " " << i;
		}
	}
	r.updateCheckBits();
	EXPECT_EQ(back.m_checkBits, r.m_checkBits);
	EXPECT_EQ(back.m_cloudIndex, Vec(8760, MTEO::DATA_NOT_VALID));
}


TEST_F(ClimateFileEPW, CommentLines) {
	ClimateDataLoader r = formulaRecord();
	const KOR::Path path = fileName("c.epw");
	const std::pair<std::string, std::vector<std::string> > cases[] = {
		{ "", { "COMMENTS 1,", "COMMENTS 2,", "DATA PERIODS,1,1,Data,Tuesday,1/1,12/31" } },
		{ "one", { "COMMENTS 1,one", "DATA PERIODS,1,1,Data,Tuesday,1/1,12/31" } },
		{ "\none\n\ntwo\nthree", { "COMMENTS 1,one", "COMMENTS 2,two", "DATA PERIODS,1,1,Data,Tuesday,1/1,12/31" } },
	};
	for (const auto & c : cases) {
		r.m_comment = c.first;
		r.writeClimateDataEPW(path);
		const std::vector<std::string> lines = linesOf(test::readFile(path.str()));
		EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.begin() + 5 + static_cast<long>(c.second.size())),
				  c.second) << c.first;
		// read back: the data follow the DATA PERIODS line in every case
		ClimateDataLoader back;
		back.readClimateDataEPW(path, false);
		EXPECT_EQ(back.m_data[ClimateDataLoader::WindDirection][5], r.m_data[ClimateDataLoader::WindDirection][5]);
	}
}


TEST_F(ClimateFileEPW, WriteErrors) {
	ClimateDataLoader r = formulaRecord();
	const KOR::Path path = fileName("out.epw");

	// time points: nothing written
	ClimateDataLoader series = r;
	series.m_timePoints = { 0, 3600 };
	for (std::vector<double> & s : series.m_data)
		s.resize(2);
	EXPECT_EQ(test::stackTexts([&]() { series.writeClimateDataEPW(path); }),
			  (std::vector<std::string>{ "Climate data with custom time points cannot be saved as epw." }));
	EXPECT_TRUE(entries().empty());

	// a negative relative humidity: the dew point fails, and an existing file keeps its bytes
	writeFile("out.epw", "old");
	r.m_data[ClimateDataLoader::RelativeHumidity][300] = MTEO::DATA_NOT_VALID;
	EXPECT_EQ(test::messageOf([&]() { r.writeClimateDataEPW(path); }),
			  "Negative base in power function, base = -99.99");
	EXPECT_EQ(test::readFile(path.str()), "old");
	EXPECT_EQ(entries(), (std::vector<std::string>{ "out.epw" }));

	// a value the reader would refuse is not written
	r = formulaRecord();
	r.m_data[ClimateDataLoader::Temperature][5] = -400;
	EXPECT_EQ(test::stackTexts([&]() { r.writeClimateDataEPW(path); }),
			  (std::vector<std::string>{ "Value 6 of the Temperature series: the temperature -400 C lies outside the "
										 "physically possible range, -100 C to 100 C (at or below absolute zero).",
										 "Cannot write climate data file '" + path.str() + "'." }));
	EXPECT_EQ(test::readFile(path.str()), "old");

	// a series of the wrong length
	r = formulaRecord();
	r.m_data[ClimateDataLoader::WindVelocity].pop_back();
	EXPECT_EQ(test::stackTexts([&]() { r.writeClimateDataEPW(path); }),
			  (std::vector<std::string>{ "Every data vector must hold 8760 hourly values.",
										 "Cannot write climate data file '" + path.str() + "'." }));

	// a directory that does not exist
	r = formulaRecord();
	const KOR::Path nowhere = fileName("no/such/dir.epw");
	EXPECT_EQ(test::messageOf([&]() { r.writeClimateDataEPW(nowhere); }),
			  "Cannot write climate data file '" + nowhere.str() + "'.");
	EXPECT_EQ(test::readFile(path.str()), "old");
}
