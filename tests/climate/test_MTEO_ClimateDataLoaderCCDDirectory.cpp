/*
 * Tests how ClimateDataLoader fills a climate record from CCD data, from a location description in
 * XML and from a station table that supplies the WMO code. The tests write small input files into
 * a temporary directory, call one reader and compare the public members of the record, the
 * warnings captured on the way or the stack of error texts. Three fixtures hold what the tests of
 * a group share: a solar model, a description file or a station database. Hourly series follow one
 * convention throughout: the value with index j belongs to the hour ending at j + 1 hours. Failure
 * tests also check that the record keeps its former contents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <MTEO_ClimateDataLoader.h>
#include <MTEO_SolarRadiationModel.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEO::ClimateDataLoader;

// Short name for an hourly series; Vec(8760, x) builds a full year of one value to compare
// against.
typedef std::vector<double> Vec;

// The order matters: missing files are reported in this sequence, and the tests compare the report
// as one string.
const char * const FILE_NAMES[9] = {
	"Temperature.ccd", "RelativeHumidity.ccd", "DirectRadiation.ccd", "DiffuseRadiation.ccd", "WindDirection.ccd",
	"WindVelocity.ccd", "SkyRadiation.ccd", "TotalPressure.ccd", "VerticalRain.ccd"
};

/*! A CCD file of the quantity line and hourly data lines for hours 'first' to 'last' with the
	values 'value(h)'.
*/
std::string ccdFile(const std::string & quantityLine, unsigned int first, unsigned int last,
					double (*value)(unsigned int))
{
	std::string s = "# written by the test\n" + quantityLine + "\n";
	for (unsigned int h = first; h <= last; ++h) {
		char line[64];
		// Days count from 0 and the hour runs from 0 to 23, so the end of a day is written as hour
		// 0 of the next one: h = 1 gives "0 01:00:00", h = 24 gives "1 00:00:00" and h = 8760
		// gives "365 00:00:00".
		std::snprintf(line, sizeof(line), "%u %02u:00:00 %.10g\n", h / 24, h % 24, value(h));
		s += line;
	}
	return s;
}

// 283.15 K is 10 degrees Celsius, the value expected after the conversion. The hour is unnamed
// because the result does not depend on it.
double constant283(unsigned int) { return 283.15; }
/*! 0.5 at 0 h, 0.6 otherwise. */
double fractionRH(unsigned int h) { return h == 0 ? 0.5 : 0.6; }
/*! 100 W/m2 from 8 to 16 h, nothing at night. */
double dayRadiation(unsigned int h) { return h % 24 >= 8 && h % 24 <= 16 ? 100 : 0; }

class CCDDirectoryTest : public test::TempDirTest {
protected:
	CCDDirectoryTest() {
		// The model takes latitude and longitude in radians; the factor is pi / 180. The expected
		// sun heights further down are worked out for this latitude of 51.1 degrees.
		m_model.m_sunPositionModel = MTEO::SunPositionModel(51.1 * 0.01745329252, 13.7 * 0.01745329252);
		// One hour ahead of UTC, so that the hours in the files are CET. Another zone would shift
		// the sun against the radiation values and change the expected normal radiation.
		m_model.m_climateDataLoader.m_timeZone = 1;
	}

	MTEO::SolarRadiationModel	m_model;
	test::MessageCapture		m_messages;
};

// A directory without CCD files is no error: the reader names the nine absent files and leaves
// full-length series of invalid values.
TEST_F(CCDDirectoryTest, EmptyDirectoryGivesMissingSeries) {
	ClimateDataLoader r;
	r.m_timePoints = {0, 3600};				// earlier time points would fit neither layout
	r.m_latitude = 12;
	// Text already in the string shows that the reader appends to it and does not clear it.
	std::string missing = "before\n";
	r.readClimateDataCCDDirectory(KOR::Path(m_dir), m_model, missing);

	std::string expected = "before\n";
	for (const char * name : FILE_NAMES)
		expected += m_dir + "/" + name + "\n";
	EXPECT_EQ(missing, expected);
	for (unsigned int q = 0; q < 9; ++q) {
		EXPECT_EQ(r.m_data[q], Vec(8760, MTEO::DATA_NOT_VALID));
		// An absent file sets both bits. A file that was read can set just one of them, as the
		// rain and gap tests show.
		EXPECT_EQ(r.m_checkBits[q], ClimateDataLoader::CB_NO_DATA | ClimateDataLoader::CB_MISSING_VALUES);
	}
	EXPECT_EQ(r.m_cloudIndex, Vec(8760, MTEO::DATA_NOT_VALID));
	EXPECT_TRUE(r.m_timePoints.empty());
	// The CCD files carry no location, so the latitude set beforehand must survive the reading.
	EXPECT_EQ(r.m_latitude, 12);
}

// Covers both time layouts, hours 1 to 8760 and 0 to 8759, the shortened form of two equal points,
// and the conversion of units into those of the record.
TEST_F(CCDDirectoryTest, ConvertsUnitsAndExpands) {
	writeFile("Temperature.ccd", ccdFile("Temperature K", 1, 8760, constant283));
	// relative humidity as a fraction from 0 h: rotated and converted into %
	writeFile("RelativeHumidity.ccd", ccdFile("RelHum ---", 0, 8759, fractionRH));
	// wind velocity from two points of one value; the quantity name is not used
	writeFile("WindVelocity.ccd", "anything cm/s\n0 01:00:00 250\n364 24:00:00 250\n");
	writeFile("DiffuseRadiation.ccd", ccdFile("DiffuseRadiation W/m2", 1, 8760, dayRadiation));
	writeFile("DirectRadiation.ccd", ccdFile("DirectRadiation W/m2", 1, 8760, dayRadiation));
	// Hours, minutes and seconds may be written without leading zeros, and 24:0:0 is accepted as
	// the end of a day: 364 * 24 + 24 = 8760, the last hour of the year.
	writeFile("VerticalRain.ccd", "Rain l/m2h\n0 1:0:0 0\n364 24:0:0 0\n");

	ClimateDataLoader r;
	std::string missing;
	r.readClimateDataCCDDirectory(KOR::Path(m_dir), m_model, missing);
	// Six of the nine files were written, so three names remain, in the order of FILE_NAMES.
	EXPECT_EQ(missing, m_dir + "/WindDirection.ccd\n" + m_dir + "/SkyRadiation.ccd\n" + m_dir + "/TotalPressure.ccd\n");

	ASSERT_EQ(r.m_data[ClimateDataLoader::Temperature].size(), 8760u);
	// ASSERT ends the test at the first wrong value; EXPECT could print up to 8760 failures.
	for (double v : r.m_data[ClimateDataLoader::Temperature])
		ASSERT_NEAR(v, 10, 1e-9);
	const Vec & rh = r.m_data[ClimateDataLoader::RelativeHumidity];
	ASSERT_EQ(rh.size(), 8760u);
	// The file starts at 0 h with 0.5. That value is moved behind the others and stands for hour
	// 8760, so the series begins with 0.6 of hour 1, which is 60 %, and ends with 50 %.
	EXPECT_NEAR(rh.front(), 60, 1e-9);
	EXPECT_NEAR(rh.back(), 50, 1e-9);
	// 250 cm/s are 2.5 m/s. The hours between the two points are filled because both points have
	// the same value.
	EXPECT_EQ(r.m_data[ClimateDataLoader::WindVelocity], Vec(8760, 2.5));
	EXPECT_EQ(r.m_data[ClimateDataLoader::RainFluxHorizontal], Vec(8760, 0));

	// diffuse radiation as read; direct radiation converted from horizontal to normal at the
	// time point of each value (the end of its hour)
	const Vec & diffuse = r.m_data[ClimateDataLoader::SWRadiationDiffuse];
	const Vec & direct = r.m_data[ClimateDataLoader::SWRadiationDirect];
	ASSERT_EQ(direct.size(), 8760u);
	// A copy is used for the comparison, so m_model stays as it was passed to the reader.
	MTEO::SolarRadiationModel model = m_model;
	for (unsigned int j = 0; j < 8760; ++j) {
		const double horizontal = dayRadiation(j + 1);
		ASSERT_EQ(diffuse[j], horizontal);
		double normal = 0;
		// Recomputes the conversion with the same model and the time in seconds at the end of the
		// hour. The results must match exactly, so a reader that used the start or the middle of
		// the hour would fail here. The hand-computed figures below check the model itself.
		model.convertHorizontalToNormalRadiation(3600.0 * (j + 1), horizontal, normal);
		ASSERT_EQ(direct[j], normal) << j;
	}
	// 21 June, 12:00 CET (value 4139, ending at hour 172 * 24 + 12): the sun stands about
	// 90 - 51.1 + 23.44 = 62.3 degrees high, so 100 W/m2 on the horizontal plane are
	// 100 / sin(62.3 deg) = 112.9 W/m2 normal to the rays (the clear-sky limit is far above)
	EXPECT_NEAR(direct[4139], 100 / std::sin(62.3 * 0.01745329252), 0.3);
	// 21 December, 8:00 CET (value 355 * 24 + 8 - 1): the sun has not risen yet
	EXPECT_EQ(direct[8527], 0);
	// The file does give 100 W/m2 for this hour, as 8528 % 24 = 8. The zero direct radiation
	// therefore comes from the conversion with the sun below the horizon, not from the input.
	EXPECT_EQ(diffuse[8527], 100);
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::Temperature], 0);
	// The rain file was found and read, yet a series of zeros counts as no data. CB_MISSING_VALUES
	// stays unset because no hour is missing.
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::RainFluxHorizontal], ClimateDataLoader::CB_NO_DATA);
}

/*! 283.15 K, with the value of hour 4116 (21 June, 12:00) missing. */
double temperatureWithGap(unsigned int h) { return h == 4116 ? -9999 : 283.15; }
/*! 100 W/m2 around the clock, with the value of hour 4116 missing. */
double radiationWithGap(unsigned int h) { return h == 4116 ? -9999 : 100; }

// The marker -9999 in a file must come out as DATA_NOT_VALID. If it went through the unit
// conversion first, it would become -9999 - 273.15 and no longer be recognised as a gap.
TEST_F(CCDDirectoryTest, MissingValuesStayMissing) {
	// a missing value is neither a temperature in K to be converted nor a horizontal radiation
	writeFile("Temperature.ccd", ccdFile("Temperature K", 1, 8760, temperatureWithGap));
	writeFile("DirectRadiation.ccd", ccdFile("DirectRadiation W/m2", 1, 8760, radiationWithGap));
	ClimateDataLoader r;
	std::string missing;
	r.readClimateDataCCDDirectory(KOR::Path(m_dir), m_model, missing);

	const Vec & temperature = r.m_data[ClimateDataLoader::Temperature];
	const Vec & direct = r.m_data[ClimateDataLoader::SWRadiationDirect];
	ASSERT_EQ(temperature.size(), 8760u);
	ASSERT_EQ(direct.size(), 8760u);
	// Hour 4116 has index 4115. The neighbour at 4114 shows that the gap does not spread to the
	// hour before.
	EXPECT_EQ(temperature[4115], MTEO::DATA_NOT_VALID);
	EXPECT_NEAR(temperature[4114], 10, 1e-9);
	EXPECT_EQ(direct[4115], MTEO::DATA_NOT_VALID);
	// Compares with the 100 W/m2 written to the file, so an unconverted value would fail.
	EXPECT_GT(direct[4114], 100);	// the sun stands high: the normal radiation exceeds the horizontal one
	// One missing hour in the year is enough to set the bit, while CB_NO_DATA stays unset since
	// the other hours are valid.
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::Temperature], ClimateDataLoader::CB_MISSING_VALUES);
	EXPECT_EQ(r.m_checkBits[ClimateDataLoader::SWRadiationDirect], ClimateDataLoader::CB_MISSING_VALUES);
	// the evaluation replaces them by the substitutes
	r.setTime(2007, 4116 * 3600.0);
	// Substitutes appear in m_currentData after setTime; the stored series keeps its invalid
	// value. For temperature the substitute is 20.
	EXPECT_EQ(r.m_currentData[ClimateDataLoader::Temperature], 20);
	// Radiation is asked for in the middle of hour 4116, half an hour before its end; the
	// substitute is 0.
	r.setTime(2007, 4115 * 3600.0 + 1800);
	EXPECT_EQ(r.m_currentData[ClimateDataLoader::SWRadiationDirect], 0);
}

// Breaks one file per case: wrong unit, bad number, bad header, too few points, and a gap that
// cannot be filled.
TEST_F(CCDDirectoryTest, FailingFileLeavesTheRecordUnchanged) {
	struct Case {
		const char *				file;
		std::string					content;
		// The expected texts from the innermost cause outwards. The two outer texts are the same
		// for the cases and are appended in the loop.
		std::vector<std::string>	stack;
	};
	// "<dir>" stands for the directory of the case
	const Case cases[] = {
		{ "Temperature.ccd", ccdFile("Temperature m/s", 1, 8760, constant283),
		  { "Incompatible units in file '<dir>/Temperature.ccd'. Expected 'C', got 'm/s'." } },
		{ "WindDirection.ccd", "WindDirection Deg\n0 01:00:00 180\n0 02:00:00 north\n",
		  { "Invalid format of line #  3: 0 02:00:00 north\nCannot read 'north' as a number in the value field." } },
		{ "VerticalRain.ccd", "Rain\n", { "Bad header format in line #  1: Rain" } },
		{ "TotalPressure.ccd", "Pressure Pa\n0 01:00:00 101325\n",
		  { "Missing data, at least two time points are required." } },
		{ "SkyRadiation.ccd", "Sky W/m2\n0 01:00:00 300\n0 03:00:00 310\n",
		  { "Missing hourly value and previous value '300' (at time point 3600 s) and next value '310' differ." } }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.file);
		// A new directory per case, so that the broken file of an earlier case is not read again.
		test::TempDir dir;
		test::writeFile(dir.file(c.file), c.content);
		// The record starts with a full year of ones, which makes any value taken over from the
		// files visible.
		ClimateDataLoader r = test::annualRecord(1);
		std::string missing;
		const std::vector<std::string> stack = test::stackTexts([&]() {
			r.readClimateDataCCDDirectory(KOR::Path(dir.path()), m_model, missing);
		});
		std::vector<std::string> expected = c.stack;
		for (std::string & text : expected) {
			const std::size_t pos = text.find("<dir>");
			// Texts without the placeholder are left as they are; 5 is the length of "<dir>".
			if (pos != std::string::npos)
				text.replace(pos, 5, dir.path());
		}
		expected.push_back("Error importing CCD file '" + dir.file(c.file) + "'.");
		expected.push_back("Error importing CCD files from climate data directory.");
		EXPECT_EQ(stack, expected);
		EXPECT_EQ(r.m_data[ClimateDataLoader::Temperature], Vec(8760, 1));
		EXPECT_EQ(r.m_data[ClimateDataLoader::RainFluxHorizontal], Vec(8760, 1));
		// A successful reading would have filled the cloud index with 8760 values.
		EXPECT_TRUE(r.m_cloudIndex.empty());
		// Eight other files are absent here, yet none is named: the report is not written when the
		// reading fails.
		EXPECT_EQ(missing, "");
	}
}


// *** Location description ***

class DescriptionTest : public test::TempDirTest {
protected:
	/*! Writes the description and reads it into m_record. */
	void read(const std::string & xml) {
		// The path is kept because the warnings quote it and the tests build their expected texts
		// from it.
		m_file = writeFile("Description.xml", xml);
		m_record.readDescriptionCCD(m_file);
	}

	/*! The texts of the warnings written. */
	std::vector<std::string> warnings() const {
		// Messages of other types are left out, so progress or information output does not disturb
		// the comparison.
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries)
			if (e.type == KOR::MSG_WARNING)
				texts.push_back(e.text);
		return texts;
	}

	// Lives through the whole test, so a second read meets the values of the first one.
	ClimateDataLoader		m_record;
	KOR::Path				m_file;
	test::MessageCapture	m_messages;
};

TEST_F(DescriptionTest, ReadsEveryPart) {
	// The adjacent literals form one string. In "\xC3\xBCnchen" the hex escape ends at 'n'; a
	// following letter from a to f would be taken as part of it, and the literal would then have
	// to be split there.
	read("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
		 "<ClimateDataLocation>\n"
		 "  <Position latitude=\"48.15\" longitude=\"11.55\" altitude=\"519.5\"/>\n"
		 "  <TimeZone> 2 </TimeZone>\n"
		 "  <Description langid=\"en\">Munich , Germany, Bavaria</Description>\n"
		 "  <Description langid=\"DE\">M\xC3\xBCnchen,Deutschland</Description>\n"
		 "  <Source>Weather service</Source>\n"
		 "  <Comment>Test reference year</Comment>\n"
		 "</ClimateDataLocation>\n");
	EXPECT_EQ(m_record.m_latitude, 48.15);
	EXPECT_EQ(m_record.m_longitude, 11.55);
	EXPECT_EQ(m_record.m_elevation, 519.5);
	// Blanks around the number in the tag are ignored.
	EXPECT_EQ(m_record.m_timeZone, 2);
	// both languages, ordered by language id
	EXPECT_EQ(m_record.m_city, "DE: M\xC3\xBCnchen |EN: Munich");
	// Language ids are put in capitals and sorted, so DE comes first although the file lists "en"
	// first. The text is split at commas and trimmed: the first part is the city, the second the
	// country, and the third, "Bavaria", is dropped.
	EXPECT_EQ(m_record.m_country, "DE: Deutschland |EN: Germany");
	EXPECT_EQ(m_record.m_source, "Weather service");
	EXPECT_EQ(m_record.m_comment, "Test reference year");
	EXPECT_TRUE(warnings().empty());
}

TEST_F(DescriptionTest, OptionalPartsFallBack) {
	// Values that differ from the fallbacks, to prove that the reader replaces them instead of
	// keeping what was there.
	m_record.m_timeZone = 5;
	m_record.m_elevation = 100;
	read("<ClimateDataLocation><Position latitude=\"-33.9\" longitude=\"18.4\"/>"
		 "<Description langid=\"en\">Cape Town, South Africa</Description></ClimateDataLocation>");
	EXPECT_EQ(m_record.m_latitude, -33.9);
	EXPECT_EQ(m_record.m_elevation, 0);
	EXPECT_EQ(m_record.m_timeZone, 1);
	EXPECT_EQ(m_record.m_city, "EN: Cape Town");
	EXPECT_EQ(m_record.m_country, "EN: South Africa");
	// Without a source tag the directory of the file is named as the source.
	EXPECT_EQ(m_record.m_source, m_dir);
	EXPECT_EQ(m_record.m_comment, "Data converted from CCD format");
	// Altitude and time zone fall back with a warning, in this order; source and comment fall back
	// silently.
	EXPECT_EQ(warnings(), (std::vector<std::string>{
		"Expected attribute 'altitude' in 'Position' tag in description XML file " + m_file.str() + ".",
		"Expected tag 'TimeZone' in description XML file " + m_file.str() + "." }));

	// present but empty: the time zone counts as missing, source and comment are empty texts
	m_messages.m_entries.clear();
	// The captured messages were cleared before, so just the warnings of this second reading are
	// compared. "A,B" also shows that no blank is needed after the comma.
	read("<ClimateDataLocation><Position latitude=\"1\" longitude=\"2\" altitude=\"3\"/><TimeZone/>"
		 "<Description langid=\"en\">A,B</Description><Source></Source><Comment/></ClimateDataLocation>");
	EXPECT_EQ(m_record.m_timeZone, 1);
	EXPECT_EQ(m_record.m_source, "");
	EXPECT_EQ(m_record.m_comment, "");
	EXPECT_EQ(warnings(), std::vector<std::string>{
		"Expected tag 'TimeZone' in description XML file " + m_file.str() + "." });
}

// The inputs vary a valid description in one place each, which ties the expected text to that
// place.
TEST_F(DescriptionTest, RequiredPartsAndBadValuesThrow) {
	// the texts of the message stack; "%1" stands for the file
	const std::string position = "<Position latitude=\"1\" longitude=\"2\"/>";
	// The valid building blocks; a document of root, position, description and end alone would be
	// accepted.
	const std::string description = "<Description langid=\"en\">A, B</Description>";
	const std::string root = "<ClimateDataLocation>";
	const std::string end = "</ClimateDataLocation>";
	// Pairs of the XML text and its expected message stack, cause first. Tag names are
	// case-sensitive, so "position" does not count as 'Position'. A second Description without a
	// language id fails even though the first one is complete.
	const std::vector<std::pair<std::string, std::vector<std::string> > > cases = {
		{ "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", { "%1 - not available" } },
		{ "<Location>" + position + description + "</Location>",
		  { "Expected 'ClimateDataLocation' as root node in description XML file %1." } },
		{ root + "<position latitude=\"1\" longitude=\"2\"/>" + description + end,
		  { "Expected tag 'Position' in description XML file %1." } },
		{ root + "<Position longitude=\"2\"/>" + description + end,
		  { "Expected attribute 'latitude' in 'Position' tag in description XML file %1." } },
		{ root + "<Position latitude=\"1\"/>" + description + end,
		  { "Expected attribute 'longitude' in 'Position' tag in description XML file %1." } },
		{ root + position + end, { "Expected tag 'Description' in description XML file %1." } },
		{ root + position + description + "<Description>C, D</Description>" + end,
		  { "Expected attribute 'langid' in 'Description' tag in description XML file %1." } },
		{ root + position + "<Description langid=\"\">C, D</Description>" + end,
		  { "Expected attribute 'langid' in 'Description' tag in description XML file %1." } },
		{ root + position + "<Description langid=\"en\">Berlin</Description>" + end,
		  { "Expected city and country inside 'Description' tag in description XML file %1." } },
		{ root + position + "<Description langid=\"en\"></Description>" + end,
		  { "Expected city and country inside 'Description' tag in description XML file %1." } },
		{ root + position + "<Description langid=\"en\"> , Germany</Description>" + end,
		  { "Expected city and country inside 'Description' tag in description XML file %1." } },
		// values the base library cannot convert: the file is named behind the cause
		{ root + "<Position latitude=\"north\" longitude=\"2\"/>" + description + end,
		  { "Could not convert 'north' into value.", "Error reading description XML file %1." } },
		{ root + position + "<TimeZone>CET</TimeZone>" + description + end,
		  { "Could not convert 'CET' into value.", "Error reading description XML file %1." } },
		{ root + position + "<Description langid=\"ALL\">A, B</Description>" + end,
		  { "Cannot use 'all' as language ID for MultiLanguageString.", "Error reading description XML file %1." } }
	};
	for (const std::pair<std::string, std::vector<std::string> > & c : cases) {
		SCOPED_TRACE(c.first);
		ClimateDataLoader before;
		// Resets the record to its default state, so the checks at the end of the loop judge this
		// case alone.
		m_record = before;
		const KOR::Path file = writeFile("Description.xml", c.first);
		std::vector<std::string> expected = c.second;
		for (std::string & text : expected) {
			const std::size_t pos = text.find("%1");
			if (pos != std::string::npos)
				text.replace(pos, 2, file.str());
		}
		EXPECT_EQ(test::stackTexts([&]() { m_record.readDescriptionCCD(file); }), expected);
		// nothing of the file is taken over
		EXPECT_EQ(m_record.m_latitude, 0);
		// Neither the value of the file nor the fallback 1 may appear. Several cases fail after a
		// valid latitude of 1 has been met, so the record may be changed only once the whole
		// description has been accepted.
		EXPECT_EQ(m_record.m_timeZone, 0);
		EXPECT_EQ(m_record.m_city, "");
		EXPECT_EQ(m_record.m_source, "");
	}
}

TEST_F(DescriptionTest, UnreadableFiles) {
	const KOR::Path missing = fileName("missing.xml");
	EXPECT_EQ(test::exceptionText([&]() { m_record.readDescriptionCCD(missing); }),
			  "File '" + missing.str() + "' does not exist or cannot be opened for reading.");
	// A directory given in place of a file is reported like a file that does not exist.
	EXPECT_EQ(test::exceptionText([&]() { m_record.readDescriptionCCD(KOR::Path(m_dir)); }),
			  "File '" + m_dir + "' does not exist or cannot be opened for reading.");

	// The Position tag lacks its closing '>', which makes the document malformed.
	const KOR::Path broken = writeFile("broken.xml", "<ClimateDataLocation>\n<Position latitude=\"1\"\n"
													 "</ClimateDataLocation>\n");
	std::string where;
	const std::string text = test::exceptionText([&]() { m_record.readDescriptionCCD(broken); }, &where);
	// the parser notices the unfinished start tag on line 3, where the end tag begins
	EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Error in line 3 of project file '" + broken.str() + "':\n");
	EXPECT_GT(text.size(), text.find('\n') + 1);		// the parser's description follows
	EXPECT_EQ(where, "[ClimateDataLoader::readDescriptionCCD]");

	// elements nested without end are refused before the parser descends into them (the
	// suite's XML loader); 256 levels (the root, 254 elements and an empty one) are read, as
	// '>' and '/' in attribute values and tags in comments do not count
	std::string deep = "<ClimateDataLocation>\n";
	// 100000 open elements on the second line, far above the limit of 256 levels; the expected
	// message names that line.
	for (unsigned int i = 0; i < 100000; ++i)
		deep += "<a>";
	const KOR::Path deepFile = writeFile("deep.xml", deep);
	EXPECT_EQ(test::exceptionText([&]() { m_record.readDescriptionCCD(deepFile); }),
			  "Error in line 2 of project file '" + deepFile.str() + "':\nNesting too deep.");
	// invalid UTF-8 never reaches the parser: a lone lead byte at the end, an overlong form, a
	// surrogate, a truncated sequence, a lone continuation byte
	const char * const invalid[] = { "<Nam\xC9", "<Position>\xC0\xAF", "\xED\xA0\x80", "<Position/>\xE2\x82", "\x80" };
	for (const char * bytes : invalid) {
		const KOR::Path truncated = writeFile("truncated.xml", std::string("<ClimateDataLocation>\n") + bytes);
		EXPECT_EQ(test::exceptionText([&]() { m_record.readDescriptionCCD(truncated); }),
				  "Error in line 2 of project file '" + truncated.str() + "':\nInvalid UTF-8 byte sequence in file '"
				  + truncated.str() + "'.") << bytes;
	}
	std::string nested = "<ClimateDataLocation>\n<!-- <a><a> --><Position latitude=\"1\" longitude=\"2\"/>"
						 "<Description langid=\"en\">A, B</Description>";
	// Each round opens one level and adds an empty element that closes itself. The last one lies
	// at level 1 + 254 + 1 = 256, the deepest allowed. Counting the empty elements as open, or the
	// two tags in the comment, would exceed the limit.
	for (unsigned int i = 0; i < 254; ++i)
		nested += "<a x=\"/>\"><b/>";
	for (unsigned int i = 0; i < 254; ++i)
		nested += "</a>";
	const KOR::Path nestedFile = writeFile("nested.xml", nested + "</ClimateDataLocation>");
	m_record.readDescriptionCCD(nestedFile);
	// The nested elements are unknown to the reader and are passed over; city and position are
	// still found.
	EXPECT_EQ(m_record.m_city, "EN: A");
	EXPECT_EQ(m_record.m_latitude, 1);
}


// *** WMO code from the MLID station database ***

/*! An MLID station record of 31 fields. */
std::string mlidRecord(const std::string & country, const std::string & city, const std::string & wmo,
					   const std::string & latitude, const std::string & longitude)
{
	// The filler is not empty because empty fields are skipped when a line is split, which would
	// shift the positions of those behind them.
	std::vector<std::string> fields(31, "x");
	fields[0] = "1";
	fields[2] = country;
	fields[5] = city;
	// Positions count from 0: country 2, city 5, WMO code 24, latitude 29, longitude 30. The tests
	// depend on the reader using the same ones.
	fields[24] = wmo;
	fields[29] = latitude;
	fields[30] = longitude;
	std::string line;
	for (std::size_t i = 0; i < fields.size(); ++i)
		line += (i == 0 ? "" : ",") + fields[i];
	return line + "\n";
}

class MLIDTest : public test::TempDirTest {
protected:
	MLIDTest() {
		// The first Dresden record is assembled by hand: substr(4) cuts off "1,x," and "2,,x,"
		// takes its place. With the empty field skipped, the country is again at position 2. Its
		// code carries a blank and a tab to test the trimming.
		m_database = writeFile("mlid.csv",
			"Id,Region,Country,x,x,City,...\n"
			+ mlidRecord("France", "Paris", "07150", "48.7", "2.4")
			+ mlidRecord("Germany", "Berlin", "10384", "52.47", "13.4")
			// an empty field between two commas is not counted
			+ "2,,x," + mlidRecord("Germany", "Dresden-Klotzsche", " 10488\t", "51.13", "13.75").substr(4)
			+ mlidRecord("Germany", "Dresden-Hosterwitz", "10487", "51.02", "13.85")
			+ mlidRecord("Greece", "Athens", "16716", "37.9", "23.7")
			// another block of Germany, after the first one has ended, is not searched
			+ mlidRecord("Germany", "Hamburg", "10147", "53.6", "10.0"));
		// The language form that readDescriptionCCD produces; the search uses the English part.
		m_record.m_city = "DE: Dresden |EN: Dresden";
		m_record.m_country = "DE: Deutschland |EN: Germany";
		m_record.m_latitude = 51.05;
		m_record.m_longitude = 13.8;
	}

	/*! The warnings written, each with "%1" put in place of the database path. */
	std::vector<std::string> warnings() const {
		std::vector<std::string> texts;
		for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
			if (e.type != KOR::MSG_WARNING)
				continue;
			std::string t = e.text;
			// The path changes with the temporary directory, so a placeholder lets the expected
			// texts be written as constants.
			const std::size_t pos = t.find(m_database.str());
			if (pos != std::string::npos)
				t.replace(pos, m_database.str().size(), "%1");
			texts.push_back(t);
		}
		return texts;
	}

	KOR::Path				m_database;
	ClimateDataLoader		m_record;
	test::MessageCapture	m_messages;
};

TEST_F(MLIDTest, FindsTheStationWithinATenthOfADegree) {
	// Dresden-Klotzsche is 0.08 and 0.05 degrees away; the code is trimmed
	EXPECT_TRUE(m_record.fillWMOCodeFromMLID(m_database));
	// Dresden-Hosterwitz is 0.03 and 0.05 degrees away and would fit as well, even more closely.
	// The first fitting record in the file wins, so the order of the records matters. "Dresden" is
	// enough to match the longer station names.
	EXPECT_EQ(m_record.m_wmoCode, "10488");
	EXPECT_TRUE(warnings().empty());

	// the second record of the city
	m_record.m_wmoCode.clear();
	// Now Dresden-Klotzsche is 0.13 and 0.15 degrees away and drops out, while Dresden-Hosterwitz
	// is 0.02 and 0.05 away. The code was cleared first because a record that already has one is
	// not looked up.
	m_record.m_latitude = 51;
	m_record.m_longitude = 13.9;
	EXPECT_TRUE(m_record.fillWMOCodeFromMLID(m_database));
	EXPECT_EQ(m_record.m_wmoCode, "10487");
}

// A failed search is no exception: the method returns false, writes one warning and leaves the
// code as it was.
TEST_F(MLIDTest, WarnsWhenNoCodeIsFound) {
	const std::string ignore = "Ignore request for finding WMO code inside data base %1: ";
	struct Case {
		const char *	name;
		std::string		city;
		std::string		country;
		double			latitude;
		double			longitude;
		std::string		wmoCode;
		std::string		warning;
	};
	// The cases follow the stages of the search: existing code, English names, country, city,
	// position. In "plain texts" both names lack the language prefix, and the warning is about the
	// country, which is thus checked first. Latitude 51.24 is 0.11 from 51.13 and 0.22 from 51.02;
	// longitude 13.64 is 0.11 from 13.75 and 0.21 from 13.85.
	const Case cases[] = {
		{ "code already set", "EN: Dresden", "EN: Germany", 51.13, 13.75, "10488",
		  ignore + "We defined a valid WMO already." },
		{ "plain texts", "Dresden", "Germany", 51.13, 13.75, "",
		  ignore + "We need a valid country name (in english language)." },
		{ "no English city", "DE: Dresden", "EN: Germany", 51.13, 13.75, "",
		  ignore + "We need a valid city name (in english language)." },
		{ "unknown country", "EN: Dresden", "EN: Austria", 51.13, 13.75, "",
		  ignore + "Country name Austria is unknown." },
		{ "unknown city", "EN: Leipzig", "EN: Germany", 51.13, 13.75, "",
		  ignore + "City name Leipzig is unknown." },
		{ "city of a later block", "EN: Hamburg", "EN: Germany", 53.6, 10.0, "",
		  ignore + "City name Hamburg is unknown." },
		// more than a tenth of a degree away from both records of the city
		{ "off in latitude", "EN: Dresden", "EN: Germany", 51.24, 13.75, "",
		  ignore + "Location with latitude 51.24 and longitude 13.75 is unknown." },
		{ "off in longitude", "EN: Dresden", "EN: Germany", 51.13, 13.64, "",
		  ignore + "Location with latitude 51.13 and longitude 13.64 is unknown." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		// Record and messages are shared by the cases, so the loop clears the messages and sets
		// the five fields the search depends on.
		m_messages.m_entries.clear();
		m_record.m_city = c.city;
		m_record.m_country = c.country;
		m_record.m_latitude = c.latitude;
		m_record.m_longitude = c.longitude;
		m_record.m_wmoCode = c.wmoCode;
		EXPECT_FALSE(m_record.fillWMOCodeFromMLID(m_database));
		EXPECT_EQ(m_record.m_wmoCode, c.wmoCode);
		EXPECT_EQ(warnings(), std::vector<std::string>{c.warning});
	}
}

TEST_F(MLIDTest, UnreadableDatabaseAndMalformedRecordsThrow) {
	const KOR::Path missing = fileName("missing.csv");
	// A database that cannot be opened throws, unlike a search without a result, which just warns.
	EXPECT_EQ(test::exceptionText([&]() { m_record.fillWMOCodeFromMLID(missing); }),
			  missing.str() + " - not available");

	struct Case {
		const char *	name;
		std::string		content;
		// Number of messages expected on the stack: 1 where the record has too few fields, 2 where
		// a failed number conversion lies beneath the format error.
		std::size_t		depth;
	};
	// The Berlin record opens the block of Germany and is passed over because the city differs;
	// the faulty Dresden record comes next. In the second case that record ends with the latitude,
	// so the longitude at position 30 is absent.
	const Case cases[] = {
		{ "country line of two fields", "1,Germany\n", 1 },
		{ "station record of 30 fields", mlidRecord("Germany", "Berlin", "1", "52", "13")
			+ "1,x,Germany,x,x,Dresden,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,10488,x,x,x,x,51.1\n", 1 },
		{ "latitude no number", mlidRecord("Germany", "Berlin", "1", "52", "13")
			+ mlidRecord("Germany", "Dresden", "10488", "N51", "13.75"), 2 }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const KOR::Path file = writeFile("bad.csv", c.content);
		// The fixture's record looks for Dresden in Germany and has no code yet, so the search
		// does reach the faulty line.
		const test::Caught caught = test::catchKOR([&]() { m_record.fillWMOCodeFromMLID(file); });
		EXPECT_EQ(caught.what, "Invalid MLID data format in file " + file.str() + ".");
		EXPECT_EQ(caught.where, "[ClimateDataLoader::fillWMOCodeFromMLID]");
		EXPECT_EQ(caught.depth, c.depth);
		EXPECT_EQ(m_record.m_wmoCode, "");
	}
}

} // namespace
