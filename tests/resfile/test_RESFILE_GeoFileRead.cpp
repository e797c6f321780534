/*
 * Feeds hand-made text and binary geometry files to the reader and checks the tables, the derived
 * grid values and the error messages that come out. The helpers build the bytes of a file, the
 * fixture writes them to a temporary directory and reads them back into one shared geometry
 * object, and the tests compare that object or the stack of messages. Because the object is shared
 * within a test, a later read must fully replace what an earlier one left. Two tests bypass the
 * file and call the parsers directly, after setting the version the parsers depend on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Constants.h>

#include <RESFILE_GeoFile.h>

#include "GeoFileTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

const std::string THREE_LAYERS_TEXT = HYGRION_TEST_DATA_DIR "/resfile/three_layers.g6a";

// gtest builds a new fixture object for each test, so m_geo carries state from one read to the
// next inside a test but not into another test.
class GeoFileRead : public test::TempDirTest {
protected:
	/*! Writes the bytes as 'name' and reads them into m_geo; returns the path. */
	std::string read(const std::string & name, const std::string & bytes) {
		const KOR::Path path = writeFile(name, bytes);
		m_geo.read(path, nullptr);
		return path.str();
	}

	/*! The message stack of reading the bytes as 'name', with the path put in for "<path>". */
	std::vector<std::string> readErrors(const std::string & name, const std::string & bytes) {
		const KOR::Path path = writeFile(name, bytes);
		// The texts run from the innermost cause to the outermost message, so expected lists start
		// with the specific error and end with the one naming the file.
		std::vector<std::string> stack = test::stackTexts([&] { m_geo.read(path, nullptr); });
		for (std::string & s : stack) {
			// The temporary path differs between runs, so it is replaced to let the expectations
			// be plain literals. Just the first occurrence in each text is replaced.
			const std::size_t pos = s.find(path.str());
			if (pos != std::string::npos)
				s.replace(pos, path.str().size(), "<path>");
		}
		return stack;
	}

	RESFILE::GeoFile		m_geo;
	test::MessageCapture	m_messages;
};

typedef std::vector<double> Doubles;
typedef std::vector<std::string> Texts;

void expectDoubles(const Doubles & actual, const Doubles & expected) {
	// A failed ASSERT leaves this helper but not the calling test. It is needed here because the
	// loop indexes both vectors up to the expected size.
	ASSERT_EQ(actual.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_DOUBLE_EQ(actual[i], expected[i]) << "index " << i;
}

// Element and Side share the columns n, x, y, z, i, j and k but name their last column
// differently, so the caller passes that one as a pointer to member. Values are compared exactly,
// so the text form must bring back the same doubles as the binary form.
template <typename Row>
void expectSameRows(const std::vector<Row> & a, const std::vector<Row> & b, unsigned int Row::*last) {
	ASSERT_EQ(a.size(), b.size());
	for (std::size_t r = 0; r < a.size(); ++r) {
		SCOPED_TRACE(r);
		EXPECT_EQ(a[r].n, b[r].n);
		EXPECT_EQ(a[r].x, b[r].x);
		EXPECT_EQ(a[r].y, b[r].y);
		EXPECT_EQ(a[r].z, b[r].z);
		EXPECT_EQ(a[r].i, b[r].i);
		EXPECT_EQ(a[r].j, b[r].j);
		EXPECT_EQ(a[r].k, b[r].k);
		EXPECT_EQ(a[r].*last, b[r].*last);
	}
}

/*! A text geometry file: head of the given version, then the text. */
std::string textFile(const std::string & version, const std::string & tables) {
	return "H6GARLZ! " + version + "\n" + tables;
}

/*! A binary geometry of one material "M" (ID 1), the widths, and the records. */
std::string binaryFile(unsigned int major, const Doubles & x, const Doubles & y, const Doubles & z,
					   const std::string & elements, const std::string & sides)
{
	// The order of the pieces is the order in which the reader consumes them: head, material
	// count, ID, colour, name, three width vectors, elements, sides. The last two are appended as
	// given and must bring their own leading count: u32(0) is an empty table, while an empty
	// string ends the file before the count.
	return test::binaryHead(major) + test::u32(1) + test::u32(1) + test::u32(0xFF000000u) + test::binString("M")
		   + test::binDoubles(x) + test::binDoubles(y) + test::binDoubles(z) + elements + sides;
}

} // namespace


TEST_F(GeoFileRead, BothFormsGiveBackTheWrittenTables) {
	const RESFILE::GeoFile original = test::threeLayers();
	for (bool binary : {false, true}) {
		SCOPED_TRACE(binary);
		RESFILE::GeoFile geo = original;
		geo.m_isBinary = binary;
		geo.m_filename = fileName(binary ? "g.g6b" : "g.g6a");
		geo.write(nullptr);
		// The flag starts out wrong on purpose, so the check after the read shows that the reader
		// sets it from the file's content.
		m_geo.m_isBinary = !binary;
		m_geo.read(geo.m_filename, nullptr);
		EXPECT_EQ(m_geo.m_isBinary, binary);
		EXPECT_EQ(m_geo.m_majorFileVersion, 7u);
		// Reading does not take over the path it was given; the file name of the object stays
		// unset.
		EXPECT_FALSE(m_geo.m_filename.isValid());
		ASSERT_EQ(m_geo.m_materials.size(), 2u);
		EXPECT_EQ(m_geo.m_materials[0].ID, 1u);
		EXPECT_EQ(m_geo.m_materials[0].color.toQRgb(), 0xFF804020u);
		EXPECT_EQ(m_geo.m_materials[0].name, "Brick");
		EXPECT_EQ(m_geo.m_materials[1].ID, 7u);
		EXPECT_EQ(m_geo.m_materials[1].color.toQRgb(), 0xFFFFFFFFu);
		EXPECT_EQ(m_geo.m_materials[1].name, "Insulation board");
		EXPECT_EQ(m_geo.m_grid.xWidths, original.m_grid.xWidths);
		EXPECT_EQ(m_geo.m_grid.yWidths, original.m_grid.yWidths);
		EXPECT_EQ(m_geo.m_grid.zWidths, original.m_grid.zWidths);
		expectDoubles(m_geo.m_grid.xCoords, {0, 0.25, 0.75, 1});
		expectDoubles(m_geo.m_grid.xCenters, {0.125, 0.5, 0.875});
		expectDoubles(m_geo.m_grid.yCoords, {0, 1});
		expectDoubles(m_geo.m_grid.yCenters, {0.5});
		// With the single width 1 the text form counts from the depth 1 down to 0 and the binary
		// form from 0 up to 1. The centre 0.5 is the same for both.
		expectDoubles(m_geo.m_grid.zCoords, binary ? Doubles{0, 1} : Doubles{1, 0});
		expectDoubles(m_geo.m_grid.zCenters, {0.5});
		EXPECT_EQ(m_geo.m_grid.constructionType, 0u);
		expectSameRows(m_geo.m_elements, original.m_elements, &RESFILE::GeoFile::Element::materialIndex);
		expectSameRows(m_geo.m_sides, original.m_sides, &RESFILE::GeoFile::Side::orientation);
		// construction lines in m: boundaries at x = 0 and 1, material lines at 0.25 and 0.75
		ASSERT_EQ(m_geo.m_constructionLines.m_verticalLines.size(), 2u);
		// The exact comparison works because 0.25 + 0.5 has no rounding error in binary floating
		// point.
		EXPECT_EQ(m_geo.m_constructionLines.m_verticalLines[1].position, 0.75);
		EXPECT_EQ(m_geo.m_constructionLines.m_verticalBoundaryLines.size(), 2u);
	}
}

TEST_F(GeoFileRead, Progress) {
	test::NotificationRecorder text;
	m_geo.read(KOR::Path(THREE_LAYERS_TEXT), &text);
	// Guards the call of back(), which is undefined on an empty vector.
	ASSERT_FALSE(text.m_fractions.empty());
	EXPECT_DOUBLE_EQ(text.m_fractions.back(), 1.0);

	test::NotificationRecorder binary;
	const KOR::Path path = writeFile("b.g6b", test::binaryHead(7) + test::threeLayersBinaryTables());
	m_geo.read(path, &binary);
	// The binary reader reports exactly once, at completion. For the text reader only the final
	// value is fixed, not the number of reports.
	EXPECT_EQ(binary.m_fractions, std::vector<double>{1.0});
}

TEST_F(GeoFileRead, ZCoordinatesRunDownInTextAndUpInBinary) {
	// widths 0.2, 0.3: text from the depth 0.5 down, binary from 0 up
	read("z.g6a", textFile("007.000", "TABLE  GRID\n1\n1\n0.2 0.3\n"));
	// From the total depth 0.5 each width is taken off in turn: 0.5 - 0.2 = 0.3, then 0.3 - 0.3 =
	// 0. The centres lie half a width below each upper bound: 0.5 - 0.1 = 0.4 and 0.3 - 0.15 =
	// 0.15.
	expectDoubles(m_geo.m_grid.zCoords, {0.5, 0.3, 0});
	expectDoubles(m_geo.m_grid.zCenters, {0.4, 0.15});
	EXPECT_EQ(m_geo.m_grid.zCoords.back(), 0.0);

	read("z.g6b", binaryFile(7, {1}, {1}, {0.2, 0.3}, test::u32(0), test::u32(0)));
	// The same widths added up from 0: 0.2, then 0.2 + 0.3 = 0.5, with centres at 0 + 0.1 and 0.2
	// + 0.15.
	expectDoubles(m_geo.m_grid.zCoords, {0, 0.2, 0.5});
	expectDoubles(m_geo.m_grid.zCenters, {0.1, 0.35});
}

TEST_F(GeoFileRead, ConstructionTypeFromTheWidths) {
	// A single z width of 0 gives type 2 whatever x and y hold, and several z widths give type 3.
	// With one positive z width the type is 1 if both x and y have more than one width, otherwise
	// 0.
	struct Case { Doubles x, y, z; unsigned int type; };
	const Case cases[] = {
		{ {0.25, 0.5, 0.25}, {1},      {1},        0 },
		{ {1},               {1, 2},   {1},        0 },
		{ {1, 2},            {1, 2},   {1},        1 },
		{ {1, 2},            {1, 2},   {0},        2 },	// rotation-symmetric
		{ {1},               {1},      {0},        2 },
		{ {1, 2},            {1, 2},   {0.2, 0.3}, 3 },
	};
	for (const Case & c : cases) {
		for (bool binary : {false, true}) {
			SCOPED_TRACE(::testing::Message() << c.x.size() << " " << c.y.size() << " " << c.z.size()
											  << (binary ? " binary" : " text"));
			RESFILE::GeoFile geo;
			geo.m_materials = { test::material(1, 0, "A") };
			geo.m_grid.xWidths = c.x;
			geo.m_grid.yWidths = c.y;
			geo.m_grid.zWidths = c.z;
			// Cell 0, 0, 0 exists in each of these grids, so the one element never lies outside
			// and the read cannot fail for that reason.
			geo.m_elements = { test::element(0, 0, 0, 0, 0, 0, 0, 0) };
			geo.m_sides = { test::side(0, 0, 0, 0, 0, 0, 0, 0) };
			geo.m_isBinary = binary;
			geo.m_filename = fileName("t");
			geo.adjustFileName();
			geo.write(nullptr);
			m_geo.read(geo.m_filename, nullptr);
			EXPECT_EQ(m_geo.m_grid.constructionType, c.type);
		}
	}
}

TEST_F(GeoFileRead, Version6TurnsTheYDirectionRound) {
	// rows j = 0, 0, 1 over y widths 0.1 0.3: version 6 stores them from the other end
	const std::string tables =
		"TABLE  MATERIALS\n1 4286595104 Brick\n"
		"TABLE  GRID\n1 2\n0.1 0.3\n1\n"
		"TABLE  ELEMENT_GEOMETRY\n0 0.5 0.05 0 0 0\n1 2 0.05 1 0 0\n2 0.5 0.25 0 1 0\n"
		"TABLE  SIDES_GEOMETRY\n0 0 0.05 0 0 0\n";
	// With two rows the element index becomes 2 - 1 - j, so j = 0, 0, 1 turns into 1, 1, 0. The
	// widths are reversed before the coordinates are summed up: 0, 0.3, 0.3 + 0.1 = 0.4.
	read("v6.g6a", textFile("006.000", tables));
	EXPECT_EQ(m_geo.m_majorFileVersion, 6u);
	EXPECT_EQ(m_geo.m_grid.yWidths, (Doubles{0.3, 0.1}));
	expectDoubles(m_geo.m_grid.yCoords, {0, 0.3, 0.4});
	expectDoubles(m_geo.m_grid.yCenters, {0.15, 0.35});
	EXPECT_EQ(m_geo.m_elements[0].j, 1u);
	EXPECT_EQ(m_geo.m_elements[1].j, 1u);
	EXPECT_EQ(m_geo.m_elements[2].j, 0u);
	EXPECT_EQ(m_geo.m_elements[2].y, 0.25);		// centres are kept
	EXPECT_EQ(m_geo.m_sides[0].j, 0u);			// sides are kept

	// The same tables under a version 7 head stay as written, so the turning depends on the
	// version in the head alone.
	read("v7.g6a", textFile("007.000", tables));
	EXPECT_EQ(m_geo.m_grid.yWidths, (Doubles{0.1, 0.3}));
	expectDoubles(m_geo.m_grid.yCoords, {0, 0.1, 0.4});
	EXPECT_EQ(m_geo.m_elements[0].j, 0u);
	EXPECT_EQ(m_geo.m_elements[2].j, 1u);

	// the same in binary form
	const std::string elements = test::u32(2) + test::record48(0, 0.5, 0.05, 0.5, 0, 0, 0, 0)
								 + test::record48(1, 0.5, 0.25, 0.5, 0, 1, 0, 0);
	// The element records are shared by both binary reads, and again just the major version
	// differs.
	read("v6.g6b", binaryFile(6, {1}, {0.1, 0.3}, {1}, elements, test::u32(0)));
	EXPECT_EQ(m_geo.m_grid.yWidths, (Doubles{0.3, 0.1}));
	EXPECT_EQ(m_geo.m_elements[0].j, 1u);
	EXPECT_EQ(m_geo.m_elements[1].j, 0u);
	read("v7.g6b", binaryFile(7, {1}, {0.1, 0.3}, {1}, elements, test::u32(0)));
	EXPECT_EQ(m_geo.m_grid.yWidths, (Doubles{0.1, 0.3}));
	EXPECT_EQ(m_geo.m_elements[0].j, 0u);
}

TEST_F(GeoFileRead, Version5RecordsOfEmbeddedTables) {
	// 40-byte records: number, reserved, x, y, i, j, material ID (element) or orientation byte
	// (side), reserved; z becomes half the first z width (0.4 / 2), k 0
	const std::string junk = test::u32(0xDEADBEEFu);
	// One material with ID 7, the widths, then a count and two element records, then a count and
	// one side record. An element record adds up to 4 + 4 + 8 + 8 + 4 + 4 + 4 + 4 = 40 bytes. In
	// the side record the orientation is a single byte 1 followed by seven filler bytes, so
	// reading it as a 32-bit number would not give 1.
	const std::string tables =
		test::u32(1) + test::u32(7) + test::u32(0xFF000000u) + test::binString("M")
		+ test::binDoubles({1, 2}) + test::binDoubles({1}) + test::binDoubles({0.4, 0.6})
		+ test::u32(2)
		+ test::u32(0) + junk + test::f64(0.5) + test::f64(0.5) + test::u32(0) + test::u32(0) + test::u32(7) + junk
		+ test::u32(1) + junk + test::f64(2.0) + test::f64(0.5) + test::u32(1) + test::u32(0) + test::u32(7) + junk
		+ test::u32(1)
		+ test::u32(0) + junk + test::f64(1.0) + test::f64(0.5) + test::u32(1) + test::u32(0)
		+ std::string("\x01\xEE\xEE\xEE\xEE\xEE\xEE\xEE", 8);
	std::istringstream in(tables);
	// The version must be set before the call, since it selects the record layout. The stream
	// holds no head to take it from, and read() refuses files of version 5.
	m_geo.m_majorFileVersion = 5;
	m_geo.readBinaryGeometryData(in);
	ASSERT_EQ(m_geo.m_elements.size(), 2u);
	const RESFILE::GeoFile::Element & e = m_geo.m_elements[1];
	EXPECT_EQ(e.n, 1u);
	EXPECT_EQ(e.x, 2.0);
	EXPECT_EQ(e.y, 0.5);
	EXPECT_EQ(e.z, 0.2);
	EXPECT_EQ(e.i, 1u);
	EXPECT_EQ(e.j, 0u);
	EXPECT_EQ(e.k, 0u);
	EXPECT_EQ(e.materialIndex, 7u);		// the ID; the output file maps it
	ASSERT_EQ(m_geo.m_sides.size(), 1u);
	EXPECT_EQ(m_geo.m_sides[0].x, 1.0);
	EXPECT_EQ(m_geo.m_sides[0].z, 0.2);
	EXPECT_EQ(m_geo.m_sides[0].i, 1u);
	EXPECT_EQ(m_geo.m_sides[0].orientation, 1u);
	// Two z widths are enough for type 3, even though y has a single one.
	EXPECT_EQ(m_geo.m_grid.constructionType, 3u);
}

TEST_F(GeoFileRead, TextLinesAndSections) {
	// A section starts only where "TABLE" stands in the first column. An unknown table name still
	// ends the section before it, so material 3 is dropped rather than added to the materials. In
	// the grid section the first three lines are taken as x, y and z.
	const std::string tables =
		"lines before the first table are ignored\n"
		"TABLE  MATERIALS\n"
		"# a comment\n"
		"\n"
		"1 4278190080 Brick  wall\n"
		"  2\t4278190080   TABLE   inside\n"			// data: does not start with T
		"TABLE  SOMETHING ELSE\n"
		"3 4278190080 ignored\n"
		"TABLE  GRID\n"
		"1\t2\n"
		"   1   \n"
		"1\n"
		"7 7 7\n"											// fourth grid line: ignored
		"ATABLE ELEMENT_GEOMETRY\n"							// grid data line beyond the third: ignored
		"  TABLE  ELEMENT_GEOMETRY\n"						// likewise
		"TABLE  ELEMENT_GEOMETRY\n"
		"0 0.5 0.5 0 0 0\n"
		"1 1.5\n"											// missing trailing fields are 0
		"TABLE  SIDES_GEOMETRY\n";
	read("lines.g6a", textFile("007.000", tables));
	ASSERT_EQ(m_geo.m_materials.size(), 2u);
	// Names are put together again from their words with single blanks, so the double blank of the
	// file is lost.
	EXPECT_EQ(m_geo.m_materials[0].name, "Brick wall");
	// 4278190080 is 0xFF000000, opaque black.
	EXPECT_EQ(m_geo.m_materials[0].color.toQRgb(), 0xFF000000u);
	EXPECT_EQ(m_geo.m_materials[1].ID, 2u);
	EXPECT_EQ(m_geo.m_materials[1].name, "TABLE inside");
	EXPECT_EQ(m_geo.m_grid.xWidths, (Doubles{1, 2}));
	EXPECT_EQ(m_geo.m_grid.yWidths, Doubles{1});
	EXPECT_EQ(m_geo.m_grid.zWidths, Doubles{1});
	ASSERT_EQ(m_geo.m_elements.size(), 2u);
	EXPECT_EQ(m_geo.m_elements[1].x, 1.5);
	EXPECT_EQ(m_geo.m_elements[1].y, 0.0);
	EXPECT_EQ(m_geo.m_elements[1].i, 0u);
	// A heading without rows is valid and leaves the table empty.
	EXPECT_TRUE(m_geo.m_sides.empty());

	// a line starting with T without "TABLE" is data of the current section
	EXPECT_EQ(readErrors("t.g6a", textFile("007.000", "TABLE  MATERIALS\nTiles 1 2\n")),
			  (Texts{"Could not convert 'Tiles' into value.", "Error on parse geometry data.", "",
					 "Error reading geometry file '<path>'."}));
}

TEST_F(GeoFileRead, MaterialColoursByVersion) {
	// QRgb (blue in the lowest byte) from version 6 on, TColor (red in the lowest byte, opaque)
	// up to version 5
	struct Case { unsigned int version; int red, blue, alpha; };
	// The value 255 sets only the lowest byte. As QRgb this is full blue with alpha 0; as TColor
	// it is full red, and the alpha is forced to 255.
	const Case cases[] = { {7, 0, 255, 0}, {6, 0, 255, 0}, {5, 255, 0, 255}, {0, 255, 0, 255} };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.version);
		// Clearing comes before the version is set, because the parser takes the version from the
		// object; the lines passed to it have no head.
		m_geo.clear();
		m_geo.m_majorFileVersion = c.version;
		m_geo.parseGeometryData({"TABLE  MATERIALS", "1 255 Colour"});
		ASSERT_EQ(m_geo.m_materials.size(), 1u);
		EXPECT_EQ(m_geo.m_materials[0].color.m_red, c.red);
		EXPECT_EQ(m_geo.m_materials[0].color.m_blue, c.blue);
		EXPECT_EQ(m_geo.m_materials[0].color.m_alpha, c.alpha);
	}
}

TEST_F(GeoFileRead, WidthRules) {
	// text: negative x widths are accepted, zeros are not; a first z width of 0 is allowed
	read("neg.g6a", textFile("007.000", "TABLE  GRID\n1 -0.5\n1\n0 1\n"));
	// The negative width steps back: 0 + 1 = 1, then 1 - 0.5 = 0.5. The z widths 0 and 1 give the
	// depth 1, then 1 - 0 = 1 and 1 - 1 = 0.
	expectDoubles(m_geo.m_grid.xCoords, {0, 1, 0.5});
	expectDoubles(m_geo.m_grid.zCoords, {1, 1, 0});
	// The empty text in the middle belongs to the stack of the text form and is compared like the
	// others.
	const Texts textTail = {"Error on parse geometry data.", "", "Error reading geometry file '<path>'."};
	struct TextCase { const char * grid; const char * message; };
	// A line holding just a blank or a tab still counts as the grid line of its direction. Were it
	// skipped, the next line would move up and the message would name z instead of x or y. The
	// position in the last message counts from 0: in "1 x" the x is at 2.
	const TextCase textCases[] = {
		{ "1 0\n1\n1\n",	"Zero element width in x direction" },
		{ "1\n0\n1\n",		"Zero element width in y direction" },
		{ "1\n1\n1 0\n",	"Zero element width in z direction!" },
		{ " \n1\n1\n",		"Missing element widths in x direction!" },
		{ "1\n\t\n1\n",		"Missing element widths in y direction!" },
		{ "1\n1\n \n",		"Missing element widths in z direction!" },
		{ "1 x\n1\n1\n",	"'x' at character pos #2 is not a valid number." },
	};
	for (const TextCase & c : textCases) {
		SCOPED_TRACE(c.grid);
		Texts expected = textTail;
		expected.insert(expected.begin(), c.message);
		EXPECT_EQ(readErrors("w.g6a", textFile("007.000", std::string("TABLE  GRID\n") + c.grid)), expected);
	}

	// binary: every width must be positive, but for a first z width of exactly 0
	read("rot.g6b", binaryFile(7, {1}, {1}, {0}, test::u32(0), test::u32(0)));
	EXPECT_EQ(m_geo.m_grid.constructionType, 2u);
	const Texts binaryTail = {"Error on read binary geometry data.", "Error reading binary geometry data.",
							  "Error reading geometry file '<path>'."};
	struct BinaryCase { Doubles x, y, z; const char * message; };
	// The third case shows that a zero is refused when it is not the first z width, the fourth
	// that a negative first width is refused too.
	const BinaryCase binaryCases[] = {
		{ {1, -0.5}, {1}, {1},      "Zero or negative element width in x direction" },
		{ {1},       {0}, {1},      "Zero or negative element width in y direction" },
		{ {1},       {1}, {0.2, 0}, "Zero or negative element width in z direction" },
		{ {1},       {1}, {-1},     "Zero or negative element width in z direction" },
	};
	for (const BinaryCase & c : binaryCases) {
		SCOPED_TRACE(c.message);
		Texts expected = binaryTail;
		expected.insert(expected.begin(), c.message);
		EXPECT_EQ(readErrors("w.g6b", binaryFile(7, c.x, c.y, c.z, test::u32(0), test::u32(0))), expected);
	}
}

TEST_F(GeoFileRead, CorruptFiles) {
	const std::string tail = "Error reading geometry file '<path>'.";
	const Texts binaryTail = {"Error on read binary geometry data.", "Error reading binary geometry data.", tail};
	auto binaryStack = [&](const std::string & first) {
		Texts t = binaryTail;
		t.insert(t.begin(), first);
		return t;
	};

	// The number of a row must equal its position in the table: the first element has to be 0, not
	// 5, and the second side below has to be 1, not 0.
	EXPECT_EQ(readErrors("c.g6a", textFile("007.000", "TABLE  ELEMENT_GEOMETRY\n5 0.5 0.5 0 0 0\n")),
			  (Texts{"Currupt element table!", "Error on parse geometry data.", "", tail}));
	EXPECT_EQ(readErrors("c.g6a", textFile("007.000", "TABLE  SIDES_GEOMETRY\n0 0 0 0 0 0\n0 0 0 0 0 0\n")),
			  (Texts{"Currupt sides table!", "Error on parse geometry data.", "", tail}));

	// too many materials: refused before any material is read
	EXPECT_EQ(readErrors("m.g6b", test::binaryHead(7) + test::u32(100001)),
			  binaryStack("Number of materials in materials table > 100000, binary file probably corrupt!"));
	EXPECT_TRUE(m_geo.m_materials.empty());
	// The name claims 10001 characters but just 20 follow. The maximum is checked before the
	// characters are read, so the message is about the length.
	EXPECT_EQ(readErrors("n.g6b", test::binaryHead(7) + test::u32(1) + test::u32(1) + test::u32(0)
									 + test::u32(10001) + std::string(20, 'x')),
			  (Texts{"String length exceeds given maximum!", "Error on read binary geometry data.",
					 "Error reading binary geometry data.", tail}));
	EXPECT_EQ(readErrors("x.g6b", test::binaryHead(7) + test::u32(1) + test::u32(1) + test::u32(0)
									 + test::binString("M") + test::u32(10001)),
			  binaryStack("Vector length exceeds given maximum!"));
	// element and side counts beyond the bytes left are refused before anything is allocated
	EXPECT_EQ(readErrors("e.g6b", binaryFile(7, {1}, {1}, {1}, test::u32(10000000), "")),
			  binaryStack("Vector length exceeds data left in input stream!"));
	EXPECT_EQ(readErrors("e.g6b", binaryFile(7, {1}, {1}, {1}, test::u32(10000001), "")),
			  binaryStack("Vector length exceeds given maximum!"));
	EXPECT_EQ(readErrors("s.g6b", binaryFile(7, {1}, {1}, {1}, test::u32(0), test::u32(50000000))),
			  binaryStack("Vector length exceeds data left in input stream!"));
	// Here even the count of the sides is missing, which is a plain stream error.
	EXPECT_EQ(readErrors("s.g6b", binaryFile(7, {1}, {1}, {1}, test::u32(0), "")),
			  binaryStack("Error reading from input stream!"));

	// elements outside the grid are rejected when the lines are generated
	EXPECT_EQ(readErrors("o.g6a", textFile("007.000", "TABLE  GRID\n1 1\n1\n1\nTABLE  ELEMENT_GEOMETRY\n"
															"0 0.5 0.5 0 0 0\n1 0.5 0.5 2 0 0\n")),
			  (Texts{"Element #1 lies outside the grid.", "", tail}));
	EXPECT_EQ(readErrors("o.g6b", binaryFile(7, {1}, {1}, {1}, test::u32(1) + test::record48(0, 0, 0, 0, 0, 1, 0, 0),
											 test::u32(0))),
			  (Texts{"Element #0 lies outside the grid.", "Error reading binary geometry data.", tail}));
	// ... but cells without element may hold anything
	read("i.g6b", binaryFile(7, {1}, {1}, {1}, test::u32(1) + test::record48(KOR::INVALID_ELEMENT, 0, 0, 0, 9, 9, 0, 0),
							 test::u32(0)));
	EXPECT_TRUE(m_geo.m_constructionLines.empty());
}

TEST_F(GeoFileRead, HeadsAndVersions) {
	const std::string tail = "Error reading geometry file '<path>'.";
	// Versions 5 and 8 lie just outside the accepted range of 6 to 7. The binary and the text form
	// refuse them with different wording.
	EXPECT_EQ(readErrors("v.g6b", binaryFile(5, {1}, {1}, {1}, test::u32(0), test::u32(0))),
			  (Texts{"Unknown major file version, not able to read this format!", tail}));
	EXPECT_EQ(readErrors("v.g6b", binaryFile(8, {1}, {1}, {1}, test::u32(0), test::u32(0))),
			  (Texts{"Unknown major file version, not able to read this format!", tail}));
	EXPECT_EQ(readErrors("v.g6a", textFile("008.000", "")),
			  (Texts{"Unknown file version, not able to read this format!", tail}));
	EXPECT_EQ(readErrors("v.g6a", textFile("005.000", "")),
			  (Texts{"Unknown file version, not able to read this format!", tail}));
	// The magic is checked in two parts of four characters. "H6OA" fails in the first, as does a
	// file too short to hold it; "H6GAXXXX" passes the first and fails in the second.
	EXPECT_EQ(readErrors("h.g6a", "H6OARLZ! 007.000\n"),
			  (Texts{"Invalid magic header or unknown file format.",
					 "Couldn't read magic file header, invalid or unrecognized file format.", tail}));
	EXPECT_EQ(readErrors("h.g6a", "H6"),
			  (Texts{"Invalid magic header or unknown file format.",
					 "Couldn't read magic file header, invalid or unrecognized file format.", tail}));
	EXPECT_EQ(readErrors("h.g6a", "H6GAXXXX 007.000\n"),
			  (Texts{"Wrong second magic number!",
					 "Couldn't read magic file header, invalid or unrecognized file format.", tail}));
	// an empty text file of version 6 is an empty geometry
	read("e.g6a", textFile("006.000", ""));
	EXPECT_TRUE(m_geo.m_materials.empty());
	EXPECT_EQ(m_geo.m_majorFileVersion, 6u);

	std::string where;
	// A missing file is reported by read() itself, and the location text names that method.
	EXPECT_EQ(test::exceptionText([&] { m_geo.read(fileName("missing.g6b"), nullptr); }, &where),
			  "Couldn't open geometry file '" + m_dir + "/missing.g6b'.");
	EXPECT_EQ(where, "[GeoFile::read]");
}

TEST_F(GeoFileRead, EveryTruncationIsACleanError) {
	// each shorter piece of a valid file either reads (text lines cut at a line end) or fails
	// with a KOR::Exception: no crash, no other exception
	const std::string binary = test::binaryHead(7) + test::threeLayersBinaryTables();
	// The loop stops one byte short of the full size, as the complete file would read without
	// error. Each shorter piece must throw, since the counts and fixed record sizes announce more
	// data than is left.
	for (std::size_t len = 0; len < binary.size(); ++len) {
		const KOR::Path path = writeFile("cut.g6b", binary.substr(0, len));
		EXPECT_TRUE(test::exceptionOf([&] { m_geo.read(path, nullptr); }).has_value()) << len;
	}
	const std::string text = test::readFile(THREE_LAYERS_TEXT);
	for (std::size_t len = 0; len < text.size(); ++len) {
		const KOR::Path path = writeFile("cut.g6a", text.substr(0, len));
		// No exception is demanded here, because a text cut between two lines can still be a
		// valid, smaller geometry. Any other exception type passes the handler and fails the test.
		try {
			m_geo.read(path, nullptr);
		}
		catch (KOR::Exception &) {
		}
	}
}
