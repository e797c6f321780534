// Every number of the salt, VOC and activity model databases is read whole or refused with its
// text and its place (file and line), and every database file of the suite reads.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <POM_PollutantModule.h>
#include <jac_lib.h>
#include <salt_lib.h>
#include <salt_pitzer.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"
#include "TestNumberTexts.h"

namespace {

using ::testing::HasSubstr;

/*! A salt database; "@" marks the one number a case replaces, "1" stands in at every other
	mark. Line numbers count from the first line of the text.
*/
const char * const SALT_DB_LINES[] = {
	"# numbers planted one at a time",					// 1
	"TABLE: SPECIES",									// 2
	"H2O       OTHER     water",						// 3
	"Na        ION       sodium",						// 4
	"Cl        ION       chloride",						// 5
	"NaCl      SALT      halite",						// 6
	"NaCl(aq)  SOLUTION  sodium chloride solution",		// 7
	"",													// 8
	"TABLE: SALT_BASE_DATA",							// 9
	"ENTITY  NaCl",										// 10
	"    {count} Na 1 Cl",								// 11
	"    {molar} 0 0",									// 12
	"    Kinetics",										// 13
	"      {kp} 1",										// 14
	"      1e-5 1",										// 15
	"TABLE: PITZER_ION_DATA",							// 16
	"ENTITY  Na  CATION",								// 17
	"  {charge}  {ionMass}",							// 18
	"  1.8 -294 0 0 1.2e-5 0",							// 19
	"# a comment inside a table counts as a line of the file",	// 20
	"ENTITY  Cl  ANION",								// 21
	"  -1  35.453",										// 22
	"  26750 -124 -543048 16.1 -0.0087 {volume}",		// 23
	"TABLE: PITZER_IONPAIR_DATA",						// 24
	"ENTITY  Na  Cl",									// 25
	"  0.0765 0 0 0 0 0",								// 26
	"  0.2664 0 0 0 0 0",								// 27
	"  0 0 0 0 0 0",									// 28
	"  0 0 0 0 0 0",									// 29
	"  0.000635 0 0 0 0 0",								// 30
	"  2 0 {alpha3}",									// 31
	"  0 0 0 0 0 0",									// 32
	"  0 0 0 0 0 0",									// 33
	"  0 0 0 0 0 0",									// 34
	"  0 0 0 0 0 0",									// 35
	"  2.0 0.0",										// 36
	"TABLE: PITZER_IONPAIRSAMEKIND_DATA",				// 37
	"ENTITY  Na  Na  {theta} 0 0 0 0 0",				// 38
	"TABLE: PITZER_IONTRIPLE_DATA",						// 39
	"ENTITY  Na  Cl  Cl  0 0 0 0 0 {psi}",				// 40
	"TABLE: PITZER_SALT_DATA",							// 41
	"ENTITY  NaCl  {lnK} 0 0 0 0 0",					// 42
	"TABLE: SALT_SOLUTION_DATA",						// 43
	"ENTITY  NaCl(aq)",									// 44
	"1 Na {solutionCount} Cl",							// 45
	"NaCl",												// 46
	"{tref} 0",											// 47
	"  Function Ds",									// 48
	"    0 6.144",										// 49
	"    1.3e-9 1.1e-9",								// 50
};

/*! The salt database with 'text' at the mark 'mark' and "1" at every other mark. */
std::string saltDatabase(const std::string & mark, const std::string & text) {
	std::string db;
	for (const char * l : SALT_DB_LINES) {
		std::string line = l;
		for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{')) {
			const std::size_t close = line.find('}', open);
			const std::string name = line.substr(open + 1, close - open - 1);
			line.replace(open, close - open + 1, name == mark ? text : std::string("1"));
		}
		db += line + "\n";
	}
	return db;
}

/*! One number of the salt database: its mark, line, the record it belongs to, whether it is a
	whole number, and where the library holds it.
*/
struct SaltNumber {
	const char *	m_mark;
	unsigned int	m_line;
	const char *	m_subject;
	bool			m_count;
	std::function<double(const SALT_LIB::SaltLibrary &)> m_value;
};

const SaltNumber SALT_NUMBERS[] = {
	{ "count", 11, "salt base data 'NaCl'", true, [](const SALT_LIB::SaltLibrary & lib) {
		return double(SALT_LIB::dissociationPairs(lib.m_saltBaseData[0].m_dissociation).at(0).first); } },
	{ "molar", 12, "salt base data 'NaCl'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_saltBaseData[0].m_molarMass; } },
	{ "kp", 14, "salt base data 'NaCl'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_saltBaseData[0].m_Kp; } },
	{ "charge", 18, "Pitzer ion 'Na'", true,
	  [](const SALT_LIB::SaltLibrary & lib) { return double(lib.m_pitzerIons[0].m_charge); } },
	{ "ionMass", 18, "Pitzer ion 'Na'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_pitzerIons[0].m_molarMass; } },
	{ "volume", 23, "Pitzer ion 'Cl'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_pitzerIons[1].m_volumePoly[5]; } },
	{ "alpha3", 31, "Pitzer ion pair 'Na Cl'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_pitzerIonPairs[0].m_alpha3; } },
	{ "theta", 38, "Pitzer ion pair 'Na Na'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_pitzerIonPairsSameKind[0].m_thetaPoly[0]; } },
	{ "psi", 40, "Pitzer ion triple 'Na Cl Cl'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_pitzerIonTriples[0].m_psiPoly[5]; } },
	{ "lnK", 42, "Pitzer salt 'NaCl'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_pitzerSalts[0].m_lnKPoly[0]; } },
	{ "solutionCount", 45, "salt solution 'NaCl(aq)'", true, [](const SALT_LIB::SaltLibrary & lib) {
		return double(SALT_LIB::dissociationPairs(lib.m_saltSolutions[0].m_dissociation).at(1).first); } },
	{ "tref", 47, "salt solution 'NaCl(aq)'", false,
	  [](const SALT_LIB::SaltLibrary & lib) { return lib.m_saltSolutions[0].m_Tref; } },
};

/*! The text without the blanks around it. */
std::string trimmed(const std::string & text) {
	const std::size_t first = text.find_first_not_of(' ');
	return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/*! What the number reader adds to a refusal of 'text'. */
std::string refusalReason(const std::string & text, bool count) {
	if (text == "1e400")
		return count ? ": it lies outside the range -2147483648 to 2147483647." : ": it lies beyond the range of double values.";
	if (count && (text == "2.7" || text == "3,65e2"))
		return text == "2.7" ? ": whole numbers are written in digits only." : ".";
	return ".";
}

class ChemistryNumbersTest : public test::TempDirTest {};

} // namespace


// The salt database is read word by word: each number of every table is taken only when its
// word is one number (a count one whole number), and refused with the text, the record, the
// line of the file and the file. "36 5" stands for two words there (a value and the word after
// it); the data lines take further words after their last value, as before.
TEST_F(ChemistryNumbersTest, SaltDatabaseNumbersAreReadWholeOrRefused) {
	for (const SaltNumber & n : SALT_NUMBERS) {
		for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
			const std::string text(c.m_text);
			if (text == "36 5")
				continue;
			SCOPED_TRACE(std::string(n.m_mark) + ": '" + text + "'");
			const std::string file = writeFile("planted.sdb", saltDatabase(n.m_mark, text)).str();
			SALT_LIB::SaltLibrary lib;
			std::string err;
			const bool taken = n.m_count ? c.m_count : c.m_number;
			ASSERT_EQ(lib.readDatabase(file, err), taken) << err;
			if (taken) {
				EXPECT_EQ(n.m_value(lib), c.m_value);
				continue;
			}
			const std::string word = trimmed(text);
			EXPECT_THAT(err, HasSubstr("Cannot read '" + word + "' as a " + (n.m_count ? "whole number" : "number")
									   + " in " + n.m_subject + " (line " + std::to_string(n.m_line) + " of '" + file
									   + "')" + refusalReason(word, n.m_count) + "\n"));
		}
	}
}


// The lines around a refused number: the record's own message follows the number's, and the
// table reader's with the entry text closes the text, so that nothing of it is lost.
TEST_F(ChemistryNumbersTest, SaltDatabaseRefusalKeepsTheRecordsAndTheTablesMessages) {
	const std::string file = writeFile("comma.sdb", saltDatabase("molar", "58,443")).str();
	SALT_LIB::SaltLibrary lib;
	std::string err;
	ASSERT_FALSE(lib.readDatabase(file, err));
	EXPECT_EQ(err,
			  "[SaltBaseData::read]  Cannot read '58,443' as a number in salt base data 'NaCl' (line 12 of '" + file + "').\n"
			  "[SaltBaseData::read]  Invalid or missing data in entry 'NaCl', got '    58,443 0 0'.\n"
			  "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
			  "ENTITY  NaCl\n    1 Na 1 Cl\n    58,443 0 0\n    Kinetics\n      1 1\n      1e-5 1\n\n");

	// a Kinetics value the line does not hold is still undefined, one that is no number refused
	SALT_LIB::SaltBaseData data;
	data.clear();
	EXPECT_TRUE(data.read("ENTITY  NaCl\n1 Na 1 Cl\n58.443 0 0\nKinetics\n1e-6\n\n", err));
	EXPECT_EQ(data.m_Kp, 1e-6);
	EXPECT_EQ(data.m_gp, SALT_LIB::UNDEFINED_DBL);
	EXPECT_EQ(data.m_Ksol, SALT_LIB::UNDEFINED_DBL);
	err.clear();
	EXPECT_FALSE(data.read("ENTITY  NaCl\n1 Na 1 Cl\n58.443 0 0\nKinetics\n1e-6 1x\n1 1\n", err));
	EXPECT_EQ(err, "[SaltBaseData::read]  Cannot read '1x' as a number in salt base data 'NaCl' (line 5 of the entry).\n"
				   "[SaltBaseData::read]  Invalid data in 'Kinetics' section of entry 'NaCl'.\n");

	// words are split at blanks: "36 5" is two numbers
	data.clear();
	EXPECT_TRUE(data.read("ENTITY  NaCl\n1 Na 1 Cl\n58.443 0 0\nKinetics\n36 5\n1 1\n", err));
	EXPECT_EQ(data.m_Kp, 36);
	EXPECT_EQ(data.m_gp, 5);

	// a function's lines are named with its message
	std::string db = saltDatabase("", "1");
	db.replace(db.find("1.3e-9 1.1e-9"), 13, "1.3e-9 1,1e-9");
	const std::string badFunction = writeFile("function.sdb", db).str();
	ASSERT_FALSE(lib.readDatabase(badFunction, err));
	EXPECT_THAT(err, HasSubstr("'1,1e-9' at character pos #11 is not a valid number. (line 49 of '" + badFunction
							   + "' and line 50 of '" + badFunction + "')\n[SaltSolution::read]  Expected linear spline function data!\n"));
}


// A VOC database holds one number per line, followed by a unit name or nothing: the number's
// word is read whole, and text after it that begins like a number ("36 5") is refused with the
// whole line.
TEST_F(ChemistryNumbersTest, VocDatabaseNumbersAreReadWholeOrRefused) {
	struct VocNumber {
		const char *	m_mark;
		unsigned int	m_line;
		const char *	m_subject;
		const char *	m_table;
		/*! The text after the number in its line. */
		const char *	m_unit;
		std::function<double(const POM::PollutantModule &)> m_value;
	};
	const VocNumber numbers[] = {
		{ "molar", 6, "VOC 'Toluene'", "VOC_DATA", " kg/mol",
		  [](const POM::PollutantModule & p) { return p.m_vocData[0].m_molarMass; } },
		{ "density", 7, "VOC 'Toluene'", "VOC_DATA", "",
		  [](const POM::PollutantModule & p) { return p.m_vocData[0].m_liquidDensity; } },
		{ "dm", 18, "VOC 'Toluene' in material 'Gypsum'", "VOC_MATERIAL_DATA", "",
		  [](const POM::PollutantModule & p) { return p.m_vocMaterialData[0].m_Dm; } },
		{ "part", 19, "VOC 'Toluene' in material 'Gypsum'", "VOC_MATERIAL_DATA", "",
		  [](const POM::PollutantModule & p) { return p.m_vocMaterialData[0].m_partCoeff; } },
	};
	const auto database = [](const std::string & mark, const std::string & text) {
		const auto at = [&](const char * m, const char * other) { return mark == m ? text : std::string(other); };
		return "# planted\nTABLE: VOC_DATA\nENTITY  Toluene\n        methylbenzene\n        C7H8\n"
			   "        " + at("molar", "0.09214") + " kg/mol\n"			// line 6
			   "        " + at("density", "867") + "\n"					// line 7
			   "        273.15  298.15  323.15\n        0.0369  0.1409  0.4218\n"
			   "        273.15  323.15\n        7.6e-6  1.0e-5\n"
			   "\nTABLE: VOC_MATERIAL_DATA\n\nENTITY\n   Toluene\n   Gypsum\n"	// lines 12 to 17
			   "   " + at("dm", "1e-9") + "\n"								// line 18
			   "   " + at("part", "10") + "   \n";							// line 19
	};
	for (const VocNumber & n : numbers) {
		for (const test::NumberTextCase & c : test::NUMBER_TEXTS) {
			const std::string text(c.m_text);
			SCOPED_TRACE(std::string(n.m_mark) + ": '" + text + "'");
			const KOR::Path file = writeFile("planted.vdb", database(n.m_mark, text));
			POM::PollutantModule pom;
			const test::Caught caught = test::catchKOR([&] { pom.readDatabase(file); });
			if (c.m_number) {
				EXPECT_EQ(caught.what, "<no exception>");
				EXPECT_EQ(n.m_value(pom), c.m_value);
				continue;
			}
			// a second number is refused with the whole line
			const std::string word = text == "36 5" ? text + n.m_unit : trimmed(text);
			EXPECT_THAT(caught.what, HasSubstr("Error reading table " + std::string(n.m_table) + ": [" +
				(std::string(n.m_table) == "VOC_DATA" ? "VocData" : "VocMatData") + "::read]  Cannot read '" + word
				+ "' as a number in " + n.m_subject + " (line " + std::to_string(n.m_line) + " of '" + file.str()
				+ "')" + refusalReason(word, false) + "\n"));
		}
	}
	// a unit name after the number is no part of it
	POM::VocData voc;
	std::string err;
	EXPECT_FALSE(voc.read("ENTITY T\nd\nf\n0.09214kg/mol\n867\n1 2\n4 5\n1\n2\n", err));
	EXPECT_THAT(err, HasSubstr("[VocData::read]  Cannot read '0.09214kg/mol' as a number in VOC 'T' (line 4 of the entry).\n"));
}


// A word among the numbers of a VOC function is refused by the number reader of the functions;
// the reader adds the two lines of the function.
TEST_F(ChemistryNumbersTest, VocFunctionNumbersNameTheirLines) {
	const KOR::Path file = writeFile("function.vdb",
		"TABLE: VOC_DATA\nENTITY  T\nd\nf\n0.09\n867\n1 2\n4 3,5\n1\n2\n");
	POM::PollutantModule pom;
	const test::Caught caught = test::catchKOR([&] { pom.readDatabase(file); });
	EXPECT_EQ(caught.what, "Cannot read the function of line 7 of '" + file.str() + "' and line 8 of '" + file.str() + "'.");
	EXPECT_THAT(caught.stack, HasSubstr("'3,5' at character pos #2 is not a valid number."));
}


// The activity model reads its own file word by word through the same number reader: a charge
// that is not one whole number is refused.
TEST_F(ChemistryNumbersTest, ActivityModelFileTakesWholeNumbersOnly) {
	const std::string fixture = std::string(HYGRION_TEST_DATA_DIR) + "/chemistry/jac_nacl_mgcl2.txt";
	const std::string original = test::readFile(fixture);
	const std::string ionLine = "Cation Na: 1;";
	const std::size_t pos = original.find(ionLine);
	ASSERT_NE(pos, std::string::npos);
	for (const char * charge : { "1.5", "1x", "0x1", "1e0", "1e400" }) {
		SCOPED_TRACE(charge);
		std::string planted = original;
		planted.replace(pos, ionLine.size(), "Cation Na: " + std::string(charge) + ";");
		const std::string file = m_tmp.writeFile("planted.txt", planted);
		JAC_LIB::Jac jac;
		std::string err;
		EXPECT_FALSE(jac.init(std::string(), err, file));
	}
	JAC_LIB::Jac jac;
	std::string err;
	EXPECT_TRUE(jac.init(std::string(), err, m_tmp.writeFile("same.txt", original))) << err;
}


// Every database the suite keeps as a fixture reads as before, and what the libraries write of
// it reads back: the salt databases (also prepared for a calculation), the VOC databases and the
// files of the activity model, in every folder of the test data (the fuzzers' seeds begin with
// the byte that chooses their reader and are replayed by the fuzz tests). The suite ships no
// chemistry database of its own.
TEST(ChemistryDatabases, EveryShippedDatabaseFileReads) {
	std::vector<std::string> salt, voc, jac;
	for (const std::filesystem::directory_entry & e :
		 std::filesystem::recursive_directory_iterator(std::string(HYGRION_TEST_DATA_DIR)))
	{
		if (!e.is_regular_file() || e.path().string().find("/fuzz/") != std::string::npos)
			continue;
		const std::string name = e.path().filename().string();
		const std::string ext = e.path().extension().string();
		if (ext == ".sdb")
			salt.push_back(e.path().string());
		else if (ext == ".vdb")
			voc.push_back(e.path().string());
		else if (name.rfind("jac_", 0) == 0 && ext == ".txt")
			jac.push_back(e.path().string());
	}
	// the fixtures of the chemistry tests and of the main program
	EXPECT_GE(salt.size(), 2u);
	EXPECT_GE(voc.size(), 2u);
	EXPECT_GE(jac.size(), 1u);
	const test::TempDir dir;
	for (const std::string & file : salt) {
		SCOPED_TRACE(file);
		SALT_LIB::SaltLibrary lib;
		std::string err;
		ASSERT_TRUE(lib.readDatabase(file, err)) << err;
		EXPECT_FALSE(lib.m_species.empty());
		test::MessageCapture capture;
		EXPECT_TRUE(lib.prepareCalculation(err)) << err;
		// what the library writes reads back
		const std::string copy = dir.file("copy.sdb");
		ASSERT_TRUE(lib.writeDatabase(copy));
		SALT_LIB::SaltLibrary again;
		EXPECT_TRUE(again.readDatabase(copy, err)) << err;
		EXPECT_EQ(again.m_saltBaseData.size(), lib.m_saltBaseData.size());
	}
	for (const std::string & file : voc) {
		SCOPED_TRACE(file);
		POM::PollutantModule pom;
		EXPECT_EQ(test::catchKOR([&] { pom.readDatabase(KOR::Path(file)); }).what, "<no exception>");
		EXPECT_FALSE(pom.m_vocData.empty());
		const KOR::Path copy(dir.file("copy.vdb"));
		pom.writeDatabase(copy);
		POM::PollutantModule again;
		EXPECT_EQ(test::catchKOR([&] { again.readDatabase(copy); }).what, "<no exception>");
		EXPECT_EQ(again.m_vocData.size(), pom.m_vocData.size());
	}
	for (const std::string & file : jac) {
		SCOPED_TRACE(file);
		JAC_LIB::Jac model;
		std::string err;
		EXPECT_TRUE(model.init(std::string(), err, file)) << err;
	}
}
