#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<double> Vec;

using test::messageOf;

using test::f64;
using test::u32;
using test::u64;

KOR::UnitVector vectorOf(const Vec & values, const std::string & unit) {
	KOR::UnitVector v;
	v.m_data = values;
	v.m_unit = KOR::Unit(unit);
	return v;
}

/*! A stream buffer over a text that cannot seek, like a pipe: the reader cannot learn how many
	bytes are left.
*/
class PipeBuf : public std::streambuf {
public:
	explicit PipeBuf(const std::string & data) : m_data(data) {
		setg(&m_data[0], &m_data[0], &m_data[0] + m_data.size());
	}
private:
	std::string m_data;
};

} // namespace


TEST(UnitVector, ReadText) {
	KOR::UnitVector v;
	v.read("0.1 0.2 0.3 mm", true);
	ASSERT_EQ(v.size(), 3u);
	// 0.1 mm = 0.0001 m
	EXPECT_DOUBLE_EQ(v.m_data[0], 0.0001);
	EXPECT_DOUBLE_EQ(v.m_data[1], 0.0002);
	EXPECT_DOUBLE_EQ(v.m_data[2], 0.0003);
	EXPECT_EQ(v.m_unit.name(), "m");
	EXPECT_EQ(v.toString(true), "0.0001 0.0002 0.0003 m");

	// an offset unit: 20 C = 293.15 K
	v.read("20\t-273.15\n C", true);
	EXPECT_EQ(v.m_unit.name(), "K");
	EXPECT_NEAR(v.m_data[0], 293.15, 1e-12);
	EXPECT_NEAR(v.m_data[1], 0, 1e-12);

	struct Case { const char * text; bool withUnit; Vec values; const char * unit; };
	const Case cases[] = {
		{ "1 2 3",			true,	{1, 2, 3},	"C" },			// no token: unit unchanged
		{ "1 2 3  ",		false,	{1, 2, 3},	"C" },
		{ "1 2 3 m",		false,	{1, 2, 3},	"undefined" },
		{ "1e3 2.5e-1 mm",	false,	{1000, 0.25}, "undefined" },
		{ "1 2 x",			false,	{1, 2},		"undefined" },		// one token after the values: the unit
	};
	for (const Case & c : cases) {
		KOR::UnitVector u = vectorOf({9}, "C");
		u.read(c.text, c.withUnit);
		EXPECT_EQ(u.m_data, c.values) << c.text;
		EXPECT_EQ(u.m_unit.name(), c.unit) << c.text;
	}
}

TEST(UnitVector, ReadTextErrors) {
	const char * noValues = "Error reading vector data. String was empty or did not contain any values "
							"(started with string or similar)!";
	for (const char * text : {"", "   ", "m 1 2"}) {
		KOR::UnitVector v;
		EXPECT_EQ(messageOf([&]{ v.read(text, true); }), noValues) << text;
	}
	KOR::UnitVector v = vectorOf({5}, "C");
	try {
		v.read("1 2 xyz", true);
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Invalid vector unit 'xyz'!");
		EXPECT_EQ(std::string(ex.location()), "[UnitVector::read]");
		EXPECT_EQ(ex.messages().size(), 1u);	// the unit table's message is not carried
	}
	EXPECT_EQ(v.m_data, (Vec{1, 2}));
	EXPECT_EQ(v.m_unit.name(), "C");
	// every value is read whole, so a unit name may begin like a number
	v.read("1 2 1/s", true);
	EXPECT_EQ(v.m_data, (Vec{1, 2}));
	EXPECT_EQ(v.m_unit.name(), "1/s");
	// a token that is no number, with more behind it, is named: no value is taken out of it and
	// nothing behind it is dropped
	const std::pair<const char *, const char *> refused[] = {
		{ "1 2 x 3 m", "Cannot read 'x' as a number in vector data." },
		{ "1 2,5 3 m", "Cannot read '2,5' as a number in vector data." },
		{ "1 2 3abc m", "Cannot read '3abc' as a number in vector data." },
		{ "1 2 3 m extra", "Cannot read 'm' as a number in vector data." },
	};
	for (const auto & r : refused) {
		KOR::UnitVector u = vectorOf({9}, "C");
		EXPECT_EQ(messageOf([&]{ u.read(r.first, false); }), r.second) << r.first;
		EXPECT_EQ(u.m_unit.name(), "C") << r.first;
	}
}

TEST(UnitVector, ReadWithTheUnitApart) {
	// the tokens of the unit text follow those of the values, as if the two were one text;
	// the values are read from the text in place, also when it is not ended by a zero byte
	const std::string widths = "0.1 0.2\t0.3\n|";
	const std::string_view values(widths.data(), widths.size() - 1);
	KOR::UnitVector v;
	v.read(values, "mm", true);
	EXPECT_EQ(v.m_data, (Vec{0.0001, 0.0002, 0.0003}));
	EXPECT_EQ(v.m_unit.name(), "m");

	struct Case { const char * text; const char * unit; bool withUnit; };
	const Case cases[] = {
		{ "1 2",		"",			true },		// no unit: the unit stays
		{ "1 2",		" C ",		true },
		{ "1 2",		"5",		true },		// a number in the unit text is one more value
		{ "1 2",		"5 m",		true },
		{ "",			"m",		true },		// no values
		{ "",			"",			true },
		{ "1 2",		"m m",		true },		// two words behind the values
		{ "1 x",		"m",		true },
		{ "1 2 m",		"",			true },
		{ "1 2",		"xyz",		true },		// no unit
		{ "1 2",		"m",		false },
		{ "1e400 2",	"m",		true },
	};
	for (const Case & c : cases) {
		KOR::UnitVector apart = vectorOf({9}, "C");
		KOR::UnitVector joined = vectorOf({9}, "C");
		const std::string apartMessage = messageOf([&]{ apart.read(c.text, c.unit, c.withUnit); });
		const std::string joinedMessage = messageOf([&]{ joined.read(std::string(c.text) + " " + c.unit, c.withUnit); });
		EXPECT_EQ(apartMessage, joinedMessage) << c.text << " / " << c.unit;
		EXPECT_EQ(apart.m_data, joined.m_data) << c.text << " / " << c.unit;
		EXPECT_EQ(apart.m_unit.name(), joined.m_unit.name()) << c.text << " / " << c.unit;
	}
	// (the joined form's own results, for two of them)
	KOR::UnitVector u = vectorOf({9}, "C");
	u.read("1 2", "5", true);
	EXPECT_EQ(u.m_data, (Vec{1, 2, 5}));
	EXPECT_EQ(u.m_unit.name(), "C");
	EXPECT_EQ(messageOf([&]{ u.read("1 2", "m m", true); }), "Cannot read 'm' as a number in vector data.");
}

TEST(UnitVector, ConvertByFactorOffsetAndSpecialUnits) {
	KOR::UnitVector v = vectorOf({10, 25}, "mm");
	v.convert(KOR::Unit("cm"));
	EXPECT_EQ(v.m_unit.name(), "cm");
	EXPECT_DOUBLE_EQ(v.m_data[0], 1);
	EXPECT_DOUBLE_EQ(v.m_data[1], 2.5);

	v = vectorOf({0, 100}, "C");
	v.convert(KOR::Unit("K"));
	EXPECT_DOUBLE_EQ(v.m_data[0], 273.15);
	EXPECT_DOUBLE_EQ(v.m_data[1], 373.15);

	// 0 kg/m3 clamps to -50; 1 kg/m3 = 1000 g/m3 = 10^3
	v = vectorOf({0, 1}, "kg/m3");
	v.convert(KOR::Unit("log(g/m3)"));
	EXPECT_EQ(v.m_unit.name(), "log(g/m3)");
	EXPECT_EQ(v.m_data[0], -50);
	EXPECT_NEAR(v.m_data[1], 3, 1e-14);
	v.convert(KOR::Unit("kg/m3"));
	EXPECT_EQ(v.m_data[0], 1e-50);
	EXPECT_NEAR(v.m_data[1], 1, 1e-14);

	// from a non-special unit through the base unit: 1000 g/m3 = 1 kg/m3 = 10^6 mg/m3
	v = vectorOf({1000}, "g/m3");
	v.convert(KOR::Unit("log(mg/m3)"));
	EXPECT_NEAR(v.m_data[0], 6, 1e-14);
	// 10^9 µg/m3 = 1 kg/m3
	v = vectorOf({9}, "log(\xC2\xB5g/m3)");
	v.convert(KOR::Unit("kg/m3"));
	EXPECT_NEAR(v.m_data[0], 1, 1e-14);

	// 3600 s = 1 h -> sqrt 1; 7200 s = 2 h -> sqrt 2
	v = vectorOf({3600, 7200}, "s");
	v.convert(KOR::Unit("sqrt(h)"));
	EXPECT_DOUBLE_EQ(v.m_data[0], 1);
	EXPECT_DOUBLE_EQ(v.m_data[1], std::sqrt(2.0));
	v.convert(KOR::Unit("h"));
	EXPECT_DOUBLE_EQ(v.m_data[1], 2);

	// the unit the vector already has: nothing happens, even for a value no conversion could take
	v = vectorOf({60}, "log(kg/m3)");
	v.convert(KOR::Unit("log(kg/m3)"));
	EXPECT_EQ(v.m_data, (Vec{60}));
}

TEST(UnitVector, ConvertErrors) {
	KOR::UnitVector v = vectorOf({4, -1, 9}, "s");
	EXPECT_EQ(messageOf([&]{ v.convert(KOR::Unit("sqrt(s)")); }), "Conversion error (square-root of negative number)!");
	EXPECT_EQ(v.m_data, (Vec{2, -1, 9}));	// converted up to the failing value
	EXPECT_EQ(v.m_unit.name(), "s");

	v = vectorOf({1, 2}, "m");
	EXPECT_THROW(v.convert(KOR::Unit("s")), KOR::Exception);	// another group
	EXPECT_EQ(v.m_data, (Vec{1, 2}));
	EXPECT_EQ(v.m_unit.name(), "m");

	// 10^60 is beyond what the checked power function accepts
	v = vectorOf({60}, "log(kg/m3)");
	try {
		v.convert(KOR::Unit("kg/m3"));
		FAIL();
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.location()), "[KOR::f_pow10]");
	}

	double x = -4;
	EXPECT_EQ(messageOf([&]{ vectorOf({}, "s").convert_special(KOR::Unit("sqrt(s)"), x); }),
			  "Conversion error (square-root of negative number)!");
	x = 4;
	vectorOf({}, "h").convert_special(KOR::Unit("sqrt(s)"), x);
	EXPECT_DOUBLE_EQ(x, 120);	// 4 h = 14400 s
}

TEST(UnitVector, WriteTakesBaseUnitValues) {
	// writers hand over vectors in the base unit: a vector in "mm" holding 1 and 2 is taken as
	// 1 m and 2 m and written in mm
	std::ostringstream out;
	vectorOf({1, 2}, "mm").write(out, 0, true);
	EXPECT_EQ(out.str(), "1000 2000 mm");

	// what read() produces is in the base unit, so write() reproduces it
	KOR::UnitVector v;
	v.read("1.5 2 mm", true);
	EXPECT_EQ(v.toString(true), "0.0015 0.002 m");
	KOR::UnitVector back;
	back.read(v.toString(true), true);
	EXPECT_FALSE(back != v);

	std::ostringstream indented;
	vectorOf({1, 2.5}, "m").write(indented, 4, false);
	EXPECT_EQ(indented.str(), "    1 2.5 ");
	EXPECT_EQ(vectorOf({}, "m").toString(true), "m");
	EXPECT_EQ(KOR::UnitVector().toString(false), "");

	// a value that cannot be shown in the unit: error message, exception, nothing written
	test::MessageCapture capture;
	std::ostringstream failed;
	EXPECT_EQ(messageOf([&]{ vectorOf({-1}, "sqrt(s)").write(failed, 2, true); }), "Error writing unit vector!");
	EXPECT_EQ(failed.str(), "");
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(capture.m_entries[0].text, "Conversion error (square-root of negative number)!");
	EXPECT_EQ(capture.m_entries[0].functionId, "[UnitVector::write]");
	EXPECT_EQ(capture.m_entries[0].level, 1);
}

TEST(UnitVector, SetClearAndCompare) {
	KOR::UnitVector v = vectorOf({1, 2, 3, 4, 5}, "C");
	v.m_name = "widths";
	v.set(3, 0.5, "m");
	EXPECT_EQ(v.m_data, (Vec{0.5, 0.5, 0.5}));
	EXPECT_EQ(v.m_unit.name(), "m");
	EXPECT_EQ(v.m_name, "widths");
	EXPECT_EQ(messageOf([&]{ v.set(2, 1, "xyz"); }), "Unit 'xyz' not found.");
	EXPECT_EQ(v.m_data, (Vec{1, 1}));	// values set before the name was rejected
	v.clear();
	EXPECT_TRUE(v.empty());
	EXPECT_EQ(v.m_unit.m_id, 0u);
	EXPECT_EQ(v.m_name, "widths");

	KOR::UnitVector a = vectorOf({1, 2}, "m"), b = vectorOf({1, 2}, "m");
	a.m_name = "a";
	EXPECT_FALSE(a != b);	// names are not compared
	EXPECT_TRUE(a == b);
	EXPECT_TRUE(vectorOf({1}, "m") != vectorOf({1000}, "mm"));
	EXPECT_TRUE(vectorOf({1}, "m") != vectorOf({1, 1}, "m"));
	EXPECT_TRUE(vectorOf({1}, "m") != vectorOf({1.0000000001}, "m"));
	KOR::UnitVector n = vectorOf({std::nan("")}, "m");
	KOR::UnitVector nCopy = n;
	EXPECT_TRUE(n != nCopy);
}

TEST(UnitVector, BinaryForm) {
	KOR::UnitVector v = vectorOf({1, 2}, "mm");
	v.m_name = "ab";
	std::ostringstream out;
	v.writeBinary(out);
	EXPECT_EQ(out.str(), u32(2) + "ab" + u64(2) + f64(1) + f64(2));

	// the unit is not part of the binary form
	KOR::UnitVector r = vectorOf({7, 8, 9}, "C");
	std::istringstream in(out.str());
	r.readBinary(in);
	EXPECT_EQ(r.m_name, "ab");
	EXPECT_EQ(r.m_data, (Vec{1, 2}));
	EXPECT_EQ(r.m_unit.name(), "C");

	std::ostringstream emptyOut;
	KOR::UnitVector().writeBinary(emptyOut);
	EXPECT_EQ(emptyOut.str(), u32(0) + u64(0));
	std::istringstream emptyIn(emptyOut.str());
	r.readBinary(emptyIn);
	EXPECT_TRUE(r.empty());
	EXPECT_EQ(r.m_name, "");
}

TEST(UnitVector, CorruptBinaryFormIsRejected) {
	struct Case { std::string data; const char * message; };
	const Case cases[] = {
		{ "",												"Error reading unit vector from input stream!" },
		{ u32(10001) + std::string(10001, 'x') + u64(0),	"Error reading unit vector from input stream!" },
		{ u32(2) + "ab" + u64(1).substr(0, 3),				"Error reading from input stream!" },
		// counts beyond the data must neither allocate nor read past the end
		{ u32(0) + u64(0xFFFFFFFFFFFFFFFFull) + f64(1),		"Vector length exceeds data left in input stream!" },
		{ u32(0) + u64(3) + f64(1) + f64(2),				"Vector length exceeds data left in input stream!" },
	};
	for (const Case & c : cases) {
		KOR::UnitVector v = vectorOf({5}, "m");
		v.m_name = "kept";
		std::istringstream in(c.data);
		EXPECT_EQ(messageOf([&]{ v.readBinary(in); }), c.message);
		EXPECT_EQ(v.m_data, (Vec{5}));	// unchanged
		EXPECT_EQ(v.m_name, "kept");
	}

	// a stream that cannot tell its length: a huge count fails at the end of the data
	PipeBuf pipe(u32(0) + u64(std::uint64_t(1) << 40) + f64(1) + f64(2));
	std::istream in(&pipe);
	KOR::UnitVector v;
	EXPECT_EQ(messageOf([&]{ v.readBinary(in); }), "Error reading from input stream!");
	EXPECT_TRUE(v.empty());
	PipeBuf goodPipe(u32(1) + "x" + u64(2) + f64(1) + f64(2));
	std::istream goodIn(&goodPipe);
	v.readBinary(goodIn);
	EXPECT_EQ(v.m_data, (Vec{1, 2}));
}
