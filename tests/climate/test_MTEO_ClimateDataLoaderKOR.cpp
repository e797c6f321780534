/*
 * Checks how ClimateDataLoader writes and reads its binary climate format, mostly against byte
 * images composed by hand. Small helpers turn texts, numbers and series into bytes, image() joins
 * them in file order, and readImage() feeds the result to the reader through a string stream. That
 * keeps the writer out of the reader's tests, so an error made alike in both cannot cancel out.
 * Tests of real files work in a temporary directory. Expected failures are compared as exception
 * texts, where "<no exception>" stands for a call that returned normally.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <KOR_Path.h>
#include <MTEO_ClimateDataLoader.h>

#include "ClimateTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using MTEO::ClimateDataLoader;
using test::f64;
using test::messageOf;
using test::u32;

typedef std::vector<double> Vec;

// *** Images of binary climate files, built byte by byte ***

std::string entry(const std::string & text) {
	// The length goes first as 32 bits and the text follows without a terminator: "CITY=x" takes 4
	// + 6 = 10 bytes.
	return u32(static_cast<std::uint32_t>(text.size())) + text;
}

std::string series(const Vec & values) {
	// The count of values comes first, then 8 bytes per value. An empty series is therefore just
	// four zero bytes.
	std::string s = u32(static_cast<std::uint32_t>(values.size()));
	for (double v : values)
		s += f64(v);
	return s;
}

/*! The file head up to the entry count. */
std::string head(std::uint32_t entryCount, std::uint32_t version = 1) {
	// The head is 20 bytes long: two magic words of 4 bytes, then version, a zero word and the
	// entry count. Tests cut it at offsets 4 and 8 to swap one magic word, so these widths must
	// stay.
	return std::string("CLDF") + "RLZ!" + u32(version) + u32(0) + u32(entryCount);
}

/*! A whole image: head, the entries, nine series and the time points. */
std::string image(const std::vector<std::string> & entries, const std::vector<Vec> & data, const Vec & timePoints,
				  std::uint32_t version = 1)
{
	// The entry count is taken from 'entries' and so agrees with what follows. The series are
	// written as given, with no check of their number or lengths, so that tests can compose images
	// the reader must refuse.
	std::string s = head(static_cast<std::uint32_t>(entries.size()), version);
	for (const std::string & e : entries)
		s += entry(e);
	for (const Vec & v : data)
		s += series(v);
	return s + series(timePoints);
}

/*! Nine series, each of them 'values'. */
std::vector<Vec> nineTimes(const Vec & values) {
	return std::vector<Vec>(9, values);
}

/*! Reads the image into 'r'. */
void readImage(ClimateDataLoader & r, const std::string & bytes, bool headerOnly = false) {
	// Exceptions of the reader pass through to the caller, and 'r' stays accessible afterwards, so
	// a test can look at the record after a failed read.
	std::istringstream in(bytes);
	r.readClimateDataKOR(in, headerOnly);
}

/*! The bytes of a vector of doubles (for bit-exact comparisons, NaN included). */
std::string bytesOf(const Vec & v) {
	// Comparing with == would take -0.0 for 0.0 and would find a NaN different from itself;
	// comparing the bytes does neither.
	return std::string(reinterpret_cast<const char *>(v.data()), v.size() * sizeof(double));
}

/*! A small record of two time points with every metadata member set. */
ClimateDataLoader smallRecord() {
	// The two time points match the two values of each series, which the format demands of data
	// that are not annual. Each series starts with its own value (0.5, 1.5, up to 8.5), so series
	// stored in the wrong order would show up.
	ClimateDataLoader r;
	r.m_country = "DE";
	r.m_city = "Dresden";
	r.m_wmoCode = "10488";
	r.m_source = "test";
	r.m_timeZone = 1;
	r.m_latitude = 51.1;
	r.m_longitude = 13.7;
	r.m_startYear = 2010;
	r.m_elevation = 120.5;
	r.m_comment = "x=y";
	r.m_timePoints = {0, 3600};
	for (unsigned int q = 0; q < 9; ++q)
		r.m_data[q] = {q + 0.5, -9999};
	return r;
}

// Gives the tests that need real files a temporary directory; the ClimateFileKORHeader tests read
// from memory and do without it.
class ClimateFileKOR : public test::TempDirTest {};

TEST_F(ClimateFileKOR, DefaultRecordFile) {
	const KOR::Path path = fileName("default.c6b");
	ClimateDataLoader().writeClimateDataKOR(path);
	const std::string bytes = test::readFile(path.str());
	// 188 = 20 bytes of head + 10 entries with 4 length bytes each and 88 bytes of text + 10 empty
	// vectors (nine series and the time points) of 4 bytes each.
	ASSERT_EQ(bytes.size(), 188u);
	// Numbers are stored with the low byte first: version 1, the zero word, 10 entries (0x0A), and
	// 8 as the length of the first entry, "COUNTRY=", which has no value in a default record.
	const unsigned char start[24] = { 0x43, 0x4C, 0x44, 0x46, 0x52, 0x4C, 0x5A, 0x21, 0x01, 0x00, 0x00, 0x00,
									  0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00 };
	EXPECT_EQ(bytes.substr(0, 24), std::string(reinterpret_cast<const char *>(start), 24));
	EXPECT_EQ(bytes.substr(24, 8), "COUNTRY=");

	// The capture starts after the writing, so the single message counted below comes from the
	// reader. It replaces the empty city by "---" and warns instead of failing.
	test::MessageCapture messages;
	ClimateDataLoader r;
	r.readClimateDataKOR(path, false);
	EXPECT_EQ(r.m_city, "---");
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Missing CITY name.");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(messages.m_entries[0].functionId, "[ClimateDataLoader::readClimateDataKOR]");
	EXPECT_EQ(messages.m_entries[0].level, -1);
	for (const Vec & v : r.m_data)
		EXPECT_TRUE(v.empty());
	EXPECT_EQ(r.m_startYear, 2007);
}

TEST_F(ClimateFileKOR, WritesTheFileLayout) {
	// the expected bytes are composed by hand from the documented layout
	const std::vector<std::string> entries = {
		"COUNTRY=DE", "CITY=Dresden", "WMO=10488", "SOURCE=test", "TIMEZONE=1", "LATITUDE=51.1",
		"LONGITUDE=13.7", "STARTYEAR=2010", "ELEVATION=120.5", "COMMENT=x=y"
	};
	std::vector<Vec> data;
	for (unsigned int q = 0; q < 9; ++q)
		data.push_back({q + 0.5, -9999});
	// The comparison covers the whole file, so the order of the entries and the text form of their
	// numbers are part of what is checked. A new or moved header entry needs a change here and in
	// the size of the default file.
	const std::string expected = image(entries, data, {0, 3600});

	const KOR::Path path = fileName("small.c6b");
	smallRecord().writeClimateDataKOR(path);
	EXPECT_EQ(test::readFile(path.str()), expected);

	// the reader starts at the stream's current position
	std::istringstream in("junk" + expected);
	in.ignore(4);
	ClimateDataLoader r;
	r.readClimateDataKOR(in, false);
	EXPECT_EQ(r.m_country, "DE");
	EXPECT_EQ(r.m_city, "Dresden");
	EXPECT_EQ(r.m_wmoCode, "10488");
	EXPECT_EQ(r.m_source, "test");
	EXPECT_EQ(r.m_comment, "x=y");
	EXPECT_EQ(r.m_timeZone, 1);
	EXPECT_EQ(r.m_latitude, 51.1);
	EXPECT_EQ(r.m_longitude, 13.7);
	EXPECT_EQ(r.m_elevation, 120);		// read as whole metres
	EXPECT_EQ(r.m_startYear, 2010);
	EXPECT_EQ(r.m_timePoints, (Vec{0, 3600}));
	EXPECT_EQ(r.m_data[8], (Vec{8.5, -9999}));
	EXPECT_EQ(r.m_checkBits[0], 2);		// updated after reading
}

TEST_F(ClimateFileKOR, RoundTripIsBitExact) {
	// The sine term swings by 1000 / 27, about 37.04, around 50, so the values lie between 12.9
	// and 87.1. That is inside both the humidity and the temperature limits, so the reader neither
	// refuses nor adjusts them.
	ClimateDataLoader r = test::annualRecord(0);
	// values of every mantissa, within what every quantity can be
	for (unsigned int q = 0; q < 9; ++q)
		for (unsigned int j = 0; j < 8760; ++j)
			r.m_data[q][j] = 50 + std::sin(j * 0.37 + q) * 1000 / 27;
	// Three values that are easily lost on the way: the mark of a missing value, a negative zero,
	// and the smallest number a double can hold.
	r.m_data[0][0] = -9999;
	r.m_data[0][1] = -0.0;
	r.m_data[0][2] = std::numeric_limits<double>::denorm_min();
	r.m_latitude = 52.123456789;
	r.m_longitude = -0.000123456789;
	r.m_elevation = 1234.5678;
	r.m_timeZone = -5;
	r.m_city = "Bad Schandau";
	r.m_cloudIndex.assign(8760, 3);

	const KOR::Path path = fileName("annual.c6b");
	r.writeClimateDataKOR(path);
	ClimateDataLoader back;
	back.readClimateDataKOR(path, false);
	for (unsigned int q = 0; q < 9; ++q)
		EXPECT_EQ(bytesOf(back.m_data[q]), bytesOf(r.m_data[q])) << q;
	EXPECT_TRUE(back.m_timePoints.empty());
	EXPECT_TRUE(back.m_cloudIndex.empty());		// not part of the file
	EXPECT_EQ(back.m_latitude, 52.1235);		// 6 significant digits
	EXPECT_EQ(back.m_longitude, -0.000123457);
	EXPECT_EQ(back.m_elevation, 1234);			// 1234.57 without fraction
	EXPECT_EQ(back.m_timeZone, -5);
	EXPECT_EQ(back.m_city, "Bad Schandau");

	// values the reader refuses are not written: an existing file keeps its bytes
	for (double impossible : { std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(), 1e6 }) {
		// Index 3 is reported as "Value 4", since the message counts from one. Each round spoils a
		// fresh copy, so 'r' remains the reference for the file on disk.
		ClimateDataLoader bad = r;
		bad.m_data[ClimateDataLoader::RelativeHumidity][3] = impossible;
		const std::vector<std::string> stack = test::stackTexts([&]() { bad.writeClimateDataKOR(path); });
		ASSERT_EQ(stack.size(), 2u) << impossible;
		// Only the first 40 characters are compared, exactly the length of this text; what follows
		// depends on the impossible value.
		EXPECT_EQ(stack[0].compare(0, 40, "Value 4 of the RelativeHumidity series: "), 0) << stack[0];
		EXPECT_EQ(stack[1], "Cannot write climate data file '" + path.str() + "'.");
		// Reading the file again shows that the refused write left the earlier contents in place.
		back.readClimateDataKOR(path, false);
		EXPECT_EQ(bytesOf(back.m_data[1]), bytesOf(r.m_data[1]));
	}

	// time points, too
	ClimateDataLoader ts = smallRecord();
	// Neither 0.1 nor 1/3 has an exact binary form, so a detour through rounded text would change
	// their bytes.
	ts.m_timePoints = {0.1, 1.0 / 3};
	ts.writeClimateDataKOR(path);
	back.readClimateDataKOR(path, false);
	EXPECT_EQ(bytesOf(back.m_timePoints), bytesOf(ts.m_timePoints));
}

TEST(ClimateFileKORHeader, Entries) {
	const Vec v = {1};
	// One header and its outcome: 'check' is called only if 'error' is empty, so the failing cases
	// can leave it null.
	struct Case {
		std::vector<std::string> entries;
		std::string error;										// empty: reads
		std::function<void(const ClimateDataLoader &)> check;	// on success
	};
	// A comment may contain '=', though a doubled one comes back single, while a city with a
	// second '=' is refused. Blanks and line ends around key and value are dropped, and an unknown
	// key or a lone "=" is skipped. Fractions are cut towards zero: -5.5 gives -5, not -6. The
	// last case is one byte too long: 8 for "COMMENT=" + 1993 = 2001.
	const Case cases[] = {
		{ {"COMMENT=a=b=c"}, "", [](const ClimateDataLoader & r) { EXPECT_EQ(r.m_comment, "a=b=c"); } },
		{ {"COMMENT=a==b"}, "", [](const ClimateDataLoader & r) { EXPECT_EQ(r.m_comment, "a=b"); } },
		{ {"COMMENT"}, "", [](const ClimateDataLoader & r) { EXPECT_EQ(r.m_comment, ""); } },
		{ {" CITY = Bad Elster \r\n"}, "", [](const ClimateDataLoader & r) { EXPECT_EQ(r.m_city, "Bad Elster"); } },
		{ {"ELEVATION=123.7"}, "", [](const ClimateDataLoader & r) { EXPECT_EQ(r.m_elevation, 123); } },
		{ {"TIMEZONE=-5.5"}, "", [](const ClimateDataLoader & r) { EXPECT_EQ(r.m_timeZone, -5); } },
		{ {"STARTYEAR=1999", "UNKNOWN=1", "="}, "", [](const ClimateDataLoader & r) {
			EXPECT_EQ(r.m_startYear, 1999);
		} },
		// metadata missing from the file keep their values
		{ {}, "", [](const ClimateDataLoader & r) {
			EXPECT_EQ(r.m_comment, "old comment");
			EXPECT_EQ(r.m_latitude, 12);
		} },
		{ {"CITY=a=b"}, "Invalid key-value format.", nullptr },
		{ {"CITY"}, "Invalid key-value format.", nullptr },
		{ {""}, "Invalid key-value format.", nullptr },
		{ {"LATITUDE=north"}, "Could not convert 'north' into value.", nullptr },
		{ {"STARTYEAR=x"}, "Could not convert 'x' into value.", nullptr },
		{ {"TIMEZONE=1e300"}, "Could not convert '1e300' into value.", nullptr },
		{ {"COMMENT=" + std::string(1993, 'c')}, "String length exceeds given maximum!", nullptr },
	};
	for (const Case & c : cases) {
		test::MessageCapture messages;
		ClimateDataLoader r;
		// These old values show what a header without the entry leaves untouched. The city is also
		// needed to keep the reader quiet: without any city it would warn, and the check for no
		// messages would fail.
		r.m_comment = "old comment";
		r.m_latitude = 12;
		r.m_city = "Old City";
		// One value per series and one time point fulfil the length rule, so a failure can only
		// come from the entries.
		const std::string bytes = image(c.entries, nineTimes(v), {0});
		if (c.error.empty()) {
			readImage(r, bytes);
			c.check(r);
			EXPECT_TRUE(messages.m_entries.empty());
		}
		else {
			EXPECT_EQ(messageOf([&]{ readImage(r, bytes); }), c.error) << ::testing::PrintToString(c.entries);
		}
	}
	// 2000 bytes are allowed
	ClimateDataLoader r;
	r.m_city = "Old City";
	readImage(r, image({"COMMENT=" + std::string(1992, 'c')}, nineTimes(v), {0}));
	EXPECT_EQ(r.m_comment.size(), 1992u);
}

TEST(ClimateFileKORHeader, MagicAndVersion) {
	const std::string body = entry("CITY=x") + std::string(9 * 4 + 4, '\0');	// empty series, no time points
	ClimateDataLoader r;
	// The lowest byte is the major version and the next one the minor version: 0x0101 is 1.1 and
	// is read, whereas 0x0100 below has major version 0 and is refused.
	readImage(r, head(1, 0x0101) + body);	// minor version 1 is read like 1.0
	EXPECT_EQ(r.m_city, "x");
	readImage(r, head(1, 0xFF0001) + body);	// the upper half is not looked at
	std::string where;
	EXPECT_EQ(test::exceptionText([&]{ readImage(r, head(1, 2) + body); }, &where), "Unsupported file version.");
	EXPECT_EQ(where, "[ClimateDataLoader::readClimateDataKOR]");
	EXPECT_EQ(messageOf([&]{ readImage(r, head(1, 0x0100) + body); }), "Unsupported file version.");
	EXPECT_EQ(messageOf([&]{ readImage(r, "CLDX" + head(1).substr(4) + body); }), "Wrong first magic number!");
	EXPECT_EQ(messageOf([&]{ readImage(r, "CLDFRLZ?" + head(1).substr(8) + body); }), "Wrong second magic number!");
	// An empty stream already fails at the first magic word, so it gets that message and not one
	// about the stream's end.
	EXPECT_EQ(messageOf([&]{ readImage(r, ""); }), "Wrong first magic number!");
}

TEST(ClimateFileKORHeader, SeriesLengths) {
	const std::vector<std::string> entries = {"CITY=x"};
	std::vector<Vec> data = nineTimes({1, 2});
	// The message counts series from zero, so index 3 appears as #3, unlike the places of values
	// within a series, which count from one.
	data[3] = {1};
	ClimateDataLoader r;
	EXPECT_EQ(messageOf([&]{ readImage(r, image(entries, data, {0, 1})); }),
			  "Error reading data file, data vector #3 has length 1, but should have length 2 as all previous vectors.");

	// the series must form annual hourly data or match the time points
	EXPECT_EQ(messageOf([&]{ readImage(r, image(entries, nineTimes({1, 2}), {})); }),
			  "Error reading data file, data vectors of length 2 match neither 8760 hourly values nor the 0 time points.");
	EXPECT_EQ(messageOf([&]{ readImage(r, image(entries, nineTimes(Vec(8760, 1)), {0, 1})); }),
			  "Error reading data file, data vectors of length 8760 match neither 8760 hourly values nor the 2 time points.");
	// Empty series are refused if there is a time point but accepted without any, as the next line
	// shows: the two lengths must agree, even at zero.
	EXPECT_EQ(messageOf([&]{ readImage(r, image(entries, nineTimes({}), {5})); }),
			  "Error reading data file, data vectors of length 0 match neither 8760 hourly values nor the 1 time points.");
	readImage(r, image(entries, nineTimes({}), {}));
	readImage(r, image(entries, nineTimes({7}), {5}));
	EXPECT_EQ(r.m_data[8], Vec{7});
	readImage(r, image(entries, nineTimes(Vec(8760, 2)), {}));
	EXPECT_EQ(r.m_data[8].size(), 8760u);
}

// A binary file has no lines: an impossible value is named by its place in its series.
TEST(ClimateFileKORHeader, ImpossibleValues) {
	const std::vector<std::string> entries = {"CITY=x"};
	std::vector<Vec> data = nineTimes({1, 2, 3});
	// The impossible value is at index 1, hence "Value 2". The record read into holds annual data
	// of 4, and the check after the refusal shows that these survive.
	data[ClimateDataLoader::RelativeHumidity] = {50, 1e6, 50};
	ClimateDataLoader r = test::annualRecord(4);
	EXPECT_EQ(messageOf([&]{ readImage(r, image(entries, data, {0, 1, 2})); }),
			  "Value 2 of the RelativeHumidity series: the relative humidity 1000000 % lies outside the physically "
			  "possible range, 0 % to 110 %.");
	EXPECT_EQ(r.m_data[0], Vec(8760, 4));
	data = nineTimes({1, 2, 3});
	// Both the second and the third value are impossible, and the first of them is named. Once
	// -400 is replaced by 2, the NaN is reported, without the remark on absolute zero.
	data[ClimateDataLoader::Temperature] = {1, -400, std::nan("")};
	EXPECT_EQ(messageOf([&]{ readImage(r, image(entries, data, {0, 1, 2})); }),
			  "Value 2 of the Temperature series: the temperature -400 C lies outside the physically possible range, "
			  "-100 C to 100 C (at or below absolute zero).");
	data[ClimateDataLoader::Temperature] = {1, 2, std::nan("")};
	EXPECT_EQ(messageOf([&]{ readImage(r, image(entries, data, {0, 1, 2})); }),
			  "Value 3 of the Temperature series: the temperature nan C lies outside the physically possible range, "
			  "-100 C to 100 C.");
	// missing values pass; 100.2 % is taken as 100 %
	data = nineTimes({1, -9999, 3});
	data[ClimateDataLoader::RelativeHumidity] = {100.2, 50, 50};
	readImage(r, image(entries, data, {0, 1, 2}));
	EXPECT_EQ(r.m_data[ClimateDataLoader::RelativeHumidity], (Vec{100, 50, 50}));
}

TEST(ClimateFileKORHeader, HeaderOnlyKeepsTheSeries) {
	ClimateDataLoader r = test::annualRecord(4);
	r.m_cloudIndex.assign(8760, 2);
	// The image holds series of two values and two time points. None of them may arrive: the
	// record keeps its 8760 values and its cloud index, and its time points stay empty.
	readImage(r, image({"CITY=Leipzig", "LATITUDE=51.3"}, nineTimes({1, 2}), {0, 1}), true);
	EXPECT_EQ(r.m_city, "Leipzig");
	EXPECT_EQ(r.m_latitude, 51.3);
	EXPECT_EQ(r.m_data[0], Vec(8760, 4));
	EXPECT_TRUE(r.m_timePoints.empty());
	EXPECT_EQ(r.m_cloudIndex.size(), 8760u);

	// a full read replaces series and time points and drops the cloud index
	readImage(r, image({"CITY=Leipzig"}, nineTimes({1, 2}), {0, 1}));
	EXPECT_EQ(r.m_data[0], (Vec{1, 2}));
	EXPECT_TRUE(r.m_cloudIndex.empty());
}

TEST(ClimateFileKORHeader, FailedReadLeavesTheRecordAlone) {
	ClimateDataLoader r = test::annualRecord(4);
	r.m_city = "Old City";
	r.m_cloudIndex.assign(8760, 2);
	std::vector<Vec> data = nineTimes({1, 2});
	// The fault sits in the last series, after the header and eight good series. A reader that
	// filled the record while reading would have changed city, latitude and data by then.
	data[8] = {1, 2, 3};
	EXPECT_NE(messageOf([&]{ readImage(r, image({"CITY=New", "LATITUDE=5"}, data, {0, 1})); }), "<no exception>");
	EXPECT_EQ(r.m_city, "Old City");
	EXPECT_EQ(r.m_latitude, 0);
	EXPECT_EQ(r.m_data[8], Vec(8760, 4));
	EXPECT_EQ(r.m_cloudIndex.size(), 8760u);
}

TEST(ClimateFileKORHeader, EveryTruncationFails) {
	std::vector<Vec> data;
	for (unsigned int q = 0; q < 9; ++q)
		data.push_back({q * 1.0, 2});
	const std::string full = image({"COUNTRY=DE", "CITY=x", "COMMENT=a=b"}, data, {0, 3600});
	test::MessageCapture messages;	// prefixes without the city warn
	ClimateDataLoader r;
	// The complete image must read first; otherwise the failures below would prove nothing about
	// the cuts.
	readImage(r, full);
	// The image has 20 + 39 + 180 + 20 = 259 bytes, and every shorter length from 0 to 258 is
	// tried, including cuts right between two entries or series.
	for (std::size_t n = 0; n < full.size(); ++n) {
		const std::string prefix = full.substr(0, n);
		EXPECT_NE(messageOf([&]{ readImage(r, prefix); }), "<no exception>") << n << " bytes";
	}
	// a count beyond the bytes left is refused before memory is taken for it
	const std::string huge = head(1) + entry("CITY=x") + u32(9000000) + "abc";
	EXPECT_EQ(messageOf([&]{ readImage(r, huge); }), "Vector length exceeds data left in input stream!");
	// The count promises over four billion entries, yet reading stops at the second one, where the
	// stream ends. In the next check the length 100000 is refused for exceeding 2000 bytes, before
	// the lack of data matters.
	const std::string manyEntries = head(0xFFFFFFFFu) + entry("CITY=x");
	EXPECT_EQ(messageOf([&]{ readImage(r, manyEntries); }), "Error reading from input stream!");
	EXPECT_EQ(messageOf([&]{ readImage(r, head(1) + u32(100000)); }), "String length exceeds given maximum!");
}

TEST_F(ClimateFileKOR, FileErrors) {
	ClimateDataLoader r;
	const KOR::Path missing = fileName("missing.c6b");
	std::string where;
	EXPECT_EQ(test::exceptionText([&]{ r.readClimateDataKOR(missing, false); }, &where),
			  "Climate data file '" + missing.str() + "' does not exist or is not accessible.");
	EXPECT_EQ(where, "[ClimateDataLoader::readClimateDataKOR]");

	// no directory to write into, or a directory in place of the file
	const KOR::Path noDir = fileName("no/such/dir.c6b");
	test::Caught c = test::catchKOR([&]{ smallRecord().writeClimateDataKOR(noDir); });
	EXPECT_EQ(c.what, "Cannot write climate data file '" + noDir.str() + "'.");
	EXPECT_EQ(c.where, "[ClimateDataLoader::writeClimateDataKOR]");
	// A directory with the target's name makes opening the file for writing fail. It also appears
	// in the directory listing checked at the end.
	ASSERT_EQ(::mkdir((m_dir + "/dir.c6b").c_str(), 0755), 0);
	EXPECT_EQ(messageOf([&]{ smallRecord().writeClimateDataKOR(fileName("dir.c6b")); }),
			  "Cannot write climate data file '" + fileName("dir.c6b").str() + "'.");

	// a record the reader would refuse is not written; the existing file keeps its bytes
	const KOR::Path target = fileName("keep.c6b");
	smallRecord().writeClimateDataKOR(target);
	const std::string before = test::readFile(target.str());
	// Three records that break one rule each: a series of three values among series of two, two
	// values without time points, and a comment entry of 2001 bytes.
	ClimateDataLoader unequal = smallRecord();
	unequal.m_data[4].push_back(1);
	ClimateDataLoader noLayout = smallRecord();
	noLayout.m_timePoints.clear();
	ClimateDataLoader longComment = smallRecord();
	longComment.m_comment = std::string(1993, 'c');
	for (const ClimateDataLoader * bad : { &unequal, &noLayout, &longComment }) {
		c = test::catchKOR([&]{ bad->writeClimateDataKOR(target); });
		EXPECT_EQ(c.what, "Cannot write climate data file '" + target.str() + "'.");
		// Two levels: the cause from the check of the record, and the closing message naming the
		// file.
		EXPECT_EQ(c.depth, 2u);
	}
	EXPECT_EQ(test::readFile(target.str()), before);
	// The listing shows that the refused writes left no additional file behind.
	EXPECT_EQ(entries(), (std::vector<std::string>{"dir.c6b", "keep.c6b"}));
	EXPECT_EQ(test::stackTexts([&]{ longComment.writeClimateDataKOR(target); })[0],
			  "Header entry 'COMMENT' is longer than 2000 bytes.");
}

} // namespace
