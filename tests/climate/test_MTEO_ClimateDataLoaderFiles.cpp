// Reading a climate file chosen by its extension.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_geographic.h>
#include <MTEO_ClimateDataLoader.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEO::ClimateDataLoader;

class ClimateFileDispatch : public test::TempDirTest {
protected:
	std::vector<std::string> read(const std::string & name, bool headerOnly = false) {
		return test::stackTexts([&]() { m_record.readClimateData(fileName(name), headerOnly); });
	}

	ClimateDataLoader m_record;
};

const std::vector<std::string> NO_EXCEPTION = { "<no exception>" };

} // namespace


TEST_F(ClimateFileDispatch, ReadersByExtension) {
	ClimateDataLoader source = test::annualRecord(3);
	source.m_city = "Town";
	source.writeClimateDataKOR(fileName("CLIMATE.C6B"));
	source.writeClimateDataKOR(fileName("climate.c6b"));
	source.writeClimateDataEPW(fileName("Station.EPW"));
	for (const char * name : { "CLIMATE.C6B", "climate.c6b", "Station.EPW" }) {
		m_record = ClimateDataLoader();
		ASSERT_EQ(read(name), NO_EXCEPTION) << name;
		EXPECT_EQ(m_record.m_city, "Town") << name;
		EXPECT_EQ(m_record.m_data[ClimateDataLoader::Temperature], std::vector<double>(8760, 3)) << name;
	}

	// the header-only flag reaches the reader
	writeFile("head.epw", test::readFile(fileName("Station.EPW").str()).substr(0, 400));
	m_record = ClimateDataLoader();
	ASSERT_EQ(read("head.epw", true), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_city, "Town");
	EXPECT_TRUE(m_record.m_data[ClimateDataLoader::Temperature].empty());

	// every reader's failure gets the closing message
	writeFile("Try2015.DAT", "one\ntwo\n");
	writeFile("data.Wac", "no format tag\n");
	writeFile("short.epw", test::readFile(fileName("Station.EPW").str()).substr(0, 4000));
	const std::string closing = "Error reading climate data file.";
	EXPECT_EQ(read("Try2015.DAT"), (std::vector<std::string>{ "Missing header lines.\n",
		"Error reading file '" + fileName("Try2015.DAT").str() + "'.", closing }));
	EXPECT_EQ(read("data.Wac"), (std::vector<std::string>{ "Invalid file format, expected WAC in line 1.",
		"Error reading file '" + fileName("data.Wac").str() + "'.", closing }));
	const std::vector<std::string> epw = read("short.epw");
	ASSERT_EQ(epw.size(), 3u);
	EXPECT_EQ(epw[1], "Error reading file '" + fileName("short.epw").str() + "'.");
	EXPECT_EQ(epw[2], closing);
	EXPECT_EQ(read("missing.epw"), (std::vector<std::string>{
		"Climate data file '" + fileName("missing.epw").str() + "' does not exist or is not accessible.", closing }));
}


namespace {

/*! The text with the UTF-8 letters of German names (the umlauts, sharp s) as the single bytes
	of ISO 8859-1, as weather services write them.
*/
std::string asLatin1(std::string text) {
	const struct { const char * utf8; char latin1; } LETTERS[] = {
		{ "\xC3\xA4", '\xE4' }, { "\xC3\xB6", '\xF6' }, { "\xC3\xBC", '\xFC' }, { "\xC3\x9C", '\xDC' },
		{ "\xC3\x9F", '\xDF' }
	};
	for (const auto & l : LETTERS)
		for (std::size_t pos = text.find(l.utf8); pos != std::string::npos; pos = text.find(l.utf8, pos))
			text.replace(pos, 2, 1, l.latin1);
	return text;
}

/*! Every member a climate file fills, equal in both records. */
void expectSameRecord(const ClimateDataLoader & a, const ClimateDataLoader & b) {
	EXPECT_EQ(a.m_city, b.m_city);
	EXPECT_EQ(a.m_country, b.m_country);
	EXPECT_EQ(a.m_source, b.m_source);
	EXPECT_EQ(a.m_comment, b.m_comment);
	EXPECT_EQ(a.m_wmoCode, b.m_wmoCode);
	EXPECT_EQ(a.m_latitude, b.m_latitude);
	EXPECT_EQ(a.m_longitude, b.m_longitude);
	EXPECT_EQ(a.m_elevation, b.m_elevation);
	EXPECT_EQ(a.m_timeZone, b.m_timeZone);
	EXPECT_EQ(a.m_startYear, b.m_startYear);
	EXPECT_EQ(a.m_timePoints, b.m_timePoints);
	EXPECT_EQ(a.m_cloudIndex, b.m_cloudIndex);
	for (unsigned int q = 0; q < ClimateDataLoader::NUM_ClimateQuantity; ++q)
		EXPECT_EQ(a.m_data[q], b.m_data[q]) << "quantity " << q;
}

/*! The warnings among the captured messages. */
std::vector<std::string> warnings(const test::MessageCapture & messages) {
	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		if (e.type == KOR::MSG_WARNING)
			texts.push_back(e.text);
	return texts;
}

} // namespace


// Weather files as other programs and weather services write them, with their names and
// descriptions in ISO 8859-1 ("Zürich" in the location of an EPW file and in its comments, a
// BBSR head of "Höhenlage ... über NN"), read as their UTF-8 copies: the texts in UTF-8, every
// value the same, with one warning naming the file and its first line of such text. The heads
// that the station lists read are taken alike.
TEST_F(ClimateFileDispatch, TextInAnEightBitEncodingIsReadAsItsUtf8Copy) {
	ClimateDataLoader source = test::annualRecord(3);
	source.m_city = "Z\xC3\xBCrich";
	source.m_country = "CHE";
	source.m_source = "MeteoSchweiz";
	source.m_comment = "Messstation Z\xC3\xBCrich-Fluntern\nH\xC3\xB6he 556 m";
	source.m_latitude = 47.38;
	source.m_longitude = 8.57;
	source.m_elevation = 556;
	source.m_startYear = 2019;
	for (unsigned int h = 0; h < 8760; ++h) {
		source.m_data[ClimateDataLoader::Temperature][h] = 10 - 8 * std::cos(h * 7.17e-4) + 0.1 * (h % 7);
		source.m_data[ClimateDataLoader::RelativeHumidity][h] = 60 + (h % 40);
	}
	source.writeClimateDataEPW(fileName("utf8.epw"));
	const std::string epw = test::readFile(fileName("utf8.epw").str());
	ASSERT_NE(epw.find("LOCATION,Z\xC3\xBCrich,"), std::string::npos);
	ASSERT_NE(epw.find("COMMENTS 2,H\xC3\xB6he"), std::string::npos);

	// a test reference year of 8760 hours: the three of the fixture, again and again
	const std::string bbsrHead = test::readFile(HYGRION_TEST_DATA_DIR "/climate/three_hours.dat");
	std::string bbsr = bbsrHead.substr(0, bbsrHead.find("***\n") + 4);
	bbsr.replace(bbsr.find("Hoehenlage"), 10, "H\xC3\xB6henlage ");
	bbsr.replace(bbsr.find("ueber"), 5, "\xC3\xBC" "ber");
	for (unsigned int i = 0; i < 8760 / 3; ++i)
		bbsr += bbsrHead.substr(bbsrHead.find("***\n") + 4);

	std::string wac = test::readFile(HYGRION_TEST_DATA_DIR "/climate/timeseries.wac");
	wac.replace(wac.find("Test station"), 12, "Z\xC3\xBCrich-Fluntern");
	wac.replace(wac.find("six values"), 10, "sechs Werte im Abstand von zwei Stunden, gr\xC3\xB6\xC3\x9F" "te");

	const struct {
		const char *	name;
		std::string		utf8;
		unsigned int	firstLine;	// the first line of ISO 8859-1 text
		std::string		city;
		std::size_t		values;		// of each series
	} files[] = {
		{ "climate.epw", epw, 1, "Z\xC3\xBCrich", 8760 },
		{ "climate.wac", wac, 3, "Z\xC3\xBCrich-Fluntern", 6 },
		{ "climate.dat", bbsr, 4, "BBSR", 8760 },
	};
	for (const auto & f : files) {
		SCOPED_TRACE(f.name);
		const std::string path = fileName(f.name).str();
		const std::string warning = "Climate data file '" + path + "', line " + std::to_string(f.firstLine)
									+ " is not UTF-8 text: such lines are read as Windows-1252.";
		for (const bool headerOnly : { false, true }) {
			SCOPED_TRACE(headerOnly ? "head" : "whole file");
			ClimateDataLoader utf8;
			ClimateDataLoader latin1;
			{
				test::MessageCapture messages;
				writeFile(f.name, f.utf8);
				m_record = ClimateDataLoader();
				ASSERT_EQ(read(f.name, headerOnly), NO_EXCEPTION);
				utf8 = m_record;
				EXPECT_EQ(warnings(messages), std::vector<std::string>());
			}
			{
				test::MessageCapture messages;
				const std::string bytes = asLatin1(f.utf8);
				ASSERT_NE(bytes, f.utf8);
				writeFile(f.name, bytes);
				m_record = ClimateDataLoader();
				ASSERT_EQ(read(f.name, headerOnly), NO_EXCEPTION);
				latin1 = m_record;
				EXPECT_EQ(warnings(messages), std::vector<std::string>{ warning });
			}
			EXPECT_EQ(latin1.m_city, f.city);
			expectSameRecord(latin1, utf8);
			EXPECT_EQ(latin1.m_data[ClimateDataLoader::Temperature].size(), headerOnly ? 0 : f.values);
		}
	}
	EXPECT_EQ(m_record.m_elevation, 95);
	EXPECT_EQ(source.m_comment, "Messstation Z\xC3\xBCrich-Fluntern\nH\xC3\xB6he 556 m");

	// UTF-8 in the location, ISO 8859-1 in the comments: each line as it was meant
	{
		test::MessageCapture messages;
		std::string mixed = epw;
		const std::size_t comments = mixed.find("COMMENTS 1");
		mixed.replace(comments, std::string::npos, asLatin1(mixed.substr(comments)));
		writeFile("mixed.epw", mixed);
		ClimateDataLoader r;
		r.readClimateData(fileName("mixed.epw"), false);
		EXPECT_EQ(r.m_city, "Z\xC3\xBCrich");
		EXPECT_EQ(r.m_comment, source.m_comment);
		EXPECT_EQ(warnings(messages), std::vector<std::string>{ "Climate data file '" + fileName("mixed.epw").str()
			+ "', line 6 is not UTF-8 text: such lines are read as Windows-1252." });
	}
	// a Windows-1252 euro sign and typographic quotes
	{
		test::MessageCapture messages;
		std::string quoted = epw;
		quoted.replace(quoted.find("MeteoSchweiz"), 12, "\x93MeteoSchweiz\x94 \x80");
		writeFile("quoted.epw", quoted);
		ClimateDataLoader r;
		r.readClimateData(fileName("quoted.epw"), true);
		EXPECT_EQ(r.m_source, "\xE2\x80\x9CMeteoSchweiz\xE2\x80\x9D \xE2\x82\xAC");
	}
}


// A climate file in UTF-16 or UTF-32, or with a zero byte in a line of its head, is refused
// naming its encoding or the line, before any line is taken as part of the format.
TEST_F(ClimateFileDispatch, TextInUtf16OrWithZeroBytesIsRefusedNamingIt) {
	const std::string dir = HYGRION_TEST_DATA_DIR "/climate/";
	ClimateDataLoader source = test::annualRecord(3);
	source.m_city = "Town";
	source.writeClimateDataEPW(fileName("utf8.epw"));
	const struct {
		const char *	name;
		std::string		utf8;		// a file the reader takes
		std::string		from;		// a text of its head
		unsigned int	line;		// its line
	} files[] = {
		{ "climate.epw", test::readFile(fileName("utf8.epw").str()), "Town", 1 },
		{ "climate.wac", test::readFile(dir + "timeseries.wac"), "Test station", 3 },
		{ "climate.dat", test::readFile(dir + "three_hours.dat"), "ueber NN", 4 },
	};
	const std::string closing = "Error reading climate data file.";
	for (const auto & f : files) {
		SCOPED_TRACE(f.name);
		const std::string path = fileName(f.name).str();
		std::string zero = f.utf8;
		ASSERT_NE(zero.find(f.from), std::string::npos);
		zero.replace(zero.find(f.from), f.from.size(), std::string("M\0nchen", 7));
		writeFile(f.name, zero);
		EXPECT_EQ(read(f.name), (std::vector<std::string>{ "Zero byte in file '" + path + "', line "
			+ std::to_string(f.line) + ", column " + std::to_string(zero.find('\0') - zero.rfind('\n', zero.find('\0')))
			+ ": no text holds one, the file is damaged or is no text file.", "Error reading file '" + path + "'.",
			closing }));
		// UTF-16 and UTF-32 of the file's first lines
		std::string utf16 = "\xFF\xFE";
		std::string utf32;
		for (char c : f.utf8.substr(0, 300)) {
			utf16 += std::string(1, c) + '\0';
			utf32 += std::string(1, c) + std::string(3, '\0');
		}
		writeFile(f.name, utf16);
		EXPECT_EQ(read(f.name), (std::vector<std::string>{ "Invalid UTF-8 byte sequence in file '" + path + "': the file "
			"holds UTF-16 text, it must be saved as UTF-8.", "Error reading file '" + path + "'.", closing }));
		EXPECT_EQ(read(f.name, true), (std::vector<std::string>{ "Invalid UTF-8 byte sequence in file '" + path + "': the "
			"file holds UTF-16 text, it must be saved as UTF-8.", "Error reading file '" + path + "'.", closing }));
		writeFile(f.name, utf32);
		EXPECT_EQ(read(f.name), (std::vector<std::string>{ "Invalid UTF-8 byte sequence in file '" + path + "': the file "
			"holds UTF-32 text, it must be saved as UTF-8.", "Error reading file '" + path + "'.", closing }));
	}
}


// What a reader says names the cause: a file whose lines end in a lone carriage return (EPW,
// BBSR and CCD files of old programs) says so, instead of a number that holds the next line; a
// byte of a number that is no UTF-8 is shown as \xNN; a zero byte is called one. A file with
// CR LF line ends reads as with LF.
TEST_F(ClimateFileDispatch, MessagesNameTheCause) {
	const std::string dir = HYGRION_TEST_DATA_DIR "/climate/";
	ClimateDataLoader source = test::annualRecord(3);
	source.writeClimateDataEPW(fileName("utf8.epw"));
	const std::string epw = test::readFile(fileName("utf8.epw").str());
	const std::string dat = test::readFile(dir + "three_hours.dat");
	const std::string ccd = "# Station\nTemperature C\n0 01:00:00 5\n0 02:00:00 6\n";
	const auto replaced = [](std::string text, char from, const std::string & to) {
		std::string out;
		for (char c : text)
			out += c == from ? to : std::string(1, c);
		return out;
	};
	// field 7 (the dry bulb temperature) of the first data line, line 9
	std::string badNumber = epw;
	std::size_t at = 0;
	for (int line = 1; line < 9; ++line)
		at = badNumber.find('\n', at) + 1;
	for (int field = 1; field < 7; ++field)
		at = badNumber.find(',', at) + 1;
	badNumber.replace(at, badNumber.find(',', at) - at, "4.9\xB0");

	const struct {
		const char *	name;
		std::string		content;
		std::string		cause;		// the first message of the refusal; empty: read
	} cases[] = {
		{ "cr.epw", replaced(epw, '\n', "\r"), "The lines of file '%' end in a lone carriage return (CR, seen in line 1): "
		  "the file must be saved with the line ends LF or CR LF." },
		{ "crlf.epw", replaced(epw, '\n', "\r\n"), "" },
		{ "cr.dat", replaced(dat, '\n', "\r"), "The lines of file '%' end in a lone carriage return (CR, seen in line 1): "
		  "the file must be saved with the line ends LF or CR LF." },
		// (a head and three hours: read as far as with LF line ends)
		{ "crlf.dat", replaced(dat, '\n', "\r\n"), "Missing data, only got 3 values, expected 8760 hourly values." },
		{ "cr.ccd", replaced(ccd, '\n', "\r"), "The lines of file '%' end in a lone carriage return (CR, seen in line 1): "
		  "the file must be saved with the line ends LF or CR LF." },
		{ "crlf.ccd", replaced(ccd, '\n', "\r\n"), "" },
		{ "number.epw", badNumber, "Cannot read '4.9\\xB0' as a number in field 7 (dry bulb temperature) (line 9 of '%')." },
		{ "zero.ccd", "# Sta" + std::string(1, '\0') + "tion\nTemperature C\n0 01:00:00 5\n", "Zero byte in file '%', "
		  "line 1, column 6: no text holds one, the file is damaged or is no text file." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		writeFile(c.name, c.content);
		const std::string path = fileName(c.name).str();
		std::string cause = c.cause;
		if (cause.find('%') != std::string::npos)
			cause.replace(cause.find('%'), 1, path);
		std::string first;
		if (std::string(c.name).find(".ccd") != std::string::npos) {
			std::vector<double> times, values;
			std::string comment, quantity, errmsg;
			KOR::Unit unit;
			const ClimateDataLoader::ReadFunctionReturnValues code =
				ClimateDataLoader::readCCDFile(fileName(c.name), times, values, comment, quantity, unit, errmsg);
			if (code != ClimateDataLoader::RF_OK)
				first = ClimateDataLoader::composeErrorText(code, fileName(c.name), errmsg);
			else
				EXPECT_EQ(values, (std::vector<double>{ 5, 6 }));
		}
		else {
			m_record = ClimateDataLoader();
			const std::vector<std::string> stack = read(c.name);
			if (stack != NO_EXCEPTION)
				first = stack.front();
			else
				EXPECT_FALSE(m_record.m_data[ClimateDataLoader::Temperature].empty());
		}
		EXPECT_EQ(first, cause);
	}
}


TEST_F(ClimateFileDispatch, UnknownExtensions) {
	for (const char * name : { "climate.txt", "climate.ccd", "climate", "climate.epw.bak" }) {
		writeFile(name, "anything");
		const test::Caught c = test::catchKOR([&]() { m_record.readClimateData(fileName(name), false); });
		EXPECT_EQ(test::stackTexts([&]() { m_record.readClimateData(fileName(name), false); }),
				  (std::vector<std::string>{ "Unknown/unsupported climate data file format.",
											 "Error reading climate data file." })) << name;
		EXPECT_EQ(c.where, "[ClimateDataLoader::readClimateData]");
	}
}


TEST(ClimateFileSamples, HandWrittenFiles) {
	const std::string dir = std::string(HYGRION_TEST_DATA_DIR) + "/climate/";
	ClimateDataLoader r;

	// a WAC time series: six values two hours apart on 21 June 2020 (day 171, no leap day)
	r.readClimateData(KOR::Path(dir + "timeseries.wac"), false);
	EXPECT_EQ(r.m_city, "Test station");
	EXPECT_EQ(r.m_startYear, 2020);
	const double june21 = 171 * 86400.0;
	EXPECT_EQ(r.m_timePoints, (std::vector<double>{ june21 + 6 * 3600, june21 + 8 * 3600, june21 + 10 * 3600,
													june21 + 12 * 3600, june21 + 14 * 3600, june21 + 16 * 3600 }));
	EXPECT_EQ(r.m_data[ClimateDataLoader::Temperature], (std::vector<double>{ 12.5, 15, 19.5, 22, 23, 21.5 }));
	EXPECT_EQ(r.m_data[ClimateDataLoader::RelativeHumidity], (std::vector<double>{ 90, 80, 60, 50, 45, 50 }));
	EXPECT_EQ(r.m_data[ClimateDataLoader::SWRadiationDiffuse], (std::vector<double>{ 80, 150, 180, 200, 190, 120 }));
	// at 12:00 600 W/m2 direct on the horizontal with the sun at about 62 deg: about 680 W/m2 normal
	EXPECT_NEAR(r.m_data[ClimateDataLoader::SWRadiationDirect][3], 600 / std::sin(62.0 * 3.141592653589793 / 180), 5);
	EXPECT_EQ(r.m_data[ClimateDataLoader::GasPressure], std::vector<double>(6, MTEO::DATA_NOT_VALID));

	// an EPW header without data: the quoted comma stays inside its field
	r.readClimateData(KOR::Path(dir + "header_only.epw"), true);
	EXPECT_EQ(r.m_city, "\"Bad Muskau, Park\"");
	EXPECT_EQ(r.m_longitude, 14.72);
	EXPECT_EQ(r.m_comment, "\"Header only, no data\"\nsecond line");
	EXPECT_EQ(test::stackTexts([&]() { r.readClimateData(KOR::Path(dir + "header_only.epw"), false); }).front(),
			  "Error reading file '" + dir + "header_only.epw' for hour 0.");

	// a test reference year cut after three hours
	r.readClimateData(KOR::Path(dir + "three_hours.dat"), true);
	EXPECT_EQ(r.m_elevation, 95);
	double x = 0;
	double y = 0;
	KOR::transformWSG84ToLambertProjection(r.m_longitude, r.m_latitude, x, y);
	EXPECT_NEAR(x, 4201500, 1);
	EXPECT_NEAR(y, 3037500, 1);
	EXPECT_EQ(test::stackTexts([&]() { r.readClimateData(KOR::Path(dir + "three_hours.dat"), false); }).front(),
			  "Missing data, only got 3 values, expected 8760 hourly values.");
}
