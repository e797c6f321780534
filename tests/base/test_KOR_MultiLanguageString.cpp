#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MultiLanguageString.h>

#include "TestHelpers.h"

namespace {

using test::messageOf;

using test::u32;
using test::u64;
std::string binStr(const std::string & s) { return u32(static_cast<unsigned int>(s.size())) + s; }

typedef std::map<std::string, std::string> TextMap;

/*! All entries of a multi-language string, read through its public interface. */
TextMap entriesOf(const KOR::MultiLanguageString & s) {
	TextMap m;
	for (const std::string & id : s.languages())
		m[id] = s.string(id, false);
	m["all"] = s.encodedString();
	return m;
}

} // namespace

TEST(MultiLanguageString, EncodedFormTable) {
	struct Case { const char * encoded; TextMap expected; };
	const Case cases[] = {
		{ "de:Wand|en:Wall",		{{"all", "de:Wand|en:Wall"}, {"de", "Wand"}, {"en", "Wall"}} },
		{ "DE: Wand |EN: Wall",		{{"all", "DE: Wand |EN: Wall"}, {"de", "Wand"}, {"en", "Wall"}} },
		{ "Wall",					{{"all", "Wall"}} },
		{ "Note: see annex",		{{"all", "Note: see annex"}} },		// id of four characters
		{ "de :Wand",				{{"all", "de :Wand"}} },			// the id is not trimmed
		{ "de:Wand|x",				{{"all", "de:Wand|x"}} },			// short piece discards everything
		{ "de:Wand| |en:Wall",		{{"all", "de:Wand| |en:Wall"}} },
		{ "de:Wand|xyz",			{{"all", "de:Wand|xyz"}, {"de", "Wand"}} },	// piece without ':' ignored
		{ "de:|en:Wall",			{{"all", "de:|en:Wall"}, {"en", "Wall"}} },	// empty text ignored
		{ "de:a:b",					{{"all", "de:a:b"}, {"de", "a:b"}} },
		{ "de:Wand||en:Wall",		{{"all", "de:Wand||en:Wall"}, {"de", "Wand"}, {"en", "Wall"}} },
		{ "de:Wand|de:Mauer",		{{"all", "de:Wand|de:Mauer"}, {"de", "Mauer"}} },	// later piece wins
		{ "de:Wand|",				{{"all", "de:Wand|"}, {"de", "Wand"}} },
		{ "|de:Wand",				{{"all", "|de:Wand"}, {"de", "Wand"}} },
		{ "|||",					{{"all", "|||"}} },				// no piece: one empty piece
		{ " \t|en:Wall",			{{"all", " \t|en:Wall"}} },		// a piece of blanks only
		{ "de:Wand|eng:Wall",		{{"all", "de:Wand|eng:Wall"}} },	// a later id of three letters
		{ "eng:  |de:Wand",			{{"all", "eng:  |de:Wand"}, {"de", "Wand"}} },	// (its text empty)
		{ "",						{{"all", ""}} },
	};
	for (const Case & c : cases) {
		EXPECT_EQ(entriesOf(KOR::MultiLanguageString(c.encoded)), c.expected) << c.encoded;
		// a text set anew over other languages, moved in
		KOR::MultiLanguageString s("fr:Mur|it:Muro");
		std::string encoded = c.encoded;
		s.setEncodedString(std::move(encoded));
		EXPECT_EQ(entriesOf(s), c.expected) << c.encoded;
	}
	EXPECT_EQ(entriesOf(KOR::MultiLanguageString()), (TextMap{{"all", ""}}));

	// the static form: the language texts alone; "all" only for a text of no encoded form
	const std::pair<const char *, TextMap> pieces[] = {
		{ "de:Wand|en:Wall",	{{"de", "Wand"}, {"en", "Wall"}} },
		{ "Wall",				{} },
		{ "",					{} },
		{ "Note: see annex",	{{"all", "Note: see annex"}} },
		{ "|||",				{{"all", "|||"}} },
	};
	for (const auto & p : pieces) {
		TextMap texts{{"fr", "Mur"}};
		KOR::MultiLanguageString::explodeLangIDString(p.first, texts);
		EXPECT_EQ(texts, p.second) << p.first;
	}
}

TEST(MultiLanguageString, LanguageSelection) {
	KOR::MultiLanguageString s("de:Wand|en:Wall");
	EXPECT_EQ(s.string("EN", false), "Wall");
	EXPECT_EQ(s.string("fr", false), "");
	EXPECT_EQ(s.string("fr", true), "de:Wand|en:Wall");
	EXPECT_EQ(s.string("fr", "en"), "Wall");
	EXPECT_EQ(s.string("fr", std::string("en")), "Wall");
	// the fallback id is looked up as given, and "all" is allowed there
	EXPECT_EQ(s.string("fr", "EN"), "de:Wand|en:Wall");
	EXPECT_EQ(s.string("fr", "all"), "de:Wand|en:Wall");
	EXPECT_EQ(s.string("De", "en"), "Wand");
	EXPECT_TRUE(s.hasLanguage("DE"));
	EXPECT_FALSE(s.hasLanguage("fr"));
	EXPECT_FALSE(s.hasLanguage("all"));
	EXPECT_EQ(s.languages(), (std::vector<std::string>{"de", "en"}));
	std::set<std::string> ids{"xx"};
	s.languages(ids);
	EXPECT_EQ(ids, (std::set<std::string>{"de", "en", "xx"}));

	KOR::MultiLanguageString plain("Wall");
	EXPECT_EQ(plain.string("de", true), "Wall");
	EXPECT_EQ(plain.string("de", false), "");
	EXPECT_TRUE(plain.languages().empty());

	const char * expected = "Cannot use 'all' as language ID for MultiLanguageString.";
	EXPECT_EQ(messageOf([&]{ s.string("ALL", false); }), expected);
	EXPECT_EQ(messageOf([&]{ s.string("All", "en"); }), expected);
	EXPECT_EQ(messageOf([&]{ s.setString("x", "All"); }), expected);
	EXPECT_EQ(s.encodedString(), "de:Wand|en:Wall");
}

TEST(MultiLanguageString, SetStringRecomposes) {
	KOR::MultiLanguageString s;
	s.setString("Wand", "DE");
	EXPECT_EQ(entriesOf(s), (TextMap{{"all", "DE: Wand"}, {"de", "Wand"}}));
	s.setString("Wall", "en");
	EXPECT_EQ(s.encodedString(), "DE: Wand |EN: Wall");
	s.setString("  ", "de");
	EXPECT_EQ(entriesOf(s), (TextMap{{"all", "EN: Wall"}, {"en", "Wall"}}));
	s.setString("\t\r", "en");
	// without languages "all" keeps its last text
	EXPECT_EQ(entriesOf(s), (TextMap{{"all", "EN: Wall"}}));
	// text stored as given, not trimmed
	s.setString(" x ", "fr");
	EXPECT_EQ(s.string("fr", false), " x ");
	EXPECT_EQ(s.encodedString(), "FR:  x ");
	s.clear();
	EXPECT_EQ(entriesOf(s), (TextMap{{"all", ""}}));

	EXPECT_EQ(KOR::MultiLanguageString::composeLangIDString({{"all", "x"}}), "");
	EXPECT_EQ(KOR::MultiLanguageString::composeLangIDString({}), "");
}

TEST(MultiLanguageString, StreamOperators) {
	KOR::MultiLanguageString s;
	s.setString("a|b", "de");
	s.setString("x: y", "en");
	std::stringstream strm;
	strm << s << '\n' << "second";
	EXPECT_EQ(strm.str(), "DE: a|b |EN: x: y\nsecond");
	KOR::MultiLanguageString r;
	strm >> r;
	// "|" inside a text does not survive: the piece "b" is too short
	EXPECT_EQ(entriesOf(r), (TextMap{{"all", "DE: a|b |EN: x: y"}}));

	KOR::MultiLanguageString colon;
	colon.setString("x: y", "en");
	std::stringstream strm2;
	strm2 << colon;
	KOR::MultiLanguageString r2;
	strm2 >> r2;	// a last line without line feed is accepted
	EXPECT_EQ(r2.string("en", false), "x: y");
	// at the end of the input the object stays unchanged
	strm2 >> r2;
	EXPECT_EQ(r2.string("en", false), "x: y");
}

TEST(MultiLanguageString, ComparisonUsesAllTextAndCurrentLanguage) {
	KOR::MultiLanguageString a("de:B|en:A"), b("de:A|en:B"), c("de:B|en:A");
	EXPECT_TRUE(a == c);
	EXPECT_TRUE(a != b);
	const std::string saved = KOR::MultiLanguageString::m_language;
	EXPECT_EQ(saved, "en");
	EXPECT_TRUE(a < b);
	KOR::MultiLanguageString::m_language = "de";
	EXPECT_TRUE(b < a);
	KOR::MultiLanguageString::m_language = saved;
}

// A language's text is the part of the encoded text it stands in; when that text is replaced
// (binary form with an "all" entry, copies, setString()), the texts stay what they were.
TEST(MultiLanguageString, LanguageTextsOutliveChangesOfTheEncodedText) {
	KOR::MultiLanguageString s("DE: Wand |EN: Wall");
	std::istringstream all(u64(1) + binStr("all") + binStr("something else entirely"));
	s.readBinary(all);
	EXPECT_EQ(entriesOf(s), (TextMap{{"all", "something else entirely"}, {"de", "Wand"}, {"en", "Wall"}}));
	const KOR::MultiLanguageString copy = s;
	s.setString("Mauer", "de");
	EXPECT_EQ(entriesOf(s), (TextMap{{"all", "DE: Mauer |EN: Wall"}, {"de", "Mauer"}, {"en", "Wall"}}));
	EXPECT_EQ(entriesOf(copy), (TextMap{{"all", "something else entirely"}, {"de", "Wand"}, {"en", "Wall"}}));
	s.setString("", "de");
	s.setString(" ", "en");
	// without languages "all" keeps its text
	EXPECT_EQ(entriesOf(s), (TextMap{{"all", "EN: Wall"}}));
}

TEST(MultiLanguageString, FormatStringTakesEnglishText) {
	KOR::MultiLanguageString en("de:Wand %1|en:Wall %1");
	EXPECT_EQ(KOR::FormatString(en).arg("x").str(), "Wall x");
	KOR::MultiLanguageString plain("Wall %1");
	EXPECT_EQ(KOR::FormatString(plain).arg("x").str(), "");
	EXPECT_EQ(KOR::FormatString("[%1]").arg(KOR::MultiLanguageString("en:ab"), 5).str(), "[   ab]");
	EXPECT_EQ(KOR::FormatString("[%1]").arg(plain).str(), "[]");
}

TEST(MultiLanguageString, BinaryForm) {
	std::ostringstream out;
	KOR::MultiLanguageString().writeBinary(out);
	EXPECT_EQ(out.str(), u64(1) + u32(3) + "all" + u32(0));
	EXPECT_EQ(out.str().size(), 19u);

	KOR::MultiLanguageString s("de:Wand|en:Wall");
	std::ostringstream out2;
	s.writeBinary(out2);
	EXPECT_EQ(out2.str(), u64(3) + binStr("all") + binStr("de:Wand|en:Wall") + binStr("de") + binStr("Wand")
						  + binStr("en") + binStr("Wall"));
	KOR::MultiLanguageString r;
	std::istringstream in(out2.str());
	r.readBinary(in);
	EXPECT_EQ(entriesOf(r), entriesOf(s));

	// a count of 0 changes nothing; entries merge, ids are taken as stored
	KOR::MultiLanguageString m("en:Wall");
	std::istringstream zero(u64(0));
	m.readBinary(zero);
	std::istringstream one(u64(1) + binStr("de") + binStr("Wand"));
	m.readBinary(one);
	EXPECT_EQ(entriesOf(m), (TextMap{{"all", "en:Wall"}, {"de", "Wand"}, {"en", "Wall"}}));
}

TEST(MultiLanguageString, CorruptBinaryFormIsRejected) {
	struct Case { std::string data; const char * message; };
	const Case cases[] = {
		{ "",										"Error reading from input stream!" },
		{ u64(0).substr(0, 5),						"Error reading from input stream!" },
		// a count far beyond the data must not make the reader loop or allocate
		{ u64(0xFFFFFFFFFFFFull) + binStr("de"),	"Number of entries 281474976710655 exceeds data left in input stream!" },
		{ u64(2) + binStr("de") + binStr("Wand") + binStr("en"),	"Error reading multi-language string from input stream!" },
		{ u64(1) + u32(10001) + std::string(10001, 'x') + binStr("t"),	"Error reading multi-language string from input stream!" },
		{ u64(1) + binStr("de") + u32(500) + "short",	"Error reading multi-language string from input stream!" },
	};
	for (const Case & c : cases) {
		KOR::MultiLanguageString s("en:Wall");
		std::istringstream in(c.data);
		EXPECT_EQ(messageOf([&]{ s.readBinary(in); }), c.message);
		// corrupt data leaves the object as it was
		EXPECT_EQ(entriesOf(s), (TextMap{{"all", "en:Wall"}, {"en", "Wall"}}));
	}
	// the cause of an over-long entry is kept in the stack
	KOR::MultiLanguageString s;
	std::istringstream in(u64(1) + u32(10001) + std::string(10001, 'x') + binStr("t"));
	try {
		s.readBinary(in);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(ex.messages().front().m_what, "String length exceeds given maximum!");
		EXPECT_EQ(ex.messages().front().m_where, "[read_string_binary]");
	}
}
