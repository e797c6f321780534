#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

#include "TestHelpers.h"

namespace {

using test::Caught;
using test::catchKOR;

using test::bytesOf;

/*! An input buffer that cannot tell its size (like a pipe). */
class NoSeekBuf : public std::stringbuf {
public:
	explicit NoSeekBuf(const std::string & s) : std::stringbuf(s, std::ios_base::in) {}
protected:
	pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override { return pos_type(off_type(-1)); }
	pos_type seekpos(pos_type, std::ios_base::openmode) override { return pos_type(off_type(-1)); }
};

} // namespace


TEST(Parameter, ConstructionKeepsBaseValueAndIOUnit) {
	KOR::Parameter def;
	EXPECT_EQ(def.name, "");
	EXPECT_EQ(def.value, 0);
	EXPECT_EQ(def.IO_unit.id(), 0u);

	KOR::Parameter t("T", 20, KOR::Unit("C"));
	EXPECT_DOUBLE_EQ(t.value, 293.15);
	EXPECT_EQ(t.IO_unit.name(), "C");
	EXPECT_DOUBLE_EQ(t.get_value(KOR::Unit("K")), 293.15);
	EXPECT_DOUBLE_EQ(t.get_value(KOR::Unit("C")), 20);
	EXPECT_EQ(t.unit().name(), "K");

	KOR::Parameter d("D", 30, std::string("mm"));
	EXPECT_DOUBLE_EQ(d.value, 0.03);
	KOR::Parameter u("U", 7.5, KOR::Unit());
	EXPECT_EQ(u.value, 7.5);

	Caught c = catchKOR([]{ KOR::Parameter p("P", 1, std::string("furlong")); });
	EXPECT_EQ(c.what, "Unit 'furlong' not found.");
	EXPECT_EQ(c.where, "[Unit::Unit]");
	// a unit text as long as a file is quoted with its first 200 bytes, never in the middle of a
	// character (each "ä" is two bytes: 99 of them and the first byte of the 100th fill 199)
	std::string longUnit = "x";
	std::string cut = "x";
	for (int i = 0; i < 5000; ++i) {
		longUnit += "\xC3\xA4";
		if (i < 99)
			cut += "\xC3\xA4";
	}
	c = catchKOR([&longUnit]{ KOR::Parameter p("P", 1, longUnit); });
	EXPECT_EQ(c.what, "Unit '" + cut + "...' not found.");

	std::ostringstream out;
	t.write(out, 2, 6, true);
	EXPECT_EQ(out.str(), "  T      = 20 C\n");
}


TEST(Parameter, SetFromNumberAndText) {
	KOR::Parameter p;
	std::string err = "untouched";
	EXPECT_TRUE(p.set("THICKNESS", std::string("30 mm"), &err));
	EXPECT_EQ(err, "untouched");
	EXPECT_EQ(p.name, "THICKNESS");
	EXPECT_DOUBLE_EQ(p.value, 0.03);
	EXPECT_EQ(p.IO_unit.name(), "mm");
	EXPECT_EQ(p.toString(), "THICKNESS = 30 mm");
	EXPECT_EQ(p.toString(true), "30 mm");
	EXPECT_EQ(p.toString(KOR::Unit("m")), "THICKNESS = 0.03 m");

	// malformed texts report through the result, name and unit unchanged: nothing, or more than
	// a unit after the number; a number without unit is named as such
	for (const char * text : { "", "30 mm extra", "36 5 mm" }) {
		err.clear();
		EXPECT_FALSE(p.set("OTHER", std::string(text), &err)) << text;
		EXPECT_EQ(err, std::string("Error reading parameter from string '") + text + "'.");
		EXPECT_EQ(p.name, "THICKNESS");
		EXPECT_EQ(p.IO_unit.name(), "mm");
	}
	// as long as a file: quoted with its first 200 bytes
	EXPECT_FALSE(p.set("OTHER", "30 mm " + std::string(100000, 'w'), &err));
	EXPECT_EQ(err, "Error reading parameter from string '30 mm " + std::string(194, 'w') + "...'.");
	for (const char * text : { "30", " 30 ", "-1.5" }) {
		err.clear();
		EXPECT_FALSE(p.set("OTHER", std::string(text), &err)) << text;
		EXPECT_EQ(err, "The value '" + KOR::trim_copy(text, " ") + "' of parameter 'OTHER' has no unit.");
		EXPECT_EQ(p.name, "THICKNESS");
		EXPECT_EQ(p.IO_unit.name(), "mm");
	}
	// the number is read whole once the unit is split off
	struct NumberCase { const char * text; const char * number; };
	const NumberCase numbers[] = { { "mm 30", "mm" }, { "3,2 mm", "3,2" }, { "36abc mm", "36abc" },
								   { "0x10 mm", "0x10" } };
	for (const NumberCase & n : numbers) {
		err.clear();
		EXPECT_FALSE(p.set("OTHER", std::string(n.text), &err)) << n.text;
		EXPECT_EQ(err, std::string("Cannot read '") + n.number + "' as a number in parameter 'OTHER'.");
		EXPECT_EQ(p.name, "THICKNESS");
	}
	err.clear();
	EXPECT_FALSE(p.set("OTHER", std::string("1e400 mm"), &err));
	EXPECT_EQ(err, "Cannot read '1e400' as a number in parameter 'OTHER': it lies beyond the range of double values.");
	// blanks around the number and the unit are no part of them; a unit may follow the number
	// without a blank
	EXPECT_TRUE(p.set("D", std::string(" \t2.5e1  mm \r"), &err));
	EXPECT_DOUBLE_EQ(p.value, 0.025);
	EXPECT_EQ(p.IO_unit.name(), "mm");
	EXPECT_TRUE(p.set("D", std::string("25mm"), &err));
	EXPECT_DOUBLE_EQ(p.value, 0.025);
	EXPECT_EQ(catchKOR([&]{ p.set("D", std::string("36abc"), &err); }).what, "Unit 'abc' not found.");
	EXPECT_TRUE(p.set("THICKNESS", std::string("30 mm"), &err));
	EXPECT_FALSE(p.set("OTHER", std::string("30")));		// without error text
	// an unknown unit name is an error of the unit table
	Caught c = catchKOR([&]{ p.set("OTHER", std::string("30 xyz"), &err); });
	EXPECT_EQ(c.what, "Unit 'xyz' not found.");

	// a failed conversion into the base unit keeps the unit and the unconverted number
	err.clear();
	EXPECT_FALSE(p.set("C", 60, KOR::Unit("log(kg/m3)"), &err));
	EXPECT_EQ(err, "Exponent too large in power function, exponent = 60");
	EXPECT_EQ(p.name, "C");
	EXPECT_EQ(p.value, 60);
	EXPECT_EQ(p.IO_unit.name(), "log(kg/m3)");
	EXPECT_FALSE(p.set(61, KOR::Unit("log(kg/m3)")));

	p.set("N", 4.5);
	EXPECT_EQ(p.name, "N");
	EXPECT_EQ(p.value, 4.5);
	EXPECT_EQ(p.IO_unit.id(), 0u);

	EXPECT_TRUE(p.set(-10, KOR::Unit("C")));
	EXPECT_EQ(p.name, "N");
	EXPECT_DOUBLE_EQ(p.value, 263.15);

	p.clear();
	EXPECT_EQ(p, KOR::Parameter());
}


TEST(Parameter, UnsetParameterAndConversionErrors) {
	KOR::Parameter p;
	std::ostringstream out;
	p.write(out, 0, 10, true);
	EXPECT_EQ(out.str(), "0 undefined\n");
	EXPECT_EQ(p.toString(), " = 0 undefined");
	EXPECT_EQ(p.get_value_or_default(KOR::Unit("m"), 5), 5);

	Caught c = catchKOR([&]{ p.get_value(KOR::Unit("m")); });
	EXPECT_EQ(c.where, "[Parameter::get_value]");
	EXPECT_EQ(c.stack, "Can't relate unit [undefined] to [m]! \nError converting unit in parameter ''.");

	KOR::Parameter t("T", 20, KOR::Unit("C"));
	EXPECT_DOUBLE_EQ(t.get_value_or_default(KOR::Unit("K"), 5), 293.15);
	c = catchKOR([&]{ t.toString(KOR::Unit("Pa")); });
	EXPECT_EQ(c.what, "Error converting unit in parameter 'T'.");

	// a value that cannot be shown in its unit: nothing is written
	KOR::Parameter dens("RHO", 0, KOR::Unit("log(g/m3)"));
	dens.value = 0;
	out.str("");
	c = catchKOR([&]{ dens.write(out, 2, 0, true); });
	EXPECT_EQ(c.what, "Trying to take logarithm of zero or negative number!");
	EXPECT_EQ(out.str(), "");
}


TEST(Parameter, ReadTextForm) {
	KOR::Parameter p;
	std::istringstream in("T = 20 C\nU : 5 mm\n");
	p.read(in);
	EXPECT_EQ(p.name, "T");
	EXPECT_DOUBLE_EQ(p.value, 293.15);
	EXPECT_EQ(p.IO_unit.name(), "C");
	p.read(in);
	EXPECT_EQ(p.name, "U");
	EXPECT_DOUBLE_EQ(p.value, 0.005);

	std::istringstream noName("20 C");
	p.read(noName, true);
	EXPECT_EQ(p.name, "U");
	EXPECT_DOUBLE_EQ(p.value, 293.15);

	// written text is read back
	KOR::Parameter w("WIDTH", 12.5, KOR::Unit("cm"));
	std::stringstream io;
	w.write(io, 4, 12, true);
	KOR::Parameter r;
	r.read(io);
	EXPECT_EQ(r, w);

	struct ErrCase { const char * text; const char * msg; };
	const ErrCase errors[] = {
		{ "T = x C",			"Cannot read 'x' as a number in parameter 'T'." },
		{ "T = 20abc C",		"Cannot read '20abc' as a number in parameter 'T'." },
		{ "T = 2,5 C",			"Cannot read '2,5' as a number in parameter 'T'." },
		{ "T = 20",				"Error reading parameter." },
		{ "",					"Error reading parameter." },
		{ "T = 20 furlong",		"Unit 'furlong' not found." },
		{ "T = 60 log(kg/m3)",	"Exponent too large in power function, exponent = 60" },
	};
	for (const ErrCase & e : errors) {
		KOR::Parameter q("KEEP", 1, KOR::Unit("m"));
		std::istringstream bad(e.text);
		Caught c = catchKOR([&]{ q.read(bad); });
		EXPECT_EQ(c.what, e.msg) << e.text;
		EXPECT_EQ(q.name, "KEEP");		// the name changes only on success
	}
	KOR::Parameter q;
	std::istringstream bad("T = 60 log(kg/m3)");
	Caught c = catchKOR([&]{ q.read(bad); });
	EXPECT_EQ(c.where, "[Parameter::read]");
}


TEST(Parameter, BinaryRecordLayout) {
	KOR::Parameter t("T", 20, KOR::Unit("C"));
	std::ostringstream out;
	t.writeBinary(out);
	const std::string expected = bytesOf<std::int32_t>(1) + "T" + bytesOf(t.value) + bytesOf<std::uint32_t>(192);
	ASSERT_EQ(out.str().size(), 17u);
	EXPECT_EQ(out.str(), expected);

	KOR::Parameter x("X", 1, KOR::Unit("m"));
	std::istringstream in(out.str());
	x.readBinary(in);
	EXPECT_EQ(x.name, "T");
	EXPECT_EQ(x.value, t.value);
	EXPECT_EQ(x.IO_unit.name(), "C");

	// an unset parameter: length 0, no name bytes
	std::ostringstream empty;
	KOR::Parameter().writeBinary(empty);
	EXPECT_EQ(empty.str(), bytesOf<std::int32_t>(0) + bytesOf(0.0) + bytesOf<std::uint32_t>(0));
	std::istringstream emptyIn(empty.str());
	x.readBinary(emptyIn);
	EXPECT_EQ(x.name, "");
	EXPECT_EQ(x.IO_unit.id(), 0u);
}


TEST(Parameter, CorruptOrTruncatedBinaryRecords) {
	KOR::Parameter t("TEMPERATURE", 20, KOR::Unit("C"));
	std::ostringstream out;
	t.writeBinary(out);
	const std::string record = out.str();

	// every truncation of a valid record is refused and leaves the parameter as it was
	for (std::size_t len = 0; len < record.size(); ++len) {
		KOR::Parameter p("KEEP", 5, KOR::Unit("mm"));
		std::istringstream in(record.substr(0, len));
		Caught c = catchKOR([&]{ p.readBinary(in); });
		EXPECT_EQ(c.where, "[Parameter::readBinary]") << len;
		EXPECT_EQ(p, KOR::Parameter("KEEP", 5, KOR::Unit("mm"))) << len;
	}

	struct Case { std::string bytes; const char * msg; };
	const Case cases[] = {
		{ bytesOf<std::int32_t>(-1) + "T" + bytesOf(1.0) + bytesOf<std::uint32_t>(1), "Error reading name size." },
		// a length of 2 GB in a record of 13 bytes: refused before anything is allocated
		{ bytesOf<std::int32_t>(0x7FFFFFFF) + "T" + bytesOf(1.0) + bytesOf<std::uint32_t>(1),
		  "Error reading parameter name (2147483647 bytes)." },
		{ bytesOf<std::int32_t>(1) + "T" + bytesOf(1.0), "Error reading value of parameter 'T'." },
	};
	for (const Case & c : cases) {
		KOR::Parameter p("KEEP", 5, KOR::Unit("mm"));
		std::istringstream in(c.bytes);
		Caught e = catchKOR([&]{ p.readBinary(in); });
		EXPECT_EQ(e.what, c.msg);
		EXPECT_EQ(e.where, "[Parameter::readBinary]");
		EXPECT_EQ(p.name, "KEEP");
	}

	// a stream that cannot tell its size delivers what it has, then fails
	NoSeekBuf buf(bytesOf<std::int32_t>(0x7FFFFFFF) + std::string(100000, 'x'));
	std::istream pipe(&buf);
	KOR::Parameter p("KEEP", 5, KOR::Unit("mm"));
	Caught e = catchKOR([&]{ p.readBinary(pipe); });
	EXPECT_EQ(e.what, "Error reading parameter name (2147483647 bytes).");
	EXPECT_EQ(p.name, "KEEP");
	NoSeekBuf okBuf(record);
	std::istream okPipe(&okBuf);
	p.readBinary(okPipe);
	EXPECT_EQ(p, t);

	// an unknown unit id: name and value are taken, the unit is refused
	p = KOR::Parameter("KEEP", 5, KOR::Unit("mm"));
	std::istringstream badUnit(bytesOf<std::int32_t>(1) + "T" + bytesOf(2.5) + bytesOf<std::uint32_t>(9999));
	e = catchKOR([&]{ p.readBinary(badUnit); });
	EXPECT_EQ(e.what, "Unit index 9999 out of range 0..280.");
	EXPECT_EQ(e.where, "[Unit::set]");
	EXPECT_EQ(p.name, "T");
	EXPECT_EQ(p.value, 2.5);
	EXPECT_EQ(p.IO_unit.name(), "mm");
}


TEST(Parameter, CheckedValue) {
	const KOR::Parameter t20("T", 20, KOR::Unit("C"));
	EXPECT_DOUBLE_EQ(t20.checkedValue("T", "C", "K", 273.15, true, 373.15, false), 20);
	EXPECT_DOUBLE_EQ(t20.checkedValue("T", "K", "C", 20, true, 20, true), 293.15);

	struct Case { KOR::Parameter p; const char * target; const char * limitUnit; const char * extra; std::string msg; };
	const Case cases[] = {
		{ KOR::Parameter("T", 100, KOR::Unit("C")), "C", "K", nullptr, "Parameter 'T' out of range (must be < 373.15 K)." },
		{ KOR::Parameter("T", 100, KOR::Unit("C")), "C", "K", "Check the climate.",
		  "Parameter 'T' out of range (must be < 373.15 K).\nCheck the climate." },
		{ KOR::Parameter("T", -1, KOR::Unit("C")), "C", "K", nullptr, "Parameter 'T' out of range (must be >= 273.15 K)." },
		{ KOR::Parameter("U", 20, KOR::Unit("C")), "C", "K", nullptr, "Parameter 'T' has invalid name (got 'U')." },
		{ KOR::Parameter(), "C", "K", nullptr, "Parameter 'T' is missing/undefined." },
		{ KOR::Parameter("T", 20, KOR::Unit()), "C", "K", "x", "Undefined unit in parameter 'T'.\nx" },
		{ KOR::Parameter("T", 20, KOR::Unit("C")), "Cel", "K", nullptr, "Invalid target unit 'Cel'." },
		{ KOR::Parameter("T", 20, KOR::Unit("C")), "C", "Kel", nullptr, "Invalid unit for limits 'Kel'." },
		{ KOR::Parameter("T", 20, KOR::Unit("C")), "C", "m", nullptr, "Incompatible target unit 'C' and limit unit 'm'." },
		{ KOR::Parameter("T", 2, KOR::Unit("m")), "C", "C", nullptr,
		  "Mismatching units in parameter 'T', cannot convert from unit 'm' to 'C'." },
	};
	for (const Case & c : cases) {
		Caught e = catchKOR([&]{ c.p.checkedValue("T", c.target, c.limitUnit, 273.15, true, 373.15, false, c.extra); });
		EXPECT_EQ(e.what, c.msg);
		EXPECT_EQ(e.where, "[Parameter::checkedValue]");
	}
	// exclusive lower and inclusive upper limit
	Caught e = catchKOR([&]{ t20.checkedValue("T", "C", "C", 20, false, 30, true); });
	EXPECT_EQ(e.what, "Parameter 'T' out of range (must be > 20 C).");
	e = catchKOR([&]{ t20.checkedValue("T", "C", "C", 0, false, 19.5, true); });
	EXPECT_EQ(e.what, "Parameter 'T' out of range (must be <= 19.5 C).");
	// a NaN value fails the range checks
	KOR::Parameter nan("T", std::numeric_limits<double>::quiet_NaN(), KOR::Unit("K"));
	e = catchKOR([&]{ nan.checkedValue("T", "K", "K", 0, true, 1000, true); });
	EXPECT_EQ(e.what, "Parameter 'T' out of range (must be >= 0 K).");
}


TEST(Parameter, TestAndBoundChecks) {
	const KOR::Parameter a5("A", 5, KOR::Unit("mm"));
	const KOR::Parameter a4("A", 4, KOR::Unit("mm"));
	Caught e = catchKOR([&]{ a5.test(a4, KOR::Parameter::OP_LE); });
	EXPECT_EQ(e.what, "Parameter 'A' out of range (must be <= 4 mm).");
	EXPECT_EQ(e.where, "[Parameter::test]");
	a5.test(a4, KOR::Parameter::OP_GT);
	a5.test(a4, KOR::Parameter::OP_GE);
	a4.test(a5, KOR::Parameter::OP_LT);
	a5.test(a4, static_cast<KOR::Parameter::oper_t>(7));	// unknown operator: passes
	// the comparison is made on the base values, whatever the units
	a5.test(KOR::Parameter("B", 1, KOR::Unit("cm")), KOR::Parameter::OP_LT);

	KOR::Parameter nan("A", std::numeric_limits<double>::quiet_NaN(), KOR::Unit("mm"));
	for (KOR::Parameter::oper_t op : { KOR::Parameter::OP_LT, KOR::Parameter::OP_LE, KOR::Parameter::OP_GE, KOR::Parameter::OP_GT })
		EXPECT_EQ(catchKOR([&]{ nan.test(a4, op); }).where, "[Parameter::test]") << op;

	// lower bound: value <= bound (inclusive) or value < bound
	a4.checkIfValueIsLowerBound(a4, true);
	a4.checkIfValueIsLowerBound(a5, false);
	e = catchKOR([&]{ a4.checkIfValueIsLowerBound(a4, false); });
	EXPECT_EQ(e.what, "Parameter 'A' out of range (must be < 4 mm).");
	EXPECT_EQ(e.where, "[Parameter::test]");
	// upper bound: value >= bound (inclusive) or value > bound
	a4.checkIfValueIsUpperBound(a4, true);
	a5.checkIfValueIsUpperBound(a4, false);
	e = catchKOR([&]{ a4.checkIfValueIsUpperBound(a5, true); });
	EXPECT_EQ(e.what, "Parameter 'A' out of range (must be >= 5 mm).");
	// a bound given in another unit of the same group is shown in its own unit
	e = catchKOR([&]{ a4.checkIfValueIsUpperBound(KOR::Parameter("A", 1, KOR::Unit("cm")), false); });
	EXPECT_EQ(e.what, "Parameter 'A' out of range (must be > 1 cm).");

	e = catchKOR([&]{ a4.checkIfValueIsLowerBound(KOR::Parameter("B", 4, KOR::Unit("mm")), true); });
	EXPECT_EQ(e.what, "B is required");
	EXPECT_EQ(e.where, "[Parameter::checkIfValueIsLowerBound]");
	e = catchKOR([&]{ KOR::Parameter().checkIfValueIsUpperBound(KOR::Parameter(), true); });
	EXPECT_EQ(e.what, " is required");
	EXPECT_EQ(e.where, "[Parameter::checkIfValueIsUpperBound]");
	e = catchKOR([&]{ a4.checkIfValueIsLowerBound(KOR::Parameter("A", 4, KOR::Unit("s")), true); });
	EXPECT_EQ(e.what, "Invalid or unrecognized unit in parameter 'A' (must be convertible into s)");
	e = catchKOR([&]{ a4.checkIfValueIsUpperBound(KOR::Parameter("A", 4, KOR::Unit("h")), true); });
	EXPECT_EQ(e.what, "Invalid or unrecognized unit in parameter 'A' (must be convertible into s)");
	EXPECT_EQ(e.where, "[Parameter::checkIfValueIsUpperBound]");
}


TEST(Parameter, Comparison) {
	const KOR::Parameter a("A", 1, KOR::Unit("m"));
	EXPECT_FALSE(a != KOR::Parameter("A", 1.000000001, KOR::Unit("m")));
	EXPECT_TRUE(a != KOR::Parameter("A", 1.0000001, KOR::Unit("m")));
	EXPECT_TRUE(a != KOR::Parameter("A", 100, KOR::Unit("cm")));	// same value, other unit
	EXPECT_TRUE(a != KOR::Parameter("B", 1, KOR::Unit("m")));
	KOR::Parameter zero("Z", 0, KOR::Unit("m"));
	EXPECT_TRUE(zero != KOR::Parameter("Z", 1e-300, KOR::Unit("m")));
	KOR::Parameter nan("N", std::numeric_limits<double>::quiet_NaN(), KOR::Unit("m"));
	EXPECT_TRUE(nan != nan);
	KOR::Parameter inf("I", std::numeric_limits<double>::infinity(), KOR::Unit("m"));
	EXPECT_FALSE(inf != inf);
	EXPECT_TRUE(inf != KOR::Parameter("I", 1e300, KOR::Unit("m")));
}


// A unit fits the unit of a parameter when the unit table converts one into the other; "-" and
// the fraction "---" (with "%") are both numbers without dimension. Anything else, the unit
// "undefined" among it, would make the number be taken as if it were in the parameter's unit.
TEST(Parameter, UnitFitsOnlyUnitsOfItsKind) {
	const struct {
		const char *	given;
		const char *	expected;
		bool			fits;
	} cases[] = {
		{ "g/cm3", "kg/m3", true },
		{ "kg/m3", "kg/m3", true },
		{ "h", "s", true },
		{ "a", "d", true },
		{ "C", "K", true },
		{ "kJ/kgK", "J/kgK", true },
		{ "Vol%", "m3/m3", true },
		{ "-", "---", true },
		{ "%", "-", true },
		{ "---", "-", true },
		{ "W/mK", "kg/m3", false },
		{ "-", "m3/m3", false },		// 12 - may be 12 % or 12 m3/m3
		{ "%", "m3/m3", false },
		{ "kg/m2s05", "W/m2K", false },
		{ "K", "s", false },
		{ "undefined", "kg/m3", false },
		{ "undefined", "undefined", false },
		{ "kg/m3", "undefined", false },
	};
	for (const auto & c : cases)
		EXPECT_EQ(KOR::unitFits(KOR::Unit(c.given), KOR::Unit(c.expected)), c.fits) << c.given << " for " << c.expected;
}


// The one check of a read parameter's unit names the parameter, the value with its unit as given,
// the unit expected, the owner and the place; it lets pass what fits, an unset parameter and a
// keyword without a unit of the table.
TEST(Parameter, CheckParameterUnitNamesParameterValueAndUnits) {
	Caught e = catchKOR([&]{ KOR::checkParameterUnit(KOR::Parameter("RHO", 1800, KOR::Unit("W/mK")), "kg/m3", "[read]"); });
	EXPECT_EQ(e.what, "Parameter 'RHO' has the value '1800 W/mK' in a unit that cannot be converted to 'kg/m3'.");
	EXPECT_EQ(e.where, "[read]");
	e = catchKOR([&]{ KOR::checkParameterUnit(KOR::Parameter("End", 3, KOR::Unit("kg")), "d", "[read]", " of interval 'x'",
											  "line 13 of 'wall.h6p'"); });
	EXPECT_EQ(e.what, "Parameter 'End' of interval 'x' has the value '3 kg' in a unit that cannot be converted to 'd' "
					  "(line 13 of 'wall.h6p').");

	KOR::checkParameterUnit(KOR::Parameter("RHO", 1.8, KOR::Unit("g/cm3")), "kg/m3", "[read]");
	KOR::checkParameterUnit(KOR::Parameter(), "kg/m3", "[read]");
	for (const char * noUnit : { "", "undefined", "W/m2K (heat) or s/m" })
		KOR::checkParameterUnit(KOR::Parameter("X", 1, KOR::Unit("kg")), noUnit, "[read]");
}
