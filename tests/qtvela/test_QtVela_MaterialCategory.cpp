/*
 * Checks how two value classes turn numbers into text and back. The first test follows a category
 * number through the held value, its name and the index found from that name. The second reads a
 * database reference from its bracketed text, writes it, and then chains both directions. Most
 * checks run over tables and print the row's input, so one run reports every failing row.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include <QtVela_DatabaseReference.h>
#include <QtVela_MaterialCategory.h>

#include "QtTestPrinters.h"

using QtVela::DatabaseReference;
using QtVela::MaterialCategory;

TEST(QtVelaMaterialCategory, ValuesNamesAndIndexes) {
	// the held value: values above 13, compared unsigned, become 13 (negative ones too)
	const struct {
		int	given;
		// The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int
		// before the minus applies. Read as unsigned, -1 is 4294967295, hence the 13.
		int	held;
	} values[] = {{0, 0}, {7, 7}, {12, 12}, {13, 13}, {14, 13}, {200, 13}, {-1, 13}, {-2147483647 - 1, 13}};
	for (const auto & v : values)
		EXPECT_EQ(MaterialCategory(static_cast<MaterialCategory::category_t>(v.given)).category(), v.held) << v.given;
	EXPECT_EQ(MaterialCategory().category(), MaterialCategory::MC_UNKNOWN);

	// name() is static and gets the raw number, so 200 and -1 reach it without the constructor's
	// limit.
	const struct {
		int			category;
		const char *name;
	} names[] = {{0, "Coating"}, {2, "Building brick"}, {4, "Concrete containing building materials"},
				 {7, "Timber"}, {10, "Cladding panels and ceramic tiles"}, {12, "Miscellaneous"},
				 {13, "Unknown"}, {200, "Unknown"}, {-1, "Unknown"}};
	for (const auto & n : names)
		EXPECT_EQ(MaterialCategory::name(static_cast<MaterialCategory::category_t>(n.category)), n.name) << n.category;

	// The match is exact in case and blanks. "Unknown" gives -1 although name(13) returns it, so
	// only 0 to 12 convert both ways.
	const struct {
		const char *text;
		int			index;
	} indexes[] = {{"Timber", 7}, {"Coating", 0}, {"Miscellaneous", 12}, {"timber", -1}, {"Timber ", -1},
				   {"Unknown", -1}, {"", -1}};
	for (const auto & i : indexes)
		EXPECT_EQ(MaterialCategory::getIndex(i.text), i.index) << i.text;

	const QStringList categories = MaterialCategory::getCategories();
	// Stops the test on a wrong size, since first() and last() need a list that is not empty.
	ASSERT_EQ(categories.size(), 13);
	EXPECT_EQ(categories.first(), "Coating");
	EXPECT_EQ(categories.last(), "Miscellaneous");
	// A position in the list must equal the category number: 7 gives "Timber", and "Timber" gives
	// 7.
	for (int c = 0; c < categories.size(); ++c) {
		EXPECT_EQ(categories[c], MaterialCategory::name(static_cast<MaterialCategory::category_t>(c)));
		EXPECT_EQ(MaterialCategory::getIndex(categories[c]), c);
	}
}


TEST(QtVelaDatabaseReference, TextForm) {
	const DatabaseReference none;
	EXPECT_EQ(none.m_location, DatabaseReference::DL_LOCAL_DIRECTORY);
	EXPECT_TRUE(none.m_text1.isEmpty() && none.m_text2.isEmpty() && none.m_url.isEmpty());

	// fromString: text -> location, texts, address
	const struct {
		const char *text;
		int			location;
		const char *text1;
		const char *text2;
		// Failure has two grades: without a leading "[" and a "]" everything stays default, while
		// bad content between them loses location and texts but keeps the address.
		const char *url;
	} cases[] = {
		{"[LOCAL_DIRECTORY|a|b] file:///data", 0, "a", "b", "file:///data"},
		{"[WEBSERVICE|a|b] https://example.org/db", 2, "a", "b", "https://example.org/db"},
		{" [WEBSERVICE|a|b] x", 0, "", "", ""},				// "[" not first: default
		{"WEBSERVICE|a|b] x", 0, "", "", ""},
		{"[WEBSERVICE|a|b x", 0, "", "", ""},				// no "]"
		{"", 0, "", "", ""},
		{"[WEBSERVICE|a] x", 0, "", "", "x"},				// two parts: address only
		{"[WEBSERVICE|a|b|c] x", 0, "", "", "x"},
		{"[UNKNOWN|a|b] x", 0, "", "", "x"},				// unknown word: address only
		{"[webservice|a|b] x", 0, "", "", "x"},				// words are case-sensitive
		{"[WEBSERVICE|a|b]", 2, "a", "b", ""},
		{"[WEBSERVICE||]   x  ", 2, "", "", "x"},			// empty texts kept, address trimmed
		{"[LOCAL_DIRECTORY|a|b] ]x", 0, "a", "b", "]x"},	// only the first "]" closes
	};
	for (const auto & c : cases) {
		const DatabaseReference ref = DatabaseReference::fromString(c.text);
		EXPECT_EQ(ref.m_location, c.location) << c.text;
		EXPECT_EQ(ref.m_text1, c.text1) << c.text;
		EXPECT_EQ(ref.m_text2, c.text2) << c.text;
		EXPECT_EQ(ref.m_url.toString(), c.url) << c.text;
	}

	EXPECT_EQ(DatabaseReference(DatabaseReference::DL_LOCAL_DIRECTORY, "A", "B", QUrl("file:///data/materials")).toString(),
			  "[LOCAL_DIRECTORY|A|B] file:///data/materials");
	// The blank after "]" stays even without an address; fromString() trims it, so this form can
	// be read back.
	EXPECT_EQ(DatabaseReference(DatabaseReference::DL_WEBSERVICE, "", "", QUrl()).toString(), "[WEBSERVICE||] ");
	EXPECT_TRUE(DatabaseReference(DatabaseReference::DL_OTHER, "a", "b", QUrl("x")).toString().startsWith("[UNKNOWN|"));
	EXPECT_TRUE(DatabaseReference(static_cast<DatabaseReference::DatabaseLocation>(7), "a", "b", QUrl("x"))
				.toString().startsWith("[UNKNOWN|"));

	// locations 0 and 2 survive the round trip; location 1 comes back as 0 with empty texts
	const DatabaseReference refs[] = {
		{DatabaseReference::DL_LOCAL_DIRECTORY, "Lab data", "2024", QUrl::fromLocalFile("/data/my materials")},
		{DatabaseReference::DL_WEBSERVICE, "user", "", QUrl("https://example.org/materials?id=3")},
		{DatabaseReference::DL_WEBSERVICE, "", "", QUrl()}
	};
	for (const DatabaseReference & ref : refs) {
		// The space in the first path and the query in the second address must come back as equal
		// QUrl values.
		const DatabaseReference back = DatabaseReference::fromString(ref.toString());
		EXPECT_EQ(back.m_location, ref.m_location) << ref.toString().toStdString();
		EXPECT_EQ(back.m_text1, ref.m_text1);
		EXPECT_EQ(back.m_text2, ref.m_text2);
		EXPECT_EQ(back.m_url, ref.m_url) << ref.toString().toStdString();
	}
	// DL_OTHER is written with the word UNKNOWN, which fromString() does not accept as a location,
	// so only the address "x" survives.
	const DatabaseReference other = DatabaseReference::fromString(
		DatabaseReference(DatabaseReference::DL_OTHER, "a", "b", QUrl("x")).toString());
	EXPECT_EQ(other.m_location, DatabaseReference::DL_LOCAL_DIRECTORY);
	EXPECT_TRUE(other.m_text1.isEmpty() && other.m_text2.isEmpty());
	EXPECT_EQ(other.m_url, QUrl("x"));
}
