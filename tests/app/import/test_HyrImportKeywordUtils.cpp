#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include "HyrImportKeywordUtils.h"

namespace {

TEST(HyrImportKeywordUtils, FindKeywordLineAndValue) {
	const std::vector<std::string> lines = {
		"  NAMES = x",
		"\tNAME = first",
		"NAME = second",
		"name = lower",
		"LENGTH =   12 m  \r",
		"FLAG",
		"EMPTY =",
	};
	struct Case { const char * keyword; const char * line; const char * value; };
	const Case cases[] = {
		// a whole word: NAMES is another keyword, and the two NAME lines are taken up below
		{ "NAMES", "NAMES = x", "x" },
		{ "NAM", "", "" },
		{ "name", "name = lower", "lower" },
		{ "LENGTH", "LENGTH =   12 m", "12 m" },
		// a line without "=" is its own value
		{ "FLAG", "FLAG", "FLAG" },
		{ "EMPTY", "EMPTY =", "" },
		{ "MISSING", "", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.keyword);
		EXPECT_EQ(findKeywordLine(lines, c.keyword), c.line);
		EXPECT_EQ(findKeywordValue(lines, c.keyword), c.value);
	}
	// the keyword is compared case-sensitively: an upper-case keyword misses a lower-case line
	EXPECT_EQ(findKeywordValue({ "duration = 2 a" }, "DURATION"), "");
	// a keyword stands once: a second line is refused naming both (a leading tab is ignored)
	const auto twice = [](const std::vector<std::string> & block, const std::string & keyword) {
		try {
			findKeywordLine(block, keyword);
		}
		catch (KOR::Exception & ex) {
			return ex.msgStack();
		}
		return std::string("taken");
	};
	EXPECT_EQ(twice({ "\tSTART_YEAR = 2001", "START_YEAR = 2002" }, "START_YEAR"),
			  "Keyword 'START_YEAR' stands twice, in line 'START_YEAR = 2001' and in line 'START_YEAR = 2002'.");
	EXPECT_EQ(twice(lines, "NAME"), "Keyword 'NAME' stands twice, in line 'NAME = first' and in line 'NAME = second'.");
	EXPECT_EQ(twice({ "FLAG", "FLAG = yes" }, "FLAG"), "Keyword 'FLAG' stands twice, in line 'FLAG' and in line 'FLAG = yes'.");
	// the keyword ends at "=", a blank or a tab
	EXPECT_EQ(findKeywordValue({ "START_YEARS = 1", "START_YEAR_2 = 2", "START_YEAR\t= 3" }, "START_YEAR"), "3");
	EXPECT_EQ(findKeywordValue({ "START_YEAR= 4" }, "START_YEAR"), "4");
	EXPECT_TRUE(isKeywordLine("FUNCTION = x", "FUNCTION"));
	EXPECT_FALSE(isKeywordLine("FUNCTIONS = x", "FUNCTION"));
	EXPECT_FALSE(isKeywordLine("FUNCTION", ""));
	EXPECT_EQ(findKeywordLine(std::vector<std::string>(), "NAME"), "");
	EXPECT_EQ(keywordValue("A = b = c"), "b = c");
	EXPECT_EQ(keywordValue("no equals sign "), "no equals sign ");
}


TEST(HyrImportKeywordUtils, HtmlEscaped) {
	EXPECT_EQ(htmlEscaped("a<b&c>\"d\"").toStdString(), "a&lt;b&amp;c&gt;&quot;d&quot;");
	EXPECT_EQ(htmlEscaped("\xE2\x82\xAC").toStdString(), "\xE2\x82\xAC");
}

} // namespace
