#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_MessageText.h>
#include <KOR_StringUtils.h>

using KOR::StringReplaceKind;

namespace {

typedef std::vector<std::string> Lines;

} // namespace


// *** Replacing, deleting, cutting ***

TEST(StringLayout, ReplaceString) {
	const struct {
		const char * text; const char * search; const char * replacement; int kind; const char * result;
	} cases[] = {
		{"a.b.c", ".", "/", KOR::ReplaceAll, "a/b/c"},
		{"a.b.c", ".", "/", KOR::ReplaceFirst, "a/b.c"},
		{"a.b.c", ".", "/", KOR::ReplaceLast, "a.b/c"},
		{"a.b.c", ".", "/", KOR::ReplaceNothing, "a.b.c"},
		{"a.b.c", ".", "/", 7, "a.b.c"},
		{"aaa", "a", "aa", KOR::ReplaceAll, "aaaaaa"},			// inserted text is not searched again
		{"abab", "ab", "b", KOR::ReplaceAll, "bb"},
		{"x--y--", "--", "", KOR::ReplaceAll, "xy"},
		{"a.b", ".", ".", KOR::ReplaceAll, "a.b"},
		{"abc", "", "", KOR::ReplaceAll, "abc"},
		{"abc", "", "X", KOR::ReplaceFirst, "Xabc"},
		{"abc", "", "X", KOR::ReplaceAll, "abc"},
		{"abc", "", "X", KOR::ReplaceLast, "abc"},
		{"abc", "z", "X", KOR::ReplaceLast, "abc"},
		{"", "a", "b", KOR::ReplaceAll, ""}
	};
	for (const auto & c : cases)
		EXPECT_EQ(KOR::replace_string(c.text, c.search, c.replacement, static_cast<StringReplaceKind>(c.kind)), c.result)
			<< c.text << " / " << c.search << " / " << c.kind;
}


TEST(StringLayout, DeleteAndCut) {
	EXPECT_EQ(KOR::delete_chars("a-b_c", "-_"), "abc");
	EXPECT_EQ(KOR::delete_chars("a-b_c", ""), "a-b_c");
	EXPECT_EQ(KOR::delete_chars("---", "-"), "");

	std::string text = "key=value=2";
	EXPECT_EQ(KOR::read_until_char_cut(text, '='), "key");
	EXPECT_EQ(text, "value=2");
	EXPECT_EQ(KOR::read_until_char_cut(text, ':'), "");
	EXPECT_EQ(text, "value=2");
	text = "=x";
	EXPECT_EQ(KOR::read_until_char_cut(text, '='), "");
	EXPECT_EQ(text, "x");

	std::string result = "untouched";
	EXPECT_EQ(KOR::extractFromParenthesis("f(x) (y)", result), 0);
	EXPECT_EQ(result, "x");
	EXPECT_EQ(KOR::extractFromParenthesis("a)b(c)", result), 0);
	EXPECT_EQ(result, "c");
	EXPECT_EQ(KOR::extractFromParenthesis("()", result), 0);
	EXPECT_EQ(result, "");
	result = "untouched";
	EXPECT_EQ(KOR::extractFromParenthesis("f(x", result), 1);
	EXPECT_EQ(KOR::extractFromParenthesis("x)", result), 1);
	EXPECT_EQ(result, "untouched");
}


TEST(StringLayout, ShortenString) {
	const std::string s = "abcdefghijklmnop"; // 16 characters
	EXPECT_EQ(KOR::shorten_string(s, 10), "abcd...nop");	// (10 - 3) / 2 = 3.5: 4 in front, 3 behind
	EXPECT_EQ(KOR::shorten_string(s, 9), "abc...nop");
	EXPECT_EQ(KOR::shorten_string(s, 13), s);				// 16 is not more than 13 + 3
	EXPECT_EQ(KOR::shorten_string(s, 12), "abcde...mnop");
	EXPECT_EQ(KOR::shorten_string(s, 3), "...");
	EXPECT_EQ(KOR::shorten_string(s, 2), "ab");			// too short for an ellipsis
	EXPECT_EQ(KOR::shorten_string(s, 0), "");
	EXPECT_EQ(KOR::shorten_string("abc", 0), "abc");
}


// *** Line layout ***

TEST(StringLayout, BreakString) {
	const struct { const char * text; int width; Lines lines; } cases[] = {
		{"aaaa bbbb cc", 10, {"aaaa bbbb ", "cc "}},
		{"a\nb", 80, {"a", "b "}},
		{"abcdefgh xy", 5, {"", "abcdefgh ", "xy "}},
		{"", 1, {" "}},
		{"", 80, {" "}},
		{"a\n\nb", 80, {"a", "", "b "}},				// an empty line stays
		{"a  b", 80, {"a  b "}},						// empty tokens between repeated blanks stay
		{"ab cd ef", 6, {"ab cd ", "ef "}},				// the trailing blank may reach the width
		{"ab cd ef", 5, {"ab ", "cd ", "ef "}},
		{"end\n", 80, {"end", ""}},
		{"x y", -1, {"x y "}}							// a negative width never breaks
	};
	for (const auto & c : cases) {
		Lines lines{"stale"};
		KOR::break_string(c.text, lines, c.width);
		EXPECT_EQ(lines, c.lines) << "'" << c.text << "' width " << c.width;
	}

	// only the first 500 separators are honoured
	std::string many;
	for (int i = 0; i < 600; ++i)
		many += "w ";
	Lines lines;
	KOR::break_string(many, lines, 1000000);
	ASSERT_EQ(lines.size(), 1u);
	EXPECT_EQ(lines[0].size(), 1000u);
}


TEST(StringLayout, ParseMsgString) {
	std::string prefix = "stale";
	Lines lines;
	// prefix with its blanks; width 80 - 15 - 2 = 63
	KOR::parse_msg_string("[Model::init]  Starting", prefix, lines, 80, false);
	EXPECT_EQ(prefix, "[Model::init]  ");
	EXPECT_EQ(lines, (Lines{"Starting "}));
	KOR::parse_msg_string("[Model::init]  Starting", prefix, lines, 80, true);
	EXPECT_EQ(lines, (Lines{"[Model::init]    Starting "}));

	// the effective width: max(30 - 6 - 2, 6 + 20) = 26
	KOR::parse_msg_string("[id]\t one two three four five six seven", prefix, lines, 30, false);
	EXPECT_EQ(prefix, "[id]\t ");
	EXPECT_EQ(lines, (Lines{"one two three four five ", "six seven "}));

	// every line but an empty last one gets the prefix
	KOR::parse_msg_string("[f] a\n\nb\n", prefix, lines, 80, true);
	EXPECT_EQ(lines, (Lines{"[f]   a", "[f]   ", "[f]   b", ""}));

	// no prefix: nothing but blanks follows, no closing bracket, no leading bracket
	const struct { const char * msg; Lines lines; } plain[] = {
		{"[id]", {"[id] "}},
		{"[id]  \t", {"[id]  \t "}},
		{"[open text", {"[open text "}},
		{"plain text", {"plain text "}}
	};
	for (const auto & c : plain) {
		KOR::parse_msg_string(c.msg, prefix, lines, 80, true);
		EXPECT_EQ(prefix, "") << c.msg;
		EXPECT_EQ(lines, c.lines) << c.msg;
	}
	KOR::parse_msg_string("plain text", prefix, lines, 8, false);
	EXPECT_EQ(lines, (Lines{"plain ", "text "}));
}


TEST(StringLayout, ConvertXml2Html) {
	EXPECT_EQ(KOR::convertXml2Html("a<b & \"c\"\nd"), "a&lt;b &amp; &quot;c&quot;<br>d");
	// ampersands of the replacements are not escaped again
	EXPECT_EQ(KOR::convertXml2Html("&lt;"), "&amp;lt;");
	EXPECT_EQ(KOR::convertXml2Html("<>"), "&lt;&gt;");
	const auto & table = KOR::substitutionTable();
	ASSERT_EQ(table.size(), 5u);
	EXPECT_EQ(table[0].first, "&");
	EXPECT_EQ(table[4].second, "<br>");
}


// A text quoted by a message is cut behind 200 bytes (or the given count), never inside the
// bytes of a UTF-8 character, and marked by "...".
TEST(MessageText, LongTextsAreCutAtACharacter) {
	EXPECT_EQ(KOR::message_text("Brick"), "Brick");
	EXPECT_EQ(KOR::message_text(std::string(200, 'b')), std::string(200, 'b'));
	EXPECT_EQ(KOR::message_text(std::string(201, 'b')), std::string(200, 'b') + "...");
	EXPECT_EQ(KOR::message_text("abcdef", 3), "abc...");
	// "\xC3\xA4" is one character: a cut at 4 bytes would split the second one
	EXPECT_EQ(KOR::message_text("a\xC3\xA4\xC3\xA4z", 4), "a\xC3\xA4...");
	EXPECT_EQ(KOR::message_text("\xE2\x88\x92\xE2\x88\x92", 2), "...");
}


// A byte of the quoted text that is no part of valid UTF-8 (8-bit text, a zero byte, a sequence
// cut off) is shown as \xNN: the message stays UTF-8 and shows what the value holds.
TEST(MessageText, BytesThatAreNoUtf8AreShownAsTheirValue) {
	const struct {
		std::string	text;
		std::string	quoted;
	} cases[] = {
		{ "4.9\xB0", "4.9\\xB0" },
		{ "\xFC""ber", "\\xFC""ber" },
		{ std::string("1\0""2", 3), "1\\x00""2" },
		{ "\xC3\xA4 \xC3", "\xC3\xA4 \\xC3" },
		{ "\xED\xA0\x80", "\\xED\\xA0\\x80" },
		{ "\xE2\x82\xAC 5", "\xE2\x82\xAC 5" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(KOR::message_text(c.text), c.quoted) << c.quoted;
	// cut first, at most back to the start of a four-byte character: a run of bytes that are no
	// UTF-8 is not cut to nothing
	EXPECT_EQ(KOR::message_text(std::string(6, '\xB0'), 4), "\\xB0\\xB0\\xB0\\xB0...");
}
