/*
 * Checks the keyword lookups of CMD against a literal table of 8 flags and 18 options. The
 * KeywordList functions take a category name, while theKeyword and allKeywords take the number
 * that enum2index gives for that name, so the first test sends each entry through both routes. The
 * two groups also differ on bad input: the class functions that look up an entry throw, whereas
 * the free functions return a fixed error text. The tests share constant data only and can run in
 * any order.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <CMD_KeywordList.h>

#include "TestHelpers.h"

namespace {

const char * const FLAGS = "Keywords::flags_t";
const char * const OPTIONS = "Keywords::options_t";

struct Entry {
	const char *	category;
	// Counts from 0 within its category, so a number means nothing alone: 1 is "left" among the
	// flags and "mode" among the options.
	int				index;
	const char *	keyword;
	// Compared with the result of Unit(). For "verbosity-level" it is one blank, not an empty
	// string, and the comparison is exact.
	const char *	shortForm;
};

// keyword and short option character of every entry, in index order
const Entry ENTRIES[] = {
	{ FLAGS, 0, "allBoundaries", "a" },
	{ FLAGS, 1, "left", "1" },
	{ FLAGS, 2, "right", "2" },
	{ FLAGS, 3, "top", "3" },
	{ FLAGS, 4, "bottom", "4" },
	{ FLAGS, 5, "front", "5" },
	{ FLAGS, 6, "back", "6" },
	{ FLAGS, 7, "close-on-exit", "q" },
	{ OPTIONS, 0, "verbosity-level", " " },
	{ OPTIONS, 1, "mode", "m" },
	{ OPTIONS, 2, "direction", "d" },
	{ OPTIONS, 3, "level-of-detail", "l" },
	{ OPTIONS, 4, "selection", "c" },
	{ OPTIONS, 5, "stretchX", "F" },
	{ OPTIONS, 6, "stretchY", "G" },
	{ OPTIONS, 7, "stretchZ", "H" },
	{ OPTIONS, 8, "minimumX", "x" },
	{ OPTIONS, 9, "minimumY", "y" },
	{ OPTIONS, 10, "minimumZ", "z" },
	{ OPTIONS, 11, "maximumX", "X" },
	{ OPTIONS, 12, "maximumY", "Y" },
	{ OPTIONS, 13, "maximumZ", "Z" },
	{ OPTIONS, 14, "nXYZ", "n" },
	{ OPTIONS, 15, "nXYZEach", "b" },
	{ OPTIONS, 16, "dXYZ", "t" },
	{ OPTIONS, 17, "output-file", "o" },
};

} // namespace


TEST(CMD_KeywordList, EveryEntryHasItsKeywordShortFormColorAndDefault) {
	for (const Entry & e : ENTRIES) {
		// The assertions below are shared by 26 entries; the trace tells which one failed.
		SCOPED_TRACE(e.keyword);
		const int cat = CMD::enum2index(e.category);
		EXPECT_STREQ(CMD::KeywordList::Keyword(e.category, e.index), e.keyword);
		EXPECT_STREQ(CMD::theKeyword(cat, e.index), e.keyword);
		EXPECT_STREQ(CMD::allKeywords(cat, e.index), e.keyword);
		EXPECT_STREQ(CMD::KeywordList::Unit(e.category, e.index), e.shortForm);
		EXPECT_STREQ(CMD::KeywordList::Color(e.category, e.index), "#FFFFFF");
		// NaN compares unequal even to itself, so an equality check could not test for it.
		EXPECT_TRUE(std::isnan(CMD::KeywordList::DefaultValue(e.category, e.index)));
		// Starts as true so that the later check for false proves that the call wrote to it;
		// noDescription below works the same way.
		bool deprecated = true;
		EXPECT_EQ(CMD::KeywordList::Enumeration(e.category, e.keyword, &deprecated), e.index);
		EXPECT_FALSE(deprecated);
		EXPECT_TRUE(CMD::KeywordList::KeywordExists(e.category, e.keyword));
		bool noDescription = true;
		// The conversion to std::string compares characters instead of pointers. Here the text
		// must only be non-empty; the last test compares some descriptions in full.
		EXPECT_NE(std::string(CMD::KeywordList::Description(e.category, e.index, &noDescription)), "");
		EXPECT_FALSE(noDescription);
	}
}


TEST(CMD_KeywordList, CategoriesAreMatchedExactly) {
	EXPECT_EQ(CMD::enum2index("Keywords::flags_t"), 0);
	EXPECT_EQ(CMD::enum2index("Keywords::options_t"), 1);
	// Neither a namespace prefix nor a different case is tolerated; an unmatched name gives -1
	// instead of an exception.
	EXPECT_EQ(CMD::enum2index("CMD::Keywords::flags_t"), -1);
	EXPECT_EQ(CMD::enum2index("keywords::flags_t"), -1);
	EXPECT_EQ(CMD::enum2index(""), -1);
	EXPECT_TRUE(CMD::KeywordList::CategoryExists(FLAGS));
	EXPECT_TRUE(CMD::KeywordList::CategoryExists(OPTIONS));
	EXPECT_FALSE(CMD::KeywordList::CategoryExists("CMD::Keywords::options_t"));

	EXPECT_EQ(CMD::KeywordList::Count(FLAGS), 8);
	// Indices run without gaps from 0, so the largest is the count less one: 8 flags end at 7, 18
	// options at 17.
	EXPECT_EQ(CMD::KeywordList::MaxIndex(FLAGS), 7);
	EXPECT_EQ(CMD::KeywordList::Count(OPTIONS), 18);
	EXPECT_EQ(CMD::KeywordList::MaxIndex(OPTIONS), 17);
}


TEST(CMD_KeywordList, InvalidCategoriesAndIndicesThrowWithTheirMessages) {
	struct Case {
		// Holds the call without running it, so that the exception arises only when exceptionText
		// is given the case in the loop below.
		std::function<void()>	call;
		const char *			message;
		// The function that raised the error, which need not be the one called: with the unknown
		// category "flags_t", KeywordExists and Enumeration both report MaxIndex. Enumeration
		// reports itself when the category is valid but the keyword is not in it.
		const char *			functionId;
	};
	// A local variable, so the lambda using it has to capture it; FLAGS and OPTIONS have namespace
	// scope and need no capture.
	const char * const NS = "CMD::Keywords::flags_t";
	const Case cases[] = {
		{ [] { CMD::KeywordList::Keyword(OPTIONS, 18); },
		  "Cannot determine keyword for enumeration type 'Keywords::options_t' and index '18'.", "[KeywordList::Keyword]" },
		{ [&] { CMD::KeywordList::Keyword(NS, 1); },
		  "Cannot determine keyword for enumeration type 'CMD::Keywords::flags_t' and index '1'.", "[KeywordList::Keyword]" },
		{ [] { CMD::KeywordList::Keyword(FLAGS, -1); },
		  "Cannot determine keyword for enumeration type 'Keywords::flags_t' and index '-1'.", "[KeywordList::Keyword]" },
		{ [] { CMD::KeywordList::Description(FLAGS, 8); },
		  "Cannot determine description for enumeration type 'Keywords::flags_t' and index '8'.", "[KeywordList::Description]" },
		{ [] { CMD::KeywordList::Description(OPTIONS, -1); },
		  "Cannot determine description for enumeration type 'Keywords::options_t' and index '-1'.", "[KeywordList::Description]" },
		{ [] { CMD::KeywordList::Unit("options_t", 0); },
		  "Cannot determine default unit for enumeration type 'options_t' and index '0'.", "[KeywordList::Unit]" },
		{ [] { CMD::KeywordList::Color(OPTIONS, 18); },
		  "Cannot determine color for enumeration type 'Keywords::options_t' and index '18'.", "[KeywordList::Color]" },
		{ [] { CMD::KeywordList::DefaultValue(FLAGS, -3); },
		  "Cannot determine default value for enumeration type 'Keywords::flags_t' and index '-3'.", "[KeywordList::DefaultValue]" },
		{ [] { CMD::KeywordList::Count("flags_t"); }, "Invalid enumeration type 'flags_t'.", "[KeywordList::Count]" },
		{ [] { CMD::KeywordList::MaxIndex(""); }, "Invalid enumeration type ''.", "[KeywordList::MaxIndex]" },
		{ [] { CMD::KeywordList::KeywordExists("flags_t", "left"); }, "Invalid enumeration type 'flags_t'.", "[KeywordList::MaxIndex]" },
		{ [] { CMD::KeywordList::Enumeration("flags_t", "left"); }, "Invalid enumeration type 'flags_t'.", "[KeywordList::MaxIndex]" },
		{ [] { CMD::KeywordList::Enumeration(OPTIONS, "dxyz"); },
		  "Cannot determine enumeration value for enumeration type 'Keywords::options_t' and keyword 'dxyz'.",
		  "[KeywordList::Enumeration]" },
		{ [] { CMD::KeywordList::Enumeration(FLAGS, "mode"); },
		  "Cannot determine enumeration value for enumeration type 'Keywords::flags_t' and keyword 'mode'.",
		  "[KeywordList::Enumeration]" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message);
		// New for each case, so an identifier left by the previous case cannot satisfy the check.
		std::string where;
		EXPECT_EQ(test::exceptionText(c.call, &where), c.message);
		EXPECT_EQ(where, c.functionId);
	}
}


TEST(CMD_KeywordList, KeywordLookupsAreExactAndNeverThrowForTheFreeFunctions) {
	// The valid category numbers are 0 and 1. A bad category and a bad index give the same text,
	// so a caller cannot tell them apart by it.
	EXPECT_STREQ(CMD::theKeyword(2, 0), "KEYWORD_ERROR_STRING: Invalid type index");
	EXPECT_STREQ(CMD::theKeyword(-1, 0), "KEYWORD_ERROR_STRING: Invalid type index");
	EXPECT_STREQ(CMD::theKeyword(0, 8), "KEYWORD_ERROR_STRING: Invalid type index");
	EXPECT_STREQ(CMD::allKeywords(1, 18), "KEYWORD_ERROR_STRING: Invalid type index");
	EXPECT_STREQ(CMD::allKeywords(1, -1), "KEYWORD_ERROR_STRING: Invalid type index");

	EXPECT_EQ(CMD::KeywordList::Enumeration(OPTIONS, "dXYZ"), 16);
	EXPECT_FALSE(CMD::KeywordList::KeywordExists(OPTIONS, "dxyz"));
	// A trailing blank is not trimmed before the comparison.
	EXPECT_FALSE(CMD::KeywordList::KeywordExists(OPTIONS, "dXYZ "));
	EXPECT_FALSE(CMD::KeywordList::KeywordExists(OPTIONS, ""));
	// The start of the error text must not pass as a keyword.
	EXPECT_FALSE(CMD::KeywordList::KeywordExists(OPTIONS, "KEYWORD_ERROR_STRING:"));
	// keywords belong to their own category only
	EXPECT_FALSE(CMD::KeywordList::KeywordExists(OPTIONS, "left"));
	EXPECT_FALSE(CMD::KeywordList::KeywordExists(FLAGS, "mode"));
}


// Spelling and punctuation count, so a reworded description has to be changed here as well.
TEST(CMD_KeywordList, DescriptionsAreReproducedLiterally) {
	EXPECT_STREQ(CMD::KeywordList::Description(FLAGS, 0),
				 "If this flag is set, grid is also clustered near adiabatic boundarys (where no interfaces are "
				 "assigned). Defaults to false.");
	EXPECT_STREQ(CMD::KeywordList::Description(OPTIONS, 17),
				 "Set the output file. If ommited original file will be overwritten.");
	// The numbers in the text follow from rounding: 0.2 / 0.03 is about 6.67, hence 7 elements of
	// 0.2 / 7 = 0.028571 m.
	EXPECT_STREQ(CMD::KeywordList::Description(OPTIONS, 16),
				 "Set elements width which should be introduced in x,y,z direction in meters. The layers are split "
				 "into equi-distant elements of approximately the requested size (e.g. a layer with d=0.2 m "
				 "discretized in 0.03 m steps, will give 7 elements with 0.028571 m each). Use input pattern: "
				 "\"(dx,dy,dz)\"");
	// a null flag pointer is allowed
	EXPECT_STREQ(CMD::KeywordList::Description(FLAGS, 1, nullptr), "Do disc from the left.");
}
