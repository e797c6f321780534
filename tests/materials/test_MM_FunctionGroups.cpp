/*
 * Checks how six groups of material functions are written and read, as text and as binary data,
 * through their shared base class. Helpers build the expected text and turn a group into a string,
 * so that whole outputs are compared. The table from groupKinds() runs the tests of the common
 * grammar on five groups; model lines, equality, clearing and the vapour contact resistance are
 * tested on the classes concerned. What a reader can pass over appears as a warning in the
 * fixture's message capture, what it cannot as an exception whose stack of texts is compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_AirTransport.h>
#include <MM_MoistureStorage.h>
#include <MM_MoistureTransport.h>
#include <MM_ThermalStorage.h>
#include <MM_ThermalTransport.h>
#include <MM_VaporContactResistanceModel.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

// Input for the list form of read(): one entry per line, without line ends.
typedef std::vector<std::string> Lines;
// The texts of an exception as test::stackTexts returns them: the innermost cause first, the
// context added last at the end.
typedef std::vector<std::string> Stack;

/*! One keyword line at the indentation 'ind' (keyword padded to 24 characters). */
std::string keywordLine(const std::string & keyword, const std::string & value, const std::string & ind = "  ") {
	// WEIGHT_FACTOR_POS has 17 characters and gets 7 blanks, so the equals signs line up. The
	// check on the length is needed because 24 - size() is unsigned and would wrap round for a
	// longer keyword.
	std::string line = ind + keyword;
	if (keyword.size() < 24)
		line += std::string(24 - keyword.size(), ' ');
	return line + " = " + value + "\n";
}

/*! The entry of an empty function written with empty keywords: FUNCTION line and two "0" lines. */
std::string emptyFunction(const std::string & name) {
	return keywordLine("FUNCTION", name) + "  0\n  0\n";
}

/*! The lines of a text. */
Lines linesOf(const std::string & text) {
	// The line end is dropped and a final one adds no further entry: "\n" gives one empty line, an
	// empty text gives none.
	Lines lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

/*! What the group writes. */
std::string written(const MM::MaterialFunctionBase & g, MM::MaterialDirection d, bool writeEmpty, unsigned int indent = 0) {
	std::ostringstream out;
	// The order of the arguments differs from that of this helper: the indentation comes before
	// the direction.
	g.write(out, indent, d, writeEmpty);
	EXPECT_TRUE(out.good());
	return out.str();
}

/*! The binary form of the group. */
std::string binaryOf(const MM::MaterialFunctionBase & g) {
	// A string stream keeps zero bytes too, so the result can be compared, cut short and read
	// again byte for byte.
	std::ostringstream out;
	g.writeBinary(out);
	return out.str();
}

/*! The five groups with a function section of the same grammar: a new, empty one of each,
	its function keyword category's first keyword, and its reading context message.
*/
struct GroupKind {
	// More than a label for failures: ReadErrorsCarryTheGroupContext compares it with "moisture
	// transport" to choose the expected texts, so both have to change together.
	const char *									name;
	// Hands out a new group on each call, so that no case sees what an earlier one has read.
	std::function<std::unique_ptr<MM::MaterialFunctionBase>()>	make;
	const char *									firstFunction;
	const char *									readContext;
	// Returns a reference into the group, which must outlive its use. The lambdas need their
	// explicit return type: without it they would return a copy, and the reference would refer to
	// a table already destroyed.
	std::function<const KOR::LinearSpline &(const MM::MaterialFunctionBase &)>	firstTable;
};

std::vector<GroupKind> groupKinds() {
	return {
		{ "moisture storage", [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::MoistureStorage); },
		  "Theta_l(pC)_de", "Error reading moisture storage material data!",
		  [](const MM::MaterialFunctionBase & g) -> const KOR::LinearSpline & {
			  // The cast is not checked at run time: the group has to come from the make function
			  // of the same entry.
			  return static_cast<const MM::MoistureStorage &>(g).m_functions[0]; } },
		{ "moisture transport", [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::MoistureTransport); },
		  "lgKl(Theta_l)", "Error reading moisture transport material data!",
		  [](const MM::MaterialFunctionBase & g) -> const KOR::LinearSpline & {
			  return static_cast<const MM::MoistureTransport &>(g).m_functions[0]; } },
		{ "thermal storage", [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::ThermalStorage); },
		  "u(T)", "Error reading thermal storage data!",
		  [](const MM::MaterialFunctionBase & g) -> const KOR::LinearSpline & {
			  return static_cast<const MM::ThermalStorage &>(g).m_functions[0]; } },
		{ "thermal transport", [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::ThermalTransport); },
		  "lambda(Theta_l)", "Error reading thermal transport data!",
		  [](const MM::MaterialFunctionBase & g) -> const KOR::LinearSpline & {
			  return static_cast<const MM::ThermalTransport &>(g).m_functions[0]; } },
		{ "air transport", [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::AirTransport); },
		  "Kg(Theta_l)", "Error reading air transport data!",
		  [](const MM::MaterialFunctionBase & g) -> const KOR::LinearSpline & {
			  return static_cast<const MM::AirTransport &>(g).m_functions[0]; } },
	};
}

class MM_FunctionGroups : public ::testing::Test {
protected:
	// Constructed anew for each test. A test that counts messages case by case has to clear
	// m_entries itself, since they pile up within the test.
	test::MessageCapture	m_messages;
};

} // namespace


TEST_F(MM_FunctionGroups, EmptyGroupsWithEmptyKeywordsWriteEveryFunction) {
	const MM::MoistureStorage ms;
	const MM::MoistureTransport mt;
	const MM::ThermalStorage ts;
	const MM::ThermalTransport tt;
	const MM::AirTransport at;
	const MM::VaporContactResistanceModel vcr;
	// Holds the group by reference, so no group is copied and its address can be compared further
	// down.
	struct Case { const char * what; const MM::MaterialFunctionBase & group; MM::MaterialDirection d; std::string text; };
	// Storage groups have no direction and are written with MD_NONE. In the heads of the transport
	// groups MD_U adds nothing, while MD_V and MD_W add _V and _W.
	const Case cases[] = {
		{ "moisture storage", ms, MM::MD_NONE, "\n[MOISTURE_STORAGE]\n" + emptyFunction("Theta_l(pC)_de") +
		  emptyFunction("pC(Theta_l)_de") + emptyFunction("Theta_l(RH)") + emptyFunction("Theta_l(pC)_ad") +
		  emptyFunction("pC(Theta_l)_ad") + emptyFunction("mwu(T)") + emptyFunction("DE(pC)") + "\n" },
		{ "moisture transport", mt, MM::MD_U, "\n[MOISTURE_TRANSPORT]\n" + emptyFunction("lgKl(Theta_l)") +
		  emptyFunction("lgDl(Theta_l)") + emptyFunction("lgKv(Theta_l)") + emptyFunction("mew(RH)") + "\n" },
		{ "thermal storage", ts, MM::MD_NONE, "\n[THERMAL_STORAGE]\n" + emptyFunction("u(T)") + "\n" },
		{ "thermal transport, w", tt, MM::MD_W, "\n[HEAT_TRANSPORT_W]\n" + emptyFunction("lambda(Theta_l)") +
		  emptyFunction("lambda(T)") + emptyFunction("lambda(Theta_ice)") + "\n" },
		{ "air transport, v", at, MM::MD_V, "\n[AIR_TRANSPORT_V]\n" + emptyFunction("Kg(Theta_l)") + "\n" },
		// weighting factors and the negative scaling lines; no tables, no positive scaling lines
		{ "vapour contact resistance", vcr, MM::MD_U, "\n[VAPOR_CONTACT_RESISTANCE]\n" +
		  keywordLine("WEIGHT_FACTOR_POS", "1") + keywordLine("WEIGHT_FACTOR_NEG", "1") +
		  keywordLine("SCALING_A_NEG", "0") + keywordLine("SCALING_B_NEG", "0") + keywordLine("SCALING_C_NEG", "0") + "\n" },
	};
	for (const Case & c : cases) {
		EXPECT_EQ(written(c.group, c.d, true), c.text) << c.what;
		// without empty keywords only the vapour contact resistance writes its head
		const std::string plain = written(c.group, c.d, false);
		// The reference in the case still has the address of vcr, which tells this group apart
		// without a look at its text.
		if (&c.group == &vcr)
			EXPECT_EQ(plain, "\n[VAPOR_CONTACT_RESISTANCE]\n\n");
		else
			EXPECT_EQ(plain, "") << c.what;
	}
	// the section's indentation moves the head and adds two blanks to the lines
	EXPECT_EQ(written(at, MM::MD_U, true, 2), "\n  [AIR_TRANSPORT]\n" + keywordLine("FUNCTION", "Kg(Theta_l)", "    ") +
			  "    0\n    0\n\n");
	// Writing an empty group is a normal case and must not raise a message.
	EXPECT_TRUE(m_messages.m_entries.empty());
}


TEST_F(MM_FunctionGroups, InvalidDirectionIsReportedAndFailsTheStream) {
	MM::MoistureTransport mt;
	MM::ThermalTransport tt;
	MM::AirTransport at;
	// Each group needs a table here: an empty one writes nothing without empty keywords, and so
	// would not get as far as the direction.
	mt.m_functions[0].setValues({ 0, 1 }, { -9, -8 });
	tt.m_functions[0].setValues({ 0, 1 }, { 1, 2 });
	at.m_functions[0].setValues({ 0, 1 }, { 1, 0 });
	struct Case { const MM::MaterialFunctionBase & group; const char * start; const char * funcId; int level; };
	// The expected starts lack the closing bracket because the direction's suffix stands before
	// it, and that is where writing stops.
	const Case cases[] = {
		{ mt, "\n[MOISTURE_TRANSPORT", "[MoistureTransport::write]", -1 },
		{ tt, "\n[HEAT_TRANSPORT", "[ThermalTransport::write]", -1 },
		{ at, "\n[AIR_TRANSPORT", "[AirTransport::write]", 1 },
	};
	for (const Case & c : cases) {
		// One message is expected per case, so those of the case before have to go.
		m_messages.m_entries.clear();
		std::ostringstream out;
		// MD_NONE is right for storage groups but names no direction that a transport section
		// could be written for.
		c.group.write(out, 0, MM::MD_NONE, false);
		EXPECT_EQ(out.str(), c.start) << "the output ends where the error occurred";
		EXPECT_TRUE(out.fail());
		ASSERT_EQ(m_messages.m_entries.size(), 1u);
		EXPECT_EQ(m_messages.m_entries[0].text, "Invalid material transport direction type!");
		EXPECT_EQ(m_messages.m_entries[0].type, KOR::MSG_ERROR);
		EXPECT_EQ(m_messages.m_entries[0].functionId, c.funcId);
		EXPECT_EQ(m_messages.m_entries[0].level, c.level);
	}
}


TEST_F(MM_FunctionGroups, StorageTablesAreWrittenWithTwelveDigits) {
	MM::ThermalStorage ts;
	// Twelve significant digits, so the number comes out whole only at the precision under test;
	// with the 3 digits set below it would be 1.23e+03, and 2e6 would be 2e+06 instead of 2000000.
	ts.m_functions[0].setValues({ 273.15, 293.15 }, { 1234.56789012, 2e6 });
	MM::MoistureStorage ms;
	ms.m_functions[MM::MoistureStorage::F_MWU_T].setValues({ 250.123456789, 273.15 }, { 0.5, 1000 });
	MM::MoistureTransport mt;
	mt.m_functions[MM::MoistureTransport::F_MEW_RH].setValues({ 0, 1 }, { 10.123456789, 5 });

	std::ostringstream out;
	// A coarse precision of the caller, to show which tables are written with their own and that
	// it is put back afterwards.
	out.precision(3);
	ts.write(out, 0, MM::MD_NONE, false);
	ms.write(out, 0, MM::MD_NONE, false);
	// Written last on purpose: 10.123456789 comes out as 10.1, which also shows that the storage
	// groups have restored the 3 digits.
	mt.write(out, 0, MM::MD_U, false);
	EXPECT_EQ(out.precision(), 3) << "the stream's precision is restored";
	const std::string x = "      ";
	// With a table the equals sign follows FUNCTION directly and the padding comes after it.
	// substr(0, 26) keeps the two blanks and the 24 padded characters and cuts off the " = " of
	// the helper. Values are left-aligned in columns of 17 characters.
	EXPECT_EQ(out.str(),
		"\n[THERMAL_STORAGE]\n" + keywordLine("FUNCTION = ", "").substr(0, 26) + "u(T)\n" +
		x + "273.15           293.15           \n" + x + "1234.56789012    2000000          \n\n"
		"\n[MOISTURE_STORAGE]\n" + keywordLine("FUNCTION = ", "").substr(0, 26) + "mwu(T)\n" +
		x + "250.123456789    273.15           \n" + x + "0.5              1000             \n\n"
		// the moisture transport tables keep the stream's own precision
		"\n[MOISTURE_TRANSPORT]\n" + keywordLine("FUNCTION = ", "").substr(0, 26) + "mew(RH)\n" +
		x + "0                1                \n" + x + "10.1             5                \n\n");
}


TEST_F(MM_FunctionGroups, ReadersSkipUnknownFunctionsAndKeywordsInBothForms) {
	for (const GroupKind & kind : groupKinds()) {
		// The number lines of the unknown function have to be skipped with it, or "1 2" would be
		// taken for a keyword line and end the reading. The known function stands last to show
		// that reading goes on after both faults.
		const std::string text =
			"FUNCTION = nonsense(x)\n"
			"  1 2\n"
			"  3 4\n"
			"NO_SUCH_KEY = 5\n"
			"FUNCTION = " + std::string(kind.firstFunction) + "\n"
			"  0 0.5 1\n"
			"  1 2 3\n";
		for (bool listForm : { false, true }) {
			// Both forms must give the same two messages, so each starts from an empty list.
			m_messages.m_entries.clear();
			std::unique_ptr<MM::MaterialFunctionBase> g = kind.make();
			if (listForm)
				g->read(linesOf(text));
			else
				g->read(text);
			// The table of the known function is whole, with nothing of the unknown one mixed in.
			EXPECT_EQ(kind.firstTable(*g).m_y, (std::vector<double>{ 1, 2, 3 })) << kind.name;
			ASSERT_EQ(m_messages.m_entries.size(), 2u) << kind.name;
			EXPECT_EQ(m_messages.m_entries[0].text, "Unknown function type 'nonsense(x)'.");
			EXPECT_EQ(m_messages.m_entries[1].text, "Invalid or deprecated keyword 'NO_SUCH_KEY' in this section!");
			for (const test::MessageCapture::Entry & e : m_messages.m_entries) {
				EXPECT_EQ(e.type, KOR::MSG_WARNING);
				EXPECT_EQ(e.level, 3);
			}
		}
	}

	// older function names fill the current tables
	MM::MoistureTransport mt;
	// lgKl(Ol) fills the table of lgKl(Theta_l), and My(Phi) that of mew(RH).
	mt.read(Lines{ "FUNCTION = lgKl(Ol)", "0 1", "-9 -8", "FUNCTION = My(Phi)", "0 1", "10 5" });
	EXPECT_EQ(mt.m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_y, (std::vector<double>{ -9, -8 }));
	EXPECT_EQ(mt.m_functions[MM::MoistureTransport::F_MEW_RH].m_y, (std::vector<double>{ 10, 5 }));
	MM::AirTransport at;
	at.read(std::string("FUNCTION = Kg(Ol)\n0 0.3\n1e-12 0\n"));
	EXPECT_EQ(at.m_functions[0].m_y.front(), 1e-12);

	// a MODEL line means nothing to the thermal storage
	m_messages.m_entries.clear();
	MM::ThermalStorage ts;
	// The line after MODEL is still read as a function. The moisture storage, in contrast, takes
	// the line after MODEL = GAUSS as the model's parameters.
	ts.read(Lines{ "MODEL = GAUSS", "FUNCTION = u(T)", "273.15 293.15", "0 1000" });
	ASSERT_EQ(m_messages.m_entries.size(), 1u);
	EXPECT_EQ(m_messages.m_entries[0].text, "Invalid or deprecated keyword 'MODEL' in this section!");
	EXPECT_EQ(ts.m_functions[0].m_y, (std::vector<double>{ 0, 1000 }));
}


TEST_F(MM_FunctionGroups, ReadErrorsCarryTheGroupContext) {
	// The counts come from the table lines "0 1" and "5" of the cases below: two x values, one y
	// value.
	const char * const TABLE_ERROR = "Number of x [2] and y [1] values differs!";
	const std::string NOT_FINITE = "Function values must be finite numbers!";
	for (const GroupKind & kind : groupKinds()) {
		const std::string f = kind.firstFunction;
		struct Case { const char * what; std::string text; bool listForm; Stack inner; };
		// In the text form the moisture transport repeats the inner text within its own message;
		// the other groups, and its own list form, name just the function.
		const std::string tableError = (std::string(kind.name) == "moisture transport")
			? "Error reading data for function '" + f + "' while " + TABLE_ERROR + "."
			: "Error reading data for function '" + f + "'.";
		// Used for the list form, where the lines run out before the table is complete. There is
		// no inner cause, so this text is the innermost one.
		const std::string missingLines = (std::string(kind.name) == "moisture transport")
			? "Error reading data for function '" + f + "' because too less lines left."
			: "Error reading data for function '" + f + "'.";
		// The inner texts leave out the group's context, which is the same for all cases of a
		// group. Character positions count from 0: in "0 1e999" the second number starts at
		// position 2.
		const Case cases[] = {
			{ "line without '='", "FUNCTION " + f + "\n", false, { "Expected keyword, got 'FUNCTION " + f + "'!" } },
			{ "empty line", "\n", true, { "Expected keyword, got ''!" } },
			{ "empty value", "FUNCTION =  \t\n", true, { "Missing value for keyword 'FUNCTION'!" } },
			{ "table lines that do not fit, text", "FUNCTION = " + f + "\n0 1\n5\n", false, { TABLE_ERROR, tableError } },
			{ "table lines that do not fit, lines", "FUNCTION = " + f + "\n0 1\n5\n", true,
			  { TABLE_ERROR, "Error reading data for function '" + f + "'." } },
			{ "missing table lines, lines", "FUNCTION = " + f + "\n0 1\n", true, { missingLines } },
			// a NaN or an infinite value would reach every evaluation of a prepared material
			{ "value that is no number, text", "FUNCTION = " + f + "\n0 1\n0.5 nan\n", false,
			  { NOT_FINITE, (std::string(kind.name) == "moisture transport")
							? "Error reading data for function '" + f + "' while " + NOT_FINITE + "."
							: "Error reading data for function '" + f + "'." } },
			{ "infinite value, lines", "FUNCTION = " + f + "\n0 inf\n0.5 1\n", true,
			  { NOT_FINITE, "Error reading data for function '" + f + "'." } },
			// every value is read whole
			{ "number beyond the range, lines", "FUNCTION = " + f + "\n0 1e999\n0.5 1\n", true,
			  { "'1e999' at character pos #2 lies beyond the range of double values.",
				"Error reading data for function '" + f + "'." } },
			{ "decimal comma, lines", "FUNCTION = " + f + "\n0 0,5\n0.5 1\n", true,
			  { "'0,5' at character pos #2 is not a valid number.", "Error reading data for function '" + f + "'." } },
		};
		for (const Case & c : cases) {
			// A failed read may leave a group partly filled, so each case gets a new one.
			std::unique_ptr<MM::MaterialFunctionBase> g = kind.make();
			Stack expected = c.inner;
			// The group's context is the outermost text and so goes to the end of the stack.
			expected.push_back(kind.readContext);
			EXPECT_EQ(test::stackTexts([&] { if (c.listForm) g->read(linesOf(c.text)); else g->read(c.text); }),
					  expected) << kind.name << ": " << c.what;
		}
	}

	// missing table lines in the text form count as empty lines
	MM::ThermalTransport tt;
	// The same fault in the list form gives one text less, as there the missing lines are noticed
	// before a table is read.
	EXPECT_EQ(test::stackTexts([&] { tt.read(std::string("FUNCTION = lambda(T)\n")); }),
			  (Stack{ "Missing data to read!", "Error reading data for function 'lambda(T)'.",
					  "Error reading thermal transport data!" }));
	// a pre-version-6 model line needs its parameter line in the list form
	MM::MoistureStorage ms;
	EXPECT_EQ(test::stackTexts([&] { ms.read(Lines{ "MODEL = GAUSS" }); }),
			  (Stack{ "Error reading data for function 'GAUSS'.", "Error reading moisture storage material data!" }));
	MM::MoistureTransport mt;
	// Checks where the exception was raised instead of its texts.
	EXPECT_EQ(test::exceptionOf([&] { mt.read(Lines{ "MODEL = SP_MODEL" }); })->location(),
			  std::string("[MoistureTransport::read]"));
}


TEST_F(MM_FunctionGroups, PreVersion6ModelLinesBecomeModelBlocks) {
	// The leading 2 is followed by two groups of three numbers, 0.6 3.5 0.4 and 0.4 6.2 0.6. The
	// first of each group goes to GAUSS_Wi, which gives 0.6 and 0.4.
	const std::string gaussLine = "2 0.6 3.5 0.4 0.4 6.2 0.6";
	MM::MoistureStorage fromText, fromLines;
	fromText.read("MODEL = GAUSS\n" + gaussLine + "\nFUNCTION = mwu(T)\n250 273.15\n0 1000\n");
	fromLines.read(Lines{ "MODEL = GAUSS", gaussLine, "FUNCTION = mwu(T)", "250 273.15", "0 1000" });
	for (const MM::MoistureStorage * ms : { &fromText, &fromLines }) {
		// Has to hold before the next line, as at() throws for a missing key.
		ASSERT_EQ(ms->m_models.count("GAUSS"), 1u);
		// The values of a list parameter are kept in one string, separated by tabs.
		EXPECT_EQ(ms->m_models.at("GAUSS").strings("GAUSS_Wi"), "0.6\t0.4");
		EXPECT_EQ(ms->m_functions[MM::MoistureStorage::F_MWU_T].m_y.back(), 1000) << "reading goes on after the line";
	}

	MM::MoistureTransport mt;
	mt.read(Lines{ "MODEL = SP_MODEL", "1 0.5 1 0 6 0" });
	// The block is filed under the name used in the old line, while its type gets the current name
	// SERIAL_PARALLEL. A search by the type name would not find it.
	ASSERT_EQ(mt.m_models.count("SP_MODEL"), 1u);
	EXPECT_EQ(mt.m_models.at("SP_MODEL").m_type, "SERIAL_PARALLEL");
	EXPECT_EQ(mt.m_models.at("SP_MODEL").strings("SP_UNSAT"), "true");
}


// The model blocks of a section are written back with it by every group, also by a section that
// holds nothing else: a saved material reads back as the material that was read (the thermal
// storage once wrote its head and dropped its blocks, so that the saved file read as a material
// without them, and the next save dropped the head as well).
TEST_F(MM_FunctionGroups, ModelBlocksAreWrittenBackByEveryGroup) {
	// SAMPLE_ID is a free parameter, not one of the model's own, so that blocks have to be kept as
	// they are and not reduced to known keywords.
	const Lines block = { "  [MODEL]", "    TYPE = GAUSS", "    SAMPLE_ID = S-17/3" };
	for (const GroupKind & k : groupKinds()) {
		for (bool withFunction : { true, false }) {
			SCOPED_TRACE(std::string(k.name) + (withFunction ? " with a function" : " with its block only"));
			Lines section;
			if (withFunction)
				section = { std::string("  FUNCTION = ") + k.firstFunction, "    0 6 12", "    0.3 0.1 0" };
			// The block follows the function, or stands alone when withFunction is false; the
			// second case catches a group that takes a section without tables for empty.
			section.insert(section.end(), block.begin(), block.end());
			std::unique_ptr<MM::MaterialFunctionBase> read = k.make();
			const Stack thrown = test::stackTexts([&] { read->read(section); });
			// "<no exception>" is what test::stackTexts returns when nothing was thrown, so
			// success is a stack with this one entry.
			ASSERT_EQ(thrown, Stack{ "<no exception>" });
			ASSERT_EQ(read->m_models.size(), 1u);
			// MD_U is given to storage groups as well. For the transport groups it yields a head
			// without a suffix, which the filter below relies on.
			const std::string text = written(*read, MM::MD_U, false);
			EXPECT_NE(text.find("SAMPLE_ID"), std::string::npos) << text;
			// the written section, below its head and without its blank lines (as the material
			// reader hands it on), reads as the same group
			Lines again;
			// The heads are found by their ends "_STORAGE]" and "_TRANSPORT]", so the "[MODEL]"
			// line passes and the block stays complete.
			for (const std::string & line : linesOf(text))
				if (line.find_first_not_of(" ") != std::string::npos && line.find("_STORAGE]") == std::string::npos
					&& line.find("_TRANSPORT]") == std::string::npos)
					again.push_back(line);
			std::unique_ptr<MM::MaterialFunctionBase> reread = k.make();
			ASSERT_EQ(test::stackTexts([&] { reread->read(again); }), Stack{ "<no exception>" }) << text;
			// Writing what was read back gives the same text again, so repeated saving changes
			// nothing.
			EXPECT_EQ(written(*reread, MM::MD_U, false), text);
			ASSERT_EQ(reread->m_models.size(), 1u);
			EXPECT_EQ(reread->m_models.begin()->second.m_type, "GAUSS");
		}
	}
}


TEST_F(MM_FunctionGroups, BinaryFormsRoundTripAndDamagedInputChangesNothing) {
	MM::MoistureStorage ms;
	// The sources differ in kind on purpose: tables with others left empty between them, model
	// blocks, and plain parameters in the vapour contact resistance.
	ms.read(Lines{ "FUNCTION = Theta_l(pC)_de", "0 6 12", "0.3 0.1 0", "FUNCTION = DE(pC)", "2 4", "1 0.5",
				   "  [MODEL]", "TYPE = GAUSS", "GAUSS_MODALITY = 1" });
	MM::MoistureTransport mt;
	mt.read(Lines{ "FUNCTION = mew(RH)", "0 1", "10 5", "  [MODEL]", "TYPE = SERIAL_PARALLEL", "SP_SP = 1" });
	MM::ThermalStorage ts;
	ts.read(Lines{ "FUNCTION = u(T)", "273.15 293.15", "0 1000" });
	// The table of u(T) with its axes swapped: 0 belongs to 273.15 and 1000 to 293.15.
	ts.m_Tu.setValues({ 0, 1000 }, { 273.15, 293.15 });
	MM::ThermalTransport tt;
	tt.read(Lines{ "FUNCTION = lambda(Theta_ice)", "0 0.3", "0.5 1.5" });
	MM::AirTransport at;
	at.read(Lines{ "FUNCTION = Kg(Theta_l)", "0 0.35", "1e-12 0" });
	MM::VaporContactResistanceModel vcr;
	vcr.read(Lines{ "FUNCTION = sd-(rh)", "0.3 0.9", "5 0.3", "SCALING_C_NEG = 0.25", "WEIGHT_FACTOR_POS = 2" });

	// Pairs a filled group with a function for new ones of the same class, since the binary form
	// is read by an object of the matching type.
	struct Case { const char * what; MM::MaterialFunctionBase & source; std::function<std::unique_ptr<MM::MaterialFunctionBase>()> make; };
	const Case cases[] = {
		{ "moisture storage", ms, [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::MoistureStorage); } },
		{ "moisture transport", mt, [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::MoistureTransport); } },
		{ "thermal storage", ts, [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::ThermalStorage); } },
		{ "thermal transport", tt, [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::ThermalTransport); } },
		{ "air transport", at, [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::AirTransport); } },
		{ "vapour contact resistance", vcr, [] { return std::unique_ptr<MM::MaterialFunctionBase>(new MM::VaporContactResistanceModel); } },
	};
	for (const Case & c : cases) {
		const std::string bytes = binaryOf(c.source);
		std::unique_ptr<MM::MaterialFunctionBase> copy = c.make();
		std::istringstream in(bytes);
		copy->readBinary(in);
		// Comparing the bytes written again covers all that the binary form holds, without needing
		// an equality operator in each class.
		EXPECT_EQ(binaryOf(*copy), bytes) << c.what;
		// Bytes left over would be taken for the start of whatever follows in a larger stream.
		EXPECT_EQ(in.peek(), std::char_traits<char>::eof()) << c.what << ": every byte read";
		// the text form matches too, apart from model blocks, whose binary form holds no data
		if (c.source.m_models.empty())
			EXPECT_EQ(written(*copy, MM::MD_U, false), written(c.source, MM::MD_U, false)) << c.what;
		else
			EXPECT_EQ(copy->m_models.begin()->first, c.source.m_models.begin()->first) << c.what;

		// every shorter stream fails and leaves the target as it was
		for (std::size_t n = 0; n < bytes.size(); ++n) {
			std::unique_ptr<MM::MaterialFunctionBase> target = c.make();
			std::istringstream part(bytes.substr(0, n));
			EXPECT_FALSE(test::stackTexts([&] { target->readBinary(part); }).empty()) << c.what << " " << n;
			// The comparison is with a new group, so half-read tables must not have reached the
			// target.
			EXPECT_EQ(binaryOf(*target), binaryOf(*c.make())) << c.what << " " << n;
		}
	}

	// exact bytes of the vapour contact resistance: two tables, then eight doubles
	EXPECT_EQ(binaryOf(vcr), test::u32(0) + test::u32(0) + test::u32(2) + test::f64(0.3) + test::f64(0.9) +
			  test::u32(2) + test::f64(5) + test::f64(0.3) + test::f64(2) + test::f64(1) + test::f64(0) +
			  test::f64(0) + test::f64(0) + test::f64(0) + test::f64(0) + test::f64(0.25));

	// a table count larger than the bytes left, and tables whose x values do not increase
	MM::AirTransport damaged(at);
	// The count promises 9000 doubles, which is 72000 bytes, but 8 bytes follow.
	std::istringstream huge(test::u32(9000) + test::f64(1));
	EXPECT_EQ(test::stackTexts([&] { damaged.readBinary(huge); }),
			  (Stack{ "Vector length exceeds data left in input stream!", "Error reading air transport data from input stream!" }));
	// The lengths fit this time, but x falls from 1 to 0. The index in the message is that of the
	// first value of the offending pair, hence 0.
	std::istringstream unordered(test::u32(2) + test::f64(1) + test::f64(0) + test::u32(2) + test::f64(1) + test::f64(2) +
								 test::u64(0));
	EXPECT_EQ(test::stackTexts([&] { damaged.readBinary(unordered); }),
			  (Stack{ "Invalid function table in input stream: X values are not strictly monotonic increasing "
					  "(at position/index 0).", "Error reading air transport data from input stream!" }));
	// The same object went through both failed reads and still holds the table it was copied with.
	EXPECT_EQ(binaryOf(damaged), binaryOf(at));
}


TEST_F(MM_FunctionGroups, ThermalTransportEqualityComparesModelTablesAndBlocks) {
	MM::ThermalTransport a;
	// lambda(T) is the table at index 1, which the changes below address. The block is filed under
	// its type X.
	a.read(Lines{ "FUNCTION = lambda(T)", "-20 23", "0.5 0.6", "  [MODEL]", "TYPE = X", "K = 1" });
	MM::ThermalTransport b(a);
	b.m_lambdaDry = 7;				// not compared
	b.m_ignoreMoisture = false;		// not compared
	EXPECT_TRUE(a == b);

	struct Case { const char * what; std::function<void(MM::ThermalTransport &)> change; };
	// Each entry alters one thing that the comparison has to notice. Table 2 is empty in the
	// original, so filling it tests a table that just one side has.
	const Case cases[] = {
		{ "model", [](MM::ThermalTransport & t) { t.m_lambdaModel = MM::ThermalTransport::LM_TEMPERATURE; } },
		{ "a y value", [](MM::ThermalTransport & t) { t.m_functions[1].m_y[1] = 0.61; } },
		{ "an x value", [](MM::ThermalTransport & t) { t.m_functions[1].m_x[0] = -21; } },
		{ "a NaN", [](MM::ThermalTransport & t) { t.m_functions[1].m_y[0] = std::numeric_limits<double>::quiet_NaN(); } },
		{ "extrapolation", [](MM::ThermalTransport & t) { t.m_functions[1].m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR; } },
		{ "another table given", [](MM::ThermalTransport & t) { t.m_functions[2].setValues({ 0 }, { 1 }); } },
		{ "a block parameter", [](MM::ThermalTransport & t) { t.m_models["X"].m_strings["K"] = "2"; } },
		{ "another block", [](MM::ThermalTransport & t) { t.m_models["Y"].m_type = "Y"; } },
	};
	for (const Case & c : cases) {
		// Starts from a again, so that the changes do not add up and each has to be noticed on its
		// own.
		MM::ThermalTransport changed(a);
		c.change(changed);
		EXPECT_FALSE(a == changed) << c.what;
		// Both operators are checked, since callers may use either and they must not contradict
		// each other.
		EXPECT_TRUE(a != changed) << c.what;
	}
	MM::ThermalTransport withNaN(a);
	withNaN.m_functions[1].m_y[0] = std::numeric_limits<double>::quiet_NaN();
	// NaN compares unequal to itself, so code that uses this operator to detect changes would find
	// one every time.
	EXPECT_FALSE(withNaN == withNaN) << "a NaN makes even the same group unequal";
}


TEST_F(MM_FunctionGroups, ClearKeepsWhatAPreparationSetsUntilItRunsAgain) {
	MM::MoistureStorage ms;
	ms.read(Lines{ "FUNCTION = Theta_l(RH)", "0 1", "0 0.3", "  [MODEL]", "TYPE = GAUSS", "A = 1" });
	// From here on values are set by hand that differ from those of a new group, so that the
	// checks below can tell what clear() resets and what it leaves alone.
	ms.m_storageType = MM::MoistureStorage::ST_THETAL_RH;
	ms.m_thetaEff = 0.3;
	ms.m_overSaturationSlope = 1;
	ms.m_frostDamageCheck = 2;
	ms.m_rhFromThetal.setValues({ 0, 0.3 }, { 0, 1 });
	ms.clear();
	// The storage type goes back to none, which marks the group as unprepared; the values that
	// clear() keeps mean nothing until it is set again.
	EXPECT_EQ(ms.m_storageType, MM::MoistureStorage::ST_NONE);
	EXPECT_EQ(ms.m_overSaturationSlope, 1e-4);
	EXPECT_EQ(ms.m_frostDamageCheck, -1);
	EXPECT_TRUE(ms.m_models.empty());
	EXPECT_TRUE(ms.m_functions[MM::MoistureStorage::F_THETAL_RH].m_x.empty());
	// Kept along with the reverse table below, although the function they belong to is gone. A
	// value left here does not show that the group is prepared.
	EXPECT_EQ(ms.m_thetaEff, 0.3);
	EXPECT_EQ(ms.m_rhFromThetal.size(), 2u);

	MM::MoistureTransport mt;
	EXPECT_EQ(mt.m_liquidFunctionType, MM::MoistureTransport::LFT_NONE);
	EXPECT_EQ(mt.m_vaporFunctionType, MM::MoistureTransport::VFT_NONE);
	mt.m_liquidFunctionType = MM::MoistureTransport::LFT_KL;
	mt.m_psi.setValues({ 0, 1 }, { 0, 1 });
	mt.m_mewConst = 10;
	mt.clear();
	EXPECT_EQ(mt.m_liquidFunctionType, MM::MoistureTransport::LFT_NONE);
	EXPECT_TRUE(mt.m_psi.m_x.empty());
	// The psi table is emptied, but the constant stays at 10 with no vapour function type to use
	// it.
	EXPECT_EQ(mt.m_mewConst, 10);

	MM::AirTransport at;
	// A new group has no model yet. Its flags start as true, for a constant permeability here and
	// for ignored moisture in the thermal transport, and its dry values as 0.
	EXPECT_EQ(at.m_kgModel, MM::AirTransport::KM_NONE);
	EXPECT_TRUE(at.m_constantKg);
	EXPECT_EQ(at.m_kgDry, 0);
	MM::ThermalTransport tt;
	EXPECT_EQ(tt.m_lambdaModel, MM::ThermalTransport::LM_NONE);
	EXPECT_TRUE(tt.m_ignoreMoisture);
	EXPECT_EQ(tt.m_lambdaDry, 0);
}


// *** Vapour contact resistance ***

TEST_F(MM_FunctionGroups, VaporContactResistanceWritesParametersThatDifferFromTheirDefaults) {
	MM::VaporContactResistanceModel vcr;
	// One of the three positive scaling values differs from 0, and all three lines are written.
	// The negative ones and the weights keep their defaults and are left out.
	vcr.m_para[MM::VaporContactResistanceModel::P_SCALING_B_POS] = 0.5;
	EXPECT_EQ(written(vcr, MM::MD_U, false), "\n[VAPOR_CONTACT_RESISTANCE]\n" + keywordLine("SCALING_A_POS", "0") +
			  keywordLine("SCALING_B_POS", "0.5") + keywordLine("SCALING_C_POS", "0") + "\n");

	MM::VaporContactResistanceModel nan;
	// NaN is unequal to the default 1 and so counts as changed. Just this one weight is written:
	// unlike the scaling values, the weights do not come as a set.
	nan.m_para[MM::VaporContactResistanceModel::P_WEIGHT_FACTOR_NEG] = std::numeric_limits<double>::quiet_NaN();
	EXPECT_EQ(written(nan, MM::MD_U, false), "\n[VAPOR_CONTACT_RESISTANCE]\n" + keywordLine("WEIGHT_FACTOR_NEG", "nan") + "\n");

	// isConstant looks at sd+(rh) only; direction-dependent needs both tables
	MM::VaporContactResistanceModel onlyNeg;
	onlyNeg.read(Lines{ "FUNCTION = sd-(rh)", "0 1", "2 1" });
	// Constant by this definition although sd-(rh) falls from 2 to 1. A caller that needs to know
	// about both directions cannot rely on isConstant() alone.
	EXPECT_TRUE(onlyNeg.isConstant());
	EXPECT_FALSE(onlyNeg.isDirectionDependent());
	// A second read adds to the group and does not clear it: sd-(rh) from the first call is still
	// there, so now both tables are present.
	onlyNeg.read(Lines{ "FUNCTION = sd+(rh)", "0 1", "3 1" });
	EXPECT_FALSE(onlyNeg.isConstant());
	EXPECT_TRUE(onlyNeg.isDirectionDependent());
}


TEST_F(MM_FunctionGroups, VaporContactResistanceReadsAcrossBlankLines) {
	MM::VaporContactResistanceModel vcr;
	// Blank lines are passed over at the start and between entries, also one that holds blanks.
	// The list form of the other five groups refuses an empty line.
	vcr.read(std::string("\n  WEIGHT_FACTOR_POS = 0.5\n\n   \nSCALING_A_NEG = 2\nWEIGHT_FACTOR_POS = 0.7\n"));
	EXPECT_EQ(vcr.m_para[MM::VaporContactResistanceModel::P_WEIGHT_FACTOR_POS], 0.7) << "the last value counts";
	EXPECT_EQ(vcr.m_para[MM::VaporContactResistanceModel::P_SCALING_A_NEG], 2);

	MM::VaporContactResistanceModel bad;
	// The parameters are single numbers and have a conversion error of their own, without a text
	// that names a function.
	EXPECT_EQ(test::stackTexts([&] { bad.read(std::string("WEIGHT_FACTOR_POS = abc\n")); }),
			  (Stack{ "Could not convert 'abc' into value.", "Error reading vapor transport resistance section!" }));
	// The table has its x line but no y line. The context of the list form contains the word
	// "material", that of the text form above does not.
	EXPECT_EQ(test::stackTexts([&] { bad.read(Lines{ "SCALING_A_POS = 1", "FUNCTION = sd+(rh)", "0 1" }); }),
			  (Stack{ "Error reading data for function 'sd+(rh)'.", "Error reading material vapor transport resistance section!" }));
	// Reading text takes effect line by line and is not undone on an error, unlike the binary
	// form, where a failed read leaves the group as it was. A caller that catches the exception
	// should not go on with the group.
	EXPECT_EQ(bad.m_para[MM::VaporContactResistanceModel::P_SCALING_A_POS], 1) << "what was read before the error stays";
}
