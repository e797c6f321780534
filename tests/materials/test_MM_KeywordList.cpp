/*
 * Checks the keyword tables of MM_KeywordList against a separately kept list of categories and
 * against hand-picked entries. Two layers are exercised: the free lookups, which answer an unknown
 * position or index with an error text, and the static KeywordList functions, which take a
 * category name and throw instead. The table-wide tests walk CATEGORIES and turn each name into
 * its position with enum2index() before they read entries. The tests share only constant data and
 * local helpers, so they can run in any order. The last test covers the packing of a file version
 * into two words of text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_KeywordList.h>

#include "TestHelpers.h"

using MM::KeywordList;

namespace {

/*! The categories in position order with their entry counts and largest indices, as the
	category overview of the vocabulary lists them (independent of the entry tables).
*/
struct CategoryInfo {
	const char *	m_name;
	// Number of indices that hold an entry, which is not the number of words: an entry such as
	// "KLEFF\tKLSAT" counts once.
	unsigned int	m_count;
	// Largest index with an entry. It equals m_count - 1 only where the indices run from 0 without
	// gaps; MaterialIdentification::Flags has 9 entries but reaches 256, and SamplingMethods has 4
	// entries at 1 to 4, since index 0 is unknown there.
	int				m_maxIndex;
};

// The order is part of the check: the place of a row must equal the position that enum2index()
// returns for its name, so a new category has to be inserted at its own position and not just
// appended. The total of 283 entries in the first test changes with the counts here.
const CategoryInfo CATEGORIES[] = {
	{ "AirTransport::Functions", 1, 0 },
	{ "Foils::Ident", 4, 3 },
	{ "Foils::Param", 9, 8 },
	{ "Foils::Functions", 2, 1 },
	{ "MaterialIdentification::Ident", 40, 39 },
	{ "MaterialIdentification::Flags", 9, 256 },
	{ "MaterialIdentification::SamplingMethods", 4, 4 },
	{ "MaterialIdentification::FlagsPreV6", 7, 6 },
	{ "MaterialIdentification::HatchingType", 14, 13 },
	{ "Material::Sections", 17, 16 },
	{ "Material::SectionsPreV6", 9, 8 },
	{ "Material::ParaStorage", 7, 6 },
	{ "Material::ParaTransport", 22, 21 },
	{ "Material::ParaMechanical", 7, 6 },
	{ "MaterialCategory::CategoryID", 14, 13 },
	{ "MeasuredData::Sections", 2, 1 },
	{ "MeasuredData::WaterRetentionValues", 6, 5 },
	{ "MeasuredData::WaterVapourPermeabilityValues", 6, 5 },
	{ "MeasuredData::LiquidWaterConductivityValues", 3, 2 },
	{ "MeasuredData::WaterUptakeValues", 1, 0 },
	{ "MeasuredData::DryingValues0", 7, 6 },
	{ "MeasuredData::DryingValues1", 10, 9 },
	{ "MeasuredData::GeometryKeys", 14, 13 },
	{ "MeasuredData::ExperimentKeys", 30, 29 },
	{ "MeasuredData::Experiments", 8, 128 },
	{ "ModelHandler::ModelIdentifier", 2, 1 },
	{ "MoistureStorage::Functions", 7, 6 },
	{ "MoistureStorage::ModelTypes", 2, 1 },
	{ "MoistureTransport::Functions", 4, 3 },
	{ "MoistureTransport::ModelTypes", 1, 0 },
	{ "ThermalStorage::Functions", 1, 0 },
	{ "ThermalTransport::Functions", 3, 2 },
	{ "VaporContactResistanceModel::Param", 8, 7 },
	{ "VaporContactResistanceModel::Functions", 2, 1 },
};

/*! The words of an entry text, split at blanks and tabs. */
std::vector<std::string> wordsOf(const std::string & text) {
	std::istringstream in(text);
	std::vector<std::string> words;
	std::string w;
	// Extraction skips runs of white space, so "CE\t\t\tCET" gives the two words "CE" and "CET",
	// and a text of blanks gives an empty vector. The kind and number of separators is lost here,
	// which is why EntryTextsKeepTheirSeparators compares whole texts.
	while (in >> w)
		words.push_back(w);
	return words;
}

/*! The whole entry text of an entry, by category name. */
std::string entryText(const char * category, int index) {
	// Returning a std::string makes EXPECT_EQ compare characters instead of pointers. A misspelt
	// category becomes position -1, for which allKeywords() answers with the error text, so the
	// comparison fails with a readable message.
	return MM::allKeywords(MM::enum2index(category), index);
}

} // namespace


TEST(MM_KeywordList, CategoriesHaveTheirPositionsCountsAndLargestIndices) {
	// Must be an ASSERT: the loop below runs to NUM_ENUM_TYPES and would read past the end of
	// CATEGORIES if the list were shorter.
	ASSERT_EQ(sizeof(CATEGORIES) / sizeof(CATEGORIES[0]), static_cast<std::size_t>(MM::NUM_ENUM_TYPES));
	unsigned int total = 0;
	for (int pos = 0; pos < MM::NUM_ENUM_TYPES; ++pos) {
		const CategoryInfo & c = CATEGORIES[pos];
		SCOPED_TRACE(c.m_name);
		// This line and the next check both directions of the mapping, position to name and name
		// to position.
		EXPECT_STREQ(MM::ENUM_TYPES[pos], c.m_name);
		EXPECT_EQ(MM::enum2index(c.m_name), pos);
		EXPECT_TRUE(KeywordList::CategoryExists(c.m_name));
		EXPECT_EQ(KeywordList::Count(c.m_name), c.m_count);
		EXPECT_EQ(KeywordList::MaxIndex(c.m_name), c.m_maxIndex);
		total += KeywordList::Count(c.m_name);
	}
	EXPECT_EQ(total, 283u);
}


// Every entry: Keyword() is the first word of the entry text, every word of the entry leads
// back to its index (flag false for the first word only), no word occurs twice in a category,
// and the number of indices with an entry is Count(). Catches slips of the transcription
// without restating the table.
TEST(MM_KeywordList, EverySpellingLeadsBackToItsEntry) {
	for (const CategoryInfo & c : CATEGORIES) {
		SCOPED_TRACE(c.m_name);
		const int pos = MM::enum2index(c.m_name);
		std::set<std::string> seen;
		unsigned int entries = 0;
		// One index is tried on either side of the range, so an entry just outside it is noticed
		// too. For the flags the loop runs from -1 to 257 and finds 9 entries; the other 250
		// indices take the branch for unknown ones.
		for (int idx = -1; idx <= c.m_maxIndex + 1; ++idx) {
			const std::string text = MM::allKeywords(pos, idx);
			// A gap is recognised by the error text, as the free lookups do not throw. The same
			// index must then make KeywordList::Keyword() throw, which keeps both layers in
			// agreement on what exists.
			if (text == MM::KEYWORD_ERROR_STRING) {
				EXPECT_STREQ(MM::theKeyword(pos, idx), MM::KEYWORD_ERROR_STRING);
				EXPECT_ANY_THROW(KeywordList::Keyword(c.m_name, idx));
				continue;
			}
			++entries;
			const std::vector<std::string> words = wordsOf(text);
			// Guards the access to words[0] below; a blank entry text would otherwise be read out
			// of bounds.
			ASSERT_FALSE(words.empty());
			EXPECT_EQ(KeywordList::Keyword(c.m_name, idx), words[0]);
			EXPECT_EQ(MM::theKeyword(pos, idx), words[0]);
			EXPECT_STREQ(KeywordList::Color(c.m_name, idx), "#FFFFFF");
			// A NaN stands for "no default value" and is unequal even to itself, so it has to be
			// tested with isnan().
			EXPECT_TRUE(std::isnan(KeywordList::DefaultValue(c.m_name, idx)));
			for (std::size_t w = 0; w < words.size(); ++w) {
				// insert() reports false in its second member for a word already present. The set
				// is new for each category, because the same word may occur in two of them:
				// AIR_TIGHT is found in both Flags and FlagsPreV6.
				EXPECT_TRUE(seen.insert(words[w]).second) << "repeated word " << words[w];
				// Preset to the opposite of the expected result: true for the first word, false
				// for the later ones. A call that left the flag untouched would therefore fail the
				// check in either case.
				bool deprecated = (w == 0);
				EXPECT_EQ(KeywordList::Enumeration(c.m_name, words[w], &deprecated), idx) << words[w];
				EXPECT_EQ(deprecated, w != 0) << words[w];
				EXPECT_TRUE(KeywordList::KeywordExists(c.m_name, words[w]));
			}
		}
		// Also catches an entry beyond the range searched above, since Count() would then exceed
		// the number found.
		EXPECT_EQ(entries, c.m_count);
	}
}


// The entry forms a transcription can get wrong: separators, fallbacks, units, gaps.
TEST(MM_KeywordList, EntryTextsKeepTheirSeparators) {
	struct Case { const char * category; int index; const char * text; };
	const Case cases[] = {
		{ "Material::ParaStorage", 0, "RHO" },
		{ "Material::ParaStorage", 1, "CE\t\t\tCET" },
		{ "Material::ParaStorage", 2, "THETA_POR\tOPOR" },
		{ "Material::ParaStorage", 3, "THETA_EFF\tOEFF" },
		{ "Material::ParaStorage", 4, "THETA_CAP\tOCAP" },
		{ "Material::ParaStorage", 6, "THETA_80\tO80" },
		{ "Material::ParaTransport", 4, "KLEFF\tKLSAT" },
		{ "Material::ParaTransport", 6, "KG\t\tKGDRY" },
		{ "Material::ParaTransport", 11, "KLEFF_V" },
		{ "MoistureStorage::Functions", 0, "Theta_l(pC)_de  Ol(pC)" },
		{ "MoistureStorage::Functions", 1, "pC(Theta_l)_de  pC(Ol)" },
		{ "MoistureStorage::Functions", 2, "Theta_l(RH)  Theta_l(RH)_de Ol(RH)" },
		{ "MoistureStorage::Functions", 3, "Theta_l(pC)_ad" },
		{ "MoistureTransport::Functions", 3, "mew(RH) My(Phi)" },
		{ "MoistureTransport::ModelTypes", 0, "SERIAL_PARALLEL SP_MODEL" },
		{ "MaterialIdentification::Ident", 4, "LABORATORY SOURCE" },
		{ "MaterialIdentification::Ident", 11, "COLOUR COLOR" },
		{ "MaterialIdentification::Ident", 25, "AQUISITION_ID" },
		{ "MaterialIdentification::FlagsPreV6", 1, "AIRTIGHT AIR_TIGHT" },
		{ "AirTransport::Functions", 0, "Kg(Theta_l) Kg(Ol)" },
		{ "ThermalTransport::Functions", 0, "lambda(Theta_l) lambda(Ol)" },
	};
	for (const Case & c : cases)
		EXPECT_EQ(entryText(c.category, c.index), c.text) << c.category << " " << c.index;
}


// A spelling is older by its place in the entry, not by its text: AIR_TIGHT is the second word of
// its entry in FlagsPreV6 and is reported as deprecated, while in Flags it comes first and is not.
TEST(MM_KeywordList, EnumerationReportsOlderSpellings) {
	struct Case { const char * category; const char * word; int index; bool deprecated; };
	const Case cases[] = {
		{ "Material::ParaStorage", "OPOR", 2, true },
		{ "Material::ParaStorage", "THETA_POR", 2, false },
		{ "Material::ParaStorage", "CET", 1, true },
		{ "Material::ParaTransport", "KLSAT", 4, true },
		{ "Material::ParaTransport", "KGDRY", 6, true },
		{ "MaterialIdentification::Ident", "SOURCE", 4, true },
		{ "MaterialIdentification::Ident", "COLOR", 11, true },
		{ "MaterialIdentification::FlagsPreV6", "AIR_TIGHT", 1, true },
		{ "MaterialIdentification::Flags", "AIR_TIGHT", 2, false },
		{ "MaterialIdentification::Flags", "LIQUID_TRANSPORT_REQUIRES_GRAVITY", 256, false },
		{ "MaterialIdentification::SamplingMethods", "S_CAST_CUT_PRODUCER", 1, false },
		{ "MoistureStorage::Functions", "Theta_l(RH)_de", 2, true },
		{ "MoistureStorage::Functions", "Ol(RH)", 2, true },
		{ "MoistureTransport::Functions", "My(Phi)", 3, true },
		{ "MoistureTransport::ModelTypes", "SP_MODEL", 0, true },
		{ "MeasuredData::Experiments", "DRYING_1", 128, false },
	};
	for (const Case & c : cases) {
		bool deprecated = !c.deprecated;
		EXPECT_EQ(KeywordList::Enumeration(c.category, c.word, &deprecated), c.index) << c.word;
		EXPECT_EQ(deprecated, c.deprecated) << c.word;
	}
	// The way back from index to word gives the first spelling only, whichever spelling led to the
	// index.
	EXPECT_EQ(KeywordList::Keyword("Material::ParaStorage", 2), std::string("THETA_POR"));
	EXPECT_EQ(KeywordList::Keyword("MaterialIdentification::Ident", 4), std::string("LABORATORY"));
	EXPECT_EQ(KeywordList::Keyword("MaterialIdentification::Ident", 11), std::string("COLOUR"));
	EXPECT_EQ(KeywordList::Keyword("MaterialIdentification::Flags", 256), std::string("LIQUID_TRANSPORT_REQUIRES_GRAVITY"));
	EXPECT_EQ(KeywordList::Keyword("MaterialIdentification::SamplingMethods", 4), std::string("S_CAST_KOR"));
}


TEST(MM_KeywordList, TextsMatchWholeWordsOnly) {
	const char * const cat = "Material::ParaStorage";
	// Near misses of an existing entry: the whole entry text with its separator, surrounding
	// blanks, other case and a mere beginning. The last text is the answer of the free lookups for
	// unknown entries, which must not pass as a keyword itself.
	const char * const texts[] = { "THETA_POR OPOR", "THETA_POR\tOPOR", "", " THETA_POR", "THETA_POR ", "theta_por",
								   "THETA", "KEYWORD_ERROR_STRING: Invalid type index" };
	for (const char * text : texts) {
		EXPECT_FALSE(KeywordList::KeywordExists(cat, text)) << "'" << text << "'";
		// The flag starts as true here and as false in the call after the loop; only both together
		// show that a failing Enumeration() writes neither value.
		bool deprecated = true;
		EXPECT_EQ(test::exceptionText([&]() { KeywordList::Enumeration(cat, text, &deprecated); }),
				  std::string("Cannot determine enumeration value for enumeration type 'Material::ParaStorage' and "
							  "keyword '") + text + "'.");
		EXPECT_TRUE(deprecated) << "the flag keeps its value";
	}
	bool deprecated = false;
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { KeywordList::Enumeration("Material::Sections", "moisture_storage", &deprecated); },
								  &where),
			  "Cannot determine enumeration value for enumeration type 'Material::Sections' and keyword 'moisture_storage'.");
	EXPECT_EQ(where, "[KeywordList::Enumeration]");
	EXPECT_FALSE(deprecated);
}


// Where an entry has no description, the flag is set and the whole entry text is returned, older
// spellings and separators included, as in "Kg(Theta_l) Kg(Ol)". Callers that show descriptions
// need the flag to tell the two apart.
TEST(MM_KeywordList, DescriptionsFallBackToTheEntryText) {
	struct Case { const char * category; int index; const char * text; bool missing; };
	const Case cases[] = {
		{ "AirTransport::Functions", 0, "Kg(Theta_l) Kg(Ol)", true },
		{ "Material::ParaStorage", 0, "Bulk density of dry material", false },
		{ "Material::ParaStorage", 5, "Maxiumum moisture content allowed (material must not get wet)", false },
		{ "Material::ParaStorage", 6, "Hygroscopic sorption value at RH=80%", false },
		{ "MaterialIdentification::Ident", 4, "LABORATORY SOURCE", true },
		{ "MaterialIdentification::Ident", 27, "Name used in simulation software", false },
		{ "MaterialIdentification::HatchingType", 13, "None", true },
		{ "MaterialIdentification::HatchingType", 0, "code according DIN ISO 128-50 no, DIN 1356-1 8.1", false },
		{ "MaterialCategory::CategoryID", 3, "Building brick", false },
		{ "MeasuredData::Experiments", 8, "WATER_RETENTION", true },
		{ "MeasuredData::Experiments", 1, "K_l(Thetal)", false },
		{ "MeasuredData::DryingValues1", 3, "Boundary  Relative Humidity", false },
		{ "MoistureStorage::Functions", 0, "Theta_l(pC)_de  Ol(pC)", true },
		{ "MoistureTransport::ModelTypes", 0, "Serial Parallel vapor transport model", false },
	};
	for (const Case & c : cases) {
		bool missing = !c.missing;
		EXPECT_EQ(std::string(KeywordList::Description(c.category, c.index, &missing)), c.text);
		EXPECT_EQ(missing, c.missing) << c.category << " " << c.index;
	}
	// The flag argument may be left out.
	EXPECT_STREQ(KeywordList::Description("Material::ParaStorage", 1), "Specific heat capacity of dry material");
}


// An entry without a unit yields an empty text and does not throw; only an unknown category or
// index does. The unit "-" is a text of its own and differs from having none.
TEST(MM_KeywordList, UnitsAreTextsOrEmpty) {
	struct Case { const char * category; int index; const char * unit; };
	const Case cases[] = {
		{ "Material::ParaStorage", 1, "J/kgK" },
		{ "Material::ParaTransport", 1, "kg/m2s05" },
		{ "Material::ParaTransport", 2, "-" },
		{ "Material::ParaTransport", 18, "s" },
		{ "Material::ParaMechanical", 1, "m3m/m3m" },
		{ "Material::ParaMechanical", 0, "mm/mK" },
		{ "MaterialCategory::CategoryID", 0, "" },
		{ "MeasuredData::WaterUptakeValues", 0, "Kg" },
		{ "MeasuredData::LiquidWaterConductivityValues", 1, "s" },
		{ "MeasuredData::ExperimentKeys", 0, "" },
		{ "MeasuredData::ExperimentKeys", 19, "s" },
		{ "MeasuredData::DryingValues0", 0, "m" },
		{ "MeasuredData::WaterVapourPermeabilityValues", 0, "%" },
		{ "VaporContactResistanceModel::Param", 7, "-" },
		{ "MoistureStorage::Functions", 0, "" },
	};
	for (const Case & c : cases)
		EXPECT_STREQ(KeywordList::Unit(c.category, c.index), c.unit) << c.category << " " << c.index;
}


// Each function names itself as the place of the error, except KeywordExists() and Enumeration():
// for an unknown category their exception carries the location of MaxIndex(). Names are compared
// exactly, so other case or a trailing blank makes a category unknown.
TEST(MM_KeywordList, UnknownCategoriesAndIndicesThrow) {
	struct Case { std::function<void()> call; const char * what; const char * where; };
	const Case cases[] = {
		{ [] { KeywordList::Keyword("MaterialIdentification::Flags", 3); },
		  "Cannot determine keyword for enumeration type 'MaterialIdentification::Flags' and index '3'.",
		  "[KeywordList::Keyword]" },
		{ [] { KeywordList::Keyword("MaterialIdentification::SamplingMethods", 0); },
		  "Cannot determine keyword for enumeration type 'MaterialIdentification::SamplingMethods' and index '0'.",
		  "[KeywordList::Keyword]" },
		{ [] { KeywordList::Keyword("MeasuredData::Experiments", -1); },
		  "Cannot determine keyword for enumeration type 'MeasuredData::Experiments' and index '-1'.",
		  "[KeywordList::Keyword]" },
		{ [] { KeywordList::Description("Material::Sectionz", 0); },
		  "Cannot determine description for enumeration type 'Material::Sectionz' and index '0'.",
		  "[KeywordList::Description]" },
		{ [] { KeywordList::Unit("Material::ParaStorage", 7); },
		  "Cannot determine default unit for enumeration type 'Material::ParaStorage' and index '7'.",
		  "[KeywordList::Unit]" },
		{ [] { KeywordList::Color("MaterialIdentification::Flags", 0); },
		  "Cannot determine color for enumeration type 'MaterialIdentification::Flags' and index '0'.",
		  "[KeywordList::Color]" },
		{ [] { KeywordList::DefaultValue("MeasuredData::Experiments", 3); },
		  "Cannot determine default value for enumeration type 'MeasuredData::Experiments' and index '3'.",
		  "[KeywordList::DefaultValue]" },
		{ [] { KeywordList::Count("material::parastorage"); },
		  "Invalid enumeration type 'material::parastorage'.", "[KeywordList::Count]" },
		{ [] { KeywordList::MaxIndex(""); }, "Invalid enumeration type ''.", "[KeywordList::MaxIndex]" },
		{ [] { KeywordList::KeywordExists("material::parastorage", "RHO"); },
		  "Invalid enumeration type 'material::parastorage'.", "[KeywordList::MaxIndex]" },
		{ [] { KeywordList::Enumeration("Material::ParaStorage ", "RHO"); },
		  "Invalid enumeration type 'Material::ParaStorage '.", "[KeywordList::MaxIndex]" },
	};
	for (const Case & c : cases) {
		std::string where;
		EXPECT_EQ(test::exceptionText(c.call, &where), c.what);
		EXPECT_EQ(where, c.where);
	}
	// The one query that answers an unknown category with false instead of an exception.
	EXPECT_FALSE(KeywordList::CategoryExists("material::parastorage"));

	// Unlike Enumeration(), which leaves its flag alone on failure, Description() has already
	// changed it when it throws.
	bool missing = true;
	EXPECT_ANY_THROW(KeywordList::Description("Material::ParaStorage", 9, &missing));
	EXPECT_FALSE(missing) << "the flag is reset before the check";

	// a null category name is a programming error, raised before any lookup
	EXPECT_THROW(KeywordList::Keyword(nullptr, 0), std::logic_error);
	EXPECT_THROW(KeywordList::KeywordExists(nullptr, "RHO"), std::logic_error);
	EXPECT_THROW(KeywordList::Count(nullptr), std::logic_error);
}


TEST(MM_KeywordList, FreeLookupsAnswerUnknownEntriesWithTheErrorText) {
	// Positions run from 0 to 33, so 34 is the first one past the end.
	EXPECT_STREQ(MM::theKeyword(34, 0), "KEYWORD_ERROR_STRING: Invalid type index");
	EXPECT_STREQ(MM::theKeyword(0, -1), "KEYWORD_ERROR_STRING: Invalid type index");
	EXPECT_STREQ(MM::allKeywords(-1, 0), "KEYWORD_ERROR_STRING: Invalid type index");
	// Position 5 is MaterialIdentification::Flags, where 3 is a gap between valid indices and 64
	// is an entry.
	EXPECT_STREQ(MM::allKeywords(5, 3), "KEYWORD_ERROR_STRING: Invalid type index");
	EXPECT_STREQ(MM::theKeyword(5, 64), "FOILS");
	EXPECT_EQ(MM::enum2index("Material::ParaStorage"), 11);
	// As a C string the literal ends at its zero byte, leaving the valid name. The next line
	// passes all 23 characters (21 of the name, the zero byte and the x), and the longer text is
	// no category.
	EXPECT_EQ(MM::enum2index("Material::ParaStorage\0x"), 11);
	EXPECT_EQ(MM::enum2index(std::string("Material::ParaStorage\0x", 23)), -1);
	// The beginning of "MaterialCategory::CategoryID" alone does not match.
	EXPECT_EQ(MM::enum2index("MaterialCategory"), -1);
}


namespace {

/*! The four characters of a version word in file order (its little-endian bytes). */
std::string wordBytes(unsigned int word) {
	// Shifting takes the lowest byte first whatever the byte order of the machine: 0x36303020
	// gives 20 30 30 36, the text " 006".
	const unsigned char bytes[4] = { static_cast<unsigned char>(word & 0xFF), static_cast<unsigned char>((word >> 8) & 0xFF),
									 static_cast<unsigned char>((word >> 16) & 0xFF), static_cast<unsigned char>(word >> 24) };
	// The explicit length keeps all four bytes even if one of them is zero.
	return std::string(reinterpret_cast<const char *>(bytes), 4);
}

} // namespace


// The high byte of the version becomes a blank and three decimal digits, the low byte a point and
// three digits: 0x6405 has 0x64 = 100 and 5, giving " 100" and ".005". Joined, 0x0602 gives the "
// 006.002" that ends the head line of material text files.
TEST(MM_KeywordList, VersionWordsEncodeAndDecode) {
	struct Case { unsigned int version; const char * first; const char * second; unsigned int decoded; };
	const Case cases[] = {
		{ 0x0602, " 006", ".002", 0x0602 },
		{ 0xFFFF, " 255", ".255", 0xFFFF },
		{ 0x0000, " 000", ".000", 0x0000 },
		{ 0x10601, " 006", ".001", 0x0601 },	// bits above 15 are ignored
		{ 0x6405, " 100", ".005", 0x6405 },
	};
	for (const Case & c : cases) {
		unsigned int first = 1, second = 1;
		MM::toASCIIEncoding(c.version, first, second);
		EXPECT_EQ(wordBytes(first), c.first);
		EXPECT_EQ(wordBytes(second), c.second);
		EXPECT_EQ(MM::fromASCIIEncoding(first, second), c.decoded);
	}
	// the same bytes read from a file give the same words on this (little-endian) platform
	unsigned int first = 0, second = 0;
	std::memcpy(&first, " 006", 4);
	std::memcpy(&second, ".002", 4);
	EXPECT_EQ(MM::fromASCIIEncoding(first, second), 0x0602u);

	// Tries all 65536 versions. The counter must be wider than 16 bits, or it would wrap to 0
	// after 0xFFFF and the loop would not end. The ASSERT stops at the first mismatch instead of
	// reporting thousands.
	for (unsigned int version = 0; version <= 0xFFFF; ++version) {
		MM::toASCIIEncoding(version, first, second);
		ASSERT_EQ(MM::fromASCIIEncoding(first, second), version);
	}
}
