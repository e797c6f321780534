// Test reference year files of DWD/BBSR. The annual files are generated here from formulas;
// no real weather data.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_geographic.h>
#include <MTEO_ClimateDataLoader.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"

namespace {

using MTEO::ClimateDataLoader;
typedef std::vector<double> Vec;

/*! The four header lines of a station at 51.1 N, 13.7 E, 120 m, then free lines and "***". */
std::string header() {
	double x = 0;
	double y = 0;
	KOR::transformWSG84ToLambertProjection(13.7, 51.1, x, y);
	std::ostringstream s;
	s.precision(12);
	s << "Koordinatensystem : Lambert konform konisch\n"
	  << "Rechtswert        : " << x << " Meter\n"
	  << "Hochwert          : " << y << " Meter\n"
	  << "Hoehenlage        : 120 Meter ueber NN\n"
	  << "Erstellung des Datensatzes im Mai 2017\n"
	  << "RW HW MM DD HH t p WR WG N x RF B D A E IL\n"
	  << "*** \n";
	return s.str();
}

/*! Data line of hour i: 17 numbers; temperature (column 6) 10 + i / 1000, pressure 1013.25 hPa,
	wind 180 deg 2 m/s, humidity 70 %, direct horizontal 100, diffuse 50, sky 300 W/m2.
*/
std::string dataLine(unsigned int i, unsigned int columns = 17) {
	std::ostringstream s;
	s << "4201500 3037500 " << i / 720 + 1 << ' ' << i / 24 % 28 + 1 << ' ' << i % 24 + 1 << ' ' << 10 + i / 1000.0
	  << " 1013.25 180 2.0 5 6.1 70 100 50 300 -120 1";
	std::string line = s.str();
	if (columns == 16)
		line = line.substr(0, line.rfind(' '));
	else if (columns == 18)
		line += "\t7";
	return line;
}

/*! A whole file with 'lines' data lines and the text after them. */
std::string bbsrText(unsigned int lines = 8760, const std::string & after = "") {
	std::string text = header();
	for (unsigned int i = 0; i < lines; ++i)
		text += dataLine(i) + "\n";
	return text + after;
}

class ClimateFileBBSR : public test::TempDirTest {
protected:
	/*! Reads the text as a test reference year into m_record; the message stack when that fails. */
	std::vector<std::string> read(const std::string & text, bool headerOnly = false) {
		const KOR::Path path = writeFile("TRY2015_Dresden.dat", text);
		return test::stackTexts([&]() { m_record.readClimateDataBBSRDat(path, headerOnly); });
	}

	ClimateDataLoader m_record;
};

const std::vector<std::string> NO_EXCEPTION = { "<no exception>" };

} // namespace


TEST_F(ClimateFileBBSR, ReadsAnnualFile) {
	m_record.m_wmoCode = "10488";
	m_record.m_startYear = 2015;
	m_record.m_timePoints = { 0, 1 };
	// the data end at the first blank line; what follows is not read
	ASSERT_EQ(read(bbsrText(8760, "\n \t\nnot read\n")), NO_EXCEPTION);
	const ClimateDataLoader & r = m_record;
	EXPECT_EQ(r.m_city, "BBSR");
	EXPECT_EQ(r.m_country, "Germany");
	EXPECT_EQ(r.m_source, "DWD/BBSR TRY 2017");
	EXPECT_EQ(r.m_comment, "Import from BBSR-Data");
	EXPECT_EQ(r.m_wmoCode, "10488");
	EXPECT_EQ(r.m_timeZone, 1);
	EXPECT_EQ(r.m_elevation, 120);
	// the projection's inverse iterates to 1e-5 rad
	EXPECT_NEAR(r.m_longitude, 13.7, 1e-4);
	EXPECT_NEAR(r.m_latitude, 51.1, 1e-4);
	EXPECT_EQ(r.m_startYear, 2015);
	EXPECT_TRUE(r.m_timePoints.empty());

	for (const std::vector<double> & s : r.m_data)
		ASSERT_EQ(s.size(), 8760u);
	EXPECT_EQ(r.m_data[ClimateDataLoader::Temperature][0], 10);
	EXPECT_DOUBLE_EQ(r.m_data[ClimateDataLoader::Temperature][8759], 18.759);
	EXPECT_EQ(r.m_data[ClimateDataLoader::GasPressure][5], 101325);
	EXPECT_EQ(r.m_data[ClimateDataLoader::WindDirection][5], 180);
	EXPECT_EQ(r.m_data[ClimateDataLoader::WindVelocity][5], 2);
	EXPECT_EQ(r.m_data[ClimateDataLoader::RelativeHumidity][5], 70);
	EXPECT_EQ(r.m_data[ClimateDataLoader::SWRadiationDiffuse][5], 50);
	EXPECT_EQ(r.m_data[ClimateDataLoader::LWRadiationSkyEmission][5], 300);
	EXPECT_EQ(r.m_data[ClimateDataLoader::RainFluxHorizontal], Vec(8760, MTEO::DATA_NOT_VALID));
	EXPECT_EQ(r.m_cloudIndex, Vec(8760, MTEO::DATA_NOT_VALID));
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::RainFluxHorizontal],
			  ClimateDataLoader::CB_NO_DATA | ClimateDataLoader::CB_MISSING_VALUES);
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::GasPressure], 0);

	// direct radiation: 100 W/m2 on the horizontal is the normal radiation times the sine of the
	// sun altitude in the middle of the hour. On 21 June at 11:30 (hour 4115) the sun stands at
	// 61.36 deg, sin = 0.878476 (the same hour of the EPW writer: 800 W/m2 normal give 702.781
	// on the horizontal), so 100 / 0.878476 = 113.834 W/m2; at night nothing
	EXPECT_NEAR(r.m_data[ClimateDataLoader::SWRadiationDirect][4115], 113.834, 0.01);
	EXPECT_EQ(r.m_data[ClimateDataLoader::SWRadiationDirect][0], 0);
	EXPECT_EQ(r.m_data[ClimateDataLoader::SWRadiationDirect][23], 0);
}


TEST_F(ClimateFileBBSR, HeaderOnly) {
	const ClimateDataLoader before = test::annualRecord(3);
	m_record = before;
	ASSERT_EQ(read(header() + "broken data\n", true), NO_EXCEPTION);
	EXPECT_EQ(m_record.m_city, "BBSR");
	EXPECT_EQ(m_record.m_elevation, 120);
	EXPECT_NEAR(m_record.m_latitude, 51.1, 1e-4);
	EXPECT_EQ(m_record.m_data, before.m_data);
	EXPECT_EQ(m_record.m_cloudIndex, before.m_cloudIndex);
	EXPECT_EQ(m_record.m_checkBits, before.m_checkBits);
}


TEST_F(ClimateFileBBSR, ReadErrors) {
	const std::string path = fileName("TRY2015_Dresden.dat").str();
	const std::string lines3 = header().substr(0, header().find("Hoehenlage"));
	const std::string head = header();
	const std::string withoutStars = head.substr(0, head.find("***"));
	struct Case {
		const char *	what;
		std::string		text;
		std::string		message;
	};
	const Case cases[] = {
		{ "three lines", lines3, "Missing header lines.\n" },
		{ "no colon", "a\nRechtswert 4201500\nb : 1\nc : 1\n***\n", "Invalid header.\n" },
		{ "no number", "a\nRechtswert : Meter\nb : 1\nc : 1\n***\n",
		  "Invalid header line 'Rechtswert : Meter', expected format <keyword> : <value> <unit>.\n" },
		{ "no ***", withoutStars + bbsrText().substr(head.size()), "Error reading last header line with ***." },
		{ "blank line after 100 lines", bbsrText(100, "\n" + dataLine(100) + "\n"),
		  "Missing data, only got 100 values, expected 8760 hourly values." },
		{ "no data", bbsrText(0), "Missing data, only got 0 values, expected 8760 hourly values." },
		{ "8761 lines", bbsrText(8761), "Missing data, only got 8761 values, expected 8760 hourly values." },
		{ "16 numbers", bbsrText(10, dataLine(10, 16) + "\n"),
		  "Invalid data line: " + dataLine(10, 16) + ", invalid number of columns (expected 17)." },
		{ "18 numbers", bbsrText(8759, dataLine(8759, 18) + "\n"),
		  "Invalid data line: " + dataLine(8759, 18) + ", invalid number of columns (expected 17)." },
		{ "a number past the year", bbsrText(8770, dataLine(8770, 18) + "\n"),
		  "Invalid data line: " + dataLine(8770, 18) + ", invalid number of columns (expected 17)." },
		{ "no number in data", bbsrText(5, "1 2 3 x\n"), "'x' at character pos #6 is not a valid number." },
		// values no weather has, named by line and column (the header takes 7 lines)
		{ "below absolute zero", bbsrText(5, "4201500 3037500 1 1 6 -400 1013.25 180 2.0 5 6.1 70 100 50 300 -120 1\n"),
		  "Climate data file '" + path + "', line 13, column 6: the temperature -400 C lies outside the physically "
		  "possible range, -100 C to 100 C (at or below absolute zero)." },
		{ "humidity", bbsrText(2, "4201500 3037500 1 1 3 10 1013.25 180 2.0 5 6.1 1e6 100 50 300 -120 1\n"),
		  "Climate data file '" + path + "', line 10, column 12: the relative humidity 1000000 % lies outside the "
		  "physically possible range, 0 % to 110 %." },
	};
	for (const Case & c : cases) {
		m_record = test::annualRecord(4);
		const std::vector<std::string> stack = read(c.text);
		// the message of the step (after the number conversion's own, where there is one), then the file
		ASSERT_GE(stack.size(), 2u) << c.what;
		EXPECT_EQ(stack[stack.size() - 2], c.message) << c.what;
		EXPECT_EQ(stack.back(), "Error reading file '" + path + "'.") << c.what;
		// the record stays as it was
		EXPECT_EQ(m_record.m_city, "") << c.what;
		EXPECT_EQ(m_record.m_data, test::annualRecord(4).m_data) << c.what;
	}

	EXPECT_EQ(test::stackTexts([&]() { m_record.readClimateDataBBSRDat(fileName("missing.dat"), false); }),
			  (std::vector<std::string>{ "Climate data file '" + fileName("missing.dat").str()
										 + "' does not exist or is not accessible." }));
}
