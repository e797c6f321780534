#include <string>
#include <vector>

#include <gtest/gtest.h>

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
		// a prefix test on the trimmed line: NAME finds the NAMES line first
		{ "NAME", "NAMES = x", "x" },
		{ "NAME ", "NAME = first", "first" },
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
	// the first of two lines with the keyword counts; a leading tab is ignored
	EXPECT_EQ(findKeywordValue({ "\tSTART_YEAR = 2001", "START_YEAR = 2002" }, "START_YEAR"), "2001");
	EXPECT_EQ(findKeywordLine(std::vector<std::string>(), "NAME"), "");
	EXPECT_EQ(keywordValue("A = b = c"), "b = c");
	EXPECT_EQ(keywordValue("no equals sign "), "no equals sign ");
}


TEST(HyrImportKeywordUtils, HtmlEscaped) {
	EXPECT_EQ(htmlEscaped("a<b&c>\"d\"").toStdString(), "a&lt;b&amp;c&gt;&quot;d&quot;");
	EXPECT_EQ(htmlEscaped("\xE2\x82\xAC").toStdString(), "\xE2\x82\xAC");
}

} // namespace
