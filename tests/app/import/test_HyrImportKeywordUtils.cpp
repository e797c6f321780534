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


// The lines of a file keep their numbers through the sections and blocks cut out of them, and
// share one record of what was used: a lookup of a keyword uses its line, a parameter's line is
// used only when its value is taken, the splitting uses the headers, and lines of no file are
// never recorded.
TEST(HyrImportKeywordUtils, LinesOfAFileRecordWhatIsUsed) {
	const KeywordLines file = KeywordLines::ofFile({
		"; a comment",			// 1
		"[INIT]",				// 2
		"DURATION = 2",			// 3: no unit
		"DURATIONS = 3 d",		// 4: misspelt
		"",						// 5
		"[CONDITIONS]",			// 6
		"[WALLS]",				// 7
		"WALL_DATA",			// 8
		"  NAME = North",		// 9
		"  INCLINATION = 90 Deg",	// 10
		"[INIT]",				// 11
		"START_YEAR = 2001",	// 12
	});
	const std::vector<KeywordLines> sections = file.sections({ "INIT", "CONDITIONS" }, "#;");
	ASSERT_EQ(sections.size(), 2u);
	EXPECT_EQ(sections[0].lines(), (std::vector<std::string>{ "DURATION = 2", "DURATIONS = 3 d", "START_YEAR = 2001" }));
	EXPECT_EQ(sections[0].lineNumber(2), 12u);
	const std::vector<KeywordLines> subsections = sections[1].sections({ "WALLS" }, "#;");
	const std::vector<KeywordLines> walls = subsections[0].blocks("WALL_DATA");
	ASSERT_EQ(walls.size(), 1u);
	EXPECT_EQ(walls[0].lineNumber(1), 10u);

	// what nothing took up to now: the headers, blank and comment lines are used by the splitting
	const auto unused = [&file]() {
		std::vector<std::size_t> numbers;
		for (std::size_t i = 0; i < file.size(); ++i)
			if (!file.isUsed(i))
				numbers.push_back(file.lineNumber(i));
		return numbers;
	};
	EXPECT_EQ(unused(), (std::vector<std::size_t>{ 3, 4, 9, 10, 12 }));
	EXPECT_EQ(findKeywordValue(walls[0], "NAME"), "North");
	EXPECT_EQ(findKeywordIndex(sections[0], "START_YEAR"), 2u);
	KOR::Parameter duration;
	EXPECT_FALSE(setParameterFromLine(duration, "Duration", sections[0], "DURATION", "d"));
	KOR::Parameter inclination;
	EXPECT_TRUE(setParameterFromLine(inclination, "Inclination", walls[0], "INCLINATION", "Deg"));
	// (the lookup of START_YEAR by index uses nothing; DURATIONS is no DURATION)
	EXPECT_EQ(unused(), (std::vector<std::size_t>{ 3, 4, 12 }));
	EXPECT_FALSE(sections[0].isUsed(2));
	EXPECT_TRUE(walls[0].isUsed(0));

	// lines of no file: looked up alike, never recorded
	const KeywordLines own = { "NAME = x" };
	EXPECT_EQ(findKeywordValue(own, "NAME"), "x");
	EXPECT_FALSE(own.isUsed(0));
	EXPECT_EQ(own.lineNumber(0), 0u);
}


TEST(HyrImportKeywordUtils, HtmlEscaped) {
	EXPECT_EQ(htmlEscaped("a<b&c>\"d\"").toStdString(), "a&lt;b&amp;c&gt;&quot;d&quot;");
	EXPECT_EQ(htmlEscaped("\xE2\x82\xAC").toStdString(), "\xE2\x82\xAC");
}

} // namespace
