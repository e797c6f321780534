/*
 * Parses short text entries of a salt database into records, writes them out again and compares
 * both the members and the exact text. An entry goes through read(), which fills the record or
 * returns false and appends a message to the caller's string; written() turns a record back into
 * text, which a second record reads for the round trip. Records name their ions only as text until
 * updateReferences() looks them up in a species list, so accessors that need such links are also
 * tested before they exist. Because messages are appended, a test that goes on after a failure has
 * to clear its string before the next exact comparison.
 */
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_ClassicLocale.h>

#include <salt_base_data.h>
#include <salt_pitzer.h>
#include <salt_solution.h>
#include <salt_species.h>

namespace {

/*! What a record writes, in the database writer's format (12 significant digits). */
template <typename T>
std::string written(const T & record) {
	// A default-constructed std::ostringstream would take over the global locale, where a decimal
	// comma or digit grouping would break the literal comparisons in the tests.
	std::ostringstream out = KOR::ClassicLocale::outputStream();
	out.precision(12);
	record.write(out);
	return out.str();
}

/*! The message of the std::runtime_error that 'f' throws; "<no exception>" otherwise. */
template <typename F>
std::string runtimeError(F f) {
	// Only std::runtime_error is turned into text. An exception of another type leaves this
	// function and fails the calling test instead of passing as a message.
	try {
		f();
	}
	catch (std::runtime_error & ex) {
		return ex.what();
	}
	// Reached only when f() returns normally. The marker matches none of the expected messages, so
	// a call that fails to throw shows up as a readable difference.
	return "<no exception>";
}

/*! 'text' padded with blanks to 'width' characters. */
std::string field(const std::string & text, std::size_t width) {
	// Both sizes are unsigned, so a plain subtraction would wrap for texts longer than the width.
	// field("SO4", 15) appends 12 blanks; a text of 20 characters with width 15 is returned as it
	// is.
	return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

/*! A species list "H2O OTHER", "Na ION", "Cl ION", "SO4 ION", "NaCl SALT". */
std::vector<SALT_LIB::Species> speciesList() {
	std::vector<SALT_LIB::Species> list;
	std::string err;
	for (const char * line : { "H2O OTHER", "Na ION", "Cl ION", "SO4 ION", "NaCl SALT" }) {
		SALT_LIB::Species s;
		// EXPECT_TRUE and not ASSERT_TRUE: the ASSERT macros return without a value and do not
		// compile in a function that returns a vector.
		EXPECT_TRUE(s.read(line, err)) << line;
		// Set before push_back(), so the index equals the position in the list: H2O 0, Na 1, Cl 2,
		// SO4 3, NaCl 4. UpdateReferences relies on these numbers, so new species belong at the
		// end.
		s.m_index = static_cast<unsigned int>(list.size());
		list.push_back(s);
	}
	return list;
}

} // namespace


// *** Species ***

TEST(SaltSpecies, ReadAcceptedLines) {
	struct Case { const char * line; const char * id; SALT_LIB::species_type_t type; const char * description; };
	// Blanks and tabs separate the words, and the ends of the line are trimmed, a carriage return
	// included. Runs of blanks inside the description survive, as the third case shows.
	const Case cases[] = {
		{ "NaCl SALT",										"NaCl",	SALT_LIB::ST_SALT,		"" },
		{ "  Na\tION\t sodium ion  \t\r",					"Na",	SALT_LIB::ST_ION,		"sodium ion" },
		{ "Na2SO4(aq) SOLUTION a  dissolved   salt",		"Na2SO4(aq)", SALT_LIB::ST_SOLUTION, "a  dissolved   salt" },
		{ "H2O OTHER",										"H2O",	SALT_LIB::ST_OTHER,		"" },
	};
	for (const Case & c : cases) {
		SALT_LIB::Species s;
		// An arbitrary index that must still be there after read(): the position in a list is the
		// caller's to set, not part of the line.
		s.m_index = 7;
		// A successful read must leave earlier messages alone, neither clearing nor extending
		// them.
		std::string err = "before";
		ASSERT_TRUE(s.read(c.line, err)) << c.line;
		EXPECT_EQ(err, "before");
		EXPECT_EQ(s.m_name, c.id);
		EXPECT_EQ(s.m_type, c.type);
		EXPECT_EQ(s.m_description, c.description);
		EXPECT_EQ(s.m_index, 7u);
	}
}


TEST(SaltSpecies, ReadRejectedLinesKeepTheSpecies) {
	SALT_LIB::Species s;
	std::string err;
	// The species is filled first, so that a rejected line which had already overwritten the name
	// or type would be noticed in the loop.
	ASSERT_TRUE(s.read("Cl ION chloride", err));
	// Type keywords are case-sensitive, a name without a type is not enough, and UNDEFINED is
	// refused although write() emits it for a cleared species.
	for (const char * line : { "Na ion", "Na salt sodium", "Na", "", "   \t", "Na UNDEFINED" }) {
		err = "x\n";
		EXPECT_FALSE(s.read(line, err)) << line;
		// The message follows the text already present and repeats the line unchanged, blanks
		// included. For the empty line it therefore ends with the two blanks of the indentation.
		EXPECT_EQ(err, "x\n[Species::read]  Undefined or invalid species entry: \n  " + std::string(line) + "\n");
		EXPECT_EQ(s.m_name, "Cl");
		EXPECT_EQ(s.m_type, SALT_LIB::ST_ION);
		EXPECT_EQ(s.m_description, "chloride");
	}
}


TEST(SaltSpecies, WriteAndReadBack) {
	SALT_LIB::Species s;
	std::string err;
	ASSERT_TRUE(s.read("Na ION sodium", err));
	// The name is padded to 15 characters and the type to 10, each followed by one blank: "Na"
	// gets 13 + 1 blanks, "ION" gets 7 + 1.
	EXPECT_EQ(written(s), "Na              ION        sodium\n");

	SALT_LIB::Species back;
	ASSERT_TRUE(back.read(written(s), err));
	EXPECT_EQ(back.m_name, "Na");
	EXPECT_EQ(back.m_type, SALT_LIB::ST_ION);
	EXPECT_EQ(back.m_description, "sodium");

	// long texts are not cut
	ASSERT_TRUE(s.read("Na2SO4_10H2O_long SOLUTION x", err));
	// The name has 17 characters and overruns its field, but the separating blank is still
	// written. Without it, name and type would merge and the line could not be read back.
	EXPECT_EQ(written(s), "Na2SO4_10H2O_long SOLUTION   x\n");

	s.clear();
	EXPECT_EQ(written(s), std::string(16, ' ') + "UNDEFINED  \n");
}


TEST(SaltSpecies, MissingLinksThrow) {
	SALT_LIB::Species s;
	std::string err;
	// read() sets the name that the messages quote, but no links. Each accessor below must throw
	// rather than hand out a reference through a null pointer.
	ASSERT_TRUE(s.read("Na ION", err));
	const std::string tail = "  Missing cross reference or data for species 'Na'!";
	EXPECT_EQ(runtimeError([&] { s.solutionData(); }), "[Species::solutionData]" + tail);
	EXPECT_EQ(runtimeError([&] { s.saltBaseData(); }), "[Species::saltBaseData]" + tail);
	EXPECT_EQ(runtimeError([&] { s.pitzerSalt(); }), "[Species::pitzerSalt]" + tail);
	EXPECT_EQ(runtimeError([&] { s.pitzerIon(); }), "[Species::pitzerIon]" + tail);
	SALT_LIB::PitzerIon ion;
	// The species keeps just the address: the accessor returns this very object. As 'ion' is a
	// local variable, clear() may reset the pointer but must not delete what it points to.
	s.m_pitzerIon = &ion;
	EXPECT_EQ(&s.pitzerIon(), &ion);
	s.clear();
	EXPECT_EQ(s.m_pitzerIon, nullptr);
}


// *** Salt solution ***

TEST(SaltSolution, ReadFailures) {
	struct Case { const char * entry; const char * message; };
	// The entries grow line by line, so each stops the reader one stage later: header,
	// dissociation, solid species, Tref and Ea, then the function blocks. A missing line is
	// reported as '' and an incomplete one with its text. Where x and y differ in number, the
	// spline's own message comes before that of the reader.
	const Case cases[] = {
		{ "NaCl(aq)\n", "[SaltSolution::read]  Expected keyword 'ENTITY' in line 'NaCl(aq)'.\n" },
		{ "ENTITY NaCl(aq)\n", "[SaltSolution::read]  Missing dissociation information in entry 'NaCl(aq)'.\n" },
		{ "ENTITY NaCl(aq)\n1 Na 1 Cl\n", "[SaltSolution::read]  Missing solid species IDs in entry 'NaCl(aq)'.\n" },
		{ "ENTITY NaCl(aq)\n1 Na 1 Cl\nNaCl\n", "[SaltSolution::read]  Error reading Tref and Ea from line ''.\n" },
		{ "ENTITY NaCl(aq)\n1 Na 1 Cl\nNaCl\n298.15\n", "[SaltSolution::read]  Error reading Tref and Ea from line '298.15'.\n" },
		{ "ENTITY NaCl(aq)\n1 Na 1 Cl\nNaCl\n298.15 0\nfunction Ds\n0 1\n1 2\n",
		  "[SaltSolution::read]  Expected keyword 'Function' in line 'function Ds'.\n" },
		{ "ENTITY NaCl(aq)\n1 Na 1 Cl\nNaCl\n298.15 0\nFunction Ds\n0 1 2\n1 2\n",
		  "Number of x [3] and y [2] values differs!\n[SaltSolution::read]  Expected linear spline function data!\n" },
		{ "ENTITY NaCl(aq)\n1 Na 1 Cl\nNaCl\n298.15 0\nFunction ds\n0 1\n1 2\n",
		  "[SaltSolution::read]  Expected linear spline function id, got 'ds'!\n" },
	};
	for (const Case & c : cases) {
		SALT_LIB::SaltSolution s;
		std::string err;
		EXPECT_FALSE(s.read(c.entry, err)) << c.entry;
		EXPECT_EQ(err, c.message) << c.entry;
	}
}


TEST(SaltSolution, ReadFunctionsAndWriteBack) {
	SALT_LIB::SaltSolution s;
	s.clear();
	std::string err;
	// Collects what the reader tolerates: text before ENTITY, a carriage return after the name, a
	// further word behind Ea, a blank line between blocks and extra words after a function id.
	ASSERT_TRUE(s.read("  text before ENTITY  NaCl(aq) \r\n"
					   "1 Na 1 Cl\n"
					   "NaCl\n"
					   "298.15 35000 ignored\n"
					   "Function density\n0 1\n1000 1100\n"
					   "\t \n"
					   "Function TransitionCurve\n0 1\n0 1\n"
					   "Function density extra words\n0 2\n1000 1200\n"
					   "Function TransitionCurve\n0 1\n0 2\n"
					   "Function TransitionCurve\n0 1\n0 3\n"
					   "Function Ds\n0 1\n1e-9 2e-9\n", err)) << err;
	EXPECT_EQ(s.m_name, "NaCl(aq)");
	EXPECT_EQ(s.m_Tref, 298.15);
	EXPECT_EQ(s.m_Ea, 35000);
	ASSERT_EQ(s.m_density.m_x.size(), 2u);
	EXPECT_EQ(s.m_density.m_y[1], 1200); // the second block replaced the first
	// Unlike density, a repeated TransitionCurve adds to a list in the order of the input, so the
	// third block, ending in 3, is at index 2.
	ASSERT_EQ(s.m_transitionCurves.size(), 3u);
	EXPECT_EQ(s.m_transitionCurves[2].m_y[1], 3);
	EXPECT_TRUE(s.m_cT.m_x.empty());
	ASSERT_TRUE(s.initCalculation(err));
	// Halfway between 1e-9 at 0 and 2e-9 at 1 the linear spline gives 1.5e-9. Beyond the last
	// point, at 2, the value stays at 2e-9 and is not extrapolated.
	EXPECT_DOUBLE_EQ(s.Ds(0, 0.5), 1.5e-9);
	EXPECT_DOUBLE_EQ(s.Ds(0, 2), 2e-9);

	SALT_LIB::SaltSolution back;
	back.clear();
	ASSERT_TRUE(back.read(written(s), err)) << written(s);
	EXPECT_EQ(written(back), written(s));
	// Equal texts alone would not reveal curves that write() leaves out, because both texts would
	// lack them. The count closes that gap.
	EXPECT_EQ(back.m_transitionCurves.size(), 3u);
}


TEST(SaltSolution, WriteOnlyDs) {
	SALT_LIB::SaltSolution s;
	s.clear();
	std::string err;
	ASSERT_TRUE(s.read("ENTITY NaCl(aq)\n1 Na 1 Cl\nNaCl\n298.15 0\n", err));
	// An entry without any function block is valid to read; the lack is reported only when the
	// function is evaluated.
	EXPECT_TRUE(s.m_Ds.m_x.empty());
	EXPECT_EQ(runtimeError([&] { s.Ds(0, 1); }),
			  "Missing diffusion coefficient function for solution species 'NaCl(aq)'. Please add this function to the salt database!");
	ASSERT_TRUE(s.read("ENTITY NaCl(aq)\n1 Na 1 Cl\nNaCl\n298.15 0\nFunction Ds\n0 1\n1e-9 2e-9\n", err));
	// checked by hand: four lines, the block with 4 blanks, fields of 15 and two blanks
	EXPECT_EQ(written(s),
			  "ENTITY  NaCl(aq)\n"
			  "1 Na 1 Cl\n"
			  "NaCl\n"
			  "  298.15     0         \n"
			  "  Function Ds\n"
			  "    0                1                \n"
			  "    1e-09            2e-09            \n"
			  "\n");
}


TEST(SaltSolution, UpdateReferences) {
	// The references store pointers into this vector, so it has to outlive them and must not grow
	// or be reordered while they are in use.
	const std::vector<SALT_LIB::Species> species = speciesList();
	struct Case { const char * dissociation; const char * message; };
	const std::string prefix = "[SaltSolution::updateReferences]  ";
	// An empty message stands for success. At least two complete pairs of count and name are
	// needed: "1 Na 1" has a count without a name and so holds only one. NaCl fails although it is
	// in the list, because its type is SALT and not ION.
	const Case cases[] = {
		{ "2 Na 1 SO4", "" },
		{ "1 Na", "Invalid dissoziation information for solution species 'S'!\n" },
		{ "1 Na 1", "Invalid dissoziation information for solution species 'S'!\n" },
		{ "1 Na 1 NaCl", "Species 'NaCl' in dissoziation string is not defined as ion!\n" },
		{ "1 Na 1 Xx", "Ion species 'Xx' in dissoziation string is unknown in database!\n" },
		// a count is one whole number: "1.5" is none, and the pairs end before it
		{ "1.5 Na 1 Cl", "Invalid dissoziation information for solution species 'S'!\n" },
	};
	for (const Case & c : cases) {
		SALT_LIB::SaltSolution s;
		s.clear();
		s.m_name = "S";
		s.m_dissociation = c.dissociation;
		std::string err;
		const bool ok = s.updateReferences(species, err);
		EXPECT_EQ(ok, std::string(c.message).empty()) << c.dissociation;
		EXPECT_EQ(err, ok ? std::string() : prefix + c.message) << c.dissociation;
	}
	SALT_LIB::SaltSolution s;
	s.m_dissociation = "2 Na 1 SO4";
	std::string err;
	ASSERT_TRUE(s.updateReferences(species, err));
	ASSERT_EQ(s.m_dissociationRefs.size(), 2u);
	// The comparison is by address: the reference must lead to the list element itself, not to a
	// copy. Na is at position 1 and SO4 at position 3.
	EXPECT_EQ(s.m_dissociationRefs[0].m_speciesPtr, &species[1]);
	EXPECT_EQ(s.m_dissociationRefs[0].m_count, 2);
	EXPECT_EQ(s.m_dissociationRefs[1].m_speciesIndex, 3u);
}


// *** Salt base data ***

TEST(SaltBaseData, ReadFailures) {
	struct Case { const char * entry; const char * message; };
	// The mandatory part is three lines, the third with three numbers. 'Kinetics' then needs two
	// further lines, so none or one is an error. Keywords are case-sensitive, as 'anhydrate'
	// shows. The position in the spline message counts from 0: in "0 x" the 'x' is at #2.
	const Case cases[] = {
		{ "NaCl\n", "[SaltBaseData::read]  Expected keyword 'ENTITY' in line 'NaCl'.\n" },
		{ "ENTITY NaCl\n", "[SaltBaseData::read]  Missing dissociation information in entry 'NaCl'.\n" },
		{ "ENTITY NaCl\n1 Na 1 Cl\n", "[SaltBaseData::read]  Invalid or missing data in entry 'NaCl', got ''.\n" },
		{ "ENTITY NaCl\n1 Na 1 Cl\n58.44 0\n", "[SaltBaseData::read]  Invalid or missing data in entry 'NaCl', got '58.44 0'.\n" },
		{ "ENTITY NaCl\n1 Na 1 Cl\n58.44 0 0\nKinetics\n", "[SaltBaseData::read]  Missing data in 'Kinetics' section!\n" },
		{ "ENTITY NaCl\n1 Na 1 Cl\n58.44 0 0\nKinetics\n1 1\n", "[SaltBaseData::read]  Missing data in 'Kinetics' section!\n" },
		{ "ENTITY NaCl\n1 Na 1 Cl\n58.44 0 0\nFunction Hx\n0 1\n1 2\n",
		  "[SaltBaseData::read]  Expected linear spline function id, got 'Hx'!\n" },
		{ "ENTITY NaCl\n1 Na 1 Cl\n58.44 0 0\nFunction Hdiss\n0 1\n1\n",
		  "Number of x [2] and y [1] values differs!\n[SaltBaseData::read]  Expected linear spline function data!\n" },
		{ "ENTITY NaCl\n1 Na 1 Cl\n58.44 0 0\nFunction Hdiss\n0 x\n1 2\n",
		  "'x' at character pos #2 is not a valid number.\n[SaltBaseData::read]  Expected linear spline function data!\n" },
		{ "ENTITY NaCl\n1 Na 1 Cl\n58.44 0 0\nanhydrate NaCl\n",
		  "[SaltBaseData::read]  Expected keyword 'Function' or 'Kinetics' in line 'anhydrate NaCl'.\n" },
	};
	for (const Case & c : cases) {
		SALT_LIB::SaltBaseData d;
		std::string err;
		EXPECT_FALSE(d.read(c.entry, err)) << c.entry;
		EXPECT_EQ(err, c.message) << c.entry;
	}
}


TEST(SaltBaseData, ReadSectionsAndWriteBack) {
	SALT_LIB::SaltBaseData d;
	d.clear();
	std::string err;
	// three lines only: nothing optional, a fourth number ignored
	ASSERT_TRUE(d.read("ENTITY  NaCl\n1 Na 1 Cl\n58.443 1 2 3\n", err));
	EXPECT_EQ(d.m_molarMass, 58.443);
	EXPECT_EQ(d.m_dataValue3, 2);
	EXPECT_TRUE(d.m_anhydrate.empty());
	// An exact comparison is right here, as UNDEFINED_DBL is a marker and not a computed value.
	EXPECT_EQ(d.m_Kp, SALT_LIB::UNDEFINED_DBL);
	EXPECT_EQ(d.m_Ksol, SALT_LIB::UNDEFINED_DBL);
	// Optional sections that were not given leave no trace in the output, not even a heading. The
	// numbers fill fields of 10 characters with one blank between them.
	EXPECT_EQ(written(d), "ENTITY  NaCl\n    1 Na 1 Cl\n    58.443     1          2         \n");

	d.clear();
	ASSERT_TRUE(d.read("ENTITY Na2SO4_10H2O\n2 Na 1 SO4 10 H2O\n322.1968 0 0\n"
					   "Anhydrate Na2SO4\n"
					   "Function Hdiss\n0 1\n10 20\n"
					   "Kinetics\n1e-6 1.5\n1e-5 2\n", err)) << err;
	SALT_LIB::SaltBaseData back;
	back.clear();
	ASSERT_TRUE(back.read(written(d), err)) << written(d);
	EXPECT_EQ(back.m_anhydrate, "Na2SO4");
	EXPECT_EQ(back.m_Hdiss.m_y, d.m_Hdiss.m_y);
	// The first line after 'Kinetics' holds m_Kp and m_gp, the second m_Ksol and m_gsol. Swapping
	// the lines would swap the pairs without any message.
	EXPECT_EQ(back.m_Kp, 1e-6);
	EXPECT_EQ(back.m_gp, 1.5);
	EXPECT_EQ(back.m_Ksol, 1e-5);
	EXPECT_EQ(back.m_gsol, 2);
	EXPECT_EQ(written(back), written(d));
	// Only Hdiss was given, so functions that are absent must not make the initialisation fail.
	ASSERT_TRUE(back.initCalculation(err));
}


TEST(SaltBaseData, KineticsWithUndefinedOrMalformedValues) {
	SALT_LIB::SaltBaseData d;
	d.clear();
	d.m_name = "NaCl";
	d.m_dissociation = "1 Na 1 Cl";
	d.m_molarMass = 58.443;
	d.m_dataValue2 = d.m_dataValue3 = 0;
	d.m_Kp = 1e-6;
	d.m_gp = 1;
	// checked by hand: K_sol and g_sol undefined are written as -1e-100
	const std::string text = written(d);
	// If the section were missing, find() would return npos and substr() would throw
	// std::out_of_range, which also fails the test.
	EXPECT_EQ(text.substr(text.find("    Kinetics")),
			  "    Kinetics\n      1e-06      1          \n      -1e-100    -1e-100    \n");
	SALT_LIB::SaltBaseData back;
	back.clear();
	std::string err;
	ASSERT_TRUE(back.read(text, err));
	EXPECT_EQ(back.m_Kp, 1e-6);
	// The written -1e-100 is parsed to exactly the marker value, so "undefined" survives the round
	// trip without a special word in the format.
	EXPECT_EQ(back.m_Ksol, SALT_LIB::UNDEFINED_DBL);
	EXPECT_EQ(back.m_gsol, SALT_LIB::UNDEFINED_DBL);

	// values the lines do not hold count as not given; the read succeeds without message
	back.clear();
	// Both lines after 'Kinetics' exist here, the second holding a single blank. That sets this
	// entry apart from the failing ones in ReadFailures, where a line is absent altogether.
	ASSERT_TRUE(back.read("ENTITY NaCl\n1 Na 1 Cl\n58.44 0 0\nKinetics\n1e-6\n \n", err));
	EXPECT_EQ(err, "");
	EXPECT_EQ(back.m_Kp, 1e-6);
	EXPECT_EQ(back.m_gp, SALT_LIB::UNDEFINED_DBL);
	EXPECT_EQ(back.m_Ksol, SALT_LIB::UNDEFINED_DBL);
	EXPECT_EQ(back.m_gsol, SALT_LIB::UNDEFINED_DBL);
	// a word that is no number is refused, as every other number of the database
	EXPECT_FALSE(back.read("ENTITY NaCl\n1 Na 1 Cl\n58.44 0 0\nKinetics\n1e-6 fast\nx 1\n", err));
	// Reading stops at the first bad word, so the 'x' in the next line is not mentioned. The line
	// number counts from 1 with the ENTITY line, which puts "1e-6 fast" at 5.
	EXPECT_EQ(err, "[SaltBaseData::read]  Cannot read 'fast' as a number in salt base data 'NaCl' (line 5 of the entry).\n"
				   "[SaltBaseData::read]  Invalid data in 'Kinetics' section of entry 'NaCl'.\n");
}


TEST(SaltBaseData, UpdateReferencesWithWater) {
	const std::vector<SALT_LIB::Species> species = speciesList();
	// The water stands first, in the middle and last, since its place in the text must not matter.
	for (const char * dissociation : { "10 H2O 2 Na 1 SO4", "2 Na 10 H2O 1 SO4", "2 Na 1 SO4 10 H2O" }) {
		SALT_LIB::SaltBaseData d;
		d.clear();
		d.m_dissociation = dissociation;
		std::string err;
		ASSERT_TRUE(d.updateReferences(species, err)) << dissociation << err;
		EXPECT_EQ(d.m_hydrateWater, 10);
		EXPECT_EQ(d.ionCount(), 2u);
		// Water takes no place ahead of an ion: SO4 has index 1 in all three orders, even where
		// H2O is written between Na and SO4.
		EXPECT_EQ(d.m_dissociationRefs[1].m_speciesPtr->m_name, "SO4");
	}
	SALT_LIB::SaltBaseData d;
	d.clear();
	d.m_name = "NaOH";
	// ionCount() depends on updateReferences() having run; before that it throws instead of
	// returning 0.
	EXPECT_EQ(runtimeError([&] { d.ionCount(); }),
			  "[SaltBaseData::ionCount]  Dissociation vector empty! Library not properly referenced.\n");
	d.m_dissociation = "1 Na 10 H2O";
	std::string err;
	// Water does not count towards the two species required, so one ion plus 10 H2O is refused.
	EXPECT_FALSE(d.updateReferences(species, err));
	EXPECT_EQ(err, "[SaltBaseData::updateReferences]  Invalid dissoziation information for solution species 'NaOH'!\n");
	// a salt may name a species of any type
	d.m_dissociation = "1 NaCl 1 Cl";
	err.clear();
	// The salt solution refuses the same NaCl as "not defined as ion"; here it is enough that the
	// name is in the list.
	EXPECT_TRUE(d.updateReferences(species, err));
	d.m_dissociation = "1 Na 1 OH";
	EXPECT_FALSE(d.updateReferences(species, err));
	EXPECT_EQ(err, "[SaltBaseData::updateReferences]  Ion species 'OH' in dissoziation string is unknown in database!\n");
}


// *** Pitzer records ***

TEST(SaltPitzer, IonReadFailures) {
	struct Case { const char * entry; const char * message; };
	// The type must be CATION or ANION in capitals. The charge must be a whole number, and a sign
	// without digits is none. All six coefficients are required: five are rejected, with the line
	// repeated in the message.
	const Case cases[] = {
		{ "ENTITY Na cation\n1 22.99\n0 0 0 0 0 0\n", "[PitzerIon::read]  Missing or invalid data in line 'ENTITY Na cation'.\n" },
		{ "ENTITY Na\n1 22.99\n0 0 0 0 0 0\n", "[PitzerIon::read]  Missing or invalid data in line 'ENTITY Na'.\n" },
		{ "ION\n", "[PitzerIon::read]  Expected keyword 'ENTITY' in line 'ION'.\n" },
		{ "", "[PitzerIon::read]  Expected keyword 'ENTITY' in line ''.\n" },
		{ "ENTITY Na CATION\n+ 22.99\n0 0 0 0 0 0\n", "[PitzerIon::read]  Cannot read '+' as a whole number in Pitzer ion 'Na' "
		  "(line 2 of the entry).\n[PitzerIon::read]  Invalid or missing data in entry 'Na', got '+ 22.99'.\n" },
		{ "ENTITY Na CATION\n1 22.99\n", "[PitzerIon::read]  Invalid or missing data in entry 'Na', got ''.\n" },
		{ "ENTITY Na CATION\n1 22.99\n0 0 0 0 0\n", "[PitzerIon::read]  Invalid or missing data in entry 'Na', got '0 0 0 0 0'.\n" },
	};
	for (const Case & c : cases) {
		SALT_LIB::PitzerIon ion;
		std::string err;
		EXPECT_FALSE(ion.read(c.entry, err)) << c.entry;
		EXPECT_EQ(err, c.message) << c.entry;
	}
}


TEST(SaltPitzer, ClearedRecordsWriteUndefined) {
	// The blanks follow from the field widths. The marker text has 7 characters, so 5 blanks fill
	// a field of 10 plus 2 and 10 blanks a field of 15 plus 2. The 18 are 2 after ENTITY, 15 for
	// the empty name and 1 separator.
	const std::string b5(5, ' '), b10(10, ' '), b18(18, ' ');
	const std::string u = "-1e-100";
	SALT_LIB::PitzerIon ion;
	// checked by hand: name in 15, sign in 10, charge and molar mass in 10, coefficients in
	// 10 followed by two blanks
	EXPECT_EQ(written(ion),
			  "ENTITY" + b18 + "UNDEFINED \n"
			  "  0" + std::string(9, ' ') + " " + u + "   \n"
			  "  " + u + b5 + u + b5 + u + b5 + u + b5 + u + b5 + u + b5 + "\n\n");
	std::string err;
	// The output of an unfilled ion is not a valid entry: its type UNDEFINED is refused on
	// reading.
	EXPECT_FALSE(SALT_LIB::PitzerIon().read(written(ion), err));
	EXPECT_EQ(err, "[PitzerIon::read]  Missing or invalid data in line 'ENTITY" + b18 + "UNDEFINED '.\n");

	// name in 15, a blank and a tab, numbers in 15 followed by two blanks
	SALT_LIB::PitzerSalt salt;
	EXPECT_EQ(written(salt), "ENTITY" + b18 + "\t" + u + b10 + u + b10 + u + b10 + u + b10 + u + b10 + u + b10 + "\n");
}


TEST(SaltPitzer, IonPairNumbersOnAnyLines) {
	std::string numbers;
	// Each number equals its position in the entry, so a value in the wrong member is seen at
	// once. The break after every seventh number never coincides with the end of a first block of
	// six, which shows that line ends carry no meaning here.
	for (int i = 1; i <= 59; ++i)
		numbers += std::to_string(i) + (i % 7 == 0 ? "\n" : " ");
	SALT_LIB::PitzerIonPair pair;
	std::string err;
	ASSERT_TRUE(pair.read("ENTITY Na Cl\n" + numbers + "\n", err)) << err;
	EXPECT_EQ(pair.m_beta0Poly[0], 1);
	// Five polynomials of six coefficients take the numbers 1 to 30, and three single values end
	// at 33. Four more polynomials run from 34 to 57, and 58 and 59 are the last two values.
	EXPECT_EQ(pair.m_cPoly[5], 30);
	EXPECT_EQ(pair.m_alpha3, 33);
	EXPECT_EQ(pair.m_beta0VPoly[0], 34);
	EXPECT_EQ(pair.m_cVPoly[5], 57);
	EXPECT_EQ(pair.m_alpha1V, 58);
	EXPECT_EQ(pair.m_alpha2V, 59);

	SALT_LIB::PitzerIonPair back;
	ASSERT_TRUE(back.read(written(pair), err));
	EXPECT_EQ(written(back), written(pair));

	// Cuts off the last number only, leaving 58 of 59: one missing value must be enough to reject
	// the entry.
	const std::string shortEntry = "ENTITY Na Cl\n" + numbers.substr(0, numbers.rfind("59")) + "\n";
	EXPECT_FALSE(back.read(shortEntry, err));
	EXPECT_EQ(err, "[PitzerIonPair::read]  Invalid or missing data in entry '" + shortEntry + "'.\n");
	err.clear();
	EXPECT_FALSE(back.read("CApar Na Cl " + numbers, err));
	EXPECT_EQ(err, "[PitzerIonPair::read]  Missing keyword 'ENTITY' or species id name in entry 'CApar Na Cl "
			  + numbers + "'.\n");
}


TEST(SaltPitzer, SameKindTripleAndSaltRecords) {
	std::string err;
	SALT_LIB::PitzerIonPairSameKind sameKind;
	ASSERT_TRUE(sameKind.read("ENTITY Cl SO4 0.02 1 2 3 4 5.5e-7\n", err));
	EXPECT_EQ(written(sameKind), "ENTITY  Cl  " + field("SO4", 15) + " \t" + field("0.02", 17) + field("1", 17) + field("2", 17)
			  + field("3", 17) + field("4", 17) + field("5.5e-07", 17) + "\n");
	SALT_LIB::PitzerIonPairSameKind sameKindBack;
	ASSERT_TRUE(sameKindBack.read(written(sameKind), err));
	// Coefficients with so few digits are written in full at 12 significant digits, so the vectors
	// can be compared exactly.
	EXPECT_EQ(sameKindBack.m_thetaPoly, sameKind.m_thetaPoly);
	EXPECT_FALSE(sameKindBack.read("ENTITY Cl SO4 0.02 1 2\n", err));
	EXPECT_EQ(err, "[PitzerIonPairSameKind::read]  Invalid or missing data in entry 'ENTITY Cl SO4 0.02 1 2\n'.\n");

	// The string is shared by the three record types in this test, and the message just checked
	// would otherwise precede the next one.
	err.clear();
	SALT_LIB::PitzerIonTriple triple;
	ASSERT_TRUE(triple.read("ENTITY Na Cl SO4\n0.0014 0 0 0 0 -1.25\n", err));
	SALT_LIB::PitzerIonTriple tripleBack;
	ASSERT_TRUE(tripleBack.read(written(triple), err));
	EXPECT_EQ(tripleBack.m_ion3Name, "SO4");
	EXPECT_EQ(tripleBack.m_psiPoly, triple.m_psiPoly);
	// A triple needs three species names; with two, the missing name is reported before the
	// coefficients matter.
	EXPECT_FALSE(tripleBack.read("ENTITY Na Cl\n", err));
	EXPECT_EQ(err, "[PitzerIonTriple::read]  Missing keyword 'ENTITY' or species id name in entry 'ENTITY Na Cl\n'.\n");

	err.clear();
	SALT_LIB::PitzerSalt salt;
	ASSERT_TRUE(salt.read("Salt NaCl 3.6444 0 0 0 0 0", err)); // the leading word is not checked
	EXPECT_EQ(salt.m_name, "NaCl");
	EXPECT_EQ(salt.m_lnKPoly[0], 3.6444);
	SALT_LIB::PitzerSalt saltBack;
	ASSERT_TRUE(saltBack.read(written(salt), err));
	EXPECT_EQ(saltBack.m_lnKPoly, salt.m_lnKPoly);
	// The entry has too few coefficients as well, but the reader meets the word 'x' first and
	// names it.
	EXPECT_FALSE(saltBack.read("ENTITY KCl 1 2 x", err));
	EXPECT_EQ(err, "[PitzerSalt::read]  Cannot read 'x' as a number in Pitzer salt 'KCl' (line 1 of the entry).\n"
				   "[PitzerSalt::read]  Invalid or missing data in entry 'KCl', got 'ENTITY KCl 1 2 x'.\n");
}


TEST(SaltPitzer, IonRoundTripAtTwelveDigits) {
	SALT_LIB::PitzerIon ion;
	std::string err;
	ASSERT_TRUE(ion.read("ENTITY Cl ANION\n-1 35.453\n26750.45747 -124.737509 -543048.678 16.16147585 -0.008767696 "
						 "-5080.861763123456\n", err));
	SALT_LIB::PitzerIon back;
	// The text now holds the last coefficient as -5080.86176312, while the others have at most 12
	// significant digits and lose nothing.
	ASSERT_TRUE(back.read(written(ion), err)) << written(ion);
	EXPECT_EQ(back.m_type, SALT_LIB::IT_ANION);
	EXPECT_EQ(back.m_charge, -1);
	// The bound is relative because the coefficients differ by many orders of magnitude. The last
	// one loses 3.456e-9 against an allowed 5.08e-9. Take care when changing the values: rounding
	// to 12 digits can cost up to 5e-12 relative for a number starting with 1, more than this
	// bound admits.
	for (int i = 0; i < 6; ++i)
		EXPECT_NEAR(back.m_volumePoly[i], ion.m_volumePoly[i], 1e-12 * std::abs(ion.m_volumePoly[i]));
	EXPECT_NE(back.m_volumePoly[5], ion.m_volumePoly[5]); // 16 digits given, 12 written
}
