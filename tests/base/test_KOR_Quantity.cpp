/*
 * Exercises the text format of single quantity definitions and the list that holds them. The
 * Quantity tests send lines through read() and write() and compare the parsed fields, the exact
 * padded text or the exact messages. The QuantityManager tests feed several lines at once, from a
 * string or a file in a temporary directory, and look the results up by index, name and type.
 * Exceptions become comparable texts through stackOf() and messageOf(), with the innermost cause
 * first in a stack. Log messages go to a MessageCapture, which has to exist before the call whose
 * messages are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <sstream>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>
#include <KOR_Unit.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

using test::messageOf;
using test::stackOf;
using test::TempDir;

// Four of the eight lines define a quantity; the comments, the empty line and the line of blanks
// are skipped, so the manager ends with indices 0 to 3. The text mixes both line endings and
// places the colour directly behind the description as well as after a blank. FluxHeatConduction
// occurs with two types and counts as two quantities.
const char * const DEFINITIONS =
	"# built-in definitions\n"
	"STATE   Temperature   [C]   'Temperature'{#ffc04000}\r\n"
	"\n"
	"   \t\r\n"
	"  # indented comment\n"
	"FLUX    FluxHeatConduction [W/m2] 'Heat conduction flux'\n"
	"STATE   RelativeHumidity [%] 'Relative humidity' {#0000ff}\n"
	"BCFLUX  FluxHeatConduction [W/m2]\n";

} // namespace


// The input has the colour before the description, the output has it behind: reading takes both
// orders, writing uses one. Six hex digits read as opaque, so C04000 gives 192, 64, 0 and alpha
// 255, and writing puts the alpha first as ffc04000.
TEST(Quantity, ReadAndWriteDefinitionLine) {
	KOR::Quantity q;
	q.read("STATE Temperature [C] {#C04000} 'Temperature'");
	EXPECT_EQ(q.m_type, KOR::Quantity::STATE);
	EXPECT_EQ(q.m_name, "Temperature");
	EXPECT_EQ(q.m_unit.name(), "C");
	EXPECT_EQ(q.m_description, "Temperature");
	EXPECT_EQ(q.m_color.m_red, 192);
	EXPECT_EQ(q.m_color.m_green, 64);
	EXPECT_EQ(q.m_color.m_blue, 0);
	EXPECT_EQ(q.m_color.m_alpha, 255);

	std::ostringstream out;
	q.write(out, 0);
	// keyword in columns 1-20, name in 21-60, unit in 61-70
	const std::string expected = "STATE" + std::string(15, ' ') + "Temperature" + std::string(29, ' ')
							   + "[C]" + std::string(7, ' ') + "'Temperature'{#ffc04000}\n";
	// The padding fills each field to its width: 5 + 15 = 20 for the keyword, 11 + 29 = 40 for the
	// name and 3 + 7 = 10 for the unit, so the description begins at offset 70.
	EXPECT_EQ(out.str(), expected);
	// Offsets count from 0, so 20 and 60 are the columns 21 and 61.
	EXPECT_EQ(out.str().find("Temperature"), 20u);
	EXPECT_EQ(out.str().find("[C]"), 60u);

	// long texts are written whole and shift what follows; indentation first
	KOR::Quantity longName(KOR::Quantity::SOURCE, std::string(45, 'n'), "", KOR::Unit("kg/m3s"), KOR::Color());
	std::ostringstream out2;
	longName.write(out2, 2);
	// The two blanks of indentation do not count towards the keyword field, which is still 6 + 14
	// = 20 wide. The name of 45 characters exceeds its 40 columns and gets no blank behind it,
	// while the unit text of 8 characters is padded to 10.
	EXPECT_EQ(out2.str(), "  SOURCE" + std::string(14, ' ') + std::string(45, 'n') + "[kg/m3s]  \n");
}

TEST(Quantity, ReadDetails) {
	// description with apostrophes inside, colour after it, words after the name ignored
	KOR::Quantity q;
	q.read("FLUX  Flux extra [W/m2] 'the 'inner' part'{#00ff00}");
	EXPECT_EQ(q.m_type, KOR::Quantity::FLUX);
	EXPECT_EQ(q.m_name, "Flux");
	// The description reaches from the first to the last apostrophe, so the inner pair stays part
	// of the text.
	EXPECT_EQ(q.m_description, "the 'inner' part");
	// toQRgb() packs alpha, red, green and blue from the highest byte down; 00ff00 with the
	// implied alpha FF gives 0xFF00FF00.
	EXPECT_EQ(q.m_color.toQRgb(), 0xFF00FF00u);

	// description and colour keep their values when the line gives none; "" changes nothing
	q.read("LOAD Other [K] ''");
	EXPECT_EQ(q.m_type, KOR::Quantity::LOAD);
	EXPECT_EQ(q.m_name, "Other");
	EXPECT_EQ(q.m_unit.name(), "K");
	// read() does not clear the object first. A caller that wants nothing but the values of the
	// line has to pass a fresh Quantity, as the manager's redefinition test below relies on.
	EXPECT_EQ(q.m_description, "the 'inner' part");
	EXPECT_EQ(q.m_color.toQRgb(), 0xFF00FF00u);

	// braces that do not begin with "{#" are no colour
	KOR::Quantity r;
	r.read("INTERFACE X [m] {0xff0000}");
	EXPECT_EQ(r.m_type, KOR::Quantity::INTERFACE);
	// 0 includes an alpha of 0, which tells "no colour" apart from opaque black, 0xFF000000.
	EXPECT_EQ(r.m_color.toQRgb(), 0u);

	// brackets and "{#" inside the description are text: every written line reads again
	// (a "]" in the description made the unit run into it: "Unit 'C] 'a' not found.")
	for (const char * description : { "  [C]   'x", "a]b", "see {#ff0000}", "[m] {#00ff00} ]" }) {
		SCOPED_TRACE(description);
		// The descriptions hold the delimiters of the other fields. The unit is written before the
		// description, so the first bracket pair, [C], has to win over the [m] inside the text,
		// and the leading blanks of the first description have to survive.
		const KOR::Quantity w(KOR::Quantity::STATE, "T", description, KOR::Unit("C"), KOR::Color(0, 0, 255, 255));
		std::ostringstream line;
		w.write(line, 0);
		KOR::Quantity back;
		back.read(line.str());
		EXPECT_EQ(back.m_unit.name(), "C");
		EXPECT_EQ(back.m_description, description);
		EXPECT_EQ(back.m_color.toQRgb(), 0xFF0000FFu);
	}
}

// A fault that read() finds itself leaves one message. When the conversion of the type, unit or
// colour throws, its message comes first and read() adds a second one that quotes the line.
TEST(Quantity, ReadErrors) {
	struct Case { const char * line; std::vector<std::string> stack; };
	// A unit behind the colour, an empty one and one without brackets give the same message. In
	// "STATE [C]" the bracket ends the part with keyword and name, which leaves one word where two
	// are needed.
	const Case cases[] = {
		{ "STATE Temperature {#C04000} [C]",		{"Missing or invalid default unit."} },
		{ "STATE Temperature [] {#C04000}",			{"Missing or invalid default unit."} },
		{ "STATE Temperature C",					{"Missing or invalid default unit."} },
		{ "STATE Temperature [C] 'Temperature",
			{"Mismatching format in line 'STATE Temperature [C] 'Temperature', only found a single '."} },
		{ "STATE Temperature [C] {#C04000",
			{"Mismatching format in line 'STATE Temperature [C] {#C04000', only found opening brace {, but not closing brace }."} },
		{ "STATE Temperature [C] {#}",
			{"Cannot convert string into a color.",
			 "Mismatching color entry in line 'STATE Temperature [C] {#}', expected format '{0xrrggbb}'."} },
		{ "STATE Temperature [xyz]",
			{"Unit 'xyz' not found.",
			 "Mismatching format in line 'STATE Temperature [xyz]', expected value unit ID name."} },
		{ "STATE [C]",
			{"Mismatching format, expected type keyword followed by identification name."} },
		// a name that the written line would split differently
		{ "STATE 'T'x [C] 'd'",
			{"Mismatching format, expected type keyword followed by identification name."} },
		{ "state Temperature [C]",
			{"Cannot convert quantity string 'state' to type.",
			 "Mismatching format in line 'state Temperature [C]', expected valid type ID name."} },
	};
	for (const Case & c : cases) {
		KOR::Quantity q;
		std::list<KOR::Exception::MsgInfo> stack = stackOf([&]{ q.read(c.line); });
		std::vector<std::string> texts;
		for (const KOR::Exception::MsgInfo & m : stack)
			texts.push_back(m.m_what);
		EXPECT_EQ(texts, c.stack) << c.line;
		// back() on an empty list is undefined, so the location is checked only if something was
		// thrown; a missing exception already fails the comparison of the texts.
		if (!stack.empty()) {
			EXPECT_EQ(stack.back().m_where, "[QuantityData::read]") << c.line;
		}
	}
}

TEST(Quantity, TypesAndColours) {
	const char * keywords[] = {"STATE", "FLUX", "BCFLUX", "SOURCE", "INTERFACE", "LOAD"};
	// The cast relies on the enumerators running from 0 in the order of the keywords. NUM_TYPES
	// follows them as 6 and is also the type of a default-constructed quantity.
	for (int i = 0; i < 6; ++i) {
		EXPECT_STREQ(KOR::Quantity::type2string(KOR::Quantity::type_t(i)), keywords[i]);
		EXPECT_EQ(KOR::Quantity::string2type(keywords[i]), KOR::Quantity::type_t(i));
	}
	std::list<KOR::Exception::MsgInfo> stack = stackOf([]{ KOR::Quantity::type2string(KOR::Quantity::NUM_TYPES); });
	ASSERT_EQ(stack.size(), 1u);
	EXPECT_EQ(stack.back().m_what, "Invalid quantity type index 6.");
	EXPECT_EQ(stack.back().m_where, "[Quantity::type2string]");
	// The keyword is matched as it stands: neither blanks nor a different case are tolerated.
	EXPECT_EQ(messageOf([]{ KOR::Quantity::string2type(" STATE"); }), "Cannot convert quantity string ' STATE' to type.");

	// writing a cleared quantity fails after the indentation
	std::ostringstream out;
	// The blanks are already in the stream when the type is found to be invalid, so a failed
	// write() leaves partial output behind. A caller writing to a file has to keep such output
	// away from the target.
	EXPECT_EQ(messageOf([&]{ KOR::Quantity().write(out, 3); }), "Invalid quantity type index 6.");
	EXPECT_EQ(out.str(), "   ");

	// a colour with alpha 0 is written with six digits and reads back opaque; all zero is no colour
	KOR::Quantity q(KOR::Quantity::STATE, "X", "", KOR::Unit("m"), KOR::Color(0, 0, 255, 0));
	std::ostringstream line;
	q.write(line, 0);
	EXPECT_NE(line.str().find("{#0000ff}"), std::string::npos);
	KOR::Quantity r;
	r.read(line.str());
	// This round trip is not exact: alpha 0 goes in and 255 comes back, because six digits carry
	// no alpha.
	EXPECT_EQ(r.m_color.toQRgb(), 0xFF0000FFu);
	q.m_color = KOR::Color();
	std::ostringstream noColour;
	q.write(noColour, 0);
	EXPECT_EQ(noColour.str().find('{'), std::string::npos);
	KOR::Quantity s;
	s.read(noColour.str());
	EXPECT_EQ(s.m_color.toQRgb(), 0u);

	// order: name first, then type
	EXPECT_TRUE(KOR::Quantity(KOR::Quantity::LOAD, "A") < KOR::Quantity(KOR::Quantity::STATE, "B"));
	// With equal names the enumerator decides, STATE (0) before FLUX (1). The sets returned by the
	// manager depend on this order.
	EXPECT_TRUE(KOR::Quantity(KOR::Quantity::STATE, "A") < KOR::Quantity(KOR::Quantity::FLUX, "A"));
	EXPECT_TRUE(KOR::Quantity(KOR::Quantity::STATE, "A") < KOR::Quantity(KOR::Quantity::STATE, "AB"));
	// Names compare by character code: 'a' (97) stands behind 'B' (66), so upper case sorts first.
	EXPECT_FALSE(KOR::Quantity(KOR::Quantity::STATE, "a") < KOR::Quantity(KOR::Quantity::STATE, "B"));
}

TEST(QuantityManager, ReadDefinitionText) {
	// Created before the first read() so that the check for no messages covers it too.
	test::MessageCapture capture;
	KOR::QuantityManager m;
	m.read(DEFINITIONS);
	ASSERT_EQ(m.size(), 4u);
	EXPECT_EQ(m.quantity(0u).m_name, "Temperature");
	EXPECT_EQ(m.quantity(0u).m_color.toQRgb(), 0xFFC04000u);
	EXPECT_EQ(m.quantity(1u).m_type, KOR::Quantity::FLUX);
	EXPECT_EQ(m.quantity(2u).m_unit.name(), "%");
	EXPECT_EQ(m.quantity(2u).m_color.toQRgb(), 0xFF0000FFu);
	EXPECT_EQ(m.quantity(3u).m_type, KOR::Quantity::BCFLUX);
	EXPECT_TRUE(capture.m_entries.empty());

	// a redefinition replaces in place, with one message
	m.read("STATE Temperature [K] 'Replaced'\n");
	// The size and index 0 stay the same, so an index obtained earlier still leads to the
	// redefined quantity.
	ASSERT_EQ(m.size(), 4u);
	EXPECT_EQ(m.quantity(0u).m_unit.name(), "K");
	EXPECT_EQ(m.quantity(0u).m_description, "Replaced");
	EXPECT_EQ(m.quantity(0u).m_color.toQRgb(), 0u);	// read into a cleared quantity
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Replacing quantity 'STATE::Temperature' with new definition.\n");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(capture.m_entries[0].functionId, "QuantityManager::read");
	EXPECT_EQ(capture.m_entries[0].level, 1);

	// lookup
	EXPECT_EQ(m.index(KOR::Quantity(KOR::Quantity::STATE, "RelativeHumidity")), 2u);
	// index() reports an absent quantity by the largest 32-bit value instead of an exception, so
	// its result has to be checked before use. The lookup by type and name in quantity() throws
	// instead.
	EXPECT_EQ(m.index(KOR::Quantity(KOR::Quantity::SOURCE, "RelativeHumidity")), 0xFFFFFFFFu);
	EXPECT_EQ(m.quantity(KOR::Quantity::BCFLUX, "FluxHeatConduction").m_description, "");
	EXPECT_EQ(m.quantity(KOR::Quantity::FLUX, "FluxHeatConduction").m_description, "Heat conduction flux");
	EXPECT_EQ(messageOf([&]{ m.quantity(KOR::Quantity::LOAD, "Temperature"); }),
			  "Unknown or undefined quantity 'LOAD::Temperature'.");
	// Comparing addresses shows that the call returns a reference into the manager's own list,
	// here to the FLUX at index 1 and not the BCFLUX at index 3.
	EXPECT_EQ(&m.firstQuantityWithName("FluxHeatConduction"), &m.quantities()[1]);
	std::list<KOR::Exception::MsgInfo> stack = stackOf([&]{ m.firstQuantityWithName("fluxheatconduction"); });
	ASSERT_EQ(stack.size(), 1u);
	EXPECT_EQ(stack.back().m_what, "Unknown or undefined quantity 'fluxheatconduction' (check/regenerate quantity list).");
	EXPECT_EQ(stack.back().m_where, "[Quantity::firstQuantityWithName]");

	std::set<KOR::Quantity> byName = m.quantitiesWithName("FluxHeatConduction");
	ASSERT_EQ(byName.size(), 2u);
	EXPECT_EQ(byName.begin()->m_type, KOR::Quantity::FLUX);
	EXPECT_EQ(byName.rbegin()->m_type, KOR::Quantity::BCFLUX);
	std::set<KOR::Quantity> states = m.quantitiesOfType(KOR::Quantity::STATE);
	ASSERT_EQ(states.size(), 2u);
	// The set follows operator<, not the order of definition: Temperature was defined first but
	// sorts behind RelativeHumidity.
	EXPECT_EQ(states.begin()->m_name, "RelativeHumidity");
	EXPECT_TRUE(m.quantitiesOfType(KOR::Quantity::LOAD).empty());
	EXPECT_TRUE(m.quantitiesWithName("None").empty());
}

// Definitions enter the list as their lines are read. A fault in the second line therefore leaves
// A in place and C unread; nothing is rolled back.
TEST(QuantityManager, ReadStopsAtFaultyLine) {
	KOR::QuantityManager m;
	std::list<KOR::Exception::MsgInfo> stack = stackOf([&]{
		m.read("STATE A [m]\n  STATE B [xyz]  \r\nSTATE C [m]\n");
	});
	// One message each from the unit lookup, from reading the single line and from the manager.
	ASSERT_EQ(stack.size(), 3u);
	// The quoted line has lost its surrounding blanks and the carriage return.
	EXPECT_EQ(stack.back().m_what, "Cannot read quantity definition from line 'STATE B [xyz]'.");
	EXPECT_EQ(stack.back().m_where, "[QuantityManager::read]");
	ASSERT_EQ(m.size(), 1u);
	EXPECT_EQ(m.quantity(0u).m_name, "A");

	std::list<KOR::Exception::MsgInfo> range = stackOf([&]{ m.quantity(1u); });
	ASSERT_EQ(range.size(), 1u);
	EXPECT_EQ(range.back().m_what, "Index 1 out of range (must be < 1).");
	EXPECT_EQ(range.back().m_where, "[Quantity::quantity]");
}

TEST(QuantityManager, AddAndReplace) {
	KOR::QuantityManager m;
	m.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, "F", "first", KOR::Unit("W/m2"), KOR::Color()));
	// The same name with another type is a different quantity, so this is accepted where FLUX "F"
	// below is not.
	m.addQuantity(KOR::Quantity(KOR::Quantity::BCFLUX, "F"));
	m.addQuantity(KOR::Quantity(KOR::Quantity::STATE, "T"));
	std::list<KOR::Exception::MsgInfo> stack = stackOf([&]{ m.addQuantity(KOR::Quantity(KOR::Quantity::FLUX, "F")); });
	ASSERT_EQ(stack.size(), 1u);
	EXPECT_EQ(stack.back().m_what, "Quantity with ID name 'F' already exists in list.");
	EXPECT_EQ(stack.back().m_where, "[QuantityManager::addQuantity]");
	EXPECT_EQ(m.size(), 3u);
	EXPECT_EQ(m.quantity(0u).m_description, "first");

	// replacement keeps the position of the definition
	test::MessageCapture capture;
	// The result is the index of the definition: 0 for the one replaced here, 3 for the SOURCE
	// appended below to a list of three.
	EXPECT_EQ(m.addOrReplaceQuantity(KOR::Quantity(KOR::Quantity::FLUX, "F", "second", KOR::Unit("W/m2"),
													KOR::Color(255, 0, 0))), 0u);
	EXPECT_EQ(m.size(), 3u);
	EXPECT_EQ(m.quantity(0u).m_description, "second");
	EXPECT_EQ(m.quantity(0u).m_color.toQRgb(), 0xFFFF0000u);
	EXPECT_EQ(m.addOrReplaceQuantity(KOR::Quantity(KOR::Quantity::SOURCE, "F")), 3u);
	EXPECT_EQ(m.index(KOR::Quantity(KOR::Quantity::SOURCE, "F")), 3u);
	EXPECT_EQ(m.index(KOR::Quantity(KOR::Quantity::STATE, "T")), 2u);
	// Unlike read(), addOrReplaceQuantity() replaces without writing a message.
	EXPECT_TRUE(capture.m_entries.empty());

	// The lookup has to be emptied together with the list. Otherwise index() would still find "T",
	// and adding it again would fail as a duplicate instead of giving index 0.
	m.clear();
	EXPECT_EQ(m.size(), 0u);
	EXPECT_EQ(m.index(KOR::Quantity(KOR::Quantity::STATE, "T")), 0xFFFFFFFFu);
	m.addQuantity(KOR::Quantity(KOR::Quantity::STATE, "T"));
	EXPECT_EQ(m.index(KOR::Quantity(KOR::Quantity::STATE, "T")), 0u);
}

TEST(QuantityManager, FilesRoundTrip) {
	TempDir dir;
	KOR::QuantityManager m;
	m.read(DEFINITIONS);
	const std::string fname = dir.file("quantities.txt");
	m.writeToFile(KOR::Path(fname));
	std::ostringstream expected;
	m.write(expected);
	// The whole file is compared with the output of write(), so it has neither a header nor a
	// trailer.
	EXPECT_EQ(test::readFile(fname), expected.str());
	EXPECT_EQ(expected.str().substr(0, expected.str().find('\n') + 1), "STATE" + std::string(15, ' ') + "Temperature"
			  + std::string(29, ' ') + "[C]" + std::string(7, ' ') + "'Temperature'{#ffc04000}\n");

	// A new manager starts empty, so what it holds afterwards can come only from the file.
	KOR::QuantityManager r;
	r.readFromFile(KOR::Path(fname));
	ASSERT_EQ(r.size(), m.size());
	for (unsigned int i = 0; i < m.size(); ++i) {
		EXPECT_EQ(r.quantity(i).m_type, m.quantity(i).m_type);
		EXPECT_EQ(r.quantity(i).m_name, m.quantity(i).m_name);
		EXPECT_EQ(r.quantity(i).m_description, m.quantity(i).m_description);
		EXPECT_EQ(r.quantity(i).m_unit, m.quantity(i).m_unit);
		EXPECT_EQ(r.quantity(i).m_color.toQRgb(), m.quantity(i).m_color.toQRgb());
	}

	// an empty file adds nothing
	std::ofstream(dir.file("empty.txt")).close();
	// r still holds its four entries: reading a file adds to the list and does not clear it.
	r.readFromFile(KOR::Path(dir.file("empty.txt")));
	EXPECT_EQ(r.size(), m.size());
}

TEST(QuantityManager, FileErrors) {
	TempDir dir;
	KOR::QuantityManager m;
	const std::string missing = dir.file("missing.txt");
	std::list<KOR::Exception::MsgInfo> stack = stackOf([&]{ m.readFromFile(KOR::Path(missing)); });
	ASSERT_EQ(stack.size(), 1u);
	EXPECT_EQ(stack.back().m_what, "Cannot open quantity file '" + missing + "'.");
	EXPECT_EQ(stack.back().m_where, "[QuantityManager::readFromFile]");

	const std::string bad = dir.file("bad.txt");
	// The unnamed stream is destroyed at the end of the statement, which flushes and closes the
	// file before it is read.
	std::ofstream(bad) << "STATE A [m]\nSTATE B\n";
	stack = stackOf([&]{ m.readFromFile(KOR::Path(bad)); });
	// The messages come from the missing unit of B, from the manager's line and from the file,
	// whose name stands on top. A was added before the failure.
	ASSERT_EQ(stack.size(), 3u);
	EXPECT_EQ(stack.back().m_what, "Error reading quantity file '" + bad + "'.");
	EXPECT_EQ(m.size(), 1u);

	m.addQuantity(KOR::Quantity(KOR::Quantity::STATE, "B", "", KOR::Unit("K"), KOR::Color()));
	const std::string noDir = dir.file("nodir/quantities.txt");
	stack = stackOf([&]{ m.writeToFile(KOR::Path(noDir)); });
	ASSERT_EQ(stack.size(), 1u);
	EXPECT_EQ(stack.back().m_what, "Cannot open quantity file '" + noDir + "' for writing.");
	EXPECT_EQ(stack.back().m_where, "[QuantityManager::writeToFile]");

	// a definition that cannot be written leaves an existing file as it was, and no temporary file
	const std::string target = dir.file("quantities.txt");
	m.writeToFile(KOR::Path(target));
	const std::string before = test::readFile(target);
	// addQuantity() accepts the type NUM_TYPES; it is refused on writing, after A and B have
	// already been written.
	m.addQuantity(KOR::Quantity(KOR::Quantity::NUM_TYPES, "Broken"));
	EXPECT_EQ(messageOf([&]{ m.writeToFile(KOR::Path(target)); }), "Error writing quantity file '" + target + "'.");
	EXPECT_EQ(test::readFile(target), before);
	unsigned int files = 0;
	// The iterator lists direct entries of the directory. A leftover temporary file would raise
	// the count to 3, and so would "nodir" if writeToFile() created missing directories.
	for (const auto & entry : std::filesystem::directory_iterator(dir.m_path)) {
		(void)entry;
		++files;
	}
	EXPECT_EQ(files, 2u);	// bad.txt and quantities.txt
}
