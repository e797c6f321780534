/*
 * Checks with GoogleTest how the pollutant module reads, writes and selects VOC data and computes
 * transport coefficients from it. The first tests parse single entries from strings. The later
 * ones use a fixture that owns a module and a temporary directory and captures messages; they read
 * a database, select VOCs and materials with init(), then query by index. A selection holds
 * pointers into the module's record lists, so the tests compare addresses as well as values.
 * Refusals arrive in several forms (a false result with a text, a KOR::Exception, a
 * std::runtime_error), and the tests pin down which one applies where.
 */
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <POM_PollutantModule.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

const std::string TOLUENE_DB = std::string(HYGRION_TEST_DATA_DIR) + "/chemistry/voc_toluene.vdb";

/*! The VOC entry of the fixture, as the table reader hands it over. */
const std::string TOLUENE_ENTRY =
	"ENTITY  Toluene\n"
	"        methylbenzene\n"
	"        C7H8\n"
	"        0.09214 kg/mol\n"
	"        867\n"
	"        273.15  298.15  323.15\n"
	"        0.0369  0.1409  0.4218\n"
	"        273.15  323.15\n"
	"        7.6e-6  1.0e-5\n";

/*! The message of the std::runtime_error that 'f' throws; "<no exception>" otherwise. */
template <typename F>
std::string runtimeError(F f) {
	// An exception of another type is not caught here and leaves the function, so a test that
	// meets one fails instead of comparing a wrong text.
	try {
		f();
	}
	catch (std::runtime_error & ex) {
		return ex.what();
	}
	return "<no exception>";
}

/*! Captures what is written to std::cerr while it lives. */
class CerrCapture {
public:
	// rdbuf(buffer) installs the new buffer and returns the former one, which is kept for the
	// destructor. This relies on m_text being declared before m_old: members are built in that
	// order, and the stream must exist before its buffer is handed out.
	CerrCapture() : m_old(std::cerr.rdbuf(m_text.rdbuf())) {}
	// The body runs before the members are destroyed, so std::cerr has its old buffer back before
	// the one in m_text goes away.
	~CerrCapture() { std::cerr.rdbuf(m_old); }
	std::string text() const { return m_text.str(); }
private:
	std::ostringstream	m_text;
	std::streambuf *	m_old;
};

/*! Tests with a temporary directory and a module; messages are captured. */
class PollutantModuleTest : public test::TempDirTest {
protected:
	/*! Writes 'content' as a VOC database and reads it into m_pom. */
	void readText(const std::string & content) {
		// The file name is the same for each call, so a test that reads several texts in turn
		// works on one file and one module.
		m_pom.readDatabase(writeFile("db.vdb", content));
	}
	/*! The newest message of the KOR::Exception that reading 'content' throws. */
	std::string readError(const std::string & content) {
		return test::messageOf([&] { readText(content); });
	}
	/*! The fixture, read into m_pom. */
	void readFixture() {
		m_pom.readDatabase(KOR::Path(TOLUENE_DB));
	}

	// Declared before m_pom, so the capture is in place before the module is built and outlives
	// it.
	test::MessageCapture	m_log;
	POM::PollutantModule	m_pom;
};

} // namespace


// *** VOC records ***

TEST(VocData, ReadAndProperties) {
	POM::VocData voc;
	voc.clear();
	std::string err;
	ASSERT_TRUE(voc.read(TOLUENE_ENTRY, err)) << err;
	EXPECT_EQ(voc.m_name, "Toluene");
	EXPECT_EQ(voc.m_description, "methylbenzene");
	EXPECT_EQ(voc.m_formula, "C7H8");
	EXPECT_EQ(voc.m_molarMass, 0.09214); // the unit after the number is ignored
	EXPECT_EQ(voc.m_liquidDensity, 867);
	// by hand: Rv = 8.314472 / 0.09214; Dair(296.15) = 7.6e-6 + 23/50 * 2.4e-6
	EXPECT_NEAR(voc.Rv(), 90.23738, 1e-5);
	EXPECT_NEAR(voc.Dair(296.15), 8.704e-6, 1e-17);
	// 400 K lies above the last point at 323.15 K. The end value 1.0e-5 is held there; a linear
	// extension would give 7.6e-6 + 126.85/50 * 2.4e-6 = 1.369e-5.
	EXPECT_NEAR(voc.Dair(400), 1e-5, 1e-17);
	// 310.65 K is halfway between the points at 298.15 K and 323.15 K (12.5 of 25 K), hence the
	// factor 0.5 and a value of 0.28135.
	EXPECT_NEAR(voc.rhosat(310.65), 0.1409 + 0.5 * (0.4218 - 0.1409), 1e-15);
	// relrho() relates a density to the saturation density at the same temperature, so the
	// saturation density itself must give 1.
	EXPECT_DOUBLE_EQ(voc.relrho(voc.rhosat(300), 300), 1);

	// After clear() the functions have no points. The queries must then throw instead of returning
	// a number, and relrho() fails with the message of rhosat(), on which it depends.
	voc.clear();
	EXPECT_EQ(voc.m_molarMass, POM::UNDEFINED_DBL);
	EXPECT_EQ(test::catchKOR([&] { voc.rhosat(300); }).where, "[VocData::rhosat]");
	EXPECT_EQ(test::messageOf([&] { voc.rhosat(300); }), "Missing saturation density spline data!");
	EXPECT_EQ(test::messageOf([&] { voc.relrho(1, 300); }), "Missing saturation density spline data!");
	EXPECT_EQ(test::messageOf([&] { voc.Dair(300); }), "Missing diffusion coefficient spline data!");
}


TEST(VocData, ReadVariants) {
	POM::VocData voc;
	std::string err;
	// a further word on the first line is ignored; "undefined" texts read as empty
	ASSERT_TRUE(voc.read("ENTITY Toluene extra\nundefined\n  undefined \r\n0.09214\r\n867\r\n1 2\r\n3 4\r\n1\r\n5\r\n", err));
	EXPECT_EQ(voc.m_name, "Toluene");
	EXPECT_EQ(voc.m_description, "");
	EXPECT_EQ(voc.m_formula, "");
	// A function with a single point is accepted; two points are not required.
	EXPECT_EQ(voc.m_Dair.m_y, std::vector<double>{ 5 });
	struct Case { std::string entry; std::string message; };
	// The cases follow the order in which the fields are read, and the first field that fails
	// decides the message. A line that is simply absent gives the field's message alone; a
	// malformed one also gets the message of the number or spline reader in front.
	const std::vector<Case> cases = {
		{ "ENTITY\n", "[VocData::read]  Undefined or invalid VOC entry: " },
		// the number reader's message first, with the line of the entry
		{ "ENTITY T\nd\nf\nkg 0.09\n867\n", "[VocData::read]  Cannot read 'kg' as a number in VOC 'T' (line 4 of the entry).\n"
		  "[VocData::read]  Error reading molar mass in VOC entry: " },
		{ "ENTITY T\nd\nf\n0.09\n", "[VocData::read]  Error reading liquid density in VOC entry: " },
		{ "ENTITY T\nd\nf\n0.09\n867\n1 2 3\n4 5\n1\n2\n",
		  "Number of x [3] and y [2] values differs!\n[VocData::read]  Error reading saturation density rhosat(T) of VOC entry: " },
		{ "ENTITY T\nd\nf\n0.09\n867\n1 2\n4 5\n",
		  "Missing data to read!\n[VocData::read]  Error reading diffusion coefficient Dair(T) of VOC entry: " },
	};
	for (const Case & c : cases) {
		// Reset so that the exact comparison below covers the text of this entry and nothing left
		// by the case before.
		err = "";
		EXPECT_FALSE(voc.read(c.entry, err)) << c.entry;
		// After the message come a line feed, two blanks, the entry as passed in and a further
		// line feed. As the entries end with a line feed themselves, the text closes with an empty
		// line.
		EXPECT_EQ(err, c.message + "\n  " + c.entry + "\n") << c.entry;
	}
	// a word among the spline numbers: the number parser's exception
	EXPECT_EQ(test::catchKOR([&] { voc.read("ENTITY T\nd\nf\n0.09\n867\n1 2\n4 x\n1\n2\n", err); }).what,
			  "'x' at character pos #2 is not a valid number.");
}


TEST(VocMaterialData, ReadWriteInit) {
	POM::VocMaterialData entry;
	entry.clear();
	EXPECT_EQ(entry.m_partCoeff, POM::UNDEFINED_DBL);
	std::string err;
	// Unlike in a VOC entry, the name is not taken from the ENTITY line: what follows the keyword
	// there is ignored. The names stand on lines of their own, are trimmed at both ends and may
	// contain blanks, as "Gypsum board" does.
	ASSERT_TRUE(entry.read("ENTITY ignored\n  Toluene \r\n\tGypsum board\n1e-9 m2/s\n10\n", err));
	EXPECT_EQ(entry.m_vocName, "Toluene");
	EXPECT_EQ(entry.m_materialName, "Gypsum board");
	EXPECT_EQ(entry.m_Dm, 1e-9);
	EXPECT_EQ(entry.m_partCoeff, 10);
	// The mu factor is not part of the entry text. It stays 0 until init() derives it from the
	// VOC's data.
	EXPECT_EQ(entry.m_muFactor, 0);
	// The comparison treats the two names differently: the VOC name must match in case, the
	// material name need not.
	EXPECT_TRUE(entry == std::make_pair(std::string("Toluene"), std::string("GYPSUM BOARD")));
	EXPECT_FALSE(entry == std::make_pair(std::string("toluene"), std::string("Gypsum board")));

	POM::VocData voc;
	ASSERT_TRUE(voc.read(TOLUENE_ENTRY, err));
	// init() takes the diffusion coefficient in air at 296.15 K, which is 8.704e-6 for this VOC,
	// and divides it by the product of m_Dm and m_partCoeff.
	entry.init(voc);
	EXPECT_NEAR(entry.m_muFactor, 870.4, 1e-9); // 8.704e-6 / (1e-9 * 10)
	EXPECT_FALSE(entry.m_isAir);
	// only "Air" exactly is air
	entry.m_materialName = "air";
	entry.init(voc);
	EXPECT_FALSE(entry.m_isAir);
	entry.m_materialName = "Air";
	// A value that the formula cannot yield here: m_Dm and m_partCoeff are still set and would
	// give 870.4. That 7 survives shows that init() leaves the factor of an air entry alone.
	entry.m_muFactor = 7;
	entry.init(voc);
	EXPECT_TRUE(entry.m_isAir);
	EXPECT_EQ(entry.m_muFactor, 7);

	// Pairs of an entry and the message expected before its text. The number reader can name the
	// VOC and the material because their lines have already been read when it meets the 'x'.
	const std::string bad[][2] = {
		{ "ENTITY\nToluene\nGypsum\nx\n10\n", "[VocMatData::read]  Cannot read 'x' as a number in VOC 'Toluene' in "
		  "material 'Gypsum' (line 4 of the entry).\n"
		  "[VocMatData::read]  Error reading diffusion coefficient DM in VOC-Material-Data entry: " },
		{ "ENTITY\nToluene\nGypsum\n1e-9\n", "[VocMatData::read]  Error reading partition coefficient in VOC-Material-Data entry: " },
		{ "ENTITY\nToluene\n", "[VocMatData::read]  Error reading diffusion coefficient DM in VOC-Material-Data entry: " },
	};
	for (const auto & b : bad) {
		err.clear();
		EXPECT_FALSE(entry.read(b[0], err)) << b[0];
		EXPECT_EQ(err, b[1] + "\n  " + b[0] + "\n");
	}
}


// *** VOC database file ***

TEST_F(PollutantModuleTest, ReadFixture) {
	readFixture();
	ASSERT_EQ(m_pom.m_vocData.size(), 1u);
	EXPECT_EQ(m_pom.m_vocData[0].m_rhoSat.m_x.size(), 3u);
	ASSERT_EQ(m_pom.m_vocMaterialData.size(), 2u);
	EXPECT_EQ(m_pom.m_vocMaterialData[1].m_materialName, "Concrete");
	EXPECT_EQ(m_pom.m_vocMaterialData[1].m_Dm, 5e-10);
	// The set holds the material names in lower case, while the entries keep the spelling of the
	// file ("Concrete" above).
	EXPECT_EQ(m_pom.m_dbMaterialNames, (std::set<std::string>{ "concrete", "gypsum" }));
}


TEST_F(PollutantModuleTest, ReadCases) {
	const std::string materialEntry = "ENTITY\nToluene\nGypsum\n1e-9\n10\n";
	// comments and blank lines only; an empty file
	readFixture();
	// The fixture read just before fills the module, so the empty lists below show that a read
	// drops the earlier contents even when the new file has no table.
	readText("# VOC database\n\n \t\r\n#\n");
	EXPECT_TRUE(m_pom.m_vocData.empty());
	EXPECT_TRUE(m_pom.m_vocMaterialData.empty());
	EXPECT_TRUE(m_pom.m_dbMaterialNames.empty());
	readText("");
	EXPECT_TRUE(m_pom.m_vocData.empty());

	// header forms
	for (const char * header : { "TABLE VOC_DATA\n", "  TABLE: VOC_DATA  \n", "TABLE:VOC_DATA\r\n" }) {
		readText(header + TOLUENE_ENTRY);
		ASSERT_EQ(m_pom.m_vocData.size(), 1u) << header;
		EXPECT_EQ(m_pom.m_vocData[0].m_name, "Toluene");
	}
	// CR LF line ends read like line feeds
	std::string crlf;
	// Puts a carriage return before the line feeds of the fixture. If the reader kept it, the
	// names and the formula compared below would end in '\r'.
	for (char c : test::readFile(TOLUENE_DB))
		crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
	readText(crlf);
	ASSERT_EQ(m_pom.m_vocMaterialData.size(), 2u);
	EXPECT_EQ(m_pom.m_vocMaterialData[0].m_materialName, "Gypsum");
	EXPECT_EQ(m_pom.m_vocData[0].m_formula, "C7H8");
	EXPECT_EQ(m_pom.m_vocData[0].m_Dair.m_y[1], 1e-5);

	// a repeated table replaces the earlier one; material names differing in case are one name
	readText("TABLE: VOC_MATERIAL_DATA\n" + materialEntry + "TABLE: VOC_MATERIAL_DATA\n" + materialEntry
			 + "ENTITY\nToluene\nGYPSUM\n1e-9\n10\n");
	// The first table has one entry and the second has two. Adding them up would give 3; replacing
	// gives 2. The list keeps both spellings of the material as separate entries, whereas the name
	// set folds them into one.
	EXPECT_EQ(m_pom.m_vocMaterialData.size(), 2u);
	EXPECT_EQ(m_pom.m_dbMaterialNames, std::set<std::string>{ "gypsum" });

	// a '#' after leading blanks is content: here it opens no entry and the table fails
	EXPECT_EQ(readError("TABLE: VOC_MATERIAL_DATA\n  # note\n" + materialEntry),
			  "Error reading table VOC_MATERIAL_DATA: [POM::read_table]  Error in data base table: 'VOC_MATERIAL_DATA', "
			  "missing keyword 'ENTITY'.\n");

	// unknown tables are reported and skipped
	{
		CerrCapture cerr;
		// The line 'anything' belongs to the unknown table and is passed over up to the next TABLE
		// line. "TABLE:" with a colon but no name counts as a table with an empty id and is
		// skipped too, while a bare "TABLE" is an error (see ReadErrors).
		readText("TABLE: VOC_SPECIES\nanything\nTABLE:\nTABLE: VOC_MATERIAL_DATA\n" + materialEntry);
		EXPECT_EQ(cerr.text(), "Unknown table id 'VOC_SPECIES'! Ignoring table...\nUnknown table id ''! Ignoring table...\n");
		EXPECT_EQ(m_pom.m_vocMaterialData.size(), 1u);
	}
}


TEST_F(PollutantModuleTest, ReadErrors) {
	struct Case { std::string content; std::string message; };
	const std::string materialEntry = "ENTITY\nToluene\nGypsum\n1e-9\n10\n";
	const std::string badSpline = "ENTITY  T\nd\nf\n0.09\n867\n1 2 3\n4 5\n1\n2\n";
	// In the table cases the entry reader's part ends with the entry and a line feed, and the
	// table reader puts another line feed before its own part. In the TABLEWARE case the
	// description and formula lines are absent, yet the first thing reported is the molar mass,
	// since empty texts are accepted.
	const std::vector<Case> cases = {
		{ "ENTITY\nToluene\n", "Expected table keyword 'TABLE', got line 'ENTITY'." },
		{ "TABLE\n" + materialEntry, "Missing table id in line 'TABLE'." },
		// TABLE inside a description opens a new table, the entry before it is short
		{ "TABLE: VOC_DATA\nENTITY T\nTABLEWARE cleaner\n", "Error reading table VOC_DATA: "
		  "[VocData::read]  Error reading molar mass in VOC entry: \n  ENTITY T\n\n\n"
		  "[POM::read_table]  Error reading entry from in data base table: 'VOC_DATA'. Entry was:\nENTITY T\n\n" },
		// ENTITY inside a word starts a new entry
		{ "TABLE: VOC_MATERIAL_DATA\nENTITY\nToluene\nENTITYstone\n1e-9\n10\n", "Error reading table VOC_MATERIAL_DATA: "
		  "[VocMatData::read]  Error reading diffusion coefficient DM in VOC-Material-Data entry: \n  ENTITY\nToluene\n\n\n"
		  "[POM::read_table]  Error reading entry from in data base table: 'VOC_MATERIAL_DATA'. Entry was:\nENTITY\nToluene\n\n" },
		// the entry text twice: in the reader's message and in the table's
		{ "TABLE: VOC_DATA\n" + badSpline, "Error reading table VOC_DATA: Number of x [3] and y [2] values differs!\n"
		  "[VocData::read]  Error reading saturation density rhosat(T) of VOC entry: \n  " + badSpline + "\n\n"
		  "[POM::read_table]  Error reading entry from in data base table: 'VOC_DATA'. Entry was:\n" + badSpline + "\n" },
		// a word among the numbers of a function: the number parser's exception, to which the file's
		// reader adds the lines (test_chemistry_numbers.cpp)
	};
	for (const Case & c : cases) {
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { readText(c.content); }, &where), c.message) << c.content;
	}
	const std::string missing = m_dir + "/none.vdb";
	// Gives the module contents, so that the size check below can tell whether the failed read
	// touched them.
	readFixture();
	const test::Caught caught = test::catchKOR([&] { m_pom.readDatabase(KOR::Path(missing)); });
	EXPECT_EQ(caught.what, "Couldn't open database '" + missing + "'.");
	EXPECT_EQ(caught.where, "[PollutantModule::readDatabase]");
	EXPECT_EQ(m_pom.m_vocData.size(), 1u); // unchanged
	// A directory is tested apart from a missing file because on some platforms opening one for
	// reading succeeds and the failure shows up later. The message must be the same.
	EXPECT_EQ(test::messageOf([&] { m_pom.readDatabase(KOR::Path(m_dir)); }), "Couldn't open database '" + m_dir + "'.");
}


TEST_F(PollutantModuleTest, WriteAndReadBack) {
	readFixture();
	// An empty description is written as the word "undefined" and turns back into an empty text on
	// reading. Without the placeholder the line would be blank.
	m_pom.m_vocData[0].m_description.clear();
	// Has more digits than the file keeps, to show the rounding: the file holds
	// 1.234567890123e-09.
	m_pom.m_vocMaterialData[0].m_Dm = 1.234567890123456e-9;
	const KOR::Path file = fileName("copy.vdb");
	m_pom.writeDatabase(file);
	const std::string text = test::readFile(file.str());
	// checked by hand: scientific notation with 12 digits after the point
	EXPECT_EQ(text.find("TABLE: VOC_DATA\n\nENTITY  Toluene\n        undefined\n        C7H8\n        9.214000000000e-02\n"
			  "        8.670000000000e+02\n        2.731500000000e+02  "), 0u);
	EXPECT_NE(text.find("ENTITY\n   Toluene\n   Gypsum\n   1.234567890123e-09\n   1.000000000000e+01\n\n"), std::string::npos);

	// A second module, so that what is compared can have come from the file alone.
	POM::PollutantModule back;
	back.readDatabase(file);
	ASSERT_EQ(back.m_vocData.size(), 1u);
	const POM::VocData & a = m_pom.m_vocData[0];
	const POM::VocData & b = back.m_vocData[0];
	EXPECT_EQ(b.m_name, a.m_name);
	EXPECT_EQ(b.m_description, "");
	EXPECT_EQ(b.m_formula, a.m_formula);
	// Exact equality holds since 0.09214 has far fewer digits than are written, so the text reads
	// back as the same double.
	EXPECT_EQ(b.m_molarMass, a.m_molarMass);
	EXPECT_EQ(b.m_rhoSat.m_x, a.m_rhoSat.m_x);
	EXPECT_EQ(b.m_rhoSat.m_y, a.m_rhoSat.m_y);
	EXPECT_EQ(b.m_Dair.m_y, a.m_Dair.m_y);
	ASSERT_EQ(back.m_vocMaterialData.size(), 2u);
	// The digits cut off amount to about 4.6e-22, which is within the tolerance of 1.2e-21.
	EXPECT_NEAR(back.m_vocMaterialData[0].m_Dm, 1.234567890123456e-9, 1e-12 * 1.2e-9);
	EXPECT_EQ(back.m_vocMaterialData[1].m_materialName, "Concrete");
	EXPECT_EQ(back.m_vocMaterialData[1].m_partCoeff, 20);
	EXPECT_EQ(back.m_dbMaterialNames, m_pom.m_dbMaterialNames);
}


TEST_F(PollutantModuleTest, WriteRefusals) {
	readFixture();
	const KOR::Path file = writeFile("old.vdb", "old");
	m_pom.m_vocData[0].m_Dair.clear();
	test::Caught c = test::catchKOR([&] { m_pom.writeDatabase(file); });
	EXPECT_EQ(c.what, "VOC 'Toluene' has no saturation density or diffusion coefficient data and cannot be written.");
	EXPECT_EQ(c.where, "[PollutantModule::writeDatabase]");
	// The records must be checked before the target is opened for writing, as opening it would
	// already have emptied the old file.
	EXPECT_EQ(test::readFile(file.str()), "old");

	// Brings back the diffusion data cleared above; otherwise the calls below would be refused for
	// the data and not for the path.
	readFixture();
	const std::string target = m_dir + "/missing/x.vdb";
	c = test::catchKOR([&] { m_pom.writeDatabase(KOR::Path(target)); });
	EXPECT_EQ(c.what, "Cannot write VOC database '" + target + "'.");
	EXPECT_EQ(test::messageOf([&] { m_pom.writeDatabase(KOR::Path(m_dir)); }), "Cannot write VOC database '" + m_dir + "'.");
	// Neither refused write may leave a partial or temporary file behind.
	EXPECT_EQ(entries(), std::vector<std::string>{ "old.vdb" });
}


// *** Selection and queries ***

TEST_F(PollutantModuleTest, TransportCoefficients) {
	readFixture();
	std::string err;
	// The spelling of "gypsum" and "CONCRETE" differs from the database on purpose: material names
	// are matched without regard to case. The order given here sets the material indices, so Air
	// is 1 and Concrete is 2.
	ASSERT_TRUE(m_pom.init({ "Toluene" }, { "gypsum", "Air", "CONCRETE" }, true, err)) << err;
	EXPECT_EQ(m_pom.m_vocCount, 1u);
	EXPECT_EQ(m_pom.m_materialCount, 3u);
	EXPECT_EQ(m_pom.m_vocs[0], &m_pom.m_vocData[0]);
	// The matrix is indexed by material first and VOC second, whereas mu(), partCoeff() and KVOC()
	// take the VOC first. Mixing up the two orders goes unnoticed as long as both indices are 0.
	EXPECT_EQ(m_pom.m_vocMaterialMatrix[0][0], &m_pom.m_vocMaterialData[0]);
	EXPECT_EQ(m_pom.m_vocMaterialMatrix[2][0], &m_pom.m_vocMaterialData[1]);
	EXPECT_EQ(m_pom.M(0), 0.09214);
	// by hand: Rv = 8.314472 / 0.09214 = 90.23738; mu(gypsum) = 8.704e-6 / (1e-9 * 10) = 870.4;
	// KVOC = Dair(T) / (mu Rv T), at 296.15 K Dm K / (Rv T)
	const double Rv = 8.314472 / 0.09214;
	EXPECT_NEAR(m_pom.RVOC(0), 90.23738, 1e-5);
	EXPECT_NEAR(m_pom.mu(0, 0), 870.4, 1e-9);
	// The extra 1e-19 allows for the expected value being rounded to seven digits.
	EXPECT_NEAR(m_pom.KVOC(0, 0, 296.15), 3.741983e-13, 1e-9 * 3.74e-13 + 1e-19);
	EXPECT_NEAR(m_pom.KVOC(0, 0, 296.15), 1e-8 / (Rv * 296.15), 1e-9 * 3.74e-13);
	// Dair(310) = 7.6e-6 + 36.85 / 50 * 2.4e-6 = 9.3688e-6
	EXPECT_NEAR(m_pom.KVOC(0, 0, 310), 9.3688e-6 / (870.4 * Rv * 310), 1e-9 * 3.85e-13);
	EXPECT_NEAR(m_pom.KVOC(0, 0, 310), 3.847839e-13, 1e-19);
	// 5e-10 * 20 equals 1e-9 * 10, so concrete and gypsum have the same KVOC. The partition
	// coefficient checked next is what tells the two rows apart.
	EXPECT_NEAR(m_pom.KVOC(0, 2, 296.15), 5e-10 * 20 / (Rv * 296.15), 1e-9 * 3.74e-13);
	EXPECT_EQ(m_pom.partCoeff(0, 2), 20);
	// Air without a database row: a new entry with mu 1, K 1 and the air flag
	ASSERT_EQ(m_pom.m_vocMaterialData.size(), 3u);
	const POM::VocMaterialData & air = m_pom.m_vocMaterialData[2];
	EXPECT_EQ(m_pom.m_vocMaterialMatrix[1][0], &air);
	EXPECT_TRUE(air.m_isAir);
	EXPECT_EQ(air.m_vocName, "Toluene");
	// The diffusion coefficient of an added Air entry stays undefined, because its mu factor is
	// set to 1 directly and not derived from it.
	EXPECT_EQ(air.m_Dm, POM::UNDEFINED_DBL);
	EXPECT_EQ(m_pom.mu(0, 1), 1);
	EXPECT_EQ(m_pom.partCoeff(0, 1), 1);
	EXPECT_NEAR(m_pom.KVOC(0, 1, 296.15), 3.257022e-10, 5e-17);
	EXPECT_NEAR(m_pom.KVOC(0, 1, 296.15), 8.704e-6 / (Rv * 296.15), 1e-9 * 3.257022e-10);
	EXPECT_DOUBLE_EQ(m_pom.relRho(0, m_pom.rhoSat(0, 300), 300), 1);
	EXPECT_TRUE(m_log.m_entries.empty());
}


TEST_F(PollutantModuleTest, SelectionRefusals) {
	readFixture();
	std::string err;
	ASSERT_TRUE(m_pom.init({ "Toluene" }, { "Gypsum" }, true, err));
	// an empty VOC list leaves the previous selection
	EXPECT_FALSE(m_pom.init({}, { "Concrete" }, true, err));
	EXPECT_EQ(err, "[PollutantModule::init]  Invalid input (vector is empty)!");
	EXPECT_EQ(m_pom.m_materialNames, std::vector<std::string>{ "Gypsum" });
	EXPECT_EQ(m_pom.m_vocMaterialMatrix.size(), 1u);

	// VOC names are matched by exact case, and so is "Air": the lower-case 'air' counts as an
	// ordinary material that the database does not know. An unknown material is refused outside
	// calculation mode as well.
	struct Case { std::vector<std::string> vocs, materials; bool forCalculation; const char * message; };
	const Case cases[] = {
		{ { "toluene" }, { "Gypsum" }, true, "VOCData 'toluene' not in database!" },
		{ { "Toluene" }, {}, true, "No materials specified!" },
		{ { "Toluene" }, { "air" }, true, "Material 'air' unknown/not referenced in database!" },
		{ { "Toluene" }, { "Gypsum", "Brick" }, false, "Material 'Brick' unknown/not referenced in database!" },
	};
	for (const Case & c : cases) {
		EXPECT_FALSE(m_pom.init(c.vocs, c.materials, c.forCalculation, err)) << c.message;
		EXPECT_EQ(err, std::string("[PollutantModule::init]  ") + c.message);
	}
	// no materials outside calculation mode: the VOCs are selected, there is no matrix
	ASSERT_TRUE(m_pom.init({ "Toluene" }, {}, false, err));
	EXPECT_EQ(m_pom.m_vocs.size(), 1u);
	EXPECT_EQ(m_pom.m_materialCount, 0u);
	// The VOC index 0 is valid, but with a material count of 0 no material index is.
	EXPECT_EQ(test::messageOf([&] { m_pom.KVOC(0, 0, 300); }), "Material index out of bounds.");

	// a second VOC without material data
	POM::VocData benzene = m_pom.m_vocData[0];
	benzene.m_name = "Benzene";
	// Appending may move the records, and the pointers in m_vocs from the selection above would
	// then be stale. No query is made until init() has set up a new selection.
	m_pom.m_vocData.push_back(benzene);
	EXPECT_FALSE(m_pom.init({ "Toluene", "Benzene" }, { "Gypsum" }, true, err));
	EXPECT_EQ(err, "[PollutantModule::init]  Data missing in DB for combination of VOC 'Benzene' and material 'Gypsum'!");
	// outside calculation mode the combination holds no entry
	ASSERT_TRUE(m_pom.init({ "Toluene", "Benzene" }, { "Gypsum" }, false, err)) << err;
	EXPECT_EQ(m_pom.m_vocMaterialMatrix[0][0], &m_pom.m_vocMaterialData[0]);
	// A missing combination is stored as a null pointer, so the queries have to test the entry and
	// not just the indices.
	EXPECT_EQ(m_pom.m_vocMaterialMatrix[0][1], nullptr);
	const test::Caught c = test::catchKOR([&] { m_pom.KVOC(1, 0, 300); });
	EXPECT_EQ(c.what, "No data for this VOC and material combination.");
	EXPECT_EQ(c.where, "[PollutantModule::logKVOC]");
	// partCoeff() and mu() report the gap as a std::runtime_error that carries the function's name
	// in its text, unlike KVOC() above, where the place is kept apart from the message.
	EXPECT_EQ(runtimeError([&] { m_pom.partCoeff(1, 0); }), "[PollutantModule::partC]  No data for this VOC and material combination");
	EXPECT_EQ(runtimeError([&] { m_pom.mu(1, 0); }), "[PollutantModule::muFactor]  No data for this VOC and material combination");

	// the overload with material values
	EXPECT_FALSE(m_pom.init({ "Toluene" }, { "Gypsum" }, { 1 }, { 1, 2 }, err));
	EXPECT_EQ(err, "[PollutantModule::init]  Invalid input, different sizes of material related vectors!");
	// The two value vectors agree with each other here, but not with the single material, so
	// matching lengths among themselves are not enough.
	EXPECT_FALSE(m_pom.init({ "Toluene" }, { "Gypsum" }, { 1, 2 }, { 1, 2 }, err));
	EXPECT_TRUE(m_pom.init({ "Toluene" }, { "Gypsum" }, { 1 }, { 2 }, err)) << err;
	EXPECT_EQ(m_pom.m_materialValuesB, std::vector<double>{ 2 });
	EXPECT_TRUE(m_pom.m_vocMaterialMatrix[0][0]->m_muFactor > 0);
}


TEST_F(PollutantModuleTest, ParameterChecks) {
	readFixture();
	std::string err;
	// Below the lower limit of 1. The mu factor derived from it, 8.704e-6 / (1e-9 * 0.5) = 17408,
	// is in range, so a single message is expected.
	m_pom.m_vocMaterialData[0].m_partCoeff = 0.5;
	// A value out of range makes init() throw instead of returning false. The exception names the
	// table and the entry, while the parameter and its limit go to the message log.
	const test::Caught c = test::catchKOR([&] { m_pom.init({ "Toluene" }, { "Gypsum" }, true, err); });
	EXPECT_EQ(c.what, "Error in TABLE VOC_MATERIAL_DATA of PollutantModule, ENTITY = Toluene, Gypsum");
	EXPECT_EQ(c.where, "[PollutantModule::checkParameters]");
	EXPECT_EQ(c.depth, 1u);
	ASSERT_EQ(m_log.m_entries.size(), 1u);
	EXPECT_EQ(m_log.m_entries[0].text, "Parameter 'partCoeff' out of range (must be >= 1 ---).");
	EXPECT_EQ(m_log.m_entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(m_log.m_entries[0].functionId, "");

	// exactly 1 passes; Dm 0 gives an infinite mu factor (an impermeable material), which passes
	m_pom.m_vocMaterialData[0].m_partCoeff = 1;
	m_pom.m_vocMaterialData[1].m_Dm = 0;
	ASSERT_TRUE(m_pom.init({ "Toluene" }, { "Gypsum", "Concrete" }, true, err)) << err;
	// The floating-point division 8.704e-6 / 0 yields infinity, which satisfies the check for > 0.
	// KVOC has the factor in its denominator and becomes exactly 0.
	EXPECT_EQ(m_pom.mu(0, 1), std::numeric_limits<double>::infinity());
	EXPECT_EQ(m_pom.KVOC(0, 1, 300), 0);

	// an "Air" row of the database is used as found: mu 0 fails the check
	readText(test::readFile(TOLUENE_DB) + "\nENTITY\n   Toluene\n   Air\n   1e-5\n   1\n");
	// The log still holds the message of the first refusal, which would spoil the count below.
	m_log.m_entries.clear();
	EXPECT_EQ(test::messageOf([&] { m_pom.init({ "Toluene" }, { "Air" }, true, err); }),
			  "Error in TABLE VOC_MATERIAL_DATA of PollutantModule, ENTITY = Toluene, Air");
	ASSERT_EQ(m_log.m_entries.size(), 1u);
	EXPECT_EQ(m_log.m_entries[0].text, "Parameter 'muFactor' out of range (must be > 0 ---).");
	// The flag is set, yet init() leaves the mu factor of an air entry as it is, and reading never
	// set one. An Air entry that the module adds itself starts with 1 and passes.
	EXPECT_TRUE(m_pom.m_vocMaterialData[2].m_isAir);

	// a VOC without diffusion data: the spline's exception passes through the selection
	readFixture();
	m_pom.m_vocData[0].m_Dair.clear();
	EXPECT_EQ(test::messageOf([&] { m_pom.init({ "Toluene" }, { "Gypsum" }, true, err); }),
			  "Missing diffusion coefficient spline data!");
}


TEST_F(PollutantModuleTest, IndexChecks) {
	readFixture();
	std::string err;
	ASSERT_TRUE(m_pom.init({ "Toluene" }, { "Gypsum" }, true, err)) << err;
	struct Case { const char * what; const char * where; std::function<void()> f; };
	// In KVOC(1, 5, 300) both indices are out of range, and the VOC index must be the one
	// reported. Errors of KVOC() name logKVOC as their place.
	const Case cases[] = {
		{ "Index out of bounds.", "[PollutantModule::RVOC]", [&] { m_pom.RVOC(1); } },
		{ "Index out of bounds.", "[PollutantModule::M]", [&] { m_pom.M(1); } },
		{ "Index out of bounds.", "[PollutantModule::rhoSat]", [&] { m_pom.rhoSat(1, 300); } },
		{ "Index out of bounds.", "[PollutantModule::relRho]", [&] { m_pom.relRho(1, 0.1, 300); } },
		{ "VOC index out of bounds.", "[PollutantModule::logKVOC]", [&] { m_pom.KVOC(1, 5, 300); } },
		{ "Material index out of bounds.", "[PollutantModule::logKVOC]", [&] { m_pom.KVOC(0, 1, 300); } },
	};
	for (const Case & c : cases) {
		const test::Caught caught = test::catchKOR(c.f);
		EXPECT_EQ(caught.what, c.what);
		EXPECT_EQ(caught.where, c.where);
	}
	EXPECT_EQ(runtimeError([&] { m_pom.partCoeff(1, 0); }), "[PollutantModule::partC]  VOC index out of bounds");
	EXPECT_EQ(runtimeError([&] { m_pom.partCoeff(0, 1); }), "[PollutantModule::partC]  Material index out of bounds");
	// Again both indices are invalid and the VOC index is checked first.
	EXPECT_EQ(runtimeError([&] { m_pom.mu(1, 1); }), "[PollutantModule::muFactor]  VOC index out of bounds");
	EXPECT_EQ(runtimeError([&] { m_pom.mu(0, 1); }), "[PollutantModule::muFactor]  Material index out of bounds");
}


TEST_F(PollutantModuleTest, AirEntriesKeepStoredPointersValid) {
	readFixture();
	POM::VocData benzene = m_pom.m_vocData[0];
	benzene.m_name = "Benzene";
	m_pom.m_vocData.push_back(benzene);
	POM::VocMaterialData entry = m_pom.m_vocMaterialData[0];
	entry.m_vocName = "Benzene";
	m_pom.m_vocMaterialData.push_back(entry);
	// the list starts at full capacity: an append without reserved room would move it
	m_pom.m_vocMaterialData.shrink_to_fit();
	// shrink_to_fit() is a request that the library may ignore, so the starting condition is
	// asserted: without it the test would pass without proving anything.
	ASSERT_EQ(m_pom.m_vocMaterialData.capacity(), m_pom.m_vocMaterialData.size());
	std::string err;
	// Two entries are appended to the three present. Room for them has to be there before
	// addresses are stored in the matrix, or the growing list would leave the Gypsum row pointing
	// at freed memory.
	ASSERT_TRUE(m_pom.init({ "Toluene", "Benzene" }, { "Gypsum", "Air", "Air" }, true, err)) << err;
	// one Air entry per VOC, used by both Air rows
	ASSERT_EQ(m_pom.m_vocMaterialData.size(), 5u);
	EXPECT_EQ(m_pom.m_vocMaterialData[3].m_vocName, "Toluene");
	EXPECT_EQ(m_pom.m_vocMaterialData[4].m_vocName, "Benzene");
	for (unsigned int i = 0; i < 2; ++i) {
		// Gypsum of Toluene is entry 0 and the copy made for Benzene is entry 2; entry 1 is the
		// fixture's Concrete.
		EXPECT_EQ(m_pom.m_vocMaterialMatrix[0][i], &m_pom.m_vocMaterialData[i == 0 ? 0 : 2]);
		// Air entries are appended in the order of the selected VOCs, so VOC i has entry 3 + i.
		EXPECT_EQ(m_pom.m_vocMaterialMatrix[1][i], &m_pom.m_vocMaterialData[3 + i]);
		EXPECT_EQ(m_pom.m_vocMaterialMatrix[2][i], &m_pom.m_vocMaterialData[3 + i]);
		EXPECT_EQ(m_pom.m_vocMaterialMatrix[0][i]->m_vocName, m_pom.m_vocNames[i]);
		// Benzene is a copy of Toluene in all but its name, so both give the gypsum value of
		// TransportCoefficients.
		EXPECT_NEAR(m_pom.KVOC(i, 0, 296.15), 3.741983e-13, 1e-19);
	}
	// a new selection finds the Air entries appended before
	ASSERT_TRUE(m_pom.init({ "Benzene" }, { "Air" }, true, err)) << err;
	EXPECT_EQ(m_pom.m_vocMaterialData.size(), 5u);
	EXPECT_EQ(m_pom.m_vocMaterialMatrix[0][0], &m_pom.m_vocMaterialData[4]);

	// clear() has to drop the selection along with the lists, since the matrix and m_vocs point
	// into them.
	m_pom.clear();
	EXPECT_TRUE(m_pom.m_vocMaterialData.empty());
	EXPECT_TRUE(m_pom.m_vocMaterialMatrix.empty());
	EXPECT_TRUE(m_pom.m_vocs.empty());
	EXPECT_EQ(m_pom.m_vocCount + m_pom.m_materialCount, 0u);
}
