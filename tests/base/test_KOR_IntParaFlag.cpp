/*
 * Checks a named whole number and a named on/off flag in their text forms and, for the number, its
 * binary form. A failed read of a parameter throws and leaves name and value as they were, which
 * the tests show by starting from KEEP and 1. The flag differs: set takes the new name before it
 * judges the value, while read leaves the name alone. The checkIf methods first make sure that
 * both parameters carry the same name and then leave the comparison to test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

#include <KOR_Exception.h>
#include <KOR_Flag.h>
#include <KOR_IntPara.h>

#include "TestHelpers.h"

namespace {

using test::Caught;
using test::catchKOR;

using test::bytesOf;

} // namespace


TEST(IntPara, TextForms) {
	KOR::IntPara def;
	EXPECT_EQ(def.name, "");
	EXPECT_EQ(def.value, 0);

	KOR::IntPara count("COUNT", 12);
	std::ostringstream out;
	count.write(out, 2, 8, true);
	EXPECT_EQ(out.str(), "  COUNT    = 12\n");
	out.str("");
	count.write(out, 1, 3, false);
	EXPECT_EQ(out.str(), " 12\n");
	out.str("");
	// Without a name, write leaves out the padding and the separator too, even when the name is
	// asked for; toString still writes the separator.
	KOR::IntPara(std::string(), -3).write(out, 0, 6, true);
	EXPECT_EQ(out.str(), "-3\n");
	EXPECT_EQ(count.toString(), "COUNT = 12");
	EXPECT_EQ(count.toString(true), "12");
	EXPECT_EQ(def.toString(), " = 0");

	KOR::IntPara p;
	std::istringstream in("COUNT = 12\nSTEPS : -4\n");
	p.read(in);
	EXPECT_EQ(p, count);
	p.read(in);
	EXPECT_EQ(p.name, "STEPS");
	EXPECT_EQ(p.value, -4);
	std::istringstream noName("7");
	// With true the text holds the value alone, so the name STEPS from the previous read stays.
	p.read(noName, true);
	EXPECT_EQ(p.name, "STEPS");
	EXPECT_EQ(p.value, 7);

	struct ErrCase { const char * text; const char * msg; };
	const ErrCase errors[] = {
		{ "COUNT =",		"Error reading IntPara." },
		{ "",				"Error reading IntPara." },
		{ "COUNT = x",		"Cannot read 'x' as a whole number in parameter 'COUNT'." },
		{ "COUNT = 12abc",	"Cannot read '12abc' as a whole number in parameter 'COUNT'." },
		{ "COUNT = 2.7",	"Cannot read '2.7' as a whole number in parameter 'COUNT': whole numbers are written in "
							"digits only." },
		{ "COUNT = 2147483648", "Cannot read '2147483648' as a whole number in parameter 'COUNT': it lies outside "
								"the range -2147483648 to 2147483647." },
	};
	for (const ErrCase & e : errors) {
		KOR::IntPara q("KEEP", 1);
		std::istringstream bad(e.text);
		Caught c = catchKOR([&]{ q.read(bad); });
		EXPECT_EQ(c.what, e.msg) << e.text;
		EXPECT_EQ(c.where, "[IntPara::read]");
		EXPECT_EQ(q, KOR::IntPara("KEEP", 1));
	}

	p.clear();
	EXPECT_EQ(p, KOR::IntPara());
	p.set("N", 3);
	EXPECT_EQ(p, KOR::IntPara("N", 3));
	EXPECT_TRUE(KOR::IntPara("A", 3) != KOR::IntPara("B", 3));
	EXPECT_TRUE(KOR::IntPara("A", 3) != KOR::IntPara("A", 4));
}


TEST(IntPara, BinaryForm) {
	std::ostringstream out;
	KOR::IntPara("N", 7).writeBinary(out);
	// Layout of a record: 4 bytes of name length, the name without terminator, 4 bytes of signed
	// value.
	EXPECT_EQ(out.str(), bytesOf<std::uint32_t>(1) + "N" + bytesOf<std::int32_t>(7));
	KOR::IntPara("", -2).writeBinary(out);

	std::istringstream in(out.str());
	KOR::IntPara p("X", 1);
	p.readBinary(in);
	EXPECT_EQ(p, KOR::IntPara("N", 7));
	p.readBinary(in);
	EXPECT_EQ(p, KOR::IntPara("", -2));

	// truncated and corrupt records throw and leave the integer parameter unchanged
	const std::string record = bytesOf<std::uint32_t>(5) + "STEPS" + bytesOf<std::int32_t>(99);
	// The record has 4 + 5 + 4 = 13 bytes, so the lengths 0 to 12 cut it inside the length word,
	// the name and the value.
	for (std::size_t len = 0; len < record.size(); ++len) {
		KOR::IntPara q("KEEP", 1);
		std::istringstream trunc(record.substr(0, len));
		Caught c = catchKOR([&]{ q.readBinary(trunc); });
		EXPECT_NE(c.what, "<no exception>") << len;
		EXPECT_EQ(q, KOR::IntPara("KEEP", 1)) << len;
	}
	struct Case { std::string bytes; const char * msg; const char * where; };
	// 10001 is one above the longest name allowed, and 10005 bytes follow, so the maximum is what
	// stops it. 9000 is allowed, but 2 bytes are left.
	const Case cases[] = {
		{ bytesOf<std::uint32_t>(10001) + std::string(10005, 'a'), "String length exceeds given maximum!", "[read_string_binary]" },
		{ bytesOf<std::uint32_t>(9000) + "ab", "String length exceeds data left in input stream!", "[read_string_binary]" },
		{ bytesOf<std::uint32_t>(2) + "ab" + "x", "Error reading value of IntPara 'ab'.", "[IntPara::readBinary]" },
	};
	for (const Case & c : cases) {
		KOR::IntPara q("KEEP", 1);
		std::istringstream bad(c.bytes);
		Caught e = catchKOR([&]{ q.readBinary(bad); });
		EXPECT_EQ(e.what, c.msg);
		EXPECT_EQ(e.where, c.where);
		EXPECT_EQ(q, KOR::IntPara("KEEP", 1));
	}
	// a name of exactly 10000 bytes is accepted
	std::ostringstream longOut;
	KOR::IntPara(std::string(10000, 'n'), 5).writeBinary(longOut);
	std::istringstream longIn(longOut.str());
	p.readBinary(longIn);
	EXPECT_EQ(p.name.size(), 10000u);
}


TEST(IntPara, SignAndLimitChecks) {
	EXPECT_EQ(KOR::IntPara("N", 0).toUInt(false), 0u);
	EXPECT_EQ(KOR::IntPara("N", 5).toUInt(true), 5u);
	// true demands a value above 0, false also accepts 0; -1 fails in both cases, as an unsigned
	// result can't hold it.
	Caught c = catchKOR([]{ KOR::IntPara("N", 0).toUInt(true); });
	EXPECT_EQ(c.what, "Invalid argument 0 to 'N' parameter!");
	EXPECT_EQ(c.where, "[IntPara::toUInt]");
	c = catchKOR([]{ KOR::IntPara("N", -1).toUInt(false); });
	EXPECT_EQ(c.what, "Invalid argument -1 to 'N' parameter!");
	c = catchKOR([]{ KOR::IntPara("N", -1).toUInt(true, "Need a positive number of steps."); });
	EXPECT_EQ(c.what, "Need a positive number of steps.");
	EXPECT_EQ(c.where, "[IntPara::toUInt]");

	const KOR::IntPara n5("N", 5);
	c = catchKOR([&]{ n5.test(n5, KOR::IntPara::OP_LT); });
	EXPECT_EQ(c.what, "IntPara 'N' out of range (must be < 5)");
	EXPECT_EQ(c.where, "[IntPara::test]");
	n5.test(n5, KOR::IntPara::OP_LE);
	n5.test(n5, KOR::IntPara::OP_GE);
	n5.test(KOR::IntPara("N", 9), static_cast<KOR::IntPara::oper_t>(4));
	// The message names the tested parameter and gives the limit's value; the limit's name M
	// doesn't matter to test.
	c = catchKOR([&]{ n5.test(KOR::IntPara("M", 6), KOR::IntPara::OP_GE); });
	EXPECT_EQ(c.what, "IntPara 'N' out of range (must be >= 6)");
	c = catchKOR([&]{ n5.test(KOR::IntPara("M", -6), KOR::IntPara::OP_LE); });
	EXPECT_EQ(c.what, "IntPara 'N' out of range (must be <= -6)");

	// The second argument says whether the limit itself is allowed: 5 against 5 passes with true
	// and fails with false, where the comparison becomes >.
	n5.checkIfValueIsAboveLimit(n5, true);
	c = catchKOR([&]{ n5.checkIfValueIsAboveLimit(n5, false); });
	EXPECT_EQ(c.what, "IntPara 'N' out of range (must be > 5)");
	EXPECT_EQ(c.where, "[IntPara::test]");
	n5.checkIfValueIsBelowLimit(n5, true);
	c = catchKOR([&]{ n5.checkIfValueIsBelowLimit(KOR::IntPara("N", 4), true); });
	EXPECT_EQ(c.what, "IntPara 'N' out of range (must be <= 4)");

	// 5 <= 5 would hold, but the names N and M differ, and that is checked first. The message
	// gives the limit's name as the one that is required.
	c = catchKOR([&]{ n5.checkIfValueIsBelowLimit(KOR::IntPara("M", 5), true); });
	EXPECT_EQ(c.what, "M is required");
	EXPECT_EQ(c.where, "[IntPara::checkIfValueIsBelowLimit]");
	c = catchKOR([&]{ n5.checkIfValueIsAboveLimit(KOR::IntPara("M", 5), true); });
	EXPECT_EQ(c.what, "M is required");
	EXPECT_EQ(c.where, "[IntPara::checkIfValueIsAboveLimit]");
	// Two empty names are equal but still refused: an unnamed parameter counts as not given.
	c = catchKOR([&]{ KOR::IntPara().checkIfValueIsAboveLimit(KOR::IntPara(), true); });
	EXPECT_EQ(c.what, " is required");
}


TEST(Flag, SetFromText) {
	KOR::Flag f;
	EXPECT_FALSE(f.isEnabled());
	for (const char * on : { "TRUE", "Yes", "1", "true", "yEs" }) {
		f = KOR::Flag();
		f.set("X", on);
		EXPECT_TRUE(f.m_state) << on;
		EXPECT_TRUE(f.isEnabled());
		EXPECT_EQ(f.m_name, "X");
	}
	for (const char * off : { "False", "NO", "0" }) {
		f.setOrClear("X", true);
		f.set("X", off);
		EXPECT_FALSE(f.m_state) << off;
		EXPECT_FALSE(f.isEnabled());
		EXPECT_EQ(f.m_name, "X");
	}
	KOR::Flag g;
	g.setOrClear("OLD", true);
	Caught c = catchKOR([&]{ g.set("X", "On"); });
	EXPECT_EQ(c.what, "Invalid value 'On' for flag 'X'!");
	EXPECT_EQ(c.where, "[Flag::set]");
	EXPECT_EQ(g.m_name, "X");		// the name is taken, the state kept
	EXPECT_TRUE(g.m_state);
	// Case is ignored, but otherwise the word must match in full: blanks are not trimmed and y is
	// no short form.
	for (const char * bad : { "", " yes", "2", "y" })
		EXPECT_EQ(catchKOR([&]{ g.set("X", bad); }).what, std::string("Invalid value '") + bad + "' for flag 'X'!");
}


TEST(Flag, SetOrClearAndComparison) {
	KOR::Flag f;
	f.setOrClear("X", true);
	EXPECT_TRUE(f.isEnabled());
	EXPECT_EQ(f.m_name, "X");
	f.setOrClear("X", false);
	EXPECT_EQ(f.m_name, "");
	EXPECT_FALSE(f.isEnabled());

	KOR::Flag unnamed;
	unnamed.m_state = true;
	EXPECT_FALSE(unnamed.isEnabled());	// never enabled without a name

	KOR::Flag a, b;
	a.set("X", "yes");
	b.set("X", "no");
	EXPECT_TRUE(a != b);
	// Both words give the state true; the comparison looks at name and state, not at the text they
	// came from.
	b.set("X", "1");
	EXPECT_FALSE(a != b);
	b.set("Y", "1");
	EXPECT_TRUE(a != b);
}


TEST(Flag, ReadAndWrite) {
	KOR::Flag f;
	f.setOrClear("KEEP", true);
	std::istringstream in("X no\nY TRUE\nZ 1\n");
	f.read(in);
	EXPECT_FALSE(f.m_state);
	EXPECT_EQ(f.m_name, "KEEP");		// reading never changes the name
	f.read(in);
	EXPECT_TRUE(f.m_state);
	f.m_state = false;
	f.read(in);
	EXPECT_TRUE(f.m_state);

	std::istringstream eq("X = yes");
	// read takes two words, name and value, so here the value is = and is refused. The message
	// uses the name from the text, X, not KEEP.
	Caught c = catchKOR([&]{ f.read(eq); });
	EXPECT_EQ(c.what, "Invalid value for flag 'X' !");
	EXPECT_EQ(c.where, "[Flag::read]");
	std::istringstream lone("X");
	c = catchKOR([&]{ f.read(lone); });
	EXPECT_EQ(c.what, "Error reading flag!");
	EXPECT_EQ(c.where, "[Flag::read]");

	KOR::Flag x;
	x.set("X", "yes");
	std::ostringstream out;
	x.write(out, 0, 4);
	EXPECT_EQ(out.str(), "X    = yes");
	out.str("");
	x.m_state = false;
	x.write(out, 2, 0);
	EXPECT_EQ(out.str(), "  X = no");
	out.str("");
	// An unnamed flag keeps its padding, 4 blanks before the separator, unlike an unnamed IntPara.
	KOR::Flag().write(out, 0, 4);
	EXPECT_EQ(out.str(), "     = no");
}
