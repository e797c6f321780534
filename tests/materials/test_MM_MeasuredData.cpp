/*
 * Checks how MeasuredData passes through its binary form, its geometry text and its section lines.
 * sample() builds a filled record, and binaryOf() turns a record into bytes that serve both as
 * input for readBinary() and as the means to compare two records. The readers differ on failure:
 * readBinary() leaves the record as it was, while readGeometry() keeps what it stored before the
 * bad line. read() just stores lines for write(), so it touches neither the specimens nor the
 * binary form.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_UnitVector.h>

#include <MM_MeasuredData.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::MeasuredData;

namespace {

typedef std::vector<std::string> Stack;

// Equal bytes stand for equal records in these tests. What writeBinary() leaves out, such as
// m_sectionLines, is not compared this way.
std::string binaryOf(const MeasuredData & d) {
	std::ostringstream out;
	d.writeBinary(out);
	return out.str();
}

KOR::UnitVector series(const std::string & name, std::vector<double> values) {
	KOR::UnitVector v;
	v.m_name = name;
	v.m_data = values;
	return v;
}

/*! Two specimens; one experiment with two data sets of three series each. */
MeasuredData sample() {
	MeasuredData d;
	MeasuredData::GeometryData a;
	a.m_cylindric = true;
	// Widths are 1 to 4, lengths 11 to 14 and heights 21 to 24. No number occurs twice, so a
	// swapped field or index shows up in the bytes.
	for (int i = 0; i < 4; ++i) {
		a.m_width[i] = 1 + i;
		a.m_length[i] = 11 + i;
		a.m_height[i] = 21 + i;
	}
	d.m_geometry["A"] = a;
	d.m_geometry["B"] = MeasuredData::GeometryData();
	// The set index s goes into the type and the second value of each series, so the two sets
	// differ. For s = 1 and k = 2 the type is 17 and "w2" holds { 2, 2 * 2 + 1 } = { 2, 5 }.
	for (int s = 0; s < 2; ++s) {
		MeasuredData::DataSample ds;
		ds.m_type = 16 + s;
		ds.m_xValues = series("RH", { 0.3, 0.5, 0.8 });
		for (int k = 0; k < 3; ++k)
			ds.m_yValues.push_back(series("w" + std::to_string(k), { 1.0 * k, 2.0 * k + s }));
		d.m_experiments["SORPTION_ISOTHERM"].push_back(ds);
	}
	return d;
}

class MM_MeasuredData : public ::testing::Test {
protected:
	// Constructed before each test body runs, so m_entries holds the messages of that test alone.
	test::MessageCapture	m_messages;
};

} // namespace


TEST_F(MM_MeasuredData, BinaryFormRoundTripsWithSpecimensFirst) {
	const MeasuredData d = sample();
	const std::string bytes = binaryOf(d);

	// the specimen block: count, then "A" with flag 1 and widths, heights, lengths
	std::string specimenA = test::u32(1) + "A" + std::string(1, '\1');
	for (double v : { 1, 2, 3, 4, 21, 22, 23, 24, 11, 12, 13, 14 })
		specimenA += test::f64(v);
	// Specimen "A" takes 4 + 1 + 1 + 12 * 8 = 102 bytes after the 8-byte count, so the first 110
	// bytes are compared.
	EXPECT_EQ(bytes.substr(0, 8 + specimenA.size()), test::u64(2) + specimenA);

	MeasuredData r;
	std::istringstream in(bytes);
	r.readBinary(in);
	// Equal bytes alone would not reveal a mix-up that reading and writing share, so single fields
	// are checked as well.
	EXPECT_EQ(binaryOf(r), bytes);
	// Must be an ASSERT, since the next line indexes element 1.
	ASSERT_EQ(r.m_experiments.at("SORPTION_ISOTHERM").size(), 2u);
	const MeasuredData::DataSample & second = r.m_experiments.at("SORPTION_ISOTHERM")[1];
	EXPECT_EQ(second.m_type, 17);
	EXPECT_EQ(second.m_xValues.m_data, (std::vector<double>{ 0.3, 0.5, 0.8 }));
	ASSERT_EQ(second.m_yValues.size(), 3u);
	EXPECT_EQ(second.m_yValues[2].m_name, "w2");
	EXPECT_EQ(second.m_yValues[2].m_data, (std::vector<double>{ 2, 5 }));
	EXPECT_TRUE(r.m_geometry.at("A").m_cylindric);
	EXPECT_EQ(r.m_geometry.at("A").m_height[3], 24);

	// an empty record is two 64-bit zeros
	EXPECT_EQ(binaryOf(MeasuredData()), std::string(16, '\0'));
}


TEST_F(MM_MeasuredData, ReadingKeepsOtherEntriesAndReplacesSameNames) {
	MeasuredData d;
	// "A" is also in the sample and gets its width 1 in place of 99; "Z" and "OTHER" are not, and
	// must survive the read.
	d.m_geometry["A"].m_width[0] = 99;
	d.m_geometry["Z"].m_width[0] = 7;
	d.m_experiments["OTHER"].resize(1);
	std::istringstream in(binaryOf(sample()));
	d.readBinary(in);
	EXPECT_EQ(d.m_geometry.at("A").m_width[0], 1);
	EXPECT_EQ(d.m_geometry.at("Z").m_width[0], 7);
	EXPECT_EQ(d.m_experiments.size(), 2u);
}


TEST_F(MM_MeasuredData, DamagedBinaryInputThrowsAndChangesNothing) {
	const std::string bytes = binaryOf(sample());
	MeasuredData before;
	before.m_geometry["Kept"].m_length[1] = 3;
	const std::string unchanged = binaryOf(before);
	// Cuts the record at every length from 0 to one byte short of complete, so the input ends once
	// inside each field.
	for (std::size_t n = 0; n < bytes.size(); ++n) {
		MeasuredData d(before);
		std::istringstream in(bytes.substr(0, n));
		const Stack stack = test::stackTexts([&] { d.readBinary(in); });
		EXPECT_EQ(stack.back(), "Error reading measured data from input stream!") << n;
		EXPECT_EQ(binaryOf(d), unchanged) << n;
	}
	// counts that the bytes left cannot hold are refused before anything is read or allocated
	for (const std::string & damaged : { test::u64(1ull << 60) + test::u64(0),
										 test::u64(0) + test::u64(3) + test::u32(1) + "E",
										 test::u64(0) + test::u64(1) + test::u32(1) + "E" + test::u64(~0ull) }) {
		// The three inputs overstate the count of specimens, experiments and data sets in turn.
		MeasuredData d(before);
		std::istringstream in(damaged);
		EXPECT_EQ(test::stackTexts([&] { d.readBinary(in); }).back(), "Error reading measured data from input stream!");
		EXPECT_EQ(binaryOf(d), unchanged);
	}
	// a name longer than 10000 bytes
	MeasuredData d;
	// Apart from its name length the record is complete: 97 zero bytes supply the flag and twelve
	// doubles, so the failure can't come from input that ends early.
	std::istringstream longName(test::u64(1) + test::u32(10001) + std::string(10001, 'n') + std::string(97, '\0') +
								test::u64(0));
	EXPECT_EQ(test::stackTexts([&] { d.readBinary(longName); }),
			  (Stack{ "String length exceeds given maximum!", "Error reading measured data from input stream!" }));
	EXPECT_TRUE(d.m_geometry.empty());
}


TEST_F(MM_MeasuredData, GeometryTextTakesOverValuesFromTheSpecimenBefore) {
	MeasuredData d;
	d.readGeometry("SPECIMEN = A\nWIDTH_0 = 0.1\nSPECIMEN = B\nLENGTH_0 = 0.2\nCYLINDRIC = true\nHEIGHT_3 = 4\n");
	// Checked before operator[] is used below, which would itself add a missing name.
	ASSERT_EQ(d.m_geometry.size(), 2u);
	EXPECT_EQ(d.m_geometry["A"].m_width[0], 0.1);
	// LENGTH_0 follows the line for "B", so values carry forward to later specimens but never back
	// to "A".
	EXPECT_EQ(d.m_geometry["A"].m_length[0], 0);
	EXPECT_FALSE(d.m_geometry["A"].m_cylindric);
	EXPECT_EQ(d.m_geometry["B"].m_width[0], 0.1);
	EXPECT_EQ(d.m_geometry["B"].m_length[0], 0.2);
	EXPECT_TRUE(d.m_geometry["B"].m_cylindric);
	EXPECT_EQ(d.m_geometry["B"].m_height[3], 4);

	// values before the first SPECIMEN line belong to the first specimen
	MeasuredData early;
	early.readGeometry("WIDTH_2 = 5\nSPECIMEN = C\n");
	EXPECT_EQ(early.m_geometry["C"].m_width[2], 5);

	MeasuredData unknown;
	unknown.readGeometry("SPECIMEN = A\nDEPTH = 3\nWIDTH_1 = 2\n");
	// An unknown keyword only warns: the WIDTH_1 line after it is still stored. The count of one
	// also shows that the two reads above wrote no message.
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "Invalid Keyword found in geometry section : DEPTH");
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(m_messages.m_entries[0].level, 2);
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[MeasuredData::readGeometry]  ");
	EXPECT_EQ(unknown.m_geometry["A"].m_width[1], 2);
}


TEST_F(MM_MeasuredData, GeometryErrorsKeepTheSpecimensStoredBefore) {
	struct Case { const char * text; std::string cause; };
	const Case cases[] = {
		{ "SPECIMEN = A\nWIDTH_0 = 1\n\nSPECIMEN = B\n", "Expected keyword, got ''!" },
		{ "SPECIMEN = A\nWIDTH_0 = 1\nLENGTH_1 = long\n", "Could not convert 'long' into value." },
		{ "SPECIMEN = A\nWIDTH_0 = 1\nCYLINDRIC = yes\n", "Could not convert 'yes' into bool." },
	};
	for (const Case & c : cases) {
		MeasuredData d;
		// The exception itself is kept, because its location is checked along with its message
		// stack.
		const KOR::Exception ex = test::thrown([&] { d.readGeometry(c.text); });
		EXPECT_EQ(test::stackTexts(ex), (Stack{ c.cause, "Error reading material geometry section!\n" + c.cause })) << c.text;
		EXPECT_EQ(std::string(ex.location()), "[MeasuredData::readGeometry]  ");
		// In the last two cases the bad line belongs to "A" itself, yet the width read before it
		// stays.
		EXPECT_EQ(d.m_geometry.at("A").m_width[0], 1) << c.text;
	}
}


// The text form is kept as lines, not interpreted: the binary form (experiments and specimens)
// does not change, and the lines are written back as the section.
TEST_F(MM_MeasuredData, TextFormKeepsTheSectionLines) {
	MeasuredData d = sample();
	const std::string bytes = binaryOf(d);
	d.read(std::string("SPECIMEN = X\n\tWIDTH_0 = 1 \n"));
	// Tabs and trailing blanks are kept, and the final line break adds no empty line.
	EXPECT_EQ(d.m_sectionLines, (std::vector<std::string>{ "SPECIMEN = X", "\tWIDTH_0 = 1 " }));
	d.read(std::vector<std::string>{ "  anything", "    at all" });
	EXPECT_EQ(d.m_sectionLines, (std::vector<std::string>{ "  anything", "    at all" })) << "replaced, not added";
	EXPECT_EQ(binaryOf(d), bytes);
	EXPECT_EQ(d.m_geometry.count("X"), 0u);
	std::ostringstream out;
	d.write(out, 0, MM::MD_NONE, false);
	EXPECT_EQ(out.str(), "\n[MEASURED_DATA]\n  anything\n    at all\n");
	std::ostringstream indented;
	d.write(indented, 4, MM::MD_U, true);
	// The indent of 4 moves the heading only; the stored lines keep their own leading blanks.
	EXPECT_EQ(indented.str(), "\n    [MEASURED_DATA]\n  anything\n    at all\n");

	d.clear();
	EXPECT_TRUE(d.m_sectionLines.empty());
	std::ostringstream none;
	d.write(none, 0, MM::MD_NONE, true);
	// Without lines not even the heading is written.
	EXPECT_EQ(none.str(), "");
}
