/*
 * Checks the helpers of KOR_StringUtils.h by calling them with short literal texts and comparing
 * return values, output arguments and exception texts exactly. Trimming and keyword handling come
 * first, followed by splitting and joining, conversion between text and numbers, and at the end
 * comparison, edit distance, UTF-8 checks and case conversion. Output arguments often start with
 * stale content or are reused from one call to the next, so a helper that appended instead of
 * replacing would be noticed. Failures are read through exceptionText, which yields the message
 * and, through an optional pointer, the location. A few tests change the process-wide locale and
 * must restore it before they end.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <ios>
#include <limits>
#include <list>
#include <locale>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include "TestHelpers.h"

using Strings = std::vector<std::string>;

namespace {

using test::exceptionText;

// Lets results in a list be compared with the same Strings literals as results in a vector.
Strings toVector(const std::list<std::string> & l) {
	return Strings(l.begin(), l.end());
}

/*! A numpunct with decimal comma and digit grouping, as user locales have. */
struct CommaNumpunct : std::numpunct<char> {
	char do_decimal_point() const override { return ','; }
	char do_thousands_sep() const override { return '.'; }
	// The character with value 3 means groups of three digits, and the last group size repeats: a
	// stream using this facet writes 1234567 as "1.234.567".
	std::string do_grouping() const override { return "\3"; }
};

/*! Makes a decimal-comma locale the global C++ locale for the lifetime of the scope. */
struct GlobalCommaLocale {
	// std::locale::global() returns the locale it replaces, so one call both installs the new
	// locale and saves the old one. The facet is created with a reference count of zero, therefore
	// the locale owns it and deletes it; it must not be deleted here.
	GlobalCommaLocale() : m_old(std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct))) {}
	// Restores the previous locale however the test is left, also through an exception or a failed
	// ASSERT.
	~GlobalCommaLocale() { std::locale::global(m_old); }
	std::locale m_old;
};

} // namespace


// *** Trimming and keywords ***

TEST(StringUtils, Trim) {
	// A text made only of trimmed characters ends up empty.
	std::string s = "   ";
	KOR::trim(s);
	EXPECT_EQ(s, "");
	s = "\t a b \r";
	KOR::trim(s);
	EXPECT_EQ(s, "a b");
	// The default set covers blank, tab and carriage return but not the line feed, which stays
	// even at the end.
	s = "a\n";
	KOR::trim(s);
	EXPECT_EQ(s, "a\n");
	// A given set replaces the default one and acts at both ends only; the 'x' between 'a' and 'b'
	// stays.
	s = "xxaxbxx";
	KOR::trim(s, "x");
	EXPECT_EQ(s, "axb");
	// An empty set trims nothing, not even blanks.
	s = " a ";
	KOR::trim(s, "");
	EXPECT_EQ(s, " a ");
	s = "";
	KOR::trim(s);
	EXPECT_EQ(s, "");
}

TEST(StringUtils, TrimCopyAndTrimmer) {
	const std::string s = " \tword\r ";
	EXPECT_EQ(KOR::trim_copy(s), "word");
	// The copying form leaves its argument as it was.
	EXPECT_EQ(s, " \tword\r ");
	EXPECT_EQ(KOR::trim_copy("\"q\"", "\""), "q");
	EXPECT_EQ(KOR::trimmer()(" a b\t"), "a b");
	EXPECT_EQ(KOR::trimmer()("a\n"), "a\n");
}

TEST(StringUtils, TrimKeyword) {
	// trim_keyword changes its argument in place and so needs a variable; the by-value parameter
	// provides one for each literal. The lambda returns a std::string copy, not the reference,
	// which would dangle once the parameter is gone.
	auto tk = [](std::string s) { return KOR::trim_keyword(s); };
	EXPECT_EQ(tk("[SECTION]"), "SECTION");
	EXPECT_EQ(tk("KEY="), "KEY");
	// The closing bracket goes first, which brings the '=' to the end, where it is removed too.
	EXPECT_EQ(tk("[KEY=]"), "KEY");
	EXPECT_EQ(tk("["), "");
	EXPECT_EQ(tk("]"), "");
	EXPECT_EQ(tk("[]"), "");
	EXPECT_EQ(tk("="), "");
	// Here the '=' is last, so no closing bracket is found at the end; after the '=' is gone, the
	// bracket is not looked for again and stays.
	EXPECT_EQ(tk("[A]="), "A]");
	// A trailing blank hides the bracket, so a line has to be trimmed before it is passed in.
	EXPECT_EQ(tk("[A] "), "A] ");
	EXPECT_EQ(tk(""), "");
	std::string s = "[X]";
	// The result is the argument itself, which allows calls to be nested.
	EXPECT_EQ(&KOR::trim_keyword(s), &s);
	EXPECT_EQ(s, "X");
}

TEST(StringUtils, RemoveComment) {
	std::string s = "KEY = 5 ; comment; more";
	EXPECT_EQ(&KOR::remove_comment(s), &s);
	// The cut is made at the first ';' and the blank before it stays; trimming is left to the
	// caller.
	EXPECT_EQ(s, "KEY = 5 ");
	s = "no comment";
	KOR::remove_comment(s);
	EXPECT_EQ(s, "no comment");
	s = ";all";
	KOR::remove_comment(s);
	EXPECT_EQ(s, "");
}

TEST(StringUtils, ExtractKeyword) {
	std::string k = "old", v = "old";
	EXPECT_TRUE(KOR::extract_keyword("NAME = wall 1 ", k, v));
	EXPECT_EQ(k, "NAME");
	EXPECT_EQ(v, "wall 1");
	// Without a '=' the keyword is cleared and the value receives the whole line untrimmed, unlike
	// the value of a successful split.
	EXPECT_FALSE(KOR::extract_keyword("  no equals  ", k, v));
	EXPECT_EQ(k, "");
	EXPECT_EQ(v, "  no equals  ");
	// Only the first '=' separates; later ones belong to the value.
	EXPECT_TRUE(KOR::extract_keyword("A=B=C", k, v));
	EXPECT_EQ(k, "A");
	EXPECT_EQ(v, "B=C");
	// An empty keyword still counts as success, since the result tells only whether a '=' was
	// found. The carriage return is trimmed away.
	EXPECT_TRUE(KOR::extract_keyword("=\r", k, v));
	EXPECT_EQ(k, "");
	EXPECT_EQ(v, "");
}


// *** explode family ***

TEST(StringUtils, ExplodeCharList) {
	std::list<std::string> l{"stale"};
	// This overload yields at least one token: a text that is empty or has nothing but separators
	// gives one empty string.
	EXPECT_EQ(KOR::explode("", l, ',', false), 1u);
	EXPECT_EQ(toVector(l), Strings{""});
	EXPECT_EQ(KOR::explode(",,,", l, ',', true), 1u);
	EXPECT_EQ(toVector(l), Strings{""});
	// Whether a token is empty is decided before trimming. The middle token "  " is not empty, so
	// it is kept and only then trimmed to "".
	EXPECT_EQ(KOR::explode(" a ;  ; b", l, ';', true), 3u);
	EXPECT_EQ(toVector(l), (Strings{"a", "", "b"}));
	// Leading, repeated and trailing separators produce no tokens, and without trimming "b " keeps
	// its blank.
	EXPECT_EQ(KOR::explode(",a,,b ,", l, ',', false), 2u);
	EXPECT_EQ(toVector(l), (Strings{"a", "b "}));
}

TEST(StringUtils, ExplodeCharVector) {
	Strings v{"stale"};
	EXPECT_EQ(KOR::explode("a, b ,  c", v, ',', true), 3u);
	EXPECT_EQ(v, (Strings{"a", "b", "c"}));
	// The blank before the comma is a token of its own and becomes "" after trimming, as in the
	// list form.
	EXPECT_EQ(KOR::explode(" , x", v, ',', true), 2u);
	EXPECT_EQ(v, (Strings{"", "x"}));
	// Trimming here leaves the line feed in place, just as KOR::trim does.
	EXPECT_EQ(KOR::explode("a\n, b", v, ',', true), 2u);
	EXPECT_EQ(v, (Strings{"a\n", "b"}));
	EXPECT_EQ(KOR::explode("/", v, '/', false), 1u);
	EXPECT_EQ(v, Strings{""});
}

TEST(StringUtils, ExplodeFlags) {
	Strings v{"stale"};
	// With no flags set, the empty token between the two blanks is dropped.
	EXPECT_EQ(KOR::explode("a  b", v, " ", 0), 2u);
	EXPECT_EQ(v, (Strings{"a", "b"}));
	EXPECT_EQ(KOR::explode("a  b", v, " ", KOR::SplitKeepEmpty), 3u);
	EXPECT_EQ(v, (Strings{"a", "", "b"}));
	// Separators between quotes do not split, and the enclosing quotes are taken off the token.
	EXPECT_EQ(KOR::explode("x \"a b\" y", v, " ", KOR::SplitQuoted), 3u);
	EXPECT_EQ(v, (Strings{"x", "a b", "y"}));
	// With SplitKeepEmpty a separator at the end is followed by one more, empty token.
	EXPECT_EQ(KOR::explode("a,", v, ",", KOR::SplitKeepEmpty), 2u);
	EXPECT_EQ(v, (Strings{"a", ""}));
	// In contrast to the overloads with a single separator character, an empty text gives no token
	// at all unless SplitKeepEmpty is set.
	EXPECT_EQ(KOR::explode("", v, ",", 0), 0u);
	EXPECT_TRUE(v.empty());
	EXPECT_EQ(KOR::explode("", v, ",", KOR::SplitKeepEmpty), 1u);
	EXPECT_EQ(v, Strings{""});
	// SplitTrim also removes line feeds, and emptiness is decided after trimming: the last token "
	// " becomes "" and is dropped, while the next call keeps it through SplitKeepEmpty.
	EXPECT_EQ(KOR::explode(" a ;\tb\n; ", v, ";", KOR::SplitTrim), 2u);
	EXPECT_EQ(v, (Strings{"a", "b"}));
	EXPECT_EQ(KOR::explode(" a ;\tb\n; ", v, ";", KOR::SplitTrim | KOR::SplitKeepEmpty), 3u);
	EXPECT_EQ(v, (Strings{"a", "b", ""}));
	// The separator string is a set of characters, not a sequence to be matched as a whole.
	EXPECT_EQ(KOR::explode("a;b c", v, "; ", 0), 3u);
	EXPECT_EQ(v, (Strings{"a", "b", "c"}));
	// other bits are ignored
	EXPECT_EQ(KOR::explode("a  b", v, " ", 8), 2u);
}

TEST(StringUtils, ExplodeQuoted) {
	Strings v;
	// an escaped quote does not toggle, its backslash stays
	EXPECT_EQ(KOR::explode("\"a \\\" b\" c", v, " ", KOR::SplitQuoted), 2u);
	EXPECT_EQ(v, (Strings{"a \\\" b", "c"}));
	// quote trimming comes before white-space trimming
	EXPECT_EQ(KOR::explode(" \"a b\" ,x", v, ",", KOR::SplitQuoted | KOR::SplitTrim), 2u);
	// The first token is a blank, the quoted text and a blank. Its ends are blanks when the quotes
	// are looked for, so the quotes survive and only the blanks are trimmed afterwards.
	EXPECT_EQ(v, (Strings{"\"a b\"", "x"}));
	EXPECT_EQ(KOR::explode("\"a,b\",c", v, ",", KOR::SplitQuoted), 2u);
	EXPECT_EQ(v, (Strings{"a,b", "c"}));
	// without SplitQuoted, quotes have no meaning
	EXPECT_EQ(KOR::explode("\"a,b\",c", v, ",", 0), 3u);
	// The comma inside the quotes now splits, which leaves one quote on each of the first two
	// tokens.
	EXPECT_EQ(v, (Strings{"\"a", "b\"", "c"}));
}

TEST(StringUtils, ExplodeWithSeparatorRecord) {
	std::list<std::string> l{"stale"};
	std::string record = "old";
	// Besides the tokens, this overload returns the separator that ended each of them, at the same
	// position in the record.
	EXPECT_EQ(KOR::explode("a b\nc", l, record, " \n"), 3u);
	EXPECT_EQ(toVector(l), (Strings{"a", "b", "c"}));
	// The record has a fixed length of 500, whatever its size before the call; unused places hold
	// zero bytes.
	ASSERT_EQ(record.size(), 500u);
	// The first two entries are the separators behind "a" and "b". "c" ends with the text, and its
	// entry is a blank, the first character of the separator set.
	EXPECT_EQ(record.substr(0, 3), std::string(" \n "));
	EXPECT_EQ(record.substr(3), std::string(497, '\0'));

	// Adjacent separators give an empty token here, but the one at the end of the text adds none
	// behind it.
	EXPECT_EQ(KOR::explode("a  b ", l, record, " "), 3u);
	EXPECT_EQ(toVector(l), (Strings{"a", "", "b"}));
	// The explicit length is needed because a string built from the bare literal would stop at the
	// zero byte.
	EXPECT_EQ(record.substr(0, 4), std::string("   \0", 4));

	// An empty text gives one empty token but records no separator, so the record is all zero
	// bytes.
	EXPECT_EQ(KOR::explode("", l, record, " "), 1u);
	EXPECT_EQ(toVector(l), Strings{""});
	EXPECT_EQ(record, std::string(500, '\0'));
}

TEST(StringUtils, ExplodeWithSeparatorRecordLimit) {
	std::list<std::string> l;
	std::string record;
	std::string text;
	// Builds 511 tokens, 510 times "x" and one "tail", to exceed the 500 places of the record.
	for (int i = 0; i < 510; ++i)
		text += "x,";
	text += "tail";
	// Splitting stops silently when the record is full: the last token returned is the 500th "x",
	// and "tail" is lost.
	EXPECT_EQ(KOR::explode(text, l, record, ","), 500u);
	EXPECT_EQ(record, std::string(500, ','));
	EXPECT_EQ(l.back(), "x");
}

TEST(StringUtils, ExplodeWithLimit) {
	// The limit is the number of tokens returned. The rest of the text is dropped, not attached to
	// the last token, which is "b" and not "b,c,d".
	EXPECT_EQ(KOR::explode("a,b,c,d", ',', 2), (Strings{"a", "b"}));
	EXPECT_EQ(KOR::explode("a,b,c,d", ',', -1), (Strings{"a", "b", "c", "d"}));
	EXPECT_EQ(KOR::explode("a,b,c,d", ','), (Strings{"a", "b", "c", "d"}));
	// A negative limit means no limit, not just the default -1.
	EXPECT_EQ(KOR::explode("a,b,c,d", ',', -7), (Strings{"a", "b", "c", "d"}));
	// A limit of zero still returns the first token.
	EXPECT_EQ(KOR::explode("a,b,c,d", ',', 0), Strings{"a"});
	EXPECT_EQ(KOR::explode(",,a,,b", ',', 5), (Strings{"a", "b"}));
	EXPECT_EQ(KOR::explode(" a , b", ',', 5), (Strings{" a ", " b"}));
	// A text without a non-empty token gives an empty vector here, not a vector with one empty
	// string.
	EXPECT_TRUE(KOR::explode("", ',', -1).empty());
	EXPECT_TRUE(KOR::explode(",,", ',', -1).empty());
}

TEST(StringUtils, ExplodeIn2) {
	Strings v{"stale"};
	// Only the first separator splits; the second part keeps the others.
	EXPECT_EQ(KOR::explode_in2("a=b=c", v, '='), 2u);
	EXPECT_EQ(v, (Strings{"a", "b=c"}));
	EXPECT_EQ(KOR::explode_in2("a=", v, '='), 2u);
	EXPECT_EQ(v, (Strings{"a", ""}));
	// Without a separator the whole text is the single token, so a caller must check the count
	// before using the second element.
	EXPECT_EQ(KOR::explode_in2("abc", v, '='), 1u);
	EXPECT_EQ(v, Strings{"abc"});
	EXPECT_EQ(KOR::explode_in2("", v, '='), 1u);
	EXPECT_EQ(v, Strings{""});
	// The string form takes a set of characters, and the one found first in the text splits: here
	// ':' comes before '='.
	EXPECT_EQ(KOR::explode_in2("k: v=w", v, std::string("=:")), 2u);
	EXPECT_EQ(v, (Strings{"k", " v=w"}));
	EXPECT_EQ(KOR::explode_in2("=x", v, std::string("=")), 2u);
	EXPECT_EQ(v, (Strings{"", "x"}));
}

TEST(StringUtils, ExplodeCSV) {
	Strings v{"stale"};
	EXPECT_EQ(KOR::explode_csv("a,,b", v), 3u);
	EXPECT_EQ(v, (Strings{"a", "", "b"}));
	EXPECT_EQ(KOR::explode_csv(",a", v), 2u);
	EXPECT_EQ(v, (Strings{"", "a"}));
	// An empty field is kept at the start and in the middle, but not after a comma at the end.
	EXPECT_EQ(KOR::explode_csv("a,", v), 1u);
	EXPECT_EQ(v, Strings{"a"});
	// A comma between quotes does not split. The quotes stay part of the field.
	EXPECT_EQ(KOR::explode_csv("x,\"y,z\"", v), 2u);
	EXPECT_EQ(v, (Strings{"x", "\"y,z\""}));
	EXPECT_EQ(KOR::explode_csv("", v), 0u);
	EXPECT_TRUE(v.empty());
	std::list<std::string> l{"stale"};
	// A doubled quote does not end the quoted field, so the comma behind it is still protected.
	EXPECT_EQ(KOR::explode_csv("\"a\"\"b,c\",d", l), 2u);
	EXPECT_EQ(toVector(l), (Strings{"\"a\"\"b,c\"", "d"}));
}

TEST(StringUtils, CountTokens) {
	EXPECT_EQ(KOR::count_tokens("  one two\tthree\n"), 3u);
	EXPECT_EQ(KOR::count_tokens(""), 0u);
	// Vertical tab and form feed count as separators here, in contrast to the blank-separated
	// token functions tested below.
	EXPECT_EQ(KOR::count_tokens(" \t\r\n\v\f"), 0u);
	EXPECT_EQ(KOR::count_tokens("a\vb\fc\rd"), 4u);
}

TEST(StringUtils, BlankSeparatedTokensAreViewsIntoTheText) {
	const std::string text = " \t1.5 x\r\n\n-2e3\v ";
	std::vector<std::string_view> tokens;
	// The function's result decides whether the walk goes on; the call returns true when no token
	// stopped it.
	EXPECT_TRUE(KOR::forEachBlankSeparatedToken(text, [&tokens](std::string_view t) {
		tokens.push_back(t);
		return true;
	}));
	// blank, tab, carriage return and line feed separate, as for numbers; nothing else does
	ASSERT_EQ(tokens, (std::vector<std::string_view>{"1.5", "x", "-2e3\v"}));
	// Offset 6 is the position of "x" behind blank, tab, "1.5" and blank. The views point into the
	// text and hold no copy, so the text must outlive them.
	EXPECT_EQ(tokens[1].data(), text.data() + 6);
	EXPECT_EQ(KOR::countBlankSeparatedTokens(text), 3u);
	// the walk stops where the function says so
	std::size_t seen = 0;
	// "x" is the second token. The function refuses it, hence two calls and a false result.
	EXPECT_FALSE(KOR::forEachBlankSeparatedToken(text, [&seen](std::string_view t) {
		++seen;
		return t != "x";
	}));
	EXPECT_EQ(seen, 2u);
	for (const char * empty : {"", " ", "\t\r\n "}) {
		EXPECT_EQ(KOR::countBlankSeparatedTokens(empty), 0u) << empty;
		// The function would refuse any token, so a true result shows that it is not called when
		// there is none.
		EXPECT_TRUE(KOR::forEachBlankSeparatedToken(empty, [](std::string_view) { return false; })) << empty;
	}
	// a zero byte is part of a token
	EXPECT_EQ(KOR::countBlankSeparatedTokens(std::string_view("a\0b c", 5)), 2u);
}

TEST(StringUtils, TokenPositionAmongBlankSeparatedWords) {
	// The position counts words from zero, not characters.
	EXPECT_EQ(KOR::token_position("alpha beta\tgamma\r\ndelta", "alpha"), 0);
	EXPECT_EQ(KOR::token_position("alpha beta\tgamma\r\ndelta", "gamma"), 2);
	EXPECT_EQ(KOR::token_position("  alpha  beta ", "beta"), 1);
	// whole words only, exact case
	EXPECT_EQ(KOR::token_position("alpha beta", "alp"), -1);
	EXPECT_EQ(KOR::token_position("alpha beta", "Beta"), -1);
	EXPECT_EQ(KOR::token_position("", "alpha"), -1);
	// An empty word is never found, though the list is not empty.
	EXPECT_EQ(KOR::token_position("alpha", ""), -1);
	// an embedded zero byte ends no word of the list
	EXPECT_EQ(KOR::token_position("alpha", std::string("alpha\0", 6)), -1);
}

TEST(StringUtils, Join) {
	EXPECT_EQ(KOR::join(Strings{}, ','), "");
	EXPECT_EQ(KOR::join(Strings{"a"}, ','), "a");
	EXPECT_EQ(KOR::join(Strings{"a", "bc", "d"}, ','), "a,bc,d");
	// empty texts keep their place
	EXPECT_EQ(KOR::join(Strings{"", "x", ""}, ';'), ";x;");
	// One empty text joins to the same result as no text at all, so the number of elements cannot
	// be recovered in this case.
	EXPECT_EQ(KOR::join(Strings{""}, ';'), "");
	EXPECT_EQ(KOR::join(std::list<std::string>{"1", "2"}, ' '), "1 2");
	EXPECT_EQ(KOR::join(std::list<std::string>{}, ' '), "");
	// join reverses explode when no token is empty
	Strings tokens;
	KOR::explode("x|yy|z", tokens, '|', false);
	EXPECT_EQ(KOR::join(tokens, '|'), "x|yy|z");
}


// *** Number conversion ***

TEST(StringUtils, String2ValDouble) {
	EXPECT_EQ(KOR::string2val<double>("1.5"), 1.5);
	EXPECT_EQ(KOR::string2val<double>("-2e3"), -2000.0);
	EXPECT_EQ(KOR::string2val<double>(".5"), 0.5);
	EXPECT_EQ(KOR::string2val<double>("5."), 5.0);
	EXPECT_EQ(KOR::string2val<double>("0.1"), 0.1); // correct rounding
	EXPECT_EQ(KOR::string2val<double>("INF"), std::numeric_limits<double>::infinity());
	EXPECT_EQ(KOR::string2val<double>("-Infinity"), -std::numeric_limits<double>::infinity());
	// NaN is unequal to itself, so a comparison with EXPECT_EQ could not succeed.
	EXPECT_TRUE(std::isnan(KOR::string2val<double>("-nan")));
	// This is the spelling val2string writes for NaN.
	EXPECT_TRUE(std::isnan(KOR::string2val<double>("1.#QNAN")));
	// blanks around the number are no part of it
	EXPECT_EQ(KOR::string2val<double>("  1.5"), 1.5);
	EXPECT_EQ(KOR::string2val<double>("+1 \r\n"), 1.0);
	EXPECT_TRUE(std::isnan(KOR::string2val<double>("1.#QNAN ")));
}

TEST(StringUtils, String2ValDoubleErrors) {
	std::string loc;
	// the whole text is one number or nothing: no leading number is cut out of it
	EXPECT_EQ(exceptionText([]() { KOR::string2val<double>("1.5abc"); }, &loc), "Could not convert '1.5abc' into value.");
	EXPECT_EQ(loc, "[KOR::string2val<double>]");
	// Covers an unfinished exponent, trailing text, a decimal comma, NaN with a payload, overflow,
	// underflow, two numbers and hexadecimal. A value too small for a double is refused, not
	// rounded to zero.
	const char * const refused[] = { "1e", "2E-2 m", "1,5", "NaN(x_1)", "1e999", "-1e999", "1e-999", "36 5", "0x10" };
	for (const char * text : refused)
		EXPECT_EQ(exceptionText([text]() { KOR::string2val<double>(text); }),
				  std::string("Could not convert '") + text + "' into value.") << text;
	EXPECT_EQ(exceptionText([]() { KOR::string2val<double>(""); }), "Could not convert '' into value.");
	EXPECT_EQ(exceptionText([]() { KOR::string2val<double>("abc"); }), "Could not convert 'abc' into value.");
	EXPECT_EQ(exceptionText([]() { KOR::string2val<double>("-"); }), "Could not convert '-' into value.");
	EXPECT_EQ(exceptionText([]() { KOR::string2val<double>("e5"); }), "Could not convert 'e5' into value.");
	EXPECT_EQ(exceptionText([]() { KOR::string2val<double>("."); }), "Could not convert '.' into value.");
}

TEST(StringUtils, String2ValDoubleIsLocaleIndependent) {
	// The object needs a name: an unnamed temporary would restore the old locale at the end of
	// this statement.
	GlobalCommaLocale commaLocale;
	EXPECT_EQ(KOR::string2val<double>("1.5"), 1.5);
	EXPECT_EQ(KOR::string2valDef<double>("2.25", 0.0), 2.25);
	std::vector<double> v;
	KOR::string2valueVector("1.5 2.5", v);
	EXPECT_EQ(v, (std::vector<double>{1.5, 2.5}));
	// output does not depend on it either
	EXPECT_EQ(KOR::val2string(1234.5), "1234.5");
	// The whole number matters because of the digit grouping: a stream following the global locale
	// would write "1.234.567".
	EXPECT_EQ(KOR::val2string(1234567), "1234567");
	EXPECT_EQ(KOR::format_double(1234.5, 6, std::ios_base::fixed, 0), "1234.500000");
}

TEST(StringUtils, String2ValDef) {
	EXPECT_EQ(KOR::string2valDef<double>("abc", 7.0), 7.0);
	EXPECT_EQ(KOR::string2valDef<double>(" 1", 7.0), 1.0);
	// The default replaces the whole text; the leading 3.5 is not used.
	EXPECT_EQ(KOR::string2valDef<double>("3.5x", 7.0), 7.0);
	EXPECT_TRUE(std::isnan(KOR::string2valDef<double>("1.#QNAN", 7.0)));
	EXPECT_EQ(KOR::string2valDef(std::string("x"), 7.0), 7.0);
	EXPECT_EQ(KOR::string2valDef<int>(" 12z", 3), 3);
	// Blanks around the number are accepted, as in string2val.
	EXPECT_EQ(KOR::string2valDef<int>(" 12 ", 3), 12);
	EXPECT_EQ(KOR::string2valDef<int>("z", 3), 3);
}

TEST(StringUtils, String2ValIntegers) {
	EXPECT_EQ(KOR::string2val<int>(" 42 "), 42);
	EXPECT_EQ(KOR::string2val<int>("-17"), -17);
	EXPECT_EQ(KOR::string2val<int>("+17"), 17);
	EXPECT_EQ(KOR::string2val<long long>("123456789012"), 123456789012LL);
	// text after the number, a fraction, an exponent or hexadecimal is no whole number
	for (const char * text : { " 42xyz", "12 apples", "2.7", "7e1", "0x10" })
		EXPECT_EQ(exceptionText([text]() { KOR::string2val<int>(text); }),
				  std::string("Could not convert '") + text + "' into value.") << text;
	std::string loc;
	EXPECT_EQ(exceptionText([]() { KOR::string2val<int>("abc"); }, &loc), "Could not convert 'abc' into value.");
	// The general conversion reports a location different from that of the double and bool
	// versions.
	EXPECT_EQ(loc, "[string2val]");
	EXPECT_EQ(exceptionText([]() { KOR::string2val<int>(""); }), "Could not convert '' into value.");
	// A value beyond the range of int gives the same message as text that is no number.
	EXPECT_EQ(exceptionText([]() { KOR::string2val<int>("99999999999"); }), "Could not convert '99999999999' into value.");
	EXPECT_EQ(exceptionText([]() { KOR::string2val<unsigned int>("x1"); }), "Could not convert 'x1' into value.");
}

TEST(StringUtils, String2ValNegativeTextForUnsignedTypes) {
	// a stream reads "-1" into an unsigned type as its largest value; that is out of range
	EXPECT_EQ(exceptionText([]() { KOR::string2val<unsigned int>("-1"); }), "Could not convert '-1' into value.");
	// The message quotes the text as it was passed in, including the leading blank.
	EXPECT_EQ(exceptionText([]() { KOR::string2val<unsigned int>(" -7x"); }), "Could not convert ' -7x' into value.");
	EXPECT_THROW(KOR::string2val<unsigned long long>("-3"), KOR::Exception);
	EXPECT_EQ(KOR::string2valDef<unsigned int>("-1", 5u), 5u);
	EXPECT_EQ(KOR::string2valDef<unsigned int>(" 8-1", 5u), 5u);
	// The largest 32-bit unsigned value is accepted, and the next one is refused below instead of
	// wrapping to zero.
	EXPECT_EQ(KOR::string2val<unsigned int>("4294967295"), 4294967295u);
	EXPECT_THROW(KOR::string2val<unsigned int>("4294967296"), KOR::Exception);
	// signed types keep their sign
	EXPECT_EQ(KOR::string2val<long long>("-3"), -3);

	// the users of the unsigned conversion see a negative number as no number
	unsigned int major = 0, minor = 0, patch = 0;
	EXPECT_THROW(KOR::decode_version_number("-1.2.3", major, minor, patch), KOR::Exception);
	EXPECT_EQ(KOR::extractFromParenthesis("layer (-1)", 4u), 4u);
	// The bad first number discards the pair as a whole, although 2.5 could be read.
	EXPECT_EQ(KOR::extractFromParenthesis("f(-3,2.5)", std::make_pair(1u, 7.0)), std::make_pair(1u, 7.0));
}

TEST(StringUtils, String2ValBool) {
	EXPECT_TRUE(KOR::string2val<bool>("true"));
	EXPECT_TRUE(KOR::string2val<bool>("1"));
	EXPECT_FALSE(KOR::string2val<bool>("false"));
	EXPECT_FALSE(KOR::string2val<bool>("0"));
	std::string loc;
	EXPECT_EQ(exceptionText([]() { KOR::string2val<bool>("True"); }, &loc), "Could not convert 'True' into bool.");
	EXPECT_EQ(loc, "[KOR::string2val<bool>]");
	// Unlike the number conversions, the bool conversion accepts no blanks around the text.
	EXPECT_THROW(KOR::string2val<bool>(" true"), KOR::Exception);
	EXPECT_THROW(KOR::string2val<bool>("1 "), KOR::Exception);
}

TEST(StringUtils, Val2String) {
	EXPECT_EQ(KOR::val2string(42), "42");
	EXPECT_EQ(KOR::val2string(-42), "-42");
	EXPECT_EQ(KOR::val2string<unsigned int>(4000000000u), "4000000000");
	EXPECT_EQ(KOR::val2string(1.5), "1.5");
	// Six significant digits are written, which hides the rounding error of the sum.
	EXPECT_EQ(KOR::val2string<double>(0.1 + 0.2), "0.3");
	// The same limit loses digits of large values: reading this text back gives 1234570. The int
	// of the same value is written in full.
	EXPECT_EQ(KOR::val2string(1234567.0), "1.23457e+06");
	EXPECT_EQ(KOR::val2string(1e-7), "1e-07");
	EXPECT_EQ(KOR::val2string(std::numeric_limits<double>::quiet_NaN()), "1.#QNAN");
	// The sign of a NaN is not written.
	EXPECT_EQ(KOR::val2string(-std::numeric_limits<double>::quiet_NaN()), "1.#QNAN");
	EXPECT_EQ(KOR::val2string(std::numeric_limits<double>::infinity()), "inf");
	// the NaN text reads back as NaN
	EXPECT_TRUE(std::isnan(KOR::string2val<double>(KOR::val2string(std::nan("")))));
}

TEST(StringUtils, String2ValueVector) {
	std::vector<double> v{99};
	KOR::string2valueVector(" 1 2.5\t-3\n", v);
	EXPECT_EQ(v, (std::vector<double>{1, 2.5, -3}));
	KOR::string2valueVector("", v);
	EXPECT_TRUE(v.empty());
	KOR::string2valueVector("12\r\n4e1 +2", v);
	EXPECT_EQ(v, (std::vector<double>{12, 40, 2}));
	KOR::string2valueVector("1.#QNAN inf", v);
	ASSERT_EQ(v.size(), 2u);
	EXPECT_TRUE(std::isnan(v[0]));
	EXPECT_EQ(v[1], std::numeric_limits<double>::infinity());

	std::string loc;
	// The position is the zero-based offset of the token in the text: "x" follows "1" and a blank,
	// so it is 2.
	EXPECT_EQ(exceptionText([&v]() { KOR::string2valueVector("1 x 3", v); }, &loc),
			  "'x' at character pos #2 is not a valid number.");
	EXPECT_EQ(loc, "[KOR::string2valueVector]");
	// The vector keeps the numbers read before the failure; neither the old content nor the later
	// "3" is in it.
	EXPECT_EQ(v, std::vector<double>{1});
	// every token is read whole
	EXPECT_EQ(exceptionText([&v]() { KOR::string2valueVector("  1  12x", v); }),
			  "'12x' at character pos #5 is not a valid number.");
	EXPECT_EQ(exceptionText([&v]() { KOR::string2valueVector("1 3,5", v); }),
			  "'3,5' at character pos #2 is not a valid number.");
	// Overflow has its own message here, while string2val<double> uses one text for both kinds of
	// failure.
	EXPECT_EQ(exceptionText([&v]() { KOR::string2valueVector("1 -1e400", v); }),
			  "'-1e400' at character pos #2 lies beyond the range of double values.");
}

TEST(StringUtils, String2Vector) {
	using Unsigned = std::vector<unsigned int>;
	struct Case {
		const char * text;
		Unsigned expected;
	};
	// "-0" is accepted for an unsigned type because its value is zero; negative values are refused
	// in the second table.
	const Case cases[] = {
		{ "",						{} },
		{ " \t\n",					{} },
		{ "1 2 3",					{ 1, 2, 3 } },
		{ "\t4\n 5\r\n6 ",			{ 4, 5, 6 } },
		{ "+7 8",					{ 7, 8 } },
		{ "4294967295 1",			{ 4294967295u, 1 } },
		{ "-0",						{ 0 } },
	};
	for (const Case & c : cases) {
		// Names the failing row in the test output, as the checks below are shared by the whole
		// table.
		SCOPED_TRACE(c.text);
		// The stale values must vanish even when the text holds no number.
		Unsigned v{ 99, 98 };
		EXPECT_TRUE(KOR::string2vector(c.text, v));
		EXPECT_EQ(v, c.expected);
	}
	// a token that is not one value ends the list and the result is false
	const Case refused[] = {
		{ "1 x 3",					{ 1 } },
		{ "12abc 13",				{} },				// no "12" cut out of the token
		{ "2 4294967296 1",			{ 2 } },			// out of range
		{ "3 -1 4",					{ 3 } },			// no wrap-around of negative numbers
		{ "5 2.5",					{ 5 } },			// no fraction in a whole number
	};
	for (const Case & c : refused) {
		SCOPED_TRACE(c.text);
		Unsigned v{ 99, 98 };
		// Failure is reported by the result and not by an exception, and the values read before
		// the bad token remain usable.
		EXPECT_FALSE(KOR::string2vector(c.text, v));
		EXPECT_EQ(v, c.expected);
	}

	std::vector<int> ints{ 5 };
	// Reading ends at "x", so the valid 9 behind it is not taken.
	EXPECT_FALSE(KOR::string2vector("-3 0 +2 x 9", ints));
	EXPECT_EQ(ints, (std::vector<int>{ -3, 0, 2 }));

	// the "C" locale is used whatever the global locale says
	GlobalCommaLocale comma;
	std::vector<double> d;
	EXPECT_FALSE(KOR::string2vector("1.5 2e3 1,5", d));
	EXPECT_EQ(d, (std::vector<double>{ 1.5, 2000 }));
	Unsigned grouped;
	// With '.' as the thousands separator of the global locale, a reader following it could take
	// this text as 1234.
	EXPECT_FALSE(KOR::string2vector("1.234", grouped));
	EXPECT_TRUE(grouped.empty());
}

TEST(StringUtils, FormatDouble) {
	// Without a format flag the precision counts significant digits; with fixed, in the next line,
	// it counts digits after the point.
	EXPECT_EQ(KOR::format_double(3.14159, 3, std::ios_base::fmtflags(), 0), "3.14");
	EXPECT_EQ(KOR::format_double(3.14159, 3, std::ios_base::fixed, 0), "3.142");
	// The width is a minimum filled with blanks on the left: four blanks and four characters make
	// 8.
	EXPECT_EQ(KOR::format_double(3.14159, 3, std::ios_base::fmtflags(), 8), "    3.14");
	EXPECT_EQ(KOR::format_double(1e-7, 6, std::ios_base::fmtflags(), 0), "1e-07");
	EXPECT_EQ(KOR::format_double(1234.5, 2, std::ios_base::scientific, 0), "1.23e+03");
	// The left flag moves the padding behind the number: five characters and two blanks make 7.
	EXPECT_EQ(KOR::format_double(2.5, 3, std::ios_base::fixed | std::ios_base::left, 7), "2.500  ");
	EXPECT_EQ(KOR::format_double(2.5, 6), "2.5");
}

TEST(StringUtils, DecodeVersionNumber) {
	// The start values are unlike any expected part, so a part that is not written would show up.
	unsigned int ma = 99, mi = 99, pa = 99;
	KOR::decode_version_number("6.1.7", ma, mi, pa);
	EXPECT_EQ(ma, 6u);
	EXPECT_EQ(mi, 1u);
	EXPECT_EQ(pa, 7u);
	// Missing parts are set to zero and do not keep the 1 and 7 of the call before.
	KOR::decode_version_number("6", ma, mi, pa);
	EXPECT_EQ(ma, 6u);
	EXPECT_EQ(mi, 0u);
	EXPECT_EQ(pa, 0u);
	// Empty parts are skipped, so the 2 moves up to become the minor number instead of the patch
	// number.
	KOR::decode_version_number("1..2", ma, mi, pa);
	EXPECT_EQ(ma, 1u);
	EXPECT_EQ(mi, 2u);
	EXPECT_EQ(pa, 0u);
	// Blanks around the parts are ignored, and so is a fourth part.
	KOR::decode_version_number(" 2 . 3 . 4 . 5", ma, mi, pa);
	EXPECT_EQ(ma, 2u);
	EXPECT_EQ(mi, 3u);
	EXPECT_EQ(pa, 4u);

	// a label behind the digits of a part belongs to the version, not to its number
	KOR::decode_version_number("6.1.8-beta", ma, mi, pa);
	EXPECT_EQ(ma, 6u);
	EXPECT_EQ(mi, 1u);
	EXPECT_EQ(pa, 8u);

	std::string loc;
	EXPECT_EQ(exceptionText([&]() { KOR::decode_version_number("a.1", ma, mi, pa); }, &loc),
			  "Cannot parse version string 'a.1'");
	EXPECT_EQ(loc, "[decode_version_number]");
	// The major number 6 is readable and only the minor one is out of range. The outputs are
	// therefore written only after the parts have been converted, as the checks below confirm.
	EXPECT_EQ(exceptionText([&]() { KOR::decode_version_number("6.4294967296", ma, mi, pa); }),
			  "Cannot parse version string '6.4294967296'");
	// a failure leaves the outputs as they were
	EXPECT_EQ(ma, 6u);
	EXPECT_EQ(mi, 1u);
	EXPECT_EQ(pa, 8u);
	// an empty text has one empty part, which cannot be converted
	EXPECT_EQ(exceptionText([&]() { KOR::decode_version_number("", ma, mi, pa); }), "Cannot parse version string ''");
}

TEST(StringUtils, ExtractFromParenthesisUnsigned) {
	EXPECT_EQ(KOR::extractFromParenthesis("layer (12)", 5u), 12u);
	// Content that cannot be converted gives the default instead of an exception, as do missing or
	// empty parentheses.
	EXPECT_EQ(KOR::extractFromParenthesis("layer (x)", 5u), 5u);
	EXPECT_EQ(KOR::extractFromParenthesis("layer 12)", 5u), 5u);
	EXPECT_EQ(KOR::extractFromParenthesis("layer (12", 5u), 5u);
	// The ')' at the start lies before the '('; the complete pair behind it is not used.
	EXPECT_EQ(KOR::extractFromParenthesis(") (3)", 5u), 5u);
	EXPECT_EQ(KOR::extractFromParenthesis("f( 7 )", 5u), 7u);
	EXPECT_EQ(KOR::extractFromParenthesis("f()", 5u), 5u);
}

TEST(StringUtils, ExtractFromParenthesisPair) {
	const std::pair<unsigned int, double> def(1u, 0.5);
	EXPECT_EQ(KOR::extractFromParenthesis("f(3,2.5)", def), std::make_pair(3u, 2.5));
	// A single number replaces only the first value; the second comes from the default.
	EXPECT_EQ(KOR::extractFromParenthesis("f(3)", def), std::make_pair(3u, 0.5));
	// More than two values give the whole default, not the first two numbers.
	EXPECT_EQ(KOR::extractFromParenthesis("f(3,2.5,1)", def), def);
	EXPECT_EQ(KOR::extractFromParenthesis("f(3, 2.5)", def), std::make_pair(3u, 2.5));	// blanks around a number
	// An unreadable second number also discards the readable first one.
	EXPECT_EQ(KOR::extractFromParenthesis("f(3,2.5x)", def), def);
	EXPECT_EQ(KOR::extractFromParenthesis("f(x,2.5)", def), def);
	EXPECT_EQ(KOR::extractFromParenthesis("f3,2.5)", def), def);
	EXPECT_EQ(KOR::extractFromParenthesis("f)(3,2.5", def), def);
	EXPECT_EQ(KOR::extractFromParenthesis("f(y)", def), def);
}


// *** Comparison and character tests ***

TEST(StringUtils, NocaseCompare) {
	EXPECT_TRUE(KOR::string_nocase_compare("Wall", "WALL"));
	EXPECT_FALSE(KOR::string_nocase_compare("Wall", "Wall "));
	EXPECT_TRUE(KOR::string_nocase_compare("", ""));
	// The bytes are the lower-case and upper-case form of one umlaut in UTF-8. Only ASCII letters
	// are folded, so they differ.
	EXPECT_FALSE(KOR::string_nocase_compare("\xC3\xA4", "\xC3\x84"));
}

TEST(StringUtils, NocaseLess) {
	EXPECT_TRUE(KOR::string_nocase_less("abc", "ABD"));
	EXPECT_TRUE(KOR::string_nocase_less("ab", "ABC"));
	EXPECT_FALSE(KOR::string_nocase_less("ABC", "ab"));
	// Texts that differ only in case are less in neither direction, which a strict ordering needs
	// when it is used for sorting or as a map's comparison.
	EXPECT_FALSE(KOR::string_nocase_less("abc", "ABC"));
	EXPECT_FALSE(KOR::string_nocase_less("ABC", "abc"));
	EXPECT_FALSE(KOR::string_nocase_less("B", "a"));
	EXPECT_TRUE(KOR::string_nocase_less("a", "B"));
	EXPECT_TRUE(KOR::string_nocase_less("", "a"));
	EXPECT_FALSE(KOR::string_nocase_less("", ""));
	// bytes from 0x80 up are negative: before ASCII and before the end of a shorter text
	EXPECT_TRUE(KOR::string_nocase_less("\xC3\xA4", "a"));
	EXPECT_FALSE(KOR::string_nocase_less("ab", "ab\xC3\xA4"));
	EXPECT_TRUE(KOR::string_nocase_less("ab\xC3\xA4", "ab"));
	// texts with NUL bytes: equal up to the end, the shorter one is less
	EXPECT_TRUE(KOR::string_nocase_less("ab", std::string("ab\0", 3)));
}

TEST(StringUtils, NocaseFind) {
	EXPECT_EQ(KOR::string_nocase_find("Hello World", "WORLD"), 6u);
	EXPECT_EQ(KOR::string_nocase_find("Hello World", "xyz"), std::string::npos);
	EXPECT_EQ(KOR::string_nocase_find("abc", ""), 0u);
	// An empty search text is found at position 0 of a non-empty text, but not in an empty one.
	EXPECT_EQ(KOR::string_nocase_find("", ""), std::string::npos);
	EXPECT_EQ(KOR::string_nocase_find("", "a"), std::string::npos);
	EXPECT_EQ(KOR::string_nocase_find("ab", "abc"), std::string::npos);
	// The 'a' at position 1 is followed by another 'a', so the first match starts at 2.
	EXPECT_EQ(KOR::string_nocase_find("aaAB", "ab"), 2u);
	EXPECT_EQ(KOR::string_nocase_find("FILE:///x", "file://"), 0u);
}

TEST(StringUtils, Levenshtein) {
	// Two steps: remove the "f" and append the "n".
	EXPECT_EQ(KOR::levenshtein_distance("flaw", "lawn"), 2u);
	EXPECT_EQ(KOR::levenshtein_distance("", "abc"), 3u);
	EXPECT_EQ(KOR::levenshtein_distance("abc", ""), 3u);
	EXPECT_EQ(KOR::levenshtein_distance("", ""), 0u);
	EXPECT_EQ(KOR::levenshtein_distance("ab", "ba"), 2u);
	// Two neighbouring characters in swapped order cost one step here, whereas the swap at the
	// very start of the text in the line above costs two.
	EXPECT_EQ(KOR::levenshtein_distance("abcd", "abdc"), 1u);
	EXPECT_EQ(KOR::levenshtein_distance("xab", "xba"), 1u);
	EXPECT_EQ(KOR::levenshtein_distance("a", "A"), 1u);
	// Three steps: "k" to "s", "e" to "i", and a "g" appended.
	EXPECT_EQ(KOR::levenshtein_distance("kitten", "sitting"), 3u);
	EXPECT_EQ(KOR::levenshtein_distance("same", "same"), 0u);
}

TEST(StringUtils, LevenshteinMin) {
	// The shorter text is compared with parts of the longer one and the smallest distance counts;
	// "wall" occurs in full, hence 0.
	EXPECT_EQ(KOR::levenshtein_distance_min("wall", "brick wall"), 0u);
	EXPECT_EQ(KOR::levenshtein_distance_min("wail", "brick wall"), 1u);
	// The order of the arguments does not matter, as the shorter one is searched for in the longer
	// one.
	EXPECT_EQ(KOR::levenshtein_distance_min("brick wall", "wail"), 1u);
	// Texts of equal length leave no room to shift, and the result is the plain distance.
	EXPECT_EQ(KOR::levenshtein_distance_min("flaw", "lawn"), 2u);
	// The empty text fits anywhere at no cost, while levenshtein_distance gives 3 for the same
	// pair.
	EXPECT_EQ(KOR::levenshtein_distance_min("", "abc"), 0u);
	EXPECT_EQ(KOR::levenshtein_distance_min("", ""), 0u);
}

TEST(StringUtils, Utf8Validity) {
	EXPECT_TRUE(KOR::is_valid_utf8_string(""));
	EXPECT_TRUE(KOR::is_valid_utf8_string("plain ASCII\t\n"));
	// The literal is split because a hexadecimal escape takes in all hex digits that follow, and
	// the "b" of "bung" would be one.
	EXPECT_TRUE(KOR::is_valid_utf8_string("W\xC3\xA4rme \xC3\x9C" "bung"));
	EXPECT_TRUE(KOR::is_valid_utf8_string("\xE2\x82\xAC"));         // U+20AC
	EXPECT_TRUE(KOR::is_valid_utf8_string("\xF0\x9F\x98\x80"));     // U+1F600
	EXPECT_TRUE(KOR::is_valid_utf8_string("\xF4\x8F\xBF\xBF"));     // U+10FFFF
	EXPECT_TRUE(KOR::is_valid_utf8_string("\xEF\xBF\xBD"));         // U+FFFD
	// Overlong means more bytes than the character needs: these two encode U+0000, which fits in
	// one byte.
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xC0\x80"));            // overlong
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xE0\x80\xAF"));        // overlong
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xF0\x80\x80\xAF"));    // overlong
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xED\xA0\x80"));        // U+D800
	// U+FFFF and U+FFFE are encoded correctly but are noncharacters and are refused, while U+FFFD
	// just below them is accepted.
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xEF\xBF\xBF"));        // U+FFFF
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xEF\xBF\xBE"));        // U+FFFE
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xF4\x90\x80\x80"));    // above U+10FFFF
	// A continuation byte without a lead byte; the next two cases have a lead byte whose
	// continuation is missing or is an ordinary letter.
	EXPECT_FALSE(KOR::is_valid_utf8_string("\x80"));
	EXPECT_FALSE(KOR::is_valid_utf8_string("ab\xC3"));
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xC3" "a"));
	// A lead byte announcing five bytes, a form UTF-8 does not allow.
	EXPECT_FALSE(KOR::is_valid_utf8_string("\xF8\x88\x80\x80\x80"));
}

TEST(StringUtils, CaseConversion) {
	// The umlaut keeps its bytes; only the ASCII letter changes.
	EXPECT_EQ(KOR::tolower_string("\xC3\x84" "B"), "\xC3\x84" "b");
	EXPECT_EQ(KOR::tolower_string("MiXeD 1!"), "mixed 1!");
	EXPECT_EQ(KOR::toupper_string("MiXeD 1!"), "MIXED 1!");
	EXPECT_EQ(KOR::toupper_string("\xC3\xA4" "b"), "\xC3\xA4" "B");
	// even under a Latin-1 C locale, only ASCII letters change
	if (std::setlocale(LC_CTYPE, "de_DE.ISO-8859-1") != nullptr) {
		// In Latin-1 the byte E4 is a lower-case umlaut that the C library's toupper could change
		// under this locale. The check runs only where the system has the locale installed.
		EXPECT_EQ(KOR::toupper_string("\xE4" "a"), "\xE4" "A");
		EXPECT_TRUE(KOR::string_nocase_compare("\xE4", "\xE4"));
		EXPECT_FALSE(KOR::string_nocase_compare("\xE4", "\xC4"));
		// The C locale belongs to the whole process, so it is set back for the tests that follow.
		// The EXPECT checks above do not leave the function on failure, so this line is still
		// reached.
		std::setlocale(LC_CTYPE, "C");
	}
}
