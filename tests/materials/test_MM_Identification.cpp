/*
 * The tests push keyword lines through MaterialIdentification::read() or readPreV6() and check the
 * record's fields, then compare what write() puts out with text laid out by hand. The helpers in
 * the unnamed namespace carry that path: a text is cut to its section lines, a record is rendered
 * to a string, and a failing call is reduced to the texts of its exception stack. Logged messages
 * are collected in a test::MessageCapture and checked by count and order, so its place in a test
 * decides which messages count. New records take their colour from a palette shared by the whole
 * process, so expected colours come from the record itself unless a test sets them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>

#include <MM_Identification.h>
#include <MM_KeywordList.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::MaterialIdentification;
using MM::MaterialCategory;

namespace {

typedef std::vector<std::string> Lines;

/*! The content lines of the identification section of a material file text, as the file
	reader hands them over (empty lines dropped, head removed).
*/
Lines sectionLines(const std::string & text) {
	std::vector<std::vector<std::string> > sections;
	Lines lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	// One section name is asked for, so its lines are found at index 0.
	KOR::explode_sections(lines, { "IDENTIFICATION" }, sections, ";");
	return sections[0];
}

/*! The section as write() puts it out. */
std::string written(const MaterialIdentification & ident, bool writeEmpty = false) {
	// Only for records that can be written: the stream must still be good afterwards. Tests of a
	// failing writer call write() directly.
	std::ostringstream out;
	ident.write(out, 0, writeEmpty);
	EXPECT_TRUE(out.good());
	return out.str();
}

/*! One keyword line of the section, at indentation 0. */
std::string keywordLine(const std::string & keyword, const std::string & value) {
	// The keyword is filled up to 24 characters, so DATE gets 20 blanks. The guard is needed
	// because the difference is unsigned: for the 25 characters of SHORT_PRODUCT_DESCRIPTION it
	// would wrap to a huge count instead of giving no padding.
	std::string line = "  " + keyword;
	if (keyword.size() < 24)
		line += std::string(24 - keyword.size(), ' ');
	return line + " = " + value + "\n";
}

/*! The texts of the message stack that 'f' throws, innermost first. */
std::vector<std::string> stack(const std::function<void()> & f) {
	// Only the text of each stack level is kept; the place where it was raised is dropped, so
	// comparisons do not depend on it.
	std::vector<std::string> texts;
	for (const KOR::Exception::MsgInfo & m : test::stackOf(f))
		texts.push_back(m.m_what);
	return texts;
}

/*! A record read from the given lines of the current format. */
MaterialIdentification readLines(const Lines & lines) {
	// Starts from a new record, so fields without a line keep their initial values, among them a
	// palette colour that differs from one record to the next.
	MaterialIdentification ident;
	ident.read(lines);
	return ident;
}

} // namespace


// The fixture holds every keyword in the order the writer uses; its lines were laid out by hand
// (keyword padded to 24 characters, " = ", value). Reading and writing it gives the same bytes.
TEST(MM_Identification, FixtureWithEveryKeyReadsAndWritesBackByteForByte) {
	const std::string fixture = test::readFile(HYGRION_TEST_DATA_DIR "/materials/identification_all_keys.m6");
	// Stops here if the fixture gave no text, since all later checks are built on its content.
	ASSERT_FALSE(fixture.empty());
	MaterialIdentification ident;
	ident.read(sectionLines(fixture));
	// The whole file is compared, not just the section lines, so the fixture must also hold the
	// blank line before the head and the one that closes the section.
	EXPECT_EQ(written(ident), fixture);

	// what the fields hold
	EXPECT_EQ(ident.m_name.string("en", false), "Brick");
	EXPECT_EQ(ident.m_name.string("de", false), "Ziegel");
	EXPECT_EQ(ident.m_aquisitionID, 4711);
	EXPECT_EQ(ident.m_samplingMethod, MaterialIdentification::S_CAST_CUT_KOR);
	// The form is 0xAARRGGBB: opaque, red a0, green 50, blue 20.
	EXPECT_EQ(ident.m_color.toQRgb(), 0xffa05020u);
	EXPECT_EQ(ident.m_flags, unsigned(MaterialIdentification::AIR_TIGHT | MaterialIdentification::WATER_TIGHT |
									  MaterialIdentification::FOILS));
	EXPECT_EQ(ident.m_useInstead, -12);
	// The categories are packed one byte each with the first in the lowest byte: 3 is BRICK, 5 in
	// the next byte is CONCRETE.
	EXPECT_EQ(ident.m_category.toUInt(), 0x0503u);
	EXPECT_EQ(ident.m_dbTypes, std::vector<MM::MaterialDBType>({ MM::MaterialDBType(3), MM::MaterialDBType(7),
																 MM::MaterialDBType(12) }));
	EXPECT_EQ(ident.m_qualityFlags, 0x1fu);
	EXPECT_EQ(ident.m_frostDamageCheck, 0);
	EXPECT_EQ(ident.m_image.str(), "images/brick_sample.jpg");
	EXPECT_EQ(ident.m_hatching, MaterialIdentification::HT_MASONRY);
	// The set is filled beforehand to show that languages() replaces its content instead of adding
	// to it.
	std::set<std::string> langs{ "xx" };
	ident.languages(langs);
	EXPECT_EQ(langs, std::set<std::string>({ "de", "en" }));

	// the text form of read() gives the same record
	std::string body;
	// This overload gets the content lines only, without the section head, joined by line feeds.
	for (const std::string & line : sectionLines(fixture))
		body += line + "\n";
	MaterialIdentification fromText;
	fromText.read(body);
	EXPECT_TRUE(fromText == ident);
	EXPECT_EQ(written(fromText), fixture);
}


TEST(MM_Identification, FreshRecordWritesOnlyTheAlwaysWrittenKeys) {
	MaterialIdentification ident;
	// The day is taken before and after writing, so the check also holds when midnight passes in
	// between.
	const std::string before = KOR::Time::dateRFC2822("%d.%m.%y");
	const std::string text = written(ident);
	const std::string after = KOR::Time::dateRFC2822("%d.%m.%y");
	ASSERT_EQ(ident.m_date.size(), 8u);
	EXPECT_TRUE(ident.m_date == before || ident.m_date == after);
	// The colour text is taken from the record because it depends on how many records were made
	// before this one. The -1 is the acquisition number of a record that has none.
	EXPECT_EQ(text, "\n[IDENTIFICATION]\n" +
					keywordLine("AQUISITION_ID", "-1") +
					keywordLine("DATE", ident.m_date) +
					keywordLine("COLOUR", ident.m_color.toHtmlString()) +
					keywordLine("HATCHING", "13") + "\n");

	// at an indentation the head moves with it and the lines by two more blanks
	std::ostringstream out;
	ident.write(out, 4, false);
	// The 41 characters are a line feed, 4 blanks and the 16 of the head, another line feed, then
	// 6 blanks and the 13 of the keyword.
	EXPECT_EQ(out.str().substr(0, 41), "\n    [IDENTIFICATION]\n      AQUISITION_ID");
}


TEST(MM_Identification, WriteEmptyWritesEveryKeyButTheZeroBitSets) {
	MaterialIdentification ident;
	// With a fixed date the output does not depend on the clock.
	ident.m_date = "01.01.24";
	const std::string text = written(ident, true);
	const Lines lines = sectionLines(text);
	ASSERT_EQ(lines.size(), 37u);		// 40 keywords without SAMPLING_METHOD, FLAGS, QUALITY_FLAGS
	// The blanks around the name make the search match whole keywords, so FLAGS cannot be found
	// inside QUALITY_FLAGS.
	for (const char * absent : { "SAMPLING_METHOD", "FLAGS", "QUALITY_FLAGS" })
		EXPECT_EQ(text.find(std::string("  ") + absent + " "), std::string::npos) << absent;
	// The section lines keep their indentation and the blank behind the equals sign, even where
	// the value is empty.
	EXPECT_EQ(lines[0], "  NAME                     = ");
	EXPECT_NE(text.find("  CATEGORY                 = \n"), std::string::npos);
	EXPECT_NE(text.find("  DBTYPE                   = \n"), std::string::npos);
	EXPECT_NE(text.find("  FROST_DAMAGE_CHECK       = -1\n"), std::string::npos);
	EXPECT_NE(text.find("  USE_INSTEAD              = 0\n"), std::string::npos);
	// This keyword is longer than the padded column, so a single blank separates it from the
	// equals sign and the line is shifted by one.
	EXPECT_NE(text.find("  SHORT_PRODUCT_DESCRIPTION = \n"), std::string::npos);

	// empty values do not read back
	MaterialIdentification back;
	// NAME comes first in the written order, so reading already stops there. Output written with
	// empty values is therefore not an input for read().
	EXPECT_EQ(stack([&] { back.read(lines); }),
			  std::vector<std::string>({ "Missing value for keyword 'NAME'!", "Error reading material identification section!" }));
}


TEST(MM_Identification, ValueFormsReadAndWriteBack) {
	// The lines are read in order into one record; keyword and value describe the line expected
	// when it is written again.
	struct Case { Lines lines; const char * keyword; const char * value; };
	// Flags come back in the writer's order with a blank behind each. Where a key is given twice,
	// the later DBTYPE or LABORATORY value replaces the earlier one, and SOURCE is just another
	// spelling of LABORATORY. Empty entries in a DBTYPE list are skipped. A hexadecimal value ends
	// at the first character that is no hex digit, so 00A0zz gives a0. Hatching numbers out of
	// range, such as 20 and -1, become 13. A colour of six digits gets the alpha value ff.
	const Case cases[] = {
		{ { "FLAGS = AIR_TIGHT FOILS WATER_TIGHT" }, "FLAGS", "AIR_TIGHT WATER_TIGHT FOILS " },
		{ { "FLAGS = AIR", "FLAGS = AIR\tLIQUID" }, "FLAGS", "AIR LIQUID " },
		{ { "DBTYPE = 3, 7,,12" }, "DBTYPE", "3,7,12" },
		{ { "DBTYPE = 1,1", "DBTYPE = 9" }, "DBTYPE", "9" },
		{ { "QUALITY_FLAGS = ff" }, "QUALITY_FLAGS", "ff" },
		{ { "QUALITY_FLAGS = 00A0zz" }, "QUALITY_FLAGS", "a0" },
		{ { "QUALITY_FLAGS = FFFFFFFF" }, "QUALITY_FLAGS", "ffffffff" },
		{ { "HATCHING = 20" }, "HATCHING", "13" },
		{ { "HATCHING = -1" }, "HATCHING", "13" },
		{ { "HATCHING = 0" }, "HATCHING", "0" },
		{ { "SOURCE = Lab A" }, "LABORATORY", "Lab A" },
		{ { "LABORATORY = Lab A", "SOURCE = Lab B" }, "LABORATORY", "Lab B" },
		{ { "COLOR = #102030" }, "COLOUR", "#ff102030" },
		{ { "COLOUR = #80102030" }, "COLOUR", "#80102030" },
		{ { "SAMPLING_METHOD = S_CAST_KOR" }, "SAMPLING_METHOD", "S_CAST_KOR" },
		{ { "SAMPLING_METHOD = 2" }, "SAMPLING_METHOD", "S_CAST_PRODUCER" },
		{ { "CATEGORY = brick" }, "CATEGORY", "BRICK" },
		{ { "CATEGORY = 8, 2" }, "CATEGORY", "TIMBER PLASTER" },
		{ { "NAME = en: Wall|de: Wand" }, "NAME", "en: Wall|de: Wand" },
		{ { "FROST_DAMAGE_CHECK = 3" }, "FROST_DAMAGE_CHECK", "3" },
		{ { "USE_INSTEAD = 42 " }, "USE_INSTEAD", "42" },
		// a missing line reads as -1, so 0 must be written to come back as 0
		{ { "AQUISITION_ID = 0" }, "AQUISITION_ID", "0" },
		{ { "AQUISITION_ID = -0" }, "AQUISITION_ID", "0" },
		{ { "AQUISITION_ID = 17" }, "AQUISITION_ID", "17" },
		{ { "  COUNTRY\t=  Norway \r" }, "COUNTRY", "Norway" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.lines.front());
		MaterialIdentification ident = readLines(c.lines);
		const std::string text = written(ident);
		// The searched text includes the indentation and the final line feed, so a value that
		// merely begins with the expected one does not match.
		EXPECT_NE(text.find(keywordLine(c.keyword, c.value)), std::string::npos) << text;
		// and the written section reads back to an equal record
		MaterialIdentification back;
		back.read(sectionLines(text));
		EXPECT_TRUE(back == ident);
		EXPECT_EQ(back.m_aquisitionID, ident.m_aquisitionID);	// equality leaves it out
	}
	// flag bits beyond the keyword list are not written
	MaterialIdentification ident;
	ident.m_flags = 512 | MaterialIdentification::AIR;
	EXPECT_NE(written(ident).find(keywordLine("FLAGS", "AIR ")), std::string::npos);
}


TEST(MM_Identification, BadLinesGiveTheirStacks) {
	typedef std::vector<std::string> Stack;
	// Each expected stack ends with this text, because read() chains it on the error of the single
	// line.
	const std::string section = "Error reading material identification section!";
	struct Case { const char * line; Stack stack; };
	// Whole numbers must fit the type of their field: 99999999999 is above the largest int, and a
	// DBTYPE of -1 is below 0. The QUALITY_FLAGS value 100000000 is hexadecimal and thus 2^32, one
	// more than the accepted ffffffff. The value zz fails because it does not start with a hex
	// digit. Sampling methods given as numbers are accepted from 1 to 4 only.
	const Case cases[] = {
		{ "NAME", { "Expected keyword, got 'NAME'!", section } },
		{ "", { "Expected keyword, got ''!", section } },
		{ "NAME =  \t", { "Missing value for keyword 'NAME'!", section } },
		{ "FLAGS = AIR BOGUS", { "Invalid parameter value 'BOGUS' for keyword 'FLAGS'!", section } },
		{ "USE_INSTEAD = abc", { "Cannot read 'abc' as a whole number in keyword 'USE_INSTEAD'.", section } },
		// the whole value is the number: no 42 is cut out of a value with text behind it
		{ "USE_INSTEAD = 42 ; replaced", { "Cannot read '42 ; replaced' as a whole number in keyword 'USE_INSTEAD'.",
										   section } },
		{ "HATCHING = 2.5", { "Cannot read '2.5' as a whole number in keyword 'HATCHING': whole numbers are written "
							  "in digits only.", section } },
		{ "AQUISITION_ID = 99999999999", { "Cannot read '99999999999' as a whole number in keyword 'AQUISITION_ID': "
										   "it lies outside the range -2147483648 to 2147483647.", section } },
		{ "CATEGORY = BRIK", { "Invalid parameter value 'BRIK' for keyword 'CATEGORY'!", section } },
		{ "SAMPLING_METHOD = S_CAST",
		  { "Cannot determine enumeration value for enumeration type 'MaterialIdentification::SamplingMethods' and "
			"keyword 'S_CAST'.", section } },
		{ "SAMPLING_METHOD = 0", { "Invalid parameter value '0' for keyword 'SAMPLING_METHOD'!", section } },
		{ "SAMPLING_METHOD = 5", { "Invalid parameter value '5' for keyword 'SAMPLING_METHOD'!", section } },
		{ "QUALITY_FLAGS = zz", { "Invalid parameter value 'zz' for keyword 'QUALITY_FLAGS'!", section } },
		{ "QUALITY_FLAGS = 100000000", { "Invalid parameter value '100000000' for keyword 'QUALITY_FLAGS'!", section } },
		{ "DBTYPE = 3,x", { "Cannot read 'x' as a whole number in keyword 'DBTYPE'.", section } },
		{ "DBTYPE = 3,-1", { "Cannot read '-1' as a whole number in keyword 'DBTYPE': it lies outside the range 0 to "
							 "4294967295.", section } },
		{ "HATCHING = none", { "Cannot read 'none' as a whole number in keyword 'HATCHING'.", section } },
	};
	for (const Case & c : cases) {
		test::MessageCapture messages;
		MaterialIdentification ident;
		// A good line precedes the bad one to show that read() does not roll back. A caller that
		// needs the old record after an exception has to keep a copy.
		EXPECT_EQ(stack([&] { ident.read(Lines{ "NAME = kept", c.line }); }), c.stack) << c.line;
		EXPECT_EQ(ident.m_name.encodedString(), "kept") << "fields set before the bad line keep their values";
	}

	// a bad colour is chained on the colour reader's error
	MaterialIdentification ident;
	const Stack s = stack([&] { ident.read(Lines{ "COLOR = nothex" }); });
	// The number of inner texts is left to the colour reader, so only the last two entries are
	// compared, counted from the end.
	ASSERT_GE(s.size(), 3u);
	EXPECT_EQ(s[s.size() - 2], "Invalid parameter value 'nothex' for keyword 'COLOR'!");
	EXPECT_EQ(s.back(), section);

	// an unknown flag is also logged as error, and the flags before it stay
	test::MessageCapture messages;
	// Flags are taken from left to right and reading stops at NOFLAG: WOOD is already set, AIR is
	// not reached. The capture begins after the colour failure above, so only messages from here
	// on are counted.
	EXPECT_ANY_THROW(ident.read(Lines{ "FLAGS = WOOD NOFLAG AIR" }));
	EXPECT_EQ(ident.m_flags, unsigned(MaterialIdentification::WOOD));
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_ERROR);
	// The two blanks at the end belong to the logged identifier and count in the comparison.
	EXPECT_EQ(messages.m_entries[0].functionId, "[MaterialIdentification::setFlags]  ");
	EXPECT_EQ(messages.m_entries[0].text, "Cannot determine enumeration value for enumeration type "
										  "'MaterialIdentification::Flags' and keyword 'NOFLAG'.");

	// an unknown keyword is a warning only
	ident.read(Lines{ "NAMEX = 1" });
	// No exception is thrown, so a section with keywords this reader does not know can still be
	// read.
	ASSERT_EQ(messages.m_entries.size(), 2u);
	EXPECT_EQ(messages.m_entries[1].text, "Invalid keyword found in identification section 'NAMEX'.");
	EXPECT_EQ(messages.m_entries[1].type, KOR::MSG_WARNING);
	EXPECT_EQ(messages.m_entries[1].level, 2);
}


TEST(MM_Identification, WriterFailureLeavesTheStreamFailed) {
	test::MessageCapture messages;
	MaterialIdentification ident;
	ident.m_date = "01.01.24";
	ident.m_copyright = "(c)";
	// All category entries are set to 0 first, so the 99 put into the first one is the only number
	// without a keyword.
	ident.m_category.fromUInt(0);
	ident.m_category.m_ids[0] = static_cast<MaterialCategory::CategoryID>(99);	// accepted when read as number
	// The comments are written behind the category, so this text would show up if the writer went
	// on after the failure.
	ident.m_comments.setEncodedString("after the category");
	std::ostringstream out;
	ident.write(out, 0, false);
	EXPECT_TRUE(out.fail());
	const std::string text = out.str();
	EXPECT_EQ(text.substr(text.size() - std::string(keywordLine("COPYRIGHT", "(c)")).size()),
			  keywordLine("COPYRIGHT", "(c)")) << "the section stops after the last complete line";
	// The writer does not throw: it reports the keyword error as a progress message of level -1
	// without a function name and marks the stream as failed. Callers have to test the stream to
	// notice.
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text,
			  "Cannot determine keyword for enumeration type 'MaterialCategory::CategoryID' and index '99'.\n");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(messages.m_entries[0].level, -1);
	EXPECT_EQ(messages.m_entries[0].functionId, "");

	// a stream that fails on the way
	MaterialIdentification fine;
	std::ostringstream bad;
	// The stream is broken before the first character, so a record that is itself writable must
	// fail as well.
	bad.setstate(std::ios_base::badbit);
	fine.write(bad, 0, false);
	EXPECT_TRUE(bad.fail());
	// The count goes on from above: one message for the category, one for this stream.
	EXPECT_EQ(messages.m_entries.size(), 2u);

	// a category read from a file as the number 99 makes the record unwritable
	MaterialIdentification read = readLines({ "CATEGORY = 99" });
	std::ostringstream out2;
	read.write(out2, 0, false);
	EXPECT_TRUE(out2.fail());
}


TEST(MM_Identification, TextWithALineBreakIsNotWritten) {
	// a value holding a line break would write a line that the reader rejects, so the file
	// could not be read again: the writer stops before it and fails the stream
	struct Case { const char * keyword; void (*set)(MaterialIdentification &); };
	// Line feed and carriage return both count, and one at the very end of the value is enough.
	// The cases cover multi-language texts, a plain string and a path. The lambdas capture
	// nothing, which lets them convert to the function pointer in Case.
	const Case cases[] = {
		{ "COMMENTS", [](MaterialIdentification & i) { i.m_comments.setString("first\nsecond", "en"); } },
		{ "COUNTRY", [](MaterialIdentification & i) { i.m_country = "DE\n"; } },
		{ "PRODUCER", [](MaterialIdentification & i) { i.m_producer.setString("first\rsecond", "en"); } },
		{ "IMAGE", [](MaterialIdentification & i) { i.m_image = KOR::Path("a\nb.png"); } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.keyword);
		test::MessageCapture messages;
		MaterialIdentification ident;
		ident.m_date = "01.01.24";
		c.set(ident);
		std::ostringstream out;
		ident.write(out, 0, false);
		EXPECT_TRUE(out.fail());
		// No part of the line may be put out, not even the keyword, or the file would end in a
		// broken line.
		EXPECT_EQ(out.str().find(c.keyword), std::string::npos);
		ASSERT_EQ(messages.m_entries.size(), 1u);
		EXPECT_EQ(messages.m_entries[0].text,
				  std::string("The value of keyword '") + c.keyword + "' holds a line break and cannot be written.\n");
	}
}

TEST(MM_Identification, SamplingMethodReadsBackAsWritten) {
	// 1 to 4 are the numbers that the reader accepts; 0 and 5 are refused in the tests of bad
	// lines.
	for (unsigned int m = 1; m <= 4; ++m) {
		MaterialIdentification ident;
		ident.m_samplingMethod = static_cast<MaterialIdentification::SamplingMethods>(m);
		MaterialIdentification back;
		back.read(sectionLines(written(ident)));
		EXPECT_EQ(back.m_samplingMethod, ident.m_samplingMethod);
	}
}


TEST(MM_Identification, ReadsPreVersion6Sections) {
	test::MessageCapture messages;
	// The old format is read with more tolerance than the current one: unknown flags, a bad colour
	// and an empty value do not end the reading. Some lines act on other fields than their name
	// suggests: DEPRICATED_STATE fills m_useInstead, CATEGORY also sets the hatching, and the
	// value of DATE is dropped in favour of the reading time.
	const Lines lines = {
		"MATERIAL_NAME = de: Vollziegel |en: Solid brick",
		"OLD_UNIQUE_ID_NAME = ignored",						// UNIQUE_ID wins over NAME
		"SAMPLINGDATE = 01.02.99",
		"DATE = 1.1.1999",
		"FLAGS = AIRTIGHT VAPOR_TIGHT ONLY_HYGROSCOPIC BOGUS WOODBASED",
		"SOURCE = Old Lab",
		"COLOR = garbage",
		"CATEGORY = BRICK",
		"DEPRICATED_STATE = 17",
		"MASTERFORMAT2 = 04 21 00",
		"DBTYPE = SOMEDB,OTHERDB",
		"MM_ID = 123",
		"SAMPLINGMETHOD = 1",
		"COUNTRY = ",										// empty value: ignored
		"WHATEVER = 1",
	};
	MaterialIdentification ident;
	// An entry is put in beforehand so that the DBTYPE line can be seen to clear the list.
	ident.m_dbTypes.push_back(MM::MaterialDBType(5));
	// Taken before reading and once more in the check below, so the test allows for the clock
	// moving on between the two.
	const std::string before = KOR::Time::dateRFC2822("");
	ident.readPreV6(lines);
	EXPECT_EQ(ident.m_name.string("en", false), "Solid brick");
	EXPECT_EQ(ident.m_samplingDate, "01.02.99");
	EXPECT_NE(ident.m_date, "1.1.1999");
	EXPECT_TRUE(ident.m_date == before || ident.m_date == KOR::Time::dateRFC2822("")) << "the reading time";
	// WOODBASED stands behind the unknown BOGUS and is still set, while the current format stops
	// at the first unknown flag. The old spellings AIRTIGHT and WOODBASED map to today's flags.
	EXPECT_EQ(ident.m_flags, unsigned(MaterialIdentification::AIR_TIGHT | MaterialIdentification::VAPOR_TIGHT |
									  MaterialIdentification::WOOD_BASED));
	EXPECT_EQ(ident.m_laboratory.encodedString(), "Old Lab");
	EXPECT_EQ(ident.m_category.m_ids[0], MaterialCategory::BRICK);
	EXPECT_EQ(ident.m_hatching, MaterialIdentification::HT_MASONRY);
	EXPECT_EQ(ident.m_useInstead, 17);
	EXPECT_TRUE(ident.m_dbTypes.empty()) << "old database names are not known";
	EXPECT_EQ(ident.m_country, "");

	std::vector<std::string> texts;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		texts.push_back(e.text);
	// The full list is compared, so the order follows the lines and the others stay silent. Among
	// these are the unknown WHATEVER, which read() would report, and the empty COUNTRY, which
	// read() would refuse.
	EXPECT_EQ(texts, std::vector<std::string>({
		"Flag ONLY_HYGROSCOPIC is no longer supported! Skipping it now.",
		"Cannot determine enumeration value for enumeration type 'MaterialIdentification::FlagsPreV6' and keyword 'BOGUS'.",
		"Invalid parameter value 'garbage' for keyword 'COLOR'!",
		"MASTERFORMAT2N is obsolete!",
		"An unsigned int must be selected for sampling method! Please check Hygrion 6 material file specification!" }));
	EXPECT_EQ(messages.m_entries[0].functionId, "[MaterialIdentification::setFlagsPreV6] ");
	EXPECT_EQ(messages.m_entries[0].level, -1);
	// The entry is logged as an error although the reading goes on.
	EXPECT_EQ(messages.m_entries[1].type, KOR::MSG_ERROR);
	EXPECT_EQ(messages.m_entries[2].functionId, "[MaterialIdentification::readLine]");

	// an empty FLAGS value clears the flags; CLASSIFICATION sets a first category
	ident.readPreV6(std::string("FLAGS = \nCLASSIFICATION = 10\n"));
	EXPECT_EQ(ident.m_flags, 0u);
	// The same record is read again without being cleared, so this value replaces the earlier
	// BRICK. 10 fills the lowest byte, which makes SOIL the first category and gives the ground
	// hatching.
	EXPECT_EQ(ident.m_category.toUInt(), 10u);
	EXPECT_EQ(ident.m_hatching, MaterialIdentification::HT_GROUND);
	ident.readPreV6(std::string("CLASSIFICATION = none\n"));
	EXPECT_EQ(ident.m_category.toUInt(), 10u) << "no number: the category stays";
	ident.readPreV6(std::string("CLASSIFICATION = 12 old\n"));
	EXPECT_EQ(ident.m_category.toUInt(), 10u) << "no whole number: no 12 is cut out of the text";
	// The notice about the old keyword appears even when its value is not usable.
	EXPECT_EQ(messages.m_entries.back().text, "CLASSIFICATION is obsolete!");

	// errors are chained with the whole section
	EXPECT_EQ(stack([&] { ident.readPreV6(std::string("NAME = x\nBROKEN\n")); }),
			  std::vector<std::string>({ "Expected keyword, got 'BROKEN'!",
										 "Error reading basic parameters from string:\n-----\nNAME = x\nBROKEN\n\n-----\n" }));
	// This overload joins the lines without a separator for the message, hence "NAME = xBROKEN",
	// while the text overload above quotes its input with the line feeds.
	EXPECT_EQ(stack([&] { ident.readPreV6(Lines{ "NAME = x", "BROKEN" }); }),
			  std::vector<std::string>({ "Expected keyword, got 'BROKEN'!",
										 "Error reading basic parameters from string:\n-----\nNAME = xBROKEN\n-----\n" }));
}


TEST(MM_Identification, HatchingFollowsTheFirstCategory) {
	struct Case { MaterialCategory::CategoryID id; MaterialIdentification::HatchingType hatching; };
	const Case cases[] = {
		{ MaterialCategory::INVALID, MaterialIdentification::HT_NONE },
		{ MaterialCategory::COATING, MaterialIdentification::HT_SEALING_FOIL },
		{ MaterialCategory::PLASTER, MaterialIdentification::HT_MORTAR_PLASTER },
		{ MaterialCategory::BRICK, MaterialIdentification::HT_MASONRY },
		{ MaterialCategory::NATURAL_STONES, MaterialIdentification::HT_CONCRETE_NOT_REINFORCED },
		{ MaterialCategory::CONCRETE, MaterialIdentification::HT_CONCRETE_NOT_REINFORCED },
		{ MaterialCategory::INSULATION, MaterialIdentification::HT_INSULATION },
		{ MaterialCategory::BUILDING_BOARDS, MaterialIdentification::HT_MORTAR_PLASTER },
		{ MaterialCategory::TIMBER, MaterialIdentification::HT_WOOD_TRANSVERSE_TO_FIBRE },
		{ MaterialCategory::NATURAL_MATERIALS, MaterialIdentification::HT_NONE },
		{ MaterialCategory::SOIL, MaterialIdentification::HT_GROUND },
		{ MaterialCategory::CLADDING, MaterialIdentification::HT_SEALANT },
		{ MaterialCategory::FOILS, MaterialIdentification::HT_SEALING_FOIL },
		{ MaterialCategory::MISC, MaterialIdentification::HT_METAL },
		{ static_cast<MaterialCategory::CategoryID>(99), MaterialIdentification::HT_NONE },
	};
	// The second category is always TIMBER, which would give the wood hatching if it had a say;
	// only the first one may decide. The number 99 names no category and falls back to HT_NONE.
	for (const Case & c : cases)
		EXPECT_EQ(MM::hatchingFromCategory(MaterialCategory(c.id, MaterialCategory::TIMBER)), c.hatching) << c.id;
	// the hatch keyword of Masonry is number 5 of the keyword list
	EXPECT_STREQ(MM::KeywordList::Keyword("MaterialIdentification::HatchingType", MaterialIdentification::HT_MASONRY),
				 "Masonry");
}


TEST(MM_Identification, NewRecordsTakeThePaletteInTurn) {
	MaterialIdentification first;
	std::vector<unsigned int> colours;
	// Each temporary record takes the next colour. After "first" these are records two to six, so
	// with five palette colours the last of them is back at the start.
	for (int i = 0; i < 5; ++i)
		colours.push_back(MaterialIdentification().m_color.toQRgb());
	// A copy takes over the colour of its source instead of the next one in turn.
	MaterialIdentification copy = first;
	EXPECT_EQ(copy.m_color.toQRgb(), first.m_color.toQRgb());
	EXPECT_EQ(colours[4], first.m_color.toQRgb()) << "the sixth record has the colour of the first";
	std::set<unsigned int> distinct(colours.begin(), colours.end());
	EXPECT_EQ(distinct.size(), 5u);
	// the palette in QRgb form: 0x00BBGGRR turned into 0xFFRRGGBB
	const std::set<unsigned int> palette = { 0xff404060u, 0xff409020u, 0xff5020a0u, 0xff10f0f0u, 0xffff1010u };
	// Compared as sets, because the colour with which the turn starts here depends on the records
	// made earlier in the same process.
	EXPECT_EQ(distinct, palette);
	// clear() keeps the colour
	first.m_flags = 3;
	const unsigned int colour = first.m_color.toQRgb();
	first.clear();
	EXPECT_EQ(first.m_color.toQRgb(), colour);
	EXPECT_EQ(first.m_flags, 0u);
}


TEST(MM_Identification, EqualityIgnoresTheAcquisitionNumber) {
	MaterialIdentification a = readLines({ "NAME = Brick", "DATE = 01.01.24", "CATEGORY = BRICK" });
	// A copy is needed here: a second record read from the same lines has no COLOUR line either
	// and would differ by its palette colour.
	MaterialIdentification b = a;
	b.m_aquisitionID = 99;
	EXPECT_TRUE(a == b);
	// The alpha value counts in the comparison, while the colour's name further down does not.
	// Before most of the later changes b is set back to a, so that a single difference decides the
	// result.
	b.m_color.m_alpha = 254;
	EXPECT_FALSE(a == b);
	b = a;
	b.m_color.m_name = "named";
	EXPECT_TRUE(a == b);
	b = a;
	b.m_category.m_categoryText = "other text";
	EXPECT_TRUE(a == b) << "categories compare by their IDs";
	// 5 is CONCRETE and replaces the BRICK of the other record.
	b.m_category.fromUInt(5);
	EXPECT_FALSE(a == b);
	b = a;
	b.m_image = KOR::Path("x.png");
	EXPECT_FALSE(a == b);
	b = a;
	b.m_dbTypes.push_back(MM::MaterialDBType(1));
	EXPECT_FALSE(a == b);

	EXPECT_TRUE(a.obsoleteKeys(MaterialIdentification::ID_PRODUCTION_DATE));
	// The 40 keywords are numbered from 0 to 39, so -1 and 40 lie just outside on either side and
	// count as obsolete.
	EXPECT_TRUE(a.obsoleteKeys(-1));
	EXPECT_TRUE(a.obsoleteKeys(40));
	EXPECT_FALSE(a.obsoleteKeys(MaterialIdentification::ID_NAME));
	EXPECT_FALSE(a.obsoleteKeys(MaterialIdentification::ID_MANUFACTURER_NOTES));
}


TEST(MM_Identification, BinaryFormHoldsTheListedFieldsInOrder) {
	MaterialIdentification ident;
	ident.m_color = KOR::Color::fromQRgb(0xff102030);
	ident.m_investigator = "Inv";
	ident.m_date = "D";
	ident.m_samplingMethod = MaterialIdentification::S_CAST_KOR;
	ident.m_flags = 8;
	ident.m_useInstead = -2;
	ident.m_category = MaterialCategory(MaterialCategory::BRICK, MaterialCategory::CONCRETE);
	ident.m_dbTypes = { MM::MaterialDBType(3), MM::MaterialDBType(7) };
	ident.m_qualityFlags = 0xff;
	ident.m_hatching = MaterialIdentification::HT_MASONRY;
	ident.m_frostDamageCheck = 1;
	ident.m_aquisitionID = 5;								// not part of the binary form
	ident.m_displayName.setEncodedString("not written");
	std::ostringstream out;
	ident.writeBinary(out);

	using test::bytesOf;
	// A string is stored as a 32-bit length followed by its characters without a terminator: "Inv"
	// takes 4 + 3 = 7 bytes.
	auto str = [](const std::string & s) { return bytesOf(std::uint32_t(s.size())) + s; };
	// The 64-bit number of entries comes first, then language and text of each. One entry "all"
	// with an empty text takes 8 + 7 + 4 = 19 bytes.
	const std::string emptyML = bytesOf(std::uint64_t(1)) + str("all") + str("");	// a cleared multi-language text
	// The bytes carry no field names, so order and width of each value are the format, and
	// changing either makes existing data unreadable. The list of database types has a 64-bit
	// count in front of its 32-bit numbers. The 5 near the end is the hatching HT_MASONRY, not the
	// acquisition number, which has the same value here but is left out.
	const std::string expected =
			emptyML + emptyML + emptyML +			// name, producer, product ID
			str("Inv") + emptyML +					// investigator, laboratory
			str("D") + str("") + str("") + str("") +	// date, sampling date, production date, sample ID
			bytesOf(std::uint32_t(4)) + str("") +	// sampling method, country
			bytesOf(std::uint32_t(0xff102030)) + bytesOf(std::uint32_t(8)) + bytesOf(std::int32_t(-2)) +
			str("") + bytesOf(std::uint32_t(0x0503)) + emptyML +	// copyright, category, comments
			bytesOf(std::uint64_t(2)) + bytesOf(std::uint32_t(3)) + bytesOf(std::uint32_t(7)) +
			str("") + str("") + str("") + str("") +	// u, v, w direction, signature source
			bytesOf(std::uint32_t(0xff)) + str("") +	// quality flags, data sheet source
			bytesOf(std::int32_t(5)) + bytesOf(std::int32_t(1));	// hatching, frost damage check
	EXPECT_EQ(out.str(), expected);

	// readBinary() reads nothing and changes nothing
	MaterialIdentification copy = ident;
	std::istringstream in(out.str());
	copy.readBinary(in);
	EXPECT_TRUE(copy == ident);
	// A failed stream would report -1, so position 0 also shows that the stream is still usable
	// from its start.
	EXPECT_EQ(in.tellg(), std::streampos(0));
}
