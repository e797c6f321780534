/*
 * Exercises the salt library from the database text to the phase transition rates, comparing with
 * exact message texts and hand-worked numbers. The order of work is readDatabase(),
 * prepareCalculation() to link the records, then initCalculation() to choose the species; Prepared
 * does the first two on construction and the third in init(). Tests based on SaltLibraryFiles feed
 * small database texts through a temporary directory instead. Several tests change single records
 * of the library directly, so they build their own instance and share no state. The database holds
 * molar masses in g/mol while the calculation works in kg/mol, which is why 58.443 and 0.058443
 * both occur for NaCl.
 */
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <jac_lib.h>
#include <jade_lib.h>
#include <salt_lib.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

const std::string DATA_DIR = std::string(HYGRION_TEST_DATA_DIR) + "/chemistry/";
const std::string NACL_DB = DATA_DIR + "salt_nacl.sdb";
const std::string NA2SO4_DB = DATA_DIR + "salt_na2so4.sdb";

const double MW = 0.01801528;		// kg/mol, water of the phase transitions
const double M_NACL = 0.058443;		// kg/mol
const double M_NA2SO4 = 0.142044;	// kg/mol
// The sum has to hold exactly for the mass balances below: 0.142044 + 10 * 0.01801528 = 0.3221968.
// Changing one of the three constants alone breaks the checks that the rates add up to zero.
const double M_MIRABILITE = 0.3221968; // kg/mol = M_NA2SO4 + 10 MW

/*! The message of the std::runtime_error that 'f' throws; "<no exception>" otherwise. */
template <typename F>
std::string runtimeError(F f) {
	// Only std::runtime_error and its subclasses become text. Another exception type leaves this
	// function and fails the test, and a call that returns normally gives a string that matches
	// none of the expected messages.
	try {
		f();
	}
	catch (std::runtime_error & ex) {
		return ex.what();
	}
	return "<no exception>";
}

/*! The whole text of writeSummary(). */
std::string summary(const SALT_LIB::SaltLibrary & lib) {
	std::ostringstream out;
	lib.writeSummary(out);
	return out.str();
}

/*! The eight summary lines with the given counts, in table order. */
std::string summaryOf(const std::vector<int> & counts) {
	// The order must follow that of writeSummary(), because 'counts' is matched to it by position.
	// The vector needs eight values; the loop below indexes it without a check.
	const char * ids[] = { "SPECIES", "SALT_BASE_DATA", "PITZER_ION_DATA", "PITZER_IONPAIR_DATA",
						   "PITZER_IONPAIRSAMEKIND_DATA", "PITZER_IONTRIPLE_DATA", "PITZER_SALT_DATA",
						   "SALT_SOLUTION_DATA" };
	std::string text = "Salt database summary\n---------------------\nData entries \n";
	for (int i = 0; i < 8; ++i) {
		std::string id = ids[i];
		// Pads the id with blanks to 30 characters so that the colons line up: "SPECIES" gets 23
		// blanks. The longest id has 27 characters, so resize() cuts nothing off.
		id.resize(30, ' ');
		text += "  Table " + id + " : " + std::to_string(counts[i]) + "\n";
	}
	return text + "\n\n";
}

/*! A library read and prepared from a database file; its messages are captured. */
class Prepared {
public:
	explicit Prepared(const std::string & fileName) {
		std::string err;
		// EXPECT is used because the ASSERT macros return from the function, which a constructor
		// does not allow. After a failed read the test therefore runs on with an incomplete
		// library.
		EXPECT_TRUE(lib.readDatabase(fileName, err)) << err;
		EXPECT_TRUE(lib.prepareCalculation(err)) << err;
	}
	/*! initCalculation() with 'init'; the rewritten init string, or "" with the error in m_err. */
	std::string init(const std::string & init) {
		// initCalculation() takes the string by reference and rewrites it, so it works on a copy.
		// The empty result can stand for failure because a successful set-up gives back at least
		// one species name followed by a blank.
		std::string s = init;
		m_err.clear();
		return lib.initCalculation(s, m_calcSpecies, m_err) ? s : std::string();
	}
	// Declared before the library so that capturing starts before the constructor reads the
	// database and ends only after the library is destroyed. Members are built in the order of
	// declaration, so moving this line changes what is captured.
	test::MessageCapture					m_log;
	SALT_LIB::SaltLibrary					lib;
	std::vector<const SALT_LIB::Species *>	m_calcSpecies;
	std::string								m_err;
};

/*! Tests that write database files into their own temporary directory. */
class SaltLibraryFiles : public test::TempDirTest {
protected:
	/*! Writes 'content' as a database file and reads it into 'lib'; the read's result. */
	bool readText(SALT_LIB::SaltLibrary & lib, const std::string & content, std::string & err) {
		// The name is the same for each call, so a second read in one test works on a newly
		// written db.sdb. The library itself is not reset here; what an earlier read left in 'lib'
		// is part of what some tests check.
		return lib.readDatabase(writeFile("db.sdb", content).str(), err);
	}
	/*! The NaCl fixture with 'from' replaced by 'to'. */
	std::string naclWith(const std::string & from, const std::string & to) {
		std::string text = test::readFile(NACL_DB);
		// Only the first occurrence is replaced. If the fixture no longer contains 'from', the
		// failure is recorded here and the text comes back unchanged, so later checks of the same
		// test may fail as a consequence.
		const std::size_t pos = text.find(from);
		EXPECT_NE(pos, std::string::npos) << from;
		if (pos != std::string::npos)
			text.replace(pos, from.size(), to);
		return text;
	}
};

} // namespace


// *** Database file ***

TEST_F(SaltLibraryFiles, ReadFramingCases) {
	// 'species' is the number of species left in the library, also after a failed read: entries
	// stored before the error stay.
	struct Case { const char * content; bool ok; const char * err; int species; };
	// Two header errors differ in timing. A header without an id fails before the section above it
	// is stored, so "Na ION" is lost and the count is 0; a misspelled id fails after that, so the
	// count is 1. In "TABLEWARE" the reported id is 'ARE': one character after the keyword is
	// skipped as separator, even if it is neither a colon nor a blank.
	const Case cases[] = {
		// comments and blank lines only
		{ "# salt database\n\n  \t\r\n#\n ## #\n", true, "", 0 },
		// content before the first table: nothing is read, not even later tables
		{ "SPECIES\nTABLE: SPECIES\nNa ION\n", false,
		  "[SaltLibrary::readDatabase]  Expected table keyword 'TABLE', got line 'SPECIES'!\n", 0 },
		// a header line that ends right after the keyword
		{ "TABLE: SPECIES\nNa ION\n  TABLE\n", false, "[SaltLibrary::readDatabase]  Missing table id in line '  TABLE'!\n", 0 },
		// TABLE inside a content line opens a table named by what follows
		{ "TABLE: SPECIES\nNa ION\nCl ION TABLEWARE\n", false,
		  "[SaltLibrary::readDatabase]  Invalid or misspelled table id 'ARE'!\n", 1 },
		{ "TABLE: SPECIES\nNa ION\nTABLE: SPECIE\nCl ION\n", false,
		  "[SaltLibrary::readDatabase]  Invalid or misspelled table id 'SPECIE'!\n", 1 },
		// an indented '#' line is content
		{ "TABLE: SPECIES\nNa ION\n  # sodium\n", false,
		  "[Species::read]  Undefined or invalid species entry: \n    # sodium\n"
		  "[SaltLibrary::readSpeciesTable]  Error in species table.\n", 1 },
		{ "TABLE: SPECIES\nX salt\n", false,
		  "[Species::read]  Undefined or invalid species entry: \n  X salt\n[SaltLibrary::readSpeciesTable]  Error in species table.\n", 0 },
		// a repeated table replaces the earlier one
		{ "TABLE: SPECIES\nNa ION\nCl ION\nTABLE SPECIES\nK ION\n", true, "", 1 },
	};
	for (const Case & c : cases) {
		SALT_LIB::SaltLibrary lib;
		// Starts with old text so that the successful cases, which expect "", prove that
		// readDatabase() clears the message.
		std::string err = "old";
		EXPECT_EQ(readText(lib, c.content, err), c.ok) << c.content;
		EXPECT_EQ(err, c.err) << c.content;
		EXPECT_EQ(lib.m_species.size(), static_cast<std::size_t>(c.species)) << c.content;
	}
	SALT_LIB::SaltLibrary lib;
	std::string err;
	// Reads the last case again to see which entry survived. K must have index 0, so numbering
	// starts afresh when a table is replaced rather than continuing after Na and Cl.
	ASSERT_TRUE(readText(lib, "TABLE: SPECIES\nNa ION\nCl ION\nTABLE SPECIES\nK ION\n", err));
	EXPECT_EQ(lib.m_species[0].m_name, "K");
	EXPECT_EQ(lib.m_species[0].m_index, 0u);

	EXPECT_FALSE(lib.readDatabase(m_dir + "/none.sdb", err));
	EXPECT_EQ(err, "[SaltLibrary::readDatabase]  Couldn't open salt database '" + m_dir + "/none.sdb'!");
	// A directory as path must be refused like a missing file, with the same message.
	EXPECT_FALSE(lib.readDatabase(m_dir, err));
	EXPECT_EQ(err, "[SaltLibrary::readDatabase]  Couldn't open salt database '" + m_dir + "'!");
}


// The colon, the blank after it and an indentation are optional, and a carriage return at the end
// must not become part of the id. Each form has to lead to the same single record.
TEST_F(SaltLibraryFiles, HeaderForms) {
	const std::string entry = "ENTITY NaCl\n1 Na 1 Cl\n58.443 0 0\n";
	for (const char * header : { "TABLE:SALT_BASE_DATA\n", "TABLE SALT_BASE_DATA\n", "  TABLE: SALT_BASE_DATA\r\n" }) {
		SALT_LIB::SaltLibrary lib;
		std::string err;
		ASSERT_TRUE(readText(lib, header + entry, err)) << header << err;
		ASSERT_EQ(lib.m_saltBaseData.size(), 1u) << header;
		EXPECT_EQ(lib.m_saltBaseData[0].m_name, "NaCl");
	}
}


// In these tables a record starts at a line with ENTITY. The first content line here lacks it, so
// the read must fail there and not skip ahead to the valid "ENTITY NaCl" that follows.
TEST_F(SaltLibraryFiles, EntityTablesNeedTheKeyword) {
	struct Case { const char * id; const char * message; };
	const Case cases[] = {
		{ "SALT_BASE_DATA", "[SALT_LIB::read_table]  Error in salt data base table: 'SALT_BASE_DATA', missing keyword 'ENTITY'.\n" },
		{ "SALT_SOLUTION_DATA", "[SALT_LIB::read_table]  Error in salt data base table: 'SALT_SOLUTION_DATA', missing keyword 'ENTITY'.\n" },
		{ "PITZER_ION_DATA", "[SaltLibrary::readPitzerTable]  Error in Pitzer ion data table, missing keyword 'ENTITY'.\n" },
		{ "PITZER_IONPAIR_DATA", "[SaltLibrary::readPitzerTable]  Error in Pitzer ion pair data table, missing keyword 'ENTITY'.\n" },
		{ "PITZER_IONPAIRSAMEKIND_DATA",
		  "[SaltLibrary::readPitzerTable]  Error in Pitzer ion pair (same kind) data table, missing keyword 'ENTITY'.\n" },
		{ "PITZER_IONTRIPLE_DATA", "[SaltLibrary::readPitzerTable]  Error in Pitzer ion triples data table, missing keyword 'ENTITY'.\n" },
	};
	for (const Case & c : cases) {
		SALT_LIB::SaltLibrary lib;
		std::string err;
		EXPECT_FALSE(readText(lib, "TABLE: " + std::string(c.id) + "\nNaCl 1 2 3\nENTITY NaCl\n", err)) << c.id;
		EXPECT_EQ(err, c.message);
	}
}


TEST_F(SaltLibraryFiles, BadEntriesName) {
	SALT_LIB::SaltLibrary lib;
	std::string err;
	// the table reader adds the entry to the record's message
	EXPECT_FALSE(readText(lib, "TABLE: SALT_BASE_DATA\nENTITY KCl\n1 K 1 Cl\n74.55 0 0\nENTITY NaCl\n\n# x\n", err));
	// The message grows from the inside out: first the record's own complaint, then the table
	// reader's line with the entry as collected. The comment line "# x" does not appear in the
	// quoted entry.
	EXPECT_EQ(err, "[SaltBaseData::read]  Missing dissociation information in entry 'NaCl'.\n"
				   "[SALT_LIB::read_table]  Error reading entry from in data base table: 'SALT_BASE_DATA'. Entry was:\n"
				   "ENTITY NaCl\n\n");
	// KCl came before the faulty entry and stays in the list; a failed read does not roll back.
	ASSERT_EQ(lib.m_saltBaseData.size(), 1u);
	// the Pitzer tables append to the record's message
	EXPECT_FALSE(readText(lib, "TABLE: PITZER_ION_DATA\nENTITY Na cation\n1 22.99\n0 0 0 0 0 0\n", err));
	EXPECT_EQ(err, "[PitzerIon::read]  Missing or invalid data in line 'ENTITY Na cation'.\n"
				   "[SaltLibrary::readPitzerTable]  Pitzer ion data table table.\n");
	EXPECT_FALSE(readText(lib, "TABLE: PITZER_SALT_DATA\nENTITY NaCl 1 2 3 4 5 6\nENTITY KCl 1\n", err));
	EXPECT_EQ(err, "[PitzerSalt::read]  Invalid or missing data in entry 'KCl', got 'ENTITY KCl 1'.\n"
				   "[SaltLibrary::readPitzerTable]  Error in Pitzer salt data table.\n");
	// The same rule for the Pitzer salts: NaCl was complete and is kept, KCl with one number
	// instead of six is not added.
	EXPECT_EQ(lib.m_pitzerSalts.size(), 1u);
}


TEST_F(SaltLibraryFiles, EmptySectionEmptiesItsListOnly) {
	Prepared p(NACL_DB);
	std::string err;
	ASSERT_TRUE(readText(p.lib, "TABLE: PITZER_ION_DATA\nTABLE: SPECIES\nNa ION\n", err)) << err;
	// A header without entries still replaces its list, here leaving no ions, and SPECIES shrinks
	// to the single Na. Tables that the file does not mention keep the records of the fixture.
	EXPECT_EQ(summary(p.lib), summaryOf({ 1, 1, 0, 1, 0, 0, 1, 1 }));
}


TEST_F(SaltLibraryFiles, CarriageReturnLineEnds) {
	std::string text = test::readFile(NACL_DB);
	std::string crlf;
	// Turns each line end into "\r\n". A carriage return left on a name, description or id list
	// would break the comparisons below and the lookup of the species in initCalculation().
	for (char c : text)
		crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
	test::MessageCapture log;
	SALT_LIB::SaltLibrary lib;
	std::string err;
	ASSERT_TRUE(readText(lib, crlf, err)) << err;
	ASSERT_TRUE(lib.prepareCalculation(err)) << err;
	EXPECT_EQ(lib.m_species[4].m_name, "NaCl(aq)");
	EXPECT_EQ(lib.m_species[4].m_description, "sodium chloride solution");
	EXPECT_EQ(lib.m_saltBaseData[0].m_anhydrate, "NaCl");
	EXPECT_EQ(lib.m_saltSolutions[0].m_solidIds, "NaCl");
	// A named string is needed because initCalculation() writes the rewritten list back into it.
	std::string init = "NaCl(aq) NaCl";
	std::vector<const SALT_LIB::Species *> species;
	EXPECT_TRUE(lib.initCalculation(init, species, err)) << err;
}


TEST(SaltLibrary, SummaryOfEmptyAndFixture) {
	SALT_LIB::SaltLibrary lib;
	// Spelled out in full instead of using summaryOf(), so that the padding and headings are
	// checked once independently of the helper that other tests rely on.
	EXPECT_EQ(summary(lib),
			  "Salt database summary\n"
			  "---------------------\n"
			  "Data entries \n"
			  "  Table SPECIES                        : 0\n"
			  "  Table SALT_BASE_DATA                 : 0\n"
			  "  Table PITZER_ION_DATA                : 0\n"
			  "  Table PITZER_IONPAIR_DATA            : 0\n"
			  "  Table PITZER_IONPAIRSAMEKIND_DATA    : 0\n"
			  "  Table PITZER_IONTRIPLE_DATA          : 0\n"
			  "  Table PITZER_SALT_DATA               : 0\n"
			  "  Table SALT_SOLUTION_DATA             : 0\n"
			  "\n\n");
	Prepared p(NA2SO4_DB);
	EXPECT_EQ(summary(p.lib), summaryOf({ 9, 3, 3, 2, 1, 1, 3, 2 }));
}


// Goes from fixture to file, to a second library, and to a second file. Comparing values finds
// what the first writing loses; comparing the two files shows that the written form is stable.
TEST_F(SaltLibraryFiles, WriteAndReadBack) {
	Prepared p(NA2SO4_DB);
	const std::string file1 = fileName("copy.sdb").str();
	ASSERT_TRUE(p.lib.writeDatabase(file1));
	SALT_LIB::SaltLibrary back;
	std::string err;
	ASSERT_TRUE(back.readDatabase(file1, err)) << err;
	ASSERT_TRUE(back.prepareCalculation(err)) << err;
	EXPECT_EQ(summary(back), summary(p.lib));

	// the values of every table, to 12 digits
	const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-12 * std::abs(b); };
	EXPECT_EQ(back.m_species[6].m_description, "mirabilite");
	const SALT_LIB::SaltBaseData & d = back.m_saltBaseData[2];
	EXPECT_EQ(d.m_name, "Na2SO4_10H2O");
	EXPECT_EQ(d.m_anhydrate, "Na2SO4");
	EXPECT_EQ(d.m_hydrateWater, 10);
	EXPECT_TRUE(near(d.m_molarMass, 322.1968));
	EXPECT_TRUE(near(d.m_Ksol, 1e-5));
	const SALT_LIB::PitzerIon & cl = back.m_pitzerIons[1];
	EXPECT_EQ(cl.m_type, SALT_LIB::IT_ANION);
	// The tolerance is relative to the original value, so a coefficient of 0 must come back as
	// exactly 0, while tiny ones such as -1.45621e-10 are still compared to 12 digits.
	for (int i = 0; i < 6; ++i)
		EXPECT_TRUE(near(cl.m_volumePoly[i], p.lib.m_pitzerIons[1].m_volumePoly[i])) << i;
	const SALT_LIB::PitzerIonPair & pair = back.m_pitzerIonPairs[0];
	EXPECT_TRUE(near(pair.m_cVPoly[4], -1.45621e-10));
	EXPECT_TRUE(near(pair.m_beta0VPoly[3], 4.20156e-7));
	EXPECT_EQ(pair.m_alpha1V, 2);
	EXPECT_TRUE(near(back.m_pitzerIonPairsSameKind[0].m_thetaPoly[0], 0.02));
	EXPECT_EQ(back.m_pitzerIonTriples[0].m_ion3Name, "SO4");
	EXPECT_TRUE(near(back.m_pitzerSalts[2].m_lnKPoly[0], -2.82767));
	const SALT_LIB::SaltSolution & s = back.m_saltSolutions[0];
	EXPECT_EQ(s.m_solidIds, "NaCl");
	EXPECT_TRUE(near(s.Ds(0, 3.072), 1.2e-9));
	EXPECT_EQ(back.m_saltSolutions[1].m_solidIds, "Na2SO4 Na2SO4_10H2O");

	// written again, the file is the same
	const std::string file2 = fileName("copy2.sdb").str();
	ASSERT_TRUE(back.writeDatabase(file2));
	// Compared with the first copy and not with the fixture, whose comments and layout need not
	// survive the reading.
	EXPECT_EQ(test::readFile(file2), test::readFile(file1));

	// an empty library writes an empty file; a file that cannot be written gives false
	SALT_LIB::SaltLibrary empty;
	// Overwrites the second copy, so the empty result also shows that old content is cut off.
	ASSERT_TRUE(empty.writeDatabase(file2));
	EXPECT_EQ(test::readFile(file2), "");
	EXPECT_FALSE(p.lib.writeDatabase(m_dir + "/missing/db.sdb"));
	EXPECT_FALSE(p.lib.writeDatabase(m_dir));
	// Neither failed write may leave a file behind; only the two successful copies are in the
	// directory.
	EXPECT_EQ(entries(), (std::vector<std::string>{ "copy.sdb", "copy2.sdb" }));
}


// *** Links and queries ***

TEST_F(SaltLibraryFiles, LinksAndQueries) {
	SALT_LIB::SaltLibrary empty;
	// Water is answered without any database, in g/mol like the values from the tables.
	EXPECT_EQ(empty.queryMolarMass("H2O"), 18.01528);

	SALT_LIB::SaltLibrary lib;
	std::string err;
	// K without Pitzer ion record, KCl with undefined molar mass
	ASSERT_TRUE(readText(lib, naclWith("TABLE: SALT_BASE_DATA\n",
									   "K ION\nKCl SALT\n\nTABLE: SALT_BASE_DATA\n"
									   "ENTITY KCl\n1 K 1 Cl\n-1e-100 0 0\n"), err)) << err;
	ASSERT_TRUE(lib.prepareCalculation(err)) << err;
	EXPECT_EQ(lib.queryMolarMass("Na"), 22.99);
	EXPECT_EQ(lib.queryMolarMass("NaCl(aq)"), 58.443); // through the solution's first solid
	// K fails for want of an ion record and KCl because its molar mass is undefined, with the same
	// wording. An id that is not in the species table has a different message.
	EXPECT_EQ(runtimeError([&] { lib.queryMolarMass("K"); }),
			  "[SaltLibrary::queryMolarMass]  Molar mass for species 'K' not in data base!");
	EXPECT_EQ(runtimeError([&] { lib.queryMolarMass("KCl"); }),
			  "[SaltLibrary::queryMolarMass]  Molar mass for species 'KCl' not in data base!");
	EXPECT_EQ(runtimeError([&] { lib.queryMolarMass("Xx"); }),
			  "[SaltLibrary::queryMolarMass]  Species ID 'Xx' unknown in database!");
	// Species ids are case-sensitive: "na" does not find "Na".
	EXPECT_EQ(runtimeError([&] { lib.querySpecies("na"); }),
			  "[SaltLibrary::querySpecies]  Species ID 'na' unknown in database!");
	EXPECT_EQ(lib.querySpecies("Cl").m_index, 2u);

	const SALT_LIB::Species & solution = lib.querySpecies("NaCl(aq)");
	// Addresses are compared, not contents: the links point into the library's own lists. They
	// hold only as long as those lists are not replaced or moved, so code that changes a list has
	// to build the links again.
	EXPECT_EQ(&solution.solutionData(), &lib.m_saltSolutions[0]);
	EXPECT_EQ(&solution.saltBaseData(), &lib.m_saltBaseData[1]);
	EXPECT_EQ(lib.m_saltBaseData[1].m_name, "NaCl");
	EXPECT_EQ(&lib.querySpecies("NaCl").pitzerSalt(), &lib.m_pitzerSalts[0]);
	EXPECT_EQ(lib.m_saltSolutions[0].m_dissociationRefs[1].m_speciesIndex, 2u);

	// The old entry shows both sides of the contract: an unknown solution leaves the vector
	// untouched, and a known one replaces its content instead of appending.
	std::vector<std::string> solids = { "keep" };
	EXPECT_FALSE(lib.queryPossibleSolids("KCl(aq)", solids));
	EXPECT_EQ(solids, std::vector<std::string>{ "keep" });
	EXPECT_TRUE(lib.queryPossibleSolids("NaCl(aq)", solids));
	EXPECT_EQ(solids, std::vector<std::string>{ "NaCl" });

	// The null entry must be gone afterwards: the list is rebuilt, in the order of the species
	// table, so K as the last one added stands at position 2.
	std::vector<const SALT_LIB::Species *> ions = { nullptr };
	lib.createSpeciesList(SALT_LIB::ST_ION, ions);
	ASSERT_EQ(ions.size(), 3u);
	EXPECT_EQ(ions[2]->m_name, "K");

	// reading a table drops every link
	ASSERT_TRUE(readText(lib, "TABLE: PITZER_ION_DATA\n", err));
	// The file held only an empty ion table, yet the link to the solution data is gone too. After
	// any further read, prepareCalculation() has to run again before the linked data are used.
	EXPECT_EQ(lib.querySpecies("NaCl(aq)").m_solutionData, nullptr);
	EXPECT_TRUE(lib.m_saltSolutions[0].m_dissociationRefs.empty());

	lib.m_species[0].m_type = SALT_LIB::ST_UNDEFINED;
	EXPECT_FALSE(lib.updateReferences(err));
	EXPECT_EQ(err, "Species 'H2O' does not have a valid type!\n");
}


TEST(SaltLibrary, PrepareFailureNamesTheSpecies) {
	SALT_LIB::SaltLibrary lib;
	std::string err;
	ASSERT_TRUE(lib.readDatabase(NACL_DB, err));
	// The x values fall from 1 to 0, which the preparation refuses. The lower-level message comes
	// first in the error text, so only the line naming the species is searched for.
	lib.m_saltBaseData[0].m_Hdiss.m_x = { 1, 0 };
	lib.m_saltBaseData[0].m_Hdiss.m_y = { 0, 1 };
	EXPECT_FALSE(lib.prepareCalculation(err));
	EXPECT_NE(err.find("\nCould not initialize base data of species 'NaCl'!"), std::string::npos) << err;
}


// *** Calculation set-up ***

TEST(SaltLibrary, InitSingleSaltModel) {
	Prepared p(NACL_DB);
	// Drops the messages from reading and preparing, so that the comparison below sees those of
	// initCalculation() alone.
	p.m_log.m_entries.clear();
	// The solution species is moved to the front whatever the order of the input. Concentrations
	// and rates follow this rewritten order, so a caller must use the returned string and not its
	// own.
	EXPECT_EQ(p.init("NaCl NaCl(aq)"), "NaCl(aq) NaCl ") << p.m_err;
	const SALT_LIB::SaltLibrary & lib = p.lib;
	EXPECT_TRUE(lib.m_singleSaltModel);
	EXPECT_EQ(lib.m_calcSpeciesCount, 2u);
	// Solids follow directly after the solution, at index 1. The ion count is 2 although neither
	// ion is a calculation species here; it sets the size of the molality and activity vectors.
	EXPECT_EQ(lib.m_firstSolidIndex, 1u);
	EXPECT_EQ(lib.m_solidCount, 1u);
	EXPECT_EQ(lib.m_ionCount, 2u);
	ASSERT_EQ(p.m_calcSpecies.size(), 2u);
	EXPECT_EQ(p.m_calcSpecies[0]->m_name, "NaCl(aq)");
	EXPECT_EQ(p.m_calcSpecies[1]->m_name, "NaCl");
	ASSERT_EQ(lib.m_molarMasses.size(), 2u);
	EXPECT_DOUBLE_EQ(lib.m_molarMasses[0], M_NACL);
	EXPECT_DOUBLE_EQ(lib.m_molarMasses[1], M_NACL);
	EXPECT_EQ(lib.m_stoichiometry, (std::vector<double>{ 1, 1 }));
	const unsigned int no = SALT_LIB::SaltLibrary::NO_CALC_INDEX;
	// Maps the position in the species table to the position in the calculation. The table holds
	// H2O, Na, Cl, NaCl, NaCl(aq), so the first three are unused, NaCl is 1 and NaCl(aq) is 0.
	EXPECT_EQ(lib.m_calcIndexOfSpecies, (std::vector<unsigned int>{ no, no, no, 1, 0 }));

	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : p.m_log.m_entries) {
		EXPECT_EQ(e.type, KOR::MSG_PROGRESS);
		EXPECT_EQ(e.functionId, "[SaltLibrary::initCalculation]");
		EXPECT_EQ(e.level, 1);
		texts.push_back(e.text);
	}
	EXPECT_EQ(texts, (std::vector<std::string>{
		"Initializing salt library\n", "Specified solid species: NaCl \n", "Specified solution species: NaCl(aq) \n",
		"Specified ions: None\n", "Using Single-Salt-Model\n", "Initializing JADE library using init string: Na Cl \n",
		"Initializing JAC library using init string: Na Cl NaCl \n" }));

	// the owned activity model: the saturated solution, 75.24 % over halite
	std::vector<double> m = { 6.144, 6.144 }, lnA(2), S(1), lnK(1);
	double lnAw = 0;
	// The vectors must be sized before the call: one value per ion for the molalities and
	// activities, one per solid for the saturation and ln K.
	p.lib.calculateSolutionProperties(298.15, m, lnAw, lnA, S, lnK);
	// The function gives the logarithm of the water activity; its exponential is the relative
	// humidity over the solution. S = 1 marks saturation.
	EXPECT_NEAR(std::exp(lnAw), 0.75236, 5e-6);
	EXPECT_NEAR(S[0], 1.0, 1e-4);
	EXPECT_EQ(lnK[0], 3.6444);
	// the owned density model with the volumetric NaCl constants of the database
	EXPECT_NEAR(p.lib.m_jade->density(298.15, { 1, 1 }), 1038.108, 1e-3);
	EXPECT_NEAR(p.lib.m_jade->V_excess(298.15, { 1, 1 }), 1.8643, 1e-4);
}


TEST(SaltLibrary, InitRefusals) {
	struct Case { const char * init; const char * message; };
	// "NaCl" alone gets the same message as "Na" alone, since a solid adds no dissolved ions. For
	// 'Xx' the lookup's own message is kept and the set-up adds a second line.
	const Case cases[] = {
		{ "NaCl(aq) Na", "You cannot specify a 'salt solution' species and ion species at the same time!" },
		{ "NaCl(aq) Na2SO4(aq)", "Single salt model: Only one dissolved salt allowed in 'single salt' model!" },
		{ "Na", "Need at least 2 ion species for mixture model calculations!" },
		{ "NaCl", "Need at least 2 ion species for mixture model calculations!" },
		{ "NaCl Xx NaCl(aq)", "[SaltLibrary::querySpecies]  Species ID 'Xx' unknown in database!\n"
							  "Salt species 'Xx' not defined in data base species table!" },
		{ "NaCl(aq) Na2SO4", "Solid species 'Na2SO4' cannot crystallize from the given solution!" },
		{ "Na Cl Na2SO4", "Solid species 'Na2SO4' cannot crystallize if only the ions given in the init string are "
						  "considered in the solution!" },
	};
	Prepared p(NA2SO4_DB);
	// One library serves the whole loop, so a refusal must also leave it fit for the next set-up;
	// the successful calls after the loop rely on that.
	for (const Case & c : cases) {
		EXPECT_EQ(p.init(c.init), "") << c.init;
		EXPECT_EQ(p.m_err, c.message) << c.init;
		// nothing of a failed set-up is left for a calculation
		EXPECT_EQ(p.lib.m_calcSpeciesCount, 0u);
		EXPECT_EQ(p.lib.m_solidCount, 0u);
		EXPECT_TRUE(p.lib.m_calcSpecies.empty());
	}
	// "OTHER" species are dropped without a message
	EXPECT_EQ(p.init("H2O NaCl NaCl(aq)"), "NaCl(aq) NaCl ") << p.m_err;
	// two ions and no solid: a mixture without solids
	EXPECT_EQ(p.init("Cl Na"), "Cl Na ") << p.m_err;
	EXPECT_FALSE(p.lib.m_singleSaltModel);
	EXPECT_EQ(p.lib.m_solidCount, 0u);
	// Without solids the index equals the number of species, the place where the first solid would
	// stand. Loops from here to the species count then do nothing.
	EXPECT_EQ(p.lib.m_firstSolidIndex, 2u);
	ASSERT_EQ(p.lib.m_molarMasses.size(), 2u);
	// In a mixture the order of the ions is that of the init string: Cl comes first with 35.453
	// g/mol, then Na with 22.99 g/mol.
	EXPECT_DOUBLE_EQ(p.lib.m_molarMasses[0], 0.035453);
	EXPECT_DOUBLE_EQ(p.lib.m_molarMasses[1], 0.02299);
}


// Each block damages one record after prepareCalculation() has succeeded, so the refusal has to
// come from initCalculation(). A new library per block keeps the faults apart.
TEST(SaltLibrary, InitRefusalsOfIncompleteRecords) {
	{
		Prepared p(NACL_DB);
		p.lib.m_saltBaseData[0].m_dissociationRefs.resize(1);
		EXPECT_EQ(p.init("NaCl(aq) NaCl"), "");
		EXPECT_EQ(p.m_err, "Missing dissociation information for solid species 'NaCl' in salt database!");
	}
	{
		Prepared p(NACL_DB);
		p.lib.m_saltBaseData[0].m_anhydrate.clear();
		EXPECT_EQ(p.init("NaCl(aq) NaCl"), "");
		EXPECT_EQ(p.m_err, "Definition for solid species 'NaCl' misses chemical name of anhydrate.");
	}
	{
		Prepared p(NACL_DB);
		// An undefined first coefficient is enough to make the ion unknown to the density model,
		// even though its record and molar mass are still there.
		p.lib.m_pitzerIons[0].m_volumePoly[0] = SALT_LIB::UNDEFINED_DBL; // no density data for Na
		EXPECT_EQ(p.init("NaCl(aq) NaCl"), "");
		EXPECT_EQ(p.m_err, "Couldn't find ion definition for 'Na'!\nError initializing JADE library!");
	}
	{
		Prepared p(NACL_DB);
		p.lib.m_pitzerSalts.clear();
		EXPECT_EQ(p.init("NaCl(aq) NaCl"), "");
		// JADE is set up before JAC, so reaching this message means that the density model had
		// accepted the ions.
		EXPECT_EQ(p.m_err, "No parameterisation data for 'NaCl' available!\nError initializing JAC library!");
	}
	{
		Prepared p(NACL_DB);
		p.lib.m_saltBaseData[0].m_molarMass = SALT_LIB::UNDEFINED_DBL;
		EXPECT_EQ(p.init("NaCl(aq) NaCl"), "");
		// The solution is named although the value was removed from the solid: it takes its molar
		// mass from its first solid, and it stands before that solid in the calculation order.
		EXPECT_EQ(p.m_err, "Molar mass needed for species 'NaCl(aq)'!");
	}
	{
		Prepared p(NACL_DB);
		p.lib.m_species[4].m_solutionData = nullptr;
		EXPECT_EQ(p.init("NaCl(aq) NaCl"), "");
		EXPECT_EQ(p.m_err, "[Species::solutionData]  Missing cross reference or data for species 'NaCl(aq)'!\n"
						   "Required solution data for species 'NaCl(aq)' not available!");
	}
	{
		Prepared p(NACL_DB);
		p.lib.m_species[1].m_pitzerIon = nullptr;
		std::string init = "Na Cl";
		std::string err;
		// Unlike the missing solution data above, this missing link leaves initCalculation() as an
		// exception and not as false with an error text. The calculation state must be emptied in
		// this case as well.
		EXPECT_EQ(runtimeError([&] { p.lib.initCalculation(init, p.m_calcSpecies, err); }),
				  "[Species::pitzerIon]  Missing cross reference or data for species 'Na'!");
		EXPECT_EQ(p.lib.m_calcSpeciesCount, 0u);
	}
}


TEST(SaltLibrary, HigherHydrates) {
	Prepared p(NA2SO4_DB);
	EXPECT_EQ(p.init("Na2SO4_10H2O Na2SO4(aq) Na2SO4"), "Na2SO4(aq) Na2SO4_10H2O Na2SO4 ") << p.m_err;
	EXPECT_EQ(p.lib.m_stoichiometry, (std::vector<double>{ 2, 1 }));
	// the anhydrous salt (calculation index 2) lists the decahydrate (index 1)
	EXPECT_TRUE(p.lib.querySpecies("Na2SO4_10H2O").saltBaseData().m_higherHydrates.empty());
	// The entries are calculation indices, not positions in the species table. They depend on the
	// order of the init string: with the anhydrous salt named first, the decahydrate would be 2
	// instead of 1.
	EXPECT_EQ(p.lib.querySpecies("Na2SO4").saltBaseData().m_higherHydrates, std::vector<unsigned int>{ 1 });
	ASSERT_EQ(p.lib.m_molarMasses.size(), 3u);
	EXPECT_DOUBLE_EQ(p.lib.m_molarMasses[0], M_NA2SO4);
	EXPECT_DOUBLE_EQ(p.lib.m_molarMasses[1], M_MIRABILITE);
	EXPECT_DOUBLE_EQ(p.lib.m_molarMasses[2], M_NA2SO4);
}


// *** Phase transitions ***

namespace {

/*! The rates of the single-salt NaCl model: liquid 0.3, gas 0.1 (weight 0.75), water content 0.1. */
struct Rates {
	std::vector<double>	rates;
	double				water = 0;
};

Rates naclRates(const SALT_LIB::SaltLibrary & lib, double c0, double cSolid, double S) {
	Rates r;
	// 99 is a marker: a rate that the calculation forgets to write would show up in the
	// comparisons instead of passing as zero.
	r.rates.assign(2, 99);
	const double c[2] = { c0, cSolid };
	const double lnK[1] = { 3.6444 };
	// The liquid weight is 0.3 / (0.3 + 0.1) = 0.75. Crystallisation and dissolution scale with
	// it, while hydration through the gas phase scales with the remaining 0.25.
	lib.calculatePhaseTransitions(2, 0, c, 0.1, &S, lnK, 0.7, 0.3, 0.1, r.rates.data(), r.water);
	return r;
}

} // namespace


TEST(SaltLibrary, DissolutionAndCrystallisationOfHalite) {
	Prepared p(NACL_DB);
	ASSERT_EQ(p.init("NaCl(aq) NaCl"), "NaCl(aq) NaCl ") << p.m_err;
	// by hand: r = K (|S - 1|)^g / M * L, times the liquid weight 0.75, times M in the rates:
	// K_p 1e-6, g_p 1; K_sol 1e-5, g_sol 1; L(limit) = 3t^2 - 2t^3 with t = limit / 1e-4
	struct Case { double c0, cSolid, S, rate; };
	// The limit is the concentration of what is used up: the solution for S > 1, the solid for S <
	// 1. For c0 = 2e-5, t = 0.2 and L = 0.12 - 0.016 = 0.104, giving 3.9e-8. A solid of exactly
	// 1e-5 still counts: t = 0.1, L = 0.028 and the rate is -1.05e-7.
	const Case cases[] = {
		{ 10,	5,	1,		0 },
		{ 10,	5,	1.5,	3.75e-7 },
		{ 10,	5,	0.5,	-3.75e-6 },
		{ 10,	0,	0.5,	0 },					// nothing to dissolve
		{ 10,	5,	12,		1e-6 * 11 * 11 * 11 * 0.75 },	// exponent g_p + 2 above S = 10
		{ 1e-4,	5,	1.5,	3.75e-7 },
		{ 5e-5,	5,	1.5,	3.75e-7 * 0.5 },		// L(0.5e-4) = 0.5
		{ 2e-5,	5,	1.5,	3.75e-7 * (3 * 0.04 - 2 * 0.008) },
		{ 5e-6,	5,	1.5,	0 },					// limit below 1e-5
		{ 5e-7,	5,	1.5,	0 },					// blocked
		{ 10,	1e-5, 0.5,	-3.75e-6 * (3 * 0.01 - 2 * 0.001) },
	};
	for (const Case & c : cases) {
		const Rates r = naclRates(p.lib, c.c0, c.cSolid, c.S);
		// The small absolute part is there for the cases with rate 0, where the relative part
		// vanishes.
		EXPECT_NEAR(r.rates[1], c.rate, 1e-12 * std::abs(c.rate) + 1e-25) << c.c0 << " " << c.S;
		// What the solid gains the solution loses, and no water is involved because NaCl binds
		// none.
		EXPECT_NEAR(r.rates[0], -c.rate, 1e-12 * std::abs(c.rate) + 1e-25) << c.c0 << " " << c.S;
		EXPECT_EQ(r.water, 0);
	}

	// kinetics are looked at only when they are needed
	SALT_LIB::SaltBaseData & halite = p.lib.m_saltBaseData[0];
	halite.m_Kp = SALT_LIB::UNDEFINED_DBL;
	halite.m_Ksol = SALT_LIB::UNDEFINED_DBL;
	EXPECT_EQ(naclRates(p.lib, 5e-7, 5, 1.5).rates[1], 0);
	EXPECT_EQ(naclRates(p.lib, 10, 0, 0.5).rates[1], 0);
	// At 1e-6 the parameters are already required although the rate would be 0 below the limit of
	// 1e-5. At 5e-7 crystallisation is blocked before they are looked up, so the earlier call
	// passes without them.
	EXPECT_EQ(runtimeError([&] { naclRates(p.lib, 1e-6, 5, 1.5); }),
			  "Solution kinetics parameters K_p and g_p missing for salt species 'NaCl'.");
	EXPECT_EQ(runtimeError([&] { naclRates(p.lib, 10, 5, 0.5); }),
			  "Solution kinetics parameters K_sol and g_sol missing for salt species 'NaCl'.");
}


TEST(SaltLibrary, VectorFormChecksSizes) {
	Prepared p(NACL_DB);
	ASSERT_EQ(p.init("NaCl(aq) NaCl"), "NaCl(aq) NaCl ") << p.m_err;
	std::vector<double> rates(2);
	// Starts at 1 to show that the water rate is overwritten, not added to.
	double water = 1;
	p.lib.calculatePhaseTransitions(0, { 10, 5 }, 0.1, { 1.5 }, { 3.6444 }, 0.7, 0.3, 0.1, rates, water);
	EXPECT_NEAR(rates[1], 3.75e-7, 1e-18);
	EXPECT_EQ(water, 0);
	// Concentrations and rates need one value per calculation species, saturations and ln K one
	// per solid. A mismatch throws; the output vector is not resized for the caller.
	std::vector<double> shortRates(1);
	EXPECT_EQ(runtimeError([&] {
		p.lib.calculatePhaseTransitions(0, { 10, 5 }, 0.1, { 1.5 }, { 3.6444 }, 0.7, 0.3, 0.1, shortRates, water); }),
		"[SaltLibrary::calculatePhaseTransitions]  Input vector size mismatch!");
	EXPECT_EQ(runtimeError([&] {
		p.lib.calculatePhaseTransitions(0, { 10, 5 }, 0.1, {}, { 3.6444 }, 0.7, 0.3, 0.1, rates, water); }),
		"[SaltLibrary::calculatePhaseTransitions]  Input vector size mismatch!");
}


TEST(SaltLibrary, HydrationOfThenardite) {
	Prepared p(NA2SO4_DB);
	ASSERT_EQ(p.init("Na2SO4(aq) Na2SO4 Na2SO4_10H2O"), "Na2SO4(aq) Na2SO4 Na2SO4_10H2O ") << p.m_err;
	const double c[3] = { 10, 5, 5 };
	// Both salts are exactly saturated, so neither dissolves nor crystallises and only the
	// exchange of water with the gas phase is left.
	const double S[2] = { 1, 1 };
	// The equilibrium humidity is exp((lnK of the hydrate - lnK of the lower salt) / difference in
	// water count), here with a difference of 10.
	const double lnK[2] = { -0.2, -1.2 };
	double rates[3];
	double water = 0;
	// equilibrium humidity of the pair exp((-1.2 + 0.2) / 10) = 0.904837; at 95 % thenardite
	// takes up water: r = -0.001 (0.95 / e^-0.1 - 1) (1 - weight 0.75)
	p.lib.calculatePhaseTransitions(3, 0, c, 0.1, S, lnK, 0.95, 0.3, 0.1, rates, water);
	// Counts moles of the lower salt formed, so uptake of water is negative: 0.95 / 0.904837 - 1 =
	// 0.049912, times 0.001 and 0.25. Thenardite loses mass, mirabilite gains it, and the water
	// rate is negative because water is bound.
	const double r = -0.001 * (0.95 / std::exp(-0.1) - 1) * 0.25;
	EXPECT_NEAR(r, -1.247809e-5, 1e-11);
	EXPECT_EQ(rates[0], 0);
	EXPECT_NEAR(rates[1], M_NA2SO4 * r, 1e-18);
	EXPECT_NEAR(rates[2], -M_MIRABILITE * r, 1e-18);
	EXPECT_NEAR(water, 10 * MW * r, 1e-18);
	EXPECT_NEAR(water, -2.247963e-6, 1e-12);
	// The solution takes no part, so the two solids and the water must balance by themselves.
	EXPECT_NEAR(rates[0] + rates[1] + rates[2] + water, 0, 1e-20);

	// at 80 % mirabilite gives its water off, limited by L(c) of the hydrate: c = 5e-5 halves it
	const double cLow[3] = { 10, 5, 5e-5 };
	p.lib.calculatePhaseTransitions(3, 0, cLow, 0.1, S, lnK, 0.8, 0.3, 0.1, rates, water);
	// Below equilibrium the deficit drives the rate: 1 - 0.8 / 0.904837 = 0.115863. The limit now
	// belongs to mirabilite, as the salt being used up; its 5e-5 gives L = 0.5.
	const double rd = 0.001 * (1 - 0.8 / std::exp(-0.1)) * 0.5 * 0.25;
	EXPECT_NEAR(rates[1], M_NA2SO4 * rd, 1e-18);
	EXPECT_NEAR(rates[2], -M_MIRABILITE * rd, 1e-18);
	EXPECT_GT(water, 0);
	EXPECT_NEAR(rates[1] + rates[2] + water, 0, 1e-20);

	// crystallising mirabilite binds water of the pore solution; at the pair's equilibrium
	// humidity there is no hydration
	const double S2[2] = { 1, 1.5 };
	// Uses the formula of the library for this pair, so that the hydration rate drops out and the
	// crystallisation of mirabilite can be checked alone.
	const double rhEquilibrium = std::exp((lnK[1] - lnK[0]) / 10);
	p.lib.calculatePhaseTransitions(3, 0, c, 0.1, S2, lnK, rhEquilibrium, 0.3, 0.1, rates, water);
	const double rc = 1e-6 * 0.5 / M_MIRABILITE * 0.75;
	EXPECT_EQ(rates[1], 0);
	EXPECT_NEAR(rates[2], M_MIRABILITE * rc, 1e-18);
	// Only the anhydrous part comes from the dissolved salt; the ten waters per mole are taken
	// from the water balance. Charging the full mass of mirabilite to the solution would count the
	// water twice.
	EXPECT_NEAR(rates[0], -M_NA2SO4 * rc, 1e-18);
	EXPECT_NEAR(water, -10 * MW * rc, 1e-18);
	EXPECT_NEAR(rates[0] + rates[1] + rates[2] + water, 0, 1e-20);
}


TEST(SaltLibrary, EqualWaterCountsOfAHydratePair) {
	Prepared p(NA2SO4_DB);
	// an undefined water count reads as 0, but compares as smaller when the lists are built
	p.lib.m_saltBaseData[2].m_hydrateWater = 0;
	ASSERT_EQ(p.init("Na2SO4(aq) Na2SO4 Na2SO4_10H2O"), "Na2SO4(aq) Na2SO4 Na2SO4_10H2O ") << p.m_err;
	const double c[3] = { 10, 5, 5 };
	const double S[2] = { 1, 1 };
	const double lnK[2] = { -0.2, -1.2 };
	double rates[3];
	double water = 0;
	// The pair is still listed at set-up, so the error shows only in the calculation. The
	// difference in water count divides the exponent of the equilibrium humidity and must not be
	// 0.
	EXPECT_EQ(runtimeError([&] { p.lib.calculatePhaseTransitions(3, 0, c, 0.1, S, lnK, 0.95, 0.3, 0.1, rates, water); }),
			  "Invalid stoechiometry for water in species 'Na2SO4' and 'Na2SO4_10H2O'.");
}


TEST(SaltLibrary, MixtureModelBalancesMasses) {
	Prepared p(NA2SO4_DB);
	ASSERT_EQ(p.init("Na Cl SO4 NaCl Na2SO4_10H2O"), "Na Cl SO4 NaCl Na2SO4_10H2O ") << p.m_err;
	EXPECT_FALSE(p.lib.m_singleSaltModel);
	EXPECT_EQ(p.lib.m_firstSolidIndex, 3u);
	EXPECT_EQ(p.lib.m_calcSpeciesCount, 5u);
	// halite crystallises, mirabilite dissolves; the ions take up and give off the masses
	const double c[5] = { 1, 1, 1, 5, 5 };
	// Saturations and ln K are counted from the first solid: S[0] belongs to halite at index 3 and
	// S[1] to mirabilite at index 4. Thenardite is not selected, so there is no hydrate pair.
	const double S[2] = { 1.5, 0.5 };
	const double lnK[2] = { 3.6444, -2.82767 };
	double rates[5];
	double water = 0;
	p.lib.calculatePhaseTransitions(5, 0, c, 0.1, S, lnK, 0.7, 0.3, 0.1, rates, water);
	// Rates in moles: 3.75e-7 / 0.058443 = 6.4165e-6 for halite, and below -3.75e-6 / 0.3221968 =
	// -1.1639e-5 for mirabilite.
	const double rHalite = 1e-6 * 0.5 / M_NACL * 0.75;
	const double rMirabilite = -1e-5 * 0.5 / M_MIRABILITE * 0.75;
	EXPECT_NEAR(rates[3], M_NACL * rHalite, 1e-18);
	EXPECT_NEAR(rates[4], M_MIRABILITE * rMirabilite, 1e-18);
	// Each ion changes by its molar mass times its count in the salt. Sodium takes part in both
	// reactions, once in halite and twice in mirabilite, and here gains on balance.
	EXPECT_NEAR(rates[0], -0.02299 * rHalite - 2 * 0.02299 * rMirabilite, 1e-18);
	EXPECT_NEAR(rates[1], -0.035453 * rHalite, 1e-18);
	EXPECT_NEAR(rates[2], -0.096064 * rMirabilite, 1e-18);
	EXPECT_NEAR(water, -10 * MW * rMirabilite, 1e-18);
	EXPECT_NEAR(rates[0] + rates[1] + rates[2] + rates[3] + rates[4] + water, 0, 1e-18);
}


// *** JAC database export ***

TEST_F(SaltLibraryFiles, ExportJacDatabase) {
	Prepared p(NACL_DB);
	ASSERT_EQ(p.init("NaCl(aq) NaCl"), "NaCl(aq) NaCl ") << p.m_err;
	const std::string file = fileName("nacl.jac").str();
	std::string err;
	ASSERT_TRUE(p.lib.export_JAC_DB(file, err)) << err;
	// checked by hand: no triples, so the ions come from the ion-pair record
	EXPECT_EQ(test::readFile(file),
			  "Cation Na: 1;\n"
			  "Anion Cl: -1;\n"
			  "\n"
			  "Salt NaCl:\n"
			  "3.6444  0  0  0  0  0  \n"
			  "0 Na Cl 1 1;\n"
			  "\n"
			  "CApar Na Cl:\n"
			  "0.0765 0 0 0 0 0 \n"
			  "0.2664 0 0 0 0 0 \n"
			  "0 0 0 0 0 0 \n"
			  "0 0 0 0 0 0 \n"
			  "0.000635 0 0 0 0 0 \n"
			  "2 0 0 ;\n"
			  "\n"
			  "\n"
			  ";\n");
	JAC_LIB::Jac fromFile;
	ASSERT_TRUE(fromFile.init("", err, file)) << err;
	const std::vector<double> m = { 6.144, 6.144 };
	std::vector<double> lnA1(2), lnA2(2), S1(1), S2(1), lnK1(1), lnK2(1);
	double lnAw1 = 0, lnAw2 = 0;
	// Both models get the same molalities, so a difference can come only from the exported file.
	p.lib.m_jac->calculate(298.15, m, lnAw1, lnA1, S1, lnK1);
	fromFile.calculate(298.15, m, lnAw2, lnA2, S2, lnK2);
	EXPECT_NEAR(lnAw2, lnAw1, 1e-10 * std::abs(lnAw1));
	EXPECT_NEAR(S2[0], S1[0], 1e-10);
}


TEST_F(SaltLibraryFiles, ExportMixtureReadsBackTheSameModel) {
	Prepared p(NA2SO4_DB);
	const std::string file = fileName("mix.jac").str();
	std::string err;
	// No initCalculation() was called: the export works from the database records and does not
	// depend on a selection of species.
	ASSERT_TRUE(p.lib.export_JAC_DB(file, err)) << err;
	// the triple names every ion: exactly its ions, in its order
	EXPECT_EQ(test::readFile(file).find("Cation Na: 1;\nAnion Cl: -1;\nAnion SO4: -2;\n\nSalt Na"), 0u);
	JAC_LIB::Jac fromList, fromFile;
	ASSERT_TRUE(p.lib.init_JAC(fromList, "Na Cl SO4", err, false)) << err;
	ASSERT_TRUE(fromFile.init("Na Cl SO4", err, file)) << err;
	// The init string names ions only, yet three salts are present: those that the given ions can
	// form. The result vectors below therefore need three values for S and ln K as well.
	ASSERT_EQ(fromFile.m_salts.size(), 3u);
	EXPECT_EQ(fromFile.m_salts[2].m_waterCount, 10);
	EXPECT_EQ(fromFile.m_ionTriples.size(), 1u);
	EXPECT_EQ(fromFile.m_ionPairsSameKind.size(), 1u);
	// The solution is electrically neutral: 3 Na against 1 Cl and 1 SO4 with charge 2.
	const std::vector<double> m = { 3, 1, 1 };
	std::vector<double> lnA1(3), lnA2(3), S1(3), S2(3), lnK1(3), lnK2(3);
	double lnAw1 = 0, lnAw2 = 0;
	fromList.calculate(298.15, m, lnAw1, lnA1, S1, lnK1);
	fromFile.calculate(298.15, m, lnAw2, lnA2, S2, lnK2);
	EXPECT_NEAR(lnAw2, lnAw1, 1e-10 * std::abs(lnAw1));
	for (int i = 0; i < 3; ++i) {
		EXPECT_NEAR(lnA2[i], lnA1[i], 1e-10 * std::abs(lnA1[i])) << i;
		EXPECT_NEAR(S2[i], S1[i], 1e-10 * S1[i]) << i;
	}
}


TEST_F(SaltLibraryFiles, ExportRefusalsWriteNothing) {
	Prepared p(NACL_DB);
	// The file exists beforehand, so its unchanged content proves that the records are checked
	// before it is opened for writing.
	const std::string file = writeFile("old.jac", "old").str();
	std::string err;
	SALT_LIB::PitzerSalt x;
	x.m_name = "X";
	p.lib.m_pitzerSalts.push_back(x);
	EXPECT_FALSE(p.lib.export_JAC_DB(file, err));
	EXPECT_EQ(err, "[SaltLibrary::exportJacDB]  Missing SaltBaseData for salt 'X'!");
	EXPECT_EQ(test::readFile(file), "old");

	// The faulty salt is removed first, so that the next refusal is caused by the ion triple
	// alone.
	p.lib.m_pitzerSalts.pop_back();
	SALT_LIB::PitzerIonTriple t;
	t.m_ion1Name = "Na";
	t.m_ion2Name = "K";
	t.m_ion3Name = "Cl";
	p.lib.m_pitzerIonTriples.push_back(t);
	EXPECT_FALSE(p.lib.export_JAC_DB(file, err));
	EXPECT_EQ(err, "[SaltLibrary::exportJacDB]  Missing PitzerIon data for ion 'K'!");
	EXPECT_EQ(test::readFile(file), "old");

	p.lib.m_pitzerIonTriples.clear();
	EXPECT_FALSE(p.lib.export_JAC_DB(m_dir + "/missing/x.jac", err));
	// Only the beginning of the message is compared, which leaves room for further text after the
	// path.
	EXPECT_EQ(err.find("[SaltLibrary::exportJacDB]  Cannot write file '" + m_dir + "/missing/x.jac'"), 0u) << err;
	EXPECT_EQ(entries(), std::vector<std::string>{ "old.jac" });
}


TEST(SaltLibrary, ClearEmptiesEverything) {
	Prepared p(NACL_DB);
	ASSERT_EQ(p.init("NaCl(aq) NaCl"), "NaCl(aq) NaCl ") << p.m_err;
	p.lib.clear();
	EXPECT_EQ(summary(p.lib), summaryOf({ 0, 0, 0, 0, 0, 0, 0, 0 }));
	EXPECT_FALSE(p.lib.m_singleSaltModel);
	EXPECT_EQ(p.lib.m_calcSpeciesCount + p.lib.m_solidCount + p.lib.m_ionCount + p.lib.m_firstSolidIndex, 0u);
	EXPECT_TRUE(p.lib.m_molarMasses.empty());
	EXPECT_TRUE(p.lib.m_stoichiometry.empty());
	EXPECT_TRUE(p.lib.m_calcSpecies.empty());
	EXPECT_TRUE(p.lib.m_calcIndexOfSpecies.empty());
	// The two models are emptied but still exist after clear(), so the pointers stay valid to use.
	EXPECT_TRUE(p.lib.m_jac->m_ions.empty());
	EXPECT_TRUE(p.lib.m_jac->m_salts.empty());
	EXPECT_TRUE(p.lib.m_jade->m_ions.empty());
}
