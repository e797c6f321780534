#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include "TestHelpers.h"

namespace {

typedef std::vector<std::string> Lines;

const char * const SAMPLE = "; head\n[A]\nx = 1\n\n# note\n[B]\ny\n[A]\nz";

using test::thrown;

} // namespace


// *** explode_sections ***

TEST(StringSections, SampleInAllThreeForms) {
	const Lines titles{"A", "B", "C"};

	// text form, comment characters ";#"
	std::vector<std::string> sections{"stale"};
	KOR::explode_sections(std::string(SAMPLE), titles, sections);
	EXPECT_EQ(sections, (std::vector<std::string>{"x = 1\nz\n", "y\n", ""}));

	// stream form
	std::istringstream in(SAMPLE);
	KOR::explode_sections(in, titles, sections, ";#");
	EXPECT_EQ(sections, (std::vector<std::string>{"x = 1\nz\n", "y\n", ""}));

	// line-list form: the lines as elements
	const Lines lines{"; head", "[A]", "x = 1", "", "# note", "[B]", "y", "[A]", "z"};
	std::vector<Lines> sectionLines{Lines{"stale"}};
	KOR::explode_sections(lines, titles, sectionLines, ";#");
	ASSERT_EQ(sectionLines.size(), 3u);
	EXPECT_EQ(sectionLines[0], (Lines{"x = 1", "z"}));
	EXPECT_EQ(sectionLines[1], (Lines{"y"}));
	EXPECT_TRUE(sectionLines[2].empty());

	// the same lines moved into the sections: the same sections, a long line's text not copied
	Lines moved = lines;
	const std::string longLine(100000, 'z');
	moved.back() = longLine;
	const char * const longText = moved.back().data();
	std::vector<Lines> movedLines;
	KOR::explode_sections(std::move(moved), titles, movedLines, ";#");
	ASSERT_EQ(movedLines.size(), 3u);
	EXPECT_EQ(movedLines[0], (Lines{"x = 1", longLine}));
	EXPECT_EQ(movedLines[0][1].data(), longText);
	EXPECT_EQ(movedLines[1], (Lines{"y"}));
	EXPECT_TRUE(movedLines[2].empty());

	// with the index of each line in the list (a repeated header continues its section)
	std::vector<std::vector<std::size_t>> indices{ { 99 } };
	KOR::explode_sections(lines, titles, sectionLines, ";#", indices);
	EXPECT_EQ(sectionLines[0], (Lines{"x = 1", "z"}));
	EXPECT_EQ(indices, (std::vector<std::vector<std::size_t>>{ { 2, 8 }, { 6 }, {} }));

	// the blocks of a section, with the index of each line: a header and blank lines have none
	std::vector<Lines> blocks;
	KOR::explode_section(Lines{ "BLOCK", "  a = 1", "", " \t", "BLOCK", "BLOCK", "b", "c" }, "BLOCK", blocks, indices);
	EXPECT_EQ(blocks, (std::vector<Lines>{ { "  a = 1" }, {}, { "b", "c" } }));
	EXPECT_EQ(indices, (std::vector<std::vector<std::size_t>>{ { 1 }, {}, { 6, 7 } }));
}


TEST(StringSections, HeaderFormsAndContentLines) {
	const Lines titles{"A"};
	std::vector<std::string> sections;
	// every header spelling, case-sensitive titles; content kept untrimmed; an unknown
	// bracketed line is content
	KOR::explode_sections(std::string(" A \nv1\n[A]\n\tv2 \n[A=]\n  value ; remark\r\n[a]\n[C]\n"), titles, sections);
	ASSERT_EQ(sections.size(), 1u);
	EXPECT_EQ(sections[0], "v1\n\tv2 \n  value ; remark\r\n[a]\n[C]\n");

	// the first of equal titles counts
	std::vector<std::string> twice;
	KOR::explode_sections(std::string("[T]\nx\n"), Lines{"T", "T"}, twice);
	EXPECT_EQ(twice, (std::vector<std::string>{"x\n", ""}));

	// without comment characters a ';' line is content
	std::istringstream in("[A]\n; kept\n");
	KOR::explode_sections(in, titles, sections, "");
	EXPECT_EQ(sections[0], "; kept\n");

	// empty input
	KOR::explode_sections(std::string(), Lines{"A", "B"}, sections);
	EXPECT_EQ(sections, (std::vector<std::string>{"", ""}));
}


TEST(StringSections, WindowsFileThroughStream) {
	std::ifstream in(HYGRION_TEST_DATA_DIR "/sectioned_crlf.m6", std::ios_base::binary);
	ASSERT_TRUE(in.good());
	std::vector<std::string> sections;
	KOR::explode_sections(in, Lines{"IDENTIFICATION", "STORAGE_BASE_PARAMETERS"}, sections, ";#");
	// carriage returns stay part of the lines; "IDENTIFICATION=" continues the first section;
	// the last line has no line feed
	ASSERT_EQ(sections.size(), 2u);
	EXPECT_EQ(sections[0], "  NAME = Brick ; old\r\n  CATEGORY = BRICK\n");
	EXPECT_EQ(sections[1], "  RHO = 1900 kg/m3\r\n[UNKNOWN]\r\n");

	// a stream that cannot be read gives empty sections and no error
	std::ifstream missing(HYGRION_TEST_DATA_DIR "/no_such_file.m6");
	KOR::explode_sections(missing, Lines{"A"}, sections, ";#");
	EXPECT_EQ(sections, (std::vector<std::string>{""}));
}


TEST(StringSections, ContentBeforeFirstHeader) {
	std::vector<std::string> sections;
	KOR::Exception ex = thrown([&] { KOR::explode_sections(std::string("x = 1\n[A]\n"), Lines{"A", "B"}, sections); });
	EXPECT_EQ(std::string(ex.what()), "Expected section header in first non-empty line:\n'x = 1'");
	EXPECT_EQ(std::string(ex.location()), "[KOR::explode_sections]");
	EXPECT_EQ(ex.messages().size(), 1u);
	EXPECT_EQ(sections, (std::vector<std::string>{"", ""}));

	std::vector<Lines> sectionLines;
	ex = thrown([&] { KOR::explode_sections(Lines{"  x\r", "[A]"}, Lines{"A"}, sectionLines, ";"); });
	EXPECT_EQ(std::string(ex.what()), "Expected section header in first non-empty line:\n'  x\r'");
	EXPECT_EQ(sectionLines.size(), 1u);
}


// *** explode_section ***

TEST(StringSections, RepeatedBlocksFromText) {
	std::vector<std::string> blocks{"stale"};
	KOR::explode_section("[M]\na = 1 ; c\n[M]\nb", "M", blocks);
	EXPECT_EQ(blocks, (std::vector<std::string>{"a = 1\n", "b\n"}));

	// comments and blanks vanish; header spellings; a header with a trailing comment
	KOR::explode_section("; lead\n\n  M  \n x \r\n;only\n[M=] ; next\n[N]\n[M]\n", "M", blocks);
	EXPECT_EQ(blocks, (std::vector<std::string>{"x\n", "[N]\n", ""}));

	KOR::explode_section("", "M", blocks);
	EXPECT_TRUE(blocks.empty());

	KOR::Exception ex = thrown([&] { KOR::explode_section("a\n[M]", "M", blocks); });
	EXPECT_EQ(std::string(ex.what()), "Expected keyword/section title!");
	EXPECT_EQ(std::string(ex.location()), "[explode_section]");
	EXPECT_TRUE(blocks.empty());
	// a header followed by text on the same line is no header
	ex = thrown([&] { KOR::explode_section("[M] TYPE = X\n", "M", blocks); });
	EXPECT_EQ(std::string(ex.what()), "Expected keyword/section title!");
}


TEST(StringSections, RepeatedBlocksFromLines) {
	std::vector<Lines> blocks;
	KOR::explode_section(Lines{"[M]", " a ", "; c", "", " \t", "[M]", "[M]", "b\r"}, "M", blocks);
	ASSERT_EQ(blocks.size(), 3u);
	EXPECT_EQ(blocks[0], (Lines{" a ", "; c"}));
	EXPECT_TRUE(blocks[1].empty());
	EXPECT_EQ(blocks[2], (Lines{"b\r"}));

	KOR::Exception ex = thrown([&] { KOR::explode_section(Lines{"", "x"}, "M", blocks); });
	EXPECT_EQ(std::string(ex.what()), "Expected section header in first non-empty line:\n'x'");
	EXPECT_EQ(std::string(ex.location()), "[KOR::explode_section]");
	EXPECT_TRUE(blocks.empty());
}
