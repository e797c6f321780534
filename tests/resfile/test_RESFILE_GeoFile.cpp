#include <gtest/gtest.h>

#include <cstdio>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_crypt.h>

#include <RESFILE_GeoFile.h>

#include "GeoFileTestUtils.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

const std::string THREE_LAYERS_TEXT = HYGRION_TEST_DATA_DIR "/resfile/three_layers.g6a";

const char * const SIDE_WARNING = "Missing side geometry data (no sides specified, flux outputs won't be possible).";

class GeoFileWrite : public test::TempDirTest {
protected:
	/*! threeLayers() in the given form, to be written as 'name' in the temporary directory. */
	RESFILE::GeoFile geometry(bool binary, const std::string & name) {
		RESFILE::GeoFile geo = test::threeLayers();
		geo.m_isBinary = binary;
		geo.m_filename = fileName(name);
		return geo;
	}

	test::MessageCapture	m_messages;
};

/*! A numpunct with a decimal comma and digit grouping, to show that writers ignore the locale. */
class CommaPunct : public std::numpunct<char> {
protected:
	char do_decimal_point() const override { return ','; }
	char do_thousands_sep() const override { return '.'; }
	std::string do_grouping() const override { return "\3"; }
};

} // namespace


// The fixture three_layers.g6a was written by hand from the file layout (field widths of
// every line counted); the binary bytes are laid out field by field in threeLayersBinaryTables().
TEST_F(GeoFileWrite, TextFileIsTheDocumentedLayout) {
	RESFILE::GeoFile geo = geometry(false, "three_layers.g6a");
	geo.write(nullptr);
	const std::string written = test::readFile(geo.m_filename.str());
	EXPECT_EQ(written, test::readFile(THREE_LAYERS_TEXT));
	// a few lines spelt out, as the layout names them
	EXPECT_NE(written.find("\n1          4286595104 Brick\n"), std::string::npos);
	EXPECT_NE(written.find("\n0.25 0.5 0.25 \n1 \n1\n"), std::string::npos);
	EXPECT_NE(written.find("\n0        0.125     0.5       \t 0     0     0\n"), std::string::npos);
	EXPECT_EQ(written.substr(written.size() - 52), "3        1         0.5       \t 3      0      0    \n\n");
	EXPECT_TRUE(m_messages.m_entries.empty());
	EXPECT_EQ(entries(), std::vector<std::string>{"three_layers.g6a"});
}

TEST_F(GeoFileWrite, BinaryFileIsTheDocumentedLayout) {
	RESFILE::GeoFile geo = geometry(true, "three_layers.g6b");
	geo.write(nullptr);
	const std::string written = test::readFile(geo.m_filename.str());
	EXPECT_EQ(written.size(), 461u);
	EXPECT_EQ(written, test::binaryHead(7) + test::threeLayersBinaryTables());
}

TEST_F(GeoFileWrite, ThreeDimensionalTextLines) {
	// z widths 0.2 0.3: the z line has a blank behind every width, element lines carry z and k,
	// the coordinate field of elements is 30 characters wide, that of sides (29 characters) 20
	RESFILE::GeoFile geo;
	geo.m_materials = { test::material(1, 0xFF000000u, "A") };
	geo.m_grid.xWidths = { 0.25 };
	geo.m_grid.yWidths = { 1 };
	geo.m_grid.zWidths = { 0.2, 0.3 };
	geo.m_elements = { test::element(0, 0.125, 0.5, 0.1, 0, 0, 1, 0) };
	geo.m_sides = { test::side(0, 0, 0.5, 0.1, 0, 0, 1, 2) };
	std::ostringstream out;
	geo.writeGeometryData(out, nullptr);
	EXPECT_EQ(out.str(),
			  "\nTABLE  MATERIALS\n"
			  "1          4278190080 A\n"
			  "\nTABLE  GRID\n"
			  "0.25 \n1 \n0.2 0.3 \n"
			  "\nTABLE  ELEMENT_GEOMETRY\n"
			  "0        0.125     0.5       0.1       \t 0     0     1     0\n"
			  "\nTABLE  SIDES_GEOMETRY\n"
			  "0        0         0.5       0.1      \t 0      0      1      2    \n"
			  "\n");
}

TEST_F(GeoFileWrite, NumbersIgnoreLocaleAndStreamSettings) {
	RESFILE::GeoFile geo = test::threeLayers();
	std::ostringstream out;
	out.imbue(std::locale(std::locale::classic(), new CommaPunct));
	out.setf(std::ios_base::fixed | std::ios_base::showpos | std::ios_base::right);
	out.precision(2);
	out.fill('*');
	geo.writeGeometryData(out, nullptr);
	EXPECT_EQ(out.str(), test::readFile(THREE_LAYERS_TEXT).substr(16));
	// twelve significant digits for coordinates, six for widths
	geo.m_grid.xWidths = { 1.0 / 3 };
	geo.m_elements[0].x = 1.0 / 3;
	std::ostringstream out2;
	geo.writeGeometryData(out2, nullptr);
	EXPECT_NE(out2.str().find("\n0.333333 \n"), std::string::npos);
	EXPECT_NE(out2.str().find("\n0        0.333333333333 0.5  \t 0"), std::string::npos);
}

TEST_F(GeoFileWrite, TextProgress) {
	// materials 0.1, grid 0.2; element rows m = 1, 2 of 3 give 20 + floor(40 m / 3) = 33, 46,
	// side rows m = 0..3 of 4 give 60, 70, 80, 90; each change reports the last value + 1 (in %)
	RESFILE::GeoFile geo = geometry(false, "three_layers.g6a");
	test::NotificationRecorder progress;
	geo.write(&progress);
	const std::vector<double> expected = { 0.1, 0.2, 0.21, 0.34, 0.47, 0.61, 0.71, 0.81, 1.0 };
	ASSERT_EQ(progress.m_fractions.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_DOUBLE_EQ(progress.m_fractions[i], expected[i]) << i;
	EXPECT_EQ(progress.m_plain, 0);
}

TEST_F(GeoFileWrite, TextWithoutSidesWarnsAndEndsAfterTheElements) {
	RESFILE::GeoFile geo = geometry(false, "no_sides.g6a");
	geo.m_sides.clear();
	geo.write(nullptr);
	const std::string written = test::readFile(geo.m_filename.str());
	const std::string full = test::readFile(THREE_LAYERS_TEXT);
	EXPECT_EQ(written, full.substr(0, full.find("\nTABLE  SIDES_GEOMETRY")));
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, SIDE_WARNING);
	EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(m_messages.m_entries[0].functionId, "[GeoFile::writeGeometryData]");
}

TEST_F(GeoFileWrite, MissingTablesAreRefusedAndTheOldFileStays) {
	struct Case {
		const char *					what;
		void (*spoil)(RESFILE::GeoFile &);
		bool							binary;
		const char *					message;
		const char *					where;
	};
	const Case cases[] = {
		{ "materials", [](RESFILE::GeoFile & g) { g.m_materials.clear(); }, false,
		  "Missing data in materials table.", "[GeoFile::writeGeometryData]" },
		{ "x widths", [](RESFILE::GeoFile & g) { g.m_grid.xWidths.clear(); }, false,
		  "Missing x-grid discretization data.", "[GeoFile::writeGeometryData]" },
		{ "y widths", [](RESFILE::GeoFile & g) { g.m_grid.yWidths.clear(); }, false,
		  "Missing y-grid discretization data.", "[GeoFile::writeGeometryData]" },
		{ "z widths", [](RESFILE::GeoFile & g) { g.m_grid.zWidths.clear(); }, false,
		  "Missing z-grid discretization data.", "[GeoFile::writeGeometryData]" },
		{ "elements", [](RESFILE::GeoFile & g) { g.m_elements.clear(); }, false,
		  "Missing element geometry data.", "[GeoFile::writeGeometryData]" },
		{ "materials", [](RESFILE::GeoFile & g) { g.m_materials.clear(); }, true,
		  "Missing data in materials table.", "[GeoFile::writeBinaryGeometryData]" },
		{ "x widths", [](RESFILE::GeoFile & g) { g.m_grid.xWidths.clear(); }, true,
		  "Missing x-grid discretization data.", "[GeoFile::writeBinaryGeometryData]" },
		{ "z widths", [](RESFILE::GeoFile & g) { g.m_grid.zWidths.clear(); }, true,
		  "Missing z-grid discretization data.", "[GeoFile::writeBinaryGeometryData]" },
		{ "elements", [](RESFILE::GeoFile & g) { g.m_elements.clear(); }, true,
		  "Missing element geometry data.", "[GeoFile::writeBinaryGeometryData]" },
		{ "sides", [](RESFILE::GeoFile & g) { g.m_sides.clear(); }, true,
		  "Missing side geometry data.", "[GeoFile::writeBinaryGeometryData]" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.what) + (c.binary ? " binary" : " text"));
		RESFILE::GeoFile geo = geometry(c.binary, c.binary ? "old.g6b" : "old.g6a");
		const std::string path = geo.m_filename.str();
		test::writeFile(path, "old content");
		c.spoil(geo);
		const std::list<KOR::Exception::MsgInfo> stack = test::stackOf([&] { geo.write(nullptr); });
		ASSERT_EQ(stack.size(), 2u);
		EXPECT_EQ(stack.front().m_what, c.message);
		EXPECT_EQ(stack.front().m_where, c.where);
		EXPECT_EQ(stack.back().m_what, std::string(c.binary ? "Error writing binary geometry file '"
																: "Error writing geometry file '") + path + "'.");
		EXPECT_EQ(stack.back().m_where, "[GeoFile::write]");
		EXPECT_EQ(test::readFile(path), "old content");
		EXPECT_EQ(entries().size(), 1u);	// no temporary file left
		std::remove(path.c_str());
	}
}

TEST_F(GeoFileWrite, FileNameMustCarryTheExtensionOfTheForm) {
	struct Case { bool binary; const char * name; const char * expected; };
	const Case cases[] = {
		{ true,  "geo.g6a", "geo.g6b" },
		{ true,  "geo",     "geo.g6b" },
		{ false, "geo.g6b", "geo.g6a" },
		{ false, "geo.txt", "geo.txt.g6a" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		RESFILE::GeoFile geo = geometry(c.binary, c.name);
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { geo.write(nullptr); }, &where),
				  "Invalid filename (extension) of geometry file '" + m_dir + "/" + c.name
				  + "', should have been '" + m_dir + "/" + c.expected + "'!\n");
		EXPECT_EQ(where, "[GeoFile::write]");
		EXPECT_TRUE(entries().empty());
		geo.adjustFileName();
		EXPECT_EQ(geo.m_filename.str(), m_dir + "/" + c.expected);
		geo.write(nullptr);
		EXPECT_EQ(entries(), std::vector<std::string>{c.expected});
		std::remove(geo.m_filename.str().c_str());
	}
	RESFILE::GeoFile geo;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { geo.adjustFileName(); }, &where), "Missing or invalid filename.");
	EXPECT_EQ(where, "[GeoFile::adjustFileName]");
	EXPECT_EQ(test::exceptionText([&] { geo.write(nullptr); }), "Missing or invalid filename.");
}

TEST_F(GeoFileWrite, UnwritableTarget) {
	RESFILE::GeoFile geo = geometry(true, "missing_dir/geo.g6b");
	const std::vector<std::string> stack = test::stackTexts([&] { geo.write(nullptr); });
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_NE(stack[0].find("Cannot create a temporary file beside"), std::string::npos) << stack[0];
	EXPECT_EQ(stack[1], "Couldn't open file '" + m_dir + "/missing_dir/geo.g6b'.");
	EXPECT_TRUE(entries().empty());
}


// *** Hash ***

TEST_F(GeoFileWrite, HashIsTheHashOfTheFileBehindItsHead) {
	unsigned int hashes[2] = {0, 0};
	for (bool binary : {false, true}) {
		SCOPED_TRACE(binary);
		RESFILE::GeoFile geo = geometry(binary, binary ? "h.g6b" : "h.g6a");
		geo.write(nullptr);
		const std::string bytes = test::readFile(geo.m_filename.str());
		hashes[binary] = geo.hashCode();
		EXPECT_EQ(hashes[binary], KOR::SuperFastHash(bytes.substr(16)));
		EXPECT_EQ(geo.hashCode(), hashes[binary]);
		geo.m_filename = KOR::Path("elsewhere/other.g6x");
		geo.m_constructionLines.addVerticalLine(1, 2, 3, true);
		EXPECT_EQ(geo.hashCode(), hashes[binary]);
	}
	EXPECT_NE(hashes[0], hashes[1]);

	// the text form holds a name as its words with one blank between them: other white space
	// around and between the words writes the same text, another word does not; the binary
	// form keeps the name as it is
	RESFILE::GeoFile a = test::threeLayers();
	RESFILE::GeoFile b = a;
	b.m_materials[1].name = " Insulation \t  board ";
	for (bool binary : {false, true}) {
		a.m_isBinary = b.m_isBinary = binary;
		EXPECT_EQ(a.hashCode() == b.hashCode(), !binary) << binary;
	}
	b.m_materials[1].name = "Insulation boards";
	b.m_isBinary = a.m_isBinary = false;
	EXPECT_NE(a.hashCode(), b.hashCode());
}

// The tables read back from a written file hash to the value the writer gave the file, in
// both forms, also when the text form rounds the numbers and recasts white space in names.
TEST_F(GeoFileWrite, TablesReadBackGiveTheHashOfTheFile) {
	for (bool binary : {false, true}) {
		SCOPED_TRACE(binary);
		RESFILE::GeoFile geo = geometry(binary, binary ? "r.g6b" : "r.g6a");
		geo.m_materials[0].name = "  Brick  (solid)\t";
		geo.m_materials[1].name = "";
		geo.m_grid.xWidths = {1.0 / 3, 0.5, 1.0 / 6};
		geo.m_elements[1].x = 1.0 / 3 + 0.25;
		geo.m_sides[1].x = 1.0 / 3;
		geo.write(nullptr);
		const unsigned int written = geo.hashCode();
		EXPECT_EQ(written, KOR::SuperFastHash(test::readFile(geo.m_filename.str()).substr(16)));

		RESFILE::GeoFile back;
		back.read(geo.m_filename, nullptr);
		EXPECT_EQ(back.m_materials[0].name, binary ? "  Brick  (solid)\t" : "Brick (solid)");
		EXPECT_EQ(back.m_materials[1].name, "");
		EXPECT_EQ(back.hashCode(), written);
		// and the file written from them is the same file
		back.m_filename = fileName(binary ? "again.g6b" : "again.g6a");
		back.write(nullptr);
		EXPECT_EQ(test::readFile(back.m_filename.str()), test::readFile(geo.m_filename.str()));
	}
}

// A name longer than the pieces the text is written in (one word of 100000 characters among
// words with runs of blanks, tabs and line feeds) comes back as its words with one blank between
// them, and the hash is that of the file behind its head.
TEST_F(GeoFileWrite, LongNameIsWrittenAsItsWords) {
	RESFILE::GeoFile geo = geometry(false, "long.g6a");
	const std::string word(100000, 'b');
	geo.m_materials[0].name = " \t" + word + "  \n x\t\t" + word + "y ";
	geo.write(nullptr);
	EXPECT_EQ(geo.hashCode(), KOR::SuperFastHash(test::readFile(geo.m_filename.str()).substr(16)));
	RESFILE::GeoFile back;
	back.read(geo.m_filename, nullptr);
	EXPECT_EQ(back.m_materials[0].name, word + " x " + word + "y");
	EXPECT_EQ(back.hashCode(), geo.hashCode());
}

TEST_F(GeoFileWrite, HashWithoutSides) {
	RESFILE::GeoFile geo = test::threeLayers();
	geo.m_sides.clear();
	geo.m_isBinary = true;
	EXPECT_EQ(test::stackTexts([&] { geo.hashCode(); }),
			  (std::vector<std::string>{"Missing side geometry data.", "Error writing geometry data."}));
	geo.m_isBinary = false;
	std::ostringstream text;
	geo.writeGeometryData(text, nullptr);
	EXPECT_EQ(geo.hashCode(), KOR::SuperFastHash(text.str()));
	EXPECT_EQ(m_messages.count(KOR::MSG_WARNING), 2u);	// once for the text above, once for the hash
}


// *** Consistency ***

TEST(GeoFile, MaterialIndexCheck) {
	RESFILE::GeoFile geo = test::threeLayers();
	EXPECT_NO_THROW(geo.checkForConsistantMaterialIndexes());
	geo.m_elements[2].materialIndex = 2;
	std::string where;
	EXPECT_EQ(test::exceptionText([&] { geo.checkForConsistantMaterialIndexes(); }, &where),
			  "Invalid material index in element definition #2.");
	EXPECT_EQ(where, "[GeoFile::checkForConsistantMaterialIndexes]");
}

TEST(GeoFile, ConstructionAndClear) {
	RESFILE::GeoFile geo;
	EXPECT_TRUE(geo.m_isBinary);
	EXPECT_EQ(geo.m_constructionLines.m_xUnit, KOR::Unit("m"));
	EXPECT_EQ(geo.m_constructionLines.m_yUnit, KOR::Unit("m"));
	geo = test::threeLayers();
	geo.m_isBinary = false;
	geo.m_grid.xCoords = { 0, 1 };
	geo.m_grid.constructionType = 3;
	geo.m_majorFileVersion = 6;
	geo.m_filename = KOR::Path("a.g6a");
	geo.m_constructionLines.addHorizontalLine(0, 0, 1, false);
	geo.clear();
	EXPECT_TRUE(geo.m_materials.empty() && geo.m_elements.empty() && geo.m_sides.empty());
	EXPECT_TRUE(geo.m_grid.xWidths.empty() && geo.m_grid.yWidths.empty() && geo.m_grid.zWidths.empty());
	EXPECT_TRUE(geo.m_grid.xCoords.empty());
	EXPECT_EQ(geo.m_grid.constructionType, 0u);
	EXPECT_EQ(geo.m_majorFileVersion, 0u);
	EXPECT_FALSE(geo.m_filename.isValid());
	EXPECT_FALSE(geo.m_isBinary);						// kept
	EXPECT_FALSE(geo.m_constructionLines.empty());		// kept
}
