/*
 * Pins down how a MaterialCategory turns text, numbers and packed integers into three ID slots and
 * back. Most tests drive one object through set, addCategory or fromUInt and then read its public
 * fields, its packed value or its streamed text. Failures are checked twice, through the thrown
 * exception and through the messages a MessageCapture collects while it is in scope. The name
 * table is shared by the whole class, so the last test reads it from several threads at once.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <KOR_Exception.h>

#include <MM_MaterialCategory.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::MaterialCategory;

namespace {

/*! The text form of a category. */
std::string textOf(const MaterialCategory & c) {
	std::ostringstream out;
	// Streaming can throw for an ID without a keyword, and the exception passes through to the
	// caller; the test with the number 99 relies on that.
	out << c;
	return out.str();
}

} // namespace


TEST(MM_MaterialCategory, ParsesKeywordsNumbersAndMixes) {
	// One row gives the input, the expected slots, the keywords written back and the packed value.
	// Slot 0 is the lowest byte, so BRICK (3) and CONCRETE (5) pack to 5 * 256 + 3 = 0x0503.
	struct Case {
		const char *				text;
		MaterialCategory::CategoryID	ids[3];
		const char *				written;
		unsigned int				packed;
	};
	// Commas, blanks, tabs and carriage returns all separate, keywords match in any case, and a
	// fourth entry is dropped. A lone "-" leaves its slot INVALID, and the CONCRETE behind it is
	// not taken.
	const Case cases[] = {
		{ "BRICK", { MaterialCategory::BRICK, MaterialCategory::INVALID, MaterialCategory::INVALID }, "BRICK", 3 },
		{ "brick, concrete", { MaterialCategory::BRICK, MaterialCategory::CONCRETE, MaterialCategory::INVALID },
		  "BRICK CONCRETE", 0x0503 },
		{ "Brick  Concrete", { MaterialCategory::BRICK, MaterialCategory::CONCRETE, MaterialCategory::INVALID },
		  "BRICK CONCRETE", 0x0503 },
		{ "3 5", { MaterialCategory::BRICK, MaterialCategory::CONCRETE, MaterialCategory::INVALID }, "BRICK CONCRETE", 0x0503 },
		{ "BRICK,-,CONCRETE", { MaterialCategory::BRICK, MaterialCategory::INVALID, MaterialCategory::INVALID }, "BRICK", 3 },
		{ "BRICK, 5", { MaterialCategory::BRICK, MaterialCategory::CONCRETE, MaterialCategory::INVALID }, "BRICK CONCRETE", 0x0503 },
		{ "misc,soil,timber,foils", { MaterialCategory::MISC, MaterialCategory::SOIL, MaterialCategory::TIMBER },
		  "MISC SOIL TIMBER", 0x080A0D },
		{ "\tinsulation\r", { MaterialCategory::INSULATION, MaterialCategory::INVALID, MaterialCategory::INVALID },
		  "INSULATION", 6 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		MaterialCategory cat(c.text);
		for (int i = 0; i < 3; ++i)
			EXPECT_EQ(cat.m_ids[i], c.ids[i]) << "slot " << i;
		// The text is stored exactly as given, separators and case included, while the streamed
		// form is rebuilt from the IDs.
		EXPECT_EQ(cat.m_categoryText, c.text);
		EXPECT_EQ(textOf(cat), c.written);
		EXPECT_EQ(cat.toUInt(), c.packed);
		// the written form reads back to the same IDs
		MaterialCategory back(textOf(cat));
		EXPECT_EQ(back.toUInt(), cat.toUInt());
	}
}


// Only the first category is mandatory: a bad second or third keyword leaves its slot INVALID and
// logs a warning instead of throwing.
TEST(MM_MaterialCategory, UnknownSecondOrThirdKeywordsOnlyWarn) {
	test::MessageCapture messages;
	MaterialCategory cat("BRICK, BRIK, CONCRETE");
	EXPECT_EQ(cat.m_ids[0], MaterialCategory::BRICK);
	EXPECT_EQ(cat.m_ids[1], MaterialCategory::INVALID);
	EXPECT_EQ(cat.m_ids[2], MaterialCategory::CONCRETE);
	EXPECT_EQ(textOf(cat), "BRICK") << "a third category behind an unused second one is not written";
	// ASSERT rather than EXPECT, because indexing an empty list below would be undefined.
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Couldn't parse 2nd category. Cannot determine enumeration value for "
										  "enumeration type 'MaterialCategory::CategoryID' and keyword 'BRIK'.");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(messages.m_entries[0].level, -1);
	EXPECT_EQ(messages.m_entries[0].functionId, "[MaterialCategory::set]  ");

	// Reusing the object shows that set drops old IDs: slot 2 held CONCRETE and ends up INVALID,
	// giving 0x0503. The earlier warning is still in the capture, hence back().
	cat.set("BRICK CONCRETE TIMBRE");
	EXPECT_EQ(cat.toUInt(), 0x0503u);
	EXPECT_EQ(messages.m_entries.back().text.substr(0, 30), "Couldn't parse 3rd category. C");
}


TEST(MM_MaterialCategory, UnusableTextsThrow) {
	// The number in the fourth text does not fit a 32-bit int, and the valid BRICK after it does
	// not rescue the call.
	const char * const texts[] = { "BRIK", "", " , ", "99999999999 BRICK", "-" };
	for (const char * text : texts) {
		test::MessageCapture messages;
		MaterialCategory cat;
		std::string where;
		// The list is copied into a vector so that entries can be indexed.
		const std::vector<KOR::Exception::MsgInfo> s = [&] {
			std::list<KOR::Exception::MsgInfo> l = test::stackOf([&] { cat.set(text); });
			return std::vector<KOR::Exception::MsgInfo>(l.begin(), l.end());
		}();
		ASSERT_EQ(s.size(), 1u) << text << ": the cause is not attached";
		EXPECT_EQ(s[0].m_what, std::string("Invalid parameter value '") + text + "' for keyword 'CATEGORY'!");
		EXPECT_EQ(s[0].m_where, "[MaterialCategory::set]  ");
		// The text is stored even though parsing failed, so a caller catching the exception finds
		// the rejected input in the object.
		EXPECT_EQ(cat.m_categoryText, text);
		ASSERT_EQ(messages.m_entries.size(), 1u) << text;
		EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_ERROR);
		EXPECT_EQ(messages.m_entries[0].level, 1);
		EXPECT_EQ(messages.m_entries[0].functionId, "[MaterialCategory::set]  ");
	}
	test::MessageCapture messages;
	EXPECT_EQ(test::messageOf([] { MaterialCategory("BRIK"); }), "Invalid parameter value 'BRIK' for keyword 'CATEGORY'!");
	// Unlike set, fromString is case-sensitive: "brick" fails while "SOIL" is found.
	EXPECT_EQ(test::messageOf([] { MaterialCategory::fromString("brick"); }),
			  "Cannot determine enumeration value for enumeration type 'MaterialCategory::CategoryID' and keyword 'brick'.");
	EXPECT_EQ(MaterialCategory::fromString("SOIL"), MaterialCategory::SOIL);
}


// A number is stored without a range check. An ID such as 99 survives packing and has an empty
// name, and only writing it as a keyword throws.
TEST(MM_MaterialCategory, NumbersAreTakenUnchecked) {
	MaterialCategory cat("99");
	EXPECT_EQ(static_cast<int>(cat.m_ids[0]), 99);
	EXPECT_EQ(MaterialCategory::toString(99, "en"), "");
	EXPECT_EQ(cat.toUInt(), 99u);
	EXPECT_EQ(test::messageOf([&] { textOf(cat); }),
			  "Cannot determine keyword for enumeration type 'MaterialCategory::CategoryID' and index '99'.");
}


TEST(MM_MaterialCategory, PackingSlotsAndLanguages) {
	MaterialCategory cat(MaterialCategory::INVALID, MaterialCategory::INVALID, MaterialCategory::TIMBER);
	// Bytes are read from the lowest up: 3, 5, then 14, which is past the last ID 13, so slot 2
	// keeps TIMBER.
	cat.fromUInt(0x0E0503);
	EXPECT_EQ(cat.m_ids[0], MaterialCategory::BRICK);
	EXPECT_EQ(cat.m_ids[1], MaterialCategory::CONCRETE);
	EXPECT_EQ(cat.m_ids[2], MaterialCategory::TIMBER) << "byte 14 is no ID";
	cat.fromUInt(0xFF0E0EFF);
	EXPECT_EQ(cat.toUInt(), 0x080503u) << "bytes above 13 leave their slots alone";
	// The top byte is ignored, and the three zero bytes below it reset all slots.
	cat.fromUInt(0xFF000000);
	EXPECT_EQ(cat.toUInt(), 0u) << "byte 0 is INVALID";

	MaterialCategory slots(MaterialCategory::BRICK);
	// Adding a category already present reports success without using up a slot; false means that
	// all three are taken.
	EXPECT_TRUE(slots.addCategory(MaterialCategory::BRICK));
	EXPECT_EQ(slots.toUInt(), 3u);
	EXPECT_TRUE(slots.addCategory(MaterialCategory::SOIL));
	EXPECT_TRUE(slots.addCategory(MaterialCategory::FOILS));
	EXPECT_FALSE(slots.addCategory(MaterialCategory::TIMBER));
	EXPECT_EQ(slots.toUInt(), 0x0C0A03u);

	EXPECT_EQ(MaterialCategory().m_defaultLanguage, "de");
	EXPECT_EQ(MaterialCategory("BRICK").m_defaultLanguage, "");
	// A language without names is refused and the current one stays.
	slots.setDefaultLanguage("fr");
	EXPECT_EQ(slots.m_defaultLanguage, "de");
	slots.setDefaultLanguage("en");
	EXPECT_EQ(slots.m_defaultLanguage, "en");
	slots.clear();
	EXPECT_EQ(slots.toUInt(), 0u);
	EXPECT_EQ(slots.m_defaultLanguage, "de");

	EXPECT_EQ(MaterialCategory::size(), 14u);
	// The list is replaced, not appended to, so "xx" must vanish.
	std::vector<std::string> langs{ "xx" };
	MaterialCategory::languages(langs);
	EXPECT_EQ(langs, std::vector<std::string>({ "en" }));
	EXPECT_EQ(MaterialCategory::toString(MaterialCategory::BRICK, "en"), "Building brick");
	EXPECT_EQ(MaterialCategory::toString(MaterialCategory::BRICK, "EN"), "Building brick");
	EXPECT_EQ(MaterialCategory::toString(MaterialCategory::BRICK, "de"), "");
	EXPECT_EQ(MaterialCategory::toString(MaterialCategory::MISC, "en"), "Miscellaneous");
	EXPECT_EQ(MaterialCategory::toString(MaterialCategory::INVALID, "en"), "");
	EXPECT_EQ(MaterialCategory::toString(-1, "en"), "");
	EXPECT_EQ(MaterialCategory::toString(14, "en"), "");
	// A repeated initialisation must not add entries twice.
	MaterialCategory::initCategoryNames();
	EXPECT_EQ(MaterialCategory::size(), 14u);

	// an unused first slot shows the stored text, in the asked language when it has one
	MaterialCategory text;
	text.m_categoryText = "de:Ziegel|en:Brick";
	EXPECT_EQ(text.firstString("EN"), "Brick");
	EXPECT_EQ(text.firstString("fr"), "de:Ziegel|en:Brick");
	EXPECT_EQ(text.firstString("all"), "de:Ziegel|en:Brick");
	EXPECT_EQ(textOf(text), "de:Ziegel|en:Brick");
}


TEST(MM_MaterialCategory, OrderFollowsTheNamesOfTheLeftLanguage) {
	MaterialCategory brick(MaterialCategory::BRICK), concrete(MaterialCategory::CONCRETE), soil(MaterialCategory::SOIL);
	// "de" (default): every valid ID has the empty name
	EXPECT_FALSE(brick < concrete);
	EXPECT_FALSE(concrete < brick);
	// concrete stays at "de", so these comparisons show that the left operand's language names
	// both sides. With its own language, concrete would have an empty name and sort before brick.
	brick.setDefaultLanguage("en");
	soil.setDefaultLanguage("en");
	EXPECT_TRUE(brick < concrete);		// "Building brick" < "Concrete containing building materials"
	EXPECT_FALSE(soil < concrete);		// "Soil"
	// equal first names: the second decides
	MaterialCategory brickSoil(MaterialCategory::BRICK, MaterialCategory::SOIL);
	brickSoil.setDefaultLanguage("en");
	// The unused second slot of brick has an empty name, which sorts before "Soil".
	EXPECT_TRUE(brick < brickSoil);
	EXPECT_FALSE(brickSoil < brick);

	MaterialCategory a, b;
	a.m_categoryText = "Aa";
	b.m_categoryText = "B";
	EXPECT_TRUE(a < b);
	EXPECT_FALSE(b < a);
	// an unused first slot against a valid one: its text against the name
	a.setDefaultLanguage("en");
	EXPECT_TRUE(a < brick);			// "Aa" < "Building brick"
}


TEST(MM_MaterialCategory, NameTableIsBuiltOnceForAllThreads) {
	std::vector<std::thread> threads;
	// Sized before any thread starts, so the elements never move, and each thread writes only its
	// own one without a lock.
	std::vector<std::string> names(8);
	for (std::size_t i = 0; i < names.size(); ++i)
		threads.emplace_back([i, &names] { names[i] = MaterialCategory::toString(MaterialCategory::PLASTER, "en"); });
	// Joining first makes every write visible to the checks below.
	for (std::thread & t : threads)
		t.join();
	for (const std::string & n : names)
		EXPECT_EQ(n, "Plaster and mortar");
	EXPECT_EQ(&MaterialCategory::categoryNames(), &MaterialCategory::categoryNames());
}
