/*
 * Checks a message template whose numbered placeholders are filled by successive arg calls: the
 * first call fills %1, the second %2, and str returns the text with unfilled placeholders still
 * readable. The template is split into tokens when it is set or appended to, so a placeholder
 * number that is too large throws at that moment and not in str. Width, format, precision and fill
 * character belong to the single arg call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

TEST(FormatString, PlaceholdersAndLiterals) {
	struct Case { const char * pattern; std::vector<std::string> args; const char * expected; };
	// Digits after % are read as far as they go, so %10 is argument ten and not %1 followed by 0.
	// Leading zeros don't count: %007 takes argument seven, and an unfilled %03 comes out as %3.
	// %0 stays plain text, and %% gives one %.
	const Case cases[] = {
		{ "Unit '%1' not found.", {"kg"}, "Unit 'kg' not found." },
		{ "%1 of %2", {"a"}, "a of %2" },
		{ "%2-%1", {"a", "b"}, "b-a" },
		{ "%10", {"1","2","3","4","5","6","7","8","9","ten"}, "ten" },
		{ "100%", {}, "100%" },
		{ "50%%", {}, "50%" },
		{ "%%1", {"x"}, "%1" },
		{ "%s", {"x"}, "%s" },
		{ "a % b", {"x"}, "a % b" },
		{ "%0", {"x"}, "%0" },
		{ "%007", {"1","2","3","4","5","6","seven"}, "seven" },
		{ "%03", {"1"}, "%3" },
		{ "%1%1", {"ab"}, "abab" },
		{ "", {"x"}, "" },
	};
	for (const Case & c : cases) {
		KOR::FormatString f(c.pattern);
		for (const std::string & a : c.args)
			f.arg(a);
		EXPECT_EQ(f.str(), c.expected) << "pattern: " << c.pattern;
	}
}

TEST(FormatString, AppendDoesNotJoinPlaceholderAcrossCalls) {
	KOR::FormatString f("100%");
	f += "1";
	f.arg("x");
	// The trailing % became text when the first call ended, so the appended 1 forms no placeholder
	// and the argument x has nowhere to go.
	EXPECT_EQ(f.str(), "100%1");
	for (const KOR::FormatString::Token & t : f.tokens())
		EXPECT_FALSE(t.m_text.empty());
}

TEST(FormatString, SetDropsArguments) {
	KOR::FormatString f("%1");
	f.arg("a");
	f.set("%1!");
	EXPECT_EQ(f.str(), "%1!");
	f.arg("b");
	EXPECT_EQ(f.str(), "b!");
	f.clear();
	EXPECT_EQ(f.str(), "");
}

TEST(FormatString, PlaceholderNumberOverflowThrows) {
	try {
		KOR::FormatString f("a%99999999999b");
		FAIL() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Could not convert '99999999999' into value.");
		EXPECT_STREQ(ex.location(), "[string2val]");
	}
	// tokens before the failing placeholder stay after operator+=
	KOR::FormatString g("x");
	// 4294967296 is 2^32, one more than a 32-bit unsigned number holds.
	EXPECT_THROW(g += "y%4294967296", KOR::Exception);
	EXPECT_EQ(g.str(), "xy");
}

TEST(FormatString, Doubles) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	EXPECT_EQ(KOR::FormatString("%1").arg(3.5).str(), "3.5");
	EXPECT_EQ(KOR::FormatString("%1").arg(1.0 / 3).str(), "0.333333");
	EXPECT_EQ(KOR::FormatString("%1").arg(1e-7).str(), "1e-07");
	EXPECT_EQ(KOR::FormatString("%1").arg(1e6).str(), "1e+06");
	// a message writes a NaN "nan", whatever its sign and format
	EXPECT_EQ(KOR::FormatString("%1").arg(nan).str(), "nan");
	EXPECT_EQ(KOR::FormatString("%1").arg(-nan).str(), "nan");
	EXPECT_EQ(KOR::FormatString("%1").arg(nan, 5).str(), "  nan");
	EXPECT_EQ(KOR::FormatString("%1").arg(-nan, 6, 'f', 2, '_').str(), "___nan");
	EXPECT_EQ(KOR::FormatString("%1 kg/m3").arg(-nan, 0, 'e', 3).str(), "nan kg/m3");
	EXPECT_EQ(KOR::FormatString("%1").arg(std::numeric_limits<double>::infinity()).str(), "inf");
	EXPECT_EQ(KOR::FormatString("%1").arg(12.346, 8, 'f', 2).str(), "   12.35");
	// 5.00 has four characters, so width 5 adds one fill character in front.
	EXPECT_EQ(KOR::FormatString("%1").arg(5.0, 5, 'f', 2, '0').str(), "05.00");
	EXPECT_EQ(KOR::FormatString("%1").arg(1234.56, 0, 'e', 2).str(), "1.23e+03");
	EXPECT_EQ(KOR::FormatString("%1").arg(1234.56, 0, 'E', 2).str(), "1.23e+03");
	// Ten digits keep the whole number; the six used by default would give 3.1536e+07.
	EXPECT_EQ(KOR::FormatString("%1").arg(31536001.0, 0, 'g', 10).str(), "31536001");
}

TEST(FormatString, StringsAndIntegers) {
	EXPECT_EQ(KOR::FormatString("%1").arg(std::string("ab"), 5, std::ios_base::left).str(), "ab   ");
	EXPECT_EQ(KOR::FormatString("%1").arg(std::string("ab"), 5).str(), "   ab");
	// The width is a minimum: longer text isn't cut.
	EXPECT_EQ(KOR::FormatString("%1").arg(std::string("abcdef"), 3).str(), "abcdef");
	EXPECT_EQ(KOR::FormatString("%1").arg(-42, 6).str(), "   -42");
	EXPECT_EQ(KOR::FormatString("%1").arg(42u).str(), "42");
	EXPECT_EQ(KOR::FormatString("%1").arg(18446744073709551615ul).str(), "18446744073709551615");
	// A negative width pads nothing.
	EXPECT_EQ(KOR::FormatString("%1").arg(7, -3).str(), "7");
}

TEST(FormatString, ConcatenationAndStream) {
	KOR::FormatString f("%1 items");
	f.arg(3);
	EXPECT_EQ(std::string("x: ") + f, "x: 3 items");
	EXPECT_EQ(f + " (end)", "3 items (end)");
	std::ostringstream s;
	s << f;
	EXPECT_EQ(s.str(), "3 items");
}
