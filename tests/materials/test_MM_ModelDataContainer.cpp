#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <MM_ModelDataContainer.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::ModelDataContainer;

namespace {

typedef std::vector<std::string> Lines;

/*! The texts of the message stack that 'f' throws, innermost first. */
std::vector<std::string> stack(const std::function<void()> & f) {
	std::vector<std::string> texts;
	for (const KOR::Exception::MsgInfo & m : test::stackOf(f))
		texts.push_back(m.m_what);
	return texts;
}

} // namespace


TEST(MM_ModelDataContainer, WrittenBlockHasTheFileLayoutAndReadsBack) {
	ModelDataContainer block;
	block.m_type = "GAUSS";
	block.m_strings["GAUSS_MODALITY"] = "2";
	std::ostringstream out;
	block.write(out, 4);
	EXPECT_EQ(out.str(),
			  "    [MODEL]\n"
			  "      TYPE                     = GAUSS\n"
			  "      GAUSS_MODALITY           = 2\n");

	// functions follow the parameters: "FUNCTION = " padded to 24, values indented by 10
	block.m_strings["GAUSS_Si"] = "0.4\t0.6";
	block.m_splines["f"].setValues({ 0, 1 }, { 0.25, 0.5 });
	block.m_splines[""].setValues({ 0 }, { 1 });				// no name: left out
	block.m_splines["g"];										// no values: left out
	block.m_strings[""] = "ignored";							// no key: left out
	out.str("");
	block.write(out, 4);
	const std::string text = out.str();
	EXPECT_EQ(text,
			  "    [MODEL]\n"
			  "      TYPE                     = GAUSS\n"
			  "      GAUSS_MODALITY           = 2\n"
			  "      GAUSS_Si                 = 0.4\t0.6\n"
			  "      FUNCTION = " + std::string(13, ' ') + "f\n" +
			  std::string(10, ' ') + "0" + std::string(16, ' ') + "1" + std::string(16, ' ') + "\n" +
			  std::string(10, ' ') + "0.25" + std::string(13, ' ') + "0.5" + std::string(14, ' ') + "\n");

	// the line-list reader takes the written lines back, head line included
	Lines lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	ModelDataContainer back;
	back.read(lines);
	block.m_strings.erase("");
	block.m_splines.erase("");
	block.m_splines.erase("g");
	EXPECT_TRUE(back == block);
}


TEST(MM_ModelDataContainer, EmptyBlocksWriteNothing) {
	ModelDataContainer onlyType;
	onlyType.m_type = "GAUSS";
	ModelDataContainer noType;
	noType.m_strings["A"] = "1";
	ModelDataContainer typeAndSpline;
	typeAndSpline.m_type = "X";
	typeAndSpline.m_splines["f"].setValues({ 0 }, { 1 });
	// what write() leaves out does not count: a block of its TYPE line alone reads back as empty
	ModelDataContainer typeAndEmptyKey;
	typeAndEmptyKey.read(std::string("TYPE = SERIAL_PARALLEL\n = 20 7.5"));
	ModelDataContainer typeAndUnnamedSpline;
	typeAndUnnamedSpline.m_type = "X";
	typeAndUnnamedSpline.m_splines[""].setValues({ 0 }, { 1 });
	typeAndUnnamedSpline.m_splines["g"];
	EXPECT_TRUE(onlyType.empty());
	EXPECT_TRUE(noType.empty());
	EXPECT_TRUE(ModelDataContainer().empty());
	EXPECT_TRUE(typeAndEmptyKey.empty());
	EXPECT_TRUE(typeAndUnnamedSpline.empty());
	EXPECT_FALSE(typeAndSpline.empty());
	for (const ModelDataContainer * b : { &onlyType, &noType, &typeAndEmptyKey, &typeAndUnnamedSpline }) {
		std::ostringstream out;
		b->write(out, 0);
		EXPECT_EQ(out.str(), "");
	}
}


TEST(MM_ModelDataContainer, LineRuleOfBothForms) {
	test::MessageCapture messages;
	const std::string text =
			"TYPE = FIRST\n"
			"A = 1\n"
			"EQ = x = y \t\n"
			" = empty key\n"
			"A = 2\n"
			"TYPE = SECOND\n"
			"FUNCTION = f\n"
			"0 1\n"
			"1 2\n"
			"FUNCTION = f\n"
			"0 2\n"
			"3 4\n";
	ModelDataContainer fromText;
	fromText.read(text);
	ModelDataContainer fromLines;
	Lines lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	fromLines.read(lines);

	for (const ModelDataContainer * b : { &fromText, &fromLines }) {
		EXPECT_EQ(b->m_type, "SECOND");					// a later TYPE replaces, without message
		EXPECT_EQ(b->strings("A"), "2");
		EXPECT_EQ(b->strings("EQ"), "x = y");			// everything after the first "=", trimmed
		EXPECT_EQ(b->strings(""), "empty key");
		EXPECT_EQ(b->strings("missing"), "");
		ASSERT_EQ(b->m_splines.count("f"), 1u);
		EXPECT_EQ(b->m_splines.at("f").m_x, std::vector<double>({ 0, 2 }));
		EXPECT_EQ(b->m_splines.at("f").m_y, std::vector<double>({ 3, 4 }));
	}
	EXPECT_TRUE(fromText == fromLines);
	// per form one message for the parameter and one for the function
	ASSERT_EQ(messages.m_entries.size(), 4u);
	EXPECT_EQ(messages.m_entries[0].text,
			  "Duplicate definition of parameter 'A' within model data block. Overwriting previous definition.\n");
	EXPECT_EQ(messages.m_entries[1].text,
			  "Duplicate definition of function 'f' within model data block. Overwriting previous definition.\n");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(messages.m_entries[0].level, 2);
	EXPECT_EQ(messages.m_entries[0].functionId, "[ModelDataContainer::read]");

	// reading adds to a block; empty input leaves it unchanged
	ModelDataContainer copy = fromText;
	fromText.read(std::string());
	fromText.read(Lines());
	EXPECT_TRUE(fromText == copy);
	fromText.read(std::string("B = 3"));
	EXPECT_EQ(fromText.strings("B"), "3");
	EXPECT_EQ(fromText.strings("A"), "2");
}


TEST(MM_ModelDataContainer, HeadLinesAreSkippedInListsOnly) {
	ModelDataContainer block;
	block.read(Lines{ "  [MODEL]", "TYPE = GAUSS", "x [MODEL] y", "A = 1" });
	EXPECT_EQ(block.m_type, "GAUSS");
	EXPECT_EQ(block.m_strings.size(), 1u);

	ModelDataContainer fromText;
	EXPECT_EQ(stack([&] { fromText.read(std::string("TYPE = GAUSS\n  [MODEL] \nA = 1\n")); }),
			  std::vector<std::string>({ "Expected keyword, got '  [MODEL] '!", "Error reading model data!" }));
	EXPECT_EQ(fromText.m_type, "GAUSS") << "the lines before the failing one stay read";
}


// A ";" starts a comment in both forms (the section text's block splitter cuts it off before
// the text form sees the lines): a key or value never holds one, so a block written after a
// read from a file's lines reads the same from a text. A line whose key is cut off by the
// comment is refused, naming the whole line; in a text a parameter line holding "[MODEL]" is
// refused, since the file reader would take it for the head of the next block.
TEST(MM_ModelDataContainer, CommentsAndHeadsAreTakenAlikeByBothForms) {
	const Lines lines = { "TYPE = GAUSS ; the type", "A = 1;2", "B = text ; note", "  ; only a comment",
						  "FUNCTION = f ; tabulated", "0 1 ; x", "1 2;y" };
	ModelDataContainer fromLines;
	fromLines.read(lines);
	std::string text;
	for (const std::string & l : lines)
		text += l + "\n";
	ModelDataContainer fromText;
	fromText.read(text);
	for (const ModelDataContainer * b : { &fromLines, &fromText }) {
		EXPECT_EQ(b->m_type, "GAUSS");
		EXPECT_EQ(b->m_strings, (std::map<std::string, std::string>{ { "A", "1" }, { "B", "text" } }));
		ASSERT_EQ(b->m_splines.count("f"), 1u);
		EXPECT_EQ(b->m_splines.at("f").m_y, std::vector<double>({ 1, 2 }));
	}

	// written and read again, by lines and as text: the same block
	std::ostringstream out;
	fromLines.write(out, 2);
	EXPECT_EQ(out.str().find(';'), std::string::npos);
	Lines written;
	std::istringstream in(out.str());
	for (std::string line; std::getline(in, line);)
		written.push_back(line);
	ModelDataContainer again;
	again.read(written);
	EXPECT_TRUE(again == fromLines);
	ModelDataContainer againText;
	againText.read(out.str().substr(out.str().find('\n') + 1));
	EXPECT_TRUE(againText == fromLines);

	const std::string commentedKey = "  COMMENTS      ;           = de: Probe |en: Sample";
	for (int form = 0; form < 2; ++form) {
		ModelDataContainer block;
		EXPECT_EQ(stack([&] {
			if (form == 0)
				block.read(Lines{ "TYPE = GAUSS", commentedKey });
			else
				block.read("TYPE = GAUSS\n" + commentedKey + "\n");
		}), std::vector<std::string>({ "Expected keyword, got '" + commentedKey + "'!", "Error reading model data!" }));
	}
	ModelDataContainer block;
	EXPECT_EQ(stack([&] { block.read(std::string("TYPE = GAUSS\nA = see [MODEL] below\n")); }),
			  std::vector<std::string>({ "Unexpected '[MODEL]' in line 'A = see [MODEL] below'!",
										 "Error reading model data!" }));
}


TEST(MM_ModelDataContainer, ReadErrorsEndInErrorReadingModelData) {
	typedef std::vector<std::string> Stack;
	struct Case { Lines lines; Stack stack; };
	const Case cases[] = {
		{ Lines{ "TYPE = GAUSS", "no equals sign" }, Stack{ "Expected keyword, got 'no equals sign'!", "Error reading model data!" } },
		{ Lines{ "TYPE = GAUSS", "" }, Stack{ "Expected keyword, got ''!", "Error reading model data!" } },
		{ Lines{ "A =  \t\r" }, Stack{ "Missing value for keyword 'A'!", "Error reading model data!" } },
		{ Lines{ "FUNCTION = f" }, Stack{ "Error reading data for function 'f'.", "Error reading model data!" } },
		{ Lines{ "FUNCTION = f", "0 1" }, Stack{ "Error reading data for function 'f'.", "Error reading model data!" } },
	};
	for (const Case & c : cases) {
		ModelDataContainer block;
		EXPECT_EQ(stack([&] { block.read(c.lines); }), c.stack) << c.lines.front();
	}

	// a failing spline read is chained under the function's entry, in both forms
	for (int form = 0; form < 2; ++form) {
		ModelDataContainer block;
		std::vector<KOR::Exception::MsgInfo> s;
		for (const KOR::Exception::MsgInfo & m : test::stackOf([&] {
				 if (form == 0)
					 block.read(Lines{ "FUNCTION = f", "0 1 2", "1 2" });
				 else
					 block.read(std::string("FUNCTION = f\n0 1 2\n1 2\n"));
			 }))
			s.push_back(m);
		ASSERT_GE(s.size(), 3u);
		EXPECT_EQ(s[s.size() - 2].m_what, "Error reading data for function 'f'.");
		EXPECT_EQ(s[s.size() - 2].m_where, "[ModelDataContainer::read]");
		EXPECT_EQ(s.back().m_what, "Error reading model data!");
	}

	// in a text the missing value lines of a FUNCTION are empty lines: the spline read fails
	ModelDataContainer block;
	const Stack s = stack([&] { block.read(std::string("FUNCTION = f\n0 1\n")); });
	ASSERT_GE(s.size(), 3u);
	EXPECT_EQ(s[s.size() - 2], "Error reading data for function 'f'.");
}


TEST(MM_ModelDataContainer, EqualityComparesEverySplineValue) {
	ModelDataContainer a;
	a.read(std::string("TYPE = T\nP = 1\nFUNCTION = f\n0 1\n2 3\n"));
	ModelDataContainer b = a;
	EXPECT_TRUE(a == a);
	EXPECT_TRUE(a == b);
	b.m_splines["f"].m_y[1] = 3.0000000001;
	EXPECT_TRUE(a != b);
	b = a;
	b.m_splines["f"].m_extrapolationMethod = KOR::LinearSpline::EM_LINEAR;
	EXPECT_FALSE(a == b);
	b = a;
	b.m_strings["P"] = "1.0";
	EXPECT_FALSE(a == b);
	b = a;
	b.m_splines["f"].m_y[0] = std::numeric_limits<double>::quiet_NaN();
	EXPECT_FALSE(b == b) << "a NaN value makes splines unequal";
	b = a;
	b.m_splines["g"] = a.m_splines["f"];
	EXPECT_FALSE(a == b);
}
