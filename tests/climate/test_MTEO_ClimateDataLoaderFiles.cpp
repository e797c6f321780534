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


// A climate file that is not UTF-8 is named by its encoding (UTF-16) or by the line of its first
// foreign byte (a station name in ISO 8859-1), before any line is taken as part of the format.
TEST_F(ClimateFileDispatch, TextInAnotherEncodingIsNamed) {
	const std::string dir = HYGRION_TEST_DATA_DIR "/climate/";
	ClimateDataLoader source = test::annualRecord(3);
	source.m_city = "Town";
	source.writeClimateDataEPW(fileName("utf8.epw"));
	const struct {
		const char *	name;
		std::string		utf8;		// a file the reader takes
		std::string		from;		// replaced by "M\xFCnchen"
		unsigned int	line;
	} files[] = {
		{ "climate.epw", test::readFile(fileName("utf8.epw").str()), "Town", 1 },
		{ "climate.wac", test::readFile(dir + "timeseries.wac"), "Test station", 3 },
		{ "climate.dat", test::readFile(dir + "three_hours.dat"), "ueber NN", 4 },
	};
	const std::string closing = "Error reading climate data file.";
	for (const auto & f : files) {
		SCOPED_TRACE(f.name);
		const std::string path = fileName(f.name).str();
		// ISO 8859-1
		std::string latin1 = f.utf8;
		ASSERT_NE(latin1.find(f.from), std::string::npos);
		latin1.replace(latin1.find(f.from), f.from.size(), "M\xFCnchen");
		writeFile(f.name, latin1);
		EXPECT_EQ(read(f.name), (std::vector<std::string>{ "Invalid UTF-8 byte sequence in file '" + path + "', line "
			+ std::to_string(f.line) + ": the file must be saved as UTF-8.", "Error reading file '" + path + "'.",
			closing }));
		// UTF-16 of the file's first lines
		std::string utf16 = "\xFF\xFE";
		for (char c : f.utf8.substr(0, 300)) {
			utf16 += c;
			utf16 += '\0';
		}
		writeFile(f.name, utf16);
		EXPECT_EQ(read(f.name), (std::vector<std::string>{ "Invalid UTF-8 byte sequence in file '" + path + "': the file "
			"holds UTF-16 text, it must be saved as UTF-8.", "Error reading file '" + path + "'.", closing }));
		// in UTF-8 the name is taken
		std::string utf8 = f.utf8;
		utf8.replace(utf8.find(f.from), f.from.size(), "M\xC3\xBCnchen");
		writeFile(f.name, utf8);
		EXPECT_EQ(read(f.name, true), NO_EXCEPTION);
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
