#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <MTEO_ClimateDataLoader.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestNumberTexts.h"

namespace {

using MTEO::ClimateDataLoader;
using test::messageOf;

typedef std::vector<double> Vec;

const double Y = 31536000;	// seconds of a climate year

/*! Everything readCCDFile() gives back. */
struct CCDResult {
	ClimateDataLoader::ReadFunctionReturnValues code = ClimateDataLoader::RF_OK;
	Vec				timePoints;
	Vec				values;
	std::string		comment;
	std::string		quantity;
	KOR::Unit		unit;
	std::string		errmsg;
};

class CCDFileTest : public test::TempDirTest {
protected:
	/*! Writes 'content' as a CCD file and reads it. */
	CCDResult read(const std::string & content) {
		const KOR::Path file = writeFile("data.ccd", content);
		CCDResult r;
		r.code = ClimateDataLoader::readCCDFile(file, r.timePoints, r.values, r.comment, r.quantity, r.unit, r.errmsg);
		return r;
	}

	test::MessageCapture m_messages;
};

TEST_F(CCDFileTest, ReadsHeaderCommentsAndDataLines) {
	const CCDResult r = read(
		"# Station A\n"
		"#\n"
		"#   measured 2019\n"
		"\t \r\n"
		"Temperature C further words\n"
		"0 01:00:00 12.5 # corrected\n"
		"0 2 0 0 13\n"					// the same record without colons
		"  \t\n"
		"   # a comment on its own\n"
		"# another one\n"
		"0 25:00:00 1e1\r\n"			// hours are not range-checked: 25 h of day 0
		"2 -1:+60:00 -3.5\n"			// signs are allowed: 2 d - 1 h + 60 min
		"2 1:0:0 +.5\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(r.comment, "Station A\nmeasured 2019\n");
	EXPECT_EQ(r.quantity, "Temperature");
	EXPECT_EQ(r.unit.name(), "C");
	EXPECT_EQ(r.timePoints, (Vec{3600, 7200, 90000, 172800, 176400}));
	EXPECT_EQ(r.values, (Vec{12.5, 13, 10, -3.5, 0.5}));
}

TEST_F(CCDFileTest, ReportsTheOffendingLine) {
	struct Case {
		const char *	content;
		ClimateDataLoader::ReadFunctionReturnValues code;
		const char *	errmsg;
	};
	const Case cases[] = {
		// quantity line with a single word or an unknown unit
		{ "Temperature\n",									ClimateDataLoader::RF_BAD_HEADER, "#  1: Temperature" },
		{ "# c\n\nTemperature Celsius\n",					ClimateDataLoader::RF_BAD_HEADER, "#  3: Temperature Celsius" },
		// a line that begins with blanks before '#' is the quantity line
		{ "  # Temperature\n",								ClimateDataLoader::RF_BAD_HEADER, "#  1:   # Temperature" },
		// a sixth number, a value that is no number, a missing number, a fraction in an integer
		{ "Temperature C\n0 01:00:00 12.5 3\n",				ClimateDataLoader::RF_INVALID_FORMAT, "#  2: 0 01:00:00 12.5 3" },
		// a number that cannot be read is named below the line
		{ "Temperature C\n0 01:00:00 warm\n",				ClimateDataLoader::RF_INVALID_FORMAT,
		  "#  2: 0 01:00:00 warm\nCannot read 'warm' as a number in the value field." },
		{ "Temperature C\n0 01:00 12.5\n",					ClimateDataLoader::RF_INVALID_FORMAT, "#  2: 0 01:00 12.5" },
		{ "Temperature C\n0 01:00:00.5 12.5\n",				ClimateDataLoader::RF_INVALID_FORMAT,
		  "#  2: 0 01:00:00.5 12.5\nCannot read '00.5' as a whole number in the second field: whole numbers are "
		  "written in digits only." },
		{ "Temperature C\n0 01:00:00 12,5\n",				ClimateDataLoader::RF_INVALID_FORMAT,
		  "#  2: 0 01:00:00 12,5\nCannot read '12,5' as a number in the value field." },
		{ "Temperature C\n0 01:00:00 +-5\n",				ClimateDataLoader::RF_INVALID_FORMAT,
		  "#  2: 0 01:00:00 +-5\nCannot read '+-5' as a number in the value field." },
		{ "Temperature C\n0 01:00:00 nan\n",				ClimateDataLoader::RF_INVALID_FORMAT,
		  "#  2: 0 01:00:00 nan\nCannot read 'nan' as a number in the value field." },
		{ "Temperature C\n0 01:00:00 1e999\n",			ClimateDataLoader::RF_INVALID_FORMAT,
		  "#  2: 0 01:00:00 1e999\nCannot read '1e999' as a number in the value field: it lies beyond the range of "
		  "double values." },
		{ "Temperature C\n0x1 01:00:00 1\n",				ClimateDataLoader::RF_INVALID_FORMAT,
		  "#  2: 0x1 01:00:00 1\nCannot read '0x1' as a whole number in the day field." },
		// a repeated or earlier time stamp; comment and blank lines are counted; the line is
		// quoted as read, untrimmed
		{ "# c\n\nTemperature C\n0 01:00:00 1\n\n# c\n 0 01:00:00 2 # again\n",
			ClimateDataLoader::RF_INVALID_TIME_POINT, "#  7:  0 01:00:00 2 # again" },
		{ "Temperature C\n0 02:00:00 1\n0 01:00:00 2\n",	ClimateDataLoader::RF_INVALID_TIME_POINT, "#  3: 0 01:00:00 2" }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.content);
		const CCDResult r = read(c.content);
		EXPECT_EQ(r.code, c.code);
		EXPECT_EQ(r.errmsg, c.errmsg);
	}

	const CCDResult r = read("Temperature\n");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(r.code, KOR::Path("data.ccd"), r.errmsg),
			  "Bad header format in line #  1: Temperature");
}

// Values no weather has are refused with the line, the value's column and the possible range,
// checked for the quantity the file names (or the caller reads it as); the marker of a missing
// value passes.
TEST_F(CCDFileTest, RefusesImpossibleValues) {
	const struct {
		const char *	content;
		const char *	checkedAs;
		const char *	errmsg;		// empty: read
	} cases[] = {
		{ "Temperature C\n0 01:00:00 -400\n", nullptr,
		  "line 2, column 3: the temperature -400 C lies outside the physically possible range, -100 C to 100 C (at or "
		  "below absolute zero)" },
		{ "Temperature C\n0 01:00:00 -273.15 # exactly absolute zero\n", nullptr,
		  "line 2, column 3: the temperature -273.15 C lies outside the physically possible range, -100 C to 100 C (at "
		  "or below absolute zero)" },
		{ "# c\nTemperature C\n0 01:00:00 5\n0 02:00:00 3000\n", nullptr,
		  "line 4, column 3: the temperature 3000 C lies outside the physically possible range, -100 C to 100 C" },
		{ "Temperature C\n0 01:00:00 -100\n0 02:00:00 100\n", nullptr, "" },
		// in kelvin, the same bounds; the colon-free form has the value in column 5
		{ "Temperature K\n0 1 0 0 20\n", nullptr,
		  "line 2, column 5: the temperature 20 K lies outside the physically possible range, 173.15 K to 373.15 K" },
		{ "Temperature K\n0 1 0 0 -3\n", nullptr,
		  "line 2, column 5: the temperature -3 K lies outside the physically possible range, 173.15 K to 373.15 K (at "
		  "or below absolute zero)" },
		{ "TEMPER K\n0 1 0 0 173.15\n", nullptr, "" },
		{ "RelativeHumidity %\n0 01:00:00 1e6\n", nullptr,
		  "line 2, column 3: the relative humidity 1000000 % lies outside the physically possible range, 0 % to 110 %" },
		{ "RelativeHumidity %\n0 01:00:00 -50\n", nullptr,
		  "line 2, column 3: the relative humidity -50 % lies outside the physically possible range, 0 % to 110 %" },
		{ "RelativeHumidity %\n0 01:00:00 110.01\n", nullptr,
		  "line 2, column 3: the relative humidity 110.01 % lies outside the physically possible range, 0 % to 110 %" },
		{ "RelativeHumidity %\n0 01:00:00 -0.51\n", nullptr,
		  "line 2, column 3: the relative humidity -0.51 % lies outside the physically possible range, 0 % to 110 %" },
		{ "RainFluxHorizontal l/m2h\n0 01:00:00 -0.1\n", nullptr,
		  "line 2, column 3: the rain flux -0.1 l/m2h lies outside the physically possible range, 0 l/m2h or more" },
		// by mass, the same bounds
		{ "RainFluxHorizontal g/m2h\n0 01:00:00 -1\n", nullptr,
		  "line 2, column 3: the rain flux -1 g/m2h lies outside the physically possible range, 0 g/m2h or more" },
		{ "SWRadiationDiffuse W/m2\n0 01:00:00 -1\n", nullptr,
		  "line 2, column 3: the radiation flux -1 W/m2 lies outside the physically possible range, 0 W/m2 or more" },
		{ "WindVelocity m/s\n0 01:00:00 -2\n", nullptr,
		  "line 2, column 3: the wind velocity -2 m/s lies outside the physically possible range, 0 m/s or more" },
		{ "GasPressure Pa\n0 01:00:00 -5\n", nullptr,
		  "line 2, column 3: the gas pressure -5 Pa lies outside the physically possible range, more than 0 Pa" },
		// a series without data
		{ "GasPressure Pa\n0 01:00:00 0\n", nullptr, "" },
		// the missing-value marker passes, in any unit
		{ "Temperature K\n0 01:00:00 -9999\n0 02:00:00 -9999.5\n", nullptr, "" },
		// quantities without bounds, and names the table does not know
		{ "WindDirection Deg\n0 01:00:00 -720\n", nullptr, "" },
		{ "Temp C\n0 01:00:00 -400\n", nullptr, "" },
		// read as the quantity of the caller, not of the file
		{ "Temp C\n0 01:00:00 -400\n", "Temperature", "line 2, column 3: the temperature -400 C lies outside the "
		  "physically possible range, -100 C to 100 C (at or below absolute zero)" },
		{ "Temperature C\n0 01:00:00 -400\n", "HeatFlux", "" },
		{ "x W/m2\n0 01:00:00 -5\n", "LWRadiationGroundEmission",
		  "line 2, column 3: the radiation flux -5 W/m2 lies outside the physically possible range, 0 W/m2 or more" },
		// a relative humidity of 1.1 as a fraction is 110 % (1.1 x 100 is 110.00000000000001)
		{ "RelativeHumidity ---\n0 01:00:00 1.1\n", nullptr, "" },
		{ "RelativeHumidity ---\n0 01:00:00 1.1000001\n", nullptr,
		  "line 2, column 3: the relative humidity 1.1000001 --- lies outside the physically possible range, 0 --- to "
		  "1.1 ---" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.content);
		const KOR::Path file = writeFile("data.ccd", c.content);
		CCDResult r;
		r.code = ClimateDataLoader::readCCDFile(file, r.timePoints, r.values, r.comment, r.quantity, r.unit, r.errmsg,
												c.checkedAs);
		EXPECT_EQ(r.code, *c.errmsg == '\0' ? ClimateDataLoader::RF_OK : ClimateDataLoader::RF_IMPOSSIBLE_VALUE);
		EXPECT_EQ(r.errmsg, c.errmsg);
	}

	const CCDResult r = read("RelativeHumidity %\n0 01:00:00 1e6\n");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(r.code, KOR::Path("/data/rh.ccd"), r.errmsg),
			  "Climate data file '/data/rh.ccd', line 2, column 3: the relative humidity 1000000 % lies outside the "
			  "physically possible range, 0 % to 110 %.");
}

// Values in a unit that does not convert to the unit of the quantity they are read as are refused
// with the line of the unit, whatever the values: the bounds could not be compared with them, and
// the simulation would take them as that quantity. Units of the quantity's kind convert.
TEST_F(CCDFileTest, RefusesAUnitOfAnotherKind) {
	const struct {
		const char *	content;
		const char *	checkedAs;
		const char *	checkedUnit;
		const char *	errmsg;		// empty: read
	} cases[] = {
		// a relative humidity of a million in units of other kinds, or without unit
		{ "RelativeHumidity kg\n0 01:00:00 1e6\n", nullptr, nullptr,
		  "line 1: the unit 'kg' cannot be converted to '%', the unit of RelativeHumidity" },
		{ "# c\n\nRelativeHumidity -\n0 01:00:00 1e6\n", nullptr, nullptr,
		  "line 3: the unit '-' cannot be converted to '%', the unit of RelativeHumidity" },
		{ "RelativeHumidity K\n0 01:00:00 1e6\n", nullptr, nullptr,
		  "line 1: the unit 'K' cannot be converted to '%', the unit of RelativeHumidity" },
		{ "RelativeHumidity W/m2\n0 01:00:00 1e6\n", nullptr, nullptr,
		  "line 1: the unit 'W/m2' cannot be converted to '%', the unit of RelativeHumidity" },
		{ "RelativeHumidity undefined\n0 01:00:00 1e6\n", nullptr, nullptr,
		  "line 1: the unit 'undefined' cannot be converted to '%', the unit of RelativeHumidity" },
		// temperatures of -400 C and 3000 C in a mass and a fraction
		{ "Temperature kg\n0 01:00:00 -400\n", nullptr, nullptr,
		  "line 1: the unit 'kg' cannot be converted to 'C', the unit of Temperature" },
		{ "Temperature %\n0 01:00:00 3000\n", nullptr, nullptr,
		  "line 1: the unit '%' cannot be converted to 'C', the unit of Temperature" },
		{ "Temperature m/s\n0 01:00:00 20\n", nullptr, nullptr,
		  "line 1: the unit 'm/s' cannot be converted to 'C', the unit of Temperature" },
		// the quantity of the caller, in the unit the caller gives it: also without bounds
		{ "Temp kg\n0 01:00:00 20\n", "SkyTemperature", nullptr,
		  "line 1: the unit 'kg' cannot be converted to 'C', the unit of SkyTemperature" },
		{ "HeatFlux kg\n0 01:00:00 20\n", "HeatFlux", "W/m2",
		  "line 1: the unit 'kg' cannot be converted to 'W/m2', the unit of HeatFlux" },
		{ "HeatFlux W/m2\n0 01:00:00 20\n", "HeatFlux", "W/m2", "" },
		{ "HeatFlux kW/m2\n0 01:00:00 20\n", "HeatFlux", "W/m2", "" },
		// nothing known of the quantity's unit: nothing to compare
		{ "HeatFlux kg\n0 01:00:00 20\n", nullptr, nullptr, "" },
		{ "Temp kg\n0 01:00:00 20\n", nullptr, nullptr, "" },
		// units that convert
		{ "Temperature K\n0 01:00:00 293.15\n", "Temperature", "C", "" },
		{ "RelativeHumidity ---\n0 01:00:00 0.5\n", "RelativeHumidity", "%", "" },
		{ "RainFluxNormal mm/h\n0 01:00:00 2\n", "RainFluxNormal", "l/m2s", "" },
		// rain by mass, as an earlier simulation writes it: one kilogram of water is one litre
		{ "RainFluxNormal kg/m2s\n0 01:00:00 1e-4\n", "RainFluxNormal", "l/m2s", "" },
		{ "RainFluxHorizontal g/m2h\n0 01:00:00 2\n", nullptr, nullptr, "" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.content);
		const KOR::Path file = writeFile("data.ccd", c.content);
		CCDResult r;
		r.code = ClimateDataLoader::readCCDFile(file, r.timePoints, r.values, r.comment, r.quantity, r.unit, r.errmsg,
												c.checkedAs, c.checkedUnit);
		EXPECT_EQ(r.code, *c.errmsg == '\0' ? ClimateDataLoader::RF_OK : ClimateDataLoader::RF_UNFIT_UNIT);
		EXPECT_EQ(r.errmsg, c.errmsg);
		if (*c.errmsg != '\0') {
			EXPECT_TRUE(r.values.empty());
		}
	}

	const CCDResult r = read("RelativeHumidity kg\n0 01:00:00 1e6\n");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(r.code, KOR::Path("/data/rh.ccd"), r.errmsg),
			  "Climate data file '/data/rh.ccd', line 1: the unit 'kg' cannot be converted to '%', the unit of "
			  "RelativeHumidity.");
}

// A file in UTF-16 or UTF-32 (as some editors save text), or with a zero byte in a header line,
// is named by its encoding or the line, not quoted as a header line of garbled bytes.
TEST_F(CCDFileTest, TextInUtf16OrWithZeroBytesIsRefusedNamingIt) {
	std::string utf16le = "\xFF\xFE";
	for (char ch : std::string("# Station\nTemperature C\n0 01:00:00 5\n")) {
		utf16le += ch;
		utf16le += '\0';
	}
	std::string utf16be;
	std::string utf32le;
	for (char ch : std::string("Temperature C\n0 01:00:00 5\n")) {
		utf16be += '\0';
		utf16be += ch;
		utf32le += ch + std::string(3, '\0');
	}
	const std::string path = fileName("data.ccd").str();
	const std::string utf16 = "Invalid UTF-8 byte sequence in file '" + path + "': the file holds UTF-16 text, it "
							  "must be saved as UTF-8.";
	const struct {
		std::string		content;
		std::string		errmsg;
	} cases[] = {
		{ utf16le, utf16 },
		{ utf16be, utf16 },
		{ utf32le, "Invalid UTF-8 byte sequence in file '" + path + "': the file holds UTF-32 text, it must be saved as "
		  "UTF-8." },
		{ std::string("# Station\n# M") + '\0' + "nchen\nTemperature C\n0 01:00:00 5\n", "Zero byte in file '"
		  + path + "', line 2, column 4: no text holds one, the file is damaged or is no text file." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.errmsg);
		const CCDResult r = read(c.content);
		EXPECT_EQ(r.code, ClimateDataLoader::RF_NOT_UTF8);
		EXPECT_EQ(r.errmsg, c.errmsg);
		EXPECT_EQ(ClimateDataLoader::composeErrorText(r.code, KOR::Path(path), r.errmsg), c.errmsg);
	}
}

// A file of older tools whose comments are ISO 8859-15 (F6 the o umlaut, A4 the euro sign) reads
// with its comment in UTF-8, one warning naming the file and the first such line, and the values
// of its UTF-8 copy. The comments of data lines are skipped unread: a line of 8-bit text there
// calls for no warning. An error quotes a line as taken.
TEST_F(CCDFileTest, TextInAnEightBitEncodingIsReadAsUtf8) {
	const std::string data = "Temperature C\n0 01:00:00 5\n0 02:00:00 6.25 # Kalkm\xF6rtel\n";
	const std::string utf8Comment = "Station Kalkm\xC3\xB6rtel\nPreis 12 \xE2\x82\xAC\n";
	const CCDResult utf8 = read("# Station Kalkm\xC3\xB6rtel\n#  Preis 12 \xE2\x82\xAC\n" + data);
	ASSERT_EQ(utf8.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(utf8.comment, utf8Comment);
	EXPECT_EQ(m_messages.count(KOR::MSG_WARNING), 0u);

	const std::string warning = "Climate data file '" + fileName("data.ccd").str() + "', line 2 is not UTF-8 text: such "
								"lines are read as ISO 8859-15.";
	m_messages.m_entries.clear();
	const CCDResult latin9 = read("# Station Kalkm\xC3\xB6rtel\n#  Preis 12 \xA4\n" + data);
	ASSERT_EQ(latin9.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(latin9.comment, utf8Comment);
	EXPECT_EQ(latin9.timePoints, utf8.timePoints);
	EXPECT_EQ(latin9.values, utf8.values);
	EXPECT_EQ(latin9.quantity, "Temperature");
	ASSERT_EQ(m_messages.m_entries.size(), 2u);	// the progress message, then the warning
	EXPECT_EQ(m_messages.m_entries[1].text, warning);
	EXPECT_EQ(m_messages.m_entries[1].type, KOR::MSG_WARNING);

	// a quantity line of 8-bit text is quoted in UTF-8
	const CCDResult badUnit = read("Temperatur \xB0" "C\n0 01:00:00 5\n");
	EXPECT_EQ(badUnit.code, ClimateDataLoader::RF_BAD_HEADER);
	EXPECT_EQ(badUnit.errmsg, "#  1: Temperatur \xC2\xB0" "C");

	// written by an editor on Windows: its quotes and euro sign at 84, 93 and 80, and the warning
	// says they were taken as Windows-1252
	m_messages.m_entries.clear();
	const CCDResult windows = read("# Station \x84Kalkm\xF6rtel\x93\n#  Preis 12 \x80\n" + data);
	ASSERT_EQ(windows.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(windows.comment, "Station \xE2\x80\x9EKalkm\xC3\xB6rtel\xE2\x80\x9C\nPreis 12 \xE2\x82\xAC\n");
	EXPECT_EQ(windows.values, utf8.values);
	ASSERT_EQ(m_messages.m_entries.size(), 2u);
	EXPECT_EQ(m_messages.m_entries[1].text, "Climate data file '" + fileName("data.ccd").str() + "', line 1 is not UTF-8 "
			  "text: such lines are read as ISO 8859-15, bytes 80 to 9F as Windows-1252.");
}

// Just above saturation the humidity is taken as 100 %, with one warning that counts the values;
// from -0.5 % up to 0 % it is taken as 0 %, silently.
TEST_F(CCDFileTest, RoundsHumidityAtItsBounds) {
	const CCDResult r = read("RelativeHumidity %\n0 01:00:00 100.3\n0 02:00:00 -0.3\n0 03:00:00 110\n"
							 "0 04:00:00 100\n0 05:00:00 -0.5\n0 06:00:00 55\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(r.values, (Vec{100, 0, 100, 100, 0, 55}));
	std::vector<std::string> warnings;
	for (const test::MessageCapture::Entry & e : m_messages.m_entries)
		if (e.type == KOR::MSG_WARNING)
			warnings.push_back(e.text);
	EXPECT_EQ(warnings, std::vector<std::string>{"Climate data file '" + fileName("data.ccd").str() + "' holds 2 "
		"relative humidity values between 100 % and 110 %; they are taken as 100 %."});
}

// A byte-order mark in front of the first line (saved so by some editors) is no part of it.
TEST_F(CCDFileTest, SkipsAByteOrderMark) {
	CCDResult r = read("\xEF\xBB\xBF# Station A\nTemperature C\n0 01:00:00 5\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(r.comment, "Station A\n");
	EXPECT_EQ(r.values, Vec{5});
	r = read("\xEF\xBB\xBFTemperature C\n0 01:00:00 5\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_OK);
	EXPECT_EQ(r.quantity, "Temperature");
	// only at the start of the file
	r = read("Temperature C\n\xEF\xBB\xBF" "0 01:00:00 5\n");
	EXPECT_EQ(r.code, ClimateDataLoader::RF_INVALID_FORMAT);
}

// Each number of a data line is read whole: a value is taken only when its whole field is one
// number, and the day, hour, minute and second are whole numbers. The message names the line as
// read, below it the field and its text, and with the file name in front (composeErrorText()).
TEST_F(CCDFileTest, NumbersOfDataLinesAreReadWholeOrRefused) {
	for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
		const std::string text(c.m_text);
		SCOPED_TRACE("'" + text + "'");
		const CCDResult value = read("Temperature C\n0 01:00:00 1\n0 02:00:00 " + text + "\n");
		if (c.m_number) {
			EXPECT_EQ(value.code, ClimateDataLoader::RF_OK);
			EXPECT_EQ(value.values, (Vec{ 1, c.m_value }));
		}
		else {
			EXPECT_EQ(value.code, ClimateDataLoader::RF_INVALID_FORMAT);
			const std::string line = "#  3: 0 02:00:00 " + text;
			// "36 5" is one number too many; the others are no number
			const std::string beyond = text == "1e400" ? ": it lies beyond the range of double values" : "";
			EXPECT_EQ(value.errmsg, text == "36 5" ? line
				: line + "\nCannot read '" + text + "' as a number in the value field" + beyond + ".");
			EXPECT_EQ(ClimateDataLoader::composeErrorText(value.code, KOR::Path("data.ccd"), value.errmsg),
					  "Invalid format of line " + value.errmsg);
		}
		// the hour is a whole number
		const CCDResult hour = read("Temperature C\n0 " + text + ":00:00 1\n");
		if (c.m_count) {
			EXPECT_EQ(hour.code, ClimateDataLoader::RF_OK);
			EXPECT_EQ(hour.timePoints, Vec{ 36 * 3600 });
		}
		else {
			EXPECT_EQ(hour.code, ClimateDataLoader::RF_INVALID_FORMAT);
			EXPECT_EQ(hour.errmsg.substr(0, hour.errmsg.find('\n')), "#  2: 0 " + text + ":00:00 1");
		}
	}
	const CCDResult fraction = read("Temperature C\n0 2.7:00:00 1\n");
	EXPECT_EQ(fraction.errmsg, "#  2: 0 2.7:00:00 1\nCannot read '2.7' as a whole number in the hour field: whole "
							   "numbers are written in digits only.");
}

TEST_F(CCDFileTest, LineNumbersBeyondThreeDigitsAreNotCut) {
	std::string content = "Temperature C\n";
	for (unsigned int h = 1; h <= 1200; ++h)
		content += "0 " + std::to_string(h) + ":00:00 1\n";
	content += "0 1:00:00 1\n";
	const CCDResult r = read(content);
	EXPECT_EQ(r.code, ClimateDataLoader::RF_INVALID_TIME_POINT);
	EXPECT_EQ(r.errmsg, "#1202: 0 1:00:00 1");
	EXPECT_EQ(r.timePoints.size(), 1200u);	// what was read up to the faulty line
}

TEST_F(CCDFileTest, MissingFileTouchesNoOutput) {
	CCDResult r;
	r.timePoints = {1};
	r.values = {2};
	r.comment = "old comment";
	r.quantity = "old";
	r.unit.set("K");
	r.errmsg = "old error";
	const ClimateDataLoader::ReadFunctionReturnValues code = ClimateDataLoader::readCCDFile(fileName("missing.ccd"),
		r.timePoints, r.values, r.comment, r.quantity, r.unit, r.errmsg);
	EXPECT_EQ(code, ClimateDataLoader::RF_CANNOT_OPEN_FILE);
	EXPECT_EQ(r.timePoints, Vec{1});
	EXPECT_EQ(r.values, Vec{2});
	EXPECT_EQ(r.comment, "old comment");
	EXPECT_EQ(r.quantity, "old");
	EXPECT_EQ(r.unit.name(), "K");
	EXPECT_EQ(r.errmsg, "old error");
}

TEST_F(CCDFileTest, FileOfOnlyCommentsKeepsQuantityAndUnit) {
	Vec timePoints = {1};
	Vec values = {2};
	std::string comment;
	std::string quantity = "old";
	KOR::Unit unit("K");
	std::string errmsg;
	const KOR::Path file = writeFile("comments.ccd", "# only\n\n#   comments\n");
	EXPECT_EQ(ClimateDataLoader::readCCDFile(file, timePoints, values, comment, quantity, unit, errmsg),
			  ClimateDataLoader::RF_OK);
	EXPECT_TRUE(timePoints.empty());
	EXPECT_TRUE(values.empty());
	EXPECT_EQ(comment, "only\ncomments\n");
	EXPECT_EQ(quantity, "old");
	EXPECT_EQ(unit.name(), "K");
}


// *** Expansion to annual hourly data ***

/*! Hourly time points from 'first' h to 'last' h with the values 'value(h)'. */
void hourly(unsigned int first, unsigned int last, Vec & timePoints, Vec & values, double (*value)(unsigned int)) {
	timePoints.clear();
	values.clear();
	for (unsigned int h = first; h <= last; ++h) {
		timePoints.push_back(3600.0 * h);
		values.push_back(value(h));
	}
}

double hourNumber(unsigned int h) { return h; }

TEST(ClimateDataLoaderExpand, CompleteYearEndingAt365DaysIsUnchanged) {
	Vec tp;
	Vec v;
	hourly(1, 8760, tp, v, hourNumber);
	const Vec tp0 = tp;
	const Vec v0 = v;
	ClimateDataLoader::expandToAnnualHourlyData(tp, v);
	EXPECT_EQ(tp, tp0);
	EXPECT_EQ(v, v0);
}

TEST(ClimateDataLoaderExpand, YearStartingAtZeroIsRotated) {
	Vec tp;
	Vec v;
	hourly(0, 8759, tp, v, hourNumber);
	ClimateDataLoader::expandToAnnualHourlyData(tp, v);
	ASSERT_EQ(tp.size(), 8760u);
	ASSERT_EQ(v.size(), 8760u);
	EXPECT_EQ(tp.front(), 3600);
	EXPECT_EQ(tp.back(), Y);
	EXPECT_EQ(v.front(), 1);			// the value of 1 h
	EXPECT_EQ(v[8758], 8759);
	EXPECT_EQ(v.back(), 0);				// the value of 0 h closes the year
	for (std::size_t j = 0; j < tp.size(); ++j)
		ASSERT_EQ(tp[j], 3600.0 * (j + 1));
}

TEST(ClimateDataLoaderExpand, GapsKeepTheValue) {
	// hour 2 missing between two values 5
	Vec tp;
	Vec v;
	hourly(1, 8760, tp, v, [](unsigned int h) { return h <= 3 ? 5.0 : 1.0; });
	tp.erase(tp.begin() + 1);
	v.erase(v.begin() + 1);
	ClimateDataLoader::expandToAnnualHourlyData(tp, v);
	ASSERT_EQ(tp.size(), 8760u);
	EXPECT_EQ(tp[1], 7200);
	EXPECT_EQ(v[1], 5);

	// a whole year from two points of the same value
	tp = {3600, Y};
	v = {2.5, 2.5};
	ClimateDataLoader::expandToAnnualHourlyData(tp, v);
	ASSERT_EQ(tp.size(), 8760u);
	EXPECT_EQ(tp[4379], 4380 * 3600.0);
	EXPECT_EQ(v, Vec(8760, 2.5));
}

TEST(ClimateDataLoaderExpand, RefusesSeriesThatAreNoYearOfWholeHours) {
	struct Case {
		const char *	name;
		Vec				timePoints;
		Vec				values;
		const char *	message;
	};
	Vec full;
	Vec fullValues;
	hourly(1, 8760, full, fullValues, hourNumber);
	Vec gap56 = full;
	Vec gap56Values = fullValues;
	gap56Values[0] = 5;
	gap56Values[2] = 6;
	gap56.erase(gap56.begin() + 1);
	gap56Values.erase(gap56Values.begin() + 1);
	Vec halfHour = {3600, 5400, 7200};
	Vec short8000;
	Vec short8000Values;
	hourly(1, 8000, short8000, short8000Values, hourNumber);

	const Case cases[] = {
		{ "differing values around a gap", gap56, gap56Values,
		  "Missing hourly value and previous value '5' (at time point 3600 s) and next value '6' differ." },
		{ "half hour", halfHour, Vec(3, 1.0), "Time point '5400' is not a valid hourly value in seconds." },
		{ "ends at 8000 h", short8000, short8000Values,
		  "Error in expansion algorithm, more than 8760 hourly values in data series." },
		{ "one point", Vec{3600}, Vec{1}, "Missing data, at least two time points are required." },
		{ "beyond the year", Vec{3600, Y + 3600}, Vec{1, 1}, "Time points must not exceed 365 d for cyclic use." },
		{ "both ends", Vec{0, Y}, Vec{1, 1}, "Must not have time point 0 d and 365 d for cyclic use." },
		{ "large time point", Vec{3600, 1e10, 7200}, Vec{1, 1, 1},
		  "Time point '1e+10' is not a valid hourly value in seconds." },
		// the first time point must be a whole hour as well
		{ "first at half past", Vec{1800, 3600, Y}, Vec{1, 1, 1},
		  "Time point '1800' is not a valid hourly value in seconds." },
		{ "first negative", Vec{-3600, 3600}, Vec{1, 1},
		  "Time point '-3600' is not a valid hourly value in seconds." },
		// time points that do not increase would give a series in the wrong order
		{ "decreasing", Vec{3600, 10800, 7200, Y}, Vec{1, 1, 1, 1},
		  "Time points must increase, but time point '7200' s follows time point '10800' s." },
		{ "sizes differ", Vec{3600, 7200}, Vec{1}, "Mismatching sizes of time points vector and data vectors." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Vec tp = c.timePoints;
		Vec v = c.values;
		EXPECT_EQ(messageOf([&]() { ClimateDataLoader::expandToAnnualHourlyData(tp, v); }), c.message);
		// the arguments are unchanged
		EXPECT_EQ(tp, c.timePoints);
		EXPECT_EQ(v, c.values);
	}
}

} // namespace
