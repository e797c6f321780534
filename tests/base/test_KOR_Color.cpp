#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <sstream>
#include <string>

#include <KOR_Color.h>
#include <KOR_Exception.h>

#include "TestHelpers.h"

namespace {

using test::stackOf;

void expectRGBA(const KOR::Color & c, int r, int g, int b, int a, const std::string & what) {
	EXPECT_EQ(c.m_red, r) << what;
	EXPECT_EQ(c.m_green, g) << what;
	EXPECT_EQ(c.m_blue, b) << what;
	EXPECT_EQ(c.m_alpha, a) << what;
	EXPECT_EQ(c.m_name, "") << what;
}

} // namespace

TEST(Color, PackedForms) {
	KOR::Color c = KOR::Color::fromTColor(0x00FF8040);
	expectRGBA(c, 64, 128, 255, 255, "TColor");
	EXPECT_EQ(c.toTColor(), 0x00FF8040);
	EXPECT_EQ(c.toQRgb(), 0xFF4080FFu);
	// the high byte of a TColor is ignored
	expectRGBA(KOR::Color::fromTColor(0x12345678), 0x78, 0x56, 0x34, 255, "TColor high byte");
	expectRGBA(KOR::Color::fromQRgb(0x80102030u), 0x10, 0x20, 0x30, 0x80, "QRgb");
	EXPECT_EQ(KOR::Color::fromQRgb(0x80102030u).toQRgb(), 0x80102030u);
	// alpha is dropped from the TColor form
	EXPECT_EQ(KOR::Color::fromQRgb(0x80102030u).toTColor(), 0x302010);
}

TEST(Color, FromHtmlTable) {
	struct Case { const char * text; int r, g, b, a; };
	const Case cases[] = {
		{ "#C04000",			192, 64, 0, 255 },
		{ "#c04000",			192, 64, 0, 255 },
		{ "#80ff0000",			255, 0, 0, 128 },
		{ "#C04000  ",			192, 64, 0, 255 },	// trailing blanks are trimmed before the length test
		{ "#abc",				0, 10, 188, 255 },	// the number 0xabc, not a shorthand
		{ "#0x00ff00",			0, 255, 0, 0 },		// prefix accepted; 9 characters: taken as given
		{ "# ff0000",			255, 0, 0, 0 },		// 8 characters, white space after '#' skipped
		{ "#-1",				255, 255, 255, 254 },	// minus negates modulo 2^32, then 2^24 subtracted
		{ "255",				255, 0, 0, 255 },	// decimal: TColor form
		{ "4294901760",			255, 0, 0, 255 },	// 0xFFFF0000, bit 31 set: QRgb form
		{ " 65280 \t",			0, 255, 0, 255 },	// white space around the number
	};
	for (const Case & c : cases)
		expectRGBA(KOR::Color::fromHtml(c.text), c.r, c.g, c.b, c.a, c.text);
}

TEST(Color, FromHtmlErrors) {
	// text after the number is no part of a colour (it used to be cut off)
	const char * bad[] = { "", "#", "#xyz", " #ff0000", "red", "#100000000", "4294967296",
						   "#C04000 word", "#ff0000zz", "#0x", " 65280 apples", "255,5", "1e3", "#ff 00 00" };
	for (const char * text : bad) {
		auto stack = stackOf([&]{ KOR::Color::fromHtml(text); });
		ASSERT_EQ(stack.size(), 1u) << text;
		EXPECT_EQ(stack.back().m_what, "Cannot convert string into a color.") << text;
		EXPECT_EQ(stack.back().m_where, "[Color::fromHtml]") << text;
	}
}

TEST(Color, HtmlRoundTrip) {
	EXPECT_EQ(KOR::Color::fromHtml("#C04000").toHtmlString(), "#ffc04000");
	EXPECT_EQ(KOR::Color(0, 0, 0, 0).toHtmlString(), "#000000");
	EXPECT_EQ(KOR::Color(0, 0, 5, 0).toHtmlString(), "#000005");
	EXPECT_EQ(KOR::Color(1, 2, 3, 1).toHtmlString(), "#1010203");
	// transparent black and other alpha-0 colours read back opaque
	expectRGBA(KOR::Color::fromHtml(KOR::Color(0, 0, 0, 0).toHtmlString()), 0, 0, 0, 255, "black");
	expectRGBA(KOR::Color::fromHtml(KOR::Color(12, 0, 200, 0).toHtmlString()), 12, 0, 200, 255, "alpha 0");
	// every colour with alpha above 0 reads back unchanged, name dropped
	for (int a : {1, 15, 16, 128, 255}) {
		KOR::Color c(17, 0, 255, a);
		c.m_name = "named";
		expectRGBA(KOR::Color::fromHtml(c.toHtmlString()), 17, 0, 255, a, c.toHtmlString());
	}
}

TEST(Color, ReadKeywordLines) {
	KOR::Color c;
	c.m_name = "old";
	c.read("COLOUR = #00ff0000");
	expectRGBA(c, 255, 0, 0, 255, "alpha 0 replaced");	// name replaced as well

	c.read("COLOR=#00ff00\n");
	expectRGBA(c, 0, 255, 0, 255, "COLOR");

	KOR::Color d(1, 2, 3, 4);
	d.read("colour = #ff0000\nNAME = brick\n");	// wrong case and other keywords are skipped
	expectRGBA(d, 1, 2, 3, 4, "skipped");

	d.read("COLOUR = #ff0000\r\nCOLOUR = #0000ff\r\n");	// the last line counts
	expectRGBA(d, 0, 0, 255, 255, "last wins");

	d.read("");
	expectRGBA(d, 0, 0, 255, 255, "empty data");
}

TEST(Color, ReadErrors) {
	const std::string data = "COLOUR = #ff0000\n\nCOLOUR = #00ff00";
	KOR::Color c;
	auto stack = stackOf([&]{ c.read(data); });
	ASSERT_EQ(stack.size(), 2u);
	EXPECT_EQ(stack.front().m_what, "Keyword expected");
	EXPECT_EQ(stack.back().m_what, "Error reading colour from data:\n" + data);
	EXPECT_EQ(stack.back().m_where, "[Color::read]");
	expectRGBA(c, 255, 0, 0, 255, "first line stays");

	stack = stackOf([&]{ c.read("COLOUR = red"); });
	ASSERT_EQ(stack.size(), 2u);	// the conversion's own entry is not kept
	EXPECT_EQ(stack.front().m_what, "Invalid parameter for keyword COLOUR.");
	EXPECT_EQ(stack.front().m_where, "[Color::read]");
	EXPECT_EQ(stack.back().m_what, "Error reading colour from data:\nCOLOUR = red");
}

TEST(Color, WriteKeywordLine) {
	std::ostringstream out;
	out << 3.5 << ' ';
	KOR::Color(192, 64, 0).write(out, 2);
	EXPECT_EQ(out.str(), "3.5   COLOUR" + std::string(18, ' ') + " = #ffc04000\n");
	// the written line reads back
	KOR::Color c;
	c.read(out.str().substr(4));
	expectRGBA(c, 192, 64, 0, 255, "read back");
	// the caller's adjustment is left alone
	EXPECT_FALSE(out.flags() & std::ios_base::left);

	std::ostringstream failed;
	failed.setstate(std::ios_base::badbit);
	auto stack = stackOf([&]{ KOR::Color(1, 2, 3).write(failed, 0); });
	ASSERT_FALSE(stack.empty());
	EXPECT_EQ(stack.back().m_what, "Error writing KOR::Color to output stream.");
	EXPECT_EQ(stack.back().m_where, "[Color::write]");
}
