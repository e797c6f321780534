/*
 * Checks the binary form of output files at byte level, for the current generation and for an
 * older one that carries its geometry inside the file. Tests either write a file through
 * RESFILE::ResFile and compare its bytes with a layout put together by hand, or place altered or
 * cut bytes on disk and read those. Reading takes the header and the time points and can leave
 * rows on disk, which data() fetches on request. Failures are compared as a stack of texts with
 * the innermost cause in front and the context added by the callers behind it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "GeoFileTestUtils.h"
#include "ResFileTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<double> Doubles;
typedef std::vector<std::string> Texts;

/*! A string with terminating zero byte as the older generation stores it. */
std::string termString(const std::string & s) {
	// The stored length counts the zero byte: "C" becomes the number 2 followed by 'C' and '\0', 6
	// bytes in all. test::binString() differs in this, as "C" takes 4 + 1 = 5 bytes there.
	return test::u32(static_cast<std::uint32_t>(s.size() + 1)) + s + std::string(1, '\0');
}

std::string i32(std::int32_t v) { return test::bytesOf(v); }

/*! A 40-byte element record of the older generation. */
std::string element40(unsigned int n, double x, double y, unsigned int i, unsigned int j, unsigned int material) {
	// 4 + 4 + 8 + 8 + 4 + 4 + 4 + 4 = 40 bytes. The zero word behind n puts x at byte 8, the one
	// behind the material brings the record up to 40.
	return test::u32(n) + test::u32(0) + test::f64(x) + test::f64(y) + test::u32(i) + test::u32(j)
		   + test::u32(material) + test::u32(0);
}

/*! A binary output file of the older generation: two elements in grid columns 0 and 1 with
	material IDs 8 and 9 (materials 3 and 8 exist), the element numbers 0 and 1, 'tag' as end
	tag, and two records. 'sizeDelta' falsifies the stored geometry section size.
*/
std::string olderBinaryFile(const std::string & tag, int sizeDelta = 0) {
	// The text has 30 characters, so 10 zero bytes fill the head up to its fixed width of 40.
	std::string head = "Hygrion 5 Output file - binary";
	head.resize(40, '\0');
	// The element centres follow from the x widths 0.2 and 0.1: 0.2 / 2 = 0.1 and 0.2 + 0.1 / 2 =
	// 0.25. The records hold no z, so the reader has to derive it from the grid. Material 9 is
	// left out of the table on purpose, to see how a dangling ID is treated.
	const std::string geometry = test::u32(2) + test::u32(3) + test::u32(0xFF0000FFu) + test::binString("Brick")
		+ test::u32(8) + test::u32(0xFF00FF00u) + test::binString("Insulation")
		+ test::binDoubles({0.2, 0.1}) + test::binDoubles({1}) + test::binDoubles({1})
		+ test::u32(2) + element40(0, 0.1, 0.5, 0, 0, 8) + element40(1, 0.25, 0.5, 1, 0, 9)
		+ test::u32(0);
	// The geometry size stands in front of the geometry, so the section is built first. The sum
	// with sizeDelta is formed as a signed number, which lets a negative delta work too. The two
	// records at the end hold the time in hours and two values each, 24 bytes per record.
	return head + test::u32(0) + termString("wall.d5p") + i32(1046685600) + termString("Temperature")
		+ test::u32(0) + test::u32(0) + termString("C") + termString("h")
		+ test::u32(static_cast<std::uint32_t>(static_cast<int>(geometry.size()) + sizeDelta)) + geometry
		+ test::u32(2) + test::u32(0) + test::u32(1) + termString(tag)
		+ test::f64(0) + test::f64(20) + test::f64(21) + test::f64(1) + test::f64(20.5) + test::f64(21.5);
}

// GoogleTest builds a new fixture object for each test, so m_rf starts without data and m_messages
// holds only what the running test caused.
class ResFileBinary : public test::TempDirTest {
protected:
	RESFILE::ResFile		m_rf;
	test::MessageCapture	m_messages;
};

} // namespace


// The header is laid out field by field from the file layout; the creation time (bytes 50 to
// 57) lies between the clock readings before and after writing.
TEST_F(ResFileBinary, WrittenFileIsTheDocumentedLayoutAndReadsBack) {
	const std::int64_t before = std::time(nullptr);
	test::writeFieldFile(fileName("a.h6b"), true, {0, 7200}, {{20, 20.5}, {21, 22}});
	const std::int64_t after = std::time(nullptr);
	const std::string bytes = test::readFile(fileName("a.h6b").str());

	// The fixed part takes 8 + 5 * 4 = 28 bytes: the head, two numbers for the version, then at
	// byte 16 the data section offset, at byte 20 the values per time point and at byte 24 the
	// type. Two strings of 4 + 5 bytes and the 4-byte geometry hash bring it to 50, where the
	// creation time starts.
	std::string header = std::string("H6OBRLZ!") + test::u32(7) + test::u32(0)
		+ test::u32(122) + test::u32(2) + test::u32(0)
		+ test::binString("p.h6p") + test::binString("a.g6a") + test::u32(123);
	ASSERT_EQ(header.size(), 50u);
	std::int64_t created = 0;
	// Has to stand before the memcpy, which would read past the end of a shorter file.
	ASSERT_GE(bytes.size(), 58u);
	std::memcpy(&created, bytes.data() + 50, 8);
	EXPECT_GE(created, before);
	EXPECT_LE(created, after);
	// From byte 58 on: 2 * (4 + 11) for the quantity and its keyword, 2 * 4, 2 * (4 + 1) for the
	// units, 4 for the start year and 3 * 4 for the count and the two numbers, so 58 + 30 + 8 + 10
	// + 4 + 12 = 122. This is also the offset stored at byte 16.
	header += test::bytesOf(created) + test::binString("Temperature") + test::binString("Temperature")
		+ test::u32(0) + test::u32(0) + test::binString("C") + test::binString("h") + i32(2020)
		+ test::u32(2) + test::u32(0) + test::u32(1);
	ASSERT_EQ(header.size(), 122u);
	// 7200 s are 2 h
	EXPECT_EQ(bytes, header + test::f64(0) + test::f64(20) + test::f64(20.5) + test::f64(2) + test::f64(21)
					 + test::f64(22));

	m_rf.read(fileName("a.h6b"), false, nullptr);
	EXPECT_TRUE(m_rf.m_isBinary);
	EXPECT_EQ(m_rf.m_majorFileVersion, 7u);
	EXPECT_EQ(m_rf.m_createdTime, created);
	EXPECT_EQ(m_rf.m_type, RESFILE::ResFile::FIELD);
	EXPECT_EQ(m_rf.m_projectFileName, "p.h6p");
	EXPECT_EQ(m_rf.m_geoFileName.str(), "a.g6a");
	EXPECT_EQ(m_rf.m_geoFileHash, 123u);
	EXPECT_EQ(m_rf.m_quantity, "Temperature");
	EXPECT_EQ(m_rf.m_quantityKeyword, "Temperature");
	EXPECT_EQ(m_rf.m_valueUnit, "C");
	EXPECT_EQ(m_rf.m_timeUnit, "h");
	EXPECT_EQ(m_rf.m_startYear, 2020);
	EXPECT_EQ(m_rf.m_nums, (std::vector<unsigned int>{0, 1}));
	EXPECT_EQ(m_rf.m_dataSectionOffset, 122u);
	// 122 bytes of header and two records of 8 + 2 * 8 = 24 bytes.
	EXPECT_EQ(m_rf.m_fileSize, 170u);
	EXPECT_EQ(m_rf.m_timepoints, (Doubles{0, 7200}));
	// Must be checked before data(1) is called: read() has left this row on disk, and data(1)
	// loads it.
	EXPECT_TRUE(m_rf.m_values[1].empty());
	EXPECT_EQ(Doubles(m_rf.data(1), m_rf.data(1) + 2), (Doubles{21, 22}));
}


TEST_F(ResFileBinary, ReferenceOutputStoresOneValuePerNumber) {
	RESFILE::ResFile rf;
	test::fieldHeader(rf, fileName("r.h6b"), true);
	rf.m_type = RESFILE::ResFile::REFERENCE;
	rf.m_spaceType = RESFILE::ResFile::SPACE_MEAN;
	rf.m_quantity = "T|RH";
	// An empty string still takes the 4 bytes of its length. The same holds for the geometry file
	// name cleared next, and both show up as a lone 4 in the sum below.
	rf.m_quantityKeyword.clear();
	rf.m_geoFileName.clear();
	rf.writeHeader();
	const Doubles values = {20, 0.5};
	rf.appendData(3600, values.data());
	rf.close();
	const std::string bytes = test::readFile(fileName("r.h6b").str());
	// 28 + (4+5) + 4 + 4 + 8 + (4+4) + 4 + 4 + 4 + (4+1) + (4+1) + 4 + 4 + 2*4 = 99
	EXPECT_EQ(bytes.substr(16, 12), test::u32(99) + test::u32(2) + test::u32(2));
	EXPECT_EQ(bytes.size(), 99u + 24u);
	EXPECT_EQ(bytes.substr(99), test::f64(1) + test::f64(20) + test::f64(0.5));
	m_rf.read(fileName("r.h6b"), false, nullptr);
	EXPECT_EQ(m_rf.m_nValues, 2u);
	EXPECT_EQ(m_rf.m_dataFormat, RESFILE::ResFile::DF_2D);
	EXPECT_EQ(m_rf.m_quantity, "T|RH");
	EXPECT_FALSE(m_rf.m_geoFileName.isValid());
}


TEST_F(ResFileBinary, HeaderWithoutNumbersAndFileWithoutRecords) {
	RESFILE::ResFile rf;
	test::fieldHeader(rf, fileName("e.h6b"), true);
	rf.m_nums.clear();
	rf.writeHeader();
	rf.close();
	const std::string bytes = test::readFile(fileName("e.h6b").str());
	// The count of the numbers is the last header field. With a count of 0 nothing follows it, and
	// the data section offset equals the file size.
	EXPECT_EQ(bytes.substr(bytes.size() - 4), test::u32(0));
	EXPECT_EQ(bytes.substr(16, 4), test::u32(static_cast<std::uint32_t>(bytes.size())));

	// Both values of the second argument are tried, since a data section of zero bytes must give
	// an empty list of time points either way. Only the request for values fails.
	m_rf.read(fileName("e.h6b"), true, nullptr);
	EXPECT_EQ(m_rf.m_dataSectionOffset, bytes.size());
	EXPECT_TRUE(m_rf.m_timepoints.empty());
	m_rf.read(fileName("e.h6b"), false, nullptr);
	EXPECT_TRUE(m_rf.m_timepoints.empty());
	EXPECT_EQ(test::exceptionText([&] { m_rf.dataVector(); }), "No data in output file.");
}


TEST_F(ResFileBinary, ValuesAreFetchedFromTheirRecord) {
	RESFILE::ResFile rf;
	test::fieldHeader(rf, fileName("v.h6b"), true);
	rf.m_nums = {0, 1, 2};
	rf.writeHeader();
	for (int i = 0; i < 4; ++i) {
		const Doubles values = {10.0 * i, 10.0 * i + 1, 10.0 * i + 2};
		rf.appendData(3600.0 * i, values.data());
	}
	rf.close();
	// records of 8 + 3*8 = 32 bytes; the first value of time point 2 lies at offset + 2*32 + 8
	std::string bytes = test::readFile(fileName("v.h6b").str());
	// The offset is taken from bytes 16 to 19 of the file itself, so the test does not depend on
	// how long the strings in the header are.
	std::uint32_t offset = 0;
	std::memcpy(&offset, bytes.data() + 16, 4);
	ASSERT_EQ(bytes.size(), offset + 4 * 32u);
	// The value written was 20. Finding -7.25 afterwards proves that data() reads from the right
	// place in the file, and the neighbours 21 and 22 prove that nothing is shifted.
	bytes.replace(offset + 2 * 32 + 8, 8, test::f64(-7.25));
	test::writeFile(fileName("v.h6b").str(), bytes);

	m_rf.read(fileName("v.h6b"), false, nullptr);
	EXPECT_EQ(m_rf.m_timepoints, (Doubles{0, 3600, 7200, 10800}));
	EXPECT_EQ(Doubles(m_rf.data(2), m_rf.data(2) + 3), (Doubles{-7.25, 21, 22}));
	EXPECT_EQ(Doubles(m_rf.data(3), m_rf.data(3) + 3), (Doubles{30, 31, 32}));
	// a file that went missing after reading: unloaded rows cannot be fetched
	std::remove(fileName("v.h6b").str().c_str());
	std::string where;
	// Row 1 has not been asked for so far, so data() has to open the file again and fails. Row 2
	// was loaded above and is served from memory.
	EXPECT_EQ(test::exceptionText([&] { m_rf.data(1); }, &where), "Cannot open output file for reading.");
	EXPECT_EQ(where, "[ResFile::data]");
	EXPECT_EQ(Doubles(m_rf.data(2), m_rf.data(2) + 3), (Doubles{-7.25, 21, 22}));	// loaded rows stay
}


TEST_F(ResFileBinary, StoredValueCountMustMatchTheHeader) {
	test::writeFieldFile(fileName("n.h6b"), true, {0}, {{20, 20.5}});
	std::string bytes = test::readFile(fileName("n.h6b").str());
	// Byte 20 holds the values per time point. The header lists two numbers, so a stored 3
	// contradicts the 2 that the reader computes from them.
	bytes.replace(20, 4, test::u32(3));
	const KOR::Path path = writeFile("n.h6b", bytes);
	const Texts expected = {
		"Number of values in data section 3  defined at header start does not match number of values computed from "
		"INDICES and SPACE_TYPE = 2.",
		"Error reading binary header.", "Error on reading binary header from file.",
		"Error reading ResFile file '<path>'"};
	std::ifstream in;
	EXPECT_EQ(test::stackWithPath([&] { m_rf.openAndReadHeader(path, in, nullptr); }, path.str()), expected);
	// read() adds its own line around the failure of openAndReadHeader(), which is why the same
	// text stands twice at the end.
	Texts withRead = expected;
	withRead.push_back("Error reading ResFile file '<path>'");
	EXPECT_EQ(test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str()), withRead);
	// After a failed read the object names no file, so it cannot be taken for one that holds the
	// data of this path.
	EXPECT_FALSE(m_rf.m_filename.isValid());

	// a wrong data section offset
	bytes.replace(20, 4, test::u32(2));
	// The value count is put right first, so that the offset is the only fault left: 121 is stored
	// while the header ends at byte 122.
	bytes.replace(16, 4, test::u32(121));
	writeFile("n.h6b", bytes);
	EXPECT_EQ(test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str()).front(),
			  "Data section offset defined at header start does not match file offset after reading header section.");
}


// A file without the head of an output file is refused with what it holds instead.
TEST_F(ResFileBinary, UnrecognisedFiles) {
	const std::string heads = "(\"H6OARLZ!\" for text, \"H6OBRLZ!\" for binary output files).";
	// Contents with a zero byte are built with an explicit length, because a std::string made from
	// the literal alone would end at that byte. The reason quotes just the first line of a text,
	// without its line end: "Results\r\nof the wall" is reported as 'Results'. A file of 4 bytes
	// that match the start of a head counts as cut short, not as a foreign format.
	const struct {
		std::string	content;
		std::string	reason;
	} cases[] = {
		{ std::string(100, '\0'), "The file begins with binary data, not with the head of an output file " + heads },
		{ "H6OB", "The file ends inside the head of an output file." },
		{ "", "The file is empty." },
		{ "Hygrion 4 Output file - binary", "The file begins with the text 'Hygrion 4 Output file - binary', not with "
											"the head of an output file " + heads },
		{ "Results\r\nof the wall", "The file begins with the text 'Results', not with the head of an output file " + heads },
		// text but for a zero byte in its first line, the head's letters among them: line and column
		{ std::string("H6O\0RLZ!  007.000\nTYPE                     = FIELD\n", 45), "Zero byte in file '<path>', line 1, "
		  "column 4: no text holds one, the file is damaged or is no text file." },
		{ std::string("\0H6OARLZ!  007.000\n", 19), "Zero byte in file '<path>', line 1, column 1: no text holds "
		  "one, the file is damaged or is no text file." },
		{ std::string("Res\0lts\nof the wall\n", 20), "Zero byte in file '<path>', line 1, column 4: no text holds one, "
		  "the file is damaged or is no text file." },
		// a zero byte beside other binary bytes is binary data
		{ std::string("H6O\0\x01\x02RLZ!", 10), "The file begins with binary data, not with the head of an output file "
		  + heads },
	};
	for (const auto & c : cases) {
		const KOR::Path path = writeFile("z.h6b", c.content);
		EXPECT_EQ(test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str()),
				  (Texts{c.reason, "File format not recognized!", "Error reading ResFile file '<path>'",
						 "Error reading ResFile file '<path>'"}));
	}
	EXPECT_EQ(test::stackTexts([&] { m_rf.read(fileName("missing.h6b"), false, nullptr); }).front(),
			  "File '" + fileName("missing.h6b").str() + "' doesn't exist.");
	EXPECT_EQ(test::stackTexts([&] { m_rf.read(KOR::Path(), false, nullptr); }).front(),
			  "No filename or invalid file path given.");
}


TEST_F(ResFileBinary, TruncatedHeaderFailsAtEveryLength) {
	test::writeFieldFile(fileName("t.h6b"), true, {}, {});
	const std::string bytes = test::readFile(fileName("t.h6b").str());
	ASSERT_EQ(bytes.size(), 122u);
	// 16 bytes keep the head and the two version numbers, so the file is still taken for a binary
	// output file and the failure comes from the header reader. The full 122 bytes are left out,
	// since they form a valid file without records.
	for (std::size_t n = 16; n < bytes.size(); ++n) {
		SCOPED_TRACE(n);
		const KOR::Path path = writeFile("cut.h6b", bytes.substr(0, n));
		const Texts stack = test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str());
		// Four outer texts are fixed, and at least one more in front of them must name the cause,
		// which varies with the length.
		ASSERT_GE(stack.size(), 5u);
		EXPECT_EQ(Texts(stack.end() - 4, stack.end()),
				  (Texts{"Error reading binary header.", "Error on reading binary header from file.",
						 "Error reading ResFile file '<path>'", "Error reading ResFile file '<path>'"}));
	}
	// inside fixed-width fields the field is named
	const KOR::Path path = writeFile("cut.h6b", bytes.substr(0, 26));
	EXPECT_EQ(test::stackTexts([&] { m_rf.read(path, false, nullptr); }).front(), "Error reading TYPE property in header.");
	writeFile("cut.h6b", bytes.substr(0, 43));
	EXPECT_EQ(test::stackTexts([&] { m_rf.read(path, false, nullptr); }).front(),
			  "Error reading GEO_FILE property in header: String length exceeds data left in input stream!");
}


// A last record written in part (records of 8 + 2 x 8 bytes): the file is refused, naming the
// time of that record when its 8 bytes of time are there, else the last complete one; a
// continued run reads the complete records before it.
TEST_F(ResFileBinary, RecordWrittenInPart) {
	test::writeFieldFile(fileName("p.h6b"), true, {0, 3600, 7200}, {{1, 2}, {3, 4}, {5, 6}});
	const std::string bytes = test::readFile(fileName("p.h6b").str());
	struct Case {
		// Of the 24 bytes of the last record, a cut of 16 leaves exactly the 8 bytes of its time
		// and a cut of 17 leaves 7, so the message changes between the two. A cut of 24 would
		// remove the whole record and leave a valid file.
		std::size_t	cut;		// bytes missing at the end
		const char *time;
	};
	// cut inside the values and inside the time of the last record
	const Case cases[] = { { 1, "2 h" }, { 16, "2 h" }, { 17, "> 1 h" }, { 23, "> 1 h" } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.cut);
		const KOR::Path path = writeFile("p.h6b", bytes.substr(0, bytes.size() - c.cut));
		for (bool positions : {false, true}) {
			SCOPED_TRACE(positions ? "row positions" : "read");
			RESFILE::ResFile rf;
			// read() and readRowPositions() must judge an incomplete row alike, so the same checks
			// run through both.
			const auto readFile = [&](RESFILE::ResFile::IncompleteRow incomplete) {
				if (positions)
					rf.readRowPositions(path, nullptr, incomplete);
				else
					rf.read(path, false, nullptr, incomplete);
			};
			EXPECT_EQ(test::stackWithPath([&] { readFile(RESFILE::ResFile::REFUSE_INCOMPLETE_ROW); }, path.str()),
					  (std::vector<std::string>{std::string("Output file '<path>' ends inside a row at time ") + c.time
												+ ".", "Error reading ResFile file '<path>'"}));
			// The object that has just refused the file is used again, so a refusal must not keep
			// it from reading the same file in the other mode.
			readFile(RESFILE::ResFile::SKIP_INCOMPLETE_ROW);
			EXPECT_EQ(rf.m_timepoints, (Doubles{0, 3600}));
			EXPECT_EQ(Doubles(rf.data(1), rf.data(1) + 2), (Doubles{3, 4}));
		}
	}
	// the first record cut: no time is known; the header alone is a file without rows
	const std::size_t firstRecord = bytes.size() - 3 * 24;
	const KOR::Path path = writeFile("p.h6b", bytes.substr(0, firstRecord + 5));
	EXPECT_EQ(test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str()).front(),
			  "Output file '<path>' ends inside a row at time unknown.");
	writeFile("p.h6b", bytes.substr(0, firstRecord));
	m_rf.read(path, false, nullptr);
	EXPECT_TRUE(m_rf.m_timepoints.empty());
}


TEST_F(ResFileBinary, OlderGenerationWithEmbeddedGeometry) {
	const KOR::Path path = writeFile("old.out", olderBinaryFile("HDR_END"));
	m_rf.read(path, false, nullptr);
	EXPECT_EQ(m_rf.m_majorFileVersion, 5u);
	EXPECT_TRUE(m_rf.m_isBinary);
	EXPECT_EQ(m_rf.m_projectFileName, "wall.d5p");
	EXPECT_EQ(m_rf.m_createdTime, 1046685600);
	EXPECT_EQ(m_rf.m_quantity, "Temperature");
	// The older layout has one quantity string and no name or hash of a geometry file, so these
	// members stay empty or 0 and the geometry is held in m_geometry.
	EXPECT_TRUE(m_rf.m_quantityKeyword.empty());
	EXPECT_FALSE(m_rf.m_geoFileName.isValid());
	EXPECT_EQ(m_rf.m_geoFileHash, 0u);
	EXPECT_EQ(m_rf.m_valueUnit, "C");
	EXPECT_EQ(m_rf.m_nums, (std::vector<unsigned int>{0, 1}));
	ASSERT_TRUE(m_rf.m_geometry != nullptr);
	const RESFILE::GeoFile & geo = *m_rf.m_geometry;
	ASSERT_EQ(geo.m_elements.size(), 2u);
	EXPECT_EQ(geo.m_materials[1].name, "Insulation");
	// half the z width
	EXPECT_EQ(geo.m_elements[1].z, 0.5);
	// materialIndex is a position in the material table, not an ID. ID 8 is the second entry and
	// gives 1. ID 9 is not found, so the element falls back to index 0 and one warning is raised,
	// while reading goes on.
	EXPECT_EQ(geo.m_elements[0].materialIndex, 1u);
	EXPECT_EQ(geo.m_elements[1].materialIndex, 0u);
	ASSERT_EQ(m_messages.count(KOR::MSG_WARNING), 1u);
	EXPECT_EQ(m_messages.m_entries.back().text, "Error in geometry data, element #1 references material with ID #9, "
												"which does not exist in materials table.\n");
	EXPECT_EQ(m_rf.m_dataFormat, RESFILE::ResFile::DF_3D);
	// The records store 0 and 1 in the file's time unit "h"; time points are held in seconds.
	EXPECT_EQ(m_rf.m_timepoints, (Doubles{0, 3600}));
	EXPECT_EQ(Doubles(m_rf.data(1), m_rf.data(1) + 2), (Doubles{20.5, 21.5}));
}


TEST_F(ResFileBinary, OlderGenerationHeaderChecks) {
	struct Case { std::string bytes; std::string first; };
	// The end tag must match as a whole: one letter less and one more are both refused. The file
	// cut to 100 bytes ends in the geometry section size, which starts at 40 + 4 + 13 + 4 + 16 + 8
	// + 6 + 6 = 97 and so has 3 of its 4 bytes.
	const std::vector<Case> cases = {
		{olderBinaryFile("HDR_EN"), "Binary header data corrupt!"},
		{olderBinaryFile("HDR_END_"), "Binary header data corrupt!"},
		{olderBinaryFile("HDR_END", 4), "[ResFile::readBinaryHeader]  Size mismatch in geometry section!"},
		{olderBinaryFile("HDR_END").substr(0, 100), "Error reading geometry section size property in header."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.first);
		const KOR::Path path = writeFile("old.out", c.bytes);
		const Texts stack = test::stackWithPath([&] { m_rf.read(path, false, nullptr); }, path.str());
		ASSERT_GE(stack.size(), 4u);
		EXPECT_EQ(stack.front(), c.first);
		EXPECT_EQ(Texts(stack.end() - 4, stack.end()),
				  (Texts{"Error reading binary header (pre V6 version).", "Error on reading binary header from file.",
						 "Error reading ResFile file '<path>'", "Error reading ResFile file '<path>'"}));
	}
}
